// Redistribution into a figure: the figures of the loading and the passive side and the rows
// built from them.
#include "earth/figure_redistribution.h"
#include "earth/coefficients.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/allocation.h"

namespace {

// Replaces the caller's array of n rows by `neu` (may be null).
void Replace_Array(int n, ErddruckBand** ergebnis, ErddruckBand* neu) {
  if (*ergebnis) Free_ErddruckBaender(n, ergebnis);
  *ergebnis = neu;
}

// The figure of a side and kind over [z_top, z_bot]; empty for "no figure".
void Choose_Figur(int seite, int art, double z_top, double z_bot, std::vector<double>* z,
                  std::vector<double>* v) {
  const double H = z_bot - z_top;
  auto punkt = [&](double zi, double vi) {
    z->push_back(zi);
    v->push_back(vi);
  };
  if (seite != 0) {
    if (art == 1) {
      punkt(z_top, 0);
      punkt(z_top + H / 2, 1);
      punkt(z_bot, 1);
    } else if (art == 2 || art == 3) {
      punkt(z_top, 1);
      punkt(z_bot, 1);
    } else {
      punkt(z_top, 0);
      punkt(z_bot, 1);
    }
    return;
  }
  if (art == 1) {
    punkt(z_top, 0);
    punkt(z_bot, 1);
  } else if (art == 2) {
    // Ordinates 0, 1, then each next one 1.55 times the previous plus 1.
    double vk = 0;
    for (int k = 0; k <= 10; ++k) {
      punkt(z_top + k * H / 10, vk);
      vk = k == 0 ? 1.0 : 1.55 * vk + 1.0;
    }
  } else if (art == 3) {
    return;
  } else {
    punkt(z_top, 0);
    punkt(z_top + H / 2, 1);
    punkt(z_bot, 0);
  }
}

}  // namespace

int Build_Figur_Baender(int m, const double* v, const double* z, double x, int n,
                        const ErddruckBand* baender, ErddruckBand** ergebnis) {
  if (m < 1 || !v || !z || !ergebnis) return 0;
  if (m == 1) {
    Replace_Array(n, ergebnis, nullptr);
    return 0;
  }
  double A = 0;
  for (int i = 0; i + 1 < m; ++i) A += (v[i] + v[i + 1]) / 2 * (z[i + 1] - z[i]);
  const double E_h = Get_Erddruckkraft_Horizontal(n, baender);
  const double E_v = Get_Erddruckkraft_Vertikal(n, baender);
  // The figures of this system all have an area; a degenerate one yields zero ordinates
  // rather than a division by zero.
  const double fh = A != 0 ? x * E_h / A : 0.0;
  const double fv = A != 0 ? x * E_v / A : 0.0;

  auto* neu = static_cast<ErddruckBand*>(Realloc_Or_Exit(nullptr, sizeof(ErddruckBand) * (m - 1), 0));
  Init_ErddruckBand(m - 1, neu);
  for (int i = 0; i + 1 < m; ++i) {
    ErddruckBand& r = neu[i];
    r.mindest = 0;
    r.z_oben = z[i];
    r.z_unten = z[i + 1];
    r.e_h[0] = fh * v[i];
    r.e_h[1] = fh * v[i + 1];
    r.e_v[0] = fv * v[i];
    r.e_v[1] = fv * v[i + 1];
  }
  Replace_Array(n, ergebnis, neu);
  return m - 1;
}

int Calc_Umlagerung_Figur(int seite, int art, int n, const ErddruckBand* baender, double x,
                          ErddruckBand** ergebnis) {
  if (!ergebnis) return 0;
  if (n < 1 || !baender) {
    // No range to spread over: the result is empty.
    Replace_Array(std::max(n, 0), ergebnis, nullptr);
    return 0;
  }
  double z_top = 1e100, z_bot = -1e100, delta_max = 0;
  for (int i = 0; i < n; ++i) {
    z_top = std::min(z_top, baender[i].z_oben);
    z_bot = std::max(z_bot, baender[i].z_unten);
    delta_max = std::max(delta_max, std::fabs(baender[i].delta));
  }
  std::vector<double> z, v;
  Choose_Figur(seite, art, z_top, z_bot, &z, &v);
  if (z.empty()) {
    Replace_Array(n, ergebnis, nullptr);
    return 0;
  }

  auto* kopie = static_cast<ErddruckBand*>(Realloc_Or_Exit(nullptr, sizeof(ErddruckBand) * n, 0));
  Init_ErddruckBand(n, kopie);
  for (int i = 0; i < n; ++i) Copy_ErddruckBand(&kopie[i], &baender[i]);

  const bool passiv_spitze = seite == 0 && art != 1 && art != 2 && art != 3;
  if (passiv_spitze) {
    // Passive pressure inclined at 3/4 of the largest wall friction: the side's share (pair J)
    // at δ', the at-rest share (pair K) at its own δ0; passive sign convention e_v = −e·tan(α + δ).
    const double d = 0.75 * delta_max;
    for (int i = 0; i < n; ++i) {
      ErddruckBand& r = kopie[i];
      for (int k = 0; k < 2; ++k)
        r.e_v[k] = -(r.e_seite[k] * std::tan((r.alpha + d) * Grad_Zu_Bogen) +
                     r.e_ruhe[k] * std::tan((r.alpha + std::fabs(r.delta0)) * Grad_Zu_Bogen));
      r.delta = d;
    }
  }

  int m = static_cast<int>(z.size());
  int anzahl = Build_Figur_Baender(m, v.data(), z.data(), x, n, kopie, ergebnis);
  Free_ErddruckBaender(n, &kopie);
  return anzahl;
}
