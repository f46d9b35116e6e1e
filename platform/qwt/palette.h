// The colour palette of the GUI library: 256 entries, 0..15 the program's standard colours,
// and the program's colour variables (palette indices). The screen draws with it and the report
// renderer takes its colours from it; it holds no pixels.
#pragma once

#include <cstdint>

// Colour variables: palette indices the program reads and writes.
extern int BLACK_CI, WHITE_CI, DGREY_CI, MGREY_CI, GREEN_CI, BLUE_CI, LGREY_CI, EDIT_BG_CI,
    RED_CI, YELLOW_CI;
extern int BUTTON_CI, MENUE_CI, MENUE_SHAD_CI, MENUE_SUN_CI, MENUE_LIN_CI;

// Palette. Indices 0..255; entries 0..15 start as the program's standard colours.
void pxSCR(int index, int red, int green, int blue);
void pxQCR(int colour, int* red, int* green, int* blue);
// The defined palette entry nearest to the RGB value (squared distance; lowest index on ties).
int Nearest_Color_Index(int red, int green, int blue);
int Nearest_RGB_Color(int red, int green, int blue);
// The shell's colours: -1 menu and dialog, -2 light edge, -3 dark line, -4 button,
// -5 button text, -15 shadow. Any other code gives BLACK_CI's index 0.
int GetQWTColor(int code);

// ---- For the library's own modules and for tests ----

// The colour as 0x00RRGGBB (0 outside 0..255).
std::uint32_t QWT_Palette_Rgb(int colour);
// The standard palette and the colour variables' first values again.
void QWT_Reset_Palette();
