// Admissibility of the wall's input before a calculation: values the sheets and the input file
// accept but the analysis cannot work with (a wall of no height, a restraint degree above
// 100 %, a friction angle of 95°, a soil of negative unit weight, a wall friction angle beyond
// the friction angle, a material, standard or support code outside its list, ...). The check reads the
// wall record only; it never corrects a value, so a refused wall keeps exactly what the user
// entered. Each refusal names the field and the value in one line of text (CP850).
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
