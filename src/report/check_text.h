// Pieces shared by the check sections of the results text: the utilisation line with its
// relation sign, the design situations a section shows, diagrams of curves over the depth and
// the running maxima of the reinforcement.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "report/wall_dimensions.h"  // REPORT_ARROW
#include "report/wall_results.h"

// The utilisation U as "%.3lf" and its relation to 1, so that the sign agrees with the printed
// number: a value that passes (0 ≤ U ≤ 1) and prints as 1.000 gets "≤", a value above 1 is
// rounded up to the next thousandth (1.0004 prints 1.001 > 1), never "1.000 < 1".
struct UtilisationText {
  std::string value;  // e.g. "0.732"
  const char* sign;   // "<", ">" or the report font's ≤ (0xF3)
  bool failed;        // U > 1 or U < 0: Kellerwand_Ausnutzung_Versagt
};
UtilisationText Get_Utilisation_Text(double U);
// The verdict of a masonry utilisation, the text after "Ausnutzung ": "U = 0.732 < 1  ⇒  Nachweis
// erbracht" or "U = 1.200 > 1  !! Nachweis nicht erfüllt !!" (as Get_Utilisation_Text); for 10 and
// more, which the calculation keeps as a failure without printing its ratio (10 itself also
// stands for a resistance of 0), "U > 10  !! ... !!" ("≥" at exactly 10); for a negative one,
// which has no ratio at all, "U nicht ermittelbar (<reason>)  !! ... !!". Never "-1.000 < 1".
// A `quotient` (e.g. " (N_Ed,sup / N_Rd)") names the ratio U is, after the limit it is compared
// with: "U = 0.441 < 1 (...)  ⇒  Nachweis erbracht".
std::string Utilisation_Verdict(double U, const char* reason, const char* quotient = "");
// The failure of a utilisation of 10 and more as the verdicts print it after the symbol of the
// utilisation: " > 10<quotient>  !! Nachweis nicht erfüllt !!" ("≥" at exactly 10).
std::string Utilisation_Beyond_Ten(double U, const char* quotient = "");

// The design situations a check section shows, in the order persistent, accidental, seismic:
// persistent when its print flag is set, accidental and seismic when the calculation has them
// (situation mask bits 0x01 and 0x10) and their print flags are set.
std::vector<int> Get_Shown_Situations(const Kellerwand* wall);
// The sub-heading of situation s; `persistent_words` is the persistent one of the section.
const char* Situation_Heading(int s, const char* persistent_words);

// A value of the concrete point records at every result point: value(point record).
template <class Value>
std::vector<double> Stb_Values(const KellerwandErgebnisse& r, Value value) {
  std::vector<double> v(static_cast<std::size_t>(r.n_punkte > 0 ? r.n_punkte : 0), 0.0);
  for (int i = 0; i < r.n_punkte && r.stb_punkte; ++i) v[i] = value(r.stb_punkte[i]);
  return v;
}

// A result the calculation may leave undetermined (stored below zero, −1: areas, depths,
// diameters, widths, resistances) as a table cell: the value with `decimals` decimals right-
// aligned in `width` characters, or "--" in its place, so that no undetermined value reads as
// a number.
std::string Determined_Cell(double v, int width, int decimals);
// The same in running text: the value with `decimals` decimals, or "--".
std::string Determined_Text(double v, int decimals);

// The index of the shear resistance without shear reinforcement as the wall's standard writes
// it: "Rd,c" under EN 1992-1-1 (6.2.2), "Rd,ct" under DIN 1045-1 (10.3.3); `compact` gives the
// DIN form without its comma ("Rdct") for the heads of tables and diagrams.
const char* Shear_Resistance_Index(const Kellerwand* wall, bool compact = false);

// One half of a diagram component: symbol, index and the value at each result point; a null
// symbol leaves the half empty.
struct DepthHalf {
  const char* symbol = nullptr;
  const char* index = "";
  std::vector<double> values;
  // Per point whose value is no value (the component's `leer_marke`): why, written beside the
  // stretch of the diagram it leaves without a figure (as a table's remark says it); else empty.
  std::vector<std::string> reasons = {};
};
// A component of a diagram over the depth: first and second half and the style numbers after
// the diagram style 3 (fill patterns, colour mode and the two colours; -1 keeps the default).
struct DepthComponent {
  DepthHalf first;
  DepthHalf second;
  int muster[2] = {2, 2};
  int farbmodus = -1;
  int farben[2] = {-1, -1};
  // An ordinate equal to it is no value: its bands are drawn as bands without ordinates (the
  // band symbol at the axis, the figure broken there), with the reason of their points beside
  // them. By default no ordinate is.
  double leer_marke = -1e100;
  // Decimals of the table printed beside the diagram: the labels read as its values.
  int printed_decimals = 2;
};
// Curve bands between consecutive result points (depths + d0) for every half; fill pattern
// mode 1, the options' total width set to `width` (wider, up to `max_width`, when the figures do
// not fit; at `max_width` the diagram is drawn whole, see whole_diagram.h) and back to 16.0 after
// the diagram.
// Returns the width the diagram took (cm), 0 when nothing was drawn.
double Write_Depth_Diagram(FILE* stream, WallResultsContext& c, const std::vector<DepthComponent>& components,
                           double width, double max_width = 16.0);
// A component drawn black with its limit line red (style numbers 2, 2, default, black, red).
DepthComponent Black_Red_Component(DepthHalf first, DepthHalf second);

// The running maxima of the reinforcement of the results text (cm²/m, a_sb in cm²/m²): they start
// at 0, take the wall's stored values after a section by depth and are raised by the check
// points; undetermined reinforcement sets the four area maxima to −1.0.
struct ReinforcementMaxima {
  double A_sa = 0.0, A_si = 0.0, A_sha = 0.0, A_shi = 0.0, a_sb = 0.0;
  void Take_Area_Maxima(const StbZusammenfassung& stored);
};

// The head of a table by depth: "#SHOWTABLE\n0 0 0\n1 1 -1 -1 <count>", " 0 0 0 0 0 0 0 2",
// then the rule positions ("6. 24. 42."), the count being the number of positions listed.
void Write_Table_Columns(FILE* stream, const char* positions);
