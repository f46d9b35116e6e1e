// National-annex block of the wall's input file, in its current and its old form.
#include "standards/nad_position_block.h"

#include "base/text_scanner.h"
#include "standards/nad_alt_speicher.h"
#include "standards/nad_file.h"
#include "standards/nad_satz.h"

void Write_Nad_Aktiv(FILE* f) {
  if (f == nullptr) return;
  char name[NAME_LIMIT + 1];
  std::snprintf(name, sizeof name, "%s", Get_Nad_Name());  // activates "Deutschland" when none was chosen
  std::fprintf(f, "\n\nACTIV_NADNAME\n");
  Write_Name(f, Clean_Nad_Name(name) ? name : NAD_NAME_DEUTSCHLAND);
  std::fprintf(f, "\n");
}

int Read_Nad_Aktiv(FILE* f) {
  if (f != nullptr) {
    const long pos = std::ftell(f);
    if (Find_Keyword_Line("ACTIV_NADNAME", f, nullptr)) {
      char name[NAME_LIMIT + 1];
      // A name cut off by the file's end (no closing byte) is no name: the file is damaged and
      // its reader refuses it, so no warning about a set of that name.
      if (Read_Name(f, name) >= 1 && !std::feof(f) && Clean_Nad_Name(name)) return Activate_Nad_By_Name(name);
    } else {
      // The search rewinds and runs to the end: put the stream back for the next block.
      std::clearerr(f);
      std::fseek(f, pos, SEEK_SET);
    }
  }
  return Activate_Nad_By_Name(nullptr);  // scans the list and activates "Deutschland"
}

int Read_Nad_Alt(FILE* f) {
  Load_Nad_Alt_Speicher();
  if (f == nullptr) return 0;
  const long pos = std::ftell(f);
  if (!Find_Keyword_Line("ACTIV_NAD_EC2", f, nullptr)) {
    std::clearerr(f);
    std::fseek(f, pos, SEEK_SET);
    return 0;
  }
  return Read_Nad_Alt_Lokal(f);
}

const char* Get_Nad_Alt_Name() {
  Load_Nad_Alt_Speicher();
  const NadAltSatz* s = Get_Nad_Alt_Aktuell();
  return s ? s->name.c_str() : "*** unbekannt ***";
}

int Check_Nad_Alt_Ec2() { return 0; }
