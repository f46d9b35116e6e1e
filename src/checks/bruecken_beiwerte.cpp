// Partial safety and combination factors of road-bridge action kinds (DIN-Fachbericht 101 and
// EN 1990 Annex A2 for road bridges): one member table per check type family, each cell
// (ψ leading, ψ accompanying, γsup, γinf) for a range of bridge kinds 101..127.
#include "checks/bruecken_beiwerte.h"

#include "checks/einwirkungen.h"
#include "qwt/shell.h"
#include "standards/nad_ec0.h"
#include "standards/nad_ec2.h"
#include "standards/nad_satz.h"
#include "checks/state_block.h"

namespace {

struct Z {
  double pl, pb, gs, gi;
};
constexpr Z ONE{1, 1, 1, 1};
constexpr Z ZERO{0, 0, 0, 0};
constexpr Z VAR{1, 1, 1, 0};
constexpr Z NOG{1, 1, 0, 0};

// A cell for the kinds von..bis; `stern`: ZERO instead when the input holds a load case in a
// folder of kind 108 ("mögliche Stützensenkung").
struct Bereich {
  int von, bis;
  Z z;
  bool stern = false;
};

// Kinds outside 101..127 are written as 0..0.
constexpr int AUSSEN = 0;

template <std::size_t N>
Z Suche(const Bereich (&tab)[N], int art, bool hat_108) {
  const int k = art >= 101 && art <= 127 ? art : AUSSEN;
  for (const Bereich& b : tab)
    if (k >= b.von && k <= b.bis) return b.stern && hat_108 ? ZERO : b.z;
  return ZERO;
}

// ---- Built-in members of the ultimate limit state ------------------------------------------

constexpr Bereich Staendig[] = {
    {0, 0, {0, 0, 1.5, 1}},        {101, 103, {1, 1, 1.35, 1}},    {104, 104, {1, 1, 1.5, 1}},
    {105, 106, ONE},               {107, 107, {1, 1, 0.4, 0}, true}, {108, 108, {1, 1, 0.4, 0}},
    {109, 109, ZERO},              {110, 111, {1, 0.8, 0.81, 0}},  {112, 112, {1, 0.3, 1.5, 0}},
    {113, 113, {1, 0.4, 1.5, 0}},  {114, 114, {1, 0.4, 0.75, 0}},  {115, 117, {1, 0.4, 1.5, 0}},
    {118, 118, {1, 0.75, 1.5, 0}}, {119, 119, {0, 0, 1.5, 0}},     {120, 120, {0, 0, 1.5, 1.5}},
    {121, 125, ZERO},              {126, 127, ONE},
};
constexpr Bereich Aussergewoehnlich[] = {
    {0, 0, {0, 0, 1.5, 1}},         {101, 103, ONE},                {104, 104, NOG},
    {105, 106, ONE},                {107, 107, NOG, true},          {108, 108, NOG},
    {109, 109, ZERO},               {110, 111, {0.6, 0.5, 0.6, 0}}, {112, 112, {0.5, 0, 1, 0}},
    {113, 113, {0.4, 0.2, 1, 0}},   {114, 114, {0.4, 0.2, 0.5, 0}}, {115, 117, {0.4, 0.2, 1, 0}},
    {118, 118, {0.75, 0.2, 1, 0}},  {119, 119, {0, 0, 1, 1}},       {120, 120, ONE},
    {121, 125, ZERO},               {126, 127, ONE},
};
constexpr Bereich Erdbeben[] = {
    {0, 0, {1, 1, 1.5, 1}},         {101, 103, ONE},                {104, 104, NOG},
    {105, 106, ONE},                {107, 107, NOG, true},          {108, 108, NOG},
    {109, 109, ZERO},               {110, 111, {0.5, 0.5, 0.6, 0}}, {112, 112, {0, 0, 1, 0}},
    {113, 113, {0.2, 0.2, 1, 0}},   {114, 114, {0.2, 0.2, 0.5, 0}}, {115, 117, {0.2, 0.2, 1, 0}},
    {118, 118, {0.2, 0.2, 1, 0}},   {119, 119, ONE},                {120, 120, {0, 0, 1, 1}},
    {121, 125, ZERO},               {126, 127, ONE},
};

// ---- Inline rules -------------------------------------------------------------------------

constexpr Bereich K1[] = {
    {0, 0, ZERO},  {101, 104, ONE}, {105, 106, {1, 1, 0.9, 0.9}}, {107, 107, ONE}, {108, 108, {1, 1, 0.4, 0}},
    {109, 109, NOG}, {110, 111, ZERO}, {112, 118, VAR}, {119, 119, NOG}, {120, 120, VAR}, {121, 125, ZERO},
    {126, 126, {1, 1, 0.9, 0.9}}, {127, 127, ONE},
};
constexpr Bereich K301[] = {
    {0, 0, ZERO}, {101, 104, {1, 1, 1.75, 1}}, {105, 106, ONE}, {107, 107, {1, 1, 0.4, 0}, true},
    {108, 108, {1, 1, 0.4, 0}}, {109, 109, NOG}, {110, 111, {1, 1, 0.6, 0}}, {112, 118, {1, 1, 1.75, 0}},
    {119, 119, VAR}, {120, 120, {1, 1, 1.75, 0}}, {121, 125, ZERO}, {126, 127, ONE},
};
constexpr Bereich K312[] = {
    {0, 0, ZERO}, {101, 104, NOG}, {105, 106, ONE}, {107, 107, VAR}, {108, 109, NOG}, {110, 111, ZERO},
    {112, 114, NOG}, {115, 125, ZERO}, {126, 127, ONE},
};
constexpr Bereich K316[] = {
    {0, 0, ZERO}, {101, 106, ONE}, {107, 107, VAR}, {108, 109, NOG}, {110, 111, ZERO}, {112, 112, NOG},
    {113, 118, VAR}, {119, 119, ZERO}, {120, 120, NOG}, {121, 125, ZERO}, {126, 127, ONE},
};
constexpr Bereich K321[] = {
    {0, 0, ZERO}, {101, 101, ONE}, {102, 104, NOG}, {105, 106, ONE}, {107, 109, ZERO}, {110, 114, NOG},
    {115, 116, ZERO}, {117, 120, NOG}, {121, 125, ZERO}, {126, 127, ONE},
};
constexpr Bereich K322[] = {
    {0, 0, ZERO}, {101, 103, ONE}, {104, 104, NOG}, {105, 106, ONE}, {107, 109, ZERO}, {110, 114, NOG},
    {115, 118, ZERO}, {119, 119, {0, 1, 0, 0}}, {120, 120, NOG}, {121, 125, ZERO}, {126, 127, ONE},
};
constexpr Bereich K323[] = {
    {0, 0, ZERO}, {101, 103, ONE}, {104, 104, NOG}, {105, 106, ONE}, {107, 107, {1, 0, 1, 0}},
    {108, 108, {1, 0, 0.4, 0}}, {109, 111, ZERO}, {112, 112, NOG}, {113, 114, {1, 1, 0.5, 0}},
    {115, 118, {1, 0, 0.5, 0}}, {119, 119, ZERO}, {120, 120, VAR}, {121, 125, ZERO}, {126, 127, ONE},
};
constexpr Bereich K324[] = {
    {0, 0, ZERO}, {101, 106, ONE}, {107, 107, VAR}, {108, 108, {1, 1, 0.4, 0}}, {109, 109, ZERO},
    {110, 110, NOG}, {111, 118, VAR}, {119, 119, ZERO}, {120, 120, VAR}, {121, 125, ZERO}, {126, 127, ONE},
};
constexpr Bereich K999[] = {
    {0, 0, ZERO}, {101, 106, ONE}, {107, 107, VAR}, {108, 109, NOG}, {110, 118, VAR}, {119, 119, ZERO},
    {120, 120, NOG}, {121, 125, ZERO}, {126, 127, ONE},
};

// ---- Built-in members of the serviceability checks -----------------------------------------
// Kinds 105, 106 and 126 of the infrequent member take the annex pairs (patched in at the call).

constexpr Bereich Haeufig[] = {
    {0, 0, ONE}, {101, 104, ONE}, {105, 105, {1, 1, 1.05, 0.95}}, {106, 106, {1, 1, 1.1, 0.9}}, {107, 107, VAR},
    {108, 109, ZERO}, {110, 111, {0.6, 0.5, 1, 0}}, {112, 112, {0.5, 0, 1, 0}}, {113, 113, {0.4, 0.2, 1, 0}},
    {114, 114, {0.4, 0.2, 0.5, 0}}, {115, 117, {0.4, 0.2, 1, 0}}, {118, 118, {0.75, 0.2, 1, 0}}, {119, 119, NOG},
    {120, 125, ZERO}, {126, 126, {1, 1, 1.05, 0.95}}, {127, 127, ONE},
};
constexpr Bereich Quasi[] = {
    {0, 0, ONE}, {101, 104, ONE}, {105, 105, {1, 1, 1.05, 0.95}}, {106, 106, {1, 1, 1.1, 0.9}}, {107, 107, VAR},
    {108, 109, ZERO}, {110, 111, {0.5, 0.5, 1, 0}}, {112, 112, {0, 0, 1, 0}}, {113, 113, {0.2, 0.2, 1, 0}},
    {114, 114, {0.2, 0.2, 0.5, 0}}, {115, 117, {0.2, 0.2, 1, 0}}, {118, 118, {0.2, 0.2, 1, 0}}, {119, 125, ZERO},
    {126, 126, {1, 1, 1.05, 0.95}}, {127, 127, ONE},
};
constexpr Bereich Nicht_Haeufig[] = {
    {0, 0, ONE}, {101, 104, ONE}, {105, 106, VAR}, {107, 107, VAR}, {108, 109, ZERO},
    {110, 111, {0.8, 0.6, 1, 0}}, {112, 112, {0.6, 0.5, 1, 0}}, {113, 113, {0.8, 0.4, 1, 0}},
    {114, 114, {0.8, 0.4, 0.5, 0}}, {115, 117, {0.8, 0.4, 1, 0}}, {118, 118, {0.8, 0.75, 1, 0}}, {119, 119, NOG},
    {120, 125, ZERO}, {126, 126, VAR}, {127, 127, ONE},
};
constexpr Bereich Charakteristisch[] = {
    {0, 0, ONE}, {101, 104, ONE}, {105, 105, {1, 1, 1.05, 0.95}}, {106, 106, {1, 1, 1.1, 0.9}}, {107, 107, VAR},
    {108, 108, ZERO}, {109, 109, NOG}, {110, 111, {1, 0, 1, 0}}, {112, 112, {1, 0.3, 1, 0}},
    {113, 113, {1, 0.4, 1, 0}}, {114, 114, {1, 0.4, 0.5, 0}}, {115, 117, {1, 0.4, 1, 0}},
    {118, 118, {1, 0.75, 1, 0}}, {119, 119, NOG}, {120, 125, ZERO}, {126, 126, {1, 1, 1.05, 0.95}},
    {127, 127, ONE},
};
constexpr Bereich M342[] = {
    {0, 0, ONE}, {101, 104, ONE}, {105, 105, {1, 1, 1.05, 1.05}}, {106, 106, {1, 1, 1.1, 1.1}}, {107, 107, ONE},
    {108, 109, ZERO}, {110, 111, {0.6, 0.6, 1, 1}}, {112, 112, {0.5, 0, 1, 0}}, {113, 113, {0.4, 0.2, 1, 0}},
    {114, 114, {0.4, 0.2, 0.5, 0}}, {115, 117, {0.4, 0.2, 1, 0}}, {118, 118, {0.75, 0.2, 1, 0}},
    {119, 125, ZERO}, {126, 126, {1, 1, 1.05, 0.95}}, {127, 127, ONE},
};
constexpr Bereich M360[] = {
    {0, 0, ZERO}, {101, 101, ONE}, {102, 103, ZERO}, {104, 106, ONE}, {107, 107, VAR}, {108, 109, ZERO},
    {110, 111, {0.8, 0.6, 0, 0}}, {112, 112, {0.6, 0.5, 1, 0}}, {113, 117, {0.8, 0.4, 0, 0}},
    {118, 118, {0.8, 0.75, 0, 0}}, {119, 119, NOG}, {120, 125, ZERO}, {126, 127, ONE},
};
constexpr Bereich M364[] = {
    {0, 0, ONE}, {101, 101, ZERO}, {102, 105, ONE}, {106, 106, NOG}, {107, 107, VAR}, {108, 109, ZERO},
    {110, 111, {0.5, 0.5, 1, 0}}, {112, 112, {0, 0, 1, 0}}, {113, 113, {0.2, 0.2, 1, 0}},
    {114, 114, {0.2, 0.2, 0.5, 0}}, {115, 118, {0.2, 0.2, 1, 0}}, {119, 125, ZERO}, {126, 127, ONE},
};

// ---- Prestress members ----------------------------------------------------------------------

constexpr Bereich Vorspannung[] = {
    {0, 0, ZERO}, {101, 104, ONE}, {105, 105, {1, 1, 1.05, 1.05}}, {106, 106, {1, 1, 1.1, 1.1}}, {107, 107, ONE},
    {108, 109, ZERO}, {110, 111, {0.6, 0.6, 1, 1}}, {112, 120, ZERO}, {121, 121, VAR /* γsup f */}, {122, 122, ZERO},
    {123, 123, VAR}, {124, 125, ZERO}, {126, 126, {1, 1, 1.05, 0.95}}, {127, 127, ONE},
};

// ---- Annex values ---------------------------------------------------------------------------

struct Annex {
  const NadEc0* ec0;
  const NadEc2* ec2;
  int sit;  // NadEc0Situation
  double G[2], P[2], S[2], R[2], F[2], V[2], T[2], A[2], E[2];
  double ts[3], udl[3], fw[3], w[3], tk[3];
  double p[2], q[2];
};

Annex Annex_Werte(int sit) {
  Annex a{};
  a.ec0 = Get_Nad_Ec0();
  a.ec2 = Get_Nad_Ec2();
  a.sit = sit;
  auto paar = [](double (&z)[2], const double* q) {
    z[0] = q[0];
    z[1] = q[1];
  };
  auto drei = [](double (&z)[3], const double* q) {
    z[0] = q[0];
    z[1] = q[1];
    z[2] = q[2];
  };
  if (a.ec0 != nullptr) {
    const auto& g = a.ec0->gamma_bruecke[sit];
    paar(a.G, g[0]);
    paar(a.P, g[1]);
    paar(a.S, g[4]);
    paar(a.R, g[6]);
    paar(a.F, g[7]);
    paar(a.V, g[10]);
    paar(a.T, g[12]);
    // The accidental and seismic actions are rows of the building table.
    paar(a.A, a.ec0->gamma_hochbau[sit][5]);
    paar(a.E, a.ec0->gamma_hochbau[sit][6]);
    drei(a.ts, a.ec0->psi_strasse[0]);
    drei(a.udl, a.ec0->psi_strasse[1]);
    drei(a.fw, a.ec0->psi_strasse[2]);
    drei(a.w, a.ec0->psi_strasse[8]);
    drei(a.tk, a.ec0->psi_strasse[11]);
  }
  a.p[0] = a.p[1] = a.q[0] = a.q[1] = 1.0;
  if (a.ec2 != nullptr) {
    a.p[0] = a.ec2->r_sup_vor;
    a.p[1] = a.ec2->r_inf_vor;
    a.q[0] = a.ec2->r_sup_nach;
    a.q[1] = a.ec2->r_inf_nach;
  }
  return a;
}

Z Mit(double pl, double pb, const double (&g)[2], double f = 1.0) { return {pl, pb, f * g[0], f * g[1]}; }

// Variable kinds of the Eurocode members: ψ by the member's pattern (0 persistent/characteristic
// (1, ψ0), 1 accidental/frequent (ψ1, ψ2), 2 earthquake/quasi-permanent (ψ2, ψ2)).
Z Veraenderlich(const double (&psi)[3], int muster, const double (&g)[2], double f = 1.0) {
  if (muster == 0) return Mit(1, psi[0], g, f);
  if (muster == 1) return Mit(psi[1], psi[2], g, f);
  return Mit(psi[2], psi[2], g, f);
}

// The Eurocode members of the ultimate limit state (muster 0, 1, 2: persistent, accidental,
// earthquake).
Z EC_Gzt(int art, int muster, bool hat_108) {
  const Annex a = Annex_Werte(muster == 0 ? NAD_SIT_STAENDIG : muster == 1 ? NAD_SIT_AUSSERGEWOEHNLICH : NAD_SIT_ERDBEBEN);
  if (art < 101 || art > 127) return {0, 0, 1.5, 1};
  if (art <= 103) return Mit(1, 1, a.G);
  if (art == 104) return Mit(1, 1, a.V);
  if (art <= 106) return Mit(1, 1, a.P);
  if (art == 107) return hat_108 ? ZERO : Mit(1, 1, a.S, 0.4);
  if (art == 108) return Mit(1, 1, a.S, 0.4);
  if (art == 109) return ZERO;
  if (art <= 111) return Veraenderlich(a.tk, muster, a.T, 0.6);
  if (art == 112) return Veraenderlich(a.w, muster, a.V);
  if (art == 113) return Veraenderlich(a.udl, muster, a.R);
  if (art == 114) return Veraenderlich(a.fw, muster, a.F);
  if (art <= 117) return Veraenderlich(a.udl, muster, a.R);
  if (art == 118) return Veraenderlich(a.ts, muster, a.R);
  if (art == 119) return muster == 0 ? Mit(0, 0, a.E) : Mit(1, 1, a.E);
  if (art == 120) return muster == 1 ? Mit(1, 1, a.A) : Mit(0, 0, a.A);
  if (art <= 125) return ZERO;
  return Mit(1, 1, a.P);
}

// The Eurocode members of the serviceability checks (muster 0 characteristic, 1 frequent,
// 2 quasi-permanent, 3 member 564); `neutral`: γ(P) without the annex pairs.
Z EC_Gzg(int art, int muster, bool neutral) {
  const Annex a = Annex_Werte(NAD_SIT_GEBRAUCH);
  const bool m564 = muster == 3;
  const int pm = m564 ? 2 : muster;
  auto vorgespannt = [&](const double (&r)[2]) {
    return neutral ? Mit(1, 1, a.P) : Z{1, 1, a.P[0] * r[0], a.P[1] * r[1]};
  };
  if (art < 101 || art > 127) return ONE;
  if (art == 101) return m564 ? ZERO : Mit(1, 1, a.G);
  if (art <= 103) return Mit(1, 1, a.G);
  if (art == 104) return Mit(1, 1, a.V);
  if (art == 105) return m564 ? Mit(1, 1, a.P) : vorgespannt(a.p);
  if (art == 106) return m564 ? NOG : vorgespannt(a.q);
  if (art == 107) return Mit(1, 1, a.S);
  if (art <= 109) return ZERO;
  if (art <= 111) return Veraenderlich(a.tk, pm, a.T);
  if (art == 112) return Veraenderlich(a.w, pm, a.V);
  if (art == 113) return Veraenderlich(a.udl, pm, a.R);
  if (art == 114) return Veraenderlich(a.fw, pm, a.F);
  if (art <= 117) return Veraenderlich(a.udl, pm, a.R);
  if (art == 118) return Veraenderlich(a.ts, pm, a.R);
  if (art <= 125) return ZERO;
  if (art == 126) return m564 ? Mit(1, 1, a.P) : vorgespannt(a.p);
  return m564 ? ONE : Mit(1, 1, a.P);
}

// Variants of the EC quasi-permanent member.
Z EC_Quasi_Variante(int art, char variante) {
  Z z = EC_Gzg(art, 2, false);
  const bool verkehr = art >= 113 && art <= 118;
  if (variante == 'A' && ((art >= 101 && art <= 103) || verkehr)) return ZERO;
  if (variante == 'B') {
    if (art >= 107 && art <= 111) return ZERO;
    if (verkehr) z.pl = z.pb = 0.3;
    if (art >= 123 && art <= 125) return {0.2, 0.2, 0, 0};
  }
  if (variante == 'C' && verkehr) z.pl = z.pb = 0.5;
  return z;
}

Z Member_542(int art) {
  const Annex a = Annex_Werte(NAD_SIT_GEBRAUCH);
  const bool empf = a.ec2 == nullptr || a.ec2->basis == 0;
  const double u = empf ? 0.3 : 1.0, w = empf ? 0.15 : 0.5, t = empf ? 0.7 : 1.0;
  if (art < 101 || art > 127) return ONE;
  if (art <= 104) return ONE;
  if (art == 105) return {1, 1, a.p[0], a.p[0]};
  if (art == 106) return {1, 1, a.q[0], a.q[0]};
  if (art == 107) return ONE;
  if (art <= 109) return ZERO;
  if (art <= 111) return {a.tk[1], a.tk[1], 1, 1};
  if (art == 112) return {a.w[1], a.w[2], 1, 0};
  if (art == 113) return {a.udl[1], a.udl[2], u, 0};
  if (art == 114) return {a.fw[1], a.fw[2], w, 0};
  if (art <= 117) return {a.udl[1], a.udl[2], u, 0};
  if (art == 118) return {a.ts[1], a.ts[2], t, 0};
  if (art <= 125) return ZERO;
  if (art == 126) return {1, 1, a.p[0], a.p[1]};
  return ONE;
}

Z EC_Vorspannung(int art) {
  const Annex a = Annex_Werte(NAD_SIT_GEBRAUCH);
  if (art <= 109 || art > 127 || (art >= 112 && art <= 120) || art == 122 || art == 124 || art == 125)
    return Suche(Vorspannung, art, false);
  if (art <= 111) return {a.tk[1], a.tk[1], 1, 1};
  if (art == 121 || art == 123) return VAR;
  return Suche(Vorspannung, art, false);
}

Z Vorspannung_F(int art, double f) {
  if (art == 121) return {1, 1, f, 0};
  return Suche(Vorspannung, art, false);
}

// Serviceability built-in members, with the neutral and reduced forms.
Z Gzg(const Bereich* tab, std::size_t n, int art, bool neutral, bool reduziert) {
  Z z = ONE;
  const int k = art >= 101 && art <= 127 ? art : AUSSEN;
  for (std::size_t i = 0; i < n; ++i)
    if (k >= tab[i].von && k <= tab[i].bis) {
      z = tab[i].z;
      break;
    }
  if (neutral && (art == 105 || art == 106 || art == 126)) return ONE;
  if (reduziert) {
    if (art == 102 || art == 103 || (art >= 113 && art <= 118)) return ZERO;
    if (art == 106) return {1, 1, 1.1, 0.95};
  }
  return z;
}

template <std::size_t N>
Z Gzg(const Bereich (&tab)[N], int art, bool neutral = false, bool reduziert = false) {
  return Gzg(tab, N, art, neutral, reduziert);
}

Z Nicht_Haeufig_Member(int art, bool neutral, bool reduziert) {
  if (!neutral && (art == 105 || art == 106 || art == 126)) {
    const Annex a = Annex_Werte(NAD_SIT_GEBRAUCH);
    const double* r = art == 106 ? a.q : a.p;
    if (reduziert && art == 106) return {1, 1, 1.1, 0.95};
    return {1, 1, r[0], r[1]};
  }
  return Gzg(Nicht_Haeufig, art, neutral, reduziert);
}

int& Situation() { return Checks_State.Bruecken_Situation; }

bool In(int t, std::initializer_list<int> l) {
  for (int x : l)
    if (x == t) return true;
  return false;
}

Z Gzt_Situation(int art, int s, bool hat_108) {
  if (s == 1) return Suche(Aussergewoehnlich, art, hat_108);
  if (s == 2) return Suche(Erdbeben, art, hat_108);
  return Suche(Staendig, art, hat_108);
}

Z Beiwerte(int typ, int art, int opt1, int opt4, bool hat_108) {
  const bool neutral = In(typ, {380, 362, 64, 341, 361, 363, 541});
  if (In(typ, {1, 2, 3, 311})) return Suche(K1, art, hat_108);
  if (In(typ, {301, 317})) return Suche(K301, art, hat_108);
  switch (typ) {
    case 312: return Suche(K312, art, hat_108);
    case 316: return Suche(K316, art, hat_108);
    case 321: return Suche(K321, art, hat_108);
    case 322: return Suche(K322, art, hat_108);
    case 323: return Suche(K323, art, hat_108);
    case 324: return Suche(K324, art, hat_108);
    case 999: return Suche(K999, art, hat_108);
    default: break;
  }
  if (typ == 61) return Gzt_Situation(art, Situation(), hat_108);
  if (In(typ, {331, 336})) return Gzt_Situation(art, 0, hat_108);
  if (In(typ, {332, 337})) return Gzt_Situation(art, 1, hat_108);
  if (In(typ, {333, 338})) return Gzt_Situation(art, 2, hat_108);
  if (In(typ, {62, 353, 380})) return Gzg(Haeufig, art, neutral);
  if (typ == 372) return Gzg(Haeufig, art, false, opt1 == 2);
  if (In(typ, {355, 362})) return Gzg(Quasi, art, neutral);
  if (typ == 373) return Gzg(Quasi, art, false, opt1 == 2);
  if (In(typ, {352, 64, 341, 361, 363, 541})) return Nicht_Haeufig_Member(art, neutral, false);
  if (typ == 371) return Nicht_Haeufig_Member(art, false, opt1 == 2);
  if (In(typ, {350, 351})) return Gzg(Charakteristisch, art);
  if (typ == 342) return Gzg(M342, art);
  if (typ == 360) return Gzg(M360, art);
  if (typ == 364) return Gzg(M364, art);
  if (typ == 63) return Vorspannung_F(art, 1.0);
  if (In(typ, {343, 543})) return Vorspannung_F(art, opt4 == 1 ? 1.4 : opt4 == 2 ? 1.75 : 1.0);
  if (typ == 93) return EC_Vorspannung(art);
  if (typ == 542) return Member_542(art);
  if (typ == 91) return EC_Gzt(art, Situation() == 1 ? 1 : Situation() == 2 ? 2 : 0, hat_108);
  if (In(typ, {531, 536})) return EC_Gzt(art, 0, hat_108);
  if (In(typ, {532, 537})) return EC_Gzt(art, 1, hat_108);
  if (In(typ, {533, 538})) return EC_Gzt(art, 2, hat_108);
  if (In(typ, {94, 550})) return EC_Gzg(art, 0, false);
  if (typ == 561) return EC_Gzg(art, 0, true);
  if (In(typ, {92, 551})) return EC_Gzg(art, 1, false);
  if (typ == 562) return EC_Gzg(art, 2, true);
  if (typ == 564) return EC_Gzg(art, 3, false);
  if (typ == 571) {
    switch (opt1) {
      case 1: return EC_Quasi_Variante(art, 'B');
      case 2: return EC_Quasi_Variante(art, 'A');
      case 3: case 4: return EC_Gzg(art, 0, false);
      default: return VAR;  // no member for this option: the default cell, never undefined values
    }
  }
  if (typ == 572) {
    switch (opt1) {
      case 1: return EC_Gzg(art, 2, false);
      case 2: case 5: return EC_Quasi_Variante(art, 'C');
      case 3: return EC_Quasi_Variante(art, 'A');
      case 4: return EC_Gzg(art, 0, false);
      default: return VAR;
    }
  }
  return VAR;
}

}  // namespace

void Set_Bruecken_Situation(int situation) {
  const int app = CurOb_Application_Number();
  if (app == 114 || app == 115) Situation() = situation;
}
int Get_Bruecken_Situation() { return Situation(); }
void Reset_Bruecken_Situation() { Situation() = -1; }

void Get_Teilsicherheitsbeiwerte(int typ, int art, const int* optionen, double* psi_leit, double* psi_begleit,
                                 double* gamma_sup, double* gamma_inf) {
  const bool hat_108 = Count_Lastfaelle_In_Ordnerart(108) > 0;
  const int opt1 = optionen != nullptr ? optionen[0] : 0;
  const int opt4 = optionen != nullptr ? optionen[3] : 0;
  const Z z = Beiwerte(typ, art, opt1, opt4, hat_108);
  if (psi_leit != nullptr) *psi_leit = z.pl;
  if (psi_begleit != nullptr) *psi_begleit = z.pb;
  if (gamma_sup != nullptr) *gamma_sup = z.gs;
  if (gamma_inf != nullptr) *gamma_inf = z.gi;
}
