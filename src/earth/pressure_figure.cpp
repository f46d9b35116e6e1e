// Drawing of one earth-pressure figure into the current report drawing.
#include "earth/pressure_figure.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/depth_placement.h"
#include "base/plane_geometry.h"
#include "base/polygon_centroid.h"
#include "base/report_format.h"
#include "base/rounding.h"
#include "base/string_tools.h"
#include "base/value_sort.h"
#include "earth/figure_layout.h"
#include "markup/graphics_writer.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
// Room (cm) between a sign circle and the axis on one side, the figure's edge on the other.
constexpr double Kreis_Luft = 0.05;

// Colour values of the figure are packed r | g << 8 | b << 16 as the plot colour takes them.
constexpr int Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

enum Rolle { POS_AUSSEN = 0, NEG_AUSSEN = 1, POS_INNEN = 2, NEG_INNEN = 3 };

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

// One band after clipping, ordinates already times the factor.
struct Band {
  double z1, z2;
  double e1, e2, s1, s2;
  bool gegeben;
  int mindest;
  std::string leer_text;  // without ordinates: why (see ErddruckBand), or empty
};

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

struct Abschnitt {  // a run of bands of one sign, drawn without a break
  double laenge, extrem, versatz;
  int vorzeichen;
  double anfang;  // depth of its top
};

struct Knick {
  double aenderung, z, e;
};

// What the walk down the bands of a figure gathers for the marks drawn after it.
struct Verlauf {
  std::vector<Abschnitt> abschnitte;
  std::vector<double> beschriftet, spruenge;
  std::vector<Knick> knicke;
  std::vector<std::pair<double, double>> grenzen;  // boundary points (z, e) of the drawn bands
  std::vector<std::pair<double, double>> luecken;  // stretches (z1, z2) of bands without ordinates
  double versatz = 0;                              // length from the first drawn band's top
  double e_last = 0, z_last = 0;                   // jump reference: the last band
  double z_erste = 0;
  double knick_z = -1e100;
  // The values written at labelled depths (depth, text as written).
  std::vector<std::pair<double, std::string>> werte;
  // Styles other than 0, 3, 5: the value written for the last band's bottom (depth of the
  // bottom, text), if any: its own label, or one above on a stretch that reads the same.
  double unten_z = std::nan("");
  std::string unten_text;
};

class Figur {
 public:
  // The layout goes into `bild`; with `zuege` false only the texts and the size are recorded.
  Figur(const ErddruckAnteil* a, double faktor, int dezimalen, int seite, double x0, double ausdehnung,
        double c, double t, double u, double m, const ErddruckGrafikOptionen& o, Figurlayout& bild, bool zuege)
      : a_(a), faktor_(faktor), dezimalen_(dezimalen), seite_(seite), x0_(x0), ausdehnung_(ausdehnung), t_(t), u_(u), m_(m), o_(o),
        bild_(bild), zuege_(zuege) {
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

  // The walk down the bands: the figure's parts, lines and marks recorded, its value labels asked
  // for.
  void Auslegen(int n, const ErddruckBand* baender);
  void Marken_Teile(const std::vector<DepthLevel>& teile) { marken_teile_ = teile; }

  // The value labels asked for by the walk down the bands, laid out along the depth axis
  // (depth_placement.h) and recorded, with their leaders: each beside its own line where there
  // is room, else moved the least, or in the column beside the label column; and the width of
  // that column.
  void Beschriftungen_Auslegen() const;
  // The labels placed: of the labels asked for those not left out (`weg`, by their index in
  // marken_), in their order, each with the index of its label.
  struct Platzierung {
    std::vector<DepthText> texte;
    std::vector<std::size_t> marke;
  };
  Platzierung Platzieren(const std::vector<char>& weg) const;
  // The texts placed (by their place in `p`) that a reader cannot follow to their own lines, each
  // with how far (cm) it is from being followed: a text farther from its line than a leader
  // reaches, or of another depth than the foot's under the foot's line; two leaders of different
  // depths that run together (closer than Fuehrer_Abstand anywhere, unless the upper one leaves
  // its line upwards and the lower one downwards); a text in the column beside level with a line
  // or a level mark of another depth.
  std::vector<std::pair<std::size_t, double>> Unlesbar(const Platzierung& p) const;
  // Whether the label (its index in marken_) stands among lines too close to write each value at
  // its own: its line nearer than a label's room (its height and k on either side) to the line
  // of a value of another depth that must be written.
  bool Gedraengt(std::size_t i) const;
  // The room of the figure's value labels along the depth.
  DepthRoom Raum() const;
  // How far the labels placed run past that room (cm, 0: none; see Figurlayout::ueberlauf), into
  // the layout; `unlesbar` what Unlesbar found of them.
  void Ueberlauf_Messen(const Platzierung& p, const std::vector<std::pair<std::size_t, double>>& unlesbar) const;
  // The component's symbol at the head of the figure, written on the shallower side of the
  // window's top, its index reaching half a text height past it: no label goes there.
  void Kopf_Freihalten() const {
    const double h = Unten() ? o_.z_oben : o_.z_unten, th = std::fabs(t_);
    if (t_ >= 0)
      marken_.push_back({h - th, h + th / 2, std::string()});
    else
      marken_.push_back({h - th / 2, h + th, std::string()});
  }

 private:
  double X(double v) const { return x0_ + v * d_; }
  // The end of a horizontal line at the axis side of the value.
  double Innen(double v) const { return seite_ == 1 ? std::min(x0_, X(v)) : std::max(x0_, X(v)); }
  // The steps of the drawing, recorded (their numbers in `w` from the first on).
  void Zug(Figurzug::Art art, int n = 0, std::initializer_list<double> w = {}) const {
    if (!zuege_) return;
    Figurzug z;
    z.art = art;
    z.n = n;
    std::copy(w.begin(), w.end(), z.w);
    bild_.zuege.push_back(z);
  }
  void Linie(double x1, double z1, double x2, double z2) const { Zug(Figurzug::LINIE, 0, {x1, z1, x2, z2}); }
  void Text_Setzen(Figurtext t) const {
    bild_.texte.push_back(std::move(t));
    Zug(Figurzug::TEXT, static_cast<int>(bild_.texte.size()) - 1);
  }
  void Farbe(int rolle) const {
    farbe_jetzt_ = farbe_[rolle];
    Zug(Figurzug::FARBE, farbe_jetzt_);
  }
  void Schwarz() const {
    farbe_jetzt_ = Black_Plot_Colour();
    Zug(Figurzug::FARBE, farbe_jetzt_);
  }
  // A value label in the label column at depth z (typ 0: the text on the deeper side of z, 2:
  // on the shallower side), asked for: Beschriftungen_Auslegen places it. The same number asked
  // for already there, for the same line, is written once. `linie` is the depth of its value
  // line, `anker` that of a value that must be written (the head's, the foot's, an extreme,
  // either value of a jump): its own line. Every label asked for is written (moved, or in the
  // column beside); returns true.
  // The foot's value (`fuss`) is written once with the label right above it only: where another
  // value stands between them, the foot's own stands under it (no other depth's value reads as
  // the foot's).
  bool Beschriftung(double z, int typ, double wert, double linie = std::nan(""), double anker = std::nan(""),
                    bool fuss = false) const {
    return Beschriftung(z, typ, Text(wert), linie, anker, fuss);
  }
  bool Beschriftung(double z, int typ, const std::string& text, double linie = std::nan(""),
                    double anker = std::nan(""), bool fuss = false) const;
  // A value that must be written at z (its line `linie`; typ as above; `fuss`: the foot's) where
  // the band above runs level to it from the last label of the same text: that label stands for
  // it, and it is written only where that one is left out (see Beschriftungen_Auslegen).
  void Vertreten(double z, int typ, const std::string& text, double linie, bool fuss) const;
  void Linie_Zur_Spalte(double v, double z) const {
    linien_.push_back(z);
    Linie(Innen(v), z, xl_, z);
  }
  // Whether drawn band i follows, or precedes, a stretch of bands without ordinates between
  // drawn bands: the figure breaks there.
  static bool Nach_Luecke(const std::vector<Band>& bs, int i, int erster) {
    return i > erster && !bs[std::size_t(i) - 1].gegeben;
  }
  static bool Vor_Luecke(const std::vector<Band>& bs, int i, int letzter) {
    return i < letzter && !bs[std::size_t(i) + 1].gegeben;
  }
  // The stretches of bands without ordinates that say why they have none: that text beside
  // each, in the label column at its middle.
  void Luecken_Beschriften(const std::vector<Band>& bs) const;
  // A value at an end of band i (without ordinates) that no drawn band shares: a point of the
  // figure alone between stretches without ordinates (or at the figure's head or foot), its head
  // and foot at once. It is written at its own depth, with its value line, as a piece's head is.
  void Punkte_Allein(Verlauf& v, const std::vector<Band>& bs, int i) const;
  bool Unten() const { return o_.z_nach_unten == 2; }

  std::vector<Band> Baender_Sammeln(int n, const ErddruckBand* baender) const;
  // One part of the band between the axis and the line w1 -> w2; returns whether one was drawn.
  bool Teil(const Band& b, double w1, double w2, int vorzeichen, int muster, int fuellfarbe, int kantenfarbe);
  void Flaechen(const Band& b, const std::vector<Band>& bs);
  // The minimum mark of band b, whose part last drawn (of sign `vorzeichen`) has its centroid at
  // (cx, cz): there where the letter stands clear of the part's lines (the band's top and bottom,
  // the axis, the figure's edges); else moved the least to where it does, in its own band or in
  // another drawn band (then tied to its band by a leader), or, where the figure is nowhere wide
  // enough, beside the figure's edge, short of the label column's texts. (A band too thin for it
  // right under a band whose letter is written, or right over a band with the mark, has none of
  // its own.) No letter meets another.
  void Mindestzeichen(const Band& b, const std::vector<Band>& bs, int vorzeichen, double cx, double cz) const;
  void Richtungszeichen(const Band& b, int vorzeichen) const;
  void Pfeilkopf(double z) const {
    Linie(x0_, z, x0_ + 0.1 * u_ * d_, z + 0.05 * m_);
    Linie(x0_, z, x0_ + 0.1 * u_ * d_, z - 0.05 * m_);
  }
  void Symbolspalte(const Band& b) const;
  void Stufenlinien(const Band& b, double e_p, double s_p, double z_p) const;
  bool Sprungtest(double aenderung) const {
    return Round_To_Decimals(std::fabs(aenderung), 2) != 0 && std::fabs(aenderung) > 0.05 * std::fabs(ausdehnung_);
  }
  static bool Flach(const Band& b) { return Round_To_Decimals(b.z2 - b.z1, 2) == 0; }
  // A step the figure draws at one depth, from `vor` to `nach`, whose values are both written:
  // one whose labels tell them apart, however small, or a jump (where both read the same, it is
  // written once).
  bool Stufe(double vor, double nach) const { return Text(vor) != Text(nach) || Sprungtest(nach - vor); }
  double Eh_Bei(int n, const ErddruckBand* baender, double z) const;
  // The band in the sign segments of the walk.
  // (neu: the band begins a new piece of the figure, after a stretch without ordinates)
  static void Abschnitte_Fortschreiben(Verlauf& v, const Band& b, bool neu);
  // Signed styles, a band after the first: a jump at its top, a jump within a band of no
  // height, or a kink of the drawn figure at its top (kept for later).
  void Sprung_Oder_Knick(Verlauf& v, const std::vector<Band>& bs, int i) const;
  // Signed styles: whether the value `text` is written at a labelled depth from which the figure
  // runs level (as printed) to z, or at z itself (a band of no height): an extreme, a kink or the
  // bottom there would write it once more.
  bool Geschrieben(const Verlauf& v, double z, const std::string& text) const;
  // Signed styles: the extremes of the sign segments.
  void Abschnitt_Extreme(Verlauf& v) const;
  // Signed styles: the sign circles of the segments, clear of the value lines drawn and of the
  // texts set (the minimum letter).
  void Vorzeichen_Kreise(const Verlauf& v, int n, const ErddruckBand* baender) const;
  // Signed styles: the strongest kinks, where room is left for their labels.
  void Knicke_Beschriften(Verlauf& v) const;

  const ErddruckAnteil* a_;
  double faktor_;
  int dezimalen_;
  int seite_;
  double x0_, ausdehnung_, t_, u_, m_;
  ErddruckGrafikOptionen o_;
  double d_, xl_, k_, h2_;
  int stil_;
  bool zweite_, vorzeichen_stil_;
  bool erde_ = false;  // drawn in the colours of earth pressure
  int muster_aussen_, muster_innen_;
  int farbe_[4];
  double letzte_flaeche_x_[4], letzte_flaeche_z_[4];
  int letzte_flaeche_n_ = 0, letzte_flaeche_vz_ = 0;
  Figurlayout& bild_;
  bool zuege_;
  mutable std::vector<double> mindestzeichen_;  // the bottoms of the bands whose minimum letter is written
  mutable double breiteste_text_ = -1;          // cm: the label column's widest text (-1: not measured yet)
  struct Marke {
    double oben, unten;  // depth range of the label's text at its own place
    std::string text;    // (empty: the component's symbol)
    double linie = std::nan("");  // the depth of its own line
    int farbe = 0;                // the colour in force where the walk asked for it
    // What it is, for the labels a crowded figure leaves out: 0 a value that need not be written,
    // 1 one that must (either value of a step or jump), 2 an extreme, 3 the head's or the foot's
    // (never left out).
    int rang = 0;
    // The label that stands for it (its index; -1: none, it is written): see Vertreten.
    int vertreter = -1;
  };
  // The colour last set by the figure (a label is written in the colour in force where the
  // walk asks for it: that of the part drawn before it).
  mutable int farbe_jetzt_ = Black_Plot_Colour();
  mutable std::vector<Marke> marken_;  // the labels asked for, and the symbol's room
  mutable std::vector<double> linien_;  // depths of the value lines to the label column
  mutable std::vector<double> stufen_;  // depths of the steps whose two values are written
  // The figure's foot line: the bottom of its last band (NaN before the walk). No value but the
  // foot's stands under it.
  double fuss_ = std::nan("");
  // The depth of the figure's head (its first drawn band's top; NaN before the walk).
  double kopf_ = std::nan("");
  // The figure's largest and smallest value as written (the smallest where negative; empty: none).
  std::string groesster_text_, kleinster_text_;
  // The parts of the diagram's level marks, each with its mark's depth (a value away from its place
  // stands level with none of another depth; the head's and the foot's values at a mark are
  // never left out).
  std::vector<DepthLevel> marken_teile_;
  // The label whose room a text starting at depth `oben` would meet, if any.
  const Marke* Trifft(double oben) const;
  // The top of a label's text written for depth z (typ as for Beschriftung), before it moves.
  double Oben(double z, int typ) const;
  // A value's label as written.
  std::string Text(double wert) const;
  mutable std::unordered_map<std::uint64_t, std::string> texte_;  // the labels formatted, by value
};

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

std::string Figur::Text(double wert) const {
  // (the walk asks for the text of one value many times: it is formatted once, by the value's
  // bits, so that -0 keeps its own text)
  const std::uint64_t schluessel = std::bit_cast<std::uint64_t>(wert);
  auto it = texte_.find(schluessel);
  if (it == texte_.end()) it = texte_.emplace(schluessel, Wert_Text(a_, dezimalen_, wert / faktor_)).first;
  return it->second;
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
    const bool getrennt = !std::isnan(eigene) && std::any_of(dazwischen.begin(), dazwischen.end(), [&](double l) {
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
  int rang = std::isnan(anker) ? 0 : 1;
  if (rang > 0 && (text == groesster_text_ || text == kleinster_text_)) rang = 2;
  // (the head's value, the first asked for at its line, and the foot's, where they stand at a level
  // mark of the diagram, or at the window's ends: a figure that begins or ends among the others'
  // lines, a strip's, may leave them out as any other)
  const bool kopf = !std::isnan(eigene) && eigene == kopf_ &&
                    std::none_of(marken_.begin(), marken_.end(), [&](const Marke& m) { return m.linie == kopf_; });
  const bool markiert = !std::isnan(eigene) && (std::fabs(eigene - o_.z_oben) < 0.005 || std::fabs(eigene - o_.z_unten) < 0.005 ||
                                                std::any_of(marken_teile_.begin(), marken_teile_.end(),
                                                            [&](const DepthLevel& l) { return std::fabs(eigene - l.line) < 0.005; }));
  if ((fuss || kopf) && markiert) rang = 3;
  marken_.push_back({oben, oben + th, text, eigene, farbe, rang});
  return true;
}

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
    if (std::fabs(mitte - d.line) > weit + Leader_Spiel * cm) melden(i, (std::fabs(mitte - d.line) - weit) / cm);
    if (!std::isnan(fuss_) && std::fabs(d.line - fuss_) > 1e-9 && mitte > fuss_) melden(i, (mitte - fuss_) / cm);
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
        if (std::fabs(z - d.line) > 1e-9 && z > d.top && z < d.top + th) melden(i, std::min(z - d.top, d.top + th - z) / cm);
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
    return m.rang > 0 && !std::isnan(m.linie) && std::fabs(m.linie - l) > 1e-9 && std::fabs(m.linie - l) < raum;
  });
}

void Figur::Ueberlauf_Messen(const Platzierung& p, const std::vector<std::pair<std::size_t, double>>& unlesbar) const {
  const double th = std::fabs(t_), bis = Raum().bottom;
  double ueber = 0;
  for (const DepthText& d : p.texte) ueber = std::max(ueber, (d.top + th - bis) / std::fabs(m_));
  for (const DepthText& d : p.texte)
    if (!std::isnan(d.line))
      ueber = std::max(ueber, (std::fabs(d.top + th / 2 - d.line) - Leader_Hoechstens * std::fabs(m_)) / std::fabs(m_));
  for (const auto& [i, wie_weit] : unlesbar) ueber = std::max(ueber, wie_weit);
  bild_.ueberlauf = ueber;
}

void Figur::Beschriftungen_Auslegen() const {
  const double th = std::fabs(t_);
  std::vector<char> weg(marken_.size(), 0);
  Platzierung p = Platzieren(weg);
  const std::vector<std::pair<std::size_t, double>> unlesbar = Unlesbar(p);
  // (the room the figure's values need, all of them written: the diagram grows where that helps)
  Ueberlauf_Messen(p, unlesbar);
  // Where a reader cannot follow every value to its line, the figure writes fewer and says so
  // (Figurlayout::ausgelassen). Of the values among lines too close for each to stand at its own
  // (Gedraengt), but the head's and the foot's, it takes back what reads: first all are left out,
  // then they are written again line by line (both values of a step together), the extremes
  // first, then the lines farthest from the others, down the page, each only where the values
  // then written read no worse (no text at fault that was not before).
  const auto fehler = [&](const Platzierung& q) {
    std::vector<std::size_t> aus;
    for (const auto& [i, wie_weit] : Unlesbar(q)) aus.push_back(q.marke[i]);
    std::sort(aus.begin(), aus.end());
    return aus;
  };
  if (!unlesbar.empty()) {
    std::vector<std::vector<std::size_t>> gruppen;  // the labels of a line that may be left out
    for (std::size_t k = 0; k < marken_.size(); ++k) {
      const Marke& m = marken_[k];
      if (m.text.empty() || m.rang >= 3 || !Gedraengt(k)) continue;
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
        if (m.rang > 0 && !std::isnan(m.linie) && std::fabs(m.linie - l) > 1e-9) d = std::min(d, std::fabs(m.linie - l));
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
    if (!gruppen.empty()) {
      p = Platzieren(weg);
      std::vector<std::size_t> vorher = fehler(p);
      for (const std::vector<std::size_t>& g : gruppen) {
        for (std::size_t k : g) weg[k] = 0;
        Platzierung q = Platzieren(weg);
        std::vector<std::size_t> jetzt = fehler(q);
        if (std::includes(vorher.begin(), vorher.end(), jetzt.begin(), jetzt.end())) {
          p = std::move(q);
          vorher = std::move(jetzt);
        } else {
          for (std::size_t k : g) weg[k] = 1;
        }
      }
      for (const std::vector<std::size_t>& g : gruppen)
        for (std::size_t k : g) bild_.ausgelassen = bild_.ausgelassen || weg[k];
    }
    bild_.unlesbar = !fehler(p).empty();
  }
  for (const DepthText& d : p.texte)
    bild_.tiefster = std::isnan(bild_.tiefster) ? d.top + th : std::max(bild_.tiefster, d.top + th);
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

void Figur::Auslegen(int n, const ErddruckBand* baender) {
  const std::vector<Band> bs = Baender_Sammeln(n, baender);
  const auto [erster, letzter] = Gegebene_Grenzen(bs);
  if (!bs.empty()) fuss_ = bs.back().z2;

  // The largest and the smallest value of the figure as written (the smallest where negative).
  std::string& groesster_text = groesster_text_;
  std::string& kleinster_text = kleinster_text_;
  bool groesster_gesehen = false, kleinster_gesehen = false;
  {
    double gross = -1e300, klein = 1e300;
    for (const Band& b : bs)
      if (b.gegeben) {
        gross = std::max({gross, b.e1, b.e2});
        klein = std::min({klein, b.e1, b.e2});
      }
    if (gross > -1e300) groesster_text = Text(gross);
    if (klein < 0) kleinster_text = Text(klein);
  }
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
    const bool erstes = gezeichnet == 0;
    const bool letztes = i == letzter;
    // Where bands without ordinates part the figure, it breaks: no line runs across them, the
    // piece above ends and the one below begins as the figure's foot and head do.
    const bool nach_luecke = Nach_Luecke(bs, i, erster), vor_luecke = Vor_Luecke(bs, i, letzter);
    if (erstes) v.z_erste = kopf_ = b.z1;

    Abschnitte_Fortschreiben(v, b, nach_luecke);
    const int band_vz = b.e2 >= 0 ? 1 : -1;

    Flaechen(b, bs);

    if (erstes || nach_luecke || !vorzeichen_stil_) {
      Linie_Zur_Spalte(b.e1, b.z1);
      Richtungszeichen(b, band_vz);
    }

    if (!vorzeichen_stil_) {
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
      for (int j = i + 1; j < static_cast<int>(bs.size()) && !naechstes; ++j)
        if (bs[j].gegeben) naechstes = &bs[j];
      auto extrem = [&](double e) {
        const std::string t = Text(e);
        bool ja = false;
        if (t == groesster_text && !groesster_gesehen) ja = groesster_gesehen = true;
        if (t == kleinster_text && !kleinster_gesehen) ja = kleinster_gesehen = true;
        return ja;
      };
      // A step at one depth whose values read apart, or a jump beyond a stretch without ordinates.
      auto springt = [&](double vor, double nach, bool stufe) {
        return Text(vor) != Text(nach) && (stufe || Sprungtest(nach - vor));
      };
      const bool stufe_oben = !erstes && !nach_luecke && Round_To_Decimals(b.z1 - v.z_last, 2) == 0;
      const bool stufe_unten = i + 1 < static_cast<int>(bs.size()) && naechstes == &bs[std::size_t(i) + 1] &&
                               Round_To_Decimals(naechstes->z1 - b.z2, 2) == 0;
      // A band whose ends the table prints at one depth (shorter than its last printed decimal)
      // reads there as a step: where its values read apart, its upper one stands over its top
      // line (the foot of the band above) and its lower one under its bottom line.
      auto kurz = [&](const Band& c) {
        return c.z2 > c.z1 && Round_To_Decimals(c.z1, 2) == Round_To_Decimals(c.z2, 2) &&
               Text(c.e1) != Text(c.e2);
      };
      if (stufe_oben && springt(v.e_last, b.e1, true)) stufen_.push_back(b.z1);
      if (!erstes && !letztes && !nach_luecke && !vor_luecke && kurz(b)) {
        stufen_.push_back(b.z1);
        extrem(b.e1);
        extrem(b.e2);
        if (oben_text.empty()) Beschriftung(b.z1 - k_, 2, b.e1, std::nan(""), b.z1);
        if (Beschriftung(b.z2 + k_, 0, b.e2, b.z2, b.z2)) {
          v.unten_z = b.z2;
          v.unten_text = Text(b.e2);
        }
      } else {
        const bool pflicht_oben = extrem(b.e1) || erstes || springt(v.e_last, b.e1, stufe_oben);
        const bool pflicht_unten = extrem(b.e2) || letztes ||
                                   (naechstes && springt(b.e2, naechstes->e1, stufe_unten)) ||
                                   (stufe_unten && kurz(*naechstes));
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
        if (!oben_versucht && oben_text.empty() && pflicht_oben &&
            Beschriftung(b.z1 + k_, 0, b.e1, b.z1, b.z1))
          oben_text = Text(b.e1);
        if ((unten || pflicht_unten) && Text(b.e2) != oben_text &&
            Beschriftung(b.z2 - k_, 2, b.e2, b.z2, anker(pflicht_unten, b.z2), letztes))
          oben_text = Text(b.e2);
        else if (pflicht_unten && Text(b.e2) == oben_text)
          Vertreten(b.z2 - k_, 2, oben_text, b.z2, letztes);
        if (!oben_text.empty() && Text(b.e2) == oben_text) {
          v.unten_z = b.z2;
          v.unten_text = oben_text;
        }
      }
    } else if (erstes || nach_luecke) {
      v.beschriftet.push_back(b.z1);
      if (Beschriftung(b.z1 + k_, Unten() ? 0 : 2, b.e1, b.z1, b.z1)) v.werte.push_back({b.z1, Text(b.e1)});
    } else {
      Sprung_Oder_Knick(v, bs, i);
    }
    v.grenzen.push_back({b.z1, b.e1});
    v.grenzen.push_back({b.z2, b.e2});
    // The bottom's value, unless written already where the figure runs level to it (or at the
    // same depth: a single band of no height).
    if (vorzeichen_stil_ && (letztes || vor_luecke)) {
      if (Geschrieben(v, b.z2, Text(b.e2)) ||
          Beschriftung(b.z2 - k_, Unten() ? 2 : 0, b.e2, b.z2, b.z2, letztes))
        v.werte.push_back({b.z2, Text(b.e2)});
      v.beschriftet.push_back(b.z2);
    }
    if (vor_luecke) Linie_Zur_Spalte(b.e2, b.z2);

    if (!erstes && !nach_luecke) Stufenlinien(b, e_p, s_p, z_p);
    if (erstes || nach_luecke || R4(dz) != 0) {
      e_p = b.e2;
      s_p = b.s2;
      z_p = b.z2;
    }
    v.e_last = b.e2;
    v.z_last = b.z2;
    v.versatz += dz;
    ++gezeichnet;
  }
  if (gezeichnet > 0) {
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
  Luecken_Beschriften(bs);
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

}  // namespace

void Draw_Band_Symbol(int seite, double x, double z, double u, double m) {
  double ps[7] = {0, 10, 5, 11, 5, 0, 4};
  double qs[7] = {0, 11.5, 11.5, 20, 20, 9, 9};
  Rotate_Points(ps, qs, 7, 0, 0, seite != 0 ? Pi / 2 : -Pi / 2, 1);
  for (int i = 0; i < 7; ++i) {
    ps[i] = x + 0.02 * u * ps[i];
    qs[i] = z + 0.02 * m * qs[i];
  }
  Draw_Group_Begin();
  Draw_Fill_Pattern(0);
  Draw_Filled_Polygon_If_Patterns(7, ps, qs);
  Draw_Polyline(-7, ps, qs);
  Draw_Group_End();
}

Figurlayout Erddruck_Figur_Auslegen(const ErddruckAnteil* anteil, int n, const ErddruckBand* baender, double faktor,
                                    int dezimalen, int seite, double x0, double ausdehnung, double c, double t, double u,
                                    double m, ErddruckGrafikOptionen optionen, bool zuege,
                                    const std::vector<DepthLevel>& marken) {
  Figurlayout bild;
  if (!anteil || n < 1 || !baender || Round_To_Decimals(faktor, 3) <= 0) return bild;
  Figur f(anteil, faktor, dezimalen, seite, x0, ausdehnung, c, t, u, m, optionen, bild, zuege);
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
  std::vector<Band> bs;  // (whether each band has ordinates, for the texts of those without)
  for (int i = 0; i < n; ++i) {
    const std::pair<double, double> e = Hauptpaar(baender[i], anteil->stil);
    for (double w : {e.first, e.second})
      if (w != anteil->leer_marke) breite = std::max(breite, Drawing_Text_Width(Wert_Text(anteil, dezimalen, w).c_str(), texthoehe));
    Band b{};
    b.z1 = baender[i].z_oben;
    b.z2 = baender[i].z_unten;
    b.gegeben = e.first != anteil->leer_marke && e.second != anteil->leer_marke;
    if (!b.gegeben) b.leer_text.assign(baender[i].leer_text, strnlen(baender[i].leer_text, sizeof baender[i].leer_text));
    bs.push_back(b);
  }
  // (a stretch's text stands beyond its column of band symbols at the axis, which reaches further
  // than the figure where its ordinates are small)
  for (const Luecke& l : Luecken(bs))
    breite = std::max(breite, Band_Symbol_Laenge + Band_Symbol_Luft + Drawing_Text_Width(l.text.c_str(), texthoehe));
  return breite;
}
