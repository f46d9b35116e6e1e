// Design-check input file "NWIN.TMP" of a beam run: the load model and the design-check model
// written as text, restricted to the load cases the analysis has solved, and read back into
// fresh models while the host's models are parked.
//
// Sections, each opened by an empty line and its word: "EINWIRK" (actions), "LOADBOXES"
// (load-case groups), "LOADCASES" (load cases), "#NACHWEISE" (active design checks with their
// check data, extremisations, load collectives and load-collective groups, ended by "0 /").
// Every record line ends with " /"; doubles are written with four decimals; names stand between
// single quotes, a quote inside a name doubled (extremes/quoted_name.h). The file ends with the
// seal of the run (extremes/run_file_seal.h): a cut, damaged or left-over file is never read.
// The file is a run file held in memory (base/memory_run_files.h): never made on disk.
//
// Failures come back as 0 after one message through the reporter (by default `PrintMessage`;
// the run driver routes it to its calculation protocol), and leave the state clean: the host's
// models current again and no "NWIN.TMP".
#pragma once

#include <cstdio>

#include "extremes/nachweis_daten.h"

struct LcModel;
struct LcLastfall;
struct NwGruppe;
struct NwLastkollektiv;

inline constexpr const char* NACHWEIS_INPUT_DATEI = "NWIN.TMP";

// The load cases the analysis has solved: count, get(i) for i = 0 .. count - 1, and a filter
// that gives a load case's index in the analysis (negative: not known to it).
struct NachweisLastfallQuelle {
  int count;
  LcLastfall* (*get)(int i, void* user);
  int (*filter)(const LcLastfall* load_case, void* user);
  void* user;
};

// Extra writer called with the open file after the four sections; 0 fails the write.
using NachweisInputZusatz = int (*)(FILE* file);

// Parks `LcModel_Current` and `NwGruppe_Current` (restoring first when models are still parked
// from an unrestored run, and removing that file), starts the run stamp and writes the file
// (without a name only the parking). 1 ok; 0 after the message "Fehler beim Schreiben der
// Nachweis-Eingabedatei !!!", with the models restored and no file left.
int Write_Nachweis_Input(const char* name, const NachweisLastfallQuelle* quelle, NachweisInputZusatz zusatz);
// Reads the load model of the file into `LcModel_Current`; 1 ok, 0 after the message "Fehler
// beim Lesen der Nachweisinformationen !!!" (also for a file that its seal refuses).
int Read_Nachweis_Input_Lastmodell(const char* name);
// Reads the design checks of the file into `NwGruppe_Current` against `LcModel_Current`, every
// check object selected; the kinds (n of them) are the accepted check-object kinds. The file is
// closed in every case. 1 ok; 0 after the message "Fehler beim Lesen der Nachweisinformationen !!!".
int Read_Nachweis_Input(const char* name, NachweisParam_Lookup lookup, const int* arten, int n_arten);
// Frees the current models and puts the parked ones back (1; 0 when none were parked); removes
// the file when a name is given.
int Restore_Nachweis_Models(const char* name);
// 1 while models are parked.
int Nachweis_Models_Parked();

// Sections 1 to 3; 0 for a missing action or load case (a load case of the source without an
// action of the model) or a write error.
int Write_Lastmodell_Input(FILE* file, const LcModel* model, const NachweisLastfallQuelle* quelle);
// Section 4; 0 for a missing object, a check without check data or a write error.
int Write_Nachweisgruppe_Input(FILE* file, const NwGruppe* group, const NachweisLastfallQuelle* quelle);
// The same with options (null: none): with their flag 1 the timber check types are written with
// their values, kmod cases and sub-extremisations (checks/holz_optionen.h).
struct NwEingabeOptionen;
int Write_Nachweisgruppe_Input(FILE* file, const NwGruppe* group, const NachweisLastfallQuelle* quelle,
                               const NwEingabeOptionen* optionen);
// One load collective: head line and the entries that pass the filter.
int Write_Lastkollektiv_Input(FILE* file, const NwLastkollektiv* load_collective, const NachweisLastfallQuelle* quelle);

// The reporter of the failures (null: `PrintMessage`).
using NachweisInputMelder = void (*)(const char* text);
void Set_Nachweis_Input_Melder(NachweisInputMelder melder);

// Frees the parked models without restoring them and forgets them (tests).
void Reset_Nachweis_Input();
