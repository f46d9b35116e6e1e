// The walk down the bands of one earth-pressure figure (see figure_walk.h): its band fills, edges
// and step lines, direction marks, minimum marks and sign circles recorded into its layout, its
// value labels asked for (placed by figure_labels.cpp); the figure's functions of
// pressure_figure.h.
#include "earth/pressure_figure.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/depth_placement.h"
#include "base/polygon_centroid.h"
#include "base/report_format.h"
#include "base/rounding.h"
#include "base/string_tools.h"
#include "base/value_sort.h"
#include "earth/figure_layout.h"
#include "earth/figure_walk.h"
#include "markup/graphics_writer.h"

namespace figur {

namespace {

// Room (cm) between a sign circle and the axis on one side, the figure's edge on the other.
constexpr double Kreis_Luft = 0.05;

// Colour values of the figure are packed r | g << 8 | b << 16 as the plot colour takes them.
constexpr int Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

struct Figurstil {
  int muster_aussen, muster_innen;
  bool erde;  // earth colours; else the signed set
};

Figurstil Stil_Tabelle(int stil) {
  switch (stil) {
    case 1: return {32, 11, true};
    case 2: return {12, 11, true};
    case 3: return {32, 29, false};
    case 4: return {32, 11, false};
    case 5: return {32, 29, false};
    case 6: return {32, 11, true};
    case 7: return {32, 11, true};
    default: return {19, 11, false};
  }
}

double R4(double v) { return Round_To_Decimals(v, 4); }

// The band symbol's length (cm) from the axis, and the room between it and a text beside it.
constexpr double Band_Symbol_Laenge = 0.4;
constexpr double Band_Symbol_Luft = 0.1;

// A stretch of consecutive bands without ordinates that says why: its depths and its bands'
// texts, each once, in their order.
struct Luecke {
  double z1, z2;
  std::string text;
};

std::vector<Luecke> Luecken(const std::vector<Band>& bs) {
  std::vector<Luecke> aus;
  for (std::size_t i = 0; i < bs.size();) {
    if (bs[i].gegeben) {
      ++i;
      continue;
    }
    Luecke l{bs[i].z1, bs[i].z2, {}};
    for (; i < bs.size() && !bs[i].gegeben; ++i) {
      l.z2 = bs[i].z2;
      const std::string& t = bs[i].leer_text;
      if (!t.empty() && (", " + l.text + ", ").find(", " + t + ", ") == std::string::npos)
        l.text += (l.text.empty() ? "" : ", ") + t;
    }
    if (!l.text.empty()) aus.push_back(l);
  }
  return aus;
}

// The first and the last band with ordinates (-1, -1 without any).
std::pair<int, int> Gegebene_Grenzen(const std::vector<Band>& bs) {
  int erster = -1, letzter = -1;
  for (int i = 0; i < static_cast<int>(bs.size()); ++i)
    if (bs[std::size_t(i)].gegeben) {
      if (erster < 0) erster = i;
      letzter = i;
    }
  return {erster, letzter};
}

// The ordinate pair the style draws (style 7: the soil-weight share, e_h without the cohesion
// share).
std::pair<double, double> Hauptpaar(const ErddruckBand& b, int stil) {
  switch (stil) {
    case 2: return {b.e_v[0], b.e_v[1]};
    case 4: return {b.e_w[0], b.e_w[1]};
    case 6: return {b.e_c[0], b.e_c[1]};
    case 7: return {b.e_h[0] - b.e_c[0], b.e_h[1] - b.e_c[1]};
    default: return {b.e_h[0], b.e_h[1]};
  }
}

// A value's label as the figure writes it: the ordinate with the side's decimals, read off the
// table's printed value.
std::string Wert_Text(const ErddruckAnteil* a, int dezimalen, double wert) {
  return Label_From_Printed(wert, a->tabellen_dezimalen, dezimalen < 0 ? 1 : dezimalen);
}

}  // namespace

Figur::Figur(const ErddruckAnteil* a, double faktor, int dezimalen, int seite, double x0, double ausdehnung,
             double c, double t, double u, double m, const ErddruckGrafikOptionen& o, Figurlayout& bild,
             bool zuege)
    : a_(a), faktor_(faktor), dezimalen_(dezimalen), seite_(seite), x0_(x0), ausdehnung_(ausdehnung), t_(t),
      u_(u), m_(m), o_(o), bild_(bild), zuege_(zuege) {
  d_ = seite == 0 ? -1.0 : 1.0;
  xl_ = x0 + (ausdehnung + c) * d_;
  k_ = m / 15;
  h2_ = 2 * k_ + t;
  stil_ = a->stil;
  zweite_ = a->zweite_figur != 0 || stil_ == 5;
  vorzeichen_stil_ = stil_ == 0 || stil_ == 3 || stil_ == 5;
  Figurstil fs = Stil_Tabelle(stil_);
  erde_ = fs.erde;
  muster_aussen_ = a->muster[0] >= 0 ? a->muster[0] : fs.muster_aussen;
  muster_innen_ = a->muster[1] >= 0 ? a->muster[1] : fs.muster_innen;
  int satz[4];
  if (fs.erde) {
    satz[POS_AUSSEN] = satz[POS_INNEN] = Rgb(200, 80, 40);
    satz[NEG_AUSSEN] = satz[NEG_INNEN] = Rgb(166, 117, 68);
  } else if (a->farbmodus != 0) {
    satz[POS_AUSSEN] = Rgb(0, 0, 255);
    satz[NEG_AUSSEN] = Rgb(255, 0, 0);
    satz[POS_INNEN] = Rgb(100, 100, 255);
    satz[NEG_INNEN] = Rgb(255, 100, 100);
  } else {
    satz[0] = satz[1] = satz[2] = satz[3] = Black_Plot_Colour();
  }
  for (int i = 0; i < 4; ++i) farbe_[i] = a->farben[i] >= 0 ? a->farben[i] : satz[i];
}

std::string Figur::Text(double wert) const {
  // (the walk asks for the text of one value many times: it is formatted once, by the value's
  // bits, so that -0 keeps its own text)
  const std::uint64_t schluessel = std::bit_cast<std::uint64_t>(wert);
  auto it = texte_.find(schluessel);
  if (it == texte_.end()) it = texte_.emplace(schluessel, Wert_Text(a_, dezimalen_, wert / faktor_)).first;
  return it->second;
}

std::vector<Band> Figur::Baender_Sammeln(int n, const ErddruckBand* baender) const {
  std::vector<Band> aus;
  const double leer = a_->leer_marke;
  for (int i = 0; i < n; ++i) {
    const ErddruckBand& r = baender[i];
    const std::pair<double, double> e = Hauptpaar(r, stil_);
    const double e_paar[2] = {e.first, e.second};
    double s_paar[2] = {e_paar[0], e_paar[1]};
    if (zweite_) {
      s_paar[0] = r.e_v[0];
      s_paar[1] = r.e_v[1];
    }
    Band b;
    b.z1 = r.z_oben;
    b.z2 = r.z_unten;
    b.mindest = r.mindest;
    b.gegeben = e_paar[0] != leer && e_paar[1] != leer;
    if (!b.gegeben) b.leer_text.assign(r.leer_text, strnlen(r.leer_text, sizeof r.leer_text));
    auto skaliert = [&](double v) { return v == leer ? v : v * faktor_; };
    b.e1 = skaliert(e_paar[0]);
    b.e2 = skaliert(e_paar[1]);
    // A second ordinate that is not given follows the main one.
    b.s1 = s_paar[0] == leer ? b.e1 : skaliert(s_paar[0]);
    b.s2 = s_paar[1] == leer ? b.e2 : skaliert(s_paar[1]);

    // Clipping to the depth window.
    if (b.z2 < o_.z_oben || b.z1 > o_.z_unten) continue;
    auto lin = [&](double v1, double v2, double z) {
      return r.z_unten != r.z_oben ? v1 + (v2 - v1) * (z - r.z_oben) / (r.z_unten - r.z_oben) : v1;
    };
    double z1 = b.z1, z2 = b.z2;
    if (z1 < o_.z_oben) z1 = o_.z_oben;
    if (z2 > o_.z_unten) z2 = o_.z_unten;
    if (b.gegeben && (z1 != b.z1 || z2 != b.z2)) {
      double e1 = lin(b.e1, b.e2, z1), e2 = lin(b.e1, b.e2, z2);
      double s1 = lin(b.s1, b.s2, z1), s2 = lin(b.s1, b.s2, z2);
      b.e1 = e1;
      b.e2 = e2;
      b.s1 = s1;
      b.s2 = s2;
    }
    // (a band without ordinates cut by the window has no value at its cut end)
    if (!b.gegeben && z1 != b.z1) b.e1 = leer;
    if (!b.gegeben && z2 != b.z2) b.e2 = leer;
    b.z1 = z1;
    b.z2 = z2;
    aus.push_back(b);
  }
  return aus;
}

bool Figur::Teil(const Band& b, double w1, double w2, int vz, int muster, int fuellfarbe, int kantenfarbe) {
  const bool hat1 = vz < 0 ? R4(w1) < 0 : R4(w1) > 0;
  const bool hat2 = vz < 0 ? R4(w2) < 0 : R4(w2) > 0;
  if (!hat1 && !hat2) return false;
  const double dz = b.z2 - b.z1;
  const double zc = w1 != w2 ? b.z1 + dz * w1 / (w1 - w2) : b.z1;
  double xs[4], zs[4];
  int n;
  if (hat1 && hat2) {
    xs[0] = X(w1), zs[0] = b.z1;
    xs[1] = X(w2), zs[1] = b.z2;
    xs[2] = x0_, zs[2] = b.z2;
    xs[3] = x0_, zs[3] = b.z1;
    n = 4;
  } else if (hat1) {
    xs[0] = X(w1), zs[0] = b.z1;
    xs[1] = x0_, zs[1] = zc;
    xs[2] = x0_, zs[2] = b.z1;
    n = 3;
  } else {
    xs[0] = x0_, zs[0] = zc;
    xs[1] = X(w2), zs[1] = b.z2;
    xs[2] = x0_, zs[2] = b.z2;
    n = 3;
  }
  Zug(Figurzug::MUSTER, muster);
  Farbe(fuellfarbe);
  if (zuege_) {
    Figurzug f;
    f.art = Figurzug::FLAECHE;
    f.n = n;
    std::copy(xs, xs + n, f.w);
    std::copy(zs, zs + n, f.w + 4);
    bild_.zuege.push_back(f);
  }
  if (kantenfarbe != fuellfarbe) Farbe(kantenfarbe);
  Linie(xs[0], zs[0], xs[1], zs[1]);
  std::copy(xs, xs + n, letzte_flaeche_x_);
  std::copy(zs, zs + n, letzte_flaeche_z_);
  letzte_flaeche_n_ = n;
  letzte_flaeche_vz_ = vz;
  return true;
}

void Figur::Flaechen(const Band& b, const std::vector<Band>& bs) {
  const double lo1 = std::min(b.e1, b.s1), hi1 = std::max(b.e1, b.s1);
  const double lo2 = std::min(b.e2, b.s2), hi2 = std::max(b.e2, b.s2);
  Zug(Figurzug::GRUPPE_AUF);
  bool gezeichnet = false;
  // The larger magnitude in the outer pattern, the common part in the inner one on top.
  gezeichnet |= Teil(b, lo1, lo2, -1, muster_aussen_, NEG_AUSSEN, NEG_AUSSEN);
  gezeichnet |= Teil(b, hi1, hi2, -1, muster_innen_, NEG_INNEN, NEG_AUSSEN);
  gezeichnet |= Teil(b, hi1, hi2, +1, muster_aussen_, POS_AUSSEN, POS_AUSSEN);
  gezeichnet |= Teil(b, lo1, lo2, +1, muster_innen_, POS_INNEN, POS_AUSSEN);
  if (b.mindest != 0 && gezeichnet) {
    double cx = 0, cz = 0;
    Calc_Polygon_Centroid(letzte_flaeche_n_, letzte_flaeche_x_, letzte_flaeche_z_, &cx, &cz);
    // (the band's labels keep the colour of its part, not the letter's, and so do the lines drawn
    // after it, as the band's value line)
    const int farbe = farbe_jetzt_;
    Schwarz();
    Zug(Figurzug::FARBNUMMER, 3);
    Mindestzeichen(b, bs, letzte_flaeche_vz_, cx, cz);
    farbe_jetzt_ = farbe;
    Zug(Figurzug::FARBE, farbe);
    bild_.mindest_markiert = true;
  }
  Zug(Figurzug::GRUPPE_ZU);
}

void Figur::Mindestzeichen(const Band& b, const std::vector<Band>& bs, int vorzeichen, double cx, double cz) const {
  // The letter's half extents (its capitals' height, an em wide).
  const double th = std::fabs(t_);
  const double breit = Drawing_Text_Width(Mindesterddruck_Zeichen, th / std::fabs(m_)) * std::fabs(u_) / 2;
  // (a band of no height has no centroid: its middle at the axis instead, where the letter
  // never stands)
  if (!std::isfinite(cx) || !std::isfinite(cz)) {
    cx = x0_;
    cz = (b.z1 + b.z2) / 2;
  }
  // Offsets from the axis towards the part's side (the part's values times its sign).
  const double o_eigen = (cx - x0_) * d_ * vorzeichen;
  // The range of offsets a letter centred at depth z in band c may take (empty: none), `hoch`
  // above and below z and `luft` beside it clear of the band's lines: within the band's top and
  // bottom, between the axis and the nearest of the band's edges (the figure and the second
  // one) that reach the part's side there.
  auto spielraum = [&](const Band& c, double z, double hoch, double luft) -> std::pair<double, double> {
    const double za = z - hoch, zb = z + hoch, h = c.z2 - c.z1, eps = 1e-9 * (1 + std::fabs(h));
    if (!c.gegeben || h <= 0 || za < c.z1 - eps || zb > c.z2 + eps) return {1, 0};
    double rand = 1e300;
    for (const std::pair<double, double>& w : {std::pair{c.e1, c.e2}, std::pair{c.s1, c.s2}}) {
      auto bei = [&](double zz) { return vorzeichen * (w.first + (w.second - w.first) * (zz - c.z1) / h); };
      const double lo = std::min(bei(za), bei(zb)), hi = std::max(bei(za), bei(zb));
      if (hi > 0) rand = std::min(rand, lo);
    }
    if (rand > 1e299) return {1, 0};
    return {luft + breit, rand - luft - breit};
  };
  auto zeichen = [&](double o, double z) {
    Figurtext t;
    t.art = Figurtextart::MINDEST;
    t.text = Mindesterddruck_Zeichen;
    t.x = x0_ + o * d_ * vorzeichen;
    t.z = z;
    t.x_min = t.x - breit;
    t.x_max = t.x + breit;
    t.z_min = z - th / 2;
    t.z_max = z + th / 2;
    Text_Setzen(std::move(t));
    mindestzeichen_.push_back(b.z2);
  };
  // Nor where it would meet a letter set before (the record of the figure's texts), by the room
  // kept from a band's line along the depth and a sign circle's across.
  auto unbelegt = [&](double o, double z) {
    const double x = x0_ + o * d_ * vorzeichen, rx = breit + Kreis_Luft * std::fabs(u_), rz = th / 2 + k_;
    return std::none_of(bild_.texte.begin(), bild_.texte.end(), [&](const Figurtext& t) {
      return t.x_min < x + rx && t.x_max > x - rx && t.z_min < z + rz && t.z_max > z - rz;
    });
  };
  {
    // At the centroid where no line of its band meets the letter.
    const auto [lo, hi] = spielraum(b, cz, th / 2, 0.0);
    if (lo <= hi && o_eigen >= lo && o_eigen <= hi && unbelegt(o_eigen, cz)) {
      zeichen(o_eigen, cz);
      return;
    }
  }
  // Elsewhere in its own band, clear of the lines by a label's room from the band's top and
  // bottom (beyond the head of a direction mark there, 0.05 cm), by a sign circle's from the axis
  // and an edge; in a band too short for that, clear of them by a quarter of it. Only where the
  // band is thinner than the letter, in the drawn band nearest it, tied to its band by a leader.
  const double luft = Kreis_Luft * std::fabs(u_);
  // Moved the least (measured on the page) to a place that holds it: in each band searched the
  // depth nearest the centroid's and 64 more along the band, each at the offset nearest the
  // centroid's that the band allows there. Where the figure is nowhere wide enough, beside it:
  // beyond its edges, short of the label column's texts (set to its far edge, none wider than
  // the widest value or stretch's text), between the band's top and bottom lines, which the
  // value lines to the label column and the step lines run along.
  // (the widest text measured once for the figure)
  if (breiteste_text_ < 0) {
    breiteste_text_ = 0;
    for (const Band& c : bs)
      for (double w : {c.e1, c.e2})
        if (w != a_->leer_marke)
          breiteste_text_ = std::max(breiteste_text_, Drawing_Text_Width(Text(w).c_str(), th / std::fabs(m_)));
    for (const Luecke& l : Luecken(bs))
      breiteste_text_ = std::max(breiteste_text_, Drawing_Text_Width(l.text.c_str(), th / std::fabs(m_)));
  }
  const double spalte = std::max(std::fabs(ausdehnung_), std::fabs(xl_ - x0_) - breiteste_text_ * std::fabs(u_));
  double beste = 1e300, o_best = 0, z_best = 0;
  const Band* c_best = nullptr;
  auto suchen = [&](bool nur_eigen, double hoch) {
    for (int daneben = 0; daneben < 2 && !c_best; ++daneben)
      for (const Band& c : bs) {
        const double z_lo = c.z1 + hoch, z_hi = c.z2 - hoch, h = c.z2 - c.z1;
        if ((nur_eigen && &c != &b) || !c.gegeben || z_lo > z_hi || h <= 0) continue;
        std::vector<double> tiefen{std::clamp(cz, z_lo, z_hi)};
        constexpr int Schritte = 64;
        for (int i = 0; i <= Schritte; ++i) tiefen.push_back(z_lo + (z_hi - z_lo) * i / Schritte);
        for (double z : tiefen) {
          double lo, hi;
          if (daneben == 0) {
            std::tie(lo, hi) = spielraum(c, z, hoch, luft);
          } else {
            double aussen = 0;
            for (const std::pair<double, double>& w : {std::pair{c.e1, c.e2}, std::pair{c.s1, c.s2}})
              for (double zz : {z - hoch, z + hoch})
                aussen = std::max(aussen, vorzeichen * (w.first + (w.second - w.first) * (zz - c.z1) / h));
            lo = aussen + luft + breit;
            hi = spalte - luft - breit;
          }
          if (lo > hi) continue;
          const double o = std::clamp(o_eigen, lo, hi);
          const double weg = std::hypot((z - cz) / m_, (o - o_eigen) / u_);
          if (weg < beste && unbelegt(o, z)) {
            beste = weg;
            o_best = o;
            z_best = z;
            c_best = &c;
          }
        }
      }
  };
  suchen(true, th / 2 + k_);
  if (!c_best) suchen(true, th / 2 + k_ / 4);
  // A band with no room for it right under a band whose letter is written (or stands for it):
  // that letter marks both (no second letter led past it).
  if (!c_best && std::any_of(mindestzeichen_.begin(), mindestzeichen_.end(), [&](double z) { return R4(z - b.z1) == 0; })) {
    mindestzeichen_.push_back(b.z2);
    return;
  }
  // So too right over a drawn band that carries the mark (a part of it drawn) and is high enough
  // for the letter: its own letter marks both.
  if (!c_best && std::any_of(bs.begin(), bs.end(), [&](const Band& c) {
        return &c != &b && c.gegeben && c.mindest != 0 && R4(c.z1 - b.z2) == 0 && c.z2 - c.z1 >= th + k_ / 2 &&
               (R4(c.e1) != 0 || R4(c.e2) != 0);
      }))
    return;
  if (!c_best) suchen(false, th / 2 + k_);
  if (!c_best) {
    // (no room anywhere: at the centroid)
    zeichen(o_eigen, cz);
    return;
  }
  zeichen(o_best, z_best);
  if (c_best == &b) return;
  // The leader: from the letter's edge facing the band to the band's middle, there halfway
  // between the axis and the band's nearest edge (or at the letter's offset where less).
  const double zm = (b.z1 + b.z2) / 2;
  double rand = 1e300;
  for (double w : {(b.e1 + b.e2) / 2, (b.s1 + b.s2) / 2})
    if (vorzeichen * w > 0) rand = std::min(rand, vorzeichen * w);
  const double om = rand > 1e299 ? o_best : std::min(o_best, rand / 2);
  const double kante = z_best > zm ? z_best - th / 2 - k_ / 4 : z_best + th / 2 + k_ / 4;
  Linie(x0_ + o_best * d_ * vorzeichen, kante, x0_ + om * d_ * vorzeichen, zm);
}

void Figur::Richtungszeichen(const Band& b, int vorzeichen) const {
  const double dz = b.z2 - b.z1;
  if (stil_ == 1 || stil_ == 4 || stil_ == 6 || stil_ == 7) {
    // Only where the figure is wider than the head (0.1 cm), on either side.
    if (b.e1 > 0.1 * u_ && dz > 0.1 * m_) Pfeilkopf(b.z1);
  } else if (stil_ == 2) {
    if (dz > 0.2 * m_) {
      const double xa = x0_ - vorzeichen * 0.1 * u_ * d_;
      Linie(xa, b.z1 + 0.05 * m_, xa, b.z2 - 0.05 * m_);
      if (b.e2 >= 0) {
        Linie(xa - 0.05 * u_, b.z2 - 0.15 * m_, xa, b.z2 - 0.05 * m_);
        Linie(xa + 0.05 * u_, b.z2 - 0.15 * m_, xa, b.z2 - 0.05 * m_);
      } else {
        Linie(xa - 0.05 * u_, b.z1 + 0.15 * m_, xa, b.z1 + 0.05 * m_);
        Linie(xa + 0.05 * u_, b.z1 + 0.15 * m_, xa, b.z1 + 0.05 * m_);
      }
    }
  }
}

void Figur::Symbolspalte(const Band& b) const {
  int q = static_cast<int>(3 * std::fabs(b.z2 - b.z1) / m_ + 0.5);
  if (q < 1) q = 1;
  for (int i = 0; i < q; ++i) Zug(Figurzug::BANDSYMBOL, seite_, {x0_, b.z1 + i * (b.z2 - b.z1) / q, u_, m_});
  Zug(Figurzug::BANDSYMBOL, seite_, {x0_, b.z2, u_, m_});
}

void Figur::Stufenlinien(const Band& b, double e_p, double s_p, double z_p) const {
  const double e1 = R4(b.e1), ep = R4(e_p);
  if (e1 <= 0 && ep < 0) {
    Farbe(NEG_AUSSEN);
    Linie(X(b.e1), b.z1, X(e_p), z_p);
  } else if (e1 <= 0) {
    Farbe(NEG_AUSSEN);
    Linie(X(b.e1), b.z1, x0_, z_p);
    Farbe(POS_AUSSEN);
    Linie(x0_, b.z1, X(e_p), z_p);
  } else if (ep <= 0) {
    Farbe(POS_AUSSEN);
    Linie(X(b.e1), b.z1, x0_, z_p);
    Farbe(NEG_AUSSEN);
    Linie(x0_, b.z1, X(e_p), z_p);
  } else {
    Farbe(POS_AUSSEN);
    Linie(X(b.e1), b.z1, X(e_p), z_p);
  }
  Schwarz();
  if (zweite_) {
    const double s1 = R4(b.s1), sp = R4(s_p);
    if (s1 <= 0 && sp <= 0) {
      Farbe(NEG_AUSSEN);
      Linie(X(b.s1), b.z1, X(s_p), z_p);
    } else if (s1 >= 0 && sp >= 0) {
      Farbe(POS_AUSSEN);
      Linie(X(b.s1), b.z1, X(s_p), z_p);
    }
    Schwarz();
  }
}

double Figur::Eh_Bei(int n, const ErddruckBand* baender, double z) const {
  for (int i = 0; i < n; ++i) {
    const ErddruckBand& r = baender[i];
    if (z < r.z_oben || z > r.z_unten) continue;
    const double h = r.z_unten - r.z_oben;
    return h != 0 ? r.e_h[0] + (r.e_h[1] - r.e_h[0]) * (z - r.z_oben) / h : r.e_h[0];
  }
  return 0.0;
}

void Figur::Abschnitte_Fortschreiben(Verlauf& v, const Band& b, bool neu) {
  auto extrem_pruefen = [](Abschnitt& a, double w, double off) {
    if ((a.vorzeichen > 0 && w >= a.extrem) || (a.vorzeichen < 0 && w <= a.extrem)) {
      a.extrem = w;
      a.versatz = off;
    }
  };
  auto vz = [](double w) { return R4(w) >= 0 ? 1 : -1; };
  const double dz = b.z2 - b.z1;
  std::vector<Abschnitt>& abschnitte = v.abschnitte;
  // A band starting at 0 belongs to the sign it runs into.
  const int vz1 = R4(b.e1) != 0 ? vz(b.e1) : vz(b.e2);
  if (neu || abschnitte.empty() || abschnitte.back().vorzeichen != vz1)
    abschnitte.push_back({0.0, b.e1, v.versatz, vz1, b.z1});
  extrem_pruefen(abschnitte.back(), b.e1, v.versatz);
  if (R4(b.e1) * R4(b.e2) < 0) {
    const double zc = b.z1 - dz * b.e1 / (b.e2 - b.e1);
    abschnitte.back().laenge += zc - b.z1;
    abschnitte.push_back({b.z2 - zc, b.e2, v.versatz + dz, vz(b.e2), zc});
  } else {
    abschnitte.back().laenge += dz;
    extrem_pruefen(abschnitte.back(), b.e2, v.versatz + dz);
  }
}

void Figur::Sprung_Oder_Knick(Verlauf& v, const std::vector<Band>& bs, int i) const {
  const Band& b = bs[i];
  const bool flach = Flach(b);
  // A jump's two values around its line; where both read the same (a step smaller than the
  // last printed decimal), once.
  // (the upper value written already at this depth, the lower one of a band of no height just
  // above: not again)
  auto sprung = [&](double z_vor, double e_vor, double z_nach, double e_nach) {
    if (Text(e_vor) != Text(e_nach)) stufen_.push_back(b.z1);
    const bool schon = std::any_of(v.werte.begin(), v.werte.end(), [&](const std::pair<double, std::string>& w) {
      return Round_To_Decimals(w.first - b.z1, 2) == 0 && w.second == Text(e_vor);
    });
    if (!schon) Beschriftung(z_vor, 2, e_vor, std::nan(""), b.z1);
    const bool nach = Text(e_nach) == Text(e_vor) || Beschriftung(z_nach, 0, e_nach, b.z1, b.z1);
    Linie_Zur_Spalte(b.e1, b.z1);
    v.spruenge.push_back(b.z1);
    v.beschriftet.push_back(b.z1);
    v.werte.push_back({b.z1, Text(e_vor)});
    if (nach) v.werte.push_back({b.z1, Text(e_nach)});
  };
  if (Stufe(v.e_last, b.e1)) {
    sprung(v.z_last - k_, v.e_last, b.z1 + k_, b.e1);
    return;
  }
  if (flach && Stufe(b.e1, b.e2)) {
    sprung(b.z1 - k_, b.e1, b.z1 + k_, b.e2);
    return;
  }
  // Kink: slopes of the drawn figure before and after the point.
  const std::pair<double, double>* vor = nullptr;
  for (auto it = v.grenzen.rbegin(); it != v.grenzen.rend(); ++it)
    if (Round_To_Decimals(it->first - b.z1, 2) != 0) {
      vor = &*it;
      break;
    }
  bool nach_da = false;
  double z_next = b.z2, e_next = b.e2;
  if (!flach) {
    nach_da = true;
  } else {
    for (int j = i + 1; j < static_cast<int>(bs.size()) && !nach_da; ++j) {
      if (!bs[j].gegeben) break;
      if (Round_To_Decimals(bs[j].z1 - b.z1, 2) != 0) {
        z_next = bs[j].z1, e_next = bs[j].e1, nach_da = true;
      } else if (Round_To_Decimals(bs[j].z2 - b.z1, 2) != 0) {
        z_next = bs[j].z2, e_next = bs[j].e2, nach_da = true;
      }
    }
  }
  if (vor && nach_da) {
    const double sa = (b.e1 - vor->second) / ((b.z1 - vor->first) * u_ / m_);
    const double sb = (e_next - b.e1) / ((z_next - b.z1) * u_ / m_);
    // Both sides of the size test in drawn units.
    if (sb < sa && std::fabs(b.e1) > 0.1 * std::fabs(ausdehnung_) && Round_To_Decimals(b.z1 - v.knick_z, 2) != 0) {
      v.knicke.push_back({std::fabs(sb - sa), b.z1, b.e1});
      v.knick_z = b.z1;
    }
  }
}

bool Figur::Geschrieben(const Verlauf& v, double z, const std::string& text) const {
  for (const auto& [zl, wert] : v.werte) {
    if (wert != text) continue;
    const double lo = std::min(z, zl), hi = std::max(z, zl);
    // (across a stretch without ordinates the figure does not run at all)
    bool eben = std::none_of(v.luecken.begin(), v.luecken.end(),
                             [&](const std::pair<double, double>& l) { return l.first < hi && l.second > lo; });
    for (std::size_t i = 0; i + 1 < v.grenzen.size() && eben; i += 2) {
      const double z1 = v.grenzen[i].first, e1 = v.grenzen[i].second;
      const double z2 = v.grenzen[i + 1].first, e2 = v.grenzen[i + 1].second;
      if (z2 - z1 <= 1e-9 || z1 >= hi - 1e-9 || z2 <= lo + 1e-9) continue;
      auto bei = [&](double zz) { return e1 + (e2 - e1) * (zz - z1) / (z2 - z1); };
      eben = Text(bei(std::max(z1, lo))) == text && Text(bei(std::min(z2, hi))) == text;
    }
    if (eben) return true;
  }
  return false;
}

void Figur::Abschnitt_Extreme(Verlauf& v) const {
  // A depth already labelled, or within a text's height of one, or within the room of a label
  // (a label moved off its depth, the one of the foot set above it, the component's symbol): a
  // value line drawn there would run through that label.
  auto nah = [&](double z) {
    for (double zl : v.beschriftet)
      if (Round_To_Decimals(z - zl, 1) == 0 || std::fabs(z - zl) < std::fabs(t_)) return true;
    for (const Marke& m : marken_)
      if (z > m.oben && z < m.unten) return true;
    return false;
  };
  for (const Abschnitt& a : v.abschnitte) {
    const double z = v.z_erste + a.versatz;
    if (Geschrieben(v, z, Text(a.extrem))) continue;
    const bool bei_anderer = nah(z);
    Linie_Zur_Spalte(a.extrem, z);
    double zt = a.versatz == 0 ? (Unten() ? z + k_ : z - k_) : (Unten() ? z - k_ : z + k_);
    int typ = a.versatz == 0 ? 0 : 2;
    // Near another labelled depth the extreme's line runs by that label: the label then stands
    // clear of it (on the next try), the extreme's own label beside its line or led to it.
    // Elsewhere the label stands on its side of the line; where another label holds that place
    // (it would move off its line, which would then run through it), on the other side if that
    // is free.
    if (!bei_anderer) {
      const Marke* dort = Trifft(Oben(zt, typ));
      if (dort && dort->text != Text(a.extrem) && !Trifft(Oben(2 * z - zt, 2 - typ))) {
        zt = 2 * z - zt;
        typ = 2 - typ;
      }
    }
    Beschriftung(zt, typ, a.extrem, z, z);
    v.beschriftet.push_back(z);
    v.werte.push_back({z, Text(a.extrem)});
  }
}

void Figur::Vorzeichen_Kreise(const Verlauf& v, int n, const ErddruckBand* baender) const {
  if (a_->farbmodus == 0) return;
  // The circle (radius: the text height) with a little room above and below it. It stands
  // halfway between the axis and the figure's edge, so the figure must be as wide as the circle
  // with room on either side: the axis (a thick line) and the edge keep clear of it.
  const double r = u_ * t_ / m_, raum = 1.25 * std::fabs(t_);
  const double breite = 2 * std::fabs(r) + 2 * Kreis_Luft * u_;
  for (const Abschnitt& a : v.abschnitte) {
    const double z_abschnitt = a.anfang, z_ende = z_abschnitt + a.laenge;
    // The sign stands in the middle of the section; where a value line (of an extreme, a jump,
    // a kink, the ends) runs through its circle there or the figure is too narrow for it, in the
    // middle of the longest part of the section between those lines that holds the circle clear
    // of them and is wide enough, else at the place nearest the middle that is (beside a line,
    // the circle's room from it, or one of 63 places along the section; depths in the section's
    // own measure). With no such place, where it has the most room; where the figure is nowhere
    // wide enough, no circle.
    auto abstand = [&](double k) {
      double d = 1e300;
      for (double zl : v.beschriftet) d = std::min(d, std::fabs(k - zl));
      return d;
    };
    // Nor may it meet a text the figure has set (the minimum letter in its band, the sign of a
    // section above): the circle's room, with the room kept from a line, clear of each text's.
    auto ohne_text = [&](double k) {
      double e = Eh_Bei(n, baender, k) * faktor_;
      if (seite_ == 0) e = -e;
      const double xm = x0_ + e / 2, rx = std::fabs(r) + Kreis_Luft * std::fabs(u_);
      return std::none_of(bild_.texte.begin(), bild_.texte.end(), [&](const Figurtext& t) {
        return t.x_min < xm + rx && t.x_max > xm - rx && t.z_min < k + raum && t.z_max > k - raum;
      });
    };
    auto frei = [&](double k) { return abstand(k) >= raum * (1 - 1e-9) && ohne_text(k); };
    auto breit = [&](double k) { return std::fabs(Eh_Bei(n, baender, k) * faktor_) >= breite * (1 - 1e-9); };
    const double mitte = z_abschnitt + a.laenge / 2;
    double zm = mitte;
    if (!frei(zm) || !breit(zm)) {
      std::vector<double> grenzen{z_abschnitt, z_ende};
      for (double zl : v.beschriftet)
        if (zl > z_abschnitt && zl < z_ende) grenzen.push_back(zl);
      std::sort(grenzen.begin(), grenzen.end());
      // Beside the lines, and places along the whole section, by their distance from the middle.
      std::vector<double> daneben;
      for (double zl : v.beschriftet)
        for (double k : {zl - raum, zl + raum})
          if (k > z_abschnitt && k < z_ende) daneben.push_back(k);
      constexpr int Schritte = 64;
      for (int i = 1; i < Schritte; ++i) daneben.push_back(z_abschnitt + a.laenge * i / Schritte);
      std::stable_sort(daneben.begin(), daneben.end(),
                       [&](double p, double q) { return std::fabs(p - mitte) < std::fabs(q - mitte); });
      bool gefunden = false;
      double beste = 0;
      for (std::size_t i = 0; i + 1 < grenzen.size(); ++i) {
        const double k = (grenzen[i] + grenzen[i + 1]) / 2, laenge = grenzen[i + 1] - grenzen[i];
        if (laenge > beste && frei(k) && breit(k)) {
          beste = laenge;
          zm = k;
          gefunden = true;
        }
      }
      for (std::size_t i = 0; i < daneben.size() && !gefunden; ++i)
        if (frei(daneben[i]) && breit(daneben[i])) {
          zm = daneben[i];
          gefunden = true;
        }
      if (!gefunden) {
        std::vector<double> kandidaten{mitte};
        for (std::size_t i = 0; i + 1 < grenzen.size(); ++i) kandidaten.push_back((grenzen[i] + grenzen[i + 1]) / 2);
        kandidaten.insert(kandidaten.end(), daneben.begin(), daneben.end());
        double raum_bester = -1;
        for (double k : kandidaten)
          if (breit(k) && ohne_text(k) && abstand(k) > raum_bester) {
            raum_bester = abstand(k);
            zm = k;
          }
        // A line through the circle itself would strike its sign: the section's sign then
        // shows by its colour and its value labels only.
        if (raum_bester < std::fabs(t_)) zm = std::nan("");
      }
    }
    if (a_->farbmodus != 2) {
      Zug(Figurzug::FARBBEFEHL, 61);
      Zug(Figurzug::FARBBEFEHL, 59);
    }
    if (!std::isnan(zm) && breit(zm)) {
      double e = Eh_Bei(n, baender, zm) * faktor_;
      if (seite_ == 0) e = -e;
      Zug(Figurzug::GRUPPE_AUF);
      Zug(Figurzug::MUSTER, 0);
      Zug(Figurzug::KREIS, 0, {x0_ + e / 2, zm, r});
      Zug(Figurzug::BOGEN, 0, {x0_ + e / 2, zm, 2 * r});
      Figurtext t;
      t.art = Figurtextart::VORZEICHEN;
      t.text = a.extrem > 0 ? "+" : "-";
      t.x = x0_ + e / 2;
      t.z = zm;
      t.x_min = t.x - std::fabs(r);
      t.x_max = t.x + std::fabs(r);
      t.z_min = zm - std::fabs(t_);
      t.z_max = zm + std::fabs(t_);
      Text_Setzen(std::move(t));
      Zug(Figurzug::GRUPPE_ZU);
    }
    if (a_->farbmodus != 2) Zug(Figurzug::FARBBEFEHL, 60);
  }
}

void Figur::Knicke_Beschriften(Verlauf& v) const {
  const int anzahl = static_cast<int>(v.knicke.size());
  if (anzahl == 0 || v.beschriftet.empty()) return;
  std::vector<double> aenderung(anzahl);
  std::vector<int> index(anzahl);
  for (int i = 0; i < anzahl; ++i) aenderung[i] = v.knicke[i].aenderung;
  Sort_Index(anzahl, aenderung.data(), index.data(), 0);
  const int besuche = std::min(3, static_cast<int>(0.33 * anzahl + 0.5));
  const double oben = v.beschriftet.front();
  for (int j = 0; j < besuche; ++j) {
    const Knick& kn = v.knicke[index[j]];
    if (kn.aenderung < 0.5) break;
    if (kn.z - oben < 2 * t_ + 2 * k_) continue;
    bool frei = true;
    for (double zl : v.beschriftet)
      if (std::fabs(kn.z - zl) < h2_) frei = false;
    // A kink is labelled only where its label has room on its line: moved off it, beside a
    // label already written, the kink's value line would run through the label.
    const int typ = Unten() ? 2 : 0;
    if (!frei || Trifft(Oben(kn.z - k_, typ)) || Geschrieben(v, kn.z, Text(kn.e))) continue;
    Linie_Zur_Spalte(kn.e, kn.z);
    Beschriftung(kn.z - k_, typ, kn.e);
    v.beschriftet.push_back(kn.z);
    v.werte.push_back({kn.z, Text(kn.e)});
  }
}

void Figur::Extreme_Bestimmen(const std::vector<Band>& bs) {
  double gross = -1e300, klein = 1e300;
  for (const Band& b : bs)
    if (b.gegeben) {
      gross = std::max({gross, b.e1, b.e2});
      klein = std::min({klein, b.e1, b.e2});
    }
  if (gross > -1e300) groesster_text_ = Text(gross);
  if (klein < 0) kleinster_text_ = Text(klein);
}

void Figur::Auslegen(int n, const ErddruckBand* baender) {
  const std::vector<Band> bs = Baender_Sammeln(n, baender);
  const auto [erster, letzter] = Gegebene_Grenzen(bs);
  if (!bs.empty()) fuss_ = bs.back().z2;
  Extreme_Bestimmen(bs);
  Verlauf v;
  int gezeichnet = 0;
  double e_p = 0, s_p = 0, z_p = 0;  // step-line reference: last band of nonzero height

  for (int i = 0; i < static_cast<int>(bs.size()); ++i) {
    const Band& b = bs[i];
    if (!b.gegeben) {
      Punkte_Allein(v, bs, i);
      Symbolspalte(b);
      v.luecken.push_back({b.z1, b.z2});
      // (the depths of the marks below stay those of the bands)
      if (gezeichnet > 0) v.versatz += b.z2 - b.z1;
      continue;
    }
    const double dz = b.z2 - b.z1;
    // Where bands without ordinates part the figure, it breaks: no line runs across them, the
    // piece above ends and the one below begins as the figure's foot and head do.
    const Bandstelle s{i, gezeichnet == 0, i == letzter, Nach_Luecke(bs, i, erster),
                       Vor_Luecke(bs, i, letzter)};
    if (s.erstes) v.z_erste = kopf_ = b.z1;

    Abschnitte_Fortschreiben(v, b, s.nach_luecke);
    const int band_vz = b.e2 >= 0 ? 1 : -1;

    Flaechen(b, bs);

    if (s.erstes || s.nach_luecke || !vorzeichen_stil_) {
      Linie_Zur_Spalte(b.e1, b.z1);
      Richtungszeichen(b, band_vz);
    }

    if (!vorzeichen_stil_) {
      Werte_Beschriften(v, bs, s);
    } else if (s.erstes || s.nach_luecke) {
      v.beschriftet.push_back(b.z1);
      if (Beschriftung(b.z1 + k_, Unten() ? 0 : 2, b.e1, b.z1, b.z1)) v.werte.push_back({b.z1, Text(b.e1)});
    } else {
      Sprung_Oder_Knick(v, bs, i);
    }
    v.grenzen.push_back({b.z1, b.e1});
    v.grenzen.push_back({b.z2, b.e2});
    // The bottom's value, unless written already where the figure runs level to it (or at the
    // same depth: a single band of no height).
    if (vorzeichen_stil_ && (s.letztes || s.vor_luecke)) {
      if (Geschrieben(v, b.z2, Text(b.e2)) ||
          Beschriftung(b.z2 - k_, Unten() ? 2 : 0, b.e2, b.z2, b.z2, s.letztes))
        v.werte.push_back({b.z2, Text(b.e2)});
      v.beschriftet.push_back(b.z2);
    }
    if (s.vor_luecke) Linie_Zur_Spalte(b.e2, b.z2);

    if (!s.erstes && !s.nach_luecke) Stufenlinien(b, e_p, s_p, z_p);
    if (s.erstes || s.nach_luecke || R4(dz) != 0) {
      e_p = b.e2;
      s_p = b.s2;
      z_p = b.z2;
    }
    v.e_last = b.e2;
    v.z_last = b.z2;
    v.versatz += dz;
    ++gezeichnet;
  }
  if (gezeichnet > 0) Abschliessen(v, n, baender, e_p, z_p);
  Luecken_Beschriften(bs);
}

bool Figur::Extrem_Erreicht(Verlauf& v, double e) const {
  const std::string t = Text(e);
  bool ja = false;
  if (t == groesster_text_ && !v.groesster_gesehen) ja = v.groesster_gesehen = true;
  if (t == kleinster_text_ && !v.kleinster_gesehen) ja = v.kleinster_gesehen = true;
  return ja;
}

void Figur::Werte_Beschriften(Verlauf& v, const std::vector<Band>& bs, const Bandstelle& s) const {
  const Band& b = bs[std::size_t(s.i)];
  const double dz = b.z2 - b.z1;
  // A value is written once where the figure does not jump: the band's top value as written
  // already (the bottom label of the band above, or a stretch from it on which the figure
  // reads the same), or its own top label; a band level as printed (its bottom reads as its
  // top written) gets no second label, and the value is carried on to the band below.
  std::string oben_text;
  if (!std::isnan(v.unten_z) && Round_To_Decimals(b.z1 - v.unten_z, 2) == 0 && Text(b.e1) == v.unten_text)
    oben_text = v.unten_text;
  v.unten_z = std::nan("");
  // The head's and the foot's values, both of a jump and the extremes (where first reached)
  // must be written; where a band is too short for them they stand beyond its lines.
  const Band* naechstes = nullptr;
  for (int j = s.i + 1; j < static_cast<int>(bs.size()) && !naechstes; ++j)
    if (bs[j].gegeben) naechstes = &bs[j];
  const bool stufe_oben = !s.erstes && !s.nach_luecke && Round_To_Decimals(b.z1 - v.z_last, 2) == 0;
  const bool stufe_unten = s.i + 1 < static_cast<int>(bs.size()) && naechstes == &bs[std::size_t(s.i) + 1] &&
                           Round_To_Decimals(naechstes->z1 - b.z2, 2) == 0;
  if (stufe_oben && Springt(v.e_last, b.e1, true)) stufen_.push_back(b.z1);
  // A band whose ends the table prints at one depth reads there as a step: where its values read
  // apart, its upper one stands over its top line (the foot of the band above) and its lower one
  // under its bottom line.
  if (!s.erstes && !s.letztes && !s.nach_luecke && !s.vor_luecke && Kurz(b)) {
    stufen_.push_back(b.z1);
    Extrem_Erreicht(v, b.e1);
    Extrem_Erreicht(v, b.e2);
    if (oben_text.empty()) Beschriftung(b.z1 - k_, 2, b.e1, std::nan(""), b.z1);
    if (Beschriftung(b.z2 + k_, 0, b.e2, b.z2, b.z2)) {
      v.unten_z = b.z2;
      v.unten_text = Text(b.e2);
    }
    return;
  }
  const bool pflicht_oben = Extrem_Erreicht(v, b.e1) || s.erstes || Springt(v.e_last, b.e1, stufe_oben);
  const bool pflicht_unten = Extrem_Erreicht(v, b.e2) || s.letztes ||
                             (naechstes && Springt(b.e2, naechstes->e1, stufe_unten)) ||
                             (stufe_unten && Kurz(*naechstes));
  auto anker = [](bool pflicht, double z) { return pflicht ? z : std::nan(""); };
  bool unten = false, oben_versucht = false;
  if (dz > h2_) {
    const bool hoch = dz > 2 * (k_ + t_);
    if (hoch || b.e2 < b.e1) {
      if (oben_text.empty() && Beschriftung(b.z1 + k_, 0, b.e1, b.z1, anker(pflicht_oben, b.z1)))
        oben_text = Text(b.e1);
      oben_versucht = true;
      unten = hoch || b.e1 < b.e2;
    } else if (b.e1 < b.e2) {
      unten = true;
    }
  }
  if (!oben_versucht && oben_text.empty() && pflicht_oben && Beschriftung(b.z1 + k_, 0, b.e1, b.z1, b.z1))
    oben_text = Text(b.e1);
  if ((unten || pflicht_unten) && Text(b.e2) != oben_text &&
      Beschriftung(b.z2 - k_, 2, b.e2, b.z2, anker(pflicht_unten, b.z2), s.letztes))
    oben_text = Text(b.e2);
  else if (pflicht_unten && Text(b.e2) == oben_text)
    Vertreten(b.z2 - k_, 2, oben_text, b.z2, s.letztes);
  if (!oben_text.empty() && Text(b.e2) == oben_text) {
    v.unten_z = b.z2;
    v.unten_text = oben_text;
  }
}

void Figur::Abschliessen(Verlauf& v, int n, const ErddruckBand* baender, double e_p, double z_p) const {
  Linie_Zur_Spalte(e_p, z_p);
  if (stil_ == 1 || stil_ == 7) Pfeilkopf(z_p);
  if (vorzeichen_stil_) {
    Abschnitt_Extreme(v);
    // A result curve over the depth (style 3: forces, reinforcement, eccentricities) writes its
    // head, foot, extremes and jumps; a kink of it is no value the page explains.
    if (stil_ != 3) Knicke_Beschriften(v);
    Vorzeichen_Kreise(v, n, baender);
  }
}

void Figur::Punkte_Allein(Verlauf& v, const std::vector<Band>& bs, int i) const {
  const Band& b = bs[std::size_t(i)];
  const double leer = a_->leer_marke;
  const int n = static_cast<int>(bs.size());
  auto schreiben = [&](double z, double e) {
    Linie_Zur_Spalte(e, z);
    v.beschriftet.push_back(z);
    if (Beschriftung(z + k_, Unten() ? 0 : 2, e, z, z)) v.werte.push_back({z, Text(e)});
  };
  // The top's value: unless the band above is drawn (written as its foot).
  if (b.e1 != leer && !(i > 0 && bs[std::size_t(i) - 1].gegeben)) schreiben(b.z1, b.e1);
  // The bottom's value: unless the band below is drawn (written as its head) or begins with it
  // (written as its top).
  const Band* nach = i + 1 < n ? &bs[std::size_t(i) + 1] : nullptr;
  const bool unten_dort = nach && (nach->gegeben || (nach->e1 != leer && nach->z1 == b.z2 && Text(nach->e1) == Text(b.e2)));
  if (b.e2 != leer && !unten_dort && !(Flach(b) && b.e1 != leer && Text(b.e1) == Text(b.e2))) schreiben(b.z2, b.e2);
}

void Figur::Luecken_Beschriften(const std::vector<Band>& bs) const {
  const double th = std::fabs(t_);
  for (const Luecke& l : Luecken(bs)) Beschriftung((l.z1 + l.z2) / 2 - th / 2, t_ >= 0 ? 0 : 2, l.text);
}

}  // namespace figur

Figurlayout Erddruck_Figur_Auslegen(const ErddruckAnteil* anteil, int n, const ErddruckBand* baender, double faktor,
                                    int dezimalen, int seite, double x0, double ausdehnung, double c, double t, double u,
                                    double m, ErddruckGrafikOptionen optionen, bool zuege,
                                    const std::vector<DepthLevel>& marken) {
  Figurlayout bild;
  if (!anteil || n < 1 || !baender || Round_To_Decimals(faktor, 3) <= 0) return bild;
  figur::Figur f(anteil, faktor, dezimalen, seite, x0, ausdehnung, c, t, u, m, optionen, bild, zuege);
  f.Marken_Teile(marken);
  f.Kopf_Freihalten();
  f.Auslegen(n, baender);
  f.Beschriftungen_Auslegen();
  return bild;
}

void Draw_Erddruck_Figur(const ErddruckAnteil* anteil, int n, const ErddruckBand* baender,
                         double faktor, int dezimalen, int seite, double x0, double ausdehnung,
                         double c, double t, double u, double m, ErddruckGrafikOptionen optionen,
                         const std::vector<DepthLevel>& marken) {
  // The figure laid out once, then drawn from its layout.
  Figurlayout_Zeichnen(Erddruck_Figur_Auslegen(anteil, n, baender, faktor, dezimalen, seite, x0, ausdehnung, c, t, u,
                                               m, optionen, true, marken));
}

double Erddruck_Figur_Seitenspalte(const ErddruckAnteil* anteil, int n, const ErddruckBand* baender, double faktor,
                                   int dezimalen, int seite, double ausdehnung, double c, double t, double u, double m,
                                   ErddruckGrafikOptionen optionen) {
  return Erddruck_Figur_Auslegen(anteil, n, baender, faktor, dezimalen, seite, 0.0, ausdehnung, c, t, u, m, optionen, false)
      .seitenspalte;
}

double Erddruck_Figur_Beschriftungsbreite(const ErddruckAnteil* anteil, int n, const ErddruckBand* baender,
                                          int dezimalen, double texthoehe) {
  double breite = 0;
  if (!anteil || !baender) return breite;
  std::vector<figur::Band> bs;  // (whether each band has ordinates, for the texts of those without)
  for (int i = 0; i < n; ++i) {
    const std::pair<double, double> e = figur::Hauptpaar(baender[i], anteil->stil);
    for (double w : {e.first, e.second})
      if (w != anteil->leer_marke)
        breite =
            std::max(breite, Drawing_Text_Width(figur::Wert_Text(anteil, dezimalen, w).c_str(), texthoehe));
    figur::Band b{};
    b.z1 = baender[i].z_oben;
    b.z2 = baender[i].z_unten;
    b.gegeben = e.first != anteil->leer_marke && e.second != anteil->leer_marke;
    if (!b.gegeben) b.leer_text.assign(baender[i].leer_text, strnlen(baender[i].leer_text, sizeof baender[i].leer_text));
    bs.push_back(b);
  }
  // (a stretch's text stands beyond its column of band symbols at the axis, which reaches further
  // than the figure where its ordinates are small)
  for (const figur::Luecke& l : figur::Luecken(bs))
    breite = std::max(breite, figur::Band_Symbol_Laenge + figur::Band_Symbol_Luft +
                                  Drawing_Text_Width(l.text.c_str(), texthoehe));
  return breite;
}
