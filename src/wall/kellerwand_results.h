// The computed block of the wall record (`KellerwandErgebnisse`): what one calculation derives
// from the wall's input and the report reads back. Never written to the input file; rebuilt by
// every calculation and released by `Free_Kellerwand_Results`.
//
// Depths in m downwards from the wall head; pressure ordinates in kN/m²; support values in kN/m
// and kNm/m. The heap arrays belong to the block and are released through the allocation
// wrappers (earth-pressure rows with their citation texts).
#pragma once

#include "earth/pressure_rows.h"
#include "standards/masonry_material.h"
#include "standards/material_set.h"

inline constexpr int KW_PUNKT_ARRAYS = 10;
inline constexpr int KW_SITUATIONEN = 3;      // 0 persistent and transient, 1 accidental, 2 earthquake
inline constexpr int KW_EINFUEGEKOTEN = 10;   // check levels inserted into the beam

// Order of the six force extremes of a situation block; each is a triple (N, V, M).
enum KellerwandExtrem { KW_MAX_N, KW_MIN_N, KW_MAX_V, KW_MIN_V, KW_MAX_M, KW_MIN_M };

// One design situation of a concrete result point: the six extreme force triples (kN/m,
// kNm/m), then the minimum reinforcement used by the design (face 1, face 2, third value),
// the amounts by which the design exceeds it and the design results (cm²/m), and why the design
// failed (KW_STB_VERSAGEN_* bits, 0 when it did not).
struct StbSituationErgebnis {
  double kraefte[6][3];
  double mindestbewehrung[3];
  double mehrbewehrung[3];
  double bewehrung[3];
  // The largest (0) and the smallest (1) moment once more, with the other concurrent normal
  // force of the loads that give no moment (`kraefte` holds the least compression among
  // equal moments, this the most); the checks take both. 2 and 3: the states of the largest
  // bending design quantity |M| + w·N of the same sides (a permanent action with a small moment
  // at the factor that relieves the section), designed beside them.
  double begleit[4][3];
  int versagen;
};

// Why the bending design of a situation failed: no strain state within the ultimate strains
// carries the forces (the compression zone does not suffice), the reinforcement ratio exceeds
// the design's maximum, the required safety was not reached, the shear design of the same
// forces failed.
inline constexpr int KW_STB_VERSAGEN_DRUCKZONE = 0x1;
inline constexpr int KW_STB_VERSAGEN_HOECHSTBEWEHRUNG = 0x2;
inline constexpr int KW_STB_VERSAGEN_SICHERHEIT = 0x4;
inline constexpr int KW_STB_VERSAGEN_SCHUB = 0x8;
// With KW_STB_VERSAGEN_SCHUB: the shear needs links, and the cover of the compression face's
// bars leaves them no lever arm.
inline constexpr int KW_STB_VERSAGEN_SCHUB_HEBELARM = 0x10;
// With KW_STB_VERSAGEN_SCHUB: the shear needs links, and the wall is thinner than a slab with
// links may be (KW_MINDESTDICKE_BUEGEL); the links computed stay in the shear block as
// information (`StbSchubErgebnis::a_sbb`).
inline constexpr int KW_STB_VERSAGEN_SCHUB_WANDDICKE = 0x20;
// The least thickness of a slab with links as shear reinforcement, cm: DIN 1045-1 13.3.1 (20 cm
// with links, 16 cm with bent-up bars only), EN 1992-1-1 9.3.2 (1) (200 mm). The wall's shear
// reinforcement is links.
inline constexpr double KW_MINDESTDICKE_BUEGEL = 20.0;

// Index of the three values of a concrete result: 0 the inner face (i), 1 the outer face (a),
// 2 the third value, the shear reinforcement a_sb (cm²/m²).
inline constexpr int KW_INNEN = 0;
inline constexpr int KW_AUSSEN = 1;
inline constexpr int KW_SCHUB = 2;

// The crack-width and the stress check of a result point: the six extreme force triples of the
// check's combination, the minimum reinforcement it starts from (the ultimate-limit-state result,
// the base reinforcement A_s0), its results (the totals A_s) and the excess ΔA_s over the minimum.
struct StbNachweisErgebnis {
  double kraefte[6][3];
  double mindestbewehrung[3];
  double bewehrung[3];
  double mehrbewehrung[3];
  double begleit[4][3];  // as in `StbSituationErgebnis`
  // Why the check itself failed: its code (KW_NACHWEIS_...); 0 when it did not fail, or when it
  // was not run because the bending design failed at the point.
  int code;
};

// Codes of a failed crack or stress check (as the checks give them).
inline constexpr int KW_NACHWEIS_KEIN_ZUSTAND = -1;    // no strain state of the section
inline constexpr int KW_NACHWEIS_KEINE_LOESUNG = -2;   // the reinforcement reached the section or no convergence
inline constexpr int KW_NACHWEIS_MINDEST = -3;         // the minimum reinforcement for restraint failed
inline constexpr int KW_NACHWEIS_HOECHSTBEWEHRUNG = -4;  // stress check: raised beyond the maximum ratio
inline constexpr int KW_NACHWEIS_TABELLE = -6;         // outside the tables (crack), limit in state I (stress)

// The rule that gives a face's minimum reinforcement of the bending design.
inline constexpr int KW_MINDEST_GRUNDBEWEHRUNG = 0;  // the options' base reinforcement
inline constexpr int KW_MINDEST_WAND = 1;            // half the vertical wall reinforcement
inline constexpr int KW_MINDEST_ROBUSTHEIT = 2;      // robustness reinforcement (cracking moment)
inline constexpr int KW_MINDEST_ZUGZONE = 3;         // EN 1992-1-1 9.2.1.1 (1), recommended values
inline constexpr int KW_MINDEST_DRUCKGLIED = 4;      // compression member (DIN 1045-1 13.5.2, EN 1992-1-1 9.5.2 (2))

// Where a face's reinforcement of the simplified fire check comes from: the fire design starts
// from the bending design's layers (each combination's area with its own minimum, at least the
// base reinforcement), not from the wall's minimum of the check points, and raises them where
// the check asks.
inline constexpr int KW_BRAND_AS_KEINE = 0;       // no reinforcement in the face
inline constexpr int KW_BRAND_AS_STATISCH = 1;    // statically required (the combinations' forces)
inline constexpr int KW_BRAND_AS_DRUCKGLIED = 2;  // compression member (DIN 1045-1 13.5.2, EN 1992-1-1 9.5.2 (2))
inline constexpr int KW_BRAND_AS_ZUGZONE = 3;     // stretched cross-section (EN 1992-1-1 9.2.1.1 (1))
inline constexpr int KW_BRAND_AS_GRUND = 4;       // the options' base reinforcement
inline constexpr int KW_BRAND_AS_ERHOEHT = 5;     // raised by the fire design

// The combination that needs a face's statically required area: its N_Ed (kN/m) and M_Ed (kNm/m,
// the beam's sign), and the section it was designed with: effective depth d, depth of the
// compression zone x and lever arm z (cm; −1 where not determined).
struct StbBiegeKombination {
  double N_Ed, M_Ed;
  double d, x, z;
};

// The shear and design values of one design situation as the design result gives them
// (twenty-two values), then the shear utilisation.
struct StbSchubErgebnis {
  double A_sbi, A_sba;          // statically required reinforcement, cm²/m
  double min_A_si, min_A_sa;    // minimum reinforcement, cm²/m
  int min_regel[2];             // the rule of min_A_si, min_A_sa (KW_MINDEST_...)
  double A_sfii, A_sfia;        // fire reinforcement of the simplified fire check, cm²/m
  double alpha_1;               // utilisation factor α_1 of the fire check
  // Its inputs: the forces in fire N_fi (kN/m), M_fi (kNm/m, the beam's sign as in the tables)
  // of the combination of alpha_1 and the factor λ on them at which the section fails
  // (N_R = λ·N_fi, M_R = λ·M_fi); 0 without. The section's reinforcement that λ belongs to,
  // inner and outer face (cm²/m), and where each comes from (KW_BRAND_AS_...); −1 without.
  double alpha_1_N, alpha_1_M, alpha_1_lambda;
  double alpha_1_A_s[2];
  int alpha_1_A_s_herkunft[2];
  int brand_hoechst;            // the fire check failed: its raise reached the maximum ratio
  // The governing design forces (kN/m, kNm/m) with their effective depth, depth of the
  // compression zone and lever arm (cm): of a plain wall its worst combination; of a reinforced
  // one the combination of `kombination` whose face needs the larger statically required area.
  double N_Ed, M_Ed;
  double d, x, z;
  StbBiegeKombination kombination[2];  // per face (KW_INNEN, KW_AUSSEN): what needs A_sbi, A_sba
  double N_Rd;                  // resistance of an unreinforced wall, kN/m
  double e_tot;                 // total eccentricity of an unreinforced wall, mm
  double a_sbb, min_a_sb;       // statically required and minimum shear reinforcement, cm²/m²
  double V_Ed, V_Rd_ct;         // design shear force, resistance without shear reinforcement, kN/m
  double V_Rd_max;              // resistance of the struts, kN/m
  double theta;                 // strut angle, degrees
  double V_Ed_V_Rd_max;         // V_Ed / V_Rd,max
  // The lever arm z of the shear truss, cm. V_Ed, V_Rd,ct, V_Rd,max, θ and z are the values of
  // one combination, the one that governs the point's verdict: where any combination needs
  // links, the one with the largest links, else the one with the largest V_Ed / V_Rd,ct;
  // V_Rd,max, θ and z are −1 where it used no strut. V_Ed / V_Rd,max above is the largest of the
  // combinations (see `ausnutzung_V_Ed`).
  double z_schub;
  double h;                     // section depth used, cm (cut to the wall thickness)
  double ausnutzung;            // shear utilisation
  // That combination: its N_Ed (kN/m), what the design did (KW_SCHUB_...), cot θ, the ratio ρl
  // (%) its V_Rd,ct takes (−1 where not formed), and the strut angle the options give (degrees;
  // 0 where the design chooses it).
  double N_Ed_schub;
  int schub_regel;
  double cot_theta;
  double rho_l;
  double theta_vorgabe;
  // Where another combination has the largest V_Ed / V_Rd,max: its N_Ed, V_Ed and V_Rd,max
  // (kN/m) and its M_Ed (kNm/m, the sign of `M_Ed`); V_Ed −1 where it is the combination shown.
  // The strut angle (degrees) and the lever arm (cm) that V_Rd,max rests on; −1 where not known.
  double ausnutzung_N_Ed, ausnutzung_V_Ed, ausnutzung_V_Rd_max;
  double ausnutzung_M_Ed;
  double ausnutzung_theta, ausnutzung_z;
};

// What the shear design did in the combination of the shear block (`StbSchubErgebnis::schub_regel`).
inline constexpr int KW_SCHUB_BUEGEL = 0x1;             // the combination of the largest links
inline constexpr int KW_SCHUB_VMIN = 0x2;               // vmin governs V_Rd,ct
inline constexpr int KW_SCHUB_ZUSTAND_I = 0x4;          // V_Rd,ct of the uncracked section
inline constexpr int KW_SCHUB_HEBELARM_BEGRENZT = 0x8;  // the cover of the compressed bars cut z
inline constexpr int KW_SCHUB_HEBELARM_CVD = 0x10;      // ... the cover c_v,D of the options
inline constexpr int KW_SCHUB_MINDEST = 0x20;           // the minimum shear reinforcement governs
inline constexpr int KW_SCHUB_ZUGGLIED = 0x40;          // designed as a tension member
inline constexpr int KW_SCHUB_VEREINFACHT = 0x80;       // the simplified strut angle asked for
inline constexpr int KW_SCHUB_LOTRECHT = 0x100;         // the German annex's cot θ ≥ 1.0 of vertical links
inline constexpr int KW_SCHUB_VRDCT_BEGRENZT = 0x200;   // V_Rd,ct cut to V_Rd,max

// Extra values of the crack check of a point: the crack reinforcement under load ste A_s, the
// steel stresses in the crack state (MN/m²), the limit diameters (mm), the crack widths (mm),
// and N_Ed, M_Ed of the combination with the largest crack reinforcement.
struct StbRissWerte {
  double ste_A_si, ste_A_sa;
  double sigma_i, sigma_a, d_si, d_sa, w_ki, w_ka;
  double N_Ed, M_Ed;
};

// Extra values of the stress check of a point: steel stresses σ_si, σ_sa and the concrete stress
// σ_c (MN/m²), and N_Ed, M_Ed of the combination with the largest steel stress.
struct StbSpannungsWerte {
  double sigma_si, sigma_sa, sigma_c;        // extremes over all combinations (MN/m²)
  double N_Ed, M_Ed;                         // the governing combination (max σs)
  double k_sigma_si, k_sigma_sa, k_sigma_c;  // the stresses of that combination alone (MN/m²)
};

// What gave the minimum reinforcement for restraint where limit diameters give it (DIN 1045-1,
// 11.2.2 (5) (127); EN 1992-1-1, 7.3.2 (2) (7.1)), per face i, a: min A_s = k_c k f_ct,eff
// A_ct / σ_s, σ_s from the limit diameter d_s* (the bar's diameter brought to the table's
// f_ct,eff), or a rule of thick members (KW_ZWANG_REGEL_...). No rule (0): another method gave
// it, or none ran.
struct StbZwangWerte {
  double f_ct_eff;     // MN/m²
  double k_c[2];
  double A_ct[2];      // cm²/m
  double A_c_eff[2];   // cm²/m
  double d_s_stern[2]; // mm
  int regel[2];
};
inline constexpr int KW_ZWANG_REGEL_KC = 0x1;       // k_c k f_ct,eff A_ct / σ_s
inline constexpr int KW_ZWANG_REGEL_AC_EFF = 0x2;   // f_ct,eff A_c,eff / σ_s (thick member)
inline constexpr int KW_ZWANG_REGEL_FYK = 0x4;      // k f_ct,eff A_ct / f_yk (its lower bound)
inline constexpr int KW_ZWANG_REGEL_LANGSAM = 0x8;  // × 0.85, slowly hardening concrete

// The rule of the crack check's limit diameters and steel stresses under EN 1992-1-1 with the
// recommended values: Table 7.2N, and where it was continued beyond its largest diameter by
// φs* ∝ 1/σs² (for the minimum reinforcement of the restraint pass, for a limit diameter under
// load at the point).
inline constexpr int KW_RISS_TABELLE_7_2N = 0x1;
inline constexpr int KW_RISS_FORTGESETZT_MINDEST = 0x2;
inline constexpr int KW_RISS_FORTGESETZT_LAST = 0x4;

// The result record of one result point of a concrete wall. Reinforcement in cm²/m (a_sb in
// cm²/m²); a value below −0.1 marks a value the calculation could not determine.
struct StbPunktErgebnis {
  StbSituationErgebnis situation[KW_SITUATIONEN];  // A_s0 = minimum, ΔA_s = excess, A_s = result
  double erforderlich[3];                          // required over the situations
  StbNachweisErgebnis riss;                        // crack width (quasi-permanent combination)
  StbNachweisErgebnis spannung;                    // stresses (rare combination)
  // The crack check as the wall gets it: `riss` raised to the restraint minimum `zwang` of its
  // face (A_s = A_s0 + ΔA_s the total of both; a value not determined stays so).
  StbNachweisErgebnis riss_gesamt;
  StbSchubErgebnis schub[KW_SITUATIONEN];
  double zwang[2];                                 // min A_si, min A_sa of the restraint pass
  double zwang_sigma_s[2];                         // its permissible steel stress σs,i, σs,a (MN/m²)
  double zwang_k;                                  // its factor k of the non-uniform stresses (0: none)
  StbZwangWerte zwang_werte;                       // what gave it, where limit diameters did
  int riss_regel;                                  // KW_RISS_... bits: the rule of the crack check
  int zwang_code;                                  // the restraint pass failed: its code (KW_NACHWEIS_...)
  // The stress check raised the reinforcement for the concrete's compressive stress.
  int spannung_beton;
  StbRissWerte riss_werte;
  StbSpannungsWerte spannungs_werte;
  // To be placed: the largest of face i and face a over all check kinds (the vertical
  // reinforcement A_svi, A_sva when a horizontal one is derived), the derived horizontal
  // reinforcement A_shi, A_sha (the fraction of the largest values), and a_sb.
  double max_bewehrung[2];
  double anteil[2];
  // KW_HOECHST_... bits: the totals above the wall's largest reinforcement (set by the run).
  int hoechst;
  double max_schub;
};

// One check result of a masonry point per design situation: compression (and the buckling
// check, which has the same values): flag word, U = N_Ed / N_Rd, e_d (m), N_Ed (kN/m),
// M_Ed (kNm/m), the reduction factor Φ and N_Rd (kN/m; compression negative).
struct MwDruckErgebnis {
  int flags;
  double U, e_d, N_Ed, M_Ed, Phi, N_Rd;
};
// Bending tension: flag word, e_d, N_Ed, M_Ed, U_z, M_zEd, M_zRd (kNm/m), f_x1 (MN/m²).
struct MwBiegezugErgebnis {
  int flags;
  double e_d, N_Ed, M_Ed, U_z, M_zEd, M_zRd, f_x1;
};
// Shear: flag word, U_s, e_d, N_Ed, M_Ed, V_Ed, V_Rd (kN/m), f_vk (MN/m²), the compressed wall
// area A_c (cm²/m).
struct MwSchubErgebnis {
  int flags;
  double U_s, e_d, N_Ed, M_Ed, V_Ed, V_Rd, f_vk, A_c;
};

// Flag bits of the masonry point and special records.
inline constexpr int MW_PUNKT_EK_UEBER_D3 = 0x1;    // eccentricity record: e_k > d/3
inline constexpr int MW_PUNKT_GEFUEHRT = 0x10;      // the check was carried out
inline constexpr int MW_PUNKT_MAX_M_MIN_N = 0x20;   // governing combination "max M + min N"
inline constexpr int MW_PUNKT_FEHLER = 0x200;       // the check failed
inline constexpr int MW_PUNKT_ED_UEBER_D3 = 0x400;  // e_d (e_m) > d/3
inline constexpr int MW_PUNKT_NICHT_ANWENDBAR = 0x800;  // limit load: preconditions not met
inline constexpr int MW_PUNKT_PHI_NULL = 0x4000;    // Φ ≤ 0 (compression), A_c ≤ 0 (shear)
inline constexpr int MW_PUNKT_ZUG = 0x1000;         // a tensile normal force: masonry carries none
inline constexpr int MW_PUNKT_ABBRUCH = 0x2000;     // the checks could not run at this point
inline constexpr int MW_PUNKT_SCHLANKHEIT = 0x10000; // buckling: the slenderness is beyond its limit
// buckling: the check took the thickness d_v of the thinner upper wall (a side above a facing's step)
inline constexpr int MW_PUNKT_OBERWAND = 0x20000;

// Whether a compression, buckling or shear record (`biegezug` true: a bending-tension record)
// refuses its check ("Nachweis kann nicht erbracht werden"): e_d > d/3, Φ ≤ 0 or A_c ≤ 0, a
// tensile force, no calculation possible, the slenderness beyond its limit (bending tension:
// e_d > d/3 only). A refused check has failed, whatever ratio stands beside it.
inline bool Mw_Punkt_Verweigert(int flags, bool biegezug = false) {
  if (!(flags & MW_PUNKT_GEFUEHRT)) return !biegezug && (flags & MW_PUNKT_ABBRUCH);
  const int verweigert = MW_PUNKT_ED_UEBER_D3 | (biegezug ? 0
                                                         : MW_PUNKT_ZUG | MW_PUNKT_ABBRUCH | MW_PUNKT_PHI_NULL |
                                                               MW_PUNKT_SCHLANKHEIT);
  return (flags & verweigert) != 0;
}

// The result record of one result point of a masonry wall.
struct MwPunktErgebnis {
  int flags;      // eccentricity check of the rare combination
  double U_k;     // e_k / (d/3)
  double e_k;     // m
  double N_Ek;    // kN/m
  double M_Ek;    // kNm/m
  MwDruckErgebnis druck[KW_SITUATIONEN];
  MwBiegezugErgebnis biegezug[KW_SITUATIONEN];
  MwSchubErgebnis schub[KW_SITUATIONEN];
  // 1: the next point is another side of this point's node of the beam (one depth, where the
  // forces may jump: a ring beam's reaction, a facing's step); a check at the node shows the side
  // that governs it.
  int knoten_folgt;
};

// The buckling check at one point, per design situation (e_d is the total eccentricity e_m),
// with the slenderness λ = h_ef/d its Φ was computed with: d the thickness at the side of the
// point the record holds (d_v above a facing's step; 0 without a buckling length), h_ef the
// buckling length the check took there (the wall's h_k; below a thinner upper wall the
// full-thickness wall's effective height of the stepped strip, `KellerwandHerleitung`), and the
// result point (the side) it was computed at, −1 where none.
struct MwKnickErgebnis {
  MwDruckErgebnis situation[KW_SITUATIONEN];
  double schlankheit[KW_SITUATIONEN];
  double knicklaenge[KW_SITUATIONEN];
  int punkt[KW_SITUATIONEN];
};
// The buckling records of the wall (`mw_knicken`): at the buckling point (a freestanding wall of
// one thickness at its foot, `Kellerwand_Knicknachweis_Punkt`), at the largest moment
// (a wall of one thickness), at the given depth, and with a thinner upper wall at the most utilised
// point of each part: the upper wall (d_v) and the wall in full thickness (d) below it; a
// freestanding wall of one thickness, in full thickness throughout, at its most utilised point in
// the latter.
inline constexpr int KW_KNICK_KNICKPUNKT = 0;
inline constexpr int KW_KNICK_MAX_MOMENT = 1;
inline constexpr int KW_KNICK_BEI_Z = 2;
inline constexpr int KW_KNICK_OBERWAND = 3;
inline constexpr int KW_KNICK_VOLL = 4;
inline constexpr int KW_KNICK_SAETZE = 5;

// The simplified limit-load check of basement walls at one special point: flag word, U, the
// minimum and maximum design normal forces N_Ed,inf and N_Ed,sup, the normal force N_lim,d the
// arch model requires and the resistance N_Rd (kN/m, compression positive); with
// MW_PUNKT_NICHT_ANWENDBAR the preconditions not met (MW_GRENZLAST_* bits), the
// characteristic load on the ground surface q_A (kN/m², every surcharge) they were judged with,
// and with MW_GRENZLAST_KOPFMOMENT the head loads that carry a moment of their own (bit k:
// `Wandlast[k]`).
struct MwGrenzlastErgebnis {
  int flags;
  double U, N_Ed_inf, N_Ed_sup, N_lim_d, N_Rd;
  int voraussetzungen;
  double q_A;
  int kopflasten_mit_moment;
};

// Preconditions of the simplified limit-load check not met (DIN 1053-100, with equations (39) to
// (42); EN 1996-3, Annex C; DIN EN 1996-3/NA, NCI zu Anhang C).
inline constexpr int MW_GRENZLAST_OBERWAND = 0x1;       // a reduced upper wall: thickness not constant
inline constexpr int MW_GRENZLAST_HOEHE = 0x2;          // clear height h > 2.60 m
inline constexpr int MW_GRENZLAST_DICKE_24 = 0x4;       // d < 24 cm (DIN 1053-100, German annex)
inline constexpr int MW_GRENZLAST_DICKE_20 = 0x8;       // d < 20 cm (EN 1996-3)
inline constexpr int MW_GRENZLAST_ANSCHUETT_H = 0x10;   // backfill height h_e > h
inline constexpr int MW_GRENZLAST_ANSCHUETT_115 = 0x20; // backfill height h_e > 1.15 h (German annex)
inline constexpr int MW_GRENZLAST_KEIN_BODEN = 0x40;    // no backfill soil
inline constexpr int MW_GRENZLAST_BOESCHUNG = 0x80;     // a slope: the ground rises from the wall
inline constexpr int MW_GRENZLAST_KRAGWAND = 0x100;     // not held by a ceiling acting as a plate
inline constexpr int MW_GRENZLAST_VERKEHRSLAST = 0x200; // load on the ground q_A > 5 kN/m² (every surcharge)
inline constexpr int MW_GRENZLAST_WASSER = 0x400;       // hydrostatic pressure: ground water in the backfill
inline constexpr int MW_GRENZLAST_KOPFMOMENT = 0x800;   // a head load with a moment of its own: no centric load

// A special check point: index into the result points (−1 when there is none) and depth (m).
struct KellerwandPunkt {
  int index;
  double z;
};

// Flag bits of the concrete summary.
inline constexpr int KW_STB_FEHLER_BIEGUNG = 0x40;    // the bending design failed at a point
inline constexpr int KW_STB_FEHLER_RISS = 0x80;       // the crack check failed at a point
inline constexpr int KW_STB_FEHLER_SPANNUNG = 0x100;  // the stress check failed at a point
inline constexpr int KW_STB_FEHLER = 0x200;           // any check failed
inline constexpr int KW_STB_FEHLER_BRAND = 0x400;     // the tabulated fire check failed at a point
inline constexpr int KW_STB_UNBEWEHRT = 0x2000;       // designed as unreinforced concrete

// Concrete summary of the wall: flag word, the largest required reinforcement of face i and
// face a over all points and checks, the two largest values of the fraction rule (the derived
// horizontal reinforcement A_shi, A_sha), the largest a_sb, three values of the design result at
// the first point (the first is the largest utilisation factor α_1 of the fire check over the
// wall's points), and the largest shear utilisation.
// The largest vertical reinforcement of the wall, both faces together, as the run checked it
// (`StbZusammenfassung::hoechst`): the smaller of the standard's (DIN 1045-1, 13.1.1 (4): max A_s
// = 0.08 A_c; DIN EN 1992-1-1, 9.6.2 (1) with the annex: A_s,vmax = 0.04 A_c) and the options'
// largest ratio max ρ (`max_bewgrad`, % of A_c), to which the design works; `quelle` names the
// one that governs (the standard's where both are equal), 0 where no concrete design ran.
inline constexpr int KW_HOECHST_DIN1045 = 1;   // DIN 1045-1, 13.1.1 (4)
inline constexpr int KW_HOECHST_EC2 = 2;       // DIN EN 1992-1-1, 9.6.2 (1), with the annex
inline constexpr int KW_HOECHST_OPTIONEN = 3;  // the options' max ρ
struct StbHoechstbewehrung {
  int quelle = 0;
  double grad = 0.0;     // max A_s / A_c
  double flaeche = 0.0;  // max A_s, cm²/m
  int punkt = -1;        // the first result point with a total above it (-1: none)
};
// Which totals of a point (A_si + A_sa, compared as printed to two decimals) lie above the
// largest reinforcement (`StbPunktErgebnis::hoechst`): a design situation's (bit << s), the crack
// check's, the stress check's, the largest of the point.
inline constexpr int KW_HOECHST_SITUATION = 0x1;
inline constexpr int KW_HOECHST_RISS = 0x8;
inline constexpr int KW_HOECHST_SPANNUNG = 0x10;
inline constexpr int KW_HOECHST_GESAMT = 0x20;

struct StbZusammenfassung {
  int flags;
  double max_A_si, max_A_sa;
  double max_A_shi, max_A_sha;
  double max_a_sb;
  double erster_punkt[3];
  double max_schub_ausnutzung;
  // The fire-resistance class the wall reaches with its largest utilisation of the fire check
  // (erster_punkt[0]), its thickness and axis distance by the wall table of its standard: the
  // table's class number (-1: none reached, or no fire check), its name, and the table's least
  // thickness and axis distance for that class (mm, interpolated).
  int brand_klasse = -1;
  char brand_klasse_text[64] = "";
  double brand_b_erf = 0.0, brand_a_erf = 0.0;
  StbHoechstbewehrung hoechst;
};

// Flag bits of the masonry summary.
inline constexpr int KW_MW_EK_UEBER_D3 = 0x1;      // a point exceeded e_k > d/3
inline constexpr int KW_MW_SCHLANKHEIT = 0x4;      // slenderness above the allowed limit
inline constexpr int KW_MW_FLAECHE = 0x8;          // cross-section area below 400 cm²
inline constexpr int KW_MW_FEHLER_ROUTINE = 0x40;  // a check routine reported an error
inline constexpr int KW_MW_FEHLER = 0x200;         // a check of the stability failed, or a routine
inline constexpr int KW_MW_GZG = 0x400;            // the serviceability check (planned eccentricities) ran
inline constexpr int KW_MW_FEHLER_GZG = 0x800;     // the serviceability check failed
// A check of the stability was chosen, but none that takes the wall's slenderness: neither the
// buckling check was carried out nor the limit-load method within its conditions. The compression
// check (Φ = 1 − 2e/d at a section, without e_init and the buckling term) and the shear check do
// not: the stability is not proven, whatever their utilisations (a failure of a chosen check
// still fails it).
inline constexpr int KW_MW_NICHT_NACHGEWIESEN = 0x1000;
// The limit-load method was chosen and its conditions are not met: it proves nothing.
inline constexpr int KW_MW_GRENZLAST_VERWEIGERT = 0x2000;
// A thinner upper wall above a facing: the wall in full thickness below it is beyond the
// slenderness limit as well (λ = h_k/d; the upper wall's h_k/d_v is KW_MW_SCHLANKHEIT's).
inline constexpr int KW_MW_SCHLANKHEIT_VOLL = 0x4000;

// The masonry checks as the calculation hands them to the report: the governing check the summary
// keeps (beside its name, `nachweis`), and each check the report shows and compares. `Keiner`: none.
enum class MwNachweisArt : int { Keiner, Exzentrizitaet, Druck, Biegezug, Schub, Knicken, Schlankheit, Grenzlast };

// Where a governing masonry check stands, as the check offered it: its result point (at a node
// of the beam the side whose record holds it), its design situation and, for a check of the
// special points, the record it wrote (buckling `mw_knicken`: KW_KNICK_..., limit load `mw_grenzlast`: 0 to 2;
// −1 for the checks of every point, whose record is the point's). `punkt` −1: none.
struct MwStelle {
  int punkt = -1;
  int situation = 0;
  int satz = -1;
};

// Masonry summary of the wall: flag word; three values of the compression result at the wall
// head (slenderness h_k/d, with a thinner upper wall its h_k/d_v; area A in cm², reduction
// factor Φ); the slenderness h_k/d of the wall in full thickness (that of the foot); the
// governing utilisation of the stability checks; the largest e_k (m); the depth of the governing
// point (m); the governing check, by its name and its kind. The serviceability check (planned eccentricities, KW_MW_GZG) apart: its
// largest utilisation U_k (below 0 or 10 and more: failed without a ratio) and the depth of its
// point. With KW_MW_GRENZLAST_VERWEIGERT the depth of the first limit-load point that refused the
// method (−1: the wall has no point of the method). The point each governing value stands at
// (`stelle_max`, `stelle_gzg`), so that the closing shows the record the value came from.
struct MwZusammenfassung {
  int flags;
  double schlankheit, flaeche, phi_kopf;
  double schlankheit_voll;
  double U_max;
  double max_e_k;
  double z_max;
  char nachweis[73];
  MwNachweisArt nachweis_art;
  double U_gzg, z_gzg;
  double z_grenzlast;
  MwStelle stelle_max, stelle_gzg;
  // The creep the buckling checks took: φ∞ and the limit slenderness λ_c up to which it is left
  // out (0 and 0 until a buckling check ran).
  double kriechzahl, grenzschlankheit;
};

// Slenderness of the concrete wall: λ, its limit and second limit, and the status bits below.
inline constexpr int KW_SCHLANKHEIT_LCOL_H = 0x1;       // given as l_col/h, else as l_0/i
inline constexpr int KW_SCHLANKHEIT_UEBERSCHRITTEN = 0x2;  // limit exceeded
inline constexpr int KW_SCHLANKHEIT_THEORIE_II = 0x4;   // slender: second-order analysis needed
struct KellerwandSchlankheit {
  double lambda;
  double grenze;
  double grenze2;
  int status;
  // A reinforced wall's limit: its compression |N_Ed| (kN/m), n = |N_Ed| / (Ac f_cd), and the
  // factor of λlim = factor / √n (0: λlim = max(25, 16 / √n)).
  double druck = 0.0;
  double n = 0.0;
  double faktor = 0.0;
  // The f_cd of n (MN/m²) and the point of that compression (of the persistent and transient
  // design situation; -1 none).
  double f_cd = 0.0;
  int punkt = -1;
};

// Values the run derived from the input for the beam, the loads and the material, as the report
// prints them: the report reads them here and derives nothing itself. `gesetzt` is 0 until the
// run has come so far (a wall refused before has none).
struct KellerwandHerleitung {
  int federn_gesetzt = 0;
  double feder_kopf = 0.0, feder_fuss = 0.0;  // rotational springs of the beam, MNm (-1 rigid)
  int verdichtung_gesetzt = 0;
  double verdichtung_z1 = -1.0;  // depth from which the compaction minimum holds, m below the profile top
  int mw_fk_din1053 = 0;         // masonry f_k taken from DIN 1053-100 although EN 1996-1-1 was asked
  int auflast_gleitkeil[5] = {};  // surcharge k's pressure taken by the trial wedge (ground with a slope)
  // What the run left out although the input asked for it: the masonry buckling check chosen,
  // but switched off by a buckling length of 0; soil layers given, but a backfill below 0.10 m,
  // computed without soil.
  int knicken_ohne_knicklaenge = 0;
  int boden_unter_mindesthoehe = 0;
  // Soil in use, as the run decided it (`Boden_In_Rechnung`, of the record as entered): 1 with, 0
  // without; -1 until the run has passed the record's own check (a wall not computed, or
  // refused before: its report shows the wall as entered). Read through `Kellerwand_Mit_Boden`.
  int boden = -1;
  // A ring beam given (level and spring above 0.01) that the beam model does not hold, and why
  // (`KellerwandRingAusgelassen`), with its level (m above the foot) and spring (MN/m) as entered
  // and, where the beam left it out for lying within one element of an end, the element length
  // (m; 0 where the data check dropped it, KW_RING_ABSTAND below the top).
  int ring_ausgelassen = 0;
  double ring_kote = 0.0, ring_feder = 0.0, ring_abstand = 0.0;
  // A masonry wall with a thinner upper wall buckles as one stepped strip: the full-thickness
  // wall's effective height h_ef,d = `knick_faktor_voll` · h_k from the elastic buckling loads of
  // the strip stepped (`knick_N_cr`) and in full thickness (`knick_N_cr_voll`), kN/m, on the
  // supports of the beam (wall/wall_buckling_load.h). 1 and 0 for a wall of one thickness.
  double knick_faktor_voll = 1.0;
  double knick_N_cr = 0.0, knick_N_cr_voll = 0.0;
};

// Why a given ring beam is not in the beam model: a masonry wall's ring beam beside the thinner
// upper wall, or within the data check's KW_RING_ABSTAND or the beam's element length of the
// upper wall's foot, the head or the foot; a concrete wall, which is computed without a ring beam.
enum KellerwandRingAusgelassen : int {
  KW_RING_IM_MODELL = 0,
  KW_RING_NEBEN_OBERWAND,
  KW_RING_UNTER_OBERWAND,
  KW_RING_AM_KOPF,
  KW_RING_AM_FUSS,
  KW_RING_STAHLBETON,
};

struct KellerwandErgebnisse {
  // Earth-pressure distributions of the run (count, rows)
  int n_boden;
  int n_wasser;
  int n_auflast[5];
  ErddruckBand* boden;
  ErddruckBand* wasser;
  ErddruckBand* auflast[5];
  int n_staendig;
  ErddruckBand* staendig;      // permanent total
  int n_veraenderlich;
  ErddruckBand* veraenderlich; // variable total
  int n_extra[2];
  ErddruckBand* extra[2];      // the two extra results of the redistribution
  int n_verdichtung;
  ErddruckBand* verdichtung;   // compaction earth pressure
  // Result points of the beam: depths and the per-point arrays of the masonry checks. `punkt_z`
  // keeps each depth (m from the wall head) to the millimetre, as the checks compare them;
  // `punkt_tiefe` is the point's own depth as the beam computed it, which the report prints
  // (rounded once, `Gedruckte_Tiefe`).
  int n_punkte;
  double* punkt_z;
  double* punkt_tiefe;
  // Elements of the beam when the run lengthened them to fit its result points: their length
  // (m) and count; 0 when the wanted length was kept.
  double element_laenge;
  int element_anzahl;
  double* punkt_werte[KW_PUNKT_ARRAYS];
  // Materials of the wall (concrete and reinforcing steels, or masonry)
  StbMaterialSatz material;
  MauerwerkDaten mauerwerk;
  // Scalar results
  int situation_maske;         // 0x01 accidental results exist, 0x10 earthquake results exist
  // Support values A_y, M_A, B_y, B_z, M_B, C_y (kN/m, kNm/m) in two groups of six each:
  // characteristic: all loads (g+p), then the permanent action (g); design: the maxima, then
  // the minima over the design combinations.
  double auflager_char[12];
  double auflager_design[12];
  // Result points of a concrete wall (n_punkte records) and the check levels inserted into the
  // beam (depths in m, -1 when not in use).
  StbPunktErgebnis* stb_punkte;
  MwPunktErgebnis* mw_punkte;
  // Special check points and their records
  KellerwandPunkt knickpunkt;             // middle of the backfill height, or a cantilever's foot
  MwKnickErgebnis mw_knicken[KW_KNICK_SAETZE];  // KW_KNICK_...: special points, each part's worst
  MwGrenzlastErgebnis mw_grenzlast[3];    // below the ceiling, at the buckling and the given-depth point
  KellerwandPunkt max_querkraft;          // largest |V|
  KellerwandPunkt max_moment;             // largest M (masonry: largest |M|, its buckling point)
  KellerwandPunkt max_bewehrung;          // largest governing quantity of the concrete design
  KellerwandPunkt max_druckausnutzung;    // worst masonry compression utilisation
  KellerwandPunkt bei_z;                  // the given check depth (at a node: its first point)
  StbZusammenfassung stb;
  MwZusammenfassung mw;
  double einfuegekoten[KW_EINFUEGEKOTEN];
  KellerwandSchlankheit schlankheit;
  KellerwandHerleitung herleitung;
};

// Releases every heap array, nulls it and sets its count to 0, clears the material set (its
// arrays stay for the next run) and the masonry material, zeroes the scalar results and sets
// the inserted check levels to -1.
void Free_Kellerwand_Results(KellerwandErgebnisse* results);
// Free_Kellerwand_Results and the arrays of the material set as well (end of the record).
void Release_Kellerwand_Results(KellerwandErgebnisse* results);
