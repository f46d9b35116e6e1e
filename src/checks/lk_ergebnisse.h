// Results of the load collectives of a design-check group: the walk that has the host compute
// every load collective and keeps its values per result kind, in the host's result blocks and,
// for every kind the caller names a file for, in a load-collective result file; and the copy of
// one collective's values into a result block.
//
// Load-collective result file (binary, little-endian, no padding, under the working-file
// prefix): int32 head word (0 at creation; after block j is appended: the source number just
// written when it is greater than j, else j + 1), int32 0, int32 P (points), int32 C (values per
// point), int32 P × C, int32 D = 24 + 4 × s (offset of block 0); s int32 index slots (-1 until
// block j is written); block j of P × C float64 at D + j × P × C × 8.
#pragma once

#include <cstdio>

struct AppResultBlock;
struct NwGruppe;
struct NwLastkollektiv;
struct XtrBlockSource;

inline constexpr int LK_RESULT_KINDS = 10;

// The caller of the walk: n result kinds (at most 10), each with its block source (or null);
// the callback computes one load collective and makes its results current (non-zero: success).
struct LkResultHost {
  int n;
  const XtrBlockSource* sources[LK_RESULT_KINDS];
  int (*callback)(NwLastkollektiv* load_collective, void* user);
  void* user;
};

// Open stream with the head and s index slots of -1; null without name or source, when the file
// cannot be opened "w+b" or the head cannot be written (the file then stays on disk).
FILE* Create_LkErgebnisdatei(const char* name, const XtrBlockSource* source);
// Writes block j of the source; 1, or 0 at the first failure (see the head of this file).
int Append_LkErgebnisdatei_Block(FILE* stream, int j, const XtrBlockSource* source);

// The walk over the active checks that pass the filter (by check-type key): per check its own
// load collectives, then those of its load-collective groups, in list order, the slots counting
// from 0. 1 when every load collective was computed and stored; 0 for a missing group or host, a
// file that cannot be created, a collective that cannot be fetched, a missing callback at the
// first collective, a callback that fails or an append that fails. The files are closed in every
// case and stay on disk.
int Write_Lastkollektiv_Results(const char* const* names, const LkResultHost* host, NwGruppe* group,
                                int (*filter)(int key));

// Copies row b of the source into set i of the block (C of the block values per point) and sets
// the set's second id and source object; 0 and nothing changed when an argument is missing or
// out of range, 0 with the points before k copied when data(b, k) is null.
int Copy_AppResult_Row(AppResultBlock* block, int i, int second_id, void* source_object,
                       const XtrBlockSource* source, int b);
