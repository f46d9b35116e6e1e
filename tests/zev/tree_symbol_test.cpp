// Tree symbols: the bit planes made from a character picture, and their drawing centred on a
// point in one colour or in each plane's own colour.
#include "zev/tree_symbol.h"

#include <gtest/gtest.h>

#include "qwt/px_draw.h"
#include "qwt/qwt_fixture.h"
#include "qwt/screen.h"

namespace {

using qwt_test::QwtTest;

// 10 x 2 pixels, two planes: 'a' and 'b'. Rows of 2 bytes, most significant bit leftmost.
constexpr auto Small = Make_Tree_Symbol<10, 2, 2>(
    "a........b"
    ".bb.....aa",
    "ab", {{{255, 0, 0}, {0, 0, 255}}});

TEST(TreeSymbolData, PlanesHoldTheirPixelsRowByRowMostSignificantBitLeft) {
  static_assert(Small.Symbol().width == 10 && Small.Symbol().plane_count == 2);
  // Plane a: row 0 pixel 0 -> 0x80 0x00; row 1 pixels 8, 9 -> 0x00 0xC0.
  // Plane b: row 0 pixel 9 -> 0x00 0x40; row 1 pixels 1, 2 -> 0x60 0x00.
  const unsigned char expected[] = {0x80, 0x00, 0x00, 0xC0, 0x00, 0x40, 0x60, 0x00};
  ASSERT_EQ(Small.bits.size(), sizeof expected);
  for (std::size_t i = 0; i < sizeof expected; ++i) EXPECT_EQ(Small.bits[i], expected[i]) << i;
  EXPECT_EQ(Small.colours[1].blue, 255);
}

class TreeSymbolDraw : public QwtTest {
 protected:
  void SetUp() override {
    qwt_test::QwtTest::SetUp();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    pxSCR(40, 255, 0, 0);
    pxSCR(41, 0, 0, 255);
    pxFgc(WHITE_CI);
    pxRect(0, 0, 199, 199);
  }
};

TEST_F(TreeSymbolDraw, CentredOnThePointInOneColourOrInItsOwn) {
  constexpr TreeSymbol s = Small.Symbol();
  const std::uint32_t white = QWT_Palette_Rgb(WHITE_CI), green = QWT_Palette_Rgb(GREEN_CI);
  // Centre (100, 50): the top-left pixel at (100 - 5, 50 - 1).
  pxFgc(BLACK_CI);
  Draw_TreeViewImage(&s, 100, 50, GREEN_CI);
  EXPECT_EQ(pxQFgc(), BLACK_CI);  // the pen is left as it was
  EXPECT_EQ(QWT_Screen_Pixel(95, 49), green);
  EXPECT_EQ(QWT_Screen_Pixel(104, 49), green);
  EXPECT_EQ(QWT_Screen_Pixel(96, 50), green);
  EXPECT_EQ(QWT_Screen_Pixel(104, 50), green);
  EXPECT_EQ(QWT_Screen_Pixel(96, 49), white);   // transparent
  EXPECT_EQ(QWT_Screen_Pixel(95, 50), white);
  EXPECT_EQ(QWT_Screen_Pixel(105, 49), white);  // right of the symbol
  // -1: each plane in the palette colour nearest its own.
  Draw_TreeViewImage(&s, 100, 150, -1);
  EXPECT_EQ(QWT_Screen_Pixel(95, 149), 0xFF0000u);
  EXPECT_EQ(QWT_Screen_Pixel(103, 150), 0xFF0000u);
  EXPECT_EQ(QWT_Screen_Pixel(104, 149), 0x0000FFu);
  EXPECT_EQ(QWT_Screen_Pixel(96, 150), 0x0000FFu);
  EXPECT_EQ(QWT_Screen_Pixel(97, 149), white);
}

TEST_F(TreeSymbolDraw, ClippedToTheViewportAndNullDrawsNothing) {
  constexpr TreeSymbol s = Small.Symbol();
  const std::uint32_t white = QWT_Palette_Rgb(WHITE_CI);
  pxView(0, 0, 99, 199);
  Draw_TreeViewImage(&s, 100, 50, GREEN_CI);
  EXPECT_EQ(QWT_Screen_Pixel(95, 49), QWT_Palette_Rgb(GREEN_CI));
  EXPECT_EQ(QWT_Screen_Pixel(104, 49), white);  // beyond the viewport
  Draw_TreeViewImage(nullptr, 100, 100, GREEN_CI);
  for (int x = 90; x < 110; ++x) EXPECT_EQ(QWT_Screen_Pixel(x, 100), white);
}

}  // namespace
