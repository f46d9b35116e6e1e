// The drawing palette of the wall report: 30 RGB colours chosen by index, the fill patterns of
// the wall sketch, and the four colour slots of the sketch (masonry, concrete, two soil layers).
#pragma once

inline constexpr int FARBPALETTE_ANZAHL = 30;

// Fill patterns of the sketch (pattern numbers of the graphic mark-up).
inline constexpr int MUSTER_BETON = 34;
inline constexpr int MUSTER_BODEN = 26;
inline constexpr int MUSTER_MAUERWERK = 29;
inline constexpr int MUSTER_VERBLENDER = 59;

struct FarbpaletteEintrag {
  int r, g, b;
};

// Palette indices of the sketch's four colour slots.
struct SketchColours {
  int mauerwerk;
  int beton;
  int schicht1;
  int schicht2;
};

// Fills the palette (once per report, before the head).
void Init_Farbpalette();
// Writes the colour command of palette entry `index` into the current drawing and returns the
// index. An index outside 0 .. 29 writes nothing and is returned unchanged.
int Get_Farbpalette(int index);
// The colour of an index, or null outside 0 .. 29.
const FarbpaletteEintrag* Get_Farbpalette_Eintrag(int index);

void Set_Sketch_Colours(int mauerwerk, int beton, int schicht1, int schicht2);
const SketchColours& Get_Sketch_Colours();
