// Design-check factor tables (`Nachweis_Faktortabellen`): the partial safety factors γ per action
// kind and the combination factors ψ per action category, per standard and design situation,
// as the design checks and the generation of load combinations pick them by whole rows.
//
// The table starts with built-in values, "nachweis.val" in the private data folder may overwrite
// any keyed row once per process, and the Eurocode rows are rewritten from the active national
// annex before every refresh of the design checks (`Set_Nad_Faktoren_Nachweise`).
//
// γ rows: 6 cells, columns "ständige Lasten", "veränderliche Lasten",
// "Flüssigkeitsdruck/Maschinenlasten", "Zwang", "Vorspannung", "Sonderlasten" (special loads and
// earthquake). ψ rows: 11 cells, the categories "Wohn-,Büroräume", "Versammlungs-,Verkaufsräume",
// "Lagerräume", "Fahrzeug bis 30 kN", "Fahrzeug bis 160 kN", "Dachlasten", "Schneelasten",
// "Windlasten", "Temperatur", "Baugrundsetzungen", "sonstige Einwirkungen".
#pragma once

inline constexpr int NACHWEIS_GAMMA_SPALTEN = 6;
inline constexpr int NACHWEIS_PSI_SPALTEN = 11;

// The rows, in the order of the table of "nachweis.val".
enum NachweisFaktorZeile {
  NFZ_DIN18800_PSI_H,
  NFZ_DIN18800_PSI_N,
  NFZ_EUROCODE_PSI_2E,  // no key: earthquake ψ2
  NFZ_EUROCODE_PSI_2,
  NFZ_EUROCODE_PSI_1,
  NFZ_EUROCODE_PSI_0,
  NFZ_EUROCODE_PSI_X,
  NFZ_DIN1045_PSI_MUED,
  NFZ_DIN1045_PSI_2SNOW,
  NFZ_DIN1045_PSI_1SNOW,
  NFZ_DIN1045_PSI_0SNOW,
  NFZ_DIN1045_PSI_2,
  NFZ_DIN1045_PSI_1,
  NFZ_DIN1045_PSI_0,
  NFZ_DIN1045_PSI_X,
  NFZ_DIN18800_GAMMA_SUP1_SPEC,
  NFZ_DIN18800_GAMMA_INF1_SPEC,
  NFZ_DIN18800_GAMMA_SUP1_NORM,
  NFZ_DIN18800_GAMMA_INF1_NORM,
  NFZ_EUROCODE_GAMMA_SUP_GEBRAUCH,  // no key: serviceability
  NFZ_EUROCODE_GAMMA_INF_GEBRAUCH,
  NFZ_EUROCODE_GAMMA_SUP_ERDBEBEN,  // no key: earthquake situation
  NFZ_EUROCODE_GAMMA_INF_ERDBEBEN,
  NFZ_EUROCODE_GAMMA_SUP1_SPEC,
  NFZ_EUROCODE_GAMMA_INF1_SPEC,
  NFZ_EUROCODE_GAMMA_SUP1_NORM,
  NFZ_EUROCODE_GAMMA_INF1_NORM,
  NFZ_DIN1045_GAMMA_SUP1_LINEAR_MUED,
  NFZ_DIN1045_GAMMA_INF1_LINEAR_MUED,
  NFZ_DIN1045_GAMMA_SUP1_LINEAR_SPE2,
  NFZ_DIN1045_GAMMA_INF1_LINEAR_SPE2,
  NFZ_DIN1045_GAMMA_SUP1_NONLIN_NOR2,
  NFZ_DIN1045_GAMMA_SUP1_LINEAR_NOR2,
  NFZ_DIN1045_GAMMA_INF1_LINEAR_NOR2,
  NFZ_DIN1045_GAMMA_SUP1_LINEAR_SPE1,
  NFZ_DIN1045_GAMMA_INF1_LINEAR_SPE1,
  NFZ_DIN1045_GAMMA_SUP1_NONLIN_NOR1,
  NFZ_DIN1045_GAMMA_SUP1_LINEAR_NOR1,
  NFZ_DIN1045_GAMMA_INF1_LINEAR_NOR1,
  NFZ_DIN1045_GAMMA_SUP1_LINEAR_SPEC,
  NFZ_DIN1045_GAMMA_INF1_LINEAR_SPEC,
  NFZ_DIN1045_GAMMA_SUP1_NONLIN_NORM,
  NFZ_DIN1045_GAMMA_SUP1_LINEAR_NORM,
  NFZ_DIN1045_GAMMA_INF1_LINEAR_NORM,
  NFZ_GAMMA_ALTENORM_NCHW002_SUP,
  NFZ_GAMMA_ALTENORM_NCHW001_SUP,
  NFZ_GAMMA_ALTENORM_ALLWAYS_SUP,
  NFZ_GAMMA_ALTENORM_ALLWAYS_INF,
  NFZ_GAMMA_INF_GEBRAUCH_ALLWAYS,
  NFZ_GAMMA_SUP_GEBRAUCH_ALLWAYS,
  NFZ_ANZAHL
};

// The row's cells (6 or 11); null for a row outside the table.
double* Get_Nachweis_Faktorzeile(NachweisFaktorZeile zeile);
// Number of cells of a row (6 or 11; 0 outside the table).
int Get_Nachweis_Faktorzeile_Laenge(NachweisFaktorZeile zeile);
// The key of a row in "nachweis.val" ("Eurocode_psi_0:", ...), "" for a row without a key.
const char* Get_Nachweis_Faktorzeile_Schluessel(NachweisFaktorZeile zeile);
// Largest factors "nachweis.val" may set: a combination factor ψ lies within 0 and 1
// (EN 1990, 1.5.2.16; DIN 1055-100, Table A.2); a partial factor γ within 0 and 3 (the
// standards' largest is 1.5, raised by KFI 1.1 of EN 1990 B3.3 to 1.65; a larger one is a
// typing error).
inline constexpr double NACHWEIS_PSI_HOECHSTENS = 1.0;
inline constexpr double NACHWEIS_GAMMA_HOECHSTENS = 3.0;
// Smallest γsup of the permanent actions (every γsup row) and of the variable actions (the rows
// of the persistent and transient situation, keys ending in "_norm:", "_nor1:", "_nor2:"):
// DIN 1055-100 Table A.3 and EN 1990 Tables A1.2 to A1.4 never lessen an unfavourable one.
inline constexpr double NACHWEIS_GAMMA_SUP_MINDESTENS = 1.0;
// Reads "nachweis.val" from the private data folder; a missing file changes nothing. A key line
// (the key from the first character) replaces its row when it holds the row's 6 or 11 numbers,
// each finite and within its range (0 to its kind's largest value; from
// NACHWEIS_GAMMA_SUP_MINDESTENS where that applies). Fewer numbers: the row stays and
// "Formatfehler in NACHWEIS.VAL bei Steuerwort <key>" goes to standard output. A value out of
// range (or not finite): the row takes its built-in values. After the whole file, a γinf row
// (the key of a γsup row with inf in place of sup) lies nowhere above its γsup row, else the
// row the file set takes its built-in values (the γinf row first). Standard output names each
// refusal with the file, the line, the key, the value, the rule broken and the values used; one
// message for the whole file (several in a row where one would be cut) lists them under the
// file's name, with the lines of too few numbers and the values used for them.
// A line beginning with an unknown word ending in ':' is named on standard output too; other
// lines are remarks. Called once per process, by the reader of the check types
// (checks/nachweis_def.h) right after the definition file, which every calculation reads
// before it starts.
void Read_Nachweis_Val();
// Every row back to its built-in values (process start; tests).
void Reset_Nachweis_Faktortabellen();

// The snow switch of the design-check settings: set, the Eurocode snow cells take the category
// for sites above 1000 m.
void Set_Nachweis_Snow_Flag(int flag);
int Get_Nachweis_Snow_Flag();

// The design-check side's refresh of every check and of the manager's panel; until the
// design-check manager registers them both do nothing and give 0.
using NachweisRefreshFct = int (*)();
void Set_Nachweis_Refresh_Fcts(NachweisRefreshFct update_all, NachweisRefreshFct redraw_panel);
int Update_All_Nachweise();
int Redraw_Current_Nachweis_Panel();
