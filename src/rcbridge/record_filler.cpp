// The design record from the wall (see record_filler.h).
#include "rcbridge/record_filler.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>

#include "base/allocation.h"
#include "bemop/grade_lists.h"
#include "qwt/shell.h"
#include "rcchecks/fire_tables.h"
#include "standards/concrete_grades.h"
#include "standards/material_set.h"
#include "standards/nad_satz.h"
#include "standards/norm_codes.h"
#include "standards/standard_codes.h"
#include "rcbridge/state_block.h"

FILE*& Stb_Meldungen = Rcbridge_State.Stb_Meldungen;

void Print_Bemessung_Meldung(FILE* f, const char* format, ...) {
  if (f == nullptr) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(f, format, args);
  va_end(args);
}

namespace {

struct Optionen {
  int* s = nullptr;
  float* w = nullptr;
  int code = 1;
  double Wert(int i) const { return Get_Bemessungsoption_Wert(w, code, i); }
  int Int(int i) const { return static_cast<int>(std::trunc(Wert(i))); }
};

// Grade-list kind of the options for a decoded check code.
int Listenart(int code, int a, int b, int d, int ergebnis) {
  if (ergebnis == 0) return 0;
  if (a != 0) return 4;
  if (b != 0 && d != 0) return 4;
  if (b != 0 || (a == 0 && d == 0)) return CurOb_Application_Number() == STB_PRODUKT_KELLERWAND ? 2 : 1;
  return 4;  // EN 1992-2 alone
}

// fck by the concrete grade index (MN/m²).
double Fck_Of(int guete, double frei) {
  if (guete < BETON_GUETE_ERSTE_NEU) return 12.0;
  if (guete < BETON_GUETE_FREI) return Beton_Guete_Neu[guete - BETON_GUETE_ERSTE_NEU].fck;
  return frei;
}

}  // namespace

bool Create_Platzhalter_Lasten(StbNachweisLasten* block, int n) {
  if (Create_StbLastkombinationen(&block->Lastkombinationen, n) == 1) return false;
  block->Anzahl = n;
  for (int i = 0; i < n; ++i) block->Lastkombinationen[i].Faktor = 1.0;
  return true;
}

void Free_StbNachweisLasten(StbBemessungsSatz* satz) {
  if (satz == nullptr) return;
  StbNachweisLasten* bloecke[5] = {&satz->Lasten_Riss, &satz->Lasten_Schwing,
                                   &satz->Lasten_Spannung, &satz->Lasten_Dichtigkeit,
                                   &satz->Lasten_Brand};
  for (StbNachweisLasten* b : bloecke) {
    // The blocks hold arrays of the same allocator as the main load array.
    Free_And_Null(&b->Lastkombinationen);
    b->Anzahl = 0;
  }
}

namespace {

// The options' first cracking (1 under centric restraint, 2 under bending restraint, 3 or more
// no minimum reinforcement) as the crack check's restraint kind (0 bending, 1 centric, 2 none).
// The options count every value below 3 as a restraint (a stored 0 as before: bending).
int Zwangart(int erstriss) { return erstriss == 1 ? 1 : erstriss >= 3 ? 2 : 0; }

// What the steps of the record filling share: the options, the decoded check code, the
// check selection and the section kind.
struct Fuellung {
  bool position = false;  // a position of another member kind (mode 1), else the wall (mode 0)
  int einlagig = 0;
  Optionen o;
  int neu = 0, a = 0, b = 0, c = 0, d = 0;  // `Decode_Normcode`: newer standard, DIN FB, EN, ÖNORM, EN 1992-2
  int art = 0;                              // check kind
  int liste = 0;                            // grade-list kind
  const int* sw = nullptr;                  // switches of the check selection
  int stelle = 0, bauteil = 0;
  int beton = 0;
  int wahl = 0;  // section: 1 rectangle (strip), 2 T, 3 I, 4 circle
  bool streifen = false;
  double R = 0.0, r = 0.0;  // circle radii
  int anordnung = 0;
  bool unbewehrt = false;
  int Schalter(int i) const { return Get_Bemessungsoption_Schalter(o.s, o.code, i); }
};

// Whether the member is designed and the check kind switched on in its options.
bool Nachweis_Eingeschaltet(const Fuellung& f) {
  const Optionen& o = f.o;
  const int art = f.art;
  if (f.position) {
    if (o.s[BEMOPT_POSITION_INT_BEMESSEN] == 0) return false;  // the member is not designed
    return !((art == NACHWEIS_RISS && f.Schalter(BEMOPT_SCHALTER_RISSNACHWEIS) == 0) ||
             (art == NACHWEIS_ERMUEDUNG && f.Schalter(BEMOPT_SCHALTER_ERMUEDUNG) == 0) ||
             (art == NACHWEIS_SPANNUNG && f.Schalter(BEMOPT_SCHALTER_SPANNUNGSNACHWEIS) == 0));
  }
  if (static_cast<int>(std::trunc(o.w[BEMOPT_BEMESSEN])) == 0) return false;  // the member is not designed
  return !((art == NACHWEIS_RISS && o.Int(BEMOPT_RISSNACHWEIS) == 0) ||
           (art == NACHWEIS_ERMUEDUNG && o.Int(BEMOPT_ERMUEDUNG) == 0) ||
           (art == NACHWEIS_SPANNUNG && o.Int(BEMOPT_SPANNUNGSNACHWEIS) == 0));
}

// Check selection and edition: the member place, whether minimum reinforcement applies, and the
// edition switch of the run.
void Auswahl_Und_Ausgabe(const StbNachweisauswahl* auswahl, Fuellung& f) {
  f.sw = auswahl->schalter;
  f.stelle = f.position ? f.o.s[BEMOPT_POSITION_INT_STELLE] : f.o.s[BEMOPT_INT_STELLE];
  int ausgabe = Get_Norm_Ausgabe();
  if (f.neu == 0) {
    f.bauteil = 1;
    ausgabe = NORM_AUSGABE_2001;
  } else if (f.art == NACHWEIS_BEMESSUNG) {
    if (f.stelle < 0 || f.stelle > 8) f.bauteil = 1;
    ausgabe = NORM_AUSGABE_2001;
  } else if (f.art == NACHWEIS_RISS) {
    ausgabe = Norm_Ausgabe_Of_Ausgabe_Schalter(f.sw[4]);
  } else if (f.art == NACHWEIS_SPANNUNG) {
    f.bauteil = 1;
    ausgabe = NORM_AUSGABE_2001;
  }
  Set_Norm_Ausgabe(ausgabe);
}

// Materials: the concrete and steel grades, light-weight concrete, creep and shrinkage.
void Materialien(Fuellung& f, StbMaterialSatz& m) {
  const Optionen& o = f.o;
  int leicht = 0;
  int stahl = 0;
  if (f.neu != 0) {
    f.beton = Get_Beton_Guete_Index(
        f.position ? f.Schalter(BEMOPT_SCHALTER_BETON_POS) : o.Int(BEMOPT_BETON_POS), f.liste, &leicht);
    if (f.beton == BETON_GUETE_FREI && o.Wert(BEMOPT_ROHDICHTE) < 2200.0) leicht = 1;
    // Newer standards: the position of BSt 500 stands for B500A, as in the options' sets.
    stahl = Get_Stahl_Guete_Index_Neu(
        f.position ? f.Schalter(BEMOPT_SCHALTER_STAHL_POS) : o.Int(BEMOPT_STAHL_POS), f.liste);
  } else {
    f.beton = static_cast<int>(o.w[BEMOPT_D88_BETON_POS]);
    stahl = static_cast<int>(o.w[BEMOPT_D88_STAHL_POS]);
  }
  m.neu = f.neu;
  m.din_fb = f.a;
  m.oenorm = f.c;
  m.en1992_1 = f.b;
  m.en1992_2 = f.d;
  m.xd_grenze = 0.0;
  m.option1 = m.option2 = 0;
  if (m.beton != nullptr && m.anzahl_beton > 0) {
    BetonDaten& bd = m.beton[0];
    bd.guete = f.beton;
    bd.leicht = leicht;
    bd.rohdichte = leicht != 0 ? o.Wert(BEMOPT_ROHDICHTE) : 2200.0;
    bd.alpha = o.Wert(BEMOPT_ALPHA);
    bd.phi = bd.eps_cs = 0.0;
    if (o.Int(BEMOPT_KRIECHEN) != 0) {
      bd.phi = o.Wert(BEMOPT_PHI);
      bd.eps_cs = o.Wert(BEMOPT_EPS_CS);
    }
  }
  for (int i = 0; i < m.anzahl_stahl && m.stahl != nullptr; ++i) m.stahl[i].guete = stahl;
}

// Section: kind, dimensions and gross area of the chosen shape.
void Querschnittsform(Fuellung& f, StbBemessungsSatz* satz) {
  const float* w = f.o.w;
  for (double& x : satz->Abmessungen) x = 0.0;
  switch (f.wahl) {
    case 1:
      satz->Querschnittstyp = 0;
      satz->Abmessungen[0] = f.streifen ? w[BEMOPT_STREIFEN_DICKE] : w[BEMOPT_RECHTECK_DICKE];
      satz->Abmessungen[3] = f.streifen ? w[BEMOPT_STREIFEN_BREITE] : w[BEMOPT_RECHTECK_BREITE];
      satz->Bruttoflaeche = w[BEMOPT_RECHTECK_DICKE] * w[BEMOPT_RECHTECK_BREITE] * 1e-4;
      break;
    case 2:
      satz->Querschnittstyp = 1;
      satz->Abmessungen[0] = w[BEMOPT_T_DICKE];
      satz->Abmessungen[1] = w[BEMOPT_T_PLATTENDICKE];
      satz->Abmessungen[3] = w[BEMOPT_T_STEGBREITE];
      satz->Abmessungen[4] = w[BEMOPT_T_PLATTENBREITE];
      satz->Bruttoflaeche = (w[BEMOPT_T_STEGBREITE] * (w[BEMOPT_T_DICKE] - w[BEMOPT_T_PLATTENDICKE]) +
                             w[BEMOPT_T_PLATTENDICKE] * w[BEMOPT_T_PLATTENBREITE]) *
                            1e-4;
      break;
    case 3:
      satz->Querschnittstyp = 2;
      satz->Abmessungen[0] = w[BEMOPT_I_UNTERGURT_DICKE] + w[BEMOPT_I_OBERGURT_DICKE] + w[BEMOPT_I_STEGHOEHE];
      satz->Abmessungen[1] = w[BEMOPT_I_OBERGURT_DICKE];
      satz->Abmessungen[2] = w[BEMOPT_I_UNTERGURT_DICKE];
      satz->Abmessungen[3] = w[BEMOPT_I_STEGBREITE];
      satz->Abmessungen[4] = w[BEMOPT_I_OBERGURT_BREITE];
      satz->Abmessungen[5] = w[BEMOPT_I_UNTERGURT_BREITE];
      satz->Bruttoflaeche = (w[BEMOPT_I_OBERGURT_DICKE] * w[BEMOPT_I_OBERGURT_BREITE] +
                             w[BEMOPT_I_UNTERGURT_DICKE] * w[BEMOPT_I_UNTERGURT_BREITE] +
                             w[BEMOPT_I_STEGHOEHE] * w[BEMOPT_I_STEGBREITE]) *
                            1e-4;
      break;
    case 4:
      satz->Querschnittstyp = 3;
      f.R = w[BEMOPT_KREIS_RADIUS];
      f.r = w[BEMOPT_KREIS_INNENRADIUS];
      satz->Abmessungen[0] = f.R;
      satz->Abmessungen[1] = f.r;
      satz->Bruttoflaeche = (f.R * f.R - f.r * f.r) * 0.0003141592653589793;
      break;
    default:
      satz->Querschnittstyp = 0;
      satz->Bruttoflaeche = 0.0;
      break;
  }
}

// Section, continued: axis distances, the reinforcement arrangement and a strip's second
// direction.
void Querschnitt_Lagen(Fuellung& f, StbBemessungsSatz* satz) {
  const float* w = f.o.w;
  satz->Achsabstand_1 = f.streifen ? w[BEMOPT_POSITION_ACHSABSTAND] : w[BEMOPT_ACHSABSTAND_1];
  satz->Achsabstand_2 = f.streifen ? w[BEMOPT_POSITION_ACHSABSTAND + 1] : w[BEMOPT_ACHSABSTAND_2];
  f.anordnung = f.position ? f.o.s[BEMOPT_POSITION_INT_BEW_ANORDNUNG]
                           : static_cast<int>(std::trunc(w[BEMOPT_BEW_ANORDNUNG]));
  if (f.streifen) {
    // The second reinforcement direction of the plate strips (upper, lower face), and an
    // orthogonal net along the x and y axes whose forces are transformed after EC 2.
    satz->Achsabstand_Richtung2[0] = w[BEMOPT_POSITION_ACHSABSTAND_RICHTUNG2];
    satz->Achsabstand_Richtung2[1] = w[BEMOPT_POSITION_ACHSABSTAND_RICHTUNG2 + 1];
    satz->Richtungswinkel = 0.0;
    satz->Zwischenwinkel = 90.0;
    satz->Transformationsverfahren = 1;
  }
  if (f.wahl == 1 && f.anordnung == 2) f.anordnung = 1;
  if (f.wahl == 4 && (f.r < 0.001 || w[BEMOPT_ACHSABSTAND_1] < 0.001)) {
    satz->Achsabstand_1 = (f.R - (f.r + w[BEMOPT_ACHSABSTAND_2])) * 0.1;
    f.anordnung = 1;
  }
}

// Reinforcement of the faces.
void Flaechenbewehrung(const Fuellung& f, const double* bewehrung, StbBemessungsSatz* satz) {
  const float* w = f.o.w;
  if (f.wahl == 4 && f.r >= 0.001) {
    satz->Bewehrung[0] = bewehrung[1];
    satz->Bewehrung[1] = bewehrung[0];
  } else if (f.einlagig != 0) {
    satz->Bewehrung[0] = bewehrung[1] + bewehrung[0];
    satz->Bewehrung[1] = bewehrung[2] + bewehrung[3];
  } else {
    satz->Bewehrung[0] = bewehrung[2] + bewehrung[3];
    satz->Bewehrung[1] = bewehrung[1] + bewehrung[0];
  }
  satz->Bewehrung[2] = f.streifen ? w[BEMOPT_POSITION_AS_RICHTUNG2] : 0.0;
  satz->Bewehrung[3] = f.streifen ? w[BEMOPT_POSITION_AS_RICHTUNG2 + 1] : 0.0;
  satz->Bewehrung_5 = bewehrung[5];
  satz->Bewehrungseingabe = satz->Bewehrungseingabe_2 = 0;
  satz->Mindestbewehrung_Prozent = satz->Hoechstbewehrung_Flaeche = 1;
}

// Minimum and maximum reinforcement, and the design kind.
void Grenzbewehrung(Fuellung& f, StbBemessungsSatz* satz) {
  const float* w = f.o.w;
  const double opt38 = f.o.Wert(BEMOPT_MINDESTBEW);
  f.unbewehrt = f.neu != 0 && opt38 < -0.1;
  if (f.neu != 0) {
    satz->Mindestbewehrung = f.art == NACHWEIS_BEMESSUNG && f.sw[1] != 0 && f.bauteil != 0 &&
                                     static_cast<int>(std::trunc(opt38)) > 0
                                 ? opt38
                                 : 0.0;
    if (f.wahl == 4 && f.stelle == 6)
      satz->Bauteilart = 2;
    else if (f.stelle == 0)
      satz->Bauteilart = 1;
  } else {
    satz->Mindestbewehrung =
        f.art == NACHWEIS_BEMESSUNG && f.bauteil != 0 && static_cast<int>(w[BEMOPT_D88_MINDESTBEW]) == 2
            ? 0.8
            : 0.0;
  }
  const double hoechst = f.position ? w[BEMOPT_POSITION_MAX_BEWGRAD] : w[BEMOPT_MAX_BEWGRAD];
  if (hoechst > 0.1)
    satz->Hoechstbewehrung = hoechst;
  else
    satz->Hoechstbewehrung = f.neu != 0 ? 8.0 : (f.beton > 0 ? 9.0 : 5.0);
  satz->Bemessungsart = f.wahl == 4 ? 0 : (f.anordnung == 0 ? 3 : 1);
}

// The concrete cover c_v,l of the longitudinal bars of each layer, which limits the shear
// design's lever arm: z ≤ max(d − 2 c_v,l; d − c_v,l − 30 mm) (DIN 1045-1, 10.3.4 (2); DIN EN
// 1992-1-1/NA, NCI to 6.2.3 (1)). It is the layer's axis distance less half its bar diameter
// (options 62 upper, 60 lower face; a strip's second direction 63 and 61; a circle's outer layer
// with option 60 on either side), the section's own geometry; a bar diameter not given leaves the
// axis distance, the larger cover and the smaller lever arm. The shear design applies the limit
// under DIN 1045-1, the DIN-Fachbericht and EN 1992-1-1 with the German annex only.
void Schub_Betondeckung(const Fuellung& f, StbBemessungsSatz* satz) {
  const Optionen& o = f.o;
  auto deckung = [](double a, double ds_mm) { return std::max(a - 0.05 * std::max(ds_mm, 0.0), 0.0); };
  if (f.wahl == 4) {
    const double c = deckung(satz->Achsabstand_2, o.Wert(BEMOPT_DS_1));
    for (double& x : satz->Schub_cv_l) x = c;
    return;
  }
  satz->Schub_cv_l[0] = deckung(satz->Achsabstand_2, o.Wert(BEMOPT_DS_1));
  satz->Schub_cv_l[1] = deckung(satz->Achsabstand_1, o.Wert(BEMOPT_DS_3));
  satz->Schub_cv_l[2] = f.streifen ? deckung(satz->Achsabstand_Richtung2[1], o.Wert(BEMOPT_DS_2)) : 0.0;
  satz->Schub_cv_l[3] = f.streifen ? deckung(satz->Achsabstand_Richtung2[0], o.Wert(BEMOPT_DS_4)) : 0.0;
}

// Shear design: the third selection slot with the options' shear switch.
void Schubbemessung(const Fuellung& f, StbBemessungsSatz* satz) {
  const Optionen& o = f.o;
  satz->Schubbemessung_Ein = 0;
  if (f.art == NACHWEIS_BEMESSUNG && f.sw[2] != 0 &&
      (f.position ? f.Schalter(BEMOPT_SCHALTER_SCHUBBEMESSUNG) : o.Int(BEMOPT_SCHUBBEMESSUNG)) != 0) {
    satz->Schubbemessung_Ein = f.sw[2];
    const int buegel = f.position ? f.Schalter(BEMOPT_SCHALTER_BUEGEL_POS) : o.Int(BEMOPT_BUEGEL_POS);
    satz->Schub_Index[0] =
        f.neu != 0 ? Get_Stahl_Guete_Index_Neu(buegel, f.liste) : Get_Stahl_Guete_Index(buegel, f.liste);
    const double winkel = f.position ? Get_Bemessungsoption_Zusatzwert(o.w, o.code, BEMOPT_BUEGELWINKEL)
                                     : o.Wert(BEMOPT_BUEGELWINKEL);
    satz->Schub_Winkel = winkel > 0.001 ? winkel : 90.0;
    // DIN 1045 (7.88): the shear kind of the options (its choice less 1, or the shear range
    // when one is chosen), which selects the slab or beam values of the shear design (Table 13).
    // The newer standards have no such slot; their kind is the host's (wall_design_bridge.cpp).
    if (f.neu == 0 && !f.position) {
      const int bereich = static_cast<int>(std::trunc(o.w[BEMOPT_D88_SCHUBBEREICH]));
      satz->Schub_Art[0] =
          bereich != 0 ? bereich : static_cast<int>(std::trunc(o.w[BEMOPT_D88_SCHUBBEMESSUNG])) - 1;
    }
    // The efficiency of the links of a circular section (the options' efficiency factor); other
    // sections 1.0.
    satz->Schub_Faktoren[1] = f.wahl == 4 ? o.Wert(BEMOPT_WIRKSAMKEIT) : 1.0;
    // The cover of the compression side of the options' lever-arm rule (its choice is the
    // host's, wall_design_bridge.cpp).
    satz->Schub_c_vD = o.Wert(BEMOPT_C_VD);
    Schub_Betondeckung(f, satz);
    // The strut angle as the options' page fixes it: given, simplified, or chosen by the design.
    const Strebenwinkel_Option strebe = Decode_Strebenwinkel(o.Wert(BEMOPT_STREBENWINKEL));
    satz->Schub_Strebenwinkel = strebe.theta;
    satz->Schub_Vereinfacht = strebe.vereinfacht;
    // Avoid links by raising the longitudinal reinforcement: on or off (plain concrete is the
    // design run's own mark).
    satz->Schub_Laengsbewehrung_Erhoehen = o.Int(BEMOPT_SCHUBBEW_VERMEIDEN) != 0 ? 1 : 0;
    // The wall thickness of torsion as given; a circle takes the standard's.
    satz->Schub_Torsion_Wanddicke = f.wahl == 4 ? 0.0 : std::max(o.Wert(BEMOPT_TORSION_WANDDICKE), 0.0);
    // The construction joint and its width, not wider than the section (the web; a circle's
    // diameter).
    satz->Schub_Fuge = o.Int(BEMOPT_SCHUB_OPTION) != 0 ? 1 : 0;
    const double breite = f.wahl == 4 ? 2.0 * f.R : satz->Abmessungen[3];
    satz->Schub_Fugenbreite = std::clamp(o.Wert(BEMOPT_FUGENBREITE), 0.0, std::max(breite, 0.0));
    // The shear results are not determined until the design writes them.
    satz->Ergebnis_Schub[0] = satz->Ergebnis_Schub[1] = -1.0;
  }
}

// Tabulated fire design of a member in compression (newer standards), when the check selection
// asks for it (the wall: its seventh slot, which no default of the standard sets; a position:
// its fire switch): on as option 118 says, mode 1, the DIN 4102-4 table of the member (Table 31
// for a column, member place 8, else Table 35 of the walls), the factors 1.8 (utilisation) and
// 1.0 (forces in fire), and 2.0 as the tables' fire value. The wall's own fire protection
// (wall_fire_protection.h) fills the record anew after the filler.
void Brandtabelle(const Fuellung& f, StbBemessungsSatz* satz) {
  const bool gewaehlt =
      f.position ? f.Schalter(BEMOPT_SCHALTER_BRAND_OPTION) != 0 : f.sw[STB_AUSWAHL_BRANDTABELLE] != 0;
  const int ein = f.neu != 0 && gewaehlt ? f.o.Int(BEMOPT_BRAND_OPTION) : 0;
  satz->Brandbemessung_Tabelle_Ein = ein;
  satz->Brandtabelle_Modus = ein != 0 ? 1 : 0;
  satz->Brand_Bauteilcode = ein != 0 ? (f.stelle == 8 ? BRAND_STUETZE_DIN : BRAND_WAND_DIN_35) : 0;
  satz->Brand_Faktoren[0] = ein != 0 ? 1.8 : 0.0;
  satz->Brand_Faktoren[1] = ein != 0 ? 1.0 : 0.0;
  satz->Brand_Werte[0] = ein != 0 ? 2.0 : 0.0;
}

// The design: a plain (unreinforced) section is checked as a rectangle without reinforcement.
std::int64_t Bemessung(const Fuellung& f, StbBemessungsSatz* satz) {
  const int art = f.art;
  satz->Rechenmodus = 0;
  if (f.unbewehrt) {
    if (f.position && f.Schalter(BEMOPT_SCHALTER_BRAND_OPTION) != 0) {
      Print_Bemessung_Meldung(Stb_Meldungen,
                              " Abbruch: unbewehrter Querschnitt kann nicht brandbemessen werden !\n");
      return Stb_Fuellergebnis(1, art);
    }
    // The plain-concrete resistance is that of a rectangular strip per metre (eccentricity
    // factor 1 − 2e/h): a position's T- or I-section or circle cannot be checked plain.
    if (f.position && !f.streifen) {
      Print_Bemessung_Meldung(Stb_Meldungen, " Abbruch: unbewehrter Querschnitt nur als Rechteck !\n");
      return Stb_Fuellergebnis(1, art);
    }
    // A position's layers are compared in the single precision of the option buffers,
    // where those of its second direction stand.
    const int lagen = f.position ? 4 : 2;
    for (int j = 0; j < lagen; ++j)
      if (f.position ? static_cast<float>(satz->Bewehrung[j]) > 0.001f : satz->Bewehrung[j] > 0.001) {
        Print_Bemessung_Meldung(Stb_Meldungen, " Abbruch: unbewehrter Querschnitt mit Bewehrung ?\n");
        return Stb_Fuellergebnis(1, art);
      }
    satz->Bemessungsart = 4;
    satz->Mindestbewehrung = 0.0;
    // Plain plates are designed in the principal directions of each combination, where no
    // shear force remains to transform (the EC 2 method serves orthogonal nets of fixed
    // directions only, so Baumann's takes its place; both give the principal values there).
    if (f.streifen) {
      satz->Anzahl_Bewehrungsrichtungen = 3;
      satz->Transformationsverfahren = 0;
    }
  }
  return Stb_Fuellergebnis(0, art);
}

// The serviceability checks: crack check, fatigue or stress check, each with its load block.
std::int64_t Gebrauchsnachweis(const Fuellung& f, StbBemessungsSatz* satz) {
  const Optionen& o = f.o;
  const int art = f.art;
  satz->Rechenmodus = 4;
  // The checks take the service combinations they are handed (the wall's quasi-permanent and
  // rare ones) as they stand, with the nonlinear concrete law that the wall's report names.
  satz->Materialsatz.gesetz_art = STB_WAND_GZG_GESETZ;
  satz->Riss_Gebrauchslasten = 1;
  if (art == NACHWEIS_RISS) {
    satz->Rissnachweis_Ein = 1;
    if (!Create_Platzhalter_Lasten(&satz->Lasten_Riss, 1)) {
      Print_Bemessung_Meldung(Stb_Meldungen, " Abbruch: Speicherfehler bei den Lasten !\n");
      return Stb_Fuellergebnis(1, art);
    }
    satz->Riss_Verfahren = f.sw[0];
    satz->Riss_Expositionsklasse = o.Int(BEMOPT_EXPOSITIONSKLASSE);
    satz->Riss_Parameter[0] = o.Int(BEMOPT_RISS_OPTION);
    satz->Riss_Parameter[1] = Zwangart(o.Int(BEMOPT_ERSTRISS_ZWANG));
    satz->Riss_Parameter[2] = o.Int(BEMOPT_RISSBREITE_LAST);
    // Bar diameters of the faces (mm), upper face first: options 62 (upper) and 60 (lower).
    satz->Riss_Lagenwerte[0][0] = o.Wert(f.wahl == 4 ? BEMOPT_DS_1 : BEMOPT_DS_3);
    satz->Riss_Lagenwerte[1][0] = o.Wert(BEMOPT_DS_1);
    satz->Riss_wk_Grenze[0] = satz->Riss_wk_Grenze[1] = o.Wert(BEMOPT_WK);
    double kzt = o.Wert(BEMOPT_KZT);
    if (kzt < 0.001) kzt = 1.0;
    if (f.streifen) {
      // The plate strips' second direction (upper, lower face): options 63 and 61; kt in the
      // first layer's further values.
      satz->Riss_Lagenwerte[2][0] = o.Wert(BEMOPT_DS_4);
      satz->Riss_Lagenwerte[3][0] = o.Wert(BEMOPT_DS_2);
      satz->Riss_Lagenwerte[0][1] = kzt;
      satz->Riss_Lagenwerte[0][2] = std::max(o.Wert(BEMOPT_KZT0), kzt);
    } else {
      satz->Riss_Lagenwerte[2][0] = kzt;
      satz->Riss_Lagenwerte[2][1] = std::max(o.Wert(BEMOPT_KZT0), kzt);
    }
  } else if (art == NACHWEIS_ERMUEDUNG) {
    satz->Schwingnachweis_Ein = 1;
    if (!Create_Platzhalter_Lasten(&satz->Lasten_Schwing, 2)) {
      Print_Bemessung_Meldung(Stb_Meldungen, " Abbruch: Speicherfehler bei den Lasten !\n");
      return Stb_Fuellergebnis(1, art);
    }
    satz->Schwing_Spannungsschwingbreite[0] =
        f.neu != 0 ? o.Wert(BEMOPT_DSIGMA_RSK) : o.w[BEMOPT_D88_SCHWINGBREITE_WERT];
  } else {
    satz->Spannungsnachweis_Ein = 1;
    if (!Create_Platzhalter_Lasten(&satz->Lasten_Spannung, 2)) {
      Print_Bemessung_Meldung(Stb_Meldungen, " Abbruch: Speicherfehler bei den Lasten !\n");
      return Stb_Fuellergebnis(1, art);
    }
    satz->Spannung_Grenzwerte[0][1] = o.Wert(BEMOPT_ZUL_SIGMA_C);  // permitted concrete stress (absolute)
    satz->Spannung_Grenzwerte[1][1] = o.Wert(BEMOPT_ZUL_SIGMA_S);  // permitted steel stress (absolute)
    satz->Spannung_Eingabe[0] = satz->Spannung_Eingabe[1] = 1;
  }
  return Stb_Fuellergebnis(0, art);
}

// The record from the option buffers: the wall's (mode 0) or a position's of another member
// kind (mode 1, `position`), which differ in where the switches, grades and section stand.
std::int64_t Fuellen(bool position, int pruefcode, const StbNachweisauswahl* auswahl,
                     const bool einlagig_flag, const double* bewehrung, StbBemessungsSatz* satz) {
  Fuellung f;
  f.position = position;
  f.einlagig = einlagig_flag ? 1 : 0;
  Optionen& o = f.o;
  if (Get_Bemessungsoptionen_Puffer(0, &o.s, &o.w) == 0 || o.s == nullptr || o.w == nullptr ||
      satz == nullptr || auswahl == nullptr || bewehrung == nullptr)
    return Stb_Fuellergebnis(1, 0);
  int code = pruefcode;
  f.neu = Decode_Normcode(&code, &f.a, &f.b, &f.c, &f.d);
  f.art = code;
  o.code = Get_Bemessungscode(pruefcode);
  f.liste = Listenart(o.code, f.a, f.b, f.d, f.neu);
  if (f.art < NACHWEIS_BEMESSUNG || f.art > NACHWEIS_SPANNUNG) return 0;
  if (!Nachweis_Eingeschaltet(f)) return 0;

  Auswahl_Und_Ausgabe(auswahl, f);
  Materialien(f, satz->Materialsatz);

  // Section.
  f.wahl = position ? o.s[BEMOPT_POSITION_INT_QUERSCHNITT] : o.s[BEMOPT_INT_QUERSCHNITT];
  if (f.einlagig != 0 && f.wahl != 1) return 0;
  // A position of another member kind: a rectangular strip (depth float 0, width float 1)
  // whose forces the load filler turns into plate components, or a T- or I-section or a
  // circle laid out as the wall's copy lays them (designed as a member under N, V and M).
  if (position && (f.wahl < 1 || f.wahl > 4)) return Stb_Fuellergebnis(1, f.art);
  f.streifen = position && f.wahl == 1;
  Querschnittsform(f, satz);
  Querschnitt_Lagen(f, satz);

  Flaechenbewehrung(f, bewehrung, satz);
  Grenzbewehrung(f, satz);
  Schubbemessung(f, satz);
  Brandtabelle(f, satz);
  satz->Brandbemessung_Ein = 0;

  satz->Rissnachweis_Ein = satz->Schwingnachweis_Ein = satz->Spannungsnachweis_Ein = 0;
  if (f.art == NACHWEIS_BEMESSUNG) return Bemessung(f, satz);
  return Gebrauchsnachweis(f, satz);
}

}  // namespace

std::int64_t Fill_StbBemessungsSatz_Wand(int pruefcode, const StbNachweisauswahl* auswahl,
                                         const double* faktoren, const double* bewehrung, int,
                                         int einlagig, StbBemessungsSatz* satz) {
  (void)faktoren;
  return Fuellen(false, pruefcode, auswahl, einlagig != 0, bewehrung, satz);
}

std::int64_t Fill_StbBemessungsSatz_Position(int pruefcode, const StbNachweisauswahl* auswahl,
                                             const double* faktoren, const double* bewehrung,
                                             int, int einlagig, StbBemessungsSatz* satz) {
  (void)faktoren;
  return Fuellen(true, pruefcode, auswahl, einlagig != 0, bewehrung, satz);
}

namespace {

// Plate components of a position's force set in the places of an extended combination:
// set [0]-[2] (mx, my, mxy, or nx, ny, nxy of a plate in membrane action) go to [4]-[6],
// set [4], [5] (vx, vy) to [8], [9]. A member of code 8 gives its N, V and M as the first
// triple [1]-[3] (membrane forces nx, ny, nxy), which the plate in membrane action carries in
// [4]-[6] (see `Scheibe_Verschieben`).
void Platten_Lasten(const Schnittgroessensatz& q, bool schub, bool bauteil_8,
                    StbLastkombinationErweitert* L) {
  const double k[6] = {q.N, q.V, q.M, q.Weitere[0], q.Weitere[1], q.Weitere[2]};
  *L = StbLastkombinationErweitert{};
  L->Faktor = 1.0;
  if (bauteil_8) {
    L->Kraefte[0] = k[0];
    L->Kraefte[1] = k[1];
    L->Kraefte[2] = k[2];
  } else {
    L->Kraefte[3] = k[0];
    L->Kraefte[4] = k[1];
    L->Kraefte[5] = k[2];
    L->Zusatz[0] = k[4];
    L->Zusatz[1] = k[5];
  }
  L->Sicherheitsbeiwert = 1.0;
  // With shear design a strip always has a shear direction.
  if (schub && L->Zusatz[0] == 0.0 && L->Zusatz[1] == 0.0) L->Zusatz[0] = L->Zusatz[1] = 0.002;
}

// A plate in membrane action (kind 6) carries the first triple [1]-[3] as its membrane forces
// [4]-[6].
void Scheibe_Verschieben(StbLastkombinationErweitert* L) {
  for (int i = 0; i < 3; ++i) {
    if (L->Kraefte[i] != 0.0) L->Kraefte[3 + i] = L->Kraefte[i];
    L->Kraefte[i] = 0.0;
  }
}

int Lasten_Fuellen(bool position, int pruefcode, const double* faktoren, int n,
                   const Schnittgroessensatz* saetze, int situation, StbBemessungsSatz* satz) {
  Optionen o;
  if (Get_Bemessungsoptionen_Puffer(0, &o.s, &o.w) == 0 || o.s == nullptr || o.w == nullptr ||
      satz == nullptr)
    return 1;
  const int art = Get_Normcode_Basis(pruefcode);
  StbMaterialSatz& m = satz->Materialsatz;
  o.code = Get_Bemessungscode(pruefcode);
  double lastfaktor = 1.0, sicherheit = 1.0;
  if (m.neu != 0) {
    if (art != NACHWEIS_BEMESSUNG && situation > 1) {
      satz->Anzahl_Lastkombinationen = 0;  // never a count left over from an earlier array
      return 0;
    }
    m.situation = 2;
    double gc = 1.0, gs = 1.0;
    if (art == NACHWEIS_BEMESSUNG) {
      const double fck = Fck_Of(m.beton != nullptr ? m.beton[0].guete : 0, o.Wert(BEMOPT_FCK));
      const int paar = situation == 0 ? 2 : situation == 1 ? 4 : 8;
      if (faktoren != nullptr) {
        gc = faktoren[paar];
        gs = faktoren[paar + 1];
      }
      Get_Teilsicherheit_Material(o.code, fck, 2, &gc, &gs, m.nad);
      const bool eurocode = m.en1992_1 != 0 || m.en1992_2 != 0;
      if (satz->Bemessungsart == 4 && !eurocode) gc = Get_Gamma_c_Unbewehrt(situation, fck, gc);
      // Plain concrete under the Eurocode: the design run takes αcc,pl of the annex.
      if (satz->Bemessungsart == 4 && eurocode && m.beton != nullptr) {
        const NadEc2* nad = Get_Nad_Ec2() != nullptr ? Get_Nad_Ec2() : m.nad;
        if (nad != nullptr && nad->alpha_cc_pl > 0.001) m.beton[0].alpha = nad->alpha_cc_pl;
      }
    } else if ((m.en1992_1 != 0 || m.en1992_2 != 0) && Get_Nad_Ec2() != nullptr) {
      gc = Get_Nad_Ec2()->gamma_c_gzg;
      gs = Get_Nad_Ec2()->gamma_s_gzg;
    }
    m.gamma_c = gc;
    m.gamma_s = gs;
    if (m.beton != nullptr && m.beton[0].guete >= BETON_GUETE_FREI)
      Set_StbMaterial_Werte(&m, 0, 0, o.Wert(BEMOPT_FCK), o.Wert(BEMOPT_ALPHA) * o.Wert(BEMOPT_FCK),
                            o.Wert(BEMOPT_EPS_C2), o.Wert(BEMOPT_EPS_C2U), o.Wert(BEMOPT_N),
                            o.Wert(BEMOPT_ECM), o.Wert(BEMOPT_FCTM));
    for (int i = 0; i < m.anzahl_stahl && i < 2 && m.stahl != nullptr; ++i)
      if (m.stahl[i].guete > 12)
        Set_StbMaterial_Werte(&m, 1, i, o.Wert(BEMOPT_FYK), o.Wert(BEMOPT_FTK), 0.0, o.Wert(BEMOPT_EPS_SU),
                              o.Wert(BEMOPT_ES), 0.0, 0.0);
  } else {
    if (situation > 1) {
      satz->Anzahl_Lastkombinationen = 0;
      return 0;
    }
    m.situation = situation;
    m.gamma_c = m.gamma_s = 1.0;
    if (faktoren != nullptr) {
      lastfaktor = faktoren[0];
      sicherheit = faktoren[1] < 0.001 ? 1.75 : faktoren[1];
    }
  }
  const int rc = Refresh_StbMaterialSatz(&m, 1);
  if (rc != 0) {
    Print_Bemessung_Meldung(Stb_Meldungen, " Abbruch: Fehler bei den Materialdaten !\n");
    return rc;
  }
  if (m.neu != 0) lastfaktor = sicherheit = 1.0;

  // A position's T- or I-section or circle is a member: its items are the wall's.
  if (position && satz->Querschnittstyp == 0) {
    // Plate kinds: one extended combination per set that carries anything (kind 1); the
    // design run expands them into the strips of the reinforcement directions.
    if (Create_StbLastkombinationenErweitert(&satz->LastkombinationenErweitert, n) == 1) {
      Print_Bemessung_Meldung(Stb_Meldungen, " Abbruch: Speicherfehler bei den Lasten !\n");
      satz->Anzahl_LastkombinationenErweitert = satz->Anzahl_Lastkombinationen = 0;
      return 1;
    }
    const bool schub = satz->Schubbemessung_Ein != 0;
    const bool bauteil_8 = o.s[BEMOPT_POSITION_INT_STELLE] == STB_POSITION_BAUTEIL_SCHEIBE;
    bool scheibe = false;
    int k = 0;
    for (int i = 0; i < n && saetze != nullptr; ++i) {
      const Schnittgroessensatz& q = saetze[i];
      const double w[6] = {q.N, q.V, q.M, q.Weitere[0], q.Weitere[1], q.Weitere[2]};
      bool leer = true;
      for (double x : w) leer = leer && std::fabs(x) < 0.002;
      if (art == NACHWEIS_BEMESSUNG && leer) continue;
      // A component besides the plate moments: the first triple of a member of code 8, or a
      // set's fourth component.
      if (std::fabs(q.Weitere[0]) >= 0.002) scheibe = true;
      if (bauteil_8 && (std::fabs(q.N) >= 0.002 || std::fabs(q.V) >= 0.002 ||
                        std::fabs(q.M) >= 0.002))
        scheibe = true;
      Platten_Lasten(q, schub, bauteil_8, &satz->LastkombinationenErweitert[k++]);
    }
    if (k == 0)
      Platten_Lasten(Schnittgroessensatz{}, schub, bauteil_8,
                     &satz->LastkombinationenErweitert[k++]);
    satz->Anzahl_LastkombinationenErweitert = k;
    satz->Anzahl_Lastkombinationen = k;
    satz->Querschnittstyp = scheibe ? 6 : 5;
    if (scheibe)
      for (int i = 0; i < k; ++i) Scheibe_Verschieben(&satz->LastkombinationenErweitert[i]);
    return 0;
  }

  // Load items; the count is set with the array every time.
  int k = 0;
  for (int i = 0; i < n && saetze != nullptr; ++i) {
    double N = saetze[i].N, M = saetze[i].M, V = saetze[i].V;
    if (std::fabs(N) < 0.002) N = 0.0;
    if (std::fabs(M) < 0.002) M = 0.0;
    if (std::fabs(V) < 0.002) V = 0.0;
    if (art == NACHWEIS_BEMESSUNG && N == 0.0 && V == 0.0 && M == 0.0) continue;
    if (art == NACHWEIS_SPANNUNG && N == 0.0 && M == 0.0) continue;
    StbLastkombination& L = satz->Lastkombinationen[k++];
    L = StbLastkombination{};
    L.Faktor = lastfaktor;
    L.N = N;
    L.M = M;
    L.Sicherheitsbeiwert = sicherheit;
    L.V = V;
  }
  if (k == 0) {
    StbLastkombination& L = satz->Lastkombinationen[0];
    L = StbLastkombination{};
    L.Faktor = lastfaktor;
    L.Sicherheitsbeiwert = sicherheit;
    k = 1;
  }
  satz->Anzahl_Lastkombinationen = k;
  return 0;
}

}  // namespace

int Fill_StbLastkombinationen_Wand(int pruefcode, const double* faktoren, int n,
                                   const Schnittgroessensatz* saetze, int situation,
                                   StbBemessungsSatz* satz) {
  return Lasten_Fuellen(false, pruefcode, faktoren, n, saetze, situation, satz);
}

int Fill_StbLastkombinationen_Position(int pruefcode, const double* faktoren, int n,
                                       const Schnittgroessensatz* saetze, int situation,
                                       StbBemessungsSatz* satz) {
  return Lasten_Fuellen(true, pruefcode, faktoren, n, saetze, situation, satz);
}
