// Column tables of the report mark-up ("#SHOWTABLE" with rules, titles, units and rows).
// Widths and positions are counted in printed characters (control sequences count nothing).
#include "markup/column_table.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "text/cp850.h"
#include "markup/markup_format.h"
#include "markup/report_lines.h"
#include "markup/table_footnotes.h"
#include "base/allocation.h"
#include "base/message_output.h"
#include "zev/format_number.h"
#include "zev/layout_calls.h"
#include "zev/string_length.h"

namespace {

int Allocated_Columns = 0;
constexpr int Head_Line_Max = 256;
constexpr int Cell_Max = 1000;
constexpr double Footnote_Line_Cm = 0.286;

// Bar diameters of reinforcement groups in metres (DIN 488 series, mm: 6 ... 40).
constexpr double Bewehrung_Durchmesser_M[] = {0.006, 0.008, 0.010, 0.012, 0.014, 0.016,
                                              0.020, 0.025, 0.028, 0.032, 0.040};

int Printed(const std::string& s) { return MT_String_Length(s.c_str()); }

// The head width of a text: its printed length. Indices and exponents are set smaller but each
// in a cell of its own, so that the columns stay in line: a head as wide as its column would
// start on the rule before it.
int Head_Width(const std::string& s) { return Printed(s); }


std::string Pad_Printed(std::string s, int width) {
  int p = Printed(s);
  if (p < width) s.append(std::size_t(width - p), ' ');
  return s;
}

std::string Right_Align(const std::string& s, int width) {
  int p = Printed(s);
  return p < width ? std::string(std::size_t(width - p), ' ') + s : s;
}

std::string Title_Text(const ZevColumn& c) {
  std::string t(c.title, strnlen(c.title, sizeof c.title));
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) t.erase(0, 1);
  return markup::Make_Single_Line_Text(t);
}

char Title_Alignment(const ZevColumn& c) { return c.title[0] == '-' || c.title[0] == '+' ? c.title[0] : 0; }

std::string Type_Text(const ZevColumn& c) { return std::string(c.type, strnlen(c.type, sizeof c.type)); }

std::string Unit_Text(const ZevColumn& c) {
  std::string type = Type_Text(c);
  if (Is_Numeric_Column(&c)) return markup::Make_Single_Line_Text(type);
  if (type.rfind("TXT", 0) == 0 && type.size() > 4) return markup::Make_Single_Line_Text(type.substr(4));
  return "";
}

double Numeric_Value(const ZevColumn& c, const void* data, int row) {
  double v = 0;
  const char* base = static_cast<const char*>(data);
  if (c.stride > 0)
    std::memcpy(&v, base + std::size_t(row) * std::size_t(c.stride), sizeof v);
  else
    std::memcpy(&v, base + std::size_t(row) * sizeof(double), sizeof v);
  return v;
}

int Longest_Footnote_Tag() {
  int longest = 0;
  for (const TableFootnote& f : Table_Footnotes()) longest = std::max(longest, MT_String_Length(f.tag.c_str()));
  return longest;
}

// Head line under construction: bytes and the printed position, which stops at 256.
struct HeadLine {
  std::string bytes;
  int pos = 0;
  void Blanks_To(int target) {
    target = std::min(target, Head_Line_Max);
    if (pos < target) {
      bytes.append(std::size_t(target - pos), ' ');
      pos = target;
    }
  }
  void Text(const std::string& t) {
    if (pos >= Head_Line_Max) return;
    std::string cut = markup::Cut_Printed(t, Head_Line_Max - pos);
    bytes += "\xCE" "r" + cut;
    pos += Printed(cut);
  }
};

// Start of a centred text; in numeric columns with decimals a text ending left of the decimal
// point is moved to end at it.
int Centred_Start(int start, int width, int length, const ZevColumn& c) {
  int at = start + int(std::floor((width - length) / 2.0 + 0.5));
  if (Is_Numeric_Column(&c) && c.decimals > 0) {
    int point = start + width - c.decimals;
    if (at + length < point) at = point - length;
  }
  return at;
}

}  // namespace

void Reset_ZevTabelle() { Allocated_Columns = 0; }

ZevColumn* Alloc_ZevTabelle_Columns(int n, ZevColumn** columns) {
  if (!columns) return nullptr;
  if (n < 1) {
    Free_And_Null(columns);
    Allocated_Columns = 0;
    return nullptr;
  }
  *columns = static_cast<ZevColumn*>(Realloc_Or_Exit(*columns, sizeof(ZevColumn) * std::size_t(n), 0));
  for (int j = 0; j < n; ++j) {
    ZevColumn& c = (*columns)[j];
    std::memset(&c, 0, sizeof c);
    std::strcpy(c.title, "Nr");
    std::strcpy(c.type, "ZZ");
    c.width = 4;
    c.decimals = 0;
    c.stride = -1;
    c.factor = 1.0;
    c.rule = 1;
  }
  Allocated_Columns = n;
  return *columns;
}

int Is_Numeric_Column(const ZevColumn* column) {
  std::string type = Type_Text(*column);
  if (type.rfind("TXT", 0) == 0 || type.rfind("GEW", 0) == 0 || type == "CHAR" || type == "ZZ") return 0;
  return 1;
}

int Find_Extreme_Index(int mode, int n, const double* values, const int* mask) {
  int best = -1;
  if (!values) return -1;
  for (int i = 0; i < n; ++i) {
    if (mask && !mask[i]) continue;
    double v = values[i];
    const char* marker = markup::Cell_Marker_Text(v);
    if (marker && std::fabs(v) > 1.5e100) continue;  // ±2e100, ±3e100
    if (best < 0) {
      best = i;
      continue;
    }
    double b = values[best];
    bool better = mode == 0   ? v > b
                  : mode == 1 ? v < b
                  : mode == 2 ? std::fabs(v) > std::fabs(b)
                              : std::fabs(v) < std::fabs(b);
    if (better) best = i;
  }
  return best;
}

const char* Format_Table_Cell(const ZevColumn* column, const void* data, int row, int cell_width,
                              int width_field, int decimals, double factor, int underline, int bold,
                              std::string* out, const int* footnote_key) {
  static std::string own;
  std::string& cell = out ? *out : own;
  const ZevColumn& c = *column;
  std::string type = Type_Text(c);
  std::vector<TableFootnote>& notes = Table_Footnotes();
  int shift = (c.footnote_keys && !notes.empty()) ? Longest_Footnote_Tag() : 0;
  int w = std::max(0, cell_width - shift);
  std::string body;  // the cell after its leading blank, w printed characters

  if (!data && type != "ZZ") {
    body = std::string(std::size_t(w), ' ');
  } else if (type.rfind("TXT", 0) == 0) {
    int row_length = std::max(1, std::max(width_field, decimals));
    const char* p = static_cast<const char*>(data) + std::size_t(row) * std::size_t(row_length);
    std::string text(p, strnlen(p, std::size_t(row_length)));
    if (text.size() > 999) text = "?????";
    text = markup::Make_Single_Line_Text(text);
    body = " " + Pad_Printed(markup::Cut_Printed(text, std::max(0, w - 1)), std::max(0, w - 1));
  } else if (type == "CHAR") {
    char ch = static_cast<const char*>(data)[row];
    if (ch == 0 || ch == '\n' || ch == '\r') ch = ' ';
    body = std::string(std::size_t(w), ' ');
    if (w > 0) body[std::size_t(w / 2)] = ch;
  } else if (type.rfind("GEW", 0) == 0) {
    const ZevBewehrungsGruppe& g = static_cast<const ZevBewehrungsGruppe*>(data)[row];
    std::string text;
    if (g.count < 0) {
      text = "---  ";
    } else if (g.count > 0) {
      constexpr int bars = int(sizeof Bewehrung_Durchmesser_M / sizeof Bewehrung_Durchmesser_M[0]);
      int k = std::clamp(g.diameter_index, 0, bars - 1);
      char buf[128];
      if (g.bars_per_bundle < 2)
        std::snprintf(buf, sizeof buf, " ╬b%s%d %s %.0f╬r"_cp, "", g.count, "Ø"_cp, Bewehrung_Durchmesser_M[k] * 1000);
      else
        std::snprintf(buf, sizeof buf, " ╬b%s%d %s %.0f %der Bnd.╬r"_cp, "", g.count, "Ø"_cp,
                      Bewehrung_Durchmesser_M[k] * 1000, g.bars_per_bundle);
      text = buf;
    }
    body = Right_Align(text, w);
  } else if (type == "ZZ") {
    int number = decimals >= 1 ? row + decimals : row + 1;
    body = formatNumber(number, 16, w, 0, 0);
  } else {
    double v = Numeric_Value(c, data, row);
    const char* marker = markup::Cell_Marker_Text(v);
    if (marker) {
      body = Right_Align(marker, w);
    } else if (type.find("cm╬/2"_cp) != std::string::npos && std::fabs(v) < 1e-8) {
      body = std::string(std::size_t(w), ' ');
      if (w > 0) body[std::size_t(w / 2)] = '-';
    } else {
      body = formatNumber(v * factor, decimals == 0 ? 16 : 0, w, 0, decimals);
    }
  }

  if (underline)
    cell = " ╬u"_cp + body + "╬r"_cp;
  else if (bold)
    cell = " ╬b"_cp + body + "╬r"_cp;
  else
    cell = " " + body;

  if (shift > 0) {
    int tag_length = 0;
    if (footnote_key) {
      for (TableFootnote& f : notes) {
        if (f.key != *footnote_key) continue;
        ++f.uses;
        cell += "╬/"_cp + f.tag + "╬r"_cp;
        tag_length = MT_String_Length(f.tag.c_str());
        break;
      }
    }
    if (tag_length < shift) cell.append(std::size_t(shift - tag_length), ' ');
  }
  if (cell.size() > std::size_t(Cell_Max)) cell.resize(std::size_t(Cell_Max));
  return cell.c_str();
}

int ZevTabelle(FILE* stream, int n, int m, const ZevColumn* columns, const int* row_filter,
               const int* row_rules, int governing_column, int options, const int* title_counts,
               const char* const* title_lines, int trailing_count, const char* const* trailing_lines) {
  (void)row_filter;
  (void)row_rules;
  (void)governing_column;
  if (!stream || n < 1 || m < 1 || !columns) return 0;
  if (n > Allocated_Columns) {
    Put_Message("%s", "Fehler in Funktion 'ZevTabelle': zu wenig Spalten allociert! -> Programmabbruch");
    std::exit(0);
  }
  std::vector<ZevColumn> cols(columns, columns + n);
  if (m >= 100) ZEV_setFlags(stream, 640);

  // Column widths.
  std::vector<TableFootnote>& notes = Table_Footnotes();
  int tag_width = notes.empty() ? 0 : Longest_Footnote_Tag();
  std::vector<int> width(static_cast<std::size_t>(n)), start(static_cast<std::size_t>(n));
  for (int j = 0; j < n; ++j) {
    const ZevColumn& c = cols[std::size_t(j)];
    int w = c.width;
    w = std::max(w, Head_Width(Title_Text(c)) + (j > 0 ? 1 : 0));
    std::string unit = Unit_Text(c);
    w = std::max(w, unit.empty() ? 1 : Head_Width(unit) + 1);
    // The widest value as printed, with its sign (a negative value of a smaller magnitude than
    // the largest may print wider), and a blank before it: no character stands on a rule.
    if ((options & ZEV_TAB_FIT_VALUES) && Is_Numeric_Column(&c) && c.data) {
      for (int i = 0; i < m; ++i) {
        const double v = Numeric_Value(c, c.data, i);
        // ±1e100 prints as the infinity marker, not as a number of a hundred digits.
        if (markup::Is_Cell_Marker(v)) continue;
        const char* s = formatNumber(v * c.factor, c.decimals == 0 ? 16 : 0, c.width, 0, c.decimals);
        w = std::max(w, MT_String_Length(s) + 1);
      }
    }
    if (c.footnote_keys && tag_width > 0) w += tag_width;
    width[std::size_t(j)] = w;
    start[std::size_t(j)] = j == 0 ? 0 : start[std::size_t(j - 1)] + width[std::size_t(j - 1)] + 1;
  }

  // Head lines.
  bool has_group = false;
  for (const ZevColumn& c : cols) has_group = has_group || c.group_text[0] != 0;
  HeadLine group_line, title_line, unit_line;
  if (has_group) {
    for (int j = 0; j < n;) {
      int k = j;
      while (k + 1 < n && std::strcmp(cols[std::size_t(k + 1)].group_text, "=") == 0) ++k;
      std::string text = markup::Make_Single_Line_Text(cols[std::size_t(j)].group_text);
      int s = start[std::size_t(j)];
      int span = start[std::size_t(k)] + width[std::size_t(k)] - s;
      if (!text.empty() && text != "=") {
        int len = Printed(text);
        group_line.Blanks_To(s + int(std::floor((span - len) / 2.0 + 0.5)));
        group_line.Text(text);
      }
      group_line.Blanks_To(s + span + 1);
      j = k + 1;
    }
  }
  for (int j = 0; j < n; ++j) {
    const ZevColumn& c = cols[std::size_t(j)];
    int s = start[std::size_t(j)], w = width[std::size_t(j)];
    std::string title = Title_Text(c);
    if (!title.empty()) {
      int len = Printed(title);
      char align = Title_Alignment(c);
      int at = align == '-' ? s + 1 : align == '+' ? s + w - len : Centred_Start(s, w, len, c);
      title_line.Blanks_To(at);
      title_line.Text(title);
    }
    title_line.Blanks_To(s + w + 1);
    std::string unit = Unit_Text(c);
    if (!unit.empty()) {
      unit_line.Blanks_To(Centred_Start(s, w, Printed(unit), c));
      unit_line.Text(unit);
    }
    unit_line.Blanks_To(s + w + 1);
  }

  if (!(options & ZEV_TAB_NO_Y_MOVE)) ZEV_setYPositionCM(stream, 1, 0.1f);
  int counts[3] = {0, 0, 0};
  if (title_counts)
    for (int k = 0; k < 3; ++k) counts[k] = std::max(0, title_counts[k]);
  if (counts[0] + counts[1] + counts[2] > 0 && title_lines) {
    std::fprintf(stream, "%s\n %d %d %d\n", markup::Keyword_Table, counts[0], counts[1], counts[2]);
    for (int k = 0; k < counts[0] + counts[1] + counts[2]; ++k) {
      std::string t = markup::Make_Single_Line_Text(title_lines[k] ? title_lines[k] : "");
      std::fprintf(stream, " %s\n", t.c_str());
    }
  } else {
    std::fprintf(stream, "%s\n 0 0 0\n", markup::Keyword_Table);
  }
  int rules = 0;
  for (int j = 0; j + 1 < n; ++j)
    if (cols[std::size_t(j)].rule) ++rules;
  std::fprintf(stream, " %d %d -1 -1 %d", has_group ? 2 : 1, (options & ZEV_TAB_NO_UNITS) ? 0 : 1, rules);
  if (options & ZEV_TAB_COLUMN_TAIL) std::fprintf(stream, " 0 0 0 0 0 0 0 %d", 2);
  std::fprintf(stream, "\n");
  // The rules line stands only when there are rules: an empty line would be read as a head line.
  if (rules > 0) {
    for (int j = 1; j < n; ++j)
      if (cols[std::size_t(j - 1)].rule) std::fprintf(stream, " %f", double(start[std::size_t(j)]));
    std::fprintf(stream, "\n");
  }
  if (has_group) std::fprintf(stream, " %s\n", group_line.bytes.c_str());
  std::fprintf(stream, " %s\n", title_line.bytes.c_str());
  if (!(options & ZEV_TAB_NO_UNITS)) std::fprintf(stream, " %s\n", unit_line.bytes.c_str());

  std::string cell;
  for (int i = 0; i < m; ++i) {
    std::string row;
    for (int j = 0; j < n; ++j) {
      const ZevColumn& c = cols[std::size_t(j)];
      Format_Table_Cell(&c, c.data, i, width[std::size_t(j)], c.width, c.decimals, c.factor, 0, 0, &cell,
                        c.footnote_keys ? &c.footnote_keys[i] : nullptr);
      row += cell;
    }
    std::fputs(row.c_str(), stream);
    std::fputs("\n", stream);
  }
  std::fprintf(stream, "%s\n", markup::Keyword_End_Of_Text);
  if (!(options & ZEV_TAB_NO_Y_MOVE)) ZEV_setYPositionCM(stream, 1, -0.4f);

  if (!notes.empty()) {
    ZEV_reserveSpaceCM(stream, float(double(notes.size()) * Footnote_Line_Cm));
    ZEV_setYPositionCM(stream, 1, -0.114f);
    for (const TableFootnote& f : notes)
      if (f.uses > 0) Print_Report_Line(stream, "╬/%s╬r %s"_cp, f.tag.c_str(), f.text.c_str());
    ZEV_setYPositionCM(stream, 1, 0.228f);
    ZEV_setMarginsCM(stream, 1, 0, 0);
  }
  if (trailing_count > 0 && trailing_lines) {
    ZEV_reserveSpaceCM(stream, float(trailing_count * Footnote_Line_Cm));
    ZEV_setYPositionCM(stream, 1, -0.19f);
    for (int k = 0; k < trailing_count; ++k) Print_Report_Line(stream, "%s", trailing_lines[k] ? trailing_lines[k] : "");
    ZEV_setYPositionCM(stream, 1, 0.19f);
  }
  return 0;
}
