// The trial wedge on plane sliding surfaces (see trial_wedge.h).
#include "earth/trial_wedge.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double Rad = 0.017453292519943295;

// Tops of the layers: t[i] the top of layer i, t[n] the bottom of the last one (which continues
// downwards for the weights).
std::vector<double> Schichtgrenzen(const KeilBoden& b) {
  std::vector<double> t{b.z_oben};
  for (const KeilSchicht& s : b.schichten) t.push_back(t.back() + std::max(0.0, s.dicke));
  return t;
}

// The wedge of one layer at one depth: the soil's unit weights and the ground's polyline,
// prepared once for the search over θ.
struct Keil {
  const KeilBoden& b;
  std::vector<double> t;                           // layer tops (see Schichtgrenzen)
  std::vector<double> knick;                       // depths where the unit weight changes
  std::vector<std::pair<double, double>> punkte;   // ground polyline, from x = 0

  explicit Keil(const KeilBoden& boden) : b(boden), t(Schichtgrenzen(boden)) {
    knick.assign(t.begin(), t.end());
    if (std::fabs(b.wasserstand) < 1e90) knick.push_back(b.wasserstand);
    std::sort(knick.begin(), knick.end());
    if (b.gelaende.empty()) {
      punkte.emplace_back(0.0, b.z_oben);
    } else {
      for (const auto& p : b.gelaende)
        if (p.first >= 0.0 && (punkte.empty() || p.first > punkte.back().first)) punkte.push_back(p);
      if (punkte.empty()) punkte.emplace_back(0.0, b.gelaende.back().second);
      if (punkte.front().first > 0.0) punkte.insert(punkte.begin(), {0.0, punkte.front().second});
    }
  }

  // Unit weight at depth ζ: the fill above the profile top is of the first layer's soil.
  double Gamma(double zeta) const {
    if (b.schichten.empty()) return 0.0;
    std::size_t i = 0;
    while (i + 1 < b.schichten.size() && zeta > t[i + 1]) ++i;
    const KeilSchicht& s = b.schichten[i];
    return zeta > b.wasserstand ? s.gamma_unter_wasser : s.gamma;
  }

  // ∫ γ dζ from the profile top to d (negative above it).
  double G(double d) const {
    const double lo = std::min(d, t[0]), hi = std::max(d, t[0]);
    double s = 0.0, a = lo;
    for (double k : knick) {
      if (k <= a) continue;
      if (k >= hi) break;
      s += Gamma(0.5 * (a + k)) * (k - a);
      a = k;
    }
    s += Gamma(0.5 * (a + hi)) * (hi - a);
    return d < t[0] ? -s : s;
  }

  double Gelaende(double x) const {
    if (x <= punkte.front().first) return punkte.front().second;
    for (std::size_t k = 0; k + 1 < punkte.size(); ++k) {
      const auto& [x0, z0] = punkte[k];
      const auto& [x1, z1] = punkte[k + 1];
      if (x <= x1) return z0 + (z1 - z0) * (x - x0) / (x1 - x0);
    }
    return punkte.back().second;
  }

  // Width of the wedge at depth z for the plane at tan θ: where the plane meets the ground.
  double Breite(double z, double tn) const {
    // g(x) = ground − plane depth; negative at the wall while z lies below the ground.
    auto g = [&](double x, double s) { return s - (z - x * tn); };
    if (g(0.0, punkte.front().second) >= 0.0) return 0.0;
    for (std::size_t k = 0; k + 1 < punkte.size(); ++k) {
      const auto& [x0, z0] = punkte[k];
      const auto& [x1, z1] = punkte[k + 1];
      const double g0 = g(x0, z0), g1 = g(x1, z1);
      if (g1 >= 0.0) return x0 + (x1 - x0) * (-g0) / (g1 - g0);
    }
    return std::max(punkte.back().first, (z - punkte.back().second) / tn);
  }

  // Weight of the soil over the wedge's width: the column from the ground down to the plane,
  // ∫ (G(z − x tan θ) − G(ground(x))) dx, exact by the trapezoid rule between the kinks.
  double Bodengewicht(double z, double tn, double X) const {
    std::vector<double> xs{0.0, X};
    for (const auto& p : punkte)
      if (p.first > 0.0 && p.first < X) xs.push_back(p.first);
    for (double k : knick) {
      const double xp = (z - k) / tn;
      if (xp > 0.0 && xp < X) xs.push_back(xp);
      for (std::size_t j = 0; j + 1 < punkte.size(); ++j) {
        const auto& [x0, z0] = punkte[j];
        const auto& [x1, z1] = punkte[j + 1];
        if ((z0 - k) * (z1 - k) < 0.0) {
          const double xg = x0 + (x1 - x0) * (k - z0) / (z1 - z0);
          if (xg > 0.0 && xg < X) xs.push_back(xg);
        }
      }
    }
    std::sort(xs.begin(), xs.end());
    auto w = [&](double x) { return std::max(0.0, G(z - x * tn) - G(Gelaende(x))); };
    double V = 0.0;
    for (std::size_t k = 0; k + 1 < xs.size(); ++k)
      V += 0.5 * (w(xs[k]) + w(xs[k + 1])) * (xs[k + 1] - xs[k]);
    return V;
  }

  // Loads inside the wedge of width X.
  double Lasten(double z, double tn, double X) const {
    double V = 0.0;
    for (const KeilLast& l : b.lasten) {
      double bis = l.ende < 0.0 ? X : std::min(l.ende, X);
      if (!l.auf_gelaende) {
        if (l.tiefe >= z) continue;
        bis = std::min(bis, (z - l.tiefe) / tn);
      }
      if (bis > l.anfang) V += l.q * (bis - std::max(0.0, l.anfang));
    }
    return V;
  }

  // Horizontal wall force of the wedge of layer i at depth z with the plane at θ (degrees):
  // equilibrium of the loads V, the wall's force inclined by δ (holding the wedge up) and the
  // sliding surface's reaction inclined by φ with the cohesion c·L along it:
  // E_h = [V·tan(θ − φ) − c·L·cos φ / cos(θ − φ)] / (1 + tan(θ − φ)·tan δ).
  double Kraft(std::size_t i, double z, double theta, double* lasten = nullptr) const {
    const KeilSchicht& s = b.schichten[i];
    const double tn = std::tan(theta * Rad);
    const double X = Breite(z, tn);
    if (lasten) *lasten = 0.0;
    if (!(X > 0.0)) return 0.0;
    const double Q = Lasten(z, tn, X);
    if (lasten) *lasten = Q;
    const double V = Bodengewicht(z, tn, X) + Q;
    const double w = (theta - s.phi) * Rad;
    const double L = X / std::cos(theta * Rad);
    return (V * std::tan(w) - s.kohaesion * L * std::cos(s.phi * Rad) / std::cos(w)) /
           (1.0 + std::tan(w) * std::tan(s.delta * Rad));
  }

  // Largest force over θ in (φ, 90°): a fine scan, then the golden section about its best.
  double Maximum(std::size_t i, double z, double* theta) const {
    const double lo = std::max(0.0, b.schichten[i].phi), hi = 90.0;
    const int n = 360;
    const double h = (hi - lo) / n;
    double best = -1e300, bt = 0.5 * (lo + hi);
    for (int k = 1; k < n; ++k) {
      const double th = lo + h * k;
      const double f = Kraft(i, z, th);
      if (f > best) best = f, bt = th;
    }
    double a = std::max(lo + 1e-9, bt - h), c = std::min(hi - 1e-9, bt + h);
    const double gr = 0.6180339887498949;
    for (int k = 0; k < 50; ++k) {
      const double u = c - gr * (c - a), v = a + gr * (c - a);
      if (Kraft(i, z, u) > Kraft(i, z, v)) c = v; else a = u;
    }
    const double tm = 0.5 * (a + c), fm = Kraft(i, z, tm);
    if (fm >= best) best = fm, bt = tm;
    if (theta) *theta = bt;
    return best;
  }

  // Layer of depth z: boundaries belong to the layer above; above the profile top the first.
  std::size_t Schicht(double z) const {
    std::size_t i = 0;
    while (i + 1 < b.schichten.size() && z > t[i + 1] + 1e-12) ++i;
    return i;
  }
};

}  // namespace

double Get_Gleitkeil_Gelaende(const KeilBoden& boden, double x) { return Keil(boden).Gelaende(x); }

KeilErgebnis Calc_Gleitkeil_Schicht(const KeilBoden& boden, int schicht, double z) {
  KeilErgebnis r;
  if (schicht < 0 || schicht >= static_cast<int>(boden.schichten.size())) return r;
  const Keil k(boden);
  const double boden_oben = k.Gelaende(0.0);
  if (z <= boden_oben) return r;
  const std::size_t i = static_cast<std::size_t>(schicht);
  r.schicht = schicht;
  r.E_h = k.Maximum(i, z, &r.theta);
  k.Kraft(i, z, r.theta, &r.V);
  // dE/dz with the governing plane held (its change with z adds nothing at the maximum).
  const double eps = 1e-5 * std::max(1.0, std::fabs(z));
  const double za = std::max(boden_oben, z - eps), zb = z + eps;
  r.e_h = (k.Kraft(i, zb, r.theta) - k.Kraft(i, za, r.theta)) / (zb - za);
  return r;
}

KeilErgebnis Calc_Gleitkeil(const KeilBoden& boden, double z) {
  if (boden.schichten.empty()) return KeilErgebnis{};
  return Calc_Gleitkeil_Schicht(boden, static_cast<int>(Keil(boden).Schicht(z)), z);
}

double Calc_Gleitkeil_Kraft(const KeilBoden& boden, double z_a, double z_b) {
  if (boden.schichten.empty() || !(z_b > z_a)) return 0.0;
  const Keil k(boden);
  double E = 0.0;
  for (std::size_t i = 0; i < boden.schichten.size(); ++i) {
    const double lo = i == 0 ? -1e100 : k.t[i];
    const double hi = i + 1 == boden.schichten.size() ? 1e100 : k.t[i + 1];
    const double a = std::max(z_a, lo), b = std::min(z_b, hi);
    if (!(b > a)) continue;
    E += k.Maximum(i, b, nullptr) - k.Maximum(i, a, nullptr);
  }
  return E;
}
