// Earth-pressure table: a golden report block of a two-layer profile with a surface surcharge
// (soil table and surcharge table, reviewed by eye in the rendered report), the numbers of
// its lines and forces against hand calculations, and tables of cases for the lines, the
// column choice, units, footnote and literature numbers.
#include "earth_golden.h"
#include "earth/pressure_table.h"

#include <gtest/gtest.h>
#include "earth/reset_fixture.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "base/allocation.h"
#include "text/cp850.h"
#include "markup/column_table.h"
#include "markup/literature_list.h"
#include "markup/paragraph_writer.h"
#include "markup/symbol_legend.h"
#include "markup/table_footnotes.h"
#include "markup/value_list.h"
#include "zev/markup_reader.h"

namespace {

using earth_test::Written;
using earth_test::Read_File;
using earth_test::Expect_Golden;

void Reset_Markup_Writers() {
  Reset_Literature_List();
  Clear_Symbol_Legend();
  Clear_Table_Footnotes();
  Reset_Value_List();
  Reset_Paragraph_Writer();
  Reset_ZevTabelle();
}

// Owned rows of a fixture.
struct Rows {
  int n = 0;
  ErddruckBand* b = nullptr;
  explicit Rows(int count) : n(count) {
    b = static_cast<ErddruckBand*>(Realloc_Or_Exit(nullptr, sizeof(ErddruckBand) * std::size_t(n), 0));
    Init_ErddruckBand(n, b);
  }
  ~Rows() { Free_ErddruckBaender(n, &b); }
  ErddruckBand& operator[](int i) { return b[i]; }
};

void Band(ErddruckBand& r, double z1, double z2, double eh1, double eh2, double ev1 = 0, double ev2 = 0) {
  r.z_oben = z1;
  r.z_unten = z2;
  r.e_h[0] = eh1;
  r.e_h[1] = eh2;
  r.e_v[0] = ev1;
  r.e_v[1] = ev2;
}

void Cite(ErddruckBand& r, int k, const char* equation, const char* source) {
  std::free(r.zitat_gleichung[k]);
  std::free(r.zitat_quelle[k]);
  r.zitat_gleichung[k] = strdup(equation);
  r.zitat_quelle[k] = strdup(source);
}

// The two-layer profile of the golden block, ordinates worked by hand:
//   layer 1, 0–2 m: γ = 18 kN/m³, K_agh = 0.30, δ with tan δ = 0.5, no cohesion;
//   layer 2, 2–5 m: γ = 20 kN/m³, K_agh = 0.25, c′ = 5 kN/m², K_ach = 1.0, δ = 0.
// Soil weight: σ = 0 → 36 (layer 1), 36 → 96 (layer 2);
//   e_h = 0.30 σ = 0 → 10.80, e_v = 0.5 e_h = 0 → 5.40;
//   e_h = 0.25 σ − 1.0 · 5 = 4.00 → 19.00, e_v = 0.
// Surcharge q = 10 kN/m² on the surface, K_aph = K_agh: e_h = 3.00 (layer 1), 2.50 (layer 2).
void Soil_Rows(Rows& r) {
  Band(r[0], 0, 2, 0, 10.8, 0, 5.4);
  r[0].sigma_eff[0] = r[0].sigma[0] = 0;
  r[0].sigma_eff[1] = r[0].sigma[1] = 36;
  r[0].Kagh = r[0].Kgh_cal = r[0].K0gh = 0.30;
  r[0].delta = 26.57;
  r[0].schicht = 0;
  Cite(r[0], 0, "K = cos²φ / (1 + (sin φ sin(φ + δ) / cos δ)^0.5)²"_cp, "DIN 4085:2017-08, Gl. (A.3)");
  Band(r[1], 2, 5, 4.0, 19.0);
  r[1].sigma_eff[0] = r[1].sigma[0] = 36;
  r[1].sigma_eff[1] = r[1].sigma[1] = 96;
  r[1].Kagh = r[1].Kgh_cal = r[1].K0gh = 0.25;
  r[1].c_eff = 5;
  r[1].Kch = 1.0;
  r[1].schicht = 1;
  Cite(r[1], 0, "K = tan²(45° - φ/2)"_cp, "DIN 4085:2017-08, Gl. (A.3)");
  Cite(r[1], 4, "K = 2 K^0.5", "DIN 4085:2017-08, Gl. (A.9)");
}

void Surcharge_Rows(Rows& r) {
  Band(r[0], 0, 2, 3.0, 3.0);
  Band(r[1], 2, 5, 2.5, 2.5);
  for (int i = 0; i < 2; ++i) {
    r[i].sigma_eff[0] = r[i].sigma_eff[1] = r[i].sigma[0] = r[i].sigma[1] = 10;
    r[i].Kaph = r[i].Kph_cal = r[i].K0ph = i == 0 ? 0.30 : 0.25;
    Cite(r[i], 0, "K = K", "EAB 2012, EB 7");
  }
}

Bodenprofil Profile(double aktivanteil = 1.0) {
  Bodenprofil p{};
  p.aktivanteil = aktivanteil;
  return p;
}

const ZevTableBlock* First_Table(const ZevDocument& doc) {
  for (const ZevBlock& b : doc.blocks)
    if (b.kind == ZEV_BLOCK_TABLE) return &b.table;
  return nullptr;
}

std::vector<const ZevTableBlock*> Tables(const ZevDocument& doc) {
  std::vector<const ZevTableBlock*> t;
  for (const ZevBlock& b : doc.blocks)
    if (b.kind == ZEV_BLOCK_TABLE) t.push_back(&b.table);
  return t;
}

ZevDocument Parse(const std::string& s) {
  ZevDocument doc;
  EXPECT_EQ(Parse_Zev_Text(s, &doc), 0) << doc.error << " line " << doc.error_line;
  return doc;
}

// The blank-separated cells of a content line ("---" for a dash cell).
std::vector<std::string> Cells(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> c;
  for (std::string w; in >> w;) c.push_back(w);
  return c;
}

std::vector<double> Numbers(const std::string& line) {
  std::vector<double> v;
  for (const std::string& c : Cells(line)) v.push_back(c == "---" ? NAN : std::stod(c));
  return v;
}

std::string Print(char letter, const Bodenprofil* p, const ErddruckParameter* par, Rows& r, int kind,
                  uint32_t f1, uint32_t f2, int n_extra = 0, const ZevColumn* extra = nullptr) {
  return Written([&](FILE* f) {
    Print_Erddruck_Tabelle(f, letter, p, par, r.n, r.b, 0.0, n_extra, extra, kind, f1, f2);
  });
}

// The value written after a label of the force list, e.g. "= 45.30 kN/m".
std::string Force_After(const std::string& s, const std::string& label) {
  std::size_t at = s.find(label);
  if (at == std::string::npos) return "<no " + label + ">";
  std::size_t eq = s.find("= ", at);
  if (eq == std::string::npos) return "<no value after " + label + ">";
  std::size_t end = s.find_first_of("\n\xCE", eq);
  return s.substr(eq, end - eq);
}

class ErddruckTabelle : public earth_test::EarthResetTest {
 protected:
  void SetUp() override { EarthResetTest::SetUp(); Reset_Markup_Writers(); }
  void TearDown() override { Reset_Markup_Writers(); EarthResetTest::TearDown(); }
};

// Golden: the soil table (kind 0, active, legend before the table) and the surcharge table
// (kind 2, legend after it) of the two-layer profile, one after the other as the report writes
// them; both cite the same source for K_agh and one more, so the literature numbers run
// [1] (both K_agh rows), [2] (K_ach), [3] (the surcharge source).
TEST_F(ErddruckTabelle, LayeredProfileWithSurchargeGolden) {
  Rows soil(2), load(2);
  Soil_Rows(soil);
  Surcharge_Rows(load);
  Bodenprofil p = Profile();
  std::string s = Written([&](FILE* f) {
    Print_Erddruck_Tabelle(f, 'a', &p, nullptr, soil.n, soil.b, 0.0, 0, nullptr, 0, ETAB_LEGENDE_L, 0);
    Print_Erddruck_Tabelle(f, ' ', &p, nullptr, load.n, load.b, 0.0, 0, nullptr, 2, ETAB_LEGENDE_L,
                           ETAB2_LEGENDE_DANACH);
  });
  Expect_Golden("table_layered.zev", s);
  ZevDocument doc = Parse(s);
  auto t = Tables(doc);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_NE(s.find("Erddruckbeiwert entspr. [1] K = cos"), std::string::npos);
  EXPECT_NE(s.find("Erddruckbeiwert infolge Kohäsion entspr. [2] K = 2 K^0.5"_cp), std::string::npos);
  EXPECT_NE(s.find("Erddruckbeiwert entspr. [3] K = K"), std::string::npos);
}

// The numbers of the soil table. Lines: 0 m and 2 m of layer 1; e_h jumps at 2 m (10.80 →
// 4.00), so layer 2 has its own top line: four lines. Columns: z, σ(γ·h), K_agh, c_cal, K_ach,
// e_h, e_v, e_res (e_res = √(e_h² + e_v²): √(10.8² + 5.4²) = 12.07).
// Forces by hand (trapezoids):
//   layer 1: E = 10.8 · 2 / 2 = 10.80 at 2 · (0 + 2 · 10.8) / (3 · 10.8) = 1.3333 m;
//   layer 2: E = (4 + 19) · 3 / 2 = 34.50 at 2 + 3 · (4 + 38) / (3 · 23) = 3.8261 m;
//   E_h = 45.30 at (10.8 · 1.3333 + 34.5 · 3.8261) / 45.3 = 146.4 / 45.3 = 3.23 m;
//   E_v = 5.4 · 2 / 2 = 5.40; E = √(45.3² + 5.4²) = √2081.25 = 45.62.
TEST_F(ErddruckTabelle, SoilTableNumbersAndForces) {
  Rows soil(2);
  Soil_Rows(soil);
  Bodenprofil p = Profile();
  std::string s = Print('a', &p, nullptr, soil, 0, 0, 0);
  ZevDocument doc = Parse(s);
  const ZevTableBlock* t = First_Table(doc);
  ASSERT_TRUE(t);
  ASSERT_EQ(t->lines.size(), 4u);
  const double nan = NAN;
  const std::vector<std::vector<double>> expected = {
      {0.00, 0.00, 0.300, nan, nan, 0.00, 0.00, 0.00},
      {2.00, 36.00, 0.300, nan, nan, 10.80, 5.40, 12.07},
      {2.00, 36.00, 0.250, 5.00, 1.000, 4.00, 0.00, 4.00},
      {5.00, 96.00, 0.250, 5.00, 1.000, 19.00, 0.00, 19.00},
  };
  for (std::size_t i = 0; i < 4; ++i) {
    std::vector<double> got = Numbers(t->lines[i]);
    ASSERT_EQ(got.size(), expected[i].size()) << t->lines[i];
    for (std::size_t j = 0; j < got.size(); ++j) {
      if (std::isnan(expected[i][j]))
        EXPECT_TRUE(std::isnan(got[j])) << "line " << i << " column " << j << ": " << t->lines[i];
      else
        EXPECT_NEAR(got[j], expected[i][j], 1e-9) << "line " << i << " column " << j;
    }
  }
  EXPECT_EQ(Force_After(s, "Horizontaler Anteil der Erddruckkraft"), "= 45.30 kN/m");
  EXPECT_EQ(Force_After(s, "Vertikaler Anteil der Erddruckkraft"), "= 5.40 kN/m");
  EXPECT_EQ(Force_After(s, "Erddruckkraft\xCEtE\xCEt"), "= 45.62 kN/m");
  EXPECT_EQ(Force_After(s, "Angriffspunkt der Erddruckkraft"), "= 3.23 m");
}

// Surcharge table (kind 2): p(z) = 10 throughout, e_h 3.00 (0–2 m) and 2.50 (2–5 m).
//   E_h = 3 · 2 + 2.5 · 3 = 13.50 kN/m at (6 · 1 + 7.5 · 3.5) / 13.5 = 32.25 / 13.5 = 2.39 m.
TEST_F(ErddruckTabelle, SurchargeTableForces) {
  Rows load(2);
  Surcharge_Rows(load);
  std::string s = Print(' ', nullptr, nullptr, load, 2, 0, 0);
  ZevDocument doc1 = Parse(s);
  const ZevTableBlock* t = First_Table(doc1);
  ASSERT_TRUE(t);
  ASSERT_EQ(t->lines.size(), 4u);
  EXPECT_EQ(Numbers(t->lines[2]), (std::vector<double>{2.00, 10.00, 0.250, 2.50, 0.00, 2.50}));
  EXPECT_EQ(Force_After(s, "Horizontaler Anteil der Erddruckkraft"), "= 13.50 kN/m");
  EXPECT_EQ(Force_After(s, "Angriffspunkt der Erddruckkraft"), "= 2.39 m");
}

// Water (kind 3): 0 at 2 m growing to 30 kN/m² at 5 m; E_w = 30 · 3 / 2 = 45.00 kN/m at
// 2 + 2/3 · 3 = 4.00 m. The z column shows depth − offset (offset 1 m), the force's depth
// is the row's own.
TEST_F(ErddruckTabelle, WaterTable) {
  Rows w(1);
  Band(w[0], 2, 5, 0, 0);
  w[0].e_w[0] = 0;
  w[0].e_w[1] = 30;
  std::string s = Written([&](FILE* f) {
    Print_Erddruck_Tabelle(f, ' ', nullptr, nullptr, w.n, w.b, 1.0, 0, nullptr, 3, ETAB_SIGMA_AUS, 0);
  });
  ZevDocument doc2 = Parse(s);
  const ZevTableBlock* t = First_Table(doc2);
  ASSERT_TRUE(t);
  ASSERT_EQ(t->lines.size(), 2u);
  EXPECT_EQ(Numbers(t->lines[0]), (std::vector<double>{1.00, 0.00}));
  EXPECT_EQ(Numbers(t->lines[1]), (std::vector<double>{4.00, 30.00}));
  EXPECT_EQ(Force_After(s, "Horizontale Wasserdruckkraft"), "= 45.00 kN/m");
  EXPECT_EQ(Force_After(s, "Angriffspunkt der Wasserdruckkraft"), "= 4.00 m");
}

// Lines of the table: a top and a bottom line per band, the top one left out where every
// shown ordinate runs on; bands of no height give no line.
TEST_F(ErddruckTabelle, LinesPerBand) {
  struct Fall {
    const char* name;
    std::vector<std::vector<double>> rows;  // z1, z2, e1, e2, ev1, ev2
    std::size_t lines;
  };
  const std::vector<Fall> faelle = {
      {"one row", {{0, 2, 1, 2, 0, 0}}, 2},
      {"continuous e_h", {{0, 2, 1, 2, 0, 0}, {2, 3, 2, 4, 0, 0}}, 3},
      {"jump of e_h", {{0, 2, 1, 2, 0, 0}, {2, 3, 3, 4, 0, 0}}, 4},
      {"zero height between", {{0, 2, 1, 2, 0, 0}, {2, 2.0004, 2, 5, 0, 0}, {2.0004, 3, 5, 6, 0, 0}}, 4},
      {"only zero height", {{1, 1, 1, 2, 0, 0}}, 0},
      {"e_v jumps where e_h runs on", {{0, 2, 1, 2, 0, 1}, {2, 3, 2, 4, 0, 0}}, 4},
  };
  for (const Fall& fall : faelle) {
    Reset_Markup_Writers();
    Rows r(int(fall.rows.size()));
    for (int i = 0; i < r.n; ++i) {
      const auto& v = fall.rows[std::size_t(i)];
      Band(r[i], v[0], v[1], v[2], v[3], v[4], v[5]);
    }
    std::string s = Print('a', nullptr, nullptr, r, 4, 0, 0);
    if (fall.lines == 0) {
      EXPECT_EQ(s, "") << fall.name;
      continue;
    }
    ZevDocument doc3 = Parse(s);
    const ZevTableBlock* t = First_Table(doc3);
    ASSERT_TRUE(t) << fall.name;
    EXPECT_EQ(t->lines.size(), fall.lines) << fall.name;
  }
  Rows none(1);
  EXPECT_EQ(Written([&](FILE* f) { Print_Erddruck_Tabelle(f, 'a', nullptr, nullptr, 0, none.b, 0, 0, nullptr, 0, 0, 0); }), "");
}

// A passive table shows the inclination as −|δ|; the column needs flag word 2 bit 1, the e_v
// column and an active share above 0.
TEST_F(ErddruckTabelle, PassiveInclination) {
  Rows r(1);
  Band(r[0], 0, 1, 10, 20, 3, 6);
  r[0].delta = 17.5;
  Bodenprofil p = Profile(1.0);
  ZevDocument doc4 = Parse(Print('p', &p, nullptr, r, 4, 0, ETAB2_NEIGUNG));
  const ZevTableBlock* t = First_Table(doc4);
  ASSERT_TRUE(t);
  // z, e_h, δ, e_v, e_res
  EXPECT_EQ(Numbers(t->lines[0]), (std::vector<double>{0.00, 10.00, -17.50, 3.00, 10.44}));
  EXPECT_NE(t->head[0].find("δ╬\\p╬r"_cp), std::string::npos);
  Reset_Markup_Writers();
  Bodenprofil ruhe = Profile(0.0);
  ZevDocument doc5 = Parse(Print('p', &ruhe, nullptr, r, 4, 0, ETAB2_NEIGUNG));
  t = First_Table(doc5);
  ASSERT_TRUE(t);
  EXPECT_EQ(Numbers(t->lines[0]).size(), 4u);
}

// A band where the minimum earth pressure governs: the footnote "*" with its text follows the
// table, the e_h, e_v and e_res cells of its lines carry the tag; without a mark no footnote.
TEST_F(ErddruckTabelle, MinimumPressureFootnote) {
  Rows r(2);
  Band(r[0], 0, 1, 1, 2);
  Band(r[1], 1, 2, 5, 6);
  r[1].mindest = 1;
  std::string s = Print('a', nullptr, nullptr, r, 4, 0, 0);
  ZevDocument doc6 = Parse(s);
  const ZevTableBlock* t = First_Table(doc6);
  ASSERT_TRUE(t);
  ASSERT_EQ(t->lines.size(), 4u);
  const std::string tag = "\xCE/*\xCEr";
  auto tags = [&](const std::string& line) {
    int n = 0;
    for (std::size_t at = line.find(tag); at != std::string::npos; at = line.find(tag, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(tags(t->lines[0]), 0);
  EXPECT_EQ(tags(t->lines[1]), 0);
  EXPECT_EQ(tags(t->lines[2]), 3);
  EXPECT_EQ(tags(t->lines[3]), 3);
  EXPECT_NE(s.find("╬/*╬r Mindesterddruck maßgebend"_cp), std::string::npos);
  EXPECT_TRUE(Table_Footnotes().empty());

  Reset_Markup_Writers();
  r[1].mindest = 0;
  s = Print('a', nullptr, nullptr, r, 4, 0, 0);
  EXPECT_EQ(s.find("Mindesterddruck"), std::string::npos);
  EXPECT_EQ(s.find(tag), std::string::npos);
}

// Two surcharge tables citing the same source share one literature number; a new source gets
// the next one.
TEST_F(ErddruckTabelle, LiteratureNumbersRunThroughTheReport) {
  Rows a(1), b(1), c(1);
  for (Rows* r : {&a, &b, &c}) {
    Band((*r)[0], 0, 1, 1, 1);
    (*r)[0].Kaph = (*r)[0].Kph_cal = (*r)[0].K0ph = 0.3;
  }
  Cite(a[0], 0, "Gleichung A", "Quelle 1");
  Cite(b[0], 0, "Gleichung B", "Quelle 1");
  Cite(c[0], 0, "Gleichung C", "Quelle 2");
  const uint32_t f1 = ETAB_SIGMA_AUS | ETAB_KRAEFTE_AUS | ETAB_LEGENDE_L;
  EXPECT_NE(Print(' ', nullptr, nullptr, a, 2, f1, 1).find("entspr. [1] Gleichung A"), std::string::npos);
  EXPECT_NE(Print(' ', nullptr, nullptr, b, 2, f1, 1).find("entspr. [1] Gleichung B"), std::string::npos);
  EXPECT_NE(Print(' ', nullptr, nullptr, c, 2, f1, 1).find("entspr. [2] Gleichung C"), std::string::npos);
}

// Units: kN/m² and kN/m; with a parameter block whose reference length (or second load value)
// rounds above 0, kN/m and kN.
TEST_F(ErddruckTabelle, UnitsFollowTheReferenceLength) {
  Rows r(1);
  Band(r[0], 0, 2, 0, 10);
  std::string s = Print('a', nullptr, nullptr, r, 4, 0, 0);
  EXPECT_NE(s.find("kN/m²"_cp), std::string::npos);
  EXPECT_EQ(Force_After(s, "Horizontaler Anteil der Erddruckkraft"), "= 10.00 kN/m");
  for (int feld : {5, 7}) {
    Reset_Markup_Writers();
    ErddruckParameter par{};
    (feld == 5 ? par.bezugslaenge : par.lastwert2) = 2.5;
    s = Print('a', nullptr, &par, r, 4, 0, 0);
    EXPECT_EQ(s.find("kN/m²"_cp), std::string::npos) << feld;
    EXPECT_EQ(Force_After(s, "Horizontaler Anteil der Erddruckkraft"), "= 10.00 kN") << feld;
  }
}

// Which soil-weight coefficient columns show: the applied one alone under the head of the
// side's coefficient, the at-rest one alone, or all three.
TEST_F(ErddruckTabelle, CoefficientColumnChoice) {
  struct Fall {
    double Kagh, K0gh, Kcal;
    std::vector<std::string> heads;
    double first;  // the first coefficient value of the line
  };
  const std::vector<Fall> faelle = {
      {0.30, 0.50, 0.30, {"K╬\\agh╬r"_cp}, 0.30},
      {0.30, 0.50, 0.50, {"K╬\\0gh╬r"_cp}, 0.50},
      {0.30, 0.50, 0.40, {"K╬\\agh╬r"_cp, "K╬\\0gh╬r"_cp, "K╬\\gh,cal╬r"_cp}, 0.30},
  };
  for (const Fall& fall : faelle) {
    Reset_Markup_Writers();
    Rows r(1);
    Band(r[0], 0, 1, 1, 2);
    r[0].Kagh = fall.Kagh;
    r[0].K0gh = fall.K0gh;
    r[0].Kgh_cal = fall.Kcal;
    ZevDocument doc7 = Parse(Print('a', nullptr, nullptr, r, 0, ETAB_SIGMA_AUS | ETAB_EV_AUS | ETAB_ERES_AUS, 0));
    const ZevTableBlock* t = First_Table(doc7);
    ASSERT_TRUE(t);
    std::size_t last = 0;
    for (const std::string& h : fall.heads) {
      std::size_t at = t->head[0].find(h, last);
      EXPECT_NE(at, std::string::npos) << h;
      last = at;
    }
    std::vector<double> v = Numbers(t->lines[0]);
    ASSERT_EQ(v.size(), 2 + fall.heads.size());  // z, coefficients, e_h
    EXPECT_DOUBLE_EQ(v[1], fall.first);
  }
}

// Every column forced on (kind 6, horizontal load, at-rest share, all flags) plus one numeric
// and one textual caller column: 27 own columns and the numeric extra one are written (the
// textual one is dropped), and the program goes on.
TEST_F(ErddruckTabelle, AllColumnsAtOnce) {
  Rows r(1);
  Band(r[0], 0, 1, 1, 2, 0.5, 1);
  r[0].sigma_eff[1] = 10;
  r[0].sigma[1] = 12;
  r[0].horizontal_last[0] = 1;
  r[0].c_eff = 2;
  r[0].Kch = 1;
  r[0].Kgh_min = 0.2;
  r[0].Kagh = 0.3, r[0].K0gh = 0.5, r[0].Kgh_cal = 0.4;
  r[0].Kaph = 0.3, r[0].K0ph = 0.5, r[0].Kph_cal = 0.4;
  r[0].KaHh = 0.3, r[0].K0Hh = 0.5, r[0].KHh_cal = 0.4;
  Bodenprofil p = Profile(0.5);
  double g[2] = {7.5, 8.5};
  char text[2][4] = {"ab", "cd"};
  ZevColumn* extra = nullptr;
  Alloc_ZevTabelle_Columns(2, &extra);
  std::strcpy(extra[0].title, "g");
  std::strcpy(extra[0].type, "kN/m╬/2╬r"_cp);
  extra[0].width = 8;
  extra[0].decimals = 2;
  extra[0].data = g;
  std::strcpy(extra[1].title, "T");
  std::strcpy(extra[1].type, "TXT");
  extra[1].width = 3;
  extra[1].data = text;
  ZevColumn local[2] = {extra[0], extra[1]};
  Free_And_Null(&extra);
  const uint32_t alle = ETAB_NR | ETAB_Z_AN | ETAB_SIGMA_AN | ETAB_KOHAESION_AN | ETAB_KGH_AN | ETAB_KCH_AN |
                        ETAB_KPH_AN | ETAB_LG_AN | ETAB_LC_AN | ETAB_LP | ETAB_EH_AN | ETAB_EV_AN | ETAB_ERES_AN |
                        ETAB_WASSER_AN | ETAB_LEGENDE_L;
  const uint32_t alle2 = ETAB2_NEIGUNG | ETAB2_RUHENEIGUNG_AN | ETAB2_GLEITFLAECHE;
  std::string s = Print('a', &p, nullptr, r, 6, alle, alle2, 2, local);
  ZevDocument doc8 = Parse(s);
  const ZevTableBlock* t = First_Table(doc8);
  ASSERT_TRUE(t);
  ASSERT_EQ(t->lines.size(), 2u);
  std::vector<std::string> cells = Cells(t->lines[1]);
  EXPECT_EQ(cells.size(), 28u);
  EXPECT_EQ(cells.back(), "8.50");
  EXPECT_EQ(cells.front(), "2");
}

// The legend of the inclination columns is report text in CP850 like every other line: "ü" is
// the byte 0x81, never the two UTF-8 bytes of the source file (which the viewer would show as
// "├╝").
TEST_F(ErddruckTabelle, InclinationLegendIsCp850) {
  Rows r(2);
  Soil_Rows(r);
  Bodenprofil p = Profile(0.5);  // increased active pressure: both inclination columns
  const std::string s = Print('a', &p, nullptr, r, 4, ETAB_EH_AN | ETAB_EV_AN | ETAB_LEGENDE_L,
                              ETAB2_NEIGUNG | ETAB2_RUHENEIGUNG_AN);
  EXPECT_NE(s.find("Neigungswinkel des Erddrucks bez\x81glich der Wandnormalen"), std::string::npos) << s;
  EXPECT_NE(s.find("Neigungswinkel des Erdruhedrucks bez\x81glich der Wandnormalen"), std::string::npos) << s;
  EXPECT_EQ(s.find("\xC3\xBC"), std::string::npos) << s;
}

}  // namespace
