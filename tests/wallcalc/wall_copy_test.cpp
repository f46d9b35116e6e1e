// The working copy of a calculation: whatever the calculation normalises on the copy (layer
// count and thickness, surcharge items, springs and degrees, facing and ring beam, option
// switches), the input file written from the original afterwards is byte for byte the one
// written before; the computed block comes back to the original, the option records keep
// their addresses.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/kellerwand.h"
#include "app/kellerwand_file.h"
#include "options/mw_bemop.h"
#include "options/stb_bemop.h"
#include "wallcalc/wall_copy.h"

namespace {

std::string Written(Kellerwand* w) {
  std::FILE* f = std::tmpfile();
  EXPECT_NE(f, nullptr);
  EXPECT_EQ(Write_Kellerwand(f, w), 0);
  std::string text;
  std::rewind(f);
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fclose(f);
  return text;
}

TEST(WallCopy, NormalisingTheCopyLeavesWhatTheUserEntered) {
  Kellerwand wall{};
  ASSERT_EQ(Init_Kellerwand(&wall), 0);
  wall.Material = KW_MAUERWERK;
  wall.Lagerungsart = 1;
  wall.EinspanngradKopf = 50.0;
  wall.Lasten.AuflastAnzahl = 1;
  wall.Lasten.AuflastWert[0] = 10.0;
  const std::string before = Written(&wall);

  KellerwandArbeitskopie kopie{};
  ASSERT_EQ(Begin_Kellerwand_Arbeitskopie(&wall, &kopie), 1);
  Kellerwand& copy = kopie.wand;
  EXPECT_NE(copy.Bodenprofil.schichten, wall.Bodenprofil.schichten);
  // The option records stay the original's, so pointers into them outlive the run.
  EXPECT_EQ(copy.Parameter.Stb, wall.Parameter.Stb);
  EXPECT_EQ(copy.Parameter.Mw, wall.Parameter.Mw);
  EXPECT_EQ(copy.Parameter.Boden, &copy.Bodenprofil);
  MwBemop* options = wall.Parameter.Mw;
  // What a calculation does to its input.
  Check_Kellerwand(&copy);
  copy.Bodenprofil.schichten[0].dicke = 2.35;  // the backfill height
  copy.Schichtanzahl = 1;
  copy.Bodenprofil.lasten[0].intensitaet = 10.0;
  copy.Bodenprofil.lasten[1].ende = -1.0;
  copy.FederKopf = 0.07425;  // springs from the degrees
  copy.FederFuss = -1.0;
  copy.EinspanngradFuss = 37.0;
  copy.VerblenderDicke = 0.0;
  copy.RingbalkenKote = 0.0;
  copy.Parameter.Mw->nw_knicken = !wall.Parameter.Mw->nw_knicken;
  copy.Parameter.Stb->querbewehrung = !wall.Parameter.Stb->querbewehrung;
  copy.Ergebnisse.n_punkte = 7;
  copy.Ergebnisse.situation_maske = 0x11;
  End_Kellerwand_Arbeitskopie(&wall, &kopie);

  EXPECT_EQ(Written(&wall), before);
  EXPECT_EQ(wall.Parameter.Mw, options);
  EXPECT_EQ(wall.Ergebnisse.n_punkte, 7);
  EXPECT_EQ(wall.Ergebnisse.situation_maske, 0x11);
  EXPECT_EQ(copy.Bodenprofil.schichten, nullptr);
  wall.Ergebnisse.n_punkte = 0;
  Reset_Kellerwand(&wall);
}

}  // namespace
