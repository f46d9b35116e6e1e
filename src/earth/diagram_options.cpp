// Defaults of the earth-pressure diagram options and the diagram's mark state.
#include "earth/diagram_options.h"
#include "earth/state_block.h"

#include <cstring>

constinit int32_t& Mindesterddruck_Markiert = Earth_State.Mindesterddruck_Markiert;
const char* const Mindesterddruck_Zeichen = "M";

ErddruckGrafikOptionen* Init_ErddruckGrafikOptionen(ErddruckGrafikOptionen* o) {
  if (!o) return o;
  *o = ErddruckGrafikOptionen{};
  o->anordnung_proportional = 1;
  o->x_erste_achse = 2.5;
  o->achsabstand = 5.0;
  o->gleiche_breiten = 0;
  o->hoehe = 5.0;
  o->breite = 5.0;
  o->mindestbreite = 2.0;
  o->massstab_z = -1.0;
  o->massstab_e = -1.0;
  o->rand_oben = 0.5;
  o->rand_links = 0.25;
  o->rand_rechts = 0.25;
  o->rand_unten = 0.2;
  o->abstand = 0.5;
  o->beschriftungsbreite = 1.0;
  o->texthoehe = 0.2;
  o->keine_verkleinerung = 0;
  o->bezugsniveau = 0.0;
  o->z_oben = 0.0;
  o->z_unten = 100.0;
  std::strcpy(o->einheit, "m");
  o->nachkommastellen = 2;
  o->z_nach_unten = 2;
  o->werte_tabelle = 0;
  return o;
}
