// The GUI library's message window. A message's lines go to standard error
// (converted from CP850 to UTF-8) and to the run's message log, which tests read and which is
// appended to the file named by "QWT_LOG" when that is set. Headless, a message never blocks;
// in window mode ("QWT_DISPLAY=window") it is then shown in a box that waits for the person's
// OK (qwt/window.h, QWT_Window_Message).
#pragma once

#include <string>
#include <vector>

// A printf-style modal message; the program passes finished text as "%s" argument where a '%'
// must stay as it is.
void PrintMessage(const char* format, ...);

// The messages logged so far in this process (CP850 as given), and a way to forget them.
const std::vector<std::string>& QWT_Message_Log();
void QWT_Clear_Message_Log();
// Logs a message as PrintMessage does, without showing it (the question box's lines).
void QWT_Log_Message(const std::string& text);
// Appends one line of the library's own to the log (e.g. a missing picture's name).
void QWT_Log_Line(const std::string& line);
