// Titles of the reinforced-concrete checks (see stb_nachweistitel.h).
#include "bemop/stb_nachweistitel.h"

#include <cstdio>
#include <cstring>

#include "bemop/state_block.h"
#include "text/cp850.h"
#include "standards/norm_codes.h"
#include "standards/norm_names.h"

constinit StbNachweisTitelTabelle& StbNachweisTitel = Bemop_State.Stb_Nachweistitel;

namespace {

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
    {1, BIEGUNG, NORM_DIN1045_1988},
    {2, RISS, NORM_DIN1045_1988},
    {3, "Schwingbreitennachweis", NORM_DIN1045_1988},
    {7, "Knicksicherheitsnachweis", NORM_DIN1045_1988},
    {8, DURCHBIEGUNG, NORM_DIN1045_1988},
    {9, BIEGUNG_TH2, NORM_DIN1045_1988},
    STB_NEUE_NORM(NACHWEIS_FAMILIE_DIN1045_1, NORM_DIN1045_1),
    {35, "Dichtigkeitsnachweis", NORM_DIN1045_1},
    STB_NEUE_NORM(NACHWEIS_FAMILIE_EUROCODE, NORM_EN1992_1_1),
    STB_NEUE_NORM(NACHWEIS_FAMILIE_DIN_FB102, NORM_DIN_FB102),
    {71, BRAND, NORM_DIN1045_1},
    {72, BRAND_KNICK, NORM_DIN1045_1},
    {81, BRAND, NORM_EN1992_1_1},
    {82, BRAND_KNICK, NORM_EN1992_1_1},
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
