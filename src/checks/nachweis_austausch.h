// Exchange of the calculation-side models with the input side: `LcModel_Current` goes as block
// "EINWIRK-2003" into the input-side actions and their selection arrays, `NwGruppe_Current` as
// block "NACHWEISE-2003" into the design-check manager, which refreshes the factor rows and
// generates the load combinations; the manager's block then comes back as a new `NwGruppe`.
// The blocks pass through the scratch stream "TAVN.TMP", kept in memory (base/memory_stream.h):
// nothing is written to the working folder. Each block ends with the seal of the run files
// (extremes/run_file_seal.h) and is refused when it reads back cut; the run's name prefix must
// leave room for the name, as for the working files.
//
// Block "NACHWEISE-2003" as the calculation side writes it (version 5; read: 3, 4 and 5):
//   "\nNACHWEISE-2003 n\n5\n"; per check " number key active E L G 0 0 0 «name»", " 0 0 0"
//   (three empty object lists), the option count and each option value on its own line (in
//   option-field order), E extremisation records (13 ints and «name», then rows " number f4 f3 f2
//   f1"), L load-collective records (12 ints and «name», then entries " number second f2 f1"), the
//   check's text (TXB); then "Snow:" and, with the group's settings record, "Para:", "Holz:",
//   "more:". Row and entry numbers: action number, load-case number, minus the imperfection
//   number for the load case of an imperfection.
// The block has no place for the check data's doubles (the material factors): the reader takes
// them over, check by check number, from the group it replaces.
#pragma once

#include <cstdio>

inline constexpr const char* AUSTAUSCH_DATEI = "TAVN.TMP";

// The host's name of the design-check definition file ("NACHW045.DEF" for the wall), handed to
// the check types once per process by `Init_Nachweis_Def_Name`.
void Set_NachweisDefinition_Name(const char* name);
void Init_Nachweis_Def_Name();

// Writes the block from `NwGruppe_Current` (none: 0 checks and the settings); 1 when the stream
// has no error, 0 without file.
int Write_Nachweise2003(FILE* file);
// Reads the block into a new group that becomes `NwGruppe_Current`; on any failure (after its
// message) the previous group is current again and the result 0.
int Read_Nachweise2003(FILE* file);

// The whole exchange; 1 ok. 0 after a message when the check types are not available, a check's
// type is missing in the definition file, a block cannot be written or the final read fails
// (`NwGruppe_Current` then stays as it was), or when a check was lost on the way.
int Exchange_Einwirk_Nachweise();

// Forgets the one-time naming (tests).
void Reset_Nachweis_Austausch();
