// The load sheet (see lasten_sheet.h).
#include "app/lasten_sheet.h"

#include "app/dialog_sheet.h"
#include "app/frame_sheet.h"
#include "app/sheet_check.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include "base/written_value.h"
#include "text/cp850.h"
#include "qwt/mouse_control.h"
#include "qwt/prop_sheets.h"
#include "qwt/screen.h"
#include "ui/row_table.h"
#include "ui/view_area.h"
#include "ui/view_area_input.h"

namespace {

// These ids double as the tab buttons' event ids, so the event handler of Edit_Lasten_Sheet
// switches on them directly; the wall-head tab is the one shown first and after
// Reset_Lasten_Sheet.
constexpr int TAB_BODEN = 10001;
constexpr int TAB_WAND = 10002;

// Choice lists, padded as the fields show them.
constexpr ChoiceEntry Auflast_Arten[] = {{0, "ständig   "_cp}, {0, "veränderl."_cp}};
// Index 1 is a separator line, not a kind; Apply_Wandlast_Click moves a choice that lands on it to
// 0 ("design"). Index 3 (variable) is the only kind that shows the category choice.
constexpr ChoiceEntry Wandlast_Arten[] = {{0, "design    "},      {0, "-------   "},
                                          {0, "ständig   "_cp}, {0, "veränderl."_cp},
                                          {0, "Sonderlast"},      {0, "Erdbeben  "}};
// Index 3 ("--") is a separator; Apply_Wandlast_Click turns a category 3 back into 2.
constexpr ChoiceEntry Kategorien[] = {{0, "A/B"}, {0, "C/D"}, {0, "E "}, {0, "--"}, {0, "S "}};
constexpr int WANDLAST_VERAENDERLICH = 3;
constexpr int WANDLAST_TRENNER = 1;

// Set as the item text of the length field, whose enable flag is the row's laengenmodus.
constexpr char UNBEGRENZT_TEXT[] = "    \xEC";  // four blanks and the infinity sign

// Process-wide state of the sheet.
int Shown_Tab = TAB_WAND;
// -1 means no remembered position: the first opening takes the screen centre, and
// Close_Dialog_Sheet stores where the user left the sheet for the next opening.
int Centre_X = -1, Centre_Y = -1;

// Cuts or pads a name with blanks to exactly `width` characters (10: a surcharge's).
void Pad_Name(char* to, const char* from, std::size_t width = KW_AUFLAST_NAME_MAX) {
  // strnlen stops at `width`, so a longer name is cut and a shorter one is filled with blanks;
  // `to` must hold width + 1 characters. Example: "Wandlast 1" at width 11 becomes "Wandlast 1 ",
  // and an empty name becomes all blanks.
  const std::size_t n = strnlen(from, width);
  std::memcpy(to, from, n);
  std::memset(to + n, ' ', width - n);
  to[width] = '\0';
}

// Value callbacks of the number fields.
int Not_Below_Zero(double* v) {
  // Anything below 0.001, negatives included, becomes exactly 0.
  if (*v < 0.001) *v = 0.0;
  return 0;
}
int Not_Below_Tenth(double* v) {
  // A finite surcharge length is never shorter than 0.1 m.
  if (*v < 0.1) *v = 0.1;
  return 0;
}

int Colour_Toggle_Ground() { return Nearest_Color_Index(233, 231, 227); }

// The x offsets of the fields match the column headings in Add_Headings (55, 153, 203, 265, 323,
// 389), so moving one means moving the other.
void Draw_Auflast_Row(int, int area, int x, int y, void* data) {
  auto* r = static_cast<AuflastZeile*>(data);
  const int font = Sheet_Font_Normal, line = y + 10;
  Add_Text_Field_to_View_Area(area, x + 55, line, r->name, font, BLACK_CI, nullptr);
  Add_Float_Field_to_View_Area(area, x + 153, line, &r->tiefe, "%4.2f", font, BLACK_CI, nullptr);
  Set_Last_Item_Callback(area, Not_Below_Zero);
  Add_Float_Field_to_View_Area(area, x + 203, line, &r->abstand, "%4.2f", font, BLACK_CI, nullptr);
  Set_Last_Item_Callback(area, Not_Below_Zero);
  Add_Bitmap_to_View_Area(area, r->laengenmodus ? "bmp45\\mbutedit.bmp" : "bmp45\\mbutinfi.bmp", x + 246, y - 3,
                          x + 258, y + 11, Colour_Toggle_Ground());
  // A click writes 1 into the row's umschalten and the area returns value 18; the mode itself only
  // flips in Apply_Auflast_Click, and the icon above follows laengenmodus on the next redraw.
  Add_Click_Area_to_View_Area(area, x + 246, y - 2, x + 258, y + 10, 1, &r->umschalten);
  Set_Last_Click_Area_Value(area, 18);
  Add_Float_Field_to_View_Area(area, x + 265, line, &r->laenge, "%5.2f", font, BLACK_CI, &r->laengenmodus);
  Set_Last_Item_Text(area, UNBEGRENZT_TEXT);
  Set_Last_Item_Callback(area, Not_Below_Tenth);
  Add_Float_Field_to_View_Area(area, x + 323, line, &r->wert, "%6.2f", font, BLACK_CI, nullptr);
  Set_Last_Item_Callback(area, Not_Below_Zero);
  Add_Choice_to_View_Area(area, x + 389, line, Auflast_Arten, font, 7, 2, &r->art, nullptr);
}

void Draw_Wandlast_Row(int, int area, int x, int y, void* data) {
  auto* r = static_cast<WandlastZeile*>(data);
  const int font = Sheet_Font_Normal, line = y + 10;
  Add_Text_Field_to_View_Area(area, x + 47, line, r->name, font, BLACK_CI, nullptr);
  Add_Float_Field_to_View_Area(area, x + 145, line, &r->H, "%6.2f", font, BLACK_CI, nullptr);
  Add_Float_Field_to_View_Area(area, x + 211, line, &r->V, "%6.2f", font, BLACK_CI, nullptr);
  Add_Float_Field_to_View_Area(area, x + 277, line, &r->M, "%6.2f", font, BLACK_CI, nullptr);
  Add_Choice_to_View_Area(area, x + 343, line, Wandlast_Arten, font, 7, 6, &r->art, nullptr);
  // The category choice exists only for variable loads; a change of kind shows or hides it once
  // the table is redrawn.
  if (r->art == WANDLAST_VERAENDERLICH)
    Add_Choice_to_View_Area(area, x + 435, line, Kategorien, font, 2, 5, &r->kategorie, nullptr);
}

// Column headings over the rows (row origin x, the line above the first row).
void Add_Headings(int area, int tab, int x, int y) {
  const int font = Sheet_Font_Normal;
  auto text = [&](int dx, const char* s) { Add_Text_to_View_Area(area, x + dx, y, s, font, BLACK_CI, 0); };
  // Any offset changed here must also change in Draw_Auflast_Row or Draw_Wandlast_Row.
  if (tab == TAB_BODEN) {
    text(55, "Name");
    text(153, "t [m]");
    text(203, "a [m]");
    text(265, "l [m]");
    text(323, "qA [kN/m²]"_cp);
    text(389, "Art");
  } else {
    text(47, "Name");
    text(145, "H [kN/m]");
    text(211, "V [kN/m]");
    text(277, "M [kNm/m]");
    text(343, "Art");
    text(435, "Kat.");
  }
}

}  // namespace

AuflastZeile Make_Auflast_Zeile(const KellerwandLasten& l, int i) {
  AuflastZeile r{};
  // The stored flag and the row's mode are inverse: a nonzero AuflastUnbegrenzt shows as mode 0
  // (unbounded). Store_Auflast_Zeilen inverts it back.
  r.laengenmodus = l.AuflastUnbegrenzt[i] == 0 ? 1 : 0;
  // Stored kind codes 2 and 3 map to choice entries 0 and 1; the store adds 2 again.
  r.art = l.AuflastArt[i] - 2;
  Pad_Name(r.name, l.AuflastName[i]);
  // Only the shown distance is clamped; the length is taken from the stored near edge. Example:
  // near edge 1.5 and far edge 4.0 show as distance 1.5 and length 2.5.
  r.abstand = std::max(l.AuflastAnfang[i], 0.0);
  r.tiefe = l.AuflastTiefe[i];
  r.laenge = l.AuflastEnde[i] - l.AuflastAnfang[i];
  r.wert = l.AuflastWert[i];
  return r;
}

WandlastZeile Make_Wandlast_Zeile(const ::Wandlast& w) {
  WandlastZeile r{};
  r.art = w.art;
  r.kategorie = w.kategorie;
  Pad_Name(r.name, w.name, LASTEN_WANDLAST_NAME);
  r.H = w.H;
  r.V = w.V;
  r.M = w.M;
  return r;
}

void Store_Auflast_Zeilen(const AuflastZeile* rows, int count, KellerwandLasten* l) {
  // A negative count stores nothing, and more rows than the record holds are cut off.
  count = std::clamp(count, 0, KW_AUFLAST_MAX);
  l->AuflastAnzahl = count;
  for (int i = 0; i < count; ++i) {
    const AuflastZeile& r = rows[i];
    // The far edge is rebuilt from the rounded near edge plus the length (1.5 + 2.5 gives 4.0).
    // Both roundings compare against the values stored before this row, so AuflastAnfang is
    // overwritten only afterwards.
    const double anfang = Round_Typed_As_Written(r.abstand, l->AuflastAnfang[i], Schreibform::Lf);
    l->AuflastEnde[i] = Round_Typed_As_Written(anfang + r.laenge, l->AuflastEnde[i], Schreibform::Lf);
    l->AuflastAnfang[i] = anfang;
    l->AuflastUnbegrenzt[i] = r.laengenmodus == 0 ? 1 : 0;
    l->AuflastTiefe[i] = Round_Typed_As_Written(r.tiefe, l->AuflastTiefe[i], Schreibform::Lf);
    Pad_Name(l->AuflastName[i], r.name);
    l->AuflastWert[i] = Round_Typed_As_Written(r.wert, l->AuflastWert[i], Schreibform::Lf);
    l->AuflastArt[i] = r.art + 2;
  }
}

void Store_Wandlast_Zeilen(const WandlastZeile* rows, int count, KellerwandLasten* l) {
  count = std::clamp(count, 0, KW_WANDLAST_MAX);
  l->WandlastAnzahl = count;
  for (int i = 0; i < count; ++i) {
    const WandlastZeile& r = rows[i];
    ::Wandlast& w = l->Wandlast[i];
    // Zeroing the whole field first leaves the name terminated after the n copied characters.
    std::memset(w.name, 0, sizeof w.name);
    // Stored as before: padded to 10 characters, the 11th only when it is no blank.
    std::size_t n = strnlen(r.name, LASTEN_WANDLAST_NAME);
    while (n > KW_AUFLAST_NAME_MAX && r.name[n - 1] == ' ') --n;
    std::memcpy(w.name, r.name, n);
    w.H = Round_Typed_As_Written(r.H, w.H, Schreibform::Lf);
    w.V = Round_Typed_As_Written(r.V, w.V, Schreibform::Lf);
    w.M = Round_Typed_As_Written(r.M, w.M, Schreibform::Lf);
    w.art = r.art;
    w.kategorie = r.kategorie;
  }
}

void Apply_Auflast_Click(AuflastZeile* r) {
  // Only a row flagged by its click area flips. Clearing the flag keeps a later click on another
  // row from flipping this one again.
  if (r->umschalten == 0) return;
  r->laengenmodus = r->laengenmodus ? 0 : 1;
  r->umschalten = 0;
}

void Apply_Wandlast_Click(WandlastZeile* r) {
  // A kind that lands on the separator becomes "design".
  if (r->art == WANDLAST_TRENNER) r->art = 0;
  if (r->kategorie == 3 || r->kategorie == 5 || r->kategorie == 10 || r->kategorie == 14) --r->kategorie;
}

namespace {

// The letters of the table's columns on the load sketch: a, l and t at the dimension lines of
// a surcharge, H, V and M at the arrows of the wall-head loads. Points of the picture as drawn
// into (5, 5)-(505, 385) on the standard screen, scaled with the picture.
struct SketchLetter {
  int x, y;
  const char* text;
};
// Coordinates are in the 500 × 380 picture space of the sketch.
constexpr SketchLetter Surcharge_Letters[] = {{133, 40, "a"}, {259, 40, "l"}, {372, 99, "t"}};
constexpr SketchLetter Wall_Head_Letters[] = {{92, 47, "H"}, {147, 16, "V"}, {168, 40, "M"}};

void Add_Sketch_Letters(int area, bool surcharges, int usable, int area_height) {
  // The picture spans usable − 10 by area_height − 10 pixels from (5, 5), so both coordinates are
  // scaled with integer division. Example: with usable 453, x(133) = 5 + 128 · 443 / 500 = 118.
  const auto x = [&](int v) { return 5 + (v - 5) * (usable - 10) / 500; };
  const auto y = [&](int v) { return 5 + (v - 5) * (area_height - 10) / 380; };
  for (const SketchLetter& l : surcharges ? std::span(Surcharge_Letters) : std::span(Wall_Head_Letters))
    Add_Text_to_View_Area(area, x(l.x), y(l.y), l.text, Sheet_Font_Bold, BLACK_CI, 0);
}

}  // namespace

int Edit_Lasten_Sheet(KellerwandLasten* lasten) {
  if (Centre_X < 0) {
    Centre_X = NPIXEL_X / 2;
    Centre_Y = NPIXEL_Y / 2;
  }
  // The sheet is at most 550 wide. On screens up to 530 high it fills the height less 20, and 17
  // pixels of width go to the vertical slider, which area_width adds back. Example: on 800 × 600
  // the area is 510 wide and the sheet 542 × 511.
  const int W = std::min(NPIXEL_X, 550);
  int height = 511, usable = W - 40, area_height = 390;
  const bool slider = NPIXEL_Y <= 530;
  if (slider) {
    height = NPIXEL_Y - 20;
    usable = W - 57;
    area_height = NPIXEL_Y - 141;
  }
  const int area_width = usable + (slider ? 17 : 0);
  const int width = area_width + 32;
  const QWTSheetRect r = Centred_Sheet_Rect(Centre_X, Centre_Y, width, height);
  const int x = r.x1, y = r.y1;

  Define_Prop_Sheet(r.x1, r.y1, r.x2, r.y2, 1, 0, "BELASTUNG", 16, 1);
  const int tab_boden = Add_Text_Button_to_PS(x + 10, y + 44, x + 119, y + 66, "Bodenlasten", TAB_BODEN);
  const int tab_wand = Add_Text_Button_to_PS(x + 120, y + 44, x + 239, y + 66, "Wandkopflasten", TAB_WAND);
  Add_Dialog_Buttons(r, 16, 16, "dpl045_lasten", POINTER_ON_ABBRUCH);

  // The area starts below the tab buttons, which end at y + 66.
  const int ax1 = x + 16, ay1 = y + 70, ax2 = ax1 + area_width, ay2 = ay1 + area_height;
  const int area = Create_View_Area(ax1, ay1, ax2, ay2, 0, slider ? 1 : 0);
  // Clicks inside the area arrive as id 20, which the event handler passes on to the shown table.
  Add_Escape_Area_to_PS(ax1, ay1, ax2, ay2, 1, 20);
  Set_View_Area_Background(area, Nearest_Color_Index(252, 250, 236));

  // The two tables with copies of the stored loads.
  const int boden = Create_Row_Table(area, 216, 15, usable - 5, 22, sizeof(AuflastZeile), Draw_Auflast_Row);
  const int wand = Create_Row_Table(area, 164, 15, usable - 5, 22, sizeof(WandlastZeile), Draw_Wandlast_Row);
  // A new surcharge row starts unbounded with a blank name; a new wall-head load starts as kind 2,
  // "ständig".
  AuflastZeile auflast_vorlage{};
  auflast_vorlage.laengenmodus = 0;
  Pad_Name(auflast_vorlage.name, "");
  WandlastZeile wand_vorlage{};
  wand_vorlage.art = 2;
  Pad_Name(wand_vorlage.name, "", LASTEN_WANDLAST_NAME);
  Set_Row_Table_Default_Row(boden, &auflast_vorlage);
  Set_Row_Table_Default_Row(wand, &wand_vorlage);
  for (int t : {boden, wand}) {
    Set_Row_Table_Option(t, ROW_OPTION_DELETE, 0, -2);
    Set_Row_Table_Option(t, ROW_OPTION_DUPLICATE, 19, -2);
    Set_Row_Table_Option(t, ROW_OPTION_APPEND, 3, -2);
  }
  Set_Row_Table_Max_Rows(boden, LASTEN_MAX_AUFLASTEN);
  Set_Row_Table_Max_Rows(wand, LASTEN_MAX_WANDLASTEN);
  // Clamped like the store, so a bad stored count neither reads past the arrays nor adds negative
  // rows.
  for (int i = 0; i < std::clamp(lasten->AuflastAnzahl, 0, KW_AUFLAST_MAX); ++i) {
    const AuflastZeile row = Make_Auflast_Zeile(*lasten, i);
    Append_Row_Table_Row(boden, &row);
  }
  for (int i = 0; i < std::clamp(lasten->WandlastAnzahl, 0, KW_WANDLAST_MAX); ++i) {
    const WandlastZeile row = Make_Wandlast_Zeile(lasten->Wandlast[i]);
    Append_Row_Table_Row(wand, &row);
  }

  // "Bauwerk oberhalb NN + 1000 m" is edited on a copy as well: "Abbruch" keeps the stored one.
  int oberhalb = lasten->OberhalbNN1000;
  // Setting drawn to 0 anywhere forces the next redraw, which rebuilds the whole area from the
  // tables.
  int drawn = 0;  // the tab drawn last; 0 forces a drawing
  int table = boden;  // the table of the tab shown
  // The first callback redraws when needed, the second copies the rows back on OK and returns
  // false to keep the sheet open, and the third handles button and area ids.
  const int result = Run_Dialog_Loop(
      [&] {
        // Reassigned on each pass, so the event handler always addresses the table of the shown
        // tab.
        table = Shown_Tab == TAB_BODEN ? boden : wand;
        if (drawn != Shown_Tab) {
          Clear_View_Area(area);
          const bool on_boden = Shown_Tab == TAB_BODEN;
          // The tab shown stands pressed, as the design-parameter sheet marks its tab, and its
          // caption is blue: pressed alone, a tab differs from the other by a pixel of shading.
          Set_TextStyle_of_Button_PS(tab_boden, on_boden ? BLUE_CI : -1, 0);
          Set_TextStyle_of_Button_PS(tab_wand, on_boden ? -1 : BLUE_CI, 0);
          Change_Action_State_PS(tab_boden, on_boden ? 1 : 0);
          Change_Action_State_PS(tab_wand, on_boden ? 0 : 1);
          Add_Bitmap_to_View_Area(area,
                                  on_boden ? "bmp45\\DPL045_Auflasten.bmp" : "bmp45\\DPL045_Wandlasten.bmp",
                                  5, 5, usable - 5, area_height - 5, WHITE_CI);
          Add_Sketch_Letters(area, on_boden, usable, area_height);
          if (!on_boden)
            Add_Checkbox_to_View_Area(area, 300, 20, "Bauwerk oberhalb NN + 1000 m", Sheet_Font_Normal,
                                      BLACK_CI, &oberhalb, nullptr);
          // Headings stand 12 pixels above each table's first row (216 and 164, as created).
          Add_Headings(area, Shown_Tab, 15, (on_boden ? 216 : 164) - 12);
          Draw_Row_Table(table);
          Update_View_Area(area);
          drawn = Shown_Tab;
        }
      },
      [&] {
        // Rows are copied in table order, which becomes the stored order.
        std::vector<AuflastZeile> a;
        for (void* row = Get_First_Table_Row(boden); row; row = Get_Next_Table_Row(boden))
          a.push_back(*static_cast<AuflastZeile*>(row));
        std::vector<WandlastZeile> w;
        for (void* row = Get_First_Table_Row(wand); row; row = Get_Next_Table_Row(wand))
          w.push_back(*static_cast<WandlastZeile*>(row));
        // The snapshot of the whole block lets a refusal undo both row stores and the flag
        // together, while the tables keep what was typed.
        const KellerwandLasten alt = *lasten;
        Store_Auflast_Zeilen(a.data(), static_cast<int>(a.size()), lasten);
        Store_Wandlast_Zeilen(w.data(), static_cast<int>(w.size()), lasten);
        lasten->OberhalbNN1000 = oberhalb;
        if (Refuse_Sheet_Values(Wall_Of_Block(lasten), KW_BLATT_LASTEN)) {
          *lasten = alt;  // the sheet stays open with the rows as typed
          drawn = 0;
          return false;
        }
        return true;
      },
      [&](int id) {
        switch (id) {
          case TAB_BODEN:
          case TAB_WAND:
            Shown_Tab = id;
            drawn = 0;
            break;
          case 20:
            // Result 2 only needs a redraw. Result 1 is a click in a row, so the corrections run
            // over every row of the shown table (only the changed rows differ) before the redraw.
            // Anything else goes to the view area.
            switch (Handle_Row_Table_Event(table)) {
              case 2: drawn = 0; break;
              case 1:
                if (table == boden) {
                  for (void* row = Get_First_Table_Row(boden); row; row = Get_Next_Table_Row(boden))
                    Apply_Auflast_Click(static_cast<AuflastZeile*>(row));
                } else {
                  for (void* row = Get_First_Table_Row(wand); row; row = Get_Next_Table_Row(wand))
                    Apply_Wandlast_Click(static_cast<WandlastZeile*>(row));
                }
                drawn = 0;
                break;
              default: Handle_View_Area_Event(area); break;
            }
            break;
          default: break;
        }
      });
  // The row tables belong to the area and are freed before the sheet closes; closing records the
  // centre for the next opening.
  Free_Row_Tables_Of_Area(area);
  Close_Dialog_Sheet(area, &Centre_X, &Centre_Y);
  return result;
}

// Resets only the remembered tab and position; it does not touch the loads themselves.
void Reset_Lasten_Sheet() {
  Shown_Tab = TAB_WAND;
  Centre_X = Centre_Y = -1;
}
