// The national annex a Eurocode wall was designed with, as the report names it. When the chosen
// set could not be read, the design used other values (the recommended values of the Eurocodes,
// or those of the set active before): the report then names those values and the set that
// could not be read, in the head and in the closing summary, so that it never claims an annex
// that was not applied.
#pragma once

#include <cstdio>
#include <string>

struct Kellerwand;

// The annex's name after " / NA: " in the head, e.g. "Deutschland" or
// "Empfehlungswerte (Satz "Deutschland" nicht lesbar)".
std::string Wall_Annex_Name();

// Inside the framed closing summary (frame number `frame` of the inner lines): an empty line
// and "NA: ..." naming the values used, only for a Eurocode wall whose chosen set could not be
// read; nothing otherwise.
void Write_Annex_Fallback_Lines(FILE* stream, const Kellerwand* wall, int frame);
