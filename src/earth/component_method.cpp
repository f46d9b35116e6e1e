// Component method of the earth pressure (see component_method.h).
#include "earth/component_method.h"
#include "earth/decimals.h"
#include "earth/state_block.h"

#include "earth/compaction_pressure.h"
#include "earth/figure_redistribution.h"
#include "earth/layered_pressure.h"
#include "earth/minimum_pressure.h"
#include "earth/pressure_components.h"
#include "earth/pressure_merge.h"
#include "text/cp850.h"
#include "base/rounding.h"
#include "base/string_tools.h"

#include <algorithm>

namespace {

int32_t& Verfahren = Earth_State.Verfahren;
int& Modus = Earth_State.Modus;

using earth::R;

// Index texts and titles of the ten components; null where the side has no such component.
// The loading side's index texts 0, 2, 4 and 7 take the letter a, text 4 also α in per cent,
// text 5 (1 − α) in per cent; "%%%%" leaves "%%" in the stored text, which the report's
// formatted output prints as one per cent sign.
struct AnteilTexte {
  const char* aktiv_index;
  const char* aktiv_titel;
  const char* passiv_index;
  const char* passiv_titel;
};

constexpr AnteilTexte Texte[ErddruckAnteile_Anzahl] = {
    {"%cgh", "horiz. aktiver Erddruck infolge Bodengewicht",
     "pgh", "horiz. Erdwiderstand aus Bodengewicht"},
    {"ch", "horiz. Entlastung infolge Kohäsion"_cp,
     "ch", "horiz. Erdwiderstand infolge Kohäsion"_cp},
    {"%c,g+c,h", "horiz. aktiver Erddruck infolge Bodengewicht und Kohäsion"_cp,
     "p,g+c,h", "horiz. Erdwiderstand infolge Bodengewicht und Kohäsion"_cp},
    {"0gh", "horiz. Ruhedruck infolge Bodengewicht", nullptr, nullptr},
    {"%cgh,%.0f%%%%", "horiz. Erddruck (Anteil aktiver Erddruck)", nullptr, nullptr},
    {"0gh,%.0f%%%%", "horiz. Erddruck (Anteil Ruhedruck)", nullptr, nullptr},
    {"gh", "horiz. Erddruck infolge Bodengewicht",
     "pgh", "horiz. Erdwiderstand aus Bodengewicht"},
    {"%cgh,Uml", "horiz. Erddruck infolge Bodengewicht nach Umlagerung",
     "pgh,Uml", "horiz. Erddruck infolge Bodengewicht nach Umlagerung"},
    {"vh", "horiz. Erddruckerhöhung infolge Verdichtung"_cp, nullptr, nullptr},
    {"h,Res", "resultierender horiz. Erddruck",
     "h,Res", "resultierender horiz. Erdwiderstand"},
};
// Component 0 when cohesion counts: drawn as the ordinates less the cohesion share.
constexpr const char* Titel0_Aktiv_Kohaesion =
    "horiz. aktiver Erddruck infolge Bodengewicht (ohne Kohäsion)"_cp;
constexpr const char* Titel0_Passiv_Kohaesion =
    "horiz. Erdwiderstand infolge Bodengewicht (ohne Kohäsion)"_cp;

// Diagram styles (earth-pressure diagram): 1 plain, 6 the cohesion share, 7 the ordinates
// less the cohesion share.
constexpr int Stil_Normal = 1;
constexpr int Stil_Kohaesion = 6;
constexpr int Stil_Ohne_Kohaesion = 7;

// The working copies of one run, released when the run ends.
struct Arbeitskopie {
  Bodenprofil profil{};
  ErddruckParameter parameter{};
  Arbeitskopie(const Bodenprofil* p, const ErddruckParameter* e) {
    Init_Bodenprofil(&profil, 0, 0, 0, nullptr);
    Copy_Bodenprofil(&profil, p);
    Init_ErddruckParameter(&parameter, p->hooks);
    Copy_ErddruckParameter(&parameter, e, p->hooks);
  }
  ~Arbeitskopie() {
    Free_ErddruckParameter(&parameter, profil.hooks);
    Free_Bodenprofil(&profil);
  }
  Arbeitskopie(const Arbeitskopie&) = delete;
  Arbeitskopie& operator=(const Arbeitskopie&) = delete;
};

// Component k becomes a copy of component q, the rows of the loading half scaled by x.
void Copy_Skaliert(ErddruckAnteil* a, int k, int q, double x) {
  Copy_ErddruckAnteil(&a[k], &a[q]);
  for (int i = 0; i < a[k].n_aktiv; ++i) Scale_ErddruckBand(&a[k].aktiv[i], x);
}

// Active pressure of the loading side with the working share 1: the selection of the minimum
// earth pressure, or the layered pressure merged without tension (a minimum of 0 and no
// compaction pressure leave only the floor at 0 under the ordinates).
int Calc_Aktiv(int mindest, const Arbeitskopie& w, ErddruckBand** baender) {
  if (mindest) return Calc_Mindesterddruck_Vergleich(&w.profil, &w.parameter, 1, 0, baender);
  Arbeitskopie ohne(&w.profil, &w.parameter);
  ohne.profil.mindesterddruck = 0.0;
  ohne.profil.verdichtungserddruck = 0.0;
  int n = Calc_Erddruck_Schichten(1, &ohne.profil, &ohne.parameter, baender);
  return Merge_ErddruckBaender(1, &ohne.profil, &ohne.parameter, n, baender);
}

// The three values e1, depth, e2 of the compaction settings for the active share α.
void Verdichtung_Werte(const ErddruckVerdichtung& v, double alpha, double* e1, double* tiefe,
                       double* e2) {
  switch (v.art) {
    case 0: *e1 = 25.0; *tiefe = 2.0; *e2 = 50.0 - 10.0 * v.n; break;
    case 1: *e1 = 15.0; *tiefe = 2.0; *e2 = 15.0; break;
    default: *e1 = v.e1; *tiefe = v.tiefe; *e2 = v.e2; break;
  }
  if (R(alpha - 1.0, 2) != 0.0) {
    // Little active share: the active pass adds nothing (a pressure of -1 counts as none).
    if (R(alpha - 0.25, 2) <= 0.0) *e1 = *tiefe = -1.0;
  } else {
    *e2 = -1.0;  // no at-rest share
  }
}

void Set_Texte_Aktiv(ErddruckAnteil* a, double alpha, bool kohaesion) {
  for (int k = 0; k < ErddruckAnteile_Anzahl; ++k) {
    const AnteilTexte& t = Texte[k];
    Copy_String_Bounded(a[k].aktiv_symbol, "e", sizeof a[k].aktiv_symbol);
    if (k == 4) Format_Text(a[k].aktiv_index, t.aktiv_index, 'a', alpha * 100.0);
    else if (k == 5) Format_Text(a[k].aktiv_index, t.aktiv_index, (1.0 - alpha) * 100.0);
    else Format_Text(a[k].aktiv_index, t.aktiv_index, 'a');
    Copy_String_Bounded(a[k].aktiv_titel, t.aktiv_titel, sizeof a[k].aktiv_titel);
  }
  a[1].stil = Stil_Kohaesion;
  if (kohaesion) {
    a[0].stil = Stil_Ohne_Kohaesion;
    Copy_String_Bounded(a[0].aktiv_titel, Titel0_Aktiv_Kohaesion, sizeof a[0].aktiv_titel);
  }
}

void Set_Texte_Passiv(ErddruckAnteil* a, bool kohaesion) {
  for (int k = 0; k < ErddruckAnteile_Anzahl; ++k) {
    const AnteilTexte& t = Texte[k];
    if (!t.passiv_index) continue;
    Copy_String_Bounded(a[k].passiv_symbol, "e", sizeof a[k].passiv_symbol);
    Copy_String_Bounded(a[k].passiv_index, t.passiv_index, sizeof a[k].passiv_index);
    Copy_String_Bounded(a[k].passiv_titel, t.passiv_titel, sizeof a[k].passiv_titel);
  }
  a[1].stil = Stil_Kohaesion;
  if (kohaesion) {
    a[0].stil = Stil_Ohne_Kohaesion;
    Copy_String_Bounded(a[0].passiv_titel, Titel0_Passiv_Kohaesion, sizeof a[0].passiv_titel);
  }
}

// Cohesion is drawn apart on the wall where it counts in the mode (`Has_Kohaesion`) and a row of
// the wall carries it: a cohesive layer that gives no row (one that begins below the foot, where
// only a surcharge's band reaches) draws no cohesion share, a column of 0 at every depth. A row
// carries cohesion where its c' rounds above 0 as the soil table prints it (3 decimals).
bool Kohaesion_Auf_Wand(int modus, const Bodenprofil* P, int n, const ErddruckBand* rows) {
  if (!Has_Kohaesion(modus, P) || rows == nullptr) return false;
  return std::any_of(rows, rows + n, [](const ErddruckBand& b) { return R(b.c_eff, 3) > 0.0; });
}

int Calc_Ladeseite(int mindest, const Bodenprofil* P, Arbeitskopie& w, double alpha,
                   const ErddruckVerdichtung* verdichtung, const ErddruckUmlagerung* umlagerung,
                   ErddruckAnteil* a) {
  // The bookkeeping of the minimum rows describes this run: the selection sets it when it
  // runs, and the compaction increase (here or the wall's own) reads it.
  Clear_Mindesterddruck_Zeilen();
  Modus = R(alpha, 2) > 0.0 ? Modus_Gemischt : Modus_Ruhedruck;

  bool kohaesion = false;
  if (R(alpha, 2) > 0.0) {
    w.profil.aktivanteil = 1.0;
    a[0].n_aktiv = Calc_Aktiv(mindest, w, &a[0].aktiv);
    a[6].n_aktiv = Append_ErddruckBaender_Skaliert(a[6].n_aktiv, &a[6].aktiv, a[0].n_aktiv,
                                                   a[0].aktiv, alpha);
    if (Modus == Modus_Gemischt) Copy_Skaliert(a, 4, 0, alpha);
    kohaesion = Kohaesion_Auf_Wand(Modus, P, a[0].n_aktiv, a[0].aktiv);
    if (kohaesion) {
      Copy_ErddruckAnteil(&a[1], &a[0]);
      Copy_ErddruckAnteil(&a[2], &a[0]);
    }
  }
  if (R(alpha - 1.0, 2) < 0.0) {
    w.profil.aktivanteil = 0.0;
    a[3].n_aktiv = Calc_Erddruck_Schichten(1, &w.profil, &w.parameter, &a[3].aktiv);
    a[6].n_aktiv = Append_ErddruckBaender_Skaliert(a[6].n_aktiv, &a[6].aktiv, a[3].n_aktiv,
                                                   a[3].aktiv, 1.0 - alpha);
    if (Modus == Modus_Gemischt) Copy_Skaliert(a, 5, 3, 1.0 - alpha);
  }
  w.profil.aktivanteil = alpha;
  a[6].n_aktiv = Merge_ErddruckBaender(0, &w.profil, &w.parameter, a[6].n_aktiv, &a[6].aktiv);

  int quelle = 6;
  if (Modus != Modus_Ruhedruck && umlagerung) {
    a[7].n_aktiv = Calc_Umlagerung_Figur(1, umlagerung->figur, a[6].n_aktiv, a[6].aktiv, 1.0,
                                         &a[7].aktiv);
    quelle = 7;
  }
  a[9].n_aktiv = Append_ErddruckBaender(0, &a[9].aktiv, a[quelle].n_aktiv, a[quelle].aktiv);

  if (verdichtung) {
    double e1, tiefe, e2;
    Verdichtung_Werte(*verdichtung, alpha, &e1, &tiefe, &e2);
    a[8].n_aktiv = Calc_Verdichtungserddruck(&w.profil, &w.parameter, alpha, e1, tiefe, e2,
                                             verdichtung->regel, a[6].n_aktiv, a[6].aktiv,
                                             &a[8].aktiv);
    if (a[8].n_aktiv > 0) {
      // The increase overlaps the bands of the pressure: the resultant is merged into one
      // distribution over common bands again, as the report and the wall's loads expect.
      a[9].n_aktiv = Append_ErddruckBaender(a[9].n_aktiv, &a[9].aktiv, a[8].n_aktiv, a[8].aktiv);
      a[9].n_aktiv = Merge_ErddruckBaender(0, &w.profil, &w.parameter, a[9].n_aktiv, &a[9].aktiv);
    }
  }

  Set_Texte_Aktiv(a, alpha, kohaesion);
  return a[9].n_aktiv;
}

int Calc_Passivseite(const Bodenprofil* P, Arbeitskopie& w, const ErddruckUmlagerung* umlagerung,
                     ErddruckAnteil* a) {
  Modus = Modus_Passiv;
  a[0].n_passiv = Calc_Erddruck_Schichten(0, &w.profil, &w.parameter, &a[0].passiv);
  Copy_ErddruckAnteil(&a[6], &a[0]);
  if (Has_Kohaesion(Modus_Passiv, P)) {
    Copy_ErddruckAnteil(&a[1], &a[0]);
    Copy_ErddruckAnteil(&a[2], &a[0]);
  }
  int quelle = 6;
  if (umlagerung) {
    double x;
    switch (umlagerung->figur) {
      case 0: x = umlagerung->faktor; break;
      case 1: x = 1.0; break;
      case 2: case 3: x = 0.0; break;
      default: x = 0.5; break;
    }
    a[7].n_passiv = Calc_Umlagerung_Figur(0, umlagerung->figur, a[6].n_passiv, a[6].passiv, x,
                                          &a[7].passiv);
    quelle = 7;
  }
  a[9].n_passiv = Append_ErddruckBaender(0, &a[9].passiv, a[quelle].n_passiv, a[quelle].passiv);
  a[9].n_passiv = Merge_ErddruckBaender(0, &w.profil, &w.parameter, a[9].n_passiv, &a[9].passiv);

  Set_Texte_Passiv(a, Has_Kohaesion(Modus_Passiv, &w.profil) != 0);
  return a[9].n_passiv;
}

}  // namespace

void Set_Erddruck_Verfahren2021() { Verfahren = Erddruck_Verfahren2021; }
int32_t Get_Erddruck_Verfahren() { return Verfahren; }
int Get_Erddruck_Modus() { return Modus; }
void Reset_Erddruck_Verfahren() {
  Verfahren = 0;
  Modus = Modus_Keiner;
}

int Has_Kohaesion(int modus, const Bodenprofil* profil) {
  if (!profil || modus == Modus_Ruhedruck) return 0;
  const double schalter = modus == Modus_Passiv ? profil->kohaesion_passiv : profil->kohaesion_aktiv;
  if (R(schalter, 2) <= 0.0) return 0;
  for (int i = 0; i < profil->n_schichten; ++i)
    if (R(profil->schichten[i].kohaesion, 2) > 0.0) return 1;
  return 0;
}

int Calc_Erddruck_Anteile(int seite, int mindest, const Bodenprofil* profil,
                          const ErddruckParameter* parameter, const ErddruckVerdichtung* verdichtung,
                          const ErddruckUmlagerung* umlagerung, ErddruckBand** baender) {
  ErddruckAnteil* a = Alloc_ErddruckAnteile();
  for (int k = 0; k < ErddruckAnteile_Anzahl; ++k) {
    // The rows of the former run are released before the component starts anew.
    Free_ErddruckAnteil(&a[k]);
    Init_ErddruckAnteil(&a[k], 0, 0);
    a[k].stil = Stil_Normal;
  }
  if (!profil || !parameter) {
    Modus = Modus_Keiner;
    return 0;
  }

  Arbeitskopie w(profil, parameter);
  // The share of active pressure lies within 0..1 (as the layered computation takes it);
  // outside it the shares α and 1 − α would scale the pressures beyond their sum.
  const double alpha = Aktivanteil(profil);
  w.profil.aktivanteil = alpha;

  const int n = seite == 0 ? Calc_Passivseite(profil, w, umlagerung, a)
                           : Calc_Ladeseite(mindest, profil, w, alpha, verdichtung, umlagerung, a);
  if (n > 0 && baender) *baender = seite == 0 ? a[9].passiv : a[9].aktiv;
  return n;
}
