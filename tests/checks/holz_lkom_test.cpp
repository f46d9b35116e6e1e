// Writers of generated combinations for the timber check types: γM and kmod of the situation
// and the load-duration classes, the service class from the settings, wind, fire.
#include "checks/holz_lkom.h"

#include <gtest/gtest.h>
#include "checks/reset_fixture.h"

#include <cstdio>
#include <string>

#include "checks/nachweis_auswahl.h"
#include "checks/nachweis_manager.h"
#include "standards/nad_ec5.h"
#include "standards/nad_satz.h"

namespace {

class HolzLkom : public checks_test::ChecksResetTest {
 protected:
  void SetUp() override {
    ChecksResetTest::SetUp();
    // Actions: 1 permanent (class 0), 2 short (class 3), 3 special load, 4 wind (automatic,
    // class 2, category 7 "Windlasten").
    Create_Einwirkungen_Auswahl(4);
    Add_Einwirkung_Auswahl(1, "G", EA_STAENDIG, 0, 0, 0, 0);
    Add_Einwirkung_Auswahl(2, "S", EA_VERAENDERLICH, 6, 0, 3, 0);
    Add_Einwirkung_Auswahl(3, "A", EA_SONDERLAST, 0, 0, 4, 0);
    Add_Einwirkung_Auswahl(4, "W", EA_VERAENDERLICH, 7, 0, 2, 1);
    Create_Lastfaelle_Auswahl(4);
    for (int i = 0; i < 4; ++i) Add_Lastfall_Auswahl(i + 1, "L", i, 0);
  }
  void TearDown() override {
    ChecksResetTest::TearDown();
  }
  // A combination of the load cases with ψ 1 and γ 1.35.
  static Lkom Kombination(std::initializer_list<int> faelle) {
    static LkomEintrag e[8];
    Lkom l{};
    std::snprintf(l.name, sizeof l.name, "%-30s", "LK 1 (auto)");
    l.nummer = 1;
    for (int f : faelle) e[l.anzahl_eintraege++] = {f, 0, 1.0, 1.35, 1.35};
    l.eintraege = e;
    return l;
  }
  template <typename W>
  static std::string Text(W schreiben, const Lkom& l, int flags) {
    FILE* f = std::tmpfile();
    schreiben(f, nullptr, &l, flags);
    std::rewind(f);
    std::string t;
    for (int c; (c = std::fgetc(f)) != EOF;) t.push_back(static_cast<char>(c));
    std::fclose(f);
    return t;
  }
  static std::string Wertzeile(const std::string& t) {
    const std::size_t a = t.find('\n') + 1;
    return t.substr(a, t.find('\n', a) - a + 1);
  }
};

// DIN 1052 defaults of the Holz line: γM 1.3 (fundamental), 1.0 (accidental); kmod of the
// classes 0.6 (permanent) .. 0.9 (short): a permanent and a snow action give 0.9.
TEST_F(HolzLkom, Din1052ValueSet) {
  const Lkom l = Kombination({1, 2});
  const std::string t = Text(Write_Holz_Lkom, l, 0);
  EXPECT_EQ(t, "    1 0 2 'LK 1 (auto)                   ' 1 /\n    0 2 0 1.300000 0.900000 \n / #EOF\n"
               "        1 1.000000 1.350000 /\n        2 1.000000 1.350000 /\n");
  EXPECT_EQ(Wertzeile(Text(Write_Holz_Lkom, Kombination({1, 3}), 256)), "    0 2 0 1.000000 1.100000 \n");
  // No entries: kmod 0, the γM of the situation.
  EXPECT_EQ(Text(Write_Holz_Lkom, Kombination({}), 0), "    1 0 0 'LK 1 (auto)                   ' 1 /\n"
                                                       "    0 2 0 1.300000 0.000000 \n / #EOF\n");
}

// EN 1995-1-1 Table 3.1, solid timber: service class 1 permanent 0.6, short 0.9; service class
// 3 permanent 0.5. Recommended γM (Table 2.3): 1.3 solid timber, 1.25 glued laminated timber.
TEST_F(HolzLkom, Ec5ValueSetAndServiceClass) {
  const NadEc5* ec5 = Get_Nad_Ec5();
  ASSERT_DOUBLE_EQ(ec5->kmod[3][0], 0.9);
  char erwartet[80];
  std::snprintf(erwartet, sizeof erwartet, "    0 3 0 %f %f %f \n", ec5->gamma_m_vollholz, 0.9, ec5->gamma_m_bsh);
  EXPECT_EQ(Wertzeile(Text(Write_EC5_Holz_Lkom, Kombination({1, 2}), 0)), erwartet);
  // Unknown load cases: kmod 0.
  EXPECT_NE(Wertzeile(Text(Write_EC5_Holz_Lkom, Kombination({17}), 0)).find(" 0.000000 "), std::string::npos);
  // A service-class index beyond the three classes, as a project file may carry it, is taken
  // as the last class, never read past the table.
  Nachweis_Einstellungen().holz = 7;
  EXPECT_EQ(Get_Holz_Nutzungsklasse_Index(), 2);
  std::snprintf(erwartet, sizeof erwartet, "    0 3 0 %f %f %f \n", ec5->gamma_m_vollholz, 0.5, ec5->gamma_m_bsh);
  EXPECT_EQ(Wertzeile(Text(Write_EC5_Holz_Lkom, Kombination({1}), 0)), erwartet);
  Nachweis_Einstellungen().holz = -3;
  EXPECT_EQ(Get_Holz_Nutzungsklasse_Index(), 0);
}

// Wind with automatic class under an annex whose wind rule is on: mean of short (0.9) and very
// short (1.1) in service class 1, 1.0, whatever its own class.
TEST_F(HolzLkom, WindTakesTheMeanOfShortAndVeryShort) {
  NadEc5* ec5 = Get_Nad_Ec5();
  ec5->a = 1;
  ec5->kmod[3][0] = 0.9;
  ec5->kmod[4][0] = 1.1;
  EXPECT_NE(Wertzeile(Text(Write_EC5_Holz_Lkom, Kombination({4}), 0)).find(" 1.000000 "), std::string::npos);
  ec5->a = 0;
  EXPECT_NE(Wertzeile(Text(Write_EC5_Holz_Lkom, Kombination({4}), 0)).find(" 0.800000 "), std::string::npos);
}

TEST_F(HolzLkom, FireCarriesOneAsMiddleValue) {
  NadEc5* ec5 = Get_Nad_Ec5();
  ec5->u = 1.0;
  EXPECT_EQ(Wertzeile(Text(Write_EC5_Brand_Lkom, Kombination({1, 2}), 0)), "    0 3 0 1.00 1.00 1.00 \n");
}

}  // namespace
