#!/usr/bin/env bash
# The whole run of the sample walls as a user makes it: the real executable through
# scripts/kellerwand-run with an event script (main sheet, "Bemessung durchführen" (id 5),
# "Ergebnisse drucken" (id 6), then the finish dialog (id 8) with "speichern und beenden" or
# "beenden ohne zu speichern"), the report rendered by zev2pdf and read as text by zev2txt.
#   e2e_whole_run.sh CASE KELLERWAND_EXECUTABLE SOURCE_DIR ZEV_TOOL_DIR
# Cases:
#   w1_loads, w2_loads, w3_loads     the loads of each sample wall against the hand
#                   calculations below: resultants of earth and water pressure, characteristic
#                   support reactions (to 0.5 %, never finer than half a unit of the last digit)
#   w1_design, w2_design, w3_design  the governing design numbers: foot moment, normal force
#                   and required reinforcement; the masonry limit-load check
#   unchanged       a calculation never changes the input file (byte compare); a save without
#                   a calculation writes it back byte for byte; saves after calculations do not
#                   drift
#   discarded_edits a report of edits that are then not saved: "beenden ohne zu speichern" after
#                   a calculation (W1 switched to Eurocode 2, computed and printed; W1 only
#                   computed and printed) says that the report and its PDF show the session's
#                   values, which the unchanged input file does not hold when they were changed;
#                   ending without saving and without a calculation says nothing; a new wall
#                   never saved is said to have no input file
#   new_wall        a new wall computed and printed before it is ever saved: designed with the
#                   wall's minimum reinforcement (its options completed), the report that of the
#                   same new wall saved
#   damaged         a damaged input file (cut, a word for a number, a newer version, a soil
#                   value of 1e300, an older version line before the groups of later versions,
#                   a soil block of other layers than the wall declares): "Lesefehler !!!"
#                   naming the field, no report, the file untouched
#   missing_nad     a wall naming a national-annex set that does not exist: the warning, the
#                   calculation under "Deutschland", the file untouched
#   not_designable  wall data the calculation refuses: "Datenfehler !!!", a report of the page
#                   head and the error list only (the print's box says it holds no results), the
#                   file untouched
#   thin_cantilever a wall the design cannot reinforce (W1 as a 12 cm cantilever, 4.0 m high,
#                   backfilled to 3.9 m): the box after the calculation and the report say
#                   why (the stress check's raise beyond the maximum ratio among them), the
#                   file untouched
#   bad_material    a masonry wall whose material cannot be described (fk = 0 or -12 given):
#                   "Datenfehler !!!" naming the strength, no results, the file untouched
#   nonsense_values readable but impossible values (a thickness of 1e11 cm, a negative unit
#                   weight, codes outside their lists (ground water, slope, load kinds and
#                   categories), a negative cohesion, a wall friction angle beyond φ', a slope
#                   steeper than φ' by its length and rise, a falling slope, a concrete, steel
#                   or link position that names no material of its list, ...):
#                   "Datenfehler !!!" and the field with its value in the report, no results,
#                   the file untouched; fields no sheet enters in these values (the kinds of
#                   own weight and earth pressure, a wall inclination, a bounded surcharge
#                   ending before its start, a slope of negative length, a negative f_vk0, the
#                   soil block's settings the wall keeps at the program's values: an overburden,
#                   a cohesion factor, a factor on the minimum, a load value, a surcharge item's
#                   coefficient method or distribution), damaged in a saved file: the run's
#                   save writes the file back byte for byte
#   old_materials   W1 and W2 with the old grades B25, B45, B15 and the link steels BSt 220/340,
#                   BSt 420 and "wie Längsbew.": designed by the conversion of the old grades,
#                   material lines and restraint minimum by hand, the saved file with the grade
#   slope_off       W2 with its slope off but a rising slope segment left in the file: the report
#                   of level ground, the saved file with the segment as the main sheet leaves it;
#                   switched on, the segment designed with
#   unreadable_nad  W2 with the set "Deutschland" of the program data damaged or missing: the
#                   start-up says so, the design uses the program's own values of the German
#                   annex, and the report's head and closing summary say so ("Programmwerte,
#                   Datei fehlerhaft" / "Datei fehlt"); W3 (masonry) likewise; the set cut
#                   before "#EC2" refused by file and section, with γG,sup = 0 by section, place
#                   and value
#   nachweis_val    "nachweis.val" with γQ = 1.6 read before the first calculation; γQ = 1e300,
#                   γQ = 0 and γG,inf = 3.0 above γG,sup refused by file, line and key, the
#                   built-in rows used and printed
#   no_fonts        "Ergebnisse drucken" without the DejaVu fonts: the missing files named
#   run_example     scripts/run-example: four PDFs and one governing line per wall with its
#                   standard and its PDF, each as
#                   its report says it; examples/ untouched
#   full_disk       a disk that fills while the report and the PDF are written (files limited
#                   to 16 kB): never a cut report or PDF, the earlier ones (or none) kept, each
#                   failure said, the input file saved and "Schreibfehler !!!" for the report
#   top_depth       files whose soil block holds a top depth other than 0 (the wall's field,
#                   written 0, on no sheet): W1 with one declared layer at 3.00 m, W3 at
#                   1.00 m, W1 with one layer record at -0.20 m; each computed, printed and
#                   saved as its twin with the top depth 0 (the soil from the ground)
#   compaction_depth W1 with a compaction pressure of 10 kN/m² and the soil block's depth z_2
#                   -1.00 m (the wall's field, written 0, on no sheet): computed, printed and
#                   saved as its twin with z_2 = 0 (E_h by hand), the file saved as read
#   refusal_texts   values just beyond their rules (a strength of 0.0009 MN/m², a variable head
#                   load of a category without action, a backfill of -0.0006 m, a unit weight
#                   of -0.00105 kN/m³) and values too small for the message's decimals (a
#                   height of 1e-300 m, a strip of -1e-300 m): refused by the box with the value
#                   as typed and the rule as it is checked
#   one_report      one report for one input, however it was reached: the standard switched on
#                   the main sheet (masonry EN 1996 <-> DIN 1053-100, concrete DIN 1045-1 ->
#                   EN 1992-1-1), concrete <-> masonry, a value edited and set back, values typed
#                   with more digits than the file keeps (a buckling length, a height, a
#                   thickness, a surcharge, each at the limit it is judged by): the report
#                   of "Bemessung durchführen" and of "Ergebnisse drucken" is, byte for byte,
#                   the report of the input the same edits save, opened again in a fresh run;
#                   the masonry material table and partial factor by hand
#   failed_save     a save of the input that fails (a folder where its temporary file goes,
#                   a full disk) or is ended by a kill: the report and PDF there before stay
#                   byte for byte, the input file keeps its bytes, and where the kept report
#                   shows the session's values the box of the failed save says so in the words
#                   of a report of unsaved values, and only then: a report of this session
#                   that could not be written (a full disk) is never said to be on the disk.
#                   The full disk and the kill come from the
#                   write fault loaded into the program (fifth argument, write_fault_shim.cpp);
#                   without it the case is skipped (exit code 77), never passed.
set -uo pipefail
case_name=$1
bin=$2
src=$3
tools=$4
tmp=$(mktemp -d "${TMPDIR:-/tmp}/kw_whole_${case_name}_XXXXXX")
trap '[ -n "${KEEP_TMP:-}" ] || rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL [$case_name]: $*"; failed=1; }
# Cases of a table run side by side, each in a subshell of its own (its files apart from the
# others' by its name): side_by_side FUNCTION ARGS... starts one, at most $jobs at once (the
# processors CTest reserves for the test, KW_PROCESSORS; else half the processors, 4 at most;
# never more than the processors), and all_done waits for them and shows their output in the
# order they were started.
jobs=${KW_PROCESSORS:-$(($(nproc) / 2))}
((jobs <= 4)) || jobs=4
((jobs <= $(nproc))) || jobs=$(nproc)
((jobs >= 1)) || jobs=1
started=()
running=0
cases_started=0
side_by_side() {
  if ((running >= jobs)); then
    wait -n
    running=$((running - 1))
  fi
  local out=$tmp/side_by_side.$((++cases_started))
  started+=("$out")
  (
    failed=0
    "$@"
    echo "$failed" >"$out.failed"
  ) >"$out" 2>&1 </dev/null &
  running=$((running + 1))
}
all_done() {
  wait
  running=0
  local out
  for out in "${started[@]}"; do
    cat "$out"
    if [ ! -e "$out.failed" ]; then
      fail "a case ended before its checks were done: $(tail -3 "$out")"
    elif [ "$(<"$out.failed")" != 0 ]; then
      failed=1
    fi
  done
  started=()
}
unset DATA EXEC TEMP DRAM QWT_PRIVAT QWT_SCRIPT QWT_LOG QWT_SNAPSHOT_DIR QWT_SCREEN QWT_DISPLAY

DISCARD="click 440 400"  # radio "beenden ohne zu speichern" of the finish dialog
COMPUTE_PRINT_SAVE="press 5
press 6
press 8
press 2"
COMPUTE_PRINT_DISCARD="press 5
press 6
press 8
$DISCARD
press 2"

# run NAME WALL SCRIPT_TEXT: runs wall WALL in $tmp/NAME; log $tmp/NAME.log, exit code in $code.
run() {
  local name=$1 wall=$2
  printf '%s\n' "$3" >"$tmp/$name.qwt"
  (cd "$tmp" && KELLERWAND=$bin QWT_SCRIPT=$name.qwt QWT_LOG=$name.log \
    "$src/scripts/kellerwand-run" "$name" "$wall") >"$tmp/$name.out" 2>&1
  code=$?
  : >>"$tmp/$name.log"
}
# run_limited NAME WALL SCRIPT_TEXT KB: as run, with no file growing beyond KB kilobytes (a
# full disk: the write fails with EFBIG, SIGXFSZ ignored).
run_limited() {
  local name=$1 wall=$2
  printf '%s\n' "$3" >"$tmp/$name.qwt"
  (cd "$tmp" && ulimit -f "$4" && trap '' XFSZ && KELLERWAND=$bin QWT_SCRIPT=$name.qwt QWT_LOG=$name.log \
    "$src/scripts/kellerwand-run" "$name" "$wall") >"$tmp/$name.out" 2>&1
  code=$?
  : >>"$tmp/$name.log"
}
# sample NAME WALL: a copy of the sample wall's folder as the working folder NAME.
sample() { mkdir -p "$tmp/$1" && cp "$src/examples/$2/"* "$tmp/$1/"; }
expect_code() { [ "$code" -eq "$1" ] || { fail "$2: exit code $code, expected $1"; sed 's/^/    /' "$tmp/$3.log"; }; }
# holds FILE TEXT: whether a line of FILE holds TEXT (as grep -qF, read by the shell itself: a
# process for each check costs more than the check; a text of several lines, or none, is left
# to grep); count_lines FILE TEXT: how many lines of FILE hold it (as grep -cF), in $counted.
holds() {
  if [ -z "$2" ] || [[ $2 == *$'\n'* ]]; then
    grep -qF -- "$2" "$1"
    return
  fi
  local text
  text=$(<"$1") || return 2
  [[ $text == *"$2"* ]]
}
count_lines() {
  counted=0
  if [ -z "$2" ] || [[ $2 == *$'\n'* ]]; then
    counted=$(grep -cF -- "$2" "$1")
    return
  fi
  local line
  local -a all
  mapfile -t all <"$1" || { counted=; return 2; }
  for line in "${all[@]}"; do
    [[ $line == *"$2"* ]] && counted=$((counted + 1))
  done
  return 0
}
expect_in() { holds "$1" "$2" || { fail "\"$2\" missing in ${1##*/}"; sed 's/^/    /' "$1" | head -80; }; }
expect_not_in() { ! holds "$1" "$2" || fail "\"$2\" found in ${1##*/}"; }
expect_count() { count_lines "$1" "$2"; [ "$counted" -eq "$3" ] || fail "\"$2\" $counted times in ${1##*/}, expected $3"; }
same_bytes() { cmp -s "$1" "$2" || fail "$3: the input file changed"; }
# place_value FILE N M: the M-th value of the file's N-th line, as a person counts them in an
# editor (lines from the first, empty lines too).
place_value() { awk -v n="$2" -v m="$3" 'NR == n { print $m; exit }' "$1"; }

# report_text NAME WALL: the report's text (UTF-8) in $tmp/NAME.txt; the report renders.
report_text() {
  local zev=$tmp/$1/${2}_01.ZEV
  [ -s "$zev" ] || { fail "$1: no report $zev"; : >"$tmp/$1.txt"; return; }
  "$tools/zev2txt" "$zev" >"$tmp/$1.txt" 2>"$tmp/$1.txt.err" || fail "$1: zev2txt: $(cat "$tmp/$1.txt.err")"
  "$tools/zev2pdf" "$zev" "$tmp/$1.pdf" >/dev/null 2>"$tmp/$1.pdf.err" || fail "$1: zev2pdf: $(cat "$tmp/$1.pdf.err")"
}
# value TEXT_FILE HEADING KEY: the number after "KEY" ("KEY = number", blanks or tabs around
# "=") on the first line at or after the first line holding HEADING ("" = from the top); empty
# when there is none.
value() {
  awk -v heading="$2" -v key="$3" '
    !started && (heading == "" || index($0, heading)) { started = 1 }
    started && (p = index($0, key)) {
      rest = substr($0, p + length(key))
      if (match(rest, /^[ \t]*=[ \t]*-?[0-9]+(\.[0-9]+)?/)) {
        v = substr(rest, RSTART, RLENGTH); sub(/^[ \t]*=[ \t]*/, "", v); print v; exit
      }
    }' "$1"
}
# check TEXT_FILE WHAT HEADING KEY REFERENCE DECIMALS: |value| against |REFERENCE| within 0.5 %,
# or half a unit of the printed last decimal where that is larger.
check() {
  local got
  got=$(value "$1" "$3" "$4")
  if [ -z "$got" ]; then
    fail "$2: no \"$4 = ...\" after \"$3\" in the report"
    return
  fi
  awk -v g="$got" -v r="$5" -v n="$6" 'BEGIN {
      g = g < 0 ? -g : g; r = r < 0 ? -r : r
      tol = 0.005 * r; half = 0.5 * 10 ^ (-n); if (half > tol) tol = half
      d = g - r; d = d < 0 ? -d : d
      exit !(d <= tol + 1e-12) }' ||
    fail "$2: report $got, hand calculation $5 (0.5 %)"
}

# bending_value TEXT_FILE KEY: the number after "KEY =" in the bending design at the wall foot
# (from "Nachweise am Wandfuß" and its "Biegebemessung" up to the next check's heading).
bending_value() {
  awk -v key="$2" '
    state == 0 && index($0, "Nachweise am Wandfuß") { state = 1; next }
    state == 1 && index($0, "Biegebemessung") { state = 2; next }
    state == 2 && (index($0, "Querkraftbemessung") || index($0, "Rissnachweis") || index($0, "Nachweise am")) { exit }
    state == 2 && (p = index($0, key)) {
      rest = substr($0, p + length(key))
      if (match(rest, /^[ \t]*=[ \t]*-?[0-9]+(\.[0-9]+)?/)) {
        v = substr(rest, RSTART, RLENGTH); sub(/^[ \t]*=[ \t]*/, "", v); print v; exit
      }
    }' "$1"
}
# check_bending TEXT_FILE WHAT KEY REFERENCE: as check() for a value of the foot's bending design.
check_bending() {
  local got
  got=$(bending_value "$1" "$3")
  if [ -z "$got" ]; then
    fail "$2: no \"$3 = ...\" in the bending design at the wall foot"
  else
    near "$got" "$4" 2 || fail "$2: report $got, hand calculation $4 (0.5 %)"
  fi
}

# row_value TEXT_FILE HEADING LABEL FIELD: field FIELD (1 = the label) of the first table row
# whose first field is LABEL, at or after the first line holding HEADING.
row_value() {
  awk -v heading="$2" -v label="$3" -v field="$4" '
    !started && index($0, heading) { started = 1; next }
    started && $1 == label { print $field; exit }' "$1"
}
# check_row TEXT_FILE WHAT HEADING LABEL FIELD REFERENCE: as check() for a table cell.
check_row() {
  local got
  got=$(row_value "$1" "$3" "$4" "$5")
  if [ -z "$got" ]; then
    fail "$2: no row \"$4\" after \"$3\" in the report"
  else
    near "$got" "$6" 2 || fail "$2: report $got, hand calculation $6 (0.5 %)"
  fi
}
# reactions TEXT_FILE WALL ROW Ay By Bz MB: the characteristic support reactions of one row
# ("g", "p") of a wall held at the head (columns A_y, M_A, B_y, B_z, M_B); magnitudes.
reactions() {
  local heading="Lagerreaktionen der charakteristischen Lasten"
  check_row "$1" "$2 A_y ($3)" "$heading" "$3" 2 "$4"
  check_row "$1" "$2 M_A ($3)" "$heading" "$3" 3 0.00
  check_row "$1" "$2 B_y ($3)" "$heading" "$3" 4 "$5"
  check_row "$1" "$2 B_z ($3)" "$heading" "$3" 5 "$6"
  check_row "$1" "$2 M_B ($3)" "$heading" "$3" 6 "$7"
}

# near VALUE REFERENCE DECIMALS: |VALUE| equals |REFERENCE| as check() compares them.
near() {
  awk -v g="$1" -v r="$2" -v n="$3" 'BEGIN {
      g = g < 0 ? -g : g; r = r < 0 ? -r : r
      tol = 0.005 * r; half = 0.5 * 10 ^ (-n); if (half > tol) tol = half
      d = g - r; d = d < 0 ? -d : d
      exit !(d <= tol + 1e-12) }'
}
# check_design TEXT_FILE WALL NEd_1.0 As_1.0 NEd_1.35 As_1.35: the statically required area at
# the foot is the larger of the two combinations' (the permanent loads that give N either at
# γ_G,inf = 1.0 or at γ_G,sup = 1.35; the less compressed section needs more steel), and the
# normal force printed beside it is that combination's, not the other one's.
check_design() {
  local n as want_n want_as other_n
  n=$(bending_value "$1" "NEd")
  as=$(bending_value "$1" "Asba")
  if awk -v a="$4" -v b="$6" 'BEGIN { exit !(a >= b) }'; then
    want_n=$3 want_as=$4 other_n=$5
  else
    want_n=$5 want_as=$6 other_n=$3
  fi
  if [ -z "$n" ] || [ -z "$as" ]; then
    fail "$2: no \"NEd = ...\" or \"Asba = ...\" in the bending design at the wall foot"
  elif near "$n" "$want_n" 2; then
    near "$as" "$want_as" 2 || fail "$2: Asba $as with NEd $n, hand calculation $want_as"
  elif near "$n" "$other_n" 2; then
    fail "$2: NEd $n printed beside Asba $as: the pair of the combination that needs less steel; hand calculation NEd $want_n with Asba $want_as"
  else
    fail "$2: NEd $n at the foot, hand calculation $want_n"
  fi
}

# Hand calculations of the sample walls. Common to all three:
#  - Earth pressure (DIN 4085:2017, component method) on a vertical wall, level ground, the wall
#    friction angle δ = 2/3 φ; the soil profile asks for the increased active pressure with the
#    share α = 0.5: e = [α Kagh + (1 − α) K0] σv (− α c Kch with cohesion).
#    Kagh (Müller-Breslau, α = β = 0) = cos²φ / (1 + √(sin(φ + δ) sin φ / cos δ))²
#    K0 = 1 − sin φ;  Kch = 2 cos φ cos δ / (1 + sin(φ + δ))
#      φ = 32.5°, δ = 21.667°: Kagh = 0.25064, K0 = 0.46270, Kmix = 0.35667
#      φ = 30.0°, δ = 20.000°: Kagh = 0.27938, K0 = 0.50000, Kmix = 0.38969, Kch = 0.92160
#      minimum earth pressure (φ = 40°, δ = 26.667°): Kagh = 0.17859, below every active
#      ordinate here (also where cohesion relieves), so it never governs.
#    The vertical component (wall friction) e_v = e_a tan δ of the active share (the at-rest
#    share acts horizontally, δ0 = 0) loads the wall axially in the load case of its horizontal
#    component; for surcharges e_v = α Kagh p tan δ.
#    The report shows the resultant forces below the tables of its load summary: the permanent
#    resultant (soil and water) first, then the variable one (surcharges).
#    Water pressure γw = 10 kN/m³. An unbounded uniform surcharge p on the ground takes the same
#    shares of active and at-rest pressure as the soil: e = [α Kagh + (1 − α) K0] p = Kmix p,
#    e_v = α Kagh p tan δ (the at-rest share horizontal, δ0 = 0). No redistribution into a
#    figure (the wall asks for none).
#  - Beam: the wall strip from the head (x = 0) to the foot (x = L = h), hinged at the head and
#    clamped at the foot (the propped cantilever). Clamping moment under a load q(x):
#      M_foot = 1/(2L²) ∫ q(x) x (L² − x²) dx
#    (uniform q: qL²/8; triangle rising to the foot: q0 L²/15; uniform q from x = a to L:
#    q/(2L²) (L⁴/4 − a²L²/2 + a⁴/4)). Support reactions of the characteristic loads: the head
#    force A = [∫ q (L − x) dx − M_foot]/L, the foot force B = ∫ q dx − A, the foot's vertical
#    force the own weight, the head load and the vertical earth pressure V = ∫ e_v dz.
#  - Load combination (DIN 1055-100 / EN 1990 with the German annex, persistent situation):
#    earth and water pressure and own weight permanent, γG = 1.35 (γG,inf = 1.0 where a
#    permanent load case relieves), surcharge variable γQ = 1.5.
#  - Bending design (C20/25, B500, parabola-rectangle εc2 = −2 ‰, εcu2 = −3.5 ‰, αcc = 0.85):
#    fcd = 0.85·20/1.5 = 11.333 N/mm²; steel bilinear with the rising branch up to
#    ftk,cal = 525 N/mm² at εsu = 25 ‰: at 25 ‰ σs = 525/1.15 = 456.52 N/mm².
#    NEd at the foot = γG,wall (head load + own weight) + 1.35 V_perm + 1.5 V_var.
#    MEds = |MEd| + NEd (d − h/2); the concrete strain εc from MEds = Fc z with εs = 25 ‰,
#    x = εc/(εc + 25) d, Fc = αR x fcd, z = d − ka x (αR = εc/2 − εc²/12, ka = (8 − εc)/(4 (6 − εc))
#    for εc ≤ 2 ‰); As = (Fc − NEd)/σs. Axis distance 5 cm on both faces (the options'
#    default): d = h − 5 cm.
# failed_save_unwritten_report (of the case failed_save, with its helpers): the wall switched to
# Eurocode 2, computed and printed while no report can be written (every write to the report's
# temporary file fails as on a full disk, the write fault of the case), then a save that fails
# (a folder where the input's temporary file goes). The report and PDF on the disk are still
# those of the saved values, written before: the box of the failed save says the input is not
# saved and nothing of a report of this session's values, which was never written.
failed_save_unwritten_report() {
  earlier unwritten
  mkdir "$tmp/unwritten/W1_01.INP.tmp"
  : >"$tmp/unwritten.mark"
  LD_PRELOAD=$shim KW_WRITE_FAULT=ENOSPC KW_WRITE_FAULT_FILE=W1_01.ZEV.tmp KW_WRITE_FAULT_MARK=$tmp/unwritten.mark \
    run unwritten W1 "click 470 92
$COMPUTE_PRINT_SAVE"
  if ! grep -qx "loaded kellerwand" "$tmp/unwritten.mark"; then
    fail "unwritten: the write fault was not loaded into the program: $(head -3 "$tmp/unwritten.out")"
    return
  fi
  grep -qx "fault" "$tmp/unwritten.mark" || fail "unwritten: the report was never written (no fault struck)"
  expect_code 0 "unwritten: failed save" unwritten
  # "Bemessung durchführen" and "Ergebnisse drucken" each say that the report is not written and
  # the earlier one stays; the save says that the input is not saved, and nothing more.
  expect_count "$tmp/unwritten.log" "Der Bericht W1_01.ZEV kann nicht geschrieben werden !!!" 2
  expect_count "$tmp/unwritten.log" "No space left on device" 2
  expect_count "$tmp/unwritten.log" "Schreibfehler !!!" 1
  expect_in "$tmp/unwritten.log" "Datei W1_01.INP: Is a directory"
  expect_in "$tmp/unwritten.log" "$NOT_SAVED"
  expect_not_in "$tmp/unwritten.log" "$UNSAVED_REPORT"
  expect_not_in "$tmp/unwritten.log" "Vor dem Weitergeben"
  kept unwritten
  [ ! -e "$tmp/unwritten/W1_01.ZEV.tmp" ] || fail "unwritten: temporary report left"
}

# refusal_texts: values just beyond their rules, each refused with the value as it was typed (not
# rounded so that it reads as admissible, as its limit or as another value) and the rule as it is
# checked, by the box "Datenfehler !!!" of each of the two calculations; a field of the main sheet
# there (no report), another in the report's refusal too; the input file keeps its bytes.
# W3 (masonry given by its values) with f_k = 0.0009 MN/m² (the material takes strengths from
# 0.001 on); W2 with its wall-head load made a variable one of category 9 (roof loads of older
# files, which the load model has no action for: refused by the data check, not by the
# calculation after it, whose refusal had no box); W2 with the free height 2.6006 m of its 2.60 m
# wall (backfill h - a = -0.0006 m, admitted from -0.0005 m on); W1 with the unit weight
# -0.00105 kN/m³ (refused below 0; "-0.001" would be refused too, but is not the value typed).
# Values too small for the message's decimals in powers of ten, not as a 0 with three hundred
# decimals: W1 1e-300 m high; W2 with its surcharge a strip from 1e-300 m to 4.9e-324 m
# (l = -1e-300 m).
refusal_texts_case() {
  refused_value() {
    local name=$1 wall=$2 program=$3 expected=$4 where=$5
    mkdir -p "$tmp/$name"
    cp "$src/examples/$wall/${wall}_01.TXT" "$tmp/$name/"
    awk "$program" "$src/examples/$wall/${wall}_01.INP" >"$tmp/$name/${wall}_01.INP"
    cmp -s "$src/examples/$wall/${wall}_01.INP" "$tmp/$name/${wall}_01.INP" && fail "$name: the input was not changed"
    cp "$tmp/$name/${wall}_01.INP" "$tmp/$name.before"
    run "$name" "$wall" "$COMPUTE_PRINT_DISCARD"
    expect_code 0 "$name: refused wall, not saved" "$name"
    expect_count "$tmp/$name.log" "Datenfehler !!!" 2
    expect_in "$tmp/$name.log" "$expected"
    if [ "$where" = main ]; then
      [ -e "$tmp/$name/${wall}_01.ZEV" ] && fail "$name: a report of a wall refused on the main sheet"
    else
      report_text "$name" "$wall"
      expect_in "$tmp/$name.txt" "$expected"
      expect_not_in "$tmp/$name.txt" "Erddruckkraft"
      expect_not_in "$tmp/$name.txt" "Programmabbruch"
    fi
    same_bytes "$tmp/$name.before" "$tmp/$name/${wall}_01.INP" "$name"
  }
  while IFS='|' read -r name wall program expected where; do
    side_by_side refused_value "$name" "$wall" "$program" "$expected" "$where"
  done <<'CASES'
fk|W3|/^ 0 27$/ { print; getline; print; getline; sub(/^ 0\.000000 5\.000000 /, " 0.000000 0.000900 ") } { print }|Mauerwerksdruckfestigkeit fk = 0.0009 MN/m²: kleiner als 0.001 MN/m²|calc
category|W2|$1 == "Decke_EG" { $5 = "3"; $6 = "9" } { print }|Kategorie der veränderlichen Wandkopflast 1 = 9: nicht in der Liste (0 A/B, 1 C/D, 2 E, 4 S; aus älteren Dateien 3 und 5 bis 8)|calc
backfill|W2|NR == 2 { $4 = "2.600600" } { print }|Anschütthöhe = -0.0006 m: kleiner als -0.0005 m (Freihöhe größer als die Wandhöhe)|main
unitweight|W1|NR == 2 { $6 = "-0.001050" } { print }|Wichte Kellerwand γ = -0.00105 kN/m³: darf nicht negativ sein|main
tinyheight|W1|NR == 2 { $1 = "1e-300" } { print }|Wandhöhe h = 1e-300 m: kleiner als die kleinste berechenbare Höhe 0.02 m|main
tinystrip|W2|$0 == " Baustelle 3 1 0.000000" { $0 = " Baustelle 3 0 0.000000" } $0 == " 0.000000 -1.000000 10.000000" { $0 = " 1e-300 4.9e-324 10.000000" } { print }|Lastlänge l (1. Auflast) = -1e-300 m: darf nicht negativ sein|calc
CASES
  all_done
}

# One report for one input (case one_report). Each line of the table: a name, the sample wall,
# an awk program that changes its input file first (empty: none), the edits on the main sheet
# (script lines separated by ';'), and texts the report must hold (separated by ';').
# Points of the main sheet: "Stahlbeton" (58, 39) click 48 75, "Mauerwerk" (58, 56) click 48 92,
# the first standard (DIN 1045-1 / DIN 1053-100, 480, 39) click 470 75, the second (Eurocode 2 /
# Eurocode 6, 480, 56) click 470 92, "Wandhöhe" (201, 200) click 215 236.
# Four runs of each: the edits and "Bemessung durchführen", the edits and "Ergebnisse drucken"
# (both ended without saving: their report stays), the edits saved, and the saved input opened
# afresh and computed. The first two reports must be the last one byte for byte.
# Hand values of the masonry (W3: f_k = 5.0 MN/m², given; W2 made masonry: SFK 20 with mortar
# group DM, f_k = 7.50 MN/m² as the material table prints it; η = 0.85):
#   DIN 1053-100, 5.3 and 8.1: γ_M = k0 · γ_M0 = 1.0 · 1.5 = 1.50 (a wall; k0 = 1.25 only for a
#     short one below 0.1 m²), 9.9.1: f_d = η f_k / γ_M = 0.85 · 5.0 / 1.5 = 2.83 MN/m² (W2: 0.85 ·
#     7.5 / 1.5 = 4.25);
#   EN 1996-1-1 with DIN EN 1996-1-1/NA, NDP zu 2.4.3 (γ_M = 1.5) and NCI zu 3.6.1 / 6.1.2.1
#     (f_d = ζ f_k / γ_M, ζ = 0.85): 0.85 · 5.0 / 1.5 = 2.83 MN/m².
# Before the switch adapted the options, W3 switched to DIN 1053-100 printed γ_M = 1.875 and
# f_d = 2.27 (the short-wall factor 1.25 of an option left at "by the standard" by EN 1996).
# A value typed with more digits than the input file keeps (six decimals) is computed as the file
# keeps it, in the session as after reopening (W3, points of the main sheet: "Anschütthöhe" (241,
# 240) click 255 276, "Knicklänge" (241, 480) click 255 516, the masonry's thickness (443, 326)
# click 457 362; of the load sheet the first surcharge's qA click 600 421):
#   w3_typed_buckling_length: the backfill 0.05 m, the buckling length typed 8.10029995 m (shown
#     8.100, kept 8.100300): λ = h_ef / t = 8.1003 / 0.30 = 27.001, printed 27.00, in both (the
#     session computed 8.10029995 / 0.30 = 27.0009998 and judged it otherwise than its saved input);
#   the limit-load method (EN 1996-3, Annex C with DIN EN 1996-3/NA; no buckling length, so the
#   method judges the wall): N_lim,d = ρ_e h h_e² / (β t) with ρ_e = 18 kN/m³, β = 20, checked
#   against N_Ed,inf at mid-backfill (the head load 60 kN/m and the wall's weight 18 t z above it);
#   its conditions h ≤ 2.60 m, t ≥ 24 cm and q_A ≤ 5 kN/m² are checked within 1 mm, 0.001 cm and
#   0.001 kN/m², and the values typed lie beyond those margins, the values kept on them:
#   w3_typed_height: h typed 2.601000001 m, kept 2.601 (a = 0.601, h_e = 2.0 m): N_lim,d = 18 ·
#     2.601 · 2.0² / (20 · 0.30) = 31.21 kN/m, N_Ed,inf = 60 + 18 · 0.30 · 1.60 = 68.64 kN/m,
#     U = 31.21 / 68.64 = 0.455;
#   w3_typed_thickness: t typed 23.9989996 cm, kept 23.999: N_lim,d = 18 · 2.5 · 2.0² / (20 ·
#     0.23999) = 37.50 kN/m, N_Ed,inf = 60 + 18 · 0.23999 · 1.50 = 66.48 kN/m, U = 0.564;
#   w3_typed_surcharge: an unbounded variable surcharge added to the file (5 kN/m²) and typed
#     5.0010004 on the load sheet, kept 5.001: N_lim,d = 18 · 2.5 · 2.0² / (20 · 0.30) = 30.00
#     kN/m, N_Ed,inf = 60 + 18 · 0.30 · 1.50 = 68.10 kN/m, U = 0.441.
#   (Before, each session's report judged the value as typed: "λ = 27.00" proven against 27.00 >
#   27 after reopening, and "h = 2.60 m > 2.60 m", "d = 24.0 cm < 24 cm", "qA = 5.00 kN/m2 > 5
#   kN/m2" refusing the method against its U after reopening.)
one_report_case() {
  one_input() {
    local name=$1 wall=$2 program=$3 edits=${4//;/$'\n'} texts=$5 run_name text
    mkdir -p "$tmp/$name.input"
    cp "$src/examples/$wall/${wall}_01.TXT" "$tmp/$name.input/"
    if [ -n "$program" ]; then
      awk "$program" "$src/examples/$wall/${wall}_01.INP" >"$tmp/$name.input/${wall}_01.INP"
      cmp -s "$src/examples/$wall/${wall}_01.INP" "$tmp/$name.input/${wall}_01.INP" && fail "$name: the input was not changed"
    else
      cp "$src/examples/$wall/${wall}_01.INP" "$tmp/$name.input/"
    fi
    for run_name in shown printed saved fresh; do
      mkdir -p "$tmp/$name.$run_name"
      cp "$tmp/$name.input/"* "$tmp/$name.$run_name/"
    done
    run "$name.shown" "$wall" "$edits
press 5
press 8
$DISCARD
press 2"
    expect_code 0 "$name: computed, not saved" "$name.shown"
    run "$name.printed" "$wall" "$edits
press 6
press 8
$DISCARD
press 2"
    expect_code 0 "$name: printed, not saved" "$name.printed"
    run "$name.saved" "$wall" "$edits
press 8
press 2"
    expect_code 1 "$name: saved" "$name.saved"
    cp "$tmp/$name.saved/${wall}_01.INP" "$tmp/$name.fresh/"
    run "$name.fresh" "$wall" "press 5
press 8
$DISCARD
press 2"
    expect_code 0 "$name: the saved input computed" "$name.fresh"
    report_text "$name.fresh" "$wall"
    for run_name in shown printed; do
      expect_not_in "$tmp/$name.$run_name.log" "unused"
      if ! cmp -s "$tmp/$name.$run_name/${wall}_01.ZEV" "$tmp/$name.fresh/${wall}_01.ZEV"; then
        report_text "$name.$run_name" "$wall"
        fail "$name: the report $run_name is not the report of the saved input opened again"
        diff "$tmp/$name.$run_name.txt" "$tmp/$name.fresh.txt" | head -20 | sed 's/^/    /'
      fi
    done
    while IFS= read -r text; do
      [ -z "$text" ] || expect_in "$tmp/$name.fresh.txt" "$text"
    done <<<"${texts//;/$'\n'}"
  }
  while IFS='|' read -r name wall program edits texts; do
    side_by_side one_input "$name" "$wall" "$program" "$edits" "$texts"
  done <<'CASES'
w3_din|W3||click 470 75|Bemessung nach DIN 1053-100; ---      ---  5.00  0.85 1.500  2.83 ;Materialsicherheitsbeiwert: γM = 1.50
w3_din_and_back|W3||click 470 75;click 470 92| ---      ---  5.00  0.85 1.500  2.83 ;Materialsicherheitsbeiwert: γM = 1.50
w3_file_din_to_en|W3|NR == 29 && $0 == " 2 0" { $0 = " 1 0" } { print }|click 470 92| ---      ---  5.00  0.85 1.500  2.83 ;Materialsicherheitsbeiwert: γM = 1.50
w2_masonry_din|W2||click 48 92;click 470 75|Bemessung nach DIN 1053-100;  7.50  0.85 1.500  4.25 ;Materialsicherheitsbeiwert: γM = 1.50
w3_concrete|W3||click 48 75|Kelleraußenwand aus Stahlbeton
w3_concrete_and_back_din|W3||click 48 75;click 48 92;click 470 75| ---      ---  5.00  0.85 1.500  2.83 ;Materialsicherheitsbeiwert: γM = 1.50
w1_masonry|W1||click 48 92|Bemessung nach DIN 1053-100;Materialsicherheitsbeiwert: γM = 1.50
w1_en_1992|W1||click 470 92|Kelleraußenwand aus Stahlbeton
w3_height_and_back|W3||click 215 236;type 3.0;click 215 236;type 2.5|Wandhöhe
w3_typed_buckling_length|W3||click 255 276;type 0.05;click 255 516;type 8.10029995|Schlankheit λ = 27.00
w3_typed_height|W3||click 255 516;type 0;click 215 236;type 2.601000001|Wandhöhe h = 2.601 m;NEd,inf = 68.64 kN/m  >  Nlim,d = 31.21 kN/m;maximale Ausnutzung U = 0.455  <  1  ⇒  Standsicherheit gewährleistet
w3_typed_thickness|W3||click 255 516;type 0;click 457 362;type 23.9989996|NEd,inf = 66.48 kN/m  >  Nlim,d = 37.50 kN/m;maximale Ausnutzung U = 0.564  <  1  ⇒  Standsicherheit gewährleistet
w3_typed_surcharge|W3|NR == 5 && $0 == " 0" { print " 1"; print " Verkehr 3 1 0.000000"; next } prev == " 2.500000 1 0 2 2" && $0 == "" { $0 = " 0.000000 -1.000000 5.000000" } { prev = $0; print }|click 255 516;type 0;press 1;press 10001;click 600 421;type 5.0010004;key Esc;press 2|qA = 5.00 kN/m2;NEd,inf = 68.10 kN/m  >  Nlim,d = 30.00 kN/m;maximale Ausnutzung U = 0.441  <  1  ⇒  Standsicherheit gewährleistet
CASES
  all_done
}

case $case_name in
  one_report) one_report_case ;;
  w1_loads | w1_design)
    # W1: DIN 1045-1, h = 2.75 m, 30 cm, 0.30 m above the backfill (backfill 2.45 m); layer 1
    # 1.20 m, φ = 32.5°, γ = 18; layer 2 φ = 30°, γ = 19, γ' = 11, c = 2 kN/m²; water 1.60 m
    # below ground; surcharge 5 kN/m² (variable, unbounded); head load 35 kN/m.
    #  σv: 18·1.2 = 21.6 at 1.2 m; 21.6 + 19·0.4 = 29.2 at 1.6 m; 29.2 + 11·0.85 = 38.55 at 2.45 m
    #  e (soil): 0 → 0.35667·21.6 = 7.704 (layer 1); layer 2: 0.5 (0.27938 σv − 2·0.92160)
    #    + 0.5·0.5 σv: 7.496 at 1.2 m, 10.457 at 1.6 m, 14.101 at 2.45 m
    #  Eh (soil) = 7.704·1.2/2 + (7.496 + 10.457)/2·0.4 + (10.457 + 14.101)/2·0.85 = 18.65 kN/m
    #  water 0 → 8.5 kN/m² over 0.85 m: 8.5·0.85/2 = 3.61 kN/m; permanent Eh = 22.26 kN/m
    #  surcharge 5·0.35667 = 1.783 (layer 1), 5·0.38969 = 1.948 (layer 2) kN/m²:
    #    Eh = 1.783·1.2 + 1.948·1.25 = 4.58 kN/m
    #  M_foot (L = 2.75, load from x = 0.30): soil 6.969, water 0.801, surcharge 1.723 kNm/m
    #    → MEd = 1.35 (6.969 + 0.801) + 1.5·1.723 = 13.07 kNm/m
    #  vertical earth pressure: layer 1 0.5·0.25064·σv·tan 21.667° (0 → 1.072 kN/m²), layer 2
    #    0.5 (0.27938 σv − 1.843)·tan 20° (0.763 → 1.625 kN/m²): V_perm = 2.21 kN/m;
    #    surcharge 0.5 (1.253·tan 21.667°·1.2 + 1.397·tan 20°·1.25) = 0.62 kN/m
    #  reactions g: ∫q = 22.26, ∫q (L − x) = 16.60 → A = (16.60 − 7.770)/2.75 = 3.21, B = 19.05,
    #    Bz = 55.63 + 2.21 = 57.83, M_B = 7.77;  p: ∫q = 4.58, ∫q (L − x) = 5.481
    #    → A = (5.481 − 1.723)/2.75 = 1.37, B = 3.21, Bz = 0.62, M_B = 1.72
    #  G = 35 + 25·0.30·2.75 = 55.63 kN/m;  d = 25 cm, d − h/2 = 0.10 m:
    #    NEd = 1.0·55.63 + 1.35·2.21 + 1.5·0.62 = 59.53: MEds = 19.03 kNm/m, εc = 1.367 ‰,
    #      z = 0.2454 m, Fc = 77.55 kN/m → As = (77.55 − 59.53)/45.652 = 0.39 cm²/m
    #    NEd = 1.35·55.63 + 1.35·2.21 + 1.5·0.62 = 79.00: MEds = 20.97 kNm/m, εc = 1.452 ‰,
    #      z = 0.2451 m, Fc = 85.59 kN/m → As = (85.59 − 79.00)/45.652 = 0.14 cm²/m
    #    on the soil side (außen) at the foot.
    sample w1 W1
    cp "$tmp/w1/W1_01.INP" "$tmp/w1.before"
    run w1 W1 "$COMPUTE_PRINT_DISCARD"
    expect_code 0 "W1 computed, printed, not saved" w1
    report_text w1 W1
    if [ "$case_name" = w1_loads ]; then
      check "$tmp/w1.txt" "W1 permanent earth and water pressure Eh" "Zusammenstellung der Flächenlasten" "Eh" 22.26 2
      check "$tmp/w1.txt" "W1 permanent vertical earth pressure Ev" "Zusammenstellung der Flächenlasten" "Ev" 2.21 2
      check "$tmp/w1.txt" "W1 variable earth pressure Eh" "veränderlich wirkender resultierender Erddruck" "Eh" 4.58 2
      check "$tmp/w1.txt" "W1 variable vertical earth pressure Ev" "veränderlich wirkender resultierender Erddruck" "Ev" 0.62 2
      reactions "$tmp/w1.txt" W1 g 3.21 19.05 57.83 7.77
      reactions "$tmp/w1.txt" W1 p 1.37 3.21 0.62 1.72
    else
      check_bending "$tmp/w1.txt" "W1 foot moment MEd" "MEd" 13.07
      check_design "$tmp/w1.txt" "W1 foot, outside" 59.53 0.39 79.00 0.14
    fi
    same_bytes "$tmp/w1.before" "$tmp/w1/W1_01.INP" "W1"
    ;;
  w2_loads | w2_design)
    # W2: EN 1992-1-1 with "Deutschland", h = 2.60 m, 25 cm, 0.20 m above the backfill
    # (backfill 2.40 m); one layer φ = 32.5°, γ = 19, γ' = 11; water 1.40 m below ground
    # (1.00 m head at the foot); surcharge 10 kN/m² (variable, unbounded); head load 45 kN/m.
    #  σv: 19·1.4 = 26.6 at 1.4 m; 26.6 + 11·1.0 = 37.6 at 2.4 m
    #  Eh (soil) = 0.35667 (19·1.4²/2 + 26.6·1.0 + 11·1.0²/2) = 0.35667·50.72 = 18.09 kN/m
    #  water: 10·1.0²/2 = 5.00 kN/m; permanent Eh = 23.09 kN/m
    #  surcharge 0.35667·10 = 3.567 kN/m² → Eh = 3.567·2.4 = 8.56 kN/m
    #  M_foot (L = 2.60, load from x = 0.20): soil 6.451, water 1.223 kNm/m; surcharge
    #    3.567/(2·2.6²) (2.6⁴/4 − 0.2²·2.6²/2 + 0.2⁴/4) = 2.978 kNm/m
    #    → MEd = 1.35 (6.451 + 1.223) + 1.5·2.978 = 14.83 kNm/m
    #  vertical earth pressure: 0.5·0.25064·tan 21.667°·50.72 = 2.53 kN/m; surcharge
    #    0.5·2.506·tan 21.667°·2.4 = 1.19 kN/m
    #  reactions g: ∫q = 23.09, ∫q (L − x) = 16.80 → A = (16.80 − 7.674)/2.6 = 3.51, B = 19.58,
    #    Bz = 61.25 + 2.53 = 63.78, M_B = 7.67;  p: ∫q = 8.56, ∫q (L − x) = 3.567·2.4²/2 = 10.27
    #    → A = (10.27 − 2.978)/2.6 = 2.81, B = 5.75, Bz = 1.19 (printed 1.20: the row p
    #    is the difference of the rounded reactions g + p and g), M_B = 2.98
    #  G = 45 + 25·0.25·2.60 = 61.25 kN/m;  d = 20 cm, d − h/2 = 0.075 m:
    #    NEd = 1.0·61.25 + 1.35·2.53 + 1.5·1.19 = 66.45: MEds = 19.81 kNm/m, εc = 1.872 ‰,
    #      z = 0.1948 m, Fc = 101.69 kN/m → As = (101.69 − 66.45)/45.652 = 0.77 cm²/m
    #    NEd = 1.35·61.25 + 1.35·2.53 + 1.5·1.19 = 87.89: MEds = 21.42 kNm/m, εc = 1.977 ‰,
    #      z = 0.1945 m, Fc = 110.12 kN/m → As = (110.12 − 87.89)/45.652 = 0.49 cm²/m
    #    on the soil side (außen) at the foot.
    sample w2 W2
    cp "$tmp/w2/W2_01.INP" "$tmp/w2.before"
    run w2 W2 "$COMPUTE_PRINT_DISCARD"
    expect_code 0 "W2 computed, printed, not saved" w2
    report_text w2 W2
    expect_in "$tmp/w2.txt" "NA: Deutschland"
    if [ "$case_name" = w2_loads ]; then
      check "$tmp/w2.txt" "W2 permanent earth and water pressure Eh" "Zusammenstellung der Flächenlasten" "Eh" 23.09 2
      check "$tmp/w2.txt" "W2 permanent vertical earth pressure Ev" "Zusammenstellung der Flächenlasten" "Ev" 2.53 2
      check "$tmp/w2.txt" "W2 variable earth pressure Eh" "veränderlich wirkender resultierender Erddruck" "Eh" 8.56 2
      check "$tmp/w2.txt" "W2 variable vertical earth pressure Ev" "veränderlich wirkender resultierender Erddruck" "Ev" 1.19 2
      reactions "$tmp/w2.txt" W2 g 3.51 19.58 63.78 7.67
      reactions "$tmp/w2.txt" W2 p 2.81 5.75 1.20 2.98
    else
      check_bending "$tmp/w2.txt" "W2 foot moment MEd" "MEd" 14.83
      check_design "$tmp/w2.txt" "W2 foot, outside" 66.45 0.77 87.89 0.49
    fi
    same_bytes "$tmp/w2.before" "$tmp/w2/W2_01.INP" "W2"
    ;;
  w3_loads | w3_design)
    # W3: EN 1996 with "Deutschland", h = 2.50 m, d = 30 cm, backfill hA = 2.00 m, hinged at
    # head and foot; one layer φ = 30°, γ = 18, no water, no surcharge; head load 60 kN/m;
    # masonry fk = 5.0 N/mm², unit weight 18 kN/m³.
    #  Eh (soil) = 0.38969·18·2.0²/2 = 14.03 kN/m (no water, no surcharge: the permanent
    #    resultant); a triangle from x = 0.5 to 2.5 m on the hinged strip, L = 2.5:
    #    A = 14.03·(2.0/3)/2.5 = 3.74, B = 14.03 − 3.74 = 10.29, M_B = 0;
    #    Bz = 60 + 18·0.30·2.5 + 0.5·0.27938·18·tan 20°·2.0²/2 = 73.50 + 1.83 = 75.33
    #  (the limit-load check leaves the earth-pressure load cases out, so V does not enter N)
    #  Limit-load check of basement walls (EN 1996-3 with the German annex: the annex's simplified
    #  rules, preconditions h ≤ 2.60 m, d ≥ 24 cm, hA ≤ 1.15 h all met) in the middle of the
    #  backfill height, z = (h + a)/2 = 1.50 m below the head (1.00 m below ground); the
    #  earth-pressure load cases stay out of this check:
    #    NEd,inf = 1.0 (60 + 18·0.30·1.50) = 68.10 kN/m;  NEd,sup = 1.35·68.10 = 91.94 kN/m
    #    Nlim,d = k γ h hA²/(7.8 d) = 0.39·18·2.5·2.0²/(7.8·0.30) = 30.00 kN/m  ≤ NEd,inf
    #      (DIN EN 1996-3/NA, NCI to Annex C: k the coefficient of the earth pressure on the
    #      wall, Kmix = 0.38969 of the backfill, at least the masonry options' k_gh = 0.39)
    #    fd = η fk/γM = 0.85·5.0/1.5 = 2.833 N/mm²;  NRd = 0.33 fd d = 330·0.30·2.833 = 280.50 kN/m
    #    U = max(NEd,sup/NRd, Nlim,d/NEd,inf) = max(91.94/280.50 = 0.328, 30.00/68.10 = 0.441)
    sample w3 W3
    cp "$tmp/w3/W3_01.INP" "$tmp/w3.before"
    run w3 W3 "$COMPUTE_PRINT_DISCARD"
    expect_code 0 "W3 computed, printed, not saved" w3
    report_text w3 W3
    if [ "$case_name" = w3_loads ]; then
      check "$tmp/w3.txt" "W3 earth pressure resultant Eh" "Zusammenstellung der Flächenlasten" "Eh" 14.03 2
      check "$tmp/w3.txt" "W3 vertical earth pressure Ev" "Zusammenstellung der Flächenlasten" "Ev" 1.83 2
      reactions "$tmp/w3.txt" W3 g 3.74 10.29 75.33 0.00
    else
      heading="Grenzlastnachweis in Mitte der Anschütthöhe"
      check "$tmp/w3.txt" "W3 minimum normal force" "$heading" "NEd,inf" 68.10 2
      check "$tmp/w3.txt" "W3 arch-model limit" "$heading" "Nlim,d" 30.00 2
      check "$tmp/w3.txt" "W3 maximum normal force" "$heading" "NEd,sup" 91.94 2
      check "$tmp/w3.txt" "W3 resistance" "$heading" "NRd" 280.50 2
      check "$tmp/w3.txt" "W3 limit-load utilisation" "$heading" "Ausnutzung U" 0.441 3
    fi
    same_bytes "$tmp/w3.before" "$tmp/w3/W3_01.INP" "W3"
    ;;
  unchanged)
    # Computing, viewing and printing never touch the input file: left without saving it is
    # byte-identical for every sample wall. A save without a calculation writes the walls that
    # this program's writer wrote (W2, W3) back byte for byte. A save after a calculation stores
    # the calculation's completions of the soil profile (the first layer cut to the backfill
    # height, the surcharge items, the depth range); saved once more after another calculation
    # the file stays as it is (nothing drifts from run to run). Each run leaves a report.
    for wall in W1 W2 W3 W4; do
      name=discard_$wall
      sample "$name" "$wall"
      run "$name" "$wall" "$COMPUTE_PRINT_DISCARD"
      expect_code 0 "$wall computed, not saved" "$name"
      same_bytes "$src/examples/$wall/${wall}_01.INP" "$tmp/$name/${wall}_01.INP" "$wall (not saved)"
      [ -s "$tmp/$name/${wall}_01.ZEV" ] || fail "$wall: no report"
      expect_not_in "$tmp/$name.log" "unused"
      [ ! -e "$tmp/$name/${wall}_01.INP.tmp" ] || fail "$wall: temporary input file left"
    done
    for wall in W2 W3; do
      name=save_$wall
      sample "$name" "$wall"
      run "$name" "$wall" "press 8
press 2"
      expect_code 1 "$wall saved" "$name"
      same_bytes "$src/examples/$wall/${wall}_01.INP" "$tmp/$name/${wall}_01.INP" "$wall (saved)"
      [ -s "$tmp/$name/${wall}_01.ZEV" ] || fail "$wall: no report after the save"
      name=twice_$wall
      sample "$name" "$wall"
      run "$name" "$wall" "$COMPUTE_PRINT_SAVE"
      expect_code 1 "$wall computed and saved" "$name"
      cp "$tmp/$name/${wall}_01.INP" "$tmp/$name.first"
      run "$name" "$wall" "$COMPUTE_PRINT_SAVE"
      expect_code 1 "$wall computed and saved again" "$name"
      expect_not_in "$tmp/$name.log" "Lesefehler"
      same_bytes "$tmp/$name.first" "$tmp/$name/${wall}_01.INP" "$wall (computed and saved twice)"
    done
    ;;
  discarded_edits)
    EUROCODE="click 470 92"  # main sheet: radio "Eurocode 2"
    sample edited W1
    run edited W1 "$EUROCODE
$COMPUTE_PRINT_DISCARD"
    expect_code 0 "edited, computed, printed, not saved" edited
    same_bytes "$src/examples/W1/W1_01.INP" "$tmp/edited/W1_01.INP" "W1 (edited, not saved)"
    [ -s "$tmp/edited/W1_01.ZEV" ] || fail "edited: no report"
    expect_in "$tmp/edited.log" "message: Hinweis"
    expect_in "$tmp/edited.log" "Beendet ohne zu speichern."
    expect_in "$tmp/edited.log" "Der Bericht W1_01.ZEV (und sein PDF, wenn gedruckt wurde) zeigt die Eingaben"
    expect_in "$tmp/edited.log" "W1_01.INP, die unver"
    # A new wall, never saved (no input file): the box names no input file that would stay
    # unchanged, it says that there is none.
    mkdir -p "$tmp/neu"
    run neu NEU "$COMPUTE_PRINT_DISCARD"
    expect_code 0 "new wall computed, printed, not saved" neu
    [ -s "$tmp/neu/NEU_01.ZEV" ] || fail "new wall: no report"
    [ ! -e "$tmp/neu/NEU_01.INP" ] || fail "new wall: an input file was written"
    expect_in "$tmp/neu.log" "Beendet ohne zu speichern."
    expect_in "$tmp/neu.log" "Der Bericht NEU_01.ZEV (und sein PDF, wenn gedruckt wurde) zeigt die Eingaben"
    expect_in "$tmp/neu.log" "Die Wand wurde nie gespeichert"
    expect_not_in "$tmp/neu.log" "NEU_01.INP"
    expect_not_in "$tmp/neu.log" "unverändert"
    sample plain W1
    run plain W1 "$COMPUTE_PRINT_DISCARD"
    expect_code 0 "computed, printed, not saved" plain
    expect_in "$tmp/plain.log" "Beendet ohne zu speichern."
    sample nothing W1
    run nothing W1 "$EUROCODE
press 8
$DISCARD
press 2"
    expect_code 0 "edited, not computed, not saved" nothing
    expect_not_in "$tmp/nothing.log" "Beendet ohne zu speichern."
    ;;
  new_wall)
    # A new wall (no input file) computed and printed before it is ever saved is designed with
    # the options the product completes (the wall's "Mindestbewehrung für Wände"), as the same
    # new wall saved first: both reports are the same text.
    # The new wall: 2.75 m, 24 cm, C20/25, B500A, axis distances 5 cm (d = 19 cm); at the foot
    # the outer face is stretched (N_Ed = -19.66 kN/m, M_Ed = -26.14 kNm/m).
    #  wall minimum (DIN 1045-1, 13.7.1 (3)): As,v,min = 0.0015 Ac = 0.0015 · 24 · 100 = 3.60 cm²/m,
    #    half on each face: 1.80 cm²/m (|N_Ed| = 19.66 < 0.3 fcd Ac = 0.3 · 11.33 · 0.24 · 1000 =
    #    816 kN/m: not doubled);
    #  robustness (13.1.1 (1)) on the stretched outer face: Mcr = fctm W = 2.2104 · 1.0 · 0.24²/6
    #    = 0.02122 MNm/m (fctm = 0.30 · 20^(2/3), Table 9), As = Mcr/(fyk · 0.9 d)
    #    = 0.02122/(500 · 0.171) = 2.48 cm²/m (Table 9's rounded 2.2 would give 2.47);
    #  the inner face takes the wall minimum 1.80 (its robustness needs tension there).
    mkdir -p "$tmp/neu" "$tmp/gespeichert"
    run neu NEU "$COMPUTE_PRINT_DISCARD"
    expect_code 0 "new wall computed, printed, not saved" neu
    [ ! -e "$tmp/neu/NEU_01.INP" ] || fail "new wall: an input file was written"
    report_text neu NEU
    expect_in "$tmp/neu.txt" "Mindestbewehrung für Wände"
    expect_not_in "$tmp/neu.txt" "Mindestbewehrung für Platten bzw. Wände"
    sed -n '/Nachweise am Wandfuß/,/Querkraftbemessung/p' "$tmp/neu.txt" >"$tmp/neu.fuss"
    expect_in "$tmp/neu.fuss" "min Asbi = 1.80 cm2/m (Wand)"
    expect_in "$tmp/neu.fuss" "min Asba = 2.48 cm2/m (Robustheit)"
    run gespeichert NEU "press 8
press 2"
    expect_code 1 "new wall saved" gespeichert
    report_text gespeichert NEU
    cmp -s "$tmp/neu.txt" "$tmp/gespeichert.txt" || {
      fail "the new wall's report differs from the report of the same wall saved"
      diff "$tmp/gespeichert.txt" "$tmp/neu.txt" | head -40 | sed 's/^/    /'
    }
    ;;
  damaged)
    # A damaged input file (cut off inside the soil-profile block, or a number field holding
    # a word): "Lesefehler !!!" once with the field the reader could not take, exit code 0, no
    # sheet, no report, the bytes as they were.
    # A file of data version 999 (newer than this program's 18) is refused too: its layout is
    # unknown here.
    # A soil block holding a cohesion or a minimum earth pressure of 1e300 (beyond any stored
    # quantity, as the other blocks' readers refuse it) is refused as damaged, by its block and
    # line. W2 with "1" in place of "18" in its version line: the groups of versions 2 to 18
    # follow the end of version 1's layout, so the version line is damaged and is named with
    # the version read (read as version 1, the surcharge's 10 kN/m² would have become 0).
    names="cut word newer cohesion minimum version"
    for name in $names; do
      mkdir -p "$tmp/$name"
      cp "$src/examples/W2/W2_01.TXT" "$tmp/$name/"
    done
    head -c 700 "$src/examples/W2/W2_01.INP" >"$tmp/cut/W2_01.INP"
    sed '2s/^ 2\.600000 / zwei /' "$src/examples/W2/W2_01.INP" >"$tmp/word/W2_01.INP"
    sed '1s/^ 18$/ 999/' "$src/examples/W2/W2_01.INP" >"$tmp/newer/W2_01.INP"
    sed 's/^\( 2  1\.000000e+02  3\.250000e+01  1\.900000e+01  1\.100000e+01  \)0\.000000e+00 /\11.000000e+300 /' \
      "$src/examples/W2/W2_01.INP" >"$tmp/cohesion/W2_01.INP"
    sed 's/^\( 1\.400000e+00  0  5\.000000e-01  1  1\.000000e+00  1\.000000e+00  \)-1\.000000e+00 /\11.000000e+300 /' \
      "$src/examples/W2/W2_01.INP" >"$tmp/minimum/W2_01.INP"
    sed '1s/^ 18$/ 1/' "$src/examples/W2/W2_01.INP" >"$tmp/version/W2_01.INP"
    for name in cohesion minimum version; do
      cmp -s "$src/examples/W2/W2_01.INP" "$tmp/$name/W2_01.INP" && fail "$name: the input was not changed"
    done
    for name in $names; do
      cp "$tmp/$name/W2_01.INP" "$tmp/$name.before"
      run "$name" W2 "$COMPUTE_PRINT_SAVE"
      expect_code 0 "$name input file" "$name"
      expect_count "$tmp/$name.log" "Lesefehler !!!" 1
      same_bytes "$tmp/$name.before" "$tmp/$name/W2_01.INP" "$name"
      [ ! -e "$tmp/$name/W2_01.ZEV" ] || fail "$name: a report was written for an unreadable wall"
      expect_not_in "$tmp/$name.log" "BEARBEITUNG BEENDEN"
    done
    expect_in "$tmp/cut.log" "unlesbarer oder unzulässiger Wert: Bodenprofil"
    expect_in "$tmp/word.log" "unlesbarer oder unzulässiger Wert: Wandhöhe"
    expect_in "$tmp/word.log" "Datei W2_01.INP, Zeile 2"
    expect_in "$tmp/newer.log" "unlesbarer oder unzulässiger Wert: Datenversion (erste Zeile)"
    expect_in "$tmp/newer.log" "Datei W2_01.INP, Zeile 1"
    expect_in "$tmp/cohesion.log" "unlesbarer oder unzulässiger Wert: Bodenprofil"
    expect_in "$tmp/cohesion.log" "Datei W2_01.INP, Zeile 24"
    expect_in "$tmp/minimum.log" "unlesbarer oder unzulässiger Wert: Bodenprofil"
    expect_in "$tmp/minimum.log" "Datei W2_01.INP, Zeile 28"
    expect_in "$tmp/version.log" "unlesbarer oder unzulässiger Wert: Datenversion (erste Zeile) = 1: nach den Werten dieser Version folgen weitere Werte"
    expect_in "$tmp/version.log" "Datei W2_01.INP, Zeile 1"
    # W1 likewise (read as version 1, its surcharge of 5 kN/m² would have become 0, and
    # "speichern" would have stored version 18 with 0).
    sample version1 W1
    sed -i '1s/^ 18$/ 1/' "$tmp/version1/W1_01.INP"
    [ "$(head -n 1 "$tmp/version1/W1_01.INP")" = " 1" ] || fail "W1: the version line was not changed"
    cp "$tmp/version1/W1_01.INP" "$tmp/version1.before"
    run version1 W1 "$COMPUTE_PRINT_SAVE"
    expect_code 0 "W1 of version line 1" version1
    expect_count "$tmp/version1.log" "Lesefehler !!!" 1
    expect_in "$tmp/version1.log" "unlesbarer oder unzulässiger Wert: Datenversion (erste Zeile) = 1: nach den Werten dieser Version folgen weitere Werte"
    expect_in "$tmp/version1.log" "Datei W1_01.INP, Zeile 1"
    same_bytes "$tmp/version1.before" "$tmp/version1/W1_01.INP" "W1 of version line 1"
    [ ! -e "$tmp/version1/W1_01.ZEV" ] || fail "W1 of version line 1: a report was written"
    # W1's soil block as its wall data do not declare it. With a record of 0.20 m φ 27.5° γ 17
    # between its first layer (cut to 0.05 m) and its second: the wall declares two layers that
    # end 0.25 m deep, where the earth pressure would take the third record down to the foot
    # (2.45 m) and page 1 print the second; with its second record left out: one record of the
    # two declared. Each refused at the soil block's first line, naming the count and, for the
    # first, where the declared layers end; no report, the file untouched.
    for name in layers fewer; do
      sample $name W1
      awk -v fall=$name 'index($0, " 2  1.200000e+00 ") == 1 {
            rest = substr($0, 17)
            if (fall == "fewer") { print " 1  1.200000e+00" rest; weg = 1; next }
            print " 3  5.000000e-02" rest
            print " 2.000000e-01  2.750000e+01  1.700000e+01" substr(rest, 29)
            next }
          weg { weg = 0; next }
          { print }' "$src/examples/W1/W1_01.INP" >"$tmp/$name/W1_01.INP"
      cmp -s "$src/examples/W1/W1_01.INP" "$tmp/$name/W1_01.INP" && fail "$name: the input was not changed"
      cp "$tmp/$name/W1_01.INP" "$tmp/$name.before"
      run $name W1 "$COMPUTE_PRINT_SAVE"
      expect_code 0 "W1 with its soil block changed ($name)" $name
      expect_count "$tmp/$name.log" "Lesefehler !!!" 1
      expect_in "$tmp/$name.log" "Datei W1_01.INP, Zeile 9"
      same_bytes "$tmp/$name.before" "$tmp/$name/W1_01.INP" "W1 with its soil block changed ($name)"
      [ ! -e "$tmp/$name/W1_01.ZEV" ] || fail "$name: a report was written for a refused soil block"
    done
    grep -q '^ 3  5\.000000e-02  3\.250000e+01  1\.800000e+01 ' "$tmp/layers/W1_01.INP" &&
      grep -q '^ 2\.000000e-01  2\.750000e+01  1\.700000e+01  1\.000000e+01  0\.000000e+00 ' "$tmp/layers/W1_01.INP" ||
      fail "layers: the third record was not made"
    expect_in "$tmp/layers.log" "unlesbarer oder unzulässiger Wert: Bodenprofil (Bodenkennwerte) = 3 Schichten: die 2 angegebenen enden bei z = 0.25 m über dem Wandfuß (z = 2.45 m)"
    expect_in "$tmp/fewer.log" "unlesbarer oder unzulässiger Wert: Bodenprofil (Bodenkennwerte) = 1 Schicht, angegeben sind 2 (Oberste Schicht / Weitere Schicht)"
    # Control bytes in a surcharge's name (an ESC sequence, 0x01, 0x7F) are blanks once the file
    # is read: none reaches the report; the file, not saved, keeps its bytes.
    sample ctrl W2
    sed -i 's/^ Baustelle 3 1 / \x1b[2J\x01B\x7fX 3 1 /' "$tmp/ctrl/W2_01.INP"
    grep -q $'\x1b' "$tmp/ctrl/W2_01.INP" || fail "control bytes: the name was not changed"
    cp "$tmp/ctrl/W2_01.INP" "$tmp/ctrl.before"
    run ctrl W2 "$COMPUTE_PRINT_DISCARD"
    expect_code 0 "control bytes in a name, not saved" ctrl
    LC_ALL=C grep -q $'[\x01-\x08\x0b\x0c\x0e-\x1f\x7f]' "$tmp/ctrl/W2_01.ZEV" && fail "control bytes: a control byte in the report"
    report_text ctrl W2
    expect_in "$tmp/ctrl.txt" "[2J B X"
    same_bytes "$tmp/ctrl.before" "$tmp/ctrl/W2_01.INP" "control bytes"
    ;;
  missing_nad)
    # W2 naming the set "Atlantis", which does not exist: the warning sheet before the main
    # sheet says so, OK keeps "Deutschland"; the report is computed under "Deutschland" and
    # says so; the input file, not saved, keeps its bytes (and the name "Atlantis").
    mkdir -p "$tmp/atlantis"
    cp "$src/examples/W2/W2_01.TXT" "$tmp/atlantis/"
    awk '{ line[NR] = $0 }
      END { for (i = 1; i <= NR; ++i) {
              if (i > 1 && line[i - 1] == "ACTIV_NADNAME") line[i] = "\xaeAtlantis\xaf"
              print line[i] } }' "$src/examples/W2/W2_01.INP" >"$tmp/atlantis/W2_01.INP"
    cp "$tmp/atlantis/W2_01.INP" "$tmp/atlantis.before"
    run atlantis W2 "press 2
$COMPUTE_PRINT_DISCARD"
    expect_code 0 "missing set, not saved" atlantis
    expect_in "$tmp/atlantis.log" "sheet \"Warnung\" shown"
    expect_in "$tmp/atlantis.log" "national-annex set \"Atlantis\" not found, \"Deutschland\" used instead"
    report_text atlantis W2
    expect_in "$tmp/atlantis.txt" "NA: Deutschland"
    expect_not_in "$tmp/atlantis.txt" "Atlantis"
    same_bytes "$tmp/atlantis.before" "$tmp/atlantis/W2_01.INP" "missing set"
    ;;
  not_designable)
    # W2 with a unit weight under water (21 kN/m³) above the unit weight (19 kN/m³): the data
    # check of the calculation refuses the wall. "Datenfehler !!!" for each calculation, and
    # the report opens with the refusal (field, value, bound) right under the title, then the
    # page head (sketch, dimensions) without any result or empty result line; the input file
    # keeps its bytes.
    mkdir -p "$tmp/bad"
    cp "$src/examples/W2/W2_01.TXT" "$tmp/bad/"
    sed 's/^\( [0-9]  1\.000000e+02  3\.250000e+01  1\.900000e+01  \)1\.100000e+01/\12.100000e+01/' \
      "$src/examples/W2/W2_01.INP" >"$tmp/bad/W2_01.INP"
    cmp -s "$src/examples/W2/W2_01.INP" "$tmp/bad/W2_01.INP" && fail "the layer line was not changed"
    cp "$tmp/bad/W2_01.INP" "$tmp/bad.before"
    run bad W2 "$COMPUTE_PRINT_DISCARD"
    expect_code 0 "refused wall, not saved" bad
    expect_count "$tmp/bad.log" "Datenfehler !!!" 2
    # The print's box says that the PDF holds the refusal only, not results.
    expect_in "$tmp/bad.log" "message: Kein Drucker angegeben (QWT_PRINTER)."
    expect_in "$tmp/bad.log" "Die Gründe der abgelehnten Berechnung (keine Ergebnisse) stehen als PDF in"
    expect_not_in "$tmp/bad.log" "Die Ergebnisse stehen als PDF in"
    report_text bad W2
    expect_in "$tmp/bad.txt" "Kelleraußenwand aus Stahlbeton"
    # title, subtitle, then the refusal
    [ "$(sed -n 4,5p "$tmp/bad.txt")" = "Datenfehler !!!
Wichte unter Wasser γ' (Schicht 1) = 21.00 kN/m³: größer als die Bodenwichte γ = 19.00 kN/m³" ] ||
      fail "the report does not open with the refusal: $(sed -n 1,6p "$tmp/bad.txt")"
    expect_count "$tmp/bad.txt" "Datenfehler !!!" 1
    ! grep -qxE ' ?(Beton|Bewehrung) *' "$tmp/bad.txt" || fail "empty material lines in the refused report"
    expect_in "$tmp/bad.txt" "Wandabmessungen"
    expect_not_in "$tmp/bad.txt" "Erddruckkraft"
    expect_not_in "$tmp/bad.txt" "Biegebemessung"
    # the head keeps the wall's sketch as entered (its scale line belongs to the sketch)
    expect_in "$tmp/bad.txt" "Maßstab"
    same_bytes "$tmp/bad.before" "$tmp/bad/W2_01.INP" "refused wall"
    ;;
  thin_cantilever)
    # W1 made a 12 cm cantilever 4.0 m high, backfilled to 3.9 m, buckling length 8.0 m
    # (DIN 1045-1 (7.01) with correction 2, C20/25). d = 12 − 5 = 7 cm; the bars' cover
    # c_v,l = 5.0 − 1.6/2 = 4.2 cm leaves links no lever arm (10.3.4 (2)): z ≤ max(7 − 8.4;
    # 7 − 4.2 − 3.0) = −0.2 cm. Where V_Ed ≤ V_Rd,ct no links are needed (10.3.3) and z plays no
    # part: designed without links, no strut (no θ, no V_Rd,max). At the head (z = −0.10 m) the
    # head load alone compresses the section (N = 35 kN/m at γ_G,inf = 1.0, σ_cd = 0.2917 N/mm²),
    # ρ_l = 0, κ = 2 (d < 200 mm): (70a) v_min = 0.0525/1.5 · √(2³ · 20) = 0.442719 N/mm²,
    # V_Rd,ct = (0.442719 + 0.12 · 0.2917) · 1000 · 70 = 33.44 kN/m ≥ V_Ed = 0. At the foot
    # V_Ed = 1.35 · 70.05 + 1.5 · (1.783 · 1.20 + 1.949 · 2.70 = 7.40) = 105.67 kN/m exceeds any
    # V_Rd,ct (ρ_l ≤ 0.02:
    # (0.1 · 2 · 40^(1/3) + 0.12 · 73.36/120) · 70 = 53.0 kN/m): links needed, none possible, so the
    # foot is not designable and says why (as well as for its bending, above the maximum ratio).
    # The surcharge p = 5 kN/m² takes the wall's shares μ = 0.5 of active and at-rest pressure
    # (DIN 4085 6.3.1 / 8.1, Gl.(55)): K = ½(0.2506 + 0.4627) = 0.3567 above 1.20 m,
    # ½(0.2794 + 0.500) = 0.3897 below: e_p = 1.78 / 1.95 kN/m². At z = 2.40 m (the point of
    # maximum steel; bending fails from 2.50 m on): soil e_g = 10.46 + (20.32 − 10.46)·0.8/2.3 =
    # 13.89 plus water 10·0.80 = 8.00 kN/m²; V_g = 7.70·1.20/2 + (7.50 + 10.46)/2·0.40 +
    # (10.46 + 21.89)/2·0.80 = 4.62 + 3.59 + 12.94 = 21.15 kN/m, V_p = 1.783·1.20 + 1.949·1.20 =
    # 4.48 kN/m; V_Ed = 1.35·21.15 + 1.5·4.48 = 35.27 kN/m ≤ V_Rd,ct (DIN 1045-1 (70), ρ_l capped
    # at 0.02, σ_cd = 46.28/120 = 0.386 N/mm²) = (0.1·2·40^(1/3) + 0.12·0.386)·70 = 51.12 kN/m:
    # designed; bending gives A_si + A_sa = 28.61 + 47.42 = 76.03 cm²/m, but the stress check
    # (σ_c ≤ 0.6 f_ck = 12 N/mm²) must raise it past the maximum ratio of 8 % (the options'
    # default, = 0.08 A_c = 0.08 · 12 cm · 100 cm = 96.00 cm²/m, DIN 1045-1, 13.1.1(4)): the
    # cracked section of 12 cm with layers 2 cm apart keeps σ_c above 12 N/mm² within it (at
    # 2.50 m with the old surcharge: ≈ 17.5 N/mm², ≈ 13.8 with three times the steel); the stress
    # check is not met there, not designable with that reason and the advice of a thicker wall.
    mkdir -p "$tmp/thin"
    cp "$src/examples/W1/W1_01.TXT" "$tmp/thin/"
    sed -e '2s/.*/ 4.000000 12.000000 3.000000 0.100000 1.600000 25.000000 0 0 1/' \
      -e 's/^ 2\.750000 1 0 2 2$/ 8.000000 1 0 2 2/' "$src/examples/W1/W1_01.INP" >"$tmp/thin/W1_01.INP"
    grep -q '^ 8\.000000 1 0 2 2$' "$tmp/thin/W1_01.INP" || fail "the buckling length was not changed"
    cp "$tmp/thin/W1_01.INP" "$tmp/thin.before"
    run thin W1 "$COMPUTE_PRINT_DISCARD"
    expect_code 0 "not saved" thin
    # One box after "Bemessung durchführen" (none after printing), with the error list's line.
    expect_count "$tmp/thin.log" "Meldungen der Berechnung:" 1
    expect_in "$tmp/thin.log" "Bemessung: an mindestens einer Stelle nicht bemessbar (siehe Ergebnisse) !!!"
    report_text thin W1
    expect_in "$tmp/thin.txt" "Meldungen der Berechnung"
    expect_in "$tmp/thin.txt" "Bemessung: an mindestens einer Stelle nicht bemessbar"
    expect_in "$tmp/thin.txt" "Grund: "
    expect_in "$tmp/thin.txt" "Grund: die Querkraftbemessung (GZT) ist hier nicht möglich"
    # (a reason longer than the line at body size goes on after its colon)
    expect_in "$tmp/thin.txt" "Grund: Querkraftbewehrung erforderlich, doch kein innerer Hebelarm z > 0 für sie:"
    expect_in "$tmp/thin.txt" "    max(d - 2 cv,l; d - cv,l - 30 mm) ≤ 0"
    expect_in "$tmp/thin.txt" "Querkrafttragfähigkeit ohne Querkraftbewehrung VRd,ct = 33.44 kN/m (mit vmin)"
    # The closing names where the design first failed: the first row of the tables marked "nicht
    # bemessbar" (z = 2.30 m, where the stress check's raise passes the maximum ratio; the
    # bending design fails from 2.50 m on).
    grep -qE '^ *2\.30 .*> nicht bemessbar' "$tmp/thin.txt" || fail "the tables mark no row at 2.30 m"
    grep -qE '^ *2\.60 .*> nicht bemessbar' "$tmp/thin.txt" || fail "the reinforcement table marks no row at 2.60 m"
    ! grep -qE '^ *([01]\.[0-9]{2}|2\.[0-2][0-9]) .*> nicht bemessbar' "$tmp/thin.txt" || fail "a row above 2.30 m is not designable"
    expect_in "$tmp/thin.txt" "Die Bemessung ist an mindestens einer Stelle nicht möglich, zuerst bei z = 2.30 m ab GOK"
    expect_not_in "$tmp/thin.txt" "Bemessungswert der maximalen Querkrafttragfähigkeit"
    expect_in "$tmp/thin.txt" "Nachweise bei z = 2.40 m ab GOK (maximale Bewehrung Asb)"
    grep -qE '^ *2\.50 .*> nicht bemessbar' "$tmp/thin.txt" || fail "the reinforcement table marks no row at 2.50 m"
    # (a reason longer than the line at body size goes on after its colon and its semicolon)
    expect_in "$tmp/thin.txt" "Grund: der Spannungsnachweis (GZG) ist hier nicht möglich:"
    expect_in "$tmp/thin.txt" "    der erforderliche Bewehrungsgrad überschreitet den Höchstwert;"
    expect_in "$tmp/thin.txt" "    eine größere Wanddicke ist zu empfehlen"
    expect_not_in "$tmp/thin.txt" "Tragfähigkeit und Gebrauchstauglichkeit gewährleistet"
    same_bytes "$tmp/thin.before" "$tmp/thin/W1_01.INP" "wall that cannot be designed"
    ;;
  bad_material)
    # W3 with the characteristic strength fk = 0 entered (the masonry given by its values): the
    # calculation cannot describe the material and stops; the report is the page head and the
    # error list with the material message; the input file keeps its bytes.
    mkdir -p "$tmp/nofk"
    cp "$src/examples/W3/W3_01.TXT" "$tmp/nofk/"
    sed '/^ 0 27$/{n;n;s/^ 0\.000000 5\.000000 / 0.000000 0.000000 /}' "$src/examples/W3/W3_01.INP" \
      >"$tmp/nofk/W3_01.INP"
    cmp -s "$src/examples/W3/W3_01.INP" "$tmp/nofk/W3_01.INP" && fail "the masonry strength was not changed"
    cp "$tmp/nofk/W3_01.INP" "$tmp/nofk.before"
    run nofk W3 "$COMPUTE_PRINT_DISCARD"
    expect_code 0 "masonry without strength, not saved" nofk
    report_text nofk W3
    expect_in "$tmp/nofk.txt" "Kelleraußenwand aus Mauerwerk"
    # Refused by the name of the field before anything is computed, not as a material error
    # that names none.
    expect_count "$tmp/nofk.log" "Datenfehler !!!" 2
    expect_in "$tmp/nofk.log" "Mauerwerksdruckfestigkeit fk = 0.00 MN/m²: kleiner als 0.001 MN/m²"
    expect_in "$tmp/nofk.txt" "Mauerwerksdruckfestigkeit fk = 0.00 MN/m²: kleiner als 0.001 MN/m²"
    expect_not_in "$tmp/nofk.txt" "Programmabbruch"
    expect_not_in "$tmp/nofk.txt" "Mauerwerksnachweise"
    expect_not_in "$tmp/nofk.txt" "Standsicherheit"
    same_bytes "$tmp/nofk.before" "$tmp/nofk/W3_01.INP" "masonry without strength"
    # A strength of -12 MN/m²: the same.
    mkdir -p "$tmp/minusfk"
    cp "$src/examples/W3/W3_01.TXT" "$tmp/minusfk/"
    sed '/^ 0 27$/{n;n;s/^ 0\.000000 5\.000000 / 0.000000 -12.000000 /}' "$src/examples/W3/W3_01.INP" \
      >"$tmp/minusfk/W3_01.INP"
    cmp -s "$src/examples/W3/W3_01.INP" "$tmp/minusfk/W3_01.INP" && fail "the masonry strength was not changed"
    cp "$tmp/minusfk/W3_01.INP" "$tmp/minusfk.before"
    run minusfk W3 "$COMPUTE_PRINT_DISCARD"
    expect_code 0 "masonry of negative strength, not saved" minusfk
    expect_count "$tmp/minusfk.log" "Datenfehler !!!" 2
    expect_in "$tmp/minusfk.log" "Mauerwerksdruckfestigkeit fk = -12.00 MN/m²: kleiner als 0.001 MN/m²"
    same_bytes "$tmp/minusfk.before" "$tmp/minusfk/W3_01.INP" "masonry of negative strength"
    ;;
  refusal_texts)
    refusal_texts_case
    ;;
  nonsense_values)
    # W2 with one readable but impossible value at a time. Each is refused before anything is
    # computed: "Datenfehler !!!" for each of the two calculations, the report holds the page
    # head and the line naming the field and the value, no results; the input file keeps its
    # bytes. Lines of W2_01.INP: 2 height, thickness, factor, free height, water level, unit
    # weight, two-sided, material, ground water; 3 degrees and springs, support kind; the layer
    # lines (thickness, φ', γ, γ', c, δ, δa/φ' ...); the profile line (water level, mode, μ ...);
    # " 2 0" the standard; " 0.000000 -1.000000 10.000000" the surcharge's extents and q_A.
    layer=' 2  1.000000e+02  3.250000e+01  1.900000e+01  1.100000e+01  0.000000e+00  -1.000000e+00 '
    # A field of the main sheet is refused on the main sheet itself: "Bemessung durchführen" and
    # "Ergebnisse drucken" each say so and compute nothing, and no report is written. A field of
    # another sheet reaches the calculation, which refuses it: the report names it.
    refused_by_sheet() {
      local name=$1 program=$2 expected=$3 where=$4
      mkdir -p "$tmp/$name"
      cp "$src/examples/W2/W2_01.TXT" "$tmp/$name/"
      awk -v layer="$layer" "$program" "$src/examples/W2/W2_01.INP" >"$tmp/$name/W2_01.INP"
      cmp -s "$src/examples/W2/W2_01.INP" "$tmp/$name/W2_01.INP" && fail "$name: the input was not changed"
      cp "$tmp/$name/W2_01.INP" "$tmp/$name.before"
      run "$name" W2 "$COMPUTE_PRINT_DISCARD"
      expect_code 0 "$name: refused wall, not saved" "$name"
      expect_count "$tmp/$name.log" "Datenfehler !!!" 2
      expect_in "$tmp/$name.log" "$expected"
      if [ "$where" = main ]; then
        [ -e "$tmp/$name/W2_01.ZEV" ] && fail "$name: a report of a wall refused on the main sheet"
      else
        report_text "$name" W2
        expect_in "$tmp/$name.txt" "Kelleraußenwand aus Stahlbeton"
        expect_in "$tmp/$name.txt" "$expected"
        expect_not_in "$tmp/$name.txt" "Erddruckkraft"
        expect_not_in "$tmp/$name.txt" "Biegebemessung"
      fi
      same_bytes "$tmp/$name.before" "$tmp/$name/W2_01.INP" "$name"
    }
    while IFS='|' read -r name program expected where; do
      side_by_side refused_by_sheet "$name" "$program" "$expected" "$where"
    done <<'CASES'
thick|NR == 2 { $2 = "100000000000.000000" } { print }|Wanddicke d = 1e+11 cm|main
weight|NR == 2 { $6 = "-25.000000" } { print }|Wichte Kellerwand γ = -25.00 kN/m³|main
material|NR == 2 { $8 = "7" } { print }|Material = 7: nicht in der Liste|main
spring|NR == 3 { $4 = "-5.000000" } { print }|Federsteifigkeit unten = -5.00 MNm|main
standard|$0 == " 2 0" { $0 = " 5 0" } { print }|Norm = 5: nicht in der Liste|main
friction|index($0, layer) == 1 { sub(/ -1\.000000e\+00 /, " 6.000000e+01 ") } { print }|Wandreibungswinkel δa (Schicht 1) = 60.00 °|calc
ratio|index($0, layer) == 1 { sub(/ 6\.666667e-01 /, " 1.500000e+00 ") } { print }|Wandreibung δa/φ' (Schicht 1) = 1.50|calc
share|/^ 1\.400000e\+00  0  5\.000000e-01 / { sub(/ 5\.000000e-01 /, " 1.500000e+00 ") } { print }|Anteil des aktiven Erddrucks μ = 1.50|calc
surcharge|$0 == " 0.000000 -1.000000 10.000000" { $0 = " 0.000000 -1.000000 -10.000000" } { print }|Auflast q_A (1. Auflast) = -10.00 kN/m²|calc
groundwater|NR == 2 { $9 = "3" } { print }|anstehendes Grundwasser = 3: nicht in der Liste|calc
slopecode|NR == 4 { $0 = " 1 5" } { print }|Böschung = 5: nicht in der Liste|main
category|$1 == "Decke_EG" { $5 = "3"; $6 = "99" } { print }|Kategorie der Wandkopflast 1 = 99: nicht in der Liste|calc
loadkind|$1 == "Decke_EG" { $5 = "99" } { print }|Lastart der Wandkopflast 1 = 99: nicht in der Liste|calc
surchargekind|$1 == "Baustelle" { $2 = "-3" } { print }|Lastart der Bodenlast 1 = -3: nicht in der Liste|calc
cohesion|index($0, layer) == 1 { sub(/ 1\.100000e\+01  0\.000000e\+00 /, " 1.100000e+01  -2.000000e+00 ") } { print }|Kohäsion c (Schicht 1) = -2.00 kN/m²|calc
slope|NR == 4 { $0 = " 1 1" } /^ 0  0\.000000e\+00  1\.900000e\+01  1 / { sub(/ 1\.000000e\+02  0\.000000e\+00  2\.500000e\+01 /, " 4.000000e+00  3.360000e+00  2.500000e+01 ") } { print }|Böschungswinkel β = arctan(h/l) = 40.03 °: größer als der Reibungswinkel φ' = 32.50°|calc
CASES
    # Fields no sheet enters in these values, each damaged in a file this program saved (W2 and
    # W3 computed and saved). A field of a sheet the calculation refuses: the run's save after
    # the refusal writes the damaged file back byte for byte (nothing of it lost or "mended"). A
    # field of the main sheet is refused there; the file, not saved, keeps its bytes. Lines of
    # the saved W2: 4 layers in use and slope; " Baustelle 3 1 0.000000" the surcharge (kind,
    # unbounded, depth); the slope segment (berm, length, rise, ...); the layer lines (...,
    # δp limit, δp distance, δp rule, α, ...); " 0.000000e+00  0.000000e+00 " the top depth and
    # the upper wall inclination; " 2.600000 1 0 2 2" buckling length, two print flags, the
    # kinds of the own weight and of the earth pressure; " 0.000000 -1.000000 10.000000" the
    # surcharge's start, end and q_A. W3: the masonry line " -1 1 12.000000 0.000000 0.220000
    # 18.000000 ..." holds f_bk, f_bz and f_vk0 (its free parameters). W2's second line
    # "2200.000000 175.000000 -12.000000 400.000000 0.300000 16.000000 ..." of the concrete options
    # holds the Eurocode set's bar diameters of the crack check (the first is the DIN set's); its
    # line "0.650000 0.000000 8.000000 ..." the Eurocode set's k_zt and strut angle (0: not given).
    # The stress check's factors (W1 DIN 1045-1, W2 EN 1992-1-1; given as factors): zul σs =
    # k · fyk with k ≤ 1.0 (DIN 1045-1 11.1.3, EN 1992-1-1 7.2 (5)), zul σc = k · fck with
    # 0 < k ≤ 0.60 (DIN 1045-1 11.1.2, EN 1992-1-1 7.2 (2)).
    # W2's layer (φ' = 32.5°, δa/φ' = 2/3, α = β = 0): the minimum earth pressure's coefficient
    # of DIN 4085 6.3.2 with φ = 40° and the same ratio, δ = 2/3 · 40° = 26.67°, by Müller-Breslau
    # (DIN 4085 6.2.1, Gl. (7), α = β = 0): K_agh = cos²φ / (1 + √(sin(φ+δ) sin φ / cos δ))²
    # = 0.58682 / (1 + √(0.91822 · 0.64279 / 0.89363))² = 0.58682 / 1.8127² = 0.17859, which the
    # field shows as 0.179 at the least. A given K_gh or K_0h below it is refused, also 0.
    # The concrete, steel and link positions of the options (W1's line "1 0 8 2 2 1 3 ..." holds
    # the DIN 1045-1 set's: 8 C20/25, 2 BSt 500, links 2 BSt 500; W2's "8 2 2 1 3 ..." the
    # Eurocode set's): the wall's concrete list holds B15 ... B55 (0 to 4), a separator (5),
    # C12/15 ... C100/115 (6 to 20), a separator (21), LC12/13 ... LC60/66 (22 to 32), a separator
    # (33) and " frei" (34); steel and links BSt 220/340, BSt 420, BSt 500, a separator (3), B500A,
    # B500B, a separator (6), B550A ... B600B, a separator (11), and " frei" or "wie Längsbew."
    # (12). A negative position, a separator and one beyond the last entry name no material.
    # A falling slope (W1's slope switched on, l = 0.30 m, h = -0.11 m) is refused on the main
    # sheet: level ground and rising slopes only are computed. Just beyond its limit (h =
    # -0.0011 m; -0.001 m is computed as level ground) it is named as it is, not as -0.00 m.
    # W1 with one cohesive layer of φ' = 20° (c = 5 kN/m²) under a slope 4.0 m long and 1.456 m
    # high: β = arctan(1.456 / 4.0) = 20.0015° > φ' + 0.001° (DIN 4085: β ≤ φ'), named as
    # 20.002°, not as 20.00°. A surcharge's box "unbegrenzt" of -1 (neither 0 nor 1) is refused,
    # not taken as unbounded. W1 with the wall inclined 10° in layer 2 (the 16th line after the
    # soil block's version line, its 12th value: the layer's fields behind the rule 0), read in the
    # message log as the box shows it, α as α. A value only the file holds is named with the input
    # file and its place there (the file's line, its value in the line), and the file holds the
    # refused value there.
    # (saved beside the cases above)
    saved_wall() {
      sample "saved_$1" "$1"
      run "saved_$1" "$1" "$COMPUTE_PRINT_SAVE"
      expect_code 1 "$1 computed and saved" "saved_$1"
    }
    for wall in W1 W2 W3; do
      side_by_side saved_wall "$wall"
    done
    all_done
    refused_in_saved_file() {
      local name=$1 wall=$2 program=$3 expected=$4 where=$5
      mkdir -p "$tmp/$name"
      cp "$src/examples/$wall/${wall}_01.TXT" "$tmp/$name/"
      awk -v layer="$layer" "$program" "$tmp/saved_$wall/${wall}_01.INP" >"$tmp/$name/${wall}_01.INP"
      cmp -s "$tmp/saved_$wall/${wall}_01.INP" "$tmp/$name/${wall}_01.INP" && fail "$name: the input was not changed"
      cp "$tmp/$name/${wall}_01.INP" "$tmp/$name.before"
      if [ "$where" = main ]; then
        run "$name" "$wall" "$COMPUTE_PRINT_DISCARD"
        expect_code 0 "$name: refused wall, not saved" "$name"
        [ -e "$tmp/$name/${wall}_01.ZEV" ] && fail "$name: a report of a wall refused on the main sheet"
        expect_count "$tmp/$name.log" "Datenfehler !!!" 2
      else
        # Refused by each calculation: viewing, printing and the report after the save.
        run "$name" "$wall" "$COMPUTE_PRINT_SAVE"
        expect_code 1 "$name: refused wall, saved" "$name"
        expect_count "$tmp/$name.log" "Datenfehler !!!" 3
        report_text "$name" "$wall"
        expect_in "$tmp/$name.txt" "Kelleraußenwand aus"
        expect_in "$tmp/$name.txt" "$expected"
        expect_not_in "$tmp/$name.txt" "Erddruckkraft"
        expect_not_in "$tmp/$name.txt" "Biegebemessung"
        expect_not_in "$tmp/$name.txt" "Mauerwerksnachweise"
      fi
      # The headless log shows the line as the box does: α, the sheet texts' byte 0xE0, as α.
      expect_in "$tmp/$name.log" "$expected"
      # A value only the file holds: the file holds it where the line says.
      if [[ $expected =~ Eingabedatei\ [^[:space:]]+\ zu\ ändern:\ Zeile\ ([0-9]+),\ ([0-9]+)\.\ Wert ]]; then
        local refused=${expected#*= } held
        refused=${refused%%[ :]*}
        held=$(place_value "$tmp/$name/${wall}_01.INP" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}")
        awk -v a="$held" -v b="$refused" 'BEGIN { exit !(a != "" && a + 0 == b + 0) }' ||
          fail "$name: the file holds \"$held\" where the refusal names its value $refused"
      fi
      same_bytes "$tmp/$name.before" "$tmp/$name/${wall}_01.INP" "$name"
    }
    while IFS='|' read -r name wall program expected where; do
      side_by_side refused_in_saved_file "$name" "$wall" "$program" "$expected" "$where"
    done <<'CASES'
earthkind|W2|$0 == " 2.600000 1 0 2 2" { $0 = " 2.600000 1 0 2 9" } { print }|Erddruck wirkt als = 9: nicht in der Liste (0 Designlast, 2 ständige Last)|calc
earthkindneg|W2|$0 == " 2.600000 1 0 2 2" { $0 = " 2.600000 1 0 2 -1" } { print }|Erddruck wirkt als = -1: nicht in der Liste|calc
inclination|W2|index($0, layer) == 1 { sub(/ 9\.900000e\+01  0\.000000e\+00  0  0\.000000e\+00 /, " 9.900000e+01  0.000000e+00  0  8.000000e+01 ") } { print }|Wandneigung α (Schicht 1) = 80.00 °: muss 0 sein (senkrechte Wandrückseite) (nur in der Eingabedatei W2_01.INP zu ändern: Zeile 24, 13. Wert)|calc
inclination2|W1|/# Datenversionsnummer/ { s = NR } s && NR == s + 16 { sub(/  0  0\.000000e\+00  /, "  0  1.000000e+01  ") } { print }|Wandneigung α (Schicht 2) = 10.00 °: muss 0 sein (senkrechte Wandrückseite) (nur in der Eingabedatei W1_01.INP zu ändern: Zeile 25, 12. Wert)|calc
upperinclination|W2|$0 == " 0.000000e+00  0.000000e+00 " { $0 = " 0.000000e+00  1.000000e+01 " } { print }|Wandneigung α (über der obersten Schicht) = 10.00 °: muss 0 sein (senkrechte Wandrückseite) (nur in der Eingabedatei W2_01.INP zu ändern: Zeile 27, 2. Wert)|calc
bounded|W2|$0 == " Baustelle 3 1 0.000000" { $0 = " Baustelle 3 0 0.000000" } $0 == " 0.000000 -1.000000 10.000000" { $0 = " 3.000000 1.000000 10.000000" } { print }|Lastlänge l (1. Auflast) = -2.00 m: darf nicht negativ sein|calc
fvk0|W3|/^ -1 1 12\.000000 0\.000000 0\.220000 / { sub(/ 0\.220000 /, " -0.220000 ") } { print }|Haftscherfestigkeit fvk0 = -0.22 MN/m²: darf nicht negativ sein|calc
fvk0huge|W3|/^ -1 1 12\.000000 0\.000000 0\.220000 / { sub(/ 0\.220000 /, " 10000000000.000000 ") } { print }|Haftscherfestigkeit fvk0 = 1e+10 MN/m²: größer als 2 MN/m²|calc
fbkhuge|W3|/^ -1 1 12\.000000 0\.000000 0\.220000 / { sub(/ 12\.000000 /, " 10000000000.000000 ") } { print }|Steindruckfestigkeit fbk = 1e+10 MN/m²: größer als 150 MN/m²|calc
fbzhuge|W3|/^ -1 1 12\.000000 0\.000000 0\.220000 / { sub(/ 0\.000000 /, " 10000000000.000000 ") } { print }|Steinzugfestigkeit fbz = 1e+10 MN/m²: größer als 15 MN/m²|calc
cohesionhuge|W2|index($0, layer) == 1 { sub(/ 1\.100000e\+01  0\.000000e\+00 /, " 1.100000e+01  1.000000e+10 ") } { print }|Kohäsion c (Schicht 1) = 1e+10 kN/m²: größer als 1000 kN/m² (kein Boden)|calc
nearedge|W2|$0 == " Baustelle 3 1 0.000000" { $0 = " Baustelle 3 0 0.000000" } $0 == " 0.000000 -1.000000 10.000000" { $0 = " -2.000000 1.000000 10.000000" } { print }|Abstand a (1. Auflast) = -2.00 m: darf nicht negativ sein (Lastbeginn vor der Wand)|calc
bardiameter|W2|/^2200\.000000 175\.000000 -12\.000000 400\.000000 0\.300000 16\.000000 / && ++n == 2 { sub(/ 16\.000000 /, " 102.000000 ") } { print }|Längsbewehrung: außen vertikal = 102.00 mm: größer als 60 mm|calc
strutangle|W2|/^0\.650000 0\.000000 8\.000000 / { sub(/^0\.650000 0\.000000 /, "0.650000 95.000000 ") } { print }|Nachweise nach EC 2: Schubbemessung: Druckstrebenwinkel = 95.00 °: nicht kleiner als 90°|calc
overburden|W2|/^ 0  0\.000000e\+00  1\.900000e\+01  1 / { sub(/^ 0  0\.000000e\+00 /, " 0  -1.000000e+00 ") } { print }|Überdeckung über der obersten Schicht = -1.00 m: muss 0 sein (der Boden beginnt an der Geländeoberfläche) (nur in der Eingabedatei W2_01.INP zu ändern: Zeile 22, 2. Wert)|calc
cohesionfactor|W2|/^ 1\.400000e\+00  0  5\.000000e-01 / { sub(/  1  1\.000000e\+00  1\.000000e\+00  -1\.000000e\+00 /, "  1  1.000000e+00  2.000000e+00  -1.000000e+00 ") } { print }|Kohäsionsfaktor der Erddruckseite = 2.00: muss 1 sein (Kohäsion c der Schichten wie eingegeben) (nur in der Eingabedatei W2_01.INP zu ändern: Zeile 28, 6. Wert)|calc
minimumfactor|W2|/^ 1\.400000e\+00  0  5\.000000e-01 / { sub(/  0\.000000e\+00  0\.000000e\+00  1\.000000e\+00  3\.000000e\+01 /, "  0.000000e+00  0.000000e+00  2.000000e+00  3.000000e+01 ") } { print }|Faktor des Mindesterddrucks = 2.00: muss 1 sein (Mindesterddruck und Verdichtungserddruck wie berechnet) (nur in der Eingabedatei W2_01.INP zu ändern: Zeile 28, 10. Wert)|calc
loadvalue|W2|NF == 7 && $7 == "-1.000000e+00" { sub(/  -1\.000000e\+00 $/, "  1.000000e+01 ") } { print }|zweiter Lastwert der Erddruckverteilung = 10.00: muss -1 sein (ohne Lastwert) (nur in der Eingabedatei W2_01.INP zu ändern: Zeile 29, 7. Wert)|calc
itemmethod|W2|/^ 10  / { sub(/  0  0  1  /, "  4  0  1  ") } { print }|Beiwertverfahren (1. Auflast, Posten 1 im Bodenprofil) = 4: muss 0 sein (Erddruckbeiwerte nach DIN 4085) (nur in der Eingabedatei W2_01.INP zu ändern: Zeile 11, 13. Wert)|calc
itemshape|W2|/^ 10  / { getline x; print; $0 = x; sub(/  0  0  1  /, "  0  2  1  ") } { print }|Verteilungsform (1. Auflast, Posten 2 im Bodenprofil) = 2: muss 0 sein (Verteilung nach DIN 4085) (nur in der Eingabedatei W2_01.INP zu ändern: Zeile 12, 13. Wert)|calc
kgh0|W2|index($0, layer) == 1 { sub(/  -1\.000000e\+00  -1\.000000e\+00  -1\.000000e\+00  1 $/, "  0.000000e+00  0.000000e+00  -1.000000e+00  1 ") } { print }|horiz. Erddruckbeiwert K_gh (Schicht 1) = 0.000: kleiner als der Beiwert des Mindesterddrucks (φ = 40°), kleinster zulässiger Wert 0.179|calc
kgh015|W2|index($0, layer) == 1 { sub(/  -1\.000000e\+00  -1\.000000e\+00  -1\.000000e\+00  1 $/, "  1.500000e-01  5.000000e-01  -1.000000e+00  1 ") } { print }|horiz. Erddruckbeiwert K_gh (Schicht 1) = 0.150: kleiner als der Beiwert des Mindesterddrucks (φ = 40°), kleinster zulässiger Wert 0.179|calc
k0h010|W2|index($0, layer) == 1 { sub(/  -1\.000000e\+00  -1\.000000e\+00  -1\.000000e\+00  1 $/, "  3.000000e-01  1.000000e-01  -1.000000e+00  1 ") } { print }|horiz. Erdruhedruckbeiwert K_0h (Schicht 1) = 0.100: kleiner als der Beiwert des Mindesterddrucks (φ = 40°), kleinster zulässiger Wert 0.179|calc
faktorsigmas|W1|$0 == "0.600000 0.800000 0.600000 0.800000" { $0 = "0.600000 1.200000 0.600000 0.800000" } { print }|zul σs = Faktor * fyk = 1.20: außerhalb von 0 (ausschließlich) bis 1.00|calc
faktorsigmac|W2|$0 == "0.600000 0.800000 0.600000 0.800000" { $0 = "0.600000 0.800000 0.700000 0.800000" } { print }|zul σc = Faktor * fck = 0.70: außerhalb von 0 (ausschließlich) bis 0.60|calc
faktorsigmacneg|W2|$0 == "0.600000 0.800000 0.600000 0.800000" { $0 = "0.600000 0.800000 -0.600000 0.800000" } { print }|zul σc = Faktor * fck = -0.60: außerhalb von 0 (ausschließlich) bis 0.60|calc
bardiameter0|W1|/^2200\.000000 175\.000000 -12\.000000 400\.000000 0\.300000 16\.000000 / && ++n == 1 { sub(/ 16\.000000 /, " 0.000000 ") } { print }|Längsbewehrung: außen vertikal = 0.00 mm: kleiner als 4 mm|calc
bardiameterneg|W1|/^2200\.000000 175\.000000 -12\.000000 400\.000000 0\.300000 16\.000000 / && ++n == 1 { $7 = "-16.000000" } { print }|Längsbewehrung: außen horizontal = -16.00 mm: kleiner als 4 mm|calc
bardiameterhalf|W2|/^2200\.000000 175\.000000 -12\.000000 400\.000000 0\.300000 16\.000000 / && ++n == 2 { $8 = "0.500000" } { print }|Längsbewehrung: innen vertikal = 0.50 mm: kleiner als 4 mm|calc
bardiameter3|W2|/^2200\.000000 175\.000000 -12\.000000 400\.000000 0\.300000 16\.000000 / && ++n == 2 { $9 = "3.900000" } { print }|Längsbewehrung: innen horizontal = 3.90 mm: kleiner als 4 mm|calc
selfweightkind|W2|$0 == " 2.600000 1 0 2 2" { $0 = " 2.600000 1 0 9 2" } { print }|Wichte Kellerwand wirkt als = 9: nicht in der Liste (0 Designlast, 2 ständige Last)|main
slopelength|W2|NR == 4 { $0 = " 1 1" } /^ 0  0\.000000e\+00  1\.900000e\+01  1 / { sub(/ 1\.000000e\+02  0\.000000e\+00  2\.500000e\+01 /, " -4.000000e+00  2.000000e+00  2.500000e+01 ") } { print }|Böschungslänge lβ = -4.00 m: muss größer als 0 sein|main
grade5|W1|$0 == "1 0 8 2 2 1 3 1 1 1 1 -1 0" { $3 = "5" } { print }|Betongüte = 5: nicht in der Liste der DIN 1045-1 (0 bis 4 B15 bis B55, 6 bis 20 C12/15 bis C100/115, 22 bis 32 LC12/13 bis LC60/66, 34 frei)|calc
grademinus30|W1|$0 == "1 0 8 2 2 1 3 1 1 1 1 -1 0" { $3 = "-30" } { print }|Betongüte = -30: nicht in der Liste der DIN 1045-1|calc
grade21|W1|$0 == "1 0 8 2 2 1 3 1 1 1 1 -1 0" { $3 = "21" } { print }|Betongüte = 21: nicht in der Liste der DIN 1045-1|calc
grade35|W1|$0 == "1 0 8 2 2 1 3 1 1 1 1 -1 0" { $3 = "35" } { print }|Betongüte = 35: nicht in der Liste der DIN 1045-1|calc
gradeec|W2|$0 == "8 2 2 1 3 1 1 1 1 0" { $1 = "33" } { print }|Betongüte = 33: nicht in der Liste der EN 1992-1-1 (0 bis 4 B15 bis B55,|calc
steel3|W1|$0 == "1 0 8 2 2 1 3 1 1 1 1 -1 0" { $4 = "3" } { print }|Längsbewehrung = 3: nicht in der Liste der DIN 1045-1 (0 bis 2 BSt 220/340 bis BSt 500, 4 bis 5 B500A bis B500B|calc
linksminus1|W1|$0 == "1 0 8 2 2 1 3 1 1 1 1 -1 0" { $5 = "-1" } { print }|Schubbemessung: Schubbewehrung = -1: nicht in der Liste der DIN 1045-1 (0 bis 2 BSt 220/340 bis BSt 500, 4 bis 5 B500A bis B500B, 7 bis 10 B550A bis B600B, 12 wie Längsbew.)|calc
links3|W1|$0 == "1 0 8 2 2 1 3 1 1 1 1 -1 0" { $5 = "3" } { print }|Schubbemessung: Schubbewehrung = 3: nicht in der Liste der DIN 1045-1|calc
links11|W1|$0 == "1 0 8 2 2 1 3 1 1 1 1 -1 0" { $5 = "11" } { print }|Schubbemessung: Schubbewehrung = 11: nicht in der Liste der DIN 1045-1|calc
links13|W1|$0 == "1 0 8 2 2 1 3 1 1 1 1 -1 0" { $5 = "13" } { print }|Schubbemessung: Schubbewehrung = 13: nicht in der Liste der DIN 1045-1|calc
links99|W1|$0 == "1 0 8 2 2 1 3 1 1 1 1 -1 0" { $5 = "99" } { print }|Schubbemessung: Schubbewehrung = 99: nicht in der Liste der DIN 1045-1 (0 bis 2 BSt 220/340 bis BSt 500, 4 bis 5 B500A bis B500B, 7 bis 10 B550A bis B600B, 12 wie Längsbew.)|calc
linksec|W2|$0 == "8 2 2 1 3 1 1 1 1 0" { $3 = "99" } { print }|Schubbemessung: Schubbewehrung = 99: nicht in der Liste der EN 1992-1-1|calc
fallingslope|W1|NR == 4 { $0 = " 2 1" } /^ 0  0\.000000e\+00  1\.900000e\+01  1 / { sub(/ 1\.000000e\+02  0\.000000e\+00  2\.500000e\+01 /, " 3.000000e-01  -1.100000e-01  -2.013630e+01 ") } { print }|Böschungshöhe hβ = -0.11 m: fallende Böschung: berechnet werden nur steigende Böschungen (ebenes Gelände, h = 0, liegt auf der sicheren Seite)|main
fallingslope0011|W1|NR == 4 { $0 = " 2 1" } /^ 0  0\.000000e\+00  1\.900000e\+01  1 / { sub(/ 1\.000000e\+02  0\.000000e\+00  2\.500000e\+01 /, " 3.000000e-01  -1.100000e-03  -2.100842e-01 ") } { print }|Böschungshöhe hβ = -0.0011 m: fallende Böschung: berechnet werden nur steigende Böschungen|main
slopephi20|W1|NR == 4 { $0 = " 1 1" } /^ 0  0\.000000e\+00  1\.900000e\+01  1 / { sub(/ 1\.000000e\+02  0\.000000e\+00  2\.500000e\+01 /, " 4.000000e+00  1.456000e+00  2.000151e+01 ") } /^ 2  1\.200000e\+00  3\.250000e\+01 / { sub(/  3\.250000e\+01  1\.800000e\+01  1\.000000e\+01  0\.000000e\+00 /, "  2.000000e+01  1.800000e+01  1.000000e+01  5.000000e+00 ") } { print }|Böschungswinkel β = arctan(h/l) = 20.002 °: größer als der Reibungswinkel φ' = 20.00°|calc
unboundedneg|W2|$0 == " Baustelle 3 1 0.000000" { $0 = " Baustelle 3 -1 0.000000" } { print }|Lastlänge unbegrenzt (1. Auflast) = -1: nicht in der Liste (0 begrenzt, 1 unbegrenzt)|calc
CASES
    all_done
    ;;
  stress_limits)
    # W1 gives its permissible stresses as factors (0.60 and 0.80, C20/25, B500A): a stress the
    # file holds beside them (zul σs = 1e10, zul σc = +12) is derived from the factor, as the
    # options' page shows it, and the report's formula gives its value: zul σs = 0.8 · 500 =
    # 400.0 MN/m², zul σc = 0.6 · (-20) = -12.0 MN/m² (DIN 1045-1 11.1.2, 11.1.3).
    sample saved1 W1
    run saved1 W1 "$COMPUTE_PRINT_SAVE"
    expect_code 1 "W1 computed and saved" saved1
    mkdir -p "$tmp/zul"
    cp "$src/examples/W1/W1_01.TXT" "$tmp/zul/"
    awk '/^2200\.000000 175\.000000 -12\.000000 400\.000000 / && ++n == 1 { sub(/ -12\.000000 400\.000000 /, " 12.000000 10000000000.000000 ") } { print }' \
      "$tmp/saved1/W1_01.INP" >"$tmp/zul/W1_01.INP"
    grep -q ' 12.000000 10000000000.000000 ' "$tmp/zul/W1_01.INP" || fail "the stresses were not changed"
    run zul W1 "$COMPUTE_PRINT_DISCARD"
    expect_code 0 "W1 with stale stresses, not saved" zul
    report_text zul W1
    expect_in "$tmp/zul.txt" "zul σs = fakσs.fyk = 0.800.fyk = 400.0 MN/m²"
    expect_in "$tmp/zul.txt" "zul σc = fakσc.fck = 0.600.fck = -12.0 MN/m²"
    expect_not_in "$tmp/zul.txt" "10000000000"
    ;;
  slope_off)
    # W2 with its slope switched off ("Böschung" 0) but a rising segment left in the file (berm
    # 0, l = 9.00 m, h = 3.00 m, as a file edited by hand holds it): computed, printed and saved,
    # the report is word for word that of W2 as shipped (level ground in the head, the sketch and
    # the earth pressure alike), and the saved file holds the segment as the main sheet leaves a
    # slope that is off (h = 0, l = 100 m; berm and angle kept). Switched on, the same segment is
    # designed with: the head names it and the surcharge on it is applied with the slope's
    # coefficient.
    sample level W2
    run level W2 "$COMPUTE_PRINT_DISCARD"
    expect_code 0 "W2 as shipped, not saved" level
    report_text level W2
    segment='/^ 0  0\.000000e\+00  1\.900000e\+01  1 / { sub(/ 0\.000000e\+00  1\.000000e\+02  0\.000000e\+00  2\.500000e\+01 /, " 0.000000e+00  9.000000e+00  3.000000e+00  1.843495e+01 ") }'
    for name in off on; do
      mkdir -p "$tmp/$name"
      cp "$src/examples/W2/W2_01.TXT" "$tmp/$name/"
    done
    awk "$segment { print }" "$src/examples/W2/W2_01.INP" >"$tmp/off/W2_01.INP"
    awk "$segment NR == 4 { \$0 = \" 1 1\" } { print }" "$src/examples/W2/W2_01.INP" >"$tmp/on/W2_01.INP"
    grep -q ' 9.000000e+00  3.000000e+00 ' "$tmp/off/W2_01.INP" || fail "the segment was not changed"
    [ "$(sed -n 4p "$tmp/on/W2_01.INP")" = " 1 1" ] || fail "the slope was not switched on"
    run off W2 "$COMPUTE_PRINT_SAVE"
    expect_code 1 "W2 with a slope segment left, saved" off
    report_text off W2
    cmp -s "$tmp/level.txt" "$tmp/off.txt" ||
      { fail "the report of the wall whose slope is off is not the level wall's"; diff "$tmp/level.txt" "$tmp/off.txt" | head -20; }
    expect_not_in "$tmp/off.txt" "Böschung"
    expect_in "$tmp/off/W2_01.INP" " 0  0.000000e+00  1.900000e+01  1  0.000000e+00  1.000000e+02  0.000000e+00  1.843495e+01 "
    run on W2 "$COMPUTE_PRINT_DISCARD"
    expect_code 0 "W2 with its slope on, not saved" on
    report_text on W2
    expect_in "$tmp/on.txt" "Länge der Böschung  lβ = 9.00 m"
    expect_in "$tmp/on.txt" "Höhe der Böschung  hβ = 3.00 m"
    # The surcharge on the slope is applied by the trial wedge over the ground (DIN 4085, Culmann):
    # the slope (9 m) reaches beyond every plane through the foot, so the wedge's active
    # coefficient is that of the inclined ground (DIN 4085 6.2.1, Gl.(7), vertical wall α = 0,
    # β = atan(3.00/9.00) = 18.43°, φ = 32.5°, δa = 0.667·φ = 21.67°):
    #   K_agh = cos²φ / (1 + sqrt(sin(φ+δa)·sin(φ−β) / (cos δa·cos β)))²
    #         = 0.7113 / (1 + sqrt(0.8107·0.2430 / (0.9293·0.9487)))² = 0.328 (level: 0.251);
    # the at-rest share in the same ratio: K_0ph = (1 − sin 32.5°)·0.328/0.251 = 0.4627·1.307
    # = 0.605; at the head e_h = 10.00·(0.5·0.328 + 0.5·0.605) = 10.00·0.4665 = 4.66…4.67 kN/m²
    # (the rows' fit lies at most 0.5 % above the wedge). The trial wedge's table states its
    # coefficients at each depth against q = 10.00 kN/m², e_h = K_ph,cal·q: each within 0.5 %.
    expect_not_in "$tmp/on.txt" "Lasten auf Böschungen werden nicht angesetzt!"
    check_row "$tmp/on.txt" "slope on: K_ph at the head" "Erddruck aus Auflast 1" "0.00" 2 0.328
    check_row "$tmp/on.txt" "slope on: K_0ph at the head" "Erddruck aus Auflast 1" "0.00" 3 0.605
    check_row "$tmp/on.txt" "slope on: K_ph,cal at the head" "Erddruck aus Auflast 1" "0.00" 4 0.4665
    check_row "$tmp/on.txt" "slope on: e_h at the head" "Erddruck aus Auflast 1" "0.00" 5 4.665
    expect_in "$tmp/on.txt" "Auflast 10.00 kN/m², Bezug der Beiwerte bei z"
    expect_in "$tmp/on.txt" "Gleitkeilverfahren (Culmann, DIN 4085)"
    cmp -s "$tmp/level.txt" "$tmp/on.txt" && fail "the slope that is on was not designed with"
    ;;
  top_depth)
    # The soil profile's top depth is the wall's: the program writes 0 and no sheet shows it; a
    # file's other value is set 0 on reading, so that the soil begins at the ground, where page
    # 1, the sketch and the closing begin it. Each file below is computed, printed and saved
    # beside its twin, the same file with the top depth 0: the report word for word the twin's,
    # the saved file the twin's byte for byte (the top depth written as 0), no "Lesefehler" and
    # no "Schreibfehler".
    #  - W1 with one declared layer (line 4 " 1 0") and the top depth 3.00 m, below its foot at
    #    2.45 m: its earth, water and surcharge pressure were left out whole (A_y 0.00 for 6.34,
    #    B_y 0.00 for 29.71 kN/m), while page 1 printed the backfill of 2.45 m, the water at 1.60 m
    #    and q 5 kN/m².
    #  - W3 with the top depth 1.00 m: its soil began 1.00 m under the ground (E_h 3.51 kN/m). By
    #    hand (as w3_loads): Eh = 0.38969·18·2.0²/2 = 14.03 kN/m, A = 14.03·(2.0/3)/2.5 = 3.74,
    #    B = 14.03 − 3.74 = 10.29, Bz = 75.33 kN/m.
    #  - W1 with one declared layer in one layer record and the top depth −0.20 m: its soil
    #    began 0.20 m above the ground, a default record was computed from 2.25 to 2.45 m, and the
    #    save was refused ("Schreibfehler !!!", the declared layer ending at z = 2.25 m above the
    #    foot).
    one_layer='NR == 4 { $0 = " 1 0" }'
    one_record='/^ 2  1\.200000e\+00  3\.250000e\+01 / { sub(/^ 2 /, " 1 "); print; getline; next }'
    top_case() {
      local name=$1 wall=$2 top=$3 edits=$4
      mkdir -p "$tmp/$name" "$tmp/${name}_twin"
      cp "$src/examples/$wall/${wall}_01.TXT" "$tmp/$name/"
      cp "$src/examples/$wall/${wall}_01.TXT" "$tmp/${name}_twin/"
      awk "$edits { print }" "$src/examples/$wall/${wall}_01.INP" >"$tmp/${name}_twin/${wall}_01.INP"
      awk -v top="$top" '$0 == " 0.000000e+00  0.000000e+00 " { $0 = " " top "  0.000000e+00 " } { print }' \
        "$tmp/${name}_twin/${wall}_01.INP" >"$tmp/$name/${wall}_01.INP"
      expect_in "$tmp/$name/${wall}_01.INP" " $top  0.000000e+00 "
      local run_name
      for run_name in "$name" "${name}_twin"; do
        run "$run_name" "$wall" "$COMPUTE_PRINT_SAVE"
        expect_code 1 "$run_name computed, printed and saved" "$run_name"
        expect_not_in "$tmp/$run_name.log" "Lesefehler"
        expect_not_in "$tmp/$run_name.log" "Schreibfehler"
        report_text "$run_name" "$wall"
      done
      cmp -s "$tmp/${name}_twin.txt" "$tmp/$name.txt" ||
        { fail "$name: the report is not its twin's"; diff "$tmp/${name}_twin.txt" "$tmp/$name.txt" | head -20; }
      cmp -s "$tmp/${name}_twin/${wall}_01.INP" "$tmp/$name/${wall}_01.INP" ||
        { fail "$name: the saved file is not its twin's"; diff "$tmp/${name}_twin/${wall}_01.INP" "$tmp/$name/${wall}_01.INP"; }
      grep -qx -- " 0.000000e+00  0.000000e+00 " "$tmp/$name/${wall}_01.INP" || fail "$name: the top depth not saved as 0"
    }
    top_case below_foot W1 3.000000e+00 "$one_layer"
    top_case under_ground W3 1.000000e+00 ""
    check "$tmp/under_ground.txt" "W3 top depth 1.00 m: Eh" "Zusammenstellung der Flächenlasten" "Eh" 14.03 2
    reactions "$tmp/under_ground.txt" "W3 top depth 1.00 m" g 3.74 10.29 75.33 0.00
    top_case above_ground W1 -2.000000e-01 "$one_layer $one_record"
    ;;
  compaction_depth)
    # The soil block's compaction depth z_2 is the wall's: the program writes 0, no sheet shows
    # it, and each run sets it 0 (the compaction pressure from z_1 down to the foot). W1 with e_vh
    # = 10 kN/m² and z_2 = -1.00 m (which held e_vh from the ground: e_h 10.00 at z = 0, E_h 38.57
    # kN/m) is computed, printed and saved beside its twin with z_2 = 0: the report word for word
    # the twin's, the saved file the file read (the report driver gives the record back as read).
    # By hand (calculated_compaction_test.cpp): z_1 = 10 / (tan²(61.25°) · 18) = 0.17 m, E_h =
    # 0.84 + 10.33 + 4.54 + 11.45 + 3.61 = 30.76 kN/m.
    profile='/^ 1\.600000e\+00  0  5\.000000e-01 /'
    for z2 in -1.000000e+00 0.000000e+00; do
      name=z2_$z2
      mkdir -p "$tmp/$name"
      cp "$src/examples/W1/W1_01.TXT" "$tmp/$name/"
      awk -v z2="$z2" "$profile"' { sub(/  0\.000000e\+00  0\.000000e\+00  1\.000000e\+00 /, "  1.000000e+01  " z2 "  1.000000e+00 ") } { print }' \
        "$src/examples/W1/W1_01.INP" >"$tmp/$name/W1_01.INP"
      expect_in "$tmp/$name/W1_01.INP" "  1.000000e+01  $z2  1.000000e+00 "
      cp "$tmp/$name/W1_01.INP" "$tmp/$name.before"
      run "$name" W1 "$COMPUTE_PRINT_SAVE"
      expect_code 1 "$name computed, printed and saved" "$name"
      expect_not_in "$tmp/$name.log" "Datenfehler"
      report_text "$name" W1
      expect_in "$tmp/$name.txt" "bis zum Wandfuß"
      check "$tmp/$name.txt" "$name: E_h" "ständig wirkender resultierender Erddruck" "Eh" 30.76 2
      expect_in "$tmp/$name/W1_01.INP" "  1.000000e+01  $z2  1.000000e+00 "
    done
    cmp -s "$tmp/z2_0.000000e+00.txt" "$tmp/z2_-1.000000e+00.txt" ||
      { fail "z_2 -1.00 m: the report is not its twin's"; diff "$tmp/z2_0.000000e+00.txt" "$tmp/z2_-1.000000e+00.txt" | head -20; }
    ;;
  old_materials)
    # Every entry of the wall's lists designs with the material it names. W1 (DIN 1045-1) with
    # its concrete position 1, 3 and 0: B25, B45 and B15 of DIN 1045 (7.88) by the conversion of
    # the old grades (f_ck 20, 33, 12 MN/m²; E_cm = E_b of DIN 1045 (7.88) Table 11: 30000, 37000,
    # 26000; f_ctm = 0.30 f_ck^(2/3), DIN 1045-1 Table 9: 0.30 · 20^(2/3) = 2.210, 0.30 · 33^(2/3)
    # = 3.086, 0.30 · 12^(2/3) = 1.572). The restraint minimum governs W1 (DIN 1045-1 11.2.2 (127):
    # A_s = k_c k f_ct,eff A_ct / σ_s, k_c 1.0 centric, k 0.8, A_ct = 1500 cm², f_ct,eff = 0.65
    # f_ctm, σ_s from Table 20 (w_k 0.3 mm) for d_s* = 16 · 3.0 / f_ct,eff, as √(3.6·10⁶ · 0.3 /
    # d_s*)): B25 1.4368, d_s* 33.41 mm, σ_s 179.80, A_s 9.59 cm²/m; B45 2.0058, 23.93, 212.44,
    # 11.33; B15 1.0221, 46.96, 151.65, 8.09. Saved, the file keeps the position and takes the
    # grade's values (E_cm 30000 of B25). W2 (EN 1992-1-1) with B25 likewise. The link steel:
    # BSt 220/340 (0), BSt 420 (1) and "wie Längsbew." (12) design and are named.
    old_material() {
      local name=$1 wall=$2 program=$3 kopf=$4 tabelle=$5 minimum=$6
      mkdir -p "$tmp/$name"
      cp "$src/examples/$wall/${wall}_01.TXT" "$tmp/$name/"
      awk "$program" "$src/examples/$wall/${wall}_01.INP" >"$tmp/$name/${wall}_01.INP"
      cmp -s "$src/examples/$wall/${wall}_01.INP" "$tmp/$name/${wall}_01.INP" && fail "$name: the input was not changed"
      run "$name" "$wall" "$COMPUTE_PRINT_SAVE"
      expect_code 1 "$name: computed and saved" "$name"
      expect_not_in "$tmp/$name.log" "Datenfehler"
      report_text "$name" "$wall"
      expect_not_in "$tmp/$name.txt" "Datenfehler"
      expect_in "$tmp/$name.txt" "$kopf"
      expect_in "$tmp/$name.txt" "$tabelle"
      [ -z "$minimum" ] || expect_in "$tmp/$name.txt" "$minimum"
      expect_in "$tmp/$name.txt" "Biegebemessung"
    }
    while IFS='|' read -r name wall program kopf tabelle minimum; do
      side_by_side old_material "$name" "$wall" "$program" "$kopf" "$tabelle" "$minimum"
    done <<'CASES'
b25|W1|$0 == "1 0 8 2 2 1 3 1 1 1 1 -1 0" { $3 = "1" } { print }|Beton  B25, αc = 0.85|B25      20.0 0.850 -2.00 -3.50  2.00  30000.0 2.210|Mindestbewehrung min Asi = 9.59 cm2/m   min Asa = 9.59 cm2/m   k = 0.80
b45|W1|$0 == "1 0 8 2 2 1 3 1 1 1 1 -1 0" { $3 = "3" } { print }|Beton  B45, αc = 0.85|B45      33.0 0.850 -2.00 -3.50  2.00  37000.0 3.086|Mindestbewehrung min Asi = 11.33 cm2/m   min Asa = 11.33 cm2/m   k = 0.80
b15|W1|$0 == "1 0 8 2 2 1 3 1 1 1 1 -1 0" { $3 = "0" } { print }|Beton  B15, αc = 0.85|B15      12.0 0.850 -2.00 -3.50  2.00  26000.0 1.572|Mindestbewehrung min Asi = 8.09 cm2/m   min Asa = 8.09 cm2/m   k = 0.80
b25ec|W2|$0 == "8 2 2 1 3 1 1 1 1 0" { $1 = "1" } { print }|Beton  B25, αc = 0.85|B25      20.0 0.850 -2.00 -3.50  2.00  30000.0 2.210|
links0|W1|$0 == "1 0 8 2 2 1 3 1 1 1 1 -1 0" { $5 = "0" } { print }|Schubbewehrung BSt 220/340|C20/25|Mindestbewehrung min Asi = 9.59 cm2/m
links1|W1|$0 == "1 0 8 2 2 1 3 1 1 1 1 -1 0" { $5 = "1" } { print }|Schubbewehrung BSt 420|C20/25|
links12|W1|$0 == "1 0 8 2 2 1 3 1 1 1 1 -1 0" { $5 = "12" } { print }|Schubbewehrung wie Längsbew.|C20/25|
CASES
    all_done
    expect_in "$tmp/b25/W1_01.INP" "1 0 1 2 2 1 3 1 1 1 1 -1 0"
    grep -q '^1\.000000 0\.650000 0\.000000 8\.000000 30000\.000000 90\.000000$' "$tmp/b25/W1_01.INP" ||
      fail "b25: the saved file does not hold E_cm = 30000 of B25"
    expect_in "$tmp/links0/W1_01.INP" "1 0 8 2 0 1 3 1 1 1 1 -1 0"
    ;;
  negative_kgh)
    # A given K_gh between -0.1 and 0 (here -0.05, K_0h 0.4): any negative K_gh means "computed",
    # in the calculation and in the report alike ("wird berechnet" for K_gh and K_0h, never the
    # value -0.050); the earth pressure is the computed one, as with -1 (W2 as shipped).
    sample saved W2
    run saved W2 "$COMPUTE_PRINT_SAVE"
    expect_code 1 "W2 computed and saved" saved
    report_text saved W2
    mkdir -p "$tmp/neg"
    cp "$src/examples/W2/W2_01.TXT" "$tmp/neg/"
    layer=' 2  1.000000e+02  3.250000e+01  1.900000e+01  1.100000e+01  0.000000e+00  -1.000000e+00 '
    awk -v layer="$layer" 'index($0, layer) == 1 { sub(/  -1\.000000e\+00  -1\.000000e\+00  -1\.000000e\+00  1 $/, "  -5.000000e-02  4.000000e-01  -1.000000e+00  1 ") } { print }' \
      "$tmp/saved/W2_01.INP" >"$tmp/neg/W2_01.INP"
    grep -q -- '  -5.000000e-02  4.000000e-01 ' "$tmp/neg/W2_01.INP" || fail "K_gh was not set to -0.05"
    run neg W2 "$COMPUTE_PRINT_DISCARD"
    expect_code 0 "W2 with K_gh = -0.05, not saved" neg
    report_text neg W2
    expect_in "$tmp/neg.txt" "horiz. Erddruckbeiwert     Kgh wird berechnet"
    expect_in "$tmp/neg.txt" "horiz. Erdruhedruckbeiwert K0h wird berechnet"
    expect_not_in "$tmp/neg.txt" "-0.050"
    expect_not_in "$tmp/neg.txt" "eingegeben"
    # the same earth pressure as computed coefficients give
    [ "$(grep -F "Erddruckkraft" "$tmp/neg.txt")" = "$(grep -F "Erddruckkraft" "$tmp/saved.txt")" ] ||
      fail "K_gh = -0.05 gives another earth pressure than the computed coefficients"
    grep -qF "Erddruckkraft" "$tmp/saved.txt" || fail "no \"Erddruckkraft\" in the report of W2"
    ;;
  unreadable_nad)
    # W2 (EN 1992-1-1) with the program's set "Deutschland" damaged: the start-up tells that the
    # file is not used and that the program's own values of "Deutschland" apply; the design uses
    # them (never the recommended values under the annex's name), and the report says so where
    # it names the annex: the head ("NA: Deutschland (Programmwerte, Datei fehlerhaft)") and the
    # closing summary. The input file keeps its bytes (and the name "Deutschland").
    cp -r "$src/data/DATA" "$tmp/DATA"
    printf 'NAD/Version 1\n 18 \xaeDeutschland\xaf\n' >"$tmp/DATA/NAD/Deutschland.NAD"
    head_name="NA: Deutschland (Programmwerte, Datei fehlerhaft)"
    sample nad W2
    cp "$tmp/nad/W2_01.INP" "$tmp/nad.before"
    DATA=$tmp/DATA run nad W2 "$COMPUTE_PRINT_DISCARD"
    expect_code 0 "unreadable set, not saved" nad
    expect_in "$tmp/nad.log" "\"Deutschland\" wird nicht verwendet"
    expect_in "$tmp/nad.log" "Es gelten die im Programm hinterlegten Werte von \"Deutschland\"."
    report_text nad W2
    expect_in "$tmp/nad.txt" "/ $head_name"
    expect_count "$tmp/nad.txt" "$head_name" 2
    expect_not_in "$tmp/nad.txt" "Empfehlungswerte"
    expect_in "$tmp/nad.txt" "Nationaler Anhang zur EN 1992-1-1"
    expect_in "$tmp/nad.txt" "Biegebemessung"
    same_bytes "$tmp/nad.before" "$tmp/nad/W2_01.INP" "unreadable set"
    # The masonry wall W3 (EN 1996-1-1) likewise: the head and the masonry summary.
    sample nad3 W3
    DATA=$tmp/DATA run nad3 W3 "$COMPUTE_PRINT_DISCARD"
    expect_code 0 "unreadable set, masonry, not saved" nad3
    report_text nad3 W3
    expect_in "$tmp/nad3.txt" "/ $head_name"
    expect_count "$tmp/nad3.txt" "$head_name" 2
    expect_in "$tmp/nad3.txt" "Nationaler Anhang zur EN 1996-1-1"
    # "Deutschland" cut just before "#EC2": refused by file and section, and designed with the
    # annex's own αcc = 0.85, never the recommended 1.00 (fcd = 20/1.5 = 13.3) under its name.
    full=$src/data/DATA/NAD/Deutschland.NAD
    head -n "$(($(grep -n '^#EC2' "$full" | cut -d: -f1) - 1))" "$full" >"$tmp/DATA/NAD/Deutschland.NAD"
    grep -q '^#EC2' "$tmp/DATA/NAD/Deutschland.NAD" && fail "Deutschland.NAD was not cut"
    sample cut W2
    DATA=$tmp/DATA run cut W2 "$COMPUTE_PRINT_DISCARD"
    expect_code 0 "set without #EC2, not saved" cut
    expect_in "$tmp/cut.log" "\"Deutschland\" wird nicht verwendet: der Datei $tmp/DATA/NAD/Deutschland.NAD fehlt der Abschnitt #EC2."
    report_text cut W2
    expect_in "$tmp/cut.txt" "/ $head_name"
    expect_not_in "$tmp/cut.txt" "αc = 1.00"
    # γG,sup = 0 in the first line of "#EC0": refused by section, place and value; the annex's
    # γG,sup = 1.35 (DIN EN 1990/NA Table NA.A.1.2(B)) is used: VEd at the head
    # 1.35·3.51 + 1.50·2.81 = 8.95 kN/m, not 1.00·3.51 + 1.50·2.81 = 7.73 (A_g = 3.51 of w2_loads).
    # A_p: the surcharge 10 kN/m² at the wall's shares μ = 0.5 (DIN 4085 Gl.(7), Gl.(55)):
    # q = 10·½(0.2506 + 0.4627) = 3.567 kN/m² over b = 2.40 m next to the fixed foot of the
    # propped span L = 2.60 m; the prop takes R_A = q·b³·(4L − b)/(8·L³) =
    # 3.567·13.824·8.0/140.61 = 2.81 kN/m.
    awk '{ print } /^#EC0/ { getline; print " 0.00 1.00" }' "$full" >"$tmp/DATA/NAD/Deutschland.NAD"
    sample zero W2
    DATA=$tmp/DATA run zero W2 "$COMPUTE_PRINT_DISCARD"
    expect_code 0 "set with γG,sup = 0, not saved" zero
    expect_in "$tmp/zero.log" "\"Deutschland\" wird nicht verwendet: im Abschnitt #EC0 liegt γsup Hochbau (Zeile 1, Wert 1) = 0 außerhalb 1 bis 5."
    report_text zero W2
    expect_in "$tmp/zero.txt" "/ $head_name"
    expect_in "$tmp/zero.txt" "γG,sup = 1.35"
    expect_not_in "$tmp/zero.txt" "γG,sup = 0.00"
    check "$tmp/zero.txt" "W2 VEd at the head, the annex's γG,sup" "Nachweise am Wandkopf" "maßgebende Bemessungsquerkraft VEd" 8.95 2
    # "Deutschland" as shipped: EN 1992-1-1 6.2.2 (1) with DIN EN 1992-1-1/NA at the head of W2
    # (C20/25, γc = 1.5, d = 20 cm, bw = 1 m, the tension layer's 1.88 cm²/m, NEd = −45 kN/m):
    # k = 1 + √(200/200) = 2.0, ρl = 1.88/(100 · 20) = 0.00094, σcp = 0.045/0.25 = 0.18 MN/m²;
    # CRd,c = 0.15/1.5 = 0.10: 0.10 · 2.0 · (100 · 0.00094 · 20)^1/3 = 0.2468 MN/m² below
    # vmin = (0.0525/1.5) · 2.0^3/2 · 20^1/2 = 0.4427 MN/m² (NA: d ≤ 600 mm), k1 = 0.12:
    # VRd,c = (0.4427 + 0.12 · 0.18) · 1.0 · 0.20 · 1000 = 92.86 kN/m.
    shipped_sets() {
      sample shipped W2
      run shipped W2 "$COMPUTE_PRINT_DISCARD"
      expect_code 0 "W2 with the shipped sets, not saved" shipped
      report_text shipped W2
      expect_in "$tmp/shipped.txt" "/ NA: Deutschland"
      expect_not_in "$tmp/shipped.txt" "Programmwerte"
      check "$tmp/shipped.txt" "W2 VRd,c at the head, German annex" "Nachweise am Wandkopf" "ohne Querkraftbewehrung VRd,c" 92.86 2
    }
    side_by_side shipped_sets
    # W2 at 20 cm with a surcharge of 100 kN/m² (the shear design at the foot needs links under
    # the German annex). The surcharge at the wall's shares μ = 0.5 (DIN 4085 Gl.(7), Gl.(55)):
    # q = 100·½(0.2506 + 0.4627) = 35.67 kN/m² over b = 2.40 m next to the fixed foot of the
    # propped span L = 2.60 m: A_p = q·b³·(4L − b)/(8·L³) = 35.67·13.824·8.0/140.61 = 28.05,
    # B_p = 35.67·2.40 − 28.05 = 57.55 kN/m; with B_g = 19.58 (w2_loads) the foot takes
    # VEd = 1.35·19.58 + 1.50·57.55 = 112.76 kN/m. EN 1992-1-1 6.2.2 (1) with DIN EN 1992-1-1/NA
    # at the foot: d = 15 cm, k = 1 + √(200/150) = 2.15 → 2.0, bw = 1 m, C20/25, γc = 1.5;
    # vmin = (0.0525/1.5) · 2.0^3/2 · 20^1/2 = 0.4427 MN/m² (NA: d ≤ 600 mm), k1 = 0.12.
    # The bending steel Asa = 8.58 cm²/m gives ρl = 8.58/(100 · 15) = 0.572 %; the annex's
    # CRd,c = 0.15/1.5 = 0.10: 0.10 · 2.0 · (0.572 · 20)^1/3 = 0.4506 > vmin; the governing
    # NEd = -79.33 kN/m, σcp = 0.07933/0.20 = 0.3967 MN/m²: VRd,c = (0.4506 + 0.12 · 0.3967)
    # · 0.15 · 1000 = 74.73 kN/m < VEd: links, EN 1992-1-1 6.2.3 (6.8) with z = 7.80 cm and
    # DIN EN 1992-1-1/NA (6.7aDE): fcd = 0.85·20/1.5 = 11.33, VRd,cc = 0.5 · 0.48 · 20^1/3
    # · (1 − 1.2 · 0.3967/11.33) · 1000 · 0.078 = 48.68 kN/m, cot θ = (1.2 + 1.4 · 0.3967/11.33)
    # / (1 − 48.68/112.76) = 2.198 (θ = 24.46°), fywd = 500/1.15 = 434.8 MN/m²:
    # asw/s = 0.11276/(0.078 · 434.8 · 2.198) = 15.13 cm²/m².
    w2_20() {
      sample "$1" W2
      awk 'NR == 2 { sub(/ 25\.000000 /, " 20.000000 ") } $0 == " 0.000000 -1.000000 10.000000" { $0 = " 0.000000 -1.000000 100.000000" } { print }' \
        "$src/examples/W2/W2_01.INP" >"$tmp/$1/W2_01.INP"
      grep -q '^ 2.600000 20.000000 ' "$tmp/$1/W2_01.INP" && grep -q '^ 0.000000 -1.000000 100.000000$' "$tmp/$1/W2_01.INP" ||
        fail "$1: W2 was not set to 20 cm and 100 kN/m²"
    }
    foot_needs_links() {
      check "$tmp/$1.txt" "$1: W2 (20 cm, 100 kN/m²) VRd,c at the foot, the annex's values" "Nachweise am Wandfuß" "ohne Querkraftbewehrung VRd,c" 74.73 2
      check "$tmp/$1.txt" "$1: W2 (20 cm, 100 kN/m²) links at the foot" "Nachweise am Wandfuß" "Schubbewehrung asb" 15.13 2
    }
    shipped_20cm() {
      w2_20 shipped20
      run shipped20 W2 "$COMPUTE_PRINT_DISCARD"
      expect_code 0 "W2 (20 cm, 100 kN/m²) with the shipped sets, not saved" shipped20
      report_text shipped20 W2
      foot_needs_links shipped20
    }
    side_by_side shipped_20cm
    # CRd,c of "#EC2" (line 3, value 4; 0.15 shipped) damaged, in range or not (15, doubled,
    # digits swapped): refused by section, place, value and the annex's value; the annex's own
    # values design the wall, as above. Unrefused, 0.30 gives 142.32 kN/m at the foot (below)
    # and no links.
    while IFS='|' read -r name wert grund; do
      awk -v w="$wert" '/^#EC2/ { ec2 = 1; n = 0 } ec2 { n++ } ec2 && n == 4 && $4 == "0.150000" { $4 = w } { print }' "$full" >"$tmp/DATA/NAD/Deutschland.NAD"
      grep -q "^ *0.700000 0.850000 0.750000 $wert " "$tmp/DATA/NAD/Deutschland.NAD" || fail "$name: CRd,c was not set to $wert"
      w2_20 "$name"
      DATA=$tmp/DATA run "$name" W2 "$COMPUTE_PRINT_DISCARD"
      expect_code 0 "$name: set with CRd,c = $wert, not saved" "$name"
      expect_in "$tmp/$name.log" "\"Deutschland\" wird nicht verwendet: im Abschnitt #EC2 $grund."
      report_text "$name" W2
      expect_in "$tmp/$name.txt" "/ $head_name"
      foot_needs_links "$name"
    done <<'CASES'
crdc|15.000000|liegt 6.2.2(1) (Zeile 3, Wert 4) = 15 außerhalb 0.05 bis 0.54
crdc2|0.300000|weicht 6.2.2(1) (Zeile 3, Wert 4) = 0.3 vom Wert 0.15 des Anhangs "Deutschland" ab
crdcswap|0.510000|weicht 6.2.2(1) (Zeile 3, Wert 4) = 0.51 vom Wert 0.15 des Anhangs "Deutschland" ab
CASES
    # "Deutschland" missing from the program data: the annex's own values all the same, the
    # head and the summary saying that the file is missing. The foot of W2 at 20 cm needs the
    # links of the German values above (VRd,c 74.73 kN/m, asb 15.13 cm²/m²), never the larger
    # VRd,c of the recommended values (CRd,c = 0.18/1.5, k1 = 0.15).
    rm "$tmp/DATA/NAD/Deutschland.NAD"
    w2_20 missing
    cp "$tmp/missing/W2_01.INP" "$tmp/missing.before"
    DATA=$tmp/DATA run missing W2 "$COMPUTE_PRINT_DISCARD"
    expect_code 0 "set file missing, not saved" missing
    expect_in "$tmp/missing.log" "\"Deutschland\" kann nicht gelesen werden: die Datei $tmp/DATA/NAD/Deutschland.NAD fehlt oder ist nicht lesbar."
    expect_in "$tmp/missing.log" "Es gelten die im Programm hinterlegten Werte von \"Deutschland\"."
    report_text missing W2
    expect_in "$tmp/missing.txt" "/ NA: Deutschland (Programmwerte, Datei fehlt)"
    expect_count "$tmp/missing.txt" "NA: Deutschland (Programmwerte, Datei fehlt)" 2
    expect_not_in "$tmp/missing.txt" "Empfehlungswerte"
    expect_in "$tmp/missing.txt" "Nationaler Anhang zur EN 1992-1-1"
    foot_needs_links missing
    same_bytes "$tmp/missing.before" "$tmp/missing/W2_01.INP" "set file missing"
    # γM of masonry 1.5 → 1.0 in "#EC6" (line 3, value 1): refused, the annex's γM = 1.5
    # (DIN EN 1996-1-1/NA, NDP 2.4.3) designs W3: at the head, EN 1996-1-1 6.1.2.1 (6.2) with
    # the NA's fd = ζ fk/γM, ζ = 0.85: NRd = Φ t fd = 0.900 · 0.30 · 0.85 · 5.00/1.5 · 1000 =
    # 765.00 kN/m, not 0.900 · 0.30 · 0.85 · 5.00/1.0 · 1000 = 1147.50 kN/m.
    awk '/^#EC6/ { ec6 = 1; n = 0 } ec6 { n++ } ec6 && n == 4 && $1 == "1.500000" { $1 = "1.000000"; $0 = " " $0 } { print }' "$full" >"$tmp/DATA/NAD/Deutschland.NAD"
    grep -q '^ 1.000000 1.300000 1.500000 1.000000$' "$tmp/DATA/NAD/Deutschland.NAD" || fail "γM was not set to 1.0"
    sample gammam W3
    DATA=$tmp/DATA run gammam W3 "$COMPUTE_PRINT_DISCARD"
    expect_code 0 "set with γM = 1.0, not saved" gammam
    expect_in "$tmp/gammam.log" "\"Deutschland\" wird nicht verwendet: im Abschnitt #EC6 weicht Wert (Zeile 3, Wert 1) = 1 vom Wert 1.5 des Anhangs \"Deutschland\" ab."
    report_text gammam W3
    expect_in "$tmp/gammam.txt" "/ $head_name"
    expect_in "$tmp/gammam.txt" "Materialsicherheitsbeiwert: γM = 1.50"
    check "$tmp/gammam.txt" "W3 NRd at the head, the annex's γM" "Standsicherheitsnachweise am Wandkopf" "aufnehmbare Kraft NRd" 765.00 2
    # The user's copy of "Deutschland" (its own file, DRAM\NADS\1.NAD, which wins over the
    # program's set of that name) with CRd,c = 0.30 bears the annex's name: refused the same way.
    awk '/^#EC2/ { ec2 = 1; n = 0 } ec2 { n++ } ec2 && n == 4 && $4 == "0.150000" { $4 = "0.300000" } { print }' "$full" >"$tmp/crdc30.NAD"
    user_deutschland() {
      w2_20 userde
      mkdir -p "$tmp/userde/DRAM/NADS"
      cp "$tmp/crdc30.NAD" "$tmp/userde/DRAM/NADS/1.NAD"
      run userde W2 "$COMPUTE_PRINT_DISCARD"
      expect_code 0 "user's Deutschland with CRd,c = 0.30, not saved" userde
      expect_in "$tmp/userde.log" "\"Deutschland\" wird nicht verwendet: im Abschnitt #EC2 weicht 6.2.2(1) (Zeile 3, Wert 4) = 0.3 vom Wert 0.15"
      report_text userde W2
      expect_in "$tmp/userde.txt" "/ $head_name"
      foot_needs_links userde
    }
    side_by_side user_deutschland
    # A set of another name, the user's "Meins" (base code 18: it follows the German annex), with
    # the same CRd,c = 0.30 is used as it stands: the head names it, a block after the head names
    # the one value in which it differs from "Deutschland", and the foot of W2 (20 cm, 100 kN/m²)
    # needs no links: CRd,c = 0.30/1.5 = 0.20, ρl = 8.58/(100 · 15) = 0.572 %, the governing
    # NEd = -79.33 kN/m (σcp = 0.3967 MN/m²): VRd,c = (0.20 · 2.0 · (0.572 · 20)^1/3
    # + 0.12 · 0.3967) · 0.15 · 1000 = (0.9013 + 0.0476) · 150 = 142.33 kN/m ≥ VEd = 112.76.
    own_set() {
      w2_20 own
      mkdir -p "$tmp/own/DRAM/NADS"
      sed 's/ 18 \xaeDeutschland\xaf 18/ 40 \xaeMeins\xaf 18/' "$tmp/crdc30.NAD" >"$tmp/own/DRAM/NADS/1.NAD"
      grep -q 'Meins' "$tmp/own/DRAM/NADS/1.NAD" || fail "the user's set was not renamed"
      sed -i 's/^\xaeDeutschland\xaf$/\xaeMeins\xaf/' "$tmp/own/W2_01.INP"
      grep -q 'Meins' "$tmp/own/W2_01.INP" || fail "the wall does not name the user's set"
      run own W2 "$COMPUTE_PRINT_DISCARD"
      expect_code 0 "user's set Meins, not saved" own
      expect_not_in "$tmp/own.log" "wird nicht verwendet"
      report_text own W2
      expect_in "$tmp/own.txt" "/ NA: Meins"
      expect_not_in "$tmp/own.txt" "NA: Deutschland"
      expect_in "$tmp/own.txt" "Eigener Satz \"Meins\": Abweichungen von \"Deutschland\""
      expect_in "$tmp/own.txt" "#EC2 6.2.2(1) (Zeile 3, Wert 4) = 0.3 statt 0.15"
      expect_count "$tmp/own.txt" " statt " 1
      check "$tmp/own.txt" "user's set: W2 (20 cm, 100 kN/m²) VRd,c at the foot, CRd,c = 0.30" "Nachweise am Wandfuß" "ohne Querkraftbewehrung VRd,c" 142.32 2
      check "$tmp/own.txt" "user's set: no links at the foot" "Nachweise am Wandfuß" "Schubbewehrung asb" 0.00 2
    }
    side_by_side own_set
    all_done
    ;;
  failed_save)
    shim=${5:-}
    if [ -z "$shim" ] || [ ! -f "$shim" ]; then
      echo "SKIP [$case_name]: no write fault library given"
      exit 77
    fi
    # with_fault NAME WALL SCRIPT_TEXT FAULT: as run, every write to the wall's temporary input
    # file failing with ENOSPC or ending the process (FAULT KILL); the fault's marks in
    # $tmp/NAME.mark. Skips the case when the fault is not in the program.
    with_fault() {
      local name=$1 wall=$2
      : >"$tmp/$name.mark"
      LD_PRELOAD=$shim KW_WRITE_FAULT=$4 KW_WRITE_FAULT_FILE=${wall}_01.INP.tmp KW_WRITE_FAULT_MARK=$tmp/$name.mark \
        run "$name" "$wall" "$3"
      if ! grep -qx "loaded kellerwand" "$tmp/$name.mark"; then
        echo "SKIP [$case_name]: the write fault was not loaded into the program: $(head -3 "$tmp/$name.out")"
        [ "$failed" -eq 0 ] && exit 77  # a check failed before: the case fails
        exit 1
      fi
      grep -qx "fault" "$tmp/$name.mark" || fail "$name: the save never wrote its temporary file (no fault struck)"
    }
    # earlier NAME: W1 computed and printed, not saved: its report and PDF show the saved values;
    # their copies in $tmp/NAME.zev and $tmp/NAME.pdf.
    earlier() {
      sample "$1" W1
      run "$1" W1 "$COMPUTE_PRINT_DISCARD"
      expect_code 0 "$1: computed and printed" "$1"
      cp "$tmp/$1/W1_01.ZEV" "$tmp/$1.zev" && cp "$tmp/$1/W1_01.pdf" "$tmp/$1.pdf" || fail "$1: no report or PDF"
      mv "$tmp/$1.log" "$tmp/$1.earlier.log"  # the log of the save alone follows
    }
    # kept NAME: the report and PDF of `earlier` byte for byte, the input file the sample's.
    kept() {
      cmp -s "$tmp/$1.zev" "$tmp/$1/W1_01.ZEV" || fail "$1: the report is lost or changed"
      cmp -s "$tmp/$1.pdf" "$tmp/$1/W1_01.pdf" || fail "$1: the PDF is lost or changed"
      same_bytes "$src/examples/W1/W1_01.INP" "$tmp/$1/W1_01.INP" "$1"
    }
    NOT_SAVED="Die Eingabe ist nicht gespeichert; die Datei bleibt unver"
    UNSAVED_REPORT="Der Bericht W1_01.ZEV (und sein PDF, wenn gedruckt wurde) zeigt die Eingaben"
    SAVE="press 8
press 2"
    # A folder where the temporary file goes, saved without a calculation: the report and PDF
    # of the saved values stay, and the box says nothing of them.
    earlier folder
    mkdir "$tmp/folder/W1_01.INP.tmp"
    run folder W1 "$SAVE"
    expect_code 0 "folder: failed save" folder
    expect_count "$tmp/folder.log" "Schreibfehler !!!" 1
    expect_in "$tmp/folder.log" "Datei W1_01.INP: Is a directory"
    expect_in "$tmp/folder.log" "$NOT_SAVED"
    expect_not_in "$tmp/folder.log" "$UNSAVED_REPORT"
    kept folder
    # The same after the wall was switched to Eurocode 2, computed and printed in this run: the
    # report and PDF of this run stay (EN 1992-1-1), the input file keeps DIN 1045-1, and the box
    # says that the report shows the session's values, which the input file does not hold.
    sample edited W1
    mkdir "$tmp/edited/W1_01.INP.tmp"
    run edited W1 "click 470 92
$COMPUTE_PRINT_SAVE"
    expect_code 0 "edited: failed save" edited
    expect_count "$tmp/edited.log" "Schreibfehler !!!" 1
    expect_in "$tmp/edited.log" "$NOT_SAVED"
    expect_in "$tmp/edited.log" "$UNSAVED_REPORT"
    expect_in "$tmp/edited.log" "W1_01.INP, die unver"
    expect_in "$tmp/edited.log" "Vor dem Weitergeben die Wand neu berechnen oder die Eingaben speichern."
    same_bytes "$src/examples/W1/W1_01.INP" "$tmp/edited/W1_01.INP" "edited"
    [ -s "$tmp/edited/W1_01.pdf" ] || fail "edited: the PDF of this run is lost"
    report_text edited W1
    expect_in "$tmp/edited.txt" "Bemessung nach EN 1992-1-1"
    # A full disk while the input is written: the report and PDF stay, the reason is said.
    earlier full
    with_fault full W1 "$SAVE" ENOSPC
    expect_code 0 "full: failed save" full
    expect_count "$tmp/full.log" "Schreibfehler !!!" 1
    expect_in "$tmp/full.log" "Datei W1_01.INP: No space left on device"
    expect_in "$tmp/full.log" "$NOT_SAVED"
    kept full
    [ ! -e "$tmp/full/W1_01.INP.tmp" ] || fail "full: temporary input file left"
    # Killed while the input is written: the report and PDF stay, the input file keeps its
    # bytes; the next save takes over the temporary file left behind and writes all anew.
    earlier killed
    with_fault killed W1 "$SAVE" KILL
    [ "$code" -ne 0 ] && [ "$code" -ne 1 ] || fail "killed: exit code $code, the run was not ended"
    kept killed
    run killed W1 "$SAVE"
    expect_code 1 "killed: saved afterwards" killed
    [ ! -e "$tmp/killed/W1_01.INP.tmp" ] || fail "killed: temporary input file left after the next save"
    [ -s "$tmp/killed/W1_01.ZEV" ] && [ -s "$tmp/killed/W1_01.pdf" ] || fail "killed: no report and PDF after the next save"
    failed_save_unwritten_report
    ;;
  full_disk)
    # W1's input file (5 kB) fits, its report (48 kB) and PDF (80 kB) do not. Without an
    # earlier report: the calculation for viewing and for printing and the report after the
    # save each say that the report cannot be written and why; nothing is shown or printed;
    # the input is saved (exit code 1) with "Schreibfehler !!!" for the report; no report, no
    # PDF, no temporary file is left.
    sample full W1
    run_limited full W1 "$COMPUTE_PRINT_SAVE" 16
    expect_code 1 "W1 saved on a full disk" full
    expect_count "$tmp/full.log" "Der Bericht W1_01.ZEV kann nicht geschrieben werden !!!" 3
    expect_count "$tmp/full.log" "File too large" 3
    expect_count "$tmp/full.log" "Schreibfehler !!!" 1
    # The box after the save names the report that failed and says that the input was saved.
    expect_in "$tmp/full.log" "Bericht W1_01.ZEV nicht geschrieben."
    expect_in "$tmp/full.log" "Die Eingabe ist gespeichert: W1_01.INP"
    expect_not_in "$tmp/full.log" "the report is in"
    for f in W1_01.ZEV W1_01.ZEV.tmp W1_01.pdf W1_01.pdf.tmp W1_01.INP.tmp; do
      [ ! -e "$tmp/full/$f" ] || fail "full disk: $f left"
    done
    [ "$(head -n 1 "$tmp/full/W1_01.INP")" = " 18" ] || fail "full disk: the input file was not saved"
    # With an earlier report and PDF (computed and printed with room on the disk): both stay
    # byte for byte, the report still renders whole.
    sample again W1
    run again W1 "$COMPUTE_PRINT_DISCARD"
    expect_code 0 "W1 computed and printed" again
    cp "$tmp/again/W1_01.ZEV" "$tmp/again.zev.before"
    cp "$tmp/again/W1_01.pdf" "$tmp/again.pdf.before"
    run_limited again W1 "$COMPUTE_PRINT_DISCARD" 16
    expect_code 0 "W1 computed and printed on a full disk, not saved" again
    expect_count "$tmp/again.log" "Der bisherige Bericht bleibt unverändert." 2
    cmp -s "$tmp/again.zev.before" "$tmp/again/W1_01.ZEV" || fail "full disk: the earlier report changed"
    cmp -s "$tmp/again.pdf.before" "$tmp/again/W1_01.pdf" || fail "full disk: the earlier PDF changed"
    report_text again W1
    # The wall changed (30 cm to 32 cm), computed and printed, and the PDF cannot be written (a
    # folder stands where its temporary file goes; a size limit cannot stop the PDF alone, as it
    # is smaller than the report): the PDF of the 30 cm wall goes when the new report is
    # written, the person is told the file and the reason, and no PDF of other data stays
    # beside the report of the 32 cm wall.
    sample pdfonly W1
    run pdfonly W1 "$COMPUTE_PRINT_DISCARD"
    expect_code 0 "W1 computed and printed" pdfonly
    [ -s "$tmp/pdfonly/W1_01.pdf" ] || fail "pdf only: no PDF of the first print"
    sed -i '2s/^ 2\.750000 30\.000000 / 2.750000 32.000000 /' "$tmp/pdfonly/W1_01.INP"
    grep -q '^ 2.750000 32.000000 ' "$tmp/pdfonly/W1_01.INP" || fail "pdf only: the thickness was not changed"
    mkdir "$tmp/pdfonly/W1_01.pdf.tmp"
    run pdfonly W1 "$COMPUTE_PRINT_DISCARD"
    expect_code 0 "W1 computed and printed, its PDF not writable" pdfonly
    [ ! -e "$tmp/pdfonly/W1_01.pdf" ] || fail "pdf only: the PDF of the 30 cm wall stayed beside the report of 32 cm"
    expect_in "$tmp/pdfonly.log" "Das PDF $tmp/pdfonly/W1_01.pdf kann nicht geschrieben werden !!!"
    expect_in "$tmp/pdfonly.log" "Is a directory"
    rmdir "$tmp/pdfonly/W1_01.pdf.tmp"
    report_text pdfonly W1
    expect_in "$tmp/pdfonly.txt" "Wanddicke d = 32.00 cm"
    # Printed, then saved: the save writes the report anew, and the PDF with it (never the PDF
    # of the report before the save).
    run pdfonly W1 "press 6
press 8
press 2"
    expect_code 1 "W1 printed and saved" pdfonly
    [ -s "$tmp/pdfonly/W1_01.pdf" ] || fail "printed and saved: no PDF"
    [ "$tmp/pdfonly/W1_01.ZEV" -nt "$tmp/pdfonly/W1_01.pdf" ] && fail "printed and saved: the PDF is older than the report"
    expect_in "$tmp/pdfonly.txt" "Wanddicke d = 32.00 cm"
    ;;
  nachweis_val)
    # W1 (DIN 1045-1) with γQ = 1.6 in "nachweis.val" of the private data: the first calculation
    # after the start ("Bemessung durchführen" alone, then not saved) uses it as every later one
    # does: the report prints γQ = 1.60 (before, the first one printed the built-in 1.50).
    cp -r "$src/data/PRIVAT" "$tmp/PRIVAT"
    sed -i -E 's/^(DIN1045_gamma_sup1_(linear|nonlin)_norm: 1\.35) 1\.5 /\1 1.6 /' "$tmp/PRIVAT/nachweis.val"
    grep -q "^DIN1045_gamma_sup1_linear_norm: 1.35 1.6 " "$tmp/PRIVAT/nachweis.val" || fail "nachweis.val was not changed"
    COMPUTE_DISCARD="press 5
press 8
$DISCARD
press 2"
    sample first W1
    cp "$tmp/first/W1_01.INP" "$tmp/first.before"
    QWT_PRIVAT=$tmp/PRIVAT run first W1 "$COMPUTE_DISCARD"
    expect_code 0 "W1 computed once, not saved" first
    report_text first W1
    expect_in "$tmp/first.txt" "γQ = 1.60"
    expect_not_in "$tmp/first.txt" "γQ = 1.50"
    same_bytes "$tmp/first.before" "$tmp/first/W1_01.INP" "first calculation"
    # γQ = 1e300: refused with the file, the line and the key; the built-in values are used
    # and printed (γQ = 1.50), the report renders.
    sed -i -E 's/^(DIN1045_gamma_sup1_linear_norm: 1\.35) 1\.6 /\1 1e300 /' "$tmp/PRIVAT/nachweis.val"
    line=$(grep -n "^DIN1045_gamma_sup1_linear_norm: 1.35 1e300 " "$tmp/PRIVAT/nachweis.val" | cut -d: -f1)
    [ -n "$line" ] || fail "nachweis.val was not changed to 1e300"
    sample huge W1
    QWT_PRIVAT=$tmp/PRIVAT run huge W1 "$COMPUTE_DISCARD"
    expect_code 0 "W1 with γQ = 1e300, not saved" huge
    expect_in "$tmp/huge.log" "Unzulässige Beiwerte in NACHWEIS.VAL ($tmp/PRIVAT/nachweis.val):"
    expect_in "$tmp/huge.log" "Zeile $line, Steuerwort DIN1045_gamma_sup1_linear_norm: Wert 2 = 1e+300 außerhalb 1 bis 3"
    expect_in "$tmp/huge.log" "es gilt der eingebaute Wert: 1.35 1.50 1.35 1.00 1.00 0.00"
    report_text huge W1
    expect_in "$tmp/huge.txt" "γQ = 1.50"
    expect_not_in "$tmp/huge.txt" "1e+300"
    expect_not_in "$tmp/huge.txt" "0000000000"
    # γQ = 0 (the surcharge dropped without a word: VEd at the wall head 1.35·3.21 = 4.33 kN/m)
    # and γG,inf = 3.0 above γG,sup 1.35: both refused by line and key, the built-in rows used
    # and printed; VEd at the head as the hand calculation of w1_loads gives it (characteristic
    # A = 3.21 permanent, 1.367 variable, DIN 1055-100 Table A.3): 1.35·3.21 + 1.50·1.367 = 6.38.
    cp "$src/data/PRIVAT/nachweis.val" "$tmp/PRIVAT/nachweis.val"
    sed -i -E 's/^(DIN1045_gamma_sup1_linear_norm: 1\.35) 1\.5 /\1 0 /; s/^(DIN1045_gamma_inf1_linear_norm:) 1\.0 /\1 3.0 /' \
      "$tmp/PRIVAT/nachweis.val"
    sup=$(grep -n "^DIN1045_gamma_sup1_linear_norm: 1.35 0 " "$tmp/PRIVAT/nachweis.val" | cut -d: -f1)
    inf=$(grep -n "^DIN1045_gamma_inf1_linear_norm: 3.0 " "$tmp/PRIVAT/nachweis.val" | cut -d: -f1)
    [ -n "$sup" ] && [ -n "$inf" ] || fail "nachweis.val was not changed to γQ = 0 and γG,inf = 3.0"
    sample zero W1
    QWT_PRIVAT=$tmp/PRIVAT run zero W1 "$COMPUTE_DISCARD"
    expect_code 0 "W1 with γQ = 0 and γG,inf = 3.0, not saved" zero
    expect_in "$tmp/zero.log" "Zeile $sup, Steuerwort DIN1045_gamma_sup1_linear_norm: Wert 2 = 0 außerhalb 1 bis 3"
    expect_in "$tmp/zero.log" "Zeile $inf, Steuerwort DIN1045_gamma_inf1_linear_norm: Wert 1 = 3 über Wert 1 = 1.35 von DIN1045_gamma_sup1_linear_norm: (γinf höchstens γsup)"
    expect_in "$tmp/zero.log" "es gilt der eingebaute Wert: 1.00 0.00 0.00 0.00 1.00 0.00"
    report_text zero W1
    expect_in "$tmp/zero.txt" "γQ = 1.50"
    expect_in "$tmp/zero.txt" "γG,sup = 1.35   γG,inf = 1.00"
    check "$tmp/zero.txt" "W1 VEd at the head with the built-in factors" "Nachweise am Wandkopf" "maßgebende Bemessungsquerkraft VEd" 6.38 2
    ;;
  no_fonts)
    # No DejaVu font where the fonts are looked for: "Ergebnisse drucken" writes the PDF with
    # stand-in glyphs and says so, naming the missing files; with the fonts nothing is said.
    mkdir -p "$tmp/nofonts"
    sample nofont W1
    QWT_FONT_DIR=$tmp/nofonts run nofont W1 "press 6
press 8
$DISCARD
press 2"
    expect_code 0 "W1 printed without fonts, not saved" nofont
    expect_in "$tmp/nofont.log" "Schriftdatei nicht gefunden (QWT_FONT_DIR):"
    expect_in "$tmp/nofont.log" "$tmp/nofonts/DejaVuSans.ttf"
    expect_in "$tmp/nofont.log" "Das PDF zeigt Ersatzzeichen statt γ, φ, ö, ü, °:"
    [ -s "$tmp/nofont/W1_01.pdf" ] || fail "no fonts: no PDF"
    sample fonts W1
    run fonts W1 "press 6
press 8
$DISCARD
press 2"
    expect_not_in "$tmp/fonts.log" "Schriftdatei nicht gefunden"
    ;;
  run_example)
    # scripts/run-example against this build (tools in $tools, the build two folders up).
    build=$(cd "$tools/../.." && pwd)
    before=$(cat "$src/examples/"W?/*.INP | cksum)
    KELLERWAND_BUILD_DIR=$build RUN_EXAMPLE_DIR=$tmp/run "$src/scripts/run-example" --no-setup \
      >"$tmp/run_example.out" 2>&1
    code=$?
    [ "$code" -eq 0 ] || { fail "run-example: exit code $code"; sed 's/^/    /' "$tmp/run_example.out"; }
    [ "$(cat "$src/examples/"W?/*.INP | cksum)" = "$before" ] || fail "run-example changed examples/"
    expect_in "$tmp/run_example.out" "run-example: the PDFs are in $tmp/run/pdf"
    squeeze() { sed -E 's/\t/ /g; s/^ +//; s/ +$//; s/ {2,}/ /g'; }
    for wall in W1 W2 W3 W4; do
      pdf=$tmp/run/pdf/${wall}_01.pdf
      [ "$(head -c 5 "$pdf" 2>/dev/null)" = "%PDF-" ] || fail "$wall: no PDF at $pdf"
      # "W1 (standard): summary line; ...; PDF path"
      line=$(grep "^$wall (" "$tmp/run_example.out" | head -1)
      [ -n "$line" ] || { fail "$wall: no governing line"; continue; }
      standard=${line#"$wall ("}
      standard=${standard%%): *}
      first=${line#*): }
      first=${first%%;*}
      [ "${line##*; PDF }" = "${pdf#"$src"/}" ] || [ "${line##*; PDF }" = "$pdf" ] ||
        fail "$wall: the line does not end with its PDF: $line"
      [ -n "$first" ] || { fail "$wall: empty governing line"; continue; }
      # the governing words are the report's own (its summary or the error list it holds)
      "$tools/zev2txt" "$tmp/run/$wall/${wall}_01.ZEV" 2>/dev/null | squeeze >"$tmp/$wall.report.txt"
      grep -qxF -- "$first" "$tmp/$wall.report.txt" ||
        fail "$wall: \"$first\" is no line of the report"
      grep -qxF -- "Bemessung nach $standard" "$tmp/$wall.report.txt" ||
        fail "$wall: \"$standard\" is not the report's standard"
    done
    ;;
  *)
    echo "unknown case $case_name"
    exit 2
    ;;
esac
exit $failed
