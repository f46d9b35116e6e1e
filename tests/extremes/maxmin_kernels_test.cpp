// Max/min kernels: the factor choices, initialise/add/extremise of plain and extreme sources,
// the masked members, the provenance they keep, and a superposition of load cases with partial
// and combination factors checked against hand calculations and a brute-force oracle.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "extremes/extr_info.h"
#include "extremes/lc_model.h"
#include "extremes/maxmin_kernels.h"
#include "extremes/model_test_types.h"

namespace {

using model_test::ModelTest;
using Row = std::vector<double>;

// Plain result rows (row length = count + 1 spare value, to see that the kernels keep to
// their columns).
struct Plain {
  int n;
  std::vector<double> v;
  AppResultView view;
  Plain(std::vector<Row> rows) : n(static_cast<int>(rows.at(0).size())) {
    for (const Row& r : rows) {
      v.insert(v.end(), r.begin(), r.end());
      v.push_back(-999.0);
    }
    view = AppResultView{v.data(), static_cast<int>(rows.size()), n, n + 1};
  }
  Plain(const Plain&) = delete;
};

// An extreme block as the result objects lay it out: per row the MIN block, then the MAX block.
struct Extremes {
  int rows, n;
  std::vector<double> v;
  ExtrBlockView view;
  Extremes(int rows_, int n_) : rows(rows_), n(n_), v(static_cast<std::size_t>(rows_) * 2 * n_ * n_, 0.0) {
    view = ExtrBlockView{v.data(), rows, n, 2 * n * n, 0, n * n};
  }
  Extremes(const Extremes&) = delete;
  double* At(int r, int side, int k) { return &v[static_cast<std::size_t>(r) * 2 * n * n + side * n * n + k * n]; }
  Row Max(int r, int k) { return Row(At(r, 1, k), At(r, 1, k) + n); }
  Row Min(int r, int k) { return Row(At(r, 0, k), At(r, 0, k) + n); }
  void Set(int r, int side, int k, const Row& row) { std::copy(row.begin(), row.end(), At(r, side, k)); }
};

void Expect_Row(const Row& actual, const Row& expected, const char* what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (std::size_t j = 0; j < actual.size(); ++j) EXPECT_NEAR(actual[j], expected[j], 1e-9) << what << " [" << j << "]";
}

// Load cases 1 to 9 of one action, for the provenance texts.
struct Sources {
  LcModel* lc = Create_LcModel();
  LcEinwirkung* action = Add_LcEinwirkung(lc, 1, 2, 1, 4, 1, "Q", 0, nullptr);
  LcLastfall* lf[10] = {};
  Sources() {
    for (int i = 1; i <= 9; ++i) lf[i] = Add_LcLastfall(action, 1, i, i, "L", 0, nullptr, nullptr);
  }
  ~Sources() { Free_LcModel(lc); }
};

std::string Text(ExtrInfoTable* table, int row, int k, int side) {
  char buffer[400];
  EXPECT_GE(Format_ExtrInfo(buffer, sizeof buffer, Get_ExtrInfo_PairCell(table, row, k, side), 0, nullptr), 0);
  return buffer;
}

TEST(ChooseExtremeProducts, TableOfCases) {
  // P = source MAX row k, Q = source MIN row k (component k = 0 here, the row's other value
  // shows which row was taken).
  const double P[2] = {2.0, 100.0};
  const double Q[2] = {-3.0, 200.0};
  const double P4[2] = {4.0, 100.0};
  const double Q2[2] = {-2.0, 200.0};
  const double Pa[2] = {2.0, 100.0};
  const double Qa[2] = {1.0, 200.0};
  struct Case {
    double f0, f1;
    const double *p, *q;
    double max_factor;
    const double* max_source;
    double min_factor;
    const double* min_source;
    int max_from_f1, min_from_f1;
  };
  const Case cases[] = {
      // F0 1.35, F1 1.0, P = 2, Q = -3: highs 2.7 (F0·P) and 2 → 1.35·P; lows -4.05 (F0·Q) and
      // -3 → 1.35·Q.
      {1.35, 1.0, P, Q, 1.35, P, 1.35, Q, 0, 0},
      // F0 -1, F1 0.5, P = 4, Q = -2: highs -1·(-2) = 2 (row Q) and 0.5·4 = 2 (row P): the tie
      // goes to F0 → -1·Q; lows -1·4 = -4 (row P) and 0.5·(-2) = -1 → -1·P.
      {-1.0, 0.5, P4, Q2, -1.0, Q2, -1.0, P4, 0, 0},
      // F0 1.0, F1 0: highs 2 and 0 → 1·P; lows -3 and 0 → 1·Q.
      {1.0, 0.0, P, Q, 1.0, P, 1.0, Q, 0, 0},
      // F0 0.5, F1 2.0: highs 1 and 4 → 2·P (F1); lows -1.5 and -6 → 2·Q (F1).
      {0.5, 2.0, P, Q, 2.0, P, 2.0, Q, 1, 1},
      // Equal lows go to F1: F0 = F1 = 1 gives max from F0 and min from F1.
      {1.0, 1.0, P, Q, 1.0, P, 1.0, Q, 0, 1},
      // Both negative, F0 -1, F1 -2: highs 3 (F0·Q) and 6 (F1·Q) → -2·Q; lows -2 (F0·P) and -4
      // (F1·P) → -2·P.
      {-1.0, -2.0, P, Q, -2.0, Q, -2.0, P, 1, 1},
      // Ranges apart, F0 10, F1 0.1 with P = 2, Q = 1: F1's high 0.2 lies below F0's low 10, so
      // the maximum is F0·P (20) and the minimum F1·Q (0.1) at once.
      {10.0, 0.1, Pa, Qa, 10.0, Pa, 0.1, Qa, 0, 1},
  };
  for (const Case& c : cases) {
    ExtremeProductChoice choice{};
    choice.f0 = c.f0;
    choice.f1 = c.f1;
    choice.max_row = c.p;
    choice.min_row = c.q;
    choice.component = 0;
    Choose_Extreme_Products(&choice);
    EXPECT_EQ(choice.max_factor, c.max_factor) << c.f0 << " " << c.f1;
    EXPECT_EQ(choice.max_source, c.max_source) << c.f0 << " " << c.f1;
    EXPECT_EQ(choice.min_factor, c.min_factor) << c.f0 << " " << c.f1;
    EXPECT_EQ(choice.min_source, c.min_source) << c.f0 << " " << c.f1;
    EXPECT_EQ(choice.max_from_f1, c.max_from_f1) << c.f0 << " " << c.f1;
    EXPECT_EQ(choice.min_from_f1, c.min_from_f1) << c.f0 << " " << c.f1;
    EXPECT_EQ(choice.max_side, choice.max_source == c.p ? 1 : 0);
    EXPECT_EQ(choice.min_side, choice.min_source == c.p ? 1 : 0);
  }
  Choose_Extreme_Products(nullptr);  // no crash
}

TEST(MaxMinKernels, PlainInitialiseChoosesTheFactorPerComponent) {
  // src = (0, 2, -4), factors (1.35, 1.0):
  //   k 0, v = 0: 1.0·0 > 1.35·0 is false → the tie gives MAX to F0: MAX 1.35·src, MIN 1.0·src;
  //   k 1, v = 2: MAX 1.35·src = (0, 2.7, -5.4), MIN src;
  //   k 2, v = -4: 1.0·(-4) > 1.35·(-4) → MAX src, MIN 1.35·src.
  Plain src({{0.0, 2.0, -4.0}});
  Extremes e(1, 3);
  Init_Extremes_From_Values(&src.view, 0, 3, &e.view, 0, 0, 1.35, 1.0);
  const Row scaled = {0.0, 2.7, -5.4}, plain = {0.0, 2.0, -4.0};
  Expect_Row(e.Max(0, 0), scaled, "MAX 0");
  Expect_Row(e.Min(0, 0), plain, "MIN 0");
  Expect_Row(e.Max(0, 1), scaled, "MAX 1");
  Expect_Row(e.Min(0, 1), plain, "MIN 1");
  Expect_Row(e.Max(0, 2), plain, "MAX 2");
  Expect_Row(e.Min(0, 2), scaled, "MIN 2");
  // Factors 1: every block row is a copy.
  Extremes ones(1, 3);
  Init_Extremes_From_Values(&src.view, 0, 3, &ones.view, 0, 0, 1.0, 1.0);
  for (int k = 0; k < 3; ++k) {
    Expect_Row(ones.Max(0, k), plain, "copy MAX");
    Expect_Row(ones.Min(0, k), plain, "copy MIN");
  }
}

TEST(MaxMinKernels, AddWithSecondFactorZeroTouchesOneSide) {
  // Block rows start at 10 (MAX) and -10 (MIN) everywhere; add src = (0, 3, -2) with (1.5, 0):
  //   k 0: F0·v = 0, not below 0 → MAX row 0 += 1.5·src = (0, 4.5, -3); MIN row 0 untouched;
  //   k 1: 4.5 ≥ 0 → MAX row 1 += 1.5·src;
  //   k 2: -3 < 0 → MIN row 2 += 1.5·src; MAX row 2 untouched.
  Plain src({{0.0, 3.0, -2.0}});
  Extremes e(1, 3);
  for (int k = 0; k < 3; ++k) {
    e.Set(0, 1, k, {10.0, 10.0, 10.0});
    e.Set(0, 0, k, {-10.0, -10.0, -10.0});
  }
  Add_Values_To_Extremes(&src.view, 0, 3, &e.view, 0, 0, 1.5, 0.0);
  const Row up = {10.0, 14.5, 7.0}, down = {-10.0, -5.5, -13.0};
  Expect_Row(e.Max(0, 0), up, "MAX 0");
  Expect_Row(e.Min(0, 0), {-10.0, -10.0, -10.0}, "MIN 0");
  Expect_Row(e.Max(0, 1), up, "MAX 1");
  Expect_Row(e.Min(0, 1), {-10.0, -10.0, -10.0}, "MIN 1");
  Expect_Row(e.Max(0, 2), {10.0, 10.0, 10.0}, "MAX 2");
  Expect_Row(e.Min(0, 2), down, "MIN 2");
  // With F1 ≠ 0 both sides take their candidate: (1.35, 1.0) on the same src from zero:
  //   k 1 (v = 3): MAX += 1.35·src, MIN += 1.0·src.
  Extremes z(1, 3);
  Add_Values_To_Extremes(&src.view, 0, 3, &z.view, 0, 0, 1.35, 1.0);
  Expect_Row(z.Max(0, 1), {0.0, 4.05, -2.7}, "MAX 1 both");
  Expect_Row(z.Min(0, 1), {0.0, 3.0, -2.0}, "MIN 1 both");
  Expect_Row(z.Max(0, 2), {0.0, 3.0, -2.0}, "MAX 2 both");
  Expect_Row(z.Min(0, 2), {0.0, 4.05, -2.7}, "MIN 2 both");
}

// Superposition of two combinations of three load cases at two result points, enveloped, with
// the provenance of every extreme; all numbers worked out by hand.
//
// Components (N, V, M). Characteristic load-case results:
//   point 0: G = Lf1 (-100, 20, -30), Q1 = Lf2 (-20, 10, 12), Q2 = Lf3 (10, -4, 6)
//   point 1: G (-80, -10, 15),        Q1 (0, -5, -8),         Q2 (5, 2, -4)
// Factors: G (γsup 1.35, γinf 1.0); leading variable action (γQ 1.5, 0); accompanying
// (γQ·ψ0 = 1.5·0.7 = 1.05, 0). Combination A: Q1 leads; combination B: Q2 leads.
TEST_F(ModelTest, SuperpositionOfLoadCasesWithPartialAndCombinationFactors) {
  Sources s;
  Plain G({{-100.0, 20.0, -30.0}, {-80.0, -10.0, 15.0}});
  Plain Q1({{-20.0, 10.0, 12.0}, {0.0, -5.0, -8.0}});
  Plain Q2({{10.0, -4.0, 6.0}, {5.0, 2.0, -4.0}});
  const ExtrInfoRef g_sup{EXTRINFO_LASTFALL | EXTRINFO_UNFAVOURABLE, 1.35F, 1.0F, s.lf[1]};
  const ExtrInfoRef g_inf{EXTRINFO_LASTFALL, 1.0F, 1.0F, s.lf[1]};
  const ExtrInfoRef q1_lead{EXTRINFO_LASTFALL | EXTRINFO_UNFAVOURABLE | EXTRINFO_LEADING, 1.5F, 1.0F, s.lf[2]};
  const ExtrInfoRef q1_acc{EXTRINFO_LASTFALL | EXTRINFO_UNFAVOURABLE, 1.5F, 0.7F, s.lf[2]};
  const ExtrInfoRef q2_lead{EXTRINFO_LASTFALL | EXTRINFO_UNFAVOURABLE | EXTRINFO_LEADING, 1.5F, 1.0F, s.lf[3]};
  const ExtrInfoRef q2_acc{EXTRINFO_LASTFALL | EXTRINFO_UNFAVOURABLE, 1.5F, 0.7F, s.lf[3]};

  Extremes A(2, 3), B(2, 3), E(2, 3);
  ExtrInfoTable* ta = Create_ExtrInfoTable(2, 3, 1);
  ExtrInfoTable* tb = Create_ExtrInfoTable(2, 3, 1);
  ExtrInfoTable* te = Create_ExtrInfoTable(2, 3, 1);
  ASSERT_NE(ta, nullptr);
  ASSERT_NE(tb, nullptr);
  ASSERT_NE(te, nullptr);

  Init_Extremes_From_Values_Ref(&G.view, 0, 3, &A.view, 0, 0, 1.35, 1.0, &g_sup, &g_inf, ta);
  Add_Values_To_Extremes_Ref(&Q1.view, 0, 3, &A.view, 0, 0, 1.5, 0.0, &q1_lead, nullptr, ta);
  Add_Values_To_Extremes_Ref(&Q2.view, 0, 3, &A.view, 0, 0, 1.05, 0.0, &q2_acc, nullptr, ta);

  // Combination A, point 0.
  //   G: N < 0 → MAX row N = 1.0·G (-100, 20, -30), MIN row N = 1.35·G (-135, 27, -40.5);
  //      V > 0 → MAX row V = 1.35·G, MIN row V = G;  M < 0 → MAX row M = G, MIN row M = 1.35·G.
  //   1.5·Q1 = (-30, 15, 18): N < 0 → MIN row N = (-165, 42, -22.5); V > 0 → MAX row V =
  //      (-165, 42, -22.5); M > 0 → MAX row M = (-130, 35, -12).
  //   1.05·Q2 = (10.5, -4.2, 6.3): N > 0 → MAX row N = (-89.5, 15.8, -23.7); V < 0 → MIN row V =
  //      (-89.5, 15.8, -23.7); M > 0 → MAX row M = (-119.5, 30.8, -5.7).
  Expect_Row(A.Max(0, 0), {-89.5, 15.8, -23.7}, "A max N");
  Expect_Row(A.Min(0, 0), {-165.0, 42.0, -22.5}, "A min N");
  Expect_Row(A.Max(0, 1), {-165.0, 42.0, -22.5}, "A max V");
  Expect_Row(A.Min(0, 1), {-89.5, 15.8, -23.7}, "A min V");
  Expect_Row(A.Max(0, 2), {-119.5, 30.8, -5.7}, "A max M");
  Expect_Row(A.Min(0, 2), {-135.0, 27.0, -40.5}, "A min M");
  EXPECT_EQ(Text(ta, 0, 0, 1), "Lf1+0.7*1.5*Lf3");
  EXPECT_EQ(Text(ta, 0, 0, 0), "1.35*Lf1+1.5*Lf2");
  EXPECT_EQ(Text(ta, 0, 1, 1), "1.35*Lf1+1.5*Lf2");
  EXPECT_EQ(Text(ta, 0, 1, 0), "Lf1+0.7*1.5*Lf3");
  EXPECT_EQ(Text(ta, 0, 2, 1), "Lf1+1.5*Lf2+0.7*1.5*Lf3");
  EXPECT_EQ(Text(ta, 0, 2, 0), "1.35*Lf1");
  // Combination A, point 1.
  //   G: N, V < 0 → MAX rows G (-80, -10, 15), MIN rows 1.35·G (-108, -13.5, 20.25); M > 0 →
  //      MAX row M = 1.35·G, MIN row M = G.
  //   1.5·Q1 = (0, -7.5, -12): N = 0 counts as not below zero → MAX row N = (-80, -17.5, 3);
  //      V < 0 → MIN row V = (-108, -21, 8.25); M < 0 → MIN row M = (-80, -17.5, 3).
  //   1.05·Q2 = (5.25, 2.1, -4.2): N > 0 → MAX row N = (-74.75, -15.4, -1.2); V > 0 → MAX row V
  //      = (-74.75, -7.9, 10.8); M < 0 → MIN row M = (-74.75, -15.4, -1.2).
  Expect_Row(A.Max(1, 0), {-74.75, -15.4, -1.2}, "A1 max N");
  Expect_Row(A.Min(1, 0), {-108.0, -13.5, 20.25}, "A1 min N");
  Expect_Row(A.Max(1, 1), {-74.75, -7.9, 10.8}, "A1 max V");
  Expect_Row(A.Min(1, 1), {-108.0, -21.0, 8.25}, "A1 min V");
  Expect_Row(A.Max(1, 2), {-108.0, -13.5, 20.25}, "A1 max M");
  Expect_Row(A.Min(1, 2), {-74.75, -15.4, -1.2}, "A1 min M");
  EXPECT_EQ(Text(ta, 1, 0, 1), "Lf1+1.5*Lf2+0.7*1.5*Lf3");

  Init_Extremes_From_Values_Ref(&G.view, 0, 3, &B.view, 0, 0, 1.35, 1.0, &g_sup, &g_inf, tb);
  Add_Values_To_Extremes_Ref(&Q2.view, 0, 3, &B.view, 0, 0, 1.5, 0.0, &q2_lead, nullptr, tb);
  Add_Values_To_Extremes_Ref(&Q1.view, 0, 3, &B.view, 0, 0, 1.05, 0.0, &q1_acc, nullptr, tb);
  // Combination B, point 0 (G as in A):
  //   1.5·Q2 = (15, -6, 9): N > 0 → MAX row N = (-85, 14, -21); V < 0 → MIN row V = (-85, 14, -21);
  //      M > 0 → MAX row M = (-85, 14, -21).
  //   1.05·Q1 = (-21, 10.5, 12.6): N < 0 → MIN row N = (-156, 37.5, -27.9); V > 0 → MAX row V =
  //      (-156, 37.5, -27.9); M > 0 → MAX row M = (-85 - 21, 14 + 10.5, -21 + 12.6)
  //      = (-106, 24.5, -8.4).
  Expect_Row(B.Max(0, 0), {-85.0, 14.0, -21.0}, "B max N");
  Expect_Row(B.Min(0, 0), {-156.0, 37.5, -27.9}, "B min N");
  Expect_Row(B.Max(0, 1), {-156.0, 37.5, -27.9}, "B max V");
  Expect_Row(B.Min(0, 1), {-85.0, 14.0, -21.0}, "B min V");
  Expect_Row(B.Max(0, 2), {-106.0, 24.5, -8.4}, "B max M");
  Expect_Row(B.Min(0, 2), {-135.0, 27.0, -40.5}, "B min M");

  // Envelope: A copied, then B extremised (factors 1).
  //   max N: B -85 > A -89.5 → B's row;      min N: B -156 < A -165? no → A's row;
  //   max V: B 37.5 > A 42? no → A's row;    min V: B 14 < A 15.8 → B's row;
  //   max M: B -8.4 > A -5.7? no → A's row;  min M: B -40.5 = A -40.5, a tie keeps A's row.
  Init_Extremes_From_Extremes_Info(&A.view, 0, 3, &E.view, 0, 0, 1.0, 1.0, ta, te);
  Extremise_Extremes_Info(&B.view, 0, 3, &E.view, 0, 0, 1.0, 1.0, tb, te);
  Expect_Row(E.Max(0, 0), {-85.0, 14.0, -21.0}, "E max N");
  Expect_Row(E.Min(0, 0), {-165.0, 42.0, -22.5}, "E min N");
  Expect_Row(E.Max(0, 1), {-165.0, 42.0, -22.5}, "E max V");
  Expect_Row(E.Min(0, 1), {-85.0, 14.0, -21.0}, "E min V");
  Expect_Row(E.Max(0, 2), {-119.5, 30.8, -5.7}, "E max M");
  Expect_Row(E.Min(0, 2), {-135.0, 27.0, -40.5}, "E min M");
  EXPECT_EQ(Text(te, 0, 0, 1), "Lf1+1.5*Lf3");
  EXPECT_EQ(Text(te, 0, 0, 0), "1.35*Lf1+1.5*Lf2");
  EXPECT_EQ(Text(te, 0, 1, 0), "Lf1+1.5*Lf3");
  EXPECT_EQ(Text(te, 0, 2, 0), "1.35*Lf1");  // A's provenance stays on the tie

  // The envelope scaled as an extreme source by (1.5, 1.0) (a result enveloped once more with a
  // factor pair): max N = max(1.5·(-85), 1.0·(-85)) = -85 from F1 (the F0 product -127.5 is
  // lower) → 1.0·row with its provenance unscaled; min N = min(1.5·(-165), -165) = -247.5 from
  // F0 → 1.5·(-165, 42, -22.5) = (-247.5, 63, -33.75), its provenance factors times 1.5
  // (1.35·1.5 = 2.025, 1.5·1.5 = 2.25).
  Extremes S(2, 3);
  ExtrInfoTable* ts = Create_ExtrInfoTable(2, 3, 1);
  Init_Extremes_From_Extremes_Info(&E.view, 0, 3, &S.view, 0, 0, 1.5, 1.0, te, ts);
  Expect_Row(S.Max(0, 0), {-85.0, 14.0, -21.0}, "S max N");
  Expect_Row(S.Min(0, 0), {-247.5, 63.0, -33.75}, "S min N");
  EXPECT_EQ(Text(ts, 0, 0, 1), "Lf1+1.5*Lf3");
  EXPECT_EQ(Text(ts, 0, 0, 0), "2.025*Lf1+2.25*Lf2");
  Free_ExtrInfoTable(ts);
  Free_ExtrInfoTable(ta);
  Free_ExtrInfoTable(tb);
  Free_ExtrInfoTable(te);
}

// One term of a combination: a load case with its factor pair.
struct Term {
  int lc;
  double f0, f1;
};

// The envelope of the combinations: each combination initialised from its first term and
// added up from the others, then extremised over the combinations.
void Superpose(const std::vector<std::vector<Term>>& combos, const std::vector<AppResultView>& views, int points,
               int n, Extremes& envelope) {
  for (std::size_t ci = 0; ci < combos.size(); ++ci) {
    Extremes comb(points, n);
    const auto& terms = combos[ci];
    Init_Extremes_From_Values(&views[terms[0].lc], 0, n, &comb.view, 0, 0, terms[0].f0, terms[0].f1);
    for (std::size_t t = 1; t < terms.size(); ++t)
      Add_Values_To_Extremes(&views[terms[t].lc], 0, n, &comb.view, 0, 0, terms[t].f0, terms[t].f1);
    if (ci == 0)
      Init_Extremes_From_Extremes(&comb.view, 0, n, &envelope.view, 0, 0, 1.0, 1.0);
    else
      Extremise_Extremes(&comb.view, 0, n, &envelope.view, 0, 0, 1.0, 1.0);
  }
}

// Every state of point p: each combination with each choice of one factor of each term's pair,
// summed over the load cases `lc` (per case, per point, n values); `visit` gets each sum.
template <typename Visit>
void For_Each_State(const std::vector<std::vector<Term>>& combos, const std::vector<std::vector<Row>>& lc, int p,
                    int n, Visit visit) {
  for (const auto& terms : combos) {
    for (unsigned mask = 0; mask < (1U << terms.size()); ++mask) {
      Row sum(n, 0.0);
      for (std::size_t t = 0; t < terms.size(); ++t) {
        const double f = (mask >> t) & 1U ? terms[t].f1 : terms[t].f0;
        for (int j = 0; j < n; ++j) sum[j] += f * lc[terms[t].lc][p][j];
      }
      visit(sum);
    }
  }
}

// Brute-force oracle: for each component the largest and smallest sum over every combination
// and every choice of one factor of each load case's pair, and that sum's whole vector, must be
// what the kernels keep in MAX and MIN row k.
// Random values in [−50, 50] of `cases` load cases at `points` points, n values each.
std::vector<std::vector<Row>> Random_Cases(int cases, int points, int n, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> value(-50.0, 50.0);
  std::vector<std::vector<Row>> lc(cases, std::vector<Row>(points, Row(n)));
  for (auto& c : lc)
    for (Row& r : c)
      for (double& x : r) x = value(random);
  return lc;
}

// Combinations of four load cases: two permanent cases (1.35, 1.0); variable cases 2 and 3
// leading (1.5, 0) or accompanying (1.5·0.7, 0); an accidental-like combination (1.0, 1.0) with
// ψ2 = 0.3.
const std::vector<std::vector<Term>> FOUR_CASE_COMBOS = {
    {{0, 1.35, 1.0}, {1, 1.35, 1.0}, {2, 1.5, 0.0}, {3, 1.05, 0.0}},
    {{0, 1.35, 1.0}, {1, 1.35, 1.0}, {3, 1.5, 0.0}, {2, 1.05, 0.0}},
    {{0, 1.0, 1.0}, {1, 1.0, 1.0}, {2, 0.3, 0.0}, {3, 0.3, 0.0}},
};

TEST(MaxMinKernels, SuperpositionAgreesWithEnumerationOfAllFactorChoices) {
  constexpr int n = 4, points = 5, cases = 4;
  const std::vector<std::vector<Row>> lc = Random_Cases(cases, points, n, 20240611);
  const std::vector<std::vector<Term>>& combos = FOUR_CASE_COMBOS;
  std::vector<std::vector<double>> storage(cases);
  std::vector<AppResultView> views(cases);
  for (int c = 0; c < cases; ++c) {
    for (const Row& r : lc[c]) storage[c].insert(storage[c].end(), r.begin(), r.end());
    views[c] = AppResultView{storage[c].data(), points, n, n};
  }
  Extremes envelope(points, n);
  Superpose(combos, views, points, n, envelope);
  for (int p = 0; p < points; ++p) {
    for (int k = 0; k < n; ++k) {
      Row best_max, best_min;
      For_Each_State(combos, lc, p, n, [&](const Row& sum) {
        if (best_max.empty() || sum[k] > best_max[k]) best_max = sum;
        if (best_min.empty() || sum[k] < best_min[k]) best_min = sum;
      });
      Expect_Row(envelope.Max(p, k), best_max, "oracle max");
      Expect_Row(envelope.Min(p, k), best_min, "oracle min");
    }
  }
  // The envelope scaled by a factor pair of mixed sign: every state s of the envelope gives
  // f·s for f in {-1, 0.5}; the oracle takes the extremes over the envelope's stored states
  // (for f ≥ 0 the extremes of f·s[k] lie on its MAX/MIN rows k, for f < 0 swapped).
  Extremes scaled(points, n);
  Init_Extremes_From_Extremes(&envelope.view, 0, n, &scaled.view, 0, 0, -1.0, 0.5);
  for (int p = 0; p < points; ++p) {
    for (int k = 0; k < n; ++k) {
      Row best_max, best_min;
      for (double f : {-1.0, 0.5}) {
        for (const Row& state : {envelope.Max(p, k), envelope.Min(p, k)}) {
          Row x(n);
          for (int j = 0; j < n; ++j) x[j] = f * state[j];
          if (best_max.empty() || x[k] > best_max[k]) best_max = x;
          if (best_min.empty() || x[k] < best_min[k]) best_min = x;
        }
      }
      Expect_Row(scaled.Max(p, k), best_max, "scaled max");
      Expect_Row(scaled.Min(p, k), best_min, "scaled min");
    }
  }
}

TEST_F(ModelTest, ExtremiseKeepsTiesAndProvenanceOfTheFirstState) {
  Sources s;
  const ExtrInfoRef r1{EXTRINFO_LASTFALL, 1.0F, 1.0F, s.lf[1]};
  const ExtrInfoRef r2{EXTRINFO_LASTFALL, 1.0F, 1.0F, s.lf[2]};
  const ExtrInfoRef r3{EXTRINFO_LASTFALL, 1.0F, 1.0F, s.lf[3]};
  Plain a({{5.0, 1.0}});
  Plain tie({{5.0, 9.0}});  // same N as a, another concurrent value
  Plain more({{6.0, -1.0}});
  Extremes e(1, 2);
  ExtrInfoTable* table = Create_ExtrInfoTable(1, 2, 1);
  Init_Extremes_From_Values_Ref(&a.view, 0, 2, &e.view, 0, 0, 1.0, 1.0, &r1, &r1, table);
  Extremise_Values_Ref(&tie.view, 0, 2, &e.view, 0, 0, 1.0, 1.0, &r2, &r2, table);
  // max N: 5 = 5 → a stays with Lf1; max V: 9 > 1 → the tie case's row with Lf2.
  Expect_Row(e.Max(0, 0), {5.0, 1.0}, "max N tie");
  EXPECT_EQ(Text(table, 0, 0, 1), "Lf1");
  Expect_Row(e.Max(0, 1), {5.0, 9.0}, "max V");
  EXPECT_EQ(Text(table, 0, 1, 1), "Lf2");
  // Factored extremise of `more` with (1.5, 0.5): k 0 v = 6 → max cand 1.5·(6, -1) = (9, -1.5)
  // > 5: replaced, reference of F0; min cand 0.5·6 = 3 < 5: replaced by (3, -0.5) with F1's
  // reference. k 1 v = -1 → max cand 0.5·(-1) = -0.5 > 9? no; min cand 1.5·(-1) = -1.5 < 1 →
  // (9, -1.5) with F0's reference.
  Extremise_Values_Ref(&more.view, 0, 2, &e.view, 0, 0, 1.5, 0.5, &r3, &r1, table);
  Expect_Row(e.Max(0, 0), {9.0, -1.5}, "max N factored");
  Expect_Row(e.Min(0, 0), {3.0, -0.5}, "min N factored");
  Expect_Row(e.Max(0, 1), {5.0, 9.0}, "max V kept");
  Expect_Row(e.Min(0, 1), {9.0, -1.5}, "min V factored");
  EXPECT_EQ(Text(table, 0, 0, 1), "Lf3");
  EXPECT_EQ(Text(table, 0, 0, 0), "Lf1");
  EXPECT_EQ(Text(table, 0, 1, 0), "Lf3");
  // A replaced value without a reference loses the old one: its cell ends empty, not stale.
  Plain most({{100.0, 0.0}});
  Extremise_Values_Ref(&most.view, 0, 2, &e.view, 0, 0, 1.0, 1.0, nullptr, nullptr, table);
  EXPECT_EQ(e.Max(0, 0)[0], 100.0);
  EXPECT_EQ(Text(table, 0, 0, 1), "");
  EXPECT_EQ(Text(table, 0, 1, 1), "Lf2");  // not replaced, kept
  Free_ExtrInfoTable(table);
}

TEST(MaxMinKernels, ExtremeSourceAddAndExtremiseWithFactors) {
  // Source row: MAX block rows P0 = (4, 1), P1 = (2, 6); MIN block rows Q0 = (-2, 3), Q1 = (1, -5).
  Extremes src(1, 2);
  src.Set(0, 1, 0, {4.0, 1.0});
  src.Set(0, 1, 1, {2.0, 6.0});
  src.Set(0, 0, 0, {-2.0, 3.0});
  src.Set(0, 0, 1, {1.0, -5.0});
  // Add with (-1, 0.5) to a zero destination: k 0: highs -1·Q0[0] = 2 and 0.5·P0[0] = 2 → tie
  // to F0 → MAX row 0 += -1·Q0 = (2, -3); lows -1·P0[0] = -4 and 0.5·Q0[0] = -1 → MIN row 0 +=
  // -1·P0 = (-4, -1). k 1: highs -1·Q1[1] = 5 and 0.5·6 = 3 → -1·Q1 = (-1, 5); lows -6 and -2.5 →
  // -1·P1 = (-2, -6).
  Extremes d(1, 2);
  Add_Extremes_To_Extremes(&src.view, 0, 2, &d.view, 0, 0, -1.0, 0.5);
  Expect_Row(d.Max(0, 0), {2.0, -3.0}, "add max 0");
  Expect_Row(d.Min(0, 0), {-4.0, -1.0}, "add min 0");
  Expect_Row(d.Max(0, 1), {-1.0, 5.0}, "add max 1");
  Expect_Row(d.Min(0, 1), {-2.0, -6.0}, "add min 1");
  // Adding the same again with factors 1 has no shortcut: P and Q rows are added.
  Add_Extremes_To_Extremes(&src.view, 0, 2, &d.view, 0, 0, 1.0, 1.0);
  Expect_Row(d.Max(0, 0), {6.0, -2.0}, "add max 0 ones");
  Expect_Row(d.Min(0, 0), {-6.0, 2.0}, "add min 0 ones");
  // Extremise with (2, 1): k 0: max cand 2·P0 = (8, 2), 8 > 6 → replaced; min cand 2·Q0 = (-4, 6),
  // -4 < -6? no → kept. k 1: max cand 2·P1 = (4, 12), 12 > 5 + 6 = 11 → replaced; min cand 2·Q1
  // = (2, -10), -10 < -6 - 5 = -11? no → kept.
  Extremise_Extremes(&src.view, 0, 2, &d.view, 0, 0, 2.0, 1.0);
  Expect_Row(d.Max(0, 0), {8.0, 2.0}, "ext max 0");
  Expect_Row(d.Min(0, 0), {-6.0, 2.0}, "ext min 0");
  Expect_Row(d.Max(0, 1), {4.0, 12.0}, "ext max 1");
  Expect_Row(d.Min(0, 1), {-1.0, -11.0}, "ext min 1");
}

TEST_F(ModelTest, MaskedMembersFillThenCompareAndOrTheFlags) {
  Sources s;
  // Source rows 0 and 2 flagged (1 and 4), row 1 not: rows go to destination rows 1..3.
  Plain first({{1.0, 5.0}, {7.0, 7.0}, {2.0, 2.0}});
  const int flags1[3] = {1, 0, 4};
  Plain second({{3.0, 0.0}, {8.0, 8.0}, {-1.0, 9.0}});
  const int flags2[3] = {2, 2, 0};
  Extremes d(4, 2);
  int dflags[4] = {0, 0, 0, 0};
  ExtrInfoTable* t1 = Create_ExtrInfoTable(3, 0, 1);
  ExtrInfoTable* t2 = Create_ExtrInfoTable(3, 0, 1);
  ExtrInfoTable* td = Create_ExtrInfoTable(4, 2, 0);
  for (int r = 0; r < 3; ++r) {
    const ExtrInfoRef a{EXTRINFO_LASTFALL, 1.0F, 1.0F, s.lf[1 + r]};
    const ExtrInfoRef b{EXTRINFO_LASTFALL, 1.0F, 1.0F, s.lf[4 + r]};
    Set_ExtrInfo_Cell_Reference(&a, Get_ExtrInfo_Cell(t1, r, 0));
    Set_ExtrInfo_Cell_Reference(&b, Get_ExtrInfo_Cell(t2, r, 0));
  }
  Extremise_Values_Masked_Info(&first.view, 0, 2, &d.view, 1, 0, flags1, dflags, t1, td);
  Extremise_Values_Masked_Info(&second.view, 0, 2, &d.view, 1, 0, flags2, dflags, t2, td);
  // Row 1: filled from first (1, 5), then compared with (3, 0): max k0 3 > 1 → (3, 0) with Lf4;
  // min k1 0 < 5 → (3, 0) with Lf4; max k1 and min k0 stay (1, 5) with Lf1. Flags 1 | 2 = 3.
  Expect_Row(d.Max(1, 0), {3.0, 0.0}, "r1 max 0");
  Expect_Row(d.Min(1, 0), {1.0, 5.0}, "r1 min 0");
  Expect_Row(d.Max(1, 1), {1.0, 5.0}, "r1 max 1");
  Expect_Row(d.Min(1, 1), {3.0, 0.0}, "r1 min 1");
  EXPECT_EQ(Text(td, 1, 0, 1), "Lf4");
  EXPECT_EQ(Text(td, 1, 0, 0), "Lf1");
  EXPECT_EQ(Text(td, 1, 1, 1), "Lf1");
  EXPECT_EQ(Text(td, 1, 1, 0), "Lf4");
  EXPECT_EQ(dflags[1], 3);
  // Row 2: only the second source's row 1 (flag 2): a fill, not a comparison with zeros.
  Expect_Row(d.Max(2, 0), {8.0, 8.0}, "r2 fill");
  Expect_Row(d.Min(2, 1), {8.0, 8.0}, "r2 fill min");
  EXPECT_EQ(Text(td, 2, 1, 0), "Lf5");
  EXPECT_EQ(dflags[2], 2);
  // Row 3: first source's row 2 only; flag 4. Row 0 never touched.
  Expect_Row(d.Min(3, 1), {2.0, 2.0}, "r3");
  EXPECT_EQ(dflags[3], 4);
  EXPECT_EQ(dflags[0], 0);
  Expect_Row(d.Max(0, 0), {0.0, 0.0}, "r0 untouched");
  // The initialising twin assigns the flag and fills regardless of the destination flag.
  Init_Extremes_From_Values_Masked(&second.view, 0, 2, &d.view, 1, 0, flags2, dflags);
  EXPECT_EQ(dflags[1], 2);
  Expect_Row(d.Max(1, 1), {3.0, 0.0}, "re-init");
  // Without destination flags every flagged row is compared (zeros stay where nothing beats them).
  Extremes z(3, 2);
  Extremise_Values_Masked(&first.view, 0, 2, &z.view, 0, 0, flags1, nullptr);
  Expect_Row(z.Max(0, 0), {1.0, 5.0}, "no flags max");
  Expect_Row(z.Min(0, 0), {0.0, 0.0}, "no flags min kept");
  // Extreme source, masked: copies blocks, then compares diagonals.
  Extremes e(1, 2);
  int eflags[1] = {0};
  const int one[1] = {1}, two[1] = {2};
  Extremise_Extremes_Masked(&d.view, 0, 2, &e.view, 0, 0, nullptr, eflags);  // no source flags: nothing
  EXPECT_EQ(eflags[0], 0);
  Extremes src(1, 2);
  src.Set(0, 1, 0, {5.0, 0.0});
  src.Set(0, 1, 1, {0.0, 5.0});
  src.Set(0, 0, 0, {-5.0, 0.0});
  src.Set(0, 0, 1, {0.0, -5.0});
  Extremise_Extremes_Masked(&src.view, 0, 2, &e.view, 0, 0, one, eflags);
  Expect_Row(e.Min(0, 1), {0.0, -5.0}, "masked fill");
  src.Set(0, 1, 0, {6.0, 1.0});
  src.Set(0, 0, 1, {1.0, -4.0});
  Extremise_Extremes_Masked(&src.view, 0, 2, &e.view, 0, 0, two, eflags);
  Expect_Row(e.Max(0, 0), {6.0, 1.0}, "masked max better");
  Expect_Row(e.Min(0, 1), {0.0, -5.0}, "masked min kept");
  EXPECT_EQ(eflags[0], 3);
  Free_ExtrInfoTable(t1);
  Free_ExtrInfoTable(t2);
  Free_ExtrInfoTable(td);
}

TEST_F(ModelTest, ScaledCopiesOfPlainRowsWithTheirSingleCells) {
  Sources s;
  Plain src({{1.0, -2.0}, {3.0, 4.0}});
  // Destination: 3 rows of 4 values; rows 1-2 from column 1 on.
  std::vector<double> out(12, 0.5);
  const AppResultView dst{out.data(), 3, 4, 4};
  ExtrInfoTable* table = Create_ExtrInfoTable(3, 0, 1);
  const ExtrInfoRef ref{EXTRINFO_LASTFALL, 1.35F, 1.0F, s.lf[2]};
  const ExtrInfoRef ref2{EXTRINFO_LASTFALL, 1.5F, 1.0F, s.lf[3]};
  Copy_Values_Scaled_Ref(&src.view, 0, 2, &dst, 1, 1, 1.35, &ref, table);
  Add_Values_Scaled_Ref(&src.view, 0, 2, &dst, 1, 1, 1.5, &ref2, table);
  // Row 1: (0.5, 1.35·1 + 1.5·1, 1.35·(-2) + 1.5·(-2), 0.5) = (0.5, 2.85, -5.7, 0.5).
  const std::vector<double> expected = {0.5, 0.5, 0.5, 0.5, 0.5, 2.85, -5.7, 0.5, 0.5, 8.55, 11.4, 0.5};
  for (int j = 0; j < 12; ++j) EXPECT_NEAR(out[j], expected[j], 1e-12) << j;
  char buffer[100];
  Format_ExtrInfo(buffer, sizeof buffer, Get_ExtrInfo_Cell(table, 2, 0), 0, nullptr);
  EXPECT_STREQ(buffer, "1.35*Lf2+1.5*Lf3");
  EXPECT_EQ(Get_ExtrInfo_Cell(table, 0, 0)->count, 0);
  // Factor exactly 1 copies unchanged; a null reference copies without provenance.
  Copy_Values_Scaled_Ref(&src.view, 0, 2, &dst, 0, 0, 1.0, nullptr, table);
  EXPECT_EQ(out[0], 1.0);
  EXPECT_EQ(out[1], -2.0);
  EXPECT_EQ(Get_ExtrInfo_Cell(table, 0, 0)->count, 0);
  Free_ExtrInfoTable(table);
}

// Rows scaled within one buffer, the destination one column on: every value is taken after the
// one before it was written, as a value-by-value copy does. Row (1, 2, 3, 4), columns 0-2 into
// 1-3 with factor 2: 2·1 = 2, then 2·2 = 4, then 2·4 = 8; added: 2 + 2·1 = 4, 3 + 2·4 = 11,
// 4 + 2·11 = 26. Rows apart from each other take every component (odd count: the last alone).
TEST(MaxMinKernels, ScaledRowsOverlappingTheirSource) {
  std::vector<double> v = {1.0, 2.0, 3.0, 4.0};
  const AppResultView row{v.data(), 1, 4, 4};
  Copy_Values_Scaled(&row, 0, 3, &row, 0, 1, 2.0);
  EXPECT_EQ(v, (std::vector<double>{1.0, 2.0, 4.0, 8.0}));
  v = {1.0, 2.0, 3.0, 4.0};
  Add_Values_Scaled(&row, 0, 3, &row, 0, 1, 2.0);
  EXPECT_EQ(v, (std::vector<double>{1.0, 4.0, 11.0, 26.0}));
  // Factor 1 is a copy: the three values move as a whole.
  v = {1.0, 2.0, 3.0, 4.0};
  Copy_Values_Scaled(&row, 0, 3, &row, 0, 1, 1.0);
  EXPECT_EQ(v, (std::vector<double>{1.0, 1.0, 2.0, 3.0}));
  std::vector<double> a = {0.1, 0.2, 0.3, 0.4, 0.5}, b(5, 1.0);
  const AppResultView src{a.data(), 1, 5, 5}, dst{b.data(), 1, 5, 5};
  Add_Values_Scaled(&src, 0, 5, &dst, 0, 0, 1.35);
  for (int j = 0; j < 5; ++j) EXPECT_EQ(b[j], 1.0 + 1.35 * a[j]) << j;
}

// The _Info members take the provenance of the source's own cells, scaled by the factor of the
// written candidate.
TEST_F(ModelTest, InfoMembersCopySourceCellsScaled) {
  Sources s;
  // A plain source row (2, -1) whose single cell reads "Lf2" (a load collective's sum, say).
  Plain src({{2.0, -1.0}});
  ExtrInfoTable* ts = Create_ExtrInfoTable(1, 0, 1);
  const ExtrInfoRef lf2{EXTRINFO_LASTFALL, 1.0F, 1.0F, s.lf[2]};
  Set_ExtrInfo_Cell_Reference(&lf2, Get_ExtrInfo_Cell(ts, 0, 0));
  Extremes e(1, 2);
  ExtrInfoTable* te = Create_ExtrInfoTable(1, 2, 0);
  // Init with (1.5, 0.5): k 0 (v = 2): MAX 1.5·src, MIN 0.5·src; k 1 (v = -1): MAX 0.5·src,
  // MIN 1.5·src; each cell "Lf2" times the factor of its row.
  Init_Extremes_From_Values_Info(&src.view, 0, 2, &e.view, 0, 0, 1.5, 0.5, ts, te);
  Expect_Row(e.Max(0, 0), {3.0, -1.5}, "max 0");
  Expect_Row(e.Min(0, 1), {3.0, -1.5}, "min 1");
  EXPECT_EQ(Text(te, 0, 0, 1), "1.5*Lf2");
  EXPECT_EQ(Text(te, 0, 0, 0), "0.5*Lf2");
  EXPECT_EQ(Text(te, 0, 1, 1), "0.5*Lf2");
  EXPECT_EQ(Text(te, 0, 1, 0), "1.5*Lf2");
  // Extremise a second source (4, 0) "Lf3" with factors 1: max k 0 4 > 3 → "Lf3"; k 1 0 > -0.5
  // → "Lf3"; the minima (1 and -1.5) stay.
  Plain more({{4.0, 0.0}});
  const ExtrInfoRef lf3{EXTRINFO_LASTFALL, 1.0F, 1.0F, s.lf[3]};
  Set_ExtrInfo_Cell_Reference(&lf3, Get_ExtrInfo_Cell(ts, 0, 0));
  Extremise_Values_Info(&more.view, 0, 2, &e.view, 0, 0, 1.0, 1.0, ts, te);
  EXPECT_EQ(Text(te, 0, 0, 1), "Lf3");
  EXPECT_EQ(Text(te, 0, 1, 1), "Lf3");
  EXPECT_EQ(Text(te, 0, 0, 0), "0.5*Lf2");
  // Add the extreme block e to itself-shaped block d with (2, 2): every side's cell appended
  // times 2 after what d had ("Lf1" everywhere).
  Extremes d(1, 2);
  ExtrInfoTable* td = Create_ExtrInfoTable(1, 2, 0);
  const ExtrInfoRef lf1{EXTRINFO_LASTFALL, 1.0F, 1.0F, s.lf[1]};
  for (int k = 0; k < 2; ++k)
    for (int side = 0; side < 2; ++side) Set_ExtrInfo_Cell_Reference(&lf1, Get_ExtrInfo_PairCell(td, 0, k, side));
  Add_Extremes_To_Extremes_Info(&e.view, 0, 2, &d.view, 0, 0, 2.0, 2.0, te, td);
  EXPECT_EQ(Text(td, 0, 0, 1), "Lf1+2*Lf3");
  EXPECT_EQ(Text(td, 0, 0, 0), "Lf1+Lf2");  // 2 × 0.5
  Expect_Row(d.Max(0, 0), {8.0, 0.0}, "added max");
  // Masked copy of the extreme block: cells copied unscaled, side by side.
  Extremes m(1, 2);
  ExtrInfoTable* tm = Create_ExtrInfoTable(1, 2, 0);
  const int flag[1] = {8};
  int mflag[1] = {1};
  Init_Extremes_From_Extremes_Masked_Info(&e.view, 0, 2, &m.view, 0, 0, flag, mflag, te, tm);
  EXPECT_EQ(mflag[0], 8);
  Expect_Row(m.Min(0, 1), {3.0, -1.5}, "masked copy");
  EXPECT_EQ(Text(tm, 0, 1, 0), "1.5*Lf2");
  EXPECT_EQ(Text(tm, 0, 1, 1), "Lf3");
  // Fill-or-extremise from d into m (flag set): d's max k 0 8 > 4 → d's row and cell.
  Extremise_Extremes_Masked_Info(&d.view, 0, 2, &m.view, 0, 0, flag, mflag, td, tm);
  Expect_Row(m.Max(0, 0), {8.0, 0.0}, "masked extremise");
  EXPECT_EQ(Text(tm, 0, 0, 1), "Lf1+2*Lf3");
  Free_ExtrInfoTable(ts);
  Free_ExtrInfoTable(te);
  Free_ExtrInfoTable(td);
  Free_ExtrInfoTable(tm);
}

// Equal extremes under a tie rule. A wall's own weight and a centric head load give no moment:
// (N, V, M) = (n, 0, 0). With an earth-pressure case (N, V, M) from the same source, the
// largest moment is the same whether a moment-free permanent case acts at γsup = 1.35 or
// γinf = 1.0 (DIN 1055-100 / EN 1990 6.4.3: independent permanent actions) and whether a
// moment-free variable case is there or not; the concurrent normal force is not. Oracle: every
// combination and every factor choice enumerated, the extreme of M taken lexicographically
// (M first, then the normal force in the rule's direction); both directions, and without a
// rule the state met first.
TEST(MaxMinKernels, TieRuleTakesTheSecondaryExtremeAmongEqualMoments) {
  constexpr int n = 3, points = 4, N = 0, M = 2;
  std::mt19937 random(20261213);
  std::uniform_real_distribution<double> value(-40.0, 40.0);
  // Cases: 0 earth pressure (all three), 1 own weight and 2 head load (normal force only),
  // 3 a variable horizontal load (V, M only), 4 a variable centric load (normal force only).
  std::vector<std::vector<Row>> lc(5, std::vector<Row>(points, Row(n, 0.0)));
  for (int p = 0; p < points; ++p) {
    for (double& x : lc[0][p]) x = value(random);
    lc[1][p][N] = -std::fabs(value(random));
    lc[2][p][N] = -std::fabs(value(random));
    lc[3][p][1] = value(random);
    lc[3][p][M] = value(random);
    lc[4][p][N] = -std::fabs(value(random));
  }
  const std::vector<std::vector<Term>> combos = {
      {{0, 1.35, 1.0}, {1, 1.35, 1.0}, {2, 1.35, 1.0}, {3, 1.5, 0.0}, {4, 1.05, 0.0}},
      {{0, 1.35, 1.0}, {1, 1.35, 1.0}, {2, 1.35, 1.0}, {4, 1.5, 0.0}, {3, 1.05, 0.0}},
  };
  std::vector<std::vector<double>> storage(lc.size());
  std::vector<AppResultView> views(lc.size());
  for (std::size_t c = 0; c < lc.size(); ++c) {
    for (const Row& r : lc[c]) storage[c].insert(storage[c].end(), r.begin(), r.end());
    views[c] = AppResultView{storage[c].data(), points, n, n};
  }
  for (const int direction : {+1, -1}) {
    SCOPED_TRACE(direction);
    Set_Extreme_Tie_Rule(ExtremeTieRule{1U << M, N, direction, n});
    Extremes envelope(points, n);
    Superpose(combos, views, points, n, envelope);
    for (int p = 0; p < points; ++p) {
      Row best_max, best_min;
      const auto same = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
      For_Each_State(combos, lc, p, n, [&](const Row& sum) {
        const auto better = [&](const Row& best, bool larger) {
          if (best.empty()) return true;
          if (same(sum[M], best[M])) return direction * (sum[N] - best[N]) > 1e-9;
          return larger ? sum[M] > best[M] : sum[M] < best[M];
        };
        if (better(best_max, true)) best_max = sum;
        if (better(best_min, false)) best_min = sum;
      });
      Expect_Row(envelope.Max(p, M), best_max, "largest M");
      Expect_Row(envelope.Min(p, M), best_min, "smallest M");
    }
    // By hand at point 0: the extreme moments' normal force takes the moment-free permanent
    // cases at 1.0 without the variable centric one (direction +1, the least compression), or
    // at 1.35 with the variable one at 1.5 or 1.05 (−1, the most); the earth-pressure case
    // keeps one of its factors for N and M together.
    const Row top = envelope.Max(0, M);
    const Row bottom = envelope.Min(0, M);
    const auto same = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
    for (const Row* r : {&top, &bottom}) {
      const double rest = (*r)[N] - (direction > 0 ? 1.0 : 1.35) * (lc[1][0][N] + lc[2][0][N]);
      bool found = false;
      for (double fe : {1.35, 1.0})
        for (double fv : direction > 0 ? std::vector<double>{0.0} : std::vector<double>{1.5, 1.05})
          found = found || same(rest, fe * lc[0][0][N] + fv * lc[4][0][N]);
      EXPECT_TRUE(found) << (*r)[N];
    }
  }
  Set_Extreme_Tie_Rule(ExtremeTieRule{});
  // Without a rule equal moments keep the state met first, as before.
  EXPECT_EQ(Get_Extreme_Tie_Rule().direction, 0);
}

// The same rule where a moment-free case is not exactly free of moment: a horizontal head load
// at a held head goes into the support, and the beam analysis leaves moments of about 1e-10 of
// the case's normal force (6.7e-9 kNm/m beside N = −45 kN/m). Such a moment is the rounding of
// the case's own values, not a moment: the extreme moments must take the same normal force as
// with an exact 0, whatever the sign of the rounding, or the factor of the head load
// (γG,sup = 1.35 or γG,inf = 1.0, DIN 1055-100 / EN 1990 6.4.3) would be decided by it. A real
// moment of the case (here 1e-4 of its normal force, an eccentricity of 0.1 mm) still decides.
TEST(MaxMinKernels, TieRuleIgnoresTheRoundingOfAMomentFreeCase) {
  constexpr int n = 3, N = 0, M = 2;
  // Cases at one point: 0 earth pressure (N, V, M), 1 the head load (N and its rounding M).
  const Row erde = {-2.21, 4.0, -10.0};
  const std::vector<std::vector<Term>> combos = {{{0, 1.35, 1.0}, {1, 1.35, 1.0}}};
  auto run = [&](double m_kopf, int direction) {
    std::vector<std::vector<double>> storage = {erde, {-45.0, 0.0, m_kopf}};
    std::vector<AppResultView> views = {AppResultView{storage[0].data(), 1, n, n},
                                        AppResultView{storage[1].data(), 1, n, n}};
    Set_Extreme_Tie_Rule(ExtremeTieRule{1U << M, N, direction, n});
    Extremes envelope(1, n);
    Superpose(combos, views, 1, n, envelope);
    Set_Extreme_Tie_Rule(ExtremeTieRule{});
    return std::pair{envelope.Max(0, M), envelope.Min(0, M)};
  };
  for (const int direction : {+1, -1}) {
    SCOPED_TRACE(direction);
    // The smallest moment −13.5 = 1.35·(−10) with the head load at 1.0 (least compression,
    // N = 1.35·(−2.21) − 45 = −47.98) or at 1.35 (most, N = −63.73).
    const double n_kopf = direction > 0 ? -45.0 : -1.35 * 45.0;
    for (const double rundung : {0.0, 6.7e-9, -6.7e-9, 3.0e-7}) {
      SCOPED_TRACE(rundung);
      const auto [hoch, tief] = run(rundung, direction);
      EXPECT_NEAR(tief[M], -13.5, 1e-6);
      EXPECT_NEAR(tief[N], 1.35 * -2.21 + n_kopf, 1e-9);
      EXPECT_NEAR(hoch[N], -2.21 + n_kopf, 1e-9);  // the largest moment −10 at 1.0
    }
    // A real moment of 4.5e-3 kNm/m: the smallest moment takes the head load at 1.35.
    const auto [hoch, tief] = run(-4.5e-3, direction);
    EXPECT_NEAR(tief[M], -13.5 - 1.35 * 4.5e-3, 1e-9);
    EXPECT_NEAR(tief[N], 1.35 * (-2.21 - 45.0), 1e-9);
    EXPECT_NEAR(hoch[N], -2.21 - 45.0, 1e-9);
  }
}

// The rounding a tie is measured by is that of the forces the rule compares, not of the row's
// other values: a flexible wall's row carries its deflection (mm) beside N, V, M, here 2·10⁶ mm
// for the head load. The real moment of 4.5e-3 kNm/m of the case above still decides: the
// smallest moment −13.5 − 1.35 · 4.5e-3 takes the head load at γG,sup = 1.35 (N = 1.35 · −47.21),
// in either direction of the rule; a deflection-sized tolerance (1e-7 · 2.7·10⁶ = 0.27 kNm/m)
// would call 6.1e-3 kNm/m no moment and let the normal force decide.
TEST(MaxMinKernels, TieRuleMeasuresRoundingByTheForcesAlone) {
  constexpr int n = 4, N = 0, M = 2;
  const std::vector<std::vector<Term>> combos = {{{0, 1.35, 1.0}, {1, 1.35, 1.0}}};
  for (const int direction : {+1, -1}) {
    SCOPED_TRACE(direction);
    std::vector<std::vector<double>> storage = {{-2.21, 4.0, -10.0, 5.0e4}, {-45.0, 0.0, -4.5e-3, 2.0e6}};
    std::vector<AppResultView> views = {AppResultView{storage[0].data(), 1, n, n},
                                        AppResultView{storage[1].data(), 1, n, n}};
    Set_Extreme_Tie_Rule(ExtremeTieRule{1U << M | 1U << 1, N, direction, n});
    Extremes envelope(1, n);
    Superpose(combos, views, 1, n, envelope);
    Set_Extreme_Tie_Rule(ExtremeTieRule{});
    const Row tief = envelope.Min(0, M);
    EXPECT_NEAR(tief[M], -13.5 - 1.35 * 4.5e-3, 1e-9);
    EXPECT_NEAR(tief[N], 1.35 * (-2.21 - 45.0), 1e-9);
  }
}

// A weighted tie rule extremises a design quantity: on the MAX side of the moment the largest
// M + w·N, on the MIN side the smallest M − w·N (direction +1; with N negative in compression
// and w a lever arm, |M| + w·N of either face, the bending design's A_s·f_yd·z). The quantity is
// linear in each factor, so the kernels' choice factor by factor must give the extreme over
// every combination and every choice of one factor of each pair, as an enumeration shows, and
// the row kept is that state, its M and N exact. A hand case beside it: earth pressure (N 0,
// M −10) and an eccentric head load (N −45, M −1, e = 22 mm), both at 1.35 or 1.0. Without a
// weight the smallest moment takes the head load at 1.35: M = −13.5 − 1.35 = −14.85, N = −60.75.
// With w = 0.1 m: M − w·N is −14.85 + 6.075 = −8.775 at 1.35 and −14.5 + 4.5 = −10.0 at 1.0, so
// the row is M = −14.5, N = −45 (less compression outweighs 0.35 kNm/m less moment; the head
// load takes γG,inf where its eccentricity is below w). With w = 0.005 m (e > w) it is 1.35 again.
TEST(MaxMinKernels, WeightedTieRuleExtremisesTheDesignQuantity) {
  constexpr int n = 3, N = 0, M = 2;
  auto run = [&](const std::vector<std::vector<Row>>& lc, const std::vector<std::vector<Term>>& combos, int points,
                 double w, Extremes& envelope) {
    std::vector<std::vector<double>> storage(lc.size());
    std::vector<AppResultView> views(lc.size());
    for (std::size_t c = 0; c < lc.size(); ++c) {
      for (const Row& r : lc[c]) storage[c].insert(storage[c].end(), r.begin(), r.end());
      views[c] = AppResultView{storage[c].data(), points, n, n};
    }
    Set_Extreme_Tie_Rule(ExtremeTieRule{1U << M, N, +1, n, w});
    Superpose(combos, views, points, n, envelope);
    Set_Extreme_Tie_Rule(ExtremeTieRule{});
  };
  {
    const std::vector<std::vector<Row>> lc = {{{0.0, 4.0, -10.0}}, {{-45.0, 0.0, -1.0}}};
    const std::vector<std::vector<Term>> combos = {{{0, 1.35, 1.0}, {1, 1.35, 1.0}}};
    Extremes a(1, n), b(1, n);
    run(lc, combos, 1, 0.1, a);
    EXPECT_NEAR(a.Min(0, M)[M], -14.5, 1e-9);
    EXPECT_NEAR(a.Min(0, M)[N], -45.0, 1e-9);
    run(lc, combos, 1, 0.005, b);
    EXPECT_NEAR(b.Min(0, M)[M], -14.85, 1e-9);
    EXPECT_NEAR(b.Min(0, M)[N], -60.75, 1e-9);
    // The other components keep their plain extremes.
    EXPECT_NEAR(a.Max(0, N)[N], -45.0, 1e-9);
    EXPECT_NEAR(a.Min(0, N)[N], -60.75, 1e-9);
  }
  // Enumeration: random cases, permanent pairs (1.35, 1.0), variable ones (1.5, 0) or (1.05, 0).
  constexpr int points = 6;
  const std::vector<std::vector<Row>> lc = Random_Cases(4, points, n, 20261214);
  const std::vector<std::vector<Term>>& combos = FOUR_CASE_COMBOS;
  for (const double w : {0.05, 0.125, 0.5}) {
    SCOPED_TRACE(w);
    Extremes e(points, n);
    run(lc, combos, points, w, e);
    for (int p = 0; p < points; ++p) {
      Row best_max, best_min;
      For_Each_State(combos, lc, p, n, [&](const Row& sum) {
        if (best_max.empty() || sum[M] + w * sum[N] > best_max[M] + w * best_max[N]) best_max = sum;
        if (best_min.empty() || sum[M] - w * sum[N] < best_min[M] - w * best_min[N]) best_min = sum;
      });
      Expect_Row(e.Max(p, M), best_max, "weighted max");
      Expect_Row(e.Min(p, M), best_min, "weighted min");
    }
    // The envelope as a source with factors (1.35, 1.0): the MAX row takes 1.35 where its
    // M + w·N is positive, else 1.0; the MIN row 1.35 where its M − w·N is negative.
    Set_Extreme_Tie_Rule(ExtremeTieRule{1U << M, N, +1, n, w});
    Extremes scaled(points, n);
    Init_Extremes_From_Extremes(&e.view, 0, n, &scaled.view, 0, 0, 1.35, 1.0);
    Set_Extreme_Tie_Rule(ExtremeTieRule{});
    for (int p = 0; p < points; ++p) {
      Row hi = e.Max(p, M), lo = e.Min(p, M);
      const double f_hi = hi[M] + w * hi[N] > 0.0 ? 1.35 : 1.0, f_lo = lo[M] - w * lo[N] < 0.0 ? 1.35 : 1.0;
      for (double& x : hi) x *= f_hi;
      for (double& x : lo) x *= f_lo;
      Expect_Row(scaled.Max(p, M), hi, "scaled weighted max");
      Expect_Row(scaled.Min(p, M), lo, "scaled weighted min");
    }
  }
}

TEST(MaxMinKernels, NothingHappensWithoutCountRowsOrViews) {
  Plain src({{1.0, 2.0}});
  Extremes d(1, 2);
  int flags[1] = {0};
  const int one[1] = {1};
  const AppResultView empty{src.v.data(), 0, 2, 3};
  Init_Extremes_From_Values(&src.view, 0, 0, &d.view, 0, 0, 1.35, 1.0);
  Init_Extremes_From_Values(&empty, 0, 2, &d.view, 0, 0, 1.35, 1.0);
  Init_Extremes_From_Values(nullptr, 0, 2, &d.view, 0, 0, 1.35, 1.0);
  Add_Values_To_Extremes(&src.view, 0, -1, &d.view, 0, 0, 1.0, 0.0);
  Extremise_Values_Masked(&src.view, 0, 0, &d.view, 0, 0, one, flags);
  Init_Extremes_From_Extremes(&d.view, 0, 0, &d.view, 0, 0, 1.0, 1.0);
  Copy_Values_Scaled(&src.view, 0, 2, nullptr, 0, 0, 2.0);
  for (double x : d.v) EXPECT_EQ(x, 0.0);
  EXPECT_EQ(flags[0], 0);
  // A provenance member without a destination table works as its plain twin.
  Extremes e(1, 2);
  Init_Extremes_From_Values_Info(&src.view, 0, 2, &e.view, 0, 0, 1.35, 1.0, nullptr, nullptr);
  Expect_Row(e.Max(0, 0), {1.35, 2.7}, "no table");
}

}  // namespace
