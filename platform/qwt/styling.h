// The GUI library's look-and-feel setters. Each stores its values in the styling
// record; the sheets draw with the property-sheet colours and shadow, the rest is kept for the
// window mode and for tests (QWT_Styling).
#pragma once

#include <array>

struct QWTStyling {
  std::array<int, 6> menue_colours{13, 11, 15, 6, 1, 14};
  std::array<int, 4> menue_shadow{7, 7, 6, 28};
  std::array<int, 4> calc_sheet_screen_base{5, 5, 1014, 758};
  std::array<int, 4> prop_sheet_screen_base{3, 3, 1014, 758};
  // Property-sheet colours as the drawing reads them: [0] sheet, [1] light edge, [2] dark line,
  // [3] button face, [4] text, [5] title bar, [6] title text, [7] editor background,
  // [8] editor text; [9..13] kept.
  std::array<int, 14> prop_sheet_colours{13, 15, 6, 14, 0, 11, 1, 9, 0, 15, 11, 1, 0, 1};
  // Sheet shadow: dx, dy, colour, density (kept); no shadow when dx and dy are 0.
  std::array<int, 4> prop_sheet_shadow{7, 7, 6, 28};
  std::array<int, 8> calculator_colours{13, 6, 15, 6, 1, 14, 11, 6};
  std::array<int, 4> calculator_shadow{7, 7, 6, 28};
  std::array<int, 2> calculator_position{50, 50};
  std::array<int, 7> busy_button_colours{13, 15, 6, 14, 11, 0, 5};
  int call_allways_function = 0;
  std::array<int, 5> menue_spaces{7, 5, 9, 7, 9};
  int menue_font = 0;
  double menue_click_time = 0.2;   // seconds
  double mouse_double_click = 0.3;  // seconds
  int mouse_click_key = 0;
  void (*screen_care_function)() = nullptr;
  int screen_care_delay = 0;
  int screen_care_active = 0;
};

const QWTStyling& QWT_Styling();
void QWT_Reset_Styling();

void Set_Menue_Colours(int m, int s, int u, int l, int w, int b);
void Set_Menue_Shadow(int dx, int dy, int colour, int density);
void Set_Calc_Sheet_Screen_Base(int x1, int y1, int x2, int y2);
void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2);
void Set_Prop_Sheet_Colours(int c0, int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8,
                            int c9, int c10, int c11, int c12, int c13);
void Set_Prop_Sheet_Shadow(int dx, int dy, int colour, int density);
void Set_Calculator_Colours(int c0, int c1, int c2, int c3, int c4, int c5, int c6, int c7);
void Set_Calculator_Shadow(int dx, int dy, int colour, int density);
void Set_Calculator_Position(int x, int y);
void Set_Busy_Button_Colours(int c0, int c1, int c2, int c3, int c4, int c5, int c6);
void Activate_Call_Allways_Function(int on);
void Set_Menue_Spaces(int a, int b, int c, int d, int e);
void Set_Menue_Font(int font);
void Set_Menue_Click_Time(double seconds);
void Config_Mouse_Event(double double_click_seconds, int key);
// The library's own screen saver: the program only passes its address. Headless there is no
// idle screen to care for, so it draws nothing.
void Play_Balls();
void Define_Screen_Care_Function(void (*function)(), int delay);
void Activate_Screen_Care_Function(int on);
