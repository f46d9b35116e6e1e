// The report-layout library's layout calls: one "#LAYOUT" line per call (the
// line form is described in layout_calls.h and platform/zev/README.md).
#include "zev/layout_calls.h"

#include <string>

#include "zev/markup_reader.h"

namespace {

constexpr const char* Layout_Keyword = "#LAYOUT";

// Each argument string begins with its own blank, so an empty string gives "#LAYOUT <call>" with
// no trailing blank; setMarginsCM(f, 1, 2.5f, 0) writes "#LAYOUT setMarginsCM 1 2.5 0".
void Write_Numbers(FILE* stream, const char* call, const std::string& numbers) {
  std::fprintf(stream, "%s %s%s\n", Layout_Keyword, call, numbers.c_str());
}

std::string Int_Arg(int v) { return " " + std::to_string(v); }

// The float is widened to double for the varargs call, and %.6g keeps six significant digits:
// 1.25f prints " 1.25" and 1234567.0f prints " 1.23457e+06". Any such form fits in 64 bytes.
std::string Cm_Arg(float v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, " %.6g", double(v));
  return buf;
}

// A slot outside 0 .. ZEV_Y_SLOTS - 1 makes the store and restore calls write nothing, so no
// out-of-range slot reaches the stream.
bool Valid_Slot(int slot) { return slot >= 0 && slot < ZEV_Y_SLOTS; }

}  // namespace

void ZEV_setFlags(FILE* stream, int flags) {
  if (stream) Write_Numbers(stream, "setFlags", Int_Arg(flags));
}

void ZEV_setLayout(FILE* stream, int layout) {
  if (stream) Write_Numbers(stream, "setLayout", Int_Arg(layout));
}

void ZEV_setMarginsCM(FILE* stream, int which, float left, float right) {
  if (stream) Write_Numbers(stream, "setMarginsCM", Int_Arg(which) + Cm_Arg(left) + Cm_Arg(right));
}

void ZEV_setMarginsChar(FILE* stream, int mode, float value, int characters, int reserved1,
                        int reserved2) {
  if (stream)
    Write_Numbers(stream, "setMarginsChar",
                  Int_Arg(mode) + Cm_Arg(value) + Int_Arg(characters) + Int_Arg(reserved1) +
                      Int_Arg(reserved2));
}

void ZEV_setYPositionCM(FILE* stream, int mode, float cm) {
  if (stream) Write_Numbers(stream, "setYPositionCM", Int_Arg(mode) + Cm_Arg(cm));
}

void ZEV_reserveSpaceCM(FILE* stream, float cm) {
  if (stream) Write_Numbers(stream, "reserveSpaceCM", Cm_Arg(cm));
}

void ZEV_pushMargins(FILE* stream) {
  if (stream) Write_Numbers(stream, "pushMargins", "");
}

void ZEV_popMargins(FILE* stream, int flag) {
  if (stream) Write_Numbers(stream, "popMargins", Int_Arg(flag));
}

void ZEV_resetMaxMargin(FILE* stream) {
  if (stream) Write_Numbers(stream, "resetMaxMargin", "");
}

void ZEV_storeYPosition(FILE* stream, int slot) {
  if (stream && Valid_Slot(slot)) Write_Numbers(stream, "storeYPosition", Int_Arg(slot));
}

void ZEV_restoreYPosition(FILE* stream, int slot) {
  if (stream && Valid_Slot(slot)) Write_Numbers(stream, "restoreYPosition", Int_Arg(slot));
}

void ZEV_setBookmark(FILE* stream, int level, const char* text) {
  if (!stream) return;
  // A null text is written as an empty bookmark text.
  std::string t = text ? text : "";
  // Replacing the closing byte and line breaks keeps the text from ending early or splitting the
  // line, so "A\nB" becomes "A B".
  for (char& c : t)
    if (c == '\xAF' || c == '\n' || c == '\r') c = ' ';
  Write_Numbers(stream, "setBookmark", Int_Arg(level) + " \xAE" + t + "\xAF");
}

void ZEV_markReportEnd(FILE* stream) {
  // The end mark is printed as it stands rather than through Write_Numbers, since it is already a
  // whole line.
  if (stream) std::fprintf(stream, "%s\n", ZEV_END_MARK_LINE);
}
