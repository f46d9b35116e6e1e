// The concrete check points of the wall (see check_points.h): at every result point the bending
// and shear design of every design situation, the crack-width and stress checks from the
// required reinforcement, the minimum reinforcement under restraint, and the largest values per
// point and over the wall.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bemop/stb_bemop.h"
#include "rcbridge/wall_design_bridge.h"
#include "rcbridge/wall_fire_protection.h"
#include "rcchecks/crack_check.h"
#include "rcchecks/crack_minimum_reinforcement.h"
#include "rcchecks/fire_tables.h"
#include "wall/kellerwand.h"
#include "wallcalc/check_points.h"
#include "wallcalc/wall_run.h"

namespace {

// A failed value (below −0.1) dominates a maximum: a negative maximum stays, a negative new
// value replaces a non-negative one.
double Max_Fehler(double bisher, double neu) {
  if (bisher < -0.1) return bisher;
  if (neu < -0.1) return neu;
  return std::max(bisher, neu);
}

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
  s.alpha_1_A_s[KW_INNEN] = s.alpha_1_A_s[KW_AUSSEN] = -1.0;
  if (brand && e.Brand_Ausnutzung > -0.1) {
    // The moment back in the beam's sign, as the tables print it.
    s.alpha_1_N = e.Brand_N;
    s.alpha_1_M = -e.Brand_M;
    s.alpha_1_lambda = e.Brand_Lambda;
    for (int f = 0; f < 2; ++f) {
      const int h = e.Brand_Lagen_Herkunft[f];
      s.alpha_1_A_s[f == 0 ? KW_INNEN : KW_AUSSEN] = e.Brand_Lagen[f];
      s.alpha_1_A_s_herkunft[f == 0 ? KW_INNEN : KW_AUSSEN] =
          h == STB_BRAND_AS_STATISCH     ? KW_BRAND_AS_STATISCH
          : h == STB_BRAND_AS_DRUCKGLIED ? KW_BRAND_AS_DRUCKGLIED
          : h == STB_BRAND_AS_ZUGZONE    ? KW_BRAND_AS_ZUGZONE
          : h == STB_BRAND_AS_GRUND      ? KW_BRAND_AS_GRUND
          : h == STB_BRAND_AS_ERHOEHT    ? KW_BRAND_AS_ERHOEHT
                                         : KW_BRAND_AS_KEINE;
    }
  }
  s.brand_hoechst = brand && (e.Flags & STB_ERG_BRAND_HOECHSTBEWEHRUNG) ? 1 : 0;
  // Each face's combination: the one that needs the face's statically required area, with the
  // section it was designed with (DIN 1045-1 10.2, EN 1992-1-1 6.1): its N_Ed and M_Ed, x and z
  // give that area, and no other face's. The moment back in the beam's sign. d, and x and z from
  // their ratios to d (cm); a section compressed throughout (no lever arm) has d, but neither a
  // compression zone within the section nor a lever arm: x and z not determined.
  const bool unbewehrt = (e.Flags & STB_ERG_UNBEWEHRT) != 0;
  for (int f = 0; f < 2; ++f) {
    const double* begleit = f == 0 ? e.Begleit_oben : e.Begleit_unten;
    StbBiegeKombination& k = s.kombination[f];
    k = StbBiegeKombination{begleit[0], -begleit[1], -1.0, -1.0, -1.0};
    const double d = e.Bemessung_d[f];
    if (unbewehrt || !(d > 0.0) || e.Bemessung_xd[f] < 0.0) continue;
    k.d = d;
    if (e.Bemessung_zd[f] > 0.0) {
      k.x = e.Bemessung_xd[f] * d;
      k.z = e.Bemessung_zd[f] * d;
    }
  }
  // The governing combination: of the plain section its worst (a plain wall has no effective
  // depth and no lever arm of a reinforcement: not determined); else that of the face whose
  // statically required area is the larger, so that the area beside it follows from it. Where
  // both are alike (none needs steel) or the design failed, the face with more reinforcement,
  // the inner one on a tie.
  if (unbewehrt) {
    s.N_Ed = e.N_massgebend;
    s.M_Ed = -e.M_massgebend;
    s.d = s.x = s.z = -1.0;
  } else {
    const bool bestimmt = s.A_sbi > -0.1 && s.A_sba > -0.1 && std::fabs(s.A_sbi - s.A_sba) > 0.001;
    const int seite = bestimmt ? (s.A_sbi > s.A_sba ? 0 : 1) : (e.As_oben >= e.As_unten ? 0 : 1);
    const StbBiegeKombination& k = s.kombination[seite];
    s.N_Ed = k.N_Ed;
    s.M_Ed = k.M_Ed;
    s.d = k.d;
    s.x = k.x;
    s.z = k.z;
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
  s.ausnutzung_N_Ed = s.ausnutzung_M_Ed = 0.0;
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
      s.ausnutzung_M_Ed = -a.M_Ed;  // in the beam's sign, as the bending block's M_Ed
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

// Kind 0: the bending and shear design in every situation, the point of the largest design
// quantity and the slenderness of the point of the largest compression.
void Bemessung(Kellerwand* w, KellerwandLauf& lauf) {
  KellerwandErgebnisse& r = w->Ergebnisse;
  const StbBemop* o = w->Parameter.Stb;
  const int* code = lauf.Check_Codes.code;
  KellerwandStbPosition& pos = lauf.StbEingabe;
  const int n = r.n_punkte;
  StbZusammenfassung& sum = r.stb;
  double groesste = -1.0;
  double groesster_druck = 0.0;
  bool brand = false;  // the fire check ran at a point
  int sit[3];
  const int ns = Kellerwand_Situationen(r.situation_maske, sit);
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
        brand = true;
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
        r.schlankheit.druck = e.Schlankheit_Druck;
        r.schlankheit.n = e.Schlankheit_n;
        r.schlankheit.faktor = e.Schlankheit_Faktor;
        r.schlankheit.f_cd = e.Schlankheit_fcd;
        r.schlankheit.punkt = p;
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
  Set_Kellerwand_Feuerwiderstandsklasse(*w, lauf.ec, brand, sum);
}

// Kind 1 (crack width) or 2 (stresses) at every point, from the required reinforcement.
void Nachweis(Kellerwand* w, KellerwandLauf& lauf, int k) {
  KellerwandErgebnisse& r = w->Ergebnisse;
  StbBemop* o = w->Parameter.Stb;
  const int* code = lauf.Check_Codes.code;
  KellerwandStbPosition& pos = lauf.StbEingabe;
  const int n = r.n_punkte;
  StbZusammenfassung& sum = r.stb;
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
}

// The wall's bits of the rule that gave a face's minimum reinforcement for restraint.
int Zwang_Regel(int regel) {
  int r = 0;
  if (regel & RISS_MINDEST_REGEL_KC) r |= KW_ZWANG_REGEL_KC;
  if (regel & RISS_MINDEST_REGEL_AC_EFF) r |= KW_ZWANG_REGEL_AC_EFF;
  if (regel & RISS_MINDEST_REGEL_FYK) r |= KW_ZWANG_REGEL_FYK;
  if (regel & RISS_MINDEST_REGEL_LANGSAM) r |= KW_ZWANG_REGEL_LANGSAM;
  return r;
}

// Minimum reinforcement under restraint (DIN 1045-1 11.2.2, EN 1992-1-1 7.3.2): the same at
// every point of the height; the rule has no factor for the position, and the wall is most
// restrained near the joint with its foundation.
void Zwang(Kellerwand* w, KellerwandLauf& lauf) {
  KellerwandErgebnisse& r = w->Ergebnisse;
  const int* code = lauf.Check_Codes.code;
  KellerwandStbPosition& pos = lauf.StbEingabe;
  const int n = r.n_punkte;
  StbZusammenfassung& sum = r.stb;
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
    rec.zwang_k = e.Riss[7];
    StbZwangWerte& werte = rec.zwang_werte;
    werte = StbZwangWerte{};
    werte.f_ct_eff = e.Riss[6];
    for (int i = 0; i < 2; ++i) {
      const int lage = 1 - i;  // face i is the check's upper layer
      const StbRissMindestWerte& m = e.Riss_Mindest;
      werte.k_c[i] = m.kc[lage];
      werte.A_ct[i] = m.Act[lage];
      werte.A_c_eff[i] = m.Ac_eff[lage];
      werte.d_s_stern[i] = m.phi_stern[lage];
      werte.regel[i] = zwang_fehler ? 0 : Zwang_Regel(m.regel[lage]);
    }
    rec.riss_regel |= Riss_Regel(e.Riss_Tabelle, true);
    rec.zwang_code = zwang_fehler ? Nachweis_Code(e) : 0;
  }
}

// Largest values per point and over the wall; the horizontal reinforcement as a fraction of the
// vertical (the options' fraction; above 1.001 it counts as 20 %).
void Groesste_Werte(Kellerwand* w, const KellerwandLauf& lauf) {
  KellerwandErgebnisse& r = w->Ergebnisse;
  const StbBemop* o = w->Parameter.Stb;
  const int n = r.n_punkte;
  StbZusammenfassung& sum = r.stb;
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
    Set_Kellerwand_Riss_Gesamt(rec);
    sum.max_A_si = p == 0 ? rec.max_bewehrung[0] : Max_Fehler(sum.max_A_si, rec.max_bewehrung[0]);
    sum.max_A_sa = p == 0 ? rec.max_bewehrung[1] : Max_Fehler(sum.max_A_sa, rec.max_bewehrung[1]);
    sum.max_a_sb = p == 0 ? rec.max_schub : Max_Fehler(sum.max_a_sb, rec.max_schub);
    sum.max_A_shi = std::max(sum.max_A_shi, rec.anteil[0]);
    sum.max_A_sha = std::max(sum.max_A_sha, rec.anteil[1]);
  }
}

}  // namespace

void Set_Kellerwand_Riss_Gesamt(StbPunktErgebnis& p) {
  StbNachweisErgebnis& x = p.riss_gesamt;
  x = p.riss;
  for (int i : {KW_INNEN, KW_AUSSEN}) {
    double& total = x.bewehrung[i];
    if (total < -0.1) continue;
    total = p.zwang[i] < -0.1 ? p.zwang[i] : std::max(total, p.zwang[i]);
    if (total > -0.1 && x.mindestbewehrung[i] > -0.1) x.mehrbewehrung[i] = total - x.mindestbewehrung[i];
  }
}

StbHoechstbewehrung Kellerwand_Hoechstbewehrung(const Kellerwand& w) {
  // A_c of one metre of wall: thickness (cm) × 100 cm. DIN 1045-1, 13.1.1 (4): 0.08 A_c; DIN EN
  // 1992-1-1, 9.6.2 (1) with the annex: 0.04 A_c.
  const double A_c = w.Wanddicke * 100.0;
  const bool ec2 = w.Parameter.Norm == KW_NORM_EUROCODE;
  StbHoechstbewehrung h;
  h.quelle = ec2 ? KW_HOECHST_EC2 : KW_HOECHST_DIN1045;
  h.grad = ec2 ? 0.04 : 0.08;
  // The options' max ρ (%), as the design takes it (a value up to 0.1 % is none: the design then
  // keeps its own); only a smaller one governs.
  const double optionen = w.Parameter.Stb ? w.Parameter.Stb->max_bewgrad : 0.0;
  if (optionen > 0.1 && optionen / 100.0 < h.grad) {
    h.quelle = KW_HOECHST_OPTIONEN;
    h.grad = optionen / 100.0;
  }
  h.flaeche = h.grad * A_c;
  return h;
}

bool Ueber_Hoechstbewehrung(const StbHoechstbewehrung& h, const double* A_s) {
  // Compared as printed (two decimals); a value not determined (below −0.1) is no area.
  return h.quelle != 0 && A_s[0] > -0.1 && A_s[1] > -0.1 &&
         std::lround((A_s[0] + A_s[1]) * 100.0) > std::lround(h.flaeche * 100.0);
}

void Set_Kellerwand_Hoechstbewehrung(Kellerwand& w) {
  KellerwandErgebnisse& r = w.Ergebnisse;
  StbHoechstbewehrung& h = r.stb.hoechst;
  h = Kellerwand_Hoechstbewehrung(w);
  for (int p = 0; p < r.n_punkte && r.stb_punkte; ++p) {
    StbPunktErgebnis& e = r.stb_punkte[p];
    e.hoechst = 0;
    for (int s = 0; s < KW_SITUATIONEN; ++s)
      if (Ueber_Hoechstbewehrung(h, e.situation[s].bewehrung)) e.hoechst |= KW_HOECHST_SITUATION << s;
    if (Ueber_Hoechstbewehrung(h, e.riss.bewehrung)) e.hoechst |= KW_HOECHST_RISS;
    if (Ueber_Hoechstbewehrung(h, e.spannung.bewehrung)) e.hoechst |= KW_HOECHST_SPANNUNG;
    if (Ueber_Hoechstbewehrung(h, e.max_bewehrung)) e.hoechst |= KW_HOECHST_GESAMT;
    if (e.hoechst != 0 && h.punkt < 0) h.punkt = p;
  }
}

void Set_Kellerwand_Feuerwiderstandsklasse(const Kellerwand& w, bool eurocode, bool geprueft, StbZusammenfassung& sum) {
  sum.brand_klasse = -1;
  sum.brand_klasse_text[0] = '\0';
  sum.brand_b_erf = sum.brand_a_erf = 0.0;
  if (!geprueft || w.Parameter.Stb == nullptr || !(sum.erster_punkt[0] > -0.1)) return;
  // The wall tables read neither the reinforcement nor the gross area: 0 for both.
  const double achse_mm = 10.0 * Wand_Brandschutz_Achsabstand(*w.Parameter.Stb);
  sum.brand_klasse = Get_Feuerwiderstandsklasse(1, Wand_Brandschutz_Tabelle(!eurocode), sum.erster_punkt[0], 0,
                                                w.Wandhoehe, 0.0, 0.0, 12, Kellerwand_Dicke_mm(&w), achse_mm,
                                                &sum.brand_b_erf, &sum.brand_a_erf, sum.brand_klasse_text);
}

int Calc_Kellerwand_Stb_Nachweise(Kellerwand* w, KellerwandLauf& lauf, FILE* f) {
  KellerwandErgebnisse& r = w->Ergebnisse;
  if (w->Parameter.Stb == nullptr || r.stb_punkte == nullptr) return 1;
  struct Lauf {
    Lauf() { Begin_Stb_Bemessungslauf(); }
    ~Lauf() { End_Stb_Bemessungslauf(); }
  } bemessungslauf;
  Bemessung(w, lauf);
  for (int k = 1; k <= 2; ++k) {
    if (!lauf.Nachweisarten[k]) continue;
    Nachweis(w, lauf, k);
    if (k == 1) Zwang(w, lauf);
  }
  Groesste_Werte(w, lauf);
  Set_Kellerwand_Hoechstbewehrung(*w);
  if ((r.stb.flags & KW_STB_FEHLER) && f != nullptr)
    std::fputs(" Bemessung: an mindestens einer Stelle nicht bemessbar (siehe Ergebnisse) !!!\n", f);
  return 1;
}
