// Message boxes of the wall's read, write and data errors (see error_boxes.h).
#include "wall/error_boxes.h"

#include "text/cp850.h"
#include "qwt/message_box.h"

namespace {

int Show_Box(const char* text, int code) {
  Init_Message();
  Fill_Message(text);
  Draw_Message();  // returns when the user has closed the box
  return code;
}

// The box of a file error with a second line naming the field (none for an empty field).
int Show_Box_Feld(const char* text, const char* zeile, const std::string& feld, int code) {
  if (feld.empty()) return Show_Box(text, code);
  Init_Message();
  Fill_Message(text);
  Fill_Message((zeile + feld).c_str());
  Draw_Message();
  return code;
}

}  // namespace

int Show_Lesefehler() { return Show_Box("Lesefehler !!!", KW_LESEFEHLER); }
int Show_Schreibfehler() { return Show_Box("Schreibfehler !!!", KW_SCHREIBFEHLER); }
int Show_Datenfehler() { return Show_Box("Datenfehler !!!", KW_DATENFEHLER); }

int Show_Lesefehler(const std::string& feld) {
  return Show_Box_Feld("Lesefehler !!!", "unlesbarer oder unzulässiger Wert: "_cp, feld, KW_LESEFEHLER);
}

int Show_Schreibfehler(const std::string& feld) {
  return Show_Box_Feld("Schreibfehler !!!", "nicht wieder lesbarer Wert: ", feld, KW_SCHREIBFEHLER);
}

int Show_Schreibfehler_Grund(const std::string& grund) {
  return Show_Box_Feld("Schreibfehler !!!", "", grund, KW_SCHREIBFEHLER);
}

int Show_Datenfehler(const std::string& grund) {
  return Show_Box_Feld("Datenfehler !!!", "", grund, KW_DATENFEHLER);
}
