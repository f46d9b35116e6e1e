// Optional outputs of a run over a design-check group: the detail listing "NWLB.ZEV", the
// export file ".EX2" and the post-view files. They are asked for only by listing or export
// numbers of the design information, which this program's design information files never
// carry, and by a post-view hook that lets a file through, which this program's hooks never do.
// These operations are the places where the run calls the outputs; the outputs themselves are
// not produced by this program, so each of them does nothing.
#pragma once

struct NachweisGruppeResult;
struct NachweisResult;
struct NwNachweis;

// Kinds of the post-view hook (slot 46): the summary of a group result, an extremisation, a
// load collective, the summary of a check, a load-collective group, a check.
inline constexpr int POSTVIEW_KIND_GROUP_SUMMARY = 0;
inline constexpr int POSTVIEW_KIND_EXTREMIERUNG = 1;
inline constexpr int POSTVIEW_KIND_LASTKOLLEKTIV = 2;
inline constexpr int POSTVIEW_KIND_CHECK_SUMMARY = 3;
inline constexpr int POSTVIEW_KIND_LKGRUPPE = 4;
inline constexpr int POSTVIEW_KIND_CHECK = 5;

void Run_Outputs_Begin();
void Run_Outputs_Points(NachweisGruppeResult* group_result);
void Run_Outputs_Check_Begin(NwNachweis* check);
void Run_Outputs_Check_End(NwNachweis* check, NachweisResult* result);
void Run_Outputs_Summary(NachweisGruppeResult* group_result);
void Run_Outputs_End();
void Restart_Postview_Numbering();
