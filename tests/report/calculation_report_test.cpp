// The report of a whole wall calculation (`Create_Wall_Report` over `Calc_Kellerwand`): the
// results instead of the error list, the record holding the user's input after the run, and the
// check texts printing the section values that the concrete design hands to the check points
// (the hand values of the foot section in wallcalc/check_point_values_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "report/wall_dimensions.h"
#include "report/wall_report.h"
#include "report_test_support.h"
#include "reset_fixture.h"
#include "wall/module_state.h"
#include "wallcalc/calc_fixture.h"
#include "wallcalc/wall_calculation.h"
#include "zev/markup_reader.h"

namespace {

// The wall calculation's fixture on the report tests' reset base.
using WallCalculation = calc_test::WallCalculationOn<report_test::ReportResetTest>;

}  // namespace

namespace {

// The report of a real calculation: results instead of the error list; and the record holds
// again what the user entered (two layers with the first thicker than the backfill, which the
// calculation cuts to one layer of the backfill height), so a save after it stores the input.
TEST_F(WallCalculation, ReportOfARealCalculationKeepsTheInput) {
  Kellerwand* w = Gelenkig_Gelagerte_Wand();
  w->Schichtanzahl = 2;
  w->Bodenprofil.schichten[0].dicke = 5.0;
  w->Bodenprofil.schichten[1] = w->Bodenprofil.schichten[0];
  // A given K_0h without a given K_agh does not count: the check of the record clears it for
  // the run.
  w->Bodenprofil.schichten[0].Kagh_vorgabe = -1.0;
  w->Bodenprofil.schichten[0].K0h_vorgabe = 0.6;
  Form_Working_File_Names(1);
  const std::string vorher = Write_Text(w);
  ASSERT_EQ(Create_Wall_Report(w, 0), 0);
  EXPECT_EQ(Write_Text(w), vorher);
  EXPECT_EQ(w->Schichtanzahl, 2);
  EXPECT_DOUBLE_EQ(w->Bodenprofil.schichten[0].dicke, 5.0);
  EXPECT_DOUBLE_EQ(w->Bodenprofil.schichten[0].K0h_vorgabe, 0.6);
  const std::string bericht = wall_test::Read_File(dir / "W1_01.ZEV");
  EXPECT_NE(bericht.find("Belastung"), std::string::npos);
  EXPECT_EQ(bericht.find("abgebrochen"), std::string::npos);
  EXPECT_EQ(bericht.find("Datenfehler"), std::string::npos);
  // The results of the run stay for the report: the hand value of the foot reaction.
  EXPECT_NEAR(std::fabs(w->Ergebnisse.auflager_char[2]), 15.09, 0.01);
  Reset_Module_State();
}

}  // namespace

namespace {

// The report of a masonry calculation with every check: results, no error list.
TEST_F(WallCalculation, ReportOfAMasonryCalculation) {
  Kellerwand* w = Mauerwerkswand(2.5);
  w->Parameter.Mw->nw_exzentrizitaet = 1;
  w->Druck.Druck_Nachweise = 1;
  w->Druck.Druck_Nachweise_Tabelle = 1;
  Form_Working_File_Names(1);
  ASSERT_EQ(Create_Wall_Report(w, 0), 0);
  const std::string bericht = wall_test::Read_File(dir / "W1_01.ZEV");
  EXPECT_NE(bericht.find("Kelleraußenwand aus Mauerwerk"_cp), std::string::npos);
  EXPECT_NE(bericht.find("Belastung"), std::string::npos);
  EXPECT_NE(bericht.find("Grenzlast"), std::string::npos);
  EXPECT_EQ(bericht.find("abgebrochen"), std::string::npos);
  Reset_Module_State();
}

}  // namespace

namespace {

// The wall of the fixture clamped at the foot, with the crack and the stress check: the foot
// moment stretches the earth face.
class FootValues : public WallCalculation {
 protected:
  Kellerwand* Wall() {
    Kellerwand* w = Gelenkig_Gelagerte_Wand();
    w->FederFuss = -1.0;
    w->Parameter.Stb->din_rissnachweis = 1;
    w->Parameter.Stb->din_spannungsnachweis = 1;
    return w;
  }
};

// The numbers after each "=" of the first line holding `key` (empty when there is none).
std::vector<double> Values(const std::vector<std::string>& lines, const std::string& key) {
  std::vector<double> v;
  for (const std::string& l : lines) {
    if (l.find(key) == std::string::npos) continue;
    for (std::size_t k = l.find('='); k != std::string::npos; k = l.find('=', k + 1))
      v.push_back(std::strtod(l.c_str() + k + 1, nullptr));
    break;
  }
  return v;
}

double Printed(double v, int decimals = 2) {
  char b[64];
  std::snprintf(b, sizeof b, "%.*f", decimals, v);
  return std::strtod(b, nullptr);
}

// The foot's check text prints the record's section, shear, stress and crack values (their hand
// values in wallcalc/check_point_values_test.cpp) and no value of −1.00.
TEST_F(FootValues, ReportPrintsTheFootValues) {
  Kellerwand* w = Wall();
  Form_Working_File_Names(1);
  ASSERT_EQ(Create_Wall_Report(w, 0), 0);
  const std::vector<std::string> all =
      report_test::All_Lines(report_test::Parse(wall_test::Read_File(dir / "W1_01.ZEV")));
  std::vector<std::string> fuss;
  bool in = false;
  for (const std::string& l : all) {
    if (l.find("Nachweise am Wandfu") != std::string::npos) in = true;
    else if (in && l.find("Nachweise ") != std::string::npos && l.find("z = ") != std::string::npos) break;
    if (in) fuss.push_back(l);
  }
  ASSERT_FALSE(fuss.empty());
  std::string dump;
  for (const std::string& l : fuss) dump += "  | " + cp850::To_Utf8(l) + "\n";
  const KellerwandErgebnisse& r = w->Ergebnisse;
  const StbPunktErgebnis& p = r.stb_punkte[r.n_punkte - 1];
  const StbSchubErgebnis& s = p.schub[0];

  const std::vector<double> dxz = Values(fuss, "statische H");
  ASSERT_EQ(dxz.size(), 3u) << dump;
  EXPECT_DOUBLE_EQ(dxz[0], 25.00);
  EXPECT_DOUBLE_EQ(dxz[1], Printed(s.x));
  EXPECT_DOUBLE_EQ(dxz[2], Printed(s.z));
  // The hand values of the foot section (see SectionStressAndCrackValuesOfTheFoot).
  EXPECT_NEAR(dxz[1], 1.82, 0.011);
  EXPECT_NEAR(dxz[2], 24.32, 0.011);

  const std::vector<double> vmax = Values(fuss, "Bemessungswert der maximalen");
  ASSERT_EQ(vmax.size(), 1u) << dump;
  EXPECT_DOUBLE_EQ(vmax[0], Printed(s.V_Rd_max));
  // The bending lever arm 24.32 cm limited by the room face's cover c_v,l = 5.0 − 1.6/2 = 4.2 cm
  // to max(25 − 8.4; 25 − 4.2 − 3.0) = 17.8 cm (DIN 1045-1, 10.3.4 (2)): 453.90 kN/m.
  EXPECT_NEAR(vmax[0], 453.90, 0.005);
  const std::vector<double> ratio = Values(fuss, "Querkraftausnutzung");
  ASSERT_FALSE(ratio.empty()) << dump;
  EXPECT_DOUBLE_EQ(ratio.back(), Printed(s.V_Ed_V_Rd_max, 3));

  const std::vector<double> sigma_s = Values(fuss, "Spannung in der Bewehrung");
  ASSERT_EQ(sigma_s.size(), 2u) << dump;
  EXPECT_DOUBLE_EQ(sigma_s[0], 0.0);
  EXPECT_DOUBLE_EQ(sigma_s[1], Printed(p.spannungs_werte.sigma_sa));
  EXPECT_GT(sigma_s[1], 121.1);
  const std::vector<double> sigma_c = Values(fuss, "Spannung im Beton");
  ASSERT_EQ(sigma_c.size(), 1u) << dump;
  EXPECT_DOUBLE_EQ(sigma_c[0], Printed(p.spannungs_werte.sigma_c));

  for (const std::string& l : fuss) EXPECT_EQ(l.find("-1.00"), std::string::npos) << dump;
  Reset_Module_State();
}

// A plain concrete wall (DIN 1045-1, 10.2) has no effective depth and no lever arm of a
// reinforcement: the record marks them as not determined and the check text leaves out their line
// instead of printing −1.00; its resistance N_Rd and eccentricity are printed.
TEST_F(FootValues, PlainWallPrintsNoSectionValues) {
  Kellerwand* w = Gelenkig_Gelagerte_Wand();
  w->Parameter.Stb->din_unbewehrt = 1;
  w->Lasten.WandlastAnzahl = 1;
  w->Lasten.Wandlast[0] = Wandlast{"Decke", 0.0, 150.0, 0.0, 2, 0};
  Form_Working_File_Names(1);
  ASSERT_EQ(Create_Wall_Report(w, 0), 0);
  const KellerwandErgebnisse& r = w->Ergebnisse;
  ASSERT_TRUE(r.stb.flags & KW_STB_UNBEWEHRT);
  for (int i = 0; i < r.n_punkte; ++i) {
    EXPECT_LT(r.stb_punkte[i].schub[0].d, -0.1) << i;
    EXPECT_LT(r.stb_punkte[i].schub[0].z, -0.1) << i;
  }
  const std::vector<std::string> all =
      report_test::All_Lines(report_test::Parse(wall_test::Read_File(dir / "W1_01.ZEV")));
  std::string dump;
  bool unbewehrt = false;
  for (const std::string& l : all) {
    dump += "  | " + cp850::To_Utf8(l) + "\n";
    unbewehrt = unbewehrt || l.find("aufnehmbare Normalkraft") != std::string::npos;
    EXPECT_EQ(l.find("statische H"), std::string::npos) << cp850::To_Utf8(l);
  }
  EXPECT_TRUE(unbewehrt) << dump;
  Reset_Module_State();
}

// A plain wall's check point judges its normal force by the design's own rule and shows a point
// whose design failed for another reason as not designable: its block, its row of the table by
// depth and the closing say the same (DIN 1045-1, 10.2). The wall of the fixture (3.0 m, 30 cm,
// C20/25, hinged at head and foot) in plain concrete, own weight 25 kN/m³, the ground 2.0 m below
// the head (the head at z = −2.00 m), a head load V (permanent, γ_G = 1.35) with a moment
// M = 0.03 V.
//  - V = 0: the head carries no force (no load, the own weight begins there; hinged: M = 0),
//    U = 0, carried. (The block refused it as "min N_Ed ≤ N_Rd" (0 ≤ 0) while its row and the
//    closing passed it.)
//  - V = 1340 kN/m: N_Ed = −1.35 · 1340 = −1809.00 kN/m, M_Ed = 1.35 · 40.2 = 54.27 kNm/m,
//    e_0 = 30 mm, e_a = l_0/400 = 7.5 mm, Φ = 1 − 2 · 37.5/300 = 0.75, of a slender wall
//    (l_col/h = 10 > 2.5) 1.14 · 0.75 − 0.02 · 10 = 0.655; f_cd = 0.85 · 20 / 1.8 = 9.444 MN/m²,
//    N_Rd = −9.444 · 0.30 · 0.655 = −1.8558 MN/m: carried (U = 0.975). Its compressive edge stress
//    1.809/0.30 + 0.05427 · 6/0.30² = 6.03 + 3.62 = 9.65 > f_cd = 9.44 MN/m² fails the section's
//    stress check (its shear design): not designable. (The block passed it, V_Ed = −1.00 kN/m
//    "≤ V_Rd,ct = −1.00", while its row and the closing refused it.) V = 1300 kN/m keeps
//    7.2 · 1300 = 9.36 MN/m² and passes.
TEST_F(FootValues, PlainWallCheckPointJudgedAsItsTableAndClosing) {
  struct Case {
    double V;
    bool designed;
    std::vector<std::string> verdict;  // the lines of the head's block from the normal force on
  };
  const std::string nicht_erforderlich = std::string("  ") + REPORT_ARROW + "  Bewehrung nicht erforderlich !";
  const Case cases[] = {
      {0.0, true, {"minimale Normalkraft min N╬\\Ed╬r ≥ N╬\\Rd╬r"_zev + nicht_erforderlich}},
      {1300.0, true, {"minimale Normalkraft min N╬\\Ed╬r > N╬\\Rd╬r"_zev + nicht_erforderlich}},
      {1340.0, false,
       {"minimale Normalkraft min N╬\\Ed╬r > N╬\\Rd╬r"_zev + nicht_erforderlich,
        "╬H>>> Fehler:  Bewehrung nicht ermittelbar <<<"_zev, "Grund: die Querkraftbemessung (GZT) ist hier nicht möglich"_cp}},
  };
  for (const Case& c : cases) {
    Kellerwand* w = Gelenkig_Gelagerte_Wand();
    w->Parameter.Stb->din_unbewehrt = 1;
    w->Wichte = 25.0;
    w->Freihoehe = 2.0;
    w->Druck.Druck_Nachweise_Tabelle = 1;
    if (c.V > 0.0) {
      w->Lasten.WandlastAnzahl = 1;
      w->Lasten.Wandlast[0] = Wandlast{"Decke", 0.0, c.V, 0.03 * c.V, 2, 0};
    }
    Form_Working_File_Names(1);
    ASSERT_EQ(Create_Wall_Report(w, 0), 0);
    const std::vector<std::string> all =
        report_test::All_Lines(report_test::Parse(wall_test::Read_File(dir / "W1_01.ZEV")));
    const std::string dump = report_test::Dump(all);
    std::vector<std::string> head = report_test::Lines_Between(all, "Nachweise am Wandkopf", "Rissnachweis");
    for (std::string& l : head) l.erase(0, l.find_first_not_of(' '));
    const auto from = std::find_if(head.begin(), head.end(),
                                   [](const std::string& l) { return l.rfind("minimale Normalkraft", 0) == 0; });
    ASSERT_NE(from, head.end()) << c.V << dump;
    EXPECT_EQ(std::vector<std::string>(from, std::min(head.end(), from + static_cast<long>(c.verdict.size()))),
              c.verdict)
        << c.V << dump;
    if (c.designed) {
      EXPECT_TRUE(
          std::none_of(from, head.end(), [](const std::string& l) { return l.find("Fehler") != std::string::npos; }))
          << c.V << dump;
    }
    // The head's row of the reinforcement table by depth (the first after its head and units).
    const auto table = std::find_if(all.begin(), all.end(),
                                    [](const std::string& l) { return l.find("zul N╬\\Rd╬r"_zev) != std::string::npos; });
    ASSERT_LT(table + 2, all.end()) << dump;
    const std::string& row = *(table + 2);
    EXPECT_EQ(std::strtod(row.c_str(), nullptr), -2.0) << row;
    EXPECT_EQ(row.find("nicht bemessbar") == std::string::npos, c.designed) << c.V << "\n" << row;
    std::string closing;
    for (const std::string& l : report_test::Closing_Lines(all)) closing += l + "\n";
    EXPECT_EQ(closing.find("Tragfähigkeit (Nachweis für unbewehrten Beton)"_cp) != std::string::npos, c.designed)
        << c.V << "\n" << closing;
    EXPECT_EQ(closing.find("Tragfähigkeit und Gebrauchstauglichkeit   ╬_nicht╬r"_zev) != std::string::npos, !c.designed)
        << c.V << "\n" << closing;
    if (!c.designed) {
      EXPECT_NE(closing.find("zuerst bei z = -2.00 m ab GOK"), std::string::npos) << closing;
    }
    Reset_Module_State();
  }
}

}  // namespace
