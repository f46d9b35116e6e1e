// The stored values of the national-annex part of EN 1992 (`NadEc2`) as one table: every
// value of the section "#EC2" in the order of the text form, with its field, the clause it
// belongs to, the recommended value of the Eurocode, the value of DIN 1045-1:2008 (the part's
// defaults for the German concrete standards), the value of the German national annexes, the
// line of the text form and the section version from which the value is stored. The defaults,
// the reader, the writer and the comparison of nad_ec2.cpp walk this table.
#pragma once

#include <cstdint>
#include <limits>
#include <span>

#include "standards/nad_ec2.h"

// DIN 1045-1 sets no value here: the field keeps what it held.
inline constexpr double NAD_EC2_BLEIBT = std::numeric_limits<double>::quiet_NaN();
// The German annexes take the DIN 1045-1 value (or, where that sets none, the recommended one).
inline constexpr double NAD_EC2_WIE_DIN = std::numeric_limits<double>::quiet_NaN();

// Properties of a row (bits).
enum NadEc2Merkmal : uint8_t {
  NAD_EC2_VERSIONSZEILE = 1,   // the section version (line 8): no field; written as the current version
  NAD_EC2_UNGUELTIG_V12 = 2,   // version 12 wrote no valid number here: read as a word, not taken
  NAD_EC2_NICHT_VERGLICHEN = 4,// a further value the comparison leaves out
  NAD_EC2_BREIT = 8,           // written behind two blanks instead of one
};

struct NadEc2Feld {
  double* (*d)(NadEc2&);  // the double field, or null
  int* (*i)(NadEc2&);     // the int field, or null
  const char* klausel;    // clause of EN 1992-1-1 (EN 1992-1-2, EN 1992-2 where named); "" none
  double empfohlen;       // recommended value of the Eurocode (ints as exact doubles)
  double din;             // DIN 1045-1:2008, or NAD_EC2_BLEIBT
  double deutschland;     // German national annexes, or NAD_EC2_WIE_DIN
  int8_t zeile;           // line of the text form, 1 to 30
  int8_t ab_version;      // stored from this section version (0: lines 1 to 7, before the version)
  int8_t gilt_ab;         // taken from this version; older versions carry a value never taken
  uint8_t merkmale;       // NadEc2Merkmal bits
};

// The rows in the order of the text form.
std::span<const NadEc2Feld> Get_Nad_Ec2_Felder();

// The value of a row in a record as double (an int field converted exactly); 0 for the version
// row.
double Get_Nad_Ec2_Feld_Wert(const NadEc2& part, const NadEc2Feld& feld);
// Sets the row's field; an int field takes the value truncated.
void Set_Nad_Ec2_Feld_Wert(NadEc2& part, const NadEc2Feld& feld, double wert);
