// The window mode as a person uses it, under a private Xvfb: the test program (window_demo)
// runs with QWT_DISPLAY=window, xdotool moves the pointer, clicks and types into its window, and
// xwd screenshots are compared with the frame buffer and with the renderer's report pages.
// Skipped when Xvfb, xdotool or xwd are not installed (scripts/setup installs them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <filesystem>
#include <string>

#include "qwt/qwt_fixture.h"
#include "qwt/screen.h"
#include "qwt/window_test_support.h"
#include "zev/report_renderer.h"
#include "zev/report_window.h"

namespace {

namespace fs = std::filesystem;
using namespace window_test;

constexpr const char* Title = "kw-window-test";
constexpr int Timeout = 30000;  // ms for each awaited state (a deadline: a loaded CI machine may be slow)

class WindowXvfb : public qwt_test::QwtTest {
 protected:
  void SetUp() override {
    qwt_test::QwtTest::SetUp();
    for (const char* tool : {"Xvfb", "xdotool", "xwd"})
      if (!On_Path(tool)) GTEST_SKIP() << tool << " is not installed (scripts/setup installs xvfb, xdotool, x11-apps)";
    std::string why;
    ASSERT_TRUE(x.Start(&why)) << why;
  }
  void TearDown() override {
    Stop(demo);
    qwt_test::QwtTest::TearDown();
  }
  // Starts the test program in window mode on the private display.
  void Start_Demo(const std::vector<std::string>& args, const std::vector<std::pair<std::string, std::string>>& more = {}) {
    std::vector<std::string> argv = {KELLERWAND_WINDOW_DEMO};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::pair<std::string, std::string>> env = {
        {"DISPLAY", x.Display()}, {"QWT_DISPLAY", "window"}, {"QWT_SNAPSHOT_DIR", dir.string()}};
    env.insert(env.end(), more.begin(), more.end());
    for (const char* v : {"QWT_SCREEN", "QWT_LOG", "SDL_VIDEODRIVER"}) ::unsetenv(v);
    demo = Spawn(argv, env, Out(), (dir / "demo.err").string());
    window = Find_Window(x.Display(), Title, (dir / "search.txt").string(), Timeout);
    ASSERT_FALSE(window.empty()) << "no window \"" << Title << "\" appeared: " << Read_All((dir / "demo.err").string());
    // The pointer outside the window (the screen is 1280 x 1024, the window 1024 x 768).
    ASSERT_EQ(Tool({"xdotool", "mousemove", "1279", "1023"}), 0);
  }
  int Tool(const std::vector<std::string>& argv) { return Run_Tool(x.Display(), argv); }
  std::string Out() const { return (dir / "demo.out").string(); }
  bool Said(const std::string& text) const { return Read_All(Out()).find(text) != std::string::npos; }
  // Takes screenshots until `matches` accepts one or the time is up.
  bool Screen_Becomes(const std::function<bool(const XwdImage&)>& matches, std::string* why) {
    return Wait_For(
        [&] {
          XwdImage shot;
          *why = Screenshot(x.Display(), window, (dir / "shot.xwd").string(), shot);
          return why->empty() && matches(shot);
        },
        Timeout);
  }
  Xvfb x;
  pid_t demo = -1;
  std::string window;
};

// Per channel the pixels differ by at most `tolerance`.
bool Close(std::uint32_t a, std::uint32_t b, int tolerance) {
  for (int s : {0, 8, 16})
    if (std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF)) > tolerance) return false;
  return true;
}

// The sheet of the test program in the window: what the window shows is the frame buffer pixel
// for pixel; a click on the number field opens the in-place editor, the typed "0,45" and Enter
// store 0.45 in the bound double; OK ends the sheet.
TEST_F(WindowXvfb, SheetTakesAClickAndATypedNumberAndTheWindowShowsTheFrameBuffer) {
  // A script beside the window: in window mode it is not read ("press 2" would end the sheet).
  const std::string script = (dir / "ignored.qwt").string();
  std::ofstream(script) << "press 2\n";
  Start_Demo({"sheet"}, {{"QWT_SCRIPT", script}});
  const fs::path snapshot = dir / "sheet_0001.png";  // the frame buffer at the sheet's wait
  ASSERT_TRUE(Wait_For([&] { return Said("sheet shown") && qwt_test::Png(snapshot).Ok(); }, Timeout));
  qwt_test::Png frame(snapshot);
  ASSERT_TRUE(frame.Ok());
  std::string why;
  int differing = -1;
  EXPECT_TRUE(Screen_Becomes(
      [&](const XwdImage& shot) {
        if (shot.width != frame.Width() || shot.height != frame.Height()) return false;
        differing = 0;
        for (int y = 0; y < shot.height; ++y)
          for (int x = 0; x < shot.width; ++x) differing += shot.At(x, y) != frame.At(x, y);
        return differing == 0;  // exact: the window shows the frame buffer one to one
      },
      &why))
      << why << "; " << differing << " pixels differ";

  // The number field: area (110, 130) + item (40, 115) = (150, 245) on the screen.
  ASSERT_EQ(Tool({"xdotool", "windowfocus", window}), 0);
  ASSERT_EQ(Tool({"xdotool", "mousemove", "--window", window, "152", "240", "click", "1"}), 0);
  // The editor is open once its text shows selected (white on the blue of palette index 7).
  EXPECT_TRUE(Screen_Becomes(
      [&](const XwdImage& shot) {
        for (int y = 230; y < 250; ++y)
          for (int x = 140; x < 200; ++x)
            if (shot.At(x, y) == 0x000081) return true;
        return false;
      },
      &why))
      << why;
  ASSERT_EQ(Tool({"xdotool", "type", "0,45"}), 0);
  ASSERT_EQ(Tool({"xdotool", "key", "Return"}), 0);
  ASSERT_EQ(Tool({"xdotool", "key", "Escape"}), 0);  // the chain's next field, the length, kept
  EXPECT_TRUE(Wait_For([&] { return Said("value=0.45"); }, Timeout)) << Read_All(Out());

  ASSERT_EQ(Tool({"xdotool", "mousemove", "--window", window, "515", "441", "click", "1"}), 0);  // OK
  EXPECT_EQ(Wait_Exit(demo, Timeout), 0);
  EXPECT_TRUE(Said("ok value=0.45")) << Read_All(Out());
  // The script beside the window would have ended the sheet at once; a pointer move over the
  // area may well report "value=0.3" (the area takes moves), so only the end is checked.
  EXPECT_FALSE(Said("ok value=0.3\n"));
  EXPECT_NE(Read_All((dir / "demo.err").string()).find("not read: in window mode"), std::string::npos);
}

// Editing as in a desktop program: the first typed character replaces the selected text and
// nothing of the wider old text stays beside the box; a click on another field stores what was
// typed (and opens that field); during an Enter chain the field just stored shows its new value.
TEST_F(WindowXvfb, ClickStoresTheTypedValueAndTheChainShowsStoredValues) {
  Start_Demo({"sheet"});
  const fs::path snapshot = dir / "sheet_0001.png";  // the frame buffer at the sheet's wait
  ASSERT_TRUE(Wait_For([&] { return Said("sheet shown") && qwt_test::Png(snapshot).Ok(); }, Timeout));
  qwt_test::Png frame(snapshot);
  ASSERT_TRUE(frame.Ok());
  std::string why;
  ASSERT_EQ(Tool({"xdotool", "windowfocus", window}), 0);
  // The length field: area (110, 130) + item (40, 165) = (150, 295); its text "12345.678" is
  // shown selected (white on the blue 0x000081) when the editor opens.
  const auto blue_in = [](const XwdImage& shot, int x1, int x2) {
    for (int y = 280; y < 302; ++y)
      for (int x = x1; x < x2; ++x)
        if (shot.At(x, y) == 0x000081) return true;
    return false;
  };
  ASSERT_EQ(Tool({"xdotool", "mousemove", "--window", window, "152", "290", "click", "1"}), 0);
  EXPECT_TRUE(Screen_Becomes([&](const XwdImage& shot) { return blue_in(shot, 160, 200); }, &why)) << why;
  ASSERT_EQ(Tool({"xdotool", "type", "3"}), 0);
  // "3" replaces the selection: the box keeps the width it opened with, so it covers the old
  // text ("12345.678" ends near x 205); right of it the sheet shows as before the editor
  // opened, and no blue of the selection is left.
  int last_ink = -1, last_diff = -1;
  EXPECT_TRUE(Screen_Becomes(
      [&](const XwdImage& shot) {
        if (blue_in(shot, 140, 260)) return false;
        last_diff = 0;
        for (int y = 280; y < 302; ++y)
          for (int x = 225; x < 260; ++x) last_diff += shot.At(x, y) != frame.At(x, y);
        if (last_diff != 0) return false;
        int ink = 0;  // only the "3" and the caret are dark inside the box
        for (int y = 283; y < 297; ++y)  // inside the box's frame (281..298)
          for (int x = 144; x < 205; ++x) {
            const std::uint32_t c = shot.At(x, y);
            ink += ((c >> 16) & 0xFF) < 90 && ((c >> 8) & 0xFF) < 90 && (c & 0xFF) < 90;
          }
        last_ink = ink;
        return ink > 5 && ink < 45;
      },
      &why))
      << why << "; " << last_diff << " pixels differ right of the box, " << last_ink << " dark in it";
  // A click on the thickness field stores 3 and opens that field's editor.
  ASSERT_EQ(Tool({"xdotool", "mousemove", "--window", window, "152", "240", "click", "1"}), 0);
  EXPECT_TRUE(Wait_For([&] { return Said("length=3\n"); }, Timeout)) << Read_All(Out());
  // Thickness 0,45 with Enter: the chain goes on to the length field, while the thickness
  // field already shows 0.45: its pixels are those of the sheet after the chain.
  ASSERT_EQ(Tool({"xdotool", "type", "0,45"}), 0);
  ASSERT_EQ(Tool({"xdotool", "key", "Return"}), 0);
  XwdImage during;
  EXPECT_TRUE(Screen_Becomes(
      [&](const XwdImage& shot) {
        if (!blue_in(shot, 150, 170)) return false;  // the length field's editor is open
        during = shot;
        return true;
      },
      &why))
      << why;
  ASSERT_EQ(Tool({"xdotool", "key", "Escape"}), 0);
  EXPECT_TRUE(Wait_For([&] { return Said("value=0.45 length=3\n"); }, Timeout)) << Read_All(Out());
  XwdImage after;
  EXPECT_TRUE(Screen_Becomes([&](const XwdImage& shot) { after = shot; return !blue_in(shot, 140, 260); }, &why))
      << why;
  int differing = 0;
  for (int y = 225; y < 252; ++y)
    for (int x = 135; x < 200; ++x) differing += during.At(x, y) != after.At(x, y);
  EXPECT_EQ(differing, 0) << "the thickness field did not show its stored value during the chain";
  ASSERT_EQ(Tool({"xdotool", "mousemove", "--window", window, "515", "441", "click", "1"}), 0);  // OK
  EXPECT_EQ(Wait_Exit(demo, Timeout), 0);
  EXPECT_TRUE(Said("ok value=0.45 length=3\n")) << Read_All(Out());
}

// Quick_ZEV_View in window mode shows the report's first page as the renderer draws it at the
// view's resolution, Page Down scrolls by a screen less 40 pixels, Esc returns to the program
// with the screen as it was. Tolerance: every compared pixel within 2 per channel of the
// renderer's PNG (the pages are copied one to one, so any larger difference is a fault).
TEST_F(WindowXvfb, ReportViewShowsTheRenderedFirstPageAndScrolls) {
  const std::string report = std::string(KELLERWAND_GOLDEN_DIR) + "/column_table.zev";
  const ZevWindowLayout L = Zev_Window_Layout();  // the test's screen is the program's: 1024 x 768
  ZevRenderOptions options;
  options.png_dir = (dir / "pages").string();
  options.png_dpi = L.dpi;
  ZevRenderResult rendered;
  ASSERT_EQ(Render_Zev_File(report.c_str(), nullptr, options, &rendered), ZEV_RENDER_OK) << rendered.error;
  qwt_test::Png page(dir / "pages" / "page_001.png");
  ASSERT_TRUE(page.Ok());
  ASSERT_EQ(page.Width(), L.page_w);
  ASSERT_EQ(page.Height(), L.page_h);

  // The report is copied: the view writes its PDF beside it.
  const std::string copy = (dir / "BERICHT_01.ZEV").string();
  fs::copy_file(report, copy);
  Start_Demo({"report", copy});
  // The screen shows page rows from `first` on at screen row `top`.
  auto shows_page_from = [&](int first, int top, int* bad) {
    return [&, first, top, bad](const XwdImage& shot) {
      if (shot.width != 1024 || shot.height != 768) return false;
      *bad = 0;
      for (int y = top; y < shot.height && first + y - top < page.Height(); ++y)
        for (int x = 0; x < page.Width(); ++x) *bad += !Close(shot.At(L.page_x + x, y), page.At(x, first + y - top), 2);
      *bad += shot.At(L.page_x - 5, 400) != 0x808080;  // the grey ground beside the page
      return *bad == 0;
    };
  };
  std::string why;
  int bad = -1;
  EXPECT_TRUE(Screen_Becomes(shows_page_from(0, L.top, &bad), &why)) << why << "; " << bad << " pixels differ";

  ASSERT_EQ(Tool({"xdotool", "windowfocus", window}), 0);
  // Page Down: a screen less 40 pixels (728), no further than the end of the last page.
  const int end = std::max(0, L.top + rendered.pages * (L.page_h + L.gap) - 768);
  const int scrolled = std::min(728, end);
  ASSERT_GT(scrolled, L.top);
  ASSERT_EQ(Tool({"xdotool", "key", "Next"}), 0);
  EXPECT_TRUE(Screen_Becomes(shows_page_from(scrolled - L.top, 0, &bad), &why)) << why << "; " << bad << " pixels differ";

  ASSERT_EQ(Tool({"xdotool", "key", "Escape"}), 0);
  EXPECT_EQ(Wait_Exit(demo, Timeout), 0);
  EXPECT_TRUE(Said("view returned 0")) << Read_All(Out());
  qwt_test::Png before(dir / "before_view.png"), after(dir / "after_view.png");
  ASSERT_TRUE(before.Ok() && after.Ok());
  EXPECT_TRUE(before.Same_As(after));  // the screen under the view is back
  EXPECT_TRUE(fs::exists(dir / "BERICHT_01.pdf"));
}

}  // namespace
