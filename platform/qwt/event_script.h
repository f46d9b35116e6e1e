// The event script of headless runs (env "QWT_SCRIPT"): one event per line, '#' starts a
// comment (on a `type` line the text runs to the end of the line), blank lines are skipped.
//   press ID | click X Y | move X Y | key NAME | type TEXT | answer yes|no | close
//   signal INT|ABRT|FPE | snapshot NAME
// Key names: Enter 13, Esc 27, Tab 9, F1 315, Up 328, Down 336, or a decimal code 0..65535.
// A snapshot NAME holds letters, digits, '_', '-', '.' only and does not start with '.'.
// A line that cannot be read stops the run (exit code 2) with a message naming the line, before
// any event is used; lines left unused at the end are reported in the log.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum QWTScriptKind {
  SCRIPT_PRESS,
  SCRIPT_CLICK,
  SCRIPT_MOVE,
  SCRIPT_KEY,
  SCRIPT_TYPE,
  SCRIPT_ANSWER,
  SCRIPT_CLOSE,
  SCRIPT_SIGNAL,
  SCRIPT_SNAPSHOT,
};

struct QWTScriptLine {
  QWTScriptKind kind = SCRIPT_CLOSE;
  int number = 0;      // line number in the file, from 1
  std::string source;  // the line as written (without line end)
  int a = 0, b = 0;    // press: id; click/move: x, y; key: code; answer: 1 yes / 0 no; signal: number
  std::string text;    // type: the text in CP850; snapshot: the name
};

// Parses a script. Returns "" when every line was read, else "line N: \"...\": reason".
std::string QWT_Parse_Script(std::string_view text, std::vector<QWTScriptLine>& lines);
// The code of a key name ("Enter", "esc", "315"), or -1.
int QWT_Key_Code(std::string_view name);

// Loads the script named by QWT_SCRIPT once per run (nothing when unset). A script that cannot
// be opened or read stops the run with exit code 2.
void QWT_Script_Load();
// Uses the given text as the script (tests); a bad line stops the run like a bad file.
void QWT_Script_Use_Text(std::string_view text, const std::string& name = "script");
// The next unused line, or null when the script is used up (or there is none).
const QWTScriptLine* QWT_Script_Peek();
void QWT_Script_Take();
bool QWT_Script_Used_Up();
int QWT_Script_Unused_Count();

// The answer of a question whose lines (title first, one a line) are `text`, as the headless
// question box gives it: the next script line when it is an `answer` (taken), the default when
// another line is next, yes when the script is used up; the lines and "answer: yes|no (how)" are
// logged. Lines that the screen's event loop takes on its own (snapshots, signals) are the
// caller's to take first.
int QWT_Script_Answer(const std::string& text, int default_yes);

// Ends the run with exit code 2 after logging why (the library's own stop).
[[noreturn]] void QWT_Stop_Run(const std::string& why);
// The same for a line of the script: the message names the line.
[[noreturn]] void QWT_Stop_At_Line(const QWTScriptLine& line, const std::string& why);
// Logs the lines left unused (once per loaded script); also run at process exit.
void QWT_Script_Report_Unused();
void QWT_Reset_Script();
