// View areas: the table of 20 slots, the item constructors with their extent rules, update,
// clearing, reshaping, activity and scrolling.
#include "ui/view_area.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "qwt/editors.h"
#include "qwt/fonts.h"
#include "qwt/mouse_control.h"
#include "qwt/prop_sheets.h"
#include "qwt/screen.h"
#include "qwt/shell.h"
#include "ui/view_area_draw.h"
#include "ui/view_area_input.h"

namespace {

constexpr int Style_Flags = VIEW_FONT_BOLD | VIEW_FONT_SHADOW | VIEW_FONT_LIGHT_SHADOW;
// Pixels an area gives up on the right (bottom) for a vertical (horizontal) scroll bar.
constexpr int Bar_Margin = 17;

struct Table {
  std::array<ViewArea, VIEW_AREA_SLOTS> slots{};
  bool settings_read = false;
  int default_background = 0;
  ViewShortKeys keys;
};

Table& T() {
  static Table t;
  return t;
}

// Reads one shell setting as one integer ("%d"); absent or unreadable: 0.
int Read_Setting(const char* key) {
  char buffer[21] = "";
  int v = 0;
  if (QWTGetUserString(key, buffer, static_cast<int>(sizeof buffer)) != 0 && std::sscanf(buffer, "%d", &v) == 1)
    return v;
  return 0;
}

void Grow(ViewArea& a, int width, int height) {
  a.content_width = std::max(a.content_width, width);
  a.content_height = std::max(a.content_height, height);
}

// Grows by both corners of a rectangle kind, with the 10-pixel margin.
void Grow_Corners(ViewArea& a, int x1, int y1, int x2, int y2) {
  Grow(a, x1 + 10, y1 + 10);
  Grow(a, x2 + 10, y2 + 10);
}

ViewItem* Last(int area, std::initializer_list<int> kinds) {
  ViewArea* a = View_Area_Slot(area);
  if (a == nullptr || a->items.empty()) return nullptr;
  ViewItem& it = a->items.back();
  return std::find(kinds.begin(), kinds.end(), it.kind) != kinds.end() ? &it : nullptr;
}

std::string Format_Double(const std::string& format, double v) {
  char text[128];
  std::snprintf(text, sizeof text, format.c_str(), v);
  return text;
}

int Bold_Style(int font) { return (font & VIEW_FONT_BOLD) ? 1 : 0; }

}  // namespace

ViewArea* View_Area_Slot(int area) {
  if (area < 0 || area >= VIEW_AREA_SLOTS) return nullptr;
  ViewArea& a = T().slots[static_cast<std::size_t>(area)];
  return a.handle < 0 ? nullptr : &a;
}

const ViewShortKeys& View_Area_Short_Keys() { return T().keys; }

int Text_Width_In_Font(const char* text, int font) {
  if (text == nullptr || *text == '\0') return 0;
  Pop_RFont(font);
  int w = pxQTxX(text);
  Push_RFont();
  return w;
}

namespace {
// A formatted number fits `size` characters when it is no longer, or when what lies beyond
// them is only decimals: the decimal point within the shown length, digits after it.
bool Float_Text_Fits(const std::string& t, int size) {
  const std::size_t n = static_cast<std::size_t>(std::max(0, size));
  if (t.size() <= n) return true;
  const std::size_t dot = t.find('.');
  return dot != std::string::npos && dot <= n && t.find_first_not_of("0123456789", dot + 1) == std::string::npos;
}
}  // namespace

std::string Format_Float_Field(const ViewItem& item) {
  std::string t = Format_Double(item.text, item.number ? *item.number : 0.0);
  const std::size_t n = static_cast<std::size_t>(std::max(0, item.size));
  if (!Float_Text_Fits(t, item.size)) return std::string(n, '#');
  if (t.size() > n) t.resize(n);
  return t;
}

bool Float_Field_Fits(const ViewItem& item) {
  return Float_Text_Fits(Format_Double(item.text, item.number ? *item.number : 0.0), item.size);
}

void Reset_View_Areas() {
  T() = Table{};
  Reset_View_Area_Colours();
  Reset_View_Area_Input();
}

int Create_View_Area(int x1, int y1, int x2, int y2, int horizontal_bar, int vertical_bar) {
  Table& t = T();
  if (!t.settings_read) {
    t.settings_read = true;
    t.default_background = Nearest_Color_Index(255, 251, 240);
    t.keys.break_key = Read_Setting("UseSheetBreakShortKey");
    t.keys.ok_key = Read_Setting("UseSheetOkShortKey");
    t.keys.help_key = Read_Setting("UseSheetHelpShortKey");
    t.keys.jump_key = Read_Setting("UseSheetJumpShortKey");
  }
  int number = -1;
  for (int i = 0; i < VIEW_AREA_SLOTS; ++i)
    if (t.slots[static_cast<std::size_t>(i)].handle < 0) {
      number = i;
      break;
    }
  if (number < 0) {
    std::fputs("maximale Anzahl Scrollable_View_Areas erreicht\n", stdout);
    std::fflush(stdout);
    return -1;
  }
  if (vertical_bar) x2 -= Bar_Margin;
  if (horizontal_bar) y2 -= Bar_Margin;
  ViewArea& a = t.slots[static_cast<std::size_t>(number)];
  unsigned generation = a.generation + 1;
  a = ViewArea{};
  a.generation = generation;
  a.x1 = x1, a.y1 = y1, a.x2 = x2, a.y2 = y2;
  a.background = t.default_background;
  a.handle = Add_Scrollable_Area_to_PS(x1, y1, x2, y2, 1, 0, 10, 10, View_Area_Draw_Callback, &a, 1);
  if (vertical_bar) {
    a.vbar = Add_VSlider_to_Scrollable_Area(a.handle, 5, 10, -1, 0);
    Set_VSlider_Speed(a.vbar, 0.1, 0.0);
  }
  if (horizontal_bar) {
    a.hbar = Add_HSlider_to_Scrollable_Area(a.handle, 5, 10, -1, 0);
    Set_HSlider_Speed(a.hbar, 0.1, 0.0);
  }
  return number;
}

void Set_View_Area_Background(int area, int colour) {
  if (ViewArea* a = View_Area_Slot(area)) a->background = colour;
}

int Get_View_Area_Background(int area) {
  ViewArea* a = View_Area_Slot(area);
  return a ? a->background : -1;
}

void Set_View_Area_Frameflag(int area, int flag) {
  if (ViewArea* a = View_Area_Slot(area)) {
    a->frame = flag;
    Set_Scrollable_Area_PS_Frameflag(a->handle, flag);
  }
}

void Update_View_Area(int area) {
  ViewArea* a = View_Area_Slot(area);
  if (a == nullptr) return;
  Resize_Origin_of_Scrollable_Area_PS(a->handle, a->content_width, a->content_height);
  Set_Scrollable_Area_PS(a->handle, a->origin_x, a->origin_y);
  Inquire_Scrollable_Area_PS(a->handle, &a->origin_x, &a->origin_y);
  if (a->vbar) Change_Activity_PS(a->vbar, a->content_height > a->y2 - a->y1 ? 1 : -1);
  if (a->hbar) Change_Activity_PS(a->hbar, a->content_width > a->x2 - a->x1 ? 1 : -1);
  Change_Activity_PS(a->handle, 1);
}

void Clear_View_Area(int area) {
  ViewArea* a = View_Area_Slot(area);
  if (a == nullptr) return;
  if (a->activity != 0) Inquire_Scrollable_Area_PS(a->handle, &a->origin_x, &a->origin_y);
  a->items.clear();
  a->items.shrink_to_fit();
  a->content_width = a->content_height = 0;
  ++a->generation;
}

void Delete_View_Area(int area) {
  ViewArea* a = View_Area_Slot(area);
  if (a == nullptr) return;
  Clear_View_Area(area);
  a->handle = -1;
  a->vbar = a->hbar = 0;
}

void Reshape_View_Area(int area, int x1, int y1, int x2, int y2) {
  ViewArea* a = View_Area_Slot(area);
  if (a == nullptr) return;
  Reshape_Scrollable_Area_PS(a->handle, x1, y1, x2, y2, 5, 10, 5, 10);
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  a->x1 = x1 - dx, a->y1 = y1 - dy, a->x2 = x2 - dx, a->y2 = y2 - dy;
}

void Set_View_Area_Activity(int area, int state) {
  ViewArea* a = View_Area_Slot(area);
  if (a == nullptr || a->activity == state) return;
  a->activity = state;
  if (a->vbar) Change_Activity_PS(a->vbar, state);
  if (a->hbar) Change_Activity_PS(a->hbar, state);
  Change_Activity_PS(a->handle, state);
}

void Set_View_Area_Scroll_Fraction(int area, double fx, double fy) {
  ViewArea* a = View_Area_Slot(area);
  if (a == nullptr) return;
  if (fx >= 0 && a->hbar)
    a->origin_x = static_cast<int>(std::max(0, a->content_width - (a->x2 - a->x1)) * std::min(fx, 1.0));
  if (fy >= 0 && a->vbar)
    a->origin_y = static_cast<int>(std::max(0, a->content_height - (a->y2 - a->y1)) * std::min(fy, 1.0));
}

void Scroll_View_Area_By(int area, int* dx, int* dy) {
  ViewArea* a = View_Area_Slot(area);
  if (a == nullptr) return;
  Inquire_Scrollable_Area_PS(a->handle, &a->origin_x, &a->origin_y);
  if (dx != nullptr) {
    if (a->hbar) {
      int x = std::clamp(a->origin_x + *dx, 0, std::max(0, a->content_width - (a->x2 - a->x1)));
      *dx = x - a->origin_x;
      a->origin_x = x;
    } else {
      *dx = 0;
    }
  }
  if (dy != nullptr) {
    if (a->vbar) {
      int y = std::clamp(a->origin_y + *dy, 0, std::max(0, a->content_height - (a->y2 - a->y1)));
      *dy = y - a->origin_y;
      a->origin_y = y;
    } else {
      *dy = 0;
    }
  }
}

void Get_View_Area_Geometry(int area, int* x, int* y) {
  ViewArea* a = View_Area_Slot(area);
  if (a == nullptr) return;
  Inquire_Scrollable_Area_PS(a->handle, x, y);
}

void Get_View_Area_Screen_Position(int area, int* x, int* y) {
  ViewArea* a = View_Area_Slot(area);
  if (a == nullptr) return;
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  if (x) *x = a->x1 + dx;
  if (y) *y = a->y1 + dy;
}

void Get_View_Area_Size(int area, int* width, int* height) {
  ViewArea* a = View_Area_Slot(area);
  if (a == nullptr) return;
  if (width) *width = a->x2 - a->x1;
  if (height) *height = a->y2 - a->y1;
}

void Scroll_View_Area_to_Rect(int area, int x1, int y1, int x2, int y2) {
  ViewArea* a = View_Area_Slot(area);
  if (a == nullptr) return;
  const int W = a->x2 - a->x1, H = a->y2 - a->y1;
  Inquire_Scrollable_Area_PS(a->handle, &a->origin_x, &a->origin_y);
  const int ox = a->origin_x, oy = a->origin_y;
  const int L = std::max(x1, 0), Tp = std::max(y1, 0);
  const int R = std::min(x2, a->content_width), B = std::min(y2, a->content_height);
  int tx = ox, ty = oy;
  auto fit_x = [&] { tx = R - L < W ? R - W : L; };
  auto fit_y = [&] { ty = (B - Tp < H && Tp >= oy) ? B - H : Tp; };
  if (L < ox) {
    tx = L;
    fit_y();
  } else if (R > ox + W) {
    fit_x();
    fit_y();
  } else if (Tp < oy) {
    fit_x();
    ty = Tp;
  } else if (B <= oy + H) {
    return;  // visible already
  } else {
    fit_x();
    fit_y();
  }
  if (tx < 0) tx = 0;
  if (tx > a->content_width - W) tx = a->content_width - W;
  if (ty < 0) ty = 0;
  if (ty > a->content_height - H) ty = a->content_height - H;
  for (int k = 1; k <= 10; ++k) {
    a->origin_x = ox + k * (tx - ox) / 10;
    a->origin_y = oy + k * (ty - oy) / 10;
    Update_View_Area(area);
    QWTSleep(30);
  }
}

// ---- Items ----

void Add_Text_to_View_Area(int area, int x, int y, const char* text, int font, int colour, int alignment) {
  ViewArea* a = View_Area_Slot(area);
  if (a == nullptr) return;
  ViewItem it;
  it.kind = VI_TEXT;
  it.font = font & ~Style_Flags;
  it.style = (font & VIEW_FONT_SHADOW) ? 2 : (font & VIEW_FONT_LIGHT_SHADOW) ? 3 : (font & VIEW_FONT_BOLD) ? 1 : 0;
  it.colour = colour;
  it.text = text ? text : "";
  int w = Text_Width_In_Font(it.text.c_str(), it.font);
  if (alignment == 1) x -= w;
  it.x1 = x, it.y1 = y;
  Grow(*a, x + w + 10, y + 10);
  a->items.push_back(std::move(it));
}

void Add_Line_to_View_Area(int area, int x1, int y1, int x2, int y2, int colour) {
  ViewArea* a = View_Area_Slot(area);
  if (a == nullptr) return;
  ViewItem it;
  it.kind = VI_LINE;
  it.x1 = x1, it.y1 = y1, it.x2 = x2, it.y2 = y2;
  it.colour = colour;
  Grow_Corners(*a, x1, y1, x2, y2);
  a->items.push_back(std::move(it));
}

void Add_Bitmap_to_View_Area(int area, const char* file, int x1, int y1, int x2, int y2, int colour) {
  ViewArea* a = View_Area_Slot(area);
  if (a == nullptr) return;
  ViewItem it;
  it.kind = VI_BITMAP;
  it.text = file ? file : "";
  it.x1 = x1, it.y1 = y1, it.x2 = x2, it.y2 = y2;
  it.colour = colour;
  Grow_Corners(*a, x1, y1, x2, y2);
  a->items.push_back(std::move(it));
}

void Set_Last_Bitmap_Fixed(int area) {
  if (ViewItem* it = Last(area, {VI_BITMAP})) it->size = 1;
}

void Add_Callback_Area_to_View_Area(int area, int x1, int y1, int x2, int y2, void* user, ItemDrawCallback draw) {
  ViewArea* a = View_Area_Slot(area);
  if (a == nullptr) return;
  ViewItem it;
  it.kind = VI_CALLBACK;
  it.x1 = x1, it.y1 = y1, it.x2 = x2, it.y2 = y2;
  it.user = user;
  it.draw = draw;
  Grow_Corners(*a, x1, y1, x2, y2);
  a->items.push_back(std::move(it));
}

void Add_Masked_Bitmap_to_View_Area(int area, int x, int y, const MaskPicture* picture, int colour) {
  ViewArea* a = View_Area_Slot(area);
  if (a == nullptr || picture == nullptr || picture->bits == nullptr) return;
  ViewItem it;
  it.kind = VI_MASK;
  it.x1 = x, it.y1 = y, it.x2 = x + picture->width - 1, it.y2 = y + picture->height - 1;
  it.mask = picture;
  it.colour = colour;
  Grow_Corners(*a, it.x1, it.y1, it.x2, it.y2);
  a->items.push_back(std::move(it));
}

void Add_Tree_Image_to_View_Area(int area, const TreeSymbol* icon, int x1, int y1, int x2, int y2, int colour) {
  ViewArea* a = View_Area_Slot(area);
  if (a == nullptr || icon == nullptr) return;
  ViewItem it;
  it.kind = VI_TREE;
  it.x1 = x1, it.y1 = y1, it.x2 = x2, it.y2 = y2;
  it.icon = icon;
  it.colour = colour;
  Grow_Corners(*a, x1, y1, x2, y2);
  a->items.push_back(std::move(it));
}

namespace {
void Add_Toggle(int kind, int area, int x, int y, const char* label, int font, int colour, int own, int* value,
                int* enabled) {
  ViewArea* a = View_Area_Slot(area);
  if (a == nullptr || value == nullptr) return;
  ViewItem it;
  it.kind = kind;
  it.x1 = x, it.y1 = y;
  it.font = font & ~Style_Flags;
  it.style = Bold_Style(font);
  it.colour = colour;
  it.size = own;
  it.value = value;
  it.enabled = enabled;
  it.text = label ? label : "";
  Grow(*a, x + Text_Width_In_Font(it.text.c_str(), it.font) + 10, y + 10);
  a->items.push_back(std::move(it));
}
}  // namespace

void Add_Checkbox_to_View_Area(int area, int x, int y, const char* label, int font, int colour, int* value,
                               int* enabled) {
  Add_Toggle(VI_CHECKBOX, area, x, y, label, font, colour, 0, value, enabled);
}

void Add_Radiobutton_to_View_Area(int area, int x, int y, const char* label, int font, int colour, int own_value,
                                  int* value, int* enabled) {
  Add_Toggle(VI_RADIO, area, x, y, label, font, colour, own_value, value, enabled);
}

namespace {

ViewItem Float_Field_Item(int x, int y, double* value, const char* format, int font, int colour, int* enabled) {
  ViewItem it;
  it.kind = VI_FLOAT;
  it.x1 = x, it.y1 = y;
  it.font = font & ~Style_Flags & ~0x1000;
  it.style = Bold_Style(font);
  it.colour = colour;
  it.number = value;
  it.enabled = enabled;
  // Only a format with one floating conversion may meet the double; any other shows "%g".
  it.text = QWT_Is_Float_Format(format) ? format : "%g";
  it.size = static_cast<int>(Format_Double(it.text, 0.0).size());
  return it;
}

}  // namespace

void Add_Float_Field_to_View_Area(int area, int x, int y, double* value, const char* format, int font, int colour,
                                  int* enabled) {
  ViewArea* a = View_Area_Slot(area);
  if (a == nullptr || value == nullptr) return;
  ViewItem it = Float_Field_Item(x, y, value, format, font, colour, enabled);
  Grow(*a, x + Text_Width_In_Font(Format_Float_Field(it).c_str(), it.font) + 10, y + 10);
  a->items.push_back(std::move(it));
}

int Float_Field_Frame_Right(int x, double* value, const char* format, int font) {
  const ViewItem it = Float_Field_Item(x, 0, value, format, font, 0, nullptr);
  const int w = Text_Width_In_Font(Format_Float_Field(it).c_str(), it.font);
  return x + w + (w & 1) + 7;
}

void Add_Text_Field_to_View_Area(int area, int x, int y, char* buffer, int font, int colour, int* enabled) {
  ViewArea* a = View_Area_Slot(area);
  if (a == nullptr || buffer == nullptr) return;
  ViewItem it;
  it.kind = VI_TEXT_FIELD;
  it.x1 = x, it.y1 = y;
  it.font = font & ~Style_Flags & ~0x1000;
  it.style = Bold_Style(font);
  it.colour = colour;
  it.buffer = buffer;
  it.enabled = enabled;
  it.size = static_cast<int>(std::strlen(buffer));
  it.x2 = it.size;  // the maximum length
  Grow(*a, x + Text_Width_In_Font(buffer, it.font) + 10, y + 10);
  a->items.push_back(std::move(it));
}

void Add_Choice_to_View_Area(int area, int x, int y, const ChoiceEntry* entries, int font, int width_chars,
                             int count, int* index, int* enabled) {
  ViewArea* a = View_Area_Slot(area);
  if (a == nullptr || entries == nullptr || count <= 0 || index == nullptr) return;
  ViewItem it;
  it.kind = VI_CHOICE;
  it.x1 = x, it.y1 = y;
  it.font = font & ~Style_Flags;
  it.style = Bold_Style(font);
  it.entries = entries;
  it.count = count;
  it.value = index;
  it.enabled = enabled;
  it.size = width_chars * (RFONT_SPACE + RFONT_WIDTH);
  if (*index < 0 || *index >= count) *index = 0;
  Grow(*a, x + it.size + 10, y + 10);
  a->items.push_back(std::move(it));
}

void Add_Picture_Toggle_to_View_Area(int area, int x, int y, const char* file, int picture_width,
                                     int picture_height, int count, int, int* index, int* enabled) {
  ViewArea* a = View_Area_Slot(area);
  if (a == nullptr || count <= 0 || index == nullptr) return;
  ViewItem it;
  it.kind = VI_PICTURE_CHOICE;
  it.x1 = x, it.y1 = y;
  it.x2 = picture_width, it.y2 = picture_height;
  it.text = file ? file : "";
  it.count = count;
  it.value = index;
  it.enabled = enabled;
  if (*index < 0 || *index >= count) *index = 0;
  Grow(*a, x + picture_width + 31, y + picture_height + 16);
  a->items.push_back(std::move(it));
}

void Add_Filled_Rect_to_View_Area(int area, int x1, int y1, int x2, int y2, int colour) {
  ViewArea* a = View_Area_Slot(area);
  if (a == nullptr) return;
  ViewItem it;
  it.kind = VI_FILLED_RECT;
  it.x1 = x1, it.y1 = y1, it.x2 = x2, it.y2 = y2;
  it.colour = colour;
  Grow(*a, std::max(x1, x2), std::max(y1, y2));
  a->items.push_back(std::move(it));
}

void Add_Click_Area_to_View_Area(int area, int x1, int y1, int x2, int y2, int value, int* target) {
  ViewArea* a = View_Area_Slot(area);
  if (a == nullptr || target == nullptr) return;
  ViewItem it;
  it.kind = VI_CLICK;
  it.x1 = x1, it.y1 = y1, it.x2 = x2, it.y2 = y2;
  it.click_value = value;
  it.target = target;
  Grow(*a, x2 + 10, y1 + 10);
  a->items.push_back(std::move(it));
}

void Set_Last_Click_Area_Value(int area, int cursor_shape) {
  if (ViewItem* it = Last(area, {VI_CLICK})) it->size = cursor_shape;
}

void Set_Last_Click_Area_Tooltip(int area, const char* text, int, int, int) {
  if (ViewItem* it = Last(area, {VI_CLICK})) it->text = text ? text : "";
}

void Add_Button_to_View_Area(int area, int x, int y, int width, int height, const char* file, int picture_row,
                             int transparent_colour, int cursor_shape, const char* tooltip, int id, int* result,
                             int* enabled) {
  ViewArea* a = View_Area_Slot(area);
  if (a == nullptr || result == nullptr) return;
  ViewItem it;
  it.kind = VI_BUTTON;
  it.x1 = x, it.y1 = y, it.x2 = x + width, it.y2 = y + height;
  it.text = file ? file : "";
  it.size = picture_row;
  it.count = transparent_colour;
  it.colour = cursor_shape;
  it.alt_text = tooltip ? tooltip : "";
  it.has_alt_text = tooltip != nullptr;
  it.font = id;
  it.value = result;
  it.enabled = enabled;
  Grow(*a, x + width, y + height);
  a->items.push_back(std::move(it));
}

void Set_Last_Item_Text(int area, const char* text) {
  if (ViewItem* it = Last(area, {VI_FLOAT, VI_TEXT_FIELD})) {
    it->alt_text = text ? text : "";
    it->has_alt_text = text != nullptr;
  }
}

void Set_Last_Item_Callback(int area, ItemIntChangeCallback callback) {
  if (ViewItem* it = Last(area, {VI_CHECKBOX, VI_RADIO, VI_CHOICE, VI_PICTURE_CHOICE})) it->on_int = callback;
}

void Set_Last_Item_Callback(int area, ItemDoubleChangeCallback callback) {
  if (ViewItem* it = Last(area, {VI_FLOAT})) it->on_double = callback;
}
