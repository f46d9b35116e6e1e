// Report tables of a material set: the concrete table (with its legend) and, beside it, the
// reinforcing-steel table, in the report mark-up (CP850). DIN 1045 (7.88) prints βWN, βR, εb1,
// n and Eb; the newer standards fck, α (ÖNORM τd), εc2, εc2u, n, Ecm and fctm.
#include <cstdio>
#include <string>

#include "text/cp850.h"
#include "standards/concrete_grades.h"
#include "standards/material_set.h"
#include "standards/steel_grades.h"
#include "markup/report_layout.h"
#include "base/report_format.h"

namespace {

// Symbol bytes of the viewer's font inserted through the "%s" places.
constexpr const char* EPS = "\xBE";
constexpr const char* BETA = "\xBB";
constexpr const char* SIGMA = "\xCC";
constexpr const char* RHO = "\xCB";
constexpr const char* GAMMA = "\xC0";
constexpr const char* TAU = "\xD6";
constexpr const char* ALPHA = "\xBA";
constexpr const char* GROESSER_GLEICH = "\xF2";
constexpr const char* PROMILLE = "\x89";

// Format sizes the string from the count the first call returns (a negative count gives an empty
// string), then writes with size()+1 so the terminator lands in the string's own closing byte and
// the returned string has exactly that many characters.
std::string Format(const char* format, auto... werte) {
  const int n = Report_Snprintf(nullptr, 0, format, werte...);
  std::string s(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
  Report_Snprintf(s.data(), s.size() + 1, format, werte...);
  return s;
}

void Put(FILE* f, const std::string& s) { std::fputs(s.c_str(), f); }

// Each branch yields a six-character field so the n column stays aligned: a negative exponent
// prints dashes, 100 or more prints " Block", and other values go through formatNumber.
std::string N_Text(double n) {
  if (n < 0.0) return "  --- ";
  if (n >= 100.0) return " Block";
  return formatNumber(n, 0, 6, 2, 2);
}

// The newer standards' concrete table carries a density column for a lightweight or a free grade.
bool Has_Density_Column(int modus, const BetonDaten& b) { return modus != 0 && (b.leicht || b.guete >= BETON_GUETE_FREI); }

// Beton_Tabelle writes the concrete table in one of two layouts: mode 0 gives the DIN 1045 columns
// and every other mode the newer ones. `nichtlinear` swaps the second column for fcm and the
// strains for εc1/εc1u, and `legende` adds the explanation block under the table.
void Beton_Tabelle(FILE* f, const StbMaterialSatz* s, int modus, const BetonDaten& b, bool nichtlinear,
                   int legende) {
  // Slot 8 keeps the table's top. Print_StbMaterial restores it to set the steel table beside this
  // one.
  ZEV_storeYPosition(f, 8);
  if (modus == 0) {
    Put(f, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n5.5\n");
    Put(f, Format(" Beton   %s╬\\WN╬r    %s╬\\R╬r    %s╬\\b1╬r     n       E╬\\b╬r\n"_cp, BETA, BETA, EPS));
    Put(f, Format("        MN/m╬/2╬r  MN/m╬/2╬r   %s      -      MN/m╬/2╬r\n"_cp, PROMILLE));
    // In mode 0 the fields fck, fcd, eps_c2, n and Ecm are printed as βWN, βR, εb1, n and Eb, in
    // that order.
    Put(f, Format(" %s %6.1lf %6.1lf%6.2lf%8.2lf%9.1lf\n", b.name, b.fck, b.fcd, b.eps_c2, b.n, b.Ecm));
    if (legende) {
      Put(f, "#END_OF_TEXT\n");
      ZEV_setYPositionCM(f, 1, -0.5f);
      // The last number of the legend table's head matches the count of text lines that follow:
      // three here, two and three in the steel legends, one in Hinweis.
      Put(f, "#SHOWTABLE\n0 0 3\n");
      Put(f, Format("  Würfeldruckfestigkeit %s╬\\WN╬r,  Rechenwert der Betondruckfestigkeit %s╬\\R╬r\n"_cp, BETA,
                    BETA));
      Put(f, Format("  Dehnung beim Erreichen der Festigkeitsgrenze %s╬\\b1╬r,  Elastizitätsmodul E╬\\b╬r\n"_cp,
                    EPS));
      Put(f, Format("  Betonspannungen %s╬\\b╬r = %s╬\\R╬r (1-(1-%s╬\\b╬r/%s╬\\b1╬r)╬/n╬r) für 0%s%s╬\\b╬r>%s╬\\b1╬r"
                    "  und  %s╬\\b╬r = %s╬\\R╬r für %s╬\\b1╬r%s%s╬\\b╬r>%s╬\\b1u╬r\n"_cp,
                    SIGMA, BETA, EPS, EPS, GROESSER_GLEICH, EPS, EPS, SIGMA, BETA, EPS, GROESSER_GLEICH, EPS,
                    EPS));
      Put(f, "0 0 -1 -1\n");
    }
    Put(f, "#END_OF_TEXT\n");
    return;
  }
  const bool oenorm = modus == 3;
  // The density decision is made once because it widens the head, the unit line, the data row and
  // the legend's last line alike. Those four must stay in step.
  const bool rohdichte = Has_Density_Column(modus, b);
  Put(f, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n8.5\n");
  std::string kopf, einheit;
  if (nichtlinear) {
    kopf = Format(" Beton     f╬\\ck╬r   f╬\\cm╬r  %s╬\\c1╬r   %s╬\\c1u╬r   n╬\\c╬r "_cp, EPS, EPS);
    einheit = Format("          MN/m╬/2╬r MN/m╬/2╬r  %s     %s     -   "_cp, PROMILLE, PROMILLE);
  } else {
    // Under ÖNORM (mode 3) the second column is τd in MN/m² from the grade table. Otherwise it is
    // the dimensionless α.
    const std::string zweite = oenorm ? std::string(TAU) + "╬\\d╬r"_cp : std::string(ALPHA) + " ";
    kopf = Format(" Beton     f╬\\ck╬r   %s   %s╬\\c2╬r   %s╬\\c2u╬r   n╬\\c╬r "_cp, zweite.c_str(), EPS, EPS);
    einheit = Format("          MN/m╬/2╬r %s  %s     %s     -   "_cp, oenorm ? "MN/m╬/2╬r"_cp : " -   ", PROMILLE,
                     PROMILLE);
  }
  if (rohdichte) {
    kopf += Format("  %s╬\\c╬r "_cp, RHO);
    einheit += "kg/m╬/3╬r"_cp;
  }
  Put(f, kopf + "    E╬\\cm╬r   f╬\\ctm╬r \n"_cp);
  Put(f, einheit + "  MN/m╬/2╬r  MN/m╬/2╬r\n"_cp);
  // Only a lightweight grade inside the range of new grades takes its printed name from
  // Get_Beton_Name. Any other concrete, free grades included, prints its own name.
  const char* name = (b.leicht && b.guete >= BETON_GUETE_ERSTE_NEU && b.guete <= BETON_GUETE_LEICHT_LETZTE)
                         ? Get_Beton_Name(b.guete, 1)
                         : b.name;
  const std::string n_text = N_Text(b.n);
  if (nichtlinear) {
    Put(f, Format("%-8s%6.1lf%6.1lf%6.2lf%6.2lf%s", name, b.fck, b.fcm, b.eps_c2, b.eps_c2u, n_text.c_str()));
  } else {
    // Example row: a name of "C30/37" is padded to eight characters and fck 30 prints as "  30.0".
    // The second value keeps three decimals, so α 0.85 prints as " 0.850".
    const double zweite = oenorm ? Get_Beton_Tabellenwert(b.guete, b.fck) : b.alpha;
    Put(f, Format("%-8s%6.1lf%6.3lf%6.2lf%6.2lf%s", name, b.fck, zweite, b.eps_c2, b.eps_c2u, n_text.c_str()));
  }
  if (rohdichte) Put(f, Format("%5.0lf", b.rohdichte));
  Put(f, Format("%9.1lf%6.3lf\n", b.Ecm, b.fctm));
  if (legende) {
    Put(f, "#END_OF_TEXT\n");
    ZEV_setYPositionCM(f, 1, -0.5f);
    // The legend has four lines, or five under ÖNORM, where the τd line is added.
    Put(f, Format("#SHOWTABLE\n0 0 %d\n", oenorm ? 5 : 4));
    if (nichtlinear)
      Put(f, " Charakteristische Druckfestigkeit f╬\\ck╬r, Mittelwert der Zylinderdruckfestigkeit f╬\\cm╬r\n"_cp);
    else
      Put(f, Format(" Bemessungswert der Zylinderdruckfestigkeit f╬\\cd╬r = %sf╬\\ck╬r / %s╬\\c╬r\n"_cp,
                    oenorm ? "" : (std::string(ALPHA) + "╬\\c╬r "_cp).c_str(), GAMMA));
    if (oenorm) Put(f, Format("  Rechenwert der Schubspannungen %s╬\\d╬r\n"_cp, TAU));
    Put(f, Format(" Dehnung beim Erreichen der Festigkeitsgrenze %s╬\\c2╬r,  Bruchdehnung %s╬\\c2u╬r\n"_cp, EPS,
                  EPS));
    Put(f, Format(" Betonspannungen %s╬\\c╬r = f╬\\cd╬r (1-(1-%s╬\\c╬r/%s╬\\c2╬r)╬/n╬r) für 0%s%s╬\\c╬r>%s╬\\c2╬r"
                  "  und  %s╬\\c╬r = f╬\\cd╬r für %s╬\\c2╬r%s%s╬\\c╬r>%s╬\\c2u╬r\n"_cp,
                  SIGMA, EPS, EPS, GROESSER_GLEICH, EPS, EPS, SIGMA, EPS, GROESSER_GLEICH, EPS, EPS));
    Put(f, " Elastizitätsmodul E╬\\cm╬r, Mittelwert der zentrischen Zugfestigkeit f╬\\ctm╬r"_cp);
    if (rohdichte) Put(f, Format(", Rohdichte %s╬\\c╬r"_cp, RHO));
    Put(f, "\n0 0 -1 -1\n");
  }
  Put(f, "#END_OF_TEXT\n");
  (void)s;
}

std::string Stahl_Zeile_Neu(const char* name, double fyk, double ftk, double eps_su, double es) {
  return Format("%-13s%6.1lf %6.1lf%6.2lf%9.1lf\n", name, fyk, ftk, eps_su, es);
}

void Stahl_Tabelle(FILE* f, const StbMaterialSatz* s, int modus, int extra, int beide, int legende) {
  const StahlDaten& s1 = s->stahl[0];
  // The second steel is used only when the set has at least two. Every later read of s2 tests it
  // first. The first steel is read unconditionally, so the caller must pass a set that has one.
  const StahlDaten* s2 = s->anzahl_stahl >= 2 ? &s->stahl[1] : nullptr;
  Put(f, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n12.5\n");
  if (modus == 0) {
    Put(f, Format(" Bewehrung      %s╬\\S╬r      E╬\\s╬r\n"_cp, BETA));
    Put(f, "               MN/m╬/2╬r   MN/m╬/2╬r\n"_cp);
    Put(f, Format("%-13s %6.1lf%9.1lf\n", s1.name, s1.fyd, s1.Es));
    // The second steel gets a row only when its grade differs from the first. The extra grade is
    // listed only when a second steel exists and the extra is an old-catalogue index different
    // from both; its fyk fills the βS column and its modulus is fixed at 210000.
    if (s2 && s2->guete != s1.guete) Put(f, Format("%-13s %6.1lf%9.1lf\n", s2->name, s2->fyd, s2->Es));
    if (s2 && extra >= 0 && extra < STAHL_GUETE_ALT_ANZAHL && extra != s1.guete && extra != s2->guete)
      Put(f, Format("%-13s %6.1lf%9.1lf\n", Stahl_Guete[extra].name, Stahl_Guete[extra].fyk, 210000.0));
    if (legende) {
      Put(f, "#END_OF_TEXT\n");
      ZEV_setYPositionCM(f, 1, -0.5f);
      Put(f, "#SHOWTABLE\n0 0 2\n");
      Put(f, Format(" Streckgrenze der Bewehrung %s╬\\S╬r\n"_cp, BETA));
      Put(f, " Elastizitätsmodul E╬\\s╬r\n"_cp);
      Put(f, "0 0 -1 -1\n");
    }
    Put(f, "#END_OF_TEXT\n");
    return;
  }
  Put(f, Format(" Bewehrung     f╬\\yk╬r    f╬\\tk╬r   %s╬\\su╬r     E╬\\s╬r\n"_cp, EPS));
  Put(f, Format("              MN/m╬/2╬r  MN/m╬/2╬r   %s     MN/m╬/2╬r\n"_cp, PROMILLE));
  // Two rows are printed only when the caller asks for both steels and the set holds a second.
  const bool zwei = beide && s2 != nullptr;
  auto name_von = [&](const StahlDaten& st, const char* zusatz) {
    std::string n = st.name;
    // The suffix marks bottom and top. Free grades get it only when both steels are listed, so two
    // free steels, which may share a name, can be told apart.
    if (zwei && st.guete >= STAHL_GUETE_FREI) n += zusatz;
    return n;
  };
  Put(f, Stahl_Zeile_Neu(name_von(s1, " ╬T(unten)╬r"_cp).c_str(), s1.fyk, s1.ftk, s1.eps_su, s1.Es));
  bool zweite_gelistet = false;
  // Two steels of the same catalogue grade share one row. Two free steels are always both listed,
  // since the same grade number says nothing about their values.
  if (zwei && (s2->guete != s1.guete || s1.guete >= STAHL_GUETE_FREI)) {
    Put(f, Stahl_Zeile_Neu(name_von(*s2, " ╬T(oben)╬r "_cp).c_str(), s2->fyk, s2->ftk, s2->eps_su, s2->Es));
    zweite_gelistet = true;
  }
  // The extra grade is taken from the catalogue only when it is not already shown, and its ftk is
  // formed as fyk·k. For example, fyk 500 with k 1.08 gives 540.0.
  if (extra >= 0 && extra < STAHL_GUETE_FREI && extra != s1.guete && !(zweite_gelistet && extra == s2->guete)) {
    const StahlGuete& g = Stahl_Guete[extra];
    Put(f, Stahl_Zeile_Neu(g.name, g.fyk, g.fyk * g.k, g.eps_su, g.Es));
  }
  if (legende) {
    Put(f, "#END_OF_TEXT\n");
    ZEV_setYPositionCM(f, 1, -0.5f);
    Put(f, "#SHOWTABLE\n0 0 3\n");
    Put(f, Format(" Bemessungswert der Streckgrenze f╬\\yd╬r = f╬\\yk╬r / %s╬\\s╬r\n"_cp, GAMMA));
    Put(f, Format(" Bemessungswert der Zugfestigkeit f╬\\td╬r = f╬\\tk╬r / %s╬\\s╬r\n"_cp, GAMMA));
    Put(f, Format(" Stahlbruchdehnung %s╬\\su╬r, Elastizitätsmodul E╬\\s╬r\n"_cp, EPS));
    Put(f, "0 0 -1 -1\n");
  }
  Put(f, "#END_OF_TEXT\n");
}

// The text must end in a line end, because the closing control line is appended directly after it.
void Hinweis(FILE* f, const char* text) {
  ZEV_setYPositionCM(f, 1, -0.6f);
  Put(f, "#SHOWTABLE\n0 0 1\n");
  Put(f, text);
  Put(f, "0 0 -1 -1\n#END_OF_TEXT\n");
}

}  // namespace

// Print_StbMaterial tests `nichtlinear` only against null. The steps run in order: the caller's
// margins, the concrete table, the steel table beside or below it, the margins restored, then the
// notes.
void Print_StbMaterial(FILE* f, const StbMaterialSatz* s, int extra, int beide, const void* nichtlinear, int legende,
                       float rand, int rand_zeichen) {
  if (f == nullptr || s == nullptr) return;
  ZEV_setMarginsChar(f, 1, rand, rand_zeichen);
  ZEV_resetMaxMargin(f);
  ZEV_reserveSpaceCM(f, 3.5f);
  // A material counts as present only when its first entry exists and has a non-negative grade. If
  // neither is present, nothing beyond the margin setup is written.
  const BetonDaten* b = (s->beton && s->anzahl_beton > 0) ? &s->beton[0] : nullptr;
  const StahlDaten* st = (s->stahl && s->anzahl_stahl > 0) ? &s->stahl[0] : nullptr;
  const bool beton_da = b && b->guete >= 0;
  const bool stahl_da = st && st->guete >= 0;
  if (!beton_da && !stahl_da) return;
  const int modus = Get_StbMaterial_Modus(s);
  if (beton_da) {
    Beton_Tabelle(f, s, modus, *b, nichtlinear != nullptr, legende);
    // Without steel the notes are skipped as well. As a result, every path that reaches the steel
    // table and the notes below has a non-null `st`.
    if (!stahl_da) return;
  }
  // The steel table stands beside the concrete's, after a gap of a character and a half; the
  // concrete table with its density column leaves no room for it there at the tables' size (the
  // steel table would be set smaller and its first column would run into the concrete's last),
  // so it follows under the concrete's legend.
  const bool beside = beton_da && !Has_Density_Column(modus, *b);
  if (beside) {
    ZEV_restoreYPosition(f, 8);
    ZEV_setMarginsChar(f, 0x80001, 1.5f, 7);
  }
  Stahl_Tabelle(f, s, modus, extra, beide, legende);
  if (beside) {
    // The margins go back to the caller's values after the side-by-side steel table, so the notes
    // and any later text use the full width again.
    ZEV_setMarginsChar(f, 1, rand, rand_zeichen);
    ZEV_setYPositionCM(f, 4, 0.0f);
  }
  // The check compares the first steel's grade and, only in a set of two or more, the second's.
  auto hat = [&](int guete) {
    if (st->guete == guete) return true;
    return s->anzahl_stahl >= 2 && s->stahl[1].guete == guete;
  };
  if (hat(5))
    Hinweis(f, " ComBAR GFK: Bewehrung aus glasfaserverstärktem Kunststoff von Schöck Bauteile GmbH "
               "(Zulassung Z-1.6-238 vom 8.7.2019)\n"_cp);
  // The note for grade 6 also appears when that grade comes in only as the extra row of the steel
  // table.
  if (hat(6) || extra == 6)
    Hinweis(f, " Gitterträger: Synonym für Bewehrung mit f╬\\yk╬r = 420 MN/m╬/2╬r (weitere Informationen s. Handbuch)\n"_cp);
}
