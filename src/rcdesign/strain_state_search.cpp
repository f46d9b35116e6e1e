// Bracketing search of the strain state under given forces: alternating scans of the mean
// strain (for N) and of the half difference (for M), a final correction by regula-falsi steps,
// and the check against the ultimate strains. The fallback of the hybrid method.
#include <cmath>

#include "base/rounding.h"
#include "rcdesign/strain_state.h"
#include "rcdesign/stress_resultants.h"

namespace {

constexpr double Restgrenze = 0.0025;          // kN, kNm
constexpr long Max_Auswertungen_Scan = 49999;  // evaluations before the final correction
constexpr long Max_Auswertungen = 100000;      // evaluations of the whole search
constexpr int Max_Verfeinerungen = 30;         // tenfold refinements of one bracket

struct Suche {
  const StbQuerschnittKontext* ctx;
  const double* A;
  const double* z;
  int anzahl;
  int flag;
  double N, M;
  long auswertungen;

  // Residuals (N − N target, M − M target) at mean strain em and half difference delta.
  void Rest(double em, double delta, double* rN, double* rM) {
    ++auswertungen;
    double n = 0.0, m = 0.0;
    Calc_Resultierende_Randdehnungen(ctx, A, z, anzahl, em - delta, em + delta, flag, &n, &m);
    *rN = n - N;
    *rM = m - M;
  }
};

bool Wechsel(double x, double y) { return (x < 0.0) != (y < 0.0); }

// Scan of one variable over [lo, hi] in ten steps with tenfold refinement of the first change
// of sign. nach_N: the variable is the mean strain (residual rN), else the half difference
// (residual rM). The other variable is held. False when the first scan finds no change of
// sign; otherwise the variable is left at the best point found.
bool Scan(Suche& s, bool nach_N, double lo, double hi, double* em, double* delta) {
  auto rest = [&](double x, double* r, double* andere) {
    double rN, rM;
    if (nach_N) {
      s.Rest(x, *delta, &rN, &rM);
    } else {
      s.Rest(*em, x, &rN, &rM);
    }
    *r = nach_N ? rN : rM;
    *andere = nach_N ? rM : rN;
  };
  auto genug = [](double r, double andere) {
    return std::fabs(r) < std::fmax(Restgrenze, 0.005 * std::fabs(andere));
  };
  double a = lo, b = hi;
  double x_beste = nach_N ? *em : *delta;
  for (int verfeinerung = 0; verfeinerung < Max_Verfeinerungen; ++verfeinerung) {
    double x0 = a, r0, o0;
    rest(x0, &r0, &o0);
    bool klammer = false;
    double x1 = x0, r1 = r0, o1 = o0;
    for (int k = 1; k <= 10; ++k) {
      x1 = a + k * (b - a) / 10.0;
      rest(x1, &r1, &o1);
      if (Wechsel(r0, r1)) {
        klammer = true;
        break;
      }
      x0 = x1, r0 = r1, o0 = o1;
    }
    if (!klammer) {
      if (verfeinerung == 0) return false;
      break;
    }
    const bool erster = std::fabs(r0) <= std::fabs(r1);
    x_beste = erster ? x0 : x1;
    if (genug(erster ? r0 : r1, erster ? o0 : o1)) break;
    a = x0, b = x1;
  }
  (nach_N ? *em : *delta) = x_beste;
  return true;
}

// Regula-falsi steps of one variable while its residual exceeds the limit. nach_N: the mean
// strain moves; else the plane turns about the reference axis. False when the evaluation
// limit is passed.
bool Korrektur(Suche& s, bool nach_N, double* em, double* delta) {
  const double h = s.ctx->Hoehe;
  // Rotation about the reference axis: ε(zs) = em + delta (2 zs / h − 1) stays.
  const double hebel = h != 0.0 ? 2.0 * s.ctx->Bezugsachse / h - 1.0 : 0.0;
  double rN, rM;
  s.Rest(*em, *delta, &rN, &rM);
  double r = nach_N ? rN : rM;
  double schritt = std::fmin(0.0015, 4e-5 * std::fabs(r));
  while (std::fabs(r) > Restgrenze) {
    if (s.auswertungen > Max_Auswertungen) return false;
    const double d = r > 0.0 ? -schritt : schritt;
    if (nach_N) {
      *em += d;
    } else {
      *delta += d;
      *em -= d * hebel;
    }
    s.Rest(*em, *delta, &rN, &rM);
    const double r_neu = nach_N ? rN : rM;
    if (Wechsel(r, r_neu)) {
      schritt *= std::fabs(r_neu) / (std::fabs(r) + std::fabs(r_neu));
    } else {
      schritt = std::fmin(0.0015, std::fmax(schritt, 4e-5 * std::fabs(r_neu)));
    }
    r = r_neu;
  }
  return true;
}

// 0 within the limit strains, else 3: steel strains at the two layers, the compression edge
// against εcu, pivot C against εc2 (all rounded to 8 decimals).
int Pruefen(const StbQuerschnittKontext* ctx, int flag, double eo, double eu) {
  const double h = ctx->Hoehe;
  const double ec2 = ctx->Betongesetz.eps_c2, ecu = ctx->Betongesetz.eps_cu;
  const double su1 = flag == 0 ? ctx->Stahlgesetz[0].eps_u_z : ctx->Stahlgesetz[2].eps_u_z;
  const double su2 = flag == 0 ? ctx->Stahlgesetz[1].eps_u_z : ctx->Stahlgesetz[2].eps_u_z;
  auto bei = [&](double zz) { return Calc_Dehnung_Auf_Gerade(0.0, eo, h, eu, zz); };
  if (Round_To_Decimals(bei(ctx->Lage1_z) - su1, 8) > 0.0) return 3;
  if (Round_To_Decimals(bei(ctx->Lage2_z) - su2, 8) > 0.0) return 3;
  const bool oben = eo <= eu;
  if (Round_To_Decimals((oben ? eo : eu) - ecu, 8) < 0.0) return 3;
  const double anteil = ecu != 0.0 ? ec2 / ecu : 0.0;
  const double zc = oben ? (1.0 - anteil) * h : anteil * h;
  if (Round_To_Decimals(bei(zc) - ec2, 8) < 0.0) return 3;
  return 0;
}

}  // namespace

int Calc_Dehnungszustand_Suche(const StbQuerschnittKontext* ctx, const double* A,
                               const double* z, int anzahl, double N, double M, int flag,
                               double* eps_oben, double* eps_unten) {
  double eo = 0.0, eu = 0.0;
  int ergebnis = SUCHE_ZU_VIELE_WERTE;
  // A bar list or a context beyond the kernel's arrays: no state (the evaluation code).
  if (Kontext_Gueltig(ctx) && !(A != nullptr && z != nullptr && anzahl > STB_MAX_STAEBE)) {
    if (A == nullptr || z == nullptr || anzahl < 0) anzahl = 0;
    Suche s{ctx, A, z, anzahl, flag, N, M, 0};
    const double h = ctx->Hoehe, ecu = ctx->Betongesetz.eps_cu;
    const double su = flag == 0
                          ? std::fmax(ctx->Stahlgesetz[0].eps_u_z, ctx->Stahlgesetz[1].eps_u_z)
                          : ctx->Stahlgesetz[2].eps_u_z;
    const double d = std::fmax(h - ctx->Lage1_z, h - ctx->Lage2_z);
    // Mean strain from ten times εcu to ten times the tension edge of the plane through εcu
    // at one edge and the steel limit at the effective depth; the half difference likewise.
    const double lo = 10.0 * ecu;
    const double hi = 10.0 * Calc_Dehnung_Auf_Gerade(0.0, ecu, d, su, h);
    const double weite = (hi - lo) / 2.0;
    double em = 0.0, delta = 0.0;
    ergebnis = SUCHE_GEFUNDEN;
    for (int durchgang = 0; durchgang < 2 && s.auswertungen <= Max_Auswertungen_Scan;
         ++durchgang) {
      if (!Scan(s, true, lo, hi, &em, &delta) || !Scan(s, false, -weite, weite, &em, &delta)) {
        ergebnis = SUCHE_KEIN_VORZEICHENWECHSEL;
        break;
      }
    }
    if (ergebnis == SUCHE_GEFUNDEN) {
      for (;;) {
        if (!Korrektur(s, true, &em, &delta) || !Korrektur(s, false, &em, &delta)) {
          ergebnis = SUCHE_ZU_VIELE_WERTE;
          break;
        }
        double rN, rM;
        s.Rest(em, delta, &rN, &rM);
        if (std::fabs(rN) <= Restgrenze && std::fabs(rM) <= Restgrenze) break;
      }
    }
    if (ergebnis == SUCHE_GEFUNDEN) {
      eo = em - delta;
      eu = em + delta;
      ergebnis = Pruefen(ctx, flag, eo, eu);
    }
    if (ergebnis != SUCHE_GEFUNDEN) {
      double lambda = 0.0;
      const int r = Calc_Dehnungszustand_Pfad(ctx, A, z, anzahl, N, M, flag, &lambda, &eo, &eu);
      if (r == 0 && lambda > 0.995 && lambda < 1.005) ergebnis = SUCHE_GRENZZUSTAND;
    }
  }
  if (eps_oben != nullptr) *eps_oben = Round_To_Decimals(eo, 10);
  if (eps_unten != nullptr) *eps_unten = Round_To_Decimals(eu, 10);
  return ergebnis;
}
