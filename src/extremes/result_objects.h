// Result objects of the extremisation of one design check: the plain values of one load
// collective, the envelopes of one extremisation, of one design check and of one
// load-collective group, and the table a run over a design-check group fills for the report.
//
// Sizes come from the check type's `NachweisParam`: n_pnt result points (one row each), nA
// base-value components (`get_result->count`) and nB check-value components
// (`check_values->count`, 0 without check values). Every record holds its doubles and one flag
// word per row in one buffer (at least one double), all zero at creation; the flag word of a
// row is 0 while the row holds no check values. Provenance tables exist only when
// `Provenance_Enabled` was set at creation (a table that cannot be made stays null).
#pragma once

#include "extremes/extr_info.h"
#include "extremes/result_views.h"

struct NwNachweis;
struct NwLkGruppe;

// While non-zero, every result object made keeps provenance tables. 0 at program start; the
// host sets it for one run over a design-check group and restores the previous value after.
extern int& Provenance_Enabled;

// One load collective: per row nA base values, then nB check values.
struct LastkollektivResult {
  int done;
  AppResultView base_values;   // {buffer, n_pnt, nA, nA + nB}
  AppResultView check_values;  // {buffer + nA, n_pnt, nB, nA + nB}
  int* flags;                  // n_pnt
  ExtrInfoTable* provenance;   // n_pnt points, no pairs, one single cell; or null
  double* buffer;
};

// One extremisation. A row holds the base-value MIN and MAX blocks (nA × nA each), the cross
// block (the nB check values of the nA min states, then of the nA max states) and the
// check-value MIN and MAX blocks (nB × nB each).
struct ExtremierungResult {
  int done;
  ExtrBlockView base_block;    // {buffer, n_pnt, nA, row, 0, nA²}
  AppResultView cross_values;  // {buffer + 2 nA², n_pnt, nB, row}; max states at + nA × nB
  ExtrBlockView check_block;   // {buffer + 2 nA² + 2 nA nB, n_pnt, nB, row, 0, nB²}
  int* flags;
  ExtrInfoTable* base_provenance;   // n_pnt × nA pairs, or null
  ExtrInfoTable* check_provenance;  // n_pnt × nB pairs, or null
  double* buffer;
};

// One design check: base-value and check-value MIN/MAX blocks.
struct NachweisResult {
  int done;
  ExtrBlockView base_block;   // {buffer, n_pnt, nA, row, 0, nA²}
  ExtrBlockView check_block;  // {buffer + 2 nA², n_pnt, nB, row, 0, nB²}
  int* flags;
  ExtrInfoTable* base_provenance;
  ExtrInfoTable* check_provenance;
  double* buffer;
};

// One load-collective group of n_lk load collectives. A row holds n_lk base rows, the
// base-value MIN/MAX blocks, n_lk check rows and the check-value MIN/MAX blocks.
struct LkGruppeResult {
  int done;
  int kind_flags;  // the group's kind flags (bit 0 one row per load collective,
                   // 0x10000000 per-collective stages)
  int n_lk;
  AppResultView base_rows;    // {buffer, n_pnt, nA, row}; load collective i at + i × nA
  ExtrBlockView base_block;   // {buffer + n_lk nA, n_pnt, nA, row, 0, nA²}
  AppResultView check_rows;   // {base block + 2 nA², n_pnt, nB, row}; load collective i at + i × nB
  ExtrBlockView check_block;  // {check rows + n_lk nB, n_pnt, nB, row, 0, nB²}
  int* flags;
  ExtrInfoTable* base_provenance;
  ExtrInfoTable* check_provenance;
  double* buffer;
};

// The run's table for the report: rows × value count doubles.
struct NachweisGruppeResult {
  int done;
  AppResultView values;  // {buffer, rows, value count, value count}
  int* flags;            // one per row
  ExtrInfoTable* provenance;  // rows points, no pairs, value-count single cells; or null
  double* buffer;
};

// Largest size of a group result, in bytes ((row length × 8 + 4) × n_pnt).
inline constexpr double LKGRUPPE_RESULT_LIMIT = 2147483640.0;

// The sizes of a check (through its `NachweisDaten` and their `param`); index -1 selects the
// sizes of `param` itself, and as this program keeps no per-variant records every index does.
// Returns 1 and the sizes (a missing descriptor counts 0 components), 0 when the check, its
// data or `param` is missing.
int Get_Nachweis_Result_Sizes(const NwNachweis* check, int index, int* n_pnt, int* n_base, int* n_check);

// Creators: a new record, or null (missing check, data or `param`, or out of memory; nothing
// is left allocated). The group creator reaches the check through the group's owning check and
// refuses a result of more than `LKGRUPPE_RESULT_LIMIT` bytes with two messages to the
// failure-message writer (also when its buffer cannot be allocated).
LastkollektivResult* Create_Lastkollektiv_Result(const NwNachweis* check, int index);
ExtremierungResult* Create_Extremierung_Result(const NwNachweis* check, int index);
NachweisResult* Create_Nachweis_Result(const NwNachweis* check, int index);
LkGruppeResult* Create_LastkollektivGruppe_Result(NwLkGruppe* lk_group, int index);
// Negative sizes count as 0.
NachweisGruppeResult* Create_NachweisGruppe_Result(int rows, int value_count);

// Free buffer, provenance tables and record; null is ignored.
void Free_Lastkollektiv_Result(LastkollektivResult* result);
void Free_Extremierung_Result(ExtremierungResult* result);
void Free_Nachweis_Result(NachweisResult* result);
void Free_LastkollektivGruppe_Result(LkGruppeResult* result);
void Free_NachweisGruppe_Result(NachweisGruppeResult* result);

// Fold an item's result into the check's result: a source not done changes nothing; a target
// not done is initialised from the source and marked done; otherwise the source is extremised
// into it. Base block into base block, check block into check block masked by the point flags,
// factors 1 and 1; provenance is copied when both sides keep it (a load collective's one table
// serves both blocks). 1; 0 when either is null or when their rows or components differ (then
// nothing is changed).
int Merge_Lastkollektiv_Into_Nachweis_Result(const LastkollektivResult* source, NachweisResult* target);
int Merge_Extremierung_Into_Nachweis_Result(const ExtremierungResult* source, NachweisResult* target);
int Merge_LkGruppe_Into_Nachweis_Result(const LkGruppeResult* source, NachweisResult* target);
