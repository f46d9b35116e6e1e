// Factor rows of an extremisation rule: choice of the table rows and the rows themselves.
#include "checks/faktorzeilen_auswahl.h"

#include "base/allocation.h"
#include "checks/bruecken_beiwerte.h"
#include "checks/nachweis_auswahl.h"
#include "checks/nachweis_faktorzeilen.h"
#include "checks/nachweis_manager.h"
#include "base/calc_ui_hooks.h"
#include "standards/nad_ec1_tabellen.h"
#include "standards/nad_satz.h"
#include "checks/state_block.h"
#include "standards/norm_codes.h"

namespace {

// Both switches live in the shared checks state and hold across calls until set again. Still
// silences the bridge warnings, and Aussergewoehnlich makes Auto_Faktorzeilen treat the selection
// as holding a special load.
int& Still() { return Checks_State.Faktorzeilen_Still; }
int& Aussergewoehnlich() { return Checks_State.Faktorzeilen_Aussergewoehnlich; }

// The four rows of a selection (γinf follows from γsup).
struct Zeilenwahl {
  // These defaults with gefunden false mean no choice. Aus_Wahl turns such a value into null rows,
  // and every unmatched case below returns it through {}.
  NachweisFaktorZeile psi_leit = NFZ_ANZAHL;
  NachweisFaktorZeile psi_begleit = NFZ_ANZAHL;
  NachweisFaktorZeile gamma_sup = NFZ_ANZAHL;
  bool gefunden = false;
};

// Builds a found choice. The γinf row is not part of it, because Aus_Wahl derives that row from
// gamma_sup.
Zeilenwahl Wahl(NachweisFaktorZeile pl, NachweisFaktorZeile pb, NachweisFaktorZeile gs) {
  return Zeilenwahl{pl, pb, gs, true};
}

// DIN 1055-100 ψ row, its snow twin when the snow flag is set.
NachweisFaktorZeile Din(NachweisFaktorZeile z) { return Get_DIN1045_Psi_Zeile(z, Get_Nachweis_Snow_Flag()); }

// Returns 0 without a check or a type, so none of the type lists below can match then.
int Typnummer(const EingabeNachweis* nw) { return nw != nullptr && nw->typ != nullptr ? nw->typ->typ : 0; }

bool Typ_In(int t, std::initializer_list<int> liste) {
  for (int x : liste)
    if (x == t) return true;
  return false;
}

// Serviceability under DIN 1055-100 (rule 1) or the Eurocode (rule 2), combination 1, 2 or 4.
Zeilenwahl Gebrauch(int regel, int kombination) {
  // Combination codes follow the check type: 1 rare, 2 frequent, 4 quasi-permanent. Any other
  // code, 8 included, gives no choice, and any rule other than 1 takes the Eurocode rows.
  if (regel == KOMBI_REGEL_DIN1055_100) {
    const NachweisFaktorZeile g = NFZ_GAMMA_SUP_GEBRAUCH_ALLWAYS;
    if (kombination == 1) return Wahl(NFZ_DIN1045_PSI_X, Din(NFZ_DIN1045_PSI_0), g);
    if (kombination == 2) return Wahl(Din(NFZ_DIN1045_PSI_1), Din(NFZ_DIN1045_PSI_2), g);
    if (kombination == 4) return Wahl(Din(NFZ_DIN1045_PSI_2), Din(NFZ_DIN1045_PSI_2), g);
    return {};
  }
  const NachweisFaktorZeile g = NFZ_EUROCODE_GAMMA_SUP_GEBRAUCH;
  if (kombination == 1) return Wahl(NFZ_EUROCODE_PSI_X, NFZ_EUROCODE_PSI_0, g);
  if (kombination == 2) return Wahl(NFZ_EUROCODE_PSI_1, NFZ_EUROCODE_PSI_2, g);
  if (kombination == 4) return Wahl(NFZ_EUROCODE_PSI_2, NFZ_EUROCODE_PSI_2, g);
  return {};
}

// Older standards: γsup by check type 1, 2 or any other; γinf "allways".
Zeilenwahl Altnorm(int t) {
  // Types 1 and 2 each have their own γsup row, and every other type shares the third. Both ψ rows
  // are the DIN 1045 X row.
  const NachweisFaktorZeile g = t == 1   ? NFZ_GAMMA_ALTENORM_NCHW001_SUP
                                : t == 2 ? NFZ_GAMMA_ALTENORM_NCHW002_SUP
                                         : NFZ_GAMMA_ALTENORM_ALLWAYS_SUP;
  return Wahl(NFZ_DIN1045_PSI_X, NFZ_DIN1045_PSI_X, g);
}

// Persistent γ row of DIN 1055-100 by the variant setting (2 variant 1, 3 variant 2).
NachweisFaktorZeile Din_Norm_Einstellung() {
  // A setting of 2 gives NOR1, 3 gives NOR2, and any other value gives the NORM row.
  const int v = Nachweis_Einstellungen().gamma_variante;
  return v == 2 ? NFZ_DIN1045_GAMMA_SUP1_LINEAR_NOR1
         : v == 3 ? NFZ_DIN1045_GAMMA_SUP1_LINEAR_NOR2
                  : NFZ_DIN1045_GAMMA_SUP1_LINEAR_NORM;
}

// Chooses rows from the check type's rule r, type t, situation s and combination c. Rules 1 and 2
// give rows only for situations 1 and 2, and rules 4 and 8 ignore situation and combination. Any
// other rule, 16 and 32 included, gives no choice.
Zeilenwahl Refresh_Wahl(int r, int t, int s, int c) {
  switch (r) {
    case 1:
      if (s == 1) {
        // Under rule 1 ultimate, type 33 is tested first, then 71, 72 and 124, then 81 and 82. All
        // other types get the persistent row by the variant setting.
        if (t == 33) return Wahl(NFZ_DIN1045_PSI_MUED, NFZ_DIN1045_PSI_MUED, NFZ_DIN1045_GAMMA_SUP1_LINEAR_MUED);
        if (Typ_In(t, {71, 72, 124}))
          return Wahl(Din(NFZ_DIN1045_PSI_1), Din(NFZ_DIN1045_PSI_2), NFZ_DIN1045_GAMMA_SUP1_LINEAR_SPEC);
        if (Typ_In(t, {81, 82}))
          return Wahl(Din(NFZ_DIN1045_PSI_2), Din(NFZ_DIN1045_PSI_2), NFZ_DIN1045_GAMMA_SUP1_LINEAR_SPEC);
        return Wahl(NFZ_DIN1045_PSI_X, Din(NFZ_DIN1045_PSI_0), Din_Norm_Einstellung());
      }
      return s == 2 ? Gebrauch(1, c) : Zeilenwahl{};
    case 2:
      if (s == 1) {
        if (Typ_In(t, {81, 82, 214, 224}))
          return Wahl(NFZ_EUROCODE_PSI_1, NFZ_EUROCODE_PSI_2, NFZ_EUROCODE_GAMMA_SUP1_SPEC);
        return Wahl(NFZ_EUROCODE_PSI_X, NFZ_EUROCODE_PSI_0, NFZ_EUROCODE_GAMMA_SUP1_NORM);
      }
      return s == 2 ? Gebrauch(2, c) : Zeilenwahl{};
    case 4:
      return Wahl(NFZ_DIN18800_PSI_N, NFZ_DIN18800_PSI_H, NFZ_DIN18800_GAMMA_SUP1_NORM);
    case 8:
      return Altnorm(t);
    default:
      return {};
  }
}

// The count is reset before the found test, so a missing choice yields 0 rows and null.
Extremierungszeile* Aus_Wahl(const Zeilenwahl& w, int basis, int alle, int* anzahl) {
  *anzahl = 0;
  if (!w.gefunden) return nullptr;
  return Build_Faktorzeilen(basis, Get_Gamma_Inf_Zeile(w.gamma_sup), w.gamma_sup, w.psi_leit, w.psi_begleit, alle,
                            anzahl);
}

// The action of a row: by its number (basis actions) or through its load case.
const EinwirkungAuswahl* Einwirkung_Der_Zeile(int basis, int nummer) {
  // On the load-case basis the row number is a load-case number, and its action is reached through
  // the selection entry. The result is null when either lookup fails.
  if (basis == EXTR_BASIS_LASTFAELLE) {
    const LastfallAuswahl* lf = Find_Lastfall_Auswahl(nummer);
    return lf != nullptr ? lf->einwirkung : nullptr;
  }
  return Find_Einwirkung_Auswahl(nummer);
}

// Rows of actions that carry the vibration flag get both ψ = 1.
void Schwingung_Eins(int basis, Extremierungszeile* z, int n) {
  // Uses the same number lookup as Apply_Nad_Leitwert. A null array is handled because n is then
  // 0.
  for (int i = 0; i < n; ++i) {
    const EinwirkungAuswahl* e = Einwirkung_Der_Zeile(basis, z[i].objekt);
    if (e != nullptr && e->schwingung) z[i].psi_dom = z[i].psi_sub = 1.0;
  }
}

void Meldung(std::initializer_list<const char*> zeilen) {
  Calc_Message("Warnung", zeilen);
}

}  // namespace

// The silence switch: nonzero suppresses the warning boxes of Build_Bruecken_Faktorzeilen.
void Set_Faktorzeilen_Still(int still) { Still() = still; }
int Get_Faktorzeilen_Still() { return Still(); }
void Set_Faktorzeilen_Aussergewoehnlich(int an) { Aussergewoehnlich() = an; }

Extremierungszeile* Build_Faktorzeilen(int basis, NachweisFaktorZeile gamma_inf, NachweisFaktorZeile gamma_sup,
                                       NachweisFaktorZeile psi_leit, NachweisFaktorZeile psi_begleit, int alle,
                                       int* anzahl) {
  *anzahl = 0;
  NachweisAuswahl& a = Nachweis_Auswahl();
  const double* gi = Get_Nachweis_Faktorzeile(gamma_inf);
  const double* gs = Get_Nachweis_Faktorzeile(gamma_sup);
  const double* pl = Get_Nachweis_Faktorzeile(psi_leit);
  const double* pb = Get_Nachweis_Faktorzeile(psi_begleit);
  // Each table row is an array indexed by column. If any of the four rows is missing, the result
  // is null and the selection is never read.
  if (gi == nullptr || gs == nullptr || pl == nullptr || pb == nullptr) return nullptr;
  // The number of selected entries is an upper bound on the rows. The array is allocated for that
  // many, and *anzahl ends smaller when entries are skipped.
  int n = 0;
  if (basis == EXTR_BASIS_LASTFAELLE) {
    for (const LastfallAuswahl& l : a.lastfaelle.eintraege) n += l.ausgewaehlt != 0;
  } else {
    for (const EinwirkungAuswahl& e : a.einwirkungen.eintraege) n += e.ausgewaehlt != 0;
  }
  if (n == 0) return nullptr;
  auto* z = static_cast<Extremierungszeile*>(QWTCalloc(__FILE__, __LINE__, "null", static_cast<std::size_t>(n),
                                                       sizeof(Extremierungszeile)));
  if (z == nullptr) return nullptr;
  auto zeile = [&](int nummer, const EinwirkungAuswahl* e) {
    if (e == nullptr) return;
    const int art = e->art;
    // The γ column is kind − 1 for kinds 1 to 5. Special load and earthquake share the last
    // column, NACHWEIS_GAMMA_SPALTEN − 1. Any other kind is skipped, and so is a category outside
    // the ψ columns.
    int spalte = -1;
    if (art >= 1 && art <= 5) spalte = art - 1;
    else if (art == EA_SONDERLAST || art == EA_ERDBEBEN) spalte = NACHWEIS_GAMMA_SPALTEN - 1;
    if (spalte < 0 || e->kategorie < 0 || e->kategorie >= NACHWEIS_PSI_SPALTEN) return;
    Extremierungszeile r;
    r.objekt = nummer;
    r.gamma_sup = gs[spalte];
    r.gamma_inf = gi[spalte];
    // Only variable and restraint actions take ψ from the tables, indexed by their 0-based
    // category. All other kinds get both ψ = 1.
    const bool tabelle = art == EA_VERAENDERLICH || art == EA_ZWANG;
    r.psi_dom = tabelle ? pl[e->kategorie] : 1.0;
    r.psi_sub = tabelle ? pb[e->kategorie] : 1.0;
    // With alle zero, a row that takes ψ from the tables is dropped when both ψ are 0 or less. Its
    // γ must also count: for actions γsup must be positive, for load cases either γ will do. So
    // γsup 0 with γinf 1.0 keeps a load-case row but drops an action row.
    if (!alle) {
      if (tabelle && r.psi_dom <= 0.0 && r.psi_sub <= 0.0) return;
      const bool bleibt = basis == EXTR_BASIS_LASTFAELLE ? (r.gamma_sup > 0.0 || r.gamma_inf > 0.0) : r.gamma_sup > 0.0;
      if (!bleibt) return;
    }
    z[(*anzahl)++] = r;
  };
  if (basis == EXTR_BASIS_LASTFAELLE) {
    for (const LastfallAuswahl& l : a.lastfaelle.eintraege)
      if (l.ausgewaehlt) zeile(l.nummer, l.einwirkung);
  } else {
    for (const EinwirkungAuswahl& e : a.einwirkungen.eintraege)
      if (e.ausgewaehlt) zeile(e.nummer, &e);
  }
  // When every entry was skipped, the array is freed, so a caller never gets a non-null array with
  // 0 rows.
  if (*anzahl == 0) {
    QWTFree(__FILE__, __LINE__, "null", z);
    return nullptr;
  }
  return z;
}

// With behalten 0, entries in folders of kind 119 or 120 are deselected in the selection itself.
// Load cases outside folders of kind above 100 are skipped, and rows with no counting factors are
// dropped. With behalten 1, all of them stay.
Extremierungszeile* Build_Bruecken_Faktorzeilen(EingabeNachweis* nachweis, int* anzahl, int behalten) {
  *anzahl = 0;
  auto& lf = Nachweis_Auswahl().lastfaelle.eintraege;
  int n = 0, erdbeben = 0, sonder = 0;
  for (LastfallAuswahl& l : lf) {
    if (!l.ausgewaehlt) continue;
    const int art = l.ordner != nullptr ? l.ordner->art : 0;
    // Folder kind 119 counts toward erdbeben and 120 toward sonder. Without behalten these entries
    // are deselected and left out of n.
    if (art == 119 || art == 120) {
      (art == 119 ? erdbeben : sonder)++;
      if (!behalten) {
        l.ausgewaehlt = 0;
        continue;
      }
    }
    ++n;
  }
  if (n == 0) return nullptr;
  // The situation is 1 when both counts are positive (with a warning) and 2 with only 119 kinds.
  // It is 1 with only 120 kinds and 0 with neither. It is set before the allocation, so it holds
  // even when the allocation fails.
  int situation = 0;
  if (erdbeben > 0 && sonder > 0) {
    if (!Still())
      Meldung({"Die aktuelle Auswahl enth\x84lt sowohl Sonderlasten als",
               "auch Lasten vom Typ \"Erdbeben\". Diese Kombination",
               "ist von der Norm nicht abgedeckt. Sie wird hier als",
               "au\xE1" "ergew\x94hnliche Bemessungssituation behandelt!"});
    situation = 1;
  } else if (erdbeben > 0) {
    if (!Still()) Meldung({"Die aktuelle Auswahl bewirkt eine ", "Bemessungssituation vom Typ \"Erdbeben\"."});
    situation = 2;
  } else if (sonder > 0) {
    if (!Still()) Meldung({"Die aktuelle Auswahl bewirkt eine ", "au\xE1" "ergew\x94hnliche Bemessungssituation."});
    situation = 1;
  }
  Set_Bruecken_Situation(situation);
  auto* z = static_cast<Extremierungszeile*>(QWTCalloc(__FILE__, __LINE__, "null", static_cast<std::size_t>(n),
                                                       sizeof(Extremierungszeile)));
  if (z == nullptr) return nullptr;
  const int typ = Typnummer(nachweis);
  const int* optionen = nachweis != nullptr ? nachweis->optionen : nullptr;
  // This second pass walks the same selection, and the *anzahl >= n test keeps writes within the n
  // allocated rows.
  for (const LastfallAuswahl& l : lf) {
    if (!l.ausgewaehlt || *anzahl >= n) continue;
    const int art = l.ordner != nullptr ? l.ordner->art : 0;
    Extremierungszeile r;
    r.objekt = l.nummer;
    // Only folder kinds above 100 get factors, from the check type, the folder kind and the
    // check's options. Other load cases keep all-zero factors and survive only with behalten.
    if (art > 100) {
      Get_Teilsicherheitsbeiwerte(typ, art, optionen, &r.psi_dom, &r.psi_sub, &r.gamma_sup, &r.gamma_inf);
    } else if (!behalten) {
      continue;
    }
    // Without behalten, a row needs some positive ψ and some positive γ.
    if (!behalten && !((r.psi_dom > 0.0 || r.psi_sub > 0.0) && (r.gamma_sup > 0.0 || r.gamma_inf > 0.0))) continue;
    z[(*anzahl)++] = r;
  }
  if (*anzahl == 0) {
    QWTFree(__FILE__, __LINE__, "null", z);
    return nullptr;
  }
  return z;
}

Extremierungszeile* Refresh_Faktorzeilen(EingabeNachweis* nachweis, int* anzahl, int* regel, int* basis,
                                         int* situation, int* kombination) {
  *anzahl = 0;
  if (nachweis == nullptr || nachweis->typ == nullptr) return nullptr;
  const NachweisDefEintrag& typ = *nachweis->typ;
  const int r = typ.regel, t = typ.typ;
  // Every non-null output is filled from the check type before the mode test, so the outputs are
  // set even when no rows come back. The basis is load cases for rules 16 and 32 and actions
  // otherwise.
  if (regel != nullptr) *regel = r;
  if (basis != nullptr) *basis = (r == 16 || r == 32) ? EXTR_BASIS_LASTFAELLE : EXTR_BASIS_EINWIRKUNGEN;
  if (situation != nullptr) *situation = typ.situation;
  if (kombination != nullptr) *kombination = typ.kombination;
  // Standard rows need bit 0 of the type's extremisation modes.
  if ((typ.extremierung_modi & 1) == 0) return nullptr;
  NachweisAuswahl& a = Nachweis_Auswahl();
  // For rules 16 and 32, every load case is selected and the rows are built with behalten 0, which
  // deselects kinds 119 and 120 again.
  if (r == 16 || r == 32) {
    for (LastfallAuswahl& l : a.lastfaelle.eintraege) l.ausgewaehlt = 1;
    return Build_Bruecken_Faktorzeilen(nachweis, anzahl, 0);
  }
  // For rule 2 type 43, actions of kind below EA_SONDERLAST are selected and every row is kept
  // (alle 1). Then ψ is set to 1 for vibration-flagged actions.
  if (r == 2 && t == 43) {
    for (EinwirkungAuswahl& e : a.einwirkungen.eintraege) e.ausgewaehlt = e.art < EA_SONDERLAST;
    Extremierungszeile* z = Build_Faktorzeilen(EXTR_BASIS_EINWIRKUNGEN, NFZ_EUROCODE_GAMMA_INF_GEBRAUCH,
                                               NFZ_EUROCODE_GAMMA_SUP_GEBRAUCH, NFZ_EUROCODE_PSI_1,
                                               NFZ_EUROCODE_PSI_2, 1, anzahl);
    Schwingung_Eins(EXTR_BASIS_EINWIRKUNGEN, z, *anzahl);
    return z;
  }
  // Otherwise special-load and earthquake actions are deselected, except under rule 8. Rows whose
  // factors do not count are dropped (alle 0).
  for (EinwirkungAuswahl& e : a.einwirkungen.eintraege)
    e.ausgewaehlt = (e.art != EA_SONDERLAST && e.art != EA_ERDBEBEN) || r == 8;
  Extremierungszeile* z = Aus_Wahl(Refresh_Wahl(r, t, typ.situation, typ.kombination), EXTR_BASIS_EINWIRKUNGEN, 0,
                                   anzahl);
  // Types 81, 82, 214 and 224 also go through the NAD leading-value switch.
  if (Typ_In(t, {81, 82, 214, 224})) Apply_Nad_Leitwert(EXTR_BASIS_EINWIRKUNGEN, z, *anzahl);
  return z;
}

// Unlike Refresh_Faktorzeilen, this takes rule, basis, situation, combination and variant from the
// caller. The selection stays as it is, and every row is kept (alle 1). A type whose rule is a
// bridge rule gets the bridge rows with behalten 1.
Extremierungszeile* Auto_Faktorzeilen(EingabeNachweis* nachweis, int* anzahl, int r, int b, int s, int c, int v) {
  *anzahl = 0;
  if (nachweis == nullptr || nachweis->typ == nullptr) return nullptr;
  const NachweisDefEintrag& typ = *nachweis->typ;
  if (Is_Bruecken_Kombinationsregel(typ.regel)) return Build_Bruecken_Faktorzeilen(nachweis, anzahl, 1);
  const int t = typ.typ;
  // Special-load and earthquake entries of the selection.
  int ns = 0, ne = 0;
  const NachweisAuswahl& a = Nachweis_Auswahl();
  // Counts selected special loads in ns and earthquakes in ne. On the load-case basis, an action
  // counts once for each of its selected load cases.
  auto zaehlen = [&](const EinwirkungAuswahl* e) {
    if (e == nullptr) return;
    ns += e->art == EA_SONDERLAST;
    ne += e->art == EA_ERDBEBEN;
  };
  if (b == EXTR_BASIS_LASTFAELLE) {
    for (const LastfallAuswahl& l : a.lastfaelle.eintraege)
      if (l.ausgewaehlt) zaehlen(l.einwirkung);
  } else {
    for (const EinwirkungAuswahl& e : a.einwirkungen.eintraege)
      if (e.ausgewaehlt) zaehlen(&e);
  }
  // With the exceptional switch on, ns is at least 1, so special-load rows are chosen even when no
  // special load is selected.
  if (Aussergewoehnlich()) ns = ns > 0 ? ns : 1;
  static constexpr NachweisFaktorZeile Norm[3] = {NFZ_DIN1045_GAMMA_SUP1_LINEAR_NORM,
                                                  NFZ_DIN1045_GAMMA_SUP1_LINEAR_NOR1,
                                                  NFZ_DIN1045_GAMMA_SUP1_LINEAR_NOR2};
  static constexpr NachweisFaktorZeile Spec[3] = {NFZ_DIN1045_GAMMA_SUP1_LINEAR_SPEC,
                                                  NFZ_DIN1045_GAMMA_SUP1_LINEAR_SPE1,
                                                  NFZ_DIN1045_GAMMA_SUP1_LINEAR_SPE2};
  // v indexes Norm and Spec. Outside 0 to 2, the branches that need them make no choice and give
  // null rows, for example rule 1 situation 1 with a special load and v = 3.
  const bool v_gilt = v >= 0 && v <= 2;
  Zeilenwahl w;
  switch (r) {
    case 1:
      if (s == 2) {
        w = Gebrauch(1, c);
      } else if (s == 1) {
        // The order matters: a special load wins over an earthquake, and both win over the type
        // lists. So type 33 with a special load gets the Spec row, not the fatigue rows.
        if (ns > 0) {
          if (v_gilt) w = Wahl(Din(NFZ_DIN1045_PSI_1), Din(NFZ_DIN1045_PSI_2), Spec[v]);
        } else if (ne > 0) {
          if (v_gilt) w = Wahl(Din(NFZ_DIN1045_PSI_2), Din(NFZ_DIN1045_PSI_2), Spec[v]);
        } else if (t == 33) {
          // The fatigue rows belong to the fatigue check type alone; a check whose type merely
          // uses the rare combination keeps the persistent rows.
          w = Wahl(NFZ_DIN1045_PSI_MUED, NFZ_DIN1045_PSI_MUED, NFZ_DIN1045_GAMMA_SUP1_LINEAR_MUED);
        } else if (Typ_In(t, {71, 72, 124})) {
          w = Wahl(Din(NFZ_DIN1045_PSI_1), Din(NFZ_DIN1045_PSI_2), NFZ_DIN1045_GAMMA_SUP1_LINEAR_SPEC);
        } else if (Typ_In(t, {81, 82})) {
          w = Wahl(Din(NFZ_DIN1045_PSI_2), Din(NFZ_DIN1045_PSI_2), NFZ_DIN1045_GAMMA_SUP1_LINEAR_SPEC);
        } else if (v_gilt) {
          w = Wahl(NFZ_DIN1045_PSI_X, Din(NFZ_DIN1045_PSI_0), Norm[v]);
        }
      }
      break;
    case 2:
      if (s == 2) {
        w = Gebrauch(2, c);
      } else if (s == 1) {
        // Under rule 2, type 43 is tested first and uses the serviceability γ row even in
        // situation 1. Then come special load, earthquake, the type list and the persistent rows.
        if (t == 43) w = Wahl(NFZ_EUROCODE_PSI_1, NFZ_EUROCODE_PSI_2, NFZ_EUROCODE_GAMMA_SUP_GEBRAUCH);
        else if (ns > 0) w = Wahl(NFZ_EUROCODE_PSI_1, NFZ_EUROCODE_PSI_2, NFZ_EUROCODE_GAMMA_SUP1_SPEC);
        else if (ne > 0) w = Wahl(NFZ_EUROCODE_PSI_2E, NFZ_EUROCODE_PSI_2E, NFZ_EUROCODE_GAMMA_SUP_ERDBEBEN);
        else if (Typ_In(t, {71, 72, 81, 82, 124, 214, 224}))
          w = Wahl(NFZ_EUROCODE_PSI_1, NFZ_EUROCODE_PSI_2, NFZ_EUROCODE_GAMMA_SUP1_SPEC);
        else
          w = Wahl(NFZ_EUROCODE_PSI_X, NFZ_EUROCODE_PSI_0, NFZ_EUROCODE_GAMMA_SUP1_NORM);
      }
      break;
    case 4:
      // Rule 4 looks only at special loads, so earthquakes take the normal rows. Rule 8 depends on
      // the type alone.
      w = ns > 0 ? Wahl(NFZ_DIN18800_PSI_H, NFZ_DIN18800_PSI_H, NFZ_DIN18800_GAMMA_SUP1_SPEC)
                 : Wahl(NFZ_DIN18800_PSI_N, NFZ_DIN18800_PSI_H, NFZ_DIN18800_GAMMA_SUP1_NORM);
      break;
    case 8:
      w = Altnorm(t);
      break;
    default:
      break;
  }
  Extremierungszeile* z = Aus_Wahl(w, b, 1, anzahl);
  // Rule 2 ultimate with type 43 returns after the vibration step and so skips the NAD step.
  if (r == 2 && s == 1 && t == 43) {
    Schwingung_Eins(b, z, *anzahl);
    return z;
  }
  if (Typ_In(t, {81, 82, 214, 224})) Apply_Nad_Leitwert(b, z, *anzahl);
  return z;
}

void Apply_Nad_Leitwert(int basis, Extremierungszeile* zeilen, int anzahl) {
  const NadEc1Tabellen* ec1 = Get_Nad_Ec1_Tabellen();
  // Does nothing without rows or without the EC1 tables. Only variable and restraint actions are
  // touched.
  if (zeilen == nullptr || ec1 == nullptr) return;
  for (int i = 0; i < anzahl; ++i) {
    const EinwirkungAuswahl* e = Einwirkung_Der_Zeile(basis, zeilen[i].objekt);
    if (e == nullptr || (e->art != EA_VERAENDERLICH && e->art != EA_ZWANG)) continue;
    // Category 7 of the selection reads switch b, and any other category reads switch a. A switch
    // value of 2 copies ψ accompanying into ψ leading, so 0.7/0.5 becomes 0.5/0.5.
    const int schalter = e->kategorie == 7 ? ec1->schalter_b : ec1->schalter_a;
    if (schalter == 2) zeilen[i].psi_dom = zeilen[i].psi_sub;
  }
}
