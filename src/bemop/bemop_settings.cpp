// Process-wide settings of the reinforced-concrete design options (see the header).
#include "bemop/bemop_settings.h"

#include "bemop/state_block.h"

namespace {
constinit bemop_state::Einstellungen& Settings = Bemop_State.Einstellungen;
}  // namespace

void Set_Bemop_Stufe(int level) { Settings.stufe = level; }
void Set_Bemop_Kriechen(int flag) { Settings.kriechen = flag; }
void Set_Bemop_Exposition(int flag) { Settings.exposition = flag; }
void Set_Bemop_Normen(int mask) { Settings.normen = mask; }

int Get_Bemop_Stufe() { return Settings.stufe; }
int Get_Bemop_Kriechen() { return Settings.kriechen; }
int Get_Bemop_Exposition() { return Settings.exposition; }
int Get_Bemop_Normen() { return Settings.normen; }

void Reset_Bemop_Settings() { Settings = bemop_state::Einstellungen{}; }
