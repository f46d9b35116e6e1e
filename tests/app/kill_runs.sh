#!/usr/bin/env bash
# Runs killed at random moments never leave a report that reads as complete unless it is: each
# run calculates a sample wall ("Bemessung durchführen"), prints it ("Ergebnisse drucken") and
# saves it ("speichern und beenden") through scripts/kellerwand-run with an event script, as
# scripts/run-example does, and is ended by kill -9 after a random delay between 0 and 1.1 times
# the length of an uninterrupted run (the shortest of three; so some runs also end on their own). The runs of one wall
# share one working folder, as a user's runs do, so each run finds what the killed one before
# it left behind. After every run:
#   - the report "_01.ZEV", when there is one and zev2pdf renders it as complete (exit code 0),
#     must be byte for byte the report of an uninterrupted run; zev2pdf refuses a report without
#     its end mark (exit code 3), any other result is a fault;
#   - the PDF "_01.pdf", when there is one, must end with its "%%EOF" line;
#   - the input file "_01.INP" must be the sample's or the save of an uninterrupted run.
# Prints one line of counts and exits with 1 when any check failed.
#
#   tests/app/kill_runs.sh [RUNS] [WALL ...]        (default: 200 runs of W1 and W3)
#
# KELLERWAND_BUILD_DIR names the build folder (default build/; targets kellerwand and zev2pdf).
# Not run by CTest (it takes some minutes); KEEP_TMP=1 keeps the folders of the runs.
set -uo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${KELLERWAND_BUILD_DIR:-$top/build}
bin=$build/src/app/kellerwand
zev2pdf=$build/platform/zev/zev2pdf
for tool in "$bin" "$zev2pdf"; do
  [ -x "$tool" ] || { echo "kill_runs: $tool is missing (build first)" >&2; exit 2; }
done
runs=${1:-200}
shift || true
walls=("$@")
[ ${#walls[@]} -gt 0 ] || walls=(W1 W3)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/kw_kill_runs_XXXXXX")
trap '[ -n "${KEEP_TMP:-}" ] || rm -rf "$tmp"' EXIT
printf 'press 5\npress 6\npress 8\npress 2\n' >"$tmp/run.qwt"
export KELLERWAND=$bin
unset QWT_PRINTER QWT_DISPLAY QWT_LOG QWT_SNAPSHOT_DIR

now_ms() { echo $(($(date +%s%N) / 1000000)); }
# run_wall FOLDER WALL: one run in the background; its process id in $pid.
run_wall() {
  QWT_SCRIPT=$tmp/run.qwt "$top/scripts/kellerwand-run" "$1" "$2" 1 >/dev/null 2>&1 &
  pid=$!
}

# The uninterrupted run of each wall: its report, its saved input file and its length.
declare -A length
for wall in "${walls[@]}"; do
  [ -d "$top/examples/$wall" ] || { echo "kill_runs: no sample wall examples/$wall" >&2; exit 2; }
  mkdir -p "$tmp/ref_$wall" "$tmp/kill_$wall"
  cp "$top/examples/$wall/"* "$tmp/ref_$wall/"
  cp "$top/examples/$wall/"* "$tmp/kill_$wall/"
  # the shortest of three runs (the first one starts cold)
  length[$wall]=0
  for k in 1 2 3; do
    start=$(now_ms)
    run_wall "$tmp/ref_$wall" "$wall"
    wait "$pid"
    code=$?
    took=$(($(now_ms) - start))
    [ "${length[$wall]}" -ne 0 ] && [ "$took" -ge "${length[$wall]}" ] || length[$wall]=$took
    [ "$code" -eq 1 ] && [ -s "$tmp/ref_$wall/${wall}_01.ZEV" ] ||
      { echo "kill_runs: the uninterrupted run of $wall failed (exit code $code)" >&2; exit 2; }
  done
done

killed=0 ended=0 whole=0 refused=0 missing=0 pdfs=0 bad=0
for ((i = 0; i < runs; ++i)); do
  wall=${walls[$((i % ${#walls[@]}))]}
  work=$tmp/kill_$wall
  delay=$((RANDOM * 32768 + RANDOM))
  delay=$((delay % (length[$wall] * 11 / 10 + 1)))
  run_wall "$work" "$wall"
  sleep "$((delay / 1000)).$(printf '%03d' $((delay % 1000)))"
  if kill -9 "$pid" 2>/dev/null; then killed=$((killed + 1)); else ended=$((ended + 1)); fi
  wait "$pid" 2>/dev/null

  report=$work/${wall}_01.ZEV
  if [ -e "$report" ]; then
    "$zev2pdf" "$report" "$tmp/check.pdf" >/dev/null 2>"$tmp/check.err"
    code=$?
    if [ $code -eq 0 ]; then
      if cmp -s "$report" "$tmp/ref_$wall/${wall}_01.ZEV"; then
        whole=$((whole + 1))
      else
        echo "FAIL run $i ($wall, killed after $delay ms): a report rendered as complete differs from the whole one"
        cp "$report" "$tmp/bad_report_$i.ZEV"
        bad=$((bad + 1))
      fi
    elif [ $code -eq 3 ]; then
      refused=$((refused + 1))
    else
      echo "FAIL run $i ($wall, killed after $delay ms): zev2pdf exit code $code: $(cat "$tmp/check.err")"
      bad=$((bad + 1))
    fi
  else
    missing=$((missing + 1))
  fi
  pdf=$work/${wall}_01.pdf
  if [ -e "$pdf" ]; then
    pdfs=$((pdfs + 1))
    tail -c 6 "$pdf" | grep -q '%%EOF' ||
      { echo "FAIL run $i ($wall, killed after $delay ms): the PDF is cut"; bad=$((bad + 1)); }
  fi
  input=$work/${wall}_01.INP
  if ! cmp -s "$input" "$top/examples/$wall/${wall}_01.INP" && ! cmp -s "$input" "$tmp/ref_$wall/${wall}_01.INP"; then
    echo "FAIL run $i ($wall, killed after $delay ms): the input file is lost or cut"
    bad=$((bad + 1))
  fi
done

echo "kill_runs: $runs runs of ${walls[*]} ($killed killed, $ended ended before the kill):" \
  "reports left whole $whole, refused as cut $refused, none $missing; PDFs left $pdfs;" \
  "faults (a cut report rendered as complete, a cut PDF, a lost input file): $bad"
[ $bad -eq 0 ]
