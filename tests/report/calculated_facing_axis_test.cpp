// The thin upper wall above a facing's step ("Verblender": the full thickness d from the foot up to
// h_v, the thinner wall d_v above it), end to end: each wall part carries its loads on its own
// axis. The upper wall's axis lies e = (d − d_v)/2 off the lower wall's, towards the room (+z, the
// direction of the earth pressure); a ceiling load stands centrically on the upper wall, and where
// the axis steps the upper wall's axial force N (the head load, the upper wall's own weight, the
// wall friction of the earth on it) passes onto the lower wall's axis: a couple C = N · e at the
// step, in the beam's moment direction (+y: a compressive force down the wall at +z turns the
// lower wall about +y), each load case with its own.
//
// The hand calculation of the strip with the couple at the step: tests/wallcalc/stepped_wall_hand.h
// (first-order beam theory; the checks' moments, DIN 1053-100, 9.2 and 9.9.1; EN 1996-1-1,
// 6.1.2.2 with DIN EN 1996-1-1/NA, NCI to 6.1.2.1, where the planned eccentricity e_k = M_Ek / N_Ek
// of the rare combination must not exceed d/3). N at the step = V + γ · d_v · (h − h_v) + ∫ e_v
// over the upper wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "report/wall_report.h"
#include "report_test_support.h"
#include "text/cp850.h"
#include "wall/kellerwand_results.h"
#include "wallcalc/check_points.h"
#include "wallcalc/restraint_recommendation.h"
#include "wallcalc/stepped_wall_hand.h"

namespace {

using namespace report_test;
using wall_test::Lagerung;
using wall_test::Stufenwand;

class CalculatedFacingAxis : public CalculatedReportTest {
 protected:
  // The sample wall W3 (EN 1996-1-1 with the German annex; d = 30 cm, γ = 18 kN/m³; sand φ = 30°;
  // the ground 0.50 m below the head; the ceiling V = 60 kN/m permanent, centric, no moment) made
  // h high with an upper wall L_o long and 17.5 cm thick.
  Kellerwand* W3_Facing(double h, double L_o, Lagerung lager) {
    Kellerwand* w = Sample("W3");
    if (w == nullptr) return nullptr;
    w->Wandhoehe = h;
    w->VerblenderHoehe = h - L_o;
    w->VerblenderDicke = 17.5;
    w->Zweiseitig = lager == Lagerung::Kragwand ? 0 : 1;
    w->Lagerungsart = 0;
    w->FederKopf = lager == Lagerung::Kopf_Eingespannt ? -1.0 : 0.0;
    w->FederFuss = 0.0;
    All_Print_Options(w);
    return w;
  }
  std::vector<std::string> Report(Kellerwand* w) {
    EXPECT_EQ(Create_Wall_Report(w, 0), 0);
    return All_Lines(Parse(Read_File(dir / "W1_01.ZEV")));
  }

  // The axial force at the step, kN/m: the ceiling V (none where no wall-head load is entered),
  // the upper wall's own weight γ · d_v · (h − h_v) and the earth's wall friction on it (each
  // band's linear e_v over its part above the step).
  static double N_Stufe(const Kellerwand* w, double a) {
    const KellerwandErgebnisse& r = w->Ergebnisse;
    double N = w->Wichte * w->VerblenderDicke / 100.0 * a;
    for (int k = 0; k < w->Lasten.WandlastAnzahl; ++k) N += w->Lasten.Wandlast[k].V;
    for (int i = 0; i < r.n_staendig; ++i) {
      const ErddruckBand& b = r.staendig[i];
      const double x0 = w->Freihoehe + b.z_oben, x1 = w->Freihoehe + b.z_unten, bis = std::min(x1, a);
      if (bis <= x0) continue;
      const double e_v_bis = b.e_v[0] + (b.e_v[1] - b.e_v[0]) * (bis - x0) / (x1 - x0);
      N += 0.5 * (b.e_v[0] + e_v_bis) * (bis - x0);
    }
    return N;
  }
  // The hand calculation of a computed wall from its input and its earth pressure (the permanent
  // total's bands, below the ground).
  static Stufenwand Hand_Of(const Kellerwand* w, Lagerung lager) {
    const KellerwandErgebnisse& r = w->Ergebnisse;
    Stufenwand s{lager,
                 w->Wandhoehe,
                 w->Wandhoehe - w->VerblenderHoehe,
                 w->Wanddicke / 100.0,
                 w->VerblenderDicke / 100.0,
                 0.0,
                 {}};
    for (int i = 0; i < r.n_staendig; ++i) {
      const ErddruckBand& b = r.staendig[i];
      s.baender.push_back({w->Freihoehe + b.z_oben, w->Freihoehe + b.z_unten, b.e_h[0], b.e_h[1]});
    }
    s.C = N_Stufe(w, s.a) * (s.d - s.d_v) / 2.0;
    s.Loese();
    return s;
  }

  // The walls of the sweep: W3 2.75 m and 6 m high, upper walls 0.5 m (above the ground) to 4.5 m
  // long, every support.
  struct Wall {
    double h, L_o;
    Lagerung lager;
  };
  static std::vector<Wall> Walls() {
    std::vector<Wall> walls;
    for (const Lagerung l : {Lagerung::Gelenkig, Lagerung::Kopf_Eingespannt, Lagerung::Kragwand}) {
      for (const double L_o : {0.5, 1.25, 2.25}) walls.push_back({2.75, L_o, l});
      for (const double L_o : {0.5, 2.5, 4.5}) walls.push_back({6.0, L_o, l});
    }
    return walls;
  }
  // Each wall of the sweep computed and reported: `check`(wall, record, report lines, hand
  // calculation).
  template <class Check>
  void For_Each_Wall(Check check) {
    for (const Wall& c : Walls()) {
      SCOPED_TRACE(Trace(c));
      Kellerwand* w = W3_Facing(c.h, c.L_o, c.lager);
      ASSERT_NE(w, nullptr);
      const std::vector<std::string> lines = Report(w);
      check(c, *w, lines, Hand_Of(w, c.lager));
    }
  }
  static std::string Trace(const Wall& c) {
    return std::string(wall_test::Lagerung_Name(c.lager)) + ", h = " + std::to_string(c.h) +
           " m, upper wall " + std::to_string(c.L_o) + " m";
  }
};

// The step's two points: the upper wall's last (before the couple) and the lower wall's first.
KellerwandKnoten Step_Of(const KellerwandErgebnisse& r, double a) {
  for (int p = 0; p + 1 < r.n_punkte; ++p)
    if (std::fabs(r.punkt_tiefe[p] - a) < 1e-6 && r.mw_punkte[p].knoten_folgt) return Kellerwand_Knoten(r, p);
  return {-1, -1};
}

// The eccentricity table's rows (z, U_k, e_k, N_Ek, M_Ek).
std::vector<std::vector<double>> Eccentricity_Rows(const std::vector<std::string>& lines) {
  std::vector<std::vector<double>> rows;
  for (const std::string& l : Lines_Between(lines, "planmäßige Exzentrizitäten e"_cp, " Ausnutzungsgrad,")) {
    const std::vector<double> n = Numbers(l);
    if (n.size() == 5) rows.push_back(n);
  }
  return rows;
}

// A centric ceiling load on a hinged (or free) head: M = 0, e_k = 0, U_k = 0 there — as on a wall
// without a facing; the 6.25 cm the head printed before were the offset of the two axes,
// (30 − 17.5)/2 cm, "e_k > d/3" with d_v/3 = 5.83 cm.
TEST_F(CalculatedFacingAxis, CentricCeilingOnAHingedHeadHasNoEccentricity) {
  For_Each_Wall(
      [&](const Wall& c, const Kellerwand& w, const std::vector<std::string>& lines, const Stufenwand&) {
        if (c.lager == Lagerung::Kopf_Eingespannt) return;
        const KellerwandErgebnisse& r = w.Ergebnisse;
        ASSERT_GT(r.n_punkte, 0);
        const MwPunktErgebnis& head = r.mw_punkte[0];
        EXPECT_NEAR(head.N_Ek, -60.0, 0.0011);
        EXPECT_NEAR(head.M_Ek, 0.0, 0.0011);
        EXPECT_NEAR(head.e_k, 0.0, 1e-4);
        EXPECT_NEAR(head.U_k, 0.0, 1e-3);
        EXPECT_EQ(head.flags & MW_PUNKT_EK_UEBER_D3, 0);
        // As printed: the table's head row "-0.50 0.000 0.00 -60.00 0.00", the head's check.
        const std::vector<std::vector<double>> rows = Eccentricity_Rows(lines);
        ASSERT_FALSE(rows.empty()) << Dump(lines);
        EXPECT_EQ(rows[0], (std::vector<double>{-0.50, 0.0, 0.0, -60.0, 0.0}));
        const std::vector<std::string> kopf =
            Section(lines, "Standsicherheitsnachweise am Wandkopf", "Standsicherheitsnachweise am Wandfu");
        EXPECT_TRUE(Contains(kopf, "Lastausmitte e\xCE\\k\xCEr = 0.000 m")) << Dump(kopf);
      });
}

// The moment jumps at the step by the upper wall's force times the offset, N · (d − d_v)/2, the
// normal force going on: e.g. W3 2.75 m, upper wall 1.25 m: N = 60 + 18 · 0.175 · 1.25 + 0.25
// (the earth's wall friction over the upper wall's 0.75 m below the ground) = 64.19 kN/m, the jump
// 64.19 · 0.0625 = 4.012 kNm/m (printed 7.38 above, 3.37 below the step); the upper wall 0.5 m
// long (above the ground): 60 + 1.575 = 61.58 kN/m, 3.848 kNm/m.
TEST_F(CalculatedFacingAxis, MomentJumpsAtTheStepByTheUpperWallsForceTimesTheOffset) {
  For_Each_Wall(
      [&](const Wall&, const Kellerwand& w, const std::vector<std::string>& lines, const Stufenwand& s) {
        const KellerwandErgebnisse& r = w.Ergebnisse;
        const KellerwandKnoten k = Step_Of(r, s.a);
        ASSERT_GE(k.oben, 0) << "no step at " << s.a;
        ASSERT_EQ(k.unten, k.oben + 1);
        const MwPunktErgebnis &oben = r.mw_punkte[k.oben], &unten = r.mw_punkte[k.unten];
        const double N = N_Stufe(&w, s.a);
        EXPECT_NEAR(oben.N_Ek, -N, 0.002);
        EXPECT_NEAR(unten.N_Ek, -N, 0.002);
        EXPECT_NEAR(oben.M_Ek - unten.M_Ek, s.C, 0.002);
        // The table prints both rows at the step's depth, the jump between them.
        std::vector<std::vector<double>> at;
        for (const std::vector<double>& row : Eccentricity_Rows(lines))
          if (std::fabs(row[0] - (s.a - w.Freihoehe)) < 0.006) at.push_back(row);
        ASSERT_EQ(at.size(), 2u) << Dump(lines);
        EXPECT_NEAR(at[0][4] - at[1][4], s.C, 0.011);
      });
}

// A check at the step shows the side that governs there and names that side's part. W3 2.75 m as a
// cantilever, the upper wall 0.50 m long, so that the step lies at the ground (z = 0.00 m, the
// sample's given depth). Above the ground the upper wall carries its centric ceiling load and its
// own weight alone: N = 60 + 18 · 0.175 · 0.50 = 61.58 kN/m and no moment down to the step's upper
// side (e_k = 0, U_k = 0); below the step the couple N · (d − d_v)/2 stands on the lower wall's
// axis: M_Ek = −61.58 · 0.0625 = −3.85 kNm/m, e_k = (d − d_v)/2 = 0.0625 m, U_k = e_k/(d/3) =
// 0.0625/0.10 = 0.625 (DIN EN 1996-1-1/NA, NCI zu 6.1.2.1: e_k ≤ d/3). The planned eccentricity at
// the step is the full-thickness wall's, "Wand in voller Dicke d = 30.0 cm"; no check names an
// upper wall of the wall's thickness.
TEST_F(CalculatedFacingAxis, CheckAtTheStepNamesThePartOfTheSideItShows) {
  Kellerwand* w = W3_Facing(2.75, 0.5, Lagerung::Kragwand);
  ASSERT_NE(w, nullptr);
  const std::vector<std::string> lines = Report(w);
  std::vector<std::vector<double>> at;
  for (const std::vector<double>& row : Eccentricity_Rows(lines))
    if (std::fabs(row[0]) < 0.005) at.push_back(row);
  ASSERT_EQ(at.size(), 2u) << Dump(lines);
  EXPECT_EQ(at[0][1], 0.0);
  EXPECT_NEAR(at[1][1], 0.625, 1e-9);
  const double N = 60.0 + 18.0 * 0.175 * 0.50, M = -N * (0.30 - 0.175) / 2.0;
  const std::vector<std::string> point =
      Section(lines, "Standsicherheitsnachweise bei z = 0.00 m", "Knicksicherheitsnachweis");
  const std::vector<std::string> ecc =
      Section(point, "Nachweis der planm\x84\xE1igen Exzentrizit\x84ten", "\x01");
  ASSERT_FALSE(ecc.empty()) << Dump(lines);
  EXPECT_EQ(ecc[0], "  Wand in voller Dicke d = 30.0 cm") << Dump(point);
  EXPECT_NEAR(Number_Behind(ecc, "N\xCE\\Ek\xCEr = "), -N, 0.006) << Dump(point);
  EXPECT_NEAR(Number_Behind(ecc, "M\xCE\\Ek\xCEr = "), M, 0.006) << Dump(point);
  EXPECT_NEAR(Number_Behind(ecc, "/ (d/3) = "), 0.625, 1e-9) << Dump(point);
  // Every part line there names one of the two sides with its own thickness.
  for (const std::string& l : point)
    if (l.find("Oberwand") != std::string::npos || l.find("Wand in voller Dicke") != std::string::npos) {
      EXPECT_TRUE(l.ends_with("Oberwand d\xCE\\v\xCEr = 17.5 cm") ||
                  l.ends_with("Wand in voller Dicke d = 30.0 cm"))
          << l << Dump(point);
    }
  EXPECT_FALSE(Contains(lines, "Oberwand d\xCE\\v\xCEr = 30.0 cm")) << Dump(point);
}

// Every moment of the wall against the beam with the couple at the step, by hand (above). The
// issue's wall, W3 2.75 m hinged at head and foot, upper wall 1.25 m, at z = 0.66 m (x = 1.15625 m,
// its point there): the earth e_h = 15.78/2.25 · (x − 0.5) kN/m², F(L) = 17.75 · 0.75 = 13.314,
// F(x) = 7.0133 · 0.65625³/6 = 0.3303 kNm/m; C = 4.012 kNm/m; M = (13.314 + 4.012) · 1.15625/2.75
// − 0.3303 = 6.955 kNm/m (printed 6.96; e_k = 6.96/63.84 = 10.9 cm > d_v/3 = 5.83 cm): about the
// lower wall's axis it was printed 3.10 — 3.10 + 3.75 · (1 − 1.15625/2.75) + 4.012 · 1.15625/2.75
// = 6.96, the head load's offset moment taken away, the couple put at the step.
TEST_F(CalculatedFacingAxis, MomentsAgainstTheBeamWithTheCoupleAtTheStep) {
  For_Each_Wall([&](const Wall&, const Kellerwand& w, const std::vector<std::string>&, const Stufenwand& s) {
    const KellerwandErgebnisse& r = w.Ergebnisse;
    ASSERT_EQ(r.n_veraenderlich, 0);  // (the characteristic moments are the permanent ones)
    const KellerwandKnoten k = Step_Of(r, s.a);
    ASSERT_GE(k.oben, 0);
    ASSERT_GT(r.n_punkte, 10);
    for (int p = 0; p < r.n_punkte; ++p) {
      const double x = r.punkt_tiefe[p];
      EXPECT_NEAR(r.mw_punkte[p].M_Ek, s.M(x, p <= k.oben), 0.003 + 2e-5 * std::fabs(s.M(x, p <= k.oben)))
          << "point " << p << " at x = " << x;
    }
  });
}

// The design moments: each load case takes its own couple into every combination. W3 6 m high,
// hinged at head and foot, upper wall 4.50 m: at z = 3.04 m (x = 3.54 m) every load case bends the
// wall the same way (earth pressure, and each couple C · x/L above the step), so the largest
// design moment is 1.35 times the characteristic one and the smallest 1.0 times it (EN 1990,
// 6.4.3.2, Table A1.2(B) with DIN EN 1990/NA: γ_G,sup = 1.35, γ_G,inf = 1.0): printed 114.64 and
// 84.92 kNm/m; about the lower wall's axis they were printed 109.05 and 79.84, the head load's
// −3.75 · (1 − 3.54/6) = −1.54 taken at 1.0, and neither the own weight's nor the wall friction's
// share of the couple.
TEST_F(CalculatedFacingAxis, DesignMomentsOfTheUpperWallTakeTheCoupleOfEachLoadCase) {
  Kellerwand* w = W3_Facing(6.0, 4.5, Lagerung::Gelenkig);
  ASSERT_NE(w, nullptr);
  const std::vector<std::string> lines = Report(w);
  const Stufenwand s = Hand_Of(w, Lagerung::Gelenkig);
  const KellerwandErgebnisse& r = w->Ergebnisse;
  int found = 0;
  for (const std::string& l :
       Lines_Between(lines, "extremale Bemessungsgrößen [kN/m, kNm/m]"_cp, "extremale Lagerreaktionen")) {
    const std::vector<double> n = Numbers(l);
    if (n.size() != 7 || std::fabs(n[0] - 3.04) > 0.001) continue;
    ++found;
    // (the printed depth's point)
    int p = 0;
    while (p < r.n_punkte && std::fabs(r.punkt_tiefe[p] - w->Freihoehe - 3.04) > 0.005) ++p;
    ASSERT_LT(p, r.n_punkte);
    const double M = s.M(r.punkt_tiefe[p], true);
    EXPECT_NEAR(n[3], M, 0.011) << l;
    EXPECT_NEAR(n[6], 1.35 * M, 0.011) << l;
  }
  EXPECT_EQ(found, 1) << Dump(lines);
}

// The support reactions of the characteristic loads stay in equilibrium with the loads and the
// couple: A_y + B_y = E_h, B_z = −(V + G + E_v) with G = γ (d_v (h − h_v) + d h_v), the head's
// A_y by hand (above), and about the foot M(foot) = M(head) + A_y · L − F(L) − C with the internal
// moments at the head and the foot; the support moments are these moments as the wall puts them on
// its supports (M_A = M(head), M_B = −M(foot), the moment on the face towards the head).
TEST_F(CalculatedFacingAxis, SupportReactionsStayInEquilibrium) {
  For_Each_Wall([&](const Wall&, const Kellerwand& w, const std::vector<std::string>&, const Stufenwand& s) {
    const KellerwandErgebnisse& r = w.Ergebnisse;
    const double A_y = r.auflager_char[0], M_A = r.auflager_char[1], B_y = r.auflager_char[2],
                 B_z = r.auflager_char[3], M_B = r.auflager_char[4];
    double E_v = 0.0;
    for (int i = 0; i < r.n_staendig; ++i)
      E_v += 0.5 * (r.staendig[i].e_v[0] + r.staendig[i].e_v[1]) *
             (r.staendig[i].z_unten - r.staendig[i].z_oben);
    const double G = w.Wichte * (s.d_v * s.a + s.d * (s.L - s.a));
    EXPECT_NEAR(A_y + B_y, s.E_h(), 0.003);
    EXPECT_NEAR(B_z, -(60.0 + G + E_v), 0.003);
    EXPECT_NEAR(A_y, s.A_y(), 0.003);
    const double M_kopf = r.mw_punkte[0].M_Ek, M_fuss = r.mw_punkte[r.n_punkte - 1].M_Ek;
    EXPECT_NEAR(M_fuss, M_kopf + A_y * s.L - s.F(s.L) - s.C, 0.005);
    EXPECT_NEAR(M_A, M_kopf, 0.002);
    EXPECT_NEAR(M_B, -M_fuss, 0.002);
  });
}

// Without a wall-head load the upper wall still passes its own weight and the earth's wall
// friction on it onto the lower wall's axis: its couple stays. W3 2.50 m high (the ground 0.50 m
// below the head), the facing 1.70 m high: the upper wall 0.80 m long and 17.5 cm thick, 0.30 m of
// it below the ground; no ceiling load. By hand: the wall friction of the increased active
// pressure (E'a = 0.5 Ea + 0.5 E0, the share at rest without a vertical part), K_ah = cos²φ /
// (1 + √(sin(φ + δ) sin φ / cos δ))² = 0.279 for φ = 30°, δ = 20° (DIN 4085, Coulomb's wedge on a
// vertical wall under level ground), e_v(0.30 m) = 0.5 · 0.279 · 18 · 0.30 · tan 20° = 0.275 kN/m²,
// over the 0.30 m ½ · 0.275 · 0.30 = 0.04 kN/m; N = 18 · 0.175 · 0.80 + 0.04 = 2.56 kN/m,
// C = 2.56 · (0.30 − 0.175)/2 = 0.160 kNm/m. Hinged at head and foot the head's reaction takes
// C/L = 0.064 kN/m of it, A_y = (F(L) + C)/L: printed "g 3.81" (3.74 without the couple). Every
// support: the moments against the beam with that couple by hand, the jump at the step C.
TEST_F(CalculatedFacingAxis, UpperWallWithoutAHeadLoadKeepsTheCoupleOfItsOwnWeightAndFriction) {
  for (const Lagerung l : {Lagerung::Gelenkig, Lagerung::Kopf_Eingespannt, Lagerung::Kragwand}) {
    SCOPED_TRACE(wall_test::Lagerung_Name(l));
    Kellerwand* w = W3_Facing(2.5, 0.8, l);
    ASSERT_NE(w, nullptr);
    w->Lasten.WandlastAnzahl = 0;
    const std::vector<std::string> lines = Report(w);
    const Stufenwand s = Hand_Of(w, l);
    EXPECT_NEAR(N_Stufe(w, s.a), 2.56, 0.005);
    EXPECT_NEAR(s.C, 0.160, 0.0005);
    const KellerwandErgebnisse& r = w->Ergebnisse;
    const KellerwandKnoten k = Step_Of(r, s.a);
    ASSERT_GE(k.oben, 0) << "no step at " << s.a;
    EXPECT_NEAR(r.mw_punkte[k.oben].M_Ek - r.mw_punkte[k.oben + 1].M_Ek, s.C, 0.002);
    // (the point farthest from the hand's moment)
    int p = 0;
    for (int j = 1; j < r.n_punkte; ++j)
      if (std::fabs(r.mw_punkte[j].M_Ek - s.M(r.punkt_tiefe[j], j <= k.oben)) >
          std::fabs(r.mw_punkte[p].M_Ek - s.M(r.punkt_tiefe[p], p <= k.oben)))
        p = j;
    EXPECT_NEAR(r.mw_punkte[p].M_Ek, s.M(r.punkt_tiefe[p], p <= k.oben), 0.003)
        << "point " << p << " at x = " << r.punkt_tiefe[p];
    EXPECT_NEAR(r.auflager_char[0], s.A_y(), 0.003);
    if (l != Lagerung::Gelenkig) continue;
    EXPECT_NEAR(s.A_y() - s.F(s.L) / s.L, 0.064, 0.0005);
    const std::vector<double> g = Row_After(lines, "Lagerreaktionen der charakteristischen Lasten", "g");
    ASSERT_EQ(g.size(), 5u) << Dump(lines);
    EXPECT_NEAR(g[0], s.A_y(), 0.0051) << "printed A_y of g";
  }
}

// The restraint recommendation ("Optimierung der Teileinspannung", a run started on the screen)
// reruns the beam with the hinges made rigid, then with the supports as entered; both reruns take
// the same couples at the step. W3 3.50 m high, hinged at head and foot, upper wall 2.50 m: the
// first run exceeds d/3 most in the middle third (e_k = 16.74/67.71 = 0.247 m at point 28 of 48,
// 2.08 m below the head); the trial run gives what the same wall entered with both ends rigid
// gives: its foot's e_k = 19.79/77.39 = 0.256 m, (d/3)/e_k = 0.10/0.256 = 0.391, "Einspanngrad ca.
// 39% unten" (the recommendation's ratio takes each point's own third, d/3 below the step and
// d_v/3 above it, as the eccentricity check does; without the couples the trial would say 45 %);
// the report afterwards is the wall as entered, as a run without the recommendation prints it.
TEST_F(CalculatedFacingAxis, RestraintRecommendationRerunsTheBeamWithTheCouple) {
  // d/3 of point j (m): the upper wall's above the step and at the step's upper side.
  const auto drittel = [](const Kellerwand& w, int j) {
    const KellerwandErgebnisse& r = w.Ergebnisse;
    const double a = w.Wandhoehe - w.VerblenderHoehe, z = r.punkt_tiefe[j];
    const bool oben = z < a - 1e-6 || (std::fabs(z - a) <= 1e-6 && r.mw_punkte[j].knoten_folgt);
    return (oben ? w.VerblenderDicke : w.Wanddicke) / 300.0;
  };
  // The same wall rigid at both ends: the trial run by another road.
  Kellerwand* starr = W3_Facing(3.5, 2.5, Lagerung::Gelenkig);
  ASSERT_NE(starr, nullptr);
  starr->FederKopf = starr->FederFuss = -1.0;
  Report(starr);
  const KellerwandErgebnisse& rs = starr->Ergebnisse;
  double bw = 10.0;
  int aZ = -1;
  for (int j = 0; j < rs.n_punkte; ++j)
    if ((rs.mw_punkte[j].flags & MW_PUNKT_EK_UEBER_D3) && drittel(*starr, j) / rs.mw_punkte[j].e_k < bw) {
      bw = drittel(*starr, j) / rs.mw_punkte[j].e_k;
      aZ = j;
    }
  ASSERT_LT(bw, 1.0) << "the rigid wall exceeds d/3 somewhere";

  // The wall as entered, without the recommendation (a print run).
  Kellerwand* gelenkig = W3_Facing(3.5, 2.5, Lagerung::Gelenkig);
  ASSERT_NE(gelenkig, nullptr);
  gelenkig->TeileinspannungOptimieren = 1;
  const std::vector<std::string> ohne = Report(gelenkig);
  const KellerwandErgebnisse& rg = gelenkig->Ergebnisse;
  ASSERT_TRUE(rg.mw.flags & KW_MW_EK_UEBER_D3);
  const std::vector<MwPunktErgebnis> punkte(rg.mw_punkte, rg.mw_punkte + rg.n_punkte);
  const std::vector<double> auflager(rg.auflager_char, rg.auflager_char + 12);
  int lc = -1;
  double bK = 10.0;
  for (int j = 0; j < rg.n_punkte; ++j)
    if ((punkte[j].flags & MW_PUNKT_EK_UEBER_D3) && drittel(*gelenkig, j) / punkte[j].e_k < bK) {
      bK = drittel(*gelenkig, j) / punkte[j].e_k;
      lc = j;
    }

  // Started on the screen: the box, then the wall as entered.
  Kellerwand* w = W3_Facing(3.5, 2.5, Lagerung::Gelenkig);
  ASSERT_NE(w, nullptr);
  w->TeileinspannungOptimieren = 1;
  EXPECT_EQ(Create_Wall_Report(w, 0, true), 0);
  const std::string log = wall_test::Messages();
  EXPECT_NE(log.find(Kellerwand_Einspann_Empfehlung_Gelenk(rs.n_punkte, lc, bw, aZ)), std::string::npos)
      << cp850::To_Utf8(log) << "\nexpected bw = " << bw << " at point " << aZ << ", lc = " << lc;
  const KellerwandErgebnisse& re = w->Ergebnisse;
  ASSERT_EQ(re.n_punkte, static_cast<int>(punkte.size()));
  for (int j = 0; j < re.n_punkte; ++j) {
    EXPECT_DOUBLE_EQ(re.mw_punkte[j].N_Ek, punkte[j].N_Ek) << j;
    EXPECT_DOUBLE_EQ(re.mw_punkte[j].M_Ek, punkte[j].M_Ek) << j;
  }
  for (int k = 0; k < 12; ++k) EXPECT_DOUBLE_EQ(re.auflager_char[k], auflager[k]) << k;
}

// The trial run measures its points as the first pass does: the upper wall's against d_v/3. W3
// 3.00 m high, an upper wall 1.00 m of 11.5 cm, hinged at head and foot, "Optimierung der
// Teileinspannung" ticked, started on the screen. The trial run holds both ends rigid: the stepped
// strip restrained at both ends (tests/wallcalc/stepped_wall_hand.h, two redundants), the couple
// C = N · (0.30 − 0.115)/2 at the step. At the step's upper side (1.00 m below the head) M_Ek =
// M(1.00) of that strip, N_Ek = N at the step (V = 60 kN/m, the upper wall's weight and the
// friction on it), e_k = |M_Ek|/N_Ek ≈ 4.97 cm beyond d_v/3 = 3.83 cm: the ratio (11.5/3)/e_k =
// 0.771, the smallest of the run, so "Einspanngrad ca. 77% oben und unten" (the step's point, 16
// of 42, in the middle third). Against the wall's d/3 = 10 cm the step read 2.01 and the foot
// governed: "ca. 85% unten".
TEST_F(CalculatedFacingAxis, RestraintRecommendationsTrialRunTakesTheUpperWallsThird) {
  // The trial run by another road: the same wall entered rigid at both ends, its moments against
  // the strip by hand.
  Kellerwand* starr = W3_Facing(3.0, 1.0, Lagerung::Gelenkig);
  ASSERT_NE(starr, nullptr);
  starr->VerblenderDicke = 11.5;
  starr->FederKopf = starr->FederFuss = -1.0;
  Report(starr);
  Stufenwand s = Hand_Of(starr, Lagerung::Gelenkig);
  s.lagerung = Lagerung::Beidseitig_Eingespannt;
  s.Loese();
  const KellerwandErgebnisse& rs = starr->Ergebnisse;
  const KellerwandKnoten k = Step_Of(rs, s.a);
  ASSERT_GE(k.oben, 0) << "no step at " << s.a;
  for (int j = 0; j < rs.n_punkte; ++j)
    EXPECT_NEAR(rs.mw_punkte[j].M_Ek, s.M(rs.punkt_tiefe[j], j <= k.oben), 0.003) << "point " << j;
  const double N = N_Stufe(starr, s.a), e_k = std::fabs(s.M(s.a, true)) / N;
  EXPECT_NEAR(rs.mw_punkte[k.oben].N_Ek, -N, 0.002);
  EXPECT_NEAR(e_k, 0.0497, 0.0005);
  const double verhaeltnis = 0.115 / 3.0 / e_k;
  EXPECT_NEAR(verhaeltnis, 0.771, 0.005);

  Kellerwand* w = W3_Facing(3.0, 1.0, Lagerung::Gelenkig);
  ASSERT_NE(w, nullptr);
  w->VerblenderDicke = 11.5;
  w->TeileinspannungOptimieren = 1;
  EXPECT_EQ(Create_Wall_Report(w, 0, true), 0);
  const std::string log = cp850::To_Utf8(wall_test::Messages());
  char zeile[80];
  std::snprintf(zeile, sizeof zeile, "Einspanngrad ca. %.0f%% oben und unten\n", 100.0 * verhaeltnis);
  EXPECT_EQ(std::string(zeile), "Einspanngrad ca. 77% oben und unten\n");
  EXPECT_NE(log.find(zeile), std::string::npos) << log;
}

// The recommendation measures each point against the third of its own thickness: above the step
// the upper wall's d_v/3, as its eccentricity check does (EN 1996-1-1/NA, NCI to 6.1.2.1: e_k ≤ d/3
// of the section). W3 2.75 m high, a variable surcharge of 5 kN/m² (unbounded), the facing 1.50 m
// (an upper wall of 1.25 m of 17.5 cm), the supports springs of 11.66 MNm at the head and 17.49 MNm
// at the foot (3 · 4750 · 0.30³/12 / 2.75 = 11.66: 50 % and 60 % of the wall of one thickness),
// "Optimierung der Teileinspannung" ticked, started on the screen: the check fails above the step
// (e_k = 7.46 cm > d_v/3 = 5.83 cm, U_k = 1.278); the smallest ratio is (17.5/3)/7.46 = 0.782 < 1,
// so the box shows (against the wall's d/3 = 10 cm the ratio 10/7.46 = 1.34 ≥ 1 showed none).
TEST_F(CalculatedFacingAxis, RestraintRecommendationTakesTheUpperWallsThird) {
  Kellerwand* w = W3_Facing(2.75, 1.25, Lagerung::Gelenkig);
  ASSERT_NE(w, nullptr);
  Set_Surcharge(w, 0, 3, 0.0, 0.0, -1.0, 5.0);
  w->FederKopf = 11.66;
  w->FederFuss = 17.49;
  w->TeileinspannungOptimieren = 1;
  EXPECT_EQ(Create_Wall_Report(w, 0, true), 0);
  const KellerwandErgebnisse& r = w->Ergebnisse;
  const double a = 1.25;
  double e_k = 0.0, U_k = 0.0;
  int lc = -1;
  for (int j = 0; j < r.n_punkte; ++j) {
    const bool oben = r.punkt_tiefe[j] < a - 1e-6 || (std::fabs(r.punkt_tiefe[j] - a) <= 1e-6 && r.mw_punkte[j].knoten_folgt);
    if (!oben || !(r.mw_punkte[j].flags & MW_PUNKT_EK_UEBER_D3) || r.mw_punkte[j].e_k <= e_k) continue;
    e_k = r.mw_punkte[j].e_k;
    U_k = r.mw_punkte[j].U_k;
    lc = j;
  }
  ASSERT_GE(lc, 0) << "the upper wall exceeds d_v/3";
  EXPECT_NEAR(e_k, 0.0746, 0.0006);
  EXPECT_NEAR(U_k, e_k / (0.175 / 3.0), 0.001);
  EXPECT_NEAR(U_k, 1.278, 0.01);
  const std::string log = cp850::To_Utf8(wall_test::Messages());
  EXPECT_NE(log.find("max. char. Ausmitte > d/3"), std::string::npos) << log;
  // The governing point in the middle third, both ends' ratios at least 1 and one below 5: the
  // point itself supports, " oben und unten", its ratio's inverse 1/0.782 = 128 % "des aktuellen
  // Werts".
  EXPECT_NE(log.find("Einspanngrad ca. 128% oben und unten\ndes aktuellen Werts"), std::string::npos) << log;
}

}  // namespace
