// Tension and compression layers of a bending design by false position (regula falsi) on the
// pivot strains of the ultimate limit state (strain domains of DIN 1045-1, 10.2 (Figure 26);
// EN 1992-1-1, 6.1 (Figure 6.1)).
//
// For a moment with an axial force the tension reinforcement follows from the planes through
// the pivot points: first with the steel at its limit strain εsu and the compression edge
// between 0 and εcu, then with the edge at εcu and the steel between εsu and its second limit
// strain εs,min (the steel strain at the admissible x/d). A moment beyond the plane (εcu,
// εs,min) is covered by pairs of a tension and a compression layer (the classical design with
// compression reinforcement).
//
// Strains inside these routines are in per mille (the laws are called with strain / 1000);
// depths in m from the top edge, areas m², forces kN, moments kNm.
#pragma once

#include <cstdint>

#include "rcdesign/kernel_context.h"

inline constexpr int STB_MAX_LAGEN_SATZ = 64;
// Maximum area of a layer of a set that sets no practical limit (m²).
inline constexpr double STB_LAGE_OHNE_GRENZE = 7853980.0;

// Copy of a context's outline for the false-position design.
struct QuerschnittsKopie {
  std::int32_t Anzahl_Zonen;
  double Hoehe;
  double fc;
  double fct;
  double Zone_z_oben[STB_MAX_ZONEN];
  double Zone_z_unten[STB_MAX_ZONEN];
  double Bezugsachse;
  double Zone_b_oben[STB_MAX_ZONEN];
  double Zone_b_unten[STB_MAX_ZONEN];
  double Zone_b_Steigung[STB_MAX_ZONEN];
  double Zone_b_Achse[STB_MAX_ZONEN];
};

// The layers at one depth group (z1 or z2) with their steel.
struct BewehrungsLagenSatz {
  std::int32_t Anzahl;  // layers 1 .. 64
  double f_z;           // yield stress in tension (kN/m²)
  double E_z_promille;  // modulus × 0.001 (kN/m² per ‰)
  double k_z;           // hardening ratio in tension
  double f_d;           // the same three in compression
  double E_d_promille;
  double k_d;
  std::int32_t Reserve_Int;  // not read (1000000000)
  double Reserve;            // not read (0.1)
  double z[STB_MAX_LAGEN_SATZ];      // depths (m)
  double A_max[STB_MAX_LAGEN_SATZ];  // maximum area per layer (m²)
};

// Limit strains (‰) of one design.
struct GrenzdehnungsSatz {
  double eps_ctu;
  double eps_ct;
  double eps_cu;
  double eps_c2;
  double eps_su;     // limit strain of the tension layer's steel
  double eps_ud;     // compression limit of the other layer's steel
  double eps_s_min;  // second limit strain of the tension layer's steel (steel strain at x/d lim)
  double n;          // exponent of the concrete law (not × 1000)
};

// Case of a false-position design: A tension layer at z2 (compression at the top edge), B the
// mirror (tension layer at z1, compression at the bottom edge).
inline constexpr std::int32_t ZUG_DRUCK_FALL_A = 0;
inline constexpr std::int32_t ZUG_DRUCK_FALL_B = 1;

struct ZugDruckErgebnis {
  double Dehnung_Rand;     // ‰, top edge in case A, bottom edge in case B
  double Dehnung_Zuglage;  // ‰, strain at the tension layer
  double Hebel;            // |Mc / Nc| of the concrete (0 when |Nc| < 1e-5)
  double A_z2[STB_MAX_LAGEN_SATZ];  // areas of the layers of the set at z2 (m²)
  double A_z1[STB_MAX_LAGEN_SATZ];  // areas of the layers of the set at z1 (m²)
  std::int32_t Fall;                // ZUG_DRUCK_FALL_A or _B: the case that gave the result
};

// Results of `Calc_Zug_Druck_Bewehrung`.
inline constexpr int ZUG_DRUCK_NUR_ZUG = 1;     // tension layers only (or nothing to design)
inline constexpr int ZUG_DRUCK_MIT_DRUCK = -1;  // with compression layers
inline constexpr int ZUG_DRUCK_NICHT_GEFUNDEN = 0;

// Places the tension force that a plane leaves over the layers of a set: F0 = Nc − γN, the
// plane ε0 (‰) at the top edge and εd (‰) at depth d; fixed bars take the given steel law.
// Returns the moment about the top edge of the bar and layer forces; `flaeche` receives the
// total area of the set. `flaechen` (optional, one entry per layer) receives the layer areas.
double Verteile_Zugkraft(const BewehrungsLagenSatz* satz, const StbBetonGesetz* beton,
                         const StbStahlGesetz* stahl, double F0, double eps0, double epsd,
                         double d, double* flaeche, int anzahl_staebe, const double* A_staebe,
                         const double* z_staebe, double* flaechen = nullptr);
// The same with the plane given by εa (‰) at depth da and εb (‰) at depth db.
double Verteile_Zugkraft_Zweipunkt(const BewehrungsLagenSatz* satz, const StbBetonGesetz* beton,
                                   const StbStahlGesetz* stahl, double F0, double eps_a,
                                   double da, double eps_b, double db, double* flaeche,
                                   int anzahl_staebe, const double* A_staebe,
                                   const double* z_staebe, double* flaechen = nullptr);

// Tension (and compression) layers for N, M (about zs) with the safety factor γ. The side flag
// is 1 when the axial force acts below layer 1 (zs + M/N > z1); it chooses the case when M
// counts as 0 and for the second pass after a failed first one.
int Calc_Zug_Druck_Bewehrung(const QuerschnittsKopie* kopie, const BewehrungsLagenSatz* satz_z1,
                             const BewehrungsLagenSatz* satz_z2, const GrenzdehnungsSatz* grenzen,
                             const StbBetonGesetz* beton, const StbStahlGesetz* stahl1,
                             const StbStahlGesetz* stahl2, int seite, double N, double M,
                             double gamma, int anzahl_staebe, const double* A_staebe,
                             const double* z_staebe, ZugDruckErgebnis* ergebnis);
