// The module's command line: "Bauteilkennung Nachweistyp ProzessNr Plotfilename".
//
// The component id is the prefix of every working file and of the pattern deletes of a run
// ("W1" + "*.XTR"), so it is accepted only as a short file-name-safe token: 1 to 7 ASCII
// letters, digits, '-' or '_'. Anything else (a folder separator, a wildcard, a dot, an empty
// or longer id) is refused with the usage line, so that no id can reach another folder or
// widen a delete pattern.
#pragma once

#include <cstdio>
#include <string_view>

inline constexpr int BAUTEILKENNUNG_MAX = 7;

struct CommandLine {
  char Bauteilkennung[BAUTEILKENNUNG_MAX + 1] = "";  // component id, prefix of every working file
  int Nachweistyp = 0;                               // design type; 45 selects the basement wall
  int ProzessNr = 0;                                 // process number: suffix "_%02d" of the working files
  int Plotfilename = 0;                              // plot number
};

// 1 when the text is an acceptable component id (see above).
int Is_Valid_Bauteilkennung(std::string_view id);

// Reads the arguments as the shell (scripts/kellerwand-run) passes them. Returns 1 when all four were read;
// otherwise writes the usage line (too few arguments, or a component id that is refused) or
// "... nicht lesbar" to `out` and returns 0 (the caller then ends with exit code 0). Numbers
// are read with "%d": "4x" reads as 4.
int Read_Command_Line(int argc, const char* const argv[], CommandLine& cl, FILE* out);
