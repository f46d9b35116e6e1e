// The design checks of the design-check manager (the input side): a linked list of checks, each
// of a check type (`NachweisDefEintrag`) and owning three lists: extremisation rules (tables of
// factor rows), load combinations (load cases with their factors) and generation rules (from
// which load combinations are generated).
//
// Codes of the records, each held as declared and as in use, as in the check type:
// combination rule 1 DIN 1055-100, 2 Eurocode, 4 DIN 18800, 8 characteristic, 16 DIN 1072,
// 32 bridges; situation 1 ultimate, 2 serviceability; combination mask 1 rare, 2 frequent,
// 4 quasi-permanent, 8 infrequent. A negative load-case number stands for an imperfection.
//
// Every text field is blank-padded to its full width and ends with a zero.
#pragma once

#include <cstdio>

#include "checks/nachweis_def.h"

inline constexpr int EINGABE_NACHWEIS_NAME_LAENGE = 50;
inline constexpr int EXTREMIERUNG_NAME_LAENGE = 30;
inline constexpr int LKOM_NAME_LAENGE = 30;
inline constexpr int GENERIERUNG_NAME_LAENGE = 30;
inline constexpr int EINGABE_NACHWEIS_OPTIONEN = 20;
inline constexpr int EINGABE_NACHWEIS_LISTEN = 3;
inline constexpr int GENERIERUNG_BLOCK_INTS = 11;
inline constexpr int GENERIERUNG_ARBEIT_INTS = 5;

// Type of an extremisation rule.
enum ExtremierungsTyp { EXTR_STANDARD = 1, EXTR_BENUTZER = 2 };
// Basis of an extremisation rule's rows.
enum ExtremierungsBasis { EXTR_BASIS_EINWIRKUNGEN = 0, EXTR_BASIS_LASTFAELLE = 1 };

struct EingabeNachweis;

// One factor row: action or load case (negative: imperfection) with ψ of the leading action
// ("dom"), ψ of an accompanying action ("sub"), γ unfavourable and γ favourable.
struct Extremierungszeile {
  int objekt = 0;
  double psi_dom = 0.0;
  double psi_sub = 0.0;
  double gamma_sup = 0.0;
  double gamma_inf = 0.0;
};

struct Extremierungsvorschrift {
  char name[EXTREMIERUNG_NAME_LAENGE + 1];
  int nummer;
  int anzahl_zeilen;
  int typ;        // ExtremierungsTyp
  int intern;     // not stored in the project file
  int regel_dekl;
  int regel;
  int basis;      // ExtremierungsBasis
  int basis2;     // carried with the basis
  int situation_dekl;
  int situation;
  int kombination_dekl;
  int kombination;
  int weitere[2];  // carried
  EingabeNachweis* nachweis;
  Extremierungszeile* zeilen;  // anzahl_zeilen entries, owned
  Extremierungsvorschrift* prev;
  Extremierungsvorschrift* next;
};

// One entry of a load combination: load case (negative: imperfection), a second int carried
// unchanged, ψ, γ and their product.
struct LkomEintrag {
  int lastfall = 0;
  int wert2 = 0;
  double psi = 0.0;
  double gamma = 0.0;
  double psi_gamma = 0.0;
};

struct Lkom {
  char name[LKOM_NAME_LAENGE + 1];
  int nummer;
  int anzahl_eintraege;
  int regel_dekl;
  int regel;
  int leiteinwirkung;  // index of the leading action of a generated combination
  int leit2;           // 0
  int situation_dekl;
  int situation;
  int kombination_dekl;
  int kombination;
  int kombinationscode;  // combination code of the generation
  int kombi2;            // 0
  EingabeNachweis* nachweis;
  LkomEintrag* eintraege;  // anzahl_eintraege entries, owned
  Lkom* prev;
  Lkom* next;
};

// One entry of a generation rule (kind, number, value, same-effect set).
struct GenerierungsEintrag {
  int art = 0;
  int nummer = 0;
  int wert = 0;
  int wirkungsgleich = 0;
};

// A stored factor row of a generation rule: number of the load case, action or imperfection,
// active flag, label, ψ leading, ψ accompanying, γsup, γinf.
inline constexpr int FAKTORZEILE_LABEL_LAENGE = 32;
struct Faktorzeile {
  int nummer;
  int aktiv;
  char label[FAKTORZEILE_LABEL_LAENGE + 1];
  double psi_leit;
  double psi_begleit;
  double gamma_sup;
  double gamma_inf;
};

// The factor rows a generation rule keeps when its factors are not the standard ones.
struct GespeicherteFaktorzeilen {
  int n_lastfaelle;
  int n_einwirkungen;
  int modus;  // 1 standard factors from the tables, otherwise the stored rows
  int basis;
  int n_imperfektionen;
  Faktorzeile* lastfaelle;      // owned
  Faktorzeile* einwirkungen;    // owned
  Faktorzeile* imperfektionen;  // owned
};

struct Generierungsvorschrift {
  char name[GENERIERUNG_NAME_LAENGE + 1];
  // Block integers in block order: number, combination count of the last generation (negative
  // when it stopped at its limit), entry count, seven settings, one more (block version 4 on).
  int block[GENERIERUNG_BLOCK_INTS];
  int arbeit[GENERIERUNG_ARBEIT_INTS];  // working ints of the generation: 0 0 0 1 1 on creation
  GenerierungsEintrag* eintraege;       // block[2] entries, owned
  void* bezug[3];                       // references of the generation, cleared on creation
  EingabeNachweis* nachweis;
  int reserve;
  GespeicherteFaktorzeilen faktoren;    // stored factor rows (mode 1 and no rows on creation)
  Generierungsvorschrift* prev;
  Generierungsvorschrift* next;
};

// Positions in `Generierungsvorschrift::block`.
enum GenerierungsBlock { GEN_NUMMER = 0, GEN_ANZAHL_KOMBINATIONEN = 1, GEN_ANZAHL_EINTRAEGE = 2 };

struct EingabeNachweis {
  char name[EINGABE_NACHWEIS_NAME_LAENGE + 1];
  char* text;  // the check's remark, owned (`Free_TXB_Text`), or null
  int nummer;
  int flags;   // bit 0: active
  int listen_modus[EINGABE_NACHWEIS_LISTEN];  // 0 all objects, 1 none, 2 the selected ones
  int* auswahl[EINGABE_NACHWEIS_LISTEN];      // owned: count, then the numbers; or null
  int optionen[EINGABE_NACHWEIS_OPTIONEN];    // by option-field position
  int anzahl_extremierungen;
  int anzahl_lkom;
  int anzahl_generierungen;
  NachweisDefEintrag* typ;
  Extremierungsvorschrift* first_extr;
  Extremierungsvorschrift* last_extr;
  Lkom* first_lkom;
  Lkom* last_lkom;
  Generierungsvorschrift* first_gen;
  Generierungsvorschrift* last_gen;
  EingabeNachweis* prev;
  EingabeNachweis* next;
};

// The manager's list and its current elements.
struct EingabeNachweisListe {
  EingabeNachweis* first = nullptr;
  EingabeNachweis* last = nullptr;
  EingabeNachweis* aktueller_nachweis = nullptr;
  Extremierungsvorschrift* aktuelle_extremierung = nullptr;
  Lkom* aktuelles_lkom = nullptr;
  Generierungsvorschrift* aktuelle_generierung = nullptr;
};
EingabeNachweisListe& EingabeNachweise();

// A new empty check appended to the list; null (after the message box) when out of memory.
EingabeNachweis* New_EingabeNachweis();
// A new extremisation rule appended to the check's rules, counted; null without a check or when
// out of memory.
Extremierungsvorschrift* New_Extremierungsvorschrift(EingabeNachweis* nachweis);
// A new load combination appended to the check's list with number 0; not counted (the caller
// fills it and counts it). Null without a check or when out of memory.
Lkom* New_Lkom(EingabeNachweis* nachweis);
// A new generation rule appended to the check's list with its creation values, counted; null
// without a check or when out of memory.
Generierungsvorschrift* New_Generierungsvorschrift(EingabeNachweis* nachweis);

// Unlink from the check, decrease its count and free with the owned arrays (null: nothing).
void Free_Lkom(Lkom* lkom);
// As `Free_Lkom`; a rule without a check gets "Free_Extr: keine Nachweiszuordnung\n" on
// standard output and only the rule is freed.
void Free_Extremierungsvorschrift(Extremierungsvorschrift* extr);
void Free_Generierungsvorschrift(Generierungsvorschrift* gen);
// Unlinks the check from the list and frees it with everything it owns.
void Free_EingabeNachweis(EingabeNachweis* nachweis);
// Every check with everything it owns; the list and the current elements become empty.
void Free_All_EingabeNachweise();

// Highest number among the check's generation rules; 0 for none or no check.
int Get_Max_Generierungsvorschrift_Nr(const EingabeNachweis* nachweis);
// Position of the check in the list from 0; 0 also when it is not in the list.
int Get_EingabeNachweis_Index(const EingabeNachweis* nachweis);

// Text forms of the records in the manager's project-file block: a head line of ints with the
// name between « and », then one line per row or entry. The writers return 1, or 0 for a null
// stream or record or a stream error. The readers append a new record to the check (counted)
// and return it, or null when a line does not read (nothing is appended then) or memory runs
// out. In the head line of a rule or combination, a negative rule, situation or combination
// field (declared or in use) takes the check type's value of the same field.
int Write_Extremierungsvorschrift(FILE* f, const Extremierungsvorschrift* extr);
Extremierungsvorschrift* Read_Extremierungsvorschrift(FILE* f, EingabeNachweis* nachweis);
int Write_Lkom(FILE* f, const Lkom* lkom);
// ψ × γ of every entry is computed.
Lkom* Read_Lkom(FILE* f, EingabeNachweis* nachweis);
// Head line and entries; the rule's stored factor rows are written by the generation.
int Write_Generierungsvorschrift(FILE* f, const Generierungsvorschrift* gen);
// `version` of the block: from 4 on the head line has eleven ints, before ten (the eleventh 0).
Generierungsvorschrift* Read_Generierungsvorschrift(FILE* f, EingabeNachweis* nachweis, int version);

// Stored factor rows of a generation rule: "%d %d %d %d %d\n" (load-case rows, action rows,
// mode, basis, imperfection rows), then the action, load-case and imperfection rows, each
// " %d %d %f %f %f %f\n" (number, active, ψ leading, ψ accompanying, γsup, γinf).
int Write_Faktorzeilen(FILE* f, const Generierungsvorschrift* gen);
// Frees the stored rows (counts 0, mode and basis 1), then reads them; 1, or 0 when the head or a
// row does not read or memory runs out (the rows then stay empty).
int Read_Faktorzeilen(FILE* f, Generierungsvorschrift* gen);
// Frees the stored rows; counts 0, mode and basis 1.
void Free_Faktorzeilen(Generierungsvorschrift* gen);

// Tests: the n-th next allocation of these records fails (0: the next one); -1 switches it off.
void Set_EingabeNachweis_Alloc_Fehler(int n);
