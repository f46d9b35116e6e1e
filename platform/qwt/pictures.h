// The GUI library's BMP drawing. A picture named by the program ("mainbuts.bmp",
// "bmp45\\dpln_045_buts.bmp") is looked up below the program folder (env "EXEC"), then the
// data folders ("DATA", "QWT_PRIVAT"), then as given, with '\\' as '/' and the name's case
// folded; it is read once and kept in the picture cache. A picture that cannot be found or read
// draws nothing and its name is logged (once per name).
#pragma once

#include <string>

#include "qwt/picture_cache.h"

// Draws the picture scaled into the rectangle (nearest pixel), leaving out the pixels of the
// transparent colour (red, green, blue; red < 0: none). Mode (201) and the -1 are the
// library's own and have no further effect here.
void pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int mode, int flag,
                          int red, int green, int blue);
// The same for the source rectangle (sx1, sy1)-(sx2, sy2) of a strip picture.
void pxDrawPartialTransparentDIB(const char* file, int sx1, int sy1, int sx2, int sy2, int dx1,
                                 int dy1, int dx2, int dy2, int mode, int flag, int red, int green,
                                 int blue);

// The host path of a picture or data file named by the program, or "" when there is none.
std::string QWT_Find_Data_File(const std::string& name);
// The picture (loaded and cached on first use), or null when missing or unreadable (logged).
const QWTPicture* QWT_Load_Picture(const std::string& name);
// Forgets which missing pictures were already logged.
void QWT_Reset_Pictures();
