// Provenance tables: cells and the record store, appends of plain, copy and source references,
// the text form and its line printer, and the binary form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/record_test_files.h"
#include "extremes/extr_info.h"
#include "extremes/lc_model.h"
#include "extremes/model_test_types.h"
#include "extremes/nachweis_messages.h"
#include "extremes/nw_model.h"

namespace {

using model_test::ModelTest;
using record_test::Written;

// A load model with load cases 1 to 9 and imperfection case 50002, an action 4 and a check.
struct Sources {
  LcModel* lc = Create_LcModel();
  LcEinwirkung* action = Add_LcEinwirkung(lc, 1, 2, 1, 4, 1, "Q", 0, nullptr);
  LcLastfall* lf[10] = {};
  LcLastfall* ip2 = nullptr;
  Sources() {
    for (int i = 1; i <= 9; ++i) lf[i] = Add_LcLastfall(action, 1, i, i, "L", 0, nullptr, nullptr);
    ip2 = Add_LcLastfall(action, 1, 50002, 10, "I", 0, nullptr, nullptr);
  }
  ~Sources() { Free_LcModel(lc); }
};

std::string Text(const ExtrInfoCell* cell, int options = 0, const char* const* names = nullptr) {
  char buffer[1000];
  EXPECT_GE(Format_ExtrInfo(buffer, sizeof buffer, cell, options, names), 0);
  return buffer;
}

ExtrInfoRef Ref(int kind, float a, float b, const void* object) { return ExtrInfoRef{kind, a, b, object}; }

TEST(ExtrInfoTableTest, CellAddressing) {
  ExtrInfoTable* table = Create_ExtrInfoTable(3, 2, 1);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->cells_per_point, 5);
  // cell (p, k, s) = cells[p × 5 + k + s × 2]; single j = cells[p × 5 + 4 + j]
  EXPECT_EQ(Get_ExtrInfo_PairCell(table, 1, 1, 1), &table->cells[5 + 1 + 2]);
  EXPECT_EQ(Get_ExtrInfo_PairCell(table, 2, 0, 0), &table->cells[10]);
  EXPECT_EQ(Get_ExtrInfo_Cell(table, 2, 0), &table->cells[14]);
  EXPECT_EQ(Get_ExtrInfo_PairCell(table, 3, 0, 0), nullptr);
  EXPECT_EQ(Get_ExtrInfo_PairCell(table, 0, 2, 0), nullptr);
  EXPECT_EQ(Get_ExtrInfo_PairCell(table, 0, 0, 2), nullptr);
  EXPECT_EQ(Get_ExtrInfo_Cell(table, 0, 1), nullptr);
  EXPECT_EQ(Get_ExtrInfo_Cell(nullptr, 0, 0), nullptr);
  Free_ExtrInfoTable(table);
  // Negative counts count as 0: one spare cell, no addressable cell.
  table = Create_ExtrInfoTable(-1, -2, -3);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(Get_ExtrInfo_Cell(table, 0, 0), nullptr);
  Free_ExtrInfoTable(table);
  // Out of memory gives null (the sanitizer build lets the allocator answer null).
  EXPECT_EQ(Create_ExtrInfoTable(1 << 30, 1 << 20, 0), nullptr);
}

TEST_F(ModelTest, StoreGrowsInStepsAndResetFreesEverything) {
  Sources s;
  ExtrInfoTable* table = Create_ExtrInfoTable(4, 1, 0);
  ExtrInfoCell* cell = Get_ExtrInfo_PairCell(table, 0, 0, 1);
  const ExtrInfoRef r = Ref(EXTRINFO_LASTFALL, 1.0F, 1.0F, s.lf[1]);
  ASSERT_EQ(Append_ExtrInfo_Reference(&r, cell), 1);
  EXPECT_EQ(table->capacity, 2 * 4 + 100);
  for (int k = 1; k < 109; ++k) ASSERT_EQ(Append_ExtrInfo_Reference(&r, cell), 1);
  EXPECT_EQ(table->capacity, 2 * 108);
  EXPECT_EQ(cell->count, 109);
  EXPECT_EQ(table->longest, 109);
  EXPECT_EQ(Reset_ExtrInfoTable(table), 1);
  EXPECT_EQ(cell->count, 0);
  EXPECT_EQ(table->longest, 0);
  const ExtrInfoCell& free_list = table->cells[4 * 2];
  EXPECT_EQ(free_list.count, table->capacity);
  EXPECT_EQ(free_list.first, 0);
  EXPECT_EQ(table->records[0].next, 1);
  EXPECT_EQ(free_list.last, table->capacity - 1);
  EXPECT_EQ(Reset_ExtrInfoTable(nullptr), 0);
  // Emptying a cell gives its records back: refilling does not grow the store.
  ASSERT_EQ(Append_ExtrInfo_Reference(&r, cell), 1);
  ASSERT_EQ(Set_ExtrInfo_Cell_Reference(&r, cell), 1);
  EXPECT_EQ(cell->count, 1);
  EXPECT_EQ(free_list.count, table->capacity - 1);
  Free_ExtrInfoTable(table);
}

// The text form, cases of the design with the expected text worked out by hand.
TEST_F(ModelTest, TextOfTermsAndFactorGroups) {
  Sources s;
  ExtrInfoTable* table = Create_ExtrInfoTable(1, 1, 0);
  ExtrInfoCell* cell = Get_ExtrInfo_PairCell(table, 0, 0, 0);
  struct Case {
    std::vector<ExtrInfoRef> refs;
    const char* text;
  };
  const Case cases[] = {
      // 1.35 × Lf3 (unfavourable) + 0.7 × 1.5 × Lf4: b before a when neither is 1.
      {{Ref(0x2001, 1.35F, 1.0F, s.lf[3]), Ref(0x2000, 1.5F, 0.7F, s.lf[4])}, "1.35*Lf3+0.7*1.5*Lf4"},
      // Equal factors are grouped; factors 1.0 are never grouped.
      {{Ref(0x2000, 1.5F, 1.0F, s.lf[7]), Ref(0x2000, 1.5F, 1.0F, s.lf[8])}, "1.5*(Lf7+Lf8)"},
      {{Ref(0x2000, 1.0F, 1.0F, s.lf[7]), Ref(0x2000, 1.0F, 1.0F, s.lf[8])}, "Lf7+Lf8"},
      {{Ref(0x2000, 1.5F, 1.0F, s.lf[1]), Ref(0x2000, 1.5F, 1.0F, s.lf[2]), Ref(0x2000, 1.5F, 1.0F, s.lf[3]),
        Ref(0x2000, 0.9F, 1.0F, s.lf[4])},
       "1.5*(Lf1+Lf2+Lf3)+0.9*Lf4"},
      // Imperfection case 50002; an action; a missing object; a zero term left out.
      {{Ref(0x2003, 1.0F, 1.0F, s.ip2), Ref(0x4000, 1.0F, 0.5F, s.action), Ref(0x2000, 0.0F, 1.0F, s.lf[5]),
        Ref(0x2000, 2.0F, 1.0F, nullptr)},
       "Ip2+0.5*Ew4+2*??"},
  };
  for (const Case& c : cases) {
    Reset_ExtrInfoTable(table);
    for (const ExtrInfoRef& r : c.refs) ASSERT_EQ(Append_ExtrInfo_Reference(&r, cell), 1);
    EXPECT_EQ(Text(cell), c.text);
  }
  // A text that does not fit into 10 characters ends in three points.
  char small[10];
  EXPECT_EQ(Format_ExtrInfo(small, sizeof small, cell, 0, nullptr), 9);
  EXPECT_STREQ(small, "Ip2+0....");
  EXPECT_EQ(Format_ExtrInfo(nullptr, 10, cell, 0, nullptr), -1);
  EXPECT_EQ(Format_ExtrInfo(small, 0, cell, 0, nullptr), -1);
  // A broken list gives -1.
  cell->count = 7;
  EXPECT_EQ(Format_ExtrInfo(small, sizeof small, cell, 0, nullptr), -1);
  Free_ExtrInfoTable(table);
}

TEST_F(ModelTest, SourceDescriptionsExpandIntoHeadingsAndTerms) {
  Sources s;
  NwNachweis* check = Create_NwNachweis(1, 2, 1, "Nw", 31, nullptr);
  NwExtremierung* ex = Add_Nachweis_New_Extremierung(check, 2, 3, 1, "Ex");
  NwExtremierung* sub = Create_NwExtremierung(2, 1, 1, "sub");
  Add_Sub_Extremierung(ex, sub);
  NwLastkollektiv* lk = Create_NwLastkollektiv(2, 8, 1, "LK");
  Add_Lastkollektiv_Eintrag(lk, NW_OBJECT_LOAD_CASE, s.lf[1], 1.35, 1.0);
  Add_Lastkollektiv_Eintrag(lk, NW_OBJECT_LOAD_CASE, s.lf[2], 1.5, 0.7);
  NwLkGruppe* group = Create_NwLkGruppe(0, 6, 1, "Gr", 0, nullptr);
  const char* const names[] = {"N", "V", "M"};

  ExtrInfoTable* table = Create_ExtrInfoTable(2, 3, 1);
  ExtrInfoCell* cell = Get_ExtrInfo_PairCell(table, 0, 2, 1);
  ASSERT_EQ(Set_ExtrInfo_Reference(check, ex, nullptr, nullptr, 2, 1, 0, 1.0F, 1.0F, cell), 1);
  EXPECT_EQ(Text(cell), "Nw2:Ex3:");
  EXPECT_EQ(Text(cell, EXTRINFO_SHOW_COMPONENT, names), "Nw2:Ex3[max M]:");
  EXPECT_EQ(Text(cell, EXTRINFO_HIDE_CHECK | EXTRINFO_HIDE_EXTREMIERUNG), "");
  // A sub-extremisation shows its path.
  ASSERT_EQ(Set_ExtrInfo_Cell_Reference(&(const ExtrInfoRef&)Ref(EXTRINFO_EXTREMIERUNG, 0.0F, 0.0F, sub), cell), 1);
  EXPECT_EQ(Text(cell, EXTRINFO_SHOW_COMPONENT, names), "Ex3/1[min N]:");
  // A group with a position (b < 0) and a collective with its entries.
  Reset_ExtrInfoTable(table);
  ASSERT_EQ(Set_ExtrInfo_Reference(nullptr, nullptr, lk, group, 4, -1, EXTRINFO_WITH_ENTRIES, 1.0F, 1.0F, cell), 1);
  EXPECT_EQ(Text(cell), "Gr6[5]:Lk8:1.35*Lf1+0.7*1.5*Lf2");
  EXPECT_EQ(Text(cell, EXTRINFO_HIDE_LKGRUPPE | EXTRINFO_HIDE_LASTKOLLEKTIV), "1.35*Lf1+0.7*1.5*Lf2");
  // Without headings: neither the collective nor (with a collective named) the group.
  Reset_ExtrInfoTable(table);
  ASSERT_EQ(Set_ExtrInfo_Reference(nullptr, nullptr, lk, group, 0, 1, EXTRINFO_WITH_ENTRIES | EXTRINFO_NO_HEADINGS,
                                   1.0F, 1.0F, cell), 1);
  EXPECT_EQ(Text(cell), "1.35*Lf1+0.7*1.5*Lf2");
  // A described cell is appended after the headings with the factor a; a copy reference
  // scales likewise.
  ExtrInfoCell* terms = Get_ExtrInfo_Cell(table, 1, 0);
  const ExtrInfoRef t = Ref(EXTRINFO_LASTFALL, 1.5F, 1.0F, s.lf[9]);
  ASSERT_EQ(Append_ExtrInfo_Reference(&t, terms), 1);
  const ExtrInfoSource described{terms, 0, 0, nullptr, ex, nullptr, check};
  ASSERT_EQ(Set_ExtrInfo_Cell_Reference(&(const ExtrInfoRef&)Ref(EXTRINFO_SOURCE, 2.0F, 1.0F, &described), cell), 1);
  EXPECT_EQ(Text(cell), "Nw2:Ex3:3*Lf9");
  ASSERT_EQ(Append_ExtrInfo_Reference(&(const ExtrInfoRef&)Ref(EXTRINFO_COPY, 0.5F, 1.0F, terms), cell), 1);
  EXPECT_EQ(Text(cell), "Nw2:Ex3:3*Lf9+0.75*Lf9");
  // Wrap: the reference's headings come first, the old list behind them.
  ASSERT_EQ(Set_ExtrInfo_Cell_Copy(terms, cell, 1.0F), 1);
  const ExtrInfoSource heading{nullptr, 0, 0, lk, nullptr, nullptr, nullptr};
  ASSERT_EQ(Wrap_ExtrInfo_Cell(&(const ExtrInfoRef&)Ref(EXTRINFO_SOURCE, 1.0F, 1.0F, &heading), cell), 1);
  EXPECT_EQ(Text(cell), "Lk8:1.5*Lf9");
  // A cell set from itself is scaled, not emptied.
  ASSERT_EQ(Set_ExtrInfo_Cell_Copy(cell, cell, 2.0F), 1);
  EXPECT_EQ(Text(cell), "Lk8:3*Lf9");
  // Copying a cell into itself doubles its list once.
  ASSERT_EQ(Copy_ExtrInfo_Cell(terms, terms, 1.0F), 1);
  EXPECT_EQ(Text(terms), "1.5*(Lf9+Lf9)");
  EXPECT_EQ(Append_ExtrInfo_Reference(nullptr, cell), 0);
  ExtrInfoCell loose{0, -1, -1, nullptr};  // a cell without a table
  EXPECT_EQ(Append_ExtrInfo_Reference(&t, &loose), 0);
  Free_ExtrInfoTable(table);
  Free_NwLkGruppe(group);
  Free_NwLastkollektiv(lk);
  Free_NwNachweis(check);
}

TEST_F(ModelTest, PrintCutsLinesBeforeAPlus) {
  Sources s;
  ExtrInfoTable* table = Create_ExtrInfoTable(1, 0, 1);
  ExtrInfoCell* cell = Get_ExtrInfo_Cell(table, 0, 0);
  for (int i = 1; i <= 5; ++i) {
    const ExtrInfoRef r = Ref(EXTRINFO_LASTFALL, 1.0F, 1.0F, s.lf[i]);
    Append_ExtrInfo_Reference(&r, cell);
  }
  // "Lf1+Lf2+Lf3+Lf4+Lf5" (19 characters) in lines of 10: cut before the last '+' that fits.
  EXPECT_EQ(Written([&](FILE* f) { EXPECT_EQ(Print_ExtrInfo(f, cell, 0, "> ", 10, "  ", 10, '.', nullptr), 1); }),
            "> Lf1+Lf2...\n  +Lf3+Lf4..\n  +Lf5");
  // Without padding; without a continuation width the rest is dropped.
  EXPECT_EQ(Written([&](FILE* f) { Print_ExtrInfo(f, cell, 0, "", 10, nullptr, 0, 0, nullptr); }), "Lf1+Lf2");
  // A first width below 1 starts on a continuation line.
  EXPECT_EQ(Written([&](FILE* f) { Print_ExtrInfo(f, cell, 0, "A", 0, "B", 30, 0, nullptr); }),
            "A\nBLf1+Lf2+Lf3+Lf4+Lf5");
  EXPECT_EQ(Written([&](FILE* f) { Print_ExtrInfo(f, cell, 0, "A", 0, "B", 0, 0, nullptr); }), "A");
  // No '+' within the width: cut at the width.
  EXPECT_EQ(Written([&](FILE* f) { Print_ExtrInfo(f, cell, 0, "", 2, "", 30, 0, nullptr); }),
            "Lf\n1+Lf2+Lf3+Lf4+Lf5");
  // An empty list prints nothing, not even the prefix.
  Reset_ExtrInfoTable(table);
  EXPECT_EQ(Written([&](FILE* f) { EXPECT_EQ(Print_ExtrInfo(f, cell, 0, "> ", 10, "", 10, 0, nullptr), 1); }), "");
  EXPECT_EQ(Print_ExtrInfo(nullptr, cell, 0, "", 10, "", 10, 0, nullptr), 0);
  Free_ExtrInfoTable(table);
}

TEST_F(ModelTest, BinaryFormRoundTrip) {
  Sources s;
  Reset_ExtrInfo_Object_Handles();
  ExtrInfoTable* table = Create_ExtrInfoTable(2, 2, 1);
  for (int p = 0; p < 2; ++p)
    for (int k = 1; k <= 3; ++k) {
      const ExtrInfoRef r = Ref(EXTRINFO_LASTFALL | (k == 1 ? EXTRINFO_UNFAVOURABLE : 0), 1.35F, 0.5F * k, s.lf[k + p]);
      Append_ExtrInfo_Reference(&r, Get_ExtrInfo_PairCell(table, p, 1, p));
    }
  const ExtrInfoRef n = Ref(EXTRINFO_LASTFALL, 1.0F, 1.0F, nullptr);
  Append_ExtrInfo_Reference(&n, Get_ExtrInfo_Cell(table, 1, 0));
  const std::string bytes = Written([&](FILE* f) { EXPECT_EQ(Write_ExtrInfoTable(f, table), 1); });
  // n = 2 × 5 + 1 cells of 16 bytes, the store of 2 × 2 + 100 records of 20 bytes.
  EXPECT_EQ(bytes.size(), 4u + 11u * 16u + 4u + 104u * 20u);
  // Read into a table of the same shape with a larger store: same lists, same text, and the
  // extra records join the free list.
  ExtrInfoTable* back = Create_ExtrInfoTable(2, 2, 1);
  for (int k = 0; k < 300; ++k) Append_ExtrInfo_Reference(&n, Get_ExtrInfo_Cell(back, 0, 0));
  record_test::TextFile in(bytes);
  ASSERT_EQ(Read_ExtrInfoTable(in.f, back), 1);
  for (int p = 0; p < 2; ++p)
    EXPECT_EQ(Text(Get_ExtrInfo_PairCell(back, p, 1, p)), Text(Get_ExtrInfo_PairCell(table, p, 1, p)));
  EXPECT_EQ(Text(Get_ExtrInfo_PairCell(back, 0, 1, 0)), "0.5*1.35*Lf1+1.35*Lf2+1.5*1.35*Lf3");
  EXPECT_EQ(Text(Get_ExtrInfo_Cell(back, 0, 0)), "");
  EXPECT_EQ(Text(Get_ExtrInfo_Cell(back, 1, 0)), "??");
  EXPECT_EQ(back->longest, 3);
  EXPECT_EQ(back->cells[10].count, back->capacity - 7);
  // The cells of the points come back byte for byte (the free list differs: larger store).
  EXPECT_EQ(Written([&](FILE* f) { Write_ExtrInfoTable(f, back); }).substr(0, 4 + 10 * 16),
            bytes.substr(0, 4 + 10 * 16));
  // A table of another shape, a cut file or a broken chain: 0 and the table reset.
  ExtrInfoTable* other = Create_ExtrInfoTable(3, 2, 1);
  record_test::TextFile in2(bytes);
  EXPECT_EQ(Read_ExtrInfoTable(in2.f, other), 0);
  record_test::TextFile cut(bytes.substr(0, 300));
  EXPECT_EQ(Read_ExtrInfoTable(cut.f, back), 0);
  EXPECT_EQ(Get_ExtrInfo_PairCell(back, 0, 1, 0)->count, 0);
  std::string broken = bytes;
  const int bad_first = 5000;
  broken.replace(4 + 16 * 3 + 4, 4, reinterpret_cast<const char*>(&bad_first), 4);  // cell 3's first
  record_test::TextFile in3(broken);
  EXPECT_EQ(Read_ExtrInfoTable(in3.f, back), 0);
  EXPECT_EQ(Read_ExtrInfoTable(nullptr, back), 0);
  Free_ExtrInfoTable(other);
  Free_ExtrInfoTable(back);
  Free_ExtrInfoTable(table);
}

}  // namespace

namespace {

std::vector<std::string>* Nachweis_Log = nullptr;
void Log_Nachweis_Message(const char* text) { Nachweis_Log->push_back(text); }

std::string Int32(std::int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

// Hostile record counts of the binary form: a count the rest of the file cannot hold is refused
// with a message before anything is allocated (24 bytes declaring 201 million records of 32
// bytes in memory asked for 6.4 GB); every file that reads writes back to what it read, and a
// second read and write give the same bytes.
TEST_F(ModelTest, BinaryFormRefusesCountsBeyondTheFileAndRoundTrips) {
  std::vector<std::string> log;
  Nachweis_Log = &log;
  const NachweisMessageSink previous = Set_Nachweis_Message_Sink(Log_Nachweis_Message);
  const std::string empty_cell = Int32(0) + Int32(-1) + Int32(-1) + Int32(0);
  const std::string head = Int32(1) + empty_cell;  // a table of no points: one cell
  const std::string record = Int32(EXTRINFO_LASTFALL) + std::string(8, '\0') + Int32(0) + Int32(-1);
  struct Fall {
    const char* was;
    std::string bytes;
    int gelesen;
    bool meldung;  // refused for its count, with a message
  } cases[] = {
      {"201 million records in 24 bytes", head + Int32(201000000), 0, true},
      {"INT32_MAX records", head + Int32(INT32_MAX), 0, true},
      {"two records declared, one there", head + Int32(2) + record, 0, true},
      {"negative count", head + Int32(-1), 0, false},
      {"no records", head + Int32(0), 1, false},
      {"a record in no list", head + Int32(1) + record, 1, false},  // kept as it is
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.was);
    log.clear();
    ExtrInfoTable* table = Create_ExtrInfoTable(0, 0, 0);
    ASSERT_NE(table, nullptr);
    const int capacity = table->capacity;
    record_test::TextFile in(c.bytes);
    EXPECT_EQ(Read_ExtrInfoTable(in.f, table), c.gelesen);
    if (c.gelesen == 1) {
      const std::string first = Written([&](FILE* f) { Write_ExtrInfoTable(f, table); });
      ExtrInfoTable* again = Create_ExtrInfoTable(0, 0, 0);
      record_test::TextFile in2(first);
      ASSERT_EQ(Read_ExtrInfoTable(in2.f, again), 1);
      EXPECT_EQ(Written([&](FILE* f) { Write_ExtrInfoTable(f, again); }), first);
      Free_ExtrInfoTable(again);
    } else {
      EXPECT_LE(table->capacity, std::max(capacity, 1));  // nothing grown for a false count
    }
    ASSERT_EQ(log.size(), c.meldung ? 1u : 0u);
    if (c.meldung) {
      EXPECT_NE(log[0].find("Read_ExtrInfoTable: "), std::string::npos) << log[0];
    }
    Free_ExtrInfoTable(table);
  }
  Set_Nachweis_Message_Sink(previous);
  Nachweis_Log = nullptr;
}

}  // namespace
