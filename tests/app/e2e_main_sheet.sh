#!/usr/bin/env bash
# End-to-end runs of the main sheet: the real executable through scripts/kellerwand-run with an
# event script, checking the input file it leaves, its bytes, the exit code and the message log.
#   e2e_main_sheet.sh CASE KELLERWAND_EXECUTABLE SOURCE_DIR
# Screen points of the main sheet's items: the work area starts at (5, 40), so an item at
# (x, y) of the sheet is at (x + 5, y + 40); a number field is hit a few pixels right of and
# above its point, a radio button or check box on its glyph 9 to 20 pixels left of it.
# The finish dialog stands at (382, 307)-(642, 462) on the 1024 x 768 screen: its radio
# "beenden ohne zu speichern" at (440, 400); OK is `press 2`, "Abbruch" `press 1`.
# The print-control sheet (`press 3`) stands at (252, 119)-(772, 649); its view area starts at
# (262, 159), so its item (x, y) is at (x + 262, y + 159).
set -uo pipefail
case_name=$1
bin=$2
src=$3
tmp=$(mktemp -d "${TMPDIR:-/tmp}/kw_sheet_${case_name}_XXXXXX")
trap '[ -n "${KEEP_TMP:-}" ] || rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL [$case_name]: $*"; failed=1; }
unset DATA EXEC TEMP DRAM QWT_PRIVAT QWT_SCRIPT QWT_LOG QWT_SNAPSHOT_DIR QWT_SCREEN QWT_DISPLAY

# Points of the items used below.
HEIGHT="click 215 236"          # "Wandhöhe" (201, 200)
THICKNESS="click 335 362"       # thickness of a concrete wall (321, 326)
KNICK="click 255 516"           # "Knicklänge" (241, 480)
RING="click 337 355"            # ring-beam level of a masonry wall (323, 319)
FACING="click 295 316"          # facing height of a masonry wall (281, 280)
FACING_THICKNESS="click 304 217" # the upper wall's thickness d_v, shown once a facing is typed (290, 181)
MASONRY="click 48 92"           # radio "Mauerwerk" (58, 56)
OWN_WEIGHT="click 252 66"       # check box "Wichte Kellerwand" (261, 30)
TWO_SIDED="click 165 440"       # radio "zweiseitig gelagert" (175, 403)
HEAD_DEGREE_MODE="click 48 150" # radio "Einspanngrad" at the head (58, 114)
HEAD_DEGREE="click 97 169"      # the head's restraint degree (83, 133)
DISCARD="click 440 400"         # radio "beenden ohne zu speichern" of the finish dialog
PRINT_EARTH="click 278 209"     # print control: heading "Erddruck" (30, 79)
PRINT_EARTH_GRAPHIC="click 298 281" # print control: its "als Grafik (Längsschnitt)" (50, 151)
PRINT_AT_Z="click 538 263"      # print control: "bei z = " (290, 133)
PRINT_Z="click 607 263"         # print control: the depth z (340, 133)
# With the earth-pressure graphic open, the load graphic (50, 264) and the heading
# "Bemessungsgrößen" (30, 441) open the left column's last line, its "als Tabelle" (50, 477).
PRINT_LOAD_GRAPHIC="click 298 394"
PRINT_DESIGN="click 278 571"
PRINT_DESIGN_TABLE="click 298 607"

# run NAME SCRIPT_TEXT: runs in $tmp/NAME (the working folder), log $tmp/NAME.log, code in $code.
run() {
  local name=$1
  printf '%s\n' "$2" >"$tmp/$name.qwt"
  (cd "$tmp" && KELLERWAND=$bin QWT_SCRIPT=$name.qwt QWT_LOG=$name.log "$src/scripts/kellerwand-run" "$name" W1) \
    >"$tmp/$name.out" 2>&1
  code=$?
  touch "$tmp/$name.log"
}
sample() { mkdir -p "$tmp/$1" && cp "$src/examples/W1/W1_01.INP" "$tmp/$1/W1_01.INP"; }
masonry_sample() { mkdir -p "$tmp/$1" && cp "$src/examples/W3/W3_01.INP" "$tmp/$1/W1_01.INP"; }
# tables_sample NAME: the sample wall printing tables only, every graphic off (the print lines 1 to 3
# as a wall without graphics stores them), the state the print-control clicks below start from.
tables_sample() {
  sample "$1"
  awk -v n="$(wc -l <"$tmp/$1/W1_01.INP")" '
    NR == n - 10 || NR == n - 9 { $0 = " 1 0 1 0 0 1 1 1" }
    NR == n - 8 { $0 = sprintf(" 0 0 0 1 0 0 1 1 1 %s", $10) }
    { print }' "$tmp/$1/W1_01.INP" >"$tmp/$1/W1_01.INP.new" && mv "$tmp/$1/W1_01.INP.new" "$tmp/$1/W1_01.INP"
}
expect_code() { [ "$code" -eq "$1" ] || { fail "$2: exit code $code, expected $1"; sed 's/^/    /' "$tmp/$3.log"; }; }
expect_in() { grep -qF -- "$2" "$1" || { fail "\"$2\" missing in $(basename "$1")"; sed 's/^/    /' "$1"; }; }
expect_not_in() { ! grep -qF -- "$2" "$1" || fail "\"$2\" found in $(basename "$1")"; }
expect_count() { local n; n=$(grep -cF -- "$2" "$1"); [ "$n" -eq "$3" ] || fail "\"$2\" $n times in $(basename "$1"), expected $3"; }
# the print-control lines of the input file (the writer ends with eleven lines, the first three
# of them the print flags of earth pressure, loads and design values with the depth z)
print_line() { tail -n 11 "$tmp/$1/W1_01.INP" | sed -n "$2p"; }
expect_print() {
  local got
  got=$(print_line "$1" "$2")
  [ "$got" = "$3" ] || fail "$1: print line $2 is \"$got\", expected \"$3\""
}
# line N of the input file, the values as numbers with three decimals
values() { sed -n "$2p" "$tmp/$1/W1_01.INP" | awk '{for (i = 1; i <= NF; ++i) printf "%s%.3f", (i > 1 ? " " : ""), $i; print ""}'; }
expect_values() {
  local got
  got=$(values "$1" "$2")
  [ "$got" = "$3" ] || fail "$1: line $2 of W1_01.INP is \"$got\", expected \"$3\""
}
# the buckling length, the first value of print line 6
expect_knick() {
  local got
  got=$(print_line "$1" 6 | awk '{printf "%.3f", $1}')
  [ "$got" = "$2" ] || fail "$1: buckling length $got, expected $2"
}
all_used() { expect_not_in "$tmp/$1.log" "unused"; expect_not_in "$tmp/$1.log" "Aktuelle Bearbeitung abbrechen?"; }

case $case_name in
  save_and_discard)
    # A new wall: height 3.10 m and thickness 30 cm, "speichern und beenden": saved (exit code 1),
    # and the report of the calculation is written: page head, loads and design results, an
    # error list without messages.
    run new "$HEIGHT
type 3.10
$THICKNESS
type 30
press 8
press 2"
    expect_code 1 "saved" new
    # group 2: height, thickness, masonry factor, free height 3.10 - 2.35, water, unit weight, ...
    expect_values new 2 "3.100 30.000 3.000 0.750 1.000 25.000 0.000 0.000 1.000"
    expect_not_in "$tmp/new.log" "Schreibfehler"
    [ -s "$tmp/new/W1_01.ZEV" ] || fail "no report after the save"
    grep -q "Belastung" "$tmp/new/W1_01.ZEV" || fail "the report lacks the loads block"
    grep -q "Bemessung nach DIN 1045-1" "$tmp/new/W1_01.ZEV" || fail "the report lacks the design"
    ! grep -q '!!!' "$tmp/new/W1_01.ERR" || fail "the calculation wrote messages: $(cat "$tmp/new/W1_01.ERR")"
    grep -q "Wandabmessungen" "$tmp/new/W1_01.ZEV" || fail "the report lacks the page head"
    [ ! -e "$tmp/new/W1_01.INP.tmp" ] || fail "the temporary file was left"
    all_used new
    # The sample wall, the same edits, "beenden ohne zu speichern": nothing written, exit 0.
    sample keep
    run keep "$HEIGHT
type 3.10
$THICKNESS
type 40
press 8
$DISCARD
press 2"
    expect_code 0 "not saved" keep
    cmp -s "$src/examples/W1/W1_01.INP" "$tmp/keep/W1_01.INP" || fail "beenden ohne zu speichern changed the file"
    [ "$(ls "$tmp/keep")" = "$(printf 'DRAM\nTEMP\nW1_01.INP\nW1_01.TXT')" ] || fail "files left: $(ls "$tmp/keep")"
    all_used keep
    # Cancelling the finish dialog returns to the sheet; the save afterwards writes the file
    # (the backfill height 2.45 m stays, so the free height becomes 3.20 - 2.45 = 0.75 m).
    sample cancel
    run cancel "press 8
press 1
$HEIGHT
type 3.2
press 8
press 2"
    expect_code 1 "saved after a cancelled finish" cancel
    expect_values cancel 2 "3.200 30.000 1.000 0.750 1.600 25.000 1.000 0.000 1.000"
    expect_count "$tmp/cancel.log" "BEARBEITUNG BEENDEN" 2
    all_used cancel
    ;;
  save_blocked)
    # A folder stands where the temporary file of the save goes: "Schreibfehler !!!" once, the
    # old file keeps its bytes, the run counts as not saved.
    sample blocked
    mkdir "$tmp/blocked/W1_01.INP.tmp"
    run blocked "$HEIGHT
type 3.10
press 8
press 2"
    expect_code 0 "failed save" blocked
    expect_count "$tmp/blocked.log" "Schreibfehler !!!" 1
    # The file, the reason and that the input was not saved.
    expect_in "$tmp/blocked.log" "Datei W1_01.INP: Is a directory"
    expect_in "$tmp/blocked.log" "Die Eingabe ist nicht gespeichert; die Datei bleibt unverändert."
    cmp -s "$src/examples/W1/W1_01.INP" "$tmp/blocked/W1_01.INP" || fail "a failed save changed the old file"
    [ ! -e "$tmp/blocked/W1_01.ZEV" ] || fail "a report was written after a failed save"
    all_used blocked
    ;;
  unreadable)
    # An input file that cannot be read: "Lesefehler !!!" once, naming the field in the sheet's
    # words, the file and the line; the offered new wall refused (the default), exit 0, the
    # bytes as they were.
    mkdir -p "$tmp/bad" "$tmp/cut" "$tmp/hex"
    printf ' 18\n kaputt\n' >"$tmp/bad/W1_01.INP"
    head -c 400 "$src/examples/W1/W1_01.INP" >"$tmp/cut/W1_01.INP"
    # Numbers are decimal: a thickness "0x10", which C's strtod reads as 16, is unreadable.
    awk 'NR == 2 { $2 = "0x10" } { print }' "$src/examples/W1/W1_01.INP" >"$tmp/hex/W1_01.INP"
    grep -q '^ *2.750000 0x10 ' "$tmp/hex/W1_01.INP" || fail "the thickness was not set to 0x10"
    # The same in the soil profile: the upper layer's friction angle (line 24, second value
    # behind the count) as hexadecimal "0x20" (32 for strtod), "inf", "nan" and "1e400" (beyond
    # a double).
    soil_cases="phi_hex:0x20 phi_inf:inf phi_nan:nan phi_big:1e400"
    for c in $soil_cases; do
      mkdir -p "$tmp/${c%%:*}"
      awk -v w="${c#*:}" 'NR == 24 { $3 = w } { print }' "$src/examples/W1/W1_01.INP" >"$tmp/${c%%:*}/W1_01.INP"
      grep -q "^ *2 1.200000e+00 ${c#*:} " "$tmp/${c%%:*}/W1_01.INP" || fail "the friction angle was not set to ${c#*:}"
    done
    for name in bad cut hex phi_hex phi_inf phi_nan phi_big; do
      cp "$tmp/$name/W1_01.INP" "$tmp/$name.before"
      run "$name" "press 8
press 2"
      expect_code 0 "$name input file" "$name"
      expect_count "$tmp/$name.log" "Lesefehler !!!" 1
      cmp -s "$tmp/$name.before" "$tmp/$name/W1_01.INP" || fail "$name: the input file changed"
      expect_not_in "$tmp/$name.log" "BEARBEITUNG BEENDEN"  # the sheet never opened
      expect_in "$tmp/$name.log" "Neue Wand beginnen?"
      expect_in "$tmp/$name.log" "answer: no (default)"
    done
    expect_in "$tmp/bad.log" "unlesbarer oder unzulässiger Wert: Wandhöhe"
    expect_in "$tmp/bad.log" "Datei W1_01.INP, Zeile 2"
    expect_in "$tmp/hex.log" "unlesbarer oder unzulässiger Wert: Wanddicke"
    expect_in "$tmp/hex.log" "Datei W1_01.INP, Zeile 2"
    for name in phi_hex phi_inf phi_nan phi_big; do
      expect_in "$tmp/$name.log" "unlesbarer oder unzulässiger Wert: Bodenprofil (Bodenkennwerte)"
      expect_in "$tmp/$name.log" "Datei W1_01.INP, Zeile 24"
    done
    # The new wall taken: the main sheet opens with the defaults; ended without saving the
    # unreadable file keeps its bytes, saved it holds the new wall.
    cp "$tmp/bad.before" "$tmp/bad/W1_01.INP"
    run bad "answer yes
press 8
$DISCARD
press 2"
    expect_code 0 "new wall, not saved" bad
    expect_count "$tmp/bad.log" "BEARBEITUNG BEENDEN" 1
    cmp -s "$tmp/bad.before" "$tmp/bad/W1_01.INP" || fail "the unreadable file changed without a save"
    run bad "answer yes
press 8
press 2"
    expect_code 1 "new wall saved" bad
    expect_values bad 2 "2.750 24.000 3.000 0.400 1.000 25.000 0.000 0.000 1.000"
    ;;
  unit_weight)
    # Switching to masonry shows the remembered masonry unit weight 18.0, which is saved.
    run masonry "$MASONRY
press 8
press 2"
    expect_code 1 "masonry" masonry
    expect_values masonry 2 "2.750 24.000 3.000 0.400 1.000 18.000 0.000 1.000 1.000"
    # Unticking "Wichte Kellerwand" stores the unit weight 0.
    run untick "$MASONRY
$OWN_WEIGHT
press 8
press 2"
    expect_code 1 "unticked" untick
    expect_values untick 2 "2.750 24.000 3.000 0.400 1.000 0.000 0.000 1.000 1.000"
    ;;
  ring_beam)
    # A ring-beam level of 2.70 m on a 2.75 m masonry wall is stored as the wall height
    # (group 21, the second line from the end: level, spring, intermediate layer).
    run ring "$MASONRY
$RING
type 2.70
press 8
press 2"
    expect_code 1 "ring beam" ring
    got=$(tail -n 2 "$tmp/ring/W1_01.INP" | head -n 1 | awk '{printf "%.3f", $1}')
    [ "$got" = "2.750" ] || fail "ring-beam level $got, expected 2.750"
    ;;
  restraint)
    # A two-sided concrete wall in degree mode, foot 100 %, head 50 %: after the next pass the
    # head spring is k = ε/(100 − ε) · 4EI/h = 4EI/h (the foot is rigid, c = 4).
    # Hand value: default wall d = 24 cm, h = 2.75 m, concrete C20/25 of DIN 1045-1 with
    # E_cm = α_i · E_c0m = (0.8 + f_cm/440) · 9500 f_cm^(1/3) = (0.8 + 28/440) · 28847.6 = 24913.8
    # MN/m² (DIN 1045-1, 9.1.3 and table 9, which rounds it to 24900), as the new wall's completed
    # options give it; I = 0.24³/12 = 1.152e-3 m⁴/m; k = 4 · 24913.8 · 1.152e-3 / 2.75 = 41.747
    # MNm. Group 3: degrees head, foot, springs head, foot, support kind (1 degrees).
    run restraint "$TWO_SIDED
$HEAD_DEGREE_MODE
$HEAD_DEGREE
type 50
press 8
press 2"
    expect_code 1 "restraint" restraint
    expect_values restraint 3 "50.000 100.000 41.747 -1.000 1.000"
    ;;
  sub_sheets)
    # The load, soil, print-control and design-parameter sheets open and are left with
    # "Abbruch"; "Bemessung durchführen" (id 5) and "Ergebnisse drucken" (id 6)
    # write the report (head and error list: the calculation is not yet available) and hand it to
    # the viewer and the printer; help shows its topic; a masonry wall without a
    # buckling length gets the reminder after the design-parameter sheet.
    run subs "press 1
press 1
press 2
press 1
press 3
press 1
$MASONRY
$KNICK
type 0
press 4
press 1
press 5
press 6
press 7
key Esc
press 8
$DISCARD
press 2"
    expect_code 0 "sub-sheets" subs
    expect_not_in "$tmp/subs.log" "Dieses Blatt ist noch nicht verf"
    expect_in "$tmp/subs.log" "sheet \"NACHWEISPARAMETER\" shown"
    expect_in "$tmp/subs.log" "Der Knicksicherheitsnachweis ist aktiviert."
    expect_in "$tmp/subs.log" "W1_01.pdf"
    expect_in "$tmp/subs.log" "report printer: no printer named"
    expect_not_in "$tmp/subs.log" "mark-up fault"
    expect_not_in "$tmp/subs.log" "Schreibfehler"
    expect_in "$tmp/subs.log" "GLOBAL_DPL_045"
    # The help sheet shows the topic's text (and Esc closes it, so that "press 8" reaches the
    # main sheet again).
    expect_in "$tmp/subs.log" "help: Bemessung einer erddruckbelasteten Kelleraußenwand aus Stahlbeton"
    expect_in "$tmp/subs.log" "sheet \"HILFE\" shown"
    all_used subs
    ;;
  print_control)
    # The sample wall printing tables only: earth pressure as a table (line 1: "Erddruck", graphic,
    # table, horizontal, vertical, soil, surcharge, water). Ticking the graphic and "bei z = "
    # with z = 1.5 m, OK, save: both flags and the depth reach the file (line 3 ends with z,
    # line 6 holds the "bei z" flag after the buckling length and "Lagergrößen").
    tables_sample ok
    run ok "press 3
$PRINT_EARTH_GRAPHIC
$PRINT_AT_Z
$PRINT_Z
type 1.5
press 2
press 8
press 2"
    expect_code 1 "print control OK" ok
    expect_print ok 1 " 1 1 1 0 0 1 1 1"
    expect_print ok 3 " 0 0 0 1 0 0 1 1 1 1.500000"
    expect_print ok 6 " 2.750000 1 1 2 2"
    expect_in "$tmp/ok.log" "AUSDRUCK DER ERGEBNISSE"
    expect_not_in "$tmp/ok.log" "Dieses Blatt ist noch nicht verf"
    all_used ok
    # The graphic ticked, then "Erddruck" switched off: OK stores the heading, the hidden
    # graphic flag keeps its stored 0.
    tables_sample hidden
    run hidden "press 3
$PRINT_EARTH_GRAPHIC
$PRINT_EARTH
press 2
press 8
press 2"
    expect_code 1 "print control, heading off" hidden
    expect_print hidden 1 " 0 0 1 0 0 1 1 1"
    all_used hidden
    # Every group of the left column open: its last check box still lies in the area and takes
    # the click (line 3 begins with "Bemessungsgrößen", its graphic and its table).
    tables_sample bottom
    run bottom "press 3
$PRINT_EARTH_GRAPHIC
$PRINT_LOAD_GRAPHIC
$PRINT_DESIGN
$PRINT_DESIGN_TABLE
press 2
press 8
press 2"
    expect_code 1 "print control, last line" bottom
    expect_print bottom 2 " 1 1 1 0 0 1 1 1"
    expect_print bottom 3 " 1 0 1 1 0 0 1 1 1 0.000000"
    all_used bottom
    # "Abbruch" after the same ticks writes nothing: the saved flags are the sample's.
    tables_sample broken
    run broken "press 3
$PRINT_EARTH_GRAPHIC
$PRINT_AT_Z
press 1
press 8
press 2"
    expect_code 1 "print control break" broken
    expect_print broken 1 " 1 0 1 0 0 1 1 1"
    expect_print broken 3 " 0 0 0 1 0 0 1 1 1 0.000000"
    expect_print broken 6 " 2.750000 1 0 2 2"
    all_used broken
    ;;
  buckling_length)
    # A new wall saved as it starts: a 2.75 m concrete cantilever on a rigid foot, 24 cm thick,
    # l0 = β·h = 2.0 · 2.75 = 5.50 m (DIN 1045-1, 8.6.2; EN 1992-1-1, 5.8.3.2, Figure 5.7), and
    # the report prints λ = l0/i = 5.50/(0.24/√12) = 5.50/0.069282 = 79.39. Line 6 from the end
    # of the input file begins with l0.
    run fresh "press 8
press 2"
    expect_code 1 "new wall saved" fresh
    expect_knick fresh 5.500
    expect_in "$tmp/fresh/W1_01.ZEV" "= 5.500 m"
    expect_in "$tmp/fresh/W1_01.ZEV" "/i = 79.39"
    # Made masonry and held at head and foot: l0 follows the masonry rule, the freestanding
    # wall's h_ef = 2h·√((1 + 2·N_o/N_u)/3) ≤ 2h = 5.50 m, then ρ2·h = 1.0 · 2.75 = 2.75 m
    # (EN 1996-1-1, 5.5.1.2 (10); the slab's 0.75 depends on the eccentricity, the user's to type).
    run masonry "$MASONRY
$TWO_SIDED
press 8
press 2"
    expect_code 1 "masonry saved" masonry
    expect_knick masonry 2.750
    # The same new wall made 30 cm thick and 4.0 m high: the buckling length follows the new
    # system, l0 = β·h = 2.0 · 4.0 = 8.00 m for the cantilever, and the report prints
    # λ = l0/i = 8.0/(0.30/√12) = 8.0/0.086603 = 92.38 (EN 1992-1-1, 5.8.3.2 (1)).
    run cantilever "$THICKNESS
type 30
$HEIGHT
type 4.0
press 8
press 2"
    expect_code 1 "cantilever saved" cantilever
    expect_knick cantilever 8.000
    expect_in "$tmp/cantilever/W1_01.ZEV" "/i = 92.38"
    # A length typed afterwards is the user's: kept and saved, and the report uses it
    # (λ = 5.5/0.086603 = 63.51).
    run typed "$THICKNESS
type 30
$HEIGHT
type 4.0
$KNICK
type 5.5
press 8
press 2"
    expect_code 1 "typed length saved" typed
    expect_knick typed 5.500
    expect_in "$tmp/typed/W1_01.ZEV" "/i = 63.51"
    # Held at the head as well: pinned head (0 %), rigid foot, β = 0.7 (Euler case 3),
    # l0 = 0.7 · 4.0 = 2.80 m.
    run held "$HEIGHT
type 4.0
$TWO_SIDED
press 8
press 2"
    expect_code 1 "two-sided saved" held
    expect_knick held 2.800
    # The sample wall unchanged in height and supports keeps its stored length, a thicker
    # wall too; l0 = 0 ("keine Knickgefahr") stays 0 when the height changes.
    sample kept
    run kept "$THICKNESS
type 36
press 8
press 2"
    expect_code 1 "unchanged system saved" kept
    expect_print kept 6 " 2.750000 1 0 2 2"
    sample none
    run none "$KNICK
type 0
$HEIGHT
type 3.5
press 8
press 2"
    expect_code 1 "no buckling saved" none
    expect_print none 6 " 0.000000 1 0 2 2"
    ;;
  refused_values)
    # Thickness 0 is refused where it is typed, with the calculation's own reason, and again
    # at "Bemessung durchführen" and at "speichern und beenden": nothing is calculated and the
    # sheet stays open; corrected to 30 cm the wall is saved.
    sample zero
    run zero "$THICKNESS
type 0
press 5
press 8
press 2
$THICKNESS
type 30
press 8
press 2"
    expect_code 1 "corrected wall saved" zero
    expect_count "$tmp/zero.log" "Datenfehler !!!" 3
    expect_count "$tmp/zero.log" "Wanddicke d = 0.00 cm: muss größer als 0 sein" 3
    expect_count "$tmp/zero.log" "BEARBEITUNG BEENDEN" 2
    expect_not_in "$tmp/zero.log" "W1_01.pdf"  # the refused wall was never calculated
    expect_values zero 2 "2.750 30.000 1.000 0.300 1.600 25.000 1.000 0.000 1.000"
    all_used zero
    # A negative height is refused too; "beenden ohne zu speichern" still ends the run and
    # leaves the file as it was.
    sample negative
    run negative "$HEIGHT
type -3
press 1
press 8
$DISCARD
press 2"
    expect_code 0 "refused wall, not saved" negative
    expect_count "$tmp/negative.log" "Wandhöhe h = -3.00 m: muss größer als 0 sein" 2
    expect_not_in "$tmp/negative.log" "sheet \"BELASTUNG\" shown"
    cmp -s "$src/examples/W1/W1_01.INP" "$tmp/negative/W1_01.INP" || fail "the discarded wall changed the file"
    all_used negative
    ;;
  refused_facing)
    # The masonry sample W3 (d = 30 cm) with a facing 1.25 m high typed under an upper wall of
    # 0.5 cm, thinner than d/20 = 1.5 cm: refused on the main sheet where it is typed, again at
    # "Bemessung durchführen" and at "speichern und beenden"; never calculated, never saved, and
    # "beenden ohne zu speichern" leaves the file as it was.
    masonry_sample facing
    run facing "$FACING
type 1.25
$FACING_THICKNESS
type 0.5
press 5
press 8
press 2
press 8
$DISCARD
press 2"
    expect_code 0 "refused facing, not saved" facing
    expect_count "$tmp/facing.log" "Datenfehler !!!" 3
    expect_count "$tmp/facing.log" "Verblenderdicke = 0.50 cm bei Verblenderhöhe 1.25 m: kleiner als 1/20 der Wanddicke 30.0 cm = 1.50 cm" 3
    expect_not_in "$tmp/facing.log" "W1_01.pdf"  # the refused wall was never calculated
    [ ! -e "$tmp/facing/W1_01.ZEV" ] || fail "a report was written for the refused facing"
    cmp -s "$src/examples/W3/W3_01.INP" "$tmp/facing/W1_01.INP" || fail "the refused facing was saved"
    all_used facing
    ;;
  print_feedback)
    # "Ergebnisse drucken" tells the person what became of the report, not only the log:
    # without a printer where the PDF is, with one that it was sent.
    sample nowhere
    run nowhere "press 6
press 8
$DISCARD
press 2"
    expect_code 0 "printed, not saved" nowhere
    expect_in "$tmp/nowhere.log" "message: Kein Drucker angegeben (QWT_PRINTER)."
    expect_in "$tmp/nowhere.log" "Die Ergebnisse stehen als PDF in"
    expect_in "$tmp/nowhere.log" "nowhere/W1_01.pdf"
    mkdir -p "$tmp/bin"
    printf '#!/bin/sh\nexit 0\n' >"$tmp/bin/lp"
    chmod +x "$tmp/bin/lp"
    sample printed
    QWT_PRINTER=buero PATH="$tmp/bin:$PATH" run printed "press 6
press 8
$DISCARD
press 2"
    expect_code 0 "sent to the printer" printed
    expect_in "$tmp/printed.log" "message: Die Ergebnisse wurden an den Drucker buero gesendet:"
    ;;
  *)
    fail "unknown case"
    ;;
esac
exit $failed
