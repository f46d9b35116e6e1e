// The wall's entry into the reinforced-concrete section design (see wall_design_bridge.h).
#include "rcbridge/wall_design_bridge.h"

#include <algorithm>
#include <cmath>

#include "base/working_files.h"
#include "qwt/shell.h"
#include "rcbridge/check_adapters.h"
#include "rcbridge/design_run.h"
#include "rcbridge/plain_wall_rule.h"
#include "rcbridge/record_filler.h"
#include "rcbridge/shear_governing_combination.h"
#include "rcbridge/slenderness_limit.h"
#include "rcbridge/state_block.h"
#include "rcbridge/wall_fire_protection.h"
#include "rcchecks/check_standard.h"
#include "rcchecks/link_steel.h"
#include "rcdesign/combination_design.h"
#include "standards/check_switches.h"
#include "standards/nad_satz.h"
#include "standards/standard_codes.h"

namespace {

// Settings of a host product: the member kind of the record, the shear kind of its slabs, the
// slenderness of compression members, the layout and creep of the section, and the layers
// that the results of its checks sum in mode 1.
enum StbSchalterVariante { AUS = 0, EIN = 1, NACH_OPTIONEN = 2 };
struct StbProduktVariante {
  int produkt;
  int bauteilart;      // member kind of the record (2: compression member)
  // Shear kind of the shear design (`Schub_Art[0]`, 2: a slab without the beam's minimum shear
  // reinforcement where V_Ed ≤ V_Rd,c; 0: a beam) as filled (-1), fixed, or 2 when the options'
  // shear option is on and 0 otherwise (NACH_OPTIONEN with schub_art_0 = -2).
  int schub_art_0;
  int schub_art_1;     // the second shear kind, -1 as filled
  int schlankheit;     // slenderness check: AUS, EIN, NACH_OPTIONEN (the buckling check)
  int zweite_ordnung;  // second-order moments of slender members
  int bemessungsart_3; // equal areas on both faces
  int kriechzahl;      // the creep coefficient of the options (second-order eccentricity)
  int lagen_pruefung;  // mode 1, crack and stress checks: layers summed per face (4 or 2)
  // The shear design's minimum shear reinforcement (`Schub_Mindestschalter`): AUS, or
  // NACH_OPTIONEN from the options' slab strip ("Bemessung als Plattenstreifen"), which gives the
  // slab's minimum of DIN 1045-1, 13.3.3 (2) (DIN EN 1992-1-1/NA, 9.3.2 (2)): none where
  // V_Ed ≤ V_Rd,ct, 0.6 ρw,min · b where the slab needs links.
  int schub_mindest;
};
constexpr int SCHUB_NACH_OPTION = -2;
constexpr StbProduktVariante Produkt_Varianten[] = {
    // the wall: slenderness check on, slender walls are flagged
    {STB_PRODUKT_KELLERWAND, 3, 2, 0, EIN, 0, 0, 0, 4, NACH_OPTIONEN},
    {58, 1, 2, -1, AUS, 0, 0, 0, 4, AUS},
    {94, 2, -1, -1, NACH_OPTIONEN, 1, 1, 1, 2, AUS},
    {99, 1, SCHUB_NACH_OPTION, -1, AUS, 0, 0, 0, 4, AUS},
};

int& Produkt = Rcbridge_State.Produkt;

// Within a run of the wall's checks (Begin_Stb_Bemessungslauf): whether the national-annex
// working file has been deleted in this run.
bool& Im_Lauf = Rcbridge_State.Im_Lauf;
bool& Ec2_Nad_Geloescht = Rcbridge_State.Ec2_Nad_Geloescht;

// The settings of the host product; null for a host that the bridge does not serve (its grade
// lists and settings are unknown, so no design of it could be trusted).
const StbProduktVariante* Variante() {
  if (Produkt < 0) Produkt = CurOb_Application_Number();
  for (const StbProduktVariante& v : Produkt_Varianten)
    if (v.produkt == Produkt) return &v;
  return nullptr;
}

int Eingebaute_Materialfaktoren(int pruefcode, double* f) {
  static constexpr double Paare[4][2] = {{1.5, 1.15}, {1.3, 1.0}, {1.5, 1.15}, {1.5, 1.15}};
  if (f == nullptr) return 0;
  for (int i = 0; i < 10; ++i) f[i] = 1.0;
  if (pruefcode > NACHWEIS_FAMILIE_DIN1045_1)
    for (int i = 0; i < 4; ++i) {
      f[2 + 2 * i] = Paare[i][0];
      f[3 + 2 * i] = Paare[i][1];
    }
  return 0;
}

// The material factors' hook; null: the built-in factors.
Stb_Materialfaktoren_Fn& Materialfaktoren = Rcbridge_State.Materialfaktoren;

bool& Materialsatz_angelegt = Rcbridge_State.Materialsatz_angelegt;

// The record back to its start for every call: arrays freed, inputs and results reset, the
// material set of one concrete and two steels created anew. 0 ok, else the create's code.
int Satz_Zuruecksetzen(StbBemessungsSatz* satz) {
  Free_StbLastkombinationen(satz);
  Free_StbKombinationsErgebnisse(&satz->Kombinationsergebnisse);
  Free_StbNachweisLasten(satz);
  if (!Materialsatz_angelegt) Reset_StbMaterialSatz(&satz->Materialsatz);
  Init_StbBemessungsSatz(satz);
  const int rc = Create_StbMaterialSatz(&satz->Materialsatz, 1, 2);
  Materialsatz_angelegt = rc == 0;
  return rc;
}

double Vorzeichen(double x) { return x < 0.0 ? -1.0 : 1.0; }

// Slenderness of a reinforced wall: λ = l0 / i with i = h / √12; the limit
// λlim = 20 A B C / √n with the annex's factor (EN 1992-1-1, 5.8.3.1) when the Eurocode's
// recommended values are in force, else max(25, 16 / √n) (DIN 1045-1, 8.6.3 (1); EN 1992-1-1,
// 5.8.3.1 with the German annex), n = N_Ed / (Ac f_cd) of the largest compression. Both limits
// grow without bound as n → 0: without compression there is no limit (0 is kept) and the wall
// is not slender.
void Schlankheit(const StbBemessungsSatz* satz, const KellerwandStbPosition* pos,
                 KellerwandStbErgebnis* erg) {
  const StbMaterialSatz& m = satz->Materialsatz;
  const double h = satz->Abmessungen[0];  // cm
  if (h <= 0.0 || m.beton == nullptr) return;
  const double lambda = pos->l0 * 100.0 / (h * 0.2886751345948129);
  double druck = 0.0;  // largest compression, kN
  for (int i = 0; i < satz->Anzahl_Lastkombinationen; ++i) {
    const StbLastkombination& L = satz->Lastkombinationen[i];
    druck = std::max(druck, -L.Faktor * L.N);
  }
  erg->Schlankheit = lambda;
  erg->Schlankheit_Druck = druck;
  const double n = druck / (satz->Bruttoflaeche * m.beton[0].fcd * 1000.0);
  erg->Schlankheit_fcd = m.beton[0].fcd;
  if (!(n > 0.0)) return;
  const bool eurocode = m.en1992_1 != 0 || m.en1992_2 != 0;
  double grenze;
  erg->Schlankheit_n = n;
  if (eurocode && m.nad != nullptr && m.nad->basis == 0) {
    const double faktor = m.nad->regel_lambda_lim == 2 ? 10.779999999999998 : m.nad->lambda_lim;
    grenze = faktor / std::sqrt(n);
    erg->Schlankheit_Faktor = faktor;
  } else {
    grenze = std::max(25.0, 16.0 / std::sqrt(n));
  }
  erg->Schlankheit_Grenze = std::max(erg->Schlankheit_Grenze, grenze);
  if (Schlankheit_Ueber_Grenze(lambda, grenze)) erg->Flags |= STB_ERG_SCHLANK;
}

// Plain concrete (DIN 1045-1, 10.2; EN 1992-1-1, 12.6.1): every combination with compression
// must stay within N_Rd = −fcd · h · Φ (per metre); a combination without compression that
// carries a moment cannot be carried by plain concrete (plain_wall_rule.h). The worst combination
// is kept. Returns false when one fails.
bool Unbewehrt_Pruefen(const StbBemessungsSatz* satz, const KellerwandStbPosition* pos,
                       KellerwandStbErgebnis* erg) {
  const StbMaterialSatz& m = satz->Materialsatz;
  const double h = satz->Abmessungen[0] / 100.0;  // m
  const double fck = m.beton != nullptr ? m.beton[0].fck : 0.0;
  const double fcd = m.beton != nullptr ? m.beton[0].fcd : 0.0;
  const bool schlank = (erg->Flags & STB_ERG_SCHLANK) != 0;
  double sf = 1.0;
  if (!schlank && fck > 54.0) sf = fck > 99.0 ? 0.0 : 1.0 + (50.0 - fck) * 0.005;
  double schlechteste = -1.0;
  bool ok = true;
  for (int i = 0; i < satz->Anzahl_Lastkombinationen; ++i) {
    const StbLastkombination& L = satz->Lastkombinationen[i];
    const double N = std::fabs(L.N) < 0.001 ? 0.0 : L.Faktor * L.N;
    const double M = std::fabs(L.M) < 0.001 ? 0.0 : L.Faktor * L.M;
    double e = 0.0, NRd = 0.0;
    if (N < -0.001) {
      e = std::fabs(M / N);
      double faktor = 1.0 - 2.0 * e / h;
      if (schlank) {
        e += pos->ea;
        const double phi = 1.0 - 2.0 * e / h;
        const double phi_s = 1.14 * phi - 0.02 * pos->l0 / h;
        faktor = std::clamp(phi_s, 0.0, std::max(phi, 0.0));
      }
      faktor = std::max(faktor, 0.0);
      NRd = -1000.0 * fcd * h * sf * faktor;
    }
    const double ausnutzung = Unbewehrt_Ausnutzung(N, M, NRd);
    if (!Unbewehrt_Getragen(N, M, NRd)) ok = false;
    if (ausnutzung > schlechteste) {
      schlechteste = ausnutzung;
      erg->N_massgebend = N;
      erg->M_massgebend = M;
      erg->Ausmitte = e * 1000.0;
      erg->N_Rd = NRd;
    }
  }
  return ok;
}

// The area of a layer that the combination's forces need (cm²): a layer that the minimum of a
// compression member or of a stretched cross-section raised, and nothing raised further, keeps
// the design's own value.
double Statisch_Erforderlich(const StbKombinationsErgebnis& r, double A, double A_biegung, double A_min) {
  const bool minimum = (r.Flags_2 & STB_KOMB2_MINDEST_DRUCKGLIED) || (r.Flags & STB_KOMB_MINDESTBEWEHRUNG);
  if (!minimum || A_biegung < 0.0 || A > A_min + 1e-9) return A;
  return std::min(A, A_biegung);
}

// The minimum that the combinations' design applied to the upper ([0]) and the lower face ([1]),
// cm², 0 where none did: that of a compression member (both faces), and apart that of a
// stretched cross-section (EN 1992-1-1, 9.2.1.1 (1)) on a face that the forces reinforce.
void Kombinations_Mindest(const StbBemessungsSatz* satz, double druckglied[2], double querschnitt[2]) {
  druckglied[0] = druckglied[1] = querschnitt[0] = querschnitt[1] = 0.0;
  for (int i = 0; i < satz->Anzahl_Lastkombinationen; ++i) {
    const StbKombinationsErgebnis& r = satz->Kombinationsergebnisse[i];
    if (r.Flags & STB_KOMB_FEHLER) continue;
    if (r.Flags_2 & STB_KOMB2_MINDEST_DRUCKGLIED) {
      druckglied[0] = std::max(druckglied[0], r.As_min_oben);
      druckglied[1] = std::max(druckglied[1], r.As_min_unten);
      continue;
    }
    if (r.As_oben_Biegung > 0.01) querschnitt[0] = std::max(querschnitt[0], r.As_min_oben);
    if (r.As_unten_Biegung > 0.01) querschnitt[1] = std::max(querschnitt[1], r.As_min_unten);
  }
}

// Maxima of the design over the combinations (reinforced section).
int Biegung_Aggregieren(const StbBemessungsSatz* satz, KellerwandStbErgebnis* erg) {
  int ergebnis = STB_BRUECKE_OK;
  bool oben = false, unten = false, summe = false;
  const bool schub = satz->Schubbemessung_Ein != 0;
  if (schub) erg->Flags |= STB_ERG_SCHUB;
  bool schub_gesetzt = false;
  // The combinations whose shear values are shown (see `Schub_Massgebend`): the one of the kept
  // links, the one of the largest V_Ed / V_Rd,ct, and the one of the largest V_Ed / V_Rd,max.
  int i_buegel = -1, i_ohne = -1, i_ausnutzung = -1;
  double groesste_ausnutzung = -1.0;
  erg->Schub_Massgebend = {};
  erg->Schub_Groesste_Ausnutzung = {};
  erg->Schub_min = -1.0;
  erg->asw_statisch = schub ? 0.0 : -1.0;
  erg->Schub_Winkel_Vorgabe = satz->Schub_Strebenwinkel > 0.001 ? satz->Schub_Strebenwinkel : 0.0;
  erg->Schub_Winkel_Vereinfacht = satz->Schub_Vereinfacht != 0 ? 1 : 0;
  erg->Schub_Lotrechte_Buegel =
      Get_Nachweis_Norm(&satz->Materialsatz).na_de && Normalize_Buegelwinkel(satz->Schub_Winkel) >= 89.0 ? 1
                                                                                                         : 0;
  for (int f = 0; f < 2; ++f) erg->Bemessung_d[f] = erg->Bemessung_xd[f] = erg->Bemessung_zd[f] = -1.0;
  const auto schnitt = [erg](int f, const StbKombinationsErgebnis& r) {
    erg->Bemessung_d[f] = r.d_eff;
    erg->Bemessung_xd[f] = r.xd;
    erg->Bemessung_zd[f] = r.Hebelarm;
  };
  for (int i = 0; i < satz->Anzahl_Lastkombinationen; ++i) {
    const StbKombinationsErgebnis& r = satz->Kombinationsergebnisse[i];
    const StbLastkombination& L = satz->Lastkombinationen[i];
    if (r.Flags & STB_KOMB_HOECHSTBEWEHRUNG) erg->Flags |= STB_ERG_HOECHSTBEWEHRUNG;
    if (r.Flags & STB_KOMB_MINDEST_DRUCKGLIED) erg->Flags |= STB_ERG_MINDEST_DRUCKGLIED;
    if (r.Flags & STB_KOMB_FEHLER) erg->Flags |= STB_ERG_KEIN_DEHNUNGSZUSTAND;
    if (r.Flags & (STB_KOMB_SICHERHEIT_KLEIN | STB_KOMB_NICHT_KONVERGIERT)) erg->Flags |= STB_ERG_SICHERHEIT;
    if (r.As_oben < -0.1 || r.As_unten < -0.1) {
      erg->Flags |= STB_ERG_FEHLER;
      ergebnis = STB_BRUECKE_FEHLER;
      continue;
    }
    const double N = L.Faktor * L.N, M = L.Faktor * L.M;
    const auto groesser = [](double neu, double alt, double m_neu, double m_alt, bool gesetzt) {
      return !gesetzt || neu > alt + 0.001 ||
             (std::fabs(neu - alt) <= 0.001 && std::fabs(m_neu) > std::fabs(m_alt) + 0.001);
    };
    // Each face: the largest area with its minimum, and the largest the forces need with the
    // combination that needs it; the compression member's minimum apart.
    const double statisch[2] = {Statisch_Erforderlich(r, r.As_oben, r.As_oben_Biegung, r.As_min_oben),
                                Statisch_Erforderlich(r, r.As_unten, r.As_unten_Biegung, r.As_min_unten)};
    if (!oben || r.As_oben > erg->As_oben) erg->As_oben = r.As_oben;
    if (!unten || r.As_unten > erg->As_unten) erg->As_unten = r.As_unten;
    if (groesser(statisch[0], erg->As_statisch[0], M, erg->Begleit_oben[1], oben)) {
      erg->As_statisch[0] = statisch[0];
      erg->Begleit_oben[0] = N;
      erg->Begleit_oben[1] = M;
      schnitt(0, r);
    }
    if (groesser(statisch[1], erg->As_statisch[1], M, erg->Begleit_unten[1], unten)) {
      erg->As_statisch[1] = statisch[1];
      erg->Begleit_unten[0] = N;
      erg->Begleit_unten[1] = M;
      schnitt(1, r);
    }
    oben = unten = true;
    const double s = r.As_oben + r.As_unten;
    if (groesser(s, erg->As_Summe, M, erg->Summe_M, summe)) {
      erg->As_Summe = s;
      erg->Summe_N = N;
      erg->Summe_M = M;
      erg->Summe_Faktor = L.Faktor;
      summe = true;
    }
    if (schub) {
      double asw = r.Schub[0];
      if (r.Flags & STB_KOMB_SCHUB_NICHT_BEMESSBAR) asw = -1.0;
      if (asw < -0.1) {
        erg->Flags |= STB_ERG_FEHLER | STB_ERG_SCHUB | STB_ERG_SCHUB_NICHT_BEMESSBAR;
        if (r.Flags_2 & STB_KOMB2_SCHUB_KEIN_HEBELARM) erg->Flags |= STB_ERG_SCHUB_KEIN_HEBELARM;
        erg->asw = -1.0;
        erg->Schub_min = -1.0;
        erg->Schub_Begleit[0] = N;
        erg->Schub_Begleit[1] = M;
        ergebnis = STB_BRUECKE_FEHLER;
        schub_gesetzt = true;
      } else if (erg->asw > -0.1 &&
                 (!schub_gesetzt || i_buegel < 0 ||
                  Schub_Buegel_Vorrang(
                      {asw, N, r.VEd, r.Schub[6]},
                      {erg->asw, erg->Schub_Begleit[0], satz->Kombinationsergebnisse[i_buegel].VEd,
                       satz->Kombinationsergebnisse[i_buegel].Schub[6]}))) {
        // The largest links; on a tie the larger first companion N, then the larger V_Ed.
        i_buegel = i;
        erg->asw = asw;
        erg->Schub_Begleit[0] = N;
        erg->Schub_Begleit[1] = M;
        erg->Schub[0] = r.Schub[0];
        erg->Schub[1] = r.Schub[1];
        erg->Schub[2] = r.Schub[2];
        erg->Schub[3] = r.Schub[6];
        erg->Schub[4] = r.Schub[6] > 0.001 ? r.Schub[0] / r.Schub[6] : 0.0;
        erg->Schub_min = r.Schub[7];
        schub_gesetzt = true;
      }
      erg->Schub_Ausnutzung = std::max(erg->Schub_Ausnutzung, r.Schub[5]);
      if (!(r.Flags & STB_KOMB_SCHUB_NICHT_BEMESSBAR) && asw > -0.1) {
        erg->asw_statisch = std::max(erg->asw_statisch, r.Schub_statisch);
        if (r.VRd_max > 0.0 && r.Schub[5] > groesste_ausnutzung) {
          groesste_ausnutzung = r.Schub[5];
          i_ausnutzung = i;
        }
        if (i_ohne < 0) {
          i_ohne = i;
        } else {
          const StbKombinationsErgebnis& o = satz->Kombinationsergebnisse[i_ohne];
          if (Schub_Ohne_Buegel_Vorrang({asw, N, r.VEd, r.Schub[6]}, {o.Schub[0], 0.0, o.VEd, o.Schub[6]}))
            i_ohne = i;
        }
      }
    }
  }
  if (schub && erg->asw > -0.1)
    Set_Schub_Massgebend(satz, erg->asw > 0.001 ? i_buegel : i_ohne, i_ausnutzung, erg);
  // The section design's totals hold the per-layer minimum and the check increments.
  if (satz->As_Gesamt[0] < -0.1 || satz->As_Gesamt[1] < -0.1) {
    erg->Flags |= STB_ERG_FEHLER;
    ergebnis = STB_BRUECKE_FEHLER;
  }
  if (ergebnis != STB_BRUECKE_OK) {
    if (erg->As_oben >= 0.0 && (erg->Flags & STB_ERG_FEHLER)) {
      erg->As_oben = erg->As_unten = -1.0;
    }
  }
  return ergebnis;
}

int Nicht_Geprueft(KellerwandStbErgebnis* erg) {
  *erg = KellerwandStbErgebnis{};
  erg->Flags = STB_ERG_NICHT_GEPRUEFT;
  return STB_BRUECKE_NICHT_GEPRUEFT;
}

// The checks of the code as the options switch them; false when the options leave it unchecked.
bool Nachweisauswahl_Setzen(int pruefcode, bool position, const StbProduktVariante& var, const StbBemop& o,
                            StbNachweisauswahl* auswahl) {
  const int art = pruefcode % 10;
  const bool din = Get_Pruefcode_Familie(pruefcode) == NACHWEIS_FAMILIE_DIN1045_1;
  if (position)
    Get_Nachweisauswahl_Position(pruefcode, auswahl);
  else
    Get_Nachweisauswahl(pruefcode, auswahl);
  int* sw = auswahl->schalter;
  const bool slot4 = var.produkt == 58 || var.produkt == 99;
  if (art == NACHWEIS_BEMESSUNG) {
    sw[2] = din ? o.din_schubbemessung : o.ec_schubbemessung;
    sw[slot4 ? 3 : 4] = (din ? o.din_mindestbew : o.ec_mindestbew) != 0 ? 0 : 1;
    if (din) sw[slot4 ? 4 : 5] = Ausgabe_Schalter_Of_Norm_Ausgabe(Get_Norm_Ausgabe());
  } else if (art == NACHWEIS_RISS) {
    if ((din ? o.din_rissnachweis : o.ec_rissnachweis) == 0) return false;
    sw[0] = din ? o.din_rissverfahren : o.ec_rissverfahren;
  } else if ((din ? o.din_spannungsnachweis : o.ec_spannungsnachweis) == 0) {
    return false;
  }
  return true;
}

// Material partial factors; the national annex's under the Eurocode for the design.
void Materialfaktoren_Setzen(int pruefcode, double faktoren[10]) {
  const int art = pruefcode % 10;
  (Materialfaktoren != nullptr ? Materialfaktoren : Eingebaute_Materialfaktoren)(pruefcode, faktoren);
  int code = pruefcode, fa = 0, fb = 0, fc = 0, fd = 0;
  Decode_Normcode(&code, &fa, &fb, &fc, &fd);
  const NadEc2* nad = Get_Nad_Ec2();
  if ((fb != 0 || fd != 0) && art == NACHWEIS_BEMESSUNG && nad != nullptr && nad->gamma_c[0] > 0.001) {
    static constexpr int Situation[4] = {NAD_EC2_STAENDIG, NAD_EC2_AUSSER, NAD_EC2_ERMUEDUNG,
                                         NAD_EC2_ERDBEBEN};
    for (int i = 0; i < 4; ++i) {
      faktoren[2 + 2 * i] = nad->gamma_c[Situation[i]];
      faktoren[3 + 2 * i] = nad->gamma_s[Situation[i]];
    }
  } else if (!Ec2_Nad_Geloescht) {
    Remove_Prefixed_File("_EC2.NAD");
    Ec2_Nad_Geloescht = Im_Lauf;
  }
}

// The load combinations of the sets; 0 filled (with *nicht_geprueft: none to check), else the
// code that ends the call.
int Lasten_Fuellen(int modus, int pruefcode, int situation, int n, const Schnittgroessensatz* saetze,
                   const double faktoren[10], StbBemessungsSatz* satz, bool* nicht_geprueft) {
  const bool position = modus == 1;
  if (Create_StbLastkombinationen(&satz->Lastkombinationen, n) == 1 ||
      Create_StbKombinationsErgebnisse(&satz->Kombinationsergebnisse, n) == 1) {
    Print_Bemessung_Meldung(Stb_Meldungen, " Abbruch: Speicherfehler bei den Lasten !\n");
    return STB_BRUECKE_FEHLER;
  }
  satz->Anzahl_Lastkombinationen = 0;
  if (const int rc = position ? Fill_StbLastkombinationen_Position(pruefcode, faktoren, n, saetze,
                                                                   situation, satz)
                              : Fill_StbLastkombinationen_Wand(pruefcode, faktoren, n, saetze,
                                                               situation, satz);
      rc != 0)
    return rc;
  if (satz->Anzahl_Lastkombinationen == 0) *nicht_geprueft = true;
  return 0;
}

// Results of the crack or stress check (kinds 2 and 4): the increments on top of the given
// areas and the forces of the governing combination. STB_BRUECKE_FEHLER when a layer failed.
int Nachweis_Auswerten(int art, bool position, const StbProduktVariante& var, const KellerwandStbPosition* pos,
                       const StbBemessungsSatz* satz, KellerwandStbErgebnis* erg) {
  const double* zuwachs = art == NACHWEIS_RISS ? satz->As_Riss : satz->As_Spannung;
  if (art == NACHWEIS_RISS) erg->Flags |= STB_ERG_RISS;
  // Mode 1: a face sums its layers of both directions (the host's variant may keep the
  // first direction's two faces only); mode 0 has one layer per face.
  const bool platte = satz->Querschnittstyp >= 5 && satz->Querschnittstyp <= 7;
  const int lagen = position && platte ? var.lagen_pruefung : 2;
  bool fehler = false;
  double z_unten = 0.0, z_oben = 0.0, groesster = 0.0;
  double As_unten = pos->As_unten, As_oben = pos->As_oben;
  for (int j = 0; j < lagen; ++j) {
    fehler = fehler || zuwachs[j] < -0.1;
    (j % 2 == 0 ? z_unten : z_oben) += zuwachs[j];
    groesster = j == 0 ? zuwachs[j] : std::max(groesster, zuwachs[j]);
  }
  if (lagen == 4) {
    As_oben += pos->Weitere[0];
    As_unten += pos->Weitere[1];
  }
  if (art == NACHWEIS_SPANNUNG) {
    const double zul_c = std::fabs(satz->Spannung_Grenzwerte[0][1]);
    if (zul_c > 0.001 && 0.001 * satz->Ergebnis_Spannung[3] < -zul_c) erg->Flags |= STB_ERG_SPANNUNG_BETON;
  }
  // The stress check raises the reinforcement only up to the maximum ratio of the section, as the
  // bending design does; beyond it the check is not met.
  const double grad = Get_Bewehrungsgrad(satz, z_unten + As_unten + z_oben + As_oben);
  const bool zu_viel = art == NACHWEIS_SPANNUNG && !fehler && groesster > 0.001 &&
                       satz->Hoechstbewehrung > 0.001 && grad > satz->Hoechstbewehrung + 1e-9;
  if (fehler || zu_viel) {
    erg->Flags |= STB_ERG_FEHLER | (art == NACHWEIS_RISS ? STB_ERG_RISS_FEHLER : 0);
    erg->Nachweis_Code = 0.0;
    for (int j = 0; j < lagen; ++j) erg->Nachweis_Code = std::min(erg->Nachweis_Code, zuwachs[j]);
    if (zu_viel) erg->Nachweis_Code = STB_CODE_HOECHSTBEWEHRUNG;
    erg->As_oben = erg->As_unten = -1.0;
    if (art == NACHWEIS_RISS)
      erg->Riss_Zuwachs = -1.0;
    else
      erg->Spannung_Zuwachs = -1.0;
    return STB_BRUECKE_FEHLER;
  }
  erg->As_unten = z_unten + As_unten;
  erg->As_oben = z_oben + As_oben;
  // N and M of the governing combination of the check's own list (the strips of a plate).
  const int k = art == NACHWEIS_RISS ? satz->Massgebend_Riss : satz->Massgebend_Spannung;
  int anzahl = satz->Anzahl_Lastkombinationen;
  const StbLastkombination* liste = satz->Lastkombinationen;
  const StbNachweisLasten& block = art == NACHWEIS_RISS ? satz->Lasten_Riss : satz->Lasten_Spannung;
  if ((art == NACHWEIS_RISS ? satz->Rissnachweis_Ein : satz->Spannungsnachweis_Ein) == 2) {
    anzahl = block.Anzahl;
    liste = block.Lastkombinationen;
  }
  double NK = 0.0, MK = 0.0;
  if (k >= 0 && k < anzahl && liste != nullptr) {
    NK = liste[k].N;
    MK = liste[k].M;
  }
  if (art == NACHWEIS_RISS) {
    erg->Riss_Zuwachs = groesster;
    erg->Riss_N = NK;
    erg->Riss_M = MK;
    for (int i = 0; i < 16; ++i) erg->Riss[i] = satz->Ergebnis_Riss[i];
    erg->Riss_Tabelle = satz->Ergebnis_Riss_Tabelle;
    erg->Riss_Mindest = satz->Ergebnis_Riss_Mindest;
  } else {
    erg->Spannung_Zuwachs = groesster;
    erg->Spannung_N = NK;
    erg->Spannung_M = MK;
    for (int i = 0; i < 3; ++i) erg->Spannung[i] = satz->Ergebnis_Spannung[i] * 0.001;
    for (int i = 0; i < 3; ++i) erg->Spannung_Kombination[i] = satz->Ergebnis_Spannung[4 + i] * 0.001;
  }
  return STB_BRUECKE_OK;
}

}  // namespace

void Set_Stb_Materialfaktoren_Hook(Stb_Materialfaktoren_Fn fn) {
  Materialfaktoren = fn;
}

void Apply_Zweite_Ordnung(StbBemessungsSatz* satz, double h, double e2, double ea) {
  for (int i = 0; i < satz->Anzahl_Lastkombinationen; ++i) {
    StbLastkombination& L = satz->Lastkombinationen[i];
    if (L.N == 0.0) continue;  // no normal force: the first-order moment stays
    const double e = std::max(0.05 * h, e2 + ea + std::fabs(L.M / L.N));
    L.M = Vorzeichen(L.M) * e * std::fabs(L.N);
  }
}

void Begin_Stb_Bemessungslauf() {
  Im_Lauf = true;
  Ec2_Nad_Geloescht = false;
}

void End_Stb_Bemessungslauf() {
  Im_Lauf = false;
  Ec2_Nad_Geloescht = false;
}

void Reset_Stb_Bruecke() {
  Produkt = -1;
  End_Stb_Bemessungslauf();
  StbBemessungsSatz* satz = &AktiverBemessungsSatz;
  Free_StbLastkombinationen(satz);
  Free_StbKombinationsErgebnisse(&satz->Kombinationsergebnisse);
  Free_StbNachweisLasten(satz);
  if (Materialsatz_angelegt) Free_StbMaterialSatz(&satz->Materialsatz);
  Materialsatz_angelegt = false;
  Reset_StbMaterialSatz(&satz->Materialsatz);
  Init_StbBemessungsSatz(satz);
  Materialfaktoren = nullptr;
}

int Calc_Stahlbeton_Bemessung(int modus, int pruefcode, int situation,
                              const KellerwandStbPosition* pos, int n,
                              const Schnittgroessensatz* saetze, KellerwandStbErgebnis* erg) {
  KellerwandStbErgebnis leer{};
  if (erg == nullptr) erg = &leer;
  *erg = KellerwandStbErgebnis{};
  if (modus != 0 && modus != 1) return STB_BRUECKE_FEHLER;
  const bool position = modus == 1;
  if (pos == nullptr || pos->Optionen == nullptr) return STB_BRUECKE_FEHLER;
  if (Variante() == nullptr) {
    Print_Bemessung_Meldung(Stb_Meldungen, " Abbruch: Produktvariante %d ?\n", Produkt);
    erg->Flags = STB_ERG_FEHLER;
    return STB_BRUECKE_FEHLER;
  }
  const StbProduktVariante& var = *Variante();
  const StbBemop& o = *pos->Optionen;

  // Check selection: only the six codes of the wall are served.
  const int art = pruefcode % 10;
  const bool din = Get_Pruefcode_Familie(pruefcode) == NACHWEIS_FAMILIE_DIN1045_1;
  if ((!din && Get_Pruefcode_Familie(pruefcode) != NACHWEIS_FAMILIE_EUROCODE) ||
      (art != NACHWEIS_BEMESSUNG && art != NACHWEIS_RISS && art != NACHWEIS_SPANNUNG))
    return Nicht_Geprueft(erg);
  StbNachweisauswahl auswahl{};
  if (!Nachweisauswahl_Setzen(pruefcode, position, var, o, &auswahl)) return Nicht_Geprueft(erg);

  // Material partial factors; the national annex's under the Eurocode for the design.
  double faktoren[10] = {};
  Materialfaktoren_Setzen(pruefcode, faktoren);

  // The record anew for every call.
  StbBemessungsSatz* satz = &AktiverBemessungsSatz;
  if (const int rc = Satz_Zuruecksetzen(satz); rc != 0) {
    Print_Bemessung_Meldung(Stb_Meldungen, " Abbruch: Materialdaten - Speicherfehler\n");
    return rc;
  }

  // Options and record.
  const int rc_kopie = position ? Copy_Bemessungsoptionen_Position(modus, pruefcode, pos)
                                : Copy_Bemessungsoptionen_Wand(modus, pruefcode, pos);
  if (rc_kopie != 0) return rc_kopie;
  if (position && art != NACHWEIS_BEMESSUNG) {
    // The checks of a position run on the reinforcement its design found: the layers of the
    // second direction (upper, lower face) stand where the filler reads its given areas.
    int* s_teil = nullptr;
    float* w_teil = nullptr;
    Get_Bemessungsoptionen_Puffer(0, &s_teil, &w_teil);
    w_teil[BEMOPT_POSITION_AS_RICHTUNG2] = static_cast<float>(pos->Weitere[0]);
    w_teil[BEMOPT_POSITION_AS_RICHTUNG2 + 1] = static_cast<float>(pos->Weitere[1]);
  }
  double bewehrung[6] = {};
  if (art == NACHWEIS_BEMESSUNG) {
    const StbLagenwerte grund = Get_Lagen_Grundbewehrung(o);
    bewehrung[2] = bewehrung[3] = 0.5 * grund.oben;
    bewehrung[1] = bewehrung[0] = 0.5 * grund.unten;
    bewehrung[5] = 0.0;
  } else {
    bewehrung[2] = bewehrung[3] = 0.5 * pos->As_oben;
    bewehrung[1] = bewehrung[0] = 0.5 * pos->As_unten;
    bewehrung[5] = pos->Wert_5;
  }
  const std::int64_t fuell =
      position ? Fill_StbBemessungsSatz_Position(pruefcode, &auswahl, faktoren, bewehrung, pos->u,
                                                 0, satz)
               : Fill_StbBemessungsSatz_Wand(pruefcode, &auswahl, faktoren, bewehrung, pos->u, 0,
                                             satz);
  if (Stb_Fuellfehler(fuell) != 0) return Stb_Fuellfehler(fuell);
  if (Stb_Fuellart(fuell) == 0) return Nicht_Geprueft(erg);  // the member is not designed
  satz->Bauteilart = var.bauteilart;
  if (var.bemessungsart_3 != 0 && satz->Bemessungsart != 4) satz->Bemessungsart = 3;
  if (var.schub_art_0 == SCHUB_NACH_OPTION)
    satz->Schub_Art[0] = (din ? o.din_schub_option : o.ec_schub_option) != 0 ? 2 : 0;
  else if (var.schub_art_0 >= 0)
    satz->Schub_Art[0] = var.schub_art_0;
  if (var.schub_art_1 >= 0) satz->Schub_Art[1] = var.schub_art_1;
  if (satz->Schubbemessung_Ein != 0 && var.schub_mindest == NACH_OPTIONEN)
    satz->Schub_Mindestschalter = (din ? o.din_plattenstreifen : o.ec_plattenstreifen) != 0 ? 1 : 0;
  // The options' rule of the shear design's lever arm ("innerer Hebelarm"), with the cover
  // c_v,D that the filler took over.
  if (satz->Schubbemessung_Ein != 0) satz->Schub_Hebelarm = din ? o.din_hebelarm : o.ec_hebelarm;
  // The wall's fire protection by tabulated data, in its persistent design when the options
  // ask for it (a plain wall has no reinforcement to raise and no axis distance).
  int brandschutz = 0;  // 1 on, -1 the wall misses the table's lowest class
  if (art == NACHWEIS_BEMESSUNG && !position && situation == 0 && var.produkt == STB_PRODUKT_KELLERWAND &&
      satz->Bemessungsart != 4 && Wand_Brandschutz_Ein(o, din))
    brandschutz = Set_Wand_Brandschutz(satz, o, din) != 0 ? 1 : -1;
  if (var.kriechzahl != 0 && satz->Materialsatz.beton != nullptr &&
      satz->Materialsatz.anzahl_beton > 0)
    satz->Materialsatz.beton[0].phi = din ? o.din_phi : o.ec_phi;
  // Restraint induced inside or outside the member ("Induzierung"): from outside k = 1.0.
  if (art == NACHWEIS_RISS) satz->Riss_k_Modus = (din ? o.din_induzierung : o.ec_induzierung) == 1 ? 1 : 0;
  if (art == NACHWEIS_SPANNUNG) {
    // The factors of the stress limits (DIN 1045-1, 11.1; EN 1992-1-1, 7.2): the design run
    // turns them into absolute limits where the options give none (k1 fck, k3 fyk).
    satz->Spannung_Grenzwerte[0][0] = din ? o.din_faktor_sigma_c : o.ec_faktor_sigma_c;
    satz->Spannung_Grenzwerte[1][0] = din ? o.din_faktor_sigma_s : o.ec_faktor_sigma_s;
  }

  // Loads.
  bool keine_lasten = false;
  if (const int rc = Lasten_Fuellen(modus, pruefcode, situation, n, saetze, faktoren, satz, &keine_lasten); rc != 0)
    return rc;
  if (keine_lasten) return Nicht_Geprueft(erg);

  Connect_Stb_Nachweise();
  int ergebnis = Run_StbBemessung(satz, Stb_Meldungen) == STB_LAUF_OK ? STB_BRUECKE_OK
                                                                       : STB_BRUECKE_FEHLER;

  // Results by check kind.
  if (art == NACHWEIS_BEMESSUNG && !din && o.ec_brand_option != 0) {
    erg->Flags |= STB_ERG_BRAND_NICHT_GEPRUEFT;
    erg->Brand_Ausnutzung = -1.0;
  }
  const bool schlankheit = var.schlankheit == EIN ||
                           (var.schlankheit == NACH_OPTIONEN &&
                            (din ? o.din_knicknachweis : o.ec_knicknachweis) != 0);
  if (art == NACHWEIS_BEMESSUNG) {
    const StbMaterialSatz& m = satz->Materialsatz;
    if (satz->Bemessungsart == 4) {
      erg->Flags |= STB_ERG_UNBEWEHRT;
      if (schlankheit && !position) {
        const double h = satz->Abmessungen[0] / 100.0;
        erg->Schlankheit = h > 0.0 ? pos->Hoehe / h : 0.0;
        if (m.en1992_1 != 0 || m.en1992_2 != 0) {
          erg->Schlankheit_Grenze = 86.0;
          erg->Schlankheit_Wert2 = 0.0;
        } else {
          erg->Schlankheit_Grenze = 85.0;
          erg->Schlankheit_Wert2 = 2.5;
          if (erg->Schlankheit > 2.501) erg->Flags |= STB_ERG_SCHLANK | STB_ERG_UNBEWEHRT;
        }
        if (Schlankheit_Ueber_Grenze(erg->Schlankheit, erg->Schlankheit_Grenze))
          erg->Flags |= STB_ERG_SCHLANK_UNBEWEHRT;
      }
      if (!Unbewehrt_Pruefen(satz, pos, erg)) {
        erg->As_oben = erg->As_unten = -1.0;
        erg->Flags |= STB_ERG_FEHLER;
        return STB_BRUECKE_FEHLER;
      }
      // A plain wall has no reinforcement; its shear check is the section design's.
      ergebnis = Biegung_Aggregieren(satz, erg) == STB_BRUECKE_OK ? ergebnis : STB_BRUECKE_FEHLER;
    } else {
      // The slenderness of a compression member is the wall's (a plate strip in bending has
      // none).
      if (schlankheit && !position) Schlankheit(satz, pos, erg);
      if ((erg->Flags & STB_ERG_SCHLANK) && var.zweite_ordnung != 0 && m.stahl != nullptr &&
          m.beton != nullptr) {
        const double h = satz->Abmessungen[0] / 100.0;
        const double d = (satz->Abmessungen[0] - satz->Achsabstand_2) / 100.0;
        const double eps_yd = m.stahl[0].Es > 0.0 ? m.stahl[0].fyd / m.stahl[0].Es : 0.0;
        const bool eurocode = m.en1992_1 != 0 || m.en1992_2 != 0;
        const int nad_flag = m.nad != nullptr && m.nad->basis != 0 ? 1 : 0;
        erg->e2 = Calc_Zusatzausmitte(eurocode ? 1 : 0, nad_flag, erg->Schlankheit, pos->l0,
                                      m.beton[0].fck, m.beton[0].phi, eps_yd, d);
        if (erg->e2 + pos->ea > 0.001) {
          Apply_Zweite_Ordnung(satz, h, erg->e2, pos->ea);
          ergebnis = Run_StbBemessung(satz, Stb_Meldungen) == STB_LAUF_OK ? STB_BRUECKE_OK
                                                                           : STB_BRUECKE_FEHLER;
        }
      }
      if (Biegung_Aggregieren(satz, erg) != STB_BRUECKE_OK) ergebnis = STB_BRUECKE_FEHLER;
      if (brandschutz == 1) {
        Take_Wand_Brandschutz(satz, erg);
        double druckglied[2], querschnitt[2];
        Kombinations_Mindest(satz, druckglied, querschnitt);
        const double grund[2] = {pos->As_oben, pos->As_unten};
        Take_Wand_Brandschutz_Lagen(satz, grund, druckglied, querschnitt, erg);
      } else if (brandschutz == -1) {
        erg->Flags |= STB_ERG_BRAND | STB_ERG_BRAND_TABELLE;
        erg->Brand_Ausnutzung = erg->Brand_As[0] = erg->Brand_As[1] = -1.0;
      }
      if (!position) {
        const StbWandMindestbewehrung w = Calc_Wand_Mindestbewehrung(satz);
        // The minimum of a compression member, or of a stretched cross-section, stands beside
        // the wall's own where it is larger (on equal values the wall's rule is named).
        double druckglied[2], querschnitt[2];
        Kombinations_Mindest(satz, druckglied, querschnitt);
        for (int f = 0; f < 2; ++f) {
          erg->Wand_Mindest[f] = w.As[f];
          erg->Wand_Mindest_Regel[f] = w.Regel[f];
          for (auto [A, regel] : {std::pair{querschnitt[f], STB_WANDMINDEST_ZUGZONE},
                                  std::pair{druckglied[f], STB_WANDMINDEST_DRUCKGLIED}})
            if (A > erg->Wand_Mindest[f] + 0.005) {
              erg->Wand_Mindest[f] = A;
              erg->Wand_Mindest_Regel[f] = regel;
            }
        }
      }
    }
  } else if (Nachweis_Auswerten(art, position, var, pos, satz, erg) != STB_BRUECKE_OK) {
    return STB_BRUECKE_FEHLER;
  }

  // A run that was refused or failed never leaves values that look designed.
  if (ergebnis != STB_BRUECKE_OK) {
    erg->Flags |= STB_ERG_FEHLER;
    erg->As_oben = erg->As_unten = -1.0;
    if (satz->Schubbemessung_Ein != 0) erg->asw = -1.0;
  }
  // End: any failed value fails the call.
  if (erg->As_oben < -0.1 || erg->As_unten < -0.1 || erg->asw < -0.1) {
    erg->Flags |= STB_ERG_FEHLER;
    return STB_BRUECKE_FEHLER;
  }
  return ergebnis;
}
