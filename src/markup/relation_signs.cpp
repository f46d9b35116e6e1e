// Relation signs of check results in the report font.
#include "markup/relation_signs.h"

const char* Get_Relation_Sign_LE(float a, float b) {
  if (a < b) return "<";
  if (a > b) return ">";
  return "\xF3";
}

const char* Get_Relation_Sign_GE(float a, float b) {
  if (a > b) return ">";
  if (a < b) return "<";
  return "\xF2";
}

bool Is_Strict_Relation_Sign(const char* sign) { return sign != nullptr && (sign[0] == '<' || sign[0] == '>'); }

DifferingDecimals Relation_Sign_Decimals(const char* sign, double a, int na, double b, int nb, int a_most) {
  return Is_Strict_Relation_Sign(sign) ? Strict_Sign_Decimals(a, na, b, nb, a_most) : DifferingDecimals{na, nb};
}
