// The decisions of the masonry results text (see masonry_verdict.h).
#include "report/masonry_verdict.h"

#include <cstdio>
#include <string>
#include <vector>

#include "bemop/mw_bemop.h"
#include "report/check_text.h"
#include "text/cp850.h"
#include "wall/kellerwand.h"
#include "wallcalc/check_points.h"
#include "wallcalc/limit_load_points.h"
#include "wallcalc/masonry_governing.h"
#include "wallcalc/masonry_records.h"

bool Masonry_Summary_Names_Governing(const MwZusammenfassung& m) {
  return !(m.flags & KW_MW_FEHLER) && m.U_max > 0.001 && !Kellerwand_Ausnutzung_Versagt(m.U_max);
}

bool Masonry_Summary_Names_Failure(const MwZusammenfassung& m) {
  return !Masonry_Summary_Names_Governing(m) && m.nachweis_art != MwNachweisArt::Keiner &&
         Kellerwand_Ausnutzung_Versagt(m.U_max);
}

Stability StabilityVerdict::Is() const {
  return why == StabilityCase::Proven ? Stability::Proven
         : why == StabilityCase::NoCheckChosen || why == StabilityCase::SlendernessNotCovered
             ? Stability::NotProven
             : Stability::Failed;
}

namespace {

// The record of a check at a point in situation s (buckling: of buckling record b): its
// utilisation and flags.
struct CheckRecord {
  double U;
  int flags;
};
CheckRecord Record_Of(MwNachweisArt g, const KellerwandErgebnisse& r, int point, int s, int b) {
  const MwPunktErgebnis& p = r.mw_punkte[point];
  switch (g) {
    case MwNachweisArt::Exzentrizitaet: return {p.U_k, p.flags};
    case MwNachweisArt::Druck: return {p.druck[s].U, p.druck[s].flags};
    case MwNachweisArt::Biegezug: return {p.biegezug[s].U_z, p.biegezug[s].flags};
    case MwNachweisArt::Schub: return {p.schub[s].U_s, p.schub[s].flags};
    case MwNachweisArt::Knicken:
      if (b >= 0) return {r.mw_knicken[b].situation[s].U, r.mw_knicken[b].situation[s].flags};
      break;
    case MwNachweisArt::Schlankheit: break;
    case MwNachweisArt::Grenzlast: break;
    case MwNachweisArt::Keiner: break;
  }
  return {-1.0, 0};
}

// A check the check points print as failed without a ratio: refused ("Nachweis kann nicht
// erbracht werden": e > d/3, Φ ≤ 0 or A_c ≤ 0, a tensile force, no calculation possible, the
// slenderness beyond its limit) or with a utilisation of 10 and more or none.
bool Printed_Without_Ratio(MwNachweisArt g, const CheckRecord& x) {
  return Kellerwand_Mw_Ohne_Verhaeltnis(x.U, x.flags,
                                        g == MwNachweisArt::Exzentrizitaet ? MwVerweigerung::Exzentrizitaet
                                        : g == MwNachweisArt::Biegezug     ? MwVerweigerung::Biegezug
                                                                           : MwVerweigerung::Sonst);
}

// The one rule of a failed record of a check carried out: refused, or its utilisation failed
// (Kellerwand_Ausnutzung_Versagt).
bool Record_Failed(MwNachweisArt g, const CheckRecord& x) {
  return Printed_Without_Ratio(g, x) || Kellerwand_Ausnutzung_Versagt(x.U);
}

// A record of check g at point p in situation s as the one order of the masonry checks sees it
// (Kellerwand_Mw_Seite_Gilt_Vor), with the thickness at the point (d_v or d at a facing's step).
MwSeite Side_Of(MwNachweisArt g, const Kellerwand* w, int p, int s) {
  const MwPunktErgebnis& x = w->Ergebnisse.mw_punkte[p];
  const double d = Kellerwand_Dicke_Am_Punkt(*w, p);
  switch (g) {
    case MwNachweisArt::Exzentrizitaet: return Kellerwand_Mw_Seite_Exzentrizitaet(x, d);
    case MwNachweisArt::Biegezug: return Kellerwand_Mw_Seite(x.biegezug[s], d);
    case MwNachweisArt::Schub: return Kellerwand_Mw_Seite(x.schub[s], d);
    default: return Kellerwand_Mw_Seite(x.druck[s], d);
  }
}

// The point whose record of check g in situation s a check point at point p reads: where p lies
// at a node of the beam (a ring beam, a facing's step), the forces may jump there and the node
// has a point on either side: the side that governs, as a reader of the tables by depth takes the
// worse of the rows at that depth; the upper one where they are alike. (The buckling records hold
// the side that governs already.)
int Node_Side(MwNachweisArt g, const Kellerwand* w, int p, int s) {
  const KellerwandKnoten k = Kellerwand_Knoten(w->Ergebnisse, p);
  int side = k.oben;
  for (int q = k.oben + 1; q <= k.unten; ++q)
    if (Kellerwand_Mw_Seite_Gilt_Vor(Side_Of(g, w, q, s), Side_Of(g, w, side, s))) side = q;
  return side;
}

// The check points the print switches choose, in the order they print: the head, the foot, the
// point of the largest compression utilisation (else of the largest shear force) between them, the
// given depth between them; each with the checks it shows.
std::vector<MasonryStabilityPoint> Stability_Points(const WallResultsContext& c,
                                                    const WallPrintSwitches& sw) {
  const Kellerwand* w = c.wall;
  const KellerwandDruck& d = w->Druck;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  const int n = r.n_punkte;
  std::vector<MasonryStabilityPoint> points;
  int lo = -1, hi = n;
  if (d.Druck_Wandkopf) {
    points.push_back(
        {0, 0, " ╬HStandsicherheitsnachweise am Wandkopf (z = %.2lf m)\n"_zev, Get_Printed_Depth(c, 0), {}});
    lo = 0;
  }
  if (d.Druck_Wandfuss) {
    points.push_back({1,
                      n - 1,
                      " ╬HStandsicherheitsnachweise am Wandfuß (z = %.2lf m)\n"_zev,
                      Get_Printed_Depth(c, n - 1),
                      {}});
    hi = n - 1;
  }
  auto between = [&](int k) { return lo < k && k < hi; };
  if (d.Druck_Wandmitte && sw.Ausgabe_Mw_Druck && between(r.max_druckausnutzung.index)) {
    const int k = r.max_druckausnutzung.index;
    points.push_back({2,
                      k,
                      " ╬HStandsicherheitsnachweise bei z = %.2lf m (maximale Druckausnutzung)\n"_zev,
                      Get_Printed_Depth(c, k),
                      {}});
  } else if (d.Druck_Wandmitte && sw.Ausgabe_Mw_Schub && between(r.max_querkraft.index)) {
    const int k = r.max_querkraft.index;
    points.push_back({2,
                      k,
                      " ╬HStandsicherheitsnachweise bei z = %.2lf m (maximale Querkraft)\n"_zev,
                      Get_Printed_Depth(c, k),
                      {}});
  }
  if (d.Druck_Bei_Z && between(r.bei_z.index)) {
    const int k = r.bei_z.index;
    points.push_back(
        {3, k, " ╬HStandsicherheitsnachweise bei z = %.2lf m\n"_zev, Get_Printed_Depth(c, k), {}});
  }
  // The checks of each point: each situation shown, then the planned eccentricity; each check's
  // record at a node the side that governs.
  for (MasonryStabilityPoint& cp : points) {
    const auto show = [&](MwNachweisArt g, int s) {
      cp.checks.push_back({Node_Side(g, w, cp.index, s), g, s});
    };
    for (int s : Get_Shown_Situations(w)) {
      if (sw.Ausgabe_Mw_Druck) show(MwNachweisArt::Druck, s);
      if (sw.Ausgabe_Mw_Biegezug && cp.kind >= 2) show(MwNachweisArt::Biegezug, s);
      if (sw.Ausgabe_Mw_Schub) show(MwNachweisArt::Schub, s);
    }
    if (sw.Ausgabe_Mw_Exzentrizitaet) show(MwNachweisArt::Exzentrizitaet, 0);
  }
  return points;
}

// The buckling blocks: the buckling point, the largest moment (a wall of one thickness), the given
// depth; with a thinner upper wall each part's most utilised point, of a freestanding wall of one
// thickness its most utilised point, the situations whose records stand at one point in one block.
// A part's point that a block before shows in every one of its situations is named in that block's
// heading instead; a freestanding wall's point that a block before shows in a situation is left
// out there (that block shows it).
std::vector<MasonryBucklingBlock> Buckling_Blocks(const WallResultsContext& c) {
  const Kellerwand* w = c.wall;
  const KellerwandDruck& d = w->Druck;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  const int n = r.n_punkte;
  const std::vector<int> situations = Get_Shown_Situations(w);
  std::vector<MasonryBucklingBlock> buckling;
  // (a freestanding wall of one thickness at its foot, whatever its backfill)
  const int kp = Kellerwand_Knicknachweis_Punkt(*w);
  if (kp >= 0 && kp < n) {
    const char* heading = !w->Zweiseitig ? " ╬HKnicksicherheitsnachweis am Wandfuß (z = %.2lf m)\n"_zev
                          : !c.boden
                              ? " ╬HKnicksicherheitsnachweis in Wandmitte (z = %.2lf m)\n"_zev
                              : " ╬HKnicksicherheitsnachweis in Mitte der Anschütthöhe (z = %.2lf m)\n"_zev;
    buckling.push_back({KW_KNICK_KNICKPUNKT, kp, heading, situations});
  }
  const bool stepped = Kellerwand_Oberwand(*w);
  const int km = r.max_moment.index;
  if (!stepped && d.Druck_Wandmitte && km >= 0 && km < n && km != kp)
    buckling.push_back({KW_KNICK_MAX_MOMENT, km,
                        " ╬HKnicksicherheitsnachweis bei z = %.2lf m (maximales Biegemoment)\n"_zev, situations});
  const int kz = r.bei_z.index;
  if (d.Druck_Bei_Z && kz >= 0 && kz < n && kz != kp)
    buckling.push_back({KW_KNICK_BEI_Z, kz, " ╬HKnicksicherheitsnachweis bei z = %.2lf m\n"_zev, situations});
  if (!stepped && !Kellerwand_Freistehend_Eine_Dicke(*w)) return buckling;
  const int specials = static_cast<int>(buckling.size());
  for (const int t : {KW_KNICK_OBERWAND, KW_KNICK_VOLL}) {
    if (!stepped && t != KW_KNICK_VOLL) continue;
    const MwKnickErgebnis& k = r.mw_knicken[t];
    const std::string part = !stepped                 ? ""
                             : t == KW_KNICK_OBERWAND ? "der Oberwand "
                                                      : "der Wand in voller Dicke ";
    // A block before that shows this part's record in all of its situations.
    int shown = -1;
    for (int b = 0; b < specials && shown < 0; ++b) {
      bool all = true;
      for (int s : situations) all = all && k.punkt[s] >= 0 && r.mw_knicken[buckling[b].record].punkt[s] == k.punkt[s];
      if (all) shown = b;
    }
    if (shown >= 0) {
      std::string& h = buckling[shown].heading;
      if (stepped) h.insert(h.size() - 1, std::string(", größte Ausnutzung "_zev) + part.substr(0, part.size() - 1));
      continue;
    }
    for (int s : situations) {
      const int p = k.punkt[s];
      if (p < 0) continue;
      // (a freestanding wall's point that a block before shows in this situation)
      bool there = false;
      for (int b = 0; b < specials && !stepped; ++b) there = there || r.mw_knicken[buckling[b].record].punkt[s] == p;
      if (there) continue;
      bool added = false;
      for (MasonryBucklingBlock& b : buckling)
        if (b.record == t && b.index == p) b.situations.push_back(s), added = true;
      if (!added)
        buckling.push_back(
            {t, p, " ╬HKnicksicherheitsnachweis "_zev + part + "bei z = %.2lf m (größte Ausnutzung)\n"_zev, {s}});
    }
  }
  return buckling;
}

// The printed buckling check that says the refusal of a part of the wall (or of the wall) for its
// slenderness: the first printed buckling check of that part refused for it. The check points say
// a part's refusal there once (its later blocks refused alike are left out), and the closing names
// it where it is said; null where no printed check says it.
const MasonryPrintedPoint* Slenderness_Said(const Kellerwand* w,
                                            const std::vector<MasonryPrintedPoint>& printed,
                                            SlendernessPart part) {
  const KellerwandErgebnisse& r = w->Ergebnisse;
  for (const MasonryPrintedPoint& q : printed) {
    if (q.kind != MwNachweisArt::Knicken || q.record < 0 || q.record >= KW_KNICK_SAETZE) continue;
    const int flags = r.mw_knicken[q.record].situation[q.situation].flags;
    if ((flags & MW_PUNKT_SCHLANKHEIT) && Masonry_Slenderness_Part(w, flags) == part) return &q;
  }
  return nullptr;
}

// Whether buckling block b is printed after the checks printed so far: beyond the slenderness
// limit the refusal is said once. A wall of one thickness refuses its buckling checks for that one
// reason, said at the point the limit is judged at (its other blocks left out); a stepped wall's
// part beyond its limit says so in its first block refused for it (Slenderness_Said), its later
// blocks refused alike left out (each block names its part).
bool Buckling_Block_Printed(const Kellerwand* w, const MasonryBucklingBlock& b,
                            const std::vector<MasonryPrintedPoint>& printed) {
  const KellerwandErgebnisse& r = w->Ergebnisse;
  if (!Kellerwand_Oberwand(*w))
    return !(r.mw.flags & KW_MW_SCHLANKHEIT) || b.index == Kellerwand_Schlankheit_Punkt(*w);
  bool refused = !b.situations.empty();
  SlendernessPart part = SlendernessPart::FullThickness;
  for (int s : b.situations) {
    const int flags = r.mw_knicken[b.record].situation[s].flags;
    refused = refused && (flags & MW_PUNKT_SCHLANKHEIT);
    if (Masonry_Slenderness_Part(w, flags) == SlendernessPart::UpperWall) part = SlendernessPart::UpperWall;
  }
  return !refused || Slenderness_Said(w, printed, part) == nullptr;
}

// The check points and buckling blocks the report prints, and what they print.
void Decide_Check_Points(const WallResultsContext& c, const WallPrintSwitches& sw, MasonryVerdict& v) {
  const Kellerwand* w = c.wall;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  if (!w->Druck.Druck_Nachweise || !sw.Ausgabe_Mw_GZT || r.n_punkte < 1 || !r.mw_punkte || !r.punkt_z) return;
  v.points = Stability_Points(c, sw);
  for (const MasonryStabilityPoint& cp : v.points)
    v.printed.insert(v.printed.end(), cp.checks.begin(), cp.checks.end());
  if (!sw.Ausgabe_Mw_Knicken) return;
  for (const MasonryBucklingBlock& b : Buckling_Blocks(c)) {
    if (!Buckling_Block_Printed(w, b, v.printed)) continue;
    v.buckling.push_back(b);
    for (int s : b.situations) v.printed.push_back({b.index, MwNachweisArt::Knicken, s, b.record});
  }
}

// Every check of the stability that failed (or, with `serviceability`, the planned eccentricities),
// each at the record where it fails most: see MasonryVerdict.
std::vector<MasonryFailedCheck> Failed_Checks(const Kellerwand* w, bool serviceability) {
  const KellerwandErgebnisse& r = w->Ergebnisse;
  std::vector<MasonryFailedCheck> failed;
  if (!r.mw_punkte || !r.punkt_z) return failed;
  // Every design situation the run has, printed or not: a check that fails in a situation whose
  // printing is switched off is named where it fails most all the same (its block shows it).
  int present[3];
  const std::vector<int> situations(present, present + Kellerwand_Situationen(r.situation_maske, present));
  // The groups named apart: each check, the buckling check of a stepped wall by its part; with
  // `serviceability` the planned eccentricities alone, where they failed.
  struct FailedCheckGroup {
    MwNachweisArt kind;
    SlendernessPart part;
  };
  std::vector<FailedCheckGroup> groups;
  if (serviceability) {
    if (r.mw.flags & KW_MW_FEHLER_GZG)
      groups.push_back({MwNachweisArt::Exzentrizitaet, SlendernessPart::Wall});
  } else {
    groups = {{MwNachweisArt::Druck, SlendernessPart::Wall},
              {MwNachweisArt::Biegezug, SlendernessPart::Wall},
              {MwNachweisArt::Schub, SlendernessPart::Wall}};
    if (Kellerwand_Oberwand(*w)) {
      groups.push_back({MwNachweisArt::Knicken, SlendernessPart::UpperWall});
      groups.push_back({MwNachweisArt::Knicken, SlendernessPart::FullThickness});
    } else {
      groups.push_back({MwNachweisArt::Knicken, SlendernessPart::Wall});
    }
  }
  for (const FailedCheckGroup& grp : groups) {
    const MwNachweisArt g = grp.kind;
    // The worst failed record so far by the one order: where it stands and how the order sees it.
    MwStelle worst;
    MwSeite worst_side{};
    const auto offer = [&](const MwStelle& at, const CheckRecord& rec, const MwSeite& side) {
      if (!Record_Failed(g, rec)) return;
      if (worst.punkt >= 0 && !Kellerwand_Mw_Seite_Gilt_Vor(side, worst_side)) return;
      worst = at;
      worst_side = side;
    };
    if (g == MwNachweisArt::Knicken) {
      // Every buckling record (the special points', each part's worst point), of the group's part,
      // not refused for a slenderness beyond its limit (the limit names it).
      for (int b = 0; b < KW_KNICK_SAETZE; ++b)
        for (int s : situations) {
          const MwKnickErgebnis& k = r.mw_knicken[b];
          const int p = k.punkt[s];
          if (p < 0 || p >= r.n_punkte) continue;
          const CheckRecord rec = Record_Of(g, r, p, s, b);
          if ((rec.flags & MW_PUNKT_SCHLANKHEIT) || Masonry_Slenderness_Part(w, rec.flags) != grp.part)
            continue;
          offer(MwStelle{p, s, b}, rec, Kellerwand_Mw_Seite(k.situation[s]));
        }
    } else {
      for (int p = 0; p < r.n_punkte; ++p)
        for (int s : situations) {
          if (g == MwNachweisArt::Exzentrizitaet && s != 0) continue;
          const CheckRecord x = Record_Of(g, r, p, s, -1);
          const bool carried_out = g == MwNachweisArt::Exzentrizitaet ? true
                                   : g == MwNachweisArt::Biegezug
                                       ? (r.mw_punkte[p].biegezug[s].flags & MW_PUNKT_GEFUEHRT) != 0
                                       : (x.flags & (MW_PUNKT_GEFUEHRT | MW_PUNKT_ABBRUCH)) != 0;
          if (carried_out) offer(MwStelle{p, s}, x, Side_Of(g, w, p, s));
        }
    }
    if (worst.punkt < 0) continue;
    // (a check at a facing's step by the part whose side it shows, as its block names it)
    const std::string name = g == MwNachweisArt::Knicken
                                 ? Masonry_Buckling_Check_Name(grp.part)
                                 : Masonry_Name_With_Part(Kellerwand_Mw_Nachweis_Name(g), Masonry_Step_Part(w, worst.punkt));
    failed.push_back({g, grp.part, worst, name, r.punkt_z[worst.punkt]});
  }
  if (serviceability) return failed;
  // The limit load at its points (below the ceiling under DIN 1053-100 only, the middle of the
  // backfill, the given depth) where it was carried out within its conditions and failed: the arch
  // model that does not hold (no ratio) before the largest utilisation.
  double worst = 0.0;
  int at = -1, record = -1;
  for (int b = 0; b < 3; ++b) {
    const MwGrenzlastErgebnis& g = r.mw_grenzlast[b];
    const int p = Kellerwand_Grenzlast_Punkt(*w, b);
    if (p < 0 || !(g.flags & MW_PUNKT_GEFUEHRT) || (g.flags & MW_PUNKT_NICHT_ANWENDBAR) ||
        !(g.flags & MW_PUNKT_FEHLER))
      continue;
    const double u = Kellerwand_Grenzlast_Angebot(g);
    if (at < 0 || MwMassgebend::Gilt_Vor(u, worst)) worst = u, at = p, record = b;
  }
  if (at >= 0)
    failed.push_back({MwNachweisArt::Grenzlast, SlendernessPart::Wall, MwStelle{at, 0, record},
                      Kellerwand_Mw_Nachweis_Name(MwNachweisArt::Grenzlast), r.punkt_z[at]});
  return failed;
}

// The first failure without a ratio (refused, or a utilisation of 10 and more or none) in the
// order the check points printed them (points, then their checks), as the report is read: the
// calculation's summary with that check, its depth and utilisation (−1 for a refusal beside a
// ratio up to 1) in `named`; false when no printed check failed so. Among the checks of the
// stability (a printed refusal counts whatever ratio its record holds and whatever the summary
// keeps); the planned eccentricities, a check of the serviceability, are not among them. (The
// buckling checks of a wall beyond the slenderness limit refuse for that limit, which the closing
// names by itself: they are passed over.)
bool First_Printed_Failure(const Kellerwand* w, const std::vector<MasonryPrintedPoint>& printed,
                           MwZusammenfassung* named) {
  const KellerwandErgebnisse& r = w->Ergebnisse;
  if (!r.mw_punkte || !r.punkt_z) return false;
  for (const MasonryPrintedPoint& q : printed) {
    if (q.index < 0 || q.index >= r.n_punkte || q.kind == MwNachweisArt::Exzentrizitaet) continue;
    const int b = q.kind == MwNachweisArt::Knicken ? q.record : -1;
    const CheckRecord x = Record_Of(q.kind, r, q.index, q.situation, b);
    if (!Printed_Without_Ratio(q.kind, x) ||
        (q.kind == MwNachweisArt::Knicken && (x.flags & MW_PUNKT_SCHLANKHEIT)))
      continue;
    *named = r.mw;
    // A refusal beside a ratio of at most 1 counts as a failure without one.
    named->U_max = !Kellerwand_Ausnutzung_Versagt(x.U) ? -1.0 : x.U;
    named->z_max = r.punkt_z[q.index];
    named->stelle_max = MwStelle{q.index, q.situation, b};
    named->nachweis_art = q.kind;
    std::snprintf(named->nachweis, sizeof named->nachweis, "%s", Kellerwand_Mw_Nachweis_Name(q.kind));
    return true;
  }
  return false;
}

// Whether a buckling block printed at point p (where it says a slenderness refusal there).
bool Buckling_Printed_At(const std::vector<MasonryPrintedPoint>& printed, int p) {
  for (const MasonryPrintedPoint& q : printed)
    if (q.index == p && q.kind == MwNachweisArt::Knicken) return true;
  return false;
}

// Whether the check points printed check g's record `at` (its point, at a node the side whose
// record holds it, its situation; a buckling check's record, or another buckling record at that
// point of the same part: the same check): the planned eccentricity has one record at a point.
bool Printed_At(const Kellerwand* w, const std::vector<MasonryPrintedPoint>& printed, MwNachweisArt g,
                const MwStelle& at) {
  const KellerwandErgebnisse& r = w->Ergebnisse;
  const auto part = [&](int b, int s) {
    return Masonry_Slenderness_Part(w, r.mw_knicken[b].situation[s].flags);
  };
  for (const MasonryPrintedPoint& q : printed) {
    if (q.index != at.punkt || q.kind != g) continue;
    if (g == MwNachweisArt::Exzentrizitaet) return true;
    if (q.situation != at.situation) continue;
    if (g != MwNachweisArt::Knicken || q.record == at.satz) return true;
    if (q.record >= 0 && q.record < KW_KNICK_SAETZE && at.satz >= 0 && at.satz < KW_KNICK_SAETZE &&
        part(q.record, q.situation) == part(at.satz, at.situation))
      return true;
  }
  return false;
}

// Whether the options choose a check of the wall's stability: compression, bending tension,
// shear, buckling or the limit load (the planned eccentricities are a serviceability check).
bool Masonry_Stability_Checked(const Kellerwand* w) {
  const MwBemop* o = w->Parameter.Mw;
  return o == nullptr || o->nw_druck || o->nw_biegezug || o->nw_schub || o->nw_knicken || o->nw_grenzlast;
}

// The check that failed, where it failed (printed there, or under "Maßgebender Nachweis"): the
// first failure without a ratio the check points printed, else the calculation's.
StabilityVerdict Stability_Verdict(const Kellerwand* w, const std::vector<MasonryPrintedPoint>& printed) {
  StabilityVerdict v{StabilityCase::Proven, w->Ergebnisse.mw, false};
  MwZusammenfassung first;
  if (First_Printed_Failure(w, printed, &first)) v.m = first, v.named_first = true;
  const MwZusammenfassung& m = v.m;
  if (m.flags & (KW_MW_SCHLANKHEIT | KW_MW_SCHLANKHEIT_VOLL))
    v.why = StabilityCase::Slender;
  else if (Masonry_Summary_Names_Failure(m) || (m.flags & KW_MW_FEHLER))
    v.why = StabilityCase::Failure;
  else if (!Masonry_Stability_Checked(w))
    v.why = StabilityCase::NoCheckChosen;
  else if (m.flags & KW_MW_NICHT_NACHGEWIESEN)
    v.why = StabilityCase::SlendernessNotCovered;
  else if (!Masonry_Summary_Names_Governing(m))
    v.why = StabilityCase::NoUtilisation;
  return v;
}

// The governing block of check g at depth z in the record `at` the summary or the decision of the
// failed checks keeps it at, unless the check points printed it there (nothing to add) or it has
// no block (the limit load has its own; a check without a record); with the block of its printed
// depth and heading where there is one.
void Add_Governing_Block(const WallResultsContext& c, MasonryVerdict& v, MwNachweisArt g, double z, const MwStelle& at,
                         bool failed) {
  const Kellerwand* w = c.wall;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  if (g == MwNachweisArt::Keiner || g == MwNachweisArt::Grenzlast) return;
  if (at.punkt < 0 || at.punkt >= r.n_punkte) return;
  if (g == MwNachweisArt::Schlankheit) {
    // A wall beyond the slenderness limit: its reason at its point, unless a buckling block there
    // said it.
    if (Buckling_Printed_At(v.printed, at.punkt)) return;
    failed = true;
  } else {
    // The buckling record the value came from (buckling is checked at the special points only).
    if (g == MwNachweisArt::Knicken && at.satz < 0) return;
    if (Printed_At(w, v.printed, g, at)) return;
  }
  const double printed = Get_Printed_Kept_Depth(c, z);
  for (MasonryGoverningBlock& b : v.governing)
    if (b.failed == failed && Get_Printed_Kept_Depth(c, b.z) == printed) {
      for (const MasonryGoverningCheck& x : b.checks)
        if (x.kind == g && x.at.punkt == at.punkt && x.at.situation == at.situation && x.at.satz == at.satz) return;
      b.checks.push_back({g, at});
      return;
    }
  v.governing.push_back({z, failed, {{g, at}}});
}

// The checks the closing names (failed, or its largest utilisation) in blocks of their own where
// the check points did not print their records: each reason names the depth of a block that
// shows it.
void Decide_Governing_Blocks(const WallResultsContext& c, MasonryVerdict& v) {
  const Kellerwand* w = c.wall;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  const MwZusammenfassung& m = r.mw;
  if (!w->Druck.Druck_Fazit || r.n_punkte < 1 || !r.mw_punkte || !r.punkt_z) return;
  const std::vector<MasonryFailedCheck> none;
  const std::vector<MasonryFailedCheck>& failed = v.names_failed ? v.failed : none;
  const MwNachweisArt governing = m.nachweis_art;
  bool among = false;
  for (const MasonryFailedCheck& x : failed) among = among || x.kind == governing;
  // The summary's governing check where the failed checks do not show it: its largest
  // utilisation, the slenderness beyond its limit; a failure the check points printed (the
  // stability verdict's first) stands there already.
  if (!among && ((m.flags & KW_MW_SCHLANKHEIT) || !v.stability.named_first)) {
    const bool names_failure = Masonry_Summary_Names_Failure(m);
    if (Masonry_Summary_Names_Governing(m) || names_failure)
      Add_Governing_Block(c, v, governing, m.z_max, m.stelle_max, names_failure);
  }
  for (const MasonryFailedCheck& x : failed) Add_Governing_Block(c, v, x.kind, x.z, x.at, true);
  if (!(m.flags & KW_MW_GZG)) return;
  if (m.flags & KW_MW_FEHLER_GZG) {
    for (const MasonryFailedCheck& x : v.failed_serviceability)
      Add_Governing_Block(c, v, x.kind, x.z, x.at, true);
  } else {
    Add_Governing_Block(c, v, MwNachweisArt::Exzentrizitaet, m.z_gzg, m.stelle_gzg, false);
  }
}

// The points of the limit-load section (with `Ausgabe_Mw_Grenzlast`).
void Decide_Limit_Load_Points(const WallResultsContext& c, const WallPrintSwitches& sw, MasonryVerdict& v) {
  const Kellerwand* w = c.wall;
  const KellerwandDruck& d = w->Druck;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  if (!d.Druck_Nachweise || !sw.Ausgabe_Mw_Grenzlast) return;
  const int n = r.n_punkte;
  const auto point = [&](int b, const char* heading, double z) {
    v.limit_load.push_back({b, heading, z});
    v.limit_load_shown[b] = true;
  };
  if (d.Druck_Wandkopf && w->Parameter.Norm != KW_NORM_EUROCODE)
    point(0, " ╬H╬HGrenzlastnachweis unterhalb der Kellerdecke\n"_zev, 0.0);
  // The point of the middle (the buckling point) named by what it is, as the buckling check
  // names it: the middle of the backfill with soil in use; without, the middle of the wall, or
  // a cantilever's foot.
  const char* middle = c.boden ? " ╬HGrenzlastnachweis in Mitte der Anschütthöhe (z = %.2lf m)\n"_zev
                       : w->Zweiseitig ? " ╬HGrenzlastnachweis in Wandmitte (z = %.2lf m)\n"_zev
                                       : " ╬HGrenzlastnachweis am Wandfuß (z = %.2lf m)\n"_zev;
  const bool knickpunkt = r.knickpunkt.index >= 0 && r.knickpunkt.index < n;
  if (d.Druck_Wandmitte && knickpunkt)
    point(1, middle, r.punkt_z ? Get_Printed_Depth(c, r.knickpunkt.index) : 0.0);
  if (d.Druck_Bei_Z && r.bei_z.index >= 0 && r.bei_z.index < n)
    point(2, " ╬HGrenzlastnachweis bei z = %.2lf m\n"_zev,
          r.punkt_z ? Get_Printed_Depth(c, r.bei_z.index) : 0.0);
  // A wall without a point of the method (a Eurocode wall without a buckling point: a cantilever
  // not backfilled up to its head) is refused by its conditions all the same: they stand here.
  if (!v.limit_load_shown[1] && (r.mw_grenzlast[1].flags & MW_PUNKT_NICHT_ANWENDBAR) && !knickpunkt)
    point(1, " ╬HGrenzlastnachweis der Wand\n"_zev, 0.0);
}

// The limit load where the closing names it as the stability's governing check (its largest
// utilisation, or its failure) at a record the section did not show (its point's print switch,
// or the section's, off): it stands before the closing, as the other checks' governing block.
void Decide_Governing_Limit_Load(const Kellerwand* w, MasonryVerdict& v) {
  const KellerwandErgebnisse& r = w->Ergebnisse;
  const StabilityVerdict& sv = v.stability;
  if (!w->Druck.Druck_Fazit || !r.punkt_z) return;
  bool failed = sv.why == StabilityCase::Failure && Masonry_Summary_Names_Failure(sv.m);
  // The record the governing value came from: a failed limit load's where it fails most, as the
  // closing names it; else as the summary keeps it.
  int b = -1;
  double z = sv.m.z_max;
  if (v.names_failed)
    for (const MasonryFailedCheck& x : v.failed)
      if (x.kind == MwNachweisArt::Grenzlast) b = x.at.satz, z = x.z, failed = true;
  if (b < 0 && sv.m.nachweis_art == MwNachweisArt::Grenzlast && (sv.why == StabilityCase::Proven || failed))
    b = sv.m.stelle_max.satz;
  if (b < 0 || b >= 3 || v.limit_load_shown[b]) return;
  v.limit_load_governing = b;
  v.limit_load_z = z;
  v.limit_load_failed = failed;
}

// Whether failed check x is the check the summary names first (kind `kind` at record `at`; a
// stepped wall's buckling check by its part).
bool Same_Check(const Kellerwand* w, const MasonryFailedCheck& x, MwNachweisArt kind, const MwStelle& at) {
  return x.kind == kind && (kind != MwNachweisArt::Knicken || x.part == Masonry_Part_At(w, kind, at));
}

// The reasons of the closing where the stability is not ensured for the slenderness or a failed
// check the summary names.
void Decide_Reasons(const WallResultsContext& c, MasonryVerdict& v) {
  const Kellerwand* w = c.wall;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  const MwZusammenfassung& m = v.stability.m;
  if (v.stability.why == StabilityCase::Slender) {
    // Beyond the slenderness limit: the limit once, at the point it is judged at (its buckling
    // check there, else the governing block; a thinner upper wall's at the head, named), the
    // full-thickness wall's below a thinner upper wall at its most utilised point with the
    // stepped strip's length, then every other check that failed, each once.
    if (r.mw.flags & KW_MW_SCHLANKHEIT) {
      const int p = Kellerwand_Schlankheit_Punkt(*w);
      v.reasons.push_back({Buckling_Printed_At(v.printed, p) ? MW_KNICKNACHWEIS : Masonry_Slenderness_Check,
                           r.punkt_z ? Get_Printed_Depth(c, p) : c.z_kopf,
                           " (" +
                               Masonry_Slenderness_Words(w, r.mw.schlankheit,
                                                         Masonry_Wall_Slenderness_Part(w), w->Knicklaenge) +
                               ")"});
    }
    if ((r.mw.flags & KW_MW_SCHLANKHEIT_VOLL) && Kellerwand_Oberwand(*w)) {
      // Where the report says it (Slenderness_Said), else at its most utilised point, else at the
      // foot.
      const MasonryPrintedPoint* said = Slenderness_Said(w, v.printed, SlendernessPart::FullThickness);
      const int p = said != nullptr                             ? said->index
                    : r.mw_knicken[KW_KNICK_VOLL].punkt[0] >= 0 ? r.mw_knicken[KW_KNICK_VOLL].punkt[0]
                                                                : r.n_punkte - 1;
      const double h_ef = w->Knicklaenge * r.herleitung.knick_faktor_voll;
      v.reasons.push_back(
          {Masonry_Slenderness_Check, r.punkt_z ? Get_Printed_Depth(c, p) : c.z_kopf,
           " (" + Masonry_Slenderness_Words(w, r.mw.schlankheit_voll, SlendernessPart::FullThickness, h_ef) +
               ")"});
    }
    for (const MasonryFailedCheck& x : v.failed)
      v.reasons.push_back({x.name, Get_Printed_Kept_Depth(c, x.z), ""});
    return;
  }
  if (v.stability.why != StabilityCase::Failure || !Masonry_Summary_Names_Failure(m)) return;
  // The check named first, then every other that failed, each once (a stepped wall's buckling
  // check once for each part): a reader who mends one learns of the others. Each where it fails
  // most, as its block shows it.
  double z = m.z_max;
  std::string first = Masonry_Check_Name_At(w, m.nachweis_art, m.stelle_max);
  for (const MasonryFailedCheck& x : v.failed)
    if (Same_Check(w, x, m.nachweis_art, m.stelle_max)) z = x.z, first = x.name;
  v.reasons.push_back({first, Get_Printed_Kept_Depth(c, z), ""});
  for (const MasonryFailedCheck& x : v.failed)
    if (!Same_Check(w, x, m.nachweis_art, m.stelle_max))
      v.reasons.push_back({x.name, Get_Printed_Kept_Depth(c, x.z), ""});
}

}  // namespace

MasonryVerdict Decide_Masonry_Verdict(const WallResultsContext& c, const WallPrintSwitches& s) {
  const Kellerwand* w = c.wall;
  const MwZusammenfassung& m = w->Ergebnisse.mw;
  MasonryVerdict v;
  Decide_Check_Points(c, s, v);
  v.stability = Stability_Verdict(w, v.printed);
  v.names_failed =
      v.stability.why == StabilityCase::Slender ||
      (v.stability.why == StabilityCase::Failure && Masonry_Summary_Names_Failure(v.stability.m));
  v.failed = Failed_Checks(w, false);
  v.failed_serviceability = Failed_Checks(w, true);
  Decide_Reasons(c, v);
  v.serviceability_first =
      v.stability.Is() == Stability::Proven && (m.flags & KW_MW_GZG) && (m.flags & KW_MW_FEHLER_GZG);
  v.z_serviceability = m.z_gzg;
  v.serviceability_reason = Masonry_Eccentricity_Check;
  if (m.flags & KW_MW_FEHLER_GZG)
    for (const MasonryFailedCheck& x : v.failed_serviceability) v.z_serviceability = x.z, v.serviceability_reason = x.name;
  Decide_Governing_Blocks(c, v);
  Decide_Limit_Load_Points(c, s, v);
  Decide_Governing_Limit_Load(w, v);
  return v;
}
