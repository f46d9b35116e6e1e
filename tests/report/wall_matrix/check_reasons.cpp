// Every failure names its reason where it failed: ">>> Fehler" with its reason, "nicht bemessbar"
// with a point that says why, the closing verdict agreeing with the checks at the points, a
// failed closing that says why (a failed masonry closing naming a failed check at its depth).
#include <algorithm>
#include <cstddef>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "wall_matrix.h"

namespace wall_matrix {

namespace {

// Whether a point section at depth `z` (its heading "... (z = 1.00 m)" or "... bei z = 1.00 m")
// printed the masonry check `check` ("Nachweis für Schubbeanspruchung", "Knicksicherheitsnachweis")
// as failed: the heading or a line names the check, and a failed line follows before the next check.
bool Masonry_Check_Failed_At(const std::vector<Abschnitt>& points, const std::string& check, const std::string& z) {
  static const std::regex depth("z = (-?[0-9.]+) m");
  // The limit-load method outside its conditions: its point at that depth refused them.
  const bool voraussetzungen = check == "Voraussetzungen des Grenzlastnachweises";
  for (const Abschnitt& p : points) {
    std::smatch m;
    const bool tiefe = std::regex_search(p.titel, m, depth);
    // (The point below the ceiling names no depth: it stands at the head.)
    if (voraussetzungen && p.titel.rfind("Grenzlastnachweis ", 0) == 0 && (!tiefe || m[1].str() == z))
      for (const std::string& l : p.lines)
        if (Has(l, "Voraussetzungen zur Durchführung dieses Nachweises sind NICHT erfüllt")) return true;
    if (!tiefe || m[1].str() != z) continue;
    bool in = Has(p.titel, check.c_str());
    for (const std::string& l : p.lines) {
      if (Has(l, check.c_str())) in = true;
      else if (in && Has(l, "Nachweis") && !Failed_Check(l) && l.find_first_not_of(' ') <= 2 && !Has(l, "⇒")) in = false;
      if (in && Failed_Check(l)) return true;
    }
  }
  return false;
}

}  // namespace

void Check_Reasons(const Bericht& b, const std::vector<Tabelle>& tabellen, std::vector<std::string>* faults) {
  const std::vector<Abschnitt> points = Point_Sections(b.lines);
  // Each "nicht ermittelbar" error at a point is followed by its reason, and the reason is the
  // check that failed: "the bending design is not possible here" only where the bending design
  // printed no area.
  for (const Abschnitt& p : points) {
    bool designed = false;
    for (std::size_t i = 0; i < p.lines.size(); ++i) {
      const std::string& l = p.lines[i];
      if (Has(l, "Gesamtbewehrung Asi =") || (Has(l, "statisch erforderliche Bewehrung Asbi =") && !Has(l, "--")))
        designed = true;
      // A value that "cannot be computed" says why. (No report prints such a line now: the
      // limit-load check without a soil weight has N_lim,d = 0. Kept as a guard, not counted.)
      if (Has(l, "kann nicht berechnet werden") && !Has(l, "(")) {
        if (i + 1 >= p.lines.size() || !Has(p.lines[i + 1], "Grund:"))
          faults->push_back(p.titel + ": a value that cannot be computed, without the reason: " + l);
      }
      if (!Has(l, ">>> Fehler")) continue;
      Geprueft(I_ERROR_REASON);
      if (i + 1 >= p.lines.size() || p.lines[i + 1].find("Grund:") == std::string::npos) {
        faults->push_back(p.titel + ": error without its reason: " + l);
        continue;
      }
      if (Has(p.lines[i + 1], "Biegebemessung (GZT) ist hier nicht möglich")) Geprueft(I_BENDING_REASON);
      if (designed && Has(p.lines[i + 1], "Biegebemessung (GZT) ist hier nicht möglich"))
        faults->push_back(p.titel + ": the reason names the bending design, which printed its area: " + p.lines[i + 1]);
    }
    // Where the bending block's only reason is the shear design (the bending itself found its
    // strains: no reason of its own), no later block of the point names the bending design as
    // not possible: the failure is one in shear.
    std::vector<std::string> bending_reasons;
    bool in_bending = false;
    for (const std::string& l : p.lines) {
      if (l.rfind("Biegebemessung (GZT)", 0) == 0)
        in_bending = true;
      else if (!l.empty() && l[0] != ' ')
        in_bending = false;
      if (in_bending && Has(l, "Grund: ")) bending_reasons.push_back(l);
    }
    const auto shear_reason = [](const std::string& l) {
      return Has(l, "Querkraftbemessung (GZT) ist hier nicht möglich") ||
             Has(l, "Querkraftbewehrung erforderlich, doch");
    };
    if (!bending_reasons.empty() &&
        std::all_of(bending_reasons.begin(), bending_reasons.end(), shear_reason)) {
      Geprueft(I_SHEAR_REASON);
      for (const std::string& l : p.lines)
        if (Has(l, "Grund: die Biegebemessung (GZT) ist hier nicht möglich")) {
          faults->push_back(
              p.titel +
              ": the bending design named as not possible where only the shear design failed: " + l);
          break;
        }
    }
  }
  // "nicht bemessbar" (the calculation's message, the table rows) names where: a check point
  // at a depth of a row marked so says why (an error with its reason), not a point elsewhere.
  static const std::regex point_depth("z = (-?[0-9.]+) m");
  std::set<std::string> not_designable_depths;
  bool not_designable = false;
  for (const std::string& l : b.lines) {
    const std::vector<std::string> w = Words(l);
    if (Has(l, "nicht bemessbar")) not_designable = true;
    if (w.size() > 3 && Has(l, "> nicht bemessbar") && !Numbers(w[0]).empty())
      not_designable_depths.insert(w[0]);
  }
  const auto says_why_at = [&](const std::set<std::string>& depths) {
    for (const Abschnitt& p : points) {
      std::smatch m;
      if (!std::regex_search(p.titel, m, point_depth) || !depths.count(m[1].str())) continue;
      for (std::size_t i = 0; i + 1 < p.lines.size(); ++i)
        if (Has(p.lines[i], ">>> Fehler") && Has(p.lines[i + 1], "Grund: ")) return true;
    }
    return false;
  };
  if (not_designable) {
    Geprueft(I_NOT_DESIGNABLE);
    if (not_designable_depths.empty())
      faults->push_back("\"nicht bemessbar\" without a row of a table by depth marked so");
    else if (!says_why_at(not_designable_depths))
      faults->push_back("\"nicht bemessbar\" at z = " + *not_designable_depths.begin() + " ... " +
                        *not_designable_depths.rbegin() + " m, but no check point of those depths says why");
  }
  // The closing summary's verdict agrees with the points, and a failure names its reason.
  const std::vector<std::string> closing = Closing(b.lines);
  bool failed = false;
  std::string first_failure;
  // (A limit-load point outside the method's conditions proves nothing: where the wall rests on
  // that method alone, it is the reason of a failed verdict.)
  bool verweigert = false;
  for (const Abschnitt& p : points)
    for (const std::string& l : p.lines) {
      if (Failed_Check(l) && !failed) failed = true, first_failure = p.titel + ": " + l;
      verweigert = verweigert || (p.titel.rfind("Grenzlastnachweis ", 0) == 0 &&
                                  Has(l, "Voraussetzungen zur Durchführung dieses Nachweises sind NICHT erfüllt"));
    }
  bool verdict_failed = false, verdict_sound = false, verdict_unproven = false;
  // Masonry: the checks the options chose, listed under "Mauerwerksnachweise:"; the compression,
  // bending, shear and buckling checks ("Standsicherheitsnachweise") and the limit load check
  // the wall's stability, the planned eccentricities only its serviceability.
  bool stability_chosen = !b.mauerwerk, buckling_chosen = false;
  for (std::size_t i = 0, in = 0; b.mauerwerk && i < b.lines.size(); ++i) {
    const std::string& l = b.lines[i];
    if (l.rfind("Mauerwerksnachweise:", 0) == 0) in = 1;
    else if (in && l.rfind("Materialdaten", 0) == 0) break;
    else if (in && (Has(l, "Standsicherheitsnachweise") || Has(l, "Grenzlastnachweis"))) stability_chosen = true;
    else if (in && Has(l, "Nachweis der Knicksicherheit")) buckling_chosen = true;
  }
  // Only a check that takes the wall's slenderness shows a masonry wall stable (EN 1996-1-1,
  // 6.1.2.2 with Annex G; DIN 1053-100, 9.9.2): a buckling block printed, or a limit-load point
  // that printed its utilisation (the method within its conditions).
  bool buckling_printed = false, limit_load_holds = false;
  for (const Abschnitt& p : points) {
    buckling_printed = buckling_printed || p.titel.rfind("Knicksicherheitsnachweis ", 0) == 0;
    for (const std::string& pl : p.lines)
      limit_load_holds = limit_load_holds || (p.titel.rfind("Grenzlastnachweis ", 0) == 0 && Has(pl, "Ausnutzung U ="));
  }
  if (b.mauerwerk)
    for (const std::string& l : closing)
      if (Has(l, "Standsicherheit gewährleistet") || Has(l, "Standsicherheit: maximale Ausnutzung")) {
        Geprueft(I_SLENDERNESS_COVERED);
        if (!buckling_printed && !limit_load_holds)
          faults->push_back("masonry called stable without a buckling check or a limit load that holds: " + l);
      }
  for (std::size_t i = 0; i < closing.size(); ++i) {
    const std::string& l = closing[i];
    if (Has(l, "nicht   nachgewiesen")) {
      verdict_unproven = true;
      // The limit-load method standing for the stability proves nothing where its conditions are
      // not met: the next line names the point that refused it.
      static const std::regex refused("^\\s*Grund: (Voraussetzungen des Grenzlastnachweises) bei z = (-?[0-9.]+) m nicht erfüllt");
      std::smatch m;
      const std::string next = i + 1 < closing.size() ? closing[i + 1] : std::string();
      // A head load with a moment refuses the method whatever else is chosen, but the buckling
      // check: the reason names the load and its moment as a refusing point printed them.
      static const std::regex moment("^\\s*Grund: (Wandkopflast [0-9]+.*? mit Moment M = -?[0-9.]+ kNm/m)[:;]");
      bool printed_moment = false;
      if (std::regex_search(next, m, moment))
        for (const Abschnitt& p : points)
          for (const std::string& pl : p.lines)
            printed_moment = printed_moment || (p.titel.rfind("Grenzlastnachweis ", 0) == 0 &&
                                                Has(pl, (m[1].str() + " (keine zentrische Auflast)").c_str()));
      // (A wall without a point of the method: its refusal printed under a heading without a depth.)
      static const std::regex refused_wall("^\\s*Grund: Voraussetzungen des Grenzlastnachweises nicht erfüllt");
      const bool names_method = std::regex_search(next, refused) || std::regex_search(next, moment) ||
                                std::regex_search(next, refused_wall);
      const bool by_method =
          verweigert && (printed_moment ||
                         (std::regex_search(next, m, refused) && Masonry_Check_Failed_At(points, m[1].str(), m[2].str())) ||
                         (std::regex_search(next, refused_wall) &&
                          Masonry_Check_Failed_At(points, "Voraussetzungen des Grenzlastnachweises", "")));
      // No check that takes the slenderness ran: the reason names the buckling check as not chosen
      // (the options list none) or not carried out (no buckling block), and no limit-load point
      // holds.
      std::string reason;
      for (std::size_t k = i + 1; k < closing.size() && !Has(closing[k], "maximale Ausnutzung U"); ++k)
        reason += closing[k] + " ";
      // (A buckling length of 0 switches the check off: the options then list none.)
      const bool names_not_chosen = Has(reason, "kein Knicksicherheitsnachweis gewählt") ||
                                    Has(reason, "Knicksicherheitsnachweis (nicht gewählt)") ||
                                    Has(reason, "vorgegebene Knicklänge hk = 0)");
      const bool names_not_made = Has(reason, "kein Knicksicherheitsnachweis geführt") ||
                                  Has(reason, "Knicksicherheitsnachweis (nicht geführt)");
      const bool by_slenderness = !buckling_printed && !limit_load_holds &&
                                  (buckling_chosen ? names_not_made : names_not_chosen);
      if (stability_chosen) Geprueft(I_SLENDERNESS_COVERED);
      if (stability_chosen && (!by_slenderness || (names_method && !by_method)))
        faults->push_back("stability \"nicht nachgewiesen\" though a check of it was chosen: " + l + " / " + reason);
      continue;
    }
    if (Has(l, "nicht   gewährleistet") || Has(l, "nicht gewährleistet")) {
      verdict_failed = true;
      // Concrete: the lines after it say why, each naming the check that failed and where: the
      // design not possible (a check point at a depth of a row marked "nicht bemessbar" says
      // why), the reinforcement beyond its largest value at a depth (a row of that depth marked
      // "> max As"), the slenderness beyond its limit (the slenderness block says so).
      if (!b.mauerwerk) {
        int reasons = 0;
        for (std::size_t k = i + 1; k < closing.size(); ++k) {
          const std::string& r = closing[k];
          if (Has(r, "Die Bemessung ist an mindestens einer Stelle nicht möglich")) {
            ++reasons;
            Geprueft(I_CONCRETE_REASON);
            if (not_designable_depths.empty() || !says_why_at(not_designable_depths))
              faults->push_back(
                  "the closing says the design is not possible, but no row is \"nicht bemessbar\" at a "
                  "check point that says why: " +
                  r);
          } else if (Has(r, "Bewehrung über dem Höchstwert")) {
            // A row of a table by depth at the depth it names holds A_si + A_sa above max A_s.
            ++reasons;
            static const std::regex where("Ac = ([0-9.]+) cm2/m .*bei z = (-?[0-9.]+) m ab GOK");
            std::smatch m;
            bool above = false;
            if (std::regex_search(r, m, where)) {
              const double max_as = std::stod(m[1]);
              for (const Tabelle& t : tabellen)
                for (const Tabellenzeile& z : t.zeilen) {
                  double asi = 0.0, asa = 0.0;
                  if (!z.zelle.count("Asi") || z.zelle.at("z") != m[2].str() ||
                      !Cell_Number(z.zelle.at("Asi"), &asi) || !Cell_Number(z.zelle.at("Asa"), &asa))
                    continue;
                  Geprueft(I_MAX_REINFORCEMENT);
                  above = above || asi + asa > max_as + 0.01;
                }
            }
            if (!above)
              faults->push_back(
                  "the closing's reinforcement beyond its largest value at a depth where no row holds "
                  "more: " +
                  r);
          } else if (Has(r, "Zulässige Schlankheit überschritten")) {
            ++reasons;
            Geprueft(I_CONCRETE_REASON);
            bool said = false;
            for (const std::string& t : b.lines)
              said = said || Has(t, "zulässige Schlankheit überschritten!");
            if (!said) faults->push_back("the closing names the slenderness, the results do not: " + r);
          }
        }
        if (reasons == 0)
          faults->push_back("closing verdict without a reason that names the failed check: " + l);
        // And every failure the results print is named: the design not possible where a row is
        // "nicht bemessbar", the largest reinforcement where a point exceeds it.
        bool names_design = false, names_max = false, exceeds = false;
        for (std::size_t k = i + 1; k < closing.size(); ++k) {
          names_design = names_design || Has(closing[k], "Die Bemessung ist an mindestens einer Stelle nicht möglich");
          names_max = names_max || Has(closing[k], "Bewehrung über dem Höchstwert");
        }
        for (const Abschnitt& p : points)
          for (const std::string& pl : p.lines) exceeds = exceeds || Has(pl, ">>> Höchstwert überschritten");
        if (!not_designable_depths.empty() || exceeds) Geprueft(I_CONCRETE_REASON);
        if (!not_designable_depths.empty() && !names_design)
          faults->push_back("rows \"nicht bemessbar\", but the closing does not say the design is not possible: " + l);
        if (exceeds && !names_max)
          faults->push_back("a point beyond the largest reinforcement, but the closing does not name it: " + l);
      }
      // Masonry: the next line gives the reason, "Grund: <check> bei z = <z> m nicht erfüllt"
      // (a point at that depth printed that check as failed) or, where the calculation kept
      // no governing check, its general reason.
      if (b.mauerwerk && Has(l, "Standsicherheit")) {
        Geprueft(I_MASONRY_REASON);
        Mauerwerk_Versagt.insert(b.norm);
        static const std::regex grund("^\\s*Grund: \\S");
        static const std::regex grund_bei("^\\s*Grund: (.+) bei z = (-?[0-9.]+) m nicht erfüllt");
        std::smatch m;
        const std::string next = i + 1 < closing.size() ? closing[i + 1] : std::string();
        // A general reason ("mindestens ein Nachweis ist nicht erfüllt") names no check: only
        // where the calculation itself failed ("Fehler bei der Berechnung", s. Fehlerliste).
        if (!std::regex_search(next, grund)) {
          faults->push_back("failed masonry closing without its reason (\"Grund: ...\"): " + l + " / " + next);
        } else if (!std::regex_search(next, m, grund_bei) &&
                   !Has(next, "Fehler bei der Berechnung der Nachweise") &&
                   !(!stability_chosen && Has(next, "kein Nachweis geführt"))) {
          faults->push_back("failed masonry closing whose reason names no failed check and its depth: " +
                            next);
        } else if (m.size() > 2 && m[0].matched && !Masonry_Check_Failed_At(points, m[1].str(), m[2].str())) {
          faults->push_back("the closing's reason names no check that failed at a point of that depth: " + next);
        }
      }
    } else if (Has(l, "gewährleistet") || Has(l, "maximale Bewehrung  A")) {
      verdict_sound = true;
    }
  }
  if (!verdict_failed && !verdict_sound && !verdict_unproven) faults->push_back("no closing summary");
  if (verdict_failed || verdict_sound) Geprueft(I_VERDICT);
  if (!stability_chosen) {
    Geprueft(I_MASONRY_UNPROVEN);
    if (verdict_sound) faults->push_back("a masonry wall with no check of its stability chosen is called stable");
  }
  // A slender wall that the design did not take by second-order theory (the slenderness block
  // says so) is not designed completely: its closing says so (DIN 1045-1, 8.6.3; EN 1992-1-1,
  // 5.8.3.1), never a bare "maximale Bewehrung".
  bool second_order_missing = false, closing_says_so = false;
  for (const std::string& l : b.lines)
    if (Has(l, "Bemessung nach Theorie II. Ord. erforderlich!")) second_order_missing = true, Geprueft(I_SECOND_ORDER);
  for (const std::string& l : closing)
    if (Has(l, "Theorie II. Ordnung erforderlich, hier nicht durchgeführt")) closing_says_so = true;
  if (second_order_missing && !verdict_failed && !closing_says_so)
    faults->push_back("slender wall without second-order design, but the closing summary does not say so");
  // (With no check of stability chosen and none run, "nicht gewährleistet" says only that.)
  if (verdict_failed && !failed && !verweigert && stability_chosen)
    faults->push_back("\"nicht gewährleistet\" but no point names a failed check");
  if (verdict_sound && failed) faults->push_back("the closing summary is sound although a check failed at " + first_failure);
}

}  // namespace wall_matrix
