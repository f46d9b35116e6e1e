// Creep and shrinkage of the concrete options from their inputs (see stb_bemop_kriechen.h).
#include "bemop/stb_bemop_kriechen.h"

#include "bemop/state_block.h"
#include "standards/creep_shrinkage.h"
#include "standards/norm_codes.h"

#include <algorithm>
#include <cmath>

namespace {

constinit KriechTeilform& Teilform = Bemop_State.Kriech_Teilform;
constinit KriechBerechnenGesichert& Gesichert_Din = Bemop_State.Kriech_Gesichert_Din;
constinit KriechBerechnenGesichert& Gesichert_Ec = Bemop_State.Kriech_Gesichert_Ec;

}  // namespace

KriechTeilform& Get_Kriech_Teilform() { return Teilform; }

KriechBerechnenGesichert& Get_Kriech_Berechnen_Gesichert(int standard_code) {
  return standard_code == BEMOP_SEITE_EC ? Gesichert_Ec : Gesichert_Din;
}

void Reset_Kriech_Teilform() {
  Teilform = KriechTeilform{};
  Gesichert_Din = Gesichert_Ec = KriechBerechnenGesichert{};
}

KriechBerechnung Get_Kriech_Berechnung(int standard_code, double phi, double eps_cs, double fcm, double fck) {
  KriechBerechnung b;
  b.eingaben = Teilform;
  b.eingaben.luftfeuchte = std::clamp(Teilform.luftfeuchte, 40.0, 100.0);
  const KriechBerechnenGesichert& boxen = Get_Kriech_Berechnen_Gesichert(standard_code);
  if (!boxen.phi && !boxen.eps_cs) return b;
  const KriechTeilform& e = b.eingaben;
  const int norm_vorher = Get_Kriech_Norm();
  Set_Kriech_Norm(standard_code);
  if (boxen.phi) {
    const double wert = Calc_Kriechzahl(e.luftfeuchte, e.zement_klasse, e.h0 * 10.0, e.t0, KRIECH_T_UNENDLICH, fcm);
    b.phi = std::fabs(wert - phi) < 0.0005 + 1e-9 ? 1 : 0;
  }
  if (boxen.eps_cs) {
    const double wert =
        Calc_Schwindmass(e.luftfeuchte, e.zement_klasse, e.h0 * 10.0, 0.0, KRIECH_T_UNENDLICH, fcm, fck);
    b.eps_cs = std::fabs(wert - eps_cs) < 0.0005 + 1e-9 ? 1 : 0;
  }
  Set_Kriech_Norm(norm_vorher);
  return b;
}
