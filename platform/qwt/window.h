// The window mode's dialogs and keys (qwt/window_dialogs.cpp, qwt/events.cpp), drawn on the
// screen; the switch, the window's events and its driver are in qwt/window_mode.h.
#pragma once

#include <string>
#include <vector>

#include "qwt/window_mode.h"

// Keys the person typed (and nothing after another event) go to the key queue of hitkey/getkey.
void QWT_Window_Take_Keys();

// ---- Dialogs in the window (qwt/window_dialogs.cpp) ----
// The in-place editor at (x, y) (top left of its box), starting with `text` shown selected: the
// first typed character replaces it, Backspace takes the last character back, Enter and Tab end
// it with 1, Esc with 0. A click outside the box ends it with 2 when the text was changed (the
// text is stored), else with 0; the close button ends it as Esc does. Both stay for the next
// wait. `numeric`: only characters of a number are taken (digits, sign, '.',
// ',', 'e'). Texts are CP850; at most 511 characters.
int QWT_Window_Edit_Text(int x, int y, std::string& text, int length_chars, bool numeric);
// The question box with the lines and the buttons "Ja" and "Nein" in the middle of the screen;
// 1 for yes, 0 for no. Keys: j / y yes, n no, Enter the default, Esc no. The close button
// answers no and stays for the next wait.
int QWT_Window_Question(const std::vector<std::string>& lines, int default_yes);
// Where the question box and its buttons stand (x1, y1, x2, y2 each) for these lines.
void QWT_Window_Question_Layout(const std::vector<std::string>& lines, int box[4], int yes[4], int no[4]);
// The message box with the lines (CP850; split at line ends and wrapped at spaces to the
// screen) and the button "OK" in the middle of the screen; it waits until the person clicks OK
// or presses Enter, Esc or Space. The close button ends it and stays for the next wait. The
// screen under the box is put back.
void QWT_Window_Message(const std::vector<std::string>& lines);
// Where the message box and its button stand (x1, y1, x2, y2 each) for these lines.
void QWT_Window_Message_Layout(const std::vector<std::string>& lines, int box[4], int ok[4]);

