// The parameters of the wall matrix, their values and names, and the all-pairs selection of the
// walls (caseN in the dumps): every pair of values of two parameters in at least one wall, by a
// small deterministic greedy generator.
#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "wall_matrix.h"

namespace wall_matrix {

namespace {

constexpr std::array<int, F_ANZAHL> Stufen = {N_NORM_ANZAHL, 5, 3, 4, 3, 3, 2, 2, 2, 2};

}  // namespace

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

std::string Fall_Name(const Fall& c) {
  std::string s;
  for (int f = 0; f < F_ANZAHL; ++f) {
    if (c[f] < 0) continue;
    if (!s.empty()) s += ", ";
    s += Stufen_Namen[f][c[f]];
  }
  return s;
}

namespace {

bool Gilt(int f, int v, int g, int w) {
  if (f == F_NORM && Nur_Beton(g)) return !Mauerwerk(v);
  if (g == F_NORM && Nur_Beton(f)) return !Mauerwerk(w);
  return true;
}

}  // namespace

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

namespace {

// A small linear congruential generator (the constants of Numerical Recipes): the same sequence
// on every machine.
struct Lcg {
  unsigned long long s;
  unsigned Next() {
    s = (s * 1664525ULL + 1013904223ULL) & 0xFFFFFFFFULL;
    return static_cast<unsigned>(s >> 8);
  }
};

}  // namespace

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

}  // namespace wall_matrix
