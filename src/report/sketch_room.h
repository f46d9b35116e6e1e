// The free room of the wall sketch: the boxes its pieces take, in the sketch's coordinates (m:
// x across the wall, y the depth, down the drawing), and the places it hands out to the pieces
// that have to find room of their own (the rows above the wall, the ground's level mark, the
// moment's label, a cut strip's value and end, the ground water's level text, the layers'
// names). A piece asks with its candidate places in its order of preference and gets the first
// one that meets nothing taken; that place is then taken too, so that the pieces laid out after
// it keep clear of it. Where every candidate meets something taken, the piece says what it gets:
// its first candidate, or the one that overlaps what is taken least.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

// A box from (x0, y0) to (x1, y1), x0 ≤ x1 and y0 ≤ y1 (y0 the upper edge).
struct SketchBox {
  double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
  // Whether the two overlap with more than `gap_x` across and `gap_y` down between them (a box
  // meets one that it touches only with a gap below 0).
  bool Meets(const SketchBox& o, double gap_x = 0.0, double gap_y = 0.0) const {
    return x0 < o.x1 + gap_x && o.x0 < x1 + gap_x && y0 < o.y1 + gap_y && o.y0 < y1 + gap_y;
  }
  SketchBox Moved(double dx, double dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
};

// Who keeps clear of a taken box: every piece that asks for room, or the texts only (the axis
// symbol at the end of the dimension row leaves that row to the dimensions).
enum class RoomFor { All, Texts };

// How a piece asks for room: who it is and the gaps it keeps across and down to what is taken.
struct RoomAsk {
  RoomFor asker = RoomFor::All;
  double gap_x = 0.0, gap_y = 0.0;
};

// What a piece gets where every candidate meets something taken: its first candidate (the place
// its own rule gives it), the candidate that overlaps what is taken least (the first of those
// that overlap alike), or nothing (the piece keeps a place of its own that it did not offer).
enum class WhenCrowded { First, LeastOverlap, Nothing };

// A candidate place of a piece: the boxes it takes there (a text of several lines: one a line).
using SketchPlace = std::vector<SketchBox>;

class SketchRoom {
 public:
  void Take(const SketchBox& box, RoomFor kept_from = RoomFor::All);
  void Take(std::span<const SketchBox> boxes, RoomFor kept_from = RoomFor::All);
  // A line from (xa, ya) to (xb, yb) taken: a piece meets it where the line itself comes into its
  // box (with the gaps), not wherever its box does (a sloping line's box holds the room over and
  // under it).
  void Take_Line(double xa, double ya, double xb, double yb, RoomFor kept_from = RoomFor::All);
  // Whether every box of a piece is free for the asker, with its gaps kept to what is taken.
  bool Free(std::span<const SketchBox> boxes, const RoomAsk& ask) const;
  bool Free(const SketchBox& box, const RoomAsk& ask) const {
    return Free(std::span<const SketchBox>(&box, 1), ask);
  }
  // The candidate (its index) that the room gives the piece: the first free one, else as
  // `crowded` says (nothing: the index past the last). Nothing is taken. No candidates: 0.
  std::size_t Choose(std::span<const SketchPlace> candidates, const RoomAsk& ask, WhenCrowded crowded) const;
  // The same, the place handed out taken.
  std::size_t Hand_Out(std::span<const SketchPlace> candidates, const RoomAsk& ask, WhenCrowded crowded);

 private:
  // The area of a piece's boxes (widened by the gaps) over what is taken that the asker keeps
  // clear of.
  double Overlap(std::span<const SketchBox> boxes, const RoomAsk& ask) const;
  struct Taken {
    SketchBox box;
    RoomFor kept_from;
    // A line across its box: none (the box itself), from its upper left to its lower right
    // corner (falling, down the drawing), or from its lower left to its upper right (rising).
    enum class Line { None, Falling, Rising } line = Line::None;
  };
  // What is taken as a piece's box `b` (widened across by gap_x) sees it: a box whole; of a line
  // the box of its part over that width (where it reaches into it).
  static SketchBox Seen(const Taken& t, const SketchBox& b, double gap_x);
  std::vector<Taken> taken_;
};
