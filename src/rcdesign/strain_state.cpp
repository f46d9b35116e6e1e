// The strain state under given forces: Powell's hybrid method on (mean strain, half
// difference) with restarts, the bracketing search as the fallback, and the check of the
// state against the ultimate strains.
#include "rcdesign/strain_state.h"

#include <cmath>

#include "base/value_sort.h"
#include "rcdesign/solved_designs.h"
#include "rcdesign/solved_states.h"
#include "rcdesign/stress_resultants.h"
#include "section/hybrid_solver.h"
#include "rcdesign/state_block.h"

Dehnungszustand_Suchdaten& Dehnungszustand_Globale = Rcdesign_State.Dehnungszustand_Globale;

void Reset_Dehnungszustand_Globale() {
  Dehnungszustand_Globale = Dehnungszustand_Suchdaten{};
  Vergiss_Geloeste_Zustaende();
  Vergiss_Geloeste_Bemessungen();
}

int Calc_Dehnungszustand_Residuum(std::int32_t* n, double* x, double* fvec,
                                  std::int32_t* iflag) {
  (void)n;
  const Dehnungszustand_Suchdaten& g = Dehnungszustand_Globale;
  double N = 0.0, M = 0.0;
  Calc_Resultierende_Randdehnungen(g.kontext, g.A, g.z, g.anzahl, x[0] - x[1], x[0] + x[1],
                                   g.flag, &N, &M);
  fvec[0] = N - g.N;
  fvec[1] = M - g.M;
  if (fvec[0] * fvec[0] + fvec[1] * fvec[1] <= g.toleranz_quadrat) *iflag = -1;
  return 0;
}

namespace {

// One run of the hybrid method from (em, delta); true when the residual stopped it.
// *info receives the solver's code.
bool Hybrid_Loesen(double em, double delta, double epsfcn, double* x, std::int32_t* info) {
  std::int32_t n = 2, maxfev = 1000, lwa = 19, iter = 0;
  double fvec[2] = {0.0, 0.0}, wa[19] = {};
  double tol = 2.5e-6;
  x[0] = em;
  x[1] = delta;
  Solve_Hybrd(Calc_Dehnungszustand_Residuum, &n, x, fvec, &tol, &maxfev, &epsfcn, info, wa, &lwa,
              &iter);
  return *info == -1;
}

// 2 when the state (eps_oben, eps_unten) lies beyond the ultimate strains, else 0. A fully
// compressed section turns about pivot C (εc2 at (εc2/εcu)·h from the more compressed edge):
// its more compressed edge may reach only the line through C and the other edge, which is εcu
// when the other edge is at 0 and tightens as the other edge is compressed. With a stretched
// edge the compressed edge is held to εcu. The tension steel nearest the stretched edge is held
// to the limit strain of its own law (laws 1 and 2 by side with flag 0, law 3 with flag 1).
int Pruefe_Grenzdehnungen(const StbQuerschnittKontext* ctx, const double* z, int anzahl,
                          int flag, double eps_oben, double eps_unten) {
  const double h = ctx->Hoehe;
  const double ec2 = ctx->Betongesetz.eps_c2, ecu = ctx->Betongesetz.eps_cu;
  const double anteil = ecu != 0.0 ? ec2 / ecu : 0.0;
  const bool mit_staeben = anzahl > 0 && z != nullptr;
  double z_stahl, eps_su;
  if (eps_unten <= eps_oben) {
    // The bottom is compressed more: the tension steel is the highest bar (or layer 1).
    z_stahl = mit_staeben ? z[Find_MinMax_Index(anzahl, z, 0)] : ctx->Lage1_z;
    eps_su = flag == 0 ? ctx->Stahlgesetz[0].eps_u_z : ctx->Stahlgesetz[2].eps_u_z;
    const double c = anteil * h;
    if (eps_oben <= 0.0) {
      if (eps_unten < 1.001 * Calc_Dehnung_Auf_Gerade(0.0, eps_oben, c, ec2, h)) return 2;
    } else if (eps_unten < 1.001 * ecu) {
      return 2;
    }
  } else {
    // The top is compressed more: the tension steel is the deepest bar (or layer 2).
    z_stahl = mit_staeben ? z[Find_MinMax_Index(anzahl, z, 1)] : ctx->Lage2_z;
    eps_su = flag == 0 ? ctx->Stahlgesetz[1].eps_u_z : ctx->Stahlgesetz[2].eps_u_z;
    const double c = (1.0 - anteil) * h;
    if (eps_unten <= 0.0) {
      if (eps_oben < 1.001 * Calc_Dehnung_Auf_Gerade(h, eps_unten, c, ec2, 0.0)) return 2;
    } else if (eps_oben < 1.001 * ecu) {
      return 2;
    }
  }
  const double eps_s = Calc_Dehnung_Auf_Gerade(0.0, eps_oben, h, eps_unten, z_stahl);
  return eps_s > eps_su * 1.001 ? 2 : 0;
}

}  // namespace

int Calc_Dehnungszustand(const StbQuerschnittKontext* ctx, const double* A, const double* z,
                         int anzahl, double N, double M, int flag, double* eps_oben,
                         double* eps_unten) {
  double eo = 0.0, eu = 0.0;
  int ergebnis = DEHNUNGSZUSTAND_NICHT_GEFUNDEN;
  // A bar list or a context beyond the kernel's arrays has no admissible state.
  if (!Kontext_Gueltig(ctx) || (A != nullptr && z != nullptr && anzahl > STB_MAX_STAEBE)) {
    if (eps_oben != nullptr) *eps_oben = eo;
    if (eps_unten != nullptr) *eps_unten = eu;
    return ergebnis;
  }
  if (A == nullptr || z == nullptr || anzahl < 0) anzahl = 0;
  Geloeste_Werte gemerkt{};
  if (Finde_Geloesten_Zustand(GELOEST_ZUSTAND, ctx, A, z, anzahl, N, M, flag, &gemerkt)) {
    // The globals as the solve leaves them.
    Dehnungszustand_Globale = {ctx, A, z, anzahl, flag, N, M, DEHNUNGSZUSTAND_TOLERANZ_QUADRAT};
    if (eps_oben != nullptr) *eps_oben = gemerkt.eps_oben;
    if (eps_unten != nullptr) *eps_unten = gemerkt.eps_unten;
    return gemerkt.ergebnis;
  }

  // Start values: pure tension from 1 % of the steel's limit strain; otherwise a small
  // compression with the tension on the side of the moment.
  const double ecu = ctx->Betongesetz.eps_cu;
  double em, delta;
  if (N > 0.0 && M == 0.0) {
    const double su = flag == 0
                          ? std::fmax(ctx->Stahlgesetz[0].eps_u_z, ctx->Stahlgesetz[1].eps_u_z)
                          : ctx->Stahlgesetz[2].eps_u_z;
    em = 0.01 * su;
    delta = 0.0;
  } else {
    em = 0.01 * ecu;
    delta = M > 0.0 ? -0.02 * ecu : (M < 0.0 ? 0.02 * ecu : 0.0);
  }

  Dehnungszustand_Globale = {ctx, A, z, anzahl, flag, N, M, DEHNUNGSZUSTAND_TOLERANZ_QUADRAT};
  double x[2];
  std::int32_t info = 0;
  bool geloest = Hybrid_Loesen(em, delta, 1e-4, x, &info);
  for (int neustart = 1; !geloest && info == 4 && neustart <= 5; ++neustart) {
    double s = 1.0;
    if (neustart == 1) {
      // Scale the start values by the ratio of the target to the start's resultants.
      double N0 = 0.0, M0 = 0.0;
      Calc_Resultierende_Randdehnungen(ctx, A, z, anzahl, em - delta, em + delta, flag, &N0, &M0);
      if (N0 != 0.0) {
        em = em * N / N0;
      } else if (em != 0.0) {
        em = N < 0.0 ? -1e100 : 1e100;
      }
      if (M0 != 0.0) {
        delta = delta * M / M0;
      } else if (delta != 0.0) {
        delta = M < 0.0 ? -1e100 : 1e100;
      }
    } else if (neustart == 2) {
      // The ultimate state in the direction of the forces, scaled back by its factor.
      double lambda = 0.0, po = 0.0, pu = 0.0;
      Calc_Dehnungszustand_Pfad(ctx, A, z, anzahl, N, M, flag, &lambda, &po, &pu);
      // The path solver does not touch the residual's globals, but keep them explicit.
      Dehnungszustand_Globale = {ctx, A, z, anzahl, flag, N, M, DEHNUNGSZUSTAND_TOLERANZ_QUADRAT};
      if (lambda <= 0.0) break;
      em = (po + pu) / (2.0 * lambda);
      delta = (pu - po) / (2.0 * lambda);
    } else {
      s = neustart == 3 ? 10.0 : (neustart == 4 ? 100.0 : 1000.0);
    }
    geloest = Hybrid_Loesen(em, delta, 1e-4 * s, x, &info);
  }

  if (geloest) {
    eo = x[0] - x[1];
    eu = x[0] + x[1];
    ergebnis = DEHNUNGSZUSTAND_GEFUNDEN;
  } else {
    const int r = Calc_Dehnungszustand_Suche(ctx, A, z, anzahl, N, M, flag, &eo, &eu);
    ergebnis = r > 0 ? DEHNUNGSZUSTAND_NICHT_GEFUNDEN : DEHNUNGSZUSTAND_GEFUNDEN;
  }
  if (ergebnis == DEHNUNGSZUSTAND_GEFUNDEN)
    ergebnis = Pruefe_Grenzdehnungen(ctx, z, anzahl, flag, eo, eu);
  Merke_Geloesten_Zustand(GELOEST_ZUSTAND, ctx, A, z, anzahl, N, M, flag,
                          Geloeste_Werte{eo, eu, 0.0, ergebnis});
  if (eps_oben != nullptr) *eps_oben = eo;
  if (eps_unten != nullptr) *eps_unten = eu;
  return ergebnis;
}
