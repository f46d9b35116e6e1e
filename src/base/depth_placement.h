// Placement of texts along a depth axis: the value labels of a diagram's figure, the depths of
// its level marks. Every length is down the page (a larger number lower on the page), in the
// drawing's own units.
//
// The contract:
//  - a text stands at its own place (beside its line, where its drawing wants it) where there
//    is room there;
//  - where there is not, it moves the least distance that makes room, within the stretch
//    between the lines around it (no line runs through a text), and keeps the order of the
//    texts (a jump's two values share a line: the upper one stays above the lower one); moved
//    nearer another line than its own, or its near edge farther than `near` from its line, it
//    is tied to its line by a leader of its own;
//  - where the stretch cannot hold all of its texts, the deeper ones of it go to a column beside
//    the figure (no lines run there), in their order, each with its leader; none is dropped;
//  - where the room asks for it (`apart`), a text beside stands no nearer than that to a text of
//    another line in the column (level with it, the two would read as one row), and two texts of
//    one line, one in each column, read in their order (the upper one above the lower, or level
//    with it on the side read first): the text beside moves to the nearest place that keeps
//    this, or the text in the column goes beside as well, after it; nor does it stand level
//    with a line of another depth (a line among the spans) nor with a stretch of `level` of
//    another depth.
// Moving least: the order-preserving least-squares layout. Texts that collide are pooled, each
// pool centred on the mean of its texts' own places, pools merged backwards until none
// collides, then the whole kept inside its stretch.
#pragma once

#include <vector>

// One text to place.
struct DepthText {
  double wanted = 0;  // its top at its own place
  double height = 0;
  double line = 0;    // the depth of its own line (NaN: a text without one)
  // The placement:
  double top = 0;
  bool leader = false;  // away from its place: tied to its line by a leader
  bool beside = false;  // in the column beside the figure (with its leader)
};

// What a text keeps clear of: a line (top == bottom), or a drawn part (a symbol, a mark).
struct DepthSpan {
  double top = 0, bottom = 0;
};

// A stretch beside the lines that a text beside stands level with none of (a part of a level
// mark), and the depth of the line it belongs to (a text of that line's depth may).
struct DepthLevel {
  double top = 0, bottom = 0;
  double line = 0;
};

struct DepthRoom {
  double top = 0, bottom = 0;  // where texts may stand at all
  double gap = 0;              // between two texts
  double clear = 0;            // between a text and a line or drawn part
  double near = 0;             // a near edge farther than this from its line takes a leader
  bool turn = true;            // a text may stand below its line where nothing else does
  double apart = 0;            // between a text beside and one of another line in the column (0: no rule)
  bool beside_after = true;    // the column beside is read after the column (it stands right of it)
  // Where the room asks for it (`apart`): stretches beside the lines among the spans that a text
  // beside stands level with none of but those of its own line's depth (level marks: their
  // triangles and the depths they write).
  std::vector<DepthLevel> level = {};
};

// Places the texts, given in their order down the axis (the order kept), clear of the spans.
void Place_Along_Depth(std::vector<DepthText>& texts, const std::vector<DepthSpan>& spans, const DepthRoom& room);

// The order-preserving least-squares positions of texts of the given heights wanting the given
// tops, `gap` apart, inside [lo, hi] (when they fit): the tops.
std::vector<double> Least_Moves(const std::vector<double>& wanted, const std::vector<double>& heights, double gap,
                                double lo, double hi);
