// Design-check input file "NWIN.TMP": writer, parking of the host's models, reading back.
#include "checks/nachweis_input.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <initializer_list>
#include <system_error>
#include <string>
#include <vector>

#include "checks/holz_optionen.h"

#include "base/memory_run_files.h"
#include "extremes/lc_model.h"
#include "extremes/nachweis_input_reader.h"
#include "extremes/object_list.h"
#include "extremes/nw_model.h"
#include "extremes/quoted_name.h"
#include "extremes/run_file_seal.h"
#include "qwt/message_log.h"
#include "text/cp850.h"
#include "checks/state_block.h"

namespace {

using checks_state::Geparkt;

Geparkt& P() { return Checks_State.Geparkt; }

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

// A name of the models between quotes. A name holding a line end cannot stand in the file (a
// line would end inside it): it is refused with a message naming it, and the write fails.
// "%.4f" of the value appended to the line (to_chars with a precision writes what printf writes).
void Wert_Anhaengen(std::string& zeile, double wert) {
  char zahl[64];
  const auto r = std::to_chars(zahl, zahl + sizeof zahl, wert, std::chars_format::fixed, 4);
  if (r.ec == std::errc{}) {
    zeile.append(zahl, r.ptr);
    return;
  }
  const int laenge = std::snprintf(nullptr, 0, "%.4f", wert);
  std::string lang(static_cast<std::size_t>(std::max(laenge, 0)) + 1, '\0');
  std::snprintf(lang.data(), lang.size(), "%.4f", wert);
  zeile.append(lang.c_str());
}

bool Zeile_Schreiben(FILE* f, const std::string& zeile) {
  return std::fwrite(zeile.data(), 1, zeile.size(), f) == zeile.size();
}

// The values "%.4f " and the closing " /" of a line, formatted into one buffer and written at
// once.
void Werte_Zeile(FILE* f, const double* werte, int n) {
  std::string zeile;
  for (int k = 0; k < n; ++k) {
    Wert_Anhaengen(zeile, werte[k]);
    zeile += ' ';
  }
  zeile += " /\n";
  Zeile_Schreiben(f, zeile);
}

// The line "<vorn><nummer> %.4f … /" of an object's factors, written at once; false when the
// write failed.
bool Nummer_Zeile(FILE* f, const char* vorn, int nummer, std::initializer_list<double> werte) {
  std::string zeile = vorn;
  char zahl[16];
  zeile.append(zahl, std::to_chars(zahl, zahl + sizeof zahl, nummer).ptr);
  for (const double w : werte) {
    zeile += ' ';
    Wert_Anhaengen(zeile, w);
  }
  zeile += " /\n";
  return Zeile_Schreiben(f, zeile);
}

// The integers "%d " and the closing " /" of a line, written at once.
void Ganzzahl_Zeile(FILE* f, const int* werte, int n) {
  std::string zeile;
  char zahl[16];
  for (int k = 0; k < n; ++k) {
    zeile.append(zahl, std::to_chars(zahl, zahl + sizeof zahl, werte[k]).ptr);
    zeile += ' ';
  }
  zeile += " /\n";
  Zeile_Schreiben(f, zeile);
}

bool Name_Schreiben(FILE* f, const char* name) {
  if (Has_Line_End(name)) {
    std::string gezeigt(name);
    std::replace(gezeigt.begin(), gezeigt.end(), '\n', '|');
    std::replace(gezeigt.begin(), gezeigt.end(), '\r', '|');
    Melden(("Der Name \"" + gezeigt + "\" enthält ein Zeilenende und kann nicht in die Nachweis-Eingabedatei "
            "geschrieben werden."_cp).c_str());
    return false;
  }
  return Write_Quoted_Name(f, name) != 0;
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
         Name_Schreiben(f, lf->head.name) && std::fprintf(f, " %d /\n", Gruppen_Position(model, lf->group)) >= 0;
}

int Kopf_Flags(int type, bool extremierung) {
  int flags = (type & NW_KIND_MASK) != NW_KIND_LOAD_CASES ? 1 : 0;
  if (extremierung && (type & NW_FLAG_LEADING_ONLY)) flags |= 0x10;
  if (type & NW_FLAG_100) flags |= 0x100;
  if (type & NW_FLAG_200) flags |= 0x200;
  return flags;
}

bool Kopf(FILE* f, const QWTParam& head, int flags, int count) {
  return std::fprintf(f, "%d %d %d ", head.id, flags, count) >= 0 && Name_Schreiben(f, head.name) &&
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
    if (!Nummer_Zeile(f, "", Nummer(z->object), {z->f4, z->f3, z->f2, z->f1})) return false;
  }
  return true;
}

// ---- Timber forms of the options (checks/holz_optionen.h) ----------------------------------

const LcEinwirkung* Einwirkung_Der_Zeile(int kind, const void* object) {
  if (object == nullptr) return nullptr;
  if (kind == NW_OBJECT_ACTION) return static_cast<const LcEinwirkung*>(object);
  return static_cast<const LcLastfall*>(object)->action;
}

bool Kopf_Option(FILE* f, const QWTParam& head, int flags, int count, int option) {
  return std::fprintf(f, "%d %d %d ", head.id, flags, count) >= 0 && Name_Schreiben(f, head.name) &&
         std::fprintf(f, " %d /\n", option) >= 0;
}

// Rows of an extremisation that pass the filter, with the factors (f4, f3, f2, f1) a form gives.
using Faktoren = void (*)(const ExtrZeile& z, const LcEinwirkung* a, const HolzBemessungsWerte& w, double out[4],
                          bool& null_zeile);

struct Unterform {
  const char* kopf;  // printf head with the number, flags, row count (and the title's values)
  int teil;          // value set int (0: the kmod values)
  Faktoren faktoren;
};

int Zeilen_Zahl(const NwExtremierung* e, const NachweisLastfallQuelle* q) {
  int n = 0;
  for (int i = 0; i < Count_Extremierung_Zeilen(e); ++i) {
    const ExtrZeile* z = Get_Extremierung_Zeile(e, i);
    if (z != nullptr && Durchlassen(z->kind, z->object, q)) ++n;
  }
  return n;
}

void Unter_Zeilen(FILE* f, const NwExtremierung* e, const NachweisLastfallQuelle* q, const HolzBemessungsWerte& w,
                  Faktoren fk) {
  for (int i = 0; i < Count_Extremierung_Zeilen(e); ++i) {
    const ExtrZeile* z = Get_Extremierung_Zeile(e, i);
    if (z == nullptr || !Durchlassen(z->kind, z->object, q)) continue;
    double v[4] = {z->f4, z->f3, z->f2, z->f1};
    bool null_zeile = false;
    fk(*z, Einwirkung_Der_Zeile(z->kind, z->object), w, v, null_zeile);
    if (null_zeile) std::fprintf(f, "  %d 0.0 0.0 0.0 0.0 /\n", Nummer(z->object));
    else Nummer_Zeile(f, "  ", Nummer(z->object), {v[0], v[1], v[2], v[3]});
  }
}

void Eigene_Zeilen(FILE* f, const NwExtremierung* e, const NachweisLastfallQuelle* q) {
  for (int i = 0; i < Count_Extremierung_Zeilen(e); ++i) {
    const ExtrZeile* z = Get_Extremierung_Zeile(e, i);
    if (z == nullptr || !Durchlassen(z->kind, z->object, q)) continue;
    Nummer_Zeile(f, "", Nummer(z->object), {z->f4, z->f3, z->f2, z->f1});
  }
}

bool Staendig(const LcEinwirkung* a) { return a != nullptr && a->kind == 1; }

// Creep: γ × (1 + kdef).
void Kriechen(const ExtrZeile&, const LcEinwirkung*, const HolzBemessungsWerte& w, double v[4], bool&) {
  v[2] *= 1.0 + w.kdef;
  v[3] *= 1.0 + w.kdef;
}
void Teil_A_122(const ExtrZeile&, const LcEinwirkung* a, const HolzBemessungsWerte&, double[4], bool& null_zeile) {
  null_zeile = Staendig(a);
}
void Plain(const ExtrZeile&, const LcEinwirkung*, const HolzBemessungsWerte&, double[4], bool&) {}
// The creep share P = kdef × ψ2 (kdef for an action without ψ2).
double Anteil(const LcEinwirkung* a, const HolzBemessungsWerte& w, const double* tabelle) {
  const double psi2 = Holz_Psi2(tabelle, a);
  return psi2 >= 0.0 ? w.kdef * psi2 : w.kdef;
}
void Teil_B_122(const ExtrZeile&, const LcEinwirkung* a, const HolzBemessungsWerte& w, double v[4], bool&) {
  if (Staendig(a)) {
    v[0] = v[1] = w.kdef;
    return;
  }
  const double p = Anteil(a, w, Psi2_Tabelle_DIN());
  v[0] += p;
  v[1] += p;
}
void Teil_B_222(const ExtrZeile&, const LcEinwirkung* a, const HolzBemessungsWerte& w, double v[4], bool&) {
  if (Staendig(a)) {
    v[0] = v[1] = 1.0 + w.kdef;
    return;
  }
  const double p = Anteil(a, w, Psi2_Tabelle_EC());
  v[0] = 1.0 + p;
  v[1] += p;
}
void Teil_C_222(const ExtrZeile& z, const LcEinwirkung* a, const HolzBemessungsWerte& w, double v[4], bool& n) {
  if ((w.modus & 0xFFFF) == 1) {
    Teil_B_222(z, a, w, v, n);
    return;
  }
  const double psi2 = Staendig(a) ? -1.0 : Holz_Psi2(Psi2_Tabelle_EC(), a);
  v[0] = v[1] = psi2 >= 0.0 ? psi2 : 1.0;
  v[2] *= 1.0 + w.kdef;
  v[3] *= 1.0 + w.kdef;
}

// The timber form of an extremisation; false for a write error. `geschrieben` false: the key has
// no special form (or no kmod case exists) and the plain form is to be written.
bool Extremierung_Holz(FILE* f, const NwExtremierung* e, const NachweisLastfallQuelle* q, int key,
                       const HolzBemessungsWerte& w, const NachweisDaten* d, bool& geschrieben) {
  geschrieben = false;
  const int flags = Kopf_Flags(e->head.type, true);
  const int n = Zeilen_Zahl(e, q);
  auto rahmen = [&](int teile) {
    geschrieben = true;
    return Kopf_Option(f, e->head, flags, n, 2) && std::fprintf(f, "  %d / \n", teile) >= 0;
  };
  auto teil = [&](int nummer, const char* titel, int wert, Faktoren fk) {
    std::fprintf(f, "  %d %d %d '%s' 1 /\n  1 0 0   %d \n", nummer, flags, n, titel, wert);
    Unter_Zeilen(f, e, q, w, fk);
  };
  auto schluss = [&]() {
    std::fprintf(f, "/ #EOF\n");
    Eigene_Zeilen(f, e, q);
    return std::ferror(f) == 0;
  };
  if (key == 123) {
    if (!rahmen(1)) return false;
    char titel[32];
    std::snprintf(titel, sizeof titel, "kdef=%.2f", w.kdef);
    teil(1, titel, 1, Kriechen);
    return schluss();
  }
  if (key == 122) {
    if (!rahmen(2)) return false;
    teil(1, "Teil A: wQ,inst < wA,req", 1, Teil_A_122);
    teil(2, "Teil B: wfin - wG,inst < wB,req", 2, Teil_B_122);
    return schluss();
  }
  if (key == 222) {
    bool an[3] = {false, true, true};
    if (d != nullptr && d->n_int >= 4)
      for (int k = 0; k < 3; ++k) an[k] = d->ints[k] != 0;
    const char* titel[3] = {"Teil A: winst", "Teil B: wfin", "Teil C: wnet,fin"};
    const Faktoren fk[3] = {Plain, Teil_B_222, Teil_C_222};
    const int teile = an[0] + an[1] + an[2];
    if (!rahmen(teile)) return false;
    int nummer = 0;
    for (int k = 0; k < 3; ++k)
      if (an[k]) teil(++nummer, titel[k], k + 1, fk[k]);
    return schluss();
  }
  if (key == 121 || key == 124 || key == 221 || key == 224) {
    struct Fall {
      double kmod, g1, g2;
    };
    std::vector<Fall> faelle;
    for (int k = 0; k < w.fallzahl; ++k) {
      Fall c{};
      if (Get_Kmod_Fall(key, e, k, &c.kmod, &c.g1, &c.g2, q, &w) == 1) faelle.push_back(c);
    }
    if (faelle.empty()) return true;
    const bool alle = key == 124 || key == 224 || (e->head.type & (NW_FLAG_100 | NW_FLAG_200));
    if (!rahmen(static_cast<int>(faelle.size()))) return false;
    for (std::size_t c = 0; c < faelle.size(); ++c) {
      const double grenze = alle ? 1e30 : faelle[c].kmod;
      auto passt = [&](const ExtrZeile* z) {
        const LcEinwirkung* a = Einwirkung_Der_Zeile(z->kind, z->object);
        return a != nullptr && Durchlassen(z->kind, z->object, q) && Holz_Kmod(&w, a) <= grenze + 0.001;
      };
      int m = 0;
      for (int i = 0; i < Count_Extremierung_Zeilen(e); ++i) {
        const ExtrZeile* z = Get_Extremierung_Zeile(e, i);
        if (z != nullptr && passt(z)) ++m;
      }
      const int nr = static_cast<int>(c) + 1;
      std::fprintf(f, "  %d %d %d 'Fall %d (kmod=%.2f)' 1 /\n  0 3 0 %.4lf %.4lf %.4lf \n", nr, flags, m, nr,
                   faelle[c].kmod, faelle[c].g1, faelle[c].kmod, faelle[c].g2);
      for (int i = 0; i < Count_Extremierung_Zeilen(e); ++i) {
        const ExtrZeile* z = Get_Extremierung_Zeile(e, i);
        if (z == nullptr || !passt(z)) continue;
        Nummer_Zeile(f, "  ", Nummer(z->object), {z->f4, z->f3, z->f2, z->f1});
      }
    }
    return schluss();
  }
  return true;
}

// The timber form of a load collective; `geschrieben` false: the plain form applies.
bool Lastkollektiv_Holz(FILE* f, const NwLastkollektiv* l, const NachweisLastfallQuelle* q, int key,
                        const HolzBemessungsWerte& w, bool& geschrieben) {
  geschrieben = false;
  const bool wert = key == 121 || key == 125 || key == 221 || key == 225 || key == 124 || key == 224;
  const bool kriechen = key == 222 && (w.modus & HOLZ_MODUS_LK_KRIECHEN);
  if (!wert && !kriechen) return true;
  const int n = Count_Lastkollektiv_Eintraege(l);
  int m = 0;
  double kmod = 0.0;
  for (int i = 0; i < n; ++i) {
    const LkEintrag* e = Get_Lastkollektiv_Eintrag(l, i);
    if (e == nullptr) return false;
    if (!Durchlassen(e->kind, e->object, q)) continue;
    ++m;
    if (const LcEinwirkung* a = Einwirkung_Der_Zeile(e->kind, e->object)) kmod = std::max(kmod, Holz_Kmod(&w, a));
  }
  geschrieben = true;
  if (!Kopf_Option(f, l->head, Kopf_Flags(l->head.type, false), m, 1)) return false;
  if (kriechen) {
    std::fprintf(f, "  1 0 0   2 \n/ #EOF\n");
    for (int i = 0; i < n; ++i) {
      const LkEintrag* e = Get_Lastkollektiv_Eintrag(l, i);
      if (!Durchlassen(e->kind, e->object, q)) continue;
      const LcEinwirkung* a = Einwirkung_Der_Zeile(e->kind, e->object);
      const double psi2 = Holz_Psi2(Psi2_Tabelle_EC(), a);
      const double g = Staendig(a) ? 1.0 + w.kdef : psi2 >= 0.0 ? psi2 * w.kdef + e->f2 : w.kdef + e->f2;
      std::fprintf(f, "  %d %.4lf %.4lf /\n", Nummer(e->object), g, e->f1);
    }
    return std::ferror(f) == 0;
  }
  int s = HOLZ_GRUND;
  if (key == 124 || key == 224) s = HOLZ_BRAND;
  else if (l->head.type & NW_FLAG_100) s = HOLZ_AUSSERGEWOEHNLICH;
  else if (l->head.type & NW_FLAG_200) s = HOLZ_ERDBEBEN;
  if (s != HOLZ_GRUND) kmod = w.kmod_situation[s];
  std::fprintf(f, "0 3 0 %.4lf %.4lf %.4lf \n/ #EOF\n", w.gamma_m1[s], kmod, w.gamma_m2[s]);
  for (int i = 0; i < n; ++i) {
    const LkEintrag* e = Get_Lastkollektiv_Eintrag(l, i);
    if (!Durchlassen(e->kind, e->object, q)) continue;
    Nummer_Zeile(f, "", Nummer(e->object), {e->f2, e->f1});
  }
  return std::ferror(f) == 0;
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
    if (!Nummer_Zeile(f, "", Nummer(e->object), {e->f2, e->f1})) return 0;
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
    if (std::fprintf(f, "%d %d 0 %d ", a->head.id, Aktionstyp(a), i + 1) < 0 || !Name_Schreiben(f, a->head.name) ||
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
          !Name_Schreiben(f, g->head.name) || std::fprintf(f, " /\n") < 0)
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
  return Write_Nachweisgruppe_Input(f, group, q, nullptr);
}

int Write_Nachweisgruppe_Input(FILE* f, const NwGruppe* group, const NachweisLastfallQuelle* q,
                               const NwEingabeOptionen* optionen) {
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
        !Name_Schreiben(f, check->head.name) || std::fprintf(f, " %d /\n", n_g) < 0)
      return 0;
    Werte_Zeile(f, data->values, data->n_double);
    Ganzzahl_Zeile(f, data->ints, data->n_int);
    // With options the timber check types get their values per check.
    HolzBemessungsWerte holz{};
    const bool mit_holz = optionen != nullptr && (optionen->flags & HOLZ_OPTION_WERTE);
    if (mit_holz) {
      (optionen->situation != nullptr ? optionen->situation : Fill_Holz_Bemessungswerte)(&holz, group, data->key);
      if (optionen->flags & HOLZ_OPTION_MODUS_BIT) holz.modus |= HOLZ_MODUS_LK_KRIECHEN;
    }
    auto lastkollektiv = [&](const NwLastkollektiv* l) {
      bool geschrieben = false;
      if (mit_holz && l != nullptr && !Lastkollektiv_Holz(f, l, q, data->key, holz, geschrieben)) return false;
      return geschrieben || Write_Lastkollektiv_Input(f, l, q) != 0;
    };
    for (int k = 0; k < n_e; ++k) {
      const NwExtremierung* e = Get_Nachweis_Extremierung(check, k);
      if (e == nullptr) return 0;
      bool geschrieben = false;
      if (mit_holz && !Extremierung_Holz(f, e, q, data->key, holz, data, geschrieben)) return 0;
      if (!geschrieben && !Extremierung_Schreiben(f, e, q)) return 0;
    }
    if (std::ferror(f)) return 0;
    for (int k = 0; k < n_l; ++k)
      if (!lastkollektiv(Get_Nachweis_Lastkollektiv(check, k))) return 0;
    for (int k = 0; k < n_g; ++k) {
      NwLkGruppe* g = Get_Nachweis_LkGruppe(check, k);
      if (g == nullptr) return 0;
      // The 1 is not read back; 0 is the group type of a plain list of load collectives.
      const int m = Count_LkGruppe_Lastkollektive(g);
      if (std::fprintf(f, "%d 1 0 ", g->head.id) < 0 || !Name_Schreiben(f, g->head.name) ||
          std::fprintf(f, " /\n%d /\n", m) < 0)
        return 0;
      for (int j = 0; j < m; ++j)
        if (!lastkollektiv(Get_LkGruppe_Lastkollektiv(g, j))) return 0;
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
  if (name != nullptr) Remove_Memory_Run_File(name);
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
  Remove_Memory_Run_File(name);
  FILE* f = Open_Memory_Run_File(name, "w+", FILE_OWNER_PROGRAM);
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
  FILE* f = name != nullptr ? Open_Memory_Run_File(name, "r", FILE_OWNER_PROGRAM) : nullptr;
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
