// Extremisation driver: turns the design-check model into extreme values. For every design
// check it walks the check's extremisations, load collectives and load-collective groups,
// builds one result object per item (result_objects.h) through the superposition
// (superposition.h), lets the host's stage callbacks (nachweis_stages.h) look at every step,
// folds the item results into one `NachweisResult` per check and that into the run's
// `NachweisGruppeResult` through the check type's `merge_into_group`.
//
// Two passes exist for one check: the standard pass, one item at a time over all result
// points, and the point-by-point pass through "temp.xtr" (nachweis_node_pass.h), taken when the
// check type's check values have a `per_node` callback.
//
// A result point p is selected when the check type has no point map, or its entry for p is
// negative or not below the object count, or bit 0 of the check data's flag of that object is
// set. Selection governs only the calls into the host's check-value callbacks; base values and
// their extremes are formed for every point.
//
// Every failure is recorded with the failure-message writer (nachweis_messages.h) as the
// stage's name followed by the check number, e.g. "Init_Nachweis: Nachweis %d".
#pragma once

struct ExtrBlockView;
struct ExtrInfoCell;
struct ExtrInfoTable;
struct ExtremierungResult;
struct NachweisDaten;
struct NachweisGruppeResult;
struct NachweisResult;
struct NachweisValueOps;
struct NwExtremierung;
struct NwGruppe;
struct NwLastkollektiv;
struct NwLkGruppe;
struct NwNachweis;

// Filter of the design checks: non-zero computes the check.
using Nachweis_Filter = int (*)(NwNachweis* check, void* data);

// Every check of the group (null checks and checks the filter rejects are skipped); the first
// check that fails ends the run with the message "Calc_Nachweis_Result: Nachweis %d" and 0.
// A null group gives 0, a group without checks 1.
int Calc_Nachweis_Result(NwGruppe* group, NachweisGruppeResult* group_result, int index, Nachweis_Filter filter,
                         void* filter_data);
// One check; the group result may be null (nothing is merged then).
int Calc_Single_Nachweis_Result(NwNachweis* check, NachweisGruppeResult* group_result, int index);
// The standard pass: the check result (or null for a check without items) is left at `out`.
int Calc_Nachweis_Result_0(NwNachweis* check, NachweisResult** out, int index);

int Calc_Extremierung_Nachweis_Result(NwNachweis* check, NwExtremierung* extremisation, NachweisResult* result,
                                      int index);
// The caller frees the result left at `out` (null after a failure before it was made).
int Calc_Extremierung_Result(NwNachweis* check, NwExtremierung* extremisation, NachweisResult* target,
                             ExtremierungResult** out, int index);
int Calc_Lastkollektiv_Nachweis_Result(NwNachweis* check, NwLastkollektiv* load_collective, NachweisResult* result,
                                       int index);
int Calc_LastkollektivGruppe_Nachweis_Result(NwNachweis* check, NwLkGruppe* lk_group, NachweisResult* result,
                                             int index);

using Nachweis_Row_Check = int (*)(NachweisDaten* nwdata, int point, int* point_flags, double* row);
using Nachweis_Point_Check = int (*)(NachweisDaten* nwdata, int point, int* point_flags, int count,
                                     double* min_block, double* max_block);
// For every selected point of the block: `row_check` on each row of the MIN block, then of the
// MAX block, and `point_check` once with both; every result is OR-ed into the point's flag.
void Apply_Node_Callbacks(NachweisDaten* nwdata, int* point_flags, const ExtrBlockView* block,
                          Nachweis_Row_Check row_check, Nachweis_Point_Check point_check);

using Nachweis_Merge_Into_Group = int (*)(int merge, NachweisDaten* nwdata, int point, const double* source_row,
                                          double* group_row, ExtrInfoCell* cell,
                                          ExtrInfoTable* group_table);
// Folds a done check result into the group result (see the head of this file); 1 when merged
// or nothing to merge, 0 when the group result, the check data, the check result or the check
// type's record is missing.
int Merge_Nachweis_Into_Gruppe_Result(NachweisDaten* nwdata, NwNachweis* check, NachweisResult* result,
                                      NachweisGruppeResult* group_result, Nachweis_Merge_Into_Group merge);

struct ExtrInfoRef;
// Folds a check row produced at point p into a check-value block: initialised while the point's
// flag is 0, else extremised (factors 1); with the reference (both factors) when the block keeps
// provenance in `table`.
void Fold_Check_Row(double* row, int count, const ExtrBlockView* block, int p, int point_flag,
                    const ExtrInfoRef* reference, ExtrInfoTable* table);

// The design check being merged into the group result (null outside a merge); the hooks of
// the run over a design-check group read it.
NwNachweis* Get_Current_Nachweis();

// Whether result point p of the check type is selected (see the head of this file).
int Is_Nachweis_Point_Selected(const NachweisDaten* nwdata, int point);
