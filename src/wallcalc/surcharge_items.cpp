// The surcharges of the wall as the earth-pressure step takes them (see surcharge_items.h).
#include "wallcalc/surcharge_items.h"

#include <algorithm>

namespace {

// Whether surcharge k (one of the load block's) goes to the trial wedge (see KellerwandAuflast).
bool Gleitkeil(const Kellerwand& w, int k) {
  const Bodenprofil& b = w.Bodenprofil;
  if (w.Boeschung != 1 || b.n_boeschungen < 1 || b.boeschungen == nullptr || !(b.boeschungen[0].hoehe > 0.001))
    return false;
  if (!Kellerwand_Mit_Boden(w)) return false;
  return !Auflast_Im_Boden(w.Lasten.AuflastTiefe[k]) && w.Lasten.AuflastWert[k] != 0.0;
}

}  // namespace

KellerwandAuflast Kellerwand_Auflast(const Kellerwand& w, int k) {
  KellerwandAuflast a;
  const Bodenprofil& b = w.Bodenprofil;
  const KellerwandLasten& L = w.Lasten;
  if (k < 0 || k >= std::min(L.AuflastAnzahl, KW_AUFLAST_MAX)) return a;
  // The profile's two items of the surcharge: without them it has no settings to lend.
  const bool vorlagen = b.lasten != nullptr && 2 * k + 1 < b.n_lasten;
  if (Gleitkeil(w, k)) {
    a.gleitkeil = true;
    a.keil.anfang = std::max(0.0, L.AuflastAnfang[k]);
    a.keil.ende = L.AuflastUnbegrenzt[k] ? -1.0 : L.AuflastEnde[k];
    a.keil.q = L.AuflastWert[k];
    a.vorlage = vorlagen ? &b.lasten[2 * k] : nullptr;
    return a;
  }
  if (!vorlagen) return a;
  // Otherwise the surcharge on level ground (a slope that does not rise is none, as the main
  // sheet keeps it), or a load in the ground: the first item carries it whole, the second one
  // no vertical load (only a horizontal force that a file may give its item).
  const bool im_boden = Auflast_Im_Boden(L.AuflastTiefe[k]);
  for (int j = 0; j < 2; ++j) {
    Bodenlast s = b.lasten[2 * k + j];
    s.anfang = L.AuflastAnfang[k];
    s.ende = L.AuflastUnbegrenzt[k] ? -1.0 : L.AuflastEnde[k];
    s.art = im_boden ? -1 : 0;
    s.tiefe = im_boden ? L.AuflastTiefe[k] : 0.0;
    s.intensitaet = j == 0 ? L.AuflastWert[k] : 0.0;
    a.posten.push_back(s);
  }
  return a;
}
