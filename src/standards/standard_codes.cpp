// Standard codes of design checks: decoding into check kind and standard family, and the
// edition switch of DIN 1045-1 and the DIN-Fachberichte.
#include "standards/standard_codes.h"
#include "standards/state_block.h"

#include <initializer_list>

namespace {

int& Norm_Ausgabe = Standards_State.Geladen.Norm_Ausgabe;

enum FamilyFlag { FLAG_NONE, FLAG_A, FLAG_B, FLAG_D };

struct Decoding {
  int code;     // check kind, or 0
  FamilyFlag flag;
  int result;   // 1 newer standard, 0 DIN 1045 (7.88) or unknown
};

// One row of the decoding table: codes von..bis become code - abzug (or the fixed kind when
// abzug is negative: -kind), with its family flag and the result.
struct NormcodeZeile {
  int von, bis;
  int abzug;
  FamilyFlag flag;
  int result;
};

constexpr NormcodeZeile Normcode_Tabelle[] = {
    {1, 3, 0, FLAG_NONE, 0},   {7, 9, 0, FLAG_NONE, 0},      // DIN 1045 (7.88)
    {31, 35, 30, FLAG_NONE, 1}, {37, 39, 30, FLAG_NONE, 1},  // DIN 1045-1
    {41, 45, 40, FLAG_B, 1},    {47, 49, 40, FLAG_B, 1},     // EN 1992-1-1
    {61, 64, 60, FLAG_A, 1},    {67, 69, 60, FLAG_A, 1},     // DIN-Fachbericht 102
    {71, 71, -11, FLAG_NONE, 1}, {72, 72, -17, FLAG_NONE, 1}, // DIN 1045-1, special kinds
    {81, 81, -11, FLAG_B, 1},   {82, 82, -17, FLAG_B, 1},    // EN 1992-1-1, special kinds
    {91, 94, 90, FLAG_D, 1},    {97, 99, 90, FLAG_D, 1},     // EN 1992-2
};

Decoding Decode(int code) {
  for (const NormcodeZeile& z : Normcode_Tabelle)
    if (code >= z.von && code <= z.bis) return {z.abzug < 0 ? -z.abzug : code - z.abzug, z.flag, z.result};
  return {0, FLAG_NONE, 0};
}

}  // namespace

int Decode_Normcode(int* code, int* flag_a, int* flag_b, int* flag_c, int* flag_d) {
  for (int* f : {flag_a, flag_b, flag_c, flag_d})
    if (f) *f = 0;
  if (!code) return 0;
  Decoding d = Decode(*code);
  *code = d.code;
  if (flag_a && d.flag == FLAG_A) *flag_a = 1;
  if (flag_b && d.flag == FLAG_B) *flag_b = 1;
  if (flag_d && d.flag == FLAG_D) *flag_d = 1;
  return d.result;
}

int Get_Normcode_Basis(int code) { return Decode(code).code; }

int Get_Stb_Normcode(int decode_result, int flag_a, int flag_b, int flag_c, int flag_d) {
  if (!decode_result) return STB_NORM_DIN1045_1988;
  if (flag_a) return STB_NORM_DIN_FB102;
  if (flag_b) return STB_NORM_EN1992_1_1;
  if (flag_d) return STB_NORM_EN1992_2;
  if (flag_c) return STB_NORM_OENORM_B4700;
  return STB_NORM_DIN1045_1;
}

int Get_Stb_Normcode_Of(int standard_code) {
  int a, b, c, d;
  int r = Decode_Normcode(&standard_code, &a, &b, &c, &d);
  return Get_Stb_Normcode(r, a, b, c, d);
}

void Set_Norm_Ausgabe(int ausgabe) { Norm_Ausgabe = ausgabe; }
int Get_Norm_Ausgabe() { return Norm_Ausgabe; }
void Reset_Norm_Ausgabe() { Norm_Ausgabe = 1; }
