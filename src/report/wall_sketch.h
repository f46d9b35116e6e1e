// The wall sketch of the report head: the wall to scale with slab and footing, soil layers,
// slope, ground water, a bearing intermediate layer, surcharges, wall-head loads, dimension
// chains, level marks and the axis symbol, followed by the material lines.
#pragma once

#include <cstdio>
#include <vector>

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

// The elements the sketch draws, each by a function of its own on one frame.
enum class SketchElement { Soil, Water, Slope, Surcharge, HeadLoads, Wall, Supports, Dimensions, LevelMarks, Axis };
// The element's name as a check of the sketch writes it ("level marks", "surcharge", ...).
const char* Sketch_Element_Name(SketchElement e);

// The shape of a piece: a box, a line (the ground, the ground water, a layer's boundary) or a
// triangle (a level mark's, its point at the middle of its box's foot).
enum class SketchShape { Box, Line, Triangle };

// What a piece of the sketch occupies, in the sketch's coordinates (m: x across the wall, 0 on
// its axis, soil on the positive side; y the depth below the wall top): the box from (x0, y0) to
// (x1, y1), the segment between them, or the triangle in that box.
struct SketchArea {
  SketchElement element;
  int index;  // the surcharge's number (from 0) for a surcharge's pieces, else -1
  double x0, y0, x1, y1;
  SketchShape shape;
};

// The sketch's window (m: from xl to xr across, from ytop down to yb) and the areas of its
// pieces in the order drawn.
struct WallSketchAreas {
  double xl, xr, ytop, yb;
  std::vector<SketchArea> areas;
};

// The sketch callback of the head block: closes the text table around it with the scale line,
// draws, and opens the table of the material lines (the head writer closes it).
void Draw_Wall_Sketch(FILE* stream, const Kellerwand* wall);
// The same, recording in `areas` what each piece drawn occupies.
void Draw_Wall_Sketch(FILE* stream, const Kellerwand* wall, WallSketchAreas* areas);
