// The GUI library's property sheets: modal sheets on a stack (the last defined is
// the current one), with picture and text buttons, tool-tips, labels, escape areas and
// scrollable areas with sliders and a drawing callback. Element rectangles are screen pixels;
// headless sheets never move. `Edit_Prop_Sheet` takes its events from the event script.
#pragma once

#include <string>
#include <vector>

// Result of Quick_Check_Prop_Sheet when the frame was closed (the script is used up).
inline constexpr int QWT_PS_FRAME_CLOSED = -1;

void Init_Prop_Sheets();
// Removes every sheet (the screen under each is restored).
void Exit_Prop_Sheets();
// A new current sheet: its box (with shadow) and title bar are drawn at once, the screen under
// it is kept for Undefine_Prop_Sheet. a, b, c, d are kept with the sheet (the library's own).
void Define_Prop_Sheet(int x1, int y1, int x2, int y2, int a, int b, const char* title, int c, int d);
// Makes the current sheet live: it is logged with its title and labels, and its scrollable
// areas are drawn through their callbacks. Edit and Quick_Check activate a sheet not yet live.
void Activate_Prop_Sheet();
// Runs the event loop of the current sheet until an element ends it; returns the element's id.
// Serves the signal flag and the close handler; one PNG snapshot per call (QWT_SNAPSHOT_DIR).
int Edit_Prop_Sheet();
// Polls the current sheet once: the id of the element used, 0 when none, QWT_PS_FRAME_CLOSED
// when the script is used up.
int Quick_Check_Prop_Sheet();
// Removes the current sheet and puts back the screen under it.
void Undefine_Prop_Sheet();
// A sheet rectangle (screen pixels, inclusive), as Check_Prop_Sheet_Frames takes it.
struct QWTSheetRect {
  int x1, y1, x2, y2;
};
// Moves a sheet rectangle that would leave the screen back onto it (its size kept; a sheet
// larger than the screen keeps its top-left corner on the screen).
void Check_Prop_Sheet_Frames(QWTSheetRect* rect);
// How far the user moved the current sheet: always (0, 0) headless.
void Inquire_Prop_Sheet_Displacement(int* dx, int* dy);

// An invisible area: an action inside it ends Edit_Prop_Sheet with id; with moves = 1 a mouse
// move inside it does as well. Returns the element handle.
int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int moves, int id);
// A picture button at (x, y): the picture (looked up as a program picture, (192, 192, 192)
// transparent) framed by 2 pixels; 44 x 36 when the picture is missing. Returns the handle.
int Add_Single_Button_to_PS(int x, int y, const char* picture, int id);
// A button with a caption in the rectangle (the library's OK, break and text buttons).
int Add_Text_Button_to_PS(int x1, int y1, int x2, int y2, const char* caption, int id);
// A text field of the sheet (our name for the library's sheet-level text field): a click opens
// the in-place editor over it (Short_Edit_Text); when the text changed, it is stored in the
// caller's buffer (length + 1 bytes, length at most 511) and the editing ends with id. The
// buffer must stay valid while the sheet exists. Returns the element handle.
int Add_Text_Field_to_PS(int x1, int y1, int x2, int y2, char* buffer, int length, int id);
// Redraws a text field after the program changed its buffer.
void Redraw_Text_Field_PS(int field);
// The caption colour of a text button (the library colour, third argument, is not used).
void Set_TextStyle_of_Button_PS(int button, int colour, int library_colour);
// Break-button mode of the current sheet: the window's close button ("close" in the script)
// ends its editing with the break id 1 instead of closing the frame.
void Set_Windows_Break_Button(int on);
// A help button: a text button "Hilfe" whose click shows the help topic `key` (Helpview) and
// does not end the editing (our name for the library's help button at a sheet's bottom).
int Add_Help_Button_to_PS(int x1, int y1, int x2, int y2, const char* key);
// Our own: F1 on the current sheet ends its editing with `id` (the sheet's own help button,
// such as the frame's "?"), where the sheet has no help button of Add_Help_Button_to_PS,
// whose topic F1 shows otherwise. 0: F1 is an ordinary key.
void Set_F1_Id_PS(int id);
// The library's own OK button of the current sheet: a small "OK" button at the right end of the
// title bar that ends the editing with `id`. Returns the handle.
int Set_Windows_OK_Button(int id);
// A label: the text drawn at (x, baseline y) in the current font and pen; logged with the sheet.
int Add_Text_to_PS(int x, int y, const char* text);
// Our own: edits the current sheet as Edit_Prop_Sheet does, and Esc or Enter end it too, with
// `key_id`; a used-up script ends it with `key_id` instead of closing the frame (the sheets of
// the library itself, such as the help sheet, so that the caller's wait sees the end).
int QWT_Edit_Sheet_Until_Key(int key_id);
void Set_Comment_to_Button_PS(int button, const char* text);
// Moves a button after it was created (our name for the library's service; the frame's
// right-hand buttons): its old place is filled with the sheet colour, the button is drawn at
// (x, y) with its size kept, and clicks find it there.
void Move_Button_PS(int button, int x, int y);
// Redraws the button in the current sheet colours / with its normal frame.
void Snap_Colored_Layout_of_Single_Button(int button);
void Reset_Button_Frame(int button);
// 1: the button is shown pressed; 0: normal.
void Change_Action_State_PS(int button, int state);
// 1 active, 0 inactive (shown, not usable), -1 hidden. An area made active is redrawn.
void Change_Activity_PS(int element, int state);
// Kind 4: a sunken area (dark edge top and left, light edge bottom and right); any other kind a
// raised one. flag 1 also fills the inside with the sheet colour.
void Draw_Funny_Area_to_PS(int kind, int x1, int y1, int x2, int y2, int flag);

// Drawing callback of a scrollable area: element handle, scroll origin, visible rectangle
// (screen pixels, the bars left out), the user pointer given when the area was added.
using QWTScrollDrawFn = void (*)(int element, int origin_x, int origin_y, int x1, int y1, int x2, int y2,
                                 void* user);
int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int a, int b, int c, int d,
                              QWTScrollDrawFn callback, void* user, int frame);
// A bar beside the right (vertical) or below the bottom (horizontal) edge of the area, `step`
// pixels away from it (0..20) and `width` pixels wide, outside the visible rectangle. Returns
// the bar handle (0 when the area is unknown).
int Add_VSlider_to_Scrollable_Area(int area, int step, int width, int c, int d);
int Add_HSlider_to_Scrollable_Area(int area, int step, int width, int c, int d);
void Set_VSlider_Speed(int bar, double speed, double acceleration);
void Set_HSlider_Speed(int bar, double speed, double acceleration);
// The extent of the contents (pixels).
void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height);
// The scroll position, limited to 0 .. extent - visible size; the area is redrawn when it moved.
void Set_Scrollable_Area_PS(int area, int origin_x, int origin_y);
void Inquire_Scrollable_Area_PS(int area, int* origin_x, int* origin_y);
void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int a, int b, int c, int d);
// 1: a one-pixel frame in the dark line colour is drawn around the area.
void Set_Scrollable_Area_PS_Frameflag(int area, int flag);

// ---- For tests ----
int QWT_Sheet_Count();
std::string QWT_Sheet_Title();
std::vector<std::string> QWT_Sheet_Texts();
std::string QWT_Button_Comment(int button);
// The button's rectangle (screen pixels, inclusive); 0 when there is no such button.
int QWT_Button_Rect(int button, int* x1, int* y1, int* x2, int* y2);
int QWT_Element_Activity(int element);
void QWT_Reset_Sheets();
