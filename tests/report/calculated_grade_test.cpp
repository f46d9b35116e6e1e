// The materials of a concrete wall's options end to end: a wall file's concrete, steel and link
// steel positions read as the program reads them, calculated and reported. Every entry of the
// wall's lists designs with the material it names (the grades B15 ... B55 under DIN 1045-1 and
// EN 1992-1-1 by the conversion of the old grades); a position that names none is refused by
// field, value and the positions admitted, designs nothing and keeps the values as read.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bemop/stb_bemop.h"
#include "report_test_support.h"

namespace {

using namespace report_test;

// W1's line of the DIN 1045-1 set: concrete 8 (C20/25), steel 2 (BSt 500), links 2 (BSt 500);
// W2's line of the EN 1992-1-1 set likewise.
constexpr const char* W1_DIN_SATZ = "1 0 8 2 2 1 3 1 1 1 1 -1 0";
constexpr const char* W2_EC_SATZ = "8 2 2 1 3 1 1 1 1 0";

class CalculatedGrade : public CalculatedReportTest {
 protected:
  // The sample wall with its option line `satz` replaced by `neu`.
  Kellerwand* Wall_With(const std::string& name, const std::string& satz, const std::string& neu) {
    std::string text = Read_File(fs::path(KELLERWAND_SOURCE_DIR) / "examples" / name / (name + "_01.INP"));
    const std::size_t k = text.find("\n" + satz + "\n");
    EXPECT_NE(k, std::string::npos);
    if (k == std::string::npos) return nullptr;
    text.replace(k + 1, satz.size(), neu);
    const fs::path path = dir / "grade.INP";
    Write_File(path, text);
    return Read_Wall(path);
  }
  // W1 with its concrete, steel and link positions.
  Kellerwand* W1_With(int beton, int stahl, int buegel) {
    return Wall_With("W1", W1_DIN_SATZ,
                     "1 0 " + std::to_string(beton) + " " + std::to_string(stahl) + " " + std::to_string(buegel) +
                         " 1 3 1 1 1 1 -1 0");
  }
};

// W1 (DIN 1045-1, 30 cm, d1 = 5 cm, ds 16 mm, wk 0.3 mm, centric restraint, kzt = 0.65) with the
// grades B25, B45 and B15 of DIN 1045 (7.88), designed by the conversion of the old grades to
// DIN 1045-1: f_ck 20, 33 and 12 MN/m² (the C20/25, C30/37 ... of the conversion), α 0.85,
// ε_c2 -2.0 ‰, ε_c2u -3.5 ‰, n 2, E_cm = E_b of DIN 1045 (7.88), Table 11 (30000, 37000, 26000),
// f_ctm = 0.30 f_ck^(2/3) (DIN 1045-1, Table 9): 2.210, 3.086, 1.572.
// The restraint minimum of each face (DIN 1045-1, 11.2.2, (127)): A_s = k_c k f_ct,eff A_ct / σ_s
// with k_c = 1.0 (centric), k = 0.8 (h ≤ 30 cm), A_ct = b h / 2 = 1500 cm², f_ct,eff = 0.65 f_ctm
// and σ_s from the limit diameter of Table 20 for the modified diameter (129)
// d_s* = d_s · 3.0 / f_ct,eff, Table 20 as d_s* = 3.6·10⁶ w_k / σ_s² (w_k = 0.3 mm):
//   B25: f_ct,eff = 1.4368, d_s* = 33.41 mm, σ_s = √(1.08·10⁶ / 33.41) = 179.80,
//        A_s = 0.8 · 1.4368 · 1500 / 179.80 = 9.59 cm²/m;
//   B45: f_ct,eff = 2.0058, d_s* = 23.93 mm, σ_s = 212.44, A_s = 2406.97 / 212.44 = 11.33;
//   B15: f_ct,eff = 1.0221, d_s* = 46.96 mm, σ_s = 151.65, A_s = 1226.50 / 151.65 = 8.09
// (with σ_s ∝ √f_ct,eff the minimum grows with √f_ctm: 9.59 · √(3.086/2.210) = 11.33). The
// restraint governs W1's reinforcement: the closing's largest A_si = A_sa is that minimum. Under
// EN 1992-1-1 (W2) B25 takes the same values (the conversion is the standard's, E_cm = E_b).
TEST_F(CalculatedGrade, OldGradesDesignByTheConversionUnderBothStandards) {
  const struct {
    int position;
    const char* kopf;     // the head's line
    const char* tabelle;  // the material table's line
    double zwang;         // the restraint minimum, cm²/m
  } faelle[] = {
      {1, " Beton  B25, ", "B25      20.0 0.850 -2.00 -3.50  2.00  30000.0 2.210", 9.59},
      {3, " Beton  B45, ", "B45      33.0 0.850 -2.00 -3.50  2.00  37000.0 3.086", 11.33},
      {0, " Beton  B15, ", "B15      12.0 0.850 -2.00 -3.50  2.00  26000.0 1.572", 8.09},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.position);
    Kellerwand* w = W1_With(f.position, 2, 2);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Parameter.Stb->din_beton_pos, f.position);
    const std::vector<std::string> lines = Report_Lines(w);
    EXPECT_FALSE(Contains(lines, "Datenfehler")) << Dump(lines);
    EXPECT_TRUE(Contains(lines, f.kopf)) << Dump(lines);
    EXPECT_TRUE(Contains(lines, f.tabelle)) << Dump(lines);
    EXPECT_NEAR(Number_Behind(lines, "Mindestbewehrung min A\xCE\\si\xCEr = "), f.zwang, 0.005) << Dump(lines);
    EXPECT_NEAR(Number_Behind(lines, "maximale Bewehrung  A\xCE\\si\xCEr\xCEH = "), f.zwang, 0.005) << Dump(lines);
    TearDown();
    SetUp();
  }
  Kellerwand* w = Wall_With("W2", W2_EC_SATZ, "1 2 2 1 3 1 1 1 1 0");
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->Parameter.Norm, KW_NORM_EUROCODE);
  const std::vector<std::string> lines = Report_Lines(w);
  EXPECT_FALSE(Contains(lines, "Datenfehler")) << Dump(lines);
  EXPECT_TRUE(Contains(lines, " Beton  B25, ")) << Dump(lines);
  EXPECT_TRUE(Contains(lines, "B25      20.0 0.850 -2.00 -3.50  2.00  30000.0 2.210")) << Dump(lines);
  EXPECT_TRUE(Contains(lines, "Biegebemessung")) << Dump(lines);
}

// The positions that name no material: a negative one, a separator line, one beyond the list's
// last entry (concrete: " frei" at 34, separators 5, 21, 33; links: "wie Längsbew." at 12,
// separators 3, 6, 11). Each is refused by field, value and the positions admitted; nothing is
// designed; the options keep what the file holds (W1's C20/25 values f_ck 20, E_cm 24900, and
// the link position as read), so that the refused wall is saved as it came.
TEST_F(CalculatedGrade, PositionsThatNameNoMaterialAreRefused) {
  const std::string beton = "Betong\x81te = ";
  const std::string beton_liste =
      ": nicht in der Liste der DIN 1045-1 (0 bis 4 B15 bis B55, 6 bis 20 C12/15 bis C100/115, 22 bis 32 "
      "LC12/13 bis LC60/66, 34 frei)";
  const std::string buegel = "Schubbemessung: Schubbewehrung = ";
  const std::string buegel_liste =
      ": nicht in der Liste der DIN 1045-1 (0 bis 2 BSt 220/340 bis BSt 500, 4 bis 5 B500A bis B500B, 7 bis 10 "
      "B550A bis B600B, 12 wie L\x84ngsbew.)";
  const struct {
    int beton, buegel;
    std::string grund;
  } faelle[] = {
      {-30, 2, beton + "-30" + beton_liste}, {-1, 2, beton + "-1" + beton_liste},
      {5, 2, beton + "5" + beton_liste},     {21, 2, beton + "21" + beton_liste},
      {33, 2, beton + "33" + beton_liste},   {35, 2, beton + "35" + beton_liste},
      {8, -1, buegel + "-1" + buegel_liste}, {8, 3, buegel + "3" + buegel_liste},
      {8, 11, buegel + "11" + buegel_liste}, {8, 13, buegel + "13" + buegel_liste},
      {8, 99, buegel + "99" + buegel_liste},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.grund);
    Kellerwand* w = W1_With(f.beton, 2, f.buegel);
    ASSERT_NE(w, nullptr);
    const StbBemop& o = *w->Parameter.Stb;
    ASSERT_EQ(o.din_beton_pos, f.beton);  // the fields the file holds
    ASSERT_EQ(o.din_buegel_pos, f.buegel);
    // A concrete refused keeps W1's values as the file holds them; a concrete admitted gives the
    // grade's (C20/25: E_cm = 0.8636 · 9500 · 28^(1/3) = 24913.8, DIN 1045-1 9.1.3).
    const double ecm = f.beton == 8 ? 24913.8 : 24900.0;
    EXPECT_EQ(o.din_fck, 20.0);
    EXPECT_NEAR(o.din_ecm, ecm, 0.05);
    const std::vector<std::string> lines = Report_Lines(w);
    EXPECT_TRUE(Contains(lines, "Datenfehler !!!")) << Dump(lines);
    EXPECT_TRUE(Contains(lines, f.grund)) << Dump(lines);
    EXPECT_FALSE(Contains(lines, "Biegebemessung")) << Dump(lines);
    EXPECT_FALSE(Contains(lines, "Schubbewehrung B500A")) << Dump(lines);
    EXPECT_FALSE(Contains(lines, "Standsicherheit")) << Dump(lines);
    EXPECT_EQ(o.din_beton_pos, f.beton);
    EXPECT_EQ(o.din_buegel_pos, f.buegel);
    EXPECT_NEAR(o.din_ecm, ecm, 0.05);
    TearDown();
    SetUp();
  }
}

// Every link steel of the list designs with its own yield strength. W1 under 91 kN/m² needs links
// at the foot (DIN 1045-1, C20/25, d = 25 cm, z = 17.8 cm, vertical links, cot θ = 3.0; see
// WallThatNeedsLinksTakesTheSlabMinimum): V_Ed = 113.32 kN/m, a_sb = V_Ed / (z f_yd cot θ) (75),
// at least 0.6 ρ_w,min = 0.6 · 0.16 f_ctm / f_yk (13.3.3 (2), 13.2.3 (5)), f_yd = f_yk / 1.15:
//   BSt 220/340 (f_yk 220, DIN 1045 (7.88)): 113.32 / (0.178 · 19.130 · 3.0) = 11.09 cm²/m²
//     (minimum 0.6 · 0.16 · 2.2104 / 220 · 1000 = 9.65);
//   BSt 420: 113.32 / (0.178 · 36.522 · 3.0) = 5.81 (minimum 5.05);
//   BSt 500 (designed as B500A), B500A, and "wie Längsbew." with W1's longitudinal B500A:
//     113.32 / (0.178 · 43.478 · 3.0) = 4.88 (minimum 4.24).
// The options' line names the links as designed.
TEST_F(CalculatedGrade, EveryLinkSteelOfTheListDesignsWithItsStrength) {
  const struct {
    int position;
    const char* name;
    double a_sb;
  } faelle[] = {{0, "BSt 220/340", 11.09}, {1, "BSt 420", 5.81}, {2, "B500A", 4.88},
                {4, "B500A", 4.88},        {12, "wie L\x84ngsbew.", 4.88}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Kellerwand* w = W1_With(8, 2, f.position);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Lasten.AuflastAnzahl, 1);
    w->Lasten.AuflastWert[0] = 91.0;
    const std::vector<std::string> lines = Report_Lines(w);
    EXPECT_FALSE(Contains(lines, "Datenfehler")) << Dump(lines);
    EXPECT_TRUE(Contains(lines, std::string("Schubbewehrung ") + f.name)) << Dump(lines);
    const std::vector<std::string> fuss = Lines_Between(lines, "Nachweise am Wandfu\xE1", "Rissnachweis");
    EXPECT_NEAR(Number_Behind(fuss, "Schubbewehrung a\xCE\\sb\xCEr = "), f.a_sb, 0.005) << Dump(fuss);
    TearDown();
    SetUp();
  }
}

}  // namespace
