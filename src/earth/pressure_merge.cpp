// Merge of pressure distributions and the minimum earth pressure (see pressure_merge.h).
#include "earth/pressure_merge.h"
#include "earth/decimals.h"

#include "earth/coefficients.h"
#include "earth/working_profile.h"
#include "base/allocation.h"
#include "base/plane_geometry.h"
#include "base/rounding.h"
#include "base/same_depth.h"
#include "base/string_tools.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace {

using earth::R;
double Tan(double grad) { return std::tan(grad * Grad_Zu_Bogen); }

// A row has height when its top and bottom are two depths (`Gleiche_Tiefe`).
bool Hat_Hoehe(const ErddruckBand& b) { return !Gleiche_Tiefe(b.z_oben, b.z_unten); }

// Value of the pair p of row b at depth z (linear between top and bottom). A depth beyond the
// row (by less than the tolerance of one depth, where the row's end and a band's end are one
// depth) takes the value at the row's end: a row is never extrapolated.
double Wert_Bei(const ErddruckBand& b, const double* p, double z) {
  const double h = b.z_unten - b.z_oben;
  if (h == 0.0) return p[0];
  const double lo = std::min(b.z_oben, b.z_unten), hi = std::max(b.z_oben, b.z_unten);
  return p[0] + (p[1] - p[0]) * (std::clamp(z, lo, hi) - b.z_oben) / h;
}

// The common depths of a set of rows, ascending, no two of them one depth: a depth is listed
// unless one listed before is the same depth (the first listed stands for both). A row covers
// the bands from the listed depth nearest its top to that nearest its bottom, so that each row
// end belongs to exactly one listed depth and the bands of a row follow each other without gap
// or overlap, however close its ends lie to other depths.
class Tiefenliste {
 public:
  void Hinzu(double z) {
    for (double v : t_)
      if (Gleiche_Tiefe(v, z)) return;
    t_.push_back(z);
  }
  void Sortieren() { std::sort(t_.begin(), t_.end()); }
  std::size_t Baender() const { return t_.size() < 2 ? 0 : t_.size() - 1; }
  double Oben(std::size_t k) const { return t_[k]; }
  double Unten(std::size_t k) const { return t_[k + 1]; }
  // The bands a row covers: from band `von` up to, without, band `bis`.
  struct Bereich {
    std::size_t von = 0, bis = 0;
    bool Deckt(std::size_t k) const { return von <= k && k < bis; }
  };
  Bereich Von(const ErddruckBand& b) const {
    return {Naechste(std::min(b.z_oben, b.z_unten)), Naechste(std::max(b.z_oben, b.z_unten))};
  }
  bool Deckt(const ErddruckBand& b, std::size_t k) const { return Von(b).Deckt(k); }

 private:
  std::size_t Naechste(double z) const {
    std::size_t beste = 0;
    for (std::size_t i = 1; i < t_.size(); ++i)
      if (std::fabs(t_[i] - z) < std::fabs(t_[beste] - z)) beste = i;
    return beste;
  }
  std::vector<double> t_;
};

// The additive pairs of a row, in one list so that every operation treats all of them.
using Paar = double (ErddruckBand::*)[2];
constexpr Paar Additive_Paare[] = {
    &ErddruckBand::sigma_eff, &ErddruckBand::sigma, &ErddruckBand::horizontal_last,
    &ErddruckBand::e_c,       &ErddruckBand::e_ph,  &ErddruckBand::e_pv,
    &ErddruckBand::e_Hh,      &ErddruckBand::e_Hv,  &ErddruckBand::e_seite,
    &ErddruckBand::e_ruhe,    &ErddruckBand::e_h,   &ErddruckBand::e_v,
    &ErddruckBand::e_w,       &ErddruckBand::e_L};

// The band takes the input's citation text k (equation and source).
void Zitat_Uebernehmen(ErddruckBand& band, const ErddruckBand& ein, int k) {
  Free_And_Null(&band.zitat_gleichung[k]);
  Free_And_Null(&band.zitat_quelle[k]);
  band.zitat_gleichung[k] = Dup_String(ein.zitat_gleichung[k]);
  band.zitat_quelle[k] = Dup_String(ein.zitat_quelle[k]);
}

// Larger coefficient; with a strictly larger value above 0.05 the input's citation k comes too.
void Beiwert_Falten(ErddruckBand& band, const ErddruckBand& ein, double ErddruckBand::*feld, int k) {
  if (ein.*feld > band.*feld) {
    const bool zitat = ein.*feld > 0.05;
    band.*feld = ein.*feld;
    if (zitat) Zitat_Uebernehmen(band, ein, k);
  }
}

double Betragsgroesser(double band, double ein) {
  return std::fabs(ein) >= std::fabs(band) ? ein : band;
}

// Folds input row `ein` into the band [za, zb]; `erster` tells whether it is the first input.
void Falten(ErddruckBand& band, const ErddruckBand& ein, double za, double zb, bool erster) {
  band.schicht = ein.schicht < 0 ? -1 : ein.schicht;
  band.c_eff = std::max(band.c_eff, ein.c_eff);
  band.theta = std::max(band.theta, ein.theta);
  for (int e = 0; e < 2; ++e) {
    band.f1[e] = std::max(band.f1[e], ein.f1[e]);
    band.f2[e] = std::max(band.f2[e], ein.f2[e]);
  }
  band.Kgh_min = std::max(band.Kgh_min, ein.Kgh_min);
  band.Kph_cal = std::max(band.Kph_cal, ein.Kph_cal);
  band.KHh_cal = std::max(band.KHh_cal, ein.KHh_cal);
  band.f_beta = std::max(band.f_beta, ein.f_beta);
  band.q_bezug = std::max(band.q_bezug, ein.q_bezug);
  band.alpha = Betragsgroesser(band.alpha, ein.alpha);
  band.delta = Betragsgroesser(band.delta, ein.delta);
  band.delta0 = Betragsgroesser(band.delta0, ein.delta0);
  Beiwert_Falten(band, ein, &ErddruckBand::Kagh, 0);
  Beiwert_Falten(band, ein, &ErddruckBand::K0gh, 1);
  Beiwert_Falten(band, ein, &ErddruckBand::Kch, 4);
  Beiwert_Falten(band, ein, &ErddruckBand::Kaph, 0);
  Beiwert_Falten(band, ein, &ErddruckBand::K0ph, 1);
  Beiwert_Falten(band, ein, &ErddruckBand::KaHh, 2);
  Beiwert_Falten(band, ein, &ErddruckBand::K0Hh, 3);
  // Two overlapping inputs: the mark of the first one no longer describes the sum.
  band.mindest = erster ? ein.mindest : 0;
  for (Paar p : Additive_Paare) {
    (band.*p)[0] += Wert_Bei(ein, ein.*p, za);
    (band.*p)[1] += Wert_Bei(ein, ein.*p, zb);
  }
}

// Index of the layer whose depth range (from the profile's top depth) contains z, its limits
// taken as one depth with z within the tolerance; the last layer when none does; -1 without
// layers.
int Schicht_Bei(const Bodenprofil* p, double z) {
  if (p->n_schichten < 1) return -1;
  double oben = p->z_oben;
  for (int i = 0; i < p->n_schichten; ++i) {
    const double unten = oben + p->schichten[i].dicke;
    if (!Tiefer_Als(oben, z) && !Tiefer_Als(z, unten)) return i;
    oben = unten;
  }
  return p->n_schichten - 1;
}

// Wall inclination α and wall friction |δ| of the layer at depth z (0, 0 without layers).
void Winkel_Bei(const Bodenprofil* p, double z, double* alpha, double* delta) {
  const int i = Schicht_Bei(p, z);
  *alpha = i < 0 ? 0.0 : p->schichten[i].alpha;
  *delta = i < 0 ? 0.0 : std::fabs(Get_Wandreibungswinkel(1, &p->schichten[i]));
}

// e_v of a raised row: the inclination of the earth pressure, without the part of a horizontal
// load that carries no vertical ordinate of its own.
void Vertikal_Neu(ErddruckBand& b, double alpha, double delta) {
  for (int e = 0; e < 2; ++e) {
    const double h = R(b.e_Hv[e], 2) == 0.0 ? b.e_h[e] - b.e_Hh[e] : b.e_h[e];
    b.e_v[e] = -h * Tan(alpha - delta);
  }
}

// Row of the excess of the minimum over e_h; an end with a negative excess moves to the depth
// where the excess is 0. false when the excess nowhere rounds above 0.
bool Mindestzeile(const Bodenprofil* p, const ErddruckBand& band, const double* e_min, double K_min,
                  ErddruckBand* zeile) {
  double ex[2] = {e_min[0] - band.e_h[0], e_min[1] - band.e_h[1]};
  if (!(R(ex[0], 3) > 0.0 || R(ex[1], 3) > 0.0)) return false;
  double za = band.z_oben, zb = band.z_unten;
  // Only an end with a negative excess moves, and then the two excesses differ in sign.
  auto z_null = [&] { return za + (zb - za) * ex[0] / (ex[0] - ex[1]); };
  if (R(ex[0], 3) < 0.0) {
    za = z_null();
    ex[0] = 0.0;
  } else if (R(ex[1], 3) < 0.0) {
    zb = z_null();
    ex[1] = 0.0;
  }
  Init_ErddruckBand(1, zeile);
  zeile->schicht = band.schicht;
  zeile->z_oben = za;
  zeile->z_unten = zb;
  zeile->Kgh_cal = K_min;
  zeile->Kgh_min = K_min;
  double alpha = 0.0, delta = 0.0;
  Winkel_Bei(p, (za + zb) / 2.0, &alpha, &delta);
  zeile->alpha = alpha;
  zeile->delta = delta;
  zeile->delta0 = band.delta0;
  // Each share inclined as its soil rows: the active share by the wall friction δ_a, the at-rest
  // share by the at-rest pressure's own inclination δ_0 (0 on level ground, DIN 4085:2017 8.1).
  const double a = Aktivanteil(p);
  const double neigung = a * Tan(alpha - delta) + (1.0 - a) * Tan(alpha - std::fabs(band.delta0));
  for (int e = 0; e < 2; ++e) {
    zeile->e_h[e] = ex[e];
    zeile->e_v[e] = -ex[e] * neigung;
  }
  zeile->z_angriff = Calc_Angriffspunkt(zeile);
  return true;
}

// Checks one band against the minimum earth pressure; appends the band (or its two parts) to
// `aus` and the excess row to `mindest` when asked for.
void Mindest_Pruefen(const Bodenprofil* p, ErddruckBand band, std::vector<ErddruckBand>& aus,
                     std::vector<ErddruckBand>* mindest) {
  const double za = band.z_oben, zb = band.z_unten;
  const double mitte = (za + zb) / 2.0;
  const int i = Schicht_Bei(p, mitte);
  double alpha = 0.0, delta = 0.0;
  Winkel_Bei(p, mitte, &alpha, &delta);
  const double K_min = i < 0 ? (p->mindesterddruck >= 0.0 ? p->mindesterddruck : 0.0)
                             : Calc_Kgh_Mindest(p, &p->schichten[i]);
  band.Kgh_min = K_min;

  const double f = p->mindest_faktor, z1 = p->verdichtung_z1, z2 = p->verdichtung_z2;
  double e_min[2];
  for (int e = 0; e < 2; ++e) e_min[e] = band.sigma_eff[e] * f * K_min;
  // Compaction pressure down to z_2 (negative: to the foot).
  if (z2 < 0.0 || !Tiefer_Als(zb, z2))
    for (double& e : e_min) e = std::max(e, f * p->verdichtungserddruck);
  // Above z_1 the minimum grows linearly from the surface.
  if (R(z1 - za, 2) > 0.0) e_min[0] *= za / z1;
  if (R(z1 - zb, 2) > 0.0) e_min[1] *= zb / z1;

  if (mindest) {
    ErddruckBand zeile;
    if (Mindestzeile(p, band, e_min, K_min, &zeile)) mindest->push_back(zeile);
  }

  auto anheben = [&](ErddruckBand& b) {
    b.e_h[0] = std::max(b.e_h[0], e_min[0]);
    b.e_h[1] = std::max(b.e_h[1], e_min[1]);
    Vertikal_Neu(b, alpha, delta);
  };
  const double d_oben = e_min[0] - band.e_h[0], d_unten = e_min[1] - band.e_h[1];
  double x = 0.0, y = 0.0;
  const int parallel = Intersect_Lines(band.e_h[0], za, band.e_h[1], zb, e_min[0], za, e_min[1], zb, &x, &y);
  if (parallel) {
    if (R(d_oben, 3) > 0.0 || R(d_unten, 3) > 0.0) anheben(band);
    aus.push_back(band);
    return;
  }
  const bool innen = R(za - y, 2) < 0.0 && R(y - zb, 2) < 0.0;
  if (!innen) {
    // No crossing within the band: one line lies above the other over the whole band. The
    // minimum governs where it is the larger one at the band's middle, whichever side of the
    // band the lines cross on.
    if (R((d_oben + d_unten) / 2.0, 3) > 0.0) {
      band.e_c[0] = band.e_c[1] = 0.0;
      anheben(band);
    }
    aus.push_back(band);
    return;
  }

  // Crossing inside: two rows, the minimum governing on one side of the crossing.
  ErddruckBand oben{}, unten{};
  Init_ErddruckBand(1, &oben);
  Init_ErddruckBand(1, &unten);
  Copy_ErddruckBand(&oben, &band);
  Copy_ErddruckBand(&unten, &band);
  Free_ErddruckBand_Texte(&band);
  oben.z_unten = y;
  unten.z_oben = y;
  for (Paar q : Additive_Paare) {
    const double w = Wert_Bei(band, band.*q, y);
    (oben.*q)[1] = w;
    (unten.*q)[0] = w;
  }
  const bool min_oben = d_oben > 0.0;
  (min_oben ? oben : unten).e_c[0] = 0.0;
  (min_oben ? oben : unten).e_c[1] = 0.0;
  oben.e_h[0] = std::max(band.e_h[0], e_min[0]);
  oben.e_h[1] = x;
  unten.e_h[0] = x;
  unten.e_h[1] = std::max(band.e_h[1], e_min[1]);
  // The part where the minimum governs takes the inclination of the minimum; the other part
  // keeps its producer's vertical ordinates (interpolated above).
  Vertikal_Neu(min_oben ? oben : unten, alpha, delta);
  aus.push_back(oben);
  aus.push_back(unten);
}

}  // namespace

double Calc_Kgh_Mindest(const Bodenprofil* profil, const Bodenschicht* s) {
  if (profil->mindesterddruck >= 0.0) return profil->mindesterddruck;
  const double delta = std::fabs(Get_Wandreibungswinkel(1, s));
  // The ratio δ/φ of the layer is kept at φ = 40°; without friction angle there is no ratio
  // and the wall friction is left out (the larger coefficient).
  const double delta40 = R(s->phi, 2) > 0.0 ? delta * 40.0 / s->phi : 0.0;
  return Calc_Kgh_MuellerBreslau(1, s->alpha, 0.0, delta40, 40.0);
}

int Merge_ErddruckBaender(int mit_mindest, const Bodenprofil* p, const ErddruckParameter* /*parameter*/,
                          int n, ErddruckBand** baender, int* n_mindest, ErddruckBand** mindest) {
  if (n_mindest) *n_mindest = 0;
  if (mindest) *mindest = nullptr;
  if (n < 1 || !baender || !*baender) return 0;
  const ErddruckBand* ein = *baender;

  // Common depths: the limits of every row of non-zero height.
  Tiefenliste t;
  double z_min = 0.0, z_max = 0.0;
  bool erste = true;
  for (int k = 0; k < n; ++k) {
    if (!Hat_Hoehe(ein[k])) continue;
    t.Hinzu(ein[k].z_oben);
    t.Hinzu(ein[k].z_unten);
    const double lo = std::min(ein[k].z_oben, ein[k].z_unten), hi = std::max(ein[k].z_oben, ein[k].z_unten);
    z_min = erste ? lo : std::min(z_min, lo);
    z_max = erste ? hi : std::max(z_max, hi);
    erste = false;
  }
  // The compaction depths split bands; outside the rows' range they would add rows of their
  // own beyond the distribution (below the wall foot), so they count only inside it.
  for (double z : {p->verdichtung_z1, p->verdichtung_z2})
    if (!erste && z >= 0.0 && z > z_min && z < z_max) t.Hinzu(z);
  t.Sortieren();

  std::vector<Tiefenliste::Bereich> bereich(static_cast<std::size_t>(n));
  for (int j = 0; j < n; ++j)
    if (Hat_Hoehe(ein[j])) bereich[std::size_t(j)] = t.Von(ein[j]);

  std::vector<ErddruckBand> aus, min_zeilen;
  for (std::size_t k = 0; k < t.Baender(); ++k) {
    const double za = t.Oben(k), zb = t.Unten(k);
    ErddruckBand band;
    Init_ErddruckBand(1, &band);
    band.z_oben = za;
    band.z_unten = zb;
    bool erster = true;
    for (int j = 0; j < n; ++j) {
      const ErddruckBand& e = ein[j];
      if (!bereich[std::size_t(j)].Deckt(k)) continue;
      Falten(band, e, za, zb, erster);
      erster = false;
    }
    if (mit_mindest)
      Mindest_Pruefen(p, band, aus, n_mindest && mindest ? &min_zeilen : nullptr);
    else
      aus.push_back(band);
  }

  const double a = Aktivanteil(p);
  for (ErddruckBand& b : aus) {
    b.Kgh_cal = b.K0gh * (1.0 - a) + b.Kagh * a;
    // Parts that the minimum check must not touch.
    for (int e = 0; e < 2; ++e) {
      b.e_h[e] += b.e_w[e];
      b.e_v[e] += b.e_L[e];
      b.e_w[e] = b.e_L[e] = 0.0;
    }
    b.z_angriff = Calc_Angriffspunkt(&b);
  }

  Free_ErddruckBaender(n, baender);
  const int m = int(aus.size());
  if (m > 0) {
    *baender = static_cast<ErddruckBand*>(Realloc_Or_Exit(nullptr, sizeof(ErddruckBand) * std::size_t(m), 0));
    std::copy(aus.begin(), aus.end(), *baender);  // the texts move with the rows
  }
  if (n_mindest && mindest && !min_zeilen.empty()) {
    *n_mindest = int(min_zeilen.size());
    *mindest = static_cast<ErddruckBand*>(
        Realloc_Or_Exit(nullptr, sizeof(ErddruckBand) * min_zeilen.size(), 0));
    std::copy(min_zeilen.begin(), min_zeilen.end(), *mindest);
  }
  return m;
}

namespace {

// The row of a distribution that covers band k of the list t; null when none does.
const ErddruckBand* Zeile_Fuer(int n, const ErddruckBand* r, const Tiefenliste& t, std::size_t k) {
  for (int i = 0; i < n; ++i)
    if (Hat_Hoehe(r[i]) && t.Deckt(r[i], k)) return &r[i];
  return nullptr;
}

}  // namespace

ErddruckBand Cut_ErddruckBand(const ErddruckBand& q, double za, double zb) {
  ErddruckBand s;
  Init_ErddruckBand(1, &s);
  Copy_ErddruckBand(&s, &q);
  s.z_oben = za;
  s.z_unten = zb;
  for (Paar p : Additive_Paare) {
    (s.*p)[0] = Wert_Bei(q, q.*p, za);
    (s.*p)[1] = Wert_Bei(q, q.*p, zb);
  }
  s.z_angriff = Calc_Angriffspunkt(&s);
  return s;
}

int Envelope_ErddruckBaender(int n_a, const ErddruckBand* a, int n_b, const ErddruckBand* b,
                             ErddruckBand** ergebnis) {
  *ergebnis = nullptr;
  if (!a) n_a = 0;
  if (!b) n_b = 0;
  Tiefenliste t;
  for (int k = 0; k < n_a; ++k)
    if (Hat_Hoehe(a[k])) {
      t.Hinzu(a[k].z_oben);
      t.Hinzu(a[k].z_unten);
    }
  for (int k = 0; k < n_b; ++k)
    if (Hat_Hoehe(b[k])) {
      t.Hinzu(b[k].z_oben);
      t.Hinzu(b[k].z_unten);
    }
  t.Sortieren();

  std::vector<ErddruckBand> aus;
  for (std::size_t k = 0; k < t.Baender(); ++k) {
    const double za = t.Oben(k), zb = t.Unten(k);
    const ErddruckBand* ra = Zeile_Fuer(n_a, a, t, k);
    const ErddruckBand* rb = Zeile_Fuer(n_b, b, t, k);
    if (!ra || !rb) {
      if (ra || rb) aus.push_back(Cut_ErddruckBand(ra ? *ra : *rb, za, zb));
      continue;
    }
    const double ea[2] = {Wert_Bei(*ra, ra->e_h, za), Wert_Bei(*ra, ra->e_h, zb)};
    const double eb[2] = {Wert_Bei(*rb, rb->e_h, za), Wert_Bei(*rb, rb->e_h, zb)};
    const double d0 = eb[0] - ea[0], d1 = eb[1] - ea[1];
    const bool b_oben = R(d0, 3) > 0.0, b_unten = R(d1, 3) > 0.0;
    const bool a_oben = R(d0, 3) < 0.0, a_unten = R(d1, 3) < 0.0;
    if (!(b_oben && a_unten) && !(a_oben && b_unten)) {
      // One line is nowhere below the other.
      aus.push_back(Cut_ErddruckBand(b_oben || b_unten ? *rb : *ra, za, zb));
      continue;
    }
    const double y = za + (zb - za) * d0 / (d0 - d1);
    if (R(y - za, 2) > 0.0 && R(zb - y, 2) > 0.0) {
      aus.push_back(Cut_ErddruckBand(b_oben ? *rb : *ra, za, y));
      aus.push_back(Cut_ErddruckBand(b_oben ? *ra : *rb, y, zb));
      continue;
    }
    // Crossing at a band end: no band thinner than the depths' two decimals; the row larger at
    // the middle, each end raised to the larger ordinate.
    ErddruckBand s = Cut_ErddruckBand(R(d0 + d1, 3) > 0.0 ? *rb : *ra, za, zb);
    s.e_h[0] = std::max(ea[0], eb[0]);
    s.e_h[1] = std::max(ea[1], eb[1]);
    s.z_angriff = Calc_Angriffspunkt(&s);
    aus.push_back(s);
  }

  const int m = int(aus.size());
  if (m > 0) {
    *ergebnis = static_cast<ErddruckBand*>(Realloc_Or_Exit(nullptr, sizeof(ErddruckBand) * std::size_t(m), 0));
    std::copy(aus.begin(), aus.end(), *ergebnis);  // the texts move with the rows
  }
  return m;
}
