// Input-and-result record of the reinforced-concrete section design (`StbBemessungsSatz`) and
// its one process-wide instance `AktiverBemessungsSatz`.
//
// A caller frees the arrays of the previous design (`Free_StbLastkombinationen`,
// `Free_StbKombinationsErgebnisse`), resets the record (`Init_StbBemessungsSatz`), writes the
// section, the material set, the check switches and the load combinations, and hands it to the
// design run, which writes every result back into the same record.
//
// Units of the record: lengths of the section in cm, reinforcement in cm² (unless the input
// kind says otherwise), forces in kN and kNm (per metre for a wall strip), strengths in MN/m²,
// angles in degrees. Compression is negative, N positive in tension, M positive with the
// bottom edge in tension. Every pointer is owned by the record unless its comment says not.
#pragma once

#include "standards/material_set.h"

// Bar diameters of the reinforcement input by bar numbers (index 0 to 11), mm, and their
// areas π d² / 4 in mm² rounded to four decimals.
inline constexpr int STB_STAB_ANZAHL = 12;
inline constexpr double Stb_Stabdurchmesser[STB_STAB_ANZAHL] = {6,  7,  8,  9,  10, 12,
                                                                14, 16, 20, 25, 28, 32};
inline constexpr double Stb_Stabflaeche[STB_STAB_ANZAHL] = {
    28.2743, 38.4845, 50.2655, 63.6173, 78.5398, 113.0973,
    153.9380, 201.0619, 314.1593, 490.8739, 615.7522, 804.2477};
// Area of one bar (mm²) of a diameter index; 0 outside 0 .. 11.
double Get_Stabflaeche(int index);

// Load expansion of the plate and shell kinds 5, 6 and 7 (index kind - 5).
inline constexpr int Stb_Plattenkombinationen[3] = {4, 2, 8};

// Length of one result text (100 characters and the terminating zero).
inline constexpr int STB_TEXT_LAENGE = 101;

// One load combination of a beam or column section.
struct StbLastkombination {
  double Faktor;              // [0] factor of the combination (1.0 from the wall)
  double N;                   // [1] normal force (kN, compression negative)
  double M;                   // [2] bending moment (kNm)
  double Weitere[3];          // [3]-[5] further force components (0 from the wall)
  double Sicherheitsbeiwert;  // [6] global safety factor (1.75 when the set's is below 0.001)
  double V;                   // [7] shear force (kN)
  double Zusatz;              // [8] a further component (0 from the wall)
};

// One load item of the plate and shell kinds 5 to 7.
struct StbLastkombinationErweitert {
  double Faktor;              // [0]
  double Kraefte[6];          // [1]-[6] force components (the wall fills [4]-[6])
  double Sicherheitsbeiwert;  // [7] (1.75 default)
  double Zusatz[2];           // [8], [9]
  double Arbeitswerte[10];    // values of the design's own use
};

// What gave the crack check's minimum reinforcement for restraint by limit diameters, per face
// (lower, upper; see `StbBemessungsErgebnisse::Ergebnis_Riss_Mindest`).
struct StbRissMindestWerte {
  double kc[2];
  double Act[2];        // cm²
  double Ac_eff[2];     // cm²
  double phi_stern[2];  // mm
  int regel[2];
};

// The result of one load combination. A new item has every field 0 except `Pruefwerte`,
// which start at -1.0. The bending design of the combination writes the fields from `Flags` to
// `Sehne`; the shear design and the checks write theirs.
struct StbKombinationsErgebnis {
  int Flags;    // STB_KOMB_... bits (0x8 and 0x200000 are passed on by the wall bridge)
  int Flags_2;  // STB_KOMB2_... bits
  int Zugseite;  // -1 at the start of a design; 0 lower, 1 upper layer on the tension side
  double Gamma;  // safety factor that the forces were multiplied with
  // Strains in per mille: the smaller edge strain, the largest and the smallest strain of the
  // reinforcement points, the larger edge strain.
  double Dehnung_Rand_min;
  double Dehnung_Punkt_max;
  double Dehnung_Punkt_min;
  double Dehnung_Rand_max;
  double Druckrichtung;  // 90.0, or 270.0 when the lower edge is the more compressed
  double As_unten;  // required reinforcement of the lower layer (cm²; below -0.1 not designable)
  double As_oben;   // the same of the upper layer
  double As_unten_Biegung;  // the bending values before later raises (cm²)
  double As_oben_Biegung;
  double As_min_unten;  // minimum reinforcement of the combination per layer (cm²)
  double As_min_oben;
  double xd;              // relative compression-zone depth x/d (0 .. 99)
  double Hebelarm;        // relative lever arm (d − a) / d
  double d_eff;           // effective depth (cm)
  double Sicherheit;      // safety factor λ of a given reinforcement (≤ 1000; -1 none)
  double Druck_a;         // depth of the concrete resultant below the compressed edge (cm)
  double Sehne;           // circles: chord of the compression zone, the width for shear (cm)
  double Begleitwerte_unten[2];  // two companion values per layer
  double Begleitwerte_oben[2];
  double Faktor;                 // factor of the combination
  double Faktor_Werte[2];        // two values the bridge multiplies by the factor
  double Schub[8];               // shear results
  double Schub_Anteil;           // the shear-dependent value of the checks
  double VRd_max;                // shear design: resistance of the struts V_Rd,max (kN)
  double VEd;                    // shear design: |V_Ed| it was designed for (kN)
  double Schub_z;                // shear design: lever arm z of its truss (cm; 0 without one)
  double Schub_rho_l;            // shear design: longitudinal ratio ρl of its VRd,c (%; −1 none)
  double Schub_statisch;         // shear design: the links its forces need, before any minimum
                                 // (cm²/m²)
  double Riss[12];               // crack results
  double Schwing[4];             // fatigue results
  double Spannung[6];            // stress results
  double Brand[2];               // fire design: lower and upper layer (cm²) or marks
  double Brand_Ausnutzung;       // tabulated fire design: utilisation
  double Pruefwerte[3];          // three check values, -1.0 until written
  double Weitere[16];            // further values of the checks
};

// Flags of a combination result (`StbKombinationsErgebnis::Flags`).
inline constexpr int STB_KOMB_XD_GRENZE = 0x1;             // x/d at the limit in force
inline constexpr int STB_KOMB_KLEINE_AUSMITTE_2 = 0x2;     // with 0x4000000
inline constexpr int STB_KOMB_MINDESTBEWEHRUNG = 0x4;      // a layer raised to a minimum
inline constexpr int STB_KOMB_HOECHSTBEWEHRUNG = 0x8;      // ratio above the maximum
inline constexpr int STB_KOMB_FAKTOR = 0x10;               // the item's factor exceeds 0.001
inline constexpr int STB_KOMB_DRUCKSEITE_GROESSER = 0x20;  // compression layer needs more
inline constexpr int STB_KOMB_FEHLER = 0x40;               // the combination failed
inline constexpr int STB_KOMB_SICHERHEIT_KLEIN = 0x200;    // safety factor below 0.995
inline constexpr int STB_KOMB_GLEICHE_LAGEN = 0x400;       // fell back to equal layers
inline constexpr int STB_KOMB_NICHT_KONVERGIERT = 0x800;   // safety factor did not settle
inline constexpr int STB_KOMB_SCHUB_NICHT_BEMESSBAR = 0x1000;
// The shear design took the section as a tension member (strut angle at its limit).
inline constexpr int STB_KOMB_SCHUB_ZUGGLIED = 0x8000;
inline constexpr int STB_KOMB_TORSION_NICHT_BEMESSBAR = 0x2000;
// The shear reinforcement is the minimum shear reinforcement (the shear design's own or the
// direction group's).
inline constexpr int STB_KOMB_SCHUB_MINDEST = 0x4000;
inline constexpr int STB_KOMB_GESETZ_OHNE_LAGE = 0x80000;  // kind-2 law without a layer
inline constexpr int STB_KOMB_ZENTRISCH_EPS_C2 = 0x100000; // raised concrete strain limit
inline constexpr int STB_KOMB_MINDEST_DRUCKGLIED = 0x200000;
inline constexpr int STB_KOMB_KEINE_DRUCKZONE = 0x400000;
inline constexpr int STB_KOMB_ZUSATZ_LAENGS = 0x800000;
inline constexpr int STB_KOMB_KLEINE_AUSMITTE = 0x4000000;
inline constexpr int STB_KOMB_MINDEST_SCHUB_LAENGS = 0x8000000;
inline constexpr int STB_KOMB_ZUG_KLEINE_AUSMITTE = 0x20000000;
inline constexpr int STB_KOMB_DRUCK_AUSSERHALB = 0x40000000;
// Second flags word.
inline constexpr int STB_KOMB2_DRUCKGLIED = 0x800;      // compression, e below 10 × the limit
inline constexpr int STB_KOMB2_MINDESTAUSMITTE = 0x2000;
// The minimum of a compression member (DIN 1045-1 13.5.2; EN 1992-1-1 9.5.2 (2)) applies to both
// layers: `As_min_unten`, `As_min_oben` are its halves, and a layer below it was raised to it.
inline constexpr int STB_KOMB2_MINDEST_DRUCKGLIED = 0x40000;
// The shear design failed for want of a lever arm (the cover of the compression face's bars).
inline constexpr int STB_KOMB2_SCHUB_KEIN_HEBELARM = 0x4000;
// VRd,c of the shear design: of the uncracked section, or its lower bound vmin governs.
inline constexpr int STB_KOMB2_SCHUB_ZUSTAND_I = 0x20;
inline constexpr int STB_KOMB2_SCHUB_VMIN = 0x40;
// The cover of the compression face's bars cut the truss's lever arm (z ≤ max(d − 2 cv,l;
// d − cv,l − 30 mm)), and whether that cover was the options' c_v,D (z ≤ d − 2 c_v,D).
inline constexpr int STB_KOMB2_SCHUB_HEBELARM_BEGRENZT = 0x8000;
inline constexpr int STB_KOMB2_SCHUB_HEBELARM_CVD = 0x10000;
// VRd,c of the shear design reached the strut's VRd,max and was cut to it.
inline constexpr int STB_KOMB2_SCHUB_VRDCT_BEGRENZT = 0x20000;
// Any of these makes the whole design fail.
inline constexpr int STB_KOMB_FEHLERBITS =
    STB_KOMB_HOECHSTBEWEHRUNG | STB_KOMB_FEHLER | STB_KOMB_SICHERHEIT_KLEIN |
    STB_KOMB_NICHT_KONVERGIERT;

// The load combinations that one check runs with when they differ from the main ones.
struct StbNachweisLasten {
  int Anzahl;
  StbLastkombination* Lastkombinationen;  // see the record filler for the ownership
  int Wert_1;
  int Wert_2;
};

// The input part of the record (reset by `Init_StbBemessungsSatz_Basis`).
struct StbBemessungsEingabe {
  // 1. Section.
  int Querschnittstyp;  // 0 rectangle, 1 T, 2 I, 3 circle/ring, 4 no gross values, 5-7 plates
  int Umschnuert;       // 1 = spiral-confined compression member
  double Abmessungen[6];     // cm; meaning by kind (rectangle: [0] depth h, [3] width b)
  double Achsabstand_1;      // cm, upper layer from the top edge (ring: inner layer, inner edge)
  double Achsabstand_2;      // cm, lower layer from the bottom edge (ring: outer layer)
  double Achsabstand_3;      // cm (0 from the wall)
  double Bruttoflaeche;      // gross concrete area Ac, m²
  double Traegheitsmoment;   // second moment of area of the gross section
  double Schwerpunktabstand; // centroid below the top face
  double Querschnittsdaten[5];
  double Achsabstand_Richtung2[2];  // cm, second reinforcement direction (kinds 5-7)
  int Anzahl_Bewehrungsrichtungen;
  double Richtungswinkel;  // degrees
  double Zwischenwinkel;   // degrees (90 = orthogonal net)
  double Richtungspunkte[4];  // P1 (x1, y1), P2 (x2, y2)
  int Hauptwerte_Eingabe;     // set: the load items carry principal values and directions
  int Transformationsverfahren;  // 0 Baumann, 1 EC 2, 2 Thürlimann, 3 components, else resultants

  // 2. Materials.
  StbMaterialSatz Materialsatz;

  // 3. Load arrays.
  int Anzahl_Lastkombinationen;
  StbLastkombination* Lastkombinationen;
  int Anzahl_LastkombinationenErweitert;
  StbLastkombinationErweitert* LastkombinationenErweitert;

  // 4. Modes and reinforcement input.
  int Rechenmodus;        // 0 design, 1 check, 3 resultants of given strains, 4 serviceability
  int Bewehrungseingabe;  // 0 cm², 1 per cent of Ac, 2 bar numbers with a diameter index
  int Bewehrungseingabe_2;
  int Mindestbewehrung_Prozent;  // 1 = `Mindestbewehrung` is a ratio
  int Hoechstbewehrung_Flaeche;  // 0 = `Hoechstbewehrung` is an area (cm²) to turn into per cent
  int Stabdurchmesser_Index[5];
  int Bauteilart;  // member kind 1, 2 or 3
  int Bauteilart_2;
  int Bemessungsart;         // reinforcement layout; 4 plain concrete
  double Mindestbewehrung;
  double Hoechstbewehrung;   // per cent
  double Bewehrung[4];       // upper, lower, and the two layers of the second direction
  double Bewehrung_5;
  double xd_Grenze;          // 0 = the standard's limit
  // Derived by the design run for the section kernel: the layer areas (m²; [0] lower, [1]
  // upper layer of the first direction, [2] and [3] of the second; circle: [0] outer, [1]
  // inner ring) and the three values of the concrete law block.
  double Lagenflaechen[4];
  double Gesetzwerte[3];
  // Set: a compression force is designed with at least the minimum eccentricity e0 (20 mm, or
  // h / 30 for sections of 60 cm depth and more); the moment e0 · N is added where |M/N| is
  // smaller. 0 = the moments as given.
  int Mindestausmitte_Ein;
  // Plate kinds 5 to 7: each layer of one reinforcement direction carries at least this ratio
  // times the layer on the same face of the other direction (e.g. 0.2 for a transverse
  // reinforcement of at least 20 % of the main one). 0 = no coupling of the directions.
  double Richtungsverhaeltnis;

  // 5. Fire inputs.
  int Brandbemessung_Tabelle_Ein;
  int Brandtabelle_Modus;  // 2 = the variant the section design skips
  int Brandtabelle_Wert;
  int Brand_Bauteilcode;
  int Brandbemessung_Ein;
  int Brandart;
  int Brandseiten;  // bit mask of exposed sides 1 left, 2 right, 4 top, 8 bottom (15 all round)
  int Brand_Schalter[4];
  double Brand_Rohdichte;
  double Brand_Faktoren[2];
  double Brand_Werte[5];  // at least 20 for `Brandart` below 0
  double Brand_Grenzwert; // 500.0 for `Brandart` 1 (written by the record filler)
  double Brand_Produktwerte[3];
  // Tabulated fire design: the load level that the member's own options allow (e.g. the
  // permissible utilisation α1 of a wall after DIN 4102-4); the allowed level is then the
  // smaller of it and the tables' level for the wanted class, without further reduction.
  // 0 = the tables' level alone.
  double Brand_Lastniveau_Vorgabe;
  // Hot design with a temperature field (`Brandbemessung_Ein`, kinds 0 to 3): its inputs.
  double Brand_Dauer;            // fire duration under the standard fire (ISO 834), min
  int Brand_Zuschlag;            // aggregate: 0 siliceous, 1 calcareous (lightweight concrete: 2)
  int Brand_Methode;             // `Brandart` 0, 2, 3: 0 zone method, 2 and 3 the zone method
                                 // with at least 75 (100) and 100 °C; `Brandart` 1: isotherm
                                 // method at `Brand_Grenzwert` (500 °C when not given)
  int Brand_Zonen;               // zones of the zone method (3 after the reset)
  int Brand_Balken_Platte;       // 1: damaged zone with the exponent 4/3 (beams and slabs)
  int Brand_Ersatztemperatur;    // concrete temperature of the field: below 0 the zone mean, 0 the
                                 // equivalent of the mean thermal strain, above 0 the centre
  int Brand_Gesetzvariante;      // laws of the hot section: 0 those of EN 1992-1-2 3.2.2 and
                                 // 3.2.3, 1 parabola-rectangle and bilinear steel, 2 the
                                 // rectangular block (η, λ of EN 1992-1-1 3.1.7)
  int Brand_Stahl_Kaltverformt;  // 1: cold-worked reinforcing steel (EN 1992-1-2 Table 3.2a)
  int Brand_Ohne_Waermedehnung;  // 1: the thermal strain of the heated section does not count
  int Brand_Variante;            // isotherm method (`Brandart` 1): 0 the moment capacity of
                                 // high-strength concrete times k_m (EN 1992-1-2
                                 // 6.4.2.2(2)), 1 the damaged depth of high-
                                 // strength concrete times k (6.4.2.1(3)); set, the damaged cells
                                 // also count in the zone method's residual section
  int Brand_Nur_Temperaturen;    // 1: temperatures and reduced values only, no hot section design
  double Brand_Feuchte;          // moisture content, per cent by weight (1.5 after the reset)
  double Brand_alpha_c;          // convection coefficient, W/m²K (25 after the reset)
  double Brand_Emissivitaet;     // emissivity of the concrete surface (0.7 after the reset)
  double Brand_Betontemperatur;  // given concrete temperature (°C; 0 = the field's)
  double Brand_Lagentemperatur[2];  // `Brandart` below 0: lower (outer) and upper (inner) bars, °C
  double Brand_Randabstand[3];      // `Brandart` below 0: damaged depth at the top face, at the
                                    // bottom face and at each side face (cm)
  // Its results (written by the hot design; 0 after the reset). Strengths and moduli in MN/m²,
  // strains in per mille (compression negative), lengths in cm, temperatures in °C.
  double Brand_fc;                  // kc fck / γc,fi
  double Brand_Ec;                  // kc² Ecm
  double Brand_fct;                 // kc,t fctm
  double Brand_eps_c1, Brand_eps_cu1;
  double Brand_eps_th;              // thermal strain of the concrete
  // The residual section of a computed field (its counted cells): mean thermal strain (‰) and
  // thermal curvature (1/m) with its direction (degrees) in the section's frame; 0 with given
  // temperatures or without thermal strain.
  double Brand_Rest_Dehnung;
  double Brand_Rest_Kruemmung;
  double Brand_Rest_Richtung;
  double Brand_fy[2];               // ks fyk / γs,fi of the lower and the upper layer
  double Brand_fp[2];               // kp fyk / γs,fi
  double Brand_Es[2];               // kE Es
  double Brand_eps_th_Stahl[2];
  double Brand_Breite, Brand_Hoehe;  // reduced width and depth (circles: the reduced radius)
  double Brand_Temperatur_Beton;    // concrete temperature of the reductions
  double Brand_Schadenstiefe[3];    // damaged depth at the top, at the bottom and at the sides
  double Brand_Stabtemperatur_Max[2];  // hottest bar of the lower (outer) and upper (inner) layer
  int Brand_Zellen;                 // cells of the field copied into `Ergebnispuffer[0]`

  // 6. Check switches and their parameters (0 off, 1 on, 2 on with prepared combinations).
  int Rissnachweis_Ein;
  int Riss_Verfahren;  // 0 limit strain, other methods crack-width limits
  int Riss_Mindestbewehrung;  // 2 = do not determine
  int Riss_Expositionsklasse;  // below 0 = not given
  int Riss_Option;     // 1 after the reset
  // 1: the load combinations of the record are service combinations already (the wall's
  // serviceability run), which the crack check takes as they stand; 0: design combinations,
  // which it reduces to service level by 0.7.
  int Riss_Gebrauchslasten;
  // The factor k of the minimum reinforcement for restraint: 0 from the member's depth (restraint
  // induced inside the member), 1 k = 1.0 (restraint induced outside it, e.g. a settling support:
  // DIN 1045-1 11.2.2 (5)).
  int Riss_k_Modus;
  int Riss_Parameter[3];
  double Riss_Lagenwerte[4][4];  // four values per layer
  double Riss_wk_Grenze[2];      // mm

  int Schwingnachweis_Ein;
  int Schwing_Verfahren;
  int Schwing_Option;  // 1 after the reset
  int Schwing_Schalter[4];
  double Schwing_Spannungsschwingbreite[2];  // reinforcement, shear reinforcement
  double Schwing_Faktoren[4];

  int Schubbemessung_Ein;
  int Schub_Art[2];
  int Schub_Index[2];
  double Schub_Winkel;       // angle of the shear reinforcement, degrees (90 after the reset)
  double Schub_Faktoren[3];  // 1.0 after the reset
  // Concrete cover of the longitudinal bars of each layer (cm; in the order of `As_Biegung`:
  // lower, upper, then the second direction's lower and upper), which limits the shear design's
  // lever arm where the layer lies in the compression zone (DIN 1045-1, 10.3.4 (2); DIN EN
  // 1992-1-1/NA, NCI to 6.2.3 (1)). 0 = no limit.
  double Schub_cv_l[4];
  // The options' rule of the shear design's lever arm: 0 z of the bending design, 1 z = 0.9 d,
  // 2 z of the bending design; with 1 and 2 also z ≤ d − 2 c_v,D, with the cover c_v,D of the
  // compression side `Schub_c_vD` (cm; 0 = none), where the cover limit applies (DIN 1045-1, the
  // DIN-Fachbericht, EN 1992-1-1 with the German annex). The limit of 10.3.4 (2) by `Schub_cv_l`
  // holds whatever the options say.
  int Schub_Hebelarm;
  double Schub_c_vD;
  // Plate kinds 5 to 7 under the newer standards: set, the shear results of a load item are
  // enveloped per reinforcement direction; 0 = over all strips of the load item together.
  int Schub_Richtungsweise;
  // Set: the required shear reinforcement of each direction group is raised to the minimum
  // shear reinforcement ρw,min · b · sin α of the standard. 0 = the design's values as found.
  int Schub_Mindestbewehrung_Ein;
  // Set: the shear design of each combination applies the minimum shear reinforcement of the
  // standard for the record's shear kind `Schub_Art[0]` (the shear record's minimum switch; for
  // a slab that needs links 0.6 ρw,min, DIN 1045-1, 13.3.3 (2); DIN EN 1992-1-1/NA, 9.3.2 (2)).
  // 0 = the links as V_Ed requires them.
  int Schub_Mindestschalter;
  // The strut angle of the options: θ given in degrees (below 0.001 = chosen by the shear design
  // within the limits of the standard) and the simplified angle cot θ = 1.2 (with a given angle
  // of 2° or more the angle wins).
  double Schub_Strebenwinkel;
  int Schub_Vereinfacht;
  // Set (1): a slab may do without shear reinforcement when its longitudinal reinforcement is
  // raised to the ratio ρl that V_Ed needs; 0 = links. (Plain concrete is the run's own flag.)
  int Schub_Laengsbewehrung_Erhoehen;
  // The effective wall thickness of torsion t_ef given (cm; 0 = by the standard).
  double Schub_Torsion_Wanddicke;
  // A construction joint is checked (set), with the joint width b_i (cm; 0 = the web width).
  int Schub_Fuge;
  double Schub_Fugenbreite;

  int Spannungsnachweis_Ein;
  int Spannung_Schalter[4];
  int Spannung_Vorgabe;
  int Spannung_Option;  // 1 after the reset
  int Spannung_Eingabe[2];
  double Spannung_Grenzwerte[2][2];

  int Dichtigkeitsnachweis_Ein;
  int Dichtigkeitsart;  // 1 = with a reinforcement increase
  int Dichtigkeit_Option;  // 1 after the reset
  int Dichtigkeit_Parameter;  // 1 = the cracking criterion (a combination below it is uncracked)
  // With an increase: the required depth of the compression zone (mm), and with the cracking
  // criterion the factor on that depth and the stress factor k of the criterion (0 = the
  // design run's defaults).
  double Dichtigkeit_Druckzone;
  double Dichtigkeit_Faktoren[2];

};

// The result part of the record (reset by `Init_StbBemessungsSatz`).
struct StbBemessungsErgebnisse {
  // 7. Check load blocks: crack, fatigue, stress, watertightness, fire.
  StbNachweisLasten Lasten_Riss;
  StbNachweisLasten Lasten_Schwing;
  StbNachweisLasten Lasten_Spannung;
  StbNachweisLasten Lasten_Dichtigkeit;
  StbNachweisLasten Lasten_Brand;

  // 8. One result per load combination.
  StbKombinationsErgebnis* Kombinationsergebnisse;

  // 9. Summary results (cm² per layer: lower and upper layer of the first direction, then of
  // the second). -1.0 marks a layer that cannot be designed; -5.0 in the first entry of a
  // check's array a check that did not run after an earlier one failed; -4.0 and -10.0 are
  // fire-design marks.
  double Resultierende_N;  // mode 3
  double Resultierende_M;
  double As_Biegung_Rechnerisch[4];  // bending before the raise to the per-layer minimum
  double As_Biegung[4];      // envelope over the combinations, raised to the minimum
  double As_Riss[4];         // increments of the crack-width check
  double As_Ermuedung[4];    // of the fatigue check
  double As_Spannung[4];     // of the stress check
  double As_Dichtigkeit[4];  // of the watertightness check
  double As_Brand[4];        // reinforcement of the fire design
  double As_Gesamt[4];       // total per layer
  double As_Summe;           // total over the layers
  double Sicherheit_Min;     // mode 1: smallest safety factor; tabulated fire: load level
  double Druckzone_Min;      // watertightness without increment: compression zone (mm)
  double Druckzone_Max;
  double Brand_Lastniveau;   // tabulated fire design: allowed load level
  // Tabulated fire design: the forces in fire N_fi, M_fi (kN, kNm) of the combination whose
  // utilisation is `Sicherheit_Min`, and λ, the factor on them at which the section fails
  // (its resistance N_R = λ·N_fi, M_R = λ·M_fi).
  double Brand_Schnittgroessen[3];
  double Schub_Max;          // largest required shear reinforcement
  double Schub_Torsion[2];   // the two torsion longitudinal values
  double Schub_Weitere[4];   // further maxima of the shear results
  double Schub_Mindest;      // the value after the minimum shear reinforcement
  int Massgebend_Biegung;  // governing combinations, -1 = none
  int Massgebend_Schub;
  int Massgebend_Riss;
  int Massgebend_Spannung;
  int Massgebend_Brand;
  int Anzahl_Ergebnisse;
  // Owned (freed by `Free_StbErgebnispuffer` and by every hot fire design): the temperature
  // field of the hot design, [0] per cell y, z (cm, frame of the field), temperature (°C) and
  // kind (0 outside, 1 concrete, 2 damaged), [1] and [2] the grid lines across and along (cm),
  // [3] the temperature of every bar (°C). Lengths in doubles.
  double* Ergebnispuffer[4];
  int Ergebnispuffer_Laenge[4];
  double Ergebnis_Schub[8];
  // Crack results: [0]-[9] as the crack check's adapter writes them, then per face (lower,
  // upper) the permissible value of the check under load (limit diameter, mm) [10], [11], the
  // reinforcement the check under load requires (cm²) [12], [13] and the permissible steel
  // stress of the minimum reinforcement for restraint (MN/m²) [14], [15].
  double Ergebnis_Riss[16];
  // The rule of the limit diameters and stresses of the crack check (`RISS_TABELLE_...` bits
  // of rcchecks/crack_check.h; 0 for the rules that need no table).
  int Ergebnis_Riss_Tabelle;
  // What gave the minimum reinforcement for restraint by limit diameters, per face (lower,
  // upper): kc, Act (cm²), Ac,eff (cm²), the limit diameter that gave its steel stress (mm) and
  // the rule of As,min (`RISS_MINDEST_REGEL_...` bits of rcchecks/crack_minimum_reinforcement.h).
  StbRissMindestWerte Ergebnis_Riss_Mindest;
  // Stress results (kN/m²): the steel stress of the lower and of the upper face and the smallest
  // concrete stress over all combinations [0]-[2], the smallest concrete stress on the starting
  // reinforcement [3]; the same three of the governing combination (max σs) alone [4]-[6].
  double Ergebnis_Spannung[8];
  double Ergebnis_Schwing[4];
  double Ergebnis_Dichtigkeit[4];
  double Ergebnis_Brand[8];

  // 10. Result texts.
  char Ergebnistexte[3][15][STB_TEXT_LAENGE];
  int Anzahl_Texte;
  char Zeilentexte[5][3][STB_TEXT_LAENGE];
};

struct StbBemessungsSatz : StbBemessungsEingabe, StbBemessungsErgebnisse {};

// The one record of the process. It lives for the whole run; its arrays are rebuilt by every
// design.
extern StbBemessungsSatz& AktiverBemessungsSatz;

// Resets the result part (check load blocks, summary values, texts) and then the input part.
// Arrays are not freed here: the caller frees them first.
StbBemessungsSatz* Init_StbBemessungsSatz(StbBemessungsSatz* satz);
// Resets the input part to its defaults (the material set included: counts and array
// pointers are kept, values cleared). Load and result arrays are left alone.
StbBemessungsSatz* Init_StbBemessungsSatz_Basis(StbBemessungsSatz* satz);

// Frees the array in *feld and puts max(n, 1) zeroed items in its place. 1 when memory runs
// out (the field is then null), else -1. The count is not set here.
int Create_StbLastkombinationen(StbLastkombination** feld, int n);
int Create_StbLastkombinationenErweitert(StbLastkombinationErweitert** feld, int n);
// Allocates max(n, 1) new result items (all 0, `Pruefwerte` -1.0), frees the old array and
// stores the new one. 1 when memory runs out (the old array stays), else -1.
int Create_StbKombinationsErgebnisse(StbKombinationsErgebnis** feld, int n);
// Frees both load arrays of the record (null is skipped), nulls them, sets both counts to 0.
void Free_StbLastkombinationen(StbBemessungsSatz* satz);
// Frees the result array (null is skipped) and nulls it.
void Free_StbKombinationsErgebnisse(StbKombinationsErgebnis** feld);
// Frees the four result buffers of the record and sets their lengths to 0.
void Free_StbErgebnispuffer(StbBemessungsSatz* satz);
