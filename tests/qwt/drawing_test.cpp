// The screen: palette, exact rectangles, lines, masks, clipping, buffering, BMP pictures with a
// transparent colour, text, and the PNG snapshot that shows them.
#include <cstring>
#include <fstream>

#include "text/cp850.h"
#include "qwt/bmp_file.h"
#include "qwt/events.h"
#include "qwt/fonts.h"
#include "qwt/help.h"
#include "qwt/message_box.h"
#include "qwt/pictures.h"
#include "qwt/prop_sheets.h"
#include "qwt/px_draw.h"
#include "qwt_fixture.h"

namespace {

using qwt_test::Png;
using qwt_test::QwtTest;

constexpr std::uint32_t Red = 0xFF0000, Blue = 0x000081, Green = 0x008B00, Grey = 0xC0C0C0;

// A 6 x 4 picture: left half blue, right half the transparent grey, one green pixel at (5, 3).
QWTPicture Test_Picture() {
  QWTPicture p;
  p.width = 6;
  p.height = 4;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) p.pixels.push_back(x < 3 ? Blue : Grey);
  p.pixels[3 * 6 + 5] = Green;
  return p;
}

// A BMP file's bytes: the headers (BITMAPINFOHEADER) of a picture of width x height (negative:
// top-down) with `bits` per pixel and `colours` palette entries, then `data_bytes` zero bytes for
// the palette and the rows.
std::vector<unsigned char> Bmp_File(std::int32_t width, std::int32_t height, int bits, std::uint32_t colours,
                                    std::size_t data_bytes) {
  std::vector<unsigned char> d(54 + data_bytes, 0);
  auto put32 = [&](int at, std::uint32_t v) { std::memcpy(&d[at], &v, 4); };
  d[0] = 'B', d[1] = 'M';
  put32(2, static_cast<std::uint32_t>(d.size()));
  put32(10, 54 + 4 * colours);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(width));
  put32(22, static_cast<std::uint32_t>(height));
  d[26] = 1, d[28] = static_cast<unsigned char>(bits);
  put32(46, colours);
  return d;
}

using Screen = QwtTest;

TEST_F(Screen, SizeFromEnvironmentOrDefault) {
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  EXPECT_EQ(NPIXEL_X, 1024);
  EXPECT_EQ(NPIXEL_Y, 768);
  ::setenv("QWT_SCREEN", "800x600", 1);
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  EXPECT_EQ(NPIXEL_X, 800);
  EXPECT_EQ(NPIXEL_Y, 600);
  ::setenv("QWT_SCREEN", "800x", 1);
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  EXPECT_EQ(NPIXEL_X, 1024);
  EXPECT_TRUE(Logged("QWT_SCREEN \"800x\""));
  ::unsetenv("QWT_SCREEN");
}

TEST_F(Screen, PaletteAndNearestColours) {
  pxSCR(13, 148, 116, 79);
  int r, g, b;
  pxQCR(13, &r, &g, &b);
  EXPECT_EQ(r, 148);
  EXPECT_EQ(g, 116);
  EXPECT_EQ(b, 79);
  EXPECT_EQ(Nearest_Color_Index(250, 5, 5), RED_CI);
  EXPECT_EQ(Nearest_RGB_Color(190, 190, 190), LGREY_CI);
  for (int code : {-1, -2, -3, -4, -15}) {
    int c = GetQWTColor(code);
    EXPECT_GE(c, 0);
    EXPECT_LT(c, 16);
  }
  pxSCR(300, 1, 2, 3);  // out of range: ignored
  EXPECT_EQ(GetQWTColor(-1), 13);
}

// The acceptance picture: a filled rectangle, a BMP with its transparent colour left out and a
// text line on a test sheet, read back from the sheet's PNG snapshot.
TEST_F(Screen, SnapshotShowsRectangleBitmapAndText) {
  ASSERT_TRUE(QWT_Write_Bmp24((dir / "Probe.bmp").string(), Test_Picture()));
  ::setenv("EXEC", dir.c_str(), 1);
  Init_Grafik_Mode();
  Init_RFont();
  Init_Prop_Sheets();
  pxBgc(WHITE_CI);
  pxCls();
  Define_Prop_Sheet(50, 50, 450, 350, 1, 0, "PROBE", 16, 1);
  pxFgc(RED_CI);
  pxRect(100, 120, 139, 149);
  pxFgc(BLACK_CI);
  pxRect(200, 100, 229, 119);  // under the picture
  pxDrawTransparentDIB("PROBE.BMP", 200, 100, 211, 107, 201, -1, 192, 192, 192);  // scaled 2x
  pxText(100, 200, "Bemessung durchführen"_cp);
  int text_width = pxQTxX("Bemessung durchführen"_cp);
  Add_Text_Button_to_PS(380, 310, 440, 334, "OK", 2);
  Script("press 2\n");
  ASSERT_EQ(Edit_Prop_Sheet(), 2);
  Png png(dir / "sheet_0001.png");
  ASSERT_TRUE(png.Ok());
  ASSERT_EQ(png.Width(), 1024);
  // Rectangle: exactly (100, 120)-(139, 149), both corners included.
  EXPECT_EQ(png.At(100, 120), Red);
  EXPECT_EQ(png.At(139, 149), Red);
  EXPECT_NE(png.At(99, 120), Red);
  EXPECT_NE(png.At(140, 149), Red);
  EXPECT_NE(png.At(139, 150), Red);
  // Picture: blue left half scaled to 6 pixels, the grey half left out (black shows through).
  EXPECT_EQ(png.At(200, 100), Blue);
  EXPECT_EQ(png.At(205, 107), Blue);
  EXPECT_EQ(png.At(206, 100), 0x000000u);
  EXPECT_EQ(png.At(211, 105), 0x000000u);
  EXPECT_EQ(png.At(211, 107), Green);  // source (5, 3)
  // Text: dark pixels in its box, none just above it.
  ASSERT_GT(text_width, 80);
  ASSERT_LT(text_width, 200);
  int ascent = QWT_Font_Ascent();
  EXPECT_GT(png.Dark_Pixels(100, 200 - ascent, 100 + text_width, 203), 60);
  EXPECT_EQ(png.Dark_Pixels(100, 200 - ascent - 12, 100 + text_width, 200 - ascent - 2), 0);
  ::unsetenv("EXEC");
}

TEST_F(Screen, MissingOrBrokenBitmapDrawsNothingAndIsLogged) {
  Init_Grafik_Mode();
  pxFgc(GREEN_CI);
  pxRect(0, 0, 99, 99);
  pxDrawTransparentDIB("bmp45\\fehlt.bmp", 0, 0, 99, 99, 201, -1, -1, 0, 0);
  EXPECT_TRUE(Logged("picture \"bmp45\\fehlt.bmp\" not drawn: file not found"));
  std::ofstream(dir / "kaputt.bmp") << "BM this is no picture";
  ::setenv("EXEC", dir.c_str(), 1);
  pxDrawPartialTransparentDIB("kaputt.bmp", 0, 0, 5, 5, 0, 0, 99, 99, 201, -1, 0, 0, 0);
  EXPECT_TRUE(Logged("picture \"kaputt.bmp\" not drawn: not a BMP file"));
  EXPECT_EQ(QWT_Screen_Pixel(50, 50), QWT_Palette_Rgb(GREEN_CI));
  EXPECT_EQ(QWT_Cached_Picture_Count(), 0);
  ::unsetenv("EXEC");
}

// 24 bits, 5 x 2 (four pixels from three words, the fifth byte by byte), rows of 16 bytes; drawn
// one to one, the key colour keeps what the screen showed.
TEST_F(Screen, TwentyFourBitPictureDecodedAndDrawnOneToOne) {
  // Pixel i of the top row 0x0i1i2i (red, green, blue), of the bottom row 0x8i9iAi; key: pixel 2
  // of the top row.
  std::vector<unsigned char> d = Bmp_File(5, 2, 24, 0, 2 * 16);  // bottom-up: the bottom row first
  std::vector<std::uint32_t> expected;
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 5; ++i) {
      const unsigned r = (row ? 0x80u : 0u) + static_cast<unsigned>(i), g = r + 0x10, b = r + 0x20;
      unsigned char* at = &d[54 + 16 * (1 - row) + 3 * i];
      at[0] = static_cast<unsigned char>(b), at[1] = static_cast<unsigned char>(g), at[2] = static_cast<unsigned char>(r);
      expected.push_back((r << 16) | (g << 8) | b);
    }
  QWTPicture p;
  ASSERT_EQ(QWT_Decode_Bmp(d.data(), d.size(), p), "");
  EXPECT_EQ(p.pixels, expected);
  EXPECT_EQ(p.pixels[1], 0x011121u);
  EXPECT_EQ(p.pixels[9], 0x8494A4u);

  std::ofstream(dir / "rgb.bmp", std::ios::binary).write(reinterpret_cast<const char*>(d.data()), static_cast<std::streamsize>(d.size()));
  ::setenv("EXEC", dir.c_str(), 1);
  Init_Grafik_Mode();
  pxFgc(GREEN_CI);
  pxRect(0, 0, 99, 99);
  pxDrawTransparentDIB("rgb.bmp", 10, 20, 14, 21, 201, -1, 0x02, 0x12, 0x22);
  const std::uint32_t green = QWT_Palette_Rgb(GREEN_CI);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 5; ++x)
      EXPECT_EQ(QWT_Screen_Pixel(10 + x, 20 + y), y == 0 && x == 2 ? green : expected[5 * y + x]) << x << "," << y;
  EXPECT_EQ(QWT_Screen_Pixel(15, 20), green);
  ::unsetenv("EXEC");
}

TEST(BmpFile, ReadsEightBitPaletteBottomUpAndTopDown) {
  // 3 x 2, 8 bits, two palette entries; rows of 4 bytes (3 padded).
  auto make = [](bool top_down) {
    std::vector<unsigned char> d = Bmp_File(3, top_down ? -2 : 2, 8, 2, 8 + 8);
    d[54] = 0xFF, d[55] = 0, d[56] = 0;      // entry 0: blue (B, G, R)
    d[58] = 0, d[59] = 0, d[60] = 0xFF;      // entry 1: red
    d[62] = 0, d[63] = 1, d[64] = 1;         // first row in file
    d[66] = 1, d[67] = 0, d[68] = 0;         // second row in file
    return d;
  };
  QWTPicture p;
  auto up = make(false);
  ASSERT_EQ(QWT_Decode_Bmp(up.data(), up.size(), p), "");
  EXPECT_EQ(p.width, 3);
  EXPECT_EQ(p.height, 2);
  EXPECT_EQ(p.pixels, (std::vector<std::uint32_t>{0xFF0000, 0x0000FF, 0x0000FF, 0x0000FF, 0xFF0000, 0xFF0000}));
  auto down = make(true);
  ASSERT_EQ(QWT_Decode_Bmp(down.data(), down.size(), p), "");
  EXPECT_EQ(p.pixels, (std::vector<std::uint32_t>{0x0000FF, 0xFF0000, 0xFF0000, 0xFF0000, 0x0000FF, 0x0000FF}));
  // Cut short, index out of the palette, bad sizes: reasons, no crash.
  std::vector<unsigned char> short_file(up.begin(), up.end() - 3);
  EXPECT_EQ(QWT_Decode_Bmp(short_file.data(), short_file.size(), p), "BMP file too short");
  auto odd = up;
  odd[62] = 7;  // no entry 7: black
  ASSERT_EQ(QWT_Decode_Bmp(odd.data(), odd.size(), p), "");
  EXPECT_EQ(p.pixels[3], 0u);
  auto huge = up;
  huge[21] = 0x7F;
  EXPECT_EQ(QWT_Decode_Bmp(huge.data(), huge.size(), p), "bad BMP size");
  auto rle = up;
  rle[30] = 1;
  EXPECT_EQ(QWT_Decode_Bmp(rle.data(), rle.size(), p), "compressed BMP not supported");
}

TEST_F(Screen, LineStyleMaskAndViewport) {
  Init_Grafik_Mode();
  pxFgc(BLACK_CI);
  pxRect(0, 0, 99, 99);
  pxFgc(WHITE_CI);
  pxSULn(0xaaaaaaaau);  // every second pixel
  pxLine(10, 10, 20, 10);
  EXPECT_EQ(QWT_Screen_Pixel(10, 10), 0xFFFFFFu);
  EXPECT_EQ(QWT_Screen_Pixel(11, 10), 0u);
  EXPECT_EQ(QWT_Screen_Pixel(20, 10), 0xFFFFFFu);
  pxSLn(0);
  pxLine(30, 30, 30, 40);
  EXPECT_EQ(QWT_Screen_Pixel(30, 35), 0xFFFFFFu);
  EXPECT_EQ(QWT_Screen_Pixel(30, 40), 0xFFFFFFu);
  // Mask: 10 pixels wide, 2 bytes per row, most significant bit leftmost.
  const unsigned char bits[] = {0x80, 0x40, 0x00, 0x00};
  pxMask(50, 50, 59, 51, bits, 2);
  EXPECT_EQ(QWT_Screen_Pixel(50, 50), 0xFFFFFFu);
  EXPECT_EQ(QWT_Screen_Pixel(51, 50), 0u);
  EXPECT_EQ(QWT_Screen_Pixel(59, 50), 0xFFFFFFu);
  EXPECT_EQ(QWT_Screen_Pixel(50, 51), 0u);
  // Viewport clips but does not move the origin.
  pxView(60, 60, 69, 69);
  pxRect(0, 0, 99, 99);
  pxText(0, 80, "clipped away");
  QWTViewport v;
  pxQVwp(&v);
  EXPECT_EQ(v.x2, 69);
  EXPECT_EQ(QWT_Screen_Pixel(60, 60), 0xFFFFFFu);
  EXPECT_EQ(QWT_Screen_Pixel(59, 60), 0u);
  EXPECT_EQ(QWT_Screen_Pixel(70, 69), 0u);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  // Absurd coordinates are clipped, not walked or written.
  pxLine(-2000000000, 5, 2000000000, 5);
  pxRect(-2000000000, -2000000000, 2000000000, -1);
}

TEST_F(Screen, BufferedDrawingShowsOnlyWhenSwitchedBack) {
  Init_Grafik_Mode();
  int old = pxBuff(-1);
  EXPECT_EQ(old, 0);
  EXPECT_EQ(pxBuff(-1), 1);  // nested: stays buffered
  pxFgc(RED_CI);
  pxRect(10, 10, 20, 20);
  EXPECT_EQ(QWT_Screen_Pixel(15, 15), 0u);
  pxFlsh();
  EXPECT_EQ(QWT_Screen_Pixel(15, 15), Red);
  pxRect(30, 30, 40, 40);
  EXPECT_EQ(QWT_Screen_Pixel(35, 35), 0u);
  pxBuff(old);
  EXPECT_EQ(QWT_Screen_Pixel(35, 35), Red);
}

// A program's screen that nobody sees (no window, no snapshot folder) holds no pixels but keeps
// everything else: its size, buffering states, sheets and the event script's course. With a
// snapshot folder (or a window) the same start draws.
TEST_F(Screen, UnseenScreenKeepsItsStateButHoldsNoPixels) {
  const std::string snapshots = std::getenv("QWT_SNAPSHOT_DIR");
  ::unsetenv("QWT_SNAPSHOT_DIR");
  ::setenv("QWT_SCREEN", "800x600", 1);
  QWT_Draw_Only_When_Seen();
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  EXPECT_TRUE(QWT_Screen_Ready());
  EXPECT_EQ(NPIXEL_X, 800);
  EXPECT_EQ(NPIXEL_Y, 600);
  EXPECT_EQ(QWT_Target_Pixels(), nullptr);
  pxFgc(RED_CI);
  pxRect(10, 10, 20, 20);
  pxText(30, 30, "Wand");
  EXPECT_EQ(QWT_Screen_Pixel(15, 15), 0u);
  EXPECT_EQ(pxBuff(-1), 0);
  EXPECT_EQ(pxBuff(-1), 1);
  EXPECT_EQ(pxBuff(0), 1);
  EXPECT_EQ(pxBuff(0), 0);
  Save_Screen_Rectangle(0, 0, 50, 50);
  Restore_Screen_Rectangle(0, 0, 50, 50);
  // The help's sheet is shown and waits for its events as on a drawn screen.
  Init_RFont();
  Init_Prop_Sheets();
  Script("key Esc\n");
  Helpview("FEHLT");
  EXPECT_TRUE(Logged("sheet \"HILFE\" shown"));
  EXPECT_EQ(QWT_Script_Unused_Count(), 0);
  EXPECT_EQ(QWT_Target_Pixels(), nullptr);
  Exit_Grafik_Mode();

  ::setenv("QWT_SNAPSHOT_DIR", snapshots.c_str(), 1);
  QWT_Draw_Only_When_Seen();
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  pxFgc(RED_CI);
  pxRect(10, 10, 20, 20);
  EXPECT_EQ(QWT_Screen_Pixel(15, 15), Red);
  ::unsetenv("QWT_SCREEN");
}

TEST_F(Screen, SavedRectanglesNestAndRestore) {
  Init_Grafik_Mode();
  pxFgc(RED_CI);
  pxRect(0, 0, 50, 50);
  Save_Screen_Rectangle(0, 0, 50, 50);
  pxFgc(GREEN_CI);
  pxRect(0, 0, 50, 50);
  Save_Screen_Rectangle(10, 10, 20, 20);
  pxFgc(BLUE_CI);
  pxRect(0, 0, 50, 50);
  Restore_Screen_Rectangle(10, 10, 20, 20);
  EXPECT_EQ(QWT_Screen_Pixel(15, 15), Green);
  EXPECT_EQ(QWT_Screen_Pixel(30, 30), Blue);
  Restore_Screen_Rectangle(0, 0, 50, 50);
  EXPECT_EQ(QWT_Screen_Pixel(15, 15), Red);
  Restore_Screen_Rectangle(0, 0, 50, 50);  // nothing saved any more: no effect
  EXPECT_EQ(QWT_Screen_Pixel(15, 15), Red);
}

TEST_F(Screen, UndefinedSheetPutsBackTheScreen) {
  Init_Grafik_Mode();
  pxFgc(GREEN_CI);
  pxRect(0, 0, 600, 600);
  Define_Prop_Sheet(100, 100, 300, 200, 1, 0, "WEG", 16, 1);
  EXPECT_NE(QWT_Screen_Pixel(150, 150), Green);
  EXPECT_NE(QWT_Screen_Pixel(305, 205), Green);  // shadow
  Undefine_Prop_Sheet();
  EXPECT_EQ(QWT_Screen_Pixel(150, 150), Green);
  EXPECT_EQ(QWT_Screen_Pixel(305, 205), Green);
  EXPECT_EQ(QWT_Sheet_Count(), 0);
}

TEST_F(Screen, FontsAndMetrics) {
  Init_RFont();
  EXPECT_EQ(QWT_Current_Font(), QWT_FONT_NORMAL);
  int normal_height = RFONT_HEIGHT;
  int normal = pxQTxX("Bodenkennwerte");
  Pop_RFont(QWT_FONT_NORMAL | QWT_FONT_BOLD_FLAG);
  int bold = pxQTxX("Bodenkennwerte");
  Pop_RFont(0);
  EXPECT_EQ(pxQTxX("iiii"), pxQTxX("MMMM"));  // font 0 is monospaced
  EXPECT_GT(RFONT_HEIGHT, normal_height);
  Push_RFont();
  Push_RFont();
  Push_RFont();  // one too many: stays
  EXPECT_EQ(QWT_Current_Font(), QWT_FONT_NORMAL);
  EXPECT_GT(bold, normal);
  EXPECT_EQ(pxQTxX(""), 0);
  EXPECT_EQ(pxQTxX(nullptr), 0);
  EXPECT_EQ(RFONT_WIDTH, 7);
  EXPECT_EQ(RFONT_SPACE, 1);
  EXPECT_EQ(normal_height, 14);
  // A symbol byte is one glyph (≤), narrower than the three characters of its name.
  Set_RFont(QWT_FONT_SYMBOL);
  EXPECT_LT(pxQTxX("\xF3"), pxQTxX("<=="));
  EXPECT_GT(pxQTxX("\xF3"), 0);
}

}  // namespace

// A box shown without waiting stays on the screen, is logged once, and its removal puts the
// screen back; text anchored with code 68 ends at the anchor.
TEST_F(Screen, MessageShownWhileWorkGoesOnAndAnchoredText) {
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  Init_RFont();
  pxFgc(WHITE_CI);
  pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  const std::uint32_t weiss = QWT_Screen_Pixel(205, 105);
  Init_Message();
  Set_Message_Position(200, 100);
  Set_Message_Font(4096);
  Set_Message_Symbol(4, 1, 0, 0);
  Fill_Message("  Bitte      ");
  Show_Message();
  EXPECT_TRUE(QWT_Message_Shown());
  EXPECT_TRUE(Logged("Bitte"));
  EXPECT_NE(QWT_Screen_Pixel(205, 105), weiss);  // the box covers its place
  EXPECT_EQ(QWT_Screen_Pixel(200, 100), QWT_Palette_Rgb(BLACK_CI));  // its frame
  Quit_Message();
  EXPECT_FALSE(QWT_Message_Shown());
  EXPECT_EQ(QWT_Screen_Pixel(205, 105), weiss);
  Quit_Message();  // nothing shown: nothing happens

  // Anchor 68: the text ends at x = 300; other codes start there.
  pxFgc(BLACK_CI);
  pxSFnt(4096);
  pxBTxt(300, 400, 300, 400, "Temperaturprofil .. 12 min", -1, 68);
  auto dunkel_in = [](int x1, int x2) {
    for (int x = x1; x <= x2; ++x)
      for (int y = 380; y <= 402; ++y)
        if ((QWT_Screen_Pixel(x, y) & 0xFF) < 128) return true;
    return false;
  };
  EXPECT_TRUE(dunkel_in(200, 299));
  EXPECT_FALSE(dunkel_in(302, 400));
  pxBTxt(500, 400, 500, 400, "Text", 2, 0);
  EXPECT_TRUE(dunkel_in(500, 530));
}
