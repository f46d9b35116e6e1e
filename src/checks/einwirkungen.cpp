// Input-side actions and load cases: the block "EINWIRK-2003" and the copy into the selection
// arrays.
#include "checks/einwirkungen.h"

#include <cstring>

#include "base/text_scanner.h"
#include "base/txb_block.h"
#include "checks/block_name.h"
#include "checks/nachweis_auswahl.h"
#include "extremes/lc_model.h"
#include "extremes/object_list.h"
#include "base/calc_ui_hooks.h"
#include "standards/nachweis_faktortabellen.h"
#include "checks/state_block.h"

namespace {

// The three masks pick fields out of the model's action bits: EINWIRKUNG_FLAG_A becomes the 0/1
// flagA column, the low four bits of the options become the class column and bit 24 becomes the
// auto column of each action line.
constexpr int EINWIRKUNG_FLAG_A = 0x10000;     // vibration-inducing (action flags)
constexpr int OPTION_DAUER_AUTO = 1 << 24;     // automatic load-duration class (second flags)
constexpr int OPTION_DAUER_MASKE = 0xF;

// Copies the source into a field of breite + 1 bytes, so every name field passed here must be
// declared one byte wider than its width, as the record types are.
void Name_Setzen(char* ziel, int breite, const char* quelle) { Copy_Text_Field(quelle, ziel, breite + 1, 4); }

// Default-constructs a record and sets its name from the empty string, so the name field is
// initialised before the reader overwrites it.
template <typename T>
T Neu(int breite) {
  T t;
  Name_Setzen(t.name, breite, "");
  return t;
}

// A null or empty name is written as a single blank, which is the block's form of an empty name.
const char* Name_Oder_Leer(const char* name) { return name != nullptr && name[0] != '\0' ? name : " "; }

bool Ist_Imperfektion(const LcEinwirkung* a) { return (a->flags & EINWIRKUNG_FLAG_IMPERFEKTION) != 0; }

void Warnung_Version() {
  Calc_Message("Warnung", {"Die das System beschreibende Datei wurde mit",
                          "einer j\x81ngeren Version des Eingabemoduls erzeugt.",
                          "Der Versuch, die Struktur von Einwirkungen und",
                          "Lastf\x84llen einzulesen, kann hierbei fehlschlagen!"});
}

// Reads the next block line and accepts it only when its first int is -1. The reader stops on a
// false result, so a list holding more lines than its count announced ends the reading there.
bool Ende_Zeile(FILE* f) {
  std::string z;
  if (!Read_Block_Line(f, z)) return false;
  BlockZeile l{z.c_str()};
  int v = 0;
  return l.Ints(&v, 1) == 1 && v == -1;
}

// 1-based position of a group among all groups of the written actions; 0 for none.
int Gruppen_Position(const std::vector<const LcLastfallgruppe*>& gruppen, const LcLastfallgruppe* g) {
  // Linear search over the collected folders. A null group returns 0 without searching, so written
  // positions are 1-based and 0 means no parent.
  for (std::size_t i = 0; g != nullptr && i < gruppen.size(); ++i)
    if (gruppen[i] == g) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace

EinwirkungListen& Einwirkung_Listen() { return Checks_State.Einwirkungen; }

// For example, kind 2 with category 7 gives 2 when schnee is nonzero and 3 otherwise. Kind 2 with
// category 3 gives 1, kinds 6 and 7 give 4, and an unknown kind falls back to 2.
int Get_Lasteinwirkungsdauer(int art, int kategorie, int schnee) {
  switch (art) {
    case 0: return 2;
    case 1:
    case 3:
    case 5: return 0;
    case 2:
      if (kategorie == 3) return 1;
      if (kategorie == 6 || kategorie == 8) return 3;
      if (kategorie == 7) return schnee ? 2 : 3;
      if (kategorie == 10) return 0;
      return 2;
    case 4: return kategorie == 10 ? 0 : 2;
    case 6:
    case 7: return 4;
    default: return 2;
  }
}

// Only an action with dauer_auto set is changed. The snow flag is read at each call, so classes
// computed earlier keep the old flag until this runs again.
void Set_Lasteinwirkungsdauer(Einwirkung* e) {
  if (e != nullptr && e->dauer_auto) e->dauerklasse = Get_Lasteinwirkungsdauer(e->art, e->kategorie, Get_Nachweis_Snow_Flag());
}

// Replaces the whole list set with a default one, which also clears the highest indices, the host
// value and the group labels.
void Free_Einwirkung_Lists() { Einwirkung_Listen() = EinwirkungListen{}; }

int Write_Einwirk2003(FILE* f) {
  if (f == nullptr) return 0;
  LcModel* m = LcModel_Current;
  // Actions are split by the imperfection flag. Imperfection actions contribute only their load
  // cases, which are written in the imperfection section.
  std::vector<LcEinwirkung*> aktionen, imperfektionen;
  for (int i = 0; i < Count_LcEinwirkungen(m); ++i) {
    LcEinwirkung* a = Get_LcEinwirkung(m, i);
    if (a != nullptr) (Ist_Imperfektion(a) ? imperfektionen : aktionen).push_back(a);
  }
  // Running indices, kinds and categories that are missing are assigned and stored back.
  int max_a = 0, max_l = 0, max_i = 0;
  std::vector<const LcLastfallgruppe*> gruppen;
  int n_lf = 0;
  for (LcEinwirkung* a : aktionen) {
    // Indices are assigned in walk order, one above the highest seen so far. With existing indices
    // 3, 0, 5, the second action gets 4, and the maximum then becomes 5.
    if (a->head.sub < 1) a->head.sub = max_a + 1;
    if (a->head.sub > max_a) max_a = a->head.sub;
    // The kind defaults to 1 for a permanent action and 2 otherwise; the category defaults to 1.
    if (a->kind < 1) a->kind = a->head.type != EINWIRKUNG_PERMANENT ? 2 : 1;
    if (a->category < 1) a->category = 1;
    // Folders are collected across all actions in action order, so Gruppen_Position numbers them
    // over the whole model.
    for (int k = 0; k < Count_LcLastfallgruppen(a); ++k) gruppen.push_back(Get_LcLastfallgruppe(a, k));
    for (int k = 0; k < Count_LcLastfaelle(a); ++k) {
      LcLastfall* lf = Get_LcLastfall(a, k);
      if (lf == nullptr) continue;
      if (lf->head.sub < 1) lf->head.sub = max_l + 1;
      if (lf->head.sub > max_l) max_l = lf->head.sub;
      ++n_lf;
    }
  }
  // There are two passes over the imperfection load cases. The first finds the highest number
  // above IMPERFEKTION_OFFSET, and the second numbers the unnumbered ones after it. For example,
  // an existing offset + 2 plus one unnumbered case gives that case offset + 3.
  std::vector<LcLastfall*> imp_faelle;
  for (LcEinwirkung* a : imperfektionen)
    for (int k = 0; k < Count_LcLastfaelle(a); ++k)
      if (LcLastfall* lf = Get_LcLastfall(a, k)) {
        imp_faelle.push_back(lf);
        if (lf->head.sub - IMPERFEKTION_OFFSET > max_i) max_i = lf->head.sub - IMPERFEKTION_OFFSET;
      }
  for (LcLastfall* lf : imp_faelle)
    if (lf->head.sub < 1) lf->head.sub = IMPERFEKTION_OFFSET + ++max_i;

  std::fprintf(f, "\nEINWIRK-2003 %d\n", EINWIRK_BLOCK_VERSION);
  // The count line holds: action count, highest action index, load-case count (null load cases
  // left out), highest load-case index, imperfection count, highest imperfection index (without
  // the offset), folder count, and 0 as the host value.
  std::fprintf(f, " %d %d %d %d %d %d %d %d\n", static_cast<int>(aktionen.size()), max_a, n_lf, max_l,
               static_cast<int>(imp_faelle.size()), max_i, static_cast<int>(gruppen.size()), 0);
  for (const LcEinwirkung* a : aktionen) {
    // The eighth value is always 2; the reader keeps the last int of an action line as letzter.
    std::fprintf(f, " %d %d %d %d %d %d %d 2 ", a->head.sub, a->head.id, a->kind, a->category,
                 (a->flags & EINWIRKUNG_FLAG_A) ? 1 : 0, a->options & OPTION_DAUER_MASKE,
                 (a->options & OPTION_DAUER_AUTO) ? 1 : 0);
    Write_Block_Name(f, Name_Oder_Leer(a->head.name));
    std::fputc('\n', f);
  }
  std::fprintf(f, " -1\n");
  for (std::size_t ai = 0; ai < aktionen.size(); ++ai)
    for (int k = 0; k < Count_LcLastfallgruppen(aktionen[ai]); ++k) {
      const LcLastfallgruppe* g = Get_LcLastfallgruppe(aktionen[ai], k);
      // The folder code is 1 for LASTFALLGRUPPE_EXCLUSIVE, 2 for type 1000 and 0 for every other
      // type, as in OrdnerKode. The value, the 1-based parent position and the 0-based action
      // position follow.
      const int kode = g->head.type == LASTFALLGRUPPE_EXCLUSIVE ? 1 : g->head.type == 1000 ? 2 : 0;
      std::fprintf(f, " %d %d 0 0 %d %d 2 ", kode, g->value, Gruppen_Position(gruppen, g->parent), static_cast<int>(ai));
      Write_Block_Name(f, Name_Oder_Leer(g->head.name));
      std::fputc('\n', f);
    }
  std::fprintf(f, " -1\n");
  for (std::size_t ai = 0; ai < aktionen.size(); ++ai)
    for (int k = 0; k < Count_LcLastfaelle(aktionen[ai]); ++k) {
      const LcLastfall* lf = Get_LcLastfall(aktionen[ai], k);
      if (lf == nullptr) continue;
      const int t = lf->head.type;
      // Types 30 to 55 are written as code 2 with type index t − 29, so 30 gives 1 and 55 gives
      // 26. Type 0 is written as code 999 and any other type as code 1, both with index 1. The
      // action is the 0-based position among the non-imperfection actions.
      const bool klasse = t >= 30 && t <= 55;
      std::fprintf(f, " %d %d %d %d %d %d ", lf->head.sub, lf->head.id, klasse ? 2 : t == 0 ? 999 : 1,
                   klasse ? t - 29 : 1, static_cast<int>(ai), Gruppen_Position(gruppen, lf->group));
      Write_Block_Name(f, Name_Oder_Leer(lf->head.name));
      std::fputc('\n', f);
    }
  std::fprintf(f, " -1\n");
  // Imperfections: this program carries no parameter values of an imperfection load case, so
  // each is written as entered by hand (type 1).
  for (const LcLastfall* lf : imp_faelle) {
    // Index and number are written without IMPERFEKTION_OFFSET. The parameter count, a, b, x and y
    // are all zero, so no parameter lines follow.
    std::fprintf(f, " %d %d %d 0 0 0 0.0 0.0 ", lf->head.sub - IMPERFEKTION_OFFSET, lf->head.id - IMPERFEKTION_OFFSET, 1);
    Write_Block_Name(f, Name_Oder_Leer(lf->head.name));
    std::fputc('\n', f);
  }
  std::fprintf(f, " -1\n");
  // One line is written per alternative group, with index 0 to ALTERNATIVGRUPPEN − 1, and the list
  // is closed by -1.
  for (int i = 0; i < ALTERNATIVGRUPPEN; ++i) std::fprintf(f, " %d \xAE\xAF\n", i);
  std::fprintf(f, " -1\n");
  // Text blocks: 1 action (position among all actions), 2 folder, 3 load case, 4 load case of an
  // imperfection action.
  int pos_a = 0, pos_g = 0, pos_l = 0, pos_i = 0;
  for (int i = 0; i < Count_LcEinwirkungen(m); ++i, ++pos_a) {
    const LcEinwirkung* a = Get_LcEinwirkung(m, i);
    if (a->head.text != nullptr && a->head.text[0] != '\0') {
      std::fprintf(f, " 1 %d ", pos_a);
      Write_TXB_Block(f, a->head.text);
    }
    if (Ist_Imperfektion(a)) {
      for (int k = 0; k < Count_LcLastfaelle(a); ++k, ++pos_i) {
        const LcLastfall* lf = Get_LcLastfall(a, k);
        if (lf->head.text != nullptr && lf->head.text[0] != '\0') {
          std::fprintf(f, " 4 %d ", pos_i);
          Write_TXB_Block(f, lf->head.text);
        }
      }
      continue;
    }
    for (int k = 0; k < Count_LcLastfallgruppen(a); ++k, ++pos_g) {
      const LcLastfallgruppe* g = Get_LcLastfallgruppe(a, k);
      if (g->head.text != nullptr && g->head.text[0] != '\0') {
        std::fprintf(f, " 2 %d ", pos_g);
        Write_TXB_Block(f, g->head.text);
      }
    }
    for (int k = 0; k < Count_LcLastfaelle(a); ++k, ++pos_l) {
      const LcLastfall* lf = Get_LcLastfall(a, k);
      if (lf->head.text != nullptr && lf->head.text[0] != '\0') {
        std::fprintf(f, " 3 %d ", pos_l);
        Write_TXB_Block(f, lf->head.text);
      }
    }
  }
  std::fprintf(f, " -1\n");
  // Returns 1 when the stream error flag is clear after all the writes, else 0.
  return std::ferror(f) ? 0 : 1;
}

void Read_Einwirk_Block(FILE* f) {
  // Clearing comes first, so a failed or partial read leaves exactly what parsed. A block headed
  // "EINWIRK-2001" is read as version 1.
  Free_Einwirkung_Lists();
  EinwirkungListen& L = Einwirkung_Listen();
  if (f == nullptr) return;
  int version = 0;
  if (Find_Keyword_Line("EINWIRK-2003", f, &version)) {
    // A version newer than EINWIRK_BLOCK_VERSION only warns; it is then read with the newest
    // layout.
    if (version > EINWIRK_BLOCK_VERSION) Warnung_Version();
  } else if (Find_Keyword_Line("EINWIRK-2001", f, nullptr)) {
    version = 1;
  } else {
    return;
  }
  std::string z;
  if (!Read_Block_Line(f, z)) return;
  int kopf[8] = {};
  BlockZeile k{z.c_str()};
  // The number of count-line ints depends on the version: 6 for version 1, 7 for version 2 and 8
  // from version 3. Unread entries stay 0, so version 1 reads no folders and gives host value 0.
  const int noetig = version >= 3 ? 8 : version >= 2 ? 7 : 6;
  if (k.Ints(kopf, noetig) < noetig) return;
  L.max_einwirkung = kopf[1];
  L.max_lastfall = kopf[3];
  L.max_imperfektion = kopf[5];
  L.host_wert = kopf[7];
  // The number of ints per action line also depends on the version: 5 up to version 3 (index,
  // number, kind, category, last), 6 in version 4 (flagA added), 7 in version 5 (class added) and
  // 8 from version 6 (auto added). In a version-7 line the eighth int, written as 2, becomes
  // letzter.
  const int n_werte = version <= 3 ? 5 : version == 4 ? 6 : version == 5 ? 7 : 8;
  for (int i = 0; i < kopf[0]; ++i) {
    if (!Read_Block_Line(f, z)) return;
    BlockZeile l{z.c_str()};
    int w[8] = {};
    Einwirkung e = Neu<Einwirkung>(EINWIRKUNG_NAME_LAENGE);
    char name[NAME_LIMIT + 1];
    if (l.Ints(w, n_werte) < n_werte || !l.Name(name, sizeof name)) return;
    Name_Setzen(e.name, EINWIRKUNG_NAME_LAENGE, name);
    e.index = w[0];
    e.nummer = w[1];
    e.art = w[2];
    e.kategorie = w[3];
    if (version >= 4) e.flag_a = w[4];
    // Before version 5 no class is stored: the first action gets 0 and every later one gets 2. The
    // next call recomputes the class only when dauer_auto was read as nonzero, which needs version
    // 6.
    e.dauerklasse = version >= 5 ? w[5] : (i == 0 ? 0 : 2);
    if (version >= 6) e.dauer_auto = w[6];
    e.letzter = w[n_werte - 1];
    Set_Lasteinwirkungsdauer(&e);
    L.einwirkungen.push_back(std::move(e));
  }
  if (!Ende_Zeile(f)) return;
  if (version >= 2) {
    for (int i = 0; i < kopf[6]; ++i) {
      if (!Read_Block_Line(f, z)) return;
      BlockZeile l{z.c_str()};
      int w[7] = {};
      char name[NAME_LIMIT + 1];
      if (l.Ints(w, 7) < 7 || !l.Name(name, sizeof name)) return;
      Lastfallordner o = Neu<Lastfallordner>(LASTFALLORDNER_NAME_LAENGE);
      Name_Setzen(o.name, LASTFALLORDNER_NAME_LAENGE, name);
      o.art = w[0];
      o.wert = w[1];
      // Parents are resolved only after all folders are read, because a folder may name one that
      // comes later. A 1-based position becomes 0-based, and 0 or an out-of-range value becomes
      // -1.
      o.parent = w[4];  // 1-based position, resolved below
      // All actions are read by this point, so the position is checked against the full action
      // list.
      o.einwirkung = w[5] >= 0 && w[5] < static_cast<int>(L.einwirkungen.size()) ? w[5] : -1;
      o.gruppen_flag = w[6];
      L.ordner.push_back(std::move(o));
    }
    if (!Ende_Zeile(f)) return;
    const int n_ordner = static_cast<int>(L.ordner.size());
    for (Lastfallordner& o : L.ordner) o.parent = o.parent >= 1 && o.parent <= n_ordner ? o.parent - 1 : -1;
  }
  for (int i = 0; i < kopf[2]; ++i) {
    if (!Read_Block_Line(f, z)) return;
    BlockZeile l{z.c_str()};
    int w[6] = {};
    const int n = version >= 2 ? 6 : 5;
    char name[NAME_LIMIT + 1];
    if (l.Ints(w, n) < n || !l.Name(name, sizeof name)) return;
    EingabeLastfall lf = Neu<EingabeLastfall>(EINWIRKUNG_NAME_LAENGE);
    Name_Setzen(lf.name, EINWIRKUNG_NAME_LAENGE, name);
    lf.index = w[0];
    lf.nummer = w[1];
    lf.art = w[2];
    lf.typ_index = w[3];
    lf.einwirkung = w[4] >= 0 && w[4] < static_cast<int>(L.einwirkungen.size()) ? w[4] : -1;
    // The file's folder position is 1-based with 0 meaning none; for example, 3 becomes 2.
    lf.ordner = w[5] >= 1 && w[5] <= static_cast<int>(L.ordner.size()) ? w[5] - 1 : -1;
    L.lastfaelle.push_back(std::move(lf));
  }
  if (!Ende_Zeile(f)) return;
  for (int i = 0; i < kopf[4]; ++i) {
    if (!Read_Block_Line(f, z)) return;
    BlockZeile l{z.c_str()};
    int w[6] = {};
    Imperfektion imp = Neu<Imperfektion>(EINWIRKUNG_NAME_LAENGE);
    char name[NAME_LIMIT + 1];
    if (l.Ints(w, 6) < 6 || !l.Double(&imp.x) || !l.Double(&imp.y) || !l.Name(name, sizeof name)) return;
    Name_Setzen(imp.name, EINWIRKUNG_NAME_LAENGE, name);
    imp.index = w[0];
    imp.nummer = w[1];
    imp.typ = w[2];
    imp.a = w[4];
    imp.b = w[5];
    // The imperfection line is followed by w[3] parameter lines, each holding one int and one
    // double.
    for (int k = 0; k < w[3]; ++k) {
      if (!Read_Block_Line(f, z)) return;
      BlockZeile p{z.c_str()};
      int n = 0;
      double v = 0;
      if (p.Ints(&n, 1) < 1 || !p.Double(&v)) return;
      imp.werte.emplace_back(n, v);
    }
    L.imperfektionen.push_back(std::move(imp));
  }
  if (!Ende_Zeile(f)) return;
  for (;;) {
    if (!Read_Block_Line(f, z)) return;
    BlockZeile l{z.c_str()};
    int i = -1;
    char name[NAME_LIMIT + 1];
    // The closing -1, like any int outside 0 to ALTERNATIVGRUPPEN − 1, ends the group lines. A
    // name that does not read leaves only the letter in the label.
    if (l.Ints(&i, 1) < 1 || i < 0 || i >= ALTERNATIVGRUPPEN) break;
    if (!l.Name(name, sizeof name)) name[0] = '\0';
    // "A: " and the whole name; the field keeps its first ALTERNATIVGRUPPE_LABEL_LAENGE characters.
    char label[3 + NAME_LIMIT + 1];
    // For example, group 2 named x becomes "C: x".
    std::snprintf(label, sizeof label, "%c: %s", 'A' + i, name);
    Copy_Text_Field(label, L.gruppen[i], ALTERNATIVGRUPPE_LABEL_LAENGE + 1, 0);
  }
  // Text blocks exist only from version 7 on.
  if (version < 7) return;
  for (;;) {
    int art = -1, pos = -1;
    // A negative kind, which is the closing -1, ends the text blocks. A kind other than 1 to 4, or
    // a position out of range, still reads its text and then drops it.
    if (std::fscanf(f, " %d", &art) != 1 || art < 0) return;
    if (std::fscanf(f, " %d", &pos) != 1) return;
    char* text = Read_TXB_Block(f);
    std::string* ziel = nullptr;
    auto bei = [&](auto& liste) -> std::string* {
      return pos >= 0 && pos < static_cast<int>(liste.size()) ? &liste[static_cast<std::size_t>(pos)].text : nullptr;
    };
    if (art == 1) ziel = bei(L.einwirkungen);
    else if (art == 2) ziel = bei(L.ordner);
    else if (art == 3) ziel = bei(L.lastfaelle);
    else if (art == 4) ziel = bei(L.imperfektionen);
    // The text is copied into the record's string before the read buffer is released.
    if (ziel != nullptr && text != nullptr) *ziel = text;
    Free_TXB_Text(text);
  }
}

void Copy_Einwirkungen_Rechenmodell() {
  const EinwirkungListen& L = Einwirkung_Listen();
  // The four selection arrays are created at the list sizes and filled in list order, so a 0-based
  // list position is also the array position. Folders are linked only after all of them are added.
  Create_Einwirkungen_Auswahl(static_cast<int>(L.einwirkungen.size()));
  Create_Lastfallordner_Auswahl(static_cast<int>(L.ordner.size()));
  Create_Lastfaelle_Auswahl(static_cast<int>(L.lastfaelle.size()));
  Create_Imperfektionen_Auswahl(static_cast<int>(L.imperfektionen.size()));
  for (const Einwirkung& e : L.einwirkungen) {
    // Kinds 1 to 5 pass unchanged, 6 becomes EA_SONDERLAST and any higher kind becomes
    // EA_ERDBEBEN. The category is passed 0-based, so 1 to 11 becomes 0 to 10.
    const int art = e.art < 6 ? e.art : e.art == 6 ? EA_SONDERLAST : EA_ERDBEBEN;
    Add_Einwirkung_Auswahl(e.nummer, e.name, art, e.kategorie - 1, e.flag_a, e.dauerklasse, e.dauer_auto);
  }
  for (std::size_t i = 0; i < L.ordner.size(); ++i) {
    const Lastfallordner& o = L.ordner[i];
    // Codes 0 and 1 pass as they are, and higher codes become value + 101. For example, code 2
    // with value 18 gives 119.
    const int art = o.art > 1 ? o.wert + 101 : o.art;
    Add_Lastfallordner_Auswahl(o.name, o.einwirkung, o.parent, art, static_cast<int>(i));
  }
  for (const EingabeLastfall& lf : L.lastfaelle) {
    // Load cases without an action are left out of the selection.
    if (lf.einwirkung < 0) continue;
    // A load case in a folder gets -(folder + 1), so folder 0 gives -1. Outside a folder, code 2
    // passes its type index and any other code passes 0.
    const int code = lf.ordner >= 0 ? -(lf.ordner + 1) : lf.art == 2 ? lf.typ_index : 0;
    Add_Lastfall_Auswahl(lf.nummer, lf.name, lf.einwirkung, code);
  }
  for (const Imperfektion& imp : L.imperfektionen) Add_Imperfektion_Auswahl(imp.nummer, imp.name);
  Link_Lastfallordner_Auswahl();
}

// Uses the same kind mapping as the copy above, so art is compared in the selection's form. Load
// cases outside a folder never count.
int Count_Lastfaelle_In_Ordnerart(int art) {
  const EinwirkungListen& L = Einwirkung_Listen();
  int n = 0;
  for (const EingabeLastfall& lf : L.lastfaelle) {
    if (lf.ordner < 0) continue;
    const Lastfallordner& o = L.ordner[static_cast<std::size_t>(lf.ordner)];
    if ((o.art > 1 ? o.wert + 101 : o.art) == art) ++n;
  }
  return n;
}
