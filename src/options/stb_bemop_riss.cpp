// The lower groups both concrete check pages share (see stb_bemop_untere_gruppen.h): crack check
// (method, bar diameters, crack-width limits, load duration, bond, minimum reinforcement for
// restraint), fatigue (stress ranges), stresses (permissible stresses as factors or values) and
// the live-load shares of the deflection check. Bar diameters and crack widths in mm, stresses
// in N/mm², ages in days.
#include "text/cp850.h"
#include "bemop/grade_lists.h"
#include "bemop/stb_bemop.h"
#include "bemop/stb_bemop_beschriftung.h"
#include "options/stb_bemop_untere_gruppen.h"
#include "options/stb_bemop_seite.h"
#include "qwt/screen.h"
#include "standards/standard_codes.h"
#include "ui/view_area.h"

#include <cmath>
#include <initializer_list>

namespace {

bool Ist(int p, std::initializer_list<int> products) {
  for (int q : products)
    if (p == q) return true;
  return false;
}

int Nicht_Negativ(double* wert) {
  Clamp_Nonnegative(wert);
  return 0;
}

// A diameter field ("%3.0f") at x.
void Durchmesser(const StbSeite& s, int x, int y, double* wert, bool editable) { s.Zahl(x, y, wert, "%3.0f", editable); }

// The bar diameters below the label row `r`; returns the last row.
int Stabdurchmesser(const StbSeite& s, const StbBemopUntererSatz& u, int r) {
  const int x0 = s.x0, p = s.g.p;
  if (p == 32) return r - 21;  // the beam takes its bars from the design
  s.Text(x0, r, STB_WORT_STABDURCHMESSER);
  if (Ist(p, {33, 84, 105, 242})) {
    // The diameters follow the layout of the base reinforcement on the general page.
    const int anordnung = seite.bew_anordnung;
    switch (anordnung) {
      case 0:
        (seite.*u.ds_2) = (seite.*u.ds_3) = (seite.*u.ds_4) = (seite.*u.ds_1);
        break;
      case 1:
        (seite.*u.ds_2) = (seite.*u.ds_1);
        (seite.*u.ds_4) = (seite.*u.ds_3);
        break;
      case 2:
        (seite.*u.ds_3) = (seite.*u.ds_1);
        (seite.*u.ds_4) = (seite.*u.ds_2);
        break;
      default:
        break;
    }
    s.Text(x0 + 90, r + 21, "links   rechts");
    s.Text(x0 + 40, r + 42, "oben");
    Durchmesser(s, x0 + 90, r + 42, &(seite.*u.ds_1), true);
    Durchmesser(s, x0 + 133, r + 42, &(seite.*u.ds_2), anordnung == 2 || anordnung == 3);
    s.Text(x0 + 175, r + 42, "mm");
    s.Text(x0 + 40, r + 63, "unten");
    Durchmesser(s, x0 + 90, r + 63, &(seite.*u.ds_3), anordnung == 1 || anordnung == 3);
    Durchmesser(s, x0 + 133, r + 63, &(seite.*u.ds_4), anordnung == 3);
    s.Text(x0 + 175, r + 63, "mm");
    return r + 63;
  }
  if (p == 56 && seite.querbewehrung) {
    s.Text(x0 + 80, r + 21, "vertikal horizontal");
    s.Text(x0 + 40, r + 42, "außen"_cp);
    Durchmesser(s, x0 + 90, r + 42, &(seite.*u.ds_1), true);
    Durchmesser(s, x0 + 133, r + 42, &(seite.*u.ds_2), true);
    s.Text(x0 + 175, r + 42, "mm");
    s.Text(x0 + 40, r + 63, "innen");
    Durchmesser(s, x0 + 90, r + 63, &(seite.*u.ds_3), true);
    Durchmesser(s, x0 + 133, r + 63, &(seite.*u.ds_4), true);
    s.Text(x0 + 175, r + 63, "mm");
    return r + 63;
  }
  if (p == 94) {
    Durchmesser(s, x0 + 90, r + 21, &(seite.*u.ds_1), true);
    s.Text(x0 + 132, r + 21, "mm");
    return r + 21;
  }
  const char* oben = p == 56 ? "außen"_cp : "oben";
  const char* unten = p == 56 ? "innen" : "unten";
  s.Text(x0 + 40, r + 21, oben);
  Durchmesser(s, x0 + 90, r + 21, &(seite.*u.ds_1), true);
  s.Text(x0 + 132, r + 21, "mm");
  s.Text(x0 + 40, r + 42, unten);
  Durchmesser(s, x0 + 90, r + 42, &(seite.*u.ds_3), true);
  s.Text(x0 + 132, r + 42, "mm");
  return r + 42;
}

// One crack-width field with its unit.
void Rissbreite_Feld(const StbSeite& s, int y, double* wert) {
  s.Zahl(s.x0 + 90, y, wert, "%5.2f");
  Set_Last_Item_Callback(s.area, Stb_Rissbreite_Grenzen);
  s.Text(s.x0 + 145, y, "mm");
}

// The literature methods of the crack check by their source (as in the report text); the
// standard's own two methods come first, from the lower set.
constexpr const char* RISSVERFAHREN_LITERATUR[2] = {"Literatur (DAfStb-Heft von 1994)",
                                                    "Literatur (Zeitschriftenaufsatz von 1985)"};

}  // namespace

int Draw_Stb_Rissnachweis(const StbSeite& s, int y, const StbBemopUntererSatz& u) {
  const int x0 = s.x0, p = s.g.p;
  s.Band(y);
  s.Box(x0 + 20, y, STB_WORT_RISSNACHWEIS, &(seite.*u.rissnachweis), true, s.stil.font_titel);
  if (!(seite.*u.rissnachweis)) return y + 25;

  int r = y + 25;
  if (Ist(p, {56, 58})) {
    s.Zweizeilig(r + 6, "Nachweis-", "verfahren");
    for (int i = 0; i < 4; ++i)
      s.Radio(x0 + 103, r + 15 * i, i < 2 ? u.rissverfahren_texte[i] : RISSVERFAHREN_LITERATUR[i - 2], i, &(seite.*u.rissverfahren));
    r += 70;
  }
  int letzte = Stabdurchmesser(s, u, r);

  // Crack-width limits.
  int z = letzte + 21;
  s.Indextext(x0, z, "Rissbreite w", "Rissbreite w", "k");
  if (p == 56) {
    s.Text(x0 + 40, z + 21, "außen"_cp);
    Rissbreite_Feld(s, z + 21, &(seite.*u.wk_2));
    s.Text(x0 + 40, z + 42, "innen");
    Rissbreite_Feld(s, z + 42, &(seite.*u.wk));
    z += 42;
  } else {
    Rissbreite_Feld(s, z, &(seite.*u.wk));
  }
  if (!Ist(p, {56, 94})) {
    Stb_Index_Notiz_2(s, z, u.wk_hinweis[0], u.wk_hinweis[1]);
    z += 25;
    s.Box(x0 + 20, z, STB_WORT_KURZFRISTIG, &(seite.*u.rissbreite_dauer));
    Stb_Index_Notiz(s, z, "Dauerstandeffekt");
  }

  // Bond.
  bool verbund = false;
  if (!Ist(p, {84, 94})) {
    z += 25;
    s.Text(x0, z, STB_WORT_VERBUND);
    static ChoiceEntry verbund_auswahl[2];
    verbund_auswahl[0] = {s.stil.farbe_text, "   gut  "};
    verbund_auswahl[1] = {s.stil.farbe_text, "schlecht"};
    s.Auswahl(x0 + 90, z, verbund_auswahl, 6, 2, &(seite.*u.verbund));
    Stb_Index_Notiz_2(s, z, u.verbund_hinweis[0], u.verbund_hinweis[1]);
    verbund = true;
  }

  // Crack width from loads; the notes stand 20 pixels further left from here on.
  z += 25;
  s.Box(x0 + 20, z, STB_WORT_RISSBREITE_LAST, &(seite.*u.rissbreite_last));
  if ((seite.*u.rissbreite_last)) {
    if (verbund) {
      if ((seite.*u.mindestbew_zwang) && (seite.*u.kzt0) < (seite.*u.kzt)) (seite.*u.kzt0) = (seite.*u.kzt);
      z += 25;
      s.Text(x0 + 20, z, "Beiwert");
      s.Indextext(x0 + 75, z, "k", "k", "zt0");
      s.Zahl(x0 + 110, z, &(seite.*u.kzt0), "%6.2f");
      Set_Last_Item_Callback(s.area, Nicht_Negativ);
      Stb_Index_Notiz_2(s, z, "zur Berücksichtigung des Betonalters (kzt0 ≥ kzt)"_cp,
                    "bei Verkehrslastaufbringung (=1.0: 28 Tage)", 20);
    } else {
      (seite.*u.kzt0) = 1.0;
    }
  }

  // Minimum reinforcement for first cracking from restraint.
  z += 25;
  s.Box(x0 + 20, z, u.mindestbew_label, &(seite.*u.mindestbew_zwang));
  if ((seite.*u.mindestbew_zwang)) {
    if (verbund) {
      z += 25;
      s.Text(x0 + 20, z, "Beiwert");
      s.Indextext(x0 + 75, z, "k", "k", "zt");
      s.Zahl(x0 + 110, z, &(seite.*u.kzt), "%6.2f");
      // The note's words break after "(≈0.65:" so that both lines fit the note box (the
      // whole second line would need 283 px of the 269 px the box leaves in the small font).
      Stb_Index_Notiz_2(s, z, "zur Berücksichtigung des Betonalters (≈0.65:"_cp,
                    "frühes Betonalter, Abfluss der Hydratationswärme)"_cp, 20);
      z += 25;
      s.Zweizeilig(z, "Erstriss-", "bildung");
      s.Radio(x0 + 105, z - 6, "unter zentr. Zwang", 1, &(seite.*u.erstriss_zwang));
      s.Radio(x0 + 105, z + 9, "unter Biegezwang", 2, &(seite.*u.erstriss_zwang));
      z += 34;
      s.Zweizeilig(z, "Indu-", "zierung");
      s.Radio(x0 + 105, z - 6, "innerhalb", 0, &(seite.*u.induzierung));
      s.Radio(x0 + 105, z + 9, "außerhalb"_cp, 1, &(seite.*u.induzierung));
      Stb_Index_Notiz_2(s, z - 6, "Erm. des Beiwerts k zur Berücksichtigung von"_cp,
                    "nichtlinear verteilten Betonzugspannungen", 20);
      // 3 px below the two-line note above, whose box ends at z + 5: the fill of this note's box
      // (from its y - 13) would otherwise cover the descenders of that note's second line.
      Stb_Index_Notiz(s, z + 18, "(außerhalb induz., z.B. Stützensenkung: k=1.0)"_cp, 20);
      z += 15;
      if (Ist(p, {32, 33})) {
        z += 25;
        const char* label = "Mindestzugfestigkeit einhalten, wenn k   ≥ 1"_cp;
        s.Box(x0 + 40, z, label, &(seite.*u.mindestzug));
        s.Farbtext(x0 + 40 + s.Breite("Mindestzugfestigkeit einhalten, wenn k"), z + 2, "zt", s.stil.font_index,
                   s.stil.farbe_text);
      }
    }
    if (p != 94) {
      z += 25;
      s.Box(x0 + 40, z, STB_WORT_LANGSAM_ERHAERTEND, &(seite.*u.langsam_erhaertend));
      Stb_Index_Notiz(s, z, "Reduktion der Mindestbewehrung", 20);
    }
  }
  return z + 35;
}

int Draw_Stb_Ermuedung(const StbSeite& s, int y, const StbBemopUntererSatz& u, bool bezogen, bool querkraft) {
  const int x0 = s.x0;
  s.Band(y);
  s.Box(x0 + 20, y, STB_WORT_ERMUEDUNG, &(seite.*u.ermuedung), true, s.stil.font_titel);
  if (!(seite.*u.ermuedung)) return y + 25;

  int z = y + 25;
  if (bezogen) {
    // The bridges give the stress range relative to λ_s.
    s.Text(x0, z, "Δσ    /λ"_cp);
    s.Farbtext(x0 + s.Breite("Δσ"_cp), z + 2, "Rsk", s.stil.font_index, s.stil.farbe_text);
    s.Farbtext(x0 + s.Breite("Δσ    /λ"_cp), z + 2, "s", s.stil.font_index, s.stil.farbe_text);
    s.Zahl(x0 + 70, z, &(seite.*u.dsigma_rsk), "%5.1f");
    s.Text(x0 + 125, z, "N/mm²"_cp);
    Stb_Index_Notiz_2(s, z, "bezogene Spannungsschwingbreite der", u.bezogen_hinweis);
  } else {
    s.Indextext(x0, z, "Δσ"_cp, "Δσ"_cp, "Rsk");
    s.Zahl(x0 + 70, z, &(seite.*u.dsigma_rsk), "%5.1f");
    s.Text(x0 + 125, z, "N/mm²"_cp);
    Stb_Index_Notiz_2(s, z, "Spannungsschwingbreite der", "Längsbewehrung"_cp);
  }
  if (querkraft) {
    z += 42;
    s.Indextext(x0, z, "Δσ"_cp, "Δσ"_cp, "RskV");
    s.Zahl(x0 + 70, z, &(seite.*u.dsigma_rskv), "%5.1f");
    s.Text(x0 + 125, z, "N/mm²"_cp);
    Add_Filled_Rect_to_View_Area(s.area, x0 + s.C, z - 15, x0 + s.W, z + 23, s.stil.farbe_notiz);
    s.Farbtext(x0 + s.H, z - 4, "Spannungsschwingbreite der Querkraftbewehrung", s.stil.font_index, s.stil.farbe_text);
    s.Farbtext(x0 + s.H, z + 8, "Bei 90°-Bügeln mit Bügelhöhen ≥ 60 cm"_cp, s.stil.font_index, s.stil.farbe_text);
    s.Farbtext(x0 + s.H, z + 20, "und Ñbü ≤ 16 mm gilt i.d.R. ΔσRskV = ΔσRsk"_cp, s.stil.font_index,
               s.stil.farbe_text);
    z += 12;
  }
  z += 42;
  s.Indextext(x0, z, "t", "t", "0");
  s.Zahl(x0 + 70, z, &(seite.*u.t0), "%5.0f");
  s.Text(x0 + 125, z, "d");
  Stb_Index_Notiz_2(s, z, "Zeitpunkt der Erstbelastung des", "Betons");
  return z + 33;
}

int Draw_Stb_Spannungen(const StbSeite& s, int y, const StbBemopUntererSatz& u) {
  const int x0 = s.x0, p = s.g.p;
  if (p == 94) {
    (seite.*u.spannungsnachweis) = 0;
    return y;
  }
  s.Band(y);
  s.Box(x0 + 20, y, STB_WORT_SPANNUNGSNACHWEIS, &(seite.*u.spannungsnachweis), true, s.stil.font_titel);
  if (!(seite.*u.spannungsnachweis)) return y + 25;

  // The pair of factor and stress follows the mode; the concrete strength is a compression.
  const int art = s.g.listenart;
  const double fc = Get_Beton_Fck_Druck((seite.*u.beton_pos), (seite.*u.fck), art);
  const double fy = Get_Stahl_Fyk_Pos((seite.*u.stahl_pos), (seite.*u.fyk), art);
  const bool als_faktor = (seite.*u.spannung_vorgabe) == 1;
  if (als_faktor) {
    (seite.*u.zul_sigma_c) = fc * (seite.*u.faktor_sigma_c);
    (seite.*u.zul_sigma_s) = fy * (seite.*u.faktor_sigma_s);
  } else {
    // Without a strength (a free grade without values) the factor stays as it was.
    if (std::fabs(fc) > 1e-9) (seite.*u.faktor_sigma_c) = (seite.*u.zul_sigma_c) / fc;
    if (std::fabs(fy) > 1e-9) (seite.*u.faktor_sigma_s) = (seite.*u.zul_sigma_s) / fy;
  }

  int z = y + 25;
  if (p != 84) {
    s.Text(x0, z, STB_WORT_VORGABE);
    s.Radio(x0 + 85, z, "Faktor", 1, &(seite.*u.spannung_vorgabe));
    s.Radio(x0 + 190, z, "zul σ"_cp, 2, &(seite.*u.spannung_vorgabe));
    z += 21;
  }
  struct Zeile {
    const char* index;
    double* faktor;
    const char* festigkeit;
    double* spannung;
  };
  const Zeile zeilen[2] = {{"c", &(seite.*u.faktor_sigma_c), "ck", &(seite.*u.zul_sigma_c)},
                           {"s", &(seite.*u.faktor_sigma_s), "yk", &(seite.*u.zul_sigma_s)}};
  for (int i = 0; i < 2; ++i, z += 21) {
    const Zeile& l = zeilen[i];
    s.Indextext(x0, z, "zul σ   ="_cp, "zul σ"_cp, l.index);
    s.Zahl(x0 + 70, z, l.faktor, "%5.2f", als_faktor);
    s.Indextext(x0 + 115, z, "* f   =", "* f", l.festigkeit);
    s.Zahl(x0 + 174, z, l.spannung, "%5.1f", !als_faktor);
    s.Text(x0 + 225, z, "N/mm²"_cp);
  }
  return z + 4;
}

int Draw_Stb_Verformung_Heft240(const StbSeite& s, int y, const StbBemopUntererSatz& u, bool* offen) {
  const int x0 = s.x0;
  s.Band(y);
  s.Box(x0 + 20, y, STB_WORT_VERFORMUNG, &(seite.*u.verformung), true, s.stil.font_titel);
  *offen = seite.*u.verformung != 0;
  if (!*offen) return y + 25;

  int z = y + 25;
  s.Titeltext(x0, z, "nach Heft 240, DAfStb");
  z += 21;
  s.Text(x0, z, STB_WORT_VERKEHRSLASTANTEILE);
  double* werte[3] = {&(seite.*u.verkehrslast_anteil), &(seite.*u.verkehrslast_grenze_1),
                      &(seite.*u.verkehrslast_grenze_2)};
  for (int i = 0; i < 3; ++i) {
    z += 21;
    s.Text(x0 + 20, z, STB_WORTE_VERKEHRSLAST[i]);
    s.Zahl(x0 + 200, z, werte[i], "%5.2f");
    Set_Last_Item_Callback(s.area, Stb_Anteil_Grenzen);
  }
  return z;
}

int Stb_Rissbreite_Grenzen(double* wert) {
  Clamp_Tenth_To_One(wert);
  return 0;
}

int Stb_Anteil_Grenzen(double* wert) {
  Clamp_Unit_Interval(wert);
  return 0;
}

void Stb_Index_Notiz(const StbSeite& s, int y, const char* text, int links) {
  Add_Filled_Rect_to_View_Area(s.area, s.x0 + s.C - links, y - 13, s.x0 + s.W, y + 5, s.stil.farbe_notiz);
  s.Farbtext(s.x0 + s.H - links, y, text, s.stil.font_index, s.stil.farbe_text);
}

void Stb_Index_Notiz_2(const StbSeite& s, int y, const char* oben, const char* unten, int links) {
  Add_Filled_Rect_to_View_Area(s.area, s.x0 + s.C - links, y - 15, s.x0 + s.W, y + 11, s.stil.farbe_notiz);
  s.Farbtext(s.x0 + s.H - links, y - 4, oben, s.stil.font_index, s.stil.farbe_text);
  s.Farbtext(s.x0 + s.H - links, y + 8, unten, s.stil.font_index, s.stil.farbe_text);
}
