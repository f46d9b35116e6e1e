// Page style, creep and shrinkage sub-forms and the compute button of the reinforced-concrete
// option pages (see stb_bemop_teilformen.h).
#include "options/stb_bemop_teilformen.h"

#include "bemop/grade_lists.h"
#include "text/cp850.h"
#include "options/stb_bemop_seite.h"
#include "qwt/screen.h"
#include "standards/creep_shrinkage.h"
#include "ui/view_area.h"

#include <algorithm>

namespace {

StbBemopSeitenstil Stil;

constexpr const char* ZEMENT_TEXTE[ZEMENT_KLASSEN_ANZAHL] = {"32.5 N", "32.5 R", "42.5 N",
                                                             "42.5 R", "52.5 N", "52.5 R"};
ChoiceEntry Zement_Liste[ZEMENT_KLASSEN_ANZAHL];

// The compute picture, 16 × 16: a small calculator (display and keys).
constexpr unsigned char BERECHNEN_BITS[] = {
    0x3F, 0xFC, 0x20, 0x04, 0x2F, 0xF4, 0x28, 0x14, 0x2F, 0xF4, 0x20, 0x04, 0x2D, 0xB4, 0x2D, 0xB4,
    0x20, 0x04, 0x2D, 0xB4, 0x2D, 0xB4, 0x20, 0x04, 0x2D, 0xB4, 0x2D, 0xB4, 0x20, 0x04, 0x3F, 0xFC};
constexpr MaskPicture BERECHNEN_BILD = {16, 16, 2, BERECHNEN_BITS};

int Luftfeuchte_Begrenzen(double* wert) {
  *wert = std::clamp(*wert, 40.0, 100.0);
  return 0;
}

// A label and the index of its symbol, lowered and written right after the text `vor` (the
// label up to its symbol): "h0", not "h 0".
void Text_Mit_Index(int area, int x, int y, const char* label, const char* vor, const char* index) {
  Add_Text_to_View_Area(area, x, y, label, Stil.font_normal, Stil.farbe_text, 0);
  Add_Text_to_View_Area(area, x + Text_Width_In_Font(vor, Stil.font_normal), y + 2, index, Stil.font_index,
                        Stil.farbe_text, 0);
}

// Rows 1 to 3 (cement class, humidity, h0) of the shared inputs, with the note box down to
// y + box_unten.
void Eingabezeilen(int area, int width, int x, int y, int box_unten, const char* feuchte_text,
                   const char* feuchte_format) {
  const auto& s = Stil;
  KriechTeilform& t = Get_Kriech_Teilform();
  Add_Filled_Rect_to_View_Area(area, x - 3, y + 12, x + width, y + box_unten, s.farbe_notiz);
  for (int i = 0; i < ZEMENT_KLASSEN_ANZAHL; ++i) Zement_Liste[i] = {s.farbe_text, ZEMENT_TEXTE[i]};
  Add_Text_to_View_Area(area, x, y + 25, "Zementfestigkeitsklasse", s.font_normal, s.farbe_text, 0);
  Add_Choice_to_View_Area(area, x + 168, y + 25, Zement_Liste, s.font_normal, 5, ZEMENT_KLASSEN_ANZAHL,
                          &t.zement_klasse, nullptr);
  Add_Text_to_View_Area(area, x, y + 46, feuchte_text, s.font_normal, s.farbe_text, 0);
  Add_Float_Field_to_View_Area(area, x + 168, y + 46, &t.luftfeuchte, feuchte_format, s.font_normal,
                               s.farbe_text, nullptr);
  Set_Last_Item_Callback(area, Luftfeuchte_Begrenzen);
  Luftfeuchte_Begrenzen(&t.luftfeuchte);
  Text_Mit_Index(area, x, y + 67, "wirksame Bauteildicke h", "wirksame Bauteildicke h", "0");
  Add_Float_Field_to_View_Area(area, x + 168, y + 67, &t.h0, "%6.1f", s.font_normal, s.farbe_text,
                               nullptr);
  Add_Text_to_View_Area(area, x + 230, y + 67, "cm", s.font_normal, s.farbe_text, 0);
  const int w = Get_StbBemop_Seitenbreite_Halb();
  if (w > 280) {
    Text_Mit_Index(area, x + w - 20, y + 67, "h  = 2 A  / u", "h", "0");
    Add_Text_to_View_Area(area, x + w - 20 + Text_Width_In_Font("h  = 2 A", s.font_normal), y + 69, "c", s.font_index,
                          s.farbe_text, 0);
  }
}

}  // namespace

const StbBemopSeitenstil& Set_StbBemop_Seitenstil() {
  Stil.farbe_titel = Nearest_RGB_Color(26, 187, 196);
  Stil.farbe_gruppe = Nearest_RGB_Color(203, 248, 235);
  Stil.farbe_notiz = Nearest_RGB_Color(234, 244, 215);
  Stil.farbe_text = BLACK_CI;
  return Stil;
}

const StbBemopSeitenstil& Get_StbBemop_Seitenstil() { return Stil; }

int Init_Bemop_Farben() {
  // green, black, brown, red, blue, orange
  const int farben[BEMOP_LISTENFARBEN] = {Nearest_RGB_Color(0, 164, 0),   Nearest_RGB_Color(0, 0, 0),
                                          Nearest_RGB_Color(155, 126, 66), Nearest_RGB_Color(234, 0, 0),
                                          Nearest_RGB_Color(0, 0, 255),    Nearest_RGB_Color(230, 110, 0)};
  Set_Bemop_Listenfarben(farben);
  return Nearest_RGB_Color(190, 190, 190);
}

double Draw_Kriech_Teilform(int area, int width, int x, int* y, double fcm, int standard_code) {
  Set_StbBemop_Seitenstil();
  KriechTeilform& t = Get_Kriech_Teilform();
  const int y0 = *y;
  Eingabezeilen(area, width, x, y0, 97, "relative Luftfeuchte 40% ≤            %  ≤ 100%"_cp, "%3.0f");
  Text_Mit_Index(area, x, y0 + 88, "Belastungsbeginn t", "Belastungsbeginn t", "0k");
  Add_Float_Field_to_View_Area(area, x + 168, y0 + 88, &t.t0, "%3.0f", Stil.font_normal, Stil.farbe_text,
                               nullptr);
  Add_Text_to_View_Area(area, x + 205, y0 + 88, "d", Stil.font_normal, Stil.farbe_text, 0);
  Set_Kriech_Norm(standard_code);
  const double phi =
      Calc_Kriechzahl(t.luftfeuchte, t.zement_klasse, t.h0 * 10.0, t.t0, KRIECH_T_UNENDLICH, fcm, nullptr);
  *y = y0 + 92;
  return phi;
}

double Draw_Schwind_Teilform(int area, int width, int x, int* y, double fcm, double fck, int standard_code,
                             int kriech_form_gezeigt) {
  Set_StbBemop_Seitenstil();
  if (!kriech_form_gezeigt) {
    Eingabezeilen(area, width, x, *y, 73, "relative Luftfeuchte 40% ≤          %  ≤ 100%"_cp, "%2.0f");
    *y += 71;
  }
  Set_Kriech_Norm(standard_code);
  const KriechTeilform& t = Get_Kriech_Teilform();
  return Calc_Schwindmass(t.luftfeuchte, t.zement_klasse, t.h0 * 10.0, 0.0,
                          KRIECH_T_UNENDLICH, fcm, fck, nullptr);
}

void Add_Berechnen_Schalter(int area, int x, int y, int value, int* target) {
  Add_Filled_Rect_to_View_Area(area, x, y - 18, x + 18, y, WHITE_CI);
  Add_Masked_Bitmap_to_View_Area(area, x + 1, y - 17, &BERECHNEN_BILD, BLACK_CI);
  Add_Click_Area_to_View_Area(area, x, y - 18, x + 18, y, value, target);
  Set_Last_Click_Area_Value(area, 18);
}
