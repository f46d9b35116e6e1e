// Masonry unit table (see mauerstein_table.h): constant rows per unit kind.
#include "bemop/mauerstein_table.h"

#include "bemop/state_block.h"
#include "text/cp850.h"

#include <cstdio>
#include <span>

namespace {

struct Stein {
  const char* name;
  const char* kurzname;
  const char* regelwerk;
  int steinart;
  int zulassung;
  int eintrag;  // entry number
};

constexpr Stein ZIEGEL[] = {
    {"Vollziegel", "Mz", "EN 771-1", 2, 0, 0},
    {"Hochlochziegel", "HLz", "EN 771-1", 1, 0, 1},
    {"Hochlochziegel mit Lochung A", "HLzA", "EN 771-1", 1, 0, 2},
    {"Hochlochziegel mit Lochung B", "HLzB", "EN 771-1", 1, 0, 3},
    {"Hochlochziegel mit Lochung E", "HLzE", "DIN 20000-401", 1, 0, 38},
    {"Leichthochlochziegel W mit Lochung B", "HLzW", "EN 771-1", 1, 0, 4},
    {"Mauertafelziegel", "HLzT", "EN 771-1", 1, 0, 5},
    {"Vollklinker", "KMz", "EN 771-1", 2, 0, 6},
    {"Hochlochklinker", "KHLz", "EN 771-1", 1, 0, 7},
    {"Keramik-Vollklinker", "KK", "EN 771-1", 2, 0, 8},
    {"Keramik-Hochlochklinker", "KHK", "EN 771-1", 1, 0, 9},
    {"Höhenausgleichsziegel"_cp, "HA", "EN 771-1", 2, 0, 10},
    {"U-Schalen", "U", "EN 771-1", 2, 0, 11},
    {"Planvollziegel", "PMz", "EN 771-1", 2, 0, 12},
    {"Planhochlochziegel mit Lochung A", "PHLzA", "EN 771-1", 1, 0, 13},
    {"Planhochlochziegel mit Lochung B", "PHLzB", "DIN 20000-401", 1, 0, 14},
    {"Planhochlochziegel mit Lochung E", "PHLzE", "EN 771-1", 1, 0, 39},
    {"Mauertafel-Planziegel", "PHLzT", "EN 771-1", 1, 0, 15},
    {"Planklinker", "PKMz", "EN 771-1", 2, 0, 16},
    {"Poroton-Planhochlochziegel-T", "Plan-T", "Z-17.1-678", 1, 1, 17},
    {"Poroton-T8-/T9-Planziegel", "T8/T9", "Z-17.1-982/Z-17.1-67", 1, 1, 18},
    {"Poroton-Planhochlochziegel-T10", "T10", "Z-17.1-890", 1, 1, 19},
    {"Poroton-Planhochlochziegel-T12", "T12", "Z-17.1-877", 1, 1, 20},
    {"Poroton-T14-Planhochlochziegel", "T14", "Z-17.1-651", 1, 1, 21},
    {"Poroton-T16-Planhochlochziegel", "T16", "Z-17.1-651", 1, 1, 22},
    {"Poroton-S9-Planziegel", "S9", "Z-17.1-1058", 1, 1, 23},
    {"Poroton-S10-Planziegel", "S10", "Z-17.1-1017", 1, 1, 24},
    {"Poroton-S11-0,9", "S11", "Z-17.1-812", 1, 1, 25},
};

constexpr Stein KALKSANDSTEIN[] = {
    {"KS-Vollsteine (h ≤ 123 mm)"_cp, "KS", "EN 771-2", 2, 0, 0},
    {"KS-Lochsteine (h ≤ 123 mm)"_cp, "KS L", "EN 771-2", 1, 0, 1},
    {"KS-R-Steine (h ≤ 113 mm)"_cp, "KS-R", "EN 771-2", 2, 0, 2},
    {"KS-R-Blocksteine (123 mm < h ≤ 238 mm)"_cp, "KS-R", "EN 771-2", 2, 0, 3},
    {"KS-R-Hohlblocksteine (123 mm < h ≤ 238 mm)"_cp, "KS L-R", "EN 771-2", 0, 0, 4},
    {"KS-R-Plansteine", "KS-R P", "EN 771-2", 2, 0, 5},
    {"KS-R-Plansteine (Lochsteine)", "KS L-R P", "EN 771-2", 1, 0, 6},
    {"KS-R-Planelemente", "KS XL", "EN 771-2", 2, 0, 7},
    {"KS-ISO Kimmsteine", "KS ISO", "EN 771-2", 2, 0, 8},
    {"KS-U-Schalen", "KS-U", "EN 771-2", 2, 0, 9},
    {"KS-Vormauersteine (Vollsteine)", "KS Vm", "EN 771-2", 2, 0, 10},
    {"KS-Vormauersteine (Lochsteine)", "KS Vm L", "EN 771-2", 1, 0, 11},
    {"KS-Verblender (Vollsteine)", "KS Vb", "EN 771-2", 2, 0, 12},
    {"KS-Verblender (Lochsteine)", "KS Vb L", "EN 771-2", 1, 0, 13},
    {"KS-Fasensteine", "KS-F", "EN 771-2", 2, 0, 14},
    {"KS-Bauplatten", "KS-BP", "EN 771-2", 2, 0, 15},
};

constexpr Stein LEICHTBETON[] = {
    {"Hohlblöcke aus Leichtbeton"_cp, "Hbl", "EN 771-3", 0, 0, 0},
    {"Vollsteine aus Leichtbeton", "V", "EN 771-3", 2, 0, 1},
    {"Vollblöcke aus Leichtbeton"_cp, "Vbl", "EN 771-3", 2, 0, 2},
    {"Vollblöcke aus Leichtbeton mit Schlitzen"_cp, "Vbl S", "EN 771-3", 2, 0, 3},
    {"Vollblöcke aus Leichtbeton mit Schlitzen und Wärmedämmung"_cp, "Vbl SW", "EN 771-3", 2, 0, 4},
};

constexpr Stein BETON[] = {
    {"Hohlblöcke aus Beton"_cp, "Hbn", "EN 771-3", 0, 0, 0},
    {"T-Hohlblöcke aus Beton (T-förmig)"_cp, "Tbn", "EN 771-3", 0, 0, 1},
    {"Vollblöcke aus Beton"_cp, "Vbn", "EN 771-3", 2, 0, 2},
    {"Vollsteine aus Beton", "Vn", "EN 771-3", 2, 0, 3},
    {"Vormauersteine aus Beton", "Vm", "EN 771-3", 2, 0, 4},
    {"Vormauerblöcke aus Beton"_cp, "Vmb", "EN 771-3", 2, 0, 5},
};

constexpr Stein PORENBETON[] = {
    {"Porenbeton-Plansteine", "PP", "EN 771-4", 2, 0, 0},
    {"Porenbeton-Blocksteine", "PB", "EN 771-4", 2, 0, 1},
    {"Porenbeton-Bauplatten", "Ppl", "EN 771-4", 2, 0, 2},
    {"Porenbeton-Planbauplatten", "PPpl", "EN 771-4", 2, 0, 3},
    {"Porenbeton-Planblöcke W"_cp, "PPW", "EN 771-4", 2, 0, 4},
    {"Porenbeton-Planelemente", "PPEW", "EN 771-4", 2, 0, 5},
    {"Porenbeton-Systemwandelemente", "PPSW", "EN 771-4", 2, 0, 6},
};

constexpr std::span<const Stein> SORTEN[MAUERSTEIN_SORTEN] = {ZIEGEL, KALKSANDSTEIN, LEICHTBETON,
                                                              BETON, PORENBETON};

// The row, or null outside the table (the row taken as unsigned, as the table is indexed).
const Stein* Finde(int steinsorte, int zeile) {
  if (steinsorte < 0 || steinsorte >= MAUERSTEIN_SORTEN) return nullptr;
  const auto sorte = SORTEN[steinsorte];
  if (static_cast<unsigned>(zeile) >= sorte.size()) return nullptr;
  return &sorte[zeile];
}

constinit MauersteinZeile& Geteilte_Zeile = Bemop_State.Mauerstein_Zeile;

}  // namespace

int Get_Mauerstein_Zeilen(int steinsorte) {
  if (steinsorte < 0 || steinsorte >= MAUERSTEIN_SORTEN) return 0;
  return static_cast<int>(SORTEN[steinsorte].size());
}

const MauersteinZeile* Get_Mauerstein_Zeile(int steinsorte, int zeile) {
  MauersteinZeile& z = Geteilte_Zeile;
  const Stein* s = Finde(steinsorte, zeile);
  std::snprintf(z.name, sizeof z.name, "%s", s ? s->name : "???");
  std::snprintf(z.kurzname, sizeof z.kurzname, "%s", s ? s->kurzname : "");
  std::snprintf(z.regelwerk, sizeof z.regelwerk, "%s", s ? s->regelwerk : "");
  z.steinart = s ? s->steinart : 0;
  // Approvals exist for clay and calcium-silicate units only.
  z.zulassung = s && steinsorte <= 1 ? s->zulassung : 0;
  return &z;
}

int Get_Mauerstein_Wert(int steinsorte, int zeile) {
  return Get_Mauerstein_Zeile(steinsorte, zeile)->zulassung;
}

int Get_Mauerstein_Eintrag(int steinsorte, int zeile) {
  const Stein* s = Finde(steinsorte, zeile);
  return s ? s->eintrag : -1;
}

int Check_Mauerstein_Art(int steinsorte, int zeile) {
  if (steinsorte != 0) return 0;
  const int e = Get_Mauerstein_Eintrag(0, zeile);
  return (e >= 12 && e <= 24) || (e >= 26 && e <= 36) || e == 39 ? 1 : 0;
}
