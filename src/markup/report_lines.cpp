// Report lines: one paragraph (style 3) per line, and line-based vertical spacing.
#include "markup/report_lines.h"

#include <cstdarg>
#include <cstring>

#include "markup/paragraph_writer.h"
#include "zev/layout_calls.h"
#include "base/report_format.h"

int Print_Report_Line(FILE* stream, const char* format, ...) {
  char line[256] = "";
  if (format) {
    va_list args;
    va_start(args, format);
    Report_Vsnprintf(line, sizeof line, format, args);
    va_end(args);
  }
  int length = int(std::strlen(line));
  if (!stream) return length;
  Set_Para_Text_Style(3);
  Print_Para_Text(stream, "%s", line);
  if (length == 0 || line[length - 1] != '\n') Print_Para_Text(stream, "\n");
  return End_Para_Text(stream);
}

void Advance_Report_Lines(FILE* stream, double n) {
  if (stream) ZEV_setYPositionCM(stream, 1, float(n * Report_Line_Cm));
}

void Reserve_Report_Lines(FILE* stream, double n) {
  if (stream) ZEV_reserveSpaceCM(stream, float(n * Report_Line_Cm));
}
