// The results text of the wall report: everything after the head block and the load block, in
// a fixed order of sections gated by the wall's print flags (`KellerwandDruck`). Built so far:
// the earth-pressure section, the load summary, the support reactions of the characteristic
// loads, the list of actions, the check selection with the method texts and slenderness, and the
// design values with the extreme support reactions.
#pragma once

#include <cstdio>
#include <functional>

#include "wall/kellerwand.h"
#include "earth/diagram_options.h"

// Values worked out once per results text and shared by its sections.
struct WallResultsContext {
  const Kellerwand* wall;
  // Soil in use, as the run decided it (`Kellerwand_Mit_Boden`: none given, or a backfill too
  // low, is none). With soil every depth counts from the ground level, and the words say so
  // ("ab GOK"); without, from the wall head, and no word names the ground.
  bool boden;
  const Bodenprofil* profil;     // the wall's profile with soil in use, else null
  // The wall head and foot in the depths the results print (m below the ground with soil in use,
  // below the wall head without): the range of the run's earth-pressure parameters, head −a and
  // foot h − a with soil, 0 and h without. A depth of the beam (m from the head) prints as that
  // depth + z_kopf.
  double z_kopf;
  double z_fuss;
  double verblender_z;           // depth of the step of a thinner upper part, else 0
  int ringanker;                 // 1: a ring beam is present
  double ringanker_z;            // its depth below the wall top
  ErddruckGrafikOptionen grafik; // diagram options of the whole results text
};

WallResultsContext Make_Wall_Results_Context(const Kellerwand* wall);

// What a depth of the results counts from, after its "z = %.2lf m": " ab GOK" with soil in use,
// nothing without (the depths count from the wall head, as the check points' headings show).
const char* Depth_Reference(const WallResultsContext& c);

// The depth of result point p below the ground (m) as every table, heading and closing line of
// the results prints it, and as the earth-pressure tables print the same depth: the point's own
// depth rounded once (`Gedruckte_Tiefe`), not the depth the checks keep to the millimetre.
double Get_Printed_Depth(const WallResultsContext& c, int p);
// A depth the calculation kept of one of its points (`punkt_z`, m from the wall head: the depth
// of a governing check), as printed: the depth of the first point kept at it.
double Get_Printed_Kept_Depth(const WallResultsContext& c, double z);

// The ordinate scale of diagrams of n panels whose largest ordinates sum to S (kN/m²): the
// width left of W after margins, gaps and allowances, at most 3 cm per panel, divided by S;
// the current scale when S ≤ 0.001 or the result is not above 0.01 cm per kN/m².
double Get_Ordinate_Scale(const ErddruckGrafikOptionen& o, int n, double S);

// The section title: "#SHOWTABLE\n1 0 0\n" (or "1 0 1" with a second line) with the title,
// then the body indented by 0.4 cm.
void Write_Section_Title(FILE* stream, float reserve_cm, const char* title, const char* second_line);
// A sub-heading " ╬H<text>╬r [unit]" in a free-text table, reserve_cm reserved before it.
void Write_Sub_Heading(FILE* stream, float reserve_cm, const char* text, const char* unit);

void Write_Wall_Results(FILE* stream, const Kellerwand* wall);

// Section 1: earth pressure (components, diagrams and tables per source).
void Write_Earth_Pressure_Section(FILE* stream, WallResultsContext& c);
// Section 2: "Zusammenstellung der Flächenlasten".
void Write_Load_Summary(FILE* stream, WallResultsContext& c);
// A table of support values: the label column (rows of at most 3 characters), then A_y and M_A
// for a wall held at the top, B_y, B_z and M_B, and C_y with a ring beam; value(k, row) gives
// the value of support value k (0 A_y, 1 M_A, 2 B_y, 3 B_z, 4 M_B, 5 C_y) in a row. The footnote
// (may be null) follows the table.
void Write_Support_Value_Table(FILE* stream, const WallResultsContext& c, int rows, const char (*labels)[4],
                               const std::function<double(int value, int row)>& value, const char* footnote);
// Section 3: "Lagerreaktionen der charakteristischen Lasten".
void Write_Support_Reactions(FILE* stream, const WallResultsContext& c);
