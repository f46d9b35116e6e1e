// The last strain states solved, with their inputs. A section's design asks for the same state
// several times (the stress and the crack checks under the same combination, the bending design
// of equal forces); an input equal bit for bit to a stored one (the whole context, the bars,
// the forces, the law flag) gives the stored answer, which is what the solve would give again:
// the solvers read nothing else. Two kinds are kept apart: the state under the forces
// (`Calc_Dehnungszustand`) and the ultimate state in their direction (`Calc_Dehnungszustand_Pfad`).
#pragma once

#include "rcdesign/kernel_context.h"

inline constexpr int GELOEST_ZUSTAND = 0;  // the state under (N, M)
inline constexpr int GELOEST_PFAD = 1;     // the ultimate state in the direction of (N, M)

// The answer of one solve: the edge strains, λ (path only) and the solver's result code.
struct Geloeste_Werte {
  double eps_oben, eps_unten, lambda;
  int ergebnis;
};

// True with the stored answer when the same inputs were solved among the last ones of the kind
// (anzahl bars, 0 .. STB_MAX_STAEBE; A and z are read only for anzahl > 0).
bool Finde_Geloesten_Zustand(int art, const StbQuerschnittKontext* ctx, const double* A,
                             const double* z, int anzahl, double N, double M, int flag,
                             Geloeste_Werte* werte);
// Stores an answer, replacing the oldest of the kind.
void Merke_Geloesten_Zustand(int art, const StbQuerschnittKontext* ctx, const double* A,
                             const double* z, int anzahl, double N, double M, int flag,
                             const Geloeste_Werte& werte);
// Forgets every stored answer.
void Vergiss_Geloeste_Zustaende();
