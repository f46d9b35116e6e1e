// The error list of a calculation ("_%02d.ERR"): a file in the report mark-up holding exactly
// one table block without title and rules, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", followed by one
// content line per message the calculation writes. The report driver writes it as it writes the
// report (a temporary file renamed over the list once whole, report/wall_report.cpp), opens it
// again for reading and copies it into the report, closed by "#END_OF_TEXT".
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Opens the file for update, creating or emptying it ("w+"), as a stream of the report driver,
// and writes the table head. Null when it cannot be opened or the head cannot be written (the
// stream is then closed again).
FILE* Open_Err_List(const char* path);
// Rewinds the list, copies it line by line into the report and writes "#END_OF_TEXT\n". 0 done;
// 1 when either stream is null or a write to the report failed.
int Copy_Err_List(FILE* report, FILE* list);
// The messages of the list: its content lines after the table head, without their line ends,
// blank lines and a closing "#END_OF_TEXT" left out. Empty for a null stream or a list the
// calculation wrote nothing into. The stream is read from its start and left at its end.
std::vector<std::string> Read_Err_List_Messages(FILE* list);
