// Where a byte of a text file stands as a person counts it in an editor: its line (the line
// feeds before it, plus one, so that CR LF and LF count alike) and the word of that line it
// begins (words are runs of bytes above the blank, counted from 1 at the line's start).
#pragma once

#include <cstdio>
#include <vector>

struct TextPlace {
  int line = 0;  // from 1; 0 unknown
  int word = 0;  // from 1; 0 unknown
};

// The places of the byte positions `positions` (ftell's values) of the stream, counted from the
// position `start` (the file's first line). A position before `start`, beyond the stream's end or
// negative gives {0, 0}. The stream's position is restored (its error flag cleared first), and
// what it held pushed back is dropped; all {0, 0} where it cannot seek.
std::vector<TextPlace> Text_Places(FILE* stream, long start, const std::vector<long>& positions);
