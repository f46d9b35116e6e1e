// The one reset of the standards and materials (see reset_state.h).
#include "standards/reset_state.h"

#include "standards/creep_shrinkage.h"
#include "standards/masonry_material.h"
#include "standards/material_set.h"
#include "standards/nachweis_faktortabellen.h"
#include "standards/nad_satz.h"
#include "standards/norm_literature.h"
#include "standards/standard_codes.h"
#include "markup/reset_state.h"
#include "base/reset_state.h"

void Reset_Standards_State() {
  Reset_Nad_Modul();
  Reset_Nachweis_Faktortabellen();
  Reset_StbMaterial_Speicher();
  Reset_Mw_Material();
  Reset_Kriech_Norm();
  Reset_Norm_Literatur_Nad_Name_Fct();
  Reset_Norm_Ausgabe();

  // The libraries it links, upper ones first.
  Reset_Markup_State();
  Reset_Base_State();
}
