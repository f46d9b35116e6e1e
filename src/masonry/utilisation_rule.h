// The one rule of a masonry check's utilisation U = action / resistance (DIN 1053-100 and EN
// 1996-1-1: N_Ed ≤ N_Rd, V_Ed ≤ V_Rd, M_Ed ≤ M_Rd, e ≤ d/3): met up to 1 and, within the tolerance
// of 0.001 that the checks allow each comparison, up to 1.001, where it is kept as 1; failed beyond.
// The checks keep U so, and every reader of a kept U (the point's block, its table, the wall's
// closing) judges it by the same rule: above 1 is failed. A failure without a ratio (no resistance,
// a tensile force) is kept apart (10, −1).
#pragma once

// The largest utilisation that counts as met.
inline constexpr double MW_AUSNUTZUNG_GRENZE = 1.001;

// U as the checks keep it: 1 for 1 < U ≤ 1.001, else U itself.
constexpr double Mw_Auf_Eins(double u) { return u > 1.0 && u <= MW_AUSNUTZUNG_GRENZE ? 1.0 : u; }

// Whether U, as computed, fails its check (beyond 1.001; once kept, the same as above 1).
constexpr bool Mw_Ausnutzung_Ueberschritten(double u) { return u > MW_AUSNUTZUNG_GRENZE; }
