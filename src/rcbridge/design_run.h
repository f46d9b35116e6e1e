// Design run of a filled design record (`Run_StbBemessung`): validates the record against its
// standard, switches off what cannot run, completes the derived inputs (partial factors, x/d
// limit, creep and shrinkage, reinforcement limits, defaults of the checks), expands the
// plane forces of the plate kinds 5 to 7 into the strips of their reinforcement net (the main
// list and the list of each check that is on; a check whose strips carry nothing is switched
// off), sets up the section kernel and runs the section design over all load combinations.
//
// Units as in the design record: cm, cm², kN, kNm, MN/m².
#pragma once

#include <cstdio>

#include "rcdesign/design_record.h"

// Results of the run.
inline constexpr int STB_LAUF_OK = 0;
inline constexpr int STB_LAUF_FEHLER = 1;    // refused, or the design failed
inline constexpr int STB_LAUF_ABBRUCH = -1;  // cancelled by the user

// Inputs of creep and shrinkage (DIN 1045-1, 9.1.4; EN 1992-1-1, 3.1.4 and Annex B) for the
// run; the run computes φ and εcs of the concrete when `Ein` is set.
struct StbKriechVorgaben {
  int Ein;              // 1: compute creep coefficient and shrinkage strain
  double RH;            // relative humidity, % (kept within 40 .. 100)
  int Zementklasse;     // cement class of creep_shrinkage.h
  double t0;            // age at loading, days (at most 25550)
  double h0;            // effective thickness given (cm); 0: from the section; < 0: from A and u
  double A;             // area (cm²) and perimeter (cm) for a negative h0
  double u;
  // Faces of a wall strip (rectangle) exposed to drying: 1 or 2; 0: a member section whose
  // whole perimeter dries (2 (h + b)). The wall uses 1: the earth side does not dry.
  int Trocknende_Seiten;
};

// Off at start; RH 80 %, cement class 2, t0 28 days, h0 from the section, one drying face.
extern StbKriechVorgaben& Stb_Kriechvorgaben;
void Reset_StbKriechVorgaben();

// Effective thickness h0 = 2 Ac / u (cm) of the record's section (Ac in cm²): u the outer
// perimeter, for a ring and a circle the full outer circumference 2πR, for an I-section
// 2 (bo + bu + h − bw), for a T-section 2 (h + beff), for a rectangle 2 (h + b), and for a wall
// strip with `trocknende_seiten` 1 or 2 only its faces exposed to drying (u = n b, so
// h0 = 2 h / n). 0 when the perimeter is 0.
double Calc_Wirksame_Dicke(const StbBemessungsSatz* satz, int trocknende_seiten);

// printf-style message of the run; nothing when the stream is null.
void Print_Stb_Meldung(FILE* f, const char* format, ...);

// Runs the design of the record; see the result codes above.
int Run_StbBemessung(StbBemessungsSatz* satz, FILE* meldungen);
