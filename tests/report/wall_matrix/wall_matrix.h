// A matrix of walls through the whole calculation and the report: every standard and annex set
// the sheets offer, every kind of support, of wall-head load, of surcharge, of ground water and
// of soil, the concrete's restraint, crack and fire checks on and off, a thin and a thick wall.
// Not the full product: an all-pairs selection (every pair of values of two parameters in at
// least one wall), made by a small deterministic greedy generator (pairs.cpp). Every report is read
// back as printed text (the reader's text routine, as zev2txt gives it) and must hold what any
// report must: no failure code or undetermined value printed as a result, no "nan" or "inf",
// every "nicht bemessbar", "nicht ermittelbar" and "nicht gewährleistet" with the reason of the
// check that failed at the depth where it failed, the closing summary the governing value of
// the printed points, the material values of the material table the values the checks print (a
// grade's f_ctm and E_cm and the masonry's shear strength by the standards' formulas), and a
// list of standards that names only the standards used, each in its edition, the largest
// reinforcement by the standard (0.08 A_c, 0.04 A_c or the options' max ρ) and the closing's depth
// beyond it where the zone begins, the fire line's moment in its row's sign and its steel the row's
// face by face, and each earth-pressure diagram's label its table value rounded half away from
// zero. Every table by
// depth is read by its heads and units: each column must be one the test knows, with its unit
// and its meaning (a size or a resistance never negative, a utilisation below 10 or "> 10", the
// columns that form each other, A = A0 + ΔA, U = N_Ed / N_Rd, ...), each row a cell for every
// column; a table the reader cannot take apart is a failure, not a table passed over. Beside the
// pairs stand walls that the pairs need not reach (W3 as a cantilever, masonry of every unit kind
// and mortar group, concrete grades beside C20/25, walls that cannot be designed in bending and
// in shear, two surcharges, lightweight concrete with links, ...): each invariant counts the
// walls that gave it something to check on values it read, and every one must have run on two
// walls at least. The wall record has no line load of its own:
// a line load of 10 kN/m is a strip of 0.1 m. Walls that fail only for faults mended elsewhere
// stand in `Known_Open_Faults`. KW_MATRIX_DUMP=<folder> writes each printed report there (caseN.txt,
// extraN.txt) with its mark-up (.zev) and the areas of its sketch (.sketch, see Write_Sketch_Areas)
// and prints each wall's time; KW_MATRIX_WALLS="caseN extraM"
// runs only the walls named (the page checks of their reports), without the tally,
// KW_MATRIX_LIST=<file> writes the walls' names there and runs none. Each wall runs in a child
// process of its own under a time limit (KW_MATRIX_WALL_SECONDS, 20 s): a wall that crashes, ends
// the process or hangs is one failure that names it (KW_MATRIX_IN_PROCESS=1: no child).
//
// The files of the matrix, each named for what it holds; this header declares what they share:
//   the walls: pairs.cpp (the parameters, their values and the all-pairs selection),
//     wall_of_case.cpp (the fixture `WallMatrix`: the wall of a case from its sample, and its
//     report), extra_walls.cpp (the walls beside the pairs in their order, and the changes of a
//     wall their groups share) with the groups in extra_walls_masonry.cpp,
//     extra_walls_concrete.cpp and extra_walls_soil.cpp;
//   a report as the checks read it: report_parts.cpp (its head's values, its point sections and
//     their blocks, its closing) and tables.cpp (its tables by depth, each column by its head);
//   the invariants: invariants.cpp (their names, their tally and the checks every report runs
//     through, `Faults_Of`) and the checks by group in check_*.cpp; own_trial_wedge.cpp (the
//     sliding wedge the earth-pressure checks take as their reference);
//   the runner: child_process.cpp (each wall in a child process under a time limit);
//   the tests: selection_test.cpp (the selection and the own trial wedge), single_walls_test.cpp
//     (single walls against hand calculations) and every_report_test.cpp (every wall through
//     every check, and the dump of their reports that the page checks read).
// A new check goes into the check_*.cpp of its group, is declared below and called in
// `Faults_Of`, with its invariant in `Invariante` and its name in `Invariante_Namen`; a new wall
// beside the pairs goes into the group of extra_walls_*.cpp it belongs to, at the end of the
// list (`Zusatzwaende`) so that the walls before it keep their names (extraN) in the dumps.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "report/report_test_support.h"

namespace wall_matrix {

using namespace report_test;

// ---- the walls ------------------------------------------------------------------------------
// The parameters and their values (pairs.cpp).

enum Faktor : int {
  F_NORM,        // standard and annex set
  F_LAGER,       // supports
  F_KOPFLAST,    // wall-head load
  F_AUFLAST,     // surcharge
  F_WASSER,      // ground water
  F_BODEN,       // soil
  F_ZWANG,       // restraint check (concrete only)
  F_RISS,        // crack check (concrete only)
  F_BRAND,       // fire-protection box (concrete only)
  F_DICKE,       // wall thickness
  F_ANZAHL
};

enum NormWert : int {
  N_DIN1045_2001,
  N_DIN1045_2008,
  N_EC2_EMPFEHLUNG,   // EN 1992-1-1 with "EC-Standardparameter"
  N_EC2_DEUTSCHLAND,  // EN 1992-1-1 with "Deutschland"
  N_DIN1053,
  N_EC6_EMPFEHLUNG,
  N_EC6_DEUTSCHLAND,
  N_NORM_ANZAHL
};

extern const char* const Faktor_Namen[F_ANZAHL];
extern const std::vector<std::vector<const char*>> Stufen_Namen;

constexpr bool Mauerwerk(int norm) { return norm >= N_DIN1053; }
constexpr bool Nur_Beton(int faktor) { return faktor == F_ZWANG || faktor == F_RISS || faktor == F_BRAND; }

// One wall of the matrix: a value per parameter; −1 where the parameter does not apply (the
// concrete's checks for a masonry wall).
using Fall = std::array<int, F_ANZAHL>;

// The values of a case, named.
std::string Fall_Name(const Fall& c);

// All pairs: the pairs (f1 = v1, f2 = v2) that some wall must hold. A concrete-only parameter
// pairs with a masonry standard in no wall.
struct Paar {
  int f1, v1, f2, v2;
  bool operator<(const Paar& o) const {
    return std::tie(f1, v1, f2, v2) < std::tie(o.f1, o.v1, o.f2, o.v2);
  }
};
std::set<Paar> Alle_Paare();
std::set<Paar> Paare_Von(const Fall& c);
// The walls of the pairs, in their order (caseN in the dumps).
std::vector<Fall> Paarweise_Faelle();

// The fixture of the matrix's tests: the wall of a case (its sample, changed as the case says
// and then as a wall beside the pairs says), and its report (wall_of_case.cpp).
class WallMatrix : public CalculatedReportTest {
 protected:
  std::string Sample_Text(const std::string& name);
  Kellerwand* Sample_Wall(int norm);
  Kellerwand* Wall_Of(const Fall& c, const std::function<void(Kellerwand*)>& aendern = {}, bool nur_probe = false,
                      bool neu = false);
  Kellerwand* New_Wall(int norm);
  void Apply_Case(Kellerwand* w, const Fall& c);
  std::string Report(Kellerwand* w);
  std::string markup;
};

// A wall beside the pairs, and the list of them in their order (extraN in the dumps;
// extra_walls.cpp).
struct Zusatzwand {
  const char* name;
  Fall c;                                    // the matrix's case it starts from
  std::function<void(Kellerwand*)> aendern;  // then changed so
  bool nur_probe = false;                    // the sample as it is, changed only by `aendern`
  bool neu = false;  // a new wall (the record's defaults), computed as it stands, never written
};
std::vector<Zusatzwand> Zusatzwaende();

// The changes of a wall that the groups of walls beside the pairs share, and the tests
// (extra_walls.cpp).
std::function<void(Kellerwand*)> Beton(int guete, double rohdichte = 2200.0);
std::function<void(Kellerwand*)> Mauerwerk_Aus(int steinsorte, int moertelgruppe, int sfk);
void Ohne_Bodenwichte(Kellerwand* w);
void Eine_Auflast(Kellerwand* w, int art, double tiefe, double anfang, double ende, double q);
std::function<void(Kellerwand*)> W1_35(double phi, double c);
std::function<void(Kellerwand*)> Streifen(double anfang, double ende, double q, double tiefe);
void Kragwand_36(Kellerwand* w);
void Unbegrenzte_Auflast(Kellerwand* w, double q);

// The groups of walls beside the pairs, each adding its walls to the list `z` (their order in
// the list: `Zusatzwaende`, extra_walls.cpp).
// extra_walls_masonry.cpp
void Add_Masonry_Units(std::vector<Zusatzwand>& z);
void Add_Limit_Load_Without_Soil_Weight(std::vector<Zusatzwand>& z, int lager);
void Add_Two_Layer_Limit_Load(std::vector<Zusatzwand>& z);
void Add_Slenderness_And_Limit_Load_Conditions(std::vector<Zusatzwand>& z);
void Add_Stability_Checks_Alone(std::vector<Zusatzwand>& z);
void Add_Cantilever_Given_Depth(std::vector<Zusatzwand>& z);
void Add_Stepped_Refusals(std::vector<Zusatzwand>& z);
// extra_walls_concrete.cpp
void Add_Concrete_Grades(std::vector<Zusatzwand>& z);
void Add_Not_Designable(std::vector<Zusatzwand>& z);
void Add_Shear_Failures(std::vector<Zusatzwand>& z);
void Add_Lightweight_Links_And_Given_Angles(std::vector<Zusatzwand>& z);
void Add_Fire_Check_Of_A_Cantilever(std::vector<Zusatzwand>& z);
void Add_High_Strength_Grade(std::vector<Zusatzwand>& z);
void Add_Thin_Walls_With_Links(std::vector<Zusatzwand>& z);
void Add_Imposed_Head_Load(std::vector<Zusatzwand>& z);
void Add_Stress_Check_Cantilevers(std::vector<Zusatzwand>& z);
void Add_Lever_Arm_09d(std::vector<Zusatzwand>& z);
void Add_New_Walls(std::vector<Zusatzwand>& z);
void Add_Own_Annex_Set(std::vector<Zusatzwand>& z);
void Add_New_Lightweight_Walls(std::vector<Zusatzwand>& z);
void Add_Limit_Diameter_And_Tall_Walls(std::vector<Zusatzwand>& z);
void Add_Restraint_K(std::vector<Zusatzwand>& z);
void Add_Restraint_Bars(std::vector<Zusatzwand>& z);
void Add_Old_Grades(std::vector<Zusatzwand>& z);
void Add_Max_Rho_Option(std::vector<Zusatzwand>& z);
// extra_walls_soil.cpp
void Add_Zero_Surcharges(std::vector<Zusatzwand>& z);
void Add_Two_Surcharges(std::vector<Zusatzwand>& z);
void Add_At_Rest_And_Compaction(std::vector<Zusatzwand>& z);
void Add_Tall_Cantilever(std::vector<Zusatzwand>& z);
void Add_Surcharges_On_A_Slope(std::vector<Zusatzwand>& z);
void Add_Given_K(std::vector<Zusatzwand>& z);
void Add_Strips_Cohesion_And_Rest(std::vector<Zusatzwand>& z);
void Add_Wedge_Surcharges(std::vector<Zusatzwand>& z);
void Add_Falling_Increase(std::vector<Zusatzwand>& z);
void Add_Cohesive_Layer_Below_The_Foot(std::vector<Zusatzwand>& z);

// ---- a report as the checks read it (report_parts.cpp, tables.cpp) ----------------------------
bool Has(const std::string& l, const char* text);
// The number after the first `key` of a line (blanks passed over); false when there is none.
bool Number_After(const std::string& l, const std::string& key, double* v);

// The printed report of one wall, as lines (a line the report broke to keep it at body size
// joined again), with what it is a report of.
struct Bericht {
  std::vector<std::string> lines;
  bool mauerwerk;
  int norm;
  // The wall's own options page: restraint induced outside the member (1) or within (0); -1
  // unknown. (The Eurocode's options do not print it.)
  int induziert = -1;
  // The method of the coefficients each surcharge's items carry (`beiwert_verfahren` of its
  // first item), by the surcharge's number from 0; empty where unknown.
  std::vector<int> verfahren{};
  // A masonry wall's thinner upper wall above a facing: its thickness d_v (cm; 0 none) and the
  // printed depth of its step (the upper wall above, the wall in full thickness below).
  double d_oben = 0.0;
  double z_stufe = 0.0;
};
double Wall_Thickness(const Bericht& b);

// The point sections of the checks: from a heading "Nachweise ..." (concrete) or
// "Standsicherheitsnachweise ..." / "Knicksicherheitsnachweis ..." / "Grenzlastnachweis ..."
// (masonry) to the next one or the closing summary.
struct Abschnitt {
  std::string titel;
  std::vector<std::string> lines;
};
bool Is_Point_Heading(const std::string& l);
std::vector<Abschnitt> Point_Sections(const std::vector<std::string>& lines);
std::vector<std::string> Closing(const std::vector<std::string>& lines);
bool Failed_Check(const std::string& l);
std::vector<std::string> Material_Row(const std::vector<std::string>& lines, std::initializer_list<const char*> keys);
bool Head_And_Row(const std::vector<std::string>& lines, const char* first, const char* second, std::size_t n,
                  std::vector<std::string>* head, std::vector<std::string>* row);
std::string Point_Depth(const Abschnitt& p);
std::vector<std::string> Block_Lines(const Abschnitt& p, const char* titel);

// A check point's shear block as printed: the combination it names, its values, the strut's and
// the notes.
struct Querkraftblock {
  bool da = false;
  bool buegel = false;       // "(max asb)": some combination needs links
  bool n_da = false;
  double n_ed = 0.0, v_ed = -1.0, v_rdct = -1.0, theta = -1.0, z = -1.0, v_rdmax = -1.0, ratio = -1.0;
  bool vmin = false, rho = false, ungerissen = false;
  bool z_begrenzt = false, z_cvd = false;
  bool aus = false;
  double aus_n = 0.0, aus_v = 0.0, aus_rdmax = 0.0, aus_z = -1.0;
  double asb = -1.0;
  bool mindest_note = false;
  std::string text;
};
Querkraftblock Shear_Block_Of(const Abschnitt& p);

double Active_Share(const Bericht& b);
double Head_Value(const Bericht& b, const char* key);
// The depth below the ground at which page 1's second soil layer begins (layer 1's printed
// thickness d, which may lie below the foot: the layers are printed as declared); -1 where page 1
// prints one layer.
double Second_Layer_Top(const Bericht& b);

// A surcharge as the head lists it: "1 Verkehr:  qA = 20.00 kN/m2   veränderliche Einw." (the
// kind on a line of its own where the line would pass the column beside the sketch), then
// "Lastangriff ab Wand  0.50 m" (at depth: "Lastangriff unter NN  1.00 m", "ab Wand  0.50 m") and
// "Lastlänge  1.50 m" (or "unendlich").
struct Kopf_Auflast {
  double q = 0.0;
  double anfang = 0.0;
  double laenge = -1.0;  // -1: unbounded
  double tiefe = 0.0;
  bool veraenderlich = true;  // "veränderliche Einw."; a permanent or a design load: false
  bool staendig = false;      // "ständige Einw."
};
std::vector<Kopf_Auflast> Head_Surcharges(const Bericht& b);

// A table read back: its columns and its rows, each row its cells by column and its marker.
struct Tabellenzeile {
  std::string text;
  std::map<std::string, std::string> zelle;  // by head (the second "z" of a table as "z (cm)")
  std::string marke;
};
struct Tabelle {
  std::vector<std::string> koepfe;
  std::vector<Tabellenzeile> zeilen;
  std::string abschnitt;  // the results section it stands in ("Rissnachweis (GZG)", ...), "" before any
  std::string titel;      // the line above its head row ("Erddruck aus Auflast 1 (p)", ...)
  bool Hat(const char* kopf) const { return std::find(koepfe.begin(), koepfe.end(), kopf) != koepfe.end(); }
};
bool Cell_Number(const std::string& c, double* v);
bool Undetermined(const std::string& c);
bool Ten_Or_More(const std::string& c);
std::vector<Tabelle> Read_Tables(const Bericht& b, std::vector<std::string>* faults);
std::vector<const Tabellenzeile*> Rows_At(const std::vector<Tabelle>& tabellen, const char* abschnitt,
                                          const char* kopf, const std::string& z);
double Cell_Or(const Tabellenzeile& r, const char* kopf, double sonst);
std::vector<std::pair<double, double>> Column_By_Depth(const std::vector<Tabelle>& tabellen, const char* kopf,
                                                       const char* wert);
std::vector<double> Values_At(const std::vector<std::pair<double, double>>& spalte, double z);
const Tabelle* Table_Titled(const std::vector<Tabelle>& tabellen, const std::string& titel);
double Force_Of(const Tabelle& t, const char* spalte);
double Table_Reference_Load(const Bericht& b, const Tabelle& t);

// ---- the invariants (invariants.cpp) and the checks ------------------------------------------
// The invariants below, each counted whenever a report gives it something to check: over all
// walls every one must have run (an invariant that no wall exercises cannot fail).
enum Invariante : int {
  I_NAN_INF,               // no "nan" or "inf"
  I_NEGATIVE_SIZE,         // no length, area or stiffness printed negative in running text
  I_UTILISATION_TEXT,      // no utilisation printed negative ("U = -1.000")
  I_UTILISATION_10,        // a utilisation of 10 or more printed as "U > 10", never as a number
  I_ECCENTRICITY_10,       // the planned eccentricity's utilisation of 10 or more as "Uk = ek / (d/3) > 10"
  I_NO_RATIO,              // a check without a ratio says why instead of a number
  I_UTILISATION_TABLE,     // no negative utilisation in a table by depth, none of 10 or more as a number
  I_UTILISATION_TABLE_10,  // a utilisation of 10 or more in a table as "> 10"
  I_TABLE_COLUMNS,         // every table column known by its head and unit, one cell per column
  I_TABLE_SUM,             // a table's A = A0 + ΔA and ρs = (Asi + Asa) / h
  I_TABLE_RATIO,           // a table's ratio = the quotient of its columns (U, Us, VEd/VRdmx)
  I_TABLE_UNDETERMINED,    // a shear-table row without VEd prints no value resting on it
  I_TABLE_NRD,             // the masonry table's NRd = φ t fd, φ ≤ 0 marked
  I_ROW_NOT_DESIGNABLE,    // a row without its area marked "nicht bemessbar", and only such a row
  I_RESTRAINT_SPRING,      // a partial restraint has a positive spring
  I_SPRING,                // a given spring is positive
  I_WALL_MINIMUM,          // the wall minimum is not nil and names its rule
  I_TABLE_SIZE,            // no negative size, resistance or strength in a table, θ within 0° ... 90°
  I_ERROR_REASON,          // ">>> Fehler" with its "Grund:"
  I_BENDING_REASON,        // the bending design named as the reason only where it printed no area
  I_NOT_DESIGNABLE,        // "nicht bemessbar" with a point that says why
  I_VERDICT,               // the closing verdict agrees with the checks at the points
  I_CONCRETE_REASON,       // a failed concrete closing says why
  I_MASONRY_REASON,        // a failed masonry closing names a failed check at its depth ("Grund:")
  I_SECOND_ORDER,          // a slender wall without second-order design says so in the closing
  I_MASONRY_UNPROVEN,      // a masonry wall with no stability check chosen is never called stable
  // (A plain wall beyond its admissible slenderness: no wall the sheets accept reaches it; its
  // closing is tested in check_sections_test.)
  I_CLOSING_TABLE,            // closing reinforcement = the largest of the summary table by depth
  I_CLOSING_POINTS,           // closing reinforcement = the largest of the check points
  I_CLOSING_ASB_DEPTH,        // a closing link area named with its depth stands there in the table
  I_CLOSING_FIRE,             // the fire utilisation of the closing governs the points'
  I_CLOSING_MASONRY,          // the masonry closing utilisation = the largest of the points
  I_HEAD_ALPHA,               // the head's αc = the material table's α
  I_DESIGN_STRENGTHS,         // fcd, fyd, ftd and fcm from the material table
  I_SHEAR_BLOCK,              // V_Rd,max (cot θ + tan θ) = b z α_c f_cd with the block's printed θ and z
  I_FCTM,                     // fctm = 0.30 fck^(2/3) (× η1 lightweight)
  I_ECM_DIN,                  // Ecm = αi 9500 fcm^(1/3) (× ηE lightweight)
  I_ECM_EC,                   // Ecm = 22000 (fcm/10)^0.3 (× ηE lightweight)
  I_ECM_LIGHTWEIGHT,          // a lightweight grade's Ecm with ηE
  I_MASONRY_FD,               // fd = η fk / γM
  I_MASONRY_HEAD,             // the head's masonry values = the material table's
  I_MASONRY_NRD,              // N_Rd = Φ t fd
  I_FVK_06,                   // fvk = fvk0 + 0.6 σ (DIN 1053-100, German annex; no cap)
  I_FVK_04,                   // fvk = fvk0 + 0.4 σ below the cap (recommended values)
  I_FVK_CAP,                  // fvk = 0.065 fb where the cap governs (recommended values)
  I_STANDARDS,                // the list of standards names only the standards used, in their edition
  I_STANDARDS_CITED,          // what the report cites stands in the list and the reverse
  I_STANDARDS_FK,             // fk taken from DIN 1053-100 lists DIN 1053-100
  I_ECCENTRICITY_NAMED,       // no planned-eccentricity check named under the recommended values
  I_DIAGRAM,                  // the masonry utilisation diagrams label ratios only
  I_ZERO_LOAD,                // a surcharge of no intensity is not drawn in the sketch
  I_SURCHARGE_LABEL,          // one label "qA" where a surcharge has intensity, drawn over a loaded strip
  I_CLOSING_FIRE_DEPTH,       // the closing fire utilisation = the check point's at the depth it names
  I_LIMIT_LOAD_NRD,           // the limit-load check's N_Rd = t fd / 3
  I_SHEAR_BLOCK_LIGHTWEIGHT,  // V_Rd,max of lightweight concrete with η1
  I_STANDARDS_EDITION,        // every standard of the list in the edition the program applies
  I_SHEAR_REASON,             // a point whose shear design failed names the shear design, not the bending
  I_MAX_REINFORCEMENT,    // the closing's depth beyond the largest reinforcement is a row marked "> max As"
  I_STRUT_ANGLE,          // θ within the standard's limits (lightweight, German annex with vertical links)
  I_LIGHTWEIGHT_ALPHA,    // lightweight concrete under DIN 1045-1 with α ≤ 0.75
  I_SHEAR_MINIMUM,        // where links are needed, the standard's minimum and a_sb at least it
  I_SHEAR_LINKS_VERDICT,  // a shear block with links never reads "VEd ≤ VRd,ct" and shows VEd > VRd,ct
  I_VRDCT,                // V_Rd,ct from the block's N_Ed and the term it names
  I_VRDCT_LC,             // lightweight concrete's V_Rd,ct with η1 and its constants, by v_min
  I_VRDCT_LC_RHO,         // the same by the ρl term
  I_GIVEN_ANGLE,          // a given strut angle the limits changed is said so in every block
  I_CODE_PAGE,            // no text written in UTF-8 and read as code page 850 ("fÃ¼r", "f├╝r")
  I_SHEAR_NO_LINKS_COMBINATION,  // without links the block's VEd/VRd,ct the largest of its depth
  I_SHEAR_ZERO_COMBINATION,      // VEd = 0: the block takes the least compressed N
  I_SHEAR_RATIO_LARGEST,         // the block's VEd/VRd,max the largest of its combinations
  I_SHEAR_LEVER_ARM,             // z "begrenzt" at its limit, an unmarked z below it
  I_SHEAR_LEVER_ARM_09D,         // the options' z = 0.9 d in every shear block and "aus" line
  I_SHEAR_MINIMUM_NOTE,          // "Mindestschubbewehrung maßgebend" exactly where asb = min asb > asbb
  I_CRACK_TABLE_STRESS,          // the crack table's σs is the crack check's
  I_CRACK_STRESS_LOAD,           // the crack check's σs = the stress check's on the same N, M and bars
  I_RESTRAINT_MINIMUM,           // one restraint minimum over the height
  I_THIN_WALL_LINKS,             // no links below 20 cm without "nicht bemessbar"
  I_ANNEX_LINES,                 // the annex lines name the design's shear rules
  I_PLATE_SHEAR,                 // masonry plate shear V_Rd = fvk Ac / (γM c)
  I_FCD_GAMMA_C,                 // fcd = α fck / γc within γc's rounding, high-strength grades
  I_EARTH_SURCHARGE,             // an unbounded surcharge's K = μ Kagh + (1 − μ) K0gh
  I_EARTH_COMPACTION,            // compaction: each share against its own earth pressure, over its range
  I_CRACK_DIAMETER,              // the crack check's limit diameter from its σs by the standard's formula
  I_SHEAR_RATIO_FIXED,           // one V_Rd,max for every combination: the ratio of the largest |V_Ed|
  I_STRESS_LAW,                  // the stress check's σc, σs by the concrete law the report names
  I_SURCHARGE_LABEL_FIRST,       // the label "qA" over the first surcharge drawn
  I_SLOPE_SURCHARGE,             // a surcharge on a slope applied or refused by name, never dropped
  I_NEW_WALL_GIVEN,              // a new wall prints no value as "eingegeben"
  I_GIVEN_K,                     // given K_gh, K_0h are the soil rows' coefficients
  I_USER_SET,                    // a user's own set named with its deviations, designed with its values
  I_STRIP_WEDGE,                 // a bounded strip's force at least K_V V of its load inside the wedge
  I_ACTIVE_MINIMUM,              // the active ordinate at least the minimum and the cohesive one
  I_AT_REST_INCLINATION,     // on level ground e_v = μ (active e_h) tan δa: the at-rest share uninclined
  I_COMPACTION_INCLINATION,  // the same for the compaction's shares
  I_MASONRY_SLENDERNESS,     // masonry beyond its slenderness limit never "gewährleistet"
  I_LIMIT_LOAD_CONDITIONS,   // no limit-load proof with a surcharge above 5 kN/m² or ground water
  I_CRACK_132,               // DIN 1045-1: the limit diameter by Table 20 and (132)
  I_SERVICE_SHEAR,           // the serviceability sections' design values: N and M, no V
  I_STRESS_MAX_RATIO,  // a stress check's raise within the maximum ratio of both faces, or "nicht möglich"
  I_MASONRY_FIRST_FAILURE,  // the masonry closing names each failed check where its printed blocks fail most
  I_STRIP_SHARE,            // a bounded strip's force at least its share of the sliding wedge (own wedge)
  I_STRIP_LAYERED,          // the same in layered soil, layer by layer as it lies
  I_SLOPE_WEDGE,            // a surcharge on a slope: its force the wedge's increase (own wedge)
  I_RESTRAINT_K,            // the restraint minimum's k by the options' choice and the thickness
  I_STATIC_COLUMN,          // the statically required area from its row's N, M, d, x, z
  I_CLOSING_FIRST_FAILURE,  // the concrete closing's first failure = the tables' first failing row
  I_CLOSING_GOVERNING,      // the closing's governing line: its depth and source hold the largest area
  I_SHEAR_MINIMUM_LINK_STEEL,  // the links' minimum by the links' own steel, not the longitudinal one
  I_RESTRAINT_TERMS,           // each face's restraint minimum from its printed terms
  I_RESTRAINT_TERMS_BENDING,   // the same where a face's k_c is a bending restraint's (below 1)
  I_RESTRAINT_SIGMA,           // each face's σ_s from the limit diameter of its own bars
  I_ECM_OLD_GRADE,             // an old grade's E_cm = E_b of DIN 1045 (7.88) Table 11
  I_SURCHARGE_K_BY_DEPTH,    // coefficients by depth: e_h = K_ph,cal q, K_ph,cal = μ K_ph + (1 − μ) K_0ph
  I_MEETING_STRIP,           // a load from its near edge at least the strip whose lines just meet, each share
  I_SLENDERNESS_COVERED,     // masonry "gewährleistet" only on a buckling check or a limit load that holds
  I_TABLE_HEAD_OVER_COLUMN,  // each head and unit of a table stands over its own column
  I_MAX_REINFORCEMENT_RATIO,  // max A_s = 0.08 A_c (DIN 1045-1), 0.04 A_c (EN 1992-1-1/NA) or the options' max ρ
  I_MAX_REINFORCEMENT_FIRST,  // the closing's depth beyond max A_s the first row beyond it, the zone's start
  I_FIRE_MOMENT_SIGN,         // the fire line's M_fi in the sign of its row's M_Ed
  I_FIRE_FACES,               // the fire line's A_si, A_sa the row's A_sfi,i, A_sfi,a, face by face
  I_DIAGRAM_LABEL,            // an earth-pressure diagram's label its table value rounded half away from zero
  I_EARTH_DEPTH_ROWS,  // a result point and a row of every result table at every depth of the earth summary
  I_SKETCH_TEXTS,  // the sketch's texts apart (a blank on a line, a descender's depth down), none under the wall
  I_COHESION_SHARE,  // the active diagram draws e_ch (and e_a,g+c,h) exactly where a layer on the wall has c > 0
  I_ANZAHL
};
// The switches of the newer rules: each runs while its switch is on (a rule switched off is left
// out of the tally, so that a run with one off shows what that rule alone catches).
constexpr bool Strip_Wedge_Rule = true;             // bounded strips by the sliding wedge
constexpr bool Active_Minimum_Rule = true;          // the minimum earth pressure at every depth
constexpr bool Compaction_At_Rest_Rule = true;      // the compaction's at-rest share without δa
constexpr bool Masonry_Slenderness_Rule = true;     // the slenderness limit in the masonry verdict
constexpr bool Limit_Load_Conditions_Rule = true;   // every surcharge and ground water against the method
constexpr bool Crack_132_Rule = true;               // DIN 1045-1 (132)
constexpr bool Service_Shear_Rule = true;           // tall walls: the values of their own beam run
constexpr bool Masonry_Report_Order_Rule = true;    // the failed masonry closing where each check fails most
constexpr bool Eingeschaltet(int k) {
  switch (k) {
    case I_STRIP_WEDGE: return Strip_Wedge_Rule;
    case I_ACTIVE_MINIMUM: return Active_Minimum_Rule;
    case I_COMPACTION_INCLINATION: return Compaction_At_Rest_Rule;
    case I_MASONRY_SLENDERNESS: return Masonry_Slenderness_Rule;
    case I_LIMIT_LOAD_CONDITIONS: return Limit_Load_Conditions_Rule;
    case I_CRACK_132: return Crack_132_Rule;
    case I_SERVICE_SHEAR: return Service_Shear_Rule;
    case I_MASONRY_FIRST_FAILURE: return Masonry_Report_Order_Rule;
    default: return true;
  }
}
extern const char* const Invariante_Namen[I_ANZAHL];
// The walls on which each invariant ran (counted once a wall), and the invariants that ran on
// the wall in hand.
extern std::array<int, I_ANZAHL> Gezaehlt;
extern std::array<bool, I_ANZAHL> In_Dieser_Wand;
// The standards (matrix values of F_NORM) under which a masonry wall failed with its reason.
extern std::set<int> Mauerwerk_Versagt;
void Geprueft(Invariante i);
void Wand_Gezaehlt();
// The faults of a report: every check of its text and tables.
std::vector<std::string> Faults_Of(const Bericht& b);

// The checks, by group (each file's head says what its checks hold to).
// check_printed_text.cpp: the printed text, every text in the report's code page
void Check_Printed_Values(const Bericht& b, std::vector<std::string>* faults);
void Check_Code_Page(const std::string& markup, const Bericht& b, std::vector<std::string>* faults);
// check_tables.cpp: the columns of a table by depth against each other
void Check_Table_Rows(const std::vector<Tabelle>& tabellen, double h_cm, std::vector<std::string>* faults);
// check_reasons.cpp: every failure with its reason where it failed
void Check_Reasons(const Bericht& b, const std::vector<Tabelle>& tabellen, std::vector<std::string>* faults);
// check_closing.cpp: the closing summary against the points and tables
void Check_Closing_Summary(const Bericht& b, std::vector<std::string>* faults);
void Check_Closing_First_Failure(const Bericht& b, const std::vector<Tabelle>& tabellen,
                                 std::vector<std::string>* faults);
void Check_Governing_Line(const Bericht& b, const std::vector<Tabelle>& tabellen,
                          std::vector<std::string>* faults);
void Check_Max_Reinforcement_First(const Bericht& b, const std::vector<Tabelle>& tabellen,
                                   std::vector<std::string>* faults);
// check_material.cpp: the material values printed, the values the checks used
void Check_Material(const Bericht& b, const std::vector<Tabelle>& tabellen, std::vector<std::string>* faults);
// check_shear.cpp: the concrete's shear design
void Check_Shear_Block(const Bericht& b, double fcd, double fck, std::vector<std::string>* faults);
void Check_Strut_Angle(const Bericht& b, const std::vector<Tabelle>& tabellen, std::vector<std::string>* faults);
void Check_Shear_Minimum(const Bericht& b, const std::vector<Tabelle>& tabellen, std::vector<std::string>* faults);
void Check_Shear_Verdicts(const Bericht& b, double fck, double fcd, double gc,
                          std::vector<std::string>* faults);
void Check_Given_Angle(const Bericht& b, std::vector<std::string>* faults);
void Check_Thin_Wall_Links(const Bericht& b, std::vector<std::string>* faults);
void Check_Annex_Lines(const Bericht& b, std::vector<std::string>* faults);
// check_shear_combinations.cpp: the shear block against the other combinations of its point
void Check_Shear_Combinations(const Bericht& b, const std::vector<Tabelle>& tabellen, double fcd,
                              std::vector<std::string>* faults);
// check_cracks.cpp: the crack check and the restraint minimum
void Check_Crack_Stresses(const Bericht& b, const std::vector<Tabelle>& tabellen, std::vector<std::string>* faults);
void Check_Limit_Diameter(const Bericht& b, std::vector<std::string>* faults);
void Check_Restraint_Minimum(const Bericht& b, std::vector<std::string>* faults);
void Check_Crack_132(const Bericht& b, std::vector<std::string>* faults);
void Check_Service_Shear(const Bericht& b, const std::vector<Tabelle>& tabellen,
                         std::vector<std::string>* faults);
void Check_Restraint_K(const Bericht& b, std::vector<std::string>* faults);
void Check_Restraint_Terms(const Bericht& b, std::vector<std::string>* faults);
// check_stress.cpp: the stress check
void Check_Stress_Law(const Bericht& b, std::vector<std::string>* faults);
void Check_Stress_Max_Ratio(const Bericht& b, std::vector<std::string>* faults);
// check_bending.cpp: the bending design's areas, the largest reinforcement, the fire line
void Check_Static_Column(const Bericht& b, const std::vector<Tabelle>& tabellen,
                         std::vector<std::string>* faults);
void Check_Max_Reinforcement_Ratio(const Bericht& b, std::vector<std::string>* faults);
void Check_Fire_Line(const Bericht& b, const std::vector<Tabelle>& tabellen, std::vector<std::string>* faults);
// check_masonry.cpp: masonry
void Check_Shear_Strength(const Bericht& b, double fvk0, double fb, std::vector<std::string>* faults);
void Check_Plate_Shear(const Bericht& b, std::vector<std::string>* faults);
void Check_Masonry_Table(const Bericht& b, const std::vector<Tabelle>& tabellen,
                         std::vector<std::string>* faults);
void Check_Masonry_Slenderness(const Bericht& b, std::vector<std::string>* faults);
void Check_Limit_Load_Conditions(const Bericht& b, std::vector<std::string>* faults);
void Check_Masonry_First_Failure(const Bericht& b, std::vector<std::string>* faults);
// check_standards.cpp: the list of standards
void Check_Standards(const Bericht& b, std::vector<std::string>* faults);
// check_earth_pressure.cpp: the earth pressure by the wall's approach
void Check_Earth_Pressure(const Bericht& b, const std::vector<Tabelle>& tabellen, std::vector<std::string>* faults);
void Check_Active_Minimum(const Bericht& b, const std::vector<Tabelle>& tabellen,
                          std::vector<std::string>* faults);
void Check_At_Rest_Inclination(const Bericht& b, const std::vector<Tabelle>& tabellen,
                               std::vector<std::string>* faults);
void Check_Surcharge_Coefficients_By_Depth(const Bericht& b, const std::vector<Tabelle>& tabellen,
                                           std::vector<std::string>* faults);
// check_surcharge_wedge.cpp: surcharges against the sliding wedge
void Check_Strip_Wedge(const Bericht& b, const std::vector<Tabelle>& tabellen,
                       std::vector<std::string>* faults);
void Check_Strip_Share(const Bericht& b, const std::vector<Tabelle>& tabellen,
                       std::vector<std::string>* faults);
void Check_Slope_Wedge(const Bericht& b, const std::vector<Tabelle>& tabellen,
                       std::vector<std::string>* faults);
void Check_Meeting_Strip(const Bericht& b, const std::vector<Tabelle>& tabellen, std::vector<std::string>* faults);
// check_drawings.cpp: the drawings of the mark-up
void Check_Utilisation_Diagrams(const std::string& markup, std::vector<std::string>* faults);
void Check_Sketch(const Bericht& b, const std::string& markup, bool boeschung,
                  std::vector<std::string>* faults);
void Check_Surcharge_Label(const std::string& markup, std::vector<std::string>* faults);
void Check_Sketch_Texts(const Kellerwand* w, std::vector<std::string>* faults);
void Check_Diagram_Labels(const std::string& markup, const Bericht& b, std::vector<std::string>* faults);
void Check_Cohesion_Share(const std::string& markup, const Bericht& b, std::vector<std::string>* faults);

// ---- the sliding wedge computed on its own (own_trial_wedge.cpp) -----------------------------
// Coulomb's trial wedge behind a vertical wall (DIN 4085 6.3.1 and its method for loads on a
// ground of any shape): the soil above a plane through the depth H that rises into the soil at θ
// against the horizontal, with every load on it, slides on the plane against the friction φ and
// on the wall against δ, and the wall holds it with the horizontal force
//   E_h(θ) = (G + Q) tan(θ − φ) / (1 + tan(θ − φ) tan δ),
// the active force being the largest over θ. G is the weight of the polygon between the ground
// and the plane (its area by the shoelace formula; γ' in the part below the water table, the
// polygon cut there), Q the loads within it. Written apart from the program's search (a scan of θ
// by 0.2° and a golden section about the best): the invariants below take it as their reference.
// Level ground, φ 30°, δ 20°: the largest at θ = 55.95°, E_h = ½ γ H² · 0.2794 (DIN 4085 Gl. (7):
// K_agh = cos² φ / (1 + √(sin(φ + δ) sin φ / cos δ))² = 0.75 / 1.63844² = 0.2794).
struct Probe_Last {
  double von = 0.0;    // near edge behind the wall, m
  double bis = -1.0;   // far edge; < 0: unbounded
  double q = 0.0;      // kN/m² of its horizontal projection
  double tiefe = 0.0;  // its base below the ground at the wall (0: on the ground), level ground
};
// A layer of the wedge's soil down to `bis` below the ground at the wall, its unit weights.
struct Probe_Schicht {
  double bis = 1e9;
  double gamma = 18.0, gamma_w = 10.0;
};
struct Probe_Keil {
  // The ground's points (x behind the wall, depth below the ground at the wall; a rise is a
  // negative depth) from x = 0; level beyond the last one.
  std::vector<std::pair<double, double>> gelaende{{0.0, 0.0}};
  double phi = 30.0, delta = 20.0;      // degrees, of the plane's own layer
  double gamma = 18.0, gamma_w = 10.0;  // above and below the water table, kN/m³
  double wasser = 1e9;                  // depth of the water table
  // Layered soil: the weights layer by layer (the last one on below its `bis`); empty: γ, γ'.
  std::vector<Probe_Schicht> schichten;
  std::vector<Probe_Last> lasten;
};
double Probe_Maximum(const Probe_Keil& k, double H);
double Probe_Anteil(Probe_Keil k, const Probe_Last& last, double H);

// ---- each wall in a child process (child_process.cpp) ----------------------------------------
// One wall in a forked child: what it wrote, and how it ended.
struct Kind {
  std::string name;
  pid_t pid = -1;
  int fd = -1;
  std::string gelesen;
  std::chrono::steady_clock::time_point frist;
  bool zeit_um = false;
  int status = 0;
  bool im_prozess = false;
};
int Wall_Jobs();
Kind Starte(const std::string& name, const std::function<void()>& arbeit,
            const std::function<std::string()>& schreiben);
void Warte(std::vector<Kind*>* laufend, std::vector<Kind*>* beendet);
void Auswerten(const Kind& k, const std::function<void(const std::string&)>& lesen);

}  // namespace wall_matrix
