// The masonry check driver (see masonry_checks.h).
#include "masonry/masonry_checks.h"

#include <algorithm>
#include <cmath>

#include "masonry/check_engine.h"
#include "masonry/masonry_record.h"
#include "masonry/utilisation_rule.h"
#include "bemop/mw_bemop.h"
#include "qwt/shell.h"
#include "standards/masonry_material.h"
#include "standards/norm_codes.h"

namespace {

// Host product whose walls bend out of their plane (eccentricities against the thickness).
constexpr int PRODUKT_KELLERWAND = 56;

// Values below 0.001 in magnitude count as 0.
double Rein(double x) { return std::fabs(x) < 0.001 ? 0.0 : x; }

// The side checks' failures, reported in the result as their own bits.
uint32_t Nebenbits(uint32_t neben) {
  uint32_t s = 0;
  if (neben & MW_NEBEN_HORIZONTAL_ERFORDERLICH) s |= MW_ERG_HORIZONTALLAST;
  if (neben & (MW_NEBEN_WIND_UNZULAESSIG | MW_NEBEN_WIND_ZU_GERING)) s |= MW_ERG_MINDESTAUFLAST;
  if (neben & (MW_NEBEN_RAND_EXZENTRIZITAET | MW_NEBEN_RAND_DEHNUNG | MW_NEBEN_RAND_ZUG)) s |= MW_ERG_RANDDEHNUNG;
  return s;
}

class Lauf {
 public:
  Lauf(int code, const MauerwerkEingabe& in, MauerwerkErgebnis& res)
      : code_(code), in_(in), w_(*in.optionen), res_(res), r_(Mauerwerk_Nachweis_Data()),
        aussen_(CurOb_Application_Number() == PRODUKT_KELLERWAND) {}

  int Ausfuehren(int index, int count, const MwSchnittgroessen* forces);

 private:
  bool Vorbereiten(int index);
  // One engine run; false (and the call's failure marked) when the engine stopped.
  bool Rechnen();
  void Abbruch();
  void Lastfall(MwLastfall* lf, double n, double m, double v) const;
  void Exzentrizitaet(const MwSchnittgroessen& s, bool erster);
  bool Druck(const MwSchnittgroessen& s);
  bool Biegezug(const MwSchnittgroessen& s);
  bool Schub(const MwSchnittgroessen& s);
  bool Grenzlast(double n_min, double n_max);
  void Grenzlast_Bits(uint32_t status, bool phi);
  double Fehler_Uebernehmen(uint32_t zug, uint32_t phi, double u);

  int code_;
  const MauerwerkEingabe& in_;
  const MwBemop& w_;  // the wall's switches
  MauerwerkErgebnis& res_;
  MauerwerkNachweis& r_;
  bool aussen_;
  // The compression or buckling set kept so far failed for Φ ≤ 0.
  bool druck_phi_null_ = false;
};

void Lauf::Abbruch() {
  res_.status |= MW_ERG_FEHLER | MW_ERG_ABBRUCH;
  if (w_.nw_druck || w_.nw_knicken) res_.u = -1.0;
  if (w_.nw_biegezug) res_.u_biegezug = -1.0;
  if (w_.nw_schub) res_.u_schub = -1.0;
  if (w_.nw_exzentrizitaet) res_.u_exzentrizitaet = -1.0;
  if (w_.nw_grenzlast) res_.u_grenzlast = -1.0;
}

bool Lauf::Rechnen() {
  // The head eccentricity and the head/foot ratio of the buckling-length rules come from the
  // load case of this run, not from an earlier run's.
  r_.e_kopf = r_.kopf_fuss = -1.0;
  const int rc = Calc_Mauerwerk_Einzelnachweise(&r_);
  res_.status |= Nebenbits(r_.ergebnis.status_neben);
  if (rc == 0) return true;
  Abbruch();
  return false;
}

// The engine's tensile and Φ marks as the given bits, its failure as the call's; a failed check
// without a usable utilisation gives -1.
double Lauf::Fehler_Uebernehmen(uint32_t zug, uint32_t phi, double u) {
  const uint32_t st = r_.ergebnis.status;
  if (st & MW_BIT_ZUG) res_.status |= zug;
  if (st & MW_BIT_PHI) res_.status |= phi;
  if (st & MW_BIT_FEHLER) {
    res_.status |= MW_ERG_FEHLER;
    if (u < 0.001) u = -1.0;
  }
  return u;
}

void Lauf::Lastfall(MwLastfall* lf, double n, double m, double v) const {
  *lf = MwLastfall{};
  lf->n = n;
  if (aussen_) {
    lf->my = m;
    lf->vy = v;
  } else {
    lf->mz = m;
    lf->vz = v;
  }
}

bool Lauf::Vorbereiten(int index) {
  Init_Mauerwerk_Nachweis(&r_);
  if (r_.parameter == nullptr) return false;
  // A height below 0.001 is refused before the buckling factor is formed from it.
  if (!(in_.hoehe >= 0.001) || !(in_.laenge >= 0.001) || !(in_.dicke >= 0.001)) return false;
  r_.norm = code_ >= NACHWEIS_FAMILIE_EUROCODE ? MW_RECHNUNG_EN1996 : MW_RECHNUNG_DIN1053_100;
  r_.gehalten = in_.kragwand == 0 ? 1 : 0;
  r_.modus = in_.modus;
  r_.hoehe = in_.hoehe;
  r_.laenge = in_.laenge;
  r_.dicke = in_.dicke;
  r_.e_init = in_.e_init;
  MwBemop& p = *r_.parameter;
  p = w_;
  p.situation = index;
  p.knick_mit_beiwert = 0;
  p.knick_wert = in_.knicklaenge / in_.hoehe;
  p.gamma_m = Get_Mw_Gamma_M(index, p.gamma_m);
  p.eta = Get_Mw_Eta(index, p.eta);
  p.bodenwichte = in_.bodenwichte;
  p.anschuetthoehe = in_.anschuetthoehe;
  // k of the German annex's lower limit n_1,lim,d = k·γ_e·h·h_e²/(7.8·t) (DIN EN 1996-3/NA,
  // NCI to Annex C): the coefficient of the horizontal earth pressure from soil weight that acts
  // on the wall. The input brings the one the wall is designed for (active, increased active or
  // at rest); the option "Erddruckbeiwert k gh" is the user's, 0.39 unless set (7.8/20: the
  // β = 20 of the simplified rule, EN 1996-3 (C.2)). The larger governs: the user may ask for
  // more than the wall's earth pressure (compaction, at rest), never for less.
  p.erddruckbeiwert = std::max(w_.erddruckbeiwert, in_.erddruckbeiwert);
  // Every main check is switched on only for its own run.
  p.nw_druck = p.nw_schub = p.nw_knicken = p.nw_grenzlast = p.nw_exzentrizitaet = p.nw_biegezug = 0;
  p.nw_biegung_knicken = 0;
  return true;
}

void Lauf::Exzentrizitaet(const MwSchnittgroessen& s, bool erster) {
  MwBemop& p = *r_.parameter;
  r_.n_design = r_.n_char = r_.n_freq = 0;
  if (code_ == Make_Wand_Pruefcode(true, NACHWEIS_BEMESSUNG)) {
    r_.n_freq = 1;
    Lastfall(&r_.haeufig[0], s.n, s.m, 0.0);
  } else {
    r_.n_char = 1;
    Lastfall(&r_.charakteristisch[0], s.n, s.m, 0.0);
  }
  p.nw_exzentrizitaet = 1;
  const bool lief = Rechnen();
  p.nw_exzentrizitaet = 0;
  res_.status |= MW_ERG_EXZENTRIZITAET;
  if (!lief) return;
  const MwExzentrizitaetErgebnis& v = r_.ergebnis.exzentrizitaet[0];
  const double e = aussen_ ? v.e_y : v.e_z;
  const double u = aussen_ ? v.u_y : v.u_z;
  const uint32_t st = r_.ergebnis.status;
  if (st & MW_BIT_EXZENTRIZITAET) res_.status |= MW_ERG_UEBERSCHRITTEN;
  if (st & MW_BIT_FEHLER) res_.status |= MW_ERG_FEHLER;
  // A tensile set (U = -1) stays governing.
  if (res_.u_exzentrizitaet == -1.0) return;
  if (erster || e > res_.e || u == -1.0) {
    res_.e = e;
    res_.n = s.n;
    res_.m = s.m;
    res_.u_exzentrizitaet = u;
  }
}

bool Lauf::Druck(const MwSchnittgroessen& s) {
  MwBemop& p = *r_.parameter;
  r_.n_design = 1;
  r_.n_char = r_.n_freq = 0;
  Lastfall(&r_.design[0], s.n, s.m, 0.0);
  const bool knick = w_.nw_knicken && res_.schlankheit > 0.001;
  bool kombi = false;
  if (knick) {
    res_.status |= MW_ERG_KNICKEN;
    if (w_.nw_druck && w_.nw_biegung_knicken) {
      p.nw_druck = p.nw_biegung_knicken = 1;
      res_.status |= MW_ERG_DRUCK;
      kombi = true;
    }
    p.nw_knicken = 1;
  } else {
    res_.status |= MW_ERG_DRUCK;
    p.nw_druck = 1;
  }
  const bool lief = Rechnen();
  p.nw_druck = p.nw_knicken = p.nw_biegung_knicken = 0;
  if (!lief) return false;
  const MwBemessungsWerte& b = r_.ergebnis.bemessung[0];
  double u, e, phi, nrd;
  if (kombi && b.kombi.u > 0.001) {
    u = b.kombi.u;
    phi = b.kombi.phi_m;
    nrd = b.kombi.nrd;
    e = 0.0;
    res_.status |= MW_ERG_KOMBINIERT;
  } else if (knick) {
    u = b.knick.u;
    e = b.knick.e_m;
    phi = b.knick.phi_m;
    nrd = b.knick.nrd;
  } else {
    u = aussen_ ? b.druck.u_y : b.druck.u_z;
    e = aussen_ ? b.druck.e_y : b.druck.e_z;
    phi = aussen_ ? b.druck.phi_y : b.druck.phi_z;
    nrd = aussen_ ? b.druck.nrd_y : b.druck.nrd_z;
  }
  // Refused for Φ ≤ 0 (not for a tensile force): of several such sets the one that fails most.
  const bool phi_null = (r_.ergebnis.status & MW_BIT_PHI) && !(r_.ergebnis.status & MW_BIT_ZUG);
  u = Fehler_Uebernehmen(MW_ERG_ZUG, MW_ERG_PHI, u);
  bool nehmen = false;
  if (res_.u != -1.0) {
    if (u == -1.0 || u > res_.u)
      nehmen = true;
    else if (u == res_.u && s.n < res_.n)
      nehmen = true;
  } else if (u == -1.0 && phi_null && druck_phi_null_) {
    // The smaller Φ; of equal Φ (2e/d > 1 leaves Φ = −0.024·λ for every set) the larger e.
    nehmen = phi < res_.phi || (phi == res_.phi && e > res_.e);
  }
  if (nehmen) {
    druck_phi_null_ = u == -1.0 && phi_null;
    res_.u = u;
    res_.n = s.n;
    res_.m = s.m;
    res_.e = e;
    res_.phi = phi;
    res_.n_rd = -nrd;
  }
  res_.u = Mw_Auf_Eins(res_.u);
  return true;
}

bool Lauf::Biegezug(const MwSchnittgroessen& s) {
  MwBemop& p = *r_.parameter;
  r_.n_design = 1;
  r_.n_char = r_.n_freq = 0;
  r_.design[0] = MwLastfall{};
  r_.design[0].n = s.n;
  r_.design[0].my = s.m;
  r_.horizontal_moment = s.h;
  p.nw_biegezug = 1;
  const bool lief = Rechnen();
  p.nw_biegezug = 0;
  r_.horizontal_moment = 0.0;
  res_.status |= MW_ERG_BIEGEZUG;
  if (!lief) return false;
  // U_mx: the utilisation of the moment m_xEd that this check is given.
  const MwBiegezugWerte& b = r_.ergebnis.biegezug;
  double u = Mw_Auf_Eins(b.u_mx);
  if (r_.ergebnis.status & MW_BIT_UEBERSCHRITTEN) res_.status |= MW_ERG_UEBERSCHRITTEN;
  u = Fehler_Uebernehmen(0, 0, u);
  if (u == -1.0 || (res_.u_biegezug != -1.0 && u > res_.u_biegezug)) {
    res_.u_biegezug = u;
    res_.n = b.n_ed;
    res_.m = b.m_ed;
    res_.e = b.e;
    res_.h = s.h;
    res_.fx1d = b.fx1d;
    res_.mxrd = b.mxrd;
  }
  return true;
}

bool Lauf::Schub(const MwSchnittgroessen& s) {
  MwBemop& p = *r_.parameter;
  r_.n_design = 1;
  r_.n_char = r_.n_freq = 0;
  Lastfall(&r_.design[0], s.n, s.m, s.v);
  p.nw_schub = 1;
  const bool lief = Rechnen();
  p.nw_schub = 0;
  res_.status |= MW_ERG_SCHUB;
  if (!lief) return false;
  const MwSchubWerte& v = r_.ergebnis.bemessung[0].schub;
  const MauerwerkDaten& mat = r_.ergebnis.material;
  const double u = Fehler_Uebernehmen(MW_ERG_SCHUB_ZUG, MW_ERG_SCHUB_PHI, aussen_ ? v.u_y : v.u_z);
  bool nehmen = false;
  if (u == -1.0 || (res_.u_schub != -1.0 && u > res_.u_schub))
    nehmen = true;
  else if (res_.u_schub != -1.0 && u == res_.u_schub && std::fabs(s.v) > std::fabs(res_.v_schub))
    nehmen = true;
  if (nehmen) {
    res_.u_schub = u;
    res_.n_schub = s.n;
    res_.m_schub = s.m;
    res_.e_schub = aussen_ ? v.e_y : v.e_z;
    res_.v_schub = s.v;
    res_.vrd = aussen_ ? v.vrd_y : v.vrd_z;
    res_.fvd_gamma = (aussen_ ? v.fvd_y : v.fvd_z) * mat.gamma_m;
    res_.ac = aussen_ ? v.ac_y : v.ac_z;
  }
  res_.u_schub = Mw_Auf_Eins(res_.u_schub);
  return true;
}

void Lauf::Grenzlast_Bits(uint32_t st, bool phi) {
  if (st & MW_BIT_ZUG) res_.status |= MW_ERG_GRENZLAST_ZUG;
  if (st & MW_BIT_UEBERSCHRITTEN) res_.status |= MW_ERG_UEBERSCHRITTEN;
  if (st & MW_BIT_NICHT_ZULAESSIG) res_.status |= MW_ERG_NICHT_ZULAESSIG;
  if (st & MW_BIT_UNTERE_GRENZE) res_.status |= MW_ERG_UNTERE_GRENZE;
  if (phi && (st & MW_BIT_PHI)) res_.status |= MW_ERG_GRENZLAST_PHI;
}

bool Lauf::Grenzlast(double n_min, double n_max) {
  MwBemop& p = *r_.parameter;
  r_.n_design = 2;
  r_.n_char = r_.n_freq = 0;
  r_.design[0] = MwLastfall{};
  r_.design[0].n = n_min;
  r_.design[1] = MwLastfall{};
  r_.design[1].n = n_max;
  p.nw_grenzlast = 1;
  res_.status |= MW_ERG_GRENZLAST;
  if (!Rechnen()) return false;
  const MwGrenzlastWerte g = r_.ergebnis.grenzlast;
  uint32_t letzter = r_.ergebnis.status;
  Grenzlast_Bits(letzter, false);
  if (r_.norm == MW_RECHNUNG_DIN1053_100) {
    // DIN 1053-100: the minimum load of Table 10 as the second way of the check.
    const double gamma = p.bodenwichte;
    p.bodenwichte = 0.0;
    const bool lief = Rechnen();
    p.bodenwichte = gamma;
    if (!lief) return false;
    letzter = r_.ergebnis.status;
    Grenzlast_Bits(letzter, true);
    res_.n_lim_tabelle = r_.ergebnis.grenzlast.n_lim;
  }
  p.nw_grenzlast = 0;
  res_.n_ed_inf = g.n_inf;
  res_.n_ed_sup = g.n_sup;
  res_.n_lim = g.n_lim;
  res_.n_rd_max = g.n_rd;
  res_.u_grenzlast = Mw_Grenzlast_Ausnutzung(g.n_inf, g.n_sup, g.n_lim, g.n_rd);
  if (letzter & MW_BIT_FEHLER) res_.status |= MW_ERG_FEHLER;
  return true;
}

int Lauf::Ausfuehren(int index, int count, const MwSchnittgroessen* forces) {
  // Nothing to check: no check of the code's kind is switched on.
  if (Is_Wand_Pruefcode(code_, NACHWEIS_BEMESSUNG)) {
    if (!w_.nw_druck && !w_.nw_biegezug && !w_.nw_schub && !w_.nw_knicken && !w_.nw_teilflaeche &&
        !w_.nw_exzentrizitaet && !w_.nw_randdehnung && !w_.nw_horizontallast) {
      res_.status = MW_ERG_NICHTS;
      return 0;
    }
  } else if (!w_.nw_grenzlast && !w_.nw_exzentrizitaet) {
    res_.status = MW_ERG_NICHTS;
    return 0;
  }
  if (!Vorbereiten(index)) {
    Abbruch();
    return 1;
  }
  // Set-up run without load cases: area and slenderness.
  if (!Rechnen()) return 1;
  if (in_.knicklaenge > 0.001) {
    res_.schlankheit = r_.ergebnis.schlankheit;
    if (r_.ergebnis.status & MW_BIT_SCHLANKHEIT) res_.status |= MW_ERG_SCHLANKHEIT;
  }
  res_.flaeche = r_.ergebnis.flaeche;
  if (r_.ergebnis.status & MW_BIT_FLAECHE) res_.status |= MW_ERG_FLAECHE;
  res_.kriechzahl = r_.ergebnis.kriechzahl;
  res_.grenzschlankheit = r_.ergebnis.grenzschlankheit;

  const bool ulscode = Is_Wand_Pruefcode(code_, NACHWEIS_BEMESSUNG);
  bool belastet = false;
  double n_min = 0.0, n_max = 0.0;
  for (int i = 0; i < count && forces != nullptr; ++i) {
    MwSchnittgroessen s = forces[i];
    s.n = Rein(s.n);
    s.v = Rein(s.v);
    s.m = Rein(s.m);
    s.h = Rein(s.h);
    if (ulscode ? (s.n == 0.0 && s.v == 0.0 && s.m == 0.0) : (s.n == 0.0 && s.m == 0.0)) continue;
    const bool erster = !belastet;
    if (erster || s.n < n_min) n_min = s.n;
    if (erster || s.n > n_max) n_max = s.n;
    belastet = true;
    if (w_.nw_exzentrizitaet) {
      Exzentrizitaet(s, erster);
      if (res_.status & MW_ERG_ABBRUCH) return 1;
      continue;
    }
    if ((w_.nw_druck || (w_.nw_knicken && res_.schlankheit > 0.001)) && std::fabs(s.n) > 0.001 && !Druck(s)) return 1;
    if (w_.nw_biegezug && std::fabs(s.n) > 0.001 && !Biegezug(s)) return 1;
    if (w_.nw_schub && std::fabs(s.v) > 0.001 && !Schub(s)) return 1;
  }
  // The basement-wall check once per call, with the extreme normal forces of all loaded sets.
  // (Without a backfill height the check does not apply: the wall hands 0 for the other calls.)
  // Sets without any force are a normal force of 0: the check judges it (a minimum load missed).
  if (w_.nw_grenzlast && !w_.nw_exzentrizitaet && (belastet || count > 0) && in_.anschuetthoehe > 0.001 &&
      !Grenzlast(n_min, n_max))
    return 1;
  return 0;
}

}  // namespace

int Calc_Mauerwerk_Nachweise(int code, int index, const MauerwerkEingabe* input, int count,
                             const MwSchnittgroessen* forces, MauerwerkErgebnis* result) {
  if (result == nullptr) return 1;
  *result = MauerwerkErgebnis{};
  if (!Is_Wand_Pruefcode(code, NACHWEIS_BEMESSUNG) && !Is_Wand_Pruefcode(code, NACHWEIS_RISS)) return 0;
  if (input == nullptr || input->optionen == nullptr) {
    result->status = MW_ERG_FEHLER | MW_ERG_ABBRUCH;
    return 1;
  }
  // The masonry material follows the standard of the check code for this call.
  const bool vorher_en = Get_Mw_Nad() != nullptr;
  Set_Mw_Nad(code >= NACHWEIS_FAMILIE_EUROCODE ? MW_NORM_EC6 : MW_NORM_DIN1053);
  Lauf lauf(code, *input, *result);
  const int rc = lauf.Ausfuehren(index, count, forces);
  Free_Mauerwerk_Parameter(&Mauerwerk_Nachweis_Data());
  Set_Mw_Nad(vorher_en ? MW_NORM_EC6 : MW_NORM_DIN1053);
  return rc;
}
