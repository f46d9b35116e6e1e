// The beam block's parameters from the wall as the user entered it: height, thickness, upper
// wall above a facing, ring beam, the rotational springs of head and foot (from restraint
// degrees or from spring stiffnesses), and the split depths that get result points of their own.
//
// The wall record is only read: the springs computed from degrees and the degrees computed from
// springs come back in `WandBalkenAbleitung`, so a save after a calculation stores what the user
// entered.
//
// Restraint degree ε (%) ↔ rotational spring k of a wall end: k = ε / (100 − ε) · K with K the
// end's own stiffness of the wall as the block models it, the upper wall above a facing with its
// own thickness (wall/wall_end_stiffness.h; a wall of one thickness K = c · E · I / h, c = 4 when
// the other end is fixed, else 3, slope-deflection method).
#pragma once

struct Kellerwand;
struct WandBalken;

inline constexpr int WAND_SONDERTIEFEN = 10;

// What the calculation has computed before the beam is built.
struct WandBalkenEingabe {
  double E;             // modulus of the wall material, MN/m²
  int oberwand;         // 1: a reduced upper wall above the facing
  int ringbalken;       // 1: a ring beam (masonry)
  double knick_tiefe;   // depth of the buckling check point, m (none: outside 0..h)
  double z_tiefe;       // depth of the given check point, m (none: outside 0..h)
  int riss_tiefe;       // 1: a concrete wall whose crack-width check asks for a point at 0.75 h
  int boden;            // 1: soil in use (the ground and the water level are special depths)
};

// The derived values of the supports and the report's special depths.
struct WandBalkenAbleitung {
  double feder_kopf, feder_fuss;  // rotational springs, MNm (−1 rigid, 0 hinge)
  double grad_kopf, grad_fuss;    // restraint degrees, %
  double tiefen[WAND_SONDERTIEFEN];  // split depths, ground level, water level; −1.0 unused
};

// Fills the parameters of the block (element length 0.1 m) from the wall; the block's arrays are
// not touched. 1, or 0 for a null argument.
int Fill_Wall_Beam_Parameters(const Kellerwand* wall, const WandBalkenEingabe* in, WandBalken* block,
                              WandBalkenAbleitung* out);
