// A wall file whose concrete grade names no grade of its standard: read as the program reads it,
// the calculation refuses it by field, value and the positions admitted, designs nothing and
// leaves the value as read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bemop/stb_bemop.h"
#include "report_test_support.h"

namespace {

using namespace report_test;

class CalculatedGrade : public CalculatedReportTest {
 protected:
  // W1 of examples/ with its concrete position (DIN 1045-1 set; 8 = C20/25 as shipped) replaced.
  Kellerwand* W1_With_Grade(int position) {
    std::string text = Read_File(fs::path(KELLERWAND_SOURCE_DIR) / "examples" / "W1" / "W1_01.INP");
    const std::string feld = "\n1 0 8 2 2 1 3 1 1 1 1 -1 0\n";
    const std::size_t k = text.find(feld);
    EXPECT_NE(k, std::string::npos);
    if (k == std::string::npos) return nullptr;
    text.replace(k, feld.size(), "\n1 0 " + std::to_string(position) + " 2 2 1 3 1 1 1 1 -1 0\n");
    const fs::path path = dir / "grade.INP";
    Write_File(path, text);
    return Read_Wall(path);
  }
};

// The wall's concrete list: B15 ... B55 (0 to 4, DIN 1045 (7.88)), separator (5), C12/15 ...
// C100/115 (6 to 20, DIN 1045-1 Table 9), separator (21), LC12/13 ... LC60/66 (22 to 32,
// Table 10), separator (33), " frei" (34). Taken as they stand, a negative position and a
// separator would be designed as B15 (f_ck 12 MN/m²), and 1 and 3 as B25 and B45 of the old
// standard. Each is refused; the shipped C20/25 and its neighbour C12/15 are designed.
TEST_F(CalculatedGrade, ConcreteGradeOutsideTheListOfDin1045_1IsRefused) {
  const struct {
    int position;
    const char* grade;
  } faelle[] = {{-30, ""}, {-1, ""}, {0, " (B15)"}, {5, ""}, {21, ""}, {1, " (B25)"}, {3, " (B45)"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.position);
    Kellerwand* w = W1_With_Grade(f.position);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Parameter.Stb->din_beton_pos, f.position);  // the field the file holds
    // The material values as the file holds them (those of C20/25 in W1: f_ck 20, E_cm 24900,
    // f_ctm 2.2 MN/m²), not the old grade's (B25: E_b 30000 of DIN 1045 (7.88) Table 11), so
    // that the refused wall is saved as it came.
    EXPECT_EQ(w->Parameter.Stb->din_fck, 20.0);
    EXPECT_EQ(w->Parameter.Stb->din_ecm, 24900.0);
    const std::vector<std::string> lines = Report_Lines(w);
    const std::string grund = "Betong\x81te = " + std::to_string(f.position) + f.grade +
                              ": nicht in der Liste der DIN 1045-1 (6 bis 20 C12/15 bis C100/115, 22 bis 32 "
                              "LC12/13 bis LC60/66, 34 frei)";
    EXPECT_TRUE(Contains(lines, "Datenfehler !!!")) << Dump(lines);
    EXPECT_TRUE(Contains(lines, grund)) << Dump(lines);
    EXPECT_FALSE(Contains(lines, "Biegebemessung")) << Dump(lines);
    EXPECT_FALSE(Contains(lines, " B15")) << Dump(lines);
    EXPECT_FALSE(Contains(lines, "Standsicherheit")) << Dump(lines);
    EXPECT_EQ(w->Parameter.Stb->din_beton_pos, f.position);
    EXPECT_EQ(w->Parameter.Stb->din_ecm, 24900.0);
  }
  for (const auto& [position, grade] : {std::pair{8, "C20/25"}, std::pair{6, "C12/15"}}) {
    SCOPED_TRACE(position);
    Kellerwand* w = W1_With_Grade(position);
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> lines = Report_Lines(w);
    EXPECT_FALSE(Contains(lines, "Datenfehler")) << Dump(lines);
    EXPECT_TRUE(Contains(lines, grade)) << Dump(lines);
    EXPECT_TRUE(Contains(lines, "Biegebemessung")) << Dump(lines);
  }
}

}  // namespace
