// Pixel width of report text in the current screen font (the GUI library's `pxQTxX`): one
// replaceable measuring function, so tests can fix the metrics.
#include "markup/text_metrics.h"

#include <string>

#include "qwt/font_metrics.h"

namespace {

int Default_Width(std::string_view text) {
  std::string s(text);
  return pxQTxX(s.c_str());
}

TextWidthFn Width_Fn = Default_Width;

}  // namespace

int Measure_Text_Width(std::string_view text) { return Width_Fn(text); }

void Set_Text_Width_Function(TextWidthFn fn) { Width_Fn = fn ? fn : Default_Width; }
