// Iterative equal-area design.
#include "rcdesign/iterative_equal_area_design.h"

int Bemessung_Gleiche_Lagen_Iterativ(int n, BewehrungsErgebnis* ergebnis, double N, double M,
                                     double gamma) {
  (void)n;
  (void)ergebnis;
  (void)N;
  (void)M;
  (void)gamma;
  return 1;
}
