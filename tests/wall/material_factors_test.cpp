// The material partial safety factors and their override file "_BOP.EIN": three and four
// pairs, damaged files, the record layout per type code, read once per process.
#include "wall/material_factors.h"

#include <gtest/gtest.h>

#include <array>

#include "wall_fixture.h"

namespace {

using namespace wall_test;

using MaterialFactors = WallTest;

using Record = std::array<double, KW_MATERIALFAKTOREN>;

// Prefilling with -7 makes any slot the lookup leaves unwritten show up as a mismatch rather than
// passing as zero.
Record Query(int type) {
  Record r{};
  r.fill(-7.0);
  Get_Material_Teilsicherheitsbeiwerte(type, r.data());
  return r;
}

TEST_F(MaterialFactors, OverrideFileWithThreeAndFourPairs) {
  struct Case {
    const char* what;
    const char* file;  // null: no file
    Record want;       // for a type code above 30
  } cases[] = {
      {"no file", nullptr, {1, 1, 1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15}},
      {"V1, three pairs", "V1\n1.6 1.2\n1.35 1.05\n1.4 1.1\n",
       {1, 1, 1.6, 1.2, 1.35, 1.05, 1.4, 1.1, 1.5, 1.15}},
      {"V1 with four pairs: the fourth is not read", "V1\n1.6 1.2\n1.35 1.05\n1.4 1.1\n1.7 1.3\n",
       {1, 1, 1.6, 1.2, 1.35, 1.05, 1.4, 1.1, 1.5, 1.15}},
      {"V2, four pairs", "V2\n1.6 1.2\n1.35 1.05\n1.4 1.1\n1.7 1.3\n",
       {1, 1, 1.6, 1.2, 1.35, 1.05, 1.4, 1.1, 1.7, 1.3}},
      {"V3 counts as four pairs, line breaks free", "V3\n1.6 1.2 1.35\n1.05 1.4 1.1 1.7 1.3",
       {1, 1, 1.6, 1.2, 1.35, 1.05, 1.4, 1.1, 1.7, 1.3}},
      {"first line not V + number", "X1\n1.6 1.2\n1.35 1.05\n1.4 1.1\n",
       {1, 1, 1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15}},
      {"V without number", "V\n1.6 1.2\n", {1, 1, 1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15}},
      {"damaged second pair", "V2\n1.6 1.2\n1.35 x\n1.4 1.1\n1.7 1.3\n",
       {1, 1, 1.6, 1.2, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15}},
      {"file ends after one pair", "V2\n1.6 1.2\n", {1, 1, 1.6, 1.2, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15}},
      {"unusable factors", "V2\n1.6 1.2\n0 1.0\n1.4 1.1\n", {1, 1, 1.6, 1.2, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15}},
      {"not a number", "V2\nnan 1.2\n", {1, 1, 1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15}},
  };
  const fs::path path = dir / "W1_BOP.EIN";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The factors are read once per process, so each case resets the cache first; otherwise every
    // case after the first would see the first case's values.
    Reset_Material_Teilsicherheitsbeiwerte();
    // Removing the file keeps an earlier case's file from leaking into the "no file" case.
    fs::remove(path);
    if (c.file) Write_File(path, c.file);
    const Record r = Query(41);
    for (int i = 0; i < KW_MATERIALFAKTOREN; ++i) EXPECT_DOUBLE_EQ(r[i], c.want[i]) << i;
    // Type codes 31 and 41 are both above 30, so both must give the same override layout.
    EXPECT_EQ(Query(31), r);
  }
}

TEST_F(MaterialFactors, TypeCodesGiveTheirLayout) {
  Write_File(dir / "W1_BOP.EIN", "V2\n1.6 1.2\n1.35 1.05\n1.4 1.1\n1.7 1.3\n");
  // Codes 9 and 1 give 0 and 1.75 followed by ones. Codes 30 and 0 give all ones. Code 44 takes
  // the file's four pairs from slot 2 on.
  EXPECT_EQ(Query(9), (Record{0.0, 1.75, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(Query(1), (Record{0.0, 1.75, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(Query(30), (Record{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(Query(0), (Record{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(Query(44), (Record{1, 1, 1.6, 1.2, 1.35, 1.05, 1.4, 1.1, 1.7, 1.3}));
}

TEST_F(MaterialFactors, FileIsReadOnceAlsoForANullRecord) {
  const fs::path path = dir / "W1_BOP.EIN";
  Write_File(path, "V1\n1.6 1.2\n1.35 1.05\n1.4 1.1\n");
  // A null record still returns 0 and triggers the file read; the later queries return 1.6, the
  // value from this first file.
  EXPECT_EQ(Get_Material_Teilsicherheitsbeiwerte(41, nullptr), 0);
  // Changed or deleted afterwards: the values of the first query stay for the process.
  Write_File(path, "V2\n2 2\n2 2\n2 2\n2 2\n");
  // The file now holds 2 in every slot, yet slot 2 keeps the cached 1.6.
  EXPECT_DOUBLE_EQ(Query(41)[2], 1.6);
  fs::remove(path);
  EXPECT_DOUBLE_EQ(Query(41)[2], 1.6);
  // A file that appears after a query without one changes nothing either.
  Reset_Material_Teilsicherheitsbeiwerte();
  // After the reset there is no file, so the default 1.5 is read and cached.
  EXPECT_DOUBLE_EQ(Query(41)[2], 1.5);
  Write_File(path, "V2\n2 2\n2 2\n2 2\n2 2\n");
  // A file written after that query is ignored until the next reset.
  EXPECT_DOUBLE_EQ(Query(41)[2], 1.5);
}

}  // namespace
