// zev2txt REPORT: the printed text of a report in UTF-8, one line per printed line
// (`ZEV_Report_Text_Utf8`, report_text.h). Scripts take results out of a report with it.
// Exit codes: 0 read whole, 1 read with mark-up faults (the readable blocks are printed, the
// faults listed on standard error), 2 wrong arguments or report unreadable.
#include <cstdio>
#include <string>

#include "text/cp850.h"
#include "zev/markup_reader.h"
#include "zev/report_text.h"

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
  const std::string text = ZEV_Report_Text_Utf8(doc);
  std::fwrite(text.data(), 1, text.size(), stdout);
  for (const ZevFault& f : doc.faults)
    std::fprintf(stderr, "zev2txt: %s:%d: %s\n", argv[1], f.line, cp850::To_Utf8(f.message).c_str());
  return doc.faults.empty() ? 0 : 1;
}
