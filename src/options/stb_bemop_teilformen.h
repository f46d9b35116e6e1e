// Shared pieces of the reinforced-concrete option pages: the page style (fonts and colours,
// set by every page at each drawing), the colours of the grade lists, the creep and shrinkage
// sub-forms that edit the inputs of the final creep coefficient φ(∞, t0) and the final
// shrinkage strain ε_cs,∞ (bemop/stb_bemop_kriechen.h) and show the values they give, and the
// small compute button the pages place beside values.
#pragma once

#include "bemop/stb_bemop_kriechen.h"

// Fonts and colours of the option pages.
struct StbBemopSeitenstil {
  int font_titel = 0x11000;   // heading font (bold)
  int font_normal = 0x1000;
  int font_index = 0x1002;    // subscripts written over a gap in a label
  int farbe_titel = 0;        // title band, nearest to RGB (26, 187, 196)
  int farbe_gruppe = 0;       // group band, nearest to RGB (203, 248, 235)
  int farbe_notiz = 0;        // note boxes, nearest to RGB (234, 244, 215)
  int farbe_text = 0;         // black
};

// Sets the page style from the palette and returns it.
const StbBemopSeitenstil& Set_StbBemop_Seitenstil();
const StbBemopSeitenstil& Get_StbBemop_Seitenstil();

// Sets the colours of the grade lists from their RGB values (nearest palette colour); returns
// the grey of inactive items.
int Init_Bemop_Farben();

// Draws the creep sub-form into the area at x, *y (width `width`), advances *y by 92 and
// returns φ(∞, t0) for fcm (MN/m²) under the standard code.
double Draw_Kriech_Teilform(int area, int width, int x, int* y, double fcm, int standard_code);
// The shrinkage sub-form: with `kriech_form_gezeigt` 0 it draws the shared input rows itself
// (and advances *y by 71); returns ε_cs,∞ in per mille (shortening negative).
double Draw_Schwind_Teilform(int area, int width, int x, int* y, double fcm, double fck, int standard_code,
                             int kriech_form_gezeigt);
// The compute button: an 18 × 18 white square with its picture ending at (x + 18, y); a click
// stores `value` into *target.
void Add_Berechnen_Schalter(int area, int x, int y, int value, int* target);
