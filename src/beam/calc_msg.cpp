// The message list of a beam run and the out-of-memory end (see calc_msg.h).
#include "beam/calc_msg.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "text/cp850.h"
#include "base/file_owner.h"
#include "base/working_files.h"
#include "base/calc_ui_hooks.h"
#include "beam/recovery_point.h"
#include "beam/state_block.h"
#include "qwt/message_log.h"

namespace {

constexpr char Table_Head[] = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
constexpr char Table_End[] = "#END_OF_TEXT\n";

// The word of a severity (eight characters each) and the bit it sets in the written kinds.
struct SeverityWord {
  const char* word;
  int kind;
};
constexpr SeverityWord Note_Word{" Meldung", CALCMSG_WROTE_NOTE};
constexpr SeverityWord Warning_Word{" Warnung", CALCMSG_WROTE_WARNING};
constexpr SeverityWord Fatal_Word{" Fehler ", CALCMSG_WROTE_ERROR};

const SeverityWord& Word_Of(int severity) {
  if (severity == CALCMSG_SEVERITY_NOTE) return Note_Word;
  if (severity == CALCMSG_SEVERITY_FATAL) return Fatal_Word;
  return Warning_Word;
}

using MessageList = CalcMsgList;

MessageList& List() { return Beam_State.Message_List; }

// The list's stream while it is still open; one that the run's `Close_All_Files` closed is
// forgotten without being touched.
FILE* Live_Stream() {
  MessageList& l = List();
  if (l.stream != nullptr && Owned_File_Serial(l.stream) != l.serial) {
    l.stream = nullptr;
    l.serial = 0;
  }
  return l.stream;
}

FILE* Open_List(const char* mode) {
  MessageList& l = List();
  l.stream = Open_Prefixed_File(l.name, mode, FILE_OWNER_RUN);
  l.serial = Owned_File_Serial(l.stream);
  return l.stream;
}

void Close_Stream() {
  MessageList& l = List();
  if (Live_Stream() != nullptr) Close_Owned_File(l.stream);
  l.stream = nullptr;
  l.serial = 0;
}

// Writes one message line; false when a write failed (errno tells why).
bool Write_Message(int number, int severity, const char* format, va_list args) {
  MessageList& l = List();
  FILE* f = Live_Stream();
  if (l.state == CALCMSG_NOT_OPENED || l.state == CALCMSG_CLOSED) {
    // The first message of the run creates the list; one after a close starts a new block
    // behind the closed one.
    f = Open_List(l.state == CALCMSG_NOT_OPENED ? "w" : "a");
    if (f == nullptr) return false;
    if (l.state == CALCMSG_NOT_OPENED) l.kinds = 0;
    l.state = CALCMSG_OPEN;
    if (std::fputs(Table_Head, f) < 0) return false;
  } else if (f == nullptr) {
    // Open, but its stream was closed under it: go on at the end of the file.
    f = Open_List("a");
    if (f == nullptr) return false;
  }
  const SeverityWord& word = Word_Of(severity);
  l.kinds |= word.kind;
  const unsigned number16 = static_cast<unsigned>(number) & 0xFFFFU;
  bool ok = std::fputs(word.word, f) >= 0;
  ok = ok && (number16 != 0 ? std::fprintf(f, " %u: ", number16) : std::fputs(": ", f)) >= 0;
  ok = ok && std::vfprintf(f, format != nullptr ? format : "", args) >= 0;
  ok = ok && std::fputs("\n", f) >= 0;
  // Each message reaches the file at once: a full disk shows here, and the list survives a
  // crash of the run.
  ok = ok && std::fflush(f) == 0;
  return ok;
}

}  // namespace

void CalcMsg_Set_File_Name(const char* name) {
  std::snprintf(List().name, CALCMSG_NAME_LIMIT, "%s", name != nullptr ? name : "");
}

const char* CalcMsg_File_Name() { return List().name; }

void CalcMsg_Print(int number, int severity, const char* format, ...) {
  MessageList& l = List();
  if (l.state != CALCMSG_FAILED) {
    va_list args;
    va_start(args, format);
    errno = 0;
    const bool ok = Write_Message(number, severity, format, args);
    const int reason = errno;
    va_end(args);
    if (!ok) {
      PrintMessage("Fehler beim Schreiben der Fehlermeldung %d !!!\n%s", static_cast<int>(static_cast<unsigned>(number) & 0xFFFFU),
                   reason != 0 ? std::strerror(reason) : "unbekannte Ursache");
      l.state = CALCMSG_FAILED;
    }
  }
  if (severity != CALCMSG_SEVERITY_FATAL) return;
  {
    char text[1000];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format != nullptr ? format : "", args);
    va_end(args);
    l.fatal = text;
  }
  if (CalcMsg_Recovery_Armed()) CalcMsg_Jump_To_Recovery(CALCMSG_FATAL_VALUE);
  PrintMessage("%s", "Kein Rücksprung nach fatalem Fehler möglich !!!"_cp);
  std::exit(CALCMSG_EXIT_FATAL);
}

void CalcMsg_Reset() {
  MessageList& l = List();
  Close_Stream();
  Remove_Prefixed_File(l.name);
  l.kinds = 0;
  l.state = CALCMSG_NOT_OPENED;
  l.fatal.clear();
}

void CalcMsg_Close() {
  MessageList& l = List();
  if (l.state == CALCMSG_NOT_OPENED || l.state == CALCMSG_CLOSED) return;
  if (l.state == CALCMSG_OPEN) {
    FILE* f = Live_Stream();
    if (f == nullptr) f = Open_List("a");
    if (f != nullptr) std::fputs(Table_End, f);
    l.state = CALCMSG_CLOSED;
  }
  Close_Stream();
  if (l.kinds != 0) Calc_Table_File(Get_Prefixed_Name(l.name), "Fehlermeldungen und Warnungen");
}

void CalcMsg_OutOfMemory() {
  Calc_Message(nullptr, {"Die Aktion erfordert eine Speicherkapazität, die"_cp,
                         "vom Rechner zur Zeit nicht zur Verfügung gestellt"_cp,
                         "wird. Die Sitzung muß leider abgebrochen werden."_cp});
  std::exit(CALCMSG_EXIT_OUT_OF_MEMORY);
}

int CalcMsg_State() { return List().state; }

int CalcMsg_Written_Kinds() { return List().kinds; }
const char* CalcMsg_Fatal_Text() { return List().fatal.c_str(); }

void Free_CalcMsgList(CalcMsgList* list) {
  if (list->stream != nullptr && Owned_File_Serial(list->stream) == list->serial) Close_Owned_File(list->stream);
  list->stream = nullptr;
  list->serial = 0;
}
