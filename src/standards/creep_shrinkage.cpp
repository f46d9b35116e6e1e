// Creep coefficient, shrinkage strain and strength development of concrete:
// EN 1992-1-1, 3.1.2, 3.1.4 and Annex B; DIN 1045-1, 9.1.4 with DAfStb Heft 525 (MC 90 forms).
// Units: RH in %, h0 in mm, times in days, strengths in MN/m², shrinkage results in ‰.
#include "standards/creep_shrinkage.h"

#include "text/cp850.h"
#include "markup/paragraph_writer.h"
#include "standards/standard_codes.h"
#include "standards/state_block.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace {

int& Kriech_Norm = Standards_State.Geladen.Kriech_Norm;

// Cement groups S, N, R.
enum ZementGruppe { GRUPPE_S = 0, GRUPPE_N = 1, GRUPPE_R = 2 };

struct ZementKlasse {
  const char* name;
  ZementGruppe gruppe;
};

constexpr std::array<ZementKlasse, ZEMENT_KLASSEN_ANZAHL> Zement_Klassen = {{
    {"32.5 N", GRUPPE_S}, {"32.5 R", GRUPPE_N}, {"42.5 N", GRUPPE_N},
    {"42.5 R", GRUPPE_R}, {"52.5 N", GRUPPE_R}, {"52.5 R", GRUPPE_R},
}};

// Values by cement group (EN 1992-1-1, 3.1.2 (6), B.1 (2), B.2; DIN 1045-1 / Heft 525).
struct ZementGruppenWerte {
  const char* name;
  double alpha;          // exponent of the t0 correction (B.9)
  double s;              // β_cc coefficient (3.2), Eurocode
  double alpha_ds1;      // drying shrinkage (B.11)
  double alpha_ds2_ec;   // Eurocode
  double alpha_ds2_din;  // DIN 1045-1
  double alpha_as_din;   // autogenous shrinkage, DIN 1045-1
};

constexpr std::array<ZementGruppenWerte, 3> Zement_Gruppen = {{
    {"S", -1.0, 0.38, 3.0, 0.13, 0.13, 800.0},
    {"N", 0.0, 0.25, 4.0, 0.12, 0.12, 700.0},
    {"R", 1.0, 0.20, 6.0, 0.11, 0.12, 600.0},
}};

int Klasse(int cement_class) { return std::clamp(cement_class, 0, ZEMENT_KLASSEN_ANZAHL - 1); }

const ZementGruppenWerte& Gruppe(int cement_class) {
  return Zement_Gruppen[Zement_Klassen[Klasse(cement_class)].gruppe];
}

bool Is_Eurocode() { return Is_Eurocode_Stb_Norm(Kriech_Norm); }

// t' = min(t, 25550), never negative.
double Zeit(double t) { return std::clamp(t, 0.0, KRIECH_T_UNENDLICH); }

// β_as(t) = 1 - exp(-0.2 √t) (EN 1992-1-1, (3.13); Heft 525).
double Beta_as(double t) { return 1.0 - std::exp(-0.2 * std::sqrt(t)); }

// k_h of EN 1992-1-1, Table 3.3, interpolated linearly; h0 in mm.
double K_h(double h0) {
  if (h0 <= 100.0) return 1.0;
  if (h0 <= 200.0) return 1.0 - 0.0015 * (h0 - 100.0);
  if (h0 <= 300.0) return 0.85 - 0.001 * (h0 - 200.0);
  if (h0 < 500.0) return 0.75 - 0.00025 * (h0 - 300.0);
  return 0.70;
}

void Append_Format(std::string& out, const char* fmt, ...) {
  char buf[1024];
  va_list ap;
  va_start(ap, fmt);
  int n = std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  if (n > 0) out.append(buf, std::min<std::size_t>(std::size_t(n), sizeof buf - 1));
}

// The raised dot of a multiplication in report text.
constexpr const char* Mal = "╬/.╬r"_zev;

// "%.2lf d" below 10 days, else "%.0lf d".
void Append_Tage(std::string& out, double dt, const char* ende) {
  Append_Format(out, dt < 10.0 ? "%.2lf d%s" : "%.0lf d%s", dt, ende);
}

}  // namespace

const char* Get_Zement_Klasse_Name(int cement_class) { return Zement_Klassen[Klasse(cement_class)].name; }
const char* Get_Zement_Gruppe_Name(int cement_class) { return Gruppe(cement_class).name; }

void Set_Kriech_Norm(int standard_code) { Kriech_Norm = standard_code; }
int Get_Kriech_Norm() { return Kriech_Norm; }
void Reset_Kriech_Norm() { Kriech_Norm = 1; }

double Calc_Betafestigkeit_Alter(int cement_class, double t) {
  if (t <= 0.0) return 0.0;  // limit of exp(-s √(28/t)) for t → 0
  double s = Is_Eurocode() ? Gruppe(cement_class).s : 0.2;
  return std::exp(s * (1.0 - std::sqrt(28.0 / t)));
}

KriechzahlWerte Calc_Kriechzahl_Werte(double RH, int cement_class, double h0, double t0, double t,
                                      double fcm) {
  KriechzahlWerte w{};
  w.eurocode = Is_Eurocode();
  w.zement_klasse = Klasse(cement_class);
  w.RH = RH;
  w.h0 = h0;
  w.fcm = fcm;
  w.t = Zeit(t);
  w.t0 = std::min(Zeit(t0), w.t);
  w.alpha = Gruppe(cement_class).alpha;
  if (h0 <= 0.001 || fcm <= 0.001) return w;

  // α1, α2, α3 (B.8c); the Eurocode takes 1 for fcm ≤ 35 MN/m².
  if (w.eurocode && fcm < 35.0) {
    w.alpha1 = w.alpha2 = w.alpha3 = 1.0;
  } else {
    w.alpha1 = std::pow(35.0 / fcm, 0.7);
    w.alpha2 = std::pow(35.0 / fcm, 0.2);
    w.alpha3 = std::pow(35.0 / fcm, 0.5);
  }
  // β(fcm) = 5.3 / √(fcm/10) = 16.76 / √fcm (MC 90; EN 1992-1-1 (B.4) prints 16.8).
  w.beta_fcm = 16.76 / std::sqrt(fcm);
  // φ_RH = (1 + (1 - RH/100) α1 / (0.1 h0^(1/3))) α2 (B.3b), 0.1 h0^(1/3) = (h0/1000)^(1/3).
  w.phi_RH = (1.0 + (1.0 - RH / 100.0) * w.alpha1 / std::cbrt(h0 / 1000.0)) * w.alpha2;
  // t0,eff = t0 (9 / (2 + t0^1.2) + 1)^α ≥ 0.5 (B.9); β(t0) = 1 / (0.1 + t0^0.2) (B.5).
  w.t0_eff = std::max(w.t0 * std::pow(9.0 / (2.0 + std::pow(w.t0, 1.2)) + 1.0, w.alpha), 0.5);
  w.beta_t0 = 1.0 / (0.1 + std::pow(w.t0_eff, 0.2));
  w.phi0 = w.phi_RH * w.beta_fcm * w.beta_t0;  // (B.2)
  w.delta_t = w.t - w.t0;
  // β_H = 1.5 (1 + (0.012 RH)^18) h0 + 250 α3 ≤ 1500 α3 (B.8b); β_c = (Δt / (β_H + Δt))^0.3 (B.7).
  w.beta_H = std::min(1.5 * (1.0 + std::pow(0.012 * RH, 18.0)) * h0 + 250.0 * w.alpha3, 1500.0 * w.alpha3);
  w.beta_c = w.delta_t > 0.0 ? std::pow(w.delta_t / (w.beta_H + w.delta_t), 0.3) : 0.0;
  w.phi = w.phi0 * w.beta_c;  // (B.1)
  return w;
}

double Calc_Kriechzahl(double RH, int cement_class, double h0, double t0, double t, double fcm,
                       FILE* report) {
  const KriechzahlWerte w = Calc_Kriechzahl_Werte(RH, cement_class, h0, t0, t, fcm);
  if (report != nullptr && h0 > 0.001 && fcm > 0.001) Print_Kriech_Text(report, Format_Kriechzahl_Text(w));
  return w.phi;
}

SchwindmassWerte Calc_Schwindmass_Werte(double RH, int cement_class, double h0, double ts, double t,
                                        double fcm, double fck) {
  SchwindmassWerte w{};
  const ZementGruppenWerte& g = Gruppe(cement_class);
  w.eurocode = Is_Eurocode();
  w.zement_klasse = Klasse(cement_class);
  w.RH = RH;
  w.h0 = h0;
  w.fck = fck;
  w.fcm = fcm;
  w.t = Zeit(t);
  w.ts = std::min(Zeit(ts), w.t);
  w.delta_t = w.t - w.ts;
  w.alpha_ds1 = g.alpha_ds1;
  w.alpha_ds2 = w.eurocode ? g.alpha_ds2_ec : g.alpha_ds2_din;
  w.alpha_as = w.eurocode ? 0.0 : g.alpha_as_din;
  if (h0 <= 0.001) return w;
  w.beta_as = Beta_as(w.t);

  if (w.eurocode) {
    // Autogenous: ε_ca(∞) = 2.5 (fck - 10) 10⁻⁶ (3.12), ε_ca = β_as ε_ca(∞) (3.11).
    w.eps_ca_inf = 2.5 * (fck - 10.0) * 1e-6;
    w.eps_ca = w.eps_ca_inf * w.beta_as;
    // Drying: ε_cd,0 = 0.85 (220 + 110 α_ds1) exp(-α_ds2 fcm/10) 10⁻⁶ β_RH (B.11, B.12);
    // β_ds = Δt / (Δt + 0.04 √h0³) (3.10); ε_cd = β_ds k_h ε_cd,0 (3.9).
    w.beta_RH = 1.55 * (1.0 - std::pow(RH / 100.0, 3.0));
    w.eps_cd0 = 0.85 * (220.0 + 110.0 * g.alpha_ds1) * std::exp(-w.alpha_ds2 * fcm / 10.0) * 1e-6 * w.beta_RH;
    double nenner = w.delta_t + 0.04 * std::sqrt(h0 * h0 * h0);
    w.beta_ds = nenner > 0.0 ? w.delta_t / nenner : 0.0;
    w.k_h = K_h(h0);
    w.eps_cd = w.eps_cd0 * w.beta_ds * w.k_h;
  } else {
    // Autogenous: ε_cas = α_as (fcm / (60 + fcm))^2.5 10⁻⁶ β_as (Heft 525, MC 90 form).
    if (fcm > 0.001) w.eps_ca = w.alpha_as * std::pow(fcm / (60.0 + fcm), 2.5) * 1e-6 * w.beta_as;
    // Drying: β_s1 = (35/fcm)^0.1 ≤ 1 (its limit 1 for a missing fcm);
    // β_RH = 1.55 (1 - (RH/100)³) shortens for RH < 99 β_s1, above it the concrete swells
    // with β_RH = -0.25 (MC 90: β_RH = +0.25 against -1.55 β_sRH, sign of swelling).
    w.beta_s1 = fcm > 0.001 ? std::min(std::pow(35.0 / fcm, 0.1), 1.0) : 1.0;
    w.beta_RH = RH < 99.0 * w.beta_s1 ? 1.55 * (1.0 - std::pow(RH / 100.0, 3.0)) : -0.25;
    // ε_cds,0 = (220 + 110 α_ds1) exp(-α_ds2 fcm/10) 10⁻⁶; β_ds = √(Δt / (350 (h0/100)² + Δt)).
    w.eps_cd0 = (220.0 + 110.0 * g.alpha_ds1) * std::exp(-w.alpha_ds2 * fcm / 10.0) * 1e-6;
    double nenner = 350.0 * (h0 / 100.0) * (h0 / 100.0) + w.delta_t;
    w.beta_ds = nenner > 0.0 ? std::sqrt(w.delta_t / nenner) : 0.0;
    w.eps_cd = w.eps_cd0 * w.beta_RH * w.beta_ds;
  }
  // ε_cs = -(ε_ca + ε_cd) in ‰; a part counts only beyond 10⁻⁶ (swelling by its magnitude).
  double ca = w.eps_ca > 1e-6 ? w.eps_ca : 0.0;
  double cd = w.eps_cd > 1e-6 || (!w.eurocode && w.eps_cd < -1e-6) ? w.eps_cd : 0.0;
  w.eps_cs = -1000.0 * (ca + cd);
  return w;
}

double Calc_Schwindmass(double RH, int cement_class, double h0, double ts, double t, double fcm,
                        double fck, FILE* report) {
  const SchwindmassWerte w = Calc_Schwindmass_Werte(RH, cement_class, h0, ts, t, fcm, fck);
  if (report != nullptr && h0 > 0.001 && w.eurocode) Print_Kriech_Text(report, Format_Schwindmass_Text(w));
  return w.eps_cs;
}

int Print_Kriech_Text(FILE* report, const std::string& text) {
  if (report == nullptr) return -1;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t ende = text.find('\n', start);
    const std::size_t n = (ende == std::string::npos ? text.size() : ende + 1) - start;
    // "%.*s": the text itself is never a format (it holds "%" of "RH = 50%").
    if (Print_Para_Text(report, "%.*s", int(n), text.data() + start) != 0) return -1;
    start += n;
  }
  return 0;
}

std::string Format_Kriechzahl_Text(const KriechzahlWerte& w) {
  std::string s = "╬_Kriechzahl╬r"_zev;
  if (w.t < KRIECH_T_UNENDLICH - 0.001)
    Append_Format(s, " zum Zeitpunkt t = %.0lf h: φ╬\\t╬r"_zev, w.t * 24.0);
  else
    s += ": φ╬\\∞╬r"_zev;
  Append_Format(s,
                " = φ╬\\0╬r%sβ╬\\c╬r = %.3lf  mit  φ╬\\0╬r = φ╬\\RH╬r%sβ╬\\fcm╬r%sβ╬\\t0╬r = %.3lf, "
                "φ╬\\RH╬r = (1+(1-RH/100)/(0.1%sh╬\\0╬r/100)╬/1/3╬r%sα╬\\1╬r)%sα╬\\2╬r = %.3lf,\n"_zev,
                Mal, w.phi, Mal, Mal, w.phi0, Mal, Mal, Mal, w.phi_RH);
  Append_Format(s,
                "  β╬\\fcm╬r = 16.76/f╬\\cm╬r╬/1/2╬r = %.3lf, β╬\\t0╬r = 1/(0.1+t╬\\0,eff╬r╬/0.2╬r) = %.3lf, "
                "t╬\\0,eff╬r = t╬\\0╬r%s(9/(2+t╬\\0╬r╬/1.2╬r)+1)╬/α╬r = %.1lf d ≥ 0.5 d,\n"_zev,
                w.beta_fcm, w.beta_t0, Mal, w.t0_eff);
  Append_Format(s,
                "  α = %.0lf für Zementgruppe %s, α╬\\1╬r = f╬\\cm╬r╬/0.7╬r = %.2lf, "
                "α╬\\2╬r = f╬\\cm╬r╬/0.2╬r = %.2lf"_zev,
                w.alpha, Get_Zement_Gruppe_Name(w.zement_klasse), w.alpha1, w.alpha2);
  Append_Format(s, ", β╬\\c╬r = (Δt/(β╬\\H╬r+Δt)╬/0.3╬r = %.3lf,\n"_zev, w.beta_c);
  s += "  Δt = t-t╬\\0╬r = "_zev;
  Append_Tage(s, w.delta_t, "");
  Append_Format(s,
                ", β╬\\H╬r = 150%s(1+(1.2%sRH/100)╬/18╬r%sh╬\\0╬r/100+250%sα╬\\3╬r) = %.0lf ≤ 1500%sα╬\\3╬r, "
                "α╬\\3╬r = f╬\\cm╬r╬/0.5╬r = %.2lf\n"_zev,
                Mal, Mal, Mal, Mal, w.beta_H, Mal, w.alpha3);
  return s;
}

std::string Format_Schwindmass_Text(const SchwindmassWerte& w) {
  if (!w.eurocode) return {};
  std::string s = "╬_Schwindmaß╬r"_zev;
  if (w.t < KRIECH_T_UNENDLICH - 0.001)
    Append_Format(s, " zum Zeitpunkt t = %.0lf h: ε╬\\cst╬r"_zev, w.t * 24.0);
  else
    s += ": ε╬\\cs╬r"_zev;
  Append_Format(s, " = -(ε╬\\cas╬r+ε╬\\cds╬r) = %.3lf‰  wobei\n"_zev, w.eps_cs);
  Append_Format(s,
                "  autogenes Schwinden: ε╬\\cas╬r = ε╬\\cas,0╬r%sβ╬\\as╬r = %.3lf‰  mit  "
                "ε╬\\cas,0╬r = 2.5%s(f╬\\ck╬r-10) = %.3lf‰, β╬\\as╬r = 1-e╬/-0.2%s╬/t╬/1/2╬r = %.3lf\n"_zev,
                Mal, 1000.0 * w.eps_ca, Mal, 1000.0 * w.eps_ca_inf, Mal, w.beta_as);
  Append_Format(s,
                "  Trocknungsschwinden: ε╬\\cds╬r = ε╬\\cds,0╬r%sβ╬\\ds╬r%sk╬\\h╬r = %.3lf‰  mit  "
                "ε╬\\cds,0╬r = 0.85%s((220+110%sα╬\\ds1╬r)%se╬/-α╬\\ds2╬r%s╬/f╬\\cm╬r╬//10╬r)%sβ╬\\RH╬r = %.3lf‰,\n"_zev,
                Mal, Mal, 1000.0 * w.eps_cd, Mal, Mal, Mal, Mal, Mal, 1000.0 * w.eps_cd0);
  Append_Format(s,
                "    k╬\\h╬r = %.2lf für h╬\\0╬r = %.1lf cm, α╬\\ds1╬r = %.1lf und α╬\\ds2╬r = %.2lf "
                "für Zementgruppe %s,\n"_zev,
                w.k_h, w.h0 / 10.0, w.alpha_ds1, w.alpha_ds2, Get_Zement_Gruppe_Name(w.zement_klasse));
  Append_Format(s,
                "    β╬\\RH╬r = 1.55%s(1-(RH/100)╬/3╬r) = %.3lf für RH = %.0lf%%, "
                "β╬\\ds╬r = Δt/(Δt+0.04%s(h╬\\0╬r╬/3╬r)╬/1/2╬r) = %.3lf, Δt = t-t╬\\s╬r = "_zev,
                Mal, w.beta_RH, w.RH, Mal, w.beta_ds);
  Append_Tage(s, w.delta_t, "\n");
  return s;
}
