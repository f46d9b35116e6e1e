# The project's libraries, their sanitized copies and the test programs are compiled in batches
# of sources, each batch one translation unit: most of a small source's compile time goes to the
# standard headers and GoogleTest's, which a batch parses once. Which sources share a batch is
# the list cmake/unity_batches.cmake, per target; a source in no batch (a new one, say) is
# compiled alone. scripts/unity-batches writes the list from the build folder's
# unity_sources.txt (every batched target with its sources, written here at configure time),
# putting together only sources that cannot change what a name means in one another (no
# file-local name, macro, using-directive or header of one is a name the other uses); the test
# `layering.unity_batches` checks every batch a build compiles in the same way.

# Sources the compiler does not take in a batch, whatever the names: compiled alone.
set(KELLERWAND_SOURCES_COMPILED_ALONE
  # (a type of the program's holds one of the file's own: GCC warns of it when the file is not
  # the translation unit's main file, -Wsubobject-linkage)
  platform/zev/markup_reader.cpp
  src/earth/trial_wedge.cpp
  # (with matrix_ops.cpp GCC 12 warns falsely of an uninitialised array)
  src/beam/grb_loads.cpp
)

# A batch of the list: kellerwand_batch(<key> <number> <source>...), sources relative to the
# project.
function(kellerwand_batch key number)
  foreach(f IN LISTS ARGN)
    set_property(GLOBAL PROPERTY "KELLERWAND_BATCH_${key}:${f}" b${number})
  endforeach()
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/unity_batches.cmake)

# Compiles <target>'s sources in the batches the list gives under <key> (a library's sanitized
# copy takes the library's; the fuzz targets' clang build, which compiles a part of each library,
# "fuzz_<library>").
#
#   kellerwand_unity(<target> <key>)
function(kellerwand_unity target key)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(listed "")
  foreach(f IN LISTS sources)
    if(NOT f MATCHES "\\.(cpp|cc|cxx)$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH f BASE_DIRECTORY ${dir} OUTPUT_VARIABLE path)
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
    get_property(group GLOBAL PROPERTY "KELLERWAND_BATCH_${key}:${relative}")
    if(group AND NOT relative IN_LIST KELLERWAND_SOURCES_COMPILED_ALONE)
      set_source_files_properties(${path} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${group})
    else()
      # (batched under another key before: the fuzz targets' build batches its part again)
      set_property(SOURCE ${path} TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP)
    endif()
    string(APPEND listed " ${relative}")
  endforeach()
  set_property(GLOBAL APPEND PROPERTY KELLERWAND_UNITY_TARGETS "${key}${listed}")
endfunction()

# Writes unity_sources.txt in the build folder: a line per batched target, its key and sources.
function(kellerwand_write_unity_sources)
  get_property(lines GLOBAL PROPERTY KELLERWAND_UNITY_TARGETS)
  list(SORT lines)
  list(REMOVE_DUPLICATES lines)
  list(JOIN lines "\n" text)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/unity_sources.txt CONTENT "${text}\n" @ONLY)
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL kellerwand_write_unity_sources)

# Batches every static library defined below the given folders (relative to the project). Called
# once the folders are read, so that sources added later count too.
#
#   kellerwand_unity_libraries(<folder>...)
function(kellerwand_unity_libraries)
  get_property(dirs DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    cmake_path(RELATIVE_PATH dir BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
    set(wanted FALSE)
    foreach(folder IN LISTS ARGN)
      if(relative MATCHES "^${folder}/")
        set(wanted TRUE)
      endif()
    endforeach()
    if(NOT wanted)
      continue()
    endif()
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "STATIC_LIBRARY")
        kellerwand_unity(${target} ${target})
      endif()
    endforeach()
  endwhile()
endfunction()
