// Tension and compression layers by false position on the pivot strains.
#include "rcdesign/tension_compression_layers.h"

#include <algorithm>
#include <cmath>

#include "base/rounding.h"
#include "rcdesign/kernel_laws.h"
#include "rcdesign/stress_resultants.h"

namespace {

// Iterations of one false-position search and force pairs of one compression design.
constexpr int MAX_ITERATIONEN = 10000;
constexpr int MAX_PAARE = 10002;

// Strain (‰) at depth z on the line through (za, ea) and (zb, eb).
double Gerade(double za, double ea, double zb, double eb, double z) {
  if (za == zb) return ea;
  return ea + (eb - ea) * (z - za) / (zb - za);
}

// Places the tension over the layers; true when area had to be put beyond the last layer's
// maximum.
struct Verteilung {
  double moment;
  double flaeche;
  bool ueberlauf;
};

Verteilung Verteilen(const BewehrungsLagenSatz* satz, const StbBetonGesetz* beton,
                     const StbStahlGesetz* stahl, double F0, double za, double ea, double zb,
                     double eb, int anzahl_staebe, const double* A_staebe,
                     const double* z_staebe, double* flaechen) {
  Verteilung v{0.0, 0.0, false};
  const int n = std::clamp(satz->Anzahl, 0, STB_MAX_LAGEN_SATZ);
  if (flaechen != nullptr)
    for (int j = 0; j < n; ++j) flaechen[j] = 0.0;
  double Fb = 0.0;
  if (A_staebe != nullptr && z_staebe != nullptr) {
    for (int i = 0; i < anzahl_staebe; ++i) {
      const double eps = Gerade(za, ea, zb, eb, z_staebe[i]) / 1000.0;
      const double F = A_staebe[i] * Calc_Stahlspannung(stahl, beton, eps);
      Fb += F;
      v.moment += F * z_staebe[i];
    }
  }
  double T = -(F0 + Fb);
  for (int j = 0; j < n; ++j) {
    const double sigma = Calc_Stahlspannung(stahl, beton, Gerade(za, ea, zb, eb, satz->z[j]) / 1000.0);
    const bool traegt = std::fabs(sigma) >= 1e-5;
    const double F_max = sigma * satz->A_max[j];
    if (F_max >= T) {
      v.moment += T * satz->z[j];
      if (traegt) {
        v.flaeche += T / sigma;
        if (flaechen != nullptr) flaechen[j] += T / sigma;
      }
      return v;
    }
    if (traegt) {
      v.flaeche += F_max / sigma;
      if (flaechen != nullptr) flaechen[j] += F_max / sigma;
    }
    T -= F_max;
    v.moment += F_max * satz->z[j];
    if (j == n - 1) {
      // What is left goes to the last layer as well.
      v.moment += T * satz->z[j];
      if (traegt) {
        v.flaeche += T / sigma;
        if (flaechen != nullptr) flaechen[j] += T / sigma;
      }
      v.ueberlauf = true;
    }
  }
  return v;
}

// One case of the design: the compression edge, the tension set with its law and the
// compression set. Moments are compared with the sign `s` (+1 case A, −1 case B), so that
// "larger" always means "more moment in the design's direction".
struct Fall {
  std::int32_t art;
  double z_rand;  // depth of the compression edge
  const BewehrungsLagenSatz* zug;
  const BewehrungsLagenSatz* druck;
  const StbStahlGesetz* stahl;
  double s;
};

struct Aufgabe {
  const QuerschnittsKopie* kopie;
  const StbBetonGesetz* beton;
  const GrenzdehnungsSatz* grenzen;
  double Nd, Md;
  int anzahl_staebe;
  const double* A_staebe;
  const double* z_staebe;
};

// One state: compression edge at εc (‰), the tension layer at εt (‰).
struct Zustand {
  double eps_c, eps_t;
  double M;  // about the top edge
  double Nc, Mc;
  Verteilung v;
  double flaechen[STB_MAX_LAGEN_SATZ];
};

void Auswerten(const Aufgabe& a, const Fall& f, double eps_c, double eps_t, Zustand* z) {
  const QuerschnittsKopie* k = a.kopie;
  const double dt = f.zug->z[0];
  z->eps_c = eps_c;
  z->eps_t = eps_t;
  const int n = std::clamp(k->Anzahl_Zonen, 0, STB_MAX_ZONEN);
  if (f.art == ZUG_DRUCK_FALL_A)
    Calc_Spannungsresultierende(a.beton, n, k->Zone_z_oben, k->Zone_z_unten, k->Zone_b_Steigung,
                                k->Zone_b_Achse, eps_c / 1000.0, eps_t / 1000.0, 0.0, dt, &z->Nc,
                                &z->Mc);
  else
    Calc_Spannungsresultierende(a.beton, n, k->Zone_z_oben, k->Zone_z_unten, k->Zone_b_Steigung,
                                k->Zone_b_Achse, eps_t / 1000.0, eps_c / 1000.0, dt, k->Hoehe,
                                &z->Nc, &z->Mc);
  z->v = Verteilen(f.zug, a.beton, f.stahl, z->Nc - a.Nd, f.z_rand, eps_c, dt, eps_t,
                   a.anzahl_staebe, a.A_staebe, a.z_staebe, z->flaechen);
  z->M = z->Mc + z->v.moment;
}

// False position on one strain between x_lo (value M_lo, s·M_lo ≤ s·Md) and x_hi. `bewegt_c`
// moves the compression-edge strain (the tension layer stays at `fest`), else the steel strain
// (the edge stays at `fest`). True when |Md − M| < tol; z then holds the state.
bool Regula_Falsi(const Aufgabe& a, const Fall& f, bool bewegt_c, double fest, double x_lo,
                  double M_lo, double x_hi, double M_hi, double tol, Zustand* z) {
  for (int i = 0; i < MAX_ITERATIONEN; ++i) {
    if (std::fabs(M_hi - M_lo) < 1e-15) return false;
    const double x = x_lo + (a.Md - M_lo) * (x_hi - x_lo) / (M_hi - M_lo);
    if (!(std::fabs(x) <= 5e99)) return false;
    if (bewegt_c)
      Auswerten(a, f, x, fest, z);
    else
      Auswerten(a, f, fest, x, z);
    if (std::fabs(a.Md - z->M) < tol) return true;
    if (f.s * z->M <= f.s * a.Md) {
      x_lo = x;
      M_lo = z->M;
    } else {
      x_hi = x;
      M_hi = z->M;
    }
  }
  return false;
}

// Writes the tension state into the result; false when the layers overflowed.
bool Platzieren(const Zustand& z, const Fall& f, ZugDruckErgebnis* e) {
  e->Dehnung_Rand = z.eps_c;
  e->Dehnung_Zuglage = z.eps_t;
  e->Hebel = std::fabs(z.Nc) < 1e-5 ? 0.0 : std::fabs(z.Mc / z.Nc);
  e->Fall = f.art;
  double* ziel = f.art == ZUG_DRUCK_FALL_A ? e->A_z2 : e->A_z1;
  const int n = std::clamp(f.zug->Anzahl, 0, STB_MAX_LAGEN_SATZ);
  for (int j = 0; j < n; ++j) ziel[j] = z.flaechen[j];
  return !z.v.ueberlauf;
}

void Leeren(ZugDruckErgebnis* e) {
  e->Dehnung_Rand = e->Dehnung_Zuglage = e->Hebel = 0.0;
  for (int j = 0; j < STB_MAX_LAGEN_SATZ; ++j) e->A_z1[j] = e->A_z2[j] = 0.0;
}

// Force pairs of tension and compression layers for the moment rest ΔM in the state
// (εcu, εs,min). ZUG_DRUCK_MIT_DRUCK when the rest is covered.
int Druckpaare(const Aufgabe& a, const Fall& f, const Zustand& z, ZugDruckErgebnis* e) {
  const GrenzdehnungsSatz* g = a.grenzen;
  const double dt = f.zug->z[0];
  double rest = f.s * (a.Md - z.M);
  double* A_zug = f.art == ZUG_DRUCK_FALL_A ? e->A_z2 : e->A_z1;
  double* A_druck = f.art == ZUG_DRUCK_FALL_A ? e->A_z1 : e->A_z2;
  const int nz = std::clamp(f.zug->Anzahl, 0, STB_MAX_LAGEN_SATZ);
  const int nd = std::clamp(f.druck->Anzahl, 0, STB_MAX_LAGEN_SATZ);
  for (int paare = 0; paare < MAX_PAARE; ++paare) {
    bool gesetzt = false;
    for (int j = 0; j < nz && !gesetzt; ++j) {
      const double raum_j = f.zug->A_max[j] - A_zug[j];
      if (raum_j <= 0.0) continue;
      for (int i = 0; i < nd && !gesetzt; ++i) {
        const double raum_i = f.druck->A_max[i] - A_druck[i];
        if (raum_i <= 0.0) continue;
        const double eps_j = Gerade(f.z_rand, g->eps_cu, dt, g->eps_s_min, f.zug->z[j]);
        const double eps_i = Gerade(f.z_rand, g->eps_cu, dt, g->eps_s_min, f.druck->z[i]);
        const double sigma_t = std::min(eps_j * f.zug->E_z_promille, f.zug->f_z);
        const double sigma_c = std::min(-eps_i * f.druck->E_d_promille, f.druck->f_d);
        const double hebel = f.s * (f.zug->z[j] - f.druck->z[i]);
        // A layer that the plane does not stress the right way carries no pair.
        if (sigma_t <= 0.0 || sigma_c <= 0.0 || hebel <= 0.0) continue;
        double F = std::min(raum_j * sigma_t, raum_i * sigma_c);
        const double dM = F * hebel;
        if (rest <= dM) {
          F *= rest / dM;
          A_zug[j] += F / sigma_t;
          A_druck[i] += F / sigma_c;
          return ZUG_DRUCK_MIT_DRUCK;
        }
        A_zug[j] += F / sigma_t;
        A_druck[i] += F / sigma_c;
        rest -= dM;
        gesetzt = true;
      }
    }
    if (!gesetzt) return ZUG_DRUCK_NICHT_GEFUNDEN;
  }
  return ZUG_DRUCK_NICHT_GEFUNDEN;
}

// One pass in one case: 1, −1 found; 0 failed.
int Durchgang(const Aufgabe& a, const Fall& f, ZugDruckErgebnis* e) {
  const GrenzdehnungsSatz* g = a.grenzen;
  Leeren(e);
  double tol = 0.001;
  Zustand bal{}, z{};
  Auswerten(a, f, g->eps_cu, g->eps_su, &bal);

  if (f.s * a.Md < f.s * bal.M) {
    // No compression layer; the steel at εsu, the edge between 0 and εcu.
    tol = std::max(tol, std::min(1000.0 * tol, 1e-4 * std::fabs(a.Md - bal.M)));
    const double M_lo = f.s * bal.M <= f.s * bal.v.moment ? 0.0 : bal.v.moment;
    if (!Regula_Falsi(a, f, true, g->eps_su, 0.0, M_lo, g->eps_cu, bal.M, tol, &z)) return 0;
    return Platzieren(z, f, e) ? ZUG_DRUCK_NUR_ZUG : ZUG_DRUCK_NICHT_GEFUNDEN;
  }

  Zustand grenz{};
  Auswerten(a, f, g->eps_cu, g->eps_s_min, &grenz);
  if (f.s * a.Md < f.s * grenz.M) {
    // The edge at εcu, the steel between εsu and εs,min.
    if (!Regula_Falsi(a, f, false, g->eps_cu, g->eps_su, bal.M, g->eps_s_min, grenz.M, tol, &z))
      return 0;
    return Platzieren(z, f, e) ? ZUG_DRUCK_NUR_ZUG : ZUG_DRUCK_NICHT_GEFUNDEN;
  }

  // Compression layers: the tension of the state (εcu, εs,min) and force pairs for the rest.
  if (!Platzieren(grenz, f, e)) return ZUG_DRUCK_NICHT_GEFUNDEN;
  return Druckpaare(a, f, grenz, e);
}

}  // namespace

double Verteile_Zugkraft(const BewehrungsLagenSatz* satz, const StbBetonGesetz* beton,
                         const StbStahlGesetz* stahl, double F0, double eps0, double epsd,
                         double d, double* flaeche, int anzahl_staebe, const double* A_staebe,
                         const double* z_staebe, double* flaechen) {
  return Verteile_Zugkraft_Zweipunkt(satz, beton, stahl, F0, eps0, 0.0, epsd, d, flaeche,
                                     anzahl_staebe, A_staebe, z_staebe, flaechen);
}

double Verteile_Zugkraft_Zweipunkt(const BewehrungsLagenSatz* satz, const StbBetonGesetz* beton,
                                   const StbStahlGesetz* stahl, double F0, double eps_a,
                                   double da, double eps_b, double db, double* flaeche,
                                   int anzahl_staebe, const double* A_staebe,
                                   const double* z_staebe, double* flaechen) {
  if (flaeche != nullptr) *flaeche = 0.0;
  if (satz == nullptr || stahl == nullptr || satz->Anzahl < 1) return 0.0;
  const Verteilung v = Verteilen(satz, beton, stahl, F0, da, eps_a, db, eps_b, anzahl_staebe,
                                 A_staebe, z_staebe, flaechen);
  if (flaeche != nullptr) *flaeche = v.flaeche;
  return v.moment;
}

int Calc_Zug_Druck_Bewehrung(const QuerschnittsKopie* kopie, const BewehrungsLagenSatz* satz_z1,
                             const BewehrungsLagenSatz* satz_z2, const GrenzdehnungsSatz* grenzen,
                             const StbBetonGesetz* beton, const StbStahlGesetz* stahl1,
                             const StbStahlGesetz* stahl2, int seite, double N, double M,
                             double gamma, int anzahl_staebe, const double* A_staebe,
                             const double* z_staebe, ZugDruckErgebnis* ergebnis) {
  if (kopie == nullptr || satz_z1 == nullptr || satz_z2 == nullptr || grenzen == nullptr ||
      beton == nullptr || stahl1 == nullptr || stahl2 == nullptr || ergebnis == nullptr)
    return ZUG_DRUCK_NICHT_GEFUNDEN;
  Leeren(ergebnis);
  ergebnis->Fall = ZUG_DRUCK_FALL_A;
  if (satz_z1->Anzahl < 1 || satz_z2->Anzahl < 1) return ZUG_DRUCK_NICHT_GEFUNDEN;
  if (std::fabs(M) < 1e-4) M = 0.0;
  const Aufgabe a{kopie,       beton, grenzen, gamma * N, gamma * (M + N * kopie->Bezugsachse),
                  anzahl_staebe, A_staebe, z_staebe};
  const Fall fall_a{ZUG_DRUCK_FALL_A, 0.0, satz_z2, satz_z1, stahl2, 1.0};
  const Fall fall_b{ZUG_DRUCK_FALL_B, kopie->Hoehe, satz_z1, satz_z2, stahl1, -1.0};

  if (M == 0.0) {
    if (Round_To_Decimals(std::fabs(N), 3) == 0.0) return ZUG_DRUCK_NUR_ZUG;
  } else {
    const int r = Durchgang(a, M > 0.0 ? fall_a : fall_b, ergebnis);
    if (r != ZUG_DRUCK_NICHT_GEFUNDEN) return r;
  }
  return Durchgang(a, seite == 1 ? fall_a : fall_b, ergebnis);
}
