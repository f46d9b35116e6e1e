// Special cell values and the well-formedness rule for texts of the report mark-up.
#include "markup/markup_format.h"

#include "base/rounding.h"

#include <algorithm>

namespace markup {

namespace {
struct CellMarker {
  double value;
  const char* text;
};
constexpr CellMarker Cell_Markers[] = {
    {Value_Minus_Infinity, "-\xEC  "}, {Value_Infinity, " \xEC  "}, {Value_Not_Determined, "n.e. "},
    {Value_Auto, "auto"},              {Value_None, "---"},         {Value_Empty, "    "},
};
}  // namespace

const char* Cell_Marker_Text(double v) {
  for (const CellMarker& m : Cell_Markers)
    if (Round_To_Decimals(v - m.value, 2) == 0) return m.text;
  return nullptr;
}

namespace {
// A control byte (line ends, ESC, BEL, NUL, DEL, ...) has no place in a report text: it would
// end a line early or reach the viewer and the terminal raw.
bool Steuerbyte(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }
}  // namespace

std::string Make_Single_Line_Text(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (Steuerbyte(c)) c = ' ';
  return s;
}

std::string Make_Drawing_Text(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (Steuerbyte(c) || c == Text_Close) c = ' ';
  return s;
}

std::string Cut_Printed(const std::string& s, int limit) {
  std::size_t i = 0;
  int printed = 0;
  while (i < s.size()) {
    if (s[i] == Switch) {
      std::size_t j = i + 1;
      if (j < s.size() && s[j] == '{') {
        while (j < s.size() && s[j] != '}') ++j;
      }
      i = std::min(s.size(), j + 1);
      continue;
    }
    if (printed == limit) break;
    ++printed;
    ++i;
  }
  return s.substr(0, i);
}

}  // namespace markup
