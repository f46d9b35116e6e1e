// Minimum reinforcement step.
#include "rcdesign/minimum_reinforcement.h"

#include <cmath>

#include "rcdesign/strain_path.h"
#include "rcdesign/strain_state.h"
#include "rcdesign/state_block.h"

// Both work arrays are references into the shared state block, so every call of
// Calc_Mindestbewehrung overwrites their first n entries.
double (&Mindestbewehrung_Gewichte)[STB_MAX_STAEBE] = Rcdesign_State.Mindestbewehrung_Gewichte;
double (&Mindestbewehrung_Versuch)[STB_MAX_STAEBE] = Rcdesign_State.Mindestbewehrung_Versuch;

double Calc_Betonflaeche_Zonen(const StbQuerschnittKontext* ctx) {
  double Ac = 0.0;
  // Each zone counts as a trapezoid: its depth (z_unten − z_oben) times the mean of its top and
  // bottom widths. For example, depth 0.5 with widths 0.3 and 0.2 gives 0.125 m². Zones past
  // STB_MAX_ZONEN are ignored.
  for (int i = 0; i < ctx->Anzahl_Zonen && i < STB_MAX_ZONEN; ++i)
    Ac += (ctx->Zone_z_unten[i] - ctx->Zone_z_oben[i]) *
          (ctx->Zone_b_oben[i] + ctx->Zone_b_unten[i]) / 2.0;
  return Ac;
}

int Calc_Mindestbewehrung(const StbQuerschnittKontext* ctx, double* flaechen,
                          const double* tiefen, int index_neg, int index_pos, int n, double N,
                          double M, int modus, double gamma, BewehrungsErgebnis* ergebnis) {
  if (ctx == nullptr || flaechen == nullptr || tiefen == nullptr || ergebnis == nullptr ||
      n < 1 || n > STB_MAX_STAEBE)
    return 1;
  const double rho_min = ctx->Mindestbewehrungsgrad * 0.01;
  const double Ac = Calc_Betonflaeche_Zonen(ctx);
  double Av = 0.0, Af = 0.0;
  for (int j = 0; j < n; ++j) Av += flaechen[j];
  for (int i = 0; i < ctx->Anzahl_Zusatzstaebe && i < STB_MAX_ZUSATZSTAEBE; ++i)
    Af += ctx->Zusatzstab_A[i];
  // The extra bars count toward the ratio, so nothing changes when the designed layers plus the
  // extra bars already reach ρmin·Ac, or when the concrete area is not positive.
  if (Ac <= 0.0 || rho_min <= (Av + Af) / Ac) return 0;

  // Weights of the layers in the addition.
  double* w = Mindestbewehrung_Gewichte;
  // The addition goes to the layers in proportion to their designed areas. With no designed steel,
  // it is split evenly in modes 1 to 3 or when M is 0; otherwise all of it goes to the one layer
  // picked by the sign of M.
  if (std::fabs(Av) >= 1e-5) {
    for (int j = 0; j < n; ++j) w[j] = flaechen[j] / Av;
  } else if (modus == 1 || modus == 2 || modus == 3 || M == 0.0) {
    for (int j = 0; j < n; ++j) w[j] = 1.0 / n;
  } else {
    const int index = M < 0.0 ? index_neg : index_pos;
    for (int j = 0; j < n; ++j) w[j] = j == index ? 1.0 : 0.0;
  }

  // Trial with exactly the minimum.
  const double A_min = rho_min * Ac - Af;
  double* versuch = Mindestbewehrung_Versuch;
  for (int j = 0; j < n; ++j) versuch[j] = w[j] * A_min;
  double lambda = 0.0, oben = 0.0, unten = 0.0;
  const int code =
      Calc_Dehnungszustand_Pfad(ctx, versuch, tiefen, n, N, M, modus, &lambda, &oben, &unten);
  const double h = ctx->Hoehe;
  double erforderlich = gamma;
  // The variable factor comes from the strain at layer 1 (for M < 0) or layer 2, interpolated
  // linearly between the top and bottom strains over the height.
  if (std::fabs(gamma) < 1e-5) {
    const double z = M < 0.0 ? ctx->Lage1_z : ctx->Lage2_z;
    const double eps = h != 0.0 ? oben + (unten - oben) * z / h : oben;
    erforderlich = Calc_Sicherheitsbeiwert_Dehnung(eps);
  }
  if (code != 0 || std::fabs(lambda) < 1e-5) return 1;

  // The ratio scaled to the required factor.
  const double rho = rho_min * erforderlich / lambda;
  const double A = rho * Ac - Af;
  // If the scaled area does not exceed the present designed area, flaechen and ergebnis are left
  // untouched.
  if (A <= Av) return 0;

  // The raised areas are written before the second solve, and ergebnis is filled from that solve
  // whatever code it returns.
  for (int j = 0; j < n; ++j) flaechen[j] = w[j] * A;
  const int code2 =
      Calc_Dehnungszustand_Pfad(ctx, flaechen, tiefen, n, N, M, modus, &lambda, &oben, &unten);
  ergebnis->Sicherheit = lambda;
  ergebnis->Dehnung_oben = oben;
  ergebnis->Dehnung_unten = unten;
  ergebnis->Dehnung_z1 = h != 0.0 ? oben + (unten - oben) * ctx->Lage1_z / h : oben;
  ergebnis->Dehnung_z2 = h != 0.0 ? oben + (unten - oben) * ctx->Lage2_z / h : oben;
  ergebnis->Flags |= BEWEHRUNG_FLAG_MINDESTBEWEHRUNG;
  return code2;
}
