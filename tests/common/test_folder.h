// The folder of the running test under the system's temporary folder.
#pragma once

#include <unistd.h>

#include <filesystem>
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

}  // namespace kel::testing
