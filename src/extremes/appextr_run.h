// The run of a design-check group at the result points of a design information file: the
// host-facing layer of the extreme-value library. The host clears the optional hooks of the
// run (`AppextrCallbacks`), installs its own and calls, in this order,
// `Init_Lk_Group_Index`, `Init_NachweisGruppe_Result`, `Calc_NachweisGruppe_Result`,
// `Exit_NachweisGruppe_Result` and `Free_Lk_Group_Index`, then clears the hooks again.
// `Calc_NachweisGruppe_Result` hands the work to the extremisation driver
// (extremisation_driver.h) over `NwGruppe_Current`. This file also supplies the default stage
// callbacks a host copies into its `NachweisStages`, and the small operations by which the beam
// run prepares each design information file.
//
// A failed group run is never a success: `Calc_NachweisGruppe_Result` and
// `Exit_NachweisGruppe_Result` answer 0, `Appextr_Run_Failed` says so until the next
// `Appextr_Before_Run`, and the failure messages of the stages stay recorded
// (nachweis_messages.h).
#pragma once

struct ExtrBlockView;
struct ExtrInfoTable;
struct NachweisDaten;
struct NachweisGruppeResult;
struct NachweisStages;
struct NwNachweis;

// ---- optional hooks ----------------------------------------------------------------------

using AppextrHook = void (*)();
inline constexpr int APPEXTR_SLOTS = 48;
// One process-wide table of optional hooks (null = absent), each stored as `AppextrHook` and
// called through its typed form below.
extern AppextrHook (&AppextrCallbacks)[APPEXTR_SLOTS];

// The slots this program consults.
inline constexpr int APPEXTR_GROUP_CREATED = 2;  // (group result) before the points are processed
inline constexpr int APPEXTR_GROUP_DONE = 3;     // (group result) in place of the default summary
inline constexpr int APPEXTR_CHECK_FILTER = 44;  // (check, 0) -> 0 skips the check
inline constexpr int APPEXTR_POSTVIEW = 46;      // (check, kind, 0) -> bit 0: the host took over
inline constexpr int APPEXTR_RESULT_BUFFER = 47;  // result-buffer hook of the section design

// Listing ("NWLB.ZEV") and export (".EX2") hooks of the numbered points and nodes
// (run_outputs.h). Each export slot has its listing twin LISTING_SLOT_OFFSET places further on.
inline constexpr int APPEXTR_NODE_HEADING = 0;          // heading text of a node
inline constexpr int APPEXTR_POINT_HEADING = 1;         // heading text of a result point
inline constexpr int APPEXTR_EXPORT_OBJECT = 6;         // export object of a point in place of the default
inline constexpr int APPEXTR_EXPORT_NODE_INIT = 8;      // per check and node, at the check's start
inline constexpr int APPEXTR_EXPORT_NODE_EXIT = 9;      // per check and node, at the check's end
inline constexpr int APPEXTR_EXPORT_NODE_AFTER = 13;    // per node, after its block
inline constexpr int APPEXTR_EXPORT_NODE_INSIDE = 14;   // per node, inside its block
inline constexpr int APPEXTR_EXPORT_SUMMARY = 16;       // per point of the finished group result
inline constexpr int APPEXTR_EXPORT_EXTREMES = 17;      // per check and point: MIN/MAX blocks
inline constexpr int APPEXTR_EXPORT_SECOND_KIND = 18;   // per check and point: second result kind
inline constexpr int APPEXTR_EXPORT_CHECK_AFTER = 19;   // per check and point, at the check's start
inline constexpr int APPEXTR_EXPORT_CHECK_FIRST = 20;   // per check and point, at the check's start
inline constexpr int APPEXTR_EXPORT_CHECK_RESULT = 21;  // per check and point, at the check's end
inline constexpr int APPEXTR_EXPORT_POINT_AFTER = 22;   // per point, after its block
inline constexpr int APPEXTR_EXPORT_POINT_INSIDE = 23;  // per point, inside its block
inline constexpr int LISTING_SLOT_OFFSET = 17;          // 8 -> 25, 16 -> 33, ..., 23 -> 40

// (text, size, index, listing or export number, looked-up number, the record's values): writes
// the heading into text; an empty text writes no heading.
using Appextr_Heading_Hook = int (*)(char* text, int size, int index, int number, int looked_up,
                                     const float* values);
// (point index, export number, looked-up number, values) inside the block (-3, 0, 100).
using Appextr_Export_Object_Hook = int (*)(int index, int number, int looked_up, const float* values);
// (point or node index).
using Appextr_Index_Hook = int (*)(int index);
// (point or node index, check data, check, the stage's user data and variant index).
using Appextr_Check_Point_Hook = int (*)(int index, NachweisDaten* nwdata, NwNachweis* check, void* user,
                                         int variant);
// (flag word, base components + 1, base MIN block, base MAX block, check components + 1, check
// MIN block, check MAX block) of one point of a finished check result.
using Appextr_Extremes_Hook = int (*)(int flags, int n_base, const double* base_min, const double* base_max,
                                      int n_check, const double* check_min, const double* check_max);
// (point index, the check result's base block, check, its provenance).
using Appextr_Check_Result_Hook = int (*)(int index, const ExtrBlockView* block, NwNachweis* check,
                                          ExtrInfoTable* provenance);
// (point index, flag word, the point's row of the group result, its provenance).
using Appextr_Summary_Hook = int (*)(int index, int flags, const double* row, ExtrInfoTable* provenance);

using Appextr_Group_Hook = int (*)(NachweisGruppeResult* group_result);
using Appextr_Filter_Hook = int (*)(NwNachweis* check, int zero);
using Appextr_Postview_Hook = int (*)(NwNachweis* check, int kind, int zero);
using Appextr_Result_Buffer_Hook = int (*)(int a, void** b, void** c, void** d);

template <class Hook>
void Set_Appextr_Hook(int slot, Hook hook) {
  if (slot >= 0 && slot < APPEXTR_SLOTS) AppextrCallbacks[slot] = reinterpret_cast<AppextrHook>(hook);
}
template <class Hook>
Hook Get_Appextr_Hook(int slot) {
  return slot >= 0 && slot < APPEXTR_SLOTS ? reinterpret_cast<Hook>(AppextrCallbacks[slot]) : nullptr;
}

// Every slot := null.
void Clear_Appextr_Callbacks();
// Slot 47 with the arguments unchanged; 0 when the slot is empty.
int Call_Result_Buffer_Hook(int a, void** b, void** c, void** d);
// The post-view hook the wall installs: the host takes care of every kind (1).
int Postview_Suppress(NwNachweis* check, int kind, int zero);

// ---- progress session ----------------------------------------------------------------------

// The host's progress display (all optional; this program's are empty).
struct AppextrProgressOps {
  void (*open)(int owner);
  void (*close)();
};
void Set_Appextr_Progress_Ops(const AppextrProgressOps* ops);
// Opens the session with the owner when none is open (1 either way).
int Begin_Appextr_Progress(int owner);
// Closes an open session; whether one was open.
int End_Appextr_Progress();
int Appextr_Progress_Open();

// ---- run settings ----------------------------------------------------------------------------

// Values per row of the group result (the wall sets 8 before each run; 8 at start).
void Set_NachweisGruppe_Row_Values(int n);
int Get_NachweisGruppe_Row_Values();
// Field mask of the post-view row dumps (6 at start); the previous mask is returned.
int Set_Xtr_Dump_Fields(int mask);
int Get_Xtr_Dump_Fields();
// Restarts the numbering of the post-view files; the append flag of the run's output files
// becomes !first, which is returned.
int Commit_Xtr_Output_Levels(int first);
int Get_Xtr_Append_Flag();
// Before each design information file of a beam run: a fresh failure state.
void Appextr_Before_Run();
// Whether a group run failed since the last `Appextr_Before_Run`.
int Appextr_Run_Failed();

// ---- point-segment index -------------------------------------------------------------------

// Once until `Free_Lk_Group_Index`: per point record of the current design information its
// segment number (records with a negative stored number open and close segments); entries
// beyond the records -1. 1 (also when the index cannot be allocated).
int Init_Lk_Group_Index(int count, int width);
void Free_Lk_Group_Index();
// Segment of point i, -1 outside the index or without one.
int Get_Lk_Group_Index(int i);

// ---- the group run ------------------------------------------------------------------------

// Opens the progress session when none is open; the listing and export outputs of the run
// (only when the design information asks for them; this program's never does). 1.
int Init_NachweisGruppe_Result(int scale);
// Computes every design check of `NwGruppe_Current` into a group result of the current design
// information's point count; slot 2 and slot 3 (or the default summary) see the group result
// (never a null one). 0 when a check failed, after the message "Calc_NachweisGruppe_Result:
// Fehler beim Berechnen der Nachweisergebnisse !!!" (the failure-message writer when it is
// enabled, else `PrintMessage`), or when the group result could not be made.
int Calc_NachweisGruppe_Result();
// Ends the outputs of the run, sets both cursors of the design information to 0 and closes a
// progress session that `Init_NachweisGruppe_Result` opened. 0 when the run failed.
int Exit_NachweisGruppe_Result();

// The default summary output of a finished group result (listings and post-view files of the
// summary, which this program's post-view hook takes over): 1, 0 without a group result.
int Write_Bems_Pvw(NachweisGruppeResult* group_result);

// The default stages (1 each; they keep the progress display and gate the post-view outputs).
const NachweisStages* Get_Default_NachweisStages();

// Back to the program-start state (tests).
void Reset_Appextr_Run();
