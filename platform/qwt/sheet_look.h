// The look shared by the library's own sheets and dialogs: the sheet colours of the styling,
// box edges, texts in a given font and colour, and drawing on the whole screen.
#pragma once

#include <string>

#include "qwt/px_draw.h"

namespace qwt_look {

// Draws on the whole screen (not the program's viewport) and puts the viewport back.
struct Full_View {
  QWTViewport saved;
  Full_View();
  ~Full_View();
  Full_View(const Full_View&) = delete;
  Full_View& operator=(const Full_View&) = delete;
};

// The styling's sheet colour of the slot.
int Colour(int slot);
// Edge lines of a box: `top` colour on top and left, `bottom` colour on bottom and right.
void Edge(int x1, int y1, int x2, int y2, int top, int bottom);
// The text at its baseline in the font and colour; pen and font as they were afterwards.
void Text_At(int x, int baseline, const std::string& text, int colour, int font);

}  // namespace qwt_look
