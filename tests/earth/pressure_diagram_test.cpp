// Earth-pressure diagram: a golden drawing of two components with the level marks of a
// two-layer profile and the list of components (reviewed by eye in the rendered report), and
// the layout against hand calculations: horizontal scale with shrinking and rows, the fit
// test at a fixed scale, the vertical scale, equal widths, the frame's orientation.
#include "earth_golden.h"
#include "earth/pressure_diagram.h"

#include <gtest/gtest.h>
#include "earth/reset_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/allocation.h"
#include "text/cp850.h"
#include "markup/arrows_and_marks.h"
#include "markup/graphics_writer.h"
#include "markup/paragraph_writer.h"
#include "markup/symbol_legend.h"
#include "markup/value_list.h"
#include "zev/markup_reader.h"
#include "earth/state_block.h"

namespace {

using earth_test::Written;
using earth_test::Read_File;
using earth_test::Expect_Golden;

struct Zeile {
  double z1, z2, e1, e2;
  int mindest;
};

// A component owning its rows; `stil` picks the pair the rows are written to (4: e_w).
struct Komponente {
  ErddruckAnteil a{};
  Komponente(int stil, const std::vector<Zeile>& passiv, const std::vector<Zeile>& aktiv) {
    Init_ErddruckAnteil(&a, int(passiv.size()), int(aktiv.size()));
    a.stil = stil;
    a.farbmodus = 1;
    Fill(a.passiv, passiv, stil);
    Fill(a.aktiv, aktiv, stil);
    std::strcpy(a.passiv_symbol, "e");
    std::strcpy(a.aktiv_symbol, "e");
  }
  static void Fill(ErddruckBand* b, const std::vector<Zeile>& zs, int stil) {
    for (std::size_t i = 0; i < zs.size(); ++i) {
      b[i].z_oben = zs[i].z1;
      b[i].z_unten = zs[i].z2;
      double* e = stil == 4 ? b[i].e_w : b[i].e_h;
      e[0] = zs[i].e1;
      e[1] = zs[i].e2;
      b[i].mindest = zs[i].mindest;
    }
  }
  Komponente(const Komponente&) = delete;
  ~Komponente() { Free_ErddruckAnteil(&a); }
};

// Copies of the components side by side (the rows stay owned by the fixtures).
std::vector<ErddruckAnteil> Array(std::initializer_list<const Komponente*> ks) {
  std::vector<ErddruckAnteil> v;
  for (const Komponente* k : ks) v.push_back(k->a);
  return v;
}

ErddruckGrafikOptionen Defaults() {
  ErddruckGrafikOptionen o;
  Init_ErddruckGrafikOptionen(&o);
  return o;
}

// Options as the wall report sets them for a wall of 3 m (4 cm drawn height).
ErddruckGrafikOptionen Wall_Options() {
  ErddruckGrafikOptionen o = Defaults();
  o.hoehe = 5.0;
  o.breite = 16.0;
  o.massstab_z = 4.0 / 3.0;
  o.massstab_e = -1.0;
  o.rand_oben = 0.8;
  o.rand_links = o.rand_rechts = o.rand_unten = 0.2;
  o.abstand = 0.5;
  o.z_oben = 0;
  o.z_unten = 3;
  return o;
}

// Two layers (0–1.5 m, 1.5–4 m), ground water at 1.0 m.
struct DiagrammProfil {
  Bodenschicht schichten[2]{};
  Bodenprofil p{};
  DiagrammProfil() {
    schichten[0].dicke = 1.5;
    schichten[1].dicke = 2.5;
    p.n_schichten = 2;
    p.schichten = schichten;
    p.z_oben = 0;
    p.wasserstand = 1.0;
    p.aktivanteil = 1;
  }
};

ZevGraficBlock Grafic(const std::string& s) {
  ZevDocument doc;
  EXPECT_EQ(Parse_Zev_Text(s, &doc), 0) << doc.error << " line " << doc.error_line;
  for (const ZevBlock& b : doc.blocks)
    if (b.kind == ZEV_BLOCK_GRAFIC) return b.grafic;
  ADD_FAILURE() << "no drawing";
  return {};
}

std::vector<std::string> Texts(const ZevGraficBlock& g, int code) {
  std::vector<std::string> t;
  for (const ZevCommand& c : g.commands)
    if (c.code == code) t.push_back(c.text);
  return t;
}

// x (cm) of every axis: the first line after each pen class 3.
std::vector<double> Axes(const ZevGraficBlock& g) {
  std::vector<double> x;
  bool next = false;
  for (const ZevCommand& c : g.commands) {
    if (c.code == 4 && !c.numbers.empty()) next = c.numbers[0] == 3;
    if (c.code == 1 && next) {
      x.push_back(c.numbers[0]);
      next = false;
    }
  }
  return x;
}

class ErddruckGrafik : public earth_test::EarthResetTest {
 protected:
  void SetUp() override {
    EarthResetTest::SetUp();
  }
  void TearDown() override { SetUp(); EarthResetTest::TearDown(); }
};

// Golden: two components at the wall's options.
//   1 (earth, style 1): passive 2–3 m 0 → 30; active 0–1.5 m 0 → 4.5, 1.5–3 m 3 → 9 where the
//     minimum earth pressure governs (mark "M" and the caption);
//   2 (water, style 4): active 1–3 m 0 → 20.
// Level marks 0.00 m (profile top; the window top at the same level keeps its line only, no
// second text over the first), 1.50 m (layer boundary), 3.00 m (window bottom), and the
// ground-water mark at 1.00 m (the first component is style 1).
// Horizontal scale: P = 1, A = 2; V = 16 − 3 · 1 − 0.4 − 2 · 0.5 = 11.6 ≥ N = 1 + 2 · 2 = 5;
// S = 30 + 9 + 20 = 59; 11.6 / 59 = 0.19661 cm per kN/m².
TEST_F(ErddruckGrafik, TwoComponentsGolden) {
  Komponente erde(1, {{2, 3, 0, 30, 0}}, {{0, 1.5, 0, 4.5, 0}, {1.5, 3, 3, 9, 1}});
  std::strcpy(erde.a.aktiv_index, "agh");
  std::strcpy(erde.a.aktiv_titel, "aktiver Erddruck aus Bodeneigengewicht");
  std::strcpy(erde.a.passiv_index, "pgh");
  std::strcpy(erde.a.passiv_titel, "passiver Erddruck aus Bodeneigengewicht");
  Komponente wasser(4, {}, {{1, 3, 0, 20, 0}});
  std::strcpy(wasser.a.aktiv_index, "w");
  std::strcpy(wasser.a.aktiv_titel, "Wasserdruck");
  auto a = Array({&erde, &wasser});
  DiagrammProfil p;
  int ergebnis = 9;
  std::string s = Written([&](FILE* f) {
    ergebnis = Print_Erddruck_Grafik(f, Wall_Options(), &p.p, 2, a.data());
    Print_ErddruckAnteil_Liste(f, 1, 2, a.data());
  });
  EXPECT_EQ(ergebnis, 0);
  EXPECT_NEAR(Earth_State.Grafik_Massstab, 11.6 / 59, 1e-12);
  EXPECT_EQ(Earth_State.Grafik_Zeilen, 1);
  EXPECT_EQ(Mindesterddruck_Markiert, 1);
  Expect_Golden("diagram_two_components.zev", s);
  ZevGraficBlock g = Grafic(s);
  EXPECT_EQ(Texts(g, 3), (std::vector<std::string>{"0.00 m", "1.50 m", "3.00 m", "1.00 m"}));
  std::vector<std::string> t9 = Texts(g, 9);
  EXPECT_NE(std::find(t9.begin(), t9.end(), "M - Mindesterddruck maßgebend"_cp), t9.end());
  EXPECT_NE(s.find("#LAYOUT setYPositionCM 1 -0.2"), std::string::npos);
  // Axes: x = c + 30 (the passive half left of the first axis), then + c + 9 + g + c.
  const double u = 59 / 11.6, c = 1 * u, gap = 0.5 * u, sx = 11.6 / 59;
  std::vector<double> axes = Axes(g);
  ASSERT_EQ(axes.size(), 2u);
  EXPECT_NEAR(axes[0], (c + 30) * sx, 1e-5);
  EXPECT_NEAR(axes[1], (c + 30 + c + 9 + gap) * sx, 1e-5);
}

// Horizontal scale and result for default options (breite 5, label column 1, gaps 0.5,
// margins 0.25, at least 2 cm per active and 1 cm per passive figure):
//   one active half 0..10: V = 5 − 1 − 0.5 = 3.5 ≥ 2, scale 0.35, result 0;
//   one component with both halves (0..10 each): V = 5 − 2 − 0.5 − 0.5 = 2 < 3; shrinking by
//     0.9, 0.8, 0.7, 0.6 (compounding; the text height held at 0.15 from the second step, the
//     label column then 0.75): margins 0.25 · 0.3024 = 0.0756, gap 0.1512,
//     V = 5 − 1.5 − 0.1512 − 0.1512 = 3.1976 ≥ 3: result −1, scale 3.1976 / 20;
//   the same without shrinking: two rows at once, V = 10 − 3 = 7, result 1;
//   three active halves: six shrink steps stay below 6, then two rows: result 1, nothing written;
//   all ordinates zero: 10 cm per unit.
TEST_F(ErddruckGrafik, HorizontalScale) {
  struct Fall {
    const char* name;
    int komponenten;
    bool passiv;
    double ordinate;
    int keine_verkleinerung;
    int ergebnis;
    int zeilen;
    double massstab;
  };
  const std::vector<Fall> faelle = {
      {"one active", 1, false, 10, 0, 0, 1, 0.35},
      {"both halves", 1, true, 10, 0, -1, 1, 3.1976 / 20},
      {"both halves, no shrinking", 1, true, 10, 1, 1, 2, 7.0 / 20},
      {"three active", 3, false, 10, 0, 1, 2, -1},
      {"all zero", 2, true, 0, 0, 0, 1, 10.0},
  };
  for (const Fall& fall : faelle) {
    SetUp();
    std::vector<std::unique_ptr<Komponente>> ks;
    std::vector<ErddruckAnteil> a;
    for (int k = 0; k < fall.komponenten; ++k) {
      std::vector<Zeile> p;
      if (fall.passiv) p = {{0, 2, 0, fall.ordinate, 0}};
      ks.push_back(std::make_unique<Komponente>(0, p, std::vector<Zeile>{{0, 2, 0, fall.ordinate, 0}}));
      a.push_back(ks.back()->a);
    }
    ErddruckGrafikOptionen o = Defaults();
    o.z_unten = 2;
    o.keine_verkleinerung = fall.keine_verkleinerung;
    int ergebnis = 9;
    std::string s = Written([&](FILE* f) { ergebnis = Print_Erddruck_Grafik(f, o, nullptr, int(a.size()), a.data()); });
    EXPECT_EQ(ergebnis, fall.ergebnis) << fall.name;
    EXPECT_EQ(Earth_State.Grafik_Zeilen, fall.zeilen) << fall.name;
    if (fall.massstab > 0) {
      EXPECT_NEAR(Earth_State.Grafik_Massstab, fall.massstab, 1e-9) << fall.name;
    }
    EXPECT_EQ(s.empty(), fall.ergebnis == 1) << fall.name;
    // The null stream computes the same layout and writes nothing.
    EXPECT_EQ(Print_Erddruck_Grafik(nullptr, o, nullptr, int(a.size()), a.data()), fall.ergebnis) << fall.name;
  }
}

// A value label wider than the label column (1 cm) widens it: right-aligned at the column's
// outer edge, a wider label would begin on the axis of a figure that lies wholly on the other
// side (a cantilever's moment), its minus sign under the axis line. Text 0.2 cm high is capitals
// 0.2 cm, an em 0.2 / 0.73 = 0.27397 cm (DejaVu Sans); a label needs its width and 0.08 cm.
//   "-4280.3": 0.361 + 5 · 0.636 + 0.318 = 3.859 em = 1.0573 cm, column 1.1373 cm;
//     V = 16 − 1.1373 − 0.4 = 14.4627 cm for S = 4280.3;
//   "4280.3" (the figure to the right): 3.498 em = 0.9583 cm, column 1.0383 cm, V = 14.5617 cm;
//   "-240.3": 3.223 em = 0.8830 cm fits the column of 1 cm: V = 16 − 1 − 0.4 = 14.6 cm.
// The label ends at the column's edge and begins 0.08 cm or more off the axis.
TEST_F(ErddruckGrafik, LabelColumnHoldsTheWidestLabel) {
  struct Fall {
    double wert;
    const char* text;
    double verfuegbar;  // V, cm
  };
  const double em = 0.2 / 0.73;
  const std::vector<Fall> faelle = {
      {-4280.3, "-4280.3", 16 - (3.859 * em + 0.08) - 0.4},
      {4280.3, "4280.3", 16 - (3.498 * em + 0.08) - 0.4},
      {-240.3, "-240.3", 14.6},
  };
  for (const Fall& fall : faelle) {
    SetUp();
    Komponente k(3, {}, {{0, 3, 0, fall.wert, 0}});
    auto a = Array({&k});
    ZevGraficBlock g = Grafic(Written([&](FILE* f) { EXPECT_EQ(Print_Erddruck_Grafik(f, Wall_Options(), nullptr, 1, a.data()), 0); }));
    const double massstab = fall.verfuegbar / std::fabs(fall.wert);
    EXPECT_NEAR(Earth_State.Grafik_Massstab, massstab, 1e-9) << fall.text;
    std::vector<double> axes = Axes(g);
    ASSERT_EQ(axes.size(), 1u);
    bool gefunden = false;
    for (const ZevCommand& c : g.commands) {
      if (c.code != 10 || c.text != fall.text) continue;
      gefunden = true;
      const double aussen = axes[0] + std::max(fall.wert, 0.0) * massstab;  // the figure's outer edge
      EXPECT_GE(c.numbers[0] - Drawing_Text_Width(c.text.c_str(), 0.2) - aussen, 0.08 - 1e-5) << fall.text;
    }
    EXPECT_TRUE(gefunden) << fall.text;
  }
}

// A fixed horizontal scale: the first component whose active halves so far need more than the
// width left (breite − label columns − margins − gaps) is noted, and nothing is written.
//   0.2 cm per unit; widths 10 and 20: after the first 2 cm ≤ 5 − 1 − 0.5 = 3.5; after the
//   second 6 cm > 5 − 2 − 0.5 − 0.5 = 2: index 1.
TEST_F(ErddruckGrafik, FixedScaleTooWide) {
  Komponente k1(0, {}, {{0, 1, 0, 10, 0}}), k2(0, {}, {{0, 1, 0, 20, 0}});
  auto a = Array({&k1, &k2});
  ErddruckGrafikOptionen o = Defaults();
  o.massstab_e = 0.2;
  o.z_unten = 1;
  std::string s = Written([&](FILE* f) { EXPECT_EQ(Print_Erddruck_Grafik(f, o, nullptr, 2, a.data()), 1); });
  EXPECT_EQ(s, "");
  EXPECT_EQ(Earth_State.Grafik_Umbruch_Index, 1);
  s = Written([&](FILE* f) { EXPECT_EQ(Print_Erddruck_Grafik(f, o, nullptr, 1, a.data()), 0); });
  EXPECT_EQ(Earth_State.Grafik_Umbruch_Index, -1);
  EXPECT_NE(s, "");
}

// Vertical scale and frame: (hoehe − margins) / window height; 10 cm per m for a window of
// 0.01 m or less; with z_nach_unten other than 2 the y extent is flipped.
//   Defaults, window 0–2 m: (5 − 0.7) / 2 = 2.15 cm per m; y1 = 2 + 0.7 / 2.15 m → 2 · 2.15 +
//   0.7 = 5.0 cm, y2 = −0.5 cm.
TEST_F(ErddruckGrafik, VerticalScaleAndFrame) {
  Komponente k(0, {}, {{0, 2, 0, 10, 0}});
  auto a = Array({&k});
  struct Fall {
    double z_unten;
    int z_nach_unten;
    double y1, y2;  // cm
  };
  const std::vector<Fall> faelle = {
      {2.0, 2, 5.0, -0.5},
      {0.005, 2, 0.05 + 0.7, -0.5},
      {2.0, 1, -0.7, 2 * 2.15 + 0.5},
  };
  for (const Fall& fall : faelle) {
    SetUp();
    ErddruckGrafikOptionen o = Defaults();
    o.z_unten = fall.z_unten;
    o.z_nach_unten = fall.z_nach_unten;
    ZevGraficBlock g = Grafic(Written([&](FILE* f) { Print_Erddruck_Grafik(f, o, nullptr, 1, a.data()); }));
    EXPECT_NEAR(g.extents[2], fall.y1, 1e-5) << fall.z_unten;
    EXPECT_NEAR(g.extents[3], fall.y2, 1e-5) << fall.z_unten;
  }
}

// Equal widths: components of widths 10 and 30 both drawn 20 wide (factors 40 / (10 · 2) = 2
// and 40 / (30 · 2) = 2/3). breite 16: V = 16 − 2 − 0.5 − 0.5 = 13, S = 40, 0.325 cm per unit;
// the second axis stands at c + 20 + g = 1 + 6.5 + 0.5 = 8 cm (4.75 cm with own factors).
TEST_F(ErddruckGrafik, EqualWidths) {
  Komponente k1(0, {}, {{0, 1, 0, 10, 0}}), k2(0, {}, {{0, 1, 0, 30, 0}});
  auto a = Array({&k1, &k2});
  for (int gleich : {1, 0}) {
    SetUp();
    ErddruckGrafikOptionen o = Defaults();
    o.breite = 16;
    o.z_unten = 1;
    o.gleiche_breiten = gleich;
    ZevGraficBlock g = Grafic(Written([&](FILE* f) { EXPECT_EQ(Print_Erddruck_Grafik(f, o, nullptr, 2, a.data()), 0); }));
    std::vector<double> axes = Axes(g);
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_NEAR(axes[0], 0, 1e-9);
    EXPECT_NEAR(axes[1], gleich ? 8.0 : 4.75, 1e-5) << gleich;
  }
}

// A component without passive rows shows only the active title; a component not shown takes
// no room and no title; nothing at all for no components.
TEST_F(ErddruckGrafik, TitlesAndHiddenComponents) {
  Komponente k1(0, {}, {{0, 1, 0, 10, 0}}), k2(0, {{0, 1, 0, 5, 0}}, {{0, 1, 0, 5, 0}});
  std::strcpy(k1.a.aktiv_index, "agh");
  std::strcpy(k1.a.passiv_index, "pgh");
  std::strcpy(k2.a.aktiv_index, "x");
  std::strcpy(k2.a.passiv_index, "y");
  k2.a.gezeigt = 0;
  auto a = Array({&k1, &k2});
  ZevGraficBlock g = Grafic(Written([&](FILE* f) { Print_Erddruck_Grafik(f, Defaults(), nullptr, 2, a.data()); }));
  std::vector<std::string> t = Texts(g, 9);
  // The symbol with its index is one text, the index set after its base.
  EXPECT_NE(std::find(t.begin(), t.end(), "e╬\\agh╬r"_cp), t.end());
  EXPECT_EQ(std::find(t.begin(), t.end(), "e╬\\pgh╬r"_cp), t.end());
  EXPECT_EQ(std::find(t.begin(), t.end(), "e╬\\x╬r"_cp), t.end());
  EXPECT_EQ(Axes(g).size(), 1u);
  EXPECT_EQ(Written([&](FILE* f) { EXPECT_EQ(Print_Erddruck_Grafik(f, Defaults(), nullptr, 0, a.data()), 0); }), "");

  std::string liste = Written([&](FILE* f) { Print_ErddruckAnteil_Liste(f, 0, 2, a.data()); });
  EXPECT_NE(liste.find("e╬\\pgh╬r"_cp), std::string::npos);
  EXPECT_EQ(liste.find("e╬\\y╬r"_cp), std::string::npos);
}

// Level marks with other decimals, unit and reference level: (level − 1.0) with 1 decimal.
TEST_F(ErddruckGrafik, LevelMarkLabels) {
  Komponente k(0, {}, {{0, 3, 0, 10, 0}});
  auto a = Array({&k});
  DiagrammProfil p;
  ErddruckGrafikOptionen o = Defaults();
  o.z_unten = 3;
  o.bezugsniveau = 1.0;
  o.nachkommastellen = 1;
  std::strcpy(o.einheit, "mNN");
  ZevGraficBlock g = Grafic(Written([&](FILE* f) { Print_Erddruck_Grafik(f, o, &p.p, 1, a.data()); }));
  // No water mark: the first component is style 0. The window's top at the profile's top is
  // one mark.
  EXPECT_EQ(Texts(g, 3), (std::vector<std::string>{"-1.0 mNN", "0.5 mNN", "2.0 mNN"}));
}

// The level marks' depths as the drawing writes them (command 3 with a text): (depth, x, its
// baseline down the page, cm).
struct Markentext {
  double tiefe, x, y;
};
std::vector<Markentext> Mark_Texts(const ZevGraficBlock& g) {
  std::vector<Markentext> t;
  for (const ZevCommand& c : g.commands)
    if (c.code == 3 && !c.text.empty()) t.push_back({std::stod(c.text), c.numbers[0], c.numbers[1]});
  std::sort(t.begin(), t.end(), [](const Markentext& a, const Markentext& b) { return a.y < b.y; });
  return t;
}

// Level marks read down the page in the order of their depths, across the column over the marks'
// triangles and the column left of them, two depths of the two columns a text height apart (the
// capitals 0.24 · 0.6 = 0.144 cm high: their baselines at least two text heights apart). Walls as
// the report draws them (4 cm for the wall's height, the window from the head 0.30 m over the
// ground to the foot), their marks within a triangle's height (0.22 · 0.6 = 0.132 cm) of each
// other:
//   W1 made 12 m high (1 cm for 3 m): the ground 0.1 cm under the head; the boundary 1.20 m, the
//     water 1.60 m;
//   W4 made 15 m high (1 cm for 3.75 m), its first layer 0.05 m thick, the water 0.06 m: the ground,
//     the boundary and the water 0.080, 0.093 and 0.096 cm under the head;
//   W1 as an 11.70 m cantilever, the water 1.19 m, 1 cm over the boundary at 1.20 m.
// The upper mark keeps its triangle and its depth over it (the baseline 0.33 · 0.6 = 0.198 cm
// over its line); a lower one whose triangle would meet it writes its depth left of the marks, at
// its own line where that keeps the text height from the text over the head: at 12 m "0.00 m" has
// its middle on the ground's line, its capitals from 0.1 − 0.072 = 0.028 cm under the head's
// line, 0.226 cm under the baseline of "-0.30 m".
TEST_F(ErddruckGrafik, LevelMarksReadInTheOrderOfTheirDepths) {
  struct Fall {
    const char* name;
    double hoehe, schicht1, wasser;
  };
  for (const Fall& fall : {Fall{"W1 12 m", 12.0, 1.2, 1.6}, Fall{"W4 15 m", 15.0, 0.05, 0.06},
                           Fall{"W1 11.70 m, water 1.19 m", 11.7, 1.2, 1.19}}) {
    SetUp();
    Komponente k(1, {}, {{0, fall.hoehe - 0.3, 0, 10, 0}});
    auto a = Array({&k});
    DiagrammProfil p;
    p.schichten[0].dicke = fall.schicht1;
    p.schichten[1].dicke = 100;
    p.p.wasserstand = fall.wasser;
    ErddruckGrafikOptionen o = Wall_Options();
    o.z_oben = -0.3;
    o.z_unten = fall.hoehe - 0.3;
    o.massstab_z = 4.0 / fall.hoehe;
    const std::vector<Markentext> t =
        Mark_Texts(Grafic(Written([&](FILE* f) { Print_Erddruck_Grafik(f, o, &p.p, 1, a.data()); })));
    ASSERT_EQ(t.size(), 5u) << fall.name;
    double ueber = -1e300;  // x of the column over the marks: the texts that begin furthest right
    for (const Markentext& m : t) ueber = std::max(ueber, m.x);
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (i > 0) {
        EXPECT_LT(t[i - 1].tiefe, t[i].tiefe)
            << fall.name << ": " << t[i].tiefe << " m under " << t[i - 1].tiefe;
      }
      for (std::size_t j = i + 1; j < t.size(); ++j) {
        if ((t[i].x > ueber - 0.05) == (t[j].x > ueber - 0.05)) continue;
        EXPECT_GE(t[j].y - t[i].y, 2 * 0.144 - 1e-9)
            << fall.name << ": " << t[i].tiefe << " and " << t[j].tiefe;
      }
    }
    if (fall.hoehe == 12.0) {
      ASSERT_EQ(t[0].tiefe, -0.3);
      EXPECT_NEAR(t[1].y - 0.072, t[0].y + 0.198 + 0.1, 1e-3) << "\"0.00 m\" at its own line";
    }
  }
}

// The value labels (command 10) of a drawing: text, top and bottom (cm down the page; a label is
// anchored at its foot, 228, or at its top).
struct Wertetext {
  std::string text;
  double oben, unten;
};
std::vector<Wertetext> Value_Texts(const ZevGraficBlock& g, double texthoehe) {
  std::vector<Wertetext> t;
  for (const ZevCommand& c : g.commands)
    if (c.code == 10) {
      const double oben = c.numbers[4] == 228 ? c.numbers[1] - texthoehe : c.numbers[1];
      t.push_back({c.text, oben, oben + texthoehe});
    }
  std::sort(t.begin(), t.end(), [](const Wertetext& a, const Wertetext& b) { return a.oben < b.oben; });
  return t;
}

// A figure whose values do not fit its height at the diagram's scale makes the diagram taller, and
// the room asked for before it is the height it takes. The strip's vertical pressure on W1 made
// 1.00 m high under a slope (60 kN/m² from 0.20 to 0.40 m off the wall: e_pv,2 0.03 -> 1.46 at
// 0.18 m, 2.28 -> 2.36 at 0.31 m, 2.56 -> 2.52 at 0.45 m, 2.16 -> 2.11 at 0.50 m, 1.19 -> 1.25 at
// 0.68 m, 1.18 at the foot 0.70 m), 4 cm for the wall: its eleven values (two text heights and
// a gap, 0.533 cm, each) cannot stand in the 2.1 cm between "1.5" and the foot's line, as each
// must (none but the foot's under that line). The frame of the figures' 4 cm and the room of 0.8
// cm over them, 0.2 + 0.5 cm under them (5.5 cm) grows; every value stands in it, with as much
// room under the lowest as under a foot's value under the foot's line, the foot's "1.2" the
// lowest, the others over the foot's line. A figure that fits keeps the frame of its options.
TEST_F(ErddruckGrafik, CrowdedValuesMakeTheDiagramTaller) {
  struct Fall {
    const char* name;
    double z_oben, z_unten;
    std::vector<Zeile> zeilen;
    bool waechst;
  };
  const std::vector<Fall> faelle = {
      {"the strip's e_pv,2",
       -0.3,
       0.7,
       {{0, 0.18, 0, 0.03, 0},
        {0.18, 0.31, 1.46, 2.28, 0},
        {0.31, 0.45, 2.36, 2.56, 0},
        {0.45, 0.50, 2.52, 2.16, 0},
        {0.50, 0.68, 2.11, 1.19, 0},
        {0.68, 0.70, 1.25, 1.18, 0}},
       true},
      {"a figure that fits", 0, 3, {{0, 3, 0, 10, 0}}, false},
  };
  for (const Fall& fall : faelle) {
    SetUp();
    Komponente k(1, {}, fall.zeilen);
    auto a = Array({&k});
    ErddruckGrafikOptionen o = Wall_Options();
    o.z_oben = fall.z_oben;
    o.z_unten = fall.z_unten;
    o.massstab_z = 4.0 / (fall.z_unten - fall.z_oben);
    const ZevGraficBlock g =
        Grafic(Written([&](FILE* f) { Print_Erddruck_Grafik(f, o, nullptr, 1, a.data()); }));
    const double oben = std::min(g.extents[2], g.extents[3]), unten = std::max(g.extents[2], g.extents[3]);
    const double hoehe = unten - oben;
    EXPECT_NEAR(hoehe, Erddruck_Grafik_Hoehe(Erddruck_Grafik_Ausgelegt(o, 1, a.data())), 1e-6) << fall.name;
    if (!fall.waechst) {
      EXPECT_NEAR(hoehe, 5.5, 1e-6) << fall.name;
      continue;
    }
    EXPECT_GT(hoehe, 5.5 + 0.1) << fall.name;
    const std::vector<Wertetext> t = Value_Texts(g, o.texthoehe);
    ASSERT_FALSE(t.empty());
    // (in the frame, and its room under the lowest value as under the foot: the frame ends 0.2 +
    // 0.5 cm under the foot, a value under the foot's line reaches a text height and k past it)
    for (const Wertetext& w : t)
      EXPECT_TRUE(w.oben >= oben - 1e-5 && w.unten <= unten - (0.7 - (0.2 + 1.0 / 15)) + 1e-5)
          << fall.name << ": \"" << w.text << "\" from " << w.oben << " to " << w.unten << " cm, the frame "
          << oben << " to " << unten << " cm";
    if (fall.z_oben < 0) {
      // (the scale: the window's 1.0 m in the frame without its room over and under it)
      const double s = (hoehe - 1.5) / (fall.z_unten - fall.z_oben), fuss = fall.z_unten * s;
      EXPECT_EQ(t.back().text, "1.2") << "the foot's value the lowest";
      for (std::size_t i = 0; i + 1 < t.size(); ++i)
        EXPECT_LT((t[i].oben + t[i].unten) / 2, fuss) << "\"" << t[i].text << "\" under the foot's line";
    }
  }
}

// The column beside a figure's label column is as wide as the widest text set in it, whichever
// text is set there last: the next figure begins the gap between figures (0.5 cm) right of that
// text. The variable resultant pressure of the wall matrix's case26 (masonry, a strip surcharge
// on two cohesive layers), e_h: 0 at 0.29 m, 11.91 at 0.74 m, 9.33 at 0.97 m, a step 9.13 → 10.12
// at 1.00 m, 9.91 at 1.03 and 1.12 m, 4.60 at the foot 2.00 m; the window −0.50 to 2.00 m at the
// wall's options (4 cm for 2.5 m: 0.03 m is 0.048 cm). The values of 0.97 to 1.03 m, each a text
// of 0.2 cm with its room, crowd into 0.1 cm: "9.1", "10.1" and "9.9" stand beside, top down, the
// widest "10.1" (3 · 0.636 + 0.318 = 2.226 em of 0.2 / 0.73 cm = 0.610 cm) between the narrower
// ones (2 · 0.636 + 0.318 = 1.590 em = 0.436 cm): the column beside is 0.25 + 0.610 = 0.860 cm
// wide, not the 0.686 cm the last text "9.9" would take. Beside it the water pressure 0 → 8 from
// 1.2 m.
TEST_F(ErddruckGrafik, SideColumnHoldsItsWidestText) {
  Komponente erde(1, {},
                  {{0.29, 0.74, 0, 11.91, 0},
                   {0.74, 0.97, 11.91, 9.33, 0},
                   {0.97, 1.00, 9.33, 9.13, 0},
                   {1.00, 1.03, 10.12, 9.91, 0},
                   {1.03, 1.12, 9.91, 9.91, 0},
                   {1.12, 2.00, 9.91, 4.60, 0}});
  Komponente wasser(4, {}, {{1.2, 2.0, 0, 8, 0}});
  auto a = Array({&erde, &wasser});
  ErddruckGrafikOptionen o = Wall_Options();
  o.z_oben = -0.5;
  o.z_unten = 2.0;
  o.massstab_z = 4.0 / 2.5;
  const ZevGraficBlock g =
      Grafic(Written([&](FILE* f) { Print_Erddruck_Grafik(f, o, nullptr, 2, a.data()); }));
  const std::vector<double> achsen = Axes(g);
  ASSERT_EQ(achsen.size(), 2u);
  // The first figure's labels (active, right of its axis): those of its label column end at its
  // edge, the x they are set to; those beside begin 0.25 cm right of it, the x they are set to.
  struct Text {
    std::string text;
    double links, rechts;
  };
  std::vector<Text> texte;
  double spalte = 1e300;
  for (const ZevCommand& c : g.commands)
    if (c.code == 10 && c.numbers[0] > achsen[0] && c.numbers[0] < achsen[1]) {
      texte.push_back({c.text, c.numbers[0], c.numbers[0] + Drawing_Text_Width(c.text.c_str(), o.texthoehe)});
      spalte = std::min(spalte, c.numbers[0]);
    }
  std::vector<Text> daneben;
  for (const Text& t : texte)
    if (t.links > spalte + 1e-6) daneben.push_back(t);
  ASSERT_EQ(daneben.size(), 3u) << "the texts beside the label column";
  const auto breitester = std::max_element(daneben.begin(), daneben.end(), [](const Text& p, const Text& q) {
    return p.rechts - p.links < q.rechts - q.links;
  });
  ASSERT_EQ(breitester->text, "10.1");
  ASSERT_NE(breitester, daneben.end() - 1) << "the widest text beside set last";
  for (const Text& t : daneben)
    EXPECT_GE(achsen[1] - t.rechts, o.abstand - 1e-6)
        << "\"" << t.text << "\" ends " << achsen[1] - t.rechts << " cm before the next figure's axis";
  EXPECT_NEAR(achsen[1] - breitester->rechts, o.abstand, 1e-6)
      << "the next figure not the gap right of the widest text beside";
}

// Level marks whose lines would run through the text of another: at the wall's options (4/3 cm
// per m, label column 1 cm) a level mark's text stands 0.33 · 0.6 = 0.198 cm to 0.57 · 0.6 =
// 0.342 cm over its line (0.149 to 0.257 m of depth), beginning 0.084 cm before the mark;
// "0.00 m" is 3 · 0.636 + 2 · 0.318 + 0.974 = 3.518 em of 0.144 / 0.73 cm = 0.69 cm wide. Every
// mark writes its depth (the ground first): over its line where the other marks' lines and
// triangles keep 0.03 cm clear of the text, else under it (capitals from 0.03 cm under the line,
// under the water mark's bars):
//   window top 0.20 m over the ground (0.267 cm): over the ground's line "0.00 m" would meet the
//     −0.20 line: under its line; "-0.20 m" over its own;
//   a layer boundary 0.22 m under the ground (0.293 cm): "0.22 m" over its line would meet the
//     ground's line: under it;
//   ground water 0.2 m over the foot: "3.00 m" over the foot's line would meet the water mark's
//     triangle (0.132 cm over its level at 0.267 cm): under the foot's line; "2.80 m" over its
//     line.
// No line of the drawing meets the box of a level text (shrunk by 0.01 cm: glyphs touch it).
TEST_F(ErddruckGrafik, LevelMarkLinesClearOfTexts) {
  struct Fall {
    const char* name;
    double z_oben, schicht1, wasser;
    std::vector<std::string> texte;
  };
  const std::vector<Fall> faelle = {
      {"window top over the ground", -0.2, 1.5, 1.0, {"0.00 m", "-0.20 m", "1.50 m", "3.00 m", "1.00 m"}},
      {"layer boundary under the ground", 0.0, 0.22, 1.0, {"0.00 m", "0.22 m", "3.00 m", "1.00 m"}},
      {"ground water over the foot", 0.0, 1.5, 2.8, {"0.00 m", "1.50 m", "3.00 m", "2.80 m"}},
  };
  for (const Fall& fall : faelle) {
    SetUp();
    Komponente k(1, {}, {{fall.z_oben, 3, 0, 10, 0}});
    auto a = Array({&k});
    DiagrammProfil p;
    p.schichten[0].dicke = fall.schicht1;
    p.schichten[1].dicke = 4 - fall.schicht1;
    p.p.wasserstand = fall.wasser;
    ErddruckGrafikOptionen o = Wall_Options();
    o.z_oben = fall.z_oben;
    ZevGraficBlock g = Grafic(Written([&](FILE* f) { Print_Erddruck_Grafik(f, o, &p.p, 1, a.data()); }));
    EXPECT_EQ(Texts(g, 3), fall.texte) << fall.name;
    // (the drawing's commands are in cm on paper, depth downwards)
    struct Box {
      double x1, x2, z1, z2;
    };
    std::vector<Box> boxes;
    for (const ZevCommand& c : g.commands)
      if (c.code == 3 && !c.text.empty())
        boxes.push_back({c.numbers[0] + 0.01, c.numbers[0] + Level_Mark_Text_Width(c.text.c_str(), 0.6) - 0.01,
                         c.numbers[1] - 0.144 + 0.01, c.numbers[1] - 0.01});
    EXPECT_EQ(boxes.size(), std::count_if(fall.texte.begin(), fall.texte.end(), [](auto& t) { return !t.empty(); }));
    for (const ZevCommand& c : g.commands) {
      if (c.code != 1) continue;
      for (const Box& b : boxes) {
        // The segment clipped to the box (Liang–Barsky): a part left means it crosses.
        const double x0 = c.numbers[0], z0 = c.numbers[1], dx = c.numbers[2] - x0, dz = c.numbers[3] - z0;
        double t0 = 0, t1 = 1;
        bool drin = true;
        for (auto [pp, q] : {std::pair{-dx, x0 - b.x1}, {dx, b.x2 - x0}, {-dz, z0 - b.z1}, {dz, b.z2 - z0}}) {
          if (pp == 0) {
            drin = drin && q >= 0;
          } else if (pp < 0) {
            t0 = std::max(t0, q / pp);
          } else {
            t1 = std::min(t1, q / pp);
          }
        }
        EXPECT_FALSE(drin && t0 < t1) << fall.name << ": the line (" << x0 << ", " << z0 << ") to ("
                                      << c.numbers[2] << ", " << c.numbers[3] << ") through a level text";
      }
    }
  }
}


// A figure whose values crowd at one depth beyond any scale leaves them to the table and the
// diagram says so under its frame. Four steps within 0.03 m of the foot of a 3 m window (4 cm:
// 0.013 cm apart, a text height 0.15 m): 0 -> 10 to 2.95 m, 9 -> 9.5, 8 -> 8.5, 7 -> 7.5, 6 -> 6.5
// at the foot. The figure writes the head's "0.0" and the foot's "6.5", and of the values among
// the crowded lines the step of the largest, 10 -> 9 at 2.95 m (its line taken back first), over
// and under the lines; the steps of 2.96, 2.97 and 2.98 m it leaves out. Under the frame, where
// the minimum's caption stands (0.5 cm under the foot), a line says so: that the table after the
// diagram holds the values (the options say one follows), or else that not every value is written.
// The frame keeps its height (5.5 cm: 4 cm, 0.8 over, 0.7 under); with the minimum's caption too
// (a band marked), the line stands a line lower (a text height and 2k, 0.333 cm) and the frame
// grows by it; the room asked for before the diagram is the height it takes. A figure that
// writes every value says nothing.
TEST_F(ErddruckGrafik, ValuesLeftOutAreSaidUnderTheFrame) {
  struct Fall {
    const char* name;
    std::vector<Zeile> zeilen;
    int tabelle;
    const char* hinweis;  // (nullptr: none)
    double hoehe;
  };
  const std::vector<Zeile> stufen = {{0, 2.95, 0, 10, 0}, {2.95, 2.96, 9, 9.5, 0}, {2.96, 2.97, 8, 8.5, 0},
                                     {2.97, 2.98, 7, 7.5, 0}, {2.98, 3, 6, 6.5, 0}};
  std::vector<Zeile> mit_mindest = stufen;
  mit_mindest[0].mindest = 1;
  const std::vector<Fall> faelle = {
      {"a table follows", stufen, 1, "weitere Werte in der Tabelle", 5.5},
      {"no table follows", stufen, 0, "nicht alle Werte angeschrieben", 5.5},
      {"under the minimum's caption", mit_mindest, 1, "weitere Werte in der Tabelle", 5.5 + 0.2 + 2.0 / 15},
      {"every value written", {{0, 3, 0, 10, 0}}, 1, nullptr, 5.5},
  };
  for (const Fall& fall : faelle) {
    SetUp();
    Komponente k(1, {}, fall.zeilen);
    auto a = Array({&k});
    ErddruckGrafikOptionen o = Wall_Options();
    o.werte_tabelle = fall.tabelle;
    const ZevGraficBlock g = Grafic(Written([&](FILE* f) { Print_Erddruck_Grafik(f, o, nullptr, 1, a.data()); }));
    const double oben = std::min(g.extents[2], g.extents[3]), unten = std::max(g.extents[2], g.extents[3]);
    EXPECT_NEAR(unten - oben, fall.hoehe, 1e-6) << fall.name;
    EXPECT_NEAR(unten - oben, Erddruck_Grafik_Hoehe(Erddruck_Grafik_Ausgelegt(o, 1, a.data())), 1e-6) << fall.name;
    const std::vector<std::string> t9 = Texts(g, 9);
    const std::vector<Wertetext> werte = Value_Texts(g, o.texthoehe);
    std::vector<std::string> geschrieben;
    for (const Wertetext& w : werte) geschrieben.push_back(w.text);
    if (!fall.hinweis) {
      for (const char* h : {"weitere Werte in der Tabelle", "nicht alle Werte angeschrieben"})
        EXPECT_EQ(std::find(t9.begin(), t9.end(), std::string(h)), t9.end()) << fall.name;
      EXPECT_EQ(geschrieben, (std::vector<std::string>{"0.0", "10.0"})) << fall.name;
      continue;
    }
    EXPECT_NE(std::find(t9.begin(), t9.end(), std::string(fall.hinweis)), t9.end()) << fall.name;
    EXPECT_EQ(geschrieben, (std::vector<std::string>{"0.0", "10.0", "9.0", "6.5"})) << fall.name;
  }
}

// A value beside a figure's label column stands level with no depth a level mark of another depth
// writes (across the page it reads as that depth's). W1 as a 2.00 m cantilever (its first layer
// 0.10 m, the water at 0.09 m): the vertical part of its permanent resultant pressure, 0 -> 0.06 to
// 0.09 m, 0.05 -> 0.06 to 0.10 m, 0.08 -> 0.30 to 0.54 m, 0.30 -> 0.43 to 0.82 m, 0.43 -> 0.47 to
// 0.89 m, 1.34 -> 1.71 to 1.11 m, 1.71 -> 2.16 to 1.36 m, 1.96 -> 2.62 at the foot 1.70 m; marks at
// the window's top -0.30 m, the ground, the water, the boundary and the foot, the window 4 cm for
// its 2.00 m. A mark's depth stands over its triangle from 0.198 to 0.342 cm over its line:
// "1.70 m" from 3.66 to 3.80 cm under the window's top; the step's lower value "2.0" of 1.36 m,
// beside from 3.62 to 3.82 cm as the figure would set it clear of the triangles alone (0.2 cm a
// text), would reach into it. The figure finds no place for it clear of that text within 0.8 cm of
// its line and asks for more height: the diagram grows (the window 4.80 cm), and no value beside
// stands level with a depth written (each depth's capitals, 0.144 cm over its baseline).
TEST_F(ErddruckGrafik, NoValueBesideLevelWithADepthWritten) {
  Komponente k(1, {}, {{0.00, 0.09, 0.00, 0.06, 0}, {0.09, 0.10, 0.05, 0.06, 0}, {0.10, 0.54, 0.08, 0.30, 0},
                       {0.54, 0.82, 0.30, 0.43, 0}, {0.82, 0.89, 0.43, 0.47, 0}, {0.89, 1.11, 1.34, 1.71, 0},
                       {1.11, 1.36, 1.71, 2.16, 0}, {1.36, 1.70, 1.96, 2.62, 0}});
  auto a = Array({&k});
  DiagrammProfil p;
  p.schichten[0].dicke = 0.10;
  p.schichten[1].dicke = 1.90;
  p.p.wasserstand = 0.09;
  ErddruckGrafikOptionen o = Wall_Options();
  o.z_oben = -0.30;
  o.z_unten = 1.70;
  o.massstab_z = 2.0;
  const ZevGraficBlock g = Grafic(Written([&](FILE* f) { Print_Erddruck_Grafik(f, o, &p.p, 1, a.data()); }));
  // (the drawing's commands in cm on paper, depth downwards; a depth's text stands on its
  // baseline, 0.198 cm over its line, a value's text from its top, o.texthoehe high)
  struct Strecke {
    std::string text;
    double oben, unten;
  };
  std::vector<Strecke> tiefen, daneben;
  double kopf = 1e300, fuss = -1e300;
  for (const ZevCommand& c : g.commands) {
    if (c.code == 3 && !c.text.empty()) {
      tiefen.push_back({c.text, c.numbers[1] - Level_Mark_Text_Height * 0.6, c.numbers[1]});
      kopf = std::min(kopf, c.numbers[1] + Level_Mark_Text_Baseline * 0.6);
      fuss = std::max(fuss, c.numbers[1] + Level_Mark_Text_Baseline * 0.6);
    }
    if (c.code == 10 && c.numbers.size() > 4 && c.numbers[4] == 201)  // (beside an active figure's labels)
      daneben.push_back({c.text, c.numbers[1], c.numbers[1] + o.texthoehe});
  }
  ASSERT_EQ(tiefen.size(), 5u);
  EXPECT_GT(fuss - kopf, 4.0 + 0.5) << "the window grown from the 4 cm of its options";
  EXPECT_FALSE(daneben.empty());
  for (const Strecke& w : daneben)
    for (const Strecke& t : tiefen)
      EXPECT_FALSE(w.oben < t.unten && t.oben < w.unten)
          << "\"" << w.text << "\" (" << w.oben << " to " << w.unten << " cm) level with \"" << t.text << "\" (" << t.oben
          << " to " << t.unten << " cm)";
}

}  // namespace
