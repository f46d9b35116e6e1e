// In-place editors of the headless GUI library.
#include "qwt/editors.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "qwt/event_script.h"
#include "qwt/events.h"
#include "qwt/fonts.h"
#include "qwt/message_log.h"
#include "qwt/px_draw.h"
#include "qwt/screen.h"
#include "qwt/signal_response.h"
#include "qwt/styling.h"
#include "qwt/window.h"

namespace {

constexpr int Text_Buffer_Size = 512;


// Draws the editor box with the text; keeps the screen under it. Returns the box.
struct EditorBox {
  int x1, y1, x2, y2;
};
EditorBox Show(int x, int y, const std::string& text, int length_chars) {
  Pop_RFont(QWT_FONT_NORMAL);
  int w = std::max(pxQTxX(text.c_str()), length_chars * (RFONT_WIDTH + RFONT_SPACE)) + 6;
  EditorBox b{x, y, x + w, y + RFONT_HEIGHT + 3};
  if (QWT_Window_Mode()) {  // the window's editor draws its own box over the field
    Push_RFont();
    return b;
  }
  QWTViewport saved;
  pxQVwp(&saved);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Save_Screen_Rectangle(b.x1, b.y1, b.x2, b.y2);
  const auto& c = QWT_Styling().prop_sheet_colours;
  QWT_Fill(b.x1, b.y1, b.x2, b.y2, c[7]);
  int pen = pxQFgc();
  pxFgc(c[8]);
  pxText(x + 3, y + 2 + QWT_Font_Ascent(), text.c_str());
  pxFgc(pen);
  pxView(saved.x1, saved.y1, saved.x2, saved.y2);
  Push_RFont();
  return b;
}

void Hide(const EditorBox& b) {
  if (QWT_Window_Mode()) return;
  QWTViewport saved;
  pxQVwp(&saved);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Restore_Screen_Rectangle(b.x1, b.y1, b.x2, b.y2);
  pxView(saved.x1, saved.y1, saved.x2, saved.y2);
}

enum Outcome { KEEP = 0, STORE = 1, STORE_TYPED = 2, STORE_TYPED_LEFT = 3 };

// Takes the line that ends the editor, if it is one of its own. In window mode the person
// types into the box (`shown` is its text) and the result is stored as a typed text.
Outcome Wait(QWTScriptLine& typed, const EditorBox& box, const std::string& shown, int length_chars, bool numeric) {
  QWT_Check_Signal_Response();
  if (QWT_Window_Mode()) {
    typed.text = shown;
    typed.source = "window";
    const int r = QWT_Window_Edit_Text(box.x1, box.y1, typed.text, length_chars, numeric);
    return r == 2 ? STORE_TYPED_LEFT : r == 1 ? STORE_TYPED : KEEP;
  }
  const QWTScriptLine* line = QWT_Script_Peek();
  if (line == nullptr) return KEEP;
  if (line->kind == SCRIPT_TYPE) {
    typed = *line;
    QWT_Script_Take();
    return STORE_TYPED;
  }
  if (line->kind == SCRIPT_KEY && (line->a == 13 || line->a == 9)) {
    QWT_Script_Take();
    return STORE;
  }
  if (line->kind == SCRIPT_KEY && line->a == 27) {
    QWT_Script_Take();
    return KEEP;
  }
  return KEEP;  // any other line ends the editor as Esc and stays
}

}  // namespace

// True when the format has exactly one floating conversion and nothing else but "%%".
bool QWT_Is_Float_Format(const char* f) {
  if (f == nullptr) return false;
  int conversions = 0;
  for (const char* p = f; *p; ++p) {
    if (*p != '%') continue;
    if (p[1] == '%') {
      ++p;
      continue;
    }
    ++p;
    while (*p && std::strchr("-+ #0", *p)) ++p;
    while (*p >= '0' && *p <= '9') ++p;
    if (*p == '.') {
      ++p;
      while (*p >= '0' && *p <= '9') ++p;
    }
    if (*p == 'l') ++p;
    if (!*p || !std::strchr("fFeEgG", *p)) return false;
    ++conversions;
  }
  return conversions == 1;
}

namespace {
std::string& Last_Typed() {
  static std::string t;
  return t;
}
}  // namespace

const std::string& QWT_Last_Typed_Number() { return Last_Typed(); }

int Short_Edit_Float(int x, int y, const char* format, double* value) {
  Last_Typed().clear();
  if (value == nullptr) return 0;
  const char* f = QWT_Is_Float_Format(format) ? format : "%g";
  char shown[128];
  std::snprintf(shown, sizeof shown, f, *value);
  EditorBox box = Show(x, y, shown, 0);
  QWTScriptLine typed;
  Outcome o = Wait(typed, box, shown, 0, true);
  Hide(box);
  if (o == STORE_TYPED || o == STORE_TYPED_LEFT) {
    std::string t = typed.text;
    for (char& ch : t)
      if (ch == ',') ch = '.';
    std::size_t b = t.find_first_not_of(" \t"), e = t.find_last_not_of(" \t");
    t = b == std::string::npos ? "" : t.substr(b, e - b + 1);
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(t.c_str(), &end);
    if (t.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(v)) {
      // A person's typing mistake: the editor refuses it as Esc does and the value stays.
      QWT_Log_Line((typed.number > 0 ? "line " + std::to_string(typed.number) : std::string("window")) + ": \"" + typed.text +
                   "\" is no number: the number editor keeps its value");
      return 0;
    }
    *value = v;
    Last_Typed() = t;
  }
  return o == KEEP ? 0 : o == STORE_TYPED_LEFT ? 2 : 1;
}

int Short_Edit_Text(int x, int y, char* buffer, int length, int) {
  if (buffer == nullptr) return 0;
  std::string shown(buffer, strnlen(buffer, Text_Buffer_Size - 1));
  EditorBox box = Show(x, y, shown, std::max(0, std::min(length, 200)));
  QWTScriptLine typed;
  Outcome o = Wait(typed, box, shown, std::max(0, std::min(length, 200)), false);
  Hide(box);
  if (o == STORE_TYPED || o == STORE_TYPED_LEFT) {
    std::size_t n = std::min<std::size_t>(typed.text.size(), Text_Buffer_Size - 1);
    std::memcpy(buffer, typed.text.data(), n);
    buffer[n] = '\0';
  }
  return o == KEEP ? 0 : o == STORE_TYPED_LEFT ? 2 : 1;
}
