// The wall's entry into the reinforced-concrete section design (`Calc_Stahlbeton_Bemessung`):
// at one check point the wall's calculation driver hands over its position record and force
// sets; the bridge fills the design record `AktiverBemessungsSatz`, runs the design, checks
// slenderness and plain concrete, and writes the maxima over the combinations into the wall's
// concrete result record.
//
// Units: reinforcement cm²/m, forces kN/m and kNm/m, lengths of the member m, eccentricity mm.
#pragma once

#include "rcbridge/bridge_options.h"
#include "rcbridge/wall_minimum_reinforcement.h"
#include "rcdesign/design_record.h"

// What the shear design did in the combination of `Schub_Massgebend` (its `Regel`).
inline constexpr int STB_SCHUB_BUEGEL = 0x1;             // chosen as the one with the largest links
inline constexpr int STB_SCHUB_VMIN = 0x2;               // vmin governs V_Rd,ct
inline constexpr int STB_SCHUB_ZUSTAND_I = 0x4;          // V_Rd,ct of the uncracked section
inline constexpr int STB_SCHUB_HEBELARM_BEGRENZT = 0x8;  // the cover rule cut z
inline constexpr int STB_SCHUB_HEBELARM_CVD = 0x10;      // ... with the options' c_v,D
inline constexpr int STB_SCHUB_MINDEST = 0x20;           // the minimum shear reinforcement governs
inline constexpr int STB_SCHUB_ZUGGLIED = 0x40;          // designed as a tension member
inline constexpr int STB_SCHUB_VRDCT_BEGRENZT = 0x80;    // V_Rd,ct cut to V_Rd,max

// Flags of the result record.
inline constexpr int STB_ERG_FEHLER = 0x1;            // a value is not designable or not valid
inline constexpr int STB_ERG_HOECHSTBEWEHRUNG = 0x2;  // a combination above the maximum ratio
inline constexpr int STB_ERG_RISS_FEHLER = 0x4;       // the crack check failed
inline constexpr int STB_ERG_SCHLANK_UNBEWEHRT = 0x8; // plain wall: l/h above its limit
inline constexpr int STB_ERG_SCHLANK = 0x10;          // slender (λ above the limit)
inline constexpr int STB_ERG_UNBEWEHRT = 0x20;        // designed as plain concrete
inline constexpr int STB_ERG_MINDEST_DRUCKGLIED = 0x40;
inline constexpr int STB_ERG_RISS = 0x80;             // crack-width results
inline constexpr int STB_ERG_SCHUB = 0x100;           // shear results
// Why a combination could not be designed (with STB_ERG_FEHLER): no strain state within the
// ultimate strains carries its forces (the compression zone does not suffice), and the safety
// factor was not reached or did not settle. A ratio above the maximum is STB_ERG_HOECHSTBEWEHRUNG.
inline constexpr int STB_ERG_KEIN_DEHNUNGSZUSTAND = 0x200;
inline constexpr int STB_ERG_SICHERHEIT = 0x400;
// A combination's shear design failed (with STB_ERG_FEHLER): the struts do not carry V_Ed, or the
// lever arm left by the cover of the compressed face's bars is not positive.
inline constexpr int STB_ERG_SCHUB_NICHT_BEMESSBAR = 0x800;
// With it: a combination needs shear links, and the cover of the compression face's bars leaves
// their truss no positive lever arm.
inline constexpr int STB_ERG_SCHUB_KEIN_HEBELARM = 0x1000;
// The check was not run (unknown check code, or its switch is off): no value of the record
// is a result, and the call returns STB_BRUECKE_NICHT_GEPRUEFT.
inline constexpr int STB_ERG_NICHT_GEPRUEFT = 0x4000;
// The options ask for a fire design that this program does not run (or the tables of the
// tabulated one are not wired in): the bending and shear values stand, the fire utilisation is
// -1.0 and this flag is set.
inline constexpr int STB_ERG_BRAND_NICHT_GEPRUEFT = 0x8000;
// The wall's tabulated fire check ran (wall_fire_protection.h): `Brand_Ausnutzung` and
// `Brand_As` are its results.
inline constexpr int STB_ERG_BRAND = 0x10000;
// The wall's thickness or axis distance misses the lowest class of the fire table at every
// load level: the fire check fails (utilisation -1.0); the bending results stand.
inline constexpr int STB_ERG_BRAND_TABELLE = 0x20000;
// The stress check: the concrete's compressive stress exceeded its limit on the reinforcement the
// check started from, so that the check raised the reinforcement for the concrete (a thicker
// wall would serve better).
inline constexpr int STB_ERG_SPANNUNG_BETON = 0x40000;
// The tabulated fire check raised the reinforcement up to the maximum ratio without reaching the
// load level of its class: the fire check fails (utilisation -1.0); the bending results stand.
inline constexpr int STB_ERG_BRAND_HOECHSTBEWEHRUNG = 0x80000;
// Code (`Nachweis_Code`) of a stress check whose raised reinforcement exceeds the maximum ratio.
inline constexpr double STB_CODE_HOECHSTBEWEHRUNG = -4.0;

inline constexpr int STB_BRUECKE_OK = 0;
inline constexpr int STB_BRUECKE_FEHLER = 1;
inline constexpr int STB_BRUECKE_NICHT_GEPRUEFT = 2;

// The wall's concrete result record (reset by every call).
struct KellerwandStbErgebnis {
  int Flags;
  // Required reinforcement of the upper (inner) and the lower (outer) face, the shear
  // reinforcement (cm²/m) and the largest sum of both faces' reinforcement of one combination.
  double As_oben;
  double As_unten;
  double asw;
  double As_Summe;
  // N and M of the combination that governs each face and the sum.
  double Begleit_oben[2];
  double Begleit_unten[2];
  double Summe_N, Summe_M, Summe_Faktor;
  // Minimum reinforcement of the wall (DIN 1045-1 and the German annex; see
  // wall_minimum_reinforcement.h) of the upper and the lower face (cm²/m), and the rule that
  // gives each (`STB_WANDMINDEST_...`); 0 when the rule does not apply. The required
  // reinforcement above is the design's, without it.
  double Wand_Mindest[2];
  int Wand_Mindest_Regel[2];
  // The statically required reinforcement of the upper and the lower face (cm²/m): the largest
  // area the combinations' forces need, before the minimum of a compression member (DIN 1045-1
  // 13.5.2; EN 1992-1-1 9.5.2 (2)) or of a stretched cross-section (EN 1992-1-1 9.2.1.1 (1))
  // raised a layer to it (at most `As_oben`, `As_unten`, which hold that minimum). That minimum,
  // where it exceeds the wall's own, is `Wand_Mindest` with the rule `STB_WANDMINDEST_DRUCKGLIED`
  // or `STB_WANDMINDEST_ZUGZONE`. N and M of `Begleit_oben`, `Begleit_unten` are those of the
  // combination that needs these areas.
  double As_statisch[2];
  // Tabulated fire design (with STB_ERG_BRAND): the largest utilisation in fire of the
  // combinations (DIN 4102-4 α1, EN 1992-1-2 μfi), and the reinforcement of the upper (inner)
  // and the lower (outer) face with which the check is met when the fire design raised a face
  // (cm²/m; both 0 when the design's reinforcement suffices). -1.0 when not determined.
  double Brand_Ausnutzung;
  double Brand_As[2];
  // The forces in fire of the combination of `Brand_Ausnutzung` (kN/m, kNm/m, in the design
  // record's signs) and the factor λ on them at which the section fails: the utilisation is
  // α*·N_fi/N_R (DIN 4102-4; μfi = N_fi/N_R) with N_R = λ·N_fi, M_R = λ·M_fi.
  double Brand_N, Brand_M, Brand_Lambda;
  // The reinforcement of the section that λ is the load factor of, upper (inner, [0]) and lower
  // (outer, [1]) face (cm²/m): the fire design starts from the bending design's layers (each
  // combination's area with its own minimum, the base reinforcement) and raises them where the
  // check asks; where each face's area comes from (`STB_BRAND_AS_...`).
  double Brand_Lagen[2];
  int Brand_Lagen_Herkunft[2];
  // Slenderness: λ (or l/h of a plain wall), its limit, and a second value of the plain wall.
  // A reinforced wall without compression has no limit (0 here, and never slender); its
  // largest compression of the combinations (kN/m, ≥ 0) is the one λ was judged with.
  double Schlankheit;
  double Schlankheit_Grenze;
  double Schlankheit_Wert2;
  double Schlankheit_Druck;
  // The limit's n = |N_Ed| / (Ac f_cd) of that compression, and its factor: 20 A B C of
  // λlim = 20 A B C / √n under the recommended values, 0 where λlim = max(25, 16 / √n).
  double Schlankheit_n;
  double Schlankheit_Faktor;
  double Schlankheit_fcd;  // the f_cd of that n (MN/m²)
  double e2;        // additional eccentricity of the second-order design (m)
  // Plain concrete: the eccentricity (mm) and the resistance N_Rd (kN/m) of the governing
  // combination, and its N and M.
  double Ausmitte;
  double N_Rd;
  double N_massgebend;
  double M_massgebend;
  // Shear: required reinforcement's companions N and M, five shear values of its combination
  // (asw, θ, cot θ, VRd,c, the ratio of the first to the fourth) and the utilisation.
  double Schub_Begleit[2];
  double Schub[5];
  double Schub_Ausnutzung;
  // The minimum shear reinforcement (cm²/m²) the shear design took for that combination (0
  // where the member needs none); -1.0 when the shear design gave none.
  double Schub_min = -1.0;
  // The statically required shear reinforcement (cm²/m²): the largest of the links the
  // combinations' forces need before any minimum raised them (at most `asw`, which holds the
  // minimum); -1.0 when the shear design gave none.
  double asw_statisch = -1.0;
  // The shear values of the combination that governs the point's verdict, so that the values
  // printed together belong together and reproduce V_Rd,ct: where any combination needs links,
  // the one whose links are kept above (the largest a_sw; on a tie within 0.001 the larger N,
  // then the larger V_Ed); where none does, the one with the largest V_Ed / V_Rd,ct (on a tie
  // the smaller V_Rd,ct). Its N (kN/m, compression negative), V_Ed, V_Rd,ct, V_Rd,max (kN/m),
  // the strut angle θ (degrees) with its cot θ, the lever arm z of the truss (cm), the ratio ρl
  // (%) of V_Rd,ct (−1 where not formed), the minimum shear reinforcement (cm²/m²) and what the
  // design did (`STB_SCHUB_...`). V_Rd,max, θ and z are −1.0 where that combination used no
  // strut; V_Ed and the others −1.0 when the shear design gave none.
  struct SchubKombination {
    int Regel = 0;
    double N_Ed = 0.0;
    double V_Ed = -1.0, V_Rd_ct = -1.0, V_Rd_max = -1.0, theta = -1.0, z = -1.0;
    double cot_theta = 0.0;
    double rho_l = -1.0;
    double asw_min = 0.0;
  } Schub_Massgebend;
  // The strut angle the options give (degrees; 0 where the design chooses it) and the
  // simplified angle asked for (1).
  double Schub_Winkel_Vorgabe;
  int Schub_Winkel_Vereinfacht;
  // The German annex's lower bound cot θ = 1.0 of vertical links holds (1): EN 1992-1-1 with a
  // German set and links at 89° or more (DIN EN 1992-1-1/NA, NDP 6.2.3 (2)).
  int Schub_Lotrechte_Buegel;
  // The combination of the largest utilisation V_Ed / V_Rd,max (`Schub_Ausnutzung` of the
  // combinations whose shear was designed): its N, V_Ed and V_Rd,max (kN/m) and its M (kNm/m,
  // the sign of `Begleit_oben`); V_Ed −1.0 where no combination used a strut.
  struct SchubAusnutzung {
    double N_Ed = 0.0, V_Ed = -1.0, V_Rd_max = -1.0;
    double M_Ed = 0.0;
    double theta = -1.0, z = -1.0;  // the strut angle (degrees) and lever arm (cm) of its V_Rd,max
  } Schub_Groesste_Ausnutzung;
  // The section of the combination that governs the upper (index 0) and the lower face (1):
  // effective depth d (cm), relative depth of the compression zone x/d and relative lever arm
  // z/d; -1.0 when no combination was designed.
  double Bemessung_d[2];
  double Bemessung_xd[2];
  double Bemessung_zd[2];
  // Crack width: the governing increment with N and M of its combination, ten crack results
  // (per face lower, upper: crack width mm, steel stress MN/m², crack spacing; fct,eff, k and
  // the cracking moments), then per face (lower, upper) the limit diameter (mm) and the
  // reinforcement (cm²/m) of the check under load, and per face (lower, upper) the permissible
  // steel stress of the minimum reinforcement for restraint (MN/m²); the rule of the limit
  // diameters and stresses (`RISS_TABELLE_...` bits of rcchecks/crack_check.h).
  double Riss_Zuwachs;
  double Riss_N, Riss_M;
  // A crack or stress check that failed: its code (the smallest increment of its layers: −1 no
  // strain state, −2 no convergence, −3 its minimum reinforcement failed, −6 outside the
  // tables or a limit exceeded in state I); 0 otherwise.
  double Nachweis_Code;
  double Riss[16];
  int Riss_Tabelle;
  StbRissMindestWerte Riss_Mindest;  // what gave the minimum reinforcement for restraint
  // Stresses: the governing increment with N and M, three results × 0.001: the largest steel
  // stress of the lower and of the upper face and the smallest concrete stress (MN/m²), each
  // over all combinations; then the same three of the governing combination (N, M) alone.
  double Spannung_Zuwachs;
  double Spannung_N, Spannung_M;
  double Spannung[3];
  double Spannung_Kombination[3];
};

// Partial factors of the materials: (check code, record of ten doubles) (see the wall's
// "_BOP.EIN"). The wall installs its own; by default the built-in pairs (γc, γs) 1.5 / 1.15,
// 1.3 / 1.0, 1.5 / 1.15, 1.5 / 1.15 after 1.0, 1.0 for check codes above 30.
using Stb_Materialfaktoren_Fn = int (*)(int pruefcode, double* faktoren);
void Set_Stb_Materialfaktoren_Hook(Stb_Materialfaktoren_Fn fn);

// Designs and checks the wall section at one check point. mode 0 (the wall); mode 1 (a
// position record of another member kind: a rectangular strip whose force sets carry plate
// components, see `Fill_StbLastkombinationen_Position`, or a T- or I-section or circle designed
// as a member); check codes 31, 32, 34 (DIN 1045-1), 41, 42, 44 (EN 1992-1-1); situation 0, 1
// or 2; n force sets. In mode 1 the faces' maxima of the design run over the strips of both
// reinforcement directions, and a crack or stress check of a plate sums per face the layers of
// both directions: given areas (`As_oben`/`As_unten` the first direction's, `Weitere` the
// second's) plus the increments of the check (product 94: the first direction's two faces only);
// the governing increment is the largest of the layers. Mode 1 has no slenderness check.
// The host product (56 the wall, 58, 94, 99) selects member kind, shear kind, slenderness and
// second-order moments, equal faces and the creep coefficient of the options (see the table of
// products in the source).
// 0 designed and every value valid; 1 not designable or not valid (flag 0x1, the failed
// values -1.0), no options, a host product other than 56, 58, 94 and 99 (" Abbruch:
// Produktvariante <n> ?"), or out of memory; 2 not checked (unknown code, switch off); the
// code of a failed filler or material step otherwise.
int Calc_Stahlbeton_Bemessung(int modus, int pruefcode, int situation,
                              const KellerwandStbPosition* pos, int n,
                              const Schnittgroessensatz* saetze, KellerwandStbErgebnis* erg);

// Second-order moments of the slender wall: every item with N ≠ 0 gets
// M = sign(M) · max(0.05 h, e2 + ea + |M/N|) · |N| (h, e2, ea in m; M = 0 counts as positive);
// items with N = 0 keep their moment.
void Apply_Zweite_Ordnung(StbBemessungsSatz* satz, double h, double e2, double ea);

// The checks of one wall at all its check points form one run of designs. A design that does
// not take the national annex's partial factors deletes the national-annex working file
// "_EC2.NAD" when it exists; nothing of the run writes that file, so within a run only the
// first such design deletes it (finding it in any spelling of its name costs a scan of the
// working folder per call). Outside a run every such design deletes it.
void Begin_Stb_Bemessungslauf();
void End_Stb_Bemessungslauf();

// Forgets the product number read and frees the record's arrays (tests, end of the program).
void Reset_Stb_Bruecke();
