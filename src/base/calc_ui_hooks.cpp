// The calculation's hook table to the screen and its message-log versions.
#include "base/calc_ui_hooks.h"

#include <string>

#include "qwt/event_script.h"
#include "qwt/message_log.h"

namespace {

// The lines of a box as the headless screen logs them: the title first, one line each.
std::string Joined(const char* title, std::span<const char* const> lines) {
  std::string text = title != nullptr ? title : "";
  for (const char* l : lines) {
    if (!text.empty()) text += '\n';
    text += l != nullptr ? l : "";
  }
  return text;
}

void Log_Progress_Begin(std::span<const char* const> lines) { QWT_Log_Message(Joined(nullptr, lines)); }
void Log_Progress_Step(const char*) {}
void Log_Progress_End() {}
bool Log_Cancel_Requested(const char*) { return false; }
void Log_Message(const char* title, std::span<const char* const> lines) {
  PrintMessage("%s", Joined(title, lines).c_str());
}
void Log_Busy(bool) {}
// The question as the headless question box answers it: the lines logged with the answer, which
// the event script gives (the screen's box, installed by the application, serves the window).
bool Log_Question(std::span<const char* const> lines, bool default_yes) {
  return QWT_Script_Answer(Joined(nullptr, lines), default_yes ? 1 : 0) != 0;
}
// The line the headless help logs for a help file added.
void Log_Help_File(const char* path) { QWT_Log_Line(std::string("help file: ") + (path != nullptr ? path : "")); }
bool Log_Table_File(const char* file, const char* title) {
  QWT_Log_Line(std::string("table \"") + (title != nullptr ? title : "") + "\": " + (file != nullptr ? file : ""));
  return true;
}

CalcUiHooks& Table() {
  static CalcUiHooks table = Log_Calc_Ui_Hooks();
  return table;
}

}  // namespace

CalcUiHooks Log_Calc_Ui_Hooks() {
  return {Log_Progress_Begin, Log_Progress_Step, Log_Progress_End, Log_Cancel_Requested, Log_Message, Log_Busy,
          Log_Question, Log_Help_File, Log_Table_File};
}

void Set_Calc_Ui_Hooks(const CalcUiHooks& hooks) {
  const CalcUiHooks log = Log_Calc_Ui_Hooks();
  CalcUiHooks& t = Table();
  t.progress_begin = hooks.progress_begin ? hooks.progress_begin : log.progress_begin;
  t.progress_step = hooks.progress_step ? hooks.progress_step : log.progress_step;
  t.progress_end = hooks.progress_end ? hooks.progress_end : log.progress_end;
  t.cancel_requested = hooks.cancel_requested ? hooks.cancel_requested : log.cancel_requested;
  t.message = hooks.message ? hooks.message : log.message;
  t.busy = hooks.busy ? hooks.busy : log.busy;
  t.question = hooks.question ? hooks.question : log.question;
  t.help_file = hooks.help_file ? hooks.help_file : log.help_file;
  t.table_file = hooks.table_file ? hooks.table_file : log.table_file;
}

const CalcUiHooks& Calc_Ui_Hooks() { return Table(); }

void Calc_Progress_Begin(std::initializer_list<const char*> lines) {
  Table().progress_begin(std::span<const char* const>(lines.begin(), lines.size()));
}
void Calc_Progress_Step(const char* text) { Table().progress_step(text); }
void Calc_Progress_End() { Table().progress_end(); }
bool Calc_Cancel_Requested(const char* question) { return Table().cancel_requested(question); }
void Calc_Message(const char* title, std::span<const char* const> lines) { Table().message(title, lines); }
void Calc_Message(const char* title, std::initializer_list<const char*> lines) {
  Calc_Message(title, std::span<const char* const>(lines.begin(), lines.size()));
}
void Calc_Busy(bool on) { Table().busy(on); }
bool Calc_Question(std::initializer_list<const char*> lines, bool default_yes) {
  return Table().question(std::span<const char* const>(lines.begin(), lines.size()), default_yes);
}
void Calc_Help_File(const char* path) { Table().help_file(path); }
bool Calc_Table_File(const char* file, const char* title) { return Table().table_file(file, title); }
