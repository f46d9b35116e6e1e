// Selection arrays of the design-check manager: appends, look-ups and the linking of the folders.
#include "checks/nachweis_auswahl.h"

#include <cstdio>

#include "base/text_scanner.h"
#include "checks/state_block.h"

namespace {

template <typename T>
void Neu_Anlegen(AuswahlArray<T>& a, int kapazitaet) {
  a.eintraege = std::vector<T>();
  a.kapazitaet = kapazitaet < 1 ? 0 : kapazitaet;
  a.eintraege.reserve(static_cast<std::size_t>(a.kapazitaet));
}

template <typename T>
bool Voll(const AuswahlArray<T>& a) {
  return a.Anzahl() >= a.kapazitaet;
}

// "%d: %s" with the trimmed name, cut to the label's width.
void Label_Setzen(char* ziel, int nummer, const char* name) {
  std::snprintf(ziel, AUSWAHL_LABEL_LAENGE + 1, "%d: %s", nummer, Trim_Blanks(name ? name : ""));
}

EinwirkungAuswahl* Einwirkung_An(int index) {
  auto& e = Nachweis_Auswahl().einwirkungen;
  if (index < 0 || index >= e.Anzahl()) return nullptr;
  return &e.eintraege[static_cast<std::size_t>(index)];
}

template <typename T>
T* Finden(AuswahlArray<T>& a, int nummer) {
  for (T& e : a.eintraege)
    if (e.nummer == nummer) return &e;
  return nullptr;
}

// Bridge-specific folders whose load cases act one at a time.
bool Is_Alternative_Bridge_Folder(int art) {
  switch (art) {
    case 110: case 111: case 115: case 118: case 119: case 120: case 121:
      return true;
    default:
      return false;
  }
}

}  // namespace

NachweisAuswahl& Nachweis_Auswahl() { return Checks_State.Auswahl; }

void Reset_Nachweis_Auswahl() { Nachweis_Auswahl() = NachweisAuswahl{}; }

void Create_Einwirkungen_Auswahl(int kapazitaet) {
  Neu_Anlegen(Nachweis_Auswahl().einwirkungen, kapazitaet);
}
void Create_Lastfallordner_Auswahl(int kapazitaet) {
  Neu_Anlegen(Nachweis_Auswahl().ordner, kapazitaet);
}
void Create_Lastfaelle_Auswahl(int kapazitaet) {
  Neu_Anlegen(Nachweis_Auswahl().lastfaelle, kapazitaet);
}
void Create_Imperfektionen_Auswahl(int kapazitaet) {
  Neu_Anlegen(Nachweis_Auswahl().imperfektionen, kapazitaet);
}

void Add_Einwirkung_Auswahl(int nummer, const char* name, int art, int kategorie, int schwingung,
                            int dauerklasse, int dauer_auto) {
  auto& a = Nachweis_Auswahl().einwirkungen;
  if (Voll(a)) return;
  EinwirkungAuswahl e;
  e.index = a.Anzahl();
  e.nummer = nummer;
  Label_Setzen(e.label, nummer, name);
  e.art = art;
  e.kategorie = kategorie;
  e.schwingung = schwingung;
  e.dauerklasse = dauerklasse;
  e.dauer_auto = dauer_auto;
  a.eintraege.push_back(e);
}

void Add_Lastfallordner_Auswahl(const char* name, int einwirkung, int parent, int art, int index) {
  auto& a = Nachweis_Auswahl().ordner;
  EinwirkungAuswahl* ew = Einwirkung_An(einwirkung);
  if (Voll(a) || ew == nullptr) return;
  LastfallordnerAuswahl o;
  o.art = art;
  o.index = index;
  o.parent = parent;
  std::snprintf(o.label, sizeof o.label, "%s", Trim_Blanks(name ? name : ""));
  o.einwirkung = ew;
  a.eintraege.push_back(o);
}

void Add_Lastfall_Auswahl(int nummer, const char* name, int einwirkung, int alternative) {
  NachweisAuswahl& s = Nachweis_Auswahl();
  auto& a = s.lastfaelle;
  EinwirkungAuswahl* ew = Einwirkung_An(einwirkung);
  if (Voll(a) || ew == nullptr) return;
  LastfallAuswahl l;
  l.nummer = nummer;
  Label_Setzen(l.label, nummer, name);
  l.einwirkung = ew;
  if (alternative < 0) {
    const int ordner_index = -alternative - 1;
    for (LastfallordnerAuswahl& o : s.ordner.eintraege)
      if (o.index == ordner_index) {
        l.ordner = &o;
        break;
      }
    l.gruppe = 0;
  } else {
    l.gruppe = alternative;
  }
  a.eintraege.push_back(l);
}

void Add_Imperfektion_Auswahl(int nummer, const char* name) {
  auto& a = Nachweis_Auswahl().imperfektionen;
  if (Voll(a)) return;
  ImperfektionAuswahl i;
  i.nummer = nummer;
  Label_Setzen(i.label, -nummer, name);
  a.eintraege.push_back(i);
}

EinwirkungAuswahl* Find_Einwirkung_Auswahl(int nummer) {
  return Finden(Nachweis_Auswahl().einwirkungen, nummer);
}
LastfallAuswahl* Find_Lastfall_Auswahl(int nummer) {
  return Finden(Nachweis_Auswahl().lastfaelle, nummer);
}
ImperfektionAuswahl* Find_Imperfektion_Auswahl(int nummer) {
  return Finden(Nachweis_Auswahl().imperfektionen, nummer);
}

void Link_Lastfallordner_Auswahl() {
  NachweisAuswahl& s = Nachweis_Auswahl();
  auto& ordner = s.ordner.eintraege;

  // 1. Parent folders by own index (never the folder itself).
  for (LastfallordnerAuswahl& o : ordner) {
    o.parent_ordner = nullptr;
    if (o.parent < 0) continue;
    for (LastfallordnerAuswahl& p : ordner)
      if (&p != &o && p.index == o.parent) {
        o.parent_ordner = &p;
        break;
      }
  }
  // 2. Group numbers of the alternative folders, in array order.
  int naechste = AUSWAHL_ERSTE_GRUPPE;
  for (LastfallordnerAuswahl& o : ordner)
    o.gruppe = (o.art == ORDNER_ALTERNATIV || Is_Alternative_Bridge_Folder(o.art)) ? naechste++ : 0;
  // 3. A load case takes the number of the folder that holds it.
  for (LastfallAuswahl& l : s.lastfaelle.eintraege)
    if (l.ordner != nullptr) l.gruppe = l.ordner->gruppe;
  // 4. A folder takes the number of the folder that encloses it: all parents first, from the
  //    numbers of step 2, then the groups.
  for (LastfallordnerAuswahl& o : ordner)
    o.parent = o.parent_ordner != nullptr ? o.parent_ordner->gruppe : 0;
  for (LastfallordnerAuswahl& o : ordner) o.gruppe = o.parent;
  // 5.
  s.max_gruppe = naechste - 1;
}
