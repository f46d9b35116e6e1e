// The report driver of the wall (see wall_report.h).
#include "report/wall_report.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "wall/error_list.h"
#include "wall/module_state.h"
#include "wall/position_text.h"
#include "text/cp850.h"
#include "base/file_owner.h"
#include "base/working_files.h"
#include "markup/free_text.h"
#include "markup/literature_list.h"
#include "markup/markup_format.h"
#include "report/annex_used.h"
#include "report/check_lines.h"
#include "zev/string_length.h"
#include "report/check_selection.h"
#include "earth/citation_texts.h"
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
#include "qwt/file_replacement.h"
#include "qwt/message_log.h"
#include "qwt/shell.h"
#include "zev/layout_calls.h"
#include "zev/report_renderer.h"
#include "base/report_format.h"

using namespace std::string_literals;

namespace {

int Letztes_Rechenergebnis = -1;

void Close_If_Open(FILE*& f) {
  if (f) Close_Owned_File(f);
  f = nullptr;
}

// The report being written: its temporary file beside the report until `Close_Report_File`
// renames it (one report at a time).
QwtReplacement& Report_Replacement() {
  static QwtReplacement file;
  return file;
}

std::string Reason(int error) { return error != 0 ? std::strerror(error) : "unbekannte Ursache"; }

// The report could not be written: the file, why, and what is left (the earlier report whole,
// or none). Texts in code page 850.
void Say_Report_Not_Written(const std::string& report, const std::string& why) {
  struct stat st {};
  const bool earlier = ::stat(report.c_str(), &st) == 0;
  PrintMessage("%s", ("Der Bericht " + report + " kann nicht geschrieben werden !!!\n" + why +
                      (earlier ? "\nDer bisherige Bericht bleibt unverändert."_cp : ""))
                         .c_str());
}

// The error list could not be created or written: the calculation's messages are missing.
void Say_Error_List_Not_Written(const char* name, int error) {
  PrintMessage("%s", ("Fehler beim Schreiben der Fehlerliste "s + (name ? name : "") + " !!!\n" + Reason(error) +
                      "\nDie Meldungen der Berechnung fehlen im Bericht.")
                         .c_str());
}

// The error list of the calculation is written as the report is: into a temporary file beside
// it, renamed over the list only when every message is on the disk, so that a list is whole or
// absent (a run killed during the calculation leaves the earlier list and report as they were).
// Null when the list cannot be begun; the reason is then said. A list that is not this
// calculation's must not stand beside its report: the earlier one goes (not when another run of
// the wall is writing it at this moment).
FILE* Begin_Error_List(QwtReplacement& list, const char* path, const std::string& name) {
  if (path == nullptr) {
    Say_Error_List_Not_Written(name.c_str(), ENAMETOOLONG);
    return nullptr;
  }
  const int begun = QWT_Begin_Replacement(&list, path, REPORT_TEMP_SUFFIX);
  if (begun == QWT_REPLACE_OK) {
    Begin_Free_Text(list.stream);  // "#SHOWTABLE", "0 0 0", "0 0 -1 -1"
    return list.stream;
  }
  if (begun != QWT_REPLACE_BUSY) ::unlink(path);
  Say_Error_List_Not_Written(name.c_str(), list.error);
  return nullptr;
}

// Renames the finished list over the earlier one; false (said, the earlier list removed) when a
// message did not reach the disk.
bool Commit_Error_List(QwtReplacement& list, const std::string& name) {
  if (QWT_Commit_Replacement(&list) == QWT_REPLACE_OK) return true;
  ::unlink(list.target.c_str());
  Say_Error_List_Not_Written(name.c_str(), list.error);
  return false;
}

std::string With_Annex(int code) {
  // Built at its length: neither name is cut. The annex named is the one whose values the
  // design used.
  return std::string(Get_Norm_Name(code, 0, 0)) + " / NA: " + Wall_Annex_Name();
}

// One entry of the numbered list of standards: "[n] " before its first line, its further
// lines (given with a leading blank) set under the text. A line longer than the list's width
// (the text width less its margin, as a check point's) would set the whole list smaller: it is
// broken after the last of its phrases (", ") that fits when that fills two thirds of the
// width, else at the last blank that fits but never before a word with a figure (an edition's
// year, a standard's number stay with the word before them) and never after "Ausgabe" (the
// edition stays whole); what it breaks off goes on at the head of the entry's next line where
// both fit, else on a line of its own, under the entry's text.
struct NumberedList {
  FILE* f;
  int number = 0;
  int indent = 0;
  std::string carry;  // the end of the entry's last line, broken off it
  void Entry_Line(const char* line) {
    char mark[16] = "";
    if (line[0] != ' ') {
      End_Entry();
      indent = Report_Snprintf(mark, sizeof mark, "[%d] ", ++number);
    } else {
      while (*line == ' ') ++line;
      Report_Snprintf(mark, sizeof mark, "%*s", indent, "");
    }
    std::string rest = std::string(mark) + (carry.empty() ? "" : carry + " ") + line;
    carry.clear();
    if (MT_String_Length(rest.c_str()) > Check_Point_Cells) {
      std::size_t phrase = std::string::npos, blank = std::string::npos;
      const std::size_t edition = rest.find("Ausgabe");
      for (std::size_t k = std::size_t(indent) + 1; k + 1 < rest.size() && k <= edition; ++k) {
        if (rest[k] != ' ' || MT_String_Length(rest.substr(0, k).c_str()) > Check_Point_Cells) continue;
        if (rest[k - 1] == ',' && 3 * MT_String_Length(rest.substr(0, k).c_str()) >= 2 * Check_Point_Cells)
          phrase = k;
        const std::size_t word_end = std::min(rest.find(' ', k + 1), rest.size());
        const bool figure = std::any_of(rest.begin() + long(k) + 1, rest.begin() + long(word_end),
                                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
        if (rest[k + 1] != ' ' && !figure) blank = k;
      }
      const std::size_t cut = phrase != std::string::npos ? phrase : blank;
      if (cut != std::string::npos) {
        Report_Printf(f, " %s\n", rest.substr(0, cut).c_str());
        carry = rest.substr(rest.find_first_not_of(' ', cut));
        rest.clear();
      }
    }
    if (!rest.empty()) Report_Printf(f, " %s\n", rest.c_str());
  }
  // The entry's broken-off end on a line of its own (before the next entry, a gap or the list's
  // end).
  void End_Entry() {
    if (carry.empty()) return;
    const std::string rest = carry;
    carry.clear();
    Entry_Line((" " + rest).c_str());
    End_Entry();
  }
};

void Write_Literature_Group(NumberedList& list, int code) {
  const char* lines[NORM_LITERATUR_ZEILEN_MAX] = {};
  const int n = Get_Norm_Literatur(code, lines);
  for (int i = 0; i < n; ++i) list.Entry_Line(lines[i] ? lines[i] : "");
  list.End_Entry();
  if (n > 0) std::fputs(" \n", list.f);
}

// The list of standards, numbered: first the texts the report's tables cite (their "[n]" in the
// legends of the earth-pressure tables are these numbers), then the standards of the wall's
// design. DIN 4085 (August 2017), when cited, is not listed a second time.
void Write_Standards_List(FILE* f, const Kellerwand* wall) {
  ZEV_reserveSpaceCM(f, 3.0f);
  ZEV_setBookmark(f, 0, "Vorschriften");
  std::fputs("#SHOWTABLE\n1 0 0\n Vorschriften\n0 0 -1 -1\n", f);
  std::fputs("#END_OF_TEXT\n", f);
  ZEV_setYPositionCM(f, 1, -0.6f);
  ZEV_setMarginsCM(f, 1, 0.4f, 0.0f);
  std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
  NumberedList list{f, 0, 0, {}};
  bool din4085_cited = false;
  const int cited = Count_Literature_References();
  for (int k = 1; k <= cited; ++k) {
    const char* text = Get_Literature_Reference(k);
    const char* general[NORM_LITERATUR_ZEILEN_MAX] = {};
    if (std::strcmp(text, zitat::Din4085_2017) == 0 && Get_Norm_Literatur(NORM_DIN4085, general) == 1 &&
        general[0] != nullptr) {
      din4085_cited = true;
      text = general[0];  // the wording of the list of standards
    }
    list.Entry_Line(markup::Make_Single_Line_Text(text).c_str());
  }
  list.End_Entry();
  if (cited > 0) std::fputs(" \n", f);
  if (!din4085_cited) Write_Literature_Group(list, NORM_DIN4085);
  const int norm = wall->Parameter.Norm;
  const bool masonry = wall->Material == KW_MAUERWERK;
  // The fire check's tables, when the report cites them: DIN 4102-4 (with DIN 4102-22) for a
  // wall to DIN 1045-1, EN 1992-1-2 (its annex only with the German set) for one to EN 1992-1-1.
  const WallPrintSwitches sw = Get_Wall_Print_Switches(wall);
  const bool fire = Fire_Check_Cited(wall, sw);
  if (norm == KW_NORM_DIN_2008 || norm == KW_NORM_DIN_2001) {
    // The actions and their combinations (the list of actions cites DIN 1055-100).
    Write_Literature_Group(list, NORM_DIN1055_100);
    Write_Literature_Group(list, masonry ? NORM_DIN1053_100 : NORM_DIN1045_1);
  } else if (norm == KW_NORM_EUROCODE) {
    Write_Literature_Group(list, NORM_EN1990);
    Write_Literature_Group(list, NORM_EN1991);
    Write_Literature_Group(list, masonry ? NORM_EN1996_1_1 : NORM_EN1992_1_1);
    // Units by class under the recommended values: fk from DIN 1053-100, Tables 4 and 5, where
    // EN 1996-1-1 has no value of its own (the material table says so): the list names it.
    if (masonry && wall->Ergebnisse.herleitung.mw_fk_din1053 != 0)
      Write_Literature_Group(list, NORM_DIN1053_100);
  }
  if (fire) Write_Literature_Group(list, sw.Brand_Eurocode ? NORM_EN1992_1_2 : NORM_DIN4102_4);
  std::fputs("#END_OF_TEXT\n", f);
  ZEV_setMarginsCM(f, 1, 0.0f, 0.0f);
}

void Write_Annex_Tables(FILE* f, int code) {
  ZEV_setBookmark(f, 0, "Parameter des nationalen Anhangs");
  Print_Nad_Lastfaktoren(f);
  if (code == NORM_EN1992_1_1) Print_Nad_Ec2_Parameter(f);
  else Print_Nad_Ec6_Parameter(f);
}

// The owner of the head block's callbacks: the wall as the calculation used it and its soil
// layers as the user entered them (the dimensions print a normalised coefficient beside its
// entered value, and the layers the soil sheet declares).
struct Head_Owner {
  const Kellerwand* wall;
  const KellerwandEingabeStand* entered;
  FILE* errors = nullptr;  // the error list of a refused calculation
};

// Why the calculation was refused, first under the title: the error list's messages (each
// names the field, its value and the bound it breaks) in bold, or "Datenfehler !!!" alone when
// the list holds none.
void Refusal_Callback(FILE* f, void* owner) {
  const std::vector<std::string> messages =
      Read_Err_List_Messages(static_cast<const Head_Owner*>(owner)->errors);
  std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
  if (messages.empty()) std::fputs(" \xCEHDatenfehler !!!\xCEr\n", f);
  for (const std::string& m : messages) {
    const std::size_t k = m.find_first_not_of(' ');
    Report_Printf(f, " \xCEH%s\xCEr\n", k == std::string::npos ? "" : m.c_str() + k);
  }
  std::fputs("#END_OF_TEXT\n", f);
}

void Sketch_Callback(FILE* f, void* owner) {
  Draw_Wall_Sketch(f, static_cast<const Head_Owner*>(owner)->wall);
}
void Dimensions_Callback(FILE* f, void* owner) {
  const Head_Owner& o = *static_cast<const Head_Owner*>(owner);
  Write_Wall_Dimensions(f, o.wall, o.entered->schichten, o.entered->schichtanzahl);
}
void Loads_Callback(FILE* f, void* owner) {
  Write_Wall_Loads(f, static_cast<const Head_Owner*>(owner)->wall);
}

}  // namespace

int Last_Wall_Calculation_Result() { return Letztes_Rechenergebnis; }
void Reset_Last_Wall_Calculation_Result() { Letztes_Rechenergebnis = -1; }

WallStandardText Get_Wall_Standard_Text(const Kellerwand* wall) {
  WallStandardText t{NORM_DIN1045_1988, {}};
  if (wall->Material == KW_MAUERWERK) {
    if (wall->Parameter.Norm == KW_NORM_EUROCODE) {
      t.code = NORM_EN1996_1_1;
      t.name = With_Annex(NORM_EN1996_1_1);
    } else {
      t.code = NORM_DIN1053_100;
      t.name = Get_Norm_Name(NORM_DIN1053_100, 0, 0);
    }
    return t;
  }
  Set_Norm_Ausgabe(Norm_Ausgabe_Of_Wand(wall->Parameter.Norm));
  const StbMaterialSatz& m = wall->Ergebnisse.material;
  if (!m.beton || m.anzahl_beton < 1) {
    // No material set yet (the calculation stopped before filling it): the wall's own design
    // standard names the head, never the oldest standard by default.
    t.code = wall->Parameter.Norm == KW_NORM_EUROCODE ? NORM_EN1992_1_1 : NORM_DIN1045_1;
  } else if (!m.neu) t.code = NORM_DIN1045_1988;
  else if (m.en1992_1) t.code = NORM_EN1992_1_1;
  else if (m.oenorm) t.code = NORM_OENORM_B4700;
  else if (m.din_fb) t.code = NORM_DIN_FB102;
  else t.code = NORM_DIN1045_1;
  t.name = t.code == NORM_EN1992_1_1 ? With_Annex(NORM_EN1992_1_1) : std::string(Get_Norm_Name(t.code, 0, 0));
  return t;
}

std::string Format_Wall_Subtitle(const std::string& standard_name) {
  return " Bemessung nach " + standard_name;
}

FILE* Open_Report_File(const char* position_number, const char* position_title, int no_new_page) {
  QwtReplacement& file = Report_Replacement();
  QWT_Abandon_Replacement(&file);
  const char* name = Get_Prefixed_Name(Report_File_Suffix);
  if (name == nullptr) {
    Say_Report_Not_Written(Report_File_Suffix, "Der Name ist zu lang.");
    return nullptr;
  }
  const std::string report = QWT_Map_Path(name);
  const int begun = QWT_Begin_Replacement(&file, report.c_str(), REPORT_TEMP_SUFFIX);
  if (begun != QWT_REPLACE_OK) {
    Say_Report_Not_Written(report, begun == QWT_REPLACE_BUSY
                                       ? "Eine andere Berechnung derselben Wand schreibt ihn gerade."
                                       : Reason(file.error));
    return nullptr;
  }
  FILE* f = file.stream;
  if (no_new_page == 0) std::fputs("#NEWPAGE\n", f);
  ZEV_setFlags(f, 896);
  ZEV_setLayout(f, 4113);
  std::fputs("#CONTENTS\n", f);
  const std::string number = markup::Make_Single_Line_Text(position_number ? position_number : "");
  const std::string title = markup::Make_Single_Line_Text(position_title ? position_title : "");
  if (!number.empty()) {
    Report_Printf(f, " POS. %s", number.c_str());
    if (!title.empty()) Report_Printf(f, ": %s", title.c_str());
  } else if (!title.empty()) {
    Report_Printf(f, " %s", title.c_str());
  }
  std::fputs(" \n", f);
  return f;
}

int Close_Report_File(FILE* report) {
  QwtReplacement& file = Report_Replacement();
  if (report == nullptr || report != file.stream) return 1;
  ZEV_markReportEnd(report);
  // The PDF of the earlier report goes before the report changes: a PDF beside a report is
  // always the PDF of that report (a failed print later leaves none rather than the old one).
  if (QWT_End_Replacement_Writing(&file) == QWT_REPLACE_OK) Remove_Report_Pdf(file.target);
  if (QWT_Commit_Replacement(&file) == QWT_REPLACE_OK) return 0;
  Say_Report_Not_Written(file.target, Reason(file.error));
  return 1;
}

void Abandon_Report_File() { QWT_Abandon_Replacement(&Report_Replacement()); }

int Remove_Report_Pdf(const std::string& report) {
  const std::string pdf = Zev_Pdf_Path(report);
  if (::unlink(pdf.c_str()) == 0 || errno == ENOENT) return 0;
  const int error = errno;
  PrintMessage("%s", ("Das PDF " + pdf + " des vorigen Berichts kann nicht entfernt werden !!!\n" + Reason(error) +
                      "\nEs gehört nicht zum neuen Bericht."_cp)
                         .c_str());
  return 1;
}

void Remove_Wall_Report() {
  const char* name = Get_Prefixed_Name(Report_File_Suffix);
  if (name == nullptr) return;
  const std::string report = QWT_Map_Path(name);
  Remove_Report_Pdf(report);
  Remove_Prefixed_File(Report_File_Suffix);
}

int Create_Wall_Report(Kellerwand* wall, int stop_on_error, bool interactive) {
  if (!wall) return 1;
  const std::string error_name = Error_File_Suffix;
  const char* error_path = Get_Prefixed_Name(error_name.c_str());
  const std::string error_file = error_path != nullptr ? error_path : error_name;
  QwtReplacement list;
  FILE* errors = Begin_Error_List(list, error_path, error_file);
  bool list_said = errors == nullptr;  // one message for the error list
  // The report describes the record as the calculation used it; afterwards it holds again what
  // the user entered.
  const KellerwandEingabeStand eingabe = Save_Kellerwand_Eingabe(wall);
  struct Zurueck {
    Kellerwand* w;
    const KellerwandEingabeStand& e;
    ~Zurueck() { Restore_Kellerwand_Eingabe(w, e); }
  } zurueck{wall, eingabe};
  const int result = Calc_Kellerwand(wall, errors, interactive);
  Letztes_Rechenergebnis = result;
  const bool stop = result != 0 && stop_on_error != 0;
  if (errors) {
    if (stop) std::fputs("#END_OF_TEXT\n", errors);  // the list stands alone, closed
    errors = nullptr;                                // the replacement closes it
    list_said = !Commit_Error_List(list, error_file);
  }
  errno = 0;
  errors = list_said ? nullptr : Open_Prefixed_File(error_name.c_str(), "r", FILE_OWNER_REPORT);
  if (!errors && !list_said) Say_Error_List_Not_Written(error_file.c_str(), errno);

  if (stop) {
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
  Reset_Literature_List();  // the citations of this report are numbered from 1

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
  Head_Owner owner{wall, &eingabe};
  head.owner = &owner;
  head.sketch = Sketch_Callback;
  head.dimensions = Dimensions_Callback;
  head.show_block = 1;

  if (result != 0) {
    // A refused calculation opens with the refusal: the messages of the error list (field,
    // value, bound) right under the title; the sketch and the dimensions below show the wall as
    // entered, refused data too, and nothing of a result.
    owner.errors = errors;
    head.after_title = Refusal_Callback;
    Write_Report_Head_Block(report, &head);
  } else {
    head.block_title = "Belastung";
    head.block = Loads_Callback;
    Write_Report_Head_Block(report, &head);
    Write_Annex_Deviation_Lines(report, wall);
    // The messages of a calculation that went through (a point that cannot be designed, a load
    // left out, ...) stand before the results they concern.
    if (errors && !Read_Err_List_Messages(errors).empty()) {
      ZEV_reserveSpaceCM(report, 3.0f);
      std::fputs("#SHOWTABLE\n1 0 0\n Meldungen der Berechnung\n0 0 -1 -1\n#END_OF_TEXT\n", report);
      ZEV_setYPositionCM(report, 1, -0.6f);
      Copy_Err_List(report, errors);
    }
    Write_Wall_Results(report, wall);
    if (wall->Druck.Druck_Vorschriften) Write_Standards_List(report, wall);
    if (wall->Druck.Druck_NDP_Liste && (standard.code == NORM_EN1992_1_1 || standard.code == NORM_EN1996_1_1))
      Write_Annex_Tables(report, standard.code);
  }

  Close_If_Open(errors);
  // The report replaces the earlier one only when every byte of it is on the disk.
  return Close_Report_File(report);
}
