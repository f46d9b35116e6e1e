// Help calls of the GUI library: recorded and logged, and the topic's text shown in a help
// sheet ("HILFE") that Esc, Enter or its button "Schließen" closes.
//
// Help files are CP850 text: "#HELPFILE NAME", then per topic "#TOPIC KEY" and its lines, up to
// the next "#TOPIC" or "#END". Keys compare exactly; the files are searched in the order given
// (the file of Init_Helpview below its folder, then the appended paths).
#include "qwt/help.h"

#include <algorithm>
#include <fstream>

#include "text/cp850.h"
#include "qwt/fonts.h"
#include "qwt/message_log.h"
#include "qwt/prop_sheets.h"
#include "qwt/screen.h"
#include "qwt/shell.h"

QWTHelpMask HELP_MASK_PICTURE[QWT_HELP_MASK_COUNT];

namespace {
QWTHelpRecord& H() {
  static QWTHelpRecord h;
  return h;
}
struct MaskLoader {
  int (*load)() = nullptr;
  bool done = false;
};
MaskLoader& Loader() {
  static MaskLoader l;
  return l;
}
// Fills the table through the program's loader the first time it is needed.
void Load_Masks_Once() {
  if (Loader().load == nullptr || Loader().done) return;
  Loader().done = true;
  Loader().load();
}
std::string Text(const char* s) { return s == nullptr ? "" : s; }

// The lines of the topic in one help file; false when the file has no such topic.
bool Read_Topic(const std::string& path, const std::string& key, std::vector<std::string>& lines) {
  std::ifstream in(QWT_Map_Path(path), std::ios::binary);
  if (!in) return false;
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("#TOPIC ", 0) == 0 || line == "#END") {
      if (inside) return true;
      inside = line.size() > 7 && line.substr(7) == key;
      continue;
    }
    if (inside) lines.push_back(line);
  }
  return inside;
}

std::vector<std::string> Topic_Lines(const std::string& key) {
  std::vector<std::string> lines;
  const QWTHelpRecord& h = H();
  for (std::size_t i = 0; i < h.files.size(); ++i) {
    const std::string path = i == 0 && !h.folder.empty() ? h.folder + "\\" + h.files[0] : h.files[i];
    if (Read_Topic(path, key, lines)) return lines;
  }
  return {};
}

// The help sheet: the lines in the normal font, "Schließen" at the bottom right. Centred on
// the screen and kept on it; lines wider than the screen are cut by the screen's edge.
void Show_Help_Sheet(const std::vector<std::string>& lines) {
  constexpr int Margin = 12, Line = 16, Button_W = 80, Button_H = 22, Close_Id = 2;
  Pop_RFont(QWT_FONT_NORMAL);
  int widest = 0;
  for (const std::string& l : lines) widest = std::max(widest, pxQTxX(l.c_str()));
  Push_RFont();
  const int w = std::min(std::max(widest + 2 * Margin, 260), NPIXEL_X);
  const int h = std::min(20 + Margin + static_cast<int>(lines.size()) * Line + Margin + Button_H + 10, NPIXEL_Y);
  QWTSheetRect r{(NPIXEL_X - w) / 2, (NPIXEL_Y - h) / 2, 0, 0};
  r.x2 = r.x1 + w - 1;
  r.y2 = r.y1 + h - 1;
  Check_Prop_Sheet_Frames(&r);
  Define_Prop_Sheet(r.x1, r.y1, r.x2, r.y2, 1, 0, "HILFE", 0, 0);
  for (std::size_t k = 0; k < lines.size(); ++k)
    Add_Text_to_PS(r.x1 + Margin, r.y1 + 20 + Margin + static_cast<int>(k + 1) * Line - 4, lines[k].c_str());
  Add_Text_Button_to_PS(r.x2 - Margin - Button_W, r.y2 - 8 - Button_H, r.x2 - Margin, r.y2 - 8,
                        "Schließen"_cp, Close_Id);
  QWT_Edit_Sheet_Until_Key(Close_Id);
  Undefine_Prop_Sheet();
}
}  // namespace

void Init_Helpview(const char* folder, const char* file) {
  H() = QWTHelpRecord{Text(folder), {Text(file)}, {}};
  QWT_Log_Line("help: " + Text(folder) + " " + Text(file));
}

void Append_Helpfile(const char* path) {
  H().files.push_back(Text(path));
  QWT_Log_Line("help file: " + Text(path));
}

void Helpview(const char* key) {
  Load_Masks_Once();  // the viewer's masks draw the pictures
  H().topics.push_back(Text(key));
  QWT_Log_Line("help topic: " + Text(key));
  std::vector<std::string> lines = Topic_Lines(Text(key));
  if (lines.empty()) {
    QWT_Log_Line("help topic " + Text(key) + ": not in the help files");
    lines = {"Zu diesem Thema ist keine Hilfe vorhanden."_cp, "(" + Text(key) + ")"};
  }
  for (const std::string& l : lines) QWT_Log_Line("help: " + l);
  if (QWT_Screen_Ready()) Show_Help_Sheet(lines);
}

const QWTHelpRecord& QWT_Help() { return H(); }
void QWT_Set_Help_Mask_Loader(int (*loader)()) { Loader() = MaskLoader{loader, false}; }

int QWT_Help_Mask_Count() {
  Load_Masks_Once();
  int n = 0;
  for (const QWTHelpMask& m : HELP_MASK_PICTURE)
    if (m.bits != nullptr && m.width > 0 && m.height > 0 && m.bytes_per_row * 8 >= m.width) ++n;
  return n;
}

void QWT_Reset_Help() {
  H() = QWTHelpRecord{};
  Loader() = MaskLoader{};
  for (QWTHelpMask& m : HELP_MASK_PICTURE) m = QWTHelpMask{};
}
