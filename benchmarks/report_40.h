// A report of 40 A4 pages for the renderer's benchmarks: tables with head lines and rules,
// running text with tab stops, drawings with lines, texts and filled shapes.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "text/cp850.h"
#include "zev/markup_reader.h"
#include "zev/report_renderer.h"

namespace bench {

inline std::string Section(int n) {
  std::string s = "#LAYOUT setYPositionCM 1 0.1\n#SHOWTABLE\n 1 0 0\n Lastfall " + std::to_string(n) +
                  "\n 1 1 -1 -1 3\n 5.000000 14.000000 23.000000\n";
  s += "   Nr ╬rz        ╬rM╬\\Ed╬r     ╬rV╬\\Ed╬r    \n"_zev;
  s += "      ╬rm        ╬rkNm/m   ╬rkN/m    \n"_zev;
  for (int r = 1; r <= 30; ++r) {
    char row[128];
    std::snprintf(row, sizeof row, " %4d   %6.2f   %8.2f %8.2f%s\n", r, 0.1 * r, 12.5 * r - 100, 3.25 * r,
                  r % 10 == 0 ? " ╬{╬L 0 -1 -1 1.000000 1.000000 }"_zev : "");
    s += row;
  }
  s += "#END_OF_TEXT\n#LAYOUT setYPositionCM 1 -0.4\n";
  s += "\n#SHOWPARA\n0x40\n7\n0x0 3\n2 4\n2 32\n2 34\n-1\n";
  s += " ╬tHorizontaler Anteil der Erddruckkraft╬tE╬\\ah╬r╬t= 24.50 kN/m\n"_zev;
  s += " ╬tNachweis σ ≤ f╬\\yd╬r erfüllt╬tγ╬t= 1.35\n"_zev;
  s += "#END_OF_TEXT\n0x0\n-1\n";
  s += "#SHOWGRAFIC\n 1 0 0\n Wandskizze\n 0 0 0\n-1\n0.000000 12.000000 0.000000 6.000000\n 4 1\n 7 7\n";
  for (int k = 0; k < 30; ++k) {
    char c[160];
    std::snprintf(c, sizeof c, " 1  %f %f %f %f\n", 0.4 * k, 0.0, 0.4 * k, 0.2 * k);
    s += c;
  }
  s += "50 200 0 0\n 18 4 1 1 3 1 3 3 1 3 \n 20  20\n 24  5 1 7 3\n 13 0.3\n";
  s += " 9 6 4 6 4 210 «q = 5.0 kN/m╬/2╬r»\n"_zev;
  s += " -1\n#LAYOUT setYPositionCM 1 -0.5\n";
  return s;
}

// The report and its page count: sections are added until the report fills 40 pages.
inline const std::string& Report_40() {
  static std::string text = [] {
    std::string head = "#NEWPAGE\n#LAYOUT setFlags 896\n#LAYOUT setLayout 4113\n#CONTENTS\n POS. 1: Kellerwand \n";
    std::string body;
    std::string pdf = (std::filesystem::temp_directory_path() / "bench_render_probe.pdf").string();
    for (int n = 1;; ++n) {
      body += Section(n);
      ZevDocument doc;
      Parse_Zev_Text(head + body, &doc);
      ZevRenderResult r;
      Render_Zev_Document(doc, pdf.c_str(), {}, &r);
      if (r.pages >= 40) break;
    }
    std::filesystem::remove(pdf);
    return head + body;
  }();
  return text;
}

}  // namespace bench
