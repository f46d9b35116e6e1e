// Property sheets of the headless GUI library: definition, drawing, elements and the event loop.
#include "qwt/prop_sheets.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "qwt/editors.h"
#include "qwt/event_script.h"
#include "qwt/events.h"
#include "qwt/fonts.h"
#include "qwt/help.h"
#include "qwt/message_log.h"
#include "qwt/pictures.h"
#include "qwt/px_draw.h"
#include "qwt/screen.h"
#include "qwt/sheet_look.h"
#include "qwt/signal_response.h"
#include "qwt/styling.h"
#include "qwt/window.h"

namespace {

using qwt_look::Colour;
using qwt_look::Edge;
using qwt_look::Full_View;
using qwt_look::Text_At;

enum ElementKind { EL_PICTURE_BUTTON, EL_TEXT_BUTTON, EL_LABEL, EL_ESCAPE, EL_AREA, EL_VBAR, EL_HBAR, EL_TEXT_FIELD };

struct Element {
  int handle = 0;
  ElementKind kind = EL_ESCAPE;
  int id = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int activity = 1;
  int action = 0;
  int moves = 0;
  std::string picture, caption, comment;
  std::string help_key;  // help buttons: the topic shown on a click
  // picture buttons: a face snapped from the screen replaces the picture (0x00RRGGBB, row by
  // row; Face_Ground where the button's own ground shows)
  std::vector<std::uint32_t> face;
  int face_w = 0, face_h = 0;
  // scrollable area
  QWTScrollDrawFn callback = nullptr;
  void* user = nullptr;
  int ox = 0, oy = 0, extent_w = 0, extent_h = 0, frame = 1;
  int vbar = 0, hbar = 0;
  std::array<int, 4> args{};
  // bar
  int owner = 0, width = 10, step = 0;
  double speed = 0.1, acceleration = 0.0;
  // text field: the caller's buffer of length + 1 bytes
  char* buffer = nullptr;
  int length = 0;
  // text buttons: the caption colour set by Set_TextStyle_of_Button_PS (-1: the styling's)
  int text_colour = -1;
};

struct Sheet {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0, a = 0, b = 0, c = 0, d = 0;
  std::string title;
  bool active = false;
  bool polled = false;
  bool break_button = false;  // Set_Windows_Break_Button: the window's close button means break
  int f1_id = 0;              // Set_F1_Id_PS: the id F1 ends the editing with (0: none)
  int sx2 = 0, sy2 = 0;  // the kept screen rectangle reaches to here (shadow included)
  std::vector<Element> elements;
};

struct SheetState {
  std::vector<std::unique_ptr<Sheet>> stack;
  int next_handle = 1;
  bool tooltip = false;
  int tx1 = 0, ty1 = 0, tx2 = 0, ty2 = 0;
};

SheetState& P() {
  static SheetState p;
  return p;
}

Sheet* Current() { return P().stack.empty() ? nullptr : P().stack.back().get(); }

enum { C_SHEET = 0, C_LIGHT = 1, C_DARK = 2, C_BUTTON = 3, C_TEXT = 4, C_TITLE = 5, C_TITLE_TEXT = 6 };

Element* Find(int handle, Sheet** owner = nullptr) {
  for (auto& s : P().stack)
    for (Element& e : s->elements)
      if (e.handle == handle) {
        if (owner) *owner = s.get();
        return &e;
      }
  return nullptr;
}

// In a snapped face: the pixels of the key colour magenta (255, 0, 255), where the picture drawn
// over the button leaves the button's own ground.
constexpr std::uint32_t Face_Key = 0xFF00FF, Face_Ground = 0xFFFFFFFF;

void Draw_Button(const Element& e) {
  Full_View full;
  if (e.activity < 0) {
    QWT_Fill(e.x1, e.y1, e.x2, e.y2, Colour(C_SHEET));
    return;
  }
  QWT_Fill(e.x1, e.y1, e.x2, e.y2, Colour(C_BUTTON));
  bool down = e.action != 0;
  Edge(e.x1, e.y1, e.x2, e.y2, down ? Colour(C_DARK) : Colour(C_LIGHT), down ? Colour(C_LIGHT) : Colour(C_DARK));
  Edge(e.x1 + 1, e.y1 + 1, e.x2 - 1, e.y2 - 1, down ? Colour(C_DARK) : Colour(C_LIGHT),
       down ? Colour(C_LIGHT) : Colour(C_DARK));
  if (e.kind == EL_PICTURE_BUTTON && !e.face.empty()) {
    QWT_Target_Begin_Pixels();
    for (int y = 0; y < e.face_h; ++y)
      QWT_Put_Row(e.x1 + 2 + down, e.y1 + 2 + down + y, e.face.data() + static_cast<std::size_t>(y) * e.face_w,
                  e.face_w, Face_Ground);
    QWT_Target_End_Pixels();
  } else if (e.kind == EL_PICTURE_BUTTON) {
    if (const QWTPicture* p = QWT_Load_Picture(e.picture))
      pxDrawTransparentDIB(e.picture.c_str(), e.x1 + 2 + down, e.y1 + 2 + down, e.x1 + 1 + down + p->width,
                           e.y1 + 1 + down + p->height, 201, -1, 192, 192, 192);
  } else {
    Pop_RFont(QWT_FONT_NORMAL);
    int w = pxQTxX(e.caption.c_str());
    int x = (e.x1 + e.x2 + 1 - w) / 2 + down;
    int y = (e.y1 + e.y2 + 1) / 2 + QWT_Font_Ascent() / 2 - 1 + down;
    Push_RFont();
    Text_At(x, y, e.caption, e.activity == 0 ? DGREY_CI : e.text_colour >= 0 ? e.text_colour : Colour(C_TEXT),
            QWT_FONT_NORMAL);
  }
  if (e.activity == 0) {  // inactive: a dotted veil over the face
    QWT_Target_Begin_Pixels();
    for (int y = e.y1 + 2; y <= e.y2 - 2; y += 2)
      for (int x = e.x1 + 2 + (y & 2) / 2; x <= e.x2 - 2; x += 2) QWT_Put_Pixel(x, y, QWT_Palette_Rgb(Colour(C_DARK)));
    QWT_Target_End_Pixels();
  }
}

// A sheet-level text field: a white box with a sunken edge and the buffer's text; hidden
// fields are filled with the sheet colour, inactive ones show their text in grey.
void Draw_Text_Field(const Element& e) {
  Full_View full;
  if (e.activity < 0) {
    QWT_Fill(e.x1, e.y1, e.x2, e.y2, Colour(C_SHEET));
    return;
  }
  QWT_Fill(e.x1, e.y1, e.x2, e.y2, WHITE_CI);
  Edge(e.x1, e.y1, e.x2, e.y2, Colour(C_DARK), Colour(C_LIGHT));
  if (e.buffer == nullptr) return;
  const std::string text(e.buffer, strnlen(e.buffer, static_cast<std::size_t>(e.length)));
  const int y = (e.y1 + e.y2 + 1) / 2 + QWT_Font_Ascent() / 2 - 1;
  QWTViewport saved;
  pxQVwp(&saved);
  pxView(e.x1 + 1, e.y1 + 1, e.x2 - 1, e.y2 - 1);
  Text_At(e.x1 + 4, y, text, e.activity == 0 ? DGREY_CI : BLACK_CI, QWT_FONT_NORMAL);
  pxView(saved.x1, saved.y1, saved.x2, saved.y2);
}

// The visible rectangle of an area: the whole area, its bars stand outside it.
void Visible(const Element& a, int& x1, int& y1, int& x2, int& y2) { x1 = a.x1, y1 = a.y1, x2 = a.x2, y2 = a.y2; }

// The rectangle of a bar: `gap` pixels right of (below) its area, `width` pixels wide, as long
// as the area. The program leaves 17 pixels beside an area with a bar for it (5 + 10 + frame).
void Bar_Rect(const Element& bar, const Element& a, int& x1, int& y1, int& x2, int& y2) {
  if (bar.kind == EL_VBAR) {
    x1 = a.x2 + 1 + bar.step, x2 = x1 + bar.width - 1, y1 = a.y1, y2 = a.y2;
  } else {
    y1 = a.y2 + 1 + bar.step, y2 = y1 + bar.width - 1, x1 = a.x1, x2 = a.x2;
  }
}

void Draw_Bar(const Element& bar) {
  Element* a = Find(bar.owner);
  if (a == nullptr) return;
  Full_View full;
  bool vertical = bar.kind == EL_VBAR;
  int x1, y1, x2, y2;
  Bar_Rect(bar, *a, x1, y1, x2, y2);
  if (bar.activity < 0) {
    QWT_Fill(x1, y1, x2, y2, Colour(C_SHEET));
    return;
  }
  QWT_Fill(x1, y1, x2, y2, Colour(C_TITLE));
  int vx1, vy1, vx2, vy2;
  Visible(*a, vx1, vy1, vx2, vy2);
  int length = vertical ? y2 - y1 + 1 : x2 - x1 + 1;
  int shown = vertical ? vy2 - vy1 + 1 : vx2 - vx1 + 1;
  int extent = std::max(vertical ? a->extent_h : a->extent_w, shown);
  int origin = vertical ? a->oy : a->ox;
  int t1 = static_cast<int>(static_cast<long>(length) * origin / extent);
  int t2 = static_cast<int>(static_cast<long>(length) * (origin + shown) / extent) - 1;
  if (vertical) {
    QWT_Fill(x1 + 1, y1 + t1, x2 - 1, y1 + t2, Colour(C_BUTTON));
    Edge(x1 + 1, y1 + t1, x2 - 1, y1 + t2, Colour(C_LIGHT), Colour(C_DARK));
  } else {
    QWT_Fill(x1 + t1, y1 + 1, x1 + t2, y2 - 1, Colour(C_BUTTON));
    Edge(x1 + t1, y1 + 1, x1 + t2, y2 - 1, Colour(C_LIGHT), Colour(C_DARK));
  }
}

void Draw_Area(const Element& a, const Sheet& s) {
  if (!s.active) return;
  if (a.frame) {
    Full_View full;
    Edge(a.x1 - 1, a.y1 - 1, a.x2 + 1, a.y2 + 1, Colour(C_DARK), Colour(C_DARK));
  }
  if (a.activity == 1 && a.callback != nullptr) {
    int x1, y1, x2, y2;
    Visible(a, x1, y1, x2, y2);
    a.callback(a.handle, a.ox, a.oy, x1, y1, x2, y2, a.user);
  }
  if (Element* v = Find(a.vbar)) Draw_Bar(*v);
  if (Element* h = Find(a.hbar)) Draw_Bar(*h);
}

void Limit_Origin(Element& a) {
  int x1, y1, x2, y2;
  Visible(a, x1, y1, x2, y2);
  a.ox = std::clamp(a.ox, 0, std::max(0, a.extent_w - (x2 - x1 + 1)));
  a.oy = std::clamp(a.oy, 0, std::max(0, a.extent_h - (y2 - y1 + 1)));
}

int Add(Element e) {
  Sheet* s = Current();
  if (s == nullptr) return 0;
  e.handle = P().next_handle++;
  s->elements.push_back(e);
  return e.handle;
}

void Hide_Tooltip() {
  if (!P().tooltip) return;
  P().tooltip = false;
  Restore_Screen_Rectangle(P().tx1, P().ty1, P().tx2, P().ty2);
}

void Show_Tooltip(const Element& e) {
  Hide_Tooltip();
  if (e.comment.empty()) return;
  // One box line per text line, kept 9 pixels inside the screen.
  std::vector<std::string> lines;
  for (std::size_t at = 0;;) {
    std::size_t nl = e.comment.find('\n', at);
    lines.push_back(e.comment.substr(at, nl == std::string::npos ? std::string::npos : nl - at));
    if (nl == std::string::npos) break;
    at = nl + 1;
  }
  Pop_RFont(QWT_FONT_NORMAL);
  int w = 0;
  for (const auto& l : lines) w = std::max(w, pxQTxX(l.c_str()));
  int ascent = QWT_Font_Ascent(), step = RFONT_HEIGHT;
  Push_RFont();
  int x1 = std::min(M_XPOS + 12, NPIXEL_X - 10 - (w + 8)), y1 = std::min(e.y2 + 4, NPIXEL_Y - 10 - step * static_cast<int>(lines.size()) - 4);
  x1 = std::max(x1, 0), y1 = std::max(y1, 0);
  int x2 = x1 + w + 7, y2 = y1 + step * static_cast<int>(lines.size()) + 3;
  Full_View full;
  Save_Screen_Rectangle(x1, y1, x2, y2);
  P().tooltip = true, P().tx1 = x1, P().ty1 = y1, P().tx2 = x2, P().ty2 = y2;
  QWT_Fill(x1, y1, x2, y2, WHITE_CI);
  Edge(x1, y1, x2, y2, BLACK_CI, BLACK_CI);
  for (std::size_t i = 0; i < lines.size(); ++i)
    Text_At(x1 + 4, y1 + 2 + ascent + step * static_cast<int>(i), lines[i], BLACK_CI, QWT_FONT_NORMAL);
}

bool Inside(const Element& e, int x, int y) { return x >= e.x1 && x <= e.x2 && y >= e.y1 && y <= e.y2; }

// The live element under the point: buttons first, then escape areas, the last added on top.
const Element* Hit(const Sheet& s, int x, int y, bool buttons) {
  for (auto it = s.elements.rbegin(); it != s.elements.rend(); ++it) {
    bool is_button = it->kind == EL_PICTURE_BUTTON || it->kind == EL_TEXT_BUTTON || it->kind == EL_TEXT_FIELD;
    if (is_button == buttons && (is_button || it->kind == EL_ESCAPE) && it->activity == 1 && Inside(*it, x, y))
      return &*it;
  }
  return nullptr;
}

// A click on a vertical or horizontal bar pages its area toward the click.
bool Page_Bar(Sheet& s, int x, int y) {
  for (Element& bar : s.elements) {
    if ((bar.kind != EL_VBAR && bar.kind != EL_HBAR) || bar.activity != 1) continue;
    Element* a = Find(bar.owner);
    if (a == nullptr) continue;
    bool vertical = bar.kind == EL_VBAR;
    Element r = *a;
    Bar_Rect(bar, *a, r.x1, r.y1, r.x2, r.y2);
    if (!Inside(r, x, y)) continue;
    int vx1, vy1, vx2, vy2;
    Visible(*a, vx1, vy1, vx2, vy2);
    if (vertical) {
      int page = vy2 - vy1 + 1;
      int thumb = a->y1 + static_cast<int>(static_cast<long>(a->y2 - a->y1 + 1) * a->oy / std::max(a->extent_h, page));
      Set_Scrollable_Area_PS(a->handle, a->ox, a->oy + (y < thumb ? -page : page));
    } else {
      int page = vx2 - vx1 + 1;
      int thumb = a->x1 + static_cast<int>(static_cast<long>(a->x2 - a->x1 + 1) * a->ox / std::max(a->extent_w, page));
      Set_Scrollable_Area_PS(a->handle, a->ox + (x < thumb ? -page : page), a->oy);
    }
    return true;
  }
  return false;
}

bool Has_Live_Id(const Sheet& s, int id, bool& only_inactive) {
  only_inactive = false;
  for (const Element& e : s.elements) {
    if (e.id != id || (e.kind != EL_PICTURE_BUTTON && e.kind != EL_TEXT_BUTTON && e.kind != EL_ESCAPE &&
                       e.kind != EL_TEXT_FIELD))
      continue;
    if (e.activity == 1) return true;
    only_inactive = true;
  }
  return false;
}

// A click into a text field opens the in-place editor over it; the editing ends with the
// field's id only when the text changed (the new text cut to the field's length).
int Edit_Text_Field(const Element& e) {
  if (e.buffer == nullptr) return 0;
  char work[512] = {};
  std::memcpy(work, e.buffer, strnlen(e.buffer, static_cast<std::size_t>(std::min(e.length, 511))));
  const std::string before(work);
  if (Short_Edit_Text(e.x1 + 2, e.y1 + 2, work, e.length, 0) == 0) return 0;
  std::string after(work);
  if (after.size() > static_cast<std::size_t>(e.length)) after.resize(static_cast<std::size_t>(e.length));
  if (after == before) return 0;
  std::memcpy(e.buffer, after.c_str(), after.size() + 1);
  Draw_Text_Field(e);
  return e.id;
}

// The key code of F1 (the script's "key F1", the window's F1).
constexpr int F1_Key = 315;

// Takes one event of the script for the sheet. Returns the id that ends the editing, or 0.
// Sets `used_up` when there is no event left.
int Take_Event(Sheet& s, bool& used_up) {
  used_up = false;
  QWT_Check_Signal_Response();
  QWT_Apply_Pending_Release();
  const QWTScriptLine* line = QWT_Script_Peek();
  while (line != nullptr && QWT_Take_Common_Line(*line)) line = QWT_Script_Peek();
  if (line == nullptr) {
    used_up = true;
    return 0;
  }
  // A signal sheet comes and goes within the wait; a sheet left open or the edited sheet removed
  // (an abort function that returned after closing every sheet) cannot take events any more.
  if (Current() != &s) {
    bool kept = std::any_of(P().stack.begin(), P().stack.end(), [&](const auto& k) { return k.get() == &s; });
    QWT_Stop_Run(kept ? "a sheet defined during the wait for \"" + s.title + "\" was left open"
                      : "the sheet being edited was removed during its wait");
  }
  QWTScriptLine l = *line;
  Hide_Tooltip();
  switch (l.kind) {
    case SCRIPT_PRESS: {
      bool only_inactive = false;
      if (!Has_Live_Id(s, l.a, only_inactive))
        QWT_Stop_At_Line(l, only_inactive ? "the element with this id is not active"
                                          : "the current sheet (\"" + s.title + "\") has no element with this id");
      QWT_Script_Take();
      return l.a;
    }
    case SCRIPT_CLICK: {
      QWT_Script_Take();
      QWT_Mouse_Press(l.a, l.b);
      if (const Element* b = Hit(s, M_XPOS, M_YPOS, true)) {
        QWT_Apply_Pending_Release();  // a button acts on its release
        if (b->kind == EL_TEXT_FIELD) return Edit_Text_Field(*b);
        if (!b->help_key.empty()) {   // a help button shows its topic, the editing goes on
          Helpview(b->help_key.c_str());
          return 0;
        }
        return b->id;
      }
      // A slider lies on top of an escape area laid over its area and the area's margin.
      if (Page_Bar(s, M_XPOS, M_YPOS)) {
        QWT_Apply_Pending_Release();
        return 0;
      }
      if (const Element* e = Hit(s, M_XPOS, M_YPOS, false)) return e->id;  // the release follows
      QWT_Apply_Pending_Release();
      return 0;
    }
    case SCRIPT_MOVE: {
      QWT_Script_Take();
      QWT_Mouse_Move(l.a, l.b);
      if (const Element* b = Hit(s, M_XPOS, M_YPOS, true)) {
        Show_Tooltip(*b);
        return 0;
      }
      if (const Element* e = Hit(s, M_XPOS, M_YPOS, false); e != nullptr && e->moves) return e->id;
      return 0;
    }
    case SCRIPT_KEY:
      QWT_Script_Take();
      if (l.a == F1_Key) {  // F1: the sheet's help, as its active help button shows it
        for (const Element& e : s.elements)
          if (!e.help_key.empty() && e.activity == 1 && e.help_key != " ") {
            Helpview(e.help_key.c_str());
            return 0;
          }
        if (s.f1_id != 0) return s.f1_id;
      }
      QWT_Push_Key(l.a);
      return 0;
    case SCRIPT_CLOSE:
      QWT_Script_Take();
      if (s.break_button) return 1;
      QWT_Close_Frame();
      return 0;
    case SCRIPT_TYPE: QWT_Stop_At_Line(l, "no in-place editor is open");
    case SCRIPT_ANSWER: QWT_Stop_At_Line(l, "no question is open");
    default: QWT_Script_Take(); return 0;
  }
}

void Draw_Sheet(Sheet& s) {
  Full_View full;
  const auto& shadow = QWT_Styling().prop_sheet_shadow;
  bool full_screen = s.x1 <= 0 && s.y1 <= 0 && s.x2 >= NPIXEL_X - 1 && s.y2 >= NPIXEL_Y - 1;
  if (!full_screen && (shadow[0] != 0 || shadow[1] != 0)) {
    QWT_Fill(s.x1 + shadow[0], s.y2 + 1, s.x2 + shadow[0], s.y2 + shadow[1], shadow[2]);
    QWT_Fill(s.x2 + 1, s.y1 + shadow[1], s.x2 + shadow[0], s.y2 + shadow[1], shadow[2]);
  }
  QWT_Fill(s.x1, s.y1, s.x2, s.y2, Colour(C_SHEET));
  Edge(s.x1, s.y1, s.x2, s.y2, Colour(C_LIGHT), Colour(C_DARK));
  if (!s.title.empty()) {
    QWT_Fill(s.x1 + 2, s.y1 + 2, s.x2 - 2, s.y1 + 19, Colour(C_TITLE));
    Text_At(s.x1 + 8, s.y1 + 15, s.title, Colour(C_TITLE_TEXT), QWT_FONT_NORMAL | QWT_FONT_BOLD_FLAG);
  }
}

void Activate(Sheet& s) {
  if (s.active) return;
  s.active = true;
  s.polled = false;
  QWT_Log_Line("sheet \"" + s.title + "\" shown");
  for (const Element& e : s.elements)
    if (e.kind == EL_LABEL) QWT_Log_Line("sheet \"" + s.title + "\" text: " + e.caption);
  for (const Element& e : s.elements)
    if (e.kind == EL_AREA) Draw_Area(e, s);
}

}  // namespace

void Init_Prop_Sheets() { QWT_Reset_Sheets(); }

void Exit_Prop_Sheets() {
  while (!P().stack.empty()) Undefine_Prop_Sheet();
}

void Define_Prop_Sheet(int x1, int y1, int x2, int y2, int a, int b, const char* title, int c, int d) {
  auto s = std::make_unique<Sheet>();
  s->x1 = std::min(x1, x2), s->y1 = std::min(y1, y2), s->x2 = std::max(x1, x2), s->y2 = std::max(y1, y2);
  s->a = a, s->b = b, s->c = c, s->d = d;
  s->title = title == nullptr ? "" : title;
  Hide_Tooltip();
  const auto& shadow = QWT_Styling().prop_sheet_shadow;
  s->sx2 = s->x2 + std::max(0, shadow[0]);
  s->sy2 = s->y2 + std::max(0, shadow[1]);
  Save_Screen_Rectangle(s->x1, s->y1, s->sx2, s->sy2);
  Draw_Sheet(*s);
  P().stack.push_back(std::move(s));
}

void Set_F1_Id_PS(int id) {
  if (Sheet* s = Current()) s->f1_id = id;
}

void Activate_Prop_Sheet() {
  if (Sheet* s = Current()) Activate(*s);
}

int Edit_Prop_Sheet() {
  Sheet* s = Current();
  if (s == nullptr) QWT_Stop_Run("Edit_Prop_Sheet without a sheet");
  Activate(*s);
  QWT_Snapshot_Next();
  for (;;) {
    bool used_up = false;
    int id = Take_Event(*s, used_up);
    if (used_up) QWT_Close_Frame_At_End();
    if (id != 0) return id;
  }
}

int QWT_Edit_Sheet_Until_Key(int key_id) {
  Sheet* s = Current();
  if (s == nullptr) return key_id;
  Activate(*s);
  QWT_Snapshot_Next();
  for (;;) {
    bool used_up = false;
    const int id = Take_Event(*s, used_up);
    if (used_up) return key_id;
    if (id != 0) return id;
    const int key = hitkey();
    if (key == 27 || key == 13) {  // Esc, Enter
      getkey();
      return key_id;
    }
  }
}

int Quick_Check_Prop_Sheet() {
  Sheet* s = Current();
  if (s == nullptr) return 0;
  Activate(*s);
  if (!s->polled) {
    s->polled = true;
    QWT_Snapshot_Next();
  }
  bool used_up = false;
  QWTWindowPoll poll;  // window mode: a poll takes what waits and never blocks
  int id = Take_Event(*s, used_up);
  if (used_up && QWT_Window_Mode()) return 0;  // nothing waits in the window: no element used
  return used_up ? QWT_PS_FRAME_CLOSED : id;
}

void Undefine_Prop_Sheet() {
  Sheet* s = Current();
  if (s == nullptr) return;
  Hide_Tooltip();
  QWTViewport saved;
  pxQVwp(&saved);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Restore_Screen_Rectangle(s->x1, s->y1, s->sx2, s->sy2);
  pxView(saved.x1, saved.y1, saved.x2, saved.y2);
  P().stack.pop_back();
}

void Check_Prop_Sheet_Frames(QWTSheetRect* r) {
  if (r == nullptr) return;
  auto fit = [](int& a, int& b, int limit) {
    const int size = b - a;
    if (b > limit - 1) a = limit - 1 - size;
    if (a < 0) a = 0;
    b = a + size;
  };
  if (r->x1 > r->x2) std::swap(r->x1, r->x2);
  if (r->y1 > r->y2) std::swap(r->y1, r->y2);
  fit(r->x1, r->x2, NPIXEL_X);
  fit(r->y1, r->y2, NPIXEL_Y);
}

void Inquire_Prop_Sheet_Displacement(int* dx, int* dy) {
  if (dx) *dx = 0;
  if (dy) *dy = 0;
}

int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int moves, int id) {
  Element e;
  e.kind = EL_ESCAPE;
  e.x1 = std::min(x1, x2), e.y1 = std::min(y1, y2), e.x2 = std::max(x1, x2), e.y2 = std::max(y1, y2);
  e.moves = moves;
  e.id = id;
  return Add(e);
}

int Add_Single_Button_to_PS(int x, int y, const char* picture, int id) {
  Element e;
  e.kind = EL_PICTURE_BUTTON;
  e.picture = picture == nullptr ? "" : picture;
  e.id = id;
  const QWTPicture* p = e.picture.empty() ? nullptr : QWT_Load_Picture(e.picture);
  e.x1 = x, e.y1 = y;
  e.x2 = x + (p ? p->width : 40) + 3;
  e.y2 = y + (p ? p->height : 32) + 3;
  int h = Add(e);
  if (h != 0) Draw_Button(*Find(h));
  return h;
}

int Add_Text_Button_to_PS(int x1, int y1, int x2, int y2, const char* caption, int id) {
  Element e;
  e.kind = EL_TEXT_BUTTON;
  e.x1 = std::min(x1, x2), e.y1 = std::min(y1, y2), e.x2 = std::max(x1, x2), e.y2 = std::max(y1, y2);
  e.caption = caption == nullptr ? "" : caption;
  e.id = id;
  int h = Add(e);
  if (h != 0) Draw_Button(*Find(h));
  return h;
}

int Add_Text_Field_to_PS(int x1, int y1, int x2, int y2, char* buffer, int length, int id) {
  Element e;
  e.kind = EL_TEXT_FIELD;
  e.x1 = std::min(x1, x2), e.y1 = std::min(y1, y2), e.x2 = std::max(x1, x2), e.y2 = std::max(y1, y2);
  e.buffer = buffer;
  e.length = std::clamp(length, 0, 511);
  e.id = id;
  int h = Add(e);
  if (h != 0) Draw_Text_Field(*Find(h));
  return h;
}

void Redraw_Text_Field_PS(int field) {
  if (Element* e = Find(field); e != nullptr && e->kind == EL_TEXT_FIELD) Draw_Text_Field(*e);
}

void Set_TextStyle_of_Button_PS(int button, int colour, int) {
  if (Element* e = Find(button); e != nullptr && e->kind == EL_TEXT_BUTTON) {
    e->text_colour = colour;
    Draw_Button(*e);
  }
}

void Set_Windows_Break_Button(int on) {
  if (Sheet* s = Current()) s->break_button = on != 0;
}

int Add_Help_Button_to_PS(int x1, int y1, int x2, int y2, const char* key) {
  Element e;
  e.kind = EL_TEXT_BUTTON;
  e.x1 = std::min(x1, x2), e.y1 = std::min(y1, y2), e.x2 = std::max(x1, x2), e.y2 = std::max(y1, y2);
  e.caption = "Hilfe";
  e.help_key = key == nullptr || *key == '\0' ? " " : key;
  int h = Add(e);
  if (h != 0) Draw_Button(*Find(h));
  return h;
}

int Set_Windows_OK_Button(int id) {
  const Sheet* s = Current();
  if (s == nullptr) return 0;
  return Add_Text_Button_to_PS(s->x2 - 30, s->y1 + 3, s->x2 - 4, s->y1 + 18, "OK", id);
}

int Add_Text_to_PS(int x, int y, const char* text) {
  Element e;
  e.kind = EL_LABEL;
  e.caption = text == nullptr ? "" : text;
  e.x1 = e.x2 = x, e.y1 = e.y2 = y;
  e.activity = 0;
  int h = Add(e);
  if (h != 0) pxText(x, y, e.caption.c_str());
  return h;
}

void Set_Comment_to_Button_PS(int button, const char* text) {
  if (Element* e = Find(button)) e->comment = text == nullptr ? "" : text;
}

void Move_Button_PS(int button, int x, int y) {
  Element* e = Find(button);
  if (e == nullptr || (e->kind != EL_PICTURE_BUTTON && e->kind != EL_TEXT_BUTTON)) return;
  Hide_Tooltip();
  {
    Full_View full;
    QWT_Fill(e->x1, e->y1, e->x2, e->y2, Colour(C_SHEET));
  }
  int w = e->x2 - e->x1, h = e->y2 - e->y1;
  e->x1 = x, e->y1 = y, e->x2 = x + w, e->y2 = y + h;
  Draw_Button(*e);
}

void Snap_Colored_Layout_of_Single_Button(int button) {
  Element* e = Find(button);
  if (e == nullptr || (e->kind != EL_PICTURE_BUTTON && e->kind != EL_TEXT_BUTTON)) return;
  // An active, released picture button takes what the screen shows in its picture's place as
  // its face: a picture the program drew over the button (a tool strip) becomes the button's
  // new face, the key colour in it the button's ground.
  const QWTPicture* p = e->kind == EL_PICTURE_BUTTON ? QWT_Load_Picture(e->picture) : nullptr;
  if (p != nullptr && e->activity > 0 && e->action == 0) {
    e->face_w = std::min(p->width, e->x2 - e->x1 - 3);
    e->face_h = std::min(p->height, e->y2 - e->y1 - 3);
    e->face.assign(static_cast<std::size_t>(std::max(e->face_w, 0)) * std::max(e->face_h, 0), Face_Ground);
    for (int y = 0; e->face_w > 0 && y < e->face_h; ++y) {
      std::uint32_t* row = e->face.data() + static_cast<std::size_t>(y) * e->face_w;
      QWT_Screen_Row(e->x1 + 2, e->y1 + 2 + y, e->face_w, row);
      std::replace(row, row + e->face_w, Face_Key, Face_Ground);
    }
  }
  Draw_Button(*e);
}

void Reset_Button_Frame(int button) {
  if (Element* e = Find(button); e != nullptr && (e->kind == EL_PICTURE_BUTTON || e->kind == EL_TEXT_BUTTON)) {
    e->action = 0;
    Draw_Button(*e);
  }
}

void Change_Action_State_PS(int button, int state) {
  if (Element* e = Find(button); e != nullptr && (e->kind == EL_PICTURE_BUTTON || e->kind == EL_TEXT_BUTTON)) {
    e->action = state;
    Draw_Button(*e);
  }
}

void Change_Activity_PS(int element, int state) {
  Sheet* s = nullptr;
  Element* e = Find(element, &s);
  if (e == nullptr) return;
  e->activity = state;
  switch (e->kind) {
    case EL_PICTURE_BUTTON:
    case EL_TEXT_BUTTON: Draw_Button(*e); break;
    case EL_TEXT_FIELD: Draw_Text_Field(*e); break;
    case EL_AREA:
      if (state == 1) Draw_Area(*e, *s);
      break;
    case EL_VBAR:
    case EL_HBAR:
      if (s->active) Draw_Bar(*e);
      break;
    default: break;
  }
}

void Draw_Funny_Area_to_PS(int kind, int x1, int y1, int x2, int y2, int flag) {
  Full_View full;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (flag == 1) QWT_Fill(x1, y1, x2, y2, Colour(C_SHEET));
  int top = kind == 4 ? Colour(C_DARK) : Colour(C_LIGHT), bottom = kind == 4 ? Colour(C_LIGHT) : Colour(C_DARK);
  Edge(x1, y1, x2, y2, top, bottom);
}

int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int a, int b, int c, int d,
                              QWTScrollDrawFn callback, void* user, int frame) {
  Element e;
  e.kind = EL_AREA;
  e.x1 = std::min(x1, x2), e.y1 = std::min(y1, y2), e.x2 = std::max(x1, x2), e.y2 = std::max(y1, y2);
  e.args = {a, b, c, d};
  e.callback = callback;
  e.user = user;
  e.frame = frame;
  int h = Add(e);
  Sheet* s = Current();
  if (h != 0 && s->active) Draw_Area(*Find(h), *s);
  return h;
}

namespace {
int Add_Bar(int area, ElementKind kind, int step, int width) {
  Sheet* s = nullptr;
  Element* a = Find(area, &s);
  if (a == nullptr || a->kind != EL_AREA) return 0;
  Element bar;
  bar.kind = kind;
  bar.owner = area;
  bar.step = std::clamp(step, 0, 20);
  bar.width = std::clamp(width, 4, 40);
  bar.handle = P().next_handle++;
  bar.activity = 1;
  s->elements.push_back(bar);  // `a` may move: look it up again
  a = Find(area);
  (kind == EL_VBAR ? a->vbar : a->hbar) = bar.handle;
  Limit_Origin(*a);
  if (s->active) Draw_Bar(*Find(bar.handle));
  return bar.handle;
}

void Set_Speed(int handle, double speed, double acceleration) {
  if (Element* b = Find(handle); b != nullptr && (b->kind == EL_VBAR || b->kind == EL_HBAR)) {
    b->speed = speed;
    b->acceleration = acceleration;
  }
}

Element* Area(int handle, Sheet** s = nullptr) {
  Element* e = Find(handle, s);
  return e != nullptr && e->kind == EL_AREA ? e : nullptr;
}
}  // namespace

int Add_VSlider_to_Scrollable_Area(int area, int step, int width, int, int) { return Add_Bar(area, EL_VBAR, step, width); }
int Add_HSlider_to_Scrollable_Area(int area, int step, int width, int, int) { return Add_Bar(area, EL_HBAR, step, width); }
void Set_VSlider_Speed(int bar, double speed, double acceleration) { Set_Speed(bar, speed, acceleration); }
void Set_HSlider_Speed(int bar, double speed, double acceleration) { Set_Speed(bar, speed, acceleration); }

void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height) {
  if (Element* a = Area(area)) {
    a->extent_w = std::max(0, width);
    a->extent_h = std::max(0, height);
    Limit_Origin(*a);
  }
}

void Set_Scrollable_Area_PS(int area, int origin_x, int origin_y) {
  Sheet* s = nullptr;
  Element* a = Area(area, &s);
  if (a == nullptr) return;
  int ox = a->ox, oy = a->oy;
  a->ox = origin_x, a->oy = origin_y;
  Limit_Origin(*a);
  if ((a->ox != ox || a->oy != oy) && a->activity == 1) Draw_Area(*a, *s);
}

void Inquire_Scrollable_Area_PS(int area, int* origin_x, int* origin_y) {
  Element* a = Area(area);
  if (origin_x) *origin_x = a ? a->ox : 0;
  if (origin_y) *origin_y = a ? a->oy : 0;
}

void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int, int, int, int) {
  if (Element* a = Area(area)) {
    a->x1 = std::min(x1, x2), a->y1 = std::min(y1, y2), a->x2 = std::max(x1, x2), a->y2 = std::max(y1, y2);
    Limit_Origin(*a);
  }
}

void Set_Scrollable_Area_PS_Frameflag(int area, int flag) {
  if (Element* a = Area(area)) a->frame = flag;
}

int QWT_Sheet_Count() { return static_cast<int>(P().stack.size()); }
std::string QWT_Sheet_Title() { return Current() ? Current()->title : ""; }
std::vector<std::string> QWT_Sheet_Texts() {
  std::vector<std::string> texts;
  if (Sheet* s = Current())
    for (const Element& e : s->elements)
      if (e.kind == EL_LABEL) texts.push_back(e.caption);
  return texts;
}
std::string QWT_Button_Comment(int button) {
  Element* e = Find(button);
  return e ? e->comment : "";
}
int QWT_Button_Rect(int button, int* x1, int* y1, int* x2, int* y2) {
  Element* e = Find(button);
  if (e == nullptr || (e->kind != EL_PICTURE_BUTTON && e->kind != EL_TEXT_BUTTON)) return 0;
  if (x1) *x1 = e->x1;
  if (y1) *y1 = e->y1;
  if (x2) *x2 = e->x2;
  if (y2) *y2 = e->y2;
  return 1;
}
int QWT_Element_Activity(int element) {
  Element* e = Find(element);
  return e ? e->activity : 0;
}
void QWT_Reset_Sheets() { P() = SheetState{}; }
