// Design information files "sys2.xtr" (internal-force result points) and "sys4.xtr" (supports)
// of a beam run, the result blocks built from the analysis's tables, and the count of the load
// collectives of a design-check group.
//
// Both are run files held in memory (base/memory_run_files.h): written, read back and removed
// within one run, never made on disk.
//
// File layout (binary, little-endian, no padding): int32 first value, int32 n (key rows),
// int32 0, int32 0; n records {int32 key, m float32 values}; int32 p; p records {int32 a,
// int32 b}; then the seal of the run (12 bytes, extremes/run_file_seal.h). No pointer is stored.
#pragma once

#include <span>

#include <cstdio>

struct AppResultBlock;
struct NwGruppe;

inline constexpr const char* XTR_SCHNITTGROESSEN = "sys2.xtr";
inline constexpr const char* XTR_LAGER = "sys4.xtr";

// The host's description of the key rows of a file.
struct XtrKeyDescriptor {
  int first;  // first value (the reader's capacity of its number list)
  int n;      // key rows
  int m;      // values per row
  int p;      // pairs
  // Row i: its key and m values; nonzero on success.
  int (*row)(int i, int* key, double* values, void* user);
  // Pair i: {a, b}; nonzero on success.
  int (*pair)(int i, int* a, int* b, void* user);
  void* user;
};

// Writes the file (prefixed name): any file of that name is removed first; on any failure (no
// name or descriptor, the file cannot be opened, a callback fails, a write error) no file is
// left and the failure is reported with the file's name. 1 ok.
int Write_Xtr_File(const char* name, const XtrKeyDescriptor* desc);

// Removes every "*.XTR" run file of the prefix, whatever the case of its name: those held in
// memory ("sys2.xtr") and those on disk ("temp.xtr" of a pass that spilled, files left by
// earlier runs); returns the number removed.
int Remove_Xtr_Files();
// The same, and in the same look at the working folder the files of the further patterns
// `also` (prefixed; empty ones passed over), which are removed silently and not counted.
int Remove_Xtr_Files(std::span<const char* const> also);

// The analysis's table of one kind of results: s sources (load cases, groups ...), r rows,
// v values per row.
struct XtrBlockSource {
  int s;
  int r;
  int v;
  int (*number)(int j, void* user);
  void* (*object)(int j, void* user);
  const double* (*data)(int j, int k, void* user);  // v doubles of source j at row k, or null
  void* user;
};

// A result block (type numbers as owner and key) with r points, the descriptor's m key values as
// head values per point, v components and s sets, filled from the source; null on a missing
// argument, a failed creation or a missing data row (the block is then freed). A key row whose
// callback fails stays 0.
AppResultBlock* Create_AppResult_From_Source(int typ, int typ2, const XtrKeyDescriptor* desc, const XtrBlockSource* src);

// Load collectives of the active checks (the filter, when given, decides by check-type key):
// own load collectives plus those of the load-collective groups; 0 for a missing group.
int Count_All_Lastkollektive(NwGruppe* group, int (*filter)(int key));
