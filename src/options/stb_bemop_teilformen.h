// Shared pieces of the reinforced-concrete option pages: the page style (fonts and colours,
// set by every page at each drawing), the creep and shrinkage sub-forms that compute the final
// creep coefficient φ(∞, t0) and the final shrinkage strain ε_cs,∞ from a few inputs, and the
// small compute button the pages place beside values.
//
// The sub-forms' inputs are process-wide and shared by both standard sets: cement class (index
// into "32.5 N" ... "52.5 R"), relative humidity in % (kept within 40 ... 100), effective member
// thickness h0 in cm (the forms take mm) and the age at loading t0 in days. The final values
// are those at t = 25550 days (EN 1992-1-1 Annex B and 3.1.4, or DIN 1045-1 9.1.4, as chosen
// by the standard code through Set_Kriech_Norm).
#pragma once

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

// Inputs of the creep and shrinkage sub-forms.
struct KriechTeilform {
  int zement_klasse = 2;       // "42.5 N"
  double luftfeuchte = 50.0;   // %
  double h0 = 15.0;            // cm
  double t0 = 28.0;            // days
};
KriechTeilform& Get_Kriech_Teilform();
void Reset_Kriech_Teilform();

// Whether the option page of a set (standard code 1 DIN 1045-1, 4 EN 1992-1-1) computed the
// member's φ and εcs with the sub-forms: its compute boxes as the last Store left them, and
// each counted only when the sub-forms' present inputs still give the value the member holds
// (φ to 0.0005, εcs to 0.0005 ‰, the places the report prints), for fcm and fck in MN/m².
// `eingaben` are those inputs. The boxes are page state: a record read from a file has none.
struct KriechBerechnung {
  int phi = 0;
  int eps_cs = 0;
  KriechTeilform eingaben;
};
KriechBerechnung Get_Kriech_Berechnung(int standard_code, double phi, double eps_cs, double fcm, double fck);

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
