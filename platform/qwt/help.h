// The GUI library's help viewer. Headless there is no viewer: the calls record the
// help folder, the files and each topic asked for, and log them.
#pragma once

#include <string>
#include <vector>

// The library's table of help-mask pictures: one-bit pictures the help viewer draws in its
// masks, rows top to bottom, most significant bit leftmost. The program fills entries 1 to 4
// and 8 to 37 (at start, or through its loader when the table is first needed); the bits stay
// the program's (they must outlive the table's use).
struct QWTHelpMask {
  int width = 0;
  int height = 0;
  int bytes_per_row = 0;
  const unsigned char* bits = nullptr;
};
inline constexpr int QWT_HELP_MASK_COUNT = 40;
extern QWTHelpMask HELP_MASK_PICTURE[QWT_HELP_MASK_COUNT];

void Init_Helpview(const char* folder, const char* file);
void Append_Helpfile(const char* path);
void Helpview(const char* key);

struct QWTHelpRecord {
  std::string folder;
  std::vector<std::string> files;   // the first from Init_Helpview, then the appended ones
  std::vector<std::string> topics;  // the keys shown, in order
};
const QWTHelpRecord& QWT_Help();
// The program's loader of HELP_MASK_PICTURE: called once, when the help viewer shows a topic or
// the table is counted, so that a start that never opens the help reads no picture.
void QWT_Set_Help_Mask_Loader(int (*loader)());
// Number of filled entries of HELP_MASK_PICTURE (bits set, width and height above 0, bytes
// per row enough for the width); the loader runs first if it has not yet.
int QWT_Help_Mask_Count();
// Clears the record, the table of help-mask pictures and the loader.
void QWT_Reset_Help();
