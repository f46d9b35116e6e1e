// Surcharge rows by the trial wedge: on level ground they are the surcharge rows of the layered
// method (K_aph·p per layer, the wall's shares of active and at-rest pressure); behind a slope
// of limited height their force down to every depth is the wedge's increase, never below it.
#include "earth_run_fixture.h"
#include "earth/trial_wedge.h"
#include "earth/wedge_surcharge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

class GleitkeilAuflast : public ErddruckLauf {
 protected:
  // Layers (thickness, φ, δ), γ 19, no water; one slope segment (toe, length, height).
  void Profil(const std::vector<std::vector<double>>& s, double fuss, double toe, double l, double h) {
    Free_Bodenprofil(&p);
    Init_Bodenprofil(&p, 1, 1, int(s.size()), nullptr);
    p.din4085_ausgabe = 1;
    p.wasserstand = 1e3;
    for (std::size_t i = 0; i < s.size(); ++i) {
      Bodenschicht& b = p.schichten[i];
      b.dicke = s[i][0];
      b.phi = s[i][1];
      b.delta = s[i][2];
      b.gamma = b.gamma_unter_wasser = 19.0;
    }
    p.boeschungen[0].berme = toe;
    p.boeschungen[0].breite = l;
    p.boeschungen[0].hoehe = h;
    par.fuss = fuss;
  }
  double Kraft_Bis(double z) const {
    double E = 0.0;
    for (int i = 0; i < n; ++i) {
      const ErddruckBand& r = rows[i];
      if (r.z_oben >= z) break;
      const double u = std::min(z, r.z_unten);
      const double e_u = r.e_h[0] + (r.e_h[1] - r.e_h[0]) * (u - r.z_oben) / (r.z_unten - r.z_oben);
      E += (r.e_h[0] + e_u) / 2.0 * (u - r.z_oben);
    }
    return E;
  }
};

// Level ground (slope height 0), active: layers 1.5 m φ 30° δ 20° and φ 25° δ 0°, foot 3.0 m,
// q 10 unbounded from the wall: K_aph = K_agh = 0.2794 (Coulomb, 0.75/(1 + √(sin 50°·sin 30°/
// cos 20°))²) and tan²(45° − 12.5°) = 0.4059: e_h = 2.794 to 1.5 m, 4.059 below; the force
// 2.794·1.5 + 4.059·1.5 = 10.28 kN/m.
TEST_F(GleitkeilAuflast, LevelGroundGivesTheLayeredSurchargeRows) {
  Profil({{1.5, 30.0, 20.0}, {10.0, 25.0, 0.0}}, 3.0, 0.0, 5.0, 0.0);
  n = Calc_Erddruck_Auflast_Gleitkeil(&p, &par, {}, KeilLast{0.0, -1.0, 10.0}, nullptr, &rows);
  ASSERT_GE(n, 2);
  for (int i = 0; i < n; ++i)
    for (int e = 0; e < 2; ++e) {
      const double z = e ? rows[i].z_unten : rows[i].z_oben;
      EXPECT_NEAR(rows[i].e_h[e], z <= 1.5 && rows[i].z_unten <= 1.5 + 1e-9 ? 2.794 : 4.059, 0.002) << i;
    }
  EXPECT_NEAR(Kraft_Bis(3.0), 10.28, 0.01);
}

// The slope of the broken-ground walls (from the wall, 2.0 m long, 1.0 m high), one soil φ 30°,
// δ 20°, q 50 on the upper level from 2.0 m, foot 2.45 m: down to every 5 cm the rows' force is
// the wedge's increase over the soil alone (Calc_Gleitkeil with and without the load), never
// below it and at most 0.5 % of the increase at the foot (at least 0.01 kN/m) above; a load
// beyond every wedge gives no rows.
TEST_F(GleitkeilAuflast, RowsCarryTheWedgesIncreaseDownToEveryDepth) {
  Profil({{10.0, 30.0, 20.0}}, 2.45, 0.0, 2.0, 1.0);
  const KeilLast q{2.0, -1.0, 50.0};
  n = Calc_Erddruck_Auflast_Gleitkeil(&p, &par, {}, q, nullptr, &rows);
  ASSERT_GT(n, 0);
  KeilBoden b = Get_Gleitkeil_Profil(&p);
  // The ground from the wall (the toe) to the crest (2.0, −1.0), level beyond.
  ASSERT_EQ(b.gelaende.size(), 2u);
  EXPECT_DOUBLE_EQ(b.gelaende[1].first, 2.0);
  EXPECT_DOUBLE_EQ(b.gelaende[1].second, -1.0);
  std::vector<std::pair<double, double>> zuwachs;  // (z, running increase)
  double lauf = 0.0;
  for (double z = 0.05; z <= 2.45 + 1e-9; z += 0.05) {
    KeilBoden m = b;
    m.lasten = {q};
    lauf = std::max(lauf, Calc_Gleitkeil(m, z).E_h - Calc_Gleitkeil(b, z).E_h);
    zuwachs.emplace_back(z, lauf);
  }
  // The rows' tolerance: 0.5 % of the increase at the foot, at least 0.01 kN/m.
  const double tol = std::max(0.01, 0.005 * lauf);
  for (const auto& [z, d] : zuwachs) {
    EXPECT_GE(Kraft_Bis(z), d - 1e-3) << z;
    EXPECT_LE(Kraft_Bis(z), d + tol + 1e-3) << z;
  }
  EXPECT_GT(lauf, 5.0);
  for (int i = 0; i < n; ++i) EXPECT_GE(std::min(rows[i].e_h[0], rows[i].e_h[1]), 0.0);

  Free_ErddruckBaender(n, &rows);
  n = Calc_Erddruck_Auflast_Gleitkeil(&p, &par, {}, KeilLast{20.0, -1.0, 50.0}, nullptr, &rows);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(rows, nullptr);
}

// The rows take the coefficient settings of the profile's item the caller hands over as the
// surcharge's template: method 4 (the textbook's wedge factor of a vertical load, K_V = sin(ϑ −
// φ) / cos(ϑ − φ − δ), and the at-rest coefficient raised by it, DIN 4085:2011, 6.4.3, Gl.(61))
// scales each row by K_V / K_aph against the item's defaults (method 0). One soil φ 30°, δ 20°
// behind the slope of the broken-ground walls, q 20 unbounded from its crest at 2.0 m:
//   cot(ϑ − φ) = tan φ + √(sin(φ + δ) / (sin φ cos δ)) / cos φ = 0.57735 + √(0.76604 / 0.46985) /
//   0.86603 = 2.05176, ϑ − φ = 25.987°; K_V = sin 25.987° / cos 5.987° = 0.43818 / 0.99455 =
//   0.44058; K_aph = K_agh = cos²φ / (1 + √(sin(φ + δ)·sin φ / cos δ))² = 0.75 / 1.63844² = 0.2794
//   (DIN 4085 6.2.1 Gl.(7)): K_V / K_aph = 1.5769.
// The rows cite the at-rest coefficient they take: of the soil (Abschn. 8.1, Gl.(55)) by method 0,
// the one raised by the wedge factor (Abschn. 6.4.3, Gl.(61)) by method 4.
// (The wall hands each surcharge its own first item, whose settings its data check keeps at the
// program's values; this is the earth pressure's own rule.)
TEST_F(GleitkeilAuflast, RowsTakeTheCoefficientMethodOfTheirTemplateItem) {
  Profil({{10.0, 30.0, 20.0}}, 2.45, 0.0, 2.0, 1.0);
  const KeilLast q{2.0, -1.0, 20.0};
  const auto zitiert = [this](const char* gleichung) {
    for (int i = 0; i < n; ++i)
      for (const char* z : rows[i].zitat_gleichung)
        if (z != nullptr && std::string(z) == gleichung) return true;
    return false;
  };
  n = Calc_Erddruck_Auflast_Gleitkeil(&p, &par, {}, q, nullptr, &rows);
  ASSERT_GT(n, 0);
  EXPECT_TRUE(zitiert("Abschn. 8.1, Gl.(55)"));
  EXPECT_FALSE(zitiert("Abschn. 6.4.3, Gl.(61)"));
  struct Zeile_Ohne_Vorlage {
    double z, e_h[2];
  };
  std::vector<Zeile_Ohne_Vorlage> ohne;
  for (int i = 0; i < n; ++i) ohne.push_back({rows[i].z_oben, {rows[i].e_h[0], rows[i].e_h[1]}});
  Free_ErddruckBaender(n, &rows);
  Bodenlast vorlage;
  Init_Bodenlast(&vorlage, nullptr);
  vorlage.beiwert_verfahren = 4;
  n = Calc_Erddruck_Auflast_Gleitkeil(&p, &par, {}, q, &vorlage, &rows);
  ASSERT_EQ(n, static_cast<int>(ohne.size()));
  EXPECT_TRUE(zitiert("Abschn. 6.4.3, Gl.(61)"));
  int gezaehlt = 0;
  for (int i = 0; i < n; ++i)
    for (int e = 0; e < 2; ++e) {
      EXPECT_NEAR(rows[i].z_oben, ohne[i].z, 1e-9) << i;
      EXPECT_NEAR(rows[i].e_h[e], 1.5769 * ohne[i].e_h[e], 0.0002 * std::fabs(rows[i].e_h[e]) + 1e-9) << i;
      gezaehlt += ohne[i].e_h[e] > 0.1;
    }
  EXPECT_GT(gezaehlt, 1);
}

}  // namespace
