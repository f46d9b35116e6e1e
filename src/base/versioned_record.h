// Versioned records: text blocks that open with their data version, so that a record written
// by an older program is read with defaults for the fields it lacks and a record written by a
// newer program is refused.
//
// Text form: the version line " %lf  # Datenversionsnummer", then typed fields, each written
// with a blank on both sides: 'c' a character, 'd' a double (" %e "), 'i' an int (" %d "), 's' a
// word without white space, 't' a text in which each blank is written as the byte 0x8C (an empty
// text as the ten-byte marker "!\xA7$%&/()=?"; a text is cut to 254 characters). Before the
// version and before each field the reader skips control characters, blanks and '#' comments
// that run to the line end. The version and the 'd' fields are read as decimal numbers only
// (base/text_tokens.h `Scan_Decimal_Double`): "0x10", "inf", "nan" and "1e400" are unreadable.
//
// The reader and the writer keep their stream and the record's version in the process-wide
// `DataVersionStack`, so the field functions take only the field.
#pragma once

#include <cstdio>

inline constexpr int DATA_VERSION_SLOTS = 20;
// Longest text of kinds 's' and 't'; destinations of these kinds hold one byte more unless a
// smaller size is passed to `Read_Versioned_Field`.
inline constexpr int VERSIONED_TEXT_LIMIT = 254;
inline constexpr int VERSIONED_TEXT_SIZE = VERSIONED_TEXT_LIMIT + 1;
// Byte that stands for a blank inside a 't' text (and for a blank 'c' character).
inline constexpr int VERSIONED_BLANK = 0x8C;
// The stored form of an empty 't' text.
inline constexpr char VERSIONED_EMPTY_MARKER[] = "!\xA7$%&/()=?";

struct DataVersionStack {
  FILE* read_stream;                     // record being read (null: none open)
  FILE* write_stream;                    // record being written (null: none open)
  double versions[DATA_VERSION_SLOTS];   // versions of the records being read
  int depth;                             // slot of the record being read
};

// The process-wide state (read only for callers).
const DataVersionStack& Data_Version_State();
// Forgets the open records: no streams, all versions 0, depth 0.
void Reset_Data_Version_Stack();
// Version of the record being read (the slot at the depth).
double Get_Data_Version();

// Opens a record for reading: depth 0, the record's version in slot 0.
// 0 readable; 1 no number could be read (or a null stream); -1 the record's version is -1;
// 2 the record is newer than the program (after the message "Alte Programmversion -> kann
// Daten nicht lesen!"). After 1 and 2 no record is open for reading, so field reads fail.
int Check_Data_Version(FILE* stream, double program_version);

// Reads one field of the open record into the destination (kind 'c' char, 'd' double, 'i'
// int, 's' and 't' a text buffer of `size` bytes). When the field exists only since a version
// above the record's, the destination takes the default ('c', 's', 't' empty; 'd' the default;
// 'i' the default rounded half away from zero) and nothing is read. A text longer than the
// buffer keeps size - 1 bytes and its rest is skipped. 0 ok; 1 unreadable, no open record, a
// null destination or a kind other than these five.
int Read_Versioned_Field(void* destination, char kind, double since_version, double default_value,
                         int size = VERSIONED_TEXT_SIZE);
// The int field, or the rounded default for older records; 1 when it cannot be read (then
// *error, when given, is 1; otherwise 0).
int Read_Versioned_Int(double since_version, double default_value, int* error = nullptr);
// Where the next field of the record being read begins: white space and comments skipped, the
// stream's position (ftell) at its first byte; -1 at the end of the stream, with no open record
// or where the stream cannot tell.
long Next_Field_Position();

// Opens a record for writing on the stream and writes the version line; 0 ok, 1 write error
// or a null stream.
int Write_Data_Version(FILE* stream, double version);
// Writes one field of the record being written; 0 ok, 1 on a write error, no open record, a
// null value, a kind other than the five, or a value that could not be read back: a 'c'
// control character or '#', an 's' word that is empty, holds white space or begins with '#',
// a 't' text that begins with '#'.
int Write_Typed_Field(const void* value, char kind);
// Ends the current line of the record being written; 0 ok, 1 on error or no open record.
int Write_Field_Newline();
