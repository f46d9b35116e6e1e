// The general page of the reinforced-concrete design options (see stb_bemop_allgemein.h).
// Positions are view-area pixels from the page origin (12, 20); the picture takes the right
// half of the page width.
#include "options/stb_bemop_allgemein.h"

#include "text/cp850.h"
#include "options/stb_bemop_seite.h"
#include "options/stb_bemop_teilformen.h"
#include "qwt/screen.h"
#include "qwt/shell.h"
#include "ui/view_area.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int X0 = 12, Y0 = 20;

// Enable flags of the items (they must outlive the drawing: the area keeps pointers to them).
int Immer = 1;
int Oben_Rechts_Frei = 1, Unten_Links_Frei = 1, Unten_Rechts_Frei = 1;

ChoiceEntry Anordnung_Liste[2];

// Products 105 and 242: the base reinforcement follows the chosen layout (0 one value on all
// four sides, 1 left = right, 2 top = bottom, 3 four values).
void Grundbewehrung_Angleichen() {
  switch (seite.bew_anordnung) {
    case 0:
      seite.grundbew_1 = seite.grundbew_4 = seite.grundbew_3 = seite.grundbew_2;
      break;
    case 1:
      seite.grundbew_1 = seite.grundbew_2;
      seite.grundbew_3 = seite.grundbew_4;
      break;
    case 2:
      seite.grundbew_4 = seite.grundbew_2;
      seite.grundbew_3 = seite.grundbew_1;
      break;
    default:
      break;
  }
}

// Axis distances are positive: a bar's axis lies inside the section. A typed value of zero or
// below is refused and the field keeps the value it showed when the page was drawn.
double* const ACHSABSTAENDE[4] = {&seite.achsabstand_1, &seite.achsabstand_2, &seite.achsabstand_3,
                                  &seite.achsabstand_4};
double Achsabstand_Vorher[4] = {0.0, 0.0, 0.0, 0.0};

int Achsabstand_Pruefen(double* wert) {
  for (int i = 0; i < 4; ++i)
    if (wert == ACHSABSTAENDE[i] && *wert <= 0.0) *wert = Achsabstand_Vorher[i];
  return 0;
}

}  // namespace

void Draw_StbBemop_Allgemein(int area, int page_kind) {
  int p = CurOb_Application_Number();
  if (p == 114) p = 104;
  if (p == 115) p = 105;
  if (p == 33 || p == 35 || p == 84) return;

  const StbBemopSeitenstil& s = Set_StbBemop_Seitenstil();
  if (p != 58) Clear_View_Area(area);
  for (int i = 0; i < 4; ++i) Achsabstand_Vorher[i] = *ACHSABSTAENDE[i];
  const int W = Get_StbBemop_Seitenbreite(), C = Get_StbBemop_Seitenbreite_Innen();
  const int normal = s.font_normal, titel = s.font_titel, index = s.font_index, schwarz = s.farbe_text;
  const bool gruppe_105 = p == 105 || p == 242;
  auto text = [&](int x, int y, const char* t, int font = -1) {
    Add_Text_to_View_Area(area, x, y, t, font < 0 ? normal : font, schwarz, 0);
  };
  auto feld = [&](int x, int y, double* wert, const char* format, int* frei = &Immer) {
    Add_Float_Field_to_View_Area(area, x, y, wert, format, normal, schwarz, frei);
  };

  // 3. Head line.
  int y1 = Y0;
  if (p == 56 || p == 58 || p == 80) {
    seite.bemessen = 1;
    if (p == 80) {
      Add_Filled_Rect_to_View_Area(area, X0 - 5, Y0 - 12, X0 + W, Y0 + 4, s.farbe_gruppe);
      text(X0, Y0, "Die Position soll bemessen werden", titel);
      y1 = Y0 + 25;
    }
  } else {
    Add_Filled_Rect_to_View_Area(area, X0 - 5, Y0 - 12, X0 + W, Y0 + 4, s.farbe_gruppe);
    Add_Checkbox_to_View_Area(area, X0 + 20, Y0, "Der Stab soll bemessen werden", titel, schwarz,
                              &seite.bemessen, &Immer);
    y1 = Y0 + 25;
    if (!seite.bemessen) {
      Update_View_Area(area);
      return;
    }
  }

  // 4. and 5. Maximum ratio and reinforcement layout; A is the axis heading's row.
  int A = Y0 + 20;
  const bool quer = p == 56 && seite.querbewehrung;
  if (p != 58) {
    char label[64];
    std::snprintf(label, sizeof label, "maximaler Bewehrungsgrad: max %s", "ρ"_cp);
    text(X0, y1, label);
    // The field 4 px right of the design's x0 + 210: the label is 205 px wide in the screen's
    // 11 px DejaVu Sans, and a field's frame begins 7 px left of its text; the "%" after it at
    // x0 + 265 still clears the frame's right end (x0 + 256 for "%5.1f").
    feld(X0 + 214, y1, &seite.max_bewgrad, "%5.1f");
    text(X0 + 265, y1, "%");
    text(X0, y1 + 21, "Bewehrungsanordnung");
    if (gruppe_105) {
      Grundbewehrung_Angleichen();
      Add_Picture_Toggle_to_View_Area(area, X0, y1 + 29, "tools\\stbemop_sym.bmp", 119, 39, 4, 0,
                                      &seite.bew_anordnung, &Immer);
      A = y1 + 94;
    } else {
      Anordnung_Liste[0] = {schwarz, "symmetr. Bewehrung"};
      Anordnung_Liste[1] = {schwarz, "Zugbewehrung      "};
      Add_Choice_to_View_Area(area, X0 + 8, y1 + 42, Anordnung_Liste, normal, 15, 2, &seite.bew_anordnung, &Immer);
      int zeile = y1 + 67;
      A = zeile;
      if (p == 56) {
        Add_Checkbox_to_View_Area(area, X0 + 20, zeile, "Querbewehrung (horizontal)", normal, schwarz,
                                  &seite.querbewehrung, &Immer);
        if (seite.querbewehrung) {
          zeile += 21;
          text(X0, zeile, "A   =");
          text(X0 + 30, zeile + 2, "sh", index);
          feld(X0 + 60, zeile, &seite.querbew_faktor, "%5.2f", &seite.querbewehrung);
          text(X0 + 117, zeile, "* A");
          text(X0 + 137, zeile + 2, "sv", index);
        }
        A = zeile + 25;
      }
    }
  }

  // 6. Axis distances; R is the last row.
  text(X0, A, "Achsabstände in cm"_cp, titel);
  int R;
  if (gruppe_105) {
    text(X0 + 65, A + 16, "ro");
    feld(X0 + 50, A + 34, &seite.achsabstand_1, "%5.1f");
    Set_Last_Item_Callback(area, Achsabstand_Pruefen);
    text(X0 + 23, A + 41, "rl");
    text(X0 + 108, A + 41, "rr");
    feld(X0 + 7, A + 59, &seite.achsabstand_2, "%5.1f");
    Set_Last_Item_Callback(area, Achsabstand_Pruefen);
    feld(X0 + 93, A + 59, &seite.achsabstand_4, "%5.1f");
    Set_Last_Item_Callback(area, Achsabstand_Pruefen);
    text(X0 + 65, A + 66, "ru");
    feld(X0 + 50, A + 84, &seite.achsabstand_3, "%5.1f");
    Set_Last_Item_Callback(area, Achsabstand_Pruefen);
    R = A + 84;
  } else if (quer) {
    text(X0 + 50, A + 18, "vertikal  horizontal");
    text(X0, A + 39, "außen"_cp);
    text(X0, A + 60, "innen");
    feld(X0 + 50, A + 39, &seite.achsabstand_1, "%5.2f");
    Set_Last_Item_Callback(area, Achsabstand_Pruefen);
    feld(X0 + 50, A + 60, &seite.achsabstand_3, "%5.2f");
    Set_Last_Item_Callback(area, Achsabstand_Pruefen);
    feld(X0 + 107, A + 39, &seite.achsabstand_2, "%5.2f");
    Set_Last_Item_Callback(area, Achsabstand_Pruefen);
    feld(X0 + 107, A + 60, &seite.achsabstand_4, "%5.2f");
    Set_Last_Item_Callback(area, Achsabstand_Pruefen);
    R = A + 60;
  } else {
    const bool wand = p == 56;
    text(X0, A + 20, wand ? "außen"_cp : "oben");
    text(X0, A + 41, wand ? "innen" : "unten");
    text(X0 + 43, A + 20, wand ? "ra" : "ro");
    text(X0 + 43, A + 41, wand ? "ri" : "ru");
    feld(X0 + 70, A + 20, &seite.achsabstand_1, "%5.1f");
    Set_Last_Item_Callback(area, Achsabstand_Pruefen);
    feld(X0 + 70, A + 41, &seite.achsabstand_3, "%5.1f");
    Set_Last_Item_Callback(area, Achsabstand_Pruefen);
    R = A + 41;
  }

  // 7. Base reinforcement; E is the last row.
  text(X0, R + 25, (p == 56 || p == 58) ? "Grundbewehrung in cm²/m"_cp : "Grundbewehrung in cm²"_cp, titel);
  int E;
  if (gruppe_105) {
    Oben_Rechts_Frei = seite.bew_anordnung >= 2 ? 1 : 0;
    Unten_Links_Frei = (seite.bew_anordnung == 1 || seite.bew_anordnung == 3) ? 1 : 0;
    Unten_Rechts_Frei = seite.bew_anordnung == 3 ? 1 : 0;
    text(X0 + 55, R + 43, "links        rechts");
    text(X0, R + 64, "oben");
    text(X0, R + 85, "unten");
    feld(X0 + 50, R + 64, &seite.grundbew_2, "%5.2f");
    feld(X0 + 107, R + 64, &seite.grundbew_1, "%5.2f", &Oben_Rechts_Frei);
    feld(X0 + 50, R + 85, &seite.grundbew_4, "%5.2f", &Unten_Links_Frei);
    feld(X0 + 107, R + 85, &seite.grundbew_3, "%5.2f", &Unten_Rechts_Frei);
    E = R + 85;
  } else if (quer) {
    text(X0 + 50, R + 43, "vertikal  horizontal");
    text(X0, R + 64, "außen"_cp);
    text(X0, R + 85, "innen");
    feld(X0 + 50, R + 64, &seite.grundbew_1, "%5.2f");
    feld(X0 + 50, R + 85, &seite.grundbew_3, "%5.2f");
    feld(X0 + 107, R + 64, &seite.grundbew_2, "%5.2f");
    feld(X0 + 107, R + 85, &seite.grundbew_4, "%5.2f");
    E = R + 85;
  } else {
    const bool wand = p == 56;
    text(X0, R + 45, wand ? "außen"_cp : "oben");
    text(X0, R + 66, wand ? "innen" : "unten");
    feld(X0 + 70, R + 45, &seite.grundbew_1, "%5.2f");
    feld(X0 + 70, R + 66, &seite.grundbew_3, "%5.2f");
    E = R + 66;
  }

  // 8. The picture in the right half, on white.
  const char* bild;
  int by1, by2;
  switch (p) {
    case 56:
      bild = quer ? "tools\\stbemop_Wand2.bmp" : "tools\\stbemop_Wand.bmp";
      by1 = 40, by2 = 220;
      break;
    case 58:
      bild = "tools\\stbemop_Treppe.bmp";
      by1 = A - 38, by2 = A + 142;
      break;
    case 80:
      bild = "tools\\stbemop_Winkl.bmp";
      by1 = 80, by2 = 240;
      break;
    default:
      bild = gruppe_105 ? "tools\\stbemop_R2x.bmp" : "tools\\stbemop_R1x.bmp";
      by1 = 90, by2 = std::max(E + 25, 347) - 5;
      break;
  }
  Add_Filled_Rect_to_View_Area(area, X0 + C + 5, by1, X0 + W - 5, by2, WHITE_CI);
  Add_Bitmap_to_View_Area(area, bild, X0 + C + 5, by1, X0 + W - 5, by2, WHITE_CI);

  Update_View_Area(area);
  (void)page_kind;
}
