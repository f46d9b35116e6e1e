// Lines of the check points fitted to the width at body size (see check_lines.h).
#include "report/check_lines.h"

#include <cstdarg>

#include "base/report_format.h"
#include "text/cp850.h"
#include "zev/string_length.h"

namespace {

int Cells(const std::string& s) { return MT_String_Length(s.c_str()) - 1; }

// The places where `line` may be broken: (end of the first part, start of the rest), outside
// parentheses; a switch byte (0xCE) and its letter are passed over. `jede_luecke`: at every blank
// (where the line holds none of the places of the rule).
std::vector<std::pair<std::size_t, std::size_t>> Break_Places(const std::string& line, std::size_t indent,
                                                             bool jede_luecke) {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  int depth = 0;
  for (std::size_t k = indent; k < line.size(); ++k) {
    const unsigned char c = static_cast<unsigned char>(line[k]);
    if (c == 0xCE) {
      ++k;
      continue;
    }
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
    if (depth != 0 || c != ' ') continue;
    const char next = k + 1 < line.size() ? line[k + 1] : '\0';
    const bool before_note = next == '(';
    const bool gap = next == ' ';
    const bool after_colon = k > indent && (line[k - 1] == ':' || line[k - 1] == ';');
    if (!before_note && !gap && !after_colon && !jede_luecke) continue;
    std::size_t rest = k;
    while (rest < line.size() && line[rest] == ' ') ++rest;
    if (rest < line.size()) out.emplace_back(k, rest);
  }
  return out;
}

}  // namespace

std::vector<std::string> Fit_Check_Line(const std::string& line, int cells) {
  std::vector<std::string> out;
  std::size_t indent = 0;
  while (indent < line.size() && line[indent] == ' ') ++indent;
  std::string rest = line;
  while (Cells(rest) > cells) {
    const std::size_t own = out.empty() ? indent : indent + 2;
    std::size_t cut = 0, next = 0;
    for (const bool jede_luecke : {false, true}) {
      for (const auto& [end, start] : Break_Places(rest, own, jede_luecke))
        if (Cells(rest.substr(0, end)) <= cells) cut = end, next = start;
      if (cut != 0) break;
    }
    if (cut == 0) break;
    out.push_back(rest.substr(0, cut));
    rest = std::string(indent + 2, ' ') + rest.substr(next);
  }
  out.push_back(rest);
  return out;
}

void Write_Check_Line(FILE* f, const std::string& line, int cells) {
  for (const std::string& l : Fit_Check_Line(line, cells)) {
    std::fputs(l.c_str(), f);
    std::fputs("\n", f);
  }
}

void Write_Closing_Line(FILE* f, const std::string& text) {
  for (const std::string& l : Fit_Check_Line(" " + text, Closing_Cells))
    Report_Printf(f, " ╬{╬R%d}%s \n"_zev, Closing_Frame_Inner, l.substr(1).c_str());
}

std::string Format_Check_Line(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string s = Format_Report_Text(format, args);
  va_end(args);
  return s;
}

void Write_Legend(FILE* f, const std::vector<std::string>& lines) {
  std::vector<std::string> set;
  for (const std::string& line : lines) {
    std::size_t indent = 0;
    while (indent < line.size() && line[indent] == ' ') ++indent;
    std::string current;
    for (std::size_t k = indent; k < line.size();) {
      const std::size_t gap = line.find(",  ", k);
      const std::string item = line.substr(k, gap == std::string::npos ? std::string::npos : gap - k);
      k = gap == std::string::npos ? line.size() : gap + 3;
      if (current.empty())
        current = line.substr(0, indent) + item;
      else if (Cells(current + ",  " + item) <= Legend_Cells)
        current += ",  " + item;
      else {
        set.push_back(current + ",");
        current = line.substr(0, indent) + item;
      }
    }
    set.push_back(current);
  }
  Report_Printf(f, "#SHOWTABLE\n0 0 %d\n", static_cast<int>(set.size()));
  for (const std::string& l : set) {
    std::fputs(l.c_str(), f);
    std::fputs("\n", f);
  }
  std::fputs("0 0 -1 -1\n", f);
  std::fputs("#END_OF_TEXT\n", f);
}
