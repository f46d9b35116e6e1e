// Designs with equal areas in all design layers: the smallest bending reinforcement for one
// pair of internal forces when every design layer carries the same area. Both walk the
// ultimate strain planes (strain domains of DIN 1045-1, 10.2 (Figure 26); EN 1992-1-1, 6.1
// (Figure 6.1)) from uniform tension at the steel limit strain to uniform compression; in
// every plane the area follows from the axial equilibrium and the moment residual decides. A
// change of sign between two planes is refined with the kernel's zero finder.
//
// They work on `StbKontext_Arbeit` with the design-layer depths `Bemessungslagen_z`, which the
// required-reinforcement iteration installs before the call; every design layer takes steel
// law 3. Units as in kernel_context.h (N kN tension positive, M kNm about zs positive with the
// bottom edge in tension, areas m², plain strains).
//
// The safety factor is the given γ, or, for |γ| < 1e-5, the factor of DIN 1045 (7.88), 17.2.2
// from the strain of the tension-side layer (1.75 to 2.1).
//
// Result: 0 a plane within the tolerances was found, 1 none (the record then holds the last
// plane examined with its area). Items written: strains at the top and bottom edges and at z1
// and z2, -1.0 as the depth of the tension resultant, As1 = As2 = the area of one layer, the
// total n A and the safety factor; every other item keeps what the caller had there.
#pragma once

#include "rcdesign/kernel_context.h"
#include "rcdesign/reinforcement_result.h"
#include "rcdesign/stress_resultants.h"

// Copies of steel law 3, one per design layer, rewritten by every call of the two designs.
extern StbStahlGesetz (&Gleiche_Lagen_Gesetze)[STB_MAX_STAEBE];

// Two layers at the depths `Bemessungslagen_z`[0] and [1] (symmetric reinforcement).
int Bemessung_Symmetrisch(BewehrungsErgebnis* ergebnis, double N, double M, double gamma);

// n layers (1 .. 64) at the depths `Bemessungslagen_z`[0 .. n-1]. Any other n returns 1 and
// writes nothing.
int Bemessung_Gleiche_Lagen(int n, BewehrungsErgebnis* ergebnis, double N, double M,
                            double gamma);
