// Formatted text of the report: printf formats in which a value that prints as zero prints
// without a sign.
//
// A computed value a little below zero ("-0.0001") printed with two decimals reads "-0.00",
// which a checking engineer takes for a force or moment of the other direction. Every number of
// the report's text and drawings is formatted here (the writers call `Report_Printf`,
// `Report_Snprintf` or `Print_If_Open`), so that the rule holds in one place: a floating-point
// conversion (f, F, e, E, g, G) whose printed digits are all zero is printed from +0.0, with
// the same flags, width and precision ("%6.2lf" of -0.004 gives "  0.00"). Every other
// conversion prints as printf prints it.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <string>

// The text of a printf format and its arguments under the rule above.
std::string Format_Report_Text(const char* format, va_list args);

// fprintf under the rule; with a null stream (or format) nothing is written and the result is 0.
// Otherwise the number of bytes written, or -1 on a write error.
int Report_Printf(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Report_Vprintf(FILE* stream, const char* format, va_list args);

// snprintf under the rule: at most size - 1 bytes and the terminator; the result is the length
// of the whole text.
int Report_Snprintf(char* buffer, std::size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
int Report_Vsnprintf(char* buffer, std::size_t size, const char* format, va_list args);

// A diagram's label of a value that a table beside it prints: the value as the table prints it
// ("%.*f" with `printed_decimals`, under the rule above), then that text rounded to
// `label_decimals` in decimal, halves away from zero ("22.75" gives "22.8", "-6.25" gives
// "-6.3"). A label so never contradicts its table's line, where a double rounded by printf (31.25
// is exact in binary, printf gives "31.2") would. A label that rounds to zero has no sign.
// With `label_decimals` at or above `printed_decimals` the value is printed with the label's.
std::string Label_From_Printed(double value, int printed_decimals, int label_decimals);

// A value as short as it reads: printed with `decimals` under the rule above, its trailing zeros
// and a trailing point left off ("15", "12.5", "0.75").
std::string Short_Number(double value, int decimals);
// A value with at least `digits` significant digits, as short as it reads (`Short_Number`): its
// whole part in full, and as many decimals as the digits still ask for (four digits: "34526",
// "6593", "12.35", "0.8765", "0.001234"; "1.1" for 1.1). So a quotient of two values so printed
// is the quotient of the values within 10^(1 − digits) of itself. Zero prints as "0".
std::string Significant_Number(double value, int digits);
