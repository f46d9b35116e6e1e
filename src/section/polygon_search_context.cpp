// The search context of the polygon engine and the helpers the searches share.
#include "section/polygon_search_context.h"
#include "section/polygon_numbers.h"

#include <cmath>

#include "section/polygon_section_values.h"
#include "section/state_block.h"

Suchkontext Ruhe_Kontext() {
  Suchkontext k{};
  k.stahl_faktor = 1.0;
  for (double& w : k.w) w = 1.0;
  k.ziel = 1.0;
  k.winkel_gewicht[0] = k.winkel_gewicht[1] = 1.0;
  k.stufe = 2;
  return k;
}

namespace {

Suchkontext& Kontext = Section_State.Kontext;

}  // namespace

Suchkontext& Get_Suchkontext() { return Kontext; }

void Reset_Suchkontext() { Kontext = Ruhe_Kontext(); }

void Move_Schnittgroessen(const double F[4], double y0, double z0, double out[4]) {
  const double N = F[0], My = F[1], Mz = F[2], B = F[3];
  out[0] = N;
  out[1] = My - z0 * N;
  out[2] = Mz + y0 * N;
  out[3] = B;
}

void Dehnungsebene_zu_Unbekannten(const Dehnungsebene* plane, double x[3]) {
  x[0] = -plane->eps0;
  x[1] = plane->kappa * std::cos(plane->alpha);
  x[2] = plane->kappa * std::sin(plane->alpha);
}

Dehnungsebene Unbekannte_zu_Dehnungsebene(const double x[3]) {
  Dehnungsebene e{0, -x[0], std::sqrt(x[1] * x[1] + x[2] * x[2]), 0};
  if (e.kappa > 0) {
    e.alpha = std::atan2(x[2], x[1]);
    if (e.alpha < 0) e.alpha += 2 * Pi;
  }
  return e;
}

int Calc_Schnittgroessen_Gewichte(Querschnitt* q, const double F[4], double w[4]) {
  if (q == nullptr || F == nullptr || w == nullptr) return 0;
  PolygonQuerschnittswerte v{};
  Calc_Polygon_Querschnittswerte(q, Qswerte_Beton | Qswerte_Stahl_Vorgabe | Qswerte_Stahl | Qswerte_Andere, 0, &v);
  const double I = std::sqrt(v.I1 * v.I1 + v.I2 * v.I2);
  const double cN = v.A > 0 ? 1 / v.A : 1, cM = I > 0 ? 1 / I : 1, cB = v.p > 0 ? 1 / v.p : 1;
  double Fs[4];
  Move_Schnittgroessen(F, v.yc, v.zc, Fs);
  const double D = cN * Fs[0] * Fs[0] + cM * (Fs[1] * Fs[1] + Fs[2] * Fs[2]) + cB * Fs[3] * Fs[3];
  if (D > 0) {
    w[0] = std::sqrt(cN / D);
    w[1] = w[2] = std::sqrt(cM / D);
    w[3] = std::sqrt(cB / D);
  } else {
    w[0] = w[1] = w[2] = w[3] = 1;
  }
  return 1;
}

double Calc_Lastfaktor(const double F[4], const double R[4], int n) {
  double FR = 0, FF = 0;
  for (int i = 0; i < n; ++i) FR += F[i] * R[i], FF += F[i] * F[i];
  if (std::fabs(FR) >= 1e10 * FF) return 1e10;
  return FR / FF;
}
