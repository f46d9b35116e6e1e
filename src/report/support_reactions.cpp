// Section 3 of the results text: the support reactions of the characteristic loads, permanent
// (g), variable (p = total − g) and total (g+p), per metre of wall.
#include <functional>
#include <vector>

#include "text/cp850.h"
#include "markup/column_table.h"
#include "report/wall_results.h"
#include "zev/layout_calls.h"
#include "base/report_format.h"

namespace {

// Places of the six support values in each group of the computed block.
enum Reaction { A_Y, M_A, B_Y, B_Z, M_B, C_Y };
// The computed block holds the six totals first and the six permanent values after them, so the
// permanent part of value v is read at r[Group + v].
constexpr int Group = 6;  // total (g+p) first, then the permanent part (g)

// One shown column: which value of a group it reads, with its header and its unit.
struct ReactionColumn {
  Reaction value;
  const char* title;
  const char* unit;
};

}  // namespace

void Write_Support_Value_Table(FILE* f, const WallResultsContext& c, int rows, const char (*labels)[4],
                               const std::function<double(int value, int row)>& value, const char* footnote) {
  // Column order is A_y and M_A only for a wall held at both ends, then B_y, B_z and M_B, then C_y
  // only with a ring beam: three to six value columns.
  std::vector<ReactionColumn> shown;
  if (c.wall->Zweiseitig) {
    shown.push_back({A_Y, "A\xCE\\y\xCEr", "kN/m"});
    shown.push_back({M_A, "M\xCE\\A\xCEr", "kNm/m"});
  }
  shown.push_back({B_Y, "B\xCE\\y\xCEr", "kN/m"});
  shown.push_back({B_Z, "B\xCE\\z\xCEr", "kN/m"});
  shown.push_back({M_B, "M\xCE\\B\xCEr", "kNm/m"});
  if (c.ringanker) shown.push_back({C_Y, "C\xCE\\y\xCEr", "kN/m"});

  // The values are kept in vectors here because the table's columns point into their data until
  // ZevTabelle has written them.
  std::vector<std::vector<double>> values;
  for (const ReactionColumn& s : shown) {
    values.emplace_back();
    for (int row = 0; row < rows; ++row) values.back().push_back(value(s.value, row));
  }
  ZevColumn* columns = nullptr;
  // Seven columns are enough for the label column plus the most value columns, but only 1 +
  // shown.size() are passed to the table.
  Alloc_ZevTabelle_Columns(7, &columns);
  columns[0].title[0] = '\0';
  Report_Snprintf(columns[0].type, sizeof columns[0].type, "TXT");
  columns[0].width = 4;
  columns[0].decimals = 0;
  columns[0].data = labels;
  for (std::size_t k = 0; k < shown.size(); ++k) {
    ZevColumn& col = columns[k + 1];
    Report_Snprintf(col.title, sizeof col.title, "%s", shown[k].title);
    Report_Snprintf(col.type, sizeof col.type, "%s", shown[k].unit);
    col.width = 8;
    col.decimals = 2;
    col.data = values[k].data();
  }
  const char* trailing[1] = {footnote};
  // The footnote, if given, goes under the table as its one trailing line.
  ZevTabelle(f, 1 + static_cast<int>(shown.size()), rows, columns, nullptr, nullptr, 0, 0, nullptr, nullptr,
             footnote ? 1 : 0, footnote ? trailing : nullptr);
  Alloc_ZevTabelle_Columns(0, &columns);
}

void Write_Support_Reactions(FILE* f, const WallResultsContext& c) {
  const Kellerwand* w = c.wall;
  // The section is written only when the print switch for support values is set.
  if (!w->Druck.Druck_Lagergroessen) return;
  Write_Section_Title(f, 3.0f, "Lagerreaktionen der charakteristischen Lasten", nullptr);
  std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
  if (w->Zweiseitig) std::fputs(" \xCEHoben (Lager A) und", f);
  std::fputs(" \xCEHunten (Lager B)", f);
  if (c.ringanker) std::fputs("\xCEH, Ringbalken (Lager C)", f);
  std::fputs("\xCEr [kN/m, kNm/m]\n", f);
  std::fputs("#END_OF_TEXT\n", f);
  // The table is moved up by 0.6 before it is written, and the same 0.6 is given back after it.
  ZEV_setYPositionCM(f, 1, -0.6f);

  static constexpr char labels[3][4] = {"g", "p", "g+p"};
  const double* r = w->Ergebnisse.auflager_char;
  // Rows are g, p and g+p: with a total of 10 and a permanent part of 6, they print 6, 4 and 10.
  Write_Support_Value_Table(f, c, 3, labels, [r](int value, int row) {
    const double total = r[value], permanent = r[Group + value];
    return row == 0 ? permanent : row == 1 ? total - permanent : total;
  }, "g: ständig, p: veränderlich"_cp);
  ZEV_setYPositionCM(f, 1, 0.6f);
}
