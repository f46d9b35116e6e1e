// The numeric tables of the beam element (see fe_tables.h).
#include "beam/fe_tables.h"

#include <array>

namespace {

// P is the number of Gauss points, and each table of Gauss-point values below has P rows, one per
// point.
constexpr int P = 7;

// Legendre roots and weights of the 7-point rule on [−1, 1].
constexpr std::array<double, P> Roots = {-0.9491079123427585245, -0.7415311855993944399, -0.4058451513773971669, 0.0,
                                         0.4058451513773971669,  0.7415311855993944399,  0.9491079123427585245};
constexpr std::array<double, P> Weights = {0.1294849661688696933, 0.2797053914892766679, 0.3818300505051189449,
                                           0.4179591836734693878, 0.3818300505051189449, 0.2797053914892766679,
                                           0.1294849661688696933};

constexpr std::array<double, P> Points = [] {
  std::array<double, P> a{};
  for (int i = 0; i < P; ++i) a[i] = (1.0 + Roots[i]) / 2.0;
  return a;
}();
// Halving the weights accounts for the factor 1/2 of that map. As a result, the seven factors sum
// to 1, and a weighted sum over the points integrates over [0, 1].
constexpr std::array<double, P> Factors = [] {
  std::array<double, P> a{};
  for (int i = 0; i < P; ++i) a[i] = Weights[i] / 2.0;
  return a;
}();

// Polynomial coefficients, ascending powers, one row per function.
constexpr double Line2[] = {1, -1, 0, 1};
// There are four rows of four coefficients each, and row f holds H(f+1) as c0 + c1ξ + c2ξ² + c3ξ³.
// For example, row 0 is {1, 0, −3, 2} = 1 − 3ξ² + 2ξ³.
constexpr double HLine2[] = {1, 0, -3, 2, 0, 1, -2, 1, 0, 0, 3, -2, 0, 0, -1, 1};
// Each row is the derivative of the matching HLine2 row, padded with a trailing zero so that it
// keeps four coefficients per row. For example, H1′ = −6ξ + 6ξ².
constexpr double dHLine2[] = {0, -6, 6, 0, 1, -4, 3, 0, 0, 6, -6, 0, 0, -2, 3, 0};
// These second derivatives are padded with two zeros. This table only gets a Gauss-point table,
// with no FE_POLYNOM record of its own.
constexpr double d2HLine2[] = {-6, 12, 0, 0, -4, 6, 0, 0, 6, -12, 0, 0, -2, 6, 0, 0};
// N1′ = −1 and N2′ = 1, each padded to two coefficients.
constexpr double dLine2[] = {-1, 0, 1, 0};
constexpr double Line2P[] = {1, -1, 0, 0, 0.5, -0.5, 0, 1, 0, 0, -0.5, 0.5};
// The rows are the derivatives of Line2P, padded to three coefficients. For example, P2′ = 0.5 − ξ
// gives {0.5, −1, 0}.
constexpr double dLine2P[] = {-1, 0, 0, 0.5, -1, 0, 1, 0, 0, -0.5, 1, 0};

// Values of `functions` polynomials of `coefficients` coefficients at the Gauss points.
template <int Functions, int Coefficients>
constexpr std::array<double, P * Functions> At_Points(const double (&c)[Functions * Coefficients]) {
  // The result is point-major: the value of function f at point p sits at p·Functions + f. This is
  // the layout that Full(…, P, Functions) describes with row stride Functions.
  std::array<double, P * Functions> a{};
  for (int p = 0; p < P; ++p)
    for (int f = 0; f < Functions; ++f) {
      double v = 0.0;
      // This is Horner's scheme from the highest power down. For H1 at ξ = 0.5: v = 2, then 2·0.5
      // − 3 = −2, then −2·0.5 + 0 = −1, then −1·0.5 + 1 = 0.5.
      for (int k = Coefficients - 1; k >= 0; --k) v = v * Points[p] + c[f * Coefficients + k];
      a[p * Functions + f] = v;
    }
  return a;
}

// All of these arrays are evaluated at compile time. The FeTabelle records below point into them,
// which works because the arrays have static storage.
constexpr auto G_Line2 = At_Points<2, 2>(Line2);
constexpr auto G_dLine2 = At_Points<2, 2>(dLine2);
constexpr auto G_HLine2 = At_Points<4, 4>(HLine2);
constexpr auto G_dHLine2 = At_Points<4, 4>(dHLine2);
constexpr auto G_d2HLine2 = At_Points<4, 4>(d2HLine2);
constexpr auto G_Line2P = At_Points<4, 3>(Line2P);
constexpr auto G_dLine2P = At_Points<4, 3>(dLine2P);

// The row stride equals columns and the column stride is 1, so Fe_At(t, r, c) reads data[r·columns
// + c]. The narrowing casts require rows and columns below 65536.
constexpr FeTabelle Full(const char* name, const double* data, int rows, int columns) {
  return FeTabelle{name,
                   data,
                   FE_STORAGE_FULL,
                   static_cast<std::uint16_t>(rows),
                   static_cast<std::uint16_t>(columns),
                   static_cast<std::uint16_t>(columns),
                   1,
                   0,
                   0};
}
// This has the same layout as Full, but the last two fields are 1 and coefficients − 1. For
// example, that last field is 3 for the four-coefficient Hermite rows.
constexpr FeTabelle Polynomial(const char* name, const double* data, int rows, int coefficients) {
  return FeTabelle{name,
                   data,
                   FE_STORAGE_FULL,
                   static_cast<std::uint16_t>(rows),
                   static_cast<std::uint16_t>(coefficients),
                   static_cast<std::uint16_t>(coefficients),
                   1,
                   1,
                   static_cast<std::uint16_t>(coefficients - 1)};
}

}  // namespace

// Both the points and the factors form one column of P rows.
const FeTabelle FE_INT_POINT_LINE7 = Full("FE_INT_POINT_LINE7", Points.data(), P, 1);
const FeTabelle FE_INT_FACTOR_LINE7 = Full("FE_INT_FACTOR_LINE7", Factors.data(), P, 1);
// In these tables each row is one shape function and each column is one power of ξ.
const FeTabelle FE_POLYNOM_LINE2 = Polynomial("FE_POLYNOM_LINE2", Line2, 2, 2);
const FeTabelle FE_POLYNOM_HLINE2 = Polynomial("FE_POLYNOM_HLINE2", HLine2, 4, 4);
const FeTabelle FE_POLYNOM_dHLINE2 = Polynomial("FE_POLYNOM_dHLINE2", dHLine2, 4, 4);
const FeTabelle FE_POLYNOM_LINE2P = Polynomial("FE_POLYNOM_LINE2P", Line2P, 4, 3);
const FeTabelle FE_POLYNOM_dLINE2P = Polynomial("FE_POLYNOM_dLINE2P", dLine2P, 4, 3);
// These are P rows of function values, read with Fe_At(t, point, function).
const FeTabelle FE_INT_FUNCT_LINE7_LINE2 = Full("FE_INT_FUNCT_LINE7_LINE2", G_Line2.data(), P, 2);
const FeTabelle FE_INT_FUNCT_LINE7_dLINE2 = Full("FE_INT_FUNCT_LINE7_dLINE2", G_dLine2.data(), P, 2);
const FeTabelle FE_INT_FUNCT_LINE7_HLINE2 = Full("FE_INT_FUNCT_LINE7_HLINE2", G_HLine2.data(), P, 4);
const FeTabelle FE_INT_FUNCT_LINE7_dHLINE2 = Full("FE_INT_FUNCT_LINE7_dHLINE2", G_dHLine2.data(), P, 4);
const FeTabelle FE_INT_FUNCT_LINE7_d2HLINE2 = Full("FE_INT_FUNCT_LINE7_d2HLINE2", G_d2HLine2.data(), P, 4);
const FeTabelle FE_INT_FUNCT_LINE7_LINE2P = Full("FE_INT_FUNCT_LINE7_LINE2P", G_Line2P.data(), P, 4);
const FeTabelle FE_INT_FUNCT_LINE7_dLINE2P = Full("FE_INT_FUNCT_LINE7_dLINE2P", G_dLine2P.data(), P, 4);
