// The matrix's own trial wedge, the reference of its wedge invariants (check_surcharge_wedge.cpp),
// written apart from the program's: Coulomb's wedge behind a vertical wall on a ground of any
// shape, with its loads; the active force and a load's share of it at a depth.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "wall_matrix.h"

namespace wall_matrix {

namespace {

using Polygon = std::vector<std::pair<double, double>>;

double Shoelace(const Polygon& p) {
  double a = 0.0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto& [x0, z0] = p[i];
    const auto& [x1, z1] = p[(i + 1) % p.size()];
    a += x0 * z1 - x1 * z0;
  }
  return std::fabs(a) / 2.0;
}

// The part of a polygon at or below the depth zw (Sutherland and Hodgman against one line); with
// `above`, the part at or above it.
Polygon Below(const Polygon& p, double zw, bool above = false) {
  const auto innen = [&](double z) { return above ? z <= zw : z >= zw; };
  Polygon out;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto& a = p[i];
    const auto& c = p[(i + 1) % p.size()];
    const bool ai = innen(a.second), ci = innen(c.second);
    if (ai) out.push_back(a);
    if (ai != ci)
      out.push_back({a.first + (c.first - a.first) * (zw - a.second) / (c.second - a.second), zw});
  }
  return out;
}

// E_h of the plane through the depth H at θ (degrees).
double Probe_Kraft(const Probe_Keil& k, double H, double theta) {
  const double r = M_PI / 180.0, t = std::tan(theta * r);
  const auto& g = k.gelaende;
  if (H <= g.front().second) return 0.0;
  // Where the plane meets the ground: the first point where it stands no more below it.
  Polygon keil{{0.0, H}};
  double X = -1.0;
  for (std::size_t i = 0; i < g.size(); ++i) {
    const double f = H - g[i].first * t - g[i].second;  // depth of the plane below the ground
    if (f <= 0.0) {
      const double fa = H - g[i - 1].first * t - g[i - 1].second;
      X = g[i - 1].first + (g[i].first - g[i - 1].first) * fa / (fa - f);
      break;
    }
    keil.push_back(g[i]);
  }
  if (X < 0.0) X = (H - g.back().second) / t;
  keil.push_back({X, H - X * t});
  // The soil's weight: above and below the water table, layer by layer where the soil has layers.
  const auto gewicht = [&](const Polygon& teil, double gamma, double gamma_w) {
    const double flaeche = Shoelace(teil), nass = k.wasser < H ? Shoelace(Below(teil, k.wasser)) : 0.0;
    return gamma * (flaeche - nass) + gamma_w * nass;
  };
  double G = 0.0;
  if (k.schichten.empty()) {
    G = gewicht(keil, k.gamma, k.gamma_w);
  } else {
    double oben = -1e9;
    for (std::size_t i = 0; i < k.schichten.size() && oben < H; ++i) {
      const Probe_Schicht& s = k.schichten[i];
      const double unten = i + 1 == k.schichten.size() ? 1e9 : s.bis;
      const Polygon teil = Below(Below(keil, oben), unten, true);
      if (teil.size() >= 3) G += gewicht(teil, s.gamma, s.gamma_w);
      oben = unten;
    }
  }
  double Q = 0.0;
  for (const Probe_Last& l : k.lasten) {
    double bis = l.bis < 0.0 ? X : std::min(l.bis, X);
    if (l.tiefe > 0.0) {
      if (l.tiefe >= H) continue;
      bis = std::min(bis, (H - l.tiefe) / t);
    }
    Q += l.q * std::max(0.0, bis - std::max(0.0, l.von));
  }
  const double w = std::tan((theta - k.phi) * r);
  return (G + Q) * w / (1.0 + w * std::tan(k.delta * r));
}

}  // namespace

// The active force at the depth H: the largest E_h over θ in (φ, 90°).
double Probe_Maximum(const Probe_Keil& k, double H) {
  double best = -1e300, bt = k.phi;
  for (double th = k.phi + 0.2; th < 89.9; th += 0.2) {
    const double f = Probe_Kraft(k, H, th);
    if (f > best) best = f, bt = th;
  }
  double a = std::max(k.phi + 1e-6, bt - 0.2), c = std::min(89.99, bt + 0.2);
  const double gr = 0.6180339887498949;
  for (int i = 0; i < 40; ++i) {
    const double u = c - gr * (c - a), v = a + gr * (c - a);
    if (Probe_Kraft(k, H, u) > Probe_Kraft(k, H, v))
      c = v;
    else
      a = u;
  }
  return std::max(best, Probe_Kraft(k, H, 0.5 * (a + c)));
}

// The increase of the active force at the depth H that the load `last` brings over the wedge's
// own loads.
double Probe_Anteil(Probe_Keil k, const Probe_Last& last, double H) {
  const double ohne = Probe_Maximum(k, H);
  k.lasten.push_back(last);
  return Probe_Maximum(k, H) - ohne;
}

}  // namespace wall_matrix
