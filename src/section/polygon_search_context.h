// Common ground of the equilibrium and capacity searches of a polygon section: the search
// parameters, the result records, the one process-wide search context that the solver
// callbacks read, the Cartesian unknowns of a strain plane and the force weights.
//
// Units: m, mm/m, kN, kNm; angles in rad. Forces F = (N, My, Mz, B) about the origin of the
// working frame; moments about a point (y0, z0) are My' = My − z0·N, Mz' = Mz + y0·N.
// Only three unknowns are ever solved for: the fourth plane value pairs with the group
// prestrain, which the integration never evaluates outside a section update.
#pragma once

#include <cstdint>

#include "section/polygon_objects.h"

// {tolerance, maximum iterations}; a null pointer means {1e-4, 100}. The callbacks stop the
// solver once the sum of squared residuals is at most tolerance²; the solver's own relative
// tolerance is tolerance·0.001 and its iteration limit the maximum iterations.
struct Suchparameter {
  double toleranz;
  std::int32_t max_iterationen;
};
inline constexpr Suchparameter Suchparameter_Standard{1e-4, 100};

// Result of the equilibrium searches.
struct GleichgewichtsErgebnis {
  Dehnungsebene ebene;
  double residuum;           // Euclidean norm of the final residuals
  std::int32_t iterationen;  // solver iterations over all attempts
  std::int32_t status;       // 0 converged, else the solver's info + 1 (1 before any attempt)
};

// Result of the capacity searches.
struct TraglastErgebnis {
  Dehnungsebene ebene;       // the ultimate plane (Solve_Traglast_Grenzzustand: {α, s, 0, 0})
  double R[4];               // resultants of that plane about the origin at the search's scale
  double residuum;
  std::int32_t iterationen;
  std::int32_t reserviert;
  double lastfaktor;         // λ = (F·R)/(F·F); 1e10 when |F·R| ≥ 1e10·(F·F); −1 while none
  double ausnutzung;         // utilisation reached
  std::int32_t status;       // 0 found, else as above
  double bewehrungsfaktor;   // reinforcement scale (reinforcement-scale search only)
  std::int32_t flags;        // (reinforcement-scale search only)
};

// The process-wide context of the running search (never nested).
struct Suchkontext {
  Querschnitt* q;
  double stahl_faktor;        // reinforcement scale of the resultants
  double y0, z0;              // reference point of the moments
  double w[4];                // weights w_N, w_My, w_Mz, w_B
  double F[4];                // weighted target F̂ (moments about the reference point)
  double FM;                  // |F̂_M| = √(F̂_My² + F̂_Mz²)
  double tol2;                // tolerance²
  double ziel;                // target utilisation (1.0 at rest)
  double winkel_gewicht[2];   // weights of the two angle residuals (1.0)
  double D[3][4];             // orthonormal basis of the complement of F̂
  bool basis;                 // D built
  std::int32_t stufe;         // stage of the boundary search (2 or 3)
};

// The context at rest: reinforcement scale, weights and target 1, stage 2, the rest 0.
Suchkontext Ruhe_Kontext();
Suchkontext& Get_Suchkontext();
// Clears the context: no section, scale 1, target 1.0, angle weights 1.0.
void Reset_Suchkontext();

// Moments of a force vector about (y0, z0): {N, My − z0·N, Mz + y0·N, B}.
void Move_Schnittgroessen(const double F[4], double y0, double z0, double out[4]);

// Cartesian unknowns of a plane: x = (−eps0, kappa·cos α, kappa·sin α); and back (α in
// [0, 2π), 0 when kappa is 0; the fourth value 0).
void Dehnungsebene_zu_Unbekannten(const Dehnungsebene* plane, double x[3]);
Dehnungsebene Unbekannte_zu_Dehnungsebene(const double x[3]);

// Weights of the force components from the section values over all groups: c_N = 1/A,
// c_M = 1/√(I1² + I2²), c_B = 1/J (1 where a denominator is not positive); with F moved to the
// centroid, D = c_N·N² + c_M·(My'² + Mz'²) + c_B·B² and, when D > 0, w = √(c/D) so that the
// weighted target has length 1; otherwise all weights 1. 1, or 0 for null arguments.
int Calc_Schnittgroessen_Gewichte(Querschnitt* q, const double F[4], double w[4]);

// λ = (F·R)/(F·F) over the first n components, 1e10 when |F·R| ≥ 1e10·(F·F).
double Calc_Lastfaktor(const double F[4], const double R[4], int n);
