// Application result blocks: the values an application keeps per result set (one set per load
// collective, extremisation, design check ...) and per result point, with the identity of the
// object each set belongs to. All blocks live in one process-wide list, in creation order.
//
// A block's numbers are fixed at creation: P points, C components, N sets, H head values per
// point and F flag words per point and set. Its one buffer holds, in this order, the head
// values (H × P doubles), the set values (N sets of P × C doubles, point by point), the point
// flags (N × P × F ints), the set flags (N × F ints) and per set its identity {second id
// (initially the 1-based set number), first id (0), source object (null)}; everything starts
// at 0.
//
// Kinds of a set's source by key modulo 100:
//   5  the design-check group itself
//   7  an extremisation: first id = check number, second id = extremisation number
//   11 a load collective: first id = check number; second id = load-collective number, or when
//      negative bits 0-17 the load-collective number and bits 18-30 the number of its
//      load-collective group
//   15 a design check: first id = check number
//   21 a load-collective group: first id = check number, second id = group number
//   other keys name no source.
#pragma once

#include "extremes/result_views.h"

struct NwGruppe;

// Identity of one result set.
struct AppResultSetId {
  int second_id;
  int first_id;
  void* source;  // not owned
};

struct AppResultBlock {
  int serial;  // process-wide, 1, 2, 3 ... in creation order
  int owner;   // the run driver: 1 internal forces, 2 support reactions
  int key;     // key % 100 names the source kind
  int points, flags, heads, components, sets;  // P, F, H, C, N (never negative)
  void* buffer;         // owned; null when the block holds nothing
  double* head_values;  // H × P
  double* set_values;   // N × P × C
  int* point_flags;     // N × P × F
  int* set_flags;       // N × F
  AppResultSetId* set_ids;  // N
  AppResultBlock* prev;
  AppResultBlock* next;
};

// A new block appended to the list (negative counts are taken as 0), or null when the record
// or its buffer cannot be allocated or its size does not fit in memory; nothing is kept then,
// though the serial number is used up.
AppResultBlock* Create_AppResultBlock(int owner, int key, int points, int flags, int heads, int components,
                                      int sets);
// Unlinks the block and frees it with its buffer; 1, or 0 for null.
int Free_AppResultBlock(AppResultBlock* block);
// Frees every block of the list (the serial counter goes on; `Reset_Extremes_State` starts it
// afresh).
void Free_All_AppResultBlocks();
// The first block of the list, or null.
AppResultBlock* First_AppResultBlock();

// Walk in list order: a result 0 stops the walk and is returned; a negative result frees that
// block and the walk goes on (after the last block the result is returned negated); a positive
// result goes on. Returns the last result; 1 for a null callback or an empty list.
using AppResultBlock_Visit = int (*)(AppResultBlock* block, void* user);
int ForEach_AppResultBlock(AppResultBlock_Visit callback, void* user);

// View of a set: {its values, P, C, C} and 1; all zero and 0 outside 0 ≤ set < N or for null.
int Get_AppResult_Row_View(const AppResultBlock* block, int set, AppResultView* out);
// View of one point of a set: {its values, 1, C, C} and 1; all zero and 0 outside the ranges.
int Get_AppResult_Cell_View(const AppResultBlock* block, int set, int point, AppResultView* out);

// Binds every set without a source to its object in the design-check group (by key kind, see
// above); a found object's number replaces the set's second id. Returns the walk's result (1).
int Resolve_AppResult_Sources(NwGruppe* group);
