// The report-layout library's layout calls (`ZEV_*`).
//
// Each call writes one line of its own at the current end of the open report, between blocks:
//
//   #LAYOUT <call> <number> ... [«text»]
//
// <call> is the function's name without the prefix "ZEV_" (setFlags, setLayout, setMarginsCM,
// setMarginsChar, setYPositionCM, reserveSpaceCM, pushMargins, popMargins, resetMaxMargin,
// storeYPosition, restoreYPosition, setBookmark). The numbers are the call's arguments after
// the stream, in order, blank-separated: integers as "%d", lengths (single precision, cm) as
// "%.6g". A text argument (only the bookmark) follows between the bytes 0xAE and 0xAF; in it
// 0xAF, CR and LF are replaced by blanks so that the line stays one well-formed line.
// The renderer (platform/zev) reads these lines back and models the layout state: y position,
// margins, margin stack, max margin, stored y slots, reserved space, flags and bookmarks.
// Every call does nothing on a null stream.
#pragma once

#include <cstdio>

// Number of stored y-position slots (the program uses 0 to 5 and 8). A call with a slot
// outside 0 .. ZEV_Y_SLOTS - 1 writes nothing.
inline constexpr int ZEV_Y_SLOTS = 10;

void ZEV_setFlags(FILE* stream, int flags);
void ZEV_setLayout(FILE* stream, int layout);
// which: 1, 3 or 0x10001; left and right margins in cm. The margins are absolute, measured from
// the edges of the text area, not shifts of the current margins; a negative left margin is read
// as 0 (the text stays inside the text area).
void ZEV_setMarginsCM(FILE* stream, int which, float left, float right);
// Margins in characters. The two descriptions of the program pass (mode, value, 0, 0, 0) and
// (mode, value, characters): one signature serves both, the unused trailing numbers are 0.
void ZEV_setMarginsChar(FILE* stream, int mode, float value, int characters = 0, int reserved1 = 0,
                        int reserved2 = 0);
// mode 1: move relative to the current position (negative is up); mode 4 with 0: go to the
// end of the longer of two side-by-side columns.
void ZEV_setYPositionCM(FILE* stream, int mode, float cm);
void ZEV_reserveSpaceCM(FILE* stream, float cm);
void ZEV_pushMargins(FILE* stream);
void ZEV_popMargins(FILE* stream, int flag);
void ZEV_resetMaxMargin(FILE* stream);
void ZEV_storeYPosition(FILE* stream, int slot);
void ZEV_restoreYPosition(FILE* stream, int slot);
void ZEV_setBookmark(FILE* stream, int level, const char* text);

// The end mark of a whole report, written as its last line when it is complete (the line
// `ZEV_END_MARK_LINE` of zev/markup_reader.h). It is a layout line that changes nothing (the
// max margin reset with a text that no call writes), so a reader that does not know it reads
// the report as before; the tools refuse a report without it as cut or from an earlier version.
void ZEV_markReportEnd(FILE* stream);
