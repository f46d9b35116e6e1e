// A matrix of walls through the whole calculation and the report: every standard and annex set
// the sheets offer, every kind of support, of wall-head load, of surcharge, of ground water and
// of soil, the concrete's restraint, crack and fire checks on and off, a thin and a thick wall.
// Not the full product: an all-pairs selection (every pair of values of two parameters in at
// least one wall), made by a small deterministic greedy generator below. Every report is read
// back as printed text (the reader's text routine, as zev2txt gives it) and must hold what any
// report must: no failure code or undetermined value printed as a result, no "nan" or "inf",
// every "nicht bemessbar", "nicht ermittelbar" and "nicht gewährleistet" with the reason of the
// check that failed at the depth where it failed, the closing summary the governing value of
// the printed points, the material values of the material table the values the checks print (a
// grade's f_ctm and E_cm and the masonry's shear strength by the standards' formulas), and a
// list of standards that names only the standards used, each in its edition, the largest
// reinforcement by the standard (0.08 A_c, 0.04 A_c or the options' max ρ) and the closing's depth
// beyond it where the zone begins, the fire line's moment in its row's sign and its steel the row's
// face by face, and each earth-pressure diagram's label its table value rounded half away from
// zero. Every table by
// depth is read by its heads and units: each column must be one the test knows, with its unit
// and its meaning (a size or a resistance never negative, a utilisation below 10 or "> 10", the
// columns that form each other, A = A0 + ΔA, U = N_Ed / N_Rd, ...), each row a cell for every
// column; a table the reader cannot take apart is a failure, not a table passed over. Beside the
// pairs stand walls that the pairs need not reach (W3 as a cantilever, masonry of every unit kind
// and mortar group, concrete grades beside C20/25, walls that cannot be designed in bending and
// in shear, two surcharges, lightweight concrete with links, ...): each invariant counts the
// walls that gave it something to check on values it read, and every one must have run on two
// walls at least. The wall record has no line load of its own:
// a line load of 10 kN/m is a strip of 0.1 m. Walls that fail only for faults mended elsewhere
// stand in `Known_Open_Faults`. KW_MATRIX_DUMP=<folder> writes each printed report there (caseN.txt,
// extraN.txt) with its mark-up (.zev) and the areas of its sketch (.sketch, see Write_Sketch_Areas)
// and prints each wall's time; KW_MATRIX_WALLS="caseN extraM"
// runs only the walls named (the page checks of their reports), without the tally,
// KW_MATRIX_LIST=<file> writes the walls' names there and runs none, and
// KW_MATRIX_SHARE="k/n" every nth wall from the kth (the whole matrix's pages in n runs). Each
// wall runs in a child process of its own under a time limit (KW_MATRIX_WALL_SECONDS, 20 s): a
// wall that crashes, ends the process or hangs is one failure that names it (KW_MATRIX_IN_PROCESS=1: no child).
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>
#include <string>
#include <vector>

#include "earth_depth_rows.h"
#include "bemop/grade_lists.h"
#include "bemop/mw_bemop.h"
#include "bemop/stb_bemop.h"
#include "bemop/stb_bemop_kriechen.h"
#include "report/wall_report.h"
#include "report_test_support.h"
#include "standards/nad_satz.h"
#include "standards/norm_codes.h"
#include "text/cp850.h"
#include "wall/kellerwand_file.h"
#include "wallcalc/wall_validation.h"
#include "zev/report_text.h"

namespace {

using namespace report_test;

// ---------------------------------------------------------------------------------------------
// The parameters and their values.

enum Faktor : int {
  F_NORM,        // standard and annex set
  F_LAGER,       // supports
  F_KOPFLAST,    // wall-head load
  F_AUFLAST,     // surcharge
  F_WASSER,      // ground water
  F_BODEN,       // soil
  F_ZWANG,       // restraint check (concrete only)
  F_RISS,        // crack check (concrete only)
  F_BRAND,       // fire-protection box (concrete only)
  F_DICKE,       // wall thickness
  F_ANZAHL
};

enum NormWert : int {
  N_DIN1045_2001,
  N_DIN1045_2008,
  N_EC2_EMPFEHLUNG,   // EN 1992-1-1 with "EC-Standardparameter"
  N_EC2_DEUTSCHLAND,  // EN 1992-1-1 with "Deutschland"
  N_DIN1053,
  N_EC6_EMPFEHLUNG,
  N_EC6_DEUTSCHLAND,
  N_NORM_ANZAHL
};

constexpr std::array<int, F_ANZAHL> Stufen = {N_NORM_ANZAHL, 5, 3, 4, 3, 3, 2, 2, 2, 2};

const char* const Faktor_Namen[F_ANZAHL] = {"standard", "supports", "head load", "surcharge", "ground water",
                                              "soil",     "restraint", "crack",     "fire",      "thickness"};
const std::vector<std::vector<const char*>> Stufen_Namen = {
    {"DIN 1045-1 (2001)", "DIN 1045-1 (2008)", "EC2 recommended", "EC2 Germany", "DIN 1053-100", "EC6 recommended",
     "EC6 Germany"},
    {"cantilever", "head pinned, foot fixed", "both pinned", "partial restraint", "springs"},
    {"no head load", "centric head load", "head load with H and M"},
    {"no surcharge", "unbounded surcharge", "strip surcharge", "line load"},
    {"no ground water", "ground water above the foot", "ground water at ground level"},
    {"one layer", "two layers with cohesion", "slope"},
    {"restraint check off", "restraint check on"},
    {"crack check off", "crack check on"},
    {"fire box off", "fire box on"},
    {"thin (14 cm; masonry by f_k)", "thick (40 cm; masonry by SFK and MG)"},
};

constexpr bool Mauerwerk(int norm) { return norm >= N_DIN1053; }
constexpr bool Nur_Beton(int faktor) { return faktor == F_ZWANG || faktor == F_RISS || faktor == F_BRAND; }

// One wall of the matrix: a value per parameter; −1 where the parameter does not apply (the
// concrete's checks for a masonry wall).
using Fall = std::array<int, F_ANZAHL>;

std::string Fall_Name(const Fall& c) {
  std::string s;
  for (int f = 0; f < F_ANZAHL; ++f) {
    if (c[f] < 0) continue;
    if (!s.empty()) s += ", ";
    s += Stufen_Namen[f][c[f]];
  }
  return s;
}

// ---------------------------------------------------------------------------------------------
// All pairs: the pairs (f1 = v1, f2 = v2) that some wall must hold. A concrete-only parameter
// pairs with a masonry standard in no wall.

struct Paar {
  int f1, v1, f2, v2;
  bool operator<(const Paar& o) const {
    return std::tie(f1, v1, f2, v2) < std::tie(o.f1, o.v1, o.f2, o.v2);
  }
};

bool Gilt(int f, int v, int g, int w) {
  if (f == F_NORM && Nur_Beton(g)) return !Mauerwerk(v);
  if (g == F_NORM && Nur_Beton(f)) return !Mauerwerk(w);
  return true;
}

std::set<Paar> Alle_Paare() {
  std::set<Paar> paare;
  for (int f = 0; f < F_ANZAHL; ++f)
    for (int g = f + 1; g < F_ANZAHL; ++g)
      for (int v = 0; v < Stufen[f]; ++v)
        for (int w = 0; w < Stufen[g]; ++w)
          if (Gilt(f, v, g, w)) paare.insert({f, v, g, w});
  return paare;
}

std::set<Paar> Paare_Von(const Fall& c) {
  std::set<Paar> paare;
  for (int f = 0; f < F_ANZAHL; ++f)
    for (int g = f + 1; g < F_ANZAHL; ++g)
      if (c[f] >= 0 && c[g] >= 0) paare.insert({f, c[f], g, c[g]});
  return paare;
}

// A small linear congruential generator (the constants of Numerical Recipes): the same sequence
// on every machine.
struct Lcg {
  unsigned long long s;
  unsigned Next() {
    s = (s * 1664525ULL + 1013904223ULL) & 0xFFFFFFFFULL;
    return static_cast<unsigned>(s >> 8);
  }
};

// Greedy all-pairs: each new wall starts from the first pair still open, sets the standard next
// (it decides which parameters apply), then every other parameter in a shuffled order to the
// value that closes the most open pairs with the values already set; of a few such candidates
// the one closing the most pairs is taken. Deterministic: a fixed seed, ties by the wall's number.
std::vector<Fall> Paarweise_Faelle() {
  std::set<Paar> offen = Alle_Paare();
  std::vector<Fall> faelle;
  Lcg zufall{20260613ULL};
  while (!offen.empty()) {
    Fall best{};
    std::size_t best_neu = 0;
    for (int versuch = 0; versuch < 12; ++versuch) {
      Fall c;
      c.fill(-2);  // not yet set
      auto it = offen.begin();
      std::advance(it, versuch == 0 ? 0 : zufall.Next() % offen.size());
      c[it->f1] = it->v1;
      c[it->f2] = it->v2;
      const auto neu_mit = [&](const Fall& k, int f, int v) {
        std::size_t n = 0;
        for (int g = 0; g < F_ANZAHL; ++g) {
          if (g == f || k[g] < 0) continue;
          const Paar p = f < g ? Paar{f, v, g, k[g]} : Paar{g, k[g], f, v};
          n += offen.count(p);
        }
        return n;
      };
      const auto setze = [&](int f) {
        int best_v = -1;
        std::size_t best_n = 0;
        // Ties go to the value after the one the previous wall took first, so that the walls
        // that only fill in differ from each other.
        for (int k = 0; k < Stufen[f]; ++k) {
          const int v = static_cast<int>((k + faelle.size() + f) % Stufen[f]);
          if (f == F_NORM && Mauerwerk(v) && (c[F_ZWANG] >= 0 || c[F_RISS] >= 0 || c[F_BRAND] >= 0)) continue;
          const std::size_t n = neu_mit(c, f, v);
          if (best_v < 0 || n > best_n) best_v = v, best_n = n;
        }
        c[f] = best_v;
      };
      if (c[F_NORM] == -2) setze(F_NORM);
      std::vector<int> reihe;
      for (int f = 0; f < F_ANZAHL; ++f)
        if (c[f] == -2) reihe.push_back(f);
      for (std::size_t i = reihe.size(); i > 1; --i) std::swap(reihe[i - 1], reihe[zufall.Next() % i]);
      for (int f : reihe) {
        if (Nur_Beton(f) && Mauerwerk(c[F_NORM])) c[f] = -1;
        else setze(f);
      }
      std::size_t n = 0;
      for (const Paar& p : Paare_Von(c)) n += offen.count(p);
      if (n > best_neu) best = c, best_neu = n;
    }
    for (const Paar& p : Paare_Von(best)) offen.erase(p);
    faelle.push_back(best);
  }
  return faelle;
}

// ---------------------------------------------------------------------------------------------
// Known faults that other work mends: the walls that fail only for them, with the finding's
// letter. (A) concrete under "EC-Standardparameter": the crack check's minimum reinforcement, the
// wall minimum; (B) masonry under "EC-Standardparameter" and the masonry utilisation of 10 or
// more; (C) the shear and buckling items of the concrete and masonry checks; (D) nonsense input;
// (E) sketch and layout; (H) the earth pressure and the heights computed. Emptied as those
// fixes come in.
struct Bekannt {
  int fall;  // -1: every wall of the pairs under `norm`
  const char* befund;
  int norm;  // the wall's standard, so that a changed selection cannot shift the list unseen
  const char* meldung = nullptr;  // the words of the one fault tolerated; nullptr: the wall's every fault
};
const std::vector<Bekannt> Known_Open_Faults = {};

// Known faults of walls beside the pairs: the wall's name and standard and the words of the one
// fault it may show (its other faults fail the test). Emptied as the fixes come in.
struct Bekannt_Zusatz {
  const char* wand;  // nullptr: every wall beside the pairs under `norm`
  int norm;          // -1: under every standard
  const char* befund;
  const char* meldung;  // the words of the fault tolerated
};
const std::vector<Bekannt_Zusatz> Known_Open_Faults_Beside = {};

// ---------------------------------------------------------------------------------------------
// Walls beside the pairs: configurations that the pairs need not reach, each for an invariant
// below that would otherwise run on no wall (the tally of `EveryReportHoldsItsInvariants` shows
// that each runs). A wall starts from a case of the matrix, or from the sample as it is.

// The list position of a concrete grade (index as DIN 1045-1 Table 9 / EN 1992-1-1 Table 3.1 in
// the program's grade list; `leicht` the lightweight grade of that position), -1 when none.
int Beton_Position(int guete, bool leicht) {
  for (int pos = 0; pos < 80; ++pos) {
    int lc = 0;
    if (Get_Beton_Guete_Index(pos, 2, &lc) == guete && (lc != 0) == leicht) return pos;
  }
  return -1;
}

// The wall's concrete: a catalogue grade, lightweight of the oven-dry density ρ when ρ < 2200.
std::function<void(Kellerwand*)> Beton(int guete, double rohdichte = 2200.0) {
  return [=](Kellerwand* w) {
    StbBemop* o = w->Parameter.Stb;
    if (o == nullptr) return;
    const int pos = Beton_Position(guete, rohdichte < 2200.0);
    o->din_beton_pos = o->ec_beton_pos = pos;
    o->din_rohdichte = o->ec_rohdichte = rohdichte;
  };
}

// Masonry by unit kind (0 Mauerziegel, 1 Kalksandstein, 2 Leichtbetonstein, 3 Betonstein,
// 4 Porenbetonstein), mortar group (0 I, 1 II, 2 IIa, 3 III, 4 IIIa, 5 DM, 6 LM21, 7 LM36) and
// strength class (index: 2, 4, 6, 8, 10, 12, 16, 20, ...), solid units.
std::function<void(Kellerwand*)> Mauerwerk_Aus(int steinsorte, int moertelgruppe, int sfk) {
  return [=](Kellerwand* w) {
    MwBemop* m = w->Parameter.Mw;
    if (m == nullptr) return;
    m->freie_parameter = 0;
    m->steinsorte = steinsorte;
    m->moertelgruppe = moertelgruppe;
    m->sfk = sfk;
    m->steinart = 2;
  };
}

// The first soil layer without weight (the masonry's limit-load check takes its γ).
void Ohne_Bodenwichte(Kellerwand* w) {
  if (w->Bodenprofil.n_schichten < 1 || w->Bodenprofil.schichten == nullptr) return;
  w->Bodenprofil.schichten[0].gamma = w->Bodenprofil.schichten[0].gamma_unter_wasser = 0.0;
}

// The wall's one surcharge: its kind (3 "veränderlich", 2 "ständig", 0 a design load), the depth
// of its level, its extent from the wall (`ende` −1: unbounded) and q.
void Eine_Auflast(Kellerwand* w, int art, double tiefe, double anfang, double ende, double q) {
  w->Lasten.AuflastAnzahl = 0;
  Set_Surcharge(w, 0, art, tiefe, anfang, ende, q);
}

// W1 at 3.5 m and 25 cm, fully backfilled, one layer φ, γ 19, c (δa = ⅔φ), no water, propped at
// the head and clamped at the foot, active earth pressure.
std::function<void(Kellerwand*)> W1_35(double phi, double c) {
  return [=](Kellerwand* w) {
    w->Wandhoehe = 3.5;
    w->Wanddicke = 25.0;
    w->Freihoehe = 0.0;
    w->Knicklaenge = 3.5;
    w->Zweiseitig = 1;
    w->FederKopf = 0.0, w->FederFuss = -1.0;
    w->Lagerungsart = 0;
    w->Schichtanzahl = 1;
    Bodenschicht& s = w->Bodenprofil.schichten[0];
    s.dicke = 100.0, s.phi = phi, s.gamma = 19.0, s.gamma_unter_wasser = 11.0, s.kohaesion = c;
    w->Bodenprofil.aktivanteil = 1.0;
    w->Grundwasser = 0;
    w->Lasten.AuflastAnzahl = 0;
  };
}
// That wall (φ 30°, c 0) under a variable strip of q kN/m² from `anfang` to `ende` at the depth
// `tiefe` below the ground.
std::function<void(Kellerwand*)> Streifen(double anfang, double ende, double q, double tiefe) {
  return [=](Kellerwand* w) {
    W1_35(30.0, 0.0)(w);
    Eine_Auflast(w, 3, tiefe, anfang, ende, q);
  };
}

struct Zusatzwand {
  const char* name;
  Fall c;                                    // the matrix's case it starts from
  std::function<void(Kellerwand*)> aendern;  // then changed so
  bool nur_probe = false;                    // the sample as it is, changed only by `aendern`
  bool neu = false;  // a new wall (the record's defaults), computed as it stands, never written
};

std::vector<Zusatzwand> Zusatzwaende() {
  std::vector<Zusatzwand> z;
  // W3 as a cantilever, foot fixed and head free: the head has no normal force to hold the
  // moment (compression without a ratio, φ ≤ 0), the foot buckles beyond any ratio (U ≥ 10).
  const auto kragwand = [](Kellerwand* w) {
    w->Zweiseitig = 0;
    w->Knicklaenge = 2.0 * w->Wandhoehe;
  };
  for (int norm : {N_DIN1053, N_EC6_EMPFEHLUNG, N_EC6_DEUTSCHLAND})
    z.push_back({"W3 as a cantilever", {norm, 0, 0, 0, 0, 0, -1, -1, -1, 1}, kragwand, true});
  // EN 1996 under both sets: each unit kind once and each mortar group once (mortar group I
  // among them), not their product; strength class 12, a thick wall held at head and foot.
  const int paare[8][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {0, 5}, {1, 6}, {2, 7}};
  for (int norm : {N_EC6_EMPFEHLUNG, N_EC6_DEUTSCHLAND})
    for (const auto& p : paare)
      z.push_back({"unit kind and mortar group", {norm, 1, 1, 0, 0, 0, -1, -1, -1, 1}, Mauerwerk_Aus(p[0], p[1], 5)});
  // The recommended values' cap f_vk ≤ 0.065 f_b governs: calcium silicate units of class 4 in
  // thin-bed mortar (f_vk0 = 0.40, 0.065 · 4 = 0.26).
  z.push_back({"shear strength at its cap", {N_EC6_EMPFEHLUNG, 1, 1, 0, 0, 0, -1, -1, -1, 1}, Mauerwerk_Aus(1, 5, 1)});
  // A surcharge entered with the intensity 0.
  const auto null_auflast = [](Kellerwand* w) { w->Lasten.AuflastWert[0] = 0.0; };
  z.push_back({"zero surcharge", {N_DIN1045_2008, 2, 1, 2, 0, 0, 0, 0, 0, 1}, null_auflast});
  z.push_back({"zero surcharge", {N_EC6_DEUTSCHLAND, 2, 1, 2, 0, 0, -1, -1, -1, 1}, null_auflast});
  // Concrete grades beside the samples' C20/25, normal and lightweight.
  z.push_back({"C30/37", {N_DIN1045_2008, 1, 1, 1, 0, 0, 0, 0, 0, 1}, Beton(9)});
  z.push_back({"C50/60", {N_DIN1045_2001, 2, 1, 2, 0, 0, 0, 0, 0, 1}, Beton(13)});
  z.push_back({"LC25/28, 1800 kg/m3", {N_DIN1045_2008, 2, 1, 1, 0, 0, 0, 0, 0, 1}, Beton(8, 1800.0)});
  z.push_back({"C35/45", {N_EC2_EMPFEHLUNG, 1, 1, 1, 0, 0, 0, 0, 0, 1}, Beton(10)});
  z.push_back({"LC30/33, 1600 kg/m3", {N_EC2_DEUTSCHLAND, 2, 1, 1, 0, 0, 0, 0, 0, 1}, Beton(9, 1600.0)});
  // A thin cantilever under a heavy surcharge and water: not designable at the foot.
  const auto schwer = [](Kellerwand* w) { w->Lasten.AuflastWert[0] = 100.0; };
  z.push_back({"not designable", {N_DIN1045_2008, 0, 2, 1, 2, 0, 0, 0, 0, 0}, schwer});
  z.push_back({"not designable", {N_EC2_EMPFEHLUNG, 0, 2, 1, 2, 0, 0, 0, 0, 0}, schwer});
  // A thin wall whose shear is near its limit.
  // A thin wall whose shear is near its limit: 14 cm, held at head and foot, water at ground
  // level and 25 kN/m² unbounded: V_Ed / V_Rd,max at the foot about 0.95.
  const auto q25 = [](Kellerwand* w) { w->Lasten.AuflastWert[0] = 25.0; };
  z.push_back({"thin wall, shear near its limit", {N_DIN1045_2008, 1, 0, 1, 2, 0, 0, 0, 0, 0}, q25});
  // The German annex without a soil weight (γ = 0, which the soil sheet accepts): the limit-load
  // check's lower limit N_lim,d is 0 and N_Rd decides; the head load gives N_Ed,sup > 0.
  z.push_back({"limit load without soil weight", {N_EC6_DEUTSCHLAND, 2, 1, 0, 0, 0, -1, -1, -1, 1},
               Ohne_Bodenwichte});
  // Two surcharges: the first of no intensity and a strip of 20 kN/m² from 0.5 to 2.0 m behind
  // it (the label "qA" on the one drawn); and two of intensity, 10 kN/m² unbounded and a strip of
  // 30 kN/m² from 0.5 to 1.5 m (one label).
  const auto zweite_auflast = [](double erste, double zweite) {
    return [=](Kellerwand* w) {
      KellerwandLasten& l = w->Lasten;
      l.AuflastAnzahl = 2;
      l.AuflastWert[0] = erste;
      l.AuflastArt[1] = 3;
      l.AuflastTiefe[1] = 0.0;
      l.AuflastUnbegrenzt[1] = 0;
      l.AuflastAnfang[1] = 0.5;
      l.AuflastEnde[1] = erste > 0.0 ? 1.5 : 2.0;
      l.AuflastWert[1] = zweite;
    };
  };
  z.push_back({"two surcharges, the first of no intensity",
               {N_DIN1045_2008, 2, 1, 1, 0, 0, 0, 0, 0, 1},
               zweite_auflast(0.0, 20.0)});
  z.push_back(
      {"two surcharges", {N_EC6_DEUTSCHLAND, 2, 1, 1, 0, 0, -1, -1, -1, 1}, zweite_auflast(10.0, 30.0)});
  z.push_back({"two surcharges", {N_EC2_DEUTSCHLAND, 1, 1, 1, 0, 0, 0, 0, 0, 1}, zweite_auflast(10.0, 30.0)});
  // A shear failure: W1 at 14 cm as a cantilever with a horizontal head load of 200 kN/m and the
  // strut angle given as 21.8° (cot θ = 2.5). At the head (M_Ed = 2.70 kNm/m, the bending finds
  // its strains) V_Ed = 1.35 · 200 = 270 kN/m; EN 1992-1-1 (6.9) with the recommended ν1 = 0.6 (1 − 20/250)
  // = 0.552 and the printed z = 6.46 cm: V_Rd,max = 0.0646 · 0.552 · 11.333 / (2.5 + 0.4)
  // = 0.1394 MN/m < V_Ed: the shear design is not possible there (further down the moment of
  // 200 kN/m · z fails the bending too).
  const auto querkraftversagen = [](Kellerwand* w) {
    w->Lasten.Wandlast[0].H = 200.0;
    if (StbBemop* o = w->Parameter.Stb) {
      o->din_strebenwinkel_art = o->ec_strebenwinkel_art = 0;
      o->din_strebenwinkel = o->ec_strebenwinkel = 21.8;
    }
  };
  z.push_back({"shear failure", {N_EC2_EMPFEHLUNG, 0, 2, 0, 0, 0, 0, 0, 0, 0}, querkraftversagen});
  z.push_back({"shear failure", {N_DIN1045_2008, 0, 2, 0, 0, 0, 0, 0, 0, 0}, querkraftversagen});
  // The limit-load check without a soil weight, a second wall: head pinned, foot fixed.
  z.push_back({"limit load without soil weight",
               {N_EC6_DEUTSCHLAND, 1, 1, 0, 0, 0, -1, -1, -1, 1},
               Ohne_Bodenwichte});
  // Lightweight concrete whose foot needs links: LC20/22 of 1600 kg/m³ under a surcharge of
  // 150 kN/m² (W1's foot: V_Ed = 128.6 kN/m > V_Rd,ct), under DIN 1045-1 and both sets of
  // EN 1992-1-1.
  const auto leicht_mit_buegeln = [](Kellerwand* w) {
    Beton(7, 1600.0)(w);
    w->Lasten.AuflastWert[0] = 150.0;
  };
  z.push_back({"LC20/22 with links", {N_DIN1045_2008, 1, 1, 1, 0, 0, 0, 0, 0, 1}, leicht_mit_buegeln});
  z.push_back({"LC20/22 with links", {N_EC2_DEUTSCHLAND, 1, 1, 1, 0, 0, 0, 0, 0, 1}, leicht_mit_buegeln});
  z.push_back({"LC20/22 with links", {N_EC2_EMPFEHLUNG, 1, 1, 1, 0, 0, 0, 0, 0, 1}, leicht_mit_buegeln});
  // Thin lightweight walls whose V_Rd,ct the ρl term gives (above η1 v_min): LC20/22 of
  // 1600 kg/m³, 14 cm, both pinned, centric head load, water at ground level.
  for (int norm : {N_DIN1045_2008, N_EC2_DEUTSCHLAND, N_EC2_EMPFEHLUNG})
    z.push_back({"LC20/22, thin, rho_l term", {norm, 2, 1, 1, 2, 0, 0, 0, 0, 0}, Beton(7, 1600.0)});
  // A given strut angle of 59° (cot θ = 0.60): EN 1992-1-1 keeps cot θ ≥ 1 (θ = 45°) with
  // vertical links, under the German annex as under the recommended values; DIN 1045-1 takes it
  // (cot θ ≥ 0.58).
  const auto winkel_59 = [](Kellerwand* w) {
    if (StbBemop* o = w->Parameter.Stb) {
      o->din_strebenwinkel_art = o->ec_strebenwinkel_art = 0;
      o->din_strebenwinkel = o->ec_strebenwinkel = 59.0;
    }
  };
  z.push_back({"given angle 59°", {N_EC2_DEUTSCHLAND, 1, 1, 1, 0, 0, 0, 0, 0, 0}, winkel_59});
  z.push_back({"given angle 59°", {N_EC2_EMPFEHLUNG, 1, 1, 1, 0, 0, 0, 0, 0, 0}, winkel_59});
  z.push_back({"given angle 59°", {N_DIN1045_2001, 1, 1, 1, 0, 0, 0, 0, 0, 0}, winkel_59});
  // The minimum shear reinforcement governs: W1 in C50/60 under a surcharge of 220 kN/m², its
  // foot needs links, V_Ed / (z f_yd cot θ) = 7.61 cm²/m² below a_sb,min = 0.6 · 0.16 · 4.072 /
  // 500 · 10⁴ = 7.82 cm²/m² (DIN 1045-1, 13.2.3 (5), 13.3.3 (2)); the same under the German annex.
  const auto c50_220 = [](Kellerwand* w) {
    Beton(13)(w);
    w->Lasten.AuflastWert[0] = 220.0;
  };
  z.push_back({"W1 in C50/60 under 220 kN/m2", {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, c50_220, true});
  z.push_back({"W1 in C50/60 under 220 kN/m2", {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0}, c50_220, true});
  // The fire check of a cantilever: the largest α1 at the fixed foot, a check point.
  z.push_back({"fire check of a cantilever", {N_DIN1045_2008, 0, 1, 1, 0, 0, 0, 0, 1, 1}, {}});
  z.push_back({"fire check of a cantilever", {N_DIN1045_2001, 0, 1, 1, 0, 0, 0, 0, 1, 1}, {}});
  // A high-strength grade under DIN 1045-1: W1 at 20 cm in C100/115, γc = 1.5 γ'c = 1.5 / (1.1
  // − 100/500) = 1.667 (5.3.3 (9)), printed 1.67, f_cd = 0.85 · 100 / 1.667 = 51.0; both
  // editions.
  const auto c100 = [](Kellerwand* w) {
    w->Wanddicke = 20.0;
    Beton(19)(w);
  };
  z.push_back({"C100/115", {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, c100, true});
  z.push_back({"C100/115", {N_DIN1045_2001, 0, 0, 0, 0, 0, 0, 0, 0, 0}, c100, true});
  // Thin walls that need links: the EN 1992-1-1 sample (German set) at 14 cm under 40 kN/m² with
  // the strut angle given as 59°, and W1 at 16 cm and 3.5 m high under DIN 1045-1.
  const auto duenn_14 = [=](Kellerwand* w) {
    w->Wanddicke = 14.0;
    if (w->Lasten.AuflastAnzahl < 1) w->Lasten.AuflastAnzahl = 1;
    w->Lasten.AuflastWert[0] = 40.0;
    winkel_59(w);
  };
  const auto duenn_16 = [](Kellerwand* w) {
    w->Knicklaenge *= 3.5 / w->Wandhoehe;
    w->Wanddicke = 16.0;
    w->Wandhoehe = 3.5;
  };
  z.push_back({"14 cm with links", {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0}, duenn_14, true});
  z.push_back({"16 cm, 3.5 m, with links", {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, duenn_16, true});
  // The earth pressure at rest (active share 0) under an unbounded surcharge of 50 kN/m², W1 at
  // 20 cm, and the same as a 3.6 m cantilever with the default mix.
  const auto auflast = [](Kellerwand* w, double q) { Eine_Auflast(w, 3, 0.0, 0.0, -1.0, q); };
  const auto kragwand_36 = [](Kellerwand* w) {
    w->Wandhoehe = 3.6;
    w->Zweiseitig = 0;
    w->Knicklaenge = 2.0 * 3.6;
  };
  z.push_back({"at rest under 50 kN/m2",
               {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0},
               [=](Kellerwand* w) {
                 w->Wanddicke = 20.0;
                 w->Bodenprofil.aktivanteil = 0.0;
                 auflast(w, 50.0);
               },
               true});
  z.push_back({"3.6 m cantilever under 50 kN/m2",
               {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0},
               [=](Kellerwand* w) {
                 kragwand_36(w);
                 auflast(w, 50.0);
               },
               true});
  // Compaction (e_vh = 25 kN/m²) of a 3.6 m cantilever, active and with the default mix.
  for (double mu : {1.0, 0.5})
    z.push_back({"3.6 m cantilever with compaction",
                 {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                 [=](Kellerwand* w) {
                   kragwand_36(w);
                   w->Bodenprofil.aktivanteil = mu;
                   w->Bodenprofil.verdichtungserddruck = 25.0;
                 },
                 true});
  // The head load as an imposed load (category A/B, ψ2 = 0.3 by DIN 1055-100 Table A.2 and EN
  // 1990 Table A.1.1): the quasi-permanent combination of the crack check and the rare one of
  // the stress check differ.
  const auto nutzlast = [](Kellerwand* w) {
    w->Lasten.WandlastAnzahl = 1;
    w->Lasten.Wandlast[0].V = 60.0;
    w->Lasten.Wandlast[0].H = 5.0;
    w->Lasten.Wandlast[0].M = 4.0;
    w->Lasten.Wandlast[0].art = 3;
    w->Lasten.Wandlast[0].kategorie = 0;
  };
  z.push_back({"imposed head load", {N_DIN1045_2008, 3, 1, 1, 0, 0, 0, 1, 0, 1}, nutzlast});
  z.push_back({"imposed head load", {N_EC2_DEUTSCHLAND, 1, 1, 1, 1, 0, 0, 1, 0, 0}, nutzlast});
  // A 12 m cantilever, backfilled to its head, one layer with K_gh = 0.30 given, l0 = β h.
  const auto hoch_12 = [](Kellerwand* w) {
    w->Wandhoehe = 12.0;
    w->Freihoehe = 0.0;
    w->Zweiseitig = 0;
    w->Knicklaenge = 2.0 * 12.0;
    w->Bodenprofil.schichten[0].Kagh_vorgabe = 0.30;
    w->Bodenprofil.schichten[0].K0h_vorgabe = 0.50;
  };
  z.push_back({"12 m cantilever", {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 1}, hoch_12});
  z.push_back({"12 m cantilever", {N_EC2_EMPFEHLUNG, 0, 0, 0, 0, 0, 0, 0, 0, 1}, hoch_12});
  // A surcharge on the slope: a 3.6 m cantilever under the slope of the matrix, 20 kN/m²
  // unbounded.
  const auto boeschung_auflast = [=](Kellerwand* w) {
    kragwand_36(w);
    auflast(w, 20.0);
  };
  z.push_back({"surcharge on a slope", {N_DIN1045_2008, 0, 0, 1, 0, 2, 0, 0, 0, 1}, boeschung_auflast});
  z.push_back({"surcharge on a slope", {N_EC2_DEUTSCHLAND, 0, 0, 1, 0, 2, 0, 0, 0, 1}, boeschung_auflast});
  // The same under 30 kN/m²: the foot's V_Ed just above V_Rd,ct, so that the minimum links
  // govern (a second and third wall for the minimum note beside the lightweight one).
  const auto boeschung_auflast_30 = [=](Kellerwand* w) {
    kragwand_36(w);
    auflast(w, 30.0);
  };
  z.push_back({"minimum links under a slope", {N_DIN1045_2008, 0, 0, 1, 0, 2, 0, 0, 0, 1}, boeschung_auflast_30});
  z.push_back({"minimum links under a slope", {N_EC2_DEUTSCHLAND, 0, 0, 1, 0, 2, 0, 0, 0, 1}, boeschung_auflast_30});
  // A 22 cm cantilever of 3.6 m whose stress check governs: W1 and the EN 1992-1-1 sample.
  const auto kragwand_22 = [=](Kellerwand* w) {
    kragwand_36(w);
    w->Wanddicke = 22.0;
  };
  z.push_back({"22 cm cantilever, stress check", {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, kragwand_22, true});
  z.push_back({"22 cm cantilever, stress check", {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0}, kragwand_22, true});
  // Two-layer masonry walls that meet the limit-load check's preconditions (40 cm, held at head
  // and foot, no surcharge, no water): the check takes the heaviest layer's weight.
  z.push_back({"two-layer masonry, limit load", {N_DIN1053, 2, 1, 0, 0, 1, -1, -1, -1, 1}, {}});
  z.push_back({"two-layer masonry, limit load", {N_EC6_DEUTSCHLAND, 2, 1, 0, 0, 1, -1, -1, -1, 1}, {}});
  // Given earth-pressure coefficients K_agh = 0.30, K_0h = 0.50.
  const auto k_vorgabe = [](Kellerwand* w) {
    w->Bodenprofil.schichten[0].Kagh_vorgabe = 0.30;
    w->Bodenprofil.schichten[0].K0h_vorgabe = 0.50;
  };
  z.push_back({"given K_gh", {N_DIN1045_2008, 1, 1, 1, 0, 0, 0, 0, 0, 1}, k_vorgabe});
  z.push_back({"given K_gh", {N_EC6_DEUTSCHLAND, 2, 1, 1, 0, 0, -1, -1, -1, 1}, k_vorgabe});
  // The recommended values with the options' lever arm z = 0.9 d: one V_Rd,max for every
  // combination of a point, so that the largest V_Ed / V_Rd,max is that of the largest |V_Ed|.
  const auto z_09d = [](Kellerwand* w) {
    if (StbBemop* o = w->Parameter.Stb) o->din_hebelarm = o->ec_hebelarm = 1;
  };
  z.push_back({"z = 0.9 d", {N_EC2_EMPFEHLUNG, 0, 2, 1, 1, 0, 0, 0, 0, 1}, z_09d});
  z.push_back({"z = 0.9 d", {N_EC2_EMPFEHLUNG, 3, 2, 1, 0, 1, 0, 0, 0, 0}, z_09d});
  // The same choice under the German annex, where the cover of the compressed bars limits it.
  z.push_back({"z = 0.9 d", {N_EC2_DEUTSCHLAND, 0, 2, 1, 1, 0, 0, 0, 0, 1}, z_09d});
  // New walls computed before they are ever written: the options the program completes in
  // memory, not those a reader completes.
  z.push_back({"new wall, not written", {N_DIN1045_2008, 1, 1, 1, 0, 0, 0, 1, 0, 1}, {}, false, true});
  z.push_back({"new wall, not written", {N_EC2_DEUTSCHLAND, 0, 2, 2, 1, 0, 1, 1, 1, 0}, {}, false, true});
  // New lightweight walls under DIN 1045-1 whose α was never given: the refresh sets α = 0.75
  // (9.1.6 (2)); the head names no value "eingegeben".
  // A user's own annex set "Meins", made by hand from the German annex (its base code 18) with
  // C_Rd,c = 0.30 in place of 0.15: used as it stands, its deviation named after the head. The
  // EN 1992-1-1 sample at 20 cm under 100 kN/m²: at the foot (6.2.2 (1), d = 15 cm, k = 2.0,
  // ρl = 5.65 / (100 · 15) = 0.3767 %, N_Ed = −97.25 kN/m, σcp = 0.4863 MN/m²) V_Rd,c = (0.30/1.5 ·
  // 2.0 · (0.3767 · 20)^(1/3) + 0.12 · 0.4863) · 150 = (0.7840 + 0.0584) · 150 = 126.35 kN/m.
  const auto eigener_satz = [](Kellerwand* w) {
    w->Wanddicke = 20.0;
    w->Lasten.AuflastWert[0] = 100.0;
    std::string text = Read_File(fs::path(KELLERWAND_SOURCE_DIR) / "data" / "DATA" / "NAD" / "Deutschland.NAD");
    const std::string alt = " 18 \xAE" "Deutschland\xAF 18", neu = " 40 \xAE" "Meins\xAF 18";
    const std::size_t kopf = text.find(alt);
    if (kopf == std::string::npos) return;
    text.replace(kopf, alt.size(), neu);
    // The fourth value of the third line after "#EC2".
    std::size_t at = text.find("\n#EC2");
    for (int n = 0; n < 3 && at != std::string::npos; ++n) at = text.find('\n', at + 1);
    if (at == std::string::npos) return;
    const std::size_t ende = text.find('\n', at + 1);
    std::istringstream zeile(text.substr(at + 1, ende - at - 1));
    std::vector<std::string> werte;
    for (std::string v; zeile >> v;) werte.push_back(v);
    if (werte.size() < 4 || werte[3] != "0.150000") return;
    werte[3] = "0.300000";
    std::string neu_zeile;
    for (const std::string& v : werte) neu_zeile += " " + v;
    if (text[ende - 1] == '\r') neu_zeile += '\r';
    text.replace(at + 1, ende - at - 1, neu_zeile);
    const fs::path ordner = fs::path(std::getenv("DRAM")) / "NADS";
    fs::create_directories(ordner);
    std::FILE* f = std::fopen((ordner / "1.NAD").c_str(), "wb");
    if (f == nullptr) return;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    Init_Nad_Modul();
    Activate_Nad_By_Name("Meins");
  };
  z.push_back({"hand-made annex set", {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0}, eigener_satz, true});
  z.push_back({"hand-made annex set", {N_EC2_DEUTSCHLAND, 1, 1, 1, 0, 0, 0, 1, 0, 1}, eigener_satz});
  z.push_back({"new lightweight wall, α never given", {N_DIN1045_2008, 1, 1, 1, 0, 0, 0, 0, 0, 1}, Beton(7, 1600.0),
               false, true});
  z.push_back({"new lightweight wall, α never given", {N_DIN1045_2001, 2, 1, 0, 0, 0, 0, 0, 0, 0}, Beton(8, 1800.0),
               false, true});

  // ---- the earth pressure of strips, of cohesive soil and at rest ----
  z.push_back({"strip 0.5 to 1.3 m, 100 kN/m2",
               {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0},
               Streifen(0.5, 1.3, 100.0, 0.0),
               true});
  z.push_back({"strip 0.5 to 1.25 m, 100 kN/m2",
               {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0},
               Streifen(0.5, 1.25, 100.0, 0.0),
               true});
  z.push_back({"strip 0.5 to 1.5 m at 1.0 m depth",
               {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0},
               Streifen(0.5, 1.5, 100.0, 1.0),
               true});
  // Cohesive soil whose minimum earth pressure governs part of the height: φ 20°, c 10 and φ 25°,
  // c 5 (DIN 4085 6.2.5).
  z.push_back(
      {"cohesive soil, phi 20, c 10", {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, W1_35(20.0, 10.0), true});
  z.push_back(
      {"cohesive soil, phi 25, c 5", {N_EC2_EMPFEHLUNG, 0, 0, 0, 0, 0, 0, 0, 0, 0}, W1_35(25.0, 5.0), true});
  // At rest (active share 0) with compaction e_vh = 25 kN/m²: W1 and the EN 1992-1-1 sample.
  const auto ruhe_verdichtung = [](Kellerwand* w) {
    w->Bodenprofil.aktivanteil = 0.0;
    w->Bodenprofil.verdichtungserddruck = 25.0;
  };
  z.push_back(
      {"at rest with compaction", {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, ruhe_verdichtung, true});
  z.push_back(
      {"at rest with compaction", {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0}, ruhe_verdichtung, true});
  // A given K_0h that differs from the computed one (1 − sin φ): W2 with layer 1 K_gh = 0.300
  // and K_0h = 0.600 (its surcharge row takes K0ph = 0.600), and a pairs' wall with one layer.
  const auto k0_060 = [](Kellerwand* w) {
    w->Bodenprofil.schichten[0].Kagh_vorgabe = 0.30;
    w->Bodenprofil.schichten[0].K0h_vorgabe = 0.60;
  };
  z.push_back({"given K_0h 0.600", {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0}, k0_060, true});
  z.push_back({"given K_0h 0.600", {N_DIN1045_2008, 1, 1, 1, 0, 0, 0, 0, 0, 1}, k0_060});

  // ---- masonry beyond its slenderness limit, and outside the limit-load method's conditions ----
  // W3 at 11.5 cm, h = h_k, ground 0.10 m above the foot, head load 50 kN/m: λ = h_k / d.
  const auto schlank = [](double h) {
    return [=](Kellerwand* w) {
      w->Wanddicke = 11.5;
      w->Wandhoehe = h;
      w->Knicklaenge = h;
      w->Freihoehe = h - 0.10;
      w->Lasten.WandlastAnzahl = 1;
      w->Lasten.Wandlast[0].V = 50.0;
      w->Lasten.Wandlast[0].H = w->Lasten.Wandlast[0].M = 0.0;
    };
  };
  // DIN 1053-100: 3.00 / 0.115 = 26.09 > 25; EN 1996-1-1 5.5.1.4 (2): 3.20 / 0.115 = 27.83 > 27.
  z.push_back({"masonry, lambda 26.09", {N_DIN1053, 0, 0, 0, 0, 0, -1, -1, -1, 0}, schlank(3.00), true});
  z.push_back(
      {"masonry, lambda 27.83", {N_EC6_DEUTSCHLAND, 0, 0, 0, 0, 0, -1, -1, -1, 0}, schlank(3.20), true});
  z.push_back(
      {"masonry, lambda 27.83", {N_EC6_EMPFEHLUNG, 0, 0, 0, 0, 0, -1, -1, -1, 0}, schlank(3.20), true});
  // 2.86 / 0.115 = 24.87 ≤ 25: designed as before.
  z.push_back({"masonry, lambda 24.87", {N_DIN1053, 0, 0, 0, 0, 0, -1, -1, -1, 0}, schlank(2.86), true});
  // The limit-load method alone (the stability checks switched off, as the method allows) under
  // a permanent surcharge of 20 kN/m², a design load of 20 kN/m², and ground water 0.5 m below
  // the ground.
  const auto nur_grenzlast = [](Kellerwand* w) {
    if (MwBemop* m = w->Parameter.Mw) m->nw_druck = m->nw_schub = m->nw_knicken = m->nw_exzentrizitaet = 0;
  };
  const auto grenzlast_auflast = [=](int art) {
    return [=](Kellerwand* w) {
      nur_grenzlast(w);
      Eine_Auflast(w, art, 0.0, 0.0, -1.0, 20.0);
    };
  };
  z.push_back({"limit load, permanent surcharge 20",
               {N_EC6_DEUTSCHLAND, 0, 0, 0, 0, 0, -1, -1, -1, 0},
               grenzlast_auflast(2),
               true});
  z.push_back({"limit load, design surcharge 20",
               {N_EC6_DEUTSCHLAND, 0, 0, 0, 0, 0, -1, -1, -1, 0},
               grenzlast_auflast(0),
               true});
  z.push_back({"limit load, permanent surcharge 20",
               {N_DIN1053, 0, 0, 0, 0, 0, -1, -1, -1, 0},
               grenzlast_auflast(2),
               true});
  const auto grenzlast_wasser = [=](Kellerwand* w) {
    nur_grenzlast(w);
    w->Grundwasser = 1;
    w->Wasserspiegel = 0.5;
  };
  z.push_back({"limit load, ground water",
               {N_EC6_DEUTSCHLAND, 0, 0, 0, 0, 0, -1, -1, -1, 0},
               grenzlast_wasser,
               true});
  z.push_back(
      {"limit load, ground water", {N_DIN1053, 0, 0, 0, 0, 0, -1, -1, -1, 0}, grenzlast_wasser, true});
  // Only the planned eccentricities (a serviceability check) chosen: no check of stability.
  const auto nur_exzentrizitaet = [](Kellerwand* w) {
    if (MwBemop* m = w->Parameter.Mw) {
      m->nw_druck = m->nw_biegezug = m->nw_schub = m->nw_knicken = m->nw_grenzlast = 0;
      m->nw_exzentrizitaet = 1;
    }
  };
  z.push_back({"only the planned eccentricities", {N_DIN1053, 0, 0, 0, 0, 0, -1, -1, -1, 0}, nur_exzentrizitaet,
               true});
  z.push_back({"only the planned eccentricities", {N_EC6_EMPFEHLUNG, 0, 0, 0, 0, 0, -1, -1, -1, 0},
               nur_exzentrizitaet, true});

  // ---- the crack check's limit diameter and tall walls ----
  // The 22 cm cantilever of 3.6 m under the first edition of DIN 1045-1 (the second edition's
  // stands above).
  z.push_back(
      {"22 cm cantilever, stress check", {N_DIN1045_2001, 0, 0, 0, 0, 0, 0, 0, 0, 0}, kragwand_22, true});
  // W1 at 12.0 m and 19.7 m, all else as W1 (elements longer than 0.1 m).
  const auto w1_hoch = [](double h) {
    return [=](Kellerwand* w) {
      w->Knicklaenge *= h / w->Wandhoehe;
      w->Wandhoehe = h;
    };
  };
  z.push_back({"W1 at 12.0 m", {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, w1_hoch(12.0), true});
  z.push_back({"W1 at 19.7 m", {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, w1_hoch(19.7), true});

  // ---- the trial wedge's results and the restraint's k ----
  // Two surcharges on the rising slope of the matrix, active pressure (the table's force is the
  // wedge's increase itself): a variable one of 20 kN/m² unbounded from 1.5 m behind the wall
  // (on the slope) and a permanent strip of 10 kN/m² from 0.5 to 2.0 m, which the wedge takes
  // first although it is listed second. The concrete wall dry, the masonry one with water above
  // its foot.
  const auto zwei_auf_boeschung = [](Kellerwand* w) {
    w->Bodenprofil.aktivanteil = 1.0;
    Eine_Auflast(w, 3, 0.0, 1.5, -1.0, 20.0);
    Set_Surcharge(w, 1, 2, 0.0, 0.5, 2.0, 10.0);
  };
  z.push_back(
      {"two surcharges on a rising slope", {N_DIN1045_2008, 1, 1, 1, 0, 2, 0, 0, 0, 1}, zwei_auf_boeschung});
  z.push_back({"two surcharges on a rising slope",
               {N_EC6_DEUTSCHLAND, 1, 1, 1, 1, 2, -1, -1, -1, 1},
               zwei_auf_boeschung});
  // The restraint induced outside the member, chosen on the wall's own page only (k = 1.0), and
  // within at 40 cm (k by the thickness between its bounds).
  const auto aussen = [](Kellerwand* w) {
    if (StbBemop* o = w->Parameter.Stb) {
      const bool ec = w->Parameter.Norm == KW_NORM_EUROCODE;
      o->din_induzierung = ec ? 0 : 1;
      o->ec_induzierung = ec ? 1 : 0;
    }
  };
  const auto dick_40 = [](Kellerwand* w) { w->Wanddicke = 40.0; };
  // The strip of 100 kN/m² from 0.5 to 1.3 m on two layers, sand (φ 30°, γ 19) of 1.5 m over a
  // softer sand (φ 25°, γ 18, γ' 10), active: the wedge through the foot in the softer layer's
  // values raises the strip's rows. Dry: θ = 69.62° (the plane through the strip's far edge),
  // ½ 18 · 3.5² cot θ = 40.95, (40.95 + 80) tan 44.62° / (1 + tan 44.62° tan 16.68°) = 92.13 less
  // the soil's 38.11 (θ = 53.0°): 54.03 kN/m; with water 2.0 m below the ground the stand-in
  // takes γ' = 10 throughout: 78.27 − 21.17 = 57.10 kN/m.
  const auto streifen_geschichtet = [](double wasser) {
    return [=](Kellerwand* w) {
      Streifen(0.5, 1.3, 100.0, 0.0)(w);
      w->Schichtanzahl = 2;
      w->Bodenprofil.schichten[0].dicke = 1.5;
      Bodenschicht& s = w->Bodenprofil.schichten[1];
      s.dicke = 100.0, s.phi = 25.0, s.gamma = 18.0, s.gamma_unter_wasser = 10.0, s.kohaesion = 0.0;
      s.Kagh_vorgabe = s.K0h_vorgabe = -1.0;
      w->Grundwasser = wasser > 0.0 ? 1 : 0;
      w->Wasserspiegel = wasser;
    };
  };
  z.push_back(
      {"strip on two layers", {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, streifen_geschichtet(0.0), true});
  z.push_back({"strip on two layers",
               {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0},
               streifen_geschichtet(2.0),
               true});
  z.push_back({"restraint induced outside", {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, aussen, true});
  z.push_back({"restraint induced outside", {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0}, aussen, true});
  z.push_back({"restraint of a 40 cm wall", {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, dick_40, true});
  z.push_back({"restraint of a 40 cm wall", {N_EC2_EMPFEHLUNG, 0, 0, 0, 0, 0, 0, 0, 0, 0}, dick_40, true});

  // ---- the increase of the trial wedge that falls and rises again ----
  // A strip of 20 kN/m² from the wall to 0.5 m on a slope rising from the wall 1.0 m over 2.0 m,
  // active pressure: its increase rises to 4.65 kN/m at 0.8 m, falls to 3.20 kN/m at 1.5 m (the
  // soil's own plane reaches past the crest and its wedge grows faster than the loaded one) and
  // rises again to 3.6 kN/m at the foot (hc 2.45 m): the table's force stays at 4.65 below 0.8 m.
  const auto senke = [](Kellerwand* w) {
    w->Bodenprofil.aktivanteil = 1.0;
    w->Bodenprofil.boeschungen[0] = Boeschungsabschnitt{0.0, 2.0, 1.0, 26.57, 18.0, 0};
    Eine_Auflast(w, 3, 0.0, 0.0, 0.5, 20.0);
  };
  z.push_back({"an increase that falls and rises again", {N_DIN1045_2008, 1, 1, 2, 0, 2, 0, 0, 0, 1}, senke});
  z.push_back({"an increase that falls and rises again", {N_EC6_DEUTSCHLAND, 1, 1, 2, 0, 2, -1, -1, -1, 1}, senke});

  // ---- the restraint minimum of faces with other bars, of a bending restraint ----
  // The bars of the crack check: inside (d_si, the list's third diameter) and outside (d_sa, the
  // first); a bending restraint (the options' second choice) besides the centric one.
  const auto staebe = [](double innen, double aussen, int zwang) {
    return [=](Kellerwand* w) {
      if (StbBemop* o = w->Parameter.Stb) {
        o->din_ds_3 = o->ec_ds_3 = innen;
        o->din_ds_1 = o->ec_ds_1 = aussen;
        o->din_erstriss_zwang = o->ec_erstriss_zwang = zwang;
      }
    };
  };
  z.push_back({"bars 16 inside, 10 outside", {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0}, staebe(16.0, 10.0, 1), true});
  z.push_back({"bars 10 inside, 20 outside", {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, staebe(10.0, 20.0, 1), true});
  z.push_back({"bars 16 inside, 10 outside", {N_EC2_EMPFEHLUNG, 0, 0, 0, 0, 0, 0, 0, 0, 0}, staebe(16.0, 10.0, 1), true});
  z.push_back({"bending restraint, bars 16 and 12", {N_DIN1045_2001, 0, 0, 0, 0, 0, 0, 0, 0, 0}, staebe(16.0, 12.0, 2), true});
  z.push_back({"bending restraint, bars 12 and 16", {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0}, staebe(12.0, 16.0, 2), true});
  z.push_back({"bending restraint", {N_DIN1045_2008, 1, 1, 1, 0, 0, 1, 1, 0, 1}, staebe(16.0, 16.0, 2)});

  // ---- the old grades of DIN 1045 (7.88) and links of BSt 220/340 ----
  // The samples in B25, B45 and B15 (designed by the conversion to the newer standards), and W1
  // under 91 kN/m² whose foot needs links, of BSt 220/340 (the list's first position).
  z.push_back({"B25", {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, Beton(1), true});
  z.push_back({"B45", {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0}, Beton(3), true});
  z.push_back({"B15", {N_DIN1045_2001, 1, 1, 1, 0, 0, 1, 1, 0, 1}, Beton(0)});
  const auto bst_220 = [](Kellerwand* w) {
    if (StbBemop* o = w->Parameter.Stb) o->din_buegel_pos = o->ec_buegel_pos = 0;
    if (w->Lasten.AuflastAnzahl < 1) w->Lasten.AuflastAnzahl = 1;
    w->Lasten.AuflastWert[0] = 91.0;
  };
  z.push_back({"links of BSt 220/340", {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, bst_220, true});
  z.push_back({"links of BSt 220/340", {N_DIN1045_2001, 0, 0, 0, 0, 0, 0, 0, 0, 0}, bst_220, true});
  z.push_back({"links of BSt 220/340", {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0}, bst_220, true});
  // Checks of the stability chosen, but none that takes the wall's slenderness (no buckling check,
  // no limit-load method): the compression check alone, the shear check alone; and the
  // limit-load method alone on a cantilever, whose conditions it never meets.
  const auto nur = [](int druck, int schub, int grenzlast, bool kragwand) {
    return [=](Kellerwand* w) {
      if (MwBemop* m = w->Parameter.Mw) {
        m->nw_biegezug = m->nw_knicken = m->nw_exzentrizitaet = 0;
        m->nw_druck = druck;
        m->nw_schub = schub;
        m->nw_grenzlast = grenzlast;
      }
      if (kragwand) w->Zweiseitig = 0;
    };
  };
  z.push_back({"only the compression check", {N_EC6_DEUTSCHLAND, 0, 0, 0, 0, 0, -1, -1, -1, 0}, nur(1, 0, 0, false),
               true});
  z.push_back({"only the shear check", {N_DIN1053, 0, 0, 0, 0, 0, -1, -1, -1, 0}, nur(0, 1, 0, false), true});
  z.push_back({"cantilever, only the limit load", {N_EC6_DEUTSCHLAND, 0, 0, 0, 0, 0, -1, -1, -1, 0},
               nur(0, 0, 1, true), true});
  // The options' max ρ of 2 % below the standard's 0.08 A_c (DIN 1045-1): the 3.6 m cantilever
  // under 50 kN/m², 30 cm thick, needs more than 0.02 A_c = 60 cm²/m at its foot.
  z.push_back({"3.6 m cantilever under 50 kN/m2, max rho 2 %",
               {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0},
               [=](Kellerwand* w) {
                 kragwand_36(w);
                 auflast(w, 50.0);
                 w->Parameter.Stb->max_bewgrad = 2.0;
               },
               true});
  return z;
}

// ---------------------------------------------------------------------------------------------

class WallMatrix : public CalculatedReportTest {
 protected:
  // The sample wall NAME of examples/ as its input file holds it.
  std::string Sample_Text(const std::string& name) {
    return Read_File(fs::path(KELLERWAND_SOURCE_DIR) / "examples" / name / (name + "_01.INP"));
  }

  // The sample of a standard's family (W1 concrete to DIN 1045-1, W2 concrete to EN 1992-1-1, W3
  // masonry) under the standard and annex set of `norm`, as it is otherwise.
  Kellerwand* Sample_Wall(int norm) {
    Reset_StbBemop_Material_Refresh();
    Set_MwBemop_Norm(MW_NORM_EC6);
    Init_Nad_Modul();
    const char* probe = Mauerwerk(norm) ? "W3" : (norm <= N_DIN1045_2008 ? "W1" : "W2");
    Kellerwand* w = Read_Text(Sample_Text(probe));
    if (w == nullptr) return nullptr;
    switch (norm) {
      case N_DIN1045_2001: w->Parameter.Norm = KW_NORM_DIN_2001; break;
      case N_DIN1045_2008:
      case N_DIN1053: w->Parameter.Norm = KW_NORM_DIN_2008; break;
      default: w->Parameter.Norm = KW_NORM_EUROCODE; break;
    }
    const bool empfehlung = norm == N_EC2_EMPFEHLUNG || norm == N_EC6_EMPFEHLUNG;
    Activate_Nad_By_Name(empfehlung ? NAD_NAME_EC : NAD_NAME_DEUTSCHLAND);
    return w;
  }

  // The wall of a case: the sample of its material and standard family, changed as the case
  // says, then by `aendern` (a wall beside the pairs), then written and read again as a saved
  // position (the reader sets the masonry standard and activates the set). `nur_probe`: the
  // sample as it is but for `aendern`.
  Kellerwand* Wall_Of(const Fall& c, const std::function<void(Kellerwand*)>& aendern = {}, bool nur_probe = false,
                      bool neu = false) {
    const int norm = c[F_NORM];
    Kellerwand* w = neu ? New_Wall(norm) : Sample_Wall(norm);
    if (w == nullptr) return nullptr;
    if (!nur_probe) Apply_Case(w, c);
    if (aendern) aendern(w);
    All_Print_Options(w);
    w->Druck.Druck_Z = 1.0;
    // Each surcharge's items with settings of their own, as a file can give them: on a rising
    // slope the first surcharge's as the sample has them, the others' by the textbook's wedge
    // factor (method 4); each surcharge's table is read against its own items.
    Bodenprofil& p = w->Bodenprofil;
    if (w->Boeschung == 1 && p.n_boeschungen > 0 && p.boeschungen[0].hoehe > 0.001)
      for (int j = 2; p.lasten && j < p.n_lasten; ++j) p.lasten[j].beiwert_verfahren = 4;
    if (neu) return w;
    // As saved and opened again.
    return Read_Text(Write_Text(w));
  }

  // A new concrete wall as the program starts one (the record's defaults, its options completed
  // in memory), 2.75 m high, under the standard and set of `norm`.
  Kellerwand* New_Wall(int norm) {
    Reset_StbBemop_Material_Refresh();
    Init_Nad_Modul();
    Kellerwand* w = Small_Wall();
    w->Parameter.Norm = norm == N_DIN1045_2001 ? KW_NORM_DIN_2001
                        : norm == N_DIN1045_2008 ? KW_NORM_DIN_2008
                                                 : KW_NORM_EUROCODE;
    Activate_Nad_By_Name(norm == N_EC2_EMPFEHLUNG ? NAD_NAME_EC : NAD_NAME_DEUTSCHLAND);
    return w;
  }

  void Apply_Case(Kellerwand* w, const Fall& c) {
    const int norm = c[F_NORM];
    const double h = w->Wandhoehe;
    w->Wanddicke = c[F_DICKE] == 0 ? 14.0 : 40.0;

    // Supports.
    w->Zweiseitig = c[F_LAGER] == 0 ? 0 : 1;
    w->Knicklaenge = c[F_LAGER] == 0 ? 2.0 * h : h;
    w->Lagerungsart = c[F_LAGER] == 3 ? 1 : 0;
    switch (c[F_LAGER]) {
      case 1: w->FederKopf = 0.0, w->FederFuss = -1.0; break;
      case 2: w->FederKopf = 0.0, w->FederFuss = 0.0; break;
      case 3: w->EinspanngradKopf = 25.0, w->EinspanngradFuss = 60.0; break;
      case 4: w->FederKopf = 2.0, w->FederFuss = 10.0; break;
      default: break;
    }

    // Wall-head load: a permanent ceiling load of 45 kN/m, with H = 5 kN/m and M = 2 kNm/m.
    KellerwandLasten& l = w->Lasten;
    l.WandlastAnzahl = c[F_KOPFLAST] == 0 ? 0 : 1;
    l.Wandlast[0].V = 45.0;
    l.Wandlast[0].H = c[F_KOPFLAST] == 2 ? 5.0 : 0.0;
    l.Wandlast[0].M = c[F_KOPFLAST] == 2 ? 2.0 : 0.0;
    l.Wandlast[0].art = 2;

    // Surcharge: 10 kN/m² unbounded; a strip of 20 kN/m² from 0.5 to 2.0 m; a line load of
    // 10 kN/m as a strip of 0.1 m at 1.0 m.
    l.AuflastAnzahl = c[F_AUFLAST] == 0 ? 0 : 1;
    l.AuflastArt[0] = 3;
    l.AuflastTiefe[0] = 0.0;
    l.AuflastUnbegrenzt[0] = c[F_AUFLAST] == 1 ? 1 : 0;
    l.AuflastAnfang[0] = c[F_AUFLAST] == 1 ? 0.0 : c[F_AUFLAST] == 2 ? 0.5 : 1.0;
    l.AuflastEnde[0] = c[F_AUFLAST] == 1 ? -1.0 : c[F_AUFLAST] == 2 ? 2.0 : 1.1;
    l.AuflastWert[0] = c[F_AUFLAST] == 1 ? 10.0 : c[F_AUFLAST] == 2 ? 20.0 : 100.0;

    // Soil: sand (φ = 30°, γ = 18, γ' = 10); below 1.0 m a cohesive layer (φ = 25°, c = 5);
    // or the sand under a slope rising 1.0 m over 3.0 m behind a berm of 0.5 m.
    Bodenprofil& p = w->Bodenprofil;
    const double tiefe = h - w->Freihoehe;  // backfill height
    w->Schichtanzahl = c[F_BODEN] == 1 ? 2 : 1;
    Bodenschicht& s0 = p.schichten[0];
    s0.dicke = c[F_BODEN] == 1 ? 1.0 : 100.0;
    s0.phi = 30.0, s0.gamma = 18.0, s0.gamma_unter_wasser = 10.0, s0.kohaesion = 0.0;
    Bodenschicht& s1 = p.schichten[1];
    s1.dicke = 100.0;
    s1.phi = 25.0, s1.gamma = 19.0, s1.gamma_unter_wasser = 9.0, s1.kohaesion = 5.0;
    // (Level ground as the sheet writes it: no rise; a rise kept in the profile of a wall without
    // the slope ticked would still load the wall.)
    w->Boeschung = c[F_BODEN] == 2 ? 1 : 0;
    if (p.n_boeschungen >= 1)
      p.boeschungen[0] = c[F_BODEN] == 2 ? Boeschungsabschnitt{0.5, 3.0, 1.0, 18.4, 18.0, 0}
                                         : Boeschungsabschnitt{0.5, 100.0, 0.0, 18.4, 18.0, 0};

    // Ground water: none, half-way down the backfill, at ground level.
    w->Grundwasser = c[F_WASSER] == 0 ? 0 : 1;
    w->Wasserspiegel = c[F_WASSER] == 1 ? tiefe / 2.0 : 0.0;

    // The concrete's checks.
    StbBemop* o = w->Parameter.Stb;
    if (!Mauerwerk(norm) && o != nullptr) {
      if (c[F_ZWANG] == 0) o->din_erstriss_zwang = o->ec_erstriss_zwang = 3;
      o->din_rissnachweis = o->ec_rissnachweis = c[F_RISS];
      o->din_querschnittsausnutzung = o->ec_querschnittsausnutzung = c[F_BRAND];
    }

    // Masonry: the thin wall of units given by the masonry's strength f_k = 5.0 MN/m² (the
    // sample's), the thick one by the sample's strength class and mortar group (SFK 20, DM),
    // the strengths from the standard's tables.
    if (Mauerwerk(norm) && w->Parameter.Mw != nullptr && c[F_DICKE] == 1) w->Parameter.Mw->freie_parameter = 0;
  }

  // Calculates and reports the wall; the printed text of the report.
  std::string Report(Kellerwand* w) {
    EXPECT_EQ(Create_Wall_Report(w, 0), 0);
    markup = Read_File(dir / "W1_01.ZEV");
    return ZEV_Report_Text_Utf8(Parse(markup));
  }
  std::string markup;
};

bool Has(const std::string& l, const char* text) { return l.find(text) != std::string::npos; }

// The number after the first `key` of a line (blanks passed over); false when there is none.
bool Number_After(const std::string& l, const std::string& key, double* v) {
  const std::size_t k = l.find(key);
  if (k == std::string::npos) return false;
  const char* start = l.c_str() + k + key.size();
  char* end = nullptr;
  *v = std::strtod(start, &end);
  return end != start;
}

// The invariants below, each counted whenever a report gives it something to check: over all
// walls every one must have run (an invariant that no wall exercises cannot fail).
enum Invariante : int {
  I_NAN_INF,               // no "nan" or "inf"
  I_NEGATIVE_SIZE,         // no length, area or stiffness printed negative in running text
  I_UTILISATION_TEXT,      // no utilisation printed negative ("U = -1.000")
  I_UTILISATION_10,        // a utilisation of 10 or more printed as "U > 10", never as a number
  I_ECCENTRICITY_10,       // the planned eccentricity's utilisation of 10 or more as "Uk = ek / (d/3) > 10"
  I_NO_RATIO,              // a check without a ratio says why instead of a number
  I_UTILISATION_TABLE,     // no negative utilisation in a table by depth, none of 10 or more as a number
  I_UTILISATION_TABLE_10,  // a utilisation of 10 or more in a table as "> 10"
  I_TABLE_COLUMNS,         // every table column known by its head and unit, one cell per column
  I_TABLE_SUM,             // a table's A = A0 + ΔA and ρs = (Asi + Asa) / h
  I_TABLE_RATIO,           // a table's ratio = the quotient of its columns (U, Us, VEd/VRdmx)
  I_TABLE_UNDETERMINED,    // a shear-table row without VEd prints no value resting on it
  I_TABLE_NRD,             // the masonry table's NRd = φ t fd, φ ≤ 0 marked
  I_ROW_NOT_DESIGNABLE,    // a row without its area marked "nicht bemessbar", and only such a row
  I_RESTRAINT_SPRING,      // a partial restraint has a positive spring
  I_SPRING,                // a given spring is positive
  I_WALL_MINIMUM,          // the wall minimum is not nil and names its rule
  I_TABLE_SIZE,            // no negative size, resistance or strength in a table, θ within 0° ... 90°
  I_ERROR_REASON,          // ">>> Fehler" with its "Grund:"
  I_BENDING_REASON,        // the bending design named as the reason only where it printed no area
  I_NOT_DESIGNABLE,        // "nicht bemessbar" with a point that says why
  I_VERDICT,               // the closing verdict agrees with the checks at the points
  I_CONCRETE_REASON,       // a failed concrete closing says why
  I_MASONRY_REASON,        // a failed masonry closing names a failed check at its depth ("Grund:")
  I_SECOND_ORDER,          // a slender wall without second-order design says so in the closing
  I_MASONRY_UNPROVEN,      // a masonry wall with no stability check chosen is never called stable
  // (A plain wall beyond its admissible slenderness: no wall the sheets accept reaches it; its
  // closing is tested in check_sections_test.)
  I_CLOSING_TABLE,            // closing reinforcement = the largest of the summary table by depth
  I_CLOSING_POINTS,           // closing reinforcement = the largest of the check points
  I_CLOSING_ASB_DEPTH,        // a closing link area named with its depth stands there in the table
  I_CLOSING_FIRE,             // the fire utilisation of the closing governs the points'
  I_CLOSING_MASONRY,          // the masonry closing utilisation = the largest of the points
  I_HEAD_ALPHA,               // the head's αc = the material table's α
  I_DESIGN_STRENGTHS,         // fcd, fyd, ftd and fcm from the material table
  I_SHEAR_BLOCK,              // V_Rd,max (cot θ + tan θ) = b z α_c f_cd with the block's printed θ and z
  I_FCTM,                     // fctm = 0.30 fck^(2/3) (× η1 lightweight)
  I_ECM_DIN,                  // Ecm = αi 9500 fcm^(1/3) (× ηE lightweight)
  I_ECM_EC,                   // Ecm = 22000 (fcm/10)^0.3 (× ηE lightweight)
  I_ECM_LIGHTWEIGHT,          // a lightweight grade's Ecm with ηE
  I_MASONRY_FD,               // fd = η fk / γM
  I_MASONRY_HEAD,             // the head's masonry values = the material table's
  I_MASONRY_NRD,              // N_Rd = Φ t fd
  I_FVK_06,                   // fvk = fvk0 + 0.6 σ (DIN 1053-100, German annex; no cap)
  I_FVK_04,                   // fvk = fvk0 + 0.4 σ below the cap (recommended values)
  I_FVK_CAP,                  // fvk = 0.065 fb where the cap governs (recommended values)
  I_STANDARDS,                // the list of standards names only the standards used, in their edition
  I_STANDARDS_CITED,          // what the report cites stands in the list and the reverse
  I_STANDARDS_FK,             // fk taken from DIN 1053-100 lists DIN 1053-100
  I_ECCENTRICITY_NAMED,       // no planned-eccentricity check named under the recommended values
  I_DIAGRAM,                  // the masonry utilisation diagrams label ratios only
  I_ZERO_LOAD,                // a surcharge of no intensity is not drawn in the sketch
  I_SURCHARGE_LABEL,          // one label "qA" where a surcharge has intensity, drawn over a loaded strip
  I_CLOSING_FIRE_DEPTH,       // the closing fire utilisation = the check point's at the depth it names
  I_LIMIT_LOAD_NRD,           // the limit-load check's N_Rd = t fd / 3
  I_SHEAR_BLOCK_LIGHTWEIGHT,  // V_Rd,max of lightweight concrete with η1
  I_STANDARDS_EDITION,        // every standard of the list in the edition the program applies
  I_SHEAR_REASON,             // a point whose shear design failed names the shear design, not the bending
  I_MAX_REINFORCEMENT,    // the closing's depth beyond the largest reinforcement is a row marked "> max As"
  I_STRUT_ANGLE,          // θ within the standard's limits (lightweight, German annex with vertical links)
  I_LIGHTWEIGHT_ALPHA,    // lightweight concrete under DIN 1045-1 with α ≤ 0.75
  I_SHEAR_MINIMUM,        // where links are needed, the standard's minimum and a_sb at least it
  I_SHEAR_LINKS_VERDICT,  // a shear block with links never reads "VEd ≤ VRd,ct" and shows VEd > VRd,ct
  I_VRDCT,                // V_Rd,ct from the block's N_Ed and the term it names
  I_VRDCT_LC,             // lightweight concrete's V_Rd,ct with η1 and its constants, by v_min
  I_VRDCT_LC_RHO,         // the same by the ρl term
  I_GIVEN_ANGLE,          // a given strut angle the limits changed is said so in every block
  I_CODE_PAGE,            // no text written in UTF-8 and read as code page 850 ("fÃ¼r", "f├╝r")
  I_SHEAR_NO_LINKS_COMBINATION,  // without links the block's VEd/VRd,ct the largest of its depth
  I_SHEAR_ZERO_COMBINATION,      // VEd = 0: the block takes the least compressed N
  I_SHEAR_RATIO_LARGEST,         // the block's VEd/VRd,max the largest of its combinations
  I_SHEAR_LEVER_ARM,             // z "begrenzt" at its limit, an unmarked z below it
  I_SHEAR_LEVER_ARM_09D,         // the options' z = 0.9 d in every shear block and "aus" line
  I_SHEAR_MINIMUM_NOTE,          // "Mindestschubbewehrung maßgebend" exactly where asb = min asb > asbb
  I_CRACK_TABLE_STRESS,          // the crack table's σs is the crack check's
  I_CRACK_STRESS_LOAD,           // the crack check's σs = the stress check's on the same N, M and bars
  I_RESTRAINT_MINIMUM,           // one restraint minimum over the height
  I_THIN_WALL_LINKS,             // no links below 20 cm without "nicht bemessbar"
  I_ANNEX_LINES,                 // the annex lines name the design's shear rules
  I_PLATE_SHEAR,                 // masonry plate shear V_Rd = fvk Ac / (γM c)
  I_FCD_GAMMA_C,                 // fcd = α fck / γc within γc's rounding, high-strength grades
  I_EARTH_SURCHARGE,             // an unbounded surcharge's K = μ Kagh + (1 − μ) K0gh
  I_EARTH_COMPACTION,            // compaction: each share against its own earth pressure, over its range
  I_CRACK_DIAMETER,              // the crack check's limit diameter from its σs by the standard's formula
  I_SHEAR_RATIO_FIXED,           // one V_Rd,max for every combination: the ratio of the largest |V_Ed|
  I_STRESS_LAW,                  // the stress check's σc, σs by the concrete law the report names
  I_SURCHARGE_LABEL_FIRST,       // the label "qA" over the first surcharge drawn
  I_SLOPE_SURCHARGE,             // a surcharge on a slope applied or refused by name, never dropped
  I_NEW_WALL_GIVEN,              // a new wall prints no value as "eingegeben"
  I_GIVEN_K,                     // given K_gh, K_0h are the soil rows' coefficients
  I_USER_SET,                    // a user's own set named with its deviations, designed with its values
  I_STRIP_WEDGE,                 // a bounded strip's force at least K_V V of its load inside the wedge
  I_ACTIVE_MINIMUM,              // the active ordinate at least the minimum and the cohesive one
  I_AT_REST_INCLINATION,     // on level ground e_v = μ (active e_h) tan δa: the at-rest share uninclined
  I_COMPACTION_INCLINATION,  // the same for the compaction's shares
  I_MASONRY_SLENDERNESS,     // masonry beyond its slenderness limit never "gewährleistet"
  I_LIMIT_LOAD_CONDITIONS,   // no limit-load proof with a surcharge above 5 kN/m² or ground water
  I_CRACK_132,               // DIN 1045-1: the limit diameter by Table 20 and (132)
  I_SERVICE_SHEAR,           // the serviceability sections' design values: N and M, no V
  I_STRESS_MAX_RATIO,  // a stress check's raise within the maximum ratio of both faces, or "nicht möglich"
  I_MASONRY_FIRST_FAILURE,  // the masonry closing names the first failure without a ratio, else the largest U
  I_STRIP_SHARE,            // a bounded strip's force at least its share of the sliding wedge (own wedge)
  I_STRIP_LAYERED,          // the same in layered soil, by its least favourable layer
  I_SLOPE_WEDGE,            // a surcharge on a slope: its force the wedge's increase (own wedge)
  I_RESTRAINT_K,            // the restraint minimum's k by the options' choice and the thickness
  I_STATIC_COLUMN,          // the statically required area from its row's N, M, d, x, z
  I_CLOSING_FIRST_FAILURE,  // the concrete closing's first failure = the tables' first failing row
  I_CLOSING_GOVERNING,      // the closing's governing line: its depth and source hold the largest area
  I_SHEAR_MINIMUM_LINK_STEEL,  // the links' minimum by the links' own steel, not the longitudinal one
  I_RESTRAINT_TERMS,           // each face's restraint minimum from its printed terms
  I_RESTRAINT_TERMS_BENDING,   // the same where a face's k_c is a bending restraint's (below 1)
  I_RESTRAINT_SIGMA,           // each face's σ_s from the limit diameter of its own bars
  I_ECM_OLD_GRADE,             // an old grade's E_cm = E_b of DIN 1045 (7.88) Table 11
  I_SURCHARGE_K_BY_DEPTH,      // coefficients by depth: e_h = K_ph,cal q, K_ph,cal = μ K_ph + (1 − μ) K_0ph
  I_MEETING_STRIP,             // a load from its near edge at least the strip whose lines just meet, each share
  I_SLENDERNESS_COVERED,       // masonry "gewährleistet" only on a buckling check or a limit load that holds
  I_TABLE_HEAD_OVER_COLUMN,    // each head and unit of a table stands over its own column
  I_MAX_REINFORCEMENT_RATIO,   // max A_s = 0.08 A_c (DIN 1045-1), 0.04 A_c (EN 1992-1-1/NA) or the options' max ρ
  I_MAX_REINFORCEMENT_FIRST,   // the closing's depth beyond max A_s the first row beyond it, the zone's start
  I_FIRE_MOMENT_SIGN,          // the fire line's M_fi in the sign of its row's M_Ed
  I_FIRE_FACES,                // the fire line's A_si, A_sa the row's A_sfi,i, A_sfi,a, face by face
  I_DIAGRAM_LABEL,             // an earth-pressure diagram's label its table value rounded half away from zero
  I_EARTH_DEPTH_ROWS,          // a result point and a row of every result table at every depth of the earth summary
  I_ANZAHL
};
// The switches of the newer rules: each runs while its switch is on (a rule switched off is left
// out of the tally, so that a run with one off shows what that rule alone catches).
constexpr bool Strip_Wedge_Rule = true;             // bounded strips by the sliding wedge
constexpr bool Active_Minimum_Rule = true;          // the minimum earth pressure at every depth
constexpr bool Compaction_At_Rest_Rule = true;      // the compaction's at-rest share without δa
constexpr bool Masonry_Slenderness_Rule = true;     // the slenderness limit in the masonry verdict
constexpr bool Limit_Load_Conditions_Rule = true;   // every surcharge and ground water against the method
constexpr bool Crack_132_Rule = true;               // DIN 1045-1 (132)
constexpr bool Service_Shear_Rule = true;           // tall walls: the values of their own beam run
constexpr bool Masonry_Report_Order_Rule = true;    // the failed masonry closing by the report's order
constexpr bool Eingeschaltet(int k) {
  switch (k) {
    case I_STRIP_WEDGE: return Strip_Wedge_Rule;
    case I_ACTIVE_MINIMUM: return Active_Minimum_Rule;
    case I_COMPACTION_INCLINATION: return Compaction_At_Rest_Rule;
    case I_MASONRY_SLENDERNESS: return Masonry_Slenderness_Rule;
    case I_LIMIT_LOAD_CONDITIONS: return Limit_Load_Conditions_Rule;
    case I_CRACK_132: return Crack_132_Rule;
    case I_SERVICE_SHEAR: return Service_Shear_Rule;
    case I_MASONRY_FIRST_FAILURE: return Masonry_Report_Order_Rule;
    default: return true;
  }
}
const char* const Invariante_Namen[I_ANZAHL] = {
    "no nan or inf",
    "no negative size in the text",
    "no negative utilisation in the text",
    "a utilisation of 10 or more as \"U > 10\"",
    "the planned eccentricity's utilisation of 10 or more as \"> 10\"",
    "a check without a ratio says why",
    "no negative utilisation in a table, none of 10 or more as a number",
    "a utilisation of 10 or more in a table as \"> 10\"",
    "every table column known by its head and unit",
    "a table's A = A0 + dA and rho_s = (Asi + Asa) / h",
    "a table's ratio = the quotient of its columns",
    "a shear-table row without VEd prints no value resting on it",
    "the masonry table's NRd = phi t fd",
    "a row without its area marked \"nicht bemessbar\"",
    "a partial restraint's spring positive",
    "a given spring positive",
    "the wall minimum not nil, with its rule",
    "no negative size, resistance or strength in a table",
    "an error with its reason",
    "the bending design named only where it printed no area",
    "\"nicht bemessbar\" with a point that says why",
    "the closing verdict agrees with the points",
    "a failed concrete closing says why",
    "a failed masonry closing names its failed check",
    "second order missing named in the closing",
    "a masonry wall with no stability check chosen never called stable",
    "closing reinforcement = summary table",
    "closing reinforcement = check points",
    "closing link area at its named depth",
    "closing fire utilisation",
    "masonry closing utilisation",
    "head alpha_c = table alpha",
    "fcd, fyd, ftd, fcm from the table",
    "V_Rd,max (cot theta + tan theta) = b z alpha_c f_cd",
    "fctm = 0.30 fck^(2/3)",
    "Ecm = alpha_i 9500 fcm^(1/3)",
    "Ecm = 22000 (fcm/10)^0.3",
    "lightweight Ecm with eta_E",
    "fd = eta fk / gammaM",
    "the head's masonry values = the table's",
    "N_Rd = Phi t fd",
    "fvk = fvk0 + 0.6 sigma",
    "fvk = fvk0 + 0.4 sigma",
    "fvk = 0.065 fb at the cap",
    "the standards list names the standards used",
    "cited standards listed and listed ones cited",
    "fk from DIN 1053-100 listed",
    "no planned-eccentricity check named under the recommended values",
    "utilisation diagrams label ratios",
    "no surcharge of no intensity drawn",
    "one label qA over a loaded surcharge",
    "closing fire utilisation = the check point's at its depth",
    "limit-load N_Rd = t fd / 3",
    "lightweight V_Rd,max with eta_1",
    "every listed standard in its edition",
    "a shear failure names the shear design",
    "a row at the closing's depth beyond max As holds more",
    "theta within the standard's limits",
    "lightweight alpha <= 0.75 under DIN 1045-1",
    "the minimum shear reinforcement where links are needed",
    "a shear block with links shows VEd > VRd,ct",
    "V_Rd,ct from the block's N_Ed and its term",
    "lightweight V_Rd,ct with eta_1 by v_min",
    "lightweight V_Rd,ct with eta_1 by the rho_l term",
    "a given strut angle the limits changed is said so",
    "no UTF-8 text read as code page 850",
    "without links the block's VEd/VRd,ct the largest of its depth",
    "VEd = 0: the block takes the least compressed N",
    "the block's VEd/VRd,max the largest of the point",
    "z \"begrenzt\" at its limit, an unmarked z below it",
    "the options' z = 0.9 d in every shear block",
    "\"Mindestschubbewehrung massgebend\" exactly where asb = min asb > asbb",
    "the crack table's sigma_s is the crack check's",
    "the crack check's sigma_s = the stress check's on the same N, M, bars",
    "one restraint minimum over the height",
    "no links below 20 cm without \"nicht bemessbar\"",
    "the annex lines name the design's shear rules",
    "masonry plate shear V_Rd = fvk Ac / (gammaM c)",
    "fcd = alpha fck / gamma_c of a high-strength grade",
    "an unbounded surcharge's K = mu Kagh + (1 - mu) K0gh",
    "compaction: each share against its own earth pressure",
    "the limit diameter from the crack check's sigma_s",
    "one V_Rd,max at the point: the ratio of the largest |V_Ed|",
    "the stress check by the concrete law the report names",
    "the label qA over the first surcharge drawn",
    "a surcharge on a slope applied or refused, never dropped",
    "a new wall prints no value as given",
    "given K_gh, K_0h are the soil rows' coefficients",
    "a user's own set named with its deviations and designed with them",
    "a bounded strip's force at least K_V V of its load inside the sliding wedge",
    "the active ordinate at least K_agh,min sigma_v and the cohesive ordinate",
    "on level ground e_v = mu (active e_h) tan delta_a",
    "the compaction's e_v = mu max(e_vh, e_ah) tan delta_a on level ground",
    "masonry beyond its slenderness limit never \"gewaehrleistet\"",
    "no limit-load proof with a surcharge above 5 kN/m2 or ground water",
    "DIN 1045-1: the limit diameter by Table 20 and (132)",
    "the serviceability sections' design values: N and M, no V",
    "a stress check's A_si + A_sa within the maximum ratio, or \"nicht moeglich\"",
    "the masonry closing names the first failure without a ratio, else the largest U",
    "a bounded strip's force at least its share of the sliding wedge through the foot",
    "a strip in layered soil at least its share of the wedge in the least favourable layer",
    "a surcharge on a slope: its force down to each depth the trial wedge's increase",
    "the restraint minimum's k by the options' choice and the wall's thickness",
    "the statically required area from its row's N_Ed, M_Ed, d, x, z",
    "the concrete closing's first failure at the tables' first row \"nicht bemessbar\"",
    "the closing's governing line: its depth and source hold the largest area",
    "the links' minimum by the links' own steel",
    "each face's restraint minimum from its printed k_c k f_ct,eff A_ct / sigma_s",
    "the restraint minimum of a bending restraint from its printed terms",
    "each face's restraint sigma_s from the limit diameter of its own bars",
    "an old grade's E_cm = E_b of DIN 1045 (7.88) Table 11",
    "surcharge coefficients by depth: e_h = K_ph,cal q, K_ph,cal = mu K_ph + (1 - mu) K_0ph",
    "a load from its near edge at least the strip whose lines just meet, active and at-rest share",
    "masonry stable only by a check that takes its slenderness, else \"nicht nachgewiesen\" naming it",
    "each head and unit of a table over its own column",
    "max A_s = 0.08 A_c (DIN 1045-1), 0.04 A_c (EN 1992-1-1/NA) or the options' max rho",
    "the closing's depth beyond max A_s the first row beyond it",
    "the fire line's M_fi in the sign of its row's M_Ed",
    "the fire line's A_si, A_sa the row's A_sfi,i, A_sfi,a",
    "an earth-pressure diagram's label its table value rounded half away from zero",
    "a result row at every depth of the earth-pressure summary"};
// The walls on which each invariant ran (counted once a wall), and the invariants that ran on
// the wall in hand.
std::array<int, I_ANZAHL> Gezaehlt{};
std::array<bool, I_ANZAHL> In_Dieser_Wand{};
// The standards (matrix values of F_NORM) under which a masonry wall failed with its reason.
std::set<int> Mauerwerk_Versagt;
void Geprueft(Invariante i) { In_Dieser_Wand[i] = true; }
void Wand_Gezaehlt() {
  for (int k = 0; k < I_ANZAHL; ++k) Gezaehlt[k] += In_Dieser_Wand[k] ? 1 : 0;
  In_Dieser_Wand.fill(false);
}

// The printed report of one wall, as lines (a line the report broke to keep it at body size
// joined again), with what it is a report of.
struct Bericht {
  std::vector<std::string> lines;
  bool mauerwerk;
  int norm;
  // The wall's own options page: restraint induced outside the member (1) or within (0); -1
  // unknown. (The Eurocode's options do not print it.)
  int induziert = -1;
  // The method of the coefficients each surcharge's items carry (`beiwert_verfahren` of its
  // first item), by the surcharge's number from 0; empty where unknown.
  std::vector<int> verfahren{};
};

// The wall's thickness as the head prints it (cm); -1 where it does not.
double Wall_Thickness(const Bericht& b) {
  double v = 0.0;
  for (const std::string& l : b.lines)
    if (Number_After(l, "Wanddicke d = ", &v)) return v;
  return -1.0;
}

// ---- no failure code, no undetermined value printed as a result ------------------------------
// The cells of a table row: its words, a relation sign and the limit after it (" > 10", the
// utilisation of 10 or more) taken as one cell.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> w = Words(line), out;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if ((w[i] == ">" || w[i] == "≥") && i + 1 < w.size() && !Numbers(w[i + 1]).empty()) {
      out.push_back(w[i] + w[i + 1]);
      ++i;
    } else {
      out.push_back(w[i]);
    }
  }
  return out;
}

void Check_Printed_Values(const Bericht& b, std::vector<std::string>* faults) {
  static const std::regex nan_inf("(^|[ \t=(])[-+]?(nan|inf)([ \t)]|$)", std::regex::icase);
  // A length, an area, a diameter or a stiffness printed in running text: never negative.
  static const std::regex size("= -?[0-9.]+ (mm|cm|cm2/m|cm2/m2|MNm|MN/m)( |$|\\))");
  static const std::regex negative_size("= -[0-9.]+ (mm|cm|cm2/m|cm2/m2|MNm|MN/m)( |$|\\))");
  // A utilisation in running text ("Ausnutzung U = ", "Ausnutzung Uk = ek / (d/3) = ",
  // "Querkraftausnutzung VEd / VRd,max = ", "Ausnutzungsgrad μfi = "): a ratio, or for 10 and
  // more "U > 10", or no ratio with the reason; never a stored failure (−1) as a number.
  // (A number followed by " / " or " * " is a term of the quotient that gives the utilisation,
  // "μfi = NEd,fi / NRd = -35.67 / -58.85 = 0.606", a force and no utilisation.)
  static const std::regex utilisation_value("= -?[0-9]");
  static const std::regex negative_value("= -[0-9.]+(?![0-9.]| [*/])");
  static const std::regex ten("U[a-z]* (>|≥) 10");
  for (const std::string& l : b.lines) {
    if (std::regex_search(l, nan_inf)) faults->push_back("nan or inf printed: " + l);
    if (std::regex_search(l, size)) Geprueft(I_NEGATIVE_SIZE);
    if (std::regex_search(l, negative_size)) faults->push_back("negative size printed: " + l);
    // (A depth named on the line, "bei z = -0.43 m", is no utilisation.)
    static const std::regex depth("z = -?[0-9.]+ m");
    const std::string ohne_z = std::regex_replace(l, depth, "z");
    const bool utilisation = Has(l, "usnutzung");
    if (utilisation && std::regex_search(ohne_z, utilisation_value)) Geprueft(I_UTILISATION_TEXT);
    if (utilisation && std::regex_search(ohne_z, negative_value)) faults->push_back("negative utilisation printed: " + l);
    if (utilisation && std::regex_search(l, ten)) Geprueft(I_UTILISATION_10);
    // A utilisation of 10 or more is "U > 10" (the calculation keeps it as a failure without its
    // ratio; 10 itself also stands for a resistance of 0), never a number: the planned
    // eccentricity's "Uk = ek / (d/3) > 10" as the other masonry checks.
    static const std::regex ten_or_more("= [1-9][0-9]+\\.[0-9]*(?![0-9]| [*/])");
    static const std::regex eccentricity_ten("Uk = ek / \\(d/3\\) (>|≥) 10");
    if (utilisation && std::regex_search(l, eccentricity_ten)) Geprueft(I_ECCENTRICITY_10);
    if (utilisation && std::regex_search(ohne_z, ten_or_more))
      faults->push_back("a utilisation of 10 or more printed as a number: " + l);
    // A check without a ratio (no resistance, no compressed area, the eccentricity beyond its
    // limit) names why, "(φ ≤ 0)  ⇒  Nachweis kann nicht erbracht werden !", never a bare verdict.
    static const std::regex no_ratio("\\([^)]+\\)  ⇒  Nachweis kann nicht erbracht werden");
    if (Has(l, "kann nicht erbracht werden")) {
      Geprueft(I_NO_RATIO);
      if (!std::regex_search(l, no_ratio)) faults->push_back("a check that cannot be made, without its reason: " + l);
    }
    // A support with a restraint degree between hinge and clamp, or a given spring, has a
    // spring of some stiffness: never printed as 0 or below (a soft spring of 0.43 MNm too).
    double k = 0.0;
    if (Has(l, "Einspanngrad ") && Number_After(l, "D = ", &k)) {
      Geprueft(I_RESTRAINT_SPRING);
      if (k <= 0.0) faults->push_back("a partial restraint printed with a nil or negative spring: " + l);
    }
    if (Number_After(l, "Federsteifigkeit kD = ", &k)) {
      Geprueft(I_SPRING);
      if (k <= 0.0) faults->push_back("a spring printed as nil or negative: " + l);
    }
    // The wall's minimum reinforcement is never nil and names its rule (DIN 1045-1 13.7.1,
    // EN 1992-1-1 9.6.2 (1)).
    static const std::regex minimum("Mindestbewehrung min Asbi = (\\S+) cm2/m( \\(\\S+\\))?\\s+min Asba = (\\S+) cm2/m( \\(\\S+\\))?");
    std::smatch m;
    if (!b.mauerwerk && std::regex_search(l, m, minimum)) {
      Geprueft(I_WALL_MINIMUM);
      if (std::stod(m[1]) <= 0.0 || std::stod(m[3]) <= 0.0 || !m[2].matched || !m[4].matched)
        faults->push_back("the wall minimum nil or without its rule: " + l);
    }
  }
  if (!b.lines.empty()) Geprueft(I_NAN_INF);
}

// ---- the tables by depth: every column read by its head, its unit and its meaning -----------
// A table by depth is a head row, a unit row that opens with the depth's unit ("m") and rows
// that open with a depth. Heads of two words ("min asb", "max N", "zul NRd") are one column; a
// ratio of two like quantities ("VEd/VRdmx") prints no unit. Every column must be one of the
// known columns below with its unit, every row must have a cell for every column; what follows
// the last column is a marker ("> nicht bemessbar", "φ ≤ 0", "nicht geführt !"), never a number.
enum Spaltenart : int {
  S_TIEFE,          // the depth of the row
  S_WERT,           // a value of either sign (forces, moments, pressures, stresses, angles of a slope)
  S_NICHT_NEGATIV,  // a size, a resistance, a strength, a coefficient: never below 0 ("--" where none)
  S_WINKEL,         // the strut angle: 0° < θ < 90°
  S_AUSNUTZUNG,     // a utilisation: 0 ≤ U < 10, "> 10" for 10 and more, "--" where none
  S_VERHAELTNIS,    // a ratio without the rule of 10: never below 0
};
struct Spalte {
  const char* kopf;
  const char* einheit;  // "" for a ratio printed without a unit
  Spaltenart art;
};
const Spalte Spalten[] = {
    {"z", "m", S_TIEFE},
    // Earth pressure: Σ(γ h), the coefficients, the pressures and their angles.
    {"Σ(γ.h)", "kN/m²", S_NICHT_NEGATIV},
    {"Σ(γ.h)cal", "kN/m²", S_NICHT_NEGATIV},
    {"ccal", "kN/m²", S_NICHT_NEGATIV},
    {"Kagh", "-", S_NICHT_NEGATIV},
    {"Kagh,min", "-", S_NICHT_NEGATIV},
    {"K0gh", "-", S_NICHT_NEGATIV},
    {"Kach", "-", S_NICHT_NEGATIV},
    {"Kph", "-", S_NICHT_NEGATIV},
    {"K0ph", "-", S_NICHT_NEGATIV},
    {"Kph,cal", "-", S_NICHT_NEGATIV},
    {"ew", "kN/m²", S_NICHT_NEGATIV},
    {"eah", "kN/m²", S_WERT},
    {"eav", "kN/m²", S_WERT},
    {"eares", "kN/m²", S_WERT},
    {"e0h", "kN/m²", S_WERT},
    {"e0v", "kN/m²", S_WERT},
    {"e0res", "kN/m²", S_WERT},
    {"eh", "kN/m²", S_WERT},
    {"ev", "kN/m²", S_WERT},
    {"eres", "kN/m²", S_WERT},
    {"g", "kN/m2", S_WERT},
    {"δa", "°", S_WERT},
    {"δ0", "°", S_WERT},
    // Design forces.
    {"min N", "kN/m", S_WERT},
    {"max N", "kN/m", S_WERT},
    {"min V", "kN/m", S_WERT},
    {"max V", "kN/m", S_WERT},
    {"min M", "kNm/m", S_WERT},
    {"max M", "kNm/m", S_WERT},
    {"NEd", "kN/m", S_WERT},
    {"MEd", "kNm/m", S_WERT},
    {"NEk", "kN/m", S_WERT},
    {"MEk", "kNm/m", S_WERT},
    {"VEd", "kN/m", S_WERT},
    // Concrete: areas, the ratio, the section, crack widths and diameters, stresses.
    {"Asi", "cm2/m", S_NICHT_NEGATIV},
    {"Asa", "cm2/m", S_NICHT_NEGATIV},
    {"ρs", "%", S_NICHT_NEGATIV},
    {"As0i", "cm2/m", S_NICHT_NEGATIV},
    {"As0a", "cm2/m", S_NICHT_NEGATIV},
    {"ΔAsi", "cm2/m", S_NICHT_NEGATIV},
    {"ΔAsa", "cm2/m", S_NICHT_NEGATIV},
    {"Asbi", "cm2/m", S_NICHT_NEGATIV},
    {"Asba", "cm2/m", S_NICHT_NEGATIV},
    {"minAsi", "cm2/m", S_NICHT_NEGATIV},
    {"minAsa", "cm2/m", S_NICHT_NEGATIV},
    {"Asfii", "cm2/m", S_NICHT_NEGATIV},
    {"Asfia", "cm2/m", S_NICHT_NEGATIV},
    {"steAsi", "cm2/m", S_NICHT_NEGATIV},
    {"steAsa", "cm2/m", S_NICHT_NEGATIV},
    {"asb", "cm2/m2", S_NICHT_NEGATIV},
    {"asbb", "cm2/m2", S_NICHT_NEGATIV},
    {"min asb", "cm2/m2", S_NICHT_NEGATIV},
    {"d", "cm", S_NICHT_NEGATIV},
    {"x", "cm", S_NICHT_NEGATIV},
    {"z", "cm", S_NICHT_NEGATIV},
    {"wki", "mm", S_NICHT_NEGATIV},
    {"wka", "mm", S_NICHT_NEGATIV},
    {"dsi", "mm", S_NICHT_NEGATIV},
    {"dsa", "mm", S_NICHT_NEGATIV},
    {"σsi", "MN/m2", S_WERT},
    {"σsa", "MN/m2", S_WERT},
    {"σc", "MN/m2", S_WERT},
    {"zul NRd", "kN/m", S_WERT},
    // Concrete shear: resistances, the strut angle and the ratio to V_Rd,max.
    {"VRdct", "kN/m", S_NICHT_NEGATIV},
    {"VRd,c", "kN/m", S_NICHT_NEGATIV},
    {"VRdmx", "kN/m", S_NICHT_NEGATIV},
    {"θ", "°", S_WINKEL},
    {"VEd/VRdmx", "", S_VERHAELTNIS},
    // Masonry: utilisations, eccentricities, the reduction factor, resistances (N_Rd with the
    // sign of N_Ed), the shear strength.
    {"U", "-", S_AUSNUTZUNG},
    {"Us", "-", S_AUSNUTZUNG},
    {"Uk", "-", S_AUSNUTZUNG},
    {"ed", "cm", S_NICHT_NEGATIV},
    {"ek", "cm", S_NICHT_NEGATIV},
    {"φ", "-", S_WERT},
    {"NRd", "kN/m", S_WERT},
    {"VRd", "kN/m", S_NICHT_NEGATIV},
    {"fvk", "MN/m2", S_NICHT_NEGATIV},
    {"Uz", "-", S_AUSNUTZUNG},
    {"MzEd", "kNm/m", S_WERT},
    {"MzRd", "kNm/m", S_NICHT_NEGATIV},
    {"fx1", "MN/m²", S_NICHT_NEGATIV},
};

// A table read back: its columns and its rows, each row its cells by column and its marker.
struct Tabellenzeile {
  std::string text;
  std::map<std::string, std::string> zelle;  // by head (the second "z" of a table as "z (cm)")
  std::string marke;
};
struct Tabelle {
  std::vector<std::string> koepfe;
  std::vector<Tabellenzeile> zeilen;
  std::string abschnitt;  // the results section it stands in ("Rissnachweis (GZG)", ...), "" before any
  std::string titel;      // the line above its head row ("Erddruck aus Auflast 1 (p)", ...)
  bool Hat(const char* kopf) const { return std::find(koepfe.begin(), koepfe.end(), kopf) != koepfe.end(); }
};

// A cell's number ("3.82*": a footnote mark after it); false for "--", "> 10" and words.
bool Cell_Number(const std::string& c, double* v) {
  std::string t = c;
  if (!t.empty() && t.back() == '*') t.pop_back();
  if (t.empty()) return false;
  char* end = nullptr;
  *v = std::strtod(t.c_str(), &end);
  return end != t.c_str() && *end == '\0';
}
bool Undetermined(const std::string& c) { return c == "--" || c == "---"; }
bool Ten_Or_More(const std::string& c) { return c == ">10" || c == "≥10"; }

// The heads of a head row: words, two-word heads joined.
std::vector<std::string> Heads(const std::string& line) {
  const std::vector<std::string> w = Words(line);
  std::vector<std::string> out;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if ((w[i] == "min" || w[i] == "max" || w[i] == "zul") && i + 1 < w.size()) {
      out.push_back(w[i] + " " + w[i + 1]);
      ++i;
    } else {
      out.push_back(w[i]);
    }
  }
  return out;
}

// The words of a line where they stand: the first character and the one after the last,
// counted in characters (a symbol of two bytes is one), two-word heads ("min N") and a cell
// "> 10" joined as Heads and Cells join them.
struct Wortstelle {
  std::string wort;
  int von, bis;
};
std::vector<Wortstelle> Wortstellen(const std::string& line, bool koepfe) {
  std::vector<Wortstelle> w;
  int spalte = 0;
  for (std::size_t i = 0; i < line.size();) {
    if (line[i] == ' ') {
      ++i;
      ++spalte;
      continue;
    }
    Wortstelle x{"", spalte, spalte};
    while (i < line.size() && line[i] != ' ') {
      x.wort += line[i];
      if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++x.bis;
      ++i;
    }
    spalte = x.bis;
    w.push_back(x);
  }
  std::vector<Wortstelle> out;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const bool paar = koepfe ? (w[i].wort == "min" || w[i].wort == "max" || w[i].wort == "zul")
                             : (w[i].wort == ">" || w[i].wort == "≥") && !Numbers(w[i + 1 < w.size() ? i + 1 : i].wort).empty();
    if (paar && i + 1 < w.size()) {
      out.push_back({w[i].wort + (koepfe ? " " : "") + w[i + 1].wort, w[i].von, w[i + 1].bis});
      ++i;
    } else {
      out.push_back(w[i]);
    }
  }
  return out;
}

// A head stands over its column: it shares no character with another column's cells (from the
// first character of any row's cell to the last), and where it shares none with its own either,
// no other column's cells stand nearer to it. `koepfe`, `einheiten`: the head row and the unit
// row; `mit_einheit`: the columns that have a unit; `zeilen`: the rows.
void Check_Heads_Over_Columns(const std::string& koepfe, const std::string& einheiten,
                              const std::vector<bool>& mit_einheit, const std::vector<std::string>& zeilen,
                              std::vector<std::string>* faults) {
  const std::size_t n = mit_einheit.size();
  std::vector<int> von(n, INT_MAX), bis(n, INT_MIN);
  for (const std::string& z : zeilen) {
    const std::vector<Wortstelle> c = Wortstellen(z, false);
    for (std::size_t k = 0; k < n && k < c.size(); ++k) {
      von[k] = std::min(von[k], c[k].von);
      bis[k] = std::max(bis[k], c[k].bis);
    }
  }
  if (zeilen.empty() || von.back() == INT_MAX) return;
  const auto gemeinsam = [&](const Wortstelle& w, std::size_t k) {
    return std::max(0, std::min(w.bis, bis[k]) - std::max(w.von, von[k]));
  };
  const auto abstand = [&](const Wortstelle& w, std::size_t k) {
    return std::max({0, von[k] - w.bis, w.von - bis[k]});
  };
  const auto pruefen = [&](const Wortstelle& w, std::size_t k, const std::string& zeile) {
    Geprueft(I_TABLE_HEAD_OVER_COLUMN);
    for (std::size_t j = 0; j < n; ++j) {
      if (j == k) continue;
      if (gemeinsam(w, j) > 0 || (gemeinsam(w, k) == 0 && abstand(w, j) < abstand(w, k))) {
        faults->push_back("a table's \"" + w.wort + "\" (characters " + std::to_string(w.von) + " to " +
                          std::to_string(w.bis) + ") not over its column (characters " + std::to_string(von[k]) +
                          " to " + std::to_string(bis[k]) + ") but nearer another's (" + std::to_string(von[j]) +
                          " to " + std::to_string(bis[j]) + "): " + zeile + " / " + zeilen.front());
        return;
      }
    }
  };
  const std::vector<Wortstelle> h = Wortstellen(koepfe, true), u = Wortstellen(einheiten, false);
  std::size_t e = 0;
  for (std::size_t k = 0; k < n && k < h.size(); ++k) {
    pruefen(h[k], k, koepfe);
    if (mit_einheit[k] && e < u.size()) pruefen(u[e++], k, einheiten);
  }
}

// Every table by depth of the report, each cell checked by its column's meaning.
std::vector<Tabelle> Read_Tables(const Bericht& b, std::vector<std::string>* faults) {
  std::vector<Tabelle> out;
  bool in = false;
  std::vector<const Spalte*> spalten;
  std::string abschnitt;
  // The table in hand: its head and unit rows and its rows, its heads read against them at its end.
  std::string kopf_zeile, einheit_zeile;
  std::vector<std::string> zeilen;
  const auto abschliessen = [&] {
    std::vector<bool> mit;
    for (const Spalte* c : spalten) mit.push_back(c->einheit[0] != '\0');
    if (!zeilen.empty()) Check_Heads_Over_Columns(kopf_zeile, einheit_zeile, mit, zeilen, faults);
    zeilen.clear();
  };
  for (std::size_t i = 0; i < b.lines.size(); ++i) {
    const std::string& l = b.lines[i];
    if (l == "Biege- und Schubbemessung (GZT)" || l == "Rissnachweis (GZG)" || l == "Spannungsnachweis (GZG)")
      abschnitt = l;
    const std::vector<std::string> w = Cells(l);
    if (!w.empty() && w[0] == "m" && i > 0) {
      // The head row above: each head with its unit, a head without a unit where its column has none.
      const std::vector<std::string> heads = Heads(b.lines[i - 1]);
      abschliessen();
      spalten.clear();
      in = false;
      std::size_t u = 0;
      bool ok = !heads.empty();
      for (std::size_t k = 0; k < heads.size() && ok; ++k) {
        const Spalte* s = nullptr;
        bool known = false;
        for (const Spalte& c : Spalten) {
          if (heads[k] != c.kopf) continue;
          known = true;
          const bool ohne = c.einheit[0] == '\0';
          if ((ohne && s == nullptr) || (!ohne && u < w.size() && w[u] == c.einheit)) s = &c;
        }
        if (!known) {
          faults->push_back("a table column of no known meaning \"" + heads[k] + "\": " + b.lines[i - 1]);
          ok = false;
        } else if (s == nullptr) {
          faults->push_back("a table's head \"" + heads[k] + "\" with the unit \"" +
                            (u < w.size() ? w[u] : "") + "\", not its own: " + b.lines[i - 1] + " / " + l);
          ok = false;
        } else {
          if (s->einheit[0] != '\0') ++u;
          spalten.push_back(s);
        }
      }
      if (ok && (u != w.size() || spalten[0]->art != S_TIEFE)) {
        faults->push_back("a table's head row and unit row do not match: " + b.lines[i - 1] + " / " + l);
        ok = false;
      }
      if (!ok) continue;
      Geprueft(I_TABLE_COLUMNS);
      Tabelle t;
      t.abschnitt = abschnitt;
      if (i >= 2) t.titel = b.lines[i - 2];
      for (const Spalte* s : spalten) {
        std::string name = s->kopf;
        if (name == "z" && s->art != S_TIEFE) name = "z (cm)";
        t.koepfe.push_back(name);
      }
      out.push_back(t);
      in = true;
      kopf_zeile = b.lines[i - 1];
      einheit_zeile = l;
      continue;
    }
    double v = 0.0;
    if (!in || w.empty() || !Cell_Number(w[0], &v)) {
      if (in) abschliessen();
      in = false;
      continue;
    }
    Tabelle& t = out.back();
    if (w.size() < spalten.size()) {
      faults->push_back("a table row with fewer cells than columns: " + l);
      continue;
    }
    if (w.size() > spalten.size() && Cell_Number(w[spalten.size()], &v)) {
      faults->push_back("a table row with more cells than columns: " + l);
      continue;
    }
    zeilen.push_back(l);
    Tabellenzeile z{l, {}, {}};
    for (std::size_t k = spalten.size(); k < w.size(); ++k) z.marke += (k > spalten.size() ? " " : "") + w[k];
    for (std::size_t k = 0; k < spalten.size(); ++k) {
      const std::string& c = w[k];
      const Spalte& s = *spalten[k];
      z.zelle[t.koepfe[k]] = c;
      const bool number = Cell_Number(c, &v);
      if (!number && !Undetermined(c) && !(s.art == S_AUSNUTZUNG && Ten_Or_More(c))) {
        faults->push_back("a table cell \"" + c + "\" that is no number under " + s.kopf + ": " + l);
        continue;
      }
      if (!number) {
        if (s.art == S_AUSNUTZUNG && Ten_Or_More(c)) Geprueft(I_UTILISATION_TABLE_10);
        continue;
      }
      switch (s.art) {
        case S_NICHT_NEGATIV:
          Geprueft(I_TABLE_SIZE);
          if (v < 0.0)
            faults->push_back("negative " + std::string(s.kopf) + " [" + s.einheit + "] in a table: " + l);
          break;
        case S_WINKEL:
          Geprueft(I_TABLE_SIZE);
          if (v <= 0.0 || v >= 90.0)
            faults->push_back(std::string(s.kopf) + " outside 0° ... 90° in a table: " + l);
          break;
        case S_AUSNUTZUNG:
          Geprueft(I_UTILISATION_TABLE);
          if (v < 0.0) faults->push_back("negative " + std::string(s.kopf) + " in a table: " + l);
          if (v >= 10.0)
            faults->push_back("a utilisation of 10 or more printed as a number under " + std::string(s.kopf) +
                              ": " + l);
          break;
        case S_VERHAELTNIS:
          Geprueft(I_UTILISATION_TABLE);
          if (v < 0.0) faults->push_back("negative " + std::string(s.kopf) + " in a table: " + l);
          break;
        default: break;
      }
    }
    t.zeilen.push_back(z);
  }
  if (in) abschliessen();
  return out;
}

// The columns of a table row that belong together:
//   the total area = base + added (A_si = A_s0i + ΔA_si, both faces);
//   ρ_s = (A_si + A_sa) / h in % (A in cm²/m, h in cm);
//   U = N_Ed / N_Rd (masonry, N_Rd with the sign of N_Ed), U_s = |V_Ed| / V_Rd: a number where
//   the quotient is below 10, "> 10" at 10 and more; the concrete's V_Ed / V_Rd,max, the largest
//   over the point's combinations, at least the quotient of the combination shown;
//   a row of the concrete shear table without V_Ed (the point cannot be designed) prints no
//   value that rests on it ("--" for V_Rd,ct, θ, V_Rd,max and the ratio).
// Each printed with two decimals, a ratio with three.
void Check_Table_Rows(const std::vector<Tabelle>& tabellen, double h_cm, std::vector<std::string>* faults) {
  char t[400];
  for (const Tabelle& tab : tabellen) {
    for (const Tabellenzeile& z : tab.zeilen) {
      const auto value = [&](const char* kopf, double* v) {
        const auto it = z.zelle.find(kopf);
        return it != z.zelle.end() && Cell_Number(it->second, v);
      };
      double a = 0.0, a0 = 0.0, da = 0.0;
      for (const char* f : {"i", "a"}) {
        const std::string as = std::string("As") + f, as0 = std::string("As0") + f,
                          das = std::string("ΔAs") + f;
        if (!value(as.c_str(), &a) || !value(as0.c_str(), &a0) || !value(das.c_str(), &da)) continue;
        Geprueft(I_TABLE_SUM);
        if (std::fabs(a - (a0 + da)) > 0.0151) {
          std::snprintf(t, sizeof t, "%s = %.2f, but %s + %s = %.2f + %.2f: %s", as.c_str(), a, as0.c_str(),
                        das.c_str(), a0, da, z.text.c_str());
          faults->push_back(t);
        }
      }
      double asi = 0.0, asa = 0.0, rho = 0.0;
      if (h_cm > 0.0 && value("Asi", &asi) && value("Asa", &asa) && value("ρs", &rho)) {
        Geprueft(I_TABLE_SUM);
        if (std::fabs(rho - (asi + asa) / h_cm) > 0.01 / h_cm + 0.0051) {
          std::snprintf(t, sizeof t, "ρs = %.2f %%, but (Asi + Asa) / h = %.4f %%: %s", rho,
                        (asi + asa) / h_cm, z.text.c_str());
          faults->push_back(t);
        }
      }
      const struct {
        const char* ratio;
        const char* num;
        const char* den;
      } ratios[] = {{"U", "NEd", "NRd"}, {"Us", "VEd", "VRd"}, {"Uz", "MzEd", "MzRd"}, {"VEd/VRdmx", "VEd", "VRdmx"}};
      for (const auto& r : ratios) {
        if (!tab.Hat(r.ratio) || !tab.Hat(r.num) || !tab.Hat(r.den)) continue;
        double u = 0.0, n = 0.0, d = 0.0;
        const std::string& cell = z.zelle.at(r.ratio);
        if (!value(r.num, &n) || !value(r.den, &d)) continue;
        if (std::fabs(d) < 0.005) {
          // No resistance: no ratio ("--", "> 10").
          if (value(r.ratio, &u) && std::fabs(n) > 0.005)
            faults->push_back(std::string(r.ratio) +
                              " printed as a number over a resistance of 0: " + z.text);
          continue;
        }
        const double q = std::fabs(n / d);
        const double tol = 0.0005 + 0.005 / std::fabs(d) * (1.0 + q);
        if (Ten_Or_More(cell)) {
          Geprueft(I_TABLE_RATIO);
          if (q < 10.0 - tol * 10.0)
            faults->push_back(std::string(r.ratio) + " \"> 10\" where |" + r.num + " / " + r.den +
                              "| < 10: " + z.text);
          continue;
        }
        if (!value(r.ratio, &u)) continue;
        Geprueft(I_TABLE_RATIO);
        // N_Rd has the sign of N_Ed: their quotient is never negative. The concrete's
        // V_Ed / V_Rd,max is the largest over the point's combinations, V_Ed and V_Rd,max beside
        // it those of the combination shown: never below their quotient.
        const bool largest = std::string(r.ratio) == "VEd/VRdmx";
        if ((largest ? u < q - tol : std::fabs(u - q) > tol) ||
            (std::string(r.ratio) == "U" && n / d < -0.0005)) {
          std::snprintf(t, sizeof t, "%s = %s, but %s / %s = %.3f / %.3f = %.4f: %s", r.ratio, cell.c_str(),
                        r.num, r.den, n, d, n / d, z.text.c_str());
          faults->push_back(t);
        }
      }
      // A row whose area cannot be computed says so ("> nicht bemessbar"), and only such a row.
      if (tab.Hat("Asi") && tab.Hat("Asa")) {
        const bool open = Undetermined(z.zelle.at("Asi")) || Undetermined(z.zelle.at("Asa"));
        const bool marked = Has(z.marke, "nicht bemessbar");
        if (open || marked) Geprueft(I_ROW_NOT_DESIGNABLE);
        if (open && !marked) faults->push_back("a row without its area, not marked \"nicht bemessbar\": " + z.text);
        if (marked && !open) faults->push_back("a row marked \"nicht bemessbar\" with its areas: " + z.text);
      }
      if (tab.Hat("VEd/VRdmx") && z.zelle.count("VEd") && Undetermined(z.zelle.at("VEd"))) {
        Geprueft(I_TABLE_UNDETERMINED);
        for (const char* k : {"VRdct", "VRd,c", "θ", "VRdmx", "VEd/VRdmx"})
          if (z.zelle.count(k) && !Undetermined(z.zelle.at(k)))
            faults->push_back(std::string("a shear-table row without VEd prints ") + k + " = " +
                              z.zelle.at(k) + ": " + z.text);
      }
    }
  }
}

// ---- every failure names its reason where it failed ------------------------------------------
// The point sections of the checks: from a heading "Nachweise ..." (concrete) or
// "Standsicherheitsnachweise ..." / "Knicksicherheitsnachweis ..." / "Grenzlastnachweis ..."
// (masonry) to the next one or the closing summary.
struct Abschnitt {
  std::string titel;
  std::vector<std::string> lines;
};
bool Is_Point_Heading(const std::string& l) {
  return l.rfind("Nachweise am ", 0) == 0 || l.rfind("Nachweise bei z", 0) == 0 ||
         l.rfind("Standsicherheitsnachweise ", 0) == 0 || l.rfind("Knicksicherheitsnachweis ", 0) == 0 ||
         l.rfind("Grenzlastnachweis ", 0) == 0 || l.rfind("Maßgebender Nachweis", 0) == 0;
}
bool Is_Closing(const std::string& l) {
  return Has(l, "maximale Bewehrung  A") || Has(l, "gewährleistet") || Has(l, "maximale Ausnutzung U") ||
         Has(l, "schlankes Bauteil:") || l == "Vorschriften";
}
std::vector<Abschnitt> Point_Sections(const std::vector<std::string>& lines) {
  std::vector<Abschnitt> out;
  bool in = false;
  for (const std::string& l : lines) {
    if (Is_Point_Heading(l)) {
      out.push_back({l, {}});
      in = true;
      continue;
    }
    if (in && Is_Closing(l)) in = false;
    if (in) out.back().lines.push_back(l);
  }
  return out;
}
// The closing summary: from its first line to the list of standards.
std::vector<std::string> Closing(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  bool in = false;
  for (const std::string& l : lines) {
    if (l == "Vorschriften") break;
    if (!in && (Has(l, "maximale Bewehrung  A") || Has(l, "gewährleistet") || Has(l, "maximale Ausnutzung U") ||
                Has(l, "schlankes Bauteil:") || Has(l, "Standsicherheit   nicht   nachgewiesen"))) {
      // The closing summary stands after the last point section.
      in = true;
    }
    if (in) out.push_back(l);
  }
  return out;
}

// A printed check that failed at a point (the masonry checks' words).
bool Failed_Check(const std::string& l) {
  return Has(l, "nicht erbracht werden") || Has(l, "Nachweis nicht erfüllt") || Has(l, "nicht zugelassen") ||
         Has(l, "kann nicht berechnet werden") || Has(l, ">>> Fehler") || Has(l, "Höchstwert überschritten");
}

// Whether a point section at depth `z` (its heading "... (z = 1.00 m)" or "... bei z = 1.00 m")
// printed the masonry check `check` ("Nachweis für Schubbeanspruchung", "Knicksicherheitsnachweis")
// as failed: the heading or a line names the check, and a failed line follows before the next check.
bool Masonry_Check_Failed_At(const std::vector<Abschnitt>& points, const std::string& check, const std::string& z) {
  static const std::regex depth("z = (-?[0-9.]+) m");
  // The limit-load method outside its conditions: its point at that depth refused them.
  const bool voraussetzungen = check == "Voraussetzungen des Grenzlastnachweises";
  for (const Abschnitt& p : points) {
    std::smatch m;
    const bool tiefe = std::regex_search(p.titel, m, depth);
    // (The point below the ceiling names no depth: it stands at the head.)
    if (voraussetzungen && p.titel.rfind("Grenzlastnachweis ", 0) == 0 && (!tiefe || m[1].str() == z))
      for (const std::string& l : p.lines)
        if (Has(l, "Voraussetzungen zur Durchführung dieses Nachweises sind NICHT erfüllt")) return true;
    if (!tiefe || m[1].str() != z) continue;
    bool in = Has(p.titel, check.c_str());
    for (const std::string& l : p.lines) {
      if (Has(l, check.c_str())) in = true;
      else if (in && Has(l, "Nachweis") && !Failed_Check(l) && l.find_first_not_of(' ') <= 2 && !Has(l, "⇒")) in = false;
      if (in && Failed_Check(l)) return true;
    }
  }
  return false;
}

void Check_Reasons(const Bericht& b, const std::vector<Tabelle>& tabellen, std::vector<std::string>* faults) {
  const std::vector<Abschnitt> points = Point_Sections(b.lines);
  // Each "nicht ermittelbar" error at a point is followed by its reason, and the reason is the
  // check that failed: "the bending design is not possible here" only where the bending design
  // printed no area.
  for (const Abschnitt& p : points) {
    bool designed = false;
    for (std::size_t i = 0; i < p.lines.size(); ++i) {
      const std::string& l = p.lines[i];
      if (Has(l, "Gesamtbewehrung Asi =") || (Has(l, "statisch erforderliche Bewehrung Asbi =") && !Has(l, "--")))
        designed = true;
      // A value that "cannot be computed" says why. (No report prints such a line now: the
      // limit-load check without a soil weight has N_lim,d = 0. Kept as a guard, not counted.)
      if (Has(l, "kann nicht berechnet werden") && !Has(l, "(")) {
        if (i + 1 >= p.lines.size() || !Has(p.lines[i + 1], "Grund:"))
          faults->push_back(p.titel + ": a value that cannot be computed, without the reason: " + l);
      }
      if (!Has(l, ">>> Fehler")) continue;
      Geprueft(I_ERROR_REASON);
      if (i + 1 >= p.lines.size() || p.lines[i + 1].find("Grund:") == std::string::npos) {
        faults->push_back(p.titel + ": error without its reason: " + l);
        continue;
      }
      if (Has(p.lines[i + 1], "Biegebemessung (GZT) ist hier nicht möglich")) Geprueft(I_BENDING_REASON);
      if (designed && Has(p.lines[i + 1], "Biegebemessung (GZT) ist hier nicht möglich"))
        faults->push_back(p.titel + ": the reason names the bending design, which printed its area: " + p.lines[i + 1]);
    }
    // Where the bending block's only reason is the shear design (the bending itself found its
    // strains: no reason of its own), no later block of the point names the bending design as
    // not possible: the failure is one in shear.
    std::vector<std::string> bending_reasons;
    bool in_bending = false;
    for (const std::string& l : p.lines) {
      if (l.rfind("Biegebemessung (GZT)", 0) == 0)
        in_bending = true;
      else if (!l.empty() && l[0] != ' ')
        in_bending = false;
      if (in_bending && Has(l, "Grund: ")) bending_reasons.push_back(l);
    }
    const auto shear_reason = [](const std::string& l) {
      return Has(l, "Querkraftbemessung (GZT) ist hier nicht möglich") ||
             Has(l, "Querkraftbewehrung erforderlich, doch");
    };
    if (!bending_reasons.empty() &&
        std::all_of(bending_reasons.begin(), bending_reasons.end(), shear_reason)) {
      Geprueft(I_SHEAR_REASON);
      for (const std::string& l : p.lines)
        if (Has(l, "Grund: die Biegebemessung (GZT) ist hier nicht möglich")) {
          faults->push_back(
              p.titel +
              ": the bending design named as not possible where only the shear design failed: " + l);
          break;
        }
    }
  }
  // "nicht bemessbar" (the calculation's message, the table rows) names where: a check point
  // at a depth of a row marked so says why (an error with its reason), not a point elsewhere.
  static const std::regex point_depth("z = (-?[0-9.]+) m");
  std::set<std::string> not_designable_depths;
  bool not_designable = false;
  for (const std::string& l : b.lines) {
    const std::vector<std::string> w = Words(l);
    if (Has(l, "nicht bemessbar")) not_designable = true;
    if (w.size() > 3 && Has(l, "> nicht bemessbar") && !Numbers(w[0]).empty())
      not_designable_depths.insert(w[0]);
  }
  const auto says_why_at = [&](const std::set<std::string>& depths) {
    for (const Abschnitt& p : points) {
      std::smatch m;
      if (!std::regex_search(p.titel, m, point_depth) || !depths.count(m[1].str())) continue;
      for (std::size_t i = 0; i + 1 < p.lines.size(); ++i)
        if (Has(p.lines[i], ">>> Fehler") && Has(p.lines[i + 1], "Grund: ")) return true;
    }
    return false;
  };
  if (not_designable) {
    Geprueft(I_NOT_DESIGNABLE);
    if (not_designable_depths.empty())
      faults->push_back("\"nicht bemessbar\" without a row of a table by depth marked so");
    else if (!says_why_at(not_designable_depths))
      faults->push_back("\"nicht bemessbar\" at z = " + *not_designable_depths.begin() + " ... " +
                        *not_designable_depths.rbegin() + " m, but no check point of those depths says why");
  }
  // The closing summary's verdict agrees with the points, and a failure names its reason.
  const std::vector<std::string> closing = Closing(b.lines);
  bool failed = false;
  std::string first_failure;
  // (A limit-load point outside the method's conditions proves nothing: where the wall rests on
  // that method alone, it is the reason of a failed verdict.)
  bool verweigert = false;
  for (const Abschnitt& p : points)
    for (const std::string& l : p.lines) {
      if (Failed_Check(l) && !failed) failed = true, first_failure = p.titel + ": " + l;
      verweigert = verweigert || (p.titel.rfind("Grenzlastnachweis ", 0) == 0 &&
                                  Has(l, "Voraussetzungen zur Durchführung dieses Nachweises sind NICHT erfüllt"));
    }
  bool verdict_failed = false, verdict_sound = false, verdict_unproven = false;
  // Masonry: the checks the options chose, listed under "Mauerwerksnachweise:"; the compression,
  // bending, shear and buckling checks ("Standsicherheitsnachweise") and the limit load check
  // the wall's stability, the planned eccentricities only its serviceability.
  bool stability_chosen = !b.mauerwerk, buckling_chosen = false;
  for (std::size_t i = 0, in = 0; b.mauerwerk && i < b.lines.size(); ++i) {
    const std::string& l = b.lines[i];
    if (l.rfind("Mauerwerksnachweise:", 0) == 0) in = 1;
    else if (in && l.rfind("Materialdaten", 0) == 0) break;
    else if (in && (Has(l, "Standsicherheitsnachweise") || Has(l, "Grenzlastnachweis"))) stability_chosen = true;
    else if (in && Has(l, "Nachweis der Knicksicherheit")) buckling_chosen = true;
  }
  // Only a check that takes the wall's slenderness shows a masonry wall stable (EN 1996-1-1,
  // 6.1.2.2 with Annex G; DIN 1053-100, 9.9.2): a buckling block printed, or a limit-load point
  // that printed its utilisation (the method within its conditions).
  bool buckling_printed = false, limit_load_holds = false;
  for (const Abschnitt& p : points) {
    buckling_printed = buckling_printed || p.titel.rfind("Knicksicherheitsnachweis ", 0) == 0;
    for (const std::string& pl : p.lines)
      limit_load_holds = limit_load_holds || (p.titel.rfind("Grenzlastnachweis ", 0) == 0 && Has(pl, "Ausnutzung U ="));
  }
  if (b.mauerwerk)
    for (const std::string& l : closing)
      if (Has(l, "Standsicherheit gewährleistet") || Has(l, "Standsicherheit: maximale Ausnutzung")) {
        Geprueft(I_SLENDERNESS_COVERED);
        if (!buckling_printed && !limit_load_holds)
          faults->push_back("masonry called stable without a buckling check or a limit load that holds: " + l);
      }
  for (std::size_t i = 0; i < closing.size(); ++i) {
    const std::string& l = closing[i];
    if (Has(l, "nicht   nachgewiesen")) {
      verdict_unproven = true;
      // The limit-load method standing for the stability proves nothing where its conditions are
      // not met: the next line names the point that refused it.
      static const std::regex refused("^\\s*Grund: (Voraussetzungen des Grenzlastnachweises) bei z = (-?[0-9.]+) m nicht erfüllt");
      std::smatch m;
      const std::string next = i + 1 < closing.size() ? closing[i + 1] : std::string();
      // A head load with a moment refuses the method whatever else is chosen, but the buckling
      // check: the reason names the load and its moment as a refusing point printed them.
      static const std::regex moment("^\\s*Grund: (Wandkopflast [0-9]+.*? mit Moment M = -?[0-9.]+ kNm/m)[:;]");
      bool printed_moment = false;
      if (std::regex_search(next, m, moment))
        for (const Abschnitt& p : points)
          for (const std::string& pl : p.lines)
            printed_moment = printed_moment || (p.titel.rfind("Grenzlastnachweis ", 0) == 0 &&
                                                Has(pl, (m[1].str() + " (keine zentrische Auflast)").c_str()));
      // (A wall without a point of the method: its refusal printed under a heading without a depth.)
      static const std::regex refused_wall("^\\s*Grund: Voraussetzungen des Grenzlastnachweises nicht erfüllt");
      const bool names_method = std::regex_search(next, refused) || std::regex_search(next, moment) ||
                                std::regex_search(next, refused_wall);
      const bool by_method =
          verweigert && (printed_moment ||
                         (std::regex_search(next, m, refused) && Masonry_Check_Failed_At(points, m[1].str(), m[2].str())) ||
                         (std::regex_search(next, refused_wall) &&
                          Masonry_Check_Failed_At(points, "Voraussetzungen des Grenzlastnachweises", "")));
      // No check that takes the slenderness ran: the reason names the buckling check as not chosen
      // (the options list none) or not carried out (no buckling block), and no limit-load point
      // holds.
      std::string reason;
      for (std::size_t k = i + 1; k < closing.size() && !Has(closing[k], "maximale Ausnutzung U"); ++k)
        reason += closing[k] + " ";
      // (A buckling length of 0 switches the check off: the options then list none.)
      const bool names_not_chosen = Has(reason, "kein Knicksicherheitsnachweis gewählt") ||
                                    Has(reason, "Knicksicherheitsnachweis (nicht gewählt)") ||
                                    Has(reason, "vorgegebene Knicklänge hk = 0)");
      const bool names_not_made = Has(reason, "kein Knicksicherheitsnachweis geführt") ||
                                  Has(reason, "Knicksicherheitsnachweis (nicht geführt)");
      const bool by_slenderness = !buckling_printed && !limit_load_holds &&
                                  (buckling_chosen ? names_not_made : names_not_chosen);
      if (stability_chosen) Geprueft(I_SLENDERNESS_COVERED);
      if (stability_chosen && (!by_slenderness || (names_method && !by_method)))
        faults->push_back("stability \"nicht nachgewiesen\" though a check of it was chosen: " + l + " / " + reason);
      continue;
    }
    if (Has(l, "nicht   gewährleistet") || Has(l, "nicht gewährleistet")) {
      verdict_failed = true;
      // Concrete: the lines after it say why, each naming the check that failed and where: the
      // design not possible (a check point at a depth of a row marked "nicht bemessbar" says
      // why), the reinforcement beyond its largest value at a depth (a row of that depth marked
      // "> max As"), the slenderness beyond its limit (the slenderness block says so).
      if (!b.mauerwerk) {
        int reasons = 0;
        for (std::size_t k = i + 1; k < closing.size(); ++k) {
          const std::string& r = closing[k];
          if (Has(r, "Die Bemessung ist an mindestens einer Stelle nicht möglich")) {
            ++reasons;
            Geprueft(I_CONCRETE_REASON);
            if (not_designable_depths.empty() || !says_why_at(not_designable_depths))
              faults->push_back(
                  "the closing says the design is not possible, but no row is \"nicht bemessbar\" at a "
                  "check point that says why: " +
                  r);
          } else if (Has(r, "Bewehrung über dem Höchstwert")) {
            // A row of a table by depth at the depth it names holds A_si + A_sa above max A_s.
            ++reasons;
            static const std::regex where("Ac = ([0-9.]+) cm2/m .*bei z = (-?[0-9.]+) m ab GOK");
            std::smatch m;
            bool above = false;
            if (std::regex_search(r, m, where)) {
              const double max_as = std::stod(m[1]);
              for (const Tabelle& t : tabellen)
                for (const Tabellenzeile& z : t.zeilen) {
                  double asi = 0.0, asa = 0.0;
                  if (!z.zelle.count("Asi") || z.zelle.at("z") != m[2].str() ||
                      !Cell_Number(z.zelle.at("Asi"), &asi) || !Cell_Number(z.zelle.at("Asa"), &asa))
                    continue;
                  Geprueft(I_MAX_REINFORCEMENT);
                  above = above || asi + asa > max_as + 0.01;
                }
            }
            if (!above)
              faults->push_back(
                  "the closing's reinforcement beyond its largest value at a depth where no row holds "
                  "more: " +
                  r);
          } else if (Has(r, "Zulässige Schlankheit überschritten")) {
            ++reasons;
            Geprueft(I_CONCRETE_REASON);
            bool said = false;
            for (const std::string& t : b.lines)
              said = said || Has(t, "zulässige Schlankheit überschritten!");
            if (!said) faults->push_back("the closing names the slenderness, the results do not: " + r);
          }
        }
        if (reasons == 0)
          faults->push_back("closing verdict without a reason that names the failed check: " + l);
        // And every failure the results print is named: the design not possible where a row is
        // "nicht bemessbar", the largest reinforcement where a point exceeds it.
        bool names_design = false, names_max = false, exceeds = false;
        for (std::size_t k = i + 1; k < closing.size(); ++k) {
          names_design = names_design || Has(closing[k], "Die Bemessung ist an mindestens einer Stelle nicht möglich");
          names_max = names_max || Has(closing[k], "Bewehrung über dem Höchstwert");
        }
        for (const Abschnitt& p : points)
          for (const std::string& pl : p.lines) exceeds = exceeds || Has(pl, ">>> Höchstwert überschritten");
        if (!not_designable_depths.empty() || exceeds) Geprueft(I_CONCRETE_REASON);
        if (!not_designable_depths.empty() && !names_design)
          faults->push_back("rows \"nicht bemessbar\", but the closing does not say the design is not possible: " + l);
        if (exceeds && !names_max)
          faults->push_back("a point beyond the largest reinforcement, but the closing does not name it: " + l);
      }
      // Masonry: the next line gives the reason, "Grund: <check> bei z = <z> m nicht erfüllt"
      // (a point at that depth printed that check as failed) or, where the calculation kept
      // no governing check, its general reason.
      if (b.mauerwerk && Has(l, "Standsicherheit")) {
        Geprueft(I_MASONRY_REASON);
        Mauerwerk_Versagt.insert(b.norm);
        static const std::regex grund("^\\s*Grund: \\S");
        static const std::regex grund_bei("^\\s*Grund: (.+) bei z = (-?[0-9.]+) m nicht erfüllt");
        std::smatch m;
        const std::string next = i + 1 < closing.size() ? closing[i + 1] : std::string();
        // A general reason ("mindestens ein Nachweis ist nicht erfüllt") names no check: only
        // where the calculation itself failed ("Fehler bei der Berechnung", s. Fehlerliste).
        if (!std::regex_search(next, grund)) {
          faults->push_back("failed masonry closing without its reason (\"Grund: ...\"): " + l + " / " + next);
        } else if (!std::regex_search(next, m, grund_bei) &&
                   !Has(next, "Fehler bei der Berechnung der Nachweise") &&
                   !(!stability_chosen && Has(next, "kein Nachweis geführt"))) {
          faults->push_back("failed masonry closing whose reason names no failed check and its depth: " +
                            next);
        } else if (m.size() > 2 && m[0].matched && !Masonry_Check_Failed_At(points, m[1].str(), m[2].str())) {
          faults->push_back("the closing's reason names no check that failed at a point of that depth: " + next);
        }
      }
    } else if (Has(l, "gewährleistet") || Has(l, "maximale Bewehrung  A")) {
      verdict_sound = true;
    }
  }
  if (!verdict_failed && !verdict_sound && !verdict_unproven) faults->push_back("no closing summary");
  if (verdict_failed || verdict_sound) Geprueft(I_VERDICT);
  if (!stability_chosen) {
    Geprueft(I_MASONRY_UNPROVEN);
    if (verdict_sound) faults->push_back("a masonry wall with no check of its stability chosen is called stable");
  }
  // A slender wall that the design did not take by second-order theory (the slenderness block
  // says so) is not designed completely: its closing says so (DIN 1045-1, 8.6.3; EN 1992-1-1,
  // 5.8.3.1), never a bare "maximale Bewehrung".
  bool second_order_missing = false, closing_says_so = false;
  for (const std::string& l : b.lines)
    if (Has(l, "Bemessung nach Theorie II. Ord. erforderlich!")) second_order_missing = true, Geprueft(I_SECOND_ORDER);
  for (const std::string& l : closing)
    if (Has(l, "Theorie II. Ordnung erforderlich, hier nicht durchgeführt")) closing_says_so = true;
  if (second_order_missing && !verdict_failed && !closing_says_so)
    faults->push_back("slender wall without second-order design, but the closing summary does not say so");
  // (With no check of stability chosen and none run, "nicht gewährleistet" says only that.)
  if (verdict_failed && !failed && !verweigert && stability_chosen)
    faults->push_back("\"nicht gewährleistet\" but no point names a failed check");
  if (verdict_sound && failed) faults->push_back("the closing summary is sound although a check failed at " + first_failure);
}

// ---- the closing summary is the governing value of the printed points ------------------------
void Check_Closing_Summary(const Bericht& b, std::vector<std::string>* faults) {
  const std::vector<std::string> closing = Closing(b.lines);
  const std::vector<Abschnitt> points = Point_Sections(b.lines);
  if (!b.mauerwerk) {
    // "maximale Bewehrung Asi = .. Asa = .. asb = .." is the largest row of the summary table by
    // depth ("Zusammenfassung", every result point) and the largest of the check points'
    // summaries.
    std::array<double, 3> table_max{-1.0, -1.0, -1.0}, point_max{-1.0, -1.0, -1.0}, summary{};
    bool has_summary = false, has_table = false;
    static const std::regex point_line("^\\s*Bewehrung Asi = (\\S+) cm2/m\\s+Asa = (\\S+) cm2/m\\s+asb = (\\S+)");
    static const std::regex closing_line("maximale Bewehrung\\s+Asi = (\\S+) cm2/m\\s+Asa = (\\S+) cm2/m\\s+asb = (\\S+)");
    for (const Abschnitt& p : points)
      for (const std::string& l : p.lines) {
        std::smatch m;
        if (!std::regex_search(l, m, point_line)) continue;
        for (int k = 0; k < 3; ++k) point_max[k] = std::max(point_max[k], std::stod(m[k + 1]));
      }
    // (the rows of the summary table by depth: z, A_si, A_sa, a_sb)
    std::vector<std::vector<double>> table_rows;
    for (std::size_t i = 0; i + 1 < b.lines.size(); ++i) {
      if (b.lines[i] != "Zusammenfassung" || b.lines[i + 1].rfind("Bewehrung [cm2/m, cm2/m2]", 0) != 0) continue;
      for (std::size_t j = i + 4; j < b.lines.size(); ++j) {
        const std::vector<double> n = Numbers(b.lines[j]);
        if (n.size() != 4) break;
        has_table = true;
        table_rows.push_back(n);
        for (int k = 0; k < 3; ++k) table_max[k] = std::max(table_max[k], n[k + 1]);
      }
    }
    // A largest link area between the check points is named with its depth ("asb = 7.35 cm2/m2
    // bei z = 1.93 m"): there the table by depth holds it.
    double asb_tiefe = 0.0;
    bool asb_mit_tiefe = false;
    for (const std::string& l : closing) {
      std::smatch m;
      if (!std::regex_search(l, m, closing_line)) continue;
      has_summary = true;
      for (int k = 0; k < 3; ++k) summary[k] = std::stod(m[k + 1]);
      asb_mit_tiefe =
          Number_After(l, "cm2/m2  bei z = ", &asb_tiefe) || Number_After(l, "cm2/m2 bei z = ", &asb_tiefe);
    }
    char t[200];
    if (has_summary && has_table) Geprueft(I_CLOSING_TABLE);
    if (has_summary) Geprueft(I_CLOSING_POINTS);
    for (int k = 0; k < 3 && has_summary; ++k) {
      if (has_table && std::fabs(summary[k] - table_max[k]) > 0.005) {
        std::snprintf(t, sizeof t, "closing reinforcement %.2f, the largest of the summary table by depth %.2f (column %d)",
                      summary[k], table_max[k], k + 1);
        faults->push_back(t);
      }
      // And it is the largest of the check points: the point where it stands is shown (the
      // largest-reinforcement point of a face, when no other check point holds it); a link area
      // named with its depth stands in the table by depth at that depth instead.
      if (k == 2 && asb_mit_tiefe) {
        Geprueft(I_CLOSING_ASB_DEPTH);
        const bool da = std::any_of(table_rows.begin(), table_rows.end(), [&](const std::vector<double>& r) {
          return std::fabs(r[0] - asb_tiefe) < 0.0051 && std::fabs(r[3] - summary[2]) < 0.005;
        });
        if (!da) {
          std::snprintf(t, sizeof t, "closing link area %.2f bei z = %.2f m, not so in the table by depth",
                        summary[2], asb_tiefe);
          faults->push_back(t);
        }
        continue;
      }
      if (std::fabs(point_max[k] - summary[k]) > 0.005) {
        std::snprintf(t, sizeof t, "closing reinforcement %.2f, the check points' largest %.2f (column %d)", summary[k],
                      point_max[k], k + 1);
        faults->push_back(t);
      }
    }
    // The fire-protection summary governs over every result depth, not only the check points:
    // never below a point's utilisation, and above them only with the depth where it governs
    // named, a depth the tables by depth print.
    std::set<std::string> depths;
    for (const std::string& l : b.lines) {
      const std::vector<std::string> w = Words(l);
      if (w.size() >= 3 && !Numbers(w[0]).empty() && w[0].find('.') != std::string::npos) depths.insert(w[0]);
    }
    for (const char* key : {"Ausnutzungsfaktor α1 = ", "Ausnutzungsgrad μfi = "}) {
      double point_max = -1.0, v = 0.0;
      for (const Abschnitt& p : points)
        for (const std::string& l : p.lines)
          if (Has(l, "erreichter") && Number_After(l, key, &v)) point_max = std::max(point_max, v);
      for (const std::string& l : closing) {
        if (!Has(l, "maximaler") || !Number_After(l, key, &v)) continue;
        if (point_max >= 0.0) Geprueft(I_CLOSING_FIRE);
        if (v < point_max - 0.0005)
          faults->push_back("closing fire utilisation " + std::to_string(v) + ", the points' largest " +
                            std::to_string(point_max) + ": " + l);
        static const std::regex where("\\(bei z = (-?[0-9.]+) m ab GOK\\)");
        std::smatch m;
        const bool named = std::regex_search(l, m, where);
        if (v > point_max + 0.0005 && !named)
          faults->push_back("closing fire utilisation above every check point's without its depth: " + l);
        if (named && !depths.count(m[1].str()))
          faults->push_back("closing fire utilisation at a depth no table prints: " + l);
        // Where a check point stands at the depth it names, the closing is that point's value.
        static const std::regex point_depth("z = (-?[0-9.]+) m ab GOK");
        for (const Abschnitt& p : points) {
          std::smatch d;
          if (!named || !std::regex_search(p.titel, d, point_depth) || d[1].str() != m[1].str()) continue;
          for (const std::string& pl : p.lines) {
            double at = 0.0;
            if (!Has(pl, "erreichter") || !Number_After(pl, key, &at)) continue;
            Geprueft(I_CLOSING_FIRE_DEPTH);
            if (std::fabs(at - v) > 0.0005)
              faults->push_back("closing fire utilisation " + std::to_string(v) + " at z = " + m[1].str() +
                                " m, the check point there prints " + std::to_string(at) + ": " + l);
          }
        }
      }
    }
    return;
  }
  // Masonry: the stability's "maximale Ausnutzung U = .." is the largest utilisation of the
  // stability checks printed at the points, the serviceability's ("Gebrauchstauglichkeit:") the
  // largest of the planned eccentricities.
  double stability_max = -1.0, serviceability_max = -1.0, v = 0.0;
  for (const Abschnitt& p : points)
    for (const std::string& l : p.lines) {
      if (Number_After(l, "Ausnutzung U = ", &v)) stability_max = std::max(stability_max, v);
      if (Number_After(l, "Ausnutzung Uk = ek / (d/3) = ", &v)) serviceability_max = std::max(serviceability_max, v);
    }
  for (const std::string& l : closing) {
    if (!Number_After(l, "maximale Ausnutzung U = ", &v)) continue;
    Geprueft(I_CLOSING_MASONRY);
    const double point_max = Has(l, "Gebrauchstauglichkeit") ? serviceability_max : stability_max;
    if (std::fabs(v - point_max) > 0.0005)
      faults->push_back("closing utilisation " + std::to_string(v) + ", the points' largest " +
                        std::to_string(point_max) + ": " + l);
  }
}

// ---- the material values printed are the values the checks used -----------------------------
// The data row two lines below the head of a material table whose head holds every key.
std::vector<std::string> Material_Row(const std::vector<std::string>& lines, std::initializer_list<const char*> keys) {
  for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
    const std::vector<std::string> head = Words(lines[i]);
    if (head.size() < keys.size()) continue;
    bool all = true;
    std::size_t k = 0;
    for (const char* key : keys) all = all && head[k++] == key;
    if (all) return Words(lines[i + 2]);
  }
  return {};
}

// The head of a material table that begins with the words `first` and `second` (at least `n`
// words) and its data row two lines below; false when there is none or the row has not one
// value per column.
bool Head_And_Row(const std::vector<std::string>& lines, const char* first, const char* second, std::size_t n,
                  std::vector<std::string>* head, std::vector<std::string>* row) {
  for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
    const std::vector<std::string> w = Words(lines[i]);
    if (w.size() >= n && w[0] == first && w[1] == second) {
      *head = w;
      *row = Words(lines[i + 2]);
      return row->size() == head->size();
    }
  }
  return false;
}

// The grade's tensile strength and modulus of the material table (a catalogue grade, not a free
// concrete, whose values are the user's), by the standard's formulas with f_cm = f_ck + 8
// (DIN 1045-1 Table 9 and 10; EN 1992-1-1 Table 3.1, 11.3.1):
//   f_ctm = 0.30 f_ck^(2/3) (f_ck ≤ 50), lightweight × η1 = 0.40 + 0.60 ρ/2200;
//   DIN 1045-1, 9.1.3: E_cm = α_i · 9500 f_cm^(1/3), α_i = 0.8 + 0.2 f_cm/88 ≤ 1.0;
//   EN 1992-1-1, Table 3.1: E_cm = 22000 (f_cm/10)^0.3;
//   lightweight (DIN 1045-1 9.1.3 (2), EN 1992-1-1 11.3.2): E_lcm = η_E E_cm, η_E = (ρ/2200)².
// C20/25: f_ctm = 0.30 · 20^(2/3) = 2.210; E_cm = 0.8636 · 9500 · 28^(1/3) = 24913.8 (DIN),
// 22000 · 2.8^0.3 = 29962.0 (EN). The row is read by its head: Beton fck α εc2 εc2u nc [ρc] Ecm fctm.
// An old grade of DIN 1045 (7.88), designed by its conversion to the newer standards, keeps
// its own modulus E_b of DIN 1045 (7.88) Table 11 (B15 26000, B25 30000, B35 34000, B45 37000,
// B55 39000 MN/m²), not the newer grade's of the same f_ck; its f_ctm is 0.30 f_ck^(2/3) of
// the f_ck printed (DIN 1045-1 Table 9; EN 1992-1-1 Table 3.1). B25 (f_ck 20): 30000 and 2.210.
void Check_Concrete_Grade(const Bericht& b, std::vector<std::string>* faults) {
  std::vector<std::string> head, row;
  if (!Head_And_Row(b.lines, "Beton", "fck", 8, &head, &row)) {
    faults->push_back("concrete material table not found or not one value per column");
    return;
  }
  const std::string& name = row[0];
  char t[300];
  static const std::map<std::string, double> e_b = {
      {"B15", 26000.0}, {"B25", 30000.0}, {"B35", 34000.0}, {"B45", 37000.0}, {"B55", 39000.0}};
  if (const auto alt = e_b.find(name); alt != e_b.end()) {
    // (each cell read as a number, -1 where it is none)
    const auto number = [&](const char* key) {
      const auto k = std::find(head.begin(), head.end(), key);
      double v = -1.0;
      return k != head.end() && Cell_Number(row[k - head.begin()], &v) ? v : -1.0;
    };
    const double fck = number("fck"), ecm = number("Ecm"), fctm = number("fctm");
    Geprueft(I_ECM_OLD_GRADE);
    const double fctm_soll = 0.30 * std::pow(fck, 2.0 / 3.0);
    if (std::fabs(ecm - alt->second) > 0.051 || std::fabs(fctm - fctm_soll) > 0.0006) {
      std::snprintf(t, sizeof t,
                    "%s: Ecm = %.1f, fctm = %.3f printed, Eb of DIN 1045 (7.88) Table 11 = %.0f, 0.30 fck^(2/3) = %.4f",
                    name.c_str(), ecm, fctm, alt->second, fctm_soll);
      faults->push_back(t);
    }
    return;
  }
  const bool leicht = name.rfind("LC", 0) == 0;
  if (!leicht && name.rfind("C", 0) != 0) return;  // a free concrete: the user's values
  const auto value = [&](const char* key) {
    const auto it = std::find(head.begin(), head.end(), key);
    return it == head.end() ? -1.0 : std::stod(row[it - head.begin()]);
  };
  const double fck = value("fck"), ecm = value("Ecm"), fctm = value("fctm");
  const double rho = leicht ? value("ρc") : 2200.0;
  if (rho <= 0.0) {
    faults->push_back("lightweight concrete without its density in the material table");
    return;
  }
  const bool din = b.norm == N_DIN1045_2001 || b.norm == N_DIN1045_2008;
  const double fcm = fck + 8.0;
  const double eta_1 = leicht ? 0.40 + 0.60 * rho / 2200.0 : 1.0;
  const double eta_E = leicht ? (rho / 2200.0) * (rho / 2200.0) : 1.0;
  if (fck <= 50.0) {
    Geprueft(I_FCTM);
    const double soll = 0.30 * std::pow(fck, 2.0 / 3.0) * eta_1;
    if (std::fabs(fctm - soll) > 0.0006) {
      std::snprintf(t, sizeof t, "%s: fctm = %.3f printed, 0.30 fck^(2/3)%s = %.4f", name.c_str(), fctm,
                    leicht ? " η1" : "", soll);
      faults->push_back(t);
    }
  }
  double soll = 0.0;
  if (din) {
    Geprueft(I_ECM_DIN);
    const double alpha_i = std::min(0.8 + 0.2 * fcm / 88.0, 1.0);
    soll = alpha_i * 9500.0 * std::cbrt(fcm) * eta_E;
  } else {
    Geprueft(I_ECM_EC);
    soll = 22000.0 * std::pow(fcm / 10.0, 0.3) * eta_E;
  }
  if (leicht) Geprueft(I_ECM_LIGHTWEIGHT);
  if (std::fabs(ecm - soll) > 0.06) {
    std::snprintf(t, sizeof t, "%s: Ecm = %.1f printed, %s%s = %.2f", name.c_str(), ecm,
                  din ? "αi 9500 fcm^(1/3)" : "22000 (fcm/10)^0.3", leicht ? " ηE" : "", soll);
    faults->push_back(t);
  }
}

// The plate shear's characteristic strength at the check points, from the block's printed N_Ed
// and A_c (σ_d = |N_Ed| / A_c; 1 kN per cm² is 10 MN/m²) and the material table's f_vk0 ("---":
// none) and f_b, for head joints filled with mortar:
//   DIN 1053-100, 9.9.5 and DIN EN 1996-1-1/NA, NCI zu 6.2: f_vk = f_vk0 + 0.6 σ_Dd, no cap
//   (the German annex's out-of-plane shear has none);
//   EN 1996-1-1, 3.6.2 (3), (3.5) with the recommended values: f_vk = f_vk0 + 0.4 σ_d
//   ≤ 0.065 f_b (the program's text: "fvk ≤ 0.065 fb"), and where the cap governs f_vk is it.
// DIN 1053-100, thin wall, foot: N_Ed = 15.30 kN/m, A_c = 1400 cm²/m, σ = 0.1093 MN/m²,
// f_vk = 0.22 + 0.6 · 0.1093 = 0.286 MN/m².
void Check_Shear_Strength(const Bericht& b, double fvk0, double fb, std::vector<std::string>* faults) {
  bool filled = false;
  for (const std::string& l : b.lines) filled = filled || (Has(l, "Stoßfugen vermörtelt") && !Has(l, "unvermörtelt"));
  if (!filled) return;
  const bool empfehlung = b.norm == N_EC6_EMPFEHLUNG;
  const double mu = empfehlung ? 0.4 : 0.6;
  double n_ed = 0.0, a_c = -1.0, v = 0.0;
  char t[300];
  for (const std::string& l : b.lines) {
    if (Has(l, "maßgebende Schnittgrößenkombination VEd = ")) {
      a_c = -1.0;
      if (!Number_After(l, "(NEd = ", &n_ed)) n_ed = 0.0;
    }
    if (Has(l, "überdrückte Wandfläche Ac = ") && !Has(l, "Ac ≤ 0") && Number_After(l, "Ac = ", &v)) a_c = v;
    if (a_c <= 0.0 || !Number_After(l, "charakteristische Schubfestigkeit fvk = ", &v)) continue;
    const double sigma = std::fabs(n_ed) / a_c * 10.0;
    const double linear = fvk0 + mu * sigma;
    const double cap = 0.065 * fb;
    const bool capped = empfehlung && cap < linear;
    const double soll = capped ? cap : linear;
    Geprueft(empfehlung ? (capped ? I_FVK_CAP : I_FVK_04) : I_FVK_06);
    // f_vk has three decimals, N_Ed two, A_c three; f_b two (the cap: ±0.065 · 0.005).
    if (std::fabs(v - soll) > 0.0006 + mu * 0.005 / a_c * 10.0 + (capped ? 0.0004 : 0.0)) {
      std::snprintf(t, sizeof t, "fvk = %.3f printed, %s = %.4f (fvk0 = %.2f, NEd = %.2f kN/m, Ac = %.3f cm2/m)", v,
                    capped ? "0.065 fb" : (empfehlung ? "fvk0 + 0.4 σ" : "fvk0 + 0.6 σ"), soll, fvk0, n_ed, a_c);
      faults->push_back(t);
    }
    a_c = -1.0;
  }
}

// The shear block of a check point: θ, the truss's lever arm z and V_Rd,max belong to one
// combination, so that V_Rd,max (cot θ + tan θ) = b_w z α_c f_cd (b_w = 1 m, f_cd = α f_ck / γ_c
// of the material table) with
//   DIN 1045-1, 10.3.4 (6), (76): α_c = 0.75 (normal-weight concrete);
//   EN 1992-1-1, 6.2.3 (3), (6.9) with α_cw = 1: α_c = ν_1 = 0.6 (1 − f_ck/250) (recommended,
//   (6.6N)), ν_1 = 0.75 ν_2, ν_2 = 1.0 up to C50/60 (DIN EN 1992-1-1/NA).
// W1 at 14 cm: z = 1.80 cm, 1.0 · 0.018 · 0.75 · 11.333 = 0.1530 MN/m = 153.0 kN/m.
// Lightweight concrete (η1 = 0.40 + 0.60 ρ/2200 of the material table's ρc):
//   DIN 1045-1, 10.3.4 (6): α_c = 0.75 η1;
//   EN 1992-1-1, 11.6.2 (1): ν1 = 0.5 η1 (1 − f_lck/250) (recommended);
//   DIN EN 1992-1-1/NA, 11.6.2 (1): ν1 = 0.75 ν2 η1 (ν2 = 1.0 up to LC50/55).
// LC25/28 of 1800 kg/m³ under DIN 1045-1: η1 = 0.40 + 0.60 · 1800/2200 = 0.8909, α_c = 0.6682.
void Check_Shear_Block(const Bericht& b, double fcd, double fck, std::vector<std::string>* faults) {
  std::vector<std::string> head, row;
  double eta_1 = 1.0;
  bool leicht = false;
  if (Head_And_Row(b.lines, "Beton", "fck", 8, &head, &row) && row[0].rfind("LC", 0) == 0) {
    const auto it = std::find(head.begin(), head.end(), "ρc");
    double rho = 0.0;
    if (it == head.end() || !Cell_Number(row[it - head.begin()], &rho) || rho <= 0.0) return;
    leicht = true;
    eta_1 = 0.40 + 0.60 * rho / 2200.0;
  }
  const bool din = b.norm == N_DIN1045_2001 || b.norm == N_DIN1045_2008;
  // (DIN EN 1992-1-1/NA: ν2 = 1.1 − f_ck/500 ≤ 1.0 above C50/60.)
  const double alpha_c = din                          ? 0.75 * eta_1
                         : b.norm == N_EC2_EMPFEHLUNG ? (leicht ? 0.5 : 0.6) * eta_1 * (1.0 - fck / 250.0)
                                                      : 0.75 * eta_1 * std::min(1.1 - fck / 500.0, 1.0);
  constexpr double grad = 3.14159265358979323846 / 180.0;
  double theta = -1.0, z = -1.0, v = 0.0;
  char t[300];
  for (const std::string& l : b.lines) {
    if (Has(l, "Querkraftbemessung (GZT)")) theta = z = -1.0;
    if (Number_After(l, "Druckstrebenwinkel θ = ", &v)) theta = v;
    if (Has(l, "innerer Hebelarm z = ") && Number_After(l, "innerer Hebelarm z = ", &v)) z = v;
    if (!Number_After(l, "maximalen Querkrafttragfähigkeit VRd,max = ", &v)) continue;
    if (theta <= 0.0 || z <= 0.0) {
      faults->push_back("V_Rd,max printed without the θ and the lever arm z of its combination: " + l);
      continue;
    }
    Geprueft(leicht ? I_SHEAR_BLOCK_LIGHTWEIGHT : I_SHEAR_BLOCK);
    const double cot_tan = 1.0 / std::tan(theta * grad) + std::tan(theta * grad);
    const double links = v * cot_tan, rechts = 1.0 * z / 100.0 * alpha_c * fcd * 1000.0;
    // z has two decimals in cm, θ two in degrees, V_Rd,max two in kN/m.
    if (std::fabs(links - rechts) > rechts * (0.005 / z + 0.0005) + 0.01 * cot_tan) {
      std::snprintf(t, sizeof t, "VRd,max (cot θ + tan θ) = %.2f · %.4f = %.2f kN/m, but b z αc fcd = 1.0 · %.4f · %.4f · %.3f = %.2f",
                    v, cot_tan, links, z / 100.0, alpha_c, fcd, rechts);
      faults->push_back(t);
    }
    theta = z = -1.0;
  }
}

// The strut angle within the standard's limits, in every shear block and every row of the shear
// tables, and the lightweight concrete's α of DIN 1045-1:
//   DIN 1045-1, 10.3.4 (3), Eq. (73): 0.58 ≤ cot θ ≤ 3.0 for normal-weight, ≤ 2.0 for
//   lightweight concrete;
//   EN 1992-1-1, 6.2.3 (2), (6.7N) with the recommended values: 1 ≤ cot θ ≤ 2.5 (lightweight
//   concrete too);
//   DIN EN 1992-1-1/NA, NDP 6.2.3 (2): 1.0 ≤ cot θ ≤ 3.0 with vertical links (the walls' links
//   are vertical), ≤ 2.0 for lightweight concrete as under DIN 1045-1;
//   DIN 1045-1, 9.1.6 (2): α = 0.75 for lightweight concrete, so f_lcd ≤ 0.75 f_lck / γ_c.
// θ printed with two decimals: cot θ = 3.0 is 18.43°, 2.5 is 21.80°, 2.0 is 26.57°, 1.0 is 45°,
// 0.58 is 59.89°.
void Check_Strut_Angle(const Bericht& b, const std::vector<Tabelle>& tabellen, std::vector<std::string>* faults) {
  std::vector<std::string> head, row;
  const bool leicht = Head_And_Row(b.lines, "Beton", "fck", 8, &head, &row) && row[0].rfind("LC", 0) == 0;
  const bool din = b.norm == N_DIN1045_2001 || b.norm == N_DIN1045_2008;
  const double cot_min = din ? 0.58 : 1.0;
  const double cot_max = b.norm == N_EC2_EMPFEHLUNG ? 2.5 : leicht ? 2.0 : 3.0;
  constexpr double grad = 180.0 / 3.14159265358979323846;
  const double theta_min = std::atan(1.0 / cot_max) * grad, theta_max = std::atan(1.0 / cot_min) * grad;
  char t[300];
  const auto check = [&](double theta, const std::string& where) {
    Geprueft(I_STRUT_ANGLE);
    if (theta < theta_min - 0.006 || theta > theta_max + 0.006) {
      std::snprintf(t, sizeof t, "θ = %.2f° outside %.2f° ... %.2f° (%.2f ≤ cot θ ≤ %.2f): ", theta, theta_min, theta_max,
                    cot_min, cot_max);
      faults->push_back(t + where);
    }
  };
  double v = 0.0;
  for (const std::string& l : b.lines)
    if (l.rfind("  Druckstrebenwinkel θ = ", 0) == 0 && Number_After(l, "Druckstrebenwinkel θ = ", &v)) check(v, l);
  for (const Tabelle& tab : tabellen)
    if (tab.Hat("θ"))
      for (const Tabellenzeile& z : tab.zeilen)
        if (Cell_Number(z.zelle.at("θ"), &v)) check(v, z.text);
  if (!leicht || !din) return;
  const auto it = std::find(head.begin(), head.end(), "α");
  double alpha = 0.0, fck = 0.0;
  if (it == head.end() || !Cell_Number(row[it - head.begin()], &alpha) || !Cell_Number(row[1], &fck)) {
    faults->push_back("lightweight concrete without its α in the material table");
    return;
  }
  Geprueft(I_LIGHTWEIGHT_ALPHA);
  if (alpha > 0.7505) {
    std::snprintf(t, sizeof t, "%s under DIN 1045-1 with α = %.3f > 0.75", row[0].c_str(), alpha);
    faults->push_back(t);
  }
  for (const std::string& l : b.lines)
    if (Number_After(l, "fcd = α fck / γc = ", &v) && v > 0.75 * fck / 1.5 + 0.051)
      faults->push_back("lightweight concrete under DIN 1045-1 with fcd above 0.75 flck / γc: " + l);
}

// The minimum shear reinforcement where links are needed (a_sbb > 0 in the shear table), from
// the material table's f_ctm, f_ck and f_yk:
//   DIN 1045-1, 13.2.3 (5) and 13.3.3 (2): a plate takes 0.6 ρ_w,min, ρ_w,min = 0.16 f_ctm / f_yk;
//   DIN EN 1992-1-1/NA, (9.5aDE) and NCI 9.3.2 (2): the same;
//   EN 1992-1-1, 9.3.2 (2) with (9.5N), recommended: ρ_w,min = 0.08 √f_ck / f_yk, no reduction;
//   a_sb,min = ρ · 1 m · 1 m per m² = ρ · 10⁴ cm²/m², and the links a_sb at least it.
// C20/25, BSt 500: 0.6 · 0.16 · 2.210 / 500 · 10⁴ = 4.24 cm²/m²; recommended 0.08 · √20 / 500 ·
// 10⁴ = 7.16 cm²/m²; LC20/22 of 1600 kg/m³ (f_lctm = 1.849): 0.6 · 0.16 · 1.849 / 500 · 10⁴ = 3.55.
// f_yk is the links' steel the options name ("Schubbewehrung ..."), the material table's where
// they are of the longitudinal steel: BSt 220/340, 420 and 500 by DIN 1045 (7.88) Table 6 (β_S
// 220, 420, 500 MN/m²), B500 and B550 by their names. C20/25 with BSt 220/340 links: 0.6 · 0.16
// · 2.210 / 220 · 10⁴ = 9.65 cm²/m².
double Link_Steel_Fyk(const Bericht& b, double laengs) {
  static const std::regex stahl("^ ?Schubbewehrung (BSt 220/340|BSt 420|BSt 500|B500A|B500B|B500|B550A|B550B|B550)\\s*$");
  for (const std::string& l : b.lines) {
    std::smatch m;
    if (!std::regex_search(l, m, stahl)) continue;
    const std::string name = m[1];
    if (name == "BSt 220/340") return 220.0;
    if (name == "BSt 420") return 420.0;
    return name.find("550") != std::string::npos ? 550.0 : 500.0;
  }
  return laengs;
}
void Check_Shear_Minimum(const Bericht& b, const std::vector<Tabelle>& tabellen, std::vector<std::string>* faults) {
  std::vector<std::string> head, row;
  if (!Head_And_Row(b.lines, "Beton", "fck", 8, &head, &row)) return;
  const auto it = std::find(head.begin(), head.end(), "fctm");
  const std::vector<std::string> stahl = Material_Row(b.lines, {"Bewehrung", "fyk", "ftk"});
  double fck = 0.0, fctm = 0.0, fyk = 0.0;
  if (it == head.end() || stahl.size() < 2 || !Cell_Number(row[1], &fck) || !Cell_Number(row[it - head.begin()], &fctm) ||
      !Cell_Number(stahl[1], &fyk) || fyk <= 0.0)
    return;
  const double fyk_laengs = fyk;
  fyk = Link_Steel_Fyk(b, fyk);
  const double soll = b.norm == N_EC2_EMPFEHLUNG ? 0.08 * std::sqrt(fck) / fyk * 1.0e4 : 0.6 * 0.16 * fctm / fyk * 1.0e4;
  char t[400];
  for (const Tabelle& tab : tabellen) {
    if (!tab.Hat("asbb") || !tab.Hat("min asb")) continue;
    for (const Tabellenzeile& z : tab.zeilen) {
      double asb = 0.0, asbb = 0.0, minimum = 0.0;
      if (!Cell_Number(z.zelle.at("asb"), &asb) || !Cell_Number(z.zelle.at("asbb"), &asbb) ||
          !Cell_Number(z.zelle.at("min asb"), &minimum) || asbb <= 0.005)
        continue;
      Geprueft(I_SHEAR_MINIMUM);
      if (std::fabs(fyk - fyk_laengs) > 0.05) Geprueft(I_SHEAR_MINIMUM_LINK_STEEL);
      if (std::fabs(minimum - soll) > 0.0051 + soll * 0.0005 / fctm || asb < std::max(asbb, minimum) - 0.005) {
        std::snprintf(t, sizeof t, "links needed: min asb = %.2f (the standard's %.2f cm2/m2), asb = %.2f, asbb = %.2f: %s",
                      minimum, soll, asb, asbb, z.text.c_str());
        faults->push_back(t);
      }
    }
  }
}

// The shear block's verdict and V_Rd,ct from the block's own printed values:
//   a block with a_sb > 0 never reads "VEd ≤ VRd,ct" and shows V_Ed > V_Rd,ct;
//   V_Rd,ct from N_Ed ("maßgebende Schnittgrößenkombination (max asb|max VEd/VRd,ct) NEd = ..."),
//   the term it names ("(mit vmin)" or "(mit ρl = x %)"), d of the point's bending block, h:
//   σ = −N_Ed / (1000 h) (compression positive; EN: ≤ 0.2 f_cd), κ = 1 + √(200 / d[mm]) ≤ 2,
//   DIN 1045-1 (70), (70a): [0.15/γc κ η1 (100 ρl fck)^(1/3) + 0.12 σ] d, [η1 κ1/γc √(κ³ fck)
//   + 0.12 σ] d, κ1 = 0.0525 (d ≤ 600 mm);
//   EN 1992-1-1 (6.2a), (6.2b): [C k (100 ρl fck)^(1/3) + k1 σ] d, [vmin + k1 σ] d; recommended
//   C = 0.18/γc, k1 = 0.15, vmin = 0.035 k^1.5 √fck; DIN EN 1992-1-1/NA: C = 0.15/γc, k1 = 0.12,
//   vmin = 0.0525/γc k^1.5 √fck (d ≤ 600 mm).
// W1 foot: d = 0.25 m, κ = 1.8944, vmin = 0.035 √(1.8944³ · 20) = 0.40813, N_Ed = −60.45 kN/m,
// σ = 0.2015: (0.40813 + 0.12 · 0.2015) · 250 = 108.08 kN/m.
// Lightweight concrete (f_lck for f_ck, η1 = 0.40 + 0.60 ρ/2200 of the material table's ρc,
// DIN 1045-1 Table 10, EN 1992-1-1 11.3.3 (1)), both terms times η1:
//   DIN 1045-1, 10.3.3 (1), (70), (70a): η1 in both, C = 0.15/γc, 0.12 σ and κ1 as above;
//   EN 1992-1-1, 11.6.1 (1), (11.6.2): [C_lRd,c η1 k (100 ρl f_lck)^(1/3) + k1 σ] d
//   ≥ (η1 v_l,min + k1 σ) d, recommended C_lRd,c = 0.15/γc, k1 = 0.15, v_l,min = 0.028 k^1.5 √f_lck;
//   DIN EN 1992-1-1/NA, NDP 11.6.1 (1): C_lRd,c = 0.15/γc, k1 = 0.12, v_l,min as (6.3aDE).
// LC20/22 of 1600 kg/m³ under DIN 1045-1, 40 cm, foot (N_Ed = −139.45 kN/m, d = 35 cm, "mit vmin"):
// η1 = 0.40 + 0.60 · 1600/2200 = 0.83636, κ = 1 + √(200/350) = 1.75593, v_min = 0.0525/1.5 ·
// √(1.75593³ · 20) = 0.36420, σ = 0.13945 / 0.40 = 0.34863: (0.83636 · 0.36420 + 0.12 · 0.34863)
// · 350 = (0.30461 + 0.04184) · 350 = 121.25 kN/m (normal-weight 142.11). The thin wall, 14 cm,
// d = 9 cm (κ = 2), ρl = 0.777 %, N_Ed = −52.01 kN/m: 0.15/1.5 · 2 · 0.83636 · (0.777 · 20)^(1/3)
// = 0.41742 ≥ η1 v_min = 0.83636 · 0.44272 = 0.37028, (0.41742 + 0.12 · 0.37150) · 90 = 41.58
// kN/m (printed 41.59 from the unrounded ρl).
// The name of the annex set the head names ("... / NA: Deutschland"), "" where none.
std::string Annex_Set_Name(const Bericht& b) {
  for (const std::string& l : b.lines) {
    const std::size_t k = l.find(" / NA: ");
    if (k != std::string::npos && Has(l, "Bemessung nach")) return l.substr(k + 7);
  }
  return "";
}
bool Shipped_Set(const std::string& name) {
  return name.empty() || name == "Deutschland" || name == "EC-Standardparameter";
}
// The C_Rd,c of EN 1992-1-1 6.2.2 (1) a user's own set prints in its annex list ("CRd,c = 0.30/γc"),
// -1 under a shipped set or where the list prints none.
double User_Set_C_Rd_c(const Bericht& b) {
  if (Shipped_Set(Annex_Set_Name(b))) return -1.0;
  double v = -1.0;
  for (const std::string& l : b.lines)
    if (l.rfind("6.2.2(1) ", 0) == 0 && Number_After(l, "CRd,c = ", &v)) return v;
  return -1.0;
}

void Check_Shear_Verdicts(const Bericht& b, double fck, double fcd, double gc,
                          std::vector<std::string>* faults) {
  std::vector<std::string> head, row;
  if (!Head_And_Row(b.lines, "Beton", "fck", 8, &head, &row)) return;
  const bool leicht = row[0].rfind("LC", 0) == 0;
  double eta_1 = 1.0;
  if (leicht) {
    const auto it = std::find(head.begin(), head.end(), "ρc");
    double rho_c = 0.0;
    if (it == head.end() || !Cell_Number(row[it - head.begin()], &rho_c) || rho_c <= 0.0) {
      faults->push_back("lightweight concrete without its density in the material table");
      return;
    }
    eta_1 = 0.40 + 0.60 * rho_c / 2200.0;
  }
  const bool din = b.norm == N_DIN1045_2001 || b.norm == N_DIN1045_2008;
  const bool rec = b.norm == N_EC2_EMPFEHLUNG;
  // A user's own set (the head names no shipped set) designs with the C_Rd,c its annex list prints.
  const double eigen_c_rd = !din && !leicht ? User_Set_C_Rd_c(b) : -1.0;
  const double h = Wall_Thickness(b) / 100.0;
  double d = -1.0, n_ed = 0.0, v_ed = -1.0, v_rd = -1.0, v_rd_max = -1.0, a_sb = -1.0, rho = -1.0, v = 0.0;
  bool in = false, le = false, vmin = false, have_n = false;
  std::string rd_line;
  const auto close = [&]() {
    if (!in || v_ed < 0.0 || v_rd < 0.0) return;
    if (a_sb > 0.005) {
      Geprueft(I_SHEAR_LINKS_VERDICT);
      if (le || v_ed <= v_rd) faults->push_back("links beside \"VEd ≤ VRd,ct\" or VEd ≤ VRd,ct: " + rd_line);
    }
    if (!have_n || d <= 0.0 || h <= 0.0 || (!vmin && rho < 0.0)) return;
    const double dm = d / 100.0, k = std::min(1.0 + std::sqrt(0.2 / dm), 2.0);
    double sigma = -n_ed / 1000.0 / h;
    if (!din) sigma = std::min(sigma, 0.2 * fcd);  // EN: σcp < 0.2 fcd
    const double k1 = din ? 0.12 : rec ? 0.15 : 0.12;
    const double v_min_rec = leicht ? 0.028 : 0.035;
    const double c_rd = eigen_c_rd > 0.0 ? eigen_c_rd : din || !rec || leicht ? 0.15 : 0.18;
    const double term = eta_1 * (vmin ? (rec ? v_min_rec * std::pow(k, 1.5) * std::sqrt(fck)
                                             : 0.0525 / gc * std::sqrt(k * k * k * fck))
                                      : c_rd / gc * k * std::cbrt(rho * fck));
    const double soll = (term + k1 * sigma) * dm * 1000.0;
    Geprueft(I_VRDCT);
    if (leicht) Geprueft(vmin ? I_VRDCT_LC : I_VRDCT_LC_RHO);
    // (Never above the block's V_Rd,max: the strut bounds the member without links too.)
    const bool capped = v_rd_max > 0.0 && std::fabs(v_rd - v_rd_max) < 0.006 && soll > v_rd;
    if (!capped &&
        std::fabs(soll - v_rd) > 0.006 + soll * (vmin ? 0.0 : 0.0005 / rho / 3.0) + k1 * 0.005 / h * dm) {
      char t[300];
      std::snprintf(
          t, sizeof t,
          "VRd,ct = %.2f kN/m printed, from NEd = %.2f kN/m, d = %.2f cm, h = %.2f m, η1 = %.4f: %.2f kN/m: ",
          v_rd, n_ed, d, h, eta_1, soll);
      faults->push_back(t + rd_line);
    }
  };
  for (const std::string& l : b.lines) {
    if (Is_Point_Heading(l)) d = -1.0;
    if (Number_After(l, "statische Höhe d = ", &v)) d = v;
    if (l.rfind("Querkraftbemessung (GZT)", 0) == 0) {
      close();
      in = true, le = vmin = have_n = false, v_ed = v_rd = v_rd_max = a_sb = rho = -1.0;
      continue;
    }
    if (!in) continue;
    if (!l.empty() && l[0] != ' ') {
      close();
      in = false;
      continue;
    }
    if (Has(l, "maßgebende Schnittgrößenkombination (max") && Number_After(l, "NEd = ", &n_ed)) have_n = true;
    if (Number_After(l, "maßgebende Bemessungsquerkraft VEd = ", &v)) v_ed = v;
    if (Has(l, "ohne Querkraftbewehrung VRd")) {
      rd_line = l;
      const std::size_t at = l.find(" = ");
      if (at != std::string::npos) v_rd = std::strtod(l.c_str() + at + 3, nullptr);
      vmin = Has(l, "(mit vmin)");
      Number_After(l, "(mit ρl = ", &rho);
    }
    if (Has(l, "VEd ≤ VRd")) le = true;
    if (Number_After(l, "maximalen Querkrafttragfähigkeit VRd,max = ", &v)) v_rd_max = v;
    if (Number_After(l, "Schubbewehrung asb = ", &v)) a_sb = v;
    if (Has(l, "asb = asb,min = ") && Number_After(l, "asb = asb,min = ", &v)) a_sb = v;
  }
  close();
}

// A strut angle given in the options ("Druckstrebenwinkel θ = 59°", printed rounded) that the
// standard's limits changed is said in every shear block: "θ = 45.00° (vorgegeben 59.00°,
// begrenzt auf cot θ = 1.00)", the θ printed that of the cot θ named; a given angle kept is
// printed as given, without the words.
void Check_Given_Angle(const Bericht& b, std::vector<std::string>* faults) {
  double given = -1.0, v = 0.0;
  for (const std::string& l : b.lines)
    if (l.rfind("Druckstrebenwinkel θ = ", 0) == 0 && Number_After(l, "Druckstrebenwinkel θ = ", &v))
      given = v;
  if (given <= 0.0) return;
  constexpr double grad = 180.0 / 3.14159265358979323846;
  for (const std::string& l : b.lines) {
    if (l.rfind("  Druckstrebenwinkel θ = ", 0) != 0 || !Number_After(l, "Druckstrebenwinkel θ = ", &v))
      continue;
    Geprueft(I_GIVEN_ANGLE);
    double vorgabe = 0.0, cot = 0.0;
    const bool said =
        Number_After(l, "(vorgegeben ", &vorgabe) && Number_After(l, "begrenzt auf cot θ = ", &cot);
    if (std::fabs(v - given) > 0.5) {
      if (!said || std::fabs(vorgabe - given) > 0.5 || cot <= 0.0 ||
          std::fabs(std::atan(1.0 / cot) * grad - v) > 0.3)
        faults->push_back("a given strut angle changed by the limits without saying so: " + l);
    } else if (Has(l, "begrenzt auf cot θ")) {
      faults->push_back("a given strut angle kept, but said to be limited: " + l);
    }
  }
}

// ---- the shear block against the other combinations of its point -----------------------------
// A check point's shear block as printed: the combination it names, its values, the strut's and
// the notes.
struct Querkraftblock {
  bool da = false;
  bool buegel = false;       // "(max asb)": some combination needs links
  bool n_da = false;
  double n_ed = 0.0, v_ed = -1.0, v_rdct = -1.0, theta = -1.0, z = -1.0, v_rdmax = -1.0, ratio = -1.0;
  bool vmin = false, rho = false, ungerissen = false;
  bool z_begrenzt = false, z_cvd = false;
  bool aus = false;
  double aus_n = 0.0, aus_v = 0.0, aus_rdmax = 0.0, aus_z = -1.0;
  double asb = -1.0;
  bool mindest_note = false;
  std::string text;
};

// The depth of a point section's heading ("... (z = 2.45 m ab GOK)", "... bei z = 1.00 m ..."),
// as the tables print it; "" where it names none.
std::string Point_Depth(const Abschnitt& p) {
  static const std::regex depth("z = (-?[0-9.]+) m");
  std::smatch m;
  return std::regex_search(p.titel, m, depth) ? m[1].str() : std::string();
}

// The static depth d of the point's bending block (cm), -1 where it prints none.
double Point_D(const Abschnitt& p) {
  double v = 0.0;
  for (const std::string& l : p.lines)
    if (Number_After(l, "statische Höhe d = ", &v)) return v;
  return -1.0;
}

// The lines of the block of a point section that opens with `titel` (at the line's start), up to
// the next line that opens at the margin.
std::vector<std::string> Block_Lines(const Abschnitt& p, const char* titel) {
  std::vector<std::string> out;
  bool in = false;
  for (const std::string& l : p.lines) {
    if (l.rfind(titel, 0) == 0) {
      in = true;
      continue;
    }
    if (in && !l.empty() && l[0] != ' ') break;
    if (in) out.push_back(l);
  }
  return out;
}

Querkraftblock Shear_Block_Of(const Abschnitt& p) {
  Querkraftblock q;
  double v = 0.0;
  // A line the layout wrapped (the "aus Schnittgrößenkombination" line with its V_Rd,max and z)
  // goes on indented deeper: joined to the line it continues.
  std::vector<std::string> zeilen;
  for (const std::string& l : Block_Lines(p, "Querkraftbemessung (GZT)")) {
    const std::size_t einzug = l.find_first_not_of(' ');
    if (!zeilen.empty() && einzug != std::string::npos && einzug > 4 && Has(zeilen.back(), "aus Schnittgrößenkombination") &&
        !Has(zeilen.back(), "VRd,max = "))
      zeilen.back() += " " + l.substr(einzug);
    else
      zeilen.push_back(l);
  }
  for (const std::string& l : zeilen) {
    q.da = true;
    q.text += l + "\n";
    if (Has(l, "maßgebende Schnittgrößenkombination (max")) {
      q.buegel = Has(l, "(max asb)");
      q.n_da = Number_After(l, "NEd = ", &q.n_ed);
    }
    if (Number_After(l, "maßgebende Bemessungsquerkraft VEd = ", &v)) q.v_ed = v;
    if (Has(l, "ohne Querkraftbewehrung VRd")) {
      const std::size_t at = l.find(" = ");
      if (at != std::string::npos) q.v_rdct = std::strtod(l.c_str() + at + 3, nullptr);
      q.vmin = Has(l, "(mit vmin)");
      q.rho = Has(l, "(mit ρl = ");
      q.ungerissen = Has(l, "ungerissen");
    }
    if (Number_After(l, "Druckstrebenwinkel θ = ", &v)) q.theta = v;
    if (Number_After(l, "innerer Hebelarm z = ", &v)) {
      q.z = v;
      q.z_begrenzt = Has(l, "(begrenzt: z ≤ max(d - 2 cv,l; d - cv,l - 30 mm))");
      q.z_cvd = Has(l, "(begrenzt: z ≤ d - 2 cv,D)");
    }
    if (Number_After(l, "maximalen Querkrafttragfähigkeit VRd,max = ", &v)) q.v_rdmax = v;
    if (Number_After(l, "Querkraftausnutzung VEd / VRd,max = ", &v)) q.ratio = v;
    if (Has(l, "aus Schnittgrößenkombination NEd = ")) {
      q.aus = Number_After(l, "NEd = ", &q.aus_n) && Number_After(l, "VEd = ", &q.aus_v) &&
              Number_After(l, "VRd,max = ", &q.aus_rdmax);
      if (!Number_After(l, "(z = ", &q.aus_z) && !Number_After(l, ", z = ", &q.aus_z)) q.aus_z = -1.0;
    }
    if (Number_After(l, "Schubbewehrung asb = ", &v)) q.asb = v;
    if (Has(l, "asb = asb,min = ") && Number_After(l, "asb = asb,min = ", &v)) q.asb = v;
    if (Has(l, "(Mindestschubbewehrung maßgebend)")) q.mindest_note = true;
  }
  return q;
}

// The rows of the tables of section `abschnitt` with column `kopf` at the depth `z`.
std::vector<const Tabellenzeile*> Rows_At(const std::vector<Tabelle>& tabellen, const char* abschnitt,
                                          const char* kopf, const std::string& z) {
  std::vector<const Tabellenzeile*> out;
  for (const Tabelle& t : tabellen) {
    if ((abschnitt != nullptr && t.abschnitt != abschnitt) || !t.Hat(kopf)) continue;
    for (const Tabellenzeile& r : t.zeilen)
      if (r.zelle.count("z") && r.zelle.at("z") == z) out.push_back(&r);
  }
  return out;
}

double Cell_Or(const Tabellenzeile& r, const char* kopf, double sonst) {
  double v = 0.0;
  const auto it = r.zelle.find(kopf);
  return it != r.zelle.end() && Cell_Number(it->second, &v) ? v : sonst;
}

// The shear block's choices against the point's other combinations, from the design forces by
// depth ("extremale Bemessungsgrößen" of the ultimate state: the least and the largest N and V
// over the combinations) and the shear table:
//   V_Rd,ct grows with compression only through k1 σ_cp d (DIN 1045-1 (70), (70a); EN 1992-1-1
//   (6.2a), (6.2b); σ_cp = −N_Ed / A_c, EN: ≤ 0.2 f_cd); its first term is the same for every
//   combination of a point (ρ_l of the point's bars, κ of its d). So V_Rd,ct(N) = V_Rd,ct(N_block)
//   + k1 (σ(N) − σ(N_block)) d, and without links the block's V_Ed / V_Rd,ct, the largest ratio
//   of the point, is at least max |V_Ed| / V_Rd,ct(min N) at that depth (the largest shear over
//   the largest resistance), and at least the ratio of the combination an "aus
//   Schnittgrößenkombination" line names; where V_Ed is 0 at the depth every ratio is 0 and the
//   block takes the least resistance, the least compressed N (max N);
//   the printed V_Ed / V_Rd,max is the largest of the point: that of the combination the "aus"
//   line names, else that of the block's, and never below the block's own quotient;
//   the truss's lever arm limited by the cover of the compressed bars, DIN 1045-1 10.3.4 (2) and
//   DIN EN 1992-1-1/NA NCI to 6.2.3 (1): z ≤ max(d − 2 c_v,l; d − c_v,l − 30 mm), c_v,l = the axis
//   distance less half the bar: a z marked so is that limit (one value at one d), an unmarked z
//   stays below it. W1 at 14 cm: d = 9 cm, c_v,l = 5.0 − 1.6/2 = 4.2 cm, max(9 − 8.4; 9 − 4.2 − 3)
//   = 1.80 cm; at 40 cm: d = 35 cm, max(26.6; 27.8) = 27.80 cm;
//   "Mindestschubbewehrung maßgebend" exactly where the shear table's row holds asb = min asb
//   > asbb, the links the forces need (DIN 1045-1 13.2.3 (5); EN 1992-1-1 9.2.2 (5)).
void Check_Shear_Combinations(const Bericht& b, const std::vector<Tabelle>& tabellen, double fcd,
                              std::vector<std::string>* faults) {
  if (b.mauerwerk) return;
  const bool din = b.norm == N_DIN1045_2001 || b.norm == N_DIN1045_2008;
  const bool rec = b.norm == N_EC2_EMPFEHLUNG;
  const double k1 = rec ? 0.15 : 0.12;
  const double h = Wall_Thickness(b) / 100.0;
  if (h <= 0.0) return;
  const auto sigma = [&](double n) {
    const double s = -n / 1000.0 / h;
    return din ? s : std::min(s, 0.2 * fcd);
  };
  // The cover limit where the report gives the bars (the crack check's diameters) and their axis
  // distances: the cover c_v,l = r − d_s / 2 of the compressed face's bars, so that faces of other
  // bars or axis distances have a limit each (which face is compressed the block does not say).
  double r_i = -1.0, r_a = -1.0, ds_i = -1.0, ds_a = -1.0;
  for (const std::string& l : b.lines) {
    if (Has(l, "Achsabstände: ri = ")) Number_After(l, "ri = ", &r_i), Number_After(l, "ra = ", &r_a);
    if (Has(l, "Längsbewehrung: dsi = ")) Number_After(l, "dsi = ", &ds_i), Number_After(l, "dsa = ", &ds_a);
  }
  const bool grenze_bekannt = !rec && r_i > 0.0 && ds_i > 0.0 && r_a > 0.0 && ds_a > 0.0;
  const double c_vl_i = r_i - ds_i / 20.0, c_vl_a = r_a - ds_a / 20.0;
  const bool eine_deckung = std::fabs(c_vl_i - c_vl_a) < 0.001;
  // The options' simplified lever arm ("innerer Hebelarm z = 0.9·d", under DIN 1045-1 and the
  // German annex "≤ d - 2·cv,D"): every truss of the wall takes z = 0.9 d (DIN 1045-1 10.3.4 (2);
  // EN 1992-1-1 6.2.3 (1)), a section compressed or in tension throughout too, and only a z
  // marked "begrenzt" lies below it; one d on both faces where the axis distances are equal. W1
  // at 14 cm: d = 9 cm, z = 8.10 cm (not 9.33 capped at d = 9.00 by the rule 2h/3 of a
  // compressed section); at 40 cm: d = 35 cm, z = 31.50 cm (not 2 · 40 / 3 = 26.67 cm).
  bool z_09d = false;
  for (const std::string& l : b.lines) z_09d = z_09d || l.rfind("innerer Hebelarm z = 0.9", 0) == 0;
  const bool ein_d = r_i > 0.0 && std::fabs(r_i - r_a) < 0.001;
  std::map<std::string, double> begrenzt_bei_d;  // d (as printed) → the first marked z
  char t[600];
  for (const Abschnitt& p : Point_Sections(b.lines)) {
    const Querkraftblock q = Shear_Block_Of(p);
    if (!q.da || q.v_ed < 0.0) continue;
    const std::string z = Point_Depth(p);
    const double d = Point_D(p);
    const std::vector<const Tabellenzeile*> kraefte = Rows_At(tabellen, "Biege- und Schubbemessung (GZT)", "max V", z);
    const bool gedeckelt = q.v_rdmax > 0.0 && std::fabs(q.v_rdct - q.v_rdmax) < 0.006;
    // Without links: the block's ratio the largest.
    if (!q.buegel && q.asb >= 0.0 && q.asb < 0.005 && q.n_da && !q.ungerissen && !gedeckelt && q.v_rdct > 0.005 &&
        d > 0.0 && !kraefte.empty() && (q.vmin || q.rho)) {
      const auto v_rdct = [&](double n) { return q.v_rdct + k1 * (sigma(n) - sigma(q.n_ed)) * d / 100.0 * 1000.0; };
      const double quote = q.v_ed / q.v_rdct;
      double schranke = 1e9, v_max = 0.0, n_min = 0.0;
      bool null = true;
      for (const Tabellenzeile* r : kraefte) {
        const double v = std::max(std::fabs(Cell_Or(*r, "min V", 0.0)), std::fabs(Cell_Or(*r, "max V", 0.0)));
        const double n = Cell_Or(*r, "min N", 0.0);
        null = null && v < 0.005;
        if (v / v_rdct(n) < schranke) schranke = v / v_rdct(n), v_max = v, n_min = n;
      }
      const double tol = 0.0005 + 0.01 * (1.0 + quote + schranke) / q.v_rdct;
      Geprueft(I_SHEAR_NO_LINKS_COMBINATION);
      if (quote < schranke - tol) {
        std::snprintf(t, sizeof t,
                      "%s: the shear block's VEd / VRd,ct = %.2f / %.2f = %.4f, but at z = %s m max |VEd| = %.2f over "
                      "the VRd,ct %.2f of the most compressed NEd = %.2f gives %.4f: ",
                      p.titel.c_str(), q.v_ed, q.v_rdct, quote, z.c_str(), v_max, v_rdct(n_min), n_min, schranke);
        faults->push_back(t + q.text);
      }
      if (q.aus && q.aus_v / v_rdct(q.aus_n) > quote + tol) {
        std::snprintf(t, sizeof t,
                      "%s: the shear block's VEd / VRd,ct = %.4f below that of the combination NEd = %.2f it names "
                      "(VEd = %.2f, VRd,ct = %.2f: %.4f): ",
                      p.titel.c_str(), quote, q.aus_n, q.aus_v, v_rdct(q.aus_n), q.aus_v / v_rdct(q.aus_n));
        faults->push_back(t + q.text);
      }
      if (null) {
        Geprueft(I_SHEAR_ZERO_COMBINATION);
        bool am_wenigsten = false;
        double n_max = 0.0;
        for (const Tabellenzeile* r : kraefte) {
          n_max = Cell_Or(*r, "max N", 0.0);
          am_wenigsten = am_wenigsten || std::fabs(q.n_ed - n_max) < 0.006;
        }
        if (!am_wenigsten) {
          std::snprintf(t, sizeof t,
                        "%s: VEd = 0 at z = %s m, but the shear block's NEd = %.2f is not the least compressed (max "
                        "N = %.2f): ",
                        p.titel.c_str(), z.c_str(), q.n_ed, n_max);
          faults->push_back(t + q.text);
        }
      }
    }
    // V_Ed / V_Rd,max the largest of the point.
    if (q.ratio >= 0.0 && q.v_rdmax > 0.005) {
      Geprueft(I_SHEAR_RATIO_LARGEST);
      const double eigen = q.v_ed / q.v_rdmax;
      const double soll = q.aus && q.aus_rdmax > 0.005 ? q.aus_v / q.aus_rdmax : eigen;
      const double tol = 0.0006 + 0.006 * (1.0 + soll) / (q.aus ? std::min(q.aus_rdmax, q.v_rdmax) : q.v_rdmax);
      if (std::fabs(q.ratio - soll) > tol || q.ratio < eigen - tol) {
        std::snprintf(t, sizeof t,
                      "%s: VEd / VRd,max = %.3f printed, the block's combination %.4f, the combination named %.4f: ",
                      p.titel.c_str(), q.ratio, eigen, soll);
        faults->push_back(t + q.text);
      }
    }
    // Where every combination of the point has one V_Rd,max, the largest ratio is that of the
    // largest |V_Ed|: the recommended values with the options' z = 0.9 d and the least strut
    // angle (cot θ = 2.5) of V_Rd,max = b 0.9 d ν1 f_cd / (2.5 + 0.4), kept by every combination
    // while max |V_Ed| stays below it (EN 1992-1-1 6.2.3 (2), (3)).
    if (rec && q.ratio >= 0.0 && q.v_rdmax > 0.005 && std::fabs(q.theta - 21.80) < 0.006 && d > 0.0 &&
        std::fabs(q.z - 0.9 * d) < 0.006 && !kraefte.empty()) {
      double v_max = 0.0;
      for (const Tabellenzeile* r : kraefte)
        v_max = std::max({v_max, std::fabs(Cell_Or(*r, "min V", 0.0)), std::fabs(Cell_Or(*r, "max V", 0.0))});
      const double schranke = v_max / q.v_rdmax;
      if (schranke < 0.99) {
        Geprueft(I_SHEAR_RATIO_FIXED);
        if (q.ratio < schranke - 0.0006 - 0.006 * (1.0 + schranke) / q.v_rdmax) {
          std::snprintf(t, sizeof t,
                        "%s: VEd / VRd,max = %.3f printed, but every combination has VRd,max = %.2f and max |VEd| = %.2f "
                        "at z = %s m gives %.4f: ",
                        p.titel.c_str(), q.ratio, q.v_rdmax, v_max, z.c_str(), schranke);
          faults->push_back(t + q.text);
        }
      }
    }
    // The options' z = 0.9 d.
    if (z_09d && ein_d && d > 0.0) {
      const bool markiert = q.z_begrenzt || q.z_cvd;
      for (const double zz : {q.z, q.aus_z}) {
        if (zz <= 0.0) continue;
        Geprueft(I_SHEAR_LEVER_ARM_09D);
        if (markiert ? zz > 0.9 * d + 0.006 : std::fabs(zz - 0.9 * d) > 0.006) {
          std::snprintf(t, sizeof t,
                        "%s: the options' z = 0.9 d = 0.9 · %.2f = %.2f cm, printed z = %.2f cm%s: ",
                        p.titel.c_str(), d, 0.9 * d, zz, markiert ? " (begrenzt)" : "");
          faults->push_back(t + q.text);
        }
      }
    }
    // The lever arm's limit.
    if (q.z > 0.0 && d > 0.0 && !q.z_cvd) {
      char dk[32];
      std::snprintf(dk, sizeof dk, "%.2f", d);
      const auto grenze_von = [&](double c_vl) { return std::max(d - 2.0 * c_vl, d - c_vl - 3.0); };
      const double grenze_i = grenze_von(c_vl_i), grenze_a = grenze_von(c_vl_a);
      const double grenze = std::max(grenze_i, grenze_a);
      if (q.z_begrenzt) {
        Geprueft(I_SHEAR_LEVER_ARM);
        const auto it = begrenzt_bei_d.find(dk);
        if (it == begrenzt_bei_d.end()) begrenzt_bei_d[dk] = q.z;
        else if (std::fabs(it->second - q.z) > 0.006 && (!grenze_bekannt || eine_deckung))
          faults->push_back(p.titel + ": z marked \"begrenzt\" at d = " + dk + " cm with two values: " + q.text);
        if (grenze_bekannt && std::fabs(q.z - grenze_i) > 0.006 && std::fabs(q.z - grenze_a) > 0.006) {
          std::snprintf(t, sizeof t, "%s: z = %.2f cm marked \"begrenzt\", the limit max(d - 2 cv,l; d - cv,l - 30 mm) "
                        "= max(%.2f - 2 · %.2f; %.2f - %.2f - 3.0) = %.2f cm (cv,l = %.2f: %.2f cm): ", p.titel.c_str(),
                        q.z, d, c_vl_i, d, c_vl_i, grenze_i, c_vl_a, grenze_a);
          faults->push_back(t + q.text);
        }
      } else if (grenze_bekannt) {
        Geprueft(I_SHEAR_LEVER_ARM);
        if (q.z > grenze - 0.005) {
          std::snprintf(t, sizeof t, "%s: z = %.2f cm not marked \"begrenzt\", at or beyond the limit %.2f cm: ",
                        p.titel.c_str(), q.z, grenze);
          faults->push_back(t + q.text);
        }
      }
    }
    // The minimum note.
    const std::vector<const Tabellenzeile*> schub = Rows_At(tabellen, nullptr, "asbb", z);
    if (!schub.empty() && q.asb >= 0.0) {
      bool eine = false, alle = true;
      for (const Tabellenzeile* r : schub) {
        const double asb = Cell_Or(*r, "asb", -1.0), asbb = Cell_Or(*r, "asbb", -1.0), mn = Cell_Or(*r, "min asb", -1.0);
        // The table's asbb is the links the forces need, before the minimum: the minimum
        // governs where asb = min asb > asbb.
        const bool gilt = asb > 0.005 && std::fabs(asb - mn) < 0.006 && mn > asbb + 0.005;
        eine = eine || gilt;
        alle = alle && gilt;
      }
      if (eine || q.mindest_note) Geprueft(I_SHEAR_MINIMUM_NOTE);
      if (q.mindest_note && !eine)
        faults->push_back(p.titel +
                          ": \"Mindestschubbewehrung maßgebend\", but no row of the shear table at z = " + z +
                          " m has asb = min asb > asbb: " + q.text);
      if (alle && !q.mindest_note)
        faults->push_back(
            p.titel + ": the shear table at z = " + z +
            " m has asb = min asb > asbb, but the block does not say the minimum governs: " + q.text);
    }
  }
}

// The crack table's steel stress at a check point is the crack check's ("Rissspannungen"), not
// the stress check's; and the crack check under load computes the steel stress of the
// combination it prints: where the crack and the stress check print the same N_Ed, M_Ed on the
// same reinforcement, their steel stresses in tension are one (DIN 1045-1 11.2.3, 11.1.3; EN 1992-1-1
// 7.3.3, 7.2: both the stress of the cracked section under the service load).
void Check_Crack_Stresses(const Bericht& b, const std::vector<Tabelle>& tabellen, std::vector<std::string>* faults) {
  if (b.mauerwerk) return;
  char t[600];
  for (const Abschnitt& p : Point_Sections(b.lines)) {
    const std::string z = Point_Depth(p);
    double s_i = 0.0, s_a = 0.0, n_r = 0.0, m_r = 0.0, ste_i = -1.0, ste_a = -1.0, v = 0.0;
    bool riss = false, riss_kombi = false;
    for (const std::string& l : Block_Lines(p, "Rissnachweis (GZG")) {
      if (Has(l, "Rissspannungen σi = ") && Number_After(l, "σi = ", &s_i) && Number_After(l, "σa = ", &s_a)) riss = true;
      if (Has(l, "(max ste As) NEd = "))
        riss_kombi = Number_After(l, "NEd = ", &n_r) && Number_After(l, "MEd = ", &m_r);
      if (Has(l, "Rissbewehrung ste Asi = ")) Number_After(l, "ste Asi = ", &ste_i), Number_After(l, "ste Asa = ", &ste_a);
    }
    if (!riss) continue;
    const std::vector<const Tabellenzeile*> zeilen = Rows_At(tabellen, "Rissnachweis (GZG)", "σsi", z);
    if (!zeilen.empty()) {
      Geprueft(I_CRACK_TABLE_STRESS);
      bool gleich = false;
      for (const Tabellenzeile* r : zeilen)
        gleich = gleich || (std::fabs(Cell_Or(*r, "σsi", 1e9) - s_i) < 0.006 && std::fabs(Cell_Or(*r, "σsa", 1e9) - s_a) < 0.006);
      if (!gleich) {
        std::snprintf(t, sizeof t, "%s: the crack check's σi = %.2f, σa = %.2f, the crack table at z = %s m prints: ",
                      p.titel.c_str(), s_i, s_a, z.c_str());
        faults->push_back(t + zeilen.front()->text);
      }
    }
    // The stress check of the same point.
    double n_s = 0.0, m_s = 0.0, ss_i = 0.0, ss_a = 0.0, as_i = -1.0, as_a = -1.0;
    bool spannung = false, kombi = false;
    for (const std::string& l : Block_Lines(p, "Spannungsnachweis (GZG")) {
      if (Has(l, "(max σs) NEd = ")) kombi = Number_After(l, "NEd = ", &n_s) && Number_After(l, "MEd = ", &m_s);
      if (Has(l, "Spannung in der Bewehrung σsi = "))
        spannung = Number_After(l, "σsi = ", &ss_i) && Number_After(l, "σsa = ", &ss_a);
      if ((Has(l, "Grundbewehrung (aus GZT) As0i = ") || Has(l, "Gesamtbewehrung Asi = ")) &&
          Number_After(l, Has(l, "As0i") ? "As0i = " : "Asi = ", &v)) {
        as_i = v;
        Number_After(l, Has(l, "As0a") ? "As0a = " : "Asa = ", &as_a);
      }
    }
    if (!spannung || !kombi || !riss_kombi || std::fabs(n_r - n_s) > 0.005 || std::fabs(m_r - m_s) > 0.005 ||
        std::fabs(ste_i - as_i) > 0.005 || std::fabs(ste_a - as_a) > 0.005)
      continue;
    Geprueft(I_CRACK_STRESS_LOAD);
    // Two decimals each; the stress of an area printed to 0.01 cm²/m.
    const auto tol = [](double s) { return 0.011 + std::fabs(s) * 0.002; };
    // (The face in tension: the one whose stress the crack check uses.)
    const auto anders = [&](double r, double st) { return (r > 0.0 || st > 0.0) && std::fabs(r - st) > tol(st); };
    if (anders(s_i, ss_i) || anders(s_a, ss_a)) {
      std::snprintf(t, sizeof t,
                    "%s: the crack check's σi = %.2f, σa = %.2f under NEd = %.2f, MEd = %.2f on Asi = %.2f, Asa = %.2f, "
                    "the stress check's σsi = %.2f, σsa = %.2f under the same",
                    p.titel.c_str(), s_i, s_a, n_r, m_r, ste_i, ste_a, ss_i, ss_a);
      faults->push_back(t);
    }
  }
}

// The limit diameter of the crack check under load from its printed steel stress (DIN 1045-1
// 11.2.3, Table 20 as its formula and (131); DIN EN 1992-1-1/NA, (7.7.1DE) and Table 7.2DE):
//   ds* = 6 f_ct0 E_s w_k / σ_s² (f_ct0 = 3.0 MN/m² DIN 1045-1, 2.9 DIN EN 1992-1-1/NA: 3.48 · 10⁶
//   w_k / σ_s² with E_s = 200000), ds = ds* max(0.6 σ_s A_s / A_c,eff, f_ct,eff) / f_ct0 with
//   f_ct,eff = f_ctm, at least ds* f_ct,eff / f_ct0; at most 60 mm as the check states it.
// W1-type wall at 14 cm, σ_si = 126.30 MN/m², w_k = 0.3 mm: ds* = 18 · 200000 · 0.3 / 126.30² =
// 67.70 mm, 0.6 σ A_s / A_c,eff = 0.6 · 126.30 · 9.95 · 10⁻⁴ / 0.07 = 1.08 < f_ctm = 2.21:
// ds = 67.70 · 2.21 / 3.0 = 49.87 mm (printed 49.89 from the unrounded σ).
void Check_Limit_Diameter(const Bericht& b, std::vector<std::string>* faults) {
  if (b.mauerwerk || (b.norm != N_DIN1045_2001 && b.norm != N_DIN1045_2008 && b.norm != N_EC2_DEUTSCHLAND)) return;
  const double f_ct0 = b.norm == N_EC2_DEUTSCHLAND ? 2.9 : 3.0;
  std::vector<std::string> head, row;
  if (!Head_And_Row(b.lines, "Beton", "fck", 8, &head, &row)) return;
  const auto it = std::find(head.begin(), head.end(), "fctm");
  const std::vector<std::string> stahl = Material_Row(b.lines, {"Bewehrung", "fyk", "ftk"});
  double fctm = 0.0, e_s = 0.0, w_i = -1.0, w_a = -1.0, r_i = -1.0, r_a = -1.0;
  if (it == head.end() || stahl.size() < 5 || !Cell_Number(row[it - head.begin()], &fctm) || !Cell_Number(stahl[4], &e_s))
    return;
  for (const std::string& l : b.lines) {
    if (Has(l, "rechnerische Rissbreite: wki = ")) Number_After(l, "wki = ", &w_i), Number_After(l, "wka = ", &w_a);
    if (Has(l, "Achsabstände: ri = ")) Number_After(l, "ri = ", &r_i), Number_After(l, "ra = ", &r_a);
  }
  if (w_i <= 0.0 || w_a <= 0.0 || r_i <= 0.0 || r_a <= 0.0) return;
  char t[500];
  for (const Abschnitt& p : Point_Sections(b.lines)) {
    double s[2] = {0.0, 0.0}, as[2] = {-1.0, -1.0};
    std::string ds[2];
    for (const std::string& l : Block_Lines(p, "Rissnachweis (GZG")) {
      if (Has(l, "Rissspannungen σi = ")) Number_After(l, "σi = ", &s[0]), Number_After(l, "σa = ", &s[1]);
      if (Has(l, "Rissbewehrung ste Asi = ")) Number_After(l, "ste Asi = ", &as[0]), Number_After(l, "ste Asa = ", &as[1]);
      if (Has(l, "zulässige Grenzdurchmesser dsi = ")) {
        const std::size_t i = l.find("dsi = "), a = l.find("dsa = ");
        if (i != std::string::npos && a != std::string::npos) {
          ds[0] = Words(l.substr(i + 6, a - i - 6)).front();
          ds[1] = Words(l.substr(a + 6)).front();
        }
      }
    }
    for (int f = 0; f < 2; ++f) {
      if (ds[f].empty() || as[f] < 0.0) continue;
      const double wk = f == 0 ? w_i : w_a;
      double gedruckt = 0.0;
      if (s[f] <= 0.005) {
        if (ds[f] != "--") faults->push_back(p.titel + ": a limit diameter for a face without tension: " + ds[f]);
        continue;
      }
      if (!Cell_Number(ds[f], &gedruckt)) continue;
      Geprueft(I_CRACK_DIAMETER);
      const double stern = 6.0 * f_ct0 * e_s * wk / (s[f] * s[f]);
      const double soll = std::min(stern * fctm / f_ct0, 60.0);
      const double unten = soll;
      // σ two decimals: ds varies with 1/σ². The σ_s A_s term raises the diameter (A_c,eff the
      // least of 2.5 (h − d), (h − x)/3 and h/2): the value is ds* f_ct,eff / f_ct0 only where the
      // term stays below f_ct,eff even with A_c,eff = h/6 (x ≤ h/2); elsewhere at least that.
      const double tol = 0.006 + soll * 2.0 * 0.005 / s[f] + soll * 0.0005;
      const double h = Wall_Thickness(b) / 100.0;
      const bool oben = h > 0.0 && 0.6 * s[f] * as[f] * 1e-4 / (h / 6.0) < fctm;
      if ((oben && gedruckt > unten + tol) || gedruckt < unten - tol) {
        std::snprintf(t, sizeof t,
                      "%s: limit diameter ds%s = %.2f mm, from σs = %.2f: ds* = 6 · %.1f · %.0f · %.2f / σs² = %.2f, ds = "
                      "ds* fctm / fct0 = %.2f mm",
                      p.titel.c_str(), f == 0 ? "i" : "a", gedruckt, s[f], f_ct0, e_s, wk, stern, unten);
        faults->push_back(t);
      }
    }
  }
}

// The restraint minimum of a wall of one thickness (DIN 1045-1 11.2.2 (5), EN 1992-1-1 7.3.2 (2):
// A_s,min = k_c k f_ct,eff A_ct / σ_s) holds no factor for the position over the height: one value
// at every check point.
void Check_Restraint_Minimum(const Bericht& b, std::vector<std::string>* faults) {
  if (b.mauerwerk) return;
  static const std::regex minimum("^\\s+Mindestbewehrung min Asi = (\\S+) cm2/m\\s+min Asa = (\\S+) cm2/m");
  std::string erste;
  double a_i = -1.0, a_a = -1.0;
  int n = 0;
  for (const std::string& l : b.lines) {
    std::smatch m;
    if (!std::regex_search(l, m, minimum)) continue;
    ++n;
    const double i = std::stod(m[1]), a = std::stod(m[2]);
    if (a_i < 0.0) {
      a_i = i, a_a = a, erste = l;
      continue;
    }
    if (std::fabs(i - a_i) > 0.005 || std::fabs(a - a_a) > 0.005)
      faults->push_back("the restraint minimum differs between the points of one wall: " + erste + " / " + l);
  }
  if (n > 1) Geprueft(I_RESTRAINT_MINIMUM);
}

// A wall thinner than a slab with shear reinforcement may be (DIN 1045-1 13.3.1 (1): 20 cm with
// links; EN 1992-1-1 9.3.2 (1): 200 mm) has no point with links that is not "nicht bemessbar".
void Check_Thin_Wall_Links(const Bericht& b, std::vector<std::string>* faults) {
  if (b.mauerwerk) return;
  const double h = Wall_Thickness(b);
  if (h <= 0.0 || h >= 20.0 - 1e-9) return;
  for (const Abschnitt& p : Point_Sections(b.lines)) {
    const Querkraftblock q = Shear_Block_Of(p);
    if (q.asb <= 0.005) continue;
    Geprueft(I_THIN_WALL_LINKS);
    bool gesagt = false;
    for (const std::string& l : p.lines) gesagt = gesagt || Has(l, "nicht bemessbar");
    if (!gesagt)
      faults->push_back(p.titel + ": links in a wall of h = " + std::to_string(h).substr(0, 5) +
                        " cm < 20 cm, not \"nicht bemessbar\": " + q.text);
  }
}

// The annex list of EN 1992-1-1 names the form and the value of the shear rules the design
// applies (the ones the V_Rd,ct and V_Rd,max checks above reproduce):
//   6.2.2 (1): C_Rd,c = 0.18/γc, k1 = 0.15 recommended, 0.15/γc and 0.12 German annex; v_min
//   = 0.035 k^1.5 √f_ck = 0.0525/γc k^1.5 √f_ck (γc = 1.5) recommended, (6.3aDE) 0.0525/γc
//   (d ≤ 600 mm) and 0.0375/γc (d > 800 mm) German annex, on one line or two;
//   6.2.3 (3): ν1 = 0.6 (1 − f_ck/250) recommended, ν1 = 0.75 ν2 (NDP, no (1 − f_ck/250)) German.
void Check_Annex_Lines(const Bericht& b, std::vector<std::string>* faults) {
  if (b.norm != N_EC2_EMPFEHLUNG && b.norm != N_EC2_DEUTSCHLAND) return;
  const bool rec = b.norm == N_EC2_EMPFEHLUNG;
  // A user's own set: the head names it and a block its deviations, "#EC2 6.2.2(1) (Zeile 3, Wert
  // 4) = 0.3 statt 0.15"; its annex list prints the value it deviates to (C_Rd,c, the fourth value
  // of the clause's line).
  const std::string satz = Annex_Set_Name(b);
  if (!Shipped_Set(satz)) {
    Geprueft(I_USER_SET);
    bool block = false;
    int abweichungen = 0;
    for (const std::string& l : b.lines) {
      block = block || Has(l, ("Eigener Satz \"" + satz + "\": Abweichungen von").c_str());
      double neu = 0.0;
      if (!Has(l, " statt ") || !Number_After(l, ") = ", &neu)) continue;
      ++abweichungen;
      if (Has(l, "#EC2 6.2.2(1) (Zeile 3, Wert 4)") && std::fabs(User_Set_C_Rd_c(b) - neu) > 0.0005)
        faults->push_back("a user set's C_Rd,c deviation not the value its annex list prints: " + l);
    }
    if (!block || abweichungen == 0)
      faults->push_back("a user's own set \"" + satz + "\" without the block of its deviations");
    return;
  }
  std::string klausel, vmin_zeilen;
  double v = 0.0;
  for (const std::string& l : b.lines) {
    if (!l.empty() && l[0] != ' ') {
      const std::size_t sp = l.find(' ');
      klausel = l.substr(0, sp);
    }
    if (klausel == "6.2.2(1)") {
      if (Number_After(l, "CRd,c = ", &v)) {
        Geprueft(I_ANNEX_LINES);
        if (std::fabs(v - (rec ? 0.18 : 0.15)) > 0.0005) faults->push_back("annex line of C_Rd,c, not the design's: " + l);
      }
      if (Number_After(l, "k1 = ", &v) && std::fabs(v - (rec ? 0.15 : 0.12)) > 0.0005)
        faults->push_back("annex line of k1, not the design's: " + l);
      if (Has(l, "νmin = ")) {
        vmin_zeilen += l + " / ";
        if (!Has(l, "0.0525") && !Has(l, "0.0375"))
          faults->push_back("annex line of v_min, not the design's form and values: " + l);
      }
    }
    if (klausel == "6.2.3(3)" && Has(l, "ν1 = ")) {
      Geprueft(I_ANNEX_LINES);
      const bool faktor = Has(l, "(1 - fck/250)");
      if (rec ? !(Has(l, "ν1 = 0.600") && faktor) : !(Has(l, "0.75") && !faktor))
        faults->push_back("annex line of ν1, not the design's: " + l);
    }
  }
  // v_min: 0.0525/γc; the German annex's κ1 = 0.0375/γc beyond 800 mm too.
  if (!vmin_zeilen.empty() && (!Has(vmin_zeilen, "0.0525") || (!rec && !Has(vmin_zeilen, "0.0375"))))
    faults->push_back("annex line of v_min, not the design's form and values: " + vmin_zeilen);
}

// The masonry's plate shear resistance from the block's printed f_vk and compressed area A_c and
// the partial factor γM: DIN 1053-100 9.9.5 (Eq. (69)), DIN EN 1996-1-1/NA NCI zu 6.2:
// V_Rd = f_vk A_c / (γM c), c = 1.5 for a rectangle; EN 1996-1-1 6.2 (6.13) with the recommended
// values: V_Rd = f_vd t l_c = f_vk A_c / γM. DIN 1053-100, thin wall, head: 0.220 · 0.14 / (1.5 ·
// 1.5) · 1000 = 13.69 kN/m.
void Check_Plate_Shear(const Bericht& b, std::vector<std::string>* faults) {
  if (!b.mauerwerk) return;
  const double c = b.norm == N_EC6_EMPFEHLUNG ? 1.0 : 1.5;
  double gm = -1.0, a_c = -1.0, fvk = -1.0, v = 0.0;
  char t[400];
  for (const std::string& l : b.lines) {
    if (Number_After(l, "Materialsicherheitsbeiwert: γM = ", &v) && gm < 0.0) gm = v;
    if (Has(l, "Nachweis für Schubbeanspruchung (Plattenschub)")) a_c = fvk = -1.0;
    if (Has(l, "überdrückte Wandfläche Ac = ") && !Has(l, "Ac ≤ 0") && Number_After(l, "Ac = ", &v)) a_c = v;
    if (Number_After(l, "charakteristische Schubfestigkeit fvk = ", &v)) fvk = v;
    if (!Number_After(l, "aufnehmbare Kraft VRd = ", &v) || a_c <= 0.0 || fvk < 0.0 || gm <= 0.0) continue;
    Geprueft(I_PLATE_SHEAR);
    // f_vk three decimals, A_c three, V_Rd two.
    const double soll = fvk * a_c / 10.0 / (gm * c);
    if (std::fabs(v - soll) > 0.0005 * a_c / 10.0 / (gm * c) + 0.006) {
      std::snprintf(t, sizeof t, "plate shear VRd = %.2f, but fvk Ac / (γM c) = %.3f · %.3f / (%.2f · %.1f) = %.2f kN/m: %s",
                    v, fvk, a_c / 1e4, gm, c, soll, l.c_str());
      faults->push_back(t);
    }
    a_c = fvk = -1.0;
  }
}

void Check_Material(const Bericht& b, const std::vector<Tabelle>& tabellen, std::vector<std::string>* faults) {
  char t[300];
  double v = 0.0;
  if (!b.mauerwerk) {
    // Concrete row: grade fck α εc2 εc2u n Ecm fctm; steel row: grade fyk ftk εsu Es.
    const std::vector<std::string> c = Material_Row(b.lines, {"Beton", "fck", "α"});
    const std::vector<std::string> s = Material_Row(b.lines, {"Bewehrung", "fyk", "ftk"});
    if (c.size() < 8 || s.size() < 5) {
      faults->push_back("material table not found");
      return;
    }
    const double fck = std::stod(c[1]), alpha = std::stod(c[2]);
    const double fyk = std::stod(s[1]), ftk = std::stod(s[2]);
    double gc = 0.0, gs = 0.0;
    for (const std::string& l : b.lines) {
      static const std::regex factors("Materialsicherheitsbeiwerte: γc = ([0-9.]+)\\s+γs = ([0-9.]+)");
      std::smatch f;
      if (std::regex_search(l, f, factors)) gc = std::stod(f[1]), gs = std::stod(f[2]);
      // The head's grade and α.
      if (l.rfind(" Beton  ", 0) == 0 && Number_After(l, "αc = ", &v) && (Geprueft(I_HEAD_ALPHA), std::fabs(v - alpha) > 0.005)) {
        std::snprintf(t, sizeof t, "head prints αc = %.2f, the material table %.3f", v, alpha);
        faults->push_back(t);
      }
    }
    if (gc <= 0.0 || gs <= 0.0) {
      faults->push_back("partial factors of the materials not printed");
      return;
    }
    // γc is printed with two decimals: a high-strength grade under DIN 1045-1 (5.3.3 (9)) has
    // γc = 1.5 γ'c, γ'c = 1 / (1.1 − f_ck/500) ≥ 1, so C100/115 prints 1.67 for 1.5/0.9 = 1.6667.
    // Where the standard's factor rounds to the printed one, the checks take the standard's
    // (f_cd = 0.85 · 100 / 1.6667 = 51.00, not 0.85 · 100 / 1.67 = 50.90); every printed f_cd
    // equals α f_ck / γc within the rounding of γc (± 0.005) and its own (± 0.05).
    const bool din = b.norm == N_DIN1045_2001 || b.norm == N_DIN1045_2008;
    if (din && fck > 50.0) {
      const double norm_gc = 1.5 / std::min(1.1 - fck / 500.0, 1.0);
      if (std::fabs(norm_gc - gc) < 0.0051) gc = norm_gc;
    }
    const double fcd = alpha * fck / gc;
    for (const std::string& l : b.lines)
      if (Number_After(l, "fcd = α fck / γc = ", &v)) {
        if (fck > 50.0) Geprueft(I_FCD_GAMMA_C);
        if (std::fabs(v - fcd) > 0.051 + alpha * fck * 0.005 / (gc * gc)) {
          std::snprintf(t, sizeof t, "fcd = %.1f printed, α fck / γc = %.3f · %.1f / %.4f = %.2f: %s", v, alpha, fck, gc,
                        fcd, l.c_str());
          faults->push_back(t);
        }
      }
    // The design strengths of the method paragraph from the table's values: fyd = fyk / γs,
    // ftd = ftk / γs, and the mean strength fcm = fck + 8 MN/m² (DIN 1045-1 Table 9, EN 1992-1-1
    // Table 3.1).
    for (const std::string& l : b.lines) {
      const struct {
        const char* key;
        double value;
      } expected[] = {
                      {"fyd = fyk / γs = ", fyk / gs},
                      {"ftd = ftk / γs = ", ftk / gs},
                      {"fc = fcm = ", fck + 8.0}};
      for (const auto& e : expected)
        if (Number_After(l, e.key, &v) && (Geprueft(I_DESIGN_STRENGTHS), std::fabs(v - e.value) > 0.051)) {
          std::snprintf(t, sizeof t, "%s%.1f printed, the material table gives %.2f: %s", e.key, v, e.value, l.c_str());
          faults->push_back(t);
        }
    }
    Check_Concrete_Grade(b, faults);
    Check_Shear_Block(b, fcd, fck, faults);
    Check_Shear_Verdicts(b, fck, fcd, gc, faults);
    Check_Given_Angle(b, faults);
    Check_Shear_Combinations(b, tabellen, fcd, faults);
    return;
  }
  // Masonry row: SFK MG fk η γM fd EM fbk fvk0 fbt (fbz) [fxk1 fxk2], read by the head's words.
  std::vector<std::string> head, row;
  if (!Head_And_Row(b.lines, "SFK", "MG", 10, &head, &row)) {
    faults->push_back("masonry material table not found or not one value per column");
    return;
  }
  const auto value = [&](const char* name) {
    const auto it = std::find(head.begin(), head.end(), name);
    if (it == head.end()) return -1.0;
    const std::string& w = row[it - head.begin()];
    return w == "---" ? -1.0 : std::stod(w);
  };
  const double fk = value("fk"), eta = value("η"), gm = value("γM"), fd = value("fd"), E = value("EM"),
               fbk = value("fbk"), fvk0 = value("fvk0");
  if (fk > 0.0 && eta > 0.0 && gm > 0.0) Geprueft(I_MASONRY_FD);
  if (fk > 0.0 && eta > 0.0 && gm > 0.0 && std::fabs(fd - eta * fk / gm) > 0.006) {
    std::snprintf(t, sizeof t, "material table fd = %.2f, but η·fk/γM = %.3f", fd, eta * fk / gm);
    faults->push_back(t);
  }
  // The head's values and the partial factor of the checks' paragraph are the table's.
  for (const std::string& l : b.lines) {
    const struct {
      const char* key;
      double table;
      double tol;
    } same[] = {{"Mauerwerksdruckfestigkeit fk = ", fk, 0.005}, {"Elastizitätsmodul EM = ", E, 0.05},
                {"Steindruckfestigkeit fbk = ", fbk, 0.005},     {"Haftscherfestigkeit fvk0 = ", fvk0, 0.005},
                {"Materialsicherheitsbeiwert: γM = ", gm, 0.005}};
    for (const auto& s : same)
      if (Number_After(l, s.key, &v) && (Geprueft(I_MASONRY_HEAD), std::fabs(v - s.table) > s.tol)) {
        std::snprintf(t, sizeof t, "%s%.3f printed, the material table %.3f", s.key, v, s.table);
        faults->push_back(t);
      }
  }
  // The compression and buckling checks: N_Rd = Φ · t · f_d (EN 1996-1-1 6.1.2.1 (6.2);
  // DIN 1053-100 9.9.1), with the table's f_d and the wall's thickness.
  double t_m = 0.0;
  for (const std::string& l : b.lines)
    if (Number_After(l, "Wanddicke d = ", &v)) {
      t_m = v / 100.0;
      break;
    }
  double phi = -1.0;
  for (const std::string& l : b.lines) {
    if (Number_After(l, "Abminderungsfaktor φ = ", &v)) phi = v;
    if (phi > 0.0 && Number_After(l, "aufnehmbare Kraft NRd = ", &v)) {
      const double expected = phi * t_m * fd * 1000.0;
      // Φ has three decimals (±0.0005), f_d two (±0.005).
      Geprueft(I_MASONRY_NRD);
      if (std::fabs(v - expected) > 0.0005 * t_m * fd * 1000.0 + phi * t_m * 0.005 * 1000.0 + 0.01) {
        std::snprintf(t, sizeof t, "N_Rd = %.2f printed, Φ·t·f_d = %.3f · %.2f · %.2f = %.2f kN/m with the table's f_d",
                      v, phi, t_m, fd, expected);
        faults->push_back(t);
      }
      phi = -1.0;
    }
  }
  Check_Shear_Strength(b, fvk0 < 0.0 ? 0.0 : fvk0, fbk, faults);
}

// ---- the list of standards names what was used ----------------------------------------------
void Check_Standards(const Bericht& b, std::vector<std::string>* faults) {
  std::vector<std::string> entries;
  bool in = false;
  for (const std::string& l : b.lines) {
    if (l == "Vorschriften") {
      in = true;
      continue;
    }
    if (!in) continue;
    if (l.rfind("[", 0) == 0) entries.push_back(l);
    else if (!l.empty() && l[0] != ' ') break;
    else if (!entries.empty() && !l.empty()) entries.back() += " " + l;
  }
  if (entries.empty()) {
    faults->push_back("no list of standards");
    return;
  }
  const int n = b.norm;
  const bool din_beton = n == N_DIN1045_2001 || n == N_DIN1045_2008;
  const bool ec2 = n == N_EC2_EMPFEHLUNG || n == N_EC2_DEUTSCHLAND;
  const bool ec6 = n == N_EC6_EMPFEHLUNG || n == N_EC6_DEUTSCHLAND;
  const bool eurocode = ec2 || ec6;
  const bool empfehlung = n == N_EC2_EMPFEHLUNG || n == N_EC6_EMPFEHLUNG;
  // A masonry strength taken from DIN 1053-100 where EN 1996-1-1 has none (the material table
  // says so) makes DIN 1053-100 a standard used: the list names it.
  bool fk_din1053 = false;
  for (const std::string& l : b.lines) fk_din1053 = fk_din1053 || Has(l, "Druckfestigkeit wird daher DIN 1053-100");
  bool din1053_listed = false;
  for (const std::string& e : entries) din1053_listed = din1053_listed || Has(e, "DIN 1053-100");
  if (fk_din1053) Geprueft(I_STANDARDS_FK);
  if (fk_din1053 && !din1053_listed) faults->push_back("standards list: fk taken from DIN 1053-100, which it does not name");
  Geprueft(I_STANDARDS);
  for (const std::string& e : entries) {
    const auto refuse = [&](bool cond, const char* why) {
      if (cond) faults->push_back(std::string("standards list: ") + why + ": " + e);
    };
    refuse(Has(e, "DIN 1045-1") && !din_beton, "DIN 1045-1 for a wall not designed to it");
    refuse(Has(e, "DIN 1053") && n != N_DIN1053 && !fk_din1053, "DIN 1053 for a wall not designed to it");
    refuse(Has(e, "EN 1992") && !ec2, "EN 1992 for a wall not designed to it");
    refuse(Has(e, "EN 1996") && !ec6, "EN 1996 for a wall not designed to it");
    refuse((Has(e, "EN 1990") || Has(e, "EN 1991")) && !eurocode, "a Eurocode of actions for a wall to DIN");
    refuse(Has(e, "/NA") && empfehlung, "a national annex although the recommended values were used");
    refuse(n == N_DIN1045_2001 && Has(e, "DIN 1045-1 ") && !Has(e, "Juli 2001"), "not the edition July 2001");
    refuse(n == N_DIN1045_2008 && Has(e, "DIN 1045-1 ") && !Has(e, "August 2008"), "not the edition August 2008");
    // Every entry is a standard of known edition, cited in the edition the program applies:
    // the entry's opening words and the edition it must name.
    const struct {
      const char* standard;
      const char* edition;
      int norm;  // -1 under every standard, else only under this one
    } editions[] = {
        {"DIN 4085,", "August 2017", -1},
        // The at-rest coefficient of a bounded surcharge raised by the wedge factor, K_0ph ·
        // K_wedge / K_aph, is that of the May 2011 edition (6.4.3, Gl.(61)).
        {"DIN 4085: Baugrund, Berechnung des Erddrucks,", "Mai 2011", -1},
        {"DIN 1045-1 ", "Ausgabe Juli 2001.  Berichtigung 2 zur DIN 1045-1 (7.01), Juni 2005",
         N_DIN1045_2001},
        {"DIN 1045-1 ", "Ausgabe August 2008", N_DIN1045_2008},
        {"Deutscher Ausschuss für Stahlbeton, Heft 525:", "Berlin 2003", N_DIN1045_2001},
        {"Deutscher Ausschuss für Stahlbeton, Heft 525:", "Berlin 2010", N_DIN1045_2008},
        {"Berichtigung 1 zum DAfStb-Heft 525,", "Mai 2005", N_DIN1045_2001},
        {"DIN 1053-100 ", "Ausgabe September 2007", -1},
        {"DIN 1055-100 ", "Ausgabe März 2001", -1},
        {"DIN 4102-4 ", "Ausgabe März 1994", -1},
        {"DIN 4102-22 ", "Ausgabe November 2004", -1},
        {"EN 1990,", "EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010", -1},
        {"EN 1990/NA,", "Ausgabe Dezember 2010", -1},
        {"EN 1991,", "EN 1991:2010, Ausgabe Dezember 2010", -1},
        {"EN 1991/NA,", "Ausgabe Dezember 2010", -1},
        {"EN 1992-1-1,", "EN 1992-1-1:2004 + AC:2010, Ausgabe Januar 2011", -1},
        {"EN 1992-1-1/NA,", "Ausgabe April 2013", -1},
        {"EN 1992-1-2,", "EN 1992-1-2:2004 + AC:2008, Ausgabe Dezember 2010", -1},
        {"EN 1992-1-2/NA,", "Ausgabe Dezember 2010", -1},
        {"EN 1996-1-1,", "EN 1996-1-1:2005 + A1:2012, Ausgabe Februar 2013", -1},
        {"EN 1996-1-1/NA,", "Ausgabe Dezember 2019", -1},
    };
    const std::size_t k = e.find("] ");
    const std::string text = k == std::string::npos ? e : e.substr(k + 2);
    bool known = false, right = false;
    for (const auto& d : editions) {
      if (text.rfind(d.standard, 0) != 0 || (d.norm >= 0 && d.norm != n)) continue;
      known = true;
      right = right || Has(text, d.edition);
    }
    Geprueft(I_STANDARDS_EDITION);
    refuse(!known, "a standard of no known edition");
    refuse(known && !right, "not the edition the program applies");
  }
  // What the report cites stands in the list, and what the list names the report used: the
  // fire check's tables (DIN 4102-4, EN 1992-1-2) and the actions of DIN 1055-100.
  bool in_list = false;
  std::string text;
  for (const std::string& l : b.lines) {
    if (l == "Vorschriften") in_list = true;
    if (!in_list) text += l + "\n";
  }
  const auto listed = [&](const char* what) {
    return std::any_of(entries.begin(), entries.end(), [&](const std::string& e) {
      const std::size_t k = e.find("] ");
      return k != std::string::npos && e.compare(k + 2, std::strlen(what), what) == 0;
    });
  };
  const struct {
    const char* cited;  // as the report's text cites it
    const char* entry;  // the entry of the list
  } uses[] = {{"DIN 4102, Teil 4", "DIN 4102-4 "}, {"EN 1992-1-2, Tabelle", "EN 1992-1-2,"}, {"DIN 1055-100", "DIN 1055-100 "}};
  for (const auto& u : uses) {
    const bool cited = text.find(u.cited) != std::string::npos;
    if (cited || listed(u.entry)) Geprueft(I_STANDARDS_CITED);
    if (cited && !listed(u.entry)) faults->push_back(std::string("standards list: cited, not listed: ") + u.cited);
    if (!cited && listed(u.entry)) faults->push_back(std::string("standards list: listed, not cited: ") + u.entry);
  }
  // The options listing names only the checks that run: the recommended values of EN 1996-1-1
  // have no planned-eccentricity check (DIN 1053-100 and the German annex have).
  if (n == N_EC6_EMPFEHLUNG && text.find("Mauerwerksnachweise:") != std::string::npos)
    Geprueft(I_ECCENTRICITY_NAMED);
  if (n == N_EC6_EMPFEHLUNG && text.find("planmäßigen Exzentrizität") != std::string::npos)
    faults->push_back("the planned-eccentricity check named under the recommended values of EN 1996-1-1");
  // The recommended values cite the Eurocode, not its German edition.
  if (empfehlung && text.find("DIN EN ") != std::string::npos)
    faults->push_back("the German edition cited under the recommended values");
}

// ---- every text in the report's code page ---------------------------------------------------
// Report text is code page 850 (with the viewer's one-byte symbols). A literal of the UTF-8
// sources written without its conversion prints its bytes as CP850 characters: "ü" (C3 BC) as
// "├╝", "ß" as "├ƒ", "°" (C2 B0) as "┬░", "γ" (CE B3) as a formatting switch, "≤" (E2 89 A4) as
// "Ô" and two more. No report text uses the bytes C2, C3 or CF, nor E2 before a byte of
// 80..BF, and the switch CE is followed by a letter or sign of ASCII: such a pair in the mark-up
// is a UTF-8 sequence, and the printed text shows none of "├", "Ã", "â€".
void Check_Code_Page(const std::string& markup, const Bericht& b, std::vector<std::string>* faults) {
  const auto weiter = [&](std::size_t k) {
    return k < markup.size() && (static_cast<unsigned char>(markup[k]) & 0xC0) == 0x80;
  };
  for (std::size_t k = 0; k + 1 < markup.size(); ++k) {
    const auto c = static_cast<unsigned char>(markup[k]);
    if (c < 0x80) continue;
    Geprueft(I_CODE_PAGE);
    const bool utf8 = ((c == 0xC2 || c == 0xC3 || c == 0xCE || c == 0xCF) && weiter(k + 1)) ||
                      (c == 0xE2 && weiter(k + 1) && weiter(k + 2));
    if (!utf8) continue;
    const std::size_t zeile = markup.rfind('\n', k) + 1, ende = markup.find('\n', k);
    faults->push_back(
        "a UTF-8 text read as code page 850: " +
        cp850::To_Utf8(markup.substr(zeile, ende == std::string::npos ? std::string::npos : ende - zeile)));
    k = ende == std::string::npos ? markup.size() : ende;
  }
  for (const std::string& l : b.lines)
    for (const char* falsch : {"├", "Ã", "â€"})
      if (Has(l, falsch))
        faults->push_back(std::string("a UTF-8 text read as code page 850 (") + falsch + "): " + l);
}

// ---- the masonry utilisation diagrams draw ratios only ----------------------------------------
// The value labels of every diagram under a caption "Ausnutzungen aus ..." (report mark-up, the
// graphics' label commands " 10 x y x y angle <text>"): utilisations between 0 and 10, never a
// stored failure (−1) drawn as a negative bar nor a ratio of 10 and more drawn to scale.
void Check_Utilisation_Diagrams(const std::string& markup, std::vector<std::string>* faults) {
  for (std::size_t at = markup.find("Ausnutzungen aus"); at != std::string::npos;
       at = markup.find("Ausnutzungen aus", at + 1)) {
    const std::size_t begin = markup.find("#SHOWGRAFIC", at);
    if (begin == std::string::npos) break;
    const std::size_t end = markup.find("#LAYOUT", begin);
    std::istringstream in(markup.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
    for (std::string line; std::getline(in, line);) {
      if (line.rfind(" 10 ", 0) != 0) continue;
      std::string label = line.substr(line.rfind(' ') + 1);
      if (label.size() > 2) label = label.substr(1, label.size() - 2);
      char* rest = nullptr;
      const double v = std::strtod(label.c_str(), &rest);
      if (rest == label.c_str()) continue;
      Geprueft(I_DIAGRAM);
      if (v < 0.0 || v >= 10.0) faults->push_back("utilisation diagram labels a failure as a value: " + label);
    }
  }
}

// ---- the sketch draws only the loads there are ------------------------------------------------
// A wall whose surcharges (the load list's "qA = ...") all have no intensity draws none: no
// label "qA" among the sketch's label commands (" 9 x y x y angle «qA»", CP850 guillemets).
// One of intensity draws one label "qA" (none on a slope, where the ground's rise takes its
// place), never one for each surcharge.
void Check_Sketch(const Bericht& b, const std::string& markup, bool boeschung,
                  std::vector<std::string>* faults) {
  bool zero = false, load = false;
  double v = 0.0;
  for (const std::string& l : b.lines)
    if (Number_After(l, "qA = ", &v)) (v > 0.001 ? load : zero) = true;
  int labels = 0;
  for (std::size_t at = markup.find("\xAEqA\xAF"); at != std::string::npos;
       at = markup.find("\xAEqA\xAF", at + 1))
    ++labels;
  if (load) {
    Geprueft(I_SURCHARGE_LABEL);
    if (labels > 1 || (labels == 0 && !boeschung))
      faults->push_back("surcharges of intensity labelled " + std::to_string(labels) +
                        " times in the sketch, not once");
  }
  if (!zero || load) return;
  Geprueft(I_ZERO_LOAD);
  if (labels > 0) faults->push_back("a surcharge of no intensity drawn in the sketch (qA)");
}

// The label "qA" stands over the first surcharge drawn, at the middle of its arrows: the sketch's
// arrows (a vertical line " 1  x y1 x y2" and its head " 18 3 x ..."), grouped as drawn one after
// the other (only pen and colour commands between them), the first group of two or more arrows is
// the first surcharge drawn; the label's x is the middle of that group within one arrow spacing
// (an unbounded surcharge runs on to the drawing's edge past its last arrow).
void Check_Surcharge_Label(const std::string& markup, std::vector<std::string>* faults) {
  std::istringstream in(markup);
  std::vector<std::string> zeilen;
  for (std::string l; std::getline(in, l);) zeilen.push_back(l);
  std::vector<std::vector<double>> gruppen;
  std::vector<double> gruppe;
  double label_x = 0.0;
  bool label = false;
  const auto schliessen = [&]() {
    if (gruppe.size() >= 2) gruppen.push_back(gruppe);
    gruppe.clear();
  };
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    std::istringstream w(zeilen[i]);
    std::vector<std::string> t;
    for (std::string s; w >> s;) t.push_back(s);
    if (t.empty()) continue;
    if (zeilen[i].find("\xAEqA\xAF") != std::string::npos && t[0] == "9" && t.size() > 1) {
      if (!label) label_x = std::atof(t[1].c_str());
      label = true;
      schliessen();
      continue;
    }
    if (t[0] == "1" && t.size() == 5 && std::fabs(std::atof(t[1].c_str()) - std::atof(t[3].c_str())) < 1e-6 &&
        i + 1 < zeilen.size() && zeilen[i + 1].rfind(" 18 3 ", 0) == 0) {
      std::istringstream k(zeilen[i + 1]);
      std::string a, b, x;
      k >> a >> b >> x;
      if (std::fabs(std::atof(x.c_str()) - std::atof(t[1].c_str())) < 1e-6) {
        gruppe.push_back(std::atof(t[1].c_str()));
        ++i;
        continue;
      }
    }
    // Pen, colour and style commands (integers only) keep a group open.
    const bool stil = t.size() <= 4 && std::all_of(t.begin(), t.end(), [](const std::string& s) {
                        return s.find_first_not_of("-0123456789") == std::string::npos;
                      });
    if (!stil) schliessen();
  }
  schliessen();
  if (!label || gruppen.empty()) return;
  Geprueft(I_SURCHARGE_LABEL_FIRST);
  std::vector<double> g = gruppen.front();
  std::sort(g.begin(), g.end());
  // (The arrows' spacing: the median gap, the level mark's room left out.)
  std::vector<double> luecken;
  for (std::size_t k = 1; k < g.size(); ++k) luecken.push_back(g[k] - g[k - 1]);
  std::sort(luecken.begin(), luecken.end());
  const double schritt = luecken[luecken.size() / 2];
  const double mitte = (g.front() + g.back()) / 2.0;
  if (std::fabs(label_x - mitte) > schritt + 1e-6) {
    char t[300];
    std::snprintf(t, sizeof t,
                  "the label qA at x = %.3f, not over the first surcharge drawn (arrows %.3f ... %.3f, middle %.3f)",
                  label_x, g.front(), g.back(), mitte);
    faults->push_back(t);
  }
}

// The masonry's resistances by depth and in the limit-load check, from the material table's
// f_d and the wall's thickness t:
//   EN 1996-1-1 6.1.2.1 (6.2), DIN 1053-100 9.9.1: N_Rd = Φ t f_d (the table prints it with the
//   sign of N_Ed); a Φ ≤ 0 gives no resistance: N_Rd 0, no utilisation ("--") and the row says
//   "φ ≤ 0";
//   EN 1996-3 Annex C (C.1) with the recommended values: N_Ed,max ≤ N_Rd = t f_d / 3;
//   DIN EN 1996-3/NA, NCI zu Anhang C, and DIN 1053-100: N_Ed,sup ≤ N_Rd = 0.33 f_d t.
// The thick wall of W3 under the recommended values (t = 0.40 m, SFK 12, LM36: f_d = 3.40 / 1.5
// = 2.267): t f_d / 3 = 0.40 · 2266.7 / 3 = 302.22 kN/m; under the German annex, clay units
// in mortar group I (f_d = 1.417 in its material table): 0.33 · 1416.7 · 0.40 = 187.00 kN/m.
void Check_Masonry_Table(const Bericht& b, const std::vector<Tabelle>& tabellen,
                         std::vector<std::string>* faults) {
  std::vector<std::string> head, row;
  if (!Head_And_Row(b.lines, "SFK", "MG", 10, &head, &row)) return;
  const auto it = std::find(head.begin(), head.end(), "fd");
  double fd = 0.0;
  if (it == head.end() || !Cell_Number(row[it - head.begin()], &fd)) return;
  const double t = Wall_Thickness(b) / 100.0;
  if (t <= 0.0) return;
  char s[400];
  for (const Tabelle& tab : tabellen) {
    if (!tab.Hat("φ") || !tab.Hat("NRd")) continue;
    for (const Tabellenzeile& z : tab.zeilen) {
      double phi = 0.0, n_rd = 0.0;
      if (!Cell_Number(z.zelle.at("φ"), &phi) || !Cell_Number(z.zelle.at("NRd"), &n_rd)) continue;
      // A point where the check did not run says so ("nicht geführt !") and has no values.
      if (Has(z.marke, "nicht geführt")) continue;
      Geprueft(I_TABLE_NRD);
      if (phi <= 0.0) {
        if (std::fabs(n_rd) > 0.005 || !Has(z.marke, "φ ≤ 0") ||
            (tab.Hat("U") && !Undetermined(z.zelle.at("U"))))
          faults->push_back("a row with φ ≤ 0 not marked so, or with a resistance or a utilisation: " +
                            z.text);
        continue;
      }
      const double soll = phi * t * fd * 1000.0;
      if (std::fabs(std::fabs(n_rd) - soll) > 0.0005 * t * fd * 1000.0 + phi * t * 5.0 + 0.01) {
        std::snprintf(s, sizeof s, "the table's NRd = %.2f, but φ t fd = %.3f · %.2f · %.2f = %.2f kN/m: %s",
                      n_rd, phi, t, fd, soll, z.text.c_str());
        faults->push_back(s);
      }
    }
  }
  double v = 0.0;
  for (const std::string& l : b.lines) {
    if (!Has(l, "maximale Normalkraft NEd,sup = ") || !Number_After(l, "NRd = ", &v)) continue;
    Geprueft(I_LIMIT_LOAD_NRD);
    const double faktor = b.norm == N_EC6_EMPFEHLUNG ? 1.0 / 3.0 : 0.33;
    const double soll = faktor * t * fd * 1000.0;
    if (std::fabs(v - soll) > faktor * t * 5.0 + 0.01) {
      std::snprintf(s, sizeof s, "limit load NRd = %.2f, but %.4f t fd = %.4f · %.2f · %.2f = %.2f kN/m: %s",
                    v, faktor, faktor, t, fd, soll, l.c_str());
      faults->push_back(s);
    }
  }
}

// ---- the stress check computes with the concrete law the report names -------------------------
// The serviceability law the report names, "9.1.5 (Gleichung 62)" of DIN 1045-1 or "3.1.5 (Bild
// 3.2)" of EN 1992-1-1 with f_c = f_cm: σ_c = −f_cm (k η − η²) / (1 + (k − 2) η), η = ε_c/ε_c1,
//   DIN 1045-1 (62), Table 9: k = E_c0m |ε_c1| / f_cm, E_c0m = 9500 f_cm^(1/3), ε_c1 by grade;
//   EN 1992-1-1 (3.14), Table 3.1: k = 1.05 E_cm |ε_c1| / f_cm, ε_c1 = 0.7 f_cm^0.31 ‰ ≤ 2.8 ‰;
// no tension in the concrete, the steel linear with E_s. The cracked rectangle 1 m wide under the
// stress block's N_Ed and M_Ed (M > 0 stretches the inner face) on the reinforcement it prints at
// the axis distances of the head: the larger steel stress is that combination's, the other face's
// and σ_c (extremes over the combinations) at least its. W1-type wall at 14 cm under N = −45.00, M = 0 (DIN, C20/25):
// ε = 0.045 / (28848 · 0.14 + 200000 · 2.10 · 10⁻⁴) = 1.103 · 10⁻⁵, σ_c = −0.32, σ_s = −2.21 MN/m².
// The parabola of the ultimate state with f_ck (initial modulus 2 f_ck / ε_c2 = 20000) gives
// stresses 14–17 % lower; the check allows 3 % and the printed rounding.
struct Querschnitt {
  double h, a_i, a_a, r_i, r_a, es, fcm, eps_c1, k;  // m, m²/m, m, MN/m², ‰
  double Sigma_C(double eps) const {  // ε in ‰, compression negative
    if (eps >= 0.0) return 0.0;
    const double eta = eps / eps_c1;
    return -fcm * (k * eta - eta * eta) / (1.0 + (k - 2.0) * eta);
  }
  // N (MN/m) and M about the mid-depth (MNm/m, positive compressing the inner face: the report's
  // M with its sign turned) of the strains ε_a at the outer face and ε_i at the inner face (‰).
  void Kraefte(double eps_a, double eps_i, double* n, double* m) const {
    const int streifen = 400;
    *n = *m = 0.0;
    for (int s = 0; s < streifen; ++s) {
      const double u = (s + 0.5) / streifen;  // from the outer face
      const double sig = Sigma_C(eps_a + (eps_i - eps_a) * u);
      *n += sig * h / streifen;
      *m += sig * h / streifen * (0.5 - u) * h;
    }
    const double e_sa = eps_a + (eps_i - eps_a) * r_a / h, e_si = eps_a + (eps_i - eps_a) * (1.0 - r_i / h);
    *n += a_a * es * e_sa / 1000.0 + a_i * es * e_si / 1000.0;
    *m += a_a * es * e_sa / 1000.0 * (0.5 * h - r_a) - a_i * es * e_si / 1000.0 * (0.5 * h - r_i);
  }
  // The strains of N and M by Newton's method; false where it does not converge.
  bool Dehnungen(double n, double m, double* eps_a, double* eps_i) const {
    double a = -0.01, i = -0.01;
    for (int it = 0; it < 200; ++it) {
      double n0, m0, n1, m1, n2, m2;
      Kraefte(a, i, &n0, &m0);
      const double fn = n0 - n, fm = m0 - m;
      if (std::fabs(fn) < 1e-9 && std::fabs(fm) < 1e-9) {
        *eps_a = a, *eps_i = i;
        return true;
      }
      const double d = 1e-6;
      Kraefte(a + d, i, &n1, &m1);
      Kraefte(a, i + d, &n2, &m2);
      const double j11 = (n1 - n0) / d, j12 = (n2 - n0) / d, j21 = (m1 - m0) / d, j22 = (m2 - m0) / d;
      const double det = j11 * j22 - j12 * j21;
      if (std::fabs(det) < 1e-18) return false;
      double da = (-fn * j22 + fm * j12) / det, di = (-fm * j11 + fn * j21) / det;
      const double schritt = std::max(std::fabs(da), std::fabs(di));
      if (schritt > 0.5) da *= 0.5 / schritt, di *= 0.5 / schritt;
      a += da, i += di;
    }
    return false;
  }
};

// ε_c1 of DIN 1045-1 Table 9 (‰, normal-weight grades up to C50/60, by f_ck).
double Din_Eps_C1(double fck) {
  const double tab[][2] = {{12, 1.8}, {16, 1.9}, {20, 2.1}, {25, 2.2}, {30, 2.3}, {35, 2.4}, {40, 2.5}, {45, 2.55}, {50, 2.6}};
  for (const auto& t : tab)
    if (std::fabs(fck - t[0]) < 0.01) return t[1];
  return -1.0;
}

void Check_Stress_Law(const Bericht& b, std::vector<std::string>* faults) {
  if (b.mauerwerk) return;
  bool din_62 = false, ec_32 = false;
  for (const std::string& l : b.lines) {
    if (!Has(l, "Grenzzustand der Gebrauchstauglichkeit werden mit der Spannungsdehnungslinie")) continue;
    din_62 = Has(l, "9.1.5 (Gleichung 62)");
    ec_32 = Has(l, "3.1.5 (Bild 3.2)");
  }
  if (!din_62 && !ec_32) return;
  std::vector<std::string> head, row;
  if (!Head_And_Row(b.lines, "Beton", "fck", 8, &head, &row) || row[0].rfind("C", 0) != 0) return;
  const auto it = std::find(head.begin(), head.end(), "Ecm");
  const std::vector<std::string> stahl = Material_Row(b.lines, {"Bewehrung", "fyk", "ftk"});
  double fck = 0.0, ecm = 0.0, es = 0.0, r_i = -1.0, r_a = -1.0;
  if (it == head.end() || stahl.size() < 5 || !Cell_Number(row[1], &fck) || !Cell_Number(row[it - head.begin()], &ecm) ||
      !Cell_Number(stahl[4], &es) || fck > 50.0)
    return;
  for (const std::string& l : b.lines)
    if (Has(l, "Achsabstände: ri = ")) Number_After(l, "ri = ", &r_i), Number_After(l, "ra = ", &r_a);
  const double h = Wall_Thickness(b) / 100.0;
  if (h <= 0.0 || r_i <= 0.0 || r_a <= 0.0) return;
  const double fcm = fck + 8.0;
  Querschnitt q{h, 0.0, 0.0, r_i / 100.0, r_a / 100.0, es, fcm, 0.0, 0.0};
  if (din_62) {
    q.eps_c1 = -Din_Eps_C1(fck);
    if (q.eps_c1 >= 0.0) return;
    q.k = 9500.0 * std::cbrt(fcm) * -q.eps_c1 / 1000.0 / fcm;
  } else {
    q.eps_c1 = -std::min(0.7 * std::pow(fcm, 0.31), 2.8);
    q.k = 1.05 * ecm * -q.eps_c1 / 1000.0 / fcm;
  }
  char t[600];
  for (const Abschnitt& p : Point_Sections(b.lines)) {
    double n = 0.0, m = 0.0, s_i = 0.0, s_a = 0.0, s_c = 0.0, a_i = -1.0, a_a = -1.0;
    bool kombi = false, stahl_da = false, beton = false;
    for (const std::string& l : Block_Lines(p, "Spannungsnachweis (GZG")) {
      if (Has(l, "(max σs) NEd = ")) kombi = Number_After(l, "NEd = ", &n) && Number_After(l, "MEd = ", &m);
      if (Has(l, "Spannung in der Bewehrung σsi = "))
        stahl_da = Number_After(l, "σsi = ", &s_i) && Number_After(l, "σsa = ", &s_a);
      if (Number_After(l, "Spannung im Beton σc = ", &s_c)) beton = true;
      if ((Has(l, "Grundbewehrung (aus GZT) As0i = ") || Has(l, "Gesamtbewehrung Asi = ")))
        Number_After(l, Has(l, "As0i") ? "As0i = " : "Asi = ", &a_i), Number_After(l, Has(l, "As0a") ? "As0a = " : "Asa = ", &a_a);
    }
    if (!kombi || !stahl_da || !beton || a_i < 0.0 || a_a < 0.0) continue;
    q.a_i = a_i * 1e-4, q.a_a = a_a * 1e-4;
    double e_a = 0.0, e_i = 0.0;
    if (!q.Dehnungen(n / 1000.0, -m / 1000.0, &e_a, &e_i)) continue;
    const double c = std::min(q.Sigma_C(std::min(e_a, e_i)), 0.0);
    const double si = es * (e_a + (e_i - e_a) * (1.0 - q.r_i / h)) / 1000.0;
    const double sa = es * (e_a + (e_i - e_a) * q.r_a / h) / 1000.0;
    Geprueft(I_STRESS_LAW);
    // The block's combination is that of the largest steel stress, and the stresses printed under
    // it are its own (an extreme of another combination is printed apart).
    const double tol_i = 0.03 * std::fabs(si) + 0.06, tol_a = 0.03 * std::fabs(sa) + 0.06, tol_c = 0.03 * std::fabs(c) + 0.06;
    const bool falsch =
        std::fabs(s_i - si) > tol_i || std::fabs(s_a - sa) > tol_a || std::fabs(s_c - c) > tol_c;
    if (falsch) {
      std::snprintf(t, sizeof t,
                    "%s: the stress check prints σc = %.2f, σsi = %.2f, σsa = %.2f under NEd = %.2f, MEd = %.2f on Asi = %.2f, "
                    "Asa = %.2f; the law it names (k = %.3f, εc1 = %.2f ‰, fcm = %.1f) gives %.2f, %.2f, %.2f",
                    p.titel.c_str(), s_c, s_i, s_a, n, m, a_i, a_a, q.k, q.eps_c1, fcm, c, si, sa);
      faults->push_back(t);
    }
  }
}

// ---- the earth pressure as the wall's approach says --------------------------------------------
// The active share μ of the head's "Erddruckansatz": "E'a = Ea" 1, "E'a = E0" 0, "E'a =
// 0.500.Ea + (1-0.500).E0" 0.5; -1 where the head names none.
double Active_Share(const Bericht& b) {
  double v = 0.0;
  for (const std::string& l : b.lines) {
    if (!Has(l, "Erddruckansatz")) continue;
    if (Has(l, "E'a = Ea ")) return 1.0;
    if (Has(l, "E'a = E0 ")) return 0.0;
    if (Number_After(l, "E'a = ", &v)) return v;
  }
  return -1.0;
}

// A column of the first table that holds both `kopf` and `wert`, as (depth, value) pairs in the
// order printed.
std::vector<std::pair<double, double>> Column_By_Depth(const std::vector<Tabelle>& tabellen, const char* kopf,
                                                       const char* wert) {
  std::vector<std::pair<double, double>> out;
  for (const Tabelle& t : tabellen) {
    if (!t.Hat(kopf) || !t.Hat(wert)) continue;
    for (const Tabellenzeile& r : t.zeilen) {
      double z = 0.0, v = 0.0;
      if (Cell_Number(r.zelle.at("z"), &z) && Cell_Number(r.zelle.at(wert), &v)) out.push_back({z, v});
    }
    break;
  }
  return out;
}

// The values a column takes at depth z: the rows at z (both sides of a layer boundary), else the
// straight line between the rows above and below; none outside the column's depths.
std::vector<double> Values_At(const std::vector<std::pair<double, double>>& spalte, double z) {
  std::vector<double> out;
  for (const auto& r : spalte)
    if (std::fabs(r.first - z) < 0.0051) out.push_back(r.second);
  if (!out.empty()) return out;
  for (std::size_t i = 0; i + 1 < spalte.size(); ++i) {
    const auto& a = spalte[i];
    const auto& c = spalte[i + 1];
    if (a.first < z && z < c.first) out.push_back(a.second + (c.second - a.second) * (z - a.first) / (c.first - a.first));
  }
  return out;
}

// Surcharges and compaction take the wall's approach (DIN 4085 6.3.1, 6.4.3 and 6.5; the at-rest
// share with K_0 as the soil's, Gl. (55)):
//   an unbounded surcharge p on level ground raises σ_v by p: its coefficient is μ K_agh + (1 − μ)
//   K_0gh of the same layer's soil rows. W1 at rest (μ = 0): 0.463 and 0.500 (the soil's K_0gh,
//   1 − sin 32.4° and 1 − sin 30°); the default mix: ½ (0.251 + 0.463) = 0.357, ½ (0.279 + 0.500)
//   = 0.390;
//   compaction e_vh: from z1 down to the depth its line names, e_h ≥ μ max(e_vh, e_ah) + (1 − μ)
//   max(e_vh, e_0h) + u of the soil's and the water's printed ordinates (each share against its
//   own earth pressure); W1 propped, active, e_vh = 25, water at 1.60 m: 25.00 at 1.60 m, 25 +
//   8.50 = 33.50 at 2.45 m.
void Check_Earth_Pressure(const Bericht& b, const std::vector<Tabelle>& tabellen, std::vector<std::string>* faults) {
  const double mu = Active_Share(b);
  if (mu < 0.0) return;
  bool boeschung = false, unendlich = false;
  int auflasten = 0;
  double e_vh = -1.0, v = 0.0;
  std::string verdichtung;
  // (The unbounded surcharge must be the one of intensity: a bounded strip carries at least its
  // sliding wedge, not the coefficient of an unbounded load.)
  double q_letzte = 0.0;
  for (const std::string& l : b.lines) {
    boeschung = boeschung || Has(l, "Böschung ab Wand");
    unendlich = unendlich || (Has(l, "Lastlänge  unendlich") && q_letzte > 0.001);
    if (Number_After(l, "qA = ", &v) && l.find_first_not_of("0123456789") > 0) q_letzte = v;
    if (Number_After(l, "qA = ", &v) && l.find_first_not_of("0123456789") > 0 && v > 0.001) ++auflasten;
    if (Number_After(l, "Verdichtungserddruck evh = ", &v)) e_vh = v, verdichtung = l;
  }
  const auto k_a = Column_By_Depth(tabellen, "Kagh", "eah");
  const auto k_0 = Column_By_Depth(tabellen, "K0gh", "e0h");
  const auto kagh = Column_By_Depth(tabellen, "Kagh", "Kagh");
  const auto k0gh = Column_By_Depth(tabellen, "K0gh", "K0gh");
  char t[400];
  if (auflasten == 1 && unendlich && !boeschung) {
    for (const Tabelle& tab : tabellen) {
      // The coefficient the row's ordinates take: "Kph,cal" beside the active "Kph" and the
      // at-rest "K0ph".
      const char* spalte = tab.Hat("Kph,cal") ? "Kph,cal" : "Kph";
      if (!tab.Hat(spalte)) continue;
      for (const Tabellenzeile& r : tab.zeilen) {
        double z = 0.0, k = 0.0;
        if (!Cell_Number(r.zelle.at("z"), &z) || !Cell_Number(r.zelle.at(spalte), &k)) continue;
        const std::vector<double> a = Values_At(kagh, z), o = Values_At(k0gh, z);
        if ((mu > 0.0 && a.empty()) || (mu < 1.0 && o.empty())) continue;
        Geprueft(I_EARTH_SURCHARGE);
        bool passt = false;
        double soll = 0.0;
        for (std::size_t i = 0; i < std::max<std::size_t>(a.size(), 1); ++i)
          for (std::size_t j = 0; j < std::max<std::size_t>(o.size(), 1); ++j) {
            soll = (mu > 0.0 ? mu * a[i] : 0.0) + (mu < 1.0 ? (1.0 - mu) * o[j] : 0.0);
            passt = passt || std::fabs(k - soll) < 0.0016;
          }
        if (!passt) {
          std::snprintf(t, sizeof t, "an unbounded surcharge row's coefficient %.3f, μ Kagh + (1 − μ) K0gh = %.3f (μ = %.3f): %s",
                        k, soll, mu, r.text.c_str());
          faults->push_back(t);
        }
      }
    }
  }
  // Given coefficients of a single layer (DIN 4085 6.2: the soil's K_agh, K_0gh as given) are the
  // soil rows' own: K_agh = the given K_gh (never below K_agh,min), K_0gh = the given K_0h.
  double k_gh = -1.0, k_0h = -1.0;
  bool zweite = false;
  for (const std::string& l : b.lines) {
    zweite = zweite || l == "Schicht 2:";
    Number_After(l, "horiz. Erddruckbeiwert     Kgh = ", &k_gh);
    Number_After(l, "horiz. Erdruhedruckbeiwert K0h = ", &k_0h);
  }
  if (!zweite && k_gh >= 0.0) {
    for (const Tabelle& tab : tabellen)
      for (const Tabellenzeile& r : tab.zeilen) {
        double k = 0.0, k_min = 0.0;
        if (tab.Hat("Kagh") && Cell_Number(r.zelle.at("Kagh"), &k)) {
          Geprueft(I_GIVEN_K);
          const double soll = tab.Hat("Kagh,min") && Cell_Number(r.zelle.at("Kagh,min"), &k_min) ? std::max(k_gh, k_min) : k_gh;
          if (std::fabs(k - soll) > 0.0006) faults->push_back("a soil row's Kagh not the given Kgh: " + r.text);
        }
        if (k_0h >= 0.0 && tab.Hat("K0gh") && Cell_Number(r.zelle.at("K0gh"), &k) && std::fabs(k - k_0h) > 0.0006)
          faults->push_back("a soil row's K0gh not the given K0h: " + r.text);
      }
    // An unbounded surcharge on level ground raises σ_v by p: its rows take the layer's given
    // K_0h as K0ph (W2 with K_gh 0.300, K_0h 0.600: K0ph 0.600, not 1 − sin φ).
    if (k_0h >= 0.0 && unendlich && !boeschung && auflasten == 1)
      for (const Tabelle& tab : tabellen) {
        if (tab.titel.rfind("Erddruck aus Auflast", 0) != 0 || !tab.Hat("K0ph")) continue;
        for (const Tabellenzeile& r : tab.zeilen) {
          double k = 0.0;
          if (!Cell_Number(r.zelle.at("K0ph"), &k)) continue;
          Geprueft(I_GIVEN_K);
          if (std::fabs(k - k_0h) > 0.0006)
            faults->push_back("an unbounded surcharge's K0ph not the given K0h: " + r.text);
        }
      }
  }
  // A surcharge on a slope loads the wall through the slope's coefficients (DIN 4085 6.3.1,
  // e_aph = p K_agh cos α cos β / cos(α − β), = p K_agh for a vertical wall) or is refused by name:
  // never dropped with a general line.
  if (boeschung && auflasten > 0) {
    Geprueft(I_SLOPE_SURCHARGE);
    for (const std::string& l : b.lines)
      if (Has(l, "Lasten auf Böschungen werden nicht angesetzt")) faults->push_back("a surcharge on the slope dropped: " + l);
  }
  if (e_vh <= 0.0) return;
  // The compaction line names its range: "ab z1 = 0.42 m bis zum Wandfuß" (or "bis z = .. m").
  double z1 = 0.0, bis = -1.0;
  const bool ab = Number_After(verdichtung, "ab z1 = ", &z1);
  if (Has(verdichtung, "bis zum Wandfuß")) bis = 1e9;
  else Number_After(verdichtung, "bis z = ", &bis);
  Geprueft(I_EARTH_COMPACTION);
  if (!ab || bis < 0.0) {
    faults->push_back("the compaction line names no range (\"ab z1 = .. m bis ..\"): " + verdichtung);
    return;
  }
  const auto wasser = Column_By_Depth(tabellen, "ew", "ew");
  for (std::size_t i = 0; i + 1 < b.lines.size(); ++i) {
    if (b.lines[i] != "einschl. Verdichtungserddruck") continue;
    for (const Tabelle& tab : tabellen) {
      if (!tab.Hat("eh") || !tab.Hat("g")) continue;
      for (const Tabellenzeile& r : tab.zeilen) {
        double z = 0.0, e_h = 0.0;
        if (!Cell_Number(r.zelle.at("z"), &z) || !Cell_Number(r.zelle.at("eh"), &e_h)) continue;
        if (z < z1 - 0.005 || z > bis + 0.005) continue;
        const std::vector<double> a = Values_At(k_a, z), o = Values_At(k_0, z), u = Values_At(wasser, z);
        if ((mu > 0.0 && a.empty()) || (mu < 1.0 && o.empty())) continue;
        const double e_a = a.empty() ? 0.0 : *std::min_element(a.begin(), a.end());
        const double e_0 = o.empty() ? 0.0 : *std::min_element(o.begin(), o.end());
        const double w = u.empty() ? 0.0 : *std::min_element(u.begin(), u.end());
        const double soll = mu * std::max(e_vh, e_a) + (1.0 - mu) * std::max(e_vh, e_0) + w;
        if (e_h < soll - 0.02) {
          std::snprintf(t, sizeof t,
                        "compaction: e_h = %.2f at z = %.2f m, μ max(e_vh, e_ah) + (1 − μ) max(e_vh, e_0h) + u = %.3f · "
                        "max(%.2f, %.2f) + %.3f · max(%.2f, %.2f) + %.2f = %.2f kN/m²: %s",
                        e_h, z, mu, e_vh, e_a, 1.0 - mu, e_vh, e_0, w, soll, verdichtung.c_str());
          faults->push_back(t);
        }
      }
      break;
    }
    break;
  }
}

// ---- the earth pressure of surcharges and cohesive soil, the masonry verdict, (132), tall walls ----
// A number of the head: the first after `key`; -1 where none.
double Head_Value(const Bericht& b, const char* key) {
  double v = 0.0;
  for (const std::string& l : b.lines)
    if (Number_After(l, key, &v)) return v;
  return -1.0;
}

// A surcharge as the head lists it: "1 Verkehr:  qA = 20.00 kN/m2   veränderliche Einw." (the
// kind on a line of its own where the line would pass the column beside the sketch), then
// "Lastangriff ab Wand  0.50 m" (at depth: "Lastangriff unter NN  1.00 m", "ab Wand  0.50 m") and
// "Lastlänge  1.50 m" (or "unendlich").
struct Kopf_Auflast {
  double q = 0.0;
  double anfang = 0.0;
  double laenge = -1.0;  // -1: unbounded
  double tiefe = 0.0;
  bool veraenderlich = true;  // "veränderliche Einw."; a permanent or a design load: false
  bool staendig = false;      // "ständige Einw."
};
std::vector<Kopf_Auflast> Head_Surcharges(const Bericht& b) {
  static const std::regex kopf("^[0-9]+( [^:]*)?:\\s+qA = (-?[0-9.]+) kN/m2");
  std::vector<Kopf_Auflast> out;
  bool in = false;
  for (const std::string& l : b.lines) {
    std::smatch m;
    if (l == "Bodenlasten")
      in = true;
    else if (in && std::regex_search(l, m, kopf)) {
      out.push_back({std::atof(m[2].str().c_str())});
      out.back().veraenderlich = Has(l, "veränderliche Einw");
      out.back().staendig = Has(l, "ständige Einw");
    } else if (in && !out.empty() && l.rfind("  ", 0) == 0) {
      double v = 0.0;
      if (Has(l, "veränderliche Einw")) out.back().veraenderlich = true;
      if (Has(l, "ständige Einw")) out.back().staendig = true;
      if (Number_After(l, "Lastangriff ab Wand", &v) || Number_After(l, "     ab Wand", &v))
        out.back().anfang = v;
      if (Number_After(l, "Lastangriff unter NN", &v)) out.back().tiefe = v;
      if (Number_After(l, "Lastlänge", &v)) out.back().laenge = v;
    } else if (in && !l.empty() && l.rfind("  ", 0) != 0) {
      in = l == "Bodenlasten";
    }
  }
  return out;
}

const Tabelle* Table_Titled(const std::vector<Tabelle>& tabellen, const std::string& titel) {
  for (const Tabelle& t : tabellen)
    if (t.titel == titel) return &t;
  return nullptr;
}

// The horizontal force of a table's e_h column (kN/m): the ordinates straight between the rows.
double Force_Of(const Tabelle& t, const char* spalte) {
  double e = 0.0, z0 = 0.0, e0 = 0.0;
  bool erste = true;
  for (const Tabellenzeile& r : t.zeilen) {
    double z = 0.0, v = 0.0;
    if (!Cell_Number(r.zelle.at("z"), &z) || !Cell_Number(r.zelle.at(spalte), &v)) continue;
    if (!erste) e += (z - z0) * (e0 + v) / 2.0;
    erste = false;
    z0 = z, e0 = v;
  }
  return e;
}

// Coulomb's sliding wedge behind a vertical wall on level ground (DIN 4085 6.3.1, the wedge factor
// of line and strip loads): K_V(ϑ) = sin(ϑ − φ) cos δ / cos(ϑ − φ − δ), and the slip angle ϑ_a that
// makes the soil's force ½ γ h² cot ϑ K_V(ϑ) the largest. φ 30°, δ 20°: ϑ_a = 55.95°, K_V = 0.4134,
// K_agh = K_V cot ϑ_a = 0.279.
double Wedge_Factor(double phi_deg, double delta_deg, double theta_deg) {
  const double r = M_PI / 180.0, phi = phi_deg * r, delta = delta_deg * r, theta = theta_deg * r;
  return std::sin(theta - phi) * std::cos(delta) / std::cos(theta - phi - delta);
}
double Slip_Angle(double phi_deg, double delta_deg) {
  double best = phi_deg, wert = -1.0;
  for (double t = phi_deg + 0.005; t < 89.99; t += 0.005) {
    const double v = Wedge_Factor(phi_deg, delta_deg, t) / std::tan(t * M_PI / 180.0);
    if (v > wert) wert = v, best = t;
  }
  return best;
}

// A bounded strip q from a to a + b at the depth t under one layer of level ground, no cohesion:
// the load inside the sliding wedge through the foot (from the wall to (h_c − t) cot ϑ_a) is
// V = q (min(a + b, (h_c − t) cot ϑ_a) − a); its horizontal force (the surcharge table's e_h over
// its depths) is at least K_V V (DIN 4085 6.3.1 and its general method of loads within the wedge).
// W1 at 3.5 m, strip 100 kN/m² from 0.5 to 1.3 m: V = 80 kN/m, K_V V = 0.4134 · 80 = 33.1 kN/m.
void Check_Strip_Wedge(const Bericht& b, const std::vector<Tabelle>& tabellen,
                       std::vector<std::string>* faults) {
  if (!Eingeschaltet(I_STRIP_WEDGE) || b.mauerwerk) return;
  for (const std::string& l : b.lines)
    if (l == "Schicht 2:" || Has(l, "Böschung ab Wand") || Has(l, "Kohäsion  c =")) return;
  const double hc = Head_Value(b, "Anschütthöhe hc = "), phi = Head_Value(b, "Bodenreibungswinkel  φ = ");
  const Tabelle* g = Table_Titled(tabellen, "Erddruck aus Boden (g)");
  double delta = 0.0;
  if (hc <= 0.0 || phi <= 0.0 || g == nullptr || g->zeilen.empty() || !g->Hat("δa") ||
      !Cell_Number(g->zeilen.front().zelle.at("δa"), &delta))
    return;
  const double theta = Slip_Angle(phi, delta), k_v = Wedge_Factor(phi, delta, theta);
  const std::vector<Kopf_Auflast> auflasten = Head_Surcharges(b);
  char t[500];
  for (std::size_t k = 0; k < auflasten.size(); ++k) {
    const Kopf_Auflast& a = auflasten[k];
    if (a.laenge <= 0.0 || a.q <= 0.0) continue;
    const double reichweite = (hc - a.tiefe) / std::tan(theta * M_PI / 180.0);
    const double v = a.q * std::max(0.0, std::min(a.anfang + a.laenge, reichweite) - a.anfang);
    const Tabelle* p = Table_Titled(tabellen, "Erddruck aus Auflast " + std::to_string(k + 1) + " (p)");
    if (v <= 0.0 || p == nullptr || !p->Hat("eh")) continue;
    Geprueft(I_STRIP_WEDGE);
    const double e_h = Force_Of(*p, "eh");
    if (e_h < k_v * v * 0.995 - 0.05) {
      std::snprintf(
          t, sizeof t,
          "surcharge %zu (q = %.2f kN/m² from %.2f m, %.2f m long, depth %.2f m): E_h = %.2f kN/m from its "
          "table, below the sliding wedge's K_V V = %.4f · %.2f = %.2f kN/m (φ %.2f°, δ %.2f°, ϑa %.2f°)",
          k + 1, a.q, a.anfang, a.laenge, a.tiefe, e_h, k_v, v, k_v * v, phi, delta, theta);
      faults->push_back(t);
    }
  }
}

// The active earth pressure of every printed depth is at least the minimum earth pressure
// K_agh,min σ_v (DIN 4085 6.2.5, φ = 40°) and at least the cohesive ordinate K_agh σ_v − K_ach c
// (6.2.1 (10), cut at 0): the envelope of both. W1 at 3.5 m, φ 20°, c 10: K_agh 0.4261, K_ach
// 1.1802, at the foot 0.4261 · 66.5 − 11.80 = 16.54 kN/m² > K_agh,min σ_v = 0.1786 · 66.5 = 11.88.
void Check_Active_Minimum(const Bericht& b, const std::vector<Tabelle>& tabellen,
                          std::vector<std::string>* faults) {
  if (!Eingeschaltet(I_ACTIVE_MINIMUM)) return;
  char t[500];
  for (const Tabelle& tab : tabellen) {
    if (!tab.Hat("Kagh,min") || !tab.Hat("Kagh") || !tab.Hat("eah")) continue;
    const char* sigma = tab.Hat("Σ(γ.h)cal") ? "Σ(γ.h)cal" : "Σ(γ.h)";
    if (!tab.Hat(sigma)) continue;
    for (const Tabellenzeile& r : tab.zeilen) {
      double s = 0.0, k = 0.0, k_min = 0.0, e = 0.0, k_c = 0.0, c = 0.0;
      if (!Cell_Number(r.zelle.at(sigma), &s) || !Cell_Number(r.zelle.at("Kagh"), &k) ||
          !Cell_Number(r.zelle.at("Kagh,min"), &k_min) || !Cell_Number(r.zelle.at("eah"), &e))
        continue;
      Geprueft(I_ACTIVE_MINIMUM);
      const bool kohaesion = tab.Hat("Kach") && tab.Hat("ccal") && Cell_Number(r.zelle.at("Kach"), &k_c) &&
                             Cell_Number(r.zelle.at("ccal"), &c);
      const double e_c = std::max(0.0, k * s - (kohaesion ? k_c * c : 0.0));
      const double e_min = k_min * s;
      const double tol = 0.011 + s * 0.0006 + c * 0.0006;
      if (e < e_min - tol || e < e_c - tol) {
        std::snprintf(t, sizeof t,
                      "active e_ah = %.2f kN/m² below the envelope of K_agh,min σ_v = %.3f · %.2f = %.2f and "
                      "K_agh σ_v − "
                      "K_ach c = %.2f: %s",
                      e, k_min, s, e_min, e_c, r.text.c_str());
        faults->push_back(t);
      }
    }
  }
}

// On level ground the at-rest share of every earth-pressure row is horizontal (the at-rest
// pressure's inclination δ0 = 0, DIN 4085 Gl. (55)): e_v = μ (active e_h) tan δa. The soil (g): the
// active table's e_ah at the depth; an unbounded surcharge: e_h μ K_ph / K_ph,cal; the compaction
// of the permanent summary (DIN 4085 6.5, each share against its own pressure): e_v = μ max(e_vh,
// e_ah) tan δa. W1 with the default mix, surcharge 5 kN/m²: 1.78 · 0.5 · 0.251 / 0.357 · tan 21.67°
// = 0.25; W1 at rest with e_vh = 25: e_v = 0 at every depth.
void Check_At_Rest_Inclination(const Bericht& b, const std::vector<Tabelle>& tabellen,
                               std::vector<std::string>* faults) {
  const double mu = Active_Share(b);
  if (mu < 0.0 || b.mauerwerk) return;
  for (const std::string& l : b.lines)
    if (Has(l, "Böschung ab Wand")) return;
  const Tabelle* g = Table_Titled(tabellen, "Erddruck aus Boden (g)");
  if (g == nullptr || !g->Hat("δa") || !g->Hat("eav") || !g->Hat("eah")) return;
  const auto e_a = Column_By_Depth(tabellen, "Kagh", "eah");
  const auto e_0 = Column_By_Depth(tabellen, "K0gh", "e0h");
  std::vector<std::pair<double, double>> neigung;
  for (const Tabellenzeile& r : g->zeilen) {
    double z = 0.0, d = 0.0;
    if (Cell_Number(r.zelle.at("z"), &z) && Cell_Number(r.zelle.at("δa"), &d)) neigung.push_back({z, d});
  }
  const auto tan_d = [](double d) { return std::tan(d * M_PI / 180.0); };
  const auto passt = [](double ist, double soll) {
    return std::fabs(ist - soll) <= 0.011 + std::fabs(soll) * 0.015;
  };
  char t[500];
  // The soil: e_v = μ e_ah tan δa of the (g) table's own active share (e_ah' − (1 − μ) e_0h) / μ.
  for (const Tabellenzeile& r : g->zeilen) {
    double z = 0.0, eh = 0.0, ev = 0.0, d = 0.0;
    if (!Cell_Number(r.zelle.at("z"), &z) || !Cell_Number(r.zelle.at("eah"), &eh) ||
        !Cell_Number(r.zelle.at("eav"), &ev) || !Cell_Number(r.zelle.at("δa"), &d))
      continue;
    const std::vector<double> o = Values_At(e_0, z);
    if (mu < 1.0 && o.empty()) continue;
    Geprueft(I_AT_REST_INCLINATION);
    bool ok = false;
    double soll = 0.0;
    for (std::size_t j = 0; j < std::max<std::size_t>(o.size(), 1); ++j) {
      const double aktiv = mu > 0.0 ? (eh - (1.0 - mu) * (o.empty() ? 0.0 : o[j])) / mu : 0.0;
      soll = mu * aktiv * tan_d(d);
      ok = ok || passt(ev, soll);
    }
    if (!ok) {
      std::snprintf(t, sizeof t,
                    "the soil's e_v = %.2f, μ (active e_h) tan δa = %.2f (μ = %.3f, δa = %.2f°): %s", ev,
                    soll, mu, d, r.text.c_str());
      faults->push_back(t);
    }
  }
  // Surcharges: unbounded ones by their coefficients; at rest every one carries no e_v. A
  // surcharge row takes its layer's δa = f φ (the soil's row may take the minimum earth
  // pressure's where that governs).
  double f_delta = -1.0;
  std::vector<double> phis;
  for (const std::string& l : b.lines) {
    double v = 0.0;
    if (Number_After(l, "Wandreibungswinkel  δa = ", &v) && Has(l, ".φ")) f_delta = v;
    if (Number_After(l, "Bodenreibungswinkel  φ = ", &v)) phis.push_back(v);
  }
  const std::vector<Kopf_Auflast> auflasten = Head_Surcharges(b);
  for (std::size_t k = 0; k < auflasten.size(); ++k) {
    const Tabelle* p = Table_Titled(tabellen, "Erddruck aus Auflast " + std::to_string(k + 1) + " (p)");
    if (p == nullptr || !p->Hat("eh") || !p->Hat("ev") || !p->Hat("Kph") || !p->Hat("Kph,cal")) continue;
    if (mu > 0.0 && auflasten[k].laenge > 0.0) continue;
    for (const Tabellenzeile& r : p->zeilen) {
      double z = 0.0, eh = 0.0, ev = 0.0, ka = 0.0, kc = 0.0;
      if (!Cell_Number(r.zelle.at("z"), &z) || !Cell_Number(r.zelle.at("eh"), &eh) ||
          !Cell_Number(r.zelle.at("ev"), &ev) || !Cell_Number(r.zelle.at("Kph"), &ka) ||
          !Cell_Number(r.zelle.at("Kph,cal"), &kc) || kc <= 0.0)
        continue;
      std::vector<double> d = Values_At(neigung, z);
      if (d.empty()) continue;
      if (f_delta > 0.0)
        for (double phi : phis) d.push_back(f_delta * phi);
      Geprueft(I_AT_REST_INCLINATION);
      bool ok = false;
      double soll = 0.0;
      for (double x : d) ok = ok || passt(ev, soll = eh * mu * ka / kc * tan_d(x));
      if (!ok) {
        std::snprintf(t, sizeof t,
                      "surcharge %zu: e_v = %.2f, e_h μ K_ph / K_ph,cal tan δa = %.2f (μ = %.3f): %s", k + 1,
                      ev, soll, mu, r.text.c_str());
        faults->push_back(t);
      }
    }
  }
  // Compaction, in the permanent summary, where no permanent surcharge adds its own e_v.
  if (!Eingeschaltet(I_COMPACTION_INCLINATION)) return;
  double e_vh = -1.0, z1 = 0.0, bis = 1e9, v = 0.0;
  for (const std::string& l : b.lines)
    if (Number_After(l, "Verdichtungserddruck evh = ", &v)) {
      e_vh = v;
      Number_After(l, "ab z1 = ", &z1);
      if (!Has(l, "bis zum Wandfuß")) Number_After(l, "bis z = ", &bis);
    }
  if (e_vh <= 0.0) return;
  for (const Kopf_Auflast& a : Head_Surcharges(b))
    if (a.staendig) return;
  const Tabelle* s = Table_Titled(tabellen, "einschl. Verdichtungserddruck");
  if (s == nullptr || !s->Hat("ev")) return;
  for (const Tabellenzeile& r : s->zeilen) {
    double z = 0.0, ev = 0.0;
    if (!Cell_Number(r.zelle.at("z"), &z) || !Cell_Number(r.zelle.at("ev"), &ev)) continue;
    if (z < z1 - 0.005 || z > bis + 0.005) continue;
    const std::vector<double> a = Values_At(e_a, z), d = Values_At(neigung, z);
    if ((mu > 0.0 && a.empty()) || d.empty()) continue;
    Geprueft(I_COMPACTION_INCLINATION);
    bool ok = false;
    double soll = 0.0;
    for (std::size_t i = 0; i < std::max<std::size_t>(a.size(), 1); ++i)
      for (double x : d) ok = ok || passt(ev, soll = mu * std::max(e_vh, a.empty() ? 0.0 : a[i]) * tan_d(x));
    if (!ok) {
      std::snprintf(t, sizeof t,
                    "compaction: e_v = %.2f at z = %.2f m, μ max(e_vh, e_ah) tan δa = %.2f (μ = %.3f): %s",
                    ev, z, soll, mu, r.text.c_str());
      faults->push_back(t);
    }
  }
}

// Masonry beyond its slenderness limit is not designable: λ = h_k / d ≤ 25 (DIN 1053-100), h_ef /
// t_ef ≤ 27 (EN 1996-1-1 5.5.1.4 (2), the German annex alike); such a wall never ends
// "gewährleistet". W3 at 11.5 cm and h_k 3.00 m: λ = 26.09 > 25.
void Check_Masonry_Slenderness(const Bericht& b, std::vector<std::string>* faults) {
  if (!Eingeschaltet(I_MASONRY_SLENDERNESS) || !b.mauerwerk) return;
  const double grenze = b.norm == N_DIN1053 ? 25.0 : 27.0;
  double lambda = 0.0, v = 0.0;
  for (const std::string& l : b.lines)
    if ((Number_After(l, "Schlankheit λ = ", &v) || Number_After(l, "hk/d = ", &v)) && !Has(l, "l0/i"))
      lambda = std::max(lambda, v);
  if (lambda <= 0.0) return;
  Geprueft(I_MASONRY_SLENDERNESS);
  if (lambda <= grenze + 0.005) return;
  for (const std::string& l : Closing(b.lines))
    if (Has(l, "gewährleistet") && !Has(l, "nicht"))
      faults->push_back("λ = " + std::to_string(lambda) + " beyond the limit " + std::to_string(grenze) +
                        ", yet the closing reads: " + l);
}

// The simplified limit-load method holds for soil pressure alone (DIN 1053-100 8.9.5 (2), EN 1996-3
// Annex C with the German annex): a load on the ground within reach of at most 5 kN/m² of any kind
// (their sum where they overlap) and no hydrostatic pressure. Outside these conditions no limit-load
// point shows a proof.
void Check_Limit_Load_Conditions(const Bericht& b, std::vector<std::string>* faults) {
  if (!Eingeschaltet(I_LIMIT_LOAD_CONDITIONS) || !b.mauerwerk) return;
  double summe = 0.0, groesste = 0.0;
  for (const Kopf_Auflast& a : Head_Surcharges(b))
    summe += std::max(0.0, a.q), groesste = std::max(groesste, a.q);
  const double hc = Head_Value(b, "Anschütthöhe hc = "),
               zw = Head_Value(b, "anstehendes Grundwasser bei zw = ");
  const bool wasser = zw >= 0.0 && hc > 0.0 && zw < hc - 0.005;
  const bool auflast = groesste > 5.005 || summe > 5.005;
  for (const Abschnitt& p : Point_Sections(b.lines)) {
    if (p.titel.rfind("Grenzlastnachweis ", 0) != 0 || Has(p.titel, "(vereinfacht)")) continue;
    Geprueft(I_LIMIT_LOAD_CONDITIONS);
    if (!wasser && !auflast) continue;
    bool nicht = false, erbracht = false;
    for (const std::string& l : p.lines) {
      nicht = nicht || Has(l, "Voraussetzungen zur Durchführung dieses Nachweises sind NICHT erfüllt");
      erbracht = erbracht || Has(l, "Nachweis erbracht");
    }
    if (!nicht || erbracht)
      faults->push_back(p.titel + ": a limit-load proof" +
                        (auflast ? " with a surcharge above 5 kN/m²" : "") +
                        (wasser ? " with ground water in the backfill" : "") +
                        (erbracht ? " printed as met" : ", its conditions not refused"));
  }
}

// DIN 1045-1 11.2.3: the limit diameter under load d_s = d_s* σ_s A_s / (4 (h − d) b f_ct0) ≥ d_s*
// f_ct,eff / f_ct0 (132), f_ct0 = 3.0 MN/m², d_s* by Table 20 (σ_s 160/200/240/280/320/360/400/450
// MN/m² at w_k 0.3 mm: 41/26/18/13/10/8/7/5 mm, i.e. 3.48 · 10⁶ w_k / σ_s², and 3.6 · 10⁶ w_k / σ_s²
// = 6 f_ct0 E_s w_k / σ_s² as its formula; both are taken). The 22 cm cantilever of 3.6 m: σ_s
// 230.94, A_s 14.28, h − d = 5 cm: d_s* = 20.25 mm, first term 20.25 · 230.94 · 14.28 · 10⁻⁴ / (4 ·
// 0.05 · 3.0) = 11.13 mm, bound 20.25 · 2.21 / 3.0 = 14.92 mm.
void Check_Crack_132(const Bericht& b, std::vector<std::string>* faults) {
  if (!Eingeschaltet(I_CRACK_132) || b.mauerwerk || (b.norm != N_DIN1045_2001 && b.norm != N_DIN1045_2008))
    return;
  const double f_ct0 = 3.0;
  std::vector<std::string> head, row;
  if (!Head_And_Row(b.lines, "Beton", "fck", 8, &head, &row)) return;
  const auto it = std::find(head.begin(), head.end(), "fctm");
  double fctm = 0.0, w_i = -1.0, w_a = -1.0, r_i = -1.0, r_a = -1.0;
  if (it == head.end() || !Cell_Number(row[it - head.begin()], &fctm)) return;
  for (const std::string& l : b.lines) {
    if (Has(l, "rechnerische Rissbreite: wki = "))
      Number_After(l, "wki = ", &w_i), Number_After(l, "wka = ", &w_a);
    if (Has(l, "Achsabstände: ri = ")) Number_After(l, "ri = ", &r_i), Number_After(l, "ra = ", &r_a);
  }
  if (w_i <= 0.0 || w_a <= 0.0 || r_i <= 0.0 || r_a <= 0.0) return;
  char t[600];
  for (const Abschnitt& p : Point_Sections(b.lines)) {
    double s[2] = {0.0, 0.0}, as[2] = {-1.0, -1.0}, ds[2] = {-1.0, -1.0};
    for (const std::string& l : Block_Lines(p, "Rissnachweis (GZG")) {
      if (Has(l, "Rissspannungen σi = ")) Number_After(l, "σi = ", &s[0]), Number_After(l, "σa = ", &s[1]);
      if (Has(l, "Rissbewehrung ste Asi = "))
        Number_After(l, "ste Asi = ", &as[0]), Number_After(l, "ste Asa = ", &as[1]);
      double v = 0.0;
      if (Has(l, "zulässige Grenzdurchmesser dsi = ")) {
        if (Number_After(l, "dsi = ", &v)) ds[0] = v;
        if (Number_After(l, "dsa = ", &v)) ds[1] = v;
      }
    }
    for (int f = 0; f < 2; ++f) {
      if (s[f] <= 0.005 || as[f] < 0.0 || ds[f] < 0.0) continue;
      Geprueft(I_CRACK_132);
      const double wk = f == 0 ? w_i : w_a, h_d = (f == 0 ? r_i : r_a) / 100.0;
      double grenzen[2];
      for (int k = 0; k < 2; ++k) {
        const double stern = (k == 0 ? 3.48e6 : 3.6e6) * wk / (s[f] * s[f]);
        const double erster = stern * s[f] * as[f] * 1e-4 / (4.0 * h_d * 1.0 * f_ct0);
        grenzen[k] = std::min(std::max(erster, stern * fctm / f_ct0), 60.0);
      }
      const double tol = 0.006 + grenzen[1] * (2.0 * 0.005 / s[f] + 0.005 / std::max(as[f], 0.01) + 0.0005);
      if (ds[f] < grenzen[0] - tol || ds[f] > grenzen[1] + tol) {
        std::snprintf(
            t, sizeof t,
            "%s: limit diameter ds%s = %.2f mm; DIN 1045-1 (132) from σs = %.2f, As = %.2f, h − d = %.1f cm, "
            "wk = %.2f gives %.2f … %.2f mm (ds* by Table 20 … 6 fct0 Es wk / σs²)",
            p.titel.c_str(), f == 0 ? "i" : "a", ds[f], s[f], as[f], h_d * 100.0, wk, grenzen[0], grenzen[1]);
        faults->push_back(t);
      }
    }
  }
}

// The serviceability sections' design values (crack and stress checks) are what their checks
// use, N and M of their combinations: no column of V (the checks design for N and M; their
// combinations' V was 0.00 at every depth), beside min N, min M, max N and max M. (Before, when
// the V columns were printed, this rule bounded them by the ultimate limit state's design shear.)
void Check_Service_Shear(const Bericht& b, const std::vector<Tabelle>& tabellen,
                         std::vector<std::string>* faults) {
  if (!Eingeschaltet(I_SERVICE_SHEAR) || b.mauerwerk) return;
  for (const Tabelle& t : tabellen) {
    if ((t.abschnitt != "Rissnachweis (GZG)" && t.abschnitt != "Spannungsnachweis (GZG)") || !t.Hat("min N"))
      continue;
    Geprueft(I_SERVICE_SHEAR);
    if (t.Hat("min V") || t.Hat("max V"))
      faults->push_back(t.abschnitt + ": the design values print V, which the check does not use");
    if (!t.Hat("min M") || !t.Hat("max M") || !t.Hat("max N"))
      faults->push_back(t.abschnitt + ": the design values lack N or M, which the check uses");
  }
}

// The stress check raises the reinforcement up to the section's maximum ratio, both faces
// counted: (A_si + A_sa) / (100 h) ≤ max ρ (DIN 1045-1 13.1.1 (4): 0.08 A_c, EN 1992-1-1 9.2.1.1
// (3) as the options give it), or the point says the check is not possible there. A point whose
// raise reaches the maximum has its "Gesamtbewehrung" within it.
void Check_Stress_Max_Ratio(const Bericht& b, std::vector<std::string>* faults) {
  if (b.mauerwerk) return;
  const double max_rho = Head_Value(b, "maximaler (rechnerischer) Bewehrungsgrad: max ρ = ");
  const double h = Wall_Thickness(b);
  if (max_rho <= 0.0 || h <= 0.0) return;
  char t[400];
  for (const Abschnitt& p : Point_Sections(b.lines)) {
    bool nicht_moeglich = false;
    for (const std::string& l : p.lines)
      nicht_moeglich = nicht_moeglich || Has(l, "Spannungsnachweis (GZG) ist hier nicht möglich");
    for (const std::string& l : Block_Lines(p, "Spannungsnachweis (GZG")) {
      double a_i = 0.0, a_a = 0.0;
      if (!Has(l, "Gesamtbewehrung Asi = ") || !Number_After(l, "Asi = ", &a_i) ||
          !Number_After(l, "Asa = ", &a_a))
        continue;
      Geprueft(I_STRESS_MAX_RATIO);
      const double rho = (a_i + a_a) / h;
      if (rho > max_rho + 0.0005 + 0.01 / h && !nicht_moeglich) {
        std::snprintf(t, sizeof t,
                      "%s: the stress check's Asi + Asa = %.2f + %.2f cm²/m = %.3f %% of the section, beyond "
                      "max ρ = %.2f %% "
                      "without \"nicht möglich\"",
                      p.titel.c_str(), a_i, a_a, rho, max_rho);
        faults->push_back(t);
      }
    }
  }
}

// The failed masonry closing names the check that governs: the first failure without a ratio (a
// check that cannot be made, or U ≥ 10) in the order the report gives the points and their checks,
// else the failed check of the largest utilisation. A wall failing in shear at the head (−0.50 m)
// and in compression at −0.42 m names the shear at −0.50 m.
void Check_Masonry_First_Failure(const Bericht& b, std::vector<std::string>* faults) {
  if (!Eingeschaltet(I_MASONRY_FIRST_FAILURE) || !b.mauerwerk) return;
  static const std::regex grund_bei("^\\s*Grund: (.+) bei z = (-?[0-9.]+) m nicht erfüllt");
  static const std::regex tiefe("z = (-?[0-9.]+) m");
  std::smatch m;
  const std::vector<std::string> closing = Closing(b.lines);
  for (const bool serviceability : {false, true}) {
  std::string name, z;
  // The last reason after the verdict of its kind (beside a wall's slenderness limit the
  // failure of another check).
  bool in = false;
  for (const std::string& l : closing) {
    if (Has(l, "Gebrauchstauglichkeit   nicht") || Has(l, "Standsicherheit   nicht"))
      in = Has(l, serviceability ? "Gebrauchstauglichkeit" : "Standsicherheit");
    else if (in && std::regex_search(l, m, grund_bei))
      name = m[1].str(), z = m[2].str();
  }
  if (name.empty()) continue;
  struct Versagen {
    std::string check, z;
    double u;  // HUGE_VAL: no ratio
  };
  std::vector<Versagen> liste;
  for (const Abschnitt& p : Point_Sections(b.lines)) {
    const bool stand = p.titel.rfind("Standsicherheitsnachweise ", 0) == 0;
    const bool knick = p.titel.rfind("Knicksicherheitsnachweis ", 0) == 0;
    if ((!stand && !knick) || !std::regex_search(p.titel, m, tiefe)) continue;
    const std::string pz = m[1].str();
    std::string check = knick ? "Knicksicherheitsnachweis" : "";
    for (const std::string& l : p.lines) {
      // A check's name is its heading: indented under the point, the eccentricity's heading at
      // the margin (its own lines, indented, belong to it).
      if (stand && l.rfind("Nachweis der planmäßigen Exzentrizitäten", 0) == 0) check = l;
      else if (stand && l.rfind("  ", 0) == 0 && l.size() > 2 && l[2] != ' ' &&
               check.rfind("Nachweis der planmäßigen", 0) != 0)
        check = l.substr(2);
      if (stand && l.rfind("  Nachweis ", 0) == 0) check = l.substr(2);
      if (!Failed_Check(l) || check.empty() ||
          (check.rfind("Nachweis der planmäßigen Exzentrizitäten", 0) == 0) != serviceability)
        continue;
      double u = HUGE_VAL;
      if (Number_After(l, "Ausnutzung U = ", &u) && Has(l, "> 10")) u = HUGE_VAL;
      liste.push_back({check, pz, u});
    }
  }
  if (liste.empty()) continue;
  Geprueft(I_MASONRY_FIRST_FAILURE);
  const auto erste =
      std::find_if(liste.begin(), liste.end(), [](const Versagen& v) { return v.u == HUGE_VAL; });
  const auto groesste = std::max_element(liste.begin(), liste.end(),
                                         [](const Versagen& a, const Versagen& c) { return a.u < c.u; });
  const Versagen& soll = erste != liste.end() ? *erste : *groesste;
  if (soll.check.rfind(name, 0) != 0 || soll.z != z)
    faults->push_back("the masonry closing names " + name + " at " + z + " m; the governing failure is " +
                      soll.check + " at " + soll.z + " m" +
                      (erste != liste.end() ? " (the first without a ratio)" : " (the largest U)"));
  }
}

// ---- the sliding wedge of the surcharges, computed here on its own ---------------------------
// Coulomb's trial wedge behind a vertical wall (DIN 4085 6.3.1 and its method for loads on a
// ground of any shape): the soil above a plane through the depth H that rises into the soil at θ
// against the horizontal, with every load on it, slides on the plane against the friction φ and
// on the wall against δ, and the wall holds it with the horizontal force
//   E_h(θ) = (G + Q) tan(θ − φ) / (1 + tan(θ − φ) tan δ),
// the active force being the largest over θ. G is the weight of the polygon between the ground
// and the plane (its area by the shoelace formula; γ' in the part below the water table, the
// polygon cut there), Q the loads within it. Written apart from the program's search (a scan of θ
// by 0.2° and a golden section about the best): the invariants below take it as their reference.
// Level ground, φ 30°, δ 20°: the largest at θ = 55.95°, E_h = ½ γ H² · 0.2794 (DIN 4085 Gl. (7):
// K_agh = cos² φ / (1 + √(sin(φ + δ) sin φ / cos δ))² = 0.75 / 1.63844² = 0.2794).
struct Probe_Last {
  double von = 0.0;    // near edge behind the wall, m
  double bis = -1.0;   // far edge; < 0: unbounded
  double q = 0.0;      // kN/m² of its horizontal projection
  double tiefe = 0.0;  // its base below the ground at the wall (0: on the ground), level ground
};
struct Probe_Keil {
  // The ground's points (x behind the wall, depth below the ground at the wall; a rise is a
  // negative depth) from x = 0; level beyond the last one.
  std::vector<std::pair<double, double>> gelaende{{0.0, 0.0}};
  double phi = 30.0, delta = 20.0;      // degrees
  double gamma = 18.0, gamma_w = 10.0;  // above and below the water table, kN/m³
  double wasser = 1e9;                  // depth of the water table
  std::vector<Probe_Last> lasten;
};

using Polygon = std::vector<std::pair<double, double>>;

double Shoelace(const Polygon& p) {
  double a = 0.0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto& [x0, z0] = p[i];
    const auto& [x1, z1] = p[(i + 1) % p.size()];
    a += x0 * z1 - x1 * z0;
  }
  return std::fabs(a) / 2.0;
}

// The part of a polygon at or below the depth zw (Sutherland and Hodgman against one line).
Polygon Below(const Polygon& p, double zw) {
  Polygon out;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto& a = p[i];
    const auto& c = p[(i + 1) % p.size()];
    const bool ai = a.second >= zw, ci = c.second >= zw;
    if (ai) out.push_back(a);
    if (ai != ci)
      out.push_back({a.first + (c.first - a.first) * (zw - a.second) / (c.second - a.second), zw});
  }
  return out;
}

// E_h of the plane through the depth H at θ (degrees).
double Probe_Kraft(const Probe_Keil& k, double H, double theta) {
  const double r = M_PI / 180.0, t = std::tan(theta * r);
  const auto& g = k.gelaende;
  if (H <= g.front().second) return 0.0;
  // Where the plane meets the ground: the first point where it stands no more below it.
  Polygon keil{{0.0, H}};
  double X = -1.0;
  for (std::size_t i = 0; i < g.size(); ++i) {
    const double f = H - g[i].first * t - g[i].second;  // depth of the plane below the ground
    if (f <= 0.0) {
      const double fa = H - g[i - 1].first * t - g[i - 1].second;
      X = g[i - 1].first + (g[i].first - g[i - 1].first) * fa / (fa - f);
      break;
    }
    keil.push_back(g[i]);
  }
  if (X < 0.0) X = (H - g.back().second) / t;
  keil.push_back({X, H - X * t});
  const double flaeche = Shoelace(keil), nass = k.wasser < H ? Shoelace(Below(keil, k.wasser)) : 0.0;
  double Q = 0.0;
  for (const Probe_Last& l : k.lasten) {
    double bis = l.bis < 0.0 ? X : std::min(l.bis, X);
    if (l.tiefe > 0.0) {
      if (l.tiefe >= H) continue;
      bis = std::min(bis, (H - l.tiefe) / t);
    }
    Q += l.q * std::max(0.0, bis - std::max(0.0, l.von));
  }
  const double G = k.gamma * (flaeche - nass) + k.gamma_w * nass;
  const double w = std::tan((theta - k.phi) * r);
  return (G + Q) * w / (1.0 + w * std::tan(k.delta * r));
}

// The active force at the depth H: the largest E_h over θ in (φ, 90°).
double Probe_Maximum(const Probe_Keil& k, double H) {
  double best = -1e300, bt = k.phi;
  for (double th = k.phi + 0.2; th < 89.9; th += 0.2) {
    const double f = Probe_Kraft(k, H, th);
    if (f > best) best = f, bt = th;
  }
  double a = std::max(k.phi + 1e-6, bt - 0.2), c = std::min(89.99, bt + 0.2);
  const double gr = 0.6180339887498949;
  for (int i = 0; i < 40; ++i) {
    const double u = c - gr * (c - a), v = a + gr * (c - a);
    if (Probe_Kraft(k, H, u) > Probe_Kraft(k, H, v))
      c = v;
    else
      a = u;
  }
  return std::max(best, Probe_Kraft(k, H, 0.5 * (a + c)));
}

// The increase of the active force at the depth H that the load `last` brings over the wedge's
// own loads.
double Probe_Anteil(Probe_Keil k, const Probe_Last& last, double H) {
  const double ohne = Probe_Maximum(k, H);
  k.lasten.push_back(last);
  return Probe_Maximum(k, H) - ohne;
}

// The soil as the head prints it: the backfill, the water table, the slope of limited height,
// the layers from the ground at the wall down (the last one without its thickness), the wall
// friction δa = f φ, the active share μ; false where the head names a given coefficient (the
// rows then take it, not the soil's φ) or no friction factor.
struct Kopf_Boden {
  double hc = -1.0, zw = 1e9;
  double berme = 0.0, laenge = 0.0, hoehe = 0.0;  // the slope; hoehe 0: level ground
  struct Schicht {
    double dicke = -1.0, gamma = 0.0, gamma_w = -1.0, phi = 0.0, c = 0.0;
  };
  std::vector<Schicht> schichten;
  double f_delta = -1.0, mu = -1.0;
  bool gleitkeil = false;  // the surcharges on the slope by the trial wedge, as the head says
};
bool Head_Soil(const Bericht& b, Kopf_Boden* k) {
  bool in = false;
  double v = 0.0;
  for (const std::string& l : b.lines) {
    if (l == "Bodenkennwerte")
      in = true;
    else if (l == "Bodenlasten" || l == "Statisches System")
      in = false;
    if (Number_After(l, "Anschütthöhe hc = ", &v)) k->hc = v;
    if (Number_After(l, "anstehendes Grundwasser bei zw = ", &v)) k->zw = v;
    if (Has(l, "Gleitkeilverfahren (Culmann, DIN 4085)")) k->gleitkeil = true;
    if (Number_After(l, "Wandreibungswinkel  δa = ", &v) && Has(l, ".φ")) k->f_delta = v;
    if (!in) continue;
    if (Has(l, "Kgh = ") || Has(l, "K0h = ")) return false;
    if (Number_After(l, "Böschung ab Wand ", &v)) k->berme = v;
    if (Number_After(l, "Länge der Böschung  lβ = ", &v)) k->laenge = v;
    if (Number_After(l, "Höhe der Böschung  hβ = ", &v)) k->hoehe = v;
    if (l.rfind("Schicht ", 0) == 0 || (k->schichten.empty() && Has(l, "Bodenwichte  γ = ")))
      k->schichten.emplace_back();
    if (k->schichten.empty()) continue;
    Kopf_Boden::Schicht& s = k->schichten.back();
    if (Number_After(l, "Dicke der Schicht  d = ", &v)) s.dicke = v;
    if (Number_After(l, "Bodenwichte  γ = ", &v)) s.gamma = v;
    if (Number_After(l, "Wichte unter Wasser  γ' = ", &v)) s.gamma_w = v;
    if (Number_After(l, "Bodenreibungswinkel  φ = ", &v)) s.phi = v;
    if (Number_After(l, "Kohäsion  c = ", &v)) s.c = v;
  }
  k->mu = Active_Share(b);
  for (Kopf_Boden::Schicht& s : k->schichten)
    if (s.gamma_w < 0.0) s.gamma_w = s.gamma;
  return k->hc > 0.0 && k->f_delta > 0.0 && k->mu >= 0.0 && !k->schichten.empty();
}

// A surcharge's load for the wedge, from its head.
Probe_Last Probe_Von(const Kopf_Auflast& a) {
  Probe_Last l;
  l.von = a.anfang;
  l.bis = a.laenge > 0.0 ? a.anfang + a.laenge : -1.0;
  l.q = a.q;
  l.tiefe = a.tiefe;
  return l;
}

// A bounded strip on level ground carries at least its share of the sliding wedge through the
// foot (DIN 4085 6.3.1; the wedge with the strip less the wedge without it, each at its own
// largest θ): the surcharge table's force E_h = ∫ e_h dz is at least that share, the at-rest share
// of the wall's approach (K_0 ≥ K_a) only adding to it. In layered soil the wedge is taken in the
// least favourable of the layers between the ground and the foot (the least φ, δ and unit weight,
// γ' of a layer reaching below the water table): each lowers the wedge's resistance or raises the
// strip's share of its force. W1 at 3.5 m, φ 30°, δ 20°, γ 19, strip 100 kN/m² from 0.5 to 1.3 m
// (see OwnTrialWedgeReproducesClosedForms): its share 45.89 kN/m, the table's E_h 45.95; the wedge
// factor's bound K_V V = 0.4140 · 80 = 33.1 alone would leave it 28 % short.
void Check_Strip_Share(const Bericht& b, const std::vector<Tabelle>& tabellen,
                       std::vector<std::string>* faults) {
  Kopf_Boden k;
  if (!Head_Soil(b, &k) || k.hoehe != 0.0 || k.gleitkeil) return;
  for (const std::string& l : b.lines)
    if (Has(l, "Böschung ab Wand")) return;
  Probe_Keil keil;
  keil.phi = keil.gamma = 1e9;
  double oben = 0.0;
  for (std::size_t i = 0; i < k.schichten.size() && oben < k.hc - 1e-9; ++i) {
    const Kopf_Boden::Schicht& s = k.schichten[i];
    const double unten = i + 1 < k.schichten.size() && s.dicke > 0.0 ? oben + s.dicke : 1e9;
    keil.phi = std::min(keil.phi, s.phi);
    if (oben < k.zw) keil.gamma = std::min(keil.gamma, s.gamma);
    if (std::min(unten, k.hc) > k.zw) keil.gamma = std::min(keil.gamma, s.gamma_w);
    oben = unten;
  }
  if (!(keil.phi > 0.0 && keil.phi < 90.0)) return;
  keil.delta = k.f_delta * keil.phi;
  keil.gamma_w = keil.gamma;
  const bool geschichtet = k.schichten.size() > 1;
  const std::vector<Kopf_Auflast> auflasten = Head_Surcharges(b);
  char t[600];
  for (std::size_t i = 0; i < auflasten.size(); ++i) {
    const Kopf_Auflast& a = auflasten[i];
    if (a.laenge <= 0.0 || a.q <= 0.0 || a.tiefe >= k.hc) continue;
    const Tabelle* p = Table_Titled(tabellen, "Erddruck aus Auflast " + std::to_string(i + 1) + " (p)");
    if (p == nullptr || !p->Hat("eh")) continue;
    const double anteil = Probe_Anteil(keil, Probe_Von(a), k.hc), e_h = Force_Of(*p, "eh");
    if (anteil <= 0.01) continue;
    Geprueft(geschichtet ? I_STRIP_LAYERED : I_STRIP_SHARE);
    if (e_h < anteil * 0.99 - 0.05) {
      std::snprintf(
          t, sizeof t,
          "surcharge %zu (q = %.2f kN/m² from %.2f m, %.2f m long, depth %.2f m): E_h = %.2f kN/m from its "
          "table, below its share of the sliding wedge through the foot %.2f kN/m (%s: φ %.2f°, δ %.2f°, "
          "γ %.2f kN/m³, hc %.2f m)",
          i + 1, a.q, a.anfang, a.laenge, a.tiefe, e_h, anteil,
          geschichtet ? "the least favourable layer" : "the soil", keil.phi, keil.delta, keil.gamma, k.hc);
      faults->push_back(t);
    }
  }
}

// The surcharges on a slope of limited height (the head names the trial wedge): each one's force
// down to every depth z is the increase of the wedge's active force E(z) that it brings over the
// soil and the surcharges counted before it (the permanent ones first, then the variable ones,
// each in its order), taken as its running largest down the wall (DIN 4085 6.3.1, a load on a
// ground of any shape by the trial wedge). Active pressure (μ = 1): the table's force is that
// increase; with an at-rest share (K_0 ≥ K_a) at least that, and its active share (e_h K_ph /
// K_ph,cal of the table's coefficients) that increase. The ground: level over the berm, the
// slope rising h_β over l_β, level beyond. Sand (φ 30°, δ 20°, γ 18) behind a berm of 0.5 m and a
// slope of 1.0 m over 3.0 m, hc 3.30 m, 20 kN/m² unbounded from the wall, at the foot:
//   the soil alone: θ = 50.05° (tan 1.1936), the plane meets the level beyond the crest at x =
//   (3.30 + 1.00) / 1.1936 = 3.60 m; the polygon (0, 3.30), (0, 0), (0.5, 0), (3.5, −1.0), (3.60,
//   −1.0) holds 5.745 m², G = 103.4 kN/m, E = 103.4 tan 20.05° / (1 + tan 20.05° tan 20°) = 33.31;
//   with the load: θ = 50.85°, the plane through the crest (3.5, −1.0), 5.525 m², G = 99.45, Q = 20 ·
//   3.5 = 70, E = 169.45 tan 20.85° / (1 + tan 20.85° tan 20°) = 56.69; the share 23.39 kN/m. With
//   μ = 0.5 the table's force is 32.62 = 23.39 (0.5 + 0.5 · 0.500 / 0.2794).
// The table's force is read at every printed depth and every centimetre between (the rows'
// ordinates straight between their depths), so that a row whose top and bottom ordinates were
// exchanged (the same force over the row, another distribution within it: its first moment moves
// by (e_u − e_o) h² / 12) shows at its inside, and a dip of the increase that was let pass shows
// where the increase rises again. Within what the print leaves open: each depth ± 5 mm (the
// reference taken between the running largest at z − 5 mm and at z + 5 mm, and the rows' heights
// shifted: 5 mm times the changes of their mean ordinates), each ordinate ± 0.005 kN/m²
// (0.005 z), and above the increase the pieces' own margin (the larger of 0.01 kN/m and 0.5 % of
// the increase at the foot).
void Check_Slope_Wedge(const Bericht& b, const std::vector<Tabelle>& tabellen,
                       std::vector<std::string>* faults) {
  Kopf_Boden k;
  if (!Head_Soil(b, &k) || k.hoehe <= 0.0 || !k.gleitkeil || k.schichten.size() != 1 ||
      k.schichten[0].c > 0.0)
    return;
  Probe_Keil keil;
  keil.gelaende = {{0.0, 0.0}};
  if (k.berme > 0.0) keil.gelaende.push_back({k.berme, 0.0});
  keil.gelaende.push_back({k.berme + std::max(k.laenge, 1e-6), -k.hoehe});
  const Kopf_Boden::Schicht& s = k.schichten[0];
  keil.phi = s.phi;
  keil.delta = k.f_delta * s.phi;
  keil.gamma = s.gamma;
  keil.gamma_w = s.gamma_w;
  keil.wasser = k.zw;
  const std::vector<Kopf_Auflast> auflasten = Head_Surcharges(b);
  std::vector<std::size_t> reihe;
  for (int durchgang = 0; durchgang < 2; ++durchgang)
    for (std::size_t i = 0; i < auflasten.size(); ++i)
      if (auflasten[i].tiefe < 0.005 && auflasten[i].q != 0.0 &&
          auflasten[i].veraenderlich == (durchgang == 1))
        reihe.push_back(i);
  char t[700];
  for (std::size_t i : reihe) {
    const Tabelle* p = Table_Titled(tabellen, "Erddruck aus Auflast " + std::to_string(i + 1) + " (p)");
    const Probe_Last last = Probe_Von(auflasten[i]);
    // The surcharge's own items say how its coefficient of a vertical load stands to the soil's
    // active one, by which the wall scales the wedge's increase: as it is (method 0), or by the
    // textbook's wedge factor K_V / cos δ over K_agh = K_V(ϑ_a) cot ϑ_a (method 4): tan ϑ_a / cos δ
    // (φ 30°, δ 20°: 1.4818 / 0.9397 = 1.5769). Another method is not read here.
    const int verfahren = i < b.verfahren.size() ? b.verfahren[i] : 0;
    const double faktor = verfahren == 4 ? std::tan(Slip_Angle(keil.phi, keil.delta) * M_PI / 180.0) /
                                               std::cos(keil.delta * M_PI / 180.0)
                                         : 1.0;
    if (p != nullptr && p->Hat("eh") && last.q > 0.0 && (verfahren == 0 || verfahren == 4)) {
      // The printed ordinates in order (a depth printed twice: a jump).
      std::vector<std::pair<double, double>> ord;
      for (const Tabellenzeile& r : p->zeilen) {
        double z = 0.0, v = 0.0;
        if (Cell_Number(r.zelle.at("z"), &z) && Cell_Number(r.zelle.at("eh"), &v)) ord.push_back({z, v});
      }
      // The increase on a grid of 5 mm, its running largest; between grid depths straight.
      constexpr double raster = 0.005;
      std::vector<double> lauf;
      double groesste = 0.0;
      for (double z = 0.0; z < k.hc + 2.0 * raster; z += raster) {
        if (z > 0.0) groesste = std::max(groesste, faktor * Probe_Anteil(keil, last, std::min(z, k.hc)));
        lauf.push_back(groesste);
      }
      const auto lauf_bei = [&](double z) {
        const double x = std::clamp(z, 0.0, k.hc) / raster;
        const std::size_t j = std::min(static_cast<std::size_t>(x), lauf.size() - 2);
        return lauf[j] + (lauf[j + 1] - lauf[j]) * (x - static_cast<double>(j));
      };
      // With an at-rest share the table's own coefficients say how much of e_h is the active
      // pressure: K_ph / K_ph,cal (the row of the largest K_ph, read to the most digits; the
      // same in every row of the layer).
      double aktiv = k.mu > 0.999 ? 1.0 : -1.0, k_ph = 0.0;
      if (aktiv < 0.0 && p->Hat("Kph") && p->Hat("Kph,cal"))
        for (const Tabellenzeile& r : p->zeilen) {
          double ka = 0.0, kc = 0.0;
          if (Cell_Number(r.zelle.at("Kph"), &ka) && Cell_Number(r.zelle.at("Kph,cal"), &kc) && ka > k_ph &&
              kc > 0.0)
            k_ph = ka, aktiv = ka / kc;
        }
      if (k_ph > 0.0 && k_ph < 0.05) aktiv = -1.0;
      const double rand = std::max(0.01, 0.005 * groesste);
      // The depths read: every printed one and every centimetre between.
      struct Stelle {
        double z, kraft, schwankung;  // the force down to z, the depths' share of its tolerance
      };
      std::vector<Stelle> stellen;
      double kraft = 0.0, schwankung = 0.0, mittel_vorher = 0.0;
      for (std::size_t j = 0; j < ord.size(); ++j) {
        if (j == 0 || ord[j].first - ord[j - 1].first < 1e-9) {
          stellen.push_back({ord[j].first, kraft, schwankung});
          continue;
        }
        const auto [z0, e0] = ord[j - 1];
        const auto [z1, e1] = ord[j];
        const double mittel = (e0 + e1) / 2.0;
        schwankung += 0.005 * std::fabs(mittel - mittel_vorher);
        mittel_vorher = mittel;
        for (double z = z0 + 0.01; z < z1 - 0.004; z += 0.01) {
          const double ez = e0 + (e1 - e0) * (z - z0) / (z1 - z0);
          stellen.push_back({z, kraft + (z - z0) * (e0 + ez) / 2.0, schwankung + 0.005 * mittel});
        }
        kraft += (z1 - z0) * mittel;
        stellen.push_back({z1, kraft, schwankung + 0.005 * mittel});
      }
      for (const Stelle& st : stellen) {
        Geprueft(I_SLOPE_WEDGE);
        const double unten = lauf_bei(st.z - 0.005), oben = lauf_bei(st.z + 0.005);
        const double tol = st.schwankung + 0.005 * st.z + 0.002 * oben + 0.01;
        const double a = aktiv > 0.0 ? st.kraft * aktiv : -1.0;
        const bool zu_wenig = st.kraft < unten - tol || (aktiv > 0.0 && a < unten - tol);
        const bool zu_viel = aktiv > 0.0 && a > oben + rand + tol;
        if (zu_wenig || zu_viel) {
          std::snprintf(t, sizeof t,
                        "surcharge %zu on the slope (q = %.2f kN/m² from %.2f m%s): its table's force down "
                        "to z = %.2f m is %.3f kN/m (its active share %.3f), the trial wedge's increase over the "
                        "soil%s %.3f ... %.3f kN/m at z ∓ 5 mm (± %.3f; μ = %.3f; φ %.2f°, δ %.2f°, γ %.2f, "
                        "berm %.2f m, slope %.2f m over %.2f m; its items' method %d, the increase times %.4f)",
                        i + 1, last.q, last.von, last.bis < 0.0 ? ", unbounded" : "", st.z, st.kraft, a,
                        keil.lasten.empty() ? "" : " and the surcharges before it", unten, oben, tol, k.mu,
                        keil.phi, keil.delta, keil.gamma, k.berme, k.hoehe, k.laenge, verfahren, faktor);
          faults->push_back(t);
          break;
        }
      }
    }
    keil.lasten.push_back(last);
  }
}

// The restraint minimum's k by the options' choice where the restraint is induced (DIN 1045-1
// 11.2.2 (5); EN 1992-1-1 7.3.2 (2) with its German annex): induced within the member, k by the
// wall's thickness h, 0.8 up to 30 cm and 0.5 from 80 cm (DIN 1045-1, the German annex), 1.0 and
// 0.65 (the recommended values), straight between; induced outside ("außerhalb"), k = 1.0 at any
// thickness. DIN 1045-1 prints the choice with the options ("bei indirekter Belastung": outside,
// "bei direkter Belastung": within); the Eurocode's options print none, the wall's own page holds
// it. W1 at 40 cm within: k = 0.8 − 0.3 · 10 / 50 = 0.74; the recommended values at 40 cm:
// 1.0 − 0.35 · 10 / 50 = 0.93.
void Check_Restraint_K(const Bericht& b, std::vector<std::string>* faults) {
  if (b.mauerwerk) return;
  const double h = Wall_Thickness(b);
  int aussen = -1;
  for (const std::string& l : b.lines) {
    if (!Has(l, "Mindestbewehrung: Erstrissbildung")) continue;
    if (Has(l, "bei indirekter Belastung"))
      aussen = 1;
    else if (Has(l, "bei direkter Belastung"))
      aussen = 0;
  }
  const bool din = b.norm == N_DIN1045_2001 || b.norm == N_DIN1045_2008;
  if (din && aussen >= 0 && b.induziert >= 0 && aussen != b.induziert)
    faults->push_back(std::string("the options print the restraint induced ") +
                      (aussen ? "outside" : "within") + ", the wall's page chose it " +
                      (b.induziert ? "outside" : "within"));
  if (!din) aussen = b.induziert;
  if (h <= 0.0 || aussen < 0) return;
  const bool empfehlung = b.norm == N_EC2_EMPFEHLUNG;
  const double oben = empfehlung ? 1.0 : 0.8, unten = empfehlung ? 0.65 : 0.5;
  const double soll = aussen ? 1.0 : oben + (unten - oben) * std::clamp((h - 30.0) / 50.0, 0.0, 1.0);
  char t[400];
  for (const std::string& l : b.lines) {
    double k = 0.0;
    if (!Has(l, "Mindestbewehrung min Asi = ") || !Number_After(l, "   k = ", &k)) continue;
    Geprueft(I_RESTRAINT_K);
    if (std::fabs(k - soll) > 0.0051) {
      std::snprintf(
          t, sizeof t,
          "the restraint minimum's k = %.2f, the options' choice (induced %s, h = %.1f cm) gives %.2f: %s", k,
          aussen ? "outside" : "within", h, soll, l.c_str());
      faults->push_back(t);
    }
  }
}

// The statically required area of the table by depth from its row's N_Ed, M_Ed, d, x and z
// (DIN 1045-1 10.2, EN 1992-1-1 6.1, tension reinforcement only): the tension face's force
// F_s = (|M_Ed| − N_Ed (d − h/2)) / z + N_Ed (N_Ed negative in compression) at the steel's
// stress of its strain, ε_s = ε_c2u (d − x) / x, at most ε_su (the strain state of the design:
// the concrete at its crushing strain or the steel at its limit), σ_s = E_s ε_s up to f_yd,
// then rising to f_td at ε_su; A_s = F_s / σ_s on the face that M_Ed puts in tension (M_Ed
// negative: the outer face, "a"), nothing on the other. W1's foot as a 3.6 m cantilever at 40 cm
// (d = 35, x = 5.07, z = 32.89 cm, N_Ed = −63.19 kN/m, M_Ed = −143.59 kNm/m): F_s = (143.59 +
// 63.19 · 0.15) / 0.3289 − 63.19 = 402.2 kN/m, ε_s = 3.5 · 29.93 / 5.07 = 20.66 ‰, σ_s = 434.8 +
// 21.7 · (20.66 − 2.17) / (25 − 2.17) = 452.4 MN/m², A_sba = 402.2 / 45.24 = 8.89 cm²/m.
void Check_Static_Column(const Bericht& b, const std::vector<Tabelle>& tabellen,
                         std::vector<std::string>* faults) {
  if (b.mauerwerk) return;
  std::vector<std::string> head, row;
  if (!Head_And_Row(b.lines, "Bewehrung", "fyk", 5, &head, &row)) return;
  const auto spalte = [&](const std::vector<std::string>& k, const std::vector<std::string>& r,
                          const char* name, double* v) {
    const auto it = std::find(k.begin(), k.end(), name);
    return it != k.end() && Cell_Number(r[it - k.begin()], v);
  };
  double eps_su = 0.0, e_s = 0.0, eps_cu = 0.0, f_yd = 0.0, f_td = 0.0;
  if (!spalte(head, row, "εsu", &eps_su) || !spalte(head, row, "Es", &e_s)) return;
  if (!Head_And_Row(b.lines, "Beton", "fck", 8, &head, &row) || !spalte(head, row, "εc2u", &eps_cu)) return;
  for (const std::string& l : b.lines) {
    Number_After(l, "fyd = fyk / γs = ", &f_yd);
    Number_After(l, "ftd = ftk / γs = ", &f_td);
  }
  const double h = Wall_Thickness(b);
  if (eps_su <= 0.0 || e_s <= 0.0 || f_yd <= 0.0 || f_td < f_yd || h <= 0.0) return;
  eps_cu = std::fabs(eps_cu);
  const double eps_yd = f_yd / e_s * 1000.0;
  double fctm = 0.0;
  spalte(head, row, "fctm", &fctm);
  // The area that the pair N_Ed, M_Ed needs on the face it puts in tension with the section d, x,
  // z (cm); false where the rule does not reach: no compression zone within d, no moment, the
  // other face in tension, or a steel that does not yield (with a compression zone reaching near
  // d the force is a small difference of large ones, and the stress of a small strain magnifies
  // its rounding). Each value printed to two decimals: d, x and z to 0.005 cm, N and M to 0.005.
  struct Hand {
    double eps, sigma, f_s, soll, tol;
  };
  const auto von_hand = [&](double n, double m, double d, double x, double hebel, bool innen, Hand* r) {
    if (x <= 0.005 || x >= d || hebel <= 0.0 || std::fabs(m) < 0.005 || innen != (m > 0.0)) return false;
    r->eps = std::min(eps_su, eps_cu * (d - x) / x);
    if (r->eps < eps_yd) return false;
    r->sigma = f_yd + (f_td - f_yd) * (r->eps - eps_yd) / (eps_su - eps_yd);
    const double biegung = (std::fabs(m) - n * (d - h / 2.0) / 100.0) / (hebel / 100.0);
    r->f_s = biegung + n;
    r->soll = std::max(0.0, r->f_s / r->sigma * 10.0);
    r->tol = 0.02 + r->soll * (0.005 / hebel + 0.01 * 0.005 / x + 0.005);
    return true;
  };
  char t[600];
  // The area is bounded from both sides: the pair printed beside it is the one that needs it (a
  // slender wall's moment printed with its second-order share).
  const auto falsch = [&](const char* wo, double a_i, double a_a, double n, double m, double d, double x, double hebel,
                          bool innen, const Hand& r) {
    const double zug = innen ? a_i : a_a;
    if (zug >= r.soll - r.tol && zug <= r.soll + r.tol) return;
    std::snprintf(t, sizeof t,
                  "the statically required area %s: Asbi = %.2f, Asba = %.2f cm²/m; N_Ed = %.2f, M_Ed = %.2f, "
                  "d = %.2f, x = %.2f, z = %.2f cm give F_s = %.2f kN/m at σ_s = %.1f MN/m² (ε_s = %.2f ‰): %.2f "
                  "cm²/m on the face %s",
                  wo, a_i, a_a, n, m, d, x, hebel, r.f_s, r.sigma, r.eps, r.soll, innen ? "i" : "a");
    faults->push_back(t);
  };
  for (const Tabelle& tab : tabellen) {
    if (tab.abschnitt != "Biege- und Schubbemessung (GZT)" || !tab.Hat("Asbi") || !tab.Hat("z (cm)"))
      continue;
    for (const Tabellenzeile& r : tab.zeilen) {
      double z = 0.0, a_i = 0.0, a_a = 0.0, d = 0.0, x = 0.0, hebel = 0.0, n = 0.0, m = 0.0;
      if (!Cell_Number(r.zelle.at("z"), &z) || !Cell_Number(r.zelle.at("Asbi"), &a_i) ||
          !Cell_Number(r.zelle.at("Asba"), &a_a) || !Cell_Number(r.zelle.at("d"), &d) ||
          !Cell_Number(r.zelle.at("x"), &x) || !Cell_Number(r.zelle.at("z (cm)"), &hebel) ||
          !Cell_Number(r.zelle.at("NEd"), &n) || !Cell_Number(r.zelle.at("MEd"), &m))
        continue;
      // The row's N_Ed, M_Ed and section are those of the face with the larger statically
      // required area (where both are alike, of the face with the larger total area, the inner
      // one where those are equal too): that face's area is checked where M_Ed puts it in
      // tension.
      double s_i = 0.0, s_a = 0.0;
      if (!Cell_Number(r.zelle.at("Asi"), &s_i) || !Cell_Number(r.zelle.at("Asa"), &s_a)) continue;
      const bool innen = std::fabs(a_i - a_a) > 0.005 ? a_i > a_a : s_i >= s_a;
      Hand hand{};
      if ((a_i > 0.005 && a_a > 0.005) || !von_hand(n, m, d, x, hebel, innen, &hand)) continue;
      const double zug = innen ? a_i : a_a;
      Geprueft(I_STATIC_COLUMN);
      // The minimum of a stretched cross-section under a Eurocode set (EN 1992-1-1, 9.2.1.1 (1):
      // ρ = 0.26 f_ctm / f_yk ≥ 0.0013, b = 1 m, d of the row; with f_yd = f_yk / 1.15 as well,
      // the value the design once took) stands in the minimum's column, never in this one.
      const double f_yk = f_yd * 1.15;
      bool kreuz_gleich = false;
      double kreuz = 0.0;
      for (const double f_y : {f_yk, f_yd}) {
        kreuz = 100.0 * d * std::max(0.26 * fctm / f_y, 0.0013);
        if ((kreuz_gleich = std::fabs(zug - kreuz) <= 0.0051 + 0.0001 * kreuz)) break;
      }
      if (zug - hand.soll > hand.tol && fctm > 0.0 && kreuz_gleich) {
        std::snprintf(
            t, sizeof t,
            "the statically required area at z = %.2f m holds the cross-section minimum "
            "0.26 f_ctm / f_y b d = %.2f cm²/m where the forces need %.2f (N_Ed = %.2f, M_Ed = %.2f): Asbi "
            "= %.2f, "
            "Asba = %.2f cm²/m",
            z, kreuz, hand.soll, n, m, a_i, a_a);
        faults->push_back(t);
      } else {
        char wo[40];
        std::snprintf(wo, sizeof wo, "at z = %.2f m", z);
        falsch(wo, a_i, a_a, n, m, d, x, hebel, innen, hand);
      }
    }
    break;
  }
  // The check points' bending design: each face that needs steel with the combination printed
  // for it, "(max Asbi)" or "(max Asba)" and its section "zu Asbi: d = …, x = …, z = …" where the
  // faces have their own, else the one "(max Asb)" and its section; read in the point's block
  // "Biegebemessung (GZT)" up to its line of the basic reinforcement (or of the shear design).
  struct Paar {
    bool kraefte = false, schnitt = false;
    double n = 0.0, m = 0.0, d = 0.0, x = 0.0, hebel = 0.0;
  };
  const auto seite = [](const std::string& l, const char* i, const char* a) { return Has(l, i) ? 1 : Has(l, a) ? 2 : 0; };
  for (const Abschnitt& punkt : Point_Sections(b.lines)) {
    const std::string& ort = punkt.titel;
    Paar paare[3];  // the point's ("(max Asb)"), the inner face's, the outer face's
    double a_i = -1.0, a_a = -1.0;
    for (const std::string& l : Block_Lines(punkt, "Biegebemessung (GZT)")) {
      double v = 0.0;
      if (Has(l, "Grundbewehrung") || Has(l, "Querkraftbemessung (GZT)")) break;
      if (Has(l, "maßgebende Schnittgrößenkombination (max Asb")) {
        Paar& p = paare[seite(l, "(max Asbi)", "(max Asba)")];
        p.kraefte = Number_After(l, "NEd = ", &p.n) && Number_After(l, "MEd = ", &p.m);
      } else if (Number_After(l, "statisch erforderliche Bewehrung Asbi = ", &v)) {
        a_i = v;
        if (!Number_After(l, "Asba = ", &a_a)) a_a = -1.0;
      } else if (Has(l, "Druckzonendicke x = ")) {
        Paar& p = paare[0];
        p.schnitt = Number_After(l, "statische Höhe d = ", &p.d) && Number_After(l, "Druckzonendicke x = ", &p.x) &&
                    Number_After(l, "innerer Hebelarm z = ", &p.hebel);
      } else if (const int f = seite(l, "zu Asbi: d = ", "zu Asba: d = "); f > 0) {
        Paar& p = paare[f];
        p.schnitt = Number_After(l, ": d = ", &p.d) && Number_After(l, "  x = ", &p.x) && Number_After(l, "  z = ", &p.hebel);
      }
    }
    const double flaeche[2] = {a_i, a_a};
    for (int f = 0; f < 2; ++f) {
      if (flaeche[f] < 0.005) continue;
      const bool eigene = paare[1 + f].kraefte || paare[1 + f].schnitt;
      const Paar& p = eigene ? paare[1 + f] : paare[0];
      // (Where both faces need steel, one of them may be the compression reinforcement of a
      // combination: a face is checked by the single-face rule only where the other needs no
      // steel, or where each face's own combination stretches it.)
      Hand hand{};
      if (flaeche[1 - f] >= 0.005 && !(eigene && paare[1].m > 0.0 && paare[2].m < 0.0)) continue;
      if (!p.kraefte || !p.schnitt) {
        faults->push_back("the statically required area " + std::string(f == 0 ? "Asbi" : "Asba") +
                          " without the forces and section of its combination: " + ort);
        continue;
      }
      if (!von_hand(p.n, p.m, p.d, p.x, p.hebel, f == 0, &hand)) continue;
      Geprueft(I_STATIC_COLUMN);
      falsch(("at the check point \"" + ort + "\"").c_str(), a_i, a_a, p.n, p.m, p.d, p.x, p.hebel, f == 0, hand);
    }
  }
}

// The failed concrete closing names the first failure down the wall: "zuerst bei z = .." is the
// least depth of a row "nicht bemessbar" in the tables by depth (the design, the crack and the
// stress check mark their rows so), and the check it names is the one whose table fails there
// (the bending or the shear design, "Rissnachweis", "Spannungsnachweis"), never one whose table
// holds its values at that depth.
void Check_Closing_First_Failure(const Bericht& b, const std::vector<Tabelle>& tabellen,
                                 std::vector<std::string>* faults) {
  if (b.mauerwerk) return;
  const std::vector<std::string> closing = Closing(b.lines);
  double z_closing = 0.0;
  std::string grund;
  for (std::size_t i = 0; i < closing.size(); ++i)
    if (Has(closing[i], "Die Bemessung ist an mindestens einer Stelle nicht möglich, zuerst bei z = ") &&
        Number_After(closing[i], "zuerst bei z = ", &z_closing))
      grund = i + 1 < closing.size() ? closing[i + 1] : "";
  if (grund.empty()) return;
  double erste = 1e9;
  std::set<std::string> dort;  // the sections whose tables fail at the first depth
  const auto abschnitt_von = [](const Tabelle& t) {
    if (t.abschnitt == "Biege- und Schubbemessung (GZT)")
      return std::string(t.Hat("asb") ? "Querkraftbemessung (GZT)" : "Biegebemessung (GZT)");
    return t.abschnitt == "Rissnachweis (GZG)" ? std::string("Rissnachweis (GZG)")
                                               : std::string("Spannungsnachweis (GZG)");
  };
  for (const Tabelle& t : tabellen) {
    if (t.abschnitt.empty()) continue;
    for (const Tabellenzeile& r : t.zeilen) {
      double z = 0.0;
      if (!Has(r.marke, "nicht bemessbar") || !Cell_Number(r.zelle.at("z"), &z)) continue;
      if (z < erste - 0.001) erste = z, dort.clear();
      if (std::fabs(z - erste) <= 0.001) dort.insert(abschnitt_von(t));
    }
  }
  Geprueft(I_CLOSING_FIRST_FAILURE);
  char t[600];
  if (erste > 1e8 || std::fabs(erste - z_closing) > 0.0051) {
    if (erste > 1e8)
      std::snprintf(t, sizeof t,
                    "the closing's first failure at z = %.2f m; no table marks a row \"nicht bemessbar\"",
                    z_closing);
    else
      std::snprintf(t, sizeof t,
                    "the closing's first failure at z = %.2f m; the tables' first row \"nicht bemessbar\" at "
                    "z = %.2f m",
                    z_closing, erste);
    faults->push_back(t);
    return;
  }
  bool genannt = false;
  for (const std::string& a : dort) genannt = genannt || grund.find(a) != std::string::npos;
  // (Where the shear design fails, the bending table marks the row as well.)
  if (!genannt) {
    std::string liste;
    for (const std::string& a : dort) liste += (liste.empty() ? "" : ", ") + a;
    faults->push_back("the closing's first failure names another check than the tables that fail there (" +
                      liste + "): " + grund);
  }
}

// The closing's line of what governs the largest reinforcement ("maßgebend für Asi: ..; für Asa:
// .."): a depth it names is the first row of the summary table by depth holding the face's
// largest area, and the source it names holds that area there: the bending design beyond its
// minimum (ΔA > 0 in its table), the crack or the stress check beyond the base (their tables), the
// fire check (its column), the design's minimum (its column, nothing added), the restraint
// minimum (the check points' "min Asi/Asa" of the restraint).
void Check_Governing_Line(const Bericht& b, const std::vector<Tabelle>& tabellen,
                          std::vector<std::string>* faults) {
  if (b.mauerwerk) return;
  const std::vector<std::string> closing = Closing(b.lines);
  static const std::regex groesste("maximale Bewehrung\\s+Asi = (\\S+) cm2/m\\s+Asa = (\\S+) cm2/m");
  double max_a[2] = {-1.0, -1.0};
  std::string zeile;
  for (std::size_t i = 0; i < closing.size(); ++i) {
    std::smatch m;
    if (std::regex_search(closing[i], m, groesste)) max_a[0] = std::stod(m[1]), max_a[1] = std::stod(m[2]);
    if (Has(closing[i], "maßgebend") && Has(closing[i], "für Asi")) {
      zeile = closing[i];
      if (i + 1 < closing.size() && Has(closing[i + 1], "für Asa:") && !Has(zeile, "für Asa:"))
        zeile += " " + closing[i + 1];
    }
  }
  if (zeile.empty() || max_a[0] < 0.0) return;
  // Each face's source and depth: "maßgebend [bei z = Y m ab GOK] für Asi[ und Asa]: Q [bei z = Y m ab GOK]; für Asa: Q ...".
  std::string quelle[2];
  double tiefe[2] = {-1e9, -1e9};
  static const std::regex bei("bei z = (-?[0-9.]+) m ab GOK");
  std::smatch m;
  double gemeinsam = -1e9;
  const std::size_t fuer = zeile.find("für Asi");
  if (fuer == std::string::npos) return;
  {
    const std::string vor = zeile.substr(0, fuer);
    if (std::regex_search(vor, m, bei)) gemeinsam = std::stod(m[1]);
  }
  const bool beide = Has(zeile, "für Asi und Asa:");
  std::string rest = zeile.substr(zeile.find(':', fuer) + 1);
  const std::size_t asa = rest.find("für Asa:");
  quelle[0] = asa == std::string::npos ? rest : rest.substr(0, asa);
  quelle[1] = beide ? quelle[0] : asa == std::string::npos ? "" : rest.substr(asa + 9);
  for (int f = 0; f < 2; ++f) {
    if (std::regex_search(quelle[f], m, bei))
      tiefe[f] = std::stod(m[1]);
    else
      tiefe[f] = gemeinsam;
  }
  // The summary table by depth (z, Asi, Asa, asb) and the tables of the checks.
  std::vector<std::vector<double>> summe;
  for (std::size_t i = 0; i + 1 < b.lines.size(); ++i) {
    if (b.lines[i] != "Zusammenfassung" || b.lines[i + 1].rfind("Bewehrung [cm2/m, cm2/m2]", 0) != 0)
      continue;
    for (std::size_t j = i + 4; j < b.lines.size(); ++j) {
      const std::vector<double> n = Numbers(b.lines[j]);
      if (n.size() != 4) break;
      summe.push_back(n);
    }
  }
  if (summe.empty()) return;
  const char* seite[2] = {"i", "a"};
  char t[600];
  for (int f = 0; f < 2; ++f) {
    if (quelle[f].empty() || max_a[f] <= 0.001) continue;
    const std::string q = quelle[f];
    Geprueft(I_CLOSING_GOVERNING);
    const std::string As = std::string("As") + seite[f];
    if (Has(q, "Mindestbewehrung (Zwang)")) {
      double zw = -1.0;
      for (const std::string& l : b.lines)
        if (Has(l, "Mindestbewehrung min Asi = ") && Has(l, "   k = "))
          Number_After(l, f == 0 ? "min Asi = " : "min Asa = ", &zw);
      if (std::fabs(zw - max_a[f]) > 0.005)
        faults->push_back("the closing names the restraint minimum for " + As + ", whose value " +
                          std::to_string(zw) + " is not the largest " + std::to_string(max_a[f]) + ": " +
                          zeile);
      continue;
    }
    if (tiefe[f] < -1e8) {
      faults->push_back("the closing names for " + As + " a source without its depth: " + zeile);
      continue;
    }
    // The first row holding the largest. (Two printed values alike may differ by up to 0.01 and
    // the closing takes the first within 0.005 of the largest: near a peak of the area the named
    // row may stand a few centimetres below the first one printing it. A minimum that holds
    // over the height holds it alike at every row: there the first row is named.)
    double erste = -1e9;
    bool dort = false;
    for (const std::vector<double>& r : summe) {
      if (erste < -1e8 && std::fabs(r[1 + f] - max_a[f]) < 0.0051) erste = r[0];
      if (std::fabs(r[0] - tiefe[f]) < 0.0051 && r[1 + f] > max_a[f] - 0.0151) dort = true;
    }
    if (!dort || tiefe[f] < erste - 0.0051 || tiefe[f] > erste + 0.5) {
      std::snprintf(t, sizeof t,
                    "the closing names z = %.2f m for %s = %.2f cm²/m, the summary table holds it first at z "
                    "= %.2f m: %s",
                    tiefe[f], As.c_str(), max_a[f], erste, zeile.c_str());
      faults->push_back(t);
      continue;
    }
    // The source's own table at that depth.
    const auto zelle = [&](const Tabelle& tab, const Tabellenzeile& r, const std::string& kopf, double* v) {
      return tab.Hat(kopf.c_str()) && Cell_Number(r.zelle.at(kopf), v);
    };
    bool belegt = false, gesehen = false;
    for (const Tabelle& tab : tabellen) {
      const bool biegung = tab.abschnitt == "Biege- und Schubbemessung (GZT)" && tab.Hat("Asbi");
      const bool riss = tab.abschnitt == "Rissnachweis (GZG)" && tab.Hat(As.c_str());
      const bool spannung =
          tab.abschnitt == "Spannungsnachweis (GZG)" && tab.Hat(As.c_str()) && tab.Hat("σc");
      for (const Tabellenzeile& r : tab.zeilen) {
        double z = 0.0, a = 0.0, da = 0.0, v = 0.0;
        if (!Cell_Number(r.zelle.at("z"), &z) || std::fabs(z - tiefe[f]) > 0.0051) continue;
        const bool voll = zelle(tab, r, As, &a) && std::fabs(a - max_a[f]) < 0.0051;
        const bool mehr = zelle(tab, r, "Δ" + As, &da) && da > 0.0;
        if (Has(q, "Biegebemessung (GZT)") && biegung)
          gesehen = true, belegt = belegt || (voll && mehr);
        else if (Has(q, "Rissbreitenbegrenzung (GZG)") && riss)
          gesehen = true, belegt = belegt || (voll && mehr);
        else if (Has(q, "Spannungsnachweis (GZG)") && spannung)
          gesehen = true, belegt = belegt || (voll && mehr);
        else if (Has(q, "Brandschutznachweis") && biegung &&
                 tab.Hat(("Asfi" + std::string(seite[f])).c_str()))
          gesehen = true, belegt = belegt || (zelle(tab, r, "Asfi" + std::string(seite[f]), &v) &&
                                              std::fabs(v - max_a[f]) < 0.0051);
        else if (Has(q, "Mindestbewehrung (") && biegung)
          gesehen = true, belegt = belegt || (zelle(tab, r, "minAs" + std::string(seite[f]), &v) &&
                                              std::fabs(v - max_a[f]) < 0.0051 && !mehr);
        else if (Has(q, "Grundbewehrung") && biegung)
          gesehen = true, belegt = belegt || (zelle(tab, r, "As0" + std::string(seite[f]), &v) &&
                                              std::fabs(v - max_a[f]) < 0.0051);
      }
    }
    if (gesehen && !belegt) {
      std::snprintf(t, sizeof t,
                    "the closing names for %s = %.2f cm²/m at z = %.2f m a source whose table does not hold "
                    "it there: %s",
                    As.c_str(), max_a[f], tiefe[f], zeile.c_str());
      faults->push_back(t);
    }
  }
}

// ---- the restraint minimum of each face by its printed terms, old grades ---------------------
// The values of both faces as the restraint block prints them: "name = v" where both faces
// print the same, else "name,i = v   name,a = w" (`mark` after the face: "φs,i* = ").
bool Both_Faces(const std::string& l, const std::string& name, const std::string& mark, double v[2]) {
  if (Number_After(l, name + ",i" + mark + " = ", &v[0]) && Number_After(l, name + ",a" + mark + " = ", &v[1]))
    return true;
  if (!Number_After(l, name + mark + " = ", &v[0])) return false;
  v[1] = v[0];
  return true;
}

// The minimum reinforcement for restraint of each face is given again by the terms printed
// beside it (DIN 1045-1 11.2.2 (5), (127); EN 1992-1-1 7.3.2 (2), (7.1)): min A_s = k_c k
// f_ct,eff A_ct / σ_s, a thick member's f_ct,eff A_c,eff / σ_s (DIN 1045-1 (127a), DIN EN
// 1992-1-1/NA (NA.7.5.1)) or the lower bound k f_ct,eff A_ct / f_yk, whichever the block names
// as governing, × 0.85 for slowly hardening concrete; each face with its own k_c, A_ct and σ_s.
// And each face's σ_s is the stress of its own bars' limit diameter (DIN 1045-1 11.2.2 (6) with
// Table 20; DIN EN 1992-1-1/NA (7.6DE) with Table 7.2DE, both as their formula): d_s* = d_s f_ct0
// / f_ct,eff (f_ct0 = 3.0 and 2.9 MN/m²), σ_s = √(6 f_ct0 E_s w_k / d_s*), d_s the face's bar of
// the options ("dsi", "dsa"), w_k its crack width. W2 (German annex, 25 cm, f_ct,eff = 0.65 ·
// 2.2104 = 1.4368, k = 0.8, k_c = 1.0, A_ct = 1250 cm²/m) with bars of 16 mm inside and 10 mm
// outside: φ_s,i* = 16 · 2.9 / 1.4368 = 32.29 mm, σ_si = √(3.48·10⁶ · 0.3 / 32.29) = 179.80;
// φ_s,a* = 20.18 mm, σ_sa = 227.43; min A_si = 1.00 · 0.80 · 1.4368 · 1250 / 179.80 = 7.99,
// min A_sa = 1.00 · 0.80 · 1.4368 · 1250 / 227.43 = 6.32 cm²/m. A bending restraint prints its
// k_c (0.4 for a rectangle without normal force, DIN 1045-1 (128), EN 1992-1-1 (7.2)).
void Check_Restraint_Terms(const Bericht& b, std::vector<std::string>* faults) {
  if (b.mauerwerk) return;
  double ds[2] = {-1.0, -1.0}, wk[2] = {-1.0, -1.0};
  for (const std::string& l : b.lines) {
    if (Has(l, "Längsbewehrung: dsi = ")) Number_After(l, "dsi = ", &ds[0]), Number_After(l, "dsa = ", &ds[1]);
    if (Has(l, "Längsbewehrung: dsiv = ")) Number_After(l, "dsiv = ", &ds[0]), Number_After(l, "dsav = ", &ds[1]);
    if (Has(l, "rechnerische Rissbreite: wki = ")) Number_After(l, "wki = ", &wk[0]), Number_After(l, "wka = ", &wk[1]);
  }
  const std::vector<std::string> stahl = Material_Row(b.lines, {"Bewehrung", "fyk", "ftk"});
  double f_yk = -1.0, e_s = 200000.0;
  if (stahl.size() >= 5) Cell_Number(stahl[1], &f_yk), Cell_Number(stahl[4], &e_s);
  const double f_ct0 = b.norm == N_EC2_DEUTSCHLAND ? 2.9 : 3.0;
  const char* const seite[2] = {"i", "a"};
  char t[600];
  for (const Abschnitt& p : Point_Sections(b.lines)) {
    const std::vector<std::string> riss = Block_Lines(p, "Rissnachweis (GZG");
    double a[2] = {-1.0, -1.0}, k = -1.0, k_c[2] = {-1.0, -1.0}, a_ct[2] = {-1.0, -1.0}, a_eff[2] = {-1.0, -1.0},
           a_fyk[2] = {-1.0, -1.0}, f_ct = -1.0, sigma[2] = {-1.0, -1.0}, stern[2] = {-1.0, -1.0}, langsam = 1.0;
    bool in = false, formel = false;
    std::string zeile;
    for (const std::string& l : riss) {
      if (Has(l, "Risse aus unbeabsichtigter Zwangsbeanspruchung")) in = true;
      else if (Has(l, "Risse aus Lastbeanspruchung")) in = false;
      if (!in) continue;
      if (Has(l, "Mindestbewehrung min Asi = ")) {
        Number_After(l, "min Asi = ", &a[0]), Number_After(l, "min Asa = ", &a[1]), Number_After(l, "   k = ", &k);
        zeile = l;
      }
      if (Has(l, "aus min As = kc k fct,eff Act / σs:")) Both_Faces(l, "kc", "", k_c), Both_Faces(l, "Act", "", a_ct);
      if (Has(l, "(dickes Bauteil)")) Both_Faces(l, "Ac,eff", "", a_eff);
      if (Has(l, "(Untergrenze)")) Both_Faces(l, "Act", "", a_fyk);
      if (Has(l, "langsam erhärtender Beton")) langsam = 0.85;
      Number_After(l, "wirksame Betonzugfestigkeit fct,eff = ", &f_ct);
      if (Has(l, "zulässige Stahlspannung σsi = ")) Number_After(l, "σsi = ", &sigma[0]), Number_After(l, "σsa = ", &sigma[1]);
      if (Has(l, "aus Grenzdurchmesser") && (Has(l, "(Tab. 20)") || Has(l, "(Tab. 7.2DE)"))) {
        formel = Both_Faces(l, "ds", "*", stern) || Both_Faces(l, "φs", "*", stern);
      }
    }
    if (zeile.empty() || f_ct <= 0.0) continue;
    for (int f = 0; f < 2; ++f) {
      if (a[f] < 0.0) continue;
      // The value of each rule the block prints; the face's minimum is the one it names.
      std::vector<double> werte;
      if (k_c[f] >= 0.0 && a_ct[f] > 0.0 && sigma[f] > 0.0 && k > 0.0)
        werte.push_back(k_c[f] * k * f_ct * a_ct[f] / sigma[f] * langsam);
      if (a_eff[f] > 0.0 && sigma[f] > 0.0) werte.push_back(f_ct * a_eff[f] / sigma[f] * langsam);
      if (a_fyk[f] > 0.0 && f_yk > 0.0 && k > 0.0) werte.push_back(k * f_ct * a_fyk[f] / f_yk * langsam);
      if (werte.empty()) continue;
      Geprueft(I_RESTRAINT_TERMS);
      if (k_c[f] >= 0.0 && k_c[f] < 0.999) Geprueft(I_RESTRAINT_TERMS_BENDING);
      bool gleich = false;
      for (double w : werte) gleich = gleich || std::fabs(w - a[f]) <= 0.006 + 0.004 * a[f];
      if (!gleich) {
        std::snprintf(t, sizeof t,
                      "%s: min As%s = %.2f cm²/m, its printed terms give %.2f (kc = %.3f, k = %.3f, fct,eff = %.3f, Act "
                      "= %.1f, σs = %.2f%s): ",
                      p.titel.c_str(), seite[f], a[f], werte.front(), k_c[f], k, f_ct, a_ct[f], sigma[f],
                      langsam < 1.0 ? ", × 0.85" : "");
        faults->push_back(t + zeile);
      }
    }
    if (!formel || b.norm == N_EC2_EMPFEHLUNG) continue;
    for (int f = 0; f < 2; ++f) {
      if (ds[f] <= 0.0 || wk[f] <= 0.0 || stern[f] <= 0.0 || sigma[f] <= 0.0) continue;
      Geprueft(I_RESTRAINT_SIGMA);
      const double stern_soll = ds[f] * f_ct0 / f_ct;
      const double sigma_soll = std::sqrt(6.0 * f_ct0 * e_s * wk[f] / stern[f]);
      if (std::fabs(stern[f] - stern_soll) > 0.006 + 0.0006 * stern_soll ||
          std::fabs(sigma[f] - sigma_soll) > 0.006 + 0.0003 * sigma_soll) {
        std::snprintf(t, sizeof t,
                      "%s: face %s with bars of %.0f mm, wk = %.2f mm: ds* = %.2f mm, σs = %.2f MN/m² printed, ds "
                      "%.1f / fct,eff = %.2f mm and √(6 · %.1f · %.0f · wk / ds*) = %.2f MN/m²",
                      p.titel.c_str(), seite[f], ds[f], wk[f], stern[f], sigma[f], f_ct0, stern_soll, f_ct0, e_s,
                      sigma_soll);
        faults->push_back(t);
      }
    }
  }
}

// ---- the surcharge coefficients by depth and the strip whose lines just meet -----------------
// The load q a surcharge table states its coefficients against at each depth (its legend "q
// Auflast 20.00 kN/m², Bezug der Beiwerte bei z"); -1 where it states them against p(z).
double Table_Reference_Load(const Bericht& b, const Tabelle& t) {
  bool in = false;
  double q = -1.0;
  for (const std::string& l : b.lines) {
    if (l == t.titel) {
      in = true;
      continue;
    }
    if (!in) continue;
    if (l.rfind("Erddruck aus ", 0) == 0 || l.rfind("Wasserdruck", 0) == 0 || l.rfind("Zusammenstellung", 0) == 0)
      break;
    if (Has(l, "Bezug der Beiwerte bei z") && Number_After(l, "Auflast ", &q)) break;
  }
  return q;
}

// A surcharge table that states its coefficients at each depth against q: e_h = K_ph,cal q, the
// applied coefficient mixed from the active and the at-rest one by the wall's approach (DIN 4085
// 6.3: E = μ E_a + (1 − μ) E_0), K_ph,cal = μ K_ph + (1 − μ) K_0ph, at every printed depth. Each
// to four decimals, e_h to two. W1 with the default mix under the strip of 20 kN/m² from 0.5 m
// at 0.74 m: 0.5 · 0.4021 + 0.5 · 0.7196 = 0.5608, 0.5608 · 20 = 11.22 kN/m².
void Check_Surcharge_Coefficients_By_Depth(const Bericht& b, const std::vector<Tabelle>& tabellen,
                                           std::vector<std::string>* faults) {
  const double mu = Active_Share(b);
  if (mu < 0.0) return;
  char t[500];
  for (const Tabelle& tab : tabellen) {
    if (tab.titel.rfind("Erddruck aus Auflast", 0) != 0 || !tab.Hat("eh")) continue;
    const double q = Table_Reference_Load(b, tab);
    if (q <= 0.0) continue;
    const bool alle = tab.Hat("Kph") && tab.Hat("K0ph") && tab.Hat("Kph,cal");
    const char* allein = tab.Hat("Kph") ? "Kph" : tab.Hat("K0ph") ? "K0ph" : nullptr;
    for (const Tabellenzeile& r : tab.zeilen) {
      double e = 0.0, ka = 0.0, k0 = 0.0, kc = 0.0;
      if (!Cell_Number(r.zelle.at("eh"), &e)) continue;
      if (alle) {
        if (!Cell_Number(r.zelle.at("Kph"), &ka) || !Cell_Number(r.zelle.at("K0ph"), &k0) ||
            !Cell_Number(r.zelle.at("Kph,cal"), &kc))
          continue;
      } else if (allein == nullptr || !Cell_Number(r.zelle.at(allein), &kc)) {
        continue;
      }
      Geprueft(I_SURCHARGE_K_BY_DEPTH);
      const bool mix = alle && std::fabs(kc - (mu * ka + (1.0 - mu) * k0)) > 0.00011;
      if (mix || std::fabs(e - kc * q) > 0.0051 + 0.00005 * q) {
        std::snprintf(t, sizeof t,
                      "%s: e_h = %.2f, K = %.4f against q = %.2f gives %.3f; μ K_ph + (1 − μ) K_0ph = %.3f · %.4f + "
                      "%.3f · %.4f = %.4f: %s",
                      tab.titel.c_str(), e, kc, q, kc * q, mu, ka, 1.0 - mu, k0, mu * ka + (1.0 - mu) * k0,
                      r.text.c_str());
        faults->push_back(t);
      }
    }
  }
}

// A load from its near edge a on level ground, wider than the strip whose lines just meet (a
// strip whose lines do not cross, or one unbounded beyond a), never gives less at any depth than
// that strip from the same edge, the widest one the strip rule takes (DIN 4085 6.3.2): its
// friction line from a reaches the wall at z1 = a tan φ, its sliding line at z2 = a tan ϑa, and
// the friction line from its far edge b* meets that at z2: b* = a tan ϑa / tan φ; its load p (b*
// − a) spreads as the triangle 0 at z1, 2 p (b* − a) / (z4 − z1) at z2, 0 at z4 = b* tan ϑa. Its
// active share is K_V times the triangle (the wedge factor K_V = sin(ϑa − φ) cos δ / cos(ϑa − φ −
// δ), DIN 4085 6.2.6 Gl. (15)), its at-rest share K_0 K_V / K_agh times it (DIN 4085:2011 6.4.3
// Gl. (61), K_0 = 1 − sin φ, Gl. (55), at least K_V): the table's active ordinate μ K_ph q and
// at-rest ordinate (1 − μ) K_0ph q are at least μ and (1 − μ) times these at every depth (each
// printed depth read ± 5 mm). φ 30°, δ 20°, a = 0.5 m: ϑa = 55.95°, z1 = 0.289, z2 = 0.739, b* =
// 1.281, z4 = 1.894 m; q = 20: the peak 2 · 20 · 0.781 / 1.605 = 19.46 kN/m², K_V = 0.4134, K_0 K_V
// / K_agh = 0.5 · 0.4134 / 0.2794 = 0.7398: K_ph ≥ 0.4022 and K_0ph ≥ 0.7198 at 0.74 m.
void Check_Meeting_Strip(const Bericht& b, const std::vector<Tabelle>& tabellen, std::vector<std::string>* faults) {
  Kopf_Boden k;
  if (!Head_Soil(b, &k) || k.hoehe != 0.0 || k.gleitkeil || k.schichten.size() != 1) return;
  for (const std::string& l : b.lines)
    if (Has(l, "Böschung ab Wand")) return;
  const double phi = k.schichten[0].phi, delta = k.f_delta * phi, r = M_PI / 180.0;
  if (!(phi > 0.0 && phi < 90.0)) return;
  const double theta = Slip_Angle(phi, delta), k_v = Wedge_Factor(phi, delta, theta);
  const double wurzel = 1.0 + std::sqrt(std::sin((phi + delta) * r) * std::sin(phi * r) / std::cos(delta * r));
  const double k_agh = std::cos(phi * r) * std::cos(phi * r) / (wurzel * wurzel);
  const double k_0 = std::max((1.0 - std::sin(phi * r)) * k_v / k_agh, k_v);
  const double tan_t = std::tan(theta * r), tan_p = std::tan(phi * r);
  const std::vector<Kopf_Auflast> auflasten = Head_Surcharges(b);
  char t[700];
  for (std::size_t i = 0; i < auflasten.size(); ++i) {
    const Kopf_Auflast& a = auflasten[i];
    if (a.tiefe > 0.005 || a.q <= 0.0 || a.anfang <= 0.005) continue;
    const double z1 = a.anfang * tan_p, z2 = a.anfang * tan_t, b_stern = z2 / tan_p, z4 = b_stern * tan_t;
    if (a.laenge > 0.0 && a.anfang + a.laenge <= b_stern + 0.005) continue;
    const double spitze = 2.0 * a.q * (b_stern - a.anfang) / (z4 - z1);
    const auto dreieck = [&](double z) {
      if (z <= z1 || z >= z4) return 0.0;
      return z <= z2 ? spitze * (z - z1) / (z2 - z1) : spitze * (z4 - z) / (z4 - z2);
    };
    const Tabelle* p = Table_Titled(tabellen, "Erddruck aus Auflast " + std::to_string(i + 1) + " (p)");
    if (p == nullptr) continue;
    const double q = Table_Reference_Load(b, *p);
    if (q <= 0.0) continue;
    std::vector<std::pair<double, double>> aktiv, ruhe;
    for (const Tabellenzeile& zeile : p->zeilen) {
      double z = 0.0, v = 0.0;
      if (!Cell_Number(zeile.zelle.at("z"), &z)) continue;
      if (p->Hat("Kph") && Cell_Number(zeile.zelle.at("Kph"), &v)) aktiv.push_back({z, v * q});
      if (p->Hat("K0ph") && Cell_Number(zeile.zelle.at("K0ph"), &v)) ruhe.push_back({z, v * q});
    }
    // The printed depths and the triangle's corners within the table.
    std::vector<double> tiefen{z1, z2, z4};
    for (const auto& [z, v] : aktiv.empty() ? ruhe : aktiv) tiefen.push_back(z);
    for (const auto& [spalte, faktor, name] :
         {std::tuple{&aktiv, k_v, "active"}, std::tuple{&ruhe, k_0, "at-rest"}}) {
      if (spalte->empty()) continue;
      for (double z : tiefen) {
        const std::vector<double> werte = Values_At(*spalte, z);
        if (werte.empty()) continue;
        const double unten = faktor * std::min({dreieck(z - 0.005), dreieck(z), dreieck(z + 0.005)});
        if (unten <= 0.0) continue;
        Geprueft(I_MEETING_STRIP);
        const double ist = *std::max_element(werte.begin(), werte.end());
        if (ist < unten - 0.02 - 0.005 * unten) {
          std::snprintf(t, sizeof t,
                        "surcharge %zu (q = %.2f kN/m² from %.2f m): its %s ordinate per unit share at z = %.2f m is "
                        "%.2f kN/m², below the strip whose lines just meet (to b* = %.3f m, the triangle %.3f / "
                        "%.3f / %.3f m, peak %.2f kN/m²) times %.4f = %.2f (φ %.2f°, δ %.2f°, ϑa %.2f°)",
                        i + 1, a.q, a.anfang, name, z, ist, b_stern, z1, z2, z4, spitze, faktor, unten, phi,
                        delta, theta);
          faults->push_back(t);
          break;
        }
      }
    }
  }
}

// ---- the largest reinforcement, the fire line against its row, the diagrams' labels ----------
// The largest vertical reinforcement wherever the report prints it ("max As = r Ac = A cm2/m
// (clause)": the note under a table, a check point's flag, the closing): DIN 1045-1, 13.1.1 (4):
// 0.08 A_c; DIN EN 1992-1-1, 9.6.2 (1) with the annex (walls): 0.04 A_c; the options' max ρ
// ("maximaler (rechnerischer) Bewehrungsgrad: max ρ = 8.00%") where it is smaller, named so. The
// clause is the wall's standard's, and A = r · h · 100 cm (A_c of one metre of wall, h in cm).
void Check_Max_Reinforcement_Ratio(const Bericht& b, std::vector<std::string>* faults) {
  if (b.mauerwerk) return;
  const bool ec = b.norm == N_EC2_EMPFEHLUNG || b.norm == N_EC2_DEUTSCHLAND;
  double optionen = 0.0;
  for (const std::string& l : b.lines)
    if (Number_After(l, "max ρ = ", &optionen)) break;
  const double norm_grad = ec ? 0.04 : 0.08;
  const bool durch_optionen = optionen > 0.1 && optionen / 100.0 < norm_grad;
  const double grad = durch_optionen ? optionen / 100.0 : norm_grad;
  const std::string klausel = durch_optionen ? "max ρ der Bemessungsoptionen"
                              : ec             ? "EN 1992-1-1/NA, 9.6.2(1)"
                                               : "DIN 1045-1, 13.1.1(4)";
  const double h = Wall_Thickness(b);
  static const std::regex max_as("max As = ([0-9.]+) Ac = ([0-9.]+) cm2/m \\(");
  for (const std::string& l : b.lines) {
    std::smatch m;
    if (!std::regex_search(l, m, max_as)) continue;
    // The clause up to its closing parenthesis (it holds parentheses of its own).
    std::size_t k = static_cast<std::size_t>(m.position(0) + m.length(0));
    int tiefe = 1;
    std::string genannt;
    for (; k < l.size() && tiefe > 0; ++k) {
      tiefe += l[k] == '(' ? 1 : l[k] == ')' ? -1 : 0;
      if (tiefe > 0) genannt += l[k];
    }
    Geprueft(I_MAX_REINFORCEMENT_RATIO);
    const double r = std::stod(m[1]), A = std::stod(m[2]);
    if (genannt != klausel || std::fabs(r - grad) > 1e-9)
      faults->push_back("the largest reinforcement not the standard's (" + std::string(klausel) + ", " +
                        std::to_string(grad) + " A_c): " + l);
    if (h > 0.0 && std::fabs(A - r * h * 100.0) > 0.006)
      faults->push_back("the largest reinforcement's area not r A_c of the wall's thickness " + std::to_string(h) +
                        " cm: " + l);
  }
}

// The closing's depth beyond the largest reinforcement ("z. B. bei z = ... m ab GOK") is where the
// zone beyond it begins: the first depth at which a table by depth holds A_si + A_sa above max A_s
// (the bending tables, the crack and stress checks' and the summary's alike; each printed area
// rounded, so a sum within 0.015 cm²/m of the limit may lie either side).
void Check_Max_Reinforcement_First(const Bericht& b, const std::vector<Tabelle>& tabellen,
                                   std::vector<std::string>* faults) {
  static const std::regex where("Höchstwert max As = [0-9.]+ Ac = ([0-9.]+) cm2/m .*bei z = (-?[0-9.]+) m ab GOK");
  for (const std::string& l : Closing(b.lines)) {
    std::smatch m;
    if (!std::regex_search(l, m, where)) continue;
    const double max_as = std::stod(m[1]), z = std::stod(m[2]);
    double sicher = HUGE_VAL, moeglich = HUGE_VAL;
    for (const Tabelle& t : tabellen)
      for (const Tabellenzeile& r : t.zeilen) {
        double tz = 0.0, asi = 0.0, asa = 0.0;
        if (!r.zelle.count("Asi") || !r.zelle.count("Asa") || !Cell_Number(r.zelle.at("z"), &tz) ||
            !Cell_Number(r.zelle.at("Asi"), &asi) || !Cell_Number(r.zelle.at("Asa"), &asa))
          continue;
        if (asi + asa > max_as + 0.015) sicher = std::min(sicher, tz);
        if (asi + asa > max_as - 0.015) moeglich = std::min(moeglich, tz);
      }
    if (sicher == HUGE_VAL) continue;  // (the check above says that no row holds more)
    Geprueft(I_MAX_REINFORCEMENT_FIRST);
    if (z > sicher + 0.001 || z < moeglich - 0.001) {
      char erste[32];
      std::snprintf(erste, sizeof erste, "%.2f", sicher);
      faults->push_back("the closing's depth beyond the largest reinforcement is not the first row beyond it (z = " +
                        std::string(erste) + " m): " + l);
    }
  }
}

// The fire check's largest utilisation ("größte Ausnutzung bei z = ... m ab GOK: ..."), its forces
// ("mit Nfi = ..., Mfi = ..." or "NEd,fi", "MEd,fi" by the Eurocode) and the section of λ ("λ = ...
// mit Asi = ..., Asa = ..."), against the row of the first reinforcement table at that depth (the
// persistent situation's, whose design forces the fire situation scales by η_fi): the moment in
// fire has the sign of the row's M_Ed (the fire acts on the same wall, never reversed), and where
// the fire design raised the steel (the row's A_sfi,i or A_sfi,a above 0) the section of λ is that
// steel, the inner face's on the inner face (the room's side, which the fire heats).
void Check_Fire_Line(const Bericht& b, const std::vector<Tabelle>& tabellen, std::vector<std::string>* faults) {
  if (b.mauerwerk) return;
  for (std::size_t i = 0; i < b.lines.size(); ++i) {
    double z = 0.0;
    if (!Number_After(b.lines[i], "größte Ausnutzung bei z = ", &z)) continue;
    double M_fi = NAN, A_i = NAN, A_a = NAN;
    std::string gelesen = b.lines[i];
    for (std::size_t k = i + 1; k < b.lines.size() && k < i + 5 && b.lines[k].rfind("    ", 0) == 0; ++k) {
      const std::string& l = b.lines[k];
      gelesen += " / " + l;
      double v = 0.0;
      if (Has(l, "mit N") && (Number_After(l, "Mfi = ", &v) || Number_After(l, "MEd,fi = ", &v))) M_fi = v;
      if (Has(l, "λ = ") && Number_After(l, "Asi = ", &v)) A_i = v;
      if (Has(l, "λ = ") && Number_After(l, "Asa = ", &v)) A_a = v;
    }
    const Tabellenzeile* zeile = nullptr;
    for (const Tabelle& t : tabellen) {
      if (!t.Hat("Asfii") || !t.Hat("MEd")) continue;
      for (const Tabellenzeile& r : t.zeilen) {
        double tz = 0.0;
        if (Cell_Number(r.zelle.at("z"), &tz) && std::fabs(tz - z) < 0.001) {
          zeile = &r;
          break;
        }
      }
      if (zeile) break;
    }
    if (zeile == nullptr) continue;
    double M_Ed = 0.0, fi_i = 0.0, fi_a = 0.0;
    if (!std::isnan(M_fi) && Cell_Number(zeile->zelle.at("MEd"), &M_Ed) && std::fabs(M_fi) >= 0.01 &&
        std::fabs(M_Ed) >= 0.01) {
      Geprueft(I_FIRE_MOMENT_SIGN);
      if ((M_fi > 0.0) != (M_Ed > 0.0))
        faults->push_back("the fire line's moment against the sign of its row's M_Ed " + zeile->zelle.at("MEd") + ": " +
                          gelesen);
    }
    if (!std::isnan(A_i) && !std::isnan(A_a) && Cell_Number(zeile->zelle.at("Asfii"), &fi_i) &&
        Cell_Number(zeile->zelle.at("Asfia"), &fi_a) && (fi_i > 0.005 || fi_a > 0.005)) {
      Geprueft(I_FIRE_FACES);
      if (std::fabs(A_i - fi_i) > 0.001 || std::fabs(A_a - fi_a) > 0.001)
        faults->push_back("the fire line's section of λ not the fire steel of its row (Asfi,i " + zeile->zelle.at("Asfii") +
                          ", Asfi,a " + zeile->zelle.at("Asfia") + "): " + gelesen);
    }
  }
}

// A printed number ("-7.14", "3.300") rounded to `stellen` decimals in decimal, halves away from
// zero, as a label prints it ("7.15" → "7.2", "-6.25" → "-6.3"; a label of nought without sign).
std::string Half_Away(const std::string& gedruckt, int stellen) {
  const bool minus = !gedruckt.empty() && gedruckt[0] == '-';
  std::string ziffern = minus ? gedruckt.substr(1) : gedruckt;
  const std::size_t punkt = ziffern.find('.');
  const int hat = punkt == std::string::npos ? 0 : static_cast<int>(ziffern.size() - punkt - 1);
  if (punkt != std::string::npos) ziffern.erase(punkt, 1);
  long long n = std::stoll(ziffern);  // in units of 10^-hat
  for (int k = hat; k < stellen; ++k) n *= 10;
  if (hat > stellen) {
    long long teiler = 1;
    for (int k = stellen; k < hat; ++k) teiler *= 10;
    n = (n + teiler / 2) / teiler;
  }
  std::string text = std::to_string(n);
  if (stellen > 0) {
    if (static_cast<int>(text.size()) <= stellen) text.insert(0, static_cast<std::size_t>(stellen + 1) - text.size(), '0');
    text.insert(text.size() - static_cast<std::size_t>(stellen), ".");
  }
  return (minus && n != 0 ? "-" : "") + text;
}

// The value labels of the earth-pressure diagrams (report mark-up, each component's title
// " 9 x y x y angle «e...»" followed by its labels " 10 x y x y angle «7.1»") read as the tables
// print the values: each label is a printed value of a table by depth (of either sign: a share
// drawn against the load), as printed with the table's decimals, rounded in decimal with halves
// away from zero; or the product of a coefficient and a pressure of one row (the soil-weight share
// K_agh Σ(γ h) and the cohesion's K_ach c_cal of a soil with cohesion, drawn apart), which the
// tables print only as factors: there the label lies within half its last digit of the product,
// widened by what the factors' rounding leaves open (0.0005 Σ(γ h) + 0.005 K). A component scaled
// by a share ("e0gh,50%") is left out: its values stand in no table.
void Check_Diagram_Labels(const std::string& markup, const Bericht& b, std::vector<std::string>* faults) {
  std::vector<std::string> ohne;
  const std::vector<Tabelle> tabellen = Read_Tables(b, &ohne);
  std::set<std::string> werte;
  std::vector<std::pair<double, double>> produkte;  // the product and how far the factors' rounding leaves it open
  const auto dazu = [&](const std::string& w) {
    werte.insert(w);
    werte.insert(w[0] == '-' ? w.substr(1) : "-" + w);
  };
  for (const Tabelle& t : tabellen) {
    std::vector<std::string> beiwerte, drucke;
    for (const std::string& k : t.koepfe) {
      if (!k.empty() && k[0] == 'K') beiwerte.push_back(k);
      if (k == "Σ(γ.h)" || k == "Σ(γ.h)cal" || k == "ccal") drucke.push_back(k);
    }
    for (const Tabellenzeile& r : t.zeilen) {
      double v = 0.0;
      for (const auto& [kopf, zelle] : r.zelle)
        if (kopf != "z" && Cell_Number(zelle, &v) && zelle.find('.') != std::string::npos && zelle.back() != '*')
          dazu(zelle);
      for (const std::string& k : beiwerte)
        for (const std::string& d : drucke) {
          double a = 0.0, c = 0.0;
          if (!Cell_Number(r.zelle.at(k), &a) || !Cell_Number(r.zelle.at(d), &c)) continue;
          produkte.push_back({a * c, 0.0005 * std::fabs(c) + 0.005 * std::fabs(a)});
        }
    }
  }
  std::istringstream in(markup);
  bool erddruck = false, zeichnung = false;
  int gezaehlt = 0;
  std::string komponente;
  std::map<int, std::set<std::string>> gerundete;
  for (std::string l; std::getline(in, l);) {
    if (l.rfind("#SHOWGRAFIC", 0) == 0) zeichnung = true;
    else if (!l.empty() && l[0] == '#') zeichnung = erddruck = false;
    if (!zeichnung) continue;
    const std::size_t auf = l.rfind('\xAE'), zu = l.rfind('\xAF');
    if (auf == std::string::npos || zu == std::string::npos || zu < auf) continue;
    const std::string text = l.substr(auf + 1, zu - auf - 1);
    if (l.rfind(" 9 ", 0) == 0) {
      erddruck = !text.empty() && text[0] == 'e' && text.find('%') == std::string::npos;
      komponente = text;
      continue;
    }
    if (!erddruck || l.rfind(" 10 ", 0) != 0) continue;
    static const std::regex zahl("-?[0-9]+(\\.[0-9]+)?");
    if (!std::regex_match(text, zahl)) continue;
    const std::size_t punkt = text.find('.');
    const int stellen = punkt == std::string::npos ? 0 : static_cast<int>(text.size() - punkt - 1);
    ++gezaehlt;
    // The printed values rounded to the label's decimals, made once for each number of decimals.
    std::set<std::string>& gerundet = gerundete[stellen];
    if (gerundet.empty())
      for (const std::string& w : werte) gerundet.insert(Half_Away(w, stellen));
    bool gefunden = gerundet.count(text) > 0;
    const double wert = std::stod(text), halb = 0.5 * std::pow(10.0, -stellen);
    for (const auto& [produkt, offen] : produkte)
      gefunden = gefunden || std::fabs(std::fabs(wert) - std::fabs(produkt)) < halb + offen;
    if (!gefunden)
      faults->push_back("an earth-pressure diagram's label of " + cp850::To_Utf8(komponente) +
                        " that is no printed value rounded half away from zero: " + text);
  }
  if (gezaehlt > 0) Geprueft(I_DIAGRAM_LABEL);
}

std::vector<std::string> Faults_Of(const Bericht& b) {
  std::vector<std::string> faults;
  Check_Printed_Values(b, &faults);
  const std::vector<Tabelle> tabellen = Read_Tables(b, &faults);
  Check_Table_Rows(tabellen, Wall_Thickness(b), &faults);
  if (b.mauerwerk) Check_Masonry_Table(b, tabellen, &faults);
  if (!b.mauerwerk) Check_Strut_Angle(b, tabellen, &faults);
  if (!b.mauerwerk) Check_Shear_Minimum(b, tabellen, &faults);
  Check_Reasons(b, tabellen, &faults);
  Check_Closing_Summary(b, &faults);
  Check_Material(b, tabellen, &faults);
  Check_Standards(b, &faults);
  Check_Crack_Stresses(b, tabellen, &faults);
  Check_Limit_Diameter(b, &faults);
  Check_Restraint_Minimum(b, &faults);
  Check_Thin_Wall_Links(b, &faults);
  Check_Annex_Lines(b, &faults);
  Check_Plate_Shear(b, &faults);
  Check_Earth_Pressure(b, tabellen, &faults);
  Check_Stress_Law(b, &faults);
  Check_Strip_Wedge(b, tabellen, &faults);
  Check_Active_Minimum(b, tabellen, &faults);
  Check_At_Rest_Inclination(b, tabellen, &faults);
  Check_Masonry_Slenderness(b, &faults);
  Check_Limit_Load_Conditions(b, &faults);
  Check_Crack_132(b, &faults);
  Check_Service_Shear(b, tabellen, &faults);
  Check_Stress_Max_Ratio(b, &faults);
  Check_Masonry_First_Failure(b, &faults);
  Check_Strip_Share(b, tabellen, &faults);
  Check_Slope_Wedge(b, tabellen, &faults);
  Check_Restraint_K(b, &faults);
  Check_Static_Column(b, tabellen, &faults);
  Check_Closing_First_Failure(b, tabellen, &faults);
  Check_Governing_Line(b, tabellen, &faults);
  Check_Restraint_Terms(b, &faults);
  Check_Surcharge_Coefficients_By_Depth(b, tabellen, &faults);
  Check_Meeting_Strip(b, tabellen, &faults);
  Check_Max_Reinforcement_Ratio(b, &faults);
  Check_Max_Reinforcement_First(b, tabellen, &faults);
  Check_Fire_Line(b, tabellen, &faults);
  return faults;
}

// ---- each wall in a child process under a time limit ---------------------------------------
// The seconds a wall may take (KW_MATRIX_WALL_SECONDS, 20 s unless set): a wall takes well under
// one second; the limit only ends a wall that hangs.
double Wall_Seconds() {
  const char* s = std::getenv("KW_MATRIX_WALL_SECONDS");
  const double v = s != nullptr ? std::atof(s) : 0.0;
  return v > 0.0 ? v : 20.0;
}

// What a child hands back: its state (`zustand`: the tally it carried on) and each failure it
// recorded, as length-prefixed fields on a pipe, then an end mark.
void Put_Field(int fd, const std::string& s) {
  const std::string kopf = std::to_string(s.size()) + "\n";
  for (const std::string* t : {&kopf, &s}) {
    std::size_t done = 0;
    while (done < t->size()) {
      const ssize_t n = ::write(fd, t->data() + done, t->size() - done);
      if (n <= 0) return;
      done += static_cast<std::size_t>(n);
    }
  }
}
bool Take_Field(const std::string& in, std::size_t* at, std::string* out) {
  const std::size_t nl = in.find('\n', *at);
  if (nl == std::string::npos) return false;
  const std::size_t n = std::strtoul(in.c_str() + *at, nullptr, 10);
  if (nl + 1 + n > in.size()) return false;
  *out = in.substr(nl + 1, n);
  *at = nl + 1 + n;
  return true;
}

// The children run at once (KW_MATRIX_JOBS, 4 unless set).
int Wall_Jobs() {
  const char* s = std::getenv("KW_MATRIX_JOBS");
  const int v = s != nullptr ? std::atoi(s) : 0;
  return v > 0 ? v : 4;
}

// One wall in a forked child: what it wrote, and how it ended.
struct Kind {
  std::string name;
  pid_t pid = -1;
  int fd = -1;
  std::string gelesen;
  std::chrono::steady_clock::time_point frist;
  bool zeit_um = false;
  int status = 0;
  bool im_prozess = false;
};

// Starts `arbeit` for the wall `name` in a forked child, which hands back its state (`schreiben`)
// and each failure it recorded (the parent's printer reports them). KW_MATRIX_IN_PROCESS=1 runs it
// in this process instead (for a debugger).
Kind Starte(const std::string& name, const std::function<void()>& arbeit,
            const std::function<std::string()>& schreiben) {
  Kind k;
  k.name = name;
  if (const char* e = std::getenv("KW_MATRIX_IN_PROCESS"); e != nullptr && std::strcmp(e, "1") == 0) {
    k.im_prozess = true;
    arbeit();
    const std::string z = schreiben(), ende = "ende";
    k.gelesen = std::to_string(z.size()) + "\n" + z + std::to_string(ende.size()) + "\n" + ende;
    return k;
  }
  int rohr[2];
  if (::pipe(rohr) != 0) {
    ADD_FAILURE() << name << ": no pipe";
    return k;
  }
  std::fflush(nullptr);
  k.pid = ::fork();
  if (k.pid < 0) {
    ADD_FAILURE() << name << ": no child process";
    ::close(rohr[0]);
    ::close(rohr[1]);
    return k;
  }
  if (k.pid == 0) {
    ::close(rohr[0]);
    ::testing::TestEventListeners& hoerer = ::testing::UnitTest::GetInstance()->listeners();
    delete hoerer.Release(hoerer.default_result_printer());
    const ::testing::TestResult* r = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    const int vorher = r->total_part_count();
    arbeit();
    Put_Field(rohr[1], schreiben());
    for (int i = vorher; i < r->total_part_count(); ++i) {
      const ::testing::TestPartResult& t = r->GetTestPartResult(i);
      if (!t.failed()) continue;
      Put_Field(rohr[1], t.file_name() != nullptr ? t.file_name() : "");
      Put_Field(rohr[1], std::to_string(t.line_number()));
      Put_Field(rohr[1], t.message());
    }
    Put_Field(rohr[1], "ende");
    std::fflush(nullptr);
    ::_exit(0);
  }
  ::close(rohr[1]);
  k.fd = rohr[0];
  k.frist =
      std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                             std::chrono::duration<double>(Wall_Seconds()));
  return k;
}

// Reads what the running children write until at least one has ended (its pipe closed) or
// outlasted its time (then it is killed); each ended child is reaped and leaves `laufend`.
void Warte(std::vector<Kind*>* laufend, std::vector<Kind*>* beendet) {
  for (;;) {
    const auto jetzt = std::chrono::steady_clock::now();
    std::vector<pollfd> fds;
    auto naechste = jetzt + std::chrono::seconds(1);
    for (Kind* k : *laufend) {
      fds.push_back({k->fd, POLLIN, 0});
      naechste = std::min(naechste, k->frist);
    }
    const int ms = static_cast<int>(std::max<long long>(
        0, std::chrono::duration_cast<std::chrono::milliseconds>(naechste - jetzt).count()));
    const int bereit = ::poll(fds.data(), fds.size(), ms);
    if (bereit < 0 && errno != EINTR) return;
    bool eins = false;
    for (std::size_t i = 0; i < fds.size(); ++i) {
      Kind* k = (*laufend)[i];
      bool ende = false;
      if (bereit > 0 && (fds[i].revents & (POLLIN | POLLHUP | POLLERR))) {
        char puffer[65536];
        const ssize_t n = ::read(k->fd, puffer, sizeof puffer);
        if (n > 0)
          k->gelesen.append(puffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
          ende = true;
      }
      if (!ende && std::chrono::steady_clock::now() >= k->frist) {
        k->zeit_um = true;
        ::kill(k->pid, SIGKILL);
        ende = true;
      }
      if (!ende) continue;
      ::close(k->fd);
      while (::waitpid(k->pid, &k->status, 0) < 0 && errno == EINTR) {
      }
      beendet->push_back(k);
      k->fd = -1;
      eins = true;
    }
    laufend->erase(std::remove_if(laufend->begin(), laufend->end(), [](Kind* k) { return k->fd < 0; }),
                   laufend->end());
    if (eins) return;
  }
}

// The ended child's failures become the parent's (with their file, line and trace) and its state
// goes to `lesen`; a child that crashed, ended early or outlasted its time is one failure naming
// the wall.
void Auswerten(const Kind& k, const std::function<void(const std::string&)>& lesen) {
  if (!k.im_prozess && k.pid < 0) return;
  if (k.zeit_um) {
    ADD_FAILURE() << k.name << ": no report within " << Wall_Seconds()
                  << " s (the wall hangs; its process was ended)";
    return;
  }
  if (!k.im_prozess && WIFSIGNALED(k.status)) {
    ADD_FAILURE() << k.name << ": the calculation crashed (signal " << WTERMSIG(k.status) << ", "
                  << strsignal(WTERMSIG(k.status)) << ")";
    return;
  }
  std::size_t at = 0;
  std::string zustand, datei, zeile, text;
  std::vector<std::array<std::string, 3>> fehler;
  bool fertig = Take_Field(k.gelesen, &at, &zustand);
  while (fertig && Take_Field(k.gelesen, &at, &datei)) {
    if (datei == "ende" && at == k.gelesen.size()) break;
    if (!Take_Field(k.gelesen, &at, &zeile) || !Take_Field(k.gelesen, &at, &text)) {
      fertig = false;
      break;
    }
    fehler.push_back({datei, zeile, text});
  }
  fertig = fertig && datei == "ende" && at == k.gelesen.size();
  if (!fertig || (!k.im_prozess && (!WIFEXITED(k.status) || WEXITSTATUS(k.status) != 0))) {
    ADD_FAILURE() << k.name << ": the calculation ended the process (exit status "
                  << (WIFEXITED(k.status) ? WEXITSTATUS(k.status) : -1) << ") before its report was checked";
    return;
  }
  for (const auto& f : fehler)
    ADD_FAILURE_AT(f[0].empty() ? __FILE__ : f[0].c_str(), std::atoi(f[1].c_str())) << f[2];
  lesen(zustand);
}

// The selection holds every pair, applies the concrete's checks to concrete walls only, and
// stays small.
TEST(WallMatrixSelection, EveryPairOnce) {
  const std::vector<Fall> faelle = Paarweise_Faelle();
  std::set<Paar> gedeckt;
  for (const Fall& c : faelle) {
    for (int f = 0; f < F_ANZAHL; ++f) {
      if (Nur_Beton(f)) {
        EXPECT_EQ(c[f] < 0, Mauerwerk(c[F_NORM])) << Fall_Name(c);
      } else {
        EXPECT_GE(c[f], 0) << Fall_Name(c);
      }
    }
    for (const Paar& p : Paare_Von(c)) gedeckt.insert(p);
  }
  for (const Paar& p : Alle_Paare())
    EXPECT_TRUE(gedeckt.count(p)) << Faktor_Namen[p.f1] << " = " << Stufen_Namen[p.f1][p.v1] << " with "
                                  << Faktor_Namen[p.f2] << " = " << Stufen_Namen[p.f2][p.v2];
  // 7 standards × 5 supports is the least; the full product would be 7 · 5 · 3 · 4 · 3 · 3 · 8 · 2.
  EXPECT_GE(faelle.size(), 35u);
  EXPECT_LE(faelle.size(), 50u);
}

// The matrix's own trial wedge (the reference of its wedge invariants) against closed forms:
// level ground, φ 30°, δ 20°, γ 18, H = 3 m, DIN 4085 Gl. (7): K_agh = cos² φ / (1 + √(sin(φ + δ)
// sin(φ − β) / (cos δ cos β)))² = 0.27938 (β = 0), 0.31952 (ground rising at β = 10° without end);
//   the soil: ½ 18 · 3² · 0.27938 = 22.630 kN/m; with 10 kN/m² unbounded: 0.27938 (81 + 30) = 31.012;
//   water at 1.0 m (γ' 10): 0.27938 (½ 18 · 1 + 18 · 1 · 2 + ½ 10 · 2²) = 0.27938 · 65 = 18.160;
//   the rising ground: ½ 18 · 9 · 0.31952 = 25.881;
// a strip at the surface (W1 at 3.5 m, γ 19, 100 kN/m² from 0.5 to 1.3 m): the wedge that just holds
// the strip, θ = 69.62° (3.5 cot θ = 1.30 m), ½ 19 · 3.5² · cot θ = 43.22 kN/m, (43.22 + 80) tan 39.62° /
// (1 + tan 39.62° tan 20°) = 78.40, less the soil's ½ 19 · 3.5² · 0.27938 = 32.51: the strip's share
// 45.89 kN/m (the wedge factor's K_V V = 0.4140 · 80 = 33.1 is the lower bound below it).
TEST(WallMatrixSelection, OwnTrialWedgeReproducesClosedForms) {
  Probe_Keil eben;
  eben.phi = 30.0, eben.delta = 20.0, eben.gamma = 18.0, eben.gamma_w = 10.0;
  EXPECT_NEAR(Probe_Maximum(eben, 3.0), 22.630, 0.005);
  EXPECT_NEAR(Probe_Anteil(eben, Probe_Last{0.0, -1.0, 10.0, 0.0}, 3.0), 31.012 - 22.630, 0.005);
  Probe_Keil nass = eben;
  nass.wasser = 1.0;
  EXPECT_NEAR(Probe_Maximum(nass, 3.0), 18.160, 0.005);
  Probe_Keil steigend = eben;
  steigend.gelaende = {{0.0, 0.0}, {1000.0, -1000.0 * std::tan(10.0 * M_PI / 180.0)}};
  EXPECT_NEAR(Probe_Maximum(steigend, 3.0), 25.881, 0.005);
  Probe_Keil w1 = eben;
  w1.gamma = 19.0;
  EXPECT_NEAR(Probe_Anteil(w1, Probe_Last{0.5, 1.3, 100.0, 0.0}, 3.5), 45.89, 0.01);
}

// The lines of the limit-load section of a report, from its title to the closing summary.
std::vector<std::string> Limit_Load_Lines(const std::string& text) {
  std::vector<std::string> out;
  bool in = false;
  for (const std::string& l : Split_Lines(text)) {
    if (Has(l, "Grenzlastnachweis für Kellerwände (vereinfacht)")) in = true;
    if (in && (Has(l, "Standsicherheit  ") || l == "Vorschriften")) break;
    if (in) out.push_back(l);
  }
  return out;
}
std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// A limit-load check whose preconditions the wall does not meet names each of them with its
// value and limit, and only those (DIN 1053-100 and DIN EN 1996-3/NA, NCI zu Anhang C: d ≥ 24 cm;
// EN 1996-3, Annex C: d ≥ 20 cm and no hydrostatic pressure; all: q_A ≤ 5 kN/m², a ceiling acting
// as a plate). The matrix's walls: h = 2.50 m, h_c = 2.00 m, the surcharge 10 kN/m² unbounded.
TEST_F(WallMatrix, LimitLoadNamesThePreconditionsNotMet) {
  struct Fall_Text {
    Fall c;
    std::vector<const char*> named;
  };
  const std::vector<const char*> all = {"Wanddicke d =", "Verkehrslast", "Kragwand", "hydrostatischer Druck",
                                        "lichte Höhe", "Anschütthöhe hc ="};
  const std::vector<Fall_Text> faelle = {
      // EC6 Germany, both pinned, no head load, unbounded surcharge, thin.
      {{N_EC6_DEUTSCHLAND, 2, 0, 1, 0, 0, -1, -1, -1, 0},
       {"Wanddicke d = 14.0 cm < 24 cm", "Verkehrslast auf Geländeoberfläche qA = 10.00 kN/m2 > 5 kN/m2"}},
      // EC6 recommended, head pinned, ground water at ground level, thick: only the water.
      {{N_EC6_EMPFEHLUNG, 1, 1, 0, 2, 0, -1, -1, -1, 1}, {"hydrostatischer Druck"}},
      // EC6 recommended, thin: 14 cm < 20 cm.
      {{N_EC6_EMPFEHLUNG, 2, 1, 0, 0, 0, -1, -1, -1, 0}, {"Wanddicke d = 14.0 cm < 20 cm"}},
      // DIN 1053-100 cantilever, thick.
      {{N_DIN1053, 0, 1, 0, 0, 0, -1, -1, -1, 1}, {"Kragwand"}},
  };
  for (const Fall_Text& f : faelle) {
    SCOPED_TRACE(Fall_Name(f.c));
    Kellerwand* w = Wall_Of(f.c);
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> lines = Limit_Load_Lines(Report(w));
    const std::string text = Joined(lines);
    EXPECT_TRUE(Has(text, "Die Voraussetzungen zur Durchführung dieses Nachweises sind NICHT erfüllt !")) << text;
    for (const char* n : f.named) EXPECT_TRUE(Has(text, n)) << n << "\n" << text;
    for (const char* a : all) {
      const bool expected = std::any_of(f.named.begin(), f.named.end(),
                                        [&](const char* n) { return std::string(n).find(a) != std::string::npos; });
      if (!expected) {
        EXPECT_FALSE(Has(text, a)) << a << "\n" << text;
      }
    }
    TearDown();
    SetUp();
  }
}

// DIN 1053-100 below the ceiling without a head load: the minimum load of Table 10 (equations
// (41), (42)) is missed, never a resistance of 0 and a pass. The thick wall: d = 400 mm,
// h_e = 2.00 m, Table 10 at h_e = 2.0 m between d = 365 mm (25 kN/m) and 490 mm (15 kN/m):
// min N_o = 25 − (400 − 365) / (490 − 365) · 10 = 22.20 kN/m > N_o,Ed,inf = 0.
TEST_F(WallMatrix, LimitLoadBelowTheCeilingWithoutLoadMissesTheMinimumLoad) {
  // DIN 1053-100, both pinned, no head load, no surcharge, no ground water, one layer, thick.
  Kellerwand* w = Wall_Of({N_DIN1053, 2, 0, 0, 0, 0, -1, -1, -1, 1});
  ASSERT_NE(w, nullptr);
  const std::string all = Report(w);
  const std::vector<std::string> lines = Limit_Load_Lines(all);
  std::vector<std::string> ceiling;
  bool in = false;
  for (const std::string& l : lines) {
    if (Has(l, "Grenzlastnachweis unterhalb der Kellerdecke")) in = true;
    else if (Has(l, "Grenzlastnachweis ")) in = false;
    else if (in) ceiling.push_back(l);
  }
  const std::string text = Joined(ceiling);
  EXPECT_TRUE(Has(text, "minimale Normalkraft NEd,inf = 0.00 kN/m  <  Nlim,d = 22.20 kN/m")) << Joined(lines);
  EXPECT_TRUE(Has(text, "Die Gültigkeit des Bogenmodells ist nicht gewährleistet  !! Nachweis nicht erfüllt !!")) << text;
  EXPECT_FALSE(Has(text, "NRd = 0.00")) << text;
  EXPECT_FALSE(Has(text, "erbracht")) << text;
  const MwGrenzlastErgebnis& g = w->Ergebnisse.mw_grenzlast[0];
  EXPECT_NEAR(g.N_lim_d, 22.20, 1e-9);
  EXPECT_TRUE(g.flags & MW_PUNKT_FEHLER);
  EXPECT_TRUE(w->Ergebnisse.mw.flags & KW_MW_FEHLER);
}

// The German annex without a soil weight (γ = 0, which the input check accepts): the lower limit
// N_lim,d = k_gh·γ_e·h·h_e²/(7.8·t) = 0 (DIN EN 1996-3/NA, NCI zu Anhang C), as the recommended
// values' (C.2) gives it; the check goes on to N_Rd = 0.33·f_d·t, and U = N_Ed,sup / N_Rd, while
// the head load of 45 kN/m gives N_Ed,sup > 0. No point says that N_lim,d cannot be computed.
TEST_F(WallMatrix, LimitLoadWithoutSoilWeightHasNoLowerLimit) {
  // Both ends pinned, and the head pinned with the foot fixed.
  for (int lager : {2, 1}) {
    SCOPED_TRACE(lager);
    Kellerwand* w = Wall_Of({N_EC6_DEUTSCHLAND, lager, 1, 0, 0, 0, -1, -1, -1, 1}, Ohne_Bodenwichte);
    ASSERT_NE(w, nullptr);
    std::string grund;
    EXPECT_EQ(Check_Kellerwand_Eingabe(w, &grund), 0) << grund;
    const std::vector<std::string> lines = Limit_Load_Lines(Report(w));
    EXPECT_FALSE(Has(Joined(lines), "kann nicht berechnet werden")) << Joined(lines);
    int punkte = 0;
    for (int b = 1; b < 3; ++b) {
      const MwGrenzlastErgebnis& g = w->Ergebnisse.mw_grenzlast[b];
      if (!(g.flags & MW_PUNKT_GEFUEHRT)) continue;
      ++punkte;
      EXPECT_EQ(g.N_lim_d, 0.0) << b;
      EXPECT_GT(g.N_Ed_sup, 0.0) << b;
      ASSERT_GT(g.N_Rd, 0.0) << b;
      EXPECT_NEAR(g.U, g.N_Ed_sup / g.N_Rd, 0.0005) << b;
    }
    EXPECT_GT(punkte, 0) << Joined(lines);
    EXPECT_TRUE(Has(Joined(lines), "Nlim,d = 0.00 kN/m")) << Joined(lines);
    TearDown();
    SetUp();
  }
}

// The plate-shear check at the head of a wall without head load, where N_Ed = 0: the shear is
// carried by the initial shear strength alone, or, under a moment, not at all; never a pass with
// V_Rd = 0 < V_Ed. DIN 1053-100, 9.9.5: f_vk = f_vk0 + 0.6 σ_Dd = 0.22 N/mm² at σ_Dd = 0,
// V_Rd = t f_vk / (γM c) = 0.14 · 0.22 / (1.5 · 1.5) · 1000 = 13.69 kN/m for the thin wall
// pinned at the head (M_Ed = 0); with a partial restraint the head moment opens the bed joint
// (e = M/N without bound, t_c = 0): the check cannot be made. So is the planned eccentricity's
// limit e_k ≤ d/3 (DIN 1053-100, 9.2) under a moment without a normal force: never "e_k = 0".
TEST_F(WallMatrix, ShearAndEccentricityWithoutNormalForce) {
  struct Fall_Erwartung {
    Fall c;
    bool offen;  // a moment opens the joint
  };
  for (const Fall_Erwartung& f : {Fall_Erwartung{{N_DIN1053, 2, 0, 0, 0, 0, -1, -1, -1, 0}, false},
                                  Fall_Erwartung{{N_DIN1053, 3, 0, 0, 0, 0, -1, -1, -1, 1}, true}}) {
    SCOPED_TRACE(Fall_Name(f.c));
    Kellerwand* w = Wall_Of(f.c);
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> lines = Split_Lines(Report(w));
    std::vector<std::string> shear;
    bool head = false, in = false;
    for (const std::string& l : lines) {
      if (l.rfind("Standsicherheitsnachweise am Wandkopf", 0) == 0) head = true;
      else if (head && Is_Point_Heading(l)) break;
      if (head && Has(l, "Nachweis für Schubbeanspruchung")) in = true;
      if (Has(l, "Nachweis der planmäßigen Exzentrizitäten")) in = false;
      if (in) shear.push_back(l);
    }
    const std::string text = Joined(shear);
    ASSERT_TRUE(Has(text, "(NEd = 0.00 kN/m")) << text;
    const MwSchubErgebnis& x = w->Ergebnisse.mw_punkte[0].schub[0];
    if (f.offen) {
      EXPECT_TRUE(Has(text, "Lastausmitte: keine Normalkraft, MEd öffnet die Lagerfuge")) << text;
      EXPECT_TRUE(Has(text, "(Ac ≤ 0)  ⇒  Nachweis kann nicht erbracht werden !")) << text;
      EXPECT_FALSE(Has(text, "⇒  Nachweis erbracht")) << text;
      EXPECT_TRUE(x.flags & MW_PUNKT_FEHLER);
      EXPECT_TRUE(w->Ergebnisse.mw.flags & KW_MW_FEHLER);
      const MwPunktErgebnis& k = w->Ergebnisse.mw_punkte[0];
      EXPECT_TRUE(k.flags & MW_PUNKT_EK_UEBER_D3);
      EXPECT_EQ(k.U_k, -1.0);
      bool ek = false;
      for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].rfind("Nachweis der planmäßigen Exzentrizitäten (GZG", 0) == 0 && Has(lines[i + 1], "NEk = 0.00 kN/m")) {
          ek = true;
          EXPECT_TRUE(i + 2 < lines.size() &&
                      Has(lines[i + 2], "Lastausmitte: keine Normalkraft, MEk öffnet die Lagerfuge (ek > d/3)  ⇒  "
                                        "Nachweis kann nicht erbracht werden !"))
              << lines[i + 2];
        }
      EXPECT_TRUE(ek) << Joined(lines);
    } else {
      double v_ed = 0.0;
      ASSERT_TRUE(Number_After(text, "VEd = ", &v_ed)) << text;
      EXPECT_TRUE(Has(text, "charakteristische Schubfestigkeit fvk = 0.220 MN/m2")) << text;
      EXPECT_TRUE(Has(text, "aufnehmbare Kraft VRd = 13.69 kN/m")) << text;
      EXPECT_NEAR(x.V_Rd, 0.14 * 0.22 / (1.5 * 1.5) * 1000.0, 1e-6);
      EXPECT_NEAR(x.U_s, std::fabs(v_ed) / (0.14 * 0.22 / 2.25 * 1000.0), 0.001);
      EXPECT_GT(x.U_s, 0.0);
    }
    TearDown();
    SetUp();
  }
}

// A point that cannot be designed has no shear values: its rows of the shear table print "--"
// for V_Ed, V_Rd,c (V_Rd,ct), θ, V_Rd,max and their ratio, never the failure code (-1.00) of the
// calculation. The thin cantilever under 100 kN/m² and water at ground level, EN 1992-1-1 with
// the recommended values and DIN 1045-1: not designable from z = 1.68 m to the foot. Above it,
// where the bending design holds but links are needed in the 14 cm wall (thinner than the 20 cm
// of a slab with links, DIN 1045-1 13.3.1, EN 1992-1-1 9.3.2 (1)), a_sb is "--" too, the row is
// marked "nicht bemessbar", and its shear values stand with the links computed (a_sbb) as
// information: V_Ed > V_Rd,c.
TEST_F(WallMatrix, ShearTableOfAPointThatCannotBeDesignedPrintsNoValue) {
  for (int norm : {N_EC2_EMPFEHLUNG, N_DIN1045_2008}) {
    const Fall c{norm, 0, 2, 1, 2, 0, 0, 0, 0, 0};
    SCOPED_TRACE(Fall_Name(c));
    Kellerwand* w = Wall_Of(c, [](Kellerwand* k) { k->Lasten.AuflastWert[0] = 100.0; });
    ASSERT_NE(w, nullptr);
    const Bericht b{Unfolded(Split_Lines(Report(w))), false, norm};
    std::vector<std::string> faults;
    int rows = 0, zu_duenn = 0;
    for (const Tabelle& t : Read_Tables(b, &faults)) {
      if (!t.Hat("VEd/VRdmx")) continue;
      const char* v_rd_c = t.Hat("VRdct") ? "VRdct" : "VRd,c";
      for (const Tabellenzeile& z : t.zeilen) {
        if (z.zelle.at("asb") != "--") continue;
        EXPECT_TRUE(Has(z.marke, "nicht bemessbar")) << z.text;
        double a_sbb = 0.0, v_ed = 0.0, v_rd = 0.0;
        if (Cell_Number(z.zelle.at("asbb"), &a_sbb)) {
          ++zu_duenn;
          EXPECT_GT(a_sbb, 0.0) << z.text;
          ASSERT_TRUE(Cell_Number(z.zelle.at("VEd"), &v_ed) && Cell_Number(z.zelle.at(v_rd_c), &v_rd))
              << z.text;
          EXPECT_GT(v_ed, v_rd) << z.text;
          continue;
        }
        ++rows;
        for (const char* k : {"VEd", v_rd_c, "θ", "VRdmx", "VEd/VRdmx"})
          EXPECT_EQ(z.zelle.at(k), "--") << k << ": " << z.text;
      }
    }
    EXPECT_GT(rows, 0);
    EXPECT_GT(zu_duenn, 0);
    EXPECT_TRUE(faults.empty()) << faults.front();
    TearDown();
    SetUp();
  }
}

// The matrix's masonry walls switched between the two masonry standards in one process, as the
// main sheet switches them (the record's standard alone): each wall is computed under its own
// standard first (the process then holds that standard's rules and options), switched (DIN
// 1053-100 to EN 1996-1-1 under the German annex the wall was read with, EN 1996-1-1 to DIN
// 1053-100) and computed again. Its report is, byte for byte, the report of the switched input
// saved and opened again, and its material table holds the new standard's partial factor and
// design strength by hand, with the table's f_k:
//   DIN 1053-100, 5.3 and 8.1: γM = k0 · γM0 = 1.0 · 1.5 = 1.50 for a wall (k0 = 1.25 only for a
//     short one below 0.1 m², not the matrix's 1 m strips), 9.9.1: f_d = η f_k / γM = 0.85 f_k / 1.5
//     (f_k = 5.0: 2.83 MN/m²);
//   EN 1996-1-1 with DIN EN 1996-1-1/NA, NDP zu 2.4.3 and NCI zu 3.6.1 / 6.1.2.1: γM = 1.5,
//     f_d = ζ f_k / γM = 0.85 f_k / 1.5.
// (Left as EN 1996-1-1 adapted them, the options gave DIN 1053-100 the short-wall factor 1.25 of
// an option "by the standard": γM = 1.875, f_d = 0.85 · 5.0 / 1.875 = 2.27, while the checks took
// 1.5.)
TEST_F(WallMatrix, MasonryWallsSwitchedBetweenTheStandardsReportAsSavedAndOpenedAgain) {
  int gewechselt[2] = {0, 0};  // to DIN 1053-100, to EN 1996-1-1
  for (const Fall& c : Paarweise_Faelle()) {
    if (!Mauerwerk(c[F_NORM])) continue;
    SCOPED_TRACE(Fall_Name(c));
    Kellerwand* w = Wall_Of(c);
    ASSERT_NE(w, nullptr);
    Report(w);
    const bool nach_din = w->Parameter.Norm == KW_NORM_EUROCODE;
    w->Parameter.Norm = nach_din ? KW_NORM_DIN_2001 : KW_NORM_EUROCODE;
    ++gewechselt[nach_din ? 0 : 1];
    const std::vector<std::string> lines = Unfolded(Split_Lines(Report(w)));
    const std::string gewechselt_markup = markup;
    Report(Read_Text(Write_Text(w)));
    if (gewechselt_markup != markup) {
      const std::vector<std::string> a = Split_Lines(gewechselt_markup), b = Split_Lines(markup);
      std::size_t i = 0;
      while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
      ADD_FAILURE() << "the switched wall's report differs from the report of its input saved and opened again, line "
                    << i + 1 << ":\n  switched: " << (i < a.size() ? a[i] : "(end)")
                    << "\n  saved:    " << (i < b.size() ? b[i] : "(end)");
    }
    std::vector<std::string> head, row;
    ASSERT_TRUE(Head_And_Row(lines, "SFK", "MG", 10, &head, &row)) << "no masonry material table";
    const auto value = [&](const char* name) {
      const auto it = std::find(head.begin(), head.end(), name);
      return it == head.end() ? -1.0 : std::stod(row[it - head.begin()]);
    };
    const double fk = value("fk");
    EXPECT_GT(fk, 0.0);
    EXPECT_DOUBLE_EQ(value("η"), 0.85);
    EXPECT_DOUBLE_EQ(value("γM"), 1.5);
    EXPECT_NEAR(value("fd"), 0.85 * fk / 1.5, 0.0051);
    double gm = 0.0;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
      return Number_After(l, "Materialsicherheitsbeiwert: γM = ", &gm);
    }));
    EXPECT_DOUBLE_EQ(gm, 1.5);
    TearDown();
    SetUp();
  }
  // Both ways, thin walls of a given f_k and thick ones of unit class and mortar among them.
  EXPECT_GE(gewechselt[0], 4);
  EXPECT_GE(gewechselt[1], 2);
}

// A set bearing the name of an annex the program ships is that annex value for value: a file of
// "Deutschland" whose value differs by a few per cent is refused by name as one that differs by
// half (the program's own values of the annex design the wall), never taken for the annex. W3
// (EN 1996-1-1, German annex) with γM = 1.4 in place of 1.5 (NDP 2.4.3): the annex's γM = 1.5
// gives f_d = 0.85 · 5.0 / 1.5 = 2.833 MN/m² and at the head N_Rd = Φ t f_d = 0.90 · 0.30 · 2833 =
// 765.00 kN/m (with 1.4: 819.64); the EN 1992-1-1 sample with C_Rd,c = 0.16 for 0.15 (6.2.2 (1))
// and γQ = 1.45 for 1.5 (EN 1990/NA Table NA.A.1.2 (B)).
TEST_F(WallMatrix, AShippedSetDifferingSlightlyIsRefusedByName) {
  struct Abweichung {
    const char* was;
    const char* abschnitt;
    int zeile, wert;
    const char* neu;
    int norm;
    const char* im_bericht;  // a line the annex's own values print; nullptr: none asked
  };
  const Abweichung faelle[] = {
      {"gamma_M 1.4", "#EC6", 3, 1, "1.400000", N_EC6_DEUTSCHLAND, "aufnehmbare Kraft NRd = 765.00 kN/m"},
      {"C_Rd,c 0.16", "#EC2", 3, 4, "0.160000", N_EC2_DEUTSCHLAND, nullptr},
      {"gamma_Q 1.45", "#EC0", 2, 1, "1.45", N_EC2_DEUTSCHLAND, nullptr},
  };
  const fs::path quelle = fs::path(KELLERWAND_SOURCE_DIR) / "data" / "DATA";
  for (const Abweichung& f : faelle) {
    SCOPED_TRACE(f.was);
    const fs::path daten = dir / "DATA";
    fs::copy(quelle, daten, fs::copy_options::recursive);
    ::setenv("DATA", daten.c_str(), 1);
    std::string text = Read_File(daten / "NAD" / "Deutschland.NAD");
    std::size_t p = text.find(std::string("\n") + f.abschnitt);
    ASSERT_NE(p, std::string::npos);
    p = text.find('\n', p + 1);
    for (int z = 1; z < f.zeile; ++z) p = text.find('\n', p + 1);
    std::size_t w = p + 1;
    for (int k = 1;; ++k) {
      while (text[w] == ' ') ++w;
      if (k == f.wert) break;
      while (text[w] != ' ' && text[w] != '\n' && text[w] != '\r') ++w;
    }
    const std::size_t e = text.find_first_of(" \r\n", w);
    ASSERT_NE(text.substr(w, e - w), f.neu);
    text.replace(w, e - w, f.neu);
    Write_File(daten / "NAD" / "Deutschland.NAD", text);
    Kellerwand* wand = Wall_Of({f.norm, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {}, true);
    ASSERT_NE(wand, nullptr);
    const std::string bericht = Report(wand);
    const std::string m = cp850::To_Utf8(Messages());
    EXPECT_NE(
        m.find("\"Deutschland\" wird nicht verwendet: im Abschnitt " + std::string(f.abschnitt) + " weicht"),
        std::string::npos)
        << m;
    EXPECT_NE(bericht.find("Deutschland (Programmwerte, Datei fehlerhaft)"), std::string::npos)
        << bericht.substr(0, 600);
    if (f.im_bericht != nullptr) {
      EXPECT_NE(bericht.find(f.im_bericht), std::string::npos) << bericht;
    }
    TearDown();
    SetUp();
  }
}

// A given K_gh below the minimum earth pressure's coefficient (φ = 40°, DIN 4085 6.2.5) is refused
// in every layer, by layer, value and bound: W1's second layer (φ 30°, δa = ⅔ · 30° = 20°) with
// K_gh = 0.100 < K_agh,min = 0.1786, shown as its smallest admissible value 0.179.
TEST_F(WallMatrix, AGivenCoefficientBelowTheMinimumIsRefusedInEveryLayer) {
  Kellerwand* w = Wall_Of(
      {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      [](Kellerwand* k) {
        ASSERT_GE(k->Schichtanzahl, 2);
        k->Bodenprofil.schichten[1].Kagh_vorgabe = 0.100;
        k->Bodenprofil.schichten[1].K0h_vorgabe = -1.0;
      },
      true);
  ASSERT_NE(w, nullptr);
  std::string grund;
  EXPECT_NE(Check_Kellerwand_Eingabe(w, &grund), 0);
  grund = cp850::To_Utf8(grund);
  EXPECT_NE(grund.find("(Schicht 2) = 0.100"), std::string::npos) << grund;
  EXPECT_NE(grund.find("kleinster zulässiger Wert 0.179"), std::string::npos) << grund;
}

// The variable earth pressure's horizontal force of a report (kN/m, "veränderlich wirkender
// resultierender Erddruck": Eh) and the design moment at the foot (the last row of the ultimate
// limit state's extremes, the larger magnitude); -1 where not printed.
std::pair<double, double> Variable_Force_And_Foot_Moment(const std::vector<std::string>& lines) {
  double e_h = -1.0, m = -1.0;
  bool veraenderlich = false;
  for (const std::string& l : lines) {
    if (Has(l, "veränderlich wirkender resultierender Erddruck")) veraenderlich = true;
    double v = 0.0;
    if (veraenderlich && e_h < 0.0 && Number_After(l, "Eh\t= ", &v)) e_h = v;
  }
  std::vector<std::string> faults;
  for (const Tabelle& t : Read_Tables(Bericht{lines, false, N_DIN1045_2008}, &faults)) {
    if (t.abschnitt != "Biege- und Schubbemessung (GZT)" || !t.Hat("min M") || t.zeilen.empty()) continue;
    double a = 0.0, c = 0.0;
    if (Cell_Number(t.zeilen.back().zelle.at("min M"), &a) &&
        Cell_Number(t.zeilen.back().zelle.at("max M"), &c))
      m = std::max(std::fabs(a), std::fabs(c));
    break;
  }
  return {e_h, m};
}

// A strip that widens (same start, a farther end, the same q) carries more load and never a
// smaller force or foot moment (DIN 4085 6.3.1: a strip loads the wall at least with the sliding
// wedge's K_V V of its load inside the wedge, growing with V). W1 at 3.5 m, 100 kN/m² from 0.5 m
// to 1.25 m (V = 75 kN/m) and to 1.30 m (V = 80 kN/m): the φ- and ϑ-lines of the edges cross
// between the two, where the band rule fell from 31.0 to 23.0 kN/m.
TEST_F(WallMatrix, AWiderStripNeverLoadsLess) {
  std::vector<std::pair<double, double>> werte;
  for (double ende : {1.20, 1.25, 1.30, 1.40}) {
    SCOPED_TRACE(ende);
    Kellerwand* w =
        Wall_Of({N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, Streifen(0.5, ende, 100.0, 0.0), true);
    ASSERT_NE(w, nullptr);
    werte.push_back(Variable_Force_And_Foot_Moment(Unfolded(Split_Lines(Report(w)))));
    ASSERT_GT(werte.back().first, 0.0);
    ASSERT_GT(werte.back().second, 0.0);
    TearDown();
    SetUp();
  }
  for (std::size_t i = 1; i < werte.size(); ++i) {
    EXPECT_GE(werte[i].first, werte[i - 1].first - 0.005)
        << "E_h,p of the strip " << i << " below the narrower one's";
    EXPECT_GE(werte[i].second, werte[i - 1].second - 0.005)
        << "foot M_Ed of the strip " << i << " below the narrower one's";
  }
}

// W1's geometry made homogeneous: a 30 cm cantilever, one layer φ 30°, γ 19 (γ' 11), c 0, no
// water, active pressure.
void Homogeneous_Cantilever(Kellerwand* w) {
  w->Wanddicke = 30.0;
  w->Zweiseitig = 0;
  w->Knicklaenge = 2.0 * w->Wandhoehe;
  w->Schichtanzahl = 1;
  Bodenschicht& s = w->Bodenprofil.schichten[0];
  s.dicke = 100.0, s.phi = 30.0, s.gamma = 19.0, s.gamma_unter_wasser = 11.0, s.kohaesion = 0.0;
  w->Bodenprofil.aktivanteil = 1.0;
  w->Grundwasser = 0;
}

// A surcharge on the upper level behind a slope of limited height stands on raised ground: the
// sliding wedge through the foot reaches farther and holds more soil, so the wall never carries
// less than under the same surcharge on level ground at the same distance. W1's geometry made
// homogeneous (30 cm, 2.75 m, backfill 2.45 m, φ 30°, γ 19, c 0, no water, cantilever, active); a
// slope from the wall, 2.0 m long and 1.0 m high; q = 20 and 50 kN/m² unbounded from 2.0 m.
TEST_F(WallMatrix, AnUpperLevelSurchargeNeverLoadsLessThanOnLevelGround) {
  const auto wand = [](bool boeschung, double q) {
    return [=](Kellerwand* w) {
      Homogeneous_Cantilever(w);
      w->Boeschung = boeschung ? 1 : 0;
      if (w->Bodenprofil.n_boeschungen >= 1)
        w->Bodenprofil.boeschungen[0] = boeschung ? Boeschungsabschnitt{0.0, 2.0, 1.0, 26.57, 19.0, 0}
                                                  : Boeschungsabschnitt{0.0, 100.0, 0.0, 0.0, 19.0, 0};
      Eine_Auflast(w, 3, 0.0, 2.0, -1.0, q);
    };
  };
  for (double q : {20.0, 50.0}) {
    SCOPED_TRACE(q);
    std::pair<double, double> werte[2];
    for (int boeschung = 0; boeschung < 2; ++boeschung) {
      Kellerwand* w = Wall_Of({N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, wand(boeschung == 1, q), true);
      ASSERT_NE(w, nullptr);
      werte[boeschung] = Variable_Force_And_Foot_Moment(Unfolded(Split_Lines(Report(w))));
      TearDown();
      SetUp();
    }
    ASSERT_GT(werte[0].first, 0.0);
    EXPECT_GE(werte[1].first, werte[0].first - 0.005)
        << "E_h of the surcharge behind the slope below level ground's";
  }
}

// A surcharge on a falling slope: the homogeneous wall above (2.45 m backfill, φ 30°, γ 19, c 0,
// active) below a slope falling from 0.5 m, 2.0 m long and 0.5 m deep, q = 20 kN/m² from 2.0 to
// 2.5 m on the slope's far end. The earth pressure is computed under level ground and rising
// slopes only (level ground lies on the safe side of a falling one: more soil behind the wall, the
// strip raised to the wall's ground): the wall is refused by the slope's height before anything
// is computed, and its report holds no earth pressure and no design.
TEST_F(WallMatrix, AWallBelowAFallingSlopeIsRefusedWithItsSurcharge) {
  Kellerwand* w = Wall_Of(
      {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      [](Kellerwand* w) {
        Homogeneous_Cantilever(w);
        w->Boeschung = 1;
        ASSERT_GE(w->Bodenprofil.n_boeschungen, 1);
        w->Bodenprofil.boeschungen[0] = Boeschungsabschnitt{0.5, 2.0, -0.5, -14.04, 19.0, 0};
        Eine_Auflast(w, 3, 0.0, 2.0, 2.5, 20.0);
      },
      true);
  ASSERT_NE(w, nullptr);
  std::string grund;
  ASSERT_EQ(Check_Kellerwand_Eingabe(w, &grund), 1);
  EXPECT_NE(grund.find("B\x94schungsh\x94he"), std::string::npos) << grund;
  EXPECT_NE(grund.find("= -0.50 m: fallende B\x94schung"), std::string::npos) << grund;
  const std::vector<std::string> lines = Unfolded(Split_Lines(Report(w)));
  EXPECT_TRUE(Contains(lines, "Datenfehler !!!"));
  EXPECT_FALSE(Contains(lines, "Erddruck aus Auflast 1"));
  EXPECT_FALSE(Contains(lines, "Biegebemessung"));
}

// Every wall of the pairs and every wall beside them holds every invariant, and every invariant
// had something to check on some wall.
TEST_F(WallMatrix, EveryReportHoldsItsInvariants) {
  struct Wand {
    std::string name;
    Fall c;
    std::function<void(Kellerwand*)> aendern;
    bool nur_probe;
    int fall;  // the number of a wall of the pairs, -1 beside them
    bool neu = false;
  };
  std::vector<Wand> waende;
  const std::vector<Fall> faelle = Paarweise_Faelle();
  for (std::size_t i = 0; i < faelle.size(); ++i)
    waende.push_back({"wall " + std::to_string(i) + ": " + Fall_Name(faelle[i]), faelle[i], {}, false, static_cast<int>(i)});
  const std::vector<Zusatzwand> zusatz = Zusatzwaende();
  for (std::size_t i = 0; i < zusatz.size(); ++i)
    waende.push_back({"extra wall " + std::to_string(i) + " (" + zusatz[i].name + "): " + Fall_Name(zusatz[i].c),
                      zusatz[i].c, zusatz[i].aendern, zusatz[i].nur_probe, -1, zusatz[i].neu});
  Gezaehlt.fill(0);
  In_Dieser_Wand.fill(false);
  Mauerwerk_Versagt.clear();
  std::vector<std::size_t> pairs_seen(Known_Open_Faults.size()), beside_seen(Known_Open_Faults_Beside.size());
  const char* dump = std::getenv("KW_MATRIX_DUMP");
  // A wall's name in the dumps: caseN (the Nth wall of the pairs), extraN (the Nth beside them).
  const auto datei = [&](std::size_t i) {
    return waende[i].fall >= 0 ? "case" + std::to_string(waende[i].fall)
                               : "extra" + std::to_string(i - faelle.size());
  };
  // KW_MATRIX_LIST: the walls' names alone, none computed.
  {
    std::vector<std::string> namen;
    for (std::size_t i = 0; i < waende.size(); ++i) namen.push_back(datei(i));
    if (Walls_Listed(namen)) return;
  }
  // KW_MATRIX_WALLS="case36 extra91": only the walls named, for the page checks of their
  // reports; the tally over the matrix is then not asked for.
  const std::set<std::string> auswahl = Walls_Asked_For();
  // KW_MATRIX_SHARE="k/n": only every nth wall from the kth on (k from 0), for the page checks of
  // the whole matrix in n runs side by side; the tally is then not asked for either.
  std::size_t teil = 0, teile = 0;
  if (const char* s = std::getenv("KW_MATRIX_SHARE")) {
    unsigned long k = 0, n = 0;
    char rest = 0;
    ASSERT_TRUE(std::sscanf(s, "%lu/%lu%c", &k, &n, &rest) == 2 && k < n)
        << "KW_MATRIX_SHARE reads k/n with k < n, not " << s;
    teil = k;
    teile = n;
  }
  // Each wall in a child process of its own under a time limit: a wall that crashes or hangs is
  // one failure with its name, and the walls after it still run. The child hands back the tally.
  const auto ein_wand = [&](std::size_t i) {
    const Wand& wand = waende[i];
    const Fall& c = wand.c;
    SCOPED_TRACE(wand.name);
    Kellerwand* w = Wall_Of(c, wand.aendern, wand.nur_probe, wand.neu);
    ASSERT_NE(w, nullptr);
    const std::string text = Report(w);
    if (dump) Write_Report_Dump(dump, datei(i), wand.name, text, markup, w);
    Bericht bericht{Unfolded(Split_Lines(text)), Mauerwerk(c[F_NORM]), c[F_NORM]};
    if (const StbBemop* o = w->Parameter.Stb)
      bericht.induziert = w->Parameter.Norm == KW_NORM_EUROCODE ? o->ec_induzierung : o->din_induzierung;
    for (int k = 0; k < std::min(w->Lasten.AuflastAnzahl, KW_AUFLAST_MAX); ++k)
      bericht.verfahren.push_back(2 * k < w->Bodenprofil.n_lasten && w->Bodenprofil.lasten
                                      ? w->Bodenprofil.lasten[2 * k].beiwert_verfahren
                                      : 0);
    std::vector<std::string> faults = Faults_Of(bericht);
    // Every depth of the earth-pressure summary keeps a result point and its row in each result
    // table (read against the wall's computed bands and points).
    int tiefen = 0;
    for (const std::string& f : Earth_Depth_Row_Faults(*w, bericht.lines, &tiefen)) faults.push_back(f);
    if (tiefen > 0) Geprueft(I_EARTH_DEPTH_ROWS);
    if (bericht.mauerwerk) Check_Utilisation_Diagrams(markup, &faults);
    Check_Code_Page(markup, bericht, &faults);
    Check_Diagram_Labels(markup, bericht, &faults);
    Check_Sketch(bericht, markup, w->Boeschung != 0, &faults);
    Check_Surcharge_Label(markup, &faults);
    // A new wall's values were given by no one: none of them is printed as "eingegeben".
    if (wand.neu) {
      Geprueft(I_NEW_WALL_GIVEN);
      for (const std::string& l : bericht.lines)
        if (Has(l, "eingegeben"))
          faults.push_back("a new wall's value that no one gave printed as given: " + l);
    }
    Wand_Gezaehlt();
    // A wall drops the faults it is known for by their words (noted, and the fault must be
    // there: a mended fault is taken off the list).
    // (A fault's words may name alternatives, "a|b".)
    const auto drop = [&](const char* meldung, const char* befund, std::size_t* seen) {
      const auto known_fault = [&](const std::string& f) {
        std::istringstream in(meldung);
        for (std::string w; std::getline(in, w, '|');)
          if (f.find(w) != std::string::npos) return true;
        return false;
      };
      const auto n = std::count_if(faults.begin(), faults.end(), known_fault);
      *seen += static_cast<std::size_t>(n);
      if (n > 0 && dump)
        std::printf("[ KNOWN ] %s (%s): %d faults \"%s\"\n", wand.name.c_str(), befund, static_cast<int>(n), meldung);
      faults.erase(std::remove_if(faults.begin(), faults.end(), known_fault), faults.end());
      return n;
    };
    if (wand.fall < 0) {
      const std::string name = zusatz[i - faelle.size()].name;
      for (std::size_t k = 0; k < Known_Open_Faults_Beside.size(); ++k) {
        const Bekannt_Zusatz& b = Known_Open_Faults_Beside[k];
        if ((b.wand != nullptr && name != b.wand) || (b.norm >= 0 && b.norm != c[F_NORM])) continue;
        if (drop(b.meldung, b.befund, &beside_seen[k]) == 0 && b.wand != nullptr)
          std::printf("[ NOTE ] %s no longer shows the known fault %s: take it off Known_Open_Faults_Beside\n",
                      wand.name.c_str(), b.befund);
      }
    } else {
      for (std::size_t k = 0; k < Known_Open_Faults.size(); ++k) {
        const Bekannt& b = Known_Open_Faults[k];
        if (b.meldung == nullptr || (b.fall >= 0 && b.fall != wand.fall) || (b.norm >= 0 && b.norm != c[F_NORM]))
          continue;
        drop(b.meldung, b.befund, &pairs_seen[k]);
      }
    }
    std::string list;
    for (const std::string& f : faults) list += "  " + f + "\n";
    const auto known = std::find_if(Known_Open_Faults.begin(), Known_Open_Faults.end(), [&](const Bekannt& k) {
      return wand.fall >= 0 && k.fall == wand.fall && k.meldung == nullptr;
    });
    if (known != Known_Open_Faults.end()) {
      EXPECT_EQ(known->norm, c[F_NORM]) << "Known_Open_Faults names another wall than the selection holds";
      if (faults.empty())
        std::printf("[ NOTE ] wall %d (known fault %s) now holds every invariant: take it off Known_Open_Faults\n",
                    wand.fall, known->befund);
      else if (dump)
        std::printf("[ KNOWN ] wall %d (%s):\n%s", wand.fall, known->befund, list.c_str());
    } else {
      EXPECT_TRUE(faults.empty()) << list;
    }
  };
  // What a child adds to the tally: the invariants its wall exercised, the masonry standard it
  // failed under with its reason, the known faults it showed. (Each child starts from nought.)
  const auto auf_null = [&] {
    Gezaehlt.fill(0);
    Mauerwerk_Versagt.clear();
    std::fill(pairs_seen.begin(), pairs_seen.end(), 0);
    std::fill(beside_seen.begin(), beside_seen.end(), 0);
  };
  const auto schreiben = [&] {
    std::ostringstream o;
    for (int k : Gezaehlt) o << k << ' ';
    o << Mauerwerk_Versagt.size() << ' ';
    for (int n : Mauerwerk_Versagt) o << n << ' ';
    for (std::size_t n : pairs_seen) o << n << ' ';
    for (std::size_t n : beside_seen) o << n << ' ';
    return o.str();
  };
  const auto dazu = [&](const std::string& s) {
    std::istringstream in(s);
    for (int& k : Gezaehlt) {
      int n = 0;
      in >> n;
      k += n;
    }
    std::size_t n = 0;
    in >> n;
    for (int v = 0; n-- > 0 && in >> v;) Mauerwerk_Versagt.insert(v);
    for (std::vector<std::size_t>* seen : {&pairs_seen, &beside_seen})
      for (std::size_t& k : *seen) {
        std::size_t m = 0;
        in >> m;
        k += m;
      }
  };
  // Each child in a working folder of its own, so that several run at once.
  const fs::path basis = dir;
  const auto wand_im_kind = [&](std::size_t i) {
    return [&, i] {
      if (std::getenv("KW_MATRIX_IN_PROCESS") == nullptr) {
        auf_null();
        dir = basis / ("wand" + std::to_string(i));
        fs::create_directories(dir / "DRAM");
        ::setenv("DRAM", (dir / "DRAM").c_str(), 1);
        Set_File_Prefix((dir / "W1").c_str());
      } else {
        auf_null();
        ein_wand(i);
        TearDown();
        SetUp();
        return;
      }
      ein_wand(i);
    };
  };
  std::vector<Kind> kinder(waende.size());
  std::vector<Kind*> laufend, beendet;
  std::vector<std::chrono::steady_clock::time_point> beginn(waende.size());
  const auto takt = std::chrono::steady_clock::now();
  std::size_t naechste = 0;
  while (naechste < waende.size() || !laufend.empty()) {
    while (naechste < waende.size() && static_cast<int>(laufend.size()) < Wall_Jobs()) {
      if ((!auswahl.empty() && !auswahl.count(datei(naechste))) || (teile > 0 && naechste % teile != teil)) {
        ++naechste;
        continue;
      }
      beginn[naechste] = std::chrono::steady_clock::now();
      kinder[naechste] = Starte(waende[naechste].name, wand_im_kind(naechste), schreiben);
      if (kinder[naechste].fd >= 0) laufend.push_back(&kinder[naechste]);
      ++naechste;
    }
    if (!laufend.empty()) Warte(&laufend, &beendet);
    if (dump)
      for (Kind* k : beendet)
        std::printf(
            "[ TIME ] %6.2f s %s\n",
            std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn[k - kinder.data()])
                .count(),
            k->name.c_str());
    beendet.clear();
  }
  // In the order of the walls.
  auf_null();
  for (const Kind& k : kinder) Auswerten(k, dazu);
  if (dump)
    std::printf("[ TIME ] %6.2f s the whole matrix of %zu walls\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - takt).count(),
                waende.size());
  if (!auswahl.empty()) {
    for (const std::string& n : auswahl) {
      bool da = false;
      for (std::size_t i = 0; i < waende.size(); ++i) da = da || datei(i) == n;
      EXPECT_TRUE(da) << "KW_MATRIX_WALLS names " << n << ", a wall the matrix does not hold";
    }
    return;
  }
  if (teile > 0) return;
  // A fault known by its words on many walls that no wall shows any more is mended.
  for (std::size_t k = 0; k < Known_Open_Faults.size(); ++k)
    if (Known_Open_Faults[k].meldung != nullptr && pairs_seen[k] == 0)
      std::printf("[ NOTE ] no wall of the pairs shows the known fault %s any more: take it off Known_Open_Faults\n",
                  Known_Open_Faults[k].befund);
  for (std::size_t k = 0; k < Known_Open_Faults_Beside.size(); ++k)
    if (Known_Open_Faults_Beside[k].wand == nullptr && beside_seen[k] == 0)
      std::printf("[ NOTE ] no wall beside the pairs shows the known fault %s any more: take it off "
                  "Known_Open_Faults_Beside\n",
                  Known_Open_Faults_Beside[k].befund);
  // Every invariant ran on two walls at least (one wall is a sample, not a guard).
  if (dump)
    for (int k = 0; k < I_ANZAHL; ++k)
      std::printf("[ TALLY ] %3d walls: %s\n", Gezaehlt[k], Invariante_Namen[k]);
  for (int k = 0; k < I_ANZAHL; ++k) {
    ASSERT_NE(Invariante_Namen[k], nullptr) << "invariant " << k << " without its name";
    if (!Eingeschaltet(k)) continue;
    EXPECT_GE(Gezaehlt[k], 2) << "the invariant \"" << Invariante_Namen[k] << "\" ran on " << Gezaehlt[k]
                              << " walls of the matrix, not on two at least";
  }
  // A failed masonry wall with its reason under each masonry standard and set.
  for (int norm : {N_DIN1053, N_EC6_EMPFEHLUNG, N_EC6_DEUTSCHLAND})
    EXPECT_TRUE(Mauerwerk_Versagt.count(norm)) << "no masonry wall fails with its reason under " << Stufen_Namen[F_NORM][norm];
}

}  // namespace
