#!/usr/bin/env bash
# Builds the fuzz targets of the readers in a separate clang build and runs each for a fixed
# number of inputs (tests "fuzz.<reader>" of that build). Exit 77 (skipped) when no clang is
# installed: scripts/setup installs Debian's clang.
#   run_fuzzers.sh [--build-only | --build] SOURCE_DIR BUILD_DIR [RUNS]
# The build runs $KELLERWAND_FUZZ_JOBS compilers (default: $KELLERWAND_JOBS, else the number of
# processors), and as many targets run at once. With --build-only (the project's build, tests/fuzz/clang_build.cmake) it only
# builds, writes the output to BUILD_DIR/build.log and ends with 0 either way: the test builds
# again and shows what failed. With --build (the test "fuzz.build" of the project, which the
# tests "fuzz.<reader>" run after) it builds and ends, failing when the build fails.
# The libraries are compiled from the sources the targets take of them only
# (tests/fuzz/reader_sources.txt). When the targets need a source the list does not name (the
# link misses a symbol), the whole libraries are built instead until the list changes; either
# way the build writes the list it linked to BUILD_DIR/reader_sources.txt and says when it
# differs from the one in the source tree.
set -euo pipefail
build_only=0
run=1
if [ "${1:-}" = --build-only ]; then
  build_only=1
  shift
elif [ "${1:-}" = --build ]; then
  run=0
  shift
fi
src=$1
build=$2
runs=${3:-2000}
jobs=${KELLERWAND_FUZZ_JOBS:-${KELLERWAND_JOBS:-$(nproc)}}

find_tool() {
  local name
  for name in "$@"; do
    if command -v "$name" >/dev/null 2>&1; then command -v "$name"; return 0; fi
  done
  return 1
}
skip() {
  echo "run_fuzzers: no $1 found, fuzz targets skipped"
  [ $build_only = 0 ] || exit 0
  exit 77
}
cxx=$(find_tool clang++ clang++-19 clang++-18 clang++-17 clang++-16 clang++-15 clang++-14) || skip clang++
cc=$(find_tool clang clang-19 clang-18 clang-17 clang-16 clang-15 clang-14) || skip clang

launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
# Every library the targets link is instrumented for coverage and checked by the sanitizers. -O1
# with line tables only: it builds about twice as fast as -O2 -g and keeps file and line in the
# sanitizers' reports.
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer"
list=$src/tests/fuzz/reader_sources.txt
# "all" (with the list's checksum) after a build of the listed sources missed one.
whole=$build/whole-libraries
list_sum=$(cksum <"$list")
# Configures when the arguments differ from the last configuration (a changed CMakeLists.txt
# or list configures again within the build).
configure() {
  local sources=$list
  [ "$1" = all ] && sources=
  # Ninja where it is installed (scripts/setup installs it); a build folder configured already
  # keeps its generator.
  local generator=()
  local kept
  kept=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
  if [ -n "$kept" ]; then
    generator=(-G "$kept")
  elif command -v ninja >/dev/null 2>&1; then
    generator=(-G Ninja)
  fi
  local args=("${generator[@]}" -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG"
    -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_C_COMPILER="$cc" "${launcher[@]}"
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags"
    -DKELLERWAND_BENCHMARKS=OFF -DKELLERWAND_FUZZ_RUNS="$runs" -DKELLERWAND_FUZZ_SOURCES="$sources")
  if { [ -f "$build/Makefile" ] || [ -f "$build/build.ninja" ]; } &&
     [ "$(cat "$build/configured-with" 2>/dev/null)" = "${args[*]}" ]; then
    return 0
  fi
  rm -f "$build/configured-with"
  cmake "${args[@]}" >/dev/null && printf '%s' "${args[*]}" >"$build/configured-with"
}
# The sources of the library members the targets linked (their link maps), one a line. A member
# that is a batch of sources (the libraries are compiled in batches, cmake/library_unity.cmake)
# stands for every source the batch includes.
linked_sources() {
  local m a o dir lib from
  local -A rel=()
  local plain=() unity=()
  while IFS= read -r m; do
    a=${m%%(*}
    o=${m#*(}
    o=${o%.o)}
    dir=${a%/*}
    [ "$dir" != "$a" ] || dir=.
    # (make links in the target's folder, Ninja in the build folder)
    if [ -z "${rel[$dir]+set}" ]; then
      from=$build
      [ -d "$build/tests/fuzz/$dir" ] && from=$build/tests/fuzz
      rel[$dir]=$(cd "$from" && realpath --relative-to="$build" "$dir")
    fi
    case $o in
      unity_*.cxx)
        lib=${a##*/}
        lib=${lib%.a}
        unity+=("$build/${rel[$dir]}/CMakeFiles/${lib#lib}.dir/Unity/$o") ;;
      *) plain+=("${rel[$dir]}/$o") ;;
    esac
  done < <(cat "$build"/tests/fuzz/fuzz_*.map 2>/dev/null |
    { grep -oE '[^ ]*/lib[A-Za-z0-9_]+\.a\([A-Za-z0-9_]+\.(cpp|cxx)\.o\)' || true; } | sort -u)
  # (one realpath for all the sources of the batches: a process each costs seconds in all)
  {
    ((${#plain[@]} == 0)) || printf '%s\n' "${plain[@]}"
    ((${#unity[@]} == 0)) ||
      sed -n 's/^#include "\(.*\)"$/\1/p' "${unity[@]}" | xargs -r -d '\n' realpath -s --relative-to="$src"
  } | sort -u
}
compare_list() {
  linked_sources >"$build/reader_sources.txt"
  if ! grep -v '^#' "$list" | sort | cmp -s - "$build/reader_sources.txt"; then
    echo "run_fuzzers: the fuzz targets take other sources than tests/fuzz/reader_sources.txt names;"
    echo "run_fuzzers: the list of this build is $build/reader_sources.txt"
  fi
}
build_targets() {
  cmake --build "$build" -j "$jobs" --target fuzz_targets 2>&1 | tee "$build/last-build.log"
}
configure_and_build() {
  mkdir -p "$build"
  if [ "$(cat "$whole" 2>/dev/null)" != "all $list_sum" ]; then
    if configure list && build_targets; then
      rm -f "$whole"
      compare_list
      return 0
    fi
    grep -q 'undefined reference' "$build/last-build.log" || return 1
    echo "run_fuzzers: a source the fuzz targets need is missing in tests/fuzz/reader_sources.txt; the whole libraries are built"
    echo "all $list_sum" >"$whole"
  fi
  configure all && build_targets && compare_list
}
if [ $build_only = 1 ]; then
  mkdir -p "$build"
  if configure_and_build >"$build/build.log" 2>&1; then
    echo "run_fuzzers: fuzz targets built"
  else
    echo "run_fuzzers: the clang build of the fuzz targets failed (log $build/build.log); the test fuzz.build shows it"
  fi
  exit 0
fi
configure_and_build
[ $run = 1 ] || exit 0
cd "$build"
# The targets side by side, as many at once as the build's compilers.
ctest -R '^fuzz\.' --output-on-failure -j "$jobs"
