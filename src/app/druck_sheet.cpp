// The print-control sheet (see druck_sheet.h).
#include "app/druck_sheet.h"

#include "app/sheet_check.h"

#include "app/dialog_sheet.h"
#include "app/frame_sheet.h"

#include <algorithm>

#include "base/written_value.h"
#include "text/cp850.h"
#include "qwt/mouse_control.h"
#include "qwt/prop_sheets.h"
#include "qwt/screen.h"
#include "ui/view_area.h"
#include "ui/view_area_input.h"

namespace {

using Fields = std::array<int, 2>;
constexpr Fields NONE{0, 0};
constexpr Fields On(int a, int b = 0) { return Fields{a, b}; }

// Field, label, heading font, shown while (all / any), written back while.
constexpr DruckRule Rules[DRUCK_FIELDS] = {
    {1, "allgemeine Informationen", false, NONE, NONE, NONE},
    {2, "NDP-Liste (nur Eurocode)", false, NONE, NONE, NONE},
    {3, "Vorschriften", false, NONE, NONE, NONE},
    {4, "Erddruck", true, NONE, NONE, NONE},
    {5, "als Grafik (Längsschnitt)"_cp, false, On(4), NONE, On(4)},
    {6, "als Tabelle", false, On(4), NONE, On(4)},
    {7, "horizontaler Erddruck", false, On(4, 5), NONE, On(4, 5)},
    {8, "vertikaler Erddruck", false, On(4, 5), NONE, On(4, 5)},
    {9, "Boden", false, On(4), NONE, On(4)},
    {10, "Auflast", false, On(4), NONE, On(4)},
    {11, "Wasserdruck", false, On(4), NONE, On(4)},
    {12, "ausführlich"_cp, false, On(4), NONE, On(4)},
    {13, "Lastzusammenstellung", true, NONE, NONE, NONE},
    {14, "als Grafik (Längsschnitt)"_cp, false, On(13), NONE, On(13)},
    {15, "als Tabelle", false, On(13), NONE, On(13)},
    {16, "horizontaler Erddruck", false, On(13, 14), NONE, On(13, 14)},
    {17, "vertikaler Erddruck", false, On(13, 14), NONE, On(13, 14)},
    {18, "Lagergrößen"_cp, true, NONE, NONE, NONE},
    {19, "ständig und vorübergehend"_cp, false, NONE, NONE, NONE},
    {20, "außergewöhnlich"_cp, false, NONE, NONE, NONE},
    {21, "Erdbeben", false, NONE, NONE, NONE},
    {22, "Bemessungsgrößen"_cp, true, NONE, NONE, NONE},
    {23, "als Grafik (Längsschnitt)"_cp, false, On(22), NONE, On(22)},
    {24, "als Tabelle", false, On(22), NONE, On(22)},
    {25, "Nachweise", true, NONE, NONE, NONE},
    {26, "als Grafik (Längsschnitt)"_cp, false, On(25), NONE, On(25)},
    {27, "als Tabelle", false, On(25), NONE, On(25)},
    {28, "Biegebemessung", false, On(25), NONE, NONE},
    {29, "Schubbemessung", false, On(25, 28), NONE, On(28)},
    {30, "Rissnachweis", false, On(25), NONE, NONE},
    {31, "Spannungsnachweis", false, On(25), NONE, NONE},
    {32, "Mindestbewehrung (Zwang)", false, On(25, 30), NONE, On(30)},
    {33, "Begrenzung der Rissbreite (Last)", false, On(25, 30), NONE, On(30)},
    {34, "für die Bewehrung"_cp, false, On(25, 31), NONE, On(31)},
    {35, "für den Beton"_cp, false, On(25, 31), NONE, On(31)},
    {36, "Druckbeanspruchung", false, On(25), NONE, NONE},
    {37, nullptr, false, NONE, NONE, NONE, true},
    {38, "Schubbeanspruchung", false, On(25), NONE, NONE},
    {39, "Knicksicherheitsnachweis", false, On(25), NONE, NONE},
    {40, "Grenzlastnachweis für Kellerwände"_cp, false, On(25), On(42, 44), NONE},
    {41, "Exzentrizitäten"_cp, false, On(25), NONE, NONE},
    {42, "am Wandkopf", false, On(25), NONE, On(25)},
    {43, "am Wandfuß"_cp, false, On(25), NONE, On(25)},
    {44, "in Wandmitte", false, On(25), NONE, On(25)},
    {45, "bei z = ", false, On(25), NONE, On(25)},
    {46, "Zusammenfassung (Fazit)", true, On(25), NONE, NONE},
    {47, nullptr, false, On(25), NONE, On(25)},
};

constexpr bool Rules_In_Order() {
  for (int i = 0; i < DRUCK_FIELDS; ++i)
    if (Rules[i].field != i + 1) return false;
  return true;
}
static_assert(Rules_In_Order(), "one rule per field, in record order");

// The flags in record order (field 1..46).
constexpr int KellerwandDruck::*Flags[DRUCK_FIELDS - 1] = {
    &KellerwandDruck::Druck_Allgemein,
    &KellerwandDruck::Druck_NDP_Liste,
    &KellerwandDruck::Druck_Vorschriften,
    &KellerwandDruck::Druck_Erddruck,
    &KellerwandDruck::Druck_Erddruck_Grafik,
    &KellerwandDruck::Druck_Erddruck_Tabelle,
    &KellerwandDruck::Druck_Erddruck_Horizontal,
    &KellerwandDruck::Druck_Erddruck_Vertikal,
    &KellerwandDruck::Druck_Erddruck_Boden,
    &KellerwandDruck::Druck_Erddruck_Auflast,
    &KellerwandDruck::Druck_Erddruck_Wasser,
    &KellerwandDruck::Druck_Erddruck_Ausfuehrlich,
    &KellerwandDruck::Druck_Lasten,
    &KellerwandDruck::Druck_Lasten_Grafik,
    &KellerwandDruck::Druck_Lasten_Tabelle,
    &KellerwandDruck::Druck_Lasten_Horizontal,
    &KellerwandDruck::Druck_Lasten_Vertikal,
    &KellerwandDruck::Druck_Lagergroessen,
    &KellerwandDruck::Druck_Situation_Staendig,
    &KellerwandDruck::Druck_Situation_Aussergewoehnlich,
    &KellerwandDruck::Druck_Situation_Erdbeben,
    &KellerwandDruck::Druck_Bemessungsgroessen,
    &KellerwandDruck::Druck_Bemessungsgroessen_Grafik,
    &KellerwandDruck::Druck_Bemessungsgroessen_Tabelle,
    &KellerwandDruck::Druck_Nachweise,
    &KellerwandDruck::Druck_Nachweise_Grafik,
    &KellerwandDruck::Druck_Nachweise_Tabelle,
    &KellerwandDruck::Druck_Biegebemessung,
    &KellerwandDruck::Druck_Schubbemessung,
    &KellerwandDruck::Druck_Rissnachweis,
    &KellerwandDruck::Druck_Spannungsnachweis,
    &KellerwandDruck::Druck_Riss_Zwang,
    &KellerwandDruck::Druck_Riss_Last,
    &KellerwandDruck::Druck_Spannung_Bewehrung,
    &KellerwandDruck::Druck_Spannung_Beton,
    &KellerwandDruck::Druck_Mw_Druck,
    &KellerwandDruck::Druck_Mw_Biegezug,
    &KellerwandDruck::Druck_Mw_Schub,
    &KellerwandDruck::Druck_Mw_Knicken,
    &KellerwandDruck::Druck_Mw_Grenzlast,
    &KellerwandDruck::Druck_Mw_Exzentrizitaet,
    &KellerwandDruck::Druck_Wandkopf,
    &KellerwandDruck::Druck_Wandfuss,
    &KellerwandDruck::Druck_Wandmitte,
    &KellerwandDruck::Druck_Bei_Z,
    &KellerwandDruck::Druck_Fazit,
};

bool On_Flag(const KellerwandDruck& d, int field) {
  const int* flag = Druck_Flag(&d, field);
  return flag != nullptr && *flag != 0;
}

bool All_On(const KellerwandDruck& d, const Fields& fields) {
  for (int f : fields)
    if (f != 0 && !On_Flag(d, f)) return false;
  return true;
}

bool Any_On(const KellerwandDruck& d, const Fields& fields) {
  bool given = false;
  for (int f : fields) {
    if (f == 0) continue;
    given = true;
    if (On_Flag(d, f)) return true;
  }
  return !given;
}

// The sheet's centre: the screen centre at first, then where the user left it.
int Centre_X = -1, Centre_Y = -1;

constexpr int LINE = 18;  // one line of check boxes
constexpr int GAP = 23;   // a block below the last line

// Lays out the check boxes from the copies; `grey` is the colour of the other material's group.
class DruckLayout {
 public:
  DruckLayout(int area, KellerwandDruck& copy, int material) : area_(area), c_(copy), material_(material) {}

  void Build() {
    Left();
    Right();
  }

 private:
  int area_;
  KellerwandDruck& c_;
  int material_;

  bool Shown(int field) const { return Druck_Field_Shown(c_, field); }

  void Box(int field, int x, int y, int colour = BLACK_CI) {
    const DruckRule& r = Druck_Rule(field);
    const int font = r.heading ? Sheet_Font_Bold : Sheet_Font_Normal;
    Add_Checkbox_to_View_Area(area_, x, y, r.label, font, colour, Druck_Flag(&c_, field), nullptr);
  }
  // A check box on the next line when it is shown; y is the last line used.
  void Line(int field, int x, int& y, int colour = BLACK_CI) {
    if (!Shown(field)) return;
    y += LINE;
    Box(field, x, y, colour);
  }
  void Text(int x, int y, const char* text, int colour) {
    Add_Text_to_View_Area(area_, x, y, text, Sheet_Font_Bold, colour, 0);
  }

  void Left() {
    constexpr int H = 30, I = 50, S = 70;
    int y = 20;
    Box(1, H, y);
    Line(3, H, y);
    Line(2, H, y);
    y += GAP;
    Box(4, H, y);
    for (int f : {9, 10, 11, 5}) Line(f, I, y);
    Line(7, S, y);
    Line(8, S, y);
    Line(6, I, y);
    Line(12, I, y);
    y += GAP;
    Box(13, H, y);
    Line(14, I, y);
    Line(16, S, y);
    Line(17, S, y);
    Line(15, I, y);
    y += GAP;
    Box(18, H, y);
    y += GAP;
    Text(H - 20, y, "Bemessungssituation", BLACK_CI);
    for (int f : {19, 20, 21}) Line(f, I, y);
    y += GAP;
    Box(22, H, y);
    Line(23, I, y);
    Line(24, I, y);
  }

  void Right() {
    constexpr int H = 270, I = 290, S = 310;
    Box(25, H, 20);
    if (!Shown(26)) return;  // the whole column hangs on "Nachweise"
    Box(26, I, 38);
    Box(27, I, 56);
    Box(42, I, 79);
    Box(43, I, 97);
    Box(44, I, 115);
    Box(45, I, 133);
    Add_Float_Field_to_View_Area(area_, 340, 133, &c_.Druck_Z, "%5.2f", Sheet_Font_Normal, BLACK_CI,
                                 &c_.Druck_Bei_Z);
    Add_Text_to_View_Area(area_, 393, 133, "m ab GOK", Sheet_Font_Normal, BLACK_CI, 0);

    const int concrete = material_ == KW_MAUERWERK ? DGREY_CI : BLACK_CI;
    const int masonry = material_ == KW_MAUERWERK ? BLACK_CI : DGREY_CI;
    int y = 156;
    Text(H - 20, y, "Stahlbeton", concrete);
    Line(28, I, y, concrete);
    Line(29, S, y, concrete);
    Line(30, I, y, concrete);
    Line(32, S, y, concrete);
    Line(33, S, y, concrete);
    Line(31, I, y, concrete);
    Line(34, S, y, concrete);
    Line(35, S, y, concrete);
    y += GAP;
    Text(H - 20, y, "Mauerwerk", masonry);
    for (int f : {41, 36, 39, 38, 40}) Line(f, I, y, masonry);
    y += GAP;
    Box(46, H, y);
  }
};

}  // namespace

const DruckRule& Druck_Rule(int field) { return Rules[std::clamp(field, 1, DRUCK_FIELDS) - 1]; }

int* Druck_Flag(KellerwandDruck* druck, int field) {
  if (field < 1 || field >= DRUCK_FIELDS) return nullptr;
  return &(druck->*Flags[field - 1]);
}

const int* Druck_Flag(const KellerwandDruck* druck, int field) {
  if (field < 1 || field >= DRUCK_FIELDS) return nullptr;
  return &(druck->*Flags[field - 1]);
}

bool Druck_Field_Shown(const KellerwandDruck& copy, int field) {
  if (field < 1 || field > DRUCK_FIELDS) return false;
  const DruckRule& r = Rules[field - 1];
  return !r.never_shown && All_On(copy, r.shown_all) && Any_On(copy, r.shown_any);
}

bool Druck_Field_Written(const KellerwandDruck& copy, int field) {
  if (field < 1 || field > DRUCK_FIELDS) return false;
  return All_On(copy, Rules[field - 1].written_while);
}

void Store_Druck_Copy(const KellerwandDruck& copy, KellerwandDruck* stored) {
  for (int field = 1; field < DRUCK_FIELDS; ++field)
    if (Druck_Field_Written(copy, field)) *Druck_Flag(stored, field) = *Druck_Flag(&copy, field);
  // The depth typed as the input file keeps it (six decimals); one left as shown stays.
  if (Druck_Field_Written(copy, DRUCK_FIELD_Z))
    stored->Druck_Z = Round_Typed_As_Written(copy.Druck_Z, stored->Druck_Z, Schreibform::Lf);
}

void Reset_Druck_Sheet() { Centre_X = Centre_Y = -1; }

int Edit_Druck_Sheet(KellerwandDruck* druck, int material) {
  if (Centre_X < 0) {
    Centre_X = NPIXEL_X / 2;
    Centre_Y = NPIXEL_Y / 2;
  }
  int w = std::min(NPIXEL_X, 540) - 40;
  // With every group of the left column open its last check box stands at y 477: the area is
  // 495 high and the sheet 580, so that it still lies inside the area; lower screens scroll.
  int area_height = 495, height = 580;
  const bool slider = NPIXEL_Y < 600;
  if (slider) {
    area_height = NPIXEL_Y - 105;
    height = NPIXEL_Y - 20;
    // The slider goes beside the 500 pixels the two columns need ("Begrenzung der
    // Rissbreite (Last)" ends near 495); only a screen too narrow for both takes it from them.
    w = std::min(w, NPIXEL_X - 17 - 20);
  }
  const int width = w + (slider ? 17 : 0) + 20;
  const QWTSheetRect r = Centred_Sheet_Rect(Centre_X, Centre_Y, width, height);

  Define_Prop_Sheet(r.x1, r.y1, r.x2, r.y2, 1, 0, "AUSDRUCK DER ERGEBNISSE", 16, 1);
  Add_Dialog_Buttons(r, 30, 10, "dpl045_druck", POINTER_ON_ABBRUCH);

  const int ax1 = r.x1 + 10, ay1 = r.y1 + 40;
  const int ax2 = ax1 + w + (slider ? 17 : 0), ay2 = ay1 + area_height;
  Add_Escape_Area_to_PS(ax1, ay1, ax2, ay2, 1, 20);
  const int area = Create_View_Area(ax1, ay1, ax2, ay2, 0, slider ? 1 : 0);

  KellerwandDruck copy = *druck;
  const int result = Run_Dialog_Loop(
      [&] {
        Clear_View_Area(area);
        DruckLayout(area, copy, material).Build();
        Update_View_Area(area);
      },
      [&] {
        const KellerwandDruck alt = *druck;
        Store_Druck_Copy(copy, druck);
        if (Refuse_Sheet_Values(Wall_Of_Block(druck), KW_BLATT_DRUCK)) {
          *druck = alt;  // the sheet stays open with the values as typed
          return false;
        }
        return true;
      },
      [&](int id) {
        if (id == 20) Handle_View_Area_Event(area);
      });
  Close_Dialog_Sheet(area, &Centre_X, &Centre_Y);
  return result;
}
