// A stdio stream over memory, open for update as fopen's "w+" opens a new file: written,
// positioned, read back and written again as a file would be, without touching the file system.
// Scratch data that never leaves the process passes through it in place of a temporary file.
#pragma once

#include <cstdio>

// A new, empty stream, or null when no memory is left. fclose (or `Close_Owned_File`) ends it
// and frees its bytes.
FILE* Open_Memory_Stream();
