// Build-up of a section for the design of its load combinations: the gross section values of
// the record, the reinforcement points of the kernel, the concrete law block and, for the
// minimum reinforcement against sudden failure at first cracking (DIN 1045-1, 13.1.1 (1);
// EN 1992-1-1, 9.2.1.1 (1) in the robustness form), the load combinations of the cracking
// moment Mcr = fctm · W of the gross section.
//
// Units: dimensions of the record in cm; the record's second moment of area in cm⁴ × 10⁻⁴
// (so that fctm in MN/m² × 10 × I / lever in cm gives kNm) and its centroid distance in cm;
// depths of the kernel and of the reinforcement points in m, areas of the points in m².
#pragma once

#include "rcdesign/design_record.h"
#include "rcdesign/kernel_context.h"

// Number of bars of the outer ring of a circular section.
inline constexpr int STB_KREIS_STAEBE = 32;

// Depth of the section in the bending plane (cm): twice the outer radius for a circle, else
// the first dimension.
double Get_Querschnittshoehe_Bemessung(const StbBemessungsSatz* satz);

// Gross values by `Querschnittstyp` into `Traegheitsmoment` and `Schwerpunktabstand`, and the
// centroid depth (m) into the context's `Bezugsachse`. A T- or I-section one of whose parts
// has no positive area gets 0 in all three. 1 when values were written, 0 for kind 4 and for
// kinds outside 0 .. 7 (nothing written).
int Set_Bruttowerte_Bemessung(StbBemessungsSatz* satz, StbQuerschnittKontext* ctx);

// The reinforcement points of the section from the record's `Lagenflaechen`: two points
// (0 at `Lage2_z` with the lower area, 1 at `Lage1_z` with the upper area), or for a circle
// 32 bars of the outer ring at the larger ring radius around the centroid, preceded by the
// bars of an inner ring when the inner area is used; the context's layer depths then become
// the outermost bar depths.
void Set_Bewehrungspunkte(const StbBemessungsSatz* satz, StbQuerschnittKontext* ctx);

// The bars of a circle or ring, evenly spread: n bars of the inner area on the ring of radius
// R2 around the centre depth zc (m), n the whole part of 32 × inner / outer area (at most 32)
// when the inner area exceeds 10⁻⁵ and the outer one is not smaller by 0.001 or more (else
// no inner bars), then 32 bars of the outer area on the ring of radius R1. Only a bar's depth
// counts: the centre plus the radius times the sine of its angle. Writes the depths (m) and
// the areas (in the unit of the given areas, cm² for the thresholds) of up to 64 bars and
// returns their count.
int Set_Ringstaebe(double zc, double R1, double R2, double A_aussen, double A_innen, double* z, double* A);

// Plate kinds 5 to 7: moves the two layers (context and points) to the reinforcement
// direction of combination i (n_kr combinations per group, n_lagen / 2 directions; the first
// n_kr / directions of a group belong to the first direction). Returns the direction (0 or
// 1), or -1 for another kind (nothing changed).
int Set_Bewehrungspunkte_Richtung(const StbBemessungsSatz* satz, StbQuerschnittKontext* ctx,
                                  int i, int n_kr, int n_lagen);

// Copies the record's three law values and the exponent 2.0 into the concrete law block and
// clears the further value of the target forces.
void Set_Betongesetz_Block(const StbBemessungsSatz* satz);

// Cracking moments of the gross section from the record's gross values (kNm): M_unten =
// fctm · I / (h − zs), positive, stretches the lower face; M_oben = −fctm · I / zs the upper
// one; 0 on a side without lever. False (both 0) when the record has no concrete.
bool Calc_Rissmomente(const StbBemessungsSatz* satz, double* M_unten, double* M_oben);

// Minimum-reinforcement modes 1 and 2, unless the section is designed with the national
// annex of the Eurocode family (annex attached with its first switch 0) or under ÖNORM:
// overwrites the last n_lagen load combinations with N = 0 and the cracking moments
// +fctm·I/(h − zs) and −fctm·I/zs (kinds 5 and 7: both again for the second direction).
// 0 when written or not asked for; 1 when refused (too few combinations, no concrete), then
// nothing is written.
int Set_Rissmoment_Kombinationen(StbBemessungsSatz* satz, int n_lagen, int mindest_modus);

// The whole build-up in its order: gross values, reinforcement points, law block, cracking
// moments. Returns the result of the cracking-moment step.
int Build_Querschnitt_Bemessung(StbBemessungsSatz* satz, StbQuerschnittKontext* ctx, int n_lagen,
                                int mindest_modus);
