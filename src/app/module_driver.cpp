// The module driver of the basement wall (see module_driver.h).
#include "app/module_driver.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "base/file_owner.h"

#include "wall/error_boxes.h"
#include "wall/kellerwand.h"
#include "wall/input_places.h"
#include "wall/kellerwand_file.h"
#include "app/main_sheet.h"
#include "app/nad_auswahl.h"
#include "wall/module_state.h"
#include "report/wall_report.h"
#include "base/working_files.h"
#include "ui/calc_screen_hooks.h"
#include "bemop/bemop_settings.h"
#include "qwt/file_replacement.h"
#include "zev/report_renderer.h"
#include "qwt/message_box.h"
#include "qwt/shell.h"
#include "text/cp850.h"
#include "standards/nad_satz.h"

namespace {

// The host path of a prefixed working file, or "" when the name is too long.
std::string Host_Path(const char* suffix) {
  const char* name = Get_Prefixed_Name(suffix);
  return name == nullptr ? "" : QWT_Map_Path(name);
}

// The input file's name as the program's messages name it.
std::string Input_File_Name() {
  const char* name = Get_Prefixed_Name(Input_File_Suffix);
  return name != nullptr ? name : Input_File_Suffix;
}

// True when the new file reads back with the program's own reader: only then may it replace
// the old one (a value the reader refuses would otherwise cost the user the wall).
// `feld` takes the field the reader refused ("" when none is known).
// `orte` takes where the new file holds the values of its soil block.
bool Temp_File_Reads(const std::string& temp, std::string* feld, std::vector<EingabeOrt>* orte) {
  feld->clear();
  FILE* f = Open_Owned_File(temp.c_str(), "r", FILE_OWNER_PROGRAM);
  if (f == nullptr) return false;
  const int r = Check_Kellerwand_Lesbar(f, feld, orte);
  Close_Owned_File(f);
  return r == 0;
}

// The lines that say what the report of this session (written by "Bemessung durchführen" or
// "Ergebnisse drucken") shows when its values are not saved: the input file, when there is
// one, keeps what was saved before; a wall that was never saved has no input file at all, its
// report belongs to none, and its values are lost.
std::vector<std::string> Report_Of_Unsaved_Values() {
  const char* report = Get_Prefixed_Name(Report_File_Suffix);
  const std::string name = report != nullptr ? report : Report_File_Suffix;
  const std::string path = Host_Path(Input_File_Suffix);
  struct stat st;
  const bool saved_before = !path.empty() && ::stat(path.c_str(), &st) == 0;
  std::vector<std::string> lines{"Der Bericht " + name + " (und sein PDF, wenn gedruckt wurde) zeigt die Eingaben"};
  if (saved_before) {
    lines.push_back("dieser Sitzung. Wurden sie geändert, gehört er nicht zur Eingabedatei"_cp);
    lines.push_back(Input_File_Name() + ", die unverändert bleibt."_cp);
    lines.push_back("Vor dem Weitergeben die Wand neu berechnen oder die Eingaben speichern."_cp);
  } else {
    lines.push_back("dieser Sitzung. Die Wand wurde nie gespeichert: zu ihm gehört keine"_cp);
    lines.push_back("Eingabedatei, und diese Eingaben sind nirgends abgelegt.");
    lines.push_back("Vor dem Weitergeben die Wand eingeben, berechnen und speichern.");
  }
  return lines;
}

// "beenden ohne zu speichern" after "Bemessung durchführen" or "Ergebnisse drucken": the report
// (and its PDF) of this session stay beside the input file. The box says what they show before
// the program ends.
void Say_Report_Of_Unsaved_Values() {
  Init_Message();
  Set_Message_Title("Hinweis");
  Fill_Message("Beendet ohne zu speichern.");
  for (const std::string& line : Report_Of_Unsaved_Values()) Fill_Message(line.c_str());
  Draw_Message();
}

// The box of an input file that cannot be read: the field in the sheet's words, the file and
// the line, and the offer of a new wall. True when the person takes the new wall.
bool Ask_Neue_Wand(const std::string& feld, int zeile) {
  Init_Message();
  Fill_Message("Lesefehler !!!");
  if (!feld.empty()) Fill_Message(("unlesbarer oder unzulässiger Wert: "_cp + feld).c_str());
  std::string ort = "Datei " + Input_File_Name();
  if (zeile > 0) ort += ", Zeile " + std::to_string(zeile);
  Fill_Message(ort.c_str());
  Fill_Message("Neue Wand beginnen? Die Datei bleibt unverändert, bis gespeichert wird."_cp);
  return Answer_is_Yes(0) != 0;
}

}  // namespace

int Load_Wall_Input() {
  const std::string path = Host_Path(Input_File_Suffix);
  struct stat st;
  if (!path.empty() && ::stat(path.c_str(), &st) == 0) {
    FILE* f = Open_Prefixed_File(Input_File_Suffix, "r");
    std::string feld;
    int zeile = 0;
    int r = KW_LESEFEHLER;
    if (f != nullptr) {
      r = Read_Kellerwand_Still(f, &Kellerwand_Data, &feld, &zeile);
      Close_Owned_File(f);
    }
    if (r == 0) {
      // A refusal of a value only the file holds names its place in this file (by this name).
      Set_Eingabedatei(&Kellerwand_Data, Input_File_Name());
      return 1;
    }
    if (!Ask_Neue_Wand(feld, zeile)) return 0;
    // A new wall in place of the unreadable one; the file stays as it is until a save.
    Reset_Kellerwand(&Kellerwand_Data);
  }
  if (Init_Kellerwand(&Kellerwand_Data) != 0) {
    Show_Datenfehler();
    return 0;
  }
  return 1;
}

int Save_Wall_Input(const std::vector<std::string>& danach) {
  const std::string target = Host_Path(Input_File_Suffix);
  // "Schreibfehler !!!" with the reason (when known), the file, what became of the input and
  // the caller's lines.
  const auto nicht_gespeichert = [&target, &danach](const std::string& grund, int fehler) {
    const std::string datei = "Datei " + cp850::From_Utf8(target.empty() ? Input_File_Suffix : target) +
                              (fehler != 0 ? ": " + cp850::From_Utf8(std::strerror(fehler)) : std::string());
    std::vector<std::string> zeilen{grund, datei, "Die Eingabe ist nicht gespeichert; die Datei bleibt unverändert."_cp};
    zeilen.insert(zeilen.end(), danach.begin(), danach.end());
    Show_Schreibfehler_Zeilen(zeilen);
  };
  QwtReplacement file;
  const int begun = target.empty() ? QWT_REPLACE_FAILED : QWT_Begin_Replacement(&file, target.c_str(), SAVE_TEMP_SUFFIX);
  if (begun == QWT_REPLACE_BUSY) {
    // Two runs of one wall saving at the same moment: this one gives way, the other one's
    // save stands.
    nicht_gespeichert("Ein anderer Programmlauf speichert gerade dieselbe Wand.", 0);
    return 0;
  }
  if (begun != QWT_REPLACE_OK) {
    nicht_gespeichert("", target.empty() ? ENAMETOOLONG : file.error);
    return 0;
  }
  if (Write_Kellerwand_Still(file.stream, &Kellerwand_Data) != 0) {
    QWT_Abandon_Replacement(&file);
    nicht_gespeichert("", file.error);
    return 0;
  }
  // Every byte on the disk (flushed and closed without error) before it is read back.
  if (QWT_End_Replacement_Writing(&file) != QWT_REPLACE_OK) {
    const int fehler = file.error;
    QWT_Abandon_Replacement(&file);
    nicht_gespeichert("", fehler);
    return 0;
  }
  std::string feld;
  std::vector<EingabeOrt> orte;
  if (!Temp_File_Reads(file.temp, &feld, &orte)) {
    QWT_Abandon_Replacement(&file);
    nicht_gespeichert(feld.empty() ? std::string() : "nicht wieder lesbarer Wert: " + feld, 0);
    return 0;
  }
  if (QWT_Commit_Replacement(&file) != QWT_REPLACE_OK) {
    nicht_gespeichert("", file.error);
    return 0;
  }
  // The file on disk is now the one saved: its places stand for the values the wall holds (a
  // failed save above kept those of the file as opened, which is still there).
  Set_Eingabeorte(&Kellerwand_Data, std::move(orte));
  Set_Eingabedatei(&Kellerwand_Data, Input_File_Name());
  return 1;
}

int Run_Wall_Input() {
  Set_File_Prefix(Bauteilkennung);
  Set_Bemop_Stufe(2);
  Set_Bemop_Kriechen(1);
  Set_Bemop_Exposition(0);
  Set_Bemop_Normen(20);  // DIN 1045-1 and EN 1992-1-1 offered
  Init_Nad_Modul();
  Connect_Nad_Warnung();
  Install_Screen_Calc_Ui_Hooks();  // the calculation's progress, cancel and message boxes
  if (!Load_Wall_Input()) return 0;
  if (Edit_Wall_Main_Sheet() != 1) {
    if (Main_Sheet_Wrote_Report()) Say_Report_Of_Unsaved_Values();
    return 0;
  }

  // The report and its PDF both follow the saved input: a PDF printed before is written anew
  // from the new report. Nothing of them goes before the input is saved: a save that fails (or
  // a run ended during it) leaves report and PDF as they were, and when they show this
  // session's values, which are now stored nowhere, the box of the failed save says so.
  const std::string report = Host_Path(Report_File_Suffix);
  const std::string pdf = report.empty() ? std::string() : Zev_Pdf_Path(report);
  struct stat st;
  const bool mit_pdf = !report.empty() && ::stat(pdf.c_str(), &st) == 0;
  if (!Save_Wall_Input(Main_Sheet_Wrote_Report() ? Report_Of_Unsaved_Values() : std::vector<std::string>{})) return 0;
  // A report that cannot be written now leaves none rather than one of the values before.
  Remove_Wall_Report();
  if (Create_Wall_Report(&Kellerwand_Data, 0) != 0) {
    // The input is saved; only the report is missing (its own message said why).
    Show_Schreibfehler_Zeilen({"Bericht " + cp850::From_Utf8(report) + " nicht geschrieben.",
                               "Die Eingabe ist gespeichert: "_cp + cp850::From_Utf8(Host_Path(Input_File_Suffix))});
  } else if (mit_pdf) {
    ZevRenderResult r;
    if (Render_Zev_File(report.c_str(), pdf.c_str(), ZevRenderOptions{}, &r) != ZEV_RENDER_OK)
      Show_Schreibfehler_Zeilen({"PDF " + cp850::From_Utf8(pdf) + " nicht geschrieben: " +
                                     cp850::From_Utf8(r.os_error != 0 ? std::strerror(r.os_error) : r.error),
                                 "Die Eingabe und der Bericht sind gespeichert."});
  }
  return 1;
}
