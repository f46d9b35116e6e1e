// Writers of generated load combinations for the timber check types.
#include "checks/holz_lkom.h"

#include <algorithm>

#include "checks/nachweis_auswahl.h"
#include "checks/nachweis_manager.h"
#include "standards/nad_ec5.h"
#include "standards/nad_satz.h"

namespace {

// Design situations of a combination, as the writers below read them from the flag word.
enum Situation { GRUND = 0, ERDBEBEN = 1, AUSSERGEWOEHNLICH = 2 };

Situation Situation_Von(int flags) {
  // Accidental is tested before earthquake, so flags with both bits set (256 | 512 = 768) count as
  // accidental.
  if (flags & 256) return AUSSERGEWOEHNLICH;
  if (flags & 512) return ERDBEBEN;
  return GRUND;
}

// Header line of the load collective: number, flags, entry count and the quoted name, followed by
// a constant 1.
void Kopf(FILE* f, const Lkom* l, int flags) {
  std::fprintf(f, "    %d %d %d '%s' 1 /\n", l->nummer, flags, l->anzahl_eintraege, l->name);
}

// Closes the value block started by the caller's value line, then writes one line per entry with
// its load case, ψ and γ.
void Rest(FILE* f, const Lkom* l) {
  std::fprintf(f, " / #EOF\n");
  for (int k = 0; k < l->anzahl_eintraege; ++k)
    std::fprintf(f, "        %d %f %f /\n", l->eintraege[k].lastfall, l->eintraege[k].psi, l->eintraege[k].gamma);
}

// The largest of 0 and the kmod of each entry's action (entries of unknown load cases count 0).
template <typename F>
double Groesstes_Kmod(const Lkom* l, F kmod) {
  // Starts at 0, so a combination with no entries, or only entries of unknown load cases or
  // without an action, yields kmod 0.
  double k = 0.0;
  for (int i = 0; i < l->anzahl_eintraege; ++i) {
    const LastfallAuswahl* lf = Find_Lastfall_Auswahl(l->eintraege[i].lastfall);
    if (lf == nullptr || lf->einwirkung == nullptr) continue;
    k = std::max(k, kmod(*lf->einwirkung));
  }
  return k;
}

}  // namespace

// Clamping keeps the index usable as the column of the annex's kmod table.
int Get_Holz_Nutzungsklasse_Index() { return std::clamp(Nachweis_Einstellungen().holz, 0, 2); }

void Write_Holz_Lkom(FILE* f, const EingabeNachweis*, const Lkom* l, int flags) {
  if (f == nullptr || l == nullptr) return;
  const NachweisEinstellungen& e = Nachweis_Einstellungen();
  const Situation s = Situation_Von(flags);
  const double kmod = Groesstes_Kmod(l, [&](const EinwirkungAuswahl& a) {
    // A duration class outside 0..4 contributes 0, so it never raises the maximum.
    return a.dauerklasse >= 0 && a.dauerklasse <= 4 ? e.holz5[a.dauerklasse] : 0.0;
  });
  // The γM slots of the settings line are 0 fundamental, 1 earthquake, 2 accidental.
  const double gamma_m = s == AUSSERGEWOEHNLICH ? e.holz4[2] : s == ERDBEBEN ? e.holz4[1] : e.holz4[0];
  Kopf(f, l, flags);
  std::fprintf(f, "    0 2 0 %f %f \n", gamma_m, kmod);
  Rest(f, l);
}

void Write_EC5_Holz_Lkom(FILE* f, const EingabeNachweis*, const Lkom* l, int flags) {
  if (f == nullptr || l == nullptr) return;
  const NadEc5* ec5 = Get_Nad_Ec5();
  const int sk = Get_Holz_Nutzungsklasse_Index();
  // Table NA.1 of the German annex: wind takes the mean of short and very short.
  const bool wind_mittel = ec5->a != 0;
  const double kmod = Groesstes_Kmod(l, [&](const EinwirkungAuswahl& a) {
    if (a.dauerklasse < 0 || a.dauerklasse > 4) return 0.0;
    // An automatic-duration variable action of category 7 takes the mean of the very-short and
    // short classes for the service class, e.g. kmod 0.9 and 1.1 give 1.0.
    if (a.dauer_auto && wind_mittel && a.art == EA_VERAENDERLICH && a.kategorie == 7)
      return (ec5->kmod[3][sk] + ec5->kmod[4][sk]) * 0.5;
    return ec5->kmod[a.dauerklasse][sk];
  });
  const bool ag = Situation_Von(flags) == AUSSERGEWOEHNLICH;
  // In the accidental situation the accidental γM replaces both the solid-timber and the glulam
  // γM.
  const double g1 = ag ? ec5->gamma_m_ausser : ec5->gamma_m_vollholz;
  const double g2 = ag ? ec5->gamma_m_ausser : ec5->gamma_m_bsh;
  Kopf(f, l, flags);
  std::fprintf(f, "    0 3 0 %f %f %f \n", g1, kmod, g2);
  Rest(f, l);
}

void Write_EC5_Brand_Lkom(FILE* f, const EingabeNachweis*, const Lkom* l, int flags) {
  if (f == nullptr || l == nullptr) return;
  const double x = Get_Nad_Ec5()->u;
  Kopf(f, l, flags);
  // kmod is fixed at 1.00 and γM for fire is written with two decimals in both γM slots.
  std::fprintf(f, "    0 3 0 %.2f 1.00 %.2f \n", x, x);
  Rest(f, l);
}
