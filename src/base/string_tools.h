// Bounded string copy and formatted output that is silent without a stream.
//
// Report and graphics writers call `Print_If_Open` so that the same code runs with and
// without an output file.
#pragma once

#include <cstdio>

// Copies at most n - 1 characters of the source and terminates the destination; n = 1 gives
// an empty destination. n < 1 leaves the destination untouched (it has no room, not even for
// the terminator). A null source gives an empty destination. Returns the destination.
char* Copy_String_Bounded(char* destination, const char* source, int n);

// fprintf to the stream, a value that prints as zero without a sign (`Report_Printf`); with a
// null stream (or format) nothing is written and the result is 0.
int Print_If_Open(FILE* stream, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
