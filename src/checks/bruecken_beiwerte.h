// Partial safety and combination factors of road-bridge action kinds: the factors of one load
// case in a bridge-specific load-case folder (kinds 101..127), by check type and folder kind.
#pragma once

// Bridge situation of the current selection: 1 accidental, 2 earthquake, any other persistent
// and transient (start value -1). Stored only in the bridge applications (numbers 114 and 115).
void Set_Bruecken_Situation(int situation);
int Get_Bruecken_Situation();
// Start value (tests).
void Reset_Bruecken_Situation();

// The four factors (ψ leading, ψ accompanying, γsup, γinf) of a load case in a folder of
// `art` for a check of type `typ`; `optionen` are the check's option values (the first and the
// fourth are read; null reads 0). Every output is written.
void Get_Teilsicherheitsbeiwerte(int typ, int art, const int* optionen, double* psi_leit, double* psi_begleit,
                                 double* gamma_sup, double* gamma_inf);
