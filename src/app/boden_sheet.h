// The soil sheet "BODENKENNWERTE": one or two soil layers behind the wall with their strength
// and weight, the groundwater, the horizontal earth-pressure coefficients (given or computed)
// and an optional load-bearing intermediate layer.
//
// The sheet edits a copy (`BodenSheetCopy`) loaded from the wall at every opening; only OK stores
// it into the wall and the first two layers of its soil profile, by the rules of
// `Store_Boden_Copy`. Units: depths and thicknesses in m below ground level, angles in degrees,
// unit weights in kN/m³, cohesion in kN/m²; the coefficients have no unit.
#pragma once

#include <string>

#include "wall/kellerwand.h"

// Below this a cohesion counts as none: the cohesion coefficient is neither shown nor stored.
inline constexpr double BODEN_KOHAESION_MIN = 0.001;
// Thickness OK gives the lowest layer in use: it reaches below any wall.
inline constexpr double BODEN_UNTERSTE_DICKE = 20.0;

// The edited values of one layer.
struct BodenSchichtCopy {
  double dicke = 0.0;               // thickness, m (layer 1: the top z₂ of layer 2)
  double phi = 30.0;                // friction angle φ, degrees
  double kohaesion = 0.0;           // c, kN/m²
  double gamma = 20.0;              // γ, kN/m³
  double gamma_unter_wasser = 10.0; // γ', kN/m³
  int kgh_auto = 1;                 // 1 "automatisch", 0 K_gh and K_0h given
  int kgh_auto_vorher = 1;          // the choice before the last event
  double Kgh = 0.0;                 // horizontal earth-pressure coefficient
  double K0h = 0.0;                 // horizontal at-rest coefficient
  int kch_auto = 1;                 // 1 "automatisch", 0 K_ch given
  double Kch = 0.0;                 // horizontal cohesion coefficient
  // Where the three coefficients came from (BODEN_K*_GEGEBEN bits: given by the user or the
  // file), and the values shown when that was settled: a value typed over it counts as given.
  int k_gegeben = 0;
  double Kgh_herkunft = 0.0, K0h_herkunft = 0.0, Kch_herkunft = 0.0;
  // Enable flags of the fields, set while the grid is built.
  int en_kgh = 0;
  int en_kch = 0;
};

struct BodenSheetCopy {
  int oberste = 0;           // "Oberste Schicht"
  int weitere = 0;           // "Weitere Schicht"
  int grundwasser = 0;       // "anstehendes Grundwasser"
  double wasserspiegel = 0;  // water level z_w, m
  int zwischenschicht = 0;   // "Tragfähige Zwischenschicht"
  double zwischenschicht_tiefe = 0;  // its depth z_z, m
  BodenSchichtCopy schicht[2];
  int never = 0;             // enable flag of the fields that are shown only
};

// The copy of the wall's values as the sheet opens: the layer flags from the number of layers,
// "automatisch" for negative stored coefficients (then K_gh and K_0h show 0, K_ch 0), the
// intermediate layer ticked when its depth is above 0.
void Load_Boden_Copy(const Kellerwand& wall, BodenSheetCopy* copy);
// With groundwater, a γ' above the γ of its layer is lowered to that γ.
void Limit_Boden_Copy(BodenSheetCopy* copy);
// OK: the copy into the wall. Without "Oberste Schicht" only the number of layers (0) changes;
// a coefficient differing from the value its origin was settled with was typed (given), else it
// keeps its origin (a start value the sheet proposed stays the program's own);
// otherwise the lowest layer in use gets the thickness 20 m, a two-layer profile gives layer 1
// the thickness z₂; water level and γ' only with groundwater; K_ch only for a layer with
// cohesion; the intermediate layer's depth z_z while ticked, else 0. A number typed is stored
// as its file keeps it (the layers' values seven significant digits, z_w and z_z six decimals);
// one left as shown stays as the wall holds it.
void Store_Boden_Copy(const BodenSheetCopy& copy, Kellerwand* wall);

// The layout of the sheet's fields for a copy into a view area (rebuilt on every pass; the
// items are bound to the copy). Sets the copy's enable flags and applies Limit_Boden_Copy.
void Add_Boden_Sheet_Items(int area, BodenSheetCopy& copy, int picture_width, int picture_height);

// A layer's K_gh switched from "automatisch" to given since the last call starts from the
// coefficients the calculation would compute for it (active and at rest, level ground, the
// layer's wall friction and inclination from the wall's profile), rounded to the field's three
// decimals: values of the program, not given, until the user types over them.
void Apply_Boden_Kgh_Startwerte(const Kellerwand& wall, BodenSheetCopy* copy);

// The refusal of given coefficients that would carry less than the minimum earth pressure: a
// K_gh of 0 or less, or below the coefficient of the minimum earth pressure of its layer while
// the profile's minimum is automatic (DIN 4085: φ = 40°, no cohesion). Checked on the stored
// wall. 0 when admissible, else 1 and the reason naming the layer and the smallest admissible
// value.
int Check_Boden_Kgh_Vorgaben(const Kellerwand& wall, std::string* grund);

// The sheet: 1 after OK (the copy stored), 0 after "Abbruch" (nothing written).
int Edit_Boden_Sheet(Kellerwand* wall);

// The sheet's remembered centre back to the screen centre (tests).
void Reset_Boden_Sheet();
