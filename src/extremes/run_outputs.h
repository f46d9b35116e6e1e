// Optional outputs of a run over a design-check group: the detail listing "NWLB.ZEV" and the
// export file ".EX2" of the points and nodes that the design information numbers
// (extremes/listing_output.h), and the post-view files. The run calls these places at its start,
// per group result, per design check, at the summary and at its end. This program's design
// information files carry no listing or export numbers, so each place finds nothing to do and
// no file is written; the post-view files are taken over by the wall's post-view hook.
#pragma once

struct NachweisDaten;
struct NachweisGruppeResult;
struct NachweisResult;
struct NwNachweis;

void Run_Outputs_Begin();
void Run_Outputs_Points(NachweisGruppeResult* group_result);
// Per design check (the default `Init_Nachweis` and `Exit_Nachweis`): the check's blocks of the
// numbered points and nodes with the host's hooks (appextr_run.h), which receive the stage's user
// data and variant index.
void Run_Outputs_Check_Begin(NachweisDaten* nwdata, NwNachweis* check, void* user, int variant);
void Run_Outputs_Check_End(NachweisDaten* nwdata, NwNachweis* check, NachweisResult* result, void* user,
                           int variant);
void Run_Outputs_Summary(NachweisGruppeResult* group_result);
void Run_Outputs_End();
void Restart_Postview_Numbering();
