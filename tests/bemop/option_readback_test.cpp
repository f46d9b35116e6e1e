// The text blocks of the design options read back as written: a table of hostile values at one
// place of each block (long numbers, NaN and infinity text, absurd magnitudes, oversized tokens
// and integers) is either refused with the field named or read, written, read and written again
// to the same bytes. And the wall's default steel position keeps the values of its standard.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <tuple>

#include "base/read_fault.h"
#include "bemop/bemop_feldwort.h"
#include "bemop/stb_bemop_fields.h"
#include "text/cp850.h"
#include "bemop/bemop_fixture.h"

using namespace bemop_test;

namespace {

using record_test::Replace_Token;

struct Feindlich {
  const char* was;
  int zeile, feld;
  std::string wert;
  const char* verweigert;  // null: reads and round-trips
};

std::string Stb_Text(StbBemop* r) {
  return record_test::Written([&](FILE* f) { Write_StbBemop(r, 0, f); });
}
std::string Mw_Text(MwBemop* r) {
  return record_test::Written([&](FILE* f) { Write_MwBemop(r, 0, f); });
}

// Reads each hostile text of the block: a refused one gives null with the field noted, any
// other reads back as written (read → write → read → write, both writes equal).
template <class Record>
void Check_Cases(const std::string& text, std::span<const Feindlich> cases, Record* (*read)(int*, FILE*),
                 std::string (*write)(Record*), void (*release)(Record*)) {
  auto lies = [&](const std::string& t) {
    Reset_Lesefehler_Feld();
    TextFile in(t);
    int nummer = 0;
    return read(&nummer, in.f);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.was);
    Record* a = lies(Replace_Token(text, c.zeile, c.feld, c.wert));
    if (c.verweigert) {
      EXPECT_EQ(a, nullptr);
      EXPECT_EQ(Get_Lesefehler_Feld(), c.verweigert);
      release(a);
      continue;
    }
    ASSERT_NE(a, nullptr);
    const std::string first = write(a);
    Record* b = lies(first);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(write(b), first);
    release(a);
    release(b);
  }
}

const std::string Nines(60, '9');
const std::string Long_Tiny = "0." + std::string(310, '0') + "1";  // 313 characters

using OptionReadBack = BemopTest;

TEST_F(OptionReadBack, ConcreteBlockRefusesHostileValuesByNameOrRoundTrips) {
  StbBemop* r = Create_StbBemop();
  const std::string text = Stb_Text(r);
  Free_StbBemop(r);
  // Line 28 of the block, place 2: din_kzt (double); line 3, place 3: din_beton_pos (int).
  const Feindlich cases[] = {
      {"long number", 28, 2, "0.65" + std::string(300, '0'), nullptr},
      {"long tiny number", 28, 2, Long_Tiny, nullptr},
      {"at the bound", 28, 2, "1000000000000", nullptr},
      {"above the bound", 28, 2, "1000000000001", "din_kzt"},
      {"60 nines", 28, 2, Nines, "din_kzt"},
      {"nan", 28, 2, "nan", "din_kzt"},
      {"inf", 28, 2, "inf", "din_kzt"},
      {"-INFINITY", 28, 2, "-INFINITY", "din_kzt"},
      {"token beyond 400 characters", 28, 2, "0." + std::string(420, '6'), "din_kzt"},
      {"int beyond int32", 3, 3, "2147483648", "din_beton_pos"},
      {"int as a double", 3, 3, "8.5", "din_beton_pos"},
      {"int with 300 leading zeros", 3, 3, std::string(300, '0') + "8", nullptr},
  };
  Check_Cases<StbBemop>(text, cases, Read_StbBemop, Stb_Text, Free_StbBemop);
}

TEST_F(OptionReadBack, MasonryBlockRefusesHostileValuesByNameOrRoundTrips) {
  Set_MwBemop_Norm(MW_NORM_DIN1053);
  MwBemop* r = Create_MwBemop();
  const std::string text = Mw_Text(r);
  Free_MwBemop(r);
  // Line 3 of the block, place 1: k0 (double); line 2, place 2: sfk (int).
  const Feindlich cases[] = {
      {"long number", 3, 1, "1.0" + std::string(300, '0'), nullptr},
      {"long tiny number", 3, 1, Long_Tiny, nullptr},
      {"60 nines", 3, 1, Nines, "k0"},
      {"nan", 3, 1, "nan", "k0"},
      {"-inf", 3, 1, "-inf", "k0"},
      {"1e400", 3, 1, "1e400", "k0"},
      {"int beyond int32", 2, 2, "99999999999", "sfk"},
  };
  Check_Cases<MwBemop>(text, cases, Read_MwBemop, Mw_Text, Free_MwBemop);
}

// Every field a block's reader can refuse is named in the words of the sheet's tab: each place
// of both written blocks in turn made unreadable, the noted field's words begin with its tab;
// every field of the concrete table has such words, and the labelled fields read as the tab
// draws them (CP850).
template <class Record>
std::set<std::string> Refused_Fields(const std::string& text, Record* (*read)(int*, FILE*),
                                     void (*release)(Record*)) {
  std::set<std::string> named;
  const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  for (int zeile = 2; zeile <= lines; ++zeile)
    for (int feld = 1; feld <= 20; ++feld) {
      const std::string t = Replace_Token(text, zeile, feld, "nan");
      if (t == text) break;
      Reset_Lesefehler_Feld();
      TextFile in(t);
      int nummer = 0;
      Record* r = read(&nummer, in.f);
      if (r == nullptr) named.insert(Get_Lesefehler_Feld());
      release(r);
    }
  return named;
}

TEST_F(OptionReadBack, RefusedFieldsAreNamedInTheWordsOfTheSheet) {
  StbBemop* s = Create_StbBemop();
  const std::set<std::string> stb = Refused_Fields<StbBemop>(Stb_Text(s), Read_StbBemop, Free_StbBemop);
  Free_StbBemop(s);
  EXPECT_GT(stb.size(), 100u);
  EXPECT_TRUE(stb.contains("din_kzt") && stb.contains("ec_kzt0") && stb.contains("achsabstand_3"));
  for (const std::string& n : stb) {
    SCOPED_TRACE(n);
    const std::string w = Get_StbBemop_Feldwort(n);
    EXPECT_TRUE(w.starts_with("Stahlbeton: ") || w.starts_with("Stb-Nachweise")) << w;
  }
  for (const StbBemopFeld& f : Get_StbBemop_Felder()) {
    const std::string w = Get_StbBemop_Feldwort(f.name);
    EXPECT_GT(w.size(), std::string("Stb-Nachweise: ").size()) << f.name;
  }

  Set_MwBemop_Norm(MW_NORM_DIN1053);
  MwBemop* m = Create_MwBemop();
  const std::set<std::string> mw = Refused_Fields<MwBemop>(Mw_Text(m), Read_MwBemop, Free_MwBemop);
  Free_MwBemop(m);
  EXPECT_GT(mw.size(), 50u);
  int beschriftet = 0;
  for (const std::string& n : mw) {
    const std::string w = Get_MwBemop_Feldwort(n);
    EXPECT_TRUE(w.starts_with("Mauerwerk: ")) << n;
    if (w != "Mauerwerk: " + n) ++beschriftet;
  }
  EXPECT_GE(beschriftet, 55) << "masonry fields named by their label";

  const struct {
    std::string (*woerter)(std::string_view);
    const char* feld;
    const char* wort;  // UTF-8
  } faelle[] = {
      {Get_StbBemop_Feldwort, "din_kzt", "Stb-Nachweise, Nachweise nach DIN 1045-1: Rissnachweis: Beiwert kzt"},
      {Get_StbBemop_Feldwort, "ec_kzt0", "Stb-Nachweise, Nachweise nach EC 2: Rissnachweis: Beiwert kzt0"},
      {Get_StbBemop_Feldwort, "ec_zul_sigma_s", "Stb-Nachweise, Nachweise nach EC 2: Spannungsnachweis: zul σs"},
      {Get_StbBemop_Feldwort, "ec_phi", "Stb-Nachweise, Nachweise nach EC 2: φ(∞,t0k)"},
      {Get_StbBemop_Feldwort, "din_brand_widerstand", "Stb-Nachweise, Nachweise nach DIN 1045-1: Brandbemessung: din_brand_widerstand"},
      {Get_StbBemop_Feldwort, "din_fck", "Stb-Nachweise, Nachweise nach DIN 1045-1: din_fck"},
      {Get_StbBemop_Feldwort, "achsabstand_3", "Stahlbeton: Achsabstände in cm: innen vertikal"},
      {Get_StbBemop_Feldwort, "grundbew_2", "Stahlbeton: Grundbewehrung in cm²/m: außen horizontal"},
      {Get_StbBemop_Feldwort, "d88_wk", "Stb-Nachweise: d88_wk"},
      {Get_MwBemop_Feldwort, "k0", "Mauerwerk: k0"},
      {Get_MwBemop_Feldwort, "gamma_m", "Mauerwerk: Sicherheitsbeiwert γM"},
      {Get_MwBemop_Feldwort, "nw_teilflaeche", "Mauerwerk: Nachweis der Teilflächenpressung"},
      {Get_MwBemop_Feldwort, "sfk", "Mauerwerk: Steinfestigkeitsklasse"},
      {Get_MwBemop_Feldwort, "schub_c", "Mauerwerk: schub_c"},
  };
  for (const auto& f : faelle) EXPECT_EQ(f.woerter(f.feld), cp850::From_Utf8(f.wort)) << f.feld;
}

// The walls (product 56) list the DIN 1045 (7.88) steel BSt 500 at the template's position 2.
// The DIN 1045-1 and EN 1992-1-1 sets take the values of their own standard for it, those of
// B500A (DIN 1045-1, 9.2.2 and Table 11; EN 1992-1-1, 3.2.7 with k = 1.05):
//   fyk = 500, ftk,cal = 1.05 · 500 = 525 MN/m², εsu = εud = 25 ‰, Es = 200000 MN/m²,
// not ftk = βS = 500, εsu = 5 ‰, Es = 210000 MN/m² of DIN 1045 (7.88).
TEST_F(OptionReadBack, WallSteelPositionTakesTheValuesOfTheSetsStandard) {
  Reset_StbBemop_Material_Refresh();
  StbBemop* r = Create_StbBemop();
  ASSERT_EQ(r->din_stahl_pos, 2);
  r->din_ftk = r->ec_ftk = 1.0;  // stale values: the refresh replaces them
  Check_StbBemop(r, -1);
  for (const auto& [fyk, ftk, eps, es] : {std::tuple{r->din_fyk, r->din_ftk, r->din_eps_su, r->din_es},
                                          std::tuple{r->ec_fyk, r->ec_ftk, r->ec_eps_su, r->ec_es},
                                          std::tuple{r->din_stahl2_fyk, r->din_stahl2_ftk,
                                                     r->din_stahl2_eps_su, r->din_stahl2_es}}) {
    EXPECT_DOUBLE_EQ(fyk, 500.0);
    EXPECT_DOUBLE_EQ(ftk, 525.0);
    EXPECT_DOUBLE_EQ(eps, 25.0);
    EXPECT_DOUBLE_EQ(es, 200000.0);
  }
  // Written and read, the values stay byte for byte.
  const std::string text = Stb_Text(r);
  TextFile in(text);
  int nummer = 0;
  StbBemop* b = Read_StbBemop(&nummer, in.f);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(Stb_Text(b), text);
  Free_StbBemop(b);
  Free_StbBemop(r);
}

}  // namespace
