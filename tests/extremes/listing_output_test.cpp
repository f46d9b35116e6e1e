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
#include "extremes/block_files.h"
#include "extremes/listing_output.h"
#include "extremes/run_outputs.h"
#include "extremes/xtr_info.h"
#include "case_folder.h"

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
    Run_Outputs_Check_Begin(nullptr);
    Run_Outputs_Check_End(nullptr, nullptr);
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

}  // namespace
