// The wall's fire protection by tabulated data: a load-bearing wall with fire on one side,
// checked after DIN 4102-4 Table 35 under DIN 1045-1 and after EN 1992-1-2 Table 5.4 under
// EN 1992-1-1 (rcchecks/fire_tables.h holds both tables).
//
// The section design's tabulated fire design (rcdesign/fire_table_design.h) raises the
// reinforcement of the wall's persistent design until every combination's utilisation in fire
// stays within the allowed level:
//   - forces in fire: N_fi,d = η_fi N_Ed, M_fi,d = η_fi M_Ed, with the reduction factor η_fi of
//     the options (DIN 4102-22 / EN 1992-1-2 2.4.2(3): 0.7);
//   - utilisation: DIN 4102-4 α1 = α* N_fi,d / N_Rd with the adaptation factor α* of the options
//     (2.0), which relates the design resistance to the permissible load that Table 35 was set
//     up with; EN 1992-1-2 5.3.2(3) μfi = N_fi,d / N_Rd (N_Rd: the load factor λ of the
//     section under the forces in fire, the utilisation 1/λ);
//   - allowed level: the smaller of the permissible utilisation of the options (DIN: α1 ≤ 1.0,
//     Table 35's last column; Eurocode: μfi ≤ 0.7, Table 5.4's last column) and the largest
//     level at which the wall's thickness and axis distance still reach the lowest class of the
//     table (F 30-A, REI 30).
// A wall whose thickness or axis distance misses the lowest class at every level is not given
// the design: its fire check fails (STB_ERG_BRAND_TABELLE) and the bending results stand. The
// fire-resistance class the wall reaches follows in the report from the largest utilisation.
#pragma once

#include "bemop/stb_bemop.h"
#include "rcbridge/wall_design_bridge.h"
#include "rcdesign/design_record.h"

// Defaults of the options' values when they are not given (0): DIN 4102-4 α1 ≤ 1.0, α* = 2.0,
// η_fi = 0.7; EN 1992-1-2 Table 5.4 reads μfi up to 0.7.
inline constexpr double STB_WAND_BRAND_ALPHA1 = 1.0;
inline constexpr double STB_WAND_BRAND_ALPHA_STERN = 2.0;
inline constexpr double STB_WAND_BRAND_ETA_FI = 0.7;
inline constexpr double STB_WAND_BRAND_MU_FI = 0.7;

// The fire protection of the wall is asked for: the box of the standard's options page.
bool Wand_Brandschutz_Ein(const StbBemop& o, bool din);

// The wall's member table code under the standard (rcchecks/fire_tables.h): DIN 4102-4 Table 35
// (BRAND_WAND_DIN_35) or EN 1992-1-2 Table 5.4 exposed on one side (BRAND_WAND_541).
int Wand_Brandschutz_Tabelle(bool din);

// The axis distance (cm) the check reads: the wall burns from the room, so the tables of
// one-sided exposure take the inner face's vertical layer (the options' third axis distance).
double Wand_Brandschutz_Achsabstand(const StbBemop& o);

// The reduction factor η_fi of the design forces (the options' value, 0.7 when not given).
double Wand_Brandschutz_Eta_Fi(const StbBemop& o);
// DIN 4102-4: the permissible utilisation α1 and the adaptation factor α* of the options (1.0
// and 2.0 when not given).
double Wand_Brandschutz_Alpha1(const StbBemop& o);
double Wand_Brandschutz_Alpha_Stern(const StbBemop& o);

// Fills the record's tabulated fire design for the wall (thickness `Abmessungen`[0], the axis
// distance of `Wand_Brandschutz_Achsabstand`, the room face as the heated one, cm) and returns 1; returns 0 and leaves the fire design off
// when the wall reaches the lowest class of the table at no level (its fire check fails).
int Set_Wand_Brandschutz(StbBemessungsSatz* satz, const StbBemop& o, bool din);

// After the run: the utilisation (the largest of the combinations) and the reinforcement of
// the two faces with which the fire check is met, when the fire design raised a face; flags
// STB_ERG_BRAND_NICHT_GEPRUEFT when the tables were not reached. The required reinforcement of
// the faces stays the bending design's: the wall's totals take the fire's beside it.
void Take_Wand_Brandschutz(const StbBemessungsSatz* satz, KellerwandStbErgebnis* erg);

// Where a face's reinforcement in the fire design comes from (`Brand_Lagen_Herkunft`). The
// tabulated fire design starts from the layers of the bending design: each combination's area
// with the minimum its own design applied (a compression member's, DIN 1045-1 13.5.2 and
// EN 1992-1-1 9.5.2 (2); a stretched cross-section's, EN 1992-1-1 9.2.1.1 (1)), the largest of
// the combinations, at least the options' base reinforcement; not the wall's minimum of the
// check points (DIN 1045-1 13.7, EN 1992-1-1 9.6), which the design applies afterwards.
inline constexpr int STB_BRAND_AS_KEINE = 0;       // no reinforcement in the face
inline constexpr int STB_BRAND_AS_STATISCH = 1;    // what the combinations' forces need
inline constexpr int STB_BRAND_AS_DRUCKGLIED = 2;  // the minimum of a compression member
inline constexpr int STB_BRAND_AS_ZUGZONE = 3;     // the minimum of a stretched cross-section
inline constexpr int STB_BRAND_AS_GRUND = 4;       // the options' base reinforcement
inline constexpr int STB_BRAND_AS_ERHOEHT = 5;     // raised by the fire design itself

// After `Take_Wand_Brandschutz` with a utilisation determined: the areas of the two faces with
// which the section's λ was found (`Brand_Lagen`, upper = inner face first, cm²/m) and where
// each comes from, by the largest of the sources that gives it: the combinations' statically
// required areas (`As_statisch`), the minimum of a compression member and of a stretched
// cross-section that the combinations applied (`druckglied`, `querschnitt`) and the base
// reinforcement (`grund`), each upper face first.
void Take_Wand_Brandschutz_Lagen(const StbBemessungsSatz* satz, const double grund[2], const double druckglied[2],
                                 const double querschnitt[2], KellerwandStbErgebnis* erg);
