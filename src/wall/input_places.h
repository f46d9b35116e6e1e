// Where the values of the wall's soil block stand in the input file the wall was read from, as
// an editor counts them: the file's line (from 1 at its first line, CR LF and LF alike) and the
// value's place in that line (from 1). Taken from the file as read, whatever its layout (fewer
// surcharge items, one layer record, another block version, empty lines or comments left out or
// added), so that a refusal of a value only the file holds names the place where a person finds
// it (`Eingabe_Ort`). Kept with the wall record (`Kellerwand::Eingabeorte`), which owns it:
// opened, the places of the file as opened; once a save has replaced the file, those of the file
// as saved.
#pragma once

#include <string>
#include <vector>

#include "earth/soil_profile_block.h"

struct Kellerwand;

// One field of the soil block as the file holds it: the field, the value as read (the record's
// value of a field the file holds), its line and its place in the line.
struct EingabeOrt {
  BodenprofilFeld feld;
  double wert = 0.0;
  int zeile = 0;
  int wert_nr = 0;
};

struct KellerwandEingabeorte {
  std::string datei;  // the input file's name as its messages name it ("" not yet known)
  std::vector<EingabeOrt> orte;
};

// The place in the input file of the value at `feld` (an address in the wall's soil profile or
// earth-pressure parameter block): only where the wall was read from a file whose name is known,
// the file holds that field, and the record still holds the value read there (a value the reader
// set or added, or one a sheet changed since, has none). Null otherwise.
const EingabeOrt* Eingabe_Ort(const Kellerwand& wall, const void* feld);

// The places of a file just read into the wall, replacing those it had (the file's name kept).
void Set_Eingabeorte(Kellerwand* wall, std::vector<EingabeOrt> orte);
// The name of the file the wall's places stand in.
void Set_Eingabedatei(Kellerwand* wall, const std::string& datei);
// Forgets the places (and the name); the record's own Free, called by Reset_Kellerwand.
void Free_Eingabeorte(Kellerwand* wall);
