// The printed text of a report, as a person reads it off the page: the lines of its tables and
// free texts (titles, head lines, content lines), of its running text and the captions of its
// drawings, in the order of the file. Switches and parameter groups are removed (as
// `ZEV_Printed_Text` does), a tab switch 0xCE 't' outside a group keeps the cells of a value
// list apart as a tab character, and every byte is converted to UTF-8 as the renderer shows it
// (the viewer's symbol bytes as their symbols, α on both of its bytes 0xBA and 0xE0). Scripts and end-to-end tests take results out of a report with it (zev2txt).
#pragma once

#include <string>
#include <string_view>

struct ZevDocument;

// One line of mark-up text (CP850) as printed: its cells joined by tab characters (CP850).
std::string ZEV_Printed_Cells(std::string_view text);
// Every printed line of the document, each ended by a line feed, in UTF-8.
std::string ZEV_Report_Text_Utf8(const ZevDocument& doc);
