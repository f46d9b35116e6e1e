// Titles of the reinforced-concrete checks in the report (`StbNachweisTitel`): one table for
// every standard set of the design options. A title index t names the standard by its tens
// (0..9 DIN 1045 (7.88), 30..39 DIN 1045-1, 40..49 EN 1992-1-1, 60..69 DIN-Fachbericht 102,
// 70..79 and 80..89 fire design after DIN 1045-1 and EN 1992-1-1) and the check by its last
// digit (1 bending and shear design, 2 crack width, 3 fatigue, 4 stresses, ...). The same
// index selects the section of the options' report text (stb_bemop_report.h).
#pragma once

inline constexpr int STB_NACHWEISTITEL_ANZAHL = 90;
inline constexpr int STB_NACHWEISTITEL_GROESSE = 100;  // bytes of a slot, terminator included

using StbNachweisTitelTabelle = char[STB_NACHWEISTITEL_ANZAHL][STB_NACHWEISTITEL_GROESSE];

// The process-wide table (CP850 texts); every slot is empty until the first fill.
extern StbNachweisTitelTabelle& StbNachweisTitel;

// Fills the whole table anew: "???" in every slot that names no check, the titles elsewhere.
// Mode 0 or below: titles alone; 1: each followed by " n. " and the short name of its
// standard; 2 or above: the same with the edition. A title too long for its slot is cut.
StbNachweisTitelTabelle& Set_Stb_Nachweistitel(int mode);

// Empties every slot (the state at program start; tests).
void Reset_Stb_Nachweistitel();
