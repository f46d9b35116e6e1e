// National-annex parameter sets (NAD) and the one active set `AktivesNad`.
//
// The Eurocodes leave many values to the national annexes. A set holds them for one country:
// the built-in "EC-Standardparameter" (the recommended values, file "Standard.NAD") and
// "Deutschland" (the German annexes), and the user's sets made with the set editor
// "NAD-Edit". Exactly one set is active for the whole process; every consumer reaches its parts
// through the accessors below, which activate "Deutschland" on first use. The accessors return
// pointers into `AktivesNad`: an activation overwrites the parts in place, so a kept pointer
// stays valid and shows the values of whichever set is active.
//
// A set file that is missing, damaged or newer than the program is refused: the user is told
// which set could not be read and which values apply instead. For a set bearing the name of a
// set the program carries ("Deutschland", "EC-Standardparameter") these are the program's own
// values of that annex; for any other set the values of the set active before stay (the
// recommended values when none was active).
#pragma once

#include <string>
#include <vector>

#include "standards/nad_ec0.h"
#include "standards/nad_ec1_tabellen.h"
#include "standards/nad_ec2.h"
#include "standards/nad_ec3.h"
#include "standards/nad_ec5.h"
#include "standards/nad_ec6.h"
#include "standards/nad_ec9.h"

inline constexpr int NAD_NAME_MAX = 27;      // characters of a set's name field
inline constexpr int NAD_LISTE_MAX = 300;    // entries of the list of sets
inline constexpr int NAD_CODE_EC = 19;       // "EC-Standardparameter"
inline constexpr int NAD_CODE_DEUTSCHLAND = 18;
inline constexpr char NAD_NAME_EC[] = "EC-Standardparameter";
inline constexpr char NAD_NAME_DEUTSCHLAND[] = "Deutschland";
inline constexpr char NAD_NAME_RESET[] = "EC-Standard";      // name of the recommended values
inline constexpr char NAD_NAME_LOKAL[] = "lokale Definitionen";

struct NadSatz {
  int code = -1;   // 19 recommended, 18 Germany, else the code of the set's file; -1 never set
  int user = -1;   // 1 read from a user file, 0 a built-in set
  int basis = -1;  // 0: Eurocode recommendations; not 0: rules of the German annex
  char name[NAD_NAME_MAX + 1] = "";
  NadEc0 ec0{};
  NadEc1Tabellen ec1;
  NadEc2 ec2{};
  NadEc3 ec3{};
  NadEc5 ec5{};
  NadEc6 ec6{};
  NadEc9 ec9{};
};

// The list of available sets: entry 0 "EC-Standardparameter", entry 1 "Deutschland", then the
// user's files in the order of their numbers.
struct NadListe {
  std::vector<std::string> namen;
  std::vector<int> codes;
  std::vector<int> datei_nummern;  // 0 built-in, n >= 1 the user file n
  int Anzahl() const { return static_cast<int>(namen.size()); }
};

extern NadSatz& AktivesNad;

// The recommended values in every part, code 19, user flag 0, base code 0, name "EC-Standard".
// Reads the EC1 table definitions at the first reset of the run and the EC1 values of
// "EC-Standardparameter".
void Reset_Nad_Satz(NadSatz* satz);
// The same without any file: the parts at their defaults, EC1 values untouched.
void Init_Nad_Satz_Werte(NadSatz* satz);

// Rebuilds the list; returns the active name (set to "Deutschland" when there was none), or
// null when "DRAM" is not set (the list then holds the built-in sets only).
const char* Scan_Nad_Liste();
// Makes the set of the active name the content of `AktivesNad`: 1 read, 0 not (the user is told).
int Activate_Nad();
// Sets the active name (null: "Deutschland"; "lokale Definitionen" is taken as "Deutschland")
// and activates it. A name not in the list activates "Deutschland" and hands both names to the
// warning hook (the application's warning sheet). Returns the result of `Activate_Nad` for a null name, the result of the
// warning hook (the selection sheet when the user asks for it there), else 0.
int Activate_Nad_By_Name(const char* name);
// The active name (activating "Deutschland" on first use).
const char* Get_Nad_Name();
// The name of the set whose values are in use (`AktivesNad`), for the report.
const char* Get_Nad_Satz_Name();
// 1 when the file of the active name (a set the program does not carry) could not be read at its
// last activation: the values in use are then those of the set active before, or the
// recommended values of the Eurocodes.
int Nad_Nicht_Gelesen();
// 1 when the file of the active name bears the name of a set the program carries ("Deutschland",
// "EC-Standardparameter") but was refused (damaged, a value out of range or unlike the annex),
// is missing or cannot be opened: the program's own values of that annex are then in use.
int Nad_Eingebaut();
// The list name of the set whose values are in use: the active name, or after a refused file
// "EC-Standardparameter" for the recommended values, else the name of the set that stayed.
const char* Get_Nad_Werte_Name();
// What the report names as the annex it used: the active name when its file was read;
// otherwise the values used with the set that could not be read, e.g.
// "Deutschland (Satz "Eigen" nicht lesbar)", or for a refused, missing or unopenable copy of an
// annex the program carries "Deutschland (Programmwerte, Datei fehlerhaft)", "... Datei fehlt)"
// or "... Datei nicht lesbar)". Valid until the next call.
const char* Get_Nad_Bericht_Name();

NadEc0* Get_Nad_Ec0();
NadEc1Tabellen* Get_Nad_Ec1_Tabellen();
NadEc2* Get_Nad_Ec2();
NadEc5* Get_Nad_Ec5();
NadEc6* Get_Nad_Ec6();

// The warning that the requested set `verlangt` is missing and `aktiv` is used instead; its
// result is the result of `Activate_Nad_By_Name`. The application sets its warning sheet here
// (the sheets stand above this library); without a hook nothing is shown and the result is 0.
// `Reset_Nad_Modul` removes the hook.
using NadWarnungHook = int (*)(const char* verlangt, const char* aktiv);
void Set_Nad_Warnung_Hook(NadWarnungHook hook);

// Called by the module driver at start: hands the name of the set whose values are in use to
// the literature lists (the national-annex lines follow the values, not the name chosen).
void Init_Nad_Modul();
// Back to the state at program start (tests): no active name, set never set, list empty,
// program descriptions and old store forgotten.
void Reset_Nad_Modul();

// The list (read only) and the code of the list entry activated last (-1 none).
const NadListe& Get_Nad_Liste();
int Get_Nad_Aktiver_Listen_Code();
// The active name without activating anything; null until set.
const char* Get_Nad_Aktiver_Name();
// Sets the active name without activating it (null: no name); the selection sheet follows the
// clicked row with it and activates on closing.
void Set_Nad_Aktiver_Name(const char* name);
