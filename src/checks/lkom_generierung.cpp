// Generation of load combinations: preparation, factor rows, the case iterator, the drivers and
// the write-back into the rule.
#include "checks/lkom_generierung.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "base/allocation.h"
#include "base/text_scanner.h"
#include "checks/faktorzeilen_auswahl.h"
#include "checks/lkom_rbtree.h"
#include "checks/nachweis_auswahl.h"
#include "base/calc_ui_hooks.h"
#include "checks/state_block.h"
#include "standards/norm_codes.h"

namespace {

// Caps the group count; group numbers above it fail In_Gruppe and are treated as ungrouped.
constexpr int MAX_GRUPPEN = 250;
using checks_state::GLEICHWIRK_LISTEN;
using checks_state::Generierung;
using checks_state::Mitglied;

// All generation state lives in Checks_State.Generierung and is shared by every function here.
// Setup, factor rows and generation must run in the order Generiere uses.
Generierung& G() { return Checks_State.Generierung; }

// Its name is set once, on the first use, guarded by a flag kept in Checks_State.
EingabeNachweis& Besitzer() {
  EingabeNachweis& besitzer = Checks_State.Generierung_Besitzer;
  if (!Checks_State.Generierung_Besitzer_Eingerichtet) {
    Copy_Text_Field("<automatisch generiert>", besitzer.name, EINGABE_NACHWEIS_NAME_LAENGE + 1, 4);
    Checks_State.Generierung_Besitzer_Eingerichtet = true;
  }
  return besitzer;
}

// A check counts as nonlinear when its type's rechenmodus is 2; with no check or no type it counts
// as linear.
bool Nichtlinear() {
  const EingabeNachweis* nw = G().nachweis;
  return nw != nullptr && nw->typ != nullptr && nw->typ->rechenmodus == 2;
}

// Reads the settings block copied from the rule; pos is a GEN_ index and is not range-checked.
int Einstellung(int pos) { return G().einstellung[pos]; }

// ---- Case iterator --------------------------------------------------------------------------

bool In_Gruppe(int g) { return g >= 1 && g <= G().n_gruppen; }

// Folder members are switched through their parent field and load cases through their state: 1 for
// on, 0 for off.
void Mitglied_Setzen(const Mitglied& m, bool an) {
  NachweisAuswahl& a = Nachweis_Auswahl();
  if (m.ordner) a.ordner.eintraege[static_cast<std::size_t>(m.index)].parent = an ? 1 : 0;
  else a.lastfaelle.eintraege[static_cast<std::size_t>(m.index)].zustand = an ? 1 : 0;
}

// A load case whose enclosing folders include a group member that is off gets a negative state.
void Ordner_Durchlauf() {
  // Walks each load case's folder chain outward and stops at the first folder that belongs to a
  // group and is off. Only the sign changes, so state 2 becomes −2 and returns to 2 once the
  // folder is on again.
  for (LastfallAuswahl& l : Nachweis_Auswahl().lastfaelle.eintraege) {
    bool aus = false;
    for (const LastfallordnerAuswahl* o = l.ordner; o != nullptr && !aus; o = o->parent_ordner)
      aus = In_Gruppe(o->gruppe) && o->parent == 0;
    const int betrag = l.zustand < 0 ? -l.zustand : l.zustand;
    l.zustand = aus ? -betrag : betrag;
  }
}

// Ungrouped load cases go back to state 1 and ungrouped folders on. In each group the first member
// goes on and the others off, with the cursor at 1, or 0 for an empty group; the sign pass runs
// last.
void Gruppen_Zuruecksetzen() {
  Generierung& g = G();
  NachweisAuswahl& a = Nachweis_Auswahl();
  for (LastfallAuswahl& l : a.lastfaelle.eintraege)
    if (!In_Gruppe(l.gruppe)) l.zustand = 1;
  for (LastfallordnerAuswahl& o : a.ordner.eintraege)
    if (!In_Gruppe(o.gruppe)) o.parent = 1;
  for (int k = 1; k <= g.n_gruppen; ++k) {
    const auto& m = g.gruppen[static_cast<std::size_t>(k)];
    g.cursor[static_cast<std::size_t>(k)] = m.empty() ? 0 : 1;
    for (std::size_t i = 0; i < m.size(); ++i) Mitglied_Setzen(m[i], i == 0);
  }
  Ordner_Durchlauf();
}

void Erster_Fall() {
  Generierung& g = G();
  NachweisAuswahl& a = Nachweis_Auswahl();
  // The group count is the highest group number, clamped to 0..250.
  g.n_gruppen = a.max_gruppe < MAX_GRUPPEN ? a.max_gruppe : MAX_GRUPPEN;
  if (g.n_gruppen < 0) g.n_gruppen = 0;
  // Every imperfection starts not applied (1) with a positive sign.
  for (ImperfektionAuswahl& i : a.imperfektionen.eintraege) {
    i.angesetzt = 1;
    i.vorzeichen = 1;
  }
  // Index 0 of both vectors is unused, so group k sits at index k.
  g.gruppen.assign(static_cast<std::size_t>(g.n_gruppen) + 1, {});
  g.cursor.assign(static_cast<std::size_t>(g.n_gruppen) + 1, 0);
  for (std::size_t i = 0; i < a.lastfaelle.eintraege.size(); ++i) {
    const int gr = a.lastfaelle.eintraege[i].gruppe;
    // Load cases are added first and folders after, each in list order, so the first member
    // switched on is the first grouped load case.
    if (In_Gruppe(gr)) g.gruppen[static_cast<std::size_t>(gr)].push_back({false, static_cast<int>(i)});
  }
  for (std::size_t i = 0; i < a.ordner.eintraege.size(); ++i) {
    const int gr = a.ordner.eintraege[i].gruppe;
    if (In_Gruppe(gr)) g.gruppen[static_cast<std::size_t>(gr)].push_back({true, static_cast<int>(i)});
  }
  Gruppen_Zuruecksetzen();
}

// The first case (`first`, which always exists) or the next one; false when the enumeration is
// exhausted.
bool Next_Lkom_Case(bool first) {
  if (first) {
    Erster_Fall();
    return true;
  }
  Generierung& g = G();
  NachweisAuswahl& a = Nachweis_Auswahl();
  auto& lf = a.lastfaelle.eintraege;
  // 1. Binary counter over the load cases with a positive state.
  for (std::size_t i = 0; i < lf.size(); ++i) {
    if (lf[i].zustand != 1) continue;
    lf[i].zustand = 2;
    for (std::size_t j = 0; j < i; ++j)
      if (lf[j].zustand == 2) lf[j].zustand = 1;
    return true;
  }
  // The counter has overflowed: every nonzero state returns to 1, including negative ones, whose
  // sign is set again by the next folder pass.
  for (LastfallAuswahl& l : lf)
    if (l.zustand != 0) l.zustand = 1;
  // 2. Odometer over the groups.
  for (int k = 1; k <= g.n_gruppen; ++k) {
    const auto& m = g.gruppen[static_cast<std::size_t>(k)];
    if (m.empty()) continue;
    int& c = g.cursor[static_cast<std::size_t>(k)];
    if (c < static_cast<int>(m.size())) {
      // cursor c is the 1-based position of the member that is on, so m[c−1] goes off and m[c]
      // goes on.
      Mitglied_Setzen(m[static_cast<std::size_t>(c - 1)], false);
      Mitglied_Setzen(m[static_cast<std::size_t>(c)], true);
      ++c;
      Ordner_Durchlauf();
      return true;
    }
    for (std::size_t i = 0; i < m.size(); ++i) Mitglied_Setzen(m[i], i == 0);
    c = 1;
  }
  Ordner_Durchlauf();
  // 3. Imperfections, only for nonlinear checks.
  if (!Nichtlinear()) return false;
  auto& imp = a.imperfektionen.eintraege;
  // With both signs, each applied imperfection's sign is stepped as a binary counter before the
  // set of applied imperfections advances; each step restarts the load-case and group counters.
  if (Einstellung(GEN_BEIDE_VORZEICHEN)) {
    for (std::size_t i = 0; i < imp.size(); ++i) {
      if (imp[i].angesetzt != 2 || imp[i].vorzeichen != 1) continue;
      imp[i].vorzeichen = -1;
      for (std::size_t j = 0; j < i; ++j)
        if (imp[j].angesetzt == 2) imp[j].vorzeichen = 1;
      Gruppen_Zuruecksetzen();
      return true;
    }
    for (ImperfektionAuswahl& i : imp) i.vorzeichen = 1;
  }
  // Applied flags (1 not applied, 2 applied) form a binary counter; each new set starts with
  // positive signs and restarts the load-case and group counters.
  for (std::size_t i = 0; i < imp.size(); ++i) {
    if (imp[i].angesetzt != 1) continue;
    imp[i].angesetzt = 2;
    imp[i].vorzeichen = 1;
    for (std::size_t j = 0; j < i; ++j) imp[j].angesetzt = 1;
    Gruppen_Zuruecksetzen();
    return true;
  }
  // Every load case, group and imperfection state has been visited.
  return false;
}

// ---- Factors -------------------------------------------------------------------------------

const Faktorzeile* Imperfektion_Zeile(std::size_t i) {
  // Returns null for an index past the imperfection rows.
  const auto& t = G().imperfektionen;
  return i < t.size() ? &t[i] : nullptr;
}

// ---- Admissible cases ----------------------------------------------------------------------

// Same-effect sets: the positive states of a set's load cases (and, for nonlinear checks, the
// applied values of its imperfections) are one number. `r` >= 0: only load cases of action r or
// of permanent actions count (DIN 18800 secondary pass).
bool Check_Gleichwirkgruppen(int r) {
  const Generierung& g = G();
  const NachweisAuswahl& a = Nachweis_Auswahl();
  // wert 0 means no member has been seen yet, so the first positive value becomes the reference.
  // Example: states 2,2 pass, while 2,1 fails.
  for (int s = 1; s <= GLEICHWIRK_LISTEN; ++s) {
    int wert = 0;
    auto pruefen = [&](int w) {
      if (wert == 0) wert = w;
      return wert == w;
    };
    for (int i : g.gleich_lf[s]) {
      const LastfallAuswahl& l = a.lastfaelle.eintraege[static_cast<std::size_t>(i)];
      if (l.zustand <= 0) continue;
      // With r >= 0, load cases of other non-permanent actions are ignored. Load cases without an
      // action always count.
      if (r >= 0 && l.einwirkung != nullptr && l.einwirkung->index != r && l.einwirkung->art != EA_STAENDIG) continue;
      if (!pruefen(l.zustand)) return false;
    }
    if (Nichtlinear())
      for (int i : g.gleich_imp[s])
        if (!pruefen(a.imperfektionen.eintraege[static_cast<std::size_t>(i)].angesetzt)) return false;
  }
  return true;
}

// Tests 1, 3 and 4 (imperfection count, modes of load cases and imperfections).
bool Zulaessig_Grund() {
  const NachweisAuswahl& a = Nachweis_Auswahl();
  if (Nichtlinear()) {
    // Only applied imperfections whose row is active are counted. None needs
    // GEN_OHNE_IMPERFEKTION; more than one needs GEN_GLEICHZEITIGE_IMP. Linear checks always pass.
    int m = 0;
    for (std::size_t i = 0; i < a.imperfektionen.eintraege.size(); ++i) {
      const Faktorzeile* z = Imperfektion_Zeile(i);
      if (a.imperfektionen.eintraege[i].angesetzt == 2 && z != nullptr && z->aktiv) ++m;
    }
    if (m == 0 && !Einstellung(GEN_OHNE_IMPERFEKTION)) return false;
    if (m > 1 && !Einstellung(GEN_GLEICHZEITIGE_IMP)) return false;
  }
  return true;
}

bool Zulaessig_Modi() {
  const NachweisAuswahl& a = Nachweis_Auswahl();
  for (const LastfallAuswahl& l : a.lastfaelle.eintraege)
    if (l.zustand > 0 && (l.modus == 1 || l.modus == 2) && l.zustand != l.modus) return false;
  for (const ImperfektionAuswahl& i : a.imperfektionen.eintraege)
    if ((i.modus == 1 || i.modus == 2) && i.angesetzt != i.modus) return false;
  return true;
}

bool Zulaessig(int leit) {
  if (!Zulaessig_Grund() || !Check_Gleichwirkgruppen(-1) || !Zulaessig_Modi()) return false;
  // With GEN_LEIT_UNGUENSTIG, at least one load case of the leading action must be at state 2.
  if (Einstellung(GEN_LEIT_UNGUENSTIG)) {
    for (const LastfallAuswahl& l : Nachweis_Auswahl().lastfaelle.eintraege)
      if (l.zustand == 2 && l.einwirkung != nullptr && l.einwirkung->index == leit) return true;
    return false;
  }
  return true;
}

// ---- Building and keeping combinations -----------------------------------------------------

int Regel_Bit(int norm) {
  // Every GEN_NORM value up to DIN 1055-100 maps to that rule. Any value other than Eurocode or
  // DIN 18800 maps to the characteristic rule.
  return norm <= GEN_NORM_DIN1055_100 ? KOMBI_REGEL_DIN1055_100
         : norm == GEN_NORM_EUROCODE  ? KOMBI_REGEL_EUROCODE
         : norm == GEN_NORM_DIN18800  ? KOMBI_REGEL_DIN18800
                                      : KOMBI_REGEL_CHARAKTERISTISCH;
}
// Code 0 gives 1, and code c gives 2c; for example, 2 gives 4.
int Kombination_Bit(int code) { return code == 0 ? 1 : 2 * code; }

// -1: the combination could not be created.
Lkom* Build_Auto_Lkom(int nummer, int leit) {
  // Builds one combination from every load case with a nonzero state and, for nonlinear checks,
  // every applied imperfection. Returns null when the combination or its entries cannot be
  // allocated.
  Generierung& g = G();
  EingabeNachweis& besitzer = Besitzer();
  const NachweisAuswahl& a = Nachweis_Auswahl();
  Lkom* l = New_Lkom(&besitzer);
  if (l == nullptr) return nullptr;
  char name[LKOM_NAME_LAENGE + 1];
  std::snprintf(name, sizeof name, "LK %d (auto)", nummer);
  Copy_Text_Field(name, l->name, LKOM_NAME_LAENGE + 1, 4);
  l->nummer = nummer;
  // The declared rule, situation and combination come from the settings; the actual ones are
  // copied from the check type when one exists.
  const int norm = Einstellung(GEN_NORM);
  l->regel_dekl = Regel_Bit(norm);
  l->situation_dekl = Einstellung(GEN_GRENZZUSTAND) == 0 ? 1 : 2;
  l->kombination_dekl = Kombination_Bit(Einstellung(GEN_KOMBINATION));
  l->kombinationscode = Einstellung(GEN_KOMBINATION);
  if (g.nachweis != nullptr && g.nachweis->typ != nullptr) {
    l->regel = g.nachweis->typ->regel;
    l->situation = g.nachweis->typ->situation;
    l->kombination = g.nachweis->typ->kombination;
  }
  l->leiteinwirkung = leit;
  int n = 0;
  // n is an upper bound on the entries; entries with a zero factor are dropped below.
  for (const LastfallAuswahl& lf : a.lastfaelle.eintraege) n += lf.zustand != 0;
  const bool nl = Nichtlinear();
  if (nl)
    for (const ImperfektionAuswahl& i : a.imperfektionen.eintraege) n += i.angesetzt == 2;
  if (n > 0) {
    l->eintraege = static_cast<LkomEintrag*>(QWTCalloc(__FILE__, __LINE__, "null", static_cast<std::size_t>(n),
                                                        sizeof(LkomEintrag)));
    if (l->eintraege == nullptr) {
      ++besitzer.anzahl_lkom;  // `Free_Lkom` takes it off the count again
      Free_Lkom(l);
      return nullptr;
    }
  }
  int k = 0;
  for (std::size_t i = 0; i < a.lastfaelle.eintraege.size(); ++i) {
    const LastfallAuswahl& lf = a.lastfaelle.eintraege[i];
    if (lf.zustand == 0) continue;
    double pl = 0, pb = 0, gs = 0, gi = 0;
    Get_Lastfall_Faktoren(static_cast<int>(i), &pl, &pb, &gs, &gi);
    // State 2 takes γsup, while state 1 and negative states take γinf.
    const double gamma = lf.zustand == 2 ? gs : gi;
    double psi = 1.0;
    // DIN 1055-100 and Eurocode give leading ψ to load cases of the leading action and
    // accompanying ψ to the rest. DIN 18800 picks one ψ for all load cases by whether leit is
    // nonzero. Every other norm uses ψ = 1.
    if (norm == GEN_NORM_DIN1055_100 || norm == GEN_NORM_EUROCODE)
      psi = lf.einwirkung != nullptr && lf.einwirkung->index == leit ? pl : pb;
    else if (norm == GEN_NORM_DIN18800)
      psi = leit != 0 ? pl : pb;
    const double produkt = psi * gamma;
    // The characteristic rule and higher norm values drop an entry only for γ = 0. The others drop
    // it for ψ·γ = 0; for example, an accompanying ψ0 of 0 removes the load case.
    if (norm >= GEN_NORM_CHARAKTERISTISCH ? gamma == 0.0 : produkt == 0.0) continue;
    l->eintraege[k++] = {lf.nummer, 0, psi, gamma, produkt};
  }
  if (nl)
    for (std::size_t i = 0; i < a.imperfektionen.eintraege.size(); ++i) {
      const ImperfektionAuswahl& imp = a.imperfektionen.eintraege[i];
      const Faktorzeile* z = Imperfektion_Zeile(i);
      if (imp.angesetzt != 2 || z == nullptr || !z->aktiv) continue;
      // Imperfection entries carry the negative number and ψ 1, with a factor equal to the sign
      // times the row's γsup, e.g. −1 × 1.0 = −1.
      const double w = imp.vorzeichen * z->gamma_sup;
      l->eintraege[k++] = {-imp.nummer, 0, 1.0, w, w};
    }
  l->anzahl_eintraege = k;
  // The entry block is shrunk to k entries. If the reallocation fails the larger block stays, and
  // only the count is k.
  if (k < n) {
    if (k == 0) {
      QWTFree(__FILE__, __LINE__, "null", l->eintraege);
      l->eintraege = nullptr;
    } else if (void* p = QWTRealloc(__FILE__, __LINE__, "null", l->eintraege, sizeof(LkomEintrag) * static_cast<std::size_t>(k))) {
      l->eintraege = static_cast<LkomEintrag*>(p);
    }
  }
  // The owner's count rises only for a combination that was built.
  ++besitzer.anzahl_lkom;
  return l;
}

bool Gleich_In_Liste(const Lkom* neu) {
  // Scans the owner's list up to neu. A match needs the same entry count, the same load-case
  // number at each position, and products within 0.001, so 1.35 and 1.3505 count as equal.
  for (const Lkom* l = Besitzer().first_lkom; l != nullptr && l != neu; l = l->next) {
    if (l->anzahl_eintraege != neu->anzahl_eintraege) continue;
    bool gleich = true;
    for (int i = 0; gleich && i < l->anzahl_eintraege; ++i) {
      const double d = neu->eintraege[i].psi_gamma - l->eintraege[i].psi_gamma;
      gleich = l->eintraege[i].lastfall == neu->eintraege[i].lastfall && d >= -0.001 && d <= 0.001;
    }
    if (gleich) return true;
  }
  return false;
}

// 1 when the combination is kept; a duplicate or an empty one is freed.
int RBTree_Insert(Lkom* l) {
  // Empty combinations are freed and never counted.
  if (l->anzahl_eintraege == 0) {
    Free_Lkom(l);
    return 0;
  }
  Generierung& g = G();
  if (g.baum != nullptr) {
    // 0 from the tree insert marks a duplicate key, and the new combination is freed.
    if (RBTreeInsertKey(g.baum, l) == 0) {
      Free_Lkom(l);
      return 0;
    }
    return 1;  // inserted, or kept without test when the node could not be made
  }
  // Without a tree, the list scan decides duplicates.
  if (Gleich_In_Liste(l)) {
    Free_Lkom(l);
    return 0;
  }
  return 1;
}

// One admissible case: 1 a combination kept, 0 none kept, -1 it could not be created (the run
// ends, counted one above the kept ones).
int Fall_Verarbeiten(int leit) {
  // Number anzahl + 1 is given before the duplicate test, and a rejected duplicate does not use it
  // up.
  Generierung& g = G();
  Lkom* l = Build_Auto_Lkom(g.anzahl + 1, leit);
  if (l == nullptr) {
    // A failed build is counted, and gestoppt tells the DIN 18800 driver to skip its secondary
    // passes.
    ++g.anzahl;
    g.gestoppt = true;
    return -1;
  }
  if (!RBTree_Insert(l)) return 0;
  ++g.anzahl;
  return 1;
}

// The limit counts as passed only above LKOM_GENERIERUNG_GRENZE, so one combination beyond it is
// kept.
bool Ueber_Grenze() { return G().anzahl > LKOM_GENERIERUNG_GRENZE; }

bool Esc_Gedrueckt() { return Calc_Cancel_Requested(nullptr); }

// Each selected non-permanent action leads once through a full case enumeration. When none is
// selected, every action, permanent ones included, leads once.
void Generate_Lkoms_Leading() {
  Reset_Generated_Lkoms();
  const auto& ew = Nachweis_Auswahl().einwirkungen.eintraege;
  int v = 0;
  for (const EinwirkungAuswahl& e : ew) v += e.art != EA_STAENDIG && e.ausgewaehlt;
  long long faelle = 0, millionen = 0;
  for (std::size_t k = 0; k < ew.size(); ++k) {
    if (v > 0 && !(ew[k].art != EA_STAENDIG && ew[k].ausgewaehlt)) continue;
    Next_Lkom_Case(true);
    do {
      // Counts cases in millions and ends the run after 2·10^9 millions.
      if (++faelle >= 1000000) {
        faelle = 0;
        if (++millionen > 2000000000LL) return;
      }
      if (Esc_Gedrueckt()) return;
      // A build failure or passing the limit ends the whole run, not only the current leading
      // action.
      if (Zulaessig(static_cast<int>(k)) && (Fall_Verarbeiten(static_cast<int>(k)) < 0 || Ueber_Grenze())) return;
    } while (Next_Lkom_Case(false));
    if (Ueber_Grenze()) return;
  }
}

// An optional main pass with leit 0 runs first, then one secondary pass per selected action, with
// only that action and permanent ones allowed at γsup.
void Generate_Lkoms_Din18800() {
  Generierung& g = G();
  Reset_Generated_Lkoms();
  if (Einstellung(GEN_HAUPTKOMBINATIONEN)) {
    Next_Lkom_Case(true);
    do {
      // The main pass leaves its loop at the limit or on a failed build; only a failed build
      // (gestoppt) skips the secondary passes.
      if (Zulaessig(0) && (Fall_Verarbeiten(0) < 0 || Ueber_Grenze())) break;
    } while (Next_Lkom_Case(false));
    if (g.gestoppt) return;
  }
  const auto& ew = Nachweis_Auswahl().einwirkungen.eintraege;
  for (std::size_t r = 0; r < ew.size(); ++r) {
    if (!ew[r].ausgewaehlt) continue;
    Next_Lkom_Case(true);
    do {
      if (!Zulaessig_Grund() || !Zulaessig_Modi()) continue;
      bool fremd = false;
      // A load case at state 2 of any other non-permanent action makes the case inadmissible.
      for (const LastfallAuswahl& l : Nachweis_Auswahl().lastfaelle.eintraege)
        if (l.zustand == 2 && l.einwirkung != nullptr && l.einwirkung->index != static_cast<int>(r) &&
            l.einwirkung->art != EA_STAENDIG)
          fremd = true;
      if (fremd || !Check_Gleichwirkgruppen(static_cast<int>(r))) continue;
      // leit 1 makes Build_Auto_Lkom give leading ψ to every load case of the combination.
      const int k = Fall_Verarbeiten(1);
      // A duplicate (0) triggers no limit check; a failed build or a kept combination beyond the
      // limit ends the run.
      if (k < 0 || (k > 0 && Ueber_Grenze())) return;
    } while (Next_Lkom_Case(false));
    if (Ueber_Grenze()) return;
  }
}

void Generate_Lkoms_Charakteristisch() {
  Reset_Generated_Lkoms();
  Next_Lkom_Case(true);
  do {
    if (Zulaessig(0) && (Fall_Verarbeiten(0) < 0 || Ueber_Grenze())) return;
  } while (Next_Lkom_Case(false));
}

// Rows {number, active, ψ leading, ψ accompanying, γsup, γinf} of the rule's factor tables.
void Zeilen_Uebernehmen(std::vector<Faktorzeile>& ziel, const Faktorzeile* quelle, int n) {
  // Rows are matched by number and the first match wins. The target keeps its number and label,
  // and a row without a match keeps the inactive zeros set by Create_Faktorzeilen.
  for (Faktorzeile& z : ziel)
    for (int i = 0; i < n; ++i)
      if (quelle[i].nummer == z.nummer) {
        z.aktiv = quelle[i].aktiv;
        z.psi_leit = quelle[i].psi_leit;
        z.psi_begleit = quelle[i].psi_begleit;
        z.gamma_sup = quelle[i].gamma_sup;
        z.gamma_inf = quelle[i].gamma_inf;
        break;
      }
}

// An empty table, or a failed allocation, gives null, which Store_Generierungsvorschrift stores
// with a count of 0.
Faktorzeile* Zeilen_Kopie(const std::vector<Faktorzeile>& t) {
  if (t.empty()) return nullptr;
  auto* p = static_cast<Faktorzeile*>(QWTCalloc(__FILE__, __LINE__, "null", t.size(), sizeof(Faktorzeile)));
  if (p != nullptr) std::memcpy(p, t.data(), t.size() * sizeof(Faktorzeile));
  return p;
}

void Fill_Standard_Faktorzeilen() {
  Generierung& g = G();
  auto& ew = Nachweis_Auswahl().einwirkungen.eintraege;
  int situation = g.basis;
  // Basis 1 needs a special load and basis 2 an earthquake action among the actions; otherwise
  // situation 0 (persistent) is used.
  if ((situation == 1 && !g.sonderlast) || (situation == 2 && !g.erdbeben)) situation = 0;
  const int typ = g.nachweis != nullptr && g.nachweis->typ != nullptr ? g.nachweis->typ->typ : 0;
  // For these check types, special loads and earthquake actions are never selected.
  const bool ohne_sonder = typ == 71 || typ == 72 || typ == 81 || typ == 82 || typ == 124;
  std::vector<int> gesichert;
  for (EinwirkungAuswahl& e : ew) {
    // The user's selections are saved. Actions below the special-load art are selected, special
    // loads only in situation 1, and later arts only in situation 2.
    gesichert.push_back(e.ausgewaehlt);
    if (e.art < EA_SONDERLAST) e.ausgewaehlt = 1;
    else if (e.art == EA_SONDERLAST) e.ausgewaehlt = situation == 1 && !ohne_sonder;
    else e.ausgewaehlt = situation == 2 && !ohne_sonder;
  }
  const int norm = Einstellung(GEN_NORM);
  int n = 0;
  const int still = Get_Faktorzeilen_Still();
  // The factor-row routines are silenced during the call, and their previous state is restored
  // afterwards.
  Set_Faktorzeilen_Still(1);
  Extremierungszeile* z = Auto_Faktorzeilen(g.nachweis, &n, Regel_Bit(norm), EXTR_BASIS_EINWIRKUNGEN,
                                            Einstellung(GEN_GRENZZUSTAND) == 0 ? 1 : 2,
                                            Kombination_Bit(Einstellung(GEN_KOMBINATION)), Einstellung(GEN_KOMBINATION));
  Set_Faktorzeilen_Still(still);
  // For the characteristic rule, both γ values are scaled by the check type's char_faktor.
  const double faktor = norm == GEN_NORM_CHARAKTERISTISCH && g.nachweis != nullptr && g.nachweis->typ != nullptr
                            ? g.nachweis->typ->char_faktor
                            : 1.0;
  // Each action row is reset to inactive zeros, then filled from the first extremization row with
  // the same object number. Unselected actions stay inactive.
  for (std::size_t k = 0; k < ew.size(); ++k) {
    Faktorzeile& r = g.einwirkungen[k];
    r.aktiv = 0;
    r.psi_leit = r.psi_begleit = r.gamma_sup = r.gamma_inf = 0.0;
    if (!ew[k].ausgewaehlt) continue;
    for (int i = 0; i < n; ++i) {
      if (z[i].objekt != ew[k].nummer) continue;
      r.aktiv = 1;
      r.psi_leit = z[i].psi_dom;
      r.psi_begleit = z[i].psi_sub;
      r.gamma_sup = z[i].gamma_sup * faktor;
      r.gamma_inf = z[i].gamma_inf * faktor;
      // DIN 1055-100, persistent: restraint of a nonlinear check with γ = 1.5.
      if (norm == GEN_NORM_DIN1055_100 && Einstellung(GEN_GRENZZUSTAND) == 0 && situation == 0 && Nichtlinear() &&
          ew[k].art == EA_ZWANG)
        r.gamma_sup = 1.5;
      break;
    }
  }
  QWTFree(__FILE__, __LINE__, "null", z);
  // Restores the selections saved above.
  for (std::size_t k = 0; k < ew.size(); ++k) ew[k].ausgewaehlt = gesichert[k];
  const auto& lf = Nachweis_Auswahl().lastfaelle.eintraege;
  // Each load case copies its action's row. A load case without a valid action index keeps its
  // previous row.
  for (std::size_t i = 0; i < lf.size(); ++i) {
    Faktorzeile& r = g.lastfaelle[i];
    const EinwirkungAuswahl* e = lf[i].einwirkung;
    if (e == nullptr || e->index < 0 || e->index >= static_cast<int>(g.einwirkungen.size())) continue;
    const Faktorzeile& q = g.einwirkungen[static_cast<std::size_t>(e->index)];
    r.aktiv = q.aktiv;
    r.psi_leit = q.psi_leit;
    r.psi_begleit = q.psi_begleit;
    r.gamma_sup = q.gamma_sup;
    r.gamma_inf = q.gamma_inf;
  }
  // Imperfection rows are all active with factor 1, so an imperfection entry's factor is just its
  // sign.
  for (Faktorzeile& r : g.imperfektionen) {
    r.aktiv = 1;
    r.psi_leit = r.psi_begleit = r.gamma_sup = r.gamma_inf = 1.0;
  }
  // Lookups in Get_Lastfall_Faktoren now go through the action rows.
  g.pro_einwirkung = true;
}

}  // namespace

int N_Generated_Lkoms_Exist() { return G().anzahl; }
EingabeNachweis* Generated_Lkoms_Owner() { return &Besitzer(); }

void Setup_Lkom_Generation(Generierungsvorschrift* regel) {
  Generierung& g = G();
  NachweisAuswahl& a = Nachweis_Auswahl();
  for (auto& l : g.gleich_lf) l.clear();
  for (auto& l : g.gleich_imp) l.clear();
  // Defaults first: variable and restraint actions selected, every mode 3 (free), no same-effect
  // set. The rule's entries then override these.
  for (EinwirkungAuswahl& e : a.einwirkungen.eintraege) e.ausgewaehlt = e.art == EA_VERAENDERLICH || e.art == EA_ZWANG;
  for (LastfallAuswahl& l : a.lastfaelle.eintraege) {
    l.modus = 3;
    l.wirkungsgleich = 0;
  }
  for (ImperfektionAuswahl& i : a.imperfektionen.eintraege) {
    i.modus = 3;
    i.wirkungsgleich = 0;
  }
  g.regel = regel;
  g.nachweis = regel != nullptr ? regel->nachweis : nullptr;
  if (regel == nullptr) return;
  // The loop stops at the stored entry count or when there is no entry list. Numbers not found in
  // the selection are ignored.
  for (int k = 0; k < regel->block[GEN_ANZAHL_EINTRAEGE] && regel->eintraege != nullptr; ++k) {
    const GenerierungsEintrag& e = regel->eintraege[k];
    if (e.art == 1) {
      if (EinwirkungAuswahl* w = Find_Einwirkung_Auswahl(e.nummer)) w->ausgewaehlt = e.wert;
    } else if (e.art == 2) {
      if (LastfallAuswahl* l = Find_Lastfall_Auswahl(e.nummer)) {
        l->modus = e.wert;
        l->wirkungsgleich = e.wirkungsgleich;
      }
    } else if (e.art == 3) {
      if (ImperfektionAuswahl* i = Find_Imperfektion_Auswahl(e.nummer)) {
        i->modus = e.wert;
        i->wirkungsgleich = e.wirkungsgleich;
      }
    }
  }
  for (std::size_t i = 0; i < a.lastfaelle.eintraege.size(); ++i) {
    const int s = a.lastfaelle.eintraege[i].wirkungsgleich;
    // Set numbers outside 1..GLEICHWIRK_LISTEN are ignored. The lists hold indices into the
    // selection vectors.
    if (s >= 1 && s <= GLEICHWIRK_LISTEN) g.gleich_lf[s].push_back(static_cast<int>(i));
  }
  for (std::size_t i = 0; i < a.imperfektionen.eintraege.size(); ++i) {
    const int s = a.imperfektionen.eintraege[i].wirkungsgleich;
    if (s >= 1 && s <= GLEICHWIRK_LISTEN) g.gleich_imp[s].push_back(static_cast<int>(i));
  }
  // The whole settings block is copied, so Einstellung reads the rule's values from here on.
  std::memcpy(g.einstellung, regel->block, sizeof g.einstellung);
  g.faktor_modus = regel->faktoren.modus;
  g.basis = regel->faktoren.basis;
  g.nachweis_index = Get_EingabeNachweis_Index(g.nachweis);
}

// Builds one empty, inactive row per load case, action and imperfection in selection order, so row
// i matches entry i. It also records whether special loads and earthquake actions exist, which
// Fill_Standard_Faktorzeilen needs.
void Create_Faktorzeilen() {
  Generierung& g = G();
  const NachweisAuswahl& a = Nachweis_Auswahl();
  auto leer = [](int nummer, const char* label) {
    Faktorzeile z{};
    z.nummer = nummer;
    Copy_Text_Field(Trim_Blanks(label), z.label, FAKTORZEILE_LABEL_LAENGE + 1, 0);
    return z;
  };
  g.lastfaelle.clear();
  g.einwirkungen.clear();
  g.imperfektionen.clear();
  g.sonderlast = g.erdbeben = false;
  for (const LastfallAuswahl& l : a.lastfaelle.eintraege) g.lastfaelle.push_back(leer(l.nummer, l.label));
  for (const EinwirkungAuswahl& e : a.einwirkungen.eintraege) {
    g.einwirkungen.push_back(leer(e.nummer, e.label));
    g.sonderlast = g.sonderlast || e.art == EA_SONDERLAST;
    g.erdbeben = g.erdbeben || e.art == EA_ERDBEBEN;
  }
  for (const ImperfektionAuswahl& i : a.imperfektionen.eintraege) g.imperfektionen.push_back(leer(i.nummer, i.label));
}

void Apply_Faktorzeilen(Generierungsvorschrift* regel) {
  Generierung& g = G();
  if (regel == nullptr) return;
  // Mode 1 computes the rows from the standard. Any other mode takes the rule's stored rows by
  // number, and basis 1 then makes lookups go per action instead of per load case.
  if (regel->faktoren.modus == 1) {
    Fill_Standard_Faktorzeilen();
    return;
  }
  const GespeicherteFaktorzeilen& f = regel->faktoren;
  if (f.lastfaelle != nullptr) Zeilen_Uebernehmen(g.lastfaelle, f.lastfaelle, f.n_lastfaelle);
  if (f.einwirkungen != nullptr) Zeilen_Uebernehmen(g.einwirkungen, f.einwirkungen, f.n_einwirkungen);
  if (f.imperfektionen != nullptr) Zeilen_Uebernehmen(g.imperfektionen, f.imperfektionen, f.n_imperfektionen);
  g.pro_einwirkung = f.basis == 1;
}

// All four outputs are zeroed first, so an index out of range, a missing row or an inactive row
// gives zeros. Every output pointer must be non-null.
void Get_Lastfall_Faktoren(int index, double* pl, double* pb, double* gs, double* gi) {
  *pl = *pb = *gs = *gi = 0.0;
  const Generierung& g = G();
  const auto& lf = Nachweis_Auswahl().lastfaelle.eintraege;
  if (index < 0 || index >= static_cast<int>(lf.size())) return;
  const Faktorzeile* z = nullptr;
  if (g.pro_einwirkung) {
    const EinwirkungAuswahl* e = lf[static_cast<std::size_t>(index)].einwirkung;
    if (e != nullptr && e->index >= 0 && e->index < static_cast<int>(g.einwirkungen.size()))
      z = &g.einwirkungen[static_cast<std::size_t>(e->index)];
  } else if (index < static_cast<int>(g.lastfaelle.size())) {
    z = &g.lastfaelle[static_cast<std::size_t>(index)];
  }
  if (z == nullptr || !z->aktiv) return;
  *pl = z->psi_leit;
  *pb = z->psi_begleit;
  *gs = z->gamma_sup;
  *gi = z->gamma_inf;
}

const Faktorzeile* Get_Generierung_Faktorzeilen(int tabelle, int* anzahl) {
  const Generierung& g = G();
  // Table 0 holds load cases, 1 actions, and any other value imperfections. The pointer stays
  // valid only until these vectors are rebuilt.
  const std::vector<Faktorzeile>& t = tabelle == 0 ? g.lastfaelle : tabelle == 1 ? g.einwirkungen : g.imperfektionen;
  *anzahl = static_cast<int>(t.size());
  return t.data();
}

void Do_Generate_Lkoms() {
  Generierung& g = G();
  g.anzahl = 0;
  g.gestoppt = false;
  const int ohne = g.einstellung[GEN_OHNE_IMPERFEKTION];
  // Without imperfections GEN_OHNE_IMPERFEKTION is forced on, so Zulaessig_Grund does not reject
  // every nonlinear case; the setting is restored after the run.
  if (Nachweis_Auswahl().imperfektionen.Anzahl() == 0) g.einstellung[GEN_OHNE_IMPERFEKTION] = 1;
  // A null tree makes RBTree_Insert fall back to the list scan.
  g.baum = RBTreeCreate(Compare_Lkoms, 0);
  Calc_Busy(true);
  // DIN 1055-100, Eurocode and any unknown norm setting use the leading-action driver.
  switch (Einstellung(GEN_NORM)) {
    case GEN_NORM_DIN18800:
      Generate_Lkoms_Din18800();
      break;
    case GEN_NORM_CHARAKTERISTISCH:
      Generate_Lkoms_Charakteristisch();
      break;
    default:
      Generate_Lkoms_Leading();
      break;
  }
  Calc_Busy(false);
  g.einstellung[GEN_OHNE_IMPERFEKTION] = ohne;
  // Every action ends up selected; Generate_Lkoms_Keep_Selection restores the previous choice.
  for (EinwirkungAuswahl& e : Nachweis_Auswahl().einwirkungen.eintraege) e.ausgewaehlt = 1;
  if (g.baum != nullptr) {
    // A mismatch between tree nodes and the kept count is only printed; it does not change the
    // result.
    if (g.baum->n_nodes != g.anzahl)
      std::printf("Do_Generate_Lkoms: LKOM_RBTree->n_nodes [%d] != N_GENERATED_LKOMS_EXIST [%d]\n", g.baum->n_nodes,
                  g.anzahl);
    RBTreeDestroy(g.baum);
    g.baum = nullptr;
  }
}

void Generate_Lkoms_Keep_Selection() {
  auto& ew = Nachweis_Auswahl().einwirkungen.eintraege;
  // Only the first 128 selections are saved and restored; later actions stay selected after the
  // run.
  const std::size_t n = ew.size() < 128 ? ew.size() : 128;
  std::vector<int> gesichert(n);
  for (std::size_t i = 0; i < n; ++i) gesichert[i] = ew[i].ausgewaehlt;
  Do_Generate_Lkoms();
  for (std::size_t i = 0; i < n; ++i) ew[i].ausgewaehlt = gesichert[i];
}

void Store_Generierungsvorschrift(EingabeNachweis* /*nachweis*/, Generierungsvorschrift* regel) {
  Generierung& g = G();
  if (regel == nullptr) return;
  const NachweisAuswahl& a = Nachweis_Auswahl();
  // Rebuilds the rule's entry list from the current selection: actions (art 1), load cases (2),
  // then imperfections (3). Set numbers outside 1..9 are stored as 0.
  const std::size_t n = a.einwirkungen.eintraege.size() + a.lastfaelle.eintraege.size() +
                        a.imperfektionen.eintraege.size();
  GenerierungsEintrag* eintraege = nullptr;
  if (n > 0) {
    eintraege = static_cast<GenerierungsEintrag*>(QWTCalloc(__FILE__, __LINE__, "null", n, sizeof(GenerierungsEintrag)));
    if (eintraege == nullptr) return;  // the rule stays as it was
  }
  std::size_t k = 0;
  for (const EinwirkungAuswahl& e : a.einwirkungen.eintraege) eintraege[k++] = {1, e.nummer, e.ausgewaehlt, 0};
  for (const LastfallAuswahl& l : a.lastfaelle.eintraege)
    eintraege[k++] = {2, l.nummer, l.modus, l.wirkungsgleich >= 1 && l.wirkungsgleich <= 9 ? l.wirkungsgleich : 0};
  for (const ImperfektionAuswahl& i : a.imperfektionen.eintraege)
    eintraege[k++] = {3, i.nummer, i.modus, i.wirkungsgleich >= 1 && i.wirkungsgleich <= 9 ? i.wirkungsgleich : 0};
  QWTFree(__FILE__, __LINE__, "null", regel->eintraege);
  regel->eintraege = eintraege;
  for (int p = GEN_NORM; p < GENERIERUNG_BLOCK_INTS; ++p) regel->block[p] = g.einstellung[p];
  regel->block[GEN_ANZAHL_EINTRAEGE] = static_cast<int>(n);
  // A count beyond the limit is stored negated; for example, a count A above the limit is stored
  // as −A.
  regel->block[GEN_ANZAHL_KOMBINATIONEN] = g.anzahl > LKOM_GENERIERUNG_GRENZE ? -g.anzahl : g.anzahl;
  // Mode and basis come from the generation state. Tables are copied only for a mode other than 1,
  // since mode 1 rows are recomputed from the standard.
  const int modus = g.faktor_modus, basis = g.basis;
  Free_Faktorzeilen(regel);
  regel->faktoren.modus = modus;
  regel->faktoren.basis = basis;
  if (modus != 1) {
    regel->faktoren.lastfaelle = Zeilen_Kopie(g.lastfaelle);
    regel->faktoren.einwirkungen = Zeilen_Kopie(g.einwirkungen);
    regel->faktoren.imperfektionen = Zeilen_Kopie(g.imperfektionen);
    regel->faktoren.n_lastfaelle = regel->faktoren.lastfaelle != nullptr ? static_cast<int>(g.lastfaelle.size()) : 0;
    regel->faktoren.n_einwirkungen = regel->faktoren.einwirkungen != nullptr ? static_cast<int>(g.einwirkungen.size()) : 0;
    regel->faktoren.n_imperfektionen =
        regel->faktoren.imperfektionen != nullptr ? static_cast<int>(g.imperfektionen.size()) : 0;
  }
}

// The loop ends only when Free_Lkom takes each freed combination off the owner's list.
void Reset_Generated_Lkoms() {
  EingabeNachweis& b = Besitzer();
  while (b.first_lkom != nullptr) Free_Lkom(b.first_lkom);
  b.anzahl_lkom = 0;
}

namespace {
// 1 when any entry's load case belongs to an action of the given art. Imperfection entries carry
// negative numbers and are looked up the same way.
int Hat_Art(const Lkom* l, int art) {
  if (l == nullptr) return 0;
  for (int i = 0; i < l->anzahl_eintraege; ++i) {
    const LastfallAuswahl* lf = Find_Lastfall_Auswahl(l->eintraege[i].lastfall);
    if (lf != nullptr && lf->einwirkung != nullptr && lf->einwirkung->art == art) return 1;
  }
  return 0;
}

// Runs setup, empty rows, factors, generation with the selection kept, the write-back into the
// rule, and the release of the combinations, in that order. Returns 1 whenever a rule is given.
int Generiere(EingabeNachweis* nw, Generierungsvorschrift* regel) {
  if (regel == nullptr) return 0;
  regel->nachweis = nw;
  Setup_Lkom_Generation(regel);
  Create_Faktorzeilen();
  Apply_Faktorzeilen(regel);
  Generate_Lkoms_Keep_Selection();
  Store_Generierungsvorschrift(nw, regel);
  Reset_Generated_Lkoms();
  return 1;
}

// Same steps without the write-back. The combinations stay owned by the generation owner until the
// next reset, and the action selection is left fully selected.
Lkom* Erzeuge_Liste(EingabeNachweis* nw, Generierungsvorschrift* regel) {
  if (regel == nullptr) return nullptr;
  regel->nachweis = nw;
  Setup_Lkom_Generation(regel);
  Create_Faktorzeilen();
  Apply_Faktorzeilen(regel);
  Do_Generate_Lkoms();
  return Besitzer().first_lkom;
}

constexpr NachweisGenerierungOps Ops{Refresh_Faktorzeilen, Generiere, Erzeuge_Liste, Reset_Generated_Lkoms};
}  // namespace

int Has_Sonderlast_Lkom(const Lkom* lkom) { return Hat_Art(lkom, EA_SONDERLAST); }
int Has_Erdbeben_Lkom(const Lkom* lkom) { return Hat_Art(lkom, EA_ERDBEBEN); }

const NachweisGenerierungOps* Get_Lkom_Generierung_Ops() { return &Ops; }
void Register_Lkom_Generierung() { Set_Nachweis_Generierung_Ops(&Ops); }
