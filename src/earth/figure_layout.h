// The layout of one earth-pressure figure: everything its walk down the bands draws, in the order
// it is drawn, and every text it writes with its place and the room it takes. The figure is laid
// out once (pressure_figure.cpp, its value labels placed by figure_labels.cpp) and then drawn from
// this record alone (figure_layout.cpp); its size comes from the record too.
//
// World units as in pressure_figure.h: x in ordinate units (kN/m²), z in depth (m).
#pragma once

#include <limits>
#include <string>
#include <vector>

// What a text of the figure is.
enum class Figurtextart {
  WERT,        // a value label (or a stretch's text why it has no ordinates), in the label column
               // or in the column beside it
  MINDEST,     // the minimum-pressure letter in its band
  VORZEICHEN,  // the sign in a sign circle
};

// One text: where and how it is set, in which colour, and the rectangle it takes.
struct Figurtext {
  Figurtextart art = Figurtextart::WERT;
  std::string text;
  double x = 0, z = 0;                     // its anchor point
  int senkrecht = 0, waagrecht = 0;        // value labels: the anchors of the rotated text
  bool beiseite = false;                   // a value label in the column beside the label column
  bool fuehrer = false;                    // a value label tied to its line by a leader
  double linie = std::numeric_limits<double>::quiet_NaN();  // a value label: the depth of its own line
                                                            // (NaN: a text of no line)
  double x_min = 0, x_max = 0;             // the room it takes across ...
  double z_min = 0, z_max = 0;             // ... and along the depth
};

// One drawing step.
struct Figurzug {
  enum Art : unsigned char {
    LINIE,          // w[0..3]: x1, z1, x2, z2
    FARBE,          // n: the packed colour
    MUSTER,         // n: the fill pattern
    FLAECHE,        // n points (up to 4): x in w[0..3], z in w[4..7]
    GRUPPE_AUF,
    GRUPPE_ZU,
    FARBNUMMER,     // n: a colour of the writer's palette (the minimum letter's: 3)
    FARBBEFEHL,     // n: 59, 60 or 61
    KREIS,          // filled circle: w[0], w[1] its centre, w[2] its radius
    BOGEN,          // circle line: w[0], w[1] its centre, w[2] its diameter
    BANDSYMBOL,     // n: the side; w[0..3]: x, z, u, m
    TEXT,           // n: the index of the text in `Figurlayout::texte`
  };
  Art art = LINIE;
  int n = 0;
  double w[8] = {};
};

struct Figurlayout {
  std::vector<Figurzug> zuege;    // (empty where only the size was asked for)
  std::vector<Figurtext> texte;
  double seitenspalte = 0;        // cm: the column beside the label column (0: none)
  bool mindest_markiert = false;  // a band carries the minimum letter
  // cm: how far its values run past the room the figure has for them (0: none): a value of
  // another depth than the foot's standing under the foot's line, a text under the room below
  // the foot, or a value farther from its line than a leader reaches; the figure needs more
  // height.
  double ueberlauf = 0;
  // The depth of the lowest edge of its value labels (NaN: none).
  double tiefster = std::numeric_limits<double>::quiet_NaN();
  // Values it must write left out: where lines lie too close for each value to stand at its own
  // and a reader to follow each leader there, it writes fewer (the diagram says that the table
  // has them).
  bool ausgelassen = false;
  // Values it writes that a reader cannot follow to their lines all the same (a head's, a foot's
  // and an extreme among lines that crowd, a value whose line no other crowds): the figure needs
  // more height.
  bool unlesbar = false;
};

// The drawing pass: the steps of the record into the current report drawing, in their order.
void Figurlayout_Zeichnen(const Figurlayout& bild);
