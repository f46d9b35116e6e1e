// The combination of the wall's shear block (see shear_governing_combination.h).
#include "rcbridge/shear_governing_combination.h"

#include <cmath>

#include "rcdesign/design_record.h"

namespace {

constexpr double TOLERANZ = 0.001;

double Verhaeltnis(const StbSchubKandidat& k) {
  if (k.V_Rd_ct > 0.0) return k.V_Ed / k.V_Rd_ct;
  return k.V_Ed > 0.0 ? HUGE_VAL : 0.0;
}

}  // namespace

bool Schub_Buegel_Vorrang(const StbSchubKandidat& neu, const StbSchubKandidat& alt) {
  if (neu.asw > alt.asw + TOLERANZ) return true;
  if (std::fabs(neu.asw - alt.asw) > TOLERANZ) return false;
  if (neu.N > alt.N + TOLERANZ) return true;
  if (std::fabs(neu.N - alt.N) > TOLERANZ) return false;
  return neu.V_Ed > alt.V_Ed + TOLERANZ;
}

bool Schub_Ohne_Buegel_Vorrang(const StbSchubKandidat& neu, const StbSchubKandidat& alt) {
  const double a = Verhaeltnis(neu), b = Verhaeltnis(alt);
  if (a == b) return neu.V_Rd_ct < alt.V_Rd_ct;
  // Equal up to the rounding of the quotients.
  if (std::isfinite(a) && std::isfinite(b) && std::fabs(a - b) <= 1e-9 * std::fmax(a, b))
    return neu.V_Rd_ct < alt.V_Rd_ct;
  return a > b;
}

// The shear values of combination `i` for the point's shear block, and of the combination
// `i_ausnutzung` of the largest V_Ed / V_Rd,max (see `Schub_Massgebend`).
void Set_Schub_Massgebend(const StbBemessungsSatz* satz, int i, int i_ausnutzung,
                          KellerwandStbErgebnis* erg) {
  if (i < 0 || i >= satz->Anzahl_Lastkombinationen) return;
  const StbKombinationsErgebnis& r = satz->Kombinationsergebnisse[i];
  const StbLastkombination& L = satz->Lastkombinationen[i];
  const bool strebe = r.VRd_max > 0.0;
  KellerwandStbErgebnis::SchubKombination& k = erg->Schub_Massgebend;
  k.Regel = (r.Schub[0] > 0.001 ? STB_SCHUB_BUEGEL : 0) |
            ((r.Flags_2 & STB_KOMB2_SCHUB_VMIN) ? STB_SCHUB_VMIN : 0) |
            ((r.Flags_2 & STB_KOMB2_SCHUB_ZUSTAND_I) ? STB_SCHUB_ZUSTAND_I : 0) |
            ((r.Flags_2 & STB_KOMB2_SCHUB_VRDCT_BEGRENZT) ? STB_SCHUB_VRDCT_BEGRENZT : 0) |
            ((r.Flags & STB_KOMB_SCHUB_MINDEST) && r.Schub[0] > 0.001 ? STB_SCHUB_MINDEST : 0) |
            ((r.Flags & STB_KOMB_SCHUB_ZUGGLIED) ? STB_SCHUB_ZUGGLIED : 0);
  if (strebe && (r.Flags_2 & STB_KOMB2_SCHUB_HEBELARM_BEGRENZT)) {
    k.Regel |= STB_SCHUB_HEBELARM_BEGRENZT;
    if (r.Flags_2 & STB_KOMB2_SCHUB_HEBELARM_CVD) k.Regel |= STB_SCHUB_HEBELARM_CVD;
  }
  k.N_Ed = L.Faktor * L.N;
  k.V_Ed = r.VEd;
  k.V_Rd_ct = r.Schub[6];
  k.V_Rd_max = strebe ? r.VRd_max : -1.0;
  k.theta = strebe ? r.Schub[1] : -1.0;
  k.cot_theta = strebe ? r.Schub[2] : 0.0;
  k.z = strebe && r.Schub_z > 0.0 ? r.Schub_z : -1.0;
  k.rho_l = (r.Flags_2 & STB_KOMB2_SCHUB_ZUSTAND_I) ? -1.0 : r.Schub_rho_l;
  k.asw_min = r.Schub[7];
  if (i_ausnutzung >= 0 && i_ausnutzung < satz->Anzahl_Lastkombinationen) {
    const StbKombinationsErgebnis& a = satz->Kombinationsergebnisse[i_ausnutzung];
    const StbLastkombination& La = satz->Lastkombinationen[i_ausnutzung];
    const bool strebe_a = a.VRd_max > 0.0;
    erg->Schub_Groesste_Ausnutzung = {La.Faktor * La.N,
                                      a.VEd,
                                      a.VRd_max,
                                      La.Faktor * La.M,
                                      strebe_a ? a.Schub[1] : -1.0,
                                      strebe_a && a.Schub_z > 0.0 ? a.Schub_z : -1.0};
  }
}
