// The analysis problem through a recording callback table: sections and their splitting,
// scaling and tolerance, component maps and names, loads, imposed deformations, conditions,
// the load-case table with its limit, and the check with the subdivision into elements.
#include <gtest/gtest.h>

#include <cstdarg>
#include <string>
#include <vector>

#include "beam/calc_protocol.h"
#include "beam/recovery_point.h"
#include "beam_fixture.h"
#include "beam/clc_dula.h"
#include "beam/clc_dula_loads.h"
#include "beam/clc_dula_protocol.h"
#include "beam/clc_dula_state.h"
#include "extremes/lc_model.h"

namespace {

// What the callbacks saw, as short texts ("S0 xa-xe", "L3 kind", ...).
std::vector<std::string> Events;
int Subdivide_Wanted = 0;
std::vector<double> Subdivide_Offsets;
std::vector<std::string> Dula_Protocol;

std::string Fmt(const char* f, ...) {
  char b[200];
  va_list a;
  va_start(a, f);
  std::vsnprintf(b, sizeof b, f, a);
  va_end(a);
  return b;
}

void On_Section(ClcDulaSectionData* s) { Events.push_back(Fmt("S0 %.4g-%.4g", s->xa, s->xe)); }
void On_Section_Freed(ClcDulaSectionData* s) { Events.push_back(Fmt("S2 %.4g-%.4g", s->xa, s->xe)); }
void On_Load(ClcDulaLoadData* l) { Events.push_back(Fmt("L3 %d/%d %.4g-%.4g", l->kind, l->side, l->ra, l->re)); }
void On_Load_Freed(ClcDulaLoadData* l) { Events.push_back(Fmt("L4 %d", l->case_index)); }
void On_Stuev(int kind, void* values, double* v) {
  Events.push_back(Fmt("D7 %d", kind));
  v[0] = *static_cast<double*>(values);
}
int On_Element(ClcDulaSectionData*, double*) { return 0; }
void On_Condition(ClcDulaCondition* c) { Events.push_back(Fmt("C17 %d", c->kind)); }
void On_Condition_Freed(ClcDulaCondition* c) { Events.push_back(Fmt("C19 %d", c->kind)); }
int On_Subdivide(ClcDulaSectionData*, int* count, const double** offsets) {
  *count = static_cast<int>(Subdivide_Offsets.size());
  *offsets = Subdivide_Offsets.data();
  return Subdivide_Wanted;
}
int On_Protocol(int cls, int code, va_list a) {
  std::string s = Fmt("%d/%d", cls, code);
  if (code == 9) {
    const double xa = va_arg(a, double), xe = va_arg(a, double);
    s += Fmt(" %.3f %.3f %d", xa, xe, va_arg(a, int));
  }
  Dula_Protocol.push_back(s);
  return 1;
}

ClcDulaCallbacks Table() {
  ClcDulaCallbacks t{};
  t.section_changed = On_Section;
  t.section_freed = On_Section_Freed;
  t.load_changed = On_Load;
  t.load_freed = On_Load_Freed;
  t.stuev_vector = On_Stuev;
  t.element_matrix = On_Element;
  t.condition_changed = On_Condition;
  t.condition_freed = On_Condition_Freed;
  return t;
}

// Sections of the problem as "xa-xe" texts, the end section included.
std::vector<std::string> Bounds() {
  std::vector<std::string> r;
  for (ClcDulaSection* s = ClcDula_FirstSection(); s != nullptr; s = s->next)
    r.push_back(Fmt("%.4g-%.4g", s->data.xa, s->data.xe));
  return r;
}

ClcDulaSection* Section_At(double x) { return ClcDula_SectionOf(ClcDula_FindSection(x)); }

int Count(const ClcDulaLoad* l) {
  int n = 0;
  for (; l != nullptr; l = l->next) ++n;
  return n;
}
int Count(const ClcDulaCondition* c) {
  int n = 0;
  for (; c != nullptr; c = c->next) ++n;
  return n;
}

class ClcDulaTest : public beam_test::BeamRunTest {
 protected:
  void SetUp() override {
    beam_test::BeamRunTest::SetUp();
    ClcDula_Reset();
    Events.clear();
    Dula_Protocol.clear();
    Subdivide_Wanted = 0;
    Subdivide_Offsets.clear();
    ClcDula_SetProtocolHook(nullptr);
  }
  void TearDown() override {
    ClcDula_Reset();
    ClcDula_SetProtocolHook(nullptr);
    beam_test::BeamRunTest::TearDown();
  }
  // A problem of the wall's kind: components {0, 2, 4} over the length.
  void Define(double length, ClcDulaCallbacks table = Table()) {
    const int comps[3] = {0, 2, 4};
    ClcDulaProblem p{3, 0, comps, length};
    ClcDula_DefineProblem(&p, &table);
  }
  std::string Out(void (*fn)()) {
    testing::internal::CaptureStdout();
    fn();
    return testing::internal::GetCapturedStdout();
  }
  LcLastfall cases[502]{};
  int values = 1;
};

TEST_F(ClcDulaTest, ProblemHasTwoSectionsScaleAndComponentMaps) {
  EXPECT_DOUBLE_EQ(ClcDulaTolerance, 1e-5);  // before the first problem
  Define(4.0);
  EXPECT_EQ(Bounds(), (std::vector<std::string>{"0-4", "4-4"}));
  EXPECT_EQ(ClcDula_FirstSection()->data.flag, 1);
  EXPECT_EQ(ClcDula_FirstSection()->next->data.flag, -1);
  EXPECT_DOUBLE_EQ(ClcDulaTolerance, 4e-5);  // 1e-5 of the length
  EXPECT_EQ(ClcDula_FirstSection()->end, 100000);
  // components {0, 2, 4}
  EXPECT_EQ(ClcDula_GetComponentPosition(2), 1);
  EXPECT_EQ(ClcDula_GetComponentPosition(1), CLCDULA_ABSENT_POSITION);
  EXPECT_EQ(ClcDula_GetPositionComponent(2), 4);
  EXPECT_EQ(ClcDula_GetPositionComponent(3), -1);
  EXPECT_EQ(Events, (std::vector<std::string>{"S0 0-4", "S0 4-4"}));

  // A beam of length 0 is taken as 0.001 m long.
  Define(0.0);
  EXPECT_EQ(Bounds(), (std::vector<std::string>{"0-0.001", "0.001-0.001"}));
  EXPECT_DOUBLE_EQ(ClcDulaTolerance, 1e-8);
}

TEST_F(ClcDulaTest, NamesOfEquations) {
  Define(2.0);
  const char* name = nullptr;
  EXPECT_EQ(ClcDula_GetDofName(0, &name), 0);  // no equation system yet
  EXPECT_STREQ(name, "???");
  ClcDula_State().equation_count = 9;  // three nodes of three equations
  EXPECT_EQ(ClcDula_GetDofName(4, &name), 1);
  EXPECT_STREQ(name, "uZ");
  EXPECT_EQ(ClcDula_GetForceName(5, &name), 1);
  EXPECT_STREQ(name, "MY");
  EXPECT_EQ(ClcDula_GetDofName(8, &name), 1);
  EXPECT_STREQ(name, "\xE9Y");  // the viewer's rotation symbol
  EXPECT_EQ(ClcDula_GetForceName(9, &name), 0);
  EXPECT_STREQ(name, "???");
}

TEST_F(ClcDulaTest, SplitAtTolerantBoundariesAndOutside) {
  Define(10.0);
  ClcDulaSectionData* s = ClcDula_SplitAt(4.0);
  ASSERT_NE(s, nullptr);
  EXPECT_DOUBLE_EQ(s->xa, 4.0);
  EXPECT_EQ(Bounds(), (std::vector<std::string>{"0-4", "4-10", "10-10"}));
  // relative positions: 4 of 10 m
  EXPECT_DOUBLE_EQ(ClcDula_FirstSection()->data.re, 0.4);
  EXPECT_DOUBLE_EQ(s->ra, 0.4);
  EXPECT_DOUBLE_EQ(s->re, 1.0);
  // 0.5e-5 of the length off a boundary: the same point, nothing split
  EXPECT_EQ(ClcDula_SplitAt(4.0 + 0.5e-5 * 10.0), s);
  EXPECT_EQ(ClcDula_SplitAt(1e-5), &ClcDula_FirstSection()->data);
  EXPECT_EQ(Bounds().size(), 3u);
  EXPECT_EQ(ClcDula_SplitAt(-0.01), nullptr);
  EXPECT_EQ(ClcDula_SplitAt(10.01), nullptr);
  EXPECT_EQ(ClcDula_SplitAt(10.0)->flag, -1);  // the end section
  // nearest boundary without splitting
  EXPECT_DOUBLE_EQ(ClcDula_FindSection(1.0)->xa, 0.0);
  EXPECT_DOUBLE_EQ(ClcDula_FindSection(3.0)->xa, 4.0);
  EXPECT_DOUBLE_EQ(ClcDula_FindSection(9.0)->xa, 10.0);
  EXPECT_EQ(Bounds().size(), 3u);
}

TEST_F(ClcDulaTest, DefineSectionCoversRangeAndRefusesOutside) {
  Define(4.0);
  int data = 0;
  ClcDula_DefineSection_Ex(1.0, 3.0, &data);
  EXPECT_EQ(Bounds(), (std::vector<std::string>{"0-1", "1-3", "3-4", "4-4"}));
  ClcDulaSection* s = Section_At(1.0);
  EXPECT_EQ(s->data.section, &data);
  EXPECT_DOUBLE_EQ(s->data.ra, 0.0);
  EXPECT_DOUBLE_EQ(s->data.re, 1.0);
  EXPECT_EQ(ClcDula_FirstSection()->data.section, nullptr);

  const std::vector<std::string> before = Bounds();
  testing::internal::CaptureStdout();
  ClcDula_DefineSection_Ex(5.0, 6.0, &data);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "ClcDula_DefineSection_Ex: xa and|or xe out of Range\n");
  EXPECT_EQ(Bounds(), before);
}

TEST_F(ClcDulaTest, NeighboursAndConditionWalk) {
  Define(4.0);
  ClcDulaSectionData* mid = ClcDula_SplitAt(2.0);
  ClcDulaSectionData *prev = nullptr, *next = nullptr;
  EXPECT_EQ(ClcDula_GetNeighbours(mid, &prev, &next), 1);
  EXPECT_EQ(prev, &ClcDula_FirstSection()->data);
  EXPECT_EQ(next->flag, -1);
  ClcDulaSectionData foreign{};
  EXPECT_EQ(ClcDula_GetNeighbours(&foreign, &prev, &next), 0);
  EXPECT_EQ(prev, nullptr);
  EXPECT_EQ(next, nullptr);

  ClcDula_DefineLineSpring(2.0, 4.0, &values);
  ClcDula_DefinePointSpring(2.0, 1, &values);
  int visited = 0;
  auto count = [](ClcDulaCondition*, void* u) { return ++*static_cast<int*>(u) < 5 ? 1 : 1; };
  EXPECT_EQ(ClcDula_ForEachCondition(mid, count, &visited), 1);
  EXPECT_EQ(visited, 2);
  EXPECT_EQ(ClcDula_ForEachCondition(mid, [](ClcDulaCondition*, void*) { return -1; }, nullptr), 0);
  EXPECT_EQ(ClcDula_ForEachCondition(mid, [](ClcDulaCondition*, void*) { return 0; }, nullptr), 1);
  EXPECT_EQ(ClcDula_ForEachCondition(&foreign, count, &visited), 0);
}

TEST_F(ClcDulaTest, LineLoadCoversSectionsWithFractionsAndSplitsWithThem) {
  Define(4.0);
  ClcDula_SplitAt(2.0);
  ClcDula_DefineLineLoad(&cases[0], 1.0, 3.0, &values);
  EXPECT_EQ(Bounds(), (std::vector<std::string>{"0-1", "1-2", "2-3", "3-4", "4-4"}));
  const ClcDulaLoad* a = Section_At(1.0)->loads;
  const ClcDulaLoad* b = Section_At(2.0)->loads;
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_DOUBLE_EQ(a->data.ra, 0.0);
  EXPECT_DOUBLE_EQ(a->data.re, 0.5);
  EXPECT_DOUBLE_EQ(b->data.ra, 0.5);
  EXPECT_DOUBLE_EQ(b->data.re, 1.0);
  EXPECT_EQ(a->data.case_index, 0);
  EXPECT_EQ(ClcDula_GetLoadCaseIndex(&cases[0]), 0);

  // A later split at 2.5 (w = 0.5) shares the load of [2,3]: 0.5..0.75 and 0.75..1.
  Events.clear();
  ClcDula_SplitAt(2.5);
  const ClcDulaLoad* b1 = Section_At(2.0)->loads;
  const ClcDulaLoad* b2 = Section_At(2.5)->loads;
  ASSERT_NE(b2, nullptr);
  EXPECT_DOUBLE_EQ(b1->data.re, 0.75);
  EXPECT_DOUBLE_EQ(b2->data.ra, 0.75);
  EXPECT_DOUBLE_EQ(b2->data.re, 1.0);
  EXPECT_EQ(b2->data.section, &Section_At(2.5)->data);
  EXPECT_EQ(Events, (std::vector<std::string>{"S0 2-2.5", "S0 2.5-3", "L3 1/1 0.75-1", "L3 1/1 0.5-0.75"}));

  // A line load without length or without values: nothing.
  ClcDula_DefineLineLoad(&cases[1], 1.0, 1.0, &values);
  ClcDula_DefineLineLoad(&cases[1], 0.0, 1.0, nullptr);
  EXPECT_EQ(ClcDula_GetLoadCaseIndex(&cases[1]), -1);

  // A line load shorter than the tolerance (t = 4e-5 m on this 4 m beam, one unit of its grid)
  // keeps its load over exactly its own length; its edges lie within the tolerance of a boundary
  // and make none. One from 1 + 0.2t to 1 + 0.9t covers [1, 2] in part (free_start 0.2t,
  // free_end 1 − 0.9t, ordinates 0 to 1); one from 2 − 0.5t to 2 + 0.5t covers slivers of both
  // sections at the boundary 2 m: [1, 2] over its last 0.5t (free_start 1 − 0.5t, ordinates 0 to
  // 0.5) and [2, 2.5] over its first 0.5t (free_end (0.5 − 0.5t)/0.5, ordinates 0.5 to 1).
  const double t = ClcDulaTolerance;
  ClcDula_DefineLineLoad(&cases[2], 1.0 + 0.2 * t, 1.0 + 0.9 * t, &values);
  ClcDula_DefineLineLoad(&cases[3], 2.0 - 0.5 * t, 2.0 + 0.5 * t, &values);
  EXPECT_EQ(Bounds(), (std::vector<std::string>{"0-1", "1-2", "2-2.5", "2.5-3", "3-4", "4-4"}));
  struct Piece {
    double at;  // the section's start
    LcLastfall* lc;
    double ra, re, free_start, free_end;
  };
  for (const Piece& p : {Piece{1.0, &cases[2], 0.0, 1.0, 0.2 * t, 1.0 - 0.9 * t}, Piece{1.0, &cases[3], 0.0, 0.5, 1.0 - 0.5 * t, 0.0},
                         Piece{2.0, &cases[3], 0.5, 1.0, 0.0, (0.5 - 0.5 * t) / 0.5}}) {
    const ClcDulaLoad* l = Section_At(p.at)->loads;
    while (l != nullptr && l->load_case != p.lc) l = l->next;
    ASSERT_NE(l, nullptr) << "no piece of load case " << (p.lc - cases) << " on the section from " << p.at;
    EXPECT_NEAR(l->data.ra, p.ra, 1e-9);
    EXPECT_NEAR(l->data.re, p.re, 1e-9);
    EXPECT_NEAR(l->data.free_start, p.free_start, 1e-12);
    EXPECT_NEAR(l->data.free_end, p.free_end, 1e-12);
  }
  EXPECT_EQ(Section_At(2.5)->loads->load_case, &cases[0]);
  EXPECT_EQ(Count(Section_At(2.5)->loads), 1);
}

TEST_F(ClcDulaTest, PointLoadsAtTheBeamEnds) {
  Define(4.0);
  struct Case {
    int kind, side;
    double x;
    int on_first, on_last;  // loads at the start and at the end of the one regular section
    int stored_side;
  };
  // x = 0 side 2 lands on the first section with side 1; x = 4 side 1 on the last with side 2;
  // a point deformation is dropped at both ends.
  const Case table[] = {
      {CLCDULA_POINT_LOAD, 2, 0.0, 1, 0, 1},
      {CLCDULA_POINT_LOAD, 1, 4.0, 0, 1, 2},
      {CLCDULA_POINT_DEFORMATION, 2, 0.0, 0, 0, 0},
      {CLCDULA_POINT_DEFORMATION, 1, 4.0, 0, 0, 0},
      {CLCDULA_POINT_LOAD, 2, 4.0, 0, 1, 2},
      {CLCDULA_POINT_LOAD, 1, 0.0, 1, 0, 1},
  };
  for (const Case& c : table) {
    Define(4.0);
    ClcDula_DefineLoad(&cases[0], c.kind, c.side, c.x, c.x, &values);
    ClcDulaSection* first = ClcDula_FirstSection();
    EXPECT_EQ(Count(first->loads), c.on_first + c.on_last) << c.kind << " " << c.side << " " << c.x;
    EXPECT_EQ(Count(first->next->loads), 0);  // never on the end section
    const ClcDulaLoad* l = first->loads;
    if (l != nullptr) {
      EXPECT_EQ(l->data.side, c.stored_side);
      EXPECT_DOUBLE_EQ(l->data.ra, 0.0);
      EXPECT_DOUBLE_EQ(l->data.re, 0.0);
    }
    EXPECT_EQ(ClcDula_GetLoadCaseIndex(&cases[0]), c.on_first + c.on_last > 0 ? 0 : -1);
  }
  // Inside: side 2 at the end of the section before, and it moves with a later split.
  Define(4.0);
  ClcDula_DefinePointLoad(&cases[0], 2.0, 2, &values);
  EXPECT_EQ(Count(ClcDula_FirstSection()->loads), 1);
  ClcDula_SplitAt(1.0);
  EXPECT_EQ(Count(ClcDula_FirstSection()->loads), 0);
  EXPECT_EQ(Count(Section_At(1.0)->loads), 1);
  EXPECT_EQ(Section_At(1.0)->loads->data.section, &Section_At(1.0)->data);
}

TEST_F(ClcDulaTest, LoadFaultsAreReportedAndDefineNothing) {
  Define(4.0);
  struct Case {
    LcLastfall* lc;
    double xa, xe;
    const char* message;
  };
  const Case table[] = {
      {&cases[0], -1.0, 2.0, "ClcDula_DefineLoad: xa out of Range\n"},
      {&cases[0], 1.0, 5.0, "ClcDula_DefineLoad: xe out of Range\n"},
      {&cases[0], 1.0, 1.0 + 1e-12, "ClcDula_DefineLoad: xa == xe\n"},
      {nullptr, 1.0, 2.0, "ClcDula_DefineLoad: ilf < 0\n"},
  };
  for (const Case& c : table) {
    testing::internal::CaptureStdout();
    ClcDula_DefineLoad(c.lc, CLCDULA_LINE_LOAD, 1, c.xa, c.xe, &values);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.message);
  }
  int loads = 0;
  for (ClcDulaSection* s = ClcDula_FirstSection(); s != nullptr; s = s->next) loads += Count(s->loads);
  EXPECT_EQ(loads, 0);
  int count = -1;
  ClcDula_GetLoadCaseTable(&count, nullptr);
  EXPECT_EQ(count, 0);
}

TEST_F(ClcDulaTest, FiveHundredLoadCasesAtMost) {
  Define(4.0);
  for (int k = 0; k < 500; ++k) ClcDula_DefinePointLoad(&cases[k], 1.0, 1, &values);
  // A known load case again takes its old place.
  ClcDula_DefinePointLoad(&cases[7], 2.0, 1, &values);
  int count = 0;
  LcLastfall* const* table = nullptr;
  ClcDula_GetLoadCaseTable(&count, &table);
  EXPECT_EQ(count, 500);
  EXPECT_EQ(ClcDula_GetLoadCaseIndex(&cases[7]), 7);
  EXPECT_EQ(ClcDula_GetLoadCase(499), &cases[499]);

  // The 501st load case: the two lines on standard output, then a fatal message in the message
  // list, so the run fails; nothing is defined.
  testing::internal::CaptureStdout();
  EXPECT_EQ(CalcMsg_Protected([&] { ClcDula_DefinePointLoad(&cases[500], 1.0, 1, &values); }), CALCMSG_FATAL_VALUE);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "maximale Anzahl von Lastf\xE4llen erreicht\nClcDula_DefineLoad: ilf < 0\n");
  testing::internal::CaptureStdout();
  EXPECT_EQ(CalcMsg_Protected([&] { ClcDula_DefineStuev(&cases[501], 3.0, &values); }), CALCMSG_FATAL_VALUE);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("maximale Anzahl von Lastf\xE4llen erreicht\nClcDula_DefineLoad: ilf < 0\n"), std::string::npos);
  EXPECT_NE(Read(Path("NMSG.ZEV")).find(" Fehler : maximale Anzahl von Lastf\x84llen (500) erreicht\n"), std::string::npos);
  ClcDula_GetLoadCaseTable(&count, &table);
  EXPECT_EQ(count, 500);
  EXPECT_EQ(ClcDula_GetLoadCase(500), nullptr);
  EXPECT_EQ(ClcDula_GetLoadCaseIndex(&cases[500]), -1);
  EXPECT_EQ(Section_At(3.0)->stuev, nullptr);

  // The internal load cases: 500..502, never counted, looked up without splitting.
  ASSERT_NE(table[501], nullptr);
  EXPECT_EQ(ClcDula_GetLoadCaseIndex(table[500]), 500);
  EXPECT_EQ(ClcDula_GetLoadCaseIndex(table[502]), 502);
  const size_t sections = Bounds().size();
  ClcDula_DefineLineLoad(table[501], 0.5, 3.5, &values);
  EXPECT_EQ(Bounds().size(), sections);
  ClcDula_GetLoadCaseTable(&count, &table);
  EXPECT_EQ(count, 500);
  // A new problem empties the table but keeps the internal ones.
  Define(4.0);
  ClcDula_GetLoadCaseTable(&count, &table);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(ClcDula_GetLoadCaseIndex(table[501]), 501);
}

TEST_F(ClcDulaTest, ImposedDeformationGivesTwoPointDeformationsAndItsVector) {
  Define(4.0);
  double dz = 0.01;
  ClcDula_DefineStuev(&cases[0], 2.0, &dz);
  ClcDulaSection* at = Section_At(2.0);
  ASSERT_NE(at->stuev, nullptr);
  EXPECT_EQ(at->stuev->case_index, 0);
  EXPECT_EQ(at->stuev->kind, 2);
  EXPECT_DOUBLE_EQ(at->stuev->vector[0], 0.01);
  EXPECT_DOUBLE_EQ(at->stuev->vector[2], 0.0);
  // one point deformation on each side of x
  ASSERT_NE(at->loads, nullptr);
  EXPECT_EQ(at->loads->data.kind, 3);
  EXPECT_EQ(at->loads->data.side, 1);
  ASSERT_NE(at->previous->loads, nullptr);
  EXPECT_EQ(at->previous->loads->data.side, 2);
  EXPECT_EQ(Events.back(), "D7 2");
  testing::internal::CaptureStdout();
  ClcDula_DefineStuev(&cases[0], 9.0, &dz);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("ClcDula_DefineStuev: x out of Range\n"), std::string::npos);
}

TEST_F(ClcDulaTest, SpringsAndCouplings) {
  Define(4.0);
  // A point spring of side 2 at x = 0: kind 2 on the first section, which becomes a support point.
  ClcDula_DefinePointSpring(0.0, 2, &values);
  ClcDulaSection* first = ClcDula_FirstSection();
  ASSERT_NE(first->conditions, nullptr);
  EXPECT_EQ(first->conditions->kind, CLCDULA_COND_POINT_START);
  EXPECT_EQ(first->data.support, ClcDulaSupportMarker);

  struct Case {
    int side, type, kind;
  };
  const Case couplings[] = {{2, 1, 5}, {2, 2, 4}, {1, 2, 4}, {1, 1, 5}, {0, 3, 5}};
  for (const Case& c : couplings) {
    Define(4.0);
    ClcDula_DefineJointSpring(2.0, c.side, c.type, &values);
    ClcDulaSection* at = Section_At(2.0);
    const ClcDulaCondition* cond = c.kind == 5 ? at->previous->conditions : at->conditions;
    ASSERT_NE(cond, nullptr) << c.side << " " << c.type;
    EXPECT_EQ(cond->kind, c.kind);
    EXPECT_EQ(at->data.support, ClcDulaSupportMarker);
  }

  // A line spring over [1, 3] on sections [0,2],[2,4] gives two conditions with fractions.
  Define(4.0);
  ClcDula_SplitAt(2.0);
  ClcDula_DefineLineSpring(1.0, 3.0, &values);
  EXPECT_DOUBLE_EQ(Section_At(2.0)->conditions->ra, 0.5);
  EXPECT_DOUBLE_EQ(Section_At(2.0)->conditions->re, 1.0);
  EXPECT_EQ(Section_At(1.0)->data.support, nullptr);

  struct Fault {
    double xa, xe;
    const char* message;
  };
  const Fault faults[] = {{-1.0, 1.0, "ClcDula_DefineSpring: xa out of Range\n"},
                          {1.0, 6.0, "ClcDula_DefineSpring: xe out of Range\n"},
                          {1.0, 1.0 + 1e-5, "ClcDula_DefineSpring: xa == xe\n"}};
  for (const Fault& f : faults) {
    testing::internal::CaptureStdout();
    ClcDula_DefineSpring(1, &values, f.xa, f.xe);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), f.message);
  }
}

// A support point stays at its place when its sections are split later: the spring at x = 2
// belongs to the section that begins at 2, however the sections around it are subdivided.
TEST_F(ClcDulaTest, SplitKeepsSupportPointsInPlace) {
  Define(4.0);
  ClcDula_SplitAt(2.0);
  ClcDula_DefinePointSpring(2.0, 2, &values);  // kind 3 at the end of [0,2]
  ClcDula_SplitAt(1.0);                          // moves the condition onto [1,2]
  ClcDula_SplitAt(3.0);                          // splits [2,4]
  EXPECT_EQ(Section_At(2.0)->data.support, ClcDulaSupportMarker);
  EXPECT_EQ(Section_At(1.0)->data.support, nullptr);
  ASSERT_NE(Section_At(1.0)->conditions, nullptr);
  EXPECT_EQ(Section_At(1.0)->conditions->kind, 3);
  EXPECT_EQ(Section_At(1.0)->conditions->section, &Section_At(1.0)->data);
  EXPECT_EQ(Count(ClcDula_FirstSection()->conditions), 0);
  int support_points = 0;
  for (ClcDulaSection* s = ClcDula_FirstSection(); s != nullptr; s = s->next) support_points += s->data.support != nullptr;
  EXPECT_EQ(support_points, 1);
}

TEST_F(ClcDulaTest, RemoveLoadsKeepsOthersInOrder) {
  Define(4.0);
  ClcDula_DefinePointLoad(&cases[0], 1.0, 1, &values);
  ClcDula_DefinePointLoad(&cases[1], 1.0, 1, &values);
  ClcDula_DefinePointLoad(&cases[0], 1.0, 1, &values);
  ClcDula_DefinePointLoad(&cases[2], 1.0, 1, &values);
  Events.clear();
  ClcDula_RemoveLoads(&cases[0]);
  const ClcDulaLoad* l = Section_At(1.0)->loads;
  ASSERT_EQ(Count(l), 2);
  EXPECT_EQ(l->load_case, &cases[1]);
  EXPECT_EQ(l->next->load_case, &cases[2]);
  EXPECT_EQ(Events, (std::vector<std::string>{"L4 0", "L4 0"}));
}

TEST_F(ClcDulaTest, FreeCallsTheSlotsAndClearsTheCounts) {
  Define(4.0);
  ClcDula_DefinePointLoad(&cases[0], 2.0, 1, &values);
  ClcDula_DefinePointSpring(1.0, 1, &values);
  Events.clear();
  ClcDula_Free();
  EXPECT_EQ(Events, (std::vector<std::string>{"S2 0-1", "C19 2", "S2 1-2", "L4 0", "S2 2-4", "S2 4-4"}));
  EXPECT_EQ(ClcDula_FirstSection(), nullptr);
  EXPECT_EQ(ClcDula_GetPositionComponent(0), -1);
  EXPECT_EQ(Out([] { Check_System_and_Loadcases(5); }), "Check_System_and_Loadcases: no Problem defined\n");
}

TEST_F(ClcDulaTest, CheckRefusesUndefinedSections) {
  Define(4.0);
  int data = 0;
  ClcDula_DefineSection_Ex(0.0, 2.5, &data);
  const std::vector<std::string> before = Bounds();
  EXPECT_EQ(Out([] { EXPECT_EQ(Check_System_and_Loadcases(5), 0); }),
            "Check_System_and_Loadcases: undefined Section:\nxa=2.500, xe=4.000\n");
  EXPECT_EQ(Bounds(), before);
}

TEST_F(ClcDulaTest, SubdivisionIntoAnEvenNumberOfElements) {
  struct Case {
    int elements;
    int pieces;
  };
  // q = elements over the whole range; j = trunc(q + 0.9) raised to even: 5 -> 6, 3 -> 4,
  // 4 -> 4; 1 element is no subdivision; below 1 the default 5.
  const Case table[] = {{5, 6}, {3, 4}, {4, 4}, {1, 1}, {0, 6}};
  for (const Case& c : table) {
    Define(3.0);
    int data = 0;
    ClcDula_DefineSection_Ex(0.0, 3.0, &data);
    ClcDula_FirstSection()->data.type = 1;
    ASSERT_EQ(Check_System_and_Loadcases(c.elements), 1);
    EXPECT_EQ(Bounds().size(), static_cast<size_t>(c.pieces + 1)) << c.elements;
    // equal elements; only the last piece keeps the flag 1
    int k = 0;
    for (ClcDulaSection* s = ClcDula_FirstSection(); s->next != nullptr; s = s->next, ++k) {
      EXPECT_NEAR(s->data.xe - s->data.xa, 3.0 / c.pieces, 1e-12);
      EXPECT_EQ(s->data.flag, k == c.pieces - 1 ? 1 : 0);
    }
  }
  // Type 0 sections are not subdivided.
  Define(3.0);
  int data = 0;
  ClcDula_DefineSection_Ex(0.0, 3.0, &data);
  ASSERT_EQ(Check_System_and_Loadcases(5), 1);
  EXPECT_EQ(Bounds().size(), 2u);
}

TEST_F(ClcDulaTest, SubdivisionByOffsetsOfTheApplicationWithProtocol) {
  ClcDulaCallbacks t = Table();
  t.subdivide = On_Subdivide;
  Define(4.0, t);
  int data = 0;
  ClcDula_DefineSection_Ex(0.0, 4.0, &data);
  ClcDula_SetProtocolHook(On_Protocol);
  // Slot 1 wants 2 elements (e = 2 m) and offsets 1 m, 0 (skipped), 2.5 m: cuts at 1, then the
  // stretch 1..3.5 (2.5 m > e) in trunc(2.5/2 + 0.9) = 2 elements, cut 2.25, then 3.5; the rest
  // 0.5 m is shorter than e.
  Subdivide_Wanted = 2;
  Subdivide_Offsets = {1.0, 0.0, 2.5};
  ASSERT_EQ(Check_System_and_Loadcases(1), 1);
  EXPECT_EQ(Bounds(), (std::vector<std::string>{"0-1", "1-2.25", "2.25-3.5", "3.5-4", "4-4"}));
  ASSERT_FALSE(Dula_Protocol.empty());
  EXPECT_EQ(Dula_Protocol[0], "16/9 0.000 4.000 2");
  EXPECT_EQ(std::count(Dula_Protocol.begin(), Dula_Protocol.end(), std::string("16/10")), 5);
}

}  // namespace
