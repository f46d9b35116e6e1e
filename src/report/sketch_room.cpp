// The free room of the wall sketch (see sketch_room.h).
#include "report/sketch_room.h"

#include <algorithm>

void SketchRoom::Take(const SketchBox& box, RoomFor kept_from) { taken_.push_back({box, kept_from}); }

void SketchRoom::Take(std::span<const SketchBox> boxes, RoomFor kept_from) {
  for (const SketchBox& b : boxes) Take(b, kept_from);
}

bool SketchRoom::Free(std::span<const SketchBox> boxes, const RoomAsk& ask) const {
  return std::none_of(boxes.begin(), boxes.end(), [&](const SketchBox& b) {
    return std::any_of(taken_.begin(), taken_.end(), [&](const Taken& t) {
      return (t.kept_from == RoomFor::All || ask.asker == RoomFor::Texts) && b.Meets(t.box, ask.gap_x, ask.gap_y);
    });
  });
}

double SketchRoom::Overlap(std::span<const SketchBox> boxes, const RoomAsk& ask) const {
  double area = 0.0;
  for (const SketchBox& b : boxes)
    for (const Taken& t : taken_) {
      if (t.kept_from == RoomFor::Texts && ask.asker != RoomFor::Texts) continue;
      const double across = std::min(b.x1, t.box.x1 + ask.gap_x) - std::max(b.x0, t.box.x0 - ask.gap_x);
      const double down = std::min(b.y1, t.box.y1 + ask.gap_y) - std::max(b.y0, t.box.y0 - ask.gap_y);
      // (a line taken, or a piece that only touches, overlaps by its length: no area, but not free)
      if (across >= 0.0 && down >= 0.0 && b.Meets(t.box, ask.gap_x, ask.gap_y)) area += std::max(across, 1e-9) * std::max(down, 1e-9);
    }
  return area;
}

std::size_t SketchRoom::Choose(std::span<const SketchPlace> candidates, const RoomAsk& ask, WhenCrowded crowded) const {
  for (std::size_t i = 0; i < candidates.size(); ++i)
    if (Free(candidates[i], ask)) return i;
  if (crowded == WhenCrowded::Nothing) return candidates.size();
  std::size_t best = 0;
  if (crowded == WhenCrowded::LeastOverlap) {
    double least = 0.0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      const double overlap = Overlap(candidates[i], ask);
      if (i == 0 || overlap < least) {
        best = i;
        least = overlap;
      }
    }
  }
  return best;
}

std::size_t SketchRoom::Hand_Out(std::span<const SketchPlace> candidates, const RoomAsk& ask, WhenCrowded crowded) {
  const std::size_t i = Choose(candidates, ask, crowded);
  if (i < candidates.size()) Take(candidates[i]);
  return i;
}
