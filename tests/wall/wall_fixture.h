// Test support of the wall record and its input file: each test starts from a fresh process
// state (GUI library, design-option settings and templates as the module driver sets them,
// national annex from the program data folder of the repository, the wall record at zero),
// with its own working folder; helpers read and write whole files. The fixture stands on the
// reset base of the folder that uses it (`WallRecordTest<Base>`: the resets of the libraries
// its executable links); `WallTest` is the wall folder's own.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "base/allocation.h"
#include "base/record_test_files.h"
#include "base/versioned_record.h"
#include "base/working_files.h"
#include "bemop/bemop_settings.h"
#include "bemop/grade_lists.h"
#include "bemop/material_refresh_seam.h"
#include "bemop/mw_bemop.h"
#include "bemop/stb_bemop.h"
#include "bemop/stb_bemop_text.h"
#include "case_folder.h"
#include "qwt/message_log.h"
#include "qwt/shell.h"
#include "qwt/shell_reset.h"
#include "standards/masonry_material.h"
#include "standards/nad_satz.h"
#include "wall/kellerwand.h"
#include "wall/kellerwand_file.h"
#include "wall/material_factors.h"
#include "wall/reset_fixture.h"

namespace wall_test {

namespace fs = std::filesystem;

inline std::string Read_File(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void Write_File(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

// What the writer puts into a fresh stream.
using record_test::Written;

// The place in the input file that a refusal of a value only the file holds names
// ("... (nur in der Eingabedatei NAME zu ändern: Zeile N, M. Wert)", CP850): the file's name, N and
// M; {"", 0, 0} when the line names none.
struct Dateistelle {
  std::string datei;
  int zeile = 0, wert = 0;
};
inline Dateistelle Genannte_Stelle(const std::string& grund) {
  const std::string vor = " (nur in der Eingabedatei ";
  const std::string mitte = " zu \x84ndern: Zeile ";
  const std::size_t k = grund.rfind(vor);
  const std::size_t m = k == std::string::npos ? k : grund.find(mitte, k);
  Dateistelle s;
  if (m == std::string::npos ||
      std::sscanf(grund.c_str() + m + mitte.size(), "%d, %d. Wert)", &s.zeile, &s.wert) != 2)
    return {};
  s.datei = grund.substr(k + vor.size(), m - k - vor.size());
  return s;
}

// The `wert`-th value (blank-separated) of the `zeile`-th line of a file's text, as a person
// counts them in an editor (both from 1; a line ends at its line feed, a CR before it is white
// space); "(none)" where the text has no such line or value.
inline std::string Wert_In_Zeile(const std::string& text, int zeile, int wert) {
  std::istringstream in(text);
  std::string line;
  for (int n = 0; n < zeile; ++n)
    if (!std::getline(in, line)) return "(none)";
  if (zeile < 1 || wert < 1) return "(none)";
  std::istringstream werte(line);
  std::string gefunden;
  for (int m = 0; m < wert; ++m)
    if (!(werte >> gefunden)) return "(none)";
  return gefunden;
}

// The line (from 1) of a wall file's text that holds the soil block's version line
// " 1.270000  # Datenversionsnummer" (the block's line k is the file's line v + k); 0 when none
// does.
inline int Zeile_Der_Blockversion(const std::string& text) {
  const std::size_t k = text.find(" 1.270000  # Datenversionsnummer");
  if (k == std::string::npos) return 0;
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(k), '\n'));
}

// A stream holding the text, at its start (close with fclose).
inline FILE* Stream(const std::string& text) {
  FILE* f = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  return f;
}

// One layer record of a soil block: thickness (m), φ (°), γ (kN/m³), c (kN/m²).
struct Lage {
  double dicke, phi, gamma, kohaesion;
};

// The profile's layer records replaced by `lagen` (the further fields at a new layer's defaults),
// its other settings kept; `angegeben` layers declared in the wall data (`Schichtanzahl`).
inline void Set_Schichten(Kellerwand* w, int angegeben, const std::vector<Lage>& lagen) {
  Bodenprofil& p = w->Bodenprofil;
  const int n = static_cast<int>(lagen.size());
  std::free(p.schichten);
  p.schichten = n > 0 ? static_cast<Bodenschicht*>(Realloc_Or_Exit(nullptr, sizeof(Bodenschicht) * n, 0)) : nullptr;
  p.n_schichten = n;
  for (int i = 0; i < n; ++i) {
    Init_Bodenschicht(&p.schichten[i], nullptr);
    p.schichten[i].dicke = lagen[i].dicke;
    p.schichten[i].phi = lagen[i].phi;
    p.schichten[i].gamma = lagen[i].gamma;
    p.schichten[i].kohaesion = lagen[i].kohaesion;
  }
  w->Schichtanzahl = angegeben;
}

// Every message of the log in one text.
inline std::string Messages() {
  std::string s;
  for (const auto& m : QWT_Message_Log()) s += m + "\n";
  return s;
}

template <class ResetBase>
class WallRecordTest : public ResetBase {
 protected:
  void SetUp() override {
    ResetBase::SetUp();
    dir = kw_test::Case_Folder("kw_wall");
    fs::remove_all(dir);
    fs::create_directories(dir / "DRAM");
    const fs::path repo = KELLERWAND_SOURCE_DIR;
    ::setenv("DATA", (repo / "data" / "DATA").c_str(), 1);
    ::setenv("EXEC", (repo / "data" / "EXEC").c_str(), 1);
    ::setenv("DRAM", (dir / "DRAM").c_str(), 1);
    ::unsetenv("QWT_SCRIPT");
    ::unsetenv("QWT_APPLICATION");
    QWT_Reset_Application_Number();
    Set_StbBemop_Material_Refresh(nullptr);
    // As the module driver prepares the option library for the wall.
    Set_Bemop_Stufe(2);
    Set_Bemop_Kriechen(1);
    Set_Bemop_Exposition(0);
    Set_Bemop_Normen(20);
    Reset_Kellerwand(&Kellerwand_Data);
    Set_File_Prefix((dir / "W1").c_str());
    QWT_Clear_Message_Log();
  }
  void TearDown() override {
    for (Kellerwand* w : walls) {
      Reset_Kellerwand(w);
      delete w;
    }
    walls.clear();
    Reset_Kellerwand(&Kellerwand_Data);
    Set_File_Prefix("");
    fs::remove_all(dir);
    ::unsetenv("DATA");
    ::unsetenv("EXEC");
    ::unsetenv("DRAM");
    ResetBase::TearDown();
  }

  // A zeroed record owned by the test.
  Kellerwand* New_Wall() {
    walls.push_back(new Kellerwand{});
    return walls.back();
  }
  // A record at its defaults.
  Kellerwand* Default_Wall() {
    Kellerwand* w = New_Wall();
    EXPECT_EQ(Init_Kellerwand(w), 0);
    return w;
  }
  std::string Write_Text(Kellerwand* w) {
    int r = -1;
    std::string s = Written([&](FILE* f) { r = Write_Kellerwand(f, w); });
    EXPECT_EQ(r, 0);
    return s;
  }
  // Reads the text into a new zeroed record; the result in *result.
  Kellerwand* Read_Text(const std::string& text, int* result = nullptr) {
    Kellerwand* w = New_Wall();
    FILE* f = Stream(text);
    const int r = Read_Kellerwand(f, w);
    std::fclose(f);
    if (result) *result = r;
    else EXPECT_EQ(r, 0) << Messages();
    return w;
  }

  fs::path dir;
  std::vector<Kellerwand*> walls;
};

// The wall tests' fixture.
using WallTest = WallRecordTest<WallResetTest>;

}  // namespace wall_test
