#!/usr/bin/env bash
# The printed report stays on its page and legible: every word of the PDF (its box as
# `pdftotext -bbox` reads it) lies inside the page's text area, and no two words are written
# over each other. The walls run as a user runs them (scripts/kellerwand-run: main sheet,
# "Bemessung durchführen", "Ergebnisse drucken", "beenden ohne zu speichern"), the report is
# rendered by zev2pdf.
#   e2e_page_layout.sh CASE KELLERWAND_EXECUTABLE SOURCE_DIR ZEV_TOOL_DIR
# Cases:
#   w1_all          W1 (DIN 1045-1) with every print option on, a cross-section at z = 1.00 m,
#                   and the fire protection of walls (DIN 4102-4) ticked: its options (the table,
#                   one-sided exposure, the class asked at least) on the first two pages
#   w2, w3          the sample walls W2 (EN 1992-1-1) and W3 (masonry, EN 1996) as stored
#   w2_all          W2 with every print option on and a cross-section at z = 1.00 m: the diagrams
#                   of every section, among them the values at its water level written once
#   w2_recommended  W2 under the recommended values ("EC-Standardparameter"): Table 7.2N and its
#                   continuation named under the crack checks of every check point
#   w2_annex        W2 with the list of the annex's parameters printed: its captions with the
#                   first rows of their tables (one longer than a page among them), its columns
#   w1_slope        W1 with a slope rising from the wall's earth face at 20° over 100 m (the
#                   rise 100 m · tan 20° = 36.40 m), its surcharge of 5 kN/m², unbounded, standing
#                   on it: page 1's sketch keeps ground, slope and load inside its frame, marks the
#                   slope it cuts with its length and height, and the column beside it keeps the
#                   terms of the load's kind and of the trial wedge's method line on one line
#   w1_slope_cut    W1 with a slope 4.0 m long and 2.30 m high from 0.50 m, its surcharge 20 kN/m²
#                   from 5.00 m (beyond the crest and the frame): the sketch writes the cut slope's
#                   length and height and points to the load with its value and start; its
#                   "erhöhter aktiver Erddruck" drawn though too wide at its usual scale
#   w1_tall         W1 12.0 m high (all else as W1): every rule on its pages (long tables, the
#                   level marks of its earth-pressure figures drawn small, the diagrams of its
#                   crack and stress checks) and its element line with number and unit on one line
#   w1_cantilever_8m W1 made a cantilever 8.00 m high: every diagram of its earth pressure drawn
#                   (its components too wide at their usual scale)
#   thin_cantilever W1 made a 12 cm cantilever 4.0 m high, backfilled to 3.9 m, that the design
#                   cannot reinforce (its report flags and explains)
# The rules, on every page:
#   - the text area: 2.0 cm from the left edge, 1.5 cm from the right and bottom edges (the
#     page head above the text area is part of it); a box may pass its edge by 0.5 pt;
#   - two boxes overlap when they share more than 0.5 pt across and more than a quarter of the
#     smaller box's height. An index or exponent is set as a word of its own in a smaller font
#     (0.7 of its base) right after its base: a box less than 0.85 of the other's height that
#     shares less than 1.5 pt across with it touches its base and does not count.
#   - no horizontal rule (a thin line of 0.8 cm or more) runs through the middle of a word, no
#     column rule (a vertical one of 0.4 cm or more) through a word (a table's head), no check
#     point's heading follows the line above it without a gap, and
#     no page but the last ends with a line set wholly in bold (a heading apart from what it
#     heads) or with a caption (a table's title in the 9 pt text face, apart from what it
#     captions), no earth-pressure diagram is left out under its heading, a masonry utilisation
#     diagram names the reason of the rows without a ratio beside them, no column rule strikes a
#     character of a number, no block of the text is set below the body size (a long line does not
#     shrink its block), and every line of a check point is set at the body size (none of its
#     blocks a few per cent smaller than the others): tests/app/layout_lines.py, on the pages
#     rendered by pdftoppm;
#   - every drawing stays in its frame, below the page head and within the text area, and no
#     word of the page lies partly in a drawing's frame: the renderer logs each drawing's frame
#     and ink (ZEV_DRAWING_LOG), tests/app/layout_lines.py compares them with the words.
set -uo pipefail
case_name=$1
bin=$2
src=$3
tools=$4
tmp=$(mktemp -d "${TMPDIR:-/tmp}/kw_layout_${case_name}_XXXXXX")
trap '[ -n "${KEEP_TMP:-}" ] || rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL [$case_name]: $*"; failed=1; }
unset DATA EXEC TEMP DRAM QWT_PRIVAT QWT_SCRIPT QWT_LOG QWT_SNAPSHOT_DIR QWT_SCREEN QWT_DISPLAY
command -v pdftotext >/dev/null || { echo "FAIL [$case_name]: pdftotext (poppler-utils) missing"; exit 1; }

# Compute, print, end without saving.
SCRIPT="press 5
press 6
press 8
click 440 400
press 2"

# wall NAME WALL: copies the sample WALL into $tmp/NAME.
wall() { mkdir -p "$tmp/$1" && cp "$src/examples/$2/"* "$tmp/$1/"; }
# edit NAME WALL SED_ARGS...: edits the copied input file; each expression must change it.
edit() {
  local inp=$tmp/$1/${2}_01.INP
  shift 2
  cp "$inp" "$inp.before"
  sed -i "$@" "$inp"
  ! cmp -s "$inp" "$inp.before" || fail "the input file was not changed by $*"
}
# run NAME WALL: computes and prints; the PDF in $tmp/NAME.pdf.
run() {
  local name=$1 wall=$2
  printf '%s\n' "$SCRIPT" >"$tmp/$name.qwt"
  (cd "$tmp" && KELLERWAND=$bin QWT_SCRIPT=$name.qwt QWT_LOG=$name.log \
    "$src/scripts/kellerwand-run" "$name" "$wall") >"$tmp/$name.out" 2>&1
  local code=$?
  [ $code -eq 0 ] || { fail "$name: exit code $code"; sed 's/^/    /' "$tmp/$name.out"; }
  local zev=$tmp/$name/${wall}_01.ZEV
  [ -s "$zev" ] || { fail "$name: no report"; return 1; }
  rm -f "$tmp/$name.drawings"
  ZEV_DRAWING_LOG=$tmp/$name.drawings "$tools/zev2pdf" "$zev" "$tmp/$name.pdf" >/dev/null 2>"$tmp/$name.pdf.err" ||
    { fail "$name: zev2pdf: $(cat "$tmp/$name.pdf.err")"; return 1; }
}

# layout NAME [words]: the faults of the PDF's word boxes, one line each; with "words" only those
# (no word off the text area, none over another), not the rules, blocks and drawings.
layout() {
  pdftotext -bbox "$tmp/$1.pdf" "$tmp/$1.html" || { fail "$1: pdftotext failed"; return; }
  awk '
    function attr(name,  k) { k = index($0, " " name "=\""); return substr($0, k + length(name) + 3) + 0 }
    function min(a, b) { return a < b ? a : b }
    function max(a, b) { return a > b ? a : b }
    BEGIN {
      cm = 72 / 2.54; tol = 0.5
      left = 2.0 * cm; right_margin = 1.5 * cm; bottom_margin = 1.5 * cm
    }
    /<page / { page++; n = 0; width = attr("width"); height = attr("height") }
    /<word / {
      x0 = attr("xMin"); y0 = attr("yMin"); x1 = attr("xMax"); y1 = attr("yMax")
      t = $0; sub(/^[^>]*>/, "", t); sub(/<\/word>.*$/, "", t)
      where = sprintf("page %d at (%.1f, %.1f) cm", page, x0 / cm, y0 / cm)
      if (x0 < left - tol || x1 > width - right_margin + tol || y1 > height - bottom_margin + tol || y0 < -tol)
        printf "\"%s\" outside the text area, %s to (%.1f, %.1f) cm\n", t, where, x1 / cm, y1 / cm
      for (i = 1; i <= n; i++) {
        across = min(x1, X1[i]) - max(x0, X0[i])
        down = min(y1, Y1[i]) - max(y0, Y0[i])
        if (across <= 0.5 || down <= 0) continue
        h = y1 - y0; hi = Y1[i] - Y0[i]
        if (down <= 0.25 * min(h, hi)) continue
        if (min(h, hi) < 0.85 * max(h, hi) && across < 1.5) continue
        printf "\"%s\" over \"%s\", %s\n", t, T[i], where
      }
      n++; X0[n] = x0; Y0[n] = y0; X1[n] = x1; Y1[n] = y1; T[n] = t
    }' "$tmp/$1.html" >"$tmp/$1.faults"
  if [ -s "$tmp/$1.faults" ]; then
    fail "$1: $(wc -l <"$tmp/$1.faults") words off the text area or over each other:"
    sed 's/^/    /' "$tmp/$1.faults" | head -60
  fi
  grep -q '<word' "$tmp/$1.html" || fail "$1: the PDF holds no words"
  [ "${2:-}" = words ] && return
  mkdir -p "$tmp/$1.lines"
  [ -s "$tmp/$1.drawings" ] || fail "$1: the renderer logged no drawing (the sketch of page 1 at least)"
  "${KELLERWAND_PYTHON:-python3}" "$src/tests/app/layout_lines.py" "$tmp/$1.pdf" "$tmp/$1.lines" "$tmp/$1.drawings" >"$tmp/$1.line_faults" ||
    fail "$1: layout_lines.py failed"
  if [ -s "$tmp/$1.line_faults" ]; then
    fail "$1: $(wc -l <"$tmp/$1.line_faults") words struck through, headings or captions left at a page's foot, blocks set smaller, or drawings out of their room:"
    sed 's/^/    /' "$tmp/$1.line_faults" | head -40
  fi
}

# sketch_text NAME TEXT: page 1's sketch (its frame in the drawing log) holds the line TEXT.
sketch_text() {
  local frame
  frame=$(awk '$1 == "drawing" && $2 == 1 { print $3, $4, $5, $6; exit }' "$tmp/$1.drawings")
  [ -n "$frame" ] || { fail "$1: no drawing on page 1"; return; }
  set -- "$1" "$2" $frame
  # pdftotext -x -y -W -H take whole points.
  pdftotext -f 1 -l 1 -x "${3%.*}" -y "${4%.*}" -W $(( ${5%.*} - ${3%.*} + 1 )) -H $(( ${6%.*} - ${4%.*} + 1 )) \
    "$tmp/$1.pdf" - | grep -qF "$2" || fail "$1: page 1's sketch does not write \"$2\""
}

# same_page NAME HEADING WORD COUNT: the page that holds HEADING holds COUNT words WORD too (a
# heading on the page of what it heads).
same_page() {
  local page=0 text
  # (the document's text read once, its pages apart by form feeds)
  pdftotext "$tmp/$1.pdf" "$tmp/$1.pages" || { fail "$1: pdftotext failed"; return; }
  while IFS= read -r -d $'\f' text; do
    page=$((page + 1))
    if [[ $text == *"$2"* ]]; then
      [ "$(grep -oF "$3" <<<"$text" | wc -l)" -ge "$4" ] ||
        fail "$1: \"$2\" on page $page without the $3 of what it heads"
      return
    fi
  done <"$tmp/$1.pages"
  fail "$1: no page holds \"$2\""
}

case $case_name in
  w1_all)
    # The print lines of W1 (the last eleven of the file): every flag of the print sheet on,
    # the cross-section "bei z = " at 1.00 m, the detailed earth pressure.
    wall all W1
    first=$(($(wc -l <"$tmp/all/W1_01.INP") - 10))
    edit all W1 -e "$first,\$ {" -e 's/^ 1 1 0 1 1 0 1 1 1 0\.000000$/ 1 1 1 1 1 1 1 1 1 1.000000/' \
      -e 's/^ 1 0 1 1$/ 1 1 1 1/' -e 's/^ 2\.750000 1 0 2 2$/ 2.750000 1 1 2 2/' -e 's/^ 1 0 0 1$/ 1 1 0 1/' \
      -e 's/^ 0\.000000 0\.000000 0 1 0 1$/ 0.000000 0.000000 0 1 1 1/' -e 's/^ 0\.000000 0\.000000 0$/ 0.000000 0.000000 1/' \
      -e '}'
    printf '%s\n' " 1 1 1 1 1 1 1 1" " 1 1 1 1 1 1 1 1" " 1 1 1 1 1 1 1 1 1 1.000000" " 1 1 1 1 1 1 1 1" \
      " 1 1 1 1" " 2.750000 1 1 2 2" " 0.000000 -1.000000 5.000000" " 1 1 0 1" " 0.000000 0.000000 0 1 1 1" \
      " 0.000000 0.000000 0.000000" " 0.000000 0.000000 1" >"$tmp/all.print"
    tail -n 11 "$tmp/all/W1_01.INP" | cmp -s - "$tmp/all.print" || fail "W1's print lines were not all switched on"
    # The fire protection of the DIN page ticked (the tenth line of the concrete options: its
    # box and the Eurocode page's), so that its lines are laid out too.
    options=$(grep -n '^0 58$' "$tmp/all/W1_01.INP" | head -1 | cut -d: -f1)
    edit all W1 -e "$((options + 9))s/^0 0$/1 0/"
    run all W1 && layout all
    grep -q "Feuerwiderstandsklasse" "$tmp/all.html" || fail "W1 with the fire box shows no fire-resistance class"
    # Its fire options stand among the design parameters of the first two pages: the table, the
    # one-sided exposure and the class the check asks at least.
    pdftotext -f 1 -l 2 "$tmp/all.pdf" "$tmp/all.first"
    for option in "Brandschutz nach DIN 4102, Teil 4, Tabelle 35: einseitige Brandbeanspruchung" \
                  "gefordert: mindestens F 30-A"; do
      grep -qF "$option" "$tmp/all.first" || fail "W1 with the fire box: \"$option\" not on the first two pages"
    done
    # The stresses by depth (heads σsi, σsa, σc) stand on the page of their heading.
    same_page all "und Spannungen" "σ" 3
    ;;
  w2 | w3)
    wall "$case_name" "${case_name^^}"
    run "$case_name" "${case_name^^}" && layout "$case_name"
    ;;
  w2_all)
    # The print lines of W2 (the last eleven of the file) as those of w1_all, its own height and
    # surcharge kept.
    wall all2 W2
    first=$(($(wc -l <"$tmp/all2/W2_01.INP") - 10))
    edit all2 W2 -e "$first,\$ {" -e 's/^ 1 0 1 0 0 1 1 1$/ 1 1 1 1 1 1 1 1/' \
      -e 's/^ 0 0 0 1 0 0 1 1 1 0\.000000$/ 1 1 1 1 1 1 1 1 1 1.000000/' -e 's/^ 1 0 1 1$/ 1 1 1 1/' \
      -e 's/^ 2\.600000 1 0 2 2$/ 2.600000 1 1 2 2/' -e 's/^ 1 0 0 1$/ 1 1 0 1/' \
      -e 's/^ 0\.000000 0\.000000 0 1 0 1$/ 0.000000 0.000000 0 1 1 1/' -e 's/^ 0\.000000 0\.000000 0$/ 0.000000 0.000000 1/' \
      -e '}'
    printf '%s\n' " 1 1 1 1 1 1 1 1" " 1 1 1 1 1 1 1 1" " 1 1 1 1 1 1 1 1 1 1.000000" " 1 1 1 1 1 1 1 1" \
      " 1 1 1 1" " 2.600000 1 1 2 2" " 0.000000 -1.000000 10.000000" " 1 1 0 1" " 0.000000 0.000000 0 1 1 1" \
      " 0.000000 0.000000 0.000000" " 0.000000 0.000000 1" >"$tmp/all2.print"
    tail -n 11 "$tmp/all2/W2_01.INP" | cmp -s - "$tmp/all2.print" || fail "W2's print lines were not all switched on"
    run all2 W2 && layout all2
    ;;
  w2_recommended)
    wall ec W2
    LC_ALL=C edit ec W2 -e 's/^\xaeDeutschland\xaf$/\xaeEC-Standardparameter\xaf/'
    run ec W2 && layout ec
    pdftotext "$tmp/ec.pdf" "$tmp/ec.txt"
    grep -q "NA: EC-Standardparameter" "$tmp/ec.txt" || fail "W2 is not computed under the recommended values"
    grep -q "Tab. 7.2N" "$tmp/ec.txt" || fail "W2 under the recommended values names no Table 7.2N"
    ;;
  w2_annex)
    # The print line " 0.000000 0.000000 0 1 0 1" holds (after two values and the partial
    # restraint's switch) the closing, the annex list and the list of standards.
    wall annex W2
    edit annex W2 -e 's/^ 0\.000000 0\.000000 0 1 0 1$/ 0.000000 0.000000 0 1 1 1/'
    run annex W2 && layout annex
    pdftotext "$tmp/annex.pdf" "$tmp/annex.txt"
    grep -q "Ausgewählte Bemessungsparameter des nationalen Anhangs" "$tmp/annex.txt" ||
      fail "W2 prints no annex list"
    ;;
  w1_slope)
    wall slope W1
    edit slope W1 -e '4s/^ 2 0$/ 2 1/' \
      -e 's/^\( 0  0\.000000e+00  1\.900000e+01  1  0\.000000e+00  1\.000000e+02 \) 0\.000000e+00 /\1 3.639702e+01 /'
    grep -q ' 1\.000000e+02  3\.639702e+01 ' "$tmp/slope/W1_01.INP" || fail "the slope's rise was not set"
    run slope W1 && layout slope
    pdftotext "$tmp/slope.pdf" "$tmp/slope.txt"
    grep -q "Böschung" "$tmp/slope.txt" || fail "W1 with a slope names no slope"
    sketch_text slope "lβ = 100.00 m, hβ = 36.40 m"
    for term in "veränderliche Einw." "Gleitkeilverfahren (Culmann, DIN 4085)," "eh = dEh /dz"; do
      pdftotext -f 1 -l 1 "$tmp/slope.pdf" - | grep -qF "$term" || fail "page 1 parts \"$term\" over two lines"
    done
    ;;
  w1_slope_cut)
    wall cut W1
    edit cut W1 -e '4s/^ 2 0$/ 2 1/' \
      -e 's/^\( 0  0\.000000e+00  1\.900000e+01  1 \) 0\.000000e+00  1\.000000e+02  0\.000000e+00 /\1 5.000000e-01  4.000000e+00  2.300000e+00 /' \
      -e 's/^ 0\.000000 -1\.000000 5\.000000$/ 5.000000 -1.000000 20.000000/'
    run cut W1 && layout cut
    sketch_text cut "lβ = 4.00 m, hβ = 2.30 m"
    sketch_text cut "q = 20 kN/m² ab 5.00 m"
    ;;
  w1_tall)
    wall tall W1
    edit tall W1 -e '2s/^ 2\.750000 / 12.000000 /' -e 's/^ 2\.750000 1 0 2 2$/ 12.000000 1 0 2 2/'
    # Every rule (the ground-water mark of the earth-pressure figures among the level marks, not
    # over a figure's values; the crack and stress diagrams with the values of this wall's own
    # beam run) and its element line, the number with its unit on one line.
    run tall W1 && layout tall
    pdftotext "$tmp/tall.pdf" "$tmp/tall.txt"
    element=$(grep -A1 "Stabberechnung mit" "$tmp/tall.txt" | tr '\n' '|')
    [ -n "$element" ] || fail "the 12 m wall names no element length"
    grep -qE '[0-9]\|m ' <<<"$element" && fail "the 12 m wall's element line parts number and unit: $element"
    ;;
  w1_cantilever_8m)
    # W1 made a cantilever 8.00 m high (its buckling length 16.00 m), its earth pressure printed
    # in detail (the print lines' "1 0 1 1"): its component diagrams ("aktiver Erddruck",
    # "erhöhter aktiver Erddruck") too wide for the page at their usual scale, drawn at a
    # narrower one.
    wall cant W1
    first=$(($(wc -l <"$tmp/cant/W1_01.INP") - 10))
    edit cant W1 -e "$first,\$ s/^ 1 0 1 1$/ 1 1 1 1/"
    edit cant W1 -e '2s/^ 2\.750000 30\.000000 3\.000000 0\.300000 1\.600000 25\.000000 1 0 1$/ 8.000000 30.000000 3.000000 0.300000 1.600000 25.000000 0 0 1/' \
      -e 's/^ 2\.750000 1 0 2 2$/ 16.000000 1 0 2 2/'
    run cant W1 && layout cant
    ;;
  thin_cantilever)
    wall thin W1
    edit thin W1 -e '2s/.*/ 4.000000 12.000000 3.000000 0.100000 1.600000 25.000000 0 0 1/' \
      -e 's/^ 2\.750000 1 0 2 2$/ 8.000000 1 0 2 2/'
    run thin W1 && layout thin
    ;;
  *)
    echo "unknown case $case_name"
    exit 2
    ;;
esac
exit $failed
