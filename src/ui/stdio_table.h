// The program's table of C stream functions for the GUI library, and the shell start-up step
// that hands it over and switches mouse-wheel events on.
#pragma once

#include "qwt/stdio_table.h"

// The one table: count 18, then fopen ... sprintf; the four variadic slots are wrappers.
const QWTStdioTable* Get_QWTStdioTable();
// Hands the table to the GUI library.
void Set_QWTStdioTable();
// Called by `main` before the graphics screen starts.
void Init_QWTShell();
