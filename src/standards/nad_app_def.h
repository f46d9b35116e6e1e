// Installed programs that use the national-annex sets (`NadAppListe`), read once per run from the program
// descriptions "APP*.DEF" in the folders below "%EXEC%": which national-annex parts a program
// uses and which rules of each part its prints show ("#NADS" line with a mask or rule strings).
#pragma once

#include <optional>
#include <string>

inline constexpr int NAD_APP_MAX = 300;
inline constexpr int NAD_APP_TEILE = 10;    // part index = Eurocode number
inline constexpr int NAD_APP_MASKE_OHNE = 623;  // mask when no description matches

struct NadAppEintrag {
  std::string name;     // upper case
  std::string service;  // "Bauteil" unless the description names one
  std::optional<std::string> regel[NAD_APP_TEILE];
  int maske = 0;
  int programm = 0;
  int hat_regeln = 0;
};

// Fills the list once per run (later calls do nothing).
void Scan_App_Def();
// Program number of the entry of the host (`CurOb_Application_Number`), 0 when none matches.
int Select_Nad_App();
// 1 when rule `position` of national-annex part `teil` is shown by the current program.
int Is_Nad_Regel_Sichtbar(int teil, int position);
// The current entry's has-rule-strings flag; 1 when there is no entry.
int Has_Nad_Regeln();
// 1 when an entry matched the host program.
int Nad_App_Gefunden();
// The all-rules-shown flag (set when no description matches the host program).
int Is_Nad_Alle_Regeln_Sichtbar();
// The current mask of parts.
int Get_Nad_App_Maske();
// Number of entries and one entry (null outside the list).
int Get_Nad_App_Anzahl();
const NadAppEintrag* Get_Nad_App_Eintrag(int index);
// Forgets the list so that the next scan reads the descriptions again (tests, new run).
void Reset_Nad_App_Liste();
