// The working copy of the wall for one calculation.
#include "wallcalc/wall_copy.h"

#include <type_traits>

#include "app/kellerwand.h"
#include "options/mw_bemop.h"
#include "options/stb_bemop.h"

static_assert(std::is_trivially_copyable_v<StbBemop> && std::is_trivially_copyable_v<MwBemop>,
              "the option records are copied field by field");

int Begin_Kellerwand_Arbeitskopie(Kellerwand* original, Kellerwand* copy) {
  if (original == nullptr || copy == nullptr) return 0;
  StbBemop* stb = nullptr;
  MwBemop* mw = nullptr;
  if (original->Parameter.Stb != nullptr && (stb = Create_StbBemop()) == nullptr) return 0;
  if (original->Parameter.Mw != nullptr && (mw = Create_MwBemop()) == nullptr) {
    Free_StbBemop(stb);
    return 0;
  }
  if (stb != nullptr) *stb = *original->Parameter.Stb;
  if (mw != nullptr) *mw = *original->Parameter.Mw;
  *copy = *original;
  copy->Bodenprofil = Bodenprofil{};
  Init_Bodenprofil(&copy->Bodenprofil, 0, 0, 0, nullptr);
  Copy_Bodenprofil(&copy->Bodenprofil, &original->Bodenprofil);
  copy->Parameter.Boden = &copy->Bodenprofil;
  copy->Parameter.Stb = stb;
  copy->Parameter.Mw = mw;
  original->Ergebnisse = KellerwandErgebnisse{};
  return 1;
}

void End_Kellerwand_Arbeitskopie(Kellerwand* original, Kellerwand* copy) {
  if (original == nullptr || copy == nullptr) return;
  original->Ergebnisse = copy->Ergebnisse;
  copy->Ergebnisse = KellerwandErgebnisse{};
  Free_Bodenprofil(&copy->Bodenprofil);
  Free_StbBemop(copy->Parameter.Stb);
  Free_MwBemop(copy->Parameter.Mw);
  copy->Parameter.Stb = nullptr;
  copy->Parameter.Mw = nullptr;
  copy->Parameter.Boden = nullptr;
}
