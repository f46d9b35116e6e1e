// The texts of a wall's sketch as its layout places them, read for what a reader of page 1 would
// see as a fault: a text over another, two texts on one line nearer than a blank (they read as
// one word: "0.15Schicht 1", "3010"), one over another nearer than a descender's depth, a text
// drawn before the wall under the wall's or its supports' fills (the walls matrix and the sketch
// walls read every sketch so).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "report/sketch_frame.h"
#include "report/wall_sketch.h"

namespace sketch_test {

// A blank between two texts on one line: a third of an em of the sketch's largest texts, the
// rows' (capitals 0.21 cm high, 0.73 em in DejaVu Sans: em 0.288 cm, a third 0.096 cm).
constexpr double Blank_cm = 0.21 / 0.73 / 3;
// A descender's depth under a text's baseline, a quarter em of the level marks' texts (capitals
// 0.6 · 0.24 = 0.144 cm, em 0.197 cm: 0.049 cm): a text over another keeps it, or the one's
// descenders run into the other's capitals.
constexpr double Descent_cm = 0.6 * 0.24 / 0.73 / 4;

// The faults of the sketch's texts of a wall (none: every text apart), each naming the two
// texts (or the text and the fill) and where they stand (m).
inline std::vector<std::string> Sketch_Text_Faults(const Kellerwand* w) {
  const WallSketchScale sc = Get_Wall_Sketch_Scale(w);
  const sketch::LaidOut laid = sketch::Lay_Out_Sketch(w, sc);
  const double k = 1 / laid.g.s, rounding = 1e-9;
  const std::vector<sketch::PlacedText>& texts = laid.p.texts;
  std::vector<std::string> out;
  auto at = [](const SketchBox& b) {
    char s[96];
    std::snprintf(s, sizeof s, "(%.3f, %.3f)..(%.3f, %.3f) m", b.x0, b.y0, b.x1, b.y1);
    return std::string(s);
  };
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const SketchBox &a = texts[i].box, &b = texts[j].box;
      const double across = std::max(a.x0, b.x0) - std::min(a.x1, b.x1);  // (the gap; below 0 they overlap)
      const double down = std::max(a.y0, b.y0) - std::min(a.y1, b.y1);
      const char* how = nullptr;
      if (across < -rounding && down < -rounding)
        how = "over";
      else if (down < -rounding && across < Blank_cm * k - rounding)
        how = "less than a blank before";
      else if (across < -rounding && down < Descent_cm * k - rounding)
        how = "less than a descender's depth over";
      if (how)
        out.push_back(texts[i].what + " " + at(a) + " " + how + " " + texts[j].what + " " + at(b));
    }
  for (const sketch::PlacedText& t : texts) {
    if (t.late) continue;
    for (const SketchBox& f : laid.p.fills)
      if (t.box.Meets(f)) out.push_back(t.what + " " + at(t.box) + " under the wall's fill " + at(f));
  }
  return out;
}

}  // namespace sketch_test
