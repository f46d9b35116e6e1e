// Process-wide work arrays that the section design shares with the section kernel and the
// checks: the reinforcement points of the section, the concrete law block and the target
// forces. The section build-up fills them once per design; the bending design of a
// combination moves the points of the plate kinds to the layers of its direction.
//
// Units: depths of the points below the top face in m, areas in m², forces in kN and kNm.
#pragma once

#include <cstdint>

inline constexpr int STB_MAX_BEWEHRUNGSPUNKTE = 64;

// Points 0 .. Anzahl − 1 of the reinforcement: two layers (point 0 the lower, point 1 the
// upper) or, for a circle, the bars of one or two rings.
struct StbBewehrungspunkte {
  std::int32_t Anzahl;
  double z[STB_MAX_BEWEHRUNGSPUNKTE];
  double A[STB_MAX_BEWEHRUNGSPUNKTE];
};

// Target forces of the checks, with a further value that the build-up sets to 0.
struct StbZielkraefte {
  double N;
  double M;
  double Weiterer_Wert;
};

extern StbBewehrungspunkte& Bewehrungspunkte;
// Concrete law block: the record's three law values and the exponent of the parabola (2.0).
extern double (&Betongesetz_Block)[4];
extern StbZielkraefte& Zielkraefte;

// Sets every work array to zero (the state at the start of the process).
void Reset_StbBemessung_Arbeitsfelder();
