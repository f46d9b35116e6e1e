// Drawing of one earth-pressure figure: two small golden drawings (a signed figure with a jump,
// a kink, a sign change, sign circles and the minimum mark; an earth figure with a band without
// ordinates), checked by eye once in the rendered report, and structural checks of the
// commands read back with the mark-up reader.
#include "earth_golden.h"
#include "earth/pressure_figure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/allocation.h"
#include "markup/graphics_writer.h"
#include "zev/markup_reader.h"

namespace {

using earth_test::Read_File;
using earth_test::Expect_Golden;

// Drawing scales of the tests: 0.2 cm per kN/m² (u = 5 units per cm), 1 cm per m (m = 1);
// label column 1 cm (c = 5 units), text height 0.2 cm (t = 0.2 m).
constexpr double U = 5, M = 1, C = 5, T = 0.2;

struct FigurZeile {
  double z1, z2, e1, e2;
  int mindest;
};

ErddruckBand* Figure_Rows(const std::vector<FigurZeile>& zs) {
  auto* b = static_cast<ErddruckBand*>(Realloc_Or_Exit(nullptr, sizeof(ErddruckBand) * zs.size(), 0));
  Init_ErddruckBand(static_cast<int>(zs.size()), b);
  for (std::size_t i = 0; i < zs.size(); ++i) {
    b[i].z_oben = zs[i].z1;
    b[i].z_unten = zs[i].z2;
    b[i].e_h[0] = zs[i].e1;
    b[i].e_h[1] = zs[i].e2;
    b[i].e_v[0] = b[i].e_v[1] = 0;
    b[i].mindest = zs[i].mindest;
  }
  return b;
}

struct FigurKomponente {
  ErddruckAnteil a{};
  FigurKomponente(int stil, int farbmodus, const std::vector<FigurZeile>& passiv,
                  const std::vector<FigurZeile>& aktiv) {
    Init_ErddruckAnteil(&a, 0, 0);
    a.stil = stil;
    a.farbmodus = farbmodus;
    a.leer_marke = 1e100;
    a.n_passiv = static_cast<int>(passiv.size());
    a.passiv = passiv.empty() ? nullptr : Figure_Rows(passiv);
    a.n_aktiv = static_cast<int>(aktiv.size());
    a.aktiv = aktiv.empty() ? nullptr : Figure_Rows(aktiv);
    a.passiv_faktor = a.aktiv_faktor = 1.0;
    a.passiv_dezimalen = a.aktiv_dezimalen = 1;
  }
  ~FigurKomponente() { Free_ErddruckAnteil(&a); }
};

double Max_Ordinate(int n, const ErddruckBand* b, double faktor) {
  double v = 0;
  for (int i = 0; i < n; ++i)
    for (double e : b[i].e_h)
      if (e != 1e100) v = std::max(v, e * faktor);
  return v;
}

// A drawing as the diagram frames it: passive figure left of the axis, active one right of it,
// the axis, depths 0 to z_bottom growing downwards.
std::string Diagram(const FigurKomponente& k, ErddruckGrafikOptionen o, double z_bottom) {
  const ErddruckAnteil& a = k.a;
  const double pmax = Max_Ordinate(a.n_passiv, a.passiv, a.passiv_faktor);
  const double amax = Max_Ordinate(a.n_aktiv, a.aktiv, a.aktiv_faktor);
  const double x0 = C + pmax;
  FILE* f = std::tmpfile();
  Reset_Grafic_Writer();
  Mindesterddruck_Markiert = 0;
  Write_Grafic_Header(f, -0.2 * U, z_bottom + 0.7 * M, x0 + amax + C + 0.2 * U, -0.5 * M, 1 / U, 1 / M, 0, nullptr);
  std::fprintf(Plot_Stream, " 13 %lf\n", 0.2);
  std::fprintf(Plot_Stream, " 4 %d\n 7 %d\n", 1, 4);
  Draw_Erddruck_Figur(&a, a.n_passiv, a.passiv, a.passiv_faktor, a.passiv_dezimalen, 0, x0, pmax, C, T, U, M, o);
  Draw_Erddruck_Figur(&a, a.n_aktiv, a.aktiv, a.aktiv_faktor, a.aktiv_dezimalen, 1, x0, amax, C, T, U, M, o);
  std::fprintf(Plot_Stream, " 4 %d\n", 3);
  Draw_Line(x0, o.z_oben, x0, std::min(o.z_unten, z_bottom));
  std::fprintf(Plot_Stream, " -1\n");
  std::fflush(f);
  std::rewind(f);
  std::string s;
  int ch;
  while ((ch = std::fgetc(f)) != EOF) s += char(ch);
  std::fclose(f);
  Reset_Grafic_Writer();
  return s;
}

ErddruckGrafikOptionen Optionen(double z_oben = 0, double z_unten = 100) {
  ErddruckGrafikOptionen o;
  Init_ErddruckGrafikOptionen(&o);
  o.z_oben = z_oben;
  o.z_unten = z_unten;
  return o;
}

std::vector<ZevCommand> Commands(const std::string& s) {
  ZevDocument doc;
  EXPECT_EQ(Parse_Zev_Text(s, &doc), 0) << doc.error;
  EXPECT_EQ(doc.blocks.size(), 1u);
  return doc.blocks.empty() ? std::vector<ZevCommand>{} : doc.blocks[0].grafic.commands;
}

// Texts of the labels (command 10) in the order written.
std::vector<std::string> Figure_Texts(const std::vector<ZevCommand>& cs, int code = 10) {
  std::vector<std::string> t;
  for (const ZevCommand& c : cs)
    if (c.code == code) t.push_back(c.text);
  return t;
}

int Count(const std::vector<ZevCommand>& cs, int code) {
  return static_cast<int>(std::count_if(cs.begin(), cs.end(), [&](const ZevCommand& c) { return c.code == code; }));
}

// Signed figure (style 0, colours), active side, extent 18 (jump test 0.9, kink test 1.8):
//   0–1 m 0 → 10, 1–2 m 10 → 12: kink at 1 m, slopes 10/5 = 2 and 2/5 = 0.4 (change 1.6);
//   2–3 m 18 → 8: jump of 6 at 2 m, both 12.0 and 18.0 labelled;
//   3–4 m 8 → −4: sign change at 3 + 8/12 = 3.667 m; kink at 3 m (slopes −2, −2.4; change 0.4);
//   4–4.5 m −4 → −4 with the minimum mark: "M" at the centroid of its part.
// Two kinks: int(0.33 · 2 + 0.5) = 1 is visited, the one at 1 m (10.0).
// Sign circles (radius u·t/m = 1 unit, 0.2 cm; 0.2 m high, kept 1.25 · 0.2 = 0.25 m off every
// value line), drawn after the value lines: the first segment's middle 1.833 m lies 0.167 m
// above the jump's line at 2 m, so its "+" goes to the middle of the longest part between the
// lines at 0, 1 (kink), 2 (jump) and the sign change at 3.667 m: 2.833 m (e = 18 − 10 · 0.833
// = 9.67 > 1). The second segment (3.667–4.5 m, no line inside it) keeps clear of the "M" too,
// set before the circles at (2.4 cm, 4.25 m), 0.2 cm high: at its middle 4.083 m the circle
// (x 2.4 cm ± 0.2 + 0.05, its room ± 0.25 m) meets the letter (4.15–4.35 m), so it stands at the
// place along the segment nearest the middle whose room ends above 4.15 m and keeps 0.25 m from
// the foot's line: 3.667 + 0.833 · 17/64 = 3.888 m (e = 8 − 12 · 0.888 = −2.66, "-").
// Passive side 0–4.5 m 0 → 9: labels 0.0 and 9.0, one "+" circle at 2.25 m (4.5).
TEST(ErddruckFigur, SignedFigureGolden) {
  FigurKomponente k(0, 1, {{0, 4.5, 0, 9, 0}},
                    {{0, 1, 0, 10, 0}, {1, 2, 10, 12, 0}, {2, 3, 18, 8, 0}, {3, 4, 8, -4, 0},
                     {4, 4.5, -4, -4, 1}});
  std::string s = Diagram(k, Optionen(), 4.5);
  Expect_Golden("figure_signed.zev", s);
  auto cs = Commands(s);
  // (each figure's value labels written after its parts: laid out once they are all known)
  EXPECT_EQ(Figure_Texts(cs), (std::vector<std::string>{"+", "0.0", "9.0",                               // passive
                                                         "+", "-", "0.0", "12.0", "18.0", "-4.0", "10.0"}));  // active
  EXPECT_EQ(Figure_Texts(cs, 9), std::vector<std::string>{"M"});
  EXPECT_EQ(Mindesterddruck_Markiert, 1);
  // The negative part of 3–4 m: a triangle from the crossing at 3.667 m to (−4 at 4 m), in red
  // (50 255 0 0 before it). x0 = 5 + 9 = 14 units = 2.8 cm; −4 lies at 10 units = 2.0 cm.
  bool rot_dreieck = false;
  for (std::size_t i = 1; i < cs.size(); ++i)
    if (cs[i].code == 18 && cs[i].numbers.size() == 7 && std::abs(cs[i].numbers[3] - 2.0) < 1e-6 &&
        std::abs(cs[i].numbers[4] - 4.0) < 1e-6 && std::abs(cs[i].numbers[2] - 11.0 / 3) < 1e-5) {
      const ZevCommand& farbe = cs[i - 1];
      rot_dreieck |= farbe.code == 50 && farbe.numbers == std::vector<double>{255, 0, 0};
    }
  EXPECT_TRUE(rot_dreieck);
  // Colour mode 1 wraps each sign circle in the commands 61, 59 ... 60.
  EXPECT_EQ(Count(cs, 61), 3);
  EXPECT_EQ(Count(cs, 60), 3);
  // The letter in the palette's colour 3 (7 3), and its part's red set again right after it.
  for (std::size_t i = 0; i + 1 < cs.size(); ++i) {
    if (cs[i].code == 9 && cs[i].text == "M") {
      EXPECT_EQ(cs[i + 1].code, 50);
      EXPECT_EQ(cs[i + 1].numbers, (std::vector<double>{255, 0, 0}));
    }
  }
  // The "-" circle (its sign, command 10 "-") clear of the letter: at 3.888 m, not 4.083 m.
  for (const ZevCommand& c : cs) {
    if (c.code == 10 && c.text == "-") { EXPECT_NEAR(c.numbers[1], 11.0 / 3 + 2.5 / 3 * 17 / 64, 1e-4); }
  }
}

// A kink is labelled in a signed earth figure (style 0) but not in a result curve over the depth
// (style 3: forces, reinforcement, eccentricities), where nothing on the page would say what the
// value at a bend of the curve is. The active rows of the signed golden figure: the kink at 1 m
// (10.0) is the only label that differs; head 0.0, the jump's 12.0 and 18.0 and the foot -4.0
// stand in both.
TEST(ErddruckFigur, KinksLabelledInEarthFiguresOnly) {
  const std::vector<FigurZeile> aktiv = {
      {0, 1, 0, 10, 0}, {1, 2, 10, 12, 0}, {2, 3, 18, 8, 0}, {3, 4, 8, -4, 0}, {4, 4.5, -4, -4, 0}};
  struct Fall {
    int stil;
    bool knick;
  };
  for (const Fall& f : {Fall{0, true}, Fall{3, false}}) {
    FigurKomponente k(f.stil, 0, {}, aktiv);
    const std::vector<std::string> texte = Figure_Texts(Commands(Diagram(k, Optionen(), 4.5)));
    for (const char* immer : {"0.0", "12.0", "18.0", "-4.0"})
      EXPECT_NE(std::find(texte.begin(), texte.end(), immer), texte.end()) << "style " << f.stil << ": " << immer;
    EXPECT_EQ(std::find(texte.begin(), texte.end(), "10.0") != texte.end(), f.knick) << "style " << f.stil;
  }
}

// A signed figure in colours writes each value in the colour of its sign's outer part, blue for
// a positive value (and 0), red for a negative one, whatever it drew last before the label: the
// head's -2.0 after the band's positive part (0-1 m from -2 to 10), the jump's 8.0 and 12.0 at
// 3 m, the foot's -6.0 and the extreme 14.0 at 2 m, written after the walk (after the last step
// line, drawn black). Styles 0 (earth pressure with signs), 3 (results over the depth) and 5
// (two figures), colours by mode commands (1) and plain (2); a figure without colours (0) writes
// every value black.
TEST(ErddruckFigur, SignedValuesInTheColourOfTheirSign) {
  const std::vector<FigurZeile> aktiv = {
      {0, 1, -2, 10, 0}, {1, 2, 10, 14, 0}, {2, 3, 14, 8, 0}, {3, 4, 12, -4, 0}, {4, 4.5, -4, -6, 0}};
  const std::vector<double> blau{0, 0, 255}, rot{255, 0, 0}, schwarz{0, 0, 0};
  for (int stil : {0, 3, 5})
    for (int farbmodus : {0, 1, 2}) {
      const std::vector<ZevCommand> cs =
          Commands(Diagram(FigurKomponente(stil, farbmodus, {}, aktiv), Optionen(), 4.5));
      std::vector<double> farbe = schwarz;
      int werte = 0;
      for (const ZevCommand& c : cs) {
        if (c.code == 50) farbe = c.numbers;
        if (c.code != 10 || c.text.find_first_of("0123456789") == std::string::npos) continue;
        ++werte;
        const std::vector<double>& soll = farbmodus == 0 ? schwarz : c.text[0] == '-' ? rot : blau;
        EXPECT_EQ(farbe, soll) << "style " << stil << ", colour mode " << farbmodus << ": " << c.text;
      }
      EXPECT_EQ(werte, 5) << "style " << stil << ", colour mode " << farbmodus;
    }
}

// Earth figure (style 1): labels at both ends of every band higher than 2 (k + t), arrow heads
// on the axis where the figure is wider than 0.1 cm, the bottom arrow; the band 1.5–2.5 m
// without ordinates gets int(3 · 1 + 0.5) = 3 symbols plus one at its bottom.
TEST(ErddruckFigur, EarthFigureWithAnEmptyBandGolden) {
  FigurKomponente k(1, 0, {{0, 4, 0, 8, 0}},
                    {{0, 1.5, 0, 9, 0}, {1.5, 2.5, 1e100, 1e100, 0}, {2.5, 4, 12, 20, 0}});
  std::string s = Diagram(k, Optionen(), 4);
  Expect_Golden("figure_earth.zev", s);
  auto cs = Commands(s);
  EXPECT_EQ(Figure_Texts(cs), (std::vector<std::string>{"0.0", "8.0", "0.0", "9.0", "12.0", "20.0"}));
  int symbole = 0;
  for (const ZevCommand& c : cs) symbole += c.code == 18 && c.numbers.size() == 15;
  EXPECT_EQ(symbole, 4);
  // Earth colours: (200, 80, 40) for the positive parts.
  int erdfarbe = 0;
  for (const ZevCommand& c : cs) erdfarbe += c.code == 50 && c.numbers == std::vector<double>{200, 80, 40};
  EXPECT_GT(erdfarbe, 0);
  EXPECT_EQ(Mindesterddruck_Markiert, 0);
}

// A signed figure (style 3, as the utilisation diagrams draw it) broken by bands without
// ordinates that say why: 0–1 m 1 → 2; 1–2 m none ("phi <= 0"); 2–2.5 m 5 → 9, 2.5–4 m 9 → 6.
// Nothing is drawn across 1–2 m (a line from 2.0 at 1 m to 5.0 at 2 m would read as values there);
// the piece above ends as a foot does (its line to the label column at 1 m, "2.0"), the piece
// below begins as a head does (its line at 2 m, "5.0"), and the reason stands beside the stretch,
// at its middle 1.5 m (the text 0.2 m high from 1.4 m). The lower piece's extreme 9.0 stands at
// its own depth 2.5 m (its line there), not at the drawn length above it (0.5 + 1.0 = 1.5 m from
// the top).
TEST(ErddruckFigur, BrokenWhereNoOrdinates) {
  FigurKomponente k(3, 0, {}, {{0, 1, 1, 2, 0}, {1, 2, 1e100, 1e100, 0}, {2, 2.5, 5, 9, 0}, {2.5, 4, 9, 6, 0}});
  std::snprintf(k.a.aktiv[1].leer_text, sizeof k.a.aktiv[1].leer_text, "%s", "phi <= 0");
  const auto cs = Commands(Diagram(k, Optionen(), 4));
  // (written in cm: the axis at x = 1 cm, the band symbols beside it up to 1.4 cm)
  for (const ZevCommand& c : cs) {
    if (c.code != 1 || std::max(c.numbers[0], c.numbers[2]) < 1.5) continue;
    const double z1 = std::min(c.numbers[1], c.numbers[3]), z2 = std::max(c.numbers[1], c.numbers[3]);
    EXPECT_FALSE(z1 < 1.5 && z2 > 1.5) << "a line across the stretch without ordinates, from z = " << z1 << " to " << z2;
  }
  // Value lines to the label column (level lines from the figure to beyond the band symbols) at
  // the ends of the stretch and at the extreme.
  std::vector<double> zeilen;
  for (const ZevCommand& c : cs)
    if (c.code == 1 && c.numbers[1] == c.numbers[3] && std::max(c.numbers[0], c.numbers[2]) > 1.5)
      zeilen.push_back(c.numbers[1]);
  for (double z : {1.0, 2.0, 2.5})
    EXPECT_NE(std::find_if(zeilen.begin(), zeilen.end(), [&](double y) { return std::abs(y - z) < 1e-9; }), zeilen.end())
        << "no value line at z = " << z;
  auto bei = [&](const std::string& text) {
    for (const ZevCommand& c : cs)
      if (c.code == 10 && c.text == text) return c.numbers[1];
    return -1.0;
  };
  for (const char* wert : {"1.0", "2.0", "5.0", "9.0", "6.0", "phi <= 0"}) EXPECT_GE(bei(wert), 0.0) << wert;
  EXPECT_NEAR(bei("phi <= 0"), 1.4, 1e-9);
  EXPECT_NEAR(bei("9.0"), 2.5, 0.2);
}

// The sign circles of a signed figure (radius 0.2 cm = 0.2 m = 1 unit) against the lines drawn
// across them: a value line through a circle strikes its sign, and so does the axis (or the
// figure's edge) where the figure is narrower than the circle. A circle stands halfway between
// axis and edge, so the figure must be 2 · 1 + 2 · 0.05 cm (5 units per cm) = 2.5 units wide
// there. Per case the depths of the circles, hand-placed: the segment's middle where no value
// line comes within 1.25 · 0.2 m and the figure is wide enough, else the middle of the longest
// part between the lines that is, else the place nearest the middle that is (beside a line, or
// one of the places 1/64 of the segment apart).
//   extreme just off the middle: 0–1.9 m 0 → 10, 1.9–4 m 10 → 0; lines at 0, 1.9 (extreme, 10.0),
//     4; middle 2.0 is 0.1 m from 1.9: parts 1.9 and 2.1 long, the second's middle 2.95 m
//     (e = 10 · 1.05 / 2.1 = 5);
//   extreme in the middle: 0–2 m 0 → 10, 2–4 m 10 → 0: equal parts, the upper one's middle 1.0 m;
//   no line near the middle: 0–4 m 0 → 10 (lines at 0 and 4 only): 2.0 m;
//   beside a line: 0–1 m −5 → 0 ("-" at 0.5), 1–1.45 m 0 → 10, 1.45–1.9 m 10 → 8; lines at 0,
//     1.45 (extreme) and 1.9: the middle 1.45 and the parts' middles 1.225 and 1.675 (0.225 m
//     from a line) are not clear; 1.45 − 0.25 = 1.2 m is (e = 10 · 0.2 / 0.45 = 4.4);
//   a bump too short for its sign: 0–1 m −5 → −5, 1–1.2 m −5 → 3, 1.2–1.4 m 3 → −5, 1.4–2 m
//     −5 → −5; lines at 0, 1.0 (the first extreme), 1.2 (3.0) and 2; the "+" segment 1.125 to
//     1.275 m has no place 0.2 m from the line at 1.2: no circle; "-" at 0.5625 and 1.6375;
//   three segments: 0–2 m 4 → −4 (sign change at 1 m, which draws no line), 2–3 m −4 → −4, a jump
//     to 6 at 3 m, 3–4 m 6 → 6; lines at 0, 3 (jump) and 4: the middles 2.0 and 3.5 m are clear
//     of them; at the first one's middle 0.5 m the figure is 4 − 4 · 0.5 = 2 wide, too narrow:
//     4 − 4 z ≥ 2.5 up to z = 0.375 m (24/64 of the segment), 0.375 m from the line at 0;
//   narrow at the middle: 0–4 m 0 → 4; at 2.0 m 2 wide: the nearest place 2.5 wide is 2.5 m;
//   nowhere wide enough: 0–4 m 0 → 2: no circle.
TEST(ErddruckFigur, SignCirclesClearOfValueLines) {
  struct Fall {
    const char* name;
    std::vector<FigurZeile> zeilen;
    std::vector<double> kreise;  // depths of the circles, top down
  };
  const std::vector<Fall> faelle = {
      {"extreme just off the middle", {{0, 1.9, 0, 10, 0}, {1.9, 4, 10, 0, 0}}, {2.95}},
      {"extreme in the middle", {{0, 2, 0, 10, 0}, {2, 4, 10, 0, 0}}, {1.0}},
      {"no line near the middle", {{0, 4, 0, 10, 0}}, {2.0}},
      {"beside a line", {{0, 1, -5, 0, 0}, {1, 1.45, 0, 10, 0}, {1.45, 1.9, 10, 8, 0}}, {0.5, 1.2}},
      {"a bump too short for its sign",
       {{0, 1, -5, -5, 0}, {1, 1.2, -5, 3, 0}, {1.2, 1.4, 3, -5, 0}, {1.4, 2, -5, -5, 0}},
       {0.5625, 1.6375}},
      {"three segments", {{0, 2, 4, -4, 0}, {2, 3, -4, -4, 0}, {3, 4, 6, 6, 0}}, {0.375, 2.0, 3.5}},
      {"narrow at the middle", {{0, 4, 0, 4, 0}}, {2.5}},
      {"nowhere wide enough", {{0, 4, 0, 2, 0}}, {}},
  };
  for (const Fall& fall : faelle) {
    FigurKomponente k(0, 1, {}, fall.zeilen);
    auto cs = Commands(Diagram(k, Optionen(), 4));
    std::vector<std::pair<double, double>> kreise;  // (x, z) in cm
    for (const ZevCommand& c : cs)
      if (c.code == 10 && (c.text == "+" || c.text == "-")) kreise.push_back({c.numbers[0], c.numbers[1]});
    ASSERT_EQ(kreise.size(), fall.kreise.size()) << fall.name;
    for (std::size_t i = 0; i < kreise.size(); ++i) {
      EXPECT_NEAR(kreise[i].second, fall.kreise[i], 1e-6) << fall.name;
      // Clear of the axis (x0 = 1 cm) and of the edge of the figure by 0.05 cm.
      double e = 0;
      for (const FigurZeile& z : fall.zeilen)
        if (z.z1 <= kreise[i].second && kreise[i].second <= z.z2)
          e = z.e1 + (z.e2 - z.e1) * (kreise[i].second - z.z1) / (z.z2 - z.z1);
      const double mitte = std::abs(kreise[i].first - C / U);
      EXPECT_GE(mitte - T, 0.05 - 1e-9) << fall.name << ": the axis through the circle at " << kreise[i].second;
      EXPECT_GE(std::abs(e) / U - mitte - T, 0.05 - 1e-9) << fall.name << ": the edge through the circle";
      for (const ZevCommand& c : cs) {
        if (c.code != 1 || c.numbers[1] != c.numbers[3]) continue;
        const double x1 = std::min(c.numbers[0], c.numbers[2]), x2 = std::max(c.numbers[0], c.numbers[2]);
        if (x1 < kreise[i].first && kreise[i].first < x2) {
          EXPECT_GE(std::abs(c.numbers[1] - kreise[i].second), T) << fall.name << ": a line at " << c.numbers[1];
        }
      }
    }
  }
}

// An extreme's label whose place (above its line) another label holds stands on the other side of
// its line, not moved off it through its own line: 0–0.45 m 2 → −4 (sign change at 0.15 m), 0.45–2 m
// −4 → 10. The head's "2.0" takes 1/15 to 1/15 + 0.2 m (k = m/15, text 0.2 m) and keeps 0.1 m
// clear around it; the negative segment's extreme −4 at 0.45 m would stand above its line from
// 0.45 − 1/15 − 0.2 = 0.183 m, within that room: moved below it (from 0.367 m down to 0.567 m) its
// line at 0.45 m would run through it; below its line it stands from 0.45 + 1/15 = 0.517 m.
TEST(ErddruckFigur, ExtremeLabelBesideAnotherLabel) {
  FigurKomponente k(0, 1, {}, {{0, 0.45, 2, -4, 0}, {0.45, 2, -4, 10, 0}});
  auto cs = Commands(Diagram(k, Optionen(), 2));
  bool gefunden = false;
  for (const ZevCommand& c : cs)
    if (c.code == 10 && c.text == "-4.0") {
      EXPECT_NEAR(c.numbers[1], 0.45 + M / 15, 1e-6);
      gefunden = true;
    }
  EXPECT_TRUE(gefunden);
}

// A value is written once where the figure does not jump: two labels of the same text at one
// depth, or at both ends of a level stretch, read as a jump that is not there. Per case the
// labels written, top down (the sides' own rules place them):
//   earth figure at the ground water (W2's at-rest pressure): 0–1.4 m 0 → 12.31, 1.4–2.4 m
//     12.31 → 17.40: "12.3" once at 1.4 m (the upper band's bottom label, the lower band's top
//     one left out);
//   the same with a jump 12.31 → 14.0 at 1.4 m: both values;
//   earth figure, values that differ below the printed decimal: 6.66 and 6.71 both read "6.7";
//   earth figure, a level band (1 cm high, labels at both ends) over a rising one: 0–1 m 2 → 2,
//     1–2 m 2 → 6: "2.0" at the top only;
//   earth figure, a band too short for labels (0.2 cm < 2 k + t = 0.333 cm) between two: 0–1.2 m
//     0 → 1.1, 1.2–1.4 m 1.1 → 1.12, 1.4–3 m 1.12 → 6.8 (a vertical pressure between a layer
//     boundary and the ground water): "1.1" once, at 1.2 m;
//   signed figure, a jump that passes the jump test (0.08 > 0.05 · 1.1) but reads the same:
//     0–1 m 0 → 0.96, 1–2 m 1.04 → 1.1: "1.0" once;
//   signed figure, a level stretch at the top (a shear force over the wall's head): 0–1 m 6.4
//     → 6.4, 1–2.75 m 6.4 → −19.1; the positive segment's extreme 6.4 is the level's lower end
//     (the deeper of equal values), the value labelled at the top: not again (its label would
//     stand from 1 − 1/15 − 0.2 = 0.733 m, apart from the top's 0.067 to 0.267 m); the negative
//     segment's extreme −19.1 is the bottom's label;
//   signed figure, a kink at the end of a level stretch: 0–1 m 6.4 → 6.4, 1–2 m 6.4 → 1.4, 2–3 m
//     1.4 → 1.0, 3–4 m 1.0 → −2.0; kinks at 1 m (slopes 0 and −5/5 = −1: change 1) and 3 m
//     (−0.08, −0.6: change 0.52), of two int(0.33 · 2 + 0.5) = 1 is visited, the one at 1 m: its
//     6.4 is the top's, the figure level between;
//   signed figure, one band of no height (a value at a single depth): 2 m, 1.64 → 1.55, both
//     "1.6": once;
//   signed figure level from top to bottom: 0–2 m 3 → 3: "3.0" once.
TEST(ErddruckFigur, ValueWrittenOnceWithoutJump) {
  struct Fall {
    const char* name;
    int stil;
    std::vector<FigurZeile> zeilen;
    std::vector<std::string> texte;
  };
  const std::vector<Fall> faelle = {
      {"earth figure at the water level", 1, {{0, 1.4, 0, 12.31, 0}, {1.4, 2.4, 12.31, 17.40, 0}},
       {"0.0", "12.3", "17.4"}},
      {"earth figure with a jump", 1, {{0, 1.4, 0, 12.31, 0}, {1.4, 2.4, 14.0, 17.40, 0}},
       {"0.0", "12.3", "14.0", "17.4"}},
      {"values alike when printed", 1, {{0, 1.4, 0, 6.66, 0}, {1.4, 2.4, 6.71, 9.42, 0}}, {"0.0", "6.7", "9.4"}},
      {"a level band", 1, {{0, 1, 2, 2, 0}, {1, 2, 2, 6, 0}}, {"2.0", "6.0"}},
      {"a short band between", 1, {{0, 1.2, 0, 1.1, 0}, {1.2, 1.4, 1.1, 1.12, 0}, {1.4, 3, 1.12, 6.8, 0}},
       {"0.0", "1.1", "6.8"}},
      {"a jump that reads the same", 0, {{0, 1, 0, 0.96, 0}, {1, 2, 1.04, 1.1, 0}}, {"0.0", "1.0", "1.1"}},
      {"a level stretch at the top", 0, {{0, 1, 6.4, 6.4, 0}, {1, 2.75, 6.4, -19.1, 0}}, {"6.4", "-19.1"}},
      {"a kink at the end of a level stretch", 0,
       {{0, 1, 6.4, 6.4, 0}, {1, 2, 6.4, 1.4, 0}, {2, 3, 1.4, 1.0, 0}, {3, 4, 1.0, -2.0, 0}}, {"6.4", "-2.0"}},
      {"one band of no height", 0, {{2, 2, 1.64, 1.55, 0}}, {"1.6"}},
      {"level from top to bottom", 0, {{0, 2, 3, 3, 0}}, {"3.0"}},
  };
  for (const Fall& fall : faelle) {
    FigurKomponente k(fall.stil, 1, {}, fall.zeilen);
    auto cs = Commands(Diagram(k, Optionen(), fall.zeilen.back().z2));
    std::vector<std::string> texte;
    for (const std::string& t : Figure_Texts(cs))
      if (t != "+" && t != "-") texte.push_back(t);
    EXPECT_EQ(texte, fall.texte) << fall.name;
  }
}

// The depth window cuts a band 0–4 m, 0 → 8 to 1–3 m with 2 → 6; the factor 2 doubles the drawn
// ordinates (the fill reaches 12 units = 2.4 cm right of the axis) while labels show 2.0 and 6.0.
TEST(ErddruckFigur, WindowAndFactor) {
  FigurKomponente k(1, 0, {}, {{0, 4, 0, 8, 0}});
  k.a.aktiv_faktor = 2.0;
  auto cs = Commands(Diagram(k, Optionen(1, 3), 4));
  EXPECT_EQ(Figure_Texts(cs), (std::vector<std::string>{"2.0", "6.0"}));
  const double x0 = C / U;  // cm
  bool gefunden = false;
  for (const ZevCommand& c : cs)
    if (c.code == 18 && c.numbers.size() == 9) {
      EXPECT_NEAR(c.numbers[1], x0 + 4 / U, 1e-6);
      EXPECT_NEAR(c.numbers[2], 1.0, 1e-6);
      EXPECT_NEAR(c.numbers[3], x0 + 12 / U, 1e-6);
      EXPECT_NEAR(c.numbers[4], 3.0, 1e-6);
      gefunden = true;
    }
  EXPECT_TRUE(gefunden);

  // A factor not above 0 at 3 decimals, or no rows: nothing.
  FILE* f = std::tmpfile();
  Write_Grafic_Header(f, 0, 5, 10, 0, 1, 1, 0, nullptr);
  long vorher = std::ftell(f);
  Draw_Erddruck_Figur(&k.a, 1, k.a.aktiv, 0.0004, 1, 1, 0, 8, C, T, U, M, Optionen());
  Draw_Erddruck_Figur(&k.a, 0, k.a.aktiv, 1.0, 1, 1, 0, 8, C, T, U, M, Optionen());
  EXPECT_EQ(std::ftell(f), vorher);
  std::fclose(f);
  Reset_Grafic_Writer();
}

// A zero-height band with a change (styles 0, 3, 5) gets both values around its depth as a jump
// between bands does: e1 above, its text ending k over the line (from z − k − t), e2 below from
// z + k. The change after it at the same depth, 4.0 → 4.3, below 5 % of the extent (0.5) but read
// apart, is a step too: "4.0" once, "4.3" under it (the two pooled under the line, from its
// clearance 0.99 k and 0.99 k + t + 2 k; the foot's 4.3, level from 2 m, not again).
TEST(ErddruckFigur, ZeroHeightStepAndSmallChange) {
  FigurKomponente k(3, 0, {}, {{0, 2, 0, 10, 0}, {2, 2, 10, 4, 0}, {2, 4, 4.3, 4.3, 0}});
  auto cs = Commands(Diagram(k, Optionen(), 4));
  std::vector<std::pair<std::string, double>> labels;
  for (const ZevCommand& c : cs)
    if (c.code == 10) labels.push_back({c.text, c.numbers[1]});
  ASSERT_GE(labels.size(), 4u);
  EXPECT_EQ(labels[0].first, "0.0");
  EXPECT_EQ(labels[1].first, "10.0");
  EXPECT_NEAR(labels[1].second, 2 - M / 15 - T, 1e-6);  // (the top of its text)
  EXPECT_EQ(labels[2].first, "4.0");
  EXPECT_NEAR(labels[2].second, 2 + 0.99 * M / 15, 1e-6);
  EXPECT_EQ(labels[3].first, "4.3");
  EXPECT_NEAR(labels[3].second, 2 + 0.99 * M / 15 + T + 2 * M / 15, 1e-6);
  EXPECT_EQ(labels.size(), 4u);
}

// Style 2 (vertical ordinates): a positive band 0.3 cm high gets an arrow beside the axis on the
// side away from the figure, x0 − 0.1 cm, pointing down (head at z2 − 0.05 m).
TEST(ErddruckFigur, VerticalStyleArrow) {
  FigurKomponente k(2, 0, {}, {{1, 1.3, 0, 0, 0}});
  k.a.aktiv[0].e_v[0] = 3;
  k.a.aktiv[0].e_v[1] = 3;
  FILE* f = std::tmpfile();
  Reset_Grafic_Writer();
  Write_Grafic_Header(f, -5, 2, 20, 0, 1 / U, 1 / M, 0, nullptr);
  Draw_Erddruck_Figur(&k.a, 1, k.a.aktiv, 1.0, 1, 1, 0, 3, C, T, U, M, Optionen());
  std::fputs(" -1\n", f);
  std::rewind(f);
  std::string s;
  int ch;
  while ((ch = std::fgetc(f)) != EOF) s += char(ch);
  std::fclose(f);
  Reset_Grafic_Writer();
  auto cs = Commands(s);
  auto hat_linie = [&](double x1, double y1, double x2, double y2) {
    for (const ZevCommand& c : cs)
      if (c.code == 1 && std::abs(c.numbers[0] - x1) < 1e-6 && std::abs(c.numbers[1] - y1) < 1e-6 &&
          std::abs(c.numbers[2] - x2) < 1e-6 && std::abs(c.numbers[3] - y2) < 1e-6)
        return true;
    return false;
  };
  EXPECT_TRUE(hat_linie(-0.1, 1.05, -0.1, 1.25));  // shaft
  EXPECT_TRUE(hat_linie(-0.15, 1.15, -0.1, 1.25));  // head
  EXPECT_TRUE(hat_linie(-0.05, 1.15, -0.1, 1.25));
}

// The figure's value labels with the top of their text (m) and x, top down: a label is
// anchored at its text's foot (228) or its top (204 in the label column, 201 beside it).
struct Etikett {
  std::string text;
  double oben, x;
};
std::vector<Etikett> Label_Tops(const std::vector<ZevCommand>& cs) {
  std::vector<Etikett> texte;
  for (const ZevCommand& c : cs)
    if (c.code == 10) texte.push_back({c.text, c.numbers[4] == 228 ? c.numbers[1] - T : c.numbers[1], c.numbers[0]});
  std::sort(texte.begin(), texte.end(), [](const Etikett& p, const Etikett& q) { return p.oben < q.oben; });
  return texte;
}

// One label as a case expects it: its text, the top of its text, the depth of its own line,
// and whether it stands in the column beside the label column.
struct Erwartet {
  std::string text;
  double oben, linie;
  bool daneben;
};

// Checks the labels of a figure (active side, its label column ending at the labels' least x)
// against the expected ones top down, and the placement's promises: no line of the figure
// runs through a label in the label column; a label whose near edge lies farther than
// k + t/2 from its line, or that stands beside, is tied to its line by its own leader (a line
// from the label column's edge out along its line).
void Expect_Placed(const std::vector<ZevCommand>& cs, const std::vector<Erwartet>& erwartet, const char* name) {
  const std::vector<Etikett> texte = Label_Tops(cs);
  ASSERT_EQ(texte.size(), erwartet.size()) << name;
  double xl = 1e300;
  for (const Etikett& e : texte) xl = std::min(xl, e.x);
  const double k = M / 15;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const Etikett& e = texte[i];
    const Erwartet& w = erwartet[i];
    EXPECT_EQ(e.text, w.text) << name;
    EXPECT_NEAR(e.oben, w.oben, 1e-6) << name << ": " << e.text;
    EXPECT_EQ(e.x > xl + 1e-6, w.daneben) << name << ": " << e.text << " at x " << e.x << ", the column ending at " << xl;
    bool gefuehrt = false;
    for (const ZevCommand& c : cs) {
      if (c.code != 1 || c.numbers[1] != c.numbers[3]) continue;
      const double lo = std::min(c.numbers[0], c.numbers[2]), hi = std::max(c.numbers[0], c.numbers[2]);
      if (!w.daneben && lo < xl - 1e-6 && c.numbers[1] > e.oben + 1e-6 && c.numbers[1] < e.oben + T - 1e-6)
        ADD_FAILURE() << name << ": a line at " << c.numbers[1] << " through " << e.text;
      if (std::abs(c.numbers[1] - w.linie) < 1e-6 && std::abs(lo - xl) < 1e-6 && hi > xl + 1e-6) gefuehrt = true;
    }
    const double rand = std::min(std::abs(e.oben - w.linie), std::abs(e.oben + T - w.linie));
    if (w.daneben || rand > k + T / 2 + 1e-9) {
      EXPECT_TRUE(gefuehrt) << name << ": " << e.text << " without its leader";
    }
  }
}

// A figure of one component drawn alone (window 0–2 m) and the places its labels must take.
struct FigurFall {
  const char* name;
  std::vector<FigurZeile> zeilen;
  std::vector<Erwartet> texte;
};

// Draws each case's figure in the style given and checks its labels' places; the commands drawn.
std::vector<std::vector<ZevCommand>> Expect_Cases(int stil, const std::vector<FigurFall>& faelle) {
  std::vector<std::vector<ZevCommand>> gezeichnet;
  for (const FigurFall& fall : faelle) {
    FigurKomponente komponente(stil, 0, {}, fall.zeilen);
    gezeichnet.push_back(Commands(Diagram(komponente, Optionen(0, 2), 2)));
    Expect_Placed(gezeichnet.back(), fall.texte, fall.name);
  }
  return gezeichnet;
}

// A short band at the head or foot of a utilisation diagram (style 3; bands without a ratio are
// drawn without ordinates): no value line runs through a label, each stands beside its own line
// or is tied to it by its own leader, top down in the order of their lines. Window 0–2 m,
// k = m/15 = 0.067 m, text t = 0.2 m, labels 2k = 0.133 m apart and 0.99 k clear of a line; the
// head's symbol holds −0.2 to 0.1 m. Per case (the label column's stretches between lines):
//   a short band at the foot after bands without a ratio: 0–1 m 0.2 → 1.4, 1–1.85 m none,
//     1.85–2 m 9.3 → 0.1; lines at 0, 1 (before the bands without ratio), 1.85 and 2. "0.2" below
//     the symbol from 0.1 + 0.99 k = 0.166; "1.4" at its place above 1 m, from 1 − k − t = 0.733;
//     1.85 and 2 m lie nearer than a text is high (0.15 < t): "9.3" (wanted from 1.85 + k =
//     1.917), the text of the upper one, stands over its line, in 1 .. 1.85 m where nothing else
//     does, from 1.85 − 0.99 k − t = 1.584, its near edge 0.99 k from its line: no leader; the
//     foot's "0.1" stands under the foot's line (nothing stands below it), from 2 + 0.99 k = 2.066;
//   a short band at the head: 0–0.07 m 0.4 → 1.2, then none; lines 0 and 0.07 and the symbol form
//     one span; the head's "0.4" below it from 0.166; "1.2" (the upper value of 0.07 m) may not
//     stand above it; the figure's largest value, the last it leaves out, it stands under the
//     head's, a gap of 2k after it, from 0.166 + t + 2k = 0.499, tied to its line by its leader
//     (see CrowdedFigureKeepsItsExtremes);
//   a band at the foot 0.3 m high: 0–1.7 m 0.2 → 1.8, 1.7–2 m 1.8 → 0.2; the extreme 1.8 at 1.7 m
//     above its line from 1.7 − k − t = 1.433; the bottom's "0.2" has no room between the
//     extreme's line and the foot's (0.3 − 2 · 0.99 k < t): under the foot's line (nothing
//     stands below it), from 2 + 0.99 k = 2.066 (the room reaches t + k past the window).
TEST(ErddruckFigur, ShortBandLabelsClearOfLines) {
  constexpr double Leer = 1e100;
  const double k = M / 15, frei = 0.1 + 0.99 * k;
  const std::vector<FigurFall> faelle = {
      {"a short band at the foot after bands without a ratio",
       {{0, 1, 0.2, 1.4, 0}, {1, 1.85, Leer, Leer, 0}, {1.85, 2.0, 9.3, 0.1, 0}},
       {{"0.2", frei, 0, false}, {"1.4", 1 - k - T, 1, false}, {"9.3", 1.85 - 0.99 * k - T, 1.85, false},
        {"0.1", 2 + 0.99 * k, 2, false}}},
      {"a short band at the head",
       {{0, 0.07, 0.4, 1.2, 0}, {0.07, 2.0, Leer, Leer, 0}},
       {{"0.4", frei, 0, false}, {"1.2", frei + T + 2 * k, 0.07, false}}},
      {"a band at the foot 0.3 m high", {{0, 1.7, 0.2, 1.8, 0}, {1.7, 2.0, 1.8, 0.2, 0}},
       {{"0.2", frei, 0, false}, {"1.8", 1.7 - k - T, 1.7, false}, {"0.2", 2 + 0.99 * k, 2, false}}},
  };
  Expect_Cases(3, faelle);
}

// The values a reader looks for are written in every figure, however short its bands (an earth
// figure, style 1, lines at every band's top and the foot; window 0–2 m, k, t and the symbol as
// above; a band shorter than 2k + t = 0.333 m gets no labels of its own otherwise):
//   a row 0.1 m above the foot: 0–1.9 m 0 → 17.7, 1.9–2 m 17.7 → 18.3; "0.0" from 0.166;
//     "17.7" above 1.9 m from 1.9 − k − t = 1.633; the foot's "18.3" has no room between 1.9
//     and 2 m: under the foot's line (nothing stands below it), from 2 + 0.99 k = 2.066;
//   a jump at 1 m over a band 0.1 m high: 0–1 m 0 → 7.33, 1–1.1 m 6.37 → 6.45, 1.1–2 m 6.45 →
//     9.0 (the jump 0.96 is more than 0.05 · 9.0); "7.3" above 1 m from 0.733; "6.4" (under 1 m)
//     has no room between 1 and 1.1 m: beside, led to 1 m; "6.5" (the top of the band at 1.1 m)
//     below its line from 1.167; the foot's "9.0" from 1.733. "6.4" keeps a text height from
//     "6.5" (of another depth): wanted from 1 + k = 1.067, it stands at the nearer of 1.167 − 2t =
//     0.767 and 1.367 + t = 1.567, on the row of "7.3" (0.733), right of it: the step read
//     7.3, 6.4 in its order.
TEST(ErddruckFigur, HeadFootAndJumpsWrittenBesideShortBands) {
  const double k = M / 15, frei = 0.1 + 0.99 * k;
  const std::vector<FigurFall> faelle = {
      {"a row 0.1 m above the foot", {{0, 1.9, 0, 17.7, 0}, {1.9, 2.0, 17.7, 18.3, 0}},
       {{"0.0", frei, 0, false}, {"17.7", 1.9 - k - T, 1.9, false}, {"18.3", 2 + 0.99 * k, 2, false}}},
      {"a jump over a short band", {{0, 1, 0, 7.33, 0}, {1, 1.1, 6.37, 6.45, 0}, {1.1, 2, 6.45, 9.0, 0}},
       {{"0.0", frei, 0, false}, {"7.3", 1 - k - T, 1, false}, {"6.4", 1.1 + k - 2 * T, 1, true}, {"6.5", 1.1 + k, 1.1, false},
        {"9.0", 2 - k - T, 2, false}}},
  };
  Expect_Cases(1, faelle);
}

// A value of the table next to points without a ratio is written though no band of the figure
// draws it (a utilisation figure, style 3, window 0–2 m, k and t as above; a band with a value at
// one end only is drawn without ordinates): at its own depth with its value line, as a piece's
// head is, and nothing where the table has no value.
//   a valued head before points without a ratio (the head row 0.000 "nicht geführt !" of a
//     masonry wall, the rows after it "φ ≤ 0"): 0 m 0.4, 0.5 m none, 1 m 1.2, 2 m 0.8; "0.4"
//     below the symbol from 0.1 + 0.99 k = 0.166 (its near edge within k + t/2 of its line); the
//     piece 1–2 m: its head "1.2" from 1 + k, its foot "0.8" above 2 m from 2 − k − t = 1.733;
//   a point alone between points without a ratio: 0 m 0.2, 1 m 1.4, 1.25 m none, 1.5 m 0.9,
//     2 m none; the piece 0–1 m ("0.2" under the symbol, its foot "1.4" above 1 m from
//     1 − k − t = 0.733), "0.9" below its line from 1.5 + k;
//   a valued foot after points without a ratio: 0 m 0.2, 1 m 1.4, 1.5 m none, 2 m 0.5; "0.5"
//     under the foot's line from 2 + k, as a head's value stands (nothing stands below it).
TEST(ErddruckFigur, ValueBesidePointsWithoutRatioWritten) {
  constexpr double Leer = 1e100;
  const double k = M / 15, frei = 0.1 + 0.99 * k;
  const std::vector<FigurFall> faelle = {
      {"a valued head before points without a ratio",
       {{0, 0.5, 0.4, Leer, 0}, {0.5, 1, Leer, 1.2, 0}, {1, 2.0, 1.2, 0.8, 0}},
       {{"0.4", frei, 0, false}, {"1.2", 1 + k, 1, false}, {"0.8", 2 - k - T, 2, false}}},
      {"a point alone between points without a ratio",
       {{0, 1, 0.2, 1.4, 0}, {1, 1.25, 1.4, Leer, 0}, {1.25, 1.5, Leer, 0.9, 0}, {1.5, 2.0, 0.9, Leer, 0}},
       {{"0.2", frei, 0, false}, {"1.4", 1 - k - T, 1, false}, {"0.9", 1.5 + k, 1.5, false}}},
      {"a valued foot after points without a ratio",
       {{0, 1, 0.2, 1.4, 0}, {1, 1.5, 1.4, Leer, 0}, {1.5, 2.0, Leer, 0.5, 0}},
       {{"0.2", frei, 0, false}, {"1.4", 1 - k - T, 1, false}, {"0.5", 2 + k, 2, false}}},
  };
  const std::vector<std::vector<ZevCommand>> gezeichnet = Expect_Cases(3, faelle);
  for (std::size_t i = 0; i < faelle.size(); ++i) {
    const FigurFall& fall = faelle[i];
    const std::vector<ZevCommand>& cs = gezeichnet[i];
    // Each value's line to the label column, at its own depth.
    for (const Erwartet& w : fall.texte) {
      bool linie = false;
      for (const ZevCommand& c : cs)
        linie = linie || (c.code == 1 && std::abs(c.numbers[1] - w.linie) < 1e-9 && std::abs(c.numbers[3] - w.linie) < 1e-9);
      EXPECT_TRUE(linie) << fall.name << ": no value line at " << w.linie << " m for " << w.text;
    }
  }
}

// A text of no line (why a stretch has no ordinates) in a stretch too short to hold it stands in
// the column beside the figure without a leader: it has no line to be tied to. Utilisation
// figure (style 3), window 0–2 m: 0–1 m 0.2 → 1.4, 1–1.1 m without a ratio ("phi <= 0"),
// 1.1–2 m 1.4 → 0.6; the stretch between the lines at 1 and 1.1 m (0.1 − 2 · 0.99 k < t = 0.2 m)
// holds no text. No drawn command holds a number that is not finite (a leader drawn to the
// line of a text without one has no depths; the renderer refuses such a drawing).
TEST(ErddruckFigur, TextOfNoLineBesideWithoutLeader) {
  constexpr double Leer = 1e100;
  FigurKomponente k(3, 0, {}, {{0, 1, 0.2, 1.4, 0}, {1, 1.1, Leer, Leer, 0}, {1.1, 2, 1.4, 0.6, 0}});
  std::snprintf(k.a.aktiv[1].leer_text, sizeof k.a.aktiv[1].leer_text, "%s", "phi <= 0");
  const std::string zeichnung = Diagram(k, Optionen(0, 2), 2);
  EXPECT_EQ(zeichnung.find("nan"), std::string::npos) << zeichnung;
  const auto cs = Commands(zeichnung);
  double xl = 1e300, x_text = -1;
  for (const ZevCommand& c : cs) {
    for (double v : c.numbers) EXPECT_TRUE(std::isfinite(v)) << "command " << c.code << " with " << v;
    if (c.code != 10) continue;
    if (c.text == "phi <= 0")
      x_text = c.numbers[0];
    else
      xl = std::min(xl, c.numbers[0]);
  }
  EXPECT_GT(x_text, xl + 1e-6) << "\"phi <= 0\" not in the column beside (x " << x_text << ", the column at " << xl << ")";
}

// The minimum mark "M" (style 1, active side, window 0–2 m; the axis at x0 = 1 cm, 0.2 cm per
// kN/m², 1 cm per m): its text 0.2 cm high and, at most 1 em = 0.2 / 0.73 = 0.274 cm wide, must
// stand clear of every line of the drawing (the axis, the band lines to the label column, the
// figure's edges, the outlines of its parts): no segment meets its box. It stands at the
// centroid of its band's part where that holds it, else moved the least, and outside its band
// it is tied to the band's middle by a leader (a line ending there, within the band's part).
//   a band that holds it: 1–2 m 10 → 10, the rectangle 1 m by 10 units: its centroid 5 units =
//     1 cm from the axis at 1.5 m, the letter there (x 2.0 cm, 1.5 m), no leader;
//   a band thinner than the letter: 1.20–1.26 m between 0–1.20 m 0 → 12 and 1.26–2 m 12.5 → 20
//     (0.06 m < 0.2 m): the centroid's place 1.23 m lies across both band lines; moved into a
//     neighbouring band, led back to 1.23 m;
//   a thin band at the head: 0–0.1 m 0 → 1 (its triangle's centroid 1/3 unit = 0.067 cm from the
//     axis: the letter half over the axis), then 1 → 20: moved into the band below, led back to
//     0.05 m;
//   a triangle too narrow at its centroid: 0–1 m 0 → 3, then 3 → 20; the centroid at 2/3 m,
//     1 unit = 0.2 cm off the axis; the edge at the letter's top (2/3 − 0.1 − k, k = 1/15 m)
//     0.6 · 0.5 = 0.3 cm from the axis, short of 0.05 + 0.274 + 0.05 = 0.374 cm: moved down its
//     own band (the edge far enough from 0.623 m on), no leader;
//   a figure nowhere wide enough: 0–1.9 m 0.5 → 1 (at most 0.2 cm), 1.9–2 m 1 → 4 (0.1 m, less
//     than the letter's 0.2 m and k above and below): beside its band, beyond its edge and
//     short of the label column (4 units = 0.8 cm from the axis), no leader;
//   a band of no height: at 1 m, 10 → 12 between 0–1 m 0 → 10 and 1–2 m 12 → 20: its part has
//     no area and no centroid; the letter stands in a band beside, led to 1 m;
//   a figure too narrow for it, beside it too: 0–1 m 0 → 0.5, 1–2 m 0.5 → 1 (at most 1 unit =
//     0.2 cm wide, its extent 0.2 cm: no room for 0.05 + 0.274 + 0.05 cm within it, nor beyond
//     its edge short of the extent): beside its band beyond the edge, in the label column short
//     of its texts (right-aligned at x0 + (1 + 5) / 5 = 2.2 cm, "0.5" and "1.0" at most 0.33 cm
//     wide), no leader;
//   a thin band under a band with the mark: 0–1 m 0 → 10 and 1–1.06 m 10 → 10.5 both marked,
//     then 10.5 → 20: one letter, at the centroid of 0–1 m (10/3 units = 0.667 cm off the axis,
//     2/3 m), which marks the thin band too (no second letter led over it, struck by its leader);
//   two thin bands with the mark: 1.20–1.26 m and 1.26–1.32 m between 0–1.20 m 0 → 12 and
//     1.32–2 m 13 → 20: one letter, moved into a neighbouring band and led to 1.23 m.
// In every case the letter stands short of the label column's widest text.
TEST(ErddruckFigur, MinimumMarkClearOfLines) {
  const double breite = Drawing_Text_Width("M", T / M), x0 = C / U;
  struct Fall {
    const char* name;
    std::vector<FigurZeile> zeilen;
    double z1, z2;        // its band
    bool gefuehrt;        // stands outside its band, with a leader
    double x = std::nan(""), z = std::nan("");  // where it must stand (cm, m), if fixed
    double links_ab = 0;  // its left edge beyond this (cm)
  };
  const std::vector<Fall> faelle = {
      {"a band that holds it", {{0, 1, 0, 10, 0}, {1, 2, 10, 10, 1}}, 1, 2, false, 2.0, 1.5},
      {"a band thinner than the letter", {{0, 1.2, 0, 12, 0}, {1.2, 1.26, 12, 12.5, 1}, {1.26, 2, 12.5, 20, 0}}, 1.2,
       1.26, true},
      {"a thin band at the head", {{0, 0.1, 0, 1, 1}, {0.1, 2, 1, 20, 0}}, 0, 0.1, true},
      {"a triangle too narrow at its centroid", {{0, 1, 0, 3, 1}, {1, 2, 3, 20, 0}}, 0, 1, false},
      {"a figure nowhere wide enough", {{0, 1.9, 0.5, 1, 1}, {1.9, 2, 1, 4, 0}}, 0, 1.9, false, std::nan(""), std::nan(""),
       x0 + 1 / U},
      {"a band of no height", {{0, 1, 0, 10, 0}, {1, 1, 10, 12, 1}, {1, 2, 12, 20, 0}}, 1, 1, true},
      {"a figure too narrow for it, beside it too", {{0, 1, 0, 0.5, 0}, {1, 2, 0.5, 1, 1}}, 1, 2, false, std::nan(""),
       std::nan(""), x0 + 1 / U},
      {"a thin band under a band with the mark", {{0, 1, 0, 10, 1}, {1, 1.06, 10, 10.5, 1}, {1.06, 2, 10.5, 20, 0}}, 0, 1,
       false, x0 + 10.0 / 3 / U, 2.0 / 3},
      {"two thin bands with the mark",
       {{0, 1.2, 0, 12, 0}, {1.2, 1.26, 12, 12.5, 1}, {1.26, 1.32, 12.5, 13, 1}, {1.32, 2, 13, 20, 0}}, 1.2, 1.26, true},
  };
  for (const Fall& fall : faelle) {
    FigurKomponente k(1, 0, {}, fall.zeilen);
    const auto cs = Commands(Diagram(k, Optionen(0, 2), 2));
    std::vector<const ZevCommand*> zeichen;
    for (const ZevCommand& c : cs)
      if (c.code == 9 && c.text == "M") zeichen.push_back(&c);
    ASSERT_EQ(zeichen.size(), 1u) << fall.name;
    const double x = zeichen[0]->numbers[0], z = zeichen[0]->numbers[1];
    ASSERT_TRUE(std::isfinite(x) && std::isfinite(z)) << fall.name;
    const double links = x - breite / 2, rechts = x + breite / 2, oben = z - T / 2, unten = z + T / 2;
    if (!std::isnan(fall.x)) {
      EXPECT_NEAR(x, fall.x, 1e-6) << fall.name;
      EXPECT_NEAR(z, fall.z, 1e-6) << fall.name;
    }
    EXPECT_GT(links, std::max(x0, fall.links_ab)) << fall.name << ": the letter over the axis or the figure's edge";
    double texte = 0;
    for (const ZevCommand& c : cs)
      if (c.code == 10) texte = std::max(texte, Drawing_Text_Width(c.text.c_str(), T / M));
    const double spalte = x0 + (Max_Ordinate(k.a.n_aktiv, k.a.aktiv, 1) + C) / U - texte;
    EXPECT_LT(rechts, spalte) << fall.name << ": the letter over the label column's texts (from " << spalte << " cm)";
    // Every segment drawn: lines, and the outlines of the filled parts.
    std::vector<std::array<double, 4>> strecken;
    for (const ZevCommand& c : cs) {
      if (c.code == 1 && c.numbers.size() >= 4) strecken.push_back({c.numbers[0], c.numbers[1], c.numbers[2], c.numbers[3]});
      if (c.code == 18 && c.numbers.size() >= 7) {
        const int n = static_cast<int>(c.numbers[0]);
        for (int i = 0; i < n; ++i) {
          const int j = (i + 1) % n;
          strecken.push_back({c.numbers[1 + 2 * i], c.numbers[2 + 2 * i], c.numbers[1 + 2 * j], c.numbers[2 + 2 * j]});
        }
      }
    }
    // (a segment meets the box where some point of it, on a fine walk along it, lies inside)
    auto trifft = [&](const std::array<double, 4>& s) {
      for (int i = 0; i <= 1000; ++i) {
        const double px = s[0] + (s[2] - s[0]) * i / 1000, pz = s[1] + (s[3] - s[1]) * i / 1000;
        if (px > links && px < rechts && pz > oben && pz < unten) return true;
      }
      return false;
    };
    for (const auto& s : strecken)
      EXPECT_FALSE(trifft(s)) << fall.name << ": the line (" << s[0] << ", " << s[1] << ") – (" << s[2] << ", " << s[3]
                              << ") through \"M\" at (" << x << ", " << z << ")";
    const bool drinnen = oben > fall.z1 && unten < fall.z2;
    EXPECT_EQ(!drinnen, fall.gefuehrt) << fall.name << ": \"M\" at depth " << z;
    // The leader: a line from the letter's top or bottom (within k) to the band's middle.
    const double mitte = (fall.z1 + fall.z2) / 2, k_ = M / 15;
    bool leader = false;
    for (const auto& s : strecken)
      for (int e = 0; e < 2; ++e) {
        const double ax = s[2 * e], az = s[2 * e + 1], bx = s[2 - 2 * e], bz = s[3 - 2 * e];
        leader |= std::abs(bz - mitte) < 1e-6 && bx > x0 && std::abs(ax - x) < 1e-6 &&
                  (std::abs(az - oben) < k_ || std::abs(az - unten) < k_);
      }
    EXPECT_EQ(leader, fall.gefuehrt) << fall.name << ": leader to " << mitte << " m";
  }
}

}  // namespace
// Both values of every step the figure draws whose labels read apart are written, however small
// the step (window 0–2 m, k = 0.067 m, t = 0.2 m, the head's symbol over 0 m as above):
//   an earth figure (style 1) stepping 7.33 → 6.37 at 1.2 m, 0.96 below 0.05 · 33.6 = 1.68, over a
//     band 0.4 m high: 0–1.2 m 0 → 7.33, 1.2–1.6 m 6.37 → 9.33, 1.6–2 m 9.33 → 33.6; "7.3" above
//     1.2 m from 1.2 − k − t = 0.933, "6.4" under it from 1.2 + k = 1.267; the band holds one text
//     (0.4 − 2 · 0.99 k = 0.268 < 2 t + 2 k): "9.3", the upper value of 1.6 m with no text under
//     that line, turned under it from 1.6 + 0.99 k = 1.666; the foot's "33.6" likewise under the
//     foot's line from 2.066; the head's "0.0" under the symbol from 0.166;
//   a signed figure (style 0) stepping 10 → 9.6 at 1 m, 0.4 below 0.05 · 20 = 1: 0–1 m 0 → 10,
//     1–2 m 9.6 → 20; "10.0" above 1 m from 0.733, "9.6" under it from 1.067, the foot's "20.0"
//     above 2 m from 1.733.
TEST(ErddruckFigur, BothValuesOfEveryStepWritten) {
  const double k = M / 15, frei = 0.1 + 0.99 * k;
  Expect_Cases(1, {{"an earth figure's step below a twentieth of its extent",
                    {{0, 1.2, 0, 7.33, 0}, {1.2, 1.6, 6.37, 9.33, 0}, {1.6, 2, 9.33, 33.6, 0}},
                    {{"0.0", frei, 0, false}, {"7.3", 1.2 - k - T, 1.2, false}, {"6.4", 1.2 + k, 1.2, false},
                     {"9.3", 1.6 + 0.99 * k, 1.6, false}, {"33.6", 2 + 0.99 * k, 2, false}}}});
  Expect_Cases(0, {{"a signed figure's step below a twentieth of its extent", {{0, 1, 0, 10, 0}, {1, 2, 9.6, 20, 0}},
                    {{"0.0", frei, 0, false}, {"10.0", 1 - k - T, 1, false}, {"9.6", 1 + k, 1, false},
                     {"20.0", 2 - k - T, 2, false}}}});
}

// The foot's value is written where its label reads apart from the label right above it, as the
// lowest value, so that no other depth's value reads as the foot's (an earth figure, style 1,
// window 0–2 m as above). The tail of the strip's vertical pressure on W1 made 1.00 m high under a
// slope: 0–1 m 0 → 2.11, 1–1.9 m 2.11 → 1.19, 1.9–2 m 1.25 → 1.18; at 1.9 m a step 1.19 → 1.25
// ("1.2" → "1.3", the printed 1.25 half away from zero), the foot's 1.18 reads "1.2" again, as
// the step's upper value 0.1 m above it does: both are written, the foot's the lowest. Where no
// other value stands between them (1.9–2 m 1.19 → 1.18, no step), the label above is the
// foot's: written once.
TEST(ErddruckFigur, FootValueWrittenUnderAnotherValue) {
  struct Fall {
    const char* name;
    std::vector<FigurZeile> zeilen;
    std::vector<std::string> texte;
  };
  const std::vector<Fall> faelle = {
      {"a step right above the foot",
       {{0, 1, 0, 2.11, 0}, {1, 1.9, 2.11, 1.19, 0}, {1.9, 2, 1.25, 1.18, 0}},
       {"0.0", "2.1", "1.2", "1.3", "1.2"}},
      {"no step above the foot",
       {{0, 1, 0, 2.11, 0}, {1, 1.9, 2.11, 1.19, 0}, {1.9, 2, 1.19, 1.18, 0}},
       {"0.0", "2.1", "1.2"}},
  };
  for (const Fall& fall : faelle) {
    FigurKomponente komponente(1, 0, {}, fall.zeilen);
    std::vector<std::string> gelesen;
    for (const Etikett& e : Label_Tops(Commands(Diagram(komponente, Optionen(0, 2), 2))))
      gelesen.push_back(e.text);
    EXPECT_EQ(gelesen, fall.texte) << fall.name;
  }
}

// A band whose ends the table prints at one depth reads there as a step (an earth figure, style 1,
// window 0–2 m as above): W1 under a slope with a strip of 80 kN/m² has e_gh 4.54 at 0.707 m and
// 4.59 at 0.714 m, both rows "0.71", their labels "4.5" and "4.6" apart, and the band under them
// too short for a label of its own. Here the band 0.5 m deeper, clear of the head's label (1.207
// and 1.214 m, both "1.21"), the band under it 1.214–1.6 m 4.59 → 4.61 (level as printed, "4.6"),
// then 9.0 at the foot: both values are written, the upper one over the band's top line from
// 1.207 − k − t = 0.940, the lower one under its bottom line from 1.214 + k = 1.281, as a step's
// two values stand (not at the foot of the band under it, from 1.6 − k − t = 1.333).
TEST(ErddruckFigur, ABandPrintedAtOneDepthReadsAsAStep) {
  const double k = M / 15, frei = 0.1 + 0.99 * k;
  Expect_Cases(1, {{"e_gh under a slope with a strip",
                    {{0, 1.207, 0, 4.54, 0},
                     {1.207, 1.214, 4.54, 4.59, 0},
                     {1.214, 1.6, 4.59, 4.61, 0},
                     {1.6, 2, 4.61, 9, 0}},
                    {{"0.0", frei, 0, false},
                     {"4.5", 1.207 - k - T, 1.207, false},
                     {"4.6", 1.214 + k, 1.214, false},
                     {"9.0", 2 - k - T, 2, false}}}});
}

// A result curve (style 3) draws a step at a node (two bands meeting) only where its two values
// read apart or jump (see BothValuesOfEveryStepWritten): where they differ below the last printed
// decimal, the table prints the node's two rows alike and the figure runs on through it, with
// neither a label nor a line to the label column there (a step of equal rows would read as a
// value the table does not have). The crack check's A_si of the wall matrix's case4 is 9.56 in
// both rows of 0.72 m; here 0–1 m 0 → 9.56, 1–2 m on to 20 (window 0–2 m as above: the head's
// "0.0" under the symbol from 0.1 + 0.99 k, the foot's and largest "20.0" over the foot's line
// from 2 − k − t), the node's lower value
//   - the same number computed once more, a last bit apart (the next double above 9.56);
//   - 9.562 under 9.558: both rows print "9.56", both labels read "9.6".
TEST(ErddruckFigur, NoStepWhereANodesRowsReadAlike) {
  const double k = M / 15, frei = 0.1 + 0.99 * k;
  const std::vector<Erwartet> texte = {{"0.0", frei, 0, false}, {"20.0", 2 - k - T, 2, false}};
  const std::vector<std::vector<ZevCommand>> gezeichnet =
      Expect_Cases(3, {{"the node's value a last bit apart",
                        {{0, 1, 0, 9.56, 0}, {1, 2, std::nextafter(9.56, 10.0), 20, 0}},
                        texte},
                       {"the node's values apart below the printed decimal",
                        {{0, 1, 0, 9.558, 0}, {1, 2, 9.562, 20, 0}},
                        texte}});
  for (const std::vector<ZevCommand>& cs : gezeichnet) {
    const double xl = Label_Tops(cs).front().x;
    for (const ZevCommand& c : cs) {
      if (c.code == 1 && std::abs(c.numbers[1] - 1) < 1e-9 && std::abs(c.numbers[3] - 1) < 1e-9) {
        EXPECT_LT(std::max(c.numbers[0], c.numbers[2]), xl - 1e-6)
            << "a line at the node to the label column";
      }
    }
  }
}

// A text right under or over the line of a step at another depth stands where that step's value
// is read: it is led to its own line. Window −0.3–2 m (the symbol over −0.3 m): 0–0.4 m 0 → 5.41,
// 0.4–2 m 4.19 → 30, a step of 1.22 (below 0.05 · 30 = 1.5) at 0.4 m. The head's "0.0" stands at
// its place under 0 m, from k = 0.067 to 0.267; the stretch 0.066–0.334 holds no second text: the
// step's upper "5.4" goes beside, led to its line, a text height under the head's "0.0" (from
// 0.267 + t = 0.467). Its lower "4.2", under 0.4 m from 0.467 in the column, would stand on its
// row right of it, read before it: it goes beside too, after "5.4", from 0.467 + t + 2k = 0.8.
// The head's text ends 0.133 over the step's line, within k + t/2 = 0.167: its leader runs out
// along 0 m from the label column's edge and down to its top.
TEST(ErddruckFigur, TextAtAStepOfAnotherDepthLedToItsLine) {
  FigurKomponente komponente(1, 0, {}, {{0, 0.4, 0, 5.41, 0}, {0.4, 2, 4.19, 30, 0}});
  const std::vector<ZevCommand> cs = Commands(Diagram(komponente, Optionen(-0.3, 2), 2));
  const double k = M / 15;
  const std::vector<Etikett> texte = Label_Tops(cs);
  ASSERT_EQ(texte.size(), 4u);
  const double xl = texte[0].x;
  const std::vector<std::pair<std::string, double>> erwartet = {{"0.0", k}, {"5.4", k + 2 * T}, {"4.2", k + 3 * T + 2 * k}, {"30.0", 2 - k - T}};
  for (std::size_t i = 0; i < texte.size(); ++i) {
    EXPECT_EQ(texte[i].text, erwartet[i].first);
    EXPECT_NEAR(texte[i].oben, erwartet[i].second, 1e-6) << texte[i].text;
    EXPECT_EQ(texte[i].x > xl + 1e-6, i == 1 || i == 2) << texte[i].text << " beside";
  }
  bool aus = false, herab = false;
  for (const ZevCommand& c : cs) {
    if (c.code != 1) continue;
    if (std::abs(c.numbers[1]) < 1e-9 && std::abs(c.numbers[3]) < 1e-9 && std::abs(c.numbers[0] - xl) < 1e-6 &&
        c.numbers[2] > xl + 1e-6)
      aus = true;
    if (std::abs(c.numbers[0] - c.numbers[2]) < 1e-9 && c.numbers[0] > xl && std::abs(c.numbers[1]) < 1e-9 &&
        std::abs(c.numbers[3] - k) < 1e-6)
      herab = true;
  }
  EXPECT_TRUE(aus && herab) << "the head's text without its leader";
}

// A figure is laid out once and drawn from its layout alone: every text the drawing writes is a
// text of the layout, in its order and at its place (the value labels, a stretch's text, the
// minimum letter, the signs in their circles), and the width of the column beside the label
// column comes from the layout without a stroke on the drawing (nor the minimum marked). Figures:
// the signed golden one (both sides: signs, a jump, the letter), the earth figure with a band
// without ordinates, a stretch's text in the column beside.
TEST(ErddruckFigur, DrawnFromItsLayoutAlone) {
  constexpr double Leer = 1e100;
  struct Fall {
    const char* name;
    int stil, farbmodus;
    std::vector<FigurZeile> passiv, aktiv;
    double z_unten;
    const char* leer_text;
  };
  const std::vector<Fall> faelle = {
      {"signed", 0, 1, {{0, 4.5, 0, 9, 0}},
       {{0, 1, 0, 10, 0}, {1, 2, 10, 12, 0}, {2, 3, 18, 8, 0}, {3, 4, 8, -4, 0}, {4, 4.5, -4, -4, 1}}, 4.5, nullptr},
      {"earth", 1, 0, {{0, 4, 0, 8, 0}}, {{0, 1.5, 0, 9, 0}, {1.5, 2.5, Leer, Leer, 0}, {2.5, 4, 12, 20, 1}}, 4, nullptr},
      {"beside", 3, 0, {}, {{0, 1, 0.2, 1.4, 0}, {1, 1.1, Leer, Leer, 0}, {1.1, 2, 1.4, 0.6, 0}}, 2, "phi <= 0"},
  };
  for (const Fall& f : faelle) {
    FigurKomponente k(f.stil, f.farbmodus, f.passiv, f.aktiv);
    if (f.leer_text) std::snprintf(k.a.aktiv[1].leer_text, sizeof k.a.aktiv[1].leer_text, "%s", f.leer_text);
    const ErddruckAnteil& a = k.a;
    const double pmax = Max_Ordinate(a.n_passiv, a.passiv, 1), amax = Max_Ordinate(a.n_aktiv, a.aktiv, 1);
    const ErddruckGrafikOptionen o = Optionen(0, f.z_unten);
    // The texts the layout records, in the order of its drawing steps, as Diagram draws them.
    std::vector<std::string> aufgezeichnet;
    bool beiseite = false;
    for (int seite : {0, 1}) {
      const Figurlayout bild = Erddruck_Figur_Auslegen(
          &a, seite == 0 ? a.n_passiv : a.n_aktiv, seite == 0 ? a.passiv : a.aktiv, 1.0, 1, seite, C + pmax,
          seite == 0 ? pmax : amax, C, T, U, M, o, true);
      for (const Figurzug& z : bild.zuege)
        if (z.art == Figurzug::TEXT) aufgezeichnet.push_back(bild.texte.at(std::size_t(z.n)).text);
      for (const Figurtext& t : bild.texte) {
        EXPECT_LE(t.x_min, t.x) << f.name << ": " << t.text;
        EXPECT_GE(t.x_max, t.x) << f.name << ": " << t.text;
        EXPECT_LT(t.z_min, t.z_max) << f.name << ": " << t.text;
        beiseite |= t.beiseite;
      }
      // The size alone: nothing drawn, no minimum marked, the width that the layout gives.
      FILE* strom = std::tmpfile();
      Reset_Grafic_Writer();
      Write_Grafic_Header(strom, 0, 0, 1, 1, 1, 1, 0, nullptr);
      const long vorher = std::ftell(strom);
      Mindesterddruck_Markiert = 0;
      const double spalte = Erddruck_Figur_Seitenspalte(
          &a, seite == 0 ? a.n_passiv : a.n_aktiv, seite == 0 ? a.passiv : a.aktiv, 1.0, 1, seite,
          seite == 0 ? pmax : amax, C, T, U, M, o);
      EXPECT_EQ(std::ftell(strom), vorher) << f.name << ", side " << seite << ": the size drew";
      EXPECT_EQ(Mindesterddruck_Markiert, 0) << f.name << ", side " << seite;
      EXPECT_EQ(spalte, bild.seitenspalte) << f.name << ", side " << seite;
      std::fclose(strom);
      Reset_Grafic_Writer();
    }
    EXPECT_EQ(beiseite, f.leer_text != nullptr) << f.name;
    // The texts drawn (value labels 10, the letter 9), in their order.
    std::vector<std::string> gezeichnet;
    for (const ZevCommand& c : Commands(Diagram(k, o, f.z_unten)))
      if (c.code == 9 || c.code == 10) gezeichnet.push_back(c.text);
    EXPECT_EQ(gezeichnet, aufgezeichnet) << f.name;
  }
}

// The sign circles and the minimum letter share the figure's room: over a sweep of signed figures
// (style 0 in colour, a positive and a negative section, the minimum band moved down the wall
// and made thinner) no circle's room (its radius across, the text height along the depth) meets
// the letter's (half an em across, half the text height along), as the layout records them.
TEST(ErddruckFigur, SignCirclesClearOfTheMinimumLetter) {
  int gesehen = 0;
  for (double z = 0.5; z <= 3.51; z += 0.25)
    for (double h : {0.3, 0.5, 1.0}) {
      // 0–z: 0 → 10; z–z+h: 10 → 10 (the minimum); then down to −6 at 5 m through 0.
      const std::vector<FigurZeile> aktiv = {{0, z, 0, 10, 0}, {z, z + h, 10, 10, 1}, {z + h, 5, 10, -6, 0}};
      FigurKomponente k(0, 1, {}, aktiv);
      const Figurlayout bild = Erddruck_Figur_Auslegen(&k.a, k.a.n_aktiv, k.a.aktiv, 1.0, 1, 1, C, 10, C, T, U, M,
                                                       Optionen(0, 5), true);
      for (const Figurtext& m : bild.texte) {
        if (m.art != Figurtextart::MINDEST) continue;
        for (const Figurtext& s : bild.texte) {
          if (s.art != Figurtextart::VORZEICHEN) continue;
          ++gesehen;
          const bool trifft = s.x_min < m.x_max && s.x_max > m.x_min && s.z_min < m.z_max && s.z_max > m.z_min;
          EXPECT_FALSE(trifft) << "band " << z << " to " << z + h << " m: the sign \"" << s.text << "\" at " << s.z
                               << " m meets the letter at " << m.z << " m";
        }
      }
    }
  EXPECT_GT(gesehen, 20);
}

// The texts of one kind that the layout of an active figure (factor 1, one decimal, the axis at
// x = C, window 0 to z_unten) records.
std::vector<Figurtext> Aufgezeichnet(int stil, int farbmodus, const std::vector<FigurZeile>& aktiv, double ausdehnung,
                                     double z_unten, Figurtextart art) {
  FigurKomponente k(stil, farbmodus, {}, aktiv);
  const Figurlayout bild = Erddruck_Figur_Auslegen(&k.a, k.a.n_aktiv, k.a.aktiv, 1.0, 1, 1, C, ausdehnung, C, T, U, M,
                                                   Optionen(0, z_unten), true);
  std::vector<Figurtext> aus;
  for (const Figurtext& t : bild.texte)
    if (t.art == art) aus.push_back(t);
  return aus;
}

// Minimum letters of neighbouring marked bands (style 1, active side): a thin band (thinner than
// the letter, 0.2 m at 1 cm per m) right over a marked band has no letter of its own, the band
// below marks both; and no two letters the layout records meet (their rooms, half an em across
// and half the text height along the depth). Swept: the thin band 0.02–0.08 m at the head or
// below a first band, the marked band under it 0.3–1.0 m high.
TEST(ErddruckFigur, OneLetterForAThinBandOverAMarkedOne) {
  for (double oben : {0.0, 0.5})
    for (double d : {0.02, 0.05, 0.08})
      for (double h : {0.3, 0.45, 0.6, 1.0}) {
        std::vector<FigurZeile> aktiv;
        if (oben > 0) aktiv.push_back({0, oben, 0, 10, 0});
        aktiv.push_back({oben, oben + d, 10, 10, 1});
        aktiv.push_back({oben + d, oben + d + h, 10, 12, 1});
        aktiv.push_back({oben + d + h, 3, 12, 20, 0});
        const std::vector<Figurtext> zeichen = Aufgezeichnet(1, 0, aktiv, 20, 3, Figurtextart::MINDEST);
        const std::string fall = "thin band " + std::to_string(oben) + " + " + std::to_string(d) + " m over " +
                                 std::to_string(h) + " m";
        ASSERT_EQ(zeichen.size(), 1u) << fall;
        // (in the band under the thin one, clear of its lines by half the letter)
        EXPECT_GE(zeichen[0].z_min, oben + d - 1e-9) << fall;
        EXPECT_LE(zeichen[0].z_max, oben + d + h + 1e-9) << fall;
      }
}

// Two marked bands, each too thin for the letter, one under the other with a drawn band between
// them thinner than the letter too: each letter led into a neighbouring band, the second kept off
// the first.
TEST(ErddruckFigur, MinimumLettersNeverMeet) {
  for (double z = 0.6; z <= 1.21; z += 0.05)
    for (double d : {0.03, 0.06, 0.1}) {
      const std::vector<FigurZeile> aktiv = {{0, z, 0, 10, 0},           {z, z + d, 10, 10, 1},
                                             {z + d, z + 2 * d, 10, 10, 0}, {z + 2 * d, z + 3 * d, 10, 10, 1},
                                             {z + 3 * d, 3, 10, 20, 0}};
      const std::vector<Figurtext> zeichen = Aufgezeichnet(1, 0, aktiv, 20, 3, Figurtextart::MINDEST);
      EXPECT_EQ(zeichen.size(), 2u) << z << ", " << d;
      for (std::size_t i = 0; i < zeichen.size(); ++i)
        for (std::size_t j = i + 1; j < zeichen.size(); ++j) {
          const Figurtext &a = zeichen[i], &b = zeichen[j];
          EXPECT_FALSE(a.x_min < b.x_max && a.x_max > b.x_min && a.z_min < b.z_max && a.z_max > b.z_min)
              << "bands at " << z << " m, " << d << " m thick: letters at " << a.z << " and " << b.z << " m meet";
        }
    }
}

namespace {

// A step of a figure as its table prints it: its depth and its two values as the labels write
// them, the upper (the value of the band above) and the lower; the upper one may be written at
// a line from which the figure runs level to the step, from `z_eben` (NaN: at the step's own).
struct Stufenwerte {
  double z;
  std::string oben, unten;
  double z_eben = std::nan("");
};

// Whether text a reads before text b: wholly above it, or on its row (their heights shared) and
// left of it.
bool Liest_Vor(const Figurtext& a, const Figurtext& b) {
  const double eps = 1e-9;
  if (a.z_max <= b.z_min + eps) return true;
  const bool reihe = a.z_min < b.z_max - eps && b.z_min < a.z_max - eps;
  return reihe && a.x_max <= b.x_min + eps;
}

// The leaders of a figure's value labels as its layout records them, on the page (cm across and
// down, `u` units and `m` metres a cm): each value label tied to its line by a leader, with the
// parts of its leader off its line (the lines the layout draws right after its text; the stub out
// along its own line is that line's), and whether it leaves its line up the page.
struct Leitlinie {
  const Figurtext* text;
  std::vector<std::array<double, 4>> teile;  // x1, y1, x2, y2
  bool hoch;
};
std::vector<Leitlinie> Leitlinien(const Figurlayout& bild, double u, double m) {
  std::vector<Leitlinie> aus;
  for (std::size_t i = 0; i < bild.zuege.size(); ++i) {
    if (bild.zuege[i].art != Figurzug::TEXT) continue;
    const Figurtext& t = bild.texte.at(std::size_t(bild.zuege[i].n));
    if (t.art != Figurtextart::WERT || !t.fuehrer) continue;
    Leitlinie l{&t, {}, (t.z_min + t.z_max) / 2 < t.linie};
    for (std::size_t j = i + 1; j < bild.zuege.size() && bild.zuege[j].art == Figurzug::LINIE; ++j) {
      const double* w = bild.zuege[j].w;
      if (std::abs(w[1] - t.linie) < 1e-9 && std::abs(w[3] - t.linie) < 1e-9) continue;
      l.teile.push_back({w[0] / u, w[1] / m, w[2] / u, w[3] / m});
    }
    aus.push_back(l);
  }
  return aus;
}

// The least distance (cm) between two segments x1, y1, x2, y2.
double Abstand(const std::array<double, 4>& p, const std::array<double, 4>& q) {
  auto zur_strecke = [](double x, double y, const std::array<double, 4>& s) {
    const double dx = s[2] - s[0], dy = s[3] - s[1], l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((x - s[0]) * dx + (y - s[1]) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(x - s[0] - t * dx, y - s[1] - t * dy);
  };
  auto seite = [](double ax, double ay, double bx, double by, double cx, double cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
  };
  const double s1 = seite(p[0], p[1], p[2], p[3], q[0], q[1]), s2 = seite(p[0], p[1], p[2], p[3], q[2], q[3]);
  const double s3 = seite(q[0], q[1], q[2], q[3], p[0], p[1]), s4 = seite(q[0], q[1], q[2], q[3], p[2], p[3]);
  if (s1 * s2 < 0 && s3 * s4 < 0) return 0;
  return std::min({zur_strecke(p[0], p[1], q), zur_strecke(p[2], p[3], q), zur_strecke(q[0], q[1], p),
                   zur_strecke(q[2], q[3], p)});
}

// The room (cm) a level mark's triangle takes over its line (size 0.6), and its depth's text over
// it at its own place: from 0.198 to 0.342 cm over the line.
constexpr double Marke_Dreieck = 0.22 * 0.6, Marke_Text_Unten = 0.33 * 0.6, Marke_Text_Oben = 0.57 * 0.6;

// The parts of level marks at `tiefen` as the diagram hands them to a figure (`m` metres a cm):
// each mark's triangle and, where `texte`, the depth it writes over it.
std::vector<DepthLevel> Marken(const std::vector<double>& tiefen, double m, bool texte = false) {
  std::vector<DepthLevel> aus;
  for (double z : tiefen) {
    aus.push_back({z - Marke_Dreieck * m, z, z});
    if (texte) aus.push_back({z - Marke_Text_Oben * m, z - Marke_Text_Unten * m, z});
  }
  return aus;
}

// What keeps a reader from following a figure's values to their lines, as its layout records
// them (`u` units and `m` metres a cm; the figure's value lines at `linien`, the level marks at
// `marken`, their parts with their depths): a value farther than 0.8 cm from its line; the leaders
// of two values of different lines coming nearer than 0.03 cm (0.85 pt) to each other, unless the
// upper one leaves its line up the page and the lower one down (they part where their lines meet);
// a value in the column beside the label column level with a line or a part of a level mark of
// another depth (its text's height sharing a stretch with it): across the page it reads as that
// depth's.
std::vector<std::string> Unlesbar(const Figurlayout& bild, double u, double m, const std::vector<double>& linien,
                                  const std::vector<DepthLevel>& marken) {
  std::vector<std::string> aus;
  for (const Figurtext& t : bild.texte) {
    if (t.art != Figurtextart::WERT || std::isnan(t.linie)) continue;
    const double mitte = (t.z_min + t.z_max) / 2;
    if (std::abs(mitte - t.linie) / m > 0.8 + 0.01)
      aus.push_back("\"" + t.text + "\" " + std::to_string(std::abs(mitte - t.linie) / m) + " cm from its line " +
                    std::to_string(t.linie) + " m");
    if (!t.beiseite) continue;
    for (double z : linien)
      if (std::abs(z - t.linie) > 1e-9 && z > t.z_min + 1e-9 && z < t.z_max - 1e-9)
        aus.push_back("\"" + t.text + "\" (its line " + std::to_string(t.linie) + " m) beside, level with the line at " +
                      std::to_string(z) + " m");
    for (const DepthLevel& l : marken)
      if (std::abs(l.line - t.linie) > 1e-9 && l.bottom > t.z_min + 1e-9 && l.top < t.z_max - 1e-9)
        aus.push_back("\"" + t.text + "\" (its line " + std::to_string(t.linie) + " m) beside, level with the level mark at " +
                      std::to_string(l.line) + " m (" + std::to_string(l.top) + " to " + std::to_string(l.bottom) + " m)");
  }
  const std::vector<Leitlinie> ls = Leitlinien(bild, u, m);
  for (std::size_t i = 0; i < ls.size(); ++i)
    for (std::size_t j = i + 1; j < ls.size(); ++j) {
      const Leitlinie* a = &ls[i];
      const Leitlinie* b = &ls[j];
      if (std::abs(a->text->linie - b->text->linie) < 1e-9) continue;
      if (a->text->linie > b->text->linie) std::swap(a, b);
      if (a->hoch && !b->hoch) continue;
      double am_naechsten = 1e300;
      for (const auto& p : a->teile)
        for (const auto& q : b->teile) am_naechsten = std::min(am_naechsten, Abstand(p, q));
      if (am_naechsten < 0.03 - 1e-9)
        aus.push_back("the leaders of \"" + a->text->text + "\" (" + std::to_string(a->text->linie) + " m) and \"" +
                      b->text->text + "\" (" + std::to_string(b->text->linie) + " m) " +
                      std::to_string(am_naechsten) + " cm apart");
    }
  return aus;
}

// Whether a step's line lies nearer than a label's room (a text height `th` and k = m/15 on either
// side) to another line of the figure (`linien`): there its values cannot each stand at their own
// lines, and a figure that says it leaves values out may leave them to the table.
bool Gedraengt(const std::vector<double>& linien, double z, double th, double m) {
  return std::any_of(linien.begin(), linien.end(), [&](double l) {
    return std::abs(l - z) > 1e-9 && std::abs(l - z) < th + 2 * m / 15;
  });
}

// The faults of a figure's value labels as its layout records them: a text in the column beside
// the label column within one text height `th` of a label-column text of another line (side by
// side, the two read as one row), and a step whose two values are not both written at its line
// or read against its order (the lower value before the upper one); a step's values left out
// only where its line crowds another step's and the figure says it leaves values out.
std::vector<std::string> Lesefehler(const Figurlayout& bild, double th, const std::vector<Stufenwerte>& stufen,
                                    double m = std::nan(""), const std::vector<double>& linien = {}) {
  std::vector<std::string> aus;
  auto andere_linie = [](const Figurtext& a, const Figurtext& b) {
    return std::isnan(a.linie) || std::isnan(b.linie) || std::abs(a.linie - b.linie) > 1e-9;
  };
  for (const Figurtext& s : bild.texte) {
    if (s.art != Figurtextart::WERT || !s.beiseite) continue;
    for (const Figurtext& m : bild.texte) {
      if (m.art != Figurtextart::WERT || m.beiseite || !andere_linie(s, m)) continue;
      const double abstand = std::max(s.z_min - m.z_max, m.z_min - s.z_max);
      if (abstand < th - 1e-9)
        aus.push_back("\"" + s.text + "\" beside (its line " + std::to_string(s.linie) + " m, from " +
                      std::to_string(s.z_min) + " m) within a text height of \"" + m.text + "\" (its line " +
                      std::to_string(m.linie) + " m, from " + std::to_string(m.z_min) + " m)");
    }
  }
  for (const Stufenwerte& st : stufen) {
    const Figurtext *oben = nullptr, *unten = nullptr;
    const double ab = std::isnan(st.z_eben) ? st.z : st.z_eben;
    for (const Figurtext& t : bild.texte) {
      if (t.art != Figurtextart::WERT || std::isnan(t.linie)) continue;
      if (t.text == st.oben && !oben && t.linie >= ab - 1e-9 && t.linie <= st.z + 1e-9) oben = &t;
      else if (t.text == st.unten && std::abs(t.linie - st.z) <= 1e-9) unten = &t;
    }
    if ((!oben || !unten) && !(bild.ausgelassen && !std::isnan(m) && Gedraengt(linien, st.z, th, m)))
      aus.push_back("the step at " + std::to_string(st.z) + " m (" + st.oben + " -> " + st.unten +
                    ") without both its values at its line");
    else if (!oben || !unten)
      continue;
    else if (!Liest_Vor(*oben, *unten))
      aus.push_back("the step at " + std::to_string(st.z) + " m reads backwards: \"" + st.unten + "\" (" +
                    (unten->beiseite ? "beside" : "in the column") + ", from " + std::to_string(unten->z_min) +
                    " m) before \"" + st.oben + "\" (" + (oben->beiseite ? "beside" : "in the column") + ", from " +
                    std::to_string(oben->z_min) + " m)");
  }
  return aus;
}

// A figure of a wall's diagram as the report draws it: the wall's height (head to foot, the
// window) spans 4 cm, the text 0.2 cm high, the figure 2 cm wide at its largest value and its
// label column 1 cm; one decimal.
struct Wandfigur {
  const char* name;
  double z_kopf, z_fuss;  // the window: the wall's head and foot
  int stil;
  std::vector<FigurZeile> zeilen;
  std::vector<Stufenwerte> stufen;
};

// The figures whose leaders Wandfigur_Lesefehler read (those that ask for no more height).
int Gelesen = 0;

// The figure laid out on the side given (0 passive, 1 active) and its faults.
std::vector<std::string> Wandfigur_Lesefehler(const Wandfigur& f, int seite) {
  FigurKomponente k(f.stil, 0, seite == 0 ? f.zeilen : std::vector<FigurZeile>{},
                    seite == 1 ? f.zeilen : std::vector<FigurZeile>{});
  ErddruckBand* b = seite == 0 ? k.a.passiv : k.a.aktiv;
  const int n = static_cast<int>(f.zeilen.size());
  for (int i = 0; i < n; ++i) {
    b[i].e_v[0] = b[i].e_h[0];
    b[i].e_v[1] = b[i].e_h[1];
  }
  const double m = (f.z_fuss - f.z_kopf) / 4, t = 0.2 * m;
  const double e = std::max(Max_Ordinate(n, b, 1.0), 0.01), u = e / 2, c = u;
  const Figurlayout bild = Erddruck_Figur_Auslegen(&k.a, n, b, 1.0, 1, seite, c + e, e, c, t, u, m,
                                                   Optionen(f.z_kopf, f.z_fuss), true);
  std::vector<double> linien;
  for (const FigurZeile& z : f.zeilen) linien.push_back(z.z1);
  linien.push_back(f.zeilen.back().z2);
  std::vector<std::string> aus = Lesefehler(bild, t, f.stufen, m, linien);
  // (a figure that asks for more height than it has writes values a reader cannot follow as they
  // stand: the diagram grows for them)
  if (!bild.unlesbar && bild.ueberlauf <= 1e-9) {
    ++Gelesen;
    for (const std::string& x : Unlesbar(bild, u, m, linien, {})) aus.push_back(x);
  }
  return aus;
}

}  // namespace

// No value of a figure reads as another depth's: a text in the column beside the label column
// stands at least one text height from every label-column text of another depth (side by side,
// the two would read as one row), and the two values of a step read in its order, the upper one
// above the lower or on its row left of it. Figures of walls whose values crowd at a step (the
// rows of their earth-pressure tables; the window from the head 0.30 m over the ground to the
// foot, 4 cm high), on the active side, as the report draws them, and on the passive side (its
// column beside left of its labels):
//   W1 as an 11.70 m cantilever, its second layer φ 28°, γ 19 / 11 kN/m³, c 5 kN/m², the water at
//     1.19 m: e_gv of the increased active pressure E'a = 0.5 (E_a + E_0) (E_0 with δ 0 adds no
//     vertical part): 0.5 e_av. At 1.19 m e_ah = K_agh Σγh = 0.251 · 21.42 = 5.38, e_av =
//     5.38 tan 21.67° = 2.14, e_gv 1.07; at 1.20 m over the boundary the same 1.07, under it the
//     minimum governs, e_ah = 0.179 · 21.52 = 3.85 (the table's 3.84), e_av = 3.84 tan 26.67° =
//     1.93, e_gv 0.97; at 2.74 m 3.45 / 2 = 1.73, below it δ 18.67°: 2.32 / 2 = 1.16; at the foot
//     11.40 m 12.11 / 2 = 6.06. Steps 1.07 -> 0.97 at 1.20 m (its upper value written once for
//     1.19 m and 1.20 m, level between them), 1.73 -> 1.16 at 2.74 m;
//   W1 11.70 m high: e_gh 0 at the ground, 7.70 -> 7.50 at the layers' boundary 1.20 m, 10.46 at
//     the water 1.60 m, 52.47 at the foot 11.40 m; e_gv 1.08 -> 0.76 at 1.20 m, 1.15 at 1.60 m,
//     6.63 at the foot;
//   W1 as a 2.60 m cantilever, a cohesive first layer 0.10 m thick (φ 25°, γ 19, c 10) over φ 22.5°,
//     γ 20, c 15, water 1.42 m: e_gh = 0.5 (e_ah + e_0h); at 0.10 m the minimum governs e_ah =
//     0.179 · 1.90 = 0.34 on both sides of the boundary, e_0h = (1 − sin 25°) · 1.90 = 1.10 above
//     and (1 − sin 22.5°) · 1.90 = 1.17 below: 0.72 -> 0.76; 11.26 at 1.42 m, 14.76 at 2.30 m;
//   a wall 2.75 m high (backfill 2.45 m) under a slope with a strip of 20 kN/m² 0.50 m long: its
//     e_ph,1 = K_ph q by the trial wedges, K_ph 0.5107, 0.4717 -> 0.4618 at 0.23 m, 0.1463 ->
//     0.1675 at 0.56 m, 0.0012 -> 0.0008 at 0.80 m, 0.0008 at 0.82 m: e_ph,1 10.21, 9.43 -> 9.24,
//     2.93 -> 3.35, 0.02 and 0.02 (the strip's last rows, 0 below).
// Swept: an earth figure 0 to z_f with two depths d apart (a step at the first, 5.0 -> 4.0, the
// second 4.0 -> 4.4 -> 8.0 a kink or a step), d from 5 mm to 0.4 m, the pair moved down the wall,
// walls 2 to 12 m high. Where the two lines lie nearer than a label's room (its height and k on
// either side) to another line of the figure, the figure, drawn here at the scale of its options
// (the diagram does not grow), may leave their values to the table and say so; every value it
// writes a reader follows to its line (no leader nearer another depth's than 0.03 cm, none longer
// than 0.8 cm, no value beside the label column level with another depth's line), or the figure
// asks for more height, which the diagram takes.
TEST(ErddruckFigur, NoValueBesideReadsAsAnotherDepths) {
  const std::vector<Wandfigur> waende = {
      {"W1 11.70 m cantilever, e_gv", -0.30, 11.40, 2,
       {{0, 1.19, 0, 1.07, 0}, {1.19, 1.20, 1.07, 1.07, 0}, {1.20, 2.74, 0.97, 1.73, 0}, {2.74, 11.40, 1.16, 6.06, 0}},
       {{1.20, "1.1", "1.0", 1.19}, {2.74, "1.7", "1.2"}}},
      {"W1 11.70 m, e_gh", -0.30, 11.40, 1,
       {{0, 1.20, 0, 7.70, 0}, {1.20, 1.60, 7.50, 10.46, 0}, {1.60, 11.40, 10.46, 52.47, 0}},
       {{1.20, "7.7", "7.5"}}},
      {"W1 11.70 m, e_gv", -0.30, 11.40, 2,
       {{0, 1.20, 0, 1.08, 0}, {1.20, 1.60, 0.76, 1.15, 0}, {1.60, 11.40, 1.15, 6.63, 0}},
       {{1.20, "1.1", "0.8"}}},
      {"W1 2.60 m cantilever, e_gh", -0.30, 2.30, 1,
       {{0, 0.10, 0, 0.72, 0}, {0.10, 1.42, 0.76, 11.26, 0}, {1.42, 2.30, 11.26, 14.76, 0}},
       {{0.10, "0.7", "0.8"}}},
      {"a strip under a slope, e_ph,1", -0.30, 2.45, 1,
       {{0, 0.23, 10.21, 9.43, 0},
        {0.23, 0.56, 9.24, 2.93, 0},
        {0.56, 0.80, 3.35, 0.02, 0},
        {0.80, 0.82, 0.02, 0.02, 0},
        {0.82, 2.45, 0, 0, 0}},
       {{0.23, "9.4", "9.2"}, {0.56, "2.9", "3.4"}}},
  };
  for (const Wandfigur& f : waende)
    for (int seite : {1, 0})
      for (const std::string& fehler : Wandfigur_Lesefehler(f, seite))
        ADD_FAILURE() << f.name << (seite ? ", active" : ", passive") << ": " << fehler;
  int gesehen = 0;
  for (double z_f : {2.0, 3.0, 5.0, 8.0, 12.0})
    for (double z_s = 0.2; z_s < 0.7 * z_f; z_s += 0.1 * z_f)
      for (double d : {0.005, 0.01, 0.03, 0.06, 0.1, 0.2, 0.4})
        for (bool zweite_stufe : {false, true}) {
          Wandfigur f{"sweep", -0.30, z_f, 1,
                      {{0, z_s, 0, 5.0, 0}, {z_s, z_s + d, 4.0, 4.4, 0}, {z_s + d, z_f, zweite_stufe ? 3.2 : 4.4, 8.0, 0}},
                      {{z_s, "5.0", "4.0"}}};
          if (zweite_stufe) f.stufen.push_back({z_s + d, "4.4", "3.2"});
          for (int seite : {1, 0}) {
            ++gesehen;
            for (const std::string& fehler : Wandfigur_Lesefehler(f, seite))
              ADD_FAILURE() << "a wall " << z_f << " m high, depths " << z_s << " and " << z_s + d << " m"
                            << (zweite_stufe ? " (two steps)" : "") << (seite ? ", active" : ", passive") << ": "
                            << fehler;
          }
        }
  EXPECT_GT(gesehen, 300);
  EXPECT_GT(Gelesen, 600) << "figures whose every leader was read";
}

// Every step a figure draws writes both its values, though the value under it is the text of the
// value under a step just above: the variable resultant pressure of W1 as a 2.00 m cantilever
// (its first layer 0.10 m, c 10 kN/m², the water at 0.09 m, a slope 0.50 m off the wall, a strip of
// 50 kN/m² from the wall to 0.20 m), e_v as its table prints it: 1.14 -> 1.30 at 0.49 m,
// 0.54 -> 0.64 at 0.71 m, 0.44 -> 0.55 at 0.76 m, 0.36 on to 0.88 m, 0.32 -> 0.34 at 1.47 m, 0.34 at
// the foot 1.70 m. The labels round the printed values half away from zero: "0.5" -> "0.6" at
// 0.71 m, "0.4" -> "0.6" at 0.76 m, the lower values alike. The figure drawn with its window 4 cm
// a metre (the text 0.2 cm: 0.05 m, within which of each other 0.71 and 0.76 m lie; k = 0.017 m):
// "0.6" of 0.71 m does not stand for "0.6" of 0.76 m, "0.4" comes between them down the page. Each
// step's two values are written with its line, the upper one read first.
TEST(ErddruckFigur, EachStepWritesBothValuesAfterAStepToTheSameText) {
  const std::vector<FigurZeile> zeilen = {{0.00, 0.10, 2.74, 2.74, 0}, {0.10, 0.30, 2.82, 2.77, 0},
                                          {0.30, 0.49, 2.73, 1.14, 0}, {0.49, 0.71, 1.30, 0.54, 0},
                                          {0.71, 0.76, 0.64, 0.44, 0}, {0.76, 0.87, 0.55, 0.36, 0},
                                          {0.87, 0.88, 0.36, 0.36, 0}, {0.88, 1.47, 0.36, 0.32, 0},
                                          {1.47, 1.70, 0.34, 0.34, 0}};
  const std::vector<Stufenwerte> stufen = {{0.71, "0.5", "0.6"}, {0.76, "0.4", "0.6"}};
  FigurKomponente k(1, 0, {}, zeilen);
  const double m = 0.25, t = 0.2 * m, e = 2.82, u = e / 2, c = u;
  const Figurlayout bild = Erddruck_Figur_Auslegen(&k.a, k.a.n_aktiv, k.a.aktiv, 1.0, 1, 1, c, e, c, t, u, m,
                                                   Optionen(-0.30, 1.70), true);
  EXPECT_FALSE(bild.ausgelassen);
  for (const std::string& fehler : Lesefehler(bild, t, stufen)) ADD_FAILURE() << fehler;
  int bei_076 = 0;
  for (const Figurtext& x : bild.texte)
    if (x.art == Figurtextart::WERT && std::abs(x.linie - 0.76) < 1e-9) ++bei_076;
  EXPECT_EQ(bei_076, 2) << "the step 0.44 -> 0.55 at 0.76 m: both its values at its line";
}

// A tall wall's values where its lines crowd at the head: W1 20.00 m high without a free height,
// its first layer 0.05 m, the water at 0.10 m, under a slope from the wall 3.00 m long and
// 1.00 m high, a strip of 50 kN/m² from the wall to 0.20 m; its variable resultant pressure e_h
// as its table prints it: 25.67 from the head to 0.05 m, 29.77 -> 26.66 at 0.05 to 0.20 m,
// 25.23 -> 13.01 to 0.35 m, 13.56 -> 4.26 to 0.60 m, 5.13 -> 3.10 to 0.70 m, 2.70 to 0.75 m,
// 2.61 -> 2.59 to 2.75 m, 2.12 -> 1.82 to 9.80 m, 1.95 to the foot 20.00 m. Its window 4 cm for
// 20 m (0.2 cm a metre, 1 m a text height, k = 0.33 m): the lines from the head to 0.75 m lie within
// 0.15 cm, nearer each other than a label's room (its height and k on either side, 1.67 m). The
// figure cannot write their eleven values where a reader follows each to its line: it writes the
// head's "25.7" and its largest value, "29.8" of 0.05 m (the last values it leaves out), leaves
// the other values among those lines out and says so (the diagram writes that the table has
// them); the values of 2.75 m ("2.6" -> "2.1", 0.4 cm under 0.75 m) and of 9.80 m ("1.8" -> "2.0")
// at their lines, "2.0" standing for the foot's 1.95 on the level run to it. Every value it writes
// a reader follows to its line (within 0.8 cm of it, no leader nearer another depth's than
// 0.03 cm unless they part where their lines meet, none beside the label column level with
// another depth's line or with a level mark: 0.00, 0.05, 0.10 and 20.00 m) but the largest, whose
// leader from 0.05 m runs along the head's, 0.005 cm from it: the figure asks for more height.
TEST(ErddruckFigur, CrowdedLinesLeaveTheirValuesToTheTable) {
  const std::vector<FigurZeile> zeilen = {{0.00, 0.05, 25.67, 25.67, 0}, {0.05, 0.20, 29.77, 26.66, 0},
                                          {0.20, 0.35, 25.23, 13.01, 0}, {0.35, 0.60, 13.56, 4.26, 0},
                                          {0.60, 0.70, 5.13, 3.10, 0},   {0.70, 0.75, 2.70, 2.70, 0},
                                          {0.75, 2.75, 2.61, 2.59, 0},   {2.75, 9.80, 2.12, 1.82, 0},
                                          {9.80, 20.00, 1.95, 1.95, 0}};
  FigurKomponente k(1, 0, {}, zeilen);
  const double m = 5.0, t = 0.2 * m, e = 29.77, u = e / 2, c = u;
  const std::vector<DepthLevel> marken = Marken({0.00, 0.05, 0.10, 20.00}, m, true);
  const Figurlayout bild = Erddruck_Figur_Auslegen(&k.a, k.a.n_aktiv, k.a.aktiv, 1.0, 1, 1, c, e, c, t, u, m,
                                                   Optionen(0.00, 20.00), true, marken);
  EXPECT_TRUE(bild.ausgelassen);
  EXPECT_TRUE(bild.unlesbar) << "the largest value's leader along the head's: more height asked for";
  std::vector<double> linien;
  for (const FigurZeile& z : zeilen) linien.push_back(z.z1);
  linien.push_back(20.00);
  for (const std::string& fehler : Unlesbar(bild, u, m, linien, marken))
    if (fehler.find("\"29.8\"") == std::string::npos) ADD_FAILURE() << fehler;
  std::vector<std::pair<std::string, double>> geschrieben;
  for (const Figurtext& x : bild.texte)
    if (x.art == Figurtextart::WERT) geschrieben.push_back({x.text, x.linie});
  const std::vector<std::pair<std::string, double>> erwartet = {
      {"25.7", 0.00}, {"29.8", 0.05}, {"2.6", 2.75}, {"2.1", 2.75}, {"1.8", 9.80}, {"2.0", 9.80}};
  for (const auto& w : erwartet)
    EXPECT_NE(std::find(geschrieben.begin(), geschrieben.end(), w), geschrieben.end())
        << "\"" << w.first << "\" at its line " << w.second << " m";
  for (const auto& [text, linie] : geschrieben)
    EXPECT_TRUE(linie < 0.75 + 1e-9 || std::find(erwartet.begin(), erwartet.end(), std::pair(text, linie)) != erwartet.end())
        << "\"" << text << "\" of " << linie << " m, a line no other crowds, written as expected";
}

// A figure keeps its extremes: where it leaves values among crowded lines to the table, its
// largest value and its smallest where negative are the last it leaves out, with the head's and
// the foot's: the values of their lines and of the other crowded lines yield to them (a head's or
// a foot's value not at a level mark, of a figure that begins or ends among the others' lines,
// yields to an extreme only, and is taken back before the others). Per case the figure laid out
// on its active side, its window's height on the page given, the text 0.2 cm high (k = 1/15 cm),
// with the level marks' triangles and depths; the values expected written at their own lines (the
// extreme among them), the diagram saying that the table has the values left out, and every value
// written one a reader follows to its line (else the figure asks for more height):
//   an earth figure (W1 1.20 m high under a slope 0.50 m off the wall, its first layer 0.10 m:
//     the vertical pressure of the soil as its table prints it, 0.00 at the ground, 0.09 -> 0.06
//     at 0.10 m, 0.21 at 0.35 m, 0.39 at 0.64 m, 0.42 -> 1.51 at 0.69 m, 1.94 -> 2.14 at 0.85 m,
//     2.16 -> 1.96 at 0.86 m, 2.10 at the foot 0.90 m), the window from the head 0.30 m over the
//     ground 6 cm high (0.2 m a cm): the lines of 0.85, 0.86 and 0.90 m lie within 0.25 cm, less
//     than a label's room (0.33 cm); its largest value 2.16 at 0.86 m ("2.2") written, where the
//     figure wrote "1.9" and "2.1" of 0.85 m before and left "2.2" out;
//   a result curve over the depth (style 3) with a jump at 0.03 m and one at 0.06 m under its head
//     (1.0 -> -3.4 from 0 to 0.03 m, 2.0 -> 1.5 to 0.06 m, 2.0 -> 3.0 to the foot 2.00 m), the
//     window 6 cm high: its smallest value -3.4 at 0.03 m written, where the figure wrote the
//     values of 0.06 m ("1.5" -> "2.0") before and left "-3.4" out;
//   a figure that ends at 0.67 m, 1.33 m above the window's foot, its largest value 7.2 at 0.65 m
//     (3.6 -> 4.4 from 0 to 0.62 m, 5.5 -> 7.2 to 0.65 m, 5.4 -> 2.6 to 0.67 m), the window 4 cm
//     for 2.00 m: the largest and the foot's "2.6" written, the values of 0.62 m ("4.4" -> "5.5")
//     left out, where the figure wrote those and left out the foot's before;
//   a strip's figure that ends among the others' lines (W1 20.00 m high without a free height,
//     its first layer 0.05 m, the water at 0.10 m, under a slope from the wall 3.00 m long and
//     1.00 m high, a strip of 50 kN/m² from the wall to 0.20 m: the strip's horizontal pressure as
//     its table prints it, 23.33 from the head to 0.05 m, 27.16 -> 24.05 to 0.20 m, 22.61 -> 10.40
//     to 0.35 m, 10.95 -> 1.65 to 0.60 m, 2.53 -> 0.50 to 0.70 m, 0.09 to its foot 0.75 m), the
//     window 4 cm for 20 m with the level marks as the diagram lays them out there (the head's
//     triangle and its depth over it, the depth of 0.05 m in the column left of the marks, the
//     water's symbol at 0.10 m and its depth, the foot's triangle and depth): its largest value
//     27.16 at 0.05 m ("27.2") written, where the figure wrote the foot's "0.1" before and left
//     "27.2" out; the foot's value, not at a level mark, yields to it. The largest value's leader
//     runs along the head's, lines 0.01 cm apart: the figure asks for more height.
TEST(ErddruckFigur, CrowdedFigureKeepsItsExtremes) {
  struct Fall {
    const char* name;
    int stil;
    double z_kopf, z_fuss, hoehe;  // the window and its height on the page (cm)
    std::vector<FigurZeile> zeilen;
    std::vector<double> marken;                           // the depths of the level marks
    std::vector<std::pair<std::string, double>> werte;    // values written (text, line), the extreme first
    // The parts of the level marks as the diagram lays them out (empty: each mark's triangle and
    // its depth over it).
    std::vector<DepthLevel> teile = {};
    bool lesbar = true;  // every value written one a reader follows (else the figure asks for more height)
  };
  const std::vector<Fall> faelle = {
      {"an earth figure, its largest value among crowded lines over its foot", 1, -0.30, 0.90, 6.0,
       {{0.00, 0.10, 0.00, 0.09, 0},
        {0.10, 0.35, 0.06, 0.21, 0},
        {0.35, 0.64, 0.21, 0.39, 0},
        {0.64, 0.69, 0.39, 0.42, 0},
        {0.69, 0.85, 1.51, 1.94, 0},
        {0.85, 0.86, 2.14, 2.16, 0},
        {0.86, 0.90, 1.96, 2.10, 0}},
       {-0.30, 0.00, 0.10, 0.90},
       {{"2.2", 0.86}, {"0.0", 0.00}, {"2.1", 0.90}}},
      {"a result curve, its smallest value among crowded lines under its head", 3, 0.00, 2.00, 6.0,
       {{0.00, 0.03, 1.0, -3.4, 0}, {0.03, 0.06, 2.0, 1.5, 0}, {0.06, 2.00, 2.0, 3.0, 0}},
       {0.00, 2.00},
       {{"-3.4", 0.03}, {"1.0", 0.00}, {"3.0", 2.00}}},
      {"a figure ending above the window's foot, its largest value among crowded lines", 1, 0.00, 2.00, 4.0,
       {{0.00, 0.62, 3.6, 4.4, 0}, {0.62, 0.65, 5.5, 7.2, 0}, {0.65, 0.67, 5.4, 2.6, 0}},
       {0.00, 2.00},
       {{"7.2", 0.65}, {"3.6", 0.00}, {"2.6", 0.67}}},
      {"a strip's figure, its largest value among crowded lines under its head", 1, 0.00, 20.00, 4.0,
       {{0.00, 0.05, 23.33, 23.33, 0},
        {0.05, 0.20, 27.16, 24.05, 0},
        {0.20, 0.35, 22.61, 10.40, 0},
        {0.35, 0.60, 10.95, 1.65, 0},
        {0.60, 0.70, 2.53, 0.50, 0},
        {0.70, 0.75, 0.09, 0.09, 0}},
       {},
       {{"27.2", 0.05}, {"23.3", 0.00}},
       {{-0.66, 0.00, 0.00},
        {-1.71, -0.99, 0.00},
        {0.05, 0.77, 0.05},
        {-0.56, 0.58, 0.10},
        {0.92, 1.64, 0.10},
        {19.34, 20.00, 20.00},
        {18.29, 19.01, 20.00}},
       false},
  };
  for (const Fall& f : faelle) {
    FigurKomponente k(f.stil, 1, {}, f.zeilen);
    double e = 0;
    for (const FigurZeile& z : f.zeilen) e = std::max({e, std::abs(z.e1), std::abs(z.e2)});
    const double m = (f.z_fuss - f.z_kopf) / f.hoehe, t = 0.2 * m, u = e / 2, c = u;
    const std::vector<DepthLevel> marken = f.teile.empty() ? Marken(f.marken, m, true) : f.teile;
    const Figurlayout bild = Erddruck_Figur_Auslegen(&k.a, k.a.n_aktiv, k.a.aktiv, 1.0, 1, 1, c + e, e, c, t, u,
                                                     m, Optionen(f.z_kopf, f.z_fuss), true, marken);
    EXPECT_TRUE(bild.ausgelassen) << f.name;
    EXPECT_EQ(bild.unlesbar, !f.lesbar) << f.name;
    std::vector<double> linien;
    for (const FigurZeile& z : f.zeilen) linien.push_back(z.z1);
    linien.push_back(f.zeilen.back().z2);
    const std::string extrem = "\"" + f.werte.front().first + "\"";
    for (const std::string& fehler : Unlesbar(bild, u, m, linien, marken))
      if (f.lesbar || fehler.find(extrem) == std::string::npos) ADD_FAILURE() << f.name << ": " << fehler;
    for (const auto& [text, linie] : f.werte)
      EXPECT_TRUE(std::any_of(bild.texte.begin(), bild.texte.end(), [&](const Figurtext& x) {
        return x.art == Figurtextart::WERT && x.text == text && std::abs(x.linie - linie) < 1e-9;
      })) << f.name << ": \"" << text << "\" at its line " << linie << " m";
  }
}

// A value beside the label column stands level with no level mark of another depth, its triangle
// (0.22 of the marks' size 0.6 = 0.132 cm over its line) as well as its line. W1 as a cantilever
// (active pressure, γ 19, φ 30°, no water) under a slope from the wall 2.00 m long and 1.00 m high,
// a variable surcharge q = 50 kN/m² from 2.00 m: its pressure from the surcharge e_ph,1 = K_ph q by
// the trial wedges as its table prints it, 0 -> 0.10 to 0.34 m, 2.33 -> 5.19 to 0.73 m, 5.26 ->
// 7.53 to 1.20 m, 7.94 -> 10.51 to 2.27 m, 10.51 -> 10.81 at the foot 2.45 m (K_ph 0.0019, 0.0467,
// 0.1038, 0.1052, 0.1507, 0.1588, 0.2102, 0.2162 times 50); the marks of the head -0.30 m, the
// ground, the boundary 1.20 m and the foot; the window 4 cm for 2.75 m (0.6875 m a cm: the
// triangle 0.091 m over its line, 1.109 to 1.20 m), the text 0.2 cm (0.1375 m). The steps at
// 0.34 m ("0.1" -> "2.3") and 0.73 m ("5.2" -> "5.3") lie 0.39 m apart, three labels' room;
// their lower values and those of 1.20 m go to the column beside, one under the other from
// 0.32 m, 0.2292 m apart (a text and its gap). "5.3" of 0.73 m, next under "5.2" (0.779 to
// 0.917 m), would stand from 1.008 to 1.146 m: clear of the line 1.20 m, but level with its mark's
// triangle from 1.109 m, where across the page it reads as the boundary's value. Laid out with the
// marks' triangles it stands from 1.20 m down, "7.5" and "7.9" of 1.20 m after it; no value
// beside stands level with a line or a mark of another depth, and the figure holds its values at
// this scale.
TEST(ErddruckFigur, NoValueBesideLevelWithALevelMarksTriangle) {
  const std::vector<FigurZeile> zeilen = {{0.00, 0.34, 0.00, 0.10, 0},
                                          {0.34, 0.73, 2.33, 5.19, 0},
                                          {0.73, 1.20, 5.26, 7.53, 0},
                                          {1.20, 2.27, 7.94, 10.51, 0},
                                          {2.27, 2.45, 10.51, 10.81, 0}};
  FigurKomponente k(1, 0, {}, zeilen);
  const double m = 2.75 / 4, t = 0.2 * m, e = 10.81, u = e / 2, c = u;
  const std::vector<DepthLevel> marken = Marken({-0.30, 0.00, 1.20, 2.45}, m);
  const Figurlayout bild = Erddruck_Figur_Auslegen(&k.a, k.a.n_aktiv, k.a.aktiv, 1.0, 1, 1, c, e, c, t, u, m,
                                                   Optionen(-0.30, 2.45), true, marken);
  std::vector<double> linien;
  for (const FigurZeile& z : zeilen) linien.push_back(z.z1);
  linien.push_back(2.45);
  int beiseite = 0;
  for (const Figurtext& x : bild.texte) beiseite += x.art == Figurtextart::WERT && x.beiseite;
  EXPECT_GE(beiseite, 3) << "the steps' lower values beside the label column";
  EXPECT_FALSE(bild.unlesbar);
  for (const std::string& fehler : Unlesbar(bild, u, m, linien, marken)) ADD_FAILURE() << fehler;
}

// Nor with the depth a level mark writes over its triangle: W1 as a 2.00 m cantilever (its first
// layer 0.10 m, c 10 kN/m², the water at 0.09 m, under a slope and a strip of 50 kN/m²), the
// vertical part of its permanent resultant pressure as its table prints it: 0 -> 0.06 to 0.09 m,
// 0.05 -> 0.06 to 0.10 m, 0.08 -> 0.30 to 0.54 m, 0.30 -> 0.43 to 0.82 m, 0.43 -> 0.47 to 0.89 m,
// 1.34 -> 1.71 to 1.11 m, 1.71 -> 2.16 to 1.36 m, 1.96 -> 2.62 at the foot 1.70 m; the marks of the
// head -0.30 m, the ground, the water, the boundary and the foot. At 4 cm for 2.00 m (0.5 m a cm,
// the text 0.1 m) a mark's depth stands over its triangle from 0.198 to 0.342 cm over its line:
// "1.70 m" from 1.529 to 1.601 m. Laid out against the triangles alone, the step's lower value
// "2.0" of 1.36 m goes beside from 1.510 to 1.610 m, level with "1.70 m" (as the report printed
// it): across the page it reads as the foot's value, "2.6" under the foot's line after it. Against
// the depths written as well it finds no place within 0.8 cm of its line and the figure asks for
// more height; at 5 cm (0.4 m a cm) it holds every value, none beside level with a line or a part
// of a mark of another depth (the head's "0.0" over the depths of 0.09 and 0.10 m).
TEST(ErddruckFigur, NoValueBesideLevelWithALevelMarksDepth) {
  const std::vector<FigurZeile> zeilen = {{0.00, 0.09, 0.00, 0.06, 0}, {0.09, 0.10, 0.05, 0.06, 0},
                                          {0.10, 0.54, 0.08, 0.30, 0}, {0.54, 0.82, 0.30, 0.43, 0},
                                          {0.82, 0.89, 0.43, 0.47, 0}, {0.89, 1.11, 1.34, 1.71, 0},
                                          {1.11, 1.36, 1.71, 2.16, 0}, {1.36, 1.70, 1.96, 2.62, 0}};
  FigurKomponente k(1, 0, {}, zeilen);
  const std::vector<double> tiefen = {-0.30, 0.00, 0.09, 0.10, 1.70};
  std::vector<double> linien;
  for (const FigurZeile& z : zeilen) linien.push_back(z.z1);
  linien.push_back(1.70);
  const double e = 2.62, u = e / 2, c = u;
  auto auslegen = [&](double m, const std::vector<DepthLevel>& marken) {
    return Erddruck_Figur_Auslegen(&k.a, k.a.n_aktiv, k.a.aktiv, 1.0, 1, 1, c, e, c, 0.2 * m, u, m, Optionen(-0.30, 1.70),
                                   true, marken);
  };
  const std::vector<std::string> nur_dreiecke = Unlesbar(auslegen(0.5, Marken(tiefen, 0.5)), u, 0.5, linien,
                                                         Marken(tiefen, 0.5, true));
  EXPECT_TRUE(std::any_of(nur_dreiecke.begin(), nur_dreiecke.end(), [](const std::string& f) {
    return f.find("\"2.0\" (its line 1.360000 m) beside, level with the level mark at 1.700000 m") != std::string::npos;
  })) << "laid out against the triangles alone: \"2.0\" level with \"1.70 m\"";
  EXPECT_TRUE(auslegen(0.5, Marken(tiefen, 0.5, true)).unlesbar) << "at 4 cm: more height asked for";
  const Figurlayout bild = auslegen(0.4, Marken(tiefen, 0.4, true));
  EXPECT_FALSE(bild.unlesbar);
  for (const std::string& fehler : Unlesbar(bild, u, 0.4, linien, Marken(tiefen, 0.4, true))) ADD_FAILURE() << fehler;
}
