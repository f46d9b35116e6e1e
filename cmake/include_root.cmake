# Include roots: a library's headers are included by its folder name ("base/ptr_arr.h"). Each
# library exports a root of its own below the build folder that holds only a link to its folder,
# so that a target sees exactly the folders of the libraries it links, never the whole src/.
# The folders one library may use are the table of docs/ARCHITECTURE.md; the test
# `layering.includes` checks every #include against it.
#
#   kellerwand_include_root(<target> <folder> [INTERFACE])
#
# <folder> is the library's source folder relative to the project (src/base, platform/qwt).
function(kellerwand_include_root target folder)
  get_filename_component(name ${folder} NAME)
  set(root ${CMAKE_BINARY_DIR}/include_roots/${target})
  file(MAKE_DIRECTORY ${root})
  # (made again at every configure, so that it follows a moved source tree)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${name} SYMBOLIC)
  if(ARGV2 STREQUAL "INTERFACE")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
