// The material lines under the wall sketch of the report head: the concrete (its grade, a free
// grade's note, a lightweight grade by its LC name and density, the reduction factor α_c under
// the newer standards) and the steel, or the masonry's material lines.
#pragma once

#include <cstdio>

#include "wall/kellerwand.h"

// Opens the table of the material lines after the sketch's drawing and writes them (the head
// writer closes the table).
void Write_Sketch_Material_Lines(FILE* stream, const Kellerwand* wall);
