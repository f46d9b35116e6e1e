// Checks part of the masonry option page (see mw_bemop_nachweis.h). The check boxes stand at
// x + 40; symbols with a lowered index are written as the label with blanks where the index
// goes and the index laid over the gap in the small font.
#include "options/mw_bemop_nachweis.h"

#include "text/cp850.h"
#include "bemop/mw_bemop.h"
#include "options/mw_bemop_seite.h"
#include "options/mw_bemop_zeichnen.h"
#include "qwt/screen.h"
#include "qwt/shell.h"
#include "standards/masonry_material.h"

#include <algorithm>

namespace {

// Enable switches of the page's own (the area keeps pointers to them).
int Knicklaenge_Frei = 1, Knickbeiwert_Frei = 0, Grenzschlankheit_Frei = 0;

int Grenzschlankheit_Begrenzen(double* v) {
  if (*v < 10.0) *v = 10.0;
  return 0;
}

int Pressungsfaktor_Begrenzen(double* v) {
  if (*v < 1.0) *v = 1.0;
  return 0;
}

struct Produkt {
  bool p94, p100, p101, p56, andere;
};

class Nachweisteil {
 public:
  Nachweisteil(int area, int x, int y, int breite)
      : z(area, x, y, breite), s(mw_seite), ec6(Get_MwBemop_Norm() == MW_NORM_EC6), deutsch(Mw_Deutscher_Anhang() != 0) {
    const int p = CurOb_Application_Number();
    pr = {p == 94, p == 100, p == 101, p == 56, p != 94 && p != 100 && p != 101 && p != 56};
  }

  int Zeichnen() {
    Liste();
    Gruppen();
    return z.y;
  }

 private:
  MwZeichnung z;
  MwBemopSeite& s;
  bool ec6, deutsch;
  Produkt pr{};

  int Cx() const { return z.x + 40; }
  void Weiter(int n = MW_ZEILE) { z.y += n; }
  // An index in the small font laid over the gap after `vor` in a label that starts at lx.
  void Index(int lx, int ly, const char* vor, const char* index, int colour = -1) const {
    z.Text(lx + Text_Width_In_Font(vor, MW_FONT_NORMAL), ly + 3, index, MW_FONT_KLEIN, colour);
  }
  void Box(const char* label, int* wert, int* frei = &Mw_Immer) { z.Checkbox(Cx(), z.y, label, wert, frei); }
  // Explanation lines of product 94 in a note box under the check box; a note such as
  // "nur NA-DE" follows at the right end of the line below.
  void Hinweis(const char* t1, const char* t2 = nullptr, const char* notiz = nullptr) {
    const int n = t2 ? 2 : 1;
    int w = Text_Width_In_Font(t1, MW_FONT_KLEIN);
    if (t2) w = std::max(w, Text_Width_In_Font(t2, MW_FONT_KLEIN));
    const int rechts = std::max(z.x + z.breite, Cx() + w + 10);
    const int y = z.y - 6;
    Add_Filled_Rect_to_View_Area(z.area, Cx() - 5, y - 11, rechts, y + 4 + 13 * (n - 1), z.farbe_notiz);
    z.Text(Cx(), y, t1, MW_FONT_KLEIN, BLACK_CI);
    if (t2) z.Text(Cx(), y + 13, t2, MW_FONT_KLEIN, BLACK_CI);
    Weiter(13 * n + 8);
    if (notiz) {
      z.Notiz(z.y - 6, notiz);
      Weiter(MW_ZEILE - 4);
    }
  }

  void Liste();
  void Gruppen();
  void Abmessungen();
  void Knicksicherheit();
  void Teilflaeche();
  void Schub();
  void Grenzlast();
  void Mindestauflast();
  void Dehnung();
  void Schnittgroessen();
};

void Nachweisteil::Liste() {
  z.Ueberschrift("Nachweis", false, true);
  Box("bei zentrischer und exzentrischer Druckbeanspruchung", &s.nw_druck);
  Weiter();
  if (pr.p94)
    Hinweis("Der Nachweis der Tragfähigkeit bei zentrischer und exzentrischer Druckbeanspruchung wird in der vertikalen"_cp,
            "Wandmittelachse am Wandkopf, in Wandmitte und in der Bodenfuge geführt."_cp);
  if ((pr.p100 || pr.p101 || pr.andere) && !ec6) {
    z.Checkbox(z.x + 60, z.y, "einer ungewollten Horizontallast", &s.nw_horizontallast, &s.nw_druck);
    z.Notiz(z.y, "nicht EC 6");
    Weiter();
  } else {
    s.nw_horizontallast = 0;
  }
  Box("der Knicksicherheit", &s.nw_knicken);
  Weiter();
  if (pr.p94) Hinweis("Der Knicksicherheitsnachweis wird in der vertikalen Wandmittelachse in Wandmitte geführt."_cp);
  if (pr.p100 && s.nw_druck) {
    Box("der schiefen Biegung bei zweiachsiger Beanspruchung", &s.nw_schiefe_biegung);
    Weiter();
  } else {
    s.nw_schiefe_biegung = pr.p101 && s.nw_druck ? 1 : 0;
  }
  if (pr.p100 && s.nw_druck && s.nw_knicken) {
    Box("bei kombinierter Beanspruchung von Biegung und Knicken", &s.nw_biegung_knicken);
    z.Notiz(z.y, ec6 ? "nur NA-DE" : "nur EC 6");
    Weiter();
  } else {
    s.nw_biegung_knicken = (pr.p94 || pr.p101) && s.nw_druck && s.nw_knicken ? 1 : 0;
  }
  if (pr.p100 || pr.p101 || pr.andere) {
    Box("der Teilflächenpressung"_cp, &s.nw_teilflaeche);
    if (pr.p100 && s.nw_teilflaeche) z.Text(z.x + 190, z.y, "(Belastung s. 'Bemessungsgrößen' - 'Sonstiges')"_cp);
    Weiter();
  } else {
    s.nw_teilflaeche = 0;
  }
  if (pr.p100) {
    Box(ec6 ? "bei Biegezugbeanspruchung" : "bei Zug- und Biegezugbeanspruchung", &s.nw_biegezug);
    if (ec6 && s.nw_biegezug) z.Text(z.x + 210, z.y, "(Belastung s. 'Bemessungsgrößen' - 'Sonstiges')"_cp);
    Weiter();
  } else {
    s.nw_biegezug = 0;
  }
  Box("bei Schubbeanspruchung", &s.nw_schub);
  Weiter();
  if (pr.p94)
    Hinweis("Der Nachweis der Tragfähigkeit bei Schubbeanspruchung (Scheibenschub) wird in der vertikalen"_cp,
            "Wandmittelachse am Wandkopf, in Wandmitte und in der Bodenfuge geführt."_cp);
  if (pr.p100 || pr.p56) {
    Box("der Grenzlast für Kellerwände"_cp, &s.nw_grenzlast);
    Weiter();
  } else {
    s.nw_grenzlast = 0;
  }
  if (pr.p100 || pr.p101) {
    Box("der Mindestauflast für windbeanspruchte Außenwände"_cp, &s.nw_mindestauflast);
    Weiter();
  } else {
    s.nw_mindestauflast = 0;
  }
  Box("der planmäßigen Exzentrizitäten (GZG)"_cp, &s.nw_exzentrizitaet);
  if (ec6) z.Notiz(z.y, "nur NA-DE");
  Weiter();
  if (pr.p94) {
    if (ec6)
      Hinweis("Der Nachweis der planmäßigen Exzentrizitäten wird in der vertikalen Wandmittelachse in der Bodenfuge"_cp,
              "für die häufige Bemessungssituation geführt."_cp, "nur NA-DE");
    else
      Hinweis("Der Nachweis der planmäßigen Exzentrizitäten wird in der vertikalen Wandmittelachse in der Bodenfuge"_cp,
              "für die seltene (charakteristische) Einwirkungskombination geführt."_cp);
  }
  if (pr.p100 || pr.andere) {
    Box("der zulässigen Randdehnungen (GZG)"_cp, &s.nw_randdehnung);
    if (ec6) z.Notiz(z.y, "nur NA-DE");
    Weiter();
  } else {
    s.nw_randdehnung = 0;
  }
  if (!pr.p94) s.zug_ignorieren = 0;
}

void Nachweisteil::Gruppen() {
  const bool ec6_de = ec6 && deutsch;
  if (s.nw_biegezug || (ec6_de && (s.nw_knicken || (s.nw_schub && (pr.p100 || pr.p101 || pr.andere)))))
    Abmessungen();
  if (s.nw_knicken && !pr.p94) Knicksicherheit();
  if (s.nw_teilflaeche) Teilflaeche();
  if (s.nw_schub && (pr.p94 || pr.p100 || pr.p56 || pr.andere || (pr.p101 && ec6_de))) Schub();
  if (s.nw_grenzlast && pr.p100) Grenzlast();
  if (s.nw_mindestauflast && pr.p100) Mindestauflast();
  if (ec6)
    s.dehnung_haeufig = 0;
  else if (s.nw_randdehnung)
    Dehnung();
  if (pr.p101 || pr.p56) Schnittgroessen();
}

void Nachweisteil::Abmessungen() {
  Weiter(4);
  z.Ueberschrift("Abmessungen der Mauersteine", true, false);
  z.Zahl("l", "St", "mm", &s.stein_laenge, "%8.0f", &Mw_Immer, Mw_Mindestens_Null, "Steinlänge (lst = 0  ⇒  lst für 2DF)"_cp);
  z.Zahl("h", "St", "mm", &s.stein_hoehe, "%8.0f", &Mw_Immer, Mw_Mindestens_Null, "Steinhöhe (hst = 0  ⇒  hst für 2DF)"_cp);
  z.Zahl("ü"_cp, "St", "mm", &s.ueberbindemass, "%8.0f", &Mw_Immer, Mw_Mindestens_Null,
         "Überbindemaß (üst = 0  ⇒  üst = 0.4 hst)"_cp);
}

void Nachweisteil::Knicksicherheit() {
  Weiter(4);
  z.Ueberschrift("Knicksicherheitsnachweis", true, false);
  const int x = z.x, ex = z.Erklaerung_X();
  if (!pr.p56) {
    if (s.knick_wert < 0.001 && s.decke_zentriert == 0) {
      Box(ec6 ? "flächig aufgelagerte Massivdecke/Stahlbetondecke"_cp : "flächig aufgelagerte Massivdecke"_cp, &s.massivdecke);
      Weiter();
    }
    Knicklaenge_Frei = s.knick_mit_beiwert == 0;
    Knickbeiwert_Frei = s.knick_mit_beiwert == 1;
    z.Radio(Cx(), z.y, "Knicklänge"_cp, 0, &s.knick_mit_beiwert);
    z.Symbol(x + 118, z.y, "h", "k");
    Add_Float_Field_to_View_Area(z.area, x + 148, z.y, &s.knick_wert, "%8.3f", MW_FONT_NORMAL,
                                 Knicklaenge_Frei ? z.text : DGREY_CI, &Knicklaenge_Frei);
    Set_Last_Item_Callback(z.area, Mw_Mindestens_Null);
    z.Text(x + 216, z.y - 4, ".");
    z.Symbol(x + 220, z.y, "h", "w");
    z.Erklaerung(z.y, "Knicklänge (h  = 0  ⇒  h   nach Norm)"_cp);
    Index(ex, z.y, "Knicklänge (h"_cp, "k", BLACK_CI);
    Index(ex, z.y, "Knicklänge (h  = 0  ⇒  h"_cp, "k", BLACK_CI);
    Weiter();
    z.Radio(Cx(), z.y, "Knickbeiwert", 1, &s.knick_mit_beiwert);
    z.Text(x + 118, z.y, "β"_cp);
    Add_Float_Field_to_View_Area(z.area, x + 148, z.y, &s.knick_wert, "%8.3f", MW_FONT_NORMAL,
                                 Knickbeiwert_Frei ? z.text : DGREY_CI, &Knickbeiwert_Frei);
    Set_Last_Item_Callback(z.area, Mw_Mindestens_Null);
    z.Erklaerung(z.y, "Knickbeiwert (β  = 0  ⇒  β  nach Norm)"_cp);
    Weiter();
  }
  Box("Kriechen", &s.kriechen_an);
  Weiter();
  if (s.kriechen_an) {
    z.Erklaerung(z.y, "Endkriechzahl (φ  = 0  ⇒  φ   nach Norm)"_cp);
    Index(ex, z.y, "Endkriechzahl (φ"_cp, "∞"_cp, BLACK_CI);
    Index(ex, z.y, "Endkriechzahl (φ  = 0  ⇒  φ"_cp, "∞"_cp, BLACK_CI);
    z.Zahl("φ"_cp, "∞"_cp, nullptr, &s.kriechzahl, "%8.3f", &Mw_Immer, Mw_Mindestens_Null, nullptr);
    const bool nach_norm = s.kriechzahl < 0.001;
    if (nach_norm) {
      // Without a creep coefficient of one's own the limit slenderness is that of the standard.
      double lc = 0.0;
      Get_Mw_Kriechzahl(s.steinsorte, s.moertelgruppe, &lc);
      s.grenzschlankheit = lc;
    }
    Grenzschlankheit_Frei = nach_norm ? 0 : 1;
    const char* t = nach_norm ? "Grenzschlankheit (λ   nach Norm)"_cp : "Grenzschlankheit (λ   ≥ 10)"_cp;
    z.Erklaerung(z.y, t);
    Index(ex, z.y, "Grenzschlankheit (λ"_cp, "c", BLACK_CI);
    z.Zahl("λ"_cp, "c", nullptr, &s.grenzschlankheit, "%8.0f", &Grenzschlankheit_Frei, Grenzschlankheit_Begrenzen,
           nullptr);
  }
}

void Nachweisteil::Teilflaeche() {
  Weiter(4);
  z.Ueberschrift("Teilflächenpressung"_cp, true, false);
  if (!pr.p101) {
    z.Zahl("a", "1", "m", &s.platte_a1, "%8.3f", &Mw_Immer, Mw_Mindestens_Null, "Abstand Lagerplattenrand vom Wandende");
    z.Zahl("l", "1", "mm", &s.platte_l1, "%8.1f", &Mw_Immer, Mw_Mindestens_Null, "Länge der Lagerplatte"_cp);
    z.Zahl("d", "1", "mm", &s.platte_d1, "%8.1f", &Mw_Immer, Mw_Mindestens_Null, "Breite der Lagerplatte");
    z.Zahl("e", "1", "cm", &s.platte_e1, "%8.2f", &Mw_Immer, Mw_Mindestens_Null,
           "Ausmitte der Platte (senkr. z. Wandlängsachse)"_cp);
    if (ec6) {
      Box("Giebelwand", &s.giebelwand, &s.nw_teilflaeche);
      z.Erklaerung(z.y, "Giebelwand mit einer Dachneigung < 60°"_cp);
      Weiter();
    }
  }
  Box("Pressungsfaktor", &s.pressung_an);
  if (s.pressung_an) {
    Weiter();
    z.Zahl("\xBA", nullptr, nullptr, &s.pressungsfaktor, "%8.3f", &Mw_Immer, Pressungsfaktor_Begrenzen,
           "Pressungsfaktor ≥ 1"_cp);
  } else {
    z.Erklaerung(z.y, "nach Norm");
    Weiter();
  }
}

void Nachweisteil::Schub() {
  Weiter(4);
  z.Ueberschrift("Schubnachweis", true, false);
  if (pr.p100 || pr.p56 || pr.andere) {
    Box("Haftscherfestigkeit f      nicht ansetzen", &s.ohne_haftscherfestigkeit);
    Index(Cx(), z.y, "Haftscherfestigkeit f", "vk0");
    Weiter();
  }
  if (pr.p94 || pr.p100 || pr.andere) {
    Box("Wandscheibe unter Windbelastung", &s.wandscheibe_an);
    Weiter();
    if (pr.p94)
      Hinweis("Bei Aussteifungsscheiben mit vorwiegender Windbeanspruchung darf die rechnerische Wandlänge vergrößert werden."_cp,
              nullptr, ec6 ? "nur NA-DE" : nullptr);
  }
  if (ec6 && deutsch && (pr.p100 || pr.p101 || pr.andere)) {
    Box("Elementmauerwerk", &s.elementmauerwerk);
    Weiter();
  }
}

void Nachweisteil::Grenzlast() {
  Weiter(4);
  z.Ueberschrift("Grenzlastnachweis", true, false);
  const int ex = z.Erklaerung_X();
  z.Erklaerung(z.y, "Höhe der Anschüttung (h  = 0  ⇒  h  = h       )"_cp);
  Index(ex, z.y, "Höhe der Anschüttung (h"_cp, "A", BLACK_CI);
  Index(ex, z.y, "Höhe der Anschüttung (h  = 0  ⇒  h"_cp, "A", BLACK_CI);
  Index(ex, z.y, "Höhe der Anschüttung (h  = 0  ⇒  h  = h"_cp, "A,max", BLACK_CI);
  z.Zahl("h", "A", "m", &s.anschuetthoehe, "%8.3f", &Mw_Immer, Mw_Mindestens_Null, nullptr);
  if (ec6) {
    z.Zahl("γ"_cp, "A", "kg/m³"_cp, &s.bodenwichte, "%8.1f", &Mw_Immer, Mw_Mindestens_Null, "Bodenwichte");
    const int ky = z.y;
    z.Zahl("k", "gh", nullptr, &s.erddruckbeiwert, "%8.2f", &Mw_Immer, Mw_Mindestens_Null, "Erddruckbeiwert");
    z.Notiz(ky, "nur NA-DE");
  } else {
    const int by = z.y;
    z.Erklaerung(by, "Bodenwichte (γ  = 0  ⇒                          )"_cp);
    Index(ex, by, "Bodenwichte (γ"_cp, "A", BLACK_CI);
    const int gap = ex + Text_Width_In_Font("Bodenwichte (γ  = 0  ⇒  "_cp, MW_FONT_NORMAL);
    z.Text(gap, by - 5, "Nachweis unterhalb", MW_FONT_KLEIN, BLACK_CI);
    z.Text(gap, by + 5, "der Kellerdecke", MW_FONT_KLEIN, BLACK_CI);
    z.Zahl("γ"_cp, "A", "kg/m³"_cp, &s.bodenwichte, "%8.1f", &Mw_Immer, Mw_Mindestens_Null, nullptr);
  }
}

void Nachweisteil::Mindestauflast() {
  Weiter(4);
  z.Ueberschrift("Nachweis der Mindestauflast", true, false);
  z.Zahl("q", "w,Ed", "kN/m²"_cp, &s.wind_qwed, "%8.2f", &Mw_Immer, nullptr, "Windeinwirkung");
  z.Zahl("a", nullptr, "cm", &s.auflagertiefe, "%8.1f", &Mw_Immer, nullptr, "Deckenauflagertiefe (a = 0: Mindestwert)");
}

void Nachweisteil::Dehnung() {
  Weiter(4);
  z.Ueberschrift("Dehnungsnachweis", true, false);
  z.Notiz(z.y, "nicht EC 6");
  z.Radio(Cx(), z.y, "für die seltene (charakteristische) Einwirkungskombination"_cp, 0, &s.dehnung_haeufig);
  Weiter();
  z.Radio(Cx(), z.y, "für die häufige Einwirkungskombination"_cp, 1, &s.dehnung_haeufig);
  Weiter();
}

void Nachweisteil::Schnittgroessen() {
  Weiter(4);
  z.Ueberschrift("Schnittgrößenermittlung"_cp, true, true);
  const int x = z.x, cx = Cx();
  auto veraenderlich = [&] {
    const char* t = "Veränderliche Last stets belastend wirkend (γ   > 0)"_cp;
    Box(t, &s.veraenderlich_belastend);
    Index(cx, z.y, "Veränderliche Last stets belastend wirkend (γ"_cp, "Q");
    if (ec6) z.Notiz(z.y, "nur NA-DE");
    Weiter();
  };
  if (pr.p56) {
    veraenderlich();
    return;
  }
  // Product 101.
  z.Text(cx - 20, z.y, "Berechnung");
  z.Checkbox(x + 120, z.y, "senkrecht", &s.senkrecht);
  z.Checkbox(x + 210, z.y, "parallel", &s.parallel);
  z.Text(x + 270, z.y, "zur Wandebene");
  Weiter();
  if (ec6) {
    s.knotenmomente_vereinfacht = 0;
  } else {
    z.Radio(cx, z.y, "Vereinfachte Berechnung der Knotenmomente (5%-Regel)", 1, &s.knotenmomente_vereinfacht);
    z.Notiz(z.y, "nicht EC 6");
    Weiter();
    z.Radio(cx, z.y, "Genauere Berechnung der Knotenmomente aus Deckenbelastung", 0, &s.knotenmomente_vereinfacht);
    Weiter();
  }
  Box("Ständige Last stets belastend wirkend (γ     = γ      )"_cp, &s.staendig_belastend);
  Index(cx, z.y, "Ständige Last stets belastend wirkend (γ"_cp, "G,inf");
  Index(cx, z.y, "Ständige Last stets belastend wirkend (γ     = γ"_cp, "G,sup");
  if (ec6) z.Notiz(z.y, "nur NA-DE");
  Weiter();
  Box("Halbe Nutzlast wie ständige Last ansetzen"_cp, &s.halbe_nutzlast);
  if (ec6) z.Notiz(z.y, "nur NA-DE");
  Weiter();
  Box("Deckenauflagerung zentrieren (keine Knotenmomente)", &s.decke_zentriert);
  Weiter();
  if (s.decke_zentriert) {
    s.massivdecke = 0;
    z.Radio(cx + 20, z.y, "oben und unten", 1, &s.decke_zentriert);
    z.Radio(cx + 140, z.y, "oben", 2, &s.decke_zentriert);
    z.Radio(cx + 210, z.y, "unten", 3, &s.decke_zentriert);
    Weiter();
  }
  Box("Kein vertikaler Abtrag der Deckenlasten (keine Lagerkräfte)"_cp, &s.kein_deckenabtrag);
  Weiter();
  if (s.knotenmomente_vereinfacht == 0) {
    Box("Gelenkige Deckenlagerung außen"_cp, &s.gelenkig_aussen);
    Weiter();
    if (s.gelenkig_aussen) {
      z.Radio(cx + 20, z.y, "links und rechts", 1, &s.gelenkig_aussen);
      z.Radio(cx + 140, z.y, "links", 2, &s.gelenkig_aussen);
      z.Radio(cx + 210, z.y, "rechts", 3, &s.gelenkig_aussen);
      Weiter();
    }
  }
  veraenderlich();

  z.Text(cx - 20, z.y, "Umlagerung der Windlasten senkrecht auf die oben und unten gelagerte Wand");
  Weiter();
  z.Radio(cx, z.y, "standard (oben und unten gelenkig gelagert)", 0, &s.einspannung_an);
  Weiter();
  z.Radio(cx, z.y, "    ", 1, &s.einspannung_an);
  {
    const int frei_farbe = s.einspannung_an == 1 ? z.text : DGREY_CI;
    const int tx = cx + 10;
    z.Text(tx, z.y, "oben            %      unten            %  eingespannt", MW_FONT_NORMAL, frei_farbe);
    Add_Float_Field_to_View_Area(z.area, tx + Text_Width_In_Font("oben  ", MW_FONT_NORMAL), z.y, &s.einspannung_oben,
                                 "%3.0lf", MW_FONT_NORMAL, frei_farbe, &s.einspannung_an);
    Set_Last_Item_Callback(z.area, Mw_Mindestens_Null);
    Add_Float_Field_to_View_Area(z.area, tx + Text_Width_In_Font("oben            %      unten  ", MW_FONT_NORMAL),
                                 z.y, &s.einspannung_unten, "%3.0lf", MW_FONT_NORMAL, frei_farbe, &s.einspannung_an);
    Set_Last_Item_Callback(z.area, Mw_Mindestens_Null);
  }
  Weiter();
  // Optional values with their field in the gap of the label's continuation.
  auto mit_wert = [&](const char* label, int* an, const char* rest, const char* vor, double* wert, const char* format,
                      ItemDoubleChangeCallback clamp) {
    Box(label, an);
    if (*an) {
      const int rx = cx + Text_Width_In_Font(label, MW_FONT_NORMAL) + (rest[0] == ',' ? 0 : 6);
      z.Text(rx, z.y, rest);
      Add_Float_Field_to_View_Area(z.area, rx + Text_Width_In_Font(vor, MW_FONT_NORMAL), z.y, wert, format,
                                   MW_FONT_NORMAL, z.text, &Mw_Immer);
      if (clamp) Set_Last_Item_Callback(z.area, clamp);
    }
    Weiter();
  };
  if (ec6) {
    s.v23_an = 0;
    mit_wert("Außenwand: Dämmstreifen wandinnenseitig"_cp, &s.daemm_an, ", Breite                cm", ", Breite  ",
             &s.daemmstreifen, "%5.1lf", Mw_Mindestens_Null);
  }
  mit_wert("Wandfuß exzentrisch lagern"_cp, &s.fuss_exz_an, "um                cm", "um  ", &s.fuss_exzentrizitaet,
           "%5.1lf", nullptr);
  mit_wert("Wandkopflasten: Exzentrische Lasten wirken auch am Wandfuß"_cp, &s.kopflast_an, "zu                %",
           "zu  ", &s.kopflast_anteil, "%5.0lf", nullptr);
  Box("Knotenmomente nicht reduzieren", &s.knotenmomente_voll);
  Weiter();
}

}  // namespace

int Draw_MwBemop_Nachweis(int area, int x, int y, int breite) {
  Nachweisteil teil(area, x, y, breite);
  return teil.Zeichnen();
}
