// The trial wedge's ground and layers of a soil profile (see wedge_ground.h).
#include "earth/wedge_ground.h"

#include "earth/working_profile.h"

#include <algorithm>
#include <cmath>

KeilBoden Get_Gleitkeil_Profil(const Bodenprofil* p) {
  KeilBoden b;
  if (!p) return b;
  b.z_oben = p->z_oben;
  b.wasserstand = p->wasserstand;
  double x = 0.0, z = p->z_oben;
  b.gelaende.emplace_back(0.0, z);
  for (int k = 0; k < p->n_boeschungen && p->boeschungen; ++k) {
    const Boeschungsabschnitt& s = p->boeschungen[k];
    x += std::max(0.0, s.berme);
    if (x > b.gelaende.back().first) b.gelaende.emplace_back(x, z);
    x += std::max(0.0, s.breite);
    z -= s.hoehe;
    if (x > b.gelaende.back().first) b.gelaende.emplace_back(x, z);
    else b.gelaende.back().second = z;
  }
  const double c = p->kohaesion_aktiv > 0.0 ? p->kohaesion_aktiv : 0.0;
  for (int i = 0; i < p->n_schichten && p->schichten; ++i) {
    const Bodenschicht& s = p->schichten[i];
    KeilSchicht k;
    k.dicke = s.dicke;
    k.phi = s.phi;
    k.kohaesion = s.kohaesion * c;
    k.gamma = s.gamma;
    k.gamma_unter_wasser = s.gamma_unter_wasser;
    k.delta = std::fabs(Get_Wandreibungswinkel(1, &s));
    b.schichten.push_back(k);
  }
  return b;
}
