#!/usr/bin/env bash
# End-to-end runs of the soil sheet "BODENKENNWERTE": the real executable through
# scripts/kellerwand-run with an event script on the sample wall, checking the input file the
# save leaves.
#   e2e_soil_sheet.sh CASE KELLERWAND_EXECUTABLE SOURCE_DIR
# On the 1024 x 768 screen the sheet stands at (252, 167)-(772, 602); its view area starts at
# (262, 207), so its item (x, y) is at (x + 262, y + 207). A number field is hit 14 pixels right
# of and 4 above its point, a check box or radio button on its glyph 14 pixels left of and 4
# above it. The sample wall has two layers and groundwater, so every row of both columns is
# there: fields at y 42 (thickness), 64 (φ), 86 (c), 108 (γ), the groundwater box at 130, z_w
# 152, γ' 174, the K_gh radios at 206 and 226, K_0h at 248.
# The finish dialog: OK is `press 2`; "speichern und beenden" is its default.
set -uo pipefail
case_name=$1
bin=$2
src=$3
tmp=$(mktemp -d "${TMPDIR:-/tmp}/kw_soil_${case_name}_XXXXXX")
trap '[ -n "${KEEP_TMP:-}" ] || rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL [$case_name]: $*"; failed=1; }
unset DATA EXEC TEMP DRAM QWT_PRIVAT QWT_SCRIPT QWT_LOG QWT_SNAPSHOT_DIR QWT_SCREEN QWT_DISPLAY

PHI_1="click 481 267"           # φ of the top layer (205, 64)
GAMMA_1="click 481 311"         # γ of the top layer (205, 108)
PHI_2="click 656 267"           # φ of the second layer (380, 64)
Z_2="click 656 245"             # z₂, the top of the second layer (380, 42)
WATER_BOX="click 278 333"       # check box "anstehendes Grundwasser" (30, 130)
WATER_LEVEL="click 481 355"     # z_w (205, 152)
GAMMA_W_1="click 481 377"       # γ' of the top layer (205, 174)
KGH_GIVEN_1="click 423 429"     # radio K_gh of the top layer (175, 226)
KGH_1="click 481 429"           # K_gh of the top layer (205, 226)
KGH_GIVEN_2="click 598 429"     # radio K_gh of the second layer (350, 226)
KGH_2="click 656 429"           # K_gh of the second layer (380, 226)
K0H_2="click 656 451"           # K_0h of the second layer (380, 248)
SECOND_BOX="click 598 223"      # check box "Weitere Schicht" (350, 20)
TOP_BOX="click 278 223"         # check box "Oberste Schicht" (30, 20)
SOIL_PICTURE="click 550 325"    # the soil in the main sheet's wall picture (469..628 x 276..296)
SAVE="press 8
press 2"

run() {
  local name=$1
  printf '%s\n' "$2" >"$tmp/$name.qwt"
  (cd "$tmp" && KELLERWAND=$bin QWT_SCRIPT=$name.qwt QWT_LOG=$name.log QWT_SNAPSHOT_DIR=${SNAPSHOTS:-} \
    "$src/scripts/kellerwand-run" "$name" W1) >"$tmp/$name.out" 2>&1
  code=$?
  touch "$tmp/$name.log"
}
sample() { mkdir -p "$tmp/$1" && cp "$src/examples/W1/W1_01.INP" "$tmp/$1/W1_01.INP"; }
expect_code() { [ "$code" -eq "$1" ] || { fail "$2: exit code $code, expected $1"; sed 's/^/    /' "$tmp/$3.log"; }; }
expect_in() { grep -qF -- "$2" "$1" || { fail "\"$2\" missing in $(basename "$1")"; sed 's/^/    /' "$1"; }; }
expect_not_in() { ! grep -qF -- "$2" "$1" || fail "\"$2\" found in $(basename "$1")"; }
expect_count() { local n; n=$(grep -cF -- "$2" "$1"); [ "$n" -eq "$3" ] || fail "\"$2\" $n times in $(basename "$1"), expected $3"; }
all_used() { expect_not_in "$tmp/$1.log" "unused"; expect_in "$tmp/$1.log" "sheet \"BODENKENNWERTE\" shown"; }
# Fields FIRST..LAST of line N of the input file as numbers with three decimals.
fields() {
  sed -n "$2p" "$tmp/$1/W1_01.INP" | awk -v a="$3" -v b="$4" \
    '{for (i = a; i <= b; ++i) printf "%s%.3f", (i > a ? " " : ""), $i; print ""}'
}
expect_fields() {
  local got
  got=$(fields "$1" "$2" "$3" "$4")
  [ "$got" = "$5" ] || fail "$1: line $2 fields $3..$4 of W1_01.INP are \"$got\", expected \"$5\""
}
# The sample's layout: line 2 the wall (field 5 water level, 9 groundwater flag), line 4 the
# number of layers, lines 24 and 25 the two layer records (line 24 begins with their count 2):
# thickness, φ, γ, γ', c, δ, ..., K_agh, K_0h, K_ch at fields 2..6 and 14..16 of line 24 and
# 1..5 and 13..15 of line 25; the second line from the end holds the intermediate layer's depth.
layers_in_place() {
  [ "$(sed -n 24p "$tmp/$1/W1_01.INP" | awk '{print $1}')" = "2" ] || fail "$1: line 24 is not the layer block"
}

case $case_name in
  ok)
    # Top layer φ 35, γ 19.5, the water level 2.10 m and γ' 25 (above γ: lowered to 19.5);
    # second layer φ 27.5 and K_gh 0.30, K_0h 0.45 given. OK, save.
    sample ok
    run ok "press 2
$PHI_1
type 35
$GAMMA_1
type 19.5
$WATER_LEVEL
type 2.10
$GAMMA_W_1
type 25
$PHI_2
type 27.5
$KGH_GIVEN_2
$KGH_2
type 0.3
$K0H_2
type 0.45
press 2
$SAVE"
    expect_code 1 "soil sheet OK" ok
    layers_in_place ok
    expect_fields ok 2 5 9 "2.100 25.000 1.000 0.000 1.000"
    expect_fields ok 4 1 1 "2.000"
    # layer 1 keeps its thickness z₂ = 1.20 m; the second layer reaches 20 m down
    expect_fields ok 24 2 6 "1.200 35.000 19.500 19.500 0.000"
    expect_fields ok 24 14 16 "-1.000 -1.000 -1.000"
    expect_fields ok 25 1 5 "20.000 27.500 19.000 11.000 2.000"
    expect_fields ok 25 13 15 "0.300 0.450 -1.000"
    all_used ok
    ;;
  water_off)
    # Groundwater unticked: the flag is stored, the water level and γ' stay as they were. The
    # second layer unticked: one layer, 20 m thick.
    sample dry
    run dry "press 2
$PHI_1
type 31
$WATER_BOX
$SECOND_BOX
press 2
$SAVE"
    expect_code 1 "groundwater off" dry
    layers_in_place dry
    expect_fields dry 2 5 9 "1.600 25.000 1.000 0.000 0.000"
    expect_fields dry 4 1 1 "1.000"
    expect_fields dry 24 2 6 "20.000 31.000 18.000 10.000 0.000"
    expect_fields dry 25 1 5 "100.000 30.000 19.000 11.000 2.000"
    all_used dry
    # "Oberste Schicht" unticked: no layers, the layer values kept for later.
    sample none
    run none "press 2
$TOP_BOX
press 2
$SAVE"
    expect_code 1 "no layers" none
    expect_fields none 4 1 1 "0.000"
    expect_fields none 24 2 6 "1.200 32.500 18.000 10.000 0.000"
    all_used none
    ;;
  break)
    # The file saved after the sheet was left with "Abbruch" has the bytes of a save without
    # the sheet. The sheet is opened here from the soil in the wall picture.
    sample plain
    run plain "$SAVE"
    expect_code 1 "plain save" plain
    sample broken
    run broken "$SOIL_PICTURE
$PHI_1
type 40
$WATER_BOX
$SECOND_BOX
press 1
$SAVE"
    expect_code 1 "soil sheet break" broken
    cmp -s "$tmp/plain/W1_01.INP" "$tmp/broken/W1_01.INP" || fail "Abbruch changed the saved file"
    all_used broken
    ;;
  kgh_given)
    # One click on the top layer's K_gh radio: the fields start from the coefficients the
    # calculation would compute, so the layer keeps its earth pressure. Hand values for the
    # sample's top layer, φ = 32.5°, δ = 2/3 φ = 21.67°, vertical wall, level ground
    # (DIN 4085:2017, Gl.(7), Coulomb):
    #   K_agh = cos²φ / (1 + √(sin(φ+δ)·sin φ / cos δ))² = 0.711309 / (1 + √(0.810723·0.537300/0.929348))²
    #         = 0.711309 / 1.684629² = 0.2506 → 0.251;  K_0h = 1 − sin φ = 0.4627 → 0.463.
    sample click
    run click "press 2
$KGH_GIVEN_1
press 2
$SAVE"
    expect_code 1 "K_gh given by one click" click
    layers_in_place click
    expect_fields click 24 14 16 "0.251 0.463 -1.000"
    expect_not_in "$tmp/click.log" "Datenfehler"
    # The report's earth pressure from soil at the layer's foot z = 1.20 m, with the sample's
    # active share 0.5: e_ah = (0.5 · 0.251 + 0.5 · 0.463) · 18.0 · 1.20 = 0.357 · 21.6 = 7.71 kN/m²
    # (not 0 as with K_gh = 0).
    grep -aq "^     1.20      7.71      1.08      7.79" "$tmp/click/W1_01.ZEV" ||
      fail "the report lacks e_ah = 7.71 kN/m² at z = 1.20 m"
    all_used click
    # K_gh typed 0.6 over its start value 0.251, K_0h left at the start value 0.463: the
    # calculation raises K_0h to K_gh (the pressure at rest not below the active one), and the
    # report names the start value as the program's ("Vorgabe"), not as entered. Saved, the file
    # holds 0.463: the next run reads it as given ("eingegeben").
    sample raised
    run raised "press 2
$KGH_GIVEN_1
$KGH_1
type 0.6
press 2
$SAVE"
    expect_code 1 "K_gh 0.6 over the start values" raised
    expect_fields raised 24 14 16 "0.600 0.463 -1.000"
    expect_in "$tmp/raised/W1_01.ZEV" "= 0.600 (Vorgabe 0.463, angehoben auf 0.600)"
    expect_not_in "$tmp/raised/W1_01.ZEV" "eingegeben"
    all_used raised
    run raised "$SAVE"
    expect_code 1 "the saved K_0h read back" raised
    expect_in "$tmp/raised/W1_01.ZEV" "= 0.600 (eingegeben 0.463, angehoben auf 0.600)"
    expect_not_in "$tmp/raised/W1_01.ZEV" "Vorgabe"
    # A given K_gh of 0, then 0.15, is refused at OK with the layer and the smallest value that
    # still carries the minimum earth pressure ("Mindesterddruck automatisch"): φ = 40°,
    # δ = 2/3 · 40° = 26.67°: K = cos²40° / (1 + √(sin 66.67° · sin 40° / cos 26.67°))²
    # = 0.586824 / (1 + √(0.918216 · 0.642788 / 0.893633))² = 0.586824 / 1.812692² = 0.1786
    # → 0.179. The sheet stays open; 0.2 is taken.
    sample zero
    run zero "press 2
$KGH_GIVEN_1
$KGH_1
type 0
press 2
$KGH_1
type 0.15
press 2
$KGH_1
type 0.2
press 2
$SAVE"
    expect_code 1 "K_gh 0 refused, 0.2 taken" zero
    expect_count "$tmp/zero.log" "Datenfehler !!!" 2
    expect_in "$tmp/zero.log" "horiz. Erddruckbeiwert K_gh (Schicht 1) = 0.000: kleiner als der Beiwert des Mindesterddrucks (φ = 40°), kleinster zulässiger Wert 0.179"
    expect_in "$tmp/zero.log" "K_gh (Schicht 1) = 0.150: kleiner als der Beiwert des Mindesterddrucks (φ = 40°), kleinster zulässiger Wert 0.179"
    expect_fields zero 24 14 16 "0.200 0.463 -1.000"
    all_used zero
    # A value of the input check is refused at the soil sheet's OK as at the calculation:
    # γ' = 25 above γ = 18 is lowered by the sheet, but a water level above the wall head
    # (z_w = −1.0 m with the ground 0.30 m below the head) is refused, and "Abbruch" afterwards
    # leaves the wall as it was.
    sample water
    run water "press 2
$WATER_LEVEL
type -1
press 2
press 1
$SAVE"
    expect_code 1 "water level refused" water
    expect_count "$tmp/water.log" "Datenfehler !!!" 1
    expect_in "$tmp/water.log" "Wasserspiegelkote z_w = -1.00 m: Wasserspiegel über dem Wandkopf"
    expect_fields water 2 5 5 "1.600"
    all_used water
    ;;
  one_record)
    # A file whose soil block holds one layer record (a file written by hand or by another
    # program): the reader adds the second record the sheet edits, with the first one's wall
    # friction (the design-parameter sheet writes one δa for both layers), so that "Weitere
    # Schicht" and OK take it, the wall computes and saves with two layers. The record holds
    # δa/φ' as the file writes it (6.666667e-01), not the program's 2/3.
    one_record() {
      sample "$1"
      awk 'NR == 4 || NR == 24 { sub(/^ 2 /, " 1 ") } NR != 25 { print }' \
        "$src/examples/W1/W1_01.INP" >"$tmp/$1/W1_01.INP"
      [ "$(sed -n 24p "$tmp/$1/W1_01.INP" | awk '{print $1, $8, $9}')" = "1 6.666667e-01 6.666667e-01" ] ||
        fail "$1: line 24 is not the one layer record"
    }
    one_record second
    run second "press 2
$SECOND_BOX
press 2
press 5
$SAVE"
    expect_code 1 "the second layer taken" second
    expect_not_in "$tmp/second.log" "Datenfehler"
    expect_in "$tmp/second.log" "sheet \"BODENKENNWERTE\" shown"
    layers_in_place second
    expect_fields second 4 1 1 "2.000"
    # the second record: δ −1 from the ratio, δa/φ' and δp/φ' as the first's
    expect_fields second 25 6 8 "-1.000 0.667 0.667"
    [ "$(sed -n 25p "$tmp/second/W1_01.INP" | awk '{print $7}')" = "6.666667e-01" ] ||
      fail "second: the added record's δa/φ' is not the first one's"
    expect_in "$tmp/second/W1_01.ZEV" "Schicht 2"
    # A file of two layers whose second δa/φ' is 0.5 is still refused by the soil sheet's OK
    # (and by the calculation after the save); "Abbruch" leaves the sheet, the file keeps it.
    sample other
    awk 'NR == 25 { sub(/6[.]666667e-01/, "5.000000e-01") } { print }' "$src/examples/W1/W1_01.INP" \
      >"$tmp/other/W1_01.INP"
    run other "press 2
press 2
press 1
$SAVE"
    expect_code 1 "the other wall friction refused" other
    expect_in "$tmp/other.log" "Wandreibung δa/φ' (Schicht 2) = 0.50"
    [ "$(sed -n 25p "$tmp/other/W1_01.INP" | awk '{print $7}')" = "5.000000e-01" ] ||
      fail "other: the second record's δa/φ' was not kept as read"
    ;;
  *)
    fail "unknown case"
    ;;
esac
exit $failed
