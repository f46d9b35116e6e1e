// The look shared by the library's own sheets and dialogs.
#include "qwt/sheet_look.h"

#include "qwt/fonts.h"
#include "qwt/screen.h"
#include "qwt/styling.h"

namespace qwt_look {

// Saves the current viewport and widens it to the whole screen; the destructor sets the saved
// corners back, so the program's clipping survives the object's scope.
Full_View::Full_View() {
  pxQVwp(&saved);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
}

Full_View::~Full_View() { pxView(saved.x1, saved.y1, saved.x2, saved.y2); }

// The slot indexes the styling's prop_sheet_colours directly.
int Colour(int slot) { return QWT_Styling().prop_sheet_colours[slot]; }

// One-pixel fills clipped to the viewport; the bottom and right lines come last, so the top-right
// and bottom-left corners end up in the bottom colour.
void Edge(int x1, int y1, int x2, int y2, int top, int bottom) {
  QWT_Fill(x1, y1, x2, y1, top);
  QWT_Fill(x1, y1, x1, y2, top);
  QWT_Fill(x1, y2, x2, y2, bottom);
  QWT_Fill(x2, y1, x2, y2, bottom);
}

void Text_At(int x, int baseline, const std::string& text, int colour, int font) {
  // The pen is saved here and set back after pxText.
  int pen = pxQFgc();
  Pop_RFont(font);
  pxFgc(colour);
  pxText(x, baseline, text.c_str());
  pxFgc(pen);
  Push_RFont();
}

}  // namespace qwt_look
