// Admissibility of the wall's input before a calculation: values the sheets and the input file
// accept but the analysis cannot work with (a wall of no height, a restraint degree above
// 100 %, a friction angle of 95°, a soil of negative unit weight, a wall friction angle beyond
// the friction angle, a material, standard or support code outside its list, a grade position
// that names no grade of its list, a falling slope, a setting of the soil block that no sheet
// shows other than the program's own, ...). The check reads the wall record only; it never
// corrects a value, so a refused wall keeps exactly what the user entered. Each refusal names
// the field and the value in one line of text (CP850).
//
// Units as in the wall record: lengths and depths in m, thicknesses in cm, unit weights in
// kN/m³, angles in degrees, restraint degrees in %, moduli in MN/m².
#pragma once

#include <string>

struct Kellerwand;

// Smallest thickness of a load-bearing wall, cm:
// reinforced concrete cast in situ, DIN 1045-1, 13.7.1 and DIN EN 1992-1-1/NA, NCI to 9.6.1
// (walls with continuous slabs): 10 cm;
inline constexpr double KW_MINDESTDICKE_STAHLBETON = 10.0;
// masonry, DIN 1053-1, 8.1 and DIN EN 1996-1-1/NA, NCI to 5.5.1.1 (load-bearing walls): 11.5 cm.
inline constexpr double KW_MINDESTDICKE_MAUERWERK = 11.5;
// Shortest wall the beam model can divide into elements (two elements of 0.01 m), m.
inline constexpr double KW_MINDESTHOEHE = 0.02;
// Largest thickness, cm: the wall strip is designed as a slender beam (bending theory with plane
// sections), which a basement wall of more than 2 m thickness no longer is; a larger value is a
// typing error (a thickness in mm).
inline constexpr double KW_HOECHSTDICKE = 200.0;

// Height of the slope below which the main sheet keeps no slope, m: a slope is stored with its
// box ticked and a height above it; a height below its negative, a falling slope, is stored as
// typed and refused (the earth pressure is computed under level or rising ground only; level
// ground lies on the safe side of a falling one).
inline constexpr double KW_BOESCHUNG_HOEHE_NULL = 0.001;

// Bounds of values no real wall reaches: a larger value is a typing or file error, which the
// calculation would take as it stands (a cohesion of 1e10 kN/m² removes the layer's earth
// pressure, a strength of 1e10 MN/m² gives a resistance of 1e12 kN/m).
// Effective cohesion c′ of a layer, kN/m²: soils reach some 25 kN/m² (DIN 1055-2, Tables 2 to
// 4: stiff clay); 1 MN/m² is the order of a weak rock, which pushes on no basement wall.
inline constexpr double KW_HOECHSTE_KOHAESION = 1000.0;
// Free masonry parameters, MN/m²: the unit strength f_bk, twice the highest strength classes
// 60 (DIN 105-100, DIN V 106) and 75 (EN 1996-1-1, 3.6.1.2 (1)); the masonry strength f_k,
// below that of its unit; the unit tensile strength f_bz = 0.025 ... 0.04 f_bk (DIN 1053-100,
// 9.9.5), at most 6 at the unit's bound; the initial shear strength f_vk0, at most 0.22 in
// DIN 1053-100, Table 6, and 0.4 in EN 1996-1-1, Table 3.4; the modulus E_M, some 1000 to 2400
// times a real f_k of at most 40, and no masonry stiffer than concrete (E ≈ 40000).
inline constexpr double KW_MW_HOECHSTE_FBK = 150.0;
inline constexpr double KW_MW_HOECHSTE_FK = 100.0;
inline constexpr double KW_MW_HOECHSTE_FBZ = 15.0;
inline constexpr double KW_MW_HOECHSTE_FVK0 = 2.0;
inline constexpr double KW_MW_HOECHSTER_E_MODUL = 100000.0;
// Bar diameter of the crack check, mm: reinforcing bars reach 40 mm (DIN 488-2) and 50 mm
// (EN 10080 and approvals); a diameter above 60 mm is no reinforcing bar of a wall.
inline constexpr double KW_HOECHSTER_STABDURCHMESSER = 60.0;
// Factors of the permissible stresses of the stress check: zul σs = k·f_yk with k ≤ 1.0
// (DIN 1045-1 11.1.3; EN 1992-1-1 7.2 (5): k3 = 0.8 under loads, k4 = 1.0 under restraint alone)
// and zul σc = k·f_ck with k ≤ 0.60 (DIN 1045-1 11.1.2; EN 1992-1-1 7.2 (2): k1 = 0.6).
inline constexpr double KW_HOECHSTER_FAKTOR_SIGMA_S = 1.0;
inline constexpr double KW_HOECHSTER_FAKTOR_SIGMA_C = 0.60;
// The smallest: the thinnest wire of welded fabric, 4 mm (DIN 488-4); a smaller diameter (0, a
// negative one, 0.5 mm printed as "1 mm") removes the face's restraint minimum of the crack
// check (DIN 1045-1 11.2.2, EN 1992-1-1 7.3.2: A_s,min grows with the diameter's limit).
inline constexpr double KW_KLEINSTER_STABDURCHMESSER = 4.0;

// The given earth-pressure coefficients of layer i (0 or 1), the soil sheet's rule for the file
// and the calculation alike: a negative K_gh means "computed" (K_gh and K_0h); a given K_gh, and a
// given K_0h beside it, of 0 or more must reach the coefficient of the minimum earth pressure
// (DIN 4085, φ = 40°) as the field shows it ("%5.3f"), and a K of 0 is never admitted. 0 when
// admitted, else 1 and the reason naming layer, coefficient and value (CP850).
int Check_Kgh_Vorgabe(const Kellerwand& wall, int i, std::string* grund);

// The input sheet a rule's field is edited on.
enum KwBlatt {
  KW_BLATT_HAUPT,      // the main sheet (geometry, supports, own weight, slope)
  KW_BLATT_LASTEN,     // "BELASTUNG"
  KW_BLATT_BODEN,      // "BODENKENNWERTE"
  KW_BLATT_PARAMETER,  // "NACHWEISPARAMETER"
  KW_BLATT_DRUCK,      // "AUSDRUCK DER ERGEBNISSE"
};

// The rules of the fields of one sheet, in the sheet's order, with the same reasons as
// Check_Kellerwand_Eingabe: 0 when they admit the record's values, otherwise 1 and the reason.
// A sheet runs it on its OK, so that a refused value is corrected where it was typed.
int Check_Kellerwand_Blatt(const Kellerwand* wall, KwBlatt blatt, std::string* grund);

// 0 when the wall can be calculated; otherwise 1 and, when `grund` is given, the reason: one
// line without line feed, e.g. " Wandhöhe h = -3.00 m: muss größer als 0 sein" (CP850).
// The first inadmissible value in the order of the sheets is reported (the rules of every
// sheet as Check_Kellerwand_Blatt runs them).
int Check_Kellerwand_Eingabe(const Kellerwand* wall, std::string* grund);

// The modulus of the wall material as the calculation derived it (masonry from the unit and
// strength, concrete from the grade), MN/m²: 0 when above 0, else 1 and the reason. A modulus
// of 0 would give the beam no stiffness.
int Check_Kellerwand_E_Modul(const Kellerwand* wall, double E, std::string* grund);
