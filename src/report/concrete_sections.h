// The concrete check sections of the results text: bending and shear results by depth, crack,
// stress and summary results by depth, the checks at the check points and the framed closing
// summary with the fire-resistance class. The sections share the running maxima of the
// reinforcement.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

#include "report/check_selection.h"
#include "report/check_text.h"
#include "report/wall_results.h"

// Bending and shear design by depth per design situation; the error frame of a failed design.
void Write_Concrete_Results_By_Depth(FILE* stream, WallResultsContext& c, const WallPrintSwitches& s,
                                     ReinforcementMaxima& m);
// Crack and stress sections, then the summary of the reinforcement by depth. Returns false when
// the results text ends there (neither the stress check nor `Druck_Nachweise`).
bool Write_Crack_Stress_Summary_By_Depth(FILE* stream, WallResultsContext& c, const WallPrintSwitches& s,
                                         ReinforcementMaxima& m);
// The checks at the wall head, the wall foot, the inner point and the given depth.
void Write_Concrete_Check_Points(FILE* stream, const WallResultsContext& c, const WallPrintSwitches& s,
                                 ReinforcementMaxima& m);
// The largest vertical reinforcement of the wall, both faces together (cm²/m), as the run
// checked it (`StbZusammenfassung::hoechst`): its ratio of A_c, its area and what gives it (the
// clause of the standard, or the options' max ρ).
struct MaxReinforcement {
  double ratio;
  double area;
  const char* clause;
};
MaxReinforcement Get_Max_Reinforcement(const Kellerwand* wall);
// ">>> Höchstwert überschritten: A_si + A_sa = ... > max A_s = ..." on a line of its own where
// the run found the pair above it (`above`: a KW_HOECHST_... bit of the point).
void Write_Max_Reinforcement_Flag(FILE* stream, const char* indent, const Kellerwand* wall, double A_si, double A_sa,
                                  bool above);
// The note below a table whose rows carry "> max A_s": the largest with its clause.
void Write_Max_Reinforcement_Note(FILE* stream, const Kellerwand* wall);
// One "Grund: ..." line per KW_STB_VERSAGEN_* bit of a failed design; `h` is the section depth
// of the point (cm), named where the wall is too thin for links.
void Write_Design_Failure_Reasons(FILE* stream, const char* indent, const Kellerwand* wall, double h,
                                  int versagen);
// The wall is too thin for links: "Wanddicke h = 14.0 cm < 20 cm" (h in cm).
std::string Thin_Wall_Words(double h);

// The first result point where the concrete wall's design fails: the check (as the check points
// name it) and why. `punkt` −1 when no point fails. `fire`: the simplified fire check is printed;
// `design_only`: the bending and shear design alone.
struct DesignFailure {
  int punkt = -1;
  std::string nachweis;
  std::string grund;
};
DesignFailure First_Design_Failure(const Kellerwand* wall, bool fire, bool design_only = false);
// "z = 1.33 m ab GOK" of the failure ("z = 1.33 m" without soil in use), and
// "Spannungsnachweis (GZG), <reason>".
std::string Design_Failure_Depth(const WallResultsContext& c, const DesignFailure& d);
std::string Design_Failure_Reason(const DesignFailure& d);
// Why a crack or stress check (or the restraint pass) failed by itself, from its code
// (KW_NACHWEIS_...); `crack` for the crack check's own words.
const char* Check_Code_Reason(int code, bool crack);

// The first result point whose fire utilisation (any design situation) is the wall's largest
// (point −1 when none holds it), and its design situation's result that holds it (null then).
struct FireGoverning {
  int point = -1;
  const StbSchubErgebnis* result = nullptr;
};
FireGoverning Fire_Governing(const KellerwandErgebnisse& r, double largest);

// The framed closing summary (with `Druck_Fazit`).
void Write_Concrete_Closing_Summary(FILE* stream, const WallResultsContext& c, const WallPrintSwitches& s,
                                    const ReinforcementMaxima& m);
