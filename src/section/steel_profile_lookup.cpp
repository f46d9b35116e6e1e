// Binary search of the profile table and the one kept profile.
#include "section/steel_profile_lookup.h"
#include "section/state_block.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "base/text_scanner.h"
#include "qwt/shell.h"

namespace {

using section_state::Name_Feld;
using section_state::Gemerkt;
Gemerkt& Cache = Section_State.Stahlprofil;

int Gross(int c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }

// The name up to its first blank (or the end, at most 16 characters), in upper case.
std::string Suchname(const char* text, std::size_t max) {
  std::string s;
  for (std::size_t i = 0; i < max && text[i] != '\0' && text[i] != ' '; ++i)
    s.push_back(static_cast<char>(Gross(static_cast<unsigned char>(text[i]))));
  return s;
}

// <0, 0, >0 as the searched name lies before, at or after the name.
int Vergleich(const std::string& gesucht, const std::string& name) {
  const std::size_t n = std::min(gesucht.size(), name.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int a = static_cast<unsigned char>(gesucht[i]);
    const int b = static_cast<unsigned char>(name[i]);
    if (a != b) return a - b;
  }
  // A shorter name sorts first, as its blank padding lies below every letter and digit.
  return static_cast<int>(gesucht.size()) - static_cast<int>(name.size());
}

bool Lies_Name(FILE* f, int nummer, std::string* name) {
  char roh[PROFIL_NAME_BYTES];
  if (std::fseek(f, static_cast<long>(nummer - 1) * PROFIL_SATZ_BYTES, SEEK_SET) != 0) return false;
  if (std::fread(roh, 1, sizeof roh, f) != sizeof roh) return false;
  *name = Suchname(roh, sizeof roh);
  return true;
}

bool Lies_Satz(FILE* f, int nummer, float* werte, ProfilCode* code) {
  unsigned char satz[PROFIL_SATZ_BYTES];
  if (std::fseek(f, static_cast<long>(nummer - 1) * PROFIL_SATZ_BYTES, SEEK_SET) != 0) return false;
  if (std::fread(satz, 1, sizeof satz, f) != sizeof satz) return false;
  for (int i = 0; i < PROFIL_WERTE; ++i) {
    const unsigned char* b = satz + PROFIL_NAME_BYTES + 4 * i;
    const std::uint32_t u = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    std::memcpy(&werte[i], &u, 4);
  }
  std::memcpy(code->text, satz + PROFIL_NAME_BYTES + 4 * PROFIL_WERTE, PROFIL_CODE_BYTES);
  code->text[PROFIL_CODE_BYTES] = '\0';
  code->zusatz = 0;
  return true;
}

// The whole file into `inhalt`; false when it cannot be opened or read. A short read ends it
// (a regular file gives less than asked only at its end), so a table read takes one read call.
bool Lies_Tabelle(const std::string& pfad, std::string* inhalt) {
  int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) fd = ::open(QWT_Map_Path(pfad).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool gelesen = true;
  for (std::size_t bei = 0;;) {
    inhalt->resize(bei + 16384);
    const ssize_t n = ::read(fd, inhalt->data() + bei, inhalt->size() - bei);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) gelesen = false;
    if (n <= 0 || static_cast<std::size_t>(n) < inhalt->size() - bei) {
      inhalt->resize(bei + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
      break;
    }
    bei += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return gelesen;
}

int Nicht_Gefunden(float* werte, ProfilCode* code) {
  for (int i = 0; i < PROFIL_WERTE; ++i) werte[i] = 0.0f;
  std::memset(code, 0, sizeof *code);
  std::strcpy(code->text, "ERR");
  return 0;
}

}  // namespace

int Search_Profiltabelle(const char* name, FILE* tabelle, int anzahl, float* werte, ProfilCode* code) {
  if (name == nullptr || tabelle == nullptr || werte == nullptr || code == nullptr)
    return werte && code ? Nicht_Gefunden(werte, code) : 0;
  const std::string gesucht = Suchname(name, std::strlen(name));
  int erster = 1;
  int letzter = anzahl;
  // Each pass compares the first, the last and the middle record of the range, then halves the
  // range towards the name, and halves it again when the name also lies beyond the quarter
  // point. The range shrinks with every pass, so the search ends in any table; a sorted table
  // yields every name it holds.
  while (!gesucht.empty() && erster <= letzter) {
    const int mitte = (erster + letzter) / 2;
    std::string n_erster, n_letzter, n_mitte;
    if (!Lies_Name(tabelle, erster, &n_erster) || !Lies_Name(tabelle, letzter, &n_letzter) ||
        !Lies_Name(tabelle, mitte, &n_mitte))
      break;
    int treffer = 0;
    if (n_erster == gesucht) treffer = erster;
    else if (n_letzter == gesucht) treffer = letzter;
    else if (n_mitte == gesucht) treffer = mitte;
    if (treffer > 0) return Lies_Satz(tabelle, treffer, werte, code) ? treffer : Nicht_Gefunden(werte, code);

    std::string n_viertel;
    if (Vergleich(gesucht, n_mitte) < 0) {
      letzter = mitte - 1;
      const int viertel = (erster + mitte) / 2;
      if (viertel < mitte && viertel > erster) {
        if (!Lies_Name(tabelle, viertel, &n_viertel)) break;
        const int v = Vergleich(gesucht, n_viertel);
        if (v == 0) return Lies_Satz(tabelle, viertel, werte, code) ? viertel : Nicht_Gefunden(werte, code);
        if (v < 0) letzter = viertel - 1;
      }
      ++erster;  // the first record is not it
    } else {
      erster = mitte + 1;
      const int viertel = (mitte + letzter + 1) / 2;
      if (viertel > mitte && viertel < letzter) {
        if (!Lies_Name(tabelle, viertel, &n_viertel)) break;
        const int v = Vergleich(gesucht, n_viertel);
        if (v == 0) return Lies_Satz(tabelle, viertel, werte, code) ? viertel : Nicht_Gefunden(werte, code);
        if (v > 0) erster = viertel + 1;
      }
      --letzter;  // the last record is not it
    }
  }
  return Nicht_Gefunden(werte, code);
}

int Find_Stahlprofil(const char* name, float* werte, ProfilCode* code) {
  if (werte == nullptr || code == nullptr) return 0;
  char normal[Name_Feld];
  Copy_Text_Field(name, normal, Name_Feld, 1 | 2);
  if (Cache.nummer > 0 && std::strcmp(normal, Cache.name) == 0) {
    std::memcpy(werte, Cache.werte, sizeof Cache.werte);
    *code = Cache.code;
    return Cache.nummer;
  }
  const char* data = QWTGetEnv("DATA");
  if (data == nullptr) {
    Reset_Stahlprofil_Cache();
    return 0;
  }
  // The table is read whole in one pass and searched in memory: the search's many short reads
  // at scattered places then cost no system call each.
  std::string tabelle;
  std::string pfad = std::string(data) + "/PROFIL";
  std::replace(pfad.begin(), pfad.end(), '\\', '/');
  if (!Lies_Tabelle(pfad, &tabelle)) {
    Reset_Stahlprofil_Cache();
    return 0;
  }
  // The number of records from the file's length, so that a table of any size is searched
  // within its bounds.
  const int anzahl = static_cast<int>(tabelle.size() / PROFIL_SATZ_BYTES);
  FILE* f = anzahl > 0 ? ::fmemopen(tabelle.data(), tabelle.size(), "rb") : nullptr;
  if (anzahl > 0 && f == nullptr) {
    Reset_Stahlprofil_Cache();
    return 0;
  }
  const int nummer = Search_Profiltabelle(normal, f, anzahl, werte, code);
  if (f != nullptr) std::fclose(f);
  if (nummer == 0) {
    Reset_Stahlprofil_Cache();
    return 0;
  }
  std::memcpy(Cache.name, normal, sizeof Cache.name);
  std::memcpy(Cache.werte, werte, sizeof Cache.werte);
  Cache.code = *code;
  Cache.nummer = nummer;
  return nummer;
}

void Reset_Stahlprofil_Cache() { Cache = Gemerkt{}; }
