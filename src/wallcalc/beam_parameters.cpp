// The beam block's parameters from the wall.
#include "wallcalc/beam_parameters.h"

#include "wall/kellerwand.h"
#include "wall/wall_end_stiffness.h"
#include "wallcalc/wall_beam.h"

namespace {
// A depth strictly inside the wall.
bool Inside(double z, double h) { return z > 0.0 && z < h; }
}  // namespace

int Fill_Wall_Beam_Parameters(const Kellerwand* w, const WandBalkenEingabe* in, WandBalken* b, WandBalkenAbleitung* out) {
  if (w == nullptr || in == nullptr || b == nullptr || out == nullptr) return 0;
  const double h = w->Wandhoehe, d = w->Wanddicke;
  b->element_laenge = 0.1;
  b->hoehe = h;
  b->zweiseitig = w->Zweiseitig ? 1 : 0;
  b->breite = 100.0;
  b->dicke = d;
  b->dicke_oben = in->oberwand ? w->VerblenderDicke : 0.0;
  b->laenge_oben = in->oberwand ? Kellerwand_Stufentiefe(*w) : 0.0;
  b->ring_kote = in->ringbalken ? w->RingbalkenKote : 0.0;
  b->ring_feder = in->ringbalken ? w->RingbalkenFeder * 1000.0 : 0.0;

  *out = WandBalkenAbleitung{};
  if (b->zweiseitig) {
    // The end stiffnesses of the wall as the block models it: d, and d_v over the upper wall.
    const WandSteifigkeit s = Wand_Steifigkeit(h, d, b->laenge_oben, b->dicke_oben);
    if (w->Lagerungsart == 1) {
      // Springs (MNm) from the degrees; kNm per m in the beam.
      out->grad_kopf = w->EinspanngradKopf;
      out->grad_fuss = w->EinspanngradFuss;
      out->feder_kopf = Degree_To_Spring(w->EinspanngradKopf, w->EinspanngradFuss, s, Wandende::Kopf, in->E);
      out->feder_fuss = Degree_To_Spring(w->EinspanngradFuss, w->EinspanngradKopf, s, Wandende::Fuss, in->E);
    } else {
      out->feder_kopf = w->FederKopf;
      out->feder_fuss = w->FederFuss;
      out->grad_kopf = Spring_To_Degree(w->FederKopf, w->FederFuss, s, Wandende::Kopf, in->E);
      out->grad_fuss = Spring_To_Degree(w->FederFuss, w->FederKopf, s, Wandende::Fuss, in->E);
    }
    b->feder_kopf = out->feder_kopf * 1000.0;
    b->feder_fuss = out->feder_fuss * 1000.0;
  } else {
    // A cantilever: free head, clamped foot.
    out->feder_kopf = 0.0;
    out->feder_fuss = -1.0;
    out->grad_kopf = 0.0;
    out->grad_fuss = 100.0;
    b->feder_kopf = 0.0;
    b->feder_fuss = -1.0;
  }

  int n = 0;
  b->split[n++] = h / 2;
  if (b->zweiseitig) b->split[n++] = (in->oberwand ? w->VerblenderDicke : d) / 100.0;
  b->split[n++] = h - d / 100.0;
  if (Inside(in->knick_tiefe, h)) b->split[n++] = in->knick_tiefe;
  if (Inside(in->z_tiefe, h)) b->split[n++] = in->z_tiefe;
  if (in->ringbalken) b->split[n++] = h - w->RingbalkenKote;
  if (in->riss_tiefe && w->Material == KW_STAHLBETON) b->split[n++] = 0.75 * h;
  b->n_split = n;

  for (double& t : out->tiefen) t = -1.0;
  int k = 0;
  for (int i = 0; i < n && k < WAND_SONDERTIEFEN; ++i) out->tiefen[k++] = b->split[i];
  if (in->boden && k < WAND_SONDERTIEFEN) out->tiefen[k++] = w->Freihoehe;
  if (in->boden && w->Grundwasser && k < WAND_SONDERTIEFEN) out->tiefen[k++] = w->Freihoehe + w->Wasserspiegel;
  return 1;
}
