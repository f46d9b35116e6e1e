// The message list of a beam run, "NMSG.ZEV": numbered messages of three severities, one of
// them fatal, written as a report table and shown after the run; and the out-of-memory end of
// the analysis.
//
// The file is a "#SHOWTABLE" block of the report mark-up: the head "#SHOWTABLE\n0 0 0\n0 0 -1
// -1\n", one line per message, "#END_OF_TEXT\n" when closed. A message line is the severity word
// (" Meldung" 0, " Fehler " 3, " Warnung" any other), then " %d: " with the message number, or ": "
// when the number is 0, then the text and "\n". The list lives in the current folder under the
// run's file prefix (base/working_files.h) and is created by the first message of a run, so a
// run without messages leaves no file.
//
// A fatal message (severity 3) is written and then returns to the recovery point of the run
// (beam/recovery_point.h); outside a run it ends the program with exit code 999.
#pragma once

#include <cstdio>
#include <string>

// States of the list.
inline constexpr int CALCMSG_NOT_OPENED = 0;
inline constexpr int CALCMSG_OPEN = 1;
inline constexpr int CALCMSG_FAILED = 2;  // a write went wrong: nothing more is written
inline constexpr int CALCMSG_CLOSED = 3;  // closed by CalcMsg_Close, not reset since

// Kinds of messages written since the reset (bits).
inline constexpr int CALCMSG_WROTE_WARNING = 1;
inline constexpr int CALCMSG_WROTE_ERROR = 2;
inline constexpr int CALCMSG_WROTE_NOTE = 4;

inline constexpr int CALCMSG_SEVERITY_NOTE = 0;
inline constexpr int CALCMSG_SEVERITY_WARNING = 1;
inline constexpr int CALCMSG_SEVERITY_FATAL = 3;

// Exit codes of the two ends of the program.
inline constexpr int CALCMSG_EXIT_FATAL = 999;
inline constexpr int CALCMSG_EXIT_OUT_OF_MEMORY = 255;

// Name of the list without the prefix, as the run's settings give it ("NMSG.ZEV", also the
// name before any setting); at most 63 characters are kept. Set it before the run's reset:
// every later opening, removal and display of the list uses it.
void CalcMsg_Set_File_Name(const char* name);
const char* CalcMsg_File_Name();

// Appends one message. The number is a 16-bit value (0 to 65535; others are taken modulo
// 65536). The list is opened by the first message after a reset; when it cannot be opened or
// written, one message box names the number and the system's reason and the list stays silent
// for the rest of the run. A message after `CalcMsg_Close` (before the next reset) opens the
// file again for appending and starts a second table block, so the closed block is kept.
// Severity 3 does not return (see the head of this file).
void CalcMsg_Print(int number, int severity, const char* format, ...) __attribute__((format(printf, 3, 4)));

// Closes the list if open, deletes its file, clears the written kinds; state "not opened".
// Called at the start of every run.
void CalcMsg_Reset();

// When the list is open, writes "#END_OF_TEXT\n" and closes it; when any message was written
// since the reset, shows the file in the report viewer with the title
// "Fehlermeldungen und Warnungen". A list whose stream the run's `Close_All_Files` closed is
// reopened for its end line. A second close without a message in between does nothing.
void CalcMsg_Close();

// The out-of-memory end of the analysis: a message box with the three lines "Die Aktion
// erfordert eine Speicherkapazität, die" / "vom Rechner zur Zeit nicht zur Verfügung gestellt"
// / "wird. Die Sitzung muß leider abgebrochen werden.", then exit code 255.
[[noreturn]] void CalcMsg_OutOfMemory();

// State and written kinds of the list (for the run driver and tests).
int CalcMsg_State();
int CalcMsg_Written_Kinds();
// The text of the last fatal message since the reset ("" when none): what ended the run.
const char* CalcMsg_Fatal_Text();

// The list of the run (held in the library's state block, beam/state_block.h): its name, its
// stream with the stream's serial in the run's file register, its state and the kinds written.
inline constexpr int CALCMSG_NAME_LIMIT = 64;
struct CalcMsgList {
  char name[CALCMSG_NAME_LIMIT] = "NMSG.ZEV";
  FILE* stream = nullptr;
  long serial = 0;
  int state = CALCMSG_NOT_OPENED;
  int kinds = 0;
  std::string fatal;  // the text of the last fatal message
};
// Closes the list's stream when it is still open (the file stays, without its end line).
void Free_CalcMsgList(CalcMsgList* list);
