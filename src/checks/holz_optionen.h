// Options of the design-check input file for the timber check types: the values the calculation
// side needs for timber (kmod, γM, kdef, ψ2 of the quasi-permanent combination) per check, and
// the kmod cases of an extremisation. The writer of "NWIN.TMP" uses them when it is given
// options (checks/nachweis_input.h); the wall's run passes none.
#pragma once

#include <array>

#include "checks/nachweis_input.h"

struct NwExtremierung;
struct LcEinwirkung;

inline constexpr int HOLZ_OPTION_WERTE = 1;      // fill a record for every check
inline constexpr int HOLZ_OPTION_MODUS_BIT = 2;  // and set 0x10000 in its mode word
inline constexpr int HOLZ_MODUS_LK_KRIECHEN = 0x10000;

// Situations of the kmod and γM fields.
enum HolzSituation { HOLZ_GRUND = 0, HOLZ_AUSSERGEWOEHNLICH = 1, HOLZ_ERDBEBEN = 2, HOLZ_BRAND = 3 };

struct HolzBemessungsWerte {
  double kmod_klasse[5];  // load-duration classes 0 permanent .. 4 very short
  double kmod_wind;
  double kmod_situation[4];
  double gamma_m1[4];
  double gamma_m2[4];
  double kdef;
  int fallzahl;       // kmod cases tried (5 or 6)
  int nutzungsklasse;  // service-class index 0..2
  int wind_regel;
  int modus;          // low 16 bits: method of w_net,fin for key 222; 0x10000 from the options
};

using HolzSituationsOp = void (*)(HolzBemessungsWerte* werte, const NwGruppe* group, int key);
struct NwEingabeOptionen {
  int flags;
  HolzSituationsOp situation;  // null: `Fill_Holz_Bemessungswerte`
};

// ψ2 per action category 1..11 (index 0..10).
inline constexpr int PSI2_KATEGORIEN = 11;
// ψ2 of DIN 1055-100 Table A.2 by category (A..H, snow, wind, temperature, settlements, others):
// both tables at program start and the EC table at the start of each situation.
inline constexpr std::array<double, PSI2_KATEGORIEN> PSI2_TABELLE_START = {0.3, 0.6, 0.8, 0.6, 0.3, 0.0,
                                                                         0.0, 0.0, 0.0, 1.0, 0.5};
double* Psi2_Tabelle_DIN();
double* Psi2_Tabelle_EC();

// The built-in situation operation (DIN keys 121..125, Eurocode keys 221, 222, 224, 225, others).
void Fill_Holz_Bemessungswerte(HolzBemessungsWerte* werte, const NwGruppe* group, int key);

// The action's kmod: 0 above class 4; the kmod of wind for an automatic-class variable wind
// action when the wind rule is on; else the kmod of its class.
double Holz_Kmod(const HolzBemessungsWerte* werte, const LcEinwirkung* action);
// ψ2 of an eligible action (variable, or restraint of category 9 or above, category 1..11);
// -1 when not eligible.
double Holz_Psi2(const double* tabelle, const LcEinwirkung* action);

// Case k of an extremisation: 1 with (kmod, first γM, second γM) when it exists, -1 when not.
int Get_Kmod_Fall(int key, const NwExtremierung* e, int k, double* kmod, double* gamma_m1, double* gamma_m2,
                  const NachweisLastfallQuelle* quelle, const HolzBemessungsWerte* werte);
