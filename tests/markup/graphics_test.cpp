// Graphics writer and composite drawings: header, primitives, arcs, dimensions, level marks,
// arrows, and drawing texts that would break the block.
#include "markup/graphics_writer.h"

#include <gtest/gtest.h>
#include "markup/reset_fixture.h"

#include <cmath>

#include "markup/arrows_and_marks.h"
#include "markup/dimension_lines.h"
#include "markup_test_support.h"
#include "zev/markup_reader.h"

namespace {

using markup_test::Written;
constexpr double Pi = 3.14159265358979323846;

class Graphics : public markup_test::MarkupResetTest {
 protected:
  void SetUp() override { MarkupResetTest::SetUp(); markup_test::Reset_All_Writers(); }
  void TearDown() override { markup_test::Reset_All_Writers(); MarkupResetTest::TearDown(); }
};

// The commands of a drawing written by `draw` after a header (0,0)-(10,5) with the scales.
std::vector<ZevCommand> Commands(const std::function<void()>& draw, double sx = 1, double sy = 1,
                                 double y0 = 0, double y1 = 5) {
  std::string s = Written([&](FILE* f) {
    Write_Grafic_Header(f, 0, y0, 10, y1, sx, sy, 0, nullptr);
    draw();
    std::fputs(" -1\n", f);
  });
  ZevDocument doc;
  EXPECT_EQ(Parse_Zev_Text(s, &doc), 0) << doc.error;
  return doc.blocks.empty() ? std::vector<ZevCommand>{} : doc.blocks[0].grafic.commands;
}

int Count(const std::vector<ZevCommand>& cs, int code) {
  int n = 0;
  for (const ZevCommand& c : cs) n += c.code == code;
  return n;
}

TEST_F(Graphics, HeaderWithoutCaptions) {
  std::string s = Written([](FILE* f) { Write_Grafic_Header(f, 0, 0, 10, 5, 2, 2, 0, nullptr); });
  EXPECT_EQ(s, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 20.000000 0.000000 10.000000\n");
  EXPECT_EQ(Grafic_State().y_mirror, 0);
  EXPECT_EQ(Grafic_State().handedness, 1.0);
}

TEST_F(Graphics, YDownPictureListsTheLargerYFirst) {
  auto cs = Commands([] { Draw_Filled_Rectangle(1, 1, 2, 3); }, 1, 1, 5, 0);
  EXPECT_EQ(Grafic_State().y_mirror, 2);
  EXPECT_EQ(Grafic_State().handedness, -1.0);
  ASSERT_EQ(cs.size(), 1u);
  EXPECT_EQ(cs[0].numbers, (std::vector<double>{1, 3, 2, 1}));
}

TEST_F(Graphics, RotatedHeaderKeepsTheDirectionsOfTheExtents) {
  std::string s = Written([](FILE* f) { Write_Grafic_Header(f, 0, 0, 2, 1, 1, 1, Pi / 2, nullptr); });
  // Turned by 90 degrees (Rotate_Points: x' = y, y' = -x): x in 0..1, y in -2..0.
  EXPECT_NE(s.find("\n0.000000 1.000000 -2.000000 0.000000\n"), std::string::npos) << s;
}

TEST_F(Graphics, PolylineClosedOpenAndTooShort) {
  const double xs[] = {0, 1, 1}, ys[] = {0, 0, 1};
  EXPECT_EQ(Count(Commands([&] { Draw_Polyline(3, xs, ys); }), 1), 3);
  EXPECT_EQ(Count(Commands([&] { Draw_Polyline(-3, xs, ys); }), 1), 2);
  EXPECT_EQ(Count(Commands([&] { Draw_Polyline(1, xs, ys); }), 1), 0);
}

TEST_F(Graphics, ArcStepsAndEndPoints) {
  // 90 degrees in steps of pi/32: 16 segments; 270 degrees in steps of pi/16: 24 segments.
  auto quarter = Commands([] { Draw_Arc(5, 2, 2, 0, 90); });
  EXPECT_EQ(Count(quarter, 1), 16);
  EXPECT_EQ(Count(Commands([] { Draw_Arc(5, 2, 2, 0, 270); }), 1), 24);
  EXPECT_NEAR(quarter.front().numbers[0], 6, 1e-6);  // starts at (6, 2)
  EXPECT_NEAR(quarter.back().numbers[2], 5, 1e-6);   // ends at (5, 3)
  EXPECT_NEAR(quarter.back().numbers[3], 3, 1e-6);
  // A negative sweep draws the complementary arc counter-clockwise: 270 degrees.
  auto negative = Commands([] { Draw_Arc_Polyline(0, 0, 2, 0, -90); });
  EXPECT_NEAR(negative.back().numbers[2], 0, 1e-6);
  EXPECT_NEAR(negative.back().numbers[3], -1, 1e-6);
  EXPECT_EQ(Count(negative, 1), 48);  // the sweep given (-90) is below 180: 1.5 pi in steps of pi/32
  auto circle = Commands([] { Draw_Filled_Circle(1, 1, 0.5); }, 2, 1);
  ASSERT_EQ(circle.size(), 1u);
  EXPECT_EQ(circle[0].numbers.size(), 65u);
  // y at 90 deg: centre times the y scale (1), radius times the x scale (2): round on paper.
  EXPECT_NEAR(circle[0].numbers[8 * 2 + 2], 1 * 1 + 0.5 * 2, 1e-6);
}

TEST_F(Graphics, ColourModeAndFillPatterns) {
  auto with = Commands([] {
    Draw_Group_Begin();
    Set_Plot_Colour_Packed(0x204080);
    Draw_Group_End();
    Draw_Fill_Pattern(55);
  });
  std::vector<int> codes;
  for (auto& c : with) codes.push_back(c.code);
  EXPECT_EQ(codes, (std::vector<int>{30, 52, 50, 31, 53, 20}));
  EXPECT_EQ(with[2].numbers, (std::vector<double>{0x80, 0x40, 0x20}));
  EXPECT_EQ(with[5].numbers, (std::vector<double>{55}));
  Set_Colour_Mode(0);
  Set_Fill_Pattern_Mode(0);
  const double xs[] = {0, 1, 0}, ys[] = {0, 0, 1};
  auto without = Commands([&] {
    Draw_Group_Begin();
    Set_Plot_Colour(1, 2, 3);
    Draw_Colour_Command_59();
    Draw_Group_End();
    Draw_Fill_Pattern(55);
    Draw_Filled_Polygon_If_Patterns(3, xs, ys);
  });
  codes.clear();
  for (auto& c : without) codes.push_back(c.code);
  EXPECT_EQ(codes, (std::vector<int>{30, 31, 20}));
  EXPECT_EQ(without[2].numbers, (std::vector<double>{0}));
}

TEST_F(Graphics, TextAnchorCodes) {
  EXPECT_EQ(Text_Anchor_Code(4, 4), 210);
  EXPECT_EQ(Text_Anchor_Code(4, 1), 212);
  EXPECT_EQ(Text_Anchor_Code(2, 4), 226);
  EXPECT_EQ(Text_Anchor_Code(4, 3), 209);
  EXPECT_EQ(Text_Anchor_Code(0, 4), 202);
}

TEST_F(Graphics, DrawingTextsStayWellFormed) {
  // 0xAF would close the text early and a line feed would end the command line: both become
  // blanks; the reader then sees the whole text on its one line.
  auto cs = Commands([] {
    Draw_Text(0, 0, "a\xAF" "b\nc");
    Draw_Text_Aligned_Fmt(0, 0, 4, 4, "%s", "x\r\ny");
    Draw_Level_Mark(1, 1, "\xAF", 1, 0.6);
  });
  EXPECT_EQ(cs[0].text, "a b c");
  EXPECT_EQ(cs[1].text, "x  y");
  EXPECT_EQ(cs.back().code, 53);
  const char* captions[6] = {"Zeile 1\nZeile 2", nullptr, nullptr, nullptr, nullptr, nullptr};
  std::string s = Written([&](FILE* f) { Write_Grafic_Header(f, 0, 0, 1, 1, 1, 1, 0, captions); std::fputs(" -1\n", f); });
  ZevDocument doc;
  ASSERT_EQ(Parse_Zev_Text(s, &doc), 0) << doc.error;
  EXPECT_EQ(doc.blocks[0].grafic.captions, (std::vector<std::string>{"Zeile 1 Zeile 2"}));
}

TEST_F(Graphics, DimensionValueTexts) {
  // Unit 0.01 (metres in centimetres): half units raised, 100 and more in metres.
  struct Case {
    double length;
    const char* value;
    const char* raised;
  } cases[] = {{0.245, "24", "5"}, {0.2475, "25", ""}, {0.242, "24", ""}, {1.20, "1.20", ""}, {1.245, "1.24", "5"}};
  Write_Grafic_Header(nullptr, 0, 0, 10, 5, 1, 1, 0, nullptr);
  for (const Case& c : cases) {
    DimensionText d = Make_Dimension_Text(0, 0, 0, c.length, 0, 0.1, 0.01);
    EXPECT_STREQ(d.value, c.value) << c.length;
    EXPECT_STREQ(d.raised, c.raised) << c.length;
  }
  Set_Dimension_Mode(DIM_KEEP_UNITS);
  EXPECT_STREQ(Make_Dimension_Text(0, 0, 0, 1.20, 0, 0.1, 0.01).value, "120");
  Set_Dimension_Mode(0);
  // A negative unit shows the tenth raised, never a minus sign.
  DimensionText tenths = Make_Dimension_Text(0, 0, 0, 0.243, 0, 0.1, -0.01);
  EXPECT_STREQ(tenths.value, "24");
  EXPECT_STREQ(tenths.raised, "3");
}

TEST_F(Graphics, TinyAndUnitlessDimensions) {
  auto tiny = Commands([] { Draw_Dimension(0, 0, 0.004, 0, 0.1, 0.01, 0); });
  std::vector<int> codes;
  for (auto& c : tiny) codes.push_back(c.code);
  EXPECT_EQ(codes, (std::vector<int>{30, 52, 31, 53}));
  EXPECT_TRUE(Commands([] { Draw_Dimension(0, 0, 1, 0, 0.1, 0, 0); }).empty());
  EXPECT_TRUE(Commands([] { Draw_Dimension(0, 0, 1, 0, 0.1, 5e-6, 0); }).empty());
}

TEST_F(Graphics, DimensionValueWithItsRaisedHalfUnitStandsCentred) {
  // 0.49 m at unit 0.01 reads "49" with no raised text, 0.495 "49" with "5". At scale 1 the value's
  // width 2 * 2 * 0.1 / 0.01 = 40 units fits 49: the text stands between the ends, h = 2.1 * 0.1.
  // Without a raised text at the middle 0.245 (0.2475); with one the value moves back by half the
  // raised "5" (0.9 of its height 0.75 h wide): 0.2475 - 0.5 * 0.9 * 0.75 * 0.21 = 0.176625, the
  // "5" after it at + 0.4 * 2 * 0.21 = 0.344625, so that the group is centred, clear of the ends.
  const auto texts = [](double length) {
    std::vector<double> x;
    for (auto& c : Commands([&] { Draw_Dimension(0, 0, length, 0, 0.1, 0.01, 0); }))
      if (c.code == 10 || c.code == 3) x.push_back(c.numbers[0]);
    return x;
  };
  const std::vector<double> ohne = texts(0.49), mit = texts(0.495);
  ASSERT_EQ(ohne.size(), 1u);
  EXPECT_NEAR(ohne[0], 0.245, 1e-9);
  ASSERT_EQ(mit.size(), 2u);
  EXPECT_NEAR(mit[0], 0.176625, 1e-9);
  EXPECT_NEAR(mit[1], 0.344625, 1e-9);
}

TEST_F(Graphics, DimensionTextsThatDoNotFit) {
  // 0.05 m at unit 0.01 reads "5"; at scale 1 its width is 1 * 2 * 0.1 / 0.01 = 20 units > 5:
  // placement 2 puts it beyond the second end, at x2 + n * size = 0.05 + 0.1.
  auto beyond = Commands([] { Draw_Dimension(0, 0, 0.05, 0, 0.1, 0.01, 2); });
  const ZevCommand* text = nullptr;
  for (auto& c : beyond)
    if (c.code == 10) text = &c;
  ASSERT_NE(text, nullptr);
  EXPECT_NEAR(text->numbers[0], 0.15, 1e-9);
  EXPECT_NEAR(text->numbers[1], 0.16, 1e-9);  // K0 = 2 * 0.1 * 0.8 above the line
  // Placement 0 with a text wider than the line: offsets 2.8 and 4.0 times 2 * size alternate.
  std::vector<double> ys;
  auto three = Commands([] {
    Draw_Dimension(0, 0, 0.05, 0, 0.1, 0.01, 0);
    Draw_Dimension(0, 0, 0.05, 0, 0.1, 0.01, 0);
    Draw_Dimension(0, 0, 0.05, 0, 0.1, 0.01, 0);
  });
  for (auto& c : three)
    if (c.code == 10) ys.push_back(c.numbers[1]);
  ASSERT_EQ(ys.size(), 3u);
  EXPECT_NEAR(ys[0], 0.56, 1e-9);
  EXPECT_NEAR(ys[1], 0.80, 1e-9);
  EXPECT_NEAR(ys[2], 0.56, 1e-9);
}

// Where the writer puts a dimension's value, asked before the drawing is written (a layout's
// question): Dimension_Text_Place in the state Grafic_Header_State gives reads as the commands
// the writer then writes, for a drawing whose y runs up and one whose y runs down, each end and
// between the ends, with and without a raised half. By hand, y up at scale 1: 0.05 m beyond its
// second end at 0.05 + 1 · 0.1 = 0.15, 2 · 0.1 · 0.8 = 0.16 over the line; 0.49 m between its
// ends at 0.245. y down at scale 2, drawn from right to left as the wall sketch draws its rows,
// 0.245 m ("24" and a raised "5", 2 · 2 · 0.1 / (0.01 · 2) = 20 units wide: it fits): the value's
// middle at 0.1225 − 0.5 · 0.9 · 0.75 · 0.21 / 2 = 0.0870625, 0.08 over the line (y 1 − 0.08 =
// 0.92), the "5" after it at 0.0870625 + 0.4 · 2 · 0.21 / 2 = 0.1710625 and 0.25 · 0.21 / 2
// higher (0.89375).
TEST_F(Graphics, AValuesPlaceIsKnownBeforeItIsWritten) {
  struct Case {
    double y0, y1, scale;       // the drawing's extents in y (y1 < y0: y runs down), its scale
    double x1, y, x2;           // the dimension
    int placement;
    double hand_x, hand_y;      // the value's middle by hand (NAN: not worked out)
    double raised_x, raised_y;  // the raised text's start by hand (NAN: none, or not worked out)
  };
  const Case cases[] = {{0, 5, 1, 0, 0, 0.05, 1, 0.15, 0.16, NAN, NAN},
                        {0, 5, 1, 0, 0, 0.05, -1, NAN, NAN, NAN, NAN},
                        {0, 5, 1, 0, 0, 0.49, 0, 0.245, 0.16, NAN, NAN},
                        {5, 0, 2, 0.245, 1, 0, 0, 0.0870625, 0.92, 0.1710625, 0.89375},
                        {5, 0, 2, 0.245, 1, 0, 1, NAN, NAN, NAN, NAN},
                        {5, 0, 2, 0.245, 1, 0, -1, NAN, NAN, NAN, NAN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "y " << c.y0 << ".." << c.y1 << ", " << c.x1 << " to " << c.x2
                                    << ", placement " << c.placement);
    const GraficState state = Grafic_Header_State(0, c.y0, 10, c.y1, c.scale, c.scale);
    const DimensionText d = Make_Dimension_Text(state, c.placement, c.x1, c.y, c.x2, c.y, 0.1, 0.01);
    const DimensionTextPlace at = Dimension_Text_Place(state, c.x1, c.y, c.x2, c.y, 0.1, d.value, d.raised, c.placement);
    std::vector<const ZevCommand*> value, raised;
    const std::vector<ZevCommand> cs = Commands([&] { Draw_Dimension(c.x1, c.y, c.x2, c.y, 0.1, 0.01, c.placement); },
                                                c.scale, c.scale, c.y0, c.y1);
    EXPECT_EQ(Grafic_State().handedness, state.handedness);
    EXPECT_EQ(Grafic_State().y_down, state.y_down);
    for (const ZevCommand& k : cs) {
      if (k.code == 10) value.push_back(&k);
      if (k.code == 3) raised.push_back(&k);
    }
    // (the commands in cm on paper: the world's metres times the scale)
    ASSERT_EQ(value.size(), 1u);
    EXPECT_NEAR(value[0]->numbers[0] / c.scale, at.x, 1e-9);
    EXPECT_NEAR(value[0]->numbers[1] / c.scale, at.y, 1e-9);
    if (!std::isnan(c.hand_x)) {
      EXPECT_NEAR(at.x, c.hand_x, 1e-9);
      EXPECT_NEAR(at.y, c.hand_y, 1e-9);
    }
    EXPECT_NEAR(at.height, 0.21, 1e-12);
    ASSERT_EQ(raised.size(), d.raised[0] ? 1u : 0u);
    if (!raised.empty()) {
      EXPECT_NEAR(raised[0]->numbers[0] / c.scale, at.raised_x, 1e-9);
      EXPECT_NEAR(raised[0]->numbers[1] / c.scale, at.raised_y, 1e-9);
    }
    if (!std::isnan(c.raised_x)) {
      EXPECT_NEAR(at.raised_x, c.raised_x, 1e-9);
      EXPECT_NEAR(at.raised_y, c.raised_y, 1e-9);
    }
  }
}

TEST_F(Graphics, LevelMarkOnAPictureWithYDown) {
  // y runs downwards: the triangle opens downwards in paper terms (base below the tip in
  // world y + 0.22 * -0.6) and the text stands on the other side.
  auto cs = Commands([] { Draw_Level_Mark(2, 2, "0.00", 1, 0.6); }, 1, 1, 5, 0);
  const ZevCommand* tri = nullptr;
  const ZevCommand* text = nullptr;
  for (auto& c : cs) {
    if (c.code == 18) tri = &c;
    if (c.code == 3) text = &c;
  }
  ASSERT_TRUE(tri && text);
  EXPECT_NEAR(tri->numbers[4], 2 + 0.22 * -0.6, 1e-9);
  EXPECT_NEAR(text->numbers[1], 2 + 0.33 * -0.6, 1e-9);
  EXPECT_EQ(text->text, "0.00");
}

TEST_F(Graphics, LabelledArrowAnchorsByAngle) {
  struct Case {
    double angle;
    int code;
  } cases[] = {{0, 212}, {Pi / 2, 226}, {Pi, 209}, {3 * Pi / 2, 202}, {-Pi / 2, 202}, {7.5 * Pi / 4, 212}};
  for (const Case& k : cases) {
    auto cs = Commands([&] { Draw_Arrow_Labelled(5, 2, k.angle, 1, 0.2, 0.1, 2, 0.3, "%s", "q"); });
    int code = 0;
    for (auto& c : cs)
      if (c.code == 10) code = int(c.numbers[4]);
    EXPECT_EQ(code, k.code) << k.angle;
  }
  // At pi/2 the label sits head width below the tail: (5, 2 - 1 - 0.1).
  auto up = Commands([] { Draw_Arrow_Labelled(5, 2, Pi / 2, 1, 0.2, 0.1, 2, 0.3, "q"); });
  for (auto& c : up)
    if (c.code == 10) {
      EXPECT_NEAR(c.numbers[0], 5, 1e-9);
      EXPECT_NEAR(c.numbers[1], 0.9, 1e-9);
    }
}

TEST_F(Graphics, ArrowTypesAndMomentArrow) {
  EXPECT_EQ(Count(Commands([] { Draw_Arrow(0, 0, 0, 1, 0.2, 0.1, 0); }), 1), 3);
  EXPECT_EQ(Count(Commands([] { Draw_Arrow(0, 0, 0, 1, 0.2, 0.1, 1); }), 1), 4);
  auto filled = Commands([] { Draw_Arrow(0, 0, 0, 1, 0.2, 0.1, 2); });
  EXPECT_EQ(Count(filled, 1), 1);
  EXPECT_EQ(Count(filled, 18), 1);
  auto moment = Commands([] { Draw_Moment_Arrow(5, 2, 0.4, 3.9269908169872414, 0.8853981633974483, 0.3, 0.15, 2, 0.3, "m"); });
  EXPECT_EQ(Count(moment, 30), 2);
  EXPECT_EQ(Count(moment, 31), 2);
  EXPECT_EQ(Grafic_State().text_rotation, 0.0);
  EXPECT_EQ(Grafic_State().picture_rotation, 0.0);
}

}  // namespace
