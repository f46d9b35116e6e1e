// Names and lines of the text blocks that the design-check side exchanges ("EINWIRK-2003",
// "NACHWEISE-2003"): a name stands between the bytes 0xAE and 0xAF (« and » in code page 850); a
// 0xAF inside a name is written twice, so that every name reads back as it was written (blocks
// of earlier versions never hold two 0xAF in a row, so they read as before).
#pragma once

#include <cstdio>
#include <string>

// Writes «name» (null: empty) with 0xAF doubled; 1 ok, 0 on a write error or a null stream.
int Write_Block_Name(FILE* stream, const char* name);
// Skips white space; when the next byte is 0xAE, reads the name up to its closing 0xAF (a doubled
// 0xAF is one byte of the name), keeps at most size - 1 bytes and returns 1. 0 when no name
// stands there or the stream ends inside it (the buffer then empty or holding what was read).
int Read_Block_Name(FILE* stream, char* buffer, int size);

// Reads one line (any length) without its line end (LF or CR LF); false at the end of the stream.
bool Read_Block_Line(FILE* stream, std::string& line);

// Skips empty lines; when the next line begins with the word, gives the rest of it and returns
// true; otherwise the stream goes back to where that line begins and the result is false.
bool Read_Keyword_Rest(FILE* stream, const char* word, std::string& rest);

// A cursor over one line: ints separated by white space, then a name.
struct BlockZeile {
  const char* p;
  // Reads up to n ints; returns how many were read (stops at the first token that is no int).
  int Ints(int* out, int n);
  // Reads one double; false when none stands there.
  bool Double(double* out);
  // Reads «name» into the buffer (at most size - 1 bytes); false when none stands there.
  bool Name(char* buffer, int size);
  // True when only white space is left.
  bool Ende() const;
};
