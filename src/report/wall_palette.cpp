// The drawing palette of the wall report (see wall_palette.h).
#include "report/wall_palette.h"

#include <array>

#include "markup/graphics_writer.h"

namespace {

// Palette_Defaults: the starting colours that Init_Farbpalette copies back, so no change made to
// Palette outlives one report.
constexpr std::array<FarbpaletteEintrag, FARBPALETTE_ANZAHL> Palette_Defaults = {{
    {0, 0, 0},       {255, 255, 255}, {110, 110, 110}, {255, 100, 100}, {255, 50, 50},
    {125, 125, 255}, {30, 30, 255},   {30, 30, 150},   {100, 255, 100}, {0, 98, 0},
    {30, 150, 30},   {30, 80, 30},    {255, 255, 100}, {255, 255, 50},  {185, 80, 0},
    {80, 130, 80},   {100, 100, 255}, {50, 50, 255},   {128, 64, 0},    {128, 128, 0},
    {224, 224, 224}, {192, 192, 192}, {138, 138, 138}, {106, 106, 106}, {233, 233, 233},
    {109, 167, 231}, {55, 134, 221},  {28, 92, 164},   {160, 115, 0},   {252, 250, 236},
}};

// Palette is the working copy that every lookup reads.
std::array<FarbpaletteEintrag, FARBPALETTE_ANZAHL> Palette = Palette_Defaults;
// Palette indices in SketchColours' field order (masonry, concrete, first and second soil layer);
// Set_Sketch_Colours overwrites them.
SketchColours Colours = {28, 23, 14, 15};

}  // namespace

void Init_Farbpalette() { Palette = Palette_Defaults; }

const FarbpaletteEintrag* Get_Farbpalette_Eintrag(int index) {
  // Only 0 .. FARBPALETTE_ANZAHL-1 is valid; e.g. index 30 yields null.
  if (index < 0 || index >= FARBPALETTE_ANZAHL) return nullptr;
  return &Palette[index];
}

// An out-of-range index writes no colour but is still returned unchanged.
int Get_Farbpalette(int index) {
  const FarbpaletteEintrag* c = Get_Farbpalette_Eintrag(index);
  if (c) Set_Plot_Colour(c->r, c->g, c->b);
  return index;
}

void Set_Sketch_Colours(int mauerwerk, int beton, int schicht1, int schicht2) {
  Colours = {mauerwerk, beton, schicht1, schicht2};
}

const SketchColours& Get_Sketch_Colours() { return Colours; }
