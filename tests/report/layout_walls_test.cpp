// Walls whose printed reports tests/app/e2e_matrix_layout.sh lays out on pages and checks with
// tests/app/layout_lines.py (tables with their captions and legends, tables at the body size):
// the samples with every print option, and walls beside them whose tables fall at a page's foot.
// Each report is calculated and written here; KW_MATRIX_DUMP=<folder> writes it there as
// <name>.zev with its text as <name>.txt (the first line names the wall), as the wall matrix does;
// KW_MATRIX_WALLS computes only the walls named, KW_MATRIX_LIST lists them all and computes none.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "bemop/mw_bemop.h"
#include "report_test_support.h"
#include "wall/kellerwand.h"
#include "zev/report_renderer.h"

namespace {

using namespace report_test;

struct LayoutWall {
  const char* name;     // the name of its dump
  const char* about;    // what it is
  const char* sample;   // the sample it starts from
  std::function<void(Kellerwand*)> aendern;
};

// The masonry sample W3 (EN 1996-1-1, German annex) as a wall of solid units 36.5 cm thick and
// 2.60 m high without soil, under a head load of 25 kN/m, the sample's print options.
void Masonry_Without_Soil(Kellerwand* w) {
  w->Wanddicke = 36.5;
  w->Wandhoehe = 2.60;
  w->Knicklaenge = 2.60;
  w->Freihoehe = 2.60;
  w->Schichtanzahl = 0;
  w->Lasten.AuflastAnzahl = 0;
  w->Lasten.Wandlast[0].V = 25.0;
  if (MwBemop* m = w->Parameter.Mw) m->steinart = 2;
}

// The masonry wall without soil with the print options a new wall has (the sample's own show
// more): its check points' captions fall at other places of the pages.
void Masonry_Without_Soil_New_Options(Kellerwand* w) {
  Masonry_Without_Soil(w);
  Kellerwand fresh{};
  ASSERT_EQ(Init_Kellerwand(&fresh), 0);
  w->Druck = fresh.Druck;
  Reset_Kellerwand(&fresh);
}

// The sample with every print option and the free height a above the ground: a backfill
// H − a lower than 0.10 m is computed without soil, its depths counted from the head.
std::function<void(Kellerwand*)> Free_Height(double a) {
  return [a](Kellerwand* w) {
    All_Print_Options(w);
    w->Freihoehe = a;
  };
}

// A thin wall: the sample at 14 cm with every print option.
std::function<void(Kellerwand*)> Thin(double dicke) {
  return [=](Kellerwand* w) {
    w->Wanddicke = dicke;
    All_Print_Options(w);
  };
}

// W2 14 cm thick with every print option and another height (the stored one and the derived
// values made anew): at 3.10 m its earth-pressure table ends a page and its legend would begin
// the next; at 3.35 m its shear design fails at the foot, the rows of its shear table end in
// their flag.
std::function<void(Kellerwand*)> Thin_At(double hoehe) {
  return [=](Kellerwand* w) {
    Thin(14.0)(w);
    w->Wandhoehe = hoehe;
    ASSERT_EQ(Check_Kellerwand(w), 0);
  };
}

// The masonry wall without soil with its results by depth as diagrams and tables (the tables of
// its checks follow its utilisation diagram), or as tables alone.
std::function<void(Kellerwand*)> Masonry_Without_Soil_By_Depth(bool diagrams) {
  return [=](Kellerwand* w) {
    Masonry_Without_Soil(w);
    w->Druck.Druck_Nachweise_Tabelle = 1;
    w->Druck.Druck_Nachweise_Grafik = diagrams ? 1 : 0;
  };
}

// W1's soil: both layers γ 19 kN/m³, φ 30°, without cohesion (their boundary kept at 1.20 m).
void Both_Layers_Alike(Kellerwand* w) {
  for (int i = 0; i < 2; ++i) {
    Bodenschicht& s = w->Bodenprofil.schichten[i];
    s.gamma = 19.0;
    s.phi = 30.0;
    s.kohaesion = 0.0;
  }
}

// A rising slope from `berme` m off the wall, `breite` m long and `hoehe` m high.
void Slope(Kellerwand* w, double berme, double breite, double hoehe) {
  w->Boeschung = 1;
  ASSERT_GE(w->Bodenprofil.n_boeschungen, 1);
  w->Bodenprofil.boeschungen[0] =
      Boeschungsabschnitt{berme, breite, hoehe, std::atan2(hoehe, breite) * 180.0 / M_PI, 19.0, 0};
}

// Walls whose diagrams have short bands at the foot or at a jump, and crowded level marks.
// W1 as a cantilever under active pressure, both layers alike, no water, a slope 2.00 m long and
// 1.00 m high from the wall and 50 kN/m² (variable, unbounded) from 2.00 m: a row of its
// tables 0.12 m above the foot.
void Cantilever_Slope_Q50(Kellerwand* w) {
  All_Print_Options(w);
  w->Zweiseitig = 0;
  w->Grundwasser = 0;
  w->Bodenprofil.aktivanteil = 1.0;
  Both_Layers_Alike(w);
  Slope(w, 0.0, 2.0, 1.0);
  Set_Surcharge(w, 0, 3, 0.0, 2.0, -1.0, 50.0);
  ASSERT_EQ(Check_Kellerwand(w), 0);
}

// W1 as a cantilever `hoehe` m high and `dicke` cm thick (backfill 0.30 m below its head),
// with every print option.
std::function<void(Kellerwand*)> Cantilever(double hoehe, double dicke) {
  return [=](Kellerwand* w) {
    All_Print_Options(w);
    w->Zweiseitig = 0;
    w->Wandhoehe = hoehe;
    w->Knicklaenge = hoehe;
    w->Wanddicke = dicke;
    ASSERT_EQ(Check_Kellerwand(w), 0);
  };
}

// W1 as a 3.60 m cantilever under a 20° slope over 100 m with its surcharge made 20 kN/m².
void Cantilever_Under_Slope(Kellerwand* w) {
  Cantilever(3.60, 30.0)(w);
  Slope(w, 0.0, 100.0, 100.0 * std::tan(20.0 * M_PI / 180.0));
  w->Lasten.AuflastWert[0] = 20.0;
  ASSERT_EQ(Check_Kellerwand(w), 0);
}

// The same under active pressure (E'a = Ea): its permanent e_h steps 7.33 -> 6.37 at 1.20 m, less
// than a twentieth of its extent, over a band 0.40 m high.
void Cantilever_Under_Slope_Active(Kellerwand* w) {
  Cantilever_Under_Slope(w);
  w->Bodenprofil.aktivanteil = 1.0;
  ASSERT_EQ(Check_Kellerwand(w), 0);
}

// W1 `hoehe` high with every print option.
std::function<void(Kellerwand*)> Tall(double hoehe) {
  return [hoehe](Kellerwand* w) {
    All_Print_Options(w);
    w->Wandhoehe = hoehe;
    w->Knicklaenge = hoehe;
    ASSERT_EQ(Check_Kellerwand(w), 0);
  };
}

// W1 made an 8.00 m cantilever with every print option (its thickness W1's): the level marks of
// its tall diagrams crowd at the head (-0.30 m and 0.00 m) and at the water table.
void Cantilever_800(Kellerwand* w) {
  All_Print_Options(w);
  w->Zweiseitig = 0;
  w->Wandhoehe = 8.00;
  w->Knicklaenge = 8.00;
  ASSERT_EQ(Check_Kellerwand(w), 0);
}

// W1 with five surcharges of 200 kN/m² side by side (0 - 0.5, 0.5 - 1.0, 1.0 - 1.5, 1.5 - 2.0 m
// and unbounded from 2.0 m): the diagram of the earth pressure by its sources is too wide at its
// automatic scale, and is drawn in rows.
void Five_Surcharges_200(Kellerwand* w) {
  for (int i = 0; i < 4; ++i) Set_Surcharge(w, i, 3, 0.0, 0.5 * i, 0.5 * (i + 1), 200.0);
  Set_Surcharge(w, 4, 3, 0.0, 2.0, -1.0, 200.0);
  ASSERT_EQ(Check_Kellerwand(w), 0);
}

// W1 with the ground water 0.70 m under the ground, its print options as they are: the active
// figure's band 1.20–1.26 m, where the minimum earth pressure governs, is thinner than its mark
// "M", which stands clear of the band's lines in the band below, led to its band.
void Ground_Water_070(Kellerwand* w) {
  w->Grundwasser = 1;
  w->Wasserspiegel = 0.70;
  ASSERT_EQ(Check_Kellerwand(w), 0);
}

// W1 with two surcharges, 10 kN/m² from 0 to 1.0 m and 20 kN/m² unbounded from 1.5 m: figures
// whose foot value is no extreme and no jump (e_h 10.63 at the foot), written all the same.
void Two_Surcharges(Kellerwand* w) {
  Set_Surcharge(w, 0, 3, 0.0, 0.0, 1.0, 10.0);
  Set_Surcharge(w, 1, 3, 0.0, 1.5, -1.0, 20.0);
  ASSERT_EQ(Check_Kellerwand(w), 0);
}

// W1 `hoehe` m high (head 0.30 m over the ground) with its first layer `dicke` m thick and the
// ground water at `wasser` m, the sample's print options or every one: level marks a few
// millimetres apart on the page (the layers' boundary, the water table, the foot), and a band where
// the minimum earth pressure governs reaching the foot.
std::function<void(Kellerwand*)> Layer_And_Water(double hoehe, double dicke, double wasser, bool alle) {
  return [=](Kellerwand* w) {
    if (alle) All_Print_Options(w);
    w->Wandhoehe = hoehe;
    w->Knicklaenge = hoehe;
    w->Bodenprofil.schichten[0].dicke = dicke;
    w->Grundwasser = 1;
    w->Wasserspiegel = wasser;
    ASSERT_EQ(Check_Kellerwand(w), 0);
  };
}

// W1 1.00 m high, its layers' boundary at 0.20 m and the ground water at 0.35 m, with a strip of
// 30 kN/m² from 0.20 m, 0.30 m long, beside W1's 10 kN/m²: the strip's earth pressure e_ph,2
// steps 8.99 -> 9.55 at the boundary.
void Short_With_Strip(Kellerwand* w) {
  Set_Surcharge(w, 1, 3, 0.0, 0.20, 0.50, 30.0);
  Layer_And_Water(1.00, 0.20, 0.35, false)(w);
}

// W1 as a cantilever `hoehe` m high (its foot restrained, its head free, W1's thickness) with
// every print option.
void Cantilever_Of(Kellerwand* w, double hoehe) {
  All_Print_Options(w);
  w->Zweiseitig = 0;
  w->Wandhoehe = hoehe;
  w->Knicklaenge = hoehe;
}

// W1 as an 11.70 m cantilever, its second layer φ 28°, γ 19 / 11 kN/m³, c 5 kN/m², the ground
// water at 1.19 m, 1 cm over the layers' boundary at 1.20 m: its figures write two depths' values
// within a text's height (1.19 and 1.20 m are 0.003 cm apart on the page), e_gv steps
// 1.07 -> 0.97 at the boundary.
void Cantilever_1170_Water_Over_Boundary(Kellerwand* w) {
  Cantilever_Of(w, 11.70);
  Bodenschicht& s = w->Bodenprofil.schichten[1];
  s.phi = 28.0;
  s.gamma = 19.0;
  s.gamma_unter_wasser = 11.0;
  s.kohaesion = 5.0;
  w->Grundwasser = 1;
  w->Wasserspiegel = 1.19;
  ASSERT_EQ(Check_Kellerwand(w), 0);
}

// W1 as a 2.60 m cantilever with a cohesive first layer 0.10 m thick (φ 25°, γ 19 / 10 kN/m³,
// c 10 kN/m²) over φ 22.5°, γ 20 / 10 kN/m³, c 15 kN/m², the ground water at 1.42 m: e_gh steps
// 0.72 -> 0.76 at 0.10 m, where its values stand in two columns.
void Cantilever_260_Thin_Cohesive_Layer(Kellerwand* w) {
  Cantilever_Of(w, 2.60);
  Bodenschicht* s = w->Bodenprofil.schichten;
  s[0].dicke = 0.10;
  s[0].phi = 25.0;
  s[0].gamma = 19.0;
  s[0].gamma_unter_wasser = 10.0;
  s[0].kohaesion = 10.0;
  s[1].phi = 22.5;
  s[1].gamma = 20.0;
  s[1].gamma_unter_wasser = 10.0;
  s[1].kohaesion = 15.0;
  w->Grundwasser = 1;
  w->Wasserspiegel = 1.42;
  ASSERT_EQ(Check_Kellerwand(w), 0);
}

// W1 `hoehe` m high (its buckling length too) under a rising slope 0.50 m off the wall, 3.00 m
// long and 1.00 m high, its first layer `dicke` m thick, the ground water at `wasser` m and a
// strip "Str" of `q` kN/m² (variable) from `anfang` to `ende` m off the wall beside W1's
// 5 kN/m²: the strip's earth pressure steps at every depth its wedge's edges reach, and each
// step's two values stand beside the figure, more of them than the figure is high.
std::function<void(Kellerwand*)> Slope_Strip_Water(double hoehe, double dicke, double wasser, double anfang,
                                                   double ende, double q) {
  return [=](Kellerwand* w) {
    Layer_And_Water(hoehe, dicke, wasser, false)(w);
    Slope(w, 0.50, 3.00, 1.00);
    Set_Surcharge(w, 1, 3, 0.0, anfang, ende, q);
    std::snprintf(w->Lasten.AuflastName[1], sizeof w->Lasten.AuflastName[1], "%s", "Str");
    ASSERT_EQ(Check_Kellerwand(w), 0);
  };
}

// W1 made 20.00 m high without a free height (the head at the ground), its first layer 0.05 m
// thick, the ground water at 0.10 m, a strip of 50 kN/m² (variable) from the wall to 0.20 m beside
// W1's 5 kN/m², and, where `boeschung`, a slope rising from the wall, 3.00 m long and 1.00 m high:
// at 4 cm for 20 m the lines of the strip's steps crowd within 0.15 cm under the head, their
// values more than a reader could follow to them there.
std::function<void(Kellerwand*)> Tall_Under_Strip(bool boeschung) {
  return [=](Kellerwand* w) {
    w->Wandhoehe = 20.0;
    w->Knicklaenge = 20.0;
    w->Freihoehe = 0.0;
    w->Bodenprofil.schichten[0].dicke = 0.05;
    w->Grundwasser = 1;
    w->Wasserspiegel = 0.10;
    if (boeschung) Slope(w, 0.0, 3.0, 1.0);
    Set_Surcharge(w, 1, 3, 0.0, 0.0, 0.20, 50.0);
    ASSERT_EQ(Check_Kellerwand(w), 0);
  };
}

// W4 (0.30 m above the backfill) made 15.00 m high under that slope, its first layer 0.05 m thick
// and the ground water at 0.06 m, with every print option: the level marks of the head (-0.30 m),
// the ground, the layers' boundary and the water table stand within 0.1 cm in its diagrams (4 cm
// for the wall's 15 m, 0.27 cm per metre).
void W4_15m_Crowded_Marks(Kellerwand* w) {
  Layer_And_Water(15.00, 0.05, 0.06, true)(w);
  Slope(w, 0.50, 3.00, 1.00);
  ASSERT_EQ(Check_Kellerwand(w), 0);
}

std::vector<LayoutWall> Sweep(const std::string& which) {
  static std::vector<std::string> names;
  names.reserve(2000);
  std::vector<LayoutWall> out;
  auto add = [&](std::string name, const char* sample, std::function<void(Kellerwand*)> f) {
    names.push_back("sw_" + name);
    out.push_back({names.back().c_str(), names.back().c_str(), sample, std::move(f)});
  };
  auto num = [](double v) { return std::to_string(int(std::lround(v * 100))); };
  if (which == "water") {
    for (const char* sample : {"W1", "W3"})
      for (int opts = 0; opts < 2; ++opts) {
        const double soil = std::string(sample) == "W1" ? 2.45 : 2.00;
        for (int k = 0; 0.05 * k <= soil + 1e-9; ++k) {
          const double zw = 0.05 * k;
          if (!opts && k % 2) continue;
          add(std::string("water_") + sample + "_" + std::to_string(opts) + "_" + num(zw), sample, [=](Kellerwand* w) {
            if (opts) All_Print_Options(w);
            w->Grundwasser = 1;
            w->Wasserspiegel = zw;
            ASSERT_EQ(Check_Kellerwand(w), 0);
          });
        }
      }
  } else if (which == "layer") {
    for (int opts = 0; opts < 2; ++opts)
      for (int k = 1; 0.05 * k <= 2.60 + 1e-9; ++k) {
        const double d = 0.05 * k;
        if (!opts && k % 2) continue;
        add("layer_W1_" + std::to_string(opts) + "_" + num(d), "W1", [=](Kellerwand* w) {
          if (opts) All_Print_Options(w);
          w->Bodenprofil.schichten[0].dicke = d;
          ASSERT_EQ(Check_Kellerwand(w), 0);
        });
      }
  } else if (which == "sur") {
    for (int k = 0; k <= 24; ++k) {
      const double t = 0.1 * k;
      add("surdepth_W1_" + num(t), "W1", [=](Kellerwand* w) {
        All_Print_Options(w);
        Set_Surcharge(w, 1, 3, t, 0.5, 1.5, 20.0);
        ASSERT_EQ(Check_Kellerwand(w), 0);
      });
    }
    for (int k = 0; k <= 30; ++k) {
      const double a = 0.1 * k;
      add("surstart_W1_" + num(a), "W1", [=](Kellerwand* w) {
        All_Print_Options(w);
        Set_Surcharge(w, 1, 3, 0.0, a, a + 0.5, 30.0);
        ASSERT_EQ(Check_Kellerwand(w), 0);
      });
    }
  } else if (which == "water2") {
    for (const char* sample : {"W2", "W4"}) {
      const double soil = std::string(sample) == "W2" ? 2.40 : 2.45;
      for (int k = 0; 0.05 * k <= soil + 1e-9; ++k) {
        const double zw = 0.05 * k;
        add(std::string("water2_") + sample + "_" + num(zw), sample, [=](Kellerwand* w) {
          All_Print_Options(w);
          w->Grundwasser = 1;
          w->Wasserspiegel = zw;
          ASSERT_EQ(Check_Kellerwand(w), 0);
        });
      }
    }
  } else if (which == "height") {
    for (const char* sample : {"W3", "W4"})
      for (int opts = 0; opts < 2; ++opts)
        for (int k = 15; k <= 40; ++k) {
          const double h = 0.1 * k;
          if (!opts && k % 2) continue;
          add(std::string("height_") + sample + "_" + std::to_string(opts) + "_" + num(h), sample, [=](Kellerwand* w) {
            if (opts) All_Print_Options(w);
            w->Wandhoehe = h;
            w->Knicklaenge = h;
            ASSERT_EQ(Check_Kellerwand(w), 0);
          });
        }
  }
  return out;
}

const std::vector<LayoutWall>& Layout_Walls() {
  if (const char* which = std::getenv("KW_SWEEP")) {
    static const std::vector<LayoutWall> sweep = Sweep(which);
    return sweep;
  }
  static const std::vector<LayoutWall> walls = {
      {"layout_w2_all", "W2 with every print option", "W2", All_Print_Options},
      {"layout_w3_all", "W3 with every print option", "W3", All_Print_Options},
      {"layout_masonry_no_soil", "W3 of solid units, 36.5 cm, 2.60 m, no soil, head load 25 kN/m", "W3",
       Masonry_Without_Soil},
      {"layout_masonry_no_soil_new", "the masonry wall without soil with a new wall's print options", "W3",
       Masonry_Without_Soil_New_Options},
      {"layout_masonry_no_soil_tables", "the masonry wall without soil, its results by depth as tables", "W3",
       Masonry_Without_Soil_By_Depth(false)},
      {"layout_masonry_no_soil_by_depth", "the masonry wall without soil, its results by depth as diagrams and tables",
       "W3", Masonry_Without_Soil_By_Depth(true)},
      {"layout_w1_free_270", "W1 with a free height of 2.70 m (backfill 0.05 m, no soil in use), every print option",
       "W1", Free_Height(2.70)},
      {"layout_w1_thin", "W1 14 cm thick with every print option", "W1", Thin(14.0)},
      {"layout_w2_thin", "W2 14 cm thick with every print option", "W2", Thin(14.0)},
      {"layout_w2_thin_310", "W2 14 cm thick, 3.10 m high, with every print option", "W2", Thin_At(3.10)},
      {"layout_w2_thin_335", "W2 14 cm thick, 3.35 m high, with every print option", "W2", Thin_At(3.35)},
      {"layout_w1_slope_q50", "W1 cantilever, active pressure, slope 2.00 x 1.00 m, q 50 from 2.00 m", "W1",
       Cantilever_Slope_Q50},
      {"layout_w1_cantilever_360", "W1 as a 3.60 m cantilever 22 cm thick", "W1", Cantilever(3.60, 22.0)},
      {"layout_w1_cantilever_slope", "W1 as a 3.60 m cantilever under a 20 degree slope, q 20", "W1",
       Cantilever_Under_Slope},
      // (W1 made short: its foot 0.14, 0.20 and 0.25 m under the ground water's level at 1.60 m,
      // the water mark's bars over the foot's triangle and its depth)
      {"layout_w1_204", "W1 2.04 m high", "W1", Tall(2.04)},
      {"layout_w1_210", "W1 2.10 m high", "W1", Tall(2.10)},
      {"layout_w1_215", "W1 2.15 m high", "W1", Tall(2.15)},
      {"layout_w1_1970", "W1 19.70 m high", "W1", Tall(19.70)},
      {"layout_w1_1170", "W1 11.70 m high", "W1", Tall(11.70)},
      {"layout_w1_cantilever_800", "W1 as an 8.00 m cantilever", "W1", Cantilever_800},
      {"layout_w1_two_surcharges", "W1 with 10 kN/m2 from 0 to 1.0 m and 20 kN/m2 from 1.5 m", "W1", Two_Surcharges},
      {"layout_w1_five_200", "W1 with five surcharges of 200 kN/m2 side by side", "W1", Five_Surcharges_200},
      {"layout_w1_water_070", "W1 with the ground water at 0.70 m", "W1", Ground_Water_070},
      {"layout_w1_120_layer_080_water_085", "W1 1.20 m high, its layers' boundary at 0.80 m, the ground water at 0.85 m",
       "W1", Layer_And_Water(1.20, 0.80, 0.85, false)},
      {"layout_w1_120_layer_080_water_085_all",
       "W1 1.20 m high, its layers' boundary at 0.80 m, the ground water at 0.85 m, every print option", "W1",
       Layer_And_Water(1.20, 0.80, 0.85, true)},
      {"layout_w1_layer_010_water_015", "W1 with its first layer 0.10 m thick and the ground water at 0.15 m, every print option",
       "W1", Layer_And_Water(2.75, 0.10, 0.15, true)},
      {"layout_w1_cantilever_slope_active", "W1 as a 3.60 m cantilever under a 20 degree slope, q 20, E'a = Ea", "W1",
       Cantilever_Under_Slope_Active},
      {"layout_w1_100_strip", "W1 1.00 m high, layers' boundary 0.20 m, water 0.35 m, strip 30 kN/m2 0.20-0.50 m",
       "W1", Short_With_Strip},
      {"layout_w1_cantilever_1170_water_119",
       "W1 as an 11.70 m cantilever, layer 2 phi 28, gamma 19/11, c 5, water 1.19 m, every print option", "W1",
       Cantilever_1170_Water_Over_Boundary},
      {"layout_w1_cantilever_260_layer_010",
       "W1 as a 2.60 m cantilever, a cohesive first layer 0.10 m thick, water 1.42 m, every print option", "W1",
       Cantilever_260_Thin_Cohesive_Layer},
      // (strips whose figures write more values than they are high: the values in the diagrams'
      // frames, none beside the text after them, the foot's value the lowest)
      {"layout_w1_100_slope_strip_60",
       "W1 1.00 m high, slope 0.50/3.00/1.00 m, layer 0.50 m, water 0.49 m, strip 60 kN/m2 0.20-0.40 m", "W1",
       Slope_Strip_Water(1.00, 0.50, 0.49, 0.20, 0.40, 60.0)},
      {"layout_w1_slope_strip_80", "W1, slope 0.50/3.00/1.00 m, water 1.21 m, strip 80 kN/m2 0.40-0.80 m",
       "W1", Slope_Strip_Water(2.75, 1.20, 1.21, 0.40, 0.80, 80.0)},
      {"layout_w4_1500_marks",
       "W4 15.00 m high, slope 0.50/3.00/1.00 m, layer 0.05 m, water 0.06 m, every print option", "W4",
       W4_15m_Crowded_Marks},
      // (steps at lines closer than a label's height: each step's two values written, those of an
      // upper line over it, of a lower one under it; a step's lower value the text of the value
      // under a step just above it)
      {"layout_w1_slope_strip_70", "W1, slope 0.50/3.00/1.00 m, layer 0.08 m, water 0.13 m, strip 70 kN/m2 0-0.30 m",
       "W1", Slope_Strip_Water(2.75, 0.08, 0.13, 0.0, 0.30, 70.0)},
      // (values crowded under the head beyond what a reader could follow: fewer written, the
      // diagram saying that the table has them, each figure's largest value written all the same)
      {"layout_w1_2000_slope_strip_50",
       "W1 20.00 m high, no free height, layer 0.05 m, water 0.10 m, slope 3.00/1.00 m, strip 50 kN/m2 0-0.20 m", "W1",
       Tall_Under_Strip(true)},
      {"layout_w1_2000_strip_50", "W1 20.00 m high, no free height, layer 0.05 m, water 0.10 m, strip 50 kN/m2 0-0.20 m",
       "W1", Tall_Under_Strip(false)},
  };
  return walls;
}

class LayoutWalls : public CalculatedReportTest {};

TEST_F(LayoutWalls, ReportsAreWritten) {
  const char* dump = std::getenv("KW_MATRIX_DUMP");
  std::vector<std::string> names;
  for (const LayoutWall& l : Layout_Walls()) names.push_back(l.name);
  if (Walls_Listed(names)) return;
  // (the walls a page check names alone, each of them a wall of this list)
  const std::set<std::string> asked = Walls_Asked_Of(names, "LayoutWalls");
  for (const LayoutWall& l : Layout_Walls()) {
    if (!asked.empty() && !asked.count(l.name)) continue;
    SCOPED_TRACE(l.name);
    Kellerwand* w = Sample(l.sample);
    ASSERT_NE(w, nullptr);
    l.aendern(w);
    ASSERT_EQ(Create_Wall_Report(w, 0), 0);
    const std::string markup = Read_File(dir / "W1_01.ZEV");
    const std::vector<std::string> lines = All_Lines(Parse(markup));
    EXPECT_FALSE(Contains(lines, "Datenfehler")) << Dump(lines);
    if (!dump) continue;
    Write_Report_Dump(dump, l.name, l.about, lines, markup, w);
  }
}

// The diagrams of the earth-pressure section wherever their headings fall on a page. W2 with
// every print option (soil, surcharge and water: the heading "horizontaler Erddruck aus Boden
// (g), Auflast (p), Wasserdruck (w) [kN/m²]" is too long for the layout to keep with what
// follows it by itself), its section laid out alone under 0 to 69 lines of text: a line is
// 0.38 cm and the text area 26.0 cm high, so the section's headings stand a line further down
// at each offset, over a whole page. Each of its five diagrams (active pressure, pressure at
// rest, increased active pressure, horizontal and vertical pressure by source) stands right
// under its heading: none begins a page (its frame's top at the text area's top, 2.2 cm, where
// its heading was left at the foot of the page before).
TEST_F(LayoutWalls, EarthPressureDiagramsStandUnderTheirHeadings) {
  Kellerwand* w = Sample("W2");
  ASSERT_NE(w, nullptr);
  All_Print_Options(w);
  ASSERT_EQ(Create_Wall_Report(w, 0), 0);
  const std::string markup = Read_File(dir / "W1_01.ZEV");
  // (the section from its title's block to the one of the next section, the summary of the loads)
  const std::string block = "#LAYOUT setYPositionCM 4 0\n";
  const std::size_t title = markup.find("Belastung infolge Erddruck"), next = markup.find("Zusammenstellung der Fl");
  ASSERT_NE(title, std::string::npos);
  ASSERT_NE(next, std::string::npos);
  const std::size_t from = markup.rfind(block, title), to = markup.rfind(block, next);
  ASSERT_LT(from, to);
  const std::string section = markup.substr(from, to - from);
  const fs::path log = dir / "drawings.log", zev = dir / "section.zev", pdf = dir / "section.pdf";
  ::setenv("ZEV_DRAWING_LOG", log.c_str(), 1);
  constexpr double Area_Top_Pt = 2.2 / 2.54 * 72.0;
  for (int k = 0; k < 70; ++k) {
    SCOPED_TRACE("under " + std::to_string(k) + " lines");
    std::string text;
    if (k > 0) {
      text = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
      for (int j = 1; j <= k; ++j) text += " Zeile " + std::to_string(j) + "\n";
      text += "#END_OF_TEXT\n";
    }
    {
      std::ofstream out(zev, std::ios::binary);
      out << text << section << ZEV_END_MARK_LINE << "\n";
    }
    fs::remove(log);
    ZevRenderResult result;
    ASSERT_EQ(Render_Zev_File(zev.c_str(), pdf.c_str(), {}, &result), ZEV_RENDER_OK) << result.error;
    EXPECT_TRUE(result.faults.empty());
    std::ifstream in(log);
    int drawings = 0;
    for (std::string word; in >> word;) {
      if (word != "drawing") continue;
      int page = 0;
      double x0 = 0, y0 = 0;
      in >> page >> x0 >> y0;
      ++drawings;
      EXPECT_GT(y0, Area_Top_Pt + 1.0) << "diagram " << drawings << " begins page " << page
                                       << ", its heading at the foot of the page before";
    }
    EXPECT_EQ(drawings, 5);
  }
  ::unsetenv("ZEV_DRAWING_LOG");
}

}  // namespace
