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

// The decimals of two values that a text prints with `na` and `nb` decimals and a strict sign
// between them, "<" or ">" as a and b compare: `na`, `nb` where the pair so printed reads in that
// order; else as many as it takes for both, from the larger of `na` and `nb` on, as
// Differing_Decimals gives them ("19.730 > 19.726", where two decimals read "19.73 > 19.73"),
// a with no more than `a_most` where it can. Values equal, or not finite: `na`, `nb` (a pair
// with no strict sign between them: "30.00 ≤ 30.00").
DifferingDecimals Strict_Sign_Decimals(double a, int na, double b, int nb, int a_most = Differing_Decimals_Most);
// A value a against a limit that a text prints with `nl` decimals and a strict sign between them:
// as Strict_Sign_Decimals, but a limit that `nl` decimals print exactly (24 with none, 2.60 with
// two, 25.0 with one) keeps them, and only a gets more ("23.96 < 24", where one decimal read
// "24.0 < 24"; "24.996 < 25.0"); a limit they round is one of two values ("27.32 < 27.34" for
// 27.345, where "27.32 < 27.3" read the other way).
DifferingDecimals Strict_Sign_Limit_Decimals(double a, int na, double limit, int nl);
