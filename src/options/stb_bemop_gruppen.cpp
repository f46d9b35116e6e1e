// The drawing context of the concrete options pages (see stb_bemop_gruppen.h): the item shapes
// every group uses, and the frame of the page both standards share. Positions are view-area
// pixels from the page origin (12, 20).
#include "options/stb_bemop_gruppen.h"

#include "text/cp850.h"
#include "bemop/grade_lists.h"
#include "bemop/stb_bemop_beschriftung.h"
#include "options/stb_bemop_seite.h"
#include "qwt/screen.h"
#include "standards/norm_names.h"

#include <cstdio>

namespace {

int Immer = 1;
int Nie = 0;

}  // namespace

int* StbSeite::Frei(bool editable) { return editable ? &Immer : &Nie; }

void StbSeite::Text(int x, int y, const char* text) const {
  Add_Text_to_View_Area(area, x, y, text, stil.font_normal, stil.farbe_text, 0);
}

void StbSeite::Titeltext(int x, int y, const char* text) const {
  Add_Text_to_View_Area(area, x, y, text, stil.font_titel, stil.farbe_text, 0);
}

void StbSeite::Farbtext(int x, int y, const char* text, int font, int colour) const {
  Add_Text_to_View_Area(area, x, y, text, font, colour, 0);
}

int StbSeite::Breite(const char* text) const { return Text_Width_In_Font(text, stil.font_normal); }

void StbSeite::Indextext(int x, int y, const char* label, const char* vor, const char* index, int font) const {
  const int f = font < 0 ? stil.font_normal : font;
  Add_Text_to_View_Area(area, x, y, label, f, stil.farbe_text, 0);
  Add_Text_to_View_Area(area, x + Text_Width_In_Font(vor, f & 0xFFFF), y + 2, index, stil.font_index,
                        stil.farbe_text, 0);
}

void StbSeite::Band(int y) const { Add_Filled_Rect_to_View_Area(area, x0 - 5, y - 12, x0 + W, y + 4, stil.farbe_gruppe); }

void StbSeite::Notizbox(int y) const { Add_Filled_Rect_to_View_Area(area, x0 + C, y - 13, x0 + W, y + 5, stil.farbe_notiz); }

void StbSeite::Notiz(int y, const char* text, int font, int colour) const {
  Notizbox(y);
  Add_Text_to_View_Area(area, x0 + H, y, text, font < 0 ? stil.font_normal : font, colour < 0 ? stil.farbe_text : colour,
                        0);
}

void StbSeite::Box(int x, int y, const char* label, int* value, bool editable, int font) const {
  Add_Checkbox_to_View_Area(area, x, y, label, font < 0 ? stil.font_normal : font, stil.farbe_text, value,
                            Frei(editable));
}

void StbSeite::Zahl(int x, int y, double* value, const char* format, bool editable) const {
  Add_Float_Field_to_View_Area(area, x, y, value, format, stil.font_normal, stil.farbe_text, Frei(editable));
}

void StbSeite::Radio(int x, int y, const char* label, int value, int* variable) const {
  Add_Radiobutton_to_View_Area(area, x, y, label, stil.font_normal, stil.farbe_text, value, variable, Frei(true));
}

void StbSeite::Auswahl(int x, int y, const ChoiceEntry* entries, int width, int count, int* index,
                       bool editable) const {
  Add_Choice_to_View_Area(area, x, y, entries, stil.font_normal, width, count, index, Frei(editable));
}

void StbSeite::Zweizeilig(int y, const char* oben, const char* unten, int font) const {
  const int f = font < 0 ? stil.font_normal : font;
  Add_Text_to_View_Area(area, x0, y - 6, oben, f, stil.farbe_text, 0);
  Add_Text_to_View_Area(area, x0, y + 6, unten, f, stil.farbe_text, 0);
}

void Draw_Stb_Seite(StbSeite& s) {
  const StbBemopSatz& z = *s.satz;
  s.stil = Set_StbBemop_Seitenstil();
  s.W = Get_StbBemop_Seitenbreite();
  s.H = Get_StbBemop_Seitenbreite_Halb();
  s.C = Get_StbBemop_Seitenbreite_Innen();
  const int p = s.g.p;

  // A member that is not designed has an empty page (58 adds to what the area holds).
  if (p != 58) Clear_View_Area(s.area);
  if (!seite.bemessen) return;

  int y = s.y0;
  if (p != 94) {
    Add_Filled_Rect_to_View_Area(s.area, s.x0 - 5, s.y0 - 12, s.x0 + s.W, s.y0 + 4, s.stil.farbe_titel);
    char titel[160];
    std::snprintf(titel, sizeof titel, "Nachweise nach %s", Get_Norm_Name(s.g.norm, 0, 1));
    s.Farbtext(s.x0, s.y0, titel, s.stil.font_titel, WHITE_CI);
    y = s.y0 + 25;
  }

  // Positions on a separator of the product's lists move to the entry before it.
  seite.*z.beton_pos = Fix_Beton_Trenner(seite.*z.beton_pos, s.g.listenart);
  seite.*z.stahl_pos = Fix_Stahl_Trenner(seite.*z.stahl_pos, s.g.listenart);

  // A grade prescribed by the member's material data (none in this system).
  if (z.materialdaten && seite.materialdaten) {
    s.Box(s.x0 + 20, y, STB_WORT_MATERIALDATEN, &(seite.*z.beton_materialdaten));
    y += 21;
  } else {
    seite.*z.beton_materialdaten = 0;
  }

  if (s.g.materialzeilen) {
    y = Draw_Stb_Betonguete(s, y);
    y = Draw_Stb_Kriechen(s, y);
    y = Draw_Stb_Laengsstahl(s, y);
  } else {
    // 32, 58 and 94: normal-weight concrete of the grade stored; only creep and shrinkage.
    seite.*z.rohdichte = 2200.0;
    y = Draw_Stb_Kriechen(s, y);
  }
  y = Draw_Stb_Biegebemessung(s, y);
  y = Draw_Stb_Schubbemessung(s, y);
  z.untere_gruppen(s, y);
  Update_View_Area(s.area);
}
