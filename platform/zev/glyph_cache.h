// Glyphs of the report renderer's text, looked up once per scaled font and character, so that a
// run is drawn and measured without shaping its UTF-8 again on every call.
//
// The glyphs, their positions and the text handed to the surface are exactly those of
// cairo_show_text and cairo_text_extents: cairo's text API places the glyph of each character
// at the sum of the advances before it (no kerning) and gives a PDF the UTF-8 with one cluster
// per character. A page drawn either way is the same page; only the work per run is less.
#pragma once

#include <cairo.h>

#include <string_view>

// Draws UTF-8 text from the current point, as cairo_show_text does (the current point ends
// after the text).
void Zev_Show_Text(cairo_t* cr, std::string_view utf8);
// The horizontal advance of UTF-8 text in user space, as cairo_text_extents gives it.
double Zev_Text_Advance(cairo_t* cr, std::string_view utf8);
