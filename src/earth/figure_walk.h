// One earth-pressure figure being laid out (see pressure_figure.h), as its two passes share it:
// the walk down its bands (pressure_figure.cpp) records its parts, lines and marks (the band
// fills, the minimum marks, the sign circles) and asks for its value labels; the label placer
// (figure_labels.cpp) lays those labels out along the depth axis, leaves crowded values out and
// takes them back, and writes the texts with their leaders. Both write into the figure's layout
// record (figure_layout.h). Used by those two sources alone.
//
// World units as in pressure_figure.h: x in ordinate units (kN/m²), z in depth (m).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/depth_placement.h"
#include "base/rounding.h"
#include "earth/diagram_options.h"
#include "earth/figure_layout.h"
#include "earth/pressure_components.h"
#include "markup/graphics_writer.h"

namespace figur {

// The colours of a figure's parts: of either sign, of the outer and the inner figure.
enum Rolle { POS_AUSSEN = 0, NEG_AUSSEN = 1, POS_INNEN = 2, NEG_INNEN = 3 };

// One band after clipping, ordinates already times the factor.
struct Band {
  double z1, z2;
  double e1, e2, s1, s2;
  bool gegeben;
  int mindest;
  std::string leer_text;  // without ordinates: why (see ErddruckBand), or empty
};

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
  // Styles other than 0, 3, 5: whether the figure's largest and smallest value as written have
  // been reached (each must be written where first reached).
  bool groesster_gesehen = false, kleinster_gesehen = false;
};

// Where a drawn band stands in its figure: its index among the bands, whether it is the first
// drawn or the last with ordinates, and whether it follows or precedes a stretch of bands without
// ordinates between drawn bands (the figure breaks there).
struct Bandstelle {
  int i;
  bool erstes, letztes, nach_luecke, vor_luecke;
};

class Figur {
 public:
  // The layout goes into `bild`; with `zuege` false only the texts and the size are recorded.
  Figur(const ErddruckAnteil* a, double faktor, int dezimalen, int seite, double x0, double ausdehnung,
        double c, double t, double u, double m, const ErddruckGrafikOptionen& o, Figurlayout& bild,
        bool zuege);

  // The walk down the bands: the figure's parts, lines and marks recorded, its value labels asked
  // for.
  void Auslegen(int n, const ErddruckBand* baender);
  void Marken_Teile(const std::vector<DepthLevel>& teile) { marken_teile_ = teile; }

  // The value labels asked for by the walk down the bands, laid out along the depth axis
  // (depth_placement.h) and recorded, with their leaders: each beside its own line where there
  // is room, else moved the least, or in the column beside the label column; and the width of
  // that column.
  void Beschriftungen_Auslegen() const;
  // The component's symbol at the head of the figure, written on the shallower side of the
  // window's top, its index reaching half a text height past it: no label goes there.
  void Kopf_Freihalten() const;

 private:
  // What a label asked for is, for the labels a crowded figure leaves out (the higher, the later
  // left out): a value that need not be written; one that must (either value of a step or jump);
  // one of the last to be left out, taken back first: an extreme (the figure's largest or
  // smallest value, see Marke::extrem), the head's or the foot's of a figure that begins or ends
  // among the others' lines (a strip's); the head's or the foot's at a level mark or at the
  // window's ends, never left out.
  enum Rang { BELIEBIG = 0, PFLICHT = 1, ZULETZT = 2, NIE_WEG = 3 };
  // A label asked for.
  struct Marke {
    double oben, unten;           // depth range of the label's text at its own place
    std::string text;             // (empty: the component's symbol)
    double linie = std::nan("");  // the depth of its own line
    int farbe = 0;                // the colour in force where the walk asked for it
    int rang = BELIEBIG;          // what it is, for the labels a crowded figure leaves out (Rang)
    // The figure's largest or smallest value as written, where it must be written: taken back
    // whatever it makes unreadable.
    bool extrem = false;
    // The label that stands for it (its index; -1: none, it is written): see Vertreten.
    int vertreter = -1;
  };
  // The labels placed: of the labels asked for those not left out (`weg`, by their index in
  // marken_), in their order, each with the index of its label.
  struct Platzierung {
    std::vector<DepthText> texte;
    std::vector<std::size_t> marke;
  };

  // --- The drawing's steps, shared by the walk and the placer.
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
  bool Unten() const { return o_.z_nach_unten == 2; }
  // A value's label as written.
  std::string Text(double wert) const;

  // --- The labels asked for and their room (figure_labels.cpp).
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
  // The label whose room a text starting at depth `oben` would meet, if any.
  const Marke* Trifft(double oben) const;
  // The top of a label's text written for depth z (typ as for Beschriftung), before it moves.
  double Oben(double z, int typ) const;

  // --- The label placer (figure_labels.cpp).
  Platzierung Platzieren(const std::vector<char>& weg) const;
  // The texts placed (by their place in `p`) that a reader cannot follow to their own lines, each
  // with how far (cm) it is from being followed: a text farther from its line than a leader
  // reaches, or of another depth than the foot's under the foot's line; two leaders of different
  // depths that run together (closer than Fuehrer_Abstand anywhere, unless the upper one leaves
  // its line upwards and the lower one downwards); a text in the column beside level with a line
  // or a level mark of another depth.
  std::vector<std::pair<std::size_t, double>> Unlesbar(const Platzierung& p) const;
  // The labels (by their index in marken_, in their order) of the texts placed in `p` that a
  // reader cannot follow to their own lines (see Unlesbar).
  std::vector<std::size_t> Fehler(const Platzierung& p) const;
  // Whether the label (its index in marken_) stands among lines too close to write each value at
  // its own: its line nearer than a label's room (its height and k on either side) to the line
  // of a value of another depth that must be written.
  bool Gedraengt(std::size_t i) const;
  // The room of the figure's value labels along the depth.
  DepthRoom Raum() const;
  // How far the labels placed run past that room (cm, 0: none; see Figurlayout::ueberlauf), into
  // the layout; `unlesbar` what Unlesbar found of them.
  void Ueberlauf_Messen(const Platzierung& p,
                        const std::vector<std::pair<std::size_t, double>>& unlesbar) const;
  // Where a reader cannot follow every value of the placement `p` to its line: the values among
  // crowded lines left out (`weg`) and taken back where they read, `p` placed again (see
  // Figurlayout::ausgelassen, unlesbar).
  void Gedraengte_Auslassen(std::vector<char>& weg, Platzierung& p) const;
  // The labels that may be left out, each line's together, left out (`weg`), in the order they
  // are taken back.
  std::vector<std::vector<std::size_t>> Gedraengte_Gruppen(std::vector<char>& weg) const;
  // The groups left out taken back one after the other where the values then written read no
  // worse; where that leaves an extreme out whose text no value written reads, once more after
  // that extreme is written (one label for each such text, whatever it makes unreadable): the
  // values of its line and of the others yield to it. `p` the placement of those written.
  void Zuruecknehmen(const std::vector<std::vector<std::size_t>>& gruppen, std::vector<char>& weg,
                     Platzierung& p) const;
  // The groups holding a label left out (`weg`) taken back so once, each where the values then
  // written read no worse (else as it was).
  void Gruppen_Zuruecknehmen(const std::vector<std::vector<std::size_t>>& gruppen, std::vector<char>& weg,
                             Platzierung& p) const;
  // Whether a text placed in `p` reads `text`.
  bool Liest(const Platzierung& p, const std::string& text) const;
  // The texts placed written into the layout, each in its colour, with its leader.
  void Texte_Schreiben(const Platzierung& p) const;

  // --- The walk down the bands (pressure_figure.cpp).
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

  std::vector<Band> Baender_Sammeln(int n, const ErddruckBand* baender) const;
  // The largest and the smallest value of the figure as written (the smallest where negative).
  void Extreme_Bestimmen(const std::vector<Band>& bs);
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
    return Round_To_Decimals(std::fabs(aenderung), 2) != 0 &&
           std::fabs(aenderung) > 0.05 * std::fabs(ausdehnung_);
  }
  static bool Flach(const Band& b) { return Round_To_Decimals(b.z2 - b.z1, 2) == 0; }
  // A step the figure draws at one depth, from `vor` to `nach`, whose values are both written:
  // one whose labels tell them apart, however small, or a jump (where both read the same, it is
  // written once).
  bool Stufe(double vor, double nach) const { return Text(vor) != Text(nach) || Sprungtest(nach - vor); }
  // Styles other than 0, 3, 5: the values of a drawn band (`s`) asked for, each once where the
  // figure does not jump; those a reader looks for (the head's and the foot's values, both of a
  // jump and the extremes) as values that must be written.
  void Werte_Beschriften(Verlauf& v, const std::vector<Band>& bs, const Bandstelle& s) const;
  // Whether the value e is the figure's largest or smallest as written, reached for the first time
  // on the walk (`v`): it must be written there.
  bool Extrem_Erreicht(Verlauf& v, double e) const;
  // A step at one depth whose values read apart (`stufe`), or a jump beyond a stretch without
  // ordinates, from `vor` to `nach`.
  bool Springt(double vor, double nach, bool stufe) const {
    return Text(vor) != Text(nach) && (stufe || Sprungtest(nach - vor));
  }
  // A band whose ends the table prints at one depth (shorter than its last printed decimal) and
  // whose values read apart: there it reads as a step.
  bool Kurz(const Band& c) const {
    return c.z2 > c.z1 && Round_To_Decimals(c.z1, 2) == Round_To_Decimals(c.z2, 2) &&
           Text(c.e1) != Text(c.e2);
  }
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
  // After the walk: the foot's value line (at the last band of nonzero height, its value `e_p` at
  // `z_p`) with its arrow; for the signed styles the extremes of the sign segments, the kinks and
  // the sign circles.
  void Abschliessen(Verlauf& v, int n, const ErddruckBand* baender, double e_p, double z_p) const;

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
  // The colour last set by the figure (a label is written in the colour in force where the
  // walk asks for it: that of the part drawn before it).
  mutable int farbe_jetzt_ = Black_Plot_Colour();
  mutable std::vector<Marke> marken_;   // the labels asked for, and the symbol's room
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
  mutable std::unordered_map<std::uint64_t, std::string> texte_;  // the labels formatted, by value
};

}  // namespace figur
