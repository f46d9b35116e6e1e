// A report of 40 A4 pages for the renderer's benchmarks: tables with head lines and rules,
// running text with tab stops, drawings with lines, texts and filled shapes.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "zev/markup_reader.h"
#include "zev/render_page.h"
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

// Counts a report's pages: the flow of the blocks, not the surface drawn on, decides where pages
// break, so the pages are drawn onto one pixel.
struct Page_Count : ZevPageTarget {
  cairo_surface_t* pixel = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
  cairo_t* cr = nullptr;
  cairo_t* Begin_Page(int) override { return cr = cairo_create(pixel); }
  void End_Page() override { cairo_destroy(cr); }
  ~Page_Count() override { cairo_surface_destroy(pixel); }
};

// The report and its page count: sections are added until the report fills 40 pages.
inline const std::string& Report_40() {
  static std::string text = [] {
    std::string head = "#NEWPAGE\n#LAYOUT setFlags 896\n#LAYOUT setLayout 4113\n#CONTENTS\n POS. 1: Kellerwand \n";
    std::string body;
    for (int n = 1;; ++n) {
      body += Section(n);
      ZevDocument doc;
      Parse_Zev_Text(head + body, &doc);
      Page_Count count;
      std::vector<ZevFault> faults;
      if (Render_Zev_Blocks(doc, &count, &faults) >= 40) break;
    }
    return head + body + ZEV_END_MARK_LINE + "\n";  // whole, as the program ends a report
  }();
  return text;
}

}  // namespace bench
