// Words of the wall's load input (see load_words.h).
#include "report/load_words.h"

#include <array>

#include "text/cp850.h"

namespace {

// The action words indexed by value, 0 to 5; the literals with umlauts go through the CP850
// conversion.
constexpr std::array<const char*, 6> Einwirkung = {"design", "-------", "ständig"_cp, "veränderlich"_cp,
                                                   "Sonderlast", "Erdbeben"};
constexpr std::array<const char*, 6> Kategorie = {"A/B", "C/D", "E", "--", "S", "--"};

// Returns the entry for a value from 0 to N-1 and UNBEKANNTES_WORT for a negative or too large
// value, so a value from the input never indexes past the array.
template <std::size_t N>
const char* Word(const std::array<const char*, N>& table, int value) {
  if (value < 0 || value >= static_cast<int>(N)) return UNBEKANNTES_WORT;
  return table[value];
}

}  // namespace

const char* Get_Einwirkung_Wort(int art) { return Word(Einwirkung, art); }
const char* Get_Kategorie_Wort(int kategorie) { return Word(Kategorie, kategorie); }
