// The field descriptors of `StbBemop`: one row per field, in record order, giving its name,
// type, place in the record, default (with the product-dependent defaults), the copy groups
// that carry it, and its place in the text block (line, position in the line, reader group).
// The defaults, Copy_StbBemop and the text block's writer and reader all work from this one
// table; the reader groups give the format version from which a value is stored.
#pragma once

#include "bemop/stb_bemop.h"

#include <cstddef>
#include <cstdint>
#include <span>

enum class BemopFeldTyp : uint8_t { Int, Double };

// Product-dependent defaults (every other product takes the table's default).
enum class BemopProduktVorgabe : uint8_t {
  Keine,
  Rissbreite,       // products 114 and 115: 0.2 mm
  Ermuedung,        // products 114 and 115: 125 N/mm²
  BrandRohdichte,   // products 33 and 35: 2400 kg/m³
};

// Copy-group bits of the mask `bestaetigt` (bit n has the value 2^n).
inline constexpr uint32_t BEMOP_GRUPPE_ALLE = 0xFFFFFFFFu;  // `kennung`: copied with every group

struct StbBemopFeld {
  const char* name;
  BemopFeldTyp typ;
  std::size_t offset;
  double vorgabe;
  BemopProduktVorgabe produkt;
  uint32_t gruppen;   // copy-group bits that carry the field (0: none)
  int8_t zeile;       // line of the text block (2..48); 0: not part of the block
  int8_t stelle;      // position in the line, from 1
  int8_t lesegruppe;  // reader group (1..80); 0: not part of the block
};

// Reader groups: format version from which the group is stored; a single double whose
// absence does not fail the read; the groups that format version 52 stores as plain words.
struct StbBemopLesegruppe {
  int8_t ab_version;
  bool nachsichtig;
  bool als_wort_in_v52;
};

// Values of the text block that are no field of their own: the written constants (read and
// dropped) and the repeated `max_bewgrad`.
struct StbBemopTextZusatz {
  int8_t zeile;
  int8_t stelle;
  int8_t lesegruppe;
  BemopFeldTyp typ;
  int feld;   // index into the descriptor table, or -1 for the constant 0
};

inline constexpr int STB_BEMOP_TEXT_ZEILEN = 48;
inline constexpr int STB_BEMOP_LESEGRUPPEN = 80;

std::span<const StbBemopFeld> Get_StbBemop_Felder();
// Reader groups 1..80 at indices 1..80 (index 0 unused).
std::span<const StbBemopLesegruppe> Get_StbBemop_Lesegruppen();
std::span<const StbBemopTextZusatz> Get_StbBemop_Text_Zusaetze();
// Index of a field by name, -1 when there is none.
int Find_StbBemop_Feld(const char* name);

// The field's default under a host product.
double Get_StbBemop_Feld_Vorgabe(const StbBemopFeld& feld, int product);

// A field's value at its place in a record (concrete or masonry), as double: an int field
// converted exactly; set, an int field takes the value rounded half away from zero.
double Bemop_Feld_Lesen(const void* record, std::size_t offset, BemopFeldTyp typ);
void Bemop_Feld_Setzen(void* record, std::size_t offset, BemopFeldTyp typ, double value);

// Reading and writing one field of a record as double (ints converted exactly).
double Get_StbBemop_Feld_Wert(const StbBemop& record, const StbBemopFeld& feld);
// Sets the field; an int field takes the value rounded half away from zero.
void Set_StbBemop_Feld_Wert(StbBemop& record, const StbBemopFeld& feld, double value);
// Copies one field between records.
void Copy_StbBemop_Feld(const StbBemop& source, StbBemop& destination, const StbBemopFeld& feld);
