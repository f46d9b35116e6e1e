// Names between single quotes in the run files of the extreme-value run ("NWIN.TMP" and the
// load-collective groups inside it). A quote inside a name is written twice ('Wand ''A''') so
// that the name reads back whole; an empty or missing name is written as one blank (' ') in "NWIN.TMP".
// A name stands on its line: a name holding a line end (CR or LF) is refused by the writer and
// by the reader, so that no name can end a line early or pass for the key line of a section.
#pragma once

#include <cstdio>

// True when the name holds a line end (CR or LF).
bool Has_Line_End(const char* name);
// Writes the quoted name; an empty or null name as ' ' or, with `empty_as_blank` false, as ''.
// 1 ok, 0 on a write error, a null stream or a name with a line end (nothing written then).
int Write_Quoted_Name(FILE* stream, const char* name, bool empty_as_blank = true);
// Skips white space; when the next character is a quote, reads the name up to its closing quote
// (a doubled quote is one quote of the name), keeps at most size - 1 characters and returns the
// count kept. -1 when no quote stands there (the character met is consumed), when the stream
// ends inside the name or a line end stands in it, or for a null stream or buffer or a size
// below 1.
int Read_Quoted_Name(FILE* stream, char* buffer, int size);
