// The one rule whether a plain concrete wall carries its normal force (DIN 1045-1, 10.2; EN
// 1992-1-1, 12.6.1): a combination with compression (N below −0.001 kN/m) is carried while it stays
// within N_Rd = −f_cd h Φ (compression negative: N_Ed ≥ N_Rd, U = N_Ed / N_Rd ≤ 1, within 1e-9 of
// the rounding of the factors); a compression without a resistance (Φ = 0) and a moment without
// compression are not carried; a section without forces is. The design judges every combination
// by it and keeps the worst one's N, M and N_Rd; the check point's block judges those by it again,
// so that it never refuses a section the design, its table by depth and the closing pass, nor the
// other way round.
#pragma once

// The utilisation U of a section under N (kN/m, compression negative), M and its resistance N_Rd:
// N / N_Rd under compression, 1e100 where the section cannot carry it, 0 without forces or under
// tension alone.
constexpr double Unbewehrt_Ausnutzung(double N, double M, double N_Rd) {
  if (N < -0.001) return N_Rd < 0.0 ? N / N_Rd : 1e100;
  return M != 0.0 ? 1e100 : 0.0;
}

// Whether the section carries N and M: U at most 1.
constexpr bool Unbewehrt_Getragen(double N, double M, double N_Rd) {
  return Unbewehrt_Ausnutzung(N, M, N_Rd) <= 1.0 + 1e-9;
}
