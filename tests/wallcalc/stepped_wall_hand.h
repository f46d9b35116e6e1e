// The wall strip with a facing's step by hand: the thin upper wall (d_v, from the head down to the
// step at depth a) on the full wall (d, from the step to the foot), each carrying its loads on its
// own axis; the upper wall's axis lies e = (d − d_v)/2 off the lower wall's towards +z (the room,
// the direction of the earth pressure). Where the axis steps, the upper wall's axial force N passes
// onto the lower wall's axis: a couple C = N · e in the beam's moment direction (+y: a compressive
// force down the wall at +z turns the lower wall about +y).
//
// First-order beam theory with the program's signs: x down from the head, q the horizontal load
// (+z), M positive with tension on the +z side; F(x) = ∫ q(s) (x − s) ds over the load above x.
//   simply supported:  M(x) = (F(L) + C) · x/L − F(x) − C·[x below the step]
//                      (the couple alone: C · x/L above the step, −C · (L − x)/L below it),
//                      head reaction A_y = (F(L) + C)/L;
//   cantilever (free head, clamped foot): M(x) = −F(x) − C·[x below the step];
//   head rigidly restrained, foot hinged (force method, one redundant, the head moment X):
//                      M(x) = M_0(x) + X · (1 − x/L), X = −∫ M_0 m_1 / EI dx / ∫ m_1² / EI dx,
//                      m_1 = 1 − x/L, I ∝ d_v³ above the step and d³ below it;
//                      A_y = (F(L) + C − X)/L;
//   both ends rigidly restrained (two redundants, the head moment X and the foot moment Y):
//                      M(x) = M_0(x) + X · m_1 + Y · m_2, m_2 = x/L, from
//                      [∫m_1²/EI ∫m_1 m_2/EI; ∫m_1 m_2/EI ∫m_2²/EI] · (X, Y) = −(∫M_0 m_1/EI, ∫M_0 m_2/EI);
//                      A_y = (F(L) + C − X + Y)/L.
// The moment jumps at the step by M(step, above) − M(step, below) = C.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace wall_test {

enum class Lagerung { Gelenkig, Kopf_Eingespannt, Kragwand, Beidseitig_Eingespannt };

inline const char* Lagerung_Name(Lagerung l) {
  return l == Lagerung::Gelenkig                 ? "hinged head and foot"
         : l == Lagerung::Kopf_Eingespannt       ? "restrained head, hinged foot"
         : l == Lagerung::Beidseitig_Eingespannt ? "restrained head and foot"
                                                 : "cantilever";
}

// A linear band of horizontal load on the strip (depths from the head, m; kN/m²).
struct Lastband {
  double x0, x1, q0, q1;
};

// ∫ q(s) (x − s) ds over the band's part above x.
inline double Moment_Oberhalb(const Lastband& b, double x) {
  if (x <= b.x0 || b.x1 <= b.x0) return 0.0;
  const double k = (b.q1 - b.q0) / (b.x1 - b.x0);
  const double T = std::min(x, b.x1) - b.x0, X = x - b.x0;
  return b.q0 * (X * T - T * T / 2.0) + k * (X * T * T / 2.0 - T * T * T / 3.0);
}

// The strip: height L, the step at depth a, the thicknesses d and d_v (m), the couple C at the
// step, the horizontal load's bands; `Loese` finds the restrained ends' moments X (head) and Y
// (foot).
struct Stufenwand {
  Lagerung lagerung;
  double L, a, d, d_v, C;
  std::vector<Lastband> baender;
  double X = 0.0, Y = 0.0;

  double F(double x) const {
    double f = 0.0;
    for (const Lastband& b : baender) f += Moment_Oberhalb(b, x);
    return f;
  }
  double E_h() const {
    double e = 0.0;
    for (const Lastband& b : baender) e += 0.5 * (b.q0 + b.q1) * (b.x1 - b.x0);
    return e;
  }
  // The couple passed at depth x (`oben`: the step's upper point, before it).
  double Passiert(double x, bool oben) const {
    return x > a + 1e-9 || (std::fabs(x - a) <= 1e-9 && !oben) ? C : 0.0;
  }
  double Einfeld(double x, bool oben) const { return (F(L) + C) * x / L - F(x) - Passiert(x, oben); }
  double M(double x, bool oben) const {
    switch (lagerung) {
      case Lagerung::Gelenkig: return Einfeld(x, oben);
      case Lagerung::Kopf_Eingespannt: return Einfeld(x, oben) + X * (1.0 - x / L);
      case Lagerung::Kragwand: return -F(x) - Passiert(x, oben);
      case Lagerung::Beidseitig_Eingespannt: return Einfeld(x, oben) + X * (1.0 - x / L) + Y * x / L;
    }
    return NAN;
  }
  double A_y() const { return lagerung == Lagerung::Kragwand ? 0.0 : (F(L) + C - X + Y) / L; }

  // ∫ over [0, L] of f(x, above the step) / I(x), exact for the piecewise polynomials here
  // (Gauss-Legendre with three points on each piece between the bands' edges and the step).
  template <class Fn>
  double Integral_Durch_EI(Fn f) const {
    std::vector<double> schnitte{0.0, a, L};
    for (const Lastband& b : baender) schnitte.insert(schnitte.end(), {b.x0, b.x1});
    std::sort(schnitte.begin(), schnitte.end());
    const double g = std::sqrt(0.6), w[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0}, t[3] = {-g, 0.0, g};
    double summe = 0.0;
    for (std::size_t i = 0; i + 1 < schnitte.size(); ++i) {
      const double x0 = std::clamp(schnitte[i], 0.0, L), x1 = std::clamp(schnitte[i + 1], 0.0, L);
      if (x1 <= x0) continue;
      const bool oben = 0.5 * (x0 + x1) < a;
      const double I = std::pow(oben ? d_v : d, 3);
      for (int k = 0; k < 3; ++k) {
        const double x = 0.5 * (x0 + x1) + 0.5 * (x1 - x0) * t[k];
        summe += 0.5 * (x1 - x0) * w[k] * f(x, oben) / I;
      }
    }
    return summe;
  }
  void Loese() {
    const auto m1 = [&](double x) { return 1.0 - x / L; };
    const auto m2 = [&](double x) { return x / L; };
    const double f11 = Integral_Durch_EI([&](double x, bool) { return m1(x) * m1(x); });
    const double f10 = Integral_Durch_EI([&](double x, bool oben) { return Einfeld(x, oben) * m1(x); });
    if (lagerung == Lagerung::Kopf_Eingespannt) X = -f10 / f11;
    if (lagerung != Lagerung::Beidseitig_Eingespannt) return;
    const double f22 = Integral_Durch_EI([&](double x, bool) { return m2(x) * m2(x); });
    const double f12 = Integral_Durch_EI([&](double x, bool) { return m1(x) * m2(x); });
    const double f20 = Integral_Durch_EI([&](double x, bool oben) { return Einfeld(x, oben) * m2(x); });
    const double det = f11 * f22 - f12 * f12;
    X = (-f10 * f22 + f20 * f12) / det;
    Y = (-f20 * f11 + f10 * f12) / det;
  }
};

}  // namespace wall_test
