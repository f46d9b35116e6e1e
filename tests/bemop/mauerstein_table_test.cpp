// Tests of the masonry unit table: rows outside the table, approvals, entry numbers and the
// planned-element lookup keyed by them.
#include <gtest/gtest.h>

#include "text/cp850.h"
#include "bemop/mauerstein_table.h"

#include <cstring>

namespace {

TEST(MauersteinTable, RowsOutsideTheTableGiveQuestionMarks) {
  struct Fall {
    int sorte, zeile;
  };
  for (const Fall& c : {Fall{0, 28}, Fall{1, -1}, Fall{5, 0}, Fall{-1, 0}, Fall{4, 7}}) {
    const MauersteinZeile* z = Get_Mauerstein_Zeile(c.sorte, c.zeile);
    EXPECT_STREQ(z->name, "???");
    EXPECT_STREQ(z->kurzname, "");
    EXPECT_STREQ(z->regelwerk, "");
    EXPECT_EQ(z->steinart, 0);
    EXPECT_EQ(z->zulassung, 0);
  }
  EXPECT_EQ(Get_Mauerstein_Zeilen(0), 28);
  EXPECT_EQ(Get_Mauerstein_Zeilen(1), 16);
  EXPECT_EQ(Get_Mauerstein_Zeilen(2), 5);
  EXPECT_EQ(Get_Mauerstein_Zeilen(3), 6);
  EXPECT_EQ(Get_Mauerstein_Zeilen(4), 7);
}

TEST(MauersteinTable, OnlyTheNinePorotonUnitsAreApproved) {
  for (int s = 0; s < MAUERSTEIN_SORTEN; ++s)
    for (int z = 0; z < Get_Mauerstein_Zeilen(s); ++z)
      EXPECT_EQ(Get_Mauerstein_Wert(s, z), s == 0 && z >= 19 && z <= 27 ? 1 : 0) << s << "/" << z;
}

TEST(MauersteinTable, RowsKeepTheirTexts) {
  const MauersteinZeile* a = Get_Mauerstein_Zeile(0, 20);
  EXPECT_STREQ(a->regelwerk, "Z-17.1-982/Z-17.1-67");
  EXPECT_EQ(std::strlen(a->regelwerk), 20u);
  const MauersteinZeile* b = Get_Mauerstein_Zeile(1, 3);
  EXPECT_EQ(a, b);  // one shared row
  EXPECT_STREQ(b->name, "KS-R-Blocksteine (123 mm < h \xF3 238 mm)");
  EXPECT_STREQ(b->kurzname, "KS-R");
  EXPECT_STREQ(Get_Mauerstein_Zeile(2, 4)->name, "Vollblöcke aus Leichtbeton mit Schlitzen und Wärmedämmung"_cp);
  EXPECT_EQ(Get_Mauerstein_Zeile(1, 4)->steinart, 0);
}

// The nine approved rows 19 to 27 are the entries 17 to 25 of the typed-strength table; the
// non-approved rows just before them are not.
TEST(MauersteinTable, EntryNumbersOfTheClayUnits) {
  const int eintrag[28] = {0, 1, 2, 3, 38, 4, 5, 6, 7, 8, 9, 10, 11, 12,
                           13, 14, 39, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
  for (int z = 0; z < 28; ++z) EXPECT_EQ(Get_Mauerstein_Eintrag(0, z), eintrag[z]) << z;
  for (int z = 0; z < 28; ++z) {
    const int e = Get_Mauerstein_Eintrag(0, z);
    EXPECT_EQ(e >= 17 && e <= 25, Get_Mauerstein_Wert(0, z) == 1) << z;
  }
  EXPECT_EQ(Get_Mauerstein_Eintrag(3, 5), 5);
  EXPECT_EQ(Get_Mauerstein_Eintrag(0, 28), -1);
  EXPECT_EQ(Get_Mauerstein_Eintrag(7, 0), -1);
}

// Planned elements: from "Planvollziegel" (row 13) to "Poroton-S10-Planziegel" (row 26).
TEST(MauersteinTable, PlannedElementsFromPlanvollziegelToS10) {
  for (int z = 0; z < 28; ++z)
    EXPECT_EQ(Check_Mauerstein_Art(0, z), z >= 13 && z <= 26 ? 1 : 0) << z;
  EXPECT_EQ(Check_Mauerstein_Art(1, 13), 0);
  EXPECT_EQ(Check_Mauerstein_Art(1, 7), 0);
  EXPECT_EQ(Check_Mauerstein_Art(0, -1), 0);
}

}  // namespace
