// Program descriptions "APP*.DEF" of the installed programs and the national-annex rules their
// prints show.
#include "standards/nad_app_def.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "base/file_owner.h"
#include "base/text_scanner.h"
#include "qwt/shell.h"
#include "standards/nad_file.h"
#include "standards/state_block.h"

namespace {

using standards_state::AppListe;

AppListe& Liste() { return Standards_State.Geladen.App_Liste; }

// Positions the stream after the first line (from the file start) that begins with the
// keyword and returns the rest of that line; false when there is none.
bool Finde_Zeile(FILE* f, const char* kw, std::string* rest) {
  std::rewind(f);
  char zeile[300];
  const std::size_t n = std::strlen(kw);
  while (std::fgets(zeile, sizeof zeile, f)) {
    if (std::strncmp(zeile, kw, n) != 0) continue;
    *rest = zeile + n;
    if (!rest->empty() && rest->back() != '\n') Skip_Line(f);
    return true;
  }
  return false;
}

// The name between 0xAE and 0xAF on the rest of the keyword line, else the next one in the file.
bool Name_Nach(FILE* f, const std::string& rest, std::string* name) {
  std::size_t a = rest.find(static_cast<char>(NAME_OPEN));
  if (a != std::string::npos) {
    std::size_t b = rest.find(static_cast<char>(NAME_CLOSE), a + 1);
    *name = rest.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
    return true;
  }
  char buf[NAME_LIMIT + 1];
  if (Read_Name(f, buf) <= 0) return false;
  *name = buf;
  return true;
}

void Lies_Beschreibung(FILE* f, int programm, const std::string& ordner, AppListe& l) {
  std::string rest;
  if (!Finde_Zeile(f, "#NADS", &rest)) return;
  int maske = 0, gelesen = 0;
  if (std::sscanf(rest.c_str(), "%d%n", &maske, &gelesen) != 1 || maske == 0) return;
  NadAppEintrag e;
  e.programm = programm;
  if (maske > 0) {
    e.maske = maske;
  } else {
    // ten words, on the rest of the line and then in the file
    std::vector<std::string> woerter;
    const char* p = rest.c_str() + gelesen;
    char wort[300];
    int n = 0;
    while (woerter.size() < NAD_APP_TEILE && std::sscanf(p, "%299s%n", wort, &n) == 1) {
      woerter.emplace_back(wort);
      p += n;
    }
    while (woerter.size() < NAD_APP_TEILE && std::fscanf(f, "%299s", wort) == 1) woerter.emplace_back(wort);
    for (std::size_t i = 0; i < woerter.size(); ++i) {
      if (woerter[i].size() > 1 || woerter[i] == "1") {
        e.maske |= 1 << i;
        e.regel[i] = woerter[i];
      }
    }
    e.hat_regeln = 1;
  }
  std::string name;
  if (!(Finde_Zeile(f, "#NAME", &rest) && Name_Nach(f, rest, &name))) name = ordner;
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  e.name = name;
  e.service = "Bauteil";
  std::string service;
  if (Finde_Zeile(f, "#SERVICE", &rest) && Name_Nach(f, rest, &service)) e.service = service;
  if (Finde_Zeile(f, "#GROUP", &rest) && Name_Nach(f, "", &service)) e.service = service;
  l.eintraege.push_back(std::move(e));
}

const NadAppEintrag* Aktueller_Eintrag() {
  AppListe& l = Liste();
  if (!l.gefunden || l.aktuell < 0 || l.aktuell >= static_cast<int>(l.eintraege.size())) return nullptr;
  return &l.eintraege[l.aktuell];
}

}  // namespace

void Scan_App_Def() {
  AppListe& l = Liste();
  if (l.gelesen) return;
  l.gelesen = true;
  l.eintraege.clear();
  const char* exec = QWTGetEnv("EXEC");
  if (exec != nullptr) {
    std::error_code ec;
    std::vector<std::filesystem::path> ordner;
    for (const auto& d : std::filesystem::directory_iterator(QWT_Map_Path(exec), ec))
      if (d.is_directory(ec)) ordner.push_back(d.path());
    std::sort(ordner.begin(), ordner.end());
    for (const auto& o : ordner) {
      QWTFindRecord rec;
      std::string muster = o.string() + "/APP*.DEF";
      for (int r = DOSFindFirstFile(muster.c_str(), &rec); r == 0; r = DOSFindNext(&rec)) {
        if (static_cast<int>(l.eintraege.size()) >= NAD_APP_MAX) break;
        int programm = 0;
        if (std::sscanf(rec.name + 3, "%4d", &programm) != 1 || programm <= 0) continue;
        FILE* f = Open_Nad_Datei((o / rec.name).string(), "r");
        if (f == nullptr) continue;
        Lies_Beschreibung(f, programm, o.filename().string(), l);
        Close_Owned_File(f);
      }
      DOSFindClose(&rec);
    }
  }
  l.programm = -1;
  Select_Nad_App();
}

int Select_Nad_App() {
  AppListe& l = Liste();
  if (l.programm >= 0) return l.programm;
  int app = CurOb_Application_Number();
  for (std::size_t i = 0; app != 0 && i < l.eintraege.size(); ++i) {
    if (l.eintraege[i].programm != app) continue;
    l.aktuell = static_cast<int>(i);
    l.gefunden = 1;
    l.maske = l.eintraege[i].maske;
    l.alle_regeln = 0;
    l.programm = app;
    return app;
  }
  l.gefunden = 0;
  l.aktuell = 0;
  l.programm = 0;
  l.maske = NAD_APP_MASKE_OHNE;
  l.alle_regeln = 1;
  return 0;
}

int Is_Nad_Regel_Sichtbar(int teil, int position) {
  const NadAppEintrag* e = Aktueller_Eintrag();
  if (e == nullptr || teil > 9 || teil < 0) return 1;
  const auto& s = e->regel[teil];
  if (!s) return 1;
  return position >= 0 && position < static_cast<int>(s->size()) && (*s)[position] != '0' ? 1 : 0;
}

int Has_Nad_Regeln() {
  const NadAppEintrag* e = Aktueller_Eintrag();
  return e == nullptr ? 1 : e->hat_regeln;
}

int Nad_App_Gefunden() { return Liste().gefunden; }
int Is_Nad_Alle_Regeln_Sichtbar() { return Liste().alle_regeln; }
int Get_Nad_App_Maske() { return Liste().maske; }
int Get_Nad_App_Anzahl() { return static_cast<int>(Liste().eintraege.size()); }

const NadAppEintrag* Get_Nad_App_Eintrag(int i) {
  const AppListe& l = Liste();
  return i >= 0 && i < static_cast<int>(l.eintraege.size()) ? &l.eintraege[i] : nullptr;
}

void Reset_Nad_App_Liste() { Liste() = AppListe{}; }
