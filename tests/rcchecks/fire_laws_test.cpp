// Temperature-dependent laws of concrete and steel against the tables and formulas of
// EN 1992-1-2 (Tables 3.1, 3.2a, 6.1N; 3.3.1, 3.3.2, 3.3.3, 3.4) and ENV 1992-1-2, and the
// ISO 834 standard fire curve of EN 1991-1-2 (3.4).
#include <gtest/gtest.h>

#include <cmath>

#include "rcchecks/fire_material_laws.h"
#include "rcchecks/temperature_field.h"

namespace {

TEST(FireLaws, ConcreteStrengthReductionAndItsInverse) {
  struct Case {
    int zuschlag, hochfest, gesetz;
    double theta, kc;
  } cases[] = {
      {0, 0, 0, 450, 0.675},   // Table 3.1 siliceous: halfway 0.75 (400) and 0.60 (500)
      {0, 0, 0, 1250, 0.0},    // beyond the table
      {0, 0, 0, 10, 1.0},      // below 20 °C
      {1, 0, 0, 550, 0.67},    // calcareous: (0.74 + 0.60)/2
      {0, 2, 0, 150, 0.75},    // high-strength class 2 (Table 6.1N)
      {0, 4, 0, 300, 0.0},     // unknown class
      {0, 0, 1, 150, 0.925},   // ENV siliceous (0.95 + 0.90)/2
      {0, 0, 2, 250, 0.9},     // ENV formula (1600 − 250)/1500
      {0, 0, 2, 650, 0.4},     // (900 − 650)/625
      {0, 0, 2, 950, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Get_Brand_Betonabminderung(c.zuschlag, c.hochfest, c.gesetz, c.theta), c.kc, 1e-12)
        << c.zuschlag << " " << c.hochfest << " " << c.gesetz << " " << c.theta;

  // The inverse lookup on the falling tables.
  EXPECT_NEAR(Get_Temperatur_Aus_Abminderung(brand_tabellen::kc_kiesel_en, 0.675), 450.0, 1e-9);
  EXPECT_EQ(Get_Temperatur_Aus_Abminderung(brand_tabellen::kc_kiesel_en, 1.0), 20.0);
  EXPECT_EQ(Get_Temperatur_Aus_Abminderung(brand_tabellen::kc_kiesel_en, -0.01), 1200.0);
  EXPECT_NEAR(Get_Temperatur_Aus_Abminderung(brand_tabellen::kc_kiesel_en, 0.975), 150.0, 1e-9);  // 1.0 → 0.95
  EXPECT_NEAR(Get_Brand_Temperatur_Aus_Betonabminderung(1, 0, 0.67), 550.0, 1e-9);
  EXPECT_NEAR(Get_Brand_Temperatur_Aus_Betonabminderung(0, 2, 0.9), 250.0, 1e-9);
  EXPECT_NEAR(Get_Brand_Temperatur_Aus_Betonabminderung(0, 2, 0.4), 650.0, 1e-9);
  // kc(θ(kc)) = kc over the falling part of the table
  for (double kc = 0.02; kc < 0.99; kc += 0.07)
    EXPECT_NEAR(Get_Brand_Betonabminderung(0, 0, 0, Get_Brand_Temperatur_Aus_Betonabminderung(0, 0, kc)), kc, 1e-9);
}

TEST(FireLaws, ConcreteTensileStrainsAndThermalStrain) {
  double kc = 0, kct = 0, ec1 = 0, ecu1 = 0, eth = 0;
  Get_Beton_Abminderung(350, 0, 0, 0, &kc, &kct, &ec1, &ecu1, &eth);
  EXPECT_NEAR(kc, 0.80, 1e-12);
  EXPECT_NEAR(kct, 0.5, 1e-12);   // 1 − (350 − 100)/500
  EXPECT_NEAR(ec1, 8.5, 1e-12);   // (7.0 + 10.0)/2 ‰
  EXPECT_NEAR(ecu1, 28.75, 1e-12);
  // 1000·(2.3e-11·350³ + 9e-6·350 − 1.8e-4) = 0.986125 + 3.15 − 0.18
  EXPECT_NEAR(eth, 3.956125, 1e-9);
  Get_Beton_Abminderung(600, 0, 0, 1, nullptr, &kct, &ec1, nullptr, nullptr);  // absent outputs skipped
  EXPECT_EQ(kct, 0.0);
  EXPECT_NEAR(ec1, 12.5, 1e-12);  // ENV table
  // Thermal strain: 0 below 20 °C, the plateaus from 700 (siliceous) and 805 °C (calcareous)
  EXPECT_EQ(Get_Beton_Waermedehnung(0, 20 - 1e-9), 0.0);
  EXPECT_NEAR(Get_Beton_Waermedehnung(0, 20), 1000 * (2.3e-11 * 8000 + 9e-6 * 20 - 1.8e-4), 1e-12);  // ≈ 0
  EXPECT_NEAR(Get_Beton_Waermedehnung(0, 20), 0.000184, 1e-9);
  EXPECT_EQ(Get_Beton_Waermedehnung(0, 700), 14.0);
  EXPECT_NEAR(Get_Beton_Waermedehnung(0, 699), 1000 * (2.3e-11 * 699.0 * 699 * 699 + 9e-6 * 699 - 1.8e-4), 1e-12);
  EXPECT_EQ(Get_Beton_Waermedehnung(1, 805), 12.0);
  EXPECT_NEAR(Get_Beton_Waermedehnung(2, 520), 4.0, 1e-12);  // 0.008·500
  EXPECT_EQ(Get_Beton_Waermedehnung(3, 520), 0.0);
}

TEST(FireLaws, SteelReductionsAndThermalStrain) {
  double ks = 0, kp = 0, kE = 0, eth = 0;
  // Low-strain formula at 500 °C: 0.57 (EN), 0.0002·(8300 − 6000) = 0.46 (ENV)
  Get_Stahl_Abminderung(500, 0, 0, 1, 0, &ks, &kp, nullptr, nullptr);
  EXPECT_NEAR(ks, 0.57, 1e-12);
  EXPECT_NEAR(kp, 0.57, 1e-12);
  Get_Stahl_Abminderung(500, 0, 1, 1, 0, &ks, &kp, nullptr, nullptr);
  EXPECT_NEAR(ks, 0.46, 1e-12);
  Get_Stahl_Abminderung(600, 0, 0, 1, 0, &ks, &kp, nullptr, nullptr);
  EXPECT_NEAR(ks, 0.335, 1e-12);  // 0.1 + 0.00235·100
  // Tables 3.2a at 550 °C: hot rolled ks (0.78 + 0.47)/2, kp (0.36 + 0.18)/2, kE (0.60 + 0.31)/2
  Get_Stahl_Abminderung(550, 0, 0, 0, 0, &ks, &kp, &kE, &eth);
  EXPECT_NEAR(ks, 0.625, 1e-12);
  EXPECT_NEAR(kp, 0.27, 1e-12);
  EXPECT_NEAR(kE, 0.455, 1e-12);
  // 1000·(1.2e-5·550 + 0.4e-8·550² − 2.416e-4) = 6.6 + 1.21 − 0.2416
  EXPECT_NEAR(eth, 7.5684, 1e-9);
  Get_Stahl_Abminderung(450, 1, 0, 0, 0, &ks, nullptr, nullptr, nullptr);  // cold worked
  EXPECT_NEAR(ks, 0.805, 1e-12);
  Get_Stahl_Abminderung(450, 0, 0, 0, 1, &ks, nullptr, nullptr, nullptr);  // class X
  EXPECT_NEAR(ks, 0.80, 1e-12);
  Get_Stahl_Abminderung(450, 0, 1, 0, 1, &ks, nullptr, nullptr, nullptr);  // ENV: hot rolled, no class X
  EXPECT_NEAR(ks, 0.89, 1e-12);
  Get_Stahl_Abminderung(800, 0, 0, 0, 0, nullptr, nullptr, nullptr, &eth);
  EXPECT_EQ(eth, 11.0);
  Get_Stahl_Abminderung(900, 0, 0, 0, 0, nullptr, nullptr, nullptr, &eth);
  EXPECT_NEAR(eth, 11.8, 1e-12);  // 1000·(2e-5·900 − 6.2e-3)
  Get_Stahl_Abminderung(20, 0, 0, 0, 0, nullptr, nullptr, nullptr, &eth);
  EXPECT_EQ(eth, 0.0);
}

TEST(FireLaws, ThermalPropertiesOfConcrete) {
  // EN 1992-1-2 3.3.2: cp,peak = 1470 + (3 − 1.5)·366.67 = 2020 J/kgK for u = 3 %, held 100–115 °C
  EXPECT_NEAR(Get_Beton_Waermekapazitaet(0, 0, 110, 3.0), 2020.0, 1e-9);
  EXPECT_NEAR(Get_Beton_Waermekapazitaet(0, 0, 110, 1.5), 1470.0, 1e-9);
  EXPECT_NEAR(Get_Beton_Waermekapazitaet(0, 0, 110, 0.0), 910.0, 1e-9);   // dry: θ + 800
  EXPECT_NEAR(Get_Beton_Waermekapazitaet(0, 0, 157.5, 3.0), 1510.0, 1e-9);  // halfway down to 1000
  EXPECT_NEAR(Get_Beton_Waermekapazitaet(0, 0, 300, 3.0), 1050.0, 1e-9);
  EXPECT_NEAR(Get_Beton_Waermekapazitaet(0, 0, 800, 3.0), 1100.0, 1e-9);
  EXPECT_NEAR(Get_Beton_Waermekapazitaet(2, 0, 800, 3.0), 840.0, 1e-9);
  // Density 3.3.2 (3): ρ(400) = 0.95 ρ20, ρ(1200) = 0.88 ρ20
  EXPECT_NEAR(Get_Beton_Rohdichte(0, 2300, 400), 2185.0, 1e-9);
  EXPECT_NEAR(Get_Beton_Rohdichte(0, 2300, 1300), 2024.0, 1e-9);
  EXPECT_NEAR(Get_Beton_Rohdichte(1, 2300, 800), 2300.0, 1e-9);
  // Conductivity 3.3.3: lower limit at 20 °C 1.36 − 0.0272 + 0.000228; upper 2 − 0.04902 + 0.000428
  EXPECT_NEAR(Get_Beton_Waermeleitfaehigkeit(0, 0, 0, 20, 20, 1, 0), 1.333028, 1e-9);
  EXPECT_NEAR(Get_Beton_Waermeleitfaehigkeit(0, 1, 0, 20, 20, 1, 0), 1.951408, 1e-9);
  EXPECT_NEAR(Get_Beton_Waermeleitfaehigkeit(0, 0, 0, 1000, 1000, 1, 0), 0.57, 1e-9);   // 1.36 − 1.36 + 0.57
  EXPECT_NEAR(Get_Beton_Waermeleitfaehigkeit(0, 0, 0, 20, 20, 0, 0.5), (1.333028 + 1.951408) / 2, 1e-9);
  EXPECT_NEAR(Get_Beton_Waermeleitfaehigkeit(0, 0, 0, 20, 1000, 1, 0), (1.333028 + 0.57) / 2, 1e-9);
}

TEST(FireLaws, StandardFireCurve) {
  // EN 1991-1-2 (3.4): 20 + 345·log10(8t + 1)
  EXPECT_NEAR(Get_Normbrand_Temperatur(20, 30), 841.8, 0.05);
  EXPECT_NEAR(Get_Normbrand_Temperatur(20, 60), 945.3, 0.05);
  EXPECT_NEAR(Get_Normbrand_Temperatur(20, 90), 1006.0, 0.05);
  EXPECT_EQ(Get_Normbrand_Temperatur(20, 0), 20.0);
}

}  // namespace
