// Capacity searches of a polygon section: load factor of given forces up to the strain limits.
#include "section/polygon_capacity.h"
#include "section/polygon_numbers.h"

#include <algorithm>
#include <cmath>

#include "section/hybrid_solver.h"
#include "section/polygon_equilibrium.h"
#include "section/polygon_resultants.h"
#include "section/powell_enorm.h"

namespace {

double Norm3(const double v[4]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }
double Norm4(const double v[4]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2] + v[3] * v[3]); }

// R about the origin → weighted, about the context's reference point.
void Weighted_Moved(const Suchkontext& k, const double R[4], double out[4]) {
  Move_Schnittgroessen(R, k.y0, k.z0, out);
  for (int i = 0; i < 4; ++i) out[i] *= k.w[i];
}

// Direction residuals with the sign a zero resultant takes.
void Direction_Residuals(const double R[4], bool zero_positive, double f[2], double Rhat[3], double* len) {
  const Suchkontext& k = Get_Suchkontext();
  double Rm[4];
  Weighted_Moved(k, R, Rm);
  const double r = Norm3(Rm);
  *len = r;
  if (r > 0) {
    for (int i = 0; i < 3; ++i) Rhat[i] = Rm[i] / r;
  } else {
    Rhat[0] = zero_positive ? 1.0 : -1.0;
    Rhat[1] = Rhat[2] = 0;
  }
  for (int m = 0; m < 2; ++m) f[m] = k.D[m][0] * Rhat[0] + k.D[m][1] * Rhat[1] + k.D[m][2] * Rhat[2];
}

void Build_Basis_Once() {
  Suchkontext& k = Get_Suchkontext();
  if (k.basis) return;
  Init_Richtungsbasis(k.F, 3, k.D);
  k.basis = true;
}

double Utilisation(const Dehnungsebene& plane, double fallback) {
  const Suchkontext& k = Get_Suchkontext();
  double u[3];
  if (!Calc_Dehnungsausnutzung(k.q, &plane, u)) return fallback;
  return u[2];
}

// Resultants of the ultimate state (α, s) about the origin; 0 when the state fails.
int Boundary_Resultants(double s, double alpha, double R[4]) {
  const Suchkontext& k = Get_Suchkontext();
  const Grenzzustand g{alpha, s};
  return Calc_Grenz_Schnittgroessen(k.q, &g, k.stahl_faktor, R);
}

using Boundary_Residual = bool (*)(double s, double alpha, double f[2]);

bool Boundary_Direction(double s, double alpha, double f[2]) {
  double R[4], Rhat[3], len;
  if (!Boundary_Resultants(s, alpha, R)) {
    f[0] = f[1] = 0;
    return false;
  }
  Direction_Residuals(R, s >= 16, f, Rhat, &len);
  return true;
}

bool Boundary_Angle(double s, double alpha, double f[2]) {
  double R[4];
  if (!Boundary_Resultants(s, alpha, R)) {
    f[0] = f[1] = 0;
    return false;
  }
  Calc_Winkelresiduen(R, f);
  return true;
}

// Step limit of the boundary solves: at most 0.35 rad in α and, in s, 2 away from the ends of
// the domain, less near them.
void Limit_Boundary_Step(const double* x, double* step) {
  const double s = x[0];
  double sp = s;
  if (s >= 30) sp = 33 - s;
  double L = 2;
  if (s <= 3 || s >= 30) {
    if (std::fabs(sp) < 1) L = 0.5;
    else if (std::fabs(sp) < 4) L = std::fabs(sp) / 2;
  }
  const double a = step[0] / L, b = step[1] * 2.857142857142857;
  const double m = a * a + b * b;
  if (m > 1.0000000000000002) {
    const double scale = 1 / std::sqrt(m);
    step[0] *= scale;
    step[1] *= scale;
  }
}

int Boundary_Callback(Boundary_Residual fn, bool central_alpha, double h, std::int32_t* n, double* x, double* fvec,
                      double* fjac, std::int32_t* ldfjac, std::int32_t* iflag) {
  Suchkontext& k = Get_Suchkontext();
  Build_Basis_Once();
  if (*iflag == 1) {
    if (fn(x[0], x[1], fvec) && fvec[0] * fvec[0] + fvec[1] * fvec[1] <= k.tol2) *iflag = -1;
  } else if (*iflag == 2) {
    const int ld = *ldfjac;
    double f0[2], fs[2], fa[2], fb[2];
    fn(x[0], x[1], f0);
    if (central_alpha) {
      // ∂f/∂s backwards, ∂f/∂α central.
      fn(x[0] - h, x[1], fs);
      fn(x[0], x[1] + h, fa);
      fn(x[0], x[1] - h, fb);
      for (int i = 0; i < 2; ++i) {
        fjac[i] = (f0[i] - fs[i]) / h;
        fjac[i + ld] = (fa[i] - fb[i]) / (2 * h);
      }
    } else {
      fn(x[0] + h, x[1], fs);
      fn(x[0], x[1] + h, fa);
      for (int i = 0; i < 2; ++i) {
        fjac[i] = (fs[i] - f0[i]) / h;
        fjac[i + ld] = (fa[i] - f0[i]) / h;
      }
    }
  } else if (*iflag == 3) {
    Limit_Boundary_Step(x, fvec);
  }
  (void)n;
  return 0;
}

}  // namespace

int Calc_Referenzschnittgroessen(Querschnitt* q, const double F[4], double stahl_faktor, double ref[4],
                                 double punkt[2]) {
  if (q == nullptr || F == nullptr || ref == nullptr || punkt == nullptr) return 0;
  double R[4] = {0, 0, 0, 0};
  const Grenzzustand axial{0, F[0] > 0 ? 33.0 : 0.0};
  Calc_Grenz_Schnittgroessen(q, &axial, stahl_faktor, R);
  ref[0] = std::max(std::fabs(F[0]), std::fabs(R[0]));
  ref[3] = std::max(std::fabs(F[3]), std::fabs(R[3]));
  punkt[0] = punkt[1] = 0;
  if (std::fabs(R[0]) > 1e-6 * std::sqrt(R[1] * R[1] + R[2] * R[2])) {
    punkt[0] = -R[2] / R[0];
    punkt[1] = R[1] / R[0];
  }
  double Fm[4], Rm[4];
  Move_Schnittgroessen(F, punkt[0], punkt[1], Fm);
  const Grenzzustand my{Fm[1] < 0 ? -Pi / 2 : Pi / 2, 12};
  Calc_Grenz_Schnittgroessen(q, &my, stahl_faktor, R);
  Move_Schnittgroessen(R, punkt[0], punkt[1], Rm);
  ref[1] = std::max(std::fabs(Fm[1]), std::fabs(Rm[1]));
  const Grenzzustand mz{Fm[2] < 0 ? 0.0 : Pi, 12};
  Calc_Grenz_Schnittgroessen(q, &mz, stahl_faktor, R);
  Move_Schnittgroessen(R, punkt[0], punkt[1], Rm);
  ref[2] = std::max(std::fabs(Fm[2]), std::fabs(Rm[2]));
  return 1;
}

int Init_Grenzzustand_Richtung(Querschnitt* q, const double F[4], const double punkt[2], const double w[4],
                               double stahl_faktor, Grenzzustand* out) {
  if (q == nullptr || F == nullptr || punkt == nullptr || w == nullptr || out == nullptr) return 0;
  double Fm[4];
  Move_Schnittgroessen(F, punkt[0], punkt[1], Fm);
  const double Nw = w[0] * Fm[0], Mw = std::hypot(w[1] * Fm[1], w[2] * Fm[2]);
  if (Nw == 0 && Mw == 0) {
    *out = Grenzzustand{0, 16};
    return 1;
  }
  // Elevation of F above the moment plane: 30/π per radian, pure bending 16, pure
  // compression 1; every direction steeper than 24° into tension starts at 20.
  const double phi = std::atan2(Nw, Mw);
  double s = 9.549296585513721 * phi + 16;
  if (phi > 0.41887902047863906) s = 20;
  if (phi < -Pi / 2) s = 1;

  // Moments per unit curvature along y' (α1) and along z' (α2) at this s; the curvature whose
  // combination reproduces (My', Mz') gives α.
  double alpha = 0;
  const double My = Fm[1], Mz = Fm[2];
  if (My != 0 || Mz != 0) {
    auto unit_moments = [&](double a, double component, double fallback_y, double fallback_z, double m[2]) {
      Dehnungsebene e;
      double R[4], Rm[4];
      const Grenzzustand g{a, s};
      if (Calc_Grenzdehnungsebene(q, &g, &e) && e.kappa != 0 && Calc_Schnittgroessen_Resultierende(q, &e, stahl_faktor, R)) {
        Move_Schnittgroessen(R, punkt[0], punkt[1], Rm);
        const double k = e.kappa * component;
        m[0] = Rm[1] / k;
        m[1] = Rm[2] / k;
      } else {
        m[0] = fallback_y;
        m[1] = fallback_z;
      }
    };
    const double a1 = Mz >= 0 ? Pi : 0.0, a2 = My >= 0 ? Pi / 2 : -Pi / 2;
    double m1[2], m2[2];
    unit_moments(a1, std::cos(a1), 0, -1, m1);  // curvature along y' bends with −Mz
    unit_moments(a2, std::sin(a2), 1, 0, m2);   // curvature along z' bends with +My
    const double det = m1[0] * m2[1] - m2[0] * m1[1];
    if (std::fabs(det) > 1e-12 * std::hypot(m1[0], m1[1]) * std::hypot(m2[0], m2[1])) {
      const double ky = (My * m2[1] - m2[0] * Mz) / det, kz = (m1[0] * Mz - m1[1] * My) / det;
      alpha = std::atan2(kz, ky);
    } else {
      alpha = std::atan2(Mz, My) + Pi / 2;
    }
  }

  // Similarity of the weighted resultants of (α, s) with the weighted F.
  const double Fw[3] = {w[0] * Fm[0], w[1] * Fm[1], w[2] * Fm[2]};
  const double Fn = Norm3(Fw);
  auto similarity = [&](double ss) {
    double R[4], Rm[4];
    const Grenzzustand g{alpha, ss};
    if (!Calc_Grenz_Schnittgroessen(q, &g, stahl_faktor, R)) return -1.0;
    Move_Schnittgroessen(R, punkt[0], punkt[1], Rm);
    const double Rw[3] = {w[0] * Rm[0], w[1] * Rm[1], w[2] * Rm[2]};
    const double Rn = Norm3(Rw);
    if (Rn == 0 || Fn == 0) return -1.0;
    return (Rw[0] * Fw[0] + Rw[1] * Fw[1] + Rw[2] * Fw[2]) / (Rn * Fn);
  };
  double g = similarity(s);
  if (g < 0.5) {
    const double first = F[0] > 0 ? 0.5 : -0.5;
    double dir = 0;
    for (double d : {first, -first}) {
      const double sn = s + d;
      if (sn < 0 || sn > 33) continue;
      const double gn = similarity(sn);
      if (gn > g) {
        dir = d;
        s = sn;
        g = gn;
        break;
      }
    }
    while (dir != 0) {
      const double sn = s + dir;
      if (sn < 0 || sn > 33) break;
      const double gn = similarity(sn);
      if (!(gn > g)) break;
      s = sn;
      g = gn;
    }
  }
  *out = Grenzzustand{alpha, s};
  return 1;
}

int Init_Richtungsbasis(const double F[4], int n, double D[3][4]) {
  if (n < 2) n = 2;
  if (n > 4) n = 4;
  double u[4] = {0, 0, 0, 0};
  double len = 0;
  for (int i = 0; i < n; ++i) len += F[i] * F[i];
  len = std::sqrt(len);
  if (len > 0) {
    for (int i = 0; i < n; ++i) u[i] = F[i] / len;
  } else {
    u[0] = 1;
  }
  int order[4] = {0, 1, 2, 3};
  std::stable_sort(order, order + n, [&](int a, int b) { return 1 - u[a] * u[a] > 1 - u[b] * u[b]; });
  for (int b = 0; b < 3; ++b)
    for (int j = 0; j < 4; ++j) D[b][j] = 0;
  int built = 0;
  for (int c = 0; c < n && built < n - 1; ++c) {
    const int i = order[c];
    double v[4] = {0, 0, 0, 0};
    for (int j = 0; j < n; ++j) v[j] = (i == j ? 1.0 : 0.0) - u[i] * u[j];
    for (int b = 0; b < built; ++b) {
      double dot = 0;
      for (int j = 0; j < n; ++j) dot += D[b][j] * v[j];
      for (int j = 0; j < n; ++j) v[j] -= dot * D[b][j];
    }
    double vn = 0;
    for (int j = 0; j < n; ++j) vn += v[j] * v[j];
    vn = std::sqrt(vn);
    if (vn < 1e-8) continue;  // a vanishing row: the next axis takes its place
    for (int j = 0; j < n; ++j) D[built][j] = v[j] / vn;
    ++built;
  }
  return 1;
}

int Calc_Richtungsresiduen(const double R[4], double s, double f[2]) {
  double Rhat[3], len;
  Direction_Residuals(R, s >= 16, f, Rhat, &len);
  return 1;
}

int Calc_Winkelresiduen(const double R[4], double f[2]) {
  const Suchkontext& k = Get_Suchkontext();
  double Rw[4];
  Weighted_Moved(k, R, Rw);
  const double RM = std::hypot(Rw[1], Rw[2]);
  f[0] = std::atan2(k.FM * Rw[0] - k.F[0] * RM, RM * k.FM + Rw[0] * k.F[0]) * k.winkel_gewicht[0];
  f[1] = std::atan2(k.F[1] * Rw[2] - Rw[1] * k.F[2], k.F[2] * Rw[2] + Rw[1] * k.F[1]) * k.winkel_gewicht[1];
  return 1;
}

int Residuum_Traglast(std::int32_t* n, double* x, double* fvec, double* fjac, std::int32_t* ldfjac,
                      std::int32_t* iflag) {
  Suchkontext& k = Get_Suchkontext();
  Build_Basis_Once();
  const Dehnungsebene plane = Unbekannte_zu_Dehnungsebene(x);
  if (*iflag == 1) {
    const double u = Utilisation(plane, k.ziel);
    double R[4], Rhat[3], len;
    Calc_Schnittgroessen_Resultierende(k.q, &plane, k.stahl_faktor, R);
    Direction_Residuals(R, plane.eps0 >= 0, fvec, Rhat, &len);
    fvec[2] = k.ziel - u;
    if (fvec[0] * fvec[0] + fvec[1] * fvec[1] + fvec[2] * fvec[2] <= k.tol2) *iflag = -1;
  } else if (*iflag == 2) {
    const int ld = *ldfjac;
    Schnittgroessen s{};
    Calc_Schnittgroessen_Steifigkeit(k.q, &plane, k.stahl_faktor, &s);
    double f[2], Rhat[3], len;
    Direction_Residuals(s.R, plane.eps0 >= 0, f, Rhat, &len);
    const double r = len > 0 ? len : 1.0;
    for (int j = 0; j < 3; ++j) {
      const double sign = j == 0 ? -1.0 : 1.0;  // the first unknown is −eps0
      double dR[4], dRw[4];
      for (int i = 0; i < 4; ++i) dR[i] = sign * s.K[4 * j + i];
      // Moving a derivative to the reference point is the same linear map as for R.
      Weighted_Moved(k, dR, dRw);
      const double proj = Rhat[0] * dRw[0] + Rhat[1] * dRw[1] + Rhat[2] * dRw[2];
      for (int m = 0; m < 2; ++m) {
        const double Dd = k.D[m][0] * dRw[0] + k.D[m][1] * dRw[1] + k.D[m][2] * dRw[2];
        fjac[m + j * ld] = (Dd - f[m] * proj) / r;
      }
      // The utilisation row by central differences, step 0.001.
      double xm[3] = {x[0], x[1], x[2]}, xp[3] = {x[0], x[1], x[2]};
      xm[j] -= 0.001;
      xp[j] += 0.001;
      const double um = Utilisation(Unbekannte_zu_Dehnungsebene(xm), k.ziel);
      const double up = Utilisation(Unbekannte_zu_Dehnungsebene(xp), k.ziel);
      fjac[2 + j * ld] = (um - up) * 500;
    }
  }
  (void)n;
  return 0;
}

int Residuum_Grenzzustand(std::int32_t* n, double* x, double* fvec, double* fjac, std::int32_t* ldfjac,
                          std::int32_t* iflag) {
  return Boundary_Callback(Boundary_Direction, true, 0.001, n, x, fvec, fjac, ldfjac, iflag);
}

int Residuum_Grenzzustand_Winkel(std::int32_t* n, double* x, double* fvec, double* fjac, std::int32_t* ldfjac,
                                 std::int32_t* iflag) {
  return Boundary_Callback(Boundary_Angle, false, 0.0001, n, x, fvec, fjac, ldfjac, iflag);
}

namespace {

// Context of a capacity solve: section, scale, reference point, tolerance, F about the point.
void Setup_Capacity(Querschnitt* q, const double F[4], const double punkt[2], double stahl_faktor,
                    const Suchparameter& p) {
  Suchkontext& k = Get_Suchkontext();
  k.q = q;
  k.stahl_faktor = stahl_faktor;
  k.y0 = punkt[0];
  k.z0 = punkt[1];
  k.tol2 = p.toleranz * p.toleranz;
  k.basis = false;
  k.winkel_gewicht[0] = k.winkel_gewicht[1] = 1.0;
}

void Reference_Weights(const double ref[4], double w[4]) {
  const double M = std::hypot(ref[1], ref[2]);
  w[0] = ref[0] > 0 ? 1 / ref[0] : 1;
  w[1] = w[2] = M > 0 ? 1 / M : 1;
  w[3] = ref[3] > 0 ? 1 / ref[3] : 1;
}

// All weights 1 and F̂ = F about the reference point.
void Unit_Weights_Target(const double F[4]) {
  Suchkontext& k = Get_Suchkontext();
  for (double& w : k.w) w = 1;
  Move_Schnittgroessen(F, k.y0, k.z0, k.F);
  k.FM = std::hypot(k.F[1], k.F[2]);
}

}  // namespace

int Solve_Traglast(Querschnitt* q, const double F[4], const double ref[4], const double punkt[2],
                   double stahl_faktor, const Suchparameter* par, TraglastErgebnis* out, int options, double ziel) {
  if (out == nullptr) return 0;
  out->status = 1;
  if (q == nullptr || F == nullptr || ref == nullptr || punkt == nullptr) return 0;
  const Suchparameter p = par != nullptr ? *par : Suchparameter_Standard;
  Suchkontext& k = Get_Suchkontext();
  const double saved_target = k.ziel;
  k.ziel = ziel;
  Setup_Capacity(q, F, punkt, stahl_faktor, p);
  Reference_Weights(ref, k.w);
  if ((options & Traglast_Start_Vorgabe) == 0) {
    Grenzzustand g{0, 16};
    Init_Grenzzustand_Richtung(q, F, punkt, k.w, stahl_faktor, &g);
    out->ebene = Dehnungsebene{0, 0, 0, 0};
    Dehnungsebene e;
    if (Calc_Grenzdehnungsebene(q, &g, &e)) out->ebene = e;
  }
  Unit_Weights_Target(F);

  double x[3], fvec[3], fjac[9], wa[24];
  Dehnungsebene_zu_Unbekannten(&out->ebene, x);
  std::int32_t n = 3, ld = 3, lwa = 24, maxfev = p.max_iterationen, info = 0, iter = 0;
  double tol = p.toleranz * 0.001;
  Solve_Hybrj(Residuum_Traglast, &n, x, fvec, fjac, &ld, &tol, &maxfev, &info, wa, &lwa, &iter);
  if (info != 0) {
    out->ebene = Unbekannte_zu_Dehnungsebene(x);
    out->residuum = Powell_Enorm(3, fvec);
  }
  Calc_Schnittgroessen_Resultierende(q, &out->ebene, stahl_faktor, out->R);
  out->lastfaktor = Calc_Lastfaktor(F, out->R, 4);
  out->iterationen = iter;
  out->ausnutzung = ziel;
  out->status = info + 1;
  k.ziel = saved_target;
  k.q = nullptr;
  return info == -1 ? 1 : 0;
}

int Solve_Traglast_Grenzzustand(Querschnitt* q, const double F[4], const double ref[4], const double punkt[2],
                                double stahl_faktor, const Suchparameter* par, TraglastErgebnis* out, int options) {
  if (out == nullptr) return 0;
  out->status = 1;
  if (q == nullptr || F == nullptr || ref == nullptr || punkt == nullptr) return 0;
  const Suchparameter p = par != nullptr ? *par : Suchparameter_Standard;
  Suchkontext& k = Get_Suchkontext();
  Setup_Capacity(q, F, punkt, stahl_faktor, p);
  k.stufe = 2;
  Reference_Weights(ref, k.w);
  Grenzzustand start{out->ebene.alpha, out->ebene.eps0};
  if ((options & Traglast_Start_Vorgabe) == 0) {
    Init_Grenzzustand_Richtung(q, F, punkt, k.w, stahl_faktor, &start);
    out->ebene = Dehnungsebene{start.alpha, start.s, 0, 0};
  }
  Unit_Weights_Target(F);

  double x[2] = {start.s, start.alpha}, fvec[2], fjac[4], wa[15];
  std::int32_t n = 2, ld = 2, lwa = 15, maxfev = p.max_iterationen, info = 0, iter = 0;
  double tol = p.toleranz * 0.001;
  Solve_Hybrj(Residuum_Grenzzustand, &n, x, fvec, fjac, &ld, &tol, &maxfev, &info, wa, &lwa, &iter);
  std::int32_t iterations = iter;
  if (info != -1) {
    k.stufe = 3;
    x[0] = start.s;
    x[1] = start.alpha;
    maxfev = p.max_iterationen;
    Solve_Hybrj(Residuum_Grenzzustand_Winkel, &n, x, fvec, fjac, &ld, &tol, &maxfev, &info, wa, &lwa, &iter);
    iterations += iter;
    k.stufe = 2;
  }
  double alpha = std::fmod(x[1], 2 * Pi);
  if (alpha < 0) alpha += 2 * Pi;
  if (alpha >= 2 * Pi) alpha = 0;  // −0.0…01 + 2π rounds to 2π
  out->ebene = Dehnungsebene{alpha, x[0], 0, 0};
  const Grenzzustand g{alpha, x[0]};
  Calc_Grenz_Schnittgroessen(q, &g, stahl_faktor, out->R);
  out->lastfaktor = Calc_Lastfaktor(F, out->R, 3);
  out->residuum = info != 0 ? Powell_Enorm(2, fvec) : out->residuum;
  out->iterationen = iterations;
  out->status = info + 1;
  k.q = nullptr;
  return info == -1 ? 1 : 0;
}

namespace {

struct Klammer {
  bool gueltig = false;
  double lam = 0, u = 0, residuum = 0;
  Dehnungsebene ebene{};
};

Dehnungsebene Scaled(const Dehnungsebene& e, double f) { return Dehnungsebene{e.alpha, e.eps0 * f, e.kappa * f, e.wert4 * f}; }

}  // namespace

Dehnungsebene Blend(const Dehnungsebene& a, const Dehnungsebene& b, double t) {
  const double ky = (1 - t) * a.kappa * std::cos(a.alpha) + t * b.kappa * std::cos(b.alpha);
  const double kz = (1 - t) * a.kappa * std::sin(a.alpha) + t * b.kappa * std::sin(b.alpha);
  Dehnungsebene e{0, (1 - t) * a.eps0 + t * b.eps0, std::hypot(ky, kz), (1 - t) * a.wert4 + t * b.wert4};
  if (e.kappa > 0) e.alpha = std::atan2(kz, ky);
  return e;
}

int Find_Traglastfaktor(Querschnitt* q, const double F_in[4], double stahl_faktor, const Suchparameter* par,
                        TraglastErgebnis* out, int options, double ziel) {
  if (q == nullptr || F_in == nullptr || out == nullptr) return 0;
  out->lastfaktor = -1;
  out->status = 1;
  std::int32_t iterations = 0;

  double ref[4], punkt[2];
  Calc_Referenzschnittgroessen(q, F_in, stahl_faktor, ref, punkt);
  // Forces far below the section's magnitudes are scaled up for the search; λ is scaled back.
  const double d = 0.001 * Norm4(ref), Fn = Norm4(F_in);
  double c = 1;
  if (d <= Fn) c = 1;
  else if (d < 1e6 * Fn) c = d / Fn;
  else c = 1e6;
  double F[4];
  for (int i = 0; i < 4; ++i) F[i] = c * F_in[i];

  auto fail = [&](const TraglastErgebnis* last) {
    if (last != nullptr) {
      const double lam = last->lastfaktor;
      *out = *last;
      out->lastfaktor = lam * c;
      if (out->status == 0) out->status = 1;
    }
    out->iterationen = iterations;
    return 0;
  };

  // Attempt A: the direct solve.
  TraglastErgebnis a = *out;
  int ok = Solve_Traglast(q, F, ref, punkt, stahl_faktor, par, &a, options, ziel);
  iterations += a.iterationen;
  TraglastErgebnis last_direct = a;
  if (ok && a.lastfaktor >= 0) {
    *out = a;
    out->lastfaktor *= c;
    out->iterationen = iterations;
    out->status = 0;
    return 1;
  }
  double lam0 = 1, bar = 0.1;
  if (a.lastfaktor > 0 && a.residuum < 0.1) {
    lam0 = a.lastfaktor / 2;
    bar = a.residuum;
  }
  if ((options & Traglast_Nur_Direkt) != 0) return fail(&last_direct);

  // Attempt B: the ultimate boundary.
  if ((options & Traglast_Ohne_Rand) == 0) {
    TraglastErgebnis b{};
    const int okb = Solve_Traglast_Grenzzustand(q, F, ref, punkt, stahl_faktor, par, &b,
                                                options & ~Traglast_Start_Vorgabe);
    iterations += b.iterationen;
    if (okb && b.lastfaktor >= 0) {
      const Grenzzustand g{b.ebene.alpha, b.ebene.eps0};
      Dehnungsebene e;
      double u[3];
      if (Calc_Grenzdehnungsebene(q, &g, &e) && Calc_Dehnungsausnutzung(q, &e, u) &&
          std::fabs(u[2] - ziel) <= 0.001) {
        out->ebene = e;
        Calc_Schnittgroessen_Resultierende(q, &e, stahl_faktor, out->R);
        out->residuum = b.residuum;
        out->iterationen = iterations;
        out->lastfaktor = c * b.lastfaktor;
        out->ausnutzung = u[2];
        out->status = 0;
        return 1;
      }
    } else if (b.lastfaktor > 0 && b.residuum < bar) {
      lam0 = b.lastfaktor / 2;
    }
  }

  // Attempt C: bracketing over λ with equilibrium solves.
  Klammer lo, hi;
  double lam = lam0;
  bool repeat_direct = false, bracketed = false;
  for (int pass = 0; pass < 100; ++pass) {
    GleichgewichtsErgebnis g{};
    int opt = 0;
    if (lo.gueltig && hi.gueltig) {
      g.ebene = Blend(lo.ebene, hi.ebene, (lam - lo.lam) / (hi.lam - lo.lam));
      opt = Suche_Start_Vorgabe;
    } else if (lo.gueltig || hi.gueltig) {
      const Klammer& k = lo.gueltig ? lo : hi;
      g.ebene = Scaled(k.ebene, lam / k.lam);
      opt = Suche_Start_Vorgabe;
    }
    const double Fl[4] = {lam * F[0], lam * F[1], lam * F[2], lam * F[3]};
    const int oke = Solve_Dehnungszustand(q, Fl, stahl_faktor, par, &g, opt);
    iterations += g.iterationen;
    if (!oke) {
      lam = lo.gueltig ? 0.75 * lo.lam + 0.25 * lam : lam / 4;
      continue;
    }
    double uu[3];
    const double u = Calc_Dehnungsausnutzung(q, &g.ebene, uu) ? uu[2] : 0.0;
    if (u <= ziel) {
      if (!lo.gueltig || u > lo.u) lo = Klammer{true, lam, u, g.residuum, g.ebene};
    } else if (!hi.gueltig || u < hi.u) {
      hi = Klammer{true, lam, u, g.residuum, g.ebene};
    }
    if (std::fabs(ziel - u) <= 3 * ziel) repeat_direct = true;
    if (repeat_direct) {
      TraglastErgebnis r{};
      r.ebene = g.ebene;
      const int okr = Solve_Traglast(q, F, ref, punkt, stahl_faktor, par, &r, Traglast_Start_Vorgabe, ziel);
      iterations += r.iterationen;
      last_direct = r;
      if (okr && r.lastfaktor >= 0) {
        *out = r;
        out->lastfaktor *= c;
        out->iterationen = iterations;
        out->status = 0;
        return 1;
      }
    }
    // Next λ.
    if (lo.gueltig && hi.gueltig) {
      if (hi.lam - lo.lam < 0.01 * lo.lam || ziel - lo.u < 0.01 * ziel) {
        bracketed = true;
        break;
      }
      const double t = (ziel - lo.u) / (hi.u - lo.u);
      lam = t * hi.lam + (1 - t) * lo.lam;
    } else if (lo.gueltig) {
      const double next = lo.u > 0 ? lo.lam * ziel / lo.u : 0.0;
      lam = next > lam && std::isfinite(next) ? next : 1.25 * lam;
    } else if (hi.gueltig) {
      const double next = hi.lam * ziel / hi.u;
      lam = next < lam ? next : 0.75 * lam;
    } else {
      lam = 2 * lam;
    }
  }
  // Only a bracket narrowed to 1 % is an answer: a lower state left over when the passes ran
  // out is not the capacity.
  if (!lo.gueltig || !(bracketed || ziel - lo.u < 0.01 * ziel)) return fail(&last_direct);
  out->ebene = lo.ebene;
  Calc_Schnittgroessen_Resultierende(q, &lo.ebene, stahl_faktor, out->R);
  out->lastfaktor = c * Calc_Lastfaktor(F, out->R, 4);
  out->residuum = lo.residuum;
  out->ausnutzung = lo.u;
  out->status = 0;
  out->iterationen = iterations;
  return 1;
}

int Find_Traglastfaktor_Eins(Querschnitt* q, const double F[4], double stahl_faktor, const Suchparameter* par,
                             TraglastErgebnis* out, int options) {
  return Find_Traglastfaktor(q, F, stahl_faktor, par, out, options, 1.0);
}
