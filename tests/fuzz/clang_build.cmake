# The fuzz targets' clang build (run_fuzzers.sh) is the longest single step of a test run. With
# another compiler than clang it is made here as part of the project's build, as its first target
# and beside the rest (its own compilers, its output in fuzz-clang/build.log), so that the test
# "fuzz.build" finds it built and the targets only run. A failed clang build does not stop the
# project's build: the test builds again and reports it. Included before the project's folders,
# so that make starts it first.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  return()
endif()
find_program(KELLERWAND_FUZZ_CLANG NAMES clang++ clang++-19 clang++-18 clang++-17 clang++-16 clang++-15 clang++-14)
if(NOT KELLERWAND_FUZZ_CLANG)
  return()
endif()
set(KELLERWAND_FUZZ_RUNS 2000 CACHE STRING "Inputs each fuzz target runs as a test")
# (make's job server is not handed on: the clang build runs its own compilers)
add_custom_target(fuzz_clang_build ALL
  COMMAND ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS --unset=MFLAGS --unset=MAKELEVEL
          bash ${PROJECT_SOURCE_DIR}/tests/fuzz/run_fuzzers.sh --build-only ${PROJECT_SOURCE_DIR}
          ${CMAKE_BINARY_DIR}/fuzz-clang ${KELLERWAND_FUZZ_RUNS}
  COMMENT "Fuzz targets: the clang build (log fuzz-clang/build.log)"
  VERBATIM)
