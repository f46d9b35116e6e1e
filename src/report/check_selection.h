// Check selection of the results text: which check results the report shows (the print
// switches `Ausgabe_*`, from the print-control flags and the check switches of the wall's design
// options), the method block of the material ("Mauerwerksnachweise" or "Stahlbetonbemessung"),
// the slenderness block of a concrete wall and the results title.
#pragma once

#include <cstdio>

#include "base/differing_decimals.h"
#include "wall/kellerwand.h"

struct WallPrintSwitches {
  // masonry
  int Ausgabe_Mw_Druck, Ausgabe_Mw_Biegezug, Ausgabe_Mw_Schub, Ausgabe_Mw_Knicken;
  int Ausgabe_Mw_Grenzlast, Ausgabe_Mw_Exzentrizitaet, Ausgabe_Mw_GZT;
  // reinforced concrete
  int Ausgabe_Biegung, Ausgabe_Schub, Ausgabe_Brand, Ausgabe_Riss, Ausgabe_Riss_Zwang, Ausgabe_Riss_Last;
  int Ausgabe_Spannung, Ausgabe_Spannung_Stahl, Ausgabe_Spannung_Beton;
  // The simplified fire check's table: EN 1992-1-2 Table 5.4 for a Eurocode 2 set (1), else
  // DIN 4102-4 Table 35 (0).
  int Brand_Eurocode;
};

WallPrintSwitches Get_Wall_Print_Switches(const Kellerwand* wall);
// The table of the simplified fire check as the report cites it: "DIN 4102, Teil 4, Tabelle 35",
// or for a Eurocode 2 set EN 1992-1-2 Table 5.4, with the German edition's "DIN " only when the
// German annex is applied (the recommended values cite the Eurocode itself).
const char* Fire_Table_Citation(const WallPrintSwitches& s);
// Whether the report cites the simplified fire check's table: its results are shown for a
// reinforced wall (a plain wall says that the check is not made).
bool Fire_Check_Cited(const Kellerwand* wall, const WallPrintSwitches& s);
// Whether the concrete material set is one of EN 1992-1-1 (else DIN 1045-1).
bool Is_Ec2_Set(const StbMaterialSatz& material);
// Whether the crack check computes crack widths: not by the standard's rules without direct
// calculation (crack-width method 1 of the options page that counts), which limit the bar
// diameter or spacing instead (DIN 1045-1, 11.2.3; EN 1992-1-1, 7.3.3).
bool Crack_Width_Computed(const Kellerwand* wall);
// A concrete wall has results to print: bending, crack or stress results.
bool Has_Concrete_Results(const WallPrintSwitches& s);

void Write_Masonry_Method_Block(FILE* stream, const Kellerwand* wall, const WallPrintSwitches& s);
void Write_Concrete_Method_Block(FILE* stream, const Kellerwand* wall, const WallPrintSwitches& s);
void Write_Slenderness_Block(FILE* stream, const Kellerwand* wall);
// Whether the slenderness block says that the wall is slender and needs a design by second-order
// theory, which this design does not make (DIN 1045-1, 8.6.3; EN 1992-1-1, 5.8.3.1): its
// reinforcement then holds for first-order moments only.
bool Second_Order_Not_Designed(const Kellerwand* wall);
// Whether the wall's masonry checks include the planned eccentricity (DIN 1053-100 and the German
// annex to EN 1996-1-1; not the recommended values of EN 1996-1-1): its options group, method
// text and sections stand only then.
bool Planned_Eccentricity_Applies(const Kellerwand* wall);
// Whether the slenderness block says "zulässige Schlankheit überschritten!": a plain-concrete wall
// whose l_col/h exceeds the admissible limit (DIN 1045-1, 10.2; EN 1992-1-1, 12.6.5.1) cannot be
// designed as it stands, whatever its sections carry.
bool Admissible_Slenderness_Exceeded(const Kellerwand* wall);
// The decimals of a reinforced or plain wall's slenderness λ (two) and its limit (one) with
// `sign` between them: where the sign is strict, as many as it takes for the pair to read so,
// and a limit that its decimal prints exactly keeps it ("24.996  <  25.0", "85.002 > 85.0", where
// two decimals read "25.00  <  25.0"; Strict_Sign_Limit_Decimals).
DifferingDecimals Slenderness_Decimals(const char* sign, double lambda, double limit);
// The results title ("Bemessung mit dem genaueren Verfahren (GZT)" or "Biege[- und Schub]bemessung
// (GZT)") and the indent of the results, when `Druck_Nachweise` is set.
void Write_Results_Title(FILE* stream, const Kellerwand* wall, const WallPrintSwitches& s);
