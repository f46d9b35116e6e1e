// Earth-pressure table of the report (see pressure_table.h).
//
// The lines are gathered first (a top and a bottom line per band, the top line left out where
// the ordinates run on from the band above); then the shown columns are built from the kind's
// defaults, the flag words and the data found, with their legend entries; then the legend, the
// table, the footnote and the forces are written.
#include "earth/pressure_table.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "base/rounding.h"
#include "base/same_depth.h"
#include "markup/literature_list.h"
#include "markup/report_lines.h"
#include "markup/symbol_legend.h"
#include "markup/table_footnotes.h"
#include "markup/value_list.h"
#include "base/report_format.h"

namespace {

constexpr double Fehlt = -2e100;  // a value the row does not have: a dash cell

constexpr const char* Mindest_Fussnote = "Mindesterddruck maßgebend"_cp;
constexpr const char* Din4085_2017 = "DIN 4085: Baugrund, Berechnung des Erddrucks, August 2017";
// The longest table (head, rows, legend and forces, in report lines) kept whole on one page.
constexpr int Kept_Table_Lines = 40;

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  Report_Vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

bool Schalter(uint32_t wort, uint32_t an, uint32_t aus, bool vorgabe) {
  if (wort & an) return true;
  if (wort & aus) return false;
  return vorgabe;
}

// Columns switched on by the table kind.
struct Spaltenwahl {
  bool z = true, sigma = false, kohaesion = false, kgh = false, kch = false, kph = false;
  bool lg = false, lc = false, lp = false, eh = false, ev = false, eres = false, wasser = false;
  bool horizontal_erlaubt = false, ruhe_neigung = false, neigung = false, gleitflaeche = false;
  bool kraefte = true, nr = false;
};

Spaltenwahl Vorgaben(int art) {
  Spaltenwahl s;
  switch (art) {
    case 2:
    case 6:
      s.sigma = s.kph = s.eh = s.ev = s.eres = true;
      s.horizontal_erlaubt = true;
      s.lg = art == 6;
      break;
    case 3:
      s.wasser = true;
      break;
    case 4:
    case 7:
    case 8:
      s.eh = s.ev = s.eres = true;
      break;
    case 5:
      s.lg = s.lc = true;
      s.sigma = s.kohaesion = s.kgh = s.kch = s.eh = s.ev = s.eres = true;
      break;
    case 1:
      s.sigma = s.kgh = s.eh = s.ev = s.eres = true;
      s.ruhe_neigung = true;
      break;
    default:
      s.sigma = s.kohaesion = s.kgh = s.kch = s.eh = s.ev = s.eres = true;
      break;
  }
  return s;
}

// One line of the table: the top (seite 0) or the bottom (1) of a row.
struct Zeile {
  int band;
  int seite;
};

// What the gathered lines hold: which optional columns have data.
struct Befund {
  bool sigma_cal = false, horizontal = false, kohaesion = false, kgh_min = false, mindest = false;
  // Per load (g soil weight, p surcharge, H horizontal load): an applied coefficient above
  // the active one, an at-rest coefficient other than the applied one.
  bool ueber_aktiv[3] = {false, false, false};
  bool ruhe_anders[3] = {false, false, false};
};

double Extra_Wert(const ZevColumn& c, int band, int seite) {
  const char* basis = static_cast<const char*>(c.data);
  std::size_t schritt = c.stride > 0 ? std::size_t(c.stride) : sizeof(double);
  double v = 0;
  std::memcpy(&v, basis + (std::size_t(band) * 2 + std::size_t(seite)) * schritt, sizeof v);
  return v;
}

// Coefficients of one load: applied (cal), of the side, at rest.
struct Beiwerte {
  double ErddruckBand::*cal, ErddruckBand::*seite, ErddruckBand::*ruhe;
  char last;
  int zitat_seite, zitat_ruhe;  // citation texts (0-based)
};
constexpr Beiwerte Beiwerte_g{&ErddruckBand::Kgh_cal, &ErddruckBand::Kagh, &ErddruckBand::K0gh, 'g', 0, 1};
constexpr Beiwerte Beiwerte_p{&ErddruckBand::Kph_cal, &ErddruckBand::Kaph, &ErddruckBand::K0ph, 'p', 0, 1};
constexpr Beiwerte Beiwerte_H{&ErddruckBand::KHh_cal, &ErddruckBand::KaHh, &ErddruckBand::K0Hh, 'H', 2, 3};

class Tabelle {
 public:
  Tabelle(const ErddruckBand* b, const std::vector<Zeile>& zeilen, uint32_t flags1)
      : b_(b), zeilen_(zeilen), L_(flags1 & ETAB_LEGENDE_L) {}

  // A column of values taken per line.
  template <class F>
  void Spalte(const std::string& kopf, const char* einheit, int breite, int dezimalen, F wert,
              bool marken = false) {
    ZevColumn c{};
    Copy(c.title, sizeof c.title, kopf);
    Copy(c.type, sizeof c.type, einheit);
    c.width = breite;
    c.decimals = dezimalen;
    c.stride = -1;
    c.factor = 1.0;
    c.rule = 1;
    std::vector<double> werte;
    werte.reserve(zeilen_.size());
    for (const Zeile& z : zeilen_) werte.push_back(wert(b_[z.band], z.seite, z));
    daten_.push_back(std::move(werte));
    c.footnote_keys = nullptr;  // set in Spalten()
    spalten_.push_back(c);
    markiert_.push_back(marken);
  }
  void Spalte_Uebernehmen(const ZevColumn& vorlage) {
    ZevColumn c = vorlage;
    std::vector<double> werte;
    for (const Zeile& z : zeilen_) werte.push_back(Extra_Wert(vorlage, z.band, z.seite));
    c.stride = -1;
    c.footnote_keys = nullptr;
    daten_.push_back(std::move(werte));
    spalten_.push_back(c);
    markiert_.push_back(false);
  }

  // The legend entry, made when it is not descriptive or descriptive entries are wanted.
  void Legende(bool beschreibend, const std::string& symbol, const std::string& text) const {
    if (beschreibend && !L_) return;
    Add_Symbol_Legend_Entry(symbol.c_str(), text.c_str());
  }
  // One entry per line-carrying row with both citation texts k: "[number] equation".
  void Legende_Zitate(bool beschreibend, const std::string& symbol, const char* text_format, int k) const {
    if (beschreibend && !L_) return;
    int letzte = -1;
    for (const Zeile& z : zeilen_) {
      if (z.band == letzte) continue;
      letzte = z.band;
      const ErddruckBand& r = b_[z.band];
      if (!r.zitat_gleichung[k] || !r.zitat_quelle[k]) continue;
      int nummer = Add_Literature_Reference(r.zitat_quelle[k]);
      Add_Symbol_Legend_Entry(symbol.c_str(), Format(text_format, nummer, r.zitat_gleichung[k]).c_str());
    }
  }

  // One entry listing every citation k of the line-carrying rows once: "text entspr. [n] eq; ...".
  void Legende_Zitate_Liste(bool beschreibend, const std::string& symbol, const std::string& text,
                            int k) const {
    if (beschreibend && !L_) return;
    std::vector<std::string> genannt;
    std::string liste;
    for (const Zeile& z : zeilen_) {
      const ErddruckBand& r = b_[z.band];
      if (!r.zitat_gleichung[k] || !r.zitat_quelle[k]) continue;
      const std::string eintrag =
          Format("[%d] %s", Add_Literature_Reference(r.zitat_quelle[k]), r.zitat_gleichung[k]);
      if (std::find(genannt.begin(), genannt.end(), eintrag) != genannt.end()) continue;
      genannt.push_back(eintrag);
      liste += (liste.empty() ? "" : "; ") + eintrag;
    }
    Add_Symbol_Legend_Entry(symbol.c_str(),
                            liste.empty() ? text.c_str() : (text + " entspr. " + liste).c_str());
  }

  const ErddruckBand* Baender() const { return b_; }
  const std::vector<Zeile>& Zeilen() const { return zeilen_; }

  // The finished columns with their data and line marks; valid while the table lives.
  std::vector<ZevColumn>& Spalten(const std::vector<int>& marken) {
    for (std::size_t j = 0; j < spalten_.size(); ++j) {
      spalten_[j].data = daten_[j].data();
      spalten_[j].footnote_keys = markiert_[j] ? marken.data() : nullptr;
    }
    return spalten_;
  }

 private:
  static void Copy(char* ziel, std::size_t groesse, const std::string& text) {
    std::size_t n = std::min(groesse - 1, text.size());
    std::memcpy(ziel, text.data(), n);
    ziel[n] = 0;
  }

  const ErddruckBand* b_;
  const std::vector<Zeile>& zeilen_;
  bool L_;
  std::vector<ZevColumn> spalten_;
  std::vector<std::vector<double>> daten_;
  std::vector<bool> markiert_;  // e columns whose marked lines carry the footnote tag
};

// 1. Default columns of the kind, then the flag words.
Spaltenwahl Spalten_Waehlen(int art, uint32_t flags1, uint32_t flags2) {
  Spaltenwahl s = Vorgaben(art);
  s.nr = flags1 & ETAB_NR;
  s.z = Schalter(flags1, ETAB_Z_AN, ETAB_Z_AUS, s.z);
  s.sigma = Schalter(flags1, ETAB_SIGMA_AN, ETAB_SIGMA_AUS, s.sigma);
  s.kohaesion = Schalter(flags1, ETAB_KOHAESION_AN, ETAB_KOHAESION_AUS, s.kohaesion);
  s.kgh = Schalter(flags1, ETAB_KGH_AN, ETAB_KGH_AUS, s.kgh);
  s.kch = Schalter(flags1, ETAB_KCH_AN, ETAB_KCH_AUS, s.kch);
  s.kph = Schalter(flags1, ETAB_KPH_AN, ETAB_KPH_AUS, s.kph);
  s.lg = Schalter(flags1, ETAB_LG_AN, ETAB_LG_AUS, s.lg);
  s.lc = Schalter(flags1, ETAB_LC_AN, ETAB_LC_AUS, s.lc);
  s.lp = flags1 & ETAB_LP;
  s.eh = Schalter(flags1, ETAB_EH_AN, ETAB_EH_AUS, s.eh);
  s.ev = Schalter(flags1, ETAB_EV_AN, ETAB_EV_AUS, s.ev);
  s.eres = Schalter(flags1, ETAB_ERES_AN, ETAB_ERES_AUS, s.eres);
  s.wasser = Schalter(flags1, ETAB_WASSER_AN, ETAB_WASSER_AUS, s.wasser);
  s.kraefte = Schalter(flags1, ETAB_KRAEFTE_AN, ETAB_KRAEFTE_AUS, s.kraefte);
  s.neigung = flags2 & ETAB2_NEIGUNG;
  s.ruhe_neigung = Schalter(flags2, ETAB2_RUHENEIGUNG_AN, ETAB2_RUHENEIGUNG_AUS, s.ruhe_neigung);
  s.gleitflaeche = flags2 & ETAB2_GLEITFLAECHE;
  return s;
}

// 2. Units and the index text of the table.
struct Einheiten {
  const char* ordinate;  // kN/m² (kN/m for a load per length)
  const char* kraft;     // kN/m (kN)
  const char* index;     // "0", "a", "p" or ""
  bool passiv;
  const char* praefix;   // "Δ" before the ordinates of an increase (kind 7)
  double aktivanteil;
  int art;
  // A surcharge table whose rows a trial wedge or a wedge factor made: their load q, against
  // which each line states its surcharge coefficients (e = K·q at its depth); 0 none.
  double q_je_tiefe = 0.0;
};

Einheiten Einheiten_Bestimmen(char anteil, const Bodenprofil* profil, const ErddruckParameter* parameter, int art) {
  bool je_laenge = false;
  if (parameter) {
    je_laenge = Round_To_Decimals(parameter->lastwert2, 2) > 0 ||
                Round_To_Decimals(parameter->bezugslaenge, 2) > 0;
  }
  Einheiten e{};
  e.ordinate = je_laenge ? "kN/m" : "kN/m²"_cp;
  e.kraft = je_laenge ? "kN" : "kN/m";
  e.index = "";
  e.passiv = false;
  switch (anteil) {
    case '0': e.index = "0"; break;
    case 'a':
    case 'A': e.index = "a"; break;
    case 'p':
    case 'P': e.index = "p"; e.passiv = true; break;
    default: break;
  }
  e.praefix = art == 7 ? "Δ"_cp : "";
  e.aktivanteil = profil ? profil->aktivanteil : 1.0;
  e.art = art;
  return e;
}

const Beiwerte* const Lasten[3] = {&Beiwerte_g, &Beiwerte_p, &Beiwerte_H};

// The share of the active pressure in the vertical load's ordinate e_ph at end j of a row: the
// row's own shares (pairs J and K) where they make up its e_h, else a·K_aph/K_ph,cal of its
// coefficients (a the active share).
double Aktiver_Anteil_Zeile(const ErddruckBand& r, int j, double a) {
  const double summe = r.e_seite[j] + r.e_ruhe[j];
  if (r.e_Hh[j] == 0.0 && std::fabs(summe) > 1e-12 &&
      std::fabs(summe - r.e_h[j]) <= 1e-9 * std::max(1.0, std::fabs(r.e_h[j])))
    return std::clamp(r.e_seite[j] / summe, 0.0, 1.0);
  if (Round_To_Decimals(a - 1.0, 3) >= 0) return 1.0;
  if (Round_To_Decimals(a, 3) <= 0) return 0.0;
  return std::fabs(r.Kph_cal) > 1e-12 ? std::clamp(a * r.Kaph / r.Kph_cal, 0.0, 1.0) : 1.0;
}

// A surcharge coefficient at end j of a row stated against the load q (Einheiten::q_je_tiefe):
// applied e_ph/q, active the active share over a·q, at rest the rest over (1 − a)·q, so that
// e_h = K·q at that depth and K_ph,cal = a·K_ph + (1 − a)·K_0ph. Where a share is not part of
// the mix its coefficient keeps the row's ratio to the applied one.
double Beiwert_Je_Tiefe(const ErddruckBand& r, int j, double ErddruckBand::*feld, double q, double a) {
  const double e = r.e_ph[j];
  if (std::fabs(e) >= 1e99 || !(q > 0.0)) return Fehlt;
  const double s = Aktiver_Anteil_Zeile(r, j, a);
  const double verhaeltnis = std::fabs(r.Kph_cal) > 1e-12 ? r.*feld / r.Kph_cal : 1.0;
  if (feld == &ErddruckBand::Kaph) return Round_To_Decimals(a, 3) > 0 ? s * e / (a * q) : verhaeltnis * e / q;
  if (feld == &ErddruckBand::K0ph)
    return Round_To_Decimals(a - 1.0, 3) < 0 ? (1.0 - s) * e / ((1.0 - a) * q) : verhaeltnis * e / q;
  return e / q;
}

// 3. Lines, and what they hold.
struct Zeilen {
  std::vector<ZevColumn> extras;  // the caller's numeric columns with data
  std::vector<Zeile> zeilen;
  Befund f;
};

Zeilen Zeilen_Sammeln(const Spaltenwahl& s, int n, const ErddruckBand* baender, int n_extra, const ZevColumn* extra) {
  Zeilen z;
  for (int k = 0; k < n_extra; ++k)
    if (Is_Numeric_Column(&extra[k]) && extra[k].data) z.extras.push_back(extra[k]);
  Befund& f = z.f;
  int vorige = -1;  // the last row that gave lines
  for (int i = 0; i < n; ++i) {
    const ErddruckBand& r = baender[i];
    if (Round_To_Decimals(r.z_unten - r.z_oben, 3) <= 0) continue;
    bool oben = true;
    if (vorige >= 0) {
      // The top line repeats the bottom line of the row above when every shown ordinate runs
      // on at the boundary. The row above is the last one with lines: a band of no height
      // between them carries a jump that the top line must show.
      const ErddruckBand& v = baender[vorige];
      auto gleich = [](double a, double b) { return Round_To_Decimals(a - b, 3) == 0; };
      bool weiter = gleich(v.e_h[1], r.e_h[0]);
      if (s.sigma) weiter = weiter && gleich(v.sigma[1], r.sigma[0]);
      if (s.ev) weiter = weiter && gleich(v.e_v[1], r.e_v[0]);
      if (s.wasser) weiter = weiter && gleich(v.e_w[1], r.e_w[0]);
      for (const ZevColumn& c : z.extras) weiter = weiter && gleich(Extra_Wert(c, vorige, 1), Extra_Wert(c, i, 0));
      oben = !weiter;
    }
    vorige = i;
    if (oben) z.zeilen.push_back({i, 0});
    z.zeilen.push_back({i, 1});
    for (int j = 0; j < 2; ++j) {
      if (Round_To_Decimals(r.sigma[j] - r.sigma_eff[j], 2) != 0) f.sigma_cal = true;
      if (Round_To_Decimals(r.horizontal_last[j], 2) != 0) f.horizontal = true;
    }
    if (Round_To_Decimals(r.c_eff, 3) > 0) f.kohaesion = true;
    if (Round_To_Decimals(r.Kgh_min, 2) > 0) f.kgh_min = true;
    if (r.mindest) f.mindest = true;
    for (int k = 0; k < 3; ++k) {
      const Beiwerte& w = *Lasten[k];
      if (Round_To_Decimals(r.*w.cal - r.*w.seite, 3) > 0) f.ueber_aktiv[k] = true;
      if (Round_To_Decimals(r.*w.ruhe - r.*w.cal, 3) != 0) f.ruhe_anders[k] = true;
    }
  }
  return z;
}

double Paar(const double* p, int seite) { return p[seite]; }

// The heads of load k's coefficient columns: the side's, the at-rest and the applied one.
struct Beiwert_Koepfe {
  std::string seite, ruhe, cal;
};
Beiwert_Koepfe Koepfe(const Einheiten& e, int k) {
  const char last = Lasten[k]->last;
  return {Format("K╬\\%s%ch╬r"_cp, e.index, last), Format("K╬\\0%ch╬r"_cp, last), Format("K╬\\%ch,cal╬r"_cp, last)};
}

// The head of load k's coefficient column that gives the ordinates (see 5b): the applied one
// where all three are shown, the at-rest one where it alone is, else the side's.
std::string Beiwert_Kopf(const Einheiten& e, const Befund& f, int k) {
  const Beiwert_Koepfe h = Koepfe(e, k);
  if (f.ueber_aktiv[k] && f.ruhe_anders[k]) return h.cal;
  if (f.ueber_aktiv[k]) return h.ruhe;
  return h.seite;
}

// 5a. Depth, the soil-weight (or surcharge) ordinates, the horizontal load and the sliding
// surface. Returns whether the horizontal-load columns are shown.
bool Spalten_Tiefe_Und_Last(Tabelle& t, const Spaltenwahl& s, const Einheiten& e, const Befund& f, double z_versatz) {
  if (s.nr) t.Spalte("Nr.", "ZZ", 3, 0, [](const ErddruckBand&, int, const Zeile&) { return 0.0; });
  if (s.z)
    t.Spalte("z", "m", 7, 2,
             [&](const ErddruckBand& r, int j, const Zeile&) {
               return Gedruckte_Tiefe((j ? r.z_unten : r.z_oben) - z_versatz);
             });
  const int art = e.art;
  const bool auflast_art = art == 2 || art == 6;
  const std::string sigma_kopf = art == 3      ? "Σ(γ╬\\w╬r╬/.╬rh)"_cp
                                 : auflast_art ? std::string("p(z)")
                                               : std::string("Σ(γ╬/.╬rh)"_cp);
  if (s.sigma) {
    t.Spalte(sigma_kopf, e.ordinate, 6, 2, [&](const ErddruckBand& r, int j, const Zeile&) { return Paar(r.sigma_eff, j); });
    if (auflast_art)
      t.Legende(true, "p(z)", "Wirksamer Anteil Auflast in der betrachteten Tiefe");
    else if (art != 3)
      t.Legende(true, sigma_kopf, "Summe Bodengewicht in der betrachteten Tiefe");
    if (f.sigma_cal) {
      std::string kopf = Format("%s╬\\cal╬r"_cp, sigma_kopf.c_str());
      t.Spalte(kopf, e.ordinate, 6, 2, [&](const ErddruckBand& r, int j, const Zeile&) { return Paar(r.sigma, j); });
      // The value the soil weight's coefficient multiplies to give the row's ordinate (the
      // slope's wedge taken in), not the weight of the soil above the depth.
      t.Legende(true, kopf,
                Format("rechnerische Bezugsspannung (%se╬\\%sh╬r = %s ╬/.╬r %s)"_cp, e.praefix, e.index,
                       Beiwert_Kopf(e, f, 0).c_str(), kopf.c_str()));
    }
  }
  const bool horizontal = auflast_art && f.horizontal;
  if (horizontal) {
    t.Spalte("h(z)", e.ordinate, 6, 2, [&](const ErddruckBand& r, int j, const Zeile&) { return Paar(r.horizontal_last, j); });
    t.Legende(true, "h(z)", "Wirksamer Anteil Horizontallast in der betrachteten Tiefe");
  }
  if (s.gleitflaeche) {
    t.Spalte(Format("ϑ╬\\%s╬r"_cp, e.index), "°"_cp, 6, 2, [](const ErddruckBand& r, int, const Zeile&) { return r.theta; });
    t.Legende(false, "ϑ"_cp, "Gleitflächenwinkel"_cp);
  }
  return horizontal;
}

// 5b. Coefficient columns of one load k (g, p, H): all three, the at-rest one alone, or the
// applied one under the head of the side's coefficient. The at-rest and applied entries of the
// surcharge and horizontal-load columns are descriptive.
void Spalten_Beiwerte_Je_Tiefe(Tabelle& t, const Einheiten& e, const Befund& f);

void Spalten_Beiwerte(Tabelle& t, const Einheiten& e, const Befund& f, int k) {
  if (k == 1 && e.q_je_tiefe > 0.0) {
    Spalten_Beiwerte_Je_Tiefe(t, e, f);
    return;
  }
  const Beiwerte& w = *Lasten[k];
  const bool zusatz_beschreibend = k > 0;
  const auto [kopf_seite, kopf_ruhe, kopf_cal] = Koepfe(e, k);
  const char* text_seite = "Erddruckbeiwert entspr. [%d] %s";
  const char* text_ruhe = "Erdruhedruckbeiwert entspr. [%d] %s";
  if (f.ueber_aktiv[k] && f.ruhe_anders[k]) {
    t.Spalte(kopf_seite, "-", 6, 3, [&](const ErddruckBand& r, int, const Zeile&) { return r.*w.seite; });
    t.Legende_Zitate(false, kopf_seite, text_seite, w.zitat_seite);
    t.Spalte(kopf_ruhe, "-", 6, 3, [&](const ErddruckBand& r, int, const Zeile&) { return r.*w.ruhe; });
    t.Legende_Zitate(zusatz_beschreibend, kopf_ruhe, text_ruhe, w.zitat_ruhe);
    t.Spalte(kopf_cal, "-", 6, 3, [&](const ErddruckBand& r, int, const Zeile&) { return r.*w.cal; });
    t.Legende(zusatz_beschreibend, kopf_cal, "rechn. Erddruckbeiwert entspr. Aktiv- und Ruhedruckanteil");
  } else if (f.ueber_aktiv[k]) {
    t.Spalte(kopf_ruhe, "-", 6, 3, [&](const ErddruckBand& r, int, const Zeile&) { return r.*w.ruhe; });
    t.Legende_Zitate(zusatz_beschreibend, kopf_ruhe, text_ruhe, w.zitat_ruhe);
  } else {
    t.Spalte(kopf_seite, "-", 6, 3, [&](const ErddruckBand& r, int, const Zeile&) { return r.*w.cal; });
    t.Legende_Zitate(false, kopf_seite, text_seite, w.zitat_seite);
  }
}

// 5b'. The surcharge coefficients of a table whose rows a trial wedge or a wedge factor made,
// stated at each line against the load q (Beiwert_Je_Tiefe, to 4 decimals, so that K·q gives
// the printed e_h), chosen as in 5b; the legend names every method the rows cite and q itself.
void Spalten_Beiwerte_Je_Tiefe(Tabelle& t, const Einheiten& e, const Befund& f) {
  const Beiwerte& w = Beiwerte_p;
  const double q = e.q_je_tiefe, a = e.aktivanteil;
  const std::string kopf_seite = Format("K╬\\%sph╬r"_cp, e.index);
  const std::string kopf_ruhe = "K╬\\0ph╬r"_cp, kopf_cal = "K╬\\ph,cal╬r"_cp;
  auto spalte = [&](const std::string& kopf, double ErddruckBand::*feld) {
    t.Spalte(kopf, "-", 6, 4,
             [=](const ErddruckBand& r, int j, const Zeile&) { return Beiwert_Je_Tiefe(r, j, feld, q, a); });
  };
  if (f.ueber_aktiv[1] && f.ruhe_anders[1]) {
    spalte(kopf_seite, w.seite);
    t.Legende_Zitate_Liste(false, kopf_seite, "aktiver Beiwert bei z", w.zitat_seite);
    spalte(kopf_ruhe, w.ruhe);
    t.Legende_Zitate_Liste(false, kopf_ruhe, "Ruhedruckbeiwert bei z", w.zitat_ruhe);
    spalte(kopf_cal, w.cal);
    t.Legende(false, kopf_cal,
              "rechn. Beiwert bei z aus Aktiv- und Ruhedruckanteil, "
              "e╬\\h╬r = K╬\\ph,cal╬r q"_cp);
  } else if (f.ueber_aktiv[1]) {
    spalte(kopf_ruhe, w.ruhe);
    t.Legende_Zitate_Liste(false, kopf_ruhe, "Ruhedruckbeiwert bei z, e╬\\h╬r = K╬\\0ph╬r q"_cp,
                           w.zitat_ruhe);
  } else {
    spalte(kopf_seite, w.cal);
    t.Legende_Zitate_Liste(false, kopf_seite,
                           Format("Erddruckbeiwert bei z, e╬\\h╬r = K╬\\%sph╬r q"_cp, e.index),
                           w.zitat_seite);
  }
  t.Legende(false, "q", Format("Auflast %.2lf %s, Bezug der Beiwerte bei z", q, e.ordinate));
}

// 5c. The soil-weight coefficients, cohesion, the surcharge and horizontal-load coefficients.
void Spalten_Beiwerte_Und_Kohaesion(Tabelle& t, const Spaltenwahl& s, const Einheiten& e, const Befund& f,
                                    bool horizontal) {
  if (s.kgh) Spalten_Beiwerte(t, e, f, 0);
  if (s.kohaesion && f.kohaesion) {
    t.Spalte("c╬\\cal╬r"_cp, e.ordinate, 6, 2,
             [](const ErddruckBand& r, int, const Zeile&) { return Round_To_Decimals(r.c_eff, 3) > 0 ? r.c_eff : Fehlt; });
    t.Legende(false, "c╬\\cal╬r"_cp, "rechn. wirksame Kohäsion"_cp);
  }
  if (s.kch && f.kohaesion) {
    std::string kopf = Format("K╬\\%sch╬r"_cp, e.index);
    t.Spalte(kopf, "-", 6, 3, [](const ErddruckBand& r, int, const Zeile&) {
      return Round_To_Decimals(r.Kch, 3) > 0 && Round_To_Decimals(r.c_eff, 3) > 0 ? r.Kch : Fehlt;
    });
    t.Legende_Zitate(false, kopf, "Erddruckbeiwert infolge Kohäsion entspr. [%d] %s"_cp, 4);
  }
  if (s.kgh && f.kgh_min) {
    t.Spalte(Format("K╬\\%sgh,min╬r"_cp, e.index), "-", 6, 3,
             [](const ErddruckBand& r, int, const Zeile&) { return r.Kgh_min < 0 ? Fehlt : r.Kgh_min; });
    int nummer = Add_Literature_Reference(Din4085_2017);
    t.Legende(false, Format("K╬\\%s%ch,min╬r"_cp, e.index, 'g'),
              Format("Erddruckbeiwert zur Berücksichtigung des Mindesterddruckes nach [%d] Abschn. 6.2.5"_cp, nummer));
  }
  if (s.kph) Spalten_Beiwerte(t, e, f, 1);
  if (horizontal) Spalten_Beiwerte(t, e, f, 2);
}

// A surcharge's e_v on the loading side of a mixed pressure (0 < share < 1), vertical wall, with
// no horizontal load: where every line's e_v is the active share's alone, e_v = share K_aph p
// tan δ_a (the at-rest share has no inclination on level ground), the legend says so, since
// e_h beside it holds both shares.
bool Vertikal_Nur_Aktiv(const Einheiten& e, const Befund& f, const ErddruckBand* baender,
                        const std::vector<Zeile>& zeilen) {
  const double a = e.aktivanteil;
  if ((e.art != 2 && e.art != 6) || e.passiv || f.horizontal || Round_To_Decimals(a, 3) <= 0 ||
      Round_To_Decimals(a - 1.0, 3) >= 0 || zeilen.empty())
    return false;
  bool vertikal = false;
  for (const Zeile& z : zeilen) {
    const ErddruckBand& r = baender[z.band];
    if (Round_To_Decimals(r.alpha, 5) != 0 || std::fabs(r.Kph_cal) < 1e-9) return false;
    const double aktiv =
        r.e_h[z.seite] * Aktiver_Anteil_Zeile(r, z.seite, a) * std::tan(r.delta * std::numbers::pi / 180.0);
    if (std::fabs(r.e_v[z.seite] - aktiv) > 0.0005) return false;
    if (Round_To_Decimals(r.e_v[z.seite], 2) != 0) vertikal = true;
  }
  return vertikal;
}

// 5d. The lever arms, the earth-pressure ordinates with their inclinations, the water pressure
// and the caller's columns.
void Spalten_Ordinaten(Tabelle& t, const Spaltenwahl& s, const Einheiten& e, const Befund& f,
                       const std::vector<ZevColumn>& extras) {
  const char* index = e.index;
  const char* praefix = e.praefix;
  if (s.lg) t.Spalte("l╬\\g╬r"_cp, "m", 6, 2, [&](const ErddruckBand& r, int j, const Zeile&) { return Paar(r.f1, j); });
  if (s.lc) t.Spalte("l╬\\c╬r"_cp, "m", 6, 2, [&](const ErddruckBand& r, int j, const Zeile&) { return Paar(r.f2, j); });
  if (s.lp) t.Spalte("l╬\\p╬r"_cp, "m", 6, 2, [&](const ErddruckBand& r, int j, const Zeile&) { return Paar(r.f1, j); });
  if (s.eh) {
    t.Spalte(Format("%se╬\\%sh╬r"_cp, praefix, index), e.ordinate, 8, 2,
             [&](const ErddruckBand& r, int j, const Zeile&) { return Paar(r.e_h, j); }, f.mindest);
    if (s.ev)
      t.Legende(true, Format("%se╬\\%sh╬r/e╬\\%sv╬r"_cp, praefix, index, index), "horiz. und vertikale Erddruckordinate");
    else
      t.Legende(true, Format("%se╬\\%sh╬r"_cp, praefix, index), "horiz. Erddruckordinate");
  }
  if (s.neigung && s.ev && Round_To_Decimals(e.aktivanteil, 2) > 0) {
    std::string kopf = Format("δ╬\\%s╬r"_cp, index);
    const bool passiv = e.passiv;
    t.Spalte(kopf, "°"_cp, 6, 2,
             [&](const ErddruckBand& r, int, const Zeile&) { return passiv ? -std::fabs(r.delta) : r.delta; });
    t.Legende(false, kopf, "Neigungswinkel des Erddrucks bezüglich der Wandnormalen"_cp);
  }
  if (s.ruhe_neigung && s.ev && Round_To_Decimals(e.aktivanteil - 1, 2) < 0) {
    t.Spalte("δ╬\\0╬r"_cp, "°"_cp, 6, 2, [](const ErddruckBand& r, int, const Zeile&) { return r.delta0; });
    t.Legende(false, "δ╬\\0╬r"_cp, "Neigungswinkel des Erdruhedrucks bezüglich der Wandnormalen"_cp);
  }
  if (s.ev) {
    t.Spalte(Format("%se╬\\%sv╬r"_cp, praefix, index), e.ordinate, 8, 2,
             [&](const ErddruckBand& r, int j, const Zeile&) { return Paar(r.e_v, j); }, f.mindest);
    if (Vertikal_Nur_Aktiv(e, f, t.Baender(), t.Zeilen()))
      t.Legende(false, Format("%se╬\\%sv╬r"_cp, praefix, index),
                Format("= %.3lf K╬\\%sph╬r %s tan δ╬\\a╬r (vertikale Ordinate nur aus dem aktiven Anteil)"_cp,
                       e.aktivanteil, index, e.q_je_tiefe > 0.0 ? "q" : "p"));
  }
  if (s.eres) {
    std::string kopf = Format("%se╬\\%sres╬r"_cp, praefix, index);
    t.Spalte(kopf, e.ordinate, 8, 2,
             [&](const ErddruckBand& r, int j, const Zeile&) { return std::hypot(r.e_h[j], r.e_v[j]); }, f.mindest);
    t.Legende(true, kopf, "res. Erddruckordinate aus horizontal und vertikal Anteil");
  }
  if (s.wasser) {
    t.Spalte(Format("e╬\\%sw╬r"_cp, index), e.ordinate, 8, 2,
             [&](const ErddruckBand& r, int j, const Zeile&) { return Paar(r.e_w, j); });
    t.Legende(false, "e╬\\w╬r"_cp, "Wasserdruckordinate");
  }
  for (const ZevColumn& c : extras) t.Spalte_Uebernehmen(c);
}

// 6. Legend before the table, the table, legend after it.
void Tabelle_Schreiben(FILE* stream, std::vector<ZevColumn>& spalten, int zeilen, bool legende, bool legende_danach,
                       bool kraefte) {
  // The forces below a table belong to it: a table with its legend and forces that fits a page
  // begins a new one where the rest of the page cannot hold them all (its head, rows, legend and
  // the four lines of the forces); else a legend before the table keeps the table's head with it.
  const int ganz = (legende ? Count_Symbol_Legend() : 0) + 2 + zeilen + 5;
  const bool zusammen = kraefte && !spalten.empty() && ganz <= Kept_Table_Lines;
  if (zusammen) Reserve_Report_Lines(stream, ganz);
  if (legende && !legende_danach) {
    if (!zusammen) Reserve_Report_Lines(stream, Count_Symbol_Legend() + 5);
    Print_Symbol_Legend(stream);
    Advance_Report_Lines(stream, 0.3);
  }
  if (!spalten.empty()) {
    // The column array has room for exactly the shown columns.
    ZevColumn* feld = nullptr;
    Alloc_ZevTabelle_Columns(int(spalten.size()), &feld);
    std::copy(spalten.begin(), spalten.end(), feld);
    ZevTabelle(stream, int(spalten.size()), zeilen, feld, nullptr, nullptr, 0, ZEV_TAB_FIT_VALUES, nullptr, nullptr,
               0, nullptr);
    Alloc_ZevTabelle_Columns(0, &feld);
  }
  Clear_Table_Footnotes();
  if (legende && legende_danach) {
    Advance_Report_Lines(stream, -0.5);
    Print_Symbol_Legend(stream);
    Advance_Report_Lines(stream, kraefte ? 0.5 : 0.8);
  }
}

// One line of the forces: text, symbol, value (to 2 decimals) with its unit.
void Kraft_Zeile(FILE* stream, const char* text, const char* symbol, double wert, const char* einheit) {
  Print_Value_List_Cell(stream, "%s", text);
  Print_Value_List_Cell(stream, "%s", symbol);
  Print_Value_List_Cell(stream, "= %.2lf %s", Round_To_Decimals(wert, 2), einheit);
}

// 7. Forces below the table, at the rows' own depths.
void Kraefte_Schreiben(FILE* stream, const Spaltenwahl& s, const Einheiten& e, int n, const ErddruckBand* baender) {
  Advance_Report_Lines(stream, -0.3);
  Set_Para_Style(3);
  if (e.art == 3) {
    double E_w = 0, z_w = 0;
    Calc_Wasserdruckkraft(&E_w, &z_w, n, baender);
    Set_Value_List_Tabs(4, 28, 30);
    Kraft_Zeile(stream, "Horizontale Wasserdruckkraft", "E╬\\h╬r"_cp, E_w, e.kraft);
    Kraft_Zeile(stream, "Angriffspunkt der Wasserdruckkraft", "z╬\\E╬r"_cp, z_w, "m");
  } else {
    double E_h = 0, E_v = 0, z_h = 0;
    Calc_Erddruckkraefte(&E_h, &E_v, nullptr, &z_h, n, baender);
    const bool res = s.eres;
    if (res)
      Set_Value_List_Tabs(4, 32, 34);
    else
      Set_Value_List_Tabs(4, 28, 30);
    bool geschrieben = false;
    if (s.eh) {
      Kraft_Zeile(stream, res ? "Horizontaler Anteil der Erddruckkraft" : "Horizontale Erddruckkraft", "E╬\\h╬r"_cp,
                  E_h, e.kraft);
      geschrieben = true;
    }
    if (s.ev) {
      Kraft_Zeile(stream, res ? "Vertikaler Anteil der Erddruckkraft" : "Vertikale Erddruckkraft", "E╬\\v╬r"_cp,
                  E_v, e.kraft);
      geschrieben = true;
    }
    if (res) {
      Kraft_Zeile(stream, "Erddruckkraft", "E", std::hypot(E_h, E_v), e.kraft);
      geschrieben = true;
    }
    if (geschrieben) Kraft_Zeile(stream, "Angriffspunkt der Erddruckkraft", "z╬\\E╬r"_cp, z_h, "m");
  }
  End_Value_List(stream);
  Advance_Report_Lines(stream, 0.75);
}

}  // namespace

void Print_Erddruck_Tabelle(FILE* stream, char anteil, const Bodenprofil* profil,
                            const ErddruckParameter* parameter, int n, const ErddruckBand* baender,
                            double z_versatz, int n_extra, const ZevColumn* extra, int art,
                            uint32_t flags1, uint32_t flags2) {
  if (n < 1 || !baender) return;
  if (n_extra < 0 || !extra) n_extra = 0;

  const Spaltenwahl s = Spalten_Waehlen(art, flags1, flags2);                       // 1.
  Einheiten e = Einheiten_Bestimmen(anteil, profil, parameter, art);                // 2.
  const Zeilen z = Zeilen_Sammeln(s, n, baender, n_extra, extra);                   // 3.
  if (z.zeilen.empty()) return;
  if (art == 2 || art == 6)
    for (const Zeile& l : z.zeilen) e.q_je_tiefe = std::max(e.q_je_tiefe, baender[l.band].q_bezug);

  // 4. Footnote and legend.
  if (z.f.mindest) Add_Table_Footnote(1, "*", Mindest_Fussnote);
  Clear_Symbol_Legend();
  std::vector<int> marken;
  for (const Zeile& l : z.zeilen) marken.push_back(baender[l.band].mindest ? 1 : 0);

  // 5. Columns in order.
  Tabelle t(baender, z.zeilen, flags1);
  const bool horizontal = Spalten_Tiefe_Und_Last(t, s, e, z.f, z_versatz);
  Spalten_Beiwerte_Und_Kohaesion(t, s, e, z.f, horizontal);
  Spalten_Ordinaten(t, s, e, z.f, z.extras);

  const bool legende = flags1 & (ETAB_LEGENDE_L | ETAB_LEGENDE);
  Tabelle_Schreiben(stream, t.Spalten(marken), int(z.zeilen.size()), legende, flags2 & ETAB2_LEGENDE_DANACH,
                    s.kraefte);                                                     // 6.
  if (s.kraefte) Kraefte_Schreiben(stream, s, e, n, baender);                       // 7.
}
