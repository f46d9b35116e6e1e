// The symbol bytes of the sheet font, seen on the option pages that use them: in a snapshot of
// the drawn page, the glyph of each symbol byte in a label is compared with the symbol itself
// (given here as its Unicode character) rendered independently with cairo in the same face,
// size and hinting as the screen's fonts. The displaced code-page character is the control:
// it must not match.
#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "bemop/mw_bemop.h"
#include "options/mw_bemop_page.h"
#include "options/mw_bemop_seite.h"
#include "options/stb_bemop_ec2.h"
#include "options/stb_bemop_ec2_gruppen.h"
#include "options/page_test_support.h"
#include "qwt/fonts.h"
#include "qwt/shell.h"
#include "standards/masonry_material.h"
#include "standards/nad_satz.h"
#include "ui/ui_fixture.h"

namespace {

// One symbol byte, the character the sheet must show for it and the code-page character it
// displaces.
struct Symbol {
  unsigned char byte;
  const char* shown;
  const char* displaced;
};

// The ink of a box: pixels whose luminance is below half (dark text on a light ground).
bool Ink(std::uint32_t c) {
  const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
  return (r * 299 + g * 587 + b * 114) / 1000 < 128;
}

// DejaVu Sans of QWT_FONT_DIR (default /usr/share/fonts/truetype/dejavu), loaded once for the
// process: cairo keeps its glyphs by face, so the face must outlive every rendering.
cairo_font_face_t* Reference_Face() {
  static cairo_font_face_t* face = [] {
    const char* dir = std::getenv("QWT_FONT_DIR");
    const std::string path =
        std::string(dir != nullptr && *dir != '\0' ? dir : "/usr/share/fonts/truetype/dejavu") + "/DejaVuSans.ttf";
    FT_Library lib = nullptr;
    FT_Face ft = nullptr;
    EXPECT_EQ(FT_Init_FreeType(&lib), 0);
    EXPECT_EQ(FT_New_Face(lib, path.c_str(), 0, &ft), 0) << path;
    return cairo_ft_font_face_create_for_ft_face(ft, 0);
  }();
  return face;
}

// The text rendered black on white as the screen's fonts draw it (grey antialiasing, slight
// hinting, hinted metrics), the baseline's left end at (x, y) of a w x h picture.
class Reference {
 public:
  Reference(const char* utf8, double pixels, int x, int y, int w, int h)
      : s_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h)) {
    cairo_t* cr = cairo_create(s_);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_font_face(cr, Reference_Face());
    cairo_set_font_size(cr, pixels);
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, utf8);
    cairo_destroy(cr);
    cairo_surface_flush(s_);
  }
  ~Reference() { cairo_surface_destroy(s_); }
  Reference(const Reference&) = delete;
  Reference& operator=(const Reference&) = delete;
  std::uint32_t At(int x, int y) const {
    const auto* row = cairo_image_surface_get_data(s_) + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(s_);
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
  }

 private:
  cairo_surface_t* s_;
};

// Font size in pixels of an item's font code (docs/ARCHITECTURE.md, fonts of the screen).
double Pixels(int font) {
  const int code = font & 0xFFFF;
  return code == 0x1002 || code == 0x1003 ? 9.0 : 11.0;
}

struct Match {
  int differing = 0;  // pixels whose ink differs between snapshot and reference
  int ink = 0;        // ink pixels of the reference
};

// Compares the glyph of the item's first `byte` in the snapshot (the area's content shown at
// screen point (ax, ay)) with `utf8` rendered at the same place.
Match Compare(const qwt_test::Png& shot, const ViewItem& it, int ax, int ay, unsigned char byte, const char* utf8) {
  const std::size_t k = it.text.find(static_cast<char>(byte));
  const int X = ax + it.x1 + Text_Width_In_Font(it.text.substr(0, k).c_str(), it.font);
  const int Y = ay + it.y1;
  const int w = Text_Width_In_Font(std::string(1, static_cast<char>(byte)).c_str(), it.font);
  Reference ref(utf8, Pixels(it.font), 20, 20, 60, 40);
  Match m;
  for (int dy = -12; dy <= 4; ++dy)
    for (int dx = 0; dx < w; ++dx) {
      const bool a = Ink(shot.At(X + dx, Y + dy)), b = Ink(ref.At(20 + dx, 20 + dy));
      m.differing += a != b;
      m.ink += b;
    }
  return m;
}

// The first plain label (text, check box or radio, no bold or shadow) holding the byte.
const ViewItem* Label_With(int area, unsigned char byte) {
  for (const ViewItem& it : View_Area_Slot(area)->items)
    if ((it.kind == VI_TEXT || it.kind == VI_CHECKBOX || it.kind == VI_RADIO) && it.style == 0 &&
        it.text.find(static_cast<char>(byte)) != std::string::npos)
      return &it;
  return nullptr;
}

void Check_Symbols(int area, int ax, int ay, const std::filesystem::path& png, const std::vector<Symbol>& symbols) {
  // Kept in the build tree for a look by eye.
  std::filesystem::create_directories(OPTIONS_SNAPSHOT_KEEP_DIR);
  std::filesystem::copy_file(png, std::filesystem::path(OPTIONS_SNAPSHOT_KEEP_DIR) / png.filename(),
                             std::filesystem::copy_options::overwrite_existing);
  qwt_test::Png shot(png);
  ASSERT_TRUE(shot.Ok());
  for (const Symbol& s : symbols) {
    SCOPED_TRACE(std::string("byte ") + std::to_string(s.byte) + " " + s.shown);
    const ViewItem* it = Label_With(area, s.byte);
    ASSERT_NE(it, nullptr) << "no label of the page holds the byte";
    SCOPED_TRACE(cp850::To_Utf8(it->text) + " font " + std::to_string(it->font) + " at " + std::to_string(it->x1) + "," + std::to_string(it->y1) + " colour " + std::to_string(it->colour));
    const Match shown = Compare(shot, *it, ax, ay, s.byte, s.shown);
    const Match displaced = Compare(shot, *it, ax, ay, s.byte, s.displaced);
    EXPECT_GT(shown.ink, 3);
    EXPECT_LE(shown.differing, 2) << "the glyph is not the symbol";
    EXPECT_GT(displaced.differing, 4) << "the glyph is also the code-page character";
  }
}

// ---- the masonry page: ≤ ≥ ⇒ γ η α β λ φ ∞ ³ ----

class MwSymbols : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ::setenv("QWT_SCREEN", "700x2400", 1);  // the whole page without scrolling
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_RFont();
    Init_Prop_Sheets();
    pxSCR(20, 255, 251, 240);
    ::setenv("QWT_APPLICATION", "100", 1);
    QWT_Reset_Application_Number();
    Reset_MwBemop();
    Reset_MwBemop_Seite();
    Get_Nad_Ec6()->basis = 1;
    Set_MwBemop_Norm(MW_NORM_DIN1053);
    Set_Mw_Nad(MW_NORM_DIN1053);
  }
  void TearDown() override {
    ::unsetenv("QWT_APPLICATION");
    ::unsetenv("QWT_SCREEN");
    QWT_Reset_Application_Number();
    Reset_MwBemop();
    Reset_MwBemop_Seite();
    Reset_Mw_Material();
    UiTest::TearDown();
  }
};

TEST_F(MwSymbols, PageDrawsEverySymbolByteAsItsSymbol) {
  MwBemop* r = Create_MwBemop();
  ASSERT_NE(r, nullptr);
  Load_MwBemop_Page(r);
  Free_MwBemop(r);
  Set_MwBemop_Textfarbe(BLACK_CI);
  for (int MwBemop::*n : {&MwBemop::nw_druck, &MwBemop::nw_knicken, &MwBemop::nw_horizontallast,
                          &MwBemop::nw_schiefe_biegung, &MwBemop::nw_biegung_knicken, &MwBemop::nw_teilflaeche,
                          &MwBemop::nw_biegezug, &MwBemop::nw_schub, &MwBemop::nw_grenzlast,
                          &MwBemop::nw_mindestauflast, &MwBemop::nw_exzentrizitaet, &MwBemop::nw_randdehnung})
    mw_seite.*n = 1;
  mw_seite.pressung_an = 1;  // "Pressungsfaktor ≥ 1" with its α field
  mw_seite.situation = 3;    // self-defined factors: "Abminderungsbeiwert (0.85 ≤ η ≤ 1.0)"
  Define_Prop_Sheet(0, 0, 699, 2399, 0, 0, "NACHWEISPARAMETER", 0, 0);
  const int area = Create_View_Area(20, 20, 680, 2380, 0, 0);
  Set_MwBemop_Seitenbreite(660 - 72);
  Draw_MwBemop_Page(area);
  Update_View_Area(area);
  Activate_Prop_Sheet();
  QWT_Snapshot("mw_symbols");
  Check_Symbols(area, 20, 20, dir / "mw_symbols.png",
                {{0xF3, "≤", "¾"}, {0xF2, "≥", "‗"}, {0x88, "⇒", "ê"}, {0xC0, "γ", "└"}, {0xC1, "η", "┴"},
                 {0xBA, "α", "║"}, {0xBB, "β", "╗"}, {0xC5, "λ", "┼"}, {0xDA, "φ", "┌"}, {0xEC, "∞", "ý"},
                 {0xFA, "³", "·"}});
}

// ---- the Eurocode 2 page: ≈ ----

class Ec2Symbols : public options_test::StbSeitenTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Seite_Starten("900x4000"));
    Reset_EC2_Neuberechnung();
    Produkt(56);
    Define_Prop_Sheet(0, 0, 899, 3999, 0, 0, "NACHWEISPARAMETER", 0, 0);
    area = Create_View_Area(20, 40, 860, 3960, 0, 0);
  }
  void TearDown() override {
    Seite_Beenden();
    Reset_EC2_Neuberechnung();
    qwt_test::QwtTest::TearDown();
  }
  void Zeichnen() override {
    Clear_View_Area(area);
    Draw_StbBemop_EC2(area, 3);
  }
};

TEST_F(Ec2Symbols, CrackGroupDrawsApproximatelyAsItsSymbol) {
  seite.ec_rissnachweis = 1;
  seite.ec_mindestbew_zwang = 1;
  Zeichnen();
  Update_View_Area(area);
  Activate_Prop_Sheet();
  QWT_Snapshot("ec2_symbols");
  Check_Symbols(area, 20, 40, dir / "ec2_symbols.png", {{0xF7, "≈", "¸"}});
}

}  // namespace
