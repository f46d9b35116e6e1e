// Reader of the report mark-up: parses a report file into its blocks.
//
// The renderer lays the blocks out; the tests compare the block model of written reports with
// the model they expect. The reader is strict about the structure (block keywords, header
// lines, counts, ends) so that a malformed file is reported with its line number instead of
// being half understood; it keeps texts as CP850 bytes without their leading blank.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum ZevBlockKind {
  ZEV_BLOCK_NEWPAGE,   // "#NEWPAGE"
  ZEV_BLOCK_CONTENTS,  // "#CONTENTS" and its one line
  ZEV_BLOCK_TABLE,     // "#SHOWTABLE" ... "#END_OF_TEXT" (tables and free text)
  ZEV_BLOCK_PARA,      // "#SHOWPARA" ... final break block
  ZEV_BLOCK_GRAFIC,    // "#SHOWGRAFIC" ... "-1"
  ZEV_BLOCK_XYPLOT,    // "#SHOWXYPLOT": kept as raw lines up to the next keyword line
  ZEV_BLOCK_LAYOUT,    // "#LAYOUT" line of a layout call
  ZEV_BLOCK_FAULT,     // recovering reader only: the place of a fault in the file
};

// A fault of the mark-up: its 1-based line and what was wrong there.
struct ZevFault {
  int line = 0;
  std::string message;
  bool operator==(const ZevFault&) const = default;
};

// One vertical rule of a table: its position in character columns of the content lines
// (counted after the leading blank; x.5 lies between two characters) and whether it is a double
// rule (written as two positions 0.4 apart, centred on their mean).
struct ZevRule {
  double column = 0;
  int doubled = 0;
  bool operator==(const ZevRule&) const = default;
};

struct ZevTableBlock {
  int title_counts[3] = {0, 0, 0};
  std::vector<std::string> titles;  // all title lines, first kind first
  int head_count = 0;               // head lines above the units line
  int units = 0;                    // 1 when a units line follows them
  int rule_count = 0;               // fifth number of the column line (-1 when omitted)
  std::vector<int> column_tail;     // numbers after the fifth ("0 0 0 0 0 0 0 2")
  std::vector<double> rule_positions;  // as written
  std::vector<ZevRule> rules;          // interpreted
  std::vector<std::string> head;       // head_count + units lines
  std::vector<std::string> lines;      // content lines
  bool operator==(const ZevTableBlock&) const = default;
};

struct ZevParaTab {
  int unit = 0;
  double position = 0;
  bool operator==(const ZevParaTab&) const = default;
};

// Parameter block of running text: the flags word and the lines its bits announce.
struct ZevParaParams {
  int flags = 0;
  int style = 0;
  int spacing_unit = 0;  // bit 0x10
  double spacing = 0;
  int left_unit = 0, right_unit = 0;  // bit 0x20
  double left = 0, right = 0;
  int tab_flags = 0;  // bit 0x40
  std::vector<ZevParaTab> tabs;
  double factor = 1.0;  // bit 0x400
  int trailing_unit = 0;  // bit 0x800
  double trailing = 0;
  int pair[2] = {0, 0};  // bit 0x200
  bool operator==(const ZevParaParams&) const = default;
};

struct ZevParaBreak {
  int flags = 0;
  int unit = 0;  // with bit 0x1000
  double spacing = 0;
  bool operator==(const ZevParaBreak&) const = default;
};

// One stretch of running text under one parameter block, closed by its break block.
struct ZevParaSection {
  ZevParaParams params;
  std::vector<std::string> lines;
  ZevParaBreak end;
  bool operator==(const ZevParaSection&) const = default;
};

struct ZevCommand {
  int code = 0;
  std::vector<double> numbers;
  std::string text;  // the «text» of 2, 3, 9, 10, or the picture path of 27
  int has_text = 0;
  bool operator==(const ZevCommand&) const = default;
};

struct ZevGraficBlock {
  int caption_present[6] = {0, 0, 0, 0, 0, 0};
  std::vector<std::string> captions;  // the present ones, in order
  int mark = -1;                      // the integer line after the captions
  double extents[4] = {0, 0, 0, 0};   // x0 x1 y0 y1
  std::vector<ZevCommand> commands;
  bool operator==(const ZevGraficBlock&) const = default;
};

struct ZevLayoutLine {
  std::string call;  // name without "ZEV_"
  std::vector<double> numbers;
  std::string text;
  int has_text = 0;
  bool operator==(const ZevLayoutLine&) const = default;
};

struct ZevBlock {
  ZevBlockKind kind = ZEV_BLOCK_NEWPAGE;
  std::string contents;               // ZEV_BLOCK_CONTENTS
  ZevTableBlock table;                // ZEV_BLOCK_TABLE
  std::vector<ZevParaSection> para;   // ZEV_BLOCK_PARA
  ZevGraficBlock grafic;              // ZEV_BLOCK_GRAFIC
  ZevLayoutLine layout;               // ZEV_BLOCK_LAYOUT
  std::vector<std::string> raw;       // ZEV_BLOCK_XYPLOT
  ZevFault fault;                     // ZEV_BLOCK_FAULT
  int damaged = 0;  // recovering reader: 1 when the block was cut short by a fault
  bool operator==(const ZevBlock&) const = default;
};

// The last line of a complete report (`ZEV_markReportEnd`): a layout line that resets the max
// margin, with a text no other line carries. The reader takes it as the end mark when it is the
// file's last line that is not empty, and then not as a block.
inline constexpr char ZEV_END_MARK_LINE[] = "#LAYOUT resetMaxMargin \xAE" "Ende des Berichts\xAF";

struct ZevDocument {
  std::vector<ZevBlock> blocks;
  int end_mark = 0;  // 1 when the text ends with the end mark (the report was written whole)
  int error_line = 0;  // 1-based line of the first fault, 0 when the file was read whole
  std::string error;
  std::vector<int> block_lines;   // 1-based first line of each block
  std::vector<ZevFault> faults;   // recovering reader: every fault, in file order
};

// Parses mark-up text. Returns 0, or -1 with error_line and error set (the blocks read before
// the fault stay in the document). A CR before a line feed is dropped.
int Parse_Zev_Text(std::string_view text, ZevDocument* doc);
// Reads and parses a file; -1 also when it cannot be opened.
int Read_Zev_File(const char* path, ZevDocument* doc);

// The renderer's reader: parses as much as it can. A block cut short by a fault is kept with
// what was read (damaged = 1) and followed by a ZEV_BLOCK_FAULT block at the fault's place; the
// reader then goes on at the next line that opens a known block ("#NEWPAGE", "#CONTENTS",
// "#SHOW...", "#LAYOUT"), passing over the rest of the damaged stretch (its "#END_OF_TEXT",
// break lines, unknown keyword lines). Returns the number of faults (0: read whole); error_line
// and error name the first. Never fails on any byte sequence.
int Parse_Zev_Text_Recovering(std::string_view text, ZevDocument* doc);
// As above for a file; -1 when it cannot be opened.
int Read_Zev_File_Recovering(const char* path, ZevDocument* doc);

// A report file read block by block with the recovering reader, for a reader that needs only
// the blocks about the one it works on: `Open_Zev_Block_Stream` reads the file and sets `doc` up
// (end mark, no blocks yet; null with doc->error set when the file cannot be opened; `doc` must
// outlive the stream); each `Read_Zev_Block` appends the next block to doc->blocks (with the
// fault block after a damaged one, as the whole read does) and returns false at the end. Read
// to its end, `doc` holds what Read_Zev_File_Recovering gives.
struct ZevBlockStream;
ZevBlockStream* Open_Zev_Block_Stream(const char* path, ZevDocument* doc);
bool Read_Zev_Block(ZevBlockStream* stream);
void Close_Zev_Block_Stream(ZevBlockStream* stream);

// What the tools say of a report without the end mark: it was cut while it was written, or an
// earlier version of the program wrote it.
std::string Zev_End_Mark_Missing(const std::string& path);

// Rule positions as the column line's rule list gives them: two positions 0.4 apart (within
// 0.001) form one double rule at their mean, every other position one rule.
std::vector<ZevRule> Interpret_Rule_Positions(const std::vector<double>& positions);
