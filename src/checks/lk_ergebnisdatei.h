// Load-collective result files (`LkErgebnisdatei`): when a beam run solves the load collectives
// of the design checks one by one, the results of each collective per result kind go into a
// binary file with one block per collective, and into the run's per-collective result blocks.
//
// File (binary, little-endian, no padding): six int32 head words {head, 0, P points, C values
// per point, P × C, D = 24 + 4 × s}, s int32 index slots (the source number of block j, -1 until
// written), then block j at D + j × P × C × 8: P × C float64. Head word 0 is 0 at creation and,
// after block j, the number written into slot j when it is greater than j, else j + 1.
#pragma once

#include <cstdio>

#include "checks/xtr_datei.h"

struct AppResultBlock;
struct NwGruppe;
struct NwLastkollektiv;

inline constexpr int LK_RESULT_KINDS = 10;

struct LkResultHost {
  int n;                                      // result kinds, at most 10
  const XtrBlockSource* sources[LK_RESULT_KINDS];  // per kind, or null
  int (*callback)(NwLastkollektiv* collective, void* user);  // computes one collective; nonzero ok
  void* user;
};

// Creates the file "w+b" (working-file prefix) with its head and s slots of -1 and returns the
// open stream; null for a missing name or source, a file that cannot be opened, or a write error
// (the file then stays on disk).
FILE* Create_LkErgebnisdatei(const char* name, const XtrBlockSource* source);
// Writes block j of the source into the file; 1, or 0 at the first failure (slot out of range,
// P or C not those of the file, a missing data row, a write error).
int Append_LkErgebnisdatei_Block(FILE* stream, int j, const XtrBlockSource* source);
// Solves every load collective of the active (and filtered) checks through the host's callback:
// own collectives first, then those of each load-collective group; after each, block r of every
// kind with a file is appended. 1 when all were computed and stored. The files are closed at
// the end and stay on disk.
int Write_Lastkollektiv_Results(const char* const* names, const LkResultHost* host, NwGruppe* group,
                                int (*filter)(int key));
// Copies row b of the source into set i of the block and sets the set's second id and source
// object; 1, or 0 (nothing changed) for i or b out of range or a missing argument.
int Copy_AppResult_Row(AppResultBlock* block, int i, int second_id, void* source_object, const XtrBlockSource* source,
                       int b);
