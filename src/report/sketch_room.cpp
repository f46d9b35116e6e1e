// The free room of the wall sketch (see sketch_room.h).
#include "report/sketch_room.h"

#include <algorithm>
#include <utility>

void SketchRoom::Take(const SketchBox& box, RoomFor kept_from) { taken_.push_back({box, kept_from}); }

void SketchRoom::Take(std::span<const SketchBox> boxes, RoomFor kept_from) {
  for (const SketchBox& b : boxes) Take(b, kept_from);
}

void SketchRoom::Take_Line(double xa, double ya, double xb, double yb, RoomFor kept_from) {
  if (xb < xa) std::swap(xa, xb), std::swap(ya, yb);
  const Taken::Line line = ya == yb ? Taken::Line::None : ya < yb ? Taken::Line::Falling : Taken::Line::Rising;
  taken_.push_back({{xa, std::min(ya, yb), xb, std::max(ya, yb)}, kept_from, line});
}

SketchBox SketchRoom::Seen(const Taken& t, const SketchBox& b, double gap_x) {
  const SketchBox& l = t.box;
  if (t.line == Taken::Line::None || l.x1 <= l.x0) return l;
  // (a line that does not reach into that width meets nothing across: its whole box stands)
  const double from = std::max(l.x0, b.x0 - gap_x), to = std::min(l.x1, b.x1 + gap_x);
  if (from >= to) return l;
  const auto y = [&](double x) {
    const double f = (x - l.x0) / (l.x1 - l.x0);
    return t.line == Taken::Line::Falling ? l.y0 + f * (l.y1 - l.y0) : l.y1 - f * (l.y1 - l.y0);
  };
  return SketchBox{from, std::min(y(from), y(to)), to, std::max(y(from), y(to))};
}

bool SketchRoom::Free(std::span<const SketchBox> boxes, const RoomAsk& ask) const {
  return std::none_of(boxes.begin(), boxes.end(), [&](const SketchBox& b) {
    return std::any_of(taken_.begin(), taken_.end(), [&](const Taken& t) {
      return (t.kept_from == RoomFor::All || ask.asker == RoomFor::Texts) && b.Meets(Seen(t, b, ask.gap_x), ask.gap_x, ask.gap_y);
    });
  });
}

double SketchRoom::Overlap(std::span<const SketchBox> boxes, const RoomAsk& ask) const {
  double area = 0.0;
  for (const SketchBox& b : boxes)
    for (const Taken& t : taken_) {
      if (t.kept_from == RoomFor::Texts && ask.asker != RoomFor::Texts) continue;
      const SketchBox seen = Seen(t, b, ask.gap_x);
      const double across = std::min(b.x1, seen.x1 + ask.gap_x) - std::max(b.x0, seen.x0 - ask.gap_x);
      const double down = std::min(b.y1, seen.y1 + ask.gap_y) - std::max(b.y0, seen.y0 - ask.gap_y);
      // (a line taken, or a piece that only touches, overlaps by its length: no area, but not free)
      if (across >= 0.0 && down >= 0.0 && b.Meets(seen, ask.gap_x, ask.gap_y)) area += std::max(across, 1e-9) * std::max(down, 1e-9);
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
