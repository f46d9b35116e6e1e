// Preparation of the load combinations of surface members.
#include "rcdesign/load_preparation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/allocation.h"

namespace {

constexpr double GRAD = 180.0 / std::numbers::pi;
constexpr double RAD = std::numbers::pi / 180.0;
constexpr double UEBERLAUF = 3.4028235e38;  // largest float: a sum of squares beyond it
// Magnitudes below this are treated as zero throughout this file.
constexpr double KLEIN = 0.001;

// Resultant √(a² + b²) with the float overflow rule.
double Betrag(double a, double b) {
  // When the sum of squares reaches UEBERLAUF, the larger magnitude is returned instead of the
  // root.
  const double q = a * a + b * b;
  return q >= UEBERLAUF ? std::max(std::fabs(a), std::fabs(b)) : std::sqrt(q);
}

struct Tripel {
  double x, y, xy;
};

// Principal values and direction (degrees) of a triple.
void Hauptwerte(const Tripel& t, double* gross, double* klein, double* richtung) {
  // The method uses the centre and radius of Mohr's circle. For x 3, y 1 and xy 0: mitte 2, d 1, R
  // 1, giving principal values 3 and 1 with direction 0. When d and xy are both zero the direction
  // is set to 0.
  const double mitte = 0.5 * (t.x + t.y), d = 0.5 * (t.x - t.y);
  const double R = Betrag(d, t.xy);
  *gross = mitte + R;
  *klein = mitte - R;
  *richtung = (t.xy == 0.0 && d == 0.0) ? 0.0 : 0.5 * std::atan2(t.xy, d) * GRAD;
}

double Kleinerer_Hauptwert(const Tripel& t) {
  double g, k, r;
  Hauptwerte(t, &g, &k, &r);
  return k;
}

// The triple in the skew directions a and b (radians).
struct Schief {
  double t1, t2, t12, C, S;
};
Schief Transformieren(const Tripel& t, double a, double b) {
  const double s = std::sin(b - a);
  // k = 1/sin²(b − a). Nearly parallel directions give k = 0 and make every skew value 0. For a =
  // 0 and b = 90° the factor k is 1, and t1, t2, t12 equal x, y, xy.
  const double k = std::fabs(s) < 1e-12 ? 0.0 : 1.0 / (s * s);
  const double sa = std::sin(a), ca = std::cos(a), sb = std::sin(b), cb = std::cos(b);
  Schief r{};
  r.t1 = k * (sb * sb * t.x + cb * cb * t.y - std::sin(2.0 * b) * t.xy);
  r.t2 = k * (sa * sa * t.x + ca * ca * t.y - std::sin(2.0 * a) * t.xy);
  r.t12 = k * (-sa * sb * t.x - ca * cb * t.y + std::sin(a + b) * t.xy);
  // C is the twist magnitude and S the sum of the normal components. Callers form concrete values
  // as S − (t1 + t2 + 2C).
  r.C = std::fabs(r.t12);
  r.S = t.x + t.y;
  return r;
}

// The reinforcement values of one combination.
struct Werte {
  double n1p, n1m, n2p, n2m;  // membrane, per direction and sign
  double m1p, m1m, m2p, m2m;  // bending, bottom (+) and top (−) face
  double Ka, Kb, Kc, Kd;      // concrete values of the bending and the membrane part
};

// Slab face after Baumann / EC 2 (a, b the skew values, T the twist).
void Platte_Seite(double a, double b, double T, double C, double* m1, double* m2) {
  // The demand of each direction is its skew value plus C. If one demand is negative, that
  // direction gets 0 and the other takes its value minus T² over the negative value, floored at 0.
  // For example, a = −3, b = 2, T = C = 1 give m1 = 0 and m2 = 2 + 1/3 ≈ 2.33.
  const bool a_neg = a + C < 0.0, b_neg = b + C < 0.0;
  if (!a_neg && !b_neg) {
    *m1 = a + C;
    *m2 = b + C;
  } else if (a_neg && !b_neg) {
    *m1 = 0.0;
    *m2 = std::max(b - T * T / a, 0.0);
  } else if (!a_neg && b_neg) {
    *m2 = 0.0;
    *m1 = std::max(a - T * T / b, 0.0);
  } else {
    *m1 = *m2 = 0.0;
  }
}

// Plate (membrane) after Baumann: n1, n2 and the concrete value.
void Scheibe_Baumann(const Tripel& t, const Schief& s, double a, double b, double* n1, double* n2,
                     double* K) {
  const double A = s.t1, B = s.t2, T = s.t12, C = s.C;
  const bool a_neg = A + C < 0.0, b_neg = B + C < 0.0;
  if (!a_neg && !b_neg) {
    *n1 = A + C;
    *n2 = B + C;
    *K = s.S - (A + B + 2.0 * C);
    return;
  }
  if (a_neg != b_neg) {
    // One direction carries; the other and the concrete take what is left.
    const bool erste = b_neg;  // direction a carries
    // Only the direction whose demand stays non-negative carries, reduced by T² over the other
    // skew value and floored at 0.
    const double traeger = erste ? std::max(A - T * T / B, 0.0) : std::max(B - T * T / A, 0.0);
    // A carried value below KLEIN falls through to the all-compression result, where every value
    // is the minor principal value.
    if (traeger >= KLEIN) {
      const double r = erste ? a : b, q = erste ? b : a;
      // The carried force along direction r is taken off the triple as traeger · (cos², sin², cos
      // sin). The concrete value is the smaller of the remainder's minor principal value and its
      // normal value in direction q.
      const Tripel rest{t.x - traeger * std::cos(r) * std::cos(r),
                        t.y - traeger * std::sin(r) * std::sin(r),
                        t.xy - traeger * std::cos(r) * std::sin(r)};
      const double normal = rest.x * std::cos(q) * std::cos(q) + rest.y * std::sin(q) * std::sin(q) +
                            2.0 * rest.xy * std::sin(q) * std::cos(q);
      const double k = std::min(Kleinerer_Hauptwert(rest), normal);
      *n1 = erste ? traeger : k;
      *n2 = erste ? k : traeger;
      *K = k;
      return;
    }
  }
  *n1 = *n2 = *K = Kleinerer_Hauptwert(t);
}

Werte Transformation(int art, int verfahren, const Tripel& t1, const Tripel& t2, double a,
                     double b) {
  Werte w{};
  if (verfahren == 2) {
    // Thürlimann on both parts.
    const Tripel membran = art == 6 ? t2 : t1;
    const Tripel biegung = art == 6 ? Tripel{0.0, 0.0, 0.0} : t2;
    const Schief n = Transformieren(membran, a, b), m = Transformieren(biegung, a, b);
    w.n1p = n.t1 + n.C;
    w.n1m = n.t1 - n.C;
    w.n2p = n.t2 + n.C;
    w.n2m = n.t2 - n.C;
    w.m1p = m.t1 + m.C;
    w.m1m = m.t1 - m.C;
    w.m2p = m.t2 + m.C;
    w.m2m = m.t2 - m.C;
    w.Kc = n.S - (n.t1 + n.t2 + 2.0 * n.C);
    w.Ka = m.S - (m.t1 + m.t2 + 2.0 * m.C);
    w.Kd = n.S + 2.0 * n.C - n.t1 - n.t2;
    w.Kb = (m.t1 + m.t2 - 2.0 * m.C) - m.S;
    if (art == 6) {
      // In the membrane-only case both signs of a direction take the positive-twist value, or the
      // negative one when the positive is below 0.
      w.n1p = w.n1m = w.n1p < 0.0 ? w.n1m : w.n1p;
      w.n2p = w.n2m = w.n2p < 0.0 ? w.n2m : w.n2p;
    }
  } else if (verfahren == 0 || verfahren == 1) {
    const Schief s = Transformieren(t2, a, b);
    if (art == 6) {
      double n1, n2, K1, K2;
      if (verfahren == 1) {
        // Each direction takes t + C when that is non-negative, otherwise t − C.
        n1 = s.t1 + s.C >= 0.0 ? s.t1 + s.C : s.t1 - s.C;
        n2 = s.t2 + s.C >= 0.0 ? s.t2 + s.C : s.t2 - s.C;
        K1 = K2 = s.S - (s.t1 + s.t2 + 2.0 * s.C);
      } else {
        Scheibe_Baumann(t2, s, a, b, &n1, &n2, &K1);
        K2 = K1;
      }
      w.n1p = w.n1m = n1;
      w.n2p = w.n2m = n2;
      w.Ka = K1;
      w.Kb = K2;
    } else {
      double u1, u2, o1, o2;
      Platte_Seite(s.t1, s.t2, s.t12, s.C, &u1, &u2);
      // The top face uses the negated skew values with the same twist. Its results are negated
      // back, so the top values are ≤ 0.
      Platte_Seite(-s.t1, -s.t2, s.t12, s.C, &o1, &o2);
      w.m1p = u1;
      w.m2p = u2;
      w.m1m = -o1;
      w.m2m = -o2;
      w.Ka = s.S - (u1 + u2);
      w.Kb = verfahren == 1 ? -s.S - (o1 + o2) : s.S - (o1 + o2);
      if (art == 7) {
        // The membrane part of a shell: the skew values with the twist on both signs.
        const Schief n = Transformieren(t1, a, b);
        w.n1p = n.t1 + n.C;
        w.n1m = n.t1 - n.C;
        w.n2p = n.t2 + n.C;
        w.n2m = n.t2 - n.C;
      }
    }
  } else if (verfahren == 3) {
    // Components without transformation.
    const Tripel membran = art == 6 ? t2 : t1;
    w.n1p = w.n1m = membran.x;
    w.n2p = w.n2m = membran.y;
    if (art != 6) {
      w.m1p = t2.x;
      w.m2p = t2.y;
    }
    w.Ka = art != 6 ? std::min(t2.x, t2.y) : 0.0;
    w.Kc = std::min(membran.x, membran.y);
  } else {
    // Resultants.
    const Tripel membran = art == 6 ? t2 : t1;
    auto resultierende = [](const Tripel& t) {
      const double q = t.x * t.x + t.y * t.y + t.xy * t.xy;
      // Unlike Betrag, an overflowing sum gives 0 here.
      return q >= UEBERLAUF ? 0.0 : std::sqrt(q);
    };
    const double Rn = resultierende(membran), Rm = art == 6 ? 0.0 : resultierende(t2);
    w.n1p = w.n1m = w.n2p = w.n2m = Rn;
    w.m1p = w.m2p = Rm;
    w.m1m = w.m2m = -Rm;
  }
  // Small values are 0; a shell's second value of a direction that hardly differs is the first.
  for (double* v : {&w.n1p, &w.n1m, &w.n2p, &w.n2m, &w.m1p, &w.m1m, &w.m2p, &w.m2m, &w.Ka, &w.Kb,
                    &w.Kc, &w.Kd})
    if (std::fabs(*v) < KLEIN) *v = 0.0;
  if (art == 7) {
    if (std::fabs(w.n1m - w.n1p) < KLEIN) w.n1m = w.n1p;
    if (std::fabs(w.n2m - w.n2p) < KLEIN) w.n2m = w.n2p;
  }
  return w;
}

}  // namespace

StbKombinationsListe Get_StbKombinationsListe(StbBemessungsSatz* satz) {
  // The count and list go in as pointers so that Prepare can replace them, while the extended list
  // is passed as its count and array.
  return {&satz->Anzahl_Lastkombinationen, &satz->Lastkombinationen,
          satz->Anzahl_LastkombinationenErweitert, satz->LastkombinationenErweitert};
}

int Prepare_StbLastkombinationen(StbBemessungsSatz* satz, StbKombinationsListe* liste,
                                 int faktor, int listen_modus) {
  if (satz == nullptr || liste == nullptr || liste->Anzahl == nullptr ||
      liste->Lastkombinationen == nullptr)
    return 0;
  const int n = liste->Anzahl_Erweitert;
  // Each extended combination expands into faktor rows, so both n and faktor must be positive.
  if (n <= 0 || liste->Erweitert == nullptr || faktor <= 0) return 0;
  const int art = satz->Querschnittstyp;
  auto* neu = static_cast<StbLastkombination*>(QWTCalloc(
      __FILE__, __LINE__, "null", static_cast<std::size_t>(faktor) * n, sizeof(StbLastkombination)));
  // The old list is released only after the allocation succeeds. On −1 the caller's list and count
  // are therefore unchanged.
  if (neu == nullptr) return -1;
  Free_And_Null(liste->Lastkombinationen);
  *liste->Lastkombinationen = neu;
  *liste->Anzahl = faktor * n;

  // Directions of the net.
  const int verfahren = satz->Transformationsverfahren;
  double a1 = satz->Richtungswinkel, beta = satz->Zwischenwinkel;
  if (verfahren == 1) beta = 90.0;
  const double* P = satz->Richtungspunkte;
  // Two points give a direction; for example, (0,0) to (1,1) gives 45°. Coincident points give 0°.
  const bool punkte_gleich = P[0] == P[2] && P[1] == P[3];
  const double punkt_winkel = punkte_gleich ? 0.0 : std::atan2(P[3] - P[1], P[2] - P[0]) * GRAD;
  // One direction runs along the points with the second one orthogonal. Two directions take the
  // second along the points, with beta its angle from a1. Three directions are orthogonal, and a
  // is taken per combination from w[5], the direction of the second triple.
  if (satz->Anzahl_Bewehrungsrichtungen == 1) {
    a1 = punkt_winkel;
    beta = 90.0;
  } else if (satz->Anzahl_Bewehrungsrichtungen == 2) {
    beta = punkt_winkel - a1;
  } else if (satz->Anzahl_Bewehrungsrichtungen == 3) {
    beta = 90.0;
  }

  int ergebnis = 0;
  const bool mit_schub = listen_modus == STB_LISTE_HAUPT || listen_modus == STB_LISTE_ERMUEDUNG;
  for (int e = 0; e < n; ++e) {
    StbLastkombinationErweitert& E = liste->Erweitert[e];
    double* w = E.Arbeitswerte;  // [10] .. [19]
    Tripel t1{}, t2{};
    double v0 = 0.0, phi = 0.0;
    if (satz->Hauptwerte_Eingabe == 0) {
      t1 = {E.Kraefte[0], E.Kraefte[1], E.Kraefte[2]};
      t2 = {E.Kraefte[3], E.Kraefte[4], E.Kraefte[5]};
      // w[0] to w[2] hold the larger value, smaller value and direction of the first triple, and
      // w[3] to w[5] those of the second.
      Hauptwerte(t1, &w[0], &w[1], &w[2]);
      Hauptwerte(t2, &w[3], &w[4], &w[5]);
      if (mit_schub) {
        v0 = Betrag(E.Zusatz[0], E.Zusatz[1]);
        phi = (E.Zusatz[0] == 0.0 && E.Zusatz[1] == 0.0)
                  ? 0.0
                  : std::atan2(E.Zusatz[1], E.Zusatz[0]) * GRAD;
      }
    } else {
      // Principal values and directions given.
      auto komponenten = [](double g, double k, double richtung) {
        const double f = richtung * RAD, c = std::cos(f), s = std::sin(f);
        // This rebuilds the components from principal values g, k and a direction. g = 4 and k = 2
        // give (4, 2, 0) at 0° and (2, 4, 0) at 90°.
        return Tripel{g * c * c + k * s * s, g * s * s + k * c * c, std::sin(2.0 * f) * (g - k) / 2.0};
      };
      t1 = komponenten(E.Kraefte[0], E.Kraefte[1], E.Kraefte[2]);
      t2 = komponenten(E.Kraefte[3], E.Kraefte[4], E.Kraefte[5]);
      for (int j = 0; j < 6; ++j) w[j] = E.Kraefte[j];
      v0 = E.Zusatz[0];
      phi = E.Zusatz[1];
    }
    w[6] = v0;
    w[7] = phi;

    // Without a principal value of at least KLEIN, W stays zero, w[8] and w[9] are not written,
    // and no pair carries.
    const bool signifikant = std::fabs(w[0]) >= KLEIN || std::fabs(w[1]) >= KLEIN ||
                             std::fabs(w[3]) >= KLEIN || std::fabs(w[4]) >= KLEIN;
    double a = a1;
    if (signifikant && satz->Anzahl_Bewehrungsrichtungen == 3) a = w[5];
    Werte W{};
    if (signifikant) {
      W = Transformation(art, verfahren, t1, t2, a * RAD, (a + beta) * RAD);
      for (double v : {W.n1p, W.n1m, W.n2p, W.n2m, W.m1p, W.m1m, W.m2p, W.m2m})
        if (std::fabs(v) >= KLEIN) ergebnis = 1;
      // Concrete values of the element.
      auto nicht_negativ = [&](double k) { return k >= 0.0 ? std::min(W.n1p, W.n2p) : k; };
      switch (art) {
        case 5:
          w[8] = 0.0;
          w[9] = std::min(W.Ka, W.Kb);
          break;
        case 6:
          w[8] = std::min({w[3], w[4], W.Ka});
          w[9] = 0.0;
          break;
        default:
          w[8] = std::min(nicht_negativ(W.Kc), nicht_negativ(W.Kd));
          w[9] = std::min(W.Ka, W.Kb);
          break;
      }
    }

    // Shear in the reinforcement directions.
    double d1 = phi - a, d2 = a + beta - phi;
    while (d1 < 0.0) d1 += 360.0;
    while (d2 < 0.0) d2 += 360.0;
    // d1 and d2 are the angles from the first direction to the shear and from the shear to the
    // second direction, made non-negative in 360° steps. With a = 0, beta = 90 and phi = 30, the
    // division gives V1 ≈ 0.866 v0 and V2 = 0.5 v0. When the sine is near zero, both keep v0.
    const double s = std::sin((d1 + d2) * RAD);
    double V1 = v0, V2 = v0;
    if (std::fabs(s) > 1.1920929e-07) {
      V1 = v0 * std::sin(d2 * RAD) / s;
      V2 = v0 * std::sin(d1 * RAD) / s;
    }

    // The strip combinations.
    struct NM {
      double N, M;
    };
    // The slab kind gives four moments, the membrane kind two forces, and the shell eight pairs
    // combining each direction's two membrane values with its two moments. Rows beyond k get N = M
    // = 0.
    NM paare[8]{};
    int k = 0;
    switch (art) {
      case 5:
        paare[0] = {0.0, W.m1p};
        paare[1] = {0.0, W.m1m};
        paare[2] = {0.0, W.m2p};
        paare[3] = {0.0, W.m2m};
        k = 4;
        break;
      case 6:
        paare[0] = {W.n1p, 0.0};
        paare[1] = {W.n2p, 0.0};
        k = 2;
        break;
      default:
        paare[0] = {W.n1p, W.m1p};
        paare[1] = {W.n1m, W.m1p};
        paare[2] = {W.n1p, W.m1m};
        paare[3] = {W.n1m, W.m1m};
        paare[4] = {W.n2p, W.m2p};
        paare[5] = {W.n2m, W.m2p};
        paare[6] = {W.n2p, W.m2m};
        paare[7] = {W.n2m, W.m2m};
        k = 8;
        break;
    }
    bool traegt = false;
    for (int j = 0; j < faktor; ++j) {
      StbLastkombination& L = neu[e * faktor + j];
      const NM p = j < k ? paare[j] : NM{0.0, 0.0};
      L.Faktor = E.Faktor;
      L.N = p.N;
      L.M = p.M;
      L.Weitere[1] = a;
      L.Weitere[2] = beta;
      // Rows in the first half take the first direction's shear. A significant membrane-only
      // combination gives V1 to every row.
      const bool erste_richtung = (art == 6 && signifikant) || j < faktor / 2;
      if (mit_schub) {
        L.Sicherheitsbeiwert = E.Sicherheitsbeiwert;
        L.V = erste_richtung ? V1 : V2;
      }
      if (std::fabs(p.N) >= KLEIN || std::fabs(p.M) >= KLEIN) traegt = true;
    }
    if (signifikant) {
      for (int j = 0; j < faktor; ++j) {
        StbLastkombination& L = neu[e * faktor + j];
        // Once all rows are built, a row keeps its shear only if it carries N or M and at least
        // one row of the combination carries.
        if (!traegt || (std::fabs(L.N) < KLEIN && std::fabs(L.M) < KLEIN)) L.V = 0.0;
      }
    }
  }

  if (listen_modus == STB_LISTE_HAUPT &&
      Create_StbKombinationsErgebnisse(&satz->Kombinationsergebnisse, *liste->Anzahl) != -1)
    return -1;
  return ergebnis;
}
