// Pressure rows: creation, copies with owned texts, appending, scaling, resultants and forces
// of a distribution (see pressure_rows.h). Depths m, ordinates kN/m², forces kN/m.
#include "earth/pressure_rows.h"

#include "earth/coefficients.h"
#include "base/allocation.h"
#include "base/interpolation.h"
#include "base/rounding.h"
#include "base/string_tools.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>


void Init_ErddruckBand(int n, ErddruckBand* b) {
  for (int i = 0; i < n; ++i) {
    b[i] = ErddruckBand{};
    b[i].schicht = -1;
    b[i].bezugslaenge = -1.0;
    b[i].Kgh_min = -1.0;
    b[i].f_beta = 1.0;
    b[i].f1[0] = b[i].f1[1] = b[i].f2[0] = b[i].f2[1] = 1.0;
  }
}

void Free_ErddruckBand_Texte(ErddruckBand* b) {
  for (int k = 0; k < 5; ++k) {
    Free_And_Null(&b->zitat_gleichung[k]);
    Free_And_Null(&b->zitat_quelle[k]);
  }
}

void Copy_ErddruckBand(ErddruckBand* ziel, const ErddruckBand* quelle) {
  if (ziel == quelle) return;
  Free_ErddruckBand_Texte(ziel);
  *ziel = *quelle;
  for (int k = 0; k < 5; ++k) {
    ziel->zitat_gleichung[k] = Dup_String(quelle->zitat_gleichung[k]);
    ziel->zitat_quelle[k] = Dup_String(quelle->zitat_quelle[k]);
  }
}

void Free_ErddruckBaender(int n, ErddruckBand** baender) {
  if (*baender)
    for (int i = 0; i < n; ++i) Free_ErddruckBand_Texte(&(*baender)[i]);
  std::free(*baender);
  *baender = nullptr;
}

int Append_ErddruckBaender_Skaliert(int a, ErddruckBand** baender, int n,
                                    const ErddruckBand* quelle, double x) {
  if (a < 0) a = 0;
  if (n < 1 || !quelle) return a;
  // Source rows inside the array itself move with the reallocation.
  const ErddruckBand* alt = *baender;
  const bool innen = alt && quelle >= alt && quelle < alt + a;
  const std::ptrdiff_t versatz = innen ? quelle - alt : 0;
  ErddruckBand* neu = static_cast<ErddruckBand*>(
      Realloc_Or_Exit(*baender, sizeof(ErddruckBand) * std::size_t(a + n), 0));
  *baender = neu;
  if (innen) quelle = neu + versatz;
  const bool skalieren = Round_To_Decimals(x - 1.0, 3) != 0.0;
  Init_ErddruckBand(n, neu + a);
  for (int i = 0; i < n; ++i) {
    Copy_ErddruckBand(&neu[a + i], &quelle[i]);
    if (skalieren) Scale_ErddruckBand(&neu[a + i], x);
  }
  return a + n;
}

int Append_ErddruckBaender(int a, ErddruckBand** baender, int n, const ErddruckBand* quelle) {
  return Append_ErddruckBaender_Skaliert(a, baender, n, quelle, 1.0);
}

namespace {
void Scale_Paar(double* p, double x) {
  p[0] *= x;
  p[1] *= x;
}
}  // namespace

ErddruckBand* Scale_ErddruckBand(ErddruckBand* b, double x) {
  b->q_bezug *= x;
  Scale_Paar(b->sigma_eff, x);
  Scale_Paar(b->sigma, x);
  b->c_eff *= x;
  for (double* p : {b->e_c, b->e_ph, b->e_pv, b->e_Hh, b->e_Hv, b->e_seite, b->e_ruhe, b->e_h,
                    b->e_v, b->e_w, b->e_L})
    Scale_Paar(p, x);
  return b;
}

void Scale_ErddruckBaender(int n, ErddruckBand* baender, double L, double c) {
  for (int i = 0; i < n; ++i) {
    ErddruckBand* b = &baender[i];
    const double f =
        Round_To_Decimals(b->bezugslaenge, 2) > 0.0 ? L / b->bezugslaenge : L;
    b->bezugslaenge = f;
    const double m = Round_To_Decimals(c, 2) > 0.0 && c < f ? c : f;
    // The surcharge pairs F to I are left as they are.
    Scale_Paar(b->sigma_eff, m);
    Scale_Paar(b->sigma, m);
    b->c_eff *= m;
    for (double* p : {b->e_c, b->e_seite, b->e_ruhe, b->e_h, b->e_v, b->e_w, b->e_L})
      Scale_Paar(p, m);
  }
}

// Centroid depth of the trapezoid e1 (top) to e2 (bottom) over z1..z2:
// z1 + h (e1/2 + d/3) / (e1 + d/2), d = e2 − e1.
double Calc_Angriffspunkt(const ErddruckBand* b) {
  const double z1 = b->z_oben, h = b->z_unten - b->z_oben;
  const double e1 = b->e_h[0], d = b->e_h[1] - b->e_h[0];
  if (Round_To_Decimals(std::fabs(h), 5) == 0.0) return z1;
  if (Round_To_Decimals(std::fabs(d), 5) == 0.0) return z1 + h / 2.0;
  const double nenner = e1 + d / 2.0;
  // Ordinates of equal size and opposite sign have no resultant: the band's middle.
  if (Round_To_Decimals(std::fabs(nenner), 8) == 0.0) return z1 + h / 2.0;
  return z1 + h * (e1 / 2.0 + d / 3.0) / nenner;
}

double Calc_Horizontalkraft(int n, const ErddruckBand* baender, double a, double b) {
  double E = 0.0;
  for (int i = 0; i < n; ++i) {
    const ErddruckBand& r = baender[i];
    if (Round_To_Decimals(r.z_oben - a, 2) >= 0.0 && Round_To_Decimals(b - r.z_unten, 2) >= 0.0)
      E += (r.e_h[0] + r.e_h[1]) / 2.0 * (r.z_unten - r.z_oben);
  }
  return E;
}

namespace {

// Resultant of trapezoidal ordinates o (top, bottom) of each row, from the last row up:
// force Σ (o1 + o2) d / 2 and its depth as the force-weighted mean of the row centroids.
void Kraft_Und_Tiefe(double* kraft, double* tiefe, int n, const ErddruckBand* baender,
                     double (ErddruckBand::*paar)[2]) {
  double E = 0.0, z = 0.0;
  for (int i = n - 1; i >= 0; --i) {
    const ErddruckBand& r = baender[i];
    const double d = r.z_unten - r.z_oben;
    const double o1 = (r.*paar)[0], o2 = (r.*paar)[1];
    const double s = o1 + o2;
    const double F = s * d / 2.0;
    const double zr = std::fabs(s) >= 1e-5 ? r.z_oben + (o1 + 2.0 * o2) * d / (3.0 * s)
                                           : r.z_oben + d / 2.0;
    const double neu = E + F;
    if (std::fabs(neu) >= 1e-5) z = (z * E + zr * F) / neu;
    E = neu;
  }
  if (kraft) *kraft = E;
  if (tiefe) *tiefe = z;
}

}  // namespace

void Calc_Erddruckkraefte(double* E_h, double* E_v, double* hebel_v, double* z_h, int n,
                          const ErddruckBand* baender) {
  if (n < 1 || !baender) {
    for (double* p : {E_h, E_v, hebel_v, z_h})
      if (p) *p = 0.0;
    return;
  }
  Kraft_Und_Tiefe(E_h, z_h, n, baender, &ErddruckBand::e_h);
  // Vertical: lever = horizontal offset of the row's resultant from the wall foot; X sums
  // d·tan α of the deeper rows already passed.
  double V = 0.0, hebel = 0.0, X = 0.0;
  for (int i = n - 1; i >= 0; --i) {
    const ErddruckBand& r = baender[i];
    const double d = r.z_unten - r.z_oben;
    const double dt = d * std::tan(r.alpha * Grad_Zu_Bogen);
    const double s = r.e_v[0] + r.e_v[1];
    const double F = s * d / 2.0;
    const double hr = std::fabs(s) >= 1e-5 ? X + dt * (2.0 * r.e_v[0] + r.e_v[1]) / (3.0 * s)
                                           : X + dt / 2.0;
    const double neu = V + F;
    if (std::fabs(neu) >= 1e-5) hebel = (hebel * V + hr * F) / neu;
    V = neu;
    X += dt;
  }
  if (E_v) *E_v = V;
  if (hebel_v) *hebel_v = hebel;
}

void Calc_Wasserdruckkraft(double* E_w, double* z_w, int n, const ErddruckBand* baender) {
  if (n < 1 || !baender) {
    if (E_w) *E_w = 0.0;
    if (z_w) *z_w = 0.0;
    return;
  }
  Kraft_Und_Tiefe(E_w, z_w, n, baender, &ErddruckBand::e_w);
}

double Get_Erddruckkraft_Horizontal(int n, const ErddruckBand* baender) {
  double E = 0.0;
  if (baender && n > 0) Calc_Erddruckkraefte(&E, nullptr, nullptr, nullptr, n, baender);
  return E;
}

double Get_Erddruckkraft_Vertikal(int n, const ErddruckBand* baender) {
  double V = 0.0;
  if (baender && n > 0) Calc_Erddruckkraefte(nullptr, &V, nullptr, nullptr, n, baender);
  return V;
}
