// The input check at a sheet's OK (see sheet_check.h).
#include "app/sheet_check.h"

#include <string>

#include "wall/error_boxes.h"
#include "wall/kellerwand.h"

bool Refuse_Sheet_Values(const Kellerwand* wall, KwBlatt blatt) {
  if (wall == nullptr) return false;
  std::string grund;
  if (Check_Kellerwand_Blatt(wall, blatt, &grund) == 0) return false;
  if (grund.empty()) Show_Datenfehler();
  else Show_Datenfehler(grund);
  return true;
}

const Kellerwand* Wall_Of_Block(const void* block) {
  const Kellerwand& w = Kellerwand_Data;
  const bool own = block == &w || block == &w.Lasten || block == &w.Druck || block == &w.Parameter;
  return own ? &w : nullptr;
}
