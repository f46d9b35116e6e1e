// Check points and result records of the wall (see check_points.h).
#include "wallcalc/check_points.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "wall/kellerwand.h"
#include "base/allocation.h"
#include "text/cp850.h"
#include "base/rounding.h"
#include "masonry/masonry_checks.h"
#include "bemop/mw_bemop.h"
#include "bemop/stb_bemop.h"
#include "rcbridge/wall_design_bridge.h"
#include "rcchecks/crack_check.h"
#include "standards/masonry_material.h"
#include "standards/nad_ec6.h"
#include "wallcalc/check_model.h"
#include "wallcalc/extreme_packing.h"
#include "wallcalc/load_case_hooks.h"
#include "wallcalc/restraint_recommendation.h"
#include "wallcalc/wall_beam.h"
#include "wallcalc/wall_calculation.h"
#include "wallcalc/wall_run.h"

namespace {

constexpr const char* Quelle = "check_points.cpp";

double R3(double v) { return Round_To_Step(v, 0.001); }

// A failed value (below −0.1) dominates a maximum: a negative maximum stays, a negative new
// value replaces a non-negative one.
double Max_Fehler(double bisher, double neu) {
  if (bisher < -0.1) return bisher;
  if (neu < -0.1) return neu;
  return std::max(bisher, neu);
}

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

double Kellerwand_Dicke_Bei(const Kellerwand* w, const KellerwandPunkte& pk, double z) {
  return pk.z_voll > 0.0 && z < pk.z_voll - 0.001 && w->VerblenderDicke > 0.01 ? w->VerblenderDicke : w->Wanddicke;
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
  r.stb_punkte = static_cast<StbPunktErgebnis*>(QWTCalloc(Quelle, __LINE__, "null", n, sizeof(StbPunktErgebnis)));
  r.mw_punkte = static_cast<MwPunktErgebnis*>(QWTCalloc(Quelle, __LINE__, "null", n, sizeof(MwPunktErgebnis)));
  if (r.punkt_z == nullptr || r.stb_punkte == nullptr || r.mw_punkte == nullptr) return 0;
  if (w->Material == KW_MAUERWERK)
    for (double*& a : r.punkt_werte) {
      a = static_cast<double*>(QWTCalloc(Quelle, __LINE__, "null", n, sizeof(double)));
      if (a == nullptr) return 0;
    }
  for (int p = 0; p < n; ++p) r.punkt_z[p] = R3(b->tiefe[p]);
  r.element_laenge = b->element_verlaengert ? b->element_laenge : 0.0;
  r.element_anzahl = b->element_verlaengert ? b->element_anzahl : 0;
  r.situation_maske = b->situation;

  const double h = w->Wandhoehe;
  auto erster_tiefer = [&](double z) {
    if (z > h) return -1;
    for (int p = 0; p < n; ++p)
      if (r.punkt_z[p] > z - 0.001) return p;
    return -1;
  };
  if (const int p = erster_tiefer(pk.z_knick); p >= 0) r.knickpunkt = {p, r.punkt_z[p]};
  if (const int p = erster_tiefer(pk.z_bei); p >= 0) r.bei_z = {p, r.punkt_z[p]};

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

// ---- concrete -------------------------------------------------------------------------------

namespace {

// The force sets of the section design. The beam's M is positive with tension on the face the
// earth pressure points to, the inner face (docs/ARCHITECTURE.md, sign conventions); the section
// design takes a positive M with tension at its lower layer, and its upper layer is the wall's
// inner face (`KellerwandStbErgebnis`): the moment changes its sign on the way.
void Saetze(const double k[6][3], int n, Schnittgroessensatz* s) {
  // Six sets in the order of the extremes; four sets: largest and smallest N and M.
  constexpr int VIER[4] = {KW_MAX_N, KW_MIN_N, KW_MAX_M, KW_MIN_M};
  for (int i = 0; i < n; ++i) {
    const double* t = k[n == 6 ? i : VIER[i]];
    s[i] = Schnittgroessensatz{t[0], t[1], -t[2], {0.0, 0.0, 0.0}};
  }
}

// The moment extremes with their other concurrent normal force (`begleit` 0, 1), appended from
// s[n] on where they differ from the triples the n sets already hold, then the states of the
// largest bending design quantity (2, 3) where they differ from every set so far; the new count
// (at most n + 4).
int Begleit_Saetze(const double k[6][3], const double b[4][3], int n, Schnittgroessensatz* s) {
  for (int j = 0; j < 2; ++j) {
    const double* t = k[j == 0 ? KW_MAX_M : KW_MIN_M];
    if (b[j][0] == t[0] && b[j][1] == t[1] && b[j][2] == t[2]) continue;
    s[n++] = Schnittgroessensatz{b[j][0], b[j][1], -b[j][2], {0.0, 0.0, 0.0}};
  }
  for (int j = 2; j < 4; ++j) {
    const Schnittgroessensatz neu{b[j][0], b[j][1], -b[j][2], {0.0, 0.0, 0.0}};
    bool da = false;
    for (int i = 0; i < n && !da; ++i) da = s[i].N == neu.N && s[i].V == neu.V && s[i].M == neu.M;
    if (!da) s[n++] = neu;
  }
  return n;
}

// The shear and design values of a situation; values the design result does not give are
// marked as not determined (−1).
void Schub_Block(StbSchubErgebnis& s, const KellerwandStbErgebnis& e, const KellerwandStbPosition& pos) {
  s = StbSchubErgebnis{};
  // What the forces need; the minimum of a compression member stands in the minimum's column.
  s.A_sbi = e.As_oben < -0.1 ? e.As_oben : e.As_statisch[0];
  s.A_sba = e.As_unten < -0.1 ? e.As_unten : e.As_statisch[1];
  s.min_A_si = pos.As_oben;
  s.min_A_sa = pos.As_unten;
  // The tabulated fire check (the persistent situation only): -1.0 where it did not run.
  const bool brand = (e.Flags & STB_ERG_BRAND) != 0;
  s.A_sfii = brand ? e.Brand_As[0] : -1.0;
  s.A_sfia = brand ? e.Brand_As[1] : -1.0;
  s.alpha_1 = brand ? e.Brand_Ausnutzung : -1.0;
  s.brand_hoechst = brand && (e.Flags & STB_ERG_BRAND_HOECHSTBEWEHRUNG) ? 1 : 0;
  // The governing combination: of the plain section, else of the face with more reinforcement;
  // its moment back in the beam's sign.
  const int seite = e.As_oben >= e.As_unten ? 0 : 1;
  const double* begleit = seite == 0 ? e.Begleit_oben : e.Begleit_unten;
  const bool unbewehrt = (e.Flags & STB_ERG_UNBEWEHRT) != 0;
  s.N_Ed = unbewehrt ? e.N_massgebend : begleit[0];
  s.M_Ed = -(unbewehrt ? e.M_massgebend : begleit[1]);
  // The section of that combination: d, and x and z from their ratios to d (cm). A plain wall
  // has no effective depth and no lever arm of a reinforcement: not determined. A section
  // compressed throughout (no lever arm) has d, but neither a compression zone within the
  // section nor a lever arm: x and z not determined.
  s.d = s.x = s.z = -1.0;
  const double d = e.Bemessung_d[seite];
  if (!unbewehrt && d > 0.0 && e.Bemessung_xd[seite] >= 0.0) {
    s.d = d;
    if (e.Bemessung_zd[seite] > 0.0) {
      s.x = e.Bemessung_xd[seite] * d;
      s.z = e.Bemessung_zd[seite] * d;
    }
  }
  s.N_Rd = e.N_Rd;
  s.e_tot = e.Ausmitte;
  // The statically required links, before the minimum (min a_sb beside them): a_sb = min a_sb
  // > a_sbb where the minimum governs.
  s.a_sbb = e.asw > -0.1 ? e.asw_statisch : -1.0;
  s.min_a_sb = e.asw > -0.1 ? e.Schub_min : -1.0;
  // The shear values of one combination, the one that governs the point's verdict (the largest
  // links, or without links the largest V_Ed / V_Rd,ct): V_Ed, V_Rd,ct, θ, z and V_Rd,max printed
  // side by side reproduce each other (DIN 1045-1, 10.3.4 (6); EN 1992-1-1, 6.2.3 (3): V_Rd,max
  // = b_w z α_c f_cd / (cot θ + tan θ)), and with its N_Ed and ρl (or vmin) V_Rd,ct (DIN 1045-1,
  // 10.3.3 (1), Eq. (70); EN 1992-1-1, 6.2.2 (1)). The link area a_sb stays the largest of the
  // combinations, and so does V_Ed / V_Rd,max.
  const KellerwandStbErgebnis::SchubKombination& k = e.Schub_Massgebend;
  const bool bestimmt = e.asw > -0.1 && k.V_Ed > -0.1;
  s.V_Ed = bestimmt ? k.V_Ed : -1.0;
  s.V_Rd_ct = bestimmt ? k.V_Rd_ct : -1.0;
  s.N_Ed_schub = bestimmt ? k.N_Ed : 0.0;
  s.rho_l = bestimmt ? k.rho_l : -1.0;
  s.theta_vorgabe = e.Schub_Winkel_Vorgabe;
  s.schub_regel = 0;
  if (bestimmt) {
    static constexpr int Regeln[][2] = {{STB_SCHUB_BUEGEL, KW_SCHUB_BUEGEL},
                                        {STB_SCHUB_VMIN, KW_SCHUB_VMIN},
                                        {STB_SCHUB_ZUSTAND_I, KW_SCHUB_ZUSTAND_I},
                                        {STB_SCHUB_HEBELARM_BEGRENZT, KW_SCHUB_HEBELARM_BEGRENZT},
                                        {STB_SCHUB_HEBELARM_CVD, KW_SCHUB_HEBELARM_CVD},
                                        {STB_SCHUB_MINDEST, KW_SCHUB_MINDEST},
                                        {STB_SCHUB_ZUGGLIED, KW_SCHUB_ZUGGLIED},
                                        {STB_SCHUB_VRDCT_BEGRENZT, KW_SCHUB_VRDCT_BEGRENZT}};
    for (const auto& r : Regeln)
      if (k.Regel & r[0]) s.schub_regel |= r[1];
    if (e.Schub_Winkel_Vereinfacht) s.schub_regel |= KW_SCHUB_VEREINFACHT;
    if (e.Schub_Lotrechte_Buegel) s.schub_regel |= KW_SCHUB_LOTRECHT;
  }
  s.V_Rd_max = s.V_Ed_V_Rd_max = s.theta = s.z_schub = -1.0;
  s.cot_theta = 0.0;
  s.ausnutzung_N_Ed = 0.0;
  s.ausnutzung_V_Ed = s.ausnutzung_V_Rd_max = s.ausnutzung_theta = s.ausnutzung_z = -1.0;
  if (bestimmt && k.V_Rd_max > 0.0) {
    s.V_Rd_max = k.V_Rd_max;
    s.V_Ed_V_Rd_max = s.V_Ed / s.V_Rd_max;
    s.theta = k.theta;
    s.cot_theta = k.cot_theta;
    s.z_schub = k.z;
  }
  // The largest V_Ed / V_Rd,max, where another combination has it.
  const KellerwandStbErgebnis::SchubAusnutzung& a = e.Schub_Groesste_Ausnutzung;
  if (bestimmt && a.V_Ed > -0.1 && a.V_Rd_max > 0.0) {
    const double u = a.V_Ed / a.V_Rd_max;
    if (u > s.V_Ed_V_Rd_max * (1.0 + 1e-9) + 1e-12) {
      s.V_Ed_V_Rd_max = u;
      s.ausnutzung_N_Ed = a.N_Ed;
      s.ausnutzung_V_Ed = a.V_Ed;
      s.ausnutzung_V_Rd_max = a.V_Rd_max;
      s.ausnutzung_theta = a.theta;
      s.ausnutzung_z = a.z;
    }
  }
  s.h = pos.Dicke;  // the section depth, the wall thickness
  s.ausnutzung = Kellerwand_Ausnutzung(e.Schub_Ausnutzung);
}

// The minimum of the bending design as the report shows it: the options' base reinforcement
// raised to the wall's own minimum, and the wall's rule where that one governs.
void Mindest_Block(StbSchubErgebnis& s, const KellerwandStbErgebnis& e, const KellerwandStbPosition& pos,
                   const StbSituationErgebnis& g) {
  s.min_A_si = g.mindestbewehrung[KW_INNEN];
  s.min_A_sa = g.mindestbewehrung[KW_AUSSEN];
  const double grund[2] = {pos.As_oben, pos.As_unten};
  for (int f = 0; f < 2; ++f) {
    const int regel = e.Wand_Mindest[f] > grund[f] ? e.Wand_Mindest_Regel[f] : STB_WANDMINDEST_KEINE;
    s.min_regel[f] = regel == STB_WANDMINDEST_ROBUSTHEIT ? KW_MINDEST_ROBUSTHEIT
                     : regel == STB_WANDMINDEST_ZUGZONE  ? KW_MINDEST_ZUGZONE
                     : regel == STB_WANDMINDEST_WAND     ? KW_MINDEST_WAND
                     : regel == STB_WANDMINDEST_DRUCKGLIED ? KW_MINDEST_DRUCKGLIED
                                                         : KW_MINDEST_GRUNDBEWEHRUNG;
  }
}

// The rule of the crack check's limit diameters (KW_RISS_... bits) from the check's own bits;
// `mindest` for the restraint pass, else the check under load.
int Riss_Regel(int tabelle, bool mindest) {
  if (!(tabelle & RISS_TABELLE_7_2N)) return 0;
  int r = KW_RISS_TABELLE_7_2N;
  if (mindest && (tabelle & RISS_TABELLE_FORTGESETZT_MINDEST)) r |= KW_RISS_FORTGESETZT_MINDEST;
  if (!mindest && (tabelle & RISS_TABELLE_FORTGESETZT_LAST)) r |= KW_RISS_FORTGESETZT_LAST;
  return r;
}

// The code of a failed crack or stress check (KW_NACHWEIS_...); −1 when it gave none.
int Nachweis_Code(const KellerwandStbErgebnis& e) {
  const double c = e.Nachweis_Code;
  return c < -5.5   ? KW_NACHWEIS_TABELLE
         : c < -3.5 ? KW_NACHWEIS_HOECHSTBEWEHRUNG
         : c < -2.5 ? KW_NACHWEIS_MINDEST
         : c < -1.5 ? KW_NACHWEIS_KEINE_LOESUNG
                    : KW_NACHWEIS_KEIN_ZUSTAND;
}

// The result of a check kind 1 or 2 at a point: results, minimum and excess.
void Nachweis_Speichern(StbNachweisErgebnis& z, const KellerwandStbErgebnis& e, const KellerwandStbPosition& pos) {
  z.mindestbewehrung[KW_INNEN] = pos.As_oben;
  z.mindestbewehrung[KW_AUSSEN] = pos.As_unten;
  z.bewehrung[KW_INNEN] = e.As_oben;
  z.bewehrung[KW_AUSSEN] = e.As_unten;
  z.bewehrung[KW_SCHUB] = e.asw;
  for (int i = 0; i < 2; ++i) {
    const double mehr = z.bewehrung[i] - z.mindestbewehrung[i];
    z.mehrbewehrung[i] = mehr > 0.0 ? mehr : 0.0;
  }
}

}  // namespace

int Calc_Kellerwand_Stb_Nachweise(Kellerwand* w, KellerwandLauf& lauf, FILE* f) {
  KellerwandErgebnisse& r = w->Ergebnisse;
  StbBemop* o = w->Parameter.Stb;
  if (o == nullptr || r.stb_punkte == nullptr) return 1;
  const int* code = lauf.Check_Codes.code;
  KellerwandStbPosition& pos = lauf.StbEingabe;
  const int n = r.n_punkte;
  StbZusammenfassung& sum = r.stb;
  double groesste = -1.0;
  double groesster_druck = 0.0;
  struct Lauf {
    Lauf() { Begin_Stb_Bemessungslauf(); }
    ~Lauf() { End_Stb_Bemessungslauf(); }
  } bemessungslauf;
  int sit[3];
  const int ns = Kellerwand_Situationen(r.situation_maske, sit);

  // Kind 0: bending and shear design in every situation.
  for (int p = 0; p < n; ++p) {
    StbPunktErgebnis& rec = r.stb_punkte[p];
    for (double& v : rec.erforderlich) v = 0.0;
    // The point's design quantity: the reinforcement of the design with the options' base
    // reinforcement, without the wall's own minimum (which is alike at many points).
    double bemessen[2] = {0.0, 0.0};
    for (int si = 0; si < ns; ++si) {
      const int s = sit[si];
      StbSituationErgebnis& g = rec.situation[s];
      // The base reinforcement of the vertical layers: inner face (options value 3) on the
      // design's upper layer, outer face (value 1) on its lower layer.
      pos.As_oben = o->grundbew_3;
      pos.As_unten = o->grundbew_1;
      pos.Weitere[0] = 0.0;
      Schnittgroessensatz saetze[10];
      Saetze(g.kraefte, 6, saetze);
      const int n_saetze = Begleit_Saetze(g.kraefte, g.begleit, 6, saetze);
      KellerwandStbErgebnis e{};
      const int rc = Calc_Stahlbeton_Bemessung(0, code[0], s, &pos, n_saetze, saetze, &e);
      g.versagen = rc == 0 ? 0
                           : ((e.Flags & STB_ERG_KEIN_DEHNUNGSZUSTAND) ? KW_STB_VERSAGEN_DRUCKZONE : 0) |
                                 ((e.Flags & STB_ERG_HOECHSTBEWEHRUNG) ? KW_STB_VERSAGEN_HOECHSTBEWEHRUNG : 0) |
                                 ((e.Flags & STB_ERG_SICHERHEIT) ? KW_STB_VERSAGEN_SICHERHEIT : 0) |
                                 ((e.Flags & STB_ERG_SCHUB_NICHT_BEMESSBAR) ? KW_STB_VERSAGEN_SCHUB : 0) |
                                 ((e.Flags & STB_ERG_SCHUB_KEIN_HEBELARM) ? KW_STB_VERSAGEN_SCHUB_HEBELARM : 0);
      // The minimum: the options' base reinforcement, raised to the wall's own minimum.
      g.mindestbewehrung[KW_INNEN] = std::max(pos.As_oben, e.Wand_Mindest[0]);
      g.mindestbewehrung[KW_AUSSEN] = std::max(pos.As_unten, e.Wand_Mindest[1]);
      g.mindestbewehrung[KW_SCHUB] = 0.0;
      const double ergebnis[3] = {e.As_oben, e.As_unten, e.asw};
      if (rc != 0) {
        for (int i = 0; i < 3; ++i) {
          g.bewehrung[i] = ergebnis[i] < -0.1 ? ergebnis[i] : -1.0;
          rec.erforderlich[i] = g.bewehrung[i];
          g.mehrbewehrung[i] = 0.0;
          if (i < 2) bemessen[i] = g.bewehrung[i];
        }
        sum.flags |= KW_STB_FEHLER_BIEGUNG | KW_STB_FEHLER;
      } else {
        // The fire check's reinforcement, where it raised a face, is part of the face's total;
        // the point's design quantity below stays the bending design's.
        double gesamt[3] = {ergebnis[0], ergebnis[1], ergebnis[2]};
        if (e.Flags & STB_ERG_BRAND)
          for (int i = 0; i < 2; ++i) gesamt[i] = std::max(gesamt[i], e.Brand_As[i]);
        for (int i = 0; i < 3; ++i) {
          g.bewehrung[i] = std::max(gesamt[i], g.mindestbewehrung[i]);
          const double mehr = gesamt[i] - g.mindestbewehrung[i];
          g.mehrbewehrung[i] = mehr > 0.0 ? mehr : 0.0;
        }
        // Links in a wall thinner than a slab with links may be (DIN 1045-1 13.3.1; EN 1992-1-1
        // 9.3.2 (1)) cannot be built: the shear design is not possible at the point. The faces
        // keep their design; the links computed stay in the shear block as information.
        if (ergebnis[KW_SCHUB] > 0.001 && pos.Dicke < KW_MINDESTDICKE_BUEGEL - 0.001) {
          g.versagen |= KW_STB_VERSAGEN_SCHUB | KW_STB_VERSAGEN_SCHUB_WANDDICKE;
          g.bewehrung[KW_SCHUB] = -1.0;
          g.mehrbewehrung[KW_SCHUB] = 0.0;
          sum.flags |= KW_STB_FEHLER_BIEGUNG | KW_STB_FEHLER;
        }
        for (int i = 0; i < 3; ++i)
          rec.erforderlich[i] = si == 0 ? g.bewehrung[i] : Max_Fehler(rec.erforderlich[i], g.bewehrung[i]);
        const double grund[2] = {pos.As_oben, pos.As_unten};
        for (int i = 0; i < 2; ++i) {
          const double b = std::max(ergebnis[i], grund[i]);
          bemessen[i] = si == 0 ? b : Max_Fehler(bemessen[i], b);
        }
      }
      Schub_Block(rec.schub[s], e, pos);
      Mindest_Block(rec.schub[s], e, pos, g);
      sum.max_schub_ausnutzung = std::max(sum.max_schub_ausnutzung, rec.schub[s].ausnutzung);
      // The largest utilisation of the fire check over the wall; a point whose check failed
      // fails the wall.
      if (e.Flags & STB_ERG_BRAND) {
        if (p == 0 || e.Brand_Ausnutzung > sum.erster_punkt[0]) sum.erster_punkt[0] = e.Brand_Ausnutzung;
        if (e.Brand_Ausnutzung < -0.1 || (e.Flags & STB_ERG_BRAND_NICHT_GEPRUEFT))
          sum.flags |= KW_STB_FEHLER_BRAND | KW_STB_FEHLER;
      } else if (p == 0 && s == 0) {
        sum.erster_punkt[0] = e.Brand_Ausnutzung;
      }
      // The wall is judged by the point of its largest compression (DIN 1045-1, 8.6.3;
      // EN 1992-1-1, 5.8.3.1): the head point, unless a later point carries more.
      if (s == 0 && (p == 0 || e.Schlankheit_Druck > groesster_druck)) {
        groesster_druck = e.Schlankheit_Druck;
        r.schlankheit.status = 0;
        r.schlankheit.lambda = e.Schlankheit;
        r.schlankheit.grenze = e.Schlankheit_Grenze;
        r.schlankheit.grenze2 = e.Schlankheit_Wert2;
        // A plain wall gives its slenderness as l_col/h (DIN 1045-1, 10.2 / EN 1992-1-1, 12.6.5).
        if (e.Flags & STB_ERG_UNBEWEHRT) r.schlankheit.status |= KW_SCHLANKHEIT_LCOL_H;
        if (e.Flags & STB_ERG_SCHLANK_UNBEWEHRT) r.schlankheit.status |= KW_SCHLANKHEIT_UEBERSCHRITTEN;
        if (e.Flags & STB_ERG_SCHLANK) r.schlankheit.status |= KW_SCHLANKHEIT_THEORIE_II;
      }
      if (e.Flags & STB_ERG_UNBEWEHRT) sum.flags |= KW_STB_UNBEWEHRT;
    }
    const double massgebend = std::max(bemessen[KW_INNEN], bemessen[KW_AUSSEN]);
    if (massgebend > groesste + 0.001) {
      groesste = massgebend;
      r.max_bewehrung = {p, r.punkt_z[p]};
    }
  }

  // Kinds 1 and 2: crack width and stresses, from the required reinforcement.
  for (int k = 1; k <= 2; ++k) {
    if (!lauf.Nachweisarten[k]) continue;
    for (int p = 0; p < n; ++p) {
      StbPunktErgebnis& rec = r.stb_punkte[p];
      StbNachweisErgebnis& z = k == 1 ? rec.riss : rec.spannung;
      const int fehler = k == 1 ? (KW_STB_FEHLER_RISS | KW_STB_FEHLER) : (KW_STB_FEHLER_SPANNUNG | KW_STB_FEHLER);
      if (rec.erforderlich[KW_INNEN] < -0.1 || rec.erforderlich[KW_AUSSEN] < -0.1) {
        for (int i = 0; i < 2; ++i) z.bewehrung[i] = rec.erforderlich[i];
        z.code = 0;  // not run: the bending design failed here
        sum.flags |= fehler;
        continue;
      }
      pos.As_oben = rec.erforderlich[KW_INNEN];
      pos.As_unten = rec.erforderlich[KW_AUSSEN];
      if (pos.As_oben < 0.001 && pos.As_unten < 0.001) pos.As_oben = pos.As_unten = 0.004;
      Schnittgroessensatz saetze[8];
      Saetze(z.kraefte, 4, saetze);
      const int n_saetze = Begleit_Saetze(z.kraefte, z.begleit, 4, saetze);
      KellerwandStbErgebnis e{};
      // The crack check under load takes no restraint (setting 3 of both standards); the
      // restraint has its own pass below.
      const int zwang_din = o->din_erstriss_zwang, zwang_ec = o->ec_erstriss_zwang;
      if (k == 1) o->din_erstriss_zwang = o->ec_erstriss_zwang = 3;
      const int rc = Calc_Stahlbeton_Bemessung(0, code[k], 0, &pos, n_saetze, saetze, &e);
      o->din_erstriss_zwang = zwang_din;
      o->ec_erstriss_zwang = zwang_ec;
      if (rc != 0) sum.flags |= fehler;
      Nachweis_Speichern(z, e, pos);
      z.code = rc != 0 ? Nachweis_Code(e) : 0;
      if (k == 1) {
        // The check's faces are lower (outer, a) and upper (inner, i).
        rec.riss_regel = rc == 0 ? Riss_Regel(e.Riss_Tabelle, false) : 0;
        rec.riss_werte = rc == 0 ? StbRissWerte{e.Riss[13], e.Riss[12], e.Riss[3], e.Riss[2], e.Riss[11],
                                                e.Riss[10], e.Riss[1], e.Riss[0], e.Riss_N, -e.Riss_M}
                                 : StbRissWerte{-1, -1, -1, -1, -1, -1, -1, -1, e.Riss_N, -e.Riss_M};
      } else {
        rec.spannung_beton = (e.Flags & STB_ERG_SPANNUNG_BETON) != 0 ? 1 : 0;
        rec.spannungs_werte = rc == 0
                                  ? StbSpannungsWerte{e.Spannung[1],
                                                      e.Spannung[0],
                                                      e.Spannung[2],
                                                      e.Spannung_N,
                                                      -e.Spannung_M,
                                                      e.Spannung_Kombination[1],
                                                      e.Spannung_Kombination[0],
                                                      e.Spannung_Kombination[2]}
                                  : StbSpannungsWerte{-1, -1, -1, e.Spannung_N, -e.Spannung_M, -1, -1, -1};
      }
    }
    if (k == 1) {
      // Minimum reinforcement under restraint (DIN 1045-1 11.2.2, EN 1992-1-1 7.3.2): the same
      // at every point of the height; the rule has no factor for the position, and the wall is
      // most restrained near the joint with its foundation.
      pos.As_oben = pos.As_unten = 0.0;
      KellerwandStbErgebnis e{};
      const bool zwang_fehler = Calc_Stahlbeton_Bemessung(0, code[1], 0, &pos, 0, nullptr, &e) != 0;
      if (zwang_fehler) sum.flags |= KW_STB_FEHLER_RISS | KW_STB_FEHLER;
      for (int p = 0; p < n; ++p) {
        StbPunktErgebnis& rec = r.stb_punkte[p];
        rec.zwang[0] = e.As_oben;
        rec.zwang[1] = e.As_unten;
        // The check's faces are lower (outer, a) and upper (inner, i).
        rec.zwang_sigma_s[0] = e.Riss[15];
        rec.zwang_sigma_s[1] = e.Riss[14];
        rec.riss_regel |= Riss_Regel(e.Riss_Tabelle, true);
        rec.zwang_code = zwang_fehler ? Nachweis_Code(e) : 0;
      }
    }
  }

  // Largest values per point and over the wall; the horizontal reinforcement as a fraction of
  // the vertical (the options' fraction; above 1.001 it counts as 20 %).
  double anteil = o->querbewehrung ? o->querbew_faktor : 0.0;
  if (anteil > 1.001) anteil = 0.2;
  for (int p = 0; p < n; ++p) {
    StbPunktErgebnis& rec = r.stb_punkte[p];
    for (int i = 0; i < 2; ++i) {
      double m = rec.erforderlich[i];
      if (lauf.Nachweisarten[1]) m = Max_Fehler(Max_Fehler(m, rec.riss.bewehrung[i]), rec.zwang[i]);
      if (lauf.Nachweisarten[2]) m = Max_Fehler(m, rec.spannung.bewehrung[i]);
      rec.max_bewehrung[i] = m;
      rec.anteil[i] = anteil > 0.001 && m > 0.0 ? anteil * m : 0.0;
    }
    rec.max_schub = rec.erforderlich[KW_SCHUB];
    sum.max_A_si = p == 0 ? rec.max_bewehrung[0] : Max_Fehler(sum.max_A_si, rec.max_bewehrung[0]);
    sum.max_A_sa = p == 0 ? rec.max_bewehrung[1] : Max_Fehler(sum.max_A_sa, rec.max_bewehrung[1]);
    sum.max_a_sb = p == 0 ? rec.max_schub : Max_Fehler(sum.max_a_sb, rec.max_schub);
    sum.max_A_shi = std::max(sum.max_A_shi, rec.anteil[0]);
    sum.max_A_sha = std::max(sum.max_A_sha, rec.anteil[1]);
  }
  if ((sum.flags & KW_STB_FEHLER) && f != nullptr)
    std::fputs(" Bemessung: an mindestens einer Stelle nicht bemessbar (siehe Ergebnisse) !!!\n", f);
  return 1;
}

// ---- masonry --------------------------------------------------------------------------------

namespace {

void Druck(MwDruckErgebnis& d, const MauerwerkErgebnis& e) {
  d.flags = 0;
  if (e.status & (MW_ERG_DRUCK | MW_ERG_KNICKEN)) d.flags |= MW_PUNKT_GEFUEHRT;
  if (e.status & MW_ERG_RANDDEHNUNG) d.flags |= MW_PUNKT_ED_UEBER_D3;
  if (e.status & MW_ERG_PHI) d.flags |= MW_PUNKT_PHI_NULL;
  if (e.status & MW_ERG_ZUG) d.flags |= MW_PUNKT_ZUG;
  if (e.status & MW_ERG_ABBRUCH) d.flags |= MW_PUNKT_ABBRUCH;
  d.U = Kellerwand_Ausnutzung(e.u);
  if (d.U < 0.0 || d.U > 1.0) d.flags |= MW_PUNKT_FEHLER;
  d.e_d = e.e;
  d.N_Ed = e.n;
  d.M_Ed = e.m;
  d.Phi = e.phi;
  d.N_Rd = e.n_rd;
}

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

struct Massgebend {
  MwZusammenfassung& s;
  void operator()(double u, double z, const char* name) {
    // The first failure without a ratio to print (below 0, or 10 and more) stays governing.
    if (Kellerwand_Ausnutzung_Ungueltig(s.U_max)) return;
    if (Kellerwand_Ausnutzung_Ungueltig(u) || u > s.U_max) {
      s.U_max = u;
      s.z_max = z;
      std::snprintf(s.nachweis, sizeof s.nachweis, "%s", name);
    }
  }
};

}  // namespace

int Calc_Kellerwand_Mw_Nachweise(Kellerwand* w, KellerwandLauf& lauf, FILE* f) {
  const KellerwandPunkte& pk = lauf.punkte;
  KellerwandErgebnisse& r = w->Ergebnisse;
  MwBemop* o = w->Parameter.Mw;
  if (o == nullptr || r.mw_punkte == nullptr) return 1;
  const bool ec = w->Parameter.Norm == KW_NORM_EUROCODE;
  Set_Mw_Nad(ec ? MW_NORM_EC6 : MW_NORM_DIN1053);
  const int* code = lauf.Check_Codes.code;
  MauerwerkEingabe& in = lauf.MwEingabe;
  const int n = r.n_punkte;
  MwZusammenfassung& sum = r.mw;
  Massgebend massgebend{sum};

  // The force sets of the third check kind at every point.
  for (int p = 0; p < n; ++p) {
    MwSchnittgroessen s[4];
    Kellerwand_Mw_Saetze(r.stb_punkte[p].spannung.kraefte, s);
    for (int i = 0; i < 4; ++i) {
      r.punkt_werte[2 * i][p] = s[i].n;
      r.punkt_werte[2 * i + 1][p] = s[i].m;
    }
  }

  // Planned eccentricities (characteristic): e_k ≤ d/3.
  if (o->nw_exzentrizitaet) {
    for (int p = 0; p < n; ++p) {
      MwSchnittgroessen s[8];
      Kellerwand_Mw_Saetze(r.stb_punkte[p].spannung.kraefte, s);
      const int n_saetze =
          Mw_Begleit_Saetze(r.stb_punkte[p].spannung.kraefte, r.stb_punkte[p].spannung.begleit, nullptr, 4, s);
      in.dicke = Kellerwand_Dicke_Bei(w, pk, r.punkt_z[p]);
      MauerwerkErgebnis e{};
      if (Calc_Mauerwerk_Nachweise(code[1], 0, &in, n_saetze, s, &e) != 0)
        sum.flags |= KW_MW_FEHLER_ROUTINE | KW_MW_FEHLER;
      MwPunktErgebnis& rec = r.mw_punkte[p];
      rec.U_k = Kellerwand_Ausnutzung(e.u_exzentrizitaet);
      rec.e_k = e.e;
      rec.N_Ek = e.n;
      rec.M_Ek = e.m;
      if (Kellerwand_Ausnutzung_Ungueltig(rec.U_k)) {
        rec.flags |= MW_PUNKT_FEHLER;
        sum.flags |= KW_MW_FEHLER;
      }
      massgebend(rec.U_k, r.punkt_z[p], "Nachweis der planmäßigen Exzentrizitäten"_cp);
      sum.max_e_k = std::max(sum.max_e_k, rec.e_k);
      if (e.status & MW_ERG_UEBERSCHRITTEN) {
        rec.flags |= MW_PUNKT_EK_UEBER_D3;
        sum.flags |= KW_MW_EK_UEBER_D3 | KW_MW_FEHLER;
      }
    }
    if (!Calc_Kellerwand_Einspannung(w, lauf)) {
      if (f != nullptr) std::fputs(" !!! Teileinspannung: Berechnung fehlgeschlagen !!!\n", f);
      return 0;
    }
    o->nw_exzentrizitaet = 0;
  }

  int sit[3];
  const int ns = Kellerwand_Situationen(r.situation_maske, sit);
  // Stability: compression, bending tension, shear; buckling at the special points.
  if (lauf.Nachweisarten[0]) {
    const int knick_vorher = o->nw_knicken;
    const int spezial[3] = {r.knickpunkt.index, r.max_moment.index, r.bei_z.index};
    double worst = 0.0;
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
        in.dicke = Kellerwand_Dicke_Bei(w, pk, r.punkt_z[p]);
        const double hA = in.anschuetthoehe;
        o->nw_knicken = 0;
        in.anschuetthoehe = 0.0;
        MauerwerkErgebnis e{};
        if (Calc_Mauerwerk_Nachweise(code[0], s, &in, n_saetze, saetze, &e) != 0)
          sum.flags |= KW_MW_FEHLER_ROUTINE | KW_MW_FEHLER;
        o->nw_knicken = knick_vorher;
        in.anschuetthoehe = hA;
        Druck(rec.druck[s], e);
        MwBiegezugErgebnis& bz = rec.biegezug[s];
        bz = MwBiegezugErgebnis{(e.status & MW_ERG_BIEGEZUG) ? MW_PUNKT_GEFUEHRT : 0, e.e, e.n, e.m,
                                Kellerwand_Ausnutzung(e.u_biegezug), e.h, e.mxrd, e.fx1d};
        MwSchubErgebnis& sb = rec.schub[s];
        sb = MwSchubErgebnis{(e.status & MW_ERG_SCHUB) ? MW_PUNKT_GEFUEHRT : 0, Kellerwand_Ausnutzung(e.u_schub),
                             e.e_schub, e.n_schub, e.m_schub, e.v_schub, e.vrd, e.fvd_gamma, e.ac * 1.0e4};
        if (e.status & MW_ERG_SCHUB_PHI) sb.flags |= MW_PUNKT_PHI_NULL;
        if (e.status & MW_ERG_SCHUB_ZUG) sb.flags |= MW_PUNKT_ZUG;
        if (e.status & MW_ERG_ABBRUCH) sb.flags |= MW_PUNKT_ABBRUCH;
        if ((sb.flags & MW_PUNKT_GEFUEHRT) && (sb.U_s < 0.0 || sb.U_s > 1.0)) sb.flags |= MW_PUNKT_FEHLER;
        if (e.status & MW_ERG_DRUCK) massgebend(rec.druck[s].U, r.punkt_z[p], "Nachweis für zentrische und exzentrische Druckbeanspruchung"_cp);
        if (e.status & MW_ERG_BIEGEZUG) massgebend(bz.U_z, r.punkt_z[p], "Nachweis für Biegezugbeanspruchung (Bruchfuge parallel zur Lagerfuge)"_cp);
        if (e.status & MW_ERG_SCHUB) massgebend(sb.U_s, r.punkt_z[p], "Nachweis für Schubbeanspruchung"_cp);
        for (const double u : {rec.druck[s].U, bz.U_z, sb.U_s})
          if (u < 0.0 || u > 1.0) sum.flags |= KW_MW_FEHLER;
        // The worst compression point; the first failure without a ratio (−1, 10 and more) stays.
        const double u = rec.druck[s].U;
        if ((e.status & MW_ERG_DRUCK) && !Kellerwand_Ausnutzung_Ungueltig(worst) &&
            (Kellerwand_Ausnutzung_Ungueltig(u) || u > worst)) {
          worst = u;
          r.max_druckausnutzung = {p, r.punkt_z[p]};
        }
        if (p == 0 && s == 0) {
          sum.schlankheit = e.schlankheit;
          sum.flaeche = e.flaeche;
          sum.phi_kopf = e.phi;
          if (e.status & MW_ERG_SCHLANKHEIT) sum.flags |= KW_MW_SCHLANKHEIT;
          if (e.status & MW_ERG_FLAECHE) sum.flags |= KW_MW_FLAECHE;
        }
        // Buckling at the special points.
        for (int b = 0; b < 3 && knick_vorher; ++b) {
          if (spezial[b] != p) continue;
          const int grenz = o->nw_grenzlast;
          o->nw_grenzlast = 0;
          MauerwerkErgebnis k{};
          const int rc = Calc_Mauerwerk_Nachweise(code[0], s, &in, n_saetze, saetze, &k);
          o->nw_grenzlast = grenz;
          if (rc != 0) {
            if (f != nullptr) std::fputs(" !!! Knicksicherheitsnachweis: Fehler bei der Berechnung !!!\n", f);
            sum.flags |= KW_MW_FEHLER_ROUTINE | KW_MW_FEHLER;
            return 0;
          }
          Druck(r.mw_knicken[b].situation[s], k);
          massgebend(r.mw_knicken[b].situation[s].U, r.punkt_z[p], "Knicksicherheitsnachweis");
          if (r.mw_knicken[b].situation[s].flags & MW_PUNKT_FEHLER) sum.flags |= KW_MW_FEHLER;
        }
      }
    }
  }

  // Simplified limit load of basement walls (EN 1996-3 / DIN 1053-100): below the ceiling, at
  // the buckling depth and at the given depth, where its preconditions hold.
  if (lauf.Nachweisarten[1] && o->nw_grenzlast) {
    const double h = w->Wandhoehe, d = w->Wanddicke, hA = w->Wandhoehe - w->Freihoehe;
    const bool mit_nad = pk.nad_ec6 != nullptr;
    const bool nad0 = mit_nad && pk.nad_ec6->basis == 0;
    double q = 0.0;
    for (int k = 0; k < w->Lasten.AuflastAnzahl && k < KW_AUFLAST_MAX; ++k)
      if (w->Lasten.AuflastArt[k] == 3) q += w->Lasten.AuflastWert[k];
    // Each precondition not met, for the report to name: DIN 1053-100 d ≥ 24 cm, h_e ≤ h; the
    // German annex d ≥ 24 cm, h_e ≤ 1.15 h (DIN EN 1996-3/NA, NCI zu Anhang C); EN 1996-3,
    // Annex C d ≥ 20 cm, h_e ≤ h and no hydrostatic pressure on the wall; all of them h ≤ 2.60 m,
    // a ceiling acting as a plate, q_A ≤ 5 kN/m², a ground surface that does not rise.
    int nicht = 0;
    if (pk.z_voll > 0.0) nicht |= MW_GRENZLAST_OBERWAND;
    if (h > 2.601) nicht |= MW_GRENZLAST_HOEHE;
    if (!nad0 && d < 23.999) nicht |= MW_GRENZLAST_DICKE_24;
    if (nad0 && d < 19.999) nicht |= MW_GRENZLAST_DICKE_20;
    if (mit_nad && !nad0 && hA > 1.15 * h + 0.001) nicht |= MW_GRENZLAST_ANSCHUETT_115;
    if ((!mit_nad || nad0) && hA > h + 0.001) nicht |= MW_GRENZLAST_ANSCHUETT_H;
    // Surcharges, slope and ground water act through the soil: a wall without soil takes none
    // of them, and its report names only the missing backfill.
    const bool boden = w->Schichtanzahl > 0;
    if (!boden) nicht |= MW_GRENZLAST_KEIN_BODEN;
    if (boden && w->Boeschung) nicht |= MW_GRENZLAST_BOESCHUNG;
    if (!w->Zweiseitig) nicht |= MW_GRENZLAST_KRAGWAND;
    if (boden && q > 5.001) nicht |= MW_GRENZLAST_VERKEHRSLAST;
    if (boden && nad0 && w->Grundwasser && w->Wasserspiegel < hA - 0.001) nicht |= MW_GRENZLAST_WASSER;
    // Below the ceiling only under DIN 1053-100 (its minimum load of Table 10): the Eurocode's
    // check stands at the backfill height's middle, and a check not reported judges nothing.
    const int punkte[3] = {ec ? -1 : 0, r.knickpunkt.index, r.bei_z.index};
    for (int b = 0; b < 3; ++b) {
      const int p = punkte[b];
      if (p < 0 || p >= n) continue;
      MwGrenzlastErgebnis& g = r.mw_grenzlast[b];
      if (nicht) {
        g.flags = MW_PUNKT_NICHT_ANWENDBAR | MW_PUNKT_GEFUEHRT;
        g.voraussetzungen = nicht;
        g.q_A = q;
        continue;
      }
      MwSchnittgroessen s[4];
      Kellerwand_Mw_Saetze(r.stb_punkte[p].riss.kraefte, s);
      in.dicke = Kellerwand_Dicke_Bei(w, pk, r.punkt_z[p]);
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
      // A missed lower limit (N_Ed,inf < N_lim,d: the arch model does not hold) is a result with
      // both values, reported as such; without a soil weight N_lim,d = 0 and N_Rd alone decides.
      // Both bounds, with the values the point shows (below the ceiling the table's limit).
      g.U = Kellerwand_Ausnutzung(Mw_Grenzlast_Ausnutzung(g.N_Ed_inf, g.N_Ed_sup, g.N_lim_d, g.N_Rd));
      if (g.N_Ed_inf < g.N_lim_d || g.U < 0.0 || g.U > 1.0) {
        g.flags |= MW_PUNKT_FEHLER;
        sum.flags |= KW_MW_FEHLER;
      }
      // The arch model failing is a failure of this check whatever its U: the summary names it.
      massgebend(g.N_Ed_inf < g.N_lim_d ? -1.0 : g.U, r.punkt_z[p], "Grenzlastnachweis");
    }
  }
  if (Kellerwand_Ausnutzung_Ungueltig(sum.U_max)) sum.flags |= KW_MW_FEHLER;
  return 1;
}
