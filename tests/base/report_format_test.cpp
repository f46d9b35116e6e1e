// Formatted report text: a value that prints as zero prints without its sign, everything else
// as printf prints it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "base/report_format.h"
#include "base/string_tools.h"

namespace {

std::string Text(const char* format, double v) {
  char buffer[128];
  Report_Snprintf(buffer, sizeof buffer, format, v);
  return buffer;
}

TEST(ReportFormat, ValuesThatPrintAsZeroHaveNoSign) {
  struct Case {
    const char* format;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {"%.2lf", -0.004, "0.00"},         // below half a unit of the last place
      {"%6.2lf", -0.0049, "  0.00"},     // the width is kept
      {"%-6.2lf|", -0.001, "0.00  |"},   // left-aligned
      {"%+.2f", -0.001, "+0.00"},        // a sign asked for: the sign of zero
      {"%.1f", -0.04, "0.0"},
      {"%.0f", -0.4, "0"},
      {"%.3lf", -0.0004, "0.000"},
      {"%.2e", -0.0, "0.00e+00"},
      {"%g", -0.0, "0"},
      {"%.2lf", -0.005000001, "-0.01"},  // prints a digit: kept with its sign
      {"%.2lf", -0.006, "-0.01"},
      {"%.2lf", -47.25, "-47.25"},
      {"%.2lf", 0.004, "0.00"},
      {"%8.3lf", -1.0, "  -1.000"},
      {"%.2e", -1e-300, "-1.00e-300"},   // not zero in this format
  };
  for (const Case& c : cases) EXPECT_EQ(Text(c.format, c.value), c.text) << c.format << " of " << c.value;
}

// A diagram's label reads as its table's line: the table's printed text rounded in decimal,
// halves away from zero. The halves are exact binary doubles (x.25, x.75) or decimal texts that
// printf would round to even or down ("%.1f" of 31.25 and 6.25 gives "31.2" and "6.2").
TEST(ReportFormat, LabelsRoundTheTablesPrintedValue) {
  struct Case {
    double value;
    int printed, label;
    const char* text;
  };
  const Case cases[] = {
      {22.75, 2, 1, "22.8"},   {31.25, 2, 1, "31.3"},  {1.95, 2, 1, "2.0"},    {6.25, 2, 1, "6.3"},
      {-6.25, 2, 1, "-6.3"},   {-1.95, 2, 1, "-2.0"},  {9.95, 2, 1, "10.0"},   {99.96, 2, 1, "100.0"},
      {-99.95, 2, 1, "-100.0"}, {1.949, 2, 1, "2.0"},  // the table prints 1.95: the label follows it
      {1.9449, 2, 1, "1.9"},   {0.04, 2, 1, "0.0"},    {-0.04, 2, 1, "0.0"},   // no sign on a zero
      {-0.05, 2, 1, "-0.1"},   {-0.004, 2, 1, "0.0"},  {0.0, 2, 1, "0.0"},
      {0.2451, 3, 1, "0.2"},   // the table's "0.245": its own digits decide, not "0.25"
      {0.25, 3, 1, "0.3"},     {2.5, 2, 0, "3"},       {-2.5, 2, 0, "-3"},     {-0.4, 2, 0, "0"},
      {3.14159, 2, 2, "3.14"}, {3.14159, 1, 2, "3.14"},  // no fewer digits printed: the label's own
  };
  for (const Case& c : cases)
    EXPECT_EQ(Label_From_Printed(c.value, c.printed, c.label), c.text)
        << c.value << " printed with " << c.printed << " decimals, labelled with " << c.label;
}

// A value to four significant digits at least: its whole part in full, decimals as the digits ask,
// the trailing zeros left off; a value that rounds up to the next power of ten reads as that
// ("1" for 0.99996, "1000" for 999.96).
TEST(ReportFormat, SignificantNumbersKeepTheirDigitsAndTheirWholePart) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {34526.4, "34526"}, {6593.4, "6593"},  {999.96, "1000"},     {237.74, "237.7"},  {12.345, "12.35"},
      {1.37549, "1.375"}, {1.1, "1.1"},       {0.87654, "0.8765"}, {0.15771, "0.1577"}, {0.0012345, "0.001234"},
      {0.99996, "1"},     {-0.87654, "-0.8765"}, {-0.000001, "-0.000001"}, {0.0, "0"}, {-0.0, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Significant_Number(c.value, 4), c.text) << c.value;
  EXPECT_EQ(Significant_Number(0.87654, 2), "0.88");
  EXPECT_EQ(Significant_Number(0.87654, 0), "0.9");  // at least one digit
}

TEST(ReportFormat, OtherConversionsPrintAsPrintfDoes) {
  char buffer[256];
  const int n = Report_Snprintf(buffer, sizeof buffer, "%d|%5ld|%-3s|%c|%x|%zu|%%|%*.*f|%lld|%5.1f%%", -3, 42L, "ab",
                                'Z', 255u, std::size_t{7}, 7, 2, -0.001, -5LL, 12.34);
  const std::string expected = "-3|   42|ab |Z|ff|7|%|   0.00|-5| 12.3%";
  EXPECT_EQ(std::string(buffer), expected);
  EXPECT_EQ(n, static_cast<int>(expected.size()));
  // A negative '*' width left-aligns, a negative '*' precision counts as none.
  Report_Snprintf(buffer, sizeof buffer, "[%*d][%.*f]", -4, 5, -1, 1.5);
  EXPECT_EQ(std::string(buffer), "[5   ][1.500000]");
  // Not finite: as printf.
  Report_Snprintf(buffer, sizeof buffer, "%.2f %.2f", -std::numeric_limits<double>::infinity(),
                  std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(std::string(buffer).substr(0, 4), "-inf");
}

TEST(ReportFormat, BuffersAreCutAndTerminated) {
  char small[6];
  const int n = Report_Snprintf(small, sizeof small, "%.2f kN", -0.001);
  EXPECT_EQ(n, 7);  // "0.00 kN"
  EXPECT_EQ(std::string(small), "0.00 ");
  EXPECT_EQ(Report_Snprintf(nullptr, 0, "%.3f", 1.0), 5);
}

TEST(ReportFormat, StreamsWriteTheSameText) {
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Report_Printf(f, "M = %.2lf kNm/m\n", -0.0001), 15);
  EXPECT_EQ(Print_If_Open(f, "z = %.2lf m\n", -0.003), 11);
  EXPECT_EQ(Report_Printf(nullptr, "%.2lf", -0.001), 0);
  EXPECT_EQ(Print_If_Open(nullptr, "%.2lf", -0.001), 0);
  std::rewind(f);
  char text[64] = "";
  const std::size_t n = std::fread(text, 1, sizeof text - 1, f);
  std::fclose(f);
  EXPECT_EQ(std::string(text, n), "M = 0.00 kNm/m\nz = 0.00 m\n");
}

}  // namespace
