// The free room of the wall sketch (see sketch_room.h).
#include "report/sketch_room.h"

#include <algorithm>
#include <utility>

// Each call appends a record, so taking the same box twice makes it count twice in Overlap.
void SketchRoom::Take(const SketchBox& box, unsigned keeps, bool text) { taken_.push_back({box, keeps, text}); }

void SketchRoom::Take(std::span<const SketchBox> boxes, unsigned keeps, bool text) {
  for (const SketchBox& b : boxes) Take(b, keeps, text);
}

void SketchRoom::Take_Line(double xa, double ya, double xb, double yb, unsigned keeps) {
  // Both ends are swapped together so that xa ≤ xb, and only then is the slope read: (2, 1)–(0, 3)
  // becomes (0, 3)–(2, 1), ya > yb, so Rising (lower left to upper right, with y growing down the
  // drawing).
  if (xb < xa) std::swap(xa, xb), std::swap(ya, yb);
  // A level line is kept as a plain box of zero height (None): its box is the line itself.
  const Taken::Line line = ya == yb ? Taken::Line::None : ya < yb ? Taken::Line::Falling : Taken::Line::Rising;
  taken_.push_back({{xa, std::min(ya, yb), xb, std::max(ya, yb)}, keeps, false, line});
}

SketchBox SketchRoom::Seen(const Taken& t, const SketchBox& b, double gap_x) {
  const SketchBox& l = t.box;
  // A box, and a vertical line with its zero width, is seen whole.
  if (t.line == Taken::Line::None || l.x1 <= l.x0) return l;
  // (a line that does not reach into that width meets nothing across: its whole box stands)
  const double from = std::max(l.x0, b.x0 - gap_x), to = std::min(l.x1, b.x1 + gap_x);
  if (from >= to) return l;
  // Height of the line at x, by linear interpolation: for a Falling box (0, 0, 2, 2) and b from
  // 0.5 to 1 (gap 0), y(0.5) = 0.5 and y(1) = 1, so the box seen is (0.5, 0.5, 1, 1).
  const auto y = [&](double x) {
    const double f = (x - l.x0) / (l.x1 - l.x0);
    return t.line == Taken::Line::Falling ? l.y0 + f * (l.y1 - l.y0) : l.y1 - f * (l.y1 - l.y0);
  };
  return SketchBox{from, std::min(y(from), y(to)), to, std::max(y(from), y(to))};
}

bool SketchRoom::Free(std::span<const SketchBox> boxes, const RoomAsk& ask) const {
  // A box is refused only by a taken piece whose mask holds the asker's bit; the gap across is
  // chosen per taken piece, by whether that piece is a text.
  return std::none_of(boxes.begin(), boxes.end(), [&](const SketchBox& b) {
    return std::any_of(taken_.begin(), taken_.end(), [&](const Taken& t) {
      const double gap_x = ask.Gap_X(t.text);
      return (t.keeps & ask.who) != 0 && b.Meets(Seen(t, b, gap_x), gap_x, ask.gap_y);
    });
  });
}

double SketchRoom::Overlap(std::span<const SketchBox> boxes, const RoomAsk& ask) const {
  double area = 0.0;
  for (const SketchBox& b : boxes)
    for (const Taken& t : taken_) {
      if ((t.keeps & ask.who) == 0) continue;
      const double gap_x = ask.Gap_X(t.text);
      const SketchBox seen = Seen(t, b, gap_x);
      // Width and height of b within the seen box widened by the gaps; either may be 0 where they
      // only touch.
      const double across = std::min(b.x1, seen.x1 + gap_x) - std::max(b.x0, seen.x0 - gap_x);
      const double down = std::min(b.y1, seen.y1 + ask.gap_y) - std::max(b.y0, seen.y0 - ask.gap_y);
      // (a line taken, or a piece that only touches, overlaps by its length: no area, but not free)
      if (across >= 0.0 && down >= 0.0 && b.Meets(seen, gap_x, ask.gap_y)) area += std::max(across, 1e-9) * std::max(down, 1e-9);
    }
  return area;
}

std::size_t SketchRoom::Choose(std::span<const SketchPlace> candidates, const RoomAsk& ask) const {
  return Choose(candidates, std::span<const RoomAsk>(&ask, 1));
}

std::size_t SketchRoom::Choose(std::span<const SketchPlace> candidates, std::span<const RoomAsk> asks) const {
  // (box j of a candidate by asks[j], the last ask for the boxes after)
  auto by_box = [&](const SketchPlace& c, auto&& measure) {
    double sum = 0.0;
    // With two asks and three boxes, box 0 asks by asks[0] and boxes 1 and 2 by asks[1].
    for (std::size_t j = 0; j < c.size(); ++j) sum += measure(c[j], asks[std::min(j, asks.size() - 1)]);
    return sum;
  };
  auto free = [&](const SketchPlace& c) {
    return by_box(c, [&](const SketchBox& b, const RoomAsk& a) { return Free(b, a) ? 0.0 : 1.0; }) == 0.0;
  };
  // Candidates are tried in the caller's order of preference, so the first free one wins even if a
  // later one is also free.
  for (std::size_t i = 0; i < candidates.size(); ++i)
    if (free(candidates[i])) return i;
  // No candidate is free: the least overlap is taken, with ties kept by the earlier one because
  // the comparison is strict.
  std::size_t best = 0;
  double least = 0.0;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const double overlap = by_box(candidates[i], [&](const SketchBox& b, const RoomAsk& a) {
      return Overlap(std::span<const SketchBox>(&b, 1), a);
    });
    if (i == 0 || overlap < least) {
      best = i;
      least = overlap;
    }
  }
  return best;
}

std::size_t SketchRoom::Place(std::span<const SketchPlace> candidates, const RoomAsk& ask, unsigned keeps, bool text) {
  return Place(candidates, std::span<const RoomAsk>(&ask, 1), keeps, text);
}

std::size_t SketchRoom::Place(std::span<const SketchPlace> candidates, std::span<const RoomAsk> asks, unsigned keeps,
                              bool text) {
  const std::size_t i = Choose(candidates, asks);
  // Choose gives 0 for an empty list, so the check keeps an empty list from taking anything.
  if (i < candidates.size()) Take(candidates[i], keeps, text);
  return i;
}
