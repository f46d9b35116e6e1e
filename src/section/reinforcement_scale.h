// Reinforcement-scale search of a polygon section: the factor by which the areas of the scaled
// reinforcement groups (steel law, Flaechenvorgabe mode not 0) must be multiplied so that the
// section carries the forces F with the required global safety factor γ, i.e. so that the
// ultimate load factor λ of F equals γ. False position (Anderson–Björck) over the scale between
// 0 and s_max, with a direct solve over the plane and the scale near the root.
//
// Units: m, mm/m, kN, kNm; F about the origin of the working frame.
#pragma once

#include "section/polygon_search_context.h"

// {s_min (negative: 0), s_max (below s_min: s_min), A_s at scale 1 (m²), γ (0 or less: by the
// strain rule of DIN 1045 (1988))}.
struct Bewehrungsvorgaben {
  double s_min, s_max, A_s, gamma;
};

// Flags of the result.
inline constexpr int Bewehrung_Untergrenze = 0x1;  // the lower bound governs
inline constexpr int Bewehrung_Obergrenze = 0x2;   // even s_max gives λ/γ below 0.999
inline constexpr int Bewehrung_Fehler = 0x1000;    // a capacity search failed: not usable

// DIN 1045 (1988), 17.2.2: γ = 1.75 for a steel strain above 3 ‰, 2.1 below 0, linear between.
double Get_Sicherheitsbeiwert_Stahldehnung(double eps_s);

// The scale into out.bewehrungsfaktor with its flags; 1 when the reported state's status is 0.
// A null out gives 0; otherwise out.status is 1 first and a null section, F or block gives 0.
int Find_Bewehrungsfaktor(Querschnitt* q, const double* F, const Bewehrungsvorgaben* vorgaben, const Suchparameter* par,
                          TraglastErgebnis* out);

// Solver callback of the direct solve: x = (−eps0, κ cos α, κ sin α, ln s); f = resultants at
// scale s − γ·F (weighted, about the centroid) and 1 − utilisation.
int Residuum_Bewehrungsfaktor(std::int32_t* n, double* x, double* fvec, double* fjac, std::int32_t* ldfjac,
                              std::int32_t* iflag);
