// The position text: the small text file with which the calling shell names the position
// (number and title) that the frame title and the report head show. Its name is the first
// four characters of the component id followed by the text-file suffix "_%02d.TXT", in the
// working folder. Two forms are read:
//   - three lines or more: line 1 is ignored, line 2 holds the number, line 3 the title;
//   - one line: number, ':', title.
// Lines are read whole, whatever their length, and a trailing CR is dropped; the number keeps
// at most 6 characters and the title at most 50, the rest is cut.
#pragma once

inline constexpr int POSITION_NUMMER_MAX = 6;
inline constexpr int POSITION_TITEL_MAX = 50;

// Process-wide; empty until read.
extern char (&Position_Nummer)[POSITION_NUMMER_MAX + 1];
extern char (&Position_Titel)[POSITION_TITEL_MAX + 1];

// Builds the file name from the component id and the text-file suffix and reads it.
int Read_Position_Text(const char* bauteilkennung);
// 0 when number and title were read; 1 when the file is missing or incomplete (a file of two
// lines keeps the number of line 2). Number and title are emptied first.
int Read_Position_Text_File(const char* path);
// The file name Read_Position_Text reads for the component id (first four characters +
// suffix).
const char* Position_Text_File_Name(const char* bauteilkennung);
