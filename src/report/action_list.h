// The list of actions of the results text ("Zusammenstellung der Einwirkungen"): every action
// of the current load model that has load cases, numbered, with its kind, type and category.
#pragma once

#include <cstdio>

#include "wall/kellerwand.h"

struct LcModel;

// Type words 1..7 and category words 1..11 with the groups of categories 1..6; a value outside
// its table gives the neutral word "--".
const char* Get_Einwirkung_Typ_Wort(int type);
const char* Get_Einwirkung_Kategorie_Wort(int category);
const char* Get_Einwirkung_Kategorie_Gruppe(int category);  // "" for categories 7..11

// Writes the list for the model; nothing for a null model.
void Write_Action_List(FILE* stream, const Kellerwand* wall, const LcModel* model);
