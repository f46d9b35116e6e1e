// The crack check under load of a calculated wall, read back from its report: the limit diameter
// of DIN 1045-1 11.2.3 (132) worked by hand for a thin cantilever.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "report_test_support.h"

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

}  // namespace
