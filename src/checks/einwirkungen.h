// Input-side actions and load cases of the design-check manager: its own copy of the load
// structure (actions, load-case folders, load cases, imperfections), filled from the text block
// "EINWIRK-2003" that the calculation side writes from `LcModel_Current`, and copied into the
// selection arrays (nachweis_auswahl.h).
//
// The lists are kept in file order; references between records are 0-based positions in the
// other lists (-1: none), not pointers. Names are blank-padded to their widths.
//
// Block "EINWIRK-2003" (every line begins with a blank; names between « and », see block_name.h;
// an empty name is one blank): an empty line, "EINWIRK-2003 7"; a count line of eight ints
// (actions A, highest action index, load cases C, highest load-case index, imperfections E,
// highest imperfection index, folders G, host value); A action lines "index number kind category
// flagA class auto 2 «name»", " -1"; G folder lines "code value 0 0 parent action 2 «name»"
// (parent: 1-based position of the parent folder, 0 none; action: 0-based position), " -1";
// C load-case lines "index number code typeindex action folder «name»" (folder as parent), " -1";
// E imperfection lines "index number type n a b x y «name»" with n lines " %d %f", " -1"; ten lines
// " %d «»" of the alternative groups A to J and " -1"; text blocks " kind position" + TXB and " -1".
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

inline constexpr int EINWIRKUNG_NAME_LAENGE = 24;
inline constexpr int LASTFALLORDNER_NAME_LAENGE = 31;
inline constexpr int ALTERNATIVGRUPPEN = 10;
inline constexpr int ALTERNATIVGRUPPE_LABEL_LAENGE = 45;
inline constexpr int EINWIRK_BLOCK_VERSION = 7;

// Folder kind codes.
enum OrdnerKode { ORDNER_KODE_ADDITIV = 0, ORDNER_KODE_ALTERNATIV = 1, ORDNER_KODE_BRUECKE = 2, ORDNER_KODE_AUFTEILEN = 999 };

struct Einwirkung {
  char name[EINWIRKUNG_NAME_LAENGE + 1];
  std::string text;  // text block
  int index = 0;     // running index
  int nummer = 0;
  int art = 0;       // 1 permanent, 2 variable, 3 liquid pressure, 4 restraint, 5 prestress, 6 special, 7 earthquake
  int kategorie = 0;  // 1..11
  int flag_a = 0;     // vibration-inducing
  int dauer_auto = 0; // load-duration class computed from kind and category
  int dauerklasse = 0;  // 0 permanent .. 4 very short
  int letzter = 0;      // last value of the action line
};

struct Lastfallordner {
  char name[LASTFALLORDNER_NAME_LAENGE + 1];
  std::string text;
  int art = 0;     // OrdnerKode
  int wert = 0;    // bridge sub-type of code 2
  int parent = -1;      // position of the parent folder
  int einwirkung = -1;  // position of the owning action
  int gruppen_flag = 0;
};

struct EingabeLastfall {
  char name[EINWIRKUNG_NAME_LAENGE + 1];
  std::string text;
  int index = 0;
  int nummer = 0;
  int art = 1;        // 1 additive, 2 alternative class, 999 split
  int typ_index = 1;  // 1..26 for code 2
  int ordner = -1;
  int einwirkung = -1;
};

struct Imperfektion {
  char name[EINWIRKUNG_NAME_LAENGE + 1];
  std::string text;
  int index = 0;
  int nummer = 0;
  int typ = 1;  // 1 entered by hand, 2 from an eigenvalue analysis
  int a = 0, b = 0;
  double x = 0.0, y = 0.0;
  std::vector<std::pair<int, double>> werte;
};

struct EinwirkungListen {
  std::vector<Einwirkung> einwirkungen;
  std::vector<Lastfallordner> ordner;
  std::vector<EingabeLastfall> lastfaelle;
  std::vector<Imperfektion> imperfektionen;
  int max_einwirkung = 0, max_lastfall = 0, max_imperfektion = 0;
  int host_wert = 0;
  char gruppen[ALTERNATIVGRUPPEN][ALTERNATIVGRUPPE_LABEL_LAENGE + 1] = {};  // "A: name" ...
};
EinwirkungListen& Einwirkung_Listen();

// Load-duration class of an action from its kind and category (snow: medium with the snow flag
// of the design-check settings, else short).
int Get_Lasteinwirkungsdauer(int art, int kategorie, int schnee);
// Sets the class of the action when its automatic flag is set.
void Set_Lasteinwirkungsdauer(Einwirkung* e);

// Writes the block from `LcModel_Current`, assigning running indices, kinds and categories that
// are missing and storing them back into the model. 1 when the stream has no error.
int Write_Einwirk2003(FILE* file);
// Frees the lists, then reads the block ("EINWIRK-2003", else "EINWIRK-2001"); nothing when
// neither is found. A line that does not parse ends the reading with what was read so far.
void Read_Einwirk_Block(FILE* file);
// Fills the selection arrays from the lists.
void Copy_Einwirkungen_Rechenmodell();
// Number of load cases whose folder has the kind (code, or value + 101 for codes above 1).
int Count_Lastfaelle_In_Ordnerart(int art);
// Empties the lists and the highest numbers.
void Free_Einwirkung_Lists();
