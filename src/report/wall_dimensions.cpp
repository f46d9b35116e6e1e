// The dimension block of the report head (see wall_dimensions.h).
#include "report/wall_dimensions.h"

#include "markup/markup_format.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "text/cp850.h"
#include "bemop/mw_bemop.h"
#include "report/load_words.h"
#include "report/report_head_block.h"
#include "base/refused_value.h"
#include "base/report_format.h"
#include "base/same_depth.h"
#include "base/rounding.h"
#include "wall/wall_end_stiffness.h"
#include "wallcalc/wall_beam.h"
#include "zev/string_length.h"

namespace {

// A line of the column beside the sketch, broken between words where it would pass the column:
// a term given whole (a method with its source, a formula, a load's kind) stays on one line. The
// lines after the first begin with three blanks, as the block's continuation lines do; a line
// that fits is written as given.
class Column_Line {
 public:
  explicit Column_Line(FILE* f) : f_(f) {}
  // Words, broken at their blanks (the blanks before the first one its gap).
  Column_Line& Words(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
      const std::size_t word = text.find_first_not_of(' ', i);
      if (word == std::string::npos) break;
      const std::size_t end = std::min(text.find(' ', word), text.size());
      Put(text.substr(i, word - i), text.substr(word, end - word));
      i = end;
    }
    return *this;
  }
  // A term kept whole; the blanks it begins with are its gap.
  Column_Line& Term(const std::string& text) {
    const std::size_t word = std::min(text.find_first_not_of(' '), text.size());
    Put(text.substr(0, word), text.substr(word));
    return *this;
  }
  void End() { std::fputs("\n", f_); }

 private:
  static constexpr const char* Indent = "   ";
  void Put(const std::string& gap, const std::string& unit) {
    const int printed = MT_String_Length(gap.c_str()) + MT_String_Length(unit.c_str());
    if (length_ > MT_String_Length(Indent) && length_ + printed > Head_Column_Characters) {
      Report_Printf(f_, "\n%s%s", Indent, unit.c_str());
      length_ = MT_String_Length(Indent) + MT_String_Length(unit.c_str());
      return;
    }
    Report_Printf(f_, "%s%s", gap.c_str(), unit.c_str());
    length_ += printed;
  }
  FILE* f_;
  int length_ = 0;
};

// " wird berechnet" for a computed coefficient (any negative switch or given value), else
// " = %.3lf"; a value that the wall's data check limited (K above 1 becomes 1) or raised (K_0h up
// to K_gh) is printed beside the value used, so that nothing entered is replaced unseen: as
// "eingegeben" when the user or the file gave it, as "Vorgabe" when the program filled it in (a
// start value of the soil sheet, a default).
void Write_Coefficient(FILE* f, double switch_value, double value, double entered, bool given) {
  // Any negative value given means "computed": never printed as a value.
  if (switch_value < 0.0 || entered < 0.0) {
    std::fputs(" wird berechnet", f);
  } else {
    Report_Printf(f, " = %.3lf", value);
    if (std::isfinite(entered) && Round_To_Decimals(entered, 3) != Round_To_Decimals(value, 3))
      Report_Printf(f, " (%s %.3lf, %s auf %.3lf)", given ? "eingegeben" : "Vorgabe", entered,
                    entered > value ? "begrenzt" : "angehoben", value);
  }
  std::fputs("\n", f);
}

void Write_Slope(FILE* f, const Kellerwand* w) {
  if (!w->Boeschung || w->Bodenprofil.n_boeschungen < 1 || !w->Bodenprofil.boeschungen) return;
  const Boeschungsabschnitt& b = w->Bodenprofil.boeschungen[0];
  if (b.breite < 9.99) {
    Report_Printf(f, " Böschung ab Wand  %.2lf m\n"_cp, b.berme);
    Report_Printf(f, " Länge der Böschung  l╬\\β╬r = %.2lf m\n"_cp, b.breite);
    Report_Printf(f, " Höhe der Böschung  h╬\\β╬r = %.2lf m\n"_cp, b.hoehe);
  } else {
    const double angle = std::fabs(b.hoehe) <= 0.1 ? 0.0 : std::atan(b.hoehe / b.breite) * 180.0 / std::numbers::pi;
    Report_Printf(f, " Böschungswinkel  β = %.2lf°\n"_cp, angle);
  }
}

// Layer i of the soil; `two`: the soil sheet declares two layers (each headed, the first with its
// thickness, z_2, also where it reaches below the foot).
void Write_Layer(FILE* f, const Kellerwand* w, int i, const Bodenschicht* entered, bool two) {
  const Bodenschicht& s = w->Bodenprofil.schichten[i];
  const Bodenschicht& e = entered != nullptr ? *entered : s;
  const double hc = Kellerwand_Anschuetthoehe(*w);
  if (two) {
    Report_Printf(f, " ╬HSchicht %d:\n"_cp, i + 1);
    if (i == 0) Report_Printf(f, " Dicke der Schicht  d = %.2lf m\n", Gedruckte_Tiefe(s.dicke));
  }
  Report_Printf(f, " Bodenwichte  γ = %.2lf kN/m╬/3╬r\n"_cp, s.gamma);
  if (w->Grundwasser && w->Wasserspiegel < hc)
    Report_Printf(f, " Wichte unter Wasser  γ' = %.2lf kN/m╬/3╬r\n"_cp, s.gamma_unter_wasser);
  Report_Printf(f, " Bodenreibungswinkel  φ = %.2lf°\n"_cp, s.phi);
  std::fputs(" horiz. Erddruckbeiwert     K╬\\gh╬r"_cp, f);
  Write_Coefficient(f, s.Kagh_vorgabe, s.Kagh_vorgabe, e.Kagh_vorgabe,
                    (e.k_gegeben & BODEN_KGH_GEGEBEN) != 0);
  std::fputs(" horiz. Erdruhedruckbeiwert K╬\\0h╬r"_cp, f);
  Write_Coefficient(f, s.Kagh_vorgabe, s.K0h_vorgabe, e.K0h_vorgabe, (e.k_gegeben & BODEN_K0H_GEGEBEN) != 0);
  if (s.kohaesion > 0.001) {
    Report_Printf(f, " Kohäsion  c = %.2lf kN/m╬/2╬r\n"_cp, s.kohaesion);
    std::fputs(" horiz. Kohäsionsbeiwert    K╬\\ch╬r"_cp, f);
    Write_Coefficient(f, s.Kch_vorgabe, s.Kch_vorgabe, e.Kch_vorgabe, (e.k_gegeben & BODEN_KCH_GEGEBEN) != 0);
  } else {
    std::fputs(" nicht bindiger Boden       K╬\\ch╬r = 0\n"_cp, f);
  }
}

void Write_Surcharges(FILE* f, const Kellerwand* w) {
  const KellerwandLasten& l = w->Lasten;
  const int n = l.AuflastAnzahl < KW_AUFLAST_MAX ? l.AuflastAnzahl : KW_AUFLAST_MAX;
  if (n < 1) return;
  const bool kinds = w->Parameter.ErddruckArt != 0;
  // (how the run took each surcharge's pressure)
  const int* gleitkeil = w->Ergebnisse.herleitung.auflast_gleitkeil;
  std::fputs(" ╬HBodenlasten\n"_cp, f);
  for (int i = 0; i < n; ++i) {
    char text[96];
    Report_Snprintf(text, sizeof text, "  q╬\\A╬r = %.2lf kN/m╬/2╬r"_cp, l.AuflastWert[i]);
    Column_Line line(f);
    line.Term(Get_Load_Number_Text(i + 1, l.AuflastName[i], KW_AUFLAST_NAME_MAX) + ":╬r"_cp).Term(text);
    if (kinds) {
      const int art = l.AuflastArt[i];
      if (art == 2 || art == 3) Report_Snprintf(text, sizeof text, "   %se Einw.", Get_Einwirkung_Wort(art));
      else if (art > 3) Report_Snprintf(text, sizeof text, "   %s", Get_Einwirkung_Wort(art));
      else Report_Snprintf(text, sizeof text, "   Designlast");
      line.Term(text);
    }
    line.End();
    const char* label = "  Lastangriff";
    constexpr const char* blank = "             ";
    if (Auflast_Im_Boden(l.AuflastTiefe[i])) {
      Report_Printf(f, " %s unter NN  %.2lf m\n", label, Gedruckte_Tiefe(l.AuflastTiefe[i]));
      label = blank;
    }
    if (l.AuflastAnfang[i] > 0.01) {
      Report_Printf(f, " %s ab Wand  %.2lf m\n", label, l.AuflastAnfang[i]);
      label = blank;
    }
    if (l.AuflastUnbegrenzt[i]) std::fputs("   Lastlänge  unendlich\n"_cp, f);
    else Report_Printf(f, "   Lastlänge  %.2lf m\n"_cp, l.AuflastEnde[i] - l.AuflastAnfang[i]);
    // A surcharge that no wedge down to the wall foot reaches gives no pressure: said so.
    if (gleitkeil[i] && w->Ergebnisse.n_auflast[i] < 1)
      std::fputs("   kein Erddruck: außerhalb der Gleitkeile bis zum Wandfuß\n"_cp, f);
  }
  bool keil = false;
  for (int i = 0; i < n; ++i) keil = keil || gleitkeil[i];
  if (keil)
    Column_Line(f)
        .Words(" Erddruck der Bodenlasten auf dem Gelände mit Böschung:"_cp)
        .Term(" Gleitkeilverfahren (Culmann, DIN 4085),")
        .Words(" ebene Gleitflächen durch jede Tiefe,"_cp)
        .Term(" e╬\\h╬r = dE╬\\h╬r/dz"_cp)
        .End();
}

}  // namespace

int Stiffness_Decimals(double k) {
  if (!(k > 0.0) || k >= 9.95) return 0;
  return std::min(6, 1 - static_cast<int>(std::floor(std::log10(k))));
}

namespace {

void Write_Spring(FILE* f, double k) {
  if (k > 0.1) Report_Printf(f, "Federsteifigkeit k╬\\D╬r = %.*lf MNm"_cp, Stiffness_Decimals(k), k);
  else if (k < -0.1) std::fputs("starr eingespannt (k╬\\D╬r = ∞)"_cp, f);
  else std::fputs("gelenkig gelagert (k╬\\D╬r = 0)"_cp, f);
}

// A support given by its restraint degree, with the rotational spring the beam took for it
// (k = ε/(100 − ε) · K, K the end's own stiffness of the wall, c · E · I / h for one thickness,
// with the modulus of the calculated material: the run's; `Degree_To_Spring`). A wall refused
// before its beam was set up names the degree alone. The record's spring fields hold the other
// support kind's input.
void Write_Degree(FILE* f, const Kellerwand* w, double degree, bool head) {
  const KellerwandHerleitung& h = w->Ergebnisse.herleitung;
  const double k = head ? h.feder_kopf : h.feder_fuss;
  if (degree > 99.9) std::fputs("starr eingespannt (k╬\\D╬r = ∞)"_cp, f);
  else if (degree > 0.1 && h.federn_gesetzt)
    Report_Printf(f, "Einspanngrad %.0lf%% (k╬\\D╬r = %.*lf MNm)"_cp, degree, Stiffness_Decimals(k), k);
  else if (degree > 0.1)
    Report_Printf(f, "Einspanngrad %.0lf%%"_cp, degree);
  else std::fputs("gelenkig gelagert (k╬\\D╬r = 0)"_cp, f);
}

void Write_Eccentricity(FILE* f, const Kellerwand* w, double e_max) {
  if (w->Material == KW_MAUERWERK && e_max > 0.001)
    Report_Printf(f, "max. Ausmitte e╬\\max╬r = %.2lf cm (k╬\\D╬r = 0)"_cp, e_max);
  else std::fputs("gelenkig gelagert (k╬\\D╬r = 0)"_cp, f);
}

// A ring beam given but not in the beam model: its level and spring as entered, and why (the data
// check dropped it, the beam left it out, or the wall is of concrete).
void Write_Ring_Left_Out(FILE* f, const KellerwandHerleitung& h) {
  char text[96];
  std::string grund;
  switch (h.ring_ausgelassen) {
    case KW_RING_NEBEN_OBERWAND: grund = "neben der dünneren Oberwand"_cp; break;
    case KW_RING_STAHLBETON: grund = "Stahlbetonwände werden ohne Ringbalken berechnet"_cp; break;
    default: {
      if (h.ring_abstand > 0.0) Report_Snprintf(text, sizeof text, "höchstens eine Elementlänge (%.3lf m)"_cp, h.ring_abstand);
      else Report_Snprintf(text, sizeof text, "weniger als %.2lf m", KW_RING_ABSTAND);
      grund = text;
      grund += h.ring_ausgelassen == KW_RING_AM_FUSS      ? " über dem Wandfuß"_cp
               : h.ring_ausgelassen == KW_RING_AM_KOPF    ? " unter dem Wandkopf"
                                                          : " unter der dünneren Oberwand"_cp;
      break;
    }
  }
  Column_Line line(f);
  Report_Snprintf(text, sizeof text, " Ringbalken bei h╬\\r╬r = %.3lf m"_cp, h.ring_kote);
  line.Term(text);
  Report_Snprintf(text, sizeof text, " (k╬\\F╬r = %.*lf MN/m)"_cp, Stiffness_Decimals(h.ring_feder), h.ring_feder);
  line.Term(text).Words(" nicht im Rechenmodell: " + grund).End();
}

void Write_Static_System(FILE* f, const Kellerwand* w) {
  std::fputs("\n", f);
  std::fputs(" ╬HStatisches System╬r\n"_cp, f);
  if (!w->Zweiseitig) {
    Report_Printf(f, " einseitig gehalten  %s ", REPORT_ARROW);
    std::fputs(" Kragsystem\n  unten (Lager B): starr eingespannt (k╬\\D╬r = ∞)\n"_cp, f);
  } else {
    Report_Printf(f, " zweiseitig gehalten  %s ", REPORT_ARROW);
    std::fputs(" Einfeldsystem\n  ", f);
    switch (w->Lagerungsart) {
      case 0:
        std::fputs("oben  (Lager A): ", f);
        Write_Spring(f, w->FederKopf);
        std::fputs("\n  ", f);
        std::fputs("unten (Lager B): ", f);
        Write_Spring(f, w->FederFuss);
        break;
      case 1:
        std::fputs("oben  (Lager A): ", f);
        Write_Degree(f, w, w->EinspanngradKopf, true);
        std::fputs("\n  ", f);
        std::fputs("unten (Lager B): ", f);
        Write_Degree(f, w, w->EinspanngradFuss, false);
        break;
      default:  // eccentricity limits of a masonry wall (cm)
        std::fputs("oben:  ", f);
        Write_Eccentricity(f, w, w->OptimierungWert1);
        std::fputs("\n  ", f);
        std::fputs("unten: ", f);
        Write_Eccentricity(f, w, w->OptimierungWert2);
        break;
    }
    std::fputs("\n", f);
  }
  const KellerwandHerleitung& herleitung = w->Ergebnisse.herleitung;
  if (herleitung.ring_ausgelassen != KW_RING_IM_MODELL) Write_Ring_Left_Out(f, herleitung);
  if (w->Material == KW_MAUERWERK) {
    if (Kellerwand_Ring_Im_Modell(*w))
      Report_Printf(f, " Ringbalken bei h╬\\r╬r = %.3lf m: Federst. k╬\\F╬r = %.*lf MN/m\n"_cp, w->RingbalkenKote,
                   Stiffness_Decimals(w->RingbalkenFeder), w->RingbalkenFeder);
    if (w->Parameter.Mw && w->Parameter.Mw->nw_knicken)
      Report_Printf(f, " vorgegebene Knicklänge h╬\\k╬r = %.3lf m"_cp, w->Knicklaenge);
  } else {
    Report_Printf(f, " vorgegebene Knicklänge l╬\\0╬r = %.3lf m"_cp, w->Knicklaenge);
  }
  if (w->Knicklaenge < 0.001) Report_Printf(f, "  %s  keine Knickgefahr", REPORT_ARROW);
  std::fputs("\n", f);
  // Elements lengthened so that the beam's result points fit (a tall wall).
  const KellerwandErgebnisse& r = w->Ergebnisse;
  if (r.element_anzahl > 0)
    Report_Printf(f, " Stabberechnung mit %d Elementen der Länge %.3lf m (höchstens %d Ergebnispunkte)\n"_cp,
                  r.element_anzahl, r.element_laenge, WANDBALKEN_PUNKTE);
  std::fputs("\n", f);
}

}  // namespace

std::string Get_No_Backfill_Text(const Kellerwand* w) {
  if (!w->Ergebnisse.herleitung.boden_unter_mindesthoehe) return "keine Anschüttung (kein Boden angegeben)"_cp;
  // The backfill height as the soil rule compared it, with the decimals it takes to read below
  // 0.10 m.
  const double hc = Kellerwand_Anschuetthoehe(*w);
  const std::string h_c = Refused_Value_Text(hc, 'f', 3, [](double p) { return !Anschuettung_Genuegt(p); });
  char text[96];
  Report_Snprintf(text, sizeof text, "keine Anschüttung (Anschütthöhe h╬\\c╬r = %s m < 0.10 m)"_cp, h_c.c_str());
  return text;
}

std::string Get_Load_Print_Name(const char* stored, int max_length) {
  std::string name;
  for (int i = 0; stored && i < max_length && stored[i]; ++i) name += stored[i] == '_' ? ' ' : stored[i];
  name = markup::Make_Single_Line_Text(name);  // no control byte reaches the report
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

std::string Get_Load_Number_Text(int number, const char* stored_name, int max_length) {
  char text[64];
  Report_Snprintf(text, sizeof text, " ╬H%d"_cp, number);
  std::string t = text;
  const std::string name = Get_Load_Print_Name(stored_name, max_length);
  if (!name.empty()) {
    Report_Snprintf(text, sizeof text, " ╬r%s╬H"_cp, name.c_str());
    t += text;
  }
  return t;
}

void Write_Load_Number(FILE* f, int number, const char* stored_name, int max_length) {
  std::fputs(Get_Load_Number_Text(number, stored_name, max_length).c_str(), f);
}

void Write_Wall_Dimensions(FILE* f, const Kellerwand* w, std::span<const Bodenschicht> entered,
                           int declared) {
  if (!f || !w) return;
  const double H = w->Wandhoehe;
  const double hc = Kellerwand_Anschuetthoehe(*w);
  const bool soil = Kellerwand_Mit_Boden(*w);
  std::fputs(" ╬HWandabmessungen\n"_cp, f);
  Report_Printf(f, " Wanddicke d = %.2lf cm\n", w->Wanddicke);
  Report_Printf(f, " Wandhöhe h = %.3lf m\n"_cp, H);
  if (soil) {
    Report_Printf(f, " Anschütthöhe h╬\\c╬r = %.3lf m\n"_cp, hc);
    if (w->Grundwasser) {
      Report_Printf(f, " anstehendes Grundwasser bei z╬\\w╬r = %.2lf m"_cp, Gedruckte_Tiefe(w->Wasserspiegel));
      if (w->Wasserspiegel >= hc) {
        std::fputs(" > h╬\\c╬r\n"_cp, f);
        Report_Printf(f, "  %s  Berechnung ohne Grundwasser !", REPORT_ARROW);
      }
      std::fputs("\n", f);
    }
    if (w->Zwischenschicht > 0.001 && w->Zwischenschicht < hc - 0.001)
      Report_Printf(f, " tragfähige Zwischenschicht bei z╬\\z╬r = %.2lf m\n"_cp, Gedruckte_Tiefe(w->Zwischenschicht));
  } else {
    // Without soil the wall carries no earth pressure, and ground water and surcharges, which
    // act through the soil, are not applied: said, so that nothing entered vanishes unnoticed.
    // (its reason in brackets a term kept whole: "0.050 m < 0.10 m" is not parted)
    const std::string no_backfill = Get_No_Backfill_Text(w);
    const std::size_t reason = std::min(no_backfill.find(" ("), no_backfill.size());
    Column_Line(f).Words(" " + no_backfill.substr(0, reason)).Term(no_backfill.substr(reason)).End();
    const bool water = w->Grundwasser != 0, surcharges = w->Lasten.AuflastAnzahl > 0;
    if (water || surcharges)
      Report_Printf(f, "  %s  ohne %s%s%s\n", REPORT_ARROW, water ? "Grundwasser" : "",
                    water && surcharges ? " und " : "", surcharges ? "Bodenlasten" : "");
  }
  if (Kellerwand_Verblender(*w)) {
    Report_Printf(f, " Wandhöhe bis zur Verblendschale h╬\\v╬r = %.3lf m\n"_cp, Kellerwand_Verblender_Stufentiefe(*w));
    Report_Printf(f, " Wanddicke oben d╬\\v╬r = %.1lf cm\n"_cp, w->VerblenderDicke);
  }
  if (soil) {
    std::fputs(" ╬HBodenkennwerte\n"_cp, f);
    Write_Slope(f, w);
    // The layers as the soil sheet declares them: a second layer that begins below the foot (the
    // wall holds one layer) acts there on a surcharge's band and is printed as well.
    const int layers = std::min(
        {declared < 0 ? w->Schichtanzahl : declared, static_cast<int>(w->Bodenprofil.n_schichten), 2});
    for (int i = 0; i < layers; ++i)
      Write_Layer(f, w, i, i < static_cast<int>(entered.size()) ? &entered[i] : nullptr, layers == 2);
    Write_Surcharges(f, w);
  }
  Write_Static_System(f, w);
}
