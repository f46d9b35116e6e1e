// The sketch's free room: a piece gets the first of its candidate places that meets nothing
// taken (with its gaps, keeping clear only of what is kept from it), and that place is taken;
// where every candidate meets something, it gets what it asked for: its first candidate, the
// one that overlaps least, or nothing.
#include "report/sketch_room.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A place of one box.
SketchPlace One(double x0, double y0, double x1, double y1) { return {{x0, y0, x1, y1}}; }

TEST(SketchRoom, HandsOutTheFirstFreePlaceAndTakesIt) {
  SketchRoom room;
  room.Take({0.0, 0.0, 2.0, 1.0});
  // (the first meets the box; the second only touches it, the third lies 0.1 beyond it and 0.05
  // beyond the second)
  const std::vector<SketchPlace> places{One(1.0, 0.0, 3.0, 1.0), One(2.0, 0.0, 2.05, 1.0), One(2.1, 0.0, 3.0, 1.0)};
  EXPECT_EQ(room.Choose(places, {}, WhenCrowded::First), 1u);
  // A gap of 0.05 across: the touching place meets the box, the one 0.1 beyond it does not.
  EXPECT_EQ(room.Choose(places, {RoomFor::All, 0.05, 0.0}, WhenCrowded::First), 2u);
  // Handed out, a place is taken: the next piece asking for it gets the one after.
  EXPECT_EQ(room.Hand_Out(places, {}, WhenCrowded::First), 1u);
  EXPECT_EQ(room.Hand_Out(places, {}, WhenCrowded::First), 2u);
  EXPECT_FALSE(room.Free(places[2], {}));
  // A text of two lines is free only where both are.
  const SketchPlace two_lines{{0.0, 2.0, 1.0, 2.5}, {0.0, 0.5, 1.0, 0.9}};
  EXPECT_FALSE(room.Free(two_lines, {}));
  EXPECT_TRUE(room.Free(two_lines[0], {}));
}

TEST(SketchRoom, KeepsTextsOnlyFromWhatIsKeptFromTexts) {
  SketchRoom room;
  room.Take({0.0, 0.0, 1.0, 1.0}, RoomFor::Texts);
  const SketchBox over{0.5, 0.5, 1.5, 1.5};
  EXPECT_TRUE(room.Free(over, {RoomFor::All}));
  EXPECT_FALSE(room.Free(over, {RoomFor::Texts}));
}

// A line taken is met where the line itself comes within a piece's box, not wherever its box
// does: a slope rising from (0, 2) to (4, 0) (y down the drawing) runs at y = 2 − x/2, over
// x 2.5..3.0 from y 0.75 to 0.5, over x 1.0..1.5 from 1.5 to 1.25.
//   A 2.5..3.0 × 1.0..1.2:  under the line there by 0.25 (its box 0..4 × 0..2 holds A)
//   B 2.5..3.0 × 0.8..1.2:  0.05 under it; a gap of 0.1 down reaches the line
//   C 1.0..1.5 × 1.3..1.4:  the line crosses it
//   D 4.2..4.5 × 0.0..2.0:  beyond its end; a gap of 0.3 across reaches its end at (4, 0)
// The line falling the other way, from (0, 0) to (4, 2), runs through A (y 1.25..1.5 there
// under x 2.5..3.0: A's 1.0..1.2 is 0.05 over it, a gap of 0.1 down meets it).
TEST(SketchRoom, ALineIsMetWhereItRunsNotWhereItsBoxLies) {
  SketchRoom rising;
  rising.Take_Line(4.0, 0.0, 0.0, 2.0);  // (given from its right end)
  const SketchBox a{2.5, 1.0, 3.0, 1.2}, b{2.5, 0.8, 3.0, 1.2}, c{1.0, 1.3, 1.5, 1.4}, d{4.2, 0.0, 4.5, 2.0};
  EXPECT_TRUE(rising.Free(a, {}));
  EXPECT_TRUE(rising.Free(b, {}));
  EXPECT_FALSE(rising.Free(b, {RoomFor::All, 0.0, 0.1}));
  EXPECT_FALSE(rising.Free(c, {}));
  EXPECT_TRUE(rising.Free(d, {RoomFor::All, 0.1, 0.0}));
  EXPECT_FALSE(rising.Free(d, {RoomFor::All, 0.3, 0.0}));
  SketchRoom falling;
  falling.Take_Line(0.0, 0.0, 4.0, 2.0);
  EXPECT_TRUE(falling.Free(a, {}));
  EXPECT_FALSE(falling.Free(a, {RoomFor::All, 0.0, 0.1}));
  EXPECT_TRUE(falling.Free(c, {}));  // (y 0.5..0.75 there: C lies under it, its box holds C)
  // Crowded, a place overlaps the box of the line's part over it: E 1.5..3.5 × 0.5..1.5, the line
  // there from y 1.25 to 0.25, 2.0 · 0.75 = 1.5; F 0..1 × 0..2, the line from 2 to 1.5,
  // 1.0 · 0.5 = 0.5: F. (The line's whole box overlaps both by 2.0: E, the first, would be handed
  // out.)
  const std::vector<SketchPlace> places{One(1.5, 0.5, 3.5, 1.5), One(0.0, 0.0, 1.0, 2.0)};
  EXPECT_EQ(rising.Hand_Out(places, {}, WhenCrowded::LeastOverlap), 1u);
  // A level line is a box of no height: met where a box reaches it across and down.
  SketchRoom level;
  level.Take_Line(0.0, 1.0, 4.0, 1.0);
  EXPECT_TRUE(level.Free(SketchBox{1.0, 0.5, 2.0, 0.95}, {}));
  EXPECT_FALSE(level.Free(SketchBox{1.0, 0.5, 2.0, 0.95}, {RoomFor::All, 0.0, 0.1}));
}

// Every candidate meets something taken: boxes 0..2 × 0..1 and 4..5 × 0..1 taken, gaps 0.
//   A 1.0..3.0 × 0..1.0:   1.0 · 1.0 with the first                     = 1.0
//   B 1.5..4.5 × 0.5..1.5: 0.5 · 0.5 with the first + 0.5 · 0.5 the second = 0.5
//   C 1.5..2.5 × 0.5..1.5: 0.5 · 0.5 with the first                     = 0.25
//   D 3.5..4.25 × 0..1.0:  0.25 · 1.0 with the second                   = 0.25 (alike: C comes first)
TEST(SketchRoom, APieceWithNoFreePlaceGetsWhatItAskedFor) {
  const std::vector<SketchPlace> places{One(1.0, 0.0, 3.0, 1.0), One(1.5, 0.5, 4.5, 1.5), One(1.5, 0.5, 2.5, 1.5),
                                        One(3.5, 0.0, 4.25, 1.0)};
  auto crowded_room = [] {
    SketchRoom room;
    room.Take({0.0, 0.0, 2.0, 1.0});
    room.Take({4.0, 0.0, 5.0, 1.0});
    return room;
  };
  {
    SketchRoom room = crowded_room();
    EXPECT_EQ(room.Hand_Out(places, {}, WhenCrowded::LeastOverlap), 2u);
    // (taken: D now overlaps less than C, which overlaps itself)
    EXPECT_EQ(room.Choose(places, {}, WhenCrowded::LeastOverlap), 3u);
  }
  {
    // A gap of 0.5 down widens what is taken: C overlaps 0.5 · 1.0 = 0.5, D 0.25 · 1.0 = 0.25.
    SketchRoom room = crowded_room();
    EXPECT_EQ(room.Choose(places, {RoomFor::All, 0.0, 0.5}, WhenCrowded::LeastOverlap), 3u);
  }
  {
    SketchRoom room = crowded_room();
    EXPECT_EQ(room.Hand_Out(places, {}, WhenCrowded::First), 0u);
    EXPECT_FALSE(room.Free(One(2.5, 0.5, 2.6, 0.6), {}));  // A taken
  }
  {
    SketchRoom room = crowded_room();
    EXPECT_EQ(room.Hand_Out(places, {}, WhenCrowded::Nothing), places.size());
    EXPECT_TRUE(room.Free(One(2.5, 0.5, 2.6, 0.6), {}));  // nothing taken
  }
}

}  // namespace
