// Titles of the masonry check groups in the report (`MwNachweisTitel`), indexed by the
// check-type code of a group: 31 stability checks, 32 limit load of basement walls, 34 planned
// eccentricity under DIN 1053-100; 41, 42, 44 the same under EN 1996.
#pragma once

inline constexpr int MW_NACHWEISTITEL_ANZAHL = 45;
inline constexpr int MW_NACHWEISTITEL_GROESSE = 100;  // at most 99 characters and the terminator

using MwNachweisTitelTabelle = char[MW_NACHWEISTITEL_ANZAHL][MW_NACHWEISTITEL_GROESSE];

// The process-wide table (CP850 texts); every title is empty until the first fill.
extern MwNachweisTitelTabelle& MwNachweisTitel;

// Fills the whole table anew: "???" for every code without a group, the titles elsewhere.
// Mode 0 or below: titles alone; 1: with " n. " and the standard; 2 or above: with its edition.
MwNachweisTitelTabelle& Set_Mw_Nachweistitel(int mode);

// Empties every title (the state at program start; tests).
void Reset_Mw_Nachweistitel();
