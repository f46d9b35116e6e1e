// Report print of the national-annex parameters of EN 1992 ("Ausgewählte Bemessungsparameter
// des nationalen Anhangs"): the tables of EN 1992-1-1, EN 1992-1-2 and EN 1992-2 with the rows
// that the current program shows (print positions 0 to 32).
//
// Positions: 0 partial factors, 1 further design situations, 2 α_cc (and the stress limits of
// bridges), 3 α_ct, 4 lightweight-concrete reductions, 5 plain concrete, 6 concrete cover,
// 7 redistribution, 8 slenderness, 9 γ_cE, 10 shear, 11 torsion, 12 lightweight torsion, 13 k_p,
// 14 lightweight shear, 15 flange connections, 16 joints, 17 fatigue, 18 crack spacing,
// 19 slenderness K, 20 bar spacing, 21 to 26 minimum reinforcement (beams, β1, β2, shear,
// columns, walls), 27 fire, 28 and 29 the fire factors of high-strength concrete, 30 buildings,
// 31 bridges, 32 imperfection.
//
// The tables of EN 1992-1-1 and EN 1992-2 are rows of data (`Berichtszeile`: positions, clause,
// value format, the field of `NadEc2` as member pointer, meaning) walked in order; the few rows
// that are not one value (partial factors, exposure classes, redistribution, joints, ...) are
// written by their own functions named in the rows.
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "text/cp850.h"
#include "base/string_tools.h"
#include "standards/joint_roughness.h"
#include "standards/nad_app_def.h"
#include "standards/nad_ec2.h"
#include "standards/nad_report_line.h"
#include "standards/nad_satz.h"
#include "standards/norm_names.h"
#include "standards/standard_codes.h"
#include "markup/report_layout.h"
#include "base/report_format.h"

namespace {

// Further positions by the host's program number, for descriptions without rule strings.
struct ProgrammPositionen {
  int programme[2];
  std::initializer_list<int> positionen;
  bool ohne_hochbau;
};

const ProgrammPositionen Programm_Tabelle[] = {
    {{32, 32}, {1, 3, 4, 6, 7, 10, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29}, false},
    {{33, 84}, {1, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28}, false},
    {{50, 54}, {1, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 25, 26, 27, 28, 29, 31}, false},
    {{56, 56}, {1, 3, 4, 10, 14, 18, 24, 26}, false},
    {{58, 58}, {3, 4, 6, 10, 14, 18, 21, 24}, false},
    {{94, 94}, {1, 3, 4, 8, 18, 25, 26}, false},
    {{103, 103}, {1, 3, 4, 10, 14, 17, 18, 21, 24, 25, 26}, false},
    {{104, 104}, {1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24}, false},
    {{105, 105}, {1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 26}, false},
    {{114, 114}, {1, 3, 10, 11, 17, 18, 21, 24, 31}, true},
    {{115, 115}, {1, 3, 10, 11, 17, 18, 21, 24, 25, 26, 31}, true},
    {{121, 121}, {1, 3, 4, 10, 14, 17, 18, 21, 24}, false},
    {{220, 220}, {1, 3, 4, 9, 10, 14, 17, 18, 21, 24, 25}, false},
    {{242, 242}, {1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25}, false},
};

constexpr const char* NA_DE = "s. NA-DE";
const char* Alpha = "\xE0";  // α in report text

std::string F(const char* format, double v) {
  char b[80];
  Report_Snprintf(b, sizeof b, format, v);
  return b;
}

std::string S(const char* a, const std::string& b) { return std::string(a) + b; }

// The writer of one table: rows are printed only when all their positions are set.
struct Tabelle {
  FILE* r;
  const int* pos;
  bool Zeigen(std::initializer_list<int> p) const {
    for (int i : p)
      if (!pos[i]) return false;
    return true;
  }
  void Zeile(const char* klausel, const std::string& wert, const char* bedeutung) const {
    Print_Nad_Zeile(r, klausel, wert.c_str(), bedeutung);
  }
};

void Titel_Block(FILE* r, int norm_code) {
  ZEV_reserveSpaceCM(r, 4.0f);
  Print_If_Open(r, "#SHOWTABLE\n0 0 1\n %s\n0 0 -1 -1\n#END_OF_TEXT\n", Get_Norm_Name(norm_code, 0, 0));
  ZEV_setYPositionCM(r, 1, -0.5f);
  ZEV_setMarginsCM(r, 1, 0, 0);
}

// One row of a report table, shown when its positions are set (-1: no second position).
enum class Art : uint8_t {
  Wert,    // the value of `feld` in `format`
  Text,    // only the meaning (a second line of the one above)
  Wahl,    // `format` under option 1 of `regel`; else `format2`, or "symbol s. NA-DE" for a German base
  Sonder,  // written by `schreiben`
};

struct Berichtszeile {
  int8_t pos[2];
  Art art;
  const char* klausel;
  const char* format;  // Wert, Wahl
  double NadEc2::*feld;
  const char* bedeutung;
  bool alpha = false;                 // the value text starts with α
  int NadEc2::*regel = nullptr;       // Wahl: the option; without one always the second form
  const char* format2 = nullptr;      // Wahl: the second form
  const char* na_de = nullptr;        // Wahl: "symbol = " before "s. NA-DE" (null: never)
  void (*schreiben)(const Tabelle&, const NadEc2&) = nullptr;
};

using P = NadEc2;
constexpr int8_t X = -1;

constexpr Berichtszeile Wert(std::initializer_list<int> pos, const char* klausel, const char* format,
                             double NadEc2::*feld, const char* bedeutung, bool alpha = false) {
  return {{int8_t(*pos.begin()), int8_t(pos.size() > 1 ? *(pos.begin() + 1) : X)}, Art::Wert, klausel, format, feld,
          bedeutung, alpha};
}
constexpr Berichtszeile Text(std::initializer_list<int> pos, const char* bedeutung) {
  return {{int8_t(*pos.begin()), int8_t(pos.size() > 1 ? *(pos.begin() + 1) : X)}, Art::Text, "", "", nullptr,
          bedeutung};
}
constexpr Berichtszeile Wahl(std::initializer_list<int> pos, const char* klausel, int NadEc2::*regel,
                             const char* format1, const char* format2, const char* na_de, double NadEc2::*feld,
                             const char* bedeutung) {
  return {{int8_t(*pos.begin()), int8_t(pos.size() > 1 ? *(pos.begin() + 1) : X)}, Art::Wahl, klausel, format1, feld,
          bedeutung, false, regel, format2, na_de};
}
constexpr Berichtszeile Sonder(std::initializer_list<int> pos, void (*schreiben)(const Tabelle&, const NadEc2&)) {
  Berichtszeile z{{int8_t(*pos.begin()), int8_t(pos.size() > 1 ? *(pos.begin() + 1) : X)}, Art::Sonder, "", "",
                  nullptr, ""};
  z.schreiben = schreiben;
  return z;
}

void Zeile_Schreiben(const Tabelle& t, const NadEc2& p, const Berichtszeile& z) {
  if (!t.pos[z.pos[0]] || (z.pos[1] >= 0 && !t.pos[z.pos[1]])) return;
  switch (z.art) {
    case Art::Wert: {
      const std::string w = F(z.format, p.*z.feld);
      t.Zeile(z.klausel, z.alpha ? S(Alpha, w) : w, z.bedeutung);
      break;
    }
    case Art::Text: t.Zeile("", "", z.bedeutung); break;
    case Art::Wahl: {
      const bool erste = z.regel && p.*z.regel == 1;
      std::string w = erste                   ? F(z.format, p.*z.feld)
                      : z.na_de && p.basis != 0 ? S(z.na_de, NA_DE)
                                                : F(z.format2, p.*z.feld);
      t.Zeile(z.klausel, w, z.bedeutung);
      break;
    }
    case Art::Sonder:
      z.schreiben(t, p);
      break;
  }
}

// ---- the rows of EN 1992-1-1 that are not one value ----

// 2.4.2.4(1): γc and γs of buildings (position 30) or bridges by design situation.
std::string Gamma(const Tabelle& t, const NadEc2& p, int k) {
  const bool hochbau = t.pos[30] != 0;
  const double* gc = hochbau ? p.gamma_c : p.gamma_c_bruecke;
  const double* gs = hochbau ? p.gamma_s : p.gamma_s_bruecke;
  char b[80];
  Report_Snprintf(b, sizeof b, "%s = %.2lf, %s = %.2lf", "γ╬\\c╬r"_cp, gc[k], "γ╬\\s╬r"_cp, gs[k]);
  return b;
}

void Gamma_Staendig(const Tabelle& t, const NadEc2& p) {
  t.Zeile("2.4.2.4(1)", "", "Teilsicherheitsbeiwerte für Beton und Betonstahl"_cp);
  t.Zeile("", Gamma(t, p, 0), "ständige und vorübergehende Bemessungssituation"_cp);
}

void Gamma_Weitere(const Tabelle& t, const NadEc2& p) {
  t.Zeile("", Gamma(t, p, 1), "Bemessungssituation für Ermüdung"_cp);
  t.Zeile("", Gamma(t, p, 2), "Bemessungssituation für Erdbeben"_cp);
  t.Zeile("", Gamma(t, p, 3), "außergewöhnliche Bemessungssituation"_cp);
}

void Gamma_Gzg(const Tabelle& t, const NadEc2& p) {
  char b[80];
  Report_Snprintf(b, sizeof b, "%s = %.2lf, %s = %.2lf", "γ╬\\c╬r"_cp, p.gamma_c_gzg, "γ╬\\s╬r"_cp, p.gamma_s_gzg);
  t.Zeile("2.4.2.4(2)", b, "Grenzzustand der Gebrauchstauglichkeit");
}

void Vorspannung(const Tabelle& t, const NadEc2& p) {
  auto r = [&](double sup, double inf) {
    char b[80];
    Report_Snprintf(b, sizeof b, "P╬\\sup╬r = %.2lf, P╬\\inf╬r = %.2lf"_cp, sup, inf);
    return std::string(b);
  };
  t.Zeile("5.10.9(1)P", "", "Streuung der Vorspannkraft");
  t.Zeile("", r(p.r_sup_vor, p.r_inf_vor), "Sofortiger oder ohne Verbund");
  t.Zeile("", r(p.r_sup_nach, p.r_inf_nach), "Nachträglicher Verbund"_cp);
}

void Expositionsklassen(const Tabelle& t, const NadEc2& p) {
  t.Zeile("4.4.1.2(5)", "Exp.Kl.  C╬\\min,dur╬r  Δc╬\\dur,γ╬r"_cp, "Mindestbetondeckung in Abhängigkeit von der"_cp);
  for (int k = 1; k < NAD_EC2_EXPOSITIONSKLASSEN; ++k) {
    char b[80];
    Report_Snprintf(b, sizeof b, "%5s   %5.2lf     %5.2lf", p.expositionsklasse[k], p.c_min_dur[k], p.dc_dur_gamma[k]);
    const char* klausel = k == 2 ? "4.4.1.2(6)" : "";
    const char* bedeutung = k == 1   ? "Expositionsklasse C╬\\min,dur╬r [cm]"_cp
                            : k == 2 ? "Mindestbetondeckung: additives Sicherheitselement"
                            : k == 3 ? "Δc╬\\dur,γ╬r [cm]"_cp
                                     : "";
    t.Zeile(klausel, b, bedeutung);
  }
}

void Umlagerung(const Tabelle& t, const NadEc2& p) {
  const int form[6] = {1, p.form_k2, 1, p.form_k4, 1, 1};
  for (int k = 0; k < 6; ++k) {
    char b[80];
    Report_Snprintf(b, sizeof b, "k╬\\%d╬r = %-5.2lf%s"_cp, k + 1, p.k_umlagerung[k],
                  form[k] == 2 ? "(0.6+0.0014/ε╬\\cu2╬r)"_cp : "");
    t.Zeile(k == 0 ? "5.5(4)" : "", b,
            k == 0 ? "Umlagerung: Beiwerte zur Ermittlung des erlaubten" : k == 1 ? "Umlagerungsverhältnisses"_cp : "");
  }
}

// The joint values the design takes: a German annex set's are those of DIN EN 1992-1-1/NA (NCI to
// 6.2.5 (1)), whatever the set stores.
void Fugen(const Tabelle& t, const NadEc2& p) {
  for (int j = 0; j < NAD_EC2_FUGEN; ++j) {
    char w[80], b[100];
    const FugenBeiwerte v = p.basis != 0 ? Fugen_2008[j] : FugenBeiwerte{p.fuge_c[j], p.fuge_mu[j], p.fuge_nu[j]};
    Report_Snprintf(w, sizeof w, "c = %.2lf, μ = %.2lf, ν = %.2lf"_cp, v.c, v.mu, v.nu);
    Report_Snprintf(b, sizeof b, j == 0 ? "Fugen: Rauhigkeitsbeiwerte für %se Fugen"_cp : "%se Fugen", p.fuge[j]);
    t.Zeile(j == 0 ? "6.2.5(1)" : "", w, b);
  }
}

void Biegeschlankheit(const Tabelle& t, const NadEc2& p) {
  const char* systeme[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragträger"_cp};
  for (int k = 0; k < 5; ++k) {
    char b[80];
    Report_Snprintf(b, sizeof b, "K╬\\%-11.11s╬r = %-5.2lf"_cp, systeme[k], p.K[k]);
    t.Zeile(k == 0 ? "7.4.2(2)" : "", b,
            k == 0   ? "Verformungen ohne direkte Berechnung (Biegeschlankheit):"
            : k == 1 ? "Beiwert zur Berücksichtigung des statischen Systems"_cp
                     : "");
  }
}

// 9.2.1.1(1): under the formula of the Eurocode also its lower limit.
void Mindestbewehrung_Balken(const Tabelle& t, const NadEc2& p) {
  const char* bedeutung = "Mindestbewehrung für Balken und Platten [cm²]"_cp;
  if (p.regel_as_min_balken == 1) {
    t.Zeile("9.2.1.1(1)", F("A╬\\s,min╬r = %-5.2lf"_cp, p.as_min_balken), bedeutung);
  } else if (p.basis == 0) {
    t.Zeile("9.2.1.1(1)", F("A╬\\s,min╬r = %5.2lf f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d"_cp, p.as_min_balken), bedeutung);
    t.Zeile("", F("        ≥ %-6.4lf b╬\\t╬r d"_cp, p.as_min_balken_unten), "");
  } else {
    t.Zeile("9.2.1.1(1)", S("A╬\\s,min╬r = "_cp, NA_DE), bedeutung);
  }
}

// 9.5.2(2): the lower limit only where its factor is not 0.
void Stuetzen_Unten(const Tabelle& t, double unten) {
  if (unten > 0.0001) t.Zeile("", F("        ≥ %-5.3lf A╬\\c╬r"_cp, unten), "");
}
void Stuetzen_Unten_1(const Tabelle& t, const NadEc2& p) { Stuetzen_Unten(t, p.as_min_stuetze_unten); }
void Stuetzen_Unten_2(const Tabelle& t, const NadEc2& p) { Stuetzen_Unten(t, p.as_min_stuetze_unten_2); }

// 6.2.3(2), min cot θ: under the German annex (NDP 6.2.3 (2)) the set's value holds only for
// inclined shear reinforcement; with vertical links the lower bound is 1.0.
void Cot_Theta_Min(const Tabelle& t, double cot_min, int basis) {
  constexpr const char* UNTEN = "untere Grenze der Druckstrebenneigung";
  if (basis == 0) {
    t.Zeile("6.2.3(2)", F("min cot θ = %-5.2lf"_cp, cot_min), UNTEN);
    return;
  }
  t.Zeile("6.2.3(2)", F("min cot θ = %-5.2lf"_cp, cot_min), "untere Grenze der Druckstrebenneigung für"_cp);
  t.Zeile("", "", "geneigte Querkraftbewehrung");
  t.Zeile("", F("min cot θ = %-5.2lf"_cp, 1.0), "untere Grenze für lotrechte Querkraftbewehrung"_cp);
}
void Cot_Theta_Min_1(const Tabelle& t, const NadEc2& p) { Cot_Theta_Min(t, p.cot_theta_min, p.basis); }
void Cot_Theta_Min_2(const Tabelle& t, const NadEc2& p) { Cot_Theta_Min(t, p.cot_theta_min_2, p.basis); }

constexpr const char* FCK = "f╬\\ck╬r"_cp;
constexpr const char* FLCK = "f╬\\lck╬r"_cp;
constexpr const char* ETA1 = " η╬\\1╬r"_cp;
constexpr const char* NU2 = " ν╬\\2╬r"_cp;

// The reduction factors of the shear design as the design takes them, so that the list never
// states another rule than the one applied. `basis` not 0: the German annex's rules, whatever
// the set's forms (nad_ec2.h); otherwise the set's value, under rule 2 times (1 - f_ck/250).

// "symbol = value" with the factors that multiply it and, under rule 2, "(1 - fck/250)".
std::string Abminderung(const char* symbol, double wert, const char* faktoren, bool formel, const char* fck) {
  std::string w = S(symbol, F(" = %-5.3lf", wert)) + faktoren;
  if (formel) w += std::string(" (1 - ") + fck + "/250)";
  return w;
}

// v_min of 6.2.2(1), of EN 1992-2 6.2.2(101) and (lightweight) 11.6.1(1): under the German
// annex (6.3aDE) κ1/γc k^3/2 f_ck^1/2 with both κ1 and the depths between which it runs linear;
// otherwise the set's constant (rule 1) or its factor over γc (rule 2).
void Nu_Min(const Tabelle& t, const char* symbol, const char* fck, int form, double wert, int basis) {
  const std::string formel = std::string("/γ╬\\c╬r k╬/3/2╬r "_cp) + fck + "╬/1/2╬r"_cp;
  if (basis != 0) {
    char b[120];
    Report_Snprintf(b, sizeof b, "für d ≤ %.0lf mm"_cp, NAD_EC2_DE_VMIN_D_DUENN);
    t.Zeile("", S(symbol, F(" = %6.4lf", NAD_EC2_DE_VMIN_KAPPA_DUENN)) + formel, b);
    Report_Snprintf(b, sizeof b, "für d > %.0lf mm, dazwischen linear"_cp, NAD_EC2_DE_VMIN_D_DICK);
    t.Zeile("", S(symbol, F(" = %6.4lf", NAD_EC2_DE_VMIN_KAPPA_DICK)) + formel, b);
    return;
  }
  t.Zeile("", form == 1 ? S(symbol, F(" = %-5.3lf", wert)) : S(symbol, F(" = %6.4lf", wert)) + formel, "");
}
void Nu_Min_1(const Tabelle& t, const NadEc2& p) {
  Nu_Min(t, "ν╬\\min╬r"_cp, FCK, p.form_nu_min, p.nu_min, p.basis);
}
void Nu_Min_2(const Tabelle& t, const NadEc2& p) {
  Nu_Min(t, "ν╬\\min╬r"_cp, FCK, p.form_nu_min_2, p.nu_min_2, p.basis);
}
void Nu_Min_Leicht(const Tabelle& t, const NadEc2& p) {
  Nu_Min(t, "ν╬\\l,min╬r"_cp, FLCK, p.form_nu_lmin, p.nu_lmin, p.basis);
}

// 6.2.2(6): the German annex's constant ν = 0.675 (NDP 6.2.2 (6)), times the strut's ν2 as
// the design takes it.
void Nu_V(const Tabelle& t, const NadEc2& p) {
  const char* symbol = "ν╬\\V╬r"_cp;
  t.Zeile("6.2.2(6)",
          p.basis != 0 ? Abminderung(symbol, NAD_EC2_DE_NU_V, NU2, false, FCK)
                       : Abminderung(symbol, p.nu_v, "", p.form_nu_v == 2, FCK),
          "Festigkeitsabminderungsbeiwert für Querkraft"_cp);
}

// 6.3.2(4): the German annex takes 0.7 ν of solid sections and ν of boxes, times ν2
// (DIN EN 1992-1-1/NA, NDP 6.3.2 (4)).
void Nu_T(const Tabelle& t, const NadEc2& p) {
  const char* symbol = "ν╬\\T╬r"_cp;
  const char* bedeutung = "Festigkeitsabminderungsbeiwert für Torsion"_cp;
  if (p.basis == 0) {
    t.Zeile("6.3.2(4)", Abminderung(symbol, p.nu_t, "", p.form_nu_v == 2, FCK), bedeutung);
    return;
  }
  t.Zeile("6.3.2(4)", Abminderung(symbol, 0.7 * p.nu_t, NU2, false, FCK), bedeutung);
  t.Zeile("", Abminderung(symbol, p.nu_t, NU2, false, FCK), "Kastenquerschnitte");
}

// 6.2.3(3) and EN 1992-2 6.2.3(103): under the German annex ν1 = 0.75 ν2 with its ν2.
void Nu1(const Tabelle& t, double wert, int form, int basis) {
  const char* symbol = "ν╬\\1╬r"_cp;
  const char* bedeutung = "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit"_cp;
  if (basis == 0) {
    t.Zeile("", Abminderung(symbol, wert, "", form == 2, FCK), bedeutung);
    return;
  }
  t.Zeile("", Abminderung(symbol, wert, NU2, false, FCK), bedeutung);
  t.Zeile("", "ν╬\\2╬r = 1.1 - f╬\\ck╬r/500 ≤ 1.0"_cp, "");
}
void Nu1_1(const Tabelle& t, const NadEc2& p) { Nu1(t, p.nu1, p.form_nu1, p.basis); }
void Nu1_2(const Tabelle& t, const NadEc2& p) { Nu1(t, p.nu1_2, p.form_nu1_2, p.basis); }

// Lightweight concrete, 11.6.1(2) for shear: the set's ν_l in its form (under the German annex
// times ν2); for torsion and 11.6.2(1) the design takes η1 with it (the strength η1 f_lcd).
void Nu_L(const Tabelle& t, const NadEc2& p) {
  t.Zeile("11.6.1(2)", Abminderung("ν╬\\l╬r"_cp, p.nu_l_v, p.basis != 0 ? NU2 : "", p.form_nu_l == 2, FLCK),
          "Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft"_cp);
}
void Nu_L_Torsion(const Tabelle& t, const NadEc2& p) {
  const char* bedeutung = "Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion"_cp;
  const char* klausel = t.Zeigen({14}) ? "" : "11.6.1(2)";
  if (p.basis == 0) {
    t.Zeile(klausel, Abminderung("ν╬\\l╬r"_cp, p.nu_l_t, ETA1, p.form_nu_l == 2, FLCK), bedeutung);
    return;
  }
  t.Zeile(klausel, Abminderung("ν╬\\l╬r"_cp, 0.7 * p.nu_l_t, (std::string(ETA1) + NU2).c_str(), false, FLCK),
          bedeutung);
  t.Zeile("", Abminderung("ν╬\\l╬r"_cp, p.nu_l_t, (std::string(ETA1) + NU2).c_str(), false, FLCK),
          "Kastenquerschnitte");
}
void Nu1_L(const Tabelle& t, const NadEc2& p) {
  const std::string faktoren = p.basis != 0 ? std::string(ETA1) + NU2 : std::string(ETA1);
  t.Zeile("11.6.2(1)",
          Abminderung("ν╬\\1l╬r"_cp, p.nu1l, faktoren.c_str(), p.form_nu1l == 2 && p.basis == 0, FLCK),
          "Leichtbeton: Beiwert zur Ermittlung der maximalen"_cp);
}
constexpr const char* AS_STUETZE_1 = "A╬\\s,min╬r = %-5.2lf"_cp;
constexpr const char* AS_STUETZE_2 = "A╬\\s,min╬r = %5.3lf N╬\\Ed╬r/f╬\\yd╬r"_cp;
constexpr const char* AS_STUETZE = "Mindestbewehrung für Stützen [cm²]"_cp;

void Spannungsbeiwerte_2(const Tabelle& t, const NadEc2& p) {
  const double* k = p.k_72_2;
  t.Zeile("7.2(102)", F("k╬\\1╬r = %-5.2lf"_cp, k[0]), "Beiwert zur Ermittlung der zul. Betondruckspannung");
  t.Zeile("7.2(3)", F("k╬\\2╬r = %-5.2lf"_cp, k[1]), "Beiwert zur Ermittlung der Betondruckspannung für"_cp);
  t.Zeile("", "", "lineares Kriechen");
  t.Zeile("", F("k╬\\3╬r = %-5.2lf"_cp, k[2]), "Beiwert zur Ermittlung der Stahlspannung");
  t.Zeile("", F("k╬\\4╬r = %-5.2lf"_cp, k[3]), "Beiwert zur Ermittlung der Stahlspannung für"_cp);
  t.Zeile("", "", "indirekte Einwirkungen");
  t.Zeile("", F("k╬\\5╬r = %-5.2lf"_cp, k[4]), "Beiwert zur Ermittlung der Spannstahlspannung");
}

// EN 1992-1-1 in the order of its clauses.
constexpr Berichtszeile EN1992_1_1[] = {
    Sonder({0}, &Gamma_Staendig),
    Sonder({0, 1}, &Gamma_Weitere),
    Sonder({0}, &Gamma_Gzg),
    Sonder({0, 31}, &Vorspannung),
    Wert({2, 30}, "3.1.6(1)P", "╬\\cc╬r = %-5.2lf"_cp, &P::alpha_cc,
         "Abminderungsbeiwert für die Betondruckfestigkeit"_cp, true),
    Wert({3, 30}, "3.1.6(2)P", "╬\\ct╬r = %-5.2lf"_cp, &P::alpha_ct,
         "Abminderungsbeiwert für die Betonzugfestigkeit"_cp, true),
    Sonder({6}, &Expositionsklassen),
    Wert({6}, "4.4.1.2(7)", "Δc╬\\dur,st╬r = %-5.2lf"_cp, &P::dc_dur_st,
         "Mindestbetondeckung: Verwendung von rostfreiem Stahl [cm]"),
    Wert({6}, "4.4.1.2(8)", "Δc╬\\dur,add╬r = %-5.2lf"_cp, &P::dc_dur_add,
         "Mindestbetondeckung: Beton mit zusätzlichem Schutz [cm]"_cp),
    Wert({6}, "4.4.1.3(1)P", "Δc╬\\dev╬r = %-5.2lf"_cp, &P::dc_dev,
         "Vorhaltemaß für die Betondeckung [cm]"_cp),
    Wert({32}, "5.2(6)", "θ╬\\0╬r = 1/%-5.0lf"_cp, &P::theta0_nenner,
         "Imperfektion: Grundwert der Schiefstellung"),
    Sonder({7}, &Umlagerung),
    Wahl({8}, "5.8.3.1(1)", &P::regel_lambda_lim, "λ╬\\lim╬r = %-5.2lf"_cp,
         "λ╬\\lim╬r = %-5.2lf / n╬/1/2╬r"_cp, "λ╬\\lim╬r = "_cp, &P::lambda_lim,
         "Grenzwert der Schlankheit für Einzeldruckglieder"_cp),
    Wert({9}, "5.8.6(3)", "γ╬\\cE╬r = %-5.2lf"_cp, &P::gamma_cE,
         "Teilsicherheitsbeiwert für den E-Modul beim Nachweis"_cp),
    Text({9}, "der Knicksicherheit (Th. II. O. im Zust. 2)"),
    Wert({10, 30}, "6.2.2(1)", "C╬\\Rd,c╬r = %5.2lf/γ╬\\c╬r"_cp, &P::crdc,
         "Beiwerte zur Ermittlung des Querkraftwiderstandes"),
    Sonder({10, 30}, &Nu_Min_1),
    Wert({10, 30}, "", "k╬\\1╬r = %-5.2lf"_cp, &P::k1_querkraft, ""),
    Sonder({10}, &Nu_V),
    Sonder({11}, &Nu_T),
    Sonder({10, 30}, &Cot_Theta_Min_1),
    Wert({10, 30}, "", "max cot θ = %-5.2lf"_cp, &P::cot_theta_max, "obere Grenze der Druckstrebenneigung"),
    Wert({10, 30}, "6.2.3(3)", "╬\\cw╬r = %-5.2lf"_cp, &P::alpha_cw,
         "Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt"_cp, true),
    Sonder({10, 30}, &Nu1_1),
    Wert({10, 15}, "6.2.4(4)", "cot θ╬\\fz╬r = %-5.2lf"_cp, &P::cot_theta_fz,
         "Anschlüsse: Druckstrebenneigung für Zuggurte"_cp),
    Wert({10, 15}, "", "cot θ╬\\fd╬r = %-5.2lf"_cp, &P::cot_theta_fd,
         "Anschlüsse: Druckstrebenneigung für Druckgurte"_cp),
    Wert({10, 15}, "6.2.4(6)", "k = %-5.2lf", &P::k_anschluss,
         "Anschlüsse: Beiwert für die aufnehmbare Zugspannung ohne"_cp),
    Text({10, 15}, "Anschlussbewehrung"),
    Sonder({10, 16}, &Fugen),
    Wert({17}, "6.8.4(1)", "γ╬\\F,fat╬r = %-5.2lf"_cp, &P::gamma_f_fat,
         "Ermüdung: Sicherheitsbeiwert für die Einwirkungen"_cp),
    Wert({17, 30}, "6.8.7(1)", "k╬\\1╬r = %-5.2lf"_cp, &P::k1_ermuedung,
         "Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit des"_cp),
    Text({17, 30}, "Betons"),
    Wert({18}, "7.3.4(3)", "k╬\\3╬r = %-5.2lf"_cp, &P::k3_riss,
         "Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei"),
    Text({18}, "abgeschlossenem Rissbild"),
    Wert({18}, "", "k╬\\4╬r = %-5.3lf"_cp, &P::k4_riss,
         "Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei"),
    Text({18}, "abgeschlossenem Rissbild"),
    Sonder({19}, &Biegeschlankheit),
    Wert({20}, "8.2(2)", "k╬\\1╬r = %-5.2lf"_cp, &P::k1_stababstand,
         "Stababstände: Beiwert für den lichten Abstand zwischen"_cp),
    Text({20}, "parallelen Betonstählen oder Stahllagen"_cp),
    Sonder({21}, &Mindestbewehrung_Balken),
    Wert({22}, "9.2.1.2(1)", "β╬\\1╬r = %-5.2lf"_cp, &P::beta1,
         "Mindeststützmomente an gelenkigen Endauflagern:"_cp),
    Text({22}, "Anteil des größten Feldmoments am Stützmoment"_cp),
    Wert({23}, "9.2.1.4(1)", "β╬\\2╬r = %-5.2lf"_cp, &P::beta2,
         "Verankerung der unteren Bewehrung an Endauflagern:"),
    Text({23}, "Mindestanteil der größten Feldbewehrung an der unteren Bew."_cp),
    Wahl({24}, "9.2.2(5)", &P::regel_rho_w_min, "ρ╬\\w,min╬r = %-5.3lf"_cp,
         "ρ╬\\w,min╬r = %5.3lf f╬\\ck╬r╬/1/2╬r/f╬\\yk╬r"_cp, "ρ╬\\w,min╬r = "_cp, &P::rho_w_min,
         "Mindestbewehrungsgrad der Querkraftbewehrung"),
    Wahl({25, 30}, "9.5.2(2)", &P::regel_as_min_stuetze, AS_STUETZE_1, AS_STUETZE_2, nullptr,
         &P::as_min_stuetze, AS_STUETZE),
    Sonder({25, 30}, &Stuetzen_Unten_1),
    Wahl({26}, "9.6.2(1)", &P::regel_as_vmin_wand, "A╬\\s,vmin╬r = %-5.2lf"_cp,
         "A╬\\s,vmin╬r = %5.3lf A╬\\c╬r"_cp, "A╬\\s,vmin╬r = "_cp, &P::as_vmin_wand,
         "Vertikale Mindestbewehrung für Wände [cm²]"_cp),
    Wert({4}, "11.3.5(1)", "╬\\lcc╬r = %-5.2lf"_cp, &P::alpha_lcc,
         "Leichtbeton: Abminderungsbeiwert für die Betondruckfestigkeit"_cp, true),
    Wert({4}, "11.3.5(2)", "╬\\lct╬r = %-5.2lf"_cp, &P::alpha_lct,
         "Leichtbeton: Abminderungsbeiwert für die Betonzugfestigkeit"_cp, true),
    Wert({14}, "11.6.1(1)", "C╬\\lRd,c╬r = %4.2lf/γ╬\\c╬r"_cp, &P::clrdc,
         "Leichtbeton: Beiwerte zur Ermittlung des Querkraftwiderstandes"),
    Sonder({14}, &Nu_Min_Leicht),
    Wert({14}, "", "k╬\\l1╬r = %4.2lf"_cp, &P::kl1, ""),
    Sonder({14}, &Nu_L),
    Sonder({12}, &Nu_L_Torsion),
    Sonder({14}, &Nu1_L),
    Text({14}, "Querkrafttragfähigkeit"_cp),
    Wert({5}, "12.3.1(1)", "╬\\cc,pl╬r = %-5.2lf"_cp, &P::alpha_cc_pl,
         "unbew.Beton: Abminderungsbeiwert für die Betondruckfestigkeit"_cp, true),
    Wert({5}, "", "╬\\ct,pl╬r = %-5.2lf"_cp, &P::alpha_ct_pl,
         "unbew.Beton: Abminderungsbeiwert für die Betonzugfestigkeit"_cp, true),
    Wahl({13}, "12.6.3(2)", nullptr, "", "k╬\\p╬r = %-5.2lf"_cp, "k╬\\p╬r = "_cp, &P::k_p,
         "unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung"),
    Text({13}, "bei der Querkraftbemessung"),
};

// EN 1992-2 (bridges) in the order of its clauses.
constexpr Berichtszeile EN1992_2[] = {
    Wert({2}, "3.1.6(101)P", "╬\\cc╬r = %-5.2lf"_cp, &P::alpha_cc_2,
         "Abminderungsbeiwert für die Betondruckfestigkeit"_cp, true),
    Wert({3}, "3.1.6(102)P", "╬\\ct╬r = %-5.2lf"_cp, &P::alpha_ct_2,
         "Abminderungsbeiwert für die Betonzugfestigkeit"_cp, true),
    Wert({10}, "6.2.2(101)", "C╬\\Rd,c╬r = %5.2lf/γ╬\\c╬r"_cp, &P::crdc_2,
         "Beiwerte zur Ermittlung des Querkraftwiderstandes"),
    Sonder({10}, &Nu_Min_2),
    Wert({10}, "", "k╬\\1╬r = %-5.2lf"_cp, &P::k1_2, ""),
    Sonder({10}, &Cot_Theta_Min_2),
    Wert({10}, "", "max cot θ = %-5.2lf"_cp, &P::cot_theta_max_2, "obere Grenze der Druckstrebenneigung"),
    Wert({10}, "6.2.3(103)", "╬\\cw╬r = %-5.2lf"_cp, &P::alpha_cw_2,
         "Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt"_cp, true),
    Sonder({10}, &Nu1_2),
    Wert({17}, "6.8.7(101)", "k╬\\1╬r = %-5.2lf"_cp, &P::k1_ermuedung_2,
         "Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit des"_cp),
    Text({17}, "Betons"),
    Sonder({2}, &Spannungsbeiwerte_2),
    Wahl({25}, "9.5.2(2)", &P::regel_as_min_stuetze_2, AS_STUETZE_1, AS_STUETZE_2, nullptr,
         &P::as_min_stuetze_2, AS_STUETZE),
    Sonder({25}, &Stuetzen_Unten_2),
};

void Tabelle_EN1992_1_1(const Tabelle& t, const NadEc2* p) {
  for (const Berichtszeile& z : EN1992_1_1) Zeile_Schreiben(t, *p, z);
}

void Tabelle_EN1992_1_2(const Tabelle& t, const NadEc2* p) {
  FILE* r = t.r;
  Titel_Block(r, 10);
  Print_Nad_Tabellen_Kopf(r);
  t.Zeile("3.2.3(5)", std::string("Klasse ") + (p->stahlklasse_brand == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)"),
          "Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-");
  t.Zeile("", "", "beziehung bei erhöhten Temperaturen"_cp);
  if (p->wahl_lambda_c == 1) {
    t.Zeile("3.3.3(1)", "λ╬\\c╬r = λ╬\\co╬r oder λ╬\\cu╬r"_cp, "thermische Leitfähigkeit des Betons"_cp);
    t.Zeile("", "s. Bemessungsoptionen", "λ╬\\co╬r oberer Grenzwert, λ╬\\cu╬r unterer Grenzwert n. 3.3.3(2)"_cp);
  } else {
    t.Zeile("3.3.3(1)", F("λ╬\\c╬r = λ╬\\cu╬r + %5.3lf (λ╬\\co╬r - λ╬\\cu╬r)"_cp, p->faktor_lambda_c),
            "thermische Leitfähigkeit des Betons"_cp);
    t.Zeile("", "", "λ╬\\co╬r oberer Grenzwert, λ╬\\cu╬r unterer Grenzwert n. 3.3.3(2)"_cp);
  }
  t.Zeile("6.1(5)", "Klasse " + std::to_string(p->hochfest_klasse) + " (Tabelle 6.1N)",
          "hochfester Beton: Beton-Klasse zur Beschreibung der");
  t.Zeile("", "", "Festigkeitsreduktion");
  if (t.Zeigen({28}))
    t.Zeile("6.4.2.1(3)", F("k = %-5.3lf", p->k_hochfest), "hochfester Beton: Beiwert für die Querschnittsreduktion"_cp);
  if (t.Zeigen({29})) {
    t.Zeile("6.4.2.2(2)", F("k╬\\m╬r = %-5.3lf"_cp, p->k_m), "hochfester Beton: Beiwert für die Momententragfähigkeit"_cp);
    t.Zeile("", "", "bei Brandbeanspruchung in der Zugzone");
  }
  Print_If_Open(r, "#END_OF_TEXT\n");
}

void Tabelle_EN1992_2(const Tabelle& t, const NadEc2* p) {
  FILE* r = t.r;
  Titel_Block(r, STB_NORM_EN1992_2);
  Print_Nad_Tabellen_Kopf(r);
  for (const Berichtszeile& z : EN1992_2) Zeile_Schreiben(t, *p, z);
  Print_If_Open(r, "#END_OF_TEXT\n");
}

}  // namespace

void Select_Nad_Ec2_Ausgabe(int pos[NAD_EC2_POSITIONEN]) {
  for (int i = 0; i < NAD_EC2_POSITIONEN; ++i) pos[i] = 0;
  if (Has_Nad_Regeln()) {
    for (int i = 0; i < NAD_EC2_POSITIONEN; ++i) pos[i] = Is_Nad_Regel_Sichtbar(2, i);
    if (!pos[30] && !pos[31]) pos[30] = 1;
    return;
  }
  pos[0] = pos[2] = pos[30] = 1;
  const int programm = Select_Nad_App();
  for (const ProgrammPositionen& e : Programm_Tabelle) {
    if (programm != e.programme[0] && programm != e.programme[1]) continue;
    for (int i : e.positionen) pos[i] = 1;
    if (e.ohne_hochbau) pos[30] = 0;
  }
}

void Print_Nad_Ec2_Parameter(FILE* r) {
  if (r == nullptr) return;
  const NadEc2* p = Get_Nad_Ec2();
  ZEV_setFlags(r, 896);
  ZEV_reserveSpaceCM(r, 6.0f);
  Print_If_Open(r, "#SHOWTABLE\n1 1 0\n Ausgewählte Bemessungsparameter des nationalen Anhangs\n"_cp);
  Print_If_Open(r, " %s\n0 0 -1 -1\n#END_OF_TEXT\n", Get_Nad_Satz_Name());
  ZEV_setYPositionCM(r, 1, -0.5f);
  int pos[NAD_EC2_POSITIONEN];
  Select_Nad_Ec2_Ausgabe(pos);
  const Tabelle t{r, pos};
  Print_If_Open(r, "#SHOWTABLE\n0 0 1\n %s", Get_Norm_Name(STB_NORM_EN1992_1_1, 0, 0));
  Print_If_Open(r, ", NA %s\n0 0 -1 -1\n#END_OF_TEXT\n", Get_Nad_Satz_Name());
  ZEV_setYPositionCM(r, 1, -0.5f);
  Print_Nad_Tabellen_Kopf(r);
  Tabelle_EN1992_1_1(t, p);
  Print_If_Open(r, "#END_OF_TEXT\n");
  if (pos[27]) Tabelle_EN1992_1_2(t, p);
  if (pos[31]) Tabelle_EN1992_2(t, p);
}
