// Run driver of a beam calculation: one protected run from the application's hooks through the
// solution of every load case (and of the load collectives the application's check filter
// selects) to the result blocks, the design-check input "NWIN.TMP", the design information
// files "sys2.xtr" and "sys4.xtr" and the application's two extreme-value runs.
//
// The run arms the recovery point of the message list (beam/recovery_point.h): a fatal message
// anywhere in it ends the run, which then closes the protocol and the message list, closes the
// run's own streams (never the report's: base/file_owner.h), frees the analysis, deletes the run
// files and restores the design-check models. Every "*.XTR" run file is deleted after each run.
//
// A run succeeds only when every step succeeded, the extreme-value runs included: a failed
// design check ends the run with its stage messages and "Calc_NachweisGruppe_Result: Fehler beim
// Berechnen der Nachweisergebnisse !!!" in the message list.
#pragma once

#include <cstdio>
#include <string>

#include "beam/dula_run_analysis.h"
#include "extremes/nachweis_daten.h"

struct AppResultBlock;
struct AppResultView;
struct XtrBlockSource;
struct XtrKeyDescriptor;

inline constexpr int DULARUN_NAME = 64;

// The run's settings, filled by the application's settings hook at the start of every run.
struct BeamRunSettings {
  double run_values[5];           // handed to the element library's subdivision
  char result_listing[DULARUN_NAME];   // "_ERG.ZEV"
  char extreme_listing[DULARUN_NAME];  // "NWLB.ZEV"
  char protocol[DULARUN_NAME];         // "CMSG.ZEV"
  char design_input[DULARUN_NAME];     // "NWIN.TMP"
  int lager_components;    // per point of the per-collective support block (6)
  int schnitt_components;  // per point of the per-collective internal-force block (6)
  int beam_flags;          // of the problem (9)
  int protocol_mask;       // classes of the protocol shown (6)
  int app_values;          // application values per internal-force point (21)
  DulaIterationSettings iteration;
  // Nodes of the beam closer than this (m), or than a thousandth of the beam's length where that
  // is more, are one node (ClcDula_SetMergeDistance; `DulaRun_Merge_Distance`): 0.001.
  double merge_distance;
};
BeamRunSettings& Beam_Run_Settings();
// The merge distance of a run of a beam of this length: the settings' distance, or a thousandth
// of the length where that is more. The core subdivides a beam into about five elements per
// defined section (the longest about 0.3 of its length), and an element next to one that is k
// times shorter leaves a pivot of about 1/k³ of its diagonal: merged at a thousandth of the
// length, k stays below about 300 and the pivot some thirty times above the singular limit
// (10⁻⁹ of the diagonal), at every length.
double DulaRun_Merge_Distance(const BeamRunSettings& settings, double length);
// The built-in settings: the wall's names, counts and iteration settings, run values 0.
void Reset_Beam_Run_Settings();

// The application's hooks of the run (all but the extreme-value runs required).
struct DulaRunHooks {
  int (*init_settings)();  // fills Beam_Run_Settings() and names the message list; 0 ends the run
  int (*define_sections)();
  int (*define_supports)();
  // (bound condition, 11 values, 11 × 11 matrix) → bits: 1 vector filled, 2 matrix filled.
  int (*section_stiffness)(void* bound, double* vector, double* matrix);
  int (*split_point_count)();
  int (*split_point)(int i, double* x);
  // Part k of a distributed load (0 when there is none); the single load.
  int (*line_load)(void* type_data, int k, DulaLineLoad* load);
  int (*point_load)(void* type_data, DulaPointLoad* load);
  void* (*extra_result_data)(void* section_data);
  int (*schnitt_key)(XtrKeyDescriptor* descriptor);
  int (*lager_key)(XtrKeyDescriptor* descriptor);
  int (*schnitt_lastfall_table)(XtrBlockSource* source, int* out);
  int (*schnitt_extrem_table)(XtrBlockSource* source, int* out);
  int (*lager_lastfall_table)(XtrBlockSource* source, int* out);
  int (*lager_extrem_table)(XtrBlockSource* source, int* out);
  int (*schnitt_kollektiv_table)(XtrBlockSource* source, const char** file_name);
  int (*lager_kollektiv_table)(XtrBlockSource* source, const char** file_name);
  void (*schnitt_value_map)();
  void (*schnitt_extrem_map)();
  void (*lager_value_map)();
  void (*lager_extrem_map)();
  void (*set_result_value_maps)(NwLastkollektiv* load_collective);
  int (*accept_einwirkungen)(FILE* file);
  int (*check_filter)(int key);
  // The application's extreme-value runs after "sys2.xtr" and "sys4.xtr".
  void (*run_schnitt_extremierung)();
  void (*run_lager_extremierung)();
};

void Set_DulaRun_Hooks(const DulaRunHooks* hooks);

// The driver's own values (held in the library's state block, beam/state_block.h): the analysis
// table, the application's hooks, the settings, and the result blocks it owns:
// [owner - 1][0 per load case, 1 extremes per action, 2 per load collective].
struct DulaRunState {
  DulaRunAnalysis analysis = Default_DulaRun_Analysis();
  const DulaRunHooks* hooks = nullptr;
  BeamRunSettings settings{};
  AppResultBlock* blocks[2][3] = {};
  std::string failure;  // why the last run stopped (DulaRun_Failure)
};

// Flag of `DulaRun_Protected`: no design inputs (no "NWIN.TMP", no design information files, no
// extreme-value runs).
inline constexpr int DULARUN_NO_DESIGN_INPUTS = 1;

// Nonzero when the run succeeded.
int DulaRun_Calculate(double length, int elements, double spacing);
int DulaRun_Protected(double length, int elements, double spacing, int flags);
// Why the last run stopped, in the run's words, for the application's report; "" when it went
// through or failed without words of its own. A solution that meets a singular equation ends the
// run there (its results would not be in equilibrium): the protocol's line for it. "Abbruch" on
// the protocol's table ends the run: "Abbruch im Rechenprotokoll". A fatal message: its text.
const char* DulaRun_Failure();

// The design information files, read back by the application's extreme-value runs: 1, or a fatal
// "Fehler beim Lesen der Nachweisinformationen !!!".
int DulaRun_ReadSys2();
int DulaRun_ReadSys4();
// The design checks of "NWIN.TMP" against the load model read back (the same fatal message).
int DulaRun_ReadNachweisEingabe(NachweisParam_Lookup lookup, const int* kinds, int n_kinds);

// Views of the per-load-case blocks for the 1-based load case a (and point b).
int DulaRun_SchnittRowView(int a, AppResultView* out);
int DulaRun_LagerRowView(int a, AppResultView* out);
int DulaRun_SchnittCellView(int a, int b, AppResultView* out);

// The callback of the load-collective walk: solves the collective and stores its values.
int DulaRun_CalcLastkollektiv(NwLastkollektiv* load_collective, void* host);
// Slot 11 of the run's callback table.
int DulaRun_SupportCallback(ClcDulaSectionData* section, double* vector_n, double* matrix_n);

// The result blocks of the run (owner 1 internal forces, 2 supports; key 2 per load case, 60
// extremes per action, 3 per load collective), null when not made.
AppResultBlock* DulaRun_Block(int owner, int key);
// Frees the run's result blocks and forgets hooks and settings (tests).
void Reset_DulaRun();
