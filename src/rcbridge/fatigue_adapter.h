// The fatigue check of the checks library (EN 1992-1-1 6.8, DIN 1045-1 10.8) as the section
// design's fatigue hook: the design record's fatigue parameters turned into the check's input,
// the required reinforcement of the layers handed back, the governing results into the record.
//
// Meaning of the record's fatigue parameters (the check reads them as follows):
//   `Schwingnachweis_Ein`      1 the design's own combinations, 2 the record's fatigue block
//                              (the load states alternate in the order of the list);
//   `Schwing_Verfahren`        0 concrete criterion EN 1992-1-1 (6.77) with γF,fat of the
//                              national annex; 1 the simplified criterion (6.78) with γF,fat = 1;
//   `Schwing_Option`           design mode: 0 stresses only, 1 raise the layers until the ranges
//                              fit (the reset value), 2 one raising step;
//   `Schwing_Schalter[0]`      1 = check the concrete under compression as well;
//   `Schwing_Schalter[1]`      1 = fatigue of the links and struts (the shear part);
//   `Schwing_Schalter[2]`      1 = αcc of the national annex instead of the concrete's own;
//   `Schwing_Schalter[3]`      1 = the lever-arm rule with the cover `Schwing_Faktoren[3]`;
//   `Schwing_Spannungsschwingbreite[0]`, `[1]`  ΔσRsk of the longitudinal steel and of the links
//                              (MN/m², characteristic; divided here by γs,fat);
//   `Schwing_Faktoren[0]`      γs,fat (below 0.001: 1.15, EN 1992-1-1 Table 2.1N; the design
//                              run fills both factors first, see design_run_gates.h);
//   `Schwing_Faktoren[1]`      γc,fat (below 0.001: 1.5);
//   `Schwing_Faktoren[2]`      loading age t0 of the concrete in days (below 1: 28);
//   `Schwing_Faktoren[3]`      cover cv,l of the lever-arm rule (cm; 0: 3.0).
// The steel is always checked (the design run refuses the check without ΔσRsk).
//
// Results: `Ergebnis_Schwing` [0], [1] the steel stress ranges of the lower and the upper layer
// (MN/m²), [2] the concrete ratio (−1.0 criterion violated), [3] fcd,fat (MN/m²).
#pragma once

#include "rcchecks/fatigue_check.h"
#include "rcdesign/design_record.h"
#include "rcdesign/design_workspace.h"

// The check's input from the record (the material set is the record's own).
void Fill_SchwingEingabe(StbBemessungsSatz* satz, SchwingEingabe* e);

// The fatigue hook: (record, its fatigue block, depth, second dimension, out, out, combinations
// per direction, layers, per-layer reinforcement in/out (cm², lower first), target forces,
// concrete law block, the engine's buffer) → 0 the check ran, 1 a layer failed.
int Calc_Schwingnachweis_Bemessung(StbBemessungsSatz* satz, StbNachweisLasten* lasten,
                                   double hoehe, double t, double* wert1, double* wert2,
                                   int n_kr, int n_lagen, double* As, StbZielkraefte* ziel,
                                   double* betongesetz, void* puffer);
