// The invariants of the matrix: their names (in the order of `Invariante`), the tally of the
// walls on which each ran, and the checks every report runs through (`Faults_Of`).
#include <array>
#include <set>
#include <string>
#include <vector>

#include "wall_matrix.h"

namespace wall_matrix {

// Indexed by the values of `Invariante`, so each name must sit at its enumerator's position. The
// array has I_ANZAHL slots: with fewer initializers the remaining slots would be null pointers,
// and with more it would not compile.
const char* const Invariante_Namen[I_ANZAHL] = {
    "no nan or inf",
    "no negative size in the text",
    "no negative utilisation in the text",
    "a utilisation of 10 or more as \"U > 10\"",
    "the planned eccentricity's utilisation of 10 or more as \"> 10\"",
    "a check without a ratio says why",
    "no negative utilisation in a table, none of 10 or more as a number",
    "a utilisation of 10 or more in a table as \"> 10\"",
    "every table column known by its head and unit",
    "a table's A = A0 + dA and rho_s = (Asi + Asa) / h",
    "a table's ratio = the quotient of its columns",
    "a shear-table row without VEd prints no value resting on it",
    "the masonry table's NRd = phi t fd",
    "a row without its area marked \"nicht bemessbar\"",
    "a partial restraint's spring positive",
    "a given spring positive",
    "the wall minimum not nil, with its rule",
    "no negative size, resistance or strength in a table",
    "an error with its reason",
    "the bending design named only where it printed no area",
    "\"nicht bemessbar\" with a point that says why",
    "the closing verdict agrees with the points",
    "a failed concrete closing says why",
    "a failed masonry closing names its failed check",
    "second order missing named in the closing",
    "a masonry wall with no stability check chosen never called stable",
    "closing reinforcement = summary table",
    "closing reinforcement = check points",
    "closing link area at its named depth",
    "closing fire utilisation",
    "masonry closing utilisation",
    "head alpha_c = table alpha",
    "fcd, fyd, ftd, fcm from the table",
    "V_Rd,max (cot theta + tan theta) = b z alpha_c f_cd",
    "fctm = 0.30 fck^(2/3)",
    "Ecm = alpha_i 9500 fcm^(1/3)",
    "Ecm = 22000 (fcm/10)^0.3",
    "lightweight Ecm with eta_E",
    "fd = eta fk / gammaM",
    "the head's masonry values = the table's",
    "N_Rd = Phi t fd",
    "fvk = fvk0 + 0.6 sigma",
    "fvk = fvk0 + 0.4 sigma",
    "fvk = 0.065 fb at the cap",
    "the standards list names the standards used",
    "cited standards listed and listed ones cited",
    "fk from DIN 1053-100 listed",
    "no planned-eccentricity check named under the recommended values",
    "utilisation diagrams label ratios",
    "no surcharge of no intensity drawn",
    "one label qA over a loaded surcharge",
    "closing fire utilisation = the check point's at its depth",
    "limit-load N_Rd = t fd / 3",
    "lightweight V_Rd,max with eta_1",
    "every listed standard in its edition",
    "a shear failure names the shear design",
    "a row at the closing's depth beyond max As holds more",
    "theta within the standard's limits",
    "lightweight alpha <= 0.75 under DIN 1045-1",
    "the minimum shear reinforcement where links are needed",
    "a shear block with links shows VEd > VRd,ct",
    "V_Rd,ct from the block's N_Ed and its term",
    "lightweight V_Rd,ct with eta_1 by v_min",
    "lightweight V_Rd,ct with eta_1 by the rho_l term",
    "a given strut angle the limits changed is said so",
    "no UTF-8 text read as code page 850",
    "without links the block's VEd/VRd,ct the largest of its depth",
    "VEd = 0: the block takes the least compressed N",
    "the block's VEd/VRd,max the largest of the point",
    "z \"begrenzt\" at its limit, an unmarked z below it",
    "the options' z = 0.9 d in every shear block",
    "\"Mindestschubbewehrung massgebend\" exactly where asb = min asb > asbb",
    "the crack table's sigma_s is the crack check's",
    "the crack check's sigma_s = the stress check's on the same N, M, bars",
    "one restraint minimum over the height",
    "no links below 20 cm without \"nicht bemessbar\"",
    "the annex lines name the design's shear rules",
    "masonry plate shear V_Rd = fvk Ac / (gammaM c)",
    "fcd = alpha fck / gamma_c of a high-strength grade",
    "an unbounded surcharge's K = mu Kagh + (1 - mu) K0gh",
    "compaction: each share against its own earth pressure",
    "the limit diameter from the crack check's sigma_s",
    "one V_Rd,max at the point: the ratio of the largest |V_Ed|",
    "the stress check by the concrete law the report names",
    "the label qA over the first surcharge drawn",
    "a surcharge on a slope applied or refused, never dropped",
    "a new wall prints no value as given",
    "given K_gh, K_0h are the soil rows' coefficients",
    "a user's own set named with its deviations and designed with them",
    "a bounded strip's force at least K_V V of its load inside the sliding wedge",
    "the active ordinate at least K_agh,min sigma_v and the cohesive ordinate",
    "on level ground e_v = mu (active e_h) tan delta_a",
    "the compaction's e_v = mu max(e_vh, e_ah) tan delta_a on level ground",
    "masonry beyond its slenderness limit never \"gewaehrleistet\"",
    "no limit-load proof with a surcharge above 5 kN/m2 or ground water",
    "DIN 1045-1: the limit diameter by Table 20 and (132)",
    "the serviceability sections' design values: N and M, no V",
    "a stress check's A_si + A_sa within the maximum ratio, or \"nicht moeglich\"",
    "the masonry closing names each failed check where a printed block shows it failing most",
    "a bounded strip's force at least its share of the sliding wedge through the foot",
    "a strip in layered soil at least its share of the wedge through the layers as they lie",
    "a surcharge on a slope: its force down to each depth the trial wedge's increase",
    "the restraint minimum's k by the options' choice and the wall's thickness",
    "the statically required area from its row's N_Ed, M_Ed, d, x, z",
    "the concrete closing's first failure at the tables' first row \"nicht bemessbar\"",
    "the closing's governing line: its depth and source hold the largest area",
    "the links' minimum by the links' own steel",
    "each face's restraint minimum from its printed k_c k f_ct,eff A_ct / sigma_s",
    "the restraint minimum of a bending restraint from its printed terms",
    "each face's restraint sigma_s from the limit diameter of its own bars",
    "an old grade's E_cm = E_b of DIN 1045 (7.88) Table 11",
    "surcharge coefficients by depth: e_h = K_ph,cal q, K_ph,cal = mu K_ph + (1 - mu) K_0ph",
    "a load from its near edge at least the strip whose lines just meet, active and at-rest share",
    "masonry stable only by a check that takes its slenderness, else \"nicht nachgewiesen\" naming it",
    "each head and unit of a table over its own column",
    "max A_s = 0.08 A_c (DIN 1045-1), 0.04 A_c (EN 1992-1-1/NA) or the options' max rho",
    "the closing's depth beyond max A_s the first row beyond it",
    "the fire line's M_fi in the sign of its row's M_Ed",
    "the fire line's A_si, A_sa the row's A_sfi,i, A_sfi,a",
    "an earth-pressure diagram's label its table value rounded half away from zero",
    "a result row at every depth of the earth-pressure summary",
    "the sketch's texts apart (a blank on a line, a descender's depth down), none under the wall",
    "the active diagram's cohesion share exactly where a layer on the wall is cohesive"};

// The tally across the whole run: for each invariant, the number of walls on which it ran at least
// once. The `{}` starts every count at zero, and only Wand_Gezaehlt adds to it.
std::array<int, I_ANZAHL> Gezaehlt{};
// Per-wall flags, one for each invariant. A flag records only whether the invariant ran on the
// current wall, not how often, so several calls for the same invariant count once.
std::array<bool, I_ANZAHL> In_Dieser_Wand{};
std::set<int> Mauerwerk_Versagt;
// Sets the current wall's flag for i. Calling it again in the same wall changes nothing. i must
// lie below I_ANZAHL, because operator[] on std::array does not check the index.
void Geprueft(Invariante i) { In_Dieser_Wand[i] = true; }
// Call once after each wall's checks. It folds the wall's flags into the tally and clears them.
// For example, an invariant checked three times on wall A and never on wall B leaves Gezaehlt
// raised by 1 after A and by 0 after B.
void Wand_Gezaehlt() {
  // Adds exactly 1 or 0 per invariant for this wall, whatever the number of Geprueft calls it
  // received.
  for (int k = 0; k < I_ANZAHL; ++k) Gezaehlt[k] += In_Dieser_Wand[k] ? 1 : 0;
  // Clearing here keeps one wall's flags from carrying into the next. Without it, every later wall
  // would be counted for an invariant that ran only once.
  In_Dieser_Wand.fill(false);
}

// Runs every check on one report in a fixed order. All checks share a single fault vector passed
// by pointer. The result is whatever the checks appended, in call order, so an empty vector means
// no check recorded a fault.
std::vector<std::string> Faults_Of(const Bericht& b) {
  std::vector<std::string> faults;
  // Works on the report's printed text directly and needs no parsed tables, so it runs before they
  // are read.
  Check_Printed_Values(b, &faults);
  // The tables are parsed once here and shared read-only by every later check that takes them.
  // Read_Tables gets the fault vector too, so it can record problems of its own.
  const std::vector<Tabelle> tabellen = Read_Tables(b, &faults);
  // Gets the wall thickness from the report alongside the tables, rather than reading it from the
  // tables themselves.
  Check_Table_Rows(tabellen, Wall_Thickness(b), &faults);
  // Called only for masonry reports.
  if (b.mauerwerk) Check_Masonry_Table(b, tabellen, &faults);
  // This check and the next one are called only for reports that are not masonry. Together with
  // the line above, they split the kind-specific checks between masonry and concrete.
  if (!b.mauerwerk) Check_Strut_Angle(b, tabellen, &faults);
  if (!b.mauerwerk) Check_Shear_Minimum(b, tabellen, &faults);
  // From here on, every check is called for every report of either kind. Any choice by kind,
  // standard or load case is made inside each check. Some checks take only the report and some
  // also take the parsed tables.
  Check_Reasons(b, tabellen, &faults);
  Check_Closing_Summary(b, &faults);
  Check_Material(b, tabellen, &faults);
  Check_Standards(b, &faults);
  Check_Crack_Stresses(b, tabellen, &faults);
  Check_Limit_Diameter(b, &faults);
  Check_Restraint_Minimum(b, &faults);
  Check_Thin_Wall_Links(b, &faults);
  Check_Annex_Lines(b, &faults);
  Check_Plate_Shear(b, &faults);
  // One of several checks that compare the report's earth-pressure output against the parsed
  // tables. Strip, minimum, inclination, slope-wedge, by-depth surcharge and meeting-strip checks
  // follow further down.
  Check_Earth_Pressure(b, tabellen, &faults);
  Check_Stress_Law(b, &faults);
  Check_Strip_Wedge(b, tabellen, &faults);
  Check_Active_Minimum(b, tabellen, &faults);
  Check_At_Rest_Inclination(b, tabellen, &faults);
  // The masonry-specific checks in this group are still called for concrete reports. They receive
  // the whole report, so any choice by kind is made inside them.
  Check_Masonry_Slenderness(b, &faults);
  Check_Limit_Load_Conditions(b, &faults);
  Check_Crack_132(b, &faults);
  Check_Service_Shear(b, tabellen, &faults);
  Check_Stress_Max_Ratio(b, &faults);
  Check_Masonry_First_Failure(b, &faults);
  Check_Strip_Share(b, tabellen, &faults);
  Check_Slope_Wedge(b, tabellen, &faults);
  Check_Restraint_K(b, &faults);
  Check_Static_Column(b, tabellen, &faults);
  // Receives the same tables as the row checks above, so a closing and its table rows are judged
  // on one parse.
  Check_Closing_First_Failure(b, tabellen, &faults);
  Check_Governing_Line(b, tabellen, &faults);
  Check_Restraint_Terms(b, &faults);
  Check_Surcharge_Coefficients_By_Depth(b, tabellen, &faults);
  Check_Meeting_Strip(b, tabellen, &faults);
  Check_Max_Reinforcement_Ratio(b, &faults);
  Check_Max_Reinforcement_First(b, tabellen, &faults);
  Check_Fire_Line(b, tabellen, &faults);
  // Returned by value. The faults appear in the order the checks above ran, and within each check
  // in the order that check appended them.
  return faults;
}

}  // namespace wall_matrix
