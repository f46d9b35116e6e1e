// Generation of load combinations: turns one generation rule of a design check, with the current
// selection arrays (checks/nachweis_auswahl.h), into the distinct load combinations it stands for.
// Every admissible way the load cases can act (favourable or unfavourable, one member of each
// alternative group, imperfections on or off and with either sign) gives one combination, kept
// when no equal one exists yet (red-black tree, checks/lkom_rbtree.h). At most 3000 distinct
// combinations are made: the 3001st is kept and ends the run.
//
// One rule is generated at a time on process-wide state. The generated combinations belong to a
// check record of their own, "<automatisch generiert>", which is not in the manager's list.
#pragma once

#include "checks/eingabe_nachweis.h"
#include "checks/nachweis_manager.h"

inline constexpr int LKOM_GENERIERUNG_GRENZE = 3000;

// Settings of a rule in its block integers.
enum GenerierungEinstellung {
  GEN_NORM = 3,              // 0 DIN 1055-100, 1 Eurocode, 2 DIN 18800, 3 characteristic
  GEN_GRENZZUSTAND = 4,      // 0 ultimate, 1 serviceability
  GEN_KOMBINATION = 5,       // 0 rare, 1 frequent, 2 quasi-permanent
  GEN_OHNE_IMPERFEKTION = 6,
  GEN_GLEICHZEITIGE_IMP = 7,
  GEN_LEIT_UNGUENSTIG = 8,
  GEN_HAUPTKOMBINATIONEN = 9,
  GEN_BEIDE_VORZEICHEN = 10,
};

// Steps around a generation, in the order the refresh uses them: Setup, Create_Faktorzeilen,
// Apply_Faktorzeilen, Generate_Lkoms_Keep_Selection, Store, Reset.
void Setup_Lkom_Generation(Generierungsvorschrift* regel);
void Create_Faktorzeilen();
void Apply_Faktorzeilen(Generierungsvorschrift* regel);
// Generates into the owner's list; `N_Generated_Lkoms_Exist` then gives their number (above
// 3000 when the run stopped at its limit, one above the kept ones when a creation failed).
// Every action's selected flag is 1 afterwards.
void Do_Generate_Lkoms();
// As `Do_Generate_Lkoms`, keeping the selected flags of the first 128 actions.
void Generate_Lkoms_Keep_Selection();
// Combination count (negated above 3000), settings, items and (factor mode other than 1) rows
// back into the rule.
void Store_Generierungsvorschrift(EingabeNachweis* nachweis, Generierungsvorschrift* regel);
// Frees every generated combination.
void Reset_Generated_Lkoms();

int N_Generated_Lkoms_Exist();
// The owner of the generated combinations (its list and count).
EingabeNachweis* Generated_Lkoms_Owner();

// The four factors of load case `index` (selection-array position); zeros for an inactive row
// or an index out of range.
void Get_Lastfall_Faktoren(int index, double* psi_leit, double* psi_begleit, double* gamma_sup, double* gamma_inf);
// The factor tables of the current generation (load cases, actions, imperfections).
const Faktorzeile* Get_Generierung_Faktorzeilen(int tabelle, int* anzahl);

// 1 when an entry names a load case whose action has kind 99 (special load) / 100 (earthquake).
int Has_Sonderlast_Lkom(const Lkom* lkom);
int Has_Erdbeben_Lkom(const Lkom* lkom);

// The generation's services to the design-check manager's refresh.
const NachweisGenerierungOps* Get_Lkom_Generierung_Ops();
// Registers them with the manager (`Set_Nachweis_Generierung_Ops`).
void Register_Lkom_Generierung();
