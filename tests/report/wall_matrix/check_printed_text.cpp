// The printed text: no failure code, no undetermined value, no "nan" or "inf" printed as a
// result, no negative size or utilisation, a utilisation of 10 or more as "> 10", every check
// that cannot be made with its reason, springs and the wall minimum as they must be; every text
// in the report's code page.
#include <cstddef>
#include <regex>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "wall_matrix.h"

namespace wall_matrix {

// ---- no failure code, no undetermined value printed as a result ------------------------------
void Check_Printed_Values(const Bericht& b, std::vector<std::string>* faults) {
  static const std::regex nan_inf("(^|[ \t=(])[-+]?(nan|inf)([ \t)]|$)", std::regex::icase);
  // A length, an area, a diameter or a stiffness printed in running text: never negative.
  static const std::regex size("= -?[0-9.]+ (mm|cm|cm2/m|cm2/m2|MNm|MN/m)( |$|\\))");
  static const std::regex negative_size("= -[0-9.]+ (mm|cm|cm2/m|cm2/m2|MNm|MN/m)( |$|\\))");
  // A utilisation in running text ("Ausnutzung U = ", "Ausnutzung Uk = ek / (d/3) = ",
  // "Querkraftausnutzung VEd / VRd,max = ", "Ausnutzungsgrad μfi = "): a ratio, or for 10 and
  // more "U > 10", or no ratio with the reason; never a stored failure (−1) as a number.
  // (A number followed by " / " or " * " is a term of the quotient that gives the utilisation,
  // "μfi = NEd,fi / NRd = -35.67 / -58.85 = 0.606", a force and no utilisation.)
  static const std::regex utilisation_value("= -?[0-9]");
  static const std::regex negative_value("= -[0-9.]+(?![0-9.]| [*/])");
  static const std::regex ten("U[a-z]* (>|≥) 10");
  for (const std::string& l : b.lines) {
    if (std::regex_search(l, nan_inf)) faults->push_back("nan or inf printed: " + l);
    if (std::regex_search(l, size)) Geprueft(I_NEGATIVE_SIZE);
    if (std::regex_search(l, negative_size)) faults->push_back("negative size printed: " + l);
    // (A depth named on the line, "bei z = -0.43 m", is no utilisation.)
    static const std::regex depth("z = -?[0-9.]+ m");
    const std::string ohne_z = std::regex_replace(l, depth, "z");
    const bool utilisation = Has(l, "usnutzung");
    if (utilisation && std::regex_search(ohne_z, utilisation_value)) Geprueft(I_UTILISATION_TEXT);
    if (utilisation && std::regex_search(ohne_z, negative_value)) faults->push_back("negative utilisation printed: " + l);
    if (utilisation && std::regex_search(l, ten)) Geprueft(I_UTILISATION_10);
    // A utilisation of 10 or more is "U > 10" (the calculation keeps it as a failure without its
    // ratio; 10 itself also stands for a resistance of 0), never a number: the planned
    // eccentricity's "Uk = ek / (d/3) > 10" as the other masonry checks.
    static const std::regex ten_or_more("= [1-9][0-9]+\\.[0-9]*(?![0-9]| [*/])");
    static const std::regex eccentricity_ten("Uk = ek / \\(d/3\\) (>|≥) 10");
    if (utilisation && std::regex_search(l, eccentricity_ten)) Geprueft(I_ECCENTRICITY_10);
    if (utilisation && std::regex_search(ohne_z, ten_or_more))
      faults->push_back("a utilisation of 10 or more printed as a number: " + l);
    // A check without a ratio (no resistance, no compressed area, the eccentricity beyond its
    // limit) names why, "(φ ≤ 0)  ⇒  Nachweis kann nicht erbracht werden !", never a bare verdict.
    static const std::regex no_ratio("\\([^)]+\\)  ⇒  Nachweis kann nicht erbracht werden");
    if (Has(l, "kann nicht erbracht werden")) {
      Geprueft(I_NO_RATIO);
      if (!std::regex_search(l, no_ratio)) faults->push_back("a check that cannot be made, without its reason: " + l);
    }
    // A support with a restraint degree between hinge and clamp, or a given spring, has a
    // spring of some stiffness: never printed as 0 or below (a soft spring of 0.43 MNm too).
    double k = 0.0;
    if (Has(l, "Einspanngrad ") && Number_After(l, "D = ", &k)) {
      Geprueft(I_RESTRAINT_SPRING);
      if (k <= 0.0) faults->push_back("a partial restraint printed with a nil or negative spring: " + l);
    }
    if (Number_After(l, "Federsteifigkeit kD = ", &k)) {
      Geprueft(I_SPRING);
      if (k <= 0.0) faults->push_back("a spring printed as nil or negative: " + l);
    }
    // The wall's minimum reinforcement is never nil and names its rule (DIN 1045-1 13.7.1,
    // EN 1992-1-1 9.6.2 (1)).
    static const std::regex minimum("Mindestbewehrung min Asbi = (\\S+) cm2/m( \\(\\S+\\))?\\s+min Asba = (\\S+) cm2/m( \\(\\S+\\))?");
    std::smatch m;
    if (!b.mauerwerk && std::regex_search(l, m, minimum)) {
      Geprueft(I_WALL_MINIMUM);
      if (std::stod(m[1]) <= 0.0 || std::stod(m[3]) <= 0.0 || !m[2].matched || !m[4].matched)
        faults->push_back("the wall minimum nil or without its rule: " + l);
    }
  }
  if (!b.lines.empty()) Geprueft(I_NAN_INF);
}

// ---- every text in the report's code page ---------------------------------------------------
// Report text is code page 850 (with the viewer's one-byte symbols). A literal of the UTF-8
// sources written without its conversion prints its bytes as CP850 characters: "ü" (C3 BC) as
// "├╝", "ß" as "├ƒ", "°" (C2 B0) as "┬░", "γ" (CE B3) as a formatting switch, "≤" (E2 89 A4) as
// "Ô" and two more. No report text uses the bytes C2, C3 or CF, nor E2 before a byte of
// 80..BF, and the switch CE is followed by a letter or sign of ASCII: such a pair in the mark-up
// is a UTF-8 sequence, and the printed text shows none of "├", "Ã", "â€".
void Check_Code_Page(const std::string& markup, const Bericht& b, std::vector<std::string>* faults) {
  const auto weiter = [&](std::size_t k) {
    return k < markup.size() && (static_cast<unsigned char>(markup[k]) & 0xC0) == 0x80;
  };
  for (std::size_t k = 0; k + 1 < markup.size(); ++k) {
    const auto c = static_cast<unsigned char>(markup[k]);
    if (c < 0x80) continue;
    Geprueft(I_CODE_PAGE);
    const bool utf8 = ((c == 0xC2 || c == 0xC3 || c == 0xCE || c == 0xCF) && weiter(k + 1)) ||
                      (c == 0xE2 && weiter(k + 1) && weiter(k + 2));
    if (!utf8) continue;
    const std::size_t zeile = markup.rfind('\n', k) + 1, ende = markup.find('\n', k);
    faults->push_back(
        "a UTF-8 text read as code page 850: " +
        cp850::To_Utf8(markup.substr(zeile, ende == std::string::npos ? std::string::npos : ende - zeile)));
    k = ende == std::string::npos ? markup.size() : ende;
  }
  for (const std::string& l : b.lines)
    for (const char* falsch : {"├", "Ã", "â€"})
      if (Has(l, falsch))
        faults->push_back(std::string("a UTF-8 text read as code page 850 (") + falsch + "): " + l);
}

}  // namespace wall_matrix
