// The working copy of the wall for one calculation.
#include "wallcalc/wall_copy.h"

#include <type_traits>

static_assert(std::is_trivially_copyable_v<StbBemop> && std::is_trivially_copyable_v<MwBemop>,
              "the option records are saved field by field");

int Begin_Kellerwand_Arbeitskopie(Kellerwand* original, KellerwandArbeitskopie* kopie) {
  if (original == nullptr || kopie == nullptr) return 0;
  kopie->hat_stb = original->Parameter.Stb != nullptr;
  kopie->hat_mw = original->Parameter.Mw != nullptr;
  if (kopie->hat_stb) kopie->stb = *original->Parameter.Stb;
  if (kopie->hat_mw) kopie->mw = *original->Parameter.Mw;
  Kellerwand& w = kopie->wand;
  w = *original;
  w.Bodenprofil = Bodenprofil{};
  Init_Bodenprofil(&w.Bodenprofil, 0, 0, 0, nullptr);
  Copy_Bodenprofil(&w.Bodenprofil, &original->Bodenprofil);
  w.Parameter.Boden = &w.Bodenprofil;
  original->Ergebnisse = KellerwandErgebnisse{};
  return 1;
}

void End_Kellerwand_Arbeitskopie(Kellerwand* original, KellerwandArbeitskopie* kopie) {
  if (original == nullptr || kopie == nullptr) return;
  Kellerwand& w = kopie->wand;
  original->Ergebnisse = w.Ergebnisse;
  w.Ergebnisse = KellerwandErgebnisse{};
  if (kopie->hat_stb && original->Parameter.Stb != nullptr) *original->Parameter.Stb = kopie->stb;
  if (kopie->hat_mw && original->Parameter.Mw != nullptr) *original->Parameter.Mw = kopie->mw;
  Free_Bodenprofil(&w.Bodenprofil);
  w.Bodenprofil = Bodenprofil{};
  w.Parameter.Boden = nullptr;
  w.Parameter.Stb = nullptr;
  w.Parameter.Mw = nullptr;
}
