// Numbers the polygon section's arithmetic shares: π and the largest single-precision value,
// the model's bound of an unlimited value.
#pragma once

inline constexpr double Pi = 3.14159265358979323846;
inline constexpr double Flt_Max = 3.4028234663852886e38;  // largest single-precision value
