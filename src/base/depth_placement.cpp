// Placement of texts along a depth axis (see depth_placement.h).
#include "base/depth_placement.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <utility>

std::vector<double> Least_Moves(const std::vector<double>& wanted, const std::vector<double>& heights, double gap,
                                double lo, double hi) {
  const std::size_t n = wanted.size();
  std::vector<double> tops(n);
  if (n == 0) return tops;
  // In the measure q_i = top_i - (the heights and gaps of the texts above it) the texts keep
  // their order and room exactly where q does not fall: the least-squares q that does not fall
  // is the mean of the pooled wishes (pool adjacent violators).
  std::vector<double> versatz(n), q(n);
  double summe = 0;
  for (std::size_t i = 0; i < n; ++i) {
    versatz[i] = summe;
    q[i] = wanted[i] - summe;
    summe += heights[i] + gap;
  }
  struct Pool {
    double summe;
    std::size_t anzahl;
    double Mitte() const { return summe / double(anzahl); }
  };
  std::vector<Pool> pools;
  for (std::size_t i = 0; i < n; ++i) {
    pools.push_back({q[i], 1});
    while (pools.size() > 1 && pools[pools.size() - 2].Mitte() > pools.back().Mitte()) {
      pools[pools.size() - 2].summe += pools.back().summe;
      pools[pools.size() - 2].anzahl += pools.back().anzahl;
      pools.pop_back();
    }
  }
  // Inside the room: the first top not above lo, the last bottom not below hi (where the texts
  // do not fit at all, they run on past hi).
  const double q_hoch = std::max(lo, hi - versatz[n - 1] - heights[n - 1]);
  std::size_t i = 0;
  for (const Pool& p : pools)
    for (std::size_t j = 0; j < p.anzahl; ++j, ++i) tops[i] = std::clamp(p.Mitte(), lo, q_hoch) + versatz[i];
  return tops;
}

namespace {

// A stretch between two spans (or the room's ends) where texts may stand.
struct Strecke {
  double oben, unten;
};

double Mitte(const DepthText& t) { return t.wanted + t.height / 2; }

// The texts beside (by their index, in their order, at the tops given) moved, each in its turn,
// to the place nearest its own (not above the text before it and its gap) that keeps `apart`
// from every text of another line in the column, below each of them that comes before it, and
// after a text of its own line in the column that comes before it (the lower value of a step
// whose upper one is there): beside it where the column beside is read after the column, else
// below it. (A text of the column that comes after one beside and stands above it goes beside
// itself: see Place_Along_Depth.) Nor does it stand level with a line of another depth (`linien`,
// the room's `level` with them): a text beside there reads as that line's value.
template <class Rang, class Selbe>
void Apart_Setzen(const std::vector<DepthText>& texts, const std::vector<std::size_t>& daneben,
                  std::vector<double>& tops, const DepthRoom& room, const std::vector<double>& linien,
                  const Rang& rang, const Selbe& selbe_linie) {
  constexpr double Ohne = 1e300;
  std::vector<std::size_t> spalte;
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (std::find(daneben.begin(), daneben.end(), i) == daneben.end()) spalte.push_back(i);
  for (std::size_t j = 0; j < daneben.size(); ++j) {
    const DepthText& s = texts[daneben[j]];
    const double h = s.height, a = room.apart;
    const double lo = j == 0 ? std::min(room.top, tops[j]) : tops[j - 1] + texts[daneben[j - 1]].height + room.gap;
    // The tops it may not take: open stretches (von, bis).
    std::vector<std::pair<double, double>> verboten;
    for (std::size_t g : spalte) {
      const DepthText& m = texts[g];
      const bool davor = rang(g) < rang(daneben[j]);
      if (!selbe_linie(g, daneben[j])) {
        verboten.push_back({davor ? -Ohne : m.top - h - a, m.top + m.height + a});
      } else if (davor) {
        verboten.push_back({-Ohne, room.beside_after ? m.top : m.top + m.height + room.gap});
      }
    }
    auto andere = [&](double z) { return std::isnan(s.line) || std::fabs(z - s.line) > 1e-9 * (1 + std::fabs(z)); };
    for (double z : linien)
      if (andere(z)) verboten.push_back({z - h, z});
    for (const DepthLevel& l : room.level)
      if (andere(l.line)) verboten.push_back({l.top - h, l.bottom});
    std::sort(verboten.begin(), verboten.end());
    // Merged where they overlap: the places between them are free.
    std::vector<std::pair<double, double>> teile;
    for (const auto& v : verboten) {
      if (!teile.empty() && v.first < teile.back().second)
        teile.back().second = std::max(teile.back().second, v.second);
      else
        teile.push_back(v);
    }
    const double x = std::max(tops[j], lo), eps = 1e-9 * (1 + std::fabs(x));
    double beste = x;
    for (const auto& [von, bis] : teile) {
      if (!(x > von + eps && x < bis - eps)) continue;
      // Above it where that is nearer and not above the text before, nor past the room's top,
      // where the room's bottom does not hold it below.
      const bool oben_geht = von >= lo - eps;
      const bool unten_geht = bis + h <= room.bottom + eps;
      beste = oben_geht && (x - von < bis - x || !unten_geht) ? von : bis;
      break;
    }
    tops[j] = beste;
  }
}

}  // namespace

void Place_Along_Depth(std::vector<DepthText>& texts, const std::vector<DepthSpan>& spans, const DepthRoom& room) {
  // The tops of the texts named, in their order, laid out least moved between top and bottom.
  const auto Tops_Of = [&](const std::vector<std::size_t>& welche, double oben, double unten) {
    std::vector<double> wunsch, hoehe;
    for (std::size_t i : welche) {
      wunsch.push_back(texts[i].wanted);
      hoehe.push_back(texts[i].height);
    }
    return Least_Moves(wunsch, hoehe, room.gap, oben, unten);
  };
  // The spans down the axis, overlapping ones as one.
  std::vector<DepthSpan> teile(spans);
  std::sort(teile.begin(), teile.end(), [](const DepthSpan& a, const DepthSpan& b) { return a.top < b.top; });
  std::vector<DepthSpan> belegt;
  std::vector<double> linien;  // the lines among the spans
  for (const DepthSpan& s : teile)
    if (s.top == s.bottom) linien.push_back(s.top);
  for (const DepthSpan& s : teile) {
    if (!belegt.empty() && s.top <= belegt.back().bottom)
      belegt.back().bottom = std::max(belegt.back().bottom, s.bottom);
    else
      belegt.push_back(s);
  }
  // Stretch i lies above span i (the last one below the last span).
  std::vector<Strecke> strecken;
  for (std::size_t i = 0; i <= belegt.size(); ++i) {
    const double oben = i == 0 ? room.top : belegt[i - 1].bottom + room.clear;
    const double unten = i == belegt.size() ? room.bottom : belegt[i].top - room.clear;
    strecken.push_back({oben, unten});
  }
  // A text with a line stands in the stretch above its line's span or in the one below it (the
  // side its own place gives); one without, in the stretch of its own place.
  auto strecke_von = [&](const DepthText& t) {
    const double z = std::isnan(t.line) ? Mitte(t) : t.line;
    std::size_t i = 0;
    while (i < belegt.size() && belegt[i].bottom < z) ++i;
    if (i == belegt.size() || z < belegt[i].top) return i;  // between spans
    // (on span i: above it or below it)
    const bool unter = std::isnan(t.line) ? z > (belegt[i].top + belegt[i].bottom) / 2 : t.wanted >= t.line;
    return unter ? i + 1 : i;
  };
  // The texts in the order of their lines (a line's upper text before its lower one).
  std::vector<std::size_t> folge(texts.size());
  std::iota(folge.begin(), folge.end(), std::size_t(0));
  auto schluessel = [&](std::size_t i) { return std::isnan(texts[i].line) ? Mitte(texts[i]) : texts[i].line; };
  std::stable_sort(folge.begin(), folge.end(), [&](std::size_t a, std::size_t b) {
    if (schluessel(a) != schluessel(b)) return schluessel(a) < schluessel(b);
    return texts[a].wanted < texts[b].wanted;
  });
  // The stretch of each text; never one above that of a text before it (of a span holding
  // several lines, a deeper line's upper text goes below with the texts before it there).
  std::vector<std::size_t> strecke(texts.size());
  std::size_t bisher = 0;
  for (std::size_t i : folge) {
    strecke[i] = std::max(bisher, strecke_von(texts[i]));
    bisher = strecke[i];
  }
  // Two lines closer than a text is high leave no room between them: a text there of the upper
  // one stands over that line instead, one of the lower one under its line (each text on the side
  // of its own line away from the other, where the stretch there can hold a text at all), so that
  // a reader tells the two depths' texts apart by their sides.
  std::vector<char> gewendet(texts.size(), 0);  // (turned to their line's other side so)
  if (room.turn) {
    const double h = std::accumulate(texts.begin(), texts.end(), 1e300,
                                     [](double a, const DepthText& t) { return std::min(a, t.height); });
    // (the lines around stretch s closer than a text is high)
    auto eng = [&](std::size_t s) { return strecken[s].unten - strecken[s].oben + 2 * room.clear < h - 1e-12; };
    for (std::size_t i : folge) {
      const std::size_t s = strecke[i];
      DepthText& t = texts[i];
      if (std::isnan(t.line) || s == 0 || s >= belegt.size() || !eng(s)) continue;
      const bool obere = t.line >= belegt[s - 1].top && t.line <= belegt[s - 1].bottom;
      const bool untere = t.line >= belegt[s].top && t.line <= belegt[s].bottom;
      if (obere && !eng(s - 1)) {
        strecke[i] = s - 1;
        t.wanted = std::min(t.wanted, belegt[s - 1].top - room.clear - t.height);
        gewendet[i] = 1;
      } else if (untere && !obere && s + 1 < strecken.size() && !eng(s + 1)) {
        strecke[i] = s + 1;
        t.wanted = std::max(t.wanted, belegt[s].bottom + room.clear);
        gewendet[i] = 1;
      }
    }
  }
  std::vector<std::size_t> daneben;
  std::vector<std::size_t> uebertrag;  // texts turned to the other side of their line
  for (std::size_t s = 0; s < strecken.size(); ++s) {
    std::vector<std::size_t> hier(uebertrag);
    uebertrag.clear();
    for (std::size_t i : folge)
      if (strecke[i] == s) hier.push_back(i);
    if (hier.empty()) continue;
    const Strecke st = strecken[s];
    // The texts that the stretch holds, from its top; the others go beside. A text above the
    // line that ends the stretch, whose line has no text below it, stands below its line
    // instead where the stretch there holds it (the value of a line it reads on either side).
    std::size_t passt = 0;
    double bedarf = 0;
    while (passt < hier.size() && bedarf + texts[hier[passt]].height <= st.unten - st.oben + 1e-12) {
      bedarf += texts[hier[passt]].height + room.gap;
      ++passt;
    }
    const std::size_t beiseite_ab = daneben.size();
    for (std::size_t j = passt; j < hier.size(); ++j) {
      DepthText& t = texts[hier[j]];
      const bool unten_frei = room.turn && !gewendet[hier[j]] && s + 1 < strecken.size() && !std::isnan(t.line) &&
                              t.wanted < t.line &&
                              t.line >= belegt[s].top && t.line <= belegt[s].bottom &&
                              std::none_of(folge.begin(), folge.end(), [&](std::size_t i) {
                                return strecke[i] == s + 1 && texts[i].line == t.line;
                              });
      if (unten_frei && j + 1 == hier.size() && uebertrag.empty()) {
        t.wanted = belegt[s].bottom + room.clear;
        uebertrag.push_back(hier[j]);
      } else {
        daneben.push_back(hier[j]);
      }
    }
    // (the beside ones in their order: a text turned below goes after the texts beside before it)
    hier.resize(passt);
    const std::vector<double> tops = Tops_Of(hier, st.oben, st.unten);
    for (std::size_t j = 0; j < hier.size(); ++j) {
      DepthText& t = texts[hier[j]];
      t.top = tops[j];
      t.beside = false;
      t.leader = false;
      if (std::isnan(t.line)) continue;
      // Its near edge from its own line, and from the other end of the stretch.
      const bool unter = t.top >= t.line;
      const double eigen = unter ? t.top - t.line : t.line - (t.top + t.height);
      const double andere = unter ? st.unten + room.clear - (t.top + t.height) : t.top - (st.oben - room.clear);
      const bool am_ende = unter ? s + 1 < strecken.size() : s > 0;
      // (a line between the text and its own one: of a span holding several lines, the text
      // stands nearer another line than its own)
      const bool dazwischen = std::any_of(spans.begin(), spans.end(), [&](const DepthSpan& l) {
        return l.top == l.bottom && (unter ? l.top > t.line + 1e-12 && l.top < t.top
                                           : l.top < t.line - 1e-12 && l.top > t.top + t.height);
      });
      t.leader = eigen > room.near + 1e-12 || (am_ende && andere < eigen - 1e-12) || dazwischen;
    }
    // The texts sent beside follow those the stretch holds down the page (the order of the
    // texts read across both columns).
    if (!hier.empty()) {
      const DepthText& letzter = texts[hier.back()];
      for (std::size_t j = beiseite_ab; j < daneben.size(); ++j) {
        DepthText& t = texts[daneben[j]];
        t.wanted = std::max(t.wanted, letzter.top + letzter.height + room.gap);
      }
    }
  }
  // The column beside: no lines run there, the texts in their order. A text of a line in the
  // label column that a text before it beside passes down the page (stacked there under the texts
  // before it) goes beside as well: read across both columns, the texts keep the order of their
  // lines.
  auto rang = [&](std::size_t i) { return std::find(folge.begin(), folge.end(), i) - folge.begin(); };
  // (two texts of one line, a text of no line of none but itself)
  const auto selbe_linie = [&](std::size_t a, std::size_t b) {
    return !std::isnan(texts[a].line) && texts[a].line == texts[b].line;
  };
  for (;;) {
    std::sort(daneben.begin(), daneben.end(), [&](std::size_t a, std::size_t b) { return rang(a) < rang(b); });
    std::vector<double> tops = Tops_Of(daneben, room.top, room.bottom);
    if (room.apart > 0) Apart_Setzen(texts, daneben, tops, room, linien, rang, selbe_linie);
    for (std::size_t j = 0; j < daneben.size(); ++j) {
      DepthText& t = texts[daneben[j]];
      t.top = tops[j];
      t.beside = true;
      t.leader = !std::isnan(t.line);
    }
    const auto mitte = [&](std::size_t i) { return texts[i].top + texts[i].height / 2; };
    // A text beside read before a text of its own line in the column that follows it (a step's
    // upper value beside, its lower one in the column): it stands above that text, or level with
    // it where the column beside is read first.
    const auto nicht_davor = [&](std::size_t b, std::size_t g) {
      const double eps = 1e-9 * (1 + std::fabs(texts[g].top));
      return room.beside_after ? texts[b].top + texts[b].height > texts[g].top + eps : texts[b].top > texts[g].top + eps;
    };
    const auto ueberholt = std::find_if(folge.begin(), folge.end(), [&](std::size_t g) {
      return !texts[g].beside && !std::isnan(texts[g].line) &&
             std::any_of(daneben.begin(), daneben.end(), [&](std::size_t b) {
               if (rang(b) >= rang(g)) return false;
               if (room.apart > 0 && selbe_linie(b, g)) return nicht_davor(b, g);
               return mitte(b) > mitte(g);
             });
    });
    if (ueberholt == folge.end()) break;
    daneben.push_back(*ueberholt);
  }
}
