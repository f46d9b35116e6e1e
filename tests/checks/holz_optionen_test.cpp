// Options of the design-check input file for the timber check types: the kmod cases, the
// deflection parts and the creep form of an extremisation, and the value sets of load
// collectives.
#include "checks/holz_optionen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/ptr_arr.h"
#include "extremes/nachweis_input_reader.h"
#include "extremes/nw_gruppe_daten.h"
#include "wand_modell.h"

namespace {

using namespace wand_test;

class HolzOptionen : public Arbeitsordner {
 protected:
  void SetUp() override {
    Arbeitsordner::SetUp();
    Baue_Lastmodell();
    grp_ = Create_NwGruppe();
  }
  void TearDown() override {
    Free_NwGruppe_Daten(grp_);
    Free_NwGruppe(grp_);
    Arbeitsordner::TearDown();
  }
  // A check of the key with one extremisation over the actions 1 (permanent) and 4 (variable).
  NwExtremierung* Pruefung(int key) {
    NwNachweis* n = Neuer_Nachweis(grp_, 1, key, "Holz");
    NwExtremierung* e = Add_Nachweis_New_Extremierung(n, NW_KIND_ACTIONS, 1, 1, "E");
    Add_Extremierung_Zeile(e, NW_KIND_ACTIONS, Find_LcEinwirkung(LcModel_Current, 1), 1.0, 1.35, 1.0, 1.0);
    Add_Extremierung_Zeile(e, NW_KIND_ACTIONS, Find_LcEinwirkung(LcModel_Current, 4), 0.0, 1.5, 0.7, 1.0);
    return e;
  }
  std::string Text(const NwEingabeOptionen* o) {
    FILE* f = std::tmpfile();
    EXPECT_EQ(Write_Nachweisgruppe_Input(f, grp_, nullptr, o), 1);
    std::rewind(f);
    std::string t;
    for (int c; (c = std::fgetc(f)) != EOF;) t.push_back(static_cast<char>(c));
    std::fclose(f);
    return t;
  }
  NwGruppe* grp_ = nullptr;
};

// DIN 1052 key 121, all actions of class 2 (medium): only the case kmod 0.80 exists; its value
// set carries γM 1.3, kmod 0.8, γM 1.3 (DIN 1052:2004 Tables F.1 and 1).
TEST_F(HolzOptionen, KmodCaseOfMediumTermActions) {
  Pruefung(121);
  Find_LcEinwirkung(LcModel_Current, 1)->options = 2;
  Find_LcEinwirkung(LcModel_Current, 4)->options = 2;
  const NwEingabeOptionen ohne{0, nullptr};
  const std::string plain = Text(&ohne);
  EXPECT_EQ(plain, Text(nullptr));  // flags 0: byte for byte the plain file
  const NwEingabeOptionen mit{HOLZ_OPTION_WERTE, nullptr};
  const std::string t = Text(&mit);
  EXPECT_NE(t.find("1 1 2 'E' 2 /\n  1 / \n  1 1 2 'Fall 1 (kmod=0.80)' 1 /\n  0 3 0 1.3000 0.8000 1.3000 \n"
                   "  1 1.0000 1.0000 1.3500 1.0000 /\n  4 1.0000 0.7000 1.5000 0.0000 /\n/ #EOF\n"
                   "1 1.0000 1.0000 1.3500 1.0000 /\n"),
            std::string::npos) << t;
}

// Key 122: Teil A writes the permanent action with zeros; Teil B gives the permanent action
// both ψ = kdef = 0.6 and the snow action ψ + 0.6 × ψ2, ψ2 of snow 0 below 1000 m and 0.2
// above (DIN 1055-100 Table A.2).
TEST_F(HolzOptionen, DeflectionPartsOfDin1052) {
  Pruefung(122);
  LcEinwirkung* s = Find_LcEinwirkung(LcModel_Current, 4);
  s->kind = 2;
  s->category = 7;
  const NwEingabeOptionen mit{HOLZ_OPTION_WERTE, nullptr};
  std::string t = Text(&mit);
  EXPECT_NE(t.find("  1 1 2 'Teil A: wQ,inst < wA,req' 1 /\n  1 0 0   1 \n  1 0.0 0.0 0.0 0.0 /\n"
                   "  4 1.0000 0.7000 1.5000 0.0000 /\n"
                   "  2 1 2 'Teil B: wfin - wG,inst < wB,req' 1 /\n  1 0 0   2 \n  1 0.6000 0.6000 1.3500 1.0000 /\n"
                   "  4 1.0000 0.7000 1.5000 0.0000 /\n/ #EOF\n"),
            std::string::npos) << t;
  // Snow flag of the group: 0.7 + 0.12.
  auto* p = static_cast<NwGruppeParameter*>(grp_->type_data);
  ASSERT_NE(p, nullptr);
  p->snow = 1;
  t = Text(&mit);
  EXPECT_NE(t.find("  4 1.1200 0.8200 1.5000 0.0000 /\n/ #EOF\n"), std::string::npos) << t;
}

// Key 222 with fewer than four check ints: Teil B and Teil C, numbered 1 and 2; creep (123):
// γ × (1 + kdef) with kdef 0.6.
TEST_F(HolzOptionen, EurocodeDeflectionAndCreep) {
  Pruefung(222);
  NachweisDaten* d = Get_Nachweis_Daten(Get_NwGruppe_Nachweis(grp_, 0));
  d->n_int = 3;
  const NwEingabeOptionen mit{HOLZ_OPTION_WERTE, nullptr};
  const std::string t = Text(&mit);
  EXPECT_NE(t.find("'E' 2 /\n  2 / \n  1 1 2 'Teil B: wfin' 1 /\n  1 0 0   2 \n"), std::string::npos) << t;
  EXPECT_NE(t.find("  2 1 2 'Teil C: wnet,fin' 1 /\n  1 0 0   3 \n"), std::string::npos) << t;
  EXPECT_EQ(t.find("Teil A"), std::string::npos);
  Free_NwGruppe_Daten(grp_);
  Free_NwGruppe(grp_);
  grp_ = Create_NwGruppe();
  Pruefung(123);
  const std::string k = Text(&mit);
  EXPECT_NE(k.find("  1 1 2 'kdef=0.60' 1 /\n  1 0 0   1 \n  1 1.0000 1.0000 2.1600 1.6000 /\n"), std::string::npos) << k;
}

// Load collectives of key 121: the value set of the fundamental situation with the largest kmod
// of the entries' actions (class 0: 0.6, class 3: 0.9).
TEST_F(HolzOptionen, LoadCollectiveValueSet) {
  NwNachweis* n = Neuer_Nachweis(grp_, 1, 121, "Holz");
  NwLastkollektiv* lk = Create_NwLastkollektiv(NW_KIND_LOAD_CASES, 3, 1, "LK 3");
  Add_Nachweis_Lastkollektiv(n, lk);
  lk->check = n;
  Add_Lastkollektiv_Eintrag(lk, NW_KIND_LOAD_CASES, Find_LcLastfall(LcModel_Current, 1), 1.35, 1.0);
  Add_Lastkollektiv_Eintrag(lk, NW_KIND_LOAD_CASES, Find_LcLastfall(LcModel_Current, 5), 1.5, 1.0);
  Find_LcEinwirkung(LcModel_Current, 1)->options = 0;
  Find_LcEinwirkung(LcModel_Current, 4)->options = 3;
  const NwEingabeOptionen mit{HOLZ_OPTION_WERTE, nullptr};
  const std::string t = Text(&mit);
  EXPECT_NE(t.find("3 0 2 'LK 3' 1 /\n0 3 0 1.3000 0.9000 1.3000 \n/ #EOF\n1 1.0000 1.3500 /\n5 1.0000 1.5000 /\n"),
            std::string::npos) << t;
  // Special-load collective: the accidental values, kmod 1.1 and γM 1.0.
  lk->head.type |= NW_FLAG_100;
  EXPECT_NE(Text(&mit).find("3 256 2 'LK 3' 1 /\n0 3 0 1.0000 1.1000 1.0000 \n"), std::string::npos);
}

// What the writer writes with the timber options, the calculation side reads back: the value
// line of a sub-extremisation is followed directly by its rows, "/ #EOF" closes the
// sub-extremisations and the value set of a load collective; every line count matches.
TEST_F(HolzOptionen, OptionsReadBackByTheCalculationSide) {
  Pruefung(121);
  Find_LcEinwirkung(LcModel_Current, 1)->options = 2;
  Find_LcEinwirkung(LcModel_Current, 4)->options = 2;
  NwNachweis* n = Get_NwGruppe_Nachweis(grp_, 0);
  NwLastkollektiv* lk = Create_NwLastkollektiv(NW_KIND_LOAD_CASES, 3, 1, "LK 3");
  Add_Nachweis_Lastkollektiv(n, lk);
  lk->check = n;
  Add_Lastkollektiv_Eintrag(lk, NW_KIND_LOAD_CASES, Find_LcLastfall(LcModel_Current, 1), 1.35, 1.0);
  Add_Lastkollektiv_Eintrag(lk, NW_KIND_LOAD_CASES, Find_LcLastfall(LcModel_Current, 5), 1.5, 1.0);
  const NwEingabeOptionen mit{HOLZ_OPTION_WERTE, nullptr};
  const std::string t = Text(&mit);
  FILE* f = std::tmpfile();
  std::fputs(t.c_str(), f);
  std::rewind(f);
  NwGruppe* gelesen = nullptr;
  ASSERT_EQ(Read_Nachweise_Input(f, LcModel_Current, &gelesen, nullptr, nullptr, nullptr, 0, 0), 1) << t;
  std::fclose(f);
  ASSERT_NE(gelesen, nullptr);
  NwNachweis* g = Get_NwGruppe_Nachweis(gelesen, 0);
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(PtrArr_Count(g->extremisations), 1);
  auto* e = static_cast<NwExtremierung*>(PtrArr_Get(g->extremisations, 0));
  EXPECT_EQ(PtrArr_Count(e->lines), 2);
  ASSERT_EQ(PtrArr_Count(e->subs), 1);
  auto* sub = static_cast<NwExtremierung*>(PtrArr_Get(e->subs, 0));
  EXPECT_EQ(PtrArr_Count(sub->lines), 2);
  // γM 1.3, kmod 0.8, γM 1.3 of the medium-term case.
  ASSERT_GE(sub->values.n_double, 3);
  EXPECT_DOUBLE_EQ(sub->values.doubles[1], 0.8);
  ASSERT_EQ(PtrArr_Count(g->load_collectives), 1);
  auto* l = static_cast<NwLastkollektiv*>(PtrArr_Get(g->load_collectives, 0));
  EXPECT_EQ(PtrArr_Count(l->entries), 2);
  Free_NwGruppe_Daten(gelesen);
  Free_NwGruppe(gelesen);
}

}  // namespace
