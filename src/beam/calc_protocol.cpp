// The calculation protocol of a beam run (see calc_protocol.h).
#include "beam/calc_protocol.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "qwt/message_log.h"
#include "text/cp850.h"
#include "base/calc_ui_hooks.h"
#include "base/file_owner.h"
#include "base/rewritten_file.h"
#include "beam/current_kollektiv.h"
#include "beam/state_block.h"
#include "extremes/extr_info.h"

namespace {

constexpr char Table_Head[] = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
constexpr char Table_End[] = "#END_OF_TEXT\n";
// One buffer holds the leading blank and the code's text, so the text gets 999 characters with its
// terminator; snprintf cuts anything longer.
constexpr int LINE_LIMIT = 1000;
// Width of a heading line: the collective's text follows " " and "Lastkollektiv: " on the
// first line (101 − 1 − 15 = 85 characters) and takes 100 on each continuation line.
constexpr int HEADING_WIDTH = 101;
constexpr char Kollektiv_Label[] = "Lastkollektiv: ";
constexpr int LABEL_FIRST_WIDTH = HEADING_WIDTH - 1 - (sizeof Kollektiv_Label - 1);
constexpr int LABEL_CONTINUATION_WIDTH = 100;
// The viewer's one-byte symbol in front of "a" and "e" of the relative positions (code 10).
constexpr char Relative_Symbol[] = "\xD1";

constexpr int FIRST_CODE = 1;
constexpr int LAST_CODE = 10;

using Protocol = CalcProtocolState;

// The protocol's state lives in the library's state block, so every function here shares one
// protocol per run.
Protocol& State() { return Beam_State.Protocol; }

// The one provenance cell that turns a collective into its text: the cell holding a reference to
// the collective with its entries; null when out of memory.
const ExtrInfoCell* Label_Cell(const NwLastkollektiv* collective) {
  Protocol& p = State();
  // The table is made once and a failure is kept as -1, so a failed allocation is not retried at
  // every heading.
  if (p.labels_made == 0) p.labels_made = Init_ExtrInfoTable(1, 0, 1, &p.labels) != 0 ? 1 : -1;
  // The one cell is reset and refilled for each heading, so the table never grows with the number
  // of collectives.
  if (p.labels_made < 0 || Reset_ExtrInfoTable(&p.labels) == 0) return nullptr;
  ExtrInfoCell* cell = Get_ExtrInfo_Cell(&p.labels, 0, 0);
  if (cell == nullptr ||
      Set_ExtrInfo_Reference(nullptr, nullptr, collective, nullptr, 0, 0, EXTRINFO_WITH_ENTRIES, 1.0F, 1.0F, cell) == 0)
    return nullptr;
  return cell;
}

// The protocol's stream while it is still open; one that the run's `Close_All_Files` closed is
// forgotten without being touched.
FILE* Live_Stream() {
  Protocol& p = State();
  // The file register gives each stream a serial; a different serial now means the register closed
  // this stream, so it is dropped without any write or fclose on it.
  if (p.stream != nullptr && Owned_File_Serial(p.stream) != p.serial) {
    p.stream = nullptr;
    p.serial = 0;
  }
  return p.stream;
}

// A protocol that cannot be created or written is said, not passed over: the lines the run
// asked for are missing.
void Say_Not_Written(const char* path, int error) {
  // An errno of 0 gives "unbekannte Ursache" in place of a system reason.
  PrintMessage("Fehler beim Schreiben des Rechenprotokolls %s !!!\n%s", path,
               error != 0 ? std::strerror(error) : "unbekannte Ursache");
}

void Write_Heading(FILE* f, const NwLastkollektiv* collective) {
  std::fputs(" \xCE_", f);
  if (collective == nullptr) {
    std::fputs("Berechnung der Lastfälle"_cp, f);
  } else {
    std::fputs(Kollektiv_Label, f);
    const ExtrInfoCell* cell = Label_Cell(collective);
    // Without a cell (out of memory) the heading keeps only the label "Lastkollektiv: " and its
    // line end.
    if (cell != nullptr)
      Print_ExtrInfo(f, cell, 0, nullptr, LABEL_FIRST_WIDTH, " ", LABEL_CONTINUATION_WIDTH, 0, nullptr);
  }
  std::fputs("\n", f);
}

const char* Deviation_Kind(int kind) {
  if (kind == 1) return "Verformungen";
  if (kind == 2) return "Schnittgrössen"_cp;
  return "???";
}

const char* Text(const char* name) { return name != nullptr ? name : "???"; }

// The text of a code after the leading blank, into the buffer of `size` characters.
void Format_Code(char* buffer, int size, int code, va_list args) {
  // Code 3 and any unknown code leave the buffer empty, so the protocol line is a lone blank.
  buffer[0] = '\0';
  switch (code) {
    case 1: {
      const int count = va_arg(args, int);
      std::snprintf(buffer, size, "Ergebnisse für %d Lastfälle initialisieren ..."_cp, count);
      break;
    }
    case 2: {
      const int count = va_arg(args, int);
      std::snprintf(buffer, size, "Gleichungssystem mit %d rechten Seiten lösen ..."_cp, count);
      break;
    }
    case 3:
      break;
    case 4:
    case 5: {
      // Each va_arg type must match what the caller passed after promotion; a float arrives as
      // double, but an int given where a double is read is undefined behaviour.
      const double x = va_arg(args, double);
      const char* name = va_arg(args, const char*);
      const double value = va_arg(args, double);
      std::snprintf(buffer, size,
                    code == 4 ? "Gleichungssystem singulär bei x = %.2f [%s]: Diagonalelement < %.2E"_cp
                              : "Gleichungssystem instabil bei x = %.2f [%s]: Diagonalelement = %.2E",
                    x, Text(name), value);
      break;
    }
    case 6: {
      const int steps = va_arg(args, int);
      std::snprintf(buffer, size, "Keine ausreichende Konvergenz nach %d Schritten", steps);
      break;
    }
    case 7: {
      const int kind = va_arg(args, int);
      const double x = va_arg(args, double);
      const char* name = va_arg(args, const char*);
      double deviation = va_arg(args, double);
      double limit = va_arg(args, double);
      // Kind 1 is shown in millimetres: a deviation of 0.0021 prints as 2.10E+00.
      if (kind == 1) {  // displacements in mm
        deviation *= 1000.0;
        limit *= 1000.0;
      }
      std::snprintf(buffer, size, "Max. Abweichung in den %s bei x = %.2f: Δ%s = %.2E > %.2E"_cp, Deviation_Kind(kind), x,
                    Text(name), deviation, limit);
      break;
    }
    case 8: {
      const int step = va_arg(args, int);
      const double xa = va_arg(args, double);
      const double xe = va_arg(args, double);
      const char* name_u = va_arg(args, const char*);
      const double rho_u = va_arg(args, double);
      const char* name_f = va_arg(args, const char*);
      const double rho_f = va_arg(args, double);
      // The step is counted from 0 by the caller, so step 0 is printed as "Iteration 1".
      std::snprintf(buffer, size, "Iteration %d: xa = %.2f, xe = %.2f: relerr %s = %.2E, relerr %s = %.2E", step + 1, xa, xe,
                    Text(name_u), rho_u, Text(name_f), rho_f);
      break;
    }
    case 9: {
      const double xa = va_arg(args, double);
      const double xe = va_arg(args, double);
      const int count = va_arg(args, int);
      std::snprintf(buffer, size, "Teilen: xa = %.2f, xe = %.2f: %d", xa, xe, count);
      break;
    }
    case 10: {
      const int section = va_arg(args, int);
      const double xa = va_arg(args, double);
      const double xe = va_arg(args, double);
      const double ra = va_arg(args, double);
      const double re = va_arg(args, double);
      const int flags = va_arg(args, int);
      std::snprintf(buffer, size, "Abschnitt %d: xa = %.2f, xe = %.2f, %sa = %.2f, %se = %.2f, type = 0x%x", section, xa, xe,
                    Relative_Symbol, ra, Relative_Symbol, re, static_cast<unsigned>(flags));
      break;
    }
    default:
      break;
  }
}

}  // namespace

int CalcMsg_OpenProtocol(int mask, const char* path) {
  Protocol& p = State();
  // Closing first gives the previous protocol its end line and reports its write errors before the
  // state is cleared.
  CalcMsg_CloseProtocol();
  p.written = 0;
  p.mask = mask;
  p.headed = false;
  p.last = nullptr;
  // errno is cleared so that the reason reported for a failed open comes from this open alone.
  errno = 0;
  // Written anew by every run, but put on disk only when it differs from the last run's.
  FILE* f = path != nullptr ? Record_Owned_File(Open_Rewritten_File(path), FILE_OWNER_RUN) : nullptr;
  if (f == nullptr) {
    p.mask = 0;
    if (path != nullptr) Say_Not_Written(path, errno);
    return 0;
  }
  p.stream = f;
  // The serial is kept so that Live_Stream can tell later whether the register has closed this
  // stream.
  p.serial = Owned_File_Serial(f);
  p.path = path;
  std::fputs(Table_Head, f);
  return 1;
}

int CalcMsg_ProtocolLine(int protocol_class, int code, ...) {
  va_list args;
  va_start(args, code);
  const int result = CalcMsg_ProtocolLineV(protocol_class, code, args);
  va_end(args);
  return result;
}

int CalcMsg_ProtocolLineV(int protocol_class, int code, va_list arguments) {
  Protocol& p = State();
  FILE* f = Live_Stream();
  if (f == nullptr) return 0;
  // The mask is tested before the code, so a masked-out class returns 1 even for a code outside
  // 1..10.
  if ((protocol_class & p.mask) == 0) return 1;
  // An invalid code is rejected before the heading, so it never leaves a heading without a line.
  if (code < FIRST_CODE || code > LAST_CODE) return 0;
  const NwLastkollektiv* collective = ClcDula_GetCurrentKollektiv();
  // The collective is compared by pointer: a new heading is written whenever the current
  // collective's address differs from the last one.
  if (!p.headed || collective != p.last) {
    Write_Heading(f, collective);
    p.headed = true;
    p.last = collective;
  }
  // " " and the code's text in one buffer of 1000 characters.
  char line[LINE_LIMIT];
  line[0] = ' ';
  va_list args;
  // The copy leaves the caller's va_list untouched; va_copy must be matched by va_end, as below.
  va_copy(args, arguments);
  Format_Code(line + 1, LINE_LIMIT - 1, code, args);
  va_end(args);
  std::fputs(line, f);
  std::fputs("\n", f);
  // The classes collect bit by bit; CalcMsg_ShowProtocol tests them against its mask.
  p.written |= protocol_class;
  return 1;
}

void CalcMsg_CloseProtocol() {
  Protocol& p = State();
  FILE* f = Live_Stream();
  if (f == nullptr) return;
  std::fputs(Table_End, f);
  errno = 0;
  // Flush and the stream's error flag are checked before the close, and errno is saved at once
  // because the close may overwrite it.
  bool ok = std::fflush(f) == 0 && std::ferror(f) == 0;
  const int error = errno;
  // The close happens even after a failed flush, so the register never keeps the stream open.
  ok = Close_Owned_File(f) == 0 && ok;
  p.stream = nullptr;
  p.serial = 0;
  // The reason from the flush is preferred; the close's errno is used only when the flush left
  // none.
  if (!ok) Say_Not_Written(p.path.c_str(), error != 0 ? error : errno);
}

int CalcMsg_ShowProtocol(int mask, const char* path, const char* title) {
  if (path == nullptr) return 0;
  // Nothing is shown when no line of the mask's classes was written, and that still returns 1; a
  // table the viewer reports as refused gives CALCPROT_CANCELLED.
  if ((State().written & mask) != 0 && !Calc_Table_File(path, title)) return CALCPROT_CANCELLED;
  return 1;
}

std::string CalcMsg_ProtocolText(int code, ...) {
  char text[LINE_LIMIT];
  va_list args;
  va_start(args, code);
  Format_Code(text, LINE_LIMIT, code, args);
  va_end(args);
  // The buffer is copied into the returned string, so the text outlives this call.
  return text;
}

int CalcMsg_Protocol_Written_Classes() { return State().written; }

void Free_CalcProtocolState(CalcProtocolState* p) {
  // The stream is closed only while the register still holds it under the same serial; no end line
  // is written here.
  if (p->stream != nullptr && Owned_File_Serial(p->stream) == p->serial) Close_Owned_File(p->stream);
  p->stream = nullptr;
  // The table is released only when it was made; after reset to 0 the next heading makes it anew.
  if (p->labels_made > 0) Release_ExtrInfoTable(&p->labels);
  p->labels_made = 0;
}
