// Earth pressure of one surcharge item (see surcharge_pressure.h).
#include "earth/surcharge_pressure.h"
#include "earth/decimals.h"
#include "earth/pressure_merge.h"

#include "earth/citation_texts.h"
#include "earth/coefficients.h"
#include "earth/trial_wedge.h"
#include "earth/surcharge_rows.h"
#include "earth/wall_intersection.h"
#include "earth/wedge_ground.h"
#include "earth/working_profile.h"
#include "base/allocation.h"
#include "base/plane_geometry.h"
#include "base/rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using earth::R;

// The load band: depths z[0..3] with the load ordinates q (kN/m²) and the ordinates h of the
// horizontal load at them; sections rising z0–z1, constant z1–z2, falling z2–z3.
struct Band {
  double z[4];
  double q[4];
  double h[4];
};

// Ordinate of the band at depth Z on the section j .. j + 1 (Z within it).
double Auf_Abschnitt(const Band& b, const double* v, int j, double Z) {
  const double za = b.z[j], ze = b.z[j + 1];
  if (R(ze - za, 5) == 0.0)
    return R(v[j] - v[j + 1], 5) == 0.0 ? v[j] : std::copysign(Unbegrenzt, Z);
  // One end may be the marker of an unbounded depth; the line then is flat towards it.
  return v[j] + (v[j + 1] - v[j]) * ((Z - za) / (ze - za));
}

// Value of the distribution at depth Z for point k moved down to Z (the band starts above the
// wall top): the first section from k on that reaches Z.
double Wert_Abwaerts(const Band& b, const double* v, int k, double Z) {
  for (int j = std::min(k, 2); j < 3; ++j)
    if (b.z[j + 1] >= Z) return Auf_Abschnitt(b, v, j, Z);
  return v[3];
}

// The same for point k moved up to Z (the band reaches below the foot).
double Wert_Aufwaerts(const Band& b, const double* v, int k, double Z) {
  for (int j = std::max(k, 1); j > 0; --j)
    if (b.z[j - 1] <= Z) return Auf_Abschnitt(b, v, j - 1, Z);
  return v[0];
}

// Cuts the band to the wall top and foot (depths compared at 2 decimals).
void Band_Schneiden(Band& b, double oben, double fuss) {
  const Band alt = b;
  for (int k = 0; k < 4; ++k) {
    if (R(alt.z[k] - oben, 2) < 0.0) {
      b.z[k] = oben;
      b.q[k] = Wert_Abwaerts(alt, alt.q, k, oben);
      b.h[k] = Wert_Abwaerts(alt, alt.h, k, oben);
    } else if (R(alt.z[k] - fuss, 2) > 0.0) {
      b.z[k] = fuss;
      b.q[k] = Wert_Aufwaerts(alt, alt.q, k, fuss);
      b.h[k] = Wert_Aufwaerts(alt, alt.h, k, fuss);
    }
  }
}

// Load at depth: the base from the near to the far point against the wall's back face, which
// runs down from the wall top at x = 0 layer by layer. The near point moves to the crossing
// when the face cuts the base behind it. False when the load lies wholly in front of the face.
bool Fundament_Schneiden(const Bodenprofil* p, double zO, Bodenlast& last, bool a_da, bool b_da) {
  const double t = last.tiefe;
  double xs[2] = {a_da ? last.anfang : -Unbegrenzt, b_da ? last.ende : Unbegrenzt};
  double zs[2] = {a_da ? t + last.tiefe_nah : t, b_da ? t + last.tiefe_fern : t};
  double xw = 0.0, zw = zO;
  for (int i = 0; i < p->n_schichten; ++i) {
    const Bodenschicht& s = p->schichten[i];
    const double xu = xw - s.dicke * std::tan(s.alpha * Grad_Zu_Bogen), zu = zw + s.dicke;
    if (s.dicke > 0.001) {
      const double wx[2] = {xw, xu}, wz[2] = {zw, zu};
      double x = 0.0, z = 0.0;
      if (Intersect_Segments_Exact(&x, &z, xs, zs, wx, wz) == 1) {
        if (b_da && R(x - last.ende, 3) >= 0.0) return false;
        if (x > xs[0]) {
          xs[0] = x;
          zs[0] = z;
        }
      }
    }
    xw = xu;
    zw = zu;
  }
  last.anfang = xs[0];
  last.tiefe_nah = zs[0] - t;
  return true;
}

// Deepens the deepest working layer far below the foot (lines searched towards the wall must
// find layers) and splits the layer holding the foot there.
void Profil_Vertiefen(Bodenprofil* p, double fuss) {
  if (p->n_schichten < 1) return;
  p->schichten[p->n_schichten - 1].dicke += std::max(1000.0, 3.0 * fuss);
  Split_Bodenschicht_Tiefe(fuss);
}

// Linear distribution over one section replaced by the equivalent trapezoid of the band:
// mean ordinate m over the band, rising from 0 and falling to 0 over the outer sections.
struct Abschnitt_Zeilen {
  int von = 0, bis = 0;  // rows [von, bis) of the section
};

double Trapez_Ordinate(const Band& b, int abschnitt, double m, double z) {
  switch (abschnitt) {
    case 0:
      return R(b.z[1] - b.z[0], 5) == 0.0 ? std::copysign(Unbegrenzt, z)
                                          : m * (z - b.z[0]) / (b.z[1] - b.z[0]);
    case 1: return m;
    default:
      return R(b.z[3] - b.z[2], 5) == 0.0 ? std::copysign(Unbegrenzt, z)
                                          : m * (b.z[3] - z) / (b.z[3] - b.z[2]);
  }
}

void Ersatztrapez(ErddruckBand* rows, const Abschnitt_Zeilen* abschnitte, const Band& b,
                  int seite, int verteilung) {
  const double laenge = (b.z[1] - b.z[0] + b.z[3] - b.z[2]) / 2.0 + (b.z[2] - b.z[1]);
  const int n = abschnitte[2].bis;
  for (double(ErddruckBand::*paar)[2] : {&ErddruckBand::e_h, &ErddruckBand::e_ph, &ErddruckBand::e_Hh,
                                         &ErddruckBand::e_seite, &ErddruckBand::e_ruhe}) {
    double kraft = 0.0;
    for (int i = 0; i < n; ++i) {
      const double* e = (rows[i].*paar);
      kraft += (e[0] + e[1]) / 2.0 * (rows[i].z_unten - rows[i].z_oben);
    }
    const double m = kraft != 0.0 && laenge > 0.0 ? kraft / laenge : 0.0;
    for (int j = 0; j < 3; ++j)
      for (int i = abschnitte[j].von; i < abschnitte[j].bis; ++i) {
        double* e = (rows[i].*paar);
        e[0] = m == 0.0 ? 0.0 : Trapez_Ordinate(b, j, m, rows[i].z_oben);
        e[1] = m == 0.0 ? 0.0 : Trapez_Ordinate(b, j, m, rows[i].z_unten);
      }
  }
  // The vertical ordinates follow the new horizontal ones at each row's own inclination.
  for (int i = 0; i < n; ++i) {
    ErddruckBand& r = rows[i];
    const double tv = std::tan((seite != 0 ? r.alpha - r.delta : r.alpha + r.delta) * Grad_Zu_Bogen);
    // The horizontal load of shape 5 has no vertical part.
    const bool H_vertikal = verteilung != 5;
    for (int e = 0; e < 2; ++e) {
      r.e_pv[e] = std::fabs(r.e_ph[e]) >= Unbegrenzt ? r.e_ph[e] : -r.e_ph[e] * tv;
      r.e_Hv[e] = !H_vertikal || std::fabs(r.e_Hh[e]) >= Unbegrenzt ? 0.0 : -r.e_Hh[e] * tv;
      r.e_v[e] = r.e_pv[e] + r.e_Hv[e];
    }
  }
}

void Keine_Zeilen(ErddruckBand** baender) {
  std::free(*baender);
  *baender = nullptr;
}

// 7. Band top from the near edge: where the lines from the edge (friction line, sliding
// surface) meet the wall; the surface or the base of the load where the load starts at the
// wall. Returns whether the top comes from the edge; `gleitlinie` whether z2 is the depth of
// the near edge's sliding line.
bool Band_Oben(Band& band, int seite, int art, const Bodenlast& last, const Bodenprofil& p, double a,
               double t, double tA, bool* gleitlinie) {
  double* z = band.z;
  *gleitlinie = false;
  if (R(a - 0.005, 3) > 0.0 || last.art > 0) {
    double r = 0.0;
    const double zr = Find_Wandschnitt_Reibung(seite, art, &r, a, t + tA);
    *gleitlinie = !(r > 0.0);
    if (r > 0.0) {
      z[0] = (1.0 + r) * zr;
      z[1] = (1.0 + 2.0 * r) * zr;
    } else {
      z[0] = zr;
      z[1] = Find_Wandschnitt_Gleitflaeche(seite, art, nullptr, a, t + tA);
    }
    return true;
  }
  if (last.art == 0) {
    z[0] = z[1] = p.z_oben;
  } else {
    z[0] = z[1] = t + tA;
  }
  return false;
}

// 8. Band bottom from the far edge (unbounded for an open or very wide strip). Returns whether
// the bottom comes from the edge.
bool Band_Unten(Band& band, int seite, int art, int form, double a, double b, bool a_da, bool b_da, double t,
                double tB) {
  double* z = band.z;
  if (!b_da || R(b - a, 3) > 99.0) {
    z[2] = z[3] = Unbegrenzt;
    return false;
  }
  if (!a_da && form != 1 && form != 4 && form != 5) {
    z[2] = Find_Wandschnitt_Gleitflaeche(seite, art, nullptr, b, t + tB);
    z[3] = 1.5 * z[2];
  } else {
    z[2] = Find_Wandschnitt_Reibung(seite, art, nullptr, b, t + tB);
    z[3] = Find_Wandschnitt_Gleitflaeche(seite, art, nullptr, b, t + tB);
  }
  return true;
}

// 10. Ordinates of the shape per unit intensity (u); the load q = p · u, the horizontal load
// h = H / (b − a) · u over the strip's width.
void Band_Ordinaten(Band& band, int verteilung, const Bodenlast& last, double breite, double H, double a,
                    double b, bool b_da) {
  double* z = band.z;
  const double hoehe = z[3] - z[0];
  double u[4];
  switch (verteilung) {
    case 1:
    case 5:
    case 7: {
      const double q0 = breite / hoehe;
      u[0] = u[1] = u[2] = u[3] = q0;
      break;
    }
    case 4:
      u[0] = u[1] = last.form_faktor[0];
      u[2] = u[3] = last.form_faktor[1];
      break;
    case 6: {
      const double q0 = breite / hoehe;
      const double rho = b_da && b > 0.0 ? std::max(a, 0.0) / b : 0.0;
      u[0] = u[1] = (1.0 + rho) * q0;
      u[2] = u[3] = (1.0 - rho) * q0;
      break;
    }
    case 8:
      u[0] = u[1] = 2.0 * breite / hoehe;
      u[2] = u[3] = 0.0;
      break;
    default:
      if (Get_Auflast_Dreieck()) {
        z[2] = z[1];
        const double spitze = 2.0 * breite / hoehe;
        u[0] = 0.0;
        u[1] = u[2] = spitze;
        u[3] = 0.0;
      } else {
        u[0] = 0.0;
        u[1] = u[2] = 1.0;
        u[3] = 0.0;
      }
      break;
  }
  if (!(verteilung == 0 || verteilung == 2 || verteilung == 3 || verteilung > 8 || verteilung < 0)) {
    z[1] = z[0];
    z[2] = z[3];
  }
  const double Hq = breite > 0.0 ? H / breite : 0.0;
  for (int k = 0; k < 4; ++k) {
    band.q[k] = last.intensitaet * u[k];
    band.h[k] = Hq * u[k];
  }
}

// 13. Rows of the three sections of the band (rising, constant, falling) into the caller's
// array of `kapazitaet` rows; returns their number.
int Abschnitte_Berechnen(ErddruckBand* rows, int kapazitaet, Abschnitt_Zeilen* abschnitte, const Band& band,
                         int seite, int verfahren, int verteilung, double beta, int band_modus, const Bodenprofil& p) {
  Init_ErddruckBand(kapazitaet, rows);
  const double* z = band.z;
  int n = 0;
  for (int j = 0; j < 3; ++j) {
    abschnitte[j].von = n;
    if (R(z[j + 1] - z[j], 2) > 0.0)
      n = Calc_Erddruck_Auflast_Abschnitt(seite, verfahren, verteilung, z[j], z[j + 1], band.q[j], band.q[j + 1],
                                          band.h[j], band.h[j + 1], beta, band_modus, p.n_schichten, p.schichten,
                                          n, rows);
    abschnitte[j].bis = n;
  }
  return n;
}

// Band depths closer than this are one depth (m): a section shorter than it gives rows the
// report cannot tell apart (two decimals) and elements of the wall's beam too short to solve.
constexpr double Band_Toleranz = 0.02;

// Merges band depths closer than the tolerance: each run of depths whose neighbours lie closer
// becomes one depth, the wall's top or foot where the run holds it (a depth near them moves onto
// them first), else the middle of the run, or with z2_halten its depth z2 where the run holds it
// (the near edge's sliding line, where the rule of a load from its near edge meets the strip
// whose lines just meet). Runs then lie at least the tolerance apart. A band shorter than the
// tolerance as a whole is kept as it is. The ordinates are set later on the merged depths.
void Band_Zusammenfassen(Band& band, double oben, double fuss, bool z2_halten = false) {
  Band b = band;
  double* z = b.z;
  for (int k = 0; k < 4; ++k) {
    if (z[k] >= Unbegrenzt) continue;
    if (std::fabs(z[k] - oben) < Band_Toleranz) z[k] = oben;
    else if (std::fabs(z[k] - fuss) < Band_Toleranz) z[k] = fuss;
  }
  for (int von = 0; von < 4;) {
    int bis = von;
    while (bis < 3 && z[bis + 1] < Unbegrenzt && z[bis + 1] - z[bis] < Band_Toleranz) ++bis;
    double m = z2_halten && von <= 1 && 1 <= bis ? z[1] : (z[von] + z[bis]) / 2.0;
    for (int k = von; k <= bis; ++k)
      if (z[k] == oben || z[k] == fuss) m = z[k];
    for (int k = von; k <= bis; ++k) z[k] = m;
    von = bis + 1;
  }
  if (z[3] >= Unbegrenzt || z[3] - z[0] >= Band_Toleranz) band = b;
}

// 11. β for the coefficients: the item's surface inclination; a strip at depth whose band comes
// from both edges takes the slope of its base.
double Band_Neigung(const Bodenlast& last, int band_modus, double breite, double tA, double tB) {
  if (band_modus == 2 && breite > 0.0 && last.art < 0) return std::atan((tA - tB) / breite) * Bogen_Zu_Grad;
  return last.neigung;
}

// The strip from the near edge a whose lines from both edges just meet: the far edge b* at which
// the friction line from it reaches the wall at z2, the depth of the near edge's sliding line
// (found by bisection between a and the far edge b, or, for a load unbounded beyond its near
// edge, a width doubled until it is bracketed, at most 99 m). The base of a load at depth runs
// from its near to its far depth. Returns b* (a narrower strip by 1e-9 m, whose lines cross),
// or −1 when there is none; tB_stern receives the base's extra depth at b*.
double Treffpunkt(int seite, int art, double a, double b, bool b_da, double t, double tA, double tB,
                  double z2, double* tB_stern) {
  if (!(z2 < Wandschnitt_Keiner)) return -1.0;
  auto tiefe = [&](double x) { return b_da && b > a ? tA + (tB - tA) * (x - a) / (b - a) : tA; };
  auto reibung = [&](double x) { return Find_Wandschnitt_Reibung(seite, art, nullptr, x, t + tiefe(x)); };
  double lo = a, hi = b_da && R(b - a, 3) <= 99.0 ? b : a + 1.0;
  while (reibung(hi) < z2) {
    if (b_da && R(b - a, 3) <= 99.0) return -1.0;
    if (hi - a >= 99.0) return -1.0;
    hi = a + std::min(99.0, 2.0 * (hi - a));
  }
  for (int i = 0; i < 100 && hi - lo > 1e-9; ++i) {
    const double m = 0.5 * (lo + hi);
    (reibung(m) < z2 ? lo : hi) = m;
  }
  if (!(lo - a > 0.001)) return -1.0;
  *tB_stern = tiefe(lo);
  return lo;
}

// Rows of the strip from a to b* whose lines just meet (Treffpunkt): the triangle of its load
// p·(b* − a) from z1 over its peak to the sliding line of b*, by the strip rule (the wedge
// factor), into a new array; returns their number. The rule's band may have moved its depths
// z1, z2 by less than the band tolerance (Band_Zusammenfassen); the triangle takes them, its
// peak at z2 raised so that it is nowhere below the one with its peak at z2_roh, the depth of
// the near edge's sliding line.
int Treffstreifen_Zeilen(ErddruckBand** rows, int kapazitaet, int seite, int art, int verfahren,
                         const Bodenlast& last, const Bodenprofil& p, const ErddruckParameter& par, double a,
                         double b_stern, double t, double tB_stern, double z1, double z2, double z2_roh) {
  Band band{};
  band.z[0] = z1;
  band.z[1] = band.z[2] = z2;
  band.z[3] = Find_Wandschnitt_Gleitflaeche(seite, art, nullptr, b_stern, t + tB_stern);
  if (!(band.z[3] < Wandschnitt_Keiner) || R(band.z[3] - band.z[2], 3) <= 0.0 || z2 < z1) return 0;
  Set_Auflast_Dreieck(true);
  const double breite = b_stern - std::max(a, 0.0);
  Band_Ordinaten(band, 0, last, breite, 0.0, a, b_stern, true);
  double f = 1.0;
  if (z2 > z2_roh && z2_roh > z1) f = (z2 - z1) / (z2_roh - z1);
  if (z2 < z2_roh && band.z[3] > z2_roh) f = (band.z[3] - z2) / (band.z[3] - z2_roh);
  for (double& q : band.q) q *= f;
  const double beta = Band_Neigung(last, 2, breite, last.tiefe_nah, tB_stern);
  int n = 0;
  if (R(band.z[3] - par.oben, 2) > 0.0 && R(band.z[0] - par.fuss, 2) < 0.0) {
    Band_Schneiden(band, par.oben, par.fuss);
    *rows = static_cast<ErddruckBand*>(
        Realloc_Or_Exit(nullptr, sizeof(ErddruckBand) * std::size_t(kapazitaet), 0));
    Abschnitt_Zeilen abschnitte[3];
    n = Abschnitte_Berechnen(*rows, kapazitaet, abschnitte, band, seite, verfahren, 0, beta, 2, p);
    if (last.verteilung_behalten == 0 && n > 0) Ersatztrapez(*rows, abschnitte, band, seite, 0);
  }
  Set_Auflast_Dreieck(false);
  return n;
}

// Replaces at end e of row r the vertical load's shares of active and at-rest pressure (alt) by
// (neu): e_ph, e_seite and e_ruhe by their differences, e_pv by them at the shares' inclinations
// t_a and t_0 (Auflast_Neigungen); the totals follow, the horizontal load's parts stay.
void Anteile_Ersetzen(ErddruckBand& r, int e, double a_alt, double r_alt, double a_neu, double r_neu,
                      double t_a, double t_0) {
  r.e_ph[e] += (a_neu - a_alt) + (r_neu - r_alt);
  r.e_pv[e] -= (a_neu - a_alt) * t_a + (r_neu - r_alt) * t_0;
  r.e_seite[e] += a_neu - a_alt;
  r.e_ruhe[e] += r_neu - r_alt;
  r.e_h[e] = r.e_ph[e] + r.e_Hh[e];
  r.e_v[e] = r.e_pv[e] + r.e_Hv[e];
}

// The value of pair `paar` at depth z: from the row that starts there or holds it (unten: read
// below z) or that ends there or holds it (read above z), so that a jump between rows is read on
// the side asked for; 0 where no row holds z. `zeile` (may be null) receives the row's index.
double Paar_Bei(const ErddruckBand* rows, int n, double z, bool unten, double (ErddruckBand::*paar)[2],
                int* zeile = nullptr) {
  if (zeile) *zeile = -1;
  for (int i = 0; i < n; ++i) {
    const ErddruckBand& r = rows[i];
    const double h = r.z_unten - r.z_oben;
    if (!(R(h, 5) > 0.0)) continue;
    const bool drin = unten ? R(z - r.z_oben, 5) >= 0.0 && R(z - r.z_unten, 5) < 0.0
                            : R(z - r.z_oben, 5) > 0.0 && R(z - r.z_unten, 5) <= 0.0;
    if (!drin) continue;
    if (zeile) *zeile = i;
    const double u = std::clamp((z - r.z_oben) / h, 0.0, 1.0);
    return (r.*paar)[0] + ((r.*paar)[1] - (r.*paar)[0]) * u;
  }
  return 0.0;
}

// The shares of e_h that are enveloped one by one: active and at rest.
constexpr double (ErddruckBand::*Anteile[2])[2] = {&ErddruckBand::e_seite, &ErddruckBand::e_ruhe};

// The depths of the envelope of the rule's rows and the meeting strip's (Huelle_Treffstreifen):
// the rows' own depths, and those of the strip and of the crossings of both (share by share)
// where they lie at least the band tolerance from the others, else moved to that distance
// (dropped where there is no room). The strip's peak lies on a depth of the rows; every depth
// dropped or moved is one where a share's envelope bends upwards (the strip's start and end, a
// crossing), so the line between its ordinates at two neighbouring depths lies on or above it.
std::vector<double> Huelle_Tiefen(const ErddruckBand* rows, int n, const ErddruckBand* dreieck, int n_d) {
  std::vector<double> fest, alle;
  auto tiefen = [](const ErddruckBand* r, int m, std::vector<double>& t) {
    for (int i = 0; i < m; ++i)
      if (R(r[i].z_unten - r[i].z_oben, 5) > 0.0) {
        t.push_back(r[i].z_oben);
        t.push_back(r[i].z_unten);
      }
  };
  tiefen(rows, n, fest);
  tiefen(dreieck, n_d, alle);
  alle.insert(alle.end(), fest.begin(), fest.end());
  std::sort(alle.begin(), alle.end());
  // Between neighbouring depths both are linear; a depth of the strip counts only beside a piece
  // where the strip lies above the rows.
  std::vector<double> kandidaten;
  bool darueber_vorher = false;
  for (std::size_t k = 0; k + 1 < alle.size(); ++k) {
    const double za = alle[k], zb = alle[k + 1];
    bool darueber = false;
    if (zb - za > 1e-9)
      for (auto paar : Anteile) {
        const double d0 = Paar_Bei(rows, n, za, true, paar) - Paar_Bei(dreieck, n_d, za, true, paar);
        const double d1 = Paar_Bei(rows, n, zb, false, paar) - Paar_Bei(dreieck, n_d, zb, false, paar);
        if (R(d0, 5) < 0.0 || R(d1, 5) < 0.0) darueber = true;
        if ((R(d0, 5) > 0.0 && R(d1, 5) < 0.0) || (R(d0, 5) < 0.0 && R(d1, 5) > 0.0))
          kandidaten.push_back(za + (zb - za) * d0 / (d0 - d1));
      }
    if (darueber || darueber_vorher) kandidaten.push_back(za);
    if (darueber) kandidaten.push_back(zb);
    darueber_vorher = darueber;
  }
  std::sort(fest.begin(), fest.end());
  fest.erase(std::unique(fest.begin(), fest.end(), [](double x, double y) { return R(x - y, 5) == 0.0; }),
             fest.end());
  std::sort(kandidaten.begin(), kandidaten.end());
  for (double c : kandidaten) {
    const auto naechste = std::lower_bound(fest.begin(), fest.end(), c);
    if (naechste == fest.begin() || naechste == fest.end()) continue;
    const double vor = *(naechste - 1), nach = *naechste;
    if (R(c - vor, 5) == 0.0 || R(nach - c, 5) == 0.0) continue;
    if (c - vor < Band_Toleranz) c = vor + Band_Toleranz;
    if (nach - c < Band_Toleranz) c = nach - Band_Toleranz;
    if (c - vor >= Band_Toleranz - 1e-9 && nach - c >= Band_Toleranz - 1e-9) fest.insert(naechste, c);
  }
  return fest;
}

// A load from its near edge under the rule of an unbounded load never gives less than the strip
// from the same edge whose lines just meet (`dreieck`, its rows by the strip rule): the rows are
// replaced by the envelope of both, share by share (active, at rest), on the depths of
// Huelle_Tiefen, each new row cut from the rule's row that holds it, with the larger share at
// each end. Where a share of the strip is larger the row takes that share's coefficient and
// citation (the strip rule made it). The new array replaces *baender; returns its count.
int Huelle_Treffstreifen(ErddruckBand** baender, int n, const ErddruckBand* dreieck, int n_d,
                         const Bodenprofil& p, double beta, double q_gegeben) {
  const ErddruckBand* rows = *baender;
  const std::vector<double> t = Huelle_Tiefen(rows, n, dreieck, n_d);
  std::vector<ErddruckBand> aus;
  for (std::size_t k = 0; k + 1 < t.size(); ++k) {
    const double za = t[k], zb = t[k + 1], mitte = 0.5 * (za + zb);
    int basis = -1;
    Paar_Bei(rows, n, mitte, true, &ErddruckBand::e_ph, &basis);
    if (basis < 0) continue;
    ErddruckBand r = Cut_ErddruckBand(rows[basis], za, zb);
    double t_a = 0.0, t_0 = 0.0;
    if (r.schicht >= 0 && r.schicht < p.n_schichten)
      Auflast_Neigungen(p.din4085_ausgabe, beta, p.schichten[r.schicht], &t_a, &t_0);
    bool vom_streifen[2] = {false, false};
    for (int j = 0; j < 2; ++j) {
      if (std::fabs(r.e_ph[j]) >= Unbegrenzt) continue;
      const double z = j == 0 ? za : zb;
      double neu[2];
      for (int s = 0; s < 2; ++s) {
        const double d = Paar_Bei(dreieck, n_d, z, j == 0, Anteile[s]);
        neu[s] = std::max((r.*Anteile[s])[j], d);
        if (R(d - (r.*Anteile[s])[j], 5) > 0.0) vom_streifen[s] = true;
      }
      Anteile_Ersetzen(r, j, r.e_seite[j], r.e_ruhe[j], neu[0], neu[1], t_a, t_0);
    }
    int quelle = -1;
    Paar_Bei(dreieck, n_d, mitte, true, &ErddruckBand::e_ph, &quelle);
    if (quelle >= 0 && (vom_streifen[0] || vom_streifen[1])) {
      const ErddruckBand& d = dreieck[quelle];
      r.q_bezug = q_gegeben;
      r.Kph_cal = std::max(r.Kph_cal, d.Kph_cal);
      for (int s = 0; s < 2; ++s) {
        if (!vom_streifen[s]) continue;
        (s == 0 ? r.Kaph : r.K0ph) = s == 0 ? d.Kaph : d.K0ph;
        std::free(r.zitat_gleichung[s]);
        std::free(r.zitat_quelle[s]);
        r.zitat_gleichung[s] = Dup_String(d.zitat_gleichung[s]);
        r.zitat_quelle[s] = Dup_String(d.zitat_quelle[s]);
      }
    }
    r.z_angriff = Calc_Angriffspunkt(&r);
    aus.push_back(r);
  }
  Free_ErddruckBaender(n, baender);
  const int m = static_cast<int>(aus.size());
  if (m > 0) {
    *baender = static_cast<ErddruckBand*>(Realloc_Or_Exit(nullptr, sizeof(ErddruckBand) * std::size_t(m), 0));
    std::copy(aus.begin(), aus.end(), *baender);  // the texts move with the rows
  }
  return m;
}

// 14a. The soil of the trial wedge through the foot: the profile's layers as they lie, each
// with its φ, wall friction δ and unit weights (γ above the water table, γ' below it), on level
// ground. Cohesion is not counted (the loads' share of the pressure does not depend on it).
KeilBoden Keil_Boden(const Bodenprofil& p) {
  KeilBoden keil = Get_Gleitkeil_Profil(&p);
  keil.gelaende.clear();
  for (KeilSchicht& s : keil.schichten) s.kohaesion = 0.0;
  return keil;
}

// The wedge factor's force of a load within the sliding wedge through the foot (DIN 4085:2017,
// 6.2.6, Gl.(15)): K_V = sin(ϑ − φ)·cos δ / cos(ϑ − φ − δ) times the load V nearer to the wall
// than the sliding surface ϑ through the foot, where one soil (one φ and one δ) lies between the
// ground and the foot. Layered soil has no one sliding surface: 0, its trial wedge's share alone
// bounds the strip. A soil whose φ is not between 0 and 90° gives none (a negative value).
double Keilfaktor_Kraft(const KeilBoden& keil, double fuss, const KeilLast& q) {
  const KeilSchicht* boden = nullptr;
  double zl = keil.z_oben;
  for (std::size_t i = 0; i < keil.schichten.size() && R(zl - fuss, 5) < 0.0; ++i) {
    const KeilSchicht& s = keil.schichten[i];
    const bool letzte = i + 1 == keil.schichten.size();
    const double zu = letzte ? fuss : std::min(zl + s.dicke, fuss), oben = zl;
    zl += s.dicke;
    if (!(R(zu - oben, 5) > 0.0)) continue;
    if (!(s.phi > 0.0) || !(s.phi < 90.0)) return -1.0;
    if (boden && (boden->phi != s.phi || boden->delta != s.delta)) return 0.0;
    boden = &s;
  }
  if (!boden) return 0.0;
  const double theta = Calc_Gleitflaechenwinkel(1, 0.0, 0.0, boden->delta, boden->phi) * Grad_Zu_Bogen;
  const double phi = boden->phi * Grad_Zu_Bogen, delta = boden->delta * Grad_Zu_Bogen;
  const double x = std::max(0.0, fuss - (q.auf_gelaende ? keil.z_oben : q.tiefe)) / std::tan(theta);
  const double V = q.q * std::max(0.0, std::min(q.ende, x) - q.anfang);
  return std::sin(theta - phi) * std::cos(delta) / std::cos(theta - phi - delta) * V;
}

// Horizontal force of the rows' vertical load for the pure active coefficient (kN/m).
double Aktive_Kraft(const ErddruckBand* rows, int n) {
  double E = 0.0;
  for (int i = 0; i < n; ++i) {
    const ErddruckBand& r = rows[i];
    if (std::fabs(r.Kph_cal) < 1e-12 || std::fabs(r.e_ph[0]) >= Unbegrenzt || std::fabs(r.e_ph[1]) >= Unbegrenzt)
      continue;
    E += r.Kaph / r.Kph_cal * (r.e_ph[0] + r.e_ph[1]) / 2.0 * (r.z_unten - r.z_oben);
  }
  return E;
}

// 14b. A bounded strip on level ground never carries less than its sliding wedge: the force of
// the rows' active coefficient is raised to the load's share of the trial wedge through the foot
// in the soil as it lies (trial_wedge.h, Calc_Gleitkeil_Kraft: layer by layer, each layer's wedge
// with its own φ and δ carrying the soil above and the loads; the share is the force with the
// load less that without it), at least, in one soil, the wedge factor's K_V·V of the load within
// its sliding wedge (Keilfaktor_Kraft). The rows keep their band, which runs from the friction line of the
// near edge to the sliding line of the far edge, cut at the wall's foot; the active coefficient of
// each row is scaled by one factor, the at-rest one is kept at least as large, and the shares are
// mixed again.
void Keil_Mindestkraft(ErddruckBand* rows, int n, const Bodenprofil& p, double fuss, const Bodenlast& last,
                       double a, double b, double beta, double q_gegeben) {
  const double hoehe = fuss - p.z_oben;
  if (n <= 0 || !(hoehe > 0.0)) return;
  KeilBoden keil = Keil_Boden(p);
  if (keil.schichten.empty()) return;
  KeilLast q;
  q.anfang = std::max(a, 0.0);
  q.ende = b;
  q.q = last.intensitaet;
  q.auf_gelaende = last.art >= 0;
  q.tiefe = last.tiefe + std::min(last.tiefe_nah, last.tiefe_fern);
  const double keilfaktor_V = Keilfaktor_Kraft(keil, fuss, q);
  if (keilfaktor_V < 0.0) return;
  const double ohne = Calc_Gleitkeil_Kraft(keil, p.z_oben, fuss);
  keil.lasten = {q};
  const double anteil = Calc_Gleitkeil_Kraft(keil, p.z_oben, fuss) - ohne;
  const double soll = std::max(anteil, keilfaktor_V);
  const double ist = Aktive_Kraft(rows, n);
  if (!(soll > 0.0) || !(ist > 0.0) || R(soll - ist, 5) <= 0.0) return;
  const double f = soll / ist;
  const double mu = p.aktivanteil;
  for (int i = 0; i < n; ++i) {
    ErddruckBand& r = rows[i];
    if (std::fabs(r.Kph_cal) < 1e-12) continue;
    const double Ka = r.Kaph * f;
    double K0 = r.K0ph;
    const double K = Mix_Erddruckbeiwert(1, &K0, Ka, mu);
    const double v = K / r.Kph_cal;
    const double s_alt = Auflast_Aktiver_Anteil(r.Kph_cal, r.Kaph, mu),
                 s_neu = Auflast_Aktiver_Anteil(K, Ka, mu);
    double t_a = 0.0, t_0 = 0.0;
    if (r.schicht >= 0 && r.schicht < p.n_schichten)
      Auflast_Neigungen(p.din4085_ausgabe, beta, p.schichten[r.schicht], &t_a, &t_0);
    for (int e = 0; e < 2; ++e) {
      if (std::fabs(r.e_ph[e]) >= Unbegrenzt) continue;
      // The shares of the vertical load, each inclined as its own.
      const double ph = r.e_ph[e], neu = ph * v;
      const bool ohne_H = r.e_Hh[e] == 0.0;
      const double a_alt = ohne_H ? r.e_seite[e] : ph * s_alt,
                   r_alt = ohne_H ? r.e_ruhe[e] : ph * (1.0 - s_alt);
      Anteile_Ersetzen(r, e, a_alt, r_alt, neu * s_neu, neu * (1.0 - s_neu), t_a, t_0);
    }
    r.Kph_cal = K;
    r.Kaph = Ka;
    r.K0ph = K0;
    // The coefficient is now that of the wedge: the row cites the wedge factor, or the trial
    // wedge where its share governs; the table prints the coefficients at each depth against q.
    r.q_bezug = q_gegeben;
    std::free(r.zitat_gleichung[0]);
    std::free(r.zitat_quelle[0]);
    const bool ausgabe_2011 = p.din4085_ausgabe == DIN4085_AUSGABE_2011;
    const char* gleichung = ausgabe_2011 ? zitat::Gl23_2011_Keil_Vertikal : zitat::Gl15_Keil_Vertikal;
    if (anteil > keilfaktor_V)
      gleichung = ausgabe_2011 ? zitat::Gleitkeil_Anteil_2011 : zitat::Gleitkeil_Anteil;
    r.zitat_gleichung[0] = Dup_String(gleichung);
    r.zitat_quelle[0] = Dup_String(ausgabe_2011 ? zitat::Din4085_2011 : zitat::Din4085_2017);
  }
}

// Whether item `last` is a bounded strip on level ground on the loading side, on the surface or
// at depth, whose pressure the trial wedge bounds from below.
bool Streifen_Im_Keil(int seite, int verfahren, const Bodenlast& last, const Bodenprofil& p,
                      const ErddruckParameter& par, bool a_da, bool b_da) {
  if (seite == 0 || verfahren == 5 || !a_da || !b_da || last.art > 0 || par.lastwert > 0.0) return false;
  if (R(last.ende - last.anfang, 3) > 99.0 || R(last.neigung, 3) != 0.0) return false;
  for (int i = 0; i < p.n_boeschungen && p.boeschungen; ++i)
    if (R(p.boeschungen[i].hoehe, 3) != 0.0) return false;
  for (int i = 0; i < p.n_schichten; ++i)
    if (R(p.schichten[i].alpha, 3) != 0.0) return false;
  return true;
}

}  // namespace


int Calc_Erddruck_Auflast(int seite, int index, const Bodenprofil* profil,
                          const ErddruckParameter* parameter, ErddruckBand** baender) {
  if (!profil || index < 0 || index >= profil->n_lasten) {
    if (baender) Keine_Zeilen(baender);
    return 0;
  }
  return Calc_Erddruck_Auflast(seite, profil->lasten[index], profil, parameter, baender);
}

int Calc_Erddruck_Auflast(int seite, const Bodenlast& posten, const Bodenprofil* profil,
                          const ErddruckParameter* parameter, ErddruckBand** baender) {
  if (!profil || !parameter || !baender) {
    if (baender) Keine_Zeilen(baender);
    return 0;
  }
  // 1, 2. Working copies; sub-layers for the load-value terms; spare layers and rows.
  Open_Erddruck_Arbeitsbereich(profil, parameter);
  Bodenprofil* p = Get_Arbeitsprofil();
  const ErddruckParameter* par = Get_Arbeitsparameter();
  if (par->lastwert > 0.0) Split_Bodenschichten_Unterteilung();
  Reserve_Arbeitsschichten(p->n_schichten + 10);
  Reset_Schichtkennwerte();
  const int kapazitaet = p->n_schichten + 10 + 2 * p->n_lasten;
  Set_Auflast_Dreieck(false);

  auto ende = [&](int n) {
    Set_Auflast_Dreieck(false);
    Release_Erddruck_Arbeitsbereich();
    if (n == 0) Keine_Zeilen(baender);
    return n;
  };

  // 3. The item: a copy of its own, which the steps below adjust.
  Bodenlast last = posten;
  const bool a_da = R(last.anfang, 3) >= 0.0, b_da = R(last.ende, 3) >= 0.0;
  if (a_da && b_da && R(last.ende - last.anfang, 3) <= 0.0) return ende(0);
  const double H = std::max(last.horizontalkraft, 0.0);
  if (R(std::fabs(last.intensitaet), 2) == 0.0 && R(H, 2) == 0.0) return ende(0);
  if (p->n_schichten < 1) return ende(0);

  // 4. A load at depth is cut by the wall's back face.
  if (last.art < 0 && !Fundament_Schneiden(p, par->oben, last, a_da, b_da)) return ende(0);
  const double a = last.anfang, b = last.ende;

  // 5. Layers far below the foot for the line searches; a layer boundary at the foot.
  Profil_Vertiefen(p, par->fuss);

  // The load as given (the rows of a wedge state their coefficients against it).
  const double q_gegeben = std::fabs(last.intensitaet);
  // 6. Surface loads have no extra depths; a strip of limited length spreads over l + 2 b.
  if (last.art >= 0) last.tiefe_nah = last.tiefe_fern = 0.0;
  double s = -1.0;
  if (a_da && b_da && R(last.laenge, 3) >= 0.0) {
    Set_Auflast_Dreieck(true);
    s = last.laenge + 2.0 * b;
    if (s > 0.0) last.intensitaet *= last.laenge / s;
  }
  const double t = last.tiefe, tA = last.tiefe_nah, tB = last.tiefe_fern;
  const int art = last.art < 0 ? Wandschnitt_Start_Punkt : last.art;
  const int form = last.verteilung;

  // 7, 8. Band top from the near edge, bottom from the far edge.
  Band band{};
  double* z = band.z;
  bool gleitlinie = false;
  const bool oben_von_rand = Band_Oben(band, seite, art, last, *p, a, t, tA, &gleitlinie);
  const double z2_rand = z[1];
  const bool unten_von_rand = Band_Unten(band, seite, art, form, a, b, a_da, b_da, t, tB);
  if (R(z[3] - z[0], 3) <= 0.0) return ende(0);
  // The lines from both edges cross (a narrow strip): one peak where the near sliding line
  // meets the wall, never below the far one.
  z[1] = std::min(z[1], z[3]);
  if (z[1] > z[2]) {
    if (form == 0) Set_Auflast_Dreieck(true);
    z[2] = z[1];
  }
  // The rule of a load from its near edge on the loading side (step 14c): z2 stays where it is.
  const bool treffpunkt = seite != 0 && last.beiwert_verfahren == 0 && form == 0 && !Get_Auflast_Dreieck() &&
                          oben_von_rand && gleitlinie && last.art <= 0 && H == 0.0;
  Band_Zusammenfassen(band, par->oben, par->fuss, treffpunkt);
  const double z1_band = z[0], z2_band = z[1];
  const int band_modus = oben_von_rand && unten_von_rand ? 2 : 1;

  // 9. Shape 6 reaching below the foot.
  int verfahren = last.beiwert_verfahren, verteilung = form;
  if (verteilung == 6 && R(z[0] - par->fuss, 2) < 0.0 && R(z[3] - par->fuss, 2) > 0.0) {
    p->ruhedruck_begrenzung = 0;
    Set_Auflast_Dreieck(false);
    if (R(std::fabs(a), 2) == 0.0) {
      verfahren = 2;
      verteilung = 0;
    }
  }

  // 10. Ordinates of the shape. A start not given counts as the wall (0); an unbounded strip
  // spreads no finite load (width 0).
  const double breite = b_da ? b - std::max(a, 0.0) : 0.0;
  Band_Ordinaten(band, verteilung, last, breite, H, a, b, b_da);

  // 11. Slope of the load surface; a strip at depth from both edges takes the slope of its
  // base. A strip on the ground keeps the slope of the ground it stands on.
  const double beta = Band_Neigung(last, band_modus, breite, tA, tB);

  // 12. The wall's depth range.
  if (R(z[3] - par->oben, 2) <= 0.0 || R(z[0] - par->fuss, 2) >= 0.0) return ende(0);
  Band_Schneiden(band, par->oben, par->fuss);

  // 13. Rows of the three sections.
  *baender = static_cast<ErddruckBand*>(
      Realloc_Or_Exit(*baender, sizeof(ErddruckBand) * std::size_t(kapazitaet), 0));
  ErddruckBand* rows = *baender;
  Abschnitt_Zeilen abschnitte[3];
  int n = Abschnitte_Berechnen(rows, kapazitaet, abschnitte, band, seite, verfahren, verteilung, beta,
                               band_modus, *p);
  if (Auflast_Keilbeiwert(seite, verfahren, verteilung, band_modus))
    for (int i = 0; i < n; ++i) rows[i].q_bezug = q_gegeben;

  // 14. Equivalent trapezoid of the same resultant.
  if (last.verteilung_behalten == 0 && n > 0) Ersatztrapez(rows, abschnitte, band, seite, verteilung);

  if (Streifen_Im_Keil(seite, verfahren, last, *p, *par, a_da, b_da))
    Keil_Mindestkraft(rows, n, *p, par->fuss, last, a, b, beta, q_gegeben);

  // 14c. A load from its near edge under the rule of an unbounded load (a strip whose lines do
  // not cross, or a load unbounded beyond its near edge) on the loading side: never less than
  // the strip from the same edge whose lines just meet, the widest one the strip rule takes.
  if (treffpunkt && n > 0) {
    double tB_stern = 0.0;
    const double b_stern = Treffpunkt(seite, art, a, b, b_da, t, tA, tB, z2_rand, &tB_stern);
    ErddruckBand* dreieck = nullptr;
    const int n_d = b_stern > 0.0
                        ? Treffstreifen_Zeilen(&dreieck, kapazitaet, seite, art, verfahren, last, *p, *par, a,
                                               b_stern, t, tB_stern, z1_band, z2_band, z2_rand)
                        : 0;
    if (n_d > 0) {
      n = Huelle_Treffstreifen(baender, n, dreieck, n_d, *p, beta, q_gegeben);
      rows = *baender;
    }
    Free_ErddruckBaender(n_d, &dreieck);
  }

  // 15. Points of application; the array trimmed to the rows.
  for (int i = 0; i < n; ++i) rows[i].z_angriff = Calc_Angriffspunkt(&rows[i]);
  if (n > 0)
    *baender = static_cast<ErddruckBand*>(
        Realloc_Or_Exit(*baender, sizeof(ErddruckBand) * std::size_t(n), 0));

  // 16, 17. Working area released; rows rescaled to the reference length.
  ende(n);
  if (n > 0 && R(parameter->bezugslaenge, 2) > 0.0)
    Scale_ErddruckBaender(n, *baender, parameter->bezugslaenge, s);
  return n;
}
