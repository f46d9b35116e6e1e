// The design-check manager's project-file block "NACHWEISE-2003" with the design-check settings,
// and the refresh of every check from the factor tables.
//
// The factor rows of a standard extremisation rule and the load combinations of a generation
// rule are made by the generation of load combinations, which the refresh reaches through the
// table `NachweisGenerierungOps`. Until that generation registers itself the table is empty and
// the refresh keeps the stored rows and combinations as they are (it changes nothing and says 0).
#pragma once

#include <cstdio>

#include "checks/eingabe_nachweis.h"

inline constexpr int NACHWEISE_BLOCK_VERSION = 5;

// Design-check settings carried through the block (the snow flag is the factor tables' switch,
// `Get_Nachweis_Snow_Flag`).
struct NachweisEinstellungen {
  int para_int = 4;
  int gamma_variante = 1;  // DIN 1055-100: 2 γ variant 1, 3 variant 2, else the plain rows
  double para[8] = {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15};
  int holz = 0;
  int holz_int[3] = {1, 1, 1};
  double holz4[4] = {1.3, 1.3, 1.0, 0.6};
  double holz5[5] = {0.6, 0.7, 0.8, 0.9, 1.1};
  int more_int = 1;
  double more[6] = {300, 150, 200, 100, 200, 100};
  int rest = 0;
};
NachweisEinstellungen& Nachweis_Einstellungen();

// The generation's services to the refresh (all optional).
struct NachweisGenerierungOps {
  // The rows of a standard extremisation rule from the current factor tables (refresh
  // selection); rows allocated with `QWTCalloc` (the rule frees them), or null with count 0
  // when the type allows none. The outs take the type's rule, basis, situation and combination.
  Extremierungszeile* (*refresh_faktorzeilen)(EingabeNachweis* nachweis, int* anzahl, int* regel, int* basis,
                                               int* situation, int* kombination);
  // Generates the load combinations of the rule and stores the result into it; 1 done.
  int (*generiere)(EingabeNachweis* nachweis, Generierungsvorschrift* gen);
  // Generates the load combinations of the rule into the generation's own list and returns its
  // first combination (linked by `next`), null for none; `freigeben` releases that list.
  Lkom* (*erzeuge_liste)(EingabeNachweis* nachweis, Generierungsvorschrift* gen);
  void (*freigeben)();
};
// Registers the generation (null: none).
void Set_Nachweis_Generierung_Ops(const NachweisGenerierungOps* ops);

// 0 when equal (count, then per row object, γsup, γinf, ψ leading, ψ accompanying), else 1.
int Compare_Faktorzeilen(const Extremierungszeile* alt, int n_alt, const Extremierungszeile* neu, int n_neu);

// 1 when a factor row or load combination changed, else 0 (also without load cases in the
// selection arrays).
int Update_All_Nachweise_Jump();
// The manager's panel is never shown in this program: nothing to redraw, 0.
int Redraw_Current_Nachweis_Panel_Manager();
// Registers both as the refresh of the factor tables' hooks (standards/nachweis_faktortabellen.h).
void Register_Nachweis_Manager();

// Generates the load combinations of generation rule `regel` (from 0) of check `nachweis` (from
// 0) and writes them: " count /", then per combination "    number flags entries 'name' /"
// (flags 256 with a load case of a special-load action, 512 of an earthquake action) and per
// entry "        load case ψ γ /". Returns the number written; 0 for an index out of range, no
// file, no generation registered, nothing generated, or the check types 121, 125, 221, 225 and
// 224, whose combinations carry the timber values of their own writer (not part of this program).
int Get_Nachweis_Generierungsregel(int nachweis, int regel, FILE* file);

// Replaces the manager's checks by those of the block; nothing when the check types are not
// available. Reading stops at the first unreadable item (what was read stays).
void Read_Nachweise2003_Manager(FILE* file);
// Refreshes the factors from the national annex, then writes the checks and settings.
// 1 when the stream has no error.
int Write_Nachweise2003_Manager(FILE* file);

// Settings back to their initial values (tests).
void Reset_Nachweis_Einstellungen();
