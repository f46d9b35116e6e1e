// The report-layout library's number formatter of report tables.
#pragma once

// The value right-aligned in `width` characters with `decimals` decimals (flag 16: no
// decimals). The value is rounded as the program rounds (floor(x * 10^d + 0.5) / 10^d,
// halves towards plus infinity: 0.125 -> "0.13", -2.5 -> "-2"); a value that rounds to zero is
// printed without a minus sign. A number wider than `width` is printed in full. `p4` (0 or 2 in the
// program) has no effect here. The text lives in a buffer of this function until its next call.
const char* formatNumber(double value, int flags, int width, int p4, int decimals);
