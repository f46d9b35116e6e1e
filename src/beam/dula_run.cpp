// Run driver of a beam calculation.
#include "beam/dula_run.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "base/memory_run_files.h"
#include "base/working_files.h"
#include "beam/calc_msg.h"
#include "beam/calc_protocol.h"
#include "beam/clc_dula.h"
#include "beam/clc_dula_loads.h"
#include "beam/clc_dula_protocol.h"
#include "beam/recovery_point.h"
#include "beam/state_block.h"
#include "checks/lk_ergebnisse.h"
#include "checks/nachweis_input.h"
#include "checks/xtr_datei.h"
#include "extremes/app_result_block.h"
#include "extremes/appextr_run.h"
#include "extremes/lc_model.h"
#include "extremes/nachweis_messages.h"
#include "extremes/nw_model.h"
#include "extremes/xtr_info.h"

namespace {

// These texts go to CalcMsg_Print at fatal severity, which ends the run; DulaRun_Protected then
// takes the run's failure text from CalcMsg_Fatal_Text.
constexpr const char* READ_ACTIONS_FAILED = "Fehler beim Lesen der Einwirkungen !!!";
constexpr const char* READ_DESIGN_INFO_FAILED = "Fehler beim Lesen der Nachweisinformationen !!!";
constexpr const char* GROUP_RUN_FAILED = "Calc_NachweisGruppe_Result: Fehler beim Berechnen der Nachweisergebnisse !!!";
constexpr int PROGRESS_OWNER = 3;
// Components of a support's vector and matrix as the application fills them.
constexpr int SUPPORT_COMPONENTS = 11;

using RunState = DulaRunState;

// All of the run's state lives here: the analysis table, the hooks, the settings, the six result
// blocks and the failure text. Every function in this file reaches it through this accessor.
RunState& State() { return Beam_State.Run; }

// Maps a block key to its slot: 2 (per load case) gives 0, 60 (extremes) gives 1, 3 (load
// collectives) gives 2, and any other key gives -1.
int Block_Slot(int key) { return key == 2 ? 0 : key == 60 ? 1 : key == 3 ? 2 : -1; }

// Owner 1 holds section results and owner 2 support results. Internal callers pass fixed owners
// and keys; DulaRun_Block checks both before it gets here.
AppResultBlock*& Block_Ref(int owner, int key) { return State().blocks[owner - 1][Block_Slot(key)]; }

// Each of the six blocks is nulled after it is freed. Later Make_Block and Free_Run_Blocks calls
// then find nullptr instead of a freed pointer.
void Free_Run_Blocks() {
  for (auto& owner : State().blocks)
    for (AppResultBlock*& block : owner) {
      Free_AppResultBlock(block);
      block = nullptr;
    }
}

// When no hooks are installed, a value-initialised table is returned, so every hook is nullptr.
// Each caller's null check then skips that step.
const DulaRunHooks& Hooks() {
  static const DulaRunHooks none{};
  return State().hooks != nullptr ? *State().hooks : none;
}

// A missing operation of the analysis ends the run.
template <typename Slot>
Slot Need(Slot slot, const char* name) {
  // The slot is returned unchanged, so a check and its call chain into one expression, as in
  // Need(a.solve, "solve")(spacing). For a null slot the fatal message ends the run before the
  // call is made.
  if (slot == nullptr) CalcMsg_Print(0, CALCMSG_SEVERITY_FATAL, "%s", ("Balkenberechnung nicht verfügbar: "_cp + std::string(name) + " !!!").c_str());
  return slot;
}

// A null or empty pattern removes nothing. The names of the removed files are collected and then
// discarded.
void Remove_Run_Files(const char* pattern) {
  std::vector<std::string> ignored;
  if (pattern != nullptr && pattern[0] != '\0') Remove_Prefixed_Files(pattern, &ignored);
}

// The design-check input's failures go to the message list as warnings.
void Report_Input_Failure(const char* text) { CalcMsg_Print(0, CALCMSG_SEVERITY_WARNING, "%s", text); }

// ---- loads ------------------------------------------------------------------------------

int DulaRun_DefineActionLoads(LcLast* load, int*, void* user) {
  // A load without type operations or type data is skipped. This callback returns 1 on every path,
  // whatever it defines.
  if (load == nullptr || load->type_ops == nullptr || load->type_data == nullptr) return 1;
  LcLastfall* load_case = load->load_case;
  // A non-null user limits the definitions to that one load case. Run passes nullptr, so every
  // case is defined.
  if (user != nullptr && user != load_case) return 1;
  const DulaRunAnalysis& a = State().analysis;
  const DulaRunHooks& h = Hooks();
  const int type = load->type_ops->type;
  // Bit 2 (line loads) is tested before bit 1, so a type with both bits is treated only as line
  // loads. Items are requested as k = 0, 1, … until the hook answers 0.
  if (type & 2) {
    for (int k = 0; h.line_load != nullptr; ++k) {
      DulaLineLoad line{};
      if (!h.line_load(load->type_data, k, &line)) break;
      if (line.kind == 5) {
        line.start[0] = 0.0;
        line.kind = 0;
      }
      // Kind 5 was already rewritten to kind 0 with start[0] cleared. The first item of any other
      // kind outside 0, 1, 2, 4 ends the walk. For example, kinds 0, 5, 3 define two line loads
      // and stop at the third.
      if (line.kind != 0 && line.kind != 1 && line.kind != 2 && line.kind != 4) break;
      Need(a.define_line_load, "define_line_load")(load_case, &line);
    }
  } else if (type & 1) {
    DulaPointLoad point{};
    // These are defaults the hook may overwrite. If kind stays -1, nothing is defined, because
    // only kinds 0, 1 and 4 reach define_point_load; kind 6 becomes kind 0 with values[0] cleared.
    point.kind = -1;
    point.side = 2;
    if (h.point_load == nullptr || !h.point_load(load->type_data, &point)) return 1;
    if (point.kind == 6) {
      point.values[0] = 0.0;
      point.kind = 0;
    }
    if (point.kind == 0 || point.kind == 1 || point.kind == 4) Need(a.define_point_load, "define_point_load")(load_case, &point);
  }
  return 1;
}

// ---- results ------------------------------------------------------------------------------

void DulaRun_StoreResults() {
  const DulaRunAnalysis& a = State().analysis;
  const DulaRunHooks& h = Hooks();
  // For each section point, extra_result_data yields the application's target for that point's
  // section, and transform_point receives the index and that target.
  if (h.extra_result_data == nullptr || a.schnitt_count == nullptr || a.schnitt_point == nullptr) return;
  const int n = a.schnitt_count();
  for (int i = 0; i < n; ++i) {
    ClcDulaSectionData* section = a.schnitt_point(i);
    void* beam = h.extra_result_data(section != nullptr ? section->section : nullptr);
    // The first point without a target ends the store, and the points after it are left as they
    // were.
    if (beam == nullptr) return;
    Need(a.transform_point, "transform_point")(i, beam);
  }
}

int DulaRun_CalcKollektive() {
  const DulaRunHooks& h = Hooks();
  XtrBlockSource schnitt{}, lager{};
  const char* names[2] = {nullptr, nullptr};
  if (h.schnitt_kollektiv_table == nullptr || h.lager_kollektiv_table == nullptr ||
      !h.schnitt_kollektiv_table(&schnitt, &names[0]) || !h.lager_kollektiv_table(&lager, &names[1]))
    return 0;
  // sources[0] holds the sections and sources[1] the supports, matching the owner − 1 indexing in
  // DulaRun_CalcLastkollektiv. Returns 0 if either table hook is missing or answers 0.
  LkResultHost host{2, {&schnitt, &lager}, DulaRun_CalcLastkollektiv, nullptr};
  host.user = &host;
  return Write_Lastkollektiv_Results(names, &host, NwGruppe_Current, h.check_filter);
}

// A solution that met a singular equation ends the run: an unknown the system does not hold is
// fixed at zero, and its results would not be in equilibrium. 1 when it did (the run's failure
// then holds the protocol's words for it).
bool Stopped_Singular() {
  const DulaRunAnalysis& a = State().analysis;
  char text[1000];
  // The singular slot answers nonzero when it met a singular equation, and it fills the
  // 1000-character buffer with the protocol's words.
  if (a.singular == nullptr || a.singular(text, sizeof text) == 0) return false;
  State().failure = text;
  return true;
}

// Steps run in order: check the system, solve the load collectives, solve the load cases, test for
// singularity, store the results, compute the extremes. The key-3 blocks must exist before
// DulaRun_CalcKollektive copies rows into them. With k = 0 they stay null from set-up and no
// collective is computed.
int Solve(int elements, double spacing) {
  const DulaRunAnalysis& a = State().analysis;
  const BeamRunSettings& s = State().settings;
  const int k = Count_All_Lastkollektive(NwGruppe_Current, Hooks().check_filter);
  if (!Need(a.check_system, "check_system")(elements)) return 0;
  if (k > 0) {
    if (!Need(a.prepare_kollektive, "prepare_kollektive")(spacing)) return 0;
    // Each block has one entry per section or support point, the configured number of components,
    // and k rows, one per collective.
    Block_Ref(1, 3) = Create_AppResultBlock(1, 3, Need(a.schnitt_count, "schnitt_count")(), 1, 1, s.schnitt_components, k);
    Block_Ref(2, 3) = Create_AppResultBlock(2, 3, Need(a.lager_count, "lager_count")(), 1, 1, s.lager_components, k);
    if (!DulaRun_CalcKollektive()) return 0;
  }
  if (!Need(a.solve, "solve")(spacing)) return 0;
  if (Stopped_Singular()) return 0;
  DulaRun_StoreResults();
  Need(a.calc_extremes, "calc_extremes")();
  return 1;
}

// ---- design inputs ------------------------------------------------------------------------

LcLastfall* Solved_Case(int i, void*) { return State().analysis.load_case(i); }
int Solved_Index(const LcLastfall* load_case, void*) { return State().analysis.load_case_index(load_case); }

// Replaces one result block. The old block is freed, the map hook runs before the table is read,
// and a new block exists only if the table hook answers nonzero; otherwise the slot stays null.
void Make_Block(int owner, int key, void (*map)(), int (*table)(XtrBlockSource*, int*), const XtrKeyDescriptor* desc) {
  AppResultBlock*& block = Block_Ref(owner, key);
  Free_AppResultBlock(block);
  block = nullptr;
  if (map != nullptr) map();
  XtrBlockSource source{};
  int out = 0;
  if (table != nullptr && table(&source, &out)) block = Create_AppResult_From_Source(owner, key, desc, &source);
}

// After each extreme-value run of the application: a failed group run fails the run with the
// failures of its stages in the message list.
void Check_Group_Run() {
  if (!Appextr_Run_Failed()) return;
  for (int i = 0; i < Count_Nachweis_Failures(); ++i)
    CalcMsg_Print(0, CALCMSG_SEVERITY_WARNING, "%s", Get_Nachweis_Failure(i));
  CalcMsg_Print(0, CALCMSG_SEVERITY_FATAL, "%s", GROUP_RUN_FAILED);
}

// One design information file and the application's extreme-value run on it.
int Design_Information(const char* name, const XtrKeyDescriptor* desc, int dump_fields, int first,
                       void (*run)()) {
  // The extreme-value state is prepared and the dump fields and output levels are set before the
  // file is written. If writing fails, 0 is returned and the application's run is skipped.
  Free_Xtr_Arrays();
  Appextr_Before_Run();
  Set_Xtr_Dump_Fields(dump_fields);
  Commit_Xtr_Output_Levels(first);
  if (!Write_Xtr_File(name, desc)) return 0;
  if (run != nullptr) run();
  Check_Group_Run();
  return 1;
}

int DulaRun_WriteDesignInputs(int flags) {
  const DulaRunAnalysis& a = State().analysis;
  const DulaRunHooks& h = Hooks();
  XtrKeyDescriptor schnitt{}, lager{};
  if (h.schnitt_key != nullptr) h.schnitt_key(&schnitt);
  if (h.lager_key != nullptr) h.lager_key(&lager);
  // Blocks for keys 2 and 60 are rebuilt for both owners even when no design inputs are wanted.
  // With DULARUN_NO_DESIGN_INPUTS, only the sources are resolved afterwards.
  Make_Block(1, 2, h.schnitt_value_map, h.schnitt_lastfall_table, &schnitt);
  Make_Block(1, 60, h.schnitt_extrem_map, h.schnitt_extrem_table, &schnitt);
  Make_Block(2, 2, h.lager_value_map, h.lager_lastfall_table, &lager);
  Make_Block(2, 60, h.lager_extrem_map, h.lager_extrem_table, &lager);
  if (flags & DULARUN_NO_DESIGN_INPUTS) return Resolve_AppResult_Sources(NwGruppe_Current);

  const char* input = State().settings.design_input;
  // The design input covers the rhs_count solved load cases, reached by index through Solved_Case.
  const NachweisLastfallQuelle quelle{Need(a.rhs_count, "rhs_count")(), Solved_Case, Solved_Index, nullptr};
  Need(a.load_case, "load_case");
  Need(a.load_case_index, "load_case_index");
  if (!Write_Nachweis_Input(input, &quelle, h.accept_einwirkungen)) return 0;
  Set_Appextr_Hook(APPEXTR_POSTVIEW, Postview_Suppress);
  if (!Read_Nachweis_Input_Lastmodell(input)) CalcMsg_Print(0, CALCMSG_SEVERITY_FATAL, "%s", READ_ACTIONS_FAILED);
  const int mask = Get_Xtr_Dump_Fields();
  // Because of the short-circuit, the supports' file is written only after the sections' file
  // succeeded. Sections use dump fields 6 and first level 1; supports use 0 and 0.
  const int ok = Design_Information(XTR_SCHNITTGROESSEN, &schnitt, 6, 1, h.run_schnitt_extremierung) &&
                 Design_Information(XTR_LAGER, &lager, 0, 0, h.run_lager_extremierung);
  // The dump mask, the extreme arrays, the postview hook and the design models are restored before
  // a failure returns 0, so a failed step leaves no suppressed postview behind.
  Set_Xtr_Dump_Fields(mask);
  Free_Xtr_Arrays();
  Appextr_Before_Run();
  Set_Appextr_Hook(APPEXTR_POSTVIEW, static_cast<Appextr_Postview_Hook>(nullptr));
  Restore_Nachweis_Models(input);
  if (!ok) return 0;
  return Resolve_AppResult_Sources(NwGruppe_Current);
}

// ---- the run ------------------------------------------------------------------------------

// Set-up: the result blocks of the previous run freed, the problem defined with the run's support
// callback, the iteration settings and run values handed on. 0 when the problem is not defined.
int DulaRun_Setup(double length) {
  const DulaRunAnalysis& a = State().analysis;
  const BeamRunSettings& s = State().settings;
  Free_Run_Blocks();
  if (!Need(a.define_system, "define_system")(s.beam_flags, length, DulaRun_SupportCallback)) return 0;
  // Example: length 12 with the default merge_distance 0.001 gives max(0.001, 0.012) = 0.012.
  if (a.set_merge_distance != nullptr) a.set_merge_distance(DulaRun_Merge_Distance(s, length));
  if (a.set_iteration_settings != nullptr) a.set_iteration_settings(&s.iteration);
  if (a.set_run_values != nullptr) a.set_run_values(s.run_values);
  return 1;
}

int Run(double length, int elements, double spacing, int flags) {
  RunState& st = State();
  const DulaRunAnalysis& a = st.analysis;
  const DulaRunHooks& h = Hooks();
  const BeamRunSettings& s = st.settings;
  if (!DulaRun_Setup(length)) return 0;
  Begin_Appextr_Progress(PROGRESS_OWNER);
  ClcDula_SetProtocolHook(CalcMsg_ProtocolLineV);
  // The prefixed name is copied because ShowProtocol reads it again after the protocol is closed.
  // An empty name opens the protocol with nullptr.
  const std::string protocol = Get_Prefixed_Name(s.protocol) != nullptr ? Get_Prefixed_Name(s.protocol) : "";
  CalcMsg_OpenProtocol(s.protocol_mask, protocol.empty() ? nullptr : protocol.c_str());

  int result = 0;
  // Loads are defined and solved only when both the sections and the supports hooks exist and
  // succeed; otherwise any extremes of the analysis are freed and the result stays 0.
  if (h.define_sections != nullptr && h.define_supports != nullptr && h.define_sections() && h.define_supports()) {
    const int n = h.split_point_count != nullptr ? h.split_point_count() : 0;
    for (int i = 0; i < n; ++i) {
      double x = 0.0;
      // A split point is used only when the hook answers nonzero for its index.
      if (h.split_point != nullptr && h.split_point(i, &x)) Need(a.split_at, "split_at")(x);
    }
    ForEach_LcLast(LcModel_Current, DulaRun_DefineActionLoads, nullptr, LCLAST_NESTED | LCLAST_SUM_ACTION);
    result = Solve(elements, spacing);
  } else if (a.free_extremes != nullptr) {
    a.free_extremes();
  }
  CalcMsg_CloseProtocol();
  // "Abbruch" on the protocol's table ends the run as the person asked.
  if (CalcMsg_ShowProtocol(s.protocol_mask, protocol.c_str(), "Berechnung") == CALCPROT_CANCELLED) {
    // Cancelling overwrites the failure text only for a run that had succeeded, so a failed run
    // keeps its own reason.
    if (result) st.failure = "Abbruch im Rechenprotokoll";
    result = 0;
  }
  // Design inputs only from a solution: a failed run hands no extremes to the application.
  if (result) result = DulaRun_WriteDesignInputs(flags);
  End_Appextr_Progress();
  ClcDula_SetProtocolHook(nullptr);
  return result;
}

}  // namespace

void Set_DulaRun_Analysis(const DulaRunAnalysis* analysis) {
  // A null table restores the defaults; the table is copied into the state by value.
  State().analysis = analysis != nullptr ? *analysis : Default_DulaRun_Analysis();
}

const DulaRunAnalysis& Get_DulaRun_Analysis() { return State().analysis; }

BeamRunSettings& Beam_Run_Settings() { return State().settings; }

double DulaRun_Merge_Distance(const BeamRunSettings& settings, double length) {
  return std::max(settings.merge_distance, 0.001 * length);
}

void Reset_Beam_Run_Settings() {
  BeamRunSettings& s = State().settings;
  s = BeamRunSettings{};
  // Names longer than DULARUN_NAME − 1 characters are cut by snprintf.
  std::snprintf(s.result_listing, DULARUN_NAME, "%s", "_ERG.ZEV");
  std::snprintf(s.extreme_listing, DULARUN_NAME, "%s", "NWLB.ZEV");
  std::snprintf(s.protocol, DULARUN_NAME, "%s", "CMSG.ZEV");
  std::snprintf(s.design_input, DULARUN_NAME, "%s", NACHWEIS_INPUT_DATEI);
  s.lager_components = 6;
  s.schnitt_components = 6;
  s.beam_flags = 9;
  s.protocol_mask = 6;
  s.app_values = 21;
  s.merge_distance = 0.001;
  // Iteration of a load-collective solution: 50 steps; tolerances of displacements 1e-7 and of
  // forces 1e-4 for components 0 to 6.
  s.iteration.max_steps = 50;
  for (int k = 0; k < 7; ++k) {
    s.iteration.displacement_tolerance[k] = 1e-7;
    s.iteration.force_tolerance[k] = 1e-4;
  }
}

void Set_DulaRun_Hooks(const DulaRunHooks* hooks) { State().hooks = hooks; }

int DulaRun_Protected(double length, int elements, double spacing, int flags) {
  // Only the run's own streams: the report and its error list stay open.
  Close_All_Files();
  // Settings go back to their defaults before init_settings, so the hook only changes what
  // differs. A missing or failing hook gives 0 before anything is removed.
  Reset_Beam_Run_Settings();
  const DulaRunHooks& h = Hooks();
  if (h.init_settings == nullptr || !h.init_settings()) return 0;
  const BeamRunSettings& s = State().settings;
  // The listings and extreme-value files of an earlier run, in one look at the working folder.
  const char* const listings[] = {"*.PVW", "_PVW.ZEV", s.result_listing, s.extreme_listing};
  Remove_Xtr_Files(listings);
  CalcMsg_Reset();
  State().failure.clear();
  // The input-failure reporter stays installed for the whole run and is removed on both paths
  // below.
  Set_Nachweis_Input_Melder(Report_Input_Failure);

  int result = 0;
  // CalcMsg_Protected answers nonzero when a fatal message left Run. The cleanup below then ends
  // progress, closes the protocol and streams, frees extremes, removes this run's partial files
  // and restores the hooks and models.
  const int jump = CalcMsg_Protected([&]() { result = Run(length, elements, spacing, flags); });
  if (jump == 0) {
    CalcMsg_Close();
  } else {
    End_Appextr_Progress();
    // The protocol ends with its end line before the run's streams are closed, and nothing is
    // written to it afterwards.
    CalcMsg_CloseProtocol();
    ClcDula_SetProtocolHook(nullptr);
    CalcMsg_Close();
    Close_All_Files();
    if (State().analysis.free_extremes != nullptr) State().analysis.free_extremes();
    Remove_Run_Files("*.PVW");
    Remove_Run_Files("_PVW.ZEV");
    Remove_Run_Files(s.extreme_listing);
    Remove_Run_Files(s.result_listing);
    Set_Appextr_Hook(APPEXTR_POSTVIEW, static_cast<Appextr_Postview_Hook>(nullptr));
    Free_Xtr_Arrays();
    Restore_Nachweis_Models(s.design_input);
    // The run's failure becomes the fatal message's text, replacing any text Run had set.
    State().failure = CalcMsg_Fatal_Text();
    result = 0;
  }
  Set_Nachweis_Input_Melder(nullptr);
  Remove_Xtr_Files();
  return result;
}

int DulaRun_Calculate(double length, int elements, double spacing) {
  // Flags 0 mean design inputs are written after a successful solution.
  return DulaRun_Protected(length, elements, spacing, 0);
}

// The text is empty after a successful run and stays valid until the state's failure changes.
const char* DulaRun_Failure() { return State().failure.c_str(); }

namespace {
// Without a key hook the descriptor stays zeroed, so zero values per point are set. A missing or
// unreadable file ends the run by a fatal message, so 1 is returned only when reading worked.
int Read_Design_Information(const char* name, int (*key)(XtrKeyDescriptor*)) {
  XtrKeyDescriptor desc{};
  if (key != nullptr) key(&desc);
  Set_Xtr_Values_Per_Point(desc.m);
  FILE* f = Open_Memory_Run_File(name, "rb", FILE_OWNER_RUN);
  const int ok = f != nullptr && Read_Xtr_File(f, name);
  if (f != nullptr) Close_Owned_File(f);
  if (!ok) CalcMsg_Print(0, CALCMSG_SEVERITY_FATAL, "%s", READ_DESIGN_INFO_FAILED);
  return 1;
}
}  // namespace

int DulaRun_ReadSys2() { return Read_Design_Information(XTR_SCHNITTGROESSEN, Hooks().schnitt_key); }
int DulaRun_ReadSys4() { return Read_Design_Information(XTR_LAGER, Hooks().lager_key); }

int DulaRun_ReadNachweisEingabe(NachweisParam_Lookup lookup, const int* kinds, int n_kinds) {
  // As above, a failed read ends the run, so the return value is always 1.
  if (!Read_Nachweis_Input(State().settings.design_input, lookup, kinds, n_kinds))
    CalcMsg_Print(0, CALCMSG_SEVERITY_FATAL, "%s", READ_DESIGN_INFO_FAILED);
  return 1;
}

// Row numbers a are 1-based and become 0-based rows of the key-2 blocks.
int DulaRun_SchnittRowView(int a, AppResultView* out) { return Get_AppResult_Row_View(Block_Ref(1, 2), a - 1, out); }
int DulaRun_LagerRowView(int a, AppResultView* out) { return Get_AppResult_Row_View(Block_Ref(2, 2), a - 1, out); }
int DulaRun_SchnittCellView(int a, int b, AppResultView* out) {
  return Get_AppResult_Cell_View(Block_Ref(1, 2), a - 1, b, out);
}

int DulaRun_CalcLastkollektiv(NwLastkollektiv* load_collective, void* host) {
  const auto* h = static_cast<const LkResultHost*>(host);
  const DulaRunHooks& hooks = Hooks();
  if (load_collective == nullptr || h == nullptr) return 0;
  // After a failed or singular solution, the value maps are cleared so no hook sees a half-solved
  // collective.
  if (!Need(State().analysis.calc_kollektiv, "calc_kollektiv")(load_collective) || Stopped_Singular()) {
    if (hooks.set_result_value_maps != nullptr) hooks.set_result_value_maps(nullptr);
    return 0;
  }
  DulaRun_StoreResults();
  if (hooks.set_result_value_maps != nullptr) hooks.set_result_value_maps(load_collective);
  int result = 1;
  // The row is head.sub − 1, so head.sub is 1-based. The collective's id goes into the row, and
  // the first failed copy returns 0; owners without a block or source are skipped.
  const int set = load_collective->head.sub - 1;
  for (int owner = 1; owner <= 2; ++owner) {
    AppResultBlock* block = Block_Ref(owner, 3);
    const XtrBlockSource* source = h->sources[owner - 1];
    if (block == nullptr || source == nullptr) continue;
    result = Copy_AppResult_Row(block, set, load_collective->head.id, nullptr, source, 0);
    if (!result) return 0;
  }
  return result;
}

int DulaRun_SupportCallback(ClcDulaSectionData* section, double* vector_n, double* matrix_n) {
  const DulaRunHooks& h = Hooks();
  double vector[SUPPORT_COMPONENTS] = {};
  double matrix[SUPPORT_COMPONENTS * SUPPORT_COMPONENTS] = {};
  // The hook fills the full 11-component vector and matrix for the section's support. Its answer
  // carries flags: 1 vector, 2 matrix, 0 nothing.
  const int filled =
      h.section_stiffness != nullptr && section != nullptr ? h.section_stiffness(section->support, vector, matrix) : 0;
  if (filled == 0) return 0;
  // Reduced to the problem's components: position i holds component ClcDula_GetPositionComponent(i).
  int n = 0;
  int component_at[SUPPORT_COMPONENTS];
  // Positions are collected until ClcDula_GetPositionComponent gives a value outside 0..10.
  // Example: components 0, 2, 4 and then −1 give n = 3, and matrix_n[1 × 3 + 2] takes matrix[2 ×
  // 11 + 4].
  for (int i = 0; i < SUPPORT_COMPONENTS; ++i) {
    const int c = ClcDula_GetPositionComponent(i);
    if (c < 0 || c >= SUPPORT_COMPONENTS) break;
    component_at[n++] = c;
  }
  for (int i = 0; i < n; ++i) {
    if ((filled & 1) && vector_n != nullptr) vector_n[i] = vector[component_at[i]];
    if ((filled & 2) && matrix_n != nullptr)
      for (int j = 0; j < n; ++j) matrix_n[i * n + j] = matrix[component_at[i] * SUPPORT_COMPONENTS + component_at[j]];
  }
  const DulaRunAnalysis& a = State().analysis;
  // Without a transform_support slot, the flags return unchanged and the reduced values stay in
  // global axes.
  return a.transform_support != nullptr ? a.transform_support(section, filled, vector_n, matrix_n) : filled;
}

AppResultBlock* DulaRun_Block(int owner, int key) {
  // Only owners 1 and 2 and keys 2, 60 and 3 give a block; anything else gives nullptr.
  if ((owner != 1 && owner != 2) || Block_Slot(key) < 0) return nullptr;
  return Block_Ref(owner, key);
}

void Reset_DulaRun() {
  // Blocks are freed, the analysis returns to its defaults, hooks and failure text are cleared,
  // and the settings are reset.
  Free_Run_Blocks();
  RunState& s = State();
  s.analysis = Default_DulaRun_Analysis();
  s.hooks = nullptr;
  s.failure.clear();
  Reset_Beam_Run_Settings();
}
