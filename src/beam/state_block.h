// The process-wide values of the beam analysis in one block: the message list and the protocol
// of a run, the recovery point, the analysis problem with its results and equation system, the
// run driver's values, and the element library's settings, model and work arrays. Each value
// keeps the name it has elsewhere in the library (a reference to its member: `ClcDulaTolerance`
// ...); `Reset_Beam_State` frees what the block owns and makes a fresh block, so a value added
// here is reset with the others. A member's initialiser is its value at program start.
#pragma once

#include <vector>

#include "beam/calc_msg.h"
#include "beam/calc_protocol.h"
#include "beam/clc_dula_protocol.h"
#include "beam/clc_dula_solve.h"
#include "beam/clc_dula_state.h"
#include "beam/dula_run.h"
#include "beam/grb_library.h"
#include "beam/grb_model.h"
#include "extremes/lc_model.h"

struct NwLastkollektiv;

struct BeamState {
  // The message list and the calculation protocol of the run, the armed recovery points.
  CalcMsgList Message_List{};
  CalcProtocolState Protocol{};
  int Recovery_Armed = 0;
  // The analysis problem: its sections and load-case table, the three internal load cases
  // (entered by the first problem after the reset), the marker object of the supports, the
  // position tolerance, the protocol hook and the load collective being solved.
  ClcDulaState Problem{};
  LcLastfall Internal_Load_Cases[3]{};
  bool Internal_Entered = false;
  char Support_Marker = 0;
  double Tolerance = 1e-5;
  ClcDulaProtocolHook Protocol_Hook = nullptr;
  const NwLastkollektiv* Current_Kollektiv = nullptr;
  // The results: internal forces, supports and springs, the application values per point, the
  // actions and the extremes per action.
  ClcDulaResultSet Schnitte{};
  ClcDulaResultSet Lager{};
  ClcDulaResultSet Federn{};
  int Extra_Count = 21;
  std::vector<LcEinwirkung*> Actions;
  ClcDulaExtremSet Extrem_Schnitte{};
  ClcDulaExtremSet Extrem_Lager{};
  ClcDulaExtremSet Extrem_Federn{};
  // The equation system and the status of the last solution.
  ClcDulaEquationSystem System{};
  ClcDulaStatus Status{};
  bool Have_System = false;
  // The run driver.
  DulaRunState Run{};
  // The element library: settings and counters, the graded subdivision handed out, the model
  // and the work arrays of the integration.
  grb::GrbLibraryState Grb{};
  double Graded[6]{};
  GrbModel Model{};
  double Field[GRB_FIELD_SLOTS]{};
  double Blocks[GRB_ORDERS * GRB_ORDERS * GRB_FAMILIES * GRB_FAMILIES]{};
  int Block_Flags[GRB_ORDERS * GRB_ORDERS]{};
  double Coefficients[GRB_ORDERS * GRB_FAMILIES]{};
  int Coefficient_Flags[GRB_ORDERS]{};
};

extern BeamState Beam_State;
