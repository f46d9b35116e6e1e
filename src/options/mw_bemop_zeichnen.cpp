// Drawing kit of the masonry option page (see mw_bemop_zeichnen.h).
#include "options/mw_bemop_zeichnen.h"

#include "bemop/mw_bemop.h"
#include "options/mw_bemop_seite.h"
#include "qwt/screen.h"
#include "standards/norm_names.h"

#include <cstdio>
#include <string>

int Mw_Immer = 1;
int Mw_Nie = 0;

MwZeichnung::MwZeichnung(int a, int x0, int y0, int b) : area(a), x(x0), breite(b), y(y0) {
  text = mw_seite.textfarbe;
  farbe_titel = Nearest_RGB_Color(26, 187, 196);
  farbe_gruppe = Nearest_RGB_Color(203, 248, 235);
  farbe_notiz = Nearest_RGB_Color(234, 244, 215);
  balken = text == BLACK_CI;
}

int MwZeichnung::Erklaerung_X() const { return breite < 451 ? x + 225 : x + breite / 2; }
int MwZeichnung::Erklaerung_Box() const { return Erklaerung_X() - 5; }

void MwZeichnung::Text(int tx, int ty, const char* t, int font, int colour) const {
  Add_Text_to_View_Area(area, tx, ty, t, font, colour < 0 ? text : colour, 0);
}

int MwZeichnung::Symbol(int sx, int sy, const char* symbol, const char* index) const {
  Text(sx, sy, symbol);
  int e = sx + Text_Width_In_Font(symbol, MW_FONT_NORMAL);
  if (index != nullptr && *index != '\0') {
    Text(e, sy + 3, index, MW_FONT_KLEIN);
    e += Text_Width_In_Font(index, MW_FONT_KLEIN);
  }
  return e;
}

void MwZeichnung::Ueberschrift(const char* t, bool unter, bool mit_norm) {
  if (balken) Add_Filled_Rect_to_View_Area(area, x - 5, y - 13, x + breite, y + 5, unter ? farbe_gruppe : farbe_titel);
  Text(x, y, t, MW_FONT_TITEL);
  if (mit_norm) {
    char n[64];
    std::snprintf(n, sizeof n, "(%s)", Mw_Norm_Kurzname());
    Text(x + Text_Width_In_Font(t, MW_FONT_NORMAL) + 14, y, n);
  }
  y += MW_ZEILE + 4;
}

void MwZeichnung::Notiz(int ny, const char* t) const {
  const int w = Text_Width_In_Font(t, MW_FONT_KLEIN);
  Add_Filled_Rect_to_View_Area(area, x + breite - w - 10, ny - 12, x + breite, ny + 4, farbe_notiz);
  Text(x + breite - w - 5, ny, t, MW_FONT_KLEIN, BLACK_CI);
}

void MwZeichnung::Erklaerung(int ny, const char* t, const char* t2, const char* t3) const {
  const int zeilen = t3 ? 3 : t2 ? 2 : 1;
  Add_Filled_Rect_to_View_Area(area, Erklaerung_Box(), ny - 12, x + breite, ny + 4 + 13 * (zeilen - 1), farbe_notiz);
  Text(Erklaerung_X(), ny, t, MW_FONT_NORMAL, BLACK_CI);
  if (t2) Text(Erklaerung_X(), ny + 13, t2, MW_FONT_NORMAL, BLACK_CI);
  if (t3) Text(Erklaerung_X(), ny + 26, t3, MW_FONT_NORMAL, BLACK_CI);
}

void MwZeichnung::Zahl(const char* symbol, const char* index, const char* einheit, double* wert, const char* format,
                       int* frei, ItemDoubleChangeCallback clamp, const char* erklaerung) {
  if (erklaerung) Erklaerung(y, erklaerung);
  Symbol(x + 20, y, symbol, index);
  Add_Float_Field_to_View_Area(area, x + 75, y, wert, format, MW_FONT_NORMAL, *frei ? text : DGREY_CI, frei);
  if (clamp) Set_Last_Item_Callback(area, clamp);
  if (einheit) Text(x + 155, y, einheit);
  y += MW_ZEILE;
}

void MwZeichnung::Checkbox(int cx, int cy, const char* label, int* wert, int* frei, int colour) const {
  Add_Checkbox_to_View_Area(area, cx, cy, label, MW_FONT_NORMAL, colour < 0 ? text : colour, wert, frei);
}

void MwZeichnung::Radio(int rx, int ry, const char* label, int eigen, int* wert, int* frei) const {
  Add_Radiobutton_to_View_Area(area, rx, ry, label, MW_FONT_NORMAL, text, eigen, wert, frei);
}

const char* Mw_Norm_Kurzname() {
  static std::string name;
  name = Get_Norm_Name(Get_MwBemop_Norm(), 0, 1);
  return name.c_str();
}

int Mw_Mindestens_Null(double* v) {
  if (*v < 0.0) *v = 0.0;
  return 0;
}
