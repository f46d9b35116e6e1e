// Design information files of a wall-like beam run: "sys2.xtr" with the result points of the
// wall strip and "sys4.xtr" with its supports, written and read back; failed writes, removal of
// the run files, result blocks from the analysis's tables and the count of load collectives.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "checks/xtr_datei.h"
#include "extremes/app_result_block.h"
#include "extremes/xtr_info.h"
#include "wand_modell.h"

namespace {

using namespace wand_test;

// Result points of a 3 m wall strip in two sections (0 .. 1.5, 1.5 .. 3 m, 0.5 m apart): a point
// between two neighbours of its own section is +1, a section end -1.
const std::vector<double> X = {0.0, 0.5, 1.0, 1.5, 1.5, 2.0, 2.5, 3.0};
int Punkt(int i, int* key, double* w, void*) {
  const bool innen = i != 0 && i != 3 && i != 4 && i != 7;
  *key = innen ? 1 : -1;
  w[0] = X[static_cast<std::size_t>(i)];
  return 1;
}
// Supports at the foot (relative 0), at the top (1) and one between.
const double Lager_X[] = {0.0, 3.0, 1.2};
int Lager(int i, int* key, double* w, void*) {
  *key = i == 0 ? -1 : i == 1 ? -2 : -(i + 101);
  w[0] = Lager_X[i];
  return 1;
}

class XtrDatei : public Arbeitsordner {
 protected:
  void SetUp() override {
    Arbeitsordner::SetUp();
    Free_Xtr_Arrays();
  }
  void TearDown() override {
    Free_Xtr_Arrays();
    Arbeitsordner::TearDown();
  }
  int Lies(const char* name, int m) {
    Set_Xtr_Values_Per_Point(m);
    Free_Xtr_Arrays();
    FILE* f = Open_Memory_Run_File(name, "rb", FILE_OWNER_PROGRAM);
    if (f == nullptr) return -1;
    const int r = Read_Xtr_File(f, name);
    Close_Owned_File(f);
    return r;
  }
  XtrKeyDescriptor sys2_{1, 8, 1, 0, Punkt, nullptr, nullptr};
  XtrKeyDescriptor sys4_{3, 3, 9, 0, Lager, nullptr, nullptr};
};

TEST_F(XtrDatei, WallFilesRoundTrip) {
  ASSERT_EQ(Write_Xtr_File(XTR_SCHNITTGROESSEN, &sys2_), 1);
  ASSERT_EQ(Write_Xtr_File(XTR_LAGER, &sys4_), 1);
  // Held in memory: nothing is made on disk.
  EXPECT_FALSE(fs::exists(Datei("sys2.xtr")));
  EXPECT_FALSE(fs::exists(Datei("sys4.xtr")));
  const std::string b = Lies_Laufdatei("sys2.xtr");
  // 16 bytes of header, 8 records of 4 + 4 bytes, the pair count, the 12 bytes of the seal.
  ASSERT_EQ(b.size(), 16U + 8U * 8U + 4U + 12U);
  EXPECT_EQ(b.substr(0, 16), std::string("\x01\0\0\0\x08\0\0\0\0\0\0\0\0\0\0\0", 16));
  EXPECT_EQ(b.substr(16, 8), std::string("\xFF\xFF\xFF\xFF\0\0\0\0", 8));  // key -1, x 0.0f
  ASSERT_EQ(Lies("sys2.xtr", 1), 1);
  const XtrTeil& p = Xtr_Info().punkte;
  ASSERT_EQ(p.anzahl, 8);
  EXPECT_EQ(p.satz_nummer[1], 1);
  EXPECT_EQ(p.satz_nummer[3], -1);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(p.werte[static_cast<std::size_t>(i)], static_cast<float>(X[static_cast<std::size_t>(i)]));
  ASSERT_EQ(Lies("sys4.xtr", 9), 1);
  const XtrTeil& l = Xtr_Info().punkte;
  ASSERT_EQ(l.anzahl, 3);
  EXPECT_EQ(l.satz_nummer[2], -103);
  EXPECT_FLOAT_EQ(l.werte[9 * 2], 1.2F);
  EXPECT_FLOAT_EQ(l.werte[9 * 2 + 8], 0.0F);
  EXPECT_EQ(l.nummern, (std::vector<int>{1, 2, 103}));
}

TEST_F(XtrDatei, EmptyDescriptorGivesHeaderAndPairCount) {
  XtrKeyDescriptor leer{0, 0, 1, 0, nullptr, nullptr, nullptr};
  ASSERT_EQ(Write_Xtr_File(XTR_SCHNITTGROESSEN, &leer), 1);
  EXPECT_EQ(Lies_Laufdatei("sys2.xtr").size(), 20U + 12U);
  EXPECT_EQ(Lies("sys2.xtr", 1), 1);
  EXPECT_EQ(Xtr_Point_Count(), 0);
}

// A failed write leaves no file, not even the one of an earlier run, and says so.
TEST_F(XtrDatei, FailedWriteLeavesNoStaleFile) {
  ASSERT_EQ(Write_Xtr_File(XTR_SCHNITTGROESSEN, &sys2_), 1);
  XtrKeyDescriptor kaputt = sys2_;
  kaputt.row = [](int i, int* key, double* w, void* u) { return i < 5 ? Punkt(i, key, w, u) : 0; };
  QWT_Clear_Message_Log();
  EXPECT_EQ(Write_Xtr_File(XTR_SCHNITTGROESSEN, &kaputt), 0);
  EXPECT_FALSE(Laufdatei_Da("sys2.xtr"));
  ASSERT_FALSE(QWT_Message_Log().empty());
  EXPECT_EQ(QWT_Message_Log().back(), "Fehler beim Schreiben der Datei sys2.xtr.");
  EXPECT_EQ(Write_Xtr_File(XTR_SCHNITTGROESSEN, nullptr), 0);
  EXPECT_EQ(Write_Xtr_File(nullptr, &sys2_), 0);
}

TEST_F(XtrDatei, CutDamagedAndStaleFilesAreRefused) {
  ASSERT_EQ(Write_Xtr_File(XTR_LAGER, &sys4_), 1);
  const std::string gut = Lies_Laufdatei("sys4.xtr");
  for (std::size_t n : {std::size_t{4}, std::size_t{20}, gut.size() / 2, gut.size() - 12, gut.size() - 2}) {
    Schreibe_Laufdatei("sys4.xtr", gut.substr(0, n));
    EXPECT_EQ(Lies("sys4.xtr", 9), 0) << n;
    EXPECT_EQ(Xtr_Point_Count(), 0);
  }
  for (std::size_t at = 0; at < gut.size(); at += 7) {
    std::string k = gut;
    k[at] = static_cast<char>(k[at] ^ 0x01);
    Schreibe_Laufdatei("sys4.xtr", k);
    EXPECT_EQ(Lies("sys4.xtr", 9), 0) << at;
  }
  Schreibe_Laufdatei("sys4.xtr", gut);
  EXPECT_EQ(Lies("sys4.xtr", 9), 1);
  New_Run_File_Stamp();  // the next run: this file is left over
  QWT_Clear_Message_Log();
  EXPECT_EQ(Lies("sys4.xtr", 9), 0);
  EXPECT_EQ(QWT_Message_Log().back(), "Die Datei sys4.xtr stammt aus einer fr\x81heren Berechnung und wird nicht gelesen.");
}

// "*.XTR" removes the run files whatever the case of their names: those in memory and those on
// disk (a pass's "temp.xtr", a file left by an earlier run), and nothing else.
TEST_F(XtrDatei, RunFilesAreRemovedWhateverTheirCase) {
  ASSERT_EQ(Write_Xtr_File(XTR_SCHNITTGROESSEN, &sys2_), 1);
  ASSERT_EQ(Write_Xtr_File("SYS4.XTR", &sys4_), 1);
  EXPECT_EQ(Lies("sys4.xtr", 9), 1);  // the same file whatever the case of the name
  Schreibe(Datei("temp.XTR"), "x");
  Schreibe(Datei("keep.txt"), "x");
  Schreibe_Laufdatei("NWIN.TMP", "x");
  EXPECT_EQ(Remove_Xtr_Files(), 3);
  EXPECT_FALSE(Laufdatei_Da("sys2.xtr"));
  EXPECT_FALSE(Laufdatei_Da("sys4.xtr"));
  EXPECT_FALSE(fs::exists(Datei("temp.XTR")));
  EXPECT_TRUE(fs::exists(Datei("keep.txt")));
  EXPECT_TRUE(Laufdatei_Da("NWIN.TMP"));
  EXPECT_EQ(Lies("sys2.xtr", 1), -1);
}

// The listings of an earlier run go in the same look at the folder as the extreme-value files;
// only the latter are counted, and empty patterns are passed over.
TEST_F(XtrDatei, FurtherPatternsGoInTheSamePass) {
  ASSERT_EQ(Write_Xtr_File(XTR_SCHNITTGROESSEN, &sys2_), 1);
  for (const char* name : {"temp.XTR", "a.pvw", "_PVW.ZEV", "nwlb.zev", "keep.txt"}) Schreibe(Datei(name), "x");
  const char* const also[] = {"*.PVW", "_PVW.ZEV", "", "NWLB.ZEV"};
  QWT_Clear_Message_Log();
  EXPECT_EQ(Remove_Xtr_Files(also), 2);
  for (const char* name : {"temp.XTR", "a.pvw", "_PVW.ZEV", "nwlb.zev"}) EXPECT_FALSE(fs::exists(Datei(name))) << name;
  EXPECT_FALSE(Laufdatei_Da("sys2.xtr"));
  EXPECT_TRUE(fs::exists(Datei("keep.txt")));
  EXPECT_TRUE(QWT_Message_Log().empty());
}

// Two load cases (sources) of internal forces (M, V) at three points.
struct Tabelle {
  double werte[2][3][2] = {{{1, 2}, {3, 4}, {5, 6}}, {{-1, -2}, {-3, -4}, {-5, -6}}};
  bool loch = false;
};
int Nr(int j, void*) { return 10 + j; }
void* Obj(int j, void* u) { return static_cast<char*>(u) + j; }
const double* Daten(int j, int k, void* u) {
  auto* t = static_cast<Tabelle*>(u);
  return t->loch && j == 1 && k == 2 ? nullptr : t->werte[j][k];
}

TEST_F(XtrDatei, ResultBlockFromTheAnalysisTables) {
  Tabelle t;
  XtrBlockSource src{2, 3, 2, Nr, Obj, Daten, &t};
  AppResultBlock* b = Create_AppResult_From_Source(1, 2, &sys2_, &src);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->owner, 1);
  EXPECT_EQ(b->key, 2);
  EXPECT_EQ(b->points, 3);
  EXPECT_EQ(b->heads, 1);
  EXPECT_DOUBLE_EQ(b->head_values[2], 1.0);  // x of point 2
  EXPECT_EQ(b->set_ids[1].second_id, 11);
  EXPECT_EQ(b->set_ids[1].source, static_cast<void*>(reinterpret_cast<char*>(&t) + 1));
  EXPECT_DOUBLE_EQ(b->set_values[(1 * 3 + 2) * 2 + 1], -6.0);
  Free_AppResultBlock(b);
  t.loch = true;
  EXPECT_EQ(Create_AppResult_From_Source(1, 2, &sys2_, &src), nullptr);
  EXPECT_EQ(First_AppResultBlock(), nullptr);
  XtrBlockSource leer{0, 3, 2, nullptr, nullptr, nullptr, nullptr};
  b = Create_AppResult_From_Source(2, 60, &sys4_, &leer);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->sets, 0);
  EXPECT_EQ(b->heads, 9);
  Free_All_AppResultBlocks();
}

TEST_F(XtrDatei, LoadCollectivesOfTheActiveChecks) {
  Baue_Lastmodell();
  Baue_Nachweise();
  // Check 1: one load collective and a group of one; the deactivated check does not count.
  EXPECT_EQ(Count_All_Lastkollektive(NwGruppe_Current, nullptr), 2);
  EXPECT_EQ(Count_All_Lastkollektive(NwGruppe_Current, [](int) { return 0; }), 0);
  EXPECT_EQ(Count_All_Lastkollektive(nullptr, nullptr), 0);
  Free_NwGruppe_Daten(NwGruppe_Current);
}

}  // namespace
