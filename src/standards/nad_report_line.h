// One line of the national-annex parameter tables in the report: a blank and the clause in the
// first 13 columns, the value from column 15, the meaning from column 47 (the value's cell holds
// 31 characters: the lightweight concrete's "νl,min = 0.0525/γc k3/2 flck1/2" with its
// exponent clear of the column rule). Columns count printed characters: the switch pairs 0xCE +
// letter take no room.
#pragma once

#include <cstdio>

// Printed length of a report text (0xCE and its letter count nothing).
int Nad_Gedruckte_Laenge(const char* text);
// Opens such a table: its column rules and its head "Kapitel  Wert  Bedeutung".
void Print_Nad_Tabellen_Kopf(FILE* report);
// Writes " clause", the value and the meaning at their columns, and the line end.
void Print_Nad_Zeile(FILE* report, const char* klausel, const char* wert, const char* bedeutung);
