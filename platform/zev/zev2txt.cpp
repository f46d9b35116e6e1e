// zev2txt REPORT: the printed text of a report, one line per shown line, in UTF-8: the titles,
// head and content lines of its tables and free texts, the lines of its running text and the
// captions of its drawings; switches and parameter groups removed, a tab switch (0xCE 't') as a
// tab character, the viewer's symbol bytes shown as their symbols. Scripts take results out of
// a report with it.
// Exit codes: 0 read whole, 1 read with mark-up faults (the readable blocks are printed, the
// faults listed on standard error), 2 wrong arguments or report unreadable.
#include <cstdio>
#include <string>

#include "base/cp850.h"
#include "zev/markup_reader.h"
#include "zev/zev_table.h"

namespace {

// The printed text of one line, its cells (separated by tab switches outside parameter groups)
// joined by tab characters.
void Print_Line(const std::string& cp850_text) {
  std::string out;
  std::size_t start = 0;
  bool in_group = false;
  for (std::size_t k = 0; k + 1 < cp850_text.size(); ++k) {
    const char c = cp850_text[k];
    if (in_group) {
      if (c == '}') in_group = false;
      continue;
    }
    if (static_cast<unsigned char>(c) != 0xCE) continue;
    if (cp850_text[k + 1] == '{') {
      in_group = true;
    } else if (cp850_text[k + 1] == 't') {
      out += ZEV_Printed_Text(std::string_view(cp850_text).substr(start, k - start));
      out += '\t';
      start = k + 2;
    }
    ++k;
  }
  out += ZEV_Printed_Text(std::string_view(cp850_text).substr(start));
  std::printf("%s\n", cp850::To_Utf8(out).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zev2txt REPORT\n");
    return 2;
  }
  ZevDocument doc;
  if (Read_Zev_File_Recovering(argv[1], &doc) < 0) {
    std::fprintf(stderr, "zev2txt: %s: not readable\n", argv[1]);
    return 2;
  }
  for (const ZevBlock& b : doc.blocks) {
    switch (b.kind) {
      case ZEV_BLOCK_TABLE:
        for (const auto& t : b.table.titles) Print_Line(t);
        for (const auto& t : b.table.head) Print_Line(t);
        for (const auto& t : b.table.lines) Print_Line(t);
        break;
      case ZEV_BLOCK_PARA:
        for (const auto& s : b.para)
          for (const auto& t : s.lines) Print_Line(t);
        break;
      case ZEV_BLOCK_GRAFIC:
        for (const auto& t : b.grafic.captions) Print_Line(t);
        break;
      case ZEV_BLOCK_CONTENTS:
        Print_Line(b.contents);
        break;
      default:
        break;
    }
  }
  for (const ZevFault& f : doc.faults)
    std::fprintf(stderr, "zev2txt: %s:%d: %s\n", argv[1], f.line, cp850::To_Utf8(f.message).c_str());
  return doc.faults.empty() ? 0 : 1;
}
