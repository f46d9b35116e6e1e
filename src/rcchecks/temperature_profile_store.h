// The store of computed temperature fields: up to 100 profiles, each with the inputs of the
// fire design that defined it, so that a fire design of the same section with the same inputs
// reuses the field instead of computing it again. It lives for the whole process; when full,
// the oldest entry is replaced and all 100 stay searchable.
#pragma once

#include "rcchecks/fire_design_record.h"

inline constexpr int TEMPERATURPROFIL_SPEICHER = 100;

// Releases the grid's node array and clears its count and spacings.
void Reset_Temperaturgitter(Temperaturgitter* g);

// 1 and the record's grid replaced by a copy of the first stored profile that matches its
// inputs (dimensions within 0.1 cm, the real inputs within 0.001, the integers equal, the
// profile number when the record's is not negative); 0 when none matches or memory runs out.
int Find_Temperaturprofil(Brandbemessung* b);

// 1 after a copy of the record's inputs and grid went into the store; 0 when the record has no
// nodes or memory runs out.
int Store_Temperaturprofil(const Brandbemessung* b);

// Number of profiles held (0 … 100), and the store emptied (tests, new process state).
int Temperaturprofil_Anzahl();
void Reset_Temperaturprofil_Speicher();
