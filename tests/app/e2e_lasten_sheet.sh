#!/usr/bin/env bash
# End-to-end runs of the load sheet "BELASTUNG": the real executable through
# scripts/kellerwand-run with an event script, checking the loads that reach the input file.
#   e2e_lasten_sheet.sh CASE KELLERWAND_EXECUTABLE SOURCE_DIR
# On the 1024 x 768 screen the sheet stands at (241, 129)-(783, 640); its view area starts at
# (257, 199), so its item (x, y) is at (x + 257, y + 199). The wall-head rows start at y 164, the
# surcharge rows at 216, 22 pixels a row; the append button is 2 pixels above the next row's top
# at x 18..53. The tabs are `press 10001` (surcharges) and `press 10002` (wall-head loads).
set -uo pipefail
case_name=$1
bin=$2
src=$3
tmp=$(mktemp -d "${TMPDIR:-/tmp}/kw_lasten_${case_name}_XXXXXX")
trap '[ -n "${KEEP_TMP:-}" ] || rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL [$case_name]: $*"; failed=1; }
unset DATA EXEC TEMP DRAM QWT_PRIVAT QWT_SCRIPT QWT_LOG QWT_SNAPSHOT_DIR QWT_SCREEN QWT_DISPLAY

# the append button below row n (n rows in the table)
wall_append() { echo "click 292 $((199 + 164 + 22 * $1 + 6))"; }
surcharge_append() { echo "click 292 $((199 + 216 + 22 * $1 + 6))"; }
# fields of the second row: V of a wall-head load, and of a surcharge qA, the length toggle and
# the length. An editor ended with Enter goes on to the next field: `key Esc` ends that one.
WALL2_V="click 488 391"
SUR2_QA="click 600 443"
SUR2_TOGGLE="click 524 441"
SUR2_LENGTH="click 542 443"
SAVE="press 8
press 2"

run() {
  local name=$1
  printf '%s\n' "$2" >"$tmp/$name.qwt"
  (cd "$tmp" && KELLERWAND=$bin QWT_SCRIPT=$name.qwt QWT_LOG=$name.log QWT_SNAPSHOT_DIR=$tmp/$name.png \
     "$src/scripts/kellerwand-run" "$name" W1) >"$tmp/$name.out" 2>&1
  code=$?
  touch "$tmp/$name.log"
}
sample() { mkdir -p "$tmp/$1" "$tmp/$1.png" && cp "$src/examples/W1/W1_01.INP" "$tmp/$1/W1_01.INP"; }
expect_code() { [ "$code" -eq "$1" ] || { fail "$2: exit code $code, expected $1"; sed 's/^/    /' "$tmp/$3.log"; }; }
expect_count() { local n; n=$(grep -cF -- "$2" "$1"); [ "$n" -eq "$3" ] || fail "\"$2\" $n times in $(basename "$1"), expected $3"; }
all_used() { grep -qF "unused" "$tmp/$1.log" && fail "$1: script lines unused"; true; }
line() { sed -n "$2p" "$tmp/$1/W1_01.INP"; }
expect_line() { local got; got=$(line "$1" "$2"); [ "$got" = "$3" ] || fail "$1: line $2 is \"$got\", expected \"$3\""; }
# the surcharge edges and values (the line after the buckling length's line)
edges() { grep -A1 '^ 2.750000 1 0 2 2$' "$tmp/$1/W1_01.INP" | tail -n 1; }

case $case_name in
  add)
    # A wall-head load with V = 12.5 kN/m and a surcharge qA = 7.5 kN/m² with a finite length
    # typed as 0.05 m (raised to 0.1 m), OK, save: both reach the file after the sample's own.
    sample add
    run add "press 1
$(wall_append 1)
$WALL2_V
type 12.5
snapshot wall_loads
press 10001
$(surcharge_append 1)
$SUR2_QA
type 7.5
key Esc
$SUR2_TOGGLE
$SUR2_LENGTH
type 0.05
snapshot surcharges
press 2
$SAVE"
    expect_code 1 "loads added" add
    expect_line add 5 " 2"
    expect_line add 6 " Verkehr___ 3 1 0.000000"
    expect_line add 7 " __________ 2 0 0.000000"
    expect_line add 8 " 2"
    expect_line add 9 " Decke_EG__ 0.000000 35.000000 0.000000 2 0"
    expect_line add 10 " __________ 0.000000 12.500000 0.000000 2 0"
    [ "$(edges add)" = " 0.000000 -1.000000 5.000000 0.000000 0.100000 7.500000" ] ||
      fail "surcharge edges \"$(edges add)\""
    expect_count "$tmp/add.log" 'sheet "BELASTUNG" shown' 1
    all_used add
    ;;
  break)
    # The same edits left with "Abbruch": the saved loads are the sample's.
    sample brk
    run brk "press 1
$(wall_append 1)
$WALL2_V
type 12.5
press 10001
$(surcharge_append 1)
$SUR2_QA
type 7.5
press 1
$SAVE"
    expect_code 1 "loads dropped" brk
    for n in 5 6 7 8; do
      expect_line brk "$n" "$(sed -n "${n}p" "$src/examples/W1/W1_01.INP")"
    done
    expect_line brk 8 " Decke_EG 0.000000 35.000000 0.000000 2 0"
    [ "$(edges brk)" = " 0.000000 -1.000000 5.000000" ] || fail "surcharge edges \"$(edges brk)\""
    all_used brk
    ;;
  above_1000)
    # "Bauwerk oberhalb NN + 1000 m" (300, 20 of the wall-head tab): OK stores it (the line of
    # the standard and the flag, "1 0" in the sample, becomes "1 1"), "Abbruch" keeps the
    # stored flag: the file is the one a save without the sheet writes.
    sample plain
    run plain "$SAVE"
    sample on
    run on "press 1
click 543 215
press 2
$SAVE"
    expect_code 1 "flag set" on
    changed=$(diff "$tmp/plain/W1_01.INP" "$tmp/on/W1_01.INP")
    grep -qx '>  1 1' <<<"$changed" || fail "the flag did not reach the file: $changed"
    sample off
    run off "press 1
click 543 215
press 1
$SAVE"
    expect_code 1 "flag dropped" off
    cmp -s "$tmp/plain/W1_01.INP" "$tmp/off/W1_01.INP" || fail "Abbruch kept the flag"
    ;;
  limits)
    # Ten wall-head loads and five surcharges at most: the append button goes away, a click
    # where it stood adds nothing.
    sample lim
    script="press 1"
    for n in 1 2 3 4 5 6 7 8 9 10; do script+=$'\n'"$(wall_append $n)"; done
    script+=$'\nsnapshot wall_full\npress 10001'
    for n in 1 2 3 4 5; do script+=$'\n'"$(surcharge_append $n)"; done
    script+=$'\nsnapshot surcharges_full\npress 2\n'"$SAVE"
    run lim "$script"
    expect_code 1 "limits" lim
    expect_line lim 5 " 5"
    expect_line lim 11 " 10"
    all_used lim
    ;;
  picture)
    # Both click areas of the wall picture open the sheet, as the button does.
    sample pic
    run pic "click 505 200
press 1
click 405 160
press 1
press 1
press 1
$SAVE"
    expect_code 1 "picture" pic
    expect_count "$tmp/pic.log" 'sheet "BELASTUNG" shown' 3
    all_used pic
    ;;
  *)
    fail "unknown case"
    ;;
esac
exit $failed
