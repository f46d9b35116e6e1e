// Exchange between the calculation models and the input side.
#include "checks/nachweis_austausch.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/memory_stream.h"
#include "base/text_scanner.h"
#include "base/txb_block.h"
#include "base/working_files.h"
#include "checks/block_name.h"
#include "extremes/lk_gruppe100.h"
#include "checks/einwirkungen.h"
#include "checks/nachweis_def.h"
#include "checks/nachweis_manager.h"
#include "extremes/check_data_type.h"
#include "extremes/lc_model.h"
#include "extremes/nachweis_daten.h"
#include "extremes/nw_gruppe_daten.h"
#include "extremes/nw_model.h"
#include "extremes/run_file_seal.h"
#include "qwt/message_log.h"
#include "standards/nachweis_faktortabellen.h"
#include "checks/state_block.h"

namespace {

constexpr int NW_FLAG_STANDARD_REGEL = 0x20000;  // extremisation of a standard rule
constexpr int BLOCK_VERSION = 5;
constexpr int KOLLEKTIV_START = 1000001;

checks_state::Austausch& Z() { return Checks_State.Austausch; }

// Number of a row's or entry's object in the block.
int Objekt_Nummer(int kind, const void* object) {
  if (object == nullptr) return 0;
  if (kind == NW_OBJECT_ACTION) return static_cast<const LcEinwirkung*>(object)->head.id;
  if (kind == NW_OBJECT_LOAD_CASE) {
    const auto* lf = static_cast<const LcLastfall*>(object);
    return Is_Imperfektion_Lastfall(lf) ? -Get_Imperfektion_Number(lf) : lf->head.id;
  }
  return 0;
}

void* Objekt_Suchen(int kind, int nummer) {
  if (kind == NW_OBJECT_ACTION) return Find_LcEinwirkung(LcModel_Current, nummer);
  return Find_LcLastfall(LcModel_Current, nummer < 0 ? IMPERFEKTION_OFFSET - nummer : nummer);
}

// Special-load and earthquake marks of the object's action (for a load case: its action's).
int Sonder_Flags(int kind, const void* object) {
  const LcEinwirkung* a = kind == NW_OBJECT_ACTION ? static_cast<const LcEinwirkung*>(object)
                                                   : static_cast<const LcLastfall*>(object)->action;
  if (a == nullptr) return 0;
  return a->kind == 6 ? NW_FLAG_100 : a->kind == 7 ? NW_FLAG_200 : 0;
}

const NwParameterBlock* Block_Von(const NachweisDaten* d) { return d != nullptr ? d->block : nullptr; }

int Anzahl_Generierungen(const NwNachweis* n) {
  int g = 0;
  for (int i = 0; i < Count_Nachweis_LkGruppen(n); ++i) {
    const NwLkGruppe* lg = Get_Nachweis_LkGruppe(n, i);
    if (lg != nullptr && lg->type_number == 100 && lg->type_data != nullptr) ++g;
  }
  return g;
}

void Einstellungen_Schreiben(FILE* f, const NwGruppe* g) {
  const auto* p = g != nullptr && g->type_ops == Get_NwGruppe_TypeOps() ? static_cast<const NwGruppeParameter*>(g->type_data)
                                                                       : nullptr;
  if (p == nullptr) {
    std::fprintf(f, "Snow: %d\n", Get_Nachweis_Snow_Flag() ? 1 : 0);
    return;
  }
  std::fprintf(f, "Snow: %d\n", p->snow);
  std::fprintf(f, "Para: %d %d %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", p->para_int[0], p->para_int[1], p->para[0],
               p->para[1], p->para[2], p->para[3], p->para[4], p->para[5], p->para[6], p->para[7]);
  std::fprintf(f, "Holz: %d %d %d %d %.2f %.2f %.2f %.2f", p->holz_int[0], p->holz_int[1], p->holz_int[2],
               p->holz_int[3], p->holz[0], p->holz[1], p->holz[2], p->holz[3]);
  for (int k = 4; k < 9; ++k) std::fprintf(f, " %.2f", p->holz[k]);
  std::fprintf(f, "\nmore: %d %.0f %.0f %.0f %.0f %.0f %.0f\n", p->more_int, p->more[0], p->more[1], p->more[2],
               p->more[3], p->more[4], p->more[5]);
}

void Einstellungen_Lesen(FILE* f, NwGruppe* g, int version) {
  std::string rest;
  if (!Read_Keyword_Rest(f, "Snow:", rest)) return;
  BlockZeile s{rest.c_str()};
  int snow = 0;
  s.Ints(&snow, 1);
  Set_Nachweis_Snow_Flag(snow != 0 ? 1 : 0);
  auto* p = g->type_ops == Get_NwGruppe_TypeOps() ? static_cast<NwGruppeParameter*>(g->type_data) : nullptr;
  if (p == nullptr) return;
  NwGruppeParameter neu = *p;
  bool ok = Read_Keyword_Rest(f, "Para:", rest);
  if (ok) {
    BlockZeile z{rest.c_str()};
    ok = z.Ints(neu.para_int, 2) == 2;
    for (int k = 0; ok && k < 8; ++k) ok = z.Double(&neu.para[k]);
  }
  if (ok && version >= 4) {
    ok = Read_Keyword_Rest(f, "Holz:", rest);
    if (ok) {
      BlockZeile z{rest.c_str()};
      ok = z.Ints(neu.holz_int, 4) == 4;
      for (int k = 0; ok && k < 9; ++k) ok = z.Double(&neu.holz[k]);
    }
    if (ok) ok = Read_Keyword_Rest(f, "more:", rest);
    if (ok) {
      BlockZeile z{rest.c_str()};
      ok = z.Ints(&neu.more_int, 1) == 1;
      for (int k = 0; ok && k < 6; ++k) ok = z.Double(&neu.more[k]);
    }
  }
  *p = ok ? neu : NW_GRUPPE_DEFAULTS;
  p->snow = snow;
}

bool Ints(FILE* f, int* w, int n) {
  for (int i = 0; i < n; ++i)
    if (std::fscanf(f, "%d", &w[i]) != 1) return false;
  return true;
}

bool Name_Lesen(FILE* f, char* name, int size) {
  if (!Read_Block_Name(f, name, size)) return false;
  Trim_Text(name, 2);
  return true;
}

struct Lesezaehler {
  int check = 0;
  int extremisation = 0;
  int collective = KOLLEKTIV_START;
};

bool Nachweis_Lesen(FILE* f, NwGruppe* grp, int version, Lesezaehler& c) {
  int w[9];
  char name[NAME_LIMIT + 1];
  if (!Ints(f, w, 9) || w[3] < 0 || w[4] < 0 || w[5] < 0 || !Name_Lesen(f, name, sizeof name)) {
    PrintMessage("Lesefehler: Nachweis %d.", w[0]);
    return false;
  }
  const int nummer = w[0], key = w[1], n_e = w[3], n_l = w[4], n_g = w[5];
  const int flags = (n_e > 0 ? NACHWEIS_USES_EXTREMIERUNGEN : 0) | (n_l > 0 ? NACHWEIS_USES_LASTKOLLEKTIVE : 0) |
                    (n_g > 0 ? NACHWEIS_USES_LKGRUPPEN : 0) | (w[2] == 0 ? NACHWEIS_INACTIVE : 0);
  NwNachweis* n = Add_NwGruppe_New_Nachweis(grp, flags, nummer, ++c.check, name, key, nullptr);
  NachweisDaten* d = Get_Nachweis_Daten(n);
  if (n == nullptr || d == nullptr) {
    PrintMessage("Interner Fehler: Nachweis %d.", nummer);
    return false;
  }
  for (int k = 0; k < 3; ++k) {  // the object lists are not used on this side
    int m = 0;
    if (std::fscanf(f, "%d", &m) != 1 || m < 0) return false;
    for (int i = 0; i < m; ++i)
      if (std::fscanf(f, "%*d") == EOF) return false;
  }
  int n_opt = 0;
  if (std::fscanf(f, "%d", &n_opt) != 1 || n_opt < 0) return false;
  int werte[EINGABE_NACHWEIS_OPTIONEN] = {};
  for (int k = 0; k < n_opt; ++k) {
    int v = 0;
    if (std::fscanf(f, "%d", &v) != 1) return false;
    if (k < EINGABE_NACHWEIS_OPTIONEN) werte[k] = v;
  }
  Sort_Nachweisoptionen_By_Index(key, werte, n_opt < EINGABE_NACHWEIS_OPTIONEN ? n_opt : EINGABE_NACHWEIS_OPTIONEN,
                                 d->ints, d->n_int);
  if (d->block != nullptr) Resize_NwParameter(d->block, n_e + n_l);
  for (int j = 0; j < n_e; ++j) {
    int e[13];
    if (!Ints(f, e, 13) || e[1] < 0 || !Name_Lesen(f, name, sizeof name)) {
      PrintMessage("Lesefehler: Nachweis %d: %d. Extremierung.", nummer, j + 1);
      return false;
    }
    if (NwParameter* item = Get_NwParameter_Slot(d->block, j)) {
      item->number = e[0];
      item->first_pair = -1;
      for (int k = 0; k < NW_PARAMETER_VALUES; ++k) item->values[k] = e[3 + k];
    }
    const int kind = e[5] == 1 ? NW_KIND_LOAD_CASES : NW_KIND_ACTIONS;
    int type = kind | (e[2] == 1 ? NW_FLAG_STANDARD_REGEL : 0) | (e[3] == 4 ? NW_FLAG_LEADING_ONLY : 0);
    NwExtremierung* ex = Add_Nachweis_New_Extremierung(n, type, e[0], ++c.extremisation, name);
    if (ex == nullptr) {
      PrintMessage("Interner Fehler: Nachweis %d: Extremierung %d.", nummer, e[0]);
      return false;
    }
    ex->check = n;
    for (int r = 0; r < e[1]; ++r) {
      int obj = 0;
      double v[4];
      if (std::fscanf(f, " %d%lf%lf%lf%lf", &obj, &v[0], &v[1], &v[2], &v[3]) != 5) {
        PrintMessage("Lesefehler: Nachweis %d: Extremierung %d.", nummer, e[0]);
        return false;
      }
      void* o = Objekt_Suchen(kind, obj);
      if (o == nullptr || !Add_Extremierung_Zeile(ex, kind, o, v[3], v[2], v[1], v[0])) {
        PrintMessage("Fehler: Nachweis %d: Extremierung %d: %s %d existiert nicht.", nummer, e[0],
                     kind == NW_KIND_ACTIONS ? "Einwirkung" : "Lastfall", obj);
        return false;
      }
      ex->head.type |= Sonder_Flags(kind, o);
    }
  }
  for (int j = 0; j < n_l; ++j) {
    int l[12];
    if (!Ints(f, l, 12) || l[1] < 0 || !Name_Lesen(f, name, sizeof name)) {
      PrintMessage("Lesefehler: Nachweis %d: %d. Lastkollektiv.", nummer, j + 1);
      return false;
    }
    NwParameterPair* paare = l[1] > 0 ? Get_NwParameter_Slot_Ex(d->block, n_e + j, l[1]) : nullptr;
    if (NwParameter* item = Get_NwParameter_Slot(d->block, n_e + j)) {
      item->number = l[0];
      for (int k = 0; k < NW_PARAMETER_VALUES; ++k) item->values[k] = l[2 + k];
      if (paare == nullptr) item->first_pair = -1;
    }
    NwLastkollektiv* lk = Create_NwLastkollektiv(NW_KIND_LOAD_CASES, l[0], c.collective++, name);
    if (lk == nullptr || !Add_Nachweis_Lastkollektiv(n, lk)) {
      Free_NwLastkollektiv(lk);
      PrintMessage("Interner Fehler: Nachweis %d: Lastkollektiv %d.", nummer, l[0]);
      return false;
    }
    lk->check = n;
    for (int r = 0; r < l[1]; ++r) {
      int obj = 0, zweit = 0;
      double v[2];
      if (std::fscanf(f, " %d%d%lf%lf", &obj, &zweit, &v[0], &v[1]) != 4) {
        PrintMessage("Lesefehler: Nachweis %d: Lastkollektiv %d.", nummer, l[0]);
        return false;
      }
      if (paare != nullptr) paare[r] = {obj, zweit};
      void* o = Objekt_Suchen(NW_KIND_LOAD_CASES, obj);
      if (o == nullptr || !Add_Lastkollektiv_Eintrag(lk, NW_KIND_LOAD_CASES, o, v[1], v[0])) {
        PrintMessage("Fehler: Nachweis %d: Lastkollektiv %d: Lastfall %d existiert nicht.", nummer, l[0], obj);
        return false;
      }
      lk->head.type |= Sonder_Flags(NW_KIND_LOAD_CASES, o);
    }
  }
  for (int j = 0; j < n_g; ++j) {
    // A generation rule becomes a load-collective group of type 100; its load collectives are
    // generated when its count is asked for, from the checks read so far.
    int g[GENERIERUNG_BLOCK_INTS] = {};
    const int n_int = version >= 4 ? GENERIERUNG_BLOCK_INTS : GENERIERUNG_BLOCK_INTS - 1;
    if (!Ints(f, g, n_int) || g[2] < 0 || !Name_Lesen(f, name, sizeof name)) {
      PrintMessage("Lesefehler: Nachweis %d: %d. Lastkollektivgruppe.", nummer, j + 1);
      return false;
    }
    LkGruppe100Daten* daten = Create_LkGruppe100_Daten(g[2], 0, 0, 0);
    NwLkGruppe* lg = daten != nullptr ? Create_NwLkGruppe(0, g[0], c.collective + 1, name, LKGRUPPE100_TYPE, daten)
                                      : nullptr;
    if (lg == nullptr || !Add_Nachweis_LkGruppe(n, lg)) {
      if (lg != nullptr) Free_NwLkGruppe(lg);
      else Free_LkGruppe100_Daten(daten);
      PrintMessage("Interner Fehler: Nachweis %d: Lastkollektivgruppe %d.", nummer, g[0]);
      return false;
    }
    lg->check = n;
    daten->count = g[1];
    for (int k = 0; k < LKGRUPPE100_SETTINGS; ++k) daten->settings[k] = g[3 + k];
    bool ok = true;
    for (int k = 0; ok && k < daten->n_items; ++k) {
      LkGruppe100Item& it = daten->items[k];
      ok = std::fscanf(f, "%d%d%d%d", &it.kind, &it.number, &it.value, &it.set) == 4;
    }
    int kopf[5];
    ok = ok && Ints(f, kopf, 5) && kopf[0] >= 0 && kopf[1] >= 0 && kopf[4] >= 0 &&
         Resize_LkGruppe100_Daten(daten, daten->n_items, kopf[0], kopf[1], kopf[4]);
    const int zeilen = ok ? kopf[0] + kopf[1] + kopf[4] : 0;
    for (int k = 0; ok && k < zeilen; ++k) {
      LkGruppe100Row& z = daten->rows[k];
      ok = std::fscanf(f, " %d%d%f%f%f%f", &z.number, &z.active, &z.psi_lead, &z.psi_acc, &z.gamma_sup, &z.gamma_inf) == 6;
    }
    if (!ok) {
      PrintMessage("Lesefehler: Nachweis %d: Lastkollektivgruppe %d.", nummer, g[0]);
      return false;
    }
    daten->factor_mode = kopf[2];
    daten->basis = kopf[3];
    c.collective += Count_LkGruppe_Lastkollektive(lg);
  }
  if (version >= 5) {
    int ganz = 0;
    char* text = Read_TXB_Block(f, &ganz);
    if (!ganz) {
      Free_TXB_Text(text);
      PrintMessage("Lesefehler: Nachweis %d: Text.", nummer);
      return false;
    }
    Set_QWTParam_Text(text, &n->head);
  }
  return true;
}

void Gruppe_Freigeben(NwGruppe* g) {
  Free_NwGruppe_Daten(g);
  Free_NwGruppe(g);
}

// The check data's doubles of the replaced group, by check number.
void Doubles_Uebernehmen(NwGruppe* neu, const NwGruppe* alt) {
  for (int i = 0; i < Count_NwGruppe_Nachweise(neu); ++i) {
    NwNachweis* n = Get_NwGruppe_Nachweis(neu, i);
    NachweisDaten* d = Get_Nachweis_Daten(n);
    for (int k = 0; d != nullptr && k < Count_NwGruppe_Nachweise(alt); ++k) {
      const NwNachweis* a = Get_NwGruppe_Nachweis(alt, k);
      const NachweisDaten* ad = Get_Nachweis_Daten(a);
      if (a == nullptr || ad == nullptr || a->head.id != n->head.id) continue;
      for (int j = 0; j < d->n_double && j < ad->n_double; ++j) d->values[j] = ad->values[j];
      break;
    }
  }
}

void Fehler_Melden(const char* text) { PrintMessage("%s", text); }

// The hand-over of the load-collective groups of type 100: the current models go through the
// working file into the manager, which is refreshed (and so regenerates every rule).
int Gruppen_Uebergeben(const char* suffix) {
  FILE* f = Open_Prefixed_File(suffix, "w+");
  if (f == nullptr) return 0;
  if (!Write_Einwirk2003(f)) {
    Close_Owned_File(f);
    Remove_Prefixed_File(suffix);
    return 0;
  }
  std::rewind(f);
  Read_Einwirk_Block(f);
  if (!std::ferror(f)) Copy_Einwirkungen_Rechenmodell();
  Close_Owned_File(f);
  Remove_Prefixed_File(suffix);
  f = Open_Prefixed_File(suffix, "w+");
  if (f == nullptr) return 0;
  if (!Write_Nachweise2003(f)) {
    Close_Owned_File(f);
    return 0;
  }
  std::rewind(f);
  Read_Nachweise2003_Manager(f);
  const bool fehler = std::ferror(f) != 0;
  Close_Owned_File(f);
  if (!fehler) Update_All_Nachweise_Jump();
  return 1;
}

constexpr LkGruppe100Eingabeseite Eingabeseite{Gruppen_Uebergeben, Get_Nachweis_Generierungsregel};

}  // namespace

void Set_NachweisDefinition_Name(const char* name) { Z().def_name = name != nullptr ? name : ""; }

void Init_Nachweis_Def_Name() {
  checks_state::Austausch& z = Z();
  if (z.benannt) return;
  z.benannt = true;
  Set_Nachweis_Def_Name(z.def_name.empty() ? nullptr : z.def_name.c_str());
}

void Reset_Nachweis_Austausch() { Z() = checks_state::Austausch{}; }

int Write_Nachweise2003(FILE* f) {
  if (f == nullptr) return 0;
  const NwGruppe* grp = NwGruppe_Current;
  const int n = Count_NwGruppe_Nachweise(grp);
  std::fprintf(f, "\nNACHWEISE-2003 %d\n%d\n", n, BLOCK_VERSION);
  for (int i = 0; i < n; ++i) {
    const NwNachweis* nw = Get_NwGruppe_Nachweis(grp, i);
    const NachweisDaten* d = Get_Nachweis_Daten(nw);
    const NwParameterBlock* b = Block_Von(d);
    const int n_e = Count_Nachweis_Extremierungen(nw), n_l = Count_Nachweis_Lastkollektive(nw);
    std::fprintf(f, " %d %d %d %d %d %d 0 0 0 ", nw->head.id, nw->key, Is_Nachweis_Active(nw) ? 1 : 0, n_e, n_l,
                 Anzahl_Generierungen(nw));
    Write_Block_Name(f, nw->head.name != nullptr && nw->head.name[0] != '\0' ? nw->head.name : " ");
    std::fprintf(f, "\n 0 0 0\n");
    int werte[EINGABE_NACHWEIS_OPTIONEN] = {};
    const int k = d != nullptr ? Sort_Nachweisoptionen_By_Field(nw->key, d->ints, d->n_int, werte, EINGABE_NACHWEIS_OPTIONEN) : 0;
    std::fprintf(f, " %d\n", k);
    for (int j = 0; j < k; ++j) std::fprintf(f, "%d\n", werte[j]);
    for (int j = 0; j < n_e; ++j) {
      const NwExtremierung* e = Get_Nachweis_Extremierung(nw, j);
      const int rows = Count_Extremierung_Zeilen(e);
      const bool faelle = (e->head.type & NW_KIND_MASK) == NW_KIND_LOAD_CASES;
      const NwParameter* p = Get_NwParameter(b, j);
      int v[NW_PARAMETER_VALUES] = {(e->head.type & NW_FLAG_LEADING_ONLY) ? 4 : -1, -1, faelle ? 1 : 0, 0, -1, -1, -1, -1, 0, 0};
      if (b != nullptr && j < b->count && p->number == e->head.id) std::memcpy(v, p->values, sizeof v);
      std::fprintf(f, " %d %d %d", e->head.id, rows, (e->head.type & NW_FLAG_STANDARD_REGEL) ? 1 : 2);
      for (int x : v) std::fprintf(f, " %d", x);
      std::fprintf(f, " ");
      Write_Block_Name(f, e->head.name != nullptr && e->head.name[0] != '\0' ? e->head.name : " ");
      std::fprintf(f, "\n");
      for (int r = 0; r < rows; ++r) {
        const ExtrZeile* z = Get_Extremierung_Zeile(e, r);
        if (z == nullptr) std::fprintf(f, " 0 0 0 0 0\n");
        else std::fprintf(f, " %d %f %f %f %f\n", Objekt_Nummer(z->kind, z->object), z->f4, z->f3, z->f2, z->f1);
      }
    }
    for (int j = 0; j < n_l; ++j) {
      const NwLastkollektiv* l = Get_Nachweis_Lastkollektiv(nw, j);
      const int entries = Count_Lastkollektiv_Eintraege(l);
      const NwParameter* p = Get_NwParameter(b, n_e + j);
      const bool eigen = b != nullptr && n_e + j < b->count && p->number == l->head.id;
      int v[NW_PARAMETER_VALUES] = {-1, -1, 0, 0, -1, -1, -1, -1, 0, 0};
      if (eigen) std::memcpy(v, p->values, sizeof v);
      std::fprintf(f, " %d %d", l->head.id, entries);
      for (int x : v) std::fprintf(f, " %d", x);
      std::fprintf(f, " ");
      Write_Block_Name(f, l->head.name != nullptr && l->head.name[0] != '\0' ? l->head.name : " ");
      std::fprintf(f, "\n");
      const NwParameterPair* paare = eigen ? Get_NwParameter_Value(b, n_e + j) : nullptr;
      for (int r = 0; r < entries; ++r) {
        const LkEintrag* e = Get_Lastkollektiv_Eintrag(l, r);
        if (e == nullptr) {
          std::fprintf(f, " 0 0 0 0\n");
          continue;
        }
        const int nr = Objekt_Nummer(e->kind, e->object);
        const bool paar = paare != nullptr && p->first_pair + r < b->value_count && paare[r].number == nr;
        std::fprintf(f, " %d %d %f %f\n", nr, paar ? paare[r].value : 1, e->f2, e->f1);
      }
    }
    for (int j = 0; j < Count_Nachweis_LkGruppen(nw); ++j) {
      const NwLkGruppe* lg = Get_Nachweis_LkGruppe(nw, j);
      if (lg == nullptr || lg->type_number != LKGRUPPE100_TYPE || lg->type_data == nullptr) continue;
      const auto* daten = static_cast<const LkGruppe100Daten*>(lg->type_data);
      std::fprintf(f, "%d %d %d", lg->head.id, daten->count, daten->n_items);
      for (int x : daten->settings) std::fprintf(f, " %d", x);
      std::fprintf(f, " ");
      Write_Block_Name(f, lg->head.name != nullptr && lg->head.name[0] != '\0' ? lg->head.name : " ");
      std::fprintf(f, "\n");
      for (int k = 0; k < daten->n_items; ++k)
        std::fprintf(f, "%d %d %d %d\n", daten->items[k].kind, daten->items[k].number, daten->items[k].value,
                     daten->items[k].set);
      std::fprintf(f, "%d %d %d %d %d\n", daten->n_rows[0], daten->n_rows[1], daten->factor_mode, daten->basis,
                   daten->n_rows[2]);
      const int zeilen = daten->n_rows[0] + daten->n_rows[1] + daten->n_rows[2];
      for (int k = 0; k < zeilen; ++k) {
        const LkGruppe100Row& z = daten->rows[k];
        std::fprintf(f, "%d %d %.4f %.4f %.4f %.4f\n", z.number, z.active, z.psi_lead, z.psi_acc, z.gamma_sup,
                     z.gamma_inf);
      }
    }
    Write_TXB_Block(f, nw->head.text);
  }
  Einstellungen_Schreiben(f, grp);
  return std::ferror(f) ? 0 : 1;
}

int Read_Nachweise2003(FILE* f) {
  if (f == nullptr) return 0;
  Set_LkGruppe100_Eingabeseite(&Eingabeseite);
  NwGruppe* alt = NwGruppe_Current;
  NwGruppe* neu = Create_NwGruppe();
  if (neu == nullptr) return 0;
  // The new group is current while it is read: the generated combinations of its groups are
  // made from it.
  NwGruppe_Current = neu;
  int anzahl = 0, version = 0;
  bool ok = Find_Keyword_Line("NACHWEISE-2003", f, &anzahl) && std::fscanf(f, "%d", &version) == 1 && version >= 3 &&
            version <= BLOCK_VERSION;
  Lesezaehler c;
  for (int i = 0; ok && i < anzahl; ++i) ok = Nachweis_Lesen(f, neu, version, c);
  if (!ok) {
    Gruppe_Freigeben(neu);
    NwGruppe_Current = alt;
    return 0;
  }
  Einstellungen_Lesen(f, neu, version);
  Doubles_Uebernehmen(neu, alt);
  Gruppe_Freigeben(alt);
  return 1;
}

int Exchange_Einwirk_Nachweise() {
  Register_Nachweis_Manager();
  Init_Nachweis_Def_Name();
  if (!Read_Nachweis_Def()) {
    PrintMessage("Die Nachweistypen der Datei %s fehlen: die Nachweise werden nicht ausgetauscht.", Get_Nachweis_Def_Name());
    return 0;
  }
  // A check whose type the definition file lacks would be dropped by the manager without a word.
  const NwGruppe* vorher = NwGruppe_Current;
  int aktiv = 0;
  for (int i = 0; i < Count_NwGruppe_Nachweise(vorher); ++i) {
    const NwNachweis* n = Get_NwGruppe_Nachweis(vorher, i);
    if (Find_NachweisDef(n->key) == nullptr) {
      PrintMessage("Der Nachweistyp %d des Nachweises %d fehlt in der Datei %s.", n->key, n->head.id, Get_Nachweis_Def_Name());
      return 0;
    }
    ++aktiv;
  }
  char name[FILE_NAME_LIMIT + 1];
  if (Copy_Prefixed_Name(name, AUSTAUSCH_DATEI, sizeof name) == nullptr) return 0;
  // The blocks never leave the process: each passes through a stream in memory of its own,
  // written, sealed and read back as through a fresh "TAVN.TMP", with nothing made on disk.
  FILE* f = nullptr;
  auto entfernen = [&]() {
    if (f != nullptr) Close_Owned_File(f);
    f = nullptr;
  };
  // Writes a block with the seal of the run's files into a new stream; false (the failure
  // reported) on any error.
  auto schreiben = [&](int (*schreiber)(FILE*), const char* fehler) {
    entfernen();
    f = Open_Memory_Stream();
    if (f != nullptr && schreiber(f) && Write_Text_Seal(f)) return true;
    entfernen();
    Fehler_Melden(fehler);
    return false;
  };
  // The block read back is the one written, whole. The stream is at its start afterwards.
  auto versiegelt = [&]() {
    const RunFileSeal seal = Check_Text_Seal(f);
    if (seal == SEAL_OK) return true;
    Report_Refused_Run_File(name, seal);
    entfernen();
    return false;
  };
  if (!schreiben(Write_Einwirk2003, "Fehler beim Schreiben der Einwirkungen f\x81r die Nachweise.") || !versiegelt())
    return 0;
  Read_Einwirk_Block(f);
  Copy_Einwirkungen_Rechenmodell();

  if (!schreiben(Write_Nachweise2003, "Fehler beim Schreiben der Nachweise.") || !versiegelt()) return 0;
  Read_Nachweise2003_Manager(f);
  Update_All_Nachweise_Jump();

  if (!schreiben(Write_Nachweise2003_Manager, "Fehler beim Schreiben der Nachweise.") || !versiegelt()) return 0;
  const int gelesen = Read_Nachweise2003(f);
  entfernen();
  if (!gelesen) {
    Fehler_Melden("Die Nachweise konnten nach dem Austausch nicht gelesen werden.");
    return 0;
  }
  if (Count_NwGruppe_Nachweise(NwGruppe_Current) != aktiv) {
    Fehler_Melden("Beim Austausch der Nachweise ist ein Nachweis verloren gegangen.");
    return 0;
  }
  return 1;
}
