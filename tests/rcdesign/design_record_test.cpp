// The design record: reset and defaults, what the reset keeps, allocation of the load and
// result arrays (at least one item, zeroed, check values -1.0), running out of memory, release.
#include "rcdesign/design_record.h"

#include <gtest/gtest.h>
#include "rcdesign/reset_fixture.h"

#include <climits>
#include <cmath>

namespace {

struct DesignRecord : rcdesign_test::RcdesignResetTest {
  StbBemessungsSatz s{};
  void TearDown() override {
    Free_StbLastkombinationen(&s);
    Free_StbKombinationsErgebnisse(&s.Kombinationsergebnisse);
    Free_StbMaterialSatz(&s.Materialsatz);
    RcdesignResetTest::TearDown();
  }
};

TEST_F(DesignRecord, ResetClearsInputAndResultsAndSetsTheDefaults) {
  s.Querschnittstyp = 3;
  s.Abmessungen[0] = 20.0;
  s.Rechenmodus = 1;
  s.Bewehrung[2] = 4.5;
  s.Riss_Option = 7;
  s.Rissnachweis_Ein = 1;
  s.Lasten_Riss.Anzahl = 4;
  s.Lasten_Brand.Wert_2 = 9;
  s.As_Summe = 12.0;
  s.Ergebnistexte[2][14][0] = 'x';
  s.Zeilentexte[4][2][0] = 'y';
  s.Anzahl_Texte = 3;
  EXPECT_EQ(Init_StbBemessungsSatz(&s), &s);
  EXPECT_EQ(s.Querschnittstyp, 0);
  EXPECT_EQ(s.Abmessungen[0], 0.0);
  EXPECT_EQ(s.Rechenmodus, 0);
  EXPECT_EQ(s.Bewehrung[2], 0.0);
  EXPECT_EQ(s.Rissnachweis_Ein, 0);
  EXPECT_EQ(s.Lasten_Riss.Anzahl, 0);
  EXPECT_EQ(s.Lasten_Brand.Wert_2, 0);
  EXPECT_EQ(s.As_Summe, 0.0);
  EXPECT_EQ(s.Ergebnistexte[2][14][0], '\0');
  EXPECT_EQ(s.Zeilentexte[4][2][0], '\0');
  EXPECT_EQ(s.Anzahl_Texte, 0);
  // The defaults that are not 0.
  EXPECT_EQ(s.Riss_Option, 1);
  EXPECT_EQ(s.Schwing_Option, 1);
  EXPECT_EQ(s.Spannung_Option, 1);
  EXPECT_EQ(s.Dichtigkeit_Option, 1);
  EXPECT_EQ(s.Schub_Winkel, 90.0);
  EXPECT_EQ(s.Schub_Faktoren[0], 1.0);
  EXPECT_EQ(s.Massgebend_Biegung, -1);
  EXPECT_EQ(s.Massgebend_Brand, -1);
}

TEST_F(DesignRecord, StressCheckSwitchesNeverInheritThePreviousDesign) {
  // The switch of the stress check and the ints that follow it are reset as a whole: a value
  // left from the previous design must not switch the check on.
  s.Spannungsnachweis_Ein = 1;
  for (int& v : s.Spannung_Schalter) v = 1;
  s.Spannung_Vorgabe = 1;
  Init_StbBemessungsSatz(&s);
  EXPECT_EQ(s.Spannungsnachweis_Ein, 0);
  for (int v : s.Spannung_Schalter) EXPECT_EQ(v, 0);
  EXPECT_EQ(s.Spannung_Vorgabe, 0);
}

TEST_F(DesignRecord, ResetLeavesArraysAllocatedAndKeepsMaterialArrays) {
  ASSERT_EQ(Create_StbLastkombinationen(&s.Lastkombinationen, 3), -1);
  s.Anzahl_Lastkombinationen = 3;
  ASSERT_EQ(Create_StbKombinationsErgebnisse(&s.Kombinationsergebnisse, 3), -1);
  ASSERT_EQ(Create_StbMaterialSatz(&s.Materialsatz, 1, 2), 0);
  s.Materialsatz.beton[0].fcd = 17.0;
  s.Materialsatz.gamma_c = 1.5;
  StbLastkombination* lasten = s.Lastkombinationen;
  StbKombinationsErgebnis* ergebnisse = s.Kombinationsergebnisse;
  BetonDaten* beton = s.Materialsatz.beton;
  Init_StbBemessungsSatz(&s);
  // The caller frees the arrays first; a reset alone loses nothing (and leaks nothing).
  EXPECT_EQ(s.Lastkombinationen, lasten);
  EXPECT_EQ(s.Anzahl_Lastkombinationen, 3);
  EXPECT_EQ(s.Kombinationsergebnisse, ergebnisse);
  EXPECT_EQ(s.Materialsatz.beton, beton);
  EXPECT_EQ(s.Materialsatz.anzahl_stahl, 2);
  EXPECT_EQ(s.Materialsatz.beton[0].fcd, 0.0);
  EXPECT_EQ(s.Materialsatz.gamma_c, 0.0);
}

TEST_F(DesignRecord, CreateAllocatesAtLeastOneZeroedItem) {
  for (int n : {0, -5, 1, 4}) {
    SCOPED_TRACE(n);
    ASSERT_EQ(Create_StbLastkombinationen(&s.Lastkombinationen, n), -1);
    ASSERT_NE(s.Lastkombinationen, nullptr);
    const int k = n > 1 ? n : 1;
    for (int i = 0; i < k; ++i) {
      EXPECT_EQ(s.Lastkombinationen[i].N, 0.0);
      s.Lastkombinationen[i].N = -100.0;  // the next Create must hand out zeroes again
    }
    ASSERT_EQ(Create_StbLastkombinationenErweitert(&s.LastkombinationenErweitert, n), -1);
    ASSERT_NE(s.LastkombinationenErweitert, nullptr);
    EXPECT_EQ(s.LastkombinationenErweitert[k - 1].Arbeitswerte[9], 0.0);
  }
  // The count is the caller's.
  EXPECT_EQ(s.Anzahl_Lastkombinationen, 0);
}

TEST_F(DesignRecord, NewResultsClearThePreviousRun) {
  ASSERT_EQ(Create_StbKombinationsErgebnisse(&s.Kombinationsergebnisse, 2), -1);
  for (int i = 0; i < 2; ++i) {
    const StbKombinationsErgebnis& e = s.Kombinationsergebnisse[i];
    EXPECT_EQ(e.Flags, 0);
    EXPECT_EQ(e.As_unten, 0.0);
    EXPECT_EQ(e.Weitere[15], 0.0);
    for (double w : e.Pruefwerte) EXPECT_EQ(w, -1.0);
  }
  s.Kombinationsergebnisse[1].As_oben = 5.0;
  s.Kombinationsergebnisse[1].Pruefwerte[0] = 0.3;
  ASSERT_EQ(Create_StbKombinationsErgebnisse(&s.Kombinationsergebnisse, 2), -1);
  EXPECT_EQ(s.Kombinationsergebnisse[1].As_oben, 0.0);
  EXPECT_EQ(s.Kombinationsergebnisse[1].Pruefwerte[0], -1.0);
  ASSERT_EQ(Create_StbKombinationsErgebnisse(&s.Kombinationsergebnisse, 0), -1);
  EXPECT_EQ(s.Kombinationsergebnisse[0].Pruefwerte[2], -1.0);
}

TEST_F(DesignRecord, OutOfMemoryReturnsOneAndLeavesLoadsNullResultsUnchanged) {
  // INT_MAX items are far more than the machine has: the allocation fails.
  ASSERT_EQ(Create_StbLastkombinationen(&s.Lastkombinationen, 2), -1);
  EXPECT_EQ(Create_StbLastkombinationen(&s.Lastkombinationen, INT_MAX), 1);
  EXPECT_EQ(s.Lastkombinationen, nullptr);
  EXPECT_EQ(Create_StbLastkombinationenErweitert(&s.LastkombinationenErweitert, INT_MAX), 1);
  EXPECT_EQ(s.LastkombinationenErweitert, nullptr);

  ASSERT_EQ(Create_StbKombinationsErgebnisse(&s.Kombinationsergebnisse, 2), -1);
  StbKombinationsErgebnis* alt = s.Kombinationsergebnisse;
  alt[0].As_oben = 3.0;
  EXPECT_EQ(Create_StbKombinationsErgebnisse(&s.Kombinationsergebnisse, INT_MAX), 1);
  EXPECT_EQ(s.Kombinationsergebnisse, alt);
  EXPECT_EQ(s.Kombinationsergebnisse[0].As_oben, 3.0);
}

TEST_F(DesignRecord, FreeNullsArraysAndCountsAndSkipsNull) {
  Free_StbLastkombinationen(&s);  // nothing allocated yet
  Free_StbKombinationsErgebnisse(&s.Kombinationsergebnisse);
  ASSERT_EQ(Create_StbLastkombinationen(&s.Lastkombinationen, 2), -1);
  ASSERT_EQ(Create_StbLastkombinationenErweitert(&s.LastkombinationenErweitert, 8), -1);
  ASSERT_EQ(Create_StbKombinationsErgebnisse(&s.Kombinationsergebnisse, 2), -1);
  s.Anzahl_Lastkombinationen = 2;
  s.Anzahl_LastkombinationenErweitert = 8;
  Free_StbLastkombinationen(&s);
  EXPECT_EQ(s.Lastkombinationen, nullptr);
  EXPECT_EQ(s.LastkombinationenErweitert, nullptr);
  EXPECT_EQ(s.Anzahl_Lastkombinationen, 0);
  EXPECT_EQ(s.Anzahl_LastkombinationenErweitert, 0);
  Free_StbKombinationsErgebnisse(&s.Kombinationsergebnisse);
  EXPECT_EQ(s.Kombinationsergebnisse, nullptr);
  Free_StbLastkombinationen(nullptr);
  Free_StbKombinationsErgebnisse(nullptr);
}

TEST(BarTable, AreasArePiDSquaredOverFourRoundedToFourDecimals) {
  const double d[] = {6, 7, 8, 9, 10, 12, 14, 16, 20, 25, 28, 32};
  for (int i = 0; i < STB_STAB_ANZAHL; ++i) {
    EXPECT_EQ(Stb_Stabdurchmesser[i], d[i]);
    const double a = std::floor(3.14159265358979 * d[i] * d[i] / 4.0 * 1e4 + 0.5) / 1e4;
    EXPECT_NEAR(Get_Stabflaeche(i), a, 1e-9) << d[i];
  }
  EXPECT_EQ(Get_Stabflaeche(-1), 0.0);
  EXPECT_EQ(Get_Stabflaeche(12), 0.0);
}

TEST(ActiveRecord, IsOneProcessWideInstance) {
  StbBemessungsSatz* a = Init_StbBemessungsSatz(&AktiverBemessungsSatz);
  EXPECT_EQ(a, &AktiverBemessungsSatz);
  EXPECT_EQ(AktiverBemessungsSatz.Riss_Option, 1);
  EXPECT_EQ(Init_StbBemessungsSatz(nullptr), nullptr);
}

}  // namespace
