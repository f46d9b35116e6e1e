// Timber values of the design-check input file: the record per check, the ψ2 tables and the
// kmod cases of an extremisation.
#include "checks/holz_optionen.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "checks/state_block.h"

#include "extremes/lc_model.h"
#include "extremes/nw_gruppe_daten.h"
#include "extremes/nw_model.h"
#include "standards/nad_ec0.h"
#include "standards/nad_ec5.h"
#include "standards/nad_satz.h"

namespace {

// kmod of solid timber, service classes 1 and 2 (DIN 1052:2004 Table F.1, EN 1995-1-1 Table 3.1).
constexpr double KMOD_START[5] = {0.6, 0.7, 0.8, 0.9, 1.1};

// The group's data is used only when its type operations are those of the parameter type; any
// other group yields null, and the caller then uses service class 0 and no snow.
const NwGruppeParameter* Parameter(const NwGruppe* g) {
  return g != nullptr && g->type_ops == Get_NwGruppe_TypeOps() ? static_cast<const NwGruppeParameter*>(g->type_data)
                                                                : nullptr;
}

void Setzen(double (&z)[4], double a, double b, double c, double d) {
  z[0] = a;
  z[1] = b;
  z[2] = c;
  z[3] = d;
}

// An action row carries the action itself; a load-case row carries a load case whose action may be
// null.
const LcEinwirkung* Einwirkung_Von(int kind, const void* object) {
  if (object == nullptr) return nullptr;
  if (kind == NW_OBJECT_ACTION) return static_cast<const LcEinwirkung*>(object);
  return static_cast<const LcLastfall*>(object)->action;
}

// Only load-case rows are filtered, and a negative filter result drops the row; with no source or
// no filter every row passes.
bool Durch(int kind, const void* object, const NachweisLastfallQuelle* q) {
  if (kind != NW_OBJECT_LOAD_CASE || q == nullptr || q->filter == nullptr) return true;
  return q->filter(static_cast<const LcLastfall*>(object), q->user) >= 0;
}

}  // namespace

// Both tables live in the shared check state, so writes through these pointers change what later
// ψ2 lookups see.
double* Psi2_Tabelle_DIN() { return Checks_State.Psi2_DIN.data(); }
double* Psi2_Tabelle_EC() { return Checks_State.Psi2_EC.data(); }

void Fill_Holz_Bemessungswerte(HolzBemessungsWerte* w, const NwGruppe* group, int key) {
  if (w == nullptr) return;
  // The EC table is reset on every call, while the DIN table is reset only for DIN keys.
  Checks_State.Psi2_EC = PSI2_TABELLE_START;
  *w = HolzBemessungsWerte{};
  std::memcpy(w->kmod_klasse, KMOD_START, sizeof KMOD_START);
  w->kmod_wind = 1.0;
  const NwGruppeParameter* p = Parameter(group);
  const int s = p != nullptr ? std::clamp(p->holz_int[0], 0, 2) : 0;
  const bool schnee = p != nullptr && p->snow != 0;
  // Slot order follows HolzSituation: kmod 1.1 for fundamental, accidental and earthquake, and 1.0
  // for fire.
  Setzen(w->kmod_situation, 1.1, 1.1, 1.1, 1.0);
  if (key >= 121 && key <= 125) {
    Checks_State.Psi2_DIN = PSI2_TABELLE_START;
    // Index 6 holds category 7.
    if (schnee) Psi2_Tabelle_DIN()[6] = 0.2;  // snow above 1000 m (DIN 1055-100 Table A.2)
    // γM per situation: 1.3 fundamental, 1.0 accidental, 1.3 earthquake, and in the fire slot 0
    // for the first and 1.0 for the second.
    Setzen(w->gamma_m1, 1.3, 1.0, 1.3, 0.0);
    Setzen(w->gamma_m2, 1.3, 1.0, 1.3, 1.0);
    w->kdef = 0.6;
    w->fallzahl = 5;
    w->nutzungsklasse = 0;
    w->wind_regel = 0;
    w->modus = 0;
    return;
  }
  if (key == 221 || key == 222 || key == 224 || key == 225) {
    const NadEc0* ec0 = Get_Nad_Ec0();
    double* t = Psi2_Tabelle_EC();
    // The annex's column 2 supplies ψ2; rows 0..6 give categories 1..7, row 7 is the snow
    // alternative for category 7, and rows 8 onward give categories 8..11 shifted by one.
    for (int k = 0; k < 7; ++k) t[k] = ec0->psi_hochbau[k][2];
    if (schnee) t[6] = ec0->psi_hochbau[7][2];
    for (int k = 7; k < PSI2_KATEGORIEN; ++k) t[k] = ec0->psi_hochbau[k + 1][2];
    const NadEc5* ec5 = Get_Nad_Ec5();
    for (int c = 0; c < 5; ++c) w->kmod_klasse[c] = ec5->kmod[c][s];
    w->kmod_wind = ec5->a != 0 ? (ec5->kmod[3][s] + ec5->kmod[4][s]) * 0.5 : 1.0;
    // The fire slot of both γM sets takes the annex's `u`.
    Setzen(w->gamma_m1, ec5->gamma_m_vollholz, ec5->gamma_m_ausser, ec5->gamma_m_ausser, ec5->u);
    Setzen(w->gamma_m2, ec5->gamma_m_bsh, ec5->gamma_m_ausser, ec5->gamma_m_ausser, ec5->u);
    w->kdef = ec5->kdef[s];
    w->fallzahl = 6;
    w->nutzungsklasse = s;
    w->wind_regel = ec5->a;
    w->modus = ec5->g;
    return;
  }
  // Other keys keep the DIN kmod start values and γM but use kdef 1.0, six cases, wind rule on and
  // mode 1.
  Setzen(w->gamma_m1, 1.3, 1.0, 1.3, 0.0);
  Setzen(w->gamma_m2, 1.3, 1.0, 1.3, 1.0);
  w->kdef = 1.0;
  w->fallzahl = 6;
  w->nutzungsklasse = s;
  w->wind_regel = 1;
  w->modus = 1;
}

double Holz_Kmod(const HolzBemessungsWerte* w, const LcEinwirkung* a) {
  if (w == nullptr || a == nullptr) return 0.0;
  // The low four bits give 0..15, so only classes 5..15 fall to 0.
  const int klasse = a->options & 0xF;
  if (klasse > 4) return 0.0;
  // Wind is a kind-2 action of category 8 with bit 0x1000000 set.
  if (w->wind_regel && (a->options & 0x1000000) && a->kind == 2 && a->category == 8) return w->kmod_wind;
  return w->kmod_klasse[klasse];
}

double Holz_Psi2(const double* t, const LcEinwirkung* a) {
  if (t == nullptr || a == nullptr) return -1.0;
  // Categories 1..11 map to indices 0..10, e.g. category 7 reads t[6].
  const bool art = a->kind == 2 || (a->kind == 4 && a->category >= 9);
  if (!art || a->category < 1 || a->category > PSI2_KATEGORIEN) return -1.0;
  return t[a->category - 1];
}

int Get_Kmod_Fall(int key, const NwExtremierung* e, int k, double* kmod, double* g1, double* g2,
                  const NachweisLastfallQuelle* q, const HolzBemessungsWerte* w) {
  auto aus = [&](int s) {
    *kmod = w->kmod_situation[s];
    *g1 = w->gamma_m1[s];
    *g2 = w->gamma_m2[s];
    // Situation-wide values form a single case: only k = 0 exists, though the outputs are set for
    // any k.
    return k == 0 ? 1 : -1;
  };
  if (w == nullptr || e == nullptr || kmod == nullptr || g1 == nullptr || g2 == nullptr) return -1;
  // Fire keys win over the accidental and earthquake flags.
  if (key == 124 || key == 224) return aus(HOLZ_BRAND);
  if (e->head.type & NW_FLAG_100) return aus(HOLZ_AUSSERGEWOEHNLICH);
  if (e->head.type & NW_FLAG_200) return aus(HOLZ_ERDBEBEN);
  // Cases 0..4 are the duration classes and case 5 is wind. Any other k gives K = 0, which matches
  // only actions whose kmod is 0.
  const double K = k >= 0 && k < 5 ? w->kmod_klasse[k] : k == 5 ? w->kmod_wind : 0.0;
  *kmod = K;
  *g1 = *g2 = 0.0;
  for (int i = 0; i < Count_Extremierung_Zeilen(e); ++i) {
    const ExtrZeile* z = Get_Extremierung_Zeile(e, i);
    if (z == nullptr || !Durch(z->kind, z->object, q)) continue;
    const LcEinwirkung* a = Einwirkung_Von(z->kind, z->object);
    // A case exists once any passing row's action has this kmod within 0.001, and the first such
    // row ends the search with the fundamental γM.
    if (a != nullptr && std::fabs(Holz_Kmod(w, a) - K) <= 0.001) {
      *g1 = w->gamma_m1[HOLZ_GRUND];
      *g2 = w->gamma_m2[HOLZ_GRUND];
      return 1;
    }
  }
  return -1;
}
