// Golden blocks of the standards' report texts: the text a test wrote is left in the build's
// "actual" folder and compared byte for byte with the golden file (checked by eye, never
// written by a test); a report block (".zev") must also read back as mark-up.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "text/cp850.h"
#include "nad_test_support.h"
#include "zev/markup_reader.h"

namespace nad_test {

inline void Vergleiche_Golden(const std::string& name, const std::string& ist) {
  std::filesystem::create_directories(KELLERWAND_ACTUAL_DIR);
  Schreiben(std::filesystem::path(KELLERWAND_ACTUAL_DIR) / name, ist);
  const auto golden = std::filesystem::path(KELLERWAND_GOLDEN_DIR) / name;
  ASSERT_TRUE(std::filesystem::exists(golden)) << golden;
  EXPECT_EQ(ist, Lesen(golden)) << name << " (output left in " << KELLERWAND_ACTUAL_DIR << ")\n"
                                << cp850::To_Utf8(ist);
  if (!name.ends_with(".zev")) return;  // plain text lines, not a report block
  ZevDocument doc;
  EXPECT_EQ(Parse_Zev_Text(ist, &doc), 0) << doc.error_line << ": " << doc.error;
}

}  // namespace nad_test
