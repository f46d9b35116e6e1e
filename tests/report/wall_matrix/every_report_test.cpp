// Every wall of the matrix, of the pairs and beside them, through the calculation, the report and
// every check (`Faults_Of` and the checks of its mark-up), each in a child process of its own, and
// the tally: every invariant ran on two walls at least. The faults known and open that other work
// mends (`Known_Open_Faults`, `Known_Open_Faults_Beside`). The dump the page checks read
// (tests/app/e2e_matrix_layout.sh): KW_MATRIX_DUMP writes each wall's report there as caseN (the
// Nth wall of the pairs) or extraN (the Nth beside them), with its mark-up and its sketch's areas;
// KW_MATRIX_WALLS names the walls to run, KW_MATRIX_LIST lists them and runs none.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "report/earth_depth_rows.h"
#include "standards/norm_codes.h"
#include "wall_matrix.h"

namespace wall_matrix {

namespace {

// Known faults that other work mends: the walls that fail only for them, with the finding's
// letter. (A) concrete under "EC-Standardparameter": the crack check's minimum reinforcement, the
// wall minimum; (B) masonry under "EC-Standardparameter" and the masonry utilisation of 10 or
// more; (C) the shear and buckling items of the concrete and masonry checks; (D) nonsense input;
// (E) sketch and layout; (H) the earth pressure and the heights computed. Emptied as those
// fixes come in.
struct Bekannt {
  int fall;  // -1: every wall of the pairs under `norm`
  const char* befund;
  int norm;  // the wall's standard, so that a changed selection cannot shift the list unseen
  const char* meldung = nullptr;  // the words of the one fault tolerated; nullptr: the wall's every fault
};
const std::vector<Bekannt> Known_Open_Faults = {};

// Known faults of walls beside the pairs: the wall's name and standard and the words of the one
// fault it may show (its other faults fail the test). Emptied as the fixes come in.
struct Bekannt_Zusatz {
  const char* wand;  // nullptr: every wall beside the pairs under `norm`
  int norm;          // -1: under every standard
  const char* befund;
  const char* meldung;  // the words of the fault tolerated
};
const std::vector<Bekannt_Zusatz> Known_Open_Faults_Beside = {};

}  // namespace

// Every wall of the pairs and every wall beside them holds every invariant, and every invariant
// had something to check on some wall.
TEST_F(WallMatrix, EveryReportHoldsItsInvariants) {
  struct Wand {
    std::string name;
    Fall c;
    std::function<void(Kellerwand*)> aendern;
    bool nur_probe;
    int fall;  // the number of a wall of the pairs, -1 beside them
    bool neu = false;
  };
  std::vector<Wand> waende;
  const std::vector<Fall> faelle = Paarweise_Faelle();
  for (std::size_t i = 0; i < faelle.size(); ++i)
    waende.push_back({"wall " + std::to_string(i) + ": " + Fall_Name(faelle[i]), faelle[i], {}, false, static_cast<int>(i)});
  const std::vector<Zusatzwand> zusatz = Zusatzwaende();
  for (std::size_t i = 0; i < zusatz.size(); ++i)
    waende.push_back({"extra wall " + std::to_string(i) + " (" + zusatz[i].name + "): " + Fall_Name(zusatz[i].c),
                      zusatz[i].c, zusatz[i].aendern, zusatz[i].nur_probe, -1, zusatz[i].neu});
  Gezaehlt.fill(0);
  In_Dieser_Wand.fill(false);
  Mauerwerk_Versagt.clear();
  std::vector<std::size_t> pairs_seen(Known_Open_Faults.size()), beside_seen(Known_Open_Faults_Beside.size());
  const char* dump = std::getenv("KW_MATRIX_DUMP");
  // A wall's name in the dumps: caseN (the Nth wall of the pairs), extraN (the Nth beside them).
  const auto datei = [&](std::size_t i) {
    return waende[i].fall >= 0 ? "case" + std::to_string(waende[i].fall)
                               : "extra" + std::to_string(i - faelle.size());
  };
  // KW_MATRIX_LIST: the walls' names alone, none computed.
  {
    std::vector<std::string> namen;
    for (std::size_t i = 0; i < waende.size(); ++i) namen.push_back(datei(i));
    if (Walls_Listed(namen)) return;
  }
  // KW_MATRIX_WALLS="case36 extra91": only the walls named, for the page checks of their
  // reports; the tally over the matrix is then not asked for.
  const std::set<std::string> auswahl = Walls_Asked_For();
  // Each wall in a child process of its own under a time limit: a wall that crashes or hangs is
  // one failure with its name, and the walls after it still run. The child hands back the tally.
  const auto ein_wand = [&](std::size_t i) {
    const Wand& wand = waende[i];
    const Fall& c = wand.c;
    SCOPED_TRACE(wand.name);
    Kellerwand* w = Wall_Of(c, wand.aendern, wand.nur_probe, wand.neu);
    ASSERT_NE(w, nullptr);
    const std::string text = Report(w);
    if (dump) Write_Report_Dump(dump, datei(i), wand.name, text, markup, w);
    Bericht bericht{Unfolded(Split_Lines(text)), Mauerwerk(c[F_NORM]), c[F_NORM]};
    if (Kellerwand_Oberwand(*w)) {
      bericht.d_oben = w->VerblenderDicke;
      // (depths printed from the ground level with soil in use; the run's levels are given back
      // after the report, so taken from the record's heights)
      bericht.z_stufe = Kellerwand_Stufentiefe(*w) - (Kellerwand_Mit_Boden(*w) ? w->Freihoehe : 0.0);
    }
    if (const StbBemop* o = w->Parameter.Stb)
      bericht.induziert = w->Parameter.Norm == KW_NORM_EUROCODE ? o->ec_induzierung : o->din_induzierung;
    for (int k = 0; k < std::min(w->Lasten.AuflastAnzahl, KW_AUFLAST_MAX); ++k)
      bericht.verfahren.push_back(2 * k < w->Bodenprofil.n_lasten && w->Bodenprofil.lasten
                                      ? w->Bodenprofil.lasten[2 * k].beiwert_verfahren
                                      : 0);
    std::vector<std::string> faults = Faults_Of(bericht);
    // Every depth of the earth-pressure summary keeps a result point and its row in each result
    // table (read against the wall's computed bands and points).
    int tiefen = 0;
    for (const std::string& f : Earth_Depth_Row_Faults(*w, bericht.lines, &tiefen)) faults.push_back(f);
    if (tiefen > 0) Geprueft(I_EARTH_DEPTH_ROWS);
    if (bericht.mauerwerk) Check_Utilisation_Diagrams(markup, &faults);
    Check_Code_Page(markup, bericht, &faults);
    Check_Diagram_Labels(markup, bericht, &faults);
    Check_Cohesion_Share(markup, bericht, &faults);
    Check_Sketch(bericht, markup, w->Boeschung != 0, &faults);
    Check_Surcharge_Label(markup, &faults);
    Check_Sketch_Texts(w, &faults);
    // A new wall's values were given by no one: none of them is printed as "eingegeben".
    if (wand.neu) {
      Geprueft(I_NEW_WALL_GIVEN);
      for (const std::string& l : bericht.lines)
        if (Has(l, "eingegeben"))
          faults.push_back("a new wall's value that no one gave printed as given: " + l);
    }
    Wand_Gezaehlt();
    // A wall drops the faults it is known for by their words (noted, and the fault must be
    // there: a mended fault is taken off the list).
    // (A fault's words may name alternatives, "a|b".)
    const auto drop = [&](const char* meldung, const char* befund, std::size_t* seen) {
      const auto known_fault = [&](const std::string& f) {
        std::istringstream in(meldung);
        for (std::string w; std::getline(in, w, '|');)
          if (f.find(w) != std::string::npos) return true;
        return false;
      };
      const auto n = std::count_if(faults.begin(), faults.end(), known_fault);
      *seen += static_cast<std::size_t>(n);
      if (n > 0 && dump)
        std::printf("[ KNOWN ] %s (%s): %d faults \"%s\"\n", wand.name.c_str(), befund, static_cast<int>(n), meldung);
      faults.erase(std::remove_if(faults.begin(), faults.end(), known_fault), faults.end());
      return n;
    };
    if (wand.fall < 0) {
      const std::string name = zusatz[i - faelle.size()].name;
      for (std::size_t k = 0; k < Known_Open_Faults_Beside.size(); ++k) {
        const Bekannt_Zusatz& b = Known_Open_Faults_Beside[k];
        if ((b.wand != nullptr && name != b.wand) || (b.norm >= 0 && b.norm != c[F_NORM])) continue;
        if (drop(b.meldung, b.befund, &beside_seen[k]) == 0 && b.wand != nullptr)
          std::printf("[ NOTE ] %s no longer shows the known fault %s: take it off Known_Open_Faults_Beside\n",
                      wand.name.c_str(), b.befund);
      }
    } else {
      for (std::size_t k = 0; k < Known_Open_Faults.size(); ++k) {
        const Bekannt& b = Known_Open_Faults[k];
        if (b.meldung == nullptr || (b.fall >= 0 && b.fall != wand.fall) || (b.norm >= 0 && b.norm != c[F_NORM]))
          continue;
        drop(b.meldung, b.befund, &pairs_seen[k]);
      }
    }
    std::string list;
    for (const std::string& f : faults) list += "  " + f + "\n";
    const auto known = std::find_if(Known_Open_Faults.begin(), Known_Open_Faults.end(), [&](const Bekannt& k) {
      return wand.fall >= 0 && k.fall == wand.fall && k.meldung == nullptr;
    });
    if (known != Known_Open_Faults.end()) {
      EXPECT_EQ(known->norm, c[F_NORM]) << "Known_Open_Faults names another wall than the selection holds";
      if (faults.empty())
        std::printf("[ NOTE ] wall %d (known fault %s) now holds every invariant: take it off Known_Open_Faults\n",
                    wand.fall, known->befund);
      else if (dump)
        std::printf("[ KNOWN ] wall %d (%s):\n%s", wand.fall, known->befund, list.c_str());
    } else {
      EXPECT_TRUE(faults.empty()) << list;
    }
  };
  // What a child adds to the tally: the invariants its wall exercised, the masonry standard it
  // failed under with its reason, the known faults it showed. (Each child starts from nought.)
  const auto auf_null = [&] {
    Gezaehlt.fill(0);
    Mauerwerk_Versagt.clear();
    std::fill(pairs_seen.begin(), pairs_seen.end(), 0);
    std::fill(beside_seen.begin(), beside_seen.end(), 0);
  };
  const auto schreiben = [&] {
    std::ostringstream o;
    for (int k : Gezaehlt) o << k << ' ';
    o << Mauerwerk_Versagt.size() << ' ';
    for (int n : Mauerwerk_Versagt) o << n << ' ';
    for (std::size_t n : pairs_seen) o << n << ' ';
    for (std::size_t n : beside_seen) o << n << ' ';
    return o.str();
  };
  const auto dazu = [&](const std::string& s) {
    std::istringstream in(s);
    for (int& k : Gezaehlt) {
      int n = 0;
      in >> n;
      k += n;
    }
    std::size_t n = 0;
    in >> n;
    for (int v = 0; n-- > 0 && in >> v;) Mauerwerk_Versagt.insert(v);
    for (std::vector<std::size_t>* seen : {&pairs_seen, &beside_seen})
      for (std::size_t& k : *seen) {
        std::size_t m = 0;
        in >> m;
        k += m;
      }
  };
  // Each child in a working folder of its own, so that several run at once.
  const fs::path basis = dir;
  const auto wand_im_kind = [&](std::size_t i) {
    return [&, i] {
      if (std::getenv("KW_MATRIX_IN_PROCESS") == nullptr) {
        auf_null();
        dir = basis / ("wand" + std::to_string(i));
        fs::create_directories(dir / "DRAM");
        ::setenv("DRAM", (dir / "DRAM").c_str(), 1);
        Set_File_Prefix((dir / "W1").c_str());
      } else {
        auf_null();
        ein_wand(i);
        TearDown();
        SetUp();
        return;
      }
      ein_wand(i);
    };
  };
  std::vector<Kind> kinder(waende.size());
  std::vector<Kind*> laufend, beendet;
  std::vector<std::chrono::steady_clock::time_point> beginn(waende.size());
  const auto takt = std::chrono::steady_clock::now();
  std::size_t naechste = 0;
  while (naechste < waende.size() || !laufend.empty()) {
    while (naechste < waende.size() && static_cast<int>(laufend.size()) < Wall_Jobs()) {
      if (!auswahl.empty() && !auswahl.count(datei(naechste))) {
        ++naechste;
        continue;
      }
      beginn[naechste] = std::chrono::steady_clock::now();
      kinder[naechste] = Starte(waende[naechste].name, wand_im_kind(naechste), schreiben);
      if (kinder[naechste].fd >= 0) laufend.push_back(&kinder[naechste]);
      ++naechste;
    }
    if (!laufend.empty()) Warte(&laufend, &beendet);
    if (dump)
      for (Kind* k : beendet)
        std::printf(
            "[ TIME ] %6.2f s %s\n",
            std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn[k - kinder.data()])
                .count(),
            k->name.c_str());
    beendet.clear();
  }
  // In the order of the walls.
  auf_null();
  for (const Kind& k : kinder) Auswerten(k, dazu);
  if (dump)
    std::printf("[ TIME ] %6.2f s the whole matrix of %zu walls\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - takt).count(),
                waende.size());
  if (!auswahl.empty()) {
    for (const std::string& n : auswahl) {
      bool da = false;
      for (std::size_t i = 0; i < waende.size(); ++i) da = da || datei(i) == n;
      EXPECT_TRUE(da) << "KW_MATRIX_WALLS names " << n << ", a wall the matrix does not hold";
    }
    return;
  }
  // A fault known by its words on many walls that no wall shows any more is mended.
  for (std::size_t k = 0; k < Known_Open_Faults.size(); ++k)
    if (Known_Open_Faults[k].meldung != nullptr && pairs_seen[k] == 0)
      std::printf("[ NOTE ] no wall of the pairs shows the known fault %s any more: take it off Known_Open_Faults\n",
                  Known_Open_Faults[k].befund);
  for (std::size_t k = 0; k < Known_Open_Faults_Beside.size(); ++k)
    if (Known_Open_Faults_Beside[k].wand == nullptr && beside_seen[k] == 0)
      std::printf("[ NOTE ] no wall beside the pairs shows the known fault %s any more: take it off "
                  "Known_Open_Faults_Beside\n",
                  Known_Open_Faults_Beside[k].befund);
  // Every invariant ran on two walls at least (one wall is a sample, not a guard).
  if (dump)
    for (int k = 0; k < I_ANZAHL; ++k)
      std::printf("[ TALLY ] %3d walls: %s\n", Gezaehlt[k], Invariante_Namen[k]);
  for (int k = 0; k < I_ANZAHL; ++k) {
    ASSERT_NE(Invariante_Namen[k], nullptr) << "invariant " << k << " without its name";
    if (!Eingeschaltet(k)) continue;
    EXPECT_GE(Gezaehlt[k], 2) << "the invariant \"" << Invariante_Namen[k] << "\" ran on " << Gezaehlt[k]
                              << " walls of the matrix, not on two at least";
  }
  // A failed masonry wall with its reason under each masonry standard and set.
  for (int norm : {N_DIN1053, N_EC6_EMPFEHLUNG, N_EC6_DEUTSCHLAND})
    EXPECT_TRUE(Mauerwerk_Versagt.count(norm)) << "no masonry wall fails with its reason under " << Stufen_Namen[F_NORM][norm];
}

}  // namespace wall_matrix
