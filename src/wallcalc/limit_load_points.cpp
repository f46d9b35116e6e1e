// The simplified limit-load check of masonry basement walls at its points (see
// limit_load_points.h).
#include "wallcalc/limit_load_points.h"

#include <algorithm>
#include <cmath>

#include "masonry/masonry_checks.h"
#include "standards/nad_ec6.h"
#include "wall/kellerwand.h"
#include "wallcalc/check_points.h"
#include "wallcalc/masonry_governing.h"
#include "wallcalc/wall_run.h"

namespace {

// The load on the ground surface the condition q_A ≤ 5 kN/m² is judged with. The method's lower
// bound N_lim,d covers the weight of the soil alone, so every surcharge counts, whatever its kind
// (permanent, variable, design load), and where surcharges overlap their sum: the largest sum over
// the strips' near edges. A relief (a negative intensity) counts as none.
double Auflast_q_A(const KellerwandLasten& l) {
  const int n = std::min(l.AuflastAnzahl, KW_AUFLAST_MAX);
  const auto ende = [&](int k) { return l.AuflastUnbegrenzt[k] || l.AuflastEnde[k] < 0.0 ? 1e300 : l.AuflastEnde[k]; };
  double q = 0.0;
  for (int i = 0; i < n; ++i) {
    const double x = l.AuflastAnfang[i];
    double summe = 0.0;
    for (int k = 0; k < n; ++k)
      if (k == i || (l.AuflastAnfang[k] <= x + 1e-9 && x < ende(k) - 1e-9)) summe += std::max(0.0, l.AuflastWert[k]);
    q = std::max(q, summe);
  }
  return q;
}

// The head loads that carry a moment of their own (bit k: load k), each judged by itself, of
// every kind of action: the combinations take each load with its own partial factor, so moments
// that cancel in a sum do not cancel in them, and an accidental or seismic moment loads the head
// as well. A restrained head's own moment is the beam's, no load's: it does not count.
int Kopflasten_Mit_Moment(const KellerwandLasten& l) {
  int maske = 0;
  for (int k = 0; k < std::min(l.WandlastAnzahl, KW_WANDLAST_MAX); ++k)
    if (std::fabs(l.Wandlast[k].M) > MW_KOPFMOMENT_GRENZE) maske |= 1 << k;
  return maske;
}

}  // namespace

int Kellerwand_Grenzlast_Voraussetzungen(const Kellerwand* w, const KellerwandLauf& lauf, double* q_A,
                                         int* kopflasten) {
  const KellerwandPunkte& pk = lauf.punkte;
  const double h = w->Wandhoehe, d = w->Wanddicke, hA = Kellerwand_Anschuetthoehe(*w);
  const bool mit_nad = pk.nad_ec6 != nullptr;
  const bool nad0 = mit_nad && pk.nad_ec6->basis == 0;
  const double q = Auflast_q_A(w->Lasten);
  *q_A = q;
  const int mit_moment = Kopflasten_Mit_Moment(w->Lasten);
  *kopflasten = mit_moment;
  // Each precondition not met, for the report to name: DIN 1053-100 d ≥ 24 cm, h_e ≤ h; the
  // German annex d ≥ 24 cm, h_e ≤ 1.15 h (DIN EN 1996-3/NA, NCI zu Anhang C); EN 1996-3,
  // Annex C d ≥ 20 cm, h_e ≤ h; all of them h ≤ 2.60 m, a ceiling acting as a plate, q_A ≤ 5
  // kN/m², a ground surface that does not rise and no hydrostatic pressure on the wall (EN 1996-3,
  // Annex C and the German annex state it; under DIN 1053-100 it is taken on the safe side, as
  // N_lim,d covers the soil's weight alone). The method carries the earth pressure by a vertical
  // arch between the ceiling, which acts as a plate, and the foot, under a centric load from the
  // ceiling: its N_lim,d does not see an eccentric head load, which shifts the arch's upper end
  // and shortens its rise, and neither standard bounds one. So a head load with a moment of its
  // own refuses the method, whatever the other loads' moments; such a wall is judged by its
  // buckling check.
  int nicht = 0;
  if (pk.z_voll > 0.0) nicht |= MW_GRENZLAST_OBERWAND;
  if (h > 2.601) nicht |= MW_GRENZLAST_HOEHE;
  if (!nad0 && d < 23.999) nicht |= MW_GRENZLAST_DICKE_24;
  if (nad0 && d < 19.999) nicht |= MW_GRENZLAST_DICKE_20;
  if (mit_nad && !nad0 && hA > 1.15 * h + 0.001) nicht |= MW_GRENZLAST_ANSCHUETT_115;
  if ((!mit_nad || nad0) && hA > h + 0.001) nicht |= MW_GRENZLAST_ANSCHUETT_H;
  // Surcharges, slope and ground water act through the soil: a wall without soil takes none
  // of them, and its report names only the missing backfill.
  const bool boden = lauf.boden;
  if (!boden) nicht |= MW_GRENZLAST_KEIN_BODEN;
  if (boden && w->Boeschung) nicht |= MW_GRENZLAST_BOESCHUNG;
  if (!w->Zweiseitig) nicht |= MW_GRENZLAST_KRAGWAND;
  if (boden && q > 5.001) nicht |= MW_GRENZLAST_VERKEHRSLAST;
  if (boden && w->Grundwasser && w->Wasserspiegel < hA - 0.001) nicht |= MW_GRENZLAST_WASSER;
  if (mit_moment != 0) nicht |= MW_GRENZLAST_KOPFMOMENT;
  return nicht;
}

int Kellerwand_Grenzlast_Punkt(const Kellerwand& w, int b) {
  const KellerwandErgebnisse& r = w.Ergebnisse;
  // Below the ceiling only under DIN 1053-100 (its minimum load of Table 10): the Eurocode's
  // check stands at the backfill height's middle, and a check not reported judges nothing.
  const int p = b == 0 ? (w.Parameter.Norm == KW_NORM_EUROCODE ? -1 : 0) : b == 1 ? r.knickpunkt.index : r.bei_z.index;
  return p >= 0 && p < r.n_punkte ? p : -1;
}

double Kellerwand_Grenzlast_Angebot(const MwGrenzlastErgebnis& g) {
  return Mw_Grenzlast_Bogen_Haelt(g.N_Ed_inf, g.N_lim_d) ? g.U : -1.0;
}

int Calc_Kellerwand_Mw_Grenzlast(Kellerwand* w, KellerwandLauf& lauf, FILE* f, MwMassgebend& massgebend) {
  KellerwandErgebnisse& r = w->Ergebnisse;
  const int* code = lauf.Check_Codes.code;
  MauerwerkEingabe& in = lauf.MwEingabe;
  MwZusammenfassung& sum = r.mw;
  double q = 0.0;
  int mit_moment = 0;
  const int nicht = Kellerwand_Grenzlast_Voraussetzungen(w, lauf, &q, &mit_moment);
  // Outside its conditions the method proves nothing (whether another check takes the wall's
  // slenderness instead is judged once every check has run); the first point that refuses it is
  // kept for the summary.
  const auto verweigert = [&](MwGrenzlastErgebnis& g, double z) {
    g.flags = MW_PUNKT_NICHT_ANWENDBAR | MW_PUNKT_GEFUEHRT;
    g.voraussetzungen = nicht;
    g.q_A = q;
    g.kopflasten_mit_moment = mit_moment;
    if (!(sum.flags & KW_MW_GRENZLAST_VERWEIGERT)) {
      sum.flags |= KW_MW_GRENZLAST_VERWEIGERT;
      sum.z_grenzlast = z;
    }
  };
  bool ein_punkt = false;
  for (int b = 0; b < 3; ++b) {
    const int p = Kellerwand_Grenzlast_Punkt(*w, b);
    if (p < 0) continue;
    ein_punkt = true;
    MwGrenzlastErgebnis& g = r.mw_grenzlast[b];
    if (nicht) {
      verweigert(g, r.punkt_z[p]);
      continue;
    }
    MwSchnittgroessen s[4];
    Kellerwand_Mw_Saetze(r.stb_punkte[p].riss.kraefte, s);
    in.dicke = Kellerwand_Dicke_Bei(w, lauf, p);
    MauerwerkErgebnis e{};
    if (Calc_Mauerwerk_Nachweise(code[1], 0, &in, 4, s, &e) != 0) {
      if (f != nullptr) std::fputs(" !!! Grenzlastnachweis: Fehler bei der Berechnung !!!\n", f);
      sum.flags |= KW_MW_FEHLER_ROUTINE | KW_MW_FEHLER;
      return 0;
    }
    g.flags = MW_PUNKT_GEFUEHRT;
    g.N_Ed_inf = e.n_ed_inf;
    g.N_Ed_sup = e.n_ed_sup;
    g.N_lim_d = b == 0 ? e.n_lim_tabelle : e.n_lim;
    g.N_Rd = e.n_rd_max;
    // A missed lower limit (N_Ed,inf < N_lim,d on the full values: the arch model does not hold,
    // Mw_Grenzlast_Bogen_Haelt) is a result with both values, reported as such; without a soil
    // weight N_lim,d = 0 and N_Rd alone decides. Both bounds, with the values the point shows
    // (below the ceiling the table's limit): N_Ed,sup / N_Rd kept by the one rule (up to 1.001
    // met), a failed arch's N_lim,d / N_Ed,inf as it is, above 1, so that U and the flag agree.
    g.U = Kellerwand_Ausnutzung(Mw_Grenzlast_Ausnutzung(g.N_Ed_inf, g.N_Ed_sup, g.N_lim_d, g.N_Rd));
    if (!Mw_Grenzlast_Bogen_Haelt(g.N_Ed_inf, g.N_lim_d) || Kellerwand_Ausnutzung_Versagt(g.U)) {
      g.flags |= MW_PUNKT_FEHLER;
      sum.flags |= KW_MW_FEHLER;
    }
    // The arch model failing is a failure of this check whatever its U: the summary names it.
    massgebend(Kellerwand_Grenzlast_Angebot(g), r.punkt_z[p], MwStelle{p, 0, b}, MwNachweisArt::Grenzlast);
  }
  // A wall without a point of the method (a Eurocode wall without a buckling point: a cantilever
  // not backfilled up to its head) is refused by its conditions all the same, in the record of the
  // buckling point, without a depth.
  if (nicht && !ein_punkt) verweigert(r.mw_grenzlast[1], -1.0);
  return 1;
}
