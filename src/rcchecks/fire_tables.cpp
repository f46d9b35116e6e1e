#include "rcchecks/fire_tables.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/rounding.h"

namespace {

// One cell: minimum width / axis distance (mm); {0, 0} = a cell the standard leaves empty.
struct Zelle {
  double b, a;
};
constexpr Zelle Leer{0, 0};

// Tables without a load level (classes 0 to 5): EN 1992-1-2 Table 5.8 (slabs spanning in two
// directions), Table 5.9 (flat slabs), DIN 4102-4 slabs.
constexpr Zelle Tab58[6] = {{60, 10}, {80, 10}, {100, 15}, {120, 20}, {150, 30}, {175, 40}};
constexpr Zelle Tab59[6] = {{150, 10}, {180, 15}, {200, 25}, {200, 35}, {200, 45}, {200, 50}};
constexpr Zelle Tab912[5] = {{80, 10}, {80, 15}, {100, 25}, {120, 30}, {150, 40}};

// EN 1992-1-2 Table 5.2a, columns, μfi 0.2 / 0.5 / 0.7: first and second pair of each cell.
constexpr Zelle Tab521[6][3] = {
    {{200, 25}, {200, 25}, {200, 32}}, {{200, 25}, {200, 36}, {250, 46}}, {{200, 31}, {300, 45}, {350, 53}},
    {{250, 40}, {350, 45}, {350, 57}}, {{350, 45}, {350, 63}, {450, 70}}, {{350, 61}, {450, 75}, Leer},
};
constexpr Zelle Tab522[6][3] = {
    {{200, 25}, {200, 25}, {300, 27}}, {{200, 25}, {300, 31}, {350, 40}}, {{300, 25}, {400, 38}, {450, 40}},
    {{350, 35}, {450, 40}, {450, 51}}, {{350, 45}, {350, 63}, {450, 70}}, {{350, 61}, {450, 75}, Leer},
};
// EN 1992-1-2 Table 5.4, walls, μfi 0.35 / 0.7, exposed on one side (541) and two sides (542).
constexpr Zelle Tab541[6][2] = {{{100, 10}, {120, 10}}, {{110, 10}, {130, 10}}, {{120, 20}, {140, 25}},
                                {{150, 25}, {160, 35}}, {{180, 40}, {210, 50}}, {{230, 55}, {270, 60}}};
constexpr Zelle Tab542[6][2] = {{{120, 10}, {120, 10}}, {{120, 10}, {140, 10}}, {{140, 10}, {170, 25}},
                                {{160, 25}, {220, 35}}, {{200, 45}, {270, 55}}, {{250, 55}, {350, 60}}};
// DIN 4102-4 Tables 35 and 36, walls, α1 0.1 / 0.5 / 1.0 (36: the widths with the axis distances
// of 35).
constexpr Zelle Tab35[5][3] = {{{80, 10}, {100, 10}, {120, 10}},  {{90, 10}, {110, 10}, {130, 10}},
                               {{100, 10}, {120, 20}, {140, 25}}, {{120, 10}, {150, 25}, {160, 35}},
                               {{150, 35}, {180, 45}, {210, 55}}};
constexpr double Tab36_b[5][3] = {{120, 120, 120}, {120, 120, 140}, {120, 140, 170}, {140, 160, 220}, {170, 200, 300}};
// DIN 4102-4 Table 31, columns, α1 0.3 / 0.7 / 1.0 (axis distance 0: no requirement).
constexpr Zelle Tab31[5][3] = {{{150, 0}, {150, 0}, {150, 0}},    {{150, 0}, {180, 0}, {200, 0}},
                               {{180, 0}, {210, 0}, {240, 0}},    {{200, 40}, {250, 40}, {280, 40}},
                               {{240, 50}, {320, 50}, {360, 50}}};
// Columns in R classes, μfi 0.2 / 0.5 / 0.7, each cell at the lower and the upper bound of l0,fi.
constexpr Zelle Tab31R[5][3][2] = {
    {{{120, 34}, {120, 34}}, {{120, 34}, {120, 34}}, {{120, 34}, {120, 34}}},
    {{{120, 34}, {120, 34}}, {{160, 34}, {180, 37}}, {{190, 34}, {250, 37}}},
    {{{150, 34}, {180, 37}}, {{200, 34}, {270, 37}}, {{250, 37}, {320, 40}}},
    {{{180, 37}, {240, 37}}, {{260, 40}, {300, 40}}, {{320, 40}, {360, 46}}},
    {{{240, 37}, {290, 40}}, {{350, 40}, {400, 46}}, {{440, 46}, {490, 46}}},
};

const char* const Text_R[6] = {" R 30  ", " R 60  ", " R 90  ", " R 120 ", " R 180 ", " R 240 "};
const char* const Text_REI[6] = {"REI 30 ", "REI 60 ", "REI 90 ", "REI 120", "REI 180", "REI 240"};
const char* const Text_F[5] = {"F 30-A ", "F 60-A ", "F 90-A ", "F 120-A", "F 180-A"};

int Klassen(int code) { return code == 31 || code == 35 || code == 36 || code == 912 ? 5 : 6; }

// Column interval of the load level: columns c0, c1 and the weight t of c1 (t = 0: c0 alone);
// false above the last column (+0.001).
bool Spalten(const double* werte, int n, double q, int* c0, int* c1, double* t) {
  if (q < werte[0] + 0.001) {
    *c0 = *c1 = 0, *t = 0.0;
    return true;
  }
  for (int j = 1; j < n; ++j)
    if (q < werte[j] + 0.001) {
      *c0 = j - 1, *c1 = j;
      *t = std::min(1.0, (q - werte[j - 1]) / (werte[j] - werte[j - 1]));
      return true;
    }
  return false;
}

Zelle Mischen(Zelle x, Zelle y, double t) {
  if (x.b == 0.0 || (t > 0.0 && y.b == 0.0)) return {BRAND_NICHT_ANGEBOTEN, BRAND_NICHT_ANGEBOTEN};
  if (t <= 0.0) return x;
  return {x.b + t * (y.b - x.b), x.a + t * (y.a - x.a)};
}

}  // namespace

int Get_Brand_Mindestabmessungen(int variante, int code, int form, double q, double l0, double As, double Ac,
                                 int staebe, double* b, double* a, int anzahl) {
  const int n = std::min(anzahl, Klassen(code));
  const bool r_stuetze = code == 31 && variante == 0;
  double L0 = 2.0, L1 = 6.0;
  if (form == 1) L0 = 1.7, L1 = 5.0;
  if (form == 2) L0 = 0.0, L1 = 2.0;
  if (r_stuetze || code == 521 || code == 522) {
    if (r_stuetze && (l0 < L0 - 0.001 || l0 > L1 + 0.001)) return 1;
    if (!r_stuetze && l0 > (form == 2 ? 10.0 : 3.0) + 0.001) return 1;
    if (As > 0.04 * Ac + 0.001) return 1;
  }
  int c0 = 0, c1 = 0;
  double t = 0.0;
  switch (code) {
    case 58:
    case 59:
    case 912: {
      const Zelle* T = code == 58 ? Tab58 : (code == 59 ? Tab59 : Tab912);
      for (int k = 0; k < n; ++k) b[k] = T[k].b, a[k] = T[k].a;
      return 0;
    }
    case 521:
    case 522: {
      constexpr double S[3] = {0.2, 0.5, 0.7};
      if (!Spalten(S, 3, q, &c0, &c1, &t)) return 1;
      const Zelle(*T)[3] = code == 521 ? Tab521 : Tab522;
      for (int k = 0; k < n; ++k) {
        Zelle z = Mischen(T[k][c0], T[k][c1], t);
        // EN 1992-1-2 Table 5.2a: these classes need at least 8 bars (both pairs of a cell)
        if (staebe < 8 && (q <= 0.2 + 1e-9 ? k >= 4 : k >= 3)) z = {BRAND_NICHT_ANGEBOTEN, BRAND_NICHT_ANGEBOTEN};
        b[k] = z.b, a[k] = z.a;
      }
      return 0;
    }
    case 541:
    case 542: {
      constexpr double S[2] = {0.35, 0.7};
      if (!Spalten(S, 2, q, &c0, &c1, &t)) return 1;
      const Zelle(*T)[2] = code == 541 ? Tab541 : Tab542;
      for (int k = 0; k < n; ++k) {
        const Zelle z = Mischen(T[k][c0], T[k][c1], t);
        b[k] = z.b, a[k] = z.a;
      }
      return 0;
    }
    case 35:
    case 36: {
      constexpr double S[3] = {0.1, 0.5, 1.0};
      if (!Spalten(S, 3, q, &c0, &c1, &t)) return 1;
      for (int k = 0; k < n; ++k) {
        Zelle x = Tab35[k][c0], y = Tab35[k][c1];
        if (code == 36) x.b = Tab36_b[k][c0], y.b = Tab36_b[k][c1];
        const Zelle z = Mischen(x, y, t);
        b[k] = z.b, a[k] = z.a;
      }
      return 0;
    }
    case 31: {
      if (variante != 0) {
        constexpr double S[3] = {0.3, 0.7, 1.0};
        if (!Spalten(S, 3, q, &c0, &c1, &t)) return 1;
        for (int k = 0; k < n; ++k) {
          const Zelle z = Mischen(Tab31[k][c0], Tab31[k][c1], t);
          b[k] = z.b, a[k] = z.a;
        }
        return 0;
      }
      constexpr double S[3] = {0.2, 0.5, 0.7};
      if (!Spalten(S, 3, q, &c0, &c1, &t)) return 1;
      const double u = std::clamp((l0 - L0) / (L1 - L0), 0.0, 1.0);
      for (int k = 0; k < n; ++k) {
        const Zelle x = Mischen(Tab31R[k][c0][0], Tab31R[k][c0][1], u);
        const Zelle y = Mischen(Tab31R[k][c1][0], Tab31R[k][c1][1], u);
        const Zelle z = Mischen(x, y, t);
        b[k] = z.b, a[k] = z.a;
      }
      return 0;
    }
    default:
      return 1;
  }
}

int Get_Feuerwiderstandsklasse(int variante, int code, double q, int form, double l0, double As, double Ac,
                               int staebe, double b_ist, double a_ist, double* b_erf, double* a_erf, char* text) {
  if (text != nullptr) std::strcpy(text, "---");
  *b_erf = *a_erf = 0.0;
  if (form == 2)
    q = l0 = 0.0;
  else if (q < -0.001)
    return -1;
  double b[BRAND_KLASSEN] = {}, a[BRAND_KLASSEN] = {};
  const int n = Klassen(code);
  if (Get_Brand_Mindestabmessungen(variante, code, form, q, l0, As, Ac, staebe, b, a, n) != 0) return -1;
  auto anforderung = [&](int k) {
    *b_erf = Round_To_Step(b[k], 1.0);
    *a_erf = Round_To_Step(a[k], 1.0);
  };
  // A section at a tabulated value reaches the class (within 0.01 mm).
  auto breite_ok = [&](int k) { return b_ist > b[k] - 0.01; };
  if (!breite_ok(0)) {
    anforderung(0);
    return -1;
  }
  int kand = n - 1;
  for (int k = 1; k < n; ++k)
    if (!breite_ok(k)) {
      kand = k - 1;
      break;
    }
  int klasse = -1;
  for (int k = kand; k >= 0; --k)
    if (a_ist > a[k] - 0.01) {
      klasse = k;
      break;
    }
  if (klasse < 0) {
    anforderung(0);
    return -1;
  }
  anforderung(klasse);
  if (text != nullptr) {
    const char* t;
    if ((code == 31 && variante == 0) || code == 521 || code == 522)
      t = Text_R[klasse];
    else if (code == 58 || code == 59 || code == 541 || code == 542)
      t = Text_REI[klasse];
    else
      t = Text_F[std::min(klasse, 4)];
    std::strcpy(text, t);
  }
  return klasse;
}

double Find_Brand_Ausnutzungsgrenze(int variante, int code, int form, double l0, double As, double Ac, int staebe,
                                    double b, double a, int klasse) {
  struct Scan {
    double start, schritt, grenze;
  };
  Scan s[2];
  int anzahl = 2;
  if (code == 31 && variante != 0) {
    s[0] = {0.3, 0.004, 0.70000001}, s[1] = {0.7, 0.003, 1.00000001};
  } else if (code == 31 || code == 521 || code == 522) {
    s[0] = {0.2, 0.003, 0.50000001}, s[1] = {0.5, 0.002, 0.70000001};
  } else if (code == 35 || code == 36) {
    s[0] = {0.1, 0.004, 0.50000001}, s[1] = {0.5, 0.005, 1.00000001};
  } else if (code == 541 || code == 542) {
    s[0] = {0.35, 0.0035, 0.70000001};
    anzahl = 1;
  } else {
    return 0.0;
  }
  double ergebnis = -1.0;
  for (int j = 0; j < anzahl; ++j) {
    for (int i = 0;; ++i) {
      const double q = s[j].start + i * s[j].schritt;
      if (!(s[j].grenze > q)) break;
      double be = 0, ae = 0;
      if (Get_Feuerwiderstandsklasse(variante, code, q, form, l0, As, Ac, staebe, b, a, &be, &ae, nullptr) >= klasse &&
          q > ergebnis + 1e-8)
        ergebnis = q;
    }
  }
  return ergebnis;
}

double Calc_Brand_Stuetze_Ausnutzung(int form, double b_cm, double h_cm, double a_cm, double l0, int staebe,
                                     double As_cm, double fyd, double fcd, double alpha_cc, int klasse) {
  if (klasse > 5) return 0.7;
  if (form >= 2 || klasse < 0) return -1.0;
  const double R_erf = Brand_Dauer[klasse];
  const double b = 10.0 * b_cm, h = 10.0 * h_cm;
  double As = 100.0 * As_cm;
  const double Ac = form == 1 ? b * b * 0.7853981633974483 : b * h;
  if (Ac <= 0.0 || fcd <= 0.0 || alpha_cc <= 0.0) return -1.0;
  if (As > 0.04 * Ac + 0.001) return -1.0;
  As = std::min(As, 0.04 * Ac);
  const double omega = As * fyd / (Ac * fcd);
  const double G = (1.0 + omega) / (0.85 / alpha_cc + omega);
  // EN 1992-1-2 (5.7): b' = 2 Ac/(b + h) for h ≤ 1.5 b, 1.2 b for h > 1.5 b (b the smaller side)
  double bs = b;
  if (form == 0) {
    const double kurz = std::min(b, h), lang = std::max(b, h);
    bs = lang <= 1.5 * kurz ? 2.0 * b * h / (b + h) : 1.2 * kurz;
  }
  const double Rn = staebe > 4 ? 12.0 : 0.0;
  double av = 10.0 * a_cm;
  if (av < 24.999) return -1.0;
  av = std::min(av, 80.0);
  double l = std::max(l0, 2.0);
  if (l > 6.001) return -1.0;
  l = std::min(l, 6.0);
  if (bs < 199.999 || bs > 450.001) return -1.0;
  bs = std::clamp(bs, 200.0, 450.0);
  for (int i = 0; i < 1000; ++i) {
    const double mu = 0.70 - 0.01 * i;
    if (mu < -1e-9) break;
    const double S = 83.0 * (1.0 - std::min(mu, 1.0) * G) + 1.6 * (av - 30.0) + 9.6 * (5.0 - l) + 0.09 * bs + Rn;
    if (S <= 0.0) continue;
    const double R = 120.0 * std::pow(S / 120.0, 1.8);
    if (std::pow(S / 120.0, 1.8) >= 0.24916666666666665 && R >= R_erf - 0.001) return mu;
  }
  return -1.0;
}
