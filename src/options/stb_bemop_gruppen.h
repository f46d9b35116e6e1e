// The groups the DIN 1045-1 options page and the EN 1992-1-1 options page share, drawn by one
// set of functions for both standards: the drawing context (area, product flags, style and the
// layout grid of the page) with the item shapes every group uses, the standard's set of the page
// (`StbBemopSatz`: the page fields as member pointers of `StbBemopSeite`, the clause hints and the
// few layout differences of the standard), and the groups themselves. Each group draws from the
// row y that the previous one left and returns the row at which the next group starts.
//
// Layout grid: labels at x0, group check boxes and indented labels at x0 + 20, value fields at
// x0 + 90, units at x0 + 168; a group band runs from (x0 - 5, y - 12) to (x0 + W, y + 4); a note
// box spans x0 + C to x0 + W from 13 pixels above to 5 below its row, its text at x0 + H.
#pragma once

#include <span>

#include "bemop/grade_lists.h"
#include "options/stb_bemop_ec2.h"
#include "options/stb_bemop_seite.h"
#include "options/stb_bemop_teilformen.h"
#include "ui/view_area.h"

// What a host product shows on the page, in the form both standards' groups read (filled from
// `StbBemopDinProdukt` or `StbBemopEc2Produkt`).
struct StbBemopSeitenProdukt {
  int p = 0;                            // the product as the page treats it
  int norm = 1;                         // standard of the title and the grade queries
  int kriech_norm = 1;                  // standard code of the creep and shrinkage sub-forms
  int listenart = 1;                    // list kind of the concrete, steel and stirrup lists
  int stahlliste = 0;                   // third argument of the steel lists; also the slab-strip offer
  bool materialzeilen = true;           // concrete grade, free values, longitudinal steel
  bool gesperrt = false;                // grades and steel read-only (80)
  const char* stahl_hinweis = nullptr;  // note at steel position 2
  bool fachbericht = false;             // the DIN-Fb 102 variant of the clause hints
  bool bewehrungswinkel = false;        // reinforcement-angle row (also while designed as slab strip)
  bool fugen = false;                   // construction-joint rows
};

struct StbBemopSatz;

struct StbSeite {
  int area = 0;
  int page_kind = 3;
  StbBemopSeitenProdukt g;       // what the shared groups read
  StbBemopEc2Produkt pr;         // the Eurocode 2 page's own flags (its lower groups)
  const StbBemopSatz* satz = nullptr;
  StbBemopSeitenstil stil;
  int x0 = 12, y0 = 20;
  int W = 450, H = 225, C = 220;

  // Enable flags the items point at: always editable, or read-only.
  static int* Frei(bool editable);

  void Text(int x, int y, const char* text) const;
  void Titeltext(int x, int y, const char* text) const;  // heading font
  void Farbtext(int x, int y, const char* text, int font, int colour) const;
  // A label whose index (subscript) is written in the index font right after `vor`, the part of
  // the label before its gap; the label may go on behind the gap.
  void Indextext(int x, int y, const char* label, const char* vor, const char* index, int font = -1) const;
  // Width of a text in the normal font.
  int Breite(const char* text) const;
  // A group band in the group colour on row y.
  void Band(int y) const;
  // A note box on row y, and the note box with its text at x0 + H.
  void Notizbox(int y) const;
  void Notiz(int y, const char* text, int font = -1, int colour = -1) const;
  void Box(int x, int y, const char* label, int* value, bool editable = true, int font = -1) const;
  void Zahl(int x, int y, double* value, const char* format, bool editable = true) const;
  // A radio button that is always editable.
  void Radio(int x, int y, const char* label, int value, int* variable) const;
  void Auswahl(int x, int y, const ChoiceEntry* entries, int width, int count, int* index,
               bool editable = true) const;
  // A label of two lines ("Schub-", "bewehrung") 6 pixels above and below the row.
  void Zweizeilig(int y, const char* oben, const char* unten, int font = -1) const;
};

// The lists one standard's page points its choice items at, and its pending recompute click of
// the free grade's E_cm or f_ctm (1 E_cm, 2 f_ctm): each page keeps its own.
struct StbBemopSatzSpeicher {
  ChoiceEntry beton[BETON_LISTE_PLAETZE];
  ChoiceEntry stahl[STAHL_LISTE_PLAETZE];
  ChoiceEntry buegel[STAHL_LISTE_PLAETZE];
  ChoiceEntry mindestbew[4];
  ChoiceEntry fugen[4];
  ChoiceEntry stab[EC2_STABDURCHMESSER_ANZAHL];
  int neuberechnen = 0;
};

// A product whose minimum reinforcement is one check box: its label and its clause hint.
struct StbBemopMindestbewBox {
  int p;
  const char* label;
  const char* hinweis;
};

// A clause hint in the standard's form and, where it differs, in the DIN-Fachbericht 102 form.
struct StbBemopHinweis {
  const char* norm;
  const char* fachbericht;
  const char* Fuer(const StbBemopSeitenProdukt& g) const { return g.fachbericht ? fachbericht : norm; }
};

// One standard's set of the page.
struct StbBemopSatz {
  using I = int StbBemopSeite::*;
  using D = double StbBemopSeite::*;

  int modus;                // formula mode of fcm, E_cm and f_ctm
  int kriechen_ab_stufe;    // option level from which creep and shrinkage are offered
  int kriechen_abstand;     // pixels above the creep row
  bool stuetze_allgemein;   // columns (94): a group "Allgemeines" and the buckling note at creep
  bool materialdaten;       // the box "Betongüte entspr. Materialdaten" while the member has them
  bool notizbaender;        // a hinted check box draws its note band also while unset
  bool auswahl_farbig;      // minimum-reinforcement and joint-surface choices in the text colour
  bool mindestmoment_titel; // "Mindestmoment" in the heading font

  // Materials.
  I beton_pos, stahl_pos, beton_materialdaten, kriechen, phi_berechnen, eps_cs_berechnen;
  D rohdichte, alpha /* null: no α row */, fck, eps_c2, eps_c2u, n, ecm, fctm;
  D phi, m_verhaeltnis, eps_cs, fyk, ftk, eps_su, es;
  // Bending design.
  I mindestbew, unbewehrt, mindestmoment_anschnitt, mindestmoment_endauflager, max_xd;
  I querschnittsausnutzung, knicknachweis;
  // Shear design.
  I schubbemessung, buegel_pos, grundbuegel_vorgabe, grundbuegel, plattenstreifen, schubbew_vermeiden;
  I hebelarm, einzellasten, ohne_min_vrdct, strebenwinkel_minimiert, strebenwinkel_art;
  I schub_option, fuge_oberflaeche, fuge_zug, gestaffelte_buegel, deckungslinie /* null: no row */;
  D grundbuegel_1, grundbuegel_2, c_vd, strebenwinkel, buegelwinkel, fugenbreite, fuge_lage;
  D torsion_wanddicke;

  // Clause hints.
  std::span<const StbBemopMindestbewBox> mindestbew_boxen;
  // The hint of a minimum-reinforcement value m (box: the box of the product, or null).
  const char* (*mindestbew_hinweis)(const StbBemopSeitenProdukt& g, const StbBemopMindestbewBox* box, int m);
  const char* hinweis_anschnitt;
  const char* hinweis_endauflager;
  const char* hinweis_max_xd;
  StbBemopHinweis hinweis_plattenstreifen;
  const char* hinweis_ohne_mindestbew_80;
  StbBemopHinweis hinweis_ohne_mindestbew;
  const char* hinweis_einzellasten;
  const char* hinweis_ohne_min_vrdct[2];  // by the edition switch (Get_Norm_Ausgabe)
  const char* hinweis_gestaffelt;
  const char* hinweis_deckungslinie;
  StbBemopHinweis hinweis_torsion;

  StbBemopSatzSpeicher* speicher;
  // The groups that follow shear design on this standard's page, and the page's end.
  void (*untere_gruppen)(const StbSeite& s, int y);
};

extern const StbBemopSatz STB_SATZ_DIN;  // DIN 1045-1 / DIN-Fachbericht 102 (din_*)
extern const StbBemopSatz STB_SATZ_EC;   // EN 1992-1-1 (ec_*)

// Text of an entry of the bar-diameter list (" 6" ... "32"); "" outside it.
const char* Get_EC2_Stabtext(int position);

// The page from the product's flags and the standard's set: title, materials, creep and
// shrinkage, bending and shear design, then the set's lower groups; see Draw_StbBemop_DIN and
// Draw_StbBemop_EC2.
void Draw_Stb_Seite(StbSeite& s);

// Materials (concrete grade, density, α, free-grade values), creep and shrinkage, longitudinal
// steel.
int Draw_Stb_Betonguete(const StbSeite& s, int y);
int Draw_Stb_Kriechen(const StbSeite& s, int y);
int Draw_Stb_Laengsstahl(const StbSeite& s, int y);
// Bending design and shear design.
int Draw_Stb_Biegebemessung(const StbSeite& s, int y);
int Draw_Stb_Schubbemessung(const StbSeite& s, int y);
