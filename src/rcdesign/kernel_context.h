// Work record of the section kernel (`StbQuerschnittKontext`): the concrete outline as a stack
// of trapezoid zones, the two reinforcement layers (or rings), one concrete law, four steel
// laws and a list of fixed bars. Every routine of the kernel reads geometry and laws from it.
//
// Units: depths z from the top edge (z = 0) down to the bottom edge (z = h) in m, widths m,
// areas m², stresses kN/m², forces kN, moments kNm; strains plain (0.001 = 1 ‰). Compression
// is negative; N is positive in tension; M is Σ force × (z − zs), positive with the bottom
// edge in tension.
#pragma once

#include <cstdint>

#include "standards/material_set.h"

inline constexpr int STB_MAX_ZONEN = 64;
inline constexpr int STB_MAX_ZUSATZSTAEBE = 50;

// Indices into `BetonDaten::werte` of the concrete's tensile law as the kernel reads it:
// tensile strength fct (MN/m², taken only above 0.001), the strain where the stress returns
// to 0 and the strain where fct is reached (both ‰).
inline constexpr int BETON_WERT_FCT = 0;
inline constexpr int BETON_WERT_EPS_CTU = 1;
inline constexpr int BETON_WERT_EPS_CT = 2;

// Concrete law: parabola-rectangle (DIN 1045-1, 9.1.6; EN 1992-1-1, 3.1.7) or Sargin's curve
// in compression, linear with a plateau in tension.
struct StbBetonGesetz {
  double fc;       // plateau stress in compression (kN/m², positive; the stress is -fc)
  double eps_cu;   // ultimate compressive strain (negative)
  double eps_c2;   // strain at the start of the plateau (negative)
  double Exponent; // exponent n of the parabola, or k of the Sargin law
  double fct;      // tensile strength (kN/m²); 0 = no tension
  double eps_ctu;  // tensile strain beyond which the stress is 0
  double eps_ct;   // tensile strain at which fct is reached
  double eps_0;    // prestrain added to every strain before the law is evaluated
  std::int32_t Sargin;  // 1 = Sargin's curve, otherwise parabola-rectangle
};

// Steel law: bilinear with a hardening line, separate values in tension and compression.
struct StbStahlGesetz {
  double fy_z;     // yield stress in tension (kN/m²)
  double k_z;      // tensile strength / yield stress
  double eps_u_z;  // strain at which the hardening line reaches k fy
  double eps_u2;   // a second limit strain (read by the unsymmetric design)
  double E_z;      // modulus (kN/m²)
  double fy_d, k_d, eps_u_d, E_d;  // the same in compression (eps_u_d positive)
  std::int32_t Verdraengung;       // not 0: minus the concrete stress at the same strain
};

struct StbQuerschnittKontext {
  std::int32_t Anzahl_Zonen;  // 1 .. 64
  double Hoehe;               // depth h
  double Zone_z_oben[STB_MAX_ZONEN];
  double Zone_z_unten[STB_MAX_ZONEN];
  double Bezugsachse;         // depth zs of the reference axis
  double Zone_b_oben[STB_MAX_ZONEN];
  double Zone_b_unten[STB_MAX_ZONEN];
  // Width over zone i: b(z) = Zone_b_Achse[i] + Zone_b_Steigung[i] · z (the line's value at
  // z = 0, not at the zone).
  double Zone_b_Steigung[STB_MAX_ZONEN];
  double Zone_b_Achse[STB_MAX_ZONEN];
  double Lage1_z;             // depth z1 of the upper reinforcement layer
  double Lage2_z;             // depth z2 of the lower reinforcement layer
  double Ring_aussen_r;       // radius of the outer bar ring (circle/ring), else 0
  double Ring_innen_r;        // radius of the inner bar ring, else 0
  StbBetonGesetz Betongesetz;
  // 1: bars of layer 1; 2: bars of layer 2; 3: design layers and free bar lists; 4: fixed bars.
  StbStahlGesetz Stahlgesetz[4];
  double Mindestbewehrungsgrad;  // per cent of the gross area; 0 = off
  double Bezugswert;             // 100.0 after Init and Set; read by no kernel routine
  double Kreis_Kennung;          // -1.0 after Set built a circle or ring, else 0
  double Innenring_Anteil;       // share of an inner ring of bars (circle/ring)
  std::int32_t Anzahl_Zusatzstaebe;  // fixed bars, 0 .. 50
  double Zusatzstab_A[STB_MAX_ZUSATZSTAEBE];  // m²
  double Zusatzstab_z[STB_MAX_ZUSATZSTAEBE];  // m
  std::int32_t Kontext_Flags;
};

// Working copy of a caller's context during a reinforcement design, and the same turned
// upside down for the unsymmetric design.
extern StbQuerschnittKontext& StbKontext_Arbeit;
extern StbQuerschnittKontext& Gespiegelter_Kontext;
// Enlargement of the outer radius made by the last circle zoning (m).
extern double& Kreis_Radiuszuschlag;

// Puts the kernel's globals (working contexts, circle enlargement, bar laws, the design layers
// and the work records of the reinforcement designs) back to their state at start.
void Reset_StbKernel_Globale();

// True when the context's counts fit its arrays (1 .. 64 zones, 0 .. 50 fixed bars). The
// kernel's solvers and designs refuse any other context instead of reading past the arrays or
// quietly leaving parts of the section out.
bool Kontext_Gueltig(const StbQuerschnittKontext* ctx);

// Writes the defaults: one zone 0.2 deep and 1.0 wide, zs 0.1, z1 0.03, z2 0.16, the concrete
// law fc 17500 kN/m² (-2 ‰, -3.5 ‰, n = 2, no tension) and four steel laws 500000 kN/m²,
// E 2.1e8, k 1.0, limit strain 0.005.
void Init_StbQuerschnittKontext(StbQuerschnittKontext* ctx);

// Builds the section of a kind (0 rectangle, 1 T with the flange at the top, 2 I, 3 circle or
// ring) from dimensions in cm and takes the laws from the material set (MN/m² and ‰ are
// converted to kN/m² and plain strains). 1 when built, 0 for another kind (nothing written).
// Without a material set (or without its records) the laws keep what they held; a set with a
// single steel gives that steel to all four laws.
int Set_StbQuerschnittKontext(StbQuerschnittKontext* ctx, int art, double a, double b, double c,
                              double d, double e, double f, double g, double h2, double achse,
                              const StbMaterialSatz* material);

// 64 zones of a circle of radius R (m) with an optional hole of radius Ri (0 = full), enlarged
// so that the 128-sided polygon has the circle's area; sets h = 2R', zs = R' and
// `Kreis_Radiuszuschlag`. Always 1.
int Build_Kreiszonen(StbQuerschnittKontext* ctx, double R, double Ri);
