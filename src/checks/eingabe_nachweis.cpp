// The design checks of the design-check manager: creation, release, look-ups and the text forms
// of the rules and combinations.
#include "checks/eingabe_nachweis.h"

#include <cstring>

#include "base/allocation.h"
#include "base/text_scanner.h"
#include "base/txb_block.h"
#include "checks/block_name.h"
#include "base/calc_ui_hooks.h"
#include "checks/state_block.h"

namespace {

int& Alloc_Fehler() { return Checks_State.EingabeNachweis_Alloc_Fehler; }

// Zeroed records through the tool library's allocator; the test seam can make one fail.
void* Zugeteilt(std::size_t anzahl, std::size_t groesse) {
  // The failure countdown lives in the shared check state. A value of 0 makes this call fail and
  // sets the countdown to -1, so only one failure is produced. A positive value counts down first.
  // Any negative value never fails. Example: a countdown of 2 lets two allocations through (2→1,
  // 1→0), and the third one fails.
  int& n = Alloc_Fehler();
  if (n == 0) {
    n = -1;
    return nullptr;
  }
  if (n > 0) --n;
  return QWTCalloc(__FILE__, __LINE__, "null", anzahl, groesse);
}

template <typename T>
T* Neu(std::size_t anzahl = 1) {
  return static_cast<T*>(Zugeteilt(anzahl, sizeof(T)));
}

void Freigeben(void* block) { QWTFree(__FILE__, __LINE__, "null", block); }

void Speicherfehler(const char* text) {
  Calc_Message("Speicherallokierungsfehler", {text});
}

constexpr const char* TEXT_NACHWEIS = "Nachweis kann nicht erzeugt werden!";
constexpr const char* TEXT_EXTR = "Extremierung kann nicht erzeugt werden!";
constexpr const char* TEXT_LKOM = "Lastkollektiv kann nicht erzeugt werden!";
constexpr const char* TEXT_GEN = "Lastkollektiv-Generierungsvorschrift kann nicht erzeugt werden!";

// Blank-padded copy of a name (cut to the width).
void Name_Setzen(char* ziel, int breite, const char* quelle) {
  // The target field is the name width plus one character, which matches the name buffers declared
  // in this file as LAENGE + 1.
  Copy_Text_Field(quelle, ziel, breite + 1, 4);
}

// Appends an element to a doubly linked list given by first and last.
template <typename T>
void Anhaengen(T*& first, T*& last, T* e) {
  // Any previous links of e are overwritten, so e must not still be in another list. On an empty
  // list, e becomes both first and last.
  e->prev = last;
  e->next = nullptr;
  if (last != nullptr) last->next = e;
  else first = e;
  last = e;
}

template <typename T>
void Aushaengen(T*& first, T*& last, T* e) {
  // The else-if checks leave first and last untouched when e has no neighbour and is not an end of
  // this list. Because e's links are cleared at the end, a second unlink of the same element
  // changes nothing.
  if (e->prev != nullptr) e->prev->next = e->next;
  else if (first == e) first = e->next;
  if (e->next != nullptr) e->next->prev = e->prev;
  else if (last == e) last = e->prev;
  e->prev = e->next = nullptr;
}

Extremierungsvorschrift* Extr_Erzeugen() {
  auto* e = Neu<Extremierungsvorschrift>();
  if (e == nullptr) return nullptr;
  // A new rule starts with a blank name and the standard type. Every other field stays zero from
  // the allocator.
  Name_Setzen(e->name, EXTREMIERUNG_NAME_LAENGE, "");
  e->typ = EXTR_STANDARD;
  return e;
}

Lkom* Lkom_Erzeugen() {
  auto* l = Neu<Lkom>();
  if (l == nullptr) return nullptr;
  Name_Setzen(l->name, LKOM_NAME_LAENGE, "");
  return l;
}

Generierungsvorschrift* Gen_Erzeugen() {
  auto* g = Neu<Generierungsvorschrift>();
  if (g == nullptr) return nullptr;
  Name_Setzen(g->name, GENERIERUNG_NAME_LAENGE, "");
  // These defaults for the stored factor rows (modus 1, basis 1) match what Free_Faktorzeilen
  // restores, so a new rule and a reset rule look alike.
  g->arbeit[3] = 1;
  g->arbeit[4] = 1;
  g->faktoren.modus = 1;
  g->faktoren.basis = 1;
  return g;
}

void Extr_Loeschen(Extremierungsvorschrift* e) {
  // These helpers free only the memory. Callers must unlink the record from its check and clear
  // any current pointer first.
  Freigeben(e->zeilen);
  Freigeben(e);
}

void Lkom_Loeschen(Lkom* l) {
  Freigeben(l->eintraege);
  Freigeben(l);
}

void Gen_Loeschen(Generierungsvorschrift* g) {
  Free_Faktorzeilen(g);
  Freigeben(g->eintraege);
  Freigeben(g);
}

// A current element of the manager that is freed is forgotten.
template <typename T>
void Aktuell_Vergessen(T*& aktuell, const T* e) {
  // Without this, the manager would keep a dangling current pointer to the freed record.
  if (aktuell == e) aktuell = nullptr;
}

// A negative code of a rule or combination takes the check type's value.
void Codes_Ergaenzen(const EingabeNachweis* n, int& regel_dekl, int& regel, int& situation_dekl,
                     int& situation, int& kombination_dekl, int& kombination) {
  // If the check has no type, the codes stay exactly as read, negatives included. Example: a regel
  // of -1 read from file with a type regel of 3 becomes 3, while a regel of 0 stays 0.
  const NachweisDefEintrag* t = n->typ;
  if (t == nullptr) return;
  if (regel_dekl < 0) regel_dekl = t->regel_dekl;
  if (regel < 0) regel = t->regel;
  if (situation_dekl < 0) situation_dekl = t->situation_dekl;
  if (situation < 0) situation = t->situation;
  if (kombination_dekl < 0) kombination_dekl = t->kombination_dekl;
  if (kombination < 0) kombination = t->kombination;
}

bool Ints_Lesen(FILE* f, int* werte, int n) {
  // Reading stops at the first value that does not parse, so werte may be only partly filled when
  // false is returned.
  for (int i = 0; i < n; ++i)
    if (std::fscanf(f, "%d", &werte[i]) != 1) return false;
  return true;
}

// The name between « and »; false when none stands there.
bool Name_Lesen(FILE* f, char* ziel, int breite) {
  char puffer[NAME_LIMIT + 1];
  if (!Read_Block_Name(f, puffer, sizeof puffer)) return false;
  Name_Setzen(ziel, breite, puffer);
  return true;
}

bool Name_Schreiben(FILE* f, const char* name) {
  // Writes a space, the delimited name and a newline. Because of short-circuiting, the steps after
  // a failed write are skipped and false is returned.
  return std::fprintf(f, " ") >= 0 && Write_Block_Name(f, name) && std::fprintf(f, "\n") >= 0;
}

}  // namespace

// The list of checks is global: it lives in the shared check state together with the
// current-element pointers.
EingabeNachweisListe& EingabeNachweise() { return Checks_State.EingabeNachweise; }

// Every negative value becomes -1, which turns failures off. A value of 0 makes the very next
// allocation fail.
void Set_EingabeNachweis_Alloc_Fehler(int n) { Alloc_Fehler() = n < 0 ? -1 : n; }

EingabeNachweis* New_EingabeNachweis() {
  auto* n = Neu<EingabeNachweis>();
  if (n == nullptr) {
    Speicherfehler(TEXT_NACHWEIS);
    return nullptr;
  }
  Name_Setzen(n->name, EINGABE_NACHWEIS_NAME_LAENGE, "");
  EingabeNachweisListe& l = EingabeNachweise();
  // New checks are always appended at the end, which fixes the index returned by
  // Get_EingabeNachweis_Index.
  Anhaengen(l.first, l.last, n);
  return n;
}

Extremierungsvorschrift* New_Extremierungsvorschrift(EingabeNachweis* nachweis) {
  // With no owning check, the function returns nullptr without creating anything or showing a
  // message.
  if (nachweis == nullptr) return nullptr;
  Extremierungsvorschrift* e = Extr_Erzeugen();
  if (e == nullptr) {
    Speicherfehler(TEXT_EXTR);
    return nullptr;
  }
  // The back link set here lets the Free functions find the owner's list and count.
  e->nachweis = nachweis;
  Anhaengen(nachweis->first_extr, nachweis->last_extr, e);
  ++nachweis->anzahl_extremierungen;
  return e;
}

Lkom* New_Lkom(EingabeNachweis* nachweis) {
  if (nachweis == nullptr) return nullptr;
  Lkom* l = Lkom_Erzeugen();
  if (l == nullptr) {
    Speicherfehler(TEXT_LKOM);
    return nullptr;
  }
  l->nachweis = nachweis;
  Anhaengen(nachweis->first_lkom, nachweis->last_lkom, l);
  return l;
}

Generierungsvorschrift* New_Generierungsvorschrift(EingabeNachweis* nachweis) {
  if (nachweis == nullptr) return nullptr;
  Generierungsvorschrift* g = Gen_Erzeugen();
  if (g == nullptr) {
    Speicherfehler(TEXT_GEN);
    return nullptr;
  }
  g->nachweis = nachweis;
  Anhaengen(nachweis->first_gen, nachweis->last_gen, g);
  ++nachweis->anzahl_generierungen;
  return g;
}

void Free_Lkom(Lkom* lkom) {
  if (lkom == nullptr) return;
  // Records without an owner are only freed. Records with an owner are first unlinked, and the
  // owner's count never drops below zero.
  if (EingabeNachweis* n = lkom->nachweis) {
    Aushaengen(n->first_lkom, n->last_lkom, lkom);
    if (n->anzahl_lkom > 0) --n->anzahl_lkom;
  }
  Aktuell_Vergessen(EingabeNachweise().aktuelles_lkom, lkom);
  Lkom_Loeschen(lkom);
}

void Free_Extremierungsvorschrift(Extremierungsvorschrift* extr) {
  if (extr == nullptr) return;
  if (EingabeNachweis* n = extr->nachweis) {
    Aushaengen(n->first_extr, n->last_extr, extr);
    if (n->anzahl_extremierungen > 0) --n->anzahl_extremierungen;
  } else {
    // A rule without an owner is still freed after this console note.
    std::printf("Free_Extr: keine Nachweiszuordnung\n");
  }
  Aktuell_Vergessen(EingabeNachweise().aktuelle_extremierung, extr);
  Extr_Loeschen(extr);
}

void Free_Generierungsvorschrift(Generierungsvorschrift* gen) {
  if (gen == nullptr) return;
  if (EingabeNachweis* n = gen->nachweis) {
    Aushaengen(n->first_gen, n->last_gen, gen);
    if (n->anzahl_generierungen > 0) --n->anzahl_generierungen;
  }
  Aktuell_Vergessen(EingabeNachweise().aktuelle_generierung, gen);
  Gen_Loeschen(gen);
}

void Free_EingabeNachweis(EingabeNachweis* nachweis) {
  if (nachweis == nullptr) return;
  while (nachweis->first_extr != nullptr) Free_Extremierungsvorschrift(nachweis->first_extr);
  while (nachweis->first_lkom != nullptr) Free_Lkom(nachweis->first_lkom);
  while (nachweis->first_gen != nullptr) Free_Generierungsvorschrift(nachweis->first_gen);
  // Each selection array is freed and its pointer set to null.
  for (int*& a : nachweis->auswahl) Free_And_Null(&a);
  nachweis->text = Free_TXB_Text(nachweis->text);
  EingabeNachweisListe& l = EingabeNachweise();
  // The check is unlinked only if it is in the global list (it is first or has a predecessor). A
  // detached check leaves the list untouched.
  if (l.first == nachweis || nachweis->prev != nullptr) Aushaengen(l.first, l.last, nachweis);
  Aktuell_Vergessen(l.aktueller_nachweis, nachweis);
  Freigeben(nachweis);
}

void Free_All_EingabeNachweise() {
  EingabeNachweisListe& l = EingabeNachweise();
  while (l.first != nullptr) Free_EingabeNachweis(l.first);
  // Clears first, last and all current pointers in one step, so nothing refers to the freed
  // checks.
  l = EingabeNachweisListe{};
}

// Returns the highest number found, or 0 for a null check or one with no rules. Numbers of 0 or
// below never raise the result. Example: rule numbers 2, 5 and 3 give 5.
int Get_Max_Generierungsvorschrift_Nr(const EingabeNachweis* nachweis) {
  if (nachweis == nullptr) return 0;
  int max = 0;
  for (const Generierungsvorschrift* g = nachweis->first_gen; g != nullptr; g = g->next)
    if (g->block[GEN_NUMMER] > max) max = g->block[GEN_NUMMER];
  return max;
}

int Get_EingabeNachweis_Index(const EingabeNachweis* nachweis) {
  // The result is a 0-based position. A check that is not in the list, or null, also gives 0,
  // which cannot be told apart from the first check.
  int i = 0;
  for (const EingabeNachweis* n = EingabeNachweise().first; n != nullptr; n = n->next, ++i)
    if (n == nachweis) return i;
  return 0;
}

// ---- text forms ----

int Write_Extremierungsvorschrift(FILE* f, const Extremierungsvorschrift* e) {
  if (f == nullptr || e == nullptr) return 0;
  // The order of these 13 integers must match the w[] indexes in Read_Extremierungsvorschrift:
  // number, row count, type, the rule, basis, situation and combination codes, then two further
  // values.
  std::fprintf(f, "     %d %d %d %d %d %d %d %d %d %d %d %d %d", e->nummer, e->anzahl_zeilen, e->typ,
               e->regel_dekl, e->regel, e->basis, e->basis2, e->situation_dekl, e->situation,
               e->kombination_dekl, e->kombination, e->weitere[0], e->weitere[1]);
  Name_Schreiben(f, e->name);
  // Rows are written only when the array exists, so a count with no array writes the header alone.
  for (int i = 0; i < e->anzahl_zeilen && e->zeilen != nullptr; ++i) {
    const Extremierungszeile& z = e->zeilen[i];
    std::fprintf(f, "          %d %f %f %f %f\n", z.objekt, z.psi_dom, z.psi_sub, z.gamma_sup,
                 z.gamma_inf);
  }
  // Success is judged only by the stream's error flag after all the writes.
  return std::ferror(f) ? 0 : 1;
}

Extremierungsvorschrift* Read_Extremierungsvorschrift(FILE* f, EingabeNachweis* nachweis) {
  if (f == nullptr || nachweis == nullptr) return nullptr;
  int w[13];
  char name[EXTREMIERUNG_NAME_LAENGE + 1];
  // A negative row count is rejected before any allocation takes place.
  if (!Ints_Lesen(f, w, 13) || w[1] < 0 || !Name_Lesen(f, name, EXTREMIERUNG_NAME_LAENGE))
    return nullptr;
  Extremierungsvorschrift* e = Extr_Erzeugen();
  // A count of zero needs no row array. The rule then keeps a null pointer.
  Extremierungszeile* zeilen = w[1] > 0 ? Neu<Extremierungszeile>(w[1]) : nullptr;
  // If either allocation fails, both are released. Freigeben is handed nullptr when that
  // allocation did not happen.
  if (e == nullptr || (w[1] > 0 && zeilen == nullptr)) {
    Freigeben(zeilen);
    Freigeben(e);
    Speicherfehler(TEXT_EXTR);
    return nullptr;
  }
  // Copies the whole buffer, which is the name width plus its terminator.
  std::memcpy(e->name, name, sizeof name);
  e->nummer = w[0];
  e->anzahl_zeilen = w[1];
  e->typ = w[2];
  e->regel_dekl = w[3];
  e->regel = w[4];
  e->basis = w[5];
  e->basis2 = w[6];
  e->situation_dekl = w[7];
  e->situation = w[8];
  e->kombination_dekl = w[9];
  e->kombination = w[10];
  e->weitere[0] = w[11];
  e->weitere[1] = w[12];
  // Rows are attached before they are parsed, so that Extr_Loeschen can free them together with
  // the rule if a row fails.
  e->zeilen = zeilen;
  for (int i = 0; i < w[1]; ++i) {
    Extremierungszeile& z = zeilen[i];
    if (std::fscanf(f, " %d%lf%lf%lf%lf", &z.objekt, &z.psi_dom, &z.psi_sub, &z.gamma_sup,
                    &z.gamma_inf) != 5) {
      Extr_Loeschen(e);
      return nullptr;
    }
  }
  // Negative codes from the file take the check type's values only after the whole rule has been
  // read.
  Codes_Ergaenzen(nachweis, e->regel_dekl, e->regel, e->situation_dekl, e->situation,
                  e->kombination_dekl, e->kombination);
  // The rule is linked and counted only after a complete read, so a failed read leaves the check
  // unchanged.
  e->nachweis = nachweis;
  Anhaengen(nachweis->first_extr, nachweis->last_extr, e);
  ++nachweis->anzahl_extremierungen;
  return e;
}

int Write_Lkom(FILE* f, const Lkom* l) {
  if (f == nullptr || l == nullptr) return 0;
  // The order of these 12 integers must match the w[] indexes in Read_Lkom.
  std::fprintf(f, "     %d %d %d %d %d %d %d %d %d %d %d %d", l->nummer, l->anzahl_eintraege,
               l->regel_dekl, l->regel, l->leiteinwirkung, l->leit2, l->situation_dekl,
               l->situation, l->kombination_dekl, l->kombination, l->kombinationscode, l->kombi2);
  Name_Schreiben(f, l->name);
  for (int i = 0; i < l->anzahl_eintraege && l->eintraege != nullptr; ++i) {
    const LkomEintrag& e = l->eintraege[i];
    std::fprintf(f, "          %d %d %f %f\n", e.lastfall, e.wert2, e.psi, e.gamma);
  }
  return std::ferror(f) ? 0 : 1;
}

Lkom* Read_Lkom(FILE* f, EingabeNachweis* nachweis) {
  if (f == nullptr || nachweis == nullptr) return nullptr;
  int w[12];
  char name[LKOM_NAME_LAENGE + 1];
  // The same checks as for rules apply here: all integers must be present, the entry count must
  // not be negative, and the name must be present.
  if (!Ints_Lesen(f, w, 12) || w[1] < 0 || !Name_Lesen(f, name, LKOM_NAME_LAENGE)) return nullptr;
  Lkom* l = Lkom_Erzeugen();
  LkomEintrag* eintraege = w[1] > 0 ? Neu<LkomEintrag>(w[1]) : nullptr;
  if (l == nullptr || (w[1] > 0 && eintraege == nullptr)) {
    Freigeben(eintraege);
    Freigeben(l);
    Speicherfehler(TEXT_LKOM);
    return nullptr;
  }
  std::memcpy(l->name, name, sizeof name);
  l->nummer = w[0];
  l->anzahl_eintraege = w[1];
  l->regel_dekl = w[2];
  l->regel = w[3];
  l->leiteinwirkung = w[4];
  l->leit2 = w[5];
  l->situation_dekl = w[6];
  l->situation = w[7];
  l->kombination_dekl = w[8];
  l->kombination = w[9];
  l->kombinationscode = w[10];
  l->kombi2 = w[11];
  l->eintraege = eintraege;
  for (int i = 0; i < w[1]; ++i) {
    LkomEintrag& e = eintraege[i];
    if (std::fscanf(f, " %d%d%lf%lf", &e.lastfall, &e.wert2, &e.psi, &e.gamma) != 4) {
      Lkom_Loeschen(l);
      return nullptr;
    }
    // The product is derived on reading and is never written. Example: psi 0.7 and gamma 1.5 give
    // 1.05.
    e.psi_gamma = e.psi * e.gamma;
  }
  Codes_Ergaenzen(nachweis, l->regel_dekl, l->regel, l->situation_dekl, l->situation,
                  l->kombination_dekl, l->kombination);
  l->nachweis = nachweis;
  Anhaengen(nachweis->first_lkom, nachweis->last_lkom, l);
  // Reading raises the owner's combination count, and Free_Lkom lowers it again.
  ++nachweis->anzahl_lkom;
  return l;
}

int Write_Generierungsvorschrift(FILE* f, const Generierungsvorschrift* g) {
  if (f == nullptr || g == nullptr) return 0;
  std::fprintf(f, "    ");
  // The whole integer block is written, its last value included, whatever version the file was
  // read with.
  for (int v : g->block) std::fprintf(f, " %d", v);
  Name_Schreiben(f, g->name);
  for (int i = 0; i < g->block[GEN_ANZAHL_EINTRAEGE] && g->eintraege != nullptr; ++i) {
    const GenerierungsEintrag& e = g->eintraege[i];
    std::fprintf(f, "          %d %d %d %d\n", e.art, e.nummer, e.wert, e.wirkungsgleich);
  }
  return std::ferror(f) ? 0 : 1;
}

Generierungsvorschrift* Read_Generierungsvorschrift(FILE* f, EingabeNachweis* nachweis,
                                                    int version) {
  if (f == nullptr || nachweis == nullptr) return nullptr;
  int w[GENERIERUNG_BLOCK_INTS] = {};
  // Files before version 4 lack the last block integer. Because w is zero-initialised, that value
  // then stays 0.
  const int n = version >= 4 ? GENERIERUNG_BLOCK_INTS : GENERIERUNG_BLOCK_INTS - 1;
  char name[GENERIERUNG_NAME_LAENGE + 1];
  if (!Ints_Lesen(f, w, n) || w[GEN_ANZAHL_EINTRAEGE] < 0 ||
      !Name_Lesen(f, name, GENERIERUNG_NAME_LAENGE))
    return nullptr;
  const int m = w[GEN_ANZAHL_EINTRAEGE];
  Generierungsvorschrift* g = Gen_Erzeugen();
  GenerierungsEintrag* eintraege = m > 0 ? Neu<GenerierungsEintrag>(m) : nullptr;
  if (g == nullptr || (m > 0 && eintraege == nullptr)) {
    Freigeben(eintraege);
    Freigeben(g);
    Speicherfehler(TEXT_GEN);
    return nullptr;
  }
  std::memcpy(g->name, name, sizeof name);
  // The block is copied whole, so its entry count is the m used below. Unlike rules and
  // combinations, codes here are not filled from the check type.
  std::memcpy(g->block, w, sizeof w);
  g->eintraege = eintraege;
  for (int i = 0; i < m; ++i) {
    GenerierungsEintrag& e = eintraege[i];
    if (std::fscanf(f, "%d%d%d%d", &e.art, &e.nummer, &e.wert, &e.wirkungsgleich) != 4) {
      // Gen_Loeschen frees the entries already attached and the rule, which is not yet linked.
      Gen_Loeschen(g);
      return nullptr;
    }
  }
  g->nachweis = nachweis;
  Anhaengen(nachweis->first_gen, nachweis->last_gen, g);
  ++nachweis->anzahl_generierungen;
  return g;
}

// ---- stored factor rows of a generation rule ----

void Free_Faktorzeilen(Generierungsvorschrift* g) {
  if (g == nullptr) return;
  GespeicherteFaktorzeilen& z = g->faktoren;
  Freigeben(z.lastfaelle);
  Freigeben(z.einwirkungen);
  Freigeben(z.imperfektionen);
  // Counts and pointers go back to zero, then modus and basis are set back to the defaults used by
  // Gen_Erzeugen.
  z = GespeicherteFaktorzeilen{};
  z.modus = 1;
  z.basis = 1;
}

namespace {

bool Zeilen_Schreiben(FILE* f, const Faktorzeile* zeilen, int n) {
  // A null array writes nothing and counts as success. Writing stops at the first failed print.
  for (int i = 0; i < n && zeilen != nullptr; ++i) {
    const Faktorzeile& r = zeilen[i];
    if (std::fprintf(f, " %d %d %f %f %f %f\n", r.nummer, r.aktiv, r.psi_leit, r.psi_begleit, r.gamma_sup,
                     r.gamma_inf) < 0)
      return false;
  }
  return true;
}

bool Zeilen_Lesen(FILE* f, Faktorzeile*& zeilen, int n) {
  if (n <= 0) return true;
  // The array is stored in the caller's field before parsing. After a parse failure it therefore
  // stays reachable, and Free_Faktorzeilen can release it.
  zeilen = Neu<Faktorzeile>(static_cast<std::size_t>(n));
  if (zeilen == nullptr) return false;
  for (int i = 0; i < n; ++i) {
    Faktorzeile& r = zeilen[i];
    if (std::fscanf(f, "%d%d%lf%lf%lf%lf", &r.nummer, &r.aktiv, &r.psi_leit, &r.psi_begleit, &r.gamma_sup,
                    &r.gamma_inf) != 6)
      return false;
  }
  return true;
}

}  // namespace

int Write_Faktorzeilen(FILE* f, const Generierungsvorschrift* g) {
  if (f == nullptr || g == nullptr) return 0;
  const GespeicherteFaktorzeilen& z = g->faktoren;
  // The header lists the load cases before the actions, but the rows below come actions first.
  // Read_Faktorzeilen relies on exactly this order.
  std::fprintf(f, "%d %d %d %d %d\n", z.n_lastfaelle, z.n_einwirkungen, z.modus, z.basis, z.n_imperfektionen);
  if (!Zeilen_Schreiben(f, z.einwirkungen, z.n_einwirkungen) || !Zeilen_Schreiben(f, z.lastfaelle, z.n_lastfaelle) ||
      !Zeilen_Schreiben(f, z.imperfektionen, z.n_imperfektionen))
    return 0;
  return std::ferror(f) ? 0 : 1;
}

int Read_Faktorzeilen(FILE* f, Generierungsvorschrift* g) {
  if (f == nullptr || g == nullptr) return 0;
  // The old rows are dropped first, so they are lost even if this read fails.
  Free_Faktorzeilen(g);
  int w[5];
  // Only the three counts are checked for being negative. Modus and basis are taken as read.
  if (std::fscanf(f, "%d%d%d%d%d", &w[0], &w[1], &w[2], &w[3], &w[4]) != 5 || w[0] < 0 || w[1] < 0 || w[4] < 0)
    return 0;
  GespeicherteFaktorzeilen& z = g->faktoren;
  z.modus = w[2];
  z.basis = w[3];
  if (!Zeilen_Lesen(f, z.einwirkungen, w[1]) || !Zeilen_Lesen(f, z.lastfaelle, w[0]) ||
      !Zeilen_Lesen(f, z.imperfektionen, w[4])) {
    // On a failed row read, whatever was allocated is freed and the defaults are restored.
    Free_Faktorzeilen(g);
    return 0;
  }
  // The counts are set only after every row has been read, so they never exceed the rows actually
  // present.
  z.n_lastfaelle = w[0];
  z.n_einwirkungen = w[1];
  z.n_imperfektionen = w[4];
  return 1;
}
