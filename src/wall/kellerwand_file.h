// The wall's input file "_%02d.INP": the one `Kellerwand` record as text, data version 18 in
// its first line, with the embedded blocks of the soil profile, the active national-annex set
// and the two design-option records. The reader accepts every older version and gives what an
// older file lacks its default; an older file holding values behind the end of its version's
// layout (a damaged version line) and a file of a newer version are refused.
//
// Plain text, one value group per line, every line beginning with a blank; doubles in fixed
// notation with six decimals; names are single tokens, a blank inside a name written as '_'
// (an empty name as "_"). Group order and version gates are listed in kellerwand_file.cpp.
// A double read with more digits than its writer writes (six decimals here and in the option
// blocks, seven significant digits in the soil-profile block) is held as written: opened and
// computed, a file gives what it gives saved, opened again and computed (a number not 0 that
// the form writes as 0 excepted: it is held as read, base/written_value.h).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "wall/input_places.h"
#include "wall/kellerwand.h"

inline constexpr int KW_DATENVERSION = 18;

// Writes the record to an open text stream and flushes it. 0 written; otherwise the result of
// Show_Schreibfehler (102) after the first failed write, of whichever block (also when an
// option record is missing, which would leave an unreadable file).
int Write_Kellerwand(FILE* file, Kellerwand* wall);
// Writes as Write_Kellerwand does but shows no message: 0 written, else 102 (the caller says it).
int Write_Kellerwand_Still(FILE* file, Kellerwand* wall);

// Reads an open text stream into the record, from its first line at the stream's position, and
// notes where its soil block holds each value (`Kellerwand::Eingabeorte`, wall/input_places.h;
// the file's name is the caller's to give, Set_Eingabedatei). 0 read; otherwise the result of
// Show_Lesefehler (101) at the first group or block that cannot be read (the record then holds
// what was read so far); the box names the field (in the sheet's words) whose value was missing,
// no number, not finite or beyond LESEWERT_GRENZE. Every token the writer writes is read (numbers of any length up to 400
// characters). The caller opens and closes the stream.
int Read_Kellerwand(FILE* file, Kellerwand* wall);

// Reads as Read_Kellerwand does but shows no message: 0 read; otherwise 101 with the refused
// field in the words of the sheet that edits it (*feld, "Wandhöhe" for the height; "" when no
// field is known) and the line of the file in which reading stopped (*zeile, from 1).
int Read_Kellerwand_Still(FILE* file, Kellerwand* wall, std::string* feld, int* zeile);

// Reads the text as Read_Kellerwand does, into a scratch record that is released again, and
// shows no message: 0 when it reads (the save checks its new file with it before that file
// replaces the old one), non-zero otherwise, with the refused field in *feld in the words of
// the sheet that edits it, as Read_Kellerwand_Still gives it (when given; "" when no field is
// known). The national annex named by the file is activated, as when the
// file is loaded. `orte`, when given, receives where the text holds the values of its soil block
// (wall/input_places.h; empty unless it reads).
int Check_Kellerwand_Lesbar(FILE* file, std::string* feld = nullptr, std::vector<EingabeOrt>* orte = nullptr);
