// Optional outputs of a run over a design-check group: not produced by this program (see the
// header), so every operation does nothing.
#include "extremes/run_outputs.h"

void Run_Outputs_Begin() {}
void Run_Outputs_Points(NachweisGruppeResult*) {}
void Run_Outputs_Check_Begin(NwNachweis*) {}
void Run_Outputs_Check_End(NwNachweis*, NachweisResult*) {}
void Run_Outputs_Summary(NachweisGruppeResult*) {}
void Run_Outputs_End() {}
void Restart_Postview_Numbering() {}
