// The list of actions of the results text (see action_list.h).
#include "report/action_list.h"

#include <array>
#include <cstring>
#include <string>

#include "text/cp850.h"
#include "extremes/lc_model.h"
#include "report/load_words.h"
#include "wallcalc/action_factors.h"
#include "zev/layout_calls.h"
#include "base/report_format.h"

namespace {

constexpr std::array<const char*, 7> Typ = {"ständige Lasten"_cp,
                                            "veränderliche Lasten"_cp,
                                            "Flüssigkeitsdruck/Maschinenlasten"_cp,
                                            "Zwang",
                                            "Vorspannung",
                                            "Sonderlasten",
                                            "Erdbeben"};
constexpr std::array<const char*, 11> Kategorie = {"Wohn-,Büroräume"_cp,
                                                   "Versammlungs-,Verkaufsräume"_cp,
                                                   "Lagerräume"_cp,
                                                   "Fahrzeug bis 30 kN",
                                                   "Fahrzeug bis 160 kN",
                                                   "Dachlasten",
                                                   "Schneelasten",
                                                   "Windlasten",
                                                   "Temperatur",
                                                   "Baugrundsetzungen",
                                                   "sonstige Einwirkungen"};
constexpr std::array<const char*, 6> Gruppe = {"Nutzlasten", "Nutzlasten", "Nutzlasten",
                                               "Verkehrslasten", "Verkehrslasten", "Verkehrslasten"};

constexpr int KATEGORIE_SCHNEE = 7;
constexpr int KATEGORIE_BODENLASTEN = 11;
constexpr int FLAG_EIGENER_NAME = 2;

template <std::size_t N>
const char* Word_From_One(const std::array<const char*, N>& table, int value) {
  if (value < 1 || value > static_cast<int>(N)) return UNBEKANNTES_WORT;
  return table[value - 1];
}

std::string Action_Text(const LcEinwirkung& a) {
  std::string text;
  if (a.flags & FLAG_EIGENER_NAME) text = a.head.name ? a.head.name : "";
  else if (a.head.type == 0) text = "ständig (ggf. design)"_cp;
  else if (a.head.type == 1) text = "veränderlich"_cp;
  if (text.size() > 199) text.resize(199);  // the line's text buffer of 200 characters
  return text.empty() ? "?????" : text;
}

// The partial and combination factors of the action as the checks apply them, on a line of
// their own below the action: γG,sup / γG,inf of the permanent action (DIN 1055-100 Table A.3,
// EN 1990 Table A1.2(B)), γQ and ψ0, ψ1, ψ2 of a variable one (Table A.2 / A1.1), γ and ψ of
// the accidental and earthquake actions.
void Write_Action_Factors(FILE* f, const LcEinwirkung& a) {
  KellerwandEinwirkungBeiwerte b;
  if (!Get_Kellerwand_Einwirkung_Beiwerte(&a, &b)) return;
  if (a.kind == 1)
    Report_Printf(f, "        γ╬\\G,sup╬r = %.2f   γ╬\\G,inf╬r = %.2f\n"_zev, b.gamma_sup, b.gamma_inf);
  else if (a.kind == 2 && b.psi_12)
    Report_Printf(f, "        γ╬\\Q╬r = %.2f   ψ╬\\0╬r = %.2f   ψ╬\\1╬r = %.2f   ψ╬\\2╬r = %.2f\n"_zev, b.gamma_sup,
                 b.psi_0, b.psi_1, b.psi_2);
  else if (a.kind == 2)
    Report_Printf(f, "        γ╬\\Q╬r = %.2f   ψ╬\\0╬r = %.2f\n"_zev, b.gamma_sup, b.psi_0);
  else
    Report_Printf(f, "        γ╬\\A╬r = %.2f   ψ = %.2f\n"_zev, b.gamma_sup, b.psi_0);
}

}  // namespace

const char* Get_Einwirkung_Typ_Wort(int type) { return Word_From_One(Typ, type); }
const char* Get_Einwirkung_Kategorie_Wort(int category) { return Word_From_One(Kategorie, category); }
const char* Get_Einwirkung_Kategorie_Gruppe(int category) {
  return category >= 1 && category <= 6 ? Gruppe[category - 1] : "";
}

void Write_Action_List(FILE* f, const Kellerwand* w, const LcModel* model) {
  if (!f || !model) return;
  ZEV_reserveSpaceCM(f, 2.5f);
  ZEV_setMarginsCM(f, 1, 0.0f, 0.0f);
  std::fputs("#SHOWTABLE\n1 0 0\n", f);
  std::fputs(" Zusammenstellung der Einwirkungen\n", f);
  std::fputs("0 0 -1 -1\n", f);
  if (w->Parameter.Norm != KW_NORM_EUROCODE)
    std::fputs("   ╬SDIN 1055-100, Anhang A, A.2(2) wird bei der Extremalwertbildung nicht berücksichtigt.\n\n"_cp, f);
  int k = 0;
  const int n = Count_LcEinwirkungen(model);
  for (int i = 0; i < n; ++i) {
    const LcEinwirkung* a = Get_LcEinwirkung(model, i);
    if (!a || Count_LcLastfaelle(a) < 1) continue;
    ++k;
    Report_Printf(f, " ╬H%s %3d. %s"_cp, "", k, Action_Text(*a).c_str());
    const int type = a->kind;
    if (type > 1) {
      std::fputs(" (", f);
      if (a->category == KATEGORIE_BODENLASTEN) {
        std::fputs("Bodenlasten", f);
      } else {
        if (type > 2) Report_Printf(f, "%s", Get_Einwirkung_Typ_Wort(type));
        if (type == 4) std::fputs(" - ", f);
        if (type == 2 || type == 4) {
          if (a->category >= 1 && a->category <= 6) Report_Printf(f, "%s: ", Get_Einwirkung_Kategorie_Gruppe(a->category));
          Report_Printf(f, "%s", Get_Einwirkung_Kategorie_Wort(a->category));
          if (a->category == KATEGORIE_SCHNEE)
            std::fputs(w->Lasten.OberhalbNN1000 ? " über NN + 1000 m"_cp : " bis NN + 1000 m", f);
        }
      }
      std::fputs(")", f);
    }
    std::fputs("\n", f);
    Write_Action_Factors(f, *a);
  }
  std::fputs("#END_OF_TEXT\n", f);
}
