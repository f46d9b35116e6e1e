// Planar trial wedges through the wall foot (Culmann; the Coulomb wedge with the loads on it, on
// which DIN 4085:2017, 6.2.6 builds its wedge factor of a line load, Gl.(15)): behind a vertical back face on level ground, the wedge between the
// wall and a plane sliding surface from the foot at the angle θ against the horizontal carries
// the soil's weight and every vertical strip load that lies within it. With the wall reaction
// inclined by δ and the soil reaction by φ, the horizontal wall force of one wedge is
//   E_h(θ) = (G(θ) + Q(θ)) · sin(θ − φ) · cos δ / cos(θ − φ − δ),
//   G(θ) = γ · h² / (2 tan θ),  Q(θ) = Σ q · (length of the strip within x ≤ (h − t) / tan θ),
// t the depth of the strip's base below the ground. The active force is the largest E_h over
// θ in (φ, 90°). Depths and distances in m, γ in kN/m³, q in kN/m², forces kN/m, angles degrees.
#pragma once

// The soil of the wedge: one stand-in for the whole height.
struct Keilboden {
  double gamma = 0.0;  // unit weight, kN/m³
  double phi = 0.0;    // friction angle, degrees (> 0)
  double delta = 0.0;  // wall friction angle, degrees (≥ 0)
};

// A vertical strip load on the wedge: intensity q from x = anfang to x = ende behind the wall,
// its base at the depth `tiefe` below the ground (0 on the surface).
struct Keillast {
  double anfang = 0.0;
  double ende = 0.0;
  double tiefe = 0.0;
  double q = 0.0;
};

// The governing wedge: its horizontal wall force and its sliding-surface angle.
struct Keilkraft {
  double E_h = 0.0;
  double theta = 0.0;
};

// Horizontal wall force of the wedge at θ (degrees) for the wall height `hoehe` below the ground.
double Calc_Keil_Wandkraft(double hoehe, const Keilboden& boden, int n, const Keillast* lasten,
                           double theta);

// The active wedge: the largest horizontal wall force over the sliding-surface angle.
Keilkraft Calc_Keil_Erddruck(double hoehe, const Keilboden& boden, int n, const Keillast* lasten);

// Share of the loads in the active wedge force: the force with the loads less the force of the
// soil alone (each with its own sliding surface searched).
double Calc_Keil_Lastanteil(double hoehe, const Keilboden& boden, int n, const Keillast* lasten);
