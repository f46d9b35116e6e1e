// Named data sets: the file's records, saving, loading, removing and renaming through the
// dialog's operations, damaged files and failed writes that must leave the user's file as it
// was, and the dialog itself driven by a script.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "qwt/event_script.h"
#include "qwt/message_log.h"
#include "qwt/screen.h"
#include "ui/named_dataset_file.h"
#include "ui/named_datasets.h"
#include "ui_fixture.h"

namespace {

namespace fs = std::filesystem;

// The caller's payload: one line "wert <text>" written from and read into these globals.
std::string Payload_Out = "eins";
std::string Payload_In;
int User_Seen = 0;

int Write_Payload(FILE* f, int user) {
  User_Seen = user;
  std::fprintf(f, "wert %s\n", Payload_Out.c_str());
  return 1;
}

int Read_Payload(FILE* f, int user) {
  User_Seen = user;
  char line[200];
  if (std::fgets(line, sizeof line, f) == nullptr || std::string(line).rfind("wert ", 0) != 0) return 0;
  Payload_In = std::string(line + 5);
  if (!Payload_In.empty() && Payload_In.back() == '\n') Payload_In.pop_back();
  return 1;
}

class NamedDatasetTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    dram = dir / "dram";
    fs::create_directories(dram);
    ::setenv("DRAM", dram.c_str(), 1);
    ::setenv("QWT_PROGRAMSTRING", "DPL_045", 1);
    ::setenv("EXEC", KW_EXEC_DIR, 1);
    file = dram / "DPL_045.PSC";
    Reset_Named_Datasets();
    Payload_Out = "eins", Payload_In.clear(), User_Seen = 0;
  }
  void TearDown() override {
    Reset_Named_Datasets();
    for (const char* v : {"DRAM", "QWT_PROGRAMSTRING", "EXEC"}) ::unsetenv(v);
    UiTest::TearDown();
  }
  void Open() { Open_Named_Dataset_List("STBEM_DATA", 3, Read_Payload, Write_Payload); }
  std::string Content() const {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Put(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }
  // Names of the shown entries in list order.
  static std::vector<std::string> Shown() {
    std::vector<std::string> names;
    for (const auto& e : Named_Dataset_List().entries)
      if (e.state > 0) names.push_back(e.name);
    return names;
  }
  static int Index_Of(const std::string& name) {
    const auto& list = Named_Dataset_List().entries;
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i].state > 0 && list[i].name == name) return static_cast<int>(i);
    return -1;
  }
  fs::path dram, file;
};

// A record of another program part, with CR LF line ends as the platform's text files have.
const std::string Other_Record = "##### MW_DATA\r\n~~~~~ Erster\r\n~~~~~ 1000\r\n 1 2 3\r\n\r\n";

TEST_F(NamedDatasetTest, PathIsFormedOnlyFromTheEnvironmentAndAPlainProgramString) {
  const std::string base = dram.string();
  EXPECT_EQ(Named_Dataset_File_Path(base.c_str(), "DPL_045"), base + "/DPL_045.PSC");
  for (const char* bad : {"", "..", ".", "a/b", "a\\b", "c:x", "a\nb"})
    EXPECT_EQ(Named_Dataset_File_Path(base.c_str(), bad), "") << bad;
  EXPECT_EQ(Named_Dataset_File_Path(nullptr, "DPL_045"), "");
  EXPECT_EQ(Named_Dataset_File_Path("", "DPL_045"), "");
  EXPECT_EQ(Named_Dataset_File_Path(base.c_str(), nullptr), "");
}

TEST_F(NamedDatasetTest, NamesAreTrimmedAndMustBeReadableSingleLines) {
  const std::string max(48, 'x');
  struct Case {
    std::string typed, stored;
  } cases[] = {
      {"  Wand 1  ", "Wand 1"}, {"a", "a"}, {"   ", ""}, {"", ""}, {max, max}, {"  " + max + "  ", max},
      {max + "y", ""},          // longer than 48 characters
      {"a\nb", ""}, {"a\r", ""}, {"a\tb", ""},  // a line end would break the record's head
      {"Straße ÄÖÜ"_cp, "Straße ÄÖÜ"_cp},       // CP850 letters are readable
  };
  for (const auto& c : cases) EXPECT_EQ(Trim_Named_Dataset_Name(c.typed.c_str()), c.stored) << c.typed;
}

TEST_F(NamedDatasetTest, DateTextInLocalTime) {
  // Hand-checked with TZ=UTC: 0 is Thursday 1 January 1970; 1717423500 = 19877 days + 50700 s
  // = Monday 3 June 2024, 14:05; 951782400 = 29 February 2000, a Tuesday.
  EXPECT_EQ(Named_Dataset_Date_Text(0), "gespeichert am Donnerstag, 1. 1. 1970 0:00 Uhr");
  EXPECT_EQ(Named_Dataset_Date_Text(1717423500), "gespeichert am Montag, 3. 6. 2024 14:05 Uhr");
  EXPECT_EQ(Named_Dataset_Date_Text(951782400 + 59), "gespeichert am Dienstag, 29. 2. 2000 0:00 Uhr");
}

TEST_F(NamedDatasetTest, RecordLayoutOfANewFile) {
  NamedDatasetFile f;
  Scan_Named_Dataset_File(&f, file.string(), "STBEM_DATA");
  EXPECT_TRUE(f.entries.empty());
  EXPECT_EQ(Rewrite_Named_Dataset_File(&f, "STBEM_DATA", "Wand 1", 1717423500, Write_Payload, 3), 1);
  EXPECT_EQ(Content(), "##### STBEM_DATA\n~~~~~ Wand 1\n~~~~~ 1717423500\nwert eins\n\n");
  EXPECT_EQ(User_Seen, 3);
  ASSERT_EQ(f.entries.size(), 1u);  // the list is read again from the new file
  EXPECT_EQ(f.entries[0].name, "Wand 1");
  EXPECT_EQ(f.entries[0].time, 1717423500u);
  EXPECT_EQ(f.entries[0].date_text, "gespeichert am Montag, 3. 6. 2024 14:05 Uhr");
  EXPECT_FALSE(fs::exists(file.string() + "~"));
}

TEST_F(NamedDatasetTest, SaveLoadOverwriteRemoveRenameRoundTrip) {
  Open();
  EXPECT_EQ(Save_Named_Dataset("STBEM_DATA", "  Wand A  "), 1);  // stored trimmed
  Payload_Out = "zwei";
  Open();
  EXPECT_EQ(Save_Named_Dataset("STBEM_DATA", "Wand B"), 1);
  Open();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Wand A", "Wand B"}));

  // Load A: the reader gets A's payload and the user value.
  Select_Named_Dataset(Index_Of("Wand A"));
  EXPECT_EQ(Load_Named_Dataset(), 1);
  EXPECT_EQ(Payload_In, "eins");
  EXPECT_EQ(User_Seen, 3);

  // Overwriting asks; "no" keeps everything, "yes" moves the record to the end with new data.
  const std::string before = Content();
  Payload_Out = "drei";
  Script("answer no\n");
  EXPECT_EQ(Save_Named_Dataset("STBEM_DATA", "Wand A"), 0);
  EXPECT_EQ(Content(), before);
  EXPECT_TRUE(Logged("existiert bereits!"));
  Script("answer yes\n");
  EXPECT_EQ(Save_Named_Dataset("STBEM_DATA", " Wand A"), 1);
  Open();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Wand B", "Wand A"}));
  Select_Named_Dataset(Index_Of("Wand A"));
  EXPECT_EQ(Load_Named_Dataset(), 1);
  EXPECT_EQ(Payload_In, "drei");

  // Remove B and rename A; nothing reaches the file before the write.
  const std::string saved = Content();
  const unsigned long time_a = Named_Dataset_List().entries[static_cast<std::size_t>(Index_Of("Wand A"))].time;
  Select_Named_Dataset(Index_Of("Wand B"));
  Remove_Named_Dataset();
  Select_Named_Dataset(Index_Of("Wand A"));
  EXPECT_EQ(Rename_Named_Dataset("  Keller Ost "), 1);
  EXPECT_TRUE(Named_Dataset_List_Changed());
  EXPECT_EQ(Content(), saved);
  EXPECT_EQ(Write_Named_Dataset_File("STBEM_DATA", nullptr), 1);
  EXPECT_FALSE(Named_Dataset_List_Changed());
  EXPECT_EQ(Content(), "##### STBEM_DATA\n~~~~~ Keller Ost\n~~~~~ " + std::to_string(time_a) + "\nwert drei\n\n");
  Open();
  Select_Named_Dataset(Index_Of("Keller Ost"));
  EXPECT_EQ(Load_Named_Dataset(), 1);
  EXPECT_EQ(Payload_In, "drei");
}

TEST_F(NamedDatasetTest, OtherKindsSurviveEveryRewriteByteForByte) {
  Put(Other_Record);
  Open();
  ASSERT_EQ(Named_Dataset_List().entries.size(), 1u);
  EXPECT_EQ(Named_Dataset_List().entries[0].state, NDS_OTHER_KIND);
  EXPECT_TRUE(Shown().empty());  // the same name under another kind is not this kind's record
  EXPECT_EQ(Save_Named_Dataset("STBEM_DATA", "Erster"), 1);  // no question: another kind
  EXPECT_FALSE(Logged("existiert bereits!"));
  Open();
  EXPECT_EQ(Save_Named_Dataset("STBEM_DATA", "Zweiter"), 1);
  Open();
  Select_Named_Dataset(Index_Of("Erster"));
  Remove_Named_Dataset();
  Select_Named_Dataset(Index_Of("Zweiter"));
  Rename_Named_Dataset("Dritter");
  EXPECT_EQ(Write_Named_Dataset_File("STBEM_DATA", nullptr), 1);
  const std::string now = Content();
  EXPECT_EQ(now.rfind(Other_Record, 0), 0u) << now;
  Open();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Dritter"}));
  EXPECT_EQ(Named_Dataset_List().entries.size(), 2u);
}

TEST_F(NamedDatasetTest, RemovalMovesTheSelectionAndEqualNamesAfterRenamingBothStay) {
  Open();
  for (const char* n : {"a", "b", "c"}) {
    ASSERT_EQ(Save_Named_Dataset("STBEM_DATA", n), 1);
    Open();
  }
  Select_Named_Dataset(Index_Of("b"));
  Remove_Named_Dataset();
  EXPECT_EQ(Named_Dataset_Selection(), Index_Of("c"));  // the next one
  Remove_Named_Dataset();
  EXPECT_EQ(Named_Dataset_Selection(), Index_Of("a"));  // the last one removed: the one before
  Remove_Named_Dataset();
  EXPECT_EQ(Named_Dataset_Selection(), -1);

  Open();  // removals never written: all three are back
  EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "b", "c"}));
  Select_Named_Dataset(Index_Of("a"));
  Rename_Named_Dataset("gleich");
  Select_Named_Dataset(Index_Of("b"));
  Rename_Named_Dataset("gleich");
  EXPECT_EQ(Rename_Named_Dataset("   "), 0);  // no readable name: nothing changes
  ASSERT_EQ(Write_Named_Dataset_File("STBEM_DATA", nullptr), 1);
  Open();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"gleich", "gleich", "c"}));
}

TEST_F(NamedDatasetTest, EmptyOrUnreadableNameIsRefusedWithAMessage) {
  Open();
  for (const char* n : {"", "      ", "zwei\nZeilen"}) {
    QWT_Clear_Message_Log();
    EXPECT_EQ(Save_Named_Dataset("STBEM_DATA", n), 0);
    EXPECT_TRUE(Logged("Bitte geben Sie einen lesbaren Namen"));
  }
  EXPECT_FALSE(fs::exists(file));
}

// Damaged files: each is listed as far as it can be read, refused for every rewrite with a message
// naming the line, and left byte for byte as it was.
TEST_F(NamedDatasetTest, DamagedFileIsRefusedAndLeftIntact) {
  const std::string good = "##### STBEM_DATA\n~~~~~ Gut\n~~~~~ 1000\nwert gut\n\n";
  struct Case {
    const char* what;
    std::string text;
    int line;
  } cases[] = {
      {"text before the first record", "Notiz des Anwenders\n" + good, 1},
      {"head without a name line", good + "##### STBEM_DATA\nwert x\n\n", 7},
      {"unreadable time", good + "##### STBEM_DATA\n~~~~~ Neu\n~~~~~ gestern\nwert x\n\n", 8},
      {"name too long", good + "##### STBEM_DATA\n~~~~~ " + std::string(49, 'n') + "\n~~~~~ 5\nwert x\n\n", 7},
      {"binary bytes", good + std::string("\0\0\x01", 3), 1},
      {"file cut inside a head", good + "##### STBEM_DATA\n~~~~~ Halb", 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QWT_Reset();
    Put(c.text);
    Open();
    EXPECT_EQ(Named_Dataset_List().damaged_line, c.line);
    EXPECT_TRUE(Logged("ist beschädigt (Zeile "_cp + std::to_string(c.line)));
    // What can be read can still be loaded.
    Select_Named_Dataset(Index_Of("Gut"));
    EXPECT_EQ(Load_Named_Dataset(), 1);
    EXPECT_EQ(Payload_In, "gut");
    // Saving, and writing a removal, are refused.
    EXPECT_EQ(Save_Named_Dataset("STBEM_DATA", "Neuer"), 0);
    Remove_Named_Dataset();
    EXPECT_EQ(Write_Named_Dataset_File("STBEM_DATA", nullptr), 0);
    EXPECT_TRUE(Logged("nicht überschrieben"_cp));
    EXPECT_EQ(Content(), c.text);
    EXPECT_FALSE(fs::exists(file.string() + "~"));
  }
}

TEST_F(NamedDatasetTest, FailedWriteKeepsTheOldFileAndTheRecordToBeOverwritten) {
  Open();
  ASSERT_EQ(Save_Named_Dataset("STBEM_DATA", "Wand A"), 1);
  const std::string before = Content();
  Open();
  // The temporary file cannot be created: a folder stands in its place.
  fs::create_directory(file.string() + "~");
  Payload_Out = "neu";
  Script("answer yes\n");
  EXPECT_EQ(Save_Named_Dataset("STBEM_DATA", "Wand A"), 0);
  EXPECT_TRUE(Logged("konnte nicht geschrieben werden."));
  EXPECT_EQ(Content(), before);
  // The record the save meant to replace is still listed, so a later write cannot drop it.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Wand A"}));
  fs::remove(file.string() + "~");
  EXPECT_EQ(Save_Named_Dataset("STBEM_DATA", "Wand B"), 1);
  Open();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Wand A", "Wand B"}));
}

TEST_F(NamedDatasetTest, FileChangedSinceTheListWasReadIsNotReplaced) {
  Open();
  ASSERT_EQ(Save_Named_Dataset("STBEM_DATA", "Wand A"), 1);
  Open();
  const std::string other = Content() + "##### STBEM_DATA\n~~~~~ Von anderswo\n~~~~~ 7\nwert x\n\n";
  Put(other);
  EXPECT_EQ(Save_Named_Dataset("STBEM_DATA", "Wand B"), 0);
  EXPECT_TRUE(Logged("verändert"_cp));
  EXPECT_EQ(Content(), other);
}

TEST_F(NamedDatasetTest, NoFileWithoutDramOrProgramString) {
  ::unsetenv("QWT_PROGRAMSTRING");
  Open();
  EXPECT_TRUE(Named_Dataset_List().entries.empty());
  EXPECT_EQ(Save_Named_Dataset("STBEM_DATA", "Wand A"), 0);
  EXPECT_TRUE(Logged("(DRAM) oder der Programmname fehlt"));
  EXPECT_TRUE(fs::is_empty(dram));
}

TEST_F(NamedDatasetTest, UnreadablePayloadIsNotReportedAsLoaded) {
  Put("##### STBEM_DATA\n~~~~~ Kaputt\n~~~~~ 5\nunsinn\n\n");
  Open();
  Select_Named_Dataset(Index_Of("Kaputt"));
  EXPECT_EQ(Load_Named_Dataset(), 0);
  EXPECT_TRUE(Logged("konnte nicht gelesen werden."));
}

// ---- The dialog, driven by a script ----

struct Layout {
  int x, y, x2, y2;
  std::string At(int px, int py) const {
    return "click " + std::to_string(x + px) + " " + std::to_string(y + py) + "\n";
  }
  // The n-th shown entry of the list (the list starts at (x + 23, y + 103), one entry per 31 pixels).
  std::string Entry(int n) const { return At(23 + 60, 103 + 24 + 31 * n + 2); }
  std::string Name_Field() const { return At(60, y2 - y - 70); }
};

Layout Dialog_Layout() {
  const int h = NPIXEL_Y > 600 ? 561 : NPIXEL_Y - 40;
  const int x = NPIXEL_X / 2 - 232, y = NPIXEL_Y / 2 - h / 2;
  return {x, y, x + 464, y + h};
}

TEST_F(NamedDatasetTest, DialogSavesLoadsRemovesAndRenames) {
  Put(Other_Record + "##### STBEM_DATA\n~~~~~ Wand A\n~~~~~ 1717423500\nwert a\n\n"
                     "##### STBEM_DATA\n~~~~~ Wand B\n~~~~~ 1717427100\nwert b\n\n");
  const Layout l = Dialog_Layout();

  // 1. "speichern": picking an entry puts its name into the field; a new name is typed and saved.
  Script("snapshot nds_save\n" + l.Entry(1) + "snapshot nds_save_picked\n" + l.Name_Field() +
         "type   Wand C  \n" + "snapshot nds_save_typed\n" + "press 11\n");
  Payload_Out = "c";
  EXPECT_EQ(Edit_Named_Datasets("STBEM_DATA", "Stb-Nachweisparameter", 3, Read_Payload, Write_Payload), 0);
  EXPECT_EQ(QWT_Script_Unused_Count(), 0);
  EXPECT_TRUE(Logged("sheet \"Stb-Nachweisparameter speichern und laden\" shown"));
  EXPECT_NE(Content().find("~~~~~ Wand C\n"), std::string::npos);
  EXPECT_EQ(Content().rfind(Other_Record, 0), 0u);

  // 2. "laden": the second entry is loaded.
  Script("press 10002\nsnapshot nds_load\n" + l.Entry(1) + "snapshot nds_load_picked\npress 21\n");
  EXPECT_EQ(Edit_Named_Datasets("STBEM_DATA", "Stb-Nachweisparameter", 3, Read_Payload, Write_Payload), 1);
  EXPECT_EQ(Payload_In, "b");
  EXPECT_EQ(QWT_Script_Unused_Count(), 0);

  // 3. "bearbeiten" (the tab remembered is "laden"): remove A, rename C, OK writes both.
  Script("press 10003\n" + l.Entry(0) + "press 22\nsnapshot nds_edit_removed\n" + l.Entry(1) +
         "press 23\nsnapshot nds_rename\nclick " + std::to_string(NPIXEL_X / 2 - 215 + 60) + " " +
         std::to_string(NPIXEL_Y / 2 - 70 + 72) + "\ntype Keller Ost\npress 2\nsnapshot nds_edit_renamed\npress 4\n");
  EXPECT_EQ(Edit_Named_Datasets("STBEM_DATA", "Stb-Nachweisparameter", 3, Read_Payload, Write_Payload), 0);
  EXPECT_EQ(QWT_Script_Unused_Count(), 0);
  Open();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Wand B", "Keller Ost"}));
  EXPECT_EQ(Content().rfind(Other_Record, 0), 0u);

  // 4. Break drops a removal.
  const std::string before = Content();
  Script(l.Entry(0) + "press 22\npress 1\n");
  EXPECT_EQ(Edit_Named_Datasets("STBEM_DATA", "Stb-Nachweisparameter", 3, Read_Payload, Write_Payload), 0);
  EXPECT_EQ(Content(), before);
  EXPECT_EQ(QWT_Script_Unused_Count(), 0);

  // The list highlights the picked entry: the row's pixels left of the name turn green.
  qwt_test::Png plain(dir / "nds_save.png"), picked(dir / "nds_save_picked.png");
  ASSERT_TRUE(plain.Ok());
  ASSERT_TRUE(picked.Ok());
  const int hx = l.x + 23 + 200, hy = l.y + 103 + 24 + 31 + 12;
  EXPECT_NE(plain.At(hx, hy), picked.At(hx, hy));
  fs::create_directories(UI_SNAPSHOT_KEEP_DIR);
  for (const char* n : {"nds_save", "nds_save_picked", "nds_save_typed", "nds_load", "nds_load_picked",
                        "nds_edit_removed", "nds_rename", "nds_edit_renamed"})
    fs::copy_file(dir / (std::string(n) + ".png"), fs::path(UI_SNAPSHOT_KEEP_DIR) / (std::string(n) + ".png"),
                  fs::copy_options::overwrite_existing);
}

}  // namespace
