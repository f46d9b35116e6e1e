// Check points and result records of the wall: the extreme internal forces of the beam strip
// are copied into one record per result point of the computed block, the special check points
// are found (head, buckling depth, largest moment, given depth, first point of the full
// thickness below a reduced upper wall), and the concrete design or the masonry checks run
// point by point and check kind by check kind, keeping the governing values.
//
// Situation blocks are stored by design situation: block 0 persistent and transient, block 1
// accidental, block 2 earthquake, whichever of them the run has (the situation mask says which);
// the checks and the report read each situation from its own block. Depths in m from the wall
// head, forces kN/m and kNm/m, reinforcement cm²/m, values of the beam rounded to 0.001.
#pragma once

#include <cstdio>

// The decimals the values of the beam are rounded to (0.001 kN/m, kNm/m, m): the forces the checks
// take and the report prints.
inline constexpr int KW_BALKEN_STELLEN = 3;

struct Kellerwand;
struct KellerwandLauf;
struct NadEc6;
struct WandBalken;

// The depths the driver derived for the run (m from the wall head; h + 1 "none").
struct KellerwandPunkte {
  double z_knick;        // buckling and limit-load depth
  double z_bei;          // the depth the print control asks for
  double z_voll;         // start of the full thickness below a reduced upper wall; -1 none
  const NadEc6* nad_ec6; // the masonry annex part under Eurocode, or null
  bool ring;             // a ring beam holds the wall
};

// Number of situation blocks and their situations (0, then 1 with accidental results, then 2
// with earthquake results) from the situation mask; `s` receives up to three situations.
int Kellerwand_Situationen(int maske, int s[3]);

// Copies the results of the run's beam block into the computed block (records of n points, the
// twelve support values, for masonry the depths and the per-point force arrays): 1 ok, 0 out of
// memory.
int Copy_Kellerwand_Ergebnisse(Kellerwand* wall, const KellerwandLauf& lauf);

// The concrete design at every point (bending and shear, crack width, stresses, restraint):
// 1 the run goes on (routine errors are flags of the records), 0 the run ends.
int Calc_Kellerwand_Stb_Nachweise(Kellerwand* wall, KellerwandLauf& lauf, FILE* fehlerliste);
// The point's crack check as the wall gets it (`riss_gesamt`): the check under load (A_s0 + ΔA_s)
// raised to the minimum reinforcement for restraint, which the same check asks at every depth.
struct StbPunktErgebnis;
void Set_Kellerwand_Riss_Gesamt(StbPunktErgebnis& point);
// The largest reinforcement of the wall as the run checks it (see `StbHoechstbewehrung`): the
// limit by the wall's standard and options; whether a pair A_si, A_sa (cm²/m) lies above it, as
// printed; and the check of every point's totals against it, into the summary's `hoechst` and the
// points' `hoechst` bits, for the report to read.
struct StbHoechstbewehrung;
StbHoechstbewehrung Kellerwand_Hoechstbewehrung(const Kellerwand& wall);
bool Ueber_Hoechstbewehrung(const StbHoechstbewehrung& limit, const double* A_s);
void Set_Kellerwand_Hoechstbewehrung(Kellerwand& wall);
// The fire-resistance class the concrete wall's largest utilisation of the fire check
// (`erster_punkt`[0] of the summary) reaches with its thickness and the axis distance of the
// heated inner face, by the wall table of its standard (DIN 4102-4 Table 35; EN 1992-1-2 Table
// 5.4, exposed on one side), with that class's least thickness and axis distance: into the
// summary's `brand_klasse`, `brand_klasse_text`, `brand_b_erf`, `brand_a_erf`; none (-1) when
// `geprueft` is false (no fire check ran) or the utilisation marks a failed check.
struct StbZusammenfassung;
void Set_Kellerwand_Feuerwiderstandsklasse(const Kellerwand& wall, bool eurocode, bool geprueft,
                                           StbZusammenfassung& summary);
// The masonry checks at every point (planned eccentricities, the restraint recommendation,
// stability with buckling, limit load): 1 the run goes on, 0 it ends (an error at a special
// point or a failed rerun of the analysis).
int Calc_Kellerwand_Mw_Nachweise(Kellerwand* wall, KellerwandLauf& lauf, FILE* fehlerliste);

// The four masonry force sets of point j (largest M, smallest M, largest N, smallest N as
// (N, 0, M); a set whose M is below 0.001 in magnitude takes the N of the largest-N triple) from
// six triples in the order of the extremes.
struct MwSchnittgroessen;
void Kellerwand_Mw_Saetze(const double kraefte[6][3], MwSchnittgroessen saetze[4]);
// The same straight from the arrays of the run's beam block (the third check kind's triples of
// point j).
void Kellerwand_Mw_Saetze_Aus_Balken(const KellerwandLauf& lauf, int j, MwSchnittgroessen saetze[4]);
// The point a masonry wall's slenderness limit is judged at: the point of its buckling record at
// the buckling point (Kellerwand_Knicknachweis_Punkt: the middle of the backfill height, the middle
// of the wall without soil, the foot of a freestanding wall), else the head; with a thinner upper
// wall (`Kellerwand_Oberwand`) the head, where that most slender part of the wall is judged
// (h_k/d_v).
int Kellerwand_Schlankheit_Punkt(const Kellerwand& wall);
// A freestanding wall of one thickness: held at its foot only (a cantilever), without a thinner
// upper wall. Checked for buckling at its foot (Kellerwand_Knicknachweis_Punkt) and, as each part
// of a stepped wall, at every point, its most utilised one in the record KW_KNICK_VOLL.
bool Kellerwand_Freistehend_Eine_Dicke(const Kellerwand& wall);
// The point of the buckling record at the buckling point (KW_KNICK_KNICKPUNKT): the buckling
// point (the middle of the backfill height, the middle of the wall without soil, the foot of a
// cantilever backfilled to its head); a freestanding wall of one thickness (held at its foot only,
// without a thinner upper wall) at its foot whatever its backfill: the foot is the middle of its
// equivalent member held at both ends (h_ef = 2h), where Φ_m with e_m belongs (EN 1996-1-1,
// 6.1.2.2 with M_md at the member's middle; DIN 1053-100, 9.9.2) and N is largest, while a head
// moment can put its largest moment at the head. At a node at the foot its first point; −1 none.
int Kellerwand_Knicknachweis_Punkt(const Kellerwand& wall);
// Wall thickness (cm) at point p of the run's beam block: the upper wall's d_v above a facing's
// step and at the step's upper side (the upper wall's last point), the full d at and below its
// lower side (the full-thickness wall's first point).
double Kellerwand_Dicke_Bei(const Kellerwand* wall, const KellerwandLauf& lauf, int p);
// The same of result point p as the wall's results keep it after the run (its depth and whether
// another side of its node follows), for the report.
double Kellerwand_Dicke_Am_Punkt(const Kellerwand& wall, int p);
// The points of the node of the beam that result point p lies at, its first and its last: the
// sides of a section boundary at one depth, where the forces may jump (a ring beam, a facing's
// step); p alone where the point has a depth of its own.
struct KellerwandKnoten {
  int oben, unten;
};
KellerwandKnoten Kellerwand_Knoten(const KellerwandErgebnisse& r, int p);

// Utilisation as stored: a negative one (no usable value) becomes −1.0; one of 10 or more stays
// as it is (the report prints it as "U > 10"; 10 itself also stands for a resistance of 0).
// Both are failed checks, as is any value above 1 (Kellerwand_Ausnutzung_Versagt): the masonry
// checks keep a utilisation met within their tolerance as 1 (masonry/utilisation_rule.h).
double Kellerwand_Ausnutzung(double u);
// A stored utilisation that marks a failed check without a ratio to print: below 0 or 10 and more.
bool Kellerwand_Ausnutzung_Ungueltig(double u);
// The one rule of a failed check by its stored utilisation, for the records, the summary and the
// report alike: without a ratio (Kellerwand_Ausnutzung_Ungueltig) or above 1.
bool Kellerwand_Ausnutzung_Versagt(double u);
