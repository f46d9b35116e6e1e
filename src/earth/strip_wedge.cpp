// Planar trial wedges through the wall foot (see strip_wedge.h).
#include "earth/strip_wedge.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Rad = 0.017453292519943295;

// Vertical load on the wedge at θ: the soil's weight and the strips' parts within it.
double Wedge_Load(double hoehe, const Keilboden& boden, int n, const Keillast* lasten, double t) {
  const double cot = 1.0 / std::tan(t);
  double G = boden.gamma * hoehe * hoehe * cot / 2.0;
  for (int i = 0; i < n; ++i) {
    const Keillast& l = lasten[i];
    const double h = hoehe - l.tiefe;
    if (!(h > 0.0)) continue;
    const double x = h * cot;  // the sliding surface at the strip's base
    G += l.q * std::max(0.0, std::min(l.ende, x) - std::max(l.anfang, 0.0));
  }
  return G;
}

double Force(double hoehe, const Keilboden& boden, int n, const Keillast* lasten, double t) {
  const double p = boden.phi * Rad, d = boden.delta * Rad;
  const double nenner = std::cos(t - p - d);
  if (!(nenner > 1e-12)) return 0.0;
  return Wedge_Load(hoehe, boden, n, lasten, t) * std::sin(t - p) * std::cos(d) / nenner;
}

}  // namespace

double Calc_Keil_Wandkraft(double hoehe, const Keilboden& boden, int n, const Keillast* lasten,
                           double theta) {
  if (!(hoehe > 0.0) || !(theta > boden.phi) || !(theta < 90.0)) return 0.0;
  return Force(hoehe, boden, n, lasten, theta * Rad);
}

// The force is smooth between the angles at which the sliding surface passes a strip's edge; it
// is scanned finely over (φ, 90°), the edges' angles are tried, and the best scan point is
// refined by golden section within its neighbours.
Keilkraft Calc_Keil_Erddruck(double hoehe, const Keilboden& boden, int n, const Keillast* lasten) {
  Keilkraft k;
  if (!(hoehe > 0.0) || !(boden.phi > 0.0) || !(boden.phi < 90.0)) return k;
  const double lo = boden.phi * Rad, hi = 90.0 * Rad;
  auto f = [&](double t) { return Force(hoehe, boden, n, lasten, t); };
  auto take = [&](double t) {
    if (!(t > lo) || !(t < hi)) return;
    const double e = f(t);
    if (e > k.E_h) {
      k.E_h = e;
      k.theta = t;
    }
  };
  constexpr int schritte = 720;
  const double schritt = (hi - lo) / schritte;
  for (int i = 1; i < schritte; ++i) take(lo + schritt * i);
  const double grob = k.theta;
  for (int i = 0; i < n; ++i) {
    const double h = hoehe - lasten[i].tiefe;
    if (!(h > 0.0)) continue;
    for (double x : {lasten[i].anfang, lasten[i].ende})
      if (x > 0.0) take(std::atan(h / x));
  }
  if (grob > 0.0) {
    double a = std::max(lo, grob - schritt), b = std::min(hi, grob + schritt);
    constexpr double g = 0.6180339887498949;
    for (int i = 0; i < 60; ++i) {
      const double c = b - g * (b - a), d = a + g * (b - a);
      if (f(c) > f(d)) b = d;
      else a = c;
    }
    take(0.5 * (a + b));
  }
  k.theta /= Rad;
  return k;
}

double Calc_Keil_Lastanteil(double hoehe, const Keilboden& boden, int n, const Keillast* lasten) {
  const double mit = Calc_Keil_Erddruck(hoehe, boden, n, lasten).E_h;
  const double ohne = Calc_Keil_Erddruck(hoehe, boden, 0, nullptr).E_h;
  return std::max(0.0, mit - ohne);
}
