// Text block of the soil profile in the wall's input file: the `Bodenprofil` with its surcharge
// items, slope segments and layers, followed by the `ErddruckParameter` block, as one versioned
// record (base/versioned_record.h), current data version 1.27.
//
// Layout (tokens blank-separated; doubles " %e ", ints " %d "; line ends as written below, but
// the reader ignores them):
//   version line
//   DIN 4085 edition (since 1.27)                                                          ⏎
//   surcharge count, then per item 17 fields                                                ⏎ …  ⏎
//   overburden switch, thickness, unit weight (since 1.23),
//   slope segment count, then per segment 5 fields                                          ⏎ …  ⏎
//   layer count, then per layer 16 fields                                                   ⏎ …  ⏎
//   top depth, upper wall inclination                                                       ⏎
//   water level … load divisor switch (15 fields)                                           ⏎
//   ErddruckParameter: top (since 1.1), foot, intermediate layer, its extent, reference length,
//   load value, second load value                                                           ⏎
// Fields newer than the record being read take their defaults (see soil_profile_block.cpp). A
// double read with more digits than " %e" writes is held as written (seven significant digits,
// base/written_value.h `Read_As_Written`), as the block saved and read again holds it.
//
// Units as in soil_profile.h: depths and lengths in m, angles in degrees, unit weights in
// kN/m³, cohesion and pressures in kN/m².
#pragma once

#include <cstdio>
#include <vector>

#include "earth/soil_profile.h"

// Data version written, and the newest version the reader accepts.
inline constexpr double BODENPROFIL_DATENVERSION = 1.27;
// Most items one list of a block may declare; a larger count is taken as a damaged block.
inline constexpr int BODENPROFIL_MAX_EINTRAEGE = 10000;

// One field of the block, named by the part it stands in, the item of a list (from 0; 0 outside
// the lists) and its place among the part's fields (from 0, the fields an older block lacks
// counted too): the same field whatever the lengths of the lists before it, the block's version
// and the way its lines are laid out.
enum BodenprofilTeil : int {
  BODENPROFIL_AUSGABE,        // the DIN 4085 edition
  BODENPROFIL_LASTEN,         // the surcharge count
  BODENPROFIL_LAST,           // a surcharge item
  BODENPROFIL_UEBERDECKUNG,   // the overburden
  BODENPROFIL_BOESCHUNGEN,    // the slope segment count
  BODENPROFIL_BOESCHUNG,      // a slope segment
  BODENPROFIL_SCHICHTEN,      // the layer count
  BODENPROFIL_SCHICHT,        // a layer
  BODENPROFIL_EINSTELLUNGEN,  // the profile's settings behind the layers
  BODENPROFIL_PARAMETER,      // the earth-pressure parameter block
};
struct BodenprofilFeld {
  int teil = -1;
  int eintrag = 0;
  int feld = 0;
  friend bool operator==(const BodenprofilFeld&, const BodenprofilFeld&) = default;
};

// A field read from a block: the stream's position of its first byte (ftell; -1 unknown) and
// its value as the record holds it after reading (an int field as a double).
struct BodenprofilGelesen {
  BodenprofilFeld feld;
  long stelle = -1;
  double wert = 0.0;
};

// Reads the block at the stream's position into the profile and the parameter block; the
// profile's old content is released first (once the version line has been accepted) and the
// hooks given become the profile's hooks. 0 read; 1 failed: an unreadable or too new version
// line (the latter with the message "Alte Programmversion -> kann Daten nicht lesen!"), a
// count that is unreadable, negative or above BODENPROFIL_MAX_EINTRAEGE, any field that
// cannot be read or is not a finite number of at most LESEWERT_GRENZE (base/read_fault.h, the
// limit of the wall file's other readers), a number token followed by other bytes (an int
// field meeting a double, which is how a block that is short of a line shows), or an
// after-read hook that reports a failure. After a failure the profile holds what was read so
// far, the items not reached at their defaults; counts and arrays agree, so Free_Bodenprofil
// releases everything.
//
// `gelesen`, when given, receives every field the block holds (not those newer than its version,
// which take their defaults) with the stream's position of its first byte and the value as read;
// emptied first.
int Read_Bodenprofil(FILE* stream, Bodenprofil* profil, ErddruckParameter* parameter,
                     const BodenprofilHooks* hooks, std::vector<BodenprofilGelesen>* gelesen = nullptr);

// Writes the block (data version 1.27) with the profile's own hooks. 0 written; 1 as soon as
// any count, field, line end or write hook fails, or for a null argument.
int Write_Bodenprofil(FILE* stream, const Bodenprofil* profil, const ErddruckParameter* parameter);

// The field of the block that the value at `adresse` (in the profile or the parameter block, a
// count of a list included) is written to, and that value (an int as a double). false for any
// other address (the compaction depth z_1, a record's data word) and for a null argument.
bool Bodenprofil_Feld(const Bodenprofil* profil, const ErddruckParameter* parameter, const void* adresse,
                      BodenprofilFeld* feld, double* wert);
