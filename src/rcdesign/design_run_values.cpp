// The values of the design run that the section design reads.
#include "rcdesign/design_run_values.h"
#include "rcdesign/state_block.h"

StbLaufwerte& Stb_Laufwerte = Rcdesign_State.Stb_Laufwerte;

void Reset_StbLaufwerte() { Stb_Laufwerte = StbLaufwerte{}; }
