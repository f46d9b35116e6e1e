// Within the GUI library: the cairo side of its fonts, for the modules that draw text.
#pragma once

#include <cairo.h>

#include <string>

// Sets the face, size and options of the font code on the context.
void QWT_Use_Font(cairo_t* cr, int code);
// The characters of a sheet text (CP850, with the symbols of the sheet font, α on both its
// bytes) as UTF-8.
std::string QWT_Font_Utf8(const char* text);
