// The extremisation driver of a design check, both passes (standard, and point by point through
// "temp.xtr"): the edge cases of its items and stages, point selection, sub-extremisations,
// load-collective groups with per-collective stages, and the node records of the point-by-point
// pass. Two result points; three load cases with (N, M) results; values at point 1 are twice
// those at point 0.
#include "extremes/extremisation_driver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/working_files.h"
#include "checks/wand_modell.h"
#include "extremes/lk_gruppe_daten.h"
#include "extremes/maxmin_kernels.h"
#include "extremes/nachweis_messages.h"
#include "extremes/nachweis_node_pass.h"
#include "extremes/nachweis_ops.h"
#include "extremes/nachweis_stages.h"
#include "extremes/object_list.h"
#include "extremes/result_objects.h"

namespace {

constexpr int N_FORCES = 2;  // N, M
constexpr int N_PNT = 2;

// Load case 1: (10, -4); 2: (-6, 3); 3: no results; 4: (-5, 0), a load without a moment.
int Node_Single(int number, int, int point, void*, double* dst) {
  static const std::map<int, std::vector<double>> values = {
      {1, {10.0, -4.0}}, {2, {-6.0, 3.0}}, {4, {-5.0, 0.0}}};
  const auto it = values.find(number);
  if (it == values.end()) return 0;
  for (int k = 0; k < N_FORCES; ++k) dst[k] = it->second[k] * (point + 1);
  return 1;
}
int All_Single(int number, int index, void* user, double* dst) {
  for (int p = 0; p < N_PNT; ++p)
    if (!Node_Single(number, index, p, user, dst + p * N_FORCES)) return 0;
  return 1;
}
const ResultGetterOps SINGLE_GETTER{N_FORCES, All_Single, nullptr, nullptr,
                                    Node_Single, nullptr, nullptr, nullptr};

// Check value: N + M of a state.
int Per_Node(NachweisDaten*, int, NachweisNodeData* node) {
  for (int i = 0; i < node->item_count; ++i)
    if (node->items[i].flags[0]) {
      node->items[i].check_row[0] = node->items[i].base_row[0] + node->items[i].base_row[1];
      node->items[i].flags[1] = 2;
    }
  return 1;
}
int From_State(NachweisDaten*, int, int, int, const double* base, double* check, NwExtremierung*, ExtrInfoCell*) {
  check[0] = base[0] + base[1];
  return 2;
}
int From_Collective(NachweisDaten*, int, const double* base, double* check, NwLastkollektiv*, ExtrInfoCell*) {
  check[0] = base[0] + base[1];
  return 2;
}
const NachweisValueOps NODE_VALUES{1, Per_Node, nullptr, nullptr, nullptr, nullptr, nullptr};

// The points handed to the per-node hook, each with the base rows of its valid items.
std::vector<std::vector<double>> node_calls;
int Per_Node_Recorded(NachweisDaten* nwdata, int point, NachweisNodeData* node) {
  std::vector<double> seen{static_cast<double>(point)};
  for (int i = 0; i < node->item_count; ++i)
    if (node->items[i].flags[0])
      seen.insert(seen.end(), node->items[i].base_row, node->items[i].base_row + N_FORCES);
  node_calls.push_back(seen);
  return Per_Node(nwdata, point, node);
}
const NachweisValueOps RECORDED_NODE_VALUES{1, Per_Node_Recorded, nullptr, nullptr, nullptr, nullptr, nullptr};
// The points handed to the companion hook, recorded alike.
std::vector<std::vector<double>> companion_calls;
int Companion_Recorded(NachweisDaten*, int point, NachweisNodeData* node) {
  std::vector<double> seen{static_cast<double>(point)};
  for (int i = 0; i < node->item_count; ++i)
    if (node->items[i].flags[0])
      seen.insert(seen.end(), node->items[i].base_row, node->items[i].base_row + N_FORCES);
  companion_calls.push_back(seen);
  return 1;
}
const NachweisValueOps STATE_VALUES{1, nullptr, From_State, From_Collective, nullptr, nullptr, nullptr};

// Stage calls, as "stage:number" in order.
std::vector<std::string> calls;
std::string fail_stage;
int Record(const std::string& stage, int number) {
  calls.push_back(stage + ":" + std::to_string(number));
  return stage == fail_stage ? 0 : 1;
}
NachweisResult captured{};
std::vector<double> captured_base, captured_check;
std::vector<int> captured_flags;
int null_exit = 0;

NachweisStages Recording_Stages() {
  NachweisStages s{};
  s.Init_Nachweis = [](NachweisDaten*, NwNachweis* c, void*, int) { return Record("InitNw", c->head.id); };
  s.Init_Extremierung = [](NachweisDaten*, NwNachweis*, NwExtremierung* e, void*, int) {
    return Record("InitEx", e->head.id);
  };
  s.Exit_Extremierung = [](NachweisDaten*, NwNachweis*, NwExtremierung* e, ExtremierungResult*, void*, int) {
    return Record("ExitEx", e->head.id);
  };
  s.Init_Lastkollektiv = [](NachweisDaten*, NwNachweis*, NwLastkollektiv* l, void*, int) {
    return Record("InitLk", l->head.id);
  };
  s.Exit_Lastkollektiv = [](NachweisDaten*, NwNachweis*, NwLastkollektiv* l, LastkollektivResult*, void*, int) {
    return Record("ExitLk", l->head.id);
  };
  s.Init_LastkollektivGruppe = [](NachweisDaten*, NwNachweis*, NwLkGruppe* g, void*, int) {
    return Record("InitGr", g->head.id);
  };
  s.Init_LastkollektivGruppenLastkollektiv = [](NachweisDaten*, NwNachweis*, NwLkGruppe*, NwLastkollektiv* l, void*,
                                                int) { return Record("InitGrLk", l->head.id); };
  s.Exit_LastkollektivGruppenLastkollektiv = [](NachweisDaten*, NwNachweis*, NwLkGruppe*, NwLastkollektiv* l,
                                                LastkollektivResult* r, void*, int) {
    // The collective's own values: N at point 0.
    return Record("ExitGrLk", l->head.id) && r != nullptr && r->done ? Record("N0=" + std::to_string(static_cast<int>(r->base_values.values[0])), 0) : 0;
  };
  s.Exit_LastkollektivGruppe = [](NachweisDaten*, NwNachweis*, NwLkGruppe* g, LkGruppeResult*, void*, int) {
    return Record("ExitGr", g->head.id);
  };
  s.Exit_Nachweis = [](NachweisDaten*, NwNachweis* c, NachweisResult* r, void*, int) {
    if (r == nullptr) {
      ++null_exit;
    } else {
      const int row = r->base_block.row_length;
      captured_base.assign(r->buffer, r->buffer + N_PNT * row);
      captured = *r;
      captured_flags.assign(r->flags, r->flags + N_PNT);
    }
    return Record("ExitNw", c->head.id);
  };
  s.Init_ExtremierungTotal = [](NachweisDaten*, NwNachweis*, NwExtremierung* e, void*, int) {
    return Record("InitTotal", e->head.id);
  };
  s.Exit_ExtremierungTotal = [](NachweisDaten*, NwNachweis*, NwExtremierung* e, NachweisResult*, void*, int) {
    return Record("ExitTotal", e->head.id);
  };
  return s;
}
const NachweisStages STAGES = Recording_Stages();

// [pass] 0 standard, 1 point by point.
class Driver : public wand_test::Arbeitsordner, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    Arbeitsordner::SetUp();
    calls.clear();
    fail_stage.clear();
    null_exit = 0;
    captured_base.clear();
    captured_flags.clear();
    Clear_Nachweis_Failures();
    model_ = Create_LcModel();
    LcEinwirkung* g = Add_LcEinwirkung(model_, 0, 1, 0, 1, 1, "G", 0, nullptr);
    LcEinwirkung* q = Add_LcEinwirkung(model_, 1, 2, 1, 2, 2, "Q", 0, nullptr);
    lf_[1] = Add_LcLastfall(g, 1, 1, 1, "LF 1", 0, nullptr, nullptr);
    lf_[2] = Add_LcLastfall(q, 1, 2, 2, "LF 2", 0, nullptr, nullptr);
    lf_[3] = Add_LcLastfall(q, 1, 3, 3, "LF 3", 0, nullptr, nullptr);
    group_ = Create_NwGruppe();
    check_ = Add_NwGruppe_New_Nachweis(group_, 0, 1, 1, "Nw", 31, nullptr);
    param_ = NachweisParam{N_PNT, nullptr, 0, nullptr, nullptr, &SINGLE_GETTER,
                           GetParam() == 1 ? &NODE_VALUES : &STATE_VALUES, &STAGES};
    Get_Nachweis_Daten(check_)->param = &param_;
  }
  void TearDown() override {
    Free_NwGruppe_Daten(group_);
    Free_NwGruppe(group_);
    Free_LcModel(model_);
    Arbeitsordner::TearDown();
  }
  // Lines with (γinf, γsup, ψ0, ψ leading): LF 1 permanent (1, 1, 1, 1), LF 2 variable (0, 1, 1, 1).
  NwExtremierung* Extremisation(NwNachweis* check, int id, std::initializer_list<int> cases) {
    NwExtremierung* e = check != nullptr ? Add_Nachweis_New_Extremierung(check, NW_KIND_LOAD_CASES, id, id, "Ex")
                                         : Create_NwExtremierung(NW_KIND_LOAD_CASES, id, id, "Sub");
    for (int lf : cases)
      Add_Extremierung_Zeile(e, NW_KIND_LOAD_CASES, lf_[lf], lf == 1 ? 1.0 : 0.0, 1.0, 1.0, 1.0);
    return e;
  }
  NwLastkollektiv* Collective(int id, std::initializer_list<int> cases) {
    NwLastkollektiv* lk = Create_NwLastkollektiv(NW_KIND_LOAD_CASES, id, id, "LK");
    lk->check = check_;
    for (int lf : cases) Add_Lastkollektiv_Eintrag(lk, NW_KIND_LOAD_CASES, lf_[lf], 1.0, 1.0);
    return lk;
  }
  // MIN (side 0) or MAX row of component k at point p of the captured check result.
  double Base(int p, int side, int k, int j) const {
    const int row = captured.base_block.row_length;
    return captured_base[p * row + (side ? captured.base_block.max_offset : 0) + k * N_FORCES + j];
  }
  double Check(int p, int side) const {
    const int row = captured.base_block.row_length;
    return captured_base[p * row + 2 * N_FORCES * N_FORCES + (side ? 1 : 0)];
  }
  LcModel* model_ = nullptr;
  LcLastfall* lf_[4] = {};
  NwGruppe* group_ = nullptr;
  NwNachweis* check_ = nullptr;
  NachweisParam param_{};
};

TEST_P(Driver, CheckWithoutItemsSucceedsWithoutResult) {
  NachweisGruppeResult* g = Create_NachweisGruppe_Result(N_PNT, 8);
  EXPECT_EQ(Calc_Nachweis_Result(group_, g, -1, nullptr, nullptr), 1);
  EXPECT_EQ(null_exit, 1);
  EXPECT_EQ(g->done, 0);
  Free_NachweisGruppe_Result(g);
  // A filter that rejects every check: nothing runs, success.
  calls.clear();
  EXPECT_EQ(Calc_Nachweis_Result(group_, nullptr, -1, [](NwNachweis*, void*) { return 0; }, nullptr), 1);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(Calc_Nachweis_Result(nullptr, nullptr, -1, nullptr, nullptr), 0);
}

// Envelope of LF 1 + LF 2 (LF 2 favourable: factor 0) at point 0: N in [10, 4], M in [-4, -1];
// point 1 twice that. The check value N + M: states (min N: 10-6=4, -4+3=-1 → 3), ...
TEST_P(Driver, ExtremesOfBothPassesAndTheStages) {
  Extremisation(check_, 1, {1, 2});
  Add_Nachweis_Lastkollektiv(check_, Collective(5, {1, 2}));
  ASSERT_EQ(Calc_Single_Nachweis_Result(check_, nullptr, -1), 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"InitNw:1", "InitEx:1", "ExitEx:1", "InitLk:5", "ExitLk:5", "ExitNw:1"}));
  // min N: LF 1 + 1·LF 2 = (4, -1); max N: LF 1 alone (10, -4); min M (-4) with N 10; max M: (4, -1).
  EXPECT_EQ(Base(0, 0, 0, 0), 4.0);
  EXPECT_EQ(Base(0, 0, 0, 1), -1.0);
  EXPECT_EQ(Base(0, 1, 0, 0), 10.0);
  EXPECT_EQ(Base(0, 0, 1, 1), -4.0);
  EXPECT_EQ(Base(0, 1, 1, 1), -1.0);
  EXPECT_EQ(Base(1, 1, 0, 0), 20.0);
  // N + M over the states: 3 (LF 1 + LF 2) and 6 (LF 1 alone).
  EXPECT_EQ(Check(0, 0), 3.0);
  EXPECT_EQ(Check(0, 1), 6.0);
  EXPECT_EQ(captured_flags[0], 2);
}

// A point that is not selected gets its base extremes but no check values.
TEST_P(Driver, PointNotSelectedHasNoCheckValues) {
  Extremisation(check_, 1, {1, 2});
  int map[N_PNT] = {0, -1};
  param_.point_map = map;
  param_.object_count = 1;  // object 0 has no selection flag: point 0 is not selected
  ASSERT_EQ(Calc_Single_Nachweis_Result(check_, nullptr, -1), 1);
  EXPECT_EQ(Base(0, 1, 0, 0), 10.0);
  EXPECT_EQ(captured_flags[0], 0);
  EXPECT_EQ(Check(0, 1), 0.0);
  EXPECT_EQ(captured_flags[1], 2);
  EXPECT_EQ(Check(1, 1), 12.0);
}

// A failing extremisation does not keep the load collective from being computed; the check fails.
TEST_P(Driver, FailingExtremisationStillComputesTheCollective) {
  Extremisation(check_, 1, {1, 2});
  Add_Nachweis_Lastkollektiv(check_, Collective(5, {1, 2}));
  fail_stage = "ExitEx";
  EXPECT_EQ(Calc_Single_Nachweis_Result(check_, nullptr, -1), 0);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "InitLk:5"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "ExitNw:1"), calls.end());
  ASSERT_GT(Count_Nachweis_Failures(), 0);
  EXPECT_STREQ(Get_Nachweis_Failure(0), "Exit_Extremierung: Nachweis 1, Extremierung 1");
}

// Sub-extremisations: the whole is the envelope of the parts (LF 1 alone; LF 1 with LF 2);
// the standard pass shows the whole to its two stages.
TEST_P(Driver, SubExtremisations) {
  NwExtremierung* e = Add_Nachweis_New_Extremierung(check_, NW_KIND_LOAD_CASES, 1, 1, "Ex");
  Add_Sub_Extremierung(e, Extremisation(nullptr, 11, {1}));
  Add_Sub_Extremierung(e, Extremisation(nullptr, 12, {1, 2}));
  ASSERT_EQ(Calc_Single_Nachweis_Result(check_, nullptr, -1), 1);
  EXPECT_EQ(Base(0, 0, 0, 0), 4.0);
  EXPECT_EQ(Base(0, 1, 0, 0), 10.0);
  const bool total = std::find(calls.begin(), calls.end(), "InitTotal:1") != calls.end();
  EXPECT_EQ(total, GetParam() == 0);
}

// A load-collective group of two collectives with per-collective stages; a load collective
// without values fails its check in the standard pass.
TEST_P(Driver, LoadCollectiveGroupWithItsStages) {
  NwLkGruppe* g = Create_NwLkGruppe(0, 7, 7, "Gruppe", 0, nullptr);
  Add_Nachweis_LkGruppe(check_, g);
  g->check = check_;
  auto* data = static_cast<LkGruppeDaten*>(g->type_data);
  for (NwLastkollektiv* lk : {Collective(21, {1}), Collective(22, {1, 2})}) {
    Append_Object(data->list, lk);
    lk->lk_group = g;
  }
  ASSERT_EQ(Calc_Single_Nachweis_Result(check_, nullptr, -1), 1);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "N0=10:0"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "N0=4:0"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "ExitGr:7"), calls.end());
  EXPECT_EQ(Base(0, 0, 0, 0), 4.0);
  EXPECT_EQ(Base(0, 1, 0, 0), 10.0);
  EXPECT_EQ(Check(0, 0), 3.0);
  EXPECT_EQ(Check(0, 1), 6.0);

  Add_Nachweis_Lastkollektiv(check_, Collective(9, {3}));
  const int rc = Calc_Single_Nachweis_Result(check_, nullptr, -1);
  EXPECT_EQ(rc, GetParam() == 0 ? 0 : 1);
}

// A check type asking for the per-node values only: every point is superposed and handed to
// the hook as in the whole pass, and nothing else runs: no record (not even with a memory limit
// of 0, "temp.xtr" is not made), no extremisation stage, no result.
TEST_P(Driver, NodesOnlyHandsEveryPointToTheHookAndMakesNoResult) {
  if (GetParam() != 1) GTEST_SKIP();
  Extremisation(check_, 1, {1, 2});
  Add_Nachweis_Lastkollektiv(check_, Collective(5, {1, 2}));
  param_.check_values = &RECORDED_NODE_VALUES;
  node_calls.clear();
  ASSERT_EQ(Calc_Single_Nachweis_Result(check_, nullptr, -1), 1);
  const std::vector<std::vector<double>> whole = node_calls;
  // Point 0: the four states of the envelope (min N (4, -1), max N (10, -4), min M (10, -4),
  // max M (4, -1)) and the collective LF 1 + LF 2 = (4, -1); point 1 twice that.
  ASSERT_EQ(whole.size(), 2U);
  EXPECT_EQ(whole[0], (std::vector<double>{0, 4, -1, 10, -4, 10, -4, 4, -1, 4, -1}));
  EXPECT_EQ(whole[1][0], 1.0);
  EXPECT_EQ(whole[1][3], 20.0);

  param_.nodes_only = 1;
  node_calls.clear();
  calls.clear();
  null_exit = 0;
  const std::size_t vorher = Set_Node_Pass_Memory_Limit(0);
  const int rc = Calc_Single_Nachweis_Result(check_, nullptr, -1);
  Set_Node_Pass_Memory_Limit(vorher);
  EXPECT_EQ(rc, 1);
  EXPECT_EQ(node_calls, whole);
  EXPECT_EQ(calls, (std::vector<std::string>{"InitNw:1", "ExitNw:1"}));
  EXPECT_EQ(null_exit, 1);
  EXPECT_FALSE(std::filesystem::exists(Datei("temp.xtr")));
}

// A companion tie rule superposes each point once more, right after the first, and hands it to
// its own hook: the same nodes as a pass of their own under that rule, the pass's rule put back.
// LF 1 (10, -4) permanent, LF 4 (-5, 0) variable: the moment is -4 with LF 4 or without it, and
// the rule on M decides by N: the larger N (10, LF 4 left out) or the smaller (5, LF 4 taken).
TEST_P(Driver, CompanionTieRuleSuperposesEachPointAgain) {
  if (GetParam() != 1) GTEST_SKIP();
  LcLastfall* lf4 = Add_LcLastfall(lf_[2]->action, 1, 4, 4, "LF 4", 0, nullptr, nullptr);
  ASSERT_NE(lf4, nullptr);
  Extremisation(check_, 1, {1});
  Add_Extremierung_Zeile(Get_Nachweis_Extremierung(check_, 0), NW_KIND_LOAD_CASES, lf4, 0.0, 1.0, 1.0, 1.0);
  param_.check_values = &RECORDED_NODE_VALUES;
  param_.nodes_only = 1;
  const ExtremeTieRule groesser{1U << 1, 0, +1, N_FORCES}, kleiner{1U << 1, 0, -1, N_FORCES};
  const ExtremeTieRule vorher = Get_Extreme_Tie_Rule();
  const auto extremiere = [&](const ExtremeTieRule& regel) {
    Set_Extreme_Tie_Rule(regel);
    node_calls.clear();
    companion_calls.clear();
    EXPECT_EQ(Calc_Single_Nachweis_Result(check_, nullptr, -1), 1);
    return node_calls;
  };
  // Items per point: min N, max N, min M, max M, each (N, M).
  const std::vector<std::vector<double>> mit_groesserem = extremiere(groesser);
  ASSERT_EQ(mit_groesserem.size(), 2U);
  EXPECT_EQ(mit_groesserem[0], (std::vector<double>{0, 5, -4, 10, -4, 10, -4, 10, -4}));
  const std::vector<std::vector<double>> mit_kleinerem = extremiere(kleiner);
  EXPECT_EQ(mit_kleinerem[0], (std::vector<double>{0, 5, -4, 10, -4, 5, -4, 5, -4}));
  EXPECT_TRUE(companion_calls.empty());

  param_.companion_rule = &kleiner;
  param_.companion_per_node = Companion_Recorded;
  EXPECT_EQ(extremiere(groesser), mit_groesserem);
  EXPECT_EQ(companion_calls, mit_kleinerem);
  EXPECT_EQ(Get_Extreme_Tie_Rule().direction, +1);
  Set_Extreme_Tie_Rule(vorher);
}

// The records of the point-by-point pass stay in memory (without touching "temp.xtr"), or,
// beyond the pass's memory limit, all go to "temp.xtr" and come back from there: the same
// extremes and check values either way.
// Each record: the int32 point and the value buffer of 5 items (one extremisation with nA = 2,
// one load collective) of 2 + 1 doubles and 2 ints: 4 + 5 · (3 · 8 + 2 · 4) = 164 bytes.
TEST_P(Driver, RecordsInMemoryOrThroughTheFile) {
  if (GetParam() != 1) GTEST_SKIP();
  Extremisation(check_, 1, {1, 2});
  Add_Nachweis_Lastkollektiv(check_, Collective(5, {1, 2}));
  ASSERT_EQ(Calc_Single_Nachweis_Result(check_, nullptr, -1), 1);
  const std::vector<double> im_speicher = captured_base;
  const std::vector<int> flags = captured_flags;
  EXPECT_FALSE(std::filesystem::exists(Datei("temp.xtr")));  // records in memory: no file made
  const std::size_t vorher = Set_Node_Pass_Memory_Limit(0);
  ASSERT_EQ(Calc_Single_Nachweis_Result(check_, nullptr, -1), 1);
  Set_Node_Pass_Memory_Limit(vorher);
  EXPECT_EQ(std::filesystem::file_size(Datei("temp.xtr")), 2U * 164U);
  EXPECT_EQ(captured_base, im_speicher);
  EXPECT_EQ(captured_flags, flags);
  EXPECT_EQ(Check(0, 0), 3.0);
  EXPECT_EQ(Check(0, 1), 6.0);
}

INSTANTIATE_TEST_SUITE_P(Passes, Driver, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Standard" : "PointByPoint"; });

// Node records: one extremisation with nA = 2 gives 4 items, a load collective one more; a
// record written and read back is the same; points that produce nothing write no record.
TEST_P(Driver, NodeRecords) {
  if (GetParam() != 1) GTEST_SKIP();
  Extremisation(check_, 1, {1, 2});
  Add_Nachweis_Lastkollektiv(check_, Collective(5, {3}));
  NachweisNodeData node{};
  ASSERT_EQ(Fill_Nachweis_Node_Data(check_, &node), 1);
  EXPECT_EQ(node.item_count, 5);
  EXPECT_EQ(node.n_double, 5 * (N_FORCES + 1));
  EXPECT_EQ(node.items[0].component, 0);
  EXPECT_EQ(node.items[1].side, 1);
  EXPECT_EQ(node.items[4].component, -1);
  EXPECT_EQ(Has_ResultItem_Flag100(&node.items[0]), 0);
  node.point = 1;
  node.items[1].base_row[0] = 7.5;
  node.items[4].flags[1] = 3;
  FILE* f = std::tmpfile();
  ASSERT_EQ(Write_Node_Record(f, &node), 1);
  node.items[1].base_row[0] = 0;
  node.items[4].flags[1] = 0;
  std::rewind(f);
  ASSERT_EQ(Read_Node_Record(f, &node), 1);
  EXPECT_EQ(node.point, 1);
  EXPECT_EQ(node.items[1].base_row[0], 7.5);
  EXPECT_EQ(node.items[4].flags[1], 3);
  EXPECT_EQ(Read_Node_Record(f, &node), 0);
  std::fclose(f);
  Free_Nachweis_Node_Data(&node);
  EXPECT_EQ(node.items, nullptr);

  // Only load case 3 (no results): no record in "temp.xtr".
  Free_NwGruppe_Daten(group_);
  Free_NwGruppe(group_);
  group_ = Create_NwGruppe();
  check_ = Add_NwGruppe_New_Nachweis(group_, 0, 1, 1, "Nw", 31, nullptr);
  Get_Nachweis_Daten(check_)->param = &param_;
  Extremisation(check_, 1, {3});
  NachweisResult* r = nullptr;
  EXPECT_EQ(Calc_Nachweis_Result_1(check_, &r, -1), 1);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->done, 0);
  Free_Nachweis_Result(r);
  EXPECT_FALSE(std::filesystem::exists(Datei("temp.xtr")));
}

}  // namespace
