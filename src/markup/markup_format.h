// The report mark-up's fixed parts: block keywords, the bytes around drawing texts, the
// in-text switches, and the special cell values of result tables with their printed texts.
//
// Well-formedness rule for texts from outside (names, titles, user texts): a text placed on one
// line of the mark-up (a drawing text between 0xAE and 0xAF, a caption, a title or table
// line, a bookmark) must not end its line or its bracket early, nor carry a control byte to
// the viewer. `Make_Single_Line_Text` replaces every control byte (0x00 to 0x1F, CR and LF
// among them, and 0x7F) by a blank; `Make_Drawing_Text` also replaces every 0xAF by a blank.
// Nothing is cut, so the reader sees the whole text on its one line.
#pragma once

#include <string>
#include <string_view>

namespace markup {

inline constexpr const char* Keyword_Newpage = "#NEWPAGE";
inline constexpr const char* Keyword_Contents = "#CONTENTS";
inline constexpr const char* Keyword_Table = "#SHOWTABLE";
inline constexpr const char* Keyword_Para = "#SHOWPARA";
inline constexpr const char* Keyword_Grafic = "#SHOWGRAFIC";
inline constexpr const char* Keyword_Xyplot = "#SHOWXYPLOT";
inline constexpr const char* Keyword_End_Of_Text = "#END_OF_TEXT";

inline constexpr char Text_Open = '\xAE';   // « before a drawing text
inline constexpr char Text_Close = '\xAF';  // » after it
inline constexpr char Switch = '\xCE';      // 0xCE + letter: in-text switch
inline constexpr char Infinity_Byte = '\xEC';

// Reserved cell values of result tables.
inline constexpr double Value_Minus_Infinity = -1e100;
inline constexpr double Value_Infinity = 1e100;
inline constexpr double Value_Not_Determined = 2e100;
inline constexpr double Value_Auto = 3e100;
inline constexpr double Value_None = -2e100;
inline constexpr double Value_Empty = -3e100;

// The marker text of a reserved value (compared at 2 decimals), or null for an ordinary value:
// -1e100 "-∞  ", 1e100 " ∞  ", 2e100 "n.e. ", 3e100 "auto", -2e100 "---", -3e100 "    ".
const char* Cell_Marker_Text(double v);
// Whether v is one of the six reserved values.
inline bool Is_Cell_Marker(double v) { return Cell_Marker_Text(v) != nullptr; }

std::string Make_Single_Line_Text(std::string_view text);
// The longest prefix of s that prints at most `limit` characters without splitting a switch
// (a switch right after the last printed character stays with it).
std::string Cut_Printed(const std::string& s, int limit);
std::string Make_Drawing_Text(std::string_view text);

}  // namespace markup
