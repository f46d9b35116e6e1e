// Post-view files of an extreme-value run: text files of result rows for viewing after the run
// ("X", "N", "T", "G" + number + ".PVW" per extremisation, load collective, design check and
// load-collective group, "A" + number + ".PVW" as the index of a design check, "BEMS.PVW" for
// the group result). These are the pieces the run's default stages put together: the file
// numbering, names, labels and heads, the row writers, the index file and the export-key list.
#pragma once

#include <cstdio>

// Kinds of a post-view file (the post-view hook's kind).
enum PostviewKind {
  PVW_GROUP_SUMMARY = 0,  // "BEMS.PVW"
  PVW_EXTREMIERUNG = 1,   // "X"
  PVW_LASTKOLLEKTIV = 2,  // "N"
  PVW_NACHWEIS = 3,       // "T", summary of a design check
  PVW_LKGRUPPE = 4,       // "G"
  PVW_INDEX = 5,          // "A", the index file of a design check
};

// One column of a row: kind and index (tables in the writers below).
struct PostviewColumn {
  int kind;
  int index;
};

// Row-dump field mask: 1 column count, 2 row number, 4 flag word at the head of a row; 0x100000
// suppresses the line end after the head and the breaks after every ten values. 6 at start.
inline constexpr int POSTVIEW_FIELDS_NO_BREAK = 0x100000;
void Set_Postview_Field_Mask(int mask);
int Get_Postview_Field_Mask();

// File counters of the letters A, G, N, X, T (from 0): the next number of the letter (the
// counter is raised); all to 0; saved and restored around a group run.
int Next_Postview_Number(char letter);
void Reset_Postview_Counters();
void Save_Postview_Counters();
void Restore_Postview_Counters();

// prefix + the number as three base-36 digits (0-9, A-Z, most significant first) + ".PVW";
// from 36^3 = 46656 on prefix + "_%d.PVW". `size` of the buffer; the length written.
int Make_Postview_Name(char* buffer, int size, const char* prefix, int number);

// Label of a file: kinds 0 and 3 (0, "Zusammenfassung", ""); kind 5 (the check's number,
// "Nachweis %d", the check's name); kinds 1, 2, 4 the object's number and name, second "".
// `object` is the design check, extremisation, load collective or load-collective group. 1, or 0
// for a kind above 5 or a null object of a kind other than 0. Out pointers may be null.
using PostviewLabel = int (*)(const void* object, int kind, int* number, const char** name, const char** second);
int Postview_Label_Default(const void* object, int kind, int* number, const char** name, const char** second);
// "POSTVIEW 200", the number and the name each between « and », the second text when not null;
// empty texts as one blank. 0 for a null file or a label that answers 0 (nothing written), else
// the file's error indicator. A null label takes the default.
int Write_Postview_Head(FILE* f, const void* object, int kind, PostviewLabel label = nullptr);

// Rows. Values are " %.5le", |v| < 1e-30 as 0 and cut to ±1e30; a negative index gives " 0".
// Plain row: kind 0 base[index], 1 check[index].
void Write_Postview_Plain_Row(FILE* f, int row, int flags, const PostviewColumn* columns, int n_columns,
                              const double* base, const double* check);
// Extreme row: per block its component count + 1 and the n × n block of the point; kinds 2..5
// the diagonal element (index, index) of base MIN, base MAX, check MIN, check MAX; 9..12 the
// element (lo, hi) of the same blocks with hi = index >> 16, lo = index & 0xFFFF.
void Write_Postview_Extreme_Row(FILE* f, int row, int flags, const PostviewColumn* columns, int n_columns,
                                int nb_min, const double* base_min, int nb_max, const double* base_max, int nc_min,
                                const double* check_min, int nc_max, const double* check_max);
// Group row: any kind, group[index]; never breaks, always ends with a line end.
void Write_Postview_Group_Row(FILE* f, int row, int flags, const PostviewColumn* columns, int n_columns,
                              const double* group);
// Node row: no head fields; kinds 2 and 3 the diagonal of the MIN and MAX block.
void Write_Postview_Node_Row(FILE* f, const PostviewColumn* columns, int n_columns, int n_min, const double* min,
                             int n_max, const double* max);

// Index file of a design check: the head "POSTVIEW 200", 0, then number «name» «second»;
// sections opened on the first entry of their kind ("1\n%d «Extremierung»\n" ...), each entry
// "0 «%s»\n", sections closed with "-1\n"; the summary section of the check; the final "-1\n".
int Postview_Index_Open(FILE* f, int number, const char* name, const char* second);
void Postview_Index_Entry(FILE* f, int kind, int section_number, const char* file_name);
void Postview_Index_Close_Sections(FILE* f);
void Postview_Index_Summary(FILE* f, int section_number, const char* file_name);
void Postview_Index_End(FILE* f);

// List of export keys (a, b, c), grown by 10 entries at a time; with `check_duplicates` a key
// already present answers 1 without a new entry. 0 when out of memory.
int Record_Export_Key(int a, int b, int c, int check_duplicates);
int Count_Export_Keys();
const int* Get_Export_Key(int i);  // {a, b, c} or null
void Reset_Export_Keys();
