// A font file opened for FreeType through reads rather than a mapping of the whole file: a
// face holds only what FreeType and cairo read of it (tables, the outlines of the glyphs
// drawn), not the pages of a file of some 700 kB touched around them.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

// The face of the file at `path` (its first face), or null when it cannot be opened or read.
// FT_Done_Face closes the file. C linkage: the renderer's recorder (benchmarks/record_pages)
// wraps it by its plain name.
extern "C" FT_Face QWT_Open_Font_File(FT_Library library, const char* path);
