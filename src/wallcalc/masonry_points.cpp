// The masonry check points of the wall (see check_points.h): the force sets of every point, the
// planned eccentricities with the restraint recommendation, the stability checks (compression,
// bending tension, plate shear) at every point with the buckling checks at the special points,
// then the simplified limit load (limit_load_points.h); each check offers its utilisation to
// the governing check of the summary, the serviceability check to its own.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bemop/mw_bemop.h"
#include "bemop/mw_bemop_report.h"
#include "masonry/masonry_checks.h"
#include "standards/masonry_material.h"
#include "text/cp850.h"
#include "wall/kellerwand.h"
#include "wallcalc/check_points.h"
#include "wallcalc/limit_load_points.h"
#include "wallcalc/masonry_governing.h"
#include "wallcalc/masonry_records.h"
#include "wallcalc/part_buckling_length.h"
#include "wallcalc/restraint_recommendation.h"
#include "wallcalc/wall_run.h"

namespace {

// The moment extremes with their other concurrent normal force, appended from s[n] on where
// they differ from the sets' triples, then the states of the largest design quantity (`b` 2, 3)
// where they differ from every set so far; `h` the extra moments of the two moment sets (sets 1
// and 2 of the stability check), null for none. The new count (at most n + 4).
int Mw_Begleit_Saetze(const double k[6][3], const double b[4][3], const double* h, int n, MwSchnittgroessen* s) {
  for (int j = 0; j < 4; ++j) {
    if (std::fabs(b[j][2]) < 0.001) continue;  // no moment: the normal-force sets cover it
    bool da = false;
    if (j < 2) {
      const double* t = k[j == 0 ? KW_MAX_M : KW_MIN_M];
      da = b[j][0] == t[0] && b[j][1] == t[1] && b[j][2] == t[2];
    } else {
      for (int i = 0; i < n && !da; ++i) da = s[i].n == b[j][0] && s[i].v == b[j][1] && s[i].m == b[j][2];
    }
    if (!da) s[n++] = MwSchnittgroessen{b[j][0], b[j][1], b[j][2], h != nullptr ? h[j % 2] : 0.0, 0.0, 0.0};
  }
  return n;
}

// The force sets of the third check kind at every point, into the per-point arrays.
void Kraefte(KellerwandErgebnisse& r) {
  const int n = r.n_punkte;
  for (int p = 0; p < n; ++p) {
    MwSchnittgroessen s[4];
    Kellerwand_Mw_Saetze(r.stb_punkte[p].spannung.kraefte, s);
    for (int i = 0; i < 4; ++i) {
      r.punkt_werte[2 * i][p] = s[i].n;
      r.punkt_werte[2 * i + 1][p] = s[i].m;
    }
  }
}

// The check input at point p: the thickness there (the upper wall's d_v above a facing's step, d
// below) and its part's buckling length with the initial eccentricity h_ef/450 it gives.
void Teil_Eingabe(const Kellerwand* w, KellerwandLauf& lauf, int p) {
  MauerwerkEingabe& in = lauf.MwEingabe;
  in.dicke = Kellerwand_Dicke_Bei(w, lauf, p);
  in.knicklaenge = Kellerwand_Knicklaenge_Bei_Dicke(*w, in.dicke);
  in.e_init = in.knicklaenge / 450.0;
}

// Planned eccentricities (characteristic): e_k ≤ d/3.
void Exzentrizitaeten(Kellerwand* w, KellerwandLauf& lauf, MwMassgebend& massgebend) {
  KellerwandErgebnisse& r = w->Ergebnisse;
  const int* code = lauf.Check_Codes.code;
  MauerwerkEingabe& in = lauf.MwEingabe;
  const int n = r.n_punkte;
  MwZusammenfassung& sum = r.mw;
  const bool gilt = Mw_Planned_Eccentricity_Applies(w->Parameter.Norm == KW_NORM_EUROCODE);
  for (int p = 0; p < n; ++p) {
    MwSchnittgroessen s[8];
    Kellerwand_Mw_Saetze(r.stb_punkte[p].spannung.kraefte, s);
    const int n_saetze =
        Mw_Begleit_Saetze(r.stb_punkte[p].spannung.kraefte, r.stb_punkte[p].spannung.begleit, nullptr, 4, s);
    Teil_Eingabe(w, lauf, p);
    MauerwerkErgebnis e{};
    if (Calc_Mauerwerk_Nachweise(code[1], 0, &in, n_saetze, s, &e) != 0)
      sum.flags |= KW_MW_FEHLER_ROUTINE | KW_MW_FEHLER;
    MwPunktErgebnis& rec = r.mw_punkte[p];
    rec.U_k = Kellerwand_Ausnutzung(e.u_exzentrizitaet);
    rec.e_k = e.e;
    rec.N_Ek = e.n;
    rec.M_Ek = e.m;
    // A serviceability check: its failure is not one of the stability. (Under the recommended
    // values of EN 1996 no such rule applies: the summary keeps nothing of it.)
    const int fehler = gilt ? KW_MW_FEHLER_GZG : 0;
    if (Kellerwand_Ausnutzung_Ungueltig(rec.U_k)) {
      rec.flags |= MW_PUNKT_FEHLER;
      sum.flags |= fehler;
    }
    if (gilt) massgebend.Gebrauchstauglichkeit(rec.U_k, r.punkt_z[p], p);
    sum.max_e_k = std::max(sum.max_e_k, rec.e_k);
    if (e.status & MW_ERG_UEBERSCHRITTEN) {
      rec.flags |= MW_PUNKT_EK_UEBER_D3;
      sum.flags |= KW_MW_EK_UEBER_D3 | fehler;
    }
  }
}

// The buckling call at point p in situation s with the point's force sets: its record in `x` (the
// part it was made in marked), λ in `lambda`. 1 done, 0 an error of the check (the run ends).
int Knick_Rechnen(Kellerwand* w, KellerwandLauf& lauf, FILE* f, int s, const MwSchnittgroessen* saetze, int n_saetze,
                  MwDruckErgebnis& x, double& lambda) {
  MwBemop* o = w->Parameter.Mw;
  const MauerwerkEingabe& in = lauf.MwEingabe;
  const int grenz = o->nw_grenzlast;
  o->nw_grenzlast = 0;
  MauerwerkErgebnis k{};
  const int rc = Calc_Mauerwerk_Nachweise(lauf.Check_Codes.code[0], s, &in, n_saetze, saetze, &k);
  o->nw_grenzlast = grenz;
  if (rc != 0) {
    if (f != nullptr) std::fputs(" !!! Knicksicherheitsnachweis: Fehler bei der Berechnung !!!\n", f);
    w->Ergebnisse.mw.flags |= KW_MW_FEHLER_ROUTINE | KW_MW_FEHLER;
    return 0;
  }
  // Each part of the wall within its own slenderness limit: the check's λ = h_ef/d with the
  // thickness at the point (a thinner upper wall's d_v above its step, d below), as its Φ.
  w->Ergebnisse.mw.kriechzahl = k.kriechzahl;
  w->Ergebnisse.mw.grenzschlankheit = k.grenzschlankheit;
  x = Kellerwand_Mw_Knicken(k, (k.status & MW_ERG_SCHLANKHEIT) != 0);
  if (in.dicke < w->Wanddicke) x.flags |= MW_PUNKT_OBERWAND;
  lambda = k.schlankheit;
  return 1;
}

// Keeps the buckling check `x` of point p (situation s, slenderness λ) in record `ziel`.
void Knick_Setzen(MwKnickErgebnis& ziel, int s, int p, const MwDruckErgebnis& x, double lambda, double knicklaenge) {
  ziel.situation[s] = x;
  ziel.schlankheit[s] = lambda;
  ziel.knicklaenge[s] = knicklaenge;
  ziel.punkt[s] = p;
}

// The buckling check `x` at point p into the record of special point b (`punkt`; its node's first
// point `erster`): the node's first side, then a further side where it governs; offered to the
// governing check as the special point's. At the step the upper wall beyond its limit is refused in its own
// part's record: the full-thickness wall's side stands for the node, its check within its own limit.
void Knick_Spezial(Kellerwand* w, MwMassgebend& massgebend, int b, int punkt, int erster, int p, int s,
                   const MwDruckErgebnis& x, double lambda, double knicklaenge) {
  KellerwandErgebnisse& r = w->Ergebnisse;
  Kellerwand_Mw_Knicken_Anbieten(x, r.punkt_z[p], MwStelle{punkt, s, b}, massgebend);
  MwKnickErgebnis& ziel = r.mw_knicken[b];
  const MwDruckErgebnis& vorher = ziel.situation[s];
  const bool schlank = x.flags & MW_PUNKT_SCHLANKHEIT, ziel_schlank = vorher.flags & MW_PUNKT_SCHLANKHEIT;
  const bool nimm = p == erster || (schlank != ziel_schlank
                                        ? ziel_schlank
                                        : Kellerwand_Mw_Seite_Gilt_Vor(Kellerwand_Mw_Seite(x), Kellerwand_Mw_Seite(vorher)));
  if (nimm) Knick_Setzen(ziel, s, p, x, lambda, knicklaenge);
}

// The buckling check `x` at point p of a stepped wall into its part's record (a freestanding wall
// of one thickness: the wall's, KW_KNICK_VOLL) where it is the most utilised point of the part so
// far (of two alike the worse forces; of two alike in both the first).
void Knick_Teil(Kellerwand* w, int p, int s, const MwDruckErgebnis& x, double lambda, double knicklaenge) {
  MwKnickErgebnis& ziel = w->Ergebnisse.mw_knicken[(x.flags & MW_PUNKT_OBERWAND) ? KW_KNICK_OBERWAND : KW_KNICK_VOLL];
  if (ziel.punkt[s] < 0 || Kellerwand_Mw_Seite_Gilt_Vor(Kellerwand_Mw_Seite(x), Kellerwand_Mw_Seite(ziel.situation[s])))
    Knick_Setzen(ziel, s, p, x, lambda, knicklaenge);
}

// Stability: compression, bending tension and shear at every point, buckling at the special
// points; 1 done, 0 an error at a special point (the run ends).
int Standsicherheit(Kellerwand* w, KellerwandLauf& lauf, FILE* f, MwMassgebend& massgebend) {
  KellerwandErgebnisse& r = w->Ergebnisse;
  MwBemop* o = w->Parameter.Mw;
  const int* code = lauf.Check_Codes.code;
  MauerwerkEingabe& in = lauf.MwEingabe;
  const int n = r.n_punkte;
  MwZusammenfassung& sum = r.mw;
  int sit[3];
  const int ns = Kellerwand_Situationen(r.situation_maske, sit);
  const int knick_vorher = o->nw_knicken;
  // The special points of the buckling check, each with the sides of the node it lies at. A wall
  // with a thinner upper wall is checked at every point instead, each part at its most utilised
  // one: there the point that governs its buckling need not carry the largest moment (near Φ = 0
  // a smaller moment with a smaller normal force can decide), and the upper wall's point is
  // another than the full-thickness wall's. A freestanding wall of one thickness is checked at
  // its foot besides its largest moment (Kellerwand_Knicknachweis_Punkt), and at every point: a
  // head moment is constant down to the ground while N grows downwards and the earth pressure
  // relieves the moment towards the foot, so that neither the largest moment (the head, where N
  // is least) nor the foot (the relieved moment) need be its worst point; its most utilised point
  // is kept as a stepped wall's part's (KW_KNICK_VOLL). Outside the middle fifth of its equivalent
  // member (h_ef = 2h: the lower fifth of the wall), where EN 1996-1-1, 6.1.2.2 (Annex G) and
  // DIN 1053-100, 9.9.2 take Φ_m, this is on the safe side, as the largest moment's check at the
  // head is.
  const bool gestuft = Kellerwand_Oberwand(*w);
  const bool jeder_punkt = gestuft || Kellerwand_Freistehend_Eine_Dicke(*w);
  const KellerwandKnoten kein{-1, -1};
  const int knick = Kellerwand_Knicknachweis_Punkt(*w);
  const int punkt[3] = {knick, r.max_moment.index, r.bei_z.index};
  const KellerwandKnoten spezial[3] = {Kellerwand_Knoten(r, knick),
                                       gestuft ? kein : Kellerwand_Knoten(r, r.max_moment.index),
                                       Kellerwand_Knoten(r, r.bei_z.index)};
  for (MwKnickErgebnis& k : r.mw_knicken)
    for (int& q : k.punkt) q = -1;
  MwSeite worst{};
  bool druck_gesehen = false;
  for (int p = 0; p < n; ++p) {
    MwPunktErgebnis& rec = r.mw_punkte[p];
    for (int si = 0; si < ns; ++si) {
      const int s = sit[si];
      const StbSituationErgebnis& g = r.stb_punkte[p].situation[s];
      MwSchnittgroessen saetze[10];
      for (int i = 0; i < 6; ++i) saetze[i] = MwSchnittgroessen{g.kraefte[i][0], g.kraefte[i][1], g.kraefte[i][2], 0, 0, 0};
      saetze[0].h = r.punkt_werte[8][p];
      saetze[1].h = r.punkt_werte[9][p];
      const double zusatz[2] = {r.punkt_werte[8][p], r.punkt_werte[9][p]};
      const int n_saetze = Mw_Begleit_Saetze(g.kraefte, g.begleit, zusatz, 6, saetze);
      Teil_Eingabe(w, lauf, p);
      const double hA = in.anschuetthoehe;
      o->nw_knicken = 0;
      in.anschuetthoehe = 0.0;
      MauerwerkErgebnis e{};
      if (Calc_Mauerwerk_Nachweise(code[0], s, &in, n_saetze, saetze, &e) != 0)
        sum.flags |= KW_MW_FEHLER_ROUTINE | KW_MW_FEHLER;
      o->nw_knicken = knick_vorher;
      in.anschuetthoehe = hA;
      Kellerwand_Mw_Standsicherheit_Nehmen(rec, p, s, e, r.punkt_z[p], massgebend);
      // The worst compression point, by the one order of the masonry checks
      // (Kellerwand_Mw_Seite_Gilt_Vor): a failure without a ratio before every ratio, of those the
      // smallest Φ = 1 − 2e/d (EN 1996-1-1, 6.1.2.2 (6.4); DIN 1053-100, 9.9.1), else the larger
      // e/d, then the larger e; else the largest utilisation (of two alike the first). The report
      // shows it, and its closing names the compression check there.
      if (e.status & MW_ERG_DRUCK) {
        const MwSeite x = Kellerwand_Mw_Seite(rec.druck[s], in.dicke);
        if (!druck_gesehen || Kellerwand_Mw_Seite_Gilt_Vor(x, worst)) {
          worst = x;
          druck_gesehen = true;
          r.max_druckausnutzung = {p, r.punkt_z[p]};
        }
      }
      if (p == 0 && s == 0) {
        sum.schlankheit = e.schlankheit;
        sum.flaeche = e.flaeche;
        sum.phi_kopf = e.phi;
        if (e.status & MW_ERG_FLAECHE) sum.flags |= KW_MW_FLAECHE;
        // Beyond the slenderness limit (DIN 1053-100: λ = h_k/d ≤ 25; EN 1996-1-1, 5.5.1.4 (2):
        // h_ef/t_ef ≤ 27) the wall is not designable, whatever its utilisations: a failure
        // without a ratio at the point the limit is judged at.
        // With a thinner upper wall this is the upper wall's λ = h_k/d_v (the head's thickness),
        // and the head is where its refusal stands.
        if (e.status & MW_ERG_SCHLANKHEIT) {
          sum.flags |= KW_MW_SCHLANKHEIT | KW_MW_FEHLER;
          const int k = Kellerwand_Schlankheit_Punkt(*w);
          massgebend(-1.0, r.punkt_z[k], MwStelle{k}, MwNachweisArt::Schlankheit);
        }
      }
      // The wall in full thickness (the foot's): below a thinner upper wall judged on its own,
      // λ = h_ef,d/d.
      if (p == n - 1 && s == 0) {
        sum.schlankheit_voll = e.schlankheit;
        if (Kellerwand_Oberwand(*w) && (e.status & MW_ERG_SCHLANKHEIT)) sum.flags |= KW_MW_SCHLANKHEIT_VOLL;
      }
      // Buckling at the special points (at a node on each of its sides, from the one above, the
      // side that governs) and, for a stepped or a freestanding wall, at every point into its
      // part's record.
      if (!knick_vorher) continue;
      bool an_spezial = false;
      for (const KellerwandKnoten& k : spezial) an_spezial = an_spezial || (k.oben >= 0 && k.oben <= p && p <= k.unten);
      if (!an_spezial && !jeder_punkt) continue;
      MwDruckErgebnis x{};
      double lambda = 0.0;
      if (!Knick_Rechnen(w, lauf, f, s, saetze, n_saetze, x, lambda)) return 0;
      for (int b = 0; b < 3; ++b)
        if (spezial[b].oben >= 0 && spezial[b].oben <= p && p <= spezial[b].unten)
          Knick_Spezial(w, massgebend, b, punkt[b], spezial[b].oben, p, s, x, lambda, in.knicklaenge);
      if (jeder_punkt) Knick_Teil(w, p, s, x, lambda, in.knicklaenge);
    }
  }
  // Each part's most utilised point (a freestanding wall's) offers its check to the governing one.
  for (const int t : {KW_KNICK_OBERWAND, KW_KNICK_VOLL})
    for (int si = 0; si < ns; ++si) {
      const MwKnickErgebnis& k = r.mw_knicken[t];
      const int s = sit[si], p = k.punkt[s];
      if (p >= 0) Kellerwand_Mw_Knicken_Anbieten(k.situation[s], r.punkt_z[p], MwStelle{p, s, t}, massgebend);
    }
  return 1;
}

// Whether a check that takes the wall's slenderness was carried out: the buckling check at a
// point, or the limit-load method with its conditions met.
bool Schlankheit_Erfasst(const KellerwandErgebnisse& r) {
  for (const MwKnickErgebnis& k : r.mw_knicken)
    for (const MwDruckErgebnis& s : k.situation)
      if (s.flags & MW_PUNKT_GEFUEHRT) return true;
  for (const MwGrenzlastErgebnis& g : r.mw_grenzlast)
    if ((g.flags & MW_PUNKT_GEFUEHRT) && !(g.flags & MW_PUNKT_NICHT_ANWENDBAR)) return true;
  return false;
}

}  // namespace

int Calc_Kellerwand_Mw_Nachweise(Kellerwand* w, KellerwandLauf& lauf, FILE* f) {
  KellerwandErgebnisse& r = w->Ergebnisse;
  MwBemop* o = w->Parameter.Mw;
  if (o == nullptr || r.mw_punkte == nullptr) return 1;
  Set_Mw_Nad(w->Parameter.Norm == KW_NORM_EUROCODE ? MW_NORM_EC6 : MW_NORM_DIN1053);
  MwZusammenfassung& sum = r.mw;
  MwMassgebend massgebend{sum};
  Set_Kellerwand_Knickfaktor(w, lauf);
  Kraefte(r);
  if (o->nw_exzentrizitaet) {
    Exzentrizitaeten(w, lauf, massgebend);
    if (!Calc_Kellerwand_Einspannung(w, lauf)) {
      if (f != nullptr) std::fputs(" !!! Teileinspannung: Berechnung fehlgeschlagen !!!\n", f);
      return 0;
    }
    o->nw_exzentrizitaet = 0;
  }
  if (lauf.Nachweisarten[0] && !Standsicherheit(w, lauf, f, massgebend)) return 0;
  if (lauf.Nachweisarten[1] && o->nw_grenzlast && !Calc_Kellerwand_Mw_Grenzlast(w, lauf, f, massgebend)) return 0;
  // Only a check that takes the wall's slenderness shows its stability: the buckling check with
  // Φ_m at mid-height (e_m with e_init = h_ef/450; EN 1996-1-1, 6.1.2.2 and Annex G, the German
  // annex alike; DIN 1053-100, 9.9.2), or the limit-load method within its conditions. The
  // compression check at a section (Φ = 1 − 2e/d) and the shear check do not.
  const bool gewaehlt = lauf.Nachweisarten[0] || (lauf.Nachweisarten[1] && o->nw_grenzlast);
  if (gewaehlt && !Schlankheit_Erfasst(r)) sum.flags |= KW_MW_NICHT_NACHGEWIESEN;
  if (Kellerwand_Ausnutzung_Ungueltig(sum.U_max)) sum.flags |= KW_MW_FEHLER;
  if ((sum.flags & KW_MW_GZG) && Kellerwand_Ausnutzung_Versagt(sum.U_gzg))
    sum.flags |= KW_MW_FEHLER_GZG;
  return 1;
}
