# The programs a user starts (kellerwand, zev2pdf, zev2txt) carry the C++ run-time library in
# themselves: loading and relocating the shared libstdc++ at every start costs about 20 ms of the
# 40 ms a report's PDF conversion takes when its pages are few. Every library they load besides
# is a C library (cairo, FreeType, SDL2), so no second copy of the run-time meets them.
#
#   kellerwand_program(<target>)
function(kellerwand_program target)
  target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
endfunction()
