// zev2txt [--fragment] REPORT: the printed text of a report in UTF-8, one line per printed line
// (`ZEV_Report_Text_Utf8`, report_text.h). Scripts take results out of a report with it.
// Only a whole report is read: one without the end mark (cut while it was written, or from an
// earlier version of the program) is refused. With --fragment the file is a part of a report
// that has no end mark of its own (the calculation's error list "_NN.ERR", an open block that
// the report closes) and is read as it is.
// Exit codes: 0 read whole, 1 read with mark-up faults (the readable blocks are printed, the
// faults listed on standard error), 2 wrong arguments or report unreadable, 3 report refused
// (no end mark).
#include <cstdio>
#include <cstring>
#include <string>

#include "text/cp850.h"
#include "zev/markup_reader.h"
#include "zev/report_text.h"

int main(int argc, char** argv) {
  const bool fragment = argc == 3 && std::strcmp(argv[1], "--fragment") == 0;
  if (argc != 2 && !fragment) {
    std::fprintf(stderr, "usage: zev2txt [--fragment] REPORT\n");
    return 2;
  }
  const char* path = argv[argc - 1];
  ZevDocument doc;
  if (Read_Zev_File_Recovering(path, &doc) < 0) {
    std::fprintf(stderr, "zev2txt: %s: not readable\n", path);
    return 2;
  }
  if (!fragment && !doc.end_mark) {
    std::fprintf(stderr, "zev2txt: %s\n", Zev_End_Mark_Missing(path).c_str());
    return 3;
  }
  const std::string text = ZEV_Report_Text_Utf8(doc);
  std::fwrite(text.data(), 1, text.size(), stdout);
  for (const ZevFault& f : doc.faults)
    std::fprintf(stderr, "zev2txt: %s:%d: %s\n", path, f.line, cp850::To_Utf8(f.message).c_str());
  return doc.faults.empty() ? 0 : 1;
}
