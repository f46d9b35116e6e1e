// Material partial safety factors and their override file "_BOP.EIN" (see material_factors.h).
#include "wall/material_factors.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/file_owner.h"
#include "base/working_files.h"
#include "standards/norm_codes.h"
#include "wall/state_block.h"

namespace {

double (&Paare)[4][2] = Wall_State.Material_Paare;
bool& Gelesen = Wall_State.Material_Gelesen;

// One pair " %lf%lf"; stored only when both factors read and are usable (finite, positive).
bool Read_Paar(FILE* f, double* paar) {
  double gc = 0.0;
  double gs = 0.0;
  if (std::fscanf(f, " %lf%lf", &gc, &gs) != 2) return false;
  if (!std::isfinite(gc) || !std::isfinite(gs) || gc <= 0.0 || gs <= 0.0) return false;
  paar[0] = gc;
  paar[1] = gs;
  return true;
}

void Read_Override_File() {
  FILE* f = Open_Prefixed_File("_BOP.EIN", "r");
  if (f != nullptr) {
    // The first line must be "V" and the version; only then are the pairs read.
    char zeile[256];
    int version = 0;
    if (std::fgets(zeile, sizeof zeile, f) != nullptr && std::sscanf(zeile, "V%d", &version) == 1) {
      if (std::strchr(zeile, '\n') == nullptr)  // the rest of a long first line
        for (int c = std::fgetc(f); c != EOF && c != '\n'; c = std::fgetc(f)) {
        }
      const int n = version > 1 ? 4 : 3;
      // A damaged pair ends the reading: the pairs after it keep their previous values.
      for (int i = 0; i < n && Read_Paar(f, Paare[i]); ++i) {
      }
    }
    Close_Owned_File(f);
  }
  Gelesen = true;  // also without a file: it is looked at once per process
}

}  // namespace

int Get_Material_Teilsicherheitsbeiwerte(int type_code, double* record) {
  if (!Gelesen) Read_Override_File();
  if (record == nullptr) return 0;
  if (type_code > NACHWEIS_FAMILIE_DIN1045_1) {
    record[0] = 1.0;
    record[1] = 1.0;
    for (int i = 0; i < 4; ++i) {
      record[2 + 2 * i] = Paare[i][0];
      record[3 + 2 * i] = Paare[i][1];
    }
  } else if (type_code == 1 || type_code == 9) {
    record[0] = 0.0;
    record[1] = 1.75;
    for (int i = 2; i < KW_MATERIALFAKTOREN; ++i) record[i] = 1.0;
  } else {
    for (int i = 0; i < KW_MATERIALFAKTOREN; ++i) record[i] = 1.0;
  }
  return 0;
}

void Reset_Material_Teilsicherheitsbeiwerte() {
  for (int i = 0; i < 4; ++i) {
    Paare[i][0] = KW_GAMMA_VORGABE[i][0];
    Paare[i][1] = KW_GAMMA_VORGABE[i][1];
  }
  Gelesen = false;
}
