// Two values that differ, printed so that the numbers they read as differ too, and in the
// values' order: a pair that a refusal compares ("29.995 < 30.000", where two decimals read
// "30.00 < 30.00", which states no difference, or the opposite of the comparison made).
#pragma once

// The decimals of each of the pair a, b as printf's "%.*f" prints them.
struct DifferingDecimals {
  int a, b;
};

// The least n from `from` on at which a, printed with min(n, `a_most`) decimals, and b, printed
// with n, read as numbers that compare as a and b do (a value rounded to the decimals it is held
// to, `a_most`, is printed with no more than those). Where a held to `a_most` decimals cannot
// read apart from b so (a value that is not held to them: 29.9999994 against 30), a is printed
// with n decimals as b. Values equal, or not finite: `from` each. Two doubles read apart within
// `Differing_Decimals_Most` decimals where their magnitude is above about 1e-14; beyond that
// bound no more decimals are tried.
inline constexpr int Differing_Decimals_Most = 30;
DifferingDecimals Differing_Decimals(double a, double b, int from, int a_most = Differing_Decimals_Most);
