// Design-check input file "NWIN.TMP": writer, parking of the host's models, reading back.
#include "checks/nachweis_input.h"

#include "base/working_files.h"
#include "extremes/lc_model.h"
#include "extremes/nachweis_input_reader.h"
#include "extremes/object_list.h"
#include "extremes/nw_model.h"
#include "extremes/quoted_name.h"
#include "extremes/run_file_seal.h"
#include "qwt/message_log.h"

namespace {

struct Geparkt {
  LcModel* lc = nullptr;
  NwGruppe* nw = nullptr;
  bool aktiv = false;
  NachweisInputMelder melder = nullptr;
};

Geparkt& P() {
  static Geparkt p;
  return p;
}

constexpr const char* TEXT_SCHREIBFEHLER = "Fehler beim Schreiben der Nachweis-Eingabedatei !!!";
constexpr const char* TEXT_LESEFEHLER = "Fehler beim Lesen der Nachweisinformationen !!!";

void Melden(const char* text) {
  if (P().melder != nullptr) P().melder(text);
  else PrintMessage("%s", text);
}

void Free_Nw(NwGruppe* group) {
  Free_NwGruppe_Daten(group);
  Free_NwGruppe(group);
}

int Nummer(const void* object) { return object != nullptr ? static_cast<const QWTParam*>(object)->id : 0; }

// A row or entry is written unless it names a load case the analysis does not know.
bool Durchlassen(int kind, const void* object, const NachweisLastfallQuelle* q) {
  if (kind != NW_OBJECT_LOAD_CASE || q == nullptr || q->filter == nullptr) return true;
  return q->filter(static_cast<const LcLastfall*>(object), q->user) >= 0;
}

int Aktionstyp(const LcEinwirkung* action) { return action->head.type != EINWIRKUNG_PERMANENT ? 1 : 0; }

int Gruppen_Vor(const LcModel* model, int bis) {
  int n = 0;
  for (int i = 0; i < bis; ++i) n += Count_LcLastfallgruppen(Get_LcEinwirkung(model, i));
  return n;
}

// 1-based running position of a group in LOADBOXES, 0 for none or a group outside its action.
int Gruppen_Position(const LcModel* model, const LcLastfallgruppe* group) {
  if (group == nullptr || group->action == nullptr) return 0;
  const int a = Find_Object_Index(model->actions, group->action);
  const int k = Find_LcLastfallgruppe_Index(group->action, group);
  return a < 0 || k < 0 ? 0 : Gruppen_Vor(model, a) + k + 1;
}

bool Lastfall_Zeile(FILE* f, const LcModel* model, const LcLastfall* lf) {
  if (lf == nullptr || lf->action == nullptr || Find_Object_Index(model->actions, lf->action) < 0) return false;
  const int type = lf->head.type;
  const int code = type >= 30 && type <= 55 ? type - 29 : 0;
  return std::fprintf(f, "%d %d %d %d ", lf->head.id, code, lf->action->head.id, Aktionstyp(lf->action)) >= 0 &&
         Write_Quoted_Name(f, lf->head.name) && std::fprintf(f, " %d /\n", Gruppen_Position(model, lf->group)) >= 0;
}

int Kopf_Flags(int type, bool extremierung) {
  int flags = (type & NW_KIND_MASK) != NW_KIND_LOAD_CASES ? 1 : 0;
  if (extremierung && (type & NW_FLAG_LEADING_ONLY)) flags |= 0x10;
  if (type & NW_FLAG_100) flags |= 0x100;
  if (type & NW_FLAG_200) flags |= 0x200;
  return flags;
}

bool Kopf(FILE* f, const QWTParam& head, int flags, int count) {
  return std::fprintf(f, "%d %d %d ", head.id, flags, count) >= 0 && Write_Quoted_Name(f, head.name) &&
         std::fprintf(f, " /\n") >= 0;
}

bool Extremierung_Schreiben(FILE* f, const NwExtremierung* e, const NachweisLastfallQuelle* q) {
  const int n = Count_Extremierung_Zeilen(e);
  int geschrieben = 0;
  for (int i = 0; i < n; ++i) {
    const ExtrZeile* z = Get_Extremierung_Zeile(e, i);
    if (z == nullptr) return false;
    if (Durchlassen(z->kind, z->object, q)) ++geschrieben;
  }
  if (!Kopf(f, e->head, Kopf_Flags(e->head.type, true), geschrieben)) return false;
  for (int i = 0; i < n; ++i) {
    const ExtrZeile* z = Get_Extremierung_Zeile(e, i);
    if (!Durchlassen(z->kind, z->object, q)) continue;
    if (std::fprintf(f, "%d %.4f %.4f %.4f %.4f /\n", Nummer(z->object), z->f4, z->f3, z->f2, z->f1) < 0) return false;
  }
  return true;
}

}  // namespace

void Set_Nachweis_Input_Melder(NachweisInputMelder melder) { P().melder = melder; }

int Nachweis_Models_Parked() { return P().aktiv ? 1 : 0; }

int Write_Lastkollektiv_Input(FILE* f, const NwLastkollektiv* l, const NachweisLastfallQuelle* q) {
  if (f == nullptr || l == nullptr) return 0;
  const int n = Count_Lastkollektiv_Eintraege(l);
  int geschrieben = 0;
  for (int i = 0; i < n; ++i) {
    const LkEintrag* e = Get_Lastkollektiv_Eintrag(l, i);
    if (e == nullptr) return 0;
    if (Durchlassen(e->kind, e->object, q)) ++geschrieben;
  }
  if (!Kopf(f, l->head, Kopf_Flags(l->head.type, false), geschrieben)) return 0;
  for (int i = 0; i < n; ++i) {
    const LkEintrag* e = Get_Lastkollektiv_Eintrag(l, i);
    if (!Durchlassen(e->kind, e->object, q)) continue;
    if (std::fprintf(f, "%d %.4f %.4f /\n", Nummer(e->object), e->f2, e->f1) < 0) return 0;
  }
  return std::ferror(f) ? 0 : 1;
}

int Write_Lastmodell_Input(FILE* f, const LcModel* model, const NachweisLastfallQuelle* q) {
  if (f == nullptr || model == nullptr) return 0;
  const int n = Count_LcEinwirkungen(model);
  std::fprintf(f, "\nEINWIRK\n%d /\n", n);
  for (int i = 0; i < n; ++i) {
    const LcEinwirkung* a = Get_LcEinwirkung(model, i);
    if (a == nullptr) return 0;
    if (std::fprintf(f, "%d %d 0 %d ", a->head.id, Aktionstyp(a), i + 1) < 0 || !Write_Quoted_Name(f, a->head.name) ||
        std::fprintf(f, " 1 %d %d %d %d /\n", a->kind, a->category, a->options, a->flags) < 0)
      return 0;
  }
  std::fprintf(f, "\nLOADBOXES\n%d /\n", Gruppen_Vor(model, n));
  for (int i = 0; i < n; ++i) {
    const LcEinwirkung* a = Get_LcEinwirkung(model, i);
    const int m = Count_LcLastfallgruppen(a);
    for (int k = 0; k < m; ++k) {
      const LcLastfallgruppe* g = Get_LcLastfallgruppe(a, k);
      if (g == nullptr) return 0;
      const int code = g->head.type == LASTFALLGRUPPE_EXCLUSIVE ? 1 : g->head.type == 1000 ? 2 : 0;
      // A parent of another action is no parent here.
      const int parent = g->parent != nullptr && g->parent->action == a ? Gruppen_Position(model, g->parent) : 0;
      if (std::fprintf(f, "%d %d %d %d ", code, g->value, a->head.id, parent) < 0 ||
          !Write_Quoted_Name(f, g->head.name) || std::fprintf(f, " /\n") < 0)
        return 0;
    }
  }
  if (q != nullptr) {
    std::fprintf(f, "\nLOADCASES\n%d /\n", q->count);
    for (int i = 0; i < q->count; ++i)
      if (q->get == nullptr || !Lastfall_Zeile(f, model, q->get(i, q->user))) return 0;
  } else {
    std::fprintf(f, "\nLOADCASES\n%d /\n", Count_All_Lastfaelle(model));
    for (int i = 0; i < n; ++i) {
      const LcEinwirkung* a = Get_LcEinwirkung(model, i);
      for (int k = 0; k < Count_LcLastfaelle(a); ++k)
        if (!Lastfall_Zeile(f, model, Get_LcLastfall(a, k))) return 0;
    }
  }
  return std::ferror(f) ? 0 : 1;
}

int Write_Nachweisgruppe_Input(FILE* f, const NwGruppe* group, const NachweisLastfallQuelle* q) {
  if (f == nullptr) return 0;
  std::fprintf(f, "\n#NACHWEISE\n");
  const int n = Count_NwGruppe_Nachweise(group);
  for (int i = 0; i < n; ++i) {
    const NwNachweis* check = Get_NwGruppe_Nachweis(group, i);
    if (check == nullptr) return 0;
    if (!Is_Nachweis_Active(check)) continue;
    const NachweisDaten* data = Get_Nachweis_Daten(check);
    if (data == nullptr) return 0;
    const int n_e = Count_Nachweis_Extremierungen(check);
    const int n_l = Count_Nachweis_Lastkollektive(check);
    const int n_g = Count_Nachweis_LkGruppen(check);
    if (std::fprintf(f, "%d %d %d %d 0 ", check->head.id, data->key, n_e, n_l) < 0 ||
        !Write_Quoted_Name(f, check->head.name) || std::fprintf(f, " %d /\n", n_g) < 0)
      return 0;
    for (int k = 0; k < data->n_double; ++k) std::fprintf(f, "%.4f ", data->values[k]);
    std::fprintf(f, " /\n");
    for (int k = 0; k < data->n_int; ++k) std::fprintf(f, "%d ", data->ints[k]);
    std::fprintf(f, " /\n");
    for (int k = 0; k < n_e; ++k) {
      const NwExtremierung* e = Get_Nachweis_Extremierung(check, k);
      if (e == nullptr || !Extremierung_Schreiben(f, e, q)) return 0;
    }
    if (std::ferror(f)) return 0;
    for (int k = 0; k < n_l; ++k)
      if (!Write_Lastkollektiv_Input(f, Get_Nachweis_Lastkollektiv(check, k), q)) return 0;
    for (int k = 0; k < n_g; ++k) {
      NwLkGruppe* g = Get_Nachweis_LkGruppe(check, k);
      if (g == nullptr) return 0;
      // The 1 is not read back; 0 is the group type of a plain list of load collectives.
      const int m = Count_LkGruppe_Lastkollektive(g);
      if (std::fprintf(f, "%d 1 0 ", g->head.id) < 0 || !Write_Quoted_Name(f, g->head.name) ||
          std::fprintf(f, " /\n%d /\n", m) < 0)
        return 0;
      for (int j = 0; j < m; ++j)
        if (!Write_Lastkollektiv_Input(f, Get_LkGruppe_Lastkollektiv(g, j), q)) return 0;
    }
  }
  std::fprintf(f, "0 /\n");
  return std::ferror(f) ? 0 : 1;
}

int Restore_Nachweis_Models(const char* name) {
  Geparkt& p = P();
  const int war = p.aktiv ? 1 : 0;
  if (p.aktiv) {
    Free_LcModel(LcModel_Current);
    Free_Nw(NwGruppe_Current);
    LcModel_Current = p.lc;
    NwGruppe_Current = p.nw;
    p.lc = nullptr;
    p.nw = nullptr;
    p.aktiv = false;
  }
  if (name != nullptr) Remove_Prefixed_File(name);
  return war;
}

int Write_Nachweis_Input(const char* name, const NachweisLastfallQuelle* quelle, NachweisInputZusatz zusatz) {
  Geparkt& p = P();
  if (p.aktiv) Restore_Nachweis_Models(name);
  p.lc = LcModel_Current;
  p.nw = NwGruppe_Current;
  LcModel_Current = nullptr;
  NwGruppe_Current = nullptr;
  p.aktiv = true;
  New_Run_File_Stamp();
  if (name == nullptr) return 1;
  // A file of an earlier run that cannot be removed would be read as this run's input.
  Remove_Prefixed_File(name);
  FILE* f = Open_Prefixed_File(name, "w+");
  bool ok = f != nullptr && Write_Lastmodell_Input(f, p.lc, quelle) && Write_Nachweisgruppe_Input(f, p.nw, quelle) &&
            (zusatz == nullptr || zusatz(f)) && Write_Text_Seal(f);
  if (f != nullptr && Close_Owned_File(f) != 0) ok = false;
  if (ok) return 1;
  Restore_Nachweis_Models(name);
  Melden(TEXT_SCHREIBFEHLER);
  return 0;
}

namespace {

// Opens the file and checks its seal; null after the messages when it is refused.
FILE* Oeffnen_Geprueft(const char* name) {
  FILE* f = name != nullptr ? Open_Prefixed_File(name, "r") : nullptr;
  if (f == nullptr) return nullptr;
  const RunFileSeal seal = Check_Text_Seal(f);
  if (seal == SEAL_OK) return f;
  Close_Owned_File(f);
  Report_Refused_Run_File(name, seal);
  return nullptr;
}

}  // namespace

int Read_Nachweis_Input_Lastmodell(const char* name) {
  // Whatever happens, no model of an earlier read stays current.
  Free_LcModel(LcModel_Current);
  LcModel_Current = nullptr;
  FILE* f = Oeffnen_Geprueft(name);
  const int ok = f != nullptr && Read_LcModel_Input(f, &LcModel_Current);
  if (f != nullptr) Close_Owned_File(f);
  if (!ok) Melden(TEXT_LESEFEHLER);
  return ok;
}

int Read_Nachweis_Input(const char* name, NachweisParam_Lookup lookup, const int* arten, int n_arten) {
  Free_Nw(NwGruppe_Current);
  NwGruppe_Current = nullptr;
  FILE* f = Oeffnen_Geprueft(name);
  const int ok = f != nullptr && Read_Nachweise_Input(f, LcModel_Current, &NwGruppe_Current, lookup, "#NACHWEISE",
                                                      arten, n_arten, NACHWEIS_INPUT_SELECT_ALL);
  // Closed here, so that the restore can remove the file.
  if (f != nullptr) Close_Owned_File(f);
  if (!ok) Melden(TEXT_LESEFEHLER);
  return ok;
}

void Reset_Nachweis_Input() {
  Geparkt& p = P();
  Free_LcModel(p.lc);
  Free_Nw(p.nw);
  p = Geparkt{};
}
