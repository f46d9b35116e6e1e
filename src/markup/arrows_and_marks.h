// Level marks and arrows of report drawings (straight, labelled, moment arrow), each written
// as one group into the current drawing of the graphics writer. Angles in radians; arrow
// lengths in world units, level-mark sizes in paper units (cm).
#pragma once

void Draw_Level_Mark(double x, double y, const char* text, int filled, double size);
// A level mark whose text is moved from its place beside the triangle by (text_dx, text_dy) cm on
// paper, up the page and to the right (a mark whose own place for the text a line runs through).
void Draw_Level_Mark_Text_Moved(double x, double y, const char* text, int filled, double size, double text_dx,
                                double text_dy);
void Draw_Level_Mark_Group(double x, double y, const char* text, double size);
// The same marks with their text's baseline `baseline` cm up the page from the mark's line
// (below it where negative), where the text's place over the triangle is taken.
void Draw_Level_Mark_Text_At(double x, double y, const char* text, int filled, double size, double baseline);
void Draw_Level_Mark_Group_Text_At(double x, double y, const char* text, double size, double baseline);
// A level mark's text alone, where Draw_Level_Mark_Text_At writes it (the mark's triangle drawn
// apart, or left out where it would meet another mark's).
void Draw_Level_Mark_Text_Only(double x, double y, const char* text, double size, double baseline);

// Where a level mark of `size` puts its parts, in cm on paper from the mark's point (its line),
// up the page: the triangle reaches Level_Mark_Triangle_Top · size over the line, the text
// stands on Level_Mark_Text_Baseline · size with capitals Level_Mark_Text_Height · size high,
// beginning Level_Mark_Text_Before · size before the point. The ground-water mark's bars hang
// up to Level_Mark_Bars_Below · size under its line.
inline constexpr double Level_Mark_Triangle_Top = 0.22;
inline constexpr double Level_Mark_Text_Baseline = 0.33;
inline constexpr double Level_Mark_Text_Height = 0.24;
inline constexpr double Level_Mark_Text_Before = 0.14;
inline constexpr double Level_Mark_Bars_Below = 0.16;
// The width in cm on paper of a level mark's text as the renderer sets it (the drawing face,
// DejaVu Sans, capitals Level_Mark_Text_Height · size high): the advances of figures, signs,
// the blank and the units' letters, a whole em for any other character (at least as wide).
double Level_Mark_Text_Width(const char* text, double size);
// type 0: three lines; 1: shaft and closed head outline; 2: shaft and filled head.
void Draw_Arrow(double tip_x, double tip_y, double angle, double length, double head_length,
                double head_width, int type);
void Draw_Arrow_Labelled(double tip_x, double tip_y, double angle, double length, double head_length,
                         double head_width, int type, double text_height, const char* format, ...);
// format null: no label (the caller places it).
void Draw_Moment_Arrow(double centre_x, double centre_y, double radius, double start_angle, double end_angle,
                       double head_length, double head_width, int type, double text_height,
                       const char* format, ...);
