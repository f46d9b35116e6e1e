// National-annex set files: writing, reading with refusal of damaged or newer files, the
// section search, and the migration of the old combined store.
#include "standards/nad_file.h"

#include <cstring>
#include <filesystem>

#include "text/cp850.h"
#include "base/file_owner.h"
#include "base/text_scanner.h"
#include "qwt/shell.h"
#include "standards/nad_satz.h"
#include "standards/nad_text_io.h"

namespace {

constexpr const char* Nad_Kopf = "NAD/Version";

// The section of one part: keyword and reader.
struct Abschnitt {
  const char* schluessel;
  int (*lesen)(FILE*, NadSatz*);
};

constexpr Abschnitt Abschnitte[] = {
    {"#EC0", [](FILE* f, NadSatz* s) { return Read_Nad_Ec0(f, &s->ec0, 1); }},
    {"#EC2", [](FILE* f, NadSatz* s) { return Read_Nad_Ec2(f, &s->ec2); }},
    {"#EC3", [](FILE* f, NadSatz* s) { return Read_Nad_Ec3(f, &s->ec3, 1); }},
    {"#EC5", [](FILE* f, NadSatz* s) { return Read_Nad_Ec5(f, &s->ec5, 1); }},
    {"#EC6", [](FILE* f, NadSatz* s) { return Read_Nad_Ec6(f, &s->ec6); }},
    {"#EC9", [](FILE* f, NadSatz* s) { return Read_Nad_Ec9(f, &s->ec9); }},
};

void Setze_Grund(std::string* grund, const std::string& text) {
  if (grund) *grund = text;
}

}  // namespace

FILE* Open_Nad_Datei(const std::string& pfad, const char* mode) {
  return Open_Owned_File(QWT_Map_Path(pfad).c_str(), mode, FILE_OWNER_PROGRAM);
}

int Clean_Nad_Name(char* name) {
  if (name == nullptr) return 0;
  int zeichen = 0;
  for (char* c = name; *c != '\0'; ++c) {
    const auto b = static_cast<unsigned char>(*c);
    if (b < 0x20 || b == 0x7F || b == NAME_OPEN || b == NAME_CLOSE) *c = ' ';
    if (*c != ' ') ++zeichen;
  }
  return zeichen > 0 ? 1 : 0;
}

void Write_Nad_Text(FILE* f, const NadSatz* s) {
  if (f == nullptr || s == nullptr) return;
  std::fprintf(f, "%s 1\n\n", Nad_Kopf);
  std::fprintf(f, " %d ", s->code);
  char name[sizeof s->name];
  std::snprintf(name, sizeof name, "%s", s->name);
  Write_Name(f, Clean_Nad_Name(name) ? name : NAD_NAME_OHNE);
  std::fprintf(f, " %d\n", s->basis);
  std::fprintf(f, "\n\n#EC0\n");
  Write_Nad_Ec0(f, &s->ec0);
  std::fprintf(f, "\n\n#EC2\n");
  Write_Nad_Ec2(f, &s->ec2);
  std::fprintf(f, "\n\n#EC3\n");
  Write_Nad_Ec3(f, &s->ec3);
  std::fprintf(f, "\n\n#EC5\n");
  Write_Nad_Ec5(f, &s->ec5);
  std::fprintf(f, "\n\n#EC6\n");
  Write_Nad_Ec6(f, &s->ec6);
  std::fprintf(f, "\n\n#EC9\n");
  Write_Nad_Ec9(f, &s->ec9);
}

int Read_Nad_Text(FILE* f, NadSatz* s, std::string* grund) {
  if (f == nullptr || s == nullptr) return 0;
  char kopf[12] = "";
  int version = 0;
  if (std::fscanf(f, "%11s %d", kopf, &version) != 2 || std::strcmp(kopf, Nad_Kopf) != 0) {
    Setze_Grund(grund, "die erste Zeile ist nicht \"NAD/Version\"");
    return 0;
  }
  char name[NAME_LIMIT + 1] = "";
  int code = 0, basis = 0;
  if (!Nad_Lies_Int(f, &code) || Read_Name(f, name) <= 0 || !Nad_Lies_Int(f, &basis)) {
    Setze_Grund(grund, "die Kopfzeile (Nummer, Name, Basis) ist unlesbar");
    return 0;
  }
  if (!Clean_Nad_Name(name)) {
    Setze_Grund(grund, "der Satz hat keinen Namen");
    return 0;
  }
  // Sections are searched behind the head line, in any order: a line of an old file's name
  // is never taken for a section.
  const long nach_kopf = std::ftell(f);
  for (const Abschnitt& a : Abschnitte) {
    std::clearerr(f);
    if (nach_kopf < 0 || std::fseek(f, nach_kopf, SEEK_SET) != 0) {
      Setze_Grund(grund, "die Datei ist nicht lesbar");
      return 0;
    }
    if (!Find_Keyword(f, a.schluessel, 0)) continue;  // missing: the part keeps its values
    int status = a.lesen(f, s);
    if (status == NAD_LESEN_NEUER) {
      Setze_Grund(grund, std::string("der Abschnitt ") + a.schluessel +
                             " stammt von einer neueren Programmversion"_cp);
      return 0;
    }
    if (status != NAD_LESEN_OK) {
      Setze_Grund(grund, std::string("der Abschnitt ") + a.schluessel + " ist unvollständig oder beschädigt"_cp);
      return 0;
    }
  }
  s->code = code;
  s->basis = basis;
  // Names longer than the set's name field are cut (the list keeps the full name).
  std::snprintf(s->name, sizeof s->name, "%s", name);
  return 1;
}

int Read_Nad_File(int n, const char* name, NadSatz* s, std::string* grund) {
  if (s == nullptr) return 0;
  const char* ordner = QWTGetEnv(n > 0 ? "DRAM" : "DATA");
  if (ordner == nullptr) {
    Setze_Grund(grund, n > 0 ? "DRAM ist nicht gesetzt" : "DATA ist nicht gesetzt");
    return 0;
  }
  char pfad[600];
  if (n > 0)
    std::snprintf(pfad, sizeof pfad, "%s\\NADS\\%d.NAD", ordner, n);
  else
    std::snprintf(pfad, sizeof pfad, "%s\\NAD\\%s.NAD", ordner, name ? name : "");
  FILE* f = Open_Nad_Datei(pfad, "r");
  if (f == nullptr) {
    Setze_Grund(grund, "die Datei " + QWT_Map_Path(pfad) + " fehlt oder ist nicht lesbar");
    return 0;
  }
  int ok = Read_Nad_Text(f, s, grund);
  Close_Owned_File(f);
  if (!ok) return 0;
  s->user = n > 0 ? 1 : 0;
  Read_Nad_Ec1_Werte(n, s->name, &s->ec1);
  Select_Nad_Ec1_Variante(&s->ec1, s->basis);
  Set_Nad_Ec2_Basis(&s->ec2, s->basis);
  s->ec3.basis = s->basis;
  s->ec5.basis = s->basis;
  s->ec6.basis = s->basis;
  s->ec9.basis = s->basis;
  return 1;
}

int Find_Nad_Abschnitt(FILE* f, const char* schluessel, const char* stop, int* wert) {
  if (f == nullptr || schluessel == nullptr) return 0;
  long pos = std::ftell(f);
  const std::size_t n = std::strlen(schluessel);
  const std::size_t m = stop ? std::strlen(stop) : 0;
  char zeile[301];
  while (std::fgets(zeile, sizeof zeile, f)) {
    if (std::strncmp(zeile, schluessel, n) == 0) {
      if (wert) std::sscanf(zeile + n, "%d", wert);
      if (std::strchr(zeile, '\n') == nullptr) Skip_Line(f);
      return 1;
    }
    if (m > 0 && std::strncmp(zeile, stop, m) == 0) {
      std::fseek(f, pos, SEEK_SET);
      return 2;
    }
  }
  std::clearerr(f);
  std::fseek(f, pos, SEEK_SET);
  return 0;
}

void Migrate_Nad_Speicher() {
  const char* dram = QWTGetEnv("DRAM");
  if (dram == nullptr) {
    std::printf("Safeguard_Proper_Version: ERROR %d\n", 1);
    return;
  }
  std::error_code ec;
  const std::filesystem::path ordner = QWT_Map_Path(std::string(dram) + "\\NADS");
  if (std::filesystem::is_directory(ordner, ec)) return;
  if (!std::filesystem::create_directory(ordner, ec)) {
    std::printf("Safeguard_Proper_Version: ERROR %d\n", 2);
    return;
  }
  if (!std::filesystem::is_directory(ordner, ec)) {
    std::printf("Safeguard_Proper_Version: ERROR %d\n", 3);
    return;
  }
  FILE* alt = Open_Nad_Datei(std::string(dram) + "\\NADs-EC2.DEF", "r");
  if (alt == nullptr) return;
  char zeile[301];
  int n = 1;
  NadSatz satz;
  while (std::fgets(zeile, sizeof zeile, alt)) {
    if (std::strncmp(zeile, "#NAD", 4) != 0) continue;
    // Every entry starts from the recommended values: parts the old store does not carry
    // (EN 1996, EN 1999) and parts an entry lacks take their defaults.
    Init_Nad_Satz_Werte(&satz);
    int code = 0;
    char name[NAME_LIMIT + 1] = "";
    if (std::fscanf(alt, " %d", &code) != 1) code = 0;
    Read_Name(alt, name);
    Clean_Nad_Name(name);  // an empty name is written as NAD_NAME_OHNE
    Read_Nad_Ec2(alt, &satz.ec2);
    Read_Nad_Ec3(alt, &satz.ec3, 0);
    Read_Nad_Ec5(alt, &satz.ec5, 0);
    Read_Nad_Ec0(alt, &satz.ec0, 0);
    std::clearerr(alt);
    satz.code = code;
    satz.basis = 0;
    std::snprintf(satz.name, sizeof satz.name, "%s", name);
    char pfad[600];
    std::snprintf(pfad, sizeof pfad, "%s\\NADS\\%d.NAD", dram, n);
    if (FILE* neu = Open_Nad_Datei(pfad, "w")) {
      Write_Nad_Text(neu, &satz);
      Close_Owned_File(neu);
    }
    ++n;
  }
  Close_Owned_File(alt);
}
