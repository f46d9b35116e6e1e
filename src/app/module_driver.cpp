// The module driver of the basement wall (see module_driver.h).
#include "app/module_driver.h"

#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "wall/error_boxes.h"
#include "wall/kellerwand.h"
#include "wall/kellerwand_file.h"
#include "app/main_sheet.h"
#include "app/nad_auswahl.h"
#include "wall/module_state.h"
#include "report/wall_report.h"
#include "base/working_files.h"
#include "options/bemop_settings.h"
#include "qwt/message_box.h"
#include "qwt/shell.h"
#include "text/cp850.h"
#include "standards/nad_satz.h"

namespace {

std::string Temp_Suffix() { return std::string(Input_File_Suffix) + SAVE_TEMP_SUFFIX; }

// The host path of a prefixed working file, or "" when the name is too long.
std::string Host_Path(const char* suffix) {
  const char* name = Get_Prefixed_Name(suffix);
  return name == nullptr ? "" : QWT_Map_Path(name);
}

// True when the new file reads back with the program's own reader: only then may it replace
// the old one (a value the reader refuses would otherwise cost the user the wall).
// `feld` takes the field the reader refused ("" when none is known).
bool Temp_File_Reads(const char* suffix, std::string* feld) {
  feld->clear();
  FILE* f = Open_Prefixed_File(suffix, "r");
  if (f == nullptr) return false;
  const int r = Check_Kellerwand_Lesbar(f, feld);
  Close_Owned_File(f);
  return r == 0;
}

// The box of an input file that cannot be read: the field in the sheet's words, the file and
// the line, and the offer of a new wall. True when the person takes the new wall.
bool Ask_Neue_Wand(const std::string& feld, int zeile) {
  const char* name = Get_Prefixed_Name(Input_File_Suffix);
  Init_Message();
  Fill_Message("Lesefehler !!!");
  if (!feld.empty()) Fill_Message(("unlesbarer oder unzulässiger Wert: "_cp + feld).c_str());
  std::string ort = std::string("Datei ") + (name != nullptr ? name : Input_File_Suffix);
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
    if (r == 0) return 1;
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

int Save_Wall_Input() {
  const std::string temp_suffix = Temp_Suffix();
  const std::string temp = Host_Path(temp_suffix.c_str());
  const std::string target = Host_Path(Input_File_Suffix);
  FILE* f = temp.empty() || target.empty() ? nullptr : Open_Prefixed_File(temp_suffix.c_str(), "w");
  if (f == nullptr) {
    Show_Schreibfehler();
    return 0;
  }
  // The new file keeps the access rights of the one it replaces.
  struct stat st;
  if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(::fileno(f), st.st_mode & 07777);
  const int written = Write_Kellerwand(f, &Kellerwand_Data);  // shows "Schreibfehler !!!" itself
  const int closed = Close_Owned_File(f);
  if (written != 0) {
    std::remove(temp.c_str());
    return 0;
  }
  std::string feld;
  if (closed == 0 && !Temp_File_Reads(temp_suffix.c_str(), &feld)) {
    std::remove(temp.c_str());
    Show_Schreibfehler(feld);
    return 0;
  }
  if (closed != 0 || std::rename(temp.c_str(), target.c_str()) != 0) {
    std::remove(temp.c_str());
    Show_Schreibfehler();
    return 0;
  }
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
  if (!Load_Wall_Input()) return 0;
  if (Edit_Wall_Main_Sheet() != 1) return 0;

  Remove_Prefixed_File(Report_File_Suffix);
  if (!Save_Wall_Input()) return 0;
  if (Create_Wall_Report(&Kellerwand_Data, 0) != 0) Show_Schreibfehler();
  return 1;
}
