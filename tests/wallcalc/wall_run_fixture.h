// Test support of the wall calculation: a wall record with its computed earth-pressure rows, a
// load model of one load case per load image (as the wall's load model builds it: the
// permanent images in the action "ständig" with load-case type 98, the others in an action of
// their type with load-case type 1), an empty design-check model, the beam block, and the run's
// files under a fresh folder.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "wall/kellerwand.h"
#include "beam/clc_dula.h"
#include "beam/clc_dula_results.h"
#include "beam/dula_run.h"
#include "beam/beam_fixture.h"
#include "checks/nachweis_input.h"
#include "checks/xtr_datei.h"
#include "earth/pressure_rows.h"
#include "extremes/appextr_run.h"
#include "extremes/lc_model.h"
#include "extremes/nw_model.h"
#include "extremes/type_ops.h"
#include "extremes/xtr_info.h"
#include "reset_fixture.h"
#include "wallcalc/beam_hooks.h"
#include "wallcalc/load_images.h"
#include "wallcalc/result_maps.h"
#include "wallcalc/wall_beam.h"
#include "wallcalc/wall_run.h"

namespace wall_test {

inline constexpr LcTypeFactory WALL_TYPES = {{nullptr, nullptr, nullptr, Get_Wall_Load_Data_Type}};

// One earth-pressure row from depth z0 to z1 (below ground) with e_h and e_v ordinates.
inline ErddruckBand Row(double z0, double z1, double eh0, double eh1, double ev0 = 0.0, double ev1 = 0.0) {
  ErddruckBand b{};
  Init_ErddruckBand(1, &b);
  b.z_oben = z0;
  b.z_unten = z1;
  b.e_h[0] = eh0;
  b.e_h[1] = eh1;
  b.e_v[0] = ev0;
  b.e_v[1] = ev1;
  return b;
}

class WallRun : public beam_test::BeamRunTest {
 protected:
  Kellerwand wall{};
  std::vector<ErddruckBand> staendig, veraenderlich;

  // The wall calculation's reset (which calls the beam analysis' and those below) around the
  // beam run's fixture: upper ones first.
  void SetUp() override {
    Reset_Wallcalc_State();
    BeamRunTest::SetUp();
    Set_LcType_Defaults(&WALL_TYPES);
    wall.Wandhoehe = 3.0;
    wall.Wanddicke = 30.0;
    wall.Zweiseitig = 1;
    wall.Parameter.ErddruckArt = 2;
    wall.EigengewichtArt = 2;
  }
  void TearDown() override {
    Reset_Wallcalc_State();
    BeamRunTest::TearDown();
  }

  // The wall's earth-pressure totals point at the test's rows.
  void Attach_Rows() {
    wall.Ergebnisse.n_staendig = static_cast<int>(staendig.size());
    wall.Ergebnisse.staendig = staendig.empty() ? nullptr : staendig.data();
    wall.Ergebnisse.n_veraenderlich = static_cast<int>(veraenderlich.size());
    wall.Ergebnisse.veraenderlich = veraenderlich.empty() ? nullptr : veraenderlich.data();
  }
  void Detach_Rows() {
    wall.Ergebnisse.n_staendig = wall.Ergebnisse.n_veraenderlich = 0;
    wall.Ergebnisse.staendig = wall.Ergebnisse.veraenderlich = nullptr;
  }

  // Images of the wall, then one load case per image: line images numbered 101, 102, ..., point
  // images 201, ...; permanent images under "ständig" (type 98), the rest under one action per
  // action type (type 1). `reduziert`: a facing makes the upper wall thinner.
  void Build_Model(int reduziert = 0) {
    Attach_Rows();
    char fehler[200];
    ASSERT_EQ(Build_Load_Images(&wall, reduziert, fehler, sizeof fehler), 1) << fehler;
    Detach_Rows();
    LcModel* m = Create_LcModel();
    ASSERT_NE(m, nullptr);
    LcModel_Current = m;
    LcEinwirkung* st = Add_LcEinwirkung(m, 0, 1, 0, 1, 1, "st\x84ndig", 0, nullptr);
    LcEinwirkung* ve = Add_LcEinwirkung(m, 1, 2, 11, 2, 2, "ver\x84nd. - sonstige", 0, nullptr);
    LcEinwirkung* so = Add_LcEinwirkung(m, 1, 6, 0, 3, 3, "Sonderlasten", 0, nullptr);
    int line = 101, point = 201, sub = 1;
    for (int pass = 0; pass < 2; ++pass)
      for (int i = 0; i < Wand_Lastbilder.anzahl; ++i) {
        const Lastbild& b = Wand_Lastbilder.bilder[i];
        if ((pass == 0) != (b.art == LASTBILD_LINIE)) continue;
        LcEinwirkung* a = b.typ == LASTBILD_STAENDIG ? st : b.typ == LASTBILD_VERAENDERLICH ? ve : so;
        LcLastfall* lf = Add_LcLastfall(a, b.typ == LASTBILD_STAENDIG ? 98 : 1, pass == 0 ? line++ : point++, sub++,
                                        b.name, 0, nullptr, nullptr);
        ASSERT_NE(lf, nullptr);
        ASSERT_NE(b.art == LASTBILD_LINIE ? Add_Wall_Line_Load(lf, &b) : Add_Wall_Point_Load(lf, &b), nullptr);
      }
    NwGruppe_Current = Create_NwGruppe();
  }

  // The beam block of the wall: element length 0.1 m, rigid or hinged ends (springs in kNm/m).
  void Beam(double feder_kopf, double feder_fuss, int zweiseitig = 1) {
    WandBalken& b = Kellerwand_Lauf().Wand_Balken;
    Init_Beam_Block(&b);
    ASSERT_EQ(Alloc_Beam_Arrays(WANDBALKEN_PUNKTE, &b), 1);
    b.element_laenge = 0.1;
    b.hoehe = wall.Wandhoehe;
    b.zweiseitig = zweiseitig;
    b.feder_kopf = feder_kopf;
    b.feder_fuss = feder_fuss;
    b.breite = 100.0;
    b.dicke = wall.Wanddicke;
    // Concrete C30/37: E = 33000 MN/m² → kN/m².
    Set_Wall_Beam_Material(33000.0 * 1000.0, 1e-5, 1.0);
  }

  // A value of the wall's internal forces (k = 0..5) at depth x, load case c.
  static double Schnitt(double x, int k, int c = 0) {
    const double* xs = nullptr;
    const double* v = nullptr;
    int P = 0, R = 0, W = 0;
    ClcDula_GetSchnittResults(&xs, &v, &P, &R, &W);
    for (int p = 0; p < P; ++p)
      if (std::fabs(xs[p] - x) < 1e-6) return Wall_Schnitt_Value(v + (static_cast<size_t>(c) * P + p) * W, k);
    ADD_FAILURE() << "no result point at " << x;
    return NAN;
  }
  // The largest internal force k over the points of load case c, with its depth.
  static double Largest(int k, double* where, int c = 0) {
    const double* xs = nullptr;
    const double* v = nullptr;
    int P = 0, R = 0, W = 0;
    ClcDula_GetSchnittResults(&xs, &v, &P, &R, &W);
    double best = -INFINITY;
    for (int p = 0; p < P; ++p) {
      const double value = Wall_Schnitt_Value(v + (static_cast<size_t>(c) * P + p) * W, k);
      if (value > best) {
        best = value;
        *where = xs[p];
      }
    }
    return best;
  }
};

}  // namespace wall_test
