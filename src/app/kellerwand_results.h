// The computed block of the wall record (`KellerwandErgebnisse`): what one calculation derives
// from the wall's input and the report reads back. Never written to the input file; rebuilt by
// every calculation and released by `Free_Kellerwand_Results`.
//
// Depths in m downwards from the wall head; pressure ordinates in kN/m²; support values in kN/m
// and kNm/m. The heap arrays belong to the block and are released through the allocation
// wrappers (earth-pressure rows with their citation texts).
#pragma once

#include "earth/pressure_rows.h"
#include "standards/masonry_material.h"
#include "standards/material_set.h"

inline constexpr int KW_PUNKT_ARRAYS = 10;
inline constexpr int KW_SITUATIONEN = 3;      // 0 persistent and transient, 1 accidental, 2 earthquake
inline constexpr int KW_EINFUEGEKOTEN = 10;   // check levels inserted into the beam

// Order of the six force extremes of a situation block; each is a triple (N, V, M).
enum KellerwandExtrem { KW_MAX_N, KW_MIN_N, KW_MAX_V, KW_MIN_V, KW_MAX_M, KW_MIN_M };

// One design situation of a concrete result point: the six extreme force triples (kN/m,
// kNm/m), then the minimum reinforcement used by the design (face 1, face 2, third value),
// the amounts by which the design exceeds it and the design results (cm²/m).
struct StbSituationErgebnis {
  double kraefte[6][3];
  double mindestbewehrung[3];
  double mehrbewehrung[3];
  double bewehrung[3];
};

// The result record of one result point of a concrete wall; so far its three situation blocks
// (the further blocks of the checks follow them when the checks exist).
struct StbPunktErgebnis {
  StbSituationErgebnis situation[KW_SITUATIONEN];
};

// Slenderness of the concrete wall: λ, its limit and second limit, and the status bits below.
inline constexpr int KW_SCHLANKHEIT_LCOL_H = 0x1;       // given as l_col/h, else as l_0/i
inline constexpr int KW_SCHLANKHEIT_UEBERSCHRITTEN = 0x2;  // limit exceeded
inline constexpr int KW_SCHLANKHEIT_THEORIE_II = 0x4;   // slender: second-order analysis needed
struct KellerwandSchlankheit {
  double lambda;
  double grenze;
  double grenze2;
  int status;
};

struct KellerwandErgebnisse {
  // Earth-pressure distributions of the run (count, rows)
  int n_boden;
  int n_wasser;
  int n_auflast[5];
  ErddruckBand* boden;
  ErddruckBand* wasser;
  ErddruckBand* auflast[5];
  int n_staendig;
  ErddruckBand* staendig;      // permanent total
  int n_veraenderlich;
  ErddruckBand* veraenderlich; // variable total
  int n_extra[2];
  ErddruckBand* extra[2];      // the two extra results of the redistribution
  int n_verdichtung;
  ErddruckBand* verdichtung;   // compaction earth pressure
  // Result points of the beam: depths and the per-point arrays of the masonry checks
  int n_punkte;
  double* punkt_z;
  double* punkt_werte[KW_PUNKT_ARRAYS];
  // Materials of the wall (concrete and reinforcing steels, or masonry)
  StbMaterialSatz material;
  MauerwerkDaten mauerwerk;
  // Scalar results
  int situation_maske;         // 0x01 accidental results exist, 0x10 earthquake results exist
  // Support values A_y, M_A, B_y, B_z, M_B, C_y (kN/m, kNm/m) in two groups of six each:
  // characteristic: all loads (g+p), then the permanent action (g); design: the maxima, then
  // the minima over the design combinations.
  double auflager_char[12];
  double auflager_design[12];
  // Result points of a concrete wall (n_punkte records) and the check levels inserted into the
  // beam (depths in m, -1 when not in use).
  StbPunktErgebnis* stb_punkte;
  double einfuegekoten[KW_EINFUEGEKOTEN];
  KellerwandSchlankheit schlankheit;
};

// Releases every heap array, nulls it and sets its count to 0, clears the material set (its
// arrays stay for the next run) and the masonry material, zeroes the scalar results and sets
// the inserted check levels to -1.
void Free_Kellerwand_Results(KellerwandErgebnisse* results);
// Free_Kellerwand_Results and the arrays of the material set as well (end of the record).
void Release_Kellerwand_Results(KellerwandErgebnisse* results);
