// Integration of stresses over a polygon section under a strain plane.
//
// The section is turned by the plane's angle so that ε = eps0 + kappa·y' along the turned y'.
// Every element is cut where the strain passes a segment end of the law, so that each piece
// lies in one smooth segment; constant segments use closed forms, the others Gauss–Legendre
// rules (3 points along straight pieces, 5 points in the angle of a circle).
#include "section/polygon_resultants.h"
#include "section/polygon_numbers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "section/polygon_law_table.h"
#include "section/polygon_update.h"

namespace {

// Gauss–Legendre rules on [0, 1].
constexpr double G3_X[3] = {0.11270166537926, 0.5, 0.88729833462074};
constexpr double G3_W[3] = {0.2777777777777778, 0.4444444444444444, 0.2777777777777778};
constexpr double G5_X[5] = {0.04691007703066802, 0.2307653449471585, 0.5, 0.7692346550528415, 0.9530899229693319};
constexpr double G5_W[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445, 0.239314335249683,
                            0.1184634425280945};

// Area integrals of E·{1, y', z', y'², y'z', z'²} entering K (p = 0: row and column 3 stay 0).
struct E_Momente {
  double E = 0, Ey = 0, Ez = 0, Eyy = 0, Eyz = 0, Ezz = 0;
};

void Add_K(Schnittgroessen* out, const E_Momente& m) {
  // column j: ∂R/∂xj with x0 ↔ 1, x1 ↔ y', x2 ↔ z'; rows R0 ↔ 1, R1 ↔ z', R2 ↔ −y'.
  const double col[3][3] = {{m.E, m.Ez, -m.Ey}, {m.Ey, m.Eyz, -m.Eyy}, {m.Ez, m.Ezz, -m.Eyz}};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) out->K[4 * j + i] += col[j][i];
}

// Force F acting at (y, z), and its stiffness Et there.
void Add_Point(Schnittgroessen* out, double F, double y, double z) {
  out->R[0] += F;
  out->R[1] += F * z;
  out->R[2] -= F * y;
}

void Add_Point_K(E_Momente* m, double Et, double y, double z) {
  m->E += Et;
  m->Ey += Et * y;
  m->Ez += Et * z;
  m->Eyy += Et * y * y;
  m->Eyz += Et * y * z;
  m->Ezz += Et * z * z;
}

double Strain(const Gesetz_Arbeitsbereich* w, double y) { return w->ebene.eps0 + w->ebene.kappa * y; }

// Segment for a strain, null when above the table or empty.
const Linienabschnitt* Segment_At(const Gesetz_Arbeitsbereich* w, double strain) {
  int i = Find_Linienabschnitt(w, strain);
  if (i < 0 || w->abschnitte[i].kind < 0) return nullptr;
  return &w->abschnitte[i];
}

// Cut points of [ya, yb] (ya < yb) where the strain passes a segment end.
std::vector<double> Cuts(const Gesetz_Arbeitsbereich* w, double ya, double yb) {
  std::vector<double> cuts{ya, yb};
  const double k = w->ebene.kappa;
  if (k != 0) {
    for (int i = 0; i < w->anzahl && i < Linienabschnitte_Max; ++i) {
      double y = (w->abschnitte[i].eps_end - w->ebene.eps0) / k;
      if (y > ya && y < yb) cuts.push_back(y);
    }
  }
  std::sort(cuts.begin(), cuts.end());
  return cuts;
}

void Rotate_Back(Schnittgroessen* s, double alpha) {
  const double sn = std::sin(alpha), c = std::cos(alpha);
  const double r1 = s->R[1], r2 = s->R[2];
  s->R[1] = c * r1 - sn * r2;
  s->R[2] = c * r2 + sn * r1;
  // Rows 1 and 2 (R1, R2) and columns 1 and 2 (x1, x2) turn alike.
  for (int j = 0; j < 4; ++j) {
    double& a = s->K[4 * j + 1];
    double& b = s->K[4 * j + 2];
    const double ka = a, kb = b;
    a = c * ka - sn * kb;
    b = c * kb + sn * ka;
  }
  for (int i = 0; i < 4; ++i) {
    double& a = s->K[4 * 1 + i];
    double& b = s->K[4 * 2 + i];
    const double ka = a, kb = b;
    a = c * ka - sn * kb;
    b = c * kb + sn * ka;
  }
}

void Accumulate(Schnittgroessen* out, const Schnittgroessen& add) {
  for (int i = 0; i < 4; ++i) out->R[i] += add.R[i];
  for (int i = 0; i < 16; ++i) out->K[i] += add.K[i];
}

}  // namespace

int Integrate_Punktgruppe(const Gesetz_Arbeitsbereich* work, const Querschnittsgruppe* group, double weight,
                          Schnittgroessen* out, int flags) {
  E_Momente m;
  for (int i = 0; i < PtrArr_Count(group->items); ++i) {
    auto* p = static_cast<Gruppenpunkt*>(PtrArr_Get(group->items, i));
    if (p == nullptr) continue;
    const double y = p->knoten->yw, z = p->knoten->zw, eps = Strain(work, y);
    const Linienabschnitt* s = Segment_At(work, eps);
    if (s == nullptr) continue;
    double sigma, E;
    Eval_Linienabschnitt(s, 1.0, eps, &sigma, &E);
    Add_Point(out, sigma * p->Flaeche * weight, y, z);
    if ((flags & Integration_Steifigkeit) && s->kind != 0) Add_Point_K(&m, E * p->Flaeche * weight, y, z);
  }
  if (flags & Integration_Steifigkeit) Add_K(out, m);
  return 1;
}

// Green's theorem over one straight edge: ∫∫f(y')·z'^m dA = −∮ f(y')·z'^(m+1)/(m+1) dy'.
int Integrate_Kante(const Gesetz_Arbeitsbereich* work, const Querschnittsknoten* anf, const Querschnittsknoten* end,
                    double weight, Schnittgroessen* out, int flags) {
  double y1 = anf->yw, z1 = anf->zw, y2 = end->yw, z2 = end->zw;
  if (y1 == y2) return 1;
  double sign = 1;
  if (y1 > y2) {
    std::swap(y1, y2);
    std::swap(z1, z2);
    sign = -1;
  }
  const double dzdy = (z2 - z1) / (y2 - y1);
  const std::vector<double> cuts = Cuts(work, y1, y2);
  double N = 0, Mz = 0, My = 0;          // ∫zσ dy, ∫z²σ dy, ∫yzσ dy
  double kE = 0, kEy = 0, kEyy = 0, kEz2 = 0, kEyz2 = 0, kEz3 = 0;  // ∫E·{z, yz, y²z, z², yz², z³} dy
  for (std::size_t c = 0; c + 1 < cuts.size(); ++c) {
    const double ya = cuts[c], yb = cuts[c + 1], d = yb - ya;
    if (d <= 0) continue;
    const double za = z1 + (ya - y1) * dzdy, zb = z1 + (yb - y1) * dzdy;
    const Linienabschnitt* s = Segment_At(work, Strain(work, 0.5 * (ya + yb)));
    if (s == nullptr) continue;
    if (s->kind == 0) {
      const double s0 = s->sigma0;
      N += s0 * d * (za + zb) / 2;
      Mz += s0 * d * (za * za + za * zb + zb * zb) / 3;
      My += s0 * d * ((ya + yb) * (za + zb) + ya * za + yb * zb) / 6;
      continue;
    }
    for (int g = 0; g < 3; ++g) {
      const double y = ya + G3_X[g] * d, z = za + G3_X[g] * (zb - za), w = G3_W[g] * d;
      double sigma, E;
      Eval_Linienabschnitt(s, 1.0, Strain(work, y), &sigma, &E);
      N += w * z * sigma;
      Mz += w * z * z * sigma;
      My += w * y * z * sigma;
      if (flags & Integration_Steifigkeit) {
        kE += w * E * z;
        kEy += w * E * y * z;
        kEyy += w * E * y * y * z;
        kEz2 += w * E * z * z;
        kEyz2 += w * E * y * z * z;
        kEz3 += w * E * z * z * z;
      }
    }
  }
  out->R[0] += -sign * weight * N;
  out->R[1] += -sign * weight * Mz / 2;
  out->R[2] += sign * weight * My;
  if (flags & Integration_Steifigkeit) {
    const double f = -sign * weight;
    E_Momente m;
    m.E = f * kE;
    m.Ey = f * kEy;
    m.Eyy = f * kEyy;
    m.Ez = f * kEz2 / 2;
    m.Eyz = f * kEyz2 / 2;
    m.Ezz = f * kEz3 / 3;
    Add_K(out, m);
  }
  return 1;
}

// Disc cut into bands at the angles θ (y' = yc − r·cos θ) where the strain passes a segment
// end; dA = 2r²·sin²θ dθ, and each band is symmetric about the centre's z'.
int Integrate_Kreis(const Gesetz_Arbeitsbereich* work, const Querschnittsknoten* mitte, double radius, double weight,
                    Schnittgroessen* out, int flags) {
  if (radius == 0) return 1;
  double r = radius;
  if (r < 0) {
    r = -r;
    weight = -weight;
  }
  const double yc = mitte->yw, zc = mitte->zw;
  std::vector<double> thetas{0.0, Pi};
  for (double y : Cuts(work, yc - r, yc + r)) {
    if (y <= yc - r || y >= yc + r) continue;
    thetas.push_back(std::acos(std::clamp((yc - y) / r, -1.0, 1.0)));
  }
  std::sort(thetas.begin(), thetas.end());
  double F = 0, Fy = 0;  // ∫σ dA, ∫y'σ dA
  E_Momente m;
  double Ez2_extra = 0;  // ∫E·(z' − zc)² dA
  for (std::size_t c = 0; c + 1 < thetas.size(); ++c) {
    const double t1 = thetas[c], t2 = thetas[c + 1], dt = t2 - t1;
    if (dt <= 0) continue;
    const double ymid = yc - r * std::cos(0.5 * (t1 + t2));
    const Linienabschnitt* s = Segment_At(work, Strain(work, ymid));
    if (s == nullptr) continue;
    if (s->kind == 0) {
      const double band = dt - std::cos(t1 + t2) * std::sin(dt);
      const double s1 = std::sin(t1), s2 = std::sin(t2);
      F += s->sigma0 * r * r * band;
      Fy += s->sigma0 * r * r * (yc * band + (2 * r / 3) * (s1 * s1 * s1 - s2 * s2 * s2));
      continue;
    }
    // The integrand is a trigonometric one: one 5-point rule over a wide band (up to the
    // whole disc) is off by about 1.5 % in the second moment, so the band is taken in pieces
    // of at most π/8, each with the 5-point rule (then exact to rounding).
    const int pieces = static_cast<int>(std::ceil(dt / (Pi / 8)));
    const double h = dt / pieces;
    for (int piece = 0; piece < pieces; ++piece) {
      for (int g = 0; g < 5; ++g) {
        const double th = t1 + (piece + G5_X[g]) * h, sn = std::sin(th);
        const double y = yc - r * std::cos(th);
        const double dA = G5_W[g] * h * 2 * r * r * sn * sn;
        double sigma, E;
        Eval_Linienabschnitt(s, 1.0, Strain(work, y), &sigma, &E);
        F += dA * sigma;
        Fy += dA * y * sigma;
        if (flags & Integration_Steifigkeit) {
          m.E += dA * E;
          m.Ey += dA * E * y;
          m.Eyy += dA * E * y * y;
          Ez2_extra += G5_W[g] * h * E * (2.0 / 3.0) * r * r * r * r * sn * sn * sn * sn;
        }
      }
    }
  }
  out->R[0] += weight * F;
  out->R[1] += weight * zc * F;
  out->R[2] -= weight * Fy;
  if (flags & Integration_Steifigkeit) {
    E_Momente k;
    k.E = weight * m.E;
    k.Ey = weight * m.Ey;
    k.Eyy = weight * m.Eyy;
    k.Ez = weight * zc * m.E;
    k.Eyz = weight * zc * m.Ey;
    k.Ezz = weight * (zc * zc * m.E + Ez2_extra);
    Add_K(out, k);
  }
  return 1;
}

int Integrate_Liniengruppe(const Gesetz_Arbeitsbereich* work, const Querschnittsgruppe* group, double weight,
                           Schnittgroessen* out, int flags) {
  E_Momente m;
  for (int i = 0; i < PtrArr_Count(group->items); ++i) {
    auto* l = static_cast<Gruppenlinie*>(PtrArr_Get(group->items, i));
    if (l == nullptr) continue;
    double y1 = l->kante->anf->yw, z1 = l->kante->anf->zw, y2 = l->kante->end->yw, z2 = l->kante->end->zw;
    if (y1 > y2) {
      std::swap(y1, y2);
      std::swap(z1, z2);
    }
    const double length = std::hypot(y2 - y1, z2 - z1), f = l->Dicke * weight;
    // Pieces by the parameter u along the edge (one piece when the edge is parallel to z').
    std::vector<double> us{0.0, 1.0};
    if (y2 > y1)
      for (double y : Cuts(work, y1, y2)) us.push_back((y - y1) / (y2 - y1));
    std::sort(us.begin(), us.end());
    for (std::size_t c = 0; c + 1 < us.size(); ++c) {
      const double ua = us[c], ub = us[c + 1], du = ub - ua;
      if (du <= 0) continue;
      auto at = [&](double u, double* y, double* z) {
        *y = y1 + u * (y2 - y1);
        *z = z1 + u * (z2 - z1);
      };
      double ym, zm;
      at(0.5 * (ua + ub), &ym, &zm);
      const Linienabschnitt* s = Segment_At(work, Strain(work, ym));
      if (s == nullptr) continue;
      const double piece = length * du;
      if (s->kind == 0) {
        Add_Point(out, s->sigma0 * piece * f, ym, zm);
        continue;
      }
      for (int g = 0; g < 3; ++g) {
        double y, z, sigma, E;
        at(ua + G3_X[g] * du, &y, &z);
        Eval_Linienabschnitt(s, 1.0, Strain(work, y), &sigma, &E);
        Add_Point(out, sigma * piece * G3_W[g] * f, y, z);
        if (flags & Integration_Steifigkeit) Add_Point_K(&m, E * piece * G3_W[g] * f, y, z);
      }
    }
  }
  if (flags & Integration_Steifigkeit) Add_K(out, m);
  return 1;
}

int Integrate_Gruppe(const Gesetz_Arbeitsbereich* work, const Querschnittsgruppe* group, double weight,
                     Schnittgroessen* out, int flags) {
  switch (group->art) {
    case Gruppe_Punkte:
      return Integrate_Punktgruppe(work, group, weight, out, flags);
    case Gruppe_Flaeche:
      for (int i = 0; i < PtrArr_Count(group->items); ++i) {
        auto* e = static_cast<Querschnittskante*>(PtrArr_Get(group->items, i));
        if (e != nullptr) Integrate_Kante(work, e->anf, e->end, weight, out, flags);
      }
      return 1;
    case Gruppe_Kreis:
      return Integrate_Kreis(work, group->mitte, group->radius, weight, out, flags);
    case Gruppe_Linien:
      return Integrate_Liniengruppe(work, group, weight, out, flags);
    default:
      return 0;
  }
}

int Calc_Gruppe_Schnittgroessen(Querschnitt* q, Spannungsdehnungslinie* law, const Dehnungsebene* plane,
                                const Querschnittsgruppe* group, double weight, Schnittgroessen* out, int flags) {
  if (weight == 0) return 1;
  Dehnungsebene eff = *plane;
  const Dehnungsebene& v = law->arbeit.vordehnung;
  if (v.eps0 != 0 || v.kappa != 0) {
    const double f = Get_Engine_Vordehnungsfaktor();
    const Dehnungsebene base{0, plane->eps0, plane->kappa, 0};
    const Dehnungsebene pre{v.alpha, v.eps0 * f, v.kappa * f, v.wert4};
    Combine_Dehnungsebenen(&base, &pre, &eff);
  }
  law->arbeit.ebene = eff;
  const bool turn = eff.kappa != 0 && std::fabs(eff.alpha) > 1e-10;
  law->arbeit.ebene.alpha = 0;
  law->arbeit.ebene.wert4 = 0;
  if (!turn) return Integrate_Gruppe(&law->arbeit, group, weight, out, flags);
  Querschnitt_Drehung d;
  Turn_Querschnitt(&d, q, eff.alpha);
  Schnittgroessen part{};
  int ok = Integrate_Gruppe(&law->arbeit, group, weight, &part, flags);
  Rotate_Back(&part, eff.alpha);
  Restore_Querschnitt(&d);
  Accumulate(out, part);
  return ok;
}

int Calc_Schnittgroessen(Querschnitt* q, const Dehnungsebene* plane, Schnittgroessen* out, double stahl_faktor,
                         int flags) {
  if (q == nullptr || plane == nullptr || out == nullptr) return 0;
  Querschnitt_Drehung d;
  int ok = Turn_Querschnitt(&d, q, plane->alpha);
  // The section now stands turned by α: the groups see the plane with angle 0.
  const Dehnungsebene turned{0, plane->eps0, plane->kappa, plane->wert4};
  Schnittgroessen acc{};
  for (int i = 0; i < PtrArr_Count(q->gruppen); ++i) {
    auto* g = static_cast<Querschnittsgruppe*>(PtrArr_Get(q->gruppen, i));
    if (g == nullptr || g->gesetz == nullptr) continue;
    Spannungsdehnungslinie* law = g->gesetz;
    double weight = g->vorgabe.faktor;
    if (Get_Gesetz_Typ(law) == Gesetz_Typ_Stahl && g->vorgabe.modus != 0) weight *= stahl_faktor;
    if (weight == 0) continue;
    if (!Calc_Gruppe_Schnittgroessen(q, law, &turned, g, weight, &acc, flags)) ok = 0;
    if (law->kurve != nullptr && law->kurve != law && law->kurve_gewicht != 0) {
      Schnittgroessen second{};
      if (!Calc_Gruppe_Schnittgroessen(q, law->kurve, &turned, g, weight * law->kurve_gewicht, &second, flags))
        ok = 0;
      Accumulate(&acc, second);
    }
  }
  if (plane->alpha != 0) Rotate_Back(&acc, plane->alpha);
  Restore_Querschnitt(&d);
  Accumulate(out, acc);
  return ok;
}

int Calc_Schnittgroessen_Steifigkeit(Querschnitt* q, const Dehnungsebene* plane, double stahl_faktor,
                                     Schnittgroessen* out) {
  if (out == nullptr || q == nullptr || plane == nullptr) return 0;
  *out = Schnittgroessen{};
  return Calc_Schnittgroessen(q, plane, out, stahl_faktor, 0xff);
}

int Calc_Schnittgroessen_Resultierende(Querschnitt* q, const Dehnungsebene* plane, double stahl_faktor,
                                       double out[4]) {
  if (out == nullptr) return 0;
  for (int i = 0; i < 4; ++i) out[i] = 0;
  if (q == nullptr || plane == nullptr) return 0;
  Schnittgroessen s{};
  int ok = Calc_Schnittgroessen(q, plane, &s, stahl_faktor, Integration_Resultierende);
  for (int i = 0; i < 4; ++i) out[i] = s.R[i];
  return ok;
}

int Calc_Grenz_Schnittgroessen(Querschnitt* q, const Grenzzustand* grenz, double stahl_faktor, double out[4]) {
  if (q == nullptr || grenz == nullptr || out == nullptr) return 0;
  Dehnungsebene plane;
  if (!Calc_Grenzdehnungsebene(q, grenz, &plane)) return 0;
  return Calc_Schnittgroessen_Resultierende(q, &plane, stahl_faktor, out);
}

int Add_Schnittgroessen(const Schnittgroessen* a, const Schnittgroessen* b, Schnittgroessen* out) {
  if (out == nullptr) return 0;
  Schnittgroessen sum{};
  if (a != nullptr) Accumulate(&sum, *a);
  if (b != nullptr) Accumulate(&sum, *b);
  *out = sum;
  return 1;
}

int Calc_Zug_Druck_Resultierende(Querschnitt* q, const Dehnungsebene* plane, double stahl_faktor, double out[6]) {
  if (q == nullptr || plane == nullptr || out == nullptr) return 0;
  for (int part = 0; part < 2; ++part) {
    Cut_Spannungsdehnungslinien(q, part == 0 ? 1 : 2);
    double R[4];
    Calc_Schnittgroessen_Resultierende(q, plane, stahl_faktor, R);
    double* o = out + 3 * part;
    o[0] = R[0];
    o[1] = R[0] != 0 ? -R[2] / R[0] : 0.0;
    o[2] = R[0] != 0 ? R[1] / R[0] : 0.0;
  }
  Cut_Spannungsdehnungslinien(q, 0);
  return 1;
}
