// Mouse, keys and in-place editing in view areas: hover tracking, tool-tips, the press handler
// and the edit chain from field to field.
#include "ui/view_area_input.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "qwt/editors.h"
#include "qwt/events.h"
#include "qwt/fonts.h"
#include "qwt/message_log.h"
#include "qwt/mouse_control.h"
#include "qwt/mouse_wheel.h"
#include "qwt/prop_sheets.h"
#include "qwt/px_draw.h"
#include "qwt/screen.h"
#include "ui/popup_list.h"
#include "ui/view_area_draw.h"

namespace {

// Event kinds of the hover wait: buttons, keys, moves, and the library's own 0x80000; 0x10000
// in addition when a short-key setting is on.
constexpr int Hover_Mask = 2 | 0x4020 | 0x80000;
constexpr int Short_Key_Mask = 0x10000;
// Work buffer of the text editor: a text field holds at most 511 characters.
constexpr int Text_Work_Size = 512;
constexpr int Wheel_Step = 40;  // pixels a wheel step scrolls an area

struct TooltipState {
  bool shown = false;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

TooltipState& TT() {
  static TooltipState t;
  return t;
}

bool Enabled(const ViewItem& it) { return it.enabled == nullptr || *it.enabled != 0; }
int Even(int w) { return w + (w & 1); }

// Screen geometry of an area at its current scroll position.
struct Frame {
  int sx1, sy1, sx2, sy2;  // the area's screen rectangle
  int ox, oy;              // scroll position
  int X(const ViewItem& it) const { return sx1 + it.x1 - ox; }
  int Y(const ViewItem& it) const { return sy1 + it.y1 - oy; }
  int X2(const ViewItem& it) const { return sx1 + it.x2 - ox; }
  int Y2(const ViewItem& it) const { return sy1 + it.y2 - oy; }
  bool Inside(int x, int y) const { return x >= sx1 && x <= sx2 && y >= sy1 && y <= sy2; }
};

Frame Frame_Of(const ViewArea& a) {
  Frame f{};
  View_Area_Screen_Rect(a, &f.sx1, &f.sy1, &f.sx2, &f.sy2);
  Inquire_Scrollable_Area_PS(a.handle, &f.ox, &f.oy);
  return f;
}

void Wait_Button_Up() {
  while (M_LEFT) Get_Mouse_Event();
}

// Draws a push button's look with the viewport limited to the area.
void Button_Look(const ViewItem& b, const Frame& f, int look) {
  QWTViewport saved;
  pxQVwp(&saved);
  pxView(f.sx1, f.sy1, f.sx2, f.sy2);
  Draw_View_Button_Look(b, f.X(b), f.Y(b), look);
  pxFlsh();
  pxView(saved.x1, saved.y1, saved.x2, saved.y2);
}

bool Short_Key_Pending(const ViewShortKeys& k) {
  const int key = hitkey();
  if (key < 0) return false;
  return (k.break_key && key == KEY_ESC) || (k.ok_key && key == KEY_ENTER) || (k.help_key && key == KEY_F1);
}

// True when the hover tracking must return.
bool Hover_Ends(const Frame& f) {
  return !f.Inside(M_XPOS, M_YPOS) || M_LEFT || M_SCROLL != 0 || getkeymask() == 1 ||
         Short_Key_Pending(View_Area_Short_Keys());
}

bool Under_Mouse(const ViewItem& it, const Frame& f) {
  return M_XPOS >= f.X(it) && M_XPOS <= f.X2(it) && M_YPOS >= f.Y(it) && M_YPOS <= f.Y2(it);
}

void Track_View_Area_Hover(ViewArea& a) {
  const ViewShortKeys& k = View_Area_Short_Keys();
  const int mask = Hover_Mask | ((k.break_key || k.ok_key || k.help_key || k.jump_key) ? Short_Key_Mask : 0);
  QWTMessage record;
  InitQWTMessage(&record);
  for (;;) {
    GetQWTMessage(mask, &record);
    Frame f = Frame_Of(a);
    if (Hover_Ends(f)) return;
    const ViewItem* over = nullptr;
    for (const ViewItem& it : a.items) {
      if (it.kind == VI_BUTTON && Enabled(it) && Under_Mouse(it, f)) {
        over = &it;
        break;
      }
      if (it.kind == VI_CLICK && (it.size != 0 || !it.text.empty()) && Under_Mouse(it, f)) {
        over = &it;
        break;
      }
    }
    if (over == nullptr) continue;
    const ViewItem item = *over;  // the list must not be relied on across the waits
    const bool button = item.kind == VI_BUTTON;
    const int cursor = button ? item.colour : item.size;
    const std::string& tip = button ? item.alt_text : item.text;
    if (button) Button_Look(item, f, 2);
    if (cursor != 0) setMouseCursor(cursor);
    if (!tip.empty()) Show_Tooltip(tip.c_str(), 1);
    do {
      GetQWTMessage(mask, &record);
      f = Frame_Of(a);
    } while (Under_Mouse(item, f) && !Hover_Ends(f));
    if (button) Button_Look(item, f, 1);
    if (cursor != 0) setMouseCursor(0);
    Show_Tooltip(nullptr, 0);
    if (Hover_Ends(f)) return;
  }
}

int Text_Field_Width(const ViewItem& it) { return it.size * (Text_Width_In_Font("X", it.font) + 1); }

bool Is_Field(int kind) {
  return kind == VI_FLOAT || kind == VI_TEXT_FIELD || kind == VI_CHOICE || kind == VI_PICTURE_CHOICE;
}

// Runs the editor of one field at its screen point; the change callback follows.
int Edit_Field(ViewArea& a, ViewItem& it, const Frame& f) {
  const int X = f.X(it), Y = f.Y(it);
  int result = 0;
  switch (it.kind) {
    case VI_PICTURE_CHOICE:
      result = Popup_Picture_List(f.sy1, f.sy2, X, Y, &it);
      if (it.on_int) it.on_int(*it.value);
      break;
    case VI_CHOICE:
      result = Popup_Choice_List(X, Y, &it);
      if (it.on_int) it.on_int(*it.value);
      break;
    case VI_FLOAT: {
      const double old = *it.number;
      result = Short_Edit_Float(X - 8, Y - 14, it.text.c_str(), it.number);
      if (!std::isfinite(*it.number)) *it.number = old;  // never keep a value that is no number
      if (result != 0 && !Float_Field_Fits(it)) {
        // A value the field cannot show is refused: the old one stays, the chain ends as on Esc.
        const double typed = *it.number;
        *it.number = old;
        Redraw_View_Area(&a);
        // The number as typed: a rounded "%g" would not be what the person entered.
        char shown[64];
        std::snprintf(shown, sizeof shown, "%g", typed);
        const std::string& text = QWT_Last_Typed_Number();
        PrintMessage("Der Wert %s passt nicht in das Feld (%d Zeichen).\nDer bisherige Wert bleibt erhalten."_cp,
                     text.empty() ? shown : text.c_str(), it.size);
        return 0;
      }
      if (it.on_double) it.on_double(it.number);
      break;
    }
    case VI_TEXT_FIELD: {
      char work[Text_Work_Size];
      const std::size_t max = static_cast<std::size_t>(std::clamp(it.x2, 0, Text_Work_Size - 1));
      std::size_t n = strnlen(it.buffer, max);
      std::memcpy(work, it.buffer, n);
      work[n] = '\0';
      result = Short_Edit_Text(X - 8, Y - 14, work, it.size, 0);
      // The bound buffer holds the length it had when it was bound: never more is copied back.
      n = strnlen(work, max);
      std::memcpy(it.buffer, work, n);
      it.buffer[n] = '\0';
      break;
    }
    default: break;
  }
  M_XPOS = X;
  M_YPOS = Y - 8;
  return result;
}

// Scrolls the area so that the field is in view before its editor runs.
void Scroll_Field_Into_View(ViewArea& a, const ViewItem& it) {
  Frame f = Frame_Of(a);
  int w = 0;
  switch (it.kind) {
    case VI_TEXT_FIELD: w = Text_Field_Width(it); break;
    case VI_FLOAT: w = Even(Text_Width_In_Font(Format_Float_Field(it).c_str(), it.font)) + 2; break;
    case VI_CHOICE: w = it.size + 18; break;
    case VI_PICTURE_CHOICE: w = it.x2 + 20; break;
    default: break;
  }
  int ox = it.x1 - f.ox < 9 ? it.x1 - 9 : f.ox;
  int oy = it.y1 - f.oy < 13 ? it.y1 - 13 : f.oy;
  if (f.sx1 + it.x1 - ox + w + 5 >= f.sx2) ox = (f.sx1 + it.x1 + w) - f.sx2 + 6;
  if (f.sy1 + it.y1 - oy + 4 >= f.sy2) oy = (f.sy1 + it.y1) - f.sy2 + 5;
  ox = std::max(ox, 0);
  oy = std::max(oy, 0);
  if (ox == f.ox && oy == f.oy) return;
  a.origin_x = ox, a.origin_y = oy;
  Set_Scrollable_Area_PS(a.handle, ox, oy);
  if (a.vbar) Change_Activity_PS(a.vbar, a.content_height > a.y2 - a.y1 ? 1 : -1);
  if (a.hbar) Change_Activity_PS(a.hbar, a.content_width > a.x2 - a.x1 ? 1 : -1);
  Redraw_View_Area(&a);
}

// The mouse wheel over an area with a vertical slider scrolls it, a step the 40 pixels of the
// arrow keys, within its content (the long option pages); the wheel count is taken either way.
bool Scroll_By_Wheel(ViewArea& a, int area) {
  if (M_SCROLL == 0) return false;
  const int steps = M_SCROLL;
  M_SCROLL = 0;
  if (a.vbar == 0 || !Frame_Of(a).Inside(M_XPOS, M_YPOS)) return false;
  int dy = steps * Wheel_Step;
  Scroll_View_Area_By(area, nullptr, &dy);
  if (dy == 0) return false;
  Set_Scrollable_Area_PS(a.handle, a.origin_x, a.origin_y);
  Redraw_View_Area(&a);
  return true;
}

// Edits the field at `index` and moves on while its editors end with Enter or Tab.
void Edit_Chain(ViewArea& a, std::size_t index) {
  const unsigned generation = a.generation;
  Wait_Button_Up();
  while (hitkey() != -1) getkey();
  for (bool first = true;; first = false) {
    if (!first) Scroll_Field_Into_View(a, a.items[index]);
    int result = Edit_Field(a, a.items[index], Frame_Of(a));
    if (result == 0 || a.generation != generation || a.handle < 0) return;  // ended, or the area was refilled
    Redraw_View_Area(&a);  // the field just stored shows its new value while the chain goes on
    if (result == 2) return;  // stored by a click elsewhere: the click decides what comes next
    std::size_t next = index + 1;
    while (next < a.items.size() && !(Is_Field(a.items[next].kind) && Enabled(a.items[next]))) ++next;
    if (next >= a.items.size()) return;
    index = next;
  }
}

// The first item the press at the mouse hits, or the item count when none.
std::size_t Hit_Item(const ViewArea& a, const Frame& f) {
  for (std::size_t i = 0; i < a.items.size(); ++i) {
    const ViewItem& it = a.items[i];
    if (it.kind != VI_CLICK && !Enabled(it)) continue;
    const int X = f.X(it), Y = f.Y(it);
    switch (it.kind) {
      case VI_CHECKBOX:
      case VI_RADIO: {
        const int lw = Text_Width_In_Font(it.text.c_str(), it.font);
        if (M_XPOS >= X - 20 && M_YPOS >= Y - 10 && M_YPOS <= Y + 2 && M_XPOS <= (lw == 0 ? X - 9 : X + lw))
          return i;
        break;
      }
      case VI_CLICK:
      case VI_BUTTON:
        if (Under_Mouse(it, f)) return i;
        break;
      case VI_FLOAT:
      case VI_TEXT_FIELD:
      case VI_CHOICE: {
        if (it.y1 - f.oy < 12 || Y + 2 >= f.sy2) break;
        int w = it.kind == VI_CHOICE          ? it.size + 18
                : it.kind == VI_TEXT_FIELD    ? Text_Field_Width(it)
                                              : Text_Width_In_Font(Format_Float_Field(it).c_str(), it.font);
        if (M_YPOS >= Y - 13 && M_YPOS <= Y + 5 && M_XPOS >= X - 6 && M_XPOS <= X + w + 6) return i;
        break;
      }
      case VI_PICTURE_CHOICE:
        if (M_XPOS >= X && M_XPOS <= X + it.x2 + 20 && M_YPOS >= Y && M_YPOS <= Y + it.y2 + 5) return i;
        break;
      default: break;
    }
  }
  return a.items.size();
}

int Handle_Press(ViewArea& a) {
  const Frame f = Frame_Of(a);
  const std::size_t i = Hit_Item(a, f);
  if (i >= a.items.size()) {
    Wait_Button_Up();
    return 0;
  }
  ViewItem& it = a.items[i];
  switch (it.kind) {
    case VI_CHECKBOX:
      *it.value = *it.value == 0 ? 1 : 0;
      if (it.on_int) it.on_int(*it.value);
      break;
    case VI_RADIO:
      *it.value = it.size;
      if (it.on_int) it.on_int(*it.value);
      break;
    case VI_CLICK: *it.target = it.click_value; break;
    case VI_BUTTON: {
      const ViewItem button = it;
      Button_Look(button, f, 3);
      Wait_Button_Up();
      Button_Look(button, f, 1);
      *button.value = button.font;  // wherever the mouse was released
      break;
    }
    default: Edit_Chain(a, i); break;
  }
  Wait_Button_Up();
  Redraw_View_Area(&a);  // nothing when the area went away meanwhile or is inactive
  return 1;
}

}  // namespace

int Handle_View_Area_Event(int area) {
  ViewArea* a = View_Area_Slot(area);
  if (a == nullptr) return 0;
  if (Scroll_By_Wheel(*a, area)) return 1;
  if (!M_LEFT) Track_View_Area_Hover(*a);
  if (getkeymask() == 1) return 0;
  if (M_LEFT) return Handle_Press(*a);
  return 0;
}

void Wait_View_Area_Hover(int area) {
  if (ViewArea* a = View_Area_Slot(area)) Track_View_Area_Hover(*a);
}

void Show_Tooltip(const char* text, int on) {
  TooltipState& t = TT();
  QWTViewport saved;
  pxQVwp(&saved);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  if (t.shown) {
    Restore_Screen_Rectangle(t.x1, t.y1, t.x2, t.y2);
    t.shown = false;
  }
  if (text != nullptr && on != 0) {
    std::vector<std::string> lines;
    for (const char* p = text;;) {
      const char* nl = std::strchr(p, '\n');
      lines.emplace_back(p, nl ? static_cast<std::size_t>(nl - p) : std::strlen(p));
      if (nl == nullptr) break;
      p = nl + 1;
    }
    Pop_RFont(4096);
    int widest = 0;
    for (const std::string& l : lines) widest = std::max(widest, pxQTxX(l.c_str()));
    const int w = widest + 10, h = RFONT_HEIGHT * static_cast<int>(lines.size()) + 5;
    int x1 = M_XPOS, y1 = M_YPOS + 20;
    if (x1 + w >= NPIXEL_X - 8) x1 = NPIXEL_X - 9 - w;
    if (y1 + h >= NPIXEL_Y - 8) y1 = NPIXEL_Y - 9 - h;
    t = {true, x1, y1, x1 + w, y1 + h};
    Save_Screen_Rectangle(t.x1, t.y1, t.x2, t.y2);
    const int pen = pxQFgc();
    pxFgc(View_White_Colour());
    pxRect(t.x1, t.y1, t.x2, t.y2);
    pxFgc(View_Black_Colour());
    pxLine(t.x1, t.y1, t.x2, t.y1);
    pxLine(t.x1, t.y2, t.x2, t.y2);
    pxLine(t.x1, t.y1, t.x1, t.y2);
    pxLine(t.x2, t.y1, t.x2, t.y2);
    for (std::size_t k = 0; k < lines.size(); ++k)
      pxText(t.x1 + 5, t.y1 + static_cast<int>(k + 1) * RFONT_HEIGHT, lines[k].c_str());
    pxFgc(pen);
    Push_RFont();
  }
  pxFlsh();
  pxView(saved.x1, saved.y1, saved.x2, saved.y2);
}

int Tooltip_Shown(int* x1, int* y1, int* x2, int* y2) {
  const TooltipState& t = TT();
  if (x1) *x1 = t.x1;
  if (y1) *y1 = t.y1;
  if (x2) *x2 = t.x2;
  if (y2) *y2 = t.y2;
  return t.shown ? 1 : 0;
}

void Reset_View_Area_Input() { TT() = TooltipState{}; }
