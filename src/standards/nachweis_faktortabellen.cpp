// Design-check factor tables with their built-in values and the reader of "nachweis.val".
// Built-in values: DIN 1055-100:2001 Tables A.2 and A.3, DIN 18800-1:2008, EN 1990:2002+A1:2005
// Tables A1.1 and A1.2; the characteristic rows of the older standards as the program's own factor file keeps them.
#include "standards/nachweis_faktortabellen.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/file_owner.h"
#include "base/refused_value.h"
#include "base/message_output.h"
#include "text/cp850.h"
#include "qwt/shell.h"
#include "standards/state_block.h"

namespace {

struct ZeilenDefinition {
  const char* schluessel;  // "" when "nachweis.val" has no key for the row
  int n;
  double werte[NACHWEIS_PSI_SPALTEN];
};

constexpr ZeilenDefinition Zeilen[NFZ_ANZAHL] = {
    {"DIN18800_psi_H:", 11, {0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9}},
    {"DIN18800_psi_N:", 11, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"", 11, {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0.5, 0, 0, 1, 0.5}},
    {"Eurocode_psi_2:", 11, {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0, 0, 0, 1, 0.5}},
    {"Eurocode_psi_1:", 11, {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.2, 0.2, 0.5, 1, 0.7}},
    {"Eurocode_psi_0:", 11, {0.7, 0.7, 1, 0.7, 0.7, 0, 0.5, 0.6, 0.6, 1, 0.8}},
    {"Eurocode_psi_X:", 11, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"DIN1045_psi_mued:", 11, {1, 1, 1, 1, 1, 0, 0, 0, 0.5, 1, 0}},
    {"DIN1045_psi_2snow:", 11, {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0.2, 0, 0, 1, 0.5}},
    {"DIN1045_psi_1snow:", 11, {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.5, 0.5, 0.5, 1, 0.7}},
    {"DIN1045_psi_0snow:", 11, {0.7, 0.7, 1, 0.7, 0.7, 0, 0.7, 0.6, 0.6, 1, 0.8}},
    {"DIN1045_psi_2:", 11, {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0, 0, 0, 1, 0.5}},
    {"DIN1045_psi_1:", 11, {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.2, 0.5, 0.5, 1, 0.7}},
    {"DIN1045_psi_0:", 11, {0.7, 0.7, 1, 0.7, 0.7, 0, 0.5, 0.6, 0.6, 1, 0.8}},
    {"DIN1045_psi_X:", 11, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"DIN18800_gamma_sup1_spec:", 6, {1, 1, 1, 1, 1, 1}},
    {"DIN18800_gamma_inf1_spec:", 6, {1, 0, 0, 0, 1, 0}},
    {"DIN18800_gamma_sup1_norm:", 6, {1.35, 1.5, 1.5, 1.5, 1.2, 0}},
    {"DIN18800_gamma_inf1_norm:", 6, {1, 0, 0, 0, 1, 0}},
    {"", 6, {1, 1, 1, 1, 1, 0}},
    {"", 6, {1, 0, 1, 0, 1, 0}},
    {"", 6, {1, 1, 1, 1, 1, 1}},
    {"", 6, {1, 0, 1, 0, 1, 1}},
    {"Eurocode_gamma_sup1_spec:", 6, {1, 1, 1, 1, 1, 1}},
    {"Eurocode_gamma_inf1_spec:", 6, {1, 0, 1, 0, 1, 1}},
    {"Eurocode_gamma_sup1_norm:", 6, {1.35, 1.5, 1.35, 1, 1, 0}},
    {"Eurocode_gamma_inf1_norm:", 6, {1, 0, 0, 0, 1, 0}},
    {"DIN1045_gamma_sup1_linear_mued:", 6, {1, 1, 0, 1, 1, 0}},
    {"DIN1045_gamma_inf1_linear_mued:", 6, {1, 0, 0, 1, 1, 0}},
    {"DIN1045_gamma_sup1_linear_spe2:", 6, {1, 1, 1, 1, 1, 1}},
    {"DIN1045_gamma_inf1_linear_spe2:", 6, {1, 0, 0, 0, 1, 1}},
    {"DIN1045_gamma_sup1_nonlin_nor2:", 6, {1.05, 1.5, 1.35, 1.5, 1, 0}},
    {"DIN1045_gamma_sup1_linear_nor2:", 6, {1.05, 1.5, 1.35, 1, 1, 0}},
    {"DIN1045_gamma_inf1_linear_nor2:", 6, {0.95, 0, 0, 0, 1, 0}},
    {"DIN1045_gamma_sup1_linear_spe1:", 6, {1, 1, 1, 1, 1, 1}},
    {"DIN1045_gamma_inf1_linear_spe1:", 6, {1, 0, 1, 0, 1, 1}},
    {"DIN1045_gamma_sup1_nonlin_nor1:", 6, {1.1, 1.5, 1.35, 1.5, 1, 0}},
    {"DIN1045_gamma_sup1_linear_nor1:", 6, {1.1, 1.5, 1.35, 1, 1, 0}},
    {"DIN1045_gamma_inf1_linear_nor1:", 6, {0.9, 0, 0, 0, 1, 0}},
    {"DIN1045_gamma_sup1_linear_spec:", 6, {1, 1, 1, 1, 1, 1}},
    {"DIN1045_gamma_inf1_linear_spec:", 6, {1, 0, 1, 0, 1, 1}},
    {"DIN1045_gamma_sup1_nonlin_norm:", 6, {1.35, 1.5, 1.35, 1.5, 1, 0}},
    {"DIN1045_gamma_sup1_linear_norm:", 6, {1.35, 1.5, 1.35, 1, 1, 0}},
    {"DIN1045_gamma_inf1_linear_norm:", 6, {1, 0, 0, 0, 1, 0}},
    {"gamma_altenorm_NCHW002_sup:", 6, {1, 0.8, 0.8, 1, 1, 0.8}},
    {"gamma_altenorm_NCHW001_sup:", 6, {1, 1, 1, 0.5714, 1, 1}},
    {"gamma_altenorm_allways_sup:", 6, {1, 1, 1, 1, 1, 1}},
    {"gamma_altenorm_allways_inf:", 6, {1, 0, 0, 0, 0, 0}},
    {"gamma_inf_gebrauch_allways:", 6, {1, 0, 0, 0, 1, 0}},
    {"gamma_sup_gebrauch_allways:", 6, {1, 1, 1, 1, 1, 0}},
};

// The built-in values of the rows.
void Vorgabewerte(standards_state::Faktortabellen& t) {
  for (int z = 0; z < NFZ_ANZAHL; ++z)
    for (int k = 0; k < NACHWEIS_PSI_SPALTEN; ++k) t.werte[z][k] = Zeilen[z].werte[k];
}

standards_state::Faktortabellen& T() { return Standards_State.Geladen.Faktoren; }

// A line that begins with a word ending in ':' looks like a key line; when it matches no key
// (a typing error in the key), it is named on standard output instead of passing unnoticed.
// Other lines that match no key (remarks) stay silent.
void Melde_Unbekanntes_Steuerwort(const char* zeile) {
  std::size_t n = 0;
  while (zeile[n] != '\0' && zeile[n] != ':' && !std::isspace(static_cast<unsigned char>(zeile[n]))) ++n;
  if (n == 0 || zeile[n] != ':') return;
  std::printf("Unbekanntes Steuerwort in NACHWEIS.VAL: %.*s\n", static_cast<int>(n + 1), zeile);
}

bool Gueltig(NachweisFaktorZeile z) { return z >= 0 && z < NFZ_ANZAHL; }

// ------------------------------------------------------------- ranges of the values read

struct Zellen_Grenzen {
  double unten, oben;
};

bool Endet_Mit(const char* text, const char* ende) {
  const std::size_t n = std::strlen(text), m = std::strlen(ende);
  return n >= m && std::strcmp(text + n - m, ende) == 0;
}

bool Ist_Gamma_Sup(int z) {
  return Zeilen[z].n == NACHWEIS_GAMMA_SPALTEN && std::strstr(Zeilen[z].schluessel, "sup") != nullptr;
}

// The persistent and transient situation: the rows of the fundamental combination.
bool Ist_Staendig(int z) {
  const char* key = Zeilen[z].schluessel;
  return Endet_Mit(key, "_norm:") || Endet_Mit(key, "_nor1:") || Endet_Mit(key, "_nor2:");
}

// The range of cell k of row z. ψ 0 to 1 (EN 1990 1.5.2.16, DIN 1055-100 Table A.2); γ 0 to 3,
// except the unfavourable permanent actions of every situation and the unfavourable variable
// actions of the fundamental combination: DIN 1055-100 Table A.3 and EN 1990 Tables A1.2 to
// A1.4 give them at least 1.0 (γG,sup 1.35, 1.10 or 1.05 and 1.0; γQ 1.50); below 1 they would
// be lessened, and with 0 dropped without a word.
Zellen_Grenzen Zellen_Bereich(int z, int k) {
  if (Zeilen[z].n == NACHWEIS_PSI_SPALTEN) return {0.0, NACHWEIS_PSI_HOECHSTENS};
  if (Ist_Gamma_Sup(z) && (k == 0 || (k == 1 && Ist_Staendig(z))))
    return {NACHWEIS_GAMMA_SUP_MINDESTENS, NACHWEIS_GAMMA_HOECHSTENS};
  return {0.0, NACHWEIS_GAMMA_HOECHSTENS};
}

bool Zelle_Im_Bereich(int z, int k, double w) {
  const Zellen_Grenzen b = Zellen_Bereich(z, k);
  return std::isfinite(w) && w >= b.unten && w <= b.oben;
}

// The row's values as the messages print them.
std::string Werte_Text(const double* w, int n) {
  std::string text;
  for (int k = 0; k < n; ++k) {
    char wert[24];
    std::snprintf(wert, sizeof wert, " %.2f", w[k]);
    text += wert;
  }
  return text;
}

// The refused and the short key lines of one reading: standard output names each refusal with
// the file, the message lists them all under the file's name.
struct Ablehnungen {
  std::string pfad;
  std::vector<std::string> eintraege;  // UTF-8, each ending in a line end

  // `grund` and what row z holds now; `statt` names the values when they are not the built-in
  // ones.
  void Eintragen(const std::string& grund, int z, const char* statt = nullptr) {
    eintraege.push_back(grund + ";\n" + (statt ? statt : "es gilt der eingebaute Wert") + ":" +
                        Werte_Text(T().werte[z], Zeilen[z].n) + "\n");
  }
  // Row z back to its built-in values, with the reason.
  void Ablehnen(const std::string& grund, int z) {
    for (int k = 0; k < Zeilen[z].n; ++k) T().werte[z][k] = Zeilen[z].werte[k];
    std::printf("%s, %s; es gilt der eingebaute Wert:%s\n", pfad.c_str(), grund.c_str(),
                Werte_Text(T().werte[z], Zeilen[z].n).c_str());
    Eintragen(grund, z);
  }
  // One message, or several in a row where one would be cut (each with the head).
  void Melden() const {
    const std::string kopf = cp850::From_Utf8("Unzulässige Beiwerte in NACHWEIS.VAL (" + pfad + "):\n");
    std::string text;
    for (const std::string& e : eintraege) {
      const std::string teil = cp850::From_Utf8(e);
      if (!text.empty() &&
          kopf.size() + text.size() + teil.size() >= static_cast<std::size_t>(MESSAGE_TEXT_LIMIT)) {
        Put_Message("%s", (kopf + text).c_str());
        text.clear();
      }
      text += teil;
    }
    if (!text.empty()) Put_Message("%s", (kopf + text).c_str());
  }
};

// The γinf row of γsup row z: its key with inf in place of sup; NFZ_ANZAHL when there is none.
int Gamma_Inf_Zwilling(int z) {
  if (!Ist_Gamma_Sup(z)) return NFZ_ANZAHL;
  std::string key = Zeilen[z].schluessel;
  key.replace(key.find("sup"), 3, "inf");
  for (int i = 0; i < NFZ_ANZAHL; ++i)
    if (key == Zeilen[i].schluessel) return i;
  return NFZ_ANZAHL;
}

// The first column in which the γinf row lies above its γsup row, -1 when none does.
int Inf_Ueber_Sup(int sup, int inf) {
  for (int k = 0; k < NACHWEIS_GAMMA_SPALTEN; ++k)
    if (T().werte[inf][k] > T().werte[sup][k]) return k;
  return -1;
}

// A favourable value above the unfavourable one of the same action turns the two round: the
// row the file set takes its built-in values (the γinf row first; the built-in pairs are in
// order).
void Pruefe_Paare(int* zeile_von, Ablehnungen& abgelehnt) {
  for (int sup = 0; sup < NFZ_ANZAHL; ++sup) {
    const int inf = Gamma_Inf_Zwilling(sup);
    if (inf == NFZ_ANZAHL) continue;
    for (int k; (k = Inf_Ueber_Sup(sup, inf)) >= 0 && (zeile_von[inf] > 0 || zeile_von[sup] > 0);) {
      const bool inf_weg = zeile_von[inf] > 0;
      const int z = inf_weg ? inf : sup, twin = inf_weg ? sup : inf;
      // The value refused with as many digits as it takes to lie beyond its twin as printed.
      const double gegen = T().werte[twin][k];
      const std::string wert = Refused_Value_Text(T().werte[z][k], 'g', 6, [inf_weg, gegen](double x) {
        return inf_weg ? x > gegen : x < gegen;
      });
      char text[300];
      std::snprintf(text, sizeof text,
                    "Zeile %d, Steuerwort %s Wert %d = %s %s Wert %d = %g von %s (γinf höchstens γsup)",
                    zeile_von[z], Zeilen[z].schluessel, k + 1, wert.c_str(), inf_weg ? "über" : "unter", k + 1,
                    gegen, Zeilen[twin].schluessel);
      abgelehnt.Ablehnen(text, z);
      zeile_von[z] = 0;
    }
  }
}

}  // namespace

double* Get_Nachweis_Faktorzeile(NachweisFaktorZeile z) { return Gueltig(z) ? T().werte[z] : nullptr; }
int Get_Nachweis_Faktorzeile_Laenge(NachweisFaktorZeile z) { return Gueltig(z) ? Zeilen[z].n : 0; }
const char* Get_Nachweis_Faktorzeile_Schluessel(NachweisFaktorZeile z) { return Gueltig(z) ? Zeilen[z].schluessel : ""; }

void Read_Nachweis_Val() {
  const char* privat = CurOb_Privat_Datapath();
  if (privat == nullptr) return;
  const std::string pfad = QWT_Map_Path(std::string(privat) + "\\nachweis.val");
  FILE* f = Open_Owned_File(pfad.c_str(), "r", FILE_OWNER_PROGRAM);
  if (f == nullptr) return;
  char zeile[299];
  int nummer = 0;                   // line of the file
  bool zeilenanfang = true;         // the text read begins a line (a longer line comes in parts)
  int zeile_von[NFZ_ANZAHL] = {};   // the line that set a row, 0 while it holds its built-in values
  Ablehnungen abgelehnt{pfad, {}};  // the refused and the short key lines
  while (std::fgets(zeile, sizeof zeile, f)) {
    if (zeilenanfang) ++nummer;
    zeilenanfang = std::strchr(zeile, '\n') != nullptr;
    bool erkannt = false;
    for (int z = 0; z < NFZ_ANZAHL; ++z) {
      const char* key = Zeilen[z].schluessel;
      const std::size_t m = std::strlen(key);
      if (m == 0 || std::strncmp(zeile, key, m) != 0) continue;
      erkannt = true;
      double w[NACHWEIS_PSI_SPALTEN];
      const char* p = zeile + m;
      int n = 0;
      while (n < Zeilen[z].n) {
        char* ende = nullptr;
        w[n] = std::strtod(p, &ende);
        if (ende == p) break;
        p = ende;
        ++n;
      }
      if (n < Zeilen[z].n) {
        // The row stays as it is; the message lists the line beside the refused values.
        std::printf("Formatfehler in NACHWEIS.VAL bei Steuerwort %s\n", key);
        char text[200];
        std::snprintf(text, sizeof text, "Zeile %d, Steuerwort %s nur %d von %d Zahlen lesbar", nummer, key,
                      n, Zeilen[z].n);
        abgelehnt.Eintragen(text, z, zeile_von[z] > 0 ? "es gilt der Wert der früheren Zeile" : nullptr);
        break;
      }
      // A factor outside the range of its kind (or "nan", "inf") would turn, void or blow up
      // the loads of every combination: the row keeps its built-in values, and the user is told.
      int falsch = -1;
      for (int k = 0; k < n && falsch < 0; ++k)
        if (!Zelle_Im_Bereich(z, k, w[k])) falsch = k;
      if (falsch < 0) {
        for (int k = 0; k < n; ++k) T().werte[z][k] = w[k];
        zeile_von[z] = nummer;
        break;
      }
      const Zellen_Grenzen b = Zellen_Bereich(z, falsch);
      const std::string wert =
          Refused_Value_Text(w[falsch], 'g', 6, [z, falsch](double x) { return !Zelle_Im_Bereich(z, falsch, x); });
      char text[200];
      std::snprintf(text, sizeof text, "Zeile %d, Steuerwort %s Wert %d = %s außerhalb %g bis %g", nummer,
                    key, falsch + 1, wert.c_str(), b.unten, b.oben);
      abgelehnt.Ablehnen(text, z);
      zeile_von[z] = 0;
      break;
    }
    if (!erkannt) Melde_Unbekanntes_Steuerwort(zeile);
  }
  Close_Owned_File(f);
  Pruefe_Paare(zeile_von, abgelehnt);
  abgelehnt.Melden();
}

standards_state::Faktortabellen::Faktortabellen() { Vorgabewerte(*this); }

// The rows and the snow switch back to their start; the manager's refresh stays registered.
void Reset_Nachweis_Faktortabellen() {
  Vorgabewerte(T());
  T().schnee = 0;
}

void Set_Nachweis_Snow_Flag(int flag) { T().schnee = flag; }
int Get_Nachweis_Snow_Flag() { return T().schnee; }

void Set_Nachweis_Refresh_Fcts(NachweisRefreshFct update_all, NachweisRefreshFct redraw_panel) {
  T().update_all = update_all;
  T().redraw = redraw_panel;
}

int Update_All_Nachweise() { return T().update_all ? T().update_all() : 0; }
int Redraw_Current_Nachweis_Panel() { return T().redraw ? T().redraw() : 0; }
