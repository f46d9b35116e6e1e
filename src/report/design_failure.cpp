// The first place where the design of a concrete wall fails, with the check and its reason (see
// concrete_sections.h).
#include <string>

#include "base/report_format.h"
#include "report/concrete_sections.h"
#include "text/cp850.h"

namespace {

// All three shear failure bits together, so that a failure made up only of these bits can be told
// apart from a bending failure.
constexpr int Schub_Bits = KW_STB_VERSAGEN_SCHUB | KW_STB_VERSAGEN_SCHUB_HEBELARM | KW_STB_VERSAGEN_SCHUB_WANDDICKE;

// Why the bending or the shear design failed, from the bits of every situation (the first bit
// that names a cause).
DesignFailure Design_Failure(int p, const StbPunktErgebnis& x) {
  // v gathers the failure bits of every situation by OR, so a cause from any situation counts.
  int v = 0;
  for (const StbSituationErgebnis& g : x.situation) v |= g.versagen;
  // A shear reason is given only when a shear bit is set and no other bit is. For example, v =
  // SCHUB | DRUCKZONE has a non-shear bit, so it falls through to the bending reason
  // "Betondruckzone".
  if ((v & Schub_Bits) != 0 && (v & ~Schub_Bits) == 0) {
    // The wall-thickness bit wins over the lever-arm bit, and only the thickness case reads the
    // first shear entry's h.
    const std::string grund = (v & KW_STB_VERSAGEN_SCHUB_WANDDICKE)
                                  ? "Querkraftbewehrung erforderlich, "_cp + Thin_Wall_Words(x.schub[0].h)
                              : (v & KW_STB_VERSAGEN_SCHUB_HEBELARM)
                                  ? "Querkraftbewehrung erforderlich, doch kein innerer Hebelarm z > 0"_cp
                                  : "Querkraftbewehrung nicht ermittelbar"_cp;
    return {p, "Querkraftbemessung (GZT)"_cp, grund};
  }
  // Bending causes are tried in the order compression zone, maximum reinforcement, then safety.
  // With none of these bits, including v = 0, the reason is "kein Dehnungszustand".
  const char* grund = (v & KW_STB_VERSAGEN_DRUCKZONE)          ? "die Betondruckzone reicht nicht aus"_cp
                      : (v & KW_STB_VERSAGEN_HOECHSTBEWEHRUNG) ? "Bewehrungsgrad überschreitet den Höchstwert"_cp
                      : (v & KW_STB_VERSAGEN_SICHERHEIT)       ? "die erforderliche Sicherheit wird nicht erreicht"_cp
                                                               : "kein Dehnungszustand"_cp;
  return {p, "Biegebemessung (GZT)"_cp, grund};
}

bool Failed(const double* a) { return a[0] < -0.1 || a[1] < -0.1; }

}  // namespace

// Unknown codes get the generic reason. The flag crack only changes the wording of the table case.
const char* Check_Code_Reason(int code, bool crack) {
  switch (code) {
    case KW_NACHWEIS_KEIN_ZUSTAND:
      return "kein Dehnungszustand des Querschnitts unter den Schnittgrößen des Nachweises"_cp;
    case KW_NACHWEIS_KEINE_LOESUNG:
      return "keine Bewehrung erfüllt ihn (die Bewehrung erreicht die Betonfläche, oder die Iteration endet ohne Ergebnis)"_cp;
    case KW_NACHWEIS_MINDEST:
      return "die Mindestbewehrung (Zwang) ist nicht ermittelbar"_cp;
    case KW_NACHWEIS_HOECHSTBEWEHRUNG:
      return "der erforderliche Bewehrungsgrad überschreitet den Höchstwert; eine größere Wanddicke ist zu empfehlen"_cp;
    case KW_NACHWEIS_TABELLE:
      return crack ? "der Stabdurchmesser liegt außerhalb der Tabellen der Grenzdurchmesser"_cp
                   : "die Grenzspannung wird im ungerissenen Zustand überschritten"_cp;
    default:
      return "ohne Angabe der Ursache";
  }
}

// Points are scanned from index 0, and the first failing check of the first failing point is
// returned. With design_only, only the bending and shear design is checked.
DesignFailure First_Design_Failure(const Kellerwand* w, bool fire, bool design_only) {
  const KellerwandErgebnisse& r = w->Ergebnisse;
  // A null point array or a null depth array ends the loop at once, and the empty result is
  // returned.
  for (int p = 0; p < r.n_punkte && r.stb_punkte && r.punkt_z; ++p) {
    const StbPunktErgebnis& x = r.stb_punkte[p];
    // The checks in the order they run: the bending and shear design (the others start from
    // it), the crack check with its restraint pass, the stresses, the fire check.
    bool design = Failed(x.erforderlich) || x.erforderlich[KW_SCHUB] < -0.1;
    for (const StbSituationErgebnis& g : x.situation)
      design = design || Failed(g.bewehrung) || g.bewehrung[KW_SCHUB] < -0.1;
    if (design) return Design_Failure(p, x);
    if (design_only) continue;
    if (Failed(x.riss.bewehrung))
      return {p, "Rissnachweis (GZG)"_cp, Check_Code_Reason(x.riss.code, true)};
    if (Failed(x.zwang))
      return {p, "Mindestbewehrung (Zwang)"_cp, Check_Code_Reason(x.zwang_code, true)};
    if (Failed(x.spannung.bewehrung))
      return {p, "Spannungsnachweis (GZG)"_cp, Check_Code_Reason(x.spannung.code, false)};
    // The fire check applies only when fire is asked for and the run's flags carry the fire error.
    if (fire && (r.stb.flags & KW_STB_FEHLER_BRAND) && x.schub[0].alpha_1 < -0.1)
      return {p, "vereinfachter Brandschutznachweis"_cp,
              x.schub[0].brand_hoechst ? "die Brandschutzbewehrung überschreitet den Höchstwert der Bemessung"_cp
                                       : "Mindestwanddicke oder Mindestachsabstand nicht eingehalten"_cp};
  }
  return {};
}

std::string Design_Failure_Depth(const WallResultsContext& c, const DesignFailure& d) {
  char z[48];
  // Prints the failing point's depth to two decimals, followed by its depth reference.
  Report_Snprintf(z, sizeof z, "z = %.2lf m%s", Get_Printed_Depth(c, d.punkt), Depth_Reference(c));
  return z;
}

std::string Design_Failure_Reason(const DesignFailure& d) { return d.nachweis + ", " + d.grund; }
