// Standard codes: decoding table, check kinds, norm codes of the RC design, edition switch and
// the default check switches.
#include "standards/check_switches.h"
#include "standards/standard_codes.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The decodable codes of the table, by family: DIN 1045 (7.88), DIN 1045-1, Eurocode,
// DIN-Fachbericht 102, EN 1992-2, special kinds.
const std::set<int> Din1988 = {1, 2, 3, 7, 8, 9};
const std::set<int> Din = {31, 32, 33, 34, 35, 37, 38, 39};
const std::set<int> Ec = {41, 42, 43, 44, 45, 47, 48, 49};
const std::set<int> Fb = {61, 62, 63, 64, 67, 68, 69};
const std::set<int> Ec2_2 = {91, 92, 93, 94, 97, 98, 99};
const std::set<int> Special = {71, 72, 81, 82};

TEST(Normcode, DecodeTableRoundTrips) {
  for (int code = -20; code <= 130; ++code) {
    SCOPED_TRACE(code);
    int c = code, a = 9, b = 9, cc = 9, d = 9;
    int r = Decode_Normcode(&c, &a, &b, &cc, &d);
    EXPECT_EQ(cc, 0);  // flag C is never set
    EXPECT_EQ(Get_Normcode_Basis(code), c);
    if (Din1988.count(code)) {
      EXPECT_EQ(r, 0);
      EXPECT_EQ(c, code);
      EXPECT_EQ(a + b + d, 0);
      continue;
    }
    bool known = Din.count(code) || Ec.count(code) || Fb.count(code) || Ec2_2.count(code) || Special.count(code);
    if (!known) {
      EXPECT_EQ(r, 0);
      EXPECT_EQ(c, 0);
      EXPECT_EQ(a + b + d, 0);
      continue;
    }
    EXPECT_EQ(r, 1);
    EXPECT_EQ(a + b + d <= 1, true);
    // Encode back from family flag and check kind.
    int back;
    if (c == 11 || c == 17) back = (b ? 80 : 70) + (c == 11 ? 1 : 2);
    else if (a) back = 60 + c;
    else if (b) back = 40 + c;
    else if (d) back = 90 + c;
    else back = 30 + c;
    EXPECT_EQ(back, code);
  }
}

TEST(Normcode, EdgeCasesAndNullFlags) {
  for (int code : {36, 46, 65, 95, 70}) {
    int c = code;
    EXPECT_EQ(Decode_Normcode(&c, nullptr, nullptr, nullptr, nullptr), 0) << code;
    EXPECT_EQ(c, 0);
  }
  int c = 7, a, b, cc, d;
  EXPECT_EQ(Decode_Normcode(&c, &a, &b, &cc, &d), 0);
  EXPECT_EQ(c, 7);
  c = 81;
  EXPECT_EQ(Decode_Normcode(&c, &a, &b, &cc, &d), 1);
  EXPECT_EQ(c, 11);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(Decode_Normcode(nullptr, &a, &b, &cc, &d), 0);
  EXPECT_EQ(b, 0);
}

TEST(Normcode, NormCodeOfTheConcreteDesign) {
  struct { int code, norm; } rows[] = {{1, 0}, {9, 0}, {31, 1}, {34, 1}, {71, 1}, {72, 1}, {41, 4},
                                       {44, 4}, {81, 4}, {62, 2}, {91, 21}, {36, 0}, {0, 0}};
  for (auto r : rows) EXPECT_EQ(Get_Stb_Normcode_Of(r.code), r.norm) << r.code;
  EXPECT_EQ(Get_Stb_Normcode(1, 0, 0, 1, 0), 3);  // flag C: ÖNORM B 4700
  EXPECT_EQ(Get_Stb_Normcode(1, 1, 1, 1, 1), 2);  // A before B before D before C
  EXPECT_EQ(Get_Stb_Normcode(0, 1, 1, 1, 1), 0);
}

TEST(Normcode, EditionSwitch) {
  Reset_Norm_Ausgabe();
  EXPECT_EQ(Get_Norm_Ausgabe(), 1);
  Set_Norm_Ausgabe(0);
  EXPECT_EQ(Get_Norm_Ausgabe(), 0);
  Reset_Norm_Ausgabe();
  EXPECT_EQ(Get_Norm_Ausgabe(), 1);
}

TEST(CheckSwitches, DefaultsByStandardCode) {
  using Row = std::array<int, 10>;
  struct { int code; Row stab, position; } rows[] = {
      {1, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {31, {1, 1, 1, 0, 0, 2, 0, 0, 0, 0}, {1, 1, 1, 0, 2, 0, 0, 0, 0, 0}},
      {41, {1, 1, 1, 0, 0, 2, 0, 0, 0, 0}, {1, 1, 1, 0, 2, 0, 0, 0, 0, 0}},
      {32, {4, 0, 1, 1, 1, 2, 0, 0, 0, 0}, {4, 0, 1, 1, 1, 2, 0, 0, 0, 0}},
      {42, {4, 0, 1, 1, 1, 2, 0, 0, 0, 0}, {4, 0, 1, 1, 1, 2, 0, 0, 0, 0}},
      {33, {0, 1, 1, 1, 0, 2, 0, 0, 0, 0}, {0, 1, 1, 1, 0, 2, 0, 0, 0, 0}},
      {43, {0, 1, 1, 1, 0, 2, 0, 0, 0, 0}, {0, 1, 1, 1, 0, 2, 0, 0, 0, 0}},
      {34, {1, 1, 0, 1, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
      {44, {1, 1, 0, 1, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
      {37, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {47, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {99, {}, {}},
      {0, {}, {}},
      {61, {}, {}},
  };
  for (auto& r : rows) {
    SCOPED_TRACE(r.code);
    StbNachweisauswahl s;
    s.schalter[9] = 77;  // stale values are cleared
    EXPECT_EQ(Get_Nachweisauswahl(r.code, &s), 1);
    EXPECT_EQ(Row(std::to_array(s.schalter)), r.stab);
    s.schalter[9] = 77;
    EXPECT_EQ(Get_Nachweisauswahl_Position(r.code, &s), 1);
    EXPECT_EQ(Row(std::to_array(s.schalter)), r.position);
  }
  EXPECT_EQ(Get_Nachweisauswahl(31, nullptr), 0);
  EXPECT_EQ(Get_Nachweisauswahl_Position(31, nullptr), 0);
}

// The wall's check codes (31, 32, 34 under the national standards, 41, 42, 44 under the
// Eurocodes) decode to their check kind, the Eurocode ones with the Eurocode flag; the wall's
// standard field 1 (DIN 1045-1, 7.01) alone chooses the older edition.
TEST(Normcode, WallCodesByTheirConstructors) {
  const struct { bool ec; NachweisArt art; int code; } rows[] = {
      {false, NACHWEIS_BEMESSUNG, 31}, {false, NACHWEIS_RISS, 32}, {false, NACHWEIS_SPANNUNG, 34},
      {true, NACHWEIS_BEMESSUNG, 41},  {true, NACHWEIS_RISS, 42},  {true, NACHWEIS_SPANNUNG, 44},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.code);
    EXPECT_EQ(Make_Wand_Pruefcode(r.ec, r.art), r.code);
    int c = r.code, a = 0, b = 0, cc = 0, d = 0;
    EXPECT_EQ(Decode_Normcode(&c, &a, &b, &cc, &d), 1);
    EXPECT_EQ(c, r.art);
    EXPECT_EQ(b, r.ec ? 1 : 0);
    EXPECT_EQ(Get_Stb_Normcode_Of(r.code), r.ec ? STB_NORM_EN1992_1_1 : STB_NORM_DIN1045_1);
    EXPECT_TRUE(Is_Wand_Pruefcode(r.code, r.art));
  }
  EXPECT_FALSE(Is_Wand_Pruefcode(33, NACHWEIS_SPANNUNG));
  EXPECT_FALSE(Is_Wand_Pruefcode(62, NACHWEIS_RISS));  // DIN-Fachbericht 102
  EXPECT_FALSE(Is_Wand_Pruefcode(4, NACHWEIS_SPANNUNG));
  EXPECT_EQ(Make_Pruefcode(NACHWEIS_FAMILIE_EN1992_2, NACHWEIS_RISS), 92);
  EXPECT_EQ(Get_Stb_Normcode_Of(Make_Pruefcode(NACHWEIS_FAMILIE_DIN_FB102, NACHWEIS_BEMESSUNG)), STB_NORM_DIN_FB102);
  EXPECT_EQ(Get_Pruefcode_Familie(34), 30);
  EXPECT_EQ(Get_Pruefcode_Familie(41), 40);
  EXPECT_EQ(Get_Pruefcode_Familie(9), 0);  // DIN 1045 (7.88)
  EXPECT_EQ(Norm_Ausgabe_Of_Wand(0), 0);
  EXPECT_EQ(Norm_Ausgabe_Of_Wand(1), 1);
  EXPECT_EQ(Norm_Ausgabe_Of_Wand(2), 0);
}

}  // namespace
