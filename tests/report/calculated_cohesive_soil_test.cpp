// The earth pressure of cohesive soil, end to end: the sample wall W1 is made a propped wall of one
// cohesive layer, calculated and reported, and the report's soil table, its earth-pressure force
// and the support reactions are checked against hand calculations to DIN 4085.
//
// The wall: 3.50 m high, 25 cm thick, backfilled to the head, pinned at the head and clamped at
// the foot, one layer γ = 19 kN/m³, δ = 2/3 φ, vertical wall, level ground, no water, surcharge or
// compaction, active earth pressure ("aktiver Erddruck"), the minimum earth pressure computed.
//
// Coefficients (DIN 4085:2017 6.2.1, Gl. (7) and (10), plane sliding surfaces, α = β = 0):
//   K_agh = cos²φ / [1 + √(sin(φ + δ) sin φ / cos δ)]²,  K_ach = 2 cos φ cos δ / (1 + sin(φ + δ)).
//   φ = 20°, δ = 13.33°: K_agh = 0.4261, K_ach = 1.1802;  φ = 25°, δ = 16.67°: 0.3457, 1.0431.
// Minimum earth pressure (DIN 4085 6.2.5: at least the active pressure of the soil with φ = 40°
// and c = 0; δ kept in proportion to φ, δ = 26.67° for both layers):
//   K_agh,min = cos²40° / [1 + √(sin 66.67° sin 40° / cos 26.67°)]² = 0.1786,
//   e_ah,min = 0.1786 · 19 z = 3.393 z.
// The wall carries the larger of the cohesive pressure and the minimum at every depth (DIN 4085
// 6.2.5 states the minimum as a lower bound of the ordinate e_ah, not of a layer's force).
//
// Support reactions of the propped wall (pinned head A at z = 0, clamped foot B at z = L = 3.5 m)
// under e(z), b = L − z the distance above the foot (the cantilever's deflection at A from a load
// at b, P b² (3L − b) / (6 EI), set against A's, A L³ / (3 EI)):
//   A = ∫ e b² (3L − b) / (2 L³) dz,  B = E_h − A,  M_B = ∫ e b dz − A L.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "report/wall_report.h"
#include "report_test_support.h"
#include "text/cp850.h"

namespace {

using namespace report_test;

class CalculatedCohesiveSoil : public CalculatedReportTest {
 protected:
  // W1 as the propped wall of the file's head, one layer of friction angle phi and cohesion c.
  Kellerwand* Wall(double phi, double c) {
    Kellerwand* w = Sample("W1");
    if (!w) return nullptr;
    w->Wandhoehe = 3.5;
    w->Wanddicke = 25.0;
    w->Freihoehe = 0.0;
    w->Zweiseitig = 1;
    w->Knicklaenge = 3.5;
    w->Grundwasser = 0;
    w->Lasten.AuflastAnzahl = 0;
    w->Schichtanzahl = 1;
    Bodenprofil& p = w->Bodenprofil;
    p.aktivanteil = 1.0;
    p.mindesterddruck = -1.0;
    p.verdichtungserddruck = 0.0;
    Bodenschicht& s = p.schichten[0];
    s.dicke = 100.0;
    s.phi = phi;
    s.gamma = 19.0;
    s.kohaesion = c;
    s.delta = -1.0;
    s.delta_a_faktor = 2.0 / 3.0;
    s.Kagh_vorgabe = s.K0h_vorgabe = s.Kch_vorgabe = -1.0;
    s.k_gegeben = 0;
    return w;
  }
};

// The words of the table rows whose first word is the depth z (2 decimals), the mark-up of the
// table's mark "*" taken out.
std::vector<std::vector<std::string>> Rows_At(const std::vector<std::string>& table, double z) {
  std::vector<std::vector<std::string>> out;
  char depth[16];
  std::snprintf(depth, sizeof depth, "%.2f", z);
  for (const std::string& l : table) {
    std::vector<std::string> w = Words(l);
    if (w.empty() || w[0] != depth) continue;
    for (std::string& x : w)
      for (std::size_t k; (k = x.find("\xCE/*\xCEr")) != std::string::npos;) x.replace(k, 5, "*");
    out.push_back(w);
  }
  return out;
}

// The e_ah column of the active soil table: z, Σ(γ·h), K_agh, c_cal, K_ach, K_agh,min, e_ah, …
constexpr std::size_t Column_Eah = 6;

// φ = 20°, c = 10 kN/m²: e_ah(c) = 0.4261 · 19 z − 10 · 1.1802 = 8.096 z − 11.80, zero at 1.458 m,
// 16.54 kN/m² at the foot; e_ah,min = 3.393 z, 11.88 at the foot. They cross where
// 8.096 z − 11.80 = 3.393 z: z = 11.80 / 4.703 = 2.509 m (e = 8.51).
//   0 … 2.509 m, the minimum:   E = 3.393 · 2.509² / 2 = 10.68,  ∫ e b = 19.52,  share of A 3.81
//   2.509 … 3.50 m, cohesive:   E = (8.51 + 16.54) / 2 · 0.991 = 12.41, ∫ e b = 5.49, share of A 0.39
//   E_h = 23.09 kN/m, A = 4.20, B = 18.89 kN/m, M_B = 25.01 − 4.20 · 3.5 = 10.31 kNm/m.
// The force comparison of the whole layer (minimum 3.393 · 3.5² / 2 = 20.78 against the cohesive
// diagram without tension 16.54 · 2.042 / 2 = 16.89) kept the minimum to the foot: E_h 20.78,
// B 16.63, M_B 9.70, and lost the cohesive ordinates below 2.51 m (11.88 at the foot, not 16.54).
// φ = 25°, c = 5 kN/m²: e_ah(c) = 0.3457 · 19 z − 5 · 1.0431 = 6.567 z − 5.215, zero at 0.794 m,
// 17.77 at the foot; crossing at 5.215 / (6.567 − 3.393) = 1.643 m (e = 5.58):
//   E_h = 3.393 · 1.643² / 2 + (5.58 + 17.77) / 2 · 1.857 = 4.58 + 21.68 = 26.26 kN/m,
//   A = 2.53 + 1.98 = 4.50, B = 21.76 kN/m, M_B = (11.01 + 16.62) − 4.50 · 3.5 = 11.88 kNm/m.
// The soil table prints the ordinates the wall carries, marked where the minimum governs:
// 0.1786 · 19 · 0.794 = 2.69 at the cohesive zero point (the soil alone gives 0.00 there).
// The minimum is inclined as the layer's active pressure, by the wall friction δ_a = 2/3 φ of the
// soil at the wall (φ = 40° gives its coefficient only; δ = 26.67° would exceed φ = 20°):
//   E_v = E_h tan δ_a = 23.09 · tan 13.33° = 5.47 and 26.26 · tan 16.67° = 7.86 kN/m
// (the minimum inclined by 26.67° gave 20.78 · 0.5022 = 10.44 for φ = 20°).
TEST_F(CalculatedCohesiveSoil, MinimumEarthPressureGovernsAtEveryDepth) {
  struct Case {
    double phi, c;
    double E_h, E_v, A, B, M_B;
    struct Ordinate {
      double z;
      const char* e_h;  // the printed ordinate, "*" where the minimum governs
    };
    std::vector<Ordinate> table;
  };
  const Case cases[] = {
      {20.0, 10.0, 23.09, 5.47, 4.20, 18.89, 10.31, {{1.46, "4.95*"}, {2.51, "8.51*"}, {3.50, "16.54"}}},
      {25.0, 5.0, 26.26, 7.86, 4.50, 21.76, 11.88, {{0.79, "2.69*"}, {1.64, "5.58*"}, {3.50, "17.77"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phi);
    Kellerwand* w = Wall(c.phi, c.c);
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> lines = Report_Lines(w);
    ASSERT_TRUE(Contains(lines, "aktiver Erddruck")) << Dumped(lines);

    EXPECT_NEAR(Permanent_Force(lines, "Horizontaler Anteil der Erddruckkraft"), c.E_h, 0.011) << Dumped(lines);
    EXPECT_NEAR(Permanent_Force(lines, "Vertikaler Anteil der Erddruckkraft"), c.E_v, 0.011) << Dumped(lines);
    const std::vector<double> g = Row_After(lines, "Lagerreaktionen der charakteristischen Lasten", "g");
    ASSERT_EQ(g.size(), 5u) << Dumped(lines);
    EXPECT_NEAR(std::fabs(g[0]), c.A, 0.011);
    EXPECT_NEAR(std::fabs(g[2]), c.B, 0.011);
    EXPECT_NEAR(std::fabs(g[4]), c.M_B, 0.011);

    const std::vector<std::string> table = Lines_Between(lines, "Erddruck aus Boden (g)", "Zusammenstellung");
    for (const auto& o : c.table) {
      SCOPED_TRACE(o.z);
      const auto rows = Rows_At(table, o.z);
      ASSERT_FALSE(rows.empty()) << Dumped(table);
      bool seen = false;
      for (const auto& r : rows) seen = seen || (r.size() > Column_Eah && r[Column_Eah] == o.e_h);
      EXPECT_TRUE(seen) << o.e_h << "\n" << Dumped(table);
    }
    // No printed ordinate below the minimum 3.393 z, none below the cohesive pressure.
    const double K = c.phi == 20.0 ? 0.4261 * 19.0 : 0.3457 * 19.0;
    const double C = c.phi == 20.0 ? 11.802 : 5.2155;
    int rows = 0;
    for (const std::string& l : table) {
      const std::vector<std::string> w = Words(l);
      if (w.size() <= Column_Eah || std::strtod(w[0].c_str(), nullptr) <= 0.0) continue;
      const double z = std::strtod(w[0].c_str(), nullptr), e = std::strtod(w[Column_Eah].c_str(), nullptr);
      EXPECT_GE(e + 0.05, std::max(0.1786 * 19.0 * z, K * z - C)) << l;  // z printed to 0.005 m
      ++rows;
    }
    EXPECT_GE(rows, 3) << Dumped(table);
  }
}

// Every negative minimum earth pressure is "automatisch", as the box of the sheet
// "NACHWEISPARAMETER" shows it: the wall of φ = 20°, c = 10 kN/m² above, whose minimum governs
// down to 2.51 m, with -0.5, -2 or -0.05 (values a file may hold) is computed and reported byte
// for byte as with the sheet's -1: K_agh,min = 0.1786 (DIN 4085 6.2.5, φ = 40°, δ = 26.67°, by hand
// above) in the soil table's column K_agh,min, "Mindesterddruckbeiwert K_gh,min wird berechnet" in
// the design parameters, E_h = 23.09 kN/m. Without the minimum (0, "ohne") the cohesive pressure
// alone, e_ah = 8.096 z − 11.80 from its zero at 1.458 m to 16.54 kN/m² at the foot:
// E_h = 16.54 · (3.50 − 1.458) / 2 = 16.89 kN/m.
TEST_F(CalculatedCohesiveSoil, EveryNegativeMinimumIsComputedAsAutomatic) {
  const auto bericht = [&](double mindesterddruck) {
    Kellerwand* w = Wall(20.0, 10.0);
    EXPECT_NE(w, nullptr);
    if (w == nullptr) return std::string();
    w->Bodenprofil.mindesterddruck = mindesterddruck;
    EXPECT_EQ(Create_Wall_Report(w, 0), 0) << mindesterddruck;
    return Read_File(dir / "W1_01.ZEV");
  };
  const std::string automatisch = bericht(-1.0);
  const std::vector<std::string> lines = All_Lines(Parse(automatisch));
  ASSERT_TRUE(Contains(lines, "Mindesterddruckbeiwert  K╬\\gh,min╬r wird berechnet"_cp)) << Dumped(lines);
  EXPECT_NEAR(Permanent_Force(lines, "Horizontaler Anteil der Erddruckkraft"), 23.09, 0.011) << Dumped(lines);
  const std::vector<std::string> table = Lines_Between(lines, "Erddruck aus Boden (g)", "Zusammenstellung");
  const auto rows = Rows_At(table, 3.50);
  ASSERT_FALSE(rows.empty()) << Dumped(table);
  EXPECT_EQ(rows.back().at(Column_Eah - 1), "0.179") << Dumped(table);
  for (double m : {-0.5, -2.0, -0.05}) {
    SCOPED_TRACE(m);
    const std::string text = bericht(m);
    EXPECT_TRUE(text == automatisch) << First_Difference(text, automatisch);
  }

  const std::vector<std::string> ohne = All_Lines(Parse(bericht(0.0)));
  EXPECT_TRUE(Contains(ohne, "ohne Mindesterddruck (K╬\\gh,min╬r = 0)"_cp)) << Dumped(ohne);
  EXPECT_NEAR(Permanent_Force(ohne, "Horizontaler Anteil der Erddruckkraft"), 16.89, 0.011) << Dumped(ohne);
}

// The diagram "aktiver Erddruck" (page 2; a share of active pressure between 0 and 1) draws the
// cohesion's share e_ch beside the soil weight's and heads their sum e_a,g+c,h only where a row of
// the wall carries cohesion, never a column of 0 for a cohesive layer the wall does not hold: a
// layer 2 that begins at or below the foot (W2 with its strip of 300 kN/m², layer 1 down to 100 m
// or to the foot at 2.40 m; W1's soils under a backfill of 0.10 m, layer 2 from 1.20 m; W1 with
// z_2 = 2.60 m) draws e_agh alone, the report equal to its twin whose layer 2 has c = 0 (but for
// page 1's layer 2). A cohesive layer on the wall draws its share (DIN 4085:2017 6.2.1, e_ah =
// K_agh Σγh − K_ach c, plane sliding surfaces, α = β = 0, Gl. (7) and (10)):
// K_agh = cos²φ / [1 + √(sin(φ + δ) sin φ / cos δ)]², K_ach = 2 cos φ cos δ / (1 + sin(φ + δ)):
//   W1's layer 2 from 1.20 m, φ 30°, δ 20°, c 2 kN/m²: K_ach = 2 · 0.8660 · 0.9397 / 1.7660 =
//   0.9216, e_ach = −1.84 kN/m² (label "-1.8");
//   W2's layer 1 with c 2 kN/m² (layer 2 below 100 m without), φ 32.5°, δ 21.67°: K_ach =
//   2 · 0.8434 · 0.9294 / 1.8106 = 0.8658, e_ach = −1.73 kN/m² (label "-1.7").
// W1 without ground water holds its cohesive layer in one row, 1.20 m to the foot at 2.45 m (with
// water it splits at 1.60 m), the foot's row: K_agh = 0.75 / (1 + √(0.7660 · 0.5 / 0.9397))² =
// 0.75 / 1.6384² = 0.2794, Σγh = 18 · 1.20 + 19 · 1.25 = 45.35 kN/m² at the foot, e_agh = 0.2794 ·
// 45.35 = 12.67 (label "12.7", the soil weight's share drawn without the cohesion's), e_ach = −2 ·
// 0.9216 = −1.84 from 1.20 to 2.45 m (label "-1.8"), e_a,g+c,h = 12.67 − 1.84 = 10.83 ("10.8"; the
// soil table's e_ah, with its c_cal 2.00 and K_ach 0.922, above the minimum 0.179 · 45.35 = 8.12).
// With the earth-pressure table off, the diagram's components are listed under its heading with
// their titles: e_agh "… infolge Bodengewicht (ohne Kohäsion)", e_ch "… infolge Kohäsion" and
// e_a,g+c,h where the wall holds cohesion; e_agh "… infolge Bodengewicht" alone where it does not
// (W1 with z_2 = 2.60 m: a cohesive layer below the foot gives the ordinates no cohesion to be
// without).
TEST_F(CalculatedCohesiveSoil, CohesionIsDrawnOnlyWhereTheWallHoldsIt) {
  using Aendern = std::function<void(Kellerwand*)>;
  const auto w2 = [](double z2) {
    return [z2](Kellerwand* w) {
      Set_Surcharge(w, 0, 3, 0.0, 3.0, 5.0, 300.0);
      w->Schichtanzahl = 2;
      w->Bodenprofil.schichten[0].dicke = z2;
      w->Bodenprofil.schichten[1].kohaesion = 2.0;
    };
  };
  const auto trocken = [](bool tabelle) {
    return [tabelle](Kellerwand* w) {
      w->Grundwasser = 0;
      w->Druck.Druck_Erddruck_Tabelle = tabelle ? 1 : 0;
    };
  };
  const auto unter_dem_fuss = [](Kellerwand* w) {
    w->Bodenprofil.schichten[0].dicke = 2.60;
    w->Druck.Druck_Erddruck_Tabelle = 0;
  };
  const std::string ch = "e\xCE\\ch\xCEr", summe = "e\xCE\\a,g+c,h\xCEr", agh = "e\xCE\\agh\xCEr";
  const std::string gewicht = agh + "\xCEthoriz. aktiver Erddruck infolge Bodengewicht";
  const std::vector<std::string> liste_mit{
      gewicht + " (ohne Koh\x84sion)", ch + "\xCEthoriz. Entlastung infolge Koh\x84sion",
      summe + "\xCEthoriz. aktiver Erddruck infolge Bodengewicht und Koh\x84sion"};
  const struct {
    const char* fall;
    const char* probe;
    Aendern aendern;
    const char* e_ch;                // the cohesion's label; none: no share drawn
    std::vector<std::string> fuss;   // the foot's labels of e_agh and e_a,g+c,h; none: not read
    std::vector<std::string> liste;  // the component list (the table off); none: not read
  } faelle[] = {
      {"W2, layer 2 below 100 m", "W2", w2(100.0), nullptr, {}, {}},
      {"W2, layer 2 from the foot", "W2", w2(2.40), nullptr, {}, {}},
      {"W1 under 0.10 m of backfill",
       "W1",
       [](Kellerwand* w) { w->Freihoehe = w->Wandhoehe - 0.10; },
       nullptr,
       {},
       {}},
      {"W1", "W1", [](Kellerwand*) {}, "-1.8", {}, {}},
      {"W2, layer 1 cohesive",
       "W2",
       [&](Kellerwand* w) {
         w2(100.0)(w);
         w->Bodenprofil.schichten[0].kohaesion = 2.0;
         w->Bodenprofil.schichten[1].kohaesion = 0.0;
       },
       "-1.7",
       {},
       {}},
      {"W1 dry", "W1", trocken(true), "-1.8", {"12.7", "10.8"}, {}},
      {"W1 dry, the table off", "W1", trocken(false), "-1.8", {"12.7", "10.8"}, liste_mit},
      {"W1 with z_2 = 2.60 m, the table off", "W1", unter_dem_fuss, nullptr, {}, {gewicht}},
  };
  const auto bericht = [&](const char* probe, const Aendern& aendern, double c2) {
    Kellerwand* w = Sample(probe);
    EXPECT_NE(w, nullptr);
    if (w == nullptr) return std::string();
    All_Print_Options(w);
    aendern(w);
    EXPECT_EQ(w->Schichtanzahl, 2);
    EXPECT_GT(w->Bodenprofil.aktivanteil, 0.0);
    EXPECT_LT(w->Bodenprofil.aktivanteil, 1.0);
    if (c2 >= 0.0) w->Bodenprofil.schichten[1].kohaesion = c2;
    EXPECT_EQ(Create_Wall_Report(w, 0), 0) << Messages();
    return Read_File(dir / "W1_01.ZEV");
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    const std::string text = bericht(f.probe, f.aendern, -1.0);
    const ZevDocument doc = Parse(text);
    const std::vector<ZevCommand> diagramm = Diagram_After(doc, "\xCEHaktiver Erddruck\xCEr");
    const std::vector<std::string> namen = Diagram_Components(diagramm);
    if (!f.liste.empty()) {
      std::vector<std::string> liste;
      for (const std::string& l :
           Section(All_Lines(doc), "\xCEHaktiver Erddruck\xCEr", "\xCEHErdruhedruck\xCEr"))
        if (l.find("\xCEt") != std::string::npos) liste.push_back(l);
      EXPECT_EQ(liste, f.liste) << Dump(liste);
    }
    if (f.e_ch == nullptr) {
      EXPECT_EQ(namen, std::vector<std::string>{agh});
      const std::string zwilling = Without_Second_Layer(bericht(f.probe, f.aendern, 0.0));
      EXPECT_TRUE(Without_Second_Layer(text) == zwilling)
          << First_Difference(Without_Second_Layer(text), zwilling);
      continue;
    }
    EXPECT_EQ(namen, (std::vector<std::string>{agh, ch, summe}));
    // Each component's labels: from its title to the next one.
    std::map<std::string, std::vector<std::string>> werte;
    std::string titel;
    for (const ZevCommand& c : diagramm) {
      if (c.code == 9 && c.text.rfind("e\xCE\\", 0) == 0)
        titel = c.text;
      else if (!titel.empty() && c.code == 10)
        werte[titel].push_back(c.text);
    }
    const auto hat = [&](const std::string& name, const std::string& wert) {
      const std::vector<std::string>& w = werte[name];
      return std::find(w.begin(), w.end(), wert) != w.end();
    };
    EXPECT_TRUE(hat(ch, f.e_ch)) << Dump(werte[ch]);
    if (f.fuss.empty()) continue;
    EXPECT_TRUE(hat(agh, f.fuss[0])) << Dump(werte[agh]);
    EXPECT_TRUE(hat(summe, f.fuss[1])) << Dump(werte[summe]);
    if (!f.liste.empty()) continue;  // (the table off: the components listed instead)
    // The table's row at the foot: z, Σγh, K_agh, c_cal, K_ach, K_agh,min, e_ah.
    auto fuss =
        Rows_At(Lines_Between(All_Lines(doc), "\xCEHaktiver Erddruck\xCEr", "\xCEHErdruhedruck\xCEr"), 2.45);
    ASSERT_EQ(fuss.size(), 1u);
    ASSERT_GE(fuss[0].size(), 7u) << Dump(fuss[0]);
    fuss[0].resize(7);
    EXPECT_EQ(fuss[0],
              (std::vector<std::string>{"2.45", "45.35", "0.279", "2.00", "0.922", "0.179", "10.83"}))
        << Dump(fuss[0]);
  }
}

}  // namespace
