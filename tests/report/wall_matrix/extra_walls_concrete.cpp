// The concrete walls beside the pairs, by group: grades beside C20/25, old grades of DIN 1045
// (7.88) and the high-strength grade, walls that cannot be designed or fail in shear,
// lightweight concrete with links, given strut angles, thin walls with links, a cantilever's
// fire check, an imposed head load, the stress check's 22 cm cantilevers, the lever arm
// z = 0.9 d, new walls never written, a hand-made annex set, the crack check's limit diameter and
// tall walls, the restraint minimum's k and its bars, the options' max ρ. (Their place in the
// list of all walls beside the pairs: extra_walls.cpp.)
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "bemop/stb_bemop.h"
#include "standards/nad_satz.h"
#include "standards/norm_codes.h"
#include "wall_matrix.h"

namespace wall_matrix {

namespace {

// The options' strut angle given as 59°, under either standard.
void Winkel_59(Kellerwand* w) {
  if (StbBemop* o = w->Parameter.Stb) {
    o->din_strebenwinkel_art = o->ec_strebenwinkel_art = 0;
    o->din_strebenwinkel = o->ec_strebenwinkel = 59.0;
  }
}

// The 3.6 m cantilever 22 cm thick.
void Kragwand_22(Kellerwand* w) {
  Kragwand_36(w);
  w->Wanddicke = 22.0;
}

}  // namespace

void Add_Concrete_Grades(std::vector<Zusatzwand>& z) {
  // Concrete grades beside the samples' C20/25, normal and lightweight.
  z.push_back({"C30/37", {N_DIN1045_2008, 1, 1, 1, 0, 0, 0, 0, 0, 1}, Beton(9)});
  z.push_back({"C50/60", {N_DIN1045_2001, 2, 1, 2, 0, 0, 0, 0, 0, 1}, Beton(13)});
  z.push_back({"LC25/28, 1800 kg/m3", {N_DIN1045_2008, 2, 1, 1, 0, 0, 0, 0, 0, 1}, Beton(8, 1800.0)});
  z.push_back({"C35/45", {N_EC2_EMPFEHLUNG, 1, 1, 1, 0, 0, 0, 0, 0, 1}, Beton(10)});
  z.push_back({"LC30/33, 1600 kg/m3", {N_EC2_DEUTSCHLAND, 2, 1, 1, 0, 0, 0, 0, 0, 1}, Beton(9, 1600.0)});
}

void Add_Not_Designable(std::vector<Zusatzwand>& z) {
  // A thin cantilever under a heavy surcharge and water: not designable at the foot.
  const auto schwer = [](Kellerwand* w) { w->Lasten.AuflastWert[0] = 100.0; };
  z.push_back({"not designable", {N_DIN1045_2008, 0, 2, 1, 2, 0, 0, 0, 0, 0}, schwer});
  z.push_back({"not designable", {N_EC2_EMPFEHLUNG, 0, 2, 1, 2, 0, 0, 0, 0, 0}, schwer});
  // A thin wall whose shear is near its limit.
  // A thin wall whose shear is near its limit: 14 cm, held at head and foot, water at ground
  // level and 25 kN/m² unbounded: V_Ed / V_Rd,max at the foot about 0.95.
  const auto q25 = [](Kellerwand* w) { w->Lasten.AuflastWert[0] = 25.0; };
  z.push_back({"thin wall, shear near its limit", {N_DIN1045_2008, 1, 0, 1, 2, 0, 0, 0, 0, 0}, q25});
}

void Add_Shear_Failures(std::vector<Zusatzwand>& z) {
  // A shear failure: W1 at 14 cm as a cantilever with a horizontal head load of 200 kN/m and the
  // strut angle given as 21.8° (cot θ = 2.5). At the head (M_Ed = 2.70 kNm/m, the bending finds
  // its strains) V_Ed = 1.35 · 200 = 270 kN/m; EN 1992-1-1 (6.9) with the recommended ν1 = 0.6 (1 − 20/250)
  // = 0.552 and the printed z = 6.46 cm: V_Rd,max = 0.0646 · 0.552 · 11.333 / (2.5 + 0.4)
  // = 0.1394 MN/m < V_Ed: the shear design is not possible there (further down the moment of
  // 200 kN/m · z fails the bending too).
  const auto querkraftversagen = [](Kellerwand* w) {
    w->Lasten.Wandlast[0].H = 200.0;
    if (StbBemop* o = w->Parameter.Stb) {
      o->din_strebenwinkel_art = o->ec_strebenwinkel_art = 0;
      o->din_strebenwinkel = o->ec_strebenwinkel = 21.8;
    }
  };
  z.push_back({"shear failure", {N_EC2_EMPFEHLUNG, 0, 2, 0, 0, 0, 0, 0, 0, 0}, querkraftversagen});
  z.push_back({"shear failure", {N_DIN1045_2008, 0, 2, 0, 0, 0, 0, 0, 0, 0}, querkraftversagen});
}

void Add_Lightweight_Links_And_Given_Angles(std::vector<Zusatzwand>& z) {
  // Lightweight concrete whose foot needs links: LC20/22 of 1600 kg/m³ under a surcharge of
  // 150 kN/m² (W1's foot: V_Ed = 128.6 kN/m > V_Rd,ct), under DIN 1045-1 and both sets of
  // EN 1992-1-1.
  const auto leicht_mit_buegeln = [](Kellerwand* w) {
    Beton(7, 1600.0)(w);
    w->Lasten.AuflastWert[0] = 150.0;
  };
  z.push_back({"LC20/22 with links", {N_DIN1045_2008, 1, 1, 1, 0, 0, 0, 0, 0, 1}, leicht_mit_buegeln});
  z.push_back({"LC20/22 with links", {N_EC2_DEUTSCHLAND, 1, 1, 1, 0, 0, 0, 0, 0, 1}, leicht_mit_buegeln});
  z.push_back({"LC20/22 with links", {N_EC2_EMPFEHLUNG, 1, 1, 1, 0, 0, 0, 0, 0, 1}, leicht_mit_buegeln});
  // Thin lightweight walls whose V_Rd,ct the ρl term gives (above η1 v_min): LC20/22 of
  // 1600 kg/m³, 14 cm, both pinned, centric head load, water at ground level.
  for (int norm : {N_DIN1045_2008, N_EC2_DEUTSCHLAND, N_EC2_EMPFEHLUNG})
    z.push_back({"LC20/22, thin, rho_l term", {norm, 2, 1, 1, 2, 0, 0, 0, 0, 0}, Beton(7, 1600.0)});
  // A given strut angle of 59° (cot θ = 0.60): EN 1992-1-1 keeps cot θ ≥ 1 (θ = 45°) with
  // vertical links, under the German annex as under the recommended values; DIN 1045-1 takes it
  // (cot θ ≥ 0.58).
  z.push_back({"given angle 59°", {N_EC2_DEUTSCHLAND, 1, 1, 1, 0, 0, 0, 0, 0, 0}, Winkel_59});
  z.push_back({"given angle 59°", {N_EC2_EMPFEHLUNG, 1, 1, 1, 0, 0, 0, 0, 0, 0}, Winkel_59});
  z.push_back({"given angle 59°", {N_DIN1045_2001, 1, 1, 1, 0, 0, 0, 0, 0, 0}, Winkel_59});
  // The minimum shear reinforcement governs: W1 in C50/60 under a surcharge of 220 kN/m², its
  // foot needs links, V_Ed / (z f_yd cot θ) = 7.61 cm²/m² below a_sb,min = 0.6 · 0.16 · 4.072 /
  // 500 · 10⁴ = 7.82 cm²/m² (DIN 1045-1, 13.2.3 (5), 13.3.3 (2)); the same under the German annex.
  const auto c50_220 = [](Kellerwand* w) {
    Beton(13)(w);
    w->Lasten.AuflastWert[0] = 220.0;
  };
  z.push_back({"W1 in C50/60 under 220 kN/m2", {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, c50_220, true});
  z.push_back({"W1 in C50/60 under 220 kN/m2", {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0}, c50_220, true});
}

void Add_Fire_Check_Of_A_Cantilever(std::vector<Zusatzwand>& z) {
  // The fire check of a cantilever: the largest α1 at the fixed foot, a check point.
  z.push_back({"fire check of a cantilever", {N_DIN1045_2008, 0, 1, 1, 0, 0, 0, 0, 1, 1}, {}});
  z.push_back({"fire check of a cantilever", {N_DIN1045_2001, 0, 1, 1, 0, 0, 0, 0, 1, 1}, {}});
}

void Add_High_Strength_Grade(std::vector<Zusatzwand>& z) {
  // A high-strength grade under DIN 1045-1: W1 at 20 cm in C100/115, γc = 1.5 γ'c = 1.5 / (1.1
  // − 100/500) = 1.667 (5.3.3 (9)), printed 1.67, f_cd = 0.85 · 100 / 1.667 = 51.0; both
  // editions.
  const auto c100 = [](Kellerwand* w) {
    w->Wanddicke = 20.0;
    Beton(19)(w);
  };
  z.push_back({"C100/115", {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, c100, true});
  z.push_back({"C100/115", {N_DIN1045_2001, 0, 0, 0, 0, 0, 0, 0, 0, 0}, c100, true});
}

void Add_Thin_Walls_With_Links(std::vector<Zusatzwand>& z) {
  // Thin walls that need links: the EN 1992-1-1 sample (German set) at 14 cm under 40 kN/m² with
  // the strut angle given as 59°, and W1 at 16 cm and 3.5 m high under DIN 1045-1.
  const auto duenn_14 = [=](Kellerwand* w) {
    w->Wanddicke = 14.0;
    if (w->Lasten.AuflastAnzahl < 1) w->Lasten.AuflastAnzahl = 1;
    w->Lasten.AuflastWert[0] = 40.0;
    Winkel_59(w);
  };
  const auto duenn_16 = [](Kellerwand* w) {
    w->Knicklaenge *= 3.5 / w->Wandhoehe;
    w->Wanddicke = 16.0;
    w->Wandhoehe = 3.5;
  };
  z.push_back({"14 cm with links", {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0}, duenn_14, true});
  z.push_back({"16 cm, 3.5 m, with links", {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, duenn_16, true});
}

void Add_Imposed_Head_Load(std::vector<Zusatzwand>& z) {
  // The head load as an imposed load (category A/B, ψ2 = 0.3 by DIN 1055-100 Table A.2 and EN
  // 1990 Table A.1.1): the quasi-permanent combination of the crack check and the rare one of
  // the stress check differ.
  const auto nutzlast = [](Kellerwand* w) {
    w->Lasten.WandlastAnzahl = 1;
    w->Lasten.Wandlast[0].V = 60.0;
    w->Lasten.Wandlast[0].H = 5.0;
    w->Lasten.Wandlast[0].M = 4.0;
    w->Lasten.Wandlast[0].art = 3;
    w->Lasten.Wandlast[0].kategorie = 0;
  };
  z.push_back({"imposed head load", {N_DIN1045_2008, 3, 1, 1, 0, 0, 0, 1, 0, 1}, nutzlast});
  z.push_back({"imposed head load", {N_EC2_DEUTSCHLAND, 1, 1, 1, 1, 0, 0, 1, 0, 0}, nutzlast});
}

void Add_Stress_Check_Cantilevers(std::vector<Zusatzwand>& z) {
  // A 22 cm cantilever of 3.6 m whose stress check governs: W1 and the EN 1992-1-1 sample.
  z.push_back({"22 cm cantilever, stress check", {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, Kragwand_22, true});
  z.push_back({"22 cm cantilever, stress check", {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0}, Kragwand_22, true});
}

void Add_Lever_Arm_09d(std::vector<Zusatzwand>& z) {
  // The recommended values with the options' lever arm z = 0.9 d: one V_Rd,max for every
  // combination of a point, so that the largest V_Ed / V_Rd,max is that of the largest |V_Ed|.
  const auto z_09d = [](Kellerwand* w) {
    if (StbBemop* o = w->Parameter.Stb) o->din_hebelarm = o->ec_hebelarm = 1;
  };
  z.push_back({"z = 0.9 d", {N_EC2_EMPFEHLUNG, 0, 2, 1, 1, 0, 0, 0, 0, 1}, z_09d});
  z.push_back({"z = 0.9 d", {N_EC2_EMPFEHLUNG, 3, 2, 1, 0, 1, 0, 0, 0, 0}, z_09d});
  // The same choice under the German annex, where the cover of the compressed bars limits it.
  z.push_back({"z = 0.9 d", {N_EC2_DEUTSCHLAND, 0, 2, 1, 1, 0, 0, 0, 0, 1}, z_09d});
}

void Add_New_Walls(std::vector<Zusatzwand>& z) {
  // New walls computed before they are ever written: the options the program completes in
  // memory, not those a reader completes.
  z.push_back({"new wall, not written", {N_DIN1045_2008, 1, 1, 1, 0, 0, 0, 1, 0, 1}, {}, false, true});
  z.push_back({"new wall, not written", {N_EC2_DEUTSCHLAND, 0, 2, 2, 1, 0, 1, 1, 1, 0}, {}, false, true});
}

void Add_Own_Annex_Set(std::vector<Zusatzwand>& z) {
  // A user's own annex set "Meins", made by hand from the German annex (its base code 18) with
  // C_Rd,c = 0.30 in place of 0.15: used as it stands, its deviation named after the head. The
  // EN 1992-1-1 sample at 20 cm under 100 kN/m²: at the foot (6.2.2 (1), d = 15 cm, k = 2.0,
  // ρl = 5.65 / (100 · 15) = 0.3767 %, N_Ed = −97.25 kN/m, σcp = 0.4863 MN/m²) V_Rd,c = (0.30/1.5 ·
  // 2.0 · (0.3767 · 20)^(1/3) + 0.12 · 0.4863) · 150 = (0.7840 + 0.0584) · 150 = 126.35 kN/m.
  const auto eigener_satz = [](Kellerwand* w) {
    w->Wanddicke = 20.0;
    w->Lasten.AuflastWert[0] = 100.0;
    std::string text = Read_File(fs::path(KELLERWAND_SOURCE_DIR) / "data" / "DATA" / "NAD" / "Deutschland.NAD");
    const std::string alt = " 18 \xAE" "Deutschland\xAF 18", neu = " 40 \xAE" "Meins\xAF 18";
    const std::size_t kopf = text.find(alt);
    if (kopf == std::string::npos) return;
    text.replace(kopf, alt.size(), neu);
    // The fourth value of the third line after "#EC2".
    std::size_t at = text.find("\n#EC2");
    for (int n = 0; n < 3 && at != std::string::npos; ++n) at = text.find('\n', at + 1);
    if (at == std::string::npos) return;
    const std::size_t ende = text.find('\n', at + 1);
    std::istringstream zeile(text.substr(at + 1, ende - at - 1));
    std::vector<std::string> werte;
    for (std::string v; zeile >> v;) werte.push_back(v);
    if (werte.size() < 4 || werte[3] != "0.150000") return;
    werte[3] = "0.300000";
    std::string neu_zeile;
    for (const std::string& v : werte) neu_zeile += " " + v;
    if (text[ende - 1] == '\r') neu_zeile += '\r';
    text.replace(at + 1, ende - at - 1, neu_zeile);
    const fs::path ordner = fs::path(std::getenv("DRAM")) / "NADS";
    fs::create_directories(ordner);
    std::FILE* f = std::fopen((ordner / "1.NAD").c_str(), "wb");
    if (f == nullptr) return;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    Init_Nad_Modul();
    Activate_Nad_By_Name("Meins");
  };
  z.push_back({"hand-made annex set", {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0}, eigener_satz, true});
  z.push_back({"hand-made annex set", {N_EC2_DEUTSCHLAND, 1, 1, 1, 0, 0, 0, 1, 0, 1}, eigener_satz});
}

// New lightweight walls under DIN 1045-1 whose α was never given: the refresh sets α = 0.75
// (9.1.6 (2)); the head names no value "eingegeben".
void Add_New_Lightweight_Walls(std::vector<Zusatzwand>& z) {
  z.push_back({"new lightweight wall, α never given", {N_DIN1045_2008, 1, 1, 1, 0, 0, 0, 0, 0, 1}, Beton(7, 1600.0),
               false, true});
  z.push_back({"new lightweight wall, α never given", {N_DIN1045_2001, 2, 1, 0, 0, 0, 0, 0, 0, 0}, Beton(8, 1800.0),
               false, true});
}

// The crack check's limit diameter and tall walls.
void Add_Limit_Diameter_And_Tall_Walls(std::vector<Zusatzwand>& z) {
  // The 22 cm cantilever of 3.6 m under the first edition of DIN 1045-1 (the second edition's
  // stands above).
  z.push_back(
      {"22 cm cantilever, stress check", {N_DIN1045_2001, 0, 0, 0, 0, 0, 0, 0, 0, 0}, Kragwand_22, true});
  // W1 at 12.0 m and 19.7 m, all else as W1 (elements longer than 0.1 m).
  const auto w1_hoch = [](double h) {
    return [=](Kellerwand* w) {
      w->Knicklaenge *= h / w->Wandhoehe;
      w->Wandhoehe = h;
    };
  };
  z.push_back({"W1 at 12.0 m", {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, w1_hoch(12.0), true});
  z.push_back({"W1 at 19.7 m", {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, w1_hoch(19.7), true});
}

void Add_Restraint_K(std::vector<Zusatzwand>& z) {
  // The restraint induced outside the member, chosen on the wall's own page only (k = 1.0), and
  // within at 40 cm (k by the thickness between its bounds).
  const auto aussen = [](Kellerwand* w) {
    if (StbBemop* o = w->Parameter.Stb) {
      const bool ec = w->Parameter.Norm == KW_NORM_EUROCODE;
      o->din_induzierung = ec ? 0 : 1;
      o->ec_induzierung = ec ? 1 : 0;
    }
  };
  const auto dick_40 = [](Kellerwand* w) { w->Wanddicke = 40.0; };
  z.push_back({"restraint induced outside", {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, aussen, true});
  z.push_back({"restraint induced outside", {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0}, aussen, true});
  z.push_back({"restraint of a 40 cm wall", {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, dick_40, true});
  z.push_back({"restraint of a 40 cm wall", {N_EC2_EMPFEHLUNG, 0, 0, 0, 0, 0, 0, 0, 0, 0}, dick_40, true});
}

// The restraint minimum of faces with other bars, of a bending restraint.
void Add_Restraint_Bars(std::vector<Zusatzwand>& z) {
  // The bars of the crack check: inside (d_si, the list's third diameter) and outside (d_sa, the
  // first); a bending restraint (the options' second choice) besides the centric one.
  const auto staebe = [](double innen, double aussen, int zwang) {
    return [=](Kellerwand* w) {
      if (StbBemop* o = w->Parameter.Stb) {
        o->din_ds_3 = o->ec_ds_3 = innen;
        o->din_ds_1 = o->ec_ds_1 = aussen;
        o->din_erstriss_zwang = o->ec_erstriss_zwang = zwang;
      }
    };
  };
  z.push_back({"bars 16 inside, 10 outside", {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0}, staebe(16.0, 10.0, 1), true});
  z.push_back({"bars 10 inside, 20 outside", {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, staebe(10.0, 20.0, 1), true});
  z.push_back({"bars 16 inside, 10 outside", {N_EC2_EMPFEHLUNG, 0, 0, 0, 0, 0, 0, 0, 0, 0}, staebe(16.0, 10.0, 1), true});
  z.push_back({"bending restraint, bars 16 and 12", {N_DIN1045_2001, 0, 0, 0, 0, 0, 0, 0, 0, 0}, staebe(16.0, 12.0, 2), true});
  z.push_back({"bending restraint, bars 12 and 16", {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0}, staebe(12.0, 16.0, 2), true});
  z.push_back({"bending restraint", {N_DIN1045_2008, 1, 1, 1, 0, 0, 1, 1, 0, 1}, staebe(16.0, 16.0, 2)});
}

// The old grades of DIN 1045 (7.88) and links of BSt 220/340.
void Add_Old_Grades(std::vector<Zusatzwand>& z) {
  // The samples in B25, B45 and B15 (designed by the conversion to the newer standards), and W1
  // under 91 kN/m² whose foot needs links, of BSt 220/340 (the list's first position).
  z.push_back({"B25", {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, Beton(1), true});
  z.push_back({"B45", {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0}, Beton(3), true});
  z.push_back({"B15", {N_DIN1045_2001, 1, 1, 1, 0, 0, 1, 1, 0, 1}, Beton(0)});
  const auto bst_220 = [](Kellerwand* w) {
    if (StbBemop* o = w->Parameter.Stb) o->din_buegel_pos = o->ec_buegel_pos = 0;
    if (w->Lasten.AuflastAnzahl < 1) w->Lasten.AuflastAnzahl = 1;
    w->Lasten.AuflastWert[0] = 91.0;
  };
  z.push_back({"links of BSt 220/340", {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, bst_220, true});
  z.push_back({"links of BSt 220/340", {N_DIN1045_2001, 0, 0, 0, 0, 0, 0, 0, 0, 0}, bst_220, true});
  z.push_back({"links of BSt 220/340", {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0}, bst_220, true});
}

void Add_Max_Rho_Option(std::vector<Zusatzwand>& z) {
  // The options' max ρ of 2 % below the standard's 0.08 A_c (DIN 1045-1): the 3.6 m cantilever
  // under 50 kN/m², 30 cm thick, needs more than 0.02 A_c = 60 cm²/m at its foot.
  z.push_back({"3.6 m cantilever under 50 kN/m2, max rho 2 %",
               {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0},
               [=](Kellerwand* w) {
                 Kragwand_36(w);
                 Unbegrenzte_Auflast(w, 50.0);
                 w->Parameter.Stb->max_bewgrad = 2.0;
               },
               true});
}

}  // namespace wall_matrix
