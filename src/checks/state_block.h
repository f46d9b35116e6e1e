// The process-wide values of the design checks and load combinations in one block. Each value
// keeps its accessor of its file (`EingabeNachweise()`, `Nachweis_Auswahl()`,
// `Nachweis_Einstellungen()`, `Einwirkung_Listen()` ... return references to its members);
// `Reset_Checks_State` frees what the block owns and assigns a fresh block, so a value added here
// is reset with the others. A member's initialiser is its value at program start.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "checks/eingabe_nachweis.h"
#include "checks/einwirkungen.h"
#include "checks/holz_optionen.h"
#include "checks/lkom_generierung.h"
#include "checks/lkom_rbtree.h"
#include "checks/nachweis_auswahl.h"
#include "checks/nachweis_def.h"
#include "checks/nachweis_input.h"
#include "checks/nachweis_manager.h"
#include "extremes/lc_model.h"
#include "extremes/nw_model.h"

namespace checks_state {

// The check types of the definition file, read once: the file's name, the entries (owned, in
// file order, linked by prev/next), the "#COLORS" table as RGB triples, the "#STRUCTURE" tree and
// the help file named at its head.
struct Definitionen {
  std::string dateiname = NACHWEIS_DEF_NAME_VORGABE;
  bool gelesen = false;
  std::vector<std::unique_ptr<NachweisDefEintrag>> eintraege;
  NachweisDefEintrag* first = nullptr;
  NachweisDefEintrag* last = nullptr;
  NachweisDefFarbe farben[NACHWEIS_DEF_MAX_FARBE + 1] = {};
  bool farbe_gesetzt[NACHWEIS_DEF_MAX_FARBE + 1] = {};
  std::vector<NachweisDefKnoten> baum;
  std::string hilfe;
};

// One member of an alternative group of a generation: a load case or a folder (index into its
// array).
struct Mitglied {
  bool ordner;
  int index;
};

inline constexpr int GLEICHWIRK_LISTEN = 9;

// The generation of load combinations under way: its rule and check, the rule's settings, the
// factor rows, the same-effect lists, the alternative groups with the case iterator's cursor, and
// the result (count, the tree of the combinations made, whether the person stopped it).
struct Generierung {
  Generierungsvorschrift* regel = nullptr;
  EingabeNachweis* nachweis = nullptr;
  int nachweis_index = 0;
  int einstellung[GENERIERUNG_BLOCK_INTS] = {};  // the rule's settings at their block positions
  int faktor_modus = 1;
  int basis = 1;
  bool pro_einwirkung = true;
  bool sonderlast = false;
  bool erdbeben = false;
  std::vector<Faktorzeile> lastfaelle, einwirkungen, imperfektionen;
  // Same-effect lists 1..9: load-case and imperfection positions.
  std::vector<int> gleich_lf[GLEICHWIRK_LISTEN + 1];
  std::vector<int> gleich_imp[GLEICHWIRK_LISTEN + 1];
  // Alternative groups 1..n.
  int n_gruppen = 0;
  std::vector<std::vector<Mitglied>> gruppen;
  std::vector<int> cursor;
  // Result of the run.
  int anzahl = 0;
  LkomRBTree* baum = nullptr;  // owned during a run
  bool gestoppt = false;
};

// The host's models parked while the design-check input file is read back, and the sink of its
// messages (null: the message box).
struct Geparkt {
  LcModel* lc = nullptr;   // owned
  NwGruppe* nw = nullptr;  // owned
  bool aktiv = false;
  NachweisInputMelder melder = nullptr;
};

// The exchange with the calculation models: the name of the definition file the block gives.
struct Austausch {
  std::string def_name;
  bool benannt = false;
};

}  // namespace checks_state

struct ChecksState {
  // The check types of the definition file.
  checks_state::Definitionen Definitionen{};
  // The input-side checks (owned list) and the test seam of their allocation (-1: off).
  EingabeNachweisListe EingabeNachweise{};
  int EingabeNachweis_Alloc_Fehler = -1;
  // The selection arrays of the manager, the input-side actions and load cases, the settings.
  NachweisAuswahl Auswahl{};
  EinwirkungListen Einwirkungen{};
  NachweisEinstellungen Einstellungen{};
  // The generation's table that serves the refresh (the generation of load combinations unless
  // another is registered), and the rules of the automatic extremisation (all five on).
  const NachweisGenerierungOps* Generierung_Ops = Get_Lkom_Generierung_Ops();
  int Auto_Optionen = 0x1f;
  // The choice of the factor rows: without message boxes, the accidental situation.
  int Faktorzeilen_Still = 0;
  int Faktorzeilen_Aussergewoehnlich = 0;
  // The situation of the bridge factors (-1: none given).
  int Bruecken_Situation = -1;
  // The generation of load combinations under way, the owner of the combinations it made (with
  // its name set on first use), and the test seam of the tree's allocation (-1: off).
  checks_state::Generierung Generierung{};
  EingabeNachweis Generierung_Besitzer{};
  bool Generierung_Besitzer_Eingerichtet = false;
  int LkomRBTree_Alloc_Fehler = -1;
  // The design-check input file: the parked models.
  checks_state::Geparkt Geparkt{};
  // The exchange with the calculation models.
  checks_state::Austausch Austausch{};
  // ψ2 of the timber checks per standard (DIN 1055-100 Table A.2 at program start).
  std::array<double, PSI2_KATEGORIEN> Psi2_DIN = PSI2_TABELLE_START;
  std::array<double, PSI2_KATEGORIEN> Psi2_EC = PSI2_TABELLE_START;
};

extern ChecksState Checks_State;
