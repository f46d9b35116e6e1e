// A diagram of the results text drawn whole. The diagram writer answers figures too wide for
// the width at the scale asked for with no output at all; the report draws every diagram its
// print options ask for, so it draws such a diagram again: at the widest scale at which its
// figures fit the width, and where not even one row holds them all (too many components beside
// each other), in rows of as many components as fit, each row at one common scale. The values
// are written as in every other diagram; text and gaps are never shrunk for the fit.
#pragma once

#include <cstdio>

#include "earth/diagram_options.h"
#include "earth/pressure_components.h"
#include "earth/soil_profile.h"

// Draws the n components (as Print_Erddruck_Grafik does, at its scale when they fit). Returns
// the diagram writer's result of the drawing that was made (0, or -1 after shrinking at an
// automatic scale asked for), 1 only when nothing could be drawn (no component to show).
int Print_Whole_Diagram(FILE* stream, const ErddruckGrafikOptionen& options, const Bodenprofil* profile, int n,
                        const ErddruckAnteil* components);

// Room kept for a diagram and the table of its values that follows it (`table_lines`: its head,
// rows, legend and forces, in report lines): where the rest of the page cannot hold both, the
// diagram begins the next page, so that the table is read under its diagram (as a table keeps its
// forces). Where both do not fit one page, the room for the diagram and the table's head and first
// rows. Called right before the diagram; `diagrams` of these options set one under the other
// before the table.
void Keep_Diagram_With_Table(FILE* stream, const ErddruckGrafikOptionen& options, int table_lines, int diagrams = 1);

// Room kept for a diagram under its heading, asked for right before the heading, so that the
// heading stands on the page of its diagram: the heading's, `lines_between` report lines (what
// stands between the heading and the diagram) and the diagram's, or with `table_lines` > 0 the
// room Keep_Diagram_With_Table keeps for the diagram and its table. Where the rest of the page
// cannot hold it, the heading begins the next page with its diagram. (The layout keeps a short
// heading with what follows it by itself; a long one, the diagram of every source, only stands
// with its diagram so.)
void Keep_Heading_With_Diagram(FILE* stream, const ErddruckGrafikOptionen& options, int table_lines = 0,
                               double lines_between = 0.0);
