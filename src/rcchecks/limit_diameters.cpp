#include "rcchecks/limit_diameters.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Phi_Min = 1.0, Phi_Max = 60.0;

double Linear(double x1, double y1, double x2, double y2, double x) {
  return x2 == x1 ? y1 : y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

// Rows of Table 7.2N for w: one row (r2 = r1) or the two enclosing rows.
void EC2_Zeilen(double w, int* r1, int* r2) {
  if (w > 40.0) {
    *r1 = *r2 = 0;
    return;
  }
  if (w < 10.0) {
    *r1 = *r2 = 3;
    return;
  }
  for (int r = 0; r < GRENZ_EC2_ZEILEN; ++r)
    if (std::fabs(w - Grenzdurchmesser_EC2_w[r]) < 0.01) {
      *r1 = *r2 = r;
      return;
    }
  *r1 = w >= 30.0 ? 0 : (w >= 20.0 ? 1 : 2);
  *r2 = *r1 + 1;
}

// Column interval of a descending stress row for σs (open below, closed above): index j with
// S[j+1] < σs ≤ S[j]; the last interval for σs at or below the last value.
int Spalte(const double* S, int n, double sigma) {
  for (int j = 0; j + 1 < n; ++j)
    if (sigma > S[j + 1]) return j;
  return n - 2;
}

// Table 7.2N beyond its largest diameter. A row reaches its largest diameter φR at the stress
// σR and repeats it at the lower stresses; the table is built on the crack width of
// EN 1992-1-1 7.3.4 under the assumptions of its note (at first cracking sr,max grows with
// φs σs, and εsm − εcm = 0.6 σs/Es), which gives φs* ∝ wk/σs² (the same relation written out in
// DIN EN 1992-1-1/NA, Table 7.2DE: φs* = wk · 3.48·10⁶/σs²). Below σR the row is continued by
// that relation from its point (φR, σR): φs* = φR (σR/σs)², and inversely σs = σR √(φR/φs*).
// The continuation meets the table at σR and never gives a stress above σR for a diameter
// beyond φR (nor, for w = 0.3 mm, above the relation itself, which the table undercuts there).
int EC2_Tabellenende(int r) {
  const double* D = Grenzdurchmesser_EC2[r];
  int j = GRENZ_EC2_SPALTEN - 1;
  while (j > 0 && D[j - 1] >= D[GRENZ_EC2_SPALTEN - 1]) --j;
  return j;
}

// φs* of one row at σs (not above 450, no zero corner); *fortgesetzt set below σR.
double EC2_Zeile(int r, double sigma, bool* fortgesetzt) {
  const double* D = Grenzdurchmesser_EC2[r];
  const double* S = Grenzdurchmesser_EC2_sigma;
  const int e = EC2_Tabellenende(r);
  if (sigma < S[e]) {
    *fortgesetzt = true;
    return D[e] * (S[e] / sigma) * (S[e] / sigma);
  }
  const int j = Spalte(S, GRENZ_EC2_SPALTEN, sigma);
  return Linear(S[j], D[j], S[j + 1], D[j + 1], sigma);
}

// Permissible steel stress of φ* on one row of Table 7.2N (continued beyond its largest
// diameter as above).
double EC2_Zeile_Invers(int r, double phi, bool* fortgesetzt) {
  const double* D = Grenzdurchmesser_EC2[r];
  const double* S = Grenzdurchmesser_EC2_sigma;
  const int e = EC2_Tabellenende(r);
  if (phi > D[e]) {
    *fortgesetzt = true;
    return S[e] * std::sqrt(D[e] / phi);
  }
  for (int j = 0; j < e; ++j) {
    if (D[j + 1] > phi) {
      // Below the first diameter the table holds: the stress of that first value (no value
      // exists between a 0 entry and it, nor above 450 N/mm²). A thick member's φs*, reduced by
      // (7.6N) or (7.7N), may lie below a row's first diameter: the highest stress of the table.
      if (D[j] < 0.001) return S[j + 1];
      if (phi < D[j]) return S[j];
      return Linear(D[j], S[j], D[j + 1], S[j + 1], phi);
    }
  }
  return S[e];  // φ* = φR
}

// One ÖNORM table: φ for σs (≤ 380) and r.
double Oenorm_Tabelle(const double (*T)[GRENZ_OE_SPALTEN], double sigma, double r) {
  const double* S = Grenzdurchmesser_Oenorm_sigma;
  const int j = Spalte(S, GRENZ_OE_SPALTEN, sigma);
  int z = 4;
  if (r < 0.5)
    z = 0;
  else if (r < 1.0)
    z = 1;
  else if (r < 1.5)
    z = 2;
  else if (r < 2.0)
    z = 3;
  const double* R = Grenzdurchmesser_Oenorm_r;
  const double a = Linear(S[j], T[z][j], S[j + 1], T[z][j + 1], sigma);
  if (r >= 2.5) return Linear(S[j], T[5][j], S[j + 1], T[5][j + 1], sigma);
  const double b = Linear(S[j], T[z + 1][j], S[j + 1], T[z + 1][j + 1], sigma);
  return Linear(R[z], a, R[z + 1], b, r);
}

double Erhoehung(double sigma, double grenze) { return std::max(sigma / grenze, 1.001); }

}  // namespace

int Get_DIN1045_Tabellenzeile(int umwelt) {
  if (umwelt <= 0) return 0;
  if (umwelt <= 3) return 1;
  if (umwelt == 4) return 2;
  return 3;
}

bool Get_Grenzdurchmesser_EC2_Fortsetzung(double w, double* sigma_R, double* phi_R) {
  int r1, r2;
  EC2_Zeilen(w, &r1, &r2);
  if (r1 != r2) return false;
  const int e = EC2_Tabellenende(r1);
  *sigma_R = Grenzdurchmesser_EC2_sigma[e];
  *phi_R = Grenzdurchmesser_EC2[r1][e];
  return true;
}

int Get_Grenzdurchmesser_EC2(double w, double sigma, double* phi, double* faktor, bool* fortgesetzt) {
  const double* S = Grenzdurchmesser_EC2_sigma;
  bool weiter = false;
  if (fortgesetzt != nullptr) *fortgesetzt = false;
  if (sigma > S[0]) {
    *faktor = Erhoehung(sigma, S[0]);
    return 1;
  }
  int r1, r2;
  EC2_Zeilen(w, &r1, &r2);
  const int j = Spalte(S, GRENZ_EC2_SPALTEN, sigma);
  const double(&T)[GRENZ_EC2_ZEILEN][GRENZ_EC2_SPALTEN] = Grenzdurchmesser_EC2;
  if (T[r1][j] < 0.001 || T[r1][j + 1] < 0.001 || T[r2][j] < 0.001 || T[r2][j + 1] < 0.001) {
    *faktor = Erhoehung(sigma, S[j + 1]);
    return 1;
  }
  // (σs > 0: the callers pass no stress below 0.001; a stress of 0 takes the column 30.)
  const double s = sigma > 0.0 ? sigma : S[GRENZ_EC2_SPALTEN - 1];
  const double a = EC2_Zeile(r1, s, &weiter);
  const double b = EC2_Zeile(r2, s, &weiter);
  *phi = r1 == r2 ? a : Linear(Grenzdurchmesser_EC2_w[r1], a, Grenzdurchmesser_EC2_w[r2], b, w);
  if (fortgesetzt != nullptr) *fortgesetzt = weiter;
  return 0;
}

int Calc_Grenzdurchmesser(const GrenzdurchmesserLage* L, double* phi, double* faktor, double* abstand,
                          double* sigma_out, bool* fortgesetzt) {
  *phi = 0.0;
  if (fortgesetzt != nullptr) *fortgesetzt = false;
  *faktor = 1.0;
  if (abstand != nullptr) *abstand = 0.0;
  double sigma = L->sigma_s;
  if (sigma_out != nullptr) *sigma_out = sigma;
  if (sigma < 0.001 || L->Ac_eff < 0.001) return 0;
  const double w = 100.0 * L->wk;
  double p = 0.0;
  switch (L->variante) {
    case 1: {
      // DIN 1045-1, 11.2.3: d_s* of Table 20 (3.6·10⁶ wk/σs² with Es = 200000), modified for
      // load by (132): d_s = d_s* σs As/(4 (h − d) b fct0) ≥ d_s* fct,eff/fct0, fct0 = 3.0 MN/m²;
      // d here is the distance h − d, b the width at the layer. Without them only the bound.
      const double stern = 18.0 * L->Es * L->wk / (sigma * sigma);
      const double last = L->d > 0.001 && L->b > 0.001 ? sigma * L->As / (4.0 * L->d * L->b) : 0.0;
      p = stern * std::max(last, L->fct_eff) / 3.0;
      break;
    }
    case 4:
      if (L->na_de != 0) {
        // DIN EN 1992-1-1/NA, Table 7.2DE: φs* = 3.48·10⁶ wk/σs², (7.6DE) × fct,eff/2.9
        p = 0.174 * L->Es * w / (sigma * sigma) * L->fct_eff / 2.9;
      } else {
        double stern = 0.0;
        if (Get_Grenzdurchmesser_EC2(w, sigma, &stern, faktor, fortgesetzt) != 0) return 1;
        // EN 1992-1-1, 7.3.3 (2): bending (7.6N) φs* (fct,eff/2.9) kc hcr/(2 (h − d)),
        // tension (7.7N) φs* (fct,eff/2.9) hcr/(8 (h − d)); d here is the distance h − d
        if (L->d < 0.001 || L->hcr < 0.001) return RISS_CODE_TABELLE;
        p = stern * L->fct_eff / 2.9 * (L->zug != 0 ? L->hcr / (8.0 * L->d) : L->kc * L->hcr / (2.0 * L->d));
      }
      break;
    case 3: {
      // ÖNORM B 4700, 3.4.10: tables by wk, r = μ[%]/√kzt0
      const double r = (100.0 * L->As / L->Ac_eff) / std::sqrt(L->kzt0 > 0.0 ? L->kzt0 : 1.0);
      if (std::fabs(w - 15.0) < 0.01) {
        if (sigma > 300.0) {
          *faktor = Erhoehung(sigma, sigma > 380.0 ? 380.0 : (sigma > 340.0 ? 340.0 : 300.0));
          return 1;
        }
        p = Oenorm_Tabelle(Grenzdurchmesser_Oenorm_015, sigma, r);
      } else if (std::fabs(w - 30.0) < 0.01) {
        if (sigma > 380.0) {
          *faktor = Erhoehung(sigma, 380.0);
          return 1;
        }
        p = Oenorm_Tabelle(Grenzdurchmesser_Oenorm_030, sigma, r);
      } else {
        if (sigma > 300.0) {
          *faktor = Erhoehung(sigma, sigma > 380.0 ? 380.0 : (sigma > 340.0 ? 340.0 : 300.0));
          return 1;
        }
        p = Linear(15.0, Oenorm_Tabelle(Grenzdurchmesser_Oenorm_015, sigma, r), 30.0,
                   Oenorm_Tabelle(Grenzdurchmesser_Oenorm_030, sigma, r), w);
      }
      if (L->d > 0.001 && L->b > 0.001) {
        if (L->Ac_eff >= L->A - 0.001)
          p *= std::max(0.5, 0.1 * L->A / (L->d * L->b));
        else
          p *= std::max(1.0, 0.2 * L->Ac_eff / (L->d * L->b));
      }
      break;
    }
    default: {
      // DIN 1045 (7.88), 17.6.2, Tables 14 and 15
      sigma = std::min(sigma, 0.8 * L->fyd);
      if (sigma_out != nullptr) *sigma_out = sigma;
      const double* S = Grenzdurchmesser_DIN1045_sigma;
      if (sigma > S[0]) {
        *faktor = Erhoehung(sigma, S[0]);
        return 1;
      }
      const int z = Get_DIN1045_Tabellenzeile(L->umwelt);
      const double* D = Grenzdurchmesser_DIN1045[z];
      const int n = GRENZ_DIN_SPALTEN;
      const double tab = sigma <= S[n - 1] ? D[n - 1] : [&] {
        const int j = Spalte(S, n, sigma);
        return Linear(S[j], D[j], S[j + 1], D[j + 1], sigma);
      }();
      p = std::sqrt(L->kzt0 > 0.0 ? L->kzt0 : 1.0) * tab;
      if (L->d > 0.001) {
        if (L->kreis != 0 && L->radius > 0.0) {
          const double kappa = (L->radius - L->d) / L->radius;
          if (kappa > 0.0 && kappa < 1.0) p *= std::max(1.0, 0.1 / ((1.0 - kappa) * kappa));
        } else {
          p *= std::max(1.0, 0.1 * L->h / L->d);
        }
      }
      if (sigma <= S[n - 1] && p < L->ds) return RISS_CODE_TABELLE;
      if (abstand != nullptr) {
        // The spacing belongs to the diameter of the same cell (a 0 cell holds no diameter).
        const double* A = Stababstand_DIN1045[z];
        int j0 = 0;
        while (j0 < n - 1 && D[j0] < 0.001) ++j0;
        if (p < D[j0])
          *abstand = A[j0];
        else if (p >= D[n - 1])
          *abstand = A[n - 1];
        else
          for (int j = j0; j + 1 < n; ++j)
            if (p >= D[j] && p < D[j + 1]) *abstand = Linear(D[j], A[j], D[j + 1], A[j + 1], p);
      }
      break;
    }
  }
  *phi = std::clamp(p, Phi_Min, Phi_Max);
  return 0;
}

double Calc_Grenzspannung(int variante, int na_de, double phi_stern, double wk, double Es, int umwelt,
                          bool* fortgesetzt) {
  if (fortgesetzt != nullptr) *fortgesetzt = false;
  if (phi_stern < 0.001 || wk < 0.001) return RISS_CODE_TABELLE;
  const double w = 100.0 * wk;
  switch (variante) {
    case 1:
      return std::sqrt(18.0 * Es * wk / phi_stern);
    case 4: {
      if (na_de != 0) return std::sqrt(0.174 * Es * w / phi_stern);
      int r1, r2;
      EC2_Zeilen(w, &r1, &r2);
      bool weiter = false;
      const double a = EC2_Zeile_Invers(r1, phi_stern, &weiter);
      const double b = r1 == r2 ? a : EC2_Zeile_Invers(r2, phi_stern, &weiter);
      if (fortgesetzt != nullptr) *fortgesetzt = weiter;
      return r1 == r2 ? a : Linear(Grenzdurchmesser_EC2_w[r1], a, Grenzdurchmesser_EC2_w[r2], b, w);
    }
    case 0: {
      const int z = Get_DIN1045_Tabellenzeile(umwelt);
      const double* D = Grenzdurchmesser_DIN1045[z];
      const double* S = Grenzdurchmesser_DIN1045_sigma;
      const int n = GRENZ_DIN_SPALTEN;
      if (phi_stern >= D[n - 1]) return RISS_CODE_TABELLE;
      int j0 = 0;
      while (D[j0] < 0.001) ++j0;
      if (phi_stern < D[j0]) return S[j0];
      for (int j = j0; j + 1 < n; ++j)
        if (phi_stern < D[j + 1]) return Linear(D[j], S[j], D[j + 1], S[j + 1], phi_stern);
      return RISS_CODE_TABELLE;
    }
    default:
      return RISS_CODE_TABELLE;
  }
}
