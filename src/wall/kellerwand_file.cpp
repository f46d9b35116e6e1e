// The wall's input file "_%02d.INP" (see kellerwand_file.h).
//
// Groups, in file order (D = double "%lf", I = int "%d", S = name token):
//   1  I version (18)
//   2  D Wandhoehe Wanddicke Mauerwerksfaktor Freihoehe Wasserspiegel Wichte,
//      I Zweiseitig Material Grundwasser
//   3  D EinspanngradKopf EinspanngradFuss FederKopf FederFuss, I Lagerungsart
//   4  I Schichtanzahl Boeschung
//   5  I AuflastAnzahl; per surcharge S name, I Art Unbegrenzt, D Tiefe
//   6  I WandlastAnzahl; per wall-head load S name, D H V M, I Art Kategorie
//   7  soil-profile block (Write_Bodenprofil)
//   8  I Norm OberhalbNN1000
//   9  national-annex block ("ACTIV_NADNAME")
//   10 reinforced-concrete option block, 11 masonry option block
//   12-16 print flags (8, 8, 9 + D z, 8, 4)
//   17 D Knicklaenge, I Lagergrößen "bei z =" EigengewichtArt ErddruckArt
//   18 per surcharge D Anfang Ende Wert (one line)
//   19 I allgemeine Informationen, Grenzlastnachweis, Umlagerung, Exzentrizitäten
//   20 D OptimierungWert1 OptimierungWert2, I TeileinspannungOptimieren Fazit NDP-Liste
//      Vorschriften
//   21 D RingbalkenKote RingbalkenFeder Zwischenschicht
//   22 D VerblenderHoehe VerblenderDicke, I "ausführlich"
// Version gates of groups 8 and 17 to 22: see Read_Gated_Groups. Every double read, here and in
// the blocks, is held as its writer writes it (base/written_value.h `Read_As_Written`).
#include "wall/kellerwand_file.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <string>
#include <utility>
#include <vector>

#include "wall/error_boxes.h"
#include "wall/input_places.h"
#include "text/cp850.h"
#include "wall/kellerwand_results.h"
#include "base/allocation.h"
#include "base/read_fault.h"
#include "base/same_depth.h"
#include "earth/soil_profile_block.h"
#include "bemop/bemop_feldwort.h"
#include "bemop/mw_bemop.h"
#include "bemop/stb_bemop.h"
#include "bemop/stb_bemop_text.h"
#include "base/text_places.h"
#include "base/text_tokens.h"
#include "base/written_value.h"
#include "standards/masonry_material.h"
#include "standards/nad_position_block.h"
#include "standards/nad_satz.h"

namespace {

constexpr const char* Quelle = "kellerwand_file.cpp";

// ---------------------------------------------------------------- writing

// One formatted write; false on a write error.
bool Out(FILE* f, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int r = std::vfprintf(f, format, args);
  va_end(args);
  return r >= 0;
}

// The name as one token: white space becomes '_', an empty name "_".
std::string Name_Token(const char* name) {
  if (name[0] == '\0') return std::string(1, '_');
  std::string s(name);
  for (char& c : s)
    if (std::isspace(static_cast<unsigned char>(c))) c = '_';
  return s;
}

bool Write_Groups(FILE* f, const Kellerwand* w) {
  const KellerwandLasten& l = w->Lasten;
  const KellerwandDruck& d = w->Druck;
  const KellerwandParameter& p = w->Parameter;

  if (!Out(f, " %d\n", KW_DATENVERSION)) return false;
  if (!Out(f, " %lf %lf %lf %lf %lf %lf %d %d %d\n", w->Wandhoehe, w->Wanddicke,
           w->Mauerwerksfaktor, w->Freihoehe, w->Wasserspiegel, w->Wichte, w->Zweiseitig,
           w->Material, w->Grundwasser))
    return false;
  if (!Out(f, " %lf %lf %lf %lf %d\n", w->EinspanngradKopf, w->EinspanngradFuss, w->FederKopf,
           w->FederFuss, w->Lagerungsart))
    return false;
  if (!Out(f, " %d %d\n", w->Schichtanzahl, w->Boeschung)) return false;

  if (!Out(f, " %d\n", l.AuflastAnzahl)) return false;
  for (int i = 0; i < l.AuflastAnzahl; ++i)
    if (!Out(f, " %s %d %d %lf\n", Name_Token(l.AuflastName[i]).c_str(), l.AuflastArt[i],
             l.AuflastUnbegrenzt[i], l.AuflastTiefe[i]))
      return false;
  if (!Out(f, " %d\n", l.WandlastAnzahl)) return false;
  for (int i = 0; i < l.WandlastAnzahl; ++i) {
    const Wandlast& wl = l.Wandlast[i];
    if (!Out(f, " %s %lf %lf %lf %d %d\n", Name_Token(wl.name).c_str(), wl.H, wl.V, wl.M, wl.art,
             wl.kategorie))
      return false;
  }

  if (Write_Bodenprofil(f, &w->Bodenprofil, &w->ErddruckParam) != 0) return false;
  if (!Out(f, " %d %d\n", p.Norm, l.OberhalbNN1000)) return false;

  // The blocks of the national annex and the design options report no result: their
  // writes are seen on the stream.
  Write_Nad_Aktiv(f);
  if (std::ferror(f)) return false;
  Write_StbBemop(p.Stb, 0, f);
  if (std::ferror(f)) return false;
  // The masonry options are checked against the wall's standard, as the reader sets it.
  Set_MwBemop_Norm(Kellerwand_Mw_Norm(*w));
  Write_MwBemop(p.Mw, 0, f);
  if (std::ferror(f)) return false;

  if (!Out(f, " %d %d %d %d %d %d %d %d\n", d.Druck_Erddruck, d.Druck_Erddruck_Grafik, d.Druck_Erddruck_Tabelle,
           d.Druck_Erddruck_Horizontal, d.Druck_Erddruck_Vertikal, d.Druck_Erddruck_Boden, d.Druck_Erddruck_Auflast, d.Druck_Erddruck_Wasser))
    return false;
  if (!Out(f, " %d %d %d %d %d %d %d %d\n", d.Druck_Lasten, d.Druck_Lasten_Grafik, d.Druck_Lasten_Tabelle,
           d.Druck_Lasten_Horizontal, d.Druck_Lasten_Vertikal, d.Druck_Situation_Staendig, d.Druck_Situation_Aussergewoehnlich, d.Druck_Situation_Erdbeben))
    return false;
  if (!Out(f, " %d %d %d %d %d %d %d %d %d %lf\n", d.Druck_Bemessungsgroessen, d.Druck_Bemessungsgroessen_Grafik,
           d.Druck_Bemessungsgroessen_Tabelle, d.Druck_Nachweise, d.Druck_Nachweise_Grafik, d.Druck_Nachweise_Tabelle,
           d.Druck_Wandkopf, d.Druck_Wandfuss, d.Druck_Wandmitte, d.Druck_Z))
    return false;
  if (!Out(f, " %d %d %d %d %d %d %d %d\n", d.Druck_Biegebemessung, d.Druck_Schubbemessung, d.Druck_Rissnachweis,
           d.Druck_Spannungsnachweis, d.Druck_Riss_Zwang, d.Druck_Riss_Last, d.Druck_Spannung_Bewehrung,
           d.Druck_Spannung_Beton))
    return false;
  if (!Out(f, " %d %d %d %d\n", d.Druck_Mw_Druck, d.Druck_Mw_Biegezug, d.Druck_Mw_Schub, d.Druck_Mw_Knicken)) return false;
  if (!Out(f, " %lf %d %d %d %d\n", w->Knicklaenge, d.Druck_Lagergroessen, d.Druck_Bei_Z, w->EigengewichtArt,
           p.ErddruckArt))
    return false;
  for (int i = 0; i < l.AuflastAnzahl; ++i)
    if (!Out(f, " %lf %lf %lf", l.AuflastAnfang[i], l.AuflastEnde[i], l.AuflastWert[i]))
      return false;
  if (!Out(f, "\n")) return false;
  if (!Out(f, " %d %d %d %d\n", d.Druck_Allgemein, d.Druck_Mw_Grenzlast, p.Umlagerung, d.Druck_Mw_Exzentrizitaet))
    return false;
  if (!Out(f, " %lf %lf %d %d %d %d\n", w->OptimierungWert1, w->OptimierungWert2,
           w->TeileinspannungOptimieren, d.Druck_Fazit, d.Druck_NDP_Liste, d.Druck_Vorschriften))
    return false;
  if (!Out(f, " %lf %lf %lf\n", w->RingbalkenKote, w->RingbalkenFeder, w->Zwischenschicht))
    return false;
  if (!Out(f, " %lf %lf %d\n", w->VerblenderHoehe, w->VerblenderDicke, d.Druck_Erddruck_Ausfuehrlich))
    return false;
  return std::fflush(f) == 0 && !std::ferror(f);
}

// ---------------------------------------------------------------- reading

struct Lesefehler {};  // thrown inside this file only; Read_Kellerwand turns it into 101

// Refuses the file at the named field.
[[noreturn]] void Refuse(const char* feld) {
  Set_Lesefehler_Feld(feld);
  throw Lesefehler{};
}

// Refuses the file inside an option block: at the field its reader noted, in the words of the
// sheet's tab, or at the block when the reader noted none.
[[noreturn]] void Refuse_Block(const char* block, std::string (*woerter)(std::string_view)) {
  const std::string feld = Get_Lesefehler_Feld();
  if (feld.empty() || feld == block) Refuse(block);
  const std::string wort = woerter(feld);
  Reset_Lesefehler_Feld();
  Refuse(wort.c_str());
}

void Int(FILE* f, int* v, const char* feld) {
  if (Read_Token_Int(f, v) != TokenErgebnis::Ok) Refuse(feld);
}

// A double of a stored quantity: finite and within LESEWERT_GRENZE as the file gives it, and
// held as the writer's " %lf" keeps it (`Read_As_Written`: "8.1003004" as 8.1003), so that the
// wall opened computes what it computes once saved and opened again.
void Dbl(FILE* f, double* v, const char* feld) {
  double x = 0.0;
  if (Read_Token_Double(f, &x) != TokenErgebnis::Ok || !Lesewert_Zulaessig(x)) Refuse(feld);
  *v = Read_As_Written(x, Schreibform::Lf);
}

// A count within 0..max.
void Count(FILE* f, int* v, int max, const char* feld) {
  Int(f, v, feld);
  if (*v < 0 || *v > max) Refuse(feld);
}

// The next token as a name of at most `max` characters: the rest of a longer token is read
// and dropped, '_' becomes a blank.
void Name(FILE* f, char* name, int max, const char* feld) {
  int c = 0;
  while ((c = std::fgetc(f)) != EOF && std::isspace(c)) {
  }
  if (c == EOF) Refuse(feld);
  int n = 0;
  while (c != EOF && !std::isspace(c)) {
    // A control byte (ESC, BEL, DEL, ...) would reach the report and the screen raw: a blank
    // stands in its place, as for '_'.
    const bool steuer = c < 0x20 || c == 0x7F;
    if (n < max) name[n++] = static_cast<char>(c == '_' || steuer ? ' ' : c);
    c = std::fgetc(f);
  }
  if (c != EOF) std::ungetc(c, f);
  name[n] = '\0';
}

// The position of the next value: white space skipped (ftell's result, -1 when unknown).
long Naechster_Wert(FILE* f) {
  int c = 0;
  while ((c = std::fgetc(f)) != EOF && std::isspace(c)) {
  }
  if (c != EOF) std::ungetc(c, f);
  return std::ftell(f);
}

// Refuses the file at the named field with the reader's line set back to `stelle` (a position
// from ftell; none when negative).
[[noreturn]] void Refuse_At(FILE* f, long stelle, const std::string& feld) {
  if (stelle >= 0) std::fseek(f, stelle, SEEK_SET);
  Refuse(feld.c_str());
}

// "1 Schicht", "3 Schichten".
std::string Schichten(int n) { return std::to_string(n) + (n == 1 ? " Schicht" : " Schichten"); }

// The soil block as the wall data declare it (`Schichtanzahl` layers in use), refused at the
// block's first line (`anfang`) where its records lay down other layers than page 1 and the
// text print:
//  - fewer layer records than declared: the missing layer would be computed with the defaults
//    of a new layer, which no sheet shows;
//  - declared layers that end above the wall's foot with a further record behind them. The
//    earth pressure lays the records one below the other from the profile's top depth, the
//    first of them as the calculation sets it (one declared layer as thick as the foot's depth,
//    the first of two as declared), and extends only the last record to the foot: the further
//    record would lie below the declared layers, where the report prints the last of them down
//    to the foot (the calculation gives it that layer's soil; no sheet writes such a block). A
//    record that would begin less than the depth tolerance above the foot has no band there.
// More records than declared are the rule otherwise and read as ever: the program writes two
// records for one layer, which the calculation takes down to the foot from the top depth 0; and
// a wall without a backfill worth the name computes no layer at all. The layers as the
// calculation sets them: `Bodenprofil_Uebergabe` (src/wallcalc/wall_calculation.cpp).
void Check_Schichten_Wie_Angegeben(FILE* f, long anfang, const Kellerwand& w) {
  const Bodenprofil& p = w.Bodenprofil;
  const int n = w.Schichtanzahl;
  const int im_block = p.schichten != nullptr ? p.n_schichten : 0;
  if (im_block < n)
    Refuse_At(f, anfang,
              "Bodenprofil (Bodenkennwerte) = " + Schichten(im_block) + ", angegeben " +
                  (n == 1 ? "ist 1 (Oberste Schicht)" : "sind 2 (Oberste Schicht / Weitere Schicht)"));
  if (!Boden_In_Rechnung(w) || im_block <= n) return;  // without a backfill no layer is computed
  const double fuss = w.Wandhoehe - w.Freihoehe;  // the depth of the foot the calculation takes
  const double ende =
      p.z_oben + (n == 1 ? fuss : std::min(p.schichten[0].dicke, fuss) + p.schichten[1].dicke);
  if (!Tiefer_Als(fuss, ende)) return;
  // The depths as the report prints them (to the centimetre), or with the decimals that part
  // them (the refusal begins at 0.00001 m).
  std::string z_ende, z_fuss;
  for (int stellen = 2; stellen <= 5 && z_ende == z_fuss; ++stellen) {
    char a[40], b[40];
    std::snprintf(a, sizeof a, "%.*f", stellen, stellen == 2 ? Gedruckte_Tiefe(ende) : ende);
    std::snprintf(b, sizeof b, "%.*f", stellen, stellen == 2 ? Gedruckte_Tiefe(fuss) : fuss);
    z_ende = a;
    z_fuss = b;
  }
  Refuse_At(f, anfang,
            "Bodenprofil (Bodenkennwerte) = " + Schichten(im_block) +
                (n == 1 ? ": die angegebene endet" : ": die 2 angegebenen enden") + " bei z = " + z_ende +
                " m über dem Wandfuß (z = "_cp + z_fuss + " m)");
}

// Layer records beyond the two the soil sheet holds (a wall declares one or two layers): none of
// them is shown or, once the block is read as declared, computed; kept, a later change of the
// wall's height or backfill on the main sheet would let the earth pressure take one below the
// declared layers, where the report prints the last of them down to the foot. The block keeps the
// two (the program's own files hold two records for one layer, the second the sheet's).
void Drop_Records_Beyond_The_Sheet(Bodenprofil* p) {
  if (p->schichten == nullptr) return;
  for (int i = 2; i < p->n_schichten; ++i) Free_Bodenschicht(&p->schichten[i], p->hooks);
  if (p->n_schichten > 2) p->n_schichten = 2;
}

// The coefficients the file holds count as given: a K_gh, K_0h or K_ch of 0 or more (negative
// stands for "computed"; a block older than K_0h gives it -1). The layers read from the file
// only; the ones Complete_Profile adds keep their defaults as the program's.
void Mark_Gegebene_Beiwerte(Bodenprofil* p) {
  for (int i = 0; i < p->n_schichten && p->schichten != nullptr; ++i) {
    Bodenschicht& s = p->schichten[i];
    s.k_gegeben = (s.Kagh_vorgabe >= 0.0 ? BODEN_KGH_GEGEBEN : 0) |
                  (s.K0h_vorgabe >= 0.0 ? BODEN_K0H_GEGEBEN : 0) |
                  (s.Kch_vorgabe >= 0.0 ? BODEN_KCH_GEGEBEN : 0);
  }
}

// The profile as the wall's sheets and calculation need it: at least 10 surcharge slots (a
// shorter list is replaced by 10 new items), one slope record and two layers. A layer added
// behind a block's one record takes that record's wall friction (δa, δa/φ', δp/φ'), as the
// design-parameter sheet writes one for both layers: the soil sheet's "Weitere Schicht" then
// declares a layer the input check admits.
void Complete_Profile(Bodenprofil* p) {
  if (p->n_lasten < 10) {
    auto* lasten = static_cast<Bodenlast*>(QWTCalloc(Quelle, __LINE__, "null", 10, sizeof(Bodenlast)));
    if (lasten == nullptr) throw Lesefehler{};
    for (int i = 0; i < 10; ++i) Init_Bodenlast(&lasten[i], nullptr);
    QWTFree(Quelle, __LINE__, "null", p->lasten);
    p->lasten = lasten;
    p->n_lasten = 10;
  }
  if (p->n_boeschungen < 1) {
    auto* b = static_cast<Boeschungsabschnitt*>(
        QWTCalloc(Quelle, __LINE__, "null", 1, sizeof(Boeschungsabschnitt)));
    if (b == nullptr) throw Lesefehler{};
    Init_Boeschungsabschnitt(b, nullptr);
    b->breite = 100.0;
    QWTFree(Quelle, __LINE__, "null", p->boeschungen);
    p->boeschungen = b;
    p->n_boeschungen = 1;
  }
  if (p->n_schichten < 2) {
    auto* s = static_cast<Bodenschicht*>(QWTCalloc(Quelle, __LINE__, "null", 2, sizeof(Bodenschicht)));
    if (s == nullptr) throw Lesefehler{};
    for (int i = 0; i < 2; ++i) {
      Init_Bodenschicht(&s[i], nullptr);
      if (i < p->n_schichten) s[i] = p->schichten[i];
    }
    if (p->n_schichten == 1) {
      s[1].delta = s[0].delta;
      s[1].delta_a_faktor = s[0].delta_a_faktor;
      s[1].delta_p_faktor = s[0].delta_p_faktor;
    }
    QWTFree(Quelle, __LINE__, "null", p->schichten);
    p->schichten = s;
    p->n_schichten = 2;
  }
  p->din4085_ausgabe = 1;  // the profile is in use
}

// The lengths of the soil block's lists as read, before Complete_Profile.
struct BodenprofilListen {
  int lasten, boeschungen, schichten;
};
BodenprofilListen Listen_Von(const Bodenprofil& p) { return {p.n_lasten, p.n_boeschungen, p.n_schichten}; }

// Where the soil block's fields stand in the file read from `anfang` (its first line), for the
// fields whose values the wall holds as the file gives them: not the values the reader sets (the
// profile's top depth, the DIN 4085 edition) nor the lists Complete_Profile replaces or lengthens
// (a surcharge list shorter than ten items with its count, the count of a slope list or a layer
// list it adds to). Fields a block of an older version lacks were never read.
std::vector<EingabeOrt> Orte_In_Der_Datei(FILE* f, long anfang, const std::vector<BodenprofilGelesen>& gelesen,
                                          const Kellerwand& w, const BodenprofilListen& im_block) {
  const Bodenprofil& p = w.Bodenprofil;
  BodenprofilFeld oben;
  Bodenprofil_Feld(&p, &w.ErddruckParam, &p.z_oben, &oben, nullptr);
  const auto gesetzt = [&](const BodenprofilFeld& f) {
    switch (f.teil) {
      case BODENPROFIL_AUSGABE: return true;
      case BODENPROFIL_LASTEN:
      case BODENPROFIL_LAST: return im_block.lasten != p.n_lasten;
      case BODENPROFIL_BOESCHUNGEN: return im_block.boeschungen != p.n_boeschungen;
      case BODENPROFIL_SCHICHTEN: return im_block.schichten != p.n_schichten;
      default: return f == oben;
    }
  };
  std::vector<long> stellen;
  for (const BodenprofilGelesen& g : gelesen) stellen.push_back(g.stelle);
  const std::vector<TextPlace> platz = Text_Places(f, anfang, stellen);
  std::vector<EingabeOrt> orte;
  for (std::size_t k = 0; k < gelesen.size(); ++k)
    if (!gesetzt(gelesen[k].feld) && platz[k].line > 0)
      orte.push_back({gelesen[k].feld, gelesen[k].wert, platz[k].line, platz[k].word});
  return orte;
}

void Read_Nad_Block(FILE* f, int norm) {
  if (Read_Nad_Alt(f)) {
    if (norm == KW_NORM_EUROCODE) Check_Nad_Alt_Ec2();
    const std::string name = Get_Nad_Alt_Name();
    Activate_Nad_By_Name(name.c_str());
  } else {
    Read_Nad_Aktiv(f);
  }
}

// Groups 17 to 22, each value read only from the version that stores it; older files get the
// defaults of every gate above their version.
void Read_Gated_Groups(FILE* f, int v, Kellerwand* w) {
  KellerwandDruck& d = w->Druck;
  KellerwandLasten& l = w->Lasten;
  // 17
  if (v >= 1) {
    Dbl(f, &w->Knicklaenge, "Knicklaenge");
    Int(f, &d.Druck_Lagergroessen, "lagergroessen");
  } else {
    w->Knicklaenge = 0.0;
    d.Druck_Lagergroessen = 1;
  }
  if (v >= 2) Int(f, &d.Druck_Bei_Z, "bei_z");
  else d.Druck_Bei_Z = d.Druck_Z > 0.001 ? 1 : 0;
  if (v >= 3) {
    Int(f, &w->EigengewichtArt, "EigengewichtArt");
    Int(f, &w->Parameter.ErddruckArt, "ErddruckArt");
  } else {
    w->EigengewichtArt = 2;
    w->Parameter.ErddruckArt = 2;
  }
  // 18
  for (int i = 0; i < l.AuflastAnzahl; ++i) {
    if (v >= 4) {
      Dbl(f, &l.AuflastAnfang[i], "AuflastAnfang");
      Dbl(f, &l.AuflastEnde[i], "AuflastEnde");
      Dbl(f, &l.AuflastWert[i], "AuflastWert");
    } else {
      l.AuflastAnfang[i] = 0.0;
      l.AuflastEnde[i] = -1.0;
      l.AuflastWert[i] = 0.0;
    }
  }
  // 19
  if (v >= 5) Int(f, &d.Druck_Allgemein, "allgemein");
  else d.Druck_Allgemein = 1;
  if (v >= 6) Int(f, &d.Druck_Mw_Grenzlast, "mw_grenzlast");
  else d.Druck_Mw_Grenzlast = 1;
  if (v >= 7) Int(f, &w->Parameter.Umlagerung, "Umlagerung");
  else w->Parameter.Umlagerung = 0;
  if (v >= 9) {
    Int(f, &d.Druck_Mw_Exzentrizitaet, "exzentrizitaeten");
  } else {
    d.Druck_Mw_Exzentrizitaet = 1;
    if (w->Parameter.Mw) w->Parameter.Mw->nw_exzentrizitaet = 1;
  }
  // 20
  if (v >= 10) {
    Dbl(f, &w->OptimierungWert1, "OptimierungWert1");
    Dbl(f, &w->OptimierungWert2, "OptimierungWert2");
    Int(f, &w->TeileinspannungOptimieren, "TeileinspannungOptimieren");
  } else {
    w->OptimierungWert1 = 0.0;
    w->OptimierungWert2 = 0.0;
    w->TeileinspannungOptimieren = 0;
  }
  if (v >= 11) Int(f, &d.Druck_Fazit, "fazit");
  else d.Druck_Fazit = 1;
  d.Druck_NDP_Liste = 0;
  if (v >= 12) {
    int ndp = 0;
    Int(f, &ndp, "ndp_liste");
    if (v >= 13) d.Druck_NDP_Liste = ndp;  // the value of version 12 files is not kept
  }
  if (v >= 13) Int(f, &d.Druck_Vorschriften, "vorschriften");
  else d.Druck_Vorschriften = d.Druck_Allgemein;
  // 21
  if (v >= 13) {
    Dbl(f, &w->RingbalkenKote, "RingbalkenKote");
    Dbl(f, &w->RingbalkenFeder, "RingbalkenFeder");
  } else {
    w->RingbalkenKote = 0.0;
    w->RingbalkenFeder = 0.0;
  }
  if (v >= 14) Dbl(f, &w->Zwischenschicht, "Zwischenschicht");
  else w->Zwischenschicht = 0.0;
  // 22
  if (v >= 15) {
    Dbl(f, &w->VerblenderHoehe, "VerblenderHoehe");
    Dbl(f, &w->VerblenderDicke, "VerblenderDicke");
  } else {
    w->VerblenderHoehe = 0.0;
    w->VerblenderDicke = 0.0;
  }
  if (v >= 18) Int(f, &d.Druck_Erddruck_Ausfuehrlich, "ausfuehrlich");  // older files: the record's value stays
}

// True when nothing but white space (and a closing DOS end-of-file byte) follows.
bool Nur_Noch_Leerraum(FILE* f) {
  int c = 0;
  while ((c = std::fgetc(f)) != EOF)
    if (!std::isspace(c) && c != 0x1A) return false;
  return true;
}

void Read_All(FILE* f, Kellerwand* w) {
  KellerwandLasten& l = w->Lasten;
  KellerwandDruck& d = w->Druck;
  KellerwandParameter& p = w->Parameter;

  const long anfang = std::ftell(f);
  int v = 0;
  Int(f, &v, "Datenversion");
  if (v < 0) Refuse("Datenversion");
  // A newer version than this program's would be read with a layout it does not know: its
  // values would land in the wrong fields without a word.
  if (v > KW_DATENVERSION) Refuse("Datenversion");

  Dbl(f, &w->Wandhoehe, "Wandhoehe");
  Dbl(f, &w->Wanddicke, "Wanddicke");
  Dbl(f, &w->Mauerwerksfaktor, "Mauerwerksfaktor");
  Dbl(f, &w->Freihoehe, "Freihoehe");
  Dbl(f, &w->Wasserspiegel, "Wasserspiegel");
  Dbl(f, &w->Wichte, "Wichte");
  Int(f, &w->Zweiseitig, "Zweiseitig");
  Int(f, &w->Material, "Material");
  Int(f, &w->Grundwasser, "Grundwasser");
  w->Mauerwerksfaktor = 1.0;  // the stored value is not used

  Dbl(f, &w->EinspanngradKopf, "EinspanngradKopf");
  Dbl(f, &w->EinspanngradFuss, "EinspanngradFuss");
  Dbl(f, &w->FederKopf, "FederKopf");
  Dbl(f, &w->FederFuss, "FederFuss");
  Int(f, &w->Lagerungsart, "Lagerungsart");
  if (w->Lagerungsart == 2) w->Lagerungsart = 1;

  Count(f, &w->Schichtanzahl, 2, "Schichtanzahl");
  Int(f, &w->Boeschung, "Boeschung");

  Count(f, &l.AuflastAnzahl, KW_AUFLAST_MAX, "AuflastAnzahl");
  for (int i = 0; i < l.AuflastAnzahl; ++i) {
    Name(f, l.AuflastName[i], KW_AUFLAST_NAME_MAX, "AuflastName");
    Int(f, &l.AuflastArt[i], "AuflastArt");
    Int(f, &l.AuflastUnbegrenzt[i], "AuflastUnbegrenzt");
    Dbl(f, &l.AuflastTiefe[i], "AuflastTiefe");
  }
  Count(f, &l.WandlastAnzahl, KW_WANDLAST_MAX, "WandlastAnzahl");
  for (int i = 0; i < l.WandlastAnzahl; ++i) {
    Wandlast& wl = l.Wandlast[i];
    Name(f, wl.name, KW_WANDLAST_NAME_MAX, "Wandlast Name");
    Dbl(f, &wl.H, "Wandlast H");
    Dbl(f, &wl.V, "Wandlast V");
    Dbl(f, &wl.M, "Wandlast M");
    Int(f, &wl.art, "Wandlast Art");
    Int(f, &wl.kategorie, "Wandlast Kategorie");
  }

  const long bodenprofil = Naechster_Wert(f);  // the line of a refusal of the block's layers
  std::vector<BodenprofilGelesen> gelesen;
  if (Read_Bodenprofil(f, &w->Bodenprofil, &w->ErddruckParam, nullptr, &gelesen) != 0) Refuse("Bodenprofil");
  const BodenprofilListen im_block = Listen_Von(w->Bodenprofil);
  // The wall's soil begins at the ground: the profile's top depth is the wall's, 0, whatever the
  // block holds (the program writes 0, no sheet shows it). Another value would move the layers,
  // and with them the earth, water and surcharge pressure, off the ground that page 1, the sketch
  // and the closing draw the soil from (a top depth below the foot leaves the wall without any).
  // Set before the layers are checked against the foot, which counts them from it.
  w->Bodenprofil.z_oben = 0.0;
  Check_Schichten_Wie_Angegeben(f, bodenprofil, *w);
  Drop_Records_Beyond_The_Sheet(&w->Bodenprofil);
  Mark_Gegebene_Beiwerte(&w->Bodenprofil);
  Complete_Profile(&w->Bodenprofil);
  Set_Eingabeorte(w, Orte_In_Der_Datei(f, anfang, gelesen, *w, im_block));
  p.Boden = &w->Bodenprofil;

  Int(f, &p.Norm, "Norm");
  l.OberhalbNN1000 = 0;
  if (v >= 8) {
    int oberhalb = 0;
    Int(f, &oberhalb, "OberhalbNN1000");
    if (v >= 16) l.OberhalbNN1000 = oberhalb;
  }

  Read_Nad_Block(f, p.Norm);

  int nummer = 0;
  bool alpha_gegeben = false;
  StbBemop* stb = Read_StbBemop(&nummer, f, &alpha_gegeben);
  if (stb == nullptr) Refuse_Block("Stahlbeton-Optionen", Get_StbBemop_Feldwort);
  Free_StbBemop(p.Stb);
  p.Stb = stb;
  p.AlphaGegeben = alpha_gegeben ? 1 : 0;
  if (v <= 16) {
    Move_StbBemop_Altes_Layout(p.Stb);  // EN 1992-1-1 values kept in the DIN places
    Check_StbBemop(p.Stb, -1);
  }

  const int mw_norm = Kellerwand_Mw_Norm(*w);
  Set_MwBemop_Norm(mw_norm);
  Set_Mw_Nad(mw_norm);  // the masonry material functions follow the same standard
  MwBemop* mw = Read_MwBemop(&nummer, f);
  if (mw == nullptr) Refuse_Block("Mauerwerk-Optionen", Get_MwBemop_Feldwort);
  Free_MwBemop(p.Mw);
  p.Mw = mw;

  int* g12[] = {&d.Druck_Erddruck, &d.Druck_Erddruck_Grafik, &d.Druck_Erddruck_Tabelle, &d.Druck_Erddruck_Horizontal,
                &d.Druck_Erddruck_Vertikal, &d.Druck_Erddruck_Boden, &d.Druck_Erddruck_Auflast, &d.Druck_Erddruck_Wasser};
  for (int* x : g12) Int(f, x, "Druck Erddruck");
  int* g13[] = {&d.Druck_Lasten, &d.Druck_Lasten_Grafik, &d.Druck_Lasten_Tabelle, &d.Druck_Lasten_Horizontal,
                &d.Druck_Lasten_Vertikal, &d.Druck_Situation_Staendig, &d.Druck_Situation_Aussergewoehnlich, &d.Druck_Situation_Erdbeben};
  for (int* x : g13) Int(f, x, "Druck Lasten");
  int* g14[] = {&d.Druck_Bemessungsgroessen, &d.Druck_Bemessungsgroessen_Grafik, &d.Druck_Bemessungsgroessen_Tabelle, &d.Druck_Nachweise,
                &d.Druck_Nachweise_Grafik, &d.Druck_Nachweise_Tabelle, &d.Druck_Wandkopf, &d.Druck_Wandfuss,
                &d.Druck_Wandmitte};
  for (int* x : g14) Int(f, x, "Druck Bemessung");
  Dbl(f, &d.Druck_Z, "Druck z");
  int* g15[] = {&d.Druck_Biegebemessung, &d.Druck_Schubbemessung, &d.Druck_Rissnachweis, &d.Druck_Spannungsnachweis,
                &d.Druck_Riss_Zwang, &d.Druck_Riss_Last, &d.Druck_Spannung_Bewehrung,
                &d.Druck_Spannung_Beton};
  for (int* x : g15) Int(f, x, "Druck Stahlbeton");
  int* g16[] = {&d.Druck_Mw_Druck, &d.Druck_Mw_Biegezug, &d.Druck_Mw_Schub, &d.Druck_Mw_Knicken};
  for (int* x : g16) Int(f, x, "Druck Mauerwerk");

  Read_Gated_Groups(f, v, w);
  // A file of an older version ends where its layout ends. Values behind it belong to the
  // groups of later versions: the version line is damaged (a "1" in place of "18" would leave
  // those groups unread and a save would store their defaults). Refused at the version line.
  if (v < KW_DATENVERSION && !Nur_Noch_Leerraum(f)) {
    if (anfang >= 0) std::fseek(f, anfang, SEEK_SET);  // the reader's line: the version line
    const std::string feld = "Datenversion (erste Zeile) = " + std::to_string(v) +
                             ": nach den Werten dieser Version folgen weitere Werte";
    Refuse(feld.c_str());
  }
  Free_Kellerwand_Results(&w->Ergebnisse);
}

}  // namespace

int Write_Kellerwand_Still(FILE* file, Kellerwand* wall) {
  if (file == nullptr || wall == nullptr || wall->Parameter.Stb == nullptr ||
      wall->Parameter.Mw == nullptr)
    return KW_SCHREIBFEHLER;
  return Write_Groups(file, wall) ? 0 : KW_SCHREIBFEHLER;
}

int Write_Kellerwand(FILE* file, Kellerwand* wall) {
  return Write_Kellerwand_Still(file, wall) != 0 ? Show_Schreibfehler() : 0;
}

namespace {

// The reading of Read_Kellerwand without its message: true when the text was read whole.
bool Read_Quiet(FILE* file, Kellerwand* wall) {
  Reset_Lesefehler_Feld();
  try {
    Read_All(file, wall);
  } catch (const Lesefehler&) {
    return false;
  }
  return true;
}

}  // namespace

namespace {

// The fields of the file in the words of the sheets that edit them (CP850); a field of an
// option block is already named in its tab's words (bemop_feldwort.h).
struct Feldwort {
  const char* feld;
  const char* wort;
};
constexpr Feldwort Feldwoerter[] = {
    {"Datenversion", "Datenversion (erste Zeile)"},
    {"Wandhoehe", "Wandhöhe"_cp},
    {"Wanddicke", "Wanddicke"},
    {"Mauerwerksfaktor", "Mauerwerksfaktor"},
    {"Freihoehe", "Anschütthöhe (Freihöhe über dem Gelände)"_cp},
    {"Wasserspiegel", "Wasserspiegelkote"},
    {"Wichte", "Wichte Kellerwand"},
    {"Zweiseitig", "zweiseitig gelagert / Kragarm"},
    {"Material", "Kellerwand aus Stahlbeton / Mauerwerk"},
    {"Grundwasser", "anstehendes Grundwasser"},
    {"EinspanngradKopf", "Einspanngrad oben"},
    {"EinspanngradFuss", "Einspanngrad unten"},
    {"FederKopf", "Federsteifigkeit oben"},
    {"FederFuss", "Federsteifigkeit unten"},
    {"Lagerungsart", "Einspanngrad / Federsteifigkeit"},
    {"Schichtanzahl", "Oberste Schicht / Weitere Schicht"},
    {"Boeschung", "Böschung"_cp},
    {"AuflastAnzahl", "Bodenlasten (Anzahl)"},
    {"AuflastName", "Bodenlasten: Name"},
    {"AuflastArt", "Bodenlasten: Art"},
    {"AuflastUnbegrenzt", "Bodenlasten: l unbegrenzt"},
    {"AuflastTiefe", "Bodenlasten: t"},
    {"AuflastAnfang", "Bodenlasten: a"},
    {"AuflastEnde", "Bodenlasten: l"},
    {"AuflastWert", "Bodenlasten: qA"},
    {"WandlastAnzahl", "Wandkopflasten (Anzahl)"},
    {"Wandlast Name", "Wandkopflasten: Name"},
    {"Wandlast H", "Wandkopflasten: H"},
    {"Wandlast V", "Wandkopflasten: V"},
    {"Wandlast M", "Wandkopflasten: M"},
    {"Wandlast Art", "Wandkopflasten: Art"},
    {"Wandlast Kategorie", "Wandkopflasten: Kat."},
    {"Bodenprofil", "Bodenprofil (Bodenkennwerte)"},
    {"Norm", "Bemessungsvorschrift"},
    {"OberhalbNN1000", "Bauwerk oberhalb NN + 1000 m"},
    {"Knicklaenge", "Knicklänge"_cp},
    {"lagergroessen", "Ausdrucksteuerung: Lagergrößen"_cp},
    {"bei_z", "Ausdrucksteuerung: bei z ="},
    {"Druck z", "Ausdrucksteuerung: bei z ="},
    {"EigengewichtArt", "Wichte Kellerwand: Designlast / ständige Last"_cp},
    {"ErddruckArt", "Nachweisparameter: Erddruck wirkt als"},
    {"Umlagerung", "Nachweisparameter: Umlagerung"},
    {"OptimierungWert1", "Optimierung der Teileinspannung"},
    {"OptimierungWert2", "Optimierung der Teileinspannung"},
    {"TeileinspannungOptimieren", "Optimierung der Teileinspannung"},
    {"RingbalkenKote", "Ringbalken"},
    {"RingbalkenFeder", "Ringbalken: Federsteifigkeit"},
    {"Zwischenschicht", "Tragfähige Zwischenschicht"_cp},
    {"VerblenderHoehe", "Verblender: Höhe"_cp},
    {"VerblenderDicke", "Verblender: Dicke"},
};

std::string Feld_Im_Blatt(const std::string& feld) {
  for (const Feldwort& f : Feldwoerter)
    if (feld == f.feld) return f.wort;
  if (feld.rfind("Druck ", 0) == 0) return "Ausdrucksteuerung";
  return feld;
}

}  // namespace

int Read_Kellerwand(FILE* file, Kellerwand* wall) {
  if (file == nullptr || wall == nullptr) return Show_Lesefehler();
  return Read_Quiet(file, wall) ? 0 : Show_Lesefehler(Feld_Im_Blatt(Get_Lesefehler_Feld()));
}

int Read_Kellerwand_Still(FILE* file, Kellerwand* wall, std::string* feld, int* zeile) {
  if (feld) feld->clear();
  if (zeile) *zeile = 0;
  if (file == nullptr || wall == nullptr) return KW_LESEFEHLER;
  const long anfang = std::ftell(file);
  if (Read_Quiet(file, wall)) return 0;
  if (feld) *feld = Feld_Im_Blatt(Get_Lesefehler_Feld());
  if (zeile != nullptr) {
    // The line the reader stopped in: the line feeds before its position, plus one.
    const long ende = std::ftell(file);
    std::clearerr(file);
    if (anfang >= 0 && ende >= anfang && std::fseek(file, anfang, SEEK_SET) == 0) {
      int n = 1;
      for (long i = anfang; i < ende; ++i) {
        const int c = std::fgetc(file);
        if (c == EOF) break;
        // A field refused at its line's end stands in that line, not after its line feed.
        if (c == '\n' && i + 1 < ende) ++n;
      }
      *zeile = n;
    }
  }
  return KW_LESEFEHLER;
}

int Check_Kellerwand_Lesbar(FILE* file, std::string* feld, std::vector<EingabeOrt>* orte) {
  if (feld) feld->clear();
  if (orte) orte->clear();
  if (file == nullptr) return 1;
  Kellerwand probe{};
  const bool ok = Read_Quiet(file, &probe);
  if (ok && orte != nullptr && probe.Eingabeorte != nullptr) *orte = std::move(probe.Eingabeorte->orte);
  Reset_Kellerwand(&probe);
  if (!ok && feld) *feld = Feld_Im_Blatt(Get_Lesefehler_Feld());
  return ok ? 0 : 1;
}
