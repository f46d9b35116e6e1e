#!/usr/bin/env bash
# End-to-end runs of the design-parameter sheet "NACHWEISPARAMETER" (main sheet button 4): the
# real executable through scripts/kellerwand-run with an event script on the sample wall,
# checking the input file the save leaves.
#   e2e_param_sheet.sh CASE KELLERWAND_EXECUTABLE SOURCE_DIR
# On the 1024 x 768 screen the sheet stands at (231, 10)-(793, 758); its view areas start at
# (247, 80), so an item (x, y) of a page is at (x + 247, y + 80). A number field is hit 14 pixels
# right of and 4 above its point, a check box or radio button on its glyph 14 pixels left of and
# 4 above it. Tabs: `press 10001` "Erddruck" ... `press 10004` "Mauerwerk".
#
# Every save rewrites values that the program derives (the sample is no fixed point of a save),
# so each run is compared with the save of a run that does the same without the edits: the
# byte diff of the two files must show only the fields edited.
set -uo pipefail
case_name=$1
bin=$2
src=$3
tmp=$(mktemp -d "${TMPDIR:-/tmp}/kw_param_${case_name}_XXXXXX")
trap '[ -n "${KEEP_TMP:-}" ] || rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL [$case_name]: $*"; failed=1; }
unset DATA EXEC TEMP DRAM QWT_PRIVAT QWT_SCRIPT QWT_LOG QWT_SNAPSHOT_DIR QWT_SCREEN QWT_DISPLAY QWT_PROGRAMSTRING

# Earth-pressure tab (the sample: δa as ratio 0.667, increased active pressure μ 0.5, no
# compaction, permanent load).
RATIO="click 478 96"            # δa/φ (217, 20)
ANGLE_RADIO="click 408 116"     # radio of δa as angle (175, 40)
ANGLE="click 478 116"           # δa in degrees (217, 40)
MU="click 466 200"              # μ (205, 124)
COMPACTION_BOX="click 408 242"  # check box e_vh (175, 166)
EVH="click 466 242"             # e_vh (205, 166)
# "Stahlbeton" tab of the wall: axis distances ra (82, 133) and ri (82, 154).
COVER_OUT="click 340 209"
COVER_IN="click 340 230"
# "Stb-Nachweise" tab, DIN page of the wall: crack width outside w_k (102, 619).
CRACK_OUT="click 360 699"
# The box "Brandschutz für Stahlbetonwände (DIN 4102, Teil 4)" (32, 419) and, once ticked, α1
# (206, 444).
FIRE_BOX="click 265 495"
ALPHA_1="click 468 520"
# The first edit of that field scrolls the area by 22 pixels to bring the whole field in view.
CRACK_OUT_SCROLLED="click 360 672"
# "Mauerwerk" tab: check box "der Grenzlast für Kellerwände" (52, 579).
LIMIT_LOAD="click 285 655"
# Main sheet: radio "Eurocode 2" (480, 56) and "Mauerwerk" (58, 56).
EUROCODE="click 470 92"
MASONRY="click 48 92"
SAVE="press 8
press 2"

run() {
  local name=$1
  mkdir -p "$tmp/$name" && cp "$src/examples/W1/W1_01.INP" "$tmp/$name/W1_01.INP"
  printf '%s\n' "$2" >"$tmp/$name.qwt"
  # The program string only when the case gives one (PROGRAMSTRING, possibly empty): else the
  # launcher's own.
  (cd "$tmp" && if [ -n "${PROGRAMSTRING+set}" ]; then export QWT_PROGRAMSTRING=$PROGRAMSTRING; fi &&
    KELLERWAND=$bin QWT_SCRIPT=$name.qwt QWT_LOG=$name.log QWT_SNAPSHOT_DIR=${SNAPSHOTS:-} \
    "$src/scripts/kellerwand-run" "$name" W1) >"$tmp/$name.out" 2>&1
  code=$?
  touch "$tmp/$name.log"
}
expect_code() { [ "$code" -eq "$1" ] || { fail "$2: exit code $code, expected $1"; sed 's/^/    /' "$tmp/$3.log"; }; }
expect_in() { grep -qF -- "$2" "$1" || { fail "\"$2\" missing in $(basename "$1")"; sed 's/^/    /' "$1"; }; }
expect_not_in() { ! grep -qF -- "$2" "$1" || fail "\"$2\" found in $(basename "$1")"; }
all_used() { expect_not_in "$tmp/$1.log" "unused"; expect_in "$tmp/$1.log" "sheet \"NACHWEISPARAMETER\" shown"; }
# The changed lines of two runs' files as "line: old -> new" with the fields that differ
# ("#field old->new", numbers compared as written).
changes() {
  awk 'NR == FNR { a[FNR] = $0; next }
       { if (a[FNR] != $0) { n = split(a[FNR], x, " "); split($0, y, " "); out = FNR ":";
           for (i = 1; i <= n; ++i) if (x[i] != y[i]) out = out " #" i " " x[i] "->" y[i];
           print out } }' "$tmp/$1/W1_01.INP" "$tmp/$2/W1_01.INP"
}
expect_changes() {
  local got
  got=$(changes "$1" "$2")
  [ "$got" = "$3" ] || { fail "$2 against $1: changes"; printf '    got:      %s\n' "$got"; printf '    expected: %s\n' "$3"; }
}
same_file() { cmp -s "$tmp/$1/W1_01.INP" "$tmp/$2/W1_01.INP" || { fail "$2 differs from $1"; diff "$tmp/$1/W1_01.INP" "$tmp/$2/W1_01.INP" | head -20; }; }

# The tabs visited without an edit, then OK or break.
VISIT="press 4
press 10002
press 10003
press 10004
press 10001"
# One edit on each page: μ 0.5 -> 0.6; ri 5.0 -> 4.0 cm; w_k outside 0.30 -> 0.20 mm; the
# limit-load check of basement walls off.
EDITS="press 4
$MU
type 0.6
press 10002
$COVER_IN
type 4
press 10003
$CRACK_OUT
type 0.2
press 10004
$LIMIT_LOAD
press 10001"

case $case_name in
  ok)
    run base "$SAVE"
    run visit "$VISIT
press 2
$SAVE"
    run edit "$EDITS
press 2
$SAVE"
    expect_code 1 "reference" visit
    expect_code 1 "edit" edit
    # Sample layout: line 28 the profile's settings (field 3 μ), line 58 the axis distances
    # (ra, rh, ri, rh), line 74 the crack widths (outside, inside), line 87 the masonry checks
    # (field 7 the limit-load check).
    expect_changes visit edit "28: #3 5.000000e-01->6.000000e-01
58: #3 5.000000->4.000000
74: #1 0.300000->0.200000
87: #7 1->0"
    # Against a save without the sheet, OK without an edit changes only what the pages derive:
    # fatigue off for a wall (line 37 field 10) and no grade from member material data (line 38
    # field 5) on the DIN page; fk, E, f_bk, f_bz, f_vk0 and the stone-table values the masonry
    # page derives for the units of the sample (lines 85, 89, 92).
    got=$(changes base visit | cut -d: -f1 | tr '\n' ' ')
    [ "$got" = "37 38 85 89 92 " ] || fail "OK without an edit changed lines $got"
    changes base visit | grep -q '^37: #10 1->0$' || fail "fatigue of the wall not switched off"
    changes base visit | grep -q '^38: #5 1->0$' || fail "grade from material data not switched off"
    all_used edit
    ;;
  cancel)
    # The same edits, then "Abbruch": the save is the save without the sheet, byte for byte.
    run base "$SAVE"
    run cancel "$EDITS
press 1
$SAVE"
    expect_code 1 "cancel" cancel
    same_file base cancel
    all_used cancel
    ;;
  bad_values)
    # Letters in δa/φ, a ratio above 1, a μ above 1 and below 0, a negative axis distance, a
    # zero axis distance and a crack width of 5 mm: the fields keep their values (the crack
    # width is bounded to 1.0 mm by the page), nothing else reaches the file.
    run visit "$VISIT
press 2
$SAVE"
    run bad "press 4
$RATIO
type abc
$RATIO
type 1.5
$MU
type 1.2
$MU
type -0.5
$ANGLE_RADIO
$ANGLE
type -10
press 10002
$COVER_OUT
type -3
$COVER_IN
type 0
press 10003
$CRACK_OUT
type 5
press 2
$SAVE"
    expect_code 1 "bad values" bad
    # The angle variant stores δa = 0 (the refused -10 leaves the angle shown, 0.00) for both
    # layers (lines 24 and 25, field 7 and 6).
    got=$(changes visit bad)
    expected="24: #7 -1.000000e+00->0.000000e+00
25: #6 -1.000000e+00->0.000000e+00
74: #1 0.300000->1.000000"
    [ "$got" = "$expected" ] || { fail "bad values: changes"; printf '    got:      %s\n' "$got"; printf '    expected: %s\n' "$expected"; }
    expect_in "$tmp/bad.log" "\"abc\" is no number"
    all_used bad
    ;;
  compaction)
    # Compaction switched on with e_vh 0: 15.00 kN/m²; the ratio variant changed to the angle
    # 20.0 degrees (both layers, lines 24 and 25), e_vh is field 8 of line 28. The reference
    # opens the sheet and confirms it at once.
    run base "press 4
press 2
$SAVE"
    run evh "press 4
$COMPACTION_BOX
$ANGLE_RADIO
$ANGLE
type 20
press 2
$SAVE"
    expect_code 1 "compaction" evh
    expect_changes base evh "24: #7 -1.000000e+00->2.000000e+01
25: #6 -1.000000e+00->2.000000e+01
28: #8 0.000000e+00->1.500000e+01"
    all_used evh
    ;;
  fire_protection)
    # The wall's fire protection after DIN 4102-4 on the DIN page: the box ticked, then the
    # permissible utilisation α1 1.00 -> 0.80. Line 44 holds the switch (field 1), line 69 α1,
    # α* and the reduction factor of the design values (fields 4 to 6).
    run visit "$VISIT
press 2
$SAVE"
    run fire "press 4
press 10003
$FIRE_BOX
$ALPHA_1
type 0.8
press 2
$SAVE"
    expect_code 1 "fire protection" fire
    expect_changes visit fire "44: #1 0->1
69: #4 1.000000->0.800000"
    all_used fire
    ;;
  named_dataset)
    # "speichern/laden" (id 5, on the "Stb-Nachweise" tab) saves the concrete options as the
    # data set "Satz1" with w_k outside 0.20 mm into "%DRAM%\<program string>.PSC"; then 0.50
    # is typed, and loading "Satz1" brings 0.20 back, which OK stores. Without the load, 0.50
    # is stored. The dialog stands at (280, 104)-(744, 665): its name field at (340, 595), the
    # first entry of its list at (363, 233); 11 saves, 21 loads, 10002 is its tab "laden".
    export PROGRAMSTRING=DPL045
    SAVE_SET="press 4
press 10003
$CRACK_OUT
type 0.2
press 5
click 340 595
type Satz1
press 11
$CRACK_OUT_SCROLLED
type 0.5
press 5
press 10002"
    run load "$SAVE_SET
click 363 233
press 21
press 2
$SAVE"
    run noload "$SAVE_SET
press 1
press 2
$SAVE"
    # Loaded, then "Abbruch": the save is the save without the sheet.
    run base "$SAVE"
    run cancelload "$SAVE_SET
click 363 233
press 21
press 1
$SAVE"
    expect_code 1 "load" load
    expect_code 1 "without load" noload
    expect_code 1 "load and break" cancelload
    same_file base cancelload
    expect_in "$tmp/load/DRAM/DPL045.PSC" "~~~~~ Satz1"
    [ "$(sed -n 74p "$tmp/load/W1_01.INP" | awk '{print $1}')" = "0.200000" ] || fail "loaded w_k: $(sed -n 74p "$tmp/load/W1_01.INP")"
    [ "$(sed -n 74p "$tmp/noload/W1_01.INP" | awk '{print $1}')" = "0.500000" ] || fail "typed w_k: $(sed -n 74p "$tmp/noload/W1_01.INP")"
    all_used load
    all_used noload
    ;;
  named_dataset_launcher)
    # A plain launcher run, without a program string of the caller: the launcher names the
    # program, so "speichern/laden" saves into "%DRAM%\DPL_045.PSC". With the program string set
    # empty the file cannot be named: the sheet says so and no file is written.
    SAVE_SET="press 4
press 10003
press 5
click 340 595
type Satz1
press 11
press 1"
    run plain "$SAVE_SET
$SAVE"
    expect_code 1 "plain launcher run" plain
    expect_in "$tmp/plain/DRAM/DPL_045.PSC" "~~~~~ Satz1"
    export PROGRAMSTRING=
    # The refused save leaves the dialog open: its "Abbruch" first.
    run empty "$SAVE_SET
press 1
$SAVE"
    expect_code 1 "empty program string" empty
    [ -z "$(ls "$tmp/empty/DRAM" | grep -i '\.psc$')" ] || fail "empty program string: DRAM holds $(ls "$tmp/empty/DRAM")"
    grep -q "Programmname fehlt" "$tmp/empty.log" || fail "empty program string: no message in the log"
    ;;
  creep_report)
    # "Kriechen und Schwinden" (18, 91) ticked on the DIN page, then both compute boxes: εcs
    # (272, 133) first, since the creep sub-form that φ's box (272, 112) opens moves it down.
    # The design and the report then name what the page computed the values with: its
    # sub-forms' inputs (42.5 N, RH 50 %, h0 15 cm, t0 28 d); the given value alone names none.
    run creep "press 4
press 10003
click 265 171
click 519 213
click 519 192
press 2
press 5
$SAVE"
    expect_code 1 "creep computed" creep
    run given "press 4
press 10003
click 265 171
press 2
press 5
$SAVE"
    expect_code 1 "creep given" given
    LC_ALL=C grep -aq "berechnet mit: Zementfestigkeitsklasse 42.5 N," "$tmp/creep/W1_01.ZEV" ||
      fail "creep computed: no inputs named in the report"
    LC_ALL=C grep -aq "relative Luftfeuchte RH = 50%, Bezugsh.he h0 = 15.0 cm, Belastungsbeginn t0k = 28 d, " "$tmp/creep/W1_01.ZEV" ||
      fail "creep computed: humidity, h0 and t0k not as the page computed them"
    LC_ALL=C grep -aq "Kriechbeiwert .eff = 2.500 und dem Schwindma. .cs = 0.000" "$tmp/given/W1_01.ZEV" ||
      fail "creep given: the given values are not reported"
    ! LC_ALL=C grep -aq "berechnet mit" "$tmp/given/W1_01.ZEV" || fail "creep given: inputs named for given values"
    ;;
  snapshots)
    # Every tab of a concrete and a masonry wall to DIN and to Eurocode (SNAPSHOTS=folder
    # keeps the pictures); each run ends with OK and a save.
    for variant in din ec mw_din mw_ec; do
      case $variant in
        din) pre="" ;;
        ec) pre="$EUROCODE" ;;
        mw_din) pre="$MASONRY" ;;
        mw_ec) pre="$MASONRY
$EUROCODE" ;;
      esac
      run "$variant" "$pre
press 4
snapshot param_${variant}_erddruck
press 10002
snapshot param_${variant}_stahlbeton
press 10003
snapshot param_${variant}_stb_nachweise
press 10004
snapshot param_${variant}_mauerwerk
press 2
$SAVE"
      expect_code 1 "$variant" "$variant"
      all_used "$variant"
    done
    ;;
  help)
    # F1 on the main sheet shows its help as the "?" does; F1 on each tab shows that tab's help,
    # as its help button does, with the text of the tab's fields (SNAPSHOTS=folder keeps the four help boxes as param_help_<tab>.png); Esc
    # closes each box, and the sheet ends with "Abbruch".
    snaps=${SNAPSHOTS:-$tmp/snapshots}
    mkdir -p "$snaps"
    SNAPSHOTS=$snaps run help "key F1
key Esc
press 4
key F1
snapshot param_help_erddruck
key Esc
press 10002
key F1
snapshot param_help_stahlbeton
key Esc
press 10003
key F1
snapshot param_help_stb_nachweise
key Esc
press 10004
key F1
snapshot param_help_mauerwerk
key Esc
press 1
press 8
press 2"
    expect_code 1 "help on every tab" help
    for key in GLOBAL_DPL_045 dpl045_erddruck dpl045_stb_allg dpl045_stb_din dpl045_mwk; do
      expect_in "$tmp/help.log" "help topic: $key"
    done
    expect_not_in "$tmp/help.log" "keine Hilfe"
    expect_in "$tmp/help.log" "help: Nachweisparameter: Erddruck"
    expect_in "$tmp/help.log" "help: Nachweisparameter: Stahlbeton (allgemein)"
    expect_in "$tmp/help.log" "help: Nachweisparameter: Stahlbeton-Nachweise"
    expect_in "$tmp/help.log" "help: Nachweisparameter: Mauerwerk"
    [ "$(grep -c 'sheet "HILFE" shown' "$tmp/help.log")" -eq 5 ] || fail "not five help boxes"
    for tab in erddruck stahlbeton stb_nachweise mauerwerk; do
      [ -s "$snaps/param_help_$tab.png" ] || fail "no snapshot of the help of $tab"
    done
    all_used help
    ;;
  *) fail "unknown case" ;;
esac
exit $failed
