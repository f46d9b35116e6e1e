// Splitting report text at its in-text switches; bytes to Unicode through the one table.
#include "zev/render_text.h"

#include <array>
#include <cstdlib>

#include "text/cp850.h"

namespace {

constexpr char32_t Shown_Char(unsigned char b) {
  if (b < 0x20 || b == 0x7F) return U' ';
  return cp850::Screen_Char(b);
}

// The character and the UTF-8 of every byte, made once: text is split byte by byte.
struct ShownBytes {
  std::array<char32_t, 256> chars{};
  std::array<std::array<char, 4>, 256> utf8{};
  std::array<unsigned char, 256> length{};
  ShownBytes() {
    for (int b = 0; b < 256; ++b) {
      chars[b] = Shown_Char(static_cast<unsigned char>(b));
      std::string u;
      cp850::Append_Utf8(u, chars[b]);
      length[b] = static_cast<unsigned char>(u.size());
      for (std::size_t k = 0; k < u.size(); ++k) utf8[b][k] = u[k];
    }
  }
};
const ShownBytes& Shown() {
  static const ShownBytes table;
  return table;
}

}  // namespace

char32_t Zev_Char(unsigned char b) { return Shown().chars[b]; }

namespace {

constexpr unsigned char Switch = static_cast<unsigned char>(cp850::Format_Switch);

// The meaning of a group's parameter text (the bytes between "{" and "}").
void Read_Group(std::string_view group, ZevLineMarks* marks) {
  std::string plain;
  for (char c : group)
    if (static_cast<unsigned char>(c) != Switch) plain += c;
  std::size_t k = plain.find_first_not_of(' ');
  if (k == std::string::npos) return;
  char kind = plain[k];
  std::string rest = plain.substr(k + 1);
  if (kind == 'L') {
    // "L 0 -1 -1 a b": the two last numbers choose the rule.
    std::vector<double> v;
    const char* p = rest.c_str();
    for (;;) {
      char* end = nullptr;
      double x = std::strtod(p, &end);
      if (end == p) break;
      v.push_back(x);
      p = end;
    }
    if (v.size() >= 5 && marks != nullptr) marks->rule_under = (v[3] >= 0.5 && v[4] >= 0.5) ? 1 : 2;
  } else if (kind == 'R') {
    // A framed group: the number gives the edges of the frame on this line, never text.
    int n = std::atoi(rest.c_str());
    if (marks != nullptr && n > 0) marks->frame = n & ZEV_FRAME_EDGES;
  }
}

}  // namespace

std::vector<ZevTextRun> Split_Zev_Text(std::string_view line, ZevLineMarks* marks) {
  const ShownBytes& shown = Shown();
  std::vector<ZevTextRun> runs;
  int style = 0;
  int pending_tab = 0;
  auto current = [&]() -> ZevTextRun& {
    if (runs.empty() || runs.back().style != style || pending_tab) {
      runs.push_back({});
      runs.back().style = style;
      runs.back().tab = pending_tab;
      pending_tab = 0;
    }
    return runs.back();
  };
  auto add_text = [&](std::string_view utf8, int chars) {
    ZevTextRun& r = current();
    r.text += utf8;
    r.chars += chars;
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    unsigned char b = static_cast<unsigned char>(line[i]);
    if (b != Switch) {
      add_text(std::string_view(shown.utf8[b].data(), shown.length[b]), 1);
      continue;
    }
    if (i + 1 >= line.size()) break;  // a switch byte at the line end prints nothing
    char c = line[++i];
    switch (c) {
      case 'r': style = 0; break;
      case '\\': style = (style & ~ZEV_STYLE_EXPONENT) | ZEV_STYLE_INDEX; break;
      case '/': style = (style & ~ZEV_STYLE_INDEX) | ZEV_STYLE_EXPONENT; break;
      case 'b': case 'H': case 'N': style |= ZEV_STYLE_BOLD; break;
      case 'u': case '_': style |= ZEV_STYLE_UNDERLINE; break;
      case 'S': style &= ~(ZEV_STYLE_BOLD | ZEV_STYLE_UNDERLINE); break;
      case 't': pending_tab = 1; break;
      case '{': {
        std::size_t close = line.find('}', i + 1);
        std::string_view group = line.substr(i + 1, close == std::string_view::npos ? std::string_view::npos : close - i - 1);
        Read_Group(group, marks);
        i = close == std::string_view::npos ? line.size() : close;
        break;
      }
      default: break;  // 'T' and unknown letters: nothing to show
    }
  }
  if (pending_tab) current();
  return runs;
}

std::string Zev_Plain_Utf8(std::string_view line) {
  std::string out;
  for (const ZevTextRun& r : Split_Zev_Text(line, nullptr)) {
    if (r.tab) out += ' ';
    out += r.text;
  }
  return out;
}
