// The values of the design run that the section design reads.
#include "rcdesign/design_run_values.h"

StbLaufwerte Stb_Laufwerte{};

void Reset_StbLaufwerte() { Stb_Laufwerte = StbLaufwerte{}; }
