// The free room of the wall sketch: what its pieces take, in the sketch's coordinates (m: x across
// the wall, y the depth, down the drawing), and the one way a piece that finds a place of its own
// gets it (`Place`): it asks with its candidate places in its order of preference and gets the
// first that meets nothing taken that it keeps clear of (with its gaps), else the one that overlaps
// what it keeps clear of least (the first of those alike); the place it gets is taken, so that
// every piece placed after it keeps clear of it.
//
// Who keeps clear of what: each piece taken names the askers it keeps out (`Keeps`), each ask is
// made by one of them. A text keeps a wider gap across to another text (a blank, so that the two
// never read as one word) than to the other pieces (`RoomAsk::text_gap_x`).
#pragma once

#include <cstddef>
#include <span>
#include <vector>

// A box from (x0, y0) to (x1, y1), x0 ≤ x1 and y0 ≤ y1 (y0 the upper edge).
struct SketchBox {
  double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
  // Whether the two overlap with more than `gap_x` across and `gap_y` down between them (a box
  // meets one that it touches only with a gap below 0; one that lies exactly the gap apart, to
  // within rounding, does not meet it).
  bool Meets(const SketchBox& o, double gap_x = 0.0, double gap_y = 0.0) const {
    constexpr double rounding = 1e-9;
    return x0 < o.x1 + gap_x - rounding && o.x0 < x1 + gap_x - rounding && y0 < o.y1 + gap_y - rounding &&
           o.y0 < y1 + gap_y - rounding;
  }
  SketchBox Moved(double dx, double dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
};

// The askers of room, one bit each; a piece taken keeps out those of its mask.
enum Keeps : unsigned {
  Keep_Rows = 1u,     // the lines of the dimensions on the rows above the wall (and the texts set on them)
  Keep_Marks = 2u,    // the level marks: triangle and text (a level line of the soil leaves them a gap)
  Keep_Texts = 4u,    // the texts drawn before the wall: dimensions' values, loads', the soil's
  Keep_Late = 8u,     // the texts drawn after the wall (its dimensions' values, the axis symbol's)
  Keep_Row_Texts = 16u,  // the texts set on the rows besides the dimensions' values (a cut slope's, a pointer's)
  Keep_Head = 32u,       // the label of the wall-head loads' moment (drawn after the wall, among the loads)
  Keep_All = 63u,
};

// How a piece asks for room: who it is (one of Keeps) and the gaps it keeps to what is taken:
// across to a text, across to any other piece, and down.
struct RoomAsk {
  unsigned who = Keep_Texts;
  double gap_x = 0.0, gap_y = 0.0;
  double text_gap_x = -1.0;  // (below 0: gap_x)
  double Gap_X(bool text) const { return text && text_gap_x >= 0.0 ? text_gap_x : gap_x; }
};

// A candidate place of a piece: the boxes it takes there (a text of several lines: one a line).
using SketchPlace = std::vector<SketchBox>;

class SketchRoom {
 public:
  // A box taken, keeping out the askers of `keeps`; `text`: it is a text (kept a blank from).
  void Take(const SketchBox& box, unsigned keeps = Keep_All, bool text = false);
  void Take(std::span<const SketchBox> boxes, unsigned keeps = Keep_All, bool text = false);
  // A line from (xa, ya) to (xb, yb) taken: a piece meets it where the line itself comes into its
  // box (with the gaps), not wherever its box does (a sloping line's box holds the room over and
  // under it).
  void Take_Line(double xa, double ya, double xb, double yb, unsigned keeps = Keep_All);
  // Whether every box of a piece is free for the asker, with its gaps kept to what is taken.
  bool Free(std::span<const SketchBox> boxes, const RoomAsk& ask) const;
  bool Free(const SketchBox& box, const RoomAsk& ask) const {
    return Free(std::span<const SketchBox>(&box, 1), ask);
  }
  // The area of a piece's boxes (widened by the gaps) over what is taken that the asker keeps
  // clear of (a line, or a box only touched, counts a little: not free, but the least).
  double Overlap(std::span<const SketchBox> boxes, const RoomAsk& ask) const;
  // The candidate (its index) a piece gets: the first free one, else the one that overlaps least.
  // Nothing is taken. No candidates: 0. The boxes of a piece whose parts ask as different askers
  // (a level mark's triangle and its text) ask by their place in the candidate: box j by asks[j]
  // (the last ask for the boxes after).
  std::size_t Choose(std::span<const SketchPlace> candidates, const RoomAsk& ask) const;
  std::size_t Choose(std::span<const SketchPlace> candidates, std::span<const RoomAsk> asks) const;
  // The same, the place it gets taken as a piece that keeps out the askers of `keeps` (a text:
  // kept a blank from).
  std::size_t Place(std::span<const SketchPlace> candidates, const RoomAsk& ask, unsigned keeps = Keep_All,
                    bool text = true);
  std::size_t Place(std::span<const SketchPlace> candidates, std::span<const RoomAsk> asks,
                    unsigned keeps = Keep_All, bool text = true);

 private:
  struct Taken {
    SketchBox box;
    unsigned keeps;
    bool text;
    // A line across its box: none (the box itself), from its upper left to its lower right
    // corner (falling, down the drawing), or from its lower left to its upper right (rising).
    enum class Line { None, Falling, Rising } line = Line::None;
  };
  // What is taken as a piece's box `b` (widened across by gap_x) sees it: a box whole; of a line
  // the box of its part over that width (where it reaches into it).
  static SketchBox Seen(const Taken& t, const SketchBox& b, double gap_x);
  std::vector<Taken> taken_;
};
