// The GUI library's in-place editors. The editor box is drawn at (x, y) (its top
// left) and removed again; the event script's next line decides:
//   type TEXT        the text replaces the editor's text and is stored as Enter does: result 1
//   key Enter / Tab  the value is stored (unchanged): result 1
//   key Esc          the old value is kept: result 0
//   any other line   ends the editor as Esc does and stays for the next wait; so does the end
//                    of the script.
// A number is read with '.' or ',' as decimal sign; text that is no number is
// refused as Esc (the value stays, the log names the line). In window mode a click outside the
// box stores a changed text and gives result 2 (the click then decides what comes next, so an
// edit chain ends there); an unchanged text ends as Esc.
#pragma once

#include <string>

// Edits a number shown with the printf format (one floating conversion; else "%g" is used).
int Short_Edit_Float(int x, int y, const char* format, double* value);
// The number the last Short_Edit_Float stored, as it was typed (blanks trimmed, ',' as '.'),
// so that a message about it can quote the person's own digits; "" when it stored none.
const std::string& QWT_Last_Typed_Number();
// Edits the text in buffer, a 512-byte work buffer: at most 511 bytes are stored. `length` is
// the field's shown length (characters); `mode` is the library's own (0).
int Short_Edit_Text(int x, int y, char* buffer, int length, int mode);

// True when the format has exactly one floating conversion (and "%%" at most): the only
// formats a number editor or a number field may apply to a double.
bool QWT_Is_Float_Format(const char* format);
