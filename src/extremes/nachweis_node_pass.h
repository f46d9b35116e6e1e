// Point-by-point pass of a design check through the scratch file "temp.xtr": for check types
// whose check values come from all states of a result point at once (a `per_node` callback).
//
// Phase 1 evaluates, point by point, every state of every extremisation, load collective and
// load-collective group of the check into one node record (`NachweisNodeData`), lets
// `per_node` fill the check values of all those states at a selected point, and appends the
// record to the records of the pass (binary, native byte order: int32 point, the value buffer
// byte for byte, then the record's provenance tables in their binary form). A point where
// nothing was produced writes no record. Phase 2 reads the records back once per extremisation,
// load collective and group, builds each one's result object with the usual stages and merges
// it into the check result. The records are the pass's own scratch data: they stay in memory up
// to a limit (8 MB), beyond which all of them go to "temp.xtr" and come back from there, so
// that the memory of a pass does not grow with the number of points. The file is deleted and
// made anew when a pass's records go there and stays on disk after it (the run deletes its
// "*.XTR" files); a pass whose records stay in memory does not touch it.
#pragma once

#include <cstddef>
#include <cstdio>

struct ExtrInfoCell;
struct ExtrInfoTable;
struct NachweisResult;
struct NwNachweis;

inline constexpr const char* NODE_PASS_FILE = "temp.xtr";
// Bytes of records a pass keeps in memory by default.
inline constexpr std::size_t NODE_PASS_MEMORY_LIMIT = std::size_t{8} << 20;

// One state of a point. Items of an extremisation come as (component j MIN, component j MAX)
// for j = 0 .. nA-1, with their base rows laid as one point of an extreme block (the nA MIN
// rows, then the nA MAX rows); a load collective's item has component and side -1.
struct NodeItem {
  int component;     // j, or -1 for a load collective
  int side;          // 0 MIN, 1 MAX, -1 for a load collective
  int lk_number;     // number and running index of the load collective (-1 until set)
  int lk_index;
  int* flags;        // two words: [0] base values valid, [1] check-value flags
  double* base_row;  // nA doubles
  double* check_row;  // nB doubles
  void* source;       // the extremisation, the load collective, or the group's own extremisation
  ExtrInfoCell* cell;  // provenance of the state, or null
};

struct NachweisNodeData {
  int point;
  int item_count;
  NodeItem* items;
  int item_capacity;
  double* values;  // base rows, check rows, then two flag words per item
  std::size_t value_capacity;  // bytes
  int n_double;    // (nA + nB) × items
  int n_int;       // 2 × items
  ExtrInfoTable** tables;  // only while `Provenance_Enabled` was set at the fill
  int table_count;
};

// The pass: 1, or 0 (the check result made so far, or null, is left at `out` for the caller,
// which applies the node callbacks, calls `Exit_Nachweis`, merges and frees it). With the
// check type's `nodes_only` only the first phase runs and `out` stays null.
int Calc_Nachweis_Result_1(NwNachweis* check, NachweisResult** out, int index);

// Builds the node record of the check: 1, or 0 (the record is then freed).
int Fill_Nachweis_Node_Data(NwNachweis* check, NachweisNodeData* node);
void Free_Nachweis_Node_Data(NachweisNodeData* node);
// 1, or 0 for a null argument, a short write or read, or a failed table.
int Write_Node_Record(FILE* file, const NachweisNodeData* node);
int Read_Node_Record(FILE* file, NachweisNodeData* node);

// The bytes of records a pass keeps in memory before it writes them to "temp.xtr" (tests);
// returns the limit before.
std::size_t Set_Node_Pass_Memory_Limit(std::size_t bytes);

// Whether the item's source object carries head bit 0x100000 (accidental situation) or
// 0x200000 (earthquake); 0 without item or source.
int Has_ResultItem_Flag100(const NodeItem* item);
int Has_ResultItem_Flag200(const NodeItem* item);
