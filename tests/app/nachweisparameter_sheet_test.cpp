// The design-parameter sheet: the earth-pressure copies and their rules, the masonry strength
// message of OK, the named-data-set callbacks of the concrete options, and the layout of every
// tab (no text overlaps its neighbour or runs out of the visible part of its area, every index and
// exponent stands at its symbol) for concrete and masonry walls to DIN and to Eurocode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "wall/module_state.h"
#include "app/nachweisparameter_sheet.h"
#include "options/mw_bemop_seite.h"
#include "options/stb_bemop_seite.h"
#include "qwt/fonts.h"
#include "qwt/prop_sheets.h"
#include "qwt/screen.h"
#include "standards/standard_codes.h"
#include "ui/view_area.h"
#include "wallcalc/wall_validation.h"
#include "app_wall_fixture.h"

namespace {

class NachweisparameterSheet : public app_test::WallTest {
 protected:
  void SetUp() override {
    app_test::WallTest::SetUp();
    Reset_Nachweisparameter_Sheet();
    Reset_StbBemop_Seite();
    Reset_MwBemop_Seite();
  }
  void TearDown() override {
    Reset_StbBemop_Seite();
    Reset_MwBemop_Seite();
    Reset_Norm_Ausgabe();
    app_test::WallTest::TearDown();
  }
  Bodenprofil& Boden(Kellerwand* w) { return w->Bodenprofil; }
};

// ---- the earth-pressure copies ----

TEST_F(NachweisparameterSheet, LoadingChoosesTheVariantsFromTheStoredValues) {
  struct Fall {
    double delta, faktor, mu, mindest, evh;
    int variante;
    double shown_faktor, shown_winkel;
    int belastung;
    double shown_mu;
    int mindesterddruck, verdichtung;
  };
  const Fall faelle[] = {
      // δa = −1 with ratio 0.667: ratio variant, the angle shown as 0.
      {-1.0, 0.667, 0.5, -1.0, 0.0, 1, 0.667, 0.0, 2, 0.5, 1, 0},
      // a given angle: angle variant, the ratio shown as 0; μ 1.2 opens as active (1.0)
      {20.0, 0.667, 1.2, 0.0, 8.0, 2, 0.0, 20.0, 1, 1.0, 0, 1},
      // δa = 0 (no vertical earth pressure) is an angle; μ 0 at rest; a tiny e_vh is on
      {0.0, 0.5, 0.0, 0.5, 0.001, 2, 0.0, 0.0, 3, 0.0, 0, 1},
      // μ below 0 is at rest (shown 0.0); a negative e_vh is off
      {-1.0, 0.5, -0.3, -1.0, -2.0, 1, 0.5, 0.0, 3, 0.0, 1, 0},
      // any negative minimum earth pressure of a file is "automatisch", as -1 is
      {-1.0, 0.5, 1.0, -0.5, 0.0, 1, 0.5, 0.0, 1, 1.0, 1, 0},
  };
  for (const Fall& f : faelle) {
    Kellerwand* w = Default_Wall();
    Boden(w).schichten[0].delta = f.delta;
    Boden(w).schichten[0].delta_a_faktor = f.faktor;
    Boden(w).aktivanteil = f.mu;
    Boden(w).mindesterddruck = f.mindest;
    Boden(w).verdichtungserddruck = f.evh;
    ErddruckKopie c;
    Load_Erddruck_Kopie(w->Parameter, &c);
    SCOPED_TRACE(f.delta);
    EXPECT_EQ(c.delta_variante, f.variante);
    EXPECT_DOUBLE_EQ(c.delta_faktor, f.shown_faktor);
    EXPECT_DOUBLE_EQ(c.delta_winkel, f.shown_winkel);
    EXPECT_EQ(c.belastung, f.belastung);
    EXPECT_DOUBLE_EQ(c.mu, f.shown_mu);
    EXPECT_EQ(c.mindesterddruck, f.mindesterddruck);
    EXPECT_EQ(c.verdichtung, f.verdichtung);
  }
}

TEST_F(NachweisparameterSheet, StoringWritesBothLayersAndTheBlock) {
  Kellerwand* w = Default_Wall();
  ASSERT_EQ(Boden(w).n_schichten, 2);
  Boden(w).schichten[1].delta_a_faktor = 0.123;
  ErddruckKopie c;
  Load_Erddruck_Kopie(w->Parameter, &c);

  // Angle variant 0: no vertical earth pressure, δa = 0 in both layers; the ratio stays.
  c.delta_variante = 2;
  c.delta_winkel = 0.0;
  c.belastung = 2;
  c.mu = 0.4;
  c.mindesterddruck = 0;
  c.verdichtung = 0;
  c.e_vh = 12.0;  // off: stored as 0
  c.umlagerung = 1;
  c.wirkt_als = 1;  // "Designlast"
  Store_Erddruck_Kopie(c, &w->Parameter);
  EXPECT_DOUBLE_EQ(Boden(w).schichten[0].delta, 0.0);
  EXPECT_DOUBLE_EQ(Boden(w).schichten[1].delta, 0.0);
  EXPECT_DOUBLE_EQ(Boden(w).schichten[1].delta_a_faktor, 0.123);
  EXPECT_DOUBLE_EQ(Boden(w).aktivanteil, 0.4);
  EXPECT_DOUBLE_EQ(Boden(w).mindesterddruck, 0.0);
  EXPECT_DOUBLE_EQ(Boden(w).verdichtungserddruck, 0.0);
  EXPECT_EQ(w->Parameter.Umlagerung, 1);
  EXPECT_EQ(w->Parameter.ErddruckArt, 0);

  // Ratio variant: δa = −1 and the ratio in both layers; active pressure is μ = 1, at rest 0.
  c.delta_variante = 1;
  c.delta_faktor = 0.5;
  c.belastung = 1;
  c.mindesterddruck = 1;
  c.verdichtung = 1;
  c.wirkt_als = 3;  // "ständige Last"
  Store_Erddruck_Kopie(c, &w->Parameter);
  for (int i = 0; i < 2; ++i) {
    EXPECT_DOUBLE_EQ(Boden(w).schichten[i].delta, -1.0);
    EXPECT_DOUBLE_EQ(Boden(w).schichten[i].delta_a_faktor, 0.5);
  }
  EXPECT_DOUBLE_EQ(Boden(w).aktivanteil, 1.0);
  EXPECT_DOUBLE_EQ(Boden(w).mindesterddruck, -1.0);
  EXPECT_DOUBLE_EQ(Boden(w).verdichtungserddruck, 12.0);
  EXPECT_EQ(w->Parameter.ErddruckArt, 2);
  c.belastung = 3;
  Store_Erddruck_Kopie(c, &w->Parameter);
  EXPECT_DOUBLE_EQ(Boden(w).aktivanteil, 0.0);

  // A profile with one layer record: only that one.
  Boden(w).n_schichten = 1;
  Boden(w).schichten[1].delta = 7.0;
  c.delta_variante = 2;
  c.delta_winkel = 15.0;
  Store_Erddruck_Kopie(c, &w->Parameter);
  EXPECT_DOUBLE_EQ(Boden(w).schichten[0].delta, 15.0);
  EXPECT_DOUBLE_EQ(Boden(w).schichten[1].delta, 7.0);
  Boden(w).n_schichten = 2;
}

// The values whose refusal names this sheet's OK as where they are mended: the minimum earth
// pressure (a positive value of a file, which the box shows as "ohne") and the second layer's
// wall friction (another one than the first layer's, which the sheet shows). OK writes the box as
// -1 or 0 and the first layer's wall friction into both layers: the soil sheet's and this sheet's
// checks then admit the wall. A negative minimum other than -1 opens as "automatisch" and OK
// stores it as -1.
TEST_F(NachweisparameterSheet, OkMendsTheValuesWhoseRefusalNamesIt) {
  struct Fall {
    const char* was;
    std::function<void(Bodenprofil&)> setze;
    KwBlatt blatt;           // the sheet whose check judges the value
    bool abgelehnt;          // refused there before OK
    double mindesterddruck;  // as OK stores it
  };
  const Fall faelle[] = {
      {"minimum earth pressure 0.30", [](Bodenprofil& p) { p.mindesterddruck = 0.3; }, KW_BLATT_PARAMETER,
       true, 0.0},
      {"δa/φ' of layer 1 as read, layer 2 at 2/3",
       [](Bodenprofil& p) {
         p.schichten[0].delta_a_faktor = 6.666667e-01;
         p.schichten[1].delta_a_faktor = 2.0 / 3.0;
       },
       KW_BLATT_BODEN, true, -1.0},
      {"wall friction 15° and 10°",
       [](Bodenprofil& p) {
         p.schichten[0].delta = 15.0;
         p.schichten[1].delta = 10.0;
       },
       KW_BLATT_BODEN, true, -1.0},
      {"wall friction computed and 0°", [](Bodenprofil& p) { p.schichten[1].delta = 0.0; }, KW_BLATT_BODEN,
       true, -1.0},
      {"minimum earth pressure -0.5", [](Bodenprofil& p) { p.mindesterddruck = -0.5; }, KW_BLATT_PARAMETER,
       false, -1.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Kellerwand* w = Default_Wall();
    ASSERT_EQ(Boden(w).n_schichten, 2);
    f.setze(Boden(w));
    std::string grund;
    EXPECT_EQ(Check_Kellerwand_Blatt(w, f.blatt, &grund), f.abgelehnt ? 1 : 0) << grund;
    if (f.abgelehnt) {
      EXPECT_NE(grund.find("mit OK im Blatt NACHWEISPARAMETER"), std::string::npos) << grund;
    }
    ErddruckKopie c;
    Load_Erddruck_Kopie(w->Parameter, &c);
    Store_Erddruck_Kopie(c, &w->Parameter);
    grund.clear();
    EXPECT_EQ(Check_Kellerwand_Eingabe(w, &grund), 0) << grund;
    EXPECT_EQ(Boden(w).mindesterddruck, f.mindesterddruck);
    EXPECT_EQ(Boden(w).schichten[1].delta, Boden(w).schichten[0].delta);
    EXPECT_EQ(Boden(w).schichten[1].delta_a_faktor, Boden(w).schichten[0].delta_a_faktor);
  }
}

TEST_F(NachweisparameterSheet, ReopeningShowsWhatOkStored) {
  // μ 1.2 opens as "aktiver Erddruck" and is stored back as 1.0.
  Kellerwand* w = Default_Wall();
  Boden(w).aktivanteil = 1.2;
  ErddruckKopie c;
  Load_Erddruck_Kopie(w->Parameter, &c);
  Store_Erddruck_Kopie(c, &w->Parameter);
  EXPECT_DOUBLE_EQ(Boden(w).aktivanteil, 1.0);
}

TEST_F(NachweisparameterSheet, CompactionSwitchedOnWithoutValueTakes15) {
  ErddruckKopie c;
  // First event of the run with the box on and e_vh 0: 15.00 kN/m².
  c.verdichtung = 1;
  c.e_vh = 0.0;
  Apply_Verdichtung_Vorgabe(&c);
  EXPECT_DOUBLE_EQ(c.e_vh, 15.0);
  // The box stays on and the user types 0: no new default while it stays on.
  c.e_vh = 0.0;
  Apply_Verdichtung_Vorgabe(&c);
  EXPECT_DOUBLE_EQ(c.e_vh, 0.0);
  // Off and on again with 8: 8 stays.
  c.e_vh = 8.0;
  c.verdichtung = 0;
  Apply_Verdichtung_Vorgabe(&c);
  c.verdichtung = 1;
  Apply_Verdichtung_Vorgabe(&c);
  EXPECT_DOUBLE_EQ(c.e_vh, 8.0);
  // Off and on again below 0.01: 15 again.
  c.e_vh = 0.005;
  c.verdichtung = 0;
  Apply_Verdichtung_Vorgabe(&c);
  c.verdichtung = 1;
  Apply_Verdichtung_Vorgabe(&c);
  EXPECT_DOUBLE_EQ(c.e_vh, 15.0);
}

// ---- the masonry strength message ----

TEST_F(NachweisparameterSheet, MasonryStrengthMessage) {
  Kellerwand* w = Default_Wall();
  MwBemop* mw = w->Parameter.Mw;
  ASSERT_NE(mw, nullptr);
  mw->freie_parameter = 0;
  mw->stein_zeile = -1;

  // DIN wall, concrete or masonry alike: fk below 0.001 gives the fixed text.
  for (int material : {0, 1}) {
    w->Material = material;
    w->Parameter.Norm = 0;
    mw->fk = 0.0;
    EXPECT_STREQ(Get_Mauerwerk_Festigkeit_Meldung(w->Parameter), MW_FK_UNBESTIMMT_TEXT);
    mw->fk = 0.0009;
    EXPECT_STREQ(Get_Mauerwerk_Festigkeit_Meldung(w->Parameter), MW_FK_UNBESTIMMT_TEXT);
    mw->fk = 0.001;
    EXPECT_STREQ(Get_Mauerwerk_Festigkeit_Meldung(w->Parameter), "");
  }

  // Free parameters (strengths given) on a Eurocode wall: the fixed text too, when fk is missing.
  w->Parameter.Norm = KW_NORM_EUROCODE;
  mw->freie_parameter = 1;
  mw->fk = 0.0;
  EXPECT_STREQ(Get_Mauerwerk_Festigkeit_Meldung(w->Parameter), MW_FK_UNBESTIMMT_TEXT);

  // Eurocode wall without approval and without fk: the computation's plain-text explanation,
  // not the fixed text; the plain-text switch is off again afterwards.
  mw->freie_parameter = 0;
  mw->fk = 0.0;
  Set_Mw_Nad(MW_NORM_EC6);
  const std::string text = Get_Mauerwerk_Festigkeit_Meldung(w->Parameter);
  EXPECT_NE(text, MW_FK_UNBESTIMMT_TEXT);
  EXPECT_EQ(Get_Mw_Klartext(), 0);
}

// ---- OK ----

// A Eurocode wall: OK writes the Eurocode 2 values converted into the DIN set too, so that the
// next opening (which converts DIN to Eurocode 2) shows the same Eurocode values.
TEST_F(NachweisparameterSheet, EurocodeValuesSurviveOkAndReopening) {
  Kellerwand* w = Default_Wall();
  w->Parameter.Norm = KW_NORM_EUROCODE;
  ErddruckKopie c;
  Open_Nachweisparameter_Seiten(&w->Parameter, &c, 570);
  seite.ec_wk = 0.2;
  seite.ec_wk_2 = 0.15;
  seite.ec_rissnachweis = 1;
  seite.ec_kzt = 0.8;
  Store_Nachweisparameter_Seiten(c, &w->Parameter);
  EXPECT_EQ(w->Parameter.Norm, KW_NORM_EUROCODE);
  EXPECT_DOUBLE_EQ(w->Parameter.Stb->din_wk, 0.2);
  EXPECT_DOUBLE_EQ(w->Parameter.Stb->din_wk_2, 0.15);

  Reset_StbBemop_Seite();
  Open_Nachweisparameter_Seiten(&w->Parameter, &c, 570);
  EXPECT_DOUBLE_EQ(seite.ec_wk, 0.2);
  EXPECT_DOUBLE_EQ(seite.ec_wk_2, 0.15);
  EXPECT_DOUBLE_EQ(seite.ec_kzt, 0.8);
  EXPECT_EQ(seite.ec_rissnachweis, 1);
}

// A DIN wall keeps its edition: 1 (07/2001) stays 1, 0 stays 0.
TEST_F(NachweisparameterSheet, DinWallKeepsItsEdition) {
  for (int norm : {0, 1}) {
    Kellerwand* w = Default_Wall();
    w->Parameter.Norm = norm;
    ErddruckKopie c;
    Open_Nachweisparameter_Seiten(&w->Parameter, &c, 570);
    Store_Nachweisparameter_Seiten(c, &w->Parameter);
    EXPECT_EQ(w->Parameter.Norm, norm);
  }
}

// Where the DIN 1045-1 α comes from after OK: a value typed on the page (or loaded from an
// options data set) under DIN 1045-1 counts as given; an unchanged one keeps its origin (the
// template's of a new wall, the file's given one); under the Eurocode the page fills the DIN set's
// α in itself.
TEST_F(NachweisparameterSheet, OkMarksTheAlphaTypedOnThePageAsGiven) {
  struct Case {
    const char* what;
    int norm;
    int given_before;
    double typed;  // 0: left as shown
    int given_after;
  } const cases[] = {
      {"new wall, left as shown", KW_NORM_DIN_2008, 0, 0.0, 0},
      {"new wall, typed", KW_NORM_DIN_2008, 0, 0.8, 1},
      {"given by the file, left as shown", KW_NORM_DIN_2008, 1, 0.0, 1},
      {"Eurocode wall", KW_NORM_EUROCODE, 1, 0.0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Kellerwand* w = Default_Wall();
    w->Parameter.Norm = k.norm;
    w->Parameter.AlphaGegeben = k.given_before;
    ErddruckKopie c;
    Reset_StbBemop_Seite();
    Open_Nachweisparameter_Seiten(&w->Parameter, &c, 570);
    if (k.typed > 0.0) seite.din_alpha = k.typed;
    Store_Nachweisparameter_Seiten(c, &w->Parameter);
    EXPECT_EQ(w->Parameter.AlphaGegeben, k.given_after);
    if (k.typed > 0.0) {
      EXPECT_DOUBLE_EQ(w->Parameter.Stb->din_alpha, k.typed);
    }
  }
}

// ---- named data sets of the concrete options ----

TEST_F(NachweisparameterSheet, NamedDatasetCallbacksRoundTripThePageState) {
  Kellerwand* w = Default_Wall();
  Load_StbBemop_Page(w->Parameter.Stb, 3);
  seite.achsabstand_1 = 4.5;
  seite.din_wk = 0.2;
  FILE* f = std::tmpfile();
  ASSERT_EQ(Write_StbBemop_Datensatz(f, 3), 1);
  std::rewind(f);
  // Another state, then the data set read back: its values return.
  seite.achsabstand_1 = 7.0;
  seite.din_wk = 0.4;
  ASSERT_EQ(Read_StbBemop_Datensatz(f, 3), 1);
  std::fclose(f);
  EXPECT_DOUBLE_EQ(seite.achsabstand_1, 4.5);
  EXPECT_DOUBLE_EQ(seite.din_wk, 0.2);

  // A stream that holds no record: 0, the page state as it was.
  FILE* leer = wall_test::Stream("kein Datensatz\n");
  EXPECT_EQ(Read_StbBemop_Datensatz(leer, 3), 0);
  std::fclose(leer);
  EXPECT_DOUBLE_EQ(seite.achsabstand_1, 4.5);
}

// ---- layout of the tabs ----

// A rectangle in content pixels.
struct Kasten {
  int x1, y1, x2, y2;
  std::string was;
};
bool Schneiden(const Kasten& a, const Kasten& b) { return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2; }

class NachweisparameterLayout : public NachweisparameterSheet {
 protected:
  static constexpr int W = 570;
  void SetUp() override {
    NachweisparameterSheet::SetUp();
    Reset_View_Areas();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_RFont();
    Init_Prop_Sheets();
    // The sheet on the 1024 x 768 screen and its view area with a slider.
    Define_Prop_Sheet(231, 10, 793, 758, 1, 0, "NACHWEISPARAMETER", 16, 1);
    area = Create_View_Area(247, 80, 247 + W - 57 + 17, 80 + 768 - 141, 0, 1);
  }
  void TearDown() override {
    Reset_View_Areas();
    NachweisparameterSheet::TearDown();
  }

  // The ink of the item's texts: a label is split at gaps of two or more blanks (indices are
  // written into such gaps), each part its own box; fields, choices and the glyphs of check
  // boxes and radio buttons are boxes of their own.
  static void Kaesten(const ViewItem& it, std::vector<Kasten>* texte, std::vector<Kasten>* felder) {
    auto text_kaesten = [&](int x, int y, const std::string& t, int font) {
      Pop_RFont(font);
      const int oben = QWT_Font_Ascent();
      Push_RFont();
      std::size_t i = 0;
      while (i < t.size()) {
        while (i < t.size() && t[i] == ' ') ++i;
        std::size_t j = i;
        while (j < t.size() && !(t[j] == ' ' && j + 1 < t.size() && t[j + 1] == ' ')) ++j;
        std::string teil = t.substr(i, j - i);
        while (!teil.empty() && teil.back() == ' ') teil.pop_back();
        if (!teil.empty()) {
          const int vor = Text_Width_In_Font(t.substr(0, i).c_str(), font);
          const int breite = Text_Width_In_Font(teil.c_str(), font);
          texte->push_back({x + vor, y - oben + 2, x + vor + breite, y + 2, teil});
        }
        i = j;
      }
    };
    switch (it.kind) {
      case VI_TEXT: text_kaesten(it.x1, it.y1, it.text, it.font); break;
      case VI_CHECKBOX:
      case VI_RADIO:
        felder->push_back({it.x1 - 20, it.y1 - 10, it.x1 - 8, it.y1 + 2, "glyph of " + it.text});
        if (!it.text.empty()) text_kaesten(it.x1, it.y1, it.text, it.font);
        break;
      case VI_FLOAT: {
        const int w = Text_Width_In_Font(Format_Float_Field(it).c_str(), it.font);
        felder->push_back({it.x1 - 6, it.y1 - 13, it.x1 + w + 6, it.y1 + 5, "field " + it.text});
        break;
      }
      case VI_CHOICE:
        felder->push_back({it.x1 - 6, it.y1 - 13, it.x1 + it.size + 24, it.y1 + 5, "choice"});
        break;
      default: break;
    }
  }

  // Every fault of the area's items: a text whose ink reaches beyond the visible width, two
  // texts that overlap, a text that overlaps a field or glyph.
  std::vector<std::string> Fehler(const std::string& name) {
    const ViewArea* a = View_Area_Slot(area);
    const int sichtbar = a->x2 - a->x1;
    std::vector<Kasten> texte, felder;
    for (const ViewItem& it : a->items) Kaesten(it, &texte, &felder);
    std::vector<std::string> fehler;
    for (std::size_t i = 0; i < texte.size(); ++i) {
      if (texte[i].x2 > sichtbar) fehler.push_back(name + ": \"" + texte[i].was + "\" leaves the area");
      for (std::size_t j = i + 1; j < texte.size(); ++j)
        if (Schneiden(texte[i], texte[j]))
          fehler.push_back(name + ": \"" + texte[i].was + "\" overlaps \"" + texte[j].was + "\"");
      for (const Kasten& f : felder)
        if (Schneiden(texte[i], f)) fehler.push_back(name + ": \"" + texte[i].was + "\" overlaps " + f.was);
    }
    for (const Kasten& f : felder)
      if (f.x2 > sichtbar) fehler.push_back(name + ": " + f.was + " leaves the area");
    return fehler;
  }

  // Every index or exponent that does not stand at its symbol. An index is a short text in the
  // small font set 1 to 4 pixels below the baseline of a label (an exponent 3 to 7 above it)
  // whose text reaches it; its symbol is the label's last non-blank character before it. The
  // index starts at most 2 pixels after that character ("w" + "k", not "w k") and ends before
  // whatever follows on the label's line: the label's next character or the next item.
  std::vector<std::string> Indexfehler(const std::string& name) {
    const std::vector<ViewItem>& items = View_Area_Slot(area)->items;
    auto klein = [](const ViewItem& it) {
      const int f = it.font & 0xFFFF;
      return f == QWT_FONT_SYMBOL || f == QWT_FONT_INDEX;
    };
    auto ist_text = [](const ViewItem& it) {
      return it.kind == VI_TEXT || it.kind == VI_CHECKBOX || it.kind == VI_RADIO;
    };
    auto breite = [](const ViewItem& it, std::size_t n) {
      return Text_Width_In_Font(it.text.substr(0, n).c_str(), it.font);
    };
    std::vector<std::string> fehler;
    for (const ViewItem& ix : items) {
      if (ix.kind != VI_TEXT || !klein(ix) || ix.text.empty() || ix.text.size() > 4 ||
          ix.text.find(' ') != std::string::npos)
        continue;
      const ViewItem* basis = nullptr;
      for (const ViewItem& b : items) {
        const int dy = ix.y1 - b.y1;
        if (&b == &ix || !ist_text(b) || b.text.empty() || !((dy >= 1 && dy <= 4) || (dy >= -7 && dy <= -3))) continue;
        if (b.x1 > ix.x1 || ix.x1 > b.x1 + breite(b, b.text.size()) + 10) continue;
        if (basis == nullptr || b.x1 > basis->x1) basis = &b;
      }
      if (basis == nullptr) continue;
      const std::string was = name + ": \"" + basis->text + "\" + \"" + ix.text + "\"";
      std::size_t k = 0;
      for (std::size_t n = 1; n <= basis->text.size(); ++n)
        if (basis->text[n - 1] != ' ' && basis->x1 + breite(*basis, n) <= ix.x1 + 1) k = n;
      const int ende_symbol = basis->x1 + breite(*basis, k);
      if (k == 0 || ix.x1 - ende_symbol > 2) {
        fehler.push_back(was + " stands apart by " + std::to_string(ix.x1 - ende_symbol) + " px");
        continue;
      }
      // What follows: the label's next character, else the nearest item to the right on its line.
      const int ende_index = ix.x1 + Text_Width_In_Font(ix.text.c_str(), ix.font);
      int folgt = 1 << 20;
      const std::size_t j = basis->text.find_first_not_of(' ', k);
      if (j != std::string::npos) folgt = basis->x1 + breite(*basis, j);
      for (const ViewItem& n : items)
        if (&n != &ix && &n != basis && std::abs(n.y1 - basis->y1) <= 1 && n.x1 > ix.x1 &&
            (ist_text(n) || n.kind == VI_FLOAT))
          folgt = std::min(folgt, n.kind == VI_FLOAT ? n.x1 - 7 : n.kind == VI_TEXT ? n.x1 : n.x1 - 20);
      if (ende_index > folgt + 1) fehler.push_back(was + " runs into what follows by " + std::to_string(ende_index - folgt) + " px");
    }
    return fehler;
  }

  // Every tab drawn for concrete and masonry walls to DIN and to Eurocode with every group open
  // (creep and shrinkage with both sub-forms, the fire protection, the crack check with its limitation rows, the stresses, the horizontal
  // reinforcement, the compaction); `pruefen` looks at each drawn tab.
  void Jeder_Tab(const std::function<void(const std::string& variante, int tab)>& pruefen) {
    struct Variante {
      const char* name;
      int material, norm;
    };
    const Variante varianten[] = {{"concrete DIN", 0, 0}, {"concrete Eurocode", 0, KW_NORM_EUROCODE},
                                  {"masonry DIN", 1, 1}, {"masonry Eurocode", 1, KW_NORM_EUROCODE}};
    for (const Variante& v : varianten) {
      Kellerwand* w = Default_Wall();
      w->Material = v.material;
      w->Parameter.Norm = v.norm;
      ErddruckKopie c;
      Open_Nachweisparameter_Seiten(&w->Parameter, &c, W);
      seite.din_querschnittsausnutzung = 1;
      seite.din_rissnachweis = seite.ec_rissnachweis = 1;
      seite.din_rissbreite_last = seite.ec_rissbreite_last = 1;
      seite.din_mindestbew_zwang = seite.ec_mindestbew_zwang = 1;
      seite.din_spannungsnachweis = seite.ec_spannungsnachweis = 1;
      seite.querbewehrung = 1;
      seite.din_kriechen = seite.ec_kriechen = 1;
      seite.din_phi_berechnen = seite.ec_phi_berechnen = 1;
      seite.din_eps_cs_berechnen = seite.ec_eps_cs_berechnen = 1;
      c.verdichtung = 1;
      for (int tab = NWP_TAB_ERDDRUCK; tab <= NWP_TAB_MAUERWERK; ++tab) {
        Draw_Nachweisparameter_Tab(area, tab, W, c, w->Parameter);
        pruefen(v.name, tab);
      }
    }
  }

  int area = -1;
};

// Values out of range typed into the earth-pressure fields are refused: the field keeps the
// value it showed when the grid was built; values in range stay as typed.
TEST_F(NachweisparameterLayout, EarthPressureFieldsRefuseValuesOutOfRange) {
  Kellerwand* w = Default_Wall();
  ErddruckKopie c;
  Load_Erddruck_Kopie(w->Parameter, &c);
  c.delta_faktor = 0.667, c.delta_winkel = 12.0, c.mu = 0.5, c.e_vh = 8.0;
  Draw_Nachweisparameter_Tab(area, NWP_TAB_ERDDRUCK, W, c, w->Parameter);
  struct Fall {
    double* feld;
    double ein, aus;
  };
  const Fall faelle[] = {
      {&c.delta_faktor, 1.5, 0.667}, {&c.delta_faktor, -0.1, 0.667}, {&c.delta_faktor, 0.5, 0.5},
      {&c.delta_winkel, -10.0, 12.0}, {&c.delta_winkel, 95.0, 12.0}, {&c.delta_winkel, 0.0, 0.0},
      {&c.mu, 1.2, 0.5}, {&c.mu, -0.5, 0.5}, {&c.mu, 1.0, 1.0},
      {&c.e_vh, -3.0, 8.0}, {&c.e_vh, 20.0, 20.0},
  };
  for (const Fall& f : faelle) {
    const ViewItem* it = nullptr;
    for (const ViewItem& i : View_Area_Slot(area)->items)
      if (i.kind == VI_FLOAT && i.number == f.feld) it = &i;
    ASSERT_TRUE(it != nullptr && it->on_double != nullptr);
    *f.feld = f.ein;
    it->on_double(f.feld);
    EXPECT_DOUBLE_EQ(*f.feld, f.aus) << f.ein;
  }
}

// Faults the check finds in option pages of the other tabs under the GUI library's fonts, each
// with its cause; they are listed so that a new fault, or the mending of one of these, makes the
// test fail and the list is kept true.
const std::set<std::string> BEKANNTE_FEHLER = {};

TEST_F(NachweisparameterLayout, NoTextOverlapsOrLeavesItsArea) {
  std::set<std::string> alle;
  Jeder_Tab([&](const std::string& variante, int tab) {
    const auto f = Fehler("tab " + std::to_string(tab - NWP_TAB_ERDDRUCK + 1));
    SCOPED_TRACE(variante);
    // The earth-pressure tab, this sheet's own grid, has none.
    if (tab == NWP_TAB_ERDDRUCK) {
      EXPECT_TRUE(f.empty()) << variante << ": " << f.front();
    }
    alle.insert(f.begin(), f.end());
  });
  std::string neu, behoben;
  for (const std::string& s : alle)
    if (!BEKANNTE_FEHLER.count(s)) neu += s + "\n";
  for (const std::string& s : BEKANNTE_FEHLER)
    if (!alle.count(s)) behoben += s + "\n";
  EXPECT_EQ(neu, "") << "new layout faults";
  EXPECT_EQ(behoben, "") << "listed faults no longer found: remove them from the list";
}

// Indices and exponents stand at their symbols on every tab ("w" with its index "k" reads wk,
// not "w k"), and none runs into the text or field after it.
TEST_F(NachweisparameterLayout, IndicesStandAtTheirSymbols) {
  std::set<std::string> alle;
  Jeder_Tab([&](const std::string& variante, int tab) {
    const auto f = Indexfehler(variante + ", tab " + std::to_string(tab - NWP_TAB_ERDDRUCK + 1));
    alle.insert(f.begin(), f.end());
  });
  std::string gefunden;
  for (const std::string& s : alle) gefunden += s + "\n";
  EXPECT_EQ(gefunden, "");
}

}  // namespace
