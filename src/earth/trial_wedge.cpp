// The trial wedge on plane sliding surfaces (see trial_wedge.h).
#include "earth/trial_wedge.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr double Rad = 0.017453292519943295;
constexpr double Gold = 0.6180339887498949;  // (√5 − 1)/2

// The searches (angles in degrees). The full search scans (φ, 90°) in Scan_Ebenen steps and
// refines the best plane by Scan_Schritte steps of the golden section. The search from the
// depth before refines the maximum it follows until its bracket is Klammer_Ende wide (there the
// force is flat to its last digits), then checks it against a coarse scan of Grob_Ebenen
// steps with the break planes among them (Anderes_Maximum): another maximum within
// Nachbar_Anteil of it, a wedge that can jump, or more break planes than Knicke_Hoechstens, and
// the depth is searched in full.
constexpr int Scan_Ebenen = 360;
constexpr int Scan_Schritte = 50;
constexpr double Rand = 1e-9;  // distance of the searched planes from φ and 90°
constexpr double Klammer_Ende = 1e-6;
constexpr double Fuehler = 1e-7;  // a slope's probe, as a part of (φ, 90°)
constexpr int Grob_Ebenen = 45;   // every 8th plane of the full scan
static_assert(Scan_Ebenen % Grob_Ebenen == 0);
constexpr double Grob_Anteil = 5e-3;
constexpr double Nachbar_Anteil = 1e-3;
constexpr std::size_t Knicke_Hoechstens = 32;
constexpr double Auf_Knick = 1e-9;  // the full search's plane on a break plane

// Tops of the layers: t[i] the top of layer i, t[n] the bottom of the last one (which continues
// downwards for the weights).
std::vector<double> Schichtgrenzen(const KeilBoden& b) {
  std::vector<double> t{b.z_oben};
  for (const KeilSchicht& s : b.schichten) t.push_back(t.back() + std::max(0.0, s.dicke));
  return t;
}

// The ground polyline from x = 0, x rising (level before its first point and beyond its last).
using Polylinie = std::vector<std::pair<double, double>>;
Polylinie Gelaendepunkte(const KeilBoden& b) {
  Polylinie punkte;
  if (b.gelaende.empty()) {
    punkte.emplace_back(0.0, b.z_oben);
  } else {
    for (const auto& p : b.gelaende)
      if (p.first >= 0.0 && (punkte.empty() || p.first > punkte.back().first)) punkte.push_back(p);
    if (punkte.empty()) punkte.emplace_back(0.0, b.gelaende.back().second);
    if (punkte.front().first > 0.0) punkte.insert(punkte.begin(), {0.0, punkte.front().second});
  }
  return punkte;
}

double Gelaende(const Polylinie& punkte, double x) {
  if (x <= punkte.front().first) return punkte.front().second;
  for (std::size_t k = 0; k + 1 < punkte.size(); ++k) {
    const auto& [x0, z0] = punkte[k];
    const auto& [x1, z1] = punkte[k + 1];
    if (x <= x1) return z0 + (z1 - z0) * (x - x0) / (x1 - x0);
  }
  return punkte.back().second;
}

// One plane of a search.
struct Ebene {
  double theta = 0.0;  // angle against the horizontal, degrees
  double E = 0.0;      // horizontal wall force, kN/m
  double V = 0.0;      // soil and loads inside the wedge, kN/m
  double Q = 0.0;      // the loads alone, kN/m
  double X = 0.0;      // width of the wedge at the ground, m
};

// What the search of one layer keeps for every plane: its φ, the cohesion and the wall
// friction, and the range (φ, 90°) of the planes.
struct Werte {
  double phi, lo, hi, c, tan_phi, cos_phi, tan_delta, cos_delta;
  explicit Werte(const KeilSchicht& s)
      : phi(s.phi),
        lo(std::max(0.0, s.phi)),
        hi(90.0),
        c(s.kohaesion),
        tan_phi(std::tan(s.phi * Rad)),
        cos_phi(std::cos(s.phi * Rad)),
        tan_delta(std::tan(s.delta * Rad)),
        cos_delta(std::cos(s.delta * Rad)) {}
  // The k-th plane of the full search's scan.
  double Scan(int k) const { return lo + (hi - lo) / Scan_Ebenen * k; }
};

// A point whose planes break the force: a corner of the ground or an edge of a load. Beyond a
// corner the ground rises by `anstieg` per metre (a load's edge: −∞): a plane flatter than that
// through the corner is where the wedge jumps from ending at the corner to ending beyond it.
struct Ecke {
  double x, z, anstieg;
};

// The plane through a point at one depth: there the force may break (`sprung`: jump); `ecke`
// names the point.
struct Knick {
  double theta, tn;  // angle (degrees) and its tangent
  int ecke;
  bool sprung;
};

// The wedge of one ground: the soil's unit weights, the ground polyline and the points whose
// planes break the force, prepared once for every search on it.
struct Keil {
  const KeilBoden& b;
  std::vector<double> t;      // layer tops (see Schichtgrenzen)
  std::vector<double> knick;  // depths where the unit weight changes, ascending
  std::vector<double> gam;    // unit weight above knick[0], between knick[j−1] and knick[j], below the last
  std::vector<double> G_knick;  // ∫ γ dζ from the profile top to knick[j]
  Polylinie punkte;             // ground polyline, from x = 0
  // Breaks of the weight column that lie still: the ground's corners and where it crosses a
  // change of the unit weight, with ∫ γ from the profile top to the ground there.
  std::vector<std::pair<double, double>> fest;
  double G_wand = 0.0;       // ∫ γ from the profile top to the ground at the wall
  std::vector<Ecke> ecken;   // points whose planes break the force
  std::vector<Werte> werte;  // per layer
  // The force bounded over a range of planes by its ends (the loads and unit weights not
  // negative, the wall friction not negative): see Schranke.
  bool schranke = true;

  explicit Keil(const KeilBoden& boden) : b(boden), t(Schichtgrenzen(boden)), punkte(Gelaendepunkte(boden)) {
    knick.assign(t.begin(), t.end());
    if (std::fabs(b.wasserstand) < 1e90) knick.push_back(b.wasserstand);
    std::sort(knick.begin(), knick.end());
    const std::size_t n = knick.size();
    for (std::size_t j = 0; j <= n; ++j)
      gam.push_back(Gamma(j == 0   ? knick[0] - 1.0
                          : j == n ? knick[n - 1] + 1.0
                                   : 0.5 * (knick[j - 1] + knick[j])));
    for (double k : knick) G_knick.push_back(G_Stuecke(k));
    for (const auto& p : punkte)
      if (p.first > 0.0) fest.emplace_back(p.first, 0.0);
    for (double k : knick)
      for (const auto& [x, z] : Kreuzungen(k)) fest.emplace_back(x, z);
    std::sort(fest.begin(), fest.end());
    for (auto& [x, Gg] : fest) Gg = G(Gelaende(punkte, x));
    G_wand = G(Gelaende(punkte, 0.0));

    constexpr double Kein = -std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < punkte.size(); ++k)
      if (punkte[k].first > 0.0) {
        const double anstieg = k + 1 < punkte.size() ? (punkte[k].second - punkte[k + 1].second) /
                                                           (punkte[k + 1].first - punkte[k].first)
                                                     : 0.0;
        ecken.push_back({punkte[k].first, punkte[k].second, anstieg});
      }
    for (const KeilLast& l : b.lasten) {
      for (double x : {l.anfang, l.ende})
        if (x > 0.0) {
          ecken.push_back({x, Gelaende(punkte, x), Kein});
          if (!l.auf_gelaende) ecken.push_back({x, l.tiefe, Kein});
        }
      if (!l.auf_gelaende)
        for (const auto& [x, zp] : Kreuzungen(l.tiefe)) ecken.push_back({x, zp, Kein});
      schranke = schranke && l.q >= 0.0;
    }
    for (const KeilSchicht& s : b.schichten) {
      werte.emplace_back(s);
      schranke = schranke && s.gamma >= 0.0 && s.gamma_unter_wasser >= 0.0 && s.kohaesion >= 0.0 &&
                 s.delta >= 0.0 && s.delta < 90.0;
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

  // ∫ γ dζ from the profile top to d (negative above it), piece by piece.
  double G_Stuecke(double d) const {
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

  // The same from the tables.
  double G(double d) const {
    std::size_t j = 0;
    while (j < knick.size() && knick[j] < d) ++j;
    return j == 0 ? G_knick[0] - gam[0] * (knick[0] - d) : G_knick[j - 1] + gam[j] * (d - knick[j - 1]);
  }

  // Points (x > 0) where the ground crosses the depth k.
  Polylinie Kreuzungen(double k) const {
    Polylinie r;
    for (std::size_t j = 0; j + 1 < punkte.size(); ++j) {
      const auto& [x0, z0] = punkte[j];
      const auto& [x1, z1] = punkte[j + 1];
      if ((z0 - k) * (z1 - k) < 0.0) {
        const double xg = x0 + (x1 - x0) * (k - z0) / (z1 - z0);
        if (xg > 0.0) r.emplace_back(xg, k);
      }
    }
    return r;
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
  // ∫ (G(z − x tan θ) − G(ground(x))) dx, exact by the trapezoid rule between the breaks of the
  // column: the fixed ones and where the plane crosses a change of the unit weight (taken in
  // the order of x, the deepest change first).
  double Bodengewicht(double z, double tn, double X) const {
    auto w = [&](double x, double Gg) { return std::max(0.0, G(z - x * tn) - Gg); };
    double V = 0.0, xa = 0.0, wa = w(0.0, G_wand);
    std::size_t i = 0;
    std::size_t j = knick.size();
    for (;;) {
      while (j > 0 && !((z - knick[j - 1]) / tn > 0.0)) --j;
      const double xf = i < fest.size() ? fest[i].first : X;
      const double xe = j > 0 ? (z - knick[j - 1]) / tn : X;
      if (!(xf < X) && !(xe < X)) break;
      double x, wx;
      if (xf <= xe) {
        x = xf;
        wx = w(x, fest[i++].second);
      } else {
        x = xe;
        wx = w(x, G(Gelaende(punkte, x)));
        --j;
      }
      V += 0.5 * (wa + wx) * (x - xa);
      xa = x;
      wa = wx;
    }
    return V + 0.5 * (wa + w(X, G(Gelaende(punkte, X)))) * (X - xa);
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

  // Horizontal wall force of the wedge at depth z with the plane at θ (degrees; tn = tan θ) and
  // a layer's values: equilibrium of the loads V, the wall's force inclined by δ (holding the
  // wedge up) and the sliding surface's reaction inclined by φ with the cohesion c·L along it:
  // E_h = [V·tan(θ − φ) − c·L·cos φ / cos(θ − φ)] / (1 + tan(θ − φ)·tan δ), L = X / cos θ.
  Ebene Kraft(const Werte& s, double z, double theta, double tn) const {
    Ebene e;
    e.theta = theta;
    e.X = Breite(z, tn);
    if (!(e.X > 0.0)) return e;
    e.Q = Lasten(z, tn, e.X);
    e.V = Bodengewicht(z, tn, e.X) + e.Q;
    const double tw = (tn - s.tan_phi) / (1.0 + tn * s.tan_phi);
    double zaehler = e.V * tw;
    if (s.c != 0.0) zaehler -= s.c * e.X * std::sqrt((1.0 + tn * tn) * (1.0 + tw * tw)) * s.cos_phi;
    e.E = zaehler / (1.0 + tw * s.tan_delta);
    return e;
  }
  Ebene Kraft(const Werte& s, double z, double theta) const {
    return Kraft(s, z, theta, std::tan(theta * Rad));
  }

  // The largest force over the planes from a to c (a below c): V never grows with θ (a steeper
  // plane cuts a smaller wedge: narrower, with a shallower plane, and fewer loads), the factor
  // tan(θ − φ)/(1 + tan(θ − φ)·tan δ) grows with θ, and the cohesion's part
  // c·L·cos φ·cos δ / cos(θ − φ − δ) with L = X / cos θ is at least c·X(c)·cos φ·cos δ / cos a.
  double Schranke(const Werte& s, const Ebene& a, const Ebene& c) const {
    const double tw = std::tan((c.theta - s.phi) * Rad);
    double ub = a.V * tw / (1.0 + tw * s.tan_delta);
    if (s.c > 0.0) ub -= s.c * s.cos_phi * s.cos_delta * c.X / std::cos(a.theta * Rad);
    return ub;
  }

  // The full search: the largest force over θ in (φ, 90°), a scan of its planes, then the
  // golden section about the best one.
  Ebene Vollsuche(const Werte& s, double z, const double* tan_scan = nullptr) const {
    const double lo = s.lo, hi = s.hi;
    const double h = (hi - lo) / Scan_Ebenen;
    Ebene best;
    best.theta = 0.5 * (lo + hi);
    best.E = -1e300;
    for (int k = 1; k < Scan_Ebenen; ++k) {
      const double th = s.Scan(k);
      const Ebene e = tan_scan ? Kraft(s, z, th, tan_scan[k]) : Kraft(s, z, th);
      if (e.E > best.E) best = e;
    }
    // (The highest plane evaluated: where the wedge jumps beyond a corner the force's largest
    // value is the one just before the jump.)
    auto ebene = [&](double th) {
      const Ebene e = Kraft(s, z, th);
      if (e.E >= best.E) best = e;
      return e.E;
    };
    double a = std::max(lo + Rand, best.theta - h), c = std::min(hi - Rand, best.theta + h);
    double u = c - Gold * (c - a), v = a + Gold * (c - a);
    double fu = ebene(u), fv = ebene(v);
    for (int k = 0; k < Scan_Schritte; ++k) {
      if (fu > fv) {
        c = v, v = u, fv = fu;
        if (k + 1 < Scan_Schritte) fu = ebene(u = c - Gold * (c - a));
      } else {
        a = u, u = v, fu = fv;
        if (k + 1 < Scan_Schritte) fv = ebene(v = a + Gold * (c - a));
      }
    }
    ebene(0.5 * (a + c));
    return best;
  }

  // The planes through the corners and edges at depth z within (φ, 90°), ascending; planes
  // closer than two probes are one.
  void Knickebenen(const Werte& s, double z, std::vector<Knick>& r) const {
    r.clear();
    const double fuehler = Fuehler * (s.hi - s.lo);
    for (std::size_t k = 0; k < ecken.size(); ++k) {
      const Ecke& e = ecken[k];
      if (!(e.z < z)) continue;
      const double tn = (z - e.z) / e.x, th = std::atan(tn) / Rad;
      if (th > s.lo + Rand + 2.0 * fuehler && th < s.hi - Rand - 2.0 * fuehler)
        r.push_back({th, tn, static_cast<int>(k), !(tn > e.anstieg)});
    }
    std::sort(r.begin(), r.end(), [](const Knick& a, const Knick& c) { return a.theta < c.theta; });
    // (A jump kept where planes fall together.)
    std::size_t m = 0;
    for (std::size_t k = 0; k < r.size(); ++k) {
      if (m > 0 && r[k].theta - r[m - 1].theta < 2.0 * fuehler) {
        r[m - 1].sprung = r[m - 1].sprung || r[k].sprung;
        continue;
      }
      r[m++] = r[k];
    }
    r.resize(m);
  }

  // Layer of depth z: boundaries belong to the layer above; above the profile top the first.
  std::size_t Schicht(double z) const {
    std::size_t i = 0;
    while (i + 1 < b.schichten.size() && z > t[i + 1] + 1e-12) ++i;
    return i;
  }

  // The result at depth z for the governing plane e of layer i.
  KeilErgebnis Ergebnis(std::size_t i, double z, const Ebene& e) const {
    KeilErgebnis r;
    r.schicht = static_cast<int>(i);
    r.E_h = e.E;
    r.theta = e.theta;
    r.V = e.Q;
    // dE/dz with the governing plane held (its change with z adds nothing at the maximum).
    const double eps = 1e-5 * std::max(1.0, std::fabs(z));
    const double za = std::max(Gelaende(punkte, 0.0), z - eps), zb = z + eps;
    r.e_h = (Kraft(werte[i], zb, r.theta).E - Kraft(werte[i], za, r.theta).E) / (zb - za);
    return r;
  }
};

}  // namespace

// The search of one ground at one depth after another: per layer the governing plane of the
// depth before (and the corner or edge it went through, if it did).
struct Gleitkeilsuche::Daten {
  struct Verlauf {
    bool gueltig = false;
    double theta = 0.0;
    int ecke = -1;
  };
  KeilBoden boden;
  Keil keil;
  std::vector<Verlauf> verlauf;
  std::vector<std::vector<double>> tan_scan;  // per layer tan θ of the full search's planes
  std::vector<Knick> knicke;                  // the break planes of the depth searched
  std::vector<Ebene> stellen;                 // the planes of the check, ascending
  std::vector<std::size_t> knoten;            // those of them on break planes (and the ends φ, 90°)
  int volle = 0;

  explicit Daten(const KeilBoden& b) : boden(b), keil(boden), verlauf(boden.schichten.size()) {
    for (const Werte& s : keil.werte) {
      std::vector<double>& t = tan_scan.emplace_back(Scan_Ebenen + 1, 0.0);
      for (int k = 1; k < Scan_Ebenen; ++k) t[k] = std::tan(s.Scan(k) * Rad);
    }
    knicke.reserve(keil.ecken.size());
    stellen.reserve(keil.ecken.size() + Grob_Ebenen + 3);
    knoten.reserve(keil.ecken.size() + 2);
  }

  Ebene Kraft(const Werte& s, double z, double theta) const { return keil.Kraft(s, z, theta); }
  Ebene Kraft(const Werte& s, double z, const Knick& k) const { return keil.Kraft(s, z, k.theta, k.tn); }

  // The point whose plane at this depth is the plane at θ, −1 if none.
  int Ecke(double theta, double toleranz) const {
    for (const Knick& k : knicke)
      if (std::fabs(k.theta - theta) <= toleranz) return k.ecke;
    return -1;
  }

  Ebene Voll(std::size_t i, double z) {
    const Werte& s = keil.werte[i];
    const Ebene e = keil.Vollsuche(s, z, tan_scan[i].data());
    ++volle;
    Verlauf& v = verlauf[i];
    v.gueltig = std::isfinite(e.E) && std::isfinite(e.theta);
    v.theta = e.theta;
    v.ecke = -1;
    if (keil.schranke) {
      keil.Knickebenen(s, z, knicke);
      v.ecke = Ecke(e.theta, Auf_Knick);
    }
    return e;
  }

  // The golden section in the bracket a < b < c (b the highest of the three) down to
  // Klammer_Ende, one new plane a step, each in the larger part; the highest plane. With a
  // threshold it stops early (returning the highest plane) once a plane lies above it or the
  // bracket's bound lies below it.
  Ebene Goldener_Schnitt(const Werte& s, double z, Ebene a, Ebene b, Ebene c,
                         const double* schwelle = nullptr) const {
    while (c.theta - a.theta > Klammer_Ende &&
           !(schwelle && (b.E > *schwelle || !(keil.Schranke(s, a, c) > *schwelle)))) {
      const bool rechts = c.theta - b.theta > b.theta - a.theta;
      const Ebene e = Kraft(s, z,
                            rechts ? b.theta + (1.0 - Gold) * (c.theta - b.theta)
                                   : b.theta - (1.0 - Gold) * (b.theta - a.theta));
      if (rechts) {
        if (e.E > b.E)
          a = b, b = e;
        else
          c = e;
      } else {
        if (e.E > b.E)
          c = b, b = e;
        else
          a = e;
      }
    }
    return b;
  }

  // The local maximum uphill from θ0: a bracket about it (widened by the golden ratio step by
  // step), then the golden section; a maximum on a break plane is that plane. False when no
  // bracket is found inside (φ, 90°).
  bool Klammer(const Werte& s, double z, double theta0, Ebene* ergebnis) const {
    const double lo = s.lo + Rand, hi = s.hi - Rand, schritt = (s.hi - s.lo) / Scan_Ebenen / 4.0;
    Ebene b = Kraft(s, z, std::clamp(theta0, lo, hi));
    Ebene a = Kraft(s, z, std::max(lo, b.theta - schritt)), c = Kraft(s, z, std::min(hi, b.theta + schritt));
    for (int k = 0; !(b.E >= a.E && b.E >= c.E); ++k) {
      if (k == 60) return false;
      if (c.E > b.E && c.E >= a.E) {
        if (!(c.theta < hi)) return false;
        const double weiter = std::min(hi, c.theta + (1.0 + Gold) * (c.theta - b.theta));
        a = b, b = c, c = Kraft(s, z, weiter);
      } else {
        if (!(a.theta > lo)) return false;
        const double weiter = std::max(lo, a.theta - (1.0 + Gold) * (b.theta - a.theta));
        c = b, b = a, a = Kraft(s, z, weiter);
      }
    }
    const double von = a.theta, bis = c.theta;
    b = Goldener_Schnitt(s, z, a, b, c);
    for (const Knick& k : knicke)
      if (k.theta > von && k.theta < bis && std::fabs(k.theta - b.theta) <= 2.0 * Klammer_Ende) {
        const Ebene e = Kraft(s, z, k);
        if (e.E >= b.E) b = e;
      }
    *ergebnis = b;
    return std::isfinite(b.E);
  }

  // The followed maximum against the whole range (φ, 90°): a coarse scan of its planes with the
  // break planes among them. True when a plane of it lies above the followed maximum, or when
  // refined another maximum comes within Nachbar_Anteil of it: each local maximum of the scan
  // within Grob_Anteil of it (a broad maximum between the scan's planes lies little above the
  // nearest one), and the inside of each piece between two break planes that rises at its start
  // and falls at its end (a load's edges make sharp maxima there, as sharp as the load is
  // heavy), unless its bound keeps it below.
  bool Anderes_Maximum(const Werte& s, double z, const Ebene& best, const std::vector<double>& tans) {
    const double hoeher = best.E + 1e-12 * std::max(1.0, std::fabs(best.E));
    const double nah = best.E - Grob_Anteil * std::fabs(best.E),
                 gleich = best.E - Nachbar_Anteil * std::fabs(best.E);
    constexpr int Je = Scan_Ebenen / Grob_Ebenen;
    stellen.clear();
    knoten.clear();
    knoten.push_back(0);
    stellen.push_back(Kraft(s, z, s.lo + Rand));
    std::size_t j = 0;
    bool best_drin = false;
    for (int k = 1; k < Grob_Ebenen || j < knicke.size() || !best_drin;) {
      const double grob = k < Grob_Ebenen ? s.Scan(Je * k) : 1e300;
      const double knick = j < knicke.size() ? knicke[j].theta : 1e300;
      if (!best_drin && best.theta <= std::min(grob, knick)) {
        stellen.push_back(best);
        best_drin = true;
        if (best.theta == knick) knoten.push_back(stellen.size() - 1), ++j;
        continue;
      }
      const Ebene e = grob <= knick ? keil.Kraft(s, z, grob, tans[Je * k]) : Kraft(s, z, knicke[j]);
      if (grob <= knick) {
        ++k;
      } else {
        knoten.push_back(stellen.size());
        ++j;
      }
      if (e.E > hoeher) return true;
      stellen.push_back(e);
    }
    knoten.push_back(stellen.size());
    stellen.push_back(Kraft(s, z, s.hi - Rand));
    const std::size_t n = stellen.size();
    for (std::size_t k = 1; k + 1 < n; ++k) {
      const Ebene& e = stellen[k];
      if (e.theta == best.theta || !(e.E > nah) || stellen[k - 1].E > e.E || stellen[k + 1].E > e.E) continue;
      if (Goldener_Schnitt(s, z, stellen[k - 1], e, stellen[k + 1], &gleich).E > gleich) return true;
    }
    const double fuehler = Fuehler * (s.hi - s.lo);
    for (std::size_t k = 0; k + 1 < knoten.size(); ++k) {
      const Ebene &a = stellen[knoten[k]], &c = stellen[knoten[k + 1]];
      if (best.theta > a.theta + 2.0 * Klammer_Ende && best.theta < c.theta - 2.0 * Klammer_Ende) continue;
      if (!(keil.Schranke(s, a, c) > gleich)) continue;
      if (k > 0 && !(Kraft(s, z, a.theta + fuehler).E > a.E)) continue;
      if (k + 2 < knoten.size() && !(Kraft(s, z, c.theta - fuehler).E > c.E)) continue;
      // The highest plane inside as the bracket's middle.
      Ebene b = Kraft(s, z, a.theta + (1.0 - Gold) * (c.theta - a.theta));
      for (std::size_t i = knoten[k] + 1; i < knoten[k + 1]; ++i)
        if (stellen[i].E > b.E) b = stellen[i];
      if (Goldener_Schnitt(s, z, a, b, c, &gleich).E > gleich) return true;
    }
    return false;
  }

  // The governing plane of layer i at depth z, from the one of the depth before.
  Ebene Suche(std::size_t i, double z) {
    const Werte& s = keil.werte[i];
    Verlauf& v = verlauf[i];
    if (!keil.schranke || !v.gueltig || !(s.hi - s.lo > 1e-6)) return Voll(i, z);
    keil.Knickebenen(s, z, knicke);
    if (knicke.size() > Knicke_Hoechstens) return Voll(i, z);
    for (const Knick& k : knicke)
      if (k.sprung) return Voll(i, z);
    const double fuehler = Fuehler * (s.hi - s.lo);
    Ebene best;
    bool gefunden = false;
    // A maximum on a break plane: the same plane at this depth, if the force still falls away
    // from it on both sides.
    for (const Knick& k : knicke)
      if (k.ecke == v.ecke) {
        const Ebene e = Kraft(s, z, k);
        if (e.E >= Kraft(s, z, k.theta - fuehler).E && e.E >= Kraft(s, z, k.theta + fuehler).E)
          best = e, gefunden = true;
        break;
      }
    if (!gefunden && !Klammer(s, z, v.theta, &best)) return Voll(i, z);
    if (Anderes_Maximum(s, z, best, tan_scan[i])) return Voll(i, z);
    v.theta = best.theta;
    v.ecke = Ecke(best.theta, 0.0);
    return best;
  }
};

Gleitkeilsuche::Gleitkeilsuche(const KeilBoden& boden) : d(std::make_unique<Daten>(boden)) {}
Gleitkeilsuche::~Gleitkeilsuche() = default;

KeilErgebnis Gleitkeilsuche::Schicht(int schicht, double z) {
  if (schicht < 0 || schicht >= static_cast<int>(d->boden.schichten.size())) return KeilErgebnis{};
  if (z <= Gelaende(d->keil.punkte, 0.0)) return KeilErgebnis{};
  const std::size_t i = static_cast<std::size_t>(schicht);
  return d->keil.Ergebnis(i, z, d->Suche(i, z));
}

int Gleitkeilsuche::Volle_Suchen() const { return d->volle; }

double Get_Gleitkeil_Gelaende(const KeilBoden& boden, double x) { return Gelaende(Gelaendepunkte(boden), x); }

KeilErgebnis Calc_Gleitkeil_Schicht(const KeilBoden& boden, int schicht, double z) {
  if (schicht < 0 || schicht >= static_cast<int>(boden.schichten.size())) return KeilErgebnis{};
  const Keil k(boden);
  if (z <= Gelaende(k.punkte, 0.0)) return KeilErgebnis{};
  const std::size_t i = static_cast<std::size_t>(schicht);
  return k.Ergebnis(i, z, k.Vollsuche(k.werte[i], z));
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
    E += k.Vollsuche(k.werte[i], b).E - k.Vollsuche(k.werte[i], a).E;
  }
  return E;
}
