// The surcharges of the wall as the earth-pressure step takes them (see surcharge_items.h).
#include "wallcalc/surcharge_items.h"

#include <algorithm>

#include "earth/wall_intersection.h"

namespace {

// A surcharge at least this deep (m) is a load in the ground, not on the surface.
constexpr double Tiefe_Im_Boden = 0.005;

// The part of surcharge k that stands on the slope, between the slope's toe y and its top
// y + l: an item on the slope segment, with the slope's inclination as the inclination of its
// surface, so that its coefficients take the ground slope β (DIN 4085, e_aph = p·K_agh for a
// vertical wall under an unbounded load on inclined ground). False when no part lies there.
bool Boeschungsteil(const Kellerwand& w, int k, const Bodenlast& vorlage, Bodenlast* teil) {
  const Bodenprofil& b = w.Bodenprofil;
  const KellerwandLasten& L = w.Lasten;
  if (!w.Boeschung || b.n_boeschungen < 1 || b.boeschungen == nullptr) return false;
  if (L.AuflastTiefe[k] >= Tiefe_Im_Boden) return false;
  const Boeschungsabschnitt& s = b.boeschungen[0];
  const double y = s.berme, l = s.breite;
  const double anfang = std::max(L.AuflastAnfang[k], y);
  const double ende = L.AuflastUnbegrenzt[k] ? y + l : std::min(L.AuflastEnde[k], y + l);
  if (!(ende - anfang > 0.001) || !(L.AuflastWert[k] != 0.0)) return false;
  *teil = vorlage;
  teil->anfang = anfang;
  teil->ende = ende;
  teil->art = 1;  // on slope segment 0
  teil->tiefe = teil->tiefe_nah = teil->tiefe_fern = 0.0;
  teil->neigung = Get_Boeschungsabschnitt_Winkel(s);
  teil->intensitaet = L.AuflastWert[k];
  return true;
}

}  // namespace

bool Kellerwand_Auflast_Gleitkeil(const Kellerwand* w, int k) {
  if (w == nullptr || w->Boeschung != 1 || k < 0 || k >= std::min(w->Lasten.AuflastAnzahl, KW_AUFLAST_MAX))
    return false;
  const Bodenprofil& b = w->Bodenprofil;
  if (b.n_boeschungen < 1 || b.boeschungen == nullptr || !(b.boeschungen[0].hoehe > 0.001)) return false;
  if (w->Schichtanzahl <= 0 || b.n_schichten < 1) return false;
  return w->Lasten.AuflastTiefe[k] < Tiefe_Im_Boden && w->Lasten.AuflastWert[k] != 0.0;
}

KellerwandAuflast Kellerwand_Auflast(const Kellerwand& w, int k) {
  KellerwandAuflast a;
  const Bodenprofil& b = w.Bodenprofil;
  const KellerwandLasten& L = w.Lasten;
  if (k < 0 || k >= std::min(L.AuflastAnzahl, KW_AUFLAST_MAX)) return a;
  // The profile's two items of the surcharge: without them it has no settings to lend.
  const bool vorlagen = b.lasten != nullptr && 2 * k + 1 < b.n_lasten;
  if (Kellerwand_Auflast_Gleitkeil(&w, k)) {
    a.gleitkeil = true;
    a.keil.anfang = std::max(0.0, L.AuflastAnfang[k]);
    a.keil.ende = L.AuflastUnbegrenzt[k] ? -1.0 : L.AuflastEnde[k];
    a.keil.q = L.AuflastWert[k];
    a.vorlage = vorlagen ? &b.lasten[2 * k] : nullptr;
    return a;
  }
  if (!vorlagen) return a;
  // In front of the slope's toe y and beyond its top y + l; a load in the ground and a load on
  // level ground is the first part alone (the second one carries nothing).
  const bool boeschung = w.Boeschung && b.n_boeschungen > 0 && b.boeschungen != nullptr;
  const double y = boeschung ? b.boeschungen[0].berme : 0.0;
  const double l = boeschung ? b.boeschungen[0].breite : 0.0;
  // An unbounded surcharge's far edge stands at 1000 m while the parts are cut; a part that still
  // reaches there is unbounded (-1), the part in front of the slope ends at its toe.
  constexpr double Fern = 1000.0;
  for (int j = 0; j < 2; ++j) {
    Bodenlast s = b.lasten[2 * k + j];
    s.anfang = L.AuflastAnfang[k];
    s.ende = L.AuflastUnbegrenzt[k] ? Fern : L.AuflastEnde[k];
    s.intensitaet = 0.0;
    if (L.AuflastTiefe[k] >= Tiefe_Im_Boden) {
      s.art = -1;
      s.tiefe = L.AuflastTiefe[k];
      if (j == 0) s.intensitaet = L.AuflastWert[k];
    } else {
      s.art = 0;
      s.tiefe = 0.0;
      if (!boeschung) {
        if (j == 0) s.intensitaet = L.AuflastWert[k];
      } else {
        if (j == 0 && s.ende > y) s.ende = y;
        if (j == 1 && s.anfang < y + l) s.anfang = y + l;
        if (s.ende > s.anfang) s.intensitaet = L.AuflastWert[k];
      }
    }
    if (L.AuflastUnbegrenzt[k] && s.ende == Fern) s.ende = -1.0;
    a.posten.push_back(s);
  }
  Bodenlast teil{};
  if (Boeschungsteil(w, k, b.lasten[2 * k], &teil)) a.posten.push_back(teil);
  return a;
}
