// The result copy and the special check points of the wall (see check_points.h): the beam
// block's extremes into the wall's result records, the masonry force sets of a point, and the
// helpers of the stored utilisations that the concrete and the masonry check points share.
#include "wallcalc/check_points.h"

#include <algorithm>
#include <cmath>

#include "base/allocation.h"
#include "base/rounding.h"
#include "beam/clc_dula.h"
#include "masonry/masonry_checks.h"
#include "wall/kellerwand.h"
#include "wallcalc/extreme_packing.h"
#include "wallcalc/load_case_hooks.h"
#include "wallcalc/wall_beam.h"
#include "wallcalc/wall_run.h"

namespace {

constexpr const char* Quelle = "check_points.cpp";

// A value of the beam as the results hold it: to 0.001, its KW_BALKEN_STELLEN decimals.
double R3(double v) { return Round_To_Step(v, 0.001); }

// Situations present in the internal-force run.
int Situationen(const Kellerwand& w, int k, int s[3]) {
  if (k != 0) {
    s[0] = 0;
    return 1;
  }
  return Kellerwand_Situationen(w.Ergebnisse.situation_maske, s);
}

// Triples per point of check kind k in the beam arrays.
int Tripel_Je_Punkt(int maske, int k) {
  int s[3];
  return k == 0 ? Kellerwand_Situationen(maske, s) : 1;
}

}  // namespace

int Kellerwand_Situationen(int maske, int s[3]) {
  int n = 0;
  s[n++] = 0;
  if (maske & 0x1) s[n++] = 1;
  if (maske & 0x10) s[n++] = 2;
  return n;
}

double Kellerwand_Ausnutzung(double u) { return u < 0.0 ? -1.0 : u; }

bool Kellerwand_Ausnutzung_Ungueltig(double u) { return u < 0.0 || u >= 10.0; }

bool Kellerwand_Ausnutzung_Versagt(double u) { return Kellerwand_Ausnutzung_Ungueltig(u) || u > 1.0; }

int Kellerwand_Schlankheit_Punkt(const Kellerwand& w) {
  const KellerwandErgebnisse& r = w.Ergebnisse;
  if (Kellerwand_Oberwand(w)) return 0;
  const int k = Kellerwand_Knicknachweis_Punkt(w);
  return k >= 0 && k < r.n_punkte ? k : 0;
}

bool Kellerwand_Freistehend_Eine_Dicke(const Kellerwand& w) { return !w.Zweiseitig && !Kellerwand_Oberwand(w); }

int Kellerwand_Knicknachweis_Punkt(const Kellerwand& w) {
  const KellerwandErgebnisse& r = w.Ergebnisse;
  if (r.knickpunkt.index >= 0 || !Kellerwand_Freistehend_Eine_Dicke(w) || r.n_punkte < 1) return r.knickpunkt.index;
  return Kellerwand_Knoten(r, r.n_punkte - 1).oben;
}

namespace {

// The thickness (cm) at a point of depth z (m below the head) with the step at z_voll (none where
// not above 0): above the step the upper wall's d_v, below it d; at the step, a node of the beam,
// the upper wall's last point (`letzter` false: another point of the node follows) d_v and the
// full-thickness wall's first point d.
double Dicke_In_Tiefe(const Kellerwand& w, double z_voll, double z, bool letzter) {
  if (!(z_voll > 0.0)) return w.Wanddicke;
  const double tol = ClcDulaTolerance;
  if (z < z_voll - tol) return w.VerblenderDicke;
  if (z > z_voll + tol) return w.Wanddicke;
  return letzter ? w.Wanddicke : w.VerblenderDicke;
}

}  // namespace

double Kellerwand_Dicke_Bei(const Kellerwand* w, const KellerwandLauf& lauf, int p) {
  const WandBalken& b = lauf.Wand_Balken;
  // (the step's depth only where the run has an upper wall, `Kellerwand_Oberwand`)
  if (b.tiefe == nullptr || p < 0 || p >= b.punkte) return w->Wanddicke;
  const bool letzter = p + 1 >= b.punkte || !Wall_Same_Node(b.tiefe[p + 1], b.tiefe[p]);
  return Dicke_In_Tiefe(*w, lauf.punkte.z_voll, b.tiefe[p], letzter);
}

double Kellerwand_Dicke_Am_Punkt(const Kellerwand& w, int p) {
  const KellerwandErgebnisse& r = w.Ergebnisse;
  if (!Kellerwand_Oberwand(w) || r.punkt_tiefe == nullptr || r.mw_punkte == nullptr || p < 0 || p >= r.n_punkte)
    return w.Wanddicke;
  const bool letzter = p + 1 >= r.n_punkte || !r.mw_punkte[p].knoten_folgt;
  return Dicke_In_Tiefe(w, Kellerwand_Stufentiefe(w), r.punkt_tiefe[p], letzter);
}

KellerwandKnoten Kellerwand_Knoten(const KellerwandErgebnisse& r, int p) {
  if (p < 0 || p >= r.n_punkte || r.mw_punkte == nullptr) return {p, p};
  KellerwandKnoten k{p, p};
  while (k.oben > 0 && r.mw_punkte[k.oben - 1].knoten_folgt) --k.oben;
  while (k.unten + 1 < r.n_punkte && r.mw_punkte[k.unten].knoten_folgt) ++k.unten;
  return k;
}

void Kellerwand_Mw_Saetze(const double k[6][3], MwSchnittgroessen s[4]) {
  auto satz = [](const double* t) { return MwSchnittgroessen{t[0], 0.0, t[2], 0.0, 0.0, 0.0}; };
  s[0] = satz(k[KW_MAX_M]);
  s[1] = satz(k[KW_MIN_M]);
  if (std::fabs(k[KW_MAX_M][2]) < 0.001 || std::fabs(k[KW_MIN_M][2]) < 0.001) {
    if (std::fabs(k[KW_MAX_M][2]) < 0.001) s[0].n = k[KW_MAX_N][0];
    if (std::fabs(k[KW_MIN_M][2]) < 0.001) s[1].n = k[KW_MAX_N][0];
  }
  s[2] = satz(k[KW_MAX_N]);
  s[3] = satz(k[KW_MIN_N]);
}

void Kellerwand_Mw_Saetze_Aus_Balken(const KellerwandLauf& lauf, int j, MwSchnittgroessen s[4]) {
  const WandBalken* b = &lauf.Wand_Balken;
  const int n = b->punkte;
  // The third check kind: after the first (always there) and the second when switched on.
  const int vorher = Tripel_Je_Punkt(b->situation, 0) + (lauf.Nachweisarten[1] ? 1 : 0);
  const ExtremTripelCursor bei = Extrem_Cursor_Bei(vorher, n, j);
  double k[6][3] = {};
  for (int e = 0; e < 6; ++e)
    if (const double* t = Extrem_Tripel(bei, e, b->extrem[e], Extrem_Kapazitaet(WANDBALKEN_PUNKTE)))
      for (int c = 0; c < 3; ++c) k[e][c] = R3(t[c]);
  Kellerwand_Mw_Saetze(k, s);
}

int Copy_Kellerwand_Ergebnisse(Kellerwand* w, const KellerwandLauf& lauf) {
  const WandBalken* b = &lauf.Wand_Balken;
  const KellerwandPunkte& pk = lauf.punkte;
  KellerwandErgebnisse& r = w->Ergebnisse;
  const int n = b->punkte;
  if (n < 1) return 0;
  r.n_punkte = n;
  r.punkt_z = static_cast<double*>(QWTCalloc(Quelle, __LINE__, "null", n, sizeof(double)));
  r.punkt_tiefe = static_cast<double*>(QWTCalloc(Quelle, __LINE__, "null", n, sizeof(double)));
  r.stb_punkte = static_cast<StbPunktErgebnis*>(QWTCalloc(Quelle, __LINE__, "null", n, sizeof(StbPunktErgebnis)));
  r.mw_punkte = static_cast<MwPunktErgebnis*>(QWTCalloc(Quelle, __LINE__, "null", n, sizeof(MwPunktErgebnis)));
  if (r.punkt_z == nullptr || r.punkt_tiefe == nullptr || r.stb_punkte == nullptr || r.mw_punkte == nullptr) return 0;
  if (w->Material == KW_MAUERWERK)
    for (double*& a : r.punkt_werte) {
      a = static_cast<double*>(QWTCalloc(Quelle, __LINE__, "null", n, sizeof(double)));
      if (a == nullptr) return 0;
    }
  for (int p = 0; p < n; ++p) {
    r.punkt_tiefe[p] = b->tiefe[p];
    r.punkt_z[p] = R3(b->tiefe[p]);
  }
  // The two sides of a node of the beam, as the beam's keys take them: where the forces may jump
  // (a ring beam's reaction, a facing's step).
  for (int p = 0; p + 1 < n; ++p) r.mw_punkte[p].knoten_folgt = Wall_Same_Node(b->tiefe[p + 1], b->tiefe[p]) ? 1 : 0;
  r.element_laenge = b->element_verlaengert ? b->element_laenge : 0.0;
  r.element_anzahl = b->element_verlaengert ? b->element_anzahl : 0;
  r.situation_maske = b->situation;

  const double h = w->Wandhoehe;
  // The point of a special depth: the first one at that depth (every depth of the input keeps a
  // point of its own, also where it lies within the merge distance of a node), else the first
  // one deeper than it less 1 mm.
  auto erster_tiefer = [&](double z) {
    if (z > h) return -1;
    for (int p = 0; p < n; ++p)
      if (std::fabs(r.punkt_z[p] - R3(z)) < 0.0005) return p;
    for (int p = 0; p < n; ++p)
      if (r.punkt_z[p] > z - 0.001) return p;
    return -1;
  };
  if (const int p = erster_tiefer(pk.z_knick); p >= 0) r.knickpunkt = {p, r.punkt_z[p]};
  // The given depth at a node of the beam (within the beam's same point of the node, or exactly
  // at it): the node's first point (its sides are the node's points, Kellerwand_Knoten); else its
  // own point.
  if (const int p = erster_tiefer(pk.z_bei); p >= 0) {
    r.bei_z = {p, r.punkt_z[p]};
    const auto abstand = [&](int q) { return std::fabs(b->tiefe[q] - pk.z_bei); };
    int knoten = 0;
    for (int q = 1; q < n; ++q)
      if (abstand(q) < abstand(knoten)) knoten = q;
    if (abstand(knoten) <= 2.0 * ClcDulaTolerance) {
      const int oben = Kellerwand_Knoten(r, knoten).oben;
      r.bei_z = {oben, r.punkt_z[oben]};
    }
  }

  const bool mauerwerk = w->Material == KW_MAUERWERK;
  const int kapazitaet = Extrem_Kapazitaet(WANDBALKEN_PUNKTE);
  ExtremTripelCursor pos;
  double max_v = -1.0, max_m = -1e300;
  for (int k = 0; k < 3; ++k) {
    // The first check is in the check model whatever its switch says (its extremes fill the
    // arrays first); the second and the third only when switched on.
    if (k > 0 && !lauf.Nachweisarten[k]) continue;
    int sit[3];
    const int ns = Situationen(*w, k, sit);
    for (int p = 0; p < n; ++p) {
      StbPunktErgebnis& rec = r.stb_punkte[p];
      for (int si = 0; si < ns; ++si) {
        double (*ziel)[3] = k == 0 ? rec.situation[sit[si]].kraefte : k == 1 ? rec.riss.kraefte : rec.spannung.kraefte;
        double (*begleit)[3] = k == 0 ? rec.situation[sit[si]].begleit : k == 1 ? rec.riss.begleit : rec.spannung.begleit;
        for (int j = 0; j < 4; ++j) {
          // (where the second or third pass stored nothing the moment keeps its one concurrent
          // force)
          const int e = j % 2 == 0 ? KW_MAX_M : KW_MIN_M;
          const bool zweiter = b->extrem_begleit[j] != nullptr && Count_Schnitt_Begleitwerte(j) > Extrem_Anzahl(pos, e);
          if (const double* quelle = Extrem_Tripel(pos, e, zweiter ? b->extrem_begleit[j] : b->extrem[e], kapazitaet))
            for (int c = 0; c < 3; ++c) begleit[j][c] = R3(quelle[c]);
        }
        for (int e = 0; e < 6; ++e) {
          if (const double* t = Extrem_Tripel(pos, e, b->extrem[e], kapazitaet))
            for (int c = 0; c < 3; ++c) ziel[e][c] = R3(t[c]);
          Extrem_Weiter(pos, e);
        }
        if (k == 0) {
          for (const int e : {KW_MAX_V, KW_MIN_V})
            if (std::fabs(ziel[e][1]) > max_v + 1e-9) {
              max_v = std::fabs(ziel[e][1]);
              r.max_querkraft = {p, r.punkt_z[p]};
            }
          // A masonry wall is checked for buckling at this point: where the moment is largest
          // in magnitude, whatever its sign (a cantilever's moments are all ≤ 0: its largest
          // signed moment is the zero at its free head, its largest |M| at the clamped foot).
          const double m = mauerwerk ? std::max(std::fabs(ziel[KW_MAX_M][2]), std::fabs(ziel[KW_MIN_M][2]))
                                     : ziel[KW_MAX_M][2];
          if (m > max_m + 1e-9) {
            max_m = m;
            r.max_moment = {p, r.punkt_z[p]};
          }
        }
      }
    }
  }
  // Support values: A_y, M_A (head values 3, 5), B_y, B_z, M_B (foot values 3, 4, 5), C_y (ring).
  constexpr int AUS[6] = {0, 2, 3, 4, 5, 6};
  for (int i = 0; i < 6; ++i) {
    r.auflager_char[i] = R3(b->lager[AUS[i]]);
    r.auflager_char[6 + i] = R3(b->lager_st[AUS[i]]);
    r.auflager_design[i] = R3(b->bemessung[0][AUS[i]]);
    r.auflager_design[6 + i] = R3(b->bemessung[1][AUS[i]]);
  }
  if (w->Material == KW_MAUERWERK)
    for (int p = 0; p < n; ++p) {
      r.punkt_werte[8][p] = b->moment_erd[0] != nullptr ? R3(b->moment_erd[0][p]) : 0.0;
      r.punkt_werte[9][p] = b->moment_erd[1] != nullptr ? R3(b->moment_erd[1][p]) : 0.0;
    }
  return 1;
}
