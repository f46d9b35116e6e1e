// A value as the report prints it with two decimals: a value that rounds to zero is printed as
// 0, without the minus sign of a tiny negative value ("-0.00" would read as a force or moment of
// the other direction).
#pragma once

#include <cmath>

// v, or +0.0 when v rounds to zero at two decimal places.
inline double Printed_Value(double v) { return std::fabs(v) < 0.005 ? 0.0 : v; }
