// Replacing a file in one rename: a name of any length the system takes is written through a
// temporary whose name fits beside it, cut at a character; the temporaries of interrupted writes
// of a long name go at its next write; a FIFO, or a link to one, is refused and stays; a write
// that fails on a full disk says why and keeps the old file.
#include "core/file_replace.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "core/regular_file.h"
#include "tests/common/test_folder.h"

namespace kel {
namespace {

std::string repeated(const std::string& part, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}

const std::string kHan = "\u96fb";  // three bytes in UTF-8

class FileReplace : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = testing::testFolder("kelvatra_replace_");
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }
  std::set<std::string> entries() const { return testing::folderEntries(folder_); }
  static std::string contentOf(const std::string& file) { return testing::fileBytes(file); }

  std::filesystem::path folder_;
};

// The temporary's name: "." + the name + "." while that fits with its six letters, else the name
// cut before the character that would not fit.
struct PrefixCase {
  const char* what;
  std::string name;
  std::string prefix;
};

TEST_F(FileReplace, TemporaryNameFitsAndCutsAtACharacter) {
  const PrefixCase cases[] = {
      {"short", "p.tln", ".p.tln."},
      {"fits exactly", std::string(247, 'a'), "." + std::string(247, 'a') + "."},
      {"one byte over", std::string(248, 'a'), "." + std::string(247, 'a') + "."},
      {"longest name", std::string(255, 'a'), "." + std::string(247, 'a') + "."},
      {"characters, cut between two", repeated(kHan, 82) + ".tln", "." + repeated(kHan, 82) + ".."},
      {"characters, cut inside one", repeated(kHan, 83) + "ab.tln", "." + repeated(kHan, 82) + "."},
  };
  for (const PrefixCase& c : cases) {
    EXPECT_EQ(temporaryNamePrefix(folder_.string(), c.name), c.prefix) << c.what;
  }
}

// Every name up to the system's longest is written and replaced, nothing left beside it.
TEST_F(FileReplace, LongestNamesAreWrittenAndReplaced) {
  for (const std::string& name :
       {std::string(255, 'n'), repeated(kHan, 84) + ".tl", repeated(kHan, 83) + "ab.tln"}) {
    SCOPED_TRACE(name.size());
    ASSERT_LE(name.size(), 255u);
    std::string reason = "unset";
    int error = -2;
    ASSERT_TRUE(writeFileReplacing(path(name), "first", reason, {}, &error)) << error;
    EXPECT_EQ(reason, "");
    EXPECT_EQ(error, 0);
    ASSERT_TRUE(writeFileReplacing(path(name), "second", reason, {}, &error)) << error;
    EXPECT_EQ(contentOf(path(name)), "second");
    EXPECT_EQ(entries(), std::set<std::string>{name});
    std::filesystem::remove(path(name));
  }
}

// Temporaries of interrupted writes of a long name are found by their cut name.
TEST_F(FileReplace, StaleTemporariesOfALongNameGoAtItsNextWrite) {
  const std::string name = repeated(kHan, 83) + "ab.mem";
  const std::string prefix = temporaryNamePrefix(folder_.string(), name);
  std::ofstream(path(prefix + "a1B2c3")) << "!---- part of an earlier write";
  std::ofstream(path(prefix + "ZZZZZZ"));
  std::ofstream(path(prefix + "x1y2z3")) << "someone's notes";
  std::string reason;
  ASSERT_TRUE(writeFileReplacing(path(name), "!---- new", reason, {}, nullptr, "!----"));
  EXPECT_EQ(entries(), (std::set<std::string>{name, prefix + "x1y2z3"}));
}

// A FIFO or a link to one is refused before anything is written: it stays, and nothing is added.
TEST_F(FileReplace, FifoAndLinkToFifoAreRefused) {
  ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
  std::filesystem::create_symlink("pipe", path("link"));
  for (const char* target : {"pipe", "link"}) {
    SCOPED_TRACE(target);
    std::string reason;
    int error = 0;
    EXPECT_FALSE(writeFileReplacing(path(target), "text", reason, {}, &error));
    EXPECT_EQ(reason, kReplaceOpenFailed);
    EXPECT_EQ(error, kNotRegularFile);
  }
  EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(path("pipe"))));
  EXPECT_TRUE(std::filesystem::is_symlink(path("link")));
  EXPECT_EQ(entries(), (std::set<std::string>{"pipe", "link"}));
}

// On a full disk (a small file system of its own, where the system lets a test mount one) the
// write fails with the system's reason and the old file stays whole.
TEST_F(FileReplace, FullDiskFailsWithItsReasonAndKeepsTheOldFile) {
  const std::string mountPoint = path("small");
  std::filesystem::create_directories(mountPoint);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // 2: no file system of its own here; 1: a check failed; 0: as expected.
    if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) ::_exit(2);
    ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
    if (::mount("kelvatra", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0) ::_exit(2);
    const std::string target = mountPoint + "/full.mem";
    std::ofstream(target) << "previous";
    std::string reason;
    int error = 0;
    const bool written = writeFileReplacing(target, std::string(1 << 20, 'x'), reason, {}, &error);
    const bool kept = contentOf(target) == "previous";
    std::size_t left = 0;
    for (const auto& entry : std::filesystem::directory_iterator(mountPoint)) {
      (void)entry;
      ++left;
    }
    ::_exit(!written && reason == kReplaceWriteFailed && error == ENOSPC && kept && left == 1 ? 0
                                                                                              : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "no small file system can be mounted here";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace kel
