// Readers of the design-check input file "NWIN.TMP" on the calculation side: the load model
// from its sections EINWIRK, LOADBOXES, LOADCASES and ADDLOADS, and the design-check group from
// the section "#NACHWEISE", every action and load case resolved against that load model.
//
// Lines end with " /"; names stand between single quotes (a doubled quote is one quote of the
// name); numbers written with "%f" are read as single-precision values and widened (1.35 comes
// back as 1.350000023841858). Every failure is named through `PrintMessage` ("Lesefehler" for a
// line that does not parse, "Fehler" for a reference to a missing object, "Interner Fehler" for
// a failed creation) and ends the read with everything made by it freed.
#pragma once

#include <cstdio>

#include "extremes/nachweis_daten.h"

struct LcModel;
struct NwGruppe;

// Frees any model at the address and clears it; on success the new model is stored there.
// A section that is missing is skipped (LOADCASES missing: ADDLOADS is not looked for).
int Read_LcModel_Input(FILE* file, LcModel** model);

// Option word of `Read_Nachweise_Input`: every check object counts as selected.
inline constexpr int NACHWEIS_INPUT_SELECT_ALL = 0x1;

// Frees any group at the address (with the data of its checks) and clears it; on success the new
// group is stored there. `keyword` null: "#NACHWEISE". `kinds` (n_kinds of them) are the check-
// object kinds whose objects are looked up in the host's record of the check type; none: all.
int Read_Nachweise_Input(FILE* file, LcModel* model, NwGruppe** group, NachweisParam_Lookup lookup,
                         const char* keyword, const int* kinds, int n_kinds, int options);
