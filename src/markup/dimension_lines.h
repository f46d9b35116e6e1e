// Dimension lines of report drawings: line, extension lines, end marks and the value text,
// written as one group into the current drawing of the graphics writer.
//
// Sizes are paper units (cm), converted to world units by the drawing's scales; `unit` is the
// world length of one value unit (0.01 for metres shown as centimetres).
#pragma once

#include "markup/graphics_writer.h"

// Bits of the dimension mode.
enum DimensionMode {
  DIM_NO_FIRST_END = 0x1,    // no extension line and end mark at the first end
  DIM_NO_SECOND_END = 0x2,   // ... at the second end
  DIM_DOT_ENDS = 0x8,        // dots instead of oblique ticks
  DIM_KEEP_UNITS = 0x10,     // values of 100 units and more stay in units
};

void Set_Dimension_Mode(int mode);
int Get_Dimension_Mode();

// Nothing when |unit| < 1e-5. placement: -2, -1, 0, 1, 2 (see Format_Dimension_Text).
void Draw_Dimension(double x1, double y1, double x2, double y2, double size, double unit, int placement);

// The value text and raised half-unit text of a length, and the placement they get.
struct DimensionText {
  char value[32];
  char raised[8];
  double width;   // text width passed on (world length)
  int placement;  // -1, 0 or 1
};
DimensionText Make_Dimension_Text(int placement, double x1, double y1, double x2, double y2, double size, double unit);
// The same by the scales of a drawing's state (a layout's, before the drawing is written).
DimensionText Make_Dimension_Text(const GraficState& state, int placement, double x1, double y1, double x2, double y2,
                                  double size, double unit);

// Where Draw_Dimension_Line writes the value of a dimension from (x1, y1) to (x2, y2) with the
// placement -1, 0 or 1 (beyond the first end, between the ends, beyond the second end) in a
// drawing of that state: the middle of the value text, where the raised text begins on its
// baseline (world units), their heights (paper units) and the rotation both take (radians). (A
// value wider than the line with placement 0 the writer moves off the line instead.)
struct DimensionTextPlace {
  double x, y;
  double raised_x, raised_y;
  double height, raised_height;
  double rotation;
};
DimensionTextPlace Dimension_Text_Place(const GraficState& state, double x1, double y1, double x2, double y2,
                                        double size, const char* value_text, const char* raised_text, int placement);
// Forms the texts and draws the dimension line.
void Format_Dimension_Text(int placement, double x1, double y1, double x2, double y2, double size, double unit);
void Draw_Dimension_Line(double x1, double y1, double x2, double y2, double size, const char* value_text,
                         const char* raised_text, double text_width, int placement);
