// The calculation protocol of a beam run, "CMSG.ZEV": the analysis's own lines about its
// solution (progress, singular or unstable equations, missing convergence, subdivision and
// iteration steps), headed by the load collective they belong to, written as a report table and
// shown after the run when it holds a line of a class the run asked for.
//
// File: the head "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"; lines; "#END_OF_TEXT\n" when closed. Before
// the first line and whenever the current load collective (beam/current_kollektiv.h) changes, a
// heading: " ", the underline switch 0xCE '_', then "Berechnung der Lastfälle" (load cases) or
// "Lastkollektiv: " and the collective's text as a provenance reference (its number and its
// factored entries, e.g. "Lk3:1.35*Ew1+1.5*Ew2", cut into lines of 85 and then 100 characters).
// A protocol line is " ", the text of its code and "\n", at most 1000 characters. The bytes reach
// the file when the protocol is closed, and only when they differ from what it holds
// (base/rewritten_file.h).
//
// Events carry a class bit (the analysis sends 8 for progress, 4 for the status of a solution,
// 16 for subdivision and iteration steps) and a code 1..10 with its arguments:
//  1 (int load cases)                 "Ergebnisse für %d Lastfälle initialisieren ..."
//  2 (int right-hand sides)           "Gleichungssystem mit %d rechten Seiten lösen ..."
//  3 ()                               an empty line
//  4 (double x, const char* name, double limit)
//                                     "Gleichungssystem singulär bei x = %.2f [%s]: Diagonalelement < %.2E"
//  5 (double x, const char* name, double pivot)
//                                     "Gleichungssystem instabil bei x = %.2f [%s]: Diagonalelement = %.2E"
//  6 (int steps)                      "Keine ausreichende Konvergenz nach %d Schritten"
//  7 (int kind, double x, const char* name, double deviation, double limit)
//                                     "Max. Abweichung in den %s bei x = %.2f: Δ%s = %.2E > %.2E", kind 1
//                                     "Verformungen" (deviation and limit × 1000), 2 "Schnittgrössen", else "???"
//  8 (int step, double xa, double xe, const char* name, double value, const char* name, double value)
//                                     "Iteration %d: xa = %.2f, xe = %.2f: relerr %s = %.2E, relerr %s = %.2E"
//                                     with the steps counted from 1 (step + 1)
//  9 (double xa, double xe, int elements)
//                                     "Teilen: xa = %.2f, xe = %.2f: %d"
// 10 (int section, double xa, double xe, double ra, double re, int flags)
//                                     "Abschnitt %d: xa = %.2f, xe = %.2f, %sa = %.2f, %se = %.2f, type = 0x%x"
//                                     (both %s the viewer's one-byte symbol 0xD1)
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

#include "extremes/extr_info.h"

struct NwLastkollektiv;

// Protocol classes the analysis sends.
inline constexpr int CALCPROT_STATUS = 4;
inline constexpr int CALCPROT_PROGRESS = 8;
inline constexpr int CALCPROT_STEPS = 16;

// Closes an open protocol (with its end line), clears the written classes, takes the class
// mask and forgets the last collective; with a path, creates the file there ("w") and writes
// the head: 1. Without a path or when the file cannot be created the mask becomes 0: 0 (a file
// that cannot be created is said in a message naming it and the system's reason). A stream
// that the run's `Close_All_Files` already closed is forgotten, not written to or closed again.
int CalcMsg_OpenProtocol(int mask, const char* path);

// One protocol event (arguments by code, see above). 0 when no protocol is open or the code is
// outside 1..10; 1 otherwise, also when the class is outside the mask and nothing is written.
int CalcMsg_ProtocolLine(int protocol_class, int code, ...);
// The same with the arguments as a va_list: the form the analysis's protocol hook passes on.
int CalcMsg_ProtocolLineV(int protocol_class, int code, va_list arguments);

// Writes "#END_OF_TEXT\n" and closes the protocol when it is open; a write or the close that
// failed is said in a message naming the file and the system's reason.
void CalcMsg_CloseProtocol();

// Shows the protocol file under the title when a line of a class in the mask was written since
// the protocol was opened: 1 (also when nothing was shown); 0 without a path;
// CALCPROT_CANCELLED when the person closed the table with "Abbruch", which ends the run.
inline constexpr int CALCPROT_CANCELLED = -1;
int CalcMsg_ShowProtocol(int mask, const char* path, const char* title);

// The text of a protocol code (arguments by code, see above) without the leading blank, as the
// protocol writes it: the run's words when a status of the solution ends it.
std::string CalcMsg_ProtocolText(int code, ...);

// Classes written since the protocol was opened (tests and the run driver).
int CalcMsg_Protocol_Written_Classes();

// The protocol of the run (held in the library's state block, beam/state_block.h): its stream
// with the path and the stream's serial in the run's file register, the class mask, the classes
// written, the collective of the last heading, and the one provenance cell that turns a
// collective into its text (made on first use).
struct CalcProtocolState {
  FILE* stream = nullptr;
  std::string path;  // of the open stream, for the message of a failed write
  long serial = 0;
  int mask = 0;
  int written = 0;
  bool headed = false;  // a heading was written since the protocol was opened
  const NwLastkollektiv* last = nullptr;
  ExtrInfoTable labels{};
  int labels_made = 0;  // 1 made, -1 out of memory, 0 not yet
};
// Frees what the state owns: the stream when it is still open (without its end line), the
// provenance cell's table.
void Free_CalcProtocolState(CalcProtocolState* p);
