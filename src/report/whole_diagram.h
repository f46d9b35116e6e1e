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
