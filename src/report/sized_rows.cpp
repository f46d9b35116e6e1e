// The rows of a table by depth with their columns sized by their widest cell (see sized_rows.h).
#include "report/sized_rows.h"

#include <algorithm>
#include <cstddef>

#include "base/report_format.h"
#include "markup/markup_format.h"
#include "zev/string_length.h"

SizedRows::SizedRows(std::vector<int> widths, std::vector<int> rules_after)
    : least_(std::move(widths)), rules_after_(std::move(rules_after)) {}

void SizedRows::Add(std::vector<std::string> cells, std::string remark) {
  cells_.push_back(std::move(cells));
  remarks_.push_back(std::move(remark));
}

std::vector<int> SizedRows::Sized_Widths() const {
  std::vector<int> w = least_;
  for (const std::vector<std::string>& row : cells_)
    for (std::size_t j = 0; j < row.size() && j < w.size(); ++j) w[j] = std::max(w[j], MT_String_Length(row[j].c_str()));
  return w;
}

std::string SizedRows::Rule_Line() const {
  const std::vector<int> w = Sized_Widths();
  std::string line = "\n";
  int end = -1;  // the blank after the column
  for (std::size_t j = 0; j < w.size(); ++j) {
    end += w[j] + 1;
    if (std::find(rules_after_.begin(), rules_after_.end(), int(j)) == rules_after_.end()) continue;
    line += (line.size() > 1 ? " " : "") + std::to_string(end) + ".";
  }
  return line + "\n";
}

namespace {

// The line with `count` blanks inserted before its printed character `at` (the first after its
// leading blank is 0); switches and parameter groups count nothing and are never parted.
std::string Insert_Blanks(const std::string& line, int at, int count) {
  std::string out = markup::Cut_Printed(line, at + 1);  // the leading blank and `at` characters
  const std::size_t i = out.size();
  const int printed = MT_String_Length(out.c_str()) - 1;
  if (printed < at) out.append(std::size_t(at - printed), ' ');
  return out + std::string(std::size_t(count), ' ') + line.substr(i);
}

}  // namespace

std::string SizedRows::Widened(const std::string& line) const {
  const std::vector<int> w = Sized_Widths();
  std::vector<int> start(least_.size(), 0);
  for (std::size_t j = 1; j < least_.size(); ++j) start[j] = start[j - 1] + least_[j - 1] + 1;
  std::string out = line;
  for (std::size_t j = least_.size(); j-- > 0;)
    if (w[j] > least_[j]) out = Insert_Blanks(out, start[j], w[j] - least_[j]);
  return out;
}

void SizedRows::Write(std::FILE* stream) const {
  const std::vector<int> w = Sized_Widths();
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    std::string row;
    for (std::size_t j = 0; j < cells_[i].size(); ++j) {
      const int width = j < w.size() ? w[j] : 0;
      const int length = MT_String_Length(cells_[i][j].c_str());
      row += " " + std::string(std::size_t(std::max(0, width - length)), ' ') + cells_[i][j];
    }
    if (!remarks_[i].empty()) row += " " + remarks_[i];
    std::fputs((row + "\n").c_str(), stream);
  }
}

void SizedRows::Write_Table(std::FILE* stream, const std::string& head, const std::string& units) const {
  Report_Printf(stream, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 %d", static_cast<int>(rules_after_.size()));
  Report_Printf(stream, " 0 0 0 0 0 0 0 %d", 2);
  std::fputs(Rule_Line().c_str(), stream);
  std::fputs((Widened(head) + "\n").c_str(), stream);
  std::fputs((Widened(units) + "\n").c_str(), stream);
  Write(stream);
}

std::string Number(double v, int width, int decimals) {
  char text[64];
  Report_Snprintf(text, sizeof text, "%*.*lf", width, decimals, v);
  return text;
}
