// Block files of the extreme-value run: while a run writes its listing and export texts, they
// are gathered in keyed blocks, in "NWDP.TMP" (listing) and "NWEP.TMP" (export) and in scratch
// files that use the same block operations; at the end of the run the blocks are copied, key
// by key, into the run's output files.
//
// A block is a begin marker line, any number of content lines (copied unchanged) and an end
// marker line: "#{" A "-" B "-" C and "#}" A "-" B "-" C for the key (a, b, c), B = "%2.2d" of
// b, C = "%4.4d" of c and A = "%6.6d" of a; in "NWEP.TMP" a negative a is written "******",
// in "NWDP.TMP" with its sign ("-000001"). One key may occur in several blocks.
//
// Each family keeps its file (in the current folder under the working-file prefix) and one
// open block {stream, a, b, c}, b < 0 meaning none; the open block may lie on another stream
// than its family's file. A family whose file could not be opened stays closed and each of its
// operations then returns 0 and writes nothing.
#pragma once

#include <cstdio>

inline constexpr const char* NWEP_FILE = "NWEP.TMP";
inline constexpr const char* NWDP_FILE = "NWDP.TMP";

// "NWEP.TMP" family.
// When the file is open: seeks to its end and returns it; else opens it with the mode ("w+"
// when null) with no block open. Null when it cannot be opened.
FILE* Open_NWEP(const char* mode);
// On its family's file; 0 when it is not open, else as `Begin_Block`.
int Begin_NWEP_Block(int a, int b, int c);
// Null stream: 0. The block already open on this stream with this key: 1, nothing written.
// Otherwise the open block gets its end marker on its own stream (0 when that fails), then
// (stream, a, b, c) becomes the open block: b < 0 writes nothing and gives 0, else its begin
// marker is written and 1 returned (0, and no block open, when that write fails).
int Begin_Block(FILE* stream, int a, int b, int c);
// Ends the open block (end marker on its own stream) and clears the state; 1 when written or
// when no block is open, 0 when the write failed or for a null argument (only tested for null).
int End_Block(const void* any);
// Rewinds the source and appends each of its lines to the file, each behind the prefix (when
// given). 1 unless the file has a write error; 0 when source or file is missing.
int Append_To_NWEP(FILE* source, const char* prefix);
// 0 when the file is not open; else `Copy_Block` from the file (which is then positioned at its
// end again for further blocks).
int Copy_NWEP_Block(FILE* destination, int a, int b, int c);
// Copies the content lines of every block with the key, in file order and byte for byte, to
// the destination; markers are not copied. A marker matches only as a whole line. 1 at the
// end of the source. A damaged source (a block of the key without its end marker) or a read
// error copies nothing, reports through `PrintMessage` and gives 0; so does a failed write.
int Copy_Block(FILE* source, FILE* destination, int a, int b, int c);
// Ends the open block, closes and removes the file; 1 when removed, 0 when not open.
int Close_NWEP();

// "NWDP.TMP" family: the same operations with their own file and open block.
FILE* Open_NWDP(const char* mode);
int Begin_NWDP_Block(int a, int b, int c);
int Begin_Block_DP(FILE* stream, int a, int b, int c);
int End_Block_DP(const void* any);
// `End_Block_DP` for its family; 0 when its file is not open.
int End_NWDP_Block();
int Append_To_NWDP(FILE* source, const char* prefix);
int Copy_NWDP_Block(FILE* destination, int a, int b, int c);
int Copy_Block_DP(FILE* source, FILE* destination, int a, int b, int c);
int Close_NWDP();

// Begin and end marker of a key in its family's form (20 characters at most); `size` ≥ 21.
void Format_NWEP_Markers(int a, int b, int c, char* begin, char* end, int size);
void Format_NWDP_Markers(int a, int b, int c, char* begin, char* end, int size);

// Closes both families without removing their files and forgets their state (between tests).
void Reset_Block_Files();
