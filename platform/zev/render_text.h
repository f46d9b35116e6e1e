// Report text as the renderer draws it: the CP850 bytes of a mark-up line split into runs of
// one style by the in-text switches (0xCE + letter), each run converted to UTF-8 through the
// byte↔symbol table of text/cp850.h.
//
// Switches: 'r' back to normal; '\' index; '/' exponent; 'b' bold; 'u' underline; 'H' and 'N'
// heading (bold); '_' emphasised word (underlined); 'S' standard text (ends bold, heading and
// underline); 'T' (a switch inside a symbol) changes nothing visible; 't' tab to the next stop.
// An unknown letter is dropped with its switch byte. A group 0xCE '{' ... '}' prints nothing
// but its meaning: "╬L 0 -1 -1 a b" a rule under the table row (a, b of 1: a full rule; 0: the
// closing double rule of a sum row), "╬R<n>" a framed group (n: the edges of a frame the line
// has, bits ZevFrameEdge; the number is never printed), "╬L" alone a point-list marker. Bytes below 0x20 and 0x7F print as blanks, so no raw control byte
// reaches the page; 0xBA (the mark-up's α) and 0xE0 (α of report texts) print α.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum ZevTextStyleBits {
  ZEV_STYLE_BOLD = 1,
  ZEV_STYLE_UNDERLINE = 2,
  ZEV_STYLE_INDEX = 4,
  ZEV_STYLE_EXPONENT = 8,
};

struct ZevTextRun {
  std::string text;  // UTF-8
  int style = 0;
  int chars = 0;  // printed characters (one table cell each)
  int tab = 0;    // 1: a tab stands before the text
};

// Edges of a framed group's line ("╬{╬R<n>}"): the first line of a box carries top and sides
// (0x0D00), the lines inside the sides (0x0500), the closing line bottom and sides (0x0700).
// Other bits of n mean nothing and are ignored.
enum ZevFrameEdge {
  ZEV_FRAME_LEFT = 0x0100,
  ZEV_FRAME_BOTTOM = 0x0200,
  ZEV_FRAME_RIGHT = 0x0400,
  ZEV_FRAME_TOP = 0x0800,
  ZEV_FRAME_EDGES = 0x0F00,
};

struct ZevLineMarks {
  int rule_under = 0;  // 0 none, 1 a full rule under the row, 2 the double rule closing a sum row
  int frame = 0;       // edges of a framed group (ZevFrameEdge bits), 0 for none
};

// The character a byte of report text shows.
char32_t Zev_Char(unsigned char b);
// Runs of a line; marks (may be null) receives the row marks of its groups.
std::vector<ZevTextRun> Split_Zev_Text(std::string_view line, ZevLineMarks* marks);
// The printed text of a line without its switches, as UTF-8 (page heads, bookmarks).
std::string Zev_Plain_Utf8(std::string_view line);
