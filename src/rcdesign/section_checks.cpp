// Shear design and serviceability checks of the section.
#include "rcdesign/section_checks.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <vector>

#include "rcdesign/design_run_values.h"
#include "rcdesign/design_summary.h"
#include "rcdesign/design_workspace.h"
#include "rcdesign/section_buildup.h"
#include "rcdesign/stb_check_hooks.h"
#include "rcdesign/strain_state.h"
#include "standards/standard_codes.h"
#include "standards/steel_grades.h"

namespace {

// Result flags of the bits the shear design returns (first and second flags word).
struct SchubBit {
  unsigned bit;
  int flag;
  int flag_2;
};
constexpr SchubBit Schub_Bits[] = {
    {0x4, 0x8000, 0},      {0x2, 0x4000, 0},     {0x800, static_cast<int>(0x80000000u), 0},
    {0x40, 0x20000, 0},    {0x8000, 0, 0x20},    {0x2000, 0, 0x8},
    {0x4000, 0, 0x10},     {0x10000, 0, 0x40},   {0x200, 0, 0x80},
    {0x20000, 0, 0x100},   {0x1000, 0, 0x4},     {0x40000, 0, 0x200},
    {0x80000, 0, 0x1000},  {0x100000, 0, STB_KOMB2_SCHUB_KEIN_HEBELARM},
    {0x200000, 0, STB_KOMB2_SCHUB_HEBELARM_BEGRENZT},
    {0x400000, 0, STB_KOMB2_SCHUB_VRDCT_BEGRENZT},
};
constexpr unsigned SCHUB_NICHT_BEMESSBAR = 0x8;
constexpr unsigned SCHUB_BUEGEL_UNGUELTIG = 0x1;
constexpr unsigned SCHUB_TORSION_1 = 0x10;
constexpr unsigned SCHUB_TORSION_2 = 0x20;
constexpr unsigned SCHUB_TORSION_LAENGS = 0x80;
constexpr unsigned SCHUB_LAENGSBEWEHRUNG = 0x100;
constexpr unsigned SCHUB_PLATTE = 0x400;

double Querschnittsbreite(const StbBemessungsSatz* satz) {
  // T-section: the smaller of web and flange width.
  if (satz->Querschnittstyp == 1) return std::min(satz->Abmessungen[3], satz->Abmessungen[4]);
  return satz->Abmessungen[3];
}

// The section depth the checks are handed: a circle's diameter times √π, the side of the square
// of equal area, which the crack and tightness checks take as their depth (the stress checks
// take a circle's own radius from the record).
double Nachweis_Hoehe(const StbBemessungsSatz* satz) {
  const double hoehe = Get_Querschnittshoehe_Bemessung(satz);
  return satz->Querschnittstyp == 3 ? hoehe * std::sqrt(std::numbers::pi) : hoehe;
}

// The cover of the compressed face's longitudinal bars that limits the lever arm of the shear
// design, z ≤ d − c − min(c; 30 mm) (DIN 1045-1, 10.3.4 (2)), for the layer `lage`: the bars' own
// cover, or, when the options limit z to d − 2 c_v,D and that is the smaller lever arm, the cover
// that gives d − 2 c_v,D by the same rule (c_v,D itself up to 3 cm, 2 c_v,D − 3 cm beyond).
// `option`: whether the options' c_v,D gives it.
double Schub_Deckung(const StbBemessungsSatz* satz, int lage, bool* option) {
  const double c_geometrie = satz->Schub_cv_l[lage];
  const double c_vd = satz->Schub_c_vD;
  *option = false;
  if ((satz->Schub_Hebelarm != 1 && satz->Schub_Hebelarm != 2) || c_vd <= 0.001) return c_geometrie;
  const double c_option = c_vd <= 3.0 ? c_vd : 2.0 * c_vd - 3.0;
  *option = c_option > c_geometrie;
  return std::max(c_geometrie, c_option);
}

// Fills the shear data of combination i.
void Fuellen(const StbQuerschnittsLauf* lauf, int i, StbSchubDaten* s) {
  const StbBemessungsSatz* satz = lauf->satz;
  const StbLastkombination& L = satz->Lastkombinationen[i];
  const StbKombinationsErgebnis& r = satz->Kombinationsergebnisse[i];
  const int art = satz->Querschnittstyp;
  const double h = Get_Querschnittshoehe_Bemessung(satz);
  Init_StbSchubDaten(s);
  s->Querschnittsart = art >= 5 ? 0 : art;
  s->h = h;
  s->bw = art == 3 ? r.Sehne : satz->Abmessungen[3];
  s->b = art == 1 || art == 2 ? satz->Abmessungen[4] : satz->Abmessungen[3];
  s->b2 = art == 2 ? satz->Abmessungen[5] : 0.0;
  s->hf = art == 3 ? satz->Abmessungen[0] : satz->Abmessungen[1];
  s->hf2 = art == 3 ? satz->Abmessungen[1] : satz->Abmessungen[2];
  s->d = r.d_eff > 0.0 ? r.d_eff : (art == 3 ? h - 2.0 * satz->Abmessungen[1] : h);
  s->xi = r.xd;
  s->zeta = r.Hebelarm;
  // The options' simplified lever arm z = 0.9 d in place of the bending design's, and in place
  // of the rules of a section compressed or in tension throughout as well (DIN 1045-1, 10.3.4
  // (2); EN 1992-1-1, 6.2.3 (1)); the cover rule still limits it.
  if (satz->Schub_Hebelarm == 1) {
    if (s->zeta >= 0.001) s->zeta = 0.9;  // (without a bending result 0.9 d is the default)
    s->z_fest = 1;
  }
  s->A = satz->Bruttoflaeche * 1e4;
  s->I = satz->Traegheitsmoment * 1e4;
  s->zs = satz->Schwerpunktabstand;
  s->d2 = satz->Achsabstand_1;
  s->d1 = satz->Achsabstand_2;
  s->alpha = satz->Schub_Winkel;
  s->NEd = L.Faktor * L.N + L.Weitere[0] * L.Weitere[1];
  s->MEd = L.Faktor * L.M + L.Weitere[0] * L.Weitere[2];
  s->VEd = s->VEd_s = L.Faktor * L.V;
  s->Materialsatz = &satz->Materialsatz;
  s->Bauteilart = satz->Schub_Art[0];
  // The link steel of the shear inputs; index 0 is BSt 220/340, a negative index (none given)
  // keeps the record's default.
  if (satz->Schub_Index[0] >= 0) s->Buegelstahl = satz->Schub_Index[0];
  s->Mindestbewehrung = satz->Schub_Mindestschalter != 0 ? 1 : 0;
  s->beta = satz->Schub_Faktoren[0];
  s->Kreisfaktor = satz->Schub_Faktoren[1];
  s->Unbewehrt_Faktor = satz->Schub_Faktoren[2];
  s->theta_user = satz->Schub_Strebenwinkel;
  s->Vereinfachter_Winkel = satz->Schub_Vereinfacht;
  s->tef = satz->Schub_Torsion_Wanddicke;
  s->Fuge = satz->Schub_Fuge;
  s->bi = satz->Schub_Fugenbreite;
  s->Unbewehrt_Rho = satz->Schub_Laengsbewehrung_Erhoehen > 0 ? 1 : 0;
  if (Stb_Laufwerte.Unbewehrt != 0) s->Unbewehrt_Rho = -1;
}

}  // namespace

void Calc_Schub_Projektion(const StbBemessungsSatz* satz, int i, int n_kr, int n_lagen,
                           double* Asl, double* d1, double* d2) {
  const int item = n_kr > 0 ? i / n_kr : -1;
  if (satz->LastkombinationenErweitert == nullptr || item < 0 ||
      item >= satz->Anzahl_LastkombinationenErweitert)
    return;
  const StbLastkombination& L = satz->Lastkombinationen[i];
  const StbKombinationsErgebnis& r = satz->Kombinationsergebnisse[i];
  auto winkel = [](double a) {
    a = std::fmod(a, 360.0);
    return a < 0.0 ? a + 360.0 : a;
  };
  constexpr double GRAD = std::numbers::pi / 180.0;
  // Shear direction of the load item against the two reinforcement directions (strip items:
  // [4] first direction, [5] angle between the directions).
  const double phi = winkel(satz->LastkombinationenErweitert[item].Arbeitswerte[7]);
  const double a1 = winkel(L.Weitere[1]);
  const double a2 = winkel(L.Weitere[1] + L.Weitere[2]);
  const double c1 = std::cos((phi - a1) * GRAD), c2 = std::cos((phi - a2) * GRAD);
  const double w1 = c1 * c1, w2 = c2 * c2;
  // Layer areas: the combination's own for its direction, the envelope where it is larger;
  // values not above 0.001 count as none.
  const int eigene = 2 * Get_Kombination_Richtung(satz, i, n_kr, n_lagen);
  double A[4];
  for (int j = 0; j < 4; ++j) {
    double a = satz->As_Biegung[j];
    if (j == eigene) a = std::max(a, r.As_unten);
    if (j == eigene + 1) a = std::max(a, r.As_oben);
    A[j] = a > 0.001 ? a : 0.0;
  }
  const bool oben = r.Zugseite == 1;
  *Asl = oben ? w1 * A[1] + w2 * A[3] : w1 * A[0] + w2 * A[2];
  if (w1 + w2 > 1e-12) {
    *d2 = (w1 * satz->Achsabstand_1 + w2 * satz->Achsabstand_Richtung2[0]) / (w1 + w2);
    *d1 = (w1 * satz->Achsabstand_2 + w2 * satz->Achsabstand_Richtung2[1]) / (w1 + w2);
  }
}

void Calc_Schubbemessung_Kombinationen(StbQuerschnittsLauf* lauf) {
  StbBemessungsSatz* satz = lauf->satz;
  const int n = satz->Anzahl_Lastkombinationen;
  const Calc_Schubbemessung_Fn schub = Stb_Nachweis_Hooks.Schubbemessung;
  // The longitudinal area each combination's shear design asked for (bit 0x100), cm².
  std::vector<double> zusatz(static_cast<std::size_t>(std::max(n, 0)), 0.0);
  for (int i = 0; i < n; ++i) {
    StbKombinationsErgebnis& r = satz->Kombinationsergebnisse[i];
    if ((r.Flags & STB_KOMB_FEHLER) || r.As_unten < -0.001 || r.As_oben < -0.001) continue;
    if (schub == nullptr) {
      // Not checked: the shear result is not valid.
      r.Flags |= STB_KOMB_SCHUB_NICHT_BEMESSBAR;
      r.Schub[0] = -1.0;
      continue;
    }
    StbSchubDaten s{};
    Fuellen(lauf, i, &s);
    // The longitudinal tension reinforcement: the layer of the tension side, at least its
    // per-layer minimum.
    const int j = 2 * Get_Kombination_Richtung(satz, i, lauf->n_kr, lauf->n_lagen) +
                  (r.Zugseite == 1 ? 1 : 0);
    double Asl = std::max(r.Zugseite == 1 ? r.As_oben : r.As_unten, satz->As_Biegung[j]);
    if (satz->Querschnittstyp >= 5 && satz->Querschnittstyp <= 7)
      Calc_Schub_Projektion(satz, i, lauf->n_kr, lauf->n_lagen, &Asl, &s.d1, &s.d2);
    if (Asl < Stb_Laufwerte.Mindestflaechen[j]) {
      Asl = Stb_Laufwerte.Mindestflaechen[j];
      r.Flags |= STB_KOMB_MINDEST_SCHUB_LAENGS;
    }
    if (satz->Querschnittstyp == 3 && s.h > 0.0) {
      // The bars in the tension zone of a circle.
      const double alpha = std::acos(std::clamp(1.0 - 2.0 * r.xd * s.d / s.h, -1.0, 1.0));
      Asl *= (std::numbers::pi * s.h - alpha * s.h) / (std::numbers::pi * s.h);
    }
    s.Asl = Asl;
    // ÖNORM B 4700: the bounds of the strut angle follow the steel stress of the tension layer
    // under the combination's forces, with the layer areas of its direction (where no stress is
    // found the record keeps its reset value).
    const StbMaterialSatz& m = satz->Materialsatz;
    if (m.neu != 0 && m.oenorm != 0 && m.en1992_1 == 0 && m.en1992_2 == 0 &&
        Stb_Nachweis_Hooks.Stahlspannungen != nullptr) {
      const int k = j & ~1;
      const double As[2] = {std::max(r.As_unten, satz->As_Biegung[k]),
                            std::max(r.As_oben, satz->As_Biegung[k + 1])};
      double sigma[2] = {0.0, 0.0};
      if (Stb_Nachweis_Hooks.Stahlspannungen(satz, Nachweis_Hoehe(satz), s.NEd, s.MEd, k / 2, As, sigma) == 0)
        s.sigma_s = sigma[r.Zugseite == 1 ? 1 : 0];
    }
    // The lever arm's limit takes the cover of the layer on the other face (the compression
    // zone's).
    bool deckung_option = false;
    s.cv_l = Schub_Deckung(satz, j ^ 1, &deckung_option);
    const unsigned bits = static_cast<unsigned>(schub(satz->Materialsatz.neu, &s));
    r.Schub[0] = s.asw;
    r.Schub[1] = s.theta;
    // cot θ; 0 where the design used no strut (θ −1)
    r.Schub[2] = s.theta > 0.0 && std::fabs(std::tan(s.theta * std::numbers::pi / 180.0)) > 1e-12
                     ? 1.0 / std::tan(s.theta * std::numbers::pi / 180.0)
                     : 0.0;
    r.Schub[3] = s.asw_T;
    r.Schub[4] = s.Asl_T;
    r.Schub[5] = s.VRd_max > 0.0 ? std::fabs(s.VEd) / s.VRd_max : 0.0;
    r.Schub[6] = s.VRd_c;
    r.Schub[7] = s.asw_min;
    r.Schub_Anteil = s.Anteil;
    r.VRd_max = s.VRd_max;
    r.VEd = std::fabs(s.VEd);
    r.Schub_z = s.z;
    r.Schub_rho_l = s.rho_l;
    r.Schub_statisch = s.asw_statisch;
    if (bits & SCHUB_NICHT_BEMESSBAR) {
      r.Flags |= STB_KOMB_SCHUB_NICHT_BEMESSBAR;
      r.Schub[0] = r.Schub[3] = r.Schub[7] = r.Schub_statisch = 0.0;
    }
    if (bits & SCHUB_BUEGEL_UNGUELTIG) r.Schub[0] = -1.0;
    if ((bits & SCHUB_PLATTE) && satz->Querschnittstyp < 5) r.Flags |= 0x1000000;
    if ((bits & SCHUB_LAENGSBEWEHRUNG) && satz->Materialsatz.neu != 0) {
      // The member needs no shear reinforcement once its longitudinal tension reinforcement
      // reaches the ratio ρl the shear design found (DIN 1045-1, 10.3.3; EN 1992-1-1, 6.2.2
      // (1): ρl = Asl / (bw d)): the tension-side layer is raised to ρl bw d (cm²).
      r.Flags |= 0x10000000 | STB_KOMB_ZUSATZ_LAENGS;
      const double As_l = s.rho_l > 0.0 ? s.rho_l * 0.01 * s.bw * s.d : 0.0;
      zusatz[static_cast<std::size_t>(i)] = As_l;
      double& A = r.Zugseite == 1 ? r.As_oben : r.As_unten;
      if (As_l > A) A = As_l;
      Raise_Lagen_Huelle(satz, i, lauf->n_kr, lauf->n_lagen);
    }
    if (bits & (SCHUB_TORSION_1 | SCHUB_TORSION_2)) {
      r.Schub[3] = r.Schub[4] = 0.0;
      if (bits & SCHUB_TORSION_1) r.Flags |= 0x10000;
      if (bits & SCHUB_TORSION_2) r.Flags |= STB_KOMB_TORSION_NICHT_BEMESSBAR;
    }
    if (bits & SCHUB_TORSION_LAENGS) r.Schub[4] = -1.0;
    for (const SchubBit& b : Schub_Bits)
      if (bits & b.bit) {
        r.Flags |= b.flag;
        r.Flags_2 |= b.flag_2;
      }
    if ((r.Flags_2 & STB_KOMB2_SCHUB_HEBELARM_BEGRENZT) && deckung_option)
      r.Flags_2 |= STB_KOMB2_SCHUB_HEBELARM_CVD;
  }
  if (satz->Querschnittstyp >= 5 && satz->Querschnittstyp <= 7)
    Calc_Schub_Gruppenhuelle(satz, lauf->n_kr, lauf->n_lagen, zusatz.data());
  if (satz->Schub_Mindestbewehrung_Ein != 0)
    Raise_Mindestschubbewehrung(satz, lauf->n_kr, lauf->n_lagen);
  Set_Schub_Zusammenfassung(satz, n);
}

void Calc_Schub_Gruppenhuelle(StbBemessungsSatz* satz, int n_kr, int n_lagen,
                              const double* zusatz) {
  if (n_kr < 1 || satz->Kombinationsergebnisse == nullptr) return;
  constexpr int EIGENE_WERTE = STB_KOMB_FEHLER | STB_KOMB_SCHUB_NICHT_BEMESSBAR | 0x2000000;
  constexpr int KLASSE = 0x8000 | 0x4000;
  auto erforderlich = [](const StbKombinationsErgebnis& r) {
    return 2.0 * r.Schub[3] + std::max(r.Schub[0], r.Schub[7]);
  };
  const int n = satz->Anzahl_Lastkombinationen;
  // Under the newer standards the record's switch envelopes each reinforcement direction of a
  // load item on its own.
  const bool je_richtung = satz->Schub_Richtungsweise != 0 && satz->Materialsatz.neu != 0;
  for (int g = 0; g + n_kr <= n; g += n_kr) {
    for (int richtung = 0; richtung < (je_richtung ? 2 : 1); ++richtung) {
      auto im_teil = [&](int i) {
        return !je_richtung || Get_Kombination_Richtung(satz, i, n_kr, n_lagen) == richtung;
      };
      for (const bool mit : {true, false}) {
        auto gehoert = [&](int i) {
          const StbKombinationsErgebnis& r = satz->Kombinationsergebnisse[i];
          return im_teil(i) && !(r.Flags & EIGENE_WERTE) && ((r.Flags & KLASSE) != 0) == mit;
        };
        int m = -1;
        for (int i = g; i < g + n_kr; ++i) {
          if (!gehoert(i)) continue;
          if (m < 0) {
            m = i;
            continue;
          }
          const StbKombinationsErgebnis& r = satz->Kombinationsergebnisse[i];
          const StbKombinationsErgebnis& best = satz->Kombinationsergebnisse[m];
          const double a = erforderlich(r), b = erforderlich(best);
          if (a > b + 0.001 || (std::fabs(a - b) <= 0.001 && r.Schub[0] > best.Schub[0] + 0.001))
            m = i;
        }
        if (m < 0) continue;
        const StbKombinationsErgebnis& best = satz->Kombinationsergebnisse[m];
        for (int i = g; i < g + n_kr; ++i) {
          if (i == m || !gehoert(i)) continue;
          StbKombinationsErgebnis& r = satz->Kombinationsergebnisse[i];
          std::copy(std::begin(best.Schub), std::end(best.Schub), std::begin(r.Schub));
          r.Schub_Anteil = best.Schub_Anteil;
          r.VRd_max = best.VRd_max;
          r.VEd = best.VEd;
          r.Schub_z = best.Schub_z;
          r.Schub_rho_l = best.Schub_rho_l;
          r.Schub_statisch = best.Schub_statisch;
        }
      }
      // The largest longitudinal area of the group raises the tension layer of each of its
      // combinations and the layer envelope.
      double z = 0.0;
      for (int i = g; zusatz != nullptr && i < g + n_kr; ++i)
        if (im_teil(i)) z = std::max(z, zusatz[i]);
      if (z <= 0.0) continue;
      for (int i = g; i < g + n_kr; ++i) {
        StbKombinationsErgebnis& r = satz->Kombinationsergebnisse[i];
        if (!im_teil(i) || (r.Flags & STB_KOMB_FEHLER)) continue;
        double& A = r.Zugseite == 1 ? r.As_oben : r.As_unten;
        if (A < -0.001) continue;
        if (z > A) A = z;
        r.Flags |= STB_KOMB_ZUSATZ_LAENGS;
        Raise_Lagen_Huelle(satz, i, n_kr, n_lagen);
      }
    }
  }
}

double Get_Buegelstahl_Fyk(const StbMaterialSatz* m, int index) {
  double fyk = 0.0;
  if (index >= 0 && index < STAHL_GUETE_FREI)
    fyk = Get_Stahl_Fyk(index);  // DIN 1045 (7.88) grades 0 to 2, then the grade table
  else if (index == STAHL_GUETE_FREI)
    fyk = m->stahl != nullptr && m->anzahl_stahl > 0 ? m->stahl[0].fyd * m->gamma_s : 0.0;
  else if (index == STAHL_GUETE_FREI + 1)
    fyk = 420.0;
  if (m->oenorm != 0 && m->gamma_s > 0.0) fyk /= m->gamma_s;
  return fyk;
}

void Raise_Mindestschubbewehrung(StbBemessungsSatz* satz, int n_kr, int n_lagen) {
  const StbMaterialSatz& m = satz->Materialsatz;
  if (m.neu == 0 || n_kr < 1 || satz->Kombinationsergebnisse == nullptr) return;
  const int n = satz->Anzahl_Lastkombinationen;
  const Calc_Mindestschubbewehrung_Fn rho_min = Stb_Nachweis_Hooks.Mindestschubbewehrung;
  const int code = m.oenorm != 0     ? STB_NORM_OENORM_B4700
                   : m.en1992_1 != 0 ? STB_NORM_EN1992_1_1
                   : m.en1992_2 != 0 ? STB_NORM_EN1992_2
                   : m.din_fb != 0   ? STB_NORM_DIN_FB102
                                     : STB_NORM_DIN1045_1;
  // sin α of the shear reinforcement: vertical links (above 89° or not given) 1, links flatter
  // than 45° count with 45°.
  const double alpha = satz->Schub_Winkel;
  const double sin_alpha = alpha > 89.0 || alpha < 0.001 ? 1.0
                           : alpha < 45.0               ? 0.7071067811865475
                                                        : std::sin(alpha * std::numbers::pi / 180.0);
  const double fyk = Get_Buegelstahl_Fyk(&m, satz->Schub_Index[0]);
  const double fck = m.beton != nullptr && m.anzahl_beton > 0 ? m.beton[0].fck : 0.0;
  const double fctm = m.beton != nullptr && m.anzahl_beton > 0 ? m.beton[0].fctm : 0.0;
  const bool platte = satz->Querschnittstyp >= 5 && satz->Querschnittstyp <= 7;
  for (int g = 0; g + n_kr <= n; g += n_kr)
    for (int richtung = 0; richtung < (platte ? 2 : 1); ++richtung) {
      double gefunden = 0.0;
      for (int i = g; i < g + n_kr; ++i)
        if (Get_Kombination_Richtung(satz, i, n_kr, n_lagen) == richtung)
          gefunden = std::max(gefunden, satz->Kombinationsergebnisse[i].Schub[0]);
      if (gefunden <= 0.001) continue;
      for (int i = g; i < g + n_kr; ++i) {
        StbKombinationsErgebnis& r = satz->Kombinationsergebnisse[i];
        if (Get_Kombination_Richtung(satz, i, n_kr, n_lagen) != richtung) continue;
        if (r.Schub[0] < -0.1 || (r.Flags & (STB_KOMB_FEHLER | STB_KOMB_SCHUB_NICHT_BEMESSBAR)))
          continue;
        if (rho_min == nullptr) {
          // No minimum can be formed: the shear result is not valid, never passed.
          r.Flags |= STB_KOMB_SCHUB_NICHT_BEMESSBAR;
          r.Schub[0] = -1.0;
          continue;
        }
        // Slabs with shear reinforcement: 0.6 ρw,min (DIN 1045-1, 13.3.3 (2)) of the web width
        // (cm) per metre: asw,min = 60 · bw · sin α · ρw,min (cm²/m).
        const double bw = satz->Querschnittstyp == 3 ? r.Sehne : satz->Abmessungen[3];
        const double asw_min = 60.0 * bw * sin_alpha * rho_min(code, fck, fctm, fyk, m.nad);
        if (asw_min > gefunden && r.Schub[0] < asw_min) {
          r.Schub[0] = asw_min;
          r.Flags |= 0x4000;
        }
      }
    }
}

namespace {

enum Nachweis { RISS, SCHWING, SPANNUNG, DICHTIGKEIT, ANZAHL_NACHWEISE };

bool Eingeschaltet(const StbBemessungsSatz* satz, int k) {
  switch (k) {
    case RISS:
      return satz->Rissnachweis_Ein != 0;
    case SCHWING:
      return satz->Schwingnachweis_Ein != 0;
    case SPANNUNG:
      return satz->Spannungsnachweis_Ein != 0;
    default:
      return satz->Dichtigkeitsnachweis_Ein != 0 && satz->Dichtigkeitsart == 1;
  }
}

double* Zuwachsfeld(StbBemessungsSatz* satz, int k) {
  switch (k) {
    case RISS:
      return satz->As_Riss;
    case SCHWING:
      return satz->As_Ermuedung;
    case SPANNUNG:
      return satz->As_Spannung;
    default:
      return satz->As_Dichtigkeit;
  }
}

// Runs check k through its hook: the check's code, or −1 when its hook is not set.
int Aufrufen(StbQuerschnittsLauf* lauf, int k, double* As) {
  StbBemessungsSatz* satz = lauf->satz;
  const StbNachweisHooks& h = Stb_Nachweis_Hooks;
  const double hoehe = Nachweis_Hoehe(satz);
  const double t = satz->Abmessungen[1];
  double w1 = 0.0, w2 = 0.0;
  switch (k) {
    case RISS: {
      if (h.Rissnachweis == nullptr) return -1;
      double f2[4] = {}, f3[4] = {}, f4[4] = {};
      return h.Rissnachweis(satz, &satz->Lasten_Riss, Querschnittsbreite(satz), hoehe, t, &w1,
                            &w2, lauf->n_kr, lauf->n_lagen, As, f2, f3, f4, &Zielkraefte,
                            Betongesetz_Block, nullptr);
    }
    case SCHWING:
      if (h.Schwingnachweis == nullptr) return -1;
      return h.Schwingnachweis(satz, &satz->Lasten_Schwing, hoehe, t, &w1, &w2, lauf->n_kr,
                               lauf->n_lagen, As, &Zielkraefte, Betongesetz_Block, nullptr);
    case SPANNUNG:
      if (h.Spannungsnachweis == nullptr) return -1;
      return h.Spannungsnachweis(satz, &satz->Lasten_Spannung, hoehe, t, &w1, &w2, 0, lauf->n_kr,
                                 lauf->n_lagen, As, &Zielkraefte, Betongesetz_Block, nullptr);
    default:
      if (h.Dichtigkeitsnachweis == nullptr) return -1;
      return h.Dichtigkeitsnachweis(satz, &satz->Lasten_Dichtigkeit, hoehe, t, &w1, &w2,
                                    lauf->n_kr, lauf->n_lagen, As, &Zielkraefte,
                                    Betongesetz_Block, nullptr);
  }
}

}  // namespace

int Run_Gebrauchsnachweise(StbQuerschnittsLauf* lauf) {
  StbBemessungsSatz* satz = lauf->satz;
  bool irgendeiner = false;
  for (int k = 0; k < ANZAHL_NACHWEISE; ++k) irgendeiner = irgendeiner || Eingeschaltet(satz, k);
  if (!irgendeiner) return 0;
  const int nl = std::clamp(lauf->n_lagen, 0, 4);
  // Serviceability: the characteristic material values (partial factors 1.0).
  const bool skaliert =
      satz->Materialsatz.neu != 0 && Scale_StbMaterialSatz(&satz->Materialsatz, 1.0, 1.0, 1) != 0;
  int code = 0;
  bool gestoppt = false;
  for (int k = 0; k < ANZAHL_NACHWEISE; ++k) {
    if (!Eingeschaltet(satz, k)) continue;
    double* zuwachs = Zuwachsfeld(satz, k);
    if (gestoppt) {
      zuwachs[0] = STB_NACHWEIS_NICHT_GELAUFEN;
      continue;
    }
    // Input per layer: bending plus the increments of the earlier checks above −0.001.
    double ein[4] = {}, As[4] = {};
    for (int j = 0; j < nl; ++j) {
      ein[j] = satz->As_Biegung[j];
      for (int f = 0; f < k; ++f) {
        const double z = Zuwachsfeld(satz, f)[j];
        if (Eingeschaltet(satz, f) && z > -0.001) ein[j] += z;
      }
      As[j] = ein[j];
    }
    const int rc = Aufrufen(lauf, k, As);
    if (rc < 0) {
      // No check wired in: not checked, which is never a pass.
      zuwachs[0] = STB_NICHT_GEPRUEFT;
      continue;
    }
    // The increments of the layers up to the first one the check could not design.
    int j = 0;
    for (; j < nl && As[j] >= 0.0; ++j) {
      const double d = As[j] - ein[j];
      zuwachs[j] = d > 0.001 ? d : 0.0;
    }
    Add_Nachweis_Zuwachs(satz, zuwachs, j);
    if (j < nl) {
      zuwachs[0] = As[j];
      gestoppt = true;
    }
    if (rc > 0) {
      // An error of the check ends the chain; the later checks did not run.
      code = rc;
      gestoppt = true;
    }
  }
  if (skaliert) Restore_StbMaterialSatz(&satz->Materialsatz);
  return code;
}

void Calc_Dichtigkeit_Druckzone(StbQuerschnittsLauf* lauf) {
  StbBemessungsSatz* satz = lauf->satz;
  StbQuerschnittKontext* ctx = lauf->ctx;
  // The total reinforcement of each layer into the points (cm² → m²).
  if (satz->Querschnittstyp != 3 && Bewehrungspunkte.Anzahl >= 2) {
    Bewehrungspunkte.A[0] = std::max(satz->As_Gesamt[0], 0.0) * 1e-4;
    Bewehrungspunkte.A[1] = std::max(satz->As_Gesamt[1], 0.0) * 1e-4;
  }
  satz->Druckzone_Min = 3.4028234663852886e38;
  satz->Druckzone_Max = 0.0;
  const int n = satz->Materialsatz.neu != 0 ? lauf->n0 : satz->Anzahl_Lastkombinationen;
  const int np = std::clamp(Bewehrungspunkte.Anzahl, 0, STB_MAX_BEWEHRUNGSPUNKTE);
  const double h = ctx->Hoehe;
  for (int i = 0; i < n; ++i) {
    const StbLastkombination& L = satz->Lastkombinationen[i];
    const double N = L.Faktor * L.N, M = L.Faktor * L.M;
    if (std::fabs(N) < 0.001 && std::fabs(M) < 0.001) continue;
    double e1 = 0.0, e2 = 0.0;
    double x = -1.0;
    if (Calc_Dehnungszustand(ctx, Bewehrungspunkte.A, Bewehrungspunkte.z, np, N, M,
                             np == 2 ? 0 : 1, &e1, &e2) <= 0) {
      if (std::fabs(e1 - e2) < 2.384185791015625e-7) e1 = e2 = 0.5 * (e1 + e2);
      constexpr double NULL_DEHNUNG = 1.1920928955078125e-7;
      if (e1 < -NULL_DEHNUNG && e2 < -NULL_DEHNUNG)
        x = h * 1000.0;
      else if (e1 > NULL_DEHNUNG && e2 > NULL_DEHNUNG)
        x = 0.0;
      else {
        // From the compressed edge.
        const double ec = std::min(e1, e2), et = std::max(e1, e2);
        x = et != ec ? h * 1000.0 * ec / (ec - et) : 0.0;
      }
    }
    if (x < 0.0 || satz->Druckzone_Min == -1.0) {
      satz->Druckzone_Min = satz->Druckzone_Max = -1.0;
      continue;
    }
    satz->Druckzone_Min = std::min(satz->Druckzone_Min, x);
    satz->Druckzone_Max = std::max(satz->Druckzone_Max, x);
  }
}
