// Free-text blocks of the report mark-up.
#include "markup/free_text.h"

#include <cstdarg>
#include <string>

#include "markup/markup_format.h"
#include "base/report_format.h"

void Begin_Free_Text(FILE* stream) {
  if (stream) std::fprintf(stream, "%s\n0 0 0\n0 0 -1 -1\n", markup::Keyword_Table);
}

void Print_Free_Text_Line(FILE* stream, const char* format, ...) {
  if (!stream || !format) return;
  char text[1001];
  va_list args;
  va_start(args, format);
  Report_Vsnprintf(text, sizeof text, format, args);
  va_end(args);
  std::string s(text);
  std::size_t start = 0;
  for (;;) {
    std::size_t end = s.find('\n', start);
    std::string piece = markup::Make_Single_Line_Text(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
    std::fprintf(stream, " %s\n", piece.c_str());
    if (end == std::string::npos || end + 1 == s.size()) break;
    start = end + 1;
  }
}

void End_Free_Text(FILE* stream) {
  if (stream) std::fprintf(stream, "%s\n", markup::Keyword_End_Of_Text);
}
