// Limit-case flags of the earth-pressure coefficients (see coefficients.h).
#include "earth/coefficient_limits.h"
#include "earth/state_block.h"

namespace {
int& Grenzfall = Earth_State.Grenzfall;
}

int Get_Beiwert_Grenzfall() { return Grenzfall; }
void Clear_Beiwert_Grenzfall() { Grenzfall = Grenzfall_Keiner; }

namespace earth::beiwert {

void Set_Grenzfall(int bits) { Grenzfall |= bits; }

double Endlich(double x, double ersatz) {
  if (std::isnan(x)) {
    Set_Grenzfall(Grenzfall_Ungueltige_Eingabe);
    return ersatz;
  }
  if (std::isinf(x)) {
    Set_Grenzfall(Grenzfall_Erdwiderstand_Unbegrenzt);
    return x > 0 ? Unbegrenzt : -Unbegrenzt;
  }
  return x;
}

bool Winkel_Endlich(double a, double b, double c, double d) {
  if (std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d)) return true;
  Set_Grenzfall(Grenzfall_Ungueltige_Eingabe);
  return false;
}

}  // namespace earth::beiwert
