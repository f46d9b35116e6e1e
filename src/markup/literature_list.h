// Literature list of the process: texts numbered for the "[%d]" citations of report tables.
#pragma once

// The 1-based number of the text, adding it (cut to 199 characters) when it is new.
int Add_Literature_Reference(const char* text);
// The number of texts in the list, and the text of a number (1-based; null outside the list).
int Count_Literature_References();
const char* Get_Literature_Reference(int number);
// Empties the list: the report driver starts every report with an empty list, so that the
// numbers of its citations are those of its own list of standards.
void Reset_Literature_List();
