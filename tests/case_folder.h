// The work folder of the running test case: under the system's temporary folder, named by a
// prefix, the process and the case. A parameterised case's name ("Name/2") gives "Name_2", so
// that the folder is one level deep and removing it leaves nothing behind.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace kw_test {

inline std::filesystem::path Case_Folder(const std::string& prefix) {
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(name.begin(), name.end(), '/', '_');
  return std::filesystem::temp_directory_path() / (prefix + "_" + std::to_string(::getpid()) + "_" + name);
}

}  // namespace kw_test
