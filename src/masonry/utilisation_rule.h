// The one rule of a masonry check's utilisation U = action / resistance (DIN 1053-100 and EN
// 1996-1-1: N_Ed ≤ N_Rd, V_Ed ≤ V_Rd, M_Ed ≤ M_Rd, e ≤ d/3): met up to 1 and, within the tolerance
// of 0.001 that the checks allow each comparison, up to 1.001, where it is kept as 1; failed beyond.
// The checks keep U so, and every reader of a kept U (the point's block, its table, the wall's
// closing) judges it by the same rule: above 1 is failed. A failure without a ratio (no resistance,
// a tensile force) is kept apart (10, −1).
// The one exception is the vertical arch of the simplified basement-wall check (N_Ed,inf ≥ N_lim,d,
// MW_BOGEN_BAND): it is judged on the full values, without that tolerance.
#pragma once

// The largest utilisation that counts as met.
inline constexpr double MW_AUSNUTZUNG_GRENZE = 1.001;

// U as the checks keep it: 1 for 1 < U ≤ 1.001, else U itself.
constexpr double Mw_Auf_Eins(double u) { return u > 1.0 && u <= MW_AUSNUTZUNG_GRENZE ? 1.0 : u; }

// Whether U, as computed, fails its check (beyond 1.001; once kept, the same as above 1).
constexpr bool Mw_Ausnutzung_Ueberschritten(double u) { return u > MW_AUSNUTZUNG_GRENZE; }

// The vertical arch of the simplified basement-wall check (DIN 1053-100, equation (39); EN 1996-3,
// Annex C (C.2); DIN EN 1996-3/NA, NCI zu Anhang C) needs N_Ed,inf ≥ N_lim,d, judged on the full
// values: the minimum load is a condition of the arch model, not a resistance with a reserve, and a
// load visibly below it (29.98 against 30.00 kN/m) does not meet it. Equal values meet it: the band
// takes up only the rounding of the doubles that N_lim,d is the product and quotient of (30.00 kN/m
// comes out as 30.000000000000007), and is relative to N_lim,d, as that rounding is, whatever the
// wall's length and the magnitude of the load: N_Ed,inf ≥ N_lim,d · (1 − 1e-9).
inline constexpr double MW_BOGEN_BAND = 1e-9;
