// The report-layout library's table object: the "#SHOWTABLE" blocks of a report-table
// file (the message list and the calculation protocol of a beam run), read with the mark-up
// reader, and the lines the table sheet shows for them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "zev/markup_reader.h"

// The library's table object: every table block of the file, in file order.
struct ZEVTable {
  std::string file;  // the name as given
  std::vector<ZevTableBlock> blocks;
};

// Reads a report-table file (path with '\' or '/' separators). Null when the file cannot be
// opened, when its mark-up is faulty (the reader's message and line are logged) or when it holds
// no "#SHOWTABLE" block. Other blocks (contents, layout lines) are passed over. The caller frees
// the table with deleteZEVTable.
ZEVTable* readZEVTableFromFILE(const char* file);
// Frees a table of readZEVTableFromFILE; null does nothing.
void deleteZEVTable(ZEVTable* table);

// One line as the table sheet shows it.
enum ZevShownLineKind {
  ZEV_LINE_TITLE,    // a title line of the first kind (the table's heading)
  ZEV_LINE_CAPTION,  // a title line of the second or third kind
  ZEV_LINE_HEAD,     // a head or units line
  ZEV_LINE_CONTENT,  // a content line
  ZEV_LINE_GAP,      // the empty line between two blocks
};

struct ZevShownLine {
  ZevShownLineKind kind = ZEV_LINE_CONTENT;
  std::string text;           // printed characters only (CP850), switches and groups removed
  int rule_below = 0;         // 1: a horizontal rule under the line (end of the head, or a rule group)
  int block = 0;              // index of the block the line belongs to
};

// The printed characters of a report text: the switches 0xCE + character are removed, and a
// parameter group 0xCE '{' ... '}' up to and including its brace (to the end when unclosed);
// its size equals MT_String_Length of the text.
std::string ZEV_Printed_Text(std::string_view text);
// True when the text carries a rule group (0xCE '{' 0xCE 'L' ...): a rule under its row.
bool ZEV_Has_Rule_Group(std::string_view text);
// The lines of all blocks in the order the sheet shows them: titles, head lines (a rule under
// the last), content lines; an empty line between blocks.
std::vector<ZevShownLine> ZEV_Table_Shown_Lines(const ZEVTable& table);
