// The ground behind the wall end to end: the sample wall W1 made a homogeneous cantilever below a
// slope, calculated and reported. A rising slope is computed (each soil row with its own
// coefficient); a falling one is refused by name and never computed; one that does not rise is
// level ground.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "earth/pressure_rows.h"
#include "report_test_support.h"
#include "wallcalc/wall_calculation.h"
#include "text/cp850.h"

namespace {

using namespace report_test;

class CalculatedSlope : public CalculatedReportTest {
 protected:
  // W1 as a cantilever 3.0 m high, backfilled to the head, 30 cm, one layer φ 30°, δ = 2/3 φ,
  // γ 19, c 0, no water, no surcharge, no head load, active pressure only; the ground falls at
  // 20° from the wall over the horizontal length l and is level beyond (each test sets the slope
  // it needs).
  Kellerwand* Wall(double l) {
    Kellerwand* w = Sample("W1");
    if (!w) return nullptr;
    w->Wandhoehe = 3.0;
    w->Wanddicke = 30.0;
    w->Freihoehe = 0.0;
    w->Zweiseitig = 0;
    w->Knicklaenge = 6.0;
    w->Grundwasser = 0;
    w->Lasten.AuflastAnzahl = 0;
    w->Lasten.WandlastAnzahl = 0;
    w->Schichtanzahl = 1;
    Bodenprofil& p = w->Bodenprofil;
    p.aktivanteil = 1.0;
    p.verdichtungserddruck = 0.0;
    Bodenschicht& s = p.schichten[0];
    s.dicke = 100.0;
    s.phi = 30.0;
    s.gamma = 19.0;
    s.gamma_unter_wasser = 11.0;
    s.kohaesion = 0.0;
    s.delta = -1.0;
    s.delta_a_faktor = 2.0 / 3.0;
    s.Kagh_vorgabe = s.K0h_vorgabe = s.Kch_vorgabe = -1.0;
    s.k_gegeben = 0;
    w->Boeschung = 1;
    EXPECT_GE(p.n_boeschungen, 1);
    if (p.n_boeschungen < 1) return nullptr;
    p.boeschungen[0] = Boeschungsabschnitt{0.0, l, -l * std::tan(20.0 * 0.017453292519943295), -20.0, 19.0, 0};
    return w;
  }
};

// W1 with the slope box ticked, the ground falling 0.11 m over 0.30 m from the wall (β =
// arctan(-0.11/0.30) = -20.14°), as a file or the record holds it: the earth pressure is
// computed under level ground and rising slopes only (level ground lies on the safe side of a
// falling slope: a trial wedge on the 3.0 m cantilever gives E_h = 23.89 kN/m under level ground,
// 22.31 under the falling ground), so the wall is refused by field and value before anything is
// computed, and the record keeps the slope as read. A height within 0.001 m of level ground is
// no falling slope: the wall is computed.
TEST_F(CalculatedSlope, AFallingSlopeIsRefusedAndNeverComputed) {
  Kellerwand* w = Wall(0.3);
  ASSERT_NE(w, nullptr);
  w->Bodenprofil.boeschungen[0] = Boeschungsabschnitt{0.0, 0.30, -0.11, -20.14, 19.0, 0};
  const std::vector<std::string> lines = Report_Lines(w);
  EXPECT_TRUE(Contains(lines, "Datenfehler !!!")) << Dumped(lines);
  EXPECT_TRUE(Contains(lines, "Böschungshöhe hβ = -0.11 m: fallende Böschung: berechnet werden nur steigende "
                              "Böschungen (ebenes Gelände, h = 0, liegt auf der sicheren Seite)"_cp))
      << Dumped(lines);
  EXPECT_FALSE(Contains(lines, "Erddruckkraft")) << Dumped(lines);
  EXPECT_FALSE(Contains(lines, "Erddruck aus Boden (g)")) << Dumped(lines);
  EXPECT_FALSE(Contains(lines, "Biegebemessung")) << Dumped(lines);
  EXPECT_EQ(w->Boeschung, 1);
  EXPECT_DOUBLE_EQ(w->Bodenprofil.boeschungen[0].breite, 0.30);
  EXPECT_DOUBLE_EQ(w->Bodenprofil.boeschungen[0].hoehe, -0.11);
  EXPECT_EQ(w->Ergebnisse.n_boden, 0);
  TearDown();
  SetUp();
  w = Wall(0.3);
  ASSERT_NE(w, nullptr);
  w->Bodenprofil.boeschungen[0] = Boeschungsabschnitt{0.0, 0.30, -0.001, 0.0, 19.0, 0};
  const std::vector<std::string> eben = Report_Lines(w);
  EXPECT_FALSE(Contains(eben, "Datenfehler")) << Dumped(eben);
  EXPECT_TRUE(Contains(eben, "Erddruck aus Boden (g)")) << Dumped(eben);
}

// The soil table of a rising slope (DIN 4085, broken ground: level-ground pressure under the
// lower fill down to d2, the slope's line between d2 and d3, below it level ground with the slope
// as surcharge) where the minimum earth pressure is compared: each printed line applies the
// coefficient of its own row, e_ah = K_agh · Σ(γ·h)_cal (f_β = 1: tan 18.43° < tan 30°), the
// level ground's K_agh = 0.2794 above d2 and the slope's below it:
//   β = 18.43° (1.0 m over 3.0 m), φ 30°, δ 20°: √(sin 50° sin 11.57° / (cos 20° cos 18.43°))
//   = √(0.76604 · 0.20056 / 0.89147) = 0.41514, K_a = 0.75 / (0.93969 · 1.41514²) = 0.39855,
//   K_agh = K_a cos 20° = 0.3745.
// A layer's rows of different coefficients once all printed the coefficient of the layer's
// first row (0.279 beside ordinates of 0.375).
TEST_F(CalculatedSlope, ARisingSlopesRowsPrintTheirOwnCoefficients) {
  Kellerwand* w = Wall(0.3);
  ASSERT_NE(w, nullptr);
  w->Bodenprofil.boeschungen[0] = Boeschungsabschnitt{0.5, 3.0, 1.0, 18.43, 19.0, 0};
  const std::vector<std::string> lines = Report_Lines(w);
  const std::vector<std::string> table = Lines_Between(lines, "Erddruck aus Boden (g)", "Zusammenstellung");
  std::set<std::string> K;
  int n = 0;
  for (const std::string& l : table) {
    const std::vector<double> v = Numbers(l);
    if (v.size() != 9) continue;  // z, Σ(γ·h), Σ(γ·h)_cal, K_agh, K_agh,min, e_ah, δ_a, e_av, e_ares
    ++n;
    EXPECT_NEAR(v[5], v[3] * v[2], 0.0005 * v[2] + 0.005) << l;
    char k[16];
    std::snprintf(k, sizeof k, "%.3f", v[3]);
    K.insert(k);
  }
  EXPECT_GE(n, 3) << Dumped(table);
  EXPECT_EQ(K, (std::set<std::string>{"0.279", "0.375"})) << Dumped(table);
  // Its legend says so: Σ(γ·h)_cal is the value the coefficient multiplies, not the soil's weight
  // above the depth with something added (below d2 it is less than Σ(γ·h)).
  EXPECT_TRUE(Contains(table, "rechnerische Bezugsspannung (e╬\\ah╬r = K╬\\agh╬r ╬/.╬r Σ(γ╬/.╬rh)╬\\cal╬r)"_cp))
      << Dumped(table);
}

// Ground that rises by nothing (the slope box ticked, height 0, as a file may hold it: berm
// 1.0 m, slope 2.0 m) is level ground, as the main sheet keeps it: every surcharge carries on it
// what it carries with the box unticked. It was once taken in parts, in front of the slope's
// toe, on the slope and beyond its top, each a strip of its own: a strip over the slope (1 .. 3
// m) lost the trial wedge's minimum of a strip on level ground (E = 4.68 against 5.93 kN/m), and
// an unbounded one from the wall was counted twice beyond the slope (14.25 against 8.38 kN/m).
// On level ground an unbounded surcharge of 10 kN/m² gives e_ah = q·K_agh (DIN 4085, Coulomb,
// φ 30°, δ 20°: K_a = cos²φ / (cos δ·(1 + √(sin(φ + δ)·sin φ / cos δ))²) = 0.75 / (0.93969 ·
// 1.63844²) = 0.29731, K_agh = K_a·cos δ = 0.2794), E = 10·0.2794·3.0 = 8.38 kN/m, also when it
// ends 200 m behind the wall, far beyond the 3 m wall's sliding surfaces (x = 3.0 / tan ϑ_a ≤
// 2.1 m). The calculation takes the surcharges as items of its own: the profile's surcharge
// items are left as they were.
// Each surcharge on a rising slope takes the settings of its own items, which no sheet shows: the
// program writes each item's defaults (method 0 of the coefficients), and a file's other setting
// would change the surcharge's pressure unseen (method 4, the textbook's wedge factor K_V, 1.5769
// times the pressure of method 0 here: wedge_surcharge_test.cpp, by hand). W1 (μ = 0.5) with the
// slope from a berm of 1.0 m, 3.0 m long and 1.0 m high, surcharge 1 = 10 kN/m² from 0 to 1.0 m,
// surcharge 2 = 20 kN/m² unbounded from 1.0 m, both by the trial wedge: with surcharge 2's items
// (items 3 and 4 of the profile) of method 4 the wall is refused by the data check, by the item's
// field, its value and the program's value, and nothing of the earth pressure is printed; with
// the program's method 0 both surcharges' tables cite the at-rest coefficient of the soil,
// DIN 4085 Abschn. 8.1, Gl.(55).
TEST_F(CalculatedSlope, AnItemsOwnCoefficientMethodIsRefused) {
  const auto bericht = [&](int verfahren) {
    Kellerwand* w = Sample("W1");
    EXPECT_NE(w, nullptr);
    if (w == nullptr) return std::vector<std::string>{};
    w->Boeschung = 1;
    w->Bodenprofil.boeschungen[0] = Boeschungsabschnitt{1.0, 3.0, 1.0, 18.43, 19.0, 0};
    Set_Surcharge(w, 0, 3, 0.0, 0.0, 1.0, 10.0);
    Set_Surcharge(w, 1, 3, 0.0, 1.0, -1.0, 20.0);
    EXPECT_GE(w->Bodenprofil.n_lasten, 4);
    for (int j : {2, 3}) w->Bodenprofil.lasten[j].beiwert_verfahren = verfahren;
    const std::vector<std::string> lines = Report_Lines(w);
    TearDown();
    SetUp();
    return lines;
  };
  const std::vector<std::string> eigen = bericht(4), null = bericht(0);
  EXPECT_TRUE(Contains(eigen,
                       "Beiwertverfahren (2. Auflast, Posten 3 im Bodenprofil) = 4: muss 0 sein "
                       "(Erddruckbeiwerte nach DIN 4085)"))
      << Dumped(eigen);
  EXPECT_FALSE(Contains(eigen, "Erddruck aus Auflast")) << Dumped(eigen);
  const auto tabelle = [](const std::vector<std::string>& lines, int k) {
    return k == 1 ? Lines_Between(lines, "Erddruck aus Auflast 1 (p)", "Erddruck aus Auflast 2 (p)")
                  : Lines_Between(lines, "Erddruck aus Auflast 2 (p)", "Wasserdruck (w)");
  };
  EXPECT_TRUE(Contains(tabelle(null, 1), "Abschn. 8.1, Gl.(55)")) << Dumped(tabelle(null, 1));
  EXPECT_TRUE(Contains(tabelle(null, 2), "Abschn. 8.1, Gl.(55)")) << Dumped(tabelle(null, 2));
  EXPECT_FALSE(Contains(null, "Datenfehler")) << Dumped(null);
}

TEST_F(CalculatedSlope, ASlopeThatDoesNotRiseIsLevelGroundForTheSurcharges) {
  struct Last {
    double anfang, ende;  // m behind the wall; ende negative: unbounded
  };
  // The force of the surcharge (kN/m) with the slope box as given.
  const auto kraft = [&](int boeschung, Last last) {
    Kellerwand* w = Wall(2.0);
    EXPECT_NE(w, nullptr);
    if (w == nullptr) return 0.0;
    w->Boeschung = boeschung;
    w->Bodenprofil.boeschungen[0] = Boeschungsabschnitt{1.0, 2.0, 0.0, 0.0, 19.0, 0};
    Set_Surcharge(w, 0, 3, 0.0, last.anfang, last.ende, 10.0);
    const Bodenprofil& p = w->Bodenprofil;
    const std::vector<Bodenlast> vorher(p.lasten, p.lasten + p.n_lasten);
    EXPECT_EQ(Calc_Kellerwand(w, nullptr), CALC_OK);
    for (std::size_t i = 0; i < vorher.size(); ++i)
      EXPECT_EQ(std::memcmp(&vorher[i], &p.lasten[i], sizeof(Bodenlast)), 0) << "item " << i;
    return Get_Erddruckkraft_Horizontal(w->Ergebnisse.n_auflast[0], w->Ergebnisse.auflast[0]);
  };
  EXPECT_NEAR(kraft(0, {0.0, -1.0}), 8.38, 0.01);
  EXPECT_NEAR(kraft(0, {0.0, 200.0}), 8.38, 0.01);
  for (const Last l : {Last{0.0, -1.0}, Last{0.0, 200.0}, Last{1.0, 3.0}, Last{1.0, -1.0}, Last{0.0, 1.0},
                       Last{0.5, 2.0}, Last{3.0, 5.0}}) {
    SCOPED_TRACE(std::to_string(l.anfang) + " .. " + std::to_string(l.ende));
    EXPECT_NEAR(kraft(1, l), kraft(0, l), 0.005);
  }
}

}  // namespace
