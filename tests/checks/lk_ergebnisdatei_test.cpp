// Load-collective result files: the head and index, the blocks of a walk over the wall's load
// collectives, a failing callback, the head word rule and the copy into a result block.
#include "checks/lk_ergebnisse.h"
#include "checks/xtr_datei.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "extremes/app_result_block.h"
#include "wand_modell.h"

namespace {

using namespace wand_test;

// P = 2 points, C = 3 values; value (j, k, c) = 100 j + 10 k + c; source number 10 + j.
struct Quelle {
  int s = 0;
  double werte[8][2][3];
  XtrBlockSource src{};
  explicit Quelle(int n, int punkte = 2) : s(n) {
    for (int j = 0; j < 8; ++j)
      for (int k = 0; k < 2; ++k)
        for (int c = 0; c < 3; ++c) werte[j][k][c] = 100 * j + 10 * k + c;
    src = {n, punkte, 3, [](int j, void*) { return 10 + j; }, nullptr,
           [](int j, int k, void* u) -> const double* { return static_cast<Quelle*>(u)->werte[j][k]; }, this};
  }
};

std::vector<std::int32_t> Ints(const fs::path& p, std::size_t n) {
  std::ifstream in(p, std::ios::binary);
  std::vector<std::int32_t> v(n);
  in.read(reinterpret_cast<char*>(v.data()), static_cast<std::streamsize>(n * 4));
  return v;
}

std::vector<char> Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LkErgebnis : public Arbeitsordner {
 protected:
  void SetUp() override {
    Arbeitsordner::SetUp();
    Baue_Lastmodell();
    Baue_Nachweise(true);
  }
  static int Zaehlen(NwLastkollektiv*, void* u) {
    int& n = *static_cast<int*>(u);
    return ++n != fehler_bei_;
  }
  static inline int fehler_bei_ = -1;
};

TEST_F(LkErgebnis, WalkWritesOneBlockPerCollective) {
  const int s = Count_All_Lastkollektive(NwGruppe_Current, nullptr);
  ASSERT_EQ(s, 2);  // the ULS check's own collective and the one of its group
  Quelle q(s);
  int n = 0;
  fehler_bei_ = -1;
  LkResultHost host{1, {&q.src}, Zaehlen, &n};
  const char* namen[] = {"_LK0.ERG"};
  ASSERT_EQ(Write_Lastkollektiv_Results(namen, &host, NwGruppe_Current, nullptr), 1);
  EXPECT_EQ(n, 2);
  // Head {2 = 10 + 1 > 1 ... the last block's number 11, 0, P 2, C 3, 6, D = 24 + 8}, slots 10, 11.
  const std::vector<std::int32_t> kopf = Ints(Datei("_LK0.ERG"), 8);
  EXPECT_EQ(kopf, (std::vector<std::int32_t>{11, 0, 2, 3, 6, 32, 10, 11}));
  const std::vector<char> b = Bytes(Datei("_LK0.ERG"));
  ASSERT_EQ(b.size(), 32U + 2 * 6 * 8);
  double w[12];
  std::memcpy(w, b.data() + 32, sizeof w);
  EXPECT_DOUBLE_EQ(w[0], 0);
  EXPECT_DOUBLE_EQ(w[5], 12);   // point 1, value 2 of block 0
  EXPECT_DOUBLE_EQ(w[6], 100);  // block 1 starts
  EXPECT_DOUBLE_EQ(w[11], 112);
}

TEST_F(LkErgebnis, FailingCallbackLeavesTheRestUnwritten) {
  Quelle q(2);
  int n = 0;
  fehler_bei_ = 2;
  LkResultHost host{1, {&q.src}, Zaehlen, &n};
  const char* namen[] = {"_LK0.ERG"};
  EXPECT_EQ(Write_Lastkollektiv_Results(namen, &host, NwGruppe_Current, nullptr), 0);
  EXPECT_EQ(Ints(Datei("_LK0.ERG"), 8), (std::vector<std::int32_t>{10, 0, 2, 3, 6, 32, 10, -1}));
  // Everything filtered out: 1, the file holds its head and slots of -1 only.
  n = 0;
  EXPECT_EQ(Write_Lastkollektiv_Results(namen, &host, NwGruppe_Current, [](int) { return 0; }), 1);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(Bytes(Datei("_LK0.ERG")).size(), 32U);
  // A host without callback fails at the first collective; with an empty group it succeeds.
  LkResultHost ohne{1, {&q.src}, nullptr, nullptr};
  EXPECT_EQ(Write_Lastkollektiv_Results(namen, &ohne, NwGruppe_Current, nullptr), 0);
  NwGruppe* leer = Create_NwGruppe();
  EXPECT_EQ(Write_Lastkollektiv_Results(nullptr, &ohne, leer, nullptr), 1);
  Free_NwGruppe(leer);
  EXPECT_EQ(Write_Lastkollektiv_Results(nullptr, &ohne, nullptr, nullptr), 0);
}

TEST_F(LkErgebnis, HeadWordAndMismatches) {
  Quelle q(8);
  FILE* f = Create_LkErgebnisdatei("_LK1.ERG", &q.src);
  ASSERT_NE(f, nullptr);
  q.src.number = [](int j, void*) { return j == 2 ? 7 : 3; };
  EXPECT_EQ(Append_LkErgebnisdatei_Block(f, 2, &q.src), 1);
  std::int32_t h = 0;
  std::fseek(f, 0, SEEK_SET);
  ASSERT_EQ(std::fread(&h, 4, 1, f), 1U);
  EXPECT_EQ(h, 7);
  EXPECT_EQ(Append_LkErgebnisdatei_Block(f, 7, &q.src), 1);
  std::fseek(f, 0, SEEK_SET);
  ASSERT_EQ(std::fread(&h, 4, 1, f), 1U);
  EXPECT_EQ(h, 8);
  EXPECT_EQ(Append_LkErgebnisdatei_Block(f, 8, &q.src), 0);  // slot out of range
  Quelle anders(8, 1);
  EXPECT_EQ(Append_LkErgebnisdatei_Block(f, 0, &anders.src), 0);  // P differs
  std::fclose(f);
  Quelle leer(0);
  FILE* g = Create_LkErgebnisdatei("_LK2.ERG", &leer.src);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(Append_LkErgebnisdatei_Block(g, 0, &leer.src), 0);
  std::fclose(g);
  EXPECT_EQ(Ints(Datei("_LK2.ERG"), 6), (std::vector<std::int32_t>{0, 0, 2, 3, 6, 24}));
}

TEST_F(LkErgebnis, CopyIntoAResultBlock) {
  Quelle q(3);
  AppResultBlock* b = Create_AppResultBlock(1, 3, 2, 0, 0, 3, 2);
  ASSERT_NE(b, nullptr);
  int marke = 0;
  const int vorher = b->set_ids[0].second_id;
  EXPECT_EQ(Copy_AppResult_Row(b, 1, 42, &marke, &q.src, 2), 1);
  EXPECT_DOUBLE_EQ(b->set_values[(1 * 2 + 1) * 3 + 2], 212);
  EXPECT_EQ(b->set_ids[1].second_id, 42);
  EXPECT_EQ(b->set_ids[1].source, &marke);
  EXPECT_EQ(Copy_AppResult_Row(b, 2, 1, nullptr, &q.src, 0), 0);  // i = N
  EXPECT_EQ(Copy_AppResult_Row(b, 0, 1, nullptr, &q.src, 3), 0);  // b = s
  EXPECT_EQ(b->set_ids[0].second_id, vorher);
  Free_AppResultBlock(b);
}

}  // namespace
