// The calculation's calls to the person at the screen: a progress box, the question whether to
// cancel, a message box, a yes/no question, the busy cursor, the help files its data name and a
// report-table file shown to the person. The calculation libraries call only these; the
// application fills the table with the screen's versions (ui/calc_screen_hooks.h). Without them
// (a calculation run alone, its tests) the boxes, help and table files go to the message log as
// the headless screen logs them, and nothing is ever cancelled.
#pragma once

#include <initializer_list>
#include <span>

struct CalcUiHooks {
  // A box of a few lines that stays up while the calculation works on.
  void (*progress_begin)(std::span<const char* const> lines);
  // One line of the state reached, shown in the box.
  void (*progress_step)(const char* text);
  // Removes the box.
  void (*progress_end)();
  // Whether the person asks to cancel: with a question, it is put to the person after the
  // Escape key and its "yes" cancels; without, the Escape key itself cancels.
  bool (*cancel_requested)(const char* question);
  // A message box with an optional title (null: none), acknowledged by the person.
  void (*message)(const char* title, std::span<const char* const> lines);
  // The busy cursor on (true) and off.
  void (*busy)(bool on);
  // A yes/no question of a few lines; true for yes. `default_yes` answers it where nobody is
  // asked (an event script with other lines waiting).
  bool (*question)(std::span<const char* const> lines, bool default_yes);
  // A help file (its path) that data read by the calculation name (the help of the check types),
  // added to the help the person can call up.
  void (*help_file)(const char* path);
  // A report-table file of the calculation ("#SHOWTABLE" blocks: the beam run's message list or
  // protocol) shown under its title until the person closes it: true when closed with "OK",
  // false with "Abbruch" (the person ends the calculation). Headless the log names it with the
  // line "table \"<title>\": <file>" and answers true.
  bool (*table_file)(const char* file, const char* title);
};

// The message-log versions (the table's start).
CalcUiHooks Log_Calc_Ui_Hooks();
// Fills the table; a null entry takes the message-log version.
void Set_Calc_Ui_Hooks(const CalcUiHooks& hooks);
const CalcUiHooks& Calc_Ui_Hooks();

// The calls of the calculation.
void Calc_Progress_Begin(std::initializer_list<const char*> lines);
void Calc_Progress_Step(const char* text);
void Calc_Progress_End();
bool Calc_Cancel_Requested(const char* question);
void Calc_Message(const char* title, std::span<const char* const> lines);
void Calc_Message(const char* title, std::initializer_list<const char*> lines);
void Calc_Busy(bool on);
bool Calc_Question(std::initializer_list<const char*> lines, bool default_yes);
void Calc_Help_File(const char* path);
bool Calc_Table_File(const char* file, const char* title);
