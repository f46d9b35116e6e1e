// A value that a rule refuses, as its message prints it: what was typed, and never as its limit
// or as admissible. Rounded to the message's usual decimals, a value just beyond its limit can
// read as the limit itself or as admissible ("-0.00 m: fallende Böschung" for -0.0011 m, "fk =
// 0.00 MN/m²" for 0.0009): the value is printed with as many more digits as it takes for the
// printed number to be refused by the same rule and to read as the value typed (within a
// hundredth of it: its leading digits, not the rounding noise of a value computed from typed
// ones, a backfill height h − a), and never with more than the value holds (a value read from a
// file prints at most as it was read). A value so small that the message's decimals show only
// zeros and its first digit lies beyond the fourth decimal is printed in powers of ten ("1e-300",
// not a 0 followed by three hundred decimals).
#pragma once

#include <functional>
#include <string>

// `value` printed as printf's "%.*f" (conversion 'f', `precision` decimals) or "%.*g" ('g',
// `precision` significant digits), the precision raised until `refused` holds for the number
// the text reads as and that number differs from `value` by at most a hundredth of it, or the
// text reads as `value` exactly. With 'f', a value of magnitude below 1e-4 that `precision`
// decimals show as zeros is printed as "%.*e", from 0 decimals on ("1e-07", "-1.5e-300").
// `refused(p)` answers whether the rule refuses p for the reason the message gives. A value
// that is no finite number is printed as printf prints it ("nan", "inf").
std::string Refused_Value_Text(double value, char conversion, int precision,
                               const std::function<bool(double)>& refused);
