#!/usr/bin/env bash
# The printed reports of walls beyond the samples on their pages. The walls of report_tests that
# write their reports for the page checks (the wall matrix, tests/report/wall_matrix/ with its
# dump in every_report_test.cpp: caseN, the Nth wall of the pairs, and extraN, the Nth beside
# them; LayoutWalls,
# tests/report/layout_walls_test.cpp: layout_<name>; SketchWalls,
# tests/report/sketch_walls_test.cpp: sketch_<name>) are each computed and written alone
# (KW_MATRIX_WALLS, KW_MATRIX_DUMP), rendered by zev2pdf with its drawing log and checked by
# tests/app/layout_lines.py with the rules of e2e_page_layout.sh (no word struck through or cut,
# no heading or caption alone at a page's foot, every check point's line at the body size, every
# drawing in its frame, ...); a wall whose dump holds the areas of its sketch's pieces
# (<name>.sketch) has its sketch read against them.
#   e2e_matrix_layout.sh REPORT_TESTS SOURCE_DIR ZEV_TOOL_DIR [WALL...]
# The walls named are checked by the rules KW_PAGE_RULES names (layout_lines.py --rules: "all",
# the default, "values" or rule names, see tests/app/page_rules/registry.py).
# KW_MATRIX_REPORTS=<folder>: every wall's report read from there, as the three tests' own runs
# wrote them (KW_MATRIX_DUMP; in the suite they run first, see tests/CMakeLists.txt), instead of
# computing each again.
# KW_PAGE_SHARE="k/n": the kth of n shares (k from 0) of every wall the three tests hold, each
# wall in one share: those named and those of LayoutWalls and SketchWalls checked by every rule,
# the matrix's others by the value rules, apart from those KW_MATRIX_OPEN names (walls with a
# fault known and open); walls of LayoutWalls or SketchWalls that KW_PAGE_VALUES_ONLY names by the
# value rules alone (their faults of the other rules known and open). The walls are shared out by their seconds of processor time
# (page_wall_seconds.txt beside this script; a wall it does not know counts as their mean), the
# longest first, each to the share with the fewest seconds yet, so that the shares end together.
# KW_PAGE_PLAN=1 prints every share's walls with their rule sets and seconds ("k wall set
# seconds") and checks none.
# KW_PROCESSORS: the walls written side by side, and the processes of the page rules that read
# them (each one process at a time: a wall's report and its rendering, then the rules; the
# suite's shares run with 1, the walls written one after the other by this shell itself), else
# as many as the processors. KW_PAGE_TIMES=<file>: each wall's seconds of processor time added
# there ("wall seconds", the source of page_wall_seconds.txt).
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
here=$(cd "$(dirname "$0")" && pwd)

# The test of report_tests that writes a wall's report, by the wall's name.
writer() {
  case $1 in
    layout_*) echo LayoutWalls.ReportsAreWritten ;;
    sketch_*) echo SketchWalls.ReportsAreWritten ;;
    *) echo WallMatrix.EveryReportHoldsItsInvariants ;;
  esac
}

# The walls to check, "wall set" a line.
if [ -n "${KW_PAGE_SHARE:-}" ]; then
  [[ $KW_PAGE_SHARE =~ ^([0-9]+)/([0-9]+)$ ]] && ((BASH_REMATCH[1] < BASH_REMATCH[2])) ||
    { echo "FAIL: KW_PAGE_SHARE reads k/n with k < n, not $KW_PAGE_SHARE"; exit 1; }
  share=${BASH_REMATCH[1]} shares=${BASH_REMATCH[2]}
  mkdir -p "$tmp/list"
  for test in WallMatrix.EveryReportHoldsItsInvariants LayoutWalls.ReportsAreWritten SketchWalls.ReportsAreWritten; do
    (cd "$tmp/list" && unset KW_MATRIX_WALLS &&
      KW_MATRIX_LIST="$tmp/$test.walls" "$bin" --gtest_filter="$test" >"$tmp/$test.out" 2>&1) &&
      [ -s "$tmp/$test.walls" ] || { echo "FAIL: $test lists no wall"; tail -20 "$tmp/$test.out"; exit 1; }
  done
  # (a wall named that the matrix does not hold is a fault of the list, not a wall passed over)
  wall=$(printf '%s\n' "$@" | awk 'NR == FNR { held[$0] = 1; next } NF && !($0 in held) { print; exit }' \
    "$tmp/WallMatrix.EveryReportHoldsItsInvariants.walls" -)
  [ -z "$wall" ] || { echo "FAIL: $wall is named for every rule, but the wall matrix holds no wall $wall"; exit 1; }
  cat "$tmp/LayoutWalls.ReportsAreWritten.walls" "$tmp/SketchWalls.ReportsAreWritten.walls" >"$tmp/every_rule"
  wall=$(printf '%s\n' ${KW_PAGE_VALUES_ONLY:-} | awk 'NR == FNR { held[$0] = 1; next } NF && !($0 in held) { print; exit }' \
    "$tmp/every_rule" -)
  [ -z "$wall" ] || { echo "FAIL: $wall is named for the value rules alone, but no layout or sketch wall is $wall"; exit 1; }
  {
    printf '%s\n' "$@" | awk 'NF { print $1, "all" }'
    printf '%s\n' _ "$@" ${KW_MATRIX_OPEN:-} >"$tmp/not_values"
    grep -vxFf "$tmp/not_values" "$tmp/WallMatrix.EveryReportHoldsItsInvariants.walls" | awk '{ print $1, "values" }'
    printf '%s\n' ${KW_PAGE_VALUES_ONLY:-} >"$tmp/values_only"
    awk 'NR == FNR { v[$1] = 1; next } { print $1, ($1 in v) ? "values" : "all" }' "$tmp/values_only" \
      "$tmp/LayoutWalls.ReportsAreWritten.walls" "$tmp/SketchWalls.ReportsAreWritten.walls"
  } | LC_ALL=C sort -u >"$tmp/walls"
  # Each wall's seconds, the longest first (by name where they tie), each to the share with the
  # fewest seconds yet (the first where they tie).
  awk -v shares="$shares" '
    FNR == NR { if ($0 !~ /^#/ && NF == 2) { s[$1] = $2; sum += $2; known++ } next }
    { print $1, $2, ($1 in s) ? s[$1] : (known ? sum / known : 1) }' \
    "$here/page_wall_seconds.txt" "$tmp/walls" | LC_ALL=C sort -k3,3gr -k1,1 |
    awk -v shares="$shares" '{
      best = 0
      for (k = 1; k < shares; k++) if (load[k] < load[best]) best = k
      load[best] += $3
      print best, $1, $2, $3 }' >"$tmp/plan"
  # (every wall in one share, every share with a wall: the shares together check every wall once)
  awk -v shares="$shares" 'NR == FNR { want[$1 " " $2] = 1; next }
    { seen[$2 " " $3]++; held[$1] = 1 }
    END {
      for (w in want) if (seen[w] != 1) { printf "FAIL: %s in %d shares\n", w, seen[w]; bad = 1 }
      for (w in seen) if (!(w in want)) { printf "FAIL: %s in a share, but in no list\n", w; bad = 1 }
      for (k = 0; k < shares; k++) if (!(k in held)) { printf "FAIL: share %d/%d holds no wall\n", k, shares; bad = 1 }
      exit bad }' "$tmp/walls" "$tmp/plan" || exit 1
  if [ "${KW_PAGE_PLAN:-}" = 1 ]; then
    cat "$tmp/plan"
    exit 0
  fi
  awk -v k="$share" '$1 == k { print $2, $3 }' "$tmp/plan" >"$tmp/walls"
else
  (($# > 0)) || { echo "FAIL: no wall named and no share (KW_PAGE_SHARE)"; exit 1; }
  printf '%s\n' "$@" | awk -v set="${KW_PAGE_RULES:-all}" '{ print $1, set }' >"$tmp/walls"
fi

# write WALL SET TMP TOOLS BIN: the wall's report written and rendered, and its line of the
# rules' list (TMP/WALL.job); what went wrong before that in TMP/WALL.result, TMP/WALL.done once
# it is written.
write() {
  local TIMEFORMAT='%U %S'
  { time write_wall "$@" >"$3/$1.result" 2>&1; } 2>"$3/$1.seconds"
  : >"$3/$1.done"
}
write_wall() {
  local wall=$1 set=$2 tmp=$3 tools=$4 bin=$5
  local out=$tmp/$wall test dump
  if [ -n "${KW_MATRIX_REPORTS:-}" ]; then
    # (written by the test's own run in the suite: the wall matrix each wall in a child process
    # of its own as here, LayoutWalls and SketchWalls one wall after the other)
    dump=$KW_MATRIX_REPORTS
    [ -s "$dump/$wall.zev" ] ||
      { echo "FAIL [$wall]: the run of report_tests $(writer "$wall") wrote no report to $dump"; return; }
  else
    test=$(writer "$wall")
    dump=$out.dump
    mkdir -p "$out.dump" "$out.work"
    (cd "$out.work" && unset KW_MATRIX_LIST &&
      KW_MATRIX_WALLS=$wall KW_MATRIX_DUMP=$dump KW_MATRIX_JOBS=1 "$bin" --gtest_filter="$test" >"$out.report" 2>&1) ||
      { echo "FAIL [$wall]: report_tests $test failed"; tail -20 "$out.report"; return; }
    [ -s "$dump/$wall.zev" ] || { echo "FAIL [$wall]: $test wrote no report"; return; }
  fi
  ZEV_DRAWING_LOG=$out.drawings "$tools/zev2pdf" "$dump/$wall.zev" "$out.pdf" >/dev/null 2>"$out.err" ||
    { echo "FAIL [$wall]: zev2pdf: $(cat "$out.err")"; return; }
  local areas= title=
  [ -s "$dump/$wall.sketch" ] && areas=$dump/$wall.sketch
  IFS= read -r title <"$dump/$wall.txt"
  printf '%s\n' "${title:2}" >"$out.title"
  printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$set" "$out.pdf" "$out.lines" "$out.drawings" "$areas" "$out.faults" >"$out.job"
}
export -f write write_wall writer
# The walls side by side, each one process at a time: first each wall's report written and
# rendered, then the reports read by the rules, as many processes side by side, each reading one
# report after the other (the memory of one report's pages kept for the next: the C library keeps
# what is freed instead of handing it back, as a page fresh from the system costs more here than
# the rendering of its pixels).
jobs=${KW_PROCESSORS:-$(nproc)}
((jobs <= $(nproc))) || jobs=$(nproc)
((jobs >= 1)) || jobs=1
if ((jobs == 1)); then
  # (one after the other in this shell: a process less for each wall)
  while read -r wall set; do
    write "$wall" "$set" "$tmp" "$tools" "$bin"
  done <"$tmp/walls"
else
  xargs -P "$jobs" -L 1 bash -c 'write "$4" "$5" "$1" "$2" "$3"' _ "$tmp" "$tools" "$bin" \
    <"$tmp/walls"
fi
while read -r wall set; do
  IFS= read -r job 2>/dev/null <"$tmp/$wall.job" && printf '%s\n' "$job"
done <"$tmp/walls" >"$tmp/rules.list"
if [ -s "$tmp/rules.list" ]; then
  MALLOC_MMAP_THRESHOLD_=1073741824 MALLOC_TRIM_THRESHOLD_=17179869184 MALLOC_TOP_PAD_=268435456 KW_RENDER_PARTS=1 \
    "$python" "$src/tests/app/layout_lines.py" --each "$tmp/rules.list" --processes "$jobs" >"$tmp/rules.out" 2>&1 ||
    { echo "FAIL: layout_lines.py --each failed"; cat "$tmp/rules.out"; exit 1; }
fi
failed=0
while read -r wall set; do
  out=$tmp/$wall
  [ -e "$out.done" ] || { echo "FAIL [$wall]: its check ended before it was done"; failed=1; continue; }
  if [ -e "$out.job" ]; then
    read -r status seconds 2>/dev/null <"$out.faults.status" ||
      { echo "FAIL [$wall]: its check ended before it was done"; failed=1; continue; }
    {
      [ "$status" = 0 ] || echo "FAIL [$wall]: layout_lines.py failed"
      if [ -s "$out.faults" ]; then
        IFS= read -r title <"$out.title"
        echo "FAIL [$wall]: $title"
        sed 's/^/    /' "$out.faults" | head -30
      fi
    } >>"$out.result"
    [ -z "${KW_PAGE_TIMES:-}" ] ||
      awk -v w="$wall" -v s="$seconds" '{ printf "%s %.1f\n", w, $1 + $2 + s }' "$out.seconds" >>"$KW_PAGE_TIMES"
  fi
  [ -s "$out.result" ] && { failed=1; cat "$out.result"; }
done <"$tmp/walls"
exit $failed
