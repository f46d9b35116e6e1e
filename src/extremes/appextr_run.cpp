// The run of a design-check group: optional hooks, progress session, point-segment index, the
// three stages of the run and the default stage callbacks.
#include "extremes/appextr_run.h"

#include <new>
#include <vector>

#include "extremes/extremisation_driver.h"
#include "extremes/nachweis_messages.h"
#include "extremes/nachweis_stages.h"
#include "extremes/nw_model.h"
#include "extremes/postview_files.h"
#include "extremes/postview_stages.h"
#include "extremes/result_objects.h"
#include "extremes/run_outputs.h"
#include "extremes/xtr_info.h"
#include "qwt/message_log.h"
#include "extremes/state_block.h"

AppextrHook (&AppextrCallbacks)[APPEXTR_SLOTS] = Extremes_State.AppextrCallbacks;

namespace {

constexpr const char* GROUP_FAILURE = "Calc_NachweisGruppe_Result: Fehler beim Berechnen der Nachweisergebnisse !!!";

using RunState = extremes_state::Lauf;

RunState& State() { return Extremes_State.Lauf; }

void Open_Session(int owner) {
  RunState& s = State();
  s.progress_owner = owner;
  if (s.progress != nullptr && s.progress->open != nullptr) s.progress->open(owner);
  s.progress_open = 1;
}

void Close_Session() {
  RunState& s = State();
  if (s.progress != nullptr && s.progress->close != nullptr) s.progress->close();
  s.progress_open = 0;
  s.progress_owner = 0;
  s.opened_by_group = 0;
}

// The filter of `Calc_Nachweis_Result`: slot 44, or every check when it is empty.
int Forward_Check_Filter(NwNachweis* check, void*) {
  const auto filter = Get_Appextr_Hook<Appextr_Filter_Hook>(APPEXTR_CHECK_FILTER);
  return filter != nullptr ? filter(check, 0) : 1;
}

void Report_Failure(const char* text) {
  if (Nachweis_Messages_Enabled())
    Put_Nachweis_Message("%s", text);
  else
    PrintMessage("%s", text);
}


// ---- default stages ------------------------------------------------------------------------

int Default_Init_Nachweis(NachweisDaten* nwdata, NwNachweis* check, void* user, int index) {
  Postview_Init_Nachweis(nwdata, check);
  Run_Outputs_Check_Begin(nwdata, check, user, index);
  return 1;
}
int Default_Init_Extremierung(NachweisDaten*, NwNachweis*, NwExtremierung*, void*, int) { return 1; }
int Default_Exit_Extremierung(NachweisDaten* nwdata, NwNachweis* check, NwExtremierung* extremisation,
                              ExtremierungResult* result, void*, int) {
  Postview_Exit_Extremierung(nwdata, check, extremisation, result);
  return 1;
}
int Default_Init_Lastkollektiv(NachweisDaten*, NwNachweis*, NwLastkollektiv*, void*, int) { return 1; }
int Default_Exit_Lastkollektiv(NachweisDaten* nwdata, NwNachweis* check, NwLastkollektiv* load_collective,
                               LastkollektivResult* result, void*, int) {
  Postview_Exit_Lastkollektiv(nwdata, check, load_collective, result);
  return 1;
}
int Default_Init_LastkollektivGruppe(NachweisDaten*, NwNachweis*, NwLkGruppe*, void*, int) { return 1; }
int Default_Init_LkGruppe_Lastkollektiv(NachweisDaten*, NwNachweis*, NwLkGruppe*, NwLastkollektiv*, void*, int) {
  return 1;
}
int Default_Exit_LkGruppe_Lastkollektiv(NachweisDaten*, NwNachweis*, NwLkGruppe*, NwLastkollektiv*,
                                        LastkollektivResult*, void*, int) {
  return 1;
}
int Default_Exit_LastkollektivGruppe(NachweisDaten* nwdata, NwNachweis* check, NwLkGruppe* lk_group,
                                     LkGruppeResult* result, void*, int) {
  Postview_Exit_LastkollektivGruppe(nwdata, check, lk_group, result);
  return 1;
}
int Default_Exit_Nachweis(NachweisDaten* nwdata, NwNachweis* check, NachweisResult* result, void* user,
                          int index) {
  Run_Outputs_Check_End(nwdata, check, result, user, index);
  Postview_Exit_Nachweis(nwdata, check, result);
  return 1;
}
int Default_Init_ExtremierungTotal(NachweisDaten*, NwNachweis*, NwExtremierung*, void*, int) { return 1; }
int Default_Exit_ExtremierungTotal(NachweisDaten* nwdata, NwNachweis* check, NwExtremierung* extremisation,
                                   NachweisResult* result, void*, int) {
  Postview_Exit_ExtremierungTotal(nwdata, check, extremisation, result);
  return 1;
}

constexpr NachweisStages DEFAULT_STAGES = {
    Default_Init_Nachweis,
    Default_Init_Extremierung,
    Default_Exit_Extremierung,
    Default_Init_Lastkollektiv,
    Default_Exit_Lastkollektiv,
    Default_Init_LastkollektivGruppe,
    Default_Init_LkGruppe_Lastkollektiv,
    Default_Exit_LkGruppe_Lastkollektiv,
    Default_Exit_LastkollektivGruppe,
    Default_Exit_Nachweis,
    nullptr,
    Default_Init_ExtremierungTotal,
    Default_Exit_ExtremierungTotal,
};

}  // namespace

void Clear_Appextr_Callbacks() {
  for (AppextrHook& slot : AppextrCallbacks) slot = nullptr;
}

int Call_Result_Buffer_Hook(int a, void** b, void** c, void** d) {
  const auto hook = Get_Appextr_Hook<Appextr_Result_Buffer_Hook>(APPEXTR_RESULT_BUFFER);
  return hook != nullptr ? hook(a, b, c, d) : 0;
}

int Postview_Suppress(NwNachweis*, int, int) { return 1; }

void Set_Appextr_Progress_Ops(const AppextrProgressOps* ops) { State().progress = ops; }

int Begin_Appextr_Progress(int owner) {
  if (!State().progress_open) Open_Session(owner);
  return 1;
}

int End_Appextr_Progress() {
  if (!State().progress_open) return 0;
  Close_Session();
  return 1;
}

int Appextr_Progress_Open() { return State().progress_open; }

void Set_NachweisGruppe_Row_Values(int n) { State().row_values = n > 0 ? n : 0; }
int Get_NachweisGruppe_Row_Values() { return State().row_values; }

int Set_Xtr_Dump_Fields(int mask) {
  const int previous = State().dump_fields;
  State().dump_fields = mask;
  Set_Postview_Field_Mask(mask);
  return previous;
}
int Get_Xtr_Dump_Fields() { return State().dump_fields; }

int Commit_Xtr_Output_Levels(int first) {
  Restart_Postview_Numbering();
  State().append_flag = !first;
  return !first;
}
int Get_Xtr_Append_Flag() { return State().append_flag; }

void Appextr_Before_Run() {
  State().failed = 0;
  Clear_Nachweis_Failures();
}

int Appextr_Run_Failed() { return State().failed; }

int Init_Lk_Group_Index(int count, int width) {
  RunState& s = State();
  if (s.index_ready) return 1;
  s.index_ready = 1;
  s.index_width = width;
  s.index.clear();
  if (count < 1) return 1;
  try {
    s.index.assign(static_cast<std::size_t>(count), -1);
  } catch (const std::bad_alloc&) {
    return 1;  // the index stays empty; nothing of this program reads it
  }
  const std::vector<int>& numbers = Xtr_Info().punkte.satz_nummer;
  int segment = -1;
  bool inside = false;
  for (std::size_t i = 0; i < numbers.size() && i < s.index.size(); ++i) {
    if (numbers[i] < 0) {
      if (!inside) ++segment;
      inside = !inside;
    }
    s.index[i] = segment;
  }
  return 1;
}

void Free_Lk_Group_Index() {
  RunState& s = State();
  std::vector<int>().swap(s.index);
  s.index_ready = 0;
  s.index_width = 0;
}

int Get_Lk_Group_Index(int i) {
  const RunState& s = State();
  return i >= 0 && static_cast<std::size_t>(i) < s.index.size() ? s.index[static_cast<std::size_t>(i)] : -1;
}

int Init_NachweisGruppe_Result(int) {
  RunState& s = State();
  if (!s.progress_open) {
    Open_Session(s.progress_owner);
    s.opened_by_group = 1;
  }
  Save_Postview_Counters();
  Run_Outputs_Begin();
  return 1;
}

int Calc_NachweisGruppe_Result() {
  RunState& s = State();
  Restore_Postview_Counters();
  NachweisGruppeResult* group_result = Create_NachweisGruppe_Result(Xtr_Point_Count(), s.row_values);
  int ok = 1;
  if (group_result == nullptr) {
    Put_Nachweis_Message("Calc_NachweisGruppe_Result: Create_NachweisGruppe_Result == NULL");
    ok = 0;
  }
  if (group_result != nullptr) {
    const auto created = Get_Appextr_Hook<Appextr_Group_Hook>(APPEXTR_GROUP_CREATED);
    if (created != nullptr) created(group_result);
  }
  Run_Outputs_Points(group_result);
  if (!Calc_Nachweis_Result(NwGruppe_Current, group_result, -1, Forward_Check_Filter, nullptr)) ok = 0;
  if (!ok) {
    Report_Failure(GROUP_FAILURE);
    s.failed = 1;
  }
  if (group_result != nullptr) {
    const auto done = Get_Appextr_Hook<Appextr_Group_Hook>(APPEXTR_GROUP_DONE);
    if (done != nullptr)
      done(group_result);
    else if (group_result->done)
      Write_Bems_Pvw(group_result);
    Free_NachweisGruppe_Result(group_result);
  }
  return ok;
}

int Exit_NachweisGruppe_Result() {
  RunState& s = State();
  Run_Outputs_End();
  Xtr_Info().punkt_cursor = 0;
  Xtr_Info().knoten_cursor = 0;
  if (s.opened_by_group) Close_Session();
  return s.failed ? 0 : 1;
}

int Write_Bems_Pvw(NachweisGruppeResult* group_result) {
  if (group_result == nullptr) return 0;
  if (!group_result->done) return 1;
  Postview_Group_Summary(group_result);
  Run_Outputs_Summary(group_result);
  return 1;
}

const NachweisStages* Get_Default_NachweisStages() { return &DEFAULT_STAGES; }

void Reset_Appextr_Run() {
  Clear_Appextr_Callbacks();
  Reset_Postview_Stages();
  Free_Lk_Group_Index();
  State() = RunState{};
  Set_Postview_Field_Mask(State().dump_fields);
  Reset_Postview_Counters();
  Clear_Nachweis_Failures();
}
