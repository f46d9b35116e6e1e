// Listing ("NWLB.ZEV") and export (".EX2") of chosen result points: numbers sorted and
// filtered, headings, assembly in ascending order, and a run without any numbers.
#include <gtest/gtest.h>
#include "extremes/reset_fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "base/working_files.h"
#include "case_folder.h"
#include "extremes/appextr_run.h"
#include "extremes/block_files.h"
#include "extremes/listing_output.h"
#include "extremes/result_objects.h"
#include "extremes/run_outputs.h"
#include "extremes/xtr_info.h"

namespace {

namespace fs = std::filesystem;

class ListingOutput : public extremes_test::ExtremesResetTest {
 protected:
  void SetUp() override {
    ExtremesResetTest::SetUp();
    old_dir_ = fs::current_path();
    dir_ = kw_test::Case_Folder("listing");
    fs::create_directories(dir_);
    fs::current_path(dir_);
    Set_File_Prefix("W01");
  }
  void TearDown() override {
    Reset_Listing_Output();
    Free_Xtr_Arrays();
    Set_File_Prefix(nullptr);
    fs::current_path(old_dir_);
    fs::remove_all(dir_);
    ExtremesResetTest::TearDown();
  }
  std::string Lesen(const std::string& suffix) const {
    std::ifstream in(dir_ / ("W01" + suffix), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  fs::path old_dir_, dir_;
};

// Design information without listing or export numbers: no block file, no output file.
TEST_F(ListingOutput, NothingToDo) {
  EXPECT_EQ(Init_Listing_Output(nullptr, 0, nullptr, 0), 0);
  const int negativ[] = {-1, -5};
  EXPECT_EQ(Init_Export_Output(negativ, 2, nullptr, 0), 0);
  EXPECT_FALSE(fs::exists(dir_ / ("W01" + std::string(NWDP_FILE))));
  EXPECT_EQ(Write_Listing_File(nullptr, 0), 0);
  EXPECT_EQ(Write_Export_File(nullptr, 0, nullptr, nullptr), 0);
  EXPECT_FALSE(fs::exists(dir_ / "W01NWLB.ZEV"));
  EXPECT_FALSE(fs::exists(dir_ / "W01.EX2"));
}

// Listing numbers 7 and 3 (and a negative one, left out): "NWLB.ZEV" holds point 3 before 7.
TEST_F(ListingOutput, ListingInAscendingOrder) {
  const int punkte[] = {7, -1, 3};
  ASSERT_EQ(Init_Listing_Output(punkte, 3, nullptr, 0), 1);
  EXPECT_EQ(Get_Listing_State().points, (std::vector<int>{3, 7}));
  char kopf[120];
  for (int i : {0, 2}) {
    Format_Listing_Point_Heading(kopf, sizeof kopf, punkte[i], 12, 0.5 * punkte[i]);
    ASSERT_EQ(Begin_Listing_Entry(punkte[i], LISTING_KIND_POINT, kopf), 1);
    std::fprintf(Open_NWDP(nullptr), "Text %d\n", punkte[i]);
  }
  ASSERT_EQ(Write_Listing_File(nullptr, 0), 1);
  EXPECT_EQ(Lesen("NWLB.ZEV"),
            "\n#CONTENTS\n Detailnachweispunkt 3:  Stab 12 bei s = 1.50 m\n\nText 3\n"
            "\n#CONTENTS\n Detailnachweispunkt 7:  Stab 12 bei s = 3.50 m\n\nText 7\n");
  EXPECT_FALSE(fs::exists(dir_ / ("W01" + std::string(NWDP_FILE))));
  EXPECT_FALSE(Get_Listing_State().ready);
}

TEST_F(ListingOutput, NodeHeadingsAndExport) {
  char kopf[120];
  const double xyz[3] = {1.0, 2.5, 3.0};
  Format_Listing_Node_Heading(kopf, sizeof kopf, 4, xyz, 2);
  EXPECT_STREQ(kopf, "Detailnachweisknoten 4 bei x = 1.00 m, y = 2.50 m");
  const int punkte[] = {2};
  ASSERT_EQ(Init_Export_Output(punkte, 1, nullptr, 0), 1);
  ASSERT_EQ(Write_Export_Point(2, 5, 0, 1.25, nullptr), 1);
  Begin_NWEP_Block(2, 0, LISTING_KIND_POINT);
  std::fprintf(Open_NWEP(nullptr), "Werte 2\n");
  ASSERT_EQ(Write_Export_File(nullptr, 0, nullptr, nullptr), 1);
  const std::string t = Lesen(".EX2");
  const std::size_t h = t.find("#DXP_HEADER"), e = t.find("#DXP_EINWNCHW"), o = t.find("#DXP_OBJECTS"),
                    p = t.find("#DXP_PARAM");
  ASSERT_NE(h, std::string::npos);
  EXPECT_LT(h, e);
  EXPECT_LT(e, o);
  EXPECT_LT(o, p);
  EXPECT_NE(t.find("Punkt 2: Stab 5 bei s = 1.25 m"), std::string::npos) << t;
  EXPECT_NE(t.find("Werte 2\n", p), std::string::npos);
}

// The places of a group run (start, points, one design check, end) over design information
// whose pairs number two points for the listing (7 and 3, one point without) and one for the
// export: the listing holds each numbered point's heading and the closing texts of the check in
// ascending order; the export names its point; no block or scratch file is left behind.
// Without any pair the same run writes no file at all.
TEST_F(ListingOutput, PlacesOfAGroupRun) {
  struct Fall {
    std::vector<int> liste, export_nr;
    bool listing, export_datei;
  };
  const Fall faelle[] = {
      {{7, -1, 3}, {-1, 4, -1}, true, true},
      {{-1, -1, -1}, {-1, -1, -1}, false, false},
  };
  for (const Fall& f : faelle) {
    Free_Xtr_Arrays();
    XtrTeil& p = Xtr_Info().punkte;
    p.anzahl = 3;
    p.werte_je_satz = 1;
    p.satz_nummer = {1, -1, 2};
    p.werte = {0.0f, 1.5f, 3.0f};
    p.liste = f.liste;
    p.export_nr = f.export_nr;
    p.liste_paare = f.listing ? 2 : 0;
    p.export_paare = f.export_datei ? 1 : 0;
    Run_Outputs_Begin();
    Run_Outputs_Points(nullptr);
    Run_Outputs_Check_Begin(nullptr, nullptr, nullptr, -1);
    Run_Outputs_Check_End(nullptr, nullptr, nullptr, nullptr, -1);
    Run_Outputs_End();
    const std::string t = Lesen("NWLB.ZEV");
    if (f.listing) {
      const std::size_t drei = t.find("Detailnachweispunkt 3:  Stab 2 bei s = 3.00 m");
      const std::size_t sieben = t.find("Detailnachweispunkt 7:  Stab 1 bei s = 0.00 m");
      ASSERT_NE(drei, std::string::npos) << t;
      ASSERT_NE(sieben, std::string::npos) << t;
      EXPECT_LT(drei, sieben);
      // Each numbered point: the check's scratch text and its closing text.
      std::size_t ende = 0;
      for (std::size_t at = t.find("#END_OF_TEXT"); at != std::string::npos; at = t.find("#END_OF_TEXT", at + 1))
        ++ende;
      EXPECT_EQ(ende, 4u) << t;
      EXPECT_EQ(t.find("Detailnachweispunkt -1"), std::string::npos);
    } else {
      EXPECT_TRUE(t.empty());
    }
    const std::string e = Lesen(".EX2");
    if (f.export_datei)
      EXPECT_NE(e.find("Punkt 4: Stab 1 bei s = 1.50 m"), std::string::npos) << e;
    else
      EXPECT_TRUE(e.empty());
    for (const char* rest : {NWDP_FILE, NWEP_FILE, LISTING_SCRATCH, EXPORT_SCRATCH})
      EXPECT_FALSE(fs::exists(dir_ / ("W01" + std::string(rest)))) << rest;
    fs::remove(dir_ / "W01NWLB.ZEV");
    fs::remove(dir_ / "W01.EX2");
  }
}

// A host that installs every listing and export hook. What each hook receives is logged as
// "slot:arguments"; the headings and the "inside" hooks write into the open block, so their
// text shows where the blocks land.
std::vector<std::string>& Hook_Protokoll() {
  static std::vector<std::string> log;
  return log;
}
void Protokoll(int slot, const std::string& text) {
  Hook_Protokoll().push_back(std::to_string(slot) + ":" + text);
}

NachweisDaten* const HOST_NWDATA = reinterpret_cast<NachweisDaten*>(0x1000);
void* const HOST_USER = reinterpret_cast<void*>(0x2000);

template <int Slot>
int Host_Kopf(char* text, int size, int index, int number, int looked_up, const float* values) {
  Protokoll(Slot, std::to_string(size) + "," + std::to_string(index) + "," + std::to_string(number) + "," +
                      std::to_string(looked_up) + "," +
                      std::to_string(values != nullptr ? values[0] : -1.0f));
  std::snprintf(text, static_cast<std::size_t>(size), "Host %d/%d", Slot, number);
  return 1;
}
template <int Slot>
int Host_Index(int index) {
  Protokoll(Slot, std::to_string(index));
  return 1;
}
template <int Slot>
int Host_Nachweis(int index, NachweisDaten* nwdata, NwNachweis* check, void* user, int variant) {
  Protokoll(Slot, std::to_string(index) + (nwdata == HOST_NWDATA ? ",nwdata" : ",?") +
                      (check == nullptr ? ",-" : ",?") + (user == HOST_USER ? ",user," : ",?,") +
                      std::to_string(variant));
  return 1;
}
template <int Slot>
int Host_Extreme(int flags, int n_base, const double* base_min, const double* base_max, int n_check,
                 const double*, const double*) {
  Protokoll(Slot, std::to_string(flags) + "," + std::to_string(n_base) + "," + std::to_string(base_min[0]) +
                      "," + std::to_string(base_max[0]) + "," + std::to_string(n_check));
  return 1;
}
template <int Slot>
int Host_Ergebnis(int index, const ExtrBlockView* block, NwNachweis*, ExtrInfoTable*) {
  Protokoll(Slot, std::to_string(index) + "," + std::to_string(block->components));
  return 1;
}
template <int Slot>
int Host_Summe(int index, int flags, const double* row, ExtrInfoTable*) {
  Protokoll(Slot, std::to_string(index) + "," + std::to_string(flags) + "," + std::to_string(row[0]));
  return 1;
}

// An export hook and its listing twin.
template <int Export, class Hook>
void Host_Paar(Hook export_hook, Hook listing_hook) {
  static_assert(LISTING_SLOT_OFFSET == 17);
  Set_Appextr_Hook(Export, export_hook);
  Set_Appextr_Hook(Export + LISTING_SLOT_OFFSET, listing_hook);
}

// A group run over three points (listing numbers 7, -, 3; export number 4 on the second) and
// one node (listing 5, export 6) with the host's hooks installed: each hook is called with the
// point's or node's index, number, looked-up number and first value, the check data, the
// stage's user data and variant index, the MIN/MAX blocks and the row of the group result; the
// host's headings replace the default ones in "NWLB.ZEV" and name the export objects.
TEST_F(ListingOutput, HostHooksOfAGroupRun) {
  Hook_Protokoll().clear();
  XtrTeil& p = Xtr_Info().punkte;
  p.anzahl = 3;
  p.werte_je_satz = 1;
  p.satz_nummer = {1, -1, 2};
  p.werte = {0.0f, 1.5f, 3.0f};
  p.liste = {7, -1, 3};
  p.export_nr = {-1, 4, -1};
  p.liste_paare = 2;
  p.export_paare = 1;
  XtrTeil& k = Xtr_Info().knoten;
  k.anzahl = 1;
  k.werte_je_satz = 3;
  k.satz_nummer = {9};
  k.werte = {2.0f, 0.0f, 4.0f};
  k.liste = {5};
  k.export_nr = {6};
  k.liste_paare = 1;
  k.export_paare = 1;
  Set_Appextr_Hook(APPEXTR_NODE_HEADING, Host_Kopf<APPEXTR_NODE_HEADING>);
  Set_Appextr_Hook(APPEXTR_POINT_HEADING, Host_Kopf<APPEXTR_POINT_HEADING>);
  Host_Paar<13>(Host_Index<13>, Host_Index<13 + 17>);
  Host_Paar<14>(Host_Index<14>, Host_Index<14 + 17>);
  Host_Paar<22>(Host_Index<22>, Host_Index<22 + 17>);
  Host_Paar<23>(Host_Index<23>, Host_Index<23 + 17>);
  Host_Paar<8>(Host_Nachweis<8>, Host_Nachweis<8 + 17>);
  Host_Paar<9>(Host_Nachweis<9>, Host_Nachweis<9 + 17>);
  Host_Paar<19>(Host_Nachweis<19>, Host_Nachweis<19 + 17>);
  Host_Paar<20>(Host_Nachweis<20>, Host_Nachweis<20 + 17>);
  Host_Paar<17>(Host_Extreme<17>, Host_Extreme<17 + 17>);
  Host_Paar<21>(Host_Ergebnis<21>, Host_Ergebnis<21 + 17>);
  Host_Paar<16>(Host_Summe<16>, Host_Summe<16 + 17>);

  // One check result with one base component per point: MIN block then MAX block per row.
  double blocks[3][2] = {{-1.0, 1.0}, {-2.0, 2.0}, {-3.0, 3.0}};
  int flags[3] = {0, 5, 6};
  NachweisResult result{};
  result.done = 1;
  result.base_block = {&blocks[0][0], 3, 1, 2, 0, 1};
  result.check_block = {&blocks[0][0], 3, 0, 2, 0, 1};
  result.flags = flags;
  double rows[3] = {10.0, 20.0, 30.0};
  NachweisGruppeResult group{};
  group.done = 1;
  group.values = {rows, 3, 1, 1};
  group.flags = flags;

  Run_Outputs_Begin();
  Run_Outputs_Points(&group);
  Run_Outputs_Check_Begin(HOST_NWDATA, nullptr, HOST_USER, -1);
  Run_Outputs_Check_End(HOST_NWDATA, nullptr, &result, HOST_USER, -1);
  Run_Outputs_Summary(&group);
  Run_Outputs_End();

  // Points 0 and 2 carry listing numbers, point 1 the export number; node 0 both.
  const std::vector<std::string> erwartet = {
      // group run: listing and export of the points, then of the node
      "1:100,0,7,1,0.000000",
      "40:0",
      "39:0",
      "1:100,1,4,1,1.500000",
      "22:1",
      "23:1",
      "1:100,2,3,2,3.000000",
      "40:2",
      "39:2",
      "0:100,0,5,9,2.000000",
      "31:0",
      "30:0",
      "0:100,0,6,9,2.000000",
      "13:0",
      "14:0",
      // start of the check: listing points, listing node, export point, export node
      "37:0,nwdata,-,user,-1",
      "36:0,nwdata,-,user,-1",
      "37:2,nwdata,-,user,-1",
      "36:2,nwdata,-,user,-1",
      "25:0,nwdata,-,user,-1",
      "20:1,nwdata,-,user,-1",
      "19:1,nwdata,-,user,-1",
      "8:0,nwdata,-,user,-1",
      // end of the check: point 0 has flag word 0, so no MIN/MAX blocks for it
      "38:0,1",
      "34:6,2,-3.000000,3.000000,1",
      "38:2,1",
      "26:0,nwdata,-,user,-1",
      "17:5,2,-2.000000,2.000000,1",
      "21:1,1",
      "9:0,nwdata,-,user,-1",
      // summary: points with a number and a non-zero flag word
      "16:1,5,20.000000",
      "33:2,6,30.000000",
  };
  EXPECT_EQ(Hook_Protokoll(), erwartet);
  const std::string t = Lesen("NWLB.ZEV");
  const std::size_t drei = t.find("\n#CONTENTS\n Host 1/3\n"), sieben = t.find("\n#CONTENTS\n Host 1/7\n"),
                    knoten = t.find("\n#CONTENTS\n Host 0/5\n");
  ASSERT_NE(drei, std::string::npos) << t;
  EXPECT_LT(drei, sieben);
  EXPECT_LT(sieben, knoten);
  EXPECT_EQ(t.find("Detailnachweis"), std::string::npos) << t;
  const std::string e = Lesen(".EX2");
  EXPECT_NE(e.find("Host 1/4"), std::string::npos) << e;
  EXPECT_NE(e.find("Host 0/6"), std::string::npos) << e;
}

}  // namespace
