// The flag of a national-annex set on a sheet. The flags are cells of one strip picture,
// "EuroFlags.bmp" in the folder "NAD" of the program data folder (env "DATA"): cell k (the set
// code) covers the picture columns 0 to 25 and the rows 19·k to 19·k + 18; code 18 is
// "Deutschland", code 19 "EC-Standardparameter". A flag is drawn into 25 × 19 screen pixels,
// (255, 251, 240) transparent.
#pragma once

#include <string>

inline constexpr int NAD_FLAGGE_BREITE = 26;  // picture columns of a cell
inline constexpr int NAD_FLAGGE_HOEHE = 19;   // picture rows of a cell

// The picture's path as the program names it ("<DATA>\NAD\EuroFlags.bmp"); "" when "DATA" is
// not set.
std::string Nad_Flaggen_Datei();
// Draws the flag of the set code with its top-left corner at (x, y); nothing when "DATA" is not
// set or the picture has no cell for the code.
void Draw_Nad_Flagge_Code(int code, int x, int y);
// The flag of the active set (the code of the list entry activated last) at (x1, y1): a drawing
// callback of a view area, whose further arguments play no part.
void Draw_Nad_Flagge(int x1, int y1, int x2, int y2, void* user);
