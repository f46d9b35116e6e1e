// Every band of the earth pressure loads the beam, however thin: a layer boundary or the water
// level a fraction of a millimetre above the foot or above another layer boundary leaves a band
// of that height. The beam's position grid is a hundred-thousandth of its length (0.197 mm on a
// 19.70 m wall); a band two or three grid units high was neither one point nor two and its load
// was lost (W1 19.70 m, two-sided, its layer boundary 0.5 mm above the foot: E_h 1423.31 kN/m,
// A_y + B_y = 242.90 + 1180.31 = 1423.21). The reference is the equilibrium of horizontal
// forces, ΣH = 0: the reactions of the earth-pressure loads (the sample walls' head loads are
// vertical, their own weight acts along the axis) are the resultant of the bands the earth side
// hands the beam, E_h = Σ (e_top + e_bottom)/2 · (z_bottom − z_top) over the bands below the
// wall head (each band linear: the trapezoid is its exact integral).
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "report/wall_report.h"
#include "report_test_support.h"

namespace {

using namespace report_test;

constexpr const char* REACTIONS = "Lagerreaktionen der charakteristischen Lasten";

// The resultant of the bands below the wall head (depth −a below the ground), kN/m.
double Resultant(const ErddruckBand* bands, int n, double a) {
  double E = 0.0;
  for (int i = 0; bands != nullptr && i < n; ++i) {
    const ErddruckBand& b = bands[i];
    double z0 = b.z_oben, z1 = b.z_unten, e0 = b.e_h[0], e1 = b.e_h[1];
    if (!(z1 > -a)) continue;
    if (z0 < -a) {
      e0 = e0 + (e1 - e0) * (-a - z0) / (z1 - z0);
      z0 = -a;
    }
    E += 0.5 * (e0 + e1) * (z1 - z0);
  }
  return E;
}

class CalculatedBandLoad : public CalculatedReportTest {
 protected:
  // The wall's report (all print options), its lines.
  std::vector<std::string> Report(Kellerwand* w) {
    EXPECT_EQ(Create_Wall_Report(w, 0), 0);
    return All_Lines(Parse(Read_File(dir / "W1_01.ZEV")));
  }

  // The reactions of g and of p balance the bands' resultants: from the result record (kept to
  // 0.001: the sum of three values of g+p and three of g within 0.003) and as printed (A_y and
  // B_y, and C_y with a ring beam, each the record's value rounded to 0.01: within 0.0055 each,
  // 0.011 for two of them, 0.0165 for three).
  void Expect_Balance(Kellerwand* w, const std::string& about) {
    SCOPED_TRACE(about);
    const std::vector<std::string> lines = Report(w);
    ASSERT_FALSE(Contains(lines, "Balkenberechnung")) << Dump(lines);
    const KellerwandErgebnisse& r = w->Ergebnisse;
    const double a = w->Freihoehe;
    const double Eg = Resultant(r.staendig, r.n_staendig, a), Ep = Resultant(r.veraenderlich, r.n_veraenderlich, a);
    ASSERT_GT(Eg, 1.0);
    // A_y, B_y, C_y of all loads (0, 2, 5) and of the permanent action (6, 8, 11), as the report
    // prints them: positive against the pressure.
    // (Without a ring beam the record's C_y repeats the foot's B_y.)
    const bool ring = Contains(lines, "(Lager C)");
    EXPECT_EQ(ring, w->RingbalkenKote > 0.0) << "the ring beam's reaction printed where the wall has one";
    const double* c = r.auflager_char;
    const double sum_gp = c[0] + c[2] + (ring ? c[5] : 0.0), sum_g = c[6] + c[8] + (ring ? c[11] : 0.0);
    EXPECT_NEAR(sum_g, Eg, 0.003) << "g: A_y + B_y + C_y from the results against E_h";
    EXPECT_NEAR(sum_gp - sum_g, Ep, 0.003) << "p: A_y + B_y + C_y from the results against E_h";
    const double printed = ring ? 0.0166 : 0.0111;
    // The printed columns: A_y, M_A (two-sided), B_y, B_z, M_B, C_y (with a ring beam).
    const std::size_t B = w->Zweiseitig ? 2 : 0, columns = B + 3 + (ring ? 1 : 0);
    for (const auto& [key, E] : {std::pair<const char*, double>{"g", Eg}, {"p", Ep}}) {
      const std::vector<double> row = Row_After(lines, REACTIONS, key);
      ASSERT_EQ(row.size(), columns) << key << "\n" << Dump(lines);
      const double sum = (B > 0 ? row[0] : 0.0) + row[B] + (ring ? row[B + 3] : 0.0);
      EXPECT_NEAR(sum, E, printed) << key << ": A_y + B_y + C_y as printed against E_h";
    }
  }
};

// W1 19.70 m high, two-sided, its layer boundary 0.5 mm above the foot, the water 11.64 m below
// the ground. The band from 19.3995 to 19.40 m below the ground carries about
// 0.0005 m × 190 kN/m² = 0.09 kN/m; the report read E_h = 1423.31 and
// A_y + B_y = 242.90 + 1180.31 = 1423.21 when the beam dropped it.
TEST_F(CalculatedBandLoad, TallWallWithItsLayerBoundaryHalfAMillimetreAboveTheFoot) {
  Kellerwand* w = Sample("W1");
  ASSERT_NE(w, nullptr);
  All_Print_Options(w);
  w->Wandhoehe = 19.70;
  w->Bodenprofil.schichten[0].dicke = 19.70 - w->Freihoehe - 0.0005;
  w->Wasserspiegel = 11.64;
  Expect_Balance(w, "W1 19.70 m, boundary 0.5 mm above the foot");
}

// W1 and W4 (concrete, two layers, the boundary 1.20 m below the ground, the water at 1.60 m),
// two-sided and as cantilevers, 10, 16 and 19.70 m high, with a band 0.1 to 1.0 mm high (steps of
// 0.1 mm): the layer boundary or the water level that far above the foot, the water level that
// far above the layer boundary, or the boundary that far above the water level. The grid unit is
// 0.1, 0.16 and 0.197 mm: the bands run from half a unit to ten units.
class BandLoadSweep : public CalculatedBandLoad {
 protected:
  enum Band { BOUNDARY_ABOVE_FOOT, WATER_ABOVE_FOOT, WATER_ABOVE_BOUNDARY, BOUNDARY_ABOVE_WATER };
  static constexpr const char* Band_Names[] = {"the layer boundary above the foot", "the water level above the foot",
                                               "the water level above the layer boundary",
                                               "the layer boundary above the water level"};
  void Sweep(const char* wall, bool cantilever, std::initializer_list<double> heights = {10.0, 16.0, 19.70}) {
    for (const double h : heights)
      for (const Band band : {BOUNDARY_ABOVE_FOOT, WATER_ABOVE_FOOT, WATER_ABOVE_BOUNDARY, BOUNDARY_ABOVE_WATER})
        for (int k = 1; k <= 10; ++k) {
          const double o = 0.0001 * k;
          Kellerwand* w = Sample(wall);
          ASSERT_NE(w, nullptr);
          All_Print_Options(w);
          w->Wandhoehe = h;
          if (cantilever) w->Zweiseitig = 0;
          ASSERT_EQ(w->Schichtanzahl, 2);
          ASSERT_EQ(w->Grundwasser, 1);
          const double foot = h - w->Freihoehe;  // below the ground
          double& boundary = w->Bodenprofil.schichten[0].dicke;
          switch (band) {
            case BOUNDARY_ABOVE_FOOT: boundary = foot - o; break;
            case WATER_ABOVE_FOOT: w->Wasserspiegel = foot - o; break;
            case WATER_ABOVE_BOUNDARY: w->Wasserspiegel = boundary - o; break;
            case BOUNDARY_ABOVE_WATER: boundary = w->Wasserspiegel - o; break;
          }
          std::ostringstream about;
          about << wall << (cantilever ? " cantilever" : " two-sided") << " h = " << h << " m, " << Band_Names[band] << " by "
                << o * 1000.0 << " mm";
          Expect_Balance(w, about.str());
          if (HasFailure()) return;
        }
  }
};

// W3 (masonry, one layer) held by a ring beam (100 MN/m) at half its height, two-sided and as a
// cantilever, 2.75 and 10 m high, with the water level 0.1 to 1.0 mm above the foot or above the
// ring beam's node: A_y + B_y + C_y balance the bands.
class BandLoadW3RingBeam : public CalculatedBandLoad {};
TEST_F(BandLoadW3RingBeam, EveryBandBalances) {
  for (const bool cantilever : {false, true})
    for (const double h : {2.75, 10.0})
      for (const bool at_ring : {false, true})
        for (int k = 1; k <= 10; ++k) {
          const double o = 0.0001 * k;
          Kellerwand* w = Sample("W3");
          ASSERT_NE(w, nullptr);
          All_Print_Options(w);
          w->Wandhoehe = h;
          if (cantilever) w->Zweiseitig = 0;
          w->RingbalkenKote = h / 2;
          w->RingbalkenFeder = 100.0;
          const double foot = h - w->Freihoehe, ring = h / 2 - w->Freihoehe;  // below the ground
          w->Grundwasser = 1;
          w->Wasserspiegel = (at_ring ? ring : foot) - o;
          std::ostringstream about;
          about << "W3" << (cantilever ? " cantilever" : " two-sided") << " h = " << h << " m, the water level "
                << o * 1000.0 << " mm above the " << (at_ring ? "ring beam" : "foot");
          Expect_Balance(w, about.str());
          if (HasFailure()) return;
        }
}

class BandLoadW1TwoSided : public BandLoadSweep {};
class BandLoadW1Cantilever : public BandLoadSweep {};
TEST_F(BandLoadW1TwoSided, EveryBandBalances) { Sweep("W1", false); }
TEST_F(BandLoadW1Cantilever, EveryBandBalances) { Sweep("W1", true); }
// W4's fire check takes about a second a report on the tall walls: one suite (one CTest) a height.
class BandLoadW4TwoSided10m : public BandLoadSweep {};
class BandLoadW4TwoSided16m : public BandLoadSweep {};
class BandLoadW4TwoSided19m70 : public BandLoadSweep {};
class BandLoadW4Cantilever10m : public BandLoadSweep {};
class BandLoadW4Cantilever16m : public BandLoadSweep {};
class BandLoadW4Cantilever19m70 : public BandLoadSweep {};
TEST_F(BandLoadW4TwoSided10m, EveryBandBalances) { Sweep("W4", false, {10.0}); }
TEST_F(BandLoadW4TwoSided16m, EveryBandBalances) { Sweep("W4", false, {16.0}); }
TEST_F(BandLoadW4TwoSided19m70, EveryBandBalances) { Sweep("W4", false, {19.70}); }
TEST_F(BandLoadW4Cantilever10m, EveryBandBalances) { Sweep("W4", true, {10.0}); }
TEST_F(BandLoadW4Cantilever16m, EveryBandBalances) { Sweep("W4", true, {16.0}); }
TEST_F(BandLoadW4Cantilever19m70, EveryBandBalances) { Sweep("W4", true, {19.70}); }

}  // namespace
