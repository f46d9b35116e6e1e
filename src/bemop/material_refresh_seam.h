// Seam between the reinforced-concrete design options and the material set.
//
// Check_StbBemop refreshes the material values of its DIN 1045-1 and EN 1992-1-1 sets from
// their grades through a temporary material set (`StbMaterialSatz`: cleared, marked with the
// standard flags, one concrete and two steels, `Refresh_StbMaterialSatz` without the national
// annex). The refresh installed at program start is the material set's
// (`Refresh_StbBemop_Materialsatz`, stb_bemop_material.h); tests may install another one. With
// none installed (null) the refresh is skipped, exactly as when the temporary set cannot be
// allocated: the record keeps its material values.
#pragma once

// What the temporary material set is filled with before its refresh.
struct StbBemopMaterialAnfrage {
  int din_fachbericht;  // 1 for products 114 and 115
  int eurocode;         // 0 DIN 1045-1 pass, 1 EN 1992-1-1 pass
  int beton_index;      // concrete grade index (Get_Beton_Guete_Index)
  int leicht;           // lightweight flag
  double rohdichte;     // kg/m³
  double alpha;         // reduction factor of the concrete strength (0 in the EN pass)
  double phi;           // final creep coefficient, 0 without creep
  double eps_cs;        // final shrinkage strain in per mille, 0 without shrinkage
  int stahl_index;      // steel grade index of both steels (Get_Stahl_Guete_Index)
};

// The refreshed values the record takes (MN/m², per mille).
struct StbBemopMaterialWerte {
  double fck, eps_c2, eps_c2u, n, ecm, fctm;  // concrete
  double fyk, ftk, eps_su, es;                // first steel
};

// Fills the values from the request; 0 done, non-zero when the refresh could not run.
using StbBemop_Material_Refresh = int (*)(const StbBemopMaterialAnfrage& anfrage,
                                          StbBemopMaterialWerte* werte);

// Installs the refresh (null: none, the refresh is skipped).
void Set_StbBemop_Material_Refresh(StbBemop_Material_Refresh refresh);
// Installs the material set's refresh again (the state at program start).
void Reset_StbBemop_Material_Refresh();
// Runs the installed refresh; non-zero when none is installed or it failed.
int Refresh_StbBemop_Material(const StbBemopMaterialAnfrage& anfrage, StbBemopMaterialWerte* werte);
