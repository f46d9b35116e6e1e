// The printed text of a report: lines of tables, running text and drawing captions, with the
// cells of value lists kept apart (see report_text.h).
#include "zev/report_text.h"

#include "text/cp850.h"
#include "zev/markup_reader.h"
#include "zev/render_text.h"
#include "zev/zev_table.h"

namespace {

constexpr unsigned char Switch = 0xCE;  // the mark-up's switch byte ("╬")

// A printed line in UTF-8, each byte shown as the renderer draws it (`Zev_Char`: α on both of
// its bytes, the symbol font's bytes as their symbols), the cells' tabs kept.
void Append_Line(std::string* out, const std::string& cp850_text) {
  for (char ch : ZEV_Printed_Cells(cp850_text)) {
    const unsigned char b = static_cast<unsigned char>(ch);
    cp850::Append_Utf8(*out, b == '\t' ? U'\t' : Zev_Char(b));
  }
  *out += '\n';
}

}  // namespace

std::string ZEV_Printed_Cells(std::string_view text) {
  std::string out;
  std::size_t start = 0;  // first byte of the current cell
  for (std::size_t k = 0; k + 1 < text.size(); ++k) {
    if (static_cast<unsigned char>(text[k]) != Switch) continue;
    if (text[k + 1] == '{') {  // a parameter group runs to its brace (or to the end)
      const std::size_t close = text.find('}', k + 2);
      if (close == std::string_view::npos) break;
      k = close;
    } else if (text[k + 1] == 't') {
      out += ZEV_Printed_Text(text.substr(start, k - start));
      out += '\t';
      start = k + 2;
      ++k;
    } else {
      ++k;  // any other switch with its character
    }
  }
  out += ZEV_Printed_Text(text.substr(start));
  return out;
}

std::string ZEV_Report_Text_Utf8(const ZevDocument& doc) {
  std::string out;
  for (const ZevBlock& b : doc.blocks) {
    switch (b.kind) {
      case ZEV_BLOCK_TABLE:
        for (const std::string& t : b.table.titles) Append_Line(&out, t);
        for (const std::string& t : b.table.head) Append_Line(&out, t);
        for (const std::string& t : b.table.lines) Append_Line(&out, t);
        break;
      case ZEV_BLOCK_PARA:
        for (const ZevParaSection& s : b.para)
          for (const std::string& t : s.lines) Append_Line(&out, t);
        break;
      case ZEV_BLOCK_GRAFIC:
        for (const std::string& t : b.grafic.captions) Append_Line(&out, t);
        break;
      case ZEV_BLOCK_CONTENTS:
        Append_Line(&out, b.contents);
        break;
      default:
        break;
    }
  }
  return out;
}
