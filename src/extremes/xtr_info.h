// The design information of the current run file "sys2.xtr" or "sys4.xtr" (`XtrInfo`, one
// process-wide record): its result points and nodes with their numbers, values and the listing
// and export numbers that pairs assign, and the sorted number lists by which the points are
// looked up. A file is read only when its seal says it is whole and of this run.
#pragma once

#include <cstdio>
#include <vector>

// Bit of the first word that announces the extra-data form, and of a pair's number that makes
// it an export number.
inline constexpr int XTR_EXTRA_BIT = 0x10000000;
inline constexpr int XTR_EXPORT_BIT = 0x10000000;

// Points or nodes of the file.
struct XtrTeil {
  int anzahl = 0;             // records read
  int werte_je_satz = 0;      // values per record (set by the caller)
  int kapazitaet = 0;         // capacity of the number list
  std::vector<int> nummern;   // collected numbers, sorted ascending
  std::vector<int> positionen;  // collection position of each number
  std::vector<int> satz_nummer;  // per record: its number as stored
  std::vector<int> index;        // per record: index of |number| in `nummern`, -1 absent
  std::vector<float> werte;      // anzahl × werte_je_satz
  std::vector<std::vector<unsigned char>> zusatz;  // extra data block per record
  std::vector<int> liste, liste_ordnung, export_nr, export_ordnung;  // -1 when no pair names it
  int liste_paare = 0;
  int export_paare = 0;
};

struct XtrInfo {
  XtrTeil punkte;
  XtrTeil knoten;
  int punkt_cursor = 0;  // points of earlier files of the same run
  int knoten_cursor = 0;
};
XtrInfo& Xtr_Info();

// Values per point and per node of the next read (1 for "sys2.xtr", 9 for "sys4.xtr"; nodes 5).
void Set_Xtr_Values_Per_Point(int m);
void Set_Xtr_Values_Per_Node(int m);
int Xtr_Point_Count();
int Xtr_Values_Per_Point();

// Reads the whole stream (opened for binary reading; the caller closes it). 1 when the file is
// whole, of this run and read completely; 0 otherwise, after a message naming the file (`name`,
// "*.XTR" when null) for a cut, damaged or left-over file (the record then holds nothing of it).
// The cursors are set to 0.
int Read_Xtr_File(FILE* stream, const char* name = nullptr);
// Empties the record (the values per point and node stay).
void Free_Xtr_Arrays();
