// Lines of the check points set at the report's body size: a line longer than the text width
// would make the renderer set its whole block smaller, so a line is broken before it gets there,
// at a place that keeps each note in parentheses whole.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Cells of a check point's line at body size: the text width (17.5 cm = 496.1 pt) less the 0.4 cm
// margin of a design situation's block (484.7 pt), in cells of the monospaced face at 8.5 pt
// (5.167 pt): 93.8, so 93 whole cells.
inline constexpr int Check_Point_Cells = 93;

// A line of running text (leading blanks included, no line end) as the lines it is set in, each
// of at most `cells` printed cells (the blank that begins a line of the mark-up is not printed).
// A longer line is broken before a note in parentheses (" ("), at a gap of two blanks, or after
// ": " or "; ", and where none of these fits at a blank, never within parentheses; the further
// lines are indented two cells beyond the first. A line without such a place stays whole.
std::vector<std::string> Fit_Check_Line(const std::string& line, int cells = Check_Point_Cells);
// Writes the lines of `Fit_Check_Line`, each with its line end.
void Write_Check_Line(FILE* stream, const std::string& line, int cells = Check_Point_Cells);
// A report text formatted under the rule of `Format_Report_Text`, as a string.
std::string Format_Check_Line(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The framed closing: the code of its inner lines (0x0500) and the cells of a line at body size,
// the check points' width less the frame's trailing blank.
inline constexpr int Closing_Frame_Inner = 1280;
inline constexpr int Closing_Cells = Check_Point_Cells - 1;
// One line of the closing (mark-up text after the frame's code, no line end) in its frame, broken
// as the check points' lines are: a line longer than the box would make the renderer set the
// whole box smaller.
void Write_Closing_Line(FILE* stream, const std::string& text);

// Printed cells of a line of a table's legend, as far as a legend line is set without the
// renderer breaking it (the check points' width less a margin for the wider face of the legends).
inline constexpr int Legend_Cells = 86;
// A table's legend block: each of `lines` (items "symbols: explanation" apart by ",  ") broken
// between its items where it would pass `Legend_Cells`, never within an item, so that a symbol
// stays on the line of its explanation; the block's head counts the lines set.
void Write_Legend(FILE* stream, const std::vector<std::string>& lines);
