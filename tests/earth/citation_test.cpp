// Citation slots: the equation and source texts each coefficient function leaves, per DIN
// 4085 edition and passive method, and the slot accessors.
#include "earth/citation_slots.h"
#include "earth/coefficients.h"

#include "text/cp850.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

const std::string D2017 = "DIN 4085: Baugrund, Berechnung des Erddrucks, August 2017";
const std::string D2011 = "DIN 4085: Baugrund, Berechnung des Erddrucks, Mai 2011";
const std::string Tunnel = "Tunnelbau, 1985";

struct ZitatFall {
  const char* name;
  std::function<void()> call;
  int slot;
  std::string gleichung;
  std::string quelle;  // empty: any non-empty text (a book named by this program)
};

// Reset_Zitate runs first so that a text left by an earlier case cannot pass for this call's. An
// empty expected source only requires a non-empty text under 130 characters, which fits the
// 129-character bound that ClearsAndBounds checks.
void Pruefe_Zitat(const ZitatFall& f) {
  Reset_Zitate();
  f.call();
  EXPECT_EQ(Get_Zitat_Gleichung(f.slot), f.gleichung) << f.name;
  if (f.quelle.empty()) {
    const std::string q = Get_Zitat_Quelle(f.slot);
    EXPECT_FALSE(q.empty()) << f.name;
    EXPECT_LT(q.size(), 130u) << f.name;
  } else {
    EXPECT_EQ(Get_Zitat_Quelle(f.slot), f.quelle) << f.name;
  }
}

// K and K0 only receive Calc_Kgh's out-values, through the by-reference lambdas. A first argument
// of 1 gives the 2017 texts and 0 the 2011 ones, as the paired Kaph, Keil vertikal, K0 and Kgh
// active cases show.
TEST(Zitate, TextsPerFunctionAndEdition) {
  double K, K0;
  const ZitatFall faelle[] = {
      {"Mueller-Breslau", [] { Calc_Kgh_MuellerBreslau(1, 0, 0, 20, 30); }, 2,
       "Abschn. 6.2.1, Gl.(7) (Ansatz nach M\x81ller-Breslau)", D2017},
      {"Kaph 2017", [] { Calc_Kaph(1, 0, 0, 20, 30); }, 5, "Abschn. 6.2.1, Gl.(9)", D2017},
      {"Kaph 2011", [] { Calc_Kaph(0, 0, 0, 20, 30); }, 5, "Abschn. 6.3.1.3, Gl.(16)", D2011},
      {"Kach", [] { Calc_Kch(1, 0, 0, 20, 30, 30, 1); }, 3, "Abschn. 6.2.1, Gl.(10)", D2017},
      {"Kpch below phi_lim", [] { Calc_Kch(0, 0, 0, 20, 25, 30, 1); }, 3, "Abschn. 6.2.1, Gl.(10)", D2017},
      {"Kpch method 0", [] { Calc_Kch(0, 0, 0, 20, 35, 30, 0); }, 3, "Abschn. 6.2.1, Gl.(10)", D2017},
      {"Kpch method 1", [] { Calc_Kch(0, 0, 0, 20, 35, 30, 1); }, 3, "Abschn. 7.1, Gl.(43)", D2017},
      {"Kpch method 2", [] { Calc_Kch(0, 0, 0, 20, 35, 30, 2); }, 3, "Abschnitt C (Baugruben), Gl.(26)", Tunnel},
      {"Kpch method 3", [] { Calc_Kch(0, 0, 0, 20, 35, 30, 3); }, 3, "Abschnitt C (Baugruben), Gl.(35)", Tunnel},
      {"Kpch method 3 inclined", [] { Calc_Kch(0, 5, 0, 20, 35, 30, 3); }, 3, "Abschn. 7.1, Gl.(43)", D2017},
      {"Keil vertikal 2017", [] { Calc_Keilbeiwert_Vertikal(1, 0, 0, 0, 20, 30); }, 5, "Abschn. 6.2.6, Gl.(15)", D2017},
      {"Keil vertikal 2011", [] { Calc_Keilbeiwert_Vertikal(0, 0, 0, 0, 20, 30); }, 5, "Abschn. 6.3.1.6, Gl.(23)", D2011},
      {"Keil Lehrbuch", [] { Calc_Keilbeiwert_Vertikal_Lehrbuch(0, 0, 0, 20, 30); }, 5, "Abschn. 6.02.4.3, Gl.(6.08)", ""},
      {"Keil horizontal", [] { Calc_Keilbeiwert_Horizontal(0, 0, 0, 20, 30); }, 7, "Abschn. 6.2.8, Gl.(17)", D2017},
      {"Kpgh DIN", [] { Calc_Kpgh_Din4085(0, 0, 20, 30); }, 2, "Abschn. 7.1, Gl.(41)", D2017},
      {"Kpph DIN", [] { Calc_Kpph_Din4085(0, 0, 20, 30); }, 5, "Abschn. 7.1, Gl.(42)", D2017},
      {"Kpch DIN", [] { Calc_Kpch_Din4085(0, 0, 20, 30); }, 3, "Abschn. 7.1, Gl.(43)", D2017},
      {"K0 2017", [] { Calc_K0gh(1, 0, 0, 0, 30, nullptr); }, 1, "Abschn. 8.1, Gl.(55)", D2017},
      {"K0 2017 rising", [] { Calc_K0gh(1, 0, 10, 0, 30, nullptr); }, 1, "Abschn. 8.1.1, Gl.(55 und 60)", D2017},
      {"K0 2017 falling", [] { Calc_K0gh(1, 0, -10, 0, 30, nullptr); }, 1, "Abschn. 2.1, Gl.(2132)", ""},
      {"K0 2017 inclined wall", [] { Calc_K0gh(1, 5, 10, 0, 30, nullptr); }, 1, "S.103-118", ""},
      {"K0 2011", [] { Calc_K0gh(0, 5, 10, 0, 30, nullptr); }, 1, "Abschn. 6.4.1, Gl.(52)", D2011},
      {"K0ph 2011", [] { Calc_K0ph(0, 0, 10, 0, 30); }, 4, "Abschn. 6.4.2, Gl.(59)", D2011},
      {"K0ph 2017", [] { Calc_K0ph(1, 0, 10, 0, 30); }, 4, "Abschn. 8.2", D2017},
      {"Kpgh yearbook", [] { Calc_Kpgh_Tunnelbau(20, 35); }, 2, "Abschnitt C (Baugruben), Gl.(25)", Tunnel},
      {"Kgh method 0", [&] { Calc_Kgh(1, 0, 'g', 1, 0, 0, 20, 35, 30, 0, &K, &K0, nullptr); }, 2, "Tafel 241.2", ""},
      {"Kgh method 1", [&] { Calc_Kgh(1, 0, 'g', 1, 0, 0, 20, 35, 30, 1, &K, &K0, nullptr); }, 2, "Abschn. 7.1, Gl.(41)", D2017},
      {"Kgh method 2", [&] { Calc_Kgh(1, 0, 'g', 1, 0, 0, 20, 35, 30, 2, &K, &K0, nullptr); }, 2, "Abschnitt C (Baugruben), Gl.(25)", Tunnel},
      {"Kgh method 3", [&] { Calc_Kgh(1, 0, 'g', 1, 0, 0, 20, 35, 30, 3, &K, &K0, nullptr); }, 2, "Abschnitt C (Baugruben), Gl.(34)", ""},
      {"Kgh method 0 inclined", [&] { Calc_Kgh(1, 0, 'g', 1, 0, 10, 20, 35, 30, 0, &K, &K0, nullptr); }, 2, "Abschn. 7.1, Gl.(41)", D2017},
      {"Kgh active 2017", [&] { Calc_Kgh(1, 1, 'g', 1, 0, 0, 20, 35, 30, 0, &K, &K0, nullptr); }, 1, "Abschn. 8.1, Gl.(55)", D2017},
      {"Kgh active 2011", [&] { Calc_Kgh(0, 1, 'g', 1, 0, 0, 20, 35, 30, 0, &K, &K0, nullptr); }, 1, "Abschn. 6.4.1, Gl.(52)", D2011},
  };
  // Each case stands alone despite the shared array, because Pruefe_Zitat clears every slot before
  // the call.
  for (const ZitatFall& f : faelle) Pruefe_Zitat(f);
}

// Calc_Kgh method 3 leaves a longer source in slot 2 than the short Tunnel text, which Calc_Kch
// method 3 and Calc_Kpgh_Tunnelbau leave. The text passes through cp850::To_Utf8 before the
// substring search.
TEST(Zitate, YearbookMethod3CitesTheFullYearbook) {
  double K, K0;
  Reset_Zitate();
  Calc_Kgh(1, 0, 'g', 1, 0, 0, 20, 35, 30, 3, &K, &K0, nullptr);
  const std::string q = cp850::To_Utf8(Get_Zitat_Quelle(2));
  // The search string has no comma, so it does not match the Tunnel constant itself.
  EXPECT_NE(q.find("Tunnelbau 1985"), std::string::npos) << q;
  // The source must name the yearbook yet differ from the short form, so a plain copy of Tunnel
  // fails here.
  EXPECT_NE(q, "Tunnelbau, 1985");
}

// The three clear functions empty disjoint ranges: the first empties slots 1 and 2, the second
// slot 3, and the third slots 4 to 7. Each check reads a slot just past the range that was
// cleared, to prove the clear stops there.
TEST(Zitate, ClearsAndBounds) {
  Reset_Zitate();
  for (int k = 1; k <= 7; ++k) Set_Zitat(k, "G", "Q");
  Clear_Zitate_Boden();
  EXPECT_STREQ(Get_Zitat_Gleichung(1), "");
  EXPECT_STREQ(Get_Zitat_Quelle(2), "");
  // Slot 3 still holds "G", so Clear_Zitate_Boden stops at slot 2.
  EXPECT_STREQ(Get_Zitat_Gleichung(3), "G");
  Clear_Zitat_Kohaesion();
  EXPECT_STREQ(Get_Zitat_Quelle(3), "");
  // Slot 4 still holds "G", so Clear_Zitat_Kohaesion touches slot 3 alone.
  EXPECT_STREQ(Get_Zitat_Gleichung(4), "G");
  Clear_Zitate_Auflast();
  for (int k = 4; k <= 7; ++k) EXPECT_STREQ(Get_Zitat_Gleichung(k), "");
  // Out of range: empty text, writes ignored.
  Set_Zitat(0, "x", "y");
  // Valid slots run from 1 to 7. Writes to 0 or 8 are dropped, and reads there give an empty
  // string instead of failing.
  Set_Zitat(8, "x", "y");
  EXPECT_STREQ(Get_Zitat_Gleichung(0), "");
  EXPECT_STREQ(Get_Zitat_Quelle(8), "");
  // Bounded copies: at most 99 and 129 characters.
  const std::string lang(300, 'x');
  // Both parts receive the same 300-character text. The bounds differ per part, so each is checked
  // on its own.
  Set_Zitat(6, lang.c_str(), lang.c_str());
  EXPECT_EQ(std::string(Get_Zitat_Gleichung(6)).size(), 99u);
  EXPECT_EQ(std::string(Get_Zitat_Quelle(6)).size(), 129u);
  // Computing the inclination of the at-rest pressure leaves slot 1 alone.
  Set_Zitat(1, "G1", "Q1");
  // Calc_K0gh writes its text into slot 1. Calc_Erdruhedruck_Neigung must leave that slot as it
  // was, or a report of the at-rest pressure would show the wrong equation.
  Calc_Erdruhedruck_Neigung(10, 10, 30);
  EXPECT_STREQ(Get_Zitat_Gleichung(1), "G1");
}

}  // namespace
