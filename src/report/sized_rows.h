// The rows of a table by depth with their columns sized by their widest cell. A column is as
// wide as its format at least, and wider where a value with its sign needs more (a negative
// reduction factor, an eccentricity of a moment without much normal force): no character of a
// value stands on a column's rule. Each row is written as a blank and its text, the columns
// apart by one blank, where the rules stand.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

class SizedRows {
 public:
  // widths: the least width of each column (its format's); rules_after: the columns after which
  // a rule stands (in the blank between them and the next).
  SizedRows(std::vector<int> widths, std::vector<int> rules_after);
  // A row: its cells (right-aligned in their columns) and the remark after the last column (a
  // blank before it).
  void Add(std::vector<std::string> cells, std::string remark = "");
  // The rule positions as the table block's line "\n6. 13. 38.\n", for the sized columns.
  std::string Rule_Line() const;
  // A head or units line laid out for the least widths (a blank and its text), its columns
  // widened as the sized ones are: the blanks a column gained stand before its text.
  std::string Widened(const std::string& line) const;
  // Writes the rows, each followed by a line feed.
  void Write(std::FILE* stream) const;
  // Writes the rows as a table block: its opening (with the count of rules), the rule positions,
  // the head and units lines (laid out for the least widths, see Widened) and the rows; the
  // caller ends the block.
  void Write_Table(std::FILE* stream, const std::string& head, const std::string& units) const;

 private:
  std::vector<int> Sized_Widths() const;
  std::vector<int> least_, rules_after_;
  std::vector<std::vector<std::string>> cells_;
  std::vector<std::string> remarks_;
};

// A number with its decimals, right-aligned in `width` characters (wider when it needs more).
std::string Number(double v, int width, int decimals);
