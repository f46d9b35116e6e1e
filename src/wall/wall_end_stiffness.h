// The rotational end stiffness K of the wall strip (per metre of wall), as the beam models the
// wall: the stiffness a restraint degree ε is a share of (k = ε/(100 − ε) · K, the spring k that
// takes ε % of the fully restrained end moment).
//
// A wall of one thickness (second moment I over the height h) has the slope-deflection values
// K = 3·E·I/h with the far end hinged and K = 4·E·I/h with the far end rigid. A masonry wall with
// a facing is stepped: the thinner upper wall (I_o, from the head down to the step at depth L_o)
// stands on the full-thickness wall (I). With x from the head, u = x/h, and the end rotations of
// the simply supported strip under a unit end moment (principle of virtual work),
//   f_KK = ∫ (1 − u)² / EI(x) dx,   f_FF = ∫ u² / EI(x) dx,   f_KF = ∫ u (1 − u) / EI(x) dx,
// an end's stiffness is K = 1/f_KK (head, far end hinged), and with the far end rigid (its
// rotation held by the redundant far-end moment) K = f_FF / (f_KK · f_FF − f_KF²); the foot the
// same with K and F exchanged. For a wall of one thickness these are 3EI/h and 4EI/h.
#pragma once

struct Kellerwand;

// The two ends of the wall.
enum class Wandende { Kopf, Fuss };

// The wall strip as a beam for its end stiffness: height (m), the second moment of the
// full-thickness wall (m⁴/m), and the thinner upper wall below the head: its length (m, 0 for a
// wall of one thickness) and its second moment (m⁴/m).
struct WandSteifigkeit {
  double hoehe = 0.0;
  double I = 0.0;
  double laenge_oben = 0.0;
  double I_oben = 0.0;
};

// The strip h high (m), d thick (cm; I = d³/12 as `Kellerwand_Traegheitsmoment`), with an upper
// wall d_v thick (cm) over `laenge_oben` m below the head (0: none).
WandSteifigkeit Wand_Steifigkeit(double hoehe, double dicke, double laenge_oben, double dicke_oben);
// The wall of the record: its height and thickness, and its upper wall d_v thick over the step's
// depth when it has one (`Kellerwand_Oberwand`, `Kellerwand_Stufentiefe`).
WandSteifigkeit Kellerwand_Steifigkeit(const Kellerwand& wall);

// The end's stiffness as the factor c of K = c · E · I / h (I the full-thickness wall's): exactly
// 3 (far end hinged) or 4 (far end rigid) for a wall of one thickness, smaller for a thinner
// upper wall.
double Endsteifigkeitsbeiwert(const WandSteifigkeit& wall, Wandende ende, bool anderes_ende_starr);

// Restraint degree (%) → rotational spring (MNm) of the wall's end `end`, the share of the end's
// own stiffness K = c · E · I / h of the wall as the beam models it (`Endsteifigkeitsbeiwert`:
// c = 4 with the other end rigid, else 3, for a wall of one thickness); E in MN/m².
double Degree_To_Spring(double degree, double other_degree, const WandSteifigkeit& wall, Wandende end, double E);
// Rotational spring (MNm) → restraint degree (%), the inverse.
double Spring_To_Degree(double spring, double other_spring, const WandSteifigkeit& wall, Wandende end, double E);
