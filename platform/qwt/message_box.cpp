// Message boxes of the GUI library: logged, and in window mode shown in the window.
#include "qwt/message_box.h"

#include <algorithm>

#include "qwt/event_script.h"
#include "qwt/fonts.h"
#include "qwt/px_draw.h"
#include "qwt/screen.h"
#include "qwt/events.h"
#include "qwt/message_log.h"
#include "qwt/signal_response.h"
#include "qwt/window.h"

namespace {

std::vector<std::string>& Lines() {
  static std::vector<std::string> lines;
  return lines;
}

std::string& Title() {
  static std::string title;
  return title;
}

std::string Joined() {
  std::string text = Title();
  for (const std::string& l : Lines()) {
    if (!text.empty()) text += '\n';
    text += l;
  }
  return text;
}

// The box of Show_Message: where it was asked to go, its font, and the rectangle it covers.
struct ShownBox {
  bool position_set = false;
  int x = 0, y = 0;
  int font = QWT_FONT_NORMAL;
  bool up = false;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

ShownBox& Shown() {
  static ShownBox b;
  return b;
}

}  // namespace

void Set_Message_Position(int x, int y) {
  Shown().position_set = true;
  Shown().x = x, Shown().y = y;
}
void Set_Message_Font(int font_code) { Shown().font = font_code; }
void Set_Message_Symbol(int, int, int, int) {}

void Show_Message() {
  ShownBox& b = Shown();
  if (b.up) Quit_Message();
  QWT_Log_Message(Joined());
  Pop_RFont(b.font);
  const int line_height = RFONT_HEIGHT + 4;
  int width = 60;
  for (const std::string& l : Lines()) width = std::max(width, pxQTxX(l.c_str()) + 100);
  const int height = static_cast<int>(Lines().size()) * line_height + 40;
  b.x1 = b.position_set ? b.x : (NPIXEL_X - width) / 2;
  b.y1 = b.position_set ? b.y : (NPIXEL_Y - height) / 2;
  b.x2 = b.x1 + std::max(width, 330) - 1;
  b.y2 = b.y1 + std::max(height, 100) - 1;
  Save_Screen_Rectangle(b.x1, b.y1, b.x2, b.y2);
  pxFgc(GetQWTColor(-1));
  pxRect(b.x1, b.y1, b.x2, b.y2);
  pxFgc(BLACK_CI);
  pxLine(b.x1, b.y1, b.x2, b.y1), pxLine(b.x2, b.y1, b.x2, b.y2);
  pxLine(b.x2, b.y2, b.x1, b.y2), pxLine(b.x1, b.y2, b.x1, b.y1);
  int y = b.y1 + 20 + RFONT_HEIGHT;
  for (const std::string& l : Lines()) {
    pxText(b.x1 + 60, y, l.c_str());
    y += line_height;
  }
  Push_RFont();
  b.up = true;
  Lines().clear();
  Title().clear();
}

void Quit_Message() {
  ShownBox& b = Shown();
  if (!b.up) return;
  Restore_Screen_Rectangle(b.x1, b.y1, b.x2, b.y2);
  b = ShownBox{};
}

bool QWT_Message_Shown() { return Shown().up; }

void Init_Message() {
  Lines().clear();
  Title().clear();
}

void Set_Message_Title(const char* title) { Title() = title == nullptr ? "" : title; }

const std::string& QWT_Message_Title() { return Title(); }

void Fill_Message(const char* line) { Lines().push_back(line == nullptr ? "" : line); }

void Draw_Message() {
  PrintMessage("%s", Joined().c_str());  // logged; in window mode the box waits for OK
  Lines().clear();
  Title().clear();
}

int Answer_is_Yes(int default_yes) {
  QWT_Check_Signal_Response();
  if (QWT_Window_Mode()) {  // the person answers in the window
    int yes = QWT_Window_Question(Lines(), default_yes);
    QWT_Log_Message(Joined());  // logged only: the question box has shown the lines
    QWT_Log_Line(std::string("answer: ") + (yes ? "yes" : "no") + " (window)");
    Lines().clear();
    Title().clear();
    return yes;
  }
  const QWTScriptLine* line = QWT_Script_Peek();
  while (line != nullptr && QWT_Take_Common_Line(*line)) line = QWT_Script_Peek();
  int yes = QWT_Script_Answer(Joined(), default_yes);
  Lines().clear();
  Title().clear();
  return yes;
}

const std::vector<std::string>& QWT_Message_Lines() { return Lines(); }
void QWT_Reset_Message_Box() {
  Shown() = ShownBox{};
  Lines().clear();
  Title().clear();
}
