// Paragraph writer of the report mark-up ("#SHOWPARA" blocks with parameter and break blocks).
#include "markup/paragraph_writer.h"

#include <cstdarg>
#include <cstring>
#include <string>
#include <string_view>
#include "base/report_format.h"

namespace {

struct ParaWriter {
  int state = 0;
  ParagraphParams requested{};
  ParagraphParams in_force{};
  int tab_count = 0;
  int tab_flags[Para_Max_Tabs] = {};
  double tab_positions[Para_Max_Tabs] = {};
  int generation = 0;
  int generation_in_force = 0;
};

ParaWriter W;

void Init_If_Needed() {
  if (W.state != 0) return;
  W.requested = Default_Para_Params();
  W.in_force = Default_Para_Params();
  W.tab_count = 0;
  W.generation = 0;
  W.generation_in_force = 0;
  W.state = 1;
}

// Field by field: the record has padding, whose bytes carry no meaning.
bool Same_Params(const ParagraphParams& a, const ParagraphParams& b) {
  return a.flags == b.flags && a.first_writer == b.first_writer &&
         a.second_writer == b.second_writer && a.style == b.style &&
         a.spacing_once == b.spacing_once && a.trailing_value == b.trailing_value &&
         a.spacing_unit_flags == b.spacing_unit_flags &&
         a.trailing_unit_flags == b.trailing_unit_flags && a.left_value == b.left_value &&
         a.right_value == b.right_value && a.left_unit_flags == b.left_unit_flags &&
         a.right_unit_flags == b.right_unit_flags && a.factor == b.factor &&
         a.pair[0] == b.pair[0] && a.pair[1] == b.pair[1] && a.tab_writer == b.tab_writer &&
         a.user_data == b.user_data;
}

int Put(FILE* f, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = Format_Report_Text(format, args);
  va_end(args);
  return std::fwrite(text.data(), 1, text.size(), f) == text.size() ? 0 : -1;
}

// The break that closes the text in force, taking the requested spacing once.
ParaBreak Next_Break() {
  ParaBreak b{0, 0.0, W.requested.spacing_unit_flags};
  if ((W.requested.flags & 0x80) && (W.in_force.flags & 0x80)) b.flags |= 0x100;
  if (W.requested.spacing_once != 0) {
    b.flags |= 0x1000;
    b.spacing = W.requested.spacing_once;
  } else if (W.in_force.flags & 0x2000) {
    b.flags |= 0x2000;
  }
  W.requested.spacing_once = 0;
  return b;
}

int Write_Text(FILE* f, std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    std::string_view piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (W.state != 3) {
      if (Put(f, " ") < 0) return -1;
      W.state = 3;
    }
    if (!piece.empty() && std::fwrite(piece.data(), 1, piece.size(), f) != piece.size()) return -1;
    if (end == std::string_view::npos) break;
    if (Put(f, "\n") < 0) return -1;
    W.state = 2;
    start = end + 1;
  }
  return 0;
}

}  // namespace

ParagraphParams Default_Para_Params() {
  ParagraphParams p{};
  p.flags = 0;
  p.first_writer = nullptr;
  p.second_writer = nullptr;
  p.style = 4;
  p.spacing_once = 0;
  p.trailing_value = 0;
  p.spacing_unit_flags = 2;
  p.trailing_unit_flags = 2;
  p.left_value = 0;
  p.right_value = 0;
  p.left_unit_flags = 2;
  p.right_unit_flags = 2;
  p.factor = 1.0;
  p.pair[0] = p.pair[1] = 0;
  p.tab_writer = nullptr;
  p.user_data = nullptr;
  return p;
}

int Para_Unit_Code(int unit_flags) {
  if (unit_flags & 0x2) return 2;
  if (unit_flags & 0x1) return 1;
  return 4;
}

void Reset_Paragraph_Writer() { W = ParaWriter{}; }

int Para_Writer_State() { return W.state; }

void Reset_Para_Params() {
  Init_If_Needed();
  W.requested = Default_Para_Params();
  W.tab_count = 0;
  ++W.generation;
}

void Set_Para_Text_Style(int style) {
  Init_If_Needed();
  W.requested.style = style;
}

void Set_Para_Tabs(int unit_flags, const int* per_tab, const double* positions, int count) {
  if (!positions || count <= 0) {
    if (W.tab_count > 0) {
      W.tab_count = 0;
      ++W.generation;
    }
    return;
  }
  if (count > Para_Max_Tabs) count = Para_Max_Tabs;
  for (int i = 0; i < count; ++i) {
    W.tab_flags[i] = per_tab ? per_tab[i] : unit_flags;
    W.tab_positions[i] = positions[i];
  }
  W.tab_count = count;
  ++W.generation;
  W.requested.tab_writer = Write_Para_Tabs;
}

void Set_Para_Break_Flag() {
  Init_If_Needed();
  W.in_force.flags |= 0x2000;
}

int Write_Para_Tab_List(FILE* stream, int unit_flags, const int* per_tab, const double* positions, int count) {
  if (!stream) return 0;
  if (count < 0 || !positions) count = 0;
  if (Put(stream, "0x%x %d\n", 0, count) < 0) return 0;
  for (int i = 0; i < count; ++i) {
    int unit = Para_Unit_Code(per_tab ? per_tab[i] : unit_flags);
    if (Put(stream, "%d %.6g\n", unit, positions[i]) < 0) return 0;
  }
  return 1;
}

int Write_Para_Tabs(FILE* stream, void* /*user_data*/) {
  return Write_Para_Tab_List(stream, 17, W.tab_flags, W.tab_positions, W.tab_count);
}

int Write_Para_Params(FILE* stream, const ParagraphParams* p, int with_header) {
  if (!stream || !p) return -1;
  if (with_header && Put(stream, "\n#SHOWPARA\n") < 0) return -1;
  int flags = p->flags & ~(0x1 | 0x2 | 0x10 | 0x20 | 0x40 | 0x200 | 0x400 | 0x800);
  if (p->first_writer) flags |= 0x1;
  if (p->second_writer) flags |= 0x2;
  if (p->spacing_once != 0) flags |= 0x10;
  if (p->left_value != 0 || p->right_value != 0) flags |= 0x20;
  if (p->tab_writer) flags |= 0x40;
  if (p->pair[0] != 0 || p->pair[1] != 0) flags |= 0x200;
  if (p->factor != 1.0) flags |= 0x400;
  if (p->trailing_value != 0) flags |= 0x800;
  if (Put(stream, "0x%x\n", flags) < 0) return -1;
  if ((flags & 0x1) && !p->first_writer(stream, p->user_data)) return -1;
  if ((flags & 0x2) && !p->second_writer(stream, p->user_data)) return -1;
  if (Put(stream, "%d\n", p->style) < 0) return -1;
  if ((flags & 0x10) && Put(stream, "%d %.6g\n", Para_Unit_Code(p->spacing_unit_flags), p->spacing_once) < 0)
    return -1;
  if ((flags & 0x20) && Put(stream, "%d %.6g %d %.6g\n", Para_Unit_Code(p->left_unit_flags), p->left_value,
                            Para_Unit_Code(p->right_unit_flags), p->right_value) < 0)
    return -1;
  if ((flags & 0x40) && !p->tab_writer(stream, p->user_data)) return -1;
  if ((flags & 0x400) && Put(stream, "%.6g\n", p->factor) < 0) return -1;
  if ((flags & 0x800) &&
      Put(stream, "%d %.6g\n", Para_Unit_Code(p->trailing_unit_flags), p->trailing_value) < 0)
    return -1;
  if ((flags & 0x200) && Put(stream, "%d %d\n", p->pair[0], p->pair[1]) < 0) return -1;
  return 0;
}

int Write_Para_Break(FILE* stream, const ParaBreak* brk, int final_break) {
  if (!stream || !brk) return -1;
  int flags = brk->flags & ~(0x1000 | 0x4);
  if (brk->spacing != 0) flags |= 0x1000;
  if (!final_break) flags |= 0x4;
  if (Put(stream, "0x%x\n", flags) < 0) return -1;
  if ((flags & 0x1000) && Put(stream, "%d %.6g\n", Para_Unit_Code(brk->unit_flags), brk->spacing) < 0)
    return -1;
  if (final_break && Put(stream, "%d\n", -1) < 0) return -1;
  return 0;
}

int Print_Para_Text(FILE* stream, const char* format, ...) {
  Init_If_Needed();
  if (!stream || !format || W.state < 1 || W.state > 3) return -1;
  char text[Para_Text_Max + 1];
  va_list args;
  va_start(args, format);
  Report_Vsnprintf(text, sizeof text, format, args);
  va_end(args);
  text[Para_Text_Max] = 0;

  if (W.state == 1) {
    if (Write_Para_Params(stream, &W.requested, 1) < 0 || Put(stream, "-1\n") < 0) return -1;
    W.requested.spacing_once = 0;
    W.in_force = W.requested;
    W.generation_in_force = 0;
    W.generation = 0;
    W.state = 2;
  } else if (!Same_Params(W.requested, W.in_force) || W.generation != W.generation_in_force) {
    if (W.state == 3) {
      if (Put(stream, "\n") < 0) return -1;
      W.state = 2;
    }
    ParaBreak b = Next_Break();
    if (Put(stream, "#END_OF_TEXT\n") < 0 || Write_Para_Break(stream, &b, 0) < 0 ||
        Write_Para_Params(stream, &W.requested, 0) < 0 || Put(stream, "-1\n") < 0)
      return -1;
    W.in_force = W.requested;
    W.generation_in_force = W.generation;
  }
  return Write_Text(stream, std::string_view(text, std::strlen(text)));
}

int End_Para_Text(FILE* stream) {
  int result = -1;
  if (W.state == 0) {
    Init_If_Needed();
  } else if (stream && (W.state == 2 || W.state == 3)) {
    result = 0;
    if (W.state == 3 && Put(stream, "\n") < 0) result = -1;
    if (result == 0) {
      ParaBreak b = Next_Break();
      if (Put(stream, "#END_OF_TEXT\n") < 0 || Write_Para_Break(stream, &b, 1) < 0) result = -1;
    }
  }
  ++W.generation;
  W.requested = Default_Para_Params();
  W.tab_count = 0;
  if (stream || W.state == 1) W.state = 1;
  return result;
}
