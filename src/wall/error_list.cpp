// Error list of a calculation (see error_list.h).
#include "wall/error_list.h"

#include <string>

#include "base/file_owner.h"
#include "markup/free_text.h"
#include "markup/markup_format.h"

FILE* Open_Err_List(const char* path) {
  if (path == nullptr) return nullptr;
  FILE* f = Open_Owned_File(path, "w+", FILE_OWNER_REPORT);
  if (f == nullptr) return nullptr;
  Begin_Free_Text(f);  // "#SHOWTABLE", "0 0 0", "0 0 -1 -1"
  if (std::ferror(f) || std::fflush(f) != 0) {
    Close_Owned_File(f);
    return nullptr;
  }
  return f;
}

int Copy_Err_List(FILE* report, FILE* list) {
  if (report == nullptr || list == nullptr) return 1;
  std::rewind(list);
  char line[200];  // up to 199 characters per read; a longer line comes in pieces
  char last = '\n';
  while (std::fgets(line, sizeof line, list) != nullptr) {
    std::fputs(line, report);
    if (line[0] != '\0') last = line[std::char_traits<char>::length(line) - 1];
  }
  // A last message without its line end must not swallow the closing keyword.
  if (last != '\n') std::fputc('\n', report);
  End_Free_Text(report);  // "#END_OF_TEXT"
  return std::ferror(report) ? 1 : 0;
}

std::vector<std::string> Read_Err_List_Messages(FILE* list) {
  std::vector<std::string> messages;
  if (list == nullptr) return messages;
  std::rewind(list);
  std::string line;
  int head = 3;  // "#SHOWTABLE", "0 0 0", "0 0 -1 -1"
  for (int c = std::fgetc(list);; c = std::fgetc(list)) {
    if (c != EOF && c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (head > 0)
      --head;
    else if (line.find_first_not_of(' ') != std::string::npos && line != "#END_OF_TEXT")
      messages.push_back(line);
    line.clear();
    if (c == EOF) break;
  }
  return messages;
}
