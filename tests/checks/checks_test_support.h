// Test support of the design-check types and factor tables: a fresh private data folder per
// test (QWT_PRIVAT), the modules at their program-start state, files written into it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "checks/nachweis_def.h"
#include "qwt/message_log.h"
#include "standards/nachweis_faktortabellen.h"

namespace checks_test {

// A name of the design-check files: between the bytes 0xAE and 0xAF.
inline std::string N(const std::string& text) { return "\xAE" + text + "\xAF"; }

class PrivatOrdner {
 public:
  PrivatOrdner() {
    char muster[] = "/tmp/checks_test_XXXXXX";
    wurzel_ = ::mkdtemp(muster);
    ::setenv("QWT_PRIVAT", wurzel_.c_str(), 1);
    Reset_Nachweis_Def();
    Reset_Nachweis_Faktortabellen();
    QWT_Clear_Message_Log();
  }
  ~PrivatOrdner() {
    Reset_Nachweis_Def();
    Reset_Nachweis_Faktortabellen();
    ::unsetenv("QWT_PRIVAT");
    std::error_code ec;
    std::filesystem::remove_all(wurzel_, ec);
  }
  void Schreiben(const std::string& name, const std::string& text) const {
    std::ofstream(wurzel_ / name, std::ios::binary) << text;
  }
  // Copies a shipped file of data/PRIVAT into the folder.
  void Kopieren(const std::string& name) const {
    std::filesystem::copy_file(std::filesystem::path(KELLERWAND_PRIVAT_DIR) / name, wurzel_ / name);
  }
  const std::filesystem::path& Pfad() const { return wurzel_; }

 private:
  std::filesystem::path wurzel_;
};

}  // namespace checks_test
