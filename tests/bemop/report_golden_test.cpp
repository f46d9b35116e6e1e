// Golden report blocks of the options' report text: a few representative records (DIN 1045-1
// and EN 1992-1-1 concrete, DIN 1053-100 and EN 1996 masonry) written as the wall report puts
// them together, compared byte for byte with files in tests/bemop/golden that were rendered
// and checked by eye once. The test never writes the golden files; it leaves its output in the
// build tree (actual/) for inspection.
#include "base/record_test_files.h"
#include "bemop/bemop_fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "text/cp850.h"
#include "bemop/mw_bemop_report.h"
#include "bemop/mw_nachweistitel.h"
#include "bemop/stb_bemop_report.h"
#include "bemop/stb_nachweistitel.h"
#include "standards/nad_ec2.h"
#include "standards/nad_ec6.h"
#include "standards/nad_satz.h"

using namespace bemop_test;

namespace {

void Ueberschrift(FILE* f, const char* zeile) {
  std::fprintf(f, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n%s\n#END_OF_TEXT\n", zeile);
}

// The concrete part of the wall report: heading, layout text, then per check its heading and
// section.
void Stahlbeton(FILE* f, StbBemop* r, const int (&titel)[3]) {
  Set_Stb_Nachweistitel(0);
  Ueberschrift(f, " ╬HStahlbetonnachweise:"_cp);
  Print_StbBemop_Bewehrung(f, 3, r);
  for (int n = 1; n <= 3; ++n) {
    std::fprintf(f, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬H%d %s\n#END_OF_TEXT\n"_cp, n, StbNachweisTitel[titel[n - 1]]);
    Print_StbBemop_Material(f, n - 1, r, titel[n - 1]);
  }
}

// The masonry part: material lines below the sketch, then heading and the three check groups.
void Mauerwerk(FILE* f, const MwBemop& r, int norm, const int (&codes)[3]) {
  std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
  Print_MwBemop_Material(f, &r, norm);
  std::fputs("#END_OF_TEXT\n", f);
  Set_Mw_Nachweistitel(0);
  Ueberschrift(f, " ╬HMauerwerksnachweise:"_cp);
  for (int n = 1; n <= 3; ++n) {
    std::fprintf(f, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬H%d %s\n#END_OF_TEXT\n"_cp, n, MwNachweisTitel[codes[n - 1]]);
    Print_MwBemop_Nachweise(f, n - 1, &r, codes[n - 1]);
  }
}

// The wall (56) after DIN 1045-1: one layer per face, literature crack method, stresses.
void Wand_Din(FILE* f) {
  Use_Product(56);
  StbBemop* r = Create_StbBemop();
  r->bemessen = 1;
  r->querbewehrung = 0;
  r->achsabstand_1 = 5.0;
  r->achsabstand_3 = 4.0;
  r->grundbew_1 = 3.35;
  r->grundbew_3 = 2.57;
  r->bew_anordnung = 1;
  r->max_bewgrad = 4;
  r->din_mindestbew = 3;
  r->din_schubbemessung = 1;
  r->din_hebelarm = 1;
  r->din_c_vd = 4.0;
  r->din_min_vrdct = 1;
  r->din_strebenwinkel = 0;
  r->din_rissnachweis = 1;
  r->din_rissverfahren = 2;
  r->din_verbund = 0;
  r->din_ds_1 = 12;
  r->din_ds_3 = 10;
  r->din_wk = 0.3;
  r->din_wk_2 = 0.2;
  r->din_erstriss_zwang = 1;
  r->din_induzierung = 0;
  r->din_kzt = 0.5;
  r->din_rissbreite_last = 1;
  r->din_kzt0 = 1.0;
  r->din_spannungsnachweis = 1;
  Stahlbeton(f, r, {31, 32, 34});
  Free_StbBemop(r);
}

// A beam (104) after EN 1992-1-1 with the German annex: grades, shear with cover, strut angle.
void Balken_Ec(FILE* f) {
  Use_Product(104);
  Get_Nad_Ec2()->basis = 1;
  StbBemop* r = Create_StbBemop();
  r->bemessen = 1;
  r->achsabstand_1 = 4.5;
  r->achsabstand_3 = 5.0;
  r->grundbew_1 = 2.01;
  r->grundbew_3 = 4.02;
  r->asq0 = 2.5;
  r->bew_anordnung = 0;
  r->max_bewgrad = 8;
  r->ec_mindestbew = 2;
  r->ec_schubbemessung = 1;
  r->ec_plattenstreifen = 0;
  r->ec_c_vd = 3.0;
  r->ec_strebenwinkel = 38.5;
  r->ec_rissnachweis = 1;
  r->ec_rissverfahren = 4;
  r->ec_verbund = 1;
  r->ec_ds_1 = 16;
  r->ec_ds_3 = 20;
  r->ec_wk = 0.3;
  r->ec_wk_2 = 0.3;
  r->ec_erstriss_zwang = 2;
  r->ec_kzt = 1.0;
  r->ec_rissbreite_last = 0;
  r->ec_spannungsnachweis = 1;
  Stahlbeton(f, r, {41, 42, 44});
  Free_StbBemop(r);
}

// Typed sand-lime masonry of the wall after DIN 1053-100: every stability check, limit load.
void Mauerwerk_Din(FILE* f) {
  Use_Product(56);
  MwBemop r{};
  r.aktiv = 1;
  r.stein_zeile = -1;
  r.steinsorte = 1;
  r.steinart = 1;
  r.sfk = 5;
  r.moertelgruppe = 3;
  r.k0 = 1.0;
  r.nw_druck = r.nw_knicken = r.nw_schub = 1;
  r.schubbeiwert = 0.4;
  r.nw_grenzlast = r.nw_mindestauflast = 1;
  r.nw_exzentrizitaet = 1;
  Mauerwerk(f, r, MW_NORM_DIN1053, {31, 32, 34});
}

// Free parameters after EN 1996 with another annex: strengths, short wall, limit load.
void Mauerwerk_Ec(FILE* f) {
  Use_Product(56);
  Get_Nad_Ec6()->basis = 0;
  MwBemop r{};
  r.aktiv = 1;
  r.stein_zeile = -1;
  r.freie_parameter = 1;
  r.fk = 4.5;
  r.e_modul = 4500;
  r.fbk = 12;
  r.fvk0 = 0.2;
  r.nw_biegezug = 1;
  r.fxk1 = 0.1;
  r.fxk2 = 0.4;
  r.k0 = 1.25;
  r.nw_druck = r.nw_horizontallast = r.nw_biegezug = 1;
  r.nw_grenzlast = 1;
  r.stossfuge_unvermoertelt = 1;
  Mauerwerk(f, r, MW_NORM_EC6, {41, 42, 44});
}

struct Golden {
  const char* name;
  void (*write)(FILE*);
};

const Golden Goldens[] = {
    {"stb_wand_din.zev", Wand_Din},
    {"stb_balken_ec.zev", Balken_Ec},
    {"mw_typisiert_din.zev", Mauerwerk_Din},
    {"mw_frei_ec.zev", Mauerwerk_Ec},
};

std::string Read_File(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class OptionsReportGolden : public BemopTest {
 protected:
  void SetUp() override {
    BemopTest::SetUp();
    Reset_Nad_Modul();
  }
  void TearDown() override {
    Reset_Nad_Modul();
    BemopTest::TearDown();
  }
};

TEST_F(OptionsReportGolden, BlocksMatchTheGoldenFilesByteForByte) {
  std::filesystem::create_directories(KELLERWAND_ACTUAL_DIR);
  for (const Golden& g : Goldens) {
    const std::string actual = record_test::Written(g.write);
    std::ofstream(std::filesystem::path(KELLERWAND_ACTUAL_DIR) / g.name, std::ios::binary) << actual;
    const std::filesystem::path golden = std::filesystem::path(KELLERWAND_GOLDEN_DIR) / g.name;
    EXPECT_TRUE(std::filesystem::exists(golden)) << golden;
    EXPECT_EQ(actual, Read_File(golden)) << g.name << " (output left in " << KELLERWAND_ACTUAL_DIR << ")\n"
                                         << cp850::To_Utf8(actual);
  }
}

}  // namespace
