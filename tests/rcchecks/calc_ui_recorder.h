// A hook table for the calculation's screen calls that records them and answers the cancel
// question as a test sets it; installed for the life of the object, the log's table after.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/calc_ui_hooks.h"

namespace rcchecks_test {

struct CalcUiRecord {
  int offen = 0;                       // progress boxes begun and not ended
  int begonnen = 0;                    // progress boxes begun
  std::vector<std::string> fragen;     // the cancel questions put
  bool abbrechen = false;              // the answer to each
};

inline CalcUiRecord& Calc_Ui_Record() {
  static CalcUiRecord record;
  return record;
}

class CalcUiRecorder {
 public:
  explicit CalcUiRecorder(bool abbrechen) {
    Calc_Ui_Record() = CalcUiRecord{};
    Calc_Ui_Record().abbrechen = abbrechen;
    CalcUiHooks h{};
    h.progress_begin = [](std::span<const char* const>) { ++Calc_Ui_Record().offen, ++Calc_Ui_Record().begonnen; };
    h.progress_end = [] { --Calc_Ui_Record().offen; };
    h.cancel_requested = [](const char* frage) {
      Calc_Ui_Record().fragen.push_back(frage != nullptr ? frage : "");
      return Calc_Ui_Record().abbrechen;
    };
    Set_Calc_Ui_Hooks(h);
  }
  ~CalcUiRecorder() { Set_Calc_Ui_Hooks(Log_Calc_Ui_Hooks()); }
  CalcUiRecorder(const CalcUiRecorder&) = delete;
  CalcUiRecorder& operator=(const CalcUiRecorder&) = delete;
  const CalcUiRecord& operator*() const { return Calc_Ui_Record(); }
  const CalcUiRecord* operator->() const { return &Calc_Ui_Record(); }
};

}  // namespace rcchecks_test
