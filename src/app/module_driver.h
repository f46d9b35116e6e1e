// The module driver of the basement wall: one editing run of one wall, started by `main` for
// design type 45. It prepares the design-option library and the national-annex module, reads
// the wall's input file "_%02d.INP" (or takes the defaults when there is none), runs the main
// sheet and, on "speichern und beenden", saves the input file and writes the report.
//
// Saving never destroys the previous input file: the record is written to a temporary file in
// the same folder ("_%02d.INP.tmp" with the component prefix), which is renamed over the input
// file only when it was written, flushed to the disk and closed without error. A second run of
// the same wall saving at the same moment finds the temporary file in use and gives way with
// "Schreibfehler !!!" and the reason; the first run's save stands. The report and its PDF are
// replaced only after the input is saved: a failed or interrupted save leaves both as they were.
#pragma once

#include <string>
#include <vector>

// Suffix appended to the input file's suffix for the temporary file of a save.
inline constexpr const char* SAVE_TEMP_SUFFIX = ".tmp";

// 1 when the input was saved, else 0 (the process's exit code).
int Run_Wall_Input();

// Reads the input file into Kellerwand_Data, or fills it with the defaults when there is no
// file. A file that cannot be read shows "Lesefehler !!!" with the field (in the sheet's
// words), the file and the line, and offers a new wall: taken, the wall gets the defaults and
// the file stays untouched until a save. 1 ready; 0 after a refused offer or "Datenfehler !!!".
int Load_Wall_Input();
// Writes Kellerwand_Data to the input file through the temporary file, which replaces the old
// file only when it reads back with Check_Kellerwand_Lesbar. 1 saved; 0 after
// "Schreibfehler !!!" (shown once: the reason when known (another run saving the same wall, the
// value that would not read back), the file with the system's reason, and that the input is
// not saved, then the lines `danach`), the old file untouched and the temporary one removed.
int Save_Wall_Input(const std::vector<std::string>& danach = {});
