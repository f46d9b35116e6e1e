// The list of standards names what the report used and cites, each in the edition the program
// applies.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "wall_matrix.h"

namespace wall_matrix {

// ---- the list of standards names what was used ----------------------------------------------
void Check_Standards(const Bericht& b, std::vector<std::string>* faults) {
  std::vector<std::string> entries;
  bool in = false;
  for (const std::string& l : b.lines) {
    if (l == "Vorschriften") {
      in = true;
      continue;
    }
    if (!in) continue;
    if (l.rfind("[", 0) == 0) entries.push_back(l);
    else if (!l.empty() && l[0] != ' ') break;
    else if (!entries.empty() && !l.empty()) entries.back() += " " + l;
  }
  if (entries.empty()) {
    faults->push_back("no list of standards");
    return;
  }
  const int n = b.norm;
  const bool din_beton = n == N_DIN1045_2001 || n == N_DIN1045_2008;
  const bool ec2 = n == N_EC2_EMPFEHLUNG || n == N_EC2_DEUTSCHLAND;
  const bool ec6 = n == N_EC6_EMPFEHLUNG || n == N_EC6_DEUTSCHLAND;
  const bool eurocode = ec2 || ec6;
  const bool empfehlung = n == N_EC2_EMPFEHLUNG || n == N_EC6_EMPFEHLUNG;
  // A masonry strength taken from DIN 1053-100 where EN 1996-1-1 has none (the material table
  // says so) makes DIN 1053-100 a standard used: the list names it.
  bool fk_din1053 = false;
  for (const std::string& l : b.lines) fk_din1053 = fk_din1053 || Has(l, "Druckfestigkeit wird daher DIN 1053-100");
  bool din1053_listed = false;
  for (const std::string& e : entries) din1053_listed = din1053_listed || Has(e, "DIN 1053-100");
  if (fk_din1053) Geprueft(I_STANDARDS_FK);
  if (fk_din1053 && !din1053_listed) faults->push_back("standards list: fk taken from DIN 1053-100, which it does not name");
  Geprueft(I_STANDARDS);
  for (const std::string& e : entries) {
    const auto refuse = [&](bool cond, const char* why) {
      if (cond) faults->push_back(std::string("standards list: ") + why + ": " + e);
    };
    refuse(Has(e, "DIN 1045-1") && !din_beton, "DIN 1045-1 for a wall not designed to it");
    refuse(Has(e, "DIN 1053") && n != N_DIN1053 && !fk_din1053, "DIN 1053 for a wall not designed to it");
    refuse(Has(e, "EN 1992") && !ec2, "EN 1992 for a wall not designed to it");
    refuse(Has(e, "EN 1996") && !ec6, "EN 1996 for a wall not designed to it");
    refuse((Has(e, "EN 1990") || Has(e, "EN 1991")) && !eurocode, "a Eurocode of actions for a wall to DIN");
    refuse(Has(e, "/NA") && empfehlung, "a national annex although the recommended values were used");
    refuse(n == N_DIN1045_2001 && Has(e, "DIN 1045-1 ") && !Has(e, "Juli 2001"), "not the edition July 2001");
    refuse(n == N_DIN1045_2008 && Has(e, "DIN 1045-1 ") && !Has(e, "August 2008"), "not the edition August 2008");
    // Every entry is a standard of known edition, cited in the edition the program applies:
    // the entry's opening words and the edition it must name.
    const struct {
      const char* standard;
      const char* edition;
      int norm;  // -1 under every standard, else only under this one
    } editions[] = {
        {"DIN 4085,", "August 2017", -1},
        // The at-rest coefficient of a bounded surcharge raised by the wedge factor, K_0ph ·
        // K_wedge / K_aph, is that of the May 2011 edition (6.4.3, Gl.(61)).
        {"DIN 4085: Baugrund, Berechnung des Erddrucks,", "Mai 2011", -1},
        {"DIN 1045-1 ", "Ausgabe Juli 2001.  Berichtigung 2 zur DIN 1045-1 (7.01), Juni 2005",
         N_DIN1045_2001},
        {"DIN 1045-1 ", "Ausgabe August 2008", N_DIN1045_2008},
        {"Deutscher Ausschuss für Stahlbeton, Heft 525:", "Berlin 2003", N_DIN1045_2001},
        {"Deutscher Ausschuss für Stahlbeton, Heft 525:", "Berlin 2010", N_DIN1045_2008},
        {"Berichtigung 1 zum DAfStb-Heft 525,", "Mai 2005", N_DIN1045_2001},
        {"DIN 1053-100 ", "Ausgabe September 2007", -1},
        {"DIN 1055-100 ", "Ausgabe März 2001", -1},
        {"DIN 4102-4 ", "Ausgabe März 1994", -1},
        {"DIN 4102-22 ", "Ausgabe November 2004", -1},
        {"EN 1990,", "EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010", -1},
        {"EN 1990/NA,", "Ausgabe Dezember 2010", -1},
        {"EN 1991,", "EN 1991:2010, Ausgabe Dezember 2010", -1},
        {"EN 1991/NA,", "Ausgabe Dezember 2010", -1},
        {"EN 1992-1-1,", "EN 1992-1-1:2004 + AC:2010, Ausgabe Januar 2011", -1},
        {"EN 1992-1-1/NA,", "Ausgabe April 2013", -1},
        {"EN 1992-1-2,", "EN 1992-1-2:2004 + AC:2008, Ausgabe Dezember 2010", -1},
        {"EN 1992-1-2/NA,", "Ausgabe Dezember 2010", -1},
        {"EN 1996-1-1,", "EN 1996-1-1:2005 + A1:2012, Ausgabe Februar 2013", -1},
        {"EN 1996-1-1/NA,", "Ausgabe Dezember 2019", -1},
    };
    const std::size_t k = e.find("] ");
    const std::string text = k == std::string::npos ? e : e.substr(k + 2);
    bool known = false, right = false;
    for (const auto& d : editions) {
      if (text.rfind(d.standard, 0) != 0 || (d.norm >= 0 && d.norm != n)) continue;
      known = true;
      right = right || Has(text, d.edition);
    }
    Geprueft(I_STANDARDS_EDITION);
    refuse(!known, "a standard of no known edition");
    refuse(known && !right, "not the edition the program applies");
  }
  // What the report cites stands in the list, and what the list names the report used: the
  // fire check's tables (DIN 4102-4, EN 1992-1-2) and the actions of DIN 1055-100.
  bool in_list = false;
  std::string text;
  for (const std::string& l : b.lines) {
    if (l == "Vorschriften") in_list = true;
    if (!in_list) text += l + "\n";
  }
  const auto listed = [&](const char* what) {
    return std::any_of(entries.begin(), entries.end(), [&](const std::string& e) {
      const std::size_t k = e.find("] ");
      return k != std::string::npos && e.compare(k + 2, std::strlen(what), what) == 0;
    });
  };
  const struct {
    const char* cited;  // as the report's text cites it
    const char* entry;  // the entry of the list
  } uses[] = {{"DIN 4102, Teil 4", "DIN 4102-4 "}, {"EN 1992-1-2, Tabelle", "EN 1992-1-2,"}, {"DIN 1055-100", "DIN 1055-100 "}};
  for (const auto& u : uses) {
    const bool cited = text.find(u.cited) != std::string::npos;
    if (cited || listed(u.entry)) Geprueft(I_STANDARDS_CITED);
    if (cited && !listed(u.entry)) faults->push_back(std::string("standards list: cited, not listed: ") + u.cited);
    if (!cited && listed(u.entry)) faults->push_back(std::string("standards list: listed, not cited: ") + u.entry);
  }
  // The options listing names only the checks that run: the recommended values of EN 1996-1-1
  // have no planned-eccentricity check (DIN 1053-100 and the German annex have).
  if (n == N_EC6_EMPFEHLUNG && text.find("Mauerwerksnachweise:") != std::string::npos)
    Geprueft(I_ECCENTRICITY_NAMED);
  if (n == N_EC6_EMPFEHLUNG && text.find("planmäßigen Exzentrizität") != std::string::npos)
    faults->push_back("the planned-eccentricity check named under the recommended values of EN 1996-1-1");
  // The recommended values cite the Eurocode, not its German edition.
  if (empfehlung && text.find("DIN EN ") != std::string::npos)
    faults->push_back("the German edition cited under the recommended values");
}

}  // namespace wall_matrix
