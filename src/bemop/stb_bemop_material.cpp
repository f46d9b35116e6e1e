// The material-set refresh of the reinforced-concrete design options (see the header).
#include "bemop/stb_bemop_material.h"

#include "standards/material_set.h"

int Refresh_StbBemop_Materialsatz(const StbBemopMaterialAnfrage& a, StbBemopMaterialWerte* w) {
  if (w == nullptr) return 1;
  StbMaterialSatz satz{};
  Reset_StbMaterialSatz(&satz);
  if (Create_StbMaterialSatz(&satz, 1, 2) != 0) {
    Free_StbMaterialSatz(&satz);
    return 1;
  }
  Clear_StbMaterialSatz(&satz);
  satz.neu = 1;
  satz.din_fb = a.din_fachbericht;
  satz.oenorm = 0;
  satz.en1992_1 = a.eurocode;
  satz.gamma_c = satz.gamma_s = 1.0;
  // The values taken out do not depend on the national annex: keep the creation's copy and
  // leave the active set alone (no activation while option records are checked).
  satz.nad_kopiert = 1;
  BetonDaten& b = satz.beton[0];
  b.guete = a.beton_index;
  b.leicht = a.leicht;
  b.rohdichte = a.rohdichte;
  b.alpha = a.alpha;
  b.phi = a.phi;
  b.eps_cs = a.eps_cs;
  satz.stahl[0].guete = satz.stahl[1].guete = a.stahl_index;
  Refresh_StbMaterialSatz(&satz, 0);
  *w = {b.fck, b.eps_c2, b.eps_c2u, b.n, b.Ecm, b.fctm,
        satz.stahl[0].fyk, satz.stahl[0].ftk, satz.stahl[0].eps_su, satz.stahl[0].Es};
  Free_StbMaterialSatz(&satz);
  return 0;
}
