// Tests of the masonry design options: template by product and standard, the record check,
// the text block (round trips under both standards, older versions, damaged blocks).
#include "bemop/bemop_fixture.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/read_fault.h"
#include "bemop/bemop_feldwort.h"
#include "text/cp850.h"

using namespace bemop_test;

namespace {

class MwBemopTest : public BemopTest {};

std::string Schreibe_Mw(MwBemop* r) {
  TextFile t;
  Write_MwBemop(r, 0, t.f);
  return t.Bytes();
}

MwBemop* Lies_Mw(const std::string& text) {
  TextFile t(text);
  int n = -1;
  return Read_MwBemop(&n, t.f);
}

// A record with every field off its default (values exact at six decimals), valid for the
// wall product: the check of product 56 keeps what it does not set itself.
MwBemop Geaendert() {
  MwBemop r{};
  Copy_MwBemopVorlage(&r);
  r.aktiv = 1; r.sfk = 4; r.moertelgruppe = 3; r.steinsorte = 2; r.steinart = 2;
  r.rohdichteklasse = 9; r.stossfuge_unvermoertelt = 1; r.verbandsmauerwerk = 1;
  r.stein_zeile = 3; r.freie_parameter = 0; r.ohne_haftscherfestigkeit = 1; r.dehnung_haeufig = 1;
  r.situation = 2; r.massivdecke = 0; r.knotenmomente_vereinfacht = 1; r.halbe_nutzlast = 1;
  r.nw_druck = 0; r.nw_schub = 0; r.nw_knicken = 0; r.nw_grenzlast = 1; r.nw_teilflaeche = 1;
  r.nw_exzentrizitaet = 0; r.nw_randdehnung = 1; r.staendig_belastend = 1;
  r.veraenderlich_belastend = 1; r.decke_zentriert = 2; r.einspannung_oben = 30;
  r.einspannung_unten = 40; r.kein_deckenabtrag = 1; r.zug_ignorieren = 1; r.gelenkig_aussen = 3;
  r.steingruppe = 2; r.elementmauerwerk = 1; r.giebelwand = 1; r.knotenmomente_voll = 1;
  r.gamma_m = 1.3; r.eta = 0.9; r.kriechzahl = 1.25; r.platte_a1 = 5; r.platte_l1 = 20;
  r.platte_d1 = 17.5; r.platte_e1 = 1.5; r.ueberbindemass = 110; r.stein_laenge = 365;
  r.stein_breite = 300; r.stein_hoehe = 249; r.fk = 4.5; r.e_modul = 4500; r.fbk = 12;
  r.fbz = 0.4; r.fvk0 = 0.22; r.fxk1 = 0.1; r.fxk2 = 0.2; r.bodenwichte = 18.5;
  r.anschuetthoehe = 2.25; r.fuss_exzentrizitaet = 2; r.kopflast_anteil = 0.5;
  r.grenzschlankheit = 15; r.erddruckbeiwert = 0.33; r.auflagertiefe = 17.5; r.wind_qwed = 0.65;
  r.wert_v23 = 1.5; r.daemmstreifen = 4;
  return r;
}

TEST_F(MwBemopTest, TemplateOfTheWallFollowsTheStandard) {
  Set_MwBemop_Norm(MW_NORM_DIN1053);
  MwBemop* r = Create_MwBemop();
  ASSERT_NE(r, nullptr);
  EXPECT_DOUBLE_EQ(r->k0, 1.0);
  EXPECT_EQ(r->berechnungsrichtung, 1);
  EXPECT_EQ(r->sfk, 7);
  EXPECT_EQ(r->stein_zeile, -1);
  EXPECT_DOUBLE_EQ(r->ueberbindemass, 100.0);
  EXPECT_DOUBLE_EQ(r->kriechzahl, -1.0);
  Free_MwBemop(r);
  Reset_MwBemop();
  Set_MwBemop_Norm(MW_NORM_EC6);
  r = Create_MwBemop();
  EXPECT_DOUBLE_EQ(r->k0, 0.0);  // by the standard
  Free_MwBemop(r);
  Free_MwBemop(nullptr);
}

TEST_F(MwBemopTest, CheckByProduct) {
  Set_MwBemop_Norm(MW_NORM_DIN1053);
  MwBemop r = Geaendert();
  r.nw_grenzlast = 1;
  r.nw_biegezug = 1;
  r.schubbeiwert = 2.0;
  r.stein_hoehe = 0.0;
  r.ueberbindemass = 0.0;
  Check_MwBemop(&r);
  EXPECT_EQ(r.nw_grenzlast, 1);  // the wall keeps its limit-load check
  EXPECT_EQ(r.nw_biegezug, 0);
  EXPECT_DOUBLE_EQ(r.schubbeiwert, 0.0);
  EXPECT_DOUBLE_EQ(r.stein_hoehe, 113.0);         // 2DF unit
  EXPECT_DOUBLE_EQ(r.ueberbindemass, 0.4 * 113.0);
  EXPECT_EQ(r.verbandsmauerwerk, 0);              // not under DIN 1053-100

  Use_Product(0);
  r = Geaendert();
  r.nw_grenzlast = 1;
  Check_MwBemop(&r);
  EXPECT_EQ(r.nw_grenzlast, 0);

  Use_Product(101);
  r = Geaendert();
  r.berechnungsrichtung = 0;
  Check_MwBemop(&r);
  EXPECT_EQ(r.nw_schiefe_biegung, 1);
  EXPECT_EQ(r.nw_biegung_knicken, 1);
  EXPECT_EQ(Check_MwBemop(nullptr), 0);
}

TEST_F(MwBemopTest, WriteReadWriteUnderBothStandards) {
  for (int norm : {MW_NORM_DIN1053, MW_NORM_EC6}) {
    Use_Product(56);
    Set_MwBemop_Norm(norm);
    SCOPED_TRACE(norm);
    MwBemop* d = Create_MwBemop();
    MwBemop g = Geaendert();
    for (MwBemop* r : {d, &g}) {
      const std::string erst = Schreibe_Mw(r);
      MwBemop* zurueck = Lies_Mw(erst);
      ASSERT_NE(zurueck, nullptr);
      EXPECT_EQ(Schreibe_Mw(zurueck), erst);
      EXPECT_EQ(std::memcmp(zurueck, r, sizeof(MwBemop)), 0);
      Free_MwBemop(zurueck);
    }
    EXPECT_EQ(g.verbandsmauerwerk, norm == MW_NORM_EC6 ? 1 : 0);
    EXPECT_DOUBLE_EQ(g.k0, norm == MW_NORM_EC6 ? 0.0 : 1.0);
    EXPECT_EQ(g.knotenmomente_vereinfacht, norm == MW_NORM_EC6 ? 0 : 1);
    Free_MwBemop(d);
  }
}

TEST_F(MwBemopTest, WrittenLinesAsTheBlockLaysThemOut) {
  Set_MwBemop_Norm(MW_NORM_DIN1053);
  MwBemop g = Geaendert();
  const std::string t = Schreibe_Mw(&g);
  EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 11);
  EXPECT_EQ(t.substr(0, 7), " 0 27\n ");
  // Line 4 with the placeholder, line 10 with gelenkig_aussen and the fourteen values after it.
  EXPECT_NE(t.find("\n 0 0 0 0 0 0\n"), std::string::npos);
  EXPECT_NE(t.find("\n 3 2 15.000000 0.100000 0.200000 0.330000 1 1 0 1 0 0 0.650000 17.500000 1.500000\n"),
            std::string::npos);
  EXPECT_EQ(t.substr(t.size() - 15), "\n 1 4.000000 0\n");
}

TEST_F(MwBemopTest, NewerVersionRefusedDamagedBlocksGiveNull) {
  Set_MwBemop_Norm(MW_NORM_DIN1053);
  MwBemop g = Geaendert();
  std::string t = Schreibe_Mw(&g);
  std::string s = t;
  EXPECT_EQ(Lies_Mw(s.replace(0, 6, " 0 28\n")), nullptr);
  s = t;
  EXPECT_EQ(Lies_Mw(s.erase(s.rfind('\n', s.size() - 2))), nullptr);  // last line missing
  s = t;
  EXPECT_EQ(Lies_Mw(s.replace(s.find("365.000000"), 3, "abc")), nullptr);
  EXPECT_EQ(Lies_Mw(""), nullptr);
  MwBemop* r = Lies_Mw(" 0 -1\n");
  ASSERT_NE(r, nullptr);
  MwBemop v{};
  Copy_MwBemopVorlage(&v);
  EXPECT_EQ(std::memcmp(r, &v, sizeof v), 0);
  Free_MwBemop(r);
}

// Version 5: the first groups up to the unit dimensions; the overlap stored as a share of
// the unit height: 0.4 * 248 mm = 99.2 mm.
const std::string V5 =
    " 1 5\n"
    " 1 6 3 1\n"
    " 1.25 5.5 0.85 5500 -1\n"
    " 0 0 1 0 1 1\n"
    " 1 0 -1 0 1 0 1 0 0\n"
    " 0 0 0 0 2.5 0 0.4 0 1.5 0\n"
    " -1 0 12 0.4 0.22 19 0\n"
    " 498 240 248\n";

TEST_F(MwBemopTest, OverlapOfOldVersionsIsAShareOfTheUnitHeight) {
  Set_MwBemop_Norm(MW_NORM_DIN1053);
  MwBemop* r = Lies_Mw(V5);
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(r->ueberbindemass, 99.2, 1e-9);
  EXPECT_EQ(r->sfk, 6);
  EXPECT_DOUBLE_EQ(r->knick_wert, 0.0);  // set to 0 for the wall product
  EXPECT_DOUBLE_EQ(r->fbk, 12.0);
  EXPECT_EQ(r->massivdecke, 1);          // from version 6 on: template
  // Version 26 and later store the overlap in mm.
  MwBemop g = Geaendert();
  g.ueberbindemass = 99.2;
  std::string t = Schreibe_Mw(&g);
  t.replace(0, 6, " 0 26\n");
  t.erase(t.rfind(' '));
  t += "\n";
  MwBemop* r26 = Lies_Mw(t);
  ASSERT_NE(r26, nullptr);
  EXPECT_DOUBLE_EQ(r26->ueberbindemass, 99.2);
  Free_MwBemop(r);
  Free_MwBemop(r26);
}

// Every format version converts the overlap by its own rule: versions 4 to 25 store it as a share
// of the unit height (0.4 here), the overlap in mm being the share times the height (300 mm, read
// from the block from version 5 on: 0.4 · 300 = 120 mm; a block of version 4 holds no unit
// dimensions, so its record keeps the template's 248 mm: 0.4 · 248 = 99.2 mm); versions 26 and
// later store the mm (0.4 mm as written); before version 4 the block holds no overlap (the
// template's 100 mm). A block of version v is the first fields of today's block (the fields come
// in the order of the versions that added them), so each is today's block under its version.
TEST_F(MwBemopTest, EveryOldVersionConvertsTheOverlapByItsRule) {
  Set_MwBemop_Norm(MW_NORM_DIN1053);
  MwBemop g = Geaendert();
  const std::string heute = Schreibe_Mw(&g);
  const std::string koerper =
      record_test::Replace_Token(record_test::Replace_Token(heute, 6, 7, "0.4"), 8, 3, "300");
  for (int version = 0; version <= MW_BEMOP_TEXT_VERSION; ++version) {
    SCOPED_TRACE("version " + std::to_string(version));
    const double erwartet = version < 4 ? 100.0 : version == 4 ? 0.4 * 248.0 : version <= 25 ? 0.4 * 300.0 : 0.4;
    const std::string t = " 1 " + std::to_string(version) + koerper.substr(koerper.find('\n'));
    MwBemop* r = Lies_Mw(t);
    ASSERT_NE(r, nullptr) << t;
    EXPECT_NEAR(r->ueberbindemass, erwartet, 1e-9);
    Free_MwBemop(r);
  }
}

// The overlap of versions 4 to 25, a share times the unit height, is admitted as a value read:
// up to LESEWERT_GRENZE (1e12 mm) it reads, writes and reads again to the same bytes; beyond, the
// block is refused with the overlap named, as a value read beyond it, and not written so that
// the next read refuses it. Each value read is admitted (the share and the height alone below
// 1e12); only their product is not. The first version that stores the share (4) holds no unit
// dimensions: its share times the template's 248 mm, so the limit lies at a share of
// 1e12 / 248 = 4032258064.5 there; versions 5 and 25 (the last that stores the share) read the
// height from the block.
TEST_F(MwBemopTest, OverlapOfOldVersionsBeyondTheReadLimitIsRefusedByName) {
  Set_MwBemop_Norm(MW_NORM_DIN1053);
  struct Fall {
    const char* anteil;
    const char* hoehe;           // null: version 4, whose fields end before the unit dimensions
    const char* ueberbindemass;  // as written; null: refused
  };
  const std::vector<Fall> faelle = {
      {"0.4", "248", "99.200000"},
      {"1000000", "1000000", "1000000000000.000000"},  // 1e12 mm, the limit itself
      {"1000001", "1000000", nullptr},                 // 1.000001e12
      {"18000000", "74800000", nullptr},               // 1.3464e15
      {"-1000001", "1000000", nullptr},
  };
  const std::vector<Fall> faelle_v4 = {
      {"0.4", nullptr, "99.200000"},
      {"4032258064", nullptr, "999999999872.000000"},  // · 248 = 9.99999999872e11, just inside
      {"4032258065", nullptr, nullptr},                // · 248 = 1.00000000012e12, just beyond
      {"-4032258065", nullptr, nullptr},
  };
  for (int version : {4, 5, 25}) {
    for (const Fall& f : version == 4 ? faelle_v4 : faelle) {
      SCOPED_TRACE(std::to_string(version) + ": " + f.anteil + " × " + (f.hoehe ? f.hoehe : "248 (template)"));
      std::string t = V5;
      t.replace(0, 5, " 1 " + std::to_string(version) + "\n");
      if (version == 25) {
        // The later groups from the written block of the same values.
        MwBemop g = Geaendert();
        const std::string geschrieben = Schreibe_Mw(&g);
        t = " 1 25\n" + geschrieben.substr(geschrieben.find('\n') + 1);
        t.erase(t.rfind(" 0\n")) += "\n";  // without the value of version 27
      }
      t = record_test::Replace_Token(t, 6, 7, f.anteil);
      if (f.hoehe != nullptr) t = record_test::Replace_Token(t, 8, 3, f.hoehe);
      Reset_Lesefehler_Feld();
      MwBemop* r = Lies_Mw(t);
      if (f.ueberbindemass == nullptr) {
        EXPECT_EQ(r, nullptr);
        EXPECT_EQ(Get_Lesefehler_Feld(), "ueberbindemass");
        EXPECT_EQ(Get_MwBemop_Feldwort(Get_Lesefehler_Feld()), "Mauerwerk: Überbindemaß üSt"_cp);
        Free_MwBemop(r);
        continue;
      }
      ASSERT_NE(r, nullptr) << t;
      const std::string erst = Schreibe_Mw(r);
      EXPECT_EQ(record_test::Replace_Token(erst, 6, 7, f.ueberbindemass), erst);
      MwBemop* zurueck = Lies_Mw(erst);
      ASSERT_NE(zurueck, nullptr) << erst;
      EXPECT_EQ(Schreibe_Mw(zurueck), erst);
      Free_MwBemop(r);
      Free_MwBemop(zurueck);
    }
  }
}

// Version 20: the block ends after knotenmomente_voll; older than 21 means bonded masonry,
// which the check then keeps only under EN 1996 for given units with a normal mortar.
TEST_F(MwBemopTest, Version20SetsBondedMasonry) {
  struct Fall {
    int norm, moertel, frei, erwartet;
  };
  for (const Fall& c : {Fall{MW_NORM_EC6, 3, 0, 1}, Fall{MW_NORM_EC6, 5, 0, 0}, Fall{MW_NORM_EC6, 3, 1, 0},
                        Fall{MW_NORM_DIN1053, 3, 0, 0}}) {
    Use_Product(56);
    Set_MwBemop_Norm(c.norm);
    MwBemop g = Geaendert();
    g.verbandsmauerwerk = 0;
    std::string t = Schreibe_Mw(&g);
    t.replace(0, 6, " 0 20\n");
    // Up to knotenmomente_voll (the 1 before bonded masonry, minimum load and wind).
    std::string v20 = t.substr(0, t.find(" 1 0 0 0.650000") + 2);
    v20.replace(v20.find(" 1 4 3 2\n"), 9, " 1 4 " + std::to_string(c.moertel) + " 2\n");
    v20.replace(v20.find("\n 3 0 12.000000"), 15,
                "\n 3 " + std::to_string(c.frei) + " 12.000000");
    MwBemop* r = Lies_Mw(v20 + "\n");
    ASSERT_NE(r, nullptr) << v20;
    EXPECT_EQ(r->verbandsmauerwerk, c.erwartet) << c.norm << " " << c.moertel << " " << c.frei;
    EXPECT_EQ(r->knotenmomente_voll, 1);
    EXPECT_EQ(r->nw_mindestauflast, 0);
    Free_MwBemop(r);
  }
}

TEST_F(MwBemopTest, Version9KeepsItsJointMomentSwitchAtTheLineEnd) {
  Set_MwBemop_Norm(MW_NORM_DIN1053);
  // Version 9: massivdecke and rohdichteklasse close line 8; then line 9 with the two checks
  // and the old switch.
  std::string v9 = V5;
  v9.replace(0, 5, " 1 9\n");
  v9.replace(v9.find(" 498 240 248\n"), 13, " 498 240 248 0 6\n 1 0 1 rest of the line\n");
  MwBemop* r = Lies_Mw(v9);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->massivdecke, 0);
  EXPECT_EQ(r->rohdichteklasse, 6);
  EXPECT_EQ(r->knotenmomente_vereinfacht, 1);
  EXPECT_EQ(r->halbe_nutzlast, 1);
  Free_MwBemop(r);
  v9.replace(v9.find(" 1 0 1 rest"), 11, " 1 0 x rest");
  r = Lies_Mw(v9);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->knotenmomente_vereinfacht, 0);
  Free_MwBemop(r);
}

TEST_F(MwBemopTest, UnitHeightZeroInABlockBecomesThe2DFUnit) {
  Set_MwBemop_Norm(MW_NORM_DIN1053);
  MwBemop g = Geaendert();
  std::string t = Schreibe_Mw(&g);
  t.replace(t.find(" 110.000000"), 11, " 0.000000");
  t.replace(t.find(" 249.000000"), 11, " 0.000000");
  MwBemop* r = Lies_Mw(t);
  ASSERT_NE(r, nullptr);
  EXPECT_DOUBLE_EQ(r->stein_hoehe, 113.0);
  EXPECT_NEAR(r->ueberbindemass, 45.2, 1e-9);
  Free_MwBemop(r);
}

}  // namespace
