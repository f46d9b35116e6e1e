// The section design's list of point values: one item per reinforcement point it evaluates
// (its number, from 101 on, its y and z in cm and one value filled later).
#pragma once

struct Punktwert {
  int Nummer;
  double y, z, Wert;
};

// Sets the first n items to 0; n < 1 (or a null list) does nothing.
void Clear_Punktwerte(int n, Punktwert* items);
