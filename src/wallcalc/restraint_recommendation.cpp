// Recommendation of a partial restraint (see restraint_recommendation.h).
#include "wallcalc/restraint_recommendation.h"

#include <cstdio>

#include "wall/kellerwand.h"
#include "text/cp850.h"
#include "masonry/masonry_checks.h"
#include "qwt/message_log.h"
#include "wallcalc/check_model.h"
#include "wallcalc/check_points.h"
#include "wallcalc/wall_beam.h"
#include "wallcalc/wall_calculation.h"
#include "wallcalc/wall_run.h"

namespace {

constexpr const char* OBEN = " oben";
constexpr const char* MITTIG = " mittig";
constexpr const char* UNTEN = " unten";
constexpr const char* UND = " und";
constexpr const char* DES_AKTUELLEN = "\ndes aktuellen Werts";

double Verhaeltnis(double r, double e_k) { return e_k > 0.0 ? r / e_k : 10.0; }

// The support words of support point lb: " oben" when lb < t2, " unten" when lb > t1, " und"
// only with both.
void Lagerworte(int lb, int t1, int t2, const char** oben, const char** und, const char** unten) {
  const bool o = lb < t2, u = lb > t1;
  *oben = o ? OBEN : "";
  *unten = u ? UNTEN : "";
  *und = o && u ? UND : "";
}

std::string Format(const char* format, const char* lage, double wert, const char* a, const char* b, const char* c,
                   const char* d) {
  char text[400];
  std::snprintf(text, sizeof text, format, lage, wert, a, b, c, d);
  return text;
}

}  // namespace

const char* Kellerwand_Punktlage(int i, int n) {
  const int t1 = n / 3, t2 = 2 * n / 3;
  return i < t1 ? OBEN : i > t2 ? UNTEN : MITTIG;
}

int Kellerwand_Massgebender_Punkt(const EinspannungEingabe& e, double* bK) {
  double b = 10.0;
  int lc = -1;
  for (int i = 0; i < e.n; ++i) {
    if (!e.ueber[i]) continue;
    const double v = Verhaeltnis(e.r[i], e.e_k[i]);
    if (v < b) {
      b = v;
      lc = i;
    }
  }
  if (bK) *bK = b;
  return lc;
}

std::string Kellerwand_Einspann_Empfehlung(const EinspannungEingabe& e) {
  const int n = e.n, t1 = n / 3, t2 = 2 * n / 3;
  if (n < 1) return "";
  const double le = Verhaeltnis(e.r[0], e.e_k[0]);
  const double lf = Verhaeltnis(e.r[n - 1], e.e_k[n - 1]);
  double bK = 10.0;
  const int lc = Kellerwand_Massgebender_Punkt(e, &bK);
  if (bK >= 1.0 || lc < 0) return "";
  int lb;
  if (lc < t1) lb = n - 1;
  else if (lc > t2) lb = 0;
  else if (le >= 1.0 && lf >= 1.0) lb = lc;
  else if (le > lf && le >= 1.0) lb = 0;
  else if (lf > le && lf >= 1.0) lb = n - 1;
  else lb = lc;
  const bool bezogen = (lb < t2 && le < 5.0) || (lb > t1 && lf < 5.0);
  const double wert = bezogen ? 1.0 / bK : bK;
  const char *o, *u, *un;
  Lagerworte(lb, t1, t2, &o, &u, &un);
  return Format("*** Fehler ***\nNachweis der planmäßigen Exzentrizitäten\nmax. char. Ausmitte > d/3%s\n"
                "Empfehlung für die Teileinspannung:\nEinspanngrad ca. %.0lf%%%s%s%s%s"_cp,
                Kellerwand_Punktlage(lc, n), wert * 100.0, o, u, un, bezogen ? DES_AKTUELLEN : "");
}

std::string Kellerwand_Einspann_Empfehlung_Gelenk(int n, int lc, double bw, int aZ) {
  if (bw >= 1.0 || n < 1) return "";
  const int t1 = n / 3, t2 = 2 * n / 3;
  const char *o, *u, *un;
  Lagerworte(aZ, t1, t2, &o, &u, &un);
  return Format("*** Fehler ***\nNachweis der planmäßigen Exzentrizitäten\nmax. char. Ausmitte > d/3%s\n"
                "Empfehlung für die Teileinspannung:\nEinspanngrad ca. %.0lf%%%s%s%s%s"_cp,
                lc >= 0 ? Kellerwand_Punktlage(lc, n) : "", bw * 100.0, o, u, un, "");
}

namespace {

// A run of the analysis with the block's current springs; 1 ok.
int Analyse(KellerwandLauf& lauf) {
  Init_Beam_Block(&lauf.Wand_Balken);
  if (!Alloc_Beam_Arrays(WANDBALKEN_PUNKTE, &lauf.Wand_Balken)) return 0;
  return Calc_Nachweise_Kellerwand(lauf, nullptr) == 0 ? 1 : 0;
}

}  // namespace

int Calc_Kellerwand_Einspannung(Kellerwand* w, KellerwandLauf& lauf) {
  KellerwandErgebnisse& r = w->Ergebnisse;
  WandBalken& balken = lauf.Wand_Balken;
  const double A = balken.feder_kopf, B = balken.feder_fuss;
  if (!(r.mw.flags & KW_MW_EK_UEBER_D3) || !lauf.interaktiv || !w->TeileinspannungOptimieren || lauf.punkte.ring ||
      !w->Zweiseitig || (A < 0.0 && B < 0.0) || r.mw_punkte == nullptr)
    return 1;
  const int n = r.n_punkte;
  std::vector<int> ueber(n);
  std::vector<double> e_k(n), drittel(n);
  // Each point against the third of its own thickness, as its check took it (d_v above a
  // facing's step, d below).
  for (int i = 0; i < n; ++i) {
    ueber[i] = r.mw_punkte[i].flags & MW_PUNKT_EK_UEBER_D3;
    e_k[i] = r.mw_punkte[i].e_k;
    drittel[i] = Kellerwand_Dicke_Bei(w, lauf, i) / 300.0;
  }
  const EinspannungEingabe e{n, ueber.data(), e_k.data(), drittel.data()};
  std::string text;
  if (A != 0.0 && B != 0.0) {
    text = Kellerwand_Einspann_Empfehlung(e);
  } else {
    double bK = 10.0;
    const int lc = Kellerwand_Massgebender_Punkt(e, &bK);
    if (A == 0.0) balken.feder_kopf = -1.0;
    if (B == 0.0) balken.feder_fuss = -1.0;
    // The trial run keeps the spring values it was given (Init keeps the parameters).
    const double fk = balken.feder_kopf, ff = balken.feder_fuss;
    if (!Analyse(lauf)) {
      balken.feder_kopf = A;
      balken.feder_fuss = B;
      return 0;
    }
    (void)fk;
    (void)ff;
    double bw = 10.0;
    int aZ = -1;
    const int m = balken.punkte;
    for (int j = 0; j < m; ++j) {
      MwSchnittgroessen saetze[4];
      Kellerwand_Mw_Saetze_Aus_Balken(lauf, j, saetze);
      lauf.MwEingabe.dicke = Kellerwand_Dicke_Bei(w, lauf, j);
      MauerwerkErgebnis res{};
      if (Calc_Mauerwerk_Nachweise(lauf.Check_Codes.code[1], 0, &lauf.MwEingabe, 4, saetze, &res) != 0)
        r.mw.flags |= KW_MW_FEHLER_ROUTINE | KW_MW_FEHLER;
      if (res.status & MW_ERG_UEBERSCHRITTEN) {
        const double v = Verhaeltnis(lauf.MwEingabe.dicke / 300.0, res.e);
        if (v < bw) {
          bw = v;
          aZ = j;
        }
      }
    }
    text = Kellerwand_Einspann_Empfehlung_Gelenk(m, lc, bw, aZ);
  }
  if (!text.empty()) PrintMessage("%s", text.c_str());
  balken.feder_kopf = A;
  balken.feder_fuss = B;
  return Analyse(lauf);
}
