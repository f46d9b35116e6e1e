// The rules of the print-control sheet: which check boxes are shown for the edited flags, and
// which copies OK stores (a child changed while its parent is off keeps the stored value).
#include "app/druck_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_wall_fixture.h"

namespace {

void Set(KellerwandDruck& d, int field, int value) { *Druck_Flag(&d, field) = value; }
int Get(const KellerwandDruck& d, int field) { return *Druck_Flag(&d, field); }

// The values of a new wall, field 1..46 in record order (the depth z is 0.0).
constexpr int New_Wall_Values[46] = {1, 0, 1, 1, 0, 1, 0, 0, 1, 1, 1, 0, 1, 0, 1, 0, 0, 1, 1, 1, 1, 0, 0,
                              0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1};

KellerwandDruck New_Wall_Flags() {
  KellerwandDruck d{};
  for (int field = 1; field <= 46; ++field) Set(d, field, New_Wall_Values[field - 1]);
  return d;
}

using DruckSheetDefaults = app_test::WallTest;

TEST_F(DruckSheetDefaults, FieldsInRecordOrderWithTheNewWallValues) {
  const KellerwandDruck d = Default_Wall()->Druck;
  for (int field = 1; field <= 46; ++field) EXPECT_EQ(Get(d, field), New_Wall_Values[field - 1]) << "field " << field;
  EXPECT_DOUBLE_EQ(d.Druck_Z, 0.0);
  // The flag table follows the record: first, a middle and the last flag.
  KellerwandDruck probe{};
  EXPECT_EQ(Druck_Flag(&probe, 1), &probe.Druck_Allgemein);
  EXPECT_EQ(Druck_Flag(&probe, 37), &probe.Druck_Mw_Biegezug);
  EXPECT_EQ(Druck_Flag(&probe, 46), &probe.Druck_Fazit);
  EXPECT_EQ(Druck_Flag(&probe, 47), nullptr);
  EXPECT_EQ(Druck_Flag(&probe, 0), nullptr);
  EXPECT_STREQ(Druck_Rule(45).label, "bei z = ");
  EXPECT_EQ(Druck_Rule(37).label, nullptr);
}

struct ShownCase {
  const char* what;
  std::vector<std::pair<int, int>> flags;  // field, value set on a new wall's flags
  int field;
  bool shown;
};

TEST(DruckSheetRules, ShownWhileTheParentsAreOn) {
  const ShownCase cases[] = {
      {"top level always", {{4, 0}, {25, 0}}, 1, true},
      {"Erddruck item while Erddruck", {}, 9, true},
      {"Erddruck item hidden", {{4, 0}}, 9, false},
      {"sub-item needs the graphic", {}, 7, false},
      {"sub-item with the graphic", {{5, 1}}, 7, true},
      {"sub-item needs the heading too", {{5, 1}, {4, 0}}, 7, false},
      {"Lastzusammenstellung sub-item", {{14, 1}}, 17, true},
      {"whole right column hangs on Nachweise", {{25, 0}}, 28, false},
      {"Fazit hangs on Nachweise", {{25, 0}}, 46, false},
      {"depth z hangs on Nachweise", {{25, 0}}, 47, false},
      {"Schubbemessung needs Biegebemessung", {{28, 0}}, 29, false},
      {"Spannung sub-item", {{31, 0}}, 34, false},
      {"Grenzlast with Wandkopf only", {{44, 0}}, 40, true},
      {"Grenzlast with Wandmitte only", {{42, 0}}, 40, true},
      {"Grenzlast without both", {{42, 0}, {44, 0}}, 40, false},
      {"Grenzlast: Wandfuss does not count", {{42, 0}, {44, 0}, {43, 1}}, 40, false},
      {"Grenzlast needs Nachweise", {{25, 0}}, 40, false},
      {"field 37 never", {{37, 1}}, 37, false},
  };
  for (const ShownCase& c : cases) {
    KellerwandDruck d = New_Wall_Flags();
    for (auto [field, value] : c.flags) Set(d, field, value);
    EXPECT_EQ(Druck_Field_Shown(d, c.field), c.shown) << c.what;
  }
}

struct WriteCase {
  const char* what;
  std::vector<std::pair<int, int>> edits;  // field, value set on the copy
  int field;
  int stored;  // the field's value after OK
};

TEST(DruckSheetRules, OkStoresTheCopiesByTheRules) {
  // Stored: a new wall's flags. Each case edits the copy, presses OK and reads one field.
  const WriteCase cases[] = {
      {"always: top level", {{1, 0}}, 1, 0},
      {"always: NDP list", {{2, 1}}, 2, 1},
      {"always: heading switched off", {{4, 0}}, 4, 0},
      {"child stored while the parent is on", {{5, 1}}, 5, 1},
      {"child changed, then parent off: stored value kept", {{5, 1}, {4, 0}}, 5, 0},
      {"Erddruck off keeps Boden", {{9, 0}, {4, 0}}, 9, 1},
      {"sub-item needs both parents", {{5, 1}, {7, 1}}, 7, 1},
      {"sub-item kept when the graphic is off", {{7, 1}}, 7, 0},
      {"Lastzusammenstellung off keeps its table", {{15, 0}, {13, 0}}, 15, 1},
      {"Bemessungsgroessen on stores its graphic", {{22, 1}, {23, 1}}, 23, 1},
      {"Bemessungsgroessen off keeps its graphic", {{23, 1}}, 23, 0},
      {"Situation flags always", {{18, 0}, {21, 0}}, 21, 0},
      {"Nachweise off keeps its graphic", {{26, 1}, {25, 0}}, 26, 0},
      {"Nachweise off keeps Wandkopf", {{42, 0}, {25, 0}}, 42, 1},
      {"Nachweise off keeps bei z", {{45, 1}, {25, 0}}, 45, 0},
      {"Biegebemessung always, also with Nachweise off", {{28, 0}, {25, 0}}, 28, 0},
      {"Schubbemessung kept while Biegebemessung is off", {{29, 0}, {28, 0}}, 29, 1},
      {"Schubbemessung stored while Biegebemessung is on", {{29, 0}}, 29, 0},
      {"Mindestbewehrung follows Rissnachweis", {{32, 0}, {30, 0}}, 32, 1},
      {"Rissbreite stored with Nachweise off", {{33, 0}, {25, 0}}, 33, 0},
      {"Beton kept while Spannungsnachweis is off", {{35, 0}, {31, 0}}, 35, 1},
      {"masonry always", {{39, 0}, {25, 0}}, 39, 0},
      {"Grenzlast stored while hidden", {{40, 1}, {42, 0}, {44, 0}}, 40, 1},
      {"Fazit stored with Nachweise off", {{46, 0}, {25, 0}}, 46, 0},
  };
  for (const WriteCase& c : cases) {
    KellerwandDruck stored = New_Wall_Flags();
    KellerwandDruck copy = stored;
    for (auto [field, value] : c.edits) Set(copy, field, value);
    Store_Druck_Copy(copy, &stored);
    EXPECT_EQ(Get(stored, c.field), c.stored) << c.what;
  }
}

TEST(DruckSheetRules, DepthStoredOnlyWhileNachweiseIsOn) {
  KellerwandDruck stored = New_Wall_Flags();
  stored.Druck_Z = 0.8;
  KellerwandDruck copy = stored;
  copy.Druck_Z = 1.5;
  Store_Druck_Copy(copy, &stored);
  EXPECT_DOUBLE_EQ(stored.Druck_Z, 1.5);

  copy.Druck_Z = 2.25;
  copy.Druck_Nachweise = 0;
  Store_Druck_Copy(copy, &stored);
  EXPECT_DOUBLE_EQ(stored.Druck_Z, 1.5);
  EXPECT_EQ(stored.Druck_Nachweise, 0);
}

TEST(DruckSheetRules, FieldWithoutCheckBoxKeepsItsValue) {
  // Field 37 has no check box: the copy the sheet edits is the stored value, so OK keeps it,
  // whatever the flags around it do.
  for (int value : {0, 1}) {
    KellerwandDruck stored = New_Wall_Flags();
    stored.Druck_Mw_Biegezug = value;
    KellerwandDruck copy = stored;
    copy.Druck_Nachweise = 0;
    copy.Druck_Mw_Druck = 0;
    Store_Druck_Copy(copy, &stored);
    EXPECT_EQ(stored.Druck_Mw_Biegezug, value);
  }
}

TEST(DruckSheetRules, UnchangedCopyStoresNothingNew) {
  // OK without an edit, from flags that differ from a new wall in every field: nothing moves.
  KellerwandDruck stored{};
  for (int field = 1; field <= 46; ++field) Set(stored, field, 1 - New_Wall_Values[field - 1]);
  stored.Druck_Z = 3.0;
  const KellerwandDruck before = stored;
  KellerwandDruck copy = stored;
  Store_Druck_Copy(copy, &stored);
  for (int field = 1; field <= 46; ++field) EXPECT_EQ(Get(stored, field), Get(before, field)) << "field " << field;
  EXPECT_DOUBLE_EQ(stored.Druck_Z, 3.0);
}

}  // namespace
