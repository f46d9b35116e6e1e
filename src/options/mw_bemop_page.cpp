// The masonry option page: header and material part (see mw_bemop_page.h). Positions are
// view-area pixels; the part's lines are 23 pixels apart, lists and fields start at x + 40
// (material choices) or x + 75 (number fields).
#include "options/mw_bemop_page.h"

#include "text/cp850.h"
#include "bemop/mauerstein_table.h"
#include "bemop/mw_bemop.h"
#include "options/mw_bemop_nachweis.h"
#include "options/mw_bemop_seite.h"
#include "options/mw_bemop_zeichnen.h"
#include "qwt/screen.h"
#include "qwt/shell.h"
#include "standards/masonry_material.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int MAX_STEINE = 50;

// Choice lists (the area keeps pointers to them).
ChoiceEntry Sfk_Liste[MW_SFK_ANZAHL];
ChoiceEntry Mg_Liste[MW_MG_ANZAHL];
ChoiceEntry Sorte_Liste[MW_STEINSORTEN];
ChoiceEntry Art_Liste[MW_STEINARTEN];
ChoiceEntry Moertelart_Liste[3];
ChoiceEntry Moertelgruppe_Liste[5];
ChoiceEntry Stein_Liste[MAX_STEINE];
char Stein_Kurznamen[MAX_STEINE][20];
char Stein_Namen[MAX_STEINE][60];

constexpr const char* MOERTELARTEN[3] = {"Normalmauermörtel"_cp, "Leichtmauermörtel"_cp, "Dünnbettmörtel   "_cp};
// Mortar groups of each mortar kind (the mortar-group index of the list in MwBemopSeite).
constexpr const char* MOERTELGRUPPEN[3][5] = {
    {"I", "II", "IIa", "III", "IIIa"}, {"LM21", "LM36", "", "", ""}, {"DM", "", "", "", ""}};
constexpr int MOERTELGRUPPEN_ANZAHL[3] = {5, 2, 1};

constexpr const char* SITUATIONEN[4] = {"ständige und veränderliche"_cp, "ständige/veränderl. und außergewöhnl."_cp,
                                        "ständige/veränderliche und Erdbeben-"_cp, "sämtliche eingegebenen"_cp};

void Listen_Fuellen(int text) {
  for (int i = 0; i < MW_SFK_ANZAHL; ++i) Sfk_Liste[i] = {text, Get_Mw_Sfk_Text(i)};
  // Mortar group I is drawn dark grey (not for new masonry).
  for (int i = 0; i < MW_MG_ANZAHL; ++i) Mg_Liste[i] = {i == MW_MG_I ? DGREY_CI : text, Get_Mw_Mg_Text(i)};
  for (int i = 0; i < MW_STEINSORTEN; ++i) Sorte_Liste[i] = {text, Get_Mw_Steinsorte_Text(i)};
  for (int i = 0; i < MW_STEINARTEN; ++i) Art_Liste[i] = {text, Get_Mw_Steinart_Text(i)};
  for (int i = 0; i < 3; ++i) Moertelart_Liste[i] = {text, MOERTELARTEN[i]};
}

// The units of the chosen kind; their number.
int Steinliste_Fuellen(int sorte, int text) {
  const int n = Get_Mauerstein_Zeilen(sorte) < MAX_STEINE ? Get_Mauerstein_Zeilen(sorte) : MAX_STEINE;
  for (int i = 0; i < n; ++i) {
    const MauersteinZeile* z = Get_Mauerstein_Zeile(sorte, i);
    std::snprintf(Stein_Kurznamen[i], sizeof Stein_Kurznamen[i], "%s", z->kurzname);
    std::snprintf(Stein_Namen[i], sizeof Stein_Namen[i], "%s", z->name);
    Stein_Liste[i] = {text, Stein_Kurznamen[i]};
  }
  return n;
}

int Eta_Begrenzen(double* v) {
  if (*v < 0.85) *v = 0.85;
  return 0;
}

// Short walls: 0 (by the standard) or 1.0 ... 1.25.
int K0_Begrenzen(double* v) {
  if (*v < 0.01) *v = 0.0;
  else if (*v < 1.0) *v = 1.0;
  else if (*v > 1.25) *v = 1.25;
  return 0;
}

}  // namespace

int Draw_MwBemop_Baustoff(int area, int x, int y, int breite) {
  Update_MwBemop_Page();
  MwBemopSeite& s = mw_seite;
  const bool ec6 = Get_MwBemop_Norm() == MW_NORM_EC6;
  const bool fremd = ec6 && !Mw_Deutscher_Anhang();
  const int p = CurOb_Application_Number();
  MwZeichnung z(area, x, y, breite);
  Listen_Fuellen(z.text);
  const int blau = BLUE_CI;

  z.Ueberschrift("Baustoff", false, true);

  // Specified masonry: a unit of the unit table.
  z.Radio(x + 20, z.y, "spezifiziertes Mauerwerk", MW_SPEZIFIZIERT, &s.materialangabe);
  if (ec6 && s.materialangabe == MW_SPEZIFIZIERT) z.Notiz(z.y, "nur für deutsche Normen verfügbar"_cp);
  z.y += MW_ZEILE;
  if (s.materialangabe == MW_SPEZIFIZIERT) {
    const int n = Steinliste_Fuellen(s.steinsorte, z.text);
    const MauersteinZeile zeile = *Get_Mauerstein_Zeile(s.steinsorte, s.zeile);
    Add_Choice_to_View_Area(area, x + 40, z.y, Sorte_Liste, MW_FONT_NORMAL, 16, MW_STEINSORTEN, &s.steinsorte,
                            &Mw_Immer);
    if (n > 0)
      Add_Choice_to_View_Area(area, x + 195, z.y, Stein_Liste, MW_FONT_NORMAL, 8, n, &s.zeile, &Mw_Immer);
    z.Text(x + 292, z.y, "SFK");
    Add_Choice_to_View_Area(area, x + 320, z.y, Sfk_Liste, MW_FONT_NORMAL, 3, MW_SFK_ANZAHL, &s.sfk, &Mw_Immer);
    if (ec6) {
      z.Checkbox(x + 400, z.y, "Verbandsmauerwerk", &s.verbandsmauerwerk);
      s.steingruppe = 0;
    }
    z.y += MW_ZEILE - 4;
    z.Text(x + 40, z.y, Stein_Namen[s.zeile >= 0 && s.zeile < n ? s.zeile : 0], MW_FONT_KLEIN);
    z.y += MW_ZEILE;
    if (ec6) {
      z.Checkbox(x + 40, z.y, "Verbandsmauerwerk", &s.verbandsmauerwerk);
      z.y += MW_ZEILE;
    }
    if (zeile.zulassung) {
      if (s.steinsorte == MW_MAUERZIEGEL) {
        const char* t = "Mauerwerk nach allgemeiner bauaufsichtlicher Zulassung";
        Add_Filled_Rect_to_View_Area(area, x + 35, z.y - 12, x + 45 + Text_Width_In_Font(t, MW_FONT_NORMAL), z.y + 4,
                                     YELLOW_CI);
        z.Text(x + 40, z.y, t, MW_FONT_NORMAL, blau);
        z.y += MW_ZEILE - 4;
        z.Text(x + 40, z.y, "Bitte überprüfen Sie die vorgeschlagenen Parameter !"_cp, MW_FONT_NORMAL, blau);
        z.y += MW_ZEILE;
      }
    } else {
      Add_Choice_to_View_Area(area, x + 40, z.y, Moertelart_Liste, MW_FONT_NORMAL, 17, 3, &s.moertelart, &Mw_Immer);
      for (int i = 0; i < 5; ++i) Moertelgruppe_Liste[i] = {z.text, MOERTELGRUPPEN[s.moertelart][i]};
      Add_Choice_to_View_Area(area, x + 200, z.y, Moertelgruppe_Liste, MW_FONT_NORMAL, 4,
                              MOERTELGRUPPEN_ANZAHL[s.moertelart >= 0 && s.moertelart < 3 ? s.moertelart : 0],
                              &s.moertelindex, &Mw_Immer);
      z.Checkbox(x + 300, z.y, "Stoßfuge unvermörtelt"_cp, &s.stossfuge_unvermoertelt);
      z.y += MW_ZEILE - 4;
      z.Text(x + 40, z.y, "Es erfolgt keine Plausibilitätsüberprüfung der Eingabewerte"_cp, MW_FONT_KLEIN, blau);
      z.y += MW_ZEILE;
    }
  }

  // Typed masonry: strength class and mortar group.
  z.Radio(x + 20, z.y, "typisiertes Mauerwerk", MW_TYPISIERT, &s.materialangabe);
  if (ec6 && s.materialangabe == MW_TYPISIERT) z.Notiz(z.y, "nur für deutsche Normen verfügbar"_cp);
  z.y += MW_ZEILE;
  if (s.materialangabe == MW_TYPISIERT) {
    const int lx = x + 40, fx = x + 190;
    z.Text(lx, z.y, "Steinsorte");
    Add_Choice_to_View_Area(area, fx, z.y, Sorte_Liste, MW_FONT_NORMAL, 16, MW_STEINSORTEN, &s.steinsorte, &Mw_Immer);
    z.y += MW_ZEILE;
    if (ec6) {
      z.Checkbox(lx + 20, z.y, "Verbandsmauerwerk", &s.verbandsmauerwerk);
      z.y += MW_ZEILE;
      s.steingruppe = 0;
    }
    z.Text(lx, z.y, "Steinart");
    Add_Choice_to_View_Area(area, fx, z.y, Art_Liste, MW_FONT_NORMAL, 16, MW_STEINARTEN, &s.steinart, &Mw_Immer);
    z.y += MW_ZEILE;
    z.Text(lx, z.y, "Steinfestigkeitsklasse");
    Add_Choice_to_View_Area(area, fx, z.y, Sfk_Liste, MW_FONT_NORMAL, 3, MW_SFK_ANZAHL, &s.sfk, &Mw_Immer);
    z.y += MW_ZEILE;
    z.Text(lx, z.y, "Mörtelgruppe"_cp);
    Add_Choice_to_View_Area(area, fx, z.y, Mg_Liste, MW_FONT_NORMAL, 4, MW_MG_ANZAHL, &s.moertelgruppe, &Mw_Immer);
    z.y += MW_ZEILE;
    z.Checkbox(lx + 20, z.y, "Stoßfuge unvermörtelt"_cp, &s.stossfuge_unvermoertelt);
    z.y += MW_ZEILE - 4;
    z.Text(lx, z.y, "Es erfolgt keine Plausibilitätsüberprüfung der Eingabewerte"_cp, MW_FONT_KLEIN, blau);
    z.y += MW_ZEILE;
  }

  // Free parameters, and the values of every mode (editable only here).
  z.Radio(x + 20, z.y, "freie Parameter", MW_FREI, &s.materialangabe);
  if (fremd && s.materialangabe == MW_FREI) z.Notiz(z.y, "Eingabe für nicht-deutsche Normen erforderlich !"_cp);
  z.y += MW_ZEILE + 4;
  int* frei = s.materialangabe == MW_FREI ? &Mw_Immer : &Mw_Nie;
  z.Zahl("f", "k", "MN/m²"_cp, &s.fk, "%8.2f", frei, nullptr, "Mauerwerksdruckfestigkeit");
  z.Zahl("E", "M", "MN/m²"_cp, &s.e_modul, "%8.1f", frei, nullptr, "Elastizitätsmodul"_cp);
  z.Zahl("f", "bk", "MN/m²"_cp, &s.fbk, "%8.2f", frei, nullptr, "Steindruckfestigkeit");
  z.Zahl("f", "bz", "MN/m²"_cp, &s.fbz, "%8.2f", frei, nullptr, "Steinzugfestigkeit");
  z.Zahl("f", "vk0", "MN/m²"_cp, &s.fvk0, "%8.2f", frei, nullptr, "Haftscherfestigkeit");
  const bool zugelassen =
      s.materialangabe == MW_SPEZIFIZIERT && Get_Mauerstein_Wert(s.steinsorte, s.zeile) != 0;
  if (s.materialangabe == MW_FREI || zugelassen) {
    z.Checkbox(x + 40, z.y, "Stoßfuge unvermörtelt"_cp, &s.stossfuge_unvermoertelt, frei);
    z.y += MW_ZEILE;
  }
  if (fremd) {
    // The recommended values of the annex for the unit kind and mortar group: every update
    // recomputes them, so they are shown, not edited.
    z.Notiz(z.y, "nicht NA-DE");
    z.Zahl("f", "xk1", "MN/m²"_cp, &s.fxk1, "%8.2f", &Mw_Nie, nullptr, "Biegefestigkeit (Bruch parallel)");
    z.Notiz(z.y, "nicht NA-DE");
    z.Zahl("f", "xk2", "MN/m²"_cp, &s.fxk2, "%8.2f", &Mw_Nie, nullptr, "Biegefestigkeit (Bruch senkrecht)");
  } else {
    s.fxk1 = s.fxk2 = 0.0;
  }

  // Partial factor of the design situation.
  z.y += 4;
  z.Ueberschrift("Materialsicherheit", true, true);
  if (p == 100) {
    const int s0 = s.situation >= 0 && s.situation <= 3 ? s.situation : 3;
    z.Erklaerung(z.y, "Bei der Extremierung werden", SITUATIONEN[s0], "Einwirkungen berücksichtigt"_cp);
    z.Text(x + 20, z.y, "Einwirkungen");
    z.y += MW_ZEILE - 2;
    z.Radio(x + 40, z.y, "normal", 0, &s.situation);
    z.Radio(x + 130, z.y, "außergewöhnlich"_cp, 1, &s.situation);
    z.y += MW_ZEILE;
  } else {
    z.Radio(x + 40, z.y, "automatisch", 0, &s.situation);
    z.y += MW_ZEILE;
  }
  z.Radio(x + 40, z.y, "selbstdefiniert", 3, &s.situation);
  z.y += MW_ZEILE + 2;
  if (s.situation == 3) {
    if (fremd) {
      z.Zahl("γ"_cp, "M", nullptr, &s.gamma_m, "%8.2f", &Mw_Immer, nullptr, "Sicherheitsbeiwert");
      return z.y;
    }
    z.Zahl("γ"_cp, "M0", nullptr, &s.gamma_m, "%8.2f", &Mw_Immer, nullptr, "Sicherheitsbeiwert (Grundwert)");
    const int eta_y = z.y;
    z.Zahl("η"_cp, nullptr, nullptr, &s.eta, "%8.3f", &Mw_Immer, Eta_Begrenzen, "Abminderungsbeiwert (0.85 ≤ η ≤ 1.0)"_cp);
    if (ec6) {
      z.Notiz(eta_y + MW_ZEILE, "nur NA-DE");
      return z.y + MW_ZEILE;
    }
  }
  if (!ec6 && p != 56 && p != 101) {
    // Short walls (DIN 1053-100, 8.4.1): γM = k0 · γM0.
    const int ky = z.y;
    z.Zahl("k", "0", nullptr, &s.k0, "%8.2f", &Mw_Immer, K0_Begrenzen, nullptr);
    const char* t1 = "bei kurzen Wänden:  1.0 ≤ k   ≤ 1.25"_cp;
    const char* t2 = "wenn k   = 0  ⇒  k   nach Norm"_cp;
    z.Erklaerung(ky, t1, t2);
    const int ex = z.Erklaerung_X();
    z.Text(ex + Text_Width_In_Font("bei kurzen Wänden:  1.0 ≤ k"_cp, MW_FONT_NORMAL), ky + 3, "0", MW_FONT_KLEIN, BLACK_CI);
    z.Text(ex + Text_Width_In_Font("wenn k", MW_FONT_NORMAL), ky + 16, "0", MW_FONT_KLEIN, BLACK_CI);
    z.Text(ex + Text_Width_In_Font("wenn k   = 0  ⇒  k"_cp, MW_FONT_NORMAL), ky + 16, "0", MW_FONT_KLEIN, BLACK_CI);
    z.y += 6;
  }
  return z.y;
}

void Draw_MwBemop_Page(int area) {
  Clear_View_Area(area);
  const MwBemopSeite& s = mw_seite;
  if (!s.aktiv) {
    Update_View_Area(area);
    return;
  }
  const int w = s.seitenbreite;
  Add_Filled_Rect_to_View_Area(area, 7, 8, w + 12, 24, Nearest_RGB_Color(26, 187, 196));
  char kopf[96];
  std::snprintf(kopf, sizeof kopf, "Nachweise nach %s", Mw_Norm_Kurzname());
  Add_Text_to_View_Area(area, 12, 20, kopf, MW_FONT_TITEL, WHITE_CI, 0);
  const int y = Draw_MwBemop_Baustoff(area, 12, 45, w + 15);
  Draw_MwBemop_Nachweis(area, 12, y + 10, w + 15);
  Update_View_Area(area);
}
