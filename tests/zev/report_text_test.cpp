// The printed text of a report (zev2txt): switches and groups removed as the printed length
// counts them, the cells of a value list kept apart by tabs, symbol bytes as their symbols,
// every kind of block in file order.
#include "zev/report_text.h"

#include <gtest/gtest.h>

#include <string>

#include "text/cp850.h"
#include "zev/markup_reader.h"

namespace {

struct CellCase {
  const char* what;
  std::string cp850;
  std::string printed;
};

TEST(ReportText, PrintedCells) {
  const CellCase cases[] = {
      {"value list: text, symbol with index, value", "╬tHorizontale Erddruckkraft╬tE╬\\h╬r╬t= 45.30 kN/m"_cp,
       "\tHorizontale Erddruckkraft\tEh\t= 45.30 kN/m"},
      {"frame group and bold switch", " ╬{╬R1280} ╬Hmaximale Bewehrung"_cp, "  maximale Bewehrung"},
      {"a 't' inside a group is no tab", "a╬{╬t9}b╬tc"_cp, "ab\tc"},
      {"unclosed group: nothing from it on", "abc╬{╬tdef"_cp, "abc"},
      {"switch at the very end", std::string("abc") + '\xCE', "abc"},
      {"exponent switch", "cm╬/2╬r/m"_cp, "cm2/m"},
      {"plain text", "ohne Schalter", "ohne Schalter"},
  };
  for (const CellCase& c : cases) EXPECT_EQ(ZEV_Printed_Cells(c.cp850), c.printed) << c.what;
}

TEST(ReportText, BlocksInFileOrderInUtf8) {
  const std::string report =
      "#CONTENTS\n POS. 2: Kellerwand Süd\n"
      "#SHOWTABLE\n1 0 0\n Zusammenstellung der Flächenlasten\n0 0 -1 -1\n#END_OF_TEXT\n"
      "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Ausnutzung U = 0.324 ≤ 1\n#END_OF_TEXT\n"_cp;
  ZevDocument doc;
  ASSERT_EQ(Parse_Zev_Text(report, &doc), 0) << doc.error;
  EXPECT_EQ(ZEV_Report_Text_Utf8(doc),
            "POS. 2: Kellerwand Süd\n"
            "Zusammenstellung der Flächenlasten\n"
            "Ausnutzung U = 0.324 ≤ 1\n");
}

// Symbols as the PDF shows them: α on the mark-up's byte 0xBA (CP850 "║") and on the report
// texts' byte 0xE0 (CP850 "Ó"), the symbol font's bytes as their symbols.
TEST(ReportText, SymbolsAsTheRendererShowsThem) {
  const std::string report = std::string("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n") + " Beton C20/25, \xBA" +
                             "c = 0.85, \xE0 = 1.0, \xC0" + "c = 1.50, \xCC \xF3 f, 2 \x89, \xDA, \xC5\n" +
                             "#END_OF_TEXT\n";
  ZevDocument doc;
  ASSERT_EQ(Parse_Zev_Text(report, &doc), 0) << doc.error;
  EXPECT_EQ(ZEV_Report_Text_Utf8(doc), "Beton C20/25, αc = 0.85, α = 1.0, γc = 1.50, σ ≤ f, 2 ‰, φ, λ\n");
}

}  // namespace
