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
#include <cstdio>
#include <initializer_list>
#include <string>

#include "base/cp850.h"
#include "base/string_tools.h"
#include "standards/nad_app_def.h"
#include "standards/nad_ec2.h"
#include "standards/nad_report_line.h"
#include "standards/nad_satz.h"
#include "standards/norm_names.h"
#include "standards/standard_codes.h"
#include "zev/layout_calls.h"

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
  std::snprintf(b, sizeof b, format, v);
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

void Tabellen_Kopf(FILE* r) {
  Print_If_Open(r, "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n");
  Print_If_Open(r, " Kapitel      Wert                          Bedeutung\n");
}

void Titel_Block(FILE* r, int norm_code) {
  ZEV_reserveSpaceCM(r, 4.0f);
  Print_If_Open(r, "#SHOWTABLE\n0 0 1\n %s\n0 0 -1 -1\n#END_OF_TEXT\n", Get_Norm_Name(norm_code, 0, 0));
  ZEV_setYPositionCM(r, 1, -0.5f);
  ZEV_setMarginsCM(r, 1, 0, 0);
}

// "(1 - f_ck/250)" after a value of rule 2.
std::string Nu(double v, int regel, const char* symbol, const char* fck) {
  std::string s = S(symbol, F(" = %-5.3lf", v));
  if (regel == 2) s += std::string(" (1 - ") + fck + "/250)";
  return s;
}

void Tabelle_EN1992_1_1(const Tabelle& t, const NadEc2* p) {
  const bool hochbau = t.pos[30] != 0;
  const double* gc = hochbau ? p->gamma_c : p->gamma_c_bruecke;
  const double* gs = hochbau ? p->gamma_s : p->gamma_s_bruecke;
  auto gamma = [&](int k) {
    char b[80];
    std::snprintf(b, sizeof b, "%s = %.2lf, %s = %.2lf", "γ╬\\c╬r"_cp, gc[k], "γ╬\\s╬r"_cp, gs[k]);
    return std::string(b);
  };
  if (t.Zeigen({0})) {
    t.Zeile("2.4.2.4(1)", "", "Teilsicherheitsbeiwerte für Beton und Betonstahl"_cp);
    t.Zeile("", gamma(0), "ständige und vorübergehende Bemessungssituation"_cp);
  }
  if (t.Zeigen({0, 1})) {
    t.Zeile("", gamma(1), "Bemessungssituation für Ermüdung"_cp);
    t.Zeile("", gamma(2), "Bemessungssituation für Erdbeben"_cp);
    t.Zeile("", gamma(3), "außergewöhnliche Bemessungssituation"_cp);
  }
  if (t.Zeigen({0})) {
    char b[80];
    std::snprintf(b, sizeof b, "%s = %.2lf, %s = %.2lf", "γ╬\\c╬r"_cp, p->gamma_c_gzg, "γ╬\\s╬r"_cp, p->gamma_s_gzg);
    t.Zeile("2.4.2.4(2)", b, "Grenzzustand der Gebrauchstauglichkeit");
  }
  if (t.Zeigen({0, 31})) {
    auto r = [&](double sup, double inf) {
      char b[80];
      std::snprintf(b, sizeof b, "P╬\\sup╬r = %.2lf, P╬\\inf╬r = %.2lf"_cp, sup, inf);
      return std::string(b);
    };
    t.Zeile("5.10.9(1)P", "", "Streuung der Vorspannkraft");
    t.Zeile("", r(p->r_sup_vor, p->r_inf_vor), "Sofortiger oder ohne Verbund");
    t.Zeile("", r(p->r_sup_nach, p->r_inf_nach), "Nachträglicher Verbund"_cp);
  }
  if (t.Zeigen({2, 30}))
    t.Zeile("3.1.6(1)P", S(Alpha, F("╬\\cc╬r = %-5.2lf"_cp, p->alpha_cc)), "Abminderungsbeiwert für die Betondruckfestigkeit"_cp);
  if (t.Zeigen({3, 30}))
    t.Zeile("3.1.6(2)P", S(Alpha, F("╬\\ct╬r = %-5.2lf"_cp, p->alpha_ct)), "Abminderungsbeiwert für die Betonzugfestigkeit"_cp);
  if (t.Zeigen({6})) {
    t.Zeile("4.4.1.2(5)", "Exp.Kl.  C╬\\min,dur╬r  Δc╬\\dur,γ╬r"_cp, "Mindestbetondeckung in Abhängigkeit von der"_cp);
    for (int k = 1; k < NAD_EC2_EXPOSITIONSKLASSEN; ++k) {
      char b[80];
      std::snprintf(b, sizeof b, "%5s   %5.2lf     %5.2lf", p->expositionsklasse[k], p->c_min_dur[k], p->dc_dur_gamma[k]);
      const char* klausel = k == 2 ? "4.4.1.2(6)" : "";
      const char* bedeutung = k == 1   ? "Expositionsklasse C╬\\min,dur╬r [cm]"_cp
                              : k == 2 ? "Mindestbetondeckung: additives Sicherheitselement"
                              : k == 3 ? "Δc╬\\dur,γ╬r [cm]"_cp
                                       : "";
      t.Zeile(klausel, b, bedeutung);
    }
    t.Zeile("4.4.1.2(7)", F("Δc╬\\dur,st╬r = %-5.2lf"_cp, p->dc_dur_st), "Mindestbetondeckung: Verwendung von rostfreiem Stahl [cm]");
    t.Zeile("4.4.1.2(8)", F("Δc╬\\dur,add╬r = %-5.2lf"_cp, p->dc_dur_add), "Mindestbetondeckung: Beton mit zusätzlichem Schutz [cm]"_cp);
    t.Zeile("4.4.1.3(1)P", F("Δc╬\\dev╬r = %-5.2lf"_cp, p->dc_dev), "Vorhaltemaß für die Betondeckung [cm]"_cp);
  }
  if (t.Zeigen({32})) t.Zeile("5.2(6)", F("θ╬\\0╬r = 1/%-5.0lf"_cp, p->theta0_nenner), "Imperfektion: Grundwert der Schiefstellung");
  if (t.Zeigen({7})) {
    const int form[6] = {1, p->form_k2, 1, p->form_k4, 1, 1};
    for (int k = 0; k < 6; ++k) {
      char b[80];
      std::snprintf(b, sizeof b, "k╬\\%d╬r = %-5.2lf%s"_cp, k + 1, p->k_umlagerung[k],
                    form[k] == 2 ? "(0.6+0.0014/ε╬\\cu2╬r)"_cp : "");
      t.Zeile(k == 0 ? "5.5(4)" : "", b,
              k == 0 ? "Umlagerung: Beiwerte zur Ermittlung des erlaubten" : k == 1 ? "Umlagerungsverhältnisses"_cp : "");
    }
  }
  if (t.Zeigen({8})) {
    std::string w = p->regel_lambda_lim == 1 ? F("λ╬\\lim╬r = %-5.2lf"_cp, p->lambda_lim)
                    : p->basis == 0          ? F("λ╬\\lim╬r = %-5.2lf / n╬/1/2╬r"_cp, p->lambda_lim)
                                             : S("λ╬\\lim╬r = "_cp, NA_DE);
    t.Zeile("5.8.3.1(1)", w, "Grenzwert der Schlankheit für Einzeldruckglieder"_cp);
  }
  if (t.Zeigen({9})) {
    t.Zeile("5.8.6(3)", F("γ╬\\cE╬r = %-5.2lf"_cp, p->gamma_cE), "Teilsicherheitsbeiwert für den E-Modul beim Nachweis");
    t.Zeile("", "", "der Knicksicherheit (Th. II. O. im Zust. 2)");
  }
  if (t.Zeigen({10, 30})) {
    t.Zeile("6.2.2(1)", F("C╬\\Rd,c╬r = %5.2lf/γ╬\\c╬r"_cp, p->crdc), "Beiwerte zur Ermittlung des Querkraftwiderstandes");
    t.Zeile("", p->form_nu_min == 1 ? F("ν╬\\min╬r = %-5.3lf"_cp, p->nu_min)
                                    : F("ν╬\\min╬r = %6.4lf/γ╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r"_cp, p->nu_min),
            "");
    t.Zeile("", F("k╬\\1╬r = %-5.2lf"_cp, p->k1_querkraft), "");
  }
  if (t.Zeigen({10}))
    t.Zeile("6.2.2(6)", Nu(p->nu_v, p->form_nu_v, "ν╬\\V╬r"_cp, "f╬\\ck╬r"_cp), "Festigkeitsabminderungsbeiwert für Querkraft"_cp);
  if (t.Zeigen({11}))
    t.Zeile("6.3.2(4)", Nu(p->nu_t, p->form_nu_v, "ν╬\\T╬r"_cp, "f╬\\ck╬r"_cp), "Festigkeitsabminderungsbeiwert für Torsion"_cp);
  if (t.Zeigen({10, 30})) {
    t.Zeile("6.2.3(2)", F("min cot θ = %-5.2lf"_cp, p->cot_theta_min), "untere Grenze der Druckstrebenneigung");
    t.Zeile("", F("max cot θ = %-5.2lf"_cp, p->cot_theta_max), "obere Grenze der Druckstrebenneigung");
    t.Zeile("6.2.3(3)", S(Alpha, F("╬\\cw╬r = %-5.2lf"_cp, p->alpha_cw)),
            "Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt"_cp);
    t.Zeile("", Nu(p->nu1, p->form_nu1, "ν╬\\1╬r"_cp, "f╬\\ck╬r"_cp), "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit"_cp);
  }
  if (t.Zeigen({10, 15})) {
    t.Zeile("6.2.4(4)", F("cot θ╬\\fz╬r = %-5.2lf"_cp, p->cot_theta_fz), "Anschlüsse: Druckstrebenneigung für Zuggurte"_cp);
    t.Zeile("", F("cot θ╬\\fd╬r = %-5.2lf"_cp, p->cot_theta_fd), "Anschlüsse: Druckstrebenneigung für Druckgurte"_cp);
    t.Zeile("6.2.4(6)", F("k = %-5.2lf", p->k_anschluss), "Anschlüsse: Beiwert für die aufnehmbare Zugspannung ohne"_cp);
    t.Zeile("", "", "Anschlussbewehrung");
  }
  if (t.Zeigen({10, 16})) {
    for (int j = 0; j < NAD_EC2_FUGEN; ++j) {
      char w[80], b[100];
      std::snprintf(w, sizeof w, "c = %.2lf, μ = %.2lf, ν = %.2lf"_cp, p->fuge_c[j], p->fuge_mu[j], p->fuge_nu[j]);
      std::snprintf(b, sizeof b, j == 0 ? "Fugen: Rauhigkeitsbeiwerte für %se Fugen"_cp : "%se Fugen", p->fuge[j]);
      t.Zeile(j == 0 ? "6.2.5(1)" : "", w, b);
    }
  }
  if (t.Zeigen({17}))
    t.Zeile("6.8.4(1)", F("γ╬\\F,fat╬r = %-5.2lf"_cp, p->gamma_f_fat), "Ermüdung: Sicherheitsbeiwert für die Einwirkungen"_cp);
  if (t.Zeigen({17, 30})) {
    t.Zeile("6.8.7(1)", F("k╬\\1╬r = %-5.2lf"_cp, p->k1_ermuedung), "Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit des"_cp);
    t.Zeile("", "", "Betons");
  }
  if (t.Zeigen({18})) {
    t.Zeile("7.3.4(3)", F("k╬\\3╬r = %-5.2lf"_cp, p->k3_riss), "Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei");
    t.Zeile("", "", "abgeschlossenem Rissbild");
    t.Zeile("", F("k╬\\4╬r = %-5.3lf"_cp, p->k4_riss), "Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei");
    t.Zeile("", "", "abgeschlossenem Rissbild");
  }
  if (t.Zeigen({19})) {
    const char* systeme[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragträger"_cp};
    for (int k = 0; k < 5; ++k) {
      char b[80];
      std::snprintf(b, sizeof b, "K╬\\%-11.11s╬r = %-5.2lf"_cp, systeme[k], p->K[k]);
      t.Zeile(k == 0 ? "7.4.2(2)" : "", b,
              k == 0   ? "Verformungen ohne direkte Berechnung (Biegeschlankheit):"
              : k == 1 ? "Beiwert zur Berücksichtigung des statischen Systems"_cp
                       : "");
    }
  }
  if (t.Zeigen({20})) {
    t.Zeile("8.2(2)", F("k╬\\1╬r = %-5.2lf"_cp, p->k1_stababstand), "Stababstände: Beiwert für den lichten Abstand zwischen"_cp);
    t.Zeile("", "", "parallelen Betonstählen oder Stahllagen"_cp);
  }
  if (t.Zeigen({21})) {
    const char* bedeutung = "Mindestbewehrung für Balken und Platten [cm²]"_cp;
    if (p->regel_as_min_balken == 1) {
      t.Zeile("9.2.1.1(1)", F("A╬\\s,min╬r = %-5.2lf"_cp, p->as_min_balken), bedeutung);
    } else if (p->basis == 0) {
      t.Zeile("9.2.1.1(1)", F("A╬\\s,min╬r = %5.2lf f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d"_cp, p->as_min_balken), bedeutung);
      t.Zeile("", F("        ≥ %-6.4lf b╬\\t╬r d"_cp, p->as_min_balken_unten), "");
    } else {
      t.Zeile("9.2.1.1(1)", S("A╬\\s,min╬r = "_cp, NA_DE), bedeutung);
    }
  }
  if (t.Zeigen({22})) {
    t.Zeile("9.2.1.2(1)", F("β╬\\1╬r = %-5.2lf"_cp, p->beta1), "Mindeststützmomente an gelenkigen Endauflagern:"_cp);
    t.Zeile("", "", "Anteil des größten Feldmoments am Stützmoment"_cp);
  }
  if (t.Zeigen({23})) {
    t.Zeile("9.2.1.4(1)", F("β╬\\2╬r = %-5.2lf"_cp, p->beta2), "Verankerung der unteren Bewehrung an Endauflagern:");
    t.Zeile("", "", "Mindestanteil der größten Feldbewehrung an der unteren Bew."_cp);
  }
  if (t.Zeigen({24})) {
    std::string w = p->regel_rho_w_min == 1 ? F("ρ╬\\w,min╬r = %-5.3lf"_cp, p->rho_w_min)
                    : p->basis == 0         ? F("ρ╬\\w,min╬r = %5.3lf f╬\\ck╬r╬/1/2╬r/f╬\\yk╬r"_cp, p->rho_w_min)
                                            : S("ρ╬\\w,min╬r = "_cp, NA_DE);
    t.Zeile("9.2.2(5)", w, "Mindestbewehrungsgrad der Querkraftbewehrung");
  }
  if (t.Zeigen({25, 30})) {
    t.Zeile("9.5.2(2)", p->regel_as_min_stuetze == 1 ? F("A╬\\s,min╬r = %-5.2lf"_cp, p->as_min_stuetze)
                                                     : F("A╬\\s,min╬r = %5.3lf N╬\\Ed╬r/f╬\\yd╬r"_cp, p->as_min_stuetze),
            "Mindestbewehrung für Stützen [cm²]"_cp);
    if (p->as_min_stuetze_unten > 0.0001) t.Zeile("", F("        ≥ %-5.3lf A╬\\c╬r"_cp, p->as_min_stuetze_unten), "");
  }
  if (t.Zeigen({26})) {
    std::string w = p->regel_as_vmin_wand == 1 ? F("A╬\\s,vmin╬r = %-5.2lf"_cp, p->as_vmin_wand)
                    : p->basis == 0            ? F("A╬\\s,vmin╬r = %5.3lf A╬\\c╬r"_cp, p->as_vmin_wand)
                                               : S("A╬\\s,vmin╬r = "_cp, NA_DE);
    t.Zeile("9.6.2(1)", w, "Vertikale Mindestbewehrung für Wände [cm²]"_cp);
  }
  if (t.Zeigen({4})) {
    t.Zeile("11.3.5(1)", S(Alpha, F("╬\\lcc╬r = %-5.2lf"_cp, p->alpha_lcc)), "Leichtbeton: Abminderungsbeiwert für die Betondruckfestigkeit"_cp);
    t.Zeile("11.3.5(2)", S(Alpha, F("╬\\lct╬r = %-5.2lf"_cp, p->alpha_lct)), "Leichtbeton: Abminderungsbeiwert für die Betonzugfestigkeit"_cp);
  }
  if (t.Zeigen({14})) {
    t.Zeile("11.6.1(1)", F("C╬\\lRd,c╬r = %4.2lf/γ╬\\c╬r"_cp, p->clrdc), "Leichtbeton: Beiwerte zur Ermittlung des Querkraftwiderstandes");
    t.Zeile("", p->form_nu_lmin == 1 ? F("ν╬\\l,min╬r = %-5.3lf"_cp, p->nu_lmin)
                                     : F("ν╬\\l,min╬r = %6.4lf k╬/3/2╬r f╬\\lck╬r╬/1/2╬r"_cp, p->nu_lmin),
            "");
    t.Zeile("", F("k╬\\l1╬r = %4.2lf"_cp, p->kl1), "");
    t.Zeile("11.6.1(2)", Nu(p->nu_l_v, p->form_nu_l, "ν╬\\l╬r"_cp, "η╬\\1╬r f╬\\lck╬r"_cp),
            "Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft"_cp);
  }
  if (t.Zeigen({12}))
    t.Zeile(t.Zeigen({14}) ? "" : "11.6.1(2)", Nu(p->nu_l_t, p->form_nu_l, "ν╬\\l╬r"_cp, "η╬\\1╬r f╬\\lck╬r"_cp),
            "Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion"_cp);
  if (t.Zeigen({14})) {
    t.Zeile("11.6.2(1)", Nu(p->nu1l, p->form_nu1l, "ν╬\\1l╬r"_cp, "η╬\\1╬r f╬\\lck╬r"_cp), "Leichtbeton: Beiwert zur Ermittlung der maximalen");
    t.Zeile("", "", "Querkrafttragfähigkeit"_cp);
  }
  if (t.Zeigen({5})) {
    t.Zeile("12.3.1(1)", S(Alpha, F("╬\\cc,pl╬r = %-5.2lf"_cp, p->alpha_cc_pl)), "unbew.Beton: Abminderungsbeiwert für die Betondruckfestigkeit"_cp);
    t.Zeile("", S(Alpha, F("╬\\ct,pl╬r = %-5.2lf"_cp, p->alpha_ct_pl)), "unbew.Beton: Abminderungsbeiwert für die Betonzugfestigkeit"_cp);
  }
  if (t.Zeigen({13})) {
    t.Zeile("12.6.3(2)", p->basis != 0 ? S("k╬\\p╬r = "_cp, NA_DE) : F("k╬\\p╬r = %-5.2lf"_cp, p->k_p),
            "unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung");
    t.Zeile("", "", "bei der Querkraftbemessung");
  }
}

void Tabelle_EN1992_1_2(const Tabelle& t, const NadEc2* p) {
  FILE* r = t.r;
  Titel_Block(r, 10);
  Tabellen_Kopf(r);
  Print_If_Open(r, " 3.2.3(5)     Klasse %16s       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n",
                p->stahlklasse_brand == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
  Print_If_Open(r, "                                            beziehung bei erhöhten Temperaturen\n"_cp);
  if (p->wahl_lambda_c == 1) {
    t.Zeile("3.3.3(1)", "λ╬\\c╬r = λ╬\\co╬r oder λ╬\\cu╬r"_cp, "thermische Leitfähigkeit des Betons"_cp);
    t.Zeile("", "s. Bemessungsoptionen", "λ╬\\co╬r oberer Grenzwert, λ╬\\cu╬r unterer Grenzwert n. 3.3.3(2)"_cp);
  } else {
    t.Zeile("3.3.3(1)", F("λ╬\\c╬r = λ╬\\cu╬r + %5.3lf (λ╬\\co╬r - λ╬\\cu╬r)"_cp, p->faktor_lambda_c),
            "thermische Leitfähigkeit des Betons"_cp);
    t.Zeile("", "", "λ╬\\co╬r oberer Grenzwert, λ╬\\cu╬r unterer Grenzwert n. 3.3.3(2)"_cp);
  }
  Print_If_Open(r, " 6.1(5)       Klasse %1d (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung der\n",
                p->hochfest_klasse);
  t.Zeile("", "", "Festigkeitsreduktion");
  if (t.Zeigen({28}))
    Print_If_Open(r, " 6.4.2.1(3)   k = %-5.3lf                     hochfester Beton: Beiwert für die Querschnittsreduktion\n"_cp,
                  p->k_hochfest);
  if (t.Zeigen({29})) {
    t.Zeile("6.4.2.2(2)", F("k╬\\m╬r = %-5.3lf"_cp, p->k_m), "hochfester Beton: Beiwert für die Momententragfähigkeit"_cp);
    t.Zeile("", "", "bei Brandbeanspruchung in der Zugzone");
  }
  Print_If_Open(r, "#END_OF_TEXT\n");
}

void Tabelle_EN1992_2(const Tabelle& t, const NadEc2* p) {
  FILE* r = t.r;
  Titel_Block(r, STB_NORM_EN1992_2);
  Tabellen_Kopf(r);
  if (t.Zeigen({2})) t.Zeile("3.1.6(101)P", S(Alpha, F("╬\\cc╬r = %-5.2lf"_cp, p->alpha_cc_2)), "Abminderungsbeiwert für die Betondruckfestigkeit"_cp);
  if (t.Zeigen({3})) t.Zeile("3.1.6(102)P", S(Alpha, F("╬\\ct╬r = %-5.2lf"_cp, p->alpha_ct_2)), "Abminderungsbeiwert für die Betonzugfestigkeit"_cp);
  if (t.Zeigen({10})) {
    t.Zeile("6.2.2(101)", F("C╬\\Rd,c╬r = %5.2lf/γ╬\\c╬r"_cp, p->crdc_2), "Beiwerte zur Ermittlung des Querkraftwiderstandes");
    t.Zeile("", p->form_nu_min_2 == 1 ? F("ν╬\\min╬r = %-5.3lf"_cp, p->nu_min_2)
                                      : F("ν╬\\min╬r = %6.4lf/γ╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r"_cp, p->nu_min_2),
            "");
    t.Zeile("", F("k╬\\1╬r = %-5.2lf"_cp, p->k1_2), "");
    t.Zeile("6.2.3(2)", F("min cot θ = %-5.2lf"_cp, p->cot_theta_min_2), "untere Grenze der Druckstrebenneigung");
    t.Zeile("", F("max cot θ = %-5.2lf"_cp, p->cot_theta_max_2), "obere Grenze der Druckstrebenneigung");
    t.Zeile("6.2.3(103)", S(Alpha, F("╬\\cw╬r = %-5.2lf"_cp, p->alpha_cw_2)),
            "Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt"_cp);
    t.Zeile("", Nu(p->nu1_2, p->form_nu1_2, "ν╬\\1╬r"_cp, "f╬\\ck╬r"_cp), "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit"_cp);
  }
  if (t.Zeigen({17})) {
    t.Zeile("6.8.7(101)", F("k╬\\1╬r = %-5.2lf"_cp, p->k1_ermuedung_2), "Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit des"_cp);
    t.Zeile("", "", "Betons");
  }
  if (t.Zeigen({2})) {
    const double* k = p->k_72_2;
    t.Zeile("7.2(102)", F("k╬\\1╬r = %-5.2lf"_cp, k[0]), "Beiwert zur Ermittlung der zul. Betondruckspannung");
    t.Zeile("7.2(3)", F("k╬\\2╬r = %-5.2lf"_cp, k[1]), "Beiwert zur Ermittlung der Betondruckspannung für"_cp);
    t.Zeile("", "", "lineares Kriechen");
    t.Zeile("", F("k╬\\3╬r = %-5.2lf"_cp, k[2]), "Beiwert zur Ermittlung der Stahlspannung");
    t.Zeile("", F("k╬\\4╬r = %-5.2lf"_cp, k[3]), "Beiwert zur Ermittlung der Stahlspannung für"_cp);
    t.Zeile("", "", "indirekte Einwirkungen");
    t.Zeile("", F("k╬\\5╬r = %-5.2lf"_cp, k[4]), "Beiwert zur Ermittlung der Spannstahlspannung");
  }
  if (t.Zeigen({25})) {
    t.Zeile("9.5.2(2)", p->regel_as_min_stuetze_2 == 1 ? F("A╬\\s,min╬r = %-5.2lf"_cp, p->as_min_stuetze_2)
                                                       : F("A╬\\s,min╬r = %5.3lf N╬\\Ed╬r/f╬\\yd╬r"_cp, p->as_min_stuetze_2),
            "Mindestbewehrung für Stützen [cm²]"_cp);
    if (p->as_min_stuetze_unten_2 > 0.0001) t.Zeile("", F("        ≥ %-5.3lf A╬\\c╬r"_cp, p->as_min_stuetze_unten_2), "");
  }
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
  Tabellen_Kopf(r);
  Tabelle_EN1992_1_1(t, p);
  Print_If_Open(r, "#END_OF_TEXT\n");
  if (pos[27]) Tabelle_EN1992_1_2(t, p);
  if (pos[31]) Tabelle_EN1992_2(t, p);
}
