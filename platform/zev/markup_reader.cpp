// Reader of the report mark-up: block keywords, header lines, rule lists, running-text
// parameter and break blocks, drawing commands and the "#LAYOUT" lines of the layout calls.
#include "zev/markup_reader.h"
#include "zev/clamped_int.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr char Text_Open = '\xAE';   // «
constexpr char Text_Close = '\xAF';  // »

// The lines of a text as views into it (a CR before the line feed dropped), kept as the offsets
// where they begin: four bytes a line, so that a report of 25,000 lines is neither copied line
// by line nor indexed with a view per line while it is read. A text is read up to 4 GiB.
struct Line_Index {
  std::string_view text;
  std::vector<std::uint32_t> starts;  // of every line, then one past the end of the last
  std::size_t count = 0;
  std::size_t size() const { return count; }
  void resize(std::size_t n) { count = std::min(n, count); }
  std::string_view operator[](std::size_t i) const {
    std::string_view line = text.substr(starts[i], starts[i + 1] - 1 - starts[i]);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }
};

Line_Index Split_Lines(std::string_view text) {
  Line_Index lines;
  lines.text = text.substr(0, std::min<std::size_t>(text.size(), UINT32_MAX - 1));
  lines.starts.reserve(static_cast<std::size_t>(std::count(lines.text.begin(), lines.text.end(), '\n')) + 2);
  std::size_t start = 0;
  while (start < lines.text.size()) {
    lines.starts.push_back(static_cast<std::uint32_t>(start));
    const std::size_t end = lines.text.find('\n', start);
    start = (end == std::string_view::npos ? lines.text.size() : end) + 1;
  }
  lines.starts.push_back(static_cast<std::uint32_t>(start));
  lines.count = lines.starts.size() - 1;
  return lines;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The blank-separated words of a line, as views into it, one by one to `word` (which returns
// false to stop); false when stopped.
template <class Word>
bool For_Each_Token(std::string_view s, Word word) {
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    std::size_t j = i;
    while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
    if (j > i && !word(s.substr(i, j - i))) return false;
    i = j;
  }
  return true;
}

// The words into `out` (emptied first; its room is kept from line to line).
void Tokens(std::string_view s, std::vector<std::string_view>* out) {
  out->clear();
  For_Each_Token(s, [out](std::string_view w) {
    out->push_back(w);
    return true;
  });
}

std::vector<std::string_view> Tokens(std::string_view s) {
  std::vector<std::string_view> out;
  Tokens(s, &out);
  return out;
}

// A number of the mark-up as strtod reads it (C locale), the whole token or nothing. The plain
// decimal forms the writers use are read by from_chars, which gives the same correctly rounded
// value; anything else (a sign '+', a hexadecimal number) goes to strtod itself.
bool To_Double(std::string_view token, double* v) {
  if (token.empty()) return false;
  auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), *v);
  if (ec == std::errc() && end == token.data() + token.size()) return std::isfinite(*v);
  const std::string t(token);
  char* stop = nullptr;
  *v = std::strtod(t.c_str(), &stop);
  return stop && *stop == 0 && std::isfinite(*v);
}

bool To_Int(std::string_view token, int* v) {
  if (token.empty()) return false;
  long n = 0;
  auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), n);
  if (ec != std::errc() || end != token.data() + token.size()) {
    const std::string t(token);
    char* stop = nullptr;
    n = std::strtol(t.c_str(), &stop, 10);
    *v = int(n);
    return stop && *stop == 0;
  }
  *v = int(n);
  return true;
}

bool Numbers_Of(std::string_view line, std::vector<double>* out) {
  out->clear();
  return For_Each_Token(line, [out](std::string_view t) {
    double v;
    if (!To_Double(t, &v)) return false;
    out->push_back(v);
    return true;
  });
}

bool Ints_Of(std::string_view line, std::vector<int>* out) {
  out->clear();
  return For_Each_Token(line, [out](std::string_view t) {
    int v;
    if (!To_Int(t, &v)) return false;
    out->push_back(v);
    return true;
  });
}

// "0x%x" at the start of the line; the rest of the line is returned in `rest`.
bool Hex_Of(std::string_view line, int* v, std::string_view* rest) {
  std::string_view s = Trim(line);
  if (s.size() < 3 || s[0] != '0' || (s[1] != 'x' && s[1] != 'X')) return false;
  std::string t(s.substr(2));
  char* end = nullptr;
  unsigned long n = std::strtoul(t.c_str(), &end, 16);
  if (end == t.c_str()) return false;
  *v = int(n);
  *rest = s.substr(2 + std::size_t(end - t.c_str()));
  return rest->empty() || rest->front() == ' ';
}

// A content line without its leading blank.
std::string Content_Text(std::string_view line) {
  return std::string(!line.empty() && line[0] == ' ' ? line.substr(1) : line);
}

bool Is_Keyword_Line(std::string_view line) { return !line.empty() && line[0] == '#'; }

bool Is_Block_Keyword(std::string_view line) {
  const std::string_view first = Trim(line);
  if (first.empty() || first[0] != '#') return false;  // every keyword begins with '#'
  std::vector<std::string_view> t = Tokens(first);
  if (t.empty()) return false;
  if (t[0] == "#LAYOUT") return true;
  if (t.size() != 1) return false;
  return t[0] == "#NEWPAGE" || t[0] == "#CONTENTS" || t[0] == "#SHOWTABLE" || t[0] == "#SHOWPARA" ||
         t[0] == "#SHOWGRAFIC" || t[0] == "#SHOWXYPLOT";
}

struct Parser {
  Line_Index lines;  // of the text being read
  std::vector<std::string_view> words;  // the words of a drawing command, room kept
  std::size_t i = 0;
  ZevDocument* doc = nullptr;
  bool recover = false;

  bool Fail(const std::string& message) {
    if (doc->error_line == 0) {
      doc->error_line = int(i) + 1;
      doc->error = message;
    }
    if (recover) doc->faults.push_back({int(i) + 1, message});
    return false;
  }
  // A fault in the line read last.
  bool Fail_Last(const std::string& message) {
    --i;
    return Fail(message);
  }
  bool At_End() const { return i >= lines.size(); }
  // The next line, or a failure naming what was expected.
  // The next line as a view into the text (it stays while the parser reads).
  bool Next(const char* what, std::string_view* line) {
    if (At_End()) return Fail(std::string("end of file, expected ") + what);
    *line = lines[i++];
    return true;
  }
  bool Next(const char* what, std::string* line) {
    std::string_view view;
    if (!Next(what, &view)) return false;
    *line = view;
    return true;
  }
  bool Next_Ints(const char* what, std::size_t min_count, std::vector<int>* v) {
    std::string line;
    if (!Next(what, &line)) return false;
    if (!Ints_Of(line, v) || v->size() < min_count) {
      --i;
      return Fail(std::string("expected ") + what);
    }
    return true;
  }
  bool Next_Numbers(const char* what, std::size_t count, std::vector<double>* v) {
    std::string line;
    if (!Next(what, &line)) return false;
    if (!Numbers_Of(line, v) || v->size() != count) {
      --i;
      return Fail(std::string("expected ") + what);
    }
    return true;
  }
  bool Next_Hex(const char* what, int* v, std::string* rest) {
    std::string line;
    if (!Next(what, &line)) return false;
    std::string_view tail;
    if (!Hex_Of(line, v, &tail)) {
      --i;
      return Fail(std::string("expected ") + what);
    }
    *rest = std::string(tail);
    return true;
  }
  bool Expect_End_Line(const char* what) {
    std::string line;
    if (!Next(what, &line)) return false;
    if (Trim(line) != "-1") {
      --i;
      return Fail(std::string("expected ") + what);
    }
    return true;
  }

  bool Table(ZevBlock* b) {
    ZevTableBlock& t = b->table;
    std::vector<int> counts;
    if (!Next_Ints("the three title-line counts", 3, &counts)) return false;
    if (counts.size() != 3 || counts[0] < 0 || counts[1] < 0 || counts[2] < 0)
      return Fail_Last("title-line counts must be three numbers of 0 or more");
    for (int k = 0; k < 3; ++k) t.title_counts[k] = counts[k];
    for (int k = 0; k < counts[0] + counts[1] + counts[2]; ++k) {
      std::string line;
      if (!Next("a title line", &line)) return false;
      if (Is_Keyword_Line(line)) return Fail_Last("keyword line where a title line was expected");
      t.titles.push_back(Content_Text(line));
    }
    std::vector<int> col;
    if (!Next_Ints("the column line", 4, &col)) return false;
    if (col[2] != -1 || col[3] != -1 || col[0] < 0 || col[1] < 0 || col[1] > 1)
      return Fail_Last("column line must read h u -1 -1 [r ...]");
    t.head_count = col[0];
    t.units = col[1];
    t.rule_count = col.size() >= 5 ? col[4] : -1;
    t.column_tail.assign(col.begin() + std::min<std::size_t>(col.size(), 5), col.end());
    if (t.rule_count > 0) {
      std::string line;
      if (!Next("the rule positions", &line)) return false;
      if (!Numbers_Of(line, &t.rule_positions) || t.rule_positions.empty()) {
        --i;
        return Fail("expected the rule positions");
      }
      t.rules = Interpret_Rule_Positions(t.rule_positions);
    }
    for (int k = 0; k < t.head_count + t.units; ++k) {
      std::string_view line;
      if (!Next("a head line", &line)) return false;
      if (Is_Keyword_Line(line)) return Fail_Last("keyword line where a head line was expected");
      t.head.push_back(Content_Text(line));
    }
    for (;;) {
      std::string_view line;
      if (!Next("\"#END_OF_TEXT\"", &line)) return false;
      if (line == "#END_OF_TEXT") return true;
      if (Is_Keyword_Line(line)) {
        --i;
        return Fail("table not closed by \"#END_OF_TEXT\"");
      }
      t.lines.push_back(Content_Text(line));
    }
  }

  bool Para_Params(ZevParaParams* p) {
    std::string rest;
    if (!Next_Hex("the flags word of a parameter block", &p->flags, &rest)) return false;
    if (!Trim(rest).empty()) return Fail_Last("flags word followed by more text");
    if (p->flags & 0x3) return Fail_Last("parameter block with writer lines of its own (bits 0x1, 0x2)");
    std::vector<int> iv;
    std::vector<double> dv;
    if (!Next_Ints("the paragraph style", 1, &iv)) return false;
    if (iv.size() != 1) return Fail_Last("expected the paragraph style");
    p->style = iv[0];
    if (p->flags & 0x10) {
      if (!Next_Numbers("unit and spacing", 2, &dv)) return false;
      p->spacing_unit = Clamped_Int(dv[0]);
      p->spacing = dv[1];
    }
    if (p->flags & 0x20) {
      if (!Next_Numbers("units and left and right values", 4, &dv)) return false;
      p->left_unit = Clamped_Int(dv[0]);
      p->left = dv[1];
      p->right_unit = Clamped_Int(dv[2]);
      p->right = dv[3];
    }
    if (p->flags & 0x40) {
      std::string tail;
      if (!Next_Hex("the tab list head", &p->tab_flags, &tail)) return false;
      std::vector<int> count;
      if (!Ints_Of(tail, &count) || count.size() != 1 || count[0] < 0) return Fail_Last("tab list head must read 0x%x count");
      for (int k = 0; k < count[0]; ++k) {
        if (!Next_Numbers("a tab stop", 2, &dv)) return false;
        p->tabs.push_back({Clamped_Int(dv[0]), dv[1]});
      }
    }
    if (p->flags & 0x400) {
      if (!Next_Numbers("the factor", 1, &dv)) return false;
      p->factor = dv[0];
    }
    if (p->flags & 0x800) {
      if (!Next_Numbers("unit and trailing value", 2, &dv)) return false;
      p->trailing_unit = Clamped_Int(dv[0]);
      p->trailing = dv[1];
    }
    if (p->flags & 0x200) {
      if (!Next_Ints("the pair", 2, &iv)) return false;
      if (iv.size() != 2) return Fail_Last("expected the pair");
      p->pair[0] = iv[0];
      p->pair[1] = iv[1];
    }
    return Expect_End_Line("-1 after the parameter block");
  }

  bool Para(ZevBlock* b) {
    for (;;) {
      // The section is kept as it grows, so that a recovering read keeps a cut-short text.
      b->para.emplace_back();
      ZevParaSection& s = b->para.back();
      if (!Para_Params(&s.params)) return false;
      for (;;) {
        std::string_view line;
        if (!Next("\"#END_OF_TEXT\"", &line)) return false;
        if (line == "#END_OF_TEXT") break;
        if (Is_Keyword_Line(line)) {
          --i;
          return Fail("running text not closed by \"#END_OF_TEXT\"");
        }
        s.lines.push_back(Content_Text(line));
      }
      std::string rest;
      if (!Next_Hex("the flags word of a break block", &s.end.flags, &rest)) return false;
      if (!Trim(rest).empty()) return Fail_Last("break flags followed by more text");
      if (s.end.flags & 0x1000) {
        std::vector<double> dv;
        if (!Next_Numbers("unit and spacing of the break", 2, &dv)) return false;
        s.end.unit = Clamped_Int(dv[0]);
        s.end.spacing = dv[1];
      }
      bool more = (s.end.flags & 0x4) != 0;
      if (!more) return Expect_End_Line("-1 after the final break");
    }
  }

  bool Command(std::string_view line, ZevCommand* c) {
    std::string_view s = Trim(line);
    std::string_view before = s;
    std::size_t open = s.find(Text_Open);
    if (open != std::string_view::npos) {
      std::size_t close = s.find(Text_Close, open + 1);
      if (close == std::string_view::npos) return Fail("drawing text without its closing byte 0xAF");
      if (!Trim(s.substr(close + 1)).empty()) return Fail("characters after a drawing text");
      before = s.substr(0, open);
      c->has_text = 1;
      c->text = std::string(s.substr(open + 1, close - open - 1));
    }
    std::vector<std::string_view>& tokens = words;
    Tokens(before, &tokens);
    if (tokens.empty() || !To_Int(tokens[0], &c->code)) return Fail("drawing command without its number");
    c->numbers.reserve(tokens.size() - 1);
    for (std::size_t k = 1; k < tokens.size(); ++k) {
      double v;
      if (To_Double(tokens[k], &v)) {
        c->numbers.push_back(v);
        continue;
      }
      if (open != std::string_view::npos) return Fail("operand of a drawing command is no number");
      // A word operand (the picture path of command 27) runs to the end of the line.
      std::size_t at = before.find(tokens[k]);
      c->text = std::string(Trim(before.substr(at)));
      c->has_text = 1;
      break;
    }
    return true;
  }

  bool Grafic(ZevBlock* b) {
    ZevGraficBlock& g = b->grafic;
    for (int half = 0; half < 2; ++half) {
      std::vector<int> flags;
      if (!Next_Ints("three caption flags", 3, &flags)) return false;
        if (flags.size() != 3) return Fail_Last("expected three caption flags");
      for (int k = 0; k < 3; ++k) {
        if (flags[k] != 0 && flags[k] != 1) return Fail_Last("caption flag must be 0 or 1");
        g.caption_present[half * 3 + k] = flags[k];
      }
      for (int k = 0; k < 3; ++k) {
        if (!flags[k]) continue;
        std::string line;
        if (!Next("a caption", &line)) return false;
        if (Is_Keyword_Line(line)) return Fail_Last("keyword line where a caption was expected");
        g.captions.push_back(Content_Text(line));
      }
    }
    std::vector<int> mark;
    if (!Next_Ints("the integer line after the captions", 1, &mark)) return false;
      if (mark.size() != 1) return Fail_Last("expected the integer line after the captions");
    g.mark = mark[0];
    std::vector<double> ext;
    if (!Next_Numbers("the four extents", 4, &ext)) return false;
    for (int k = 0; k < 4; ++k) g.extents[k] = ext[k];
    // Room for the commands up to the end line, taken once: a drawing of thousands of lines
    // would otherwise leave up to half its list unused after the last doubling.
    std::size_t count = 0;
    while (i + count < lines.size() && Trim(lines[i + count]) != "-1" && !Is_Keyword_Line(lines[i + count])) ++count;
    g.commands.reserve(count);
    for (;;) {
      std::string_view line;
      if (!Next("the end line -1 of the drawing", &line)) return false;
      if (Trim(line) == "-1") return true;
      if (Is_Keyword_Line(line)) {
        --i;
        return Fail("drawing not closed by -1");
      }
      ZevCommand c;
      --i;
      if (!Command(line, &c)) return false;
      ++i;
      g.commands.push_back(std::move(c));
    }
  }

  bool Layout(std::string_view rest, ZevBlock* b) {
    ZevLayoutLine& l = b->layout;
    std::string_view s = Trim(rest);
    std::size_t open = s.find(Text_Open);
    std::string_view head = s;
    if (open != std::string_view::npos) {
      std::size_t close = s.find(Text_Close, open + 1);
      if (close == std::string_view::npos || !Trim(s.substr(close + 1)).empty())
        return Fail("layout text not closed by 0xAF");
      l.text = std::string(s.substr(open + 1, close - open - 1));
      l.has_text = 1;
      head = s.substr(0, open);
    }
    std::vector<std::string_view> tokens = Tokens(head);
    if (tokens.empty()) return Fail("layout line without its call");
    l.call = tokens[0];
    for (std::size_t k = 1; k < tokens.size(); ++k) {
      double v;
      if (!To_Double(tokens[k], &v)) return Fail("layout operand is no number");
      l.numbers.push_back(v);
    }
    return true;
  }

  // Recovering read after a fault in the block that began at line index `start`: keeps what
  // was read, marks the place and goes on at the next line that opens a known block.
  void Recover(std::size_t start, ZevBlock* b, bool opened) {
    const ZevFault& fault = doc->faults.back();
    if (opened) {
      b->damaged = 1;
      doc->blocks.push_back(std::move(*b));
      doc->block_lines.push_back(int(start) + 1);
    }
    ZevBlock mark;
    mark.kind = ZEV_BLOCK_FAULT;
    mark.fault = fault;
    doc->blocks.push_back(std::move(mark));
    doc->block_lines.push_back(fault.line);
    i = std::max(i, start + 1);
    // An unknown keyword line that cut the block short is reported by itself.
    if (!At_End() && Is_Keyword_Line(lines[i]) && lines[i] != "#END_OF_TEXT") return;
    while (!At_End() && !Is_Block_Keyword(lines[i])) ++i;
  }

  // Reads every block; false when a fault was met.
  bool Run() {
    while (Step()) {
    }
    return doc->error_line == 0;
  }

  // Reads on to the end of the next block (with the fault block after it when it is damaged);
  // false at the end of the text or when a strict read failed.
  bool Step() {
    while (!At_End()) {
      const std::string line(lines[i]);
      if (Trim(line).empty()) {
        ++i;
        continue;
      }
      ZevBlock b;
      std::vector<std::string_view> tokens = Tokens(line);
      const std::string_view key = tokens[0];
      const std::size_t start = i;
      if (line[0] != '#') {
        Fail("line outside any block");
        if (!recover) return false;
        Recover(start, &b, false);
        return true;
      }
      ++i;
      bool ok = true;
      if (key == "#NEWPAGE" && tokens.size() == 1) {
        b.kind = ZEV_BLOCK_NEWPAGE;
      } else if (key == "#CONTENTS" && tokens.size() == 1) {
        b.kind = ZEV_BLOCK_CONTENTS;
        std::string entry;
        ok = Next("the contents line", &entry);
        if (ok && Is_Keyword_Line(entry)) ok = Fail_Last("keyword line where the contents line was expected");
        b.contents = Content_Text(entry);
      } else if (key == "#SHOWTABLE" && tokens.size() == 1) {
        b.kind = ZEV_BLOCK_TABLE;
        ok = Table(&b);
      } else if (key == "#SHOWPARA" && tokens.size() == 1) {
        b.kind = ZEV_BLOCK_PARA;
        ok = Para(&b);
      } else if (key == "#SHOWGRAFIC" && tokens.size() == 1) {
        b.kind = ZEV_BLOCK_GRAFIC;
        ok = Grafic(&b);
      } else if (key == "#SHOWXYPLOT" && tokens.size() == 1) {
        b.kind = ZEV_BLOCK_XYPLOT;
        while (!At_End() && !Is_Keyword_Line(lines[i])) b.raw.emplace_back(lines[i++]);
      } else if (key == "#LAYOUT") {
        b.kind = ZEV_BLOCK_LAYOUT;
        ok = Layout(std::string_view(line).substr(7), &b);
      } else {
        --i;
        Fail("unknown keyword line \"" + line + "\"");
        if (!recover) return false;
        Recover(start, &b, false);
        return true;
      }
      if (!ok) {
        if (!recover) return false;
        Recover(start, &b, true);
        return true;
      }
      doc->blocks.push_back(std::move(b));
      doc->block_lines.push_back(int(start) + 1);
      return true;
    }
    return false;
  }
};

}  // namespace

std::vector<ZevRule> Interpret_Rule_Positions(const std::vector<double>& positions) {
  std::vector<ZevRule> rules;
  for (std::size_t k = 0; k < positions.size(); ++k) {
    if (k + 1 < positions.size() && std::fabs(positions[k + 1] - positions[k] - 0.4) < 0.001) {
      rules.push_back({(positions[k] + positions[k + 1]) / 2, 1});
      ++k;
    } else {
      rules.push_back({positions[k], 0});
    }
  }
  return rules;
}

namespace {

// Sets the parser up on the text (its lines, the end mark); no block is read yet.
void Begin(Parser& p, std::string_view text, ZevDocument* doc, bool recover) {
  *doc = ZevDocument{};
  p.lines = Split_Lines(text);
  // The end mark: the last line that is not empty (nothing of a block after it).
  std::size_t last = p.lines.size();
  while (last > 0 && Trim(p.lines[last - 1]).empty()) --last;
  if (last > 0 && p.lines[last - 1] == ZEV_END_MARK_LINE) {
    doc->end_mark = 1;
    p.lines.resize(last - 1);
  }
  p.doc = doc;
  p.recover = recover;
}

int Parse(std::string_view text, ZevDocument* doc, bool recover) {
  Parser p;
  Begin(p, text, doc, recover);
  bool whole = p.Run();
  if (recover) return int(doc->faults.size());
  return whole ? 0 : -1;
}

// The whole file in one string: sized once from the file's length (a report of 40 pages is some
// 100 kB; growing a string stream copies it several times over and faults in fresh pages each
// time), then read to its end in case it grew meanwhile.
bool Slurp(const char* path, std::string* text) {
  std::FILE* f = std::fopen(path, "rb");
  if (f == nullptr) return false;
  struct stat st {};
  if (::fstat(::fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
    text->reserve(static_cast<std::size_t>(st.st_size));
  char block[65536];
  for (std::size_t n; (n = std::fread(block, 1, sizeof block, f)) > 0;) text->append(block, n);
  std::fclose(f);
  return true;
}

int Read_File(const char* path, ZevDocument* doc, bool recover) {
  std::string text;
  if (path == nullptr || !Slurp(path, &text)) {
    *doc = ZevDocument{};
    doc->error = std::string("cannot open ") + (path ? path : "(null)");
    return -1;
  }
  return Parse(text, doc, recover);
}

}  // namespace

std::string Zev_End_Mark_Missing(const std::string& path) {
  return path + ": the report has no end mark: it is cut or was written by an earlier version of the program "
                "(the next calculation writes it anew)";
}

int Parse_Zev_Text(std::string_view text, ZevDocument* doc) { return Parse(text, doc, false); }
int Read_Zev_File(const char* path, ZevDocument* doc) { return Read_File(path, doc, false); }
int Parse_Zev_Text_Recovering(std::string_view text, ZevDocument* doc) { return Parse(text, doc, true); }
int Read_Zev_File_Recovering(const char* path, ZevDocument* doc) { return Read_File(path, doc, true); }

// The file is read into memory of its own (not the C heap), whose pages of text the reader
// has passed are given back as it goes on: a report of some 100 kB a drawing page does not stay
// whole beside its rendering. The reader never looks back further than the line before the next
// one to read, so a page given back is never read again. A copy, not a mapping of the file: a
// file cut or rewritten meanwhile cannot change or break what is being read.
struct ZevBlockStream {
  std::string text;  // a file not read into its own memory (empty, not regular, growing): its copy
  char* mapped = nullptr;
  std::size_t mapped_size = 0;
  std::size_t released = 0;  // bytes from the memory's start given back
  Parser parser;
};

namespace {

// Reads the whole regular file of `fd` into anonymous memory; false (nothing kept) when it is
// empty, not regular, cannot be read whole or grew meanwhile.
bool Read_Into_Own_Memory(int fd, ZevBlockStream* stream) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) return false;
  const auto size = static_cast<std::size_t>(st.st_size);
  void* m = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED) return false;
  char* at = static_cast<char*>(m);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, at + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  char more = 0;
  if (done != size || ::read(fd, &more, 1) != 0) {
    ::munmap(m, size);
    return false;
  }
  stream->mapped = at;
  stream->mapped_size = size;
  return true;
}

}  // namespace

ZevBlockStream* Open_Zev_Block_Stream(const char* path, ZevDocument* doc) {
  auto* stream = new ZevBlockStream;
  const int fd = path != nullptr ? ::open(path, O_RDONLY | O_CLOEXEC) : -1;
  const bool own = fd >= 0 && Read_Into_Own_Memory(fd, stream);
  if (fd >= 0) ::close(fd);
  if (!own && (path == nullptr || !Slurp(path, &stream->text))) {
    delete stream;
    *doc = ZevDocument{};
    doc->error = std::string("cannot open ") + (path ? path : "(null)");
    return nullptr;
  }
  const std::string_view text = own ? std::string_view(stream->mapped, stream->mapped_size) : std::string_view(stream->text);
  Begin(stream->parser, text, doc, true);
  return stream;
}

bool Read_Zev_Block(ZevBlockStream* stream) {
  if (stream == nullptr) return false;
  const bool more = stream->parser.Step();
  Parser& p = stream->parser;
  if (stream->mapped != nullptr && p.i > 1 && p.i - 1 < p.lines.size()) {
    // Below the line before the next one to read (a fault steps one line back).
    const long page = ::sysconf(_SC_PAGESIZE);
    const auto below = static_cast<std::size_t>(p.lines[p.i - 1].data() - stream->mapped);
    const std::size_t upto = page > 0 ? below / std::size_t(page) * std::size_t(page) : 0;
    if (upto > stream->released) {
      ::madvise(stream->mapped + stream->released, upto - stream->released, MADV_DONTNEED);
      stream->released = upto;
    }
  }
  return more;
}

void Close_Zev_Block_Stream(ZevBlockStream* stream) {
  if (stream != nullptr && stream->mapped != nullptr) ::munmap(stream->mapped, stream->mapped_size);
  delete stream;
}
