// The stress check: its σ_c and σ_s by the concrete law the report names, and its raise of the
// reinforcement within the section's maximum ratio.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "wall_matrix.h"

namespace wall_matrix {

namespace {

// The serviceability law the report names, "9.1.5 (Gleichung 62)" of DIN 1045-1 or "3.1.5 (Bild
// 3.2)" of EN 1992-1-1 with f_c = f_cm: σ_c = −f_cm (k η − η²) / (1 + (k − 2) η), η = ε_c/ε_c1,
//   DIN 1045-1 (62), Table 9: k = E_c0m |ε_c1| / f_cm, E_c0m = 9500 f_cm^(1/3), ε_c1 by grade;
//   EN 1992-1-1 (3.14), Table 3.1: k = 1.05 E_cm |ε_c1| / f_cm, ε_c1 = 0.7 f_cm^0.31 ‰ ≤ 2.8 ‰;
// no tension in the concrete, the steel linear with E_s. The cracked rectangle 1 m wide under the
// stress block's N_Ed and M_Ed (M > 0 stretches the inner face) on the reinforcement it prints at
// the axis distances of the head: the larger steel stress is that combination's, the other face's
// and σ_c (extremes over the combinations) at least its. W1-type wall at 14 cm under N = −45.00, M = 0 (DIN, C20/25):
// ε = 0.045 / (28848 · 0.14 + 200000 · 2.10 · 10⁻⁴) = 1.103 · 10⁻⁵, σ_c = −0.32, σ_s = −2.21 MN/m².
// The parabola of the ultimate state with f_ck (initial modulus 2 f_ck / ε_c2 = 20000) gives
// stresses 14–17 % lower; the check allows 3 % and the printed rounding.
struct Querschnitt {
  double h, a_i, a_a, r_i, r_a, es, fcm, eps_c1, k;  // m, m²/m, m, MN/m², ‰
  double Sigma_C(double eps) const {  // ε in ‰, compression negative
    if (eps >= 0.0) return 0.0;
    const double eta = eps / eps_c1;
    return -fcm * (k * eta - eta * eta) / (1.0 + (k - 2.0) * eta);
  }
  // N (MN/m) and M about the mid-depth (MNm/m, positive compressing the inner face: the report's
  // M with its sign turned) of the strains ε_a at the outer face and ε_i at the inner face (‰).
  void Kraefte(double eps_a, double eps_i, double* n, double* m) const {
    const int streifen = 400;
    *n = *m = 0.0;
    for (int s = 0; s < streifen; ++s) {
      const double u = (s + 0.5) / streifen;  // from the outer face
      const double sig = Sigma_C(eps_a + (eps_i - eps_a) * u);
      *n += sig * h / streifen;
      *m += sig * h / streifen * (0.5 - u) * h;
    }
    const double e_sa = eps_a + (eps_i - eps_a) * r_a / h, e_si = eps_a + (eps_i - eps_a) * (1.0 - r_i / h);
    *n += a_a * es * e_sa / 1000.0 + a_i * es * e_si / 1000.0;
    *m += a_a * es * e_sa / 1000.0 * (0.5 * h - r_a) - a_i * es * e_si / 1000.0 * (0.5 * h - r_i);
  }
  // The strains of N and M by Newton's method; false where it does not converge.
  bool Dehnungen(double n, double m, double* eps_a, double* eps_i) const {
    double a = -0.01, i = -0.01;
    for (int it = 0; it < 200; ++it) {
      double n0, m0, n1, m1, n2, m2;
      Kraefte(a, i, &n0, &m0);
      const double fn = n0 - n, fm = m0 - m;
      if (std::fabs(fn) < 1e-9 && std::fabs(fm) < 1e-9) {
        *eps_a = a, *eps_i = i;
        return true;
      }
      const double d = 1e-6;
      Kraefte(a + d, i, &n1, &m1);
      Kraefte(a, i + d, &n2, &m2);
      const double j11 = (n1 - n0) / d, j12 = (n2 - n0) / d, j21 = (m1 - m0) / d, j22 = (m2 - m0) / d;
      const double det = j11 * j22 - j12 * j21;
      if (std::fabs(det) < 1e-18) return false;
      double da = (-fn * j22 + fm * j12) / det, di = (-fm * j11 + fn * j21) / det;
      const double schritt = std::max(std::fabs(da), std::fabs(di));
      if (schritt > 0.5) da *= 0.5 / schritt, di *= 0.5 / schritt;
      a += da, i += di;
    }
    return false;
  }
};

// ε_c1 of DIN 1045-1 Table 9 (‰, normal-weight grades up to C50/60, by f_ck).
double Din_Eps_C1(double fck) {
  const double tab[][2] = {{12, 1.8}, {16, 1.9}, {20, 2.1}, {25, 2.2}, {30, 2.3}, {35, 2.4}, {40, 2.5}, {45, 2.55}, {50, 2.6}};
  for (const auto& t : tab)
    if (std::fabs(fck - t[0]) < 0.01) return t[1];
  return -1.0;
}

}  // namespace

void Check_Stress_Law(const Bericht& b, std::vector<std::string>* faults) {
  if (b.mauerwerk) return;
  bool din_62 = false, ec_32 = false;
  for (const std::string& l : b.lines) {
    if (!Has(l, "Grenzzustand der Gebrauchstauglichkeit werden mit der Spannungsdehnungslinie")) continue;
    din_62 = Has(l, "9.1.5 (Gleichung 62)");
    ec_32 = Has(l, "3.1.5 (Bild 3.2)");
  }
  if (!din_62 && !ec_32) return;
  std::vector<std::string> head, row;
  if (!Head_And_Row(b.lines, "Beton", "fck", 8, &head, &row) || row[0].rfind("C", 0) != 0) return;
  const auto it = std::find(head.begin(), head.end(), "Ecm");
  const std::vector<std::string> stahl = Material_Row(b.lines, {"Bewehrung", "fyk", "ftk"});
  double fck = 0.0, ecm = 0.0, es = 0.0, r_i = -1.0, r_a = -1.0;
  if (it == head.end() || stahl.size() < 5 || !Cell_Number(row[1], &fck) || !Cell_Number(row[it - head.begin()], &ecm) ||
      !Cell_Number(stahl[4], &es) || fck > 50.0)
    return;
  for (const std::string& l : b.lines)
    if (Has(l, "Achsabstände: ri = ")) Number_After(l, "ri = ", &r_i), Number_After(l, "ra = ", &r_a);
  const double h = Wall_Thickness(b) / 100.0;
  if (h <= 0.0 || r_i <= 0.0 || r_a <= 0.0) return;
  const double fcm = fck + 8.0;
  Querschnitt q{h, 0.0, 0.0, r_i / 100.0, r_a / 100.0, es, fcm, 0.0, 0.0};
  if (din_62) {
    q.eps_c1 = -Din_Eps_C1(fck);
    if (q.eps_c1 >= 0.0) return;
    q.k = 9500.0 * std::cbrt(fcm) * -q.eps_c1 / 1000.0 / fcm;
  } else {
    q.eps_c1 = -std::min(0.7 * std::pow(fcm, 0.31), 2.8);
    q.k = 1.05 * ecm * -q.eps_c1 / 1000.0 / fcm;
  }
  char t[600];
  for (const Abschnitt& p : Point_Sections(b.lines)) {
    double n = 0.0, m = 0.0, s_i = 0.0, s_a = 0.0, s_c = 0.0, a_i = -1.0, a_a = -1.0;
    bool kombi = false, stahl_da = false, beton = false;
    for (const std::string& l : Block_Lines(p, "Spannungsnachweis (GZG")) {
      if (Has(l, "(max σs) NEd = ")) kombi = Number_After(l, "NEd = ", &n) && Number_After(l, "MEd = ", &m);
      if (Has(l, "Spannung in der Bewehrung σsi = "))
        stahl_da = Number_After(l, "σsi = ", &s_i) && Number_After(l, "σsa = ", &s_a);
      if (Number_After(l, "Spannung im Beton σc = ", &s_c)) beton = true;
      if ((Has(l, "Grundbewehrung (aus GZT) As0i = ") || Has(l, "Gesamtbewehrung Asi = ")))
        Number_After(l, Has(l, "As0i") ? "As0i = " : "Asi = ", &a_i), Number_After(l, Has(l, "As0a") ? "As0a = " : "Asa = ", &a_a);
    }
    if (!kombi || !stahl_da || !beton || a_i < 0.0 || a_a < 0.0) continue;
    q.a_i = a_i * 1e-4, q.a_a = a_a * 1e-4;
    double e_a = 0.0, e_i = 0.0;
    if (!q.Dehnungen(n / 1000.0, -m / 1000.0, &e_a, &e_i)) continue;
    const double c = std::min(q.Sigma_C(std::min(e_a, e_i)), 0.0);
    const double si = es * (e_a + (e_i - e_a) * (1.0 - q.r_i / h)) / 1000.0;
    const double sa = es * (e_a + (e_i - e_a) * q.r_a / h) / 1000.0;
    Geprueft(I_STRESS_LAW);
    // The block's combination is that of the largest steel stress, and the stresses printed under
    // it are its own (an extreme of another combination is printed apart).
    const double tol_i = 0.03 * std::fabs(si) + 0.06, tol_a = 0.03 * std::fabs(sa) + 0.06, tol_c = 0.03 * std::fabs(c) + 0.06;
    const bool falsch =
        std::fabs(s_i - si) > tol_i || std::fabs(s_a - sa) > tol_a || std::fabs(s_c - c) > tol_c;
    if (falsch) {
      std::snprintf(t, sizeof t,
                    "%s: the stress check prints σc = %.2f, σsi = %.2f, σsa = %.2f under NEd = %.2f, MEd = %.2f on Asi = %.2f, "
                    "Asa = %.2f; the law it names (k = %.3f, εc1 = %.2f ‰, fcm = %.1f) gives %.2f, %.2f, %.2f",
                    p.titel.c_str(), s_c, s_i, s_a, n, m, a_i, a_a, q.k, q.eps_c1, fcm, c, si, sa);
      faults->push_back(t);
    }
  }
}

// The stress check raises the reinforcement up to the section's maximum ratio, both faces
// counted: (A_si + A_sa) / (100 h) ≤ max ρ (DIN 1045-1 13.1.1 (4): 0.08 A_c, EN 1992-1-1 9.2.1.1
// (3) as the options give it), or the point says the check is not possible there. A point whose
// raise reaches the maximum has its "Gesamtbewehrung" within it.
void Check_Stress_Max_Ratio(const Bericht& b, std::vector<std::string>* faults) {
  if (b.mauerwerk) return;
  const double max_rho = Head_Value(b, "maximaler (rechnerischer) Bewehrungsgrad: max ρ = ");
  const double h = Wall_Thickness(b);
  if (max_rho <= 0.0 || h <= 0.0) return;
  char t[400];
  for (const Abschnitt& p : Point_Sections(b.lines)) {
    bool nicht_moeglich = false;
    for (const std::string& l : p.lines)
      nicht_moeglich = nicht_moeglich || Has(l, "Spannungsnachweis (GZG) ist hier nicht möglich");
    for (const std::string& l : Block_Lines(p, "Spannungsnachweis (GZG")) {
      double a_i = 0.0, a_a = 0.0;
      if (!Has(l, "Gesamtbewehrung Asi = ") || !Number_After(l, "Asi = ", &a_i) ||
          !Number_After(l, "Asa = ", &a_a))
        continue;
      Geprueft(I_STRESS_MAX_RATIO);
      const double rho = (a_i + a_a) / h;
      if (rho > max_rho + 0.0005 + 0.01 / h && !nicht_moeglich) {
        std::snprintf(t, sizeof t,
                      "%s: the stress check's Asi + Asa = %.2f + %.2f cm²/m = %.3f %% of the section, beyond "
                      "max ρ = %.2f %% "
                      "without \"nicht möglich\"",
                      p.titel.c_str(), a_i, a_a, rho, max_rho);
        faults->push_back(t);
      }
    }
  }
}

}  // namespace wall_matrix
