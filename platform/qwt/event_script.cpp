// Reading and handing out the lines of the event script.
#include "qwt/event_script.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "text/cp850.h"
#include "qwt/message_log.h"
#include "qwt/window_mode.h"

namespace {

// The one parsed script and its read cursor, shared by Peek, Take, Answer and the unused-lines
// report. `reported` limits that report to once per loaded script. `exit_hook` survives
// QWT_Reset_Script, so the atexit handler is registered at most once per process.
struct ScriptState {
  bool loaded = false;  // the environment was consulted (or a text given)
  std::string name;
  std::vector<QWTScriptLine> lines;
  // Index of the first line not yet taken. It equals lines.size() when the script is used up, and
  // QWT_Script_Take never moves it past that.
  std::size_t next = 0;
  bool reported = false;
  bool exit_hook = false;
};

// The state is a function-local static, so it is built on first use whatever the order of static
// initialization.
ScriptState& St() {
  static ScriptState s;
  return s;
}

// Only ASCII 'A'..'Z' are folded; every other byte must match exactly. For example, "ESC" and
// "esc" both match "Esc".
bool Equal_Folded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// A whole decimal integer within [lo, hi].
bool Read_Int(std::string_view s, long lo, long hi, int& out) {
  // The length cap refuses long digit runs before strtol runs. The range check does the rest:
  // "65536" as a key code fails on v > hi. A leading '+' or '-' is accepted by strtol.
  if (s.empty() || s.size() > 10) return false;
  std::string t(s);
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(t.c_str(), &end, 10);
  // errno catches overflow of long, end == start catches no digits at all, and *end catches
  // trailing text: "12x" stops at 'x' and is refused.
  if (errno != 0 || end == t.c_str() || *end != '\0' || v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}

// Blanks and tabs are the only separators, and runs of them give no empty words, so " a \t b"
// gives {"a", "b"}.
std::vector<std::string_view> Split(std::string_view s) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    std::size_t j = i;
    while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
    if (j > i) words.push_back(s.substr(i, j - i));
    i = j;
  }
  return words;
}

// '/' is not in the allowed set, so a name cannot contain a path separator. The leading-'.' test
// also refuses "." and "..".
bool Safe_Name(std::string_view n) {
  if (n.empty() || n.size() > 100 || n[0] == '.') return false;
  for (char c : n)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.'))
      return false;
  return true;
}

// Reads one line (comment and line end already gone). "" when read, else the reason.
std::string Read_Line(std::string_view body, std::string_view raw, QWTScriptLine& l) {
  // w[0] exists: the caller passes only lines whose first word does not start with '#'. So even
  // cut at '#', the body keeps at least one character of that word.
  std::vector<std::string_view> w = Split(body);
  std::string_view verb = w[0];
  auto count = [&](std::size_t n) { return w.size() == n; };
  // Verbs are compared case-sensitively, unlike key names.
  if (verb == "press") {
    l.kind = SCRIPT_PRESS;
    if (!count(2) || !Read_Int(w[1], 0, 1000000, l.a)) return "press needs one element id";
  } else if (verb == "click" || verb == "move") {
    l.kind = verb == "click" ? SCRIPT_CLICK : SCRIPT_MOVE;
    if (!count(3) || !Read_Int(w[1], -100000, 100000, l.a) || !Read_Int(w[2], -100000, 100000, l.b))
      return std::string(verb) + " needs two pixel coordinates X Y";
  } else if (verb == "key") {
    l.kind = SCRIPT_KEY;
    // The code is stored in l.a inside the condition, and a negative result, meaning an unknown
    // name, is refused.
    if (!count(2) || (l.a = QWT_Key_Code(w[1])) < 0) return "key needs Enter, Esc, Tab, F1, Up, Down or a code 0..65535";
  } else if (verb == "type") {
    l.kind = SCRIPT_TYPE;
    // The text runs to the end of the line, '#' included; one blank after "type" separates.
    std::size_t at = raw.find("type") + 4;
    std::string_view t = raw.substr(at);
    if (!t.empty() && t[0] != ' ' && t[0] != '\t') return "type must be followed by a blank";
    if (!t.empty()) t.remove_prefix(1);
    l.text = cp850::From_Utf8(t);
  } else if (verb == "answer") {
    l.kind = SCRIPT_ANSWER;
    // "yes" and "no" are case-sensitive, and any extra word is refused.
    if (count(2) && w[1] == "yes") l.a = 1;
    else if (count(2) && w[1] == "no") l.a = 0;
    else return "answer needs yes or no";
  } else if (verb == "close") {
    l.kind = SCRIPT_CLOSE;
    if (!count(1)) return "close takes nothing after it";
  } else if (verb == "signal") {
    l.kind = SCRIPT_SIGNAL;
    if (count(2) && w[1] == "INT") l.a = SIGINT;
    else if (count(2) && w[1] == "ABRT") l.a = SIGABRT;
    else if (count(2) && w[1] == "FPE") l.a = SIGFPE;
    else return "signal needs INT, ABRT or FPE";
  } else if (verb == "snapshot") {
    l.kind = SCRIPT_SNAPSHOT;
    if (!count(2) || !Safe_Name(w[1])) return "snapshot needs a file name of letters, digits, '_', '-', '.'";
    l.text = std::string(w[1]);
  } else {
    return "unknown event \"" + std::string(verb) + "\"";
  }
  return "";
}

void Report_At_Exit() { QWT_Script_Report_Unused(); }

// Replaces any earlier script and rewinds to its start. Setting loaded keeps QWT_Script_Load from
// reading QWT_SCRIPT afterwards.
void Use_Lines(std::vector<QWTScriptLine> lines, const std::string& name) {
  St().lines = std::move(lines);
  St().next = 0;
  St().name = name;
  St().loaded = true;
  St().reported = false;
  if (!St().exit_hook) {
    // The log object is built before atexit registers the hook, and C++ destroys it only after
    // that hook has run.
    QWT_Message_Log();  // the log outlives the exit hook
    std::atexit(Report_At_Exit);
    St().exit_hook = true;
  }
}

}  // namespace

// The names are tried first, then a decimal code. For example, "down" gives 336, "27" gives 27,
// and "-1" fails the 0..65535 range and gives -1.
int QWT_Key_Code(std::string_view name) {
  struct Named {
    const char* name;
    int code;
  };
  static constexpr Named names[] = {{"Enter", 13}, {"Esc", 27}, {"Tab", 9}, {"F1", 315}, {"Up", 328}, {"Down", 336}};
  for (const Named& n : names)
    if (Equal_Folded(name, n.name)) return n.code;
  int code = -1;
  if (Read_Int(name, 0, 65535, code)) return code;
  return -1;
}

// All or nothing: the first bad line clears `lines` and returns the reason, so a caller never gets
// part of a script. Numbers count every physical line, blanks and comments included, so they match
// the file.
std::string QWT_Parse_Script(std::string_view text, std::vector<QWTScriptLine>& lines) {
  lines.clear();
  int number = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    // A last line without '\n' is still read, and a final '\n' adds no empty line because the loop
    // ends when pos reaches the size.
    std::string_view raw = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    pos = end == std::string_view::npos ? text.size() : end + 1;
    ++number;
    // Drops the '\r' of a CRLF line end.
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    std::vector<std::string_view> first = Split(raw);
    if (first.empty() || first[0][0] == '#') continue;
    std::string_view body = raw;
    // Every line but `type` is cut at '#'; on a `type` line the '#' belongs to the text.
    if (first[0] != "type") body = raw.substr(0, raw.find('#'));
    QWTScriptLine l;
    l.number = number;
    l.source = std::string(raw);
    std::string why = Read_Line(body, raw, l);
    if (!why.empty()) {
      lines.clear();
      return "line " + std::to_string(number) + ": \"" + std::string(raw) + "\": " + why;
    }
    lines.push_back(std::move(l));
  }
  return "";
}

// loaded is set before anything is read, so the environment is consulted at most once. An unset or
// empty variable leaves no lines, and Peek then returns null.
void QWT_Script_Load() {
  if (St().loaded) return;
  St().loaded = true;
  const char* path = std::getenv("QWT_SCRIPT");
  if (path == nullptr || *path == '\0') return;
  if (QWT_Window_Mode()) {  // window mode: the events come from the window only
    QWT_Log_Line(std::string("QWT_SCRIPT ") + path + " not read: in window mode the events come from the window");
    return;
  }
  std::ifstream in(path, std::ios::binary);
  // QWT_Stop_Run does not return, so a stream that failed to open is never read.
  if (!in) QWT_Stop_Run(std::string("QWT_SCRIPT ") + path + " cannot be opened");
  std::ostringstream all;
  all << in.rdbuf();
  QWT_Script_Use_Text(all.str(), std::string("QWT_SCRIPT ") + path);
}

void QWT_Script_Use_Text(std::string_view text, const std::string& name) {
  std::vector<QWTScriptLine> lines;
  std::string why = QWT_Parse_Script(text, lines);
  St().name = name;
  if (!why.empty()) QWT_Stop_Run(name + " " + why);
  Use_Lines(std::move(lines), name);
}

// Window mode bypasses the script lines entirely.
const QWTScriptLine* QWT_Script_Peek() {
  if (QWT_Window_Mode()) return QWT_Window_Peek();  // waits for the person unless polled
  QWT_Script_Load();
  // The pointer points into `lines`. Take only moves `next`, so the pointer stays valid until
  // Use_Lines or a reset replaces the vector.
  return St().next < St().lines.size() ? &St().lines[St().next] : nullptr;
}

void QWT_Script_Take() {
  if (QWT_Window_Mode()) return QWT_Window_Take();
  if (St().next < St().lines.size()) ++St().next;
}

// Only an `answer` line is taken; any other next line stays for its own wait. default_yes is
// reduced to 0 or 1, so 5 gives 1.
int QWT_Script_Answer(const std::string& text, int default_yes) {
  const QWTScriptLine* line = QWT_Script_Peek();
  int yes = 1;  // the script used up: every question is answered yes
  std::string how = "script used up";
  if (line != nullptr && line->kind == SCRIPT_ANSWER) {
    yes = line->a;
    how = "script line " + std::to_string(line->number);
    QWT_Script_Take();
  } else if (line != nullptr) {
    yes = default_yes != 0;
    how = "default";
  }
  PrintMessage("%s", text.c_str());
  QWT_Log_Line(std::string("answer: ") + (yes ? "yes" : "no") + " (" + how + ")");
  return yes;
}

bool QWT_Script_Used_Up() { return QWT_Script_Peek() == nullptr; }

// Cannot go negative: `next` never exceeds lines.size().
int QWT_Script_Unused_Count() { return static_cast<int>(St().lines.size() - St().next); }

void QWT_Stop_Run(const std::string& why) {
  QWT_Log_Line("run stopped (exit code 2): " + why);
  std::exit(2);
}

// Falls back to "script" when no name was set.
void QWT_Stop_At_Line(const QWTScriptLine& line, const std::string& why) {
  QWT_Stop_Run((St().name.empty() ? std::string("script") : St().name) + " line " + std::to_string(line.number) +
               ": \"" + line.source + "\": " + why);
}

// Calling this explicitly and again at exit logs once, because `reported` is set on the first
// report.
void QWT_Script_Report_Unused() {
  if (St().reported || St().next >= St().lines.size()) return;
  St().reported = true;
  const QWTScriptLine& first = St().lines[St().next];
  QWT_Log_Line(St().name + ": " + std::to_string(St().lines.size() - St().next) + " line(s) unused, from line " +
               std::to_string(first.number) + ": \"" + first.source + "\"");
}

// Everything returns to its start except exit_hook, so the next Peek reads QWT_SCRIPT again but
// atexit is not registered a second time.
void QWT_Reset_Script() {
  bool hook = St().exit_hook;
  St() = ScriptState{};
  St().exit_hook = hook;
}
