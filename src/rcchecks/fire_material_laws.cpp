// Temperature-dependent laws of concrete and reinforcing steel, EN 1992-1-2 and ENV 1992-1-2.
#include "rcchecks/fire_material_laws.h"

#include "base/interpolation.h"

namespace brand_tabellen {
// EN 1992-1-2 Table 3.1: kc = fc,θ/fck of normal-weight concrete.
constexpr Temperaturtabelle kc_kiesel_en = {1.0, 1.0, 0.95, 0.85, 0.75, 0.60, 0.45, 0.30, 0.15, 0.08, 0.04, 0.01, 0.0};
constexpr Temperaturtabelle kc_kalk_en = {1.0, 1.0, 0.97, 0.91, 0.85, 0.74, 0.60, 0.43, 0.27, 0.15, 0.06, 0.02, 0.0};
// EN 1992-1-2 Table 6.1N: high-strength concrete, classes 1 to 3.
constexpr Temperaturtabelle kc_hochfest_1 = {1.0, 0.90, 0.90, 0.85, 0.75, 0.60, 0.45, 0.30, 0.15, 0.08, 0.04, 0.01, 0.0};
constexpr Temperaturtabelle kc_hochfest_2 = {1.0, 0.75, 0.75, 0.75, 0.75, 0.60, 0.45, 0.30, 0.15, 0.08, 0.04, 0.01, 0.0};
constexpr Temperaturtabelle kc_hochfest_3 = {1.0, 0.75, 0.70, 0.65, 0.45, 0.30, 0.25, 0.20, 0.15, 0.08, 0.04, 0.01, 0.0};
// ENV 1992-1-2 Table 3.1.
constexpr Temperaturtabelle kc_kiesel_env = {1.0, 0.95, 0.90, 0.85, 0.75, 0.60, 0.45, 0.30, 0.15, 0.08, 0.04, 0.01, 0.0};
constexpr Temperaturtabelle kc_kalk_env = {1.0, 0.97, 0.94, 0.91, 0.85, 0.74, 0.60, 0.43, 0.27, 0.15, 0.06, 0.02, 0.0};
// Strain at peak stress εc1,θ (EN / ENV) and ultimate strain εcu1,θ.
constexpr Temperaturtabelle ec1_en = {0.0025, 0.004, 0.0055, 0.007, 0.010, 0.015, 0.025,
                                      0.025,  0.025, 0.025,  0.025, 0.025, 0.0};
constexpr Temperaturtabelle ec1_env = {0.0025, 0.0035, 0.0045, 0.006, 0.0075, 0.0095, 0.0125,
                                       0.014,  0.0145, 0.015,  0.015, 0.015,  0.0};
constexpr Temperaturtabelle ecu1 = {0.0200, 0.0225, 0.0250, 0.0275, 0.0300, 0.0325, 0.0350,
                                    0.0375, 0.0400, 0.0425, 0.0450, 0.0475, 0.0};
// EN 1992-1-2 Table 3.2a: reinforcing steel hot rolled, cold worked, and class X (Table 3.2b).
constexpr Temperaturtabelle ks_warm = {1.0, 1.0, 1.0, 1.0, 1.0, 0.78, 0.47, 0.23, 0.11, 0.06, 0.04, 0.02, 0.0};
constexpr Temperaturtabelle ks_kalt = {1.0, 1.0, 1.0, 1.0, 0.94, 0.67, 0.40, 0.12, 0.11, 0.08, 0.05, 0.03, 0.0};
constexpr Temperaturtabelle ks_x = {1.0, 1.0, 1.0, 1.0, 0.90, 0.70, 0.47, 0.23, 0.11, 0.06, 0.04, 0.02, 0.0};
constexpr Temperaturtabelle kp_warm = {1.0, 1.0, 0.81, 0.61, 0.42, 0.36, 0.18, 0.07, 0.05, 0.04, 0.02, 0.01, 0.0};
constexpr Temperaturtabelle kp_kalt = {1.0, 0.96, 0.92, 0.81, 0.63, 0.44, 0.26, 0.08, 0.06, 0.05, 0.03, 0.02, 0.0};
constexpr Temperaturtabelle kp_x = {1.0, 1.0, 0.87, 0.74, 0.70, 0.51, 0.18, 0.07, 0.05, 0.04, 0.02, 0.01, 0.0};
constexpr Temperaturtabelle kE_warm = {1.0, 1.0, 0.90, 0.80, 0.70, 0.60, 0.31, 0.13, 0.09, 0.07, 0.04, 0.02, 0.0};
constexpr Temperaturtabelle kE_kalt = {1.0, 1.0, 0.87, 0.72, 0.56, 0.40, 0.24, 0.08, 0.06, 0.05, 0.03, 0.02, 0.0};
constexpr Temperaturtabelle kE_x = {1.0, 1.0, 0.95, 0.90, 0.75, 0.60, 0.31, 0.13, 0.09, 0.07, 0.04, 0.02, 0.0};
}  // namespace brand_tabellen

namespace {

using namespace brand_tabellen;

// The table temperatures.
constexpr double Tabellentemperatur[BRAND_TABELLEN_PUNKTE] = {20,  100, 200, 300, 400,  500, 600,
                                                              700, 800, 900, 1000, 1100, 1200};

}  // namespace

double Get_Temperaturtabellenwert(const double* t, double theta) {
  if (theta < 20.001) return t[0];
  if (theta >= 1200.001) return t[BRAND_TABELLEN_PUNKTE - 1];
  int i = 1;  // the first of 100, 200, ..., 1200 that exceeds θ by more than 0.001
  while (i < BRAND_TABELLEN_PUNKTE - 1 && Tabellentemperatur[i] - theta <= 0.001) ++i;
  double y = 0;
  Interpolate_Linear(Tabellentemperatur[i - 1], t[i - 1], Tabellentemperatur[i], t[i], theta, &y);
  return y;
}

double Get_Temperatur_Aus_Abminderung(const double* t, double wert) {
  if (wert > t[0] - 0.001) return 20.0;
  for (int i = 1; i < BRAND_TABELLEN_PUNKTE; ++i) {
    if (wert > t[i] - 0.001) {
      if (t[i - 1] == t[i]) return Tabellentemperatur[i];
      double y = 0;
      Interpolate_Linear(t[i - 1], Tabellentemperatur[i - 1], t[i], Tabellentemperatur[i], wert, &y);
      return y;
    }
  }
  return 1200.0;
}

double Get_Brand_Betonabminderung(int zuschlag, int hochfest, int gesetz, double theta) {
  if (gesetz == 0) {
    if (hochfest < 1) return Get_Temperaturtabellenwert(zuschlag == 1 ? kc_kalk_en : kc_kiesel_en, theta);
    if (hochfest == 1) return Get_Temperaturtabellenwert(kc_hochfest_1, theta);
    if (hochfest == 2) return Get_Temperaturtabellenwert(kc_hochfest_2, theta);
    if (hochfest == 3) return Get_Temperaturtabellenwert(kc_hochfest_3, theta);
    return 0.0;
  }
  if (gesetz == 2) {  // ENV 1992-1-2 formula of normal-weight siliceous concrete
    if (theta <= 100) return 1.0;
    if (theta <= 400) return (1600 - theta) / 1500;
    if (theta <= 900) return (900 - theta) / 625;
    return 0.0;
  }
  return Get_Temperaturtabellenwert(zuschlag == 1 ? kc_kalk_env : kc_kiesel_env, theta);
}

double Get_Brand_Temperatur_Aus_Betonabminderung(int zuschlag, int gesetz, double kc) {
  if (gesetz == 2) {
    if (kc >= 1) return 20.0;
    if (kc >= 0.8) return 1600 - 1500 * kc;
    if (kc >= 0) return 900 - 625 * kc;
    return 20.0;
  }
  const double* t = gesetz == 0 ? (zuschlag == 1 ? kc_kalk_en : kc_kiesel_en)
                                : (zuschlag == 1 ? kc_kalk_env : kc_kiesel_env);
  return Get_Temperatur_Aus_Abminderung(t, kc);
}

double Get_Beton_Waermedehnung(int zuschlag, double theta) {
  if (theta < 20) return 0.0;
  switch (zuschlag) {
    case 0:  // EN 1992-1-2 3.3.1 (1a): siliceous aggregate
      return theta < 700 ? 1000 * (2.3e-11 * theta * theta * theta + 9e-6 * theta - 1.8e-4) : 14.0;
    case 1:  // EN 1992-1-2 3.3.1 (1b): calcareous aggregate
      return theta < 805 ? 1000 * (1.4e-11 * theta * theta * theta + 6e-6 * theta - 1.2e-4) : 12.0;
    case 2:  // lightweight aggregate, constant coefficient 8e-6 /K
      return 0.008 * (theta - 20);
    default:
      return 0.0;
  }
}

void Get_Beton_Abminderung(double theta, int zuschlag, int hochfest, int gesetz, double* kc, double* kct,
                           double* ec1, double* ecu1, double* eth) {
  if (kc != nullptr) *kc = Get_Brand_Betonabminderung(zuschlag, hochfest, gesetz, theta);
  if (kct != nullptr) {  // EN 1992-1-2 3.2.2.2 (1)
    if (theta <= 100)
      *kct = 1.0;
    else if (theta <= 600)
      *kct = 1 - (theta - 100) / 500;
    else
      *kct = 0.0;
  }
  if (ec1 != nullptr) *ec1 = 1000 * Get_Temperaturtabellenwert(gesetz <= 0 ? ec1_en : ec1_env, theta);
  if (ecu1 != nullptr) *ecu1 = 1000 * Get_Temperaturtabellenwert(brand_tabellen::ecu1, theta);
  if (eth != nullptr) *eth = Get_Beton_Waermedehnung(zuschlag, theta);
}

void Get_Stahl_Abminderung(double theta, int kaltverformt, int gesetz, int geringe_dehnung, int klasse_x, double* ks,
                           double* kp, double* kE, double* eth) {
  if (geringe_dehnung && ks != nullptr && kp != nullptr) {
    double k = 0;
    if (gesetz <= 0) {  // EN 1992-1-2 Table 3.2a, class N, strains below 2 %
      if (theta <= 100)
        k = 1.0;
      else if (theta <= 400)
        k = 0.7 + 0.001 * (400 - theta);
      else if (theta <= 500)
        k = 0.57 + 0.0013 * (500 - theta);
      else if (theta <= 700)
        k = 0.1 + 0.00235 * (700 - theta);
      else if (theta <= 1200)
        k = 0.0002 * (1200 - theta);
    } else {  // ENV 1992-1-2 4.2.4.3
      if (theta <= 100)
        k = 1.0;
      else if (theta <= 400)
        k = 0.001 * (1100 - theta);
      else if (theta <= 650)
        k = 0.0002 * (8300 - 12 * theta);
      else if (theta <= 1200)
        k = (1200 - theta) / 5500;
    }
    *ks = *kp = k;
  } else {
    if (ks != nullptr) {
      const double* t = (gesetz <= 0 && klasse_x) ? ks_x : (kaltverformt ? ks_kalt : ks_warm);
      *ks = Get_Temperaturtabellenwert(t, theta);
    }
    if (kp != nullptr) *kp = Get_Temperaturtabellenwert(klasse_x ? kp_x : (kaltverformt ? kp_kalt : kp_warm), theta);
  }
  if (kE != nullptr) *kE = Get_Temperaturtabellenwert(klasse_x ? kE_x : (kaltverformt ? kE_kalt : kE_warm), theta);
  if (eth != nullptr) {  // EN 1992-1-2 3.4 (1a): reinforcing steel
    if (theta <= 20)
      *eth = 0.0;
    else if (theta <= 750)
      *eth = 1000 * (1.2e-5 * theta + 0.4e-8 * theta * theta - 2.416e-4);
    else if (theta <= 860)
      *eth = 11.0;
    else
      *eth = 1000 * (2e-5 * theta - 6.2e-3);
  }
}
