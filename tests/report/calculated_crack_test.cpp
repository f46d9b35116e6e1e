// The crack check under load of a calculated wall, read back from its report: the limit diameter
// of DIN 1045-1 11.2.3 (132) worked by hand for a thin cantilever.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "report_test_support.h"
#include "standards/nad_satz.h"

namespace {

using namespace report_test;

class CalculatedCrack : public CalculatedReportTest {};

// The numbers of the first line from `from` on that holds `key`; empty when there is none.
std::vector<double> Numbers_Of(const std::vector<std::string>& lines, std::vector<std::string>::const_iterator from,
                               const std::string& key) {
  const auto at = std::find_if(from, lines.end(), [&](const std::string& l) { return l.find(key) != std::string::npos; });
  return at == lines.end() ? std::vector<double>{} : Numbers(*at);
}

// W1 (DIN 1045-1, C20/25, bars Ø16 at an axis distance of 5 cm, wk = 0.3 mm, kzt0 = 1.0 under
// load) made a thin cantilever: h = 3.60 m, d = 22 cm, held at the foot only, buckling length
// 7.20 m. The crack check under load at the foot, outer face (DIN 1045-1 11.2.3):
//   d_s* = 3.6·10⁶ · wk/σs² (Table 20), fct,eff = fctm = 0.30 · 20^(2/3) = 2.2104 MN/m²
//   (Table 9, printed 2.2), fct0 = 3.0 MN/m², h − d = 5 cm, b = 100 cm;
//   (132): d_s = d_s* · σs · As/(4 (h − d) b fct0) ≥ d_s* · fct,eff/fct0.
// With the reinforcement of the first pass, As = 14.28 cm²/m at σs = 230.94 MN/m²:
//   d_s* = 1.08·10⁶/230.94² = 20.25 mm; first term 20.25 · 230.94 · 14.28/(4 · 5 · 100 · 3.0)
//   = 11.13 mm; bound 20.25 · 2.2104/3.0 = 14.92 mm < 16 mm: not met, the reinforcement is raised.
// d_s ≥ 16 mm holds while the bound does (the first term stays below it): 1.08·10⁶ · 2.2104/
// (3.0 σs²) ≥ 16 → σs ≤ √(1.08·10⁶ · 2.2104/48) = 223.0 MN/m²; the cracked section's steel force
// barely changes, so As ≈ 14.28 · 230.94/223.0 = 14.79 cm²/m at least.
// The printed limit diameter is (132) of the printed stress and area.
TEST_F(CalculatedCrack, ThinCantileverTakesTheLimitDiameterOfDin1045_1) {
  Kellerwand* w = Sample("W1");
  ASSERT_NE(w, nullptr);
  w->Wandhoehe = 3.60;
  w->Wanddicke = 22.0;
  w->Zweiseitig = 0;
  w->Knicklaenge = 7.20;
  const std::vector<std::string> lines = Report_Lines(w);
  const auto fuss = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("Nachweise am Wandfu\xE1") != std::string::npos;
  });
  ASSERT_NE(fuss, lines.end()) << Dump(lines);
  const auto riss = std::find_if(fuss, lines.end(), [](const std::string& l) {
    return l.find("Rissnachweis (GZG") != std::string::npos;
  });
  ASSERT_NE(riss, lines.end()) << Dump(lines);
  const std::vector<double> as = Numbers_Of(lines, riss, "Rissbewehrung ste A");
  const std::vector<double> sigma = Numbers_Of(lines, riss, "Rissspannungen");
  const std::vector<double> ds = Numbers_Of(lines, riss, "zul\x84ssige Grenzdurchmesser");
  ASSERT_EQ(as.size(), 2u) << Dump(lines);
  ASSERT_EQ(sigma.size(), 2u) << Dump(lines);
  ASSERT_EQ(ds.size(), 1u) << Dump(lines);  // the inner face is compressed: "--"
  const double A = as[1], s = sigma[1], d_sa = ds[0];
  const double fct_eff = 0.30 * std::cbrt(20.0 * 20.0);
  const double stern = 3.6e6 * 0.3 / (s * s);
  const double erste = stern * s * A / (4.0 * 5.0 * 100.0 * 3.0);
  const double schranke = stern * fct_eff / 3.0;
  EXPECT_NEAR(d_sa, std::max(erste, schranke), 0.01) << Dump(lines);
  EXPECT_LT(erste, schranke);
  EXPECT_GE(d_sa, 16.0);
  EXPECT_LE(s, 223.0 + 0.005);
  EXPECT_GE(A, 14.79 - 0.005);
  EXPECT_LT(A, 15.5);  // raised to the bound, not beyond it by more than a step
}

// The line of `lines` from `from` on that holds `key`; empty when there is none.
std::string Line_Of(const std::vector<std::string>& lines, std::vector<std::string>::const_iterator from,
                    const std::string& key) {
  const auto at = std::find_if(from, lines.end(), [&](const std::string& l) { return l.find(key) != std::string::npos; });
  return at == lines.end() ? std::string() : *at;
}

// The minimum reinforcement for restraint at every check point is printed with what makes it, so
// that the factors beside it give it again, and it is the standard's value (worked by hand):
//
// W1: DIN 1045-1 (7.01), C20/25, h = 30 cm, bars Ø16 at 5 cm, wk = 0.3 mm, centric restraint,
//   kzt = 0.65 (the options' factor on fctm at the time of cracking).
//   fctm = 0.30 · 20^(2/3) = 2.2104 MN/m² (Table 9); fct,eff = 0.65 · 2.2104 = 1.4368 MN/m²;
//   k = 0.8 (h ≤ 30 cm, 11.2.2 (5)); kc = 1.0 (centric tension, 11.2.2 (5));
//   Act = 100 · 30 / 2 = 1500 cm²/m per face (the whole section in tension, half to each face);
//   ds* = ds · fct0 / fct,eff = 16 · 3.0 / 1.4368 = 33.41 mm (11.2.2 (6));
//   σs = √(3.6·10⁶ · wk / ds*) = √(1.08·10⁶ / 33.41) = 179.80 MN/m² (Table 20);
//   As = kc k fct,eff Act / σs = 1.0 · 0.8 · 1.4368 · 1500 / 179.80 = 9.59 cm²/m (eq. (127)).
// W2: EN 1992-1-1 with the German annex, C20/25, h = 25 cm, the same bars and crack width:
//   k = 0.8 (NDP 7.3.2 (2), h ≤ 30 cm); kc = 1.0; Act = 100 · 25 / 2 = 1250 cm²/m;
//   φs* = 16 · 2.9 / 1.4368 = 32.30 mm ((7.6DE)); σs = √(3.48·10⁶ · 0.3 / 32.30) = 179.80 MN/m²
//   (Table 7.2DE); As = 0.8 · 1.4368 · 1250 / 179.80 = 7.99 cm²/m ((7.1)); the rule of thick
//   members (NA.7.5.1) asks no less: fct,eff Ac,eff / σs = 1.4368 · 1250 / 179.80 = 9.99 with
//   hc,ef = min(2.5 d1, h/2) = 12.5 cm.
// W2 under the recommended values: k = 1.0 (7.3.2 (2), h ≤ 30 cm), kc = 1.0, Act = 1250;
//   (7.7N) solved for the table's φs* = 16 · (2.9/1.4368) · 8 · 5 / 25 = 51.67 mm, beyond the
//   largest diameter of Table 7.2N's row wk = 0.3 (32 mm at 160 MN/m²; the program's row goes on
//   below 160 MN/m² to 40 mm at 120 MN/m², as the page prints) and continued by φs* ∝ 1/σs²:
//   σs = 120 · √(40 / 51.67) = 105.58 MN/m²; As = 1.0 · 1.0 · 1.4368 · 1250 / 105.58 = 17.01 cm²/m.
// W2 40 cm thick (German annex): k = 0.8 − 0.3 · (40 − 30)/50 = 0.74 (NDP 7.3.2 (2), linear
//   between 0.8 at 300 mm and 0.5 at 800 mm); Act = 2000; (7.1) 1.0 · 0.74 · 1.4368 · 2000 /
//   179.80 = 11.83; a thick member under centric restraint needs no more than fct,eff Ac,eff /
//   σs (NA.7.5.1) with hc,ef = 2.8 d1 = 14 cm (the annex's curve of hc,ef/d1, 2.5 + 0.05 · (16 −
//   10) at 2h/d1 = 16): 1.4368 · 1400 / 179.80 = 11.19 cm²/m, at least k fct,eff Act / fyk =
//   0.74 · 1.4368 · 2000 / 500 = 4.25: 11.19 governs.
TEST_F(CalculatedCrack, RestraintMinimumIsPrintedWithWhatMakesIt) {
  struct Fall {
    const char* name;
    const char* sample;
    std::function<void(Kellerwand*)> aendern;
    double As, sigma_s, fct_eff, flaeche;  // flaeche: Act, or Ac,eff of the thick member
    bool dick;
  };
  const Fall faelle[] = {
      {"W1, DIN 1045-1", "W1", {}, 9.59, 179.80, 1.437, 1500.0, false},
      {"W2, EN 1992-1-1 with the German annex", "W2", {}, 7.99, 179.80, 1.437, 1250.0, false},
      {"W2 under the recommended values", "W2", [](Kellerwand*) { Activate_Nad_By_Name(NAD_NAME_EC); }, 17.01,
       105.58, 1.437, 1250.0, false},
      {"W2 40 cm thick", "W2", [](Kellerwand* w) { w->Wanddicke = 40.0; }, 11.19, 179.80, 1.437, 1400.0, true},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    Kellerwand* w = Sample(c.sample);
    ASSERT_NE(w, nullptr);
    if (c.aendern) c.aendern(w);
    const std::vector<std::string> lines = Report_Lines(w);
    int punkte = 0;
    for (auto at = lines.begin(); (at = std::find_if(at, lines.end(), [](const std::string& l) {
                                     return l.find("Risse aus unbeabsichtigter Zwangsbeanspruchung") != std::string::npos;
                                   })) != lines.end();
         ++at) {
      ++punkte;
      const std::vector<double> m = Numbers(Line_Of(lines, at, "Mindestbewehrung min A"));
      ASSERT_EQ(m.size(), 3u) << Dump(lines);  // min A_si, min A_sa, k
      const double As = m[0], k = m[2];
      EXPECT_NEAR(As, c.As, 0.0051);
      EXPECT_NEAR(m[1], c.As, 0.0051);
      const std::vector<double> fct = Numbers(Line_Of(lines, at, "wirksame Betonzugfestigkeit f"));
      const std::vector<double> sigma = Numbers(Line_Of(lines, at, "Stahlspannung \xCC"));
      ASSERT_EQ(fct.size(), 1u) << Dump(lines);
      ASSERT_EQ(sigma.size(), 2u) << Dump(lines);
      EXPECT_NEAR(fct[0], c.fct_eff, 0.0005);
      EXPECT_NEAR(sigma[0], c.sigma_s, 0.0051);
      // The printed factors give the printed minimum (to its last digit).
      if (c.dick) {
        const std::vector<double> a = Numbers(Line_Of(lines, at, "(dickes Bauteil)"));
        ASSERT_EQ(a.size(), 1u) << Dump(lines);  // A_c,eff
        EXPECT_NEAR(a[0], c.flaeche, 0.05);
        EXPECT_NEAR(fct[0] * a[0] / sigma[0], As, 0.006);
      } else {
        const std::vector<double> a = Numbers(Line_Of(lines, at, "aus min A"));
        ASSERT_EQ(a.size(), 2u) << Dump(lines);  // k_c, A_ct
        EXPECT_NEAR(a[0], 1.0, 1e-9);
        EXPECT_NEAR(a[1], c.flaeche, 0.05);
        EXPECT_NEAR(a[0] * k * fct[0] * a[1] / sigma[0], As, 0.006);
      }
      EXPECT_NE(Line_Of(lines, at, "aus Grenzdurchmesser"), "") << Dump(lines);
    }
    EXPECT_GE(punkte, 3) << Dump(lines);
  }
}

// The crack check's table gives at every depth the total its check asks, the check under load
// raised to the minimum reinforcement for restraint (A_s = max(A_s0 + ΔA_s of the load,
// min A_s), and A_s = A_s0 + ΔA_s), as its diagram and the closing do; its legend calls the
// diameters what the check points call them, limits. W1 (all print options): the restraint's
// 9.59 cm²/m governs every depth (the load asks 2.95 at most); W1 made a thin cantilever (as
// above): the load's 14.79 cm²/m and more governs at the foot.
TEST_F(CalculatedCrack, CrackTableGivesTheTotalOfTheCheck) {
  struct Fall {
    const char* name;
    std::function<void(Kellerwand*)> aendern;
    bool last_massgebend;  // somewhere the load asks more than the restraint
  };
  const Fall faelle[] = {
      {"W1", {}, false},
      {"W1 thin cantilever",
       [](Kellerwand* w) {
         w->Wandhoehe = 3.60;
         w->Wanddicke = 22.0;
         w->Zweiseitig = 0;
         w->Knicklaenge = 7.20;
       },
       true},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    Kellerwand* w = Sample("W1");
    ASSERT_NE(w, nullptr);
    if (c.aendern) c.aendern(w);
    All_Print_Options(w);
    const std::vector<std::string> lines = Report_Lines(w);
    const auto kopf = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
      return l.find("minA\xCE\\si") != std::string::npos && l.find("steA\xCE\\si") != std::string::npos;
    });
    ASSERT_NE(kopf, lines.end()) << Dump(lines);
    int zeilen = 0;
    bool last = false;
    for (auto z = kopf + 2; z != lines.end(); ++z) {
      const std::vector<double> v = Numbers(*z);
      // z, A_si, A_sa, A_s0i, A_s0a, ΔA_si, ΔA_sa, minA_si, minA_sa, steA_si, steA_sa, ...
      if (v.size() < 11) break;
      ++zeilen;
      for (int i = 0; i < 2; ++i) {
        const double A = v[1 + i], A0 = v[3 + i], dA = v[5 + i], minA = v[7 + i], steA = v[9 + i];
        EXPECT_NEAR(A, std::max({A0, steA, minA}), 0.0051) << *z;
        EXPECT_NEAR(A, A0 + dA, 0.0101) << *z;
        last = last || steA > minA + 0.005;
      }
    }
    EXPECT_GE(zeilen, 10) << Dump(lines);
    EXPECT_EQ(last, c.last_massgebend);
    EXPECT_TRUE(Contains(lines, "d\xCE\\si\xCEr,d\xCE\\sa\xCEr: zul\x84ssiger Grenzdurchmesser")) << Dump(lines);
    EXPECT_FALSE(Contains(lines, "Stabdurchmesser")) << Dump(lines);
  }
}

}  // namespace
