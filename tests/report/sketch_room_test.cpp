// The sketch's free room: a piece gets the first of its candidate places that meets nothing
// taken that it keeps clear of (with its gaps: a blank across to a text, less to other pieces),
// and that place is taken; where every candidate meets something, the one that overlaps least.
#include "report/sketch_room.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A place of one box.
SketchPlace One(double x0, double y0, double x1, double y1) { return {{x0, y0, x1, y1}}; }

TEST(SketchRoom, PlacesAPieceAtTheFirstFreePlaceAndTakesIt) {
  SketchRoom room;
  room.Take({0.0, 0.0, 2.0, 1.0});
  // (the first meets the box; the second only touches it, the third lies 0.1 beyond it and 0.05
  // beyond the second)
  const std::vector<SketchPlace> places{One(1.0, 0.0, 3.0, 1.0), One(2.0, 0.0, 2.05, 1.0), One(2.1, 0.0, 3.0, 1.0)};
  EXPECT_EQ(room.Choose(places, RoomAsk{}), 1u);
  // A gap of 0.05 across: the touching place meets the box, the one 0.1 beyond it does not.
  EXPECT_EQ(room.Choose(places, RoomAsk{Keep_Texts, 0.05, 0.0}), 2u);
  // Placed, a place is taken: the next piece asking for it gets the one after.
  EXPECT_EQ(room.Place(places, RoomAsk{}), 1u);
  EXPECT_EQ(room.Place(places, RoomAsk{}), 2u);
  EXPECT_FALSE(room.Free(places[2], {}));
  // A text of two lines is free only where both are.
  const SketchPlace two_lines{{0.0, 2.0, 1.0, 2.5}, {0.0, 0.5, 1.0, 0.9}};
  EXPECT_FALSE(room.Free(two_lines, {}));
  EXPECT_TRUE(room.Free(two_lines[0], {}));
}

// What is taken keeps out the askers it names, and only those: a fill of the wall the texts drawn
// before it, not those drawn after it (which stand on it); a level line of the soil the texts,
// not a level mark (the line leaves the mark a gap).
TEST(SketchRoom, KeepsOutOnlyTheAskersItNames) {
  SketchRoom room;
  room.Take({0.0, 0.0, 1.0, 1.0}, Keep_Texts | Keep_Marks);
  room.Take_Line(0.0, 3.0, 4.0, 3.0, Keep_Texts | Keep_Late);
  const SketchBox over{0.5, 0.5, 1.5, 1.5}, on_line{1.0, 2.8, 2.0, 3.2};
  EXPECT_FALSE(room.Free(over, {Keep_Texts}));
  EXPECT_FALSE(room.Free(over, {Keep_Marks}));
  EXPECT_TRUE(room.Free(over, {Keep_Late}));
  EXPECT_FALSE(room.Free(on_line, {Keep_Late}));
  EXPECT_TRUE(room.Free(on_line, {Keep_Marks}));
  // (an asker of two kinds keeps clear of what either is kept from)
  EXPECT_FALSE(room.Free(on_line, {Keep_Late | Keep_Marks}));
}

// A text keeps a blank across from another text and a smaller gap from any other piece: a text
// 0.5..1.0 wide taken as a text, a piece 2.0..2.5 not; a box 0.08 beyond either.
TEST(SketchRoom, ATextKeepsABlankFromATextAndLessFromOtherPieces) {
  SketchRoom room;
  room.Take({0.5, 0.0, 1.0, 1.0}, Keep_All, true);
  room.Take({2.0, 0.0, 2.5, 1.0}, Keep_All, false);
  const RoomAsk text{Keep_Texts, 0.05, 0.05, 0.1};
  EXPECT_FALSE(room.Free(SketchBox{1.08, 0.0, 1.5, 1.0}, text));  // 0.08 after the text
  EXPECT_TRUE(room.Free(SketchBox{1.5, 0.0, 1.92, 1.0}, text));   // 0.08 before the piece
  EXPECT_TRUE(room.Free(SketchBox{1.1, 0.0, 1.92, 1.0}, text));   // a blank after the text
  // Down, a text keeps the same gap from both.
  EXPECT_FALSE(room.Free(SketchBox{0.5, 1.04, 1.0, 1.5}, text));
  EXPECT_TRUE(room.Free(SketchBox{0.5, 1.06, 1.0, 1.5}, text));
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
  EXPECT_FALSE(rising.Free(b, {Keep_Texts, 0.0, 0.1}));
  EXPECT_FALSE(rising.Free(c, {}));
  EXPECT_TRUE(rising.Free(d, {Keep_Texts, 0.1, 0.0}));
  EXPECT_FALSE(rising.Free(d, {Keep_Texts, 0.3, 0.0}));
  SketchRoom falling;
  falling.Take_Line(0.0, 0.0, 4.0, 2.0);
  EXPECT_TRUE(falling.Free(a, {}));
  EXPECT_FALSE(falling.Free(a, {Keep_Texts, 0.0, 0.1}));
  EXPECT_TRUE(falling.Free(c, {}));  // (y 0.5..0.75 there: C lies under it, its box holds C)
  // Crowded, a place overlaps the box of the line's part over it: E 1.5..3.5 × 0.5..1.5, the line
  // there from y 1.25 to 0.25, 2.0 · 0.75 = 1.5; F 0..1 × 0..2, the line from 2 to 1.5,
  // 1.0 · 0.5 = 0.5: F. (The line's whole box overlaps both by 2.0: E, the first, would be placed.)
  const std::vector<SketchPlace> places{One(1.5, 0.5, 3.5, 1.5), One(0.0, 0.0, 1.0, 2.0)};
  EXPECT_EQ(rising.Place(places, RoomAsk{}), 1u);
  // A level line is a box of no height: met where a box reaches it across and down.
  SketchRoom level;
  level.Take_Line(0.0, 1.0, 4.0, 1.0);
  EXPECT_TRUE(level.Free(SketchBox{1.0, 0.5, 2.0, 0.95}, {}));
  EXPECT_FALSE(level.Free(SketchBox{1.0, 0.5, 2.0, 0.95}, {Keep_Texts, 0.0, 0.1}));
}

// Every candidate meets something taken: boxes 0..2 × 0..1 and 4..5 × 0..1 taken, gaps 0.
//   A 1.0..3.0 × 0..1.0:   1.0 · 1.0 with the first                     = 1.0
//   B 1.5..4.5 × 0.5..1.5: 0.5 · 0.5 with the first + 0.5 · 0.5 the second = 0.5
//   C 1.5..2.5 × 0.5..1.5: 0.5 · 0.5 with the first                     = 0.25
//   D 3.5..4.25 × 0..1.0:  0.25 · 1.0 with the second                   = 0.25 (alike: C comes first)
TEST(SketchRoom, APieceWithNoFreePlaceGetsTheOneThatOverlapsLeast) {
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
    EXPECT_EQ(room.Place(places, RoomAsk{}), 2u);
    // (taken: D now overlaps less than C, which overlaps itself)
    EXPECT_EQ(room.Choose(places, RoomAsk{}), 3u);
  }
  {
    // A gap of 0.5 down widens what is taken: C overlaps 0.5 · 1.0 = 0.5, D 0.25 · 1.0 = 0.25.
    SketchRoom room = crowded_room();
    EXPECT_EQ(room.Choose(places, RoomAsk{Keep_Texts, 0.0, 0.5}), 3u);
  }
}

// The parts of a piece may ask as different askers: a level mark's triangle as a mark (a level
// line of the soil does not keep it out), its text as a text (the line does). A line at y 1.0;
// the mark's triangle 0.9..1.0 on it, its text over it (0.5..0.7) or on it (0.95..1.15).
TEST(SketchRoom, ThePartsOfAPieceAskEachAsItsOwn) {
  SketchRoom room;
  room.Take_Line(0.0, 1.0, 4.0, 1.0, Keep_Texts);
  const SketchBox triangle{1.0, 0.9, 1.2, 1.0};
  const std::vector<SketchPlace> places{{triangle, {1.0, 0.95, 1.5, 1.15}}, {triangle, {1.0, 0.5, 1.5, 0.7}}};
  const RoomAsk asks[] = {{Keep_Marks}, {Keep_Texts}};
  EXPECT_EQ(room.Place(places, asks), 1u);
  // (as one asker, a text, the triangle on its line meets it: none is free, the second overlaps least)
  SketchRoom other;
  other.Take_Line(0.0, 1.0, 4.0, 1.0, Keep_Texts);
  EXPECT_FALSE(other.Free(places[1], RoomAsk{Keep_Texts, 0.0, 0.05}));
}

}  // namespace
