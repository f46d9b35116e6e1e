// Titles of the masonry check groups (see mw_nachweistitel.h).
#include "bemop/mw_nachweistitel.h"

#include <cstdio>
#include <cstring>

#include "bemop/state_block.h"
#include "text/cp850.h"
#include "standards/norm_codes.h"

constinit MwNachweisTitelTabelle& MwNachweisTitel = Bemop_State.Mw_Nachweistitel;

namespace {

struct Gruppe {
  int code_din;  // DIN 1053-100
  int code_ec;   // EN 1996
  const char* titel;
};

constexpr Gruppe Gruppen[] = {
    {Make_Wand_Pruefcode(false, NACHWEIS_BEMESSUNG), Make_Wand_Pruefcode(true, NACHWEIS_BEMESSUNG),
     "Standsicherheitsnachweise"},
    {Make_Wand_Pruefcode(false, NACHWEIS_RISS), Make_Wand_Pruefcode(true, NACHWEIS_RISS),
     "Grenzlastnachweis"},
    {Make_Wand_Pruefcode(false, NACHWEIS_SPANNUNG), Make_Wand_Pruefcode(true, NACHWEIS_SPANNUNG),
     "Nachweis der planmäßigen Exzentrizität"_cp},
};

// Suffixes by mode 0, 1, 2.
constexpr const char* Zusatz_Din[3] = {"", " n. DIN 1053-100", " n. DIN 1053-100 (9.07)"};
constexpr const char* Zusatz_Ec[3] = {"", " n. DIN EN 1996-1-1", " n. DIN EN 1996-1-1 (2.13)"};

}  // namespace

MwNachweisTitelTabelle& Set_Mw_Nachweistitel(int mode) {
  const int m = mode <= 0 ? 0 : mode == 1 ? 1 : 2;
  for (char* titel : MwNachweisTitel) std::snprintf(titel, MW_NACHWEISTITEL_GROESSE, "???");
  for (const Gruppe& g : Gruppen) {
    std::snprintf(MwNachweisTitel[g.code_din], MW_NACHWEISTITEL_GROESSE, "%s%s", g.titel, Zusatz_Din[m]);
    std::snprintf(MwNachweisTitel[g.code_ec], MW_NACHWEISTITEL_GROESSE, "%s%s", g.titel, Zusatz_Ec[m]);
  }
  return MwNachweisTitel;
}

void Reset_Mw_Nachweistitel() { std::memset(MwNachweisTitel, 0, sizeof MwNachweisTitel); }
