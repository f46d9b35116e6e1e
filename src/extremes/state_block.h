// The process-wide values of the extreme-value superposition in one block. Each value keeps the
// name it has in its file (a reference to its member: `LcModel_Current`, `AppextrCallbacks`,
// `Tie_Rule` ...); `Reset_Extremes_State` frees what the block owns and assigns a fresh block, so a
// value added here is reset with the others. A member's initialiser is its value at program start.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "extremes/appextr_run.h"
#include "extremes/block_files.h"
#include "extremes/lc_model.h"
#include "extremes/listing_output.h"
#include "extremes/lk_gruppe100.h"
#include "extremes/maxmin_kernels.h"
#include "extremes/nachweis_messages.h"
#include "extremes/nachweis_node_pass.h"
#include "extremes/nw_model.h"
#include "extremes/type_ops.h"
#include "extremes/xtr_info.h"

struct AppResultBlock;
struct NwNachweis;

namespace extremes_state {

// The design-check group run: its progress session, row layout and point-segment index.
struct Lauf {
  // Progress session: open, its owner, and whether the group run opened it itself.
  int progress_open = 0;
  int progress_owner = 0;
  int opened_by_group = 0;
  const AppextrProgressOps* progress = nullptr;
  int row_values = 8;
  int dump_fields = 6;
  int append_flag = 0;
  int failed = 0;
  // Point-segment index.
  int index_ready = 0;
  int index_width = 0;
  std::vector<int> index;
};

// One open block of a block file.
struct OffenerBlock {
  FILE* stream = nullptr;
  int a = 0, b = -1, c = 0;
};

// A block file (NWEP or NWDP) and its open block.
struct Blockdatei {
  const char* file_name;
  bool signed_key;  // NWDP form: a negative a printed with its sign
  FILE* file = nullptr;
  OffenerBlock block;
};

// The post-view files: field mask, name counters (letters A G N X T) and the export keys.
inline constexpr int POSTVIEW_LETTERS = 5;
struct Postview {
  int mask = 6;
  int counters[POSTVIEW_LETTERS] = {};
  int saved[POSTVIEW_LETTERS] = {};
  bool sections[3] = {};  // Extremierung, Lastkollektiv, Lastkollektivgruppe
  int* keys = nullptr;
  int n_keys = 0;
  int cap_keys = 0;
};

// The scratch files of one design check.
struct Scratch {
  FILE* listing = nullptr;
  FILE* export_ = nullptr;
};

}  // namespace extremes_state

struct ExtremesState {
  // The list of application result blocks and the serial number of the last one made.
  AppResultBlock* First_Block = nullptr;
  AppResultBlock* Last_Block = nullptr;
  int Serial_Counter = 0;
  // The application's hooks of the run and the group run's state.
  AppextrHook AppextrCallbacks[APPEXTR_SLOTS] = {};
  extremes_state::Lauf Lauf{};
  // The block files and the listing and export outputs written into them.
  extremes_state::Blockdatei Nwep{NWEP_FILE, false, nullptr, extremes_state::OffenerBlock{}};
  extremes_state::Blockdatei Nwdp{NWDP_FILE, true, nullptr, extremes_state::OffenerBlock{}};
  ListingState Listing{};
  ListingState Export{};
  extremes_state::Scratch Scratch{};
  // The objects of the provenance tables by handle, and whether the tables are made at all.
  std::vector<const void*> Handle_Objects;
  std::unordered_map<const void*, std::uint32_t> Handle_Index;
  int Provenance_Enabled = 0;
  // The current models and check, and the type tables of the model files.
  LcModel* LcModel_Current = nullptr;
  NwGruppe* NwGruppe_Current = nullptr;
  NwNachweis* Current_Check = nullptr;
  const LcDumpTypeTable* Lc_Dump_Types = nullptr;
  const NwDumpTypeTable* Nw_Dump_Types = nullptr;
  const LcTypeFactory* LcTypeFactory_Current = nullptr;
  const NwTypeFactory* NwTypeFactory_Current = nullptr;
  const LcTypeFactory* Lc_Defaults = nullptr;
  const NwTypeFactory* Nw_Defaults = nullptr;
  // The input page of the load-case groups 100.
  const LkGruppe100Eingabeseite* Eingabeseite = nullptr;
  // The tie rule of equal extremes.
  ExtremeTieRule Tie_Rule{};
  // The failures of the design checks and the sink of their messages (state -1: none).
  std::deque<std::string> Failures;
  int Writer_State = -1;
  NachweisMessageSink Writer_Sink = nullptr;
  // The memory limit of a node pass.
  std::size_t Node_Memory_Limit = NODE_PASS_MEMORY_LIMIT;
  // The output settings per point and per node (first int: the number they are for).
  std::vector<std::vector<int>> Punkt_Tabelle;
  std::vector<std::vector<int>> Knoten_Tabelle;
  // The post-view files, the label buffer of the default label hook and the index file.
  extremes_state::Postview Postview{};
  char Label_Puffer[40] = {};
  FILE* Postview_Index = nullptr;
  // The stamp of the run's files and its random source.
  std::uint32_t Stamp = 0;
  std::mt19937 Stamp_Generator{std::random_device{}()};
  // The extreme-value file: its records, and the values per node to read.
  XtrInfo Xtr_Info{};
  int Werte_Knoten = 5;
};

extern ExtremesState Extremes_State;
