// Test support of the masonry checks: program data with the shipped national-annex sets, the
// wall's masonry options for the host product 56 (typed masonry SFK 12, NM IIa, Hochlochziegel:
// DIN 1053-100, Table 4, fk = 5.0 N/mm²; with η = 0.85 and γM = 1.5 fd = 2.8333 N/mm²), every
// check switched off, and the input of a wall d = 24 cm, l_w = 1 m, h = 2.75 m held at head and
// foot.
#pragma once

#include <gtest/gtest.h>
#include "masonry/reset_fixture.h"

#include <filesystem>

#include "masonry/masonry_checks.h"
#include "masonry/masonry_record.h"
#include "bemop/mw_bemop.h"
#include "standards/masonry_material.h"
#include "standards/nad_satz.h"
#include "standards/nad_test_support.h"

namespace masonry_test {

inline constexpr double FD = 0.85 * 5.0 / 1.5;  // 2.8333 N/mm²

class MasonryTest : public masonry_test::MasonryResetTest {
 protected:
  nad_test::Umgebung umgebung;
  MwBemop* opt = nullptr;
  MauerwerkEingabe in{};
  MauerwerkErgebnis res{};

  void SetUp() override {
    MasonryResetTest::SetUp();
    const std::filesystem::path nad = KELLERWAND_NAD_DIR;
    for (const char* n : {"Standard.NAD", "Deutschland.NAD"})
      nad_test::Schreiben(umgebung.Data() / "NAD" / n, nad_test::Lesen(nad / n));
    Set_MwBemop_Norm(MW_NORM_DIN1053);
    opt = Create_MwBemop();
    ASSERT_NE(opt, nullptr);
    opt->sfk = 5;            // SFK 12
    opt->moertelgruppe = 2;  // NM IIa
    opt->steinsorte = 0;     // Mauerziegel
    opt->steinart = 1;       // Hochlochstein
    opt->stein_zeile = -1;
    opt->freie_parameter = 0;
    opt->kriechzahl = 0.0;  // creep not taken into account
    opt->nw_druck = opt->nw_biegezug = opt->nw_schub = opt->nw_knicken = opt->nw_grenzlast = 0;
    opt->nw_teilflaeche = opt->nw_mindestauflast = opt->nw_exzentrizitaet = opt->nw_randdehnung = 0;
    opt->nw_horizontallast = opt->nw_biegung_knicken = opt->nw_schiefe_biegung = 0;
    in = MauerwerkEingabe{opt, 0, 0, 24.0, 1.0, 0.0, 2.75, 0.0, 19.0, 0.0, 0.39};
  }
  void TearDown() override {
    Free_MwBemop(opt);
    MasonryResetTest::TearDown();
  }

  // Free material definition with the given fk (E = 1000 fk, fbk 12 N/mm²).
  void Frei(double fk, double fvk0 = 0.0, double fbk = 12.0, double fbz = 0.4) {
    opt->freie_parameter = 1;
    opt->fk = fk;
    opt->e_modul = 1000.0 * fk;
    opt->fbk = fbk;
    opt->fbz = fbz;
    opt->fvk0 = fvk0;
    opt->fxk1 = opt->fxk2 = 0.0;
  }

  // The active national annex's masonry part: German rules (variant) or the base rules.
  static void Nad_Regeln(bool deutsch) { Get_Nad_Ec6()->basis = deutsch ? 1 : 0; }

  int Rechnen(int code, std::initializer_list<MwSchnittgroessen> saetze, int index = 0) {
    const std::vector<MwSchnittgroessen> v(saetze);
    return Calc_Mauerwerk_Nachweise(code, index, &in, static_cast<int>(v.size()), v.data(), &res);
  }

  static const MwNachweisErgebnis& Engine() { return Mauerwerk_Nachweis_Data().ergebnis; }
};

}  // namespace masonry_test
