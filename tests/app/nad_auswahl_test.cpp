// The national-annex sheets driven by event scripts: the list built from the program's and the
// user's sets, choosing a set with OK and cancel, the editor button (the program it starts and
// the list read again afterwards), the shortened names, and the warning sheet for a missing set.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "text/cp850.h"
#include "standards/nad_test_support.h"
#include "qwt/prop_sheets.h"
#include "app/nad_auswahl.h"
#include "standards/nad_file.h"
#include "standards/nad_position_block.h"
#include "standards/nad_satz.h"
#include "ui/ui_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace nad_test;

std::string Satz(int code, const char* name, double gamma_m) {
  return Satz_Text([&](NadSatz& s) {
    s.code = code;
    s.basis = code == 19 ? 0 : 18;
    std::snprintf(s.name, sizeof s.name, "%s", name);
    s.ec6.gamma_m[0] = gamma_m;
  });
}

// The sheets on a 1024 x 768 screen with fresh DATA, DRAM and EXEC folders: the program's two
// sets, the flags and the button strip of the repository.
class NadSheets : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    u.emplace();
    // The application's wiring: the sheets fresh, the warning sheet as the module's warning.
    Reset_Nad_Auswahl();
    Connect_Nad_Warnung();
    Schreiben(u->Data() / "NAD" / "Standard.NAD", Satz(19, "EC-Standard", 1.5));
    Schreiben(u->Data() / "NAD" / "Deutschland.NAD", Deutschland_Text());
    for (const char* bmp : {"EuroFlags.bmp", "Buttons.bmp"})
      fs::copy_file(fs::path(KELLERWAND_NAD_DIR) / bmp, u->Data() / "NAD" / bmp);
  }
  void TearDown() override {
    u.reset();
    UiTest::TearDown();
  }
  void User_Satz(int n, const std::string& text) { Schreiben(u->Dram() / "NADS" / (std::to_string(n) + ".NAD"), text); }

  // Screen points of the selection sheet around the screen centre (512, 384): the sheet's
  // top-left corner is (367, 239), the list's content starts at (379, 299).
  static std::string Row(int i) { return "click 430 " + std::to_string(299 + 5 + 25 * i + 10) + "\n"; }
  // The editor button of the list's header: content (249, 1), 14 x 13, of the header area at (379, 274).
  static std::string Editor_Button() { return "click " + std::to_string(379 + 255) + " " + std::to_string(274 + 10) + "\n"; }

  std::optional<Umgebung> u;
};

TEST_F(NadSheets, ListHoldsProgramThenUserSetsAndAUserSetOfTheSameNameWins) {
  // The user's copy of "Deutschland" (code 40): the annex value for value.
  std::string kopie = Deutschland_Text();
  kopie.replace(kopie.find(" 18 "), 4, " 40 ");
  User_Satz(1, kopie);
  User_Satz(2, Satz(41, "Frankreich", 1.7));
  Activate_Nad_By_Name("Deutschland");
  Script("snapshot auswahl\npress 2\n");
  // OK without a click keeps the set: the user's "Deutschland", read again.
  EXPECT_EQ(Open_Nad_Auswahl(), 1);
  EXPECT_EQ(AktivesNad.user, 1);
  EXPECT_EQ(Get_Nad_Aktiver_Listen_Code(), 40);
  EXPECT_EQ(Nad_Eingebaut(), 0);
  EXPECT_TRUE(Logged("sheet \"Nationale Anwendungsdokumente\" shown"));
  const NadListe& l = Get_Nad_Liste();
  ASSERT_EQ(l.Anzahl(), 4);
  EXPECT_EQ(l.namen, (std::vector<std::string>{"EC-Standardparameter", "Deutschland", "Deutschland", "Frankreich"}));
  // the row framed is the one activation takes
  EXPECT_EQ(Nad_Listen_Index("Deutschland"), 2);
  EXPECT_EQ(Nad_Listen_Index("EC-Standardparameter"), 0);
  EXPECT_EQ(Nad_Listen_Index("Atlantis"), -1);

  // The snapshot: the built-in names in blue, the user's in black, the selected row on white.
  qwt_test::Png png(dir / "auswahl.png");
  ASSERT_TRUE(png.Ok());
  auto blue_in = [&](int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) {
        const std::uint32_t c = png.At(x, y);
        if ((c & 0xFF) > 100 && ((c >> 16) & 0xFF) < 60) ++n;
      }
    return n;
  };
  const int text_x1 = 379 + 37, text_x2 = 379 + 200;
  EXPECT_GT(blue_in(text_x1, 299 + 5, text_x2, 299 + 28), 10);        // row 0
  EXPECT_GT(blue_in(text_x1, 299 + 30, text_x2, 299 + 53), 10);       // row 1
  EXPECT_EQ(blue_in(text_x1, 299 + 80, text_x2, 299 + 103), 0);       // row 3
  EXPECT_GT(png.Dark_Pixels(text_x1, 299 + 80, text_x2, 299 + 103), 10);
  EXPECT_EQ(png.At(379 + 230, 299 + 5 + 50 + 5), 0xFFFFFFu);          // row 2 selected
  EXPECT_NE(png.At(379 + 230, 299 + 5 + 25 + 5), 0xFFFFFFu);
}

TEST_F(NadSheets, OkActivatesTheClickedSetAndCancelRestoresTheSetOfTheStart) {
  User_Satz(1, Satz(41, "Frankreich", 1.7));
  Activate_Nad_By_Name("Deutschland");
  struct Case {
    const char* what;
    std::string script;
    int result;
    const char* name;
    int code;
    double gamma_m;
  };
  const Case cases[] = {
      {"OK after a click on the recommended set", Row(0) + "press 2\n", 1, "EC-Standardparameter", 19, 1.5},
      {"OK after a click on a user set", Row(2) + "press 2\n", 1, "Frankreich", 41, 1.7},
      {"cancel after clicks", Row(1) + Row(0) + "press 3\n", 1, "Frankreich", 41, 1.7},
      {"cancel without a click", "press 3\n", 1, "Frankreich", 41, 1.7},
      {"the last click counts", Row(0) + Row(1) + "press 2\n", 1, "Deutschland", 18, 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Script(c.script);
    // a cancel reads its set again: a changed value shows it
    AktivesNad.ec6.gamma_m[0] = 9.9;
    EXPECT_EQ(Edit_Nad_Auswahl(), c.result);
    EXPECT_STREQ(Get_Nad_Name(), c.name);
    EXPECT_EQ(AktivesNad.code, c.code);
    EXPECT_DOUBLE_EQ(Get_Nad_Ec6()->gamma_m[0], c.gamma_m);
    EXPECT_EQ(QWT_Sheet_Count(), 0);
  }
}

TEST_F(NadSheets, ALongNameIsShortenedAndStaysSelectableUnderItsFullName) {
  const std::string lang = "Bundesrepublik Deutschland Nord";  // longer than the name field
  struct Case {
    std::string name;
    bool shortened;
  };
  const Case cases[] = {{"Frankreich", false}, {"", false}, {lang, true}, {std::string(60, 'W'), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string shown = Nad_Listen_Text(c.name, 0x1000, 180);
    EXPECT_LE(Text_Width_In_Font(shown.c_str(), 0x1000), 180);
    if (!c.shortened) {
      EXPECT_EQ(shown, c.name);
      continue;
    }
    ASSERT_GT(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    const std::string kept = shown.substr(0, shown.size() - 3);
    EXPECT_EQ(c.name.substr(0, kept.size()), kept);
    // one character more would be too wide
    const std::string more = c.name.substr(0, kept.size() + 1) + "...";
    EXPECT_GT(Text_Width_In_Font(more.c_str(), 0x1000), 180);
  }

  // The set file's name field holds 27 characters: the list shows the name read from the file.
  User_Satz(1, Satz(42, "Bundesrepublik Deutschland", 1.6));
  Activate_Nad_By_Name("Deutschland");
  Script(Row(2) + "press 2\n");
  EXPECT_EQ(Edit_Nad_Auswahl(), 1);
  EXPECT_STREQ(Get_Nad_Name(), "Bundesrepublik Deutschland");
  EXPECT_EQ(AktivesNad.code, 42);
}

TEST_F(NadSheets, EditorButtonStartsTheEditorWithTheActiveNameAndTheListIsReadAgain) {
  // An editor of the test's own: records its arguments, one per line, and adds a user set.
  const fs::path args = u->Exec() / "args.txt";
  const fs::path pwned = u->Exec() / "pwned";
  Schreiben(u->Exec() / "NAD-Edit",
            "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + args.string() + "'\n" +
                "cat > '" + (u->Dram() / "NADS" / "2.NAD").string() + "' <<'EOF'\n" + Satz(43, "Neu", 1.8) + "EOF\n");
  ::chmod((u->Exec() / "NAD-Edit").c_str(), 0755);
  // a name that a shell would run: it must reach the editor as one plain argument
  const std::string boese = "$(touch pwned);x";
  User_Satz(1, Satz(41, boese.c_str(), 1.7));
  Activate_Nad_By_Name(boese.c_str());
  ASSERT_STREQ(Get_Nad_Name(), boese.c_str());

  Script(Editor_Button() + Row(3) + "press 2\n");
  EXPECT_EQ(Edit_Nad_Auswahl(), 1);
  EXPECT_EQ(Lesen(args), boese + "\n");  // the arguments after the program's own path
  EXPECT_FALSE(fs::exists(pwned));
  EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
  // the set the editor added was listed and chosen
  EXPECT_STREQ(Get_Nad_Name(), "Neu");
  EXPECT_EQ(AktivesNad.code, 43);
  EXPECT_EQ(Nad_Editor_Pfad(), u->Exec().string() + "\\NAD-Edit");
}

TEST_F(NadSheets, EditorThatCannotBeStartedLeavesTheSheetWorking) {
  // no program in EXEC: the sheet goes on with the list read again
  Script(Editor_Button() + Row(0) + "press 2\n");
  EXPECT_EQ(Edit_Nad_Auswahl(), 1);
  EXPECT_STREQ(Get_Nad_Name(), "EC-Standardparameter");
}

TEST_F(NadSheets, TheStandInEditorSaysItWasStartedAndReturns) {
  // The repository's NAD-Edit, started as the sheet starts it.
  const std::string stand_in = std::string(KELLERWAND_SOURCE_DIR) + "/data/EXEC/NAD-Edit";
  const char* argv[] = {stand_in.c_str(), "Deutschland", nullptr};
  const fs::path log = dir / "run.log";
  ::setenv("QWT_LOG", log.c_str(), 1);
  EXPECT_EQ(QWTSpawnv(0, stand_in.c_str(), argv), 0);
  ::unsetenv("QWT_LOG");
  EXPECT_NE(Lesen(log).find("NAD-Edit: started for the set \"Deutschland\""), std::string::npos) << Lesen(log);
}

TEST_F(NadSheets, WarningSheetForAMissingSet) {
  // The warning sheet's top-left corner is (382, 272), its area's content starts at (392, 312);
  // the "choose a set" button stands at content (173, 124)-(213, 165).
  const std::string button = "click 585 456\n";
  struct Case {
    const char* what;
    std::string script;
    int result;
    const char* name;
  };
  const Case cases[] = {
      {"OK keeps Deutschland", "snapshot warnung\npress 2\n", 0, "Deutschland"},
      {"a click beside the button changes nothing", "click 420 330\npress 2\n", 0, "Deutschland"},
      {"the button opens the selection", button + Row(0) + "press 2\n", 1, "EC-Standardparameter"},
      {"the selection cancelled", button + Row(0) + "press 3\n", 1, "Deutschland"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Script(c.script);
    QWT_Clear_Message_Log();
    EXPECT_EQ(Activate_Nad_By_Name("Atlantis"), c.result);
    EXPECT_STREQ(Get_Nad_Name(), c.name);
    EXPECT_TRUE(Logged("sheet \"Warnung\" shown"));
    EXPECT_TRUE(Logged("\"Atlantis\" not found, \"Deutschland\" used instead"));
    EXPECT_EQ(QWT_Sheet_Count(), 0);
  }
  // The yellow boxes with the two names.
  qwt_test::Png png(dir / "warnung.png");
  ASSERT_TRUE(png.Ok());
  EXPECT_EQ(png.At(392 + 200, 312 + 30), 0xE8E800u);
  EXPECT_EQ(png.At(392 + 200, 312 + 105), 0xE8E800u);
  EXPECT_GT(png.Dark_Pixels(392 + 14, 312 + 28, 392 + 100, 312 + 41), 10);

  // A wall that names a missing set shows it while its block is read.
  Script("press 2\n");
  QWT_Clear_Message_Log();
  FILE* f = Strom("x\n\n\nACTIV_NADNAME\n\xAE" "Atlantis\xAF\n");
  EXPECT_EQ(Read_Nad_Aktiv(f), 0);
  std::fclose(f);
  EXPECT_TRUE(Logged("sheet \"Warnung\" shown"));
  // a name cut off by the file's end is no name: Deutschland without a warning
  QWT_Clear_Message_Log();
  f = Strom("x\n\n\nACTIV_NADNAME\n\xAE" "Atla");
  EXPECT_EQ(Read_Nad_Aktiv(f), 1);
  std::fclose(f);
  EXPECT_FALSE(Logged("sheet \"Warnung\" shown"));
}

// A long missing name stays inside its yellow box: the sheet grows with the name as far as the
// screen allows, and a name wider than that is shortened with "..." (the log keeps it whole).
TEST_F(NadSheets, WarningKeepsALongNameInsideItsBox) {
  const std::string lang = "Atlantis Nationaler Anhang Fassung 2026 mit Berichtigung 3";
  const std::string riesig(300, 'W');
  int snapshot = 0;
  for (const std::string& name : {lang, riesig}) {
    SCOPED_TRACE(name.substr(0, 20));
    const std::string shot = "lang" + std::to_string(++snapshot);
    Script("snapshot " + shot + "\npress 2\n");
    QWT_Clear_Message_Log();
    EXPECT_EQ(Activate_Nad_By_Name(name.c_str()), 0);
    EXPECT_TRUE(Logged("\"" + name + "\" not found"));
    qwt_test::Png png(dir / (shot + ".png"));
    ASSERT_TRUE(png.Ok());
    // The row through the missing name's box: its yellow runs from x1 to x2, and no dark pixel
    // of the name lies outside it (the name's baseline is 11 below the box's top).
    int x1 = -1, x2 = -1, y = -1;
    for (int yy = 0; yy < png.Height() && y < 0; ++yy)
      for (int x = 0; x < png.Width(); ++x)
        if (png.At(x, yy) == 0xE8E800u) {
          y = yy + 7;
          break;
        }
    ASSERT_GT(y, 0);
    for (int x = 0; x < png.Width(); ++x)
      if (png.At(x, y) == 0xE8E800u) {
        if (x1 < 0) x1 = x;
        x2 = x;
      }
    EXPECT_GT(x2 - x1, 221) << "the box grows with the name";
    EXPECT_LT(x2, png.Width() - 1);
    EXPECT_EQ(png.Dark_Pixels(x2 + 1, y - 8, x2 + 8, y + 3), 0) << "the name runs out of its box";  // the area ends 10 right of it
    EXPECT_GT(png.Dark_Pixels(x1, y - 8, x2, y + 3), 10);
  }
}

// The editor button of the header is 14 x 13 pixels: its frame (white top-left, dark
// bottom-right) stands at content (249, 1)-(262, 13) of the header area at (379, 274).
TEST_F(NadSheets, EditorButtonIsLargeEnoughToHit) {
  Script("snapshot kopf\npress 3\n");
  Open_Nad_Auswahl();
  qwt_test::Png png(dir / "kopf.png");
  ASSERT_TRUE(png.Ok());
  const int x1 = 379 + 249, y1 = 274 + 1, x2 = x1 + 13, y2 = y1 + 12;
  EXPECT_EQ(png.At(x1, y1 + 6), 0xFFFFFFu);
  EXPECT_EQ(png.At(x1 + 7, y1), 0xFFFFFFu);
  EXPECT_NE(png.At(x2, y1 + 6), 0xFFFFFFu);
  EXPECT_NE(png.At(x1 + 7, y2), 0xFFFFFFu);
  EXPECT_GT(png.Dark_Pixels(x1 + 4, y1 + 2, x1 + 9, y2 - 2), 8);  // the arrow
}

}  // namespace
