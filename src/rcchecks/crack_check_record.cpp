/*
 * Value-initialises the record, then sets adjustment mode 1; a null pointer returns at once.
 */
#include "rcchecks/crack_check_record.h"

void Init_Rissnachweis(Rissnachweis* r) {
  if (r == nullptr) return;
  *r = Rissnachweis{};
  r->Anpassung = 1;
}
