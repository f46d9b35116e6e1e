// The last groups of the EN 1992-1-1 options page: crack check (method, bar diameters, crack-width
// limits, load duration, bond, minimum reinforcement for restraint), fatigue (stress ranges),
// stresses (permissible stresses as factors or values) and the deflection or slenderness check.
// Bar diameters and crack widths in mm, stresses in N/mm², ages in days.
#include "base/cp850.h"
#include "options/grade_lists.h"
#include "options/stb_bemop.h"
#include "options/stb_bemop_ec2_gruppen.h"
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

void Radio(const StbSeite& s, int x, int y, const char* label, int wert, int* variable) {
  Add_Radiobutton_to_View_Area(s.area, x, y, label, s.stil.font_normal, s.stil.farbe_text, wert, variable,
                               StbSeite::Frei(true));
}

int Rissbreite_Grenzen(double* wert) {
  Clamp_Tenth_To_One(wert);
  return 0;
}

int Nicht_Negativ(double* wert) {
  Clamp_Nonnegative(wert);
  return 0;
}

int Anteil(double* wert) {
  Clamp_Unit_Interval(wert);
  return 0;
}

// The page's note boxes: a text in the index font in a note box, and two lines of it. `links`
// moves the box and its text 20 pixels to the left.
void Index_Notiz(const StbSeite& s, int y, const char* text, int links = 0) {
  Add_Filled_Rect_to_View_Area(s.area, s.x0 + s.C - links, y - 13, s.x0 + s.W, y + 5, s.stil.farbe_notiz);
  s.Farbtext(s.x0 + s.H - links, y, text, s.stil.font_index, s.stil.farbe_text);
}
void Index_Notiz_2(const StbSeite& s, int y, const char* oben, const char* unten, int links = 0) {
  Add_Filled_Rect_to_View_Area(s.area, s.x0 + s.C - links, y - 15, s.x0 + s.W, y + 11, s.stil.farbe_notiz);
  s.Farbtext(s.x0 + s.H - links, y - 4, oben, s.stil.font_index, s.stil.farbe_text);
  s.Farbtext(s.x0 + s.H - links, y + 8, unten, s.stil.font_index, s.stil.farbe_text);
}

// A diameter field ("%3.0f") at x.
void Durchmesser(const StbSeite& s, int x, int y, double* wert, bool editable) { s.Zahl(x, y, wert, "%3.0f", editable); }

// The bar diameters below the label row `r`; returns the last row.
int Stabdurchmesser(const StbSeite& s, int r) {
  const int x0 = s.x0, p = s.pr.p;
  if (p == 32) return r - 21;  // the beam takes its bars from the design
  s.Text(x0, r, "Ø der rissverteilenden Längsbewehrung:"_cp);
  if (Ist(p, {33, 84, 105, 242})) {
    // The diameters follow the layout of the base reinforcement on the general page.
    const int anordnung = seite.bew_anordnung;
    switch (anordnung) {
      case 0:
        seite.ec_ds_2 = seite.ec_ds_3 = seite.ec_ds_4 = seite.ec_ds_1;
        break;
      case 1:
        seite.ec_ds_2 = seite.ec_ds_1;
        seite.ec_ds_4 = seite.ec_ds_3;
        break;
      case 2:
        seite.ec_ds_3 = seite.ec_ds_1;
        seite.ec_ds_4 = seite.ec_ds_2;
        break;
      default:
        break;
    }
    s.Text(x0 + 90, r + 21, "links   rechts");
    s.Text(x0 + 40, r + 42, "oben");
    Durchmesser(s, x0 + 90, r + 42, &seite.ec_ds_1, true);
    Durchmesser(s, x0 + 133, r + 42, &seite.ec_ds_2, anordnung == 2 || anordnung == 3);
    s.Text(x0 + 175, r + 42, "mm");
    s.Text(x0 + 40, r + 63, "unten");
    Durchmesser(s, x0 + 90, r + 63, &seite.ec_ds_3, anordnung == 1 || anordnung == 3);
    Durchmesser(s, x0 + 133, r + 63, &seite.ec_ds_4, anordnung == 3);
    s.Text(x0 + 175, r + 63, "mm");
    return r + 63;
  }
  if (p == 56 && seite.querbewehrung) {
    s.Text(x0 + 80, r + 21, "vertikal horizontal");
    s.Text(x0 + 40, r + 42, "außen"_cp);
    Durchmesser(s, x0 + 90, r + 42, &seite.ec_ds_1, true);
    Durchmesser(s, x0 + 133, r + 42, &seite.ec_ds_2, true);
    s.Text(x0 + 175, r + 42, "mm");
    s.Text(x0 + 40, r + 63, "innen");
    Durchmesser(s, x0 + 90, r + 63, &seite.ec_ds_3, true);
    Durchmesser(s, x0 + 133, r + 63, &seite.ec_ds_4, true);
    s.Text(x0 + 175, r + 63, "mm");
    return r + 63;
  }
  if (p == 94) {
    Durchmesser(s, x0 + 90, r + 21, &seite.ec_ds_1, true);
    s.Text(x0 + 132, r + 21, "mm");
    return r + 21;
  }
  const char* oben = p == 56 ? "außen"_cp : "oben";
  const char* unten = p == 56 ? "innen" : "unten";
  s.Text(x0 + 40, r + 21, oben);
  Durchmesser(s, x0 + 90, r + 21, &seite.ec_ds_1, true);
  s.Text(x0 + 132, r + 21, "mm");
  s.Text(x0 + 40, r + 42, unten);
  Durchmesser(s, x0 + 90, r + 42, &seite.ec_ds_3, true);
  s.Text(x0 + 132, r + 42, "mm");
  return r + 42;
}

// One crack-width field with its unit.
void Rissbreite_Feld(const StbSeite& s, int y, double* wert) {
  s.Zahl(s.x0 + 90, y, wert, "%5.2f");
  Set_Last_Item_Callback(s.area, Rissbreite_Grenzen);
  s.Text(s.x0 + 145, y, "mm");
}

// The methods of the crack check; the literature methods by their source (as in the report text).
constexpr const char* RISSVERFAHREN_TEXTE[4] = {"EC 2, 7.3.2 + 3", "EC 2, 7.3.2 + 4", "Literatur (DAfStb-Heft von 1994)",
                                                "Literatur (Zeitschriftenaufsatz von 1985)"};

}  // namespace

int Draw_EC2_Rissnachweis(const StbSeite& s, int y) {
  const int x0 = s.x0, p = s.pr.p;
  s.Band(y);
  s.Box(x0 + 20, y, "Rissnachweis", &seite.ec_rissnachweis, true, s.stil.font_titel);
  if (!seite.ec_rissnachweis) return y + 25;

  int r = y + 25;
  if (Ist(p, {56, 58})) {
    s.Zweizeilig(r + 6, "Nachweis-", "verfahren");
    for (int i = 0; i < 4; ++i) Radio(s, x0 + 103, r + 15 * i, RISSVERFAHREN_TEXTE[i], i, &seite.ec_rissverfahren);
    r += 70;
  }
  int letzte = Stabdurchmesser(s, r);

  // Crack-width limits.
  int z = letzte + 21;
  s.Text(x0, z, "Rissbreite w");
  s.Farbtext(x0 + 72, z + 2, "k", s.stil.font_index, s.stil.farbe_text);
  if (p == 56) {
    s.Text(x0 + 40, z + 21, "außen"_cp);
    Rissbreite_Feld(s, z + 21, &seite.ec_wk_2);
    s.Text(x0 + 40, z + 42, "innen");
    Rissbreite_Feld(s, z + 42, &seite.ec_wk);
    z += 42;
  } else {
    Rissbreite_Feld(s, z, &seite.ec_wk);
  }
  if (!Ist(p, {56, 94})) {
    Index_Notiz_2(s, z, "wk < 0.30 mm: häufige oder seltene BemSit"_cp, "wk ≥ 0.30 mm: quasi-ständige BemSit"_cp);
    z += 25;
    s.Box(x0 + 20, z, "kurzfristige Lasteinwirkung", &seite.ec_rissbreite_dauer);
    Index_Notiz(s, z, "Dauerstandeffekt");
  }

  // Bond.
  bool verbund = false;
  if (!Ist(p, {84, 94})) {
    z += 25;
    s.Text(x0, z, "Verbund");
    static ChoiceEntry verbund_auswahl[2];
    verbund_auswahl[0] = {s.stil.farbe_text, "   gut  "};
    verbund_auswahl[1] = {s.stil.farbe_text, "schlecht"};
    s.Auswahl(x0 + 90, z, verbund_auswahl, 6, 2, &seite.ec_verbund);
    Index_Notiz_2(s, z, "Verbundeigenschaften der Bewehrung", "=gut: Betonrippenstahl");
    verbund = true;
  }

  // Crack width from loads; the notes stand 20 pixels further left from here on.
  z += 25;
  s.Box(x0 + 20, z, "Begrenzung der Rissbreite (aus Lastbeanspruchung)", &seite.ec_rissbreite_last);
  if (seite.ec_rissbreite_last) {
    if (verbund) {
      if (seite.ec_mindestbew_zwang && seite.ec_kzt0 < seite.ec_kzt) seite.ec_kzt0 = seite.ec_kzt;
      z += 25;
      s.Text(x0 + 20, z, "Beiwert");
      s.Indextext(x0 + 75, z, "k", "k", "zt0");
      s.Zahl(x0 + 110, z, &seite.ec_kzt0, "%6.2f");
      Set_Last_Item_Callback(s.area, Nicht_Negativ);
      Index_Notiz_2(s, z, "zur Berücksichtigung des Betonalters (kzt0 ≥ kzt)"_cp,
                    "bei Verkehrslastaufbringung (=1.0: 28 Tage)", 20);
    } else {
      seite.ec_kzt0 = 1.0;
    }
  }

  // Minimum reinforcement for first cracking from restraint.
  z += 25;
  s.Box(x0 + 20, z, "Mindestbewehrung (Erstrissbildung aus unbeabsichtigtem Zwang)", &seite.ec_mindestbew_zwang);
  if (seite.ec_mindestbew_zwang) {
    if (verbund) {
      z += 25;
      s.Text(x0 + 20, z, "Beiwert");
      s.Indextext(x0 + 75, z, "k", "k", "zt");
      s.Zahl(x0 + 110, z, &seite.ec_kzt, "%6.2f");
      Index_Notiz_2(s, z, "zur Berücksichtigung des Betonalters"_cp,
                    "(≈0.65: frühes Betonalter, Abfluss der Hydratationswärme)"_cp, 20);
      z += 25;
      s.Zweizeilig(z, "Erstriss-", "bildung");
      Radio(s, x0 + 105, z - 6, "unter zentr. Zwang", 1, &seite.ec_erstriss_zwang);
      Radio(s, x0 + 105, z + 9, "unter Biegezwang", 2, &seite.ec_erstriss_zwang);
      z += 34;
      s.Zweizeilig(z, "Indu-", "zierung");
      Radio(s, x0 + 105, z - 6, "innerhalb", 0, &seite.ec_induzierung);
      Radio(s, x0 + 105, z + 9, "außerhalb"_cp, 1, &seite.ec_induzierung);
      Index_Notiz_2(s, z - 6, "Erm. des Beiwerts k zur Berücksichtigung von"_cp,
                    "nichtlinear verteilten Betonzugspannungen", 20);
      Index_Notiz(s, z + 15, "(außerhalb induz., z.B. Stützensenkung: k=1.0)"_cp, 20);
      z += 15;
      if (Ist(p, {32, 33})) {
        z += 25;
        const char* label = "Mindestzugfestigkeit einhalten, wenn k   ≥ 1"_cp;
        s.Box(x0 + 40, z, label, &seite.ec_mindestzug);
        s.Farbtext(x0 + 40 + s.Breite("Mindestzugfestigkeit einhalten, wenn k"), z + 2, "zt", s.stil.font_index,
                   s.stil.farbe_text);
      }
    }
    if (p != 94) {
      z += 25;
      s.Box(x0 + 40, z, "langsam erhärtender Beton"_cp, &seite.ec_langsam_erhaertend);
      Index_Notiz(s, z, "Reduktion der Mindestbewehrung", 20);
    }
  }
  return z + 35;
}

int Draw_EC2_Ermuedung(const StbSeite& s, int y) {
  const int x0 = s.x0, p = s.pr.p;
  if (Ist(p, {56, 58, 84, 94})) seite.ec_ermuedung = 0;
  if (!s.pr.ermuedung) return y;
  s.Band(y);
  s.Box(x0 + 20, y, "Ermüdungsnachweis"_cp, &seite.ec_ermuedung, true, s.stil.font_titel);
  if (!seite.ec_ermuedung) return y + 25;

  int z = y + 25;
  if (s.pr.titel_norm == STB_NORM_EN1992_2) {
    // The bridges (114, 115) give the stress range relative to λ_s.
    s.Text(x0, z, "Δσ    /λ"_cp);
    s.Farbtext(x0 + s.Breite("Δσ"_cp), z + 2, "Rsk", s.stil.font_index, s.stil.farbe_text);
    s.Farbtext(x0 + s.Breite("Δσ    /λ"_cp), z + 2, "s", s.stil.font_index, s.stil.farbe_text);
    s.Zahl(x0 + 70, z, &seite.ec_dsigma_rsk, "%5.1f");
    s.Text(x0 + 125, z, "N/mm²"_cp);
    Index_Notiz_2(s, z, "bezogene Spannungsschwingbreite der", "Längsbewehrung"_cp);
  } else {
    s.Indextext(x0, z, "Δσ"_cp, "Δσ"_cp, "Rsk");
    s.Zahl(x0 + 70, z, &seite.ec_dsigma_rsk, "%5.1f");
    s.Text(x0 + 125, z, "N/mm²"_cp);
    Index_Notiz_2(s, z, "Spannungsschwingbreite der", "Längsbewehrung"_cp);
  }
  if (p != 220) {
    z += 42;
    s.Indextext(x0, z, "Δσ"_cp, "Δσ"_cp, "RskV");
    s.Zahl(x0 + 70, z, &seite.ec_dsigma_rskv, "%5.1f");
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
  s.Zahl(x0 + 70, z, &seite.ec_t0, "%5.0f");
  s.Text(x0 + 125, z, "d");
  Index_Notiz_2(s, z, "Zeitpunkt der Erstbelastung des", "Betons");
  return z + 33;
}

int Draw_EC2_Spannungen(const StbSeite& s, int y) {
  const int x0 = s.x0, p = s.pr.p;
  if (p == 94) {
    seite.ec_spannungsnachweis = 0;
    return y;
  }
  s.Band(y);
  s.Box(x0 + 20, y, "Spannungsnachweis", &seite.ec_spannungsnachweis, true, s.stil.font_titel);
  if (!seite.ec_spannungsnachweis) return y + 25;

  // The pair of factor and stress follows the mode; the concrete strength is a compression.
  const int art = s.pr.listenart;
  const double fc = Get_Beton_Fck_Druck(seite.ec_beton_pos, seite.ec_fck, art);
  const double fy = Get_Stahl_Fyk_Pos(seite.ec_stahl_pos, seite.ec_fyk, art);
  const bool als_faktor = seite.ec_spannung_vorgabe == 1;
  if (als_faktor) {
    seite.ec_zul_sigma_c = fc * seite.ec_faktor_sigma_c;
    seite.ec_zul_sigma_s = fy * seite.ec_faktor_sigma_s;
  } else {
    // Without a strength (a free grade without values) the factor stays as it was.
    if (std::fabs(fc) > 1e-9) seite.ec_faktor_sigma_c = seite.ec_zul_sigma_c / fc;
    if (std::fabs(fy) > 1e-9) seite.ec_faktor_sigma_s = seite.ec_zul_sigma_s / fy;
  }

  int z = y + 25;
  if (p != 84) {
    s.Text(x0, z, "Vorgabe:");
    Radio(s, x0 + 85, z, "Faktor", 1, &seite.ec_spannung_vorgabe);
    Radio(s, x0 + 190, z, "zul σ"_cp, 2, &seite.ec_spannung_vorgabe);
    z += 21;
  }
  struct Zeile {
    const char* index;
    double* faktor;
    const char* festigkeit;
    double* spannung;
  };
  const Zeile zeilen[2] = {{"c", &seite.ec_faktor_sigma_c, "ck", &seite.ec_zul_sigma_c},
                           {"s", &seite.ec_faktor_sigma_s, "yk", &seite.ec_zul_sigma_s}};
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

int Draw_EC2_Verformung(const StbSeite& s, int y) {
  const int x0 = s.x0, p = s.pr.p;
  if (p == 58) {
    s.Band(y);
    s.Box(x0 + 20, y,
          "Nachweis der Biegeschlankheit (Treppenlauf) / charakt. Durchbiegungen (Podestplatte)", &seite.ec_verformung,
          true, s.stil.font_titel);
    return y + 25;
  }
  if (p != 32) {
    seite.ec_verformung = 0;
    return y;
  }
  s.Band(y);
  s.Box(x0 + 20, y, "Verformungsnachweis", &seite.ec_verformung, true, s.stil.font_titel);
  if (!seite.ec_verformung) return y + 25;

  int z = y + 25;
  s.Titeltext(x0, z, "nach Heft 240, DAfStb");
  z += 21;
  s.Text(x0, z, "Verkehrslastanteile:");
  const char* labels[3] = {"unterer Grenzwert (Zust. 1)", "oberer Grenzwert (Zust. 2)", "kriecherzeugende Dauerlast"};
  double* werte[3] = {&seite.ec_verkehrslast_anteil, &seite.ec_verkehrslast_grenze_1,
                      &seite.ec_verkehrslast_grenze_2};
  for (int i = 0; i < 3; ++i) {
    z += 21;
    s.Text(x0 + 20, z, labels[i]);
    s.Zahl(x0 + 200, z, werte[i], "%5.2f");
    Set_Last_Item_Callback(s.area, Anteil);
  }
  z += 25;
  s.Titeltext(x0, z, "nach EC 2, 7.4.2");
  z += 21;
  s.Text(x0, z, "Biegeschlankheit:");
  z += 21;
  s.Indextext(x0 + 20, z, "l    /d ≤"_cp, "l", "eff");
  static ChoiceEntry art_auswahl[3];
  art_auswahl[0] = {s.stil.farbe_text, " Gl. 7.16 "};
  art_auswahl[1] = {s.stil.farbe_text, "Trennwände"_cp};
  art_auswahl[2] = {s.stil.farbe_text, "   λd     "_cp};
  s.Auswahl(x0 + 120, z, art_auswahl, 8, 3, &seite.ec_schlankheit_art);
  z += 21;
  if (seite.ec_schlankheit_art == 2) {
    s.Indextext(x0 + 20, z, "λ   ="_cp, "λ"_cp, "d");
    s.Zahl(x0 + 120, z, &seite.ec_schlankheit_grenze, "%5.2f");
  } else {
    s.Text(x0 + 20, z, "K =");
    s.Zahl(x0 + 120, z, &seite.ec_schlankheit_k, "%5.2f");
    Index_Notiz_2(s, z, "K = 0: Beiwert zur Ber. des stat. Systems", "wird vom Programm ermittelt");
  }
  return z + 25;
}
