#!/usr/bin/env bash
# Builds the fuzz targets of the readers in a separate clang build and runs each for a fixed
# number of inputs (tests "fuzz.<reader>" of that build). Exit 77 (skipped) when no clang is
# installed: scripts/setup installs Debian's clang.
#   run_fuzzers.sh [--build-only] SOURCE_DIR BUILD_DIR [RUNS]
# The build runs $KELLERWAND_FUZZ_JOBS compilers (default: $KELLERWAND_JOBS, else the number of
# processors). With --build-only (the project's build, tests/fuzz/clang_build.cmake) it only
# builds, writes the output to BUILD_DIR/build.log and ends with 0 either way: the test builds
# again and shows what failed.
set -euo pipefail
build_only=0
if [ "${1:-}" = --build-only ]; then
  build_only=1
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
configure_and_build() {
  cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
    -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_C_COMPILER="$cc" "${launcher[@]}" \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
    -DKELLERWAND_BENCHMARKS=OFF -DKELLERWAND_FUZZ_RUNS="$runs" >/dev/null &&
    cmake --build "$build" -j "$jobs" --target fuzz_targets
}
if [ $build_only = 1 ]; then
  mkdir -p "$build"
  if configure_and_build >"$build/build.log" 2>&1; then
    echo "run_fuzzers: fuzz targets built"
  else
    echo "run_fuzzers: the clang build of the fuzz targets failed (log $build/build.log); the test fuzz.readers shows it"
  fi
  exit 0
fi
configure_and_build
cd "$build"
ctest -R '^fuzz\.' --output-on-failure
