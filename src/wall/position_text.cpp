// Reader of the position text "_%02d.TXT" (see position_text.h).
#include "wall/position_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "wall/module_state.h"
#include "base/file_owner.h"
#include "qwt/shell.h"
#include "wall/state_block.h"

char (&Position_Nummer)[POSITION_NUMMER_MAX + 1] = Wall_State.Position_Nummer;
char (&Position_Titel)[POSITION_TITEL_MAX + 1] = Wall_State.Position_Titel;

namespace {

// Reads one whole line without its line end (LF, and a CR before it); false at end of file
// before any character.
bool Read_Line(FILE* f, std::string& line) {
  line.clear();
  int c = 0;
  bool any = false;
  while ((c = std::fgetc(f)) != EOF) {
    any = true;
    if (c == '\n') break;
    line += static_cast<char>(c);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

void Copy_Cut(char* field, std::size_t limit, const std::string& text) {
  std::size_t n = std::min(limit, text.size());
  std::memcpy(field, text.data(), n);
  field[n] = '\0';
}

}  // namespace

const char* Position_Text_File_Name(const char* bauteilkennung) {
  char (&name)[4 + WORKING_SUFFIX_SIZE + 1] = Wall_State.Position_Text_Datei;
  std::snprintf(name, sizeof name, "%.4s%s", bauteilkennung == nullptr ? "" : bauteilkennung, Text_File_Suffix);
  return name;
}

int Read_Position_Text(const char* bauteilkennung) {
  return Read_Position_Text_File(Position_Text_File_Name(bauteilkennung));
}

int Read_Position_Text_File(const char* path) {
  Position_Nummer[0] = '\0';
  Position_Titel[0] = '\0';
  if (path == nullptr) return 1;
  FILE* f = Open_Owned_File(QWT_Map_Path(path).c_str(), "r", FILE_OWNER_PROGRAM);
  if (f == nullptr) return 1;
  std::string first, line;
  if (!Read_Line(f, first)) {
    Close_Owned_File(f);
    return 1;
  }
  if (Read_Line(f, line)) {
    Copy_Cut(Position_Nummer, POSITION_NUMMER_MAX, line);
    bool has_title = Read_Line(f, line);
    if (has_title) Copy_Cut(Position_Titel, POSITION_TITEL_MAX, line);
    Close_Owned_File(f);
    return has_title ? 0 : 1;
  }
  Close_Owned_File(f);
  // One line: number up to the first ':', the title after it.
  std::size_t colon = first.find(':');
  Copy_Cut(Position_Nummer, POSITION_NUMMER_MAX, first.substr(0, colon));
  if (colon != std::string::npos) Copy_Cut(Position_Titel, POSITION_TITEL_MAX, first.substr(colon + 1));
  return 0;
}
