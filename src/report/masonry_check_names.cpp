// The names and words the masonry results give their checks (see masonry_check_names.h).
#include "report/masonry_check_names.h"

#include "base/rounding.h"
#include "report/check_lines.h"
#include "text/cp850.h"
#include "wall/kellerwand.h"
#include "wallcalc/check_points.h"
#include "wallcalc/masonry_governing.h"

const char* const Masonry_Slenderness_Check = "Begrenzung der Schlankheit";
const char* const Masonry_Eccentricity_Check = MW_EXZENTRIZITAETSNACHWEIS;

// Eurocode gives 27; every other standard value falls back to 25.
int Masonry_Slenderness_Limit(const Kellerwand* w) { return w->Parameter.Norm == KW_NORM_EUROCODE ? 27 : 25; }

// A wall of one thickness is always Wall; with a thinner upper wall, the record's
// MW_PUNKT_OBERWAND flag gives UpperWall and its absence gives FullThickness.
SlendernessPart Masonry_Slenderness_Part(const Kellerwand* w, int flags) {
  if (!Kellerwand_Oberwand(*w)) return SlendernessPart::Wall;
  return (flags & MW_PUNKT_OBERWAND) ? SlendernessPart::UpperWall : SlendernessPart::FullThickness;
}

SlendernessPart Masonry_Wall_Slenderness_Part(const Kellerwand* w) {
  return Kellerwand_Oberwand(*w) ? SlendernessPart::UpperWall : SlendernessPart::Wall;
}

// Wall when there is no upper wall, k lies outside the result points or the point array is null.
// It is also Wall when the node's upper and lower sides have equal thickness, because such a node
// is no step. At a step, a point thinner than the full wall thickness is on the upper wall's side.
SlendernessPart Masonry_Step_Part(const Kellerwand* w, int k) {
  const KellerwandErgebnisse& r = w->Ergebnisse;
  if (!Kellerwand_Oberwand(*w) || k < 0 || k >= r.n_punkte || !r.mw_punkte) return SlendernessPart::Wall;
  const KellerwandKnoten n = Kellerwand_Knoten(r, k);
  if (Kellerwand_Dicke_Am_Punkt(*w, n.oben) == Kellerwand_Dicke_Am_Punkt(*w, n.unten)) return SlendernessPart::Wall;
  return Kellerwand_Dicke_Am_Punkt(*w, k) < w->Wanddicke ? SlendernessPart::UpperWall : SlendernessPart::FullThickness;
}

// Wall leaves the name unchanged; the other two parts append their words.
std::string Masonry_Name_With_Part(const std::string& name, SlendernessPart part) {
  switch (part) {
    case SlendernessPart::UpperWall: return name + " der Oberwand";
    case SlendernessPart::FullThickness: return name + " der Wand in voller Dicke";
    case SlendernessPart::Wall: break;
  }
  return name;
}

std::string Masonry_Slenderness_Number(double lambda, int limit) {
  // (the limit is exceeded beyond limit + 0.001, by λ rounded to nine decimals)
  int n = 2;
  // Example with limit 27 and λ = 27.0011: rounded to nine decimals it exceeds 27.001. Two and
  // three decimals give 27.00 and 27.001, neither above 27.001, so the loop stops at four and
  // prints "27.0011". A λ not beyond the limit keeps two decimals, and the loop never goes past
  // nine.
  if (Round_To_Decimals(lambda, 9) > limit + 0.001)
    while (n < 9 && !(Round_To_Decimals(lambda, n) > limit + 0.001)) ++n;
  return Format_Check_Line("%.*lf", n, lambda);
}

// Only the full-thickness words print h_ef, with two decimals; the other parts ignore it.
std::string Masonry_Slenderness_Words(const Kellerwand* w, double lambda, SlendernessPart part, double h_ef) {
  const int limit = Masonry_Slenderness_Limit(w);
  const std::string value = Masonry_Slenderness_Number(lambda, limit);
  switch (part) {
    case SlendernessPart::UpperWall:
      return Format_Check_Line("Schlankheit der Oberwand λ = h╬\\k╬r/d╬\\v╬r = %s > %d"_zev, value.c_str(),
                               limit);
    case SlendernessPart::FullThickness:
      return Format_Check_Line(
          "Schlankheit der Wand in voller Dicke λ = h╬\\ef╬r/d = %s > %d, h╬\\ef╬r = %.2lf m aus der Knicklast der abgestuften Wand"_zev,
          value.c_str(), limit, h_ef);
    case SlendernessPart::Wall: break;
  }
  return Format_Check_Line("Schlankheit λ = %s > %d"_zev, value.c_str(), limit);
}

std::string Masonry_Slenderness_Reason(const Kellerwand* w, double lambda, SlendernessPart part,
                                       double h_ef) {
  return Masonry_Slenderness_Words(w, lambda, part, h_ef) + " (nicht zugelassen)";
}

std::string Masonry_Buckling_Check_Name(SlendernessPart part) {
  return Masonry_Name_With_Part(Kellerwand_Mw_Nachweis_Name(MwNachweisArt::Knicken), part);
}

// A buckling record is read only when satz is in [0, KW_KNICK_SAETZE) and situation is in [0,
// KW_SITUATIONEN). This bounds the index into mw_knicken; any other check or index gives Wall.
SlendernessPart Masonry_Part_At(const Kellerwand* w, MwNachweisArt kind, const MwStelle& at) {
  const KellerwandErgebnisse& r = w->Ergebnisse;
  if (kind != MwNachweisArt::Knicken || at.satz < 0 || at.satz >= KW_KNICK_SAETZE || at.situation < 0 ||
      at.situation >= KW_SITUATIONEN)
    return SlendernessPart::Wall;
  return Masonry_Slenderness_Part(w, r.mw_knicken[at.satz].situation[at.situation].flags);
}

// Checks other than buckling keep the calculation's name unchanged.
std::string Masonry_Check_Name_At(const Kellerwand* w, MwNachweisArt kind, const MwStelle& at) {
  if (kind != MwNachweisArt::Knicken) return Kellerwand_Mw_Nachweis_Name(kind);
  return Masonry_Buckling_Check_Name(Masonry_Part_At(w, kind, at));
}
