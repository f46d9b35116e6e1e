// The field at which a text reader refused a file (see read_fault.h).
#include "base/read_fault.h"

#include <cmath>

namespace {
std::string Feld;
}  // namespace

bool Lesewert_Zulaessig(double value) { return std::isfinite(value) && std::fabs(value) <= LESEWERT_GRENZE; }

void Set_Lesefehler_Feld(const char* field) {
  if (Feld.empty() && field != nullptr) Feld = field;
}

const std::string& Get_Lesefehler_Feld() { return Feld; }

void Reset_Lesefehler_Feld() { Feld.clear(); }
