// Selection of the minimum earth pressure (see minimum_pressure.h).
#include "earth/minimum_pressure.h"
#include "earth/decimals.h"
#include "earth/state_block.h"

#include "earth/coefficients.h"
#include "earth/layered_pressure.h"
#include "earth/pressure_merge.h"
#include "earth/working_profile.h"
#include "base/rounding.h"
#include "base/same_depth.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

MindesterddruckZeilen& buchfuehrung = Earth_State.Mindesterddruck_Buchfuehrung;

using earth::R;

// Working copy of a profile (the caller's record stays untouched).
struct Profilkopie {
  Bodenprofil p{};
  explicit Profilkopie(const Bodenprofil* quelle) {
    Init_Bodenprofil(&p, 0, 0, 0, nullptr);
    Copy_Bodenprofil(&p, quelle);
  }
  ~Profilkopie() { Free_Bodenprofil(&p); }
  Profilkopie(const Profilkopie&) = delete;
  Profilkopie& operator=(const Profilkopie&) = delete;
};

// Parameter copy whose rows are not rescaled (the selections rescale their result once).
ErddruckParameter Ohne_Bezugslaenge(const Bodenprofil* profil, const ErddruckParameter* quelle) {
  ErddruckParameter e;
  Init_ErddruckParameter(&e, profil->hooks);
  Copy_ErddruckParameter(&e, quelle, profil->hooks);
  e.bezugslaenge = -1.0;
  return e;
}

// A distribution owned here.
struct Zeilen {
  int n = 0;
  ErddruckBand* b = nullptr;
  ~Zeilen() { Free_ErddruckBaender(n, &b); }
};

// Row b lies in the layer from oben to unten: its ends within the layer's, each end one depth
// with the layer's where they lie within the tolerance. A row of height (at least the
// tolerance) thus lies in one layer only, however thin the layer.
bool Im_Bereich(const ErddruckBand& b, double oben, double unten) {
  return !Tiefer_Als(oben, b.z_oben) && !Tiefer_Als(b.z_unten, unten);
}

const ErddruckBand* Erste_Zeile(const Zeilen& z, double oben, double unten) {
  for (int k = 0; k < z.n; ++k)
    if (Im_Bereich(z.b[k], oben, unten)) return &z.b[k];
  return nullptr;
}

// The row of the layer oben..unten that holds the band b (its middle depth); else the layer's
// first row. A layer of the profile may be worked in several rows of their own coefficients
// (under a rising slope: level ground above its depth d2, the slope's line below).
const ErddruckBand* Zeile_Von(const Zeilen& z, double oben, double unten, const ErddruckBand& b) {
  const double m = 0.5 * (b.z_oben + b.z_unten);
  for (int k = 0; k < z.n; ++k)
    if (Im_Bereich(z.b[k], oben, unten) && z.b[k].z_oben <= m && m <= z.b[k].z_unten) return &z.b[k];
  return Erste_Zeile(z, oben, unten);
}

// A row of the minimum earth pressure inclined by the wall friction of its own layer: φ = 40°
// gives the coefficient only, the wall friction cannot exceed that of the soil at the wall
// (DIN 4085 6.2.5 with the active pressure's e_av = e_ah · tan(δ_a − α)).
void Wandreibung_Der_Schicht(const Bodenprofil* P, ErddruckBand* b) {
  if (b->schicht < 0 || b->schicht >= P->n_schichten) return;
  const Bodenschicht& s = P->schichten[b->schicht];
  b->delta = std::fabs(Get_Wandreibungswinkel(1, &s));
  for (int e = 0; e < 2; ++e) b->e_v[e] = -b->e_h[e] * std::tan((s.alpha - b->delta) * Grad_Zu_Bogen);
}

void Neu_Beginnen(MindesterddruckAuswahl auswahl) {
  Clear_Mindesterddruck_Zeilen();
  buchfuehrung.auswahl = auswahl;
}

}  // namespace

const MindesterddruckZeilen* Get_Mindesterddruck_Zeilen() { return &buchfuehrung; }

void Clear_Mindesterddruck_Zeilen() {
  Free_ErddruckBaender(buchfuehrung.n, &buchfuehrung.baender);
  buchfuehrung = MindesterddruckZeilen{};
}

void Swap_Mindesterddruck_Zeilen(MindesterddruckZeilen* stand) { std::swap(buchfuehrung, *stand); }

int Calc_Mindesterddruck_Vergleich(const Bodenprofil* P, const ErddruckParameter* E, int vergleich,
                                   int auslassen, ErddruckBand** ergebnis) {
  Neu_Beginnen(Auswahl_Vergleich);
  buchfuehrung.vergleich = vergleich;
  buchfuehrung.auslassen = auslassen;
  ErddruckParameter e = Ohne_Bezugslaenge(P, E);
  const double a = Aktivanteil(P);

  // Candidate 1: the minimum earth pressure, active share a, at-rest share 1 − a.
  Zeilen k1, k2, k3;
  if (vergleich) {
    Profilkopie w(P);
    w.p.aktivanteil = 1.0;
    k1.n = Calc_Mindesterddruck_Schichten(&w.p, &e, &k1.b);
    for (int k = 0; k < k1.n; ++k) Wandreibung_Der_Schicht(P, &k1.b[k]);
    for (int k = 0; k < k1.n; ++k) Scale_ErddruckBand(&k1.b[k], a);
    if (R(a - 1.0, 2) < 0.0) {
      w.p.aktivanteil = 0.0;
      Zeilen ruhe;
      ruhe.n = Calc_Erddruck_Schichten(1, &w.p, &e, &ruhe.b);
      k1.n = Append_ErddruckBaender_Skaliert(k1.n, &k1.b, ruhe.n, ruhe.b, 1.0 - a);
    }
    k1.n = Merge_ErddruckBaender(0, P, &e, k1.n, &k1.b);
    for (int k = 0; k < k1.n; ++k) k1.b[k].mindest = 1;
  }
  // Candidate 2: the layered earth pressure as it is.
  {
    Profilkopie w(P);
    k2.n = Calc_Erddruck_Schichten(1, &w.p, &e, &k2.b);
    k2.n = Merge_ErddruckBaender(0, &w.p, &e, k2.n, &k2.b);
  }
  // Candidate 3: without negative ordinates (no minimum, no compaction pressure).
  if (!auslassen) {
    Profilkopie w(P);
    w.p.mindesterddruck = 0.0;
    w.p.verdichtungserddruck = 0.0;
    k3.n = Calc_Erddruck_Schichten(1, &w.p, &e, &k3.b);
    k3.n = Merge_ErddruckBaender(1, &w.p, &e, k3.n, &k3.b);
  }

  // The envelope of the candidates that take part: at every depth the larger ordinate (DIN 4085
  // 6.2.5 bounds the ordinate e_ah from below, not a layer's force). Candidate 3 is candidate 2
  // without its negative ordinates, so it stands for both unless it is left out; the minimum's
  // rows keep their mark where they govern.
  const Zeilen& boden = auslassen ? k2 : k3;
  Zeilen huelle;
  if (vergleich)
    huelle.n = Envelope_ErddruckBaender(boden.n, boden.b, k1.n, k1.b, &huelle.b);
  else
    huelle.n = Append_ErddruckBaender(0, &huelle.b, boden.n, boden.b);

  // Per layer of the profile its rows, with the soil's coefficients of candidate 2 and the
  // minimum's of candidate 1 (of the row of each that holds the band). The layers count from the
  // profile's top depth, and the last one reaches down to the wall foot as the layered
  // computation extends it.
  Zeilen aus;
  double oben = P->z_oben;
  for (int i = 0; i < P->n_schichten; ++i) {
    double unten = oben + P->schichten[i].dicke;
    if (i == P->n_schichten - 1) unten = std::max(unten, E->fuss);
    for (int k = 0; k < huelle.n; ++k) {
      if (!Im_Bereich(huelle.b[k], oben, unten)) continue;
      const ErddruckBand* z2 = Zeile_Von(k2, oben, unten, huelle.b[k]);
      const ErddruckBand* z1 = Zeile_Von(k1, oben, unten, huelle.b[k]);
      aus.n = Append_ErddruckBaender(aus.n, &aus.b, 1, &huelle.b[k]);
      ErddruckBand& b = aus.b[aus.n - 1];
      b.c_eff = z2 ? z2->c_eff : -1.0;
      b.Kgh_cal = z2 ? z2->Kgh_cal : -1.0;
      b.Kagh = z2 ? z2->Kagh : -1.0;
      b.K0gh = z2 ? z2->K0gh : -1.0;
      b.Kch = z2 ? z2->Kch : -1.0;
      b.Kgh_min = z1 ? z1->Kgh_min : -1.0;
      if (b.mindest)
        buchfuehrung.n = Append_ErddruckBaender(buchfuehrung.n, &buchfuehrung.baender, 1, &b);
    }
    oben = P->schichten[i].dicke + oben;
  }

  if (R(E->bezugslaenge, 2) > 0.0) Scale_ErddruckBaender(aus.n, aus.b, E->bezugslaenge, -1.0);
  Free_ErddruckParameter(&e, P->hooks);
  std::free(*ergebnis);
  *ergebnis = std::exchange(aus.b, nullptr);
  return std::exchange(aus.n, 0);
}

int Calc_Mindesterddruck_Direkt(const Bodenprofil* P, const ErddruckParameter* E, int bericht,
                                int markieren, ErddruckBand** ergebnis) {
  Neu_Beginnen(Auswahl_Direkt);
  buchfuehrung.bericht = bericht;
  buchfuehrung.markieren = markieren;
  ErddruckParameter e = Ohne_Bezugslaenge(P, E);
  Profilkopie w(P);
  w.p.mindesterddruck = bericht ? -1.0 : 0.0;
  w.p.verdichtungserddruck = markieren ? -Unbegrenzt : 0.0;
  int n = Calc_Erddruck_Schichten(1, &w.p, &e, ergebnis);
  if (bericht)
    n = Merge_ErddruckBaender(1, &w.p, &e, n, ergebnis, &buchfuehrung.n, &buchfuehrung.baender);
  else
    n = Merge_ErddruckBaender(0, &w.p, &e, n, ergebnis);
  if (R(E->bezugslaenge, 2) > 0.0) Scale_ErddruckBaender(n, *ergebnis, E->bezugslaenge, -1.0);
  Free_ErddruckParameter(&e, P->hooks);
  return n;
}
