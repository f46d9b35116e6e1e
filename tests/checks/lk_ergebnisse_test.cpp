// The walk over the load collectives of a design-check group with its result files, and the
// copy of a collective's values into a result block.
#include "checks/lk_ergebnisse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "checks/xtr_datei.h"
#include "extremes/app_result_block.h"
#include "wand_modell.h"

namespace {

using namespace wand_test;

// A block source of s slots, 2 points, 3 values: slot j, point k holds (j, k, j + k); source
// number of slot j is numbers[j].
int numbers[8] = {11, 12, 13, 14, 15, 16, 17, 3};
int Number(int j, void*) { return numbers[j]; }
const double* Data(int j, int k, void*) {
  static double v[8][2][3];
  v[j][k][0] = j, v[j][k][1] = k, v[j][k][2] = j + k;
  return v[j][k];
}
XtrBlockSource Source(int s) { return XtrBlockSource{s, 2, 3, Number, nullptr, Data, nullptr}; }

std::vector<std::int32_t> Ints(const std::string& bytes, int n) {
  std::vector<std::int32_t> v(static_cast<std::size_t>(n));
  std::memcpy(v.data(), bytes.data(), sizeof(std::int32_t) * static_cast<std::size_t>(n));
  return v;
}

class LkErgebnisse : public Arbeitsordner {
 protected:
  void SetUp() override {
    Arbeitsordner::SetUp();
    Baue_Lastmodell();
    Baue_Nachweise();
    // A third load collective in check 2.
    NwNachweis* n2 = Get_NwGruppe_Nachweis(NwGruppe_Current, 1);
    NwLastkollektiv* lk = Create_NwLastkollektiv(NW_KIND_LOAD_CASES, 2, 1, "LK 2");
    Add_Nachweis_Lastkollektiv(n2, lk);
    lk->check = n2;
    Add_Lastkollektiv_Eintrag(lk, NW_KIND_LOAD_CASES, Find_LcLastfall(LcModel_Current, 1), 1.0, 1.0);
    visited.clear();
  }
  void TearDown() override {
    Free_NwGruppe_Daten(NwGruppe_Current);
    Arbeitsordner::TearDown();
  }
  static inline std::vector<int> visited;
  static inline int fail_at = -1;
  static int Callback(NwLastkollektiv* lk, void*) {
    visited.push_back(lk->head.id);
    return static_cast<int>(visited.size()) - 1 == fail_at ? 0 : 1;
  }
};

// The order is that of the count of the active checks: check 1's own collective, the one of its
// group, then check 2's (the deactivated check 4 is passed over).
TEST_F(LkErgebnisse, WalkWithFilesAndAFailingCallback) {
  EXPECT_EQ(Count_All_Lastkollektive(NwGruppe_Current, nullptr), 3);
  const XtrBlockSource s = Source(3);
  LkResultHost host{2, {&s, nullptr}, Callback, nullptr};
  const char* names[2] = {"LKS.ERG", "LKL.ERG"};
  fail_at = -1;
  ASSERT_EQ(Write_Lastkollektiv_Results(names, &host, NwGruppe_Current, nullptr), 1);
  EXPECT_EQ(visited, (std::vector<int>{1, 11, 2}));
  const std::string f = Lies(Datei("LKS.ERG"));
  ASSERT_EQ(f.size(), 24U + 12U + 3U * 6U * 8U);
  // Head word 0 after the last block (slot 2, number 13 > 2): 13; index 11, 12, 13.
  EXPECT_EQ(Ints(f, 9), (std::vector<std::int32_t>{13, 0, 2, 3, 6, 36, 11, 12, 13}));
  double block1[6];
  std::memcpy(block1, f.data() + 36 + 48, sizeof block1);
  EXPECT_EQ(block1[3], 1.0);  // point 1 of slot 1: (1, 1, 2)
  EXPECT_EQ(block1[5], 2.0);
  EXPECT_FALSE(std::filesystem::exists(Datei("LKL.ERG")));  // no source: no file
  // The third callback fails: blocks 0 and 1 written (head word 12 of slot 1), slot 2 still -1,
  // the file closed.
  visited.clear();
  fail_at = 2;
  EXPECT_EQ(Write_Lastkollektiv_Results(names, &host, NwGruppe_Current, nullptr), 0);
  EXPECT_EQ(Ints(Lies(Datei("LKS.ERG")), 9), (std::vector<std::int32_t>{12, 0, 2, 3, 6, 36, 11, 12, -1}));
  EXPECT_EQ(Count_Owned_Files(FILE_OWNER_RUN), 0);
  fail_at = -1;
  // A filter that leaves out every check: 1 and a file of the head and -1 slots only; s = 0
  // gives exactly 24 bytes with head word 5 = 24.
  const XtrBlockSource leer = Source(0);
  LkResultHost leer_host{1, {&leer}, Callback, nullptr};
  EXPECT_EQ(Write_Lastkollektiv_Results(names, &leer_host, NwGruppe_Current, [](int) { return 0; }), 1);
  EXPECT_EQ(Ints(Lies(Datei("LKS.ERG")), 6), (std::vector<std::int32_t>{0, 0, 2, 3, 6, 24}));
  EXPECT_EQ(Lies(Datei("LKS.ERG")).size(), 24U);
  // Without a callback: 0 at the first collective; 1 without any.
  LkResultHost ohne{1, {&s}, nullptr, nullptr};
  EXPECT_EQ(Write_Lastkollektiv_Results(nullptr, &ohne, NwGruppe_Current, nullptr), 0);
  EXPECT_EQ(Write_Lastkollektiv_Results(nullptr, &ohne, NwGruppe_Current, [](int) { return 0; }), 1);
  EXPECT_EQ(Write_Lastkollektiv_Results(nullptr, nullptr, NwGruppe_Current, nullptr), 0);
}

TEST_F(LkErgebnisse, AppendsOfTheFile) {
  const XtrBlockSource s = Source(8);
  FILE* f = Create_LkErgebnisdatei("A.ERG", &s);
  ASSERT_NE(f, nullptr);
  // Slot 2 with the number 7 leaves the head word at 7; slot 7 with the number 3 at 8.
  numbers[2] = 7;
  EXPECT_EQ(Append_LkErgebnisdatei_Block(f, 2, &s), 1);
  std::fflush(f);
  EXPECT_EQ(Ints(Lies(Datei("A.ERG")), 1)[0], 7);
  EXPECT_EQ(Append_LkErgebnisdatei_Block(f, 7, &s), 1);
  std::fflush(f);
  EXPECT_EQ(Ints(Lies(Datei("A.ERG")), 1)[0], 8);
  numbers[2] = 13;
  // Another point count or value count writes nothing; a slot outside the source fails.
  XtrBlockSource anders = s;
  anders.v = 2;
  const std::string vorher = Lies(Datei("A.ERG"));
  EXPECT_EQ(Append_LkErgebnisdatei_Block(f, 1, &anders), 0);
  EXPECT_EQ(Append_LkErgebnisdatei_Block(f, 8, &s), 0);
  const XtrBlockSource leer = Source(0);
  EXPECT_EQ(Append_LkErgebnisdatei_Block(f, 0, &leer), 0);
  std::fflush(f);
  EXPECT_EQ(Lies(Datei("A.ERG")), vorher);
  Close_Owned_File(f);
}

TEST_F(LkErgebnisse, CopyIntoAResultBlock) {
  AppResultBlock* b = Create_AppResultBlock(1, 3, 2, 1, 1, 3, 2);
  const XtrBlockSource s = Source(3);
  EXPECT_EQ(Copy_AppResult_Row(b, 2, 5, nullptr, &s, 0), 0);  // i = N
  EXPECT_EQ(Copy_AppResult_Row(b, 0, 5, nullptr, &s, 3), 0);  // b = s
  EXPECT_EQ(b->set_ids[0].second_id, 1);
  int objekt = 0;
  ASSERT_EQ(Copy_AppResult_Row(b, 1, 42, &objekt, &s, 2), 1);
  EXPECT_EQ(b->set_ids[1].second_id, 42);
  EXPECT_EQ(b->set_ids[1].source, &objekt);
  EXPECT_EQ(b->set_values[6 + 3 + 2], 3.0);  // set 1, point 1: (2, 1, 3)
  Free_AppResultBlock(b);
}

}  // namespace
