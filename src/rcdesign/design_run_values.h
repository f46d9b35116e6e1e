// Values that the design run derives from the record and hands to the section design as
// process-wide values: the plain-concrete flag, the per-layer minimum reinforcement areas
// (from `Bewehrung`, cm²) and the minimum-reinforcement value in force.
#pragma once

struct StbLaufwerte {
  int Unbewehrt;               // 1: plain concrete
  double Mindestflaechen[4];   // cm² per layer (lower, upper, second direction)
  // Minimum-reinforcement value in force: 1.0 for a newer standard with a minimum (a mode, not
  // a ratio), `Mindestbewehrung` as a ratio in per cent under DIN 1045 (7.88), else 0.
  double Mindestbewehrung_Wert;
};

extern StbLaufwerte& Stb_Laufwerte;

void Reset_StbLaufwerte();
