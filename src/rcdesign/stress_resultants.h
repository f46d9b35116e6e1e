// Stress resultants of the section kernel: N and M of a plane of strains over the concrete
// zones (closed form where the stress is constant, Gauss–Legendre over the curved parts),
// over the whole section with its bars, and in the two forms the reinforcement designs need:
// the area of equal design layers that meets the axial equilibrium, and the areas of the two
// layers that meet both equilibria.
//
// Units and signs as in kernel_context.h: depths z from the top edge (m), plain strains
// (compression negative), stresses kN/m², N in kN (tension positive). "About z = 0" means
// Σ force × z; "about zs" Σ force × (z − zs), positive with the bottom edge in tension.
#pragma once

#include "rcdesign/kernel_context.h"

inline constexpr int STB_MAX_STAEBE = 64;

// Per-bar copies of the steel laws, filled by every `Calc_Resultierende_Randdehnungen`.
extern StbStahlGesetz (&Stab_Gesetze)[STB_MAX_STAEBE];
// Depths of the design layers (m), set by the required-reinforcement iteration.
extern double (&Bemessungslagen_z)[STB_MAX_STAEBE];

// Concrete N and M about z = 0 over zones 0 .. n-1 for the plane through (d1, eps1) and
// (d2, eps2). d2 <= 0 gives N = M = 0; d1 = d2 takes eps1 as a uniform strain.
void Calc_Spannungsresultierende(const StbBetonGesetz* gesetz, int n, const double* z_oben,
                                 const double* z_unten, const double* b_Steigung,
                                 const double* b_Achse, double eps1, double eps2, double d1,
                                 double d2, double* N, double* M);

// Adds the curved part of one zone between z_a and z_b: the stress is
// curve(−fc, n, |(e0 + g z) / eps_c2|) with e0 (‰ at z = 0), g (‰/m) and eps_c2 (‰).
// 5 Gauss points for Sargin's curve, n > 2.5 or a width that changes by more than a tenth of
// its axis value per metre, else 3 points.
void Integriere_Parabelbereich(int sargin, double* N, double* M, double b_Achse,
                               double b_Steigung, double z_a, double z_b, double e0, double g,
                               double fc, double eps_c2, double n);

// N and M (about zs) of the concrete, the fixed bars and the given bars (areas m², depths m)
// for the edge strains. With flag 0 and two bars the higher bar takes steel law 1 and the
// other law 2; otherwise every bar takes law 3. Always 1.
int Calc_Resultierende_Randdehnungen(const StbQuerschnittKontext* ctx, const double* A,
                                     const double* z, int anzahl, double eps_oben,
                                     double eps_unten, int flag, double* N, double* M);

// n equal design layers (law i at depth i): the area A of one layer that meets the target N
// (raised to 0 when negative), the layers' stress sums, the concrete's Nc and Mc (about zs),
// and the moment M about zs of the section with that area.
void Calc_Resultierende_Gleiche_Lagen(const StbQuerschnittKontext* ctx,
                                      const StbStahlGesetz* gesetze, const double* tiefen, int n,
                                      double N, double eps_oben, double eps_unten,
                                      double* summe_sigma, double* summe_sigma_hebel,
                                      double* summe_betrag, double* Nc, double* Mc, double* M,
                                      double* A);
// The same on `StbKontext_Arbeit` with the depths `Bemessungslagen_z`; returns the axial
// residual N − Nc − (A Σσ + Nf), zero unless A was raised to 0 or Σσ = 0.
double Calc_Resultierende_Gleiche_Lagen_Arbeit(const StbStahlGesetz* gesetze, int n,
                                               double* summe_sigma, double N, double eps_oben,
                                               double eps_unten, double* summe_sigma_hebel,
                                               double* summe_betrag, double* Nc, double* Mc,
                                               double* M, double* A);

// Areas As1 (layer 1 at z1) and As2 (layer 2 at z2, m²) that carry the target N and M (about
// zs) with the strains eps1 at z1 and eps2 at z2, on `StbKontext_Arbeit`; the concrete's Nc
// and Mc (about zs). Negative areas are returned as they are.
void Calc_Bewehrung_Zwei_Lagen(double* Nc, double* Mc, double* As1, double M, double N,
                               double eps1, double eps2, double* As2);
// The same on `Gespiegelter_Kontext`.
void Calc_Bewehrung_Zwei_Lagen_Gespiegelt(double* Nc, double* Mc, double* As1, double M,
                                          double N, double eps1, double eps2, double* As2);

// Strain at depth z of the line through (z1, e1) and (z2, e2). Where the two depths coincide:
// the common strain when the strains agree, else ±1e100 by the sign of z (+ for z ≥ 0).
double Calc_Dehnung_Auf_Gerade(double z1, double e1, double z2, double e2, double z);
