// User-comment block of the report head: logo, margins and wrapped running text.
#include "markup/user_comment.h"

#include "qwt/font_metrics.h"

#include <cstring>
#include <string>
#include <string_view>

#include "markup/paragraph_writer.h"
#include "markup/text_metrics.h"
#include "zev/layout_calls.h"

namespace {

// Length in bytes of the unit starting at s[i]: a switch 0xCE + letter is one unit.
std::size_t Unit_Length(std::string_view s, std::size_t i) {
  return (s[i] == '\xCE' && i + 1 < s.size()) ? 2 : 1;
}

void Wrap_Line(FILE* report, std::string_view line) {
  if (line.empty()) {
    Print_Para_Text(report, " \n");
    return;
  }
  std::size_t begin = 0;
  while (begin < line.size()) {
    std::size_t end = begin;
    std::size_t after_blank = std::string_view::npos;
    while (end < line.size()) {
      std::size_t next = end + Unit_Length(line, end);
      if (end > begin && Measure_Text_Width(line.substr(begin, next - begin)) > User_Comment_Wrap_Px) break;
      if (line[end] == ' ') after_blank = next;
      end = next;
    }
    if (end < line.size() && after_blank != std::string_view::npos) end = after_blank;
    std::string piece(line.substr(begin, end - begin));
    Print_Para_Text(report, "%s\n", piece.c_str());
    begin = end;
  }
}

}  // namespace

void Wrap_Comment_Text(FILE* report, const char* text) {
  if (!report || !text) return;
  std::string_view all(text);
  std::size_t start = 0;
  while (start < all.size()) {
    std::size_t end = all.find('\n', start);
    std::string_view line = all.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    Wrap_Line(report, line);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
}

void Print_User_Comment(FILE* report, const char* text) {
  if (!report || !text || !text[0] || std::strcmp(text, " ") == 0 || std::strcmp(text, "\n") == 0) return;
  ZEV_setFlags(report, 0x1000000 | 0x8000000 | 512);
  ZEV_storeYPosition(report, 1);
  std::fputs("#SHOWGRAFIC\n", report);
  std::fputs("0 0 0\n", report);
  std::fputs("0 0 0\n", report);
  std::fputs("-1\n", report);
  std::fputs("0.0 1.2 1.2 0.0\n", report);
  std::fputs("27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n", report);
  std::fputs("-1\n", report);
  ZEV_pushMargins(report);
  ZEV_setMarginsCM(report, 1, 1.4f, 0);
  ZEV_restoreYPosition(report, 1);
  // The comment wraps by the pixel widths of font 4096.
  Pop_RFont(4096);
  Reset_Para_Params();
  Wrap_Comment_Text(report, text);
  Push_RFont();
  Set_Para_Break_Flag();
  End_Para_Text(report);
  ZEV_popMargins(report, 0x100000);
  ZEV_setYPositionCM(report, 4, 0);
  ZEV_setFlags(report, 0x2000000);
}
