// The folder of the running test under the system's temporary folder.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/common/param_names.h"

namespace kel::testing {

// "<prefix><process>_<test>": the test's name as one word (a parameterised case's "Name/3" as
// "Name_3"), so that the folder lies directly in the temporary folder and removing it leaves
// nothing of the test behind.
inline std::filesystem::path testFolder(std::string_view prefix) {
  return std::filesystem::temp_directory_path() /
         (std::string(prefix) + std::to_string(::getpid()) + "_" +
          nameWord(::testing::UnitTest::GetInstance()->current_test_info()->name()));
}

// The names of the entries of `folder`.
inline std::set<std::string> folderEntries(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// The bytes of the file at `path` ("" when it cannot be read).
inline std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace kel::testing
