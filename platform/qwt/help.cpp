// Help calls of the headless GUI stand-in: recorded and logged.
#include "qwt/help.h"

#include "qwt/message_log.h"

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
