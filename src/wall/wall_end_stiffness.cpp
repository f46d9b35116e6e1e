// The rotational end stiffness of the wall strip (see wall_end_stiffness.h).
#include "wall/wall_end_stiffness.h"

#include <algorithm>

#include "wall/kellerwand.h"

namespace {

// The end flexibilities of the simply supported strip, in units of h/(E·I) (I the full-thickness
// wall's): f_KK, f_FF, f_KF.
struct Nachgiebigkeit {
  double kopf = 0.0, fuss = 0.0, beide = 0.0;
};

// Adds the part u0..u1 (u = x/h from the head) of relative flexibility I/I(x) = phi:
// ∫ (1 − u)² du = ((1 − u0)³ − (1 − u1)³)/3, ∫ u² du = (u1³ − u0³)/3,
// ∫ u (1 − u) du = (u1² − u0²)/2 − (u1³ − u0³)/3.
void Teil(Nachgiebigkeit& f, double u0, double u1, double phi) {
  const double v0 = 1.0 - u0, v1 = 1.0 - u1;
  const double kubik = u1 * u1 * u1 - u0 * u0 * u0;
  f.kopf += phi * (v0 * v0 * v0 - v1 * v1 * v1) / 3.0;
  f.fuss += phi * kubik / 3.0;
  f.beide += phi * ((u1 * u1 - u0 * u0) / 2.0 - kubik / 3.0);
}

}  // namespace

WandSteifigkeit Wand_Steifigkeit(double hoehe, double dicke, double laenge_oben, double dicke_oben) {
  const auto traegheit = [](double cm) {
    const double d = cm / 100.0;
    return d * d * d / 12.0;
  };
  WandSteifigkeit s;
  s.hoehe = hoehe;
  s.I = traegheit(dicke);
  if (laenge_oben > 0.0 && dicke_oben > 0.0) {
    s.laenge_oben = laenge_oben;
    s.I_oben = traegheit(dicke_oben);
  }
  return s;
}

WandSteifigkeit Kellerwand_Steifigkeit(const Kellerwand& w) {
  return Wand_Steifigkeit(w.Wandhoehe, w.Wanddicke, Kellerwand_Stufentiefe(w), Kellerwand_Dicke_Oben(w));
}

double Endsteifigkeitsbeiwert(const WandSteifigkeit& s, Wandende ende, bool anderes_ende_starr) {
  // One thickness: the slope-deflection values, exactly.
  if (!(s.laenge_oben > 0.0) || !(s.I_oben > 0.0) || !(s.hoehe > 0.0) || !(s.I > 0.0))
    return anderes_ende_starr ? 4.0 : 3.0;
  const double a = std::min(s.laenge_oben / s.hoehe, 1.0);
  Nachgiebigkeit f;
  Teil(f, 0.0, a, s.I / s.I_oben);
  Teil(f, a, 1.0, 1.0);
  const double eigen = ende == Wandende::Kopf ? f.kopf : f.fuss;
  const double fern = ende == Wandende::Kopf ? f.fuss : f.kopf;
  if (!anderes_ende_starr) return 1.0 / eigen;
  return fern / (eigen * fern - f.beide * f.beide);
}

// k = ε / (100 − ε) · c · E · I / h (MNm), c of the end (3 or 4 for a wall of one thickness).
double Degree_To_Spring(double degree, double other_degree, const WandSteifigkeit& wall, Wandende end, double E) {
  const double height = wall.hoehe;
  if (height < 0.001) return 0.0;
  if (degree > 99.9) return -1.0;  // rigid
  if (degree < 0.1) return 0.0;    // hinge
  const double c = Endsteifigkeitsbeiwert(wall, end, other_degree > 99.9);
  return degree / (100.0 - degree) * c * E * wall.I / height;
}

// ε = 100 / (c · E · I / (k · h) + 1) (%), the inverse of Degree_To_Spring.
double Spring_To_Degree(double spring, double other_spring, const WandSteifigkeit& wall, Wandende end, double E) {
  const double height = wall.hoehe;
  if (height < 0.001) return 0.0;
  if (spring < -0.1) return 100.0;  // rigid
  if (spring < 0.1) return 0.0;
  const double c = Endsteifigkeitsbeiwert(wall, end, other_spring < -0.1);
  return 100.0 / (c * E * wall.I / (spring * height) + 1.0);
}
