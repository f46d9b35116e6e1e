// The label placer of an earth-pressure figure (see figure_walk.h): the value labels the walk
// down the bands asks for, laid out along the depth axis (base/depth_placement.h) each beside its
// own line or moved the least and tied there by its leader, or in the column beside the label
// column; a placement judged by whether a reader follows each value to its line; where one does
// not, the values among crowded lines left out and taken back where they read; the texts and
// their leaders written into the figure's layout.
#include "earth/figure_walk.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/depth_placement.h"
#include "earth/figure_layout.h"
#include "markup/graphics_writer.h"

namespace figur {

namespace {

// Room (cm) from the label column's edge to a text in the column beside it; its leader runs
// out along its line by Fuehrung_Aus and then slants to the text's middle. A text tied to its
// line by a leader stands at most Leader_Hoechstens from it (its middle); farther, a reader no
// longer finds its line by it: the figure needs more height (Figurlayout::ueberlauf).
constexpr double Seite_Abstand = 0.25;
constexpr double Fuehrung_Aus = 0.08;
constexpr double Leader_Hoechstens = 0.8;
// cm a leader may run past Leader_Hoechstens before its text is one a reader cannot follow (the
// figure grows for it as before; a page read measures the middle of the text's box, a hundredth
// of a centimetre off its capitals').
constexpr double Leader_Spiel = 0.01;
// Room (cm) a leader keeps from a leader of another depth: closer, the two run together and a
// reader follows neither to its own line. Its end short of a text in the column beside (cm).
constexpr double Fuehrer_Abstand = 0.03;
constexpr double Fuehrung_Kurz = 0.03;

// The least distance between the segments p0-p1 and q0-q1 (points as x, y).
double Strecken_Abstand(const double p0[2], const double p1[2], const double q0[2], const double q1[2]) {
  auto punkt_strecke = [](const double a[2], const double b0[2], const double b1[2]) {
    const double dx = b1[0] - b0[0], dy = b1[1] - b0[1], l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((a[0] - b0[0]) * dx + (a[1] - b0[1]) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(a[0] - (b0[0] + t * dx), a[1] - (b0[1] + t * dy));
  };
  // (segments that cross are 0 apart)
  auto seite = [](const double a[2], const double b[2], const double c[2]) {
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
  };
  const double s1 = seite(p0, p1, q0), s2 = seite(p0, p1, q1), s3 = seite(q0, q1, p0), s4 = seite(q0, q1, p1);
  if (((s1 > 0 && s2 < 0) || (s1 < 0 && s2 > 0)) && ((s3 > 0 && s4 < 0) || (s3 < 0 && s4 > 0))) return 0.0;
  return std::min({punkt_strecke(p0, q0, q1), punkt_strecke(p1, q0, q1), punkt_strecke(q0, p0, p1),
                   punkt_strecke(q1, p0, p1)});
}

}  // namespace

void Figur::Kopf_Freihalten() const {
  const double h = Unten() ? o_.z_oben : o_.z_unten, th = std::fabs(t_);
  if (t_ >= 0)
    marken_.push_back({h - th, h + th / 2, std::string()});
  else
    marken_.push_back({h - th / 2, h + th, std::string()});
}

const Figur::Marke* Figur::Trifft(double oben) const {
  // Neighbours keep half the text height apart, the room the glyphs (and an index) take beyond
  // the nominal text height. (A label moved to the edge of another's room meets it no more,
  // whatever the rounding.)
  const double th = std::fabs(t_), abstand = th / 2, rand = 1e-6 * (th + 1.0);
  for (const Marke& m : marken_)
    if (oben < m.unten + abstand - rand && oben + th > m.oben - abstand + rand) return &m;
  return nullptr;
}

double Figur::Oben(double z, int typ) const {
  // The text's depth range [oben, oben + th], on the side of z its anchor gives.
  return (typ == 0) == (t_ >= 0) ? z : z - std::fabs(t_);
}

bool Figur::Beschriftung(double z, int typ, const std::string& text, double linie, double anker,
                         bool fuss) const {
  const double th = std::fabs(t_), oben = Oben(z, typ);
  const double eigene = std::isnan(anker) ? linie : anker;
  // (a label asked for after the one of the same text whose line lies between their lines, or
  // on either: read down the page, that value comes between them, and the text of the one above
  // does not stand for this one's value, a step's lower value two rows under a step to the same
  // text: "0.6" at 0.71 m is not "0.6" at 0.76 m after "0.4" there)
  std::vector<double> dazwischen;
  for (auto it = marken_.rbegin(); it != marken_.rend(); ++it) {
    const Marke& m = *it;
    if (m.text.empty()) continue;
    const bool selbe_linie = std::isnan(m.linie) == std::isnan(eigene) &&
                             (std::isnan(eigene) || std::fabs(m.linie - eigene) <= th);
    const bool getrennt =
        !std::isnan(eigene) && std::any_of(dazwischen.begin(), dazwischen.end(), [&](double l) {
          return l >= std::min(m.linie, eigene) - 1e-9 && l <= std::max(m.linie, eigene) + 1e-9;
        });
    if (m.text == text && selbe_linie && !getrennt && oben < m.unten + th / 2 && oben + th > m.oben - th / 2)
      return true;
    if (fuss) break;
    if (m.text != text && !std::isnan(m.linie)) dazwischen.push_back(m.linie);
  }
  // (a figure in the colours of earth pressure writes a value asked for where no part of it set
  // its colour, at a value of 0 or after a step line, in the colour of its sign; a signed figure
  // writes every value in the colour of its sign, whatever part or line was drawn last)
  int farbe = farbe_jetzt_;
  const bool negativ = text.size() > 1 && text[0] == '-' && std::isdigit(static_cast<unsigned char>(text[1]));
  const bool wert = negativ || (!text.empty() && std::isdigit(static_cast<unsigned char>(text[0])));
  if (wert && (vorzeichen_stil_ || (erde_ && farbe == Black_Plot_Colour())))
    farbe = farbe_[negativ ? NEG_AUSSEN : POS_AUSSEN];
  int rang = std::isnan(anker) ? BELIEBIG : PFLICHT;
  const bool extrem = rang > BELIEBIG && (text == groesster_text_ || text == kleinster_text_);
  if (extrem) rang = ZULETZT;
  // (the head's value, the first asked for at its line, and the foot's, where they stand at a level
  // mark of the diagram, or at the window's ends: a figure that begins or ends among the others'
  // lines, a strip's, may leave them out, the last of its values with its extremes)
  const bool kopf =
      !std::isnan(eigene) && eigene == kopf_ &&
      std::none_of(marken_.begin(), marken_.end(), [&](const Marke& m) { return m.linie == kopf_; });
  const bool markiert = !std::isnan(eigene) &&
                        (std::fabs(eigene - o_.z_oben) < 0.005 || std::fabs(eigene - o_.z_unten) < 0.005 ||
                         std::any_of(marken_teile_.begin(), marken_teile_.end(), [&](const DepthLevel& l) {
                           return std::fabs(eigene - l.line) < 0.005;
                         }));
  if ((fuss || kopf) && markiert)
    rang = NIE_WEG;
  else if ((fuss || kopf) && rang == PFLICHT)
    rang = ZULETZT;
  marken_.push_back({oben, oben + th, text, eigene, farbe, rang, extrem});
  return true;
}

void Figur::Vertreten(double z, int typ, const std::string& text, double linie, bool fuss) const {
  int vertreter = -1;
  for (int i = static_cast<int>(marken_.size()) - 1; i >= 0 && vertreter < 0; --i)
    if (marken_[std::size_t(i)].text == text) vertreter = i;
  if (vertreter < 0) return;
  // (a stand-in's own stand-in is the label it stands for)
  if (marken_[std::size_t(vertreter)].vertreter >= 0) vertreter = marken_[std::size_t(vertreter)].vertreter;
  const std::size_t n = marken_.size();
  Beschriftung(z, typ, text, linie, linie, fuss);
  if (marken_.size() == n) return;
  marken_.back().vertreter = vertreter;
}

DepthRoom Figur::Raum() const {
  const double th = std::fabs(t_);
  DepthRoom raum;
  // (from the window's top: none over it, at the height of the components' symbols; under the
  // foot a text's room)
  raum.top = std::min(o_.z_oben, o_.z_unten);
  raum.bottom = std::max(o_.z_oben, o_.z_unten) + th + k_;
  raum.gap = 2 * k_;
  raum.clear = 0.99 * k_;
  raum.near = k_ + th / 2;
  // (a text beside a text height clear of the column's texts of other depths; the column beside
  // an active figure's, right of its labels, read after them)
  raum.apart = th;
  raum.beside_after = seite_ == 1;
  raum.level = marken_teile_;
  return raum;
}

Figur::Platzierung Figur::Platzieren(const std::vector<char>& weg) const {
  const double th = std::fabs(t_);
  std::vector<DepthSpan> belegt;
  for (double z : linien_) belegt.push_back({z, z});
  Platzierung p;
  std::vector<DepthText>& texte = p.texte;
  for (std::size_t i = 0; i < marken_.size(); ++i) {
    const Marke& m = marken_[i];
    if (m.text.empty()) {
      belegt.push_back({m.oben, m.unten});
      continue;
    }
    if (weg[i] || (m.vertreter >= 0 && !weg[std::size_t(m.vertreter)])) continue;
    DepthText d;
    d.wanted = m.oben;
    d.height = th;
    d.line = m.linie;
    texte.push_back(d);
    p.marke.push_back(i);
  }
  DepthRoom raum = Raum();
  Place_Along_Depth(texte, belegt, raum);
  // A text in the label column right over or under the line of a step at another depth, no line
  // between, in the room a value of that step takes there (its place k to k + th from the line
  // and the half text height neighbours keep), stands where that step's value is read (the
  // step's own value moved off for want of room): it is tied to its own line by its leader.
  for (DepthText& d : texte) {
    if (d.beside || d.leader || std::isnan(d.line)) continue;
    for (double z : stufen_) {
      if (std::fabs(z - d.line) <= 1e-9) continue;
      const bool unter = d.top >= z;
      const double naehe = unter ? d.top : d.top + th, rand = std::fabs(naehe - z);
      // (a line within k of the step's reads as the step's own on the page: none between)
      const bool dazwischen = std::any_of(linien_.begin(), linien_.end(), [&](double l) {
        return std::fabs(l - z) > k_ && (l - z) * (naehe - l) > 0;
      });
      if ((naehe - z > 0) == unter && rand < k_ + 1.5 * th && !dazwischen) d.leader = true;
    }
  }
  return p;
}

std::vector<std::pair<std::size_t, double>> Figur::Unlesbar(const Platzierung& p) const {
  const std::vector<DepthText>& texte = p.texte;
  const double th = std::fabs(t_), cm = std::fabs(m_), weit = Leader_Hoechstens * cm;
  std::vector<std::pair<std::size_t, double>> aus;
  auto melden = [&](std::size_t i, double wie_weit) {
    for (auto& a : aus)
      if (a.first == i) {
        a.second = std::max(a.second, wie_weit);
        return;
      }
    aus.push_back({i, wie_weit});
  };
  // Each leader as a segment on the page (cm across from the label column's edge, cm down): in the
  // label column from its line to its text's near edge, to the column beside from its line to
  // short of its text's middle (the stub along its line before either is the line's own).
  struct Fuehrer {
    std::size_t i;
    double a[2], b[2];
    bool hoch;  // it runs from its line up the page
  };
  std::vector<Fuehrer> fuehrer;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const DepthText& d = texte[i];
    if (std::isnan(d.line)) continue;
    const double mitte = d.top + th / 2;
    if (std::fabs(mitte - d.line) > weit + Leader_Spiel * cm)
      melden(i, (std::fabs(mitte - d.line) - weit) / cm);
    if (!std::isnan(fuss_) && std::fabs(d.line - fuss_) > 1e-9 && mitte > fuss_)
      melden(i, (mitte - fuss_) / cm);
    if (!d.leader) continue;
    Fuehrer f{i, {Fuehrung_Aus, d.line / cm}, {}, mitte < d.line};
    if (d.beside) {
      f.b[0] = Seite_Abstand - Fuehrung_Kurz;
      f.b[1] = mitte / cm;
    } else {
      f.b[0] = Fuehrung_Aus;
      f.b[1] = (d.top >= d.line ? d.top : d.top + th) / cm;
    }
    fuehrer.push_back(f);
    // In the column beside, level with a line or a level mark (its triangle, the depth it writes) of another
    // depth: read across the page as that depth's value.
    if (d.beside) {
      for (double z : linien_)
        if (std::fabs(z - d.line) > 1e-9 && z > d.top && z < d.top + th)
          melden(i, std::min(z - d.top, d.top + th - z) / cm);
      for (const DepthLevel& l : marken_teile_)
        if (std::fabs(l.line - d.line) > 1e-9 && l.bottom > d.top && l.top < d.top + th)
          melden(i, std::min(l.bottom - d.top, d.top + th - l.top) / cm);
    }
  }
  for (std::size_t x = 0; x < fuehrer.size(); ++x)
    for (std::size_t y = x + 1; y < fuehrer.size(); ++y) {
      const Fuehrer& f = fuehrer[x];
      const Fuehrer& g = fuehrer[y];
      const double lf = texte[f.i].line, lg = texte[g.i].line;
      if (std::fabs(lf - lg) <= 1e-9) continue;
      // (the upper one up, the lower one down: they part where their lines meet)
      const Fuehrer& oben = lf < lg ? f : g;
      const Fuehrer& unten = lf < lg ? g : f;
      if (oben.hoch && !unten.hoch) continue;
      const double abstand = Strecken_Abstand(f.a, f.b, g.a, g.b);
      if (abstand < Fuehrer_Abstand) {
        melden(f.i, Fuehrer_Abstand - abstand);
        melden(g.i, Fuehrer_Abstand - abstand);
      }
    }
  return aus;
}

bool Figur::Gedraengt(std::size_t i) const {
  const double raum = std::fabs(t_) + 2 * k_, l = marken_[i].linie;
  if (std::isnan(l)) return false;
  return std::any_of(marken_.begin(), marken_.end(), [&](const Marke& m) {
    return m.rang > BELIEBIG && !std::isnan(m.linie) && std::fabs(m.linie - l) > 1e-9 &&
           std::fabs(m.linie - l) < raum;
  });
}

void Figur::Ueberlauf_Messen(const Platzierung& p,
                             const std::vector<std::pair<std::size_t, double>>& unlesbar) const {
  const double th = std::fabs(t_), bis = Raum().bottom;
  double ueber = 0;
  for (const DepthText& d : p.texte) ueber = std::max(ueber, (d.top + th - bis) / std::fabs(m_));
  for (const DepthText& d : p.texte)
    if (!std::isnan(d.line))
      ueber = std::max(
          ueber, (std::fabs(d.top + th / 2 - d.line) - Leader_Hoechstens * std::fabs(m_)) / std::fabs(m_));
  for (const auto& [i, wie_weit] : unlesbar) ueber = std::max(ueber, wie_weit);
  bild_.ueberlauf = ueber;
}

std::vector<std::size_t> Figur::Fehler(const Platzierung& p) const {
  std::vector<std::size_t> aus;
  for (const auto& [i, wie_weit] : Unlesbar(p)) aus.push_back(p.marke[i]);
  std::sort(aus.begin(), aus.end());
  return aus;
}

void Figur::Beschriftungen_Auslegen() const {
  const double th = std::fabs(t_);
  std::vector<char> weg(marken_.size(), 0);
  Platzierung p = Platzieren(weg);
  const std::vector<std::pair<std::size_t, double>> unlesbar = Unlesbar(p);
  // (the room the figure's values need, all of them written: the diagram grows where that helps)
  Ueberlauf_Messen(p, unlesbar);
  if (!unlesbar.empty()) {
    Gedraengte_Auslassen(weg, p);
    bild_.unlesbar = !Fehler(p).empty();
  }
  for (const DepthText& d : p.texte)
    bild_.tiefster = std::isnan(bild_.tiefster) ? d.top + th : std::max(bild_.tiefster, d.top + th);
  Texte_Schreiben(p);
}

void Figur::Gedraengte_Auslassen(std::vector<char>& weg, Platzierung& p) const {
  // Where a reader cannot follow every value to its line, the figure writes fewer and says so
  // (Figurlayout::ausgelassen). Of the values among lines too close for each to stand at its own
  // (Gedraengt), but the head's and the foot's, it takes back what reads: first all are left out,
  // then they are written again line by line (both values of a step together), the extremes
  // first, then the head's and the foot's (of a figure that begins or ends among the others'
  // lines), then the lines farthest from the others, down the page, each only where the values
  // then written read no worse (no text at fault that was not before). The figure's largest and
  // smallest values are the last to be left out, as the head's and the foot's: where an extreme is
  // then left out and no value written reads its text, it is written alone all the same (the
  // figure then needs more height where it does not read), and the others are taken back once more
  // around it, each where it reads: they yield to it.
  const std::vector<std::vector<std::size_t>> gruppen = Gedraengte_Gruppen(weg);
  if (gruppen.empty()) return;
  p = Platzieren(weg);
  Zuruecknehmen(gruppen, weg, p);
  for (const std::vector<std::size_t>& g : gruppen)
    for (std::size_t k : g) bild_.ausgelassen = bild_.ausgelassen || weg[k];
}

std::vector<std::vector<std::size_t>> Figur::Gedraengte_Gruppen(std::vector<char>& weg) const {
  std::vector<std::vector<std::size_t>> gruppen;  // the labels of a line that may be left out
  for (std::size_t k = 0; k < marken_.size(); ++k) {
    const Marke& m = marken_[k];
    if (m.text.empty() || m.rang == NIE_WEG || !Gedraengt(k)) continue;
    weg[k] = 1;
    auto g = std::find_if(gruppen.begin(), gruppen.end(), [&](const std::vector<std::size_t>& x) {
      return marken_[x.front()].linie == m.linie;
    });
    if (g == gruppen.end())
      gruppen.push_back({k});
    else
      g->push_back(k);
  }
  // (a line's distance from the nearest other line with a value that must be written)
  const auto frei = [&](double l) {
    double d = 1e300;
    for (const Marke& m : marken_)
      if (m.rang > BELIEBIG && !std::isnan(m.linie) && std::fabs(m.linie - l) > 1e-9)
        d = std::min(d, std::fabs(m.linie - l));
    return d;
  };
  const auto rang = [&](const std::vector<std::size_t>& g) {
    int r = 0;
    for (std::size_t k : g) r = std::max(r, marken_[k].rang);
    return r;
  };
  std::stable_sort(gruppen.begin(), gruppen.end(), [&](const auto& a, const auto& b) {
    const double la = marken_[a.front()].linie, lb = marken_[b.front()].linie;
    return std::tuple(-rang(a), -frei(la), la) < std::tuple(-rang(b), -frei(lb), lb);
  });
  return gruppen;
}

void Figur::Zuruecknehmen(const std::vector<std::vector<std::size_t>>& gruppen, std::vector<char>& weg,
                          Platzierung& p) const {
  const std::vector<char> alle = weg;
  Gruppen_Zuruecknehmen(gruppen, weg, p);
  // (an extreme left out whose text no value written reads: written first, whatever it makes
  // unreadable, one label for each such text, and the groups taken back once more around it)
  std::vector<char> erneut = alle;
  std::vector<std::string> fehlend;
  for (const std::vector<std::size_t>& g : gruppen)
    for (std::size_t k : g) {
      const std::string& text = marken_[k].text;
      if (!marken_[k].extrem || !weg[k] || Liest(p, text) ||
          std::find(fehlend.begin(), fehlend.end(), text) != fehlend.end())
        continue;
      fehlend.push_back(text);
      erneut[k] = 0;
    }
  if (fehlend.empty()) return;
  weg = std::move(erneut);
  p = Platzieren(weg);
  Gruppen_Zuruecknehmen(gruppen, weg, p);
}

void Figur::Gruppen_Zuruecknehmen(const std::vector<std::vector<std::size_t>>& gruppen,
                                  std::vector<char>& weg, Platzierung& p) const {
  std::vector<std::size_t> vorher = Fehler(p);
  std::vector<char> war;  // (the group's labels left out before it is taken back)
  for (const std::vector<std::size_t>& g : gruppen) {
    if (std::none_of(g.begin(), g.end(), [&](std::size_t k) { return weg[k]; })) continue;
    war.clear();
    for (std::size_t k : g) {
      war.push_back(weg[k]);
      weg[k] = 0;
    }
    Platzierung q = Platzieren(weg);
    std::vector<std::size_t> jetzt = Fehler(q);
    if (std::includes(vorher.begin(), vorher.end(), jetzt.begin(), jetzt.end())) {
      p = std::move(q);
      vorher = std::move(jetzt);
    } else {
      for (std::size_t i = 0; i < g.size(); ++i) weg[g[i]] = war[i];
    }
  }
}

bool Figur::Liest(const Platzierung& p, const std::string& text) const {
  return std::any_of(p.marke.begin(), p.marke.end(), [&](std::size_t i) { return marken_[i].text == text; });
}

void Figur::Texte_Schreiben(const Platzierung& p) const {
  const double th = std::fabs(t_);
  for (std::size_t i = 0; i < p.texte.size(); ++i) {
    const Marke& m = marken_[p.marke[i]];
    const DepthText& d = p.texte[i];
    Zug(Figurzug::FARBE, m.farbe);
    const double breite = Drawing_Text_Width(m.text.c_str(), th / m_);
    Figurtext t;
    t.text = m.text;
    t.linie = d.line;
    t.fuehrer = d.leader;
    t.z = t_ >= 0 ? d.top : d.top + th;
    t.senkrecht = t_ >= 0 ? 0 : 2;
    t.z_min = d.top;
    t.z_max = d.top + th;
    if (!d.beside) {
      t.x = xl_;
      t.waagrecht = seite_ == 0 ? 3 : 1;
      t.x_min = std::min(xl_, xl_ - breite * u_ * d_);
      t.x_max = std::max(xl_, xl_ - breite * u_ * d_);
      Text_Setzen(std::move(t));
      if (d.leader) {
        // Beside the label column, from the value's line to the near edge of its text.
        const double x = xl_ + Fuehrung_Aus * u_ * d_, kante = d.top >= d.line ? d.top : d.top + th;
        Linie(xl_, d.line, x, d.line);
        Linie(x, d.line, x, kante);
        Linie(x, kante, xl_ + 0.02 * u_ * d_, kante);
      }
      continue;
    }
    // In the column beside: the text set away from the figure, its leader out along its line
    // and on to the text's middle (leaders of texts in their order never cross).
    bild_.seitenspalte = std::max(bild_.seitenspalte, Seite_Abstand + breite);
    const double xs = xl_ + Seite_Abstand * u_ * d_, x = xl_ + Fuehrung_Aus * u_ * d_;
    t.x = xs;
    t.waagrecht = seite_ == 0 ? 1 : 3;
    t.beiseite = true;
    t.x_min = std::min(xs, xs + breite * u_ * d_);
    t.x_max = std::max(xs, xs + breite * u_ * d_);
    Text_Setzen(std::move(t));
    if (!d.leader) continue;  // (a text of no line: why a stretch has no ordinates)
    Linie(xl_, d.line, x, d.line);
    Linie(x, d.line, xs - Fuehrung_Kurz * u_ * d_, d.top + th / 2);
  }
}

}  // namespace figur
