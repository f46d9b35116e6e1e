// Message boxes of the wall's read, write and data errors (see error_boxes.h).
#include "app/error_boxes.h"

#include "base/cp850.h"
#include "qwt/message_box.h"

namespace {

int Show_Box(const char* text, int code) {
  Init_Message();
  Fill_Message(text);
  Draw_Message();  // returns when the user has closed the box
  return code;
}

}  // namespace

int Show_Lesefehler() { return Show_Box("Lesefehler !!!", KW_LESEFEHLER); }

int Show_Lesefehler(const std::string& feld) {
  if (feld.empty()) return Show_Lesefehler();
  Init_Message();
  Fill_Message("Lesefehler !!!");
  Fill_Message(("unlesbarer oder unzulässiger Wert: "_cp + feld).c_str());
  Draw_Message();
  return KW_LESEFEHLER;
}
int Show_Schreibfehler() { return Show_Box("Schreibfehler !!!", KW_SCHREIBFEHLER); }
int Show_Datenfehler() { return Show_Box("Datenfehler !!!", KW_DATENFEHLER); }
