// The wall's hooks of the beam run.
#include "wallcalc/beam_hooks.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "beam/calc_msg.h"
#include "beam/clc_dula.h"
#include "beam/clc_dula_loads.h"
#include "beam/clc_dula_results.h"
#include "beam/dula_beam.h"
#include "beam/dula_run.h"
#include "checks/xtr_datei.h"
#include "extremes/lc_model.h"
#include "extremes/nw_model.h"
#include "wallcalc/load_images.h"
#include "wallcalc/result_maps.h"
#include "wallcalc/state_block.h"
#include "wallcalc/wall_beam.h"
#include "wallcalc/wall_run.h"

namespace {

// The beam block of the run: the callback table of the beam run hands its hooks no context, so
// they read the run by name (see wall_run.h).
const WandBalken& Lauf_Balken() { return Kellerwand_Lauf().Wand_Balken; }

WallExtremierungRuns& Runs = Wallcalc_State.Runs;

// The value maps of the current table (built by the map hooks before a table is filled).
WallResultMap& Schnitt_Map = Wallcalc_State.Schnitt_Map;
WallResultMap& Lager_Map = Wallcalc_State.Lager_Map;
NwLastkollektiv*& Current_Collective = Wallcalc_State.Current_Collective;

// Buffer of one data row handed to the block source (copied at once by the caller).
double (&Row)[2 * WALL_RESULT_VALUES] = Wallcalc_State.Row;

// Range of the wall beam: below the upper wall when there is one.
double Wall_Start() { return Upper_Wall_Beam() != nullptr ? Lauf_Balken().laenge_oben : 0.0; }

// ---- key descriptors --------------------------------------------------------------------------

// Key of internal-force point i: −1, or +1 when a neighbouring point lies at the same depth
// (within a quarter of the analysis tolerance: the two sides of a section boundary); the depth.
int Schnitt_Key_Row(int i, int* key, double* values, void*) {
  const double* xs = nullptr;
  int P = 0;
  ClcDula_GetSchnittResults(&xs, nullptr, &P, nullptr, nullptr);
  if (xs == nullptr || i < 0 || i >= P) return 0;
  const bool twin = (i > 0 && Wall_Same_Node(xs[i - 1], xs[i])) || (i + 1 < P && Wall_Same_Node(xs[i + 1], xs[i]));
  *key = twin ? 1 : -1;
  values[0] = xs[i];
  return 1;
}

// Key of support i: −1 at the head, −2 at the foot, else −(i + 101); the depth and eight zeros.
int Lager_Key_Row(int i, int* key, double* values, void*) {
  const double* xs = nullptr;
  int P = 0;
  ClcDula_GetLagerResults(&xs, nullptr, &P, nullptr, nullptr);
  if (xs == nullptr || i < 0 || i >= P) return 0;
  const double tol = 0.25 * ClcDulaTolerance;
  if (std::fabs(xs[i]) <= tol)
    *key = -1;
  else if (std::fabs(xs[i] - Lauf_Balken().hoehe) <= tol)
    *key = -2;
  else
    *key = -(i + 101);
  for (int k = 0; k < 9; ++k) values[k] = 0.0;
  values[0] = xs[i];
  return 1;
}

int No_Pair(int, int*, int*, void*) { return 0; }

// ---- block sources ---------------------------------------------------------------------------

int Case_Number(int j, void*) {
  const LcLastfall* lf = ClcDula_GetLoadCase(j);
  return lf != nullptr ? lf->head.id : 0;
}
void* Case_Object(int j, void*) { return ClcDula_GetLoadCase(j); }
int Action_Number(int j, void*) {
  const LcEinwirkung* a = ClcDula_GetExtrem(j);
  return a != nullptr ? a->head.id : 0;
}
void* Action_Object(int j, void*) { return ClcDula_GetExtrem(j); }

using Getter = void (*)(const double**, const double**, int*, int*, int*);

// The six values of point k for load case j.
const double* Case_Data(Getter get, const WallResultMap& map, int j, int k) {
  const double* values = nullptr;
  int P = 0, R = 0, W = 0;
  get(nullptr, &values, &P, &R, &W);
  if (values == nullptr || j < 0 || j >= R || k < 0 || k >= P) return nullptr;
  Wall_Map_Values(map, values + (static_cast<std::size_t>(j) * P + k) * W, Row);
  return Row;
}
// Minimum and maximum of each of the six values of point k for action j (12 values).
using Range_Getter = const double* (*)(int, int, int*);
const double* Extrem_Data(Range_Getter range, const WallResultMap& map, int j, int k) {
  int P = 0;
  if (range(j, 0, &P) == nullptr || k < 0 || k >= P) return nullptr;
  for (int v = 0; v < WALL_RESULT_VALUES; ++v) {
    const int i = map.index[v];
    const double* r = i >= 0 ? range(j, i, nullptr) : nullptr;
    // A negative scale swaps minimum and maximum.
    double lo = r != nullptr ? map.scale[v] * r[2 * k] : 0.0;
    double hi = r != nullptr ? map.scale[v] * r[2 * k + 1] : 0.0;
    if (lo > hi) std::swap(lo, hi);
    Row[v] = lo;
    Row[WALL_RESULT_VALUES + v] = hi;
  }
  return Row;
}

const double* Schnitt_Case_Data(int j, int k, void*) { return Case_Data(ClcDula_GetSchnittResults, Schnitt_Map, j, k); }
const double* Lager_Case_Data(int j, int k, void*) { return Case_Data(ClcDula_GetLagerResults, Lager_Map, j, k); }
const double* Schnitt_Extrem_Data(int j, int k, void*) {
  return Extrem_Data(ClcDula_GetExtremSchnittRange, Schnitt_Map, j, k);
}
const double* Lager_Extrem_Data(int j, int k, void*) {
  return Extrem_Data(ClcDula_GetExtremLagerRange, Lager_Map, j, k);
}

// The current load collective's values (its solution is the one result set).
int Collective_Number(int, void*) { return Current_Collective != nullptr ? Current_Collective->head.id : 0; }
void* Collective_Object(int, void*) { return Current_Collective; }
const double* Schnitt_Collective_Data(int, int k, void*) { return Case_Data(ClcDula_GetSchnittResults, Schnitt_Map, 0, k); }
const double* Lager_Collective_Data(int, int k, void*) { return Case_Data(ClcDula_GetLagerResults, Lager_Map, 0, k); }

const DulaRunHooks HOOKS = [] {
  DulaRunHooks h{};
  h.init_settings = Init_Beam_Run_Settings;
  h.define_sections = Define_Beam_Sections;
  h.define_supports = Define_Beam_Supports;
  h.section_stiffness = Clear_Section_Stiffness;
  h.split_point_count = Get_Split_Point_Count;
  h.split_point = Get_Split_Point;
  h.line_load = Get_Einwirkung_Line_Load;
  h.point_load = Get_Einwirkung_Point_Load;
  h.extra_result_data = Get_Extra_Result_Data;
  h.schnitt_key = Init_Schnitt_Key_Descriptor;
  h.lager_key = Init_Lager_Key_Descriptor;
  h.schnitt_lastfall_table = Init_Schnitt_Lastfall_Table;
  h.schnitt_extrem_table = Init_Schnitt_Extrem_Table;
  h.lager_lastfall_table = Init_Lager_Lastfall_Table;
  h.lager_extrem_table = Init_Lager_Extrem_Table;
  h.schnitt_kollektiv_table = Init_Schnitt_Kollektiv_Table;
  h.lager_kollektiv_table = Init_Lager_Kollektiv_Table;
  h.schnitt_value_map = Init_Schnitt_Value_Map;
  h.schnitt_extrem_map = Init_Schnitt_Extrem_Map;
  h.lager_value_map = Init_Lager_Value_Map;
  h.lager_extrem_map = Init_Lager_Extrem_Map;
  h.set_result_value_maps = Set_Result_Value_Maps;
  h.accept_einwirkungen = Accept_All_Einwirkungen;
  h.check_filter = Filter_Nachweis_None;
  h.run_schnitt_extremierung = Run_Schnitt_Extremierung;
  h.run_lager_extremierung = Run_Lager_Extremierung;
  return h;
}();

}  // namespace

const DulaRunHooks* Wall_Beam_Run_Hooks() { return &HOOKS; }

int Init_Beam_Run_Settings() {
  BeamRunSettings& s = Beam_Run_Settings();
  // Subdivision: the largest element length (longer than the wall: the core's count governs),
  // then the element library's factors.
  const double run_values[5] = {Lauf_Balken().hoehe + 1.0, 100.0, 1.0, 100.0, 100.0};
  std::memcpy(s.run_values, run_values, sizeof run_values);
  std::snprintf(s.result_listing, DULARUN_NAME, "%s", "_ERG.ZEV");
  std::snprintf(s.extreme_listing, DULARUN_NAME, "%s", "NWLB.ZEV");
  std::snprintf(s.protocol, DULARUN_NAME, "%s", "CMSG.ZEV");
  std::snprintf(s.design_input, DULARUN_NAME, "%s", "NWIN.TMP");
  s.lager_components = 6;
  s.schnitt_components = 6;
  s.beam_flags = 9;
  s.protocol_mask = 6;
  s.app_values = 21;
  // Depths of the wall closer than 1 mm, or than h/1000 on a wall higher than 1 m, are one node of
  // the beam: a free height, a water level, a layer boundary or a load's edge that close to a
  // split depth or to each other makes no element of its own (an element that short beside the
  // long ones would make the equation system singular); the loads keep their depths and are
  // integrated exactly over the elements they cover in part, and each depth keeps its result
  // point with the forces of the element's statics there.
  s.merge_distance = 0.001;
  // Iteration of a load collective: 50 steps; tolerances 1e-7 (displacements) and 1e-4
  // (forces) for components 0 to 6.
  s.iteration = DulaIterationSettings{};
  s.iteration.max_steps = 50;
  s.iteration.flag = 0;
  for (int k = 0; k < 7; ++k) {
    s.iteration.displacement_tolerance[k] = 1e-7;
    s.iteration.force_tolerance[k] = 1e-4;
  }
  CalcMsg_Set_File_Name("NMSG.ZEV");
  return 1;
}

int Define_Beam_Sections() {
  DulaBeam* wall = Wall_Beam();
  if (wall == nullptr) return 0;
  if (DulaBeam* upper = Upper_Wall_Beam()) Beam_DefineSection(0.0, Lauf_Balken().laenge_oben, upper);
  Beam_DefineSection(Wall_Start(), Lauf_Balken().hoehe, wall);
  return 1;
}

int Define_Beam_Supports() {
  DulaBeam* wall = Wall_Beam();
  if (wall == nullptr) return 0;
  if (DulaBeam* upper = Upper_Wall_Beam()) Beam_DefineConditions(0.0, Lauf_Balken().laenge_oben, upper);
  Beam_DefineConditions(Wall_Start(), Lauf_Balken().hoehe, wall);
  const int n = std::min(Lauf_Balken().n_split, WANDBALKEN_SPLITS);
  for (int i = 0; i < n; ++i) ClcDula_SplitAt(Lauf_Balken().split[i]);
  return 1;
}

int Clear_Section_Stiffness(void* bound, double* vector, double* matrix) {
  if (bound != nullptr && vector != nullptr && matrix != nullptr) {
    for (int i = 0; i < 11; ++i) vector[i] = 0.0;
    for (int i = 0; i < 121; ++i) matrix[i] = 0.0;
  }
  return 0;
}

int Get_Split_Point_Count() { return 0; }
int Get_Split_Point(int, double*) { return 0; }
int Accept_All_Einwirkungen(FILE*) { return 1; }
int Filter_Nachweis_None(int) { return 0; }
void* Get_Extra_Result_Data(void*) { return nullptr; }

int Init_Schnitt_Key_Descriptor(XtrKeyDescriptor* d) {
  if (d == nullptr) return 0;
  *d = XtrKeyDescriptor{1, ClcDula_GetSchnittCount(), 1, 0, Schnitt_Key_Row, No_Pair, nullptr};
  return 1;
}

int Init_Lager_Key_Descriptor(XtrKeyDescriptor* d) {
  if (d == nullptr) return 0;
  const int n = ClcDula_GetLagerCount();
  *d = XtrKeyDescriptor{n, n, 9, 0, Lager_Key_Row, No_Pair, nullptr};
  return 1;
}

int Init_Schnitt_Lastfall_Table(XtrBlockSource* s, int* out) {
  if (s == nullptr) return 0;
  *s = XtrBlockSource{ClcDula_GetRhsCountOfResults(), ClcDula_GetSchnittCount(), WALL_RESULT_VALUES, Case_Number,
                      Case_Object, Schnitt_Case_Data, nullptr};
  if (out != nullptr) *out = 0;
  return 1;
}
int Init_Schnitt_Extrem_Table(XtrBlockSource* s, int* out) {
  if (s == nullptr) return 0;
  *s = XtrBlockSource{ClcDula_GetExtremCount(), ClcDula_GetSchnittCount(), 2 * WALL_RESULT_VALUES, Action_Number,
                      Action_Object, Schnitt_Extrem_Data, nullptr};
  if (out != nullptr) *out = 0;
  return 1;
}
int Init_Lager_Lastfall_Table(XtrBlockSource* s, int* out) {
  if (s == nullptr) return 0;
  *s = XtrBlockSource{ClcDula_GetRhsCountOfResults(), ClcDula_GetLagerCount(), WALL_RESULT_VALUES, Case_Number,
                      Case_Object, Lager_Case_Data, nullptr};
  if (out != nullptr) *out = 0;
  return 1;
}
int Init_Lager_Extrem_Table(XtrBlockSource* s, int* out) {
  if (s == nullptr) return 0;
  *s = XtrBlockSource{ClcDula_GetExtremCount(), ClcDula_GetLagerCount(), 2 * WALL_RESULT_VALUES, Action_Number,
                      Action_Object, Lager_Extrem_Data, nullptr};
  if (out != nullptr) *out = 0;
  return 1;
}
int Init_Schnitt_Kollektiv_Table(XtrBlockSource* s, const char** file_name) {
  if (s == nullptr) return 0;
  *s = XtrBlockSource{Count_All_Lastkollektive(NwGruppe_Current, Filter_Nachweis_None), ClcDula_GetSchnittCount(),
                      WALL_RESULT_VALUES, Collective_Number, Collective_Object, Schnitt_Collective_Data, nullptr};
  if (file_name != nullptr) *file_name = nullptr;
  return 1;
}
int Init_Lager_Kollektiv_Table(XtrBlockSource* s, const char** file_name) {
  if (s == nullptr) return 0;
  *s = XtrBlockSource{Count_All_Lastkollektive(NwGruppe_Current, Filter_Nachweis_None), ClcDula_GetLagerCount(),
                      WALL_RESULT_VALUES, Collective_Number, Collective_Object, Lager_Collective_Data, nullptr};
  if (file_name != nullptr) *file_name = nullptr;
  return 1;
}

void Init_Schnitt_Value_Map() { Schnitt_Map = Wall_Schnitt_Map(); }
void Init_Schnitt_Extrem_Map() { Schnitt_Map = Wall_Schnitt_Map(); }
void Init_Lager_Value_Map() { Lager_Map = Wall_Lager_Map(); }
void Init_Lager_Extrem_Map() { Lager_Map = Wall_Lager_Map(); }

void Set_Result_Value_Maps(NwLastkollektiv* load_collective) {
  Current_Collective = load_collective;
  if (load_collective == nullptr) {
    Schnitt_Map = WallResultMap{};
    Lager_Map = WallResultMap{};
    for (int k = 0; k < WALL_RESULT_VALUES; ++k) Schnitt_Map.index[k] = Lager_Map.index[k] = -1;
    return;
  }
  Schnitt_Map = Wall_Schnitt_Map();
  Lager_Map = Wall_Lager_Map();
}

void Set_Wall_Extremierung_Runs(const WallExtremierungRuns* runs) { Runs = runs != nullptr ? *runs : WallExtremierungRuns{}; }
void Run_Schnitt_Extremierung() {
  if (Runs.schnitt != nullptr) Runs.schnitt();
}
void Run_Lager_Extremierung() {
  if (Runs.lager != nullptr) Runs.lager();
}

void Open_Progress_Session(int) {}
void Close_Progress_Session() {}
void Set_Progress_Range(int, void*, double) {}
void Set_Progress_Text() {}
void Set_Progress_Busy(int) {}
void Start_Progress_Block() {}
void Refresh_Progress_Session() {}
void Step_Progress(int) {}
