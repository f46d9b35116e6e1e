// Pixel width of report text in the screen font 4096, the one measure the report writers use
// to wrap text by pixels (the user comment). Until the GUI library's font metrics are wired
// in, the width is a fixed advance per printed character; `Set_Text_Width_Function` points the
// measure elsewhere (the GUI library's `pxQTxX`, or fixed metrics in a test).
#pragma once

#include <string_view>

using TextWidthFn = int (*)(std::string_view text);

// Default advance of one printed character of font 4096, in pixels.
inline constexpr int Default_Char_Advance_Px = 7;

// Pixel width of the text (control sequences 0xCE + letter count nothing).
int Measure_Text_Width(std::string_view text);
// null restores the default measure.
void Set_Text_Width_Function(TextWidthFn fn);
