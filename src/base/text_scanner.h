// Scanners of the program's text files on C streams: names between the guillemet bytes 0xAE
// and 0xAF (« and » in code page 850), texts between delimiter characters, keyword lines,
// lines of numbers, and in-memory trimming, padding and bounded copies into fields.
//
// Every scanner reads forward from the current position unless it says that it rewinds, and
// none writes beyond the buffer size it states. Files made on Windows end their
// lines with CR LF: a CR counts as white space before a name or text, and a line reader drops it.
#pragma once

#include <cstdio>

// Byte codes of the name brackets (« and » in code page 850).
inline constexpr int NAME_OPEN = 0xAE;
inline constexpr int NAME_CLOSE = 0xAF;
// Longest name of `Read_Name` and `Read_Name_Long`; their buffers hold one more character.
inline constexpr int NAME_LIMIT = 99;
inline constexpr int NAME_LONG_LIMIT = 255;

// Skips white space; when the next character is 0xAE, reads the name up to 0xAF (or the end of
// the stream) into the buffer (>= 100 characters) and returns its length. A name of 99
// characters or more without 0xAF keeps 99 characters and returns 99; the rest stays in the
// stream. When the next character is not 0xAE it is consumed, the buffer is empty and the
// result 0.
int Read_Name(FILE* stream, char* buffer);
// The same with at most 255 characters (buffer >= 256); returns -1 (buffer empty) when the next
// non-white character is not 0xAE.
int Read_Name_Long(FILE* stream, char* buffer);
// Writes 0xAE, the text (nothing for null), 0xAF; 0 ok, 1 on error or a null stream.
int Write_Name(FILE* stream, const char* text);

// Skips white space and reads one character; when it is `open`, reads up to `close` (or the
// end of the stream), keeps at most size - 1 characters, skips the rest up to `close` and
// returns the count kept. Otherwise the buffer is empty and the result 0. -1 for a null stream
// or buffer or a size below 1.
int Read_Delimited_Text(FILE* stream, char* buffer, int size, int open, int close);
// Writes open, text, close; 0 ok, 1 on error or a null stream.
int Write_Delimited_Text(FILE* stream, const char* text, int open, int close);

// Reads past tabs, line feeds, carriage returns and blanks; returns the next character
// (consumed), or EOF.
int Skip_Blanks(FILE* stream);
// Skips the rest of the line and its line end; returns the last character read ('\n' or EOF).
int Skip_Line(FILE* stream);

// With from_start set, rewinds first. Reads line by line; 1 at the first line that begins
// with the keyword (compared on at most its first 100 characters), the stream then positioned
// after that line; 0 at the end of the stream, for a null stream or an empty keyword.
int Find_Keyword(FILE* stream, const char* keyword, int from_start);
// Rewinds and finds the first line that begins with the keyword; with `value` given, reads a
// "%d" integer right after the keyword into it when there is one. The stream is then
// positioned after that line. 1 found, 0 not found.
int Find_Keyword_Line(const char* keyword, FILE* stream, int* value);

// Reads one line (up to 199 characters are parsed; the rest of a longer line is skipped) and
// parses up to n blank-separated numbers; parsing stops at the first token that is no number
// and every value not read is 0. 1, or 0 (all n values 0) at the end of the stream.
int Read_Line_Doubles(FILE* stream, double* values, int n);
// The same with "%i" integers (decimal, "0x" hexadecimal, a leading 0 octal).
int Read_Line_Ints(FILE* stream, int* values, int n);

// In place: flag 2 removes trailing white space, flag 1 leading white space (the rest moves to
// the front). Returns the new length; 0 for null or empty.
int Trim_Text(char* text, int flags);
// Copies at most size - 1 characters of the source (null: empty) into the destination; flags 1
// and 2 trim as `Trim_Text`, flag 4 pads with blanks to size - 1 characters. Returns the
// length; 0 with nothing written for a null destination or a size below 1.
int Copy_Text_Field(const char* source, char* destination, int size, int flags);
// Copy of the text (at most 511 characters) without leading and trailing blanks, in a
// process-wide buffer valid until the next call.
const char* Trim_Blanks(const char* text);
// The text cut or padded with blanks to exactly n characters (0 <= n <= 511), in a
// process-wide buffer valid until the next call.
const char* Pad_Text(const char* text, int n);
// Reads the next word and compares it with the keyword (at most 63 characters); the rest of its
// line is consumed. True when the word is the keyword.
bool Expect_Keyword_Line(FILE* stream, const char* keyword);
