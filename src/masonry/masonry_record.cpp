// The working record of the masonry checks and its resets (see masonry_record.h).
#include "masonry/masonry_record.h"

#include "masonry/state_block.h"
#include "bemop/mw_bemop.h"

MauerwerkNachweis& Mauerwerk_Nachweis_Data() { return Masonry_State.Nachweis; }

void Init_Mauerwerk_Lastfaelle(MwNachweisErgebnis* r) {
  if (r == nullptr) return;
  *r = MwNachweisErgebnis{};
  Init_MauerwerkDaten(&r->material);
  r->biegezug.index = -1;
}

void Init_Mauerwerk_Nachweis(MauerwerkNachweis* r) {
  if (r == nullptr) return;
  Free_Mauerwerk_Parameter(r);
  *r = MauerwerkNachweis{};
  r->abminderung_erlaubt = 1;
  r->e_kopf = -1.0;
  r->kopf_fuss = -1.0;
  r->parameter = Create_MwBemop();
  Init_Mauerwerk_Lastfaelle(&r->ergebnis);
}

int Check_Mauerwerk_Nachweis(MauerwerkNachweis* r) {
  if (r == nullptr || r->parameter == nullptr) return 1;
  if (!(r->dicke >= 0.001) || !(r->laenge >= 0.001) || !(r->hoehe >= 0.001)) return 1;
  MwBemop* p = r->parameter;
  p->gamma_m = Get_Mw_Gamma_M(p->situation, p->gamma_m);
  p->eta = Get_Mw_Eta(p->situation, p->eta);
  return 0;
}

void Free_Mauerwerk_Parameter(MauerwerkNachweis* r) {
  if (r == nullptr) return;
  Free_MwBemop(r->parameter);
  r->parameter = nullptr;
}
