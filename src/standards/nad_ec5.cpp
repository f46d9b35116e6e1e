// National-annex part of EN 1995-1-1: recommended values (Table 2.3 γM, Table 3.1 kmod,
// Table 3.2 kdef, Table 7.2 deflection limits), text form of versions 0 to 17, comparison.
#include "standards/nad_ec5.h"

#include <cmath>

#include "standards/nad_file.h"
#include "standards/nad_text_io.h"

namespace {

struct Leser {
  FILE* f;
  bool ok = true;
  void i(int& x) { ok = ok && Nad_Lies_Int(f, &x); }
  void d(double& x) { ok = ok && Nad_Lies_Double(f, &x); }
  void weg() { ok = ok && Nad_Ueberlies_Double(f); }
};

bool Gleich(double a, double b) { return std::fabs(a - b) <= 0.0001; }

// γM, kcr and h are written twice: in full ("%lf", items 4, 6, 7) and to two decimals
// ("%.2f", items 13 and 20), and the two-decimal copy is the one that counts. The full copy
// replaces it when it rounds to it (the same value, more precise); a full copy that disagrees
// (a file whose rounded copy was edited, or an older writer's item) leaves the rounded one.
void Volle_Genauigkeit(double voll, double* gerundet) {
  if (std::isfinite(voll) && std::fabs(voll - *gerundet) <= 0.005 + 1e-9) *gerundet = voll;
}

}  // namespace

NadEc5* Init_Nad_Ec5(NadEc5* p) {
  if (p == nullptr) return nullptr;
  *p = NadEc5{};
  p->basis = 0;
  p->version = NAD_EC5_VERSION;
  const double m[10] = {1.2, 1.3, 1.3, 1.3, 1.3, 1.3, 1.3, 1.25, 1.3, 1.3};
  for (int k = 0; k < 10; ++k) p->m[k] = m[k];
  p->e = 1;
  p->gamma_m_vollholz = 1.3;
  p->gamma_m_bsh = 1.3;
  p->gamma_m_ausser = 1.0;
  p->u = 1.0;
  const double k12[5] = {0.6, 0.7, 0.8, 0.9, 1.1}, k3[5] = {0.5, 0.55, 0.65, 0.7, 0.9};
  for (int k = 0; k < 5; ++k) {
    p->kmod[k][0] = p->kmod[k][1] = k12[k];
    p->kmod[k][2] = k3[k];
  }
  p->kdef[0] = 0.6;
  p->kdef[1] = 0.8;
  p->kdef[2] = 2.0;
  const double g[3][2] = {{300, 150}, {200, 100}, {300, 150}};
  for (int k = 0; k < 3; ++k)
    for (int j = 0; j < 2; ++j) p->grenzen[k][j] = g[k][j];
  p->f = 1;
  p->g = 1;
  p->kcr = 0.67;
  p->h = 1.0;
  p->t1 = 0.15;
  p->t2 = 2.0;
  p->t3 = 1.0;
  p->t4 = 1.3;
  return p;
}

void Write_Nad_Ec5(FILE* f, const NadEc5* p) {
  if (f == nullptr || p == nullptr) return;
  std::fprintf(f, " %d\n %d\n %d\n", NAD_EC5_VERSION, p->basis, p->a);
  std::fprintf(f, " %d %lf %lf %lf\n", p->f == 0 ? 1 : 0, p->kcr, p->kcr, p->h);
  std::fprintf(f, " %d\n", p->b);
  std::fprintf(f, " %lf %lf %lf %lf %lf %lf\n", p->gamma_m_vollholz, p->gamma_m_bsh, p->m[0], p->m[1], p->m[2], p->m[3]);
  std::fprintf(f, " %lf %lf %lf %lf %lf\n", p->m[4], p->m[5], p->m[6], p->m[7], p->gamma_m_ausser);
  std::fprintf(f, " %lf %lf\n", p->m[8], p->m[9]);
  std::fprintf(f, " %d\n %d\n %d\n", p->c1, p->c2, p->c3);
  std::fprintf(f, " %d %d\n", p->c4, p->c5);
  std::fprintf(f, " %d %.2f %.2f %.2f\n", p->d, p->gamma_m_vollholz, p->gamma_m_bsh, p->gamma_m_ausser);
  // kmod and kdef have no second copy: written in full ("%lf"), which every reader of the
  // section reads as it read the two decimals of older files.
  for (int nkl = 0; nkl < 3; ++nkl) {
    for (int k = 0; k < 5; ++k) std::fprintf(f, " %lf", p->kmod[k][nkl]);
    std::fprintf(f, "\n");
  }
  std::fprintf(f, " %lf %lf %lf\n", p->kdef[0], p->kdef[1], p->kdef[2]);
  std::fprintf(f, " %.0f %.0f %.0f", p->grenzen[0][0], p->grenzen[1][0], p->grenzen[2][0]);
  std::fprintf(f, " %.0f %.0f %.0f", p->grenzen[0][1], p->grenzen[1][1], p->grenzen[2][1]);
  std::fprintf(f, " %d %.2f %.2f", p->f, p->kcr, p->h);
  std::fprintf(f, " %d", p->g);
  std::fprintf(f, " %d %.2f\n", p->e, p->u);
  std::fprintf(f, " %d  \n %d  \n %d  \n %d  \n", p->s2, p->s1, p->s3, p->s4);
  std::fprintf(f, " %f %f %f\n", p->t1, p->t2, p->t3);
  std::fprintf(f, " %lf \n", p->t4);
}

int Read_Nad_Ec5(FILE* f, NadEc5* p, int neu) {
  if (f == nullptr || p == nullptr) return NAD_LESEN_FEHLER;
  Init_Nad_Ec5(p);
  if (!neu && Find_Nad_Abschnitt(f, " EC5 Parameter", "#NAD", nullptr) != 1) return NAD_LESEN_FEHLT;
  Leser r{f};
  // The full copies of items 4, 6 and 7 (NaN until read).
  struct {
    double kcr = NAN, h = NAN, gamma_m_vollholz = NAN, gamma_m_bsh = NAN, gamma_m_ausser = NAN;
  } voll;
  int v = 0;
  r.i(v);
  if (r.ok && v > NAD_EC5_VERSION) return NAD_LESEN_NEUER;
  r.i(p->basis);
  if (!r.ok) return NAD_LESEN_FEHLER;
  p->version = v;
  // The last version whose items were read completely decides the defaults below.
  int gelesen = v;
  if (v <= 0) {
    r.weg();
  } else {
    r.i(p->a);
    int alt_f;
    r.i(alt_f);  // the crack-factor item of older readers
    r.d(voll.kcr);
    r.weg();
    r.d(voll.h);
    if (v >= 2) r.i(p->b);
    if (v >= 3) {
      r.d(voll.gamma_m_vollholz);
      r.d(voll.gamma_m_bsh);
      for (int k = 0; k < 4; ++k) r.d(p->m[k]);
      for (int k = 4; k < 8; ++k) r.d(p->m[k]);
      r.d(voll.gamma_m_ausser);
      r.d(p->m[8]);
      r.d(p->m[9]);
      r.i(p->c1);
    }
    if (v >= 4) r.i(p->c2);
    if (v >= 5) r.i(p->c3);
    if (v >= 6) {
      r.i(p->c4);
      r.i(p->c5);
    }
    if (v >= 7) {
      r.i(p->d);
      r.d(p->gamma_m_vollholz);
      r.d(p->gamma_m_bsh);
      r.d(p->gamma_m_ausser);
      Volle_Genauigkeit(voll.gamma_m_vollholz, &p->gamma_m_vollholz);
      Volle_Genauigkeit(voll.gamma_m_bsh, &p->gamma_m_bsh);
      Volle_Genauigkeit(voll.gamma_m_ausser, &p->gamma_m_ausser);
      for (int nkl = 0; nkl < 3; ++nkl)
        for (int k = 0; k < 5; ++k) r.d(p->kmod[k][nkl]);
      for (double& x : p->kdef) r.d(x);
      for (int j = 0; j < 2; ++j)
        for (int k = 0; k < 3; ++k) r.d(p->grenzen[k][j]);
    }
    if (v >= 8) {
      r.i(p->f);
      r.d(p->kcr);
      r.d(p->h);
      Volle_Genauigkeit(voll.kcr, &p->kcr);
      Volle_Genauigkeit(voll.h, &p->h);
    }
    if (v >= 9) r.i(p->g);
    if (v >= 10) {
      r.i(p->e);
      r.d(p->u);
    }
    int* s_items[4] = {&p->s2, &p->s1, &p->s3, &p->s4};
    for (int k = 0; k < 4; ++k) {
      if (v >= 11 + k) r.i(*s_items[k]);
      if (!r.ok && gelesen > 10 + k) gelesen = 10 + k;
    }
    if (v >= 15) {
      r.d(p->t1);
      r.d(p->t2);
    }
    if (!r.ok && gelesen > 14) gelesen = 14;
    if (v >= 16) r.d(p->t3);
    if (v >= 17) r.d(p->t4);
  }
  // Values of the rules that older sets did not carry follow the set's base code.
  int* s_items[4] = {&p->s2, &p->s1, &p->s3, &p->s4};
  for (int k = 0; k < 4; ++k)
    if (gelesen < 11 + k) *s_items[k] = p->basis != 0 ? 1 : 0;
  if (gelesen < 15) {
    p->t1 = p->basis != 0 ? 0.05 : 0.15;
    p->t2 = p->basis != 0 ? 1.3 : 2.0;
  }
  return r.ok ? NAD_LESEN_OK : NAD_LESEN_FEHLER;
}

int Compare_Nad_Ec5(const NadEc5* a, const NadEc5* b) {
  if (a == nullptr || b == nullptr) return 1;
  if (a->version < 10 || b->version < 10) return 0;
  const int ia[] = {a->basis, a->a, a->b, a->c1, a->c2, a->c3, a->c4, a->c5, a->d, a->e, a->f, a->g, a->s1, a->s2, a->s3, a->s4};
  const int ib[] = {b->basis, b->a, b->b, b->c1, b->c2, b->c3, b->c4, b->c5, b->d, b->e, b->f, b->g, b->s1, b->s2, b->s3, b->s4};
  for (std::size_t k = 0; k < sizeof ia / sizeof ia[0]; ++k)
    if (ia[k] != ib[k]) return 1;
  auto werte = [](const NadEc5* p, double* w) {
    int n = 0;
    for (double x : p->m) w[n++] = x;
    for (const auto& z : p->kmod)
      for (double x : z) w[n++] = x;
    for (double x : p->kdef) w[n++] = x;
    for (const auto& z : p->grenzen)
      for (double x : z) w[n++] = x;
    for (double x : {p->gamma_m_vollholz, p->gamma_m_bsh, p->gamma_m_ausser, p->u, p->kcr, p->h, p->t1, p->t2, p->t3, p->t4})
      w[n++] = x;
    return n;
  };
  double wa[64], wb[64];
  int n = werte(a, wa);
  werte(b, wb);
  for (int k = 0; k < n; ++k)
    if (!Gleich(wa[k], wb[k])) return 1;
  return 0;
}
