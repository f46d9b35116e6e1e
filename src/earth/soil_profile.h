// Soil profile of one wall and the earth-pressure parameter block beside it.
//
// Depths z in m, growing downwards from the ground surface at the wall; angles in degrees;
// unit weights in kN/m³; cohesion, pressures and surcharge intensities in kN/m².
// A `Bodenprofil` owns its three item arrays. The computations of the earth-pressure library
// never work on the wall's instances: they take working copies (Init, then Copy) and free them.
#pragma once

#include <cstdint>

// One soil layer; layers follow each other from the top of the profile downwards.
struct Bodenschicht {
  double dicke;                 // thickness h, m ("Schichtdicke")
  double phi;                   // friction angle φ, degrees ("Bodenreibungswinkel")
  double gamma;                 // unit weight γ, kN/m³ ("Bodenwichte")
  double gamma_unter_wasser;    // γ' under water, kN/m³ ("Wichte unter Wasser")
  double kohaesion;             // c, kN/m² ("Kohäsion")
  double delta;                 // wall friction δ, degrees; negative = from the ratios below
  double delta_a_faktor;        // δa/φ used when delta is negative
  double delta_p_faktor;        // δp/φ used when delta is negative and the rule is not 1
  double delta_p_grenze;        // upper limit of the computed δp, degrees (99 = none)
  double delta_p_abstand;       // computed δp is at most φ minus this, degrees
  int32_t delta_p_regel;        // 1: δp = φ − 2.5 for φ ≤ 30, else 27.5; other: ratio
  double alpha;                 // wall inclination α within this layer, degrees
  double Kagh_vorgabe;          // given horizontal K_agh; negative = computed
  double K0h_vorgabe;           // given horizontal K_0h; counts only while K_agh is given
  double Kch_vorgabe;           // given horizontal K_ch; negative = computed
  int32_t teilschichten;        // number of equal sub-layers for the load-value terms
  int32_t anwendung;            // application data word (0 without hooks)
  // In memory only (never in the block): which of the three given coefficients the user or the
  // file gave (BODEN_K_GEGEBEN_*); a bit not set marks one the program filled in (a default, a
  // start value the soil sheet proposed, a K_0h the wall's data check computed).
  int32_t k_gegeben;
};

inline constexpr int32_t BODEN_KGH_GEGEBEN = 1;
inline constexpr int32_t BODEN_K0H_GEGEBEN = 2;
inline constexpr int32_t BODEN_KCH_GEGEBEN = 4;

// One surcharge item of the profile.
struct Bodenlast {
  double anfang;                // distance a of the near edge from the wall, m; < 0 not given
  double ende;                  // distance b of the far edge, m; < 0 unbounded
  double laenge;                // length parallel to the wall, m; < 0 unbounded
  double ausbreitungswinkel;    // degrees; carried in the block only
  int32_t art;                  // 0 on the surface; < 0 at depth `tiefe`; > 0 on slope segment
  double tiefe;                 // depth t of the load's base, m
  double tiefe_nah;             // extra depth of the base at the near edge, m
  double tiefe_fern;            // extra depth of the base at the far edge, m
  double neigung;               // inclination of the load surface, degrees
  double intensitaet;           // vertical intensity p, kN/m²
  double horizontalkraft;       // horizontal force H, kN/m; negative counts as 0
  int32_t beiwert_verfahren;    // method of the surcharge coefficients
  int32_t verteilung;           // distribution shape over the loaded band
  int32_t verteilung_behalten;  // 1: keep the computed distribution; 0: equivalent trapezoid
  double form_faktor[2];        // factors of the top and bottom ordinate for shape 4
  int32_t ganzzahl17;           // carried in the block only
  int32_t anwendung;            // application data word
};

// One segment of the ground surface behind the wall: a level berm, then a rising slope.
struct Boeschungsabschnitt {
  double berme;                 // horizontal length of the level part, m
  double breite;                // horizontal length of the slope, m
  double hoehe;                 // rise of the slope, m
  double winkel;                // degrees; carried in the block only
  double gamma;                 // γ of the soil above the wall's ground level, kN/m³
  int32_t anwendung;            // application data word
};

// Depth range and limits of one computation.
struct ErddruckParameter {
  double oben;                  // depth of the wall top (negative above the ground), m
  double fuss;                  // depth of the wall foot, m
  double zwischenschicht;       // depth of a load-bearing intermediate layer, m; 0 = none
  double zwischenschicht_ausdehnung;  // 1000 or 0 as the wall sets it
  double bezugslaenge;          // reference length, m; rows rescaled when it rounds above 0
  double lastwert;              // load value p; positive: sub-layers and load-value terms
  double lastwert2;             // added to the load value in the divisor
  int32_t anwendung;            // application data word
};

struct Bodenprofil;

// Optional hooks of the application: five per record kind (init, copy, after-read,
// after-write, release), in the order Bodenlast, Boeschungsabschnitt, Bodenschicht,
// Bodenprofil, ErddruckParameter. The table belongs to the application.
struct BodenprofilHooks {
  void (*last_init)(Bodenlast*);
  void (*last_copy)(Bodenlast*, const Bodenlast*);
  int (*last_read)(Bodenlast*);
  int (*last_write)(const Bodenlast*);
  void (*last_free)(Bodenlast*);
  void (*boeschung_init)(Boeschungsabschnitt*);
  void (*boeschung_copy)(Boeschungsabschnitt*, const Boeschungsabschnitt*);
  int (*boeschung_read)(Boeschungsabschnitt*);
  int (*boeschung_write)(const Boeschungsabschnitt*);
  void (*boeschung_free)(Boeschungsabschnitt*);
  void (*schicht_init)(Bodenschicht*);
  void (*schicht_copy)(Bodenschicht*, const Bodenschicht*);
  int (*schicht_read)(Bodenschicht*);
  int (*schicht_write)(const Bodenschicht*);
  void (*schicht_free)(Bodenschicht*);
  void (*profil_init)(Bodenprofil*);
  void (*profil_copy)(Bodenprofil*, const Bodenprofil*);
  int (*profil_read)(Bodenprofil*);
  int (*profil_write)(const Bodenprofil*);
  void (*profil_free)(Bodenprofil*);
  void (*parameter_init)(ErddruckParameter*);
  void (*parameter_copy)(ErddruckParameter*, const ErddruckParameter*);
  int (*parameter_read)(ErddruckParameter*);
  int (*parameter_write)(const ErddruckParameter*);
  void (*parameter_free)(ErddruckParameter*);
};

// The soil profile.
struct Bodenprofil {
  int32_t din4085_ausgabe;      // Din4085Ausgabe (earth/coefficients.h): May 2011 or August 2017
  int32_t n_lasten;
  Bodenlast* lasten;            // owned
  int32_t ueberdeckung_passiv;  // overburden also on the passive side when non-zero
  double ueberdeckung_dicke;    // soil cover above the profile top, m
  double ueberdeckung_gamma;    // its unit weight, kN/m³
  int32_t n_boeschungen;
  Boeschungsabschnitt* boeschungen;  // owned
  int32_t n_schichten;
  Bodenschicht* schichten;      // owned, from the top
  double z_oben;                // depth of the top of the first layer, m
  double alpha_oben;            // wall inclination above the first layer, degrees
  double wasserstand;           // depth of the ground-water table, m
  int32_t gleitflaechen_modus;  // 0: actual α, β, δ; other: vertical wall, level, no friction
  double aktivanteil;           // share of active pressure (1 active, 0 at rest)
  int32_t ruhedruck_begrenzung; // at-rest surcharge coefficients limited to the active ones
  double kohaesion_passiv;      // cohesion counts on the passive side when > 0 (2 decimals)
  double kohaesion_aktiv;       // cohesion counts on the loading side when > 0 (2 decimals)
  double mindesterddruck;       // negative: minimum earth pressure automatic; >= 0: none
  double verdichtungserddruck;  // compaction earth pressure e_vh, kN/m²; 0 none
  double verdichtung_z1;        // m; not stored in the block
  double verdichtung_z2;        // m; negative = to the foot
  double mindest_faktor;        // factor on the minimum and compaction pressure
  double phi_grenze_passiv;     // φlim of the passive side, degrees
  int32_t passiv_verfahren;     // passive coefficient method of the soil weight
  int32_t passiv_kohaesion_verfahren;  // passive method of the cohesion coefficient
  int32_t lastwert_formel;      // 2: square-root variant of the load-value terms
  int32_t lastwert_divisor;     // non-zero: divide by the sum of the load values
  int32_t anwendung;            // application data word
  const BodenprofilHooks* hooks;  // not owned; null in this program
};

void Init_Bodenlast(Bodenlast* last, const BodenprofilHooks* hooks);
void Init_Bodenschicht(Bodenschicht* schicht, const BodenprofilHooks* hooks);
void Init_Boeschungsabschnitt(Boeschungsabschnitt* abschnitt, const BodenprofilHooks* hooks);
void Copy_Bodenschicht(Bodenschicht* ziel, const Bodenschicht* quelle,
                       const BodenprofilHooks* hooks);
void Free_Bodenschicht(Bodenschicht* schicht, const BodenprofilHooks* hooks);

void Init_ErddruckParameter(ErddruckParameter* par, const BodenprofilHooks* hooks);
void Copy_ErddruckParameter(ErddruckParameter* ziel, const ErddruckParameter* quelle,
                            const BodenprofilHooks* hooks);
void Free_ErddruckParameter(ErddruckParameter* par, const BodenprofilHooks* hooks);

// Defaults, with the three arrays allocated and every item at its defaults.
void Init_Bodenprofil(Bodenprofil* profil, int n_lasten, int n_boeschungen, int n_schichten,
                      const BodenprofilHooks* hooks);
// Target must hold an initialised profile; it is released and becomes a copy of the source.
void Copy_Bodenprofil(Bodenprofil* ziel, const Bodenprofil* quelle);
// Releases the three arrays (release hooks for all surcharges, slope segments and the first
// n_schichten layers). Counts are left as they were.
void Clear_Bodenprofil(Bodenprofil* profil, int n_schichten);
void Free_Bodenprofil(Bodenprofil* profil);

// The share of active pressure as the pressure rows take it: `aktivanteil` bounded to 0 .. 1.
double Aktivanteil(const Bodenprofil* profil);

// Foot of the slope of segment i (DIN 4085 ground surface behind the wall): x = the berm and
// slope widths of all segments before i plus the berm width of i, m; z = minus the slope heights
// before i, m (the ground rises, depths grow downwards). 0 ok; 1 (x = z = 0) for a null
// argument or i outside 0 .. segment count - 1.
int Calc_Boeschungspunkt(const Bodenprofil* profil, int i, double* x, double* z);

// Thickness-weighted mean of layer values over [z, z + l] (layers from depth 0); for l <= 0
// the value of the layer containing z (a boundary belongs to the upper layer).
double Calc_Layer_Mean(double l, double z, int n, const double* dicken, const double* werte);
