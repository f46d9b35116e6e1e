// Automatic extremisation rules of the design-check refresh.
#include "checks/auto_extremierungen.h"

#include "base/text_scanner.h"
#include "checks/faktorzeilen_auswahl.h"
#include "checks/nachweis_auswahl.h"
#include "checks/nachweis_manager.h"
#include "checks/state_block.h"
#include "standards/norm_codes.h"

namespace {

int& Optionen() { return Checks_State.Auto_Optionen; }

struct AutoRegel {
  int bit;
  const char* name;
  int zusatz_art;  // kind selected besides 1..5 (0: none)
};

// In the order in which they are considered; each new rule goes to the front of the list.
constexpr AutoRegel Regeln[] = {
    {AUTO_ERDBEBEN, "automatisch (Erdbeben)", EA_ERDBEBEN},
    {AUTO_SCHNEE, "automatisch (NdT)", 0},
    {AUTO_AUSSERGEWOEHNLICH, "automatisch (ag Bs)", EA_SONDERLAST},
    {AUTO_STAENDIG, "automatisch (suv Bs)", 0},
};

// γ of snow as an accidental action in the North German lowland: 2.3-fold characteristic load
// (DIN 1055-5:2005, 4.2(2) with DIN 1055-100, accidental combination), no favourable share.
constexpr double SCHNEE_GAMMA_SUP = 2.3;

// Moves the rule (the last of the check's list) to the front.
void Nach_Vorne(EingabeNachweis* nw, Extremierungsvorschrift* e) {
  if (nw->first_extr == e) return;
  if (e->prev != nullptr) e->prev->next = e->next;
  if (e->next != nullptr) e->next->prev = e->prev;
  if (nw->last_extr == e) nw->last_extr = e->prev;
  e->prev = nullptr;
  e->next = nw->first_extr;
  nw->first_extr->prev = e;
  nw->first_extr = e;
}

}  // namespace

int Get_Nachweis_Manager_Optionen() { return Optionen(); }
void Set_Nachweis_Manager_Optionen(int optionen) { Optionen() = optionen; }

int Auto_Extremierungen_Gate(const EingabeNachweis* nw) {
  if ((Optionen() & MANAGER_OPTION_AUTO_EXTREMIERUNG) == 0 || nw == nullptr || nw->typ == nullptr) return 0;
  const NachweisDefEintrag& t = *nw->typ;
  if (t.situation_dekl != 1 || t.regel_dekl != KOMBI_REGEL_EUROCODE || (t.rechenmodus & 1) == 0) return 0;
  if (t.typ == 43 || t.typ == 81 || t.typ == 82 || t.typ == 224) return 0;
  return Nachweis_Einstellungen().rest != 0;
}

void Create_Auto_Extremierungen(EingabeNachweis* nw) {
  if (nw == nullptr) return;
  for (Extremierungsvorschrift* e = nw->first_extr; e != nullptr;) {
    Extremierungsvorschrift* next = e->next;
    if (e->typ == EXTR_STANDARD) Free_Extremierungsvorschrift(e);
    e = next;
  }
  Set_Faktorzeilen_Still(1);
  const int rest = Nachweis_Einstellungen().rest;
  auto& ew = Nachweis_Auswahl().einwirkungen.eintraege;
  int k = 1;
  for (const AutoRegel& r : Regeln) {
    if ((rest & r.bit) == 0) continue;
    int gezaehlt = 0, schnee = 0;
    bool schnee_gefunden = false;
    for (EinwirkungAuswahl& e : ew) {
      e.ausgewaehlt = (e.art >= 1 && e.art <= 5) || (r.zusatz_art != 0 && e.art == r.zusatz_art);
      if (r.zusatz_art != 0 && e.art == r.zusatz_art) ++gezaehlt;
      if (r.bit == AUTO_SCHNEE && e.art == EA_VERAENDERLICH && e.kategorie == 6) {
        schnee = e.nummer;
        schnee_gefunden = true;
      }
    }
    const bool machen = r.bit == AUTO_STAENDIG || (r.bit == AUTO_SCHNEE ? schnee_gefunden : gezaehlt > 0);
    if (!machen) continue;
    Extremierungsvorschrift* x = New_Extremierungsvorschrift(nw);
    if (x == nullptr) break;  // the message box has been shown; the rules made so far stay
    Nach_Vorne(nw, x);
    Copy_Text_Field(r.name, x->name, EXTREMIERUNG_NAME_LAENGE + 1, 4);
    x->nummer = k++;
    x->typ = EXTR_STANDARD;
    x->intern = r.bit;
    x->regel_dekl = x->regel = KOMBI_REGEL_EUROCODE;
    x->basis = EXTR_BASIS_EINWIRKUNGEN;
    x->basis2 = 0;
    x->situation_dekl = x->situation = 1;
    x->kombination_dekl = x->kombination = 0;
    x->weitere[0] = x->weitere[1] = 0;
    if (r.bit == AUTO_SCHNEE) Set_Faktorzeilen_Aussergewoehnlich(1);
    int n = 0;
    x->zeilen = Auto_Faktorzeilen(nw, &n, 2, EXTR_BASIS_EINWIRKUNGEN, 1, 0, 0);
    x->anzahl_zeilen = x->zeilen != nullptr ? n : 0;
    if (r.bit == AUTO_SCHNEE) {
      Set_Faktorzeilen_Aussergewoehnlich(0);
      for (int i = 0; i < x->anzahl_zeilen; ++i)
        if (x->zeilen[i].objekt == schnee) x->zeilen[i] = {schnee, 1.0, 1.0, SCHNEE_GAMMA_SUP, 0.0};
    }
  }
  // The quiet switch is cleared again, so that later selections show their warnings.
  Set_Faktorzeilen_Still(0);
  int nummer = 1;
  for (Extremierungsvorschrift* e = nw->first_extr; e != nullptr; e = e->next) e->nummer = nummer++;
}
