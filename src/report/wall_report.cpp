// The report driver of the wall (see wall_report.h).
#include "report/wall_report.h"

#include "wall/error_list.h"
#include "wall/module_state.h"
#include "wall/position_text.h"
#include "text/cp850.h"
#include "base/file_owner.h"
#include "base/working_files.h"
#include "markup/markup_format.h"
#include "report/report_head_block.h"
#include "wallcalc/wall_calculation.h"
#include "report/wall_dimensions.h"
#include "report/wall_loads.h"
#include "report/wall_palette.h"
#include "report/wall_results.h"
#include "report/wall_sketch.h"
#include "standards/nad_ec0.h"
#include "standards/nad_ec2.h"
#include "standards/nad_ec6.h"
#include "standards/nad_satz.h"
#include "standards/norm_literature.h"
#include "standards/norm_names.h"
#include "standards/standard_codes.h"
#include "zev/layout_calls.h"

namespace {

// Norm codes of the head and the standards list.
constexpr int NORM_DIN1045_1988 = 0;
constexpr int NORM_DIN1045_1 = 1;
constexpr int NORM_DIN_FB102 = 2;
constexpr int NORM_OENORM = 3;
constexpr int NORM_EN1992 = 4;
constexpr int NORM_DIN1053_100 = 9;
constexpr int NORM_EN1990 = 11;
constexpr int NORM_ALLGEMEIN = 14;
constexpr int NORM_EN1996 = 22;
constexpr int NORM_EN1991 = 23;

void Close_If_Open(FILE*& f) {
  if (f) Close_Owned_File(f);
  f = nullptr;
}

std::string With_Annex(int code) {
  // Built at its length: neither name is cut.
  return std::string(Get_Norm_Name(code, 0, 0)) + " / NA: " + Get_Nad_Name();
}

void Write_Literature_Group(FILE* f, int code) {
  const char* lines[NORM_LITERATUR_ZEILEN_MAX] = {};
  const int n = Get_Norm_Literatur(code, lines);
  for (int i = 0; i < n; ++i) std::fprintf(f, " %s\n", lines[i] ? lines[i] : "");
  if (n > 0) std::fputs(" \n", f);
}

void Write_Standards_List(FILE* f, const Kellerwand* wall) {
  ZEV_reserveSpaceCM(f, 3.0f);
  ZEV_setBookmark(f, 0, "Vorschriften");
  std::fputs("#SHOWTABLE\n1 0 0\n Vorschriften\n0 0 -1 -1\n", f);
  std::fputs("#END_OF_TEXT\n", f);
  ZEV_setYPositionCM(f, 1, -0.6f);
  ZEV_setMarginsCM(f, 1, 0.4f, 0.0f);
  std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
  Write_Literature_Group(f, NORM_ALLGEMEIN);
  const int norm = wall->Parameter.Norm;
  const bool masonry = wall->Material == KW_MAUERWERK;
  if (norm == 0 || norm == 1) {
    Write_Literature_Group(f, masonry ? NORM_DIN1053_100 : NORM_DIN1045_1);
  } else if (norm == KW_NORM_EUROCODE) {
    Write_Literature_Group(f, NORM_EN1990);
    Write_Literature_Group(f, NORM_EN1991);
    Write_Literature_Group(f, masonry ? NORM_EN1996 : NORM_EN1992);
  }
  std::fputs("#END_OF_TEXT\n", f);
  ZEV_setMarginsCM(f, 1, 0.0f, 0.0f);
}

void Write_Annex_Tables(FILE* f, int code) {
  ZEV_setBookmark(f, 0, "Parameter des nationalen Anhangs");
  Print_Nad_Lastfaktoren(f);
  if (code == NORM_EN1992) Print_Nad_Ec2_Parameter(f);
  else Print_Nad_Ec6_Parameter(f);
}

void Sketch_Callback(FILE* f, void* owner) { Draw_Wall_Sketch(f, static_cast<const Kellerwand*>(owner)); }
void Dimensions_Callback(FILE* f, void* owner) {
  Write_Wall_Dimensions(f, static_cast<const Kellerwand*>(owner));
}
void Loads_Callback(FILE* f, void* owner) { Write_Wall_Loads(f, static_cast<const Kellerwand*>(owner)); }

}  // namespace

WallStandardText Get_Wall_Standard_Text(const Kellerwand* wall) {
  WallStandardText t{NORM_DIN1045_1988, {}};
  if (wall->Material == KW_MAUERWERK) {
    if (wall->Parameter.Norm == KW_NORM_EUROCODE) {
      t.code = NORM_EN1996;
      t.name = With_Annex(NORM_EN1996);
    } else {
      t.code = NORM_DIN1053_100;
      t.name = Get_Norm_Name(NORM_DIN1053_100, 0, 0);
    }
    return t;
  }
  Set_Norm_Ausgabe(wall->Parameter.Norm == 1);
  const StbMaterialSatz& m = wall->Ergebnisse.material;
  if (!m.beton || m.anzahl_beton < 1) {
    // No material set yet (the calculation stopped before filling it): the wall's own design
    // standard names the head, never the oldest standard by default.
    t.code = wall->Parameter.Norm == KW_NORM_EUROCODE ? NORM_EN1992 : NORM_DIN1045_1;
  } else if (!m.neu) t.code = NORM_DIN1045_1988;
  else if (m.en1992_1) t.code = NORM_EN1992;
  else if (m.oenorm) t.code = NORM_OENORM;
  else if (m.din_fb) t.code = NORM_DIN_FB102;
  else t.code = NORM_DIN1045_1;
  t.name = t.code == NORM_EN1992 ? With_Annex(NORM_EN1992) : std::string(Get_Norm_Name(t.code, 0, 0));
  return t;
}

std::string Format_Wall_Subtitle(const std::string& standard_name) {
  return " Bemessung nach " + standard_name;
}

FILE* Open_Report_File(const char* position_number, const char* position_title, int no_new_page) {
  FILE* f = Open_Prefixed_File(Report_File_Suffix, "w", FILE_OWNER_REPORT);
  if (!f) return nullptr;
  if (no_new_page == 0) std::fputs("#NEWPAGE\n", f);
  ZEV_setFlags(f, 896);
  ZEV_setLayout(f, 4113);
  std::fputs("#CONTENTS\n", f);
  const std::string number = markup::Make_Single_Line_Text(position_number ? position_number : "");
  const std::string title = markup::Make_Single_Line_Text(position_title ? position_title : "");
  if (!number.empty()) {
    std::fprintf(f, " POS. %s", number.c_str());
    if (!title.empty()) std::fprintf(f, ": %s", title.c_str());
  } else if (!title.empty()) {
    std::fprintf(f, " %s", title.c_str());
  }
  std::fputs(" \n", f);
  return f;
}

int Create_Wall_Report(Kellerwand* wall, int stop_on_error) {
  if (!wall) return 1;
  const std::string error_name = Error_File_Suffix;
  FILE* errors = Open_Err_List(Get_Prefixed_Name(error_name.c_str()));
  // The report describes the record as the calculation used it; afterwards it holds again what
  // the user entered.
  const KellerwandEingabeStand eingabe = Save_Kellerwand_Eingabe(wall);
  struct Zurueck {
    Kellerwand* w;
    const KellerwandEingabeStand& e;
    ~Zurueck() { Restore_Kellerwand_Eingabe(w, e); }
  } zurueck{wall, eingabe};
  const int result = Calc_Kellerwand(wall, errors);
  Close_If_Open(errors);
  errors = Open_Prefixed_File(error_name.c_str(), "r+", FILE_OWNER_REPORT);
  if (errors) std::fseek(errors, 0, SEEK_END);

  if (result != 0 && stop_on_error != 0) {
    if (errors) std::fputs("#END_OF_TEXT\n", errors);
    Close_If_Open(errors);
    return 1;
  }

  FILE* report = Open_Report_File(Position_Nummer, Position_Titel, 1);
  if (!report) {
    Close_If_Open(errors);
    return 1;
  }

  Init_Farbpalette();
  Set_Sketch_Colours(28, 23, 14, 15);

  const WallStandardText standard = Get_Wall_Standard_Text(wall);
  const std::string subtitle = Format_Wall_Subtitle(standard.name);

  ReportHeadBlock head;
  Init_Report_Head_Block(&head);
  head.subtitle = subtitle.c_str();
  head.title = wall->Material == KW_MAUERWERK ? "Kelleraußenwand aus Mauerwerk"_cp
                                              : "Kelleraußenwand aus Stahlbeton"_cp;
  head.picture_number = -1;
  head.picture_width = 0.0;
  head.title_offset = -0.6;
  head.owner = wall;
  head.sketch = Sketch_Callback;
  head.dimensions = Dimensions_Callback;
  head.show_block = 1;

  if (result != 0) {
    // Refused data draw no wall: its sketch would show the impossible values.
    if (result == CALC_BAD_WALL_DATA) head.sketch = nullptr;
    Write_Report_Head_Block(report, &head);
    if (errors) {
      std::rewind(errors);
      Copy_Err_List(report, errors);
    }
  } else {
    head.block_title = "Belastung";
    head.block = Loads_Callback;
    Write_Report_Head_Block(report, &head);
    Write_Wall_Results(report, wall);
    if (wall->Druck.vorschriften) Write_Standards_List(report, wall);
    if (wall->Druck.ndp_liste && (standard.code == NORM_EN1992 || standard.code == NORM_EN1996))
      Write_Annex_Tables(report, standard.code);
  }

  Close_If_Open(errors);
  Close_Owned_File(report);
  return 0;
}
