// The DIN 1045-1 / DIN-Fachbericht 102 page of the reinforced-concrete design options (tab
// "Stb-Nachweise" of the design-parameter sheet whenever the wall is not designed to Eurocode 2):
// the twin of the Eurocode 2 page (stb_bemop_ec2.h) under the title "Nachweise nach DIN 1045-1"
// (or "DIN-Fb 102"): concrete grade with the reduction factor α and the values of a free grade,
// creep and shrinkage, longitudinal steel, bending design, shear design, and the groups of
// stb_bemop_din_gruppen.h (fire, crack width, fatigue, stresses, deflection). It is rebuilt from
// the page state `seite` (stb_bemop_seite.h) at every call and edits only that state; what it
// shows depends on the host product, the option level and the creep offer (bemop_settings.h).
//
// Units as in the page state: strengths and moduli in MN/m², strains in per mille (compressive
// strains as magnitudes, the shrinkage strain not positive), lengths in cm, angles in degrees,
// the density in kg/m³.
#pragma once

// What a host product shows on the page, fixed once per drawing from its number and the option
// level.
struct StbBemopDinProdukt {
  int p = 0;                        // the product as the page treats it: 114 → 104, 115 → 105, 35 → 33
  int norm = 1;                     // standard of the title and the grade queries: 2 DIN-Fb 102, else 1
  int listenart = 1;                // list kind of the concrete, steel and stirrup lists
  int stahlliste = 0;               // third argument of the steel lists (32 and 220 from level 2)
  bool fachbericht = false;         // the DIN-Fb 102 variant of the clause hints (114, 115)
  const char* stahl_hinweis = nullptr;  // "= B500B" (114, 115) or "= B500A" (94) at steel position 2
  bool materialzeilen = true;       // concrete grade, α, free values, longitudinal steel (not 32, 58, 94)
  bool gesperrt = false;            // grades and the stored creep choice read-only (80)
};

// The product flags of a host product number at an option level (every number not named takes
// the common row).
StbBemopDinProdukt Get_StbBemop_DIN_Produkt(int application_number, int level);

// Rebuilds the page in the view area from the page state (the sheet passes page kind 3) and
// updates the area. With `seite.bemessen` 0 the area is cleared (for 58 left as it is), nothing
// is drawn and the area is not updated.
void Draw_StbBemop_DIN(int area, int page_kind);

// The concrete list position the member's material data prescribe; this system has no such
// data: always -1.
int Get_Materialdaten_Beton_Pos();

// Forgets a pending recompute click of the free grade's E_cm or f_ctm (tests).
void Reset_DIN_Neuberechnung();
