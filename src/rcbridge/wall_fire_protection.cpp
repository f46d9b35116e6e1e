// The wall's fire protection by tabulated data (see wall_fire_protection.h).
#include "rcbridge/wall_fire_protection.h"

#include <algorithm>

#include "rcchecks/fire_design_record.h"
#include "rcchecks/fire_tables.h"
#include "rcdesign/fire_table_design.h"
#include "rcdesign/stb_check_hooks.h"

namespace {

double Oder(double wert, double vorgabe) { return wert > 0.001 ? wert : vorgabe; }

}  // namespace

bool Wand_Brandschutz_Ein(const StbBemop& o, bool din) {
  return (din ? o.din_querschnittsausnutzung : o.ec_querschnittsausnutzung) != 0;
}

int Wand_Brandschutz_Tabelle(bool din) { return din ? BRAND_WAND_DIN_35 : BRAND_WAND_541; }

// The wall burns from the room: the tables of one-sided exposure (DIN 4102-4 Table 35,
// EN 1992-1-2 Table 5.4) ask the axis distance of the vertical bars on the exposed, inner face.
double Wand_Brandschutz_Achsabstand(const StbBemop& o) { return o.achsabstand_3; }

double Wand_Brandschutz_Eta_Fi(const StbBemop& o) { return Oder(o.din_eta_fi, STB_WAND_BRAND_ETA_FI); }
double Wand_Brandschutz_Alpha1(const StbBemop& o) { return Oder(o.din_brand_alpha, STB_WAND_BRAND_ALPHA1); }
double Wand_Brandschutz_Alpha_Stern(const StbBemop& o) {
  return Oder(o.din_brand_alpha_stern, STB_WAND_BRAND_ALPHA_STERN);
}

int Set_Wand_Brandschutz(StbBemessungsSatz* satz, const StbBemop& o, bool din) {
  const int code = Wand_Brandschutz_Tabelle(din);
  // The lowest class at the smallest level: below the tables' first column (α1 = 0.1,
  // μfi = 0.35) their first column holds.
  const double h_mm = 10.0 * satz->Abmessungen[0];
  const double a_mm = 10.0 * Wand_Brandschutz_Achsabstand(o);
  double b_erf = 0.0, a_erf = 0.0;
  if (Get_Feuerwiderstandsklasse(1, code, 0.0, 0, 0.0, 0.0, 0.0, 12, h_mm, a_mm, &b_erf, &a_erf, nullptr) < 0)
    return 0;
  satz->Brandbemessung_Tabelle_Ein = 1;
  satz->Brandseiten = BRAND_OBEN;  // heated from the room: the inner face, the upper layer
  satz->Brandtabelle_Modus = 1;  // a member in compression: the forces and utilisation scaled
  satz->Brand_Bauteilcode = code;
  satz->Brandtabelle_Wert = 12;
  satz->Brand_Dauer = 0.0;  // the lowest class of the table
  satz->Brand_Faktoren[1] = Wand_Brandschutz_Eta_Fi(o);
  if (din) {
    satz->Brand_Faktoren[0] = Wand_Brandschutz_Alpha_Stern(o);
    satz->Brand_Lastniveau_Vorgabe = Wand_Brandschutz_Alpha1(o);
  } else {
    satz->Brand_Faktoren[0] = 1.0;
    satz->Brand_Lastniveau_Vorgabe = STB_WAND_BRAND_MU_FI;
  }
  return 1;
}

void Take_Wand_Brandschutz(const StbBemessungsSatz* satz, KellerwandStbErgebnis* erg) {
  erg->Flags |= STB_ERG_BRAND;
  erg->Brand_As[0] = erg->Brand_As[1] = 0.0;
  if (satz->As_Brand[0] == STB_NICHT_GEPRUEFT) {
    erg->Flags |= STB_ERG_BRAND_NICHT_GEPRUEFT;
    erg->Brand_Ausnutzung = -1.0;
    return;
  }
  if (erg->As_oben < -0.1 || erg->As_unten < -0.1 || satz->As_Brand[0] < -0.1) {
    if (satz->As_Brand[0] == STB_BRAND_HOECHSTBEWEHRUNG) erg->Flags |= STB_ERG_BRAND_HOECHSTBEWEHRUNG;
    erg->Brand_Ausnutzung = erg->Brand_As[0] = erg->Brand_As[1] = -1.0;
    return;
  }
  erg->Brand_Ausnutzung = satz->Sicherheit_Min;
  erg->Brand_N = satz->Brand_Schnittgroessen[0];
  erg->Brand_M = satz->Brand_Schnittgroessen[1];
  erg->Brand_Lambda = satz->Brand_Schnittgroessen[2];
  bool erhoeht = false;
  for (int i = 0; i < satz->Anzahl_Lastkombinationen; ++i)
    erhoeht = erhoeht || (satz->Kombinationsergebnisse[i].Flags_2 & 0x1) != 0;
  if (!erhoeht) return;
  // The record's layers run lower (outer face), upper (inner face).
  erg->Brand_As[0] = satz->As_Brand[1];
  erg->Brand_As[1] = satz->As_Brand[0];
}

void Take_Wand_Brandschutz_Lagen(const StbBemessungsSatz* satz, const double grund[2], const double druckglied[2],
                                 const double querschnitt[2], KellerwandStbErgebnis* erg) {
  for (int f = 0; f < 2; ++f) {
    erg->Brand_Lagen[f] = -1.0;
    erg->Brand_Lagen_Herkunft[f] = STB_BRAND_AS_KEINE;
  }
  if (!(erg->Flags & STB_ERG_BRAND) || erg->Brand_Ausnutzung < -0.1) return;
  // A cm² in the third decimal: what the report's two decimals cannot tell apart.
  constexpr double GLEICH = 0.005;
  for (int f = 0; f < 2; ++f) {
    // The record's layers run lower (outer face), upper (inner face).
    const double A = satz->As_Brand[f == 0 ? 1 : 0];
    const double biegung = f == 0 ? erg->As_oben : erg->As_unten;
    const double start = std::max({biegung, grund[f], 0.0});
    erg->Brand_Lagen[f] = A;
    int& herkunft = erg->Brand_Lagen_Herkunft[f];
    if (A > start + GLEICH) herkunft = STB_BRAND_AS_ERHOEHT;
    else if (A <= GLEICH) herkunft = STB_BRAND_AS_KEINE;
    else if (erg->As_statisch[f] >= A - GLEICH) herkunft = STB_BRAND_AS_STATISCH;
    else if (druckglied[f] >= A - GLEICH) herkunft = STB_BRAND_AS_DRUCKGLIED;
    else if (querschnitt[f] >= A - GLEICH) herkunft = STB_BRAND_AS_ZUGZONE;
    else herkunft = STB_BRAND_AS_GRUND;
  }
}
