#!/usr/bin/env bash
# End-to-end runs of the national-annex sheets: the real executable through scripts/kellerwand-run
# with an event script, checking the input file's national-annex block, the exit code and the log.
#   e2e_nad_sheet.sh CASE KELLERWAND_EXECUTABLE SOURCE_DIR
# Screen points on the 1024 x 768 screen: the main sheet's flag button (570, 38)-(594, 56) of its
# work area at (5, 40) is at (575, 78)-(599, 96); the selection sheet stands at (367, 239)-
# (657, 528), its list's row i at y 314 + 25 i (x 430), its editor button at (634, 284); OK is
# `press 2`, "Abbruch" `press 3`. The warning sheet stands at (382, 272)-(642, 496), its "choose
# a set" button at (585, 456), its OK `press 2`.
set -uo pipefail
case_name=$1
bin=$2
src=$3
tmp=$(mktemp -d "${TMPDIR:-/tmp}/kw_nad_${case_name}_XXXXXX")
trap '[ -n "${KEEP_TMP:-}" ] || rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL [$case_name]: $*"; failed=1; }
unset DATA EXEC TEMP DRAM QWT_PRIVAT QWT_SCRIPT QWT_LOG QWT_SNAPSHOT_DIR QWT_SCREEN QWT_DISPLAY

FLAG="click 587 87"
ROW0="click 430 314"
ROW1="click 430 339"
EDITOR="click 634 284"
CHOOSE="click 585 456"

run() {
  local name=$1
  printf '%s\n' "$2" >"$tmp/$name.qwt"
  mkdir -p "$tmp/$name.png"
  (cd "$tmp" && KELLERWAND=$bin QWT_SCRIPT=$name.qwt QWT_LOG=$name.log QWT_SNAPSHOT_DIR=$name.png \
    "$src/scripts/kellerwand-run" "$name" W1) >"$tmp/$name.out" 2>&1
  code=$?
  touch "$tmp/$name.log"
}
# The sample wall as a Eurocode wall (the standard line before the national-annex block: 2),
# naming the set $2.
eurocode_wall() {
  mkdir -p "$tmp/$1"
  awk -v set="$2" '
    { line[NR] = $0 }
    END {
      for (i = 1; i <= NR; ++i) {
        if (i + 3 <= NR && line[i + 3] == "ACTIV_NADNAME") sub(/^ 1 /, " 2 ", line[i])
        if (i > 1 && line[i - 1] == "ACTIV_NADNAME") line[i] = "\xae" set "\xaf"
        print line[i]
      }
    }' "$src/examples/W1/W1_01.INP" >"$tmp/$1/W1_01.INP"
}
nad_name() { grep -a -A1 '^ACTIV_NADNAME$' "$tmp/$1/W1_01.INP" | sed -n 2p; }
expect_nad() {
  local got
  got=$(nad_name "$1")
  [ "$got" = $'\xae'"$2"$'\xaf' ] || fail "$1: national-annex block names \"$got\", expected «$2»"
}
expect_code() { [ "$code" -eq "$1" ] || { fail "$2: exit code $code, expected $1"; sed 's/^/    /' "$tmp/$3.log"; }; }
expect_in() { grep -qF -- "$2" "$1" || { fail "\"$2\" missing in $(basename "$1")"; sed 's/^/    /' "$1"; }; }
expect_not_in() { ! grep -qF -- "$2" "$1" || fail "\"$2\" found in $(basename "$1")"; }
all_used() { expect_not_in "$tmp/$1.log" "unused"; }

case $case_name in
  choose)
    # A Eurocode wall with "Deutschland": the flag button opens the sheet, the recommended set
    # is chosen with OK, the main sheet shows it, "speichern und beenden" writes it.
    eurocode_wall choose Deutschland
    grep -qa '^ 2 0$' "$tmp/choose/W1_01.INP" || fail "the test wall is no Eurocode wall"
    run choose "$FLAG
snapshot auswahl_start
$ROW0
snapshot auswahl_gewaehlt
press 2
snapshot hauptblatt
press 8
press 2"
    expect_code 1 "saved" choose
    expect_in "$tmp/choose.log" "sheet \"Nationale Anwendungsdokumente\" shown"
    expect_not_in "$tmp/choose.log" "nicht verfügbar"
    expect_nad choose "EC-Standardparameter"
    all_used choose
    # Cancel after a click: the file keeps "Deutschland".
    eurocode_wall cancel Deutschland
    run cancel "$FLAG
$ROW0
press 3
press 8
press 2"
    expect_code 1 "saved" cancel
    expect_nad cancel "Deutschland"
    all_used cancel
    ;;
  editor)
    # The editor button starts the program's own "NAD-Edit" with the active set's name; the sheet
    # goes on, and the choice after it is written.
    eurocode_wall editor Deutschland
    run editor "$FLAG
$EDITOR
$ROW0
press 2
press 8
press 2"
    expect_code 1 "saved" editor
    expect_in "$tmp/editor.log" "NAD-Edit: started for the set \"Deutschland\""
    expect_nad editor "EC-Standardparameter"
    all_used editor
    ;;
  missing)
    # A wall naming a set that does not exist: the warning sheet comes before the main sheet;
    # its button leads to the selection, where the recommended set is chosen and saved.
    eurocode_wall missing Atlantis
    run missing "snapshot warnung
$CHOOSE
$ROW0
press 2
press 8
press 2"
    expect_code 1 "saved" missing
    expect_in "$tmp/missing.log" "sheet \"Warnung\" shown"
    expect_in "$tmp/missing.log" "national-annex set \"Atlantis\" not found, \"Deutschland\" used instead"
    expect_nad missing "EC-Standardparameter"
    all_used missing
    # OK on the warning keeps "Deutschland", which the saved file then names.
    eurocode_wall keep Atlantis
    run keep "press 2
press 8
press 2"
    expect_code 1 "saved" keep
    expect_nad keep "Deutschland"
    all_used keep
    ;;
  *)
    echo "unknown case $case_name"
    exit 2
    ;;
esac
exit $failed
