// The module's command line (see command_line.h).
#include "wall/command_line.h"

#include <cstring>

int Is_Valid_Bauteilkennung(std::string_view id) {
  if (id.empty() || id.size() > static_cast<std::size_t>(BAUTEILKENNUNG_MAX)) return 0;
  for (char c : id) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!ok) return 0;
  }
  return 1;
}

int Read_Command_Line(int argc, const char* const argv[], CommandLine& cl, FILE* out) {
  const char* program = argc > 0 && argv[0] != nullptr ? argv[0] : "kellerwand";
  if (argc < 5 || argv[1] == nullptr || !Is_Valid_Bauteilkennung(argv[1])) {
    std::fprintf(out, "usage: %s Bauteilkennung Nachweistyp ProzessNr Plotfilename\n", program);
    return 0;
  }
  std::memcpy(cl.Bauteilkennung, argv[1], std::strlen(argv[1]) + 1);
  if (std::sscanf(argv[2], "%d", &cl.Nachweistyp) != 1) {
    std::fprintf(out, "Nachweistyp nicht lesbar\n");
    return 0;
  }
  if (std::sscanf(argv[3], "%d", &cl.ProzessNr) != 1) {
    std::fprintf(out, "ProzessNr nicht lesbar\n");
    return 0;
  }
  if (std::sscanf(argv[4], "%d", &cl.Plotfilename) != 1) {
    std::fprintf(out, "Plotfilename nicht lesbar\n");
    return 0;
  }
  return 1;
}
