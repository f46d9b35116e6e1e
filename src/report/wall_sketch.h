// The wall sketch of the report head: the wall to scale with slab and footing, soil layers,
// slope, ground water, a bearing intermediate layer, surcharges, wall-head loads, dimension
// chains, level marks and the axis symbol, followed by the material lines.
#pragma once

#include <cstdio>

#include "wall/kellerwand.h"

// Extents of the drawing (m) and the scale the sketch uses (cm per m).
struct WallSketchScale {
  double width;             // horizontal extent, 3.5 d
  double height;            // vertical extent
  double available_width;   // cm
  double available_height;  // cm
  double left_margin;       // cm
  double top_margin;        // cm
  double scale;             // cm per m
};
WallSketchScale Get_Wall_Sketch_Scale(const Kellerwand* wall);

// The sketch callback of the head block: closes the text table around it with the scale line,
// draws, and opens the table of the material lines (the head writer closes it).
void Draw_Wall_Sketch(FILE* stream, const Kellerwand* wall);
