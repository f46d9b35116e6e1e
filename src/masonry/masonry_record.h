// Working record of the masonry checks (`MauerwerkNachweis`): the head that the check driver
// fills (wall, working copy of the masonry options, load-case lists) and the result part that
// the check engine writes (material, derived geometry, per-load-case results, scalar results,
// result bits). One process-wide instance, reset at the start of every driver call.
//
// Units: heights, lengths and eccentricities in m, the thickness in cm, areas in cm² unless
// said, load cases per metre of wall (kN/m, kNm/m, compression negative); the checks multiply
// them by the wall length l_w to wall forces (kN, kNm); strengths in N/mm².
#pragma once

#include <cstdint>

#include "standards/masonry_material.h"
#include "standards/norm_codes.h"

struct MwBemop;

inline constexpr int MW_LASTFAELLE_MAX = 100;

// Position of a load case along the wall.
enum MwLastfallArt { MW_LF_OHNE = 0, MW_LF_KOPF = 1, MW_LF_FUSS = 2, MW_LF_MITTE = 3 };

struct MwLastfall {
  int art;    // MwLastfallArt
  double n;   // normal force, kN/m, compression negative
  double mz;  // moment in the wall plane, kNm/m
  double vz;  // shear force in the wall plane, kN/m
  double my;  // moment out of the wall plane, kNm/m
  double vy;  // shear force out of the wall plane, kN/m
};

// Result bits of the engine (`MwNachweisErgebnis::status`).
enum : uint32_t {
  MW_BIT_FEHLER = 0x1,              // a check failed
  MW_BIT_UEBERSCHRITTEN = 0x2,      // a utilisation exceeded 1.001
  MW_BIT_EXZENTRIZITAET = 0x4,      // planned eccentricity beyond its limit
  MW_BIT_FLAECHE = 0x8,             // cross-section area below 0.04 m²
  MW_BIT_KURZWAND = 0x10,           // area below 0.1 m²: short-wall factor k0
  MW_BIT_KNICKBEIWERT = 0x20,       // buckling-length factor determined by its rules
  MW_BIT_SCHLANKHEIT = 0x40,        // slenderness above its limit
  MW_BIT_KEINE_PLATTE = 0x80,       // no bearing plate given (A1 = d²)
  MW_BIT_NICHTS = 0x1000,           // nothing to check, or no load cases
  MW_BIT_UNTERE_GRENZE = 0x4000,    // basement wall: lower limit of the normal force missed
  MW_BIT_NICHT_ZULAESSIG = 0x8000,  // basement wall: preconditions not met
  MW_BIT_PHI = 0x10000,             // reduction factor Φ ≤ 0 (or a fully cracked shear section)
  MW_BIT_ZUG = 0x40000,             // tensile normal force
  MW_BIT_PLATTE_EXZENTRISCH = 0x100000,  // bearing-plate eccentricity above d/4
  MW_BIT_HAFTSCHER_OHNE_RAND = 0x400000,  // fvk0 used without the edge-strain check (note)
};

// Bits of the side checks (`MwNachweisErgebnis::status_neben`): accidental actions, minimum
// load of wind-loaded walls and edge strain report here, apart from the bits of the main checks,
// so that their outcome never marks a compression, shear or limit-load result as failed.
enum : uint32_t {
  MW_NEBEN_HORIZONTAL_ANWENDBAR = 0x1,    // accidental actions: preconditions met
  MW_NEBEN_HORIZONTAL_ERFORDERLICH = 0x2, // check against an unintended horizontal load required
  MW_NEBEN_WIND_UNZULAESSIG = 0x10,       // minimum-load check not permitted for this wall
  MW_NEBEN_WIND_ZU_GERING = 0x20,         // normal force below the minimum load
  MW_NEBEN_WIND_OHNE_LAST = 0x40,         // minimum-load check: no design load case
  MW_NEBEN_RAND_EXZENTRIZITAET = 0x100,   // edge strain: eccentricity beyond a third
  MW_NEBEN_RAND_DEHNUNG = 0x200,          // edge strain above the permitted 0.1 ‰
  MW_NEBEN_RAND_ZUG = 0x400,              // edge strain: tensile load case
  MW_NEBEN_RAND_OHNE_LAST = 0x800,        // edge strain: no load case in the chosen list
  MW_NEBEN_TEILFLAECHE_OFFEN = 0x1000,    // a partial load was given and is not checked
};

// Selection bits of the engine (`MwNachweisErgebnis::auswahl`).
enum : uint32_t {
  MW_AUSWAHL_EXZENTRIZITAET = 0x1,
  MW_AUSWAHL_DRUCK = 0x2,
  MW_AUSWAHL_KNICKEN = 0x4,
  MW_AUSWAHL_SCHUB = 0x8,
  MW_AUSWAHL_TEILFLAECHE = 0x10,
  MW_AUSWAHL_BIEGEZUG = 0x20,
  MW_AUSWAHL_GRENZLAST = 0x40,
  MW_AUSWAHL_RANDDEHNUNG = 0x80,
  MW_AUSWAHL_KOMBINIERT = 0x100,
  MW_AUSWAHL_HORIZONTALLAST = 0x200,
  MW_AUSWAHL_MINDESTAUFLAST = 0x400,
};

// Compression with eccentricity of one load case (wall forces kN, kNm; eccentricities m).
struct MwDruckWerte {
  double n_ed, m_z, m_y;
  double e_y, e_z;
  double phi_y, phi_z, phi;
  double nrd_y, nrd_z, nrd;
  double u_y, u_z, u;
};

// Buckling about y at mid-height of one load case.
struct MwKnickWerte {
  double n_ed, m_z, m_y;
  double e_m, phi_m, phi_0, nrd, u;
};

// Combined bending and buckling of one load case.
struct MwKombiWerte {
  double phi_m, nrd, u, m_z, m_y;
};

// Shear of one load case: plate (y, out of plane) and disc (z, in plane).
struct MwSchubWerte {
  double n_ed, m_z, m_y, v_z, v_y;
  double e_y, e_z;
  double ac_y, ac_z;  // m²
  double t_s, l_s;    // m
  double sigma_y, sigma_z, fvd_y, fvd_z;
  double vrd_y, vrd_z, u_y, u_z;
};

struct MwBemessungsWerte {
  MwDruckWerte druck;
  MwKnickWerte knick;
  MwKombiWerte kombi;
  MwSchubWerte schub;
};

struct MwExzentrizitaetErgebnis {
  double n_z, m_z, n_y, m_y;
  double e_z, e_y;
  double mz_m, my_m;  // moments per metre as given
  int korrigiert_z, korrigiert_y;
  double u_z, u_y;
};

struct MwRanddehnungErgebnis {
  double n_ed, m_z, m_y;
  double e_z, sigma_dz, eps_dz, eps_zz, eps_rz;
  double e_y, sigma_dy, eps_dy, eps_zy, eps_ry;
};

// Simplified basement-wall check.
struct MwGrenzlastWerte {
  double n_inf, n_sup, e_inf, e_sup;  // kN, m
  double n_lim, n_rd;                 // kN
  double t, u;
};

// Bending tension and arching.
struct MwBiegezugWerte {
  double u_mz;
  double mrd_bogen_h, u_bogen_h;
  double u_mx;
  double mrd_bogen_v, u_bogen_v;
  double n_ed, m_ed, e;
  double sigma_dd, fx1d, fx2d, nzrd, mzrd, mxrd, u_n;
  int index;  // governing load case, -1 none
};

// Minimum load of wind-loaded outer walls.
struct MwMindestauflastWerte {
  double a, n_ed, n_rd, verhaeltnis;
};

struct MwNachweisErgebnis {
  uint32_t status;
  uint32_t status_neben;
  uint32_t auswahl;
  MauerwerkDaten material;
  int gehalten;         // held-edge type used
  double hoehe;         // h, m
  double laenge;        // l_w, m
  double flaeche;       // A = l_w·d, cm²
  double hk_zu_laenge;  // h_k/l_w
  double schlankheit;   // λ = h_k/d
  double knicklaenge;   // h_k, m
  double a1;            // bearing area of the partial-area check, cm²
  double kriechzahl;    // φ∞ of the material
  double grenzschlankheit;  // λ_c of the material
  double e_init;        // initial eccentricity used, m
  MwBemessungsWerte bemessung[MW_LASTFAELLE_MAX];
  MwExzentrizitaetErgebnis exzentrizitaet[MW_LASTFAELLE_MAX];
  MwRanddehnungErgebnis randdehnung[MW_LASTFAELLE_MAX];
  MwGrenzlastWerte grenzlast;
  MwBiegezugWerte biegezug;
  MwMindestauflastWerte mindestauflast;
  double erf_schlankheit;  // required slenderness of the accidental-actions check
};

struct MauerwerkNachweis {
  int norm;                 // MwRechenNorm: EN 1996 with national annex or DIN 1053-100
  int gehalten;             // 1 held at head and foot, 0 freestanding
  int modus;                // reserved mode word, 0: load cases per metre
  int abminderung_erlaubt;  // 1 after the reset
  double hoehe;             // h, m
  double laenge;            // l_w, m
  double dicke;             // d, cm
  int n_design, n_char, n_freq;
  MwLastfall design[MW_LASTFAELLE_MAX];
  MwLastfall charakteristisch[MW_LASTFAELLE_MAX];
  MwLastfall haeufig[MW_LASTFAELLE_MAX];
  double teillast;          // F_d on a bearing plate, kN
  double zug_senkrecht;     // n_zEd, kN/m
  double moment_senkrecht;  // m_zEd, kNm/m
  double horizontal_moment; // m_xEd, kNm/m
  int absolut;              // 0: forces per metre
  MwBemop* parameter;       // working copy of the options, owned during a driver call
  int exz_korrigieren;      // 0: eccentricities beyond the core are used as they are
  double e_init;            // m
  double e_t;               // additional eccentricity, cm
  double e_kopf;            // largest eccentricity at the head, m; -1 = from the load cases
  double kopf_fuss;         // N_od/N_ud of a freestanding wall; -1 = 1.0
  MwNachweisErgebnis ergebnis;
};

// The one working record.
MauerwerkNachweis& Mauerwerk_Nachweis_Data();

// Resets the head and the result part; creates a new parameter record (null when out of
// memory). A parameter record still held is freed first.
void Init_Mauerwerk_Nachweis(MauerwerkNachweis* record);
// Resets the result part (material cleared, everything else 0).
void Init_Mauerwerk_Lastfaelle(MwNachweisErgebnis* result);
// 1 when thickness, length or height is below 0.001 or there is no parameter record; otherwise
// replaces γM and η of the parameters by those of the design-situation class and returns 0.
int Check_Mauerwerk_Nachweis(MauerwerkNachweis* record);
// Frees the parameter record and nulls the pointer.
void Free_Mauerwerk_Parameter(MauerwerkNachweis* record);
