// The free room of the wall sketch: the boxes its pieces take, in the sketch's coordinates (m:
// x across the wall, y the depth, down the drawing), and the places it hands out to the texts
// that have to find room of their own (a surcharge's label and the value and end of a strip the
// frame cuts, the rows above the wall, the ground's level mark, the layers' names). A text asks
// with its candidate places in its order of preference and gets the first one that meets
// nothing taken; that place is then taken too, so that the next text keeps clear of it.
#pragma once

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

class SketchRoom {
 public:
  void Take(const SketchBox& box, RoomFor kept_from = RoomFor::All);
  void Take(std::span<const SketchBox> boxes, RoomFor kept_from = RoomFor::All);
  // Whether every box of a piece (a text of several lines: one a line) is free for `asker`,
  // with the gaps across and down kept to what is taken.
  bool Free(std::span<const SketchBox> boxes, RoomFor asker, double gap_x = 0.0, double gap_y = 0.0) const;
  bool Free(const SketchBox& box, RoomFor asker, double gap_x = 0.0, double gap_y = 0.0) const {
    return Free(std::span<const SketchBox>(&box, 1), asker, gap_x, gap_y);
  }

 private:
  struct Taken {
    SketchBox box;
    RoomFor kept_from;
  };
  std::vector<Taken> taken_;
};
