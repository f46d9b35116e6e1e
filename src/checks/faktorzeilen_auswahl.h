// Factor rows of an extremisation rule and of the generation of load combinations: one row per
// selected action or load case with ψ of the leading action, ψ of an accompanying action, γsup
// and γinf, chosen by whole rows of `Nachweis_Faktortabellen` from the check's type and the
// design situation, and built from the selected entries of the selection arrays
// (checks/nachweis_auswahl.h).
//
// Two selections: the refresh selection takes rule, situation and combination from the check
// type; the parameterised selection (`Auto_Faktorzeilen`) takes them from its caller. Rows are
// allocated with `QWTCalloc`; the caller owns and frees them.
#pragma once

#include "checks/eingabe_nachweis.h"
#include "standards/nachweis_faktortabellen.h"

// Rows of the selected actions (basis 0) or load cases (basis 1). Kinds 1..5 take γ column
// kind, 99 and 100 column 6; kinds 1, 3, 5, 99, 100 get both ψ = 1, kinds 2 and 4 the ψ of their
// category. Without keep-all a row with both table ψ ≤ 0 is dropped, and a row stays only with
// γsup > 0 (actions) or γsup > 0 or γinf > 0 (load cases). Null with count 0 for no row.
Extremierungszeile* Build_Faktorzeilen(int basis, NachweisFaktorZeile gamma_inf, NachweisFaktorZeile gamma_sup,
                                       NachweisFaktorZeile psi_leit, NachweisFaktorZeile psi_begleit, int alle,
                                       int* anzahl);

// Rows per load case of bridge folders (kinds above 100) from the bridge factors. With `behalten`
// every selected load case gets a row (zero factors outside bridge folders); without it, only
// load cases in bridge folders whose factors are usable, and the earthquake and special-load
// alternatives are deselected.
Extremierungszeile* Build_Bruecken_Faktorzeilen(EingabeNachweis* nachweis, int* anzahl, int behalten);

// The refresh selection; the outs take the type's rule in use, the basis (1 for bridge rows),
// its situation in use and combination in use. Null with count 0 when the type allows no rows.
Extremierungszeile* Refresh_Faktorzeilen(EingabeNachweis* nachweis, int* anzahl, int* regel, int* basis,
                                         int* situation, int* kombination);

// The parameterised selection: rule bit, basis, situation bit (1 ultimate, 2 serviceability),
// combination bit (1, 2, 4) and the DIN 1055-100 γ variant 0..2; keep-all.
Extremierungszeile* Auto_Faktorzeilen(EingabeNachweis* nachweis, int* anzahl, int regel, int basis, int situation,
                                      int kombination, int variante);

// National-annex rule for the leading action: for a variable or restraint action whose annex
// selector (wind: the second, else the first) is 2, ψ leading takes the value of ψ accompanying.
void Apply_Nad_Leitwert(int basis, Extremierungszeile* zeilen, int anzahl);

// While set, the factor selection shows none of its message boxes about the design situation of
// the selection.
void Set_Faktorzeilen_Still(int still);
int Get_Faktorzeilen_Still();
// While set, `Auto_Faktorzeilen` treats the selection as one with a special-load action.
void Set_Faktorzeilen_Aussergewoehnlich(int an);
