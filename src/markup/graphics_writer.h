// Graphics writer: drawing calls in world coordinates turned into the "#SHOWGRAFIC" block.
//
// One current drawing: the stream, the scales from world units to paper units (cm), the
// picture and text rotations (radians), the orientation of the axes and two output modes
// (colour, fill patterns; both 1 initially, surviving headers). A caller opens a drawing with
// `Write_Grafic_Header`, issues primitives and writes the end line " -1" itself. A null stream
// makes every primitive write nothing. Texts go through markup::Make_Drawing_Text (0xAF, CR
// and LF become blanks) so that the block stays well-formed.
#pragma once

#include <cstdio>

// The stream of the current drawing (callers write a few command lines straight into it).
extern FILE* Plot_Stream;

struct GraficState {
  double x_scale, y_scale, larger_scale;
  double picture_rotation, text_rotation;  // radians
  int x_direction;   // 1 when x runs right, else 3
  int y_mirror;      // 0 when y runs up, else 2
  int y_down;        // 1 when y runs down
  double handedness; // +1 or -1
  int colour_mode, fill_pattern_mode;
  double saved_text_rotation, saved_picture_rotation;
  int dimension_alternation;  // alternation flag of dimension texts
};
GraficState& Grafic_State();
// Test support: state of a fresh process (no stream, both modes on).
void Reset_Grafic_Writer();

// The state a header with these window and scales (no rotation) gives the drawing that follows,
// as a layout reads it before the drawing is written (the writer's own state left as it is).
GraficState Grafic_Header_State(double x0, double y0, double x1, double y1, double x_scale, double y_scale);

// captions: null, or six texts (each null or empty when absent; 80 characters are used).
void Write_Grafic_Header(FILE* stream, double x0, double y0, double x1, double y1, double x_scale,
                         double y_scale, double rotation, const char* const* captions);

void Draw_Line(double x1, double y1, double x2, double y2);
void Draw_Line_At(double x1, double y1, double x2, double y2, double x0, double y0);
void Draw_Rectangle(double x1, double y1, double x2, double y2);
void Draw_Filled_Rectangle(double x1, double y1, double x2, double y2);
void Write_Filled_Polygon(int n, const double* xs, const double* ys);
void Draw_Filled_Polygon_If_Patterns(int n, const double* xs, const double* ys);
void Write_Filled_Triangle(const double* xs, const double* ys);
// Closed for n > 0, open for n < 0 (|n| points); fewer than two points draw nothing.
void Draw_Polyline(int n, const double* xs, const double* ys);
// Angles in degrees.
void Draw_Arc_Polyline(double xc, double yc, double diameter, double start, double sweep);
void Draw_Arc(double xc, double yc, double diameter, double start, double sweep);
void Draw_Filled_Circle_Scaled(double xc, double yc, double radius);
void Draw_Filled_Circle(double xc, double yc, double radius);
void Draw_Text(double x, double y, const char* text);
void Draw_Text_Centered(double x, double y, const char* text);
// vertical anchor: 0 text above the point, 4 centred, other below; horizontal anchor: 1 text
// ends at the point, 4 centred, other begins at it.
void Draw_Text_Aligned_Fmt(double x, double y, int vertical, int horizontal, const char* format, ...);
void Draw_Text_At_Angle(double x, double y, const char* text);
void Draw_Text_Rotated(double x, double y, const char* text);
void Draw_Text_Rotated_Fmt(double x, double y, int vertical, int horizontal, const char* format, ...);
void Draw_Group_Begin();
void Draw_Group_End();
void Set_Fill_Pattern_Mode(int on);
void Draw_Fill_Pattern(int n);
void Set_Colour_Mode(int on);
void Draw_Colour_Command_59();
void Draw_Colour_Command_60();
void Draw_Colour_Command_61();
void Set_Plot_Colour(int red, int green, int blue);
void Set_Plot_Colour_Packed(int rgb);
// The screen's black palette index, which the drawings of the design pass as their packed
// black colour.
int Black_Plot_Colour();

// The width in cm on paper of a drawing's text as the renderer sets it (DejaVu Sans, capitals
// `height` cm high, the text height the drawing sets): the advances of figures, signs, the blank
// and the letters of units and symbols, a whole em for any other character (at least as wide).
// A switch (0xCE and its letter) takes no room.
double Drawing_Text_Width(const char* text, double height);

// The alignment code 200 + H + V of commands 9 and 10.
int Text_Anchor_Code(int vertical, int horizontal);
