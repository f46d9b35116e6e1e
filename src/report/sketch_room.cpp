// The free room of the wall sketch (see sketch_room.h).
#include "report/sketch_room.h"

#include <algorithm>

void SketchRoom::Take(const SketchBox& box, RoomFor kept_from) { taken_.push_back({box, kept_from}); }

void SketchRoom::Take(std::span<const SketchBox> boxes, RoomFor kept_from) {
  for (const SketchBox& b : boxes) Take(b, kept_from);
}

bool SketchRoom::Free(std::span<const SketchBox> boxes, RoomFor asker, double gap_x, double gap_y) const {
  return std::none_of(boxes.begin(), boxes.end(), [&](const SketchBox& b) {
    return std::any_of(taken_.begin(), taken_.end(), [&](const Taken& t) {
      return (t.kept_from == RoomFor::All || asker == RoomFor::Texts) && b.Meets(t.box, gap_x, gap_y);
    });
  });
}
