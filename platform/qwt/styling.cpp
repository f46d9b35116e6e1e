// The styling record of the GUI library.
#include "qwt/styling.h"

namespace {
QWTStyling& St() {
  static QWTStyling s;
  return s;
}
}  // namespace

const QWTStyling& QWT_Styling() { return St(); }
void QWT_Reset_Styling() { St() = QWTStyling{}; }

void Set_Menue_Colours(int m, int s, int u, int l, int w, int b) { St().menue_colours = {m, s, u, l, w, b}; }
void Set_Menue_Shadow(int dx, int dy, int c, int d) { St().menue_shadow = {dx, dy, c, d}; }
void Set_Calc_Sheet_Screen_Base(int x1, int y1, int x2, int y2) { St().calc_sheet_screen_base = {x1, y1, x2, y2}; }
void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2) { St().prop_sheet_screen_base = {x1, y1, x2, y2}; }
void Set_Prop_Sheet_Colours(int c0, int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8,
                            int c9, int c10, int c11, int c12, int c13) {
  St().prop_sheet_colours = {c0, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13};
}
void Set_Prop_Sheet_Shadow(int dx, int dy, int c, int d) { St().prop_sheet_shadow = {dx, dy, c, d}; }
void Set_Calculator_Colours(int c0, int c1, int c2, int c3, int c4, int c5, int c6, int c7) {
  St().calculator_colours = {c0, c1, c2, c3, c4, c5, c6, c7};
}
void Set_Calculator_Shadow(int dx, int dy, int c, int d) { St().calculator_shadow = {dx, dy, c, d}; }
void Set_Calculator_Position(int x, int y) { St().calculator_position = {x, y}; }
void Set_Busy_Button_Colours(int c0, int c1, int c2, int c3, int c4, int c5, int c6) {
  St().busy_button_colours = {c0, c1, c2, c3, c4, c5, c6};
}
void Activate_Call_Allways_Function(int on) { St().call_allways_function = on; }
void Set_Menue_Spaces(int a, int b, int c, int d, int e) { St().menue_spaces = {a, b, c, d, e}; }
void Set_Menue_Font(int font) { St().menue_font = font; }
void Set_Menue_Click_Time(double seconds) { St().menue_click_time = seconds; }
void Config_Mouse_Event(double seconds, int key) {
  St().mouse_double_click = seconds;
  St().mouse_click_key = key;
}
void Play_Balls() {}
void Define_Screen_Care_Function(void (*function)(), int delay) {
  St().screen_care_function = function;
  St().screen_care_delay = delay;
}
void Activate_Screen_Care_Function(int on) { St().screen_care_active = on; }
