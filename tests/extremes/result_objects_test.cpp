// Result objects of the extremisation: the layout of their blocks in one buffer, provenance
// tables by the switch, the size bound of the group result, and the merges of item results
// into a check's result, against values extremised by hand.
#include <gtest/gtest.h>
#include "extremes/reset_fixture.h"

#include <string>
#include <vector>

#include "extremes/extr_info.h"
#include "extremes/nachweis_daten.h"
#include "extremes/nachweis_messages.h"
#include "extremes/nachweis_ops.h"
#include "extremes/nw_model.h"
#include "extremes/result_objects.h"
#include "extremes/type_ops.h"

namespace {

std::vector<std::string> messages;
void Collect(const char* text) { messages.emplace_back(text); }

int group_collectives = 0;
int Count_Group(NwLkGruppe*, const TypeOps*) { return group_collectives; }
int Group_Flags(NwLkGruppe*, const TypeOps*) { return 0x10000001; }
const TypeOps GROUP_TYPE = {0, nullptr, nullptr, nullptr, nullptr, nullptr, Count_Group, nullptr, Group_Flags,
                            nullptr};

// A check of number 4 whose type has n_pnt points, nA base and nB check values, and one
// load-collective group (number 9) of it; built on the stack, as the creators only read them.
struct CheckFixture {
  ResultGetterOps getter{};
  NachweisValueOps values{};
  NachweisParam param{};
  NachweisDaten data{};
  NwNachweis check{};
  NwLkGruppe group{};

  CheckFixture(int n_pnt, int na, int nb, bool with_check_values = true) {
    getter.count = na;
    values.count = nb;
    param.n_pnt = n_pnt;
    param.get_result = &getter;
    param.check_values = with_check_values ? &values : nullptr;
    data.param = &param;
    check.head.id = 4;
    check.type_data = &data;
    group.head.id = 9;
    group.check = &check;
    group.type_ops = &GROUP_TYPE;
  }
};

class ResultObjectTest : public extremes_test::ExtremesResetTest {
 protected:
  void SetUp() override {
    ExtremesResetTest::SetUp();
    Provenance_Enabled = 0;
    group_collectives = 0;
    messages.clear();
  }
  void TearDown() override {
    Provenance_Enabled = 0;
    Set_Nachweis_Message_Sink(nullptr);
    ExtremesResetTest::TearDown();
  }
};

// Offsets in doubles from the buffer.
long Offset(const double* p, const double* buffer) { return static_cast<long>(p - buffer); }

TEST_F(ResultObjectTest, BlocksLieInOneBufferAsLaidOut) {
  // n_pnt 3, nA 2, nB 1, two load collectives in the group.
  // Load collective: row 2 + 1 = 3, check values at +2.
  // Extremisation: row 2·(4 + 2 + 1) = 14; cross block at 2·4 = 8, check block at 8 + 2·2 = 12.
  // Check: row 2·(4 + 1) = 10; check block at 8.
  // Group: row (2 + 1)·2 + 2·4 + 2·1 = 16; base block at 2·2 = 4, check rows at 4 + 8 = 12,
  // check block at 12 + 2·1 = 14.
  CheckFixture f(3, 2, 1);
  group_collectives = 2;
  struct Layout {
    const char* what;
    long offset, expected;
    int row_length, expected_row;
  };

  LastkollektivResult* lk = Create_Lastkollektiv_Result(&f.check, -1);
  ExtremierungResult* ex = Create_Extremierung_Result(&f.check, -1);
  NachweisResult* nw = Create_Nachweis_Result(&f.check, -1);
  LkGruppeResult* gr = Create_LastkollektivGruppe_Result(&f.group, -1);
  ASSERT_TRUE(lk && ex && nw && gr);
  for (const Layout& c : {
           Layout{"lk base", Offset(lk->base_values.values, lk->buffer), 0, lk->base_values.row_length, 3},
           Layout{"lk check", Offset(lk->check_values.values, lk->buffer), 2, lk->check_values.row_length, 3},
           Layout{"ex base", Offset(ex->base_block.values, ex->buffer), 0, ex->base_block.row_length, 14},
           Layout{"ex cross", Offset(ex->cross_values.values, ex->buffer), 8, ex->cross_values.row_length, 14},
           Layout{"ex check", Offset(ex->check_block.values, ex->buffer), 12, ex->check_block.row_length, 14},
           Layout{"nw base", Offset(nw->base_block.values, nw->buffer), 0, nw->base_block.row_length, 10},
           Layout{"nw check", Offset(nw->check_block.values, nw->buffer), 8, nw->check_block.row_length, 10},
           Layout{"gr base rows", Offset(gr->base_rows.values, gr->buffer), 0, gr->base_rows.row_length, 16},
           Layout{"gr base", Offset(gr->base_block.values, gr->buffer), 4, gr->base_block.row_length, 16},
           Layout{"gr check rows", Offset(gr->check_rows.values, gr->buffer), 12, gr->check_rows.row_length, 16},
           Layout{"gr check", Offset(gr->check_block.values, gr->buffer), 14, gr->check_block.row_length, 16},
       }) {
    EXPECT_EQ(c.offset, c.expected) << c.what;
    EXPECT_EQ(c.row_length, c.expected_row) << c.what;
  }
  // MIN block first, MAX block n × n behind it.
  EXPECT_EQ(ex->base_block.max_offset, 4);
  EXPECT_EQ(ex->check_block.max_offset, 1);
  EXPECT_EQ(gr->base_block.min_offset, 0);
  EXPECT_EQ(gr->n_lk, 2);
  EXPECT_EQ(gr->kind_flags, 0x10000001);
  // The flag words follow the doubles, one per point, zero.
  EXPECT_EQ(reinterpret_cast<double*>(lk->flags), lk->buffer + 3 * 3);
  EXPECT_EQ(reinterpret_cast<double*>(gr->flags), gr->buffer + 3 * 16);
  for (int p = 0; p < 3; ++p) EXPECT_EQ(gr->flags[p], 0);
  for (int k = 0; k < 3 * 16; ++k) ASSERT_EQ(gr->buffer[k], 0.0);
  EXPECT_EQ(lk->done + ex->done + nw->done + gr->done, 0);
  // Without the switch no provenance.
  EXPECT_EQ(lk->provenance, nullptr);
  EXPECT_EQ(ex->base_provenance, nullptr);
  EXPECT_EQ(gr->check_provenance, nullptr);
  Free_Lastkollektiv_Result(lk);
  Free_Extremierung_Result(ex);
  Free_Nachweis_Result(nw);
  Free_LastkollektivGruppe_Result(gr);
}

TEST_F(ResultObjectTest, ProvenanceTablesFollowTheSwitchAtCreation) {
  CheckFixture f(3, 2, 1);
  Provenance_Enabled = 1;
  LastkollektivResult* lk = Create_Lastkollektiv_Result(&f.check, -1);
  ExtremierungResult* ex = Create_Extremierung_Result(&f.check, -1);
  LkGruppeResult* gr = Create_LastkollektivGruppe_Result(&f.group, -1);
  NachweisGruppeResult* table = Create_NachweisGruppe_Result(5, 8);
  Provenance_Enabled = 0;  // the records keep what they were made with
  ASSERT_TRUE(lk && ex && gr && table);
  ASSERT_NE(lk->provenance, nullptr);
  EXPECT_EQ(lk->provenance->points, 3);
  EXPECT_EQ(lk->provenance->pairs, 0);
  EXPECT_EQ(lk->provenance->singles, 1);
  ASSERT_NE(ex->check_provenance, nullptr);
  EXPECT_EQ(ex->base_provenance->pairs, 2);
  EXPECT_EQ(ex->check_provenance->pairs, 1);
  EXPECT_EQ(gr->base_provenance->pairs, 2);
  ASSERT_NE(table->provenance, nullptr);
  EXPECT_EQ(table->provenance->points, 5);
  EXPECT_EQ(table->provenance->singles, 8);
  EXPECT_EQ(table->values.count, 8);
  EXPECT_EQ(table->values.row_length, 8);
  EXPECT_EQ(reinterpret_cast<double*>(table->flags), table->buffer + 40);
  Free_Lastkollektiv_Result(lk);
  Free_Extremierung_Result(ex);
  Free_LastkollektivGruppe_Result(gr);
  Free_NachweisGruppe_Result(table);
}

TEST_F(ResultObjectTest, EdgeSizes) {
  Provenance_Enabled = 1;
  {
    // No check values: 0 components, 0 pairs, only base values in the buffer (row 2·4 = 8).
    CheckFixture f(2, 2, 7, false);
    NachweisResult* nw = Create_Nachweis_Result(&f.check, -1);
    ASSERT_NE(nw, nullptr);
    EXPECT_EQ(nw->check_block.components, 0);
    EXPECT_EQ(nw->base_block.row_length, 8);
    EXPECT_EQ(nw->check_provenance->pairs, 0);
    EXPECT_EQ(reinterpret_cast<double*>(nw->flags), nw->buffer + 16);
    Free_Nachweis_Result(nw);
  }
  {
    // No points: one double is still allocated.
    CheckFixture f(0, 2, 1);
    ExtremierungResult* ex = Create_Extremierung_Result(&f.check, -1);
    ASSERT_NE(ex, nullptr);
    EXPECT_EQ(reinterpret_cast<double*>(ex->flags), ex->buffer + 1);
    Free_Extremierung_Result(ex);
    NachweisGruppeResult* table = Create_NachweisGruppe_Result(-3, 8);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->values.rows, 0);
    Free_NachweisGruppe_Result(table);
  }
  {
    // A group without load collectives: a row holds only the extreme blocks, 2·9 + 2·4 = 26.
    CheckFixture f(2, 3, 2);
    LkGruppeResult* gr = Create_LastkollektivGruppe_Result(&f.group, -1);
    ASSERT_NE(gr, nullptr);
    EXPECT_EQ(gr->n_lk, 0);
    EXPECT_EQ(gr->base_block.values, gr->buffer);
    EXPECT_EQ(gr->check_block.values, gr->buffer + 18);
    EXPECT_EQ(gr->base_rows.row_length, 26);
    Free_LastkollektivGruppe_Result(gr);
  }
}

TEST_F(ResultObjectTest, MissingCheckDataOrParamGivesNull) {
  CheckFixture f(2, 2, 1);
  NwNachweis bare{};
  NachweisDaten no_param{};
  NwNachweis without_param{};
  without_param.type_data = &no_param;
  for (const NwNachweis* check : {static_cast<const NwNachweis*>(nullptr), static_cast<const NwNachweis*>(&bare),
                                  static_cast<const NwNachweis*>(&without_param)}) {
    EXPECT_EQ(Create_Lastkollektiv_Result(check, -1), nullptr);
    EXPECT_EQ(Create_Extremierung_Result(check, -1), nullptr);
    EXPECT_EQ(Create_Nachweis_Result(check, -1), nullptr);
  }
  EXPECT_EQ(Create_LastkollektivGruppe_Result(nullptr, -1), nullptr);
  NwLkGruppe orphan{};
  EXPECT_EQ(Create_LastkollektivGruppe_Result(&orphan, -1), nullptr);
  Free_Lastkollektiv_Result(nullptr);
  Free_Extremierung_Result(nullptr);
  Free_Nachweis_Result(nullptr);
  Free_LastkollektivGruppe_Result(nullptr);
  Free_NachweisGruppe_Result(nullptr);
}

TEST_F(ResultObjectTest, OversizedGroupIsRefusedWithTwoMessages) {
  // nA 6, nB 2, one load collective: row (6 + 2)·1 + 2·36 + 2·4 = 88 doubles, so a point costs
  // 88·8 + 4 = 708 bytes and 2147483640 / 708 = 3033169.04: 3033170 points are too many.
  // n = 88 × 3033170 = 266918960.
  Set_Nachweis_Message_Sink(Collect);
  EXPECT_EQ(Nachweis_Messages_Enabled(), 1);
  group_collectives = 1;
  CheckFixture f(3033170, 6, 2);
  EXPECT_EQ(Create_LastkollektivGruppe_Result(&f.group, -1), nullptr);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0],
            "Create_LastkollektivGruppe_Result: Nachweis 4, LastkollektivGruppe 9: QWTMalloc: n_pnt = 3033170, "
            "n = 266918960");
  EXPECT_EQ(messages[1], "Create_LastkollektivGruppe_Result: n_lk = 1, n_lf = 6, n_nw = 2");
  // The writer of a run is disabled: the same refusal says nothing.
  Set_Nachweis_Message_Sink(nullptr);
  EXPECT_EQ(Nachweis_Messages_Enabled(), 0);
  messages.clear();
  EXPECT_EQ(Create_LastkollektivGruppe_Result(&f.group, -1), nullptr);
  EXPECT_TRUE(messages.empty());
}

// Base values (b0, b1) and check value c of point 0 with its flag.
void Set_Collective(LastkollektivResult* lk, double b0, double b1, double c, int flag) {
  lk->base_values.values[0] = b0;
  lk->base_values.values[1] = b1;
  lk->check_values.values[0] = c;
  lk->flags[0] = flag;
  lk->done = 1;
}

TEST_F(ResultObjectTest, LoadCollectivesFoldIntoTheCheckResult) {
  // One point, nA 2, nB 1. Collective 1: (3, -1), check 5. Collective 2: (1, 4), check 2.
  // Collective 3: (0, 9), check -8, flag 0 (no check values: its check value must not count).
  // By hand: component 0 (3, 1, 0) min 0 in state (0, 9), max 3 in state (3, -1); component 1
  // (-1, 4, 9) min -1 in (3, -1), max 9 in (0, 9); check value (5, 2) min 2, max 5.
  CheckFixture f(1, 2, 1);
  NachweisResult* nw = Create_Nachweis_Result(&f.check, -1);
  LastkollektivResult* lk = Create_Lastkollektiv_Result(&f.check, -1);
  ASSERT_TRUE(nw && lk);
  EXPECT_EQ(Merge_Lastkollektiv_Into_Nachweis_Result(lk, nw), 1);  // not done: nothing
  EXPECT_EQ(nw->done, 0);
  Set_Collective(lk, 3, -1, 5, 1);
  EXPECT_EQ(Merge_Lastkollektiv_Into_Nachweis_Result(lk, nw), 1);
  EXPECT_EQ(nw->done, 1);
  Set_Collective(lk, 1, 4, 2, 1);
  EXPECT_EQ(Merge_Lastkollektiv_Into_Nachweis_Result(lk, nw), 1);
  Set_Collective(lk, 0, 9, -8, 0);
  EXPECT_EQ(Merge_Lastkollektiv_Into_Nachweis_Result(lk, nw), 1);

  const double* base = nw->base_block.values;  // MIN rows 0, 1 then MAX rows 0, 1
  const std::vector<double> expected_base = {0, 9, 3, -1, 3, -1, 0, 9};
  EXPECT_EQ(std::vector<double>(base, base + 8), expected_base);
  EXPECT_EQ(nw->check_block.values[0], 2.0);  // MIN
  EXPECT_EQ(nw->check_block.values[1], 5.0);  // MAX
  EXPECT_EQ(nw->flags[0], 1);

  EXPECT_EQ(Merge_Lastkollektiv_Into_Nachweis_Result(nullptr, nw), 0);
  EXPECT_EQ(Merge_Lastkollektiv_Into_Nachweis_Result(lk, nullptr), 0);
  // A result of another check type (other sizes) is refused and changes nothing.
  CheckFixture other(1, 3, 1);
  LastkollektivResult* wrong = Create_Lastkollektiv_Result(&other.check, -1);
  ASSERT_NE(wrong, nullptr);
  wrong->done = 1;
  wrong->base_values.values[0] = -100;
  EXPECT_EQ(Merge_Lastkollektiv_Into_Nachweis_Result(wrong, nw), 0);
  EXPECT_EQ(std::vector<double>(base, base + 8), expected_base);
  Free_Lastkollektiv_Result(wrong);
  Free_Lastkollektiv_Result(lk);
  Free_Nachweis_Result(nw);
}

TEST_F(ResultObjectTest, ExtremeBlocksFoldIntoTheCheckResult) {
  // One point, nA 1, nB 1. Extremisation: base min -2, max 6; check min 1, max 3, flag 1.
  // Group: its rows hold junk (99) that must not be read; base block min -5, max 4; check
  // block min 0, max 7, flag 2. Merged by hand: base min -5, max 6; check min 0, max 7; flags 3.
  CheckFixture f(1, 1, 1);
  group_collectives = 1;
  NachweisResult* nw = Create_Nachweis_Result(&f.check, -1);
  ExtremierungResult* ex = Create_Extremierung_Result(&f.check, -1);
  LkGruppeResult* gr = Create_LastkollektivGruppe_Result(&f.group, -1);
  ASSERT_TRUE(nw && ex && gr);
  ex->base_block.values[0] = -2;
  ex->base_block.values[1] = 6;
  ex->check_block.values[0] = 1;
  ex->check_block.values[1] = 3;
  ex->flags[0] = 1;
  gr->base_rows.values[0] = 99;
  gr->check_rows.values[0] = 99;
  gr->base_block.values[0] = -5;
  gr->base_block.values[1] = 4;
  gr->check_block.values[0] = 0;
  gr->check_block.values[1] = 7;
  gr->flags[0] = 2;

  EXPECT_EQ(Merge_Extremierung_Into_Nachweis_Result(ex, nw), 1);  // not done yet: nothing
  EXPECT_EQ(nw->done, 0);
  ex->done = 1;
  gr->done = 1;
  EXPECT_EQ(Merge_Extremierung_Into_Nachweis_Result(ex, nw), 1);
  EXPECT_EQ(nw->base_block.values[0], -2.0);
  EXPECT_EQ(nw->base_block.values[1], 6.0);
  EXPECT_EQ(nw->flags[0], 1);
  EXPECT_EQ(Merge_LkGruppe_Into_Nachweis_Result(gr, nw), 1);
  EXPECT_EQ(nw->base_block.values[0], -5.0);
  EXPECT_EQ(nw->base_block.values[1], 6.0);
  EXPECT_EQ(nw->check_block.values[0], 0.0);
  EXPECT_EQ(nw->check_block.values[1], 7.0);
  EXPECT_EQ(nw->flags[0], 3);
  EXPECT_EQ(Merge_LkGruppe_Into_Nachweis_Result(nullptr, nw), 0);
  EXPECT_EQ(Merge_Extremierung_Into_Nachweis_Result(ex, nullptr), 0);
  Free_Extremierung_Result(ex);
  Free_LastkollektivGruppe_Result(gr);
  Free_Nachweis_Result(nw);
}

TEST_F(ResultObjectTest, MergesCopyProvenanceWhenBothSidesKeepIt) {
  // The load collective's one table serves both blocks: the reference of its point lands in
  // the MIN and MAX cells of every component of the check result.
  Provenance_Enabled = 1;
  CheckFixture f(1, 2, 1);
  NachweisResult* nw = Create_Nachweis_Result(&f.check, -1);
  LastkollektivResult* lk = Create_Lastkollektiv_Result(&f.check, -1);
  ASSERT_TRUE(nw && lk && lk->provenance && nw->base_provenance);
  const ExtrInfoRef reference{EXTRINFO_LASTFALL, 1.35f, 1.0f, nullptr};
  ASSERT_EQ(Set_ExtrInfo_Cell_Reference(&reference, Get_ExtrInfo_Cell(lk->provenance, 0, 0)), 1);
  Set_Collective(lk, 3, -1, 5, 1);
  EXPECT_EQ(Merge_Lastkollektiv_Into_Nachweis_Result(lk, nw), 1);
  struct Cell {
    ExtrInfoTable* table;
    int component, side;
  };
  for (const Cell& c : {Cell{nw->base_provenance, 0, 0}, Cell{nw->base_provenance, 1, 1},
                        Cell{nw->check_provenance, 0, 0}, Cell{nw->check_provenance, 0, 1}}) {
    const ExtrInfoCell* cell = Get_ExtrInfo_PairCell(c.table, 0, c.component, c.side);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->count, 1) << c.component << "/" << c.side;
    EXPECT_EQ(c.table->records[cell->first].kind, EXTRINFO_LASTFALL);
    EXPECT_FLOAT_EQ(c.table->records[cell->first].a, 1.35f);
  }
  Free_Lastkollektiv_Result(lk);
  Free_Nachweis_Result(nw);
}

}  // namespace
