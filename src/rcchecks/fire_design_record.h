// The fire-design record of a section and the node of its temperature grid. The record holds
// the inputs of one advanced fire design (section shape, exposed faces, duration, material and
// grid selectors), the grid of the computed temperature field and the results of the
// evaluation (zone or isotherm method of EN 1992-1-2 Annex B).
//
// Lengths in cm, temperatures in °C, durations in minutes.
#pragma once

// Edge bits of a grid node.
enum TemperaturzelleRand {
  ZELLE_OHNE_LINKS = 1,
  ZELLE_OHNE_RECHTS = 2,
  ZELLE_OHNE_OBEN = 4,
  ZELLE_OHNE_UNTEN = 8,
  ZELLE_ECKE = 16,             // a quarter cell
  ZELLE_INNENECKE = 32,        // three quarters of a cell
  ZELLE_UMGEBUNG = 64,         // face at the ambient temperature (inner face of a ring)
  ZELLE_KEIN_WAERMEAUSTAUSCH = 128,
};

// Kind of a grid node.
enum TemperaturzelleArt { ZELLE_AUSSEN = 0, ZELLE_BETON = 1, ZELLE_GESCHAEDIGT = 2 };

// Exposed faces (bits of the exposure mask / model code).
enum BrandSeite { BRAND_LINKS = 1, BRAND_RECHTS = 2, BRAND_OBEN = 4, BRAND_UNTEN = 8 };

// One node of the temperature grid.
struct Temperaturzelle {
  int nummer = 0;  // 1-based position in the grid
  int rand = 0;    // TemperaturzelleRand bits
  int art = 0;     // TemperaturzelleArt
  double y = 0, z = 0;  // cm, model frame
  double temperatur = 0;
  int links = -1, rechts = -1, oben = -1, unten = -1;  // neighbour indices, −1 none
};

// The grid part of a fire-design record (owns its cells).
struct Temperaturgitter {
  int profilnummer = -1;  // −1: any stored profile is accepted
  int anzahl = 0;
  Temperaturzelle* zellen = nullptr;
  double dy = 0, dz = 0;  // spacing across and along (cm)
  double letzter_zeitschritt = 0;  // min
};

// Section kinds of the fire design.
enum BrandQuerschnitt { BRAND_RECHTECK = 0, BRAND_KREIS = 1, BRAND_T = 2, BRAND_I = 3 };

struct Brandbemessung {
  int querschnitt = 0;   // BrandQuerschnitt
  int brandseiten = 0;   // exposure mask, BrandSeite bits, section frame
  int branddauer = 0;    // min
  int zonen = 0;         // zone count n (raised to 3)
  int balken_platte = 0; // 0: damaged-zone exponent 1, otherwise 4/3
  int zuschlag = 0;      // 0 siliceous, 1 calcareous, 2 lightweight
  int reserve1 = 0;
  int lambda_oben = 0;   // conductivity upper-limit flag
  int gesetz = 0;        // 0 EN, 1 ENV tables, 2 ENV formulas
  int verfeinerung = 0;  // grid refinement f
  int methode = 0;       // 0 zone, 1 isotherm, 2 zone with ≥ 75 (100) °C, 3 zone with ≥ 100 °C
  int ersatz_schalter = 0;  // < 0 zone mean, 0 equivalent of the mean thermal strain, > 0 centre
  double abmessung[6] = {};  // cm
  double rohdichte = 0;      // kg/m³
  double alpha_c = 0;        // W/m²K
  double emissivitaet = 0;
  double feuchte = 0;        // per cent by weight
  double isotherme = 0;      // °C
  int reserve2 = 0;
  int lambda_modus = 0;
  int hochfest = 0;          // 0 normal concrete, 1..3
  double lambda_faktor = 0;
  double isotherme_faktor = 0;  // factor on the isotherm depth of high-strength concrete
  Temperaturgitter gitter;
  int drehwinkel = 0;        // 0, 90, 180, 270: section frame → model frame
  // Results.
  double az = 0;             // depth of the damaged zone (cm)
  double kc_m = 0, theta_m = 0;
  double* zonen_temperatur = nullptr;  // n values (owned)
  double* zonen_abminderung = nullptr; // n values (owned)
  double zonen_ende = 0, zonen_hoehe = 0;  // cm
  double theta_M = 0, kc_M = 0;
  double theta_ersatz = 0, kc_ersatz = 0;
};
