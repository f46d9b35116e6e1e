// The main sheet of the basement wall and its finish dialog (see main_sheet.h).
#include "app/main_sheet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/boden_sheet.h"
#include "app/druck_sheet.h"
#include "app/dialog_sheet.h"
#include "app/frame_sheet.h"
#include "app/lasten_sheet.h"
#include "app/nachweisparameter_sheet.h"
#include "wall/error_boxes.h"
#include "wall/error_list.h"
#include "wall/module_state.h"
#include "wall/wall_end_stiffness.h"
#include "wallcalc/wall_material.h"
#include "wallcalc/wall_validation.h"
#include "report/wall_report.h"
#include "text/cp850.h"
#include "base/file_owner.h"
#include "base/working_files.h"
#include "base/written_value.h"
#include "bemop/mw_bemop.h"
#include "qwt/events.h"
#include "qwt/fonts.h"
#include "qwt/help.h"
#include "qwt/message_log.h"
#include "qwt/mouse_control.h"
#include "qwt/pictures.h"
#include "qwt/prop_sheets.h"
#include "qwt/screen.h"
#include "app/nad_auswahl.h"
#include "app/nad_flagge.h"
#include "standards/nad_satz.h"
#include "ui/view_area.h"
#include "ui/view_area_input.h"
#include "zev/report_viewer.h"

int Sheet_Colour_Brown = 0;
int Sheet_Colour_Blue = 0;
int Sheet_Colour_Red = 0;
int Sheet_Colour_Field = 1;
int Sheet_Colour_Face = 1;

namespace {

// Palette entries of the sheet colours: start-up defines 0 to 15.
struct SheetColourDef {
  int* variable;
  int index, red, green, blue;
};
constexpr int First_Sheet_Colour = 16;

MainSheetCopy& Copy() {
  static MainSheetCopy c;
  return c;
}

// The remembered unit weights live across calls of the sheet (process-wide).
double Remembered_Wichte[2] = {25.0, 18.0};

// The refusal of the main sheet's values shown last: an edit that leaves it standing does not
// show it again.
std::string Gezeigte_Ablehnung;

// The finish dialog's centre: the screen centre at first, then where the user left it.
int Finish_Centre_X = -1, Finish_Centre_Y = -1;
// A report written by ids 5 and 6 of this run and so on the disk (with its PDF when printed): set
// only when the report was written whole, so that a report that could not be written (a
// read-only folder, a full disk), which leaves the earlier one or none, is never said to show
// this session's values.
bool Report_Written = false;

// Frame buttons re-labelled by the main sheet: id and tool-tip.
struct Relabel {
  int id;
  const char* text;
};
constexpr Relabel Main_Sheet_Buttons[] = {
    {2, "Bodenkennwerte"}, {1, "Belastung"}, {4, "Nachweisparameter"}, {3, "Ausdrucksteuerung"}};

constexpr double Ring_Limit = 0.1;  // m and MN/m: smaller values mean "no ring beam"
// The extent of the sheet's items (the standard's box to x 715, the buckling length and the
// optimisation note to y 492), with a margin: a smaller area gets sliders.
constexpr int Main_Sheet_Width = 725, Main_Sheet_Height = 500;

int N() { return Sheet_Font_Normal; }
int B() { return Sheet_Font_Bold; }
int S() { return Sheet_Font_Symbol; }

// A white box behind a labelled value of the wall picture: label at (x, y), value below it.
void Label_Box(int area, int x, int y, int width) {
  Add_Filled_Rect_to_View_Area(area, x - 4, y - 13, x + width, y + 25, WHITE_CI);
}

void Unit(int area, int x, int y, const char* text) { Add_Text_to_View_Area(area, x, y, text, N(), BLACK_CI, 0); }

// A value in cm drawn onto the wall picture: the field (x, y) and its unit on one white box, so
// that no line of the picture runs through them (a dimension line breaks at its value); the unit
// stands clear of the field's frame (which reaches 7 pixels past the shown number).
void Picture_Value_Cm(int area, int x, int y, double* value, const char* format) {
  const int unit_x = Float_Field_Frame_Right(x, value, format, N()) + 4;
  Add_Filled_Rect_to_View_Area(area, x - 9, y - 15, unit_x + Text_Width_In_Font("cm", N()) + 4, y + 7, WHITE_CI);
  Add_Float_Field_to_View_Area(area, x, y, value, format, N(), BLACK_CI, nullptr);
  Unit(area, unit_x, y, "cm");
}

// A rotational spring below -0.1 is the file's mark of a rigid support (see Spring_To_Degree):
// its field reads "starr" in place of the unit.
constexpr const char* Rigid_Text = "starr";
void Spring_Unit(int area, int x, int y, double spring) { Unit(area, x, y, spring < -0.1 ? Rigid_Text : "MNm"); }

void Add_Main_Sheet_Items(int area, MainSheetCopy& c) {
  const bool masonry = c.material == 2;
  const bool two_sided = c.lagerung == 2;
  const bool eurocode = c.norm == NORM_WAHL_EUROCODE;
  c.en_wichte = c.eigengewicht;
  c.en_zweiseitig = two_sided ? 1 : 0;
  c.en_kopf_grad = two_sided && c.lagerungsart == 2;
  c.en_kopf_feder = two_sided && c.lagerungsart == 1;
  // A cantilever is calculated with a rigid foot: its foot fields are read-only.
  c.en_fuss_grad = two_sided && c.lagerungsart == 2;
  c.en_fuss_feder = two_sided && c.lagerungsart == 1;
  c.en_ring_feder = 0;

  // The wall and the support overlay, the field background transparent.
  const char* wall_picture = masonry ? (two_sided ? "bmp45\\DPLN_045_mwk2.bmp" : "bmp45\\DPLN_045_mwk1.bmp")
                                     : (two_sided ? "bmp45\\DPLN_045_stb2.bmp" : "bmp45\\DPLN_045_stb1.bmp");
  Add_Bitmap_to_View_Area(area, wall_picture, 50, 30, 670, 460, Sheet_Colour_Field);
  Add_Bitmap_to_View_Area(area, two_sided ? "bmp45\\DPLN_045_shad2.bmp" : "bmp45\\DPLN_045_shad1.bmp", 50, 30, 240,
                          460, Sheet_Colour_Field);

  // Support mode.
  Add_Radiobutton_to_View_Area(area, 175, 403, nullptr, N(), BLACK_CI, 2, &c.lagerung, nullptr);
  Add_Radiobutton_to_View_Area(area, 200, 403, nullptr, N(), BLACK_CI, 1, &c.lagerung, nullptr);
  Add_Text_to_View_Area(area, 110, 420, "zweiseitig", N(), BLACK_CI, 0);
  Add_Text_to_View_Area(area, 120, 438, "gelagert", N(), BLACK_CI, 0);
  Add_Text_to_View_Area(area, 180, 420, "Kragarm", N(), BLACK_CI, 0);

  // Material.
  Add_Filled_Rect_to_View_Area(area, 33, 7, 130, 66, Sheet_Colour_Field);
  Add_Text_to_View_Area(area, 38, 20, "Kellerwand aus", B(), Sheet_Colour_Blue, 0);
  Add_Radiobutton_to_View_Area(area, 58, 39, "Stahlbeton", c.material == 1 ? B() : N(), Sheet_Colour_Blue, 1,
                               &c.material, nullptr);
  Add_Radiobutton_to_View_Area(area, 58, 56, "Mauerwerk", c.material == 2 ? B() : N(), Sheet_Colour_Blue, 2,
                               &c.material, nullptr);

  // Design standard.
  Add_Filled_Rect_to_View_Area(area, 455, 7, 715, 66, Sheet_Colour_Field);
  Add_Text_to_View_Area(area, 460, 20, "Bemessungsvorschrift", B(), Sheet_Colour_Blue, 0);
  Add_Radiobutton_to_View_Area(area, 480, 39, masonry ? "DIN 1053-100" : "DIN 1045-1",
                               c.norm == NORM_WAHL_NATIONAL ? B() : N(), Sheet_Colour_Blue, NORM_WAHL_NATIONAL,
                               &c.norm, nullptr);
  Add_Radiobutton_to_View_Area(area, 480, 56, masonry ? "Eurocode 6" : "Eurocode 2",
                               c.norm == NORM_WAHL_EUROCODE ? B() : N(), Sheet_Colour_Blue, NORM_WAHL_EUROCODE,
                               &c.norm, nullptr);
  if (!masonry && !eurocode) {
    Add_Radiobutton_to_View_Area(area, 590, 39, "Ausgabe 8'2008", c.ausgabe == NORM_AUSGABE_2008 ? B() : N(),
                                 Sheet_Colour_Blue, NORM_AUSGABE_2008, &c.ausgabe, nullptr);
    Add_Radiobutton_to_View_Area(area, 590, 56, "Ausgabe 7'2001", c.ausgabe == NORM_AUSGABE_2001 ? B() : N(),
                                 Sheet_Colour_Blue, NORM_AUSGABE_2001, &c.ausgabe, nullptr);
  }
  if (eurocode) {
    Add_Button_to_View_Area(area, 570, 38, 24, 18, "bmp45\\dpln_045_nadbut.bmp", 0, Sheet_Colour_Field, 18,
                            "Parameter der nationalen\nAnwendungsdokumente", 1, &c.nad_button, nullptr);
    Add_Callback_Area_to_View_Area(area, 570, 38, 594, 56, nullptr, Draw_Nad_Flagge);
    Add_Text_to_View_Area(area, 600, 44, "nationaler Anhang:", B(), Sheet_Colour_Blue, 0);
    Add_Text_to_View_Area(area, 600, 59, Get_Nad_Name(), B(), Sheet_Colour_Blue, 0);
  }

  // Own weight.
  Add_Checkbox_to_View_Area(area, 261, 30, "Wichte Kellerwand", N(), BLACK_CI, &c.eigengewicht, nullptr);
  Add_Radiobutton_to_View_Area(area, 281, 49, "Designlast", N(), BLACK_CI, 1, &c.eigengewicht_art, &c.en_wichte);
  Add_Radiobutton_to_View_Area(area, 281, 66, "ständige Last"_cp, N(), BLACK_CI, 2, &c.eigengewicht_art,
                               &c.en_wichte);
  Add_Text_to_View_Area(area, 261, 89, "γ"_cp, S(), c.eigengewicht ? BLACK_CI : DGREY_CI, 0);
  Add_Float_Field_to_View_Area(area, 281, 89, &c.wichte[masonry ? 1 : 0], "%6.3f", N(), BLACK_CI, &c.en_wichte);
  Add_Text_to_View_Area(area, 344, 89, "kN/m³"_cp, N(), c.eigengewicht ? BLACK_CI : DGREY_CI, 0);

  // Head support (two-sided walls).
  Add_Radiobutton_to_View_Area(area, 58, 114, "Einspanngrad", N(), BLACK_CI, 2, &c.lagerungsart, &c.en_zweiseitig);
  Add_Float_Field_to_View_Area(area, 83, 133, &c.grad_kopf, "%3.0f", N(), BLACK_CI, &c.en_kopf_grad);
  Unit(area, 123, 133, "%");
  Add_Radiobutton_to_View_Area(area, 58, 156, "Federsteifigkeit", N(), BLACK_CI, 1, &c.lagerungsart,
                               &c.en_zweiseitig);
  Add_Float_Field_to_View_Area(area, 68, 175, &c.feder_kopf, "%5.0f", N(), BLACK_CI, &c.en_kopf_feder);
  Spring_Unit(area, 123, 175, c.feder_kopf);

  // Foot support.
  Add_Text_to_View_Area(area, 58, 360, "Einspanngrad", N(), BLACK_CI, 0);
  Add_Float_Field_to_View_Area(area, 83, 379, &c.grad_fuss, "%3.0f", N(), BLACK_CI, &c.en_fuss_grad);
  if (!two_sided) Set_Last_Item_Text(area, "100");
  Unit(area, 123, 379, "%");
  Add_Text_to_View_Area(area, 58, 318, "Federsteifigkeit", N(), BLACK_CI, 0);
  Add_Float_Field_to_View_Area(area, 68, 337, &c.feder_fuss, "%5.0f", N(), BLACK_CI, &c.en_fuss_feder);
  if (!two_sided) Set_Last_Item_Text(area, "-1");  // the rigid foot the calculation takes
  Spring_Unit(area, 123, 337, two_sided ? c.feder_fuss : -1.0);

  // Height and backfill.
  Label_Box(area, 196, 181, 70);
  Add_Text_to_View_Area(area, 196, 181, "Wandhöhe:"_cp, S(), BLACK_CI, 0);
  Add_Float_Field_to_View_Area(area, 201, 200, &c.hoehe, "%5.3f", N(), BLACK_CI, nullptr);
  Unit(area, 250, 200, "m");
  Label_Box(area, 236, 221, 82);
  Add_Text_to_View_Area(area, 236, 221, "Anschütthöhe:"_cp, S(), BLACK_CI, 0);
  Add_Float_Field_to_View_Area(area, 241, 240, &c.anschuett, "%5.3f", N(), BLACK_CI, nullptr);
  Unit(area, 290, 240, "m");

  // Masonry: facing and ring beam.
  if (masonry) {
    Label_Box(area, 276, 261, 70);
    Add_Text_to_View_Area(area, 276, 261, "Verblender:", S(), BLACK_CI, 0);
    Add_Float_Field_to_View_Area(area, 281, 280, &c.verblender_hoehe, "%5.3f", N(), BLACK_CI, nullptr);
    Unit(area, 330, 280, "m");
    // The facing's thickness once it has a facing: below the ceiling, left of the facing's
    // dimension arrow, clear of the ground line.
    if (c.verblender_hoehe > KW_VERBLENDER_HOEHE_NULL) Picture_Value_Cm(area, 290, 181, &c.verblender_dicke, "%5.1f");
    Add_Filled_Rect_to_View_Area(area, 314, 287, 390, 326, WHITE_CI);  // the ring beam in the wall stays visible
    Add_Filled_Rect_to_View_Area(area, 314, 326, 412, 374, WHITE_CI);
    Add_Text_to_View_Area(area, 318, 300, "Ringbalken:", S(), BLACK_CI, 0);
    Add_Float_Field_to_View_Area(area, 323, 319, &c.ring_kote, "%5.3f", N(), BLACK_CI, nullptr);
    Unit(area, 372, 319, "m");
    Add_Text_to_View_Area(area, 318, 336, "Federsteifigkeit", S(), DGREY_CI, 0);
    Add_Float_Field_to_View_Area(area, 323, 355, &c.ring_feder, "%5.0f", N(), BLACK_CI, nullptr);
    // the unit MN over m
    Add_Text_to_View_Area(area, 372, 351, "MN", N(), BLACK_CI, 0);
    Add_Line_to_View_Area(area, 371, 354, 388, 354, BLACK_CI);
    Add_Text_to_View_Area(area, 375, 366, "m", N(), BLACK_CI, 0);
  }

  // Thickness: concrete left of the wall above the dimension's leader, masonry in the soil.
  Picture_Value_Cm(area, masonry ? 443 : 305, 326, &c.dicke, "%5.1f");

  // Buckling length.
  Add_Text_to_View_Area(area, 161, 480, "Knicklänge"_cp, N(), BLACK_CI, 0);
  Add_Float_Field_to_View_Area(area, 241, 480, &c.knicklaenge, "%5.3f", N(), BLACK_CI, nullptr);
  Unit(area, 290, 480, "m");

  // Loads: the wall-head load and the surcharge in the picture.
  Add_Click_Area_to_View_Area(area, 486, 146, 514, 177, MAIN_CLICK_LASTEN, &c.click);
  Set_Last_Click_Area_Value(area, 18);
  Set_Last_Click_Area_Tooltip(area, "Belastung", N(), BLACK_CI, 0);
  Add_Click_Area_to_View_Area(area, 372, 86, 433, 148, MAIN_CLICK_LASTEN, &c.click);
  Set_Last_Click_Area_Value(area, 18);
  Set_Last_Click_Area_Tooltip(area, "Belastung", N(), BLACK_CI, 0);

  // Soil: a button look that opens the soil sheet.
  Add_Filled_Rect_to_View_Area(area, 469, 276, 628, 296, Sheet_Colour_Brown);
  Add_Filled_Rect_to_View_Area(area, 470, 277, 627, 295, Sheet_Colour_Face);
  Add_Click_Area_to_View_Area(area, 469, 276, 628, 296, MAIN_CLICK_BODEN, &c.click);
  Set_Last_Click_Area_Value(area, 18);
  Add_Text_to_View_Area(area, 475, 290, "Bodenschichten eingeben", N(), Sheet_Colour_Brown, 0);

  // Slope.
  Add_Checkbox_to_View_Area(area, 563, 355, "Böschung"_cp, B(), BLACK_CI, &c.boeschung, nullptr);
  if (c.boeschung) {
    struct {
      int y;
      const char* symbol;
      double* value;
    } const slope[] = {{380, "y", &c.boeschung_y}, {403, "l", &c.boeschung_l}, {426, "h", &c.boeschung_h}};
    for (const auto& s : slope) {
      Add_Text_to_View_Area(area, 546, s.y, s.symbol, S(), BLACK_CI, 1);  // right-aligned before the index
      Add_Text_to_View_Area(area, 547, s.y + 3, "β"_cp, QWT_FONT_INDEX, BLACK_CI, 0);
      Add_Float_Field_to_View_Area(area, 568, s.y, s.value, "%6.2f", N(), BLACK_CI, nullptr);
      Unit(area, 626, s.y, "m");
    }
  }

  // Optimisation of the partial restraint: two-sided masonry walls without a ring beam.
  if (masonry && two_sided && (c.ring_kote <= Ring_Limit || c.ring_feder <= Ring_Limit)) {
    Add_Checkbox_to_View_Area(area, 485, 473, "Optimierung der Teileinspannung", N(), GREEN_CI, &c.optimieren,
                              nullptr);
    Add_Text_to_View_Area(area, 475, 488, "(Nachweis der planmäßigen Exzentrizitäten)"_cp, N(), GREEN_CI, 0);
  }
}

void Show_Report(int print) {
  // Only "Bemessung durchführen" computes interactively (the restraint recommendation). A report
  // that was not written has said why (its own box, or the calculation's).
  if (Create_Wall_Report(&Kellerwand_Data, 0, !print) != 0) return;
  Report_Written = true;
  // What a calculation that went through reported (a point that cannot be designed, ...) is
  // shown after the computation the user started, before the report; a refused one has shown
  // its own box, and its report is the messages.
  if (!print && Last_Wall_Calculation_Result() == 0) {
    FILE* list = Open_Prefixed_File(Error_File_Suffix, "r", FILE_OWNER_REPORT);
    const std::vector<std::string> meldungen = Read_Err_List_Messages(list);
    if (list) Close_Owned_File(list);
    Show_Berechnungsmeldungen(meldungen);
  }
  char file[FILE_NAME_LIMIT];
  if (Copy_Prefixed_Name(file, Report_File_Suffix, FILE_NAME_LIMIT) == nullptr) return;
  // A refused calculation's report holds its reasons only: the box of the print says so.
  const bool refused = Last_Wall_Calculation_Result() != 0;
  if (print) Quick_ZEV_Print(Bauteilkennung, file, refused);
  else Quick_ZEV_View(Bauteilkennung, file, refused);
}

}  // namespace

void Draw_Main_Sheet_Items(int area, MainSheetCopy& copy) { Add_Main_Sheet_Items(area, copy); }

void Match_Sheet_Colours() {
  const SheetColourDef defs[] = {
      {&Sheet_Colour_Field, First_Sheet_Colour, 252, 250, 236}, {&Sheet_Colour_Brown, First_Sheet_Colour + 1, 128, 64, 0},
      {&Sheet_Colour_Blue, First_Sheet_Colour + 2, 4, 2, 252},  {&Sheet_Colour_Red, First_Sheet_Colour + 3, 160, 60, 50},
      {&Sheet_Colour_Face, First_Sheet_Colour + 4, 236, 234, 204}};
  for (const SheetColourDef& d : defs) {
    pxSCR(d.index, d.red, d.green, d.blue);
    *d.variable = Nearest_Color_Index(d.red, d.green, d.blue);
  }
}

MainSheetCopy& Main_Sheet_Copy() { return Copy(); }

bool Main_Sheet_Wrote_Report() { return Report_Written; }

void Reset_Main_Sheet() {
  Copy() = MainSheetCopy{};
  Report_Written = false;
  Remembered_Wichte[0] = 25.0;
  Remembered_Wichte[1] = 18.0;
  Finish_Centre_X = Finish_Centre_Y = -1;
  Gezeigte_Ablehnung.clear();
}

void Load_Main_Sheet_Copy(const Kellerwand& w, MainSheetCopy& c) {
  const int material = w.Material == KW_MAUERWERK ? 1 : 0;
  c.material = material + 1;
  c.norm = w.Parameter.Norm == KW_NORM_EUROCODE ? NORM_WAHL_EUROCODE : NORM_WAHL_NATIONAL;
  c.ausgabe = material == 0 && w.Parameter.Norm == KW_NORM_DIN_2001 ? NORM_AUSGABE_2001 : NORM_AUSGABE_2008;
  c.eigengewicht = w.Wichte > 0.001 ? 1 : 0;
  if (w.Wichte > 0.001) Remembered_Wichte[material] = w.Wichte;
  c.wichte[0] = Remembered_Wichte[0];
  c.wichte[1] = Remembered_Wichte[1];
  c.eigengewicht_art = w.EigengewichtArt == 2 ? 2 : 1;
  c.hoehe = w.Wandhoehe;
  c.dicke = w.Wanddicke;
  c.anschuett = Kellerwand_Anschuetthoehe(w);
  c.knicklaenge = w.Knicklaenge;
  c.verblender_hoehe = w.VerblenderHoehe;
  c.verblender_dicke = w.VerblenderDicke;
  c.lagerung = w.Zweiseitig + 1;
  c.lagerungsart = w.Lagerungsart + 1;
  c.grad_kopf = w.EinspanngradKopf;
  c.grad_fuss = w.EinspanngradFuss;
  c.feder_kopf = w.FederKopf;
  c.feder_fuss = w.FederFuss;
  c.optimierung1 = w.OptimierungWert1;
  c.optimierung2 = w.OptimierungWert2;
  c.optimieren = w.TeileinspannungOptimieren;
  c.ring_kote = w.RingbalkenKote;
  c.ring_feder = w.RingbalkenFeder;
  c.boeschung = w.Boeschung > 0 ? 1 : 0;
  const Bodenprofil& p = w.Bodenprofil;
  if (p.n_boeschungen > 0 && p.boeschungen != nullptr) {
    const Boeschungsabschnitt& b = p.boeschungen[0];
    c.boeschung_y = b.berme;
    c.boeschung_l = w.Boeschung > 0 ? b.breite : 100.0;
    c.boeschung_h = w.Boeschung > 0 ? b.hoehe : 0.0;
    c.boeschung_winkel = b.winkel;
  } else {
    c.boeschung_y = 0.0;
    c.boeschung_l = 100.0;
    c.boeschung_h = 0.0;
    c.boeschung_winkel = 0.0;
  }
  c.click = 0;
  c.nad_button = 0;
}

void Store_Main_Sheet_Copy(const MainSheetCopy& c, Kellerwand& w) {
  // Values the sheet cannot show (a material, standard, slope or own-weight kind code outside its list, a
  // negative unit weight, shown as "no own weight") stay as the record holds them while the user leaves their
  // fields as shown: the calculation then refuses them by name instead of computing another
  // wall, and a save writes them back unchanged.
  MainSheetCopy gezeigt{};
  Load_Main_Sheet_Copy(w, gezeigt);
  const bool material_gezeigt = c.material == gezeigt.material;
  const bool material_fremd = w.Material != KW_STAHLBETON && w.Material != KW_MAUERWERK;
  const bool norm_fremd = w.Parameter.Norm < KW_NORM_DIN_2008 || w.Parameter.Norm > KW_NORM_EUROCODE;
  const bool norm_gezeigt = material_gezeigt && c.norm == gezeigt.norm && c.ausgabe == gezeigt.ausgabe;
  const bool wichte_negativ_gezeigt = w.Wichte < 0.0 && c.eigengewicht == gezeigt.eigengewicht;
  const bool eigengewicht_art_fremd_gezeigt =
      w.EigengewichtArt != 0 && w.EigengewichtArt != 2 && c.eigengewicht_art == gezeigt.eigengewicht_art;
  const bool boeschung_fremd_gezeigt = w.Boeschung != 0 && w.Boeschung != 1 && c.boeschung == gezeigt.boeschung &&
                                       c.boeschung_l == gezeigt.boeschung_l && c.boeschung_h == gezeigt.boeschung_h &&
                                       c.boeschung_y == gezeigt.boeschung_y;

  // A number typed is stored as the input file keeps it (six decimals; the slope's values, which
  // the soil-profile block holds, seven significant digits), and every rule below judges it so:
  // what the session computes is what its saved input computes. A number left as shown stays as
  // the record holds it.
  const auto lf = [](double wert, double bisher) { return Round_Typed_As_Written(wert, bisher, Schreibform::Lf); };
  const auto e = [](double wert, double bisher) { return Round_Typed_As_Written(wert, bisher, Schreibform::E); };

  const int norm_vorher = w.Parameter.Norm;
  const bool masonry = c.material == 2;
  if (!(material_fremd && material_gezeigt)) w.Material = masonry ? KW_MAUERWERK : KW_STAHLBETON;
  Remembered_Wichte[0] = c.wichte[0];
  Remembered_Wichte[1] = c.wichte[1];
  if (!wichte_negativ_gezeigt) w.Wichte = c.eigengewicht ? lf(c.wichte[masonry ? 1 : 0], w.Wichte) : 0.0;
  w.Wandhoehe = lf(c.hoehe, w.Wandhoehe);
  if (!eigengewicht_art_fremd_gezeigt) w.EigengewichtArt = c.eigengewicht_art == 2 ? 2 : 0;
  w.Wanddicke = lf(c.dicke, w.Wanddicke);
  w.Freihoehe = lf(w.Wandhoehe - c.anschuett, w.Freihoehe);
  w.Knicklaenge = lf(c.knicklaenge, w.Knicklaenge);
  if (masonry) {
    w.VerblenderHoehe = lf(c.verblender_hoehe, w.VerblenderHoehe);
    w.VerblenderDicke = lf(c.verblender_dicke, w.VerblenderDicke);
  }
  Bodenprofil& p = w.Bodenprofil;
  if (boeschung_fremd_gezeigt) {
    // kept as read
  } else if (p.n_boeschungen > 0 && p.boeschungen != nullptr) {
    Boeschungsabschnitt& b = p.boeschungen[0];
    b.berme = e(c.boeschung_y, b.berme);
    // A rising slope is stored; so is a falling one (h below -0.001 m), which the wall's data
    // check then refuses by name, so that nothing typed is lost. Without a height worth the name
    // the slope is dropped.
    const double hoehe = e(c.boeschung_h, b.hoehe);
    if (c.boeschung && (hoehe > KW_BOESCHUNG_HOEHE_NULL || hoehe < -KW_BOESCHUNG_HOEHE_NULL)) {
      w.Boeschung = 1;
      b.hoehe = hoehe;
      b.breite = e(c.boeschung_l, b.breite);
      // The sheet edits the slope's length and rise; its angle follows them, as the earth
      // pressure and the check of the slope take it, and is stored as the file keeps it.
      b.winkel = e(Kellerwand_Boeschungswinkel(&w), b.winkel);
    } else {
      w.Boeschung = 0;
      b.winkel = e(c.boeschung_winkel, b.winkel);
      b.hoehe = 0.0;
      b.breite = 100.0;
    }
  } else {
    w.Boeschung = 0;
  }
  w.EinspanngradKopf = lf(c.grad_kopf, w.EinspanngradKopf);
  w.EinspanngradFuss = lf(c.grad_fuss, w.EinspanngradFuss);
  w.FederKopf = lf(c.feder_kopf, w.FederKopf);
  w.FederFuss = lf(c.feder_fuss, w.FederFuss);
  w.Lagerungsart = c.lagerungsart - 1;
  w.Zweiseitig = c.lagerung - 1;
  w.TeileinspannungOptimieren = c.optimieren;
  w.OptimierungWert1 = lf(c.optimierung1, w.OptimierungWert1);
  w.OptimierungWert2 = lf(c.optimierung2, w.OptimierungWert2);
  if (masonry) {
    double kote = lf(c.ring_kote, w.RingbalkenKote);
    if (kote <= Ring_Limit) kote = 0.0;
    else if (kote >= w.Wandhoehe - Ring_Limit) kote = w.Wandhoehe;
    w.RingbalkenKote = kote;
    const double feder = lf(c.ring_feder, w.RingbalkenFeder);
    w.RingbalkenFeder = feder <= Ring_Limit ? 0.0 : feder;
  }
  if (norm_fremd && norm_gezeigt) {
    // kept as read
  } else if (c.norm == NORM_WAHL_EUROCODE) {
    w.Parameter.Norm = KW_NORM_EUROCODE;
  } else if (masonry) {
    w.Parameter.Norm = KW_NORM_DIN_2001;
  } else {
    w.Parameter.Norm = c.ausgabe == NORM_AUSGABE_2001 ? KW_NORM_DIN_2001 : KW_NORM_DIN_2008;
  }
  // The standard switched: the design options follow it as they do when the input file is read,
  // so that what is computed, printed and saved from now on is the one input.
  if (w.Parameter.Norm != norm_vorher) Follow_Kellerwand_Norm(&w);
}

void Reflect_Stored_Main_Sheet_Values(const Kellerwand& w, MainSheetCopy& c, bool slope) {
  if (w.Material == KW_MAUERWERK) {
    c.ring_kote = w.RingbalkenKote;
    c.ring_feder = w.RingbalkenFeder;
  }
  if (slope && c.boeschung && w.Boeschung <= 0) {
    c.boeschung = 0;
    c.boeschung_l = 100.0;
    c.boeschung_h = 0.0;
  }
}

void Convert_Main_Sheet_Supports(const Kellerwand& w, MainSheetCopy& c) {
  // The modulus the calculation takes (E = K_E · f_k of the standard in force for a masonry
  // described by its units, not the options' stored value), so that a degree shown is the one
  // the run applies and a spring stored is the one the degree gives the run.
  const double E = Kellerwand_Material_E_Modul(w);
  const WandSteifigkeit s = Kellerwand_Steifigkeit(w);
  // From the values as the record stores them (a typed one as the input file keeps it), so that
  // the derived one is the one its saved input derives.
  const auto lf = [](double wert, double bisher) { return Round_Typed_As_Written(wert, bisher, Schreibform::Lf); };
  if (c.lagerungsart == 1) {
    const double kopf = lf(c.feder_kopf, w.FederKopf), fuss = lf(c.feder_fuss, w.FederFuss);
    c.grad_kopf = Spring_To_Degree(kopf, fuss, s, Wandende::Kopf, E);
    c.grad_fuss = Spring_To_Degree(fuss, kopf, s, Wandende::Fuss, E);
  } else {
    const double kopf = lf(c.grad_kopf, w.EinspanngradKopf), fuss = lf(c.grad_fuss, w.EinspanngradFuss);
    c.feder_kopf = Degree_To_Spring(kopf, fuss, s, Wandende::Kopf, E);
    c.feder_fuss = Degree_To_Spring(fuss, kopf, s, Wandende::Fuss, E);
  }
}

MainSheetSystem Main_Sheet_System(const MainSheetCopy& c) {
  return {c.material, c.hoehe, c.lagerung, c.lagerungsart, c.grad_kopf, c.grad_fuss, c.feder_kopf, c.feder_fuss};
}

void Follow_Main_Sheet_Knicklaenge(const Kellerwand& w, const MainSheetSystem& vorher, MainSheetCopy& c) {
  if (c.knicklaenge <= 0.0005 || Main_Sheet_System(c) == vorher) return;
  const bool zweiseitig = c.lagerung == 2;
  double kopf = c.grad_kopf, fuss = c.grad_fuss;
  if (zweiseitig && c.lagerungsart == 1) {  // springs given: their degrees
    // The wall as stored, at the height just edited (only a concrete wall's buckling length reads
    // the degrees, and it has no upper wall).
    const double E = Kellerwand_Material_E_Modul(w);
    const WandSteifigkeit s =
        Wand_Steifigkeit(c.hoehe, w.Wanddicke, Kellerwand_Stufentiefe(w), Kellerwand_Dicke_Oben(w));
    kopf = Spring_To_Degree(c.feder_kopf, c.feder_fuss, s, Wandende::Kopf, E);
    fuss = Spring_To_Degree(c.feder_fuss, c.feder_kopf, s, Wandende::Fuss, E);
  }
  c.knicklaenge = Kellerwand_Knicklaenge_Der_Lagerung(c.material == 2 ? KW_MAUERWERK : KW_STAHLBETON, c.hoehe,
                                                      zweiseitig ? 1 : 0, kopf, fuss);
}

int Edit_Wall_Main_Sheet() {
  Match_Sheet_Colours();
  pxDrawTransparentDIB("bmp45\\dpln_045_buts.bmp", 7, 3, 425, 43, 201, -1, 192, 192, 192);
  for (const Relabel& r : Main_Sheet_Buttons) {
    const int button = Frame_Button(r.id);
    Snap_Colored_Layout_of_Single_Button(button);
    Set_Comment_to_Button_PS(button, r.text);
  }
  const int x2 = NPIXEL_X - 6, y2 = NPIXEL_Y - 6;
  Add_Escape_Area_to_PS(5, 40, x2, y2, 1, 20);
  // The items reach x 720 and y 500 of the area: a smaller screen (800 x 500) scrolls them.
  const bool hbar = x2 - 5 < Main_Sheet_Width, vbar = y2 - 40 < Main_Sheet_Height;
  const int area = Create_View_Area(5, 40, x2, y2, hbar ? 1 : 0, vbar ? 1 : 0);
  MainSheetCopy& c = Copy();
  Load_Main_Sheet_Copy(Kellerwand_Data, c);
  Set_F1_Id_PS(7);  // F1 shows the help as the frame's "?" does
  Activate_Prop_Sheet();

  for (;;) {
    if (c.nad_button) {  // the national-annex button was pressed in the last pass
      c.nad_button = 0;
      Open_Nad_Auswahl();
    }
    Clear_View_Area(area);
    if (c.lagerung == 2) Convert_Main_Sheet_Supports(Kellerwand_Data, c);
    Add_Main_Sheet_Items(area, c);
    Update_View_Area(area);
    const MainSheetSystem vorher = Main_Sheet_System(c);
    const int id = Edit_Prop_Sheet();
    Store_Main_Sheet_Copy(c, Kellerwand_Data);
    // The next pass shows what the record now holds. A slope ticked without a height is
    // dropped when the user leaves the fields for anything but another edit in the sheet.
    Reflect_Stored_Main_Sheet_Values(Kellerwand_Data, c, id != 20);

    // A value the calculation would refuse is refused here: an edit that brings a new refusal
    // says so at once, and nothing leaves the sheet (sub-sheets, calculation, print, saving)
    // while one stands; "beenden ohne zu speichern" stays open.
    std::string grund;
    const bool abgelehnt = Check_Kellerwand_Blatt(&Kellerwand_Data, KW_BLATT_HAUPT, &grund) != 0;
    if (!abgelehnt) Gezeigte_Ablehnung.clear();
    if (abgelehnt && id >= 1 && id <= 6) {
      Show_Datenfehler(grund);
      Gezeigte_Ablehnung = grund;
      continue;
    }

    switch (id) {
      case 1: Edit_Lasten_Sheet(&Kellerwand_Data.Lasten); break;
      case 2: Edit_Boden_Sheet(&Kellerwand_Data); break;
      case 3: Edit_Druck_Sheet(&Kellerwand_Data.Druck, Kellerwand_Data.Material); break;
      case 4: {
        Edit_Nachweisparameter_Sheet(&Kellerwand_Data.Parameter);
        const MwBemop* mw = Kellerwand_Data.Parameter.Mw;
        if (Kellerwand_Data.Material == KW_MAUERWERK && Kellerwand_Data.Knicklaenge < 0.001 && mw != nullptr &&
            mw->nw_knicken)
          PrintMessage("%s", "Der Knicksicherheitsnachweis ist aktiviert.\nBitte geben Sie die Knicklänge an"_cp);
        break;
      }
      case 5: Show_Report(0); break;
      case 6: Show_Report(1); break;
      case 7: Helpview("GLOBAL_DPL_045"); break;
      case 8: {
        const int mode = Ask_Finish_Mode();
        if (mode < 0) break;
        if (mode == 1 && abgelehnt) {
          Show_Datenfehler(grund);
          Gezeigte_Ablehnung = grund;
          break;
        }
        Delete_View_Area(area);
        Undefine_Prop_Sheet();
        return mode;
      }
      case 20:
        if (!Handle_View_Area_Event(area)) break;
        Follow_Main_Sheet_Knicklaenge(Kellerwand_Data, vorher, c);
        // What was edited is stored at once, so that the next pass shows it as stored.
        Store_Main_Sheet_Copy(c, Kellerwand_Data);
        Reflect_Stored_Main_Sheet_Values(Kellerwand_Data, c, false);
        if (Check_Kellerwand_Blatt(&Kellerwand_Data, KW_BLATT_HAUPT, &grund) != 0) {
          if (c.click != 0 || grund != Gezeigte_Ablehnung) Show_Datenfehler(grund);
          c.click = 0;
          Gezeigte_Ablehnung = grund;
          break;
        }
        Gezeigte_Ablehnung.clear();
        if (c.click != 0) {
          const int click = c.click;
          c.click = 0;
          if (click == MAIN_CLICK_LASTEN) Edit_Lasten_Sheet(&Kellerwand_Data.Lasten);
          else Edit_Boden_Sheet(&Kellerwand_Data);
        }
        break;
      default: break;
    }
  }
}

int Ask_Finish_Mode() {
  int& centre_x = Finish_Centre_X;
  int& centre_y = Finish_Centre_Y;
  if (centre_x < 0) {
    centre_x = NPIXEL_X / 2;
    centre_y = NPIXEL_Y / 2;
  }
  int w = std::min(NPIXEL_X, 280) - 40;
  int height = 155;
  const bool slider = NPIXEL_Y < 175;
  if (slider) {
    height = NPIXEL_Y - 20;
    w -= 17;
  }
  QWTSheetRect r{centre_x - (w + 20) / 2, centre_y - 77, 0, 0};
  r.x2 = r.x1 + w + 20;
  r.y2 = r.y1 + height;
  Check_Prop_Sheet_Frames(&r);

  Define_Prop_Sheet(r.x1, r.y1, r.x2, r.y2, 1, 0, "BEARBEITUNG BEENDEN", 16, 1);
  Add_Dialog_Buttons(r, 30, 10, "FINISH_DPL_000", POINTER_ON_OK);

  const int ax1 = r.x1 + 10, ay1 = r.y1 + 40, ax2 = r.x2 - 10, ay2 = r.y2 - 36;
  Add_Escape_Area_to_PS(ax1, ay1, ax2, ay2, 1, 20);
  const int area = Create_View_Area(ax1, ay1, ax2, ay2, 0, slider ? 1 : 0);
  int mode = 1;
  Add_Text_to_View_Area(area, 20, 20, "Bearbeitungszustand", Sheet_Font_Bold, BLACK_CI, 0);
  Add_Radiobutton_to_View_Area(area, 40, 38, "speichern und beenden", Sheet_Font_Normal, BLACK_CI, 1, &mode, nullptr);
  Add_Radiobutton_to_View_Area(area, 40, 56, "beenden ohne zu speichern", Sheet_Font_Normal, BLACK_CI, 0, &mode,
                               nullptr);
  Update_View_Area(area);

  int result = -1;
  for (bool done = false; !done;) {
    switch (Edit_Prop_Sheet()) {
      case 2:
        result = mode;
        done = true;
        break;
      case 1: done = true; break;
      case 20: Handle_View_Area_Event(area); break;
      default: break;
    }
  }
  Close_Dialog_Sheet(area, &centre_x, &centre_y);
  return result;
}
