// The fixture of the matrix's tests, `WallMatrix`: the wall of a case, from the sample of its
// material and standard (W1, W2, W3 of examples/) changed as the case's values say, then as a wall
// beside the pairs says, saved and read again; and its report, calculated and read back as text.
#include <functional>
#include <string>

#include "bemop/stb_bemop.h"
#include "standards/nad_satz.h"
#include "standards/norm_codes.h"
#include "wall_matrix.h"
#include "zev/report_text.h"

namespace wall_matrix {

// The sample wall NAME of examples/ as its input file holds it.
std::string WallMatrix::Sample_Text(const std::string& name) {
  return Read_File(fs::path(KELLERWAND_SOURCE_DIR) / "examples" / name / (name + "_01.INP"));
}

// The sample of a standard's family (W1 concrete to DIN 1045-1, W2 concrete to EN 1992-1-1, W3
// masonry) under the standard and annex set of `norm`, as it is otherwise.
Kellerwand* WallMatrix::Sample_Wall(int norm) {
  Reset_StbBemop_Material_Refresh();
  Set_MwBemop_Norm(MW_NORM_EC6);
  Init_Nad_Modul();
  const char* probe = Mauerwerk(norm) ? "W3" : (norm <= N_DIN1045_2008 ? "W1" : "W2");
  Kellerwand* w = Read_Text(Sample_Text(probe));
  if (w == nullptr) return nullptr;
  switch (norm) {
    case N_DIN1045_2001: w->Parameter.Norm = KW_NORM_DIN_2001; break;
    case N_DIN1045_2008:
    case N_DIN1053: w->Parameter.Norm = KW_NORM_DIN_2008; break;
    default: w->Parameter.Norm = KW_NORM_EUROCODE; break;
  }
  const bool empfehlung = norm == N_EC2_EMPFEHLUNG || norm == N_EC6_EMPFEHLUNG;
  Activate_Nad_By_Name(empfehlung ? NAD_NAME_EC : NAD_NAME_DEUTSCHLAND);
  return w;
}

// The wall of a case: the sample of its material and standard family, changed as the case
// says, then by `aendern` (a wall beside the pairs), then written and read again as a saved
// position (the reader sets the masonry standard and activates the set). `nur_probe`: the
// sample as it is but for `aendern`.
Kellerwand* WallMatrix::Wall_Of(const Fall& c, const std::function<void(Kellerwand*)>& aendern, bool nur_probe,
                                bool neu) {
  const int norm = c[F_NORM];
  Kellerwand* w = neu ? New_Wall(norm) : Sample_Wall(norm);
  if (w == nullptr) return nullptr;
  if (!nur_probe) Apply_Case(w, c);
  w->Druck.Druck_Z = 1.0;  // (a wall beside the pairs may give its own)
  if (aendern) aendern(w);
  All_Print_Options(w);
  if (neu) return w;
  // As saved and opened again.
  return Read_Text(Write_Text(w));
}

// A new concrete wall as the program starts one (the record's defaults, its options completed
// in memory), 2.75 m high, under the standard and set of `norm`.
Kellerwand* WallMatrix::New_Wall(int norm) {
  Reset_StbBemop_Material_Refresh();
  Init_Nad_Modul();
  Kellerwand* w = Small_Wall();
  w->Parameter.Norm = norm == N_DIN1045_2001 ? KW_NORM_DIN_2001
                      : norm == N_DIN1045_2008 ? KW_NORM_DIN_2008
                                               : KW_NORM_EUROCODE;
  Activate_Nad_By_Name(norm == N_EC2_EMPFEHLUNG ? NAD_NAME_EC : NAD_NAME_DEUTSCHLAND);
  return w;
}

void WallMatrix::Apply_Case(Kellerwand* w, const Fall& c) {
  const int norm = c[F_NORM];
  const double h = w->Wandhoehe;
  w->Wanddicke = c[F_DICKE] == 0 ? 14.0 : 40.0;

  // Supports.
  w->Zweiseitig = c[F_LAGER] == 0 ? 0 : 1;
  w->Knicklaenge = c[F_LAGER] == 0 ? 2.0 * h : h;
  w->Lagerungsart = c[F_LAGER] == 3 ? 1 : 0;
  switch (c[F_LAGER]) {
    case 1: w->FederKopf = 0.0, w->FederFuss = -1.0; break;
    case 2: w->FederKopf = 0.0, w->FederFuss = 0.0; break;
    case 3: w->EinspanngradKopf = 25.0, w->EinspanngradFuss = 60.0; break;
    case 4: w->FederKopf = 2.0, w->FederFuss = 10.0; break;
    default: break;
  }

  // Wall-head load: a permanent ceiling load of 45 kN/m, with H = 5 kN/m and M = 2 kNm/m.
  KellerwandLasten& l = w->Lasten;
  l.WandlastAnzahl = c[F_KOPFLAST] == 0 ? 0 : 1;
  l.Wandlast[0].V = 45.0;
  l.Wandlast[0].H = c[F_KOPFLAST] == 2 ? 5.0 : 0.0;
  l.Wandlast[0].M = c[F_KOPFLAST] == 2 ? 2.0 : 0.0;
  l.Wandlast[0].art = 2;

  // Surcharge: 10 kN/m² unbounded; a strip of 20 kN/m² from 0.5 to 2.0 m; a line load of
  // 10 kN/m as a strip of 0.1 m at 1.0 m.
  l.AuflastAnzahl = c[F_AUFLAST] == 0 ? 0 : 1;
  l.AuflastArt[0] = 3;
  l.AuflastTiefe[0] = 0.0;
  l.AuflastUnbegrenzt[0] = c[F_AUFLAST] == 1 ? 1 : 0;
  l.AuflastAnfang[0] = c[F_AUFLAST] == 1 ? 0.0 : c[F_AUFLAST] == 2 ? 0.5 : 1.0;
  l.AuflastEnde[0] = c[F_AUFLAST] == 1 ? -1.0 : c[F_AUFLAST] == 2 ? 2.0 : 1.1;
  l.AuflastWert[0] = c[F_AUFLAST] == 1 ? 10.0 : c[F_AUFLAST] == 2 ? 20.0 : 100.0;

  // Soil: sand (φ = 30°, γ = 18, γ' = 10); below 1.0 m a cohesive layer (φ = 25°, c = 5);
  // or the sand under a slope rising 1.0 m over 3.0 m behind a berm of 0.5 m.
  Bodenprofil& p = w->Bodenprofil;
  const double tiefe = h - w->Freihoehe;  // backfill height
  w->Schichtanzahl = c[F_BODEN] == 1 ? 2 : 1;
  Bodenschicht& s0 = p.schichten[0];
  s0.dicke = c[F_BODEN] == 1 ? 1.0 : 100.0;
  s0.phi = 30.0, s0.gamma = 18.0, s0.gamma_unter_wasser = 10.0, s0.kohaesion = 0.0;
  Bodenschicht& s1 = p.schichten[1];
  s1.dicke = 100.0;
  s1.phi = 25.0, s1.gamma = 19.0, s1.gamma_unter_wasser = 9.0, s1.kohaesion = 5.0;
  // (Level ground as the sheet writes it: no rise; a rise kept in the profile of a wall without
  // the slope ticked would still load the wall.)
  w->Boeschung = c[F_BODEN] == 2 ? 1 : 0;
  if (p.n_boeschungen >= 1)
    p.boeschungen[0] = c[F_BODEN] == 2 ? Boeschungsabschnitt{0.5, 3.0, 1.0, 18.4, 18.0, 0}
                                       : Boeschungsabschnitt{0.5, 100.0, 0.0, 18.4, 18.0, 0};

  // Ground water: none, half-way down the backfill, at ground level.
  w->Grundwasser = c[F_WASSER] == 0 ? 0 : 1;
  w->Wasserspiegel = c[F_WASSER] == 1 ? tiefe / 2.0 : 0.0;

  // The concrete's checks.
  StbBemop* o = w->Parameter.Stb;
  if (!Mauerwerk(norm) && o != nullptr) {
    if (c[F_ZWANG] == 0) o->din_erstriss_zwang = o->ec_erstriss_zwang = 3;
    o->din_rissnachweis = o->ec_rissnachweis = c[F_RISS];
    o->din_querschnittsausnutzung = o->ec_querschnittsausnutzung = c[F_BRAND];
  }

  // Masonry: the thin wall of units given by the masonry's strength f_k = 5.0 MN/m² (the
  // sample's), the thick one by the sample's strength class and mortar group (SFK 20, DM),
  // the strengths from the standard's tables.
  if (Mauerwerk(norm) && w->Parameter.Mw != nullptr && c[F_DICKE] == 1) w->Parameter.Mw->freie_parameter = 0;
}

// Calculates and reports the wall; the printed text of the report.
std::string WallMatrix::Report(Kellerwand* w) {
  EXPECT_EQ(Create_Wall_Report(w, 0), 0);
  markup = Read_File(dir / "W1_01.ZEV");
  return ZEV_Report_Text_Utf8(Parse(markup));
}

}  // namespace wall_matrix
