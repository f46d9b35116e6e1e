// Test support of the soil-profile block as a person reads it in an input file: a value found by
// counting lines and values from the block's version line.
#pragma once

#include <sstream>
#include <string>

namespace earth_test {

// The text of the value in the `zeile`-th line after the soil block's version line
// (" 1.270000  # Datenversionsnummer"), empty lines counted, and the `wert`-th value of that line
// (both from 1); "(none)" where the text has no such line or value.
inline std::string Wert_Im_Bodenprofil(const std::string& datei, int zeile, int wert) {
  std::istringstream in(datei);
  std::string text;
  while (std::getline(in, text) && text.find("# Datenversionsnummer") == std::string::npos) {
  }
  for (int n = 0; n < zeile && in; ++n) std::getline(in, text);
  if (!in || zeile < 1 || wert < 1) return "(none)";
  std::istringstream werte(text);
  std::string gefunden;
  for (int m = 0; m < wert; ++m)
    if (!(werte >> gefunden)) return "(none)";
  return gefunden;
}

}  // namespace earth_test
