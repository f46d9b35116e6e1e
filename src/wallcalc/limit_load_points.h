// The simplified limit-load check of masonry basement walls at its points (DIN 1053-100, 10.3;
// EN 1996-3, Annex C; DIN EN 1996-3/NA, NCI zu Anhang C): the method's conditions judged on the
// wall, then the check below the ceiling (DIN 1053-100 only), in the middle of the backfill
// height and at the given depth.
#pragma once

#include <cstdio>

struct Kellerwand;
struct KellerwandLauf;
struct MwGrenzlastErgebnis;
struct MwMassgebend;

// The name the governing check and the closing give the check.
inline constexpr const char* MW_GRENZLASTNACHWEIS = "Grenzlastnachweis";

// A head load's own moment (kNm/m) beyond which it is no centric head load for the method.
inline constexpr double MW_KOPFMOMENT_GRENZE = 0.001;

// The conditions of the method the wall does not meet (MW_GRENZLAST_* bits; 0 all met), judged
// with the run's depths and its soil in use, and what they were judged with: in `q_A` the
// characteristic load on the ground surface (kN/m²), in `kopflasten` the head loads whose own
// moment exceeds MW_KOPFMOMENT_GRENZE (bit k: `Wandlast[k]`, of any kind of action; 0 for none).
int Kellerwand_Grenzlast_Voraussetzungen(const Kellerwand* wall, const KellerwandLauf& lauf, double* q_A,
                                         int* kopflasten);

// The point of limit-load record b (0 below the ceiling, under DIN 1053-100 only; 1 the buckling
// point; 2 the given depth) as the wall's results hold it; −1 where there is none.
int Kellerwand_Grenzlast_Punkt(const Kellerwand& wall, int b);
// What limit-load record g offers the governing check: a failure without a ratio (−1) where the
// arch model does not hold (N_Ed,inf < N_lim,d on the full values, Mw_Grenzlast_Bogen_Haelt;
// its U is then above 1); else its U.
double Kellerwand_Grenzlast_Angebot(const MwGrenzlastErgebnis& g);

// The check at its points, each offering its utilisation to `massgebend`: 1 the run goes on, 0
// an error of the check (the run ends).
int Calc_Kellerwand_Mw_Grenzlast(Kellerwand* wall, KellerwandLauf& lauf, FILE* fehlerliste, MwMassgebend& massgebend);
