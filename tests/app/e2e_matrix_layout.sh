#!/usr/bin/env bash
# The printed reports of walls beyond the samples on their pages: the wall matrix's walls named
# here (tests/report/wall_matrix_test.cpp, only those: KW_MATRIX_WALLS) are written with
# KW_MATRIX_DUMP, their reports rendered by zev2pdf and checked by tests/app/layout_lines.py with the rules of
# e2e_page_layout.sh (no word struck through or cut, no heading or caption alone at a page's foot,
# every check point's line at the body size, every drawing in its frame).
#   e2e_matrix_layout.sh REPORT_TESTS SOURCE_DIR ZEV_TOOL_DIR [WALL...]
# WALL: caseN (the Nth wall of the pairs) or extraN (the Nth wall beside them), as the matrix
# names its dumps; without one, every wall the matrix writes (KW_MATRIX_SHARE="k/n": its kth
# share of n), apart from those KW_MATRIX_OPEN names (walls with a fault known and open).
# KW_PAGE_RULES=values checks the diagrams' values and the headings at a page's foot alone (see layout_lines.py). KW_MATRIX_FILTER names another test of report_tests that writes its walls'
# dumps the same way (LayoutWalls.ReportsAreWritten: layout_<name>; SketchWalls.ReportsAreWritten:
# sketch_<name>, with the areas of its sketch's pieces, <name>.sketch).
set -uo pipefail
bin=$1
src=$2
tools=$3
shift 3
tmp=$(mktemp -d "${TMPDIR:-/tmp}/kw_matrix_layout_XXXXXX")
trap '[ -n "${KEEP_TMP:-}" ] || rm -rf "$tmp"' EXIT
command -v pdftotext >/dev/null || { echo "FAIL: pdftotext (poppler-utils) missing"; exit 1; }
# The interpreter itself ($KELLERWAND_PYTHON, else found once): a launcher in front of it can
# take seconds a start.
python=${KELLERWAND_PYTHON:-$(python3 -c 'import sys; print(sys.executable)')} ||
  { echo "FAIL: python3 missing"; exit 1; }
mkdir -p "$tmp/dump" "$tmp/work"
(cd "$tmp/work" && KW_MATRIX_WALLS="$*" KW_MATRIX_DUMP="$tmp/dump" "$bin" --gtest_filter="${KW_MATRIX_FILTER:-WallMatrix.EveryReportHoldsItsInvariants}" \
  >"$tmp/matrix.out" 2>&1) || { echo "FAIL: the wall matrix failed"; tail -20 "$tmp/matrix.out"; exit 1; }
if (($# == 0)); then
  set -- $(cd "$tmp/dump" && ls -- *.zev | sed 's/\.zev$//' | grep -vxF -e _ ${KW_MATRIX_OPEN:+$(printf -- '-e %s ' $KW_MATRIX_OPEN)})
  (($# > 0)) || { echo "FAIL: the wall matrix wrote no report"; exit 1; }
fi
check() {
  local wall=$1 tmp=$2 src=$3 tools=$4 python=$5
  local zev=$tmp/dump/$wall.zev out=$tmp/$wall
  [ -s "$zev" ] || { echo "FAIL [$wall]: the matrix wrote no report"; return; }
  ZEV_DRAWING_LOG=$out.drawings "$tools/zev2pdf" "$zev" "$out.pdf" >/dev/null 2>"$out.err" ||
    { echo "FAIL [$wall]: zev2pdf: $(cat "$out.err")"; return; }
  mkdir -p "$out.lines"
  # (a wall whose dump holds the areas of its sketch's pieces has its sketch read against them)
  local areas=()
  [ -s "$tmp/dump/$wall.sketch" ] && areas=("$tmp/dump/$wall.sketch")
  "$python" "$src/tests/app/layout_lines.py" "$out.pdf" "$out.lines" "$out.drawings" "${areas[@]}" >"$out.faults" 2>&1 ||
    echo "FAIL [$wall]: layout_lines.py failed"
  if [ -s "$out.faults" ]; then
    echo "FAIL [$wall]: $(head -1 "$tmp/dump/$wall.txt" | cut -c3-)"
    sed 's/^/    /' "$out.faults" | head -30
  fi
}
export -f check
# The walls side by side, half as many as the processors (each renders its pages in parallel
# too; CTest reserves two processors for the test).
jobs=$(($(nproc) / 2))
((jobs >= 1)) || jobs=1
printf '%s\n' "$@" | xargs -P "$jobs" -I{} bash -c 'check "$@"' _ {} "$tmp" "$src" "$tools" "$python" >"$tmp/faults"
cat "$tmp/faults"
[ ! -s "$tmp/faults" ]
