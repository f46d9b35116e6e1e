// View areas: the field grids of the property sheets. A process-wide table of 20 areas, each a
// scrollable area of the GUI library with an ordered list of items (texts, lines, pictures,
// check boxes, radio buttons, number, text and choice fields, picture choices, push buttons,
// click areas, tree symbols) bound by pointer to variables of the calling sheet.
//
// Coordinates: an area's rectangle is in sheet pixels; item positions are content pixels, the
// content point (origin x, origin y) is shown at the area's top-left corner. For texts and fields
// the item point is the left end of the baseline.
//
// The sheet loop: Create_View_Area, an escape area over it, items bound to an edit copy,
// Update_View_Area, Edit_Prop_Sheet; on the escape area's id Handle_View_Area_Event (see
// ui/view_area_input.h) and, when it returns 1, re-read the bound variables; Delete_View_Area
// before Undefine_Prop_Sheet.
#pragma once

#include <string>
#include <vector>

struct TreeSymbol;  // a tree symbol of the report-layout library (zev/tree_symbol.h)

// Number of view areas that can exist at once.
inline constexpr int VIEW_AREA_SLOTS = 20;

// Item kinds (the codes of the field grid).
enum ViewItemKind {
  VI_TEXT = 1,
  VI_LINE = 2,
  VI_BITMAP = 3,
  VI_CALLBACK = 4,
  VI_MASK = 5,
  VI_CHECKBOX = 7,
  VI_RADIO = 8,
  VI_FLOAT = 10,
  VI_FILLED_RECT = 11,
  VI_CLICK = 12,
  VI_TREE = 14,
  VI_TEXT_FIELD = 15,
  VI_CHOICE = 16,
  VI_PICTURE_CHOICE = 17,
  VI_BUTTON = 18,
};

// Style flags above the GUI library's font code in the font argument of the item constructors.
inline constexpr int VIEW_FONT_BOLD = 0x10000;
inline constexpr int VIEW_FONT_SHADOW = 0x20000;
inline constexpr int VIEW_FONT_LIGHT_SHADOW = 0x40000;

// One entry of a choice field's list (the list belongs to the caller).
struct ChoiceEntry {
  int colour;        // colour index of the entry's text
  const char* text;  // CP850
};

// A one-colour picture: rows top to bottom, most significant bit leftmost (caller's).
struct MaskPicture {
  int width, height;  // pixels
  int bytes_per_row;
  const unsigned char* bits;
};

// Draws a callback area's contents; the rectangle is in screen pixels, already scrolled.
using ItemDrawCallback = void (*)(int x1, int y1, int x2, int y2, void* user);
// Change callbacks, called after the user changed an item; the result is ignored.
// Check box, radio button: the new bound int; choice field, picture choice: the new index.
using ItemIntChangeCallback = int (*)(int value);
// Number field: the bound double.
using ItemDoubleChangeCallback = int (*)(double* value);

// One item of an area. Pointers to ints, doubles, buffers, lists and pictures are the caller's
// and must stay valid until the area is cleared or deleted; the strings are the item's copies.
struct ViewItem {
  int kind = 0;
  int colour = 0;       // colour index; buttons: the cursor shape over them
  int font = 0;         // the library's font code (style flags removed); buttons: the id
  int style = 0;        // texts: 0 plain, 1 bold, 2 shadow, 3 light shadow; fields: 1 bold
  int size = 0;         // shown characters of number and text fields, shown pixel width of choice
                        // fields, fixed flag of bitmaps, cursor of click areas, own value of
                        // radio buttons, picture row of buttons
  int x1 = 0, y1 = 0;   // content pixels
  int x2 = 0, y2 = 0;   // rectangle kinds: the other corner; picture choices: picture size;
                        // text fields: x2 = the maximum length
  int count = 0;        // entries of choice fields, pictures of picture choices, the transparent
                        // colour of buttons
  int* value = nullptr;     // check box, radio, choice index, picture index, button result
  int* enabled = nullptr;   // 0: shown disabled, no input (null: always enabled)
  double* number = nullptr; // number field
  char* buffer = nullptr;   // text field: the caller's buffer
  std::string text;         // label, number format, file name, click-area tool-tip
  std::string alt_text;     // number and text fields: shown while disabled; buttons: tool-tip
  bool has_alt_text = false;
  ItemDrawCallback draw = nullptr;
  ItemIntChangeCallback on_int = nullptr;
  ItemDoubleChangeCallback on_double = nullptr;
  const MaskPicture* mask = nullptr;
  void* user = nullptr;                  // callback areas
  const TreeSymbol* icon = nullptr;      // tree symbols (the caller's)
  int click_value = 0;                   // click areas: the value written to the target
  int* target = nullptr;                 // click areas
  const ChoiceEntry* entries = nullptr;  // choice fields
};

// One slot of the table. Free while handle < 0.
struct ViewArea {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // visible rectangle, sheet pixels
  int background = 0;
  int frame = 1;
  int content_width = 0, content_height = 0;
  int origin_x = 0, origin_y = 0;
  int handle = -1;
  int vbar = 0, hbar = 0;  // the library's bar handles, 0 = none
  int activity = 1;
  std::vector<ViewItem> items;  // in insertion order
  unsigned generation = 0;      // counts clearings (an edit chain stops when its area is cleared)
};

// ---- Areas ----
// A new area with optional scroll bars; its number, or -1 when all 20 slots are in use
// ("maximale Anzahl Scrollable_View_Areas erreicht\n" on standard output). With a vertical bar
// x2 is taken 17 pixels in, with a horizontal one y2.
int Create_View_Area(int x1, int y1, int x2, int y2, int horizontal_bar, int vertical_bar);
void Set_View_Area_Background(int area, int colour);
// The background colour; -1 for a free slot or a number out of range.
int Get_View_Area_Background(int area);
void Set_View_Area_Frameflag(int area, int flag);
// Hands extent and scroll position to the library and has it redraw the area.
void Update_View_Area(int area);
// Frees all items (keeps the user's scroll position when the area is active).
void Clear_View_Area(int area);
// Frees all items and the slot.
void Delete_View_Area(int area);
// Moves and resizes the area to a rectangle in screen pixels.
void Reshape_View_Area(int area, int x1, int y1, int x2, int y2);
void Set_View_Area_Activity(int area, int state);
// Scroll position as a fraction of the range (negative: that axis unchanged); applied by the
// next Update_View_Area.
void Set_View_Area_Scroll_Fraction(int area, double fx, double fy);
// Scrolls by (dx, dy) within the range; writes back the distance actually scrolled.
void Scroll_View_Area_By(int area, int* dx, int* dy);
void Get_View_Area_Geometry(int area, int* x, int* y);
void Get_View_Area_Screen_Position(int area, int* x, int* y);
void Get_View_Area_Size(int area, int* width, int* height);
// Scrolls in ten steps of 30 ms until the content rectangle is visible.
void Scroll_View_Area_to_Rect(int area, int x1, int y1, int x2, int y2);

// ---- Items (appended at the end of the area's list) ----
void Add_Text_to_View_Area(int area, int x, int y, const char* text, int font, int colour, int alignment);
void Add_Line_to_View_Area(int area, int x1, int y1, int x2, int y2, int colour);
void Add_Bitmap_to_View_Area(int area, const char* file, int x1, int y1, int x2, int y2, int colour);
void Set_Last_Bitmap_Fixed(int area);
void Add_Callback_Area_to_View_Area(int area, int x1, int y1, int x2, int y2, void* user, ItemDrawCallback draw);
void Add_Masked_Bitmap_to_View_Area(int area, int x, int y, const MaskPicture* picture, int colour);
void Add_Checkbox_to_View_Area(int area, int x, int y, const char* label, int font, int colour, int* value,
                               int* enabled);
void Add_Radiobutton_to_View_Area(int area, int x, int y, const char* label, int font, int colour, int own_value,
                                  int* value, int* enabled);
void Add_Float_Field_to_View_Area(int area, int x, int y, double* value, const char* format, int font, int colour,
                                  int* enabled);
// The right edge of the dotted frame a number field added at x with this value, format and font
// draws (7 pixels past its shown number): where a unit after it may start.
int Float_Field_Frame_Right(int x, double* value, const char* format, int font);
void Add_Text_Field_to_View_Area(int area, int x, int y, char* buffer, int font, int colour, int* enabled);
void Add_Choice_to_View_Area(int area, int x, int y, const ChoiceEntry* entries, int font, int width_chars,
                             int count, int* index, int* enabled);
void Add_Picture_Toggle_to_View_Area(int area, int x, int y, const char* file, int picture_width,
                                     int picture_height, int count, int unused, int* index, int* enabled);
void Add_Filled_Rect_to_View_Area(int area, int x1, int y1, int x2, int y2, int colour);
void Add_Click_Area_to_View_Area(int area, int x1, int y1, int x2, int y2, int value, int* target);
void Set_Last_Click_Area_Value(int area, int cursor_shape);
void Set_Last_Click_Area_Tooltip(int area, const char* text, int font, int colour, int mode);
// A tree symbol drawn centred in the rectangle (Draw_TreeViewImage) in the colour, or in its own
// colours for -1 (the row tables' buttons); the icon is the caller's. Null adds nothing.
void Add_Tree_Image_to_View_Area(int area, const TreeSymbol* icon, int x1, int y1, int x2, int y2, int colour);
void Add_Button_to_View_Area(int area, int x, int y, int width, int height, const char* file, int picture_row,
                             int transparent_colour, int cursor_shape, const char* tooltip, int id, int* result,
                             int* enabled);
// The last item's alternative text (number and text fields).
void Set_Last_Item_Text(int area, const char* text);
// The last item's change callback: the int form for check boxes, radio buttons, choice fields
// and picture choices, the double form for number fields; other kinds ignore it.
void Set_Last_Item_Callback(int area, ItemIntChangeCallback callback);
void Set_Last_Item_Callback(int area, ItemDoubleChangeCallback callback);

// ---- Shared with the drawing and input modules, and for tests ----
// The area of that number when it is in use, else null.
ViewArea* View_Area_Slot(int area);
// The text a number field shows: the format applied to the value, cut after the shown length.
// Only decimals may be cut: a value whose sign, integer digits or exponent do not fit the
// shown length shows as that many '#', never as a shorter number.
std::string Format_Float_Field(const ViewItem& item);
// True when the bound value shows in the field without '#' (see Format_Float_Field).
bool Float_Field_Fits(const ViewItem& item);
// Width in pixels of a text in a font code (style flags removed by the caller).
int Text_Width_In_Font(const char* text, int font);
// The short-key settings read at the first creation: break, OK, help, jump.
struct ViewShortKeys {
  int break_key = 0, ok_key = 0, help_key = 0, jump_key = 0;
};
const ViewShortKeys& View_Area_Short_Keys();
// Frees every area and forgets the settings and colours (each test starts clean).
void Reset_View_Areas();
