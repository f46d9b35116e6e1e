// Seam between the design options and the material set (see the header).
#include "bemop/material_refresh_seam.h"

#include "bemop/state_block.h"

namespace {
constinit StbBemop_Material_Refresh& Refresh = Bemop_State.Material_Refresh;
}

void Set_StbBemop_Material_Refresh(StbBemop_Material_Refresh refresh) { Refresh = refresh; }

void Reset_StbBemop_Material_Refresh() { Refresh = Refresh_StbBemop_Materialsatz; }

int Refresh_StbBemop_Material(const StbBemopMaterialAnfrage& anfrage, StbBemopMaterialWerte* werte) {
  if (!Refresh || !werte) return 1;
  return Refresh(anfrage, werte);
}
