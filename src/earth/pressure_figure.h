// Drawing of one earth-pressure figure: the distribution of one side of one component against
// its vertical axis, inside a "#SHOWGRAFIC" block opened by the diagram: filled parts per band
// (positive and negative, outer and inner figure), edges and step lines, direction marks,
// value labels in the label column, sign circles, and a column of symbols for bands without
// ordinates. Laid out by the walk down its bands (pressure_figure.cpp), its value labels placed
// by figure_labels.cpp (the class both share: figure_walk.h), drawn from its layout
// (figure_layout.h).
//
// World units: x in ordinate units (kN/m²), y in depth (m). u ordinate units per cm, m metres
// per cm; t the text height in m, c the label column width in units.
#pragma once

#include <vector>

#include "base/depth_placement.h"
#include "earth/diagram_options.h"
#include "earth/figure_layout.h"
#include "earth/pressure_components.h"

// side 0 passive (figure to the left of x0), 1 active (to the right). Ordinates are drawn
// times `faktor`, labels show the ordinate with `dezimalen` decimals (one when negative).
// `ausdehnung` is the figure's outer extent (drawn units). Nothing is drawn for n < 1 or a
// factor not above 0. Sets `Mindesterddruck_Markiert` when a band carries the minimum mark.
// `marken`: the parts of the diagram's level marks in depths (their triangles and the depths they
// write, where the marks' layout sets them), each with its mark's depth: a value beside the label
// column stands level with none of another depth; the head's and the foot's values at a mark are
// never left out, and the figure's largest and smallest values (the smallest where negative) are
// the last to be left out: written though the other values of their lines yield.
void Draw_Erddruck_Figur(const ErddruckAnteil* anteil, int n, const ErddruckBand* baender,
                         double faktor, int dezimalen, int seite, double x0, double ausdehnung,
                         double c, double t, double u, double m, ErddruckGrafikOptionen optionen,
                         const std::vector<DepthLevel>& marken = {});

// The figure's layout (figure_layout.h): what Draw_Erddruck_Figur draws, every text with its
// room, and the width of the column beside the label column; nothing is drawn. With `zuege`
// false only the texts and that width are recorded. Empty where nothing is drawn.
Figurlayout Erddruck_Figur_Auslegen(const ErddruckAnteil* anteil, int n, const ErddruckBand* baender, double faktor,
                                    int dezimalen, int seite, double x0, double ausdehnung, double c, double t, double u,
                                    double m, ErddruckGrafikOptionen optionen, bool zuege,
                                    const std::vector<DepthLevel>& marken = {});

// The width in cm of the column beside the figure's label column that its value labels take
// where the label column cannot hold them at their depths (0 where it holds them all): the
// labels laid out as Draw_Erddruck_Figur lays them out (the same arguments), nothing drawn.
double Erddruck_Figur_Seitenspalte(const ErddruckAnteil* anteil, int n, const ErddruckBand* baender, double faktor,
                                   int dezimalen, int seite, double ausdehnung, double c, double t, double u, double m,
                                   ErddruckGrafikOptionen optionen);

// The width in cm of the widest value label the figure of one side may write (every ordinate
// of the style's pair with the side's decimals, as the labels show it, and the text of each
// stretch of bands without ordinates with the band symbols before it), its text `texthoehe` cm
// high: the label column beside the figure holds it clear of the figure and the axis.
double Erddruck_Figur_Beschriftungsbreite(const ErddruckAnteil* anteil, int n, const ErddruckBand* baender,
                                          int dezimalen, double texthoehe);
