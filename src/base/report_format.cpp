// Formatted report text: a value that prints as zero prints without a sign (report_format.h).
#include "base/report_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cwchar>

namespace {

// One printf conversion, formatted alone (the directive holds no '*').
template <typename T>
void Append_Formatted(std::string* out, const std::string& directive, T value) {
  char small[128];
  const int n = std::snprintf(small, sizeof small, directive.c_str(), value);
  if (n < 0) return;
  if (static_cast<std::size_t>(n) < sizeof small) {
    out->append(small, static_cast<std::size_t>(n));
    return;
  }
  std::string big(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(big.data(), big.size(), directive.c_str(), value);
  out->append(big.data(), static_cast<std::size_t>(n));
}

// True when a formatted number shows no digit other than 0 (a zero of either sign).
bool Prints_As_Zero(const std::string& text) { return text.find_first_of("123456789") == std::string::npos; }

// A floating-point conversion: from +0 when the value prints as zero and carries a minus sign.
template <typename T>
void Append_Floating(std::string* out, const std::string& directive, T value) {
  std::string text;
  Append_Formatted(&text, directive, value);
  if (std::isfinite(value) && std::signbit(value) && Prints_As_Zero(text)) {
    text.clear();
    Append_Formatted(&text, directive, T(0));
  }
  *out += text;
}

}  // namespace

std::string Format_Report_Text(const char* format, va_list args) {
  std::string out;
  if (format == nullptr) return out;
  const char* p = format;
  while (*p) {
    if (*p != '%') {
      const char* next = std::strchr(p, '%');
      const std::size_t n = next ? static_cast<std::size_t>(next - p) : std::strlen(p);
      out.append(p, n);
      p += n;
      continue;
    }
    const char* start = p++;
    if (*p == '%') {
      out += '%';
      ++p;
      continue;
    }
    // flags, width, precision and length, with '*' replaced by its argument
    std::string directive = "%";
    std::string flags;
    while (*p && std::strchr("-+ #0'", *p)) flags += *p++;
    std::string width;
    if (*p == '*') {
      int w = va_arg(args, int);
      if (w < 0) {
        flags += '-';
        w = -w;
      }
      width = std::to_string(w);
      ++p;
    } else {
      while (*p >= '0' && *p <= '9') width += *p++;
    }
    std::string precision;
    if (*p == '.') {
      ++p;
      if (*p == '*') {
        const int q = va_arg(args, int);
        if (q >= 0) precision = "." + std::to_string(q);
        ++p;
      } else {
        precision = ".";
        while (*p >= '0' && *p <= '9') precision += *p++;
      }
    }
    std::string length;
    while (*p && std::strchr("hlLqjzt", *p)) length += *p++;
    const char conversion = *p;
    if (conversion == '\0') {  // a format ending inside a conversion: printed as written
      out += start;
      break;
    }
    ++p;
    directive += flags + width + precision + length + conversion;
    switch (conversion) {
      case 'd':
      case 'i':
        if (length == "l") Append_Formatted(&out, directive, va_arg(args, long));
        else if (length == "ll" || length == "q") Append_Formatted(&out, directive, va_arg(args, long long));
        else if (length == "j") Append_Formatted(&out, directive, va_arg(args, std::intmax_t));
        else if (length == "z" || length == "t") Append_Formatted(&out, directive, va_arg(args, std::ptrdiff_t));
        else Append_Formatted(&out, directive, va_arg(args, int));
        break;
      case 'u':
      case 'o':
      case 'x':
      case 'X':
        if (length == "l") Append_Formatted(&out, directive, va_arg(args, unsigned long));
        else if (length == "ll" || length == "q") Append_Formatted(&out, directive, va_arg(args, unsigned long long));
        else if (length == "j") Append_Formatted(&out, directive, va_arg(args, std::uintmax_t));
        else if (length == "z" || length == "t") Append_Formatted(&out, directive, va_arg(args, std::size_t));
        else Append_Formatted(&out, directive, va_arg(args, unsigned));
        break;
      case 'c':
        if (length == "l") Append_Formatted(&out, directive, va_arg(args, std::wint_t));
        else Append_Formatted(&out, directive, va_arg(args, int));
        break;
      case 's':
        if (length == "l") Append_Formatted(&out, directive, va_arg(args, const wchar_t*));
        else Append_Formatted(&out, directive, va_arg(args, const char*));
        break;
      case 'p':
        Append_Formatted(&out, directive, va_arg(args, void*));
        break;
      case 'n':  // nothing is counted into the caller's variable
        (void)va_arg(args, void*);
        break;
      case 'f':
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G':
      case 'a':
      case 'A':
        if (length == "L") Append_Floating(&out, directive, va_arg(args, long double));
        else Append_Floating(&out, directive, va_arg(args, double));
        break;
      default:  // not a conversion: the text as written
        out.append(start, static_cast<std::size_t>(p - start));
        break;
    }
  }
  return out;
}

int Report_Vprintf(FILE* stream, const char* format, va_list args) {
  if (stream == nullptr || format == nullptr) return 0;
  const std::string text = Format_Report_Text(format, args);
  if (std::fwrite(text.data(), 1, text.size(), stream) != text.size()) return -1;
  return static_cast<int>(text.size());
}

int Report_Printf(FILE* stream, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = Report_Vprintf(stream, format, args);
  va_end(args);
  return n;
}

int Report_Vsnprintf(char* buffer, std::size_t size, const char* format, va_list args) {
  const std::string text = Format_Report_Text(format, args);
  if (buffer != nullptr && size > 0) {
    const std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
  }
  return static_cast<int>(text.size());
}

int Report_Snprintf(char* buffer, std::size_t size, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = Report_Vsnprintf(buffer, size, format, args);
  va_end(args);
  return n;
}

std::string Label_From_Printed(double value, int printed_decimals, int label_decimals) {
  if (label_decimals < 0) label_decimals = 0;
  char text[400];
  if (label_decimals >= printed_decimals || !std::isfinite(value)) {
    Report_Snprintf(text, sizeof text, "%.*f", label_decimals, value);
    return text;
  }
  Report_Snprintf(text, sizeof text, "%.*f", printed_decimals, value);
  std::string printed = text;
  const bool negative = !printed.empty() && printed[0] == '-';
  std::string digits = negative ? printed.substr(1) : printed;  // "ddd.ddd"
  const std::size_t point = digits.find('.');
  const std::size_t keep = point + (label_decimals > 0 ? 1 + static_cast<std::size_t>(label_decimals) : 0);
  const bool up = digits[keep + (label_decimals > 0 ? 0 : 1)] >= '5';
  digits.resize(label_decimals > 0 ? keep : point);
  if (up) {  // add one unit of the last kept digit, carrying to the left
    std::size_t i = digits.size();
    for (;;) {
      if (i == 0) {
        digits.insert(digits.begin(), '1');
        break;
      }
      --i;
      if (digits[i] == '.') continue;
      if (digits[i] != '9') {
        ++digits[i];
        break;
      }
      digits[i] = '0';
    }
  }
  const bool zero = digits.find_first_not_of("0.") == std::string::npos;
  return (negative && !zero ? "-" : "") + digits;
}

std::string Short_Number(double value, int decimals) {
  char text[400];
  Report_Snprintf(text, sizeof text, "%.*f", decimals < 0 ? 0 : decimals, value);
  std::string t = text;
  if (t.find('.') != std::string::npos) {
    while (t.back() == '0') t.pop_back();
    if (t.back() == '.') t.pop_back();
  }
  return t;
}

std::string Significant_Number(double value, int digits) {
  int decimals = 0;
  if (std::isfinite(value) && value != 0.0) {
    // (the exponent of the leading digit: 6593 → 3, 0.8765 → −1)
    const int leading = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    decimals = std::max(0, std::max(digits, 1) - 1 - leading);
  }
  return Short_Number(value, decimals);
}
