// The screen's versions of the calculation's hook table (base/calc_ui_hooks.h): the progress box
// in the middle of the screen with its sand clock, the Escape key with its question, the message
// box, the busy cursor, the help files and the table sheet of a report-table file. The
// application installs them once the screen is set up.
#pragma once

#include "base/calc_ui_hooks.h"

CalcUiHooks Screen_Calc_Ui_Hooks();
void Install_Screen_Calc_Ui_Hooks();
