// The main sheet converts restraint degrees and springs with the modulus the calculation takes,
// end to end: the sheet run in this process with an event script on the wall of an input file,
// then the calculation and its report.
//
// The wall: the sample W3 (d = 30 cm) made 2.75 m high, a variable surcharge of 5 kN/m², a facing
// 1.50 m high (an upper wall of L_o = 1.25 m, d_v = 17.5 cm), head 50 %, foot 60 %, of masonry
// described by its units: lightweight concrete units, SFK 20, thin-bed mortar, f_k = 7.5 MN/m²
// (DIN 1053-100, Table 5), saved under EN 1996-1-1 with the German annex, so that the options
// keep E = K_E · f_k = 950 · 7.5 = 7125 MN/m² (DIN EN 1996-1-1/NA, Table NA.12). The user clicks
// "DIN 1053-100": the calculation takes E = 1600 · 7.5 = 12000 MN/m² (DIN 1053-100, Table 2).
//
// The spring of a degree ε is k = ε/(100 − ε) · K, K = c · E · I / h the end's own stiffness of the
// stepped wall (wall/wall_end_stiffness.h): I = 0.30³/12 = 2.25e-3 m⁴/m, I/I_o = (30/17.5)³ =
// 5.037901, a = L_o/h = 1.25/2.75 = 0.454545;
//   head (foot not rigid): c = 1 / [5.037901 · (1 − 0.545455³)/3 + 0.545455³/3]
//     = 1 / 1.460871 = 0.684523;
//   foot (head not rigid): c = 1 / [5.037901 · 0.454545³/3 + (1 − 0.454545³)/3] = 1 / 0.459739
//     = 2.175147;
//   E · I / h = 12000 · 2.25e-3 / 2.75 = 9.818182 MNm: K_head = 6.720771, K_foot = 21.355993 MNm;
//   head 50 %: k = 6.720771 MNm; foot 60 %: k = 1.5 · 21.355993 = 32.033990 MNm.
// With the options' 7125 the sheet stored 7125/12000 of these, 3.990458 and 19.020181 MNm, which
// the run took as the restraint of 100 / (K/k + 1) = 37.3 % and 47.1 % (the head's support moment
// of the permanent loads −1.32 in place of −1.66 kNm/m), while the sheet still showed 50 % and
// 60 %.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/frame_sheet.h"
#include "app/main_sheet.h"
#include "app/screen_setup.h"
#include "qwt/event_script.h"
#include "qwt/fonts.h"
#include "qwt/prop_sheets.h"
#include "qwt/screen.h"
#include "report/wall_report.h"
#include "standards/nad_satz.h"
#include "ui/view_area.h"
#include "wall/kellerwand_results.h"
#include "wall/module_state.h"
#include "wallcalc/wall_material.h"
#include "zev/markup_reader.h"
#include "zev/report_text.h"
#include "app_wall_fixture.h"
#include "start_screen.h"

namespace {

namespace fs = std::filesystem;

// The main sheet's items stand at their point + (5, 40) on the screen; a radio button is hit on
// its glyph left of its point.
const std::string Din_1053 = "click 470 75\n";          // radio "DIN 1053-100" (480, 39)
const std::string Federsteifigkeit = "click 48 192\n";  // radio "Federsteifigkeit" (58, 156)

class MainSheetModulus : public app_test::WallTest {
 protected:
  void SetUp() override {
    app_test::WallTest::SetUp();
    Reset_Main_Sheet();
    Reset_View_Areas();
    Form_Working_File_Names(1);
    ::setenv("QWT_PRIVAT", (fs::path(KELLERWAND_SOURCE_DIR) / "data" / "PRIVAT").c_str(), 1);
    ::setenv("TEMP", dir.c_str(), 1);
  }
  void TearDown() override {
    Reset_View_Areas();
    Reset_Main_Sheet();
    ::unsetenv("QWT_SCREEN");
    ::unsetenv("QWT_PRIVAT");
    ::unsetenv("TEMP");
    app_test::WallTest::TearDown();
  }
  // The screen as start-up leaves it: palette, styling, sheet colours and the frame.
  void Screen() { app_test::Start_Screen(); }
  // The wall above, saved, and read into the program's record as the program reads its input.
  void Load_Wall() {
    Kellerwand* w = Read_Text(wall_test::Read_File(fs::path(KELLERWAND_SOURCE_DIR) / "examples" / "W3" / "W3_01.INP"));
    w->Wandhoehe = 2.75;
    w->VerblenderHoehe = 1.50;
    w->VerblenderDicke = 17.5;
    w->Zweiseitig = 1;
    w->Lagerungsart = 1;  // restraint degrees
    w->EinspanngradKopf = 50.0;
    w->EinspanngradFuss = 60.0;
    KellerwandLasten& l = w->Lasten;
    l.AuflastAnzahl = 1;
    l.AuflastArt[0] = 3;
    l.AuflastTiefe[0] = l.AuflastAnfang[0] = 0.0;
    l.AuflastUnbegrenzt[0] = 1;
    l.AuflastEnde[0] = -1.0;
    l.AuflastWert[0] = 5.0;
    MwBemop& o = *w->Parameter.Mw;
    o.freie_parameter = 0;
    o.stein_zeile = -1;
    o.steinsorte = MW_LEICHTBETONSTEIN;
    o.steinart = MW_VOLLSTEIN;
    o.sfk = 7;  // "20"
    o.moertelgruppe = MW_MG_DM;
    o.fk = 7.5;
    o.e_modul = 7125.0;
    const std::string saved = Write_Text(w);
    Reset_Kellerwand(&Kellerwand_Data);
    FILE* f = wall_test::Stream(saved);
    ASSERT_EQ(Read_Kellerwand(f, &Kellerwand_Data), 0) << wall_test::Messages();
    std::fclose(f);
    ASSERT_EQ(Kellerwand_Data.Parameter.Norm, KW_NORM_EUROCODE);
    ASSERT_DOUBLE_EQ(Kellerwand_E_Modul(&Kellerwand_Data), 7125.0);
  }
  // Runs the main sheet with the script; it ends with the finish dialog's OK.
  void Main_Sheet(const std::string& lines) {
    QWT_Script_Use_Text(lines + "press 8\npress 2\n", "test script");
    EXPECT_EQ(Edit_Wall_Main_Sheet(), 1);
    EXPECT_EQ(QWT_Script_Unused_Count(), 0);
  }
  // Calculates the wall of the program's record and writes its report; the printed text.
  std::string Report() {
    EXPECT_EQ(Create_Wall_Report(&Kellerwand_Data, 0), 0) << wall_test::Messages();
    ZevDocument doc;
    const std::string text = wall_test::Read_File(dir / "W1_01.ZEV");
    EXPECT_EQ(Parse_Zev_Text(text, &doc), 0) << "line " << doc.error_line << ": " << doc.error;
    return ZEV_Report_Text_Utf8(doc);
  }
};

// The moments of the run at its result points (kNm/m).
std::vector<double> Moments(const KellerwandErgebnisse& r) {
  std::vector<double> m;
  for (int p = 0; p < r.n_punkte; ++p) m.push_back(r.mw_punkte[p].M_Ek);
  return m;
}

// "DIN 1053-100" clicked: in degree mode the sheet shows the springs the run applies (by hand
// above); "Federsteifigkeit" clicked after it, the sheet stores them and still shows 50 % and
// 60 %, and the run of those springs is the run of those degrees (E = 12000, the springs above,
// every moment as with the degrees given), the report printing the springs.
TEST_F(MainSheetModulus, DegreesAndSpringsWithTheModulusOfTheCalculatedMasonry) {
  const struct Fall {
    const char* was;
    std::string script;
    int lagerungsart;  // of the record: 1 degrees, 0 springs
    const char *oben, *unten;
  } faelle[] = {
      {"DIN 1053-100", Din_1053, 1, "oben  (Lager A): Einspanngrad 50% (kD = 6.7 MNm)",
       "unten (Lager B): Einspanngrad 60% (kD = 32 MNm)"},
      {"DIN 1053-100, then Federsteifigkeit", Din_1053 + Federsteifigkeit, 0,
       "oben  (Lager A): Federsteifigkeit kD = 6.7 MNm", "unten (Lager B): Federsteifigkeit kD = 32 MNm"},
  };
  std::vector<double> mit_graden;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    QWT_Reset();
    ASSERT_NO_FATAL_FAILURE(Screen());
    ASSERT_NO_FATAL_FAILURE(Load_Wall());
    Main_Sheet(f.script);
    const Kellerwand& w = Kellerwand_Data;
    ASSERT_EQ(w.Parameter.Norm, KW_NORM_DIN_2001);
    ASSERT_EQ(w.Lagerungsart, f.lagerungsart);
    // What the sheet shows at its end and what the record holds.
    const MainSheetCopy& c = Main_Sheet_Copy();
    EXPECT_NEAR(c.grad_kopf, 50.0, 1e-4);
    EXPECT_NEAR(c.grad_fuss, 60.0, 1e-4);
    EXPECT_NEAR(c.feder_kopf, 6.720771, 2e-6);
    EXPECT_NEAR(c.feder_fuss, 32.033990, 2e-6);
    EXPECT_NEAR(w.FederKopf, 6.720771, 2e-6);
    EXPECT_NEAR(w.FederFuss, 32.033990, 2e-6);

    const std::string printed = Report();
    EXPECT_NE(printed.find(f.oben), std::string::npos) << printed.substr(0, 4000);
    EXPECT_NE(printed.find(f.unten), std::string::npos);
    const KellerwandErgebnisse& r = Kellerwand_Data.Ergebnisse;
    EXPECT_DOUBLE_EQ(Kellerwand_Rechen_E_Modul(&Kellerwand_Data), 12000.0);
    EXPECT_NEAR(r.herleitung.feder_kopf, 6.720771, 2e-6);
    EXPECT_NEAR(r.herleitung.feder_fuss, 32.033990, 2e-6);
    // The springs stored to 1e-6 MNm move no moment of the results (0.001 kNm/m).
    if (mit_graden.empty()) {
      mit_graden = Moments(r);
      ASSERT_FALSE(mit_graden.empty());
    } else {
      const std::vector<double> m = Moments(r);
      ASSERT_EQ(m.size(), mit_graden.size());
      for (std::size_t p = 0; p < m.size(); ++p) EXPECT_NEAR(m[p], mit_graden[p], 0.0011) << "point " << p;
    }
  }
}

// A concrete wall: the sample W1 (C20/25, h = 2.75 m, d = 30 cm, one thickness) keeps E_cm = 24900
// MN/m² in its options for both standards (DIN 1045-1, Table 9, rounded), the calculation takes
// the grade's E_cm: switched to "Eurocode 2", E_cm = 22000 · (28/10)^0.3 = 29961.95 MN/m²
// (EN 1992-1-1, Table 3.1). Neither end rigid: K = 3 · E · I / h = 3 · 29961.95 · 2.25e-3 / 2.75
// = 73.54297 MNm; head 50 %: k = 73.54297 MNm, foot 60 %: k = 1.5 · 73.54297 = 110.31445 MNm
// (with the options' 24900: 61.11818 and 91.67727).
TEST_F(MainSheetModulus, ConcreteDegreesWithTheModulusOfItsGrade) {
  Kellerwand* w = Read_Text(wall_test::Read_File(fs::path(KELLERWAND_SOURCE_DIR) / "examples" / "W1" / "W1_01.INP"));
  ASSERT_EQ(w->Material, KW_STAHLBETON);
  ASSERT_DOUBLE_EQ(w->Wandhoehe, 2.75);
  ASSERT_DOUBLE_EQ(w->Wanddicke, 30.0);
  MainSheetCopy c;
  Load_Main_Sheet_Copy(*w, c);
  c.norm = NORM_WAHL_EUROCODE;
  c.lagerung = 2;
  c.lagerungsart = 2;  // degrees
  c.grad_kopf = 50.0;
  c.grad_fuss = 60.0;
  Store_Main_Sheet_Copy(c, *w);
  ASSERT_DOUBLE_EQ(Kellerwand_E_Modul(w), 24900.0);
  Convert_Main_Sheet_Supports(*w, c);
  EXPECT_NEAR(c.feder_kopf, 73.54297, 1e-4);
  EXPECT_NEAR(c.feder_fuss, 110.31445, 1e-4);
  // The buckling length that follows an edit of the supports reads the springs as the same
  // degrees. EN 1992-1-1, 5.8.3.2 (3), braced member: β = 0.5 · √((1 + k1/(0.45 + k1)) · (1 +
  // k2/(0.45 + k2))), k = (100 − ε)/(3ε): k1 = 1/3, k2 = 2/9, β = 0.5 · √(1.425532 · 1.330579) =
  // 0.688619, l0 = 0.688619 · 2.75 = 1.894 m (the options' 24900 read the springs as 54.6 % and
  // 64.3 %: 1.836 m).
  const MainSheetSystem vorher = Main_Sheet_System(c);
  c.lagerungsart = 1;  // the springs shown given
  Follow_Main_Sheet_Knicklaenge(*w, vorher, c);
  EXPECT_DOUBLE_EQ(c.knicklaenge, 1.894);
}

}  // namespace
