// Water pressure on the wall (see water_pressure.h).
#include "earth/water_pressure.h"
#include "earth/decimals.h"

#include "base/allocation.h"
#include "base/rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using earth::R;

// Piecewise linear pressure diagram: 0 above g, slope h down to f, slope h + h2 below f.
struct Diagramm {
  double g, f, h, h2;
  double Druck(double z) const {
    if (z <= g) return 0.0;
    if (z <= f) return h * (z - g);
    return h * (f - g) + (h + h2) * (z - f);
  }
};

// Centroid depth of the e_w trapezoid (the rule of the e_h resultant applied to e_w).
double Angriffspunkt_Wasser(const ErddruckBand& b) {
  ErddruckBand t = b;
  t.e_h[0] = b.e_w[0];
  t.e_h[1] = b.e_w[1];
  return Calc_Angriffspunkt(&t);
}

void Zeile(std::vector<ErddruckBand>& aus, int schicht, double oben, double unten, const Diagramm& d) {
  if (R(unten - oben, 5) <= 0.0) return;
  ErddruckBand b;
  Init_ErddruckBand(1, &b);
  b.schicht = schicht;
  b.z_oben = oben;
  b.z_unten = unten;
  b.e_w[0] = d.Druck(oben);
  b.e_w[1] = d.Druck(unten);
  b.z_angriff = Angriffspunkt_Wasser(b);
  aus.push_back(b);
}

}  // namespace

int Calc_Wasserdruck(const Bodenprofil* P, const ErddruckParameter* E, double a, double b, double c,
                     double d, ErddruckBand** ergebnis) {
  std::free(*ergebnis);
  *ergebnis = nullptr;
  if (P->n_schichten < 1) return 0;
  const Diagramm dia = b >= a ? Diagramm{a, b, c, -d} : Diagramm{b, a, -d, c};

  std::vector<ErddruckBand> aus;
  double oben = P->z_oben;
  for (int i = 0; i < P->n_schichten; ++i) {
    double unten = oben + P->schichten[i].dicke;
    // The soil below the last layer is that layer's, down to the foot (as in the layered
    // earth pressure): the water acts there as well.
    if (i == P->n_schichten - 1) unten = std::max(unten, E->fuss);
    const double schicht_oben = oben;
    oben = unten;
    if (R(unten - E->oben, 5) <= 0.0) continue;        // above the wall top
    if (R(schicht_oben - E->fuss, 5) >= 0.0) break;     // below the foot
    const double bt = std::max(schicht_oben, E->oben), bb = std::min(unten, E->fuss);
    if (R(bb - dia.g, 5) <= 0.0) continue;              // dry
    const double zt = std::max(dia.g, bt);
    if (R(dia.f - zt, 5) > 0.0 && R(bb - dia.f, 5) > 0.0) {
      Zeile(aus, i, zt, dia.f, dia);
      Zeile(aus, i, dia.f, bb, dia);
    } else {
      Zeile(aus, i, zt, bb, dia);
    }
    if (R(unten - E->fuss, 5) >= 0.0) break;
  }

  const int n = int(aus.size());
  if (n == 0) return 0;
  *ergebnis = static_cast<ErddruckBand*>(Realloc_Or_Exit(nullptr, sizeof(ErddruckBand) * std::size_t(n), 0));
  std::copy(aus.begin(), aus.end(), *ergebnis);
  if (R(E->bezugslaenge, 2) > 0.0) Scale_ErddruckBaender(n, *ergebnis, E->bezugslaenge, -1.0);
  return n;
}
