// Characteristic compressive strength fk of masonry with mortar:
//   DIN 1053-100:2007, Tables 4 and 5 (no national annex, or an annex without German values);
//   EN 1996-1-1:2005, 3.6.1.2 (3.1): fk = K fb^α fm^β with K, α, β and the admissible range of
//   fb of DIN EN 1996-1-1/NA:2012, Tables NA.4 to NA.10 (German values), the unit subtype code
//   choosing the rows of the approvals and product standards.
// fb and fm in MN/m²; the text explains what was used (report mark-up or plain text).
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "standards/masonry_material.h"
#include "standards/masonry_tables.h"

using namespace mw_tabellen;

namespace {

// Reasons why EN 1996 with the German annex has no values of its own for a combination.
constexpr const char* G_MG1 = " ** Mörtelgruppe I ** "_cp;
constexpr const char* G_MZ_DM = " ** Mauerziegel mit Dünnbettmörtel ** "_cp;
constexpr const char* G_MZ_HBL = " ** Mauerziegel als Hohlblockstein ** ";
constexpr const char* G_LB_HLZ = " ** Leichtbeton- und Betonstein als Hochlochstein ** ";
constexpr const char* G_LB_DM = " ** Leichtbeton- und Betonstein mit Dünnbettmörtel ** "_cp;
constexpr const char* G_KOMB = " ** diese Kombination aus Stein und Mörtel ** "_cp;

constexpr const char* T_KOPF = " Die Druckfestigkeit von Mauerwerk kann nach EC 6 nicht bestimmt werden, da\n";
constexpr const char* T_NICHT_VORGESEHEN = " nicht vorgesehen ist.\n";
constexpr const char* T_AEHNLICH = " Es werden ähnliche Festigkeiten verwendet.\n"_cp;
constexpr const char* T_DIN = " Die Druckfestigkeit wird daher ╬uDIN 1053-100, Tab. 4 bzw. Tab. 5╬r entnommen.\n"_cp;
constexpr const char* T_DIN_KLAR = " Die Druckfestigkeit wird daher DIN 1053-100, Tab. 4 bzw. Tab. 5 entnommen.\n";
constexpr const char* T_KEIN_NA = " kein entsprechender nationaler Anhang vorgegeben ist.\n";

enum class Regel { Formel, Tabelle_A, Keine };

struct Festlegung {
  Regel regel = Regel::Keine;
  double K = 0, alpha = 0, beta = 0;
  double fb_min = 0, fb_max = 1e9;
  bool aehnlich = false;              // values of a similar unit are used
  std::vector<const char*> gruende;   // reason lines
};

bool Ist(int x, std::initializer_list<int> werte) {
  for (int w : werte)
    if (x == w) return true;
  return false;
}

Festlegung Formel(double K, double alpha, double beta, double fb_min, double fb_max) {
  Festlegung f;
  f.regel = Regel::Formel;
  f.K = K;
  f.alpha = alpha;
  f.beta = beta;
  f.fb_min = fb_min;
  f.fb_max = fb_max;
  return f;
}

Festlegung Tabelle_A(std::vector<const char*> gruende) {
  Festlegung f;
  f.regel = Regel::Tabelle_A;
  f.gruende = std::move(gruende);
  return f;
}

Festlegung Aehnlich(Festlegung f, std::vector<const char*> gruende) {
  f.aehnlich = true;
  f.gruende = std::move(gruende);
  return f;
}

bool Mg_II_bis_IIa(int mg) { return mg == MW_MG_II || mg == MW_MG_IIA; }

// Perforated units (NA.4/NA.5): parameter set by the class value fb.
Festlegung Zeile_H(int mg, double fb) {
  const double fb_max = Mg_II_bis_IIa(mg) ? 25.0 : 75.0;
  if (fb <= 7.5) return Formel(Mg_II_bis_IIa(mg) ? 0.68 : 0.70, 0.605, 0.189, 5.0, fb_max);
  return Formel(mg == MW_MG_II ? 0.69 : 0.79, 0.585, 0.162, 5.0, fb_max);
}

// Perforated units of codes 4 and 5.
Festlegung Zeile_H4(int mg, double fb) {
  if (fb <= 7.5) return Formel(Mg_II_bis_IIa(mg) ? 0.54 : 0.56, 0.605, 0.189, 5.0, 15.0);
  return Formel(mg == MW_MG_II ? 0.55 : 0.63, 0.585, 0.162, 5.0, 15.0);
}

Festlegung Zeile_H_Code(int mg, double fb, int code) {
  return Ist(code, {4, 5}) ? Zeile_H4(mg, fb) : Zeile_H(mg, fb);
}

// Solid units; `kalksand` without the code ranges.
Festlegung Zeile_V(int mg, int code, bool kalksand) {
  double fb_min = 2.5, fb_max = Mg_II_bis_IIa(mg) ? 45.0 : 60.0;
  if (!kalksand) {
    if (Ist(code, {2, 3})) {
      fb_min = 5.0;
      if (Mg_II_bis_IIa(mg)) fb_max = 25.0;
    } else if (Ist(code, {4, 5})) {
      fb_min = 5.0;
      fb_max = 15.0;
    } else if (code == 38) {
      fb_min = 10.0;
      fb_max = 25.0;
    }
  }
  return Formel(0.95, 0.585, 0.162, fb_min, fb_max);
}

// Lightweight mortar with clay and calcium silicate units.
Festlegung Zeile_L(int mg, double fb) {
  if (mg == MW_MG_LM21) return Formel(fb <= 5.0 ? 0.74 : 0.81, 0.459, 0.0, 0.0, 15.0);
  return Formel(fb <= 2.5 ? 0.85 : fb <= 5.0 ? 1.0 : 1.05, 0.459, 0.0, 0.0, 10.0);
}

// Lightweight and normal-weight concrete units: the upper limit of fb by mortar group.
double Lb_Fb_Max(int mg) { return mg == MW_MG_II ? 7.5 : mg == MW_MG_IIA ? 15.0 : 30.0; }

// The reasons of the unit alone (those it has with mortar group II).
std::vector<const char*> Stein_Gruende(int sorte, int art, int code) {
  if (sorte == MW_MAUERZIEGEL && art == MW_HOHLBLOCKSTEIN && !Ist(code, {2, 3, 4, 5, 38})) return {G_MZ_HBL};
  if ((sorte == MW_LEICHTBETONSTEIN || sorte == MW_BETONSTEIN) && art == MW_HOCHLOCHSTEIN && code != 0)
    return {G_LB_HLZ};
  return {};
}

// DIN EN 1996-1-1/NA, NA.D: which rule and parameters apply (German values).
Festlegung Festlegen(int sfk, int mg, int sorte, int art, int code) {
  const double fb = Fb_En[sfk];
  const bool ii_bis_iiia = mg >= MW_MG_II && mg <= MW_MG_IIIA;
  const bool lm = mg == MW_MG_LM21 || mg == MW_MG_LM36;
  const bool dm = mg == MW_MG_DM;
  if (mg == MW_MG_I) {
    std::vector<const char*> g = {G_MG1};
    for (const char* x : Stein_Gruende(sorte, art, code)) g.push_back(x);
    return Tabelle_A(g);
  }
  switch (sorte) {
    case MW_MAUERZIEGEL:
      if (lm) return Zeile_L(mg, fb);
      if (art == MW_HOHLBLOCKSTEIN && ii_bis_iiia && Ist(code, {2, 3})) return Zeile_H(mg, fb);
      if (art == MW_HOHLBLOCKSTEIN && ii_bis_iiia && Ist(code, {4, 5})) return Zeile_H4(mg, fb);
      if (art != MW_VOLLSTEIN && (ii_bis_iiia || dm) && code == 38) {
        Festlegung f = Formel(0.79, 0.585, 0.162, 10.0, 25.0);
        if (!dm) return f;
        std::vector<const char*> g;
        if (art == MW_HOHLBLOCKSTEIN) g.push_back(G_MZ_HBL);
        g.push_back(G_MZ_DM);
        g.push_back(G_KOMB);
        return Aehnlich(f, g);
      }
      if (art == MW_HOHLBLOCKSTEIN && ii_bis_iiia) return Aehnlich(Zeile_H(mg, fb), {G_MZ_HBL, G_KOMB});
      if (art == MW_HOCHLOCHSTEIN && ii_bis_iiia) {
        if (Ist(code, {2, 3, 4, 5, 38})) return Zeile_H_Code(mg, fb, code);
        return Aehnlich(Zeile_H(mg, fb), {});
      }
      if (art == MW_VOLLSTEIN && ii_bis_iiia) return Zeile_V(mg, code, false);
      if (dm && Ist(code, {14, 39})) {
        const double K = fb <= 7.5 ? 0.75 : fb <= 10 ? 0.73 : fb <= 12.5 ? 0.71 : fb <= 15 ? 0.70 : fb <= 20 ? 0.68 : 0.66;
        return Formel(K, 0.70, 0.0, 7.5, 25.0);
      }
      if (dm && art != MW_VOLLSTEIN) {
        std::vector<const char*> g;
        if (art == MW_HOHLBLOCKSTEIN) g.push_back(G_MZ_HBL);
        g.push_back(G_MZ_DM);
        g.push_back(G_KOMB);
        return Aehnlich(Zeile_H_Code(mg, fb, code), g);
      }
      if (dm) return Aehnlich(Zeile_V(mg, code, false), {G_MZ_DM, G_KOMB});
      break;
    case MW_KALKSANDSTEIN:
      if (lm) return Zeile_L(mg, fb);
      if (ii_bis_iiia) return art == MW_VOLLSTEIN ? Zeile_V(mg, code, true) : Zeile_H(mg, fb);
      if (dm) {
        if (code == 5) return Formel(0.80, 0.80, 0.0, 0.0, 45.0);
        if (code == 6) return Formel(1.15, 0.585, 0.0, 0.0, 25.0);
        if (code == 7) return Formel(1.70, 0.63, 0.0, 0.0, 35.0);
        if (art != MW_VOLLSTEIN) return Aehnlich(Formel(1.15, 0.585, 0.0, 0.0, 25.0), {G_KOMB});
        return Aehnlich(Formel(0.80, 0.80, 0.0, 0.0, 45.0), {});
      }
      break;
    case MW_LEICHTBETONSTEIN:
    case MW_BETONSTEIN:
      if (ii_bis_iiia) {
        const Festlegung hohl = Formel(0.74, 0.63, 0.10, 0.0, Lb_Fb_Max(mg));
        if (art == MW_HOHLBLOCKSTEIN) return code == 0 ? hohl : Aehnlich(hohl, {});
        if (art == MW_HOCHLOCHSTEIN) return code == 0 ? hohl : Aehnlich(hohl, {G_LB_HLZ, G_KOMB});
        if (sorte == MW_LEICHTBETONSTEIN && Ist(code, {1, 2})) return Formel(0.67, 0.74, 0.13, 0.0, Lb_Fb_Max(mg));
        if (sorte == MW_LEICHTBETONSTEIN && Ist(code, {3, 4})) {
          if (fb <= 7.5) return Formel(Mg_II_bis_IIa(mg) ? 0.68 : 0.70, 0.605, 0.189, 0.0, Lb_Fb_Max(mg));
          return Formel(0.79, 0.585, 0.162, 0.0, Lb_Fb_Max(mg));
        }
        if (sorte == MW_BETONSTEIN && Ist(code, {3, 4})) return Formel(0.95, 0.585, 0.162, 0.0, Lb_Fb_Max(mg));
        return Aehnlich(Formel(0.67, 0.74, 0.13, 0.0, Lb_Fb_Max(mg)), {});
      }
      if (dm) {
        if (art == MW_HOCHLOCHSTEIN) return Tabelle_A({G_LB_DM, G_LB_HLZ, G_KOMB});
        return Tabelle_A({G_LB_DM, G_KOMB});
      }
      if (mg == MW_MG_LM21) return Formel(0.79, 0.66, 0.0, 0.0, 10.0);
      if (mg == MW_MG_LM36) return Formel(0.79, 0.66, 0.0, 0.0, 15.0);
      break;
    case MW_PORENBETONSTEIN:
      if (art == MW_VOLLSTEIN && dm) return Formel(0.90, fb < 5.0 ? 0.76 : 0.75, 0.0, 0.0, 10.0);
      return Tabelle_A({G_KOMB});
    default:
      break;
  }
  return Tabelle_A({G_KOMB});
}

std::string Format(const char* format, auto... werte) {
  const int n = std::snprintf(nullptr, 0, format, werte...);
  std::string s(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
  std::snprintf(s.data(), s.size() + 1, format, werte...);
  return s;
}

// The strength class whose class value equals fb, or -1.
int Sfk_Von_Fb(double fb) {
  for (int k = 0; k < MW_SFK_ANZAHL; ++k)
    if (std::fabs(Fb_En[k] - fb) < 1e-9) return k;
  return -1;
}

void Text_Ablegen(char* ziel, const std::string& text) {
  if (ziel == nullptr) return;
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(MW_TEXT_PUFFER - 1));
  std::memcpy(ziel, text.data(), n);
  ziel[n] = '\0';
}

}  // namespace

double Calc_Mw_Druckfestigkeit(int sfk, int mg, int sorte, int art, int code, int halbieren, int verband,
                               char* text, int* warnung) {
  if (text) text[0] = '\0';
  if (warnung) *warnung = 0;
  if (sfk < 0 || sfk >= MW_SFK_ANZAHL || mg < 0 || mg >= MW_MG_ANZAHL || sorte < 0 || sorte >= MW_STEINSORTEN ||
      art < 0 || art >= MW_STEINARTEN)
    return 0.0;
  const NadEc6* nad = Get_Mw_Nad();
  const bool klar = Get_Mw_Klartext() != 0;
  const char* t_din = klar ? T_DIN_KLAR : T_DIN;
  if (nad == nullptr) return Fk_Tabelle_A(mg, sorte, art, sfk);
  if (nad->basis == 0) {
    double fk = Fk_Tabelle_A(mg, sorte, art, sfk);
    if (mg == MW_MG_DM && sfk >= 9 && !((sorte == MW_KALKSANDSTEIN || sorte == MW_PORENBETONSTEIN) && art == MW_VOLLSTEIN))
      fk = Fk_DM_Hoch[static_cast<std::size_t>(sfk - 9)];
    if (warnung) *warnung = 1;
    Text_Ablegen(text, std::string(T_KOPF) + T_KEIN_NA + t_din);
    return fk;
  }

  const Festlegung f = Festlegen(sfk, mg, sorte, art, code);
  std::string t;
  if (f.regel == Regel::Tabelle_A || !f.gruende.empty()) {
    t += T_KOPF;
    for (const char* g : f.gruende) t += std::string(g) + "\n";
    t += T_NICHT_VORGESEHEN;
  } else if (f.aehnlich) {
    t += T_KOPF;
  }
  if (f.regel == Regel::Tabelle_A) {
    const double fk = Fk_Tabelle_A(mg, sorte, art, sfk);
    if (fk > 0.0) {
      t += t_din;
      if (warnung) *warnung = 1;
    }
    Text_Ablegen(text, t);
    return fk;
  }
  if (f.aehnlich) t += T_AEHNLICH;

  // fk = K fb^α fm^β (EN 1996-1-1, 3.6.1.2 (1), equation (3.1))
  const double fb_klasse = Fb_En[sfk];
  const double fb = std::min(std::max(fb_klasse, f.fb_min), f.fb_max);
  const double fm = Fm[mg];
  double K = f.K;
  if (verband && mg <= MW_MG_IIIA) K *= 0.8;  // NA.D: masonry with a longitudinal mortar joint
  if (halbieren) K *= 0.5;
  double fk = K * std::pow(fb, f.alpha);
  if (f.beta > 0.0) fk *= std::pow(fm, f.beta);

  const std::string punkt = "╬/.╬r"_cp;
  t += " Berechnung der charakteristischen Druckfestigkeit von Mauerwerk mit Mörtel:\n"_cp;
  if (klar) {
    t += " fk = K*fbk^α"_zev;
    if (f.beta > 0.0) t += "*fm^β"_zev;
    t += Format(" = %.2lf MN/m², K = %.2lf"_cp, fk, K);
    t += Format(", α = %.3lf, fbk = %.2lf MN/m²"_zev, f.alpha, fb);
    if (f.beta > 0.0) t += Format(", β = %.3lf, fm = %.2lf MN/m²"_zev, f.beta, fm);
  } else {
    t += " f╬\\k╬r = K"_cp + punkt + "f╬\\bk╬r╬/α╬r"_zev;
    if (f.beta > 0.0) t += punkt + "f╬\\m╬r╬/β╬r"_zev;
    t += Format(" = %.2lf MN/m², K = %.2lf"_cp, fk, K);
    t += Format(", α = %.3lf, f╬\\bk╬r = %.2lf MN/m²"_zev, f.alpha, fb);
    if (f.beta > 0.0) t += Format(", β = %.3lf, f╬\\m╬r = %.2lf MN/m²"_zev, f.beta, fm);
  }
  t += "\n";
  const char* fbk = klar ? "fbk" : "f╬\\bk╬r"_cp;
  if (fb_klasse > f.fb_max + 1e-9) {
    const int grenze = Sfk_Von_Fb(f.fb_max);  // no line for a limit that is no class value (30)
    if (grenze >= 0)
      t += Format(" Hinweis: %s(SFK %s) = %.2lf MN/m² > max %s(SFK %s) = %.2lf MN/m²\n"_cp, fbk, Get_Mw_Sfk_Text(sfk),
                  fb_klasse, fbk, Get_Mw_Sfk_Text(grenze), f.fb_max);
  } else if (fb_klasse < f.fb_min - 1e-9) {
    const int grenze = Sfk_Von_Fb(f.fb_min);
    t += Format(" Achtung: %s(SFK %s) = %.2lf MN/m² < min %s(SFK %s) = %.2lf MN/m² !!\n"_cp, fbk, Get_Mw_Sfk_Text(sfk),
                fb_klasse, fbk, Get_Mw_Sfk_Text(grenze), f.fb_min);
  }
  Text_Ablegen(text, t);
  return fk;
}
