// The design-parameter sheet (see nachweisparameter_sheet.h).
#include "app/nachweisparameter_sheet.h"

#include <type_traits>

#include "app/sheet_check.h"
#include "base/written_value.h"

#include <algorithm>

#include "app/dialog_sheet.h"
#include "app/frame_sheet.h"
#include "bemop/mauerstein_table.h"
#include "bemop/mw_bemop.h"
#include "options/mw_bemop_page.h"
#include "options/mw_bemop_seite.h"
#include "bemop/stb_bemop.h"
#include "options/stb_bemop_allgemein.h"
#include "options/stb_bemop_din.h"
#include "options/stb_bemop_ec2.h"
#include "options/stb_bemop_seite.h"
#include "options/stb_bemop_teilformen.h"
#include "bemop/stb_bemop_text.h"
#include "qwt/fonts.h"
#include "qwt/message_log.h"
#include "qwt/mouse_control.h"
#include "qwt/prop_sheets.h"
#include "qwt/screen.h"
#include "standards/masonry_material.h"
#include "standards/standard_codes.h"
#include "ui/named_datasets.h"
#include "ui/view_area.h"
#include "ui/view_area_input.h"

namespace {

// The page kind of a wall in the option pages.
constexpr int SEITENART_WAND = 3;
// The masonry page draws from x 12 to 12 + its width + 15, and its notes end at that right
// edge; the view area shows W - 57 pixels beside its slider. The page therefore gets the sheet
// width less 84 (not less 72, which would put the notes' last 12 pixels under the slider).
constexpr int MW_SEITE_ABZUG = 84;

// Process-wide state: the tab shown last, the sheet's centre, the compaction box at the last
// handled event (-1: none yet in this run).
int Remembered_Tab = NWP_TAB_ERDDRUCK;
int Centre_X = -1, Centre_Y = -1;
int Letzte_Verdichtung = -1;

constexpr const char* HILFE[4] = {"dpl045_erddruck", "dpl045_stb_allg", "dpl045_stb_din", "dpl045_mwk"};
constexpr const char* TAB_TEXTE[4] = {"Erddruck", "Stahlbeton", "Stb-Nachweise", "Mauerwerk"};

// Bounds of the copies' fields: a typed value outside them is refused and the field keeps the
// value it showed when the grid was built. μ and δa/φ lie between 0 and 1 (a μ above 1 or a
// ratio above 1 would give less than the active earth pressure); the angle δa lies between 0 and
// 90 degrees (a negative angle would be stored as "δa from the ratio"); e_vh is not negative.
struct Feldgrenze {
  double ErddruckKopie::*feld;
  double min, max;
};
constexpr Feldgrenze FELDGRENZEN[] = {{&ErddruckKopie::delta_faktor, 0.0, 1.0},
                                      {&ErddruckKopie::delta_winkel, 0.0, 90.0},
                                      {&ErddruckKopie::mu, 0.0, 1.0},
                                      {&ErddruckKopie::e_vh, 0.0, 1e6}};
ErddruckKopie* Grenzen_Kopie = nullptr;  // the copy the grid was built from
ErddruckKopie Grenzen_Vorher;             // its values at that time

int Feld_Pruefen(double* wert) {
  if (Grenzen_Kopie == nullptr) return 0;
  for (const Feldgrenze& g : FELDGRENZEN)
    if (wert == &(Grenzen_Kopie->*g.feld) && (*wert < g.min || *wert > g.max)) *wert = Grenzen_Vorher.*g.feld;
  return 0;
}

// ---- the earth-pressure grid ----

class ErddruckLayout {
 public:
  ErddruckLayout(int area, ErddruckKopie& c) : area_(area), c_(c) {}

  void Build() {
    Grenzen_Kopie = &c_;
    Grenzen_Vorher = c_;
    c_.en_faktor = c_.delta_variante == 1 ? 1 : 0;
    c_.en_winkel = c_.delta_variante == 2 ? 1 : 0;
    c_.en_mu = c_.belastung == 2 ? 1 : 0;
    c_.en_e_vh = c_.verdichtung ? 1 : 0;

    // 1. Wall friction angle: ratio or angle.
    Label(10, 20, "Wandreibungswinkel");
    Radio(175, 20, "δ   ="_cp, 1, &c_.delta_variante, Sheet_Font_Symbol);
    Index(175 + Symbolbreite("δ"_cp), 20, "a");
    const int farbe_faktor = c_.en_faktor ? BLACK_CI : DGREY_CI;
    Field(217, 20, &c_.delta_faktor, "%5.3f", &c_.en_faktor, farbe_faktor);
    Set_Last_Item_Callback(area_, Feld_Pruefen);
    Add_Text_to_View_Area(area_, 272, 20, "* ", Sheet_Font_Normal, farbe_faktor, 0);
    Add_Text_to_View_Area(area_, 272 + Text_Width_In_Font("* ", Sheet_Font_Normal & 0xFFFF), 20, "φ"_cp,
                          Sheet_Font_Symbol, farbe_faktor, 0);
    Radio(175, 40, "δ"_cp, 2, &c_.delta_variante, Sheet_Font_Symbol);
    Index(175 + Symbolbreite("δ"_cp), 40, "a");
    const int farbe_winkel = c_.en_winkel ? BLACK_CI : DGREY_CI;
    Field(217, 40, &c_.delta_winkel, "%5.2f", &c_.en_winkel, farbe_winkel);
    Set_Last_Item_Callback(area_, Feld_Pruefen);
    Add_Text_to_View_Area(area_, 272, 40, "°"_cp, Sheet_Font_Symbol, farbe_winkel, 0);
    Hinweis_Delta(302, 40);

    // 2. Minimum earth pressure.
    Label(10, 62, "Mindesterddruck");
    Add_Checkbox_to_View_Area(area_, 175, 62, c_.mindesterddruck ? "automatisch" : "ohne", Sheet_Font_Normal,
                              BLACK_CI, &c_.mindesterddruck, nullptr);

    // 3. Loading earth pressure: E'a = Ea·μ + E0·(1 − μ).
    Label(10, 84, "belastender Erddruck");
    Radio(175, 84, "aktiver Erddruck E", 1, &c_.belastung);
    Index(175 + Breite("aktiver Erddruck E"), 84, "a");
    Radio(175, 104, nullptr, 2, &c_.belastung);
    Formel(175, 104);
    Add_Text_to_View_Area(area_, 175, 124, "μ"_cp, Sheet_Font_Symbol, BLACK_CI, 0);
    Field(205, 124, &c_.mu, "%5.3f", &c_.en_mu, c_.en_mu ? BLACK_CI : DGREY_CI);
    Set_Last_Item_Callback(area_, Feld_Pruefen);
    Radio(175, 144, "Erdruhedruck E", 3, &c_.belastung);
    Index(175 + Breite("Erdruhedruck E"), 144, "0");

    // 4. Compaction earth pressure.
    Label(10, 166, "Verdichtungserddruck");
    Add_Checkbox_to_View_Area(area_, 175, 166, "e   ", Sheet_Font_Normal, BLACK_CI, &c_.verdichtung, nullptr);
    Index(175 + Breite("e"), 166, "vh");
    const int farbe_evh = c_.en_e_vh ? BLACK_CI : DGREY_CI;
    Field(205, 166, &c_.e_vh, "%5.2f", &c_.en_e_vh, farbe_evh);
    Set_Last_Item_Callback(area_, Feld_Pruefen);
    Add_Text_to_View_Area(area_, 260, 166, "kN/m²"_cp, Sheet_Font_Normal, farbe_evh, 0);

    // 5. Redistribution layer by layer.
    Label(10, 188, "Erddruck schichtweise");
    Add_Checkbox_to_View_Area(area_, 175, 188, "umlagern", Sheet_Font_Normal, BLACK_CI, &c_.umlagerung, nullptr);

    // 6. How the earth pressure acts.
    Label(10, 210, "Erddruck wirkt als");
    Radio(175, 210, "Designlast", 1, &c_.wirkt_als);
    Radio(175, 230, "ständige Last"_cp, 3, &c_.wirkt_als);
  }

 private:
  int area_;
  ErddruckKopie& c_;

  static int Breite(const char* text) { return Text_Width_In_Font(text, Sheet_Font_Normal & 0xFFFF); }
  static int Symbolbreite(const char* text) { return Text_Width_In_Font(text, Sheet_Font_Symbol & 0xFFFF); }
  void Label(int x, int y, const char* text) { Add_Text_to_View_Area(area_, x, y, text, Sheet_Font_Normal, BLACK_CI, 0); }
  void Index(int x, int y, const char* text, int colour = BLACK_CI) {
    Add_Text_to_View_Area(area_, x, y + 3, text, QWT_FONT_INDEX, colour, 0);
  }
  void Radio(int x, int y, const char* label, int wert, int* variable, int font = -1) {
    Add_Radiobutton_to_View_Area(area_, x, y, label, font < 0 ? Sheet_Font_Normal : font, BLACK_CI, wert, variable,
                                 nullptr);
  }
  void Field(int x, int y, double* wert, const char* format, int* enabled, int colour) {
    Add_Float_Field_to_View_Area(area_, x, y, wert, format, Sheet_Font_Normal, colour, enabled);
  }
  // "(δa = 0: kein vertikaler Erddruck)" in blue, small font.
  void Hinweis_Delta(int x, int y) {
    Add_Text_to_View_Area(area_, x, y, "(", QWT_FONT_INDEX, BLUE_CI, 0);
    x += Text_Width_In_Font("(", QWT_FONT_INDEX);
    Add_Text_to_View_Area(area_, x, y, "δ"_cp, Sheet_Font_Symbol, BLUE_CI, 0);
    x += Text_Width_In_Font("δ"_cp, Sheet_Font_Symbol & 0xFFFF);
    Add_Text_to_View_Area(area_, x, y, "a = 0: kein vertikaler Erddruck)", QWT_FONT_INDEX, BLUE_CI, 0);
  }
  // "erhöhter aktiver Erddruck E' = E  * μ + E  * (1 - μ)": E'a = Ea·μ + E0·(1 − μ), the indices
  // a, a and 0 after the three E.
  void Formel(int x, int y) {
    struct Teil {
      const char* text;
      bool symbol;
      const char* index;  // written after the piece, in the gap that follows it
    };
    constexpr Teil TEILE[] = {{"erhöhter aktiver Erddruck E'"_cp, false, "a"},
                              {" = E", false, "a"},
                              {"  * ", false, nullptr},
                              {"μ"_cp, true, nullptr},
                              {" + E", false, "0"},
                              {"  * (1 - ", false, nullptr},
                              {"μ"_cp, true, nullptr},
                              {")", false, nullptr}};
    int cx = x;
    for (const Teil& t : TEILE) {
      const int font = t.symbol ? Sheet_Font_Symbol : Sheet_Font_Normal;
      Add_Text_to_View_Area(area_, cx, y, t.text, font, BLACK_CI, 0);
      cx += Text_Width_In_Font(t.text, font & 0xFFFF);
      if (t.index != nullptr) {
        Index(cx, y, t.index);
        cx += Text_Width_In_Font(t.index, QWT_FONT_INDEX) + 1;
      }
    }
  }
};

// The view areas, escape areas, buttons and the tab shown of the open sheet.
struct Blatt {
  int W = 570;
  int area[2] = {-1, -1};    // first area: Erddruck, Stb-Nachweise, Mauerwerk; second: Stahlbeton
  int escape[2] = {0, 0};    // escape ids 20 and 22
  int hilfe[4] = {0, 0, 0, 0};
  int kopie = 0;
  int tabs[4] = {0, 0, 0, 0};
  int gezeigt = 0;           // the tab drawn last; 0 none
};

void Zeige_Bereich(const Blatt& b, int welcher) {
  for (int i = 0; i < 2; ++i) {
    Set_View_Area_Activity(b.area[i], i == welcher ? 1 : -1);
    Change_Activity_PS(b.escape[i], i == welcher ? 1 : -1);
  }
}

void Zeichne_Tab(Blatt& b, ErddruckKopie& c, const KellerwandParameter& p) {
  const int tab = Remembered_Tab;
  if (b.gezeigt != tab) {
    for (int h : b.hilfe) Change_Activity_PS(h, -1);
    Change_Activity_PS(b.kopie, -1);
    for (int i = 0; i < 4; ++i) Change_Action_State_PS(b.tabs[i], NWP_TAB_ERDDRUCK + i == tab ? 1 : 0);
  }
  const int k = tab - NWP_TAB_ERDDRUCK;
  const int welcher = tab == NWP_TAB_STAHLBETON ? 1 : 0;
  Zeige_Bereich(b, welcher);
  Draw_Nachweisparameter_Tab(b.area[welcher], tab, b.W, c, p);
  if (tab == NWP_TAB_STB_NACHWEISE) Change_Activity_PS(b.kopie, 1);
  Change_Activity_PS(b.hilfe[k], 1);
  b.gezeigt = tab;
}

}  // namespace

// ---- the copies ----

void Load_Erddruck_Kopie(const KellerwandParameter& p, ErddruckKopie* c) {
  *c = ErddruckKopie{};
  const Bodenprofil* boden = p.Boden;
  if (boden == nullptr) return;
  if (boden->schichten != nullptr && boden->n_schichten > 0) {
    const Bodenschicht& s = boden->schichten[0];
    if (s.delta < 0.0) {
      c->delta_variante = 1;
      c->delta_faktor = s.delta_a_faktor;
      c->delta_winkel = 0.0;
    } else {
      c->delta_variante = 2;
      c->delta_faktor = 0.0;
      c->delta_winkel = s.delta;
    }
  }
  c->mindesterddruck = boden->mindesterddruck < 0.0 ? 1 : 0;
  const double mu = boden->aktivanteil;
  if (mu >= 1.0) {
    c->belastung = 1;
    c->mu = 1.0;
  } else if (mu <= 0.0) {
    c->belastung = 3;
    c->mu = 0.0;
  } else {
    c->belastung = 2;
    c->mu = mu;
  }
  c->verdichtung = boden->verdichtungserddruck > 0.0 ? 1 : 0;
  c->e_vh = boden->verdichtungserddruck;
  c->umlagerung = p.Umlagerung;
  c->wirkt_als = p.ErddruckArt + 1;
}

void Store_Erddruck_Kopie(const ErddruckKopie& c, KellerwandParameter* p) {
  Bodenprofil* boden = p->Boden;
  if (boden != nullptr) {
    // A number typed is stored as the soil-profile block keeps it (seven significant digits); one
    // left as shown stays as the profile holds it.
    const auto e = [](double wert, double bisher) { return Round_Typed_As_Written(wert, bisher, Schreibform::E); };
    const int n = boden->schichten != nullptr ? std::min(boden->n_schichten, 2) : 0;
    for (int i = 0; i < n; ++i) {
      Bodenschicht& s = boden->schichten[i];
      if (c.delta_variante == 1) {
        s.delta = -1.0;
        s.delta_a_faktor = e(c.delta_faktor, s.delta_a_faktor);
      } else {
        s.delta = e(c.delta_winkel, s.delta);
      }
    }
    boden->mindesterddruck = c.mindesterddruck ? -1.0 : 0.0;
    boden->aktivanteil = c.belastung == 1 ? 1.0 : c.belastung == 2 ? e(c.mu, boden->aktivanteil) : 0.0;
    boden->verdichtungserddruck = c.verdichtung ? e(c.e_vh, boden->verdichtungserddruck) : 0.0;
  }
  p->Umlagerung = c.umlagerung;
  p->ErddruckArt = c.wirkt_als - 1;
}

void Apply_Verdichtung_Vorgabe(ErddruckKopie* c) {
  const int jetzt = c->verdichtung ? 1 : 0;
  if (jetzt && Letzte_Verdichtung != 1 && c->e_vh < 0.01) c->e_vh = 15.0;
  Letzte_Verdichtung = jetzt;
}

void Add_Erddruck_Items(int area, ErddruckKopie& c) { ErddruckLayout(area, c).Build(); }

// ---- the masonry strength check ----

const char* Get_Mauerwerk_Festigkeit_Meldung(const KellerwandParameter& p) {
  static char puffer[MW_TEXT_PUFFER];
  const MwBemop* mw = p.Mw;
  if (mw == nullptr) return "";
  const bool zulassung = mw->freie_parameter != 0 || Get_Mauerstein_Wert(mw->steinsorte, mw->stein_zeile) != 0;
  if (p.Norm == KW_NORM_EUROCODE && !zulassung) {
    puffer[0] = '\0';
    int warnung = 0;
    const int eintrag = mw->stein_zeile >= 0 ? Get_Mauerstein_Eintrag(mw->steinsorte, mw->stein_zeile) : -1;
    Set_Mw_Klartext(1);
    Calc_Mw_Druckfestigkeit(mw->sfk, mw->moertelgruppe, mw->steinsorte, mw->steinart, eintrag, 0,
                            mw->verbandsmauerwerk, puffer, &warnung);
    Set_Mw_Klartext(0);
    if ((mw->fk < 0.001 || warnung) && puffer[0] != '\0') return puffer;
    return "";
  }
  return mw->fk < 0.001 ? MW_FK_UNBESTIMMT_TEXT : "";
}

// ---- named data sets of the concrete options ----

int Write_StbBemop_Datensatz(FILE* stream, int user) {
  StbBemop* r = Create_StbBemop();
  if (r == nullptr) return 0;
  Store_StbBemop_Page(r, user);
  Write_StbBemop(r, 0, stream);
  Free_StbBemop(r);
  return 1;
}

int Read_StbBemop_Datensatz(FILE* stream, int user) {
  int nummer = 0;
  StbBemop* r = Read_StbBemop(&nummer, stream);
  if (r == nullptr) return 0;
  Load_StbBemop_Page(r, user);
  Free_StbBemop(r);
  return 1;
}

// ---- opening and the tabs ----

void Open_Nachweisparameter_Seiten(KellerwandParameter* p, ErddruckKopie* kopie, int W) {
  Set_StbBemop_Seitenbreite(W - 77);
  Set_MwBemop_Seitenbreite(W - 77);
  Load_Erddruck_Kopie(*p, kopie);
  Load_StbBemop_Page(p->Stb, SEITENART_WAND);
  Copy_StbBemop_Page_Werte(BEMOP_SEITE_DIN, BEMOP_SEITE_EC);
  Convert_StbBemop_Page_Norm(BEMOP_SEITE_DIN, BEMOP_SEITE_EC, SEITENART_WAND);
  const int mw_norm = p->Norm == KW_NORM_EUROCODE ? MW_NORM_EC6 : MW_NORM_DIN1053;
  Set_MwBemop_Norm(mw_norm);
  Set_Mw_Nad(mw_norm);  // the masonry material functions follow the same standard
  Load_MwBemop_Page(p->Mw);
  Init_Bemop_Farben();
}

void Draw_Nachweisparameter_Tab(int area, int tab, int W, ErddruckKopie& c, const KellerwandParameter& p) {
  Clear_View_Area(area);
  switch (tab) {
    case NWP_TAB_STAHLBETON:
      Draw_StbBemop_Allgemein(area, SEITENART_WAND);
      break;
    case NWP_TAB_STB_NACHWEISE:
      Set_Norm_Ausgabe(Norm_Ausgabe_Of_Wand(p.Norm));
      Set_StbBemop_Seitenbreite(W - 72);
      if (p.Norm == KW_NORM_EUROCODE)
        Draw_StbBemop_EC2(area, SEITENART_WAND);
      else
        Draw_StbBemop_DIN(area, SEITENART_WAND);
      break;
    case NWP_TAB_MAUERWERK:
      Set_MwBemop_Textfarbe(BLACK_CI);
      Set_MwBemop_Seitenbreite(W - MW_SEITE_ABZUG);
      Draw_MwBemop_Page(area);
      break;
    default:
      Add_Erddruck_Items(area, c);
      break;
  }
  Update_View_Area(area);
}

void Store_Nachweisparameter_Seiten(const ErddruckKopie& kopie, KellerwandParameter* p) {
  Store_Erddruck_Kopie(kopie, p);
  const double alpha_vorher = p->Stb != nullptr ? p->Stb->din_alpha : 0.0;
  const bool eurocode = p->Norm == KW_NORM_EUROCODE;
  if (p->Norm == KW_NORM_EUROCODE) {
    // The wall keeps its options in the DIN 1045-1 set as well: the Eurocode 2 values go back.
    Copy_StbBemop_Page_Werte(BEMOP_SEITE_EC, BEMOP_SEITE_DIN);
    Convert_StbBemop_Page_Norm(BEMOP_SEITE_EC, BEMOP_SEITE_DIN, SEITENART_WAND);
  } else {
    p->Norm = p->Norm == KW_NORM_DIN_2001 ? KW_NORM_DIN_2001 : KW_NORM_DIN_2008;
  }
  Store_StbBemop_Page(p->Stb, SEITENART_WAND);
  // The α of DIN 1045-1 the page gives: under the Eurocode the page fills the DIN set's α in
  // itself (0, which the options check completes); under DIN 1045-1 a changed one was typed (or
  // loaded from an options data set), an unchanged one keeps where it came from.
  if (eurocode)
    p->AlphaGegeben = 0;
  else if (p->Stb != nullptr && p->Stb->din_alpha != alpha_vorher)
    p->AlphaGegeben = 1;
  Store_MwBemop_Page(p->Mw);
  const char* meldung = Get_Mauerwerk_Festigkeit_Meldung(*p);
  if (meldung[0] != '\0') PrintMessage("%s", meldung);
}

// ---- the sheet ----

namespace {

// What OK writes into the wall's records, kept so that a refused OK leaves them as they were.
struct ParameterStand {
  static_assert(std::is_trivially_copyable_v<StbBemop> && std::is_trivially_copyable_v<MwBemop> &&
                std::is_trivially_copyable_v<Bodenschicht>);
  KellerwandParameter parameter{};
  StbBemop stb{};
  MwBemop mw{};
  Bodenschicht schicht[2]{};
  double mindesterddruck = 0, aktivanteil = 0, verdichtungserddruck = 0;

  int Schichten(const Bodenprofil* b) const {
    return b != nullptr && b->schichten != nullptr ? std::min(b->n_schichten, 2) : 0;
  }
  void Sichern(const KellerwandParameter& p) {
    parameter = p;
    if (p.Stb != nullptr) stb = *p.Stb;
    if (p.Mw != nullptr) mw = *p.Mw;
    if (const Bodenprofil* b = p.Boden) {
      for (int i = 0; i < Schichten(b); ++i) schicht[i] = b->schichten[i];
      mindesterddruck = b->mindesterddruck;
      aktivanteil = b->aktivanteil;
      verdichtungserddruck = b->verdichtungserddruck;
    }
  }
  void Zurueck(KellerwandParameter* p) const {
    p->ErddruckArt = parameter.ErddruckArt;
    p->Umlagerung = parameter.Umlagerung;
    p->Norm = parameter.Norm;
    p->AlphaGegeben = parameter.AlphaGegeben;
    if (p->Stb != nullptr) *p->Stb = stb;
    if (p->Mw != nullptr) *p->Mw = mw;
    if (Bodenprofil* b = p->Boden) {
      for (int i = 0; i < Schichten(b); ++i) b->schichten[i] = schicht[i];
      b->mindesterddruck = mindesterddruck;
      b->aktivanteil = aktivanteil;
      b->verdichtungserddruck = verdichtungserddruck;
    }
  }
};

}  // namespace

int Edit_Nachweisparameter_Sheet(KellerwandParameter* p) {
  if (Centre_X < 0) {
    Centre_X = NPIXEL_X / 2;
    Centre_Y = NPIXEL_Y / 2;
  }
  Blatt b;
  b.W = std::min(NPIXEL_X, 570);
  const QWTSheetRect r = Centred_Sheet_Rect(Centre_X, Centre_Y, b.W - 8, NPIXEL_Y - 20);
  const int x = r.x1, y = r.y1;

  // Page state from the wall's records.
  ErddruckKopie kopie;
  Open_Nachweisparameter_Seiten(p, &kopie, b.W);

  Define_Prop_Sheet(r.x1, r.y1, r.x2, r.y2, 1, 0, "NACHWEISPARAMETER", 16, 1);
  for (int i = 0; i < 4; ++i)
    b.tabs[i] = Add_Text_Button_to_PS(x + 16 + 100 * i, y + 44, x + 16 + 100 * (i + 1) - 1, y + 66, TAB_TEXTE[i],
                                      NWP_TAB_ERDDRUCK + i);
  // The bottom row: "Abbruch" left, OK right, the help buttons (one at a time) in the middle and
  // the data-set button left of them.
  const int by1 = r.y2 - 28, by2 = r.y2 - 8;
  const int abbruch = Add_Text_Button_to_PS(x + 16, by1, x + 76, by2, "Abbruch", 1);
  Add_Text_Button_to_PS(r.x2 - 56, by1, r.x2 - 16, by2, "OK", 2);
  const int mitte = (x + 76 + r.x2 - 56) / 2;
  for (int i = 0; i < 4; ++i) b.hilfe[i] = Add_Help_Button_to_PS(mitte - 22, by1, mitte + 22, by2, HILFE[i]);
  b.kopie = Add_Text_Button_to_PS(mitte - 150, by1, mitte - 30, by2, "speichern/laden", 5);
  Set_Comment_to_Button_PS(b.kopie, "Stb-Nachweisparameter speichern/laden");
  int bx1 = 0, by1_ = 0, bx2 = 0, by2_ = 0;
  if (QWT_Button_Rect(abbruch, &bx1, &by1_, &bx2, &by2_)) msStCu((bx1 + bx2) / 2, (by1_ + by2_) / 2);

  const int ax1 = x + 16, ay1 = y + 70, ax2 = ax1 + b.W - 57 + 17, ay2 = ay1 + NPIXEL_Y - 141;
  for (int i = 0; i < 2; ++i) {
    b.area[i] = Create_View_Area(ax1, ay1, ax2, ay2, 0, 1);
    b.escape[i] = Add_Escape_Area_to_PS(ax1, ay1, ax2, ay2, 1, i == 0 ? 20 : 22);
  }

  const int result = Run_Dialog_Loop(
      [&] {
        if (b.gezeigt != Remembered_Tab) Zeichne_Tab(b, kopie, *p);
      },
      [&] {
        const Kellerwand* wand = Wall_Of_Block(p);
        ParameterStand alt;
        if (wand != nullptr) alt.Sichern(*p);
        Store_Nachweisparameter_Seiten(kopie, p);
        if (Refuse_Sheet_Values(wand, KW_BLATT_PARAMETER)) {
          alt.Zurueck(p);  // the sheet stays open with the pages as typed
          return false;
        }
        return true;
      },
      [&](int id) {
        switch (id) {
          case 20:
            if (Handle_View_Area_Event(b.area[0])) {
              Apply_Verdichtung_Vorgabe(&kopie);
              Update_MwBemop_Page();
              Zeichne_Tab(b, kopie, *p);
            }
            break;
          case 22:
            if (Handle_View_Area_Event(b.area[1])) Zeichne_Tab(b, kopie, *p);
            break;
          case 5:
            if (Edit_Named_Datasets("STBEM_DATA", "Stb-Nachweisparameter", SEITENART_WAND,
                                    Read_StbBemop_Datensatz, Write_StbBemop_Datensatz))
              Zeichne_Tab(b, kopie, *p);
            break;
          case NWP_TAB_ERDDRUCK:
          case NWP_TAB_STAHLBETON:
          case NWP_TAB_STB_NACHWEISE:
          case NWP_TAB_MAUERWERK: Remembered_Tab = id; break;
          default: break;
        }
      });
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  Centre_X += dx;
  Centre_Y += dy;
  Grenzen_Kopie = nullptr;
  Delete_View_Area(b.area[0]);
  Delete_View_Area(b.area[1]);
  Undefine_Prop_Sheet();
  return result;
}

void Reset_Nachweisparameter_Sheet() {
  Remembered_Tab = NWP_TAB_ERDDRUCK;
  Centre_X = Centre_Y = -1;
  Letzte_Verdichtung = -1;
  Grenzen_Kopie = nullptr;
}
