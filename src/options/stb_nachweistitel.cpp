// Titles of the reinforced-concrete checks (see stb_nachweistitel.h).
#include "options/stb_nachweistitel.h"

#include <cstdio>
#include <cstring>

#include "text/cp850.h"
#include "standards/norm_names.h"

StbNachweisTitelTabelle StbNachweisTitel = {};

namespace {

// Standard codes of the name suffix (as Get_Norm_Name knows them).
constexpr int NORM_DIN1045_88 = 0;
constexpr int NORM_DIN1045_1 = 1;
constexpr int NORM_DIN_FB102 = 2;
constexpr int NORM_EC2 = 4;

struct Titel {
  int index;
  const char* text;
  int norm;
};

constexpr const char* BIEGUNG = "Biege- und Schubbemessung";
constexpr const char* RISS = "Rissnachweis";
constexpr const char* BIEGUNG_TH2 = "Biege- und Schubbemessung (Th.II.O.)";
constexpr const char* BRAND = "Brandschutzbemessung";
constexpr const char* BRAND_KNICK = "Brandschutzbemessung (Knicksicherheit)";
constexpr const char* DURCHBIEGUNG = "Durchbiegungsnachweis";
constexpr const char* KNICKSICHERHEIT = "Nachweis der Knicksicherheit";
constexpr const char* SPANNUNG = "Spannungsnachweis";
constexpr const char* ERMUEDUNG = "Ermüdungsnachweis"_cp;

// The checks of DIN 1045-1, EN 1992-1-1 and DIN-Fachbericht 102 by last digit (no
// watertightness check in the last two).
#define STB_NEUE_NORM(basis, norm)                                                             \
  {basis + 1, BIEGUNG, norm}, {basis + 2, RISS, norm}, {basis + 3, ERMUEDUNG, norm},           \
      {basis + 4, SPANNUNG, norm}, {basis + 7, KNICKSICHERHEIT, norm},                         \
      {basis + 8, DURCHBIEGUNG, norm}, { basis + 9, BIEGUNG_TH2, norm }

constexpr Titel Titel_Tabelle[] = {
    {1, BIEGUNG, NORM_DIN1045_88},
    {2, RISS, NORM_DIN1045_88},
    {3, "Schwingbreitennachweis", NORM_DIN1045_88},
    {7, "Knicksicherheitsnachweis", NORM_DIN1045_88},
    {8, DURCHBIEGUNG, NORM_DIN1045_88},
    {9, BIEGUNG_TH2, NORM_DIN1045_88},
    STB_NEUE_NORM(30, NORM_DIN1045_1),
    {35, "Dichtigkeitsnachweis", NORM_DIN1045_1},
    STB_NEUE_NORM(40, NORM_EC2),
    STB_NEUE_NORM(60, NORM_DIN_FB102),
    {71, BRAND, NORM_DIN1045_1},
    {72, BRAND_KNICK, NORM_DIN1045_1},
    {81, BRAND, NORM_EC2},
    {82, BRAND_KNICK, NORM_EC2},
};

#undef STB_NEUE_NORM

}  // namespace

StbNachweisTitelTabelle& Set_Stb_Nachweistitel(int mode) {
  for (char* slot : StbNachweisTitel) std::snprintf(slot, STB_NACHWEISTITEL_GROESSE, "???");
  for (const Titel& t : Titel_Tabelle) {
    char* slot = StbNachweisTitel[t.index];
    if (mode <= 0)
      std::snprintf(slot, STB_NACHWEISTITEL_GROESSE, "%s", t.text);
    else
      std::snprintf(slot, STB_NACHWEISTITEL_GROESSE, "%s n. %s", t.text,
                    Get_Norm_Name(t.norm, mode >= 2 ? 1 : 0, 1));
  }
  return StbNachweisTitel;
}

void Reset_Stb_Nachweistitel() { std::memset(StbNachweisTitel, 0, sizeof StbNachweisTitel); }
