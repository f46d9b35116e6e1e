// Bending design of one load combination.
#include "rcdesign/combination_design.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "rcdesign/design_run_values.h"
#include "rcdesign/design_summary.h"
#include "rcdesign/design_workspace.h"
#include "rcdesign/required_reinforcement.h"
#include "rcdesign/section_buildup.h"
#include "rcdesign/strain_state.h"
#include "rcdesign/stress_resultants.h"
#include "standards/steel_grades.h"

namespace {

constexpr double M2_CM2 = 1.0e4;
constexpr double NULL_GRENZE = 1.2e-7;  // forces and factors below this count as 0

bool Ist_Platte(int art) { return art >= 5 && art <= 7; }

// The marker values of a failed combination.
void Fehlgeschlagen(StbKombinationsErgebnis* r) {
  r->Flags |= STB_KOMB_FEHLER;
  r->Dehnung_Rand_min = r->Dehnung_Punkt_max = r->Dehnung_Punkt_min = r->Dehnung_Rand_max = 0.0;
  r->As_unten = r->As_oben = -1.0;
  r->As_unten_Biegung = r->As_oben_Biegung = -1.0;
  r->xd = r->Hebelarm = -1.0;
  r->d_eff = 0.0;
}

// Strain results of the edge strains (plain) of combination result r.
void Dehnungsergebnisse(const StbQuerschnittsLauf* lauf, double eo, double eu,
                        StbKombinationsErgebnis* r) {
  const StbBemessungsSatz* satz = lauf->satz;
  const StbQuerschnittKontext* ctx = lauf->ctx;
  const double h = ctx->Hoehe;  // m
  const double h_cm = Get_Querschnittshoehe_Bemessung(satz);
  double p_max = -1e300, p_min = 1e300;
  const int np = std::clamp(Bewehrungspunkte.Anzahl, 0, STB_MAX_BEWEHRUNGSPUNKTE);
  for (int k = 0; k < np; ++k) {
    const double eps = h != 0.0 ? eo + (eu - eo) * Bewehrungspunkte.z[k] / h : eo;
    p_max = std::max(p_max, eps);
    p_min = std::min(p_min, eps);
  }
  if (np == 0) p_max = p_min = 0.0;
  r->Dehnung_Rand_min = 1000.0 * std::min(eo, eu);
  r->Dehnung_Rand_max = 1000.0 * std::max(eo, eu);
  r->Dehnung_Punkt_max = 1000.0 * p_max;
  r->Dehnung_Punkt_min = 1000.0 * p_min;
  r->Druckrichtung = eu < eo ? 270.0 : 90.0;
  r->Zugseite = eo > eu ? 1 : 0;

  // Depth of the concrete resultant below the compressed edge.
  const StbBetonGesetz& b = ctx->Betongesetz;
  double Nc = 0.0, Mc = 0.0;
  Calc_Spannungsresultierende(&b, std::clamp(ctx->Anzahl_Zonen, 0, STB_MAX_ZONEN),
                              ctx->Zone_z_oben, ctx->Zone_z_unten, ctx->Zone_b_Steigung,
                              ctx->Zone_b_Achse, eo - b.eps_0, eu - b.eps_0, 0.0, h, &Nc, &Mc);
  const double zc = std::fabs(Nc) > 1e-12 ? Mc / Nc : 0.0;
  r->Druck_a = 100.0 * (eo <= eu ? zc : h - zc);

  // Effective depth by the side in tension.
  const double a1 = satz->Achsabstand_1, a2 = satz->Achsabstand_2;
  if (std::max(eo, eu) <= 0.0)
    r->d_eff = h_cm - 0.5 * (a1 + a2);
  else
    r->d_eff = eu >= eo ? h_cm - a2 : h_cm - a1;
  const double d = r->d_eff;

  const double ec = std::min(eo, eu), et = std::max(eo, eu);
  if (ec >= 0.0 && et > 0.0) {
    // No compression zone.
    r->xd = 0.0;
    r->Hebelarm = d > 0.0 ? (2.0 / 3.0 * h_cm) / d : 0.0;
    r->Flags |= STB_KOMB_KEINE_DRUCKZONE;
  } else {
    if (eo == eu)
      r->xd = 1.0;
    else
      r->xd = d > 0.0 ? std::clamp(h_cm * ec / (ec - et) / d, 0.0, 99.0) : 0.0;
    // A section compressed throughout has no tension chord: no lever arm of inner forces
    // (0, as for a strain plane that compresses the whole section), so that the shear design
    // takes the standard's z = 0.9 d (DIN 1045-1, 10.3.4 (2); EN 1992-1-1, 6.2.3 (1)) and not
    // the distance of the concrete resultant from the less compressed layer.
    r->Hebelarm = et <= 0.0 ? 0.0 : d > 0.0 ? (d - r->Druck_a) / d : 0.0;
  }
  if (r->Hebelarm < 0.001) r->Hebelarm = 0.0;
  if (satz->Materialsatz.neu != 0 && satz->xd_Grenze > 0.001 && satz->xd_Grenze < 1.0 &&
      std::fabs(r->xd - satz->Materialsatz.xd_grenze) < 0.001)
    r->Flags |= STB_KOMB_XD_GRENZE;
}

// The layer areas of the kernel result in cm² (lower, upper) into the combination result.
void Lagen_Schreiben(const StbQuerschnittsLauf* lauf, const BewehrungsErgebnis* e,
                     StbKombinationsErgebnis* r) {
  if (lauf->satz->Querschnittstyp == 3) {
    r->As_unten = e->As_gesamt * M2_CM2;
    r->As_oben = 0.0;
  } else {
    r->As_unten = e->As2 * M2_CM2;
    r->As_oben = e->As1 * M2_CM2;
    if (e->Anzahl_Zusatzstaebe == 2) {
      // The two fixed bars of the layers (bar 0 at z2, bar 1 at z1) count with their layers.
      r->As_unten += e->Zusatzstab_A[0] * M2_CM2;
      r->As_oben += e->Zusatzstab_A[1] * M2_CM2;
    }
  }
}

double Bewehrungsgrad(const StbBemessungsSatz* satz, const StbKombinationsErgebnis* r) {
  return Get_Bewehrungsgrad(satz, r->As_unten + r->As_oben);
}

// Steel laws with the characteristic strengths (the cracking-moment combinations of the newer
// standards).
void Charakteristische_Stahlgesetze(const StbBemessungsSatz* satz, StbQuerschnittKontext* ctx) {
  const StbMaterialSatz& m = satz->Materialsatz;
  if (m.stahl == nullptr || m.anzahl_stahl < 1) return;
  for (int j = 0; j < 4; ++j) {
    // Law 1 takes the second steel, the others the first (as the context was set up).
    const StahlDaten& st = m.stahl[j == 0 && m.anzahl_stahl > 1 ? 1 : 0];
    StbStahlGesetz& g = ctx->Stahlgesetz[j];
    g.fy_z = g.fy_d = 1000.0 * st.fyk;
    g.k_z = g.k_d = 1.0;
  }
}

// The design for the minimum moment of the opposite sign (M given without the factor the
// kernel applies): true when it fails. Equal layers after all take the larger area, as the
// design of the first sign does.
bool Bemessung_Gegenmoment(StbQuerschnittsLauf* lauf, double N, double M, double gk, int strategie,
                           BewehrungsErgebnis* e) {
  const int rc = Calc_Erforderliche_Bewehrung(lauf->ctx, N, M, gk, strategie, e);
  if (rc > 0 || rc == BEWEHRUNG_MINDEST_OHNE_ZUSTAND) return true;
  if (rc == BEWEHRUNG_SYMMETRISCH_ERSETZT) {
    e->As1 = e->As2 = std::max(e->As1, e->As2);
    e->As_gesamt = 2.0 * e->As1;
  }
  return Stb_Laufwerte.Unbewehrt != 0 && e->As_gesamt > NULL_GRENZE;
}

int Modus_Bemessung(StbQuerschnittsLauf* lauf, int i, double N_gamma, double M_gamma) {
  StbBemessungsSatz* satz = lauf->satz;
  StbQuerschnittKontext* ctx = lauf->ctx;
  const StbLastkombination& L = satz->Lastkombinationen[i];
  StbKombinationsErgebnis* r = &satz->Kombinationsergebnisse[i];
  BewehrungsErgebnis* e = lauf->ergebnis;
  const StbMaterialSatz& m = satz->Materialsatz;
  const double h_cm = Get_Querschnittshoehe_Bemessung(satz);
  const double f = L.Weitere[0];

  // Small eccentricity of a compression force.
  int kleine_ausmitte = 0;
  if (std::fabs(N_gamma) > 0.001 && N_gamma < -0.001 && h_cm > 0.0) {
    const double e_h = std::fabs(M_gamma / N_gamma) * 100.0 / h_cm;
    if (e_h < lauf->ausmitte_grenze) {
      r->Flags |= STB_KOMB_KLEINE_AUSMITTE | STB_KOMB_KLEINE_AUSMITTE_2;
      r->Flags_2 |= STB_KOMB2_DRUCKGLIED;
      kleine_ausmitte = 1;
    } else if (e_h < 10.0 * lauf->ausmitte_grenze) {
      r->Flags_2 |= STB_KOMB2_DRUCKGLIED;
    }
  }

  double gk = L.Faktor > 0.001 ? L.Faktor : 1.75;
  // Spiral confinement of DIN 1045 (7.88): the force the spiral carries.
  const double dN = Calc_Umschnuerung_Zusatzkraft(satz, L);
  // Minimum eccentricity of a compression force (the kernel applies the factor gk itself).
  const double dM = Calc_Mindestausmitte_Moment(satz, N_gamma, M_gamma) / gk;
  if (dM != 0.0) r->Flags_2 |= STB_KOMB2_MINDESTAUSMITTE;
  // Without a moment the minimum moment acts either way (EN 1992-1-1, 6.1 (4)): the design of
  // the opposite sign is made as well and each layer takes the larger area.
  const bool beide_vorzeichen = dM != 0.0 && std::fabs(M_gamma) < 0.001;
  double N = L.N + dN + f * L.Weitere[1] / gk;
  double M = L.M + dM + f * L.Weitere[2] / gk;
  int strategie = kleine_ausmitte;
  if (satz->Querschnittstyp == 3) {
    strategie = 3;
    ctx->Innenring_Anteil = satz->Bemessungsart == 3 ? 1.0 : 0.0;
  } else if (satz->Bemessungsart == 3) {
    strategie = 1;
  }

  const bool risskombination = i >= lauf->n0 && (lauf->mindest_modus == 1 || lauf->mindest_modus == 2);
  StbStahlGesetz gesetze[4];
  for (int j = 0; j < 4; ++j) gesetze[j] = ctx->Stahlgesetz[j];
  if (risskombination && m.neu != 0 && satz->Querschnittstyp != 6)
    Charakteristische_Stahlgesetze(satz, ctx);
  // DIN 1045 (7.88) with a second force pair: the global safety factor depends on the strain
  // state found, so the design repeats with the kernel's factor until it settles (at most 10
  // designs; a factor that does not settle fails the combination as not converged).
  const bool wiederholen = m.neu == 0 && f != 0.0;
  int rc = 0;
  bool gesetzt = !wiederholen;
  for (int it = 0; it < 10; ++it) {
    rc = Calc_Erforderliche_Bewehrung(ctx, N, M, gk, strategie, e);
    if (!wiederholen || rc > 0 || rc == BEWEHRUNG_MINDEST_OHNE_ZUSTAND) {
      gesetzt = true;
      break;
    }
    double A = satz->Querschnittstyp == 3 ? e->As_gesamt : e->As1 + e->As2;
    if (rc == BEWEHRUNG_SYMMETRISCH_ERSETZT) A = 2.0 * std::max(e->As1, e->As2);
    const double grad = satz->Bruttoflaeche > 0.0 ? A / satz->Bruttoflaeche * 100.0 : 0.0;
    if (grad > satz->Hoechstbewehrung - 0.001 || grad < ctx->Mindestbewehrungsgrad + 0.001 ||
        std::fabs(e->Sicherheit - gk) < 0.001 || e->Sicherheit <= 0.001) {
      gesetzt = true;
      break;
    }
    gk = e->Sicherheit;
    N = L.N + dN + f * L.Weitere[1] / gk;
    M = L.M + dM + f * L.Weitere[2] / gk;
  }
  BewehrungsErgebnis gespiegelt{};
  bool gespiegelt_fehler = false;
  if (gesetzt && beide_vorzeichen && rc <= 0 && rc != BEWEHRUNG_MINDEST_OHNE_ZUSTAND)
    gespiegelt_fehler = Bemessung_Gegenmoment(lauf, N, M - 2.0 * dM, gk, strategie, &gespiegelt);
  for (int j = 0; j < 4; ++j) ctx->Stahlgesetz[j] = gesetze[j];
  if (wiederholen) r->Gamma = gk;
  if (!gesetzt) {
    Fehlgeschlagen(r);
    r->Flags |= STB_KOMB_NICHT_KONVERGIERT;
    return 1;
  }

  bool fehler = rc > 0 || rc == BEWEHRUNG_MINDEST_OHNE_ZUSTAND;
  if (!fehler && rc == BEWEHRUNG_SYMMETRISCH_ERSETZT) {
    // Equal layers after all: both take the larger area, and the state is found again.
    const double A = std::max(e->As1, e->As2);
    e->As1 = e->As2 = A;
    e->As_gesamt = 2.0 * A;
    r->Flags |= STB_KOMB_GLEICHE_LAGEN;
    const double Az[2] = {A, A};
    const double zz[2] = {ctx->Lage1_z, ctx->Lage2_z};
    double eo = 0.0, eu = 0.0;
    if (Calc_Dehnungszustand(ctx, Az, zz, 2, gk * N, gk * M, 0, &eo, &eu) > 0)
      fehler = true;
    else {
      e->Dehnung_oben = eo;
      e->Dehnung_unten = eu;
    }
  }
  if (!fehler && Stb_Laufwerte.Unbewehrt != 0 && e->As_gesamt > NULL_GRENZE) fehler = true;
  if (gespiegelt_fehler) fehler = true;
  if (fehler) {
    Fehlgeschlagen(r);
    return 1;
  }
  if (risskombination && satz->Bemessungsart == 2 && e->Anzahl_Zusatzstaebe == 0)
    r->Flags |= STB_KOMB_GESETZ_OHNE_LAGE;

  Lagen_Schreiben(lauf, e, r);
  if (beide_vorzeichen) {
    StbKombinationsErgebnis gegen = *r;
    Lagen_Schreiben(lauf, &gespiegelt, &gegen);
    r->As_unten = std::max(r->As_unten, gegen.As_unten);
    r->As_oben = std::max(r->As_oben, gegen.As_oben);
  }
  // DIN 1045 (7.88), rings: the total splits into the outer and the inner ring by the share of
  // the inner ring that the design built (outer A / (1 + k), inner k · A / (1 + k)).
  if (m.neu == 0 && satz->Querschnittstyp == 3 && r->As_unten > NULL_GRENZE &&
      e->Innenring_Anteil > 0.0) {
    const double k = e->Innenring_Anteil;
    r->As_unten /= 1.0 + k;
    r->As_oben = k * r->As_unten;
  }
  // DIN 1045 (7.88): a minimum given as an area raises each layer.
  if (m.neu == 0 && satz->Mindestbewehrung_Prozent == 0 && satz->Mindestbewehrung > 0.001) {
    for (double* A : {&r->As_unten, &r->As_oben})
      if (*A < satz->Mindestbewehrung) {
        *A = satz->Mindestbewehrung;
        r->Flags |= STB_KOMB_MINDESTBEWEHRUNG;
      }
  }
  r->As_unten_Biegung = r->As_unten;
  r->As_oben_Biegung = r->As_oben;
  Dehnungsergebnisse(lauf, e->Dehnung_oben, e->Dehnung_unten, r);
  if (lauf->mindest_modus >= 1) Calc_Mindestbewehrung_Kombination(lauf, i, N_gamma);

  // The compression side needing more than the tension side.
  const double zug = r->Zugseite == 1 ? r->As_oben : r->As_unten;
  const double druck = r->Zugseite == 1 ? r->As_unten : r->As_oben;
  const double b_cm = satz->Abmessungen[3];
  if (druck > zug + 0.001 ||
      (std::fabs(N_gamma) > 0.001 && h_cm > 0.0 &&
       std::fabs(M_gamma / N_gamma) * 100.0 / h_cm > 0.0035 && druck > zug + 0.01 * b_cm * h_cm))
    r->Flags |= STB_KOMB_DRUCKSEITE_GROESSER;
  if (N_gamma > 0.001 && h_cm > 0.0 &&
      std::fabs(M_gamma / N_gamma) * 100.0 / h_cm < STB_AUSMITTE_GRENZE_ZUG)
    r->Flags |= STB_KOMB_ZUG_KLEINE_AUSMITTE;

  Raise_Lagen_Huelle(satz, i, lauf->n_kr, lauf->n_lagen);
  if (satz->Hoechstbewehrung > 0.001 && Bewehrungsgrad(satz, r) > satz->Hoechstbewehrung - 0.001)
    r->Flags |= STB_KOMB_HOECHSTBEWEHRUNG;
  return 0;
}

// Safety factor of the given reinforcement (mode 1, and mode 2 without a factor).
int Modus_Nachweis(StbQuerschnittsLauf* lauf, int i) {
  StbBemessungsSatz* satz = lauf->satz;
  StbQuerschnittKontext* ctx = lauf->ctx;
  const StbLastkombination& L = satz->Lastkombinationen[i];
  StbKombinationsErgebnis* r = &satz->Kombinationsergebnisse[i];
  const int np = std::clamp(Bewehrungspunkte.Anzahl, 0, STB_MAX_BEWEHRUNGSPUNKTE);
  const int flag = np == 2 ? 0 : 1;
  double gamma = L.Faktor > 0.001 ? L.Faktor : 1.75;
  double lambda = -1.0, eo = 0.0, eu = 0.0;
  bool gesetzt = false;
  for (int it = 0; it < 10 && !gesetzt; ++it) {
    const double N = gamma * L.N + L.Weitere[0] * L.Weitere[1];
    const double M = gamma * L.M + L.Weitere[0] * L.Weitere[2];
    if (Calc_Dehnungszustand_Pfad(ctx, Bewehrungspunkte.A, Bewehrungspunkte.z, np, N, M, flag,
                                  &lambda, &eo, &eu) != 0 ||
        lambda <= 0.001) {
      r->Gamma = gamma;
      r->Sicherheit = -1.0;
      Fehlgeschlagen(r);
      return 1;
    }
    lambda = std::min(lambda, 1000.0);
    r->Gamma = gamma;
    if (L.Faktor > 0.001) {
      gesetzt = true;
      break;
    }
    // DIN 1045 (7.88), 17.2.2: the factor from the largest steel strain (‰).
    Dehnungsergebnisse(lauf, eo, eu, r);
    const double eps = r->Dehnung_Punkt_max;
    const double neu = eps > 3.0 ? 1.75 : eps < -0.000001 ? 2.1 : 2.1 - eps * 0.35 / 3.0;
    if (std::fabs(neu - gamma) < 0.009) gesetzt = true;
    gamma = neu;
  }
  if (!gesetzt) {
    r->Sicherheit = -1.0;
    r->Flags |= STB_KOMB_NICHT_KONVERGIERT;
    return 1;
  }
  r->Sicherheit = lambda;
  if (lambda < 0.995) r->Flags |= STB_KOMB_SICHERHEIT_KLEIN;
  Dehnungsergebnisse(lauf, eo, eu, r);
  return 0;
}

// Strain state of the given reinforcement (mode 2), the areas grown until a state is found.
int Modus_Dehnungszustand(StbQuerschnittsLauf* lauf, int i, double N, double M) {
  StbBemessungsSatz* satz = lauf->satz;
  StbQuerschnittKontext* ctx = lauf->ctx;
  StbKombinationsErgebnis* r = &satz->Kombinationsergebnisse[i];
  const int np = std::clamp(Bewehrungspunkte.Anzahl, 0, STB_MAX_BEWEHRUNGSPUNKTE);
  const int flag = np == 2 ? 0 : 1;
  const int art = satz->Querschnittstyp;
  double eo = 0.0, eu = 0.0;
  int versuche = 0;
  while (Calc_Dehnungszustand(ctx, Bewehrungspunkte.A, Bewehrungspunkte.z, np, N, M, flag, &eo,
                              &eu) > 0) {
    if (++versuche > 100 || Ist_Platte(art)) {
      Fehlgeschlagen(r);
      return 1;
    }
    if (art == 3) {
      for (int k = np - STB_KREIS_STAEBE; k < np; ++k)
        if (k >= 0) Bewehrungspunkte.A[k] += 1e-5 / STB_KREIS_STAEBE;
    } else {
      // Points 0 (lower) and 1 (upper): the layers whose edge strain exceeds 1 ‰.
      const bool unten = eu > 0.001, oben = eo > 0.001;
      if (unten || !oben) Bewehrungspunkte.A[0] += 1e-5;
      if (oben || !unten) Bewehrungspunkte.A[1] += 1e-5;
    }
  }
  if (art == 3) {
    double s = 0.0;
    for (int k = std::max(np - STB_KREIS_STAEBE, 0); k < np; ++k) s += Bewehrungspunkte.A[k];
    satz->Lagenflaechen[0] = s;
    satz->Bewehrung[1] = s * M2_CM2;
  } else if (!Ist_Platte(art)) {
    satz->Lagenflaechen[0] = Bewehrungspunkte.A[0];
    satz->Lagenflaechen[1] = Bewehrungspunkte.A[1];
    satz->Bewehrung[0] = Bewehrungspunkte.A[1] * M2_CM2;  // the upper layer first
    satz->Bewehrung[1] = Bewehrungspunkte.A[0] * M2_CM2;
  }
  Dehnungsergebnisse(lauf, eo, eu, r);
  r->As_unten = r->As_unten_Biegung = Bewehrungspunkte.A[0] * M2_CM2;
  r->As_oben = r->As_oben_Biegung = np > 1 ? Bewehrungspunkte.A[1] * M2_CM2 : 0.0;
  Raise_Lagen_Huelle(satz, i, lauf->n_kr, lauf->n_lagen);
  return 0;
}

}  // namespace

void Init_StbQuerschnittsLauf(StbQuerschnittsLauf* lauf, StbBemessungsSatz* satz,
                              StbQuerschnittKontext* ctx, BewehrungsErgebnis* ergebnis, int n_kr,
                              int n_lagen) {
  const StbMaterialSatz& m = satz->Materialsatz;
  *lauf = StbQuerschnittsLauf{};
  lauf->satz = satz;
  lauf->ctx = ctx;
  lauf->ergebnis = ergebnis;
  lauf->n_kr = n_kr;
  lauf->n_lagen = n_lagen;
  lauf->n0 = satz->Anzahl_Lastkombinationen;
  lauf->eurocode = m.en1992_1 != 0 || m.en1992_2 != 0;
  lauf->eurocode_nad = lauf->eurocode && m.nad != nullptr && m.nad->basis == 0;
  lauf->ausmitte_grenze = lauf->eurocode ? STB_AUSMITTE_GRENZE_EC : STB_AUSMITTE_GRENZE;
  if (m.neu != 0 && satz->Rechenmodus == 0 && Stb_Laufwerte.Unbewehrt == 0 &&
      satz->Mindestbewehrung > 0.001)
    lauf->mindest_modus = static_cast<int>(satz->Mindestbewehrung);
  lauf->eps_c2_anfang = ctx->Betongesetz.eps_c2;
  // The scaled minimum of the kernel (the statically required section of compression members)
  // is the rule of DIN 1045 (7.88) only. Under the newer standards the value in force is a
  // mode (1.0), not a ratio; their minimum comes from the combination design.
  ctx->Mindestbewehrungsgrad = m.neu == 0 ? Stb_Laufwerte.Mindestbewehrung_Wert : 0.0;
}

int Calc_Kombination_Bemessung(StbQuerschnittsLauf* lauf, int i) {
  StbBemessungsSatz* satz = lauf->satz;
  StbQuerschnittKontext* ctx = lauf->ctx;
  if (satz->Lastkombinationen == nullptr || satz->Kombinationsergebnisse == nullptr || i < 0)
    return 1;
  const StbLastkombination& L = satz->Lastkombinationen[i];
  StbKombinationsErgebnis* r = &satz->Kombinationsergebnisse[i];
  const StbMaterialSatz& m = satz->Materialsatz;
  const int modus = satz->Rechenmodus;
  const double gamma = L.Faktor, f = L.Weitere[0];
  const double N = gamma * L.N + f * L.Weitere[1];
  const double M = gamma * L.M + f * L.Weitere[2];
  r->Faktor = gamma;
  r->Gamma = gamma;

  if (modus == 1 && std::fabs(N) < NULL_GRENZE && std::fabs(M) < NULL_GRENZE) return 0;
  if (gamma > 0.001) r->Flags |= STB_KOMB_FAKTOR;
  if (modus == 0) {
    r->Zugseite = -1;
    if (gamma < NULL_GRENZE) {
      Fehlgeschlagen(r);
      return 1;
    }
  }

  // The kernel context of the combination: the layers of its direction, and εc2 = −2.2 ‰ for
  // centric compression (DIN 1045-1, 9.1.6 (2)).
  Set_Bewehrungspunkte_Richtung(satz, ctx, i, lauf->n_kr, lauf->n_lagen);
  ctx->Betongesetz.eps_c2 = lauf->eps_c2_anfang;
  const double h = ctx->Hoehe;
  const bool normalbeton = m.beton == nullptr || m.anzahl_beton < 1 || m.beton[0].leicht == 0;
  if (m.neu != 0 && !lauf->eurocode_nad && m.oenorm == 0 && normalbeton && N < -0.001 &&
      h > 0.0 && std::fabs(M / N) / h < 0.001 &&
      std::fabs(lauf->eps_c2_anfang + 0.002) < 1e-6) {
    ctx->Betongesetz.eps_c2 = -0.0022;
    r->Flags |= STB_KOMB_ZENTRISCH_EPS_C2;
  }

  // The steel strain limit of the law block: the second limit (at x/d lim) for a design with
  // separate areas, unless a tension force acts between the layers.
  if (m.stahl != nullptr && m.anzahl_stahl > 0) {
    const double zs = ctx->Bezugsachse;
    const double pos = N != 0.0 ? zs + M / N : 1e100;
    const bool zug_zwischen = N > 0.001 && ctx->Lage1_z <= pos && pos <= ctx->Lage2_z;
    Betongesetz_Block[2] = satz->Bemessungsart == 1 && !zug_zwischen ? m.stahl[0].eps_grenz
                                                                     : m.stahl[0].eps_su;
  }

  int rc = 0;
  if (modus == 0)
    rc = Modus_Bemessung(lauf, i, N, M);
  else if (modus == 1 || (modus == 2 && gamma < 0.001))
    rc = Modus_Nachweis(lauf, i);
  else if (modus == 2)
    rc = Modus_Dehnungszustand(lauf, i, N, M);
  ctx->Betongesetz.eps_c2 = lauf->eps_c2_anfang;
  return rc;
}

double Calc_Mindestausmitte_Moment(const StbBemessungsSatz* satz, double N, double M) {
  const StbMaterialSatz& m = satz->Materialsatz;
  if (satz->Mindestausmitte_Ein == 0 || N >= -0.001) return 0.0;
  // A rule of EN 1992-1-1 (and of EN 1992-2, which keeps its 6.1); DIN 1045-1 has no general
  // minimum eccentricity (its imperfection is that of 8.6.4), DIN 1045 (7.88) none either.
  if (m.en1992_1 == 0 && m.en1992_2 == 0) return 0.0;
  // EN 1992-1-1, 6.1 (4): e0 = h / 30, at least 20 mm (h in cm, e0 in m); the moment is at
  // least e0 · |N|: M = sign(M) · max(|M|, e0 · |N|).
  const double h = Get_Querschnittshoehe_Bemessung(satz);
  const double e0 = std::max(h / 3000.0, 0.02);
  if (std::fabs(M / N) * 100.0 >= e0 * 100.0 - 0.001) return 0.0;
  return (M < 0.0 ? -1.0 : 1.0) * e0 * std::fabs(N) - M;
}

double Calc_Umschnuerung_Zusatzkraft(const StbBemessungsSatz* satz, const StbLastkombination& L) {
  const StbMaterialSatz& m = satz->Materialsatz;
  if (satz->Querschnittstyp != 3 || satz->Umschnuert == 0 || m.neu != 0) return 0.0;
  if (m.beton == nullptr || m.anzahl_beton < 1) return 0.0;
  // DIN 1045 (7.88), 17.3.2: the forces of the global safety factor 2.1.
  constexpr double GAMMA = 2.1;
  const double f = L.Weitere[0];
  const double N = f * L.Weitere[1] + GAMMA * L.N;
  const double M = f * L.Weitere[2] + GAMMA * L.M;
  const double* a = satz->Abmessungen;
  const double r = a[0], s = a[2], rk = a[3], ds = a[4], sw = a[5];
  if (N >= -0.001 || r <= 0.0 || rk <= 0.0 || sw <= 0.0) return 0.0;
  // Eccentricity limit: 8 e below the core diameter 2 rk (cm → m: 0.02 rk).
  const double kd = 0.02 * rk;
  const double e8 = 8.0 * std::fabs(M) / std::fabs(N);
  if (e8 >= kd) return 0.0;
  // Yield strength βS of the spiral steel (MN/m²): BSt 220, 420, 500 of the grade table.
  const int st = satz->Schub_Index[0];
  const double betaS = st >= 0 && st < STAHL_GUETE_ALT_ANZAHL ? Get_Stahl_Fyk(st) : 0.0;
  // Spiral force (kN): βS · 2 · (π/2)² · rk · ds² / sw, the equivalent longitudinal area of the
  // spiral taken twice (rk in cm, ds in mm, sw in cm → m²).
  const double W = betaS * 1000.0 * 0.02 * rk * (std::numbers::pi / 2.0) *
                   (std::numbers::pi / 2.0) * 1e-4 * ds * ds / sw;
  // Core area A_k = π rk² (m²).
  const double Ak = std::numbers::pi * rk * rk * 1e-4;
  // Factor of the spiral by slenderness λ = s_k / i = 200 s / r (i = r / 2) and concrete grade
  // (B 25, B 35, B 45, B 55: grade index 1 to 4).
  constexpr double Beton_Faktor[5] = {0.0, 1.6, 1.7, 1.8, 1.9};
  const int g = m.beton[0].guete;
  const double kb = g >= 0 && g < 5 ? Beton_Faktor[g] : 0.0;
  const double lambda = std::clamp(200.0 * s / r, 10.0, 20.0);
  const double c = 0.05 * (30.0 - lambda) * kb;
  const double fcd = m.beton[0].fcd;  // βR, MN/m²
  const double dN =
      (1.0 - e8 / kd) * (c * W + (Ak - satz->Bruttoflaeche) * fcd * 1000.0) / GAMMA;
  return std::max(dN, 0.0);
}

void Calc_Mindestbewehrung_Kombination(StbQuerschnittsLauf* lauf, int i, double N) {
  StbBemessungsSatz* satz = lauf->satz;
  StbKombinationsErgebnis* r = &satz->Kombinationsergebnisse[i];
  const StbMaterialSatz& m = satz->Materialsatz;
  if (m.beton == nullptr || m.stahl == nullptr || m.anzahl_beton < 1 || m.anzahl_stahl < 1) return;
  const BetonDaten& beton = m.beton[0];
  const double fyd_unten = m.stahl[0].fyd;
  const double fyd_oben = m.anzahl_stahl > 1 ? m.stahl[1].fyd : fyd_unten;
  if (r->Flags & STB_KOMB_ZUG_KLEINE_AUSMITTE) return;
  const bool druckglied = (r->Flags_2 & STB_KOMB2_DRUCKGLIED) != 0 ||
                          (N < -0.001 && r->As_unten < 0.005 && r->As_oben < 0.005) ||
                          satz->Bauteilart == 2;
  const double Ac = satz->Bruttoflaeche;  // m²
  const NadEc2* nad = m.nad;
  if (druckglied) {
    // Total As,min of a compression member (EN 1992-1-1, 9.5.2 (2); DIN 1045-1, 13.5.2), half
    // per layer.
    double As_min = 0.0;
    if ((m.en1992_1 != 0 || m.en1992_2 != 0) && nad != nullptr) {
      const bool bruecke = m.en1992_1 == 0;
      const double faktor = bruecke ? nad->as_min_stuetze_2 : nad->as_min_stuetze;
      const double grad = bruecke ? nad->as_min_stuetze_unten_2 : nad->as_min_stuetze_unten;
      const int regel = bruecke ? nad->regel_as_min_stuetze_2 : nad->regel_as_min_stuetze;
      const double aus_kraft = fyd_unten > 0.0 ? faktor * 10.0 * std::fabs(N) / fyd_unten : 0.0;
      As_min = std::max(grad * Ac * M2_CM2, regel == 1 ? faktor : aus_kraft);
    } else if (fyd_unten > 0.0) {
      As_min = 1.5 * std::fabs(N) / fyd_unten;
      if (m.din_fb != 0) As_min = std::max(As_min, 30.0 * Ac);
      if (m.oenorm != 0) As_min = std::max(As_min, 28.0 * Ac);
    }
    const bool ein_ring = satz->Bemessungsart == 3 && satz->Querschnittstyp == 3 &&
                          (satz->Abmessungen[1] < 0.001 || satz->Lagenflaechen[1] < 1e-9);
    r->As_min_unten = ein_ring ? As_min : 0.5 * As_min;
    r->As_min_oben = ein_ring ? 0.0 : 0.5 * As_min;
    r->Flags_2 |= STB_KOMB2_MINDEST_DRUCKGLIED;
    (void)fyd_oben;
    for (auto [A, Amin] : {std::pair{&r->As_unten, r->As_min_unten},
                           std::pair{&r->As_oben, r->As_min_oben}})
      if (*A < Amin && *A > -0.001) {
        *A = Amin;
        r->Flags |= STB_KOMB_MINDEST_DRUCKGLIED;
      }
    return;
  }
  // Cross-section rule (EN 1992-1-1, 9.2.1.1 (1), Eq. (9.1N): ρ = 0.26 fctm / fyk, at least
  // 0.0013, the characteristic yield strength as the standard writes it and the annex list
  // prints it; ÖNORM B 4700: 1.22 / fyd, at least 0.0028, raised above C40).
  double rho = 0.0;
  if (lauf->eurocode_nad) {
    const double fyk_unten = m.stahl[0].fyk;
    rho = fyk_unten > 0.0 ? nad->as_min_balken * beton.fctm / fyk_unten : 0.0;
    rho = std::max(rho, nad->as_min_balken_unten);
  } else if (m.oenorm != 0 && fyd_unten > 0.0) {
    rho = std::max(1.22 / fyd_unten, 0.0028);
    if (beton.fck > 40.0) rho *= 1.0 + 0.3 * std::min(beton.fck - 40.0, 20.0) / 20.0;
  }
  if (rho <= 0.0) return;
  double b = satz->Abmessungen[3];
  if (satz->Querschnittstyp == 3)
    b = satz->Abmessungen[1] > 0.001 ? 2.0 * (satz->Abmessungen[0] - satz->Abmessungen[1])
                                     : 0.7853981633974483 * satz->Abmessungen[0];
  double As_min = b * r->d_eff * rho;
  if (lauf->eurocode_nad && nad->regel_as_min_balken == 1) As_min = nad->as_min_balken_unten;
  r->As_min_unten = r->As_min_oben = As_min;
  for (double* A : {&r->As_unten, &r->As_oben})
    if (*A > 0.01 && *A < As_min) {
      *A = As_min;
      r->Flags |= STB_KOMB_MINDESTBEWEHRUNG;
    }
}

void Select_Rissmoment_Kombinationen(StbQuerschnittsLauf* lauf) {
  StbBemessungsSatz* satz = lauf->satz;
  if (lauf->mindest_modus != 1 && lauf->mindest_modus != 2) return;
  const int n0 = lauf->n0;
  if (satz->Anzahl_Lastkombinationen < n0 + 2) return;
  bool positiv = false, negativ = false;
  for (int i = 0; i < n0; ++i) {
    const StbKombinationsErgebnis& r = satz->Kombinationsergebnisse[i];
    const StbLastkombination& L = satz->Lastkombinationen[i];
    const bool zaehlt =
        !(r.Flags & STB_KOMB_MINDEST_DRUCKGLIED) && std::max(r.As_unten, r.As_oben) > 0.005 &&
        (lauf->mindest_modus == 2 ||
         (!(r.Flags & (STB_KOMB_KLEINE_AUSMITTE | STB_KOMB_ZUG_KLEINE_AUSMITTE)) &&
          r.Dehnung_Punkt_max > 0.001));
    if (!zaehlt) continue;
    const double M = L.Faktor * L.M + L.Weitere[0] * L.Weitere[2];
    if (M > -0.001) positiv = true;
    if (M < 0.001) negativ = true;
  }
  if (!positiv) {
    satz->Lastkombinationen[n0] = satz->Lastkombinationen[n0 + 1];
    --satz->Anzahl_Lastkombinationen;
  }
  if (!negativ) --satz->Anzahl_Lastkombinationen;
}

double Get_Bewehrungsgrad(const StbBemessungsSatz* satz, double As_cm2) {
  if (satz->Bruttoflaeche <= 0.0) return 0.0;
  return As_cm2 / M2_CM2 / satz->Bruttoflaeche * 100.0;
}
