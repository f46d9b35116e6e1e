// Dialogs of the window mode: the in-place editor a person types into, the yes/no question box
// and the message box (Draw_Message, PrintMessage), drawn into the frame buffer in the
// property-sheet colours and answered from the window.
#include <algorithm>
#include <string>
#include <vector>

#include "qwt/fonts.h"
#include "qwt/px_draw.h"
#include "qwt/screen.h"
#include "qwt/sheet_look.h"
#include "qwt/styling.h"
#include "qwt/window.h"

namespace {

using qwt_look::Colour;
using qwt_look::Edge;
using qwt_look::Full_View;
using qwt_look::Text_At;

constexpr int Max_Text = 511;  // the editors' 512-byte work buffer

int Text_Width(const std::string& text, int font) {
  Pop_RFont(font);
  int w = pxQTxX(text.c_str());
  Push_RFont();
  return w;
}

bool Number_Character(int c) {
  return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-' || c == '+' || c == 'e' || c == 'E';
}

// ---- The editor ----
struct EditorLook {
  int x, y, length_chars;
  int x2 = 0, y2 = 0;  // the box last drawn
  int min_text = 0;    // the width of the text it opened with: the box never gets narrower
};

void Draw_Editor(EditorLook& look, const std::string& text, bool selected) {
  Full_View full;
  Pop_RFont(QWT_FONT_NORMAL);
  int ascent = QWT_Font_Ascent(), height = RFONT_HEIGHT;
  int tw = pxQTxX(text.c_str());
  Push_RFont();
  int w = std::max({tw + 2, look.min_text + 2, look.length_chars * (RFONT_WIDTH + RFONT_SPACE)}) + 6;
  look.x2 = std::min(NPIXEL_X - 1, look.x + w);
  look.y2 = look.y + height + 3;
  QWT_Fill(look.x, look.y, look.x2, look.y2, Colour(7));
  if (selected && !text.empty()) {  // shown selected: the first character typed replaces it
    QWT_Fill(look.x + 2, look.y + 1, look.x + 3 + tw, look.y2 - 1, BLUE_CI);
    Text_At(look.x + 3, look.y + 2 + ascent, text, WHITE_CI, QWT_FONT_NORMAL);
  } else {
    Text_At(look.x + 3, look.y + 2 + ascent, text, Colour(8), QWT_FONT_NORMAL);
    QWT_Fill(look.x + 4 + tw, look.y + 2, look.x + 4 + tw, look.y2 - 2, Colour(8));  // the caret
  }
  Edge(look.x, look.y, look.x2, look.y2, Colour(2), Colour(2));
  pxFlsh();
  QWT_Window_Present();
}

// ---- The boxes (question and message) ----
// Both stand in the middle of the screen: the lines in the sheet font over a row of buttons of
// Button_W x Button_H pixels, Button_Gap apart, centred.
constexpr int Button_W = 80, Button_H = 24, Button_Gap = 20, Margin = 20;
constexpr int Max_Buttons = 2;

struct BoxLayout {
  std::vector<std::string> lines;  // as shown: split at line ends and wrapped to the box
  int box[4] = {};
  int buttons[Max_Buttons][4] = {};
  int count = 0;
};

// The longest part of `text` from `from` on that fits into `width` pixels: up to the last space
// within it when there is one, else cut (at least one character).
std::size_t Fitting_Length(const std::string& text, std::size_t from, int width) {
  std::size_t lo = 1, hi = text.size() - from;  // lo always fits (or is the least taken)
  while (lo < hi) {
    std::size_t mid = (lo + hi + 1) / 2;
    if (Text_Width(text.substr(from, mid), QWT_FONT_NORMAL) <= width) lo = mid;
    else hi = mid - 1;
  }
  if (from + lo < text.size() && text[from + lo] != ' ') {
    std::size_t space = text.rfind(' ', from + lo - 1);
    if (space != std::string::npos && space > from) lo = space - from;
  }
  return lo;
}

// The lines as the box shows them: each given line split at its line ends (tabs as spaces,
// trailing empty lines left out) and wrapped at spaces so that none is wider than `width`.
std::vector<std::string> Shown_Lines(const std::vector<std::string>& lines, int width) {
  std::vector<std::string> shown;
  for (const std::string& given : lines) {
    std::size_t begin = 0;
    for (;;) {
      std::size_t end = given.find('\n', begin);
      std::string line = given.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
      std::replace(line.begin(), line.end(), '\t', ' ');
      std::erase(line, '\r');
      if (Text_Width(line, QWT_FONT_NORMAL) <= width) {
        shown.push_back(line);
      } else {
        std::size_t from = 0;
        while (from < line.size()) {
          std::size_t n = Fitting_Length(line, from, width);
          shown.push_back(line.substr(from, n));
          from += n;
          while (from < line.size() && line[from] == ' ') ++from;  // the break's spaces
        }
      }
      if (end == std::string::npos) break;
      begin = end + 1;
    }
  }
  while (!shown.empty() && shown.back().empty()) shown.pop_back();
  return shown;
}

BoxLayout Layout_Box(const std::vector<std::string>& lines, int count) {
  BoxLayout l;
  l.count = std::clamp(count, 1, Max_Buttons);
  const int max_w = NPIXEL_X - 20;
  l.lines = Shown_Lines(lines, max_w - 2 * Margin);
  Pop_RFont(QWT_FONT_NORMAL);
  const int step = RFONT_HEIGHT;
  Push_RFont();
  int text_w = 0;
  for (const std::string& t : l.lines) text_w = std::max(text_w, Text_Width(t, QWT_FONT_NORMAL));
  const int row_w = l.count * Button_W + (l.count - 1) * Button_Gap;
  const int w = std::min(max_w, std::max(text_w, row_w + Button_Gap) + 2 * Margin);
  const int h = std::min(NPIXEL_Y - 20, static_cast<int>(l.lines.size()) * step + Button_H + 50);
  l.box[0] = (NPIXEL_X - w) / 2, l.box[1] = (NPIXEL_Y - h) / 2;
  l.box[2] = l.box[0] + w - 1, l.box[3] = l.box[1] + h - 1;
  const int by1 = l.box[3] - 14 - Button_H, mid = (l.box[0] + l.box[2]) / 2;
  for (int i = 0; i < l.count; ++i) {
    int* r = l.buttons[i];
    r[0] = mid - row_w / 2 + i * (Button_W + Button_Gap), r[1] = by1;
    r[2] = r[0] + Button_W, r[3] = by1 + Button_H;
  }
  return l;
}

void Draw_Button(const int r[4], const char* caption, bool is_default) {
  QWT_Fill(r[0], r[1], r[2], r[3], Colour(3));
  Edge(r[0], r[1], r[2], r[3], Colour(1), Colour(2));
  if (is_default) Edge(r[0] - 1, r[1] - 1, r[2] + 1, r[3] + 1, Colour(4), Colour(4));
  int w = Text_Width(caption, QWT_FONT_NORMAL);
  Pop_RFont(QWT_FONT_NORMAL);
  int ascent = QWT_Font_Ascent();
  Push_RFont();
  Text_At((r[0] + r[2] + 1 - w) / 2, (r[1] + r[3] + 1) / 2 + ascent / 2 - 1, caption, Colour(4), QWT_FONT_NORMAL);
}

// Keeps the screen under the box, draws the box with its lines (clipped to the box, above the
// buttons) and buttons (the default one framed dark) and shows it.
void Show_Box(const BoxLayout& l, const char* const captions[], int default_button) {
  const int x1 = l.box[0], y1 = l.box[1], x2 = l.box[2], y2 = l.box[3];
  Pop_RFont(QWT_FONT_NORMAL);
  const int step = RFONT_HEIGHT, ascent = QWT_Font_Ascent();
  Push_RFont();
  {
    Full_View full;
    Save_Screen_Rectangle(x1, y1, x2, y2);
    QWT_Fill(x1, y1, x2, y2, Colour(0));
    Edge(x1, y1, x2, y2, Colour(1), Colour(2));
    Edge(x1 + 1, y1 + 1, x2 - 1, y2 - 1, Colour(1), Colour(2));
    pxView(x1 + 2, y1 + 2, x2 - 2, l.buttons[0][1] - 4);
    for (std::size_t i = 0; i < l.lines.size(); ++i)
      Text_At(x1 + Margin, y1 + 16 + ascent + step * static_cast<int>(i), l.lines[i], Colour(4), QWT_FONT_NORMAL);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    for (int i = 0; i < l.count; ++i) Draw_Button(l.buttons[i], captions[i], i == default_button);
  }
  pxFlsh();
  QWT_Window_Present();
}

// Puts the screen under the box back and shows it.
void Hide_Box(const BoxLayout& l) {
  {
    Full_View full;
    Restore_Screen_Rectangle(l.box[0], l.box[1], l.box[2], l.box[3]);
  }
  pxFlsh();
  QWT_Window_Present();
}

bool Inside(const int r[4], int x, int y) { return x >= r[0] && x <= r[2] && y >= r[1] && y <= r[3]; }

}  // namespace

int QWT_Window_Edit_Text(int x, int y, std::string& text, int length_chars, bool numeric) {
  EditorLook look{x, y, std::clamp(length_chars, 0, 200)};
  // The box keeps covering the field's old text, which fields may show in the wider font 0:
  // as wide as the text in the normal font, and at least its characters in font 0's cells.
  Pop_RFont(QWT_FONT_NORMAL);
  look.min_text = std::max(pxQTxX(text.c_str()), static_cast<int>(text.size()) * (RFONT_WIDTH + RFONT_SPACE));
  Push_RFont();
  // The box may grow with the text: keep the whole strip right of it.
  const int sx2 = NPIXEL_X - 1, sy2 = y + RFONT_HEIGHT + 8;
  {
    Full_View full;
    Save_Screen_Rectangle(x, y, sx2, sy2);
  }
  std::string work = text;
  bool selected = true;
  int result = -1;
  for (bool first = true; result < 0; first = false) {
    if (!first) {  // a box grown narrower must not leave its old width (the selection) behind
      Full_View full;
      Restore_Screen_Rectangle(x, y, sx2, sy2);
      Save_Screen_Rectangle(x, y, sx2, sy2);
    }
    Draw_Editor(look, work, selected);
    QWTWindowEvent e;
    QWT_Window_Next_Event(&e, -1);
    switch (e.kind) {
      case QWT_WIN_KEY:
        if (e.key == 13 || e.key == 9) {
          result = 1;
        } else if (e.key == 27) {
          result = 0;
        } else if (e.key == 8) {
          if (selected) work.clear();
          else if (!work.empty()) work.pop_back();
          selected = false;
        } else if (e.key >= 32 && e.key <= 255 && e.key != 127 && (!numeric || Number_Character(e.key))) {
          if (selected) work.clear();
          selected = false;
          if (static_cast<int>(work.size()) < Max_Text) work.push_back(static_cast<char>(e.key));
        }
        break;
      case QWT_WIN_PRESS:
        if (e.x >= look.x && e.x <= look.x2 && e.y >= look.y && e.y <= look.y2) {
          selected = false;  // a click into the box keeps the text for typing on
          break;
        }
        // Leaving the box by a click stores what was typed, as in any desktop program; the
        // click stays for the next wait.
        QWT_Window_Unget_Event(e);
        result = work != text ? 2 : 0;
        break;
      case QWT_WIN_CLOSE:
        QWT_Window_Unget_Event(e);  // ends the editor as Esc; the event stays for the next wait
        result = 0;
        break;
      default: break;
    }
  }
  {
    Full_View full;
    Restore_Screen_Rectangle(x, y, sx2, sy2);
  }
  pxFlsh();
  if (result != 0) text = work;
  return result;
}

void QWT_Window_Question_Layout(const std::vector<std::string>& lines, int box[4], int yes[4], int no[4]) {
  const BoxLayout l = Layout_Box(lines, 2);
  std::copy_n(l.box, 4, box);
  std::copy_n(l.buttons[0], 4, yes);
  std::copy_n(l.buttons[1], 4, no);
}

int QWT_Window_Question(const std::vector<std::string>& lines, int default_yes) {
  const BoxLayout l = Layout_Box(lines, 2);
  const char* const captions[] = {"Ja", "Nein"};
  Show_Box(l, captions, default_yes != 0 ? 0 : 1);
  int answer = -1;
  while (answer < 0) {
    QWTWindowEvent e;
    QWT_Window_Next_Event(&e, -1);
    if (e.kind == QWT_WIN_KEY) {
      if (e.key == 'j' || e.key == 'J' || e.key == 'y' || e.key == 'Y') answer = 1;
      else if (e.key == 'n' || e.key == 'N' || e.key == 27) answer = 0;
      else if (e.key == 13) answer = default_yes != 0;
    } else if (e.kind == QWT_WIN_PRESS) {
      if (Inside(l.buttons[0], e.x, e.y)) answer = 1;
      else if (Inside(l.buttons[1], e.x, e.y)) answer = 0;
    } else if (e.kind == QWT_WIN_CLOSE) {
      QWT_Window_Unget_Event(e);  // the close handler runs at the next wait
      answer = 0;
    }
  }
  Hide_Box(l);
  return answer;
}

void QWT_Window_Message_Layout(const std::vector<std::string>& lines, int box[4], int ok[4]) {
  const BoxLayout l = Layout_Box(lines, 1);
  std::copy_n(l.box, 4, box);
  std::copy_n(l.buttons[0], 4, ok);
}

void QWT_Window_Message(const std::vector<std::string>& lines) {
  const BoxLayout l = Layout_Box(lines, 1);
  const char* const captions[] = {"OK"};
  Show_Box(l, captions, 0);
  for (bool done = false; !done;) {
    QWTWindowEvent e;
    QWT_Window_Next_Event(&e, -1);
    if (e.kind == QWT_WIN_KEY) {
      done = e.key == 13 || e.key == 27 || e.key == ' ';
    } else if (e.kind == QWT_WIN_PRESS) {
      done = Inside(l.buttons[0], e.x, e.y);
    } else if (e.kind == QWT_WIN_CLOSE) {
      QWT_Window_Unget_Event(e);  // the close handler runs at the next wait
      done = true;
    }
  }
  Hide_Box(l);
}
