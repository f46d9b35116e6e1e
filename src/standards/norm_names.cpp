// Names of the standards by norm code, with and without their editions (month.year).
#include "standards/norm_names.h"

#include "text/cp850.h"
#include "markup/paragraph_writer.h"
#include "standards/standard_codes.h"
#include "standards/state_block.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

// Texts of one code: long, short; with edition long and short, for the edition switch 1 and 0
// (equal where the standard has one edition).
struct NormName {
  int code;
  const char* lang;
  const char* kurz;
  const char* lang_ausgabe_1;
  const char* lang_ausgabe_0;
  const char* kurz_ausgabe_1;
  const char* kurz_ausgabe_0;
};

constexpr NormName Norm_Namen[] = {
    {0, "DIN 1045", "DIN 1045", "DIN 1045 (7.88)", "DIN 1045 (7.88)", "DIN 1045 (7.88)", "DIN 1045 (7.88)"},
    {1, "DIN 1045-1", "DIN 1045-1", "DIN 1045-1 (7.01) mit Ber.2 (6.05)", "DIN 1045-1 (8.08)",
     "DIN 1045-1 (7.01)", "DIN 1045-1 (8.08)"},
    {2, "DIN-Fachbericht 102", "DIN-Fb 102", "DIN-Fachbericht 102 (3.03)", "DIN-Fachbericht 102 (3.09)",
     "DIN-Fb 102 (3.03)", "DIN-Fb 102 (3.09)"},
    {3, "ÖNORM B 4700"_cp, "ÖN B 4700"_cp, "ÖNORM B 4700 (6.01)"_cp, "ÖNORM B 4700 (6.01)"_cp,
     "ÖN B 4700 (6.01)"_cp, "ÖN B 4700 (6.01)"_cp},
    {4, "EN 1992-1-1 (EC 2, Hochbau)", "EC 2", "EN 1992-1-1 (EC 2, Hochbau, 1.11)",
     "EN 1992-1-1 (EC 2, Hochbau, 1.11)", "EC 2 (1.11)", "EC 2 (1.11)"},
    {5, "DIN-Fachbericht 101", "DIN-Fb 101", "DIN-Fachbericht 101 (3.03)", "DIN-Fachbericht 101 (3.09)",
     "DIN-Fb 101 (3.03)", "DIN-Fb 101 (3.09)"},
    {6, "DIN-Fachbericht 103", "DIN-Fb 103", "DIN-Fachbericht 103 (3.03)", "DIN-Fachbericht 103 (3.09)",
     "DIN-Fb 103 (3.03)", "DIN-Fb 103 (3.09)"},
    {7, "DIN-Fachbericht 104", "DIN-Fb 104", "DIN-Fachbericht 104 (3.03)", "DIN-Fachbericht 104 (3.09)",
     "DIN-Fb 104 (3.03)", "DIN-Fb 104 (3.09)"},
    {8, "DIN 1055-100", "DIN 1055-100", "DIN 1055-100 (3.01)", "DIN 1055-100 (3.01)", "DIN 1055-100 (3.01)",
     "DIN 1055-100 (3.01)"},
    {9, "DIN 1053-100", "DIN 1053-100", "DIN 1053-100 (9.07)", "DIN 1053-100 (9.07)", "DIN 1053-100 (9.07)",
     "DIN 1053-100 (9.07)"},
    {10, "EN 1992-1-2 (EC 2, Brandfall)", "EC 2-1-2", "EN 1992-1-2 (EC 2, Brandfall, 12.10)",
     "EN 1992-1-2 (EC 2, Brandfall, 12.10)", "EC 2-1-2 (12.10)", "EC 2-1-2 (12.10)"},
    {11, "EN 1990 (EC 0)", "EC 0", "EN 1990 (EC 0, 12.10)", "EN 1990 (EC 0, 12.10)", "EC 0 (12.10)",
     "EC 0 (12.10)"},
    {12, "EN 1993-1-1 (EC 3, Hochbau)", "EC 3-1-1", "EN 1993-1-1 (EC 3, Hochbau, 12.10)",
     "EN 1993-1-1 (EC 3, Hochbau, 12.10)", "EC 3-1-1 (12.10)", "EC 3-1-1 (12.10)"},
    {13, "EN 1993-1-8 (EC 3, Anschlüsse)"_cp, "EC 3-1-8", "EN 1993-1-8 (EC 3, Anschlüsse, 12.10)"_cp,
     "EN 1993-1-8 (EC 3, Anschlüsse, 12.10)"_cp, "EC 3-1-8 (12.10)", "EC 3-1-8 (12.10)"},
    {16, "DIN 18800", "DIN 18800", "DIN 18800 (11.08)", "DIN 18800 (11.08)", "DIN 18800 (11.08)",
     "DIN 18800 (11.08)"},
    {21, "EN 1992-2 (EC 2, Betonbrücken)"_cp, "EC 2-2", "EN 1992-2 (EC 2, Betonbrücken, 12.10)"_cp,
     "EN 1992-2 (EC 2, Betonbrücken, 12.10)"_cp, "EC 2-2 (12.10)", "EC 2-2 (12.10)"},
    {22, "EN 1996-1-1 (EC 6)", "EC 6", "EN 1996-1-1 (EC 6, 2.13)", "EN 1996-1-1 (EC 6, 2.13)", "EC 6 (2.13)",
     "EC 6 (2.13)"},
    {23, "EN 1991 (EC 1)", "EC 1", "EN 1991 (EC 1, 12.10)", "EN 1991 (EC 1, 12.10)", "EC 1 (12.10)",
     "EC 1 (12.10)"},
    {24, "EN 1993-1-5 (EC 3, Plattenbeulen)", "EC 3-1-5", "EN 1993-1-5 (EC 3, Plattenbeulen, 10.19)",
     "EN 1993-1-5 (EC 3, Plattenbeulen, 10.19)", "EC 3-1-5 (10.19)", "EC 3-1-5 (10.19)"},
    {25, "DIN 18800", "DIN 18800", "DIN 18800 (11.08)", "DIN 18800 (11.08)", "DIN 18800 (11.08)",
     "DIN 18800 (11.08)"},
    {26, "EN 1993-1-9 (EC 3, Ermüdung)"_cp, "EC 3-1-9", "EN 1993-1-9 (EC 3, Ermüdung, 12.10)"_cp,
     "EN 1993-1-9 (EC 3, Ermüdung, 12.10)"_cp, "EC 3-1-9 (12.10)", "EC 3-1-9 (12.10)"},
    {27, "EN 1993-6 (EC 3, Kranbahnen)", "EC 3-6", "EN 1993-6 (EC 3, Kranbahnen, 12.10)",
     "EN 1993-6 (EC 3, Kranbahnen, 12.10)", "EC 3-6 (12.10)", "EC 3-6 (12.10)"},
    {29, "EN 1999-1-1 (EC 9)", "EC 9-1-1", "EN 1999-1-1 (EC 9, 3.14)", "EN 1999-1-1 (EC 9, 3.14)",
     "EC 9-1-1 (3.14)", "EC 9-1-1 (3.14)"},
    {31, "EN 1993-1-2 (EC 3, Brandfall)", "EC 3-1-2", "EN 1993-1-2 (EC 3, Brandfall, 12.10)",
     "EN 1993-1-2 (EC 3, Brandfall, 12.10)", "EC 3-1-2 (12.10)", "EC 3-1-2 (12.10)"},
    {32, "EN 1991-1-2 (EC 1, Brandfall)", "EC 1-1-2", "EN 1991-1-2 (EC 1, Brandfall, 12.10)",
     "EN 1991-1-2 (EC 1, Brandfall, 12.10)", "EC 1-1-2 (12.10)", "EC 1-1-2 (12.10)"},
};

constexpr std::size_t Longest_Name() {
  std::size_t n = 0;
  for (const NormName& r : Norm_Namen)
    for (const char* t : {r.lang, r.kurz, r.lang_ausgabe_1, r.lang_ausgabe_0, r.kurz_ausgabe_1, r.kurz_ausgabe_0})
      n = std::max(n, std::string_view(t).size());
  return n;
}
static_assert(Longest_Name() <= NORMNAME_LAENGE_MAX, "the name buffer holds the longest name");

}  // namespace

const char* Get_Norm_Name(int norm_code, int mit_ausgabe, int kurz) {
  const char* text = "";
  for (const NormName& r : Norm_Namen) {
    if (r.code != norm_code) continue;
    bool alt = Get_Norm_Ausgabe() != NORM_AUSGABE_2008;
    if (!mit_ausgabe) text = kurz ? r.kurz : r.lang;
    else if (kurz) text = alt ? r.kurz_ausgabe_1 : r.kurz_ausgabe_0;
    else text = alt ? r.lang_ausgabe_1 : r.lang_ausgabe_0;
    break;
  }
  char* puffer = Standards_State.Name_Buffer;
  std::strcpy(puffer, text);
  return puffer;
}

int Print_Norm_Name(FILE* stream, int norm_code, int mit_ausgabe, int kurz) {
  if (stream == nullptr) return 0;
  const char* name = Get_Norm_Name(norm_code, mit_ausgabe, kurz);
  if (name[0] == '\0') return 0;
  return Print_Para_Text(stream, "%s\n", name) == 0 ? 1 : -1;
}
