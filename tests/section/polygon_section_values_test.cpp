// Section values of polygon sections against closed forms: area, centroid, second moments and
// principal axes of rectangles, a triangle, circles and a ring.
#include "section/polygon_section_values.h"

#include <gtest/gtest.h>

#include <cmath>

#include "polygon_test_sections.h"

namespace {

using polytest::Section;
constexpr int All = Qswerte_Beton | Qswerte_Stahl | Qswerte_Stahl_Vorgabe | Qswerte_Andere;

TEST(PolygonSectionValues, RectangleOrientationGivesTheSignOfTheArea) {
  // 0.3 × 0.5 m: A = 0.15 m² counter-clockwise, −0.15 m² clockwise (a hole).
  for (bool clockwise : {false, true}) {
    Section s;
    Spannungsdehnungslinie* c = polytest::Add_Builtin_Law(s.q, "C30/37");
    polytest::Add_Rectangle(s.q, c, 0, 0, 0.3, 0.5, clockwise);
    PolygonQuerschnittswerte v;
    ASSERT_EQ(Calc_Polygon_Querschnittswerte(s.q, All, 1, &v), 1);
    EXPECT_NEAR(v.A, clockwise ? -0.15 : 0.15, 1e-14);
    EXPECT_NEAR(v.yc, 0.15, 1e-14);
    EXPECT_NEAR(v.zc, 0.25, 1e-14);
    EXPECT_EQ(v.Int_yy, 0.0);  // mode 1: area and centroid only
  }
}

TEST(PolygonSectionValues, OffsetRectangle) {
  // y' ∈ [0.1, 0.4], z' ∈ [0, 0.5]: A = 0.15; centroid (0.25, 0.25);
  // ∫y'² = 0.5·(0.4³ − 0.1³)/3 = 0.0105; ∫z'² = 0.3·0.5³/3 = 0.0125;
  // ∫y'z' = (0.4² − 0.1²)/2 · 0.5²/2 = 0.009375; about the centroid b·h³/12 = 0.3·0.5³/12 =
  // 0.003125 (about y') and h·b³/12 = 0.5·0.3³/12 = 0.001125, no product: angle 0.
  Section s;
  Spannungsdehnungslinie* c = polytest::Add_Builtin_Law(s.q, "C30/37");
  polytest::Add_Rectangle(s.q, c, 0.1, 0, 0.4, 0.5);
  PolygonQuerschnittswerte v;
  ASSERT_EQ(Calc_Polygon_Querschnittswerte(s.q, All, 0, &v), 1);
  EXPECT_NEAR(v.A, 0.15, 1e-14);
  EXPECT_NEAR(v.yc, 0.25, 1e-14);
  EXPECT_NEAR(v.zc, 0.25, 1e-14);
  EXPECT_NEAR(v.Int_yy, 0.0105, 1e-14);
  EXPECT_NEAR(v.Int_zz, 0.0125, 1e-14);
  EXPECT_NEAR(v.Int_yz, 0.009375, 1e-14);
  EXPECT_NEAR(v.I1, 0.003125, 1e-14);
  EXPECT_NEAR(v.I2, 0.001125, 1e-14);
  EXPECT_EQ(v.phi, 0.0);
}

TEST(PolygonSectionValues, TurnedFrameGivesThePrincipalAngle) {
  // Centred rectangle 0.3 (y) × 0.5 (z) with the working frame turned by a = 0.3 rad: in the
  // working axes ∫y'z' = sin 2a/2·(Z − Y) with Z = 0.003125, Y = 0.001125; the principal axes
  // lie at −a, the first principal value is Z.
  Section s;
  Spannungsdehnungslinie* c = polytest::Add_Builtin_Law(s.q, "C30/37");
  polytest::Add_Rectangle(s.q, c, -0.15, -0.25, 0.15, 0.25);
  ASSERT_EQ(Set_Querschnitt_Bezug(s.q, 0, 0, 0.3, 0), 1);
  PolygonQuerschnittswerte v;
  ASSERT_EQ(Calc_Polygon_Querschnittswerte(s.q, All, 0, &v), 1);
  EXPECT_NEAR(v.Int_yz, std::sin(0.6) / 2 * (0.003125 - 0.001125), 1e-14);
  EXPECT_NEAR(v.I1, 0.003125, 1e-14);
  EXPECT_NEAR(v.I2, 0.001125, 1e-14);
  EXPECT_NEAR(v.phi, -0.3, 1e-12);
  EXPECT_NEAR(v.A, 0.15, 1e-14);
}

TEST(PolygonSectionValues, RightTriangle) {
  // Legs b = 0.6 along y', h = 0.3 along z': A = b·h/2 = 0.09, centroid (b/3, h/3) = (0.2, 0.1);
  // about the centroid Ia = b·h³/36 = 0.00045, Ib = h·b³/36 = 0.0018, Iab = −b²h²/72 = −0.00045.
  // Principal values (Ia + Ib)/2 ± √(((Ia − Ib)/2)² + Iab²) = 0.001125 ± 0.000811249;
  // tan 2φ = −2·Iab/(Ia − Ib) gives φ2 = 2.5536 > π/2, so the first (belonging to the axis
  // nearer y') is the smaller one and φ = φ2/2 − π/2 = (π − atan(2/3))/2 − π/2 = −0.2940013 rad.
  Section s;
  Spannungsdehnungslinie* c = polytest::Add_Builtin_Law(s.q, "C30/37");
  polytest::Add_Polygon(s.q, c, {{0, 0}, {0.6, 0}, {0, 0.3}});
  PolygonQuerschnittswerte v;
  ASSERT_EQ(Calc_Polygon_Querschnittswerte(s.q, All, 0, &v), 1);
  const double Ia = 0.00045, Ib = 0.0018, Iab = -0.00045;
  const double mid = (Ia + Ib) / 2, rad = std::sqrt((Ia - Ib) * (Ia - Ib) / 4 + Iab * Iab);
  EXPECT_NEAR(v.A, 0.09, 1e-14);
  EXPECT_NEAR(v.yc, 0.2, 1e-14);
  EXPECT_NEAR(v.zc, 0.1, 1e-14);
  EXPECT_NEAR(v.I1, mid - rad, 1e-14);
  EXPECT_NEAR(v.I2, mid + rad, 1e-14);
  const double phi = std::atan2(-2 * Iab, Ia - Ib) / 2 - Pi / 2;
  EXPECT_NEAR(v.phi, phi, 1e-12);
  EXPECT_NEAR(v.phi, -0.2940013, 1e-7);
  // Check of the angle: turned by φ the axis y'' carries I1 = c²·Ia + s²·Ib − 2sc·Iab.
  const double cs = std::cos(phi), sn = std::sin(phi);
  EXPECT_NEAR(cs * cs * Ia + sn * sn * Ib - 2 * sn * cs * Iab, v.I1, 1e-14);
}

TEST(PolygonSectionValues, CircleAndRing) {
  // Circle r = 0.1 at (0.2, 0.3): A = π·r², centroid at the centre, I = π·r⁴/4 about both
  // central axes; ∫y'² = π·r⁴/4 + A·0.2². A hole of radius 0.05 (negative radius) removes
  // π·0.05² and π·0.05⁴/4.
  Section s;
  Spannungsdehnungslinie* c = polytest::Add_Builtin_Law(s.q, "C30/37");
  polytest::Add_Circle(s.q, c, 0.2, 0.3, 0.1);
  PolygonQuerschnittswerte v;
  ASSERT_EQ(Calc_Polygon_Querschnittswerte(s.q, All, 0, &v), 1);
  const double A = Pi * 0.01, I = Pi * 1e-4 / 4;
  EXPECT_NEAR(v.A, A, 1e-14);
  EXPECT_NEAR(v.yc, 0.2, 1e-13);
  EXPECT_NEAR(v.zc, 0.3, 1e-13);
  EXPECT_NEAR(v.Int_yy, I + A * 0.04, 1e-15);
  EXPECT_NEAR(v.Int_zz, I + A * 0.09, 1e-15);
  EXPECT_NEAR(v.Int_yz, A * 0.06, 1e-15);
  EXPECT_NEAR(v.I1, I, 1e-15);
  EXPECT_NEAR(v.I2, I, 1e-15);

  polytest::Add_Circle(s.q, c, 0.2, 0.3, -0.05);
  ASSERT_EQ(Calc_Polygon_Querschnittswerte(s.q, All, 0, &v), 1);
  EXPECT_NEAR(v.A, Pi * (0.01 - 0.0025), 1e-14);
  EXPECT_NEAR(v.I1, Pi * (1e-4 - 0.05 * 0.05 * 0.05 * 0.05) / 4, 1e-15);
}

TEST(PolygonSectionValues, GroupSelectionAndAreaSetting) {
  // Concrete 0.3 × 0.5 and two bars of 0.001 m²: flags pick the groups; a group switched off
  // with Flaechenvorgabe {0, 0.0} adds nothing, a factor scales its area.
  Section s;
  Spannungsdehnungslinie* c = polytest::Add_Builtin_Law(s.q, "C30/37");
  Spannungsdehnungslinie* st = polytest::Add_Builtin_Law(s.q, "BSt 500 S");
  polytest::Add_Rectangle(s.q, c, 0, 0, 0.3, 0.5);
  Querschnittsgruppe* bars = polytest::Add_Bars(s.q, st, {{0.05, 0.05}, {0.25, 0.05}}, 0.001);
  PolygonQuerschnittswerte v;
  Calc_Polygon_Querschnittswerte(s.q, Qswerte_Beton, 1, &v);
  EXPECT_NEAR(v.A, 0.15, 1e-14);
  Calc_Polygon_Querschnittswerte(s.q, Qswerte_Stahl, 1, &v);
  EXPECT_NEAR(v.A, 0.002, 1e-15);
  EXPECT_NEAR(v.yc, 0.15, 1e-14);
  Calc_Polygon_Querschnittswerte(s.q, Qswerte_Stahl_Vorgabe, 1, &v);
  EXPECT_EQ(v.A, 0.0);  // mode 0 groups are not "with area setting"
  const Flaechenvorgabe off{0, 0.0};
  Set_Gruppe_Flaechenvorgabe(nullptr, bars, &off);
  Calc_Polygon_Querschnittswerte(s.q, All, 0, &v);
  EXPECT_NEAR(v.A, 0.15, 1e-14);
  const Flaechenvorgabe twice{1, 2.0};
  Set_Gruppe_Flaechenvorgabe(nullptr, bars, &twice);
  Calc_Polygon_Querschnittswerte(s.q, Qswerte_Stahl_Vorgabe, 1, &v);
  EXPECT_NEAR(v.A, 0.004, 1e-15);
  EXPECT_EQ(Calc_Polygon_Querschnittswerte(nullptr, All, 0, &v), 0);
  EXPECT_EQ(Calc_Polygon_Querschnittswerte(s.q, All, 0, nullptr), 0);
}

}  // namespace
