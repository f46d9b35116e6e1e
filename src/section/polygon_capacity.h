// Capacity of a polygon section in the direction of given internal forces: the load factor λ
// by which F = (N, My, Mz, B) may be multiplied until the section reaches its strain limits
// (the utilisation target, 1.0 for the ultimate state). Three attempts: the direct solve over
// the plane (resultants parallel to F and utilisation at the target), the solve over the
// ultimate boundary (α, s) and a bracketing search over λ with equilibrium solves.
//
// Units: m, mm/m, kN, kNm; angles in rad; F about the origin of the working frame.
#pragma once

#include <cstdint>

#include "section/polygon_search_context.h"
#include "section/polygon_strain_plane.h"

// Options of the capacity searches.
inline constexpr int Traglast_Start_Vorgabe = 0x1;  // start from the plane in out
inline constexpr int Traglast_Nur_Direkt = 0x2;     // only the direct solve
inline constexpr int Traglast_Ohne_Rand = 0x4;      // skip the boundary search

// Magnitudes against which the forces of this section are judged ({N, My, Mz, B}) and the
// point about which moments are compared (the point of application of the ultimate axial
// resultant in the sense of N). 1, or 0 for null arguments.
int Calc_Referenzschnittgroessen(Querschnitt* q, const double F[4], double stahl_faktor, double ref[4],
                                 double punkt[2]);

// Start (α, s) of the ultimate state for F (moments about punkt, components weighted by w):
// s from the elevation of F above the moment plane (pure bending 16, pure compression 1,
// tension 20), α from the curvature that reproduces the moment vector, s then walked in steps
// of 0.5 while the similarity of the resultants with F rises. 1, or 0 for null arguments.
int Init_Grenzzustand_Richtung(Querschnitt* q, const double F[4], const double punkt[2], const double w[4],
                               double stahl_faktor, Grenzzustand* out);

// Orthonormal basis D[0..n−2] of the complement of the vector F (n components, 3 or 4) by
// Gram–Schmidt from the rows of I − u·uᵀ, the axes least aligned with u first. 1.
int Init_Richtungsbasis(const double F[4], int n, double D[3][4]);

// Direction residuals of resultants R about the origin (moved to the context's reference
// point, weighted and normalised; a zero R counts as (+1, 0, 0) when s ≥ 16, else (−1, 0, 0)):
// f = (D1·R̂, D2·R̂), both 0 exactly when R points along F̂. The context basis must be built.
int Calc_Richtungsresiduen(const double R[4], double s, double f[2]);
// Angle residuals: the angle between R and F̂ in the (|M|, N) plane and the angle between
// their moment vectors, each times its angle weight.
int Calc_Winkelresiduen(const double R[4], double f[2]);

// The plane between two planes at t (0: a, 1: b), as the bracketing search over λ starts its
// equilibrium solves between a lower and an upper bracket: eps0, the fourth value and the
// curvature vectors (κ cos α, κ sin α) interpolated linearly; α of the interpolated vector (0
// when it vanishes).
Dehnungsebene Blend(const Dehnungsebene& a, const Dehnungsebene& b, double t);

// Solver callbacks: direct capacity (x = plane unknowns; f = direction residuals and
// target − utilisation), the ultimate boundary (x = (s, α)) with direction residuals (stage 2)
// or angle residuals (stage 3); iflag 3 of the boundary limits the step.
int Residuum_Traglast(std::int32_t* n, double* x, double* fvec, double* fjac, std::int32_t* ldfjac,
                      std::int32_t* iflag);
int Residuum_Grenzzustand(std::int32_t* n, double* x, double* fvec, double* fjac, std::int32_t* ldfjac,
                          std::int32_t* iflag);
int Residuum_Grenzzustand_Winkel(std::int32_t* n, double* x, double* fvec, double* fjac, std::int32_t* ldfjac,
                                 std::int32_t* iflag);

// One direct capacity solve; 1 exactly when the callback stopped the solver on its tolerance.
int Solve_Traglast(Querschnitt* q, const double F[4], const double ref[4], const double punkt[2],
                   double stahl_faktor, const Suchparameter* par, TraglastErgebnis* out, int options, double ziel);
// One capacity solve over the ultimate boundary (α, s); out.ebene carries {α, s, 0, 0}.
int Solve_Traglast_Grenzzustand(Querschnitt* q, const double F[4], const double ref[4], const double punkt[2],
                                double stahl_faktor, const Suchparameter* par, TraglastErgebnis* out, int options);

// The capacity search with its three attempts; 1 when found.
int Find_Traglastfaktor(Querschnitt* q, const double F[4], double stahl_faktor, const Suchparameter* par,
                        TraglastErgebnis* out, int options, double ziel);
int Find_Traglastfaktor_Eins(Querschnitt* q, const double F[4], double stahl_faktor, const Suchparameter* par,
                             TraglastErgebnis* out, int options);
