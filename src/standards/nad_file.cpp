// National-annex set files: writing, reading with refusal of damaged or newer files, the
// section search, and the migration of the old combined store.
#include "standards/nad_file.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <initializer_list>

#include "base/file_owner.h"
#include "base/refused_value.h"
#include "base/text_scanner.h"
#include "qwt/shell.h"
#include "standards/nad_ec2_felder.h"
#include "standards/nad_satz.h"
#include "standards/nad_text_io.h"
#include "standards/nad_vergleich.h"
#include "text/cp850.h"

namespace {

constexpr const char* Nad_Kopf = "NAD/Version";

// The section of one part: keyword and reader.
struct Abschnitt {
  const char* schluessel;
  int (*lesen)(FILE*, NadSatz*);
};

constexpr Abschnitt Abschnitte[] = {
    {"#EC0", [](FILE* f, NadSatz* s) { return Read_Nad_Ec0(f, &s->ec0, 1); }},
    {"#EC2", [](FILE* f, NadSatz* s) { return Read_Nad_Ec2(f, &s->ec2); }},
    {"#EC3", [](FILE* f, NadSatz* s) { return Read_Nad_Ec3(f, &s->ec3, 1); }},
    {"#EC5", [](FILE* f, NadSatz* s) { return Read_Nad_Ec5(f, &s->ec5, 1); }},
    {"#EC6", [](FILE* f, NadSatz* s) { return Read_Nad_Ec6(f, &s->ec6); }},
    {"#EC9", [](FILE* f, NadSatz* s) { return Read_Nad_Ec9(f, &s->ec9); }},
};

void Setze_Grund(std::string* grund, const std::string& text) {
  if (grund) *grund = text;
}

}  // namespace

FILE* Open_Nad_Datei(const std::string& pfad, const char* mode) {
  return Open_Owned_File(QWT_Map_Path(pfad).c_str(), mode, FILE_OWNER_PROGRAM);
}

int Clean_Nad_Name(char* name) {
  if (name == nullptr) return 0;
  int zeichen = 0;
  for (char* c = name; *c != '\0'; ++c) {
    const auto b = static_cast<unsigned char>(*c);
    if (b < 0x20 || b == 0x7F || b == NAME_OPEN || b == NAME_CLOSE) *c = ' ';
    if (*c != ' ') ++zeichen;
  }
  return zeichen > 0 ? 1 : 0;
}

void Write_Nad_Text(FILE* f, const NadSatz* s) {
  if (f == nullptr || s == nullptr) return;
  std::fprintf(f, "%s 1\n\n", Nad_Kopf);
  std::fprintf(f, " %d ", s->code);
  char name[sizeof s->name];
  std::snprintf(name, sizeof name, "%s", s->name);
  Write_Name(f, Clean_Nad_Name(name) ? name : NAD_NAME_OHNE);
  std::fprintf(f, " %d\n", s->basis);
  std::fprintf(f, "\n\n#EC0\n");
  Write_Nad_Ec0(f, &s->ec0);
  std::fprintf(f, "\n\n#EC2\n");
  Write_Nad_Ec2(f, &s->ec2);
  std::fprintf(f, "\n\n#EC3\n");
  Write_Nad_Ec3(f, &s->ec3);
  std::fprintf(f, "\n\n#EC5\n");
  Write_Nad_Ec5(f, &s->ec5);
  std::fprintf(f, "\n\n#EC6\n");
  Write_Nad_Ec6(f, &s->ec6);
  std::fprintf(f, "\n\n#EC9\n");
  Write_Nad_Ec9(f, &s->ec9);
}

std::string Nad_Text(const NadSatz& s) {
  std::string text;
  FILE* f = std::tmpfile();
  if (f == nullptr) return text;
  Write_Nad_Text(f, &s);
  text = Read_Nad_Datei_Text(f);
  std::fclose(f);
  return text;
}

// ------------------------------------------------------------ ranges of the values of a set

namespace {

// The range of a value: `unten` to `oben`, or exactly 0 when `null_erlaubt` (a kind of action
// that the situation does not have).
struct Bereich {
  double unten, oben;
  bool null_erlaubt = false;
};

// Partial factors of the resistance (EN 1992-1-1 2.4.2.4, EN 1993-1-1 6.1, EN 1995-1-1 2.4.1,
// EN 1996-1-1 2.4.3, EN 1999-1-1 6.1.3 and 8.1.1: γM ≥ 1.0; the largest recommended, γMa of
// adhesive joints, is 3.0).
constexpr Bereich Bereich_Gamma_M{1.0, 5.0};
// Partial factors of the actions, EN 1990 Tables A1.2 to A1.4 and A2.4: γsup 1.0 and above
// (0 for a kind the situation lacks), γinf 0 to 1.0.
constexpr Bereich Bereich_Gamma_Sup{1.0, 5.0, true};
constexpr Bereich Bereich_Gamma_Inf{0.0, 1.0};
// Permanent and variable actions (kinds 0 and 1 of buildings) are part of every design
// situation (EN 1990 6.4.3.2 to 6.4.3.4 and 6.5.3): their γsup is never 0.
constexpr Bereich Bereich_Gamma_Sup_GQ{1.0, 5.0};
constexpr int NAD_EC0_ARTEN_IMMER = 2;
// Combination factors ψ, EN 1990 1.5.2.16 and Table A1.1: 0 to 1; the railway rows of Table
// A2.3 carry marks down to -1.
constexpr Bereich Bereich_Psi{0.0, 1.0};
constexpr Bereich Bereich_Psi_Bahn{-1.0, 1.0};

std::string Bereich_Zahl(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

// A value refused for lying above `gegen`, with as many digits as it takes to read so.
std::string Ueber_Zahl(double v, double gegen) {
  return Refused_Value_Text(v, 'g', 6, [gegen](double x) { return x > gegen; });
}

// False with the reason when `v` lies outside `b`: the section, the place of the value and
// the value.
bool Im_Bereich(double v, const Bereich& b, const char* abschnitt, const std::string& wo, std::string* grund) {
  const auto gilt = [&b](double x) {
    return std::isfinite(x) && ((x >= b.unten - 1e-9 && x <= b.oben + 1e-9) || (b.null_erlaubt && x == 0.0));
  };
  if (gilt(v)) return true;
  // The value with as many digits as it takes to lie outside the range as printed.
  const std::string zahl = Refused_Value_Text(v, 'g', 6, [&gilt](double x) { return !gilt(x); });
  Setze_Grund(grund, cp850::From_Utf8(std::string("im Abschnitt ") + abschnitt + " liegt " + wo + " = " + zahl +
                                      " außerhalb " + (b.null_erlaubt ? "0 oder " : "") + Bereich_Zahl(b.unten) + " bis " +
                                      Bereich_Zahl(b.oben)));
  return false;
}

std::string Bereich_Stelle(const char* was, int zeile, int wert) {
  return std::string(was) + " (Zeile " + std::to_string(zeile) + ", Wert " + std::to_string(wert) + ")";
}

bool Pruefe_Bereiche_Ec0(const NadEc0& p, std::string* grund) {
  const char* a = "#EC0";
  int zeile = 0;
  // The γsup/γinf pairs of one table, a line per situation and kind; the first `immer` kinds
  // are part of every situation, and with `geordnet` γinf lies not above its γsup.
  auto gammas = [&](const double(*tabelle)[2], int n, const char* sup, const char* inf, int immer,
                    bool geordnet) {
    for (int k = 0; k < n; ++k) {
      ++zeile;
      if (!Im_Bereich(tabelle[k][0], k < immer ? Bereich_Gamma_Sup_GQ : Bereich_Gamma_Sup, a,
                      Bereich_Stelle(sup, zeile, 1), grund) ||
          !Im_Bereich(tabelle[k][1], Bereich_Gamma_Inf, a, Bereich_Stelle(inf, zeile, 2), grund))
        return false;
      if (geordnet && tabelle[k][1] > tabelle[k][0]) {
        Setze_Grund(grund,
                    cp850::From_Utf8(std::string("im Abschnitt ") + a + " liegt " +
                                     Bereich_Stelle(inf, zeile, 2) + " = " + Ueber_Zahl(tabelle[k][1], tabelle[k][0]) +
                                     " über " + sup + " = " + Bereich_Zahl(tabelle[k][0])));
        return false;
      }
    }
    return true;
  };
  for (int s = 0; s < NAD_EC0_SITUATIONEN; ++s)
    if (!gammas(p.gamma_hochbau[s], NAD_EC0_HOCHBAU_ARTEN, "γsup Hochbau", "γinf Hochbau",
                NAD_EC0_ARTEN_IMMER, true))
      return false;
  for (int k = 0; k < NAD_EC0_KATEGORIEN; ++k) {
    ++zeile;
    for (int j = 0; j < 3; ++j)
      if (!Im_Bereich(p.psi_hochbau[k][j], Bereich_Psi, a, Bereich_Stelle("ψ Hochbau", zeile, j + 1), grund)) return false;
  }
  ++zeile;  // the version
  for (int s = 0; s < NAD_EC0_SITUATIONEN; ++s)
    if (!gammas(p.gamma_bruecke[s], NAD_EC0_BRUECKE_ARTEN, "γsup Brücken", "γinf Brücken", 0, false))
      return false;
  auto tripel = [&](const double (*rows)[3], int n, const Bereich& b, const char* was) {
    for (int k = 0; k < n; ++k) {
      ++zeile;
      for (int j = 0; j < 3; ++j)
        if (!Im_Bereich(rows[k][j], b, a, Bereich_Stelle(was, zeile, j + 1), grund)) return false;
    }
    return true;
  };
  if (!tripel(p.psi_strasse, NAD_EC0_STRASSE, Bereich_Psi, "ψ Straßenbrücken") ||
      !tripel(p.psi_fussweg, NAD_EC0_FUSSWEG, Bereich_Psi, "ψ Fußgängerbrücken") ||
      !tripel(p.psi_eisenbahn, NAD_EC0_EISENBAHN, Bereich_Psi_Bahn, "ψ Eisenbahnbrücken") ||
      !tripel(&p.alpha_gleise, 1, Bereich{0.0, 1.0}, "α Gleise"))
    return false;
  ++zeile;
  for (int k = 0; k < NAD_EC0_KATEGORIEN; ++k)
    if (!Im_Bereich(p.psi_hochbau[k][3], Bereich_Psi, a, Bereich_Stelle("ψ2,E Hochbau", zeile, k + 1), grund)) return false;
  return true;
}

// The range of a row of the EN 1992 part from its values in the table: a third of the smallest
// to three times the largest of the recommended value, the DIN 1045-1 value and the German
// annexes' value (from 0 when one of them is 0).
Bereich Bereich_Tabelle(const NadEc2Feld& f) {
  double klein = f.empfohlen, gross = f.empfohlen;
  for (double w : {f.din, f.deutschland})
    if (!std::isnan(w)) klein = std::min(klein, w), gross = std::max(gross, w);
  return {klein / 3.0, 3.0 * gross};
}

// A minimum area that a set fixes as a constant under rule 1 (9.2.1.1(1), 9.5.2(2), 9.6.2(1)), cm²:
// not a factor of the table, so the table's range does not apply.
constexpr Bereich Bereich_Flaeche{0.0, 100.0};
// νmin as a constant under form 1 (6.2.2(1), 11.6.1(1)), MN/m²: up to three times the largest
// value of (6.3N), 0.035 k^3/2 fck^1/2 = 0.035 · 2^3/2 · 90^1/2 = 0.94 (k = 2, C90/105).
constexpr Bereich Bereich_Nu_Min_Konstant{0.0, 2.8};
// The additive cover elements Δc of 4.4.1.2(6) to (8), cm, as one value: both the recommended
// and the German values are 0 but for Δcdur,γ of XD1/XS1 (1.0 cm) and XD2/XS2 (0.5 cm), so from
// 0 to three times 1.0 cm.
constexpr Bereich Bereich_Delta_C{0.0, 3.0};

// The range of an EN 1992 value by its field and row.
Bereich Bereich_Ec2(NadEc2& p, const NadEc2Feld& f, const double* feld) {
  const auto in = [feld](const double* anfang, int n) { return feld >= anfang && feld < anfang + n; };
  // 2.4.2.4: γC and γS of every situation, the serviceability ones, γcE (5.8.6(3)), γF,fat (6.8.4)
  if (in(p.gamma_c, 4) || in(p.gamma_s, 4) || in(p.gamma_c_bruecke, 4) || in(p.gamma_s_bruecke, 4) ||
      feld == &p.gamma_c_gzg || feld == &p.gamma_s_gzg || feld == &p.gamma_cE || feld == &p.gamma_f_fat)
    return Bereich_Gamma_M;
  // 3.1.6(1)P and (2)P: αcc and αct between 0.8 and 1.0
  if (feld == &p.alpha_cc || feld == &p.alpha_ct || feld == &p.alpha_cc_2 || feld == &p.alpha_ct_2)
    return {0.8, 1.0};
  // 11.3.5 (lightweight concrete) and 12.3.1 (plain concrete): below the normal values
  if (feld == &p.alpha_lcc || feld == &p.alpha_lct || feld == &p.alpha_cc_pl || feld == &p.alpha_ct_pl)
    return {0.5, 1.0};
  // 6.2.3(2): 1 ≤ cot θ ≤ 2.5 recommended; the German annex from 0.58 (θ = 60°) to 3.0
  if (feld == &p.cot_theta_min || feld == &p.cot_theta_max || feld == &p.cot_theta_min_2 || feld == &p.cot_theta_max_2)
    return {0.5, 3.5};
  // 6.2.2(6), 6.2.3(3), 6.3.2(4), 11.6: strength reduction factors ν
  if (feld == &p.nu_v || feld == &p.nu_t || feld == &p.nu1 || feld == &p.nu1l || feld == &p.nu1_2 ||
      feld == &p.nu_l_v || feld == &p.nu_l_t)
    return {0.0, 1.0};
  // 4.4.1.2(5): c_min,dur of Table 4.4N up to 55 mm, cm
  if (in(p.c_min_dur, NAD_EC2_EXPOSITIONSKLASSEN)) return {0.0, 10.0};
  if (in(p.dc_dur_gamma, NAD_EC2_EXPOSITIONSKLASSEN) || feld == &p.dc_dur_st || feld == &p.dc_dur_add)
    return Bereich_Delta_C;
  // Rule 1: the stored value is the minimum area or νmin itself.
  if ((feld == &p.as_min_balken && p.regel_as_min_balken == 1) ||
      (feld == &p.as_min_stuetze && p.regel_as_min_stuetze == 1) ||
      (feld == &p.as_vmin_wand && p.regel_as_vmin_wand == 1) ||
      (feld == &p.as_min_stuetze_2 && p.regel_as_min_stuetze_2 == 1))
    return Bereich_Flaeche;
  if ((feld == &p.nu_min && p.form_nu_min == 1) || (feld == &p.nu_lmin && p.form_nu_lmin == 1) ||
      (feld == &p.nu_min_2 && p.form_nu_min_2 == 1))
    return Bereich_Nu_Min_Konstant;
  Bereich b = Bereich_Tabelle(f);
  // 6.2.5(1): ν of a joint reduces fcd as every ν does; 3.3.3(1) of EN 1992-1-2: λc lies between
  // its lower and its upper limit
  if (in(p.fuge_nu, NAD_EC2_FUGEN) || feld == &p.faktor_lambda_c) b.oben = std::min(b.oben, 1.0);
  return b;
}

// The codes of an option of the EN 1992 part; false for an option any number may hold (the
// base code, 0 for the recommended values and any other for the German annex; the choice of
// λc of EN 1992-1-2 3.3.3(1), where 1 means the options' limit and any other number the
// interpolation).
bool Codes_Ec2(NadEc2& p, const int* feld, Bereich* b) {
  if (feld == &p.basis || feld == &p.wahl_lambda_c) return false;
  if (feld == &p.stahlklasse_brand)  // EN 1992-1-2 3.2.3(5): 0 class N, 1 class X
    *b = {0.0, 1.0};
  else if (feld == &p.hochfest_klasse)  // EN 1992-1-2 6.1(5): the classes 1 to 3 of Table 6.1N
    *b = {1.0, 3.0};
  else if (feld == &p.zusatz_option)
    *b = {0.0, 2.0};
  else  // the rules and forms: 1 the stored constant, 2 the factor of the formula
    *b = {1.0, 2.0};
  return true;
}

bool Pruefe_Bereiche_Ec2(const NadEc2& teil, std::string* grund) {
  NadEc2 p = teil;  // the field accessors take a record to point into
  int zeile = 0, wert = 0;
  for (const NadEc2Feld& f : Get_Nad_Ec2_Felder()) {
    if (f.zeile != zeile) {
      zeile = f.zeile;
      wert = 0;
    }
    ++wert;
    if ((f.d == nullptr && f.i == nullptr) || (f.merkmale & NAD_EC2_NICHT_VERGLICHEN) != 0) continue;
    const std::string wo =
        std::string(f.klausel[0] != '\0' ? f.klausel : "Wert") + " (Zeile " + std::to_string(zeile) + ", Wert " +
        std::to_string(wert) + ")";
    if (f.d != nullptr) {
      const double* feld = f.d(p);
      if (!Im_Bereich(*feld, Bereich_Ec2(p, f, feld), "#EC2", wo, grund)) return false;
      continue;
    }
    const int* feld = f.i(p);
    Bereich codes;
    if (Codes_Ec2(p, feld, &codes) && !Im_Bereich(*feld, codes, "#EC2", wo, grund)) return false;
  }
  if (p.cot_theta_min > p.cot_theta_max) {
    Setze_Grund(grund, cp850::From_Utf8("im Abschnitt #EC2 liegt 6.2.3(2) cot θ min = " + Ueber_Zahl(p.cot_theta_min, p.cot_theta_max) +
                                        " über cot θ max = " + Bereich_Zahl(p.cot_theta_max)));
    return false;
  }
  return true;
}

bool Pruefe_Bereiche_Gamma(const double* werte, int n, const char* abschnitt, const char* was, std::string* grund) {
  for (int k = 0; k < n; ++k)
    if (!Im_Bereich(werte[k], Bereich_Gamma_M, abschnitt, std::string(was) + " (Wert " + std::to_string(k + 1) + ")", grund))
      return false;
  return true;
}

bool Pruefe_Endlich(std::initializer_list<double> werte, const char* abschnitt, const char* was, std::string* grund) {
  int k = 0;
  for (double v : werte) {
    ++k;
    if (!Im_Bereich(v, Bereich{-1e6, 1e6}, abschnitt, std::string(was) + " (Wert " + std::to_string(k) + ")", grund))
      return false;
  }
  return true;
}

// Every value of the set within its sense (see nad_file.h).
bool Pruefe_Bereiche(const NadSatz& s, std::string* grund) {
  if (!Pruefe_Bereiche_Ec0(s.ec0, grund) || !Pruefe_Bereiche_Ec2(s.ec2, grund)) return false;
  const NadEc3_1& e3 = s.ec3.teil1;
  const NadEc3_8& e38 = s.ec3.teil8;
  if (!Pruefe_Bereiche_Gamma(e3.gamma_m, 6, "#EC3", "EN 1993-1-1 6.1 γM", grund) ||
      !Pruefe_Bereiche_Gamma(&e3.gamma_m_fi, 1, "#EC3", "EN 1993-1-2 2.3 γM,fi", grund) ||
      !Pruefe_Endlich({e3.lambda_lt0, e3.beta, e3.f, e3.kc}, "#EC3", "EN 1993-1-1 6.3.2", grund) ||
      !Pruefe_Bereiche_Gamma(e38.gamma_m, 6, "#EC3", "EN 1993-1-8 2.2 γM", grund) ||
      !Pruefe_Endlich({e38.wert_d, e38.werte4[0], e38.werte4[1], e38.werte4[2], e38.werte4[3], e38.letzter}, "#EC3",
                    "EN 1993-1-8", grund))
    return false;
  const NadEc5& e5 = s.ec5;
  const double gamma5[] = {e5.m[0], e5.m[1], e5.m[2], e5.m[3], e5.m[4], e5.m[5], e5.m[6], e5.m[7], e5.m[8], e5.m[9],
                           e5.gamma_m_vollholz, e5.gamma_m_bsh, e5.gamma_m_ausser, e5.u, e5.t4};
  if (!Pruefe_Bereiche_Gamma(gamma5, 15, "#EC5", "EN 1995-1-1 2.4.1 γM", grund)) return false;
  for (int k = 0; k < 5; ++k)
    for (int j = 0; j < 3; ++j)
      if (!Im_Bereich(e5.kmod[k][j], Bereich{0.0, 1.5}, "#EC5",
                      "EN 1995-1-1 3.1.3 kmod (Klasse " + std::to_string(k + 1) + ", Nutzungsklasse " +
                          std::to_string(j + 1) + ")",
                      grund))
        return false;
  for (int j = 0; j < 3; ++j)
    if (!Im_Bereich(e5.kdef[j], Bereich{0.0, 5.0}, "#EC5", "EN 1995-1-1 3.1.4 kdef (Nutzungsklasse " + std::to_string(j + 1) + ")",
                    grund))
      return false;
  if (!Pruefe_Endlich({e5.grenzen[0][0], e5.grenzen[0][1], e5.grenzen[1][0], e5.grenzen[1][1], e5.grenzen[2][0],
                     e5.grenzen[2][1], e5.kcr, e5.h, e5.t1, e5.t2, e5.t3},
                    "#EC5", "EN 1995-1-1", grund))
    return false;
  if (!Pruefe_Bereiche_Gamma(s.ec6.gamma_m, 4, "#EC6", "EN 1996-1-1 2.4.3 γM", grund)) return false;
  if (!Pruefe_Bereiche_Gamma(s.ec9.faktor, 9, "#EC9", "EN 1999-1-1 6.1.3 und 8.1.1 γM", grund) ||
      !Pruefe_Endlich({s.ec9.faktor[9]}, "#EC9", "EN 1999-1-1 6.2.1(5) C", grund))
    return false;
  return true;
}

}  // namespace

int Check_Nad_Werte(const NadSatz* satz, std::string* grund) {
  return satz != nullptr && Pruefe_Bereiche(*satz, grund) ? 1 : 0;
}

int Read_Nad_Text(FILE* f, NadSatz* s, std::string* grund, const char* ganze_datei) {
  if (f == nullptr || s == nullptr) return 0;
  char kopf[12] = "";
  int version = 0;
  if (std::fscanf(f, "%11s %d", kopf, &version) != 2 || std::strcmp(kopf, Nad_Kopf) != 0) {
    Setze_Grund(grund, "die erste Zeile ist nicht \"NAD/Version\"");
    return 0;
  }
  char name[NAME_LIMIT + 1] = "";
  int code = 0, basis = 0;
  if (!Nad_Lies_Int(f, &code) || Read_Name(f, name) <= 0 || !Nad_Lies_Int(f, &basis)) {
    Setze_Grund(grund, "die Kopfzeile (Nummer, Name, Basis) ist unlesbar");
    return 0;
  }
  if (!Clean_Nad_Name(name)) {
    Setze_Grund(grund, "der Satz hat keinen Namen");
    return 0;
  }
  // Sections are searched behind the head line, in any order: a line of an old file's name
  // is never taken for a section.
  const long nach_kopf = std::ftell(f);
  for (const Abschnitt& a : Abschnitte) {
    std::clearerr(f);
    if (nach_kopf < 0 || std::fseek(f, nach_kopf, SEEK_SET) != 0) {
      Setze_Grund(grund, "die Datei ist nicht lesbar");
      return 0;
    }
    if (!Find_Keyword(f, a.schluessel, 0)) {
      // A set the program ships is written whole: a missing section is damage, never a set
      // that keeps the recommended values there. A user's set may be shorter.
      if (ganze_datei == nullptr) continue;  // the part keeps its values
      Setze_Grund(grund, std::string("der Datei ") + ganze_datei + " fehlt der Abschnitt " + a.schluessel);
      return 0;
    }
    int status = a.lesen(f, s);
    if (status == NAD_LESEN_NEUER) {
      Setze_Grund(grund, std::string("der Abschnitt ") + a.schluessel +
                             " stammt von einer neueren Programmversion"_cp);
      return 0;
    }
    if (status != NAD_LESEN_OK) {
      // The line and the value that stopped the reader, where they can be told.
      Setze_Grund(grund, std::string("der Abschnitt ") + a.schluessel +
                             " ist unvollständig oder beschädigt"_cp +
                             cp850::From_Utf8(Locate_Nad_Fehler(Read_Nad_Datei_Text(f), a.schluessel)));
      return 0;
    }
  }
  // A value outside its sense (αcc = 85, a partial factor below 1, ψ above 1, ...) would be
  // used without a word: the set is refused as a damaged one is.
  if (!Pruefe_Bereiche(*s, grund)) return 0;
  s->code = code;
  s->basis = basis;
  // Names longer than the set's name field are cut (the list keeps the full name).
  std::snprintf(s->name, sizeof s->name, "%s", name);
  return 1;
}

int Read_Nad_File(int n, const char* name, NadSatz* s, std::string* grund, const NadSatz* bezug, bool* offen,
                  bool* fehlt) {
  if (offen) *offen = false;
  if (fehlt) *fehlt = false;
  if (s == nullptr) return 0;
  // The annex's name as the list gives it ("EC-Standardparameter" for the file "Standard").
  const auto bezug_name = [&]() -> const char* {
    if (bezug == nullptr) return "";
    return bezug->code == NAD_CODE_EC ? NAD_NAME_EC : bezug->name;
  };
  const char* ordner = QWTGetEnv(n > 0 ? "DRAM" : "DATA");
  if (ordner == nullptr) {
    if (fehlt) *fehlt = true;
    Setze_Grund(grund, n > 0 ? "DRAM ist nicht gesetzt" : "DATA ist nicht gesetzt");
    return 0;
  }
  char pfad[600];
  if (n > 0)
    std::snprintf(pfad, sizeof pfad, "%s\\NADS\\%d.NAD", ordner, n);
  else
    std::snprintf(pfad, sizeof pfad, "%s\\NAD\\%s.NAD", ordner, name ? name : "");
  const std::string datei = QWT_Map_Path(pfad);
  errno = 0;
  FILE* f = Open_Nad_Datei(pfad, "r");
  if (f == nullptr) {
    if (fehlt) *fehlt = errno == ENOENT;
    Setze_Grund(grund, "die Datei " + datei + " fehlt oder ist nicht lesbar");
    return 0;
  }
  if (offen) *offen = true;
  // A set bearing the name of a set the program carries must hold every section of it.
  int ok = Read_Nad_Text(f, s, grund, n > 0 && bezug == nullptr ? nullptr : datei.c_str());
  if (ok && bezug != nullptr) ok = Compare_Nad_Text(Read_Nad_Datei_Text(f), *bezug, bezug_name(), grund);
  Close_Owned_File(f);
  if (!ok) return 0;
  Finish_Nad_Satz(n, s);
  return 1;
}

void Finish_Nad_Satz(int n, NadSatz* s) {
  if (s == nullptr) return;
  s->user = n > 0 ? 1 : 0;
  Read_Nad_Ec1_Werte(n, s->name, &s->ec1);
  Select_Nad_Ec1_Variante(&s->ec1, s->basis);
  Set_Nad_Ec2_Basis(&s->ec2, s->basis);
  s->ec3.basis = s->basis;
  s->ec5.basis = s->basis;
  s->ec6.basis = s->basis;
  s->ec9.basis = s->basis;
}

int Find_Nad_Abschnitt(FILE* f, const char* schluessel, const char* stop, int* wert) {
  if (f == nullptr || schluessel == nullptr) return 0;
  long pos = std::ftell(f);
  const std::size_t n = std::strlen(schluessel);
  const std::size_t m = stop ? std::strlen(stop) : 0;
  char zeile[301];
  while (std::fgets(zeile, sizeof zeile, f)) {
    if (std::strncmp(zeile, schluessel, n) == 0) {
      if (wert) std::sscanf(zeile + n, "%d", wert);
      if (std::strchr(zeile, '\n') == nullptr) Skip_Line(f);
      return 1;
    }
    if (m > 0 && std::strncmp(zeile, stop, m) == 0) {
      std::fseek(f, pos, SEEK_SET);
      return 2;
    }
  }
  std::clearerr(f);
  std::fseek(f, pos, SEEK_SET);
  return 0;
}

void Migrate_Nad_Speicher() {
  const char* dram = QWTGetEnv("DRAM");
  if (dram == nullptr) {
    std::printf("Safeguard_Proper_Version: ERROR %d\n", 1);
    return;
  }
  std::error_code ec;
  const std::filesystem::path ordner = QWT_Map_Path(std::string(dram) + "\\NADS");
  if (std::filesystem::is_directory(ordner, ec)) return;
  if (!std::filesystem::create_directory(ordner, ec)) {
    std::printf("Safeguard_Proper_Version: ERROR %d\n", 2);
    return;
  }
  if (!std::filesystem::is_directory(ordner, ec)) {
    std::printf("Safeguard_Proper_Version: ERROR %d\n", 3);
    return;
  }
  FILE* alt = Open_Nad_Datei(std::string(dram) + "\\NADs-EC2.DEF", "r");
  if (alt == nullptr) return;
  char zeile[301];
  int n = 1;
  NadSatz satz;
  while (std::fgets(zeile, sizeof zeile, alt)) {
    if (std::strncmp(zeile, "#NAD", 4) != 0) continue;
    // Every entry starts from the recommended values: parts the old store does not carry
    // (EN 1996, EN 1999) and parts an entry lacks take their defaults.
    Init_Nad_Satz_Werte(&satz);
    int code = 0;
    char name[NAME_LIMIT + 1] = "";
    if (std::fscanf(alt, " %d", &code) != 1) code = 0;
    Read_Name(alt, name);
    Clean_Nad_Name(name);  // an empty name is written as NAD_NAME_OHNE
    Read_Nad_Ec2(alt, &satz.ec2);
    Read_Nad_Ec3(alt, &satz.ec3, 0);
    Read_Nad_Ec5(alt, &satz.ec5, 0);
    Read_Nad_Ec0(alt, &satz.ec0, 0);
    std::clearerr(alt);
    satz.code = code;
    satz.basis = 0;
    std::snprintf(satz.name, sizeof satz.name, "%s", name);
    char pfad[600];
    std::snprintf(pfad, sizeof pfad, "%s\\NADS\\%d.NAD", dram, n);
    if (FILE* neu = Open_Nad_Datei(pfad, "w")) {
      Write_Nad_Text(neu, &satz);
      Close_Owned_File(neu);
    }
    ++n;
  }
  Close_Owned_File(alt);
}
