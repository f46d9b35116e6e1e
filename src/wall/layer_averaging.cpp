// Layer averaging of earth pressure (see layer_averaging.h).
#include "wall/layer_averaging.h"

#include <cmath>

void Average_Erddruck_By_Layers(const Bodenprofil* profile, int n, ErddruckBand* rows,
                                double start_depth) {
  if (profile == nullptr || rows == nullptr || n < 1) return;
  int i = 0;
  while (i < n && !Gleiche_Tiefe(rows[i].z_oben, start_depth)) ++i;
  if (i == n) return;

  double ende = start_depth;
  for (int k = 0; k < profile->n_schichten && i < n; ++k) {
    const double dicke = profile->schichten[k].dicke;
    if (dicke <= 0.0) continue;
    ende += dicke;

    // Resultants of the rows of this layer: trapezoids h · (top + bottom) / 2, kN/m.
    double S1 = 0.0;
    double S2 = 0.0;
    int letzte = i;
    for (int j = i; j < n; ++j) {
      const double h = rows[j].z_unten - rows[j].z_oben;
      if (Tiefer_Als(rows[j].z_unten, rows[j].z_oben)) {
        S1 += h * (rows[j].e_h[0] + rows[j].e_h[1]) / 2.0;
        S2 += h * (rows[j].e_v[0] + rows[j].e_v[1]) / 2.0;
      }
      letzte = j;
      if (Gleiche_Tiefe(rows[j].z_unten, ende)) break;
    }

    // The same resultant spread evenly over the layer's height H.
    const double H = rows[letzte].z_unten - rows[i].z_oben;
    if (Tiefer_Als(rows[letzte].z_unten, rows[i].z_oben)) {
      for (int j = i; j <= letzte; ++j) {
        if (!Tiefer_Als(rows[j].z_unten, rows[j].z_oben)) continue;  // rows without height stay
        rows[j].e_h[0] = rows[j].e_h[1] = S1 / H;
        rows[j].e_v[0] = rows[j].e_v[1] = S2 / H;
      }
    }
    i = letzte + 1;
  }
}
