// Text output of the GUI library's screen, in the fonts of qwt/font_metrics.h (font codes, faces,
// selection and measuring).
#pragma once

#include "qwt/font_metrics.h"

// Text output at a point: draws the text (CP850) with its baseline at y, starting at x, in the
// current font and pen, clipped to the viewport.
void pxText(int x, int y, const char* text);
// Text anchored at a point (x1, y1); the second point is the same in every call. Anchor code 68:
// the text ends at x1 on the baseline y1; any other code: it starts there. `length` characters
// of the text at most (below 0: all).
void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int length, int anchor);
