// Water pressure on the wall (see water_pressure.h).
#include "earth/water_pressure.h"
#include "earth/decimals.h"

#include "base/allocation.h"
#include "base/rounding.h"
#include "base/same_depth.h"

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
  if (!Tiefer_Als(unten, oben)) return;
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
    if (!Tiefer_Als(unten, E->oben)) continue;        // above the wall top
    if (!Tiefer_Als(E->fuss, schicht_oben)) break;     // below the foot
    const double bt = std::max(schicht_oben, E->oben), bb = std::min(unten, E->fuss);
    if (!Tiefer_Als(bb, dia.g)) continue;              // dry
    const double zt = std::max(dia.g, bt);
    if (Tiefer_Als(dia.f, zt) && Tiefer_Als(bb, dia.f)) {
      Zeile(aus, i, zt, dia.f, dia);
      Zeile(aus, i, dia.f, bb, dia);
    } else {
      Zeile(aus, i, zt, bb, dia);
    }
    if (!Tiefer_Als(E->fuss, unten)) break;
  }

  const int n = int(aus.size());
  if (n == 0) return 0;
  *ergebnis = static_cast<ErddruckBand*>(Realloc_Or_Exit(nullptr, sizeof(ErddruckBand) * std::size_t(n), 0));
  std::copy(aus.begin(), aus.end(), *ergebnis);
  if (R(E->bezugslaenge, 2) > 0.0) Scale_ErddruckBaender(n, *ergebnis, E->bezugslaenge, -1.0);
  return n;
}
