// Active earth pressure on a vertical wall by the trial wedge (DIN 4085, Culmann's method on
// plane sliding surfaces): for a depth z the plane through the wall at z rises into the soil
// at the angle θ; the wedge above it carries its soil weight and every vertical load inside it,
// the wall takes E inclined by the wall friction δ, the sliding surface the reaction inclined by
// φ (and the cohesion c along it); E_h(z) is the largest over θ, and e_h = dE_h/dz.
//
// Geometry: x horizontal behind the wall's back face (x = 0), z depth downwards from the wall's
// ground level (negative above it). The ground surface is a polyline from the wall back; beyond
// its last point it runs level. The soil lies in horizontal layers from the profile top down
// (the last one continues downwards); the first layer reaches up to the ground surface (the fill
// of a raised ground is of the first layer's soil). Below the water level the layers weigh γ'.
//
// Layered soil (as DIN 4085's layered method, e_h = K_i·σ_v(z) with the coefficient of the layer
// at z): for z in layer i the plane runs from z up to the ground through the soil above, whose
// weight (and the loads on it) the wedge carries, with layer i's φ, c and δ; its force E_h,i(z)
// changes by the wall's force within layer i, and e_h = dE_h,i/dz. On level ground this gives
// e_h = K_agh,i·σ_v(z) + K_aph,i·q layer by layer; split layers of one soil give one soil.
//
// Units: m, kN/m, kN/m², kN/m³, degrees.
#pragma once

#include <memory>
#include <vector>

// One horizontal soil layer.
struct KeilSchicht {
  double dicke = 0.0;               // thickness, m
  double phi = 30.0;                // friction angle φ, degrees
  double kohaesion = 0.0;           // cohesion c along the sliding surface, kN/m²
  double gamma = 0.0;               // unit weight above the water level, kN/m³
  double gamma_unter_wasser = 0.0;  // unit weight below it (γ′), kN/m³
  double delta = 0.0;               // wall friction δ, degrees (active: the wall holds the wedge up)
};

// A vertical load q per m² of horizontal projection over anfang ≤ x ≤ ende.
struct KeilLast {
  double anfang = 0.0;  // near edge, m behind the wall
  double ende = -1.0;   // far edge, m; negative: unbounded
  double q = 0.0;       // kN/m²
  bool auf_gelaende = true;  // on the ground surface; else on a level base at depth `tiefe`
  double tiefe = 0.0;        // depth of the base of a load in the ground, m
};

// Ground, soil and loads of one trial-wedge computation.
struct KeilBoden {
  // Points (x, z) of the ground surface, x rising from 0 (the wall); level before the first
  // point at its depth and beyond the last one at its depth. Empty: level ground at z_oben.
  std::vector<std::pair<double, double>> gelaende;
  double z_oben = 0.0;                // depth of the first layer's top at the wall, m
  std::vector<KeilSchicht> schichten;  // from z_oben downwards
  double wasserstand = 1e100;         // depth of the water level, m
  std::vector<KeilLast> lasten;
};

struct KeilErgebnis {
  double E_h = 0.0;    // horizontal force of the wedge from the ground down to z, kN/m
  double e_h = 0.0;    // its derivative dE_h/dz at z (the governing plane held), kN/m²
  double theta = 0.0;  // angle of the governing sliding surface against the horizontal, degrees
  double V = 0.0;      // loads (without soil) inside the governing wedge, kN/m
  int schicht = -1;    // index of the layer whose φ, c, δ were used; -1 above the ground
};

// The trial wedge at depth z (active side) with the φ, c and δ of the layer holding z (a depth on
// a boundary belongs to the layer above). E_h is the whole wedge's force down to z taken with
// that layer's values: the force on the wall between two depths of one layer is the difference
// (Calc_Gleitkeil_Kraft sums it layer by layer). With cohesion E_h may be negative (no tension is
// cut off here).
KeilErgebnis Calc_Gleitkeil(const KeilBoden& boden, double z);
// The same with the values of layer `schicht` (0-based) whatever layer holds z.
KeilErgebnis Calc_Gleitkeil_Schicht(const KeilBoden& boden, int schicht, double z);

// The trial wedge of one ground at one depth after another, as a wall's nodes take it: the ground,
// soil and loads prepared once, and each depth's search started from the governing plane that
// the same layer had at the depth before (a plane through a corner of the ground or an edge of
// a load: the plane through that point at this depth). A broken ground can have more than one
// maximum over the planes, and the governing plane can jump from one to another between two
// depths: the maximum followed is checked against a coarse scan of the planes with the planes
// through the corners and edges among them, and against the inside of each piece between two
// such planes that rises at its start and falls at its end (where a load lies partly in the
// wedge its maximum can be sharp). The depth is searched in full (as Calc_Gleitkeil_Schicht)
// where another maximum comes within 0.1 % of the one followed or lies above it, where no
// bracket about it is found, where the wedge can jump (a plane through a corner that is flatter
// than the ground rising beyond it), at a layer's first depth, and where the force has no
// bound over a range of planes (negative loads or weights, negative wall friction).
class Gleitkeilsuche {
 public:
  explicit Gleitkeilsuche(const KeilBoden& boden);
  ~Gleitkeilsuche();
  Gleitkeilsuche(const Gleitkeilsuche&) = delete;
  Gleitkeilsuche& operator=(const Gleitkeilsuche&) = delete;
  // As Calc_Gleitkeil_Schicht(boden, schicht, z): the largest force over the planes, searched
  // from the plane of the depth before.
  KeilErgebnis Schicht(int schicht, double z);
  // Depths searched in full so far.
  int Volle_Suchen() const;

 private:
  struct Daten;
  std::unique_ptr<Daten> d;
};

// Horizontal force on the wall between the depths z_a < z_b, layer by layer (each layer's wedge
// from its part of the interval), kN/m; negative parts of cohesive soil are kept.
double Calc_Gleitkeil_Kraft(const KeilBoden& boden, double z_a, double z_b);

// Depth of the ground surface at x (the polyline, level beyond its ends).
double Get_Gleitkeil_Gelaende(const KeilBoden& boden, double x);
