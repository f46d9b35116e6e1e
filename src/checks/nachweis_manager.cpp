// The design-check manager's block "NACHWEISE-2003" and the refresh of its checks.
#include "checks/nachweis_manager.h"

#include <cstring>
#include <string>

#include "base/allocation.h"
#include "base/text_scanner.h"
#include "base/txb_block.h"
#include "checks/auto_extremierungen.h"
#include "checks/block_name.h"
#include "checks/holz_lkom.h"
#include "checks/lkom_generierung.h"
#include "checks/nachweis_auswahl.h"
#include "base/calc_ui_hooks.h"
#include "standards/nachweis_faktortabellen.h"
#include "standards/nad_faktoren.h"
#include "checks/state_block.h"

namespace {

// The generation of load combinations serves the refresh unless another table is registered.
const NachweisGenerierungOps*& Ops() { return Checks_State.Generierung_Ops; }

// Warns that the block comes from a newer input module. Reading goes on afterwards, so a newer
// layout may fail part way.
void Warnung_Version() {
  Calc_Message("Warnung", {"Die das System beschreibende Datei wurde mit",
                          "einer j\x81ngeren Version des Eingabemoduls erzeugt.",
                          "Der Versuch, die Struktur der definierten",
                          "Nachweise einzulesen, kann hierbei fehlschlagen!"});
}

// Reads n whitespace-separated integers into w and stops at the first one fscanf cannot convert.
// Values read before that failure stay in w.
bool Ints(FILE* f, int* w, int n) {
  for (int i = 0; i < n; ++i)
    if (std::fscanf(f, "%d", &w[i]) != 1) return false;
  return true;
}

// A selection: count, then the numbers; stored as {count, numbers...} (none for count 0).
bool Auswahl_Lesen(FILE* f, int*& auswahl) {
  // A negative or unreadable count fails. Count 0 leaves `auswahl` untouched. For "3 4 7 9" the
  // array becomes {3, 4, 7, 9}. If the numbers fail to read, the allocated array stays in
  // `auswahl` with what was read.
  int n = 0;
  if (std::fscanf(f, "%d", &n) != 1 || n < 0) return false;
  if (n == 0) return true;
  auswahl = static_cast<int*>(QWTCalloc(__FILE__, __LINE__, "null", static_cast<std::size_t>(n) + 1, sizeof(int)));
  if (auswahl == nullptr) return false;
  auswahl[0] = n;
  return Ints(f, auswahl + 1, n);
}

// Writes the format `Auswahl_Lesen` reads back: the count six wide, then the numbers. Null or a
// count of 0 or less is written as an empty selection.
void Auswahl_Schreiben(FILE* f, const int* auswahl) {
  if (auswahl == nullptr || auswahl[0] <= 0) {
    std::fprintf(f, "     0\n");
    return;
  }
  std::fprintf(f, "%6d", auswahl[0]);
  for (int i = 1; i <= auswahl[0]; ++i) {
    std::fprintf(f, " %d", auswahl[i]);
    // Breaks the line after every 30th number unless it is the last. The next line is indented six
    // spaces, so 31 numbers give 30 on the first line and one on the second.
    if (i % 30 == 0 && i < auswahl[0]) std::fprintf(f, "\n      ");
  }
  std::fprintf(f, "\n");
}

// One check; false when a line does not read (the check stays with what was read).
bool Nachweis_Lesen(FILE* f, int version) {
  // Head fields are: number, type, flags, extremisation count, combination count, generation count
  // and the three list modes. Version 1 has no generation count.
  int w[9] = {};
  const int n = version >= 2 ? 9 : 8;
  if (!Ints(f, w, n)) return false;
  // Old line "1 10 0 2 3 0 1 2" becomes w[5] = 0 with list modes 0, 1, 2.
  if (version < 2) {  // no generation rules: the three list modes follow the combination count
    w[8] = w[7];
    w[7] = w[6];
    w[6] = w[5];
    w[5] = 0;
  }
  char name[NAME_LIMIT + 1];
  if (!Read_Block_Name(f, name, sizeof name)) return false;
  EingabeNachweis* nw = New_EingabeNachweis();
  if (nw == nullptr) return false;
  nw->nummer = w[0];
  nw->flags = w[2];
  for (int k = 0; k < EINGABE_NACHWEIS_LISTEN; ++k) nw->listen_modus[k] = w[6 + k];
  Copy_Text_Field(name, nw->name, EINGABE_NACHWEIS_NAME_LAENGE + 1, 4);
  // Option defaults come from the check type first, so options the file omits keep the type's
  // defaults.
  nw->typ = Find_NachweisDef(w[1]);
  if (nw->typ != nullptr)
    for (int k = 0; k < EINGABE_NACHWEIS_OPTIONEN; ++k) nw->optionen[k] = nw->typ->optionen[k].vorgabe;
  bool ok = true;
  for (int k = 0; ok && k < EINGABE_NACHWEIS_LISTEN; ++k) ok = Auswahl_Lesen(f, nw->auswahl[k]);
  int n_opt = 0;
  // Extra option values beyond the array are still read and discarded, keeping the stream in step
  // for the lines that follow.
  if (ok) ok = std::fscanf(f, "%d", &n_opt) == 1 && n_opt >= 0;
  for (int k = 0; ok && k < n_opt; ++k) {
    int v = 0;
    ok = std::fscanf(f, "%d", &v) == 1;
    if (ok && k < EINGABE_NACHWEIS_OPTIONEN) nw->optionen[k] = v;
  }
  // The readers count what they append; the counts of the line say how many follow.
  for (int k = 0; ok && k < w[3]; ++k) ok = Read_Extremierungsvorschrift(f, nw) != nullptr;
  for (int k = 0; ok && k < w[4]; ++k) ok = Read_Lkom(f, nw) != nullptr;
  for (int k = 0; ok && k < w[5]; ++k) {
    // From version 3 each generation rule is followed by its factor rows.
    Generierungsvorschrift* g = Read_Generierungsvorschrift(f, nw, version);
    ok = g != nullptr && (version < 3 || Read_Faktorzeilen(f, g));
  }
  // From version 5 a text block follows. A block not read to its end fails the check.
  if (ok && version >= 5) {
    int ganz = 0;
    char* text = Read_TXB_Block(f, &ganz);
    nw->text = Free_TXB_Text(nw->text);
    nw->text = text;
    ok = ganz != 0;
  }
  // A check of a type the check-type file does not hold is dropped.
  if (nw->typ == nullptr) Free_EingabeNachweis(nw);
  // A dropped check still returns the read result, so the block reading goes on.
  return ok;
}

// Each keyword line is optional. Its values replace the settings only when enough of them parse;
// otherwise the previous settings stay.
void Einstellungen_Lesen(FILE* f) {
  NachweisEinstellungen& e = Nachweis_Einstellungen();
  std::string rest;
  if (Read_Keyword_Rest(f, "Snow:", rest)) {
    BlockZeile z{rest.c_str()};
    int s = 0;
    // A missing or negative snow value is taken as 0.
    if (z.Ints(&s, 1) < 1 || s < 0) s = 0;
    Set_Nachweis_Snow_Flag(s);
  }
  if (Read_Keyword_Rest(f, "Para:", rest)) {
    BlockZeile z{rest.c_str()};
    int w[2];
    double d[8];
    if (z.Ints(w, 2) == 2) {
      int n = 0;
      while (n < 8 && z.Double(&d[n])) ++n;
      // Six or seven doubles are accepted. The last two are then set to 1.5 and 1.15, overwriting
      // a seventh value that was read.
      if (n >= 6) {
        if (n < 8) {
          d[6] = 1.5;
          d[7] = 1.15;
        }
        e.para_int = w[0];
        e.gamma_variante = w[1];
        std::memcpy(e.para, d, sizeof d);
      }
    }
  }
  if (Read_Keyword_Rest(f, "Holz:", rest)) {
    BlockZeile z{rest.c_str()};
    int w[4];
    double d[9];
    int n = 0;
    if (z.Ints(w, 4) == 4) while (n < 9 && z.Double(&d[n])) ++n;
    // All nine doubles are needed. The first four go to `holz4` and the rest to `holz5`. The ints
    // after the first go to `holz_int`.
    if (n == 9) {
      e.holz = w[0];
      std::memcpy(e.holz_int, w + 1, sizeof e.holz_int);
      std::memcpy(e.holz4, d, sizeof e.holz4);
      std::memcpy(e.holz5, d + 4, sizeof e.holz5);
    }
  }
  if (Read_Keyword_Rest(f, "more:", rest)) {
    BlockZeile z{rest.c_str()};
    int w = 0;
    double d[6];
    int n = 0;
    if (z.Ints(&w, 1) == 1) while (n < 6 && z.Double(&d[n])) ++n;
    if (n == 6) {
      e.more_int = w;
      std::memcpy(e.more, d, sizeof d);
    }
  }
  if (Read_Keyword_Rest(f, "rest:", rest)) {
    BlockZeile z{rest.c_str()};
    int w[2] = {0, 0};
    // Only the first integer is kept. Missing integers leave `rest` at 0.
    z.Ints(w, 2);
    e.rest = w[0];
  }
}

}  // namespace

// The settings live in the shared checks state, so read, write and refresh see the same values.
NachweisEinstellungen& Nachweis_Einstellungen() { return Checks_State.Einstellungen; }

void Reset_Nachweis_Einstellungen() { Nachweis_Einstellungen() = NachweisEinstellungen{}; }

// With null, the refresh leaves factor rows and combinations as they are, and
// `Get_Nachweis_Generierungsregel` writes nothing.
void Set_Nachweis_Generierung_Ops(const NachweisGenerierungOps* ops) { Ops() = ops; }

// Returns 1 when the counts differ or any of the five fields of a row differs, compared exactly.
// Counts 3 and 2 give 1 without comparing rows.
int Compare_Faktorzeilen(const Extremierungszeile* alt, int n_alt, const Extremierungszeile* neu, int n_neu) {
  if (n_alt != n_neu) return 1;
  for (int i = 0; i < n_alt; ++i) {
    const Extremierungszeile& a = alt[i];
    const Extremierungszeile& b = neu[i];
    if (a.objekt != b.objekt || a.gamma_sup != b.gamma_sup || a.gamma_inf != b.gamma_inf || a.psi_dom != b.psi_dom ||
        a.psi_sub != b.psi_sub)
      return 1;
  }
  return 0;
}

int Update_All_Nachweise_Jump() {
  // Without solved load cases in the selection nothing is refreshed and 0 comes back.
  if (Nachweis_Auswahl().lastfaelle.Anzahl() == 0) return 0;
  const NachweisGenerierungOps* ops = Ops();
  int geaendert = 0;
  for (EingabeNachweis* nw = EingabeNachweise().first; nw != nullptr; nw = nw->next) {
    // Without the generation the stored rows and combinations stay as they are.
    if (Auto_Extremierungen_Gate(nw)) {
      // The automatic rules replace the standard ones; they do not count as a change.
      Create_Auto_Extremierungen(nw);
    } else if (ops != nullptr && ops->refresh_faktorzeilen != nullptr) {
      for (Extremierungsvorschrift* e = nw->first_extr; e != nullptr; e = e->next) {
        if (e->typ != EXTR_STANDARD) continue;
        int n = 0, regel = e->regel, basis = e->basis, situation = e->situation, kombination = e->kombination;
        Extremierungszeile* zeilen = ops->refresh_faktorzeilen(nw, &n, &regel, &basis, &situation, &kombination);
        if (zeilen == nullptr) n = 0;
        // Once a change is found, later comparisons are skipped, but every row set is still
        // replaced.
        if (!geaendert) geaendert = Compare_Faktorzeilen(e->zeilen, e->anzahl_zeilen, zeilen, n);
        QWTFree(__FILE__, __LINE__, "null", e->zeilen);
        e->zeilen = zeilen;
        e->anzahl_zeilen = n;
        // The rule is reset to the check type's rule after each refresh.
        if (nw->typ != nullptr) e->regel_dekl = e->regel = nw->typ->regel;
      }
    }
    if (ops != nullptr && ops->generiere != nullptr)
      for (Generierungsvorschrift* g = nw->first_gen; g != nullptr; g = g->next)
        if (ops->generiere(nw, g)) geaendert = 1;
    // Selections of mode 2 are rebuilt from the registry of numbered objects, which no part of
    // this program fills: they become empty.
    for (int k = 0; k < EINGABE_NACHWEIS_LISTEN; ++k)
      if (nw->listen_modus[k] == 2 && nw->auswahl[k] != nullptr) {
        QWTFree(__FILE__, __LINE__, "null", nw->auswahl[k]);
        nw->auswahl[k] = nullptr;
      }
  }
  // 1 when any factor rows or any generated combinations changed, else 0.
  return geaendert;
}

// Nothing to redraw; always 0.
int Redraw_Current_Nachweis_Panel_Manager() { return 0; }

// Called by both block reader and writer, so the refresh functions are in place whenever the block
// is handled.
void Register_Nachweis_Manager() {
  Set_Nachweis_Refresh_Fcts(Update_All_Nachweise_Jump, Redraw_Current_Nachweis_Panel_Manager);
}

// Finds the check and its rule by zero-based position and writes the generated combinations of
// that rule. Returns 0 for a position past the end, a negative index or missing operations.
int Get_Nachweis_Generierungsregel(int nachweis, int regel, FILE* f) {
  const NachweisGenerierungOps* ops = Ops();
  if (f == nullptr || ops == nullptr || ops->erzeuge_liste == nullptr || nachweis < 0 || regel < 0) return 0;
  EingabeNachweis* nw = EingabeNachweise().first;
  for (int i = 0; nw != nullptr && i < nachweis; ++i) nw = nw->next;
  Generierungsvorschrift* g = nw != nullptr ? nw->first_gen : nullptr;
  for (int i = 0; g != nullptr && i < regel; ++i) g = g->next;
  if (g == nullptr) return 0;
  const int typ = nw->typ != nullptr ? nw->typ->typ : 0;
  const Lkom* liste = ops->erzeuge_liste(nw, g);
  int n = 0;
  // Nothing is written when the rule asks for no combinations, but the list is still released
  // below.
  if (liste != nullptr && g->block[GEN_ANZAHL_KOMBINATIONEN] > 0) {
    std::fprintf(f, " %d /\n", g->block[GEN_ANZAHL_KOMBINATIONEN]);
    for (const Lkom* l = liste; l != nullptr; l = l->next, ++n) {
      // 256 marks a special load and 512 an earthquake, so a combination with both gets 768.
      const int flags = (Has_Sonderlast_Lkom(l) ? 256 : 0) | (Has_Erdbeben_Lkom(l) ? 512 : 0);
      if (typ == 121 || typ == 125) {
        Write_Holz_Lkom(f, nw, l, flags);
        // `continue` still advances the list and the count, so timber combinations are counted
        // too.
        continue;
      }
      if (typ == 221 || typ == 225) {
        Write_EC5_Holz_Lkom(f, nw, l, flags);
        continue;
      }
      if (typ == 224) {
        Write_EC5_Brand_Lkom(f, nw, l, flags);
        continue;
      }
      std::fprintf(f, "    %d %d %d '%s' /\n", l->nummer, flags, l->anzahl_eintraege, Trim_Blanks(l->name));
      for (int k = 0; k < l->anzahl_eintraege; ++k)
        std::fprintf(f, "        %d %f %f /\n", l->eintraege[k].lastfall, l->eintraege[k].psi, l->eintraege[k].gamma);
    }
  }
  // Released after every list creation, whether written or not.
  if (ops->freigeben != nullptr) ops->freigeben();
  return n;
}

void Read_Nachweise2003_Manager(FILE* f) {
  Register_Nachweis_Manager();
  // Without the check-type file nothing is read and the current checks stay. Past this point they
  // are freed, so a file without either block leaves none.
  if (f == nullptr || !Read_Nachweis_Def()) return;
  Free_All_EingabeNachweise();
  int anzahl = 0, version = 0;
  // A "NACHWEISE-2003" block carries its version on the next line. A "NACHWEISE-2001" block is
  // read as version 1.
  if (Find_Keyword_Line("NACHWEISE-2003", f, &anzahl)) {
    if (std::fscanf(f, "%d", &version) != 1) return;
  } else if (Find_Keyword_Line("NACHWEISE-2001", f, &anzahl)) {
    version = 1;
  } else {
    return;
  }
  if (version == 0) return;
  if (version > NACHWEISE_BLOCK_VERSION) Warnung_Version();
  for (int i = 0; i < anzahl; ++i)
    if (!Nachweis_Lesen(f, version)) return;
  Einstellungen_Lesen(f);
}

int Write_Nachweise2003_Manager(FILE* f) {
  if (f == nullptr) return 0;
  Register_Nachweis_Manager();
  Set_Nad_Faktoren_Nachweise();
  int n = 0;
  for (const EingabeNachweis* nw = EingabeNachweise().first; nw != nullptr; nw = nw->next) ++n;
  // The check count comes first, so the checks are counted before any is written.
  std::fprintf(f, "\nNACHWEISE-2003 %d\n%d\n", n, NACHWEISE_BLOCK_VERSION);
  for (const EingabeNachweis* nw = EingabeNachweise().first; nw != nullptr; nw = nw->next) {
    // The nine head fields match the version 2 and later reader.
    std::fprintf(f, " %d %d %d %d %d %d %d %d %d ", nw->nummer, nw->typ != nullptr ? nw->typ->typ : 0, nw->flags,
                 nw->anzahl_extremierungen, nw->anzahl_lkom, nw->anzahl_generierungen, nw->listen_modus[0],
                 nw->listen_modus[1], nw->listen_modus[2]);
    Write_Block_Name(f, nw->name);
    std::fprintf(f, "\n");
    for (int k = 0; k < EINGABE_NACHWEIS_LISTEN; ++k) Auswahl_Schreiben(f, nw->auswahl[k]);
    const int n_opt = nw->typ != nullptr ? nw->typ->anzahl_optionen : 0;
    std::fprintf(f, "%6d", n_opt);
    for (int k = 0; k < n_opt && k < EINGABE_NACHWEIS_OPTIONEN; ++k) std::fprintf(f, " %d", nw->optionen[k]);
    std::fprintf(f, "\n");
    for (const Extremierungsvorschrift* e = nw->first_extr; e != nullptr; e = e->next) Write_Extremierungsvorschrift(f, e);
    for (const Lkom* l = nw->first_lkom; l != nullptr; l = l->next) Write_Lkom(f, l);
    for (const Generierungsvorschrift* g = nw->first_gen; g != nullptr; g = g->next) {
      Write_Generierungsvorschrift(f, g);
      Write_Faktorzeilen(f, g);
    }
    Write_TXB_Block(f, nw->text);
  }
  const NachweisEinstellungen& e = Nachweis_Einstellungen();
  std::fprintf(f, "Snow: %d\n", Get_Nachweis_Snow_Flag());
  std::fprintf(f, "Para: %d %d %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", e.para_int, e.gamma_variante, e.para[0],
               e.para[1], e.para[2], e.para[3], e.para[4], e.para[5], e.para[6], e.para[7]);
  std::fprintf(f, "Holz: %d %d %d %d %.2f %.2f %.2f %.2f", e.holz, e.holz_int[0], e.holz_int[1], e.holz_int[2],
               e.holz4[0], e.holz4[1], e.holz4[2], e.holz4[3]);
  for (double d : e.holz5) std::fprintf(f, " %.2f", d);
  // The `more` values are written without decimals, so they read back as whole numbers.
  std::fprintf(f, "\nmore: %d %.0f %.0f %.0f %.0f %.0f %.0f\n", e.more_int, e.more[0], e.more[1], e.more[2], e.more[3],
               e.more[4], e.more[5]);
  // The second value is always 0; the reader ignores it.
  std::fprintf(f, "rest: %d 0\n", e.rest);
  // 0 when any write to the stream failed.
  return std::ferror(f) ? 0 : 1;
}
