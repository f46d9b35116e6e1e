// Combination and partial safety factors of an action, checked by hand against DIN 1055-100:2001
// Tables A.2/A.3 and EN 1990:2002+A1 Tables A1.1/A1.2 (and DIN EN 1990/NA under "Deutschland").
// Output order: ψ leading, ψ accompanying, γsup, γinf.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "checks/kombinationsbeiwerte.h"
#include "checks_test_support.h"
#include "standards/nad_faktoren.h"
#include "standards/nad_satz.h"

namespace {

using checks_test::PrivatOrdner;

struct KombiFall {
  const char* was;
  Kombinationsbeschreibung b;
  int ergebnis;
  double psi_leit, psi_begleit, gamma_sup, gamma_inf;
};

Kombinationsbeschreibung B(int norm, int grenzzustand, int situation, int variante, int art, int kategorie,
                           int flags = 0, int typ = 31) {
  Kombinationsbeschreibung b;
  b.typ = typ;
  b.norm = norm;
  b.grenzzustand = grenzzustand;
  b.situation = situation;
  b.variante = variante;
  b.art = art;
  b.kategorie = kategorie;
  b.flags = flags;
  return b;
}

void Pruefe(const KombiFall& f) {
  double w[4] = {-1, -1, -1, -1};
  EXPECT_EQ(Get_Kombinationsbeiwerte(&f.b, &w[0], &w[1], &w[2], &w[3]), f.ergebnis) << f.was;
  EXPECT_DOUBLE_EQ(w[0], f.psi_leit) << f.was;
  EXPECT_DOUBLE_EQ(w[1], f.psi_begleit) << f.was;
  EXPECT_DOUBLE_EQ(w[2], f.gamma_sup) << f.was;
  EXPECT_DOUBLE_EQ(w[3], f.gamma_inf) << f.was;
}

// Built-in rows (no "nachweis.val").
TEST(Kombinationsbeiwerte, DinAndEurocodeByHand) {
  PrivatOrdner p;
  const KombiFall faelle[] = {
      // DIN 1055-100 A.3, persistent situation, plain γ rows (variant other than 2 and 4):
      // permanent γG,sup 1.35, γG,inf 1.0; ψ = 1 whatever the category.
      {"DIN permanent", B(1, 1, 1, 1, 1, 5), 1, 1, 1, 1.35, 1.0},
      // variable, category A "Wohnung": ψ leading 1 (full value), ψ0 0.7; γQ 1.5, favourable 0.
      {"DIN Wohnung", B(1, 1, 1, 1, 2, 1), 1, 1, 0.7, 1.5, 0},
      // snow up to NN + 1000 m: ψ0 0.5; above (snow switch): 0.7.
      {"DIN snow", B(1, 1, 1, 1, 2, 7), 1, 1, 0.5, 1.5, 0},
      {"DIN snow, switch", B(1, 1, 1, 1, 2, 7, KOMBI_FLAG_SCHNEE), 1, 1, 0.7, 1.5, 0},
      // "sonstige Einwirkungen": ψ0 0.8.
      {"DIN sonstige", B(1, 1, 1, 1, 2, 11), 1, 1, 0.8, 1.5, 0},
      // γ variant 1 of DIN 1055-100 (variant code 2): γG,sup 1.1 / γG,inf 0.9.
      {"DIN permanent, variant 1", B(1, 1, 1, 2, 1, 1), 1, 1, 1, 1.1, 0.9},
      // quasi-permanent serviceability: ψ2 of category A is 0.3 for both; γ 1 / 0.
      {"DIN quasi-permanent", B(1, 2, 1, 4, 2, 1), 1, 0.3, 0.3, 1, 0},
      // frequent serviceability: ψ1 0.5 leading, ψ2 0.3 accompanying.
      {"DIN frequent", B(1, 2, 1, 2, 2, 1), 1, 0.5, 0.3, 1, 0},
      // accidental: ψ1 / ψ2 and γ = 1 / 0 for variable actions.
      {"DIN accidental", B(1, 1, 2, 1, 2, 1), 1, 0.5, 0.3, 1, 0},
      // EN 1990 A1.2(B): γG 1.35 / 1.0, γQ 1.5 / 0; A1.1: ψ0 of category A 0.7.
      {"EC permanent", B(2, 1, 1, 1, 1, 1), 1, 1, 1, 1.35, 1.0},
      {"EC Wohnung", B(2, 1, 1, 1, 2, 1), 1, 1, 0.7, 1.5, 0},
      {"EC sonstige", B(2, 1, 1, 1, 2, 11), 1, 1, 0.8, 1.5, 0},
      // frequent serviceability, snow: ψ1 0.2, ψ2 0 of column 6.
      {"EC frequent snow", B(2, 2, 1, 2, 2, 7), 1, 0.2, 0, 1, 0},
      {"EC quasi-permanent", B(2, 2, 1, 4, 2, 1), 1, 0.3, 0.3, 1, 0},
      // An earthquake action has no accidental combination.
      {"earthquake accidental", B(1, 1, 2, 1, 7, 1), 0, 0, 0, 0, 0},
      {"special load in earthquake", B(2, 1, 4, 1, 6, 1), 0, 0, 0, 0, 0},
      {"category 12", B(1, 1, 1, 1, 2, 12), 0, 0, 0, 0, 0},
      {"category 0", B(1, 1, 1, 1, 2, 0), 0, 0, 0, 0, 0},
      // roofs (category 6): ψ0 = 0 but the leading ψ is 1, so the set is usable.
      {"DIN roof", B(1, 1, 1, 1, 2, 6), 1, 1, 0, 1.5, 0},
      // quasi-permanent roof: both ψ 0, no usable set.
      {"DIN quasi-permanent roof", B(1, 2, 1, 4, 2, 6), 0, 0, 0, 0, 0},
      // situation 8 uses rows of zeros.
      {"situation none", B(1, 1, 8, 1, 1, 1), 0, 0, 0, 0, 0},
      {"bridge standard", B(16, 1, 1, 1, 1, 1), 0, 0, 0, 0, 0},
      {"unknown standard", B(3, 1, 1, 1, 1, 1), 0, 0, 0, 0, 0},
      // DIN 18800-1: γF 1.35 / 1.0 with ψ 1 for the leading action, 0.9 for the others.
      {"DIN 18800", B(4, 1, 1, 1, 2, 1), 1, 1, 0.9, 1.5, 0},
      {"DIN 18800 serviceability, accidental", B(4, 2, 2, 1, 2, 1), 0, 0, 0, 0, 0},
      // special load (kind 99 as 6) in the accidental situation: γA 1 / 1, ψ 1.
      {"DIN special load", B(1, 1, 2, 1, 99, 1), 1, 1, 1, 1, 1},
  };
  for (const KombiFall& f : faelle) Pruefe(f);
}

// Bridge standards take the factors of the bridge folder kind: check type 1 (DIN-Fachbericht
// rule K1), prestress (kind 105) 0.9 / 0.9; kind 110 (temperature) gives zeros, so no set.
TEST(Kombinationsbeiwerte, BridgeFolderKinds) {
  Kombinationsbeschreibung b = B(16, 1, 1, 1, 1, 1, 0, 1);
  b.ordnerart = 105;
  double w[4] = {};
  EXPECT_EQ(Get_Kombinationsbeiwerte(&b, &w[0], &w[1], &w[2], &w[3]), 1);
  EXPECT_DOUBLE_EQ(w[2], 0.9);
  EXPECT_DOUBLE_EQ(w[3], 0.9);
  b.ordnerart = 110;
  EXPECT_EQ(Get_Kombinationsbeiwerte(&b, &w[0], &w[1], &w[2], &w[3]), 0);
  EXPECT_DOUBLE_EQ(w[0] + w[1] + w[2] + w[3], 0.0);
}

TEST(Kombinationsbeiwerte, DefaultDescriptionAndNullOutputs) {
  PrivatOrdner p;
  // DIN 1055-100, ultimate, situation 1, variant 2 (`_nor1` rows), variable category 1.
  Pruefe({"no description", Kombinationsbeschreibung{}, 1, 1, 0.7, 1.5, 0});
  double pl = 0, gi = -1;
  EXPECT_EQ(Get_Kombinationsbeiwerte(nullptr, &pl, nullptr, nullptr, &gi), 1);
  EXPECT_DOUBLE_EQ(pl, 1.0);
  EXPECT_DOUBLE_EQ(gi, 0.0);
  Kombinationsbeschreibung b;
  b.art = 7;
  b.situation = 2;
  EXPECT_EQ(Get_Kombinationsbeiwerte(&b, nullptr, nullptr, nullptr, nullptr), 0);
}

// Under "Deutschland" the Eurocode rows follow DIN EN 1990/NA (Tables NA.A.1.1, NA.A.1.2(B)),
// whatever "nachweis.val" held before.
TEST(Kombinationsbeiwerte, EurocodeRowsFollowTheNationalAnnex) {
  PrivatOrdner p;
  const std::string daten = std::filesystem::path(KELLERWAND_PRIVAT_DIR).parent_path() / "DATA";
  ::setenv("DATA", daten.c_str(), 1);
  Reset_Nad_Modul();
  Get_Nachweis_Faktorzeile(NFZ_EUROCODE_GAMMA_SUP1_NORM)[0] = 9;
  Get_Nachweis_Faktorzeile(NFZ_EUROCODE_PSI_0)[0] = 9;
  Set_Nad_Faktoren_Nachweise();
  Pruefe({"NA permanent", B(2, 1, 1, 1, 1, 1), 1, 1, 1, 1.35, 1.0});
  Pruefe({"NA Wohnung", B(2, 1, 1, 1, 2, 1), 1, 1, 0.7, 1.5, 0});
  // snow up to NN + 1000 m: ψ0 0.5, ψ2 0.
  Pruefe({"NA snow quasi-permanent", B(2, 2, 1, 4, 2, 7), 0, 0, 0, 0, 0});
  Reset_Nad_Modul();
  ::unsetenv("DATA");
}

}  // namespace
