// The launcher starts the real program binary it finds beside itself, passes its arguments on
// untouched, and shows its one error box when the program is missing.
#include "launcher/launcher.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/services.h"
#include "tests/common/test_folder.h"

namespace fs = std::filesystem;

namespace kel {
namespace {

// Runs the launcher's entry function in a temporary folder while a recorder stands in for the
// platform services. The recorder keeps the boxes and start requests, and passes each start on to
// the real services so that a process really runs. The fixture puts the recorder in place before a
// test and takes it out afterwards. It also names an output file through the environment, which
// the started helper program inherits; tests poll that file to see which arguments arrived. The
// last test runs the built launcher as its own process, so the recorder sees nothing of it.
class RecordingServices : public platform::Services {
 public:
  int messageBox(const std::string& text, int style, const std::string& title) override {
    boxes.push_back({text, style, title});
    return platform::kAnsOk;
  }
  [[noreturn]] void endProgram(int code) override { throw platform::ProgramEnded(code); }
  bool startProgram(const std::string& path, const std::vector<std::string>& args) override {
    // Noted before the start is tried, so a start that fails is listed too.
    started.push_back(path);
    return real.startProgram(path, args);
  }
  struct Box {
    std::string text;
    int style;
    std::string title;
  };
  std::vector<Box> boxes;
  std::vector<std::string> started;
  // Bound while the fixture is constructed, before SetUp installs the recorder; looked up at the
  // time of a call, it could be the recorder itself and startProgram would call itself without
  // end.
  platform::Services& real = platform::services();
};

class LauncherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = kel::testing::testFolder("kel_launcher_");
    fs::remove_all(dir);
    fs::create_directories(dir);
    out = dir / "args.txt";
    setenv("KEL_FAKE_OUT", out.c_str(), 1);
    platform::setServices(&svc);
  }
  void TearDown() override {
    // Comes before svc is destroyed with the fixture, so the platform is not left pointing at a
    // dead object.
    platform::setServices(nullptr);
    fs::remove_all(dir);
  }
  void installFakeProgram() {
    fs::create_directories(dir / kProgramSubfolder);
    fs::copy_file(fs::path(KEL_BINARY_DIR) / "tests" / "kel_fake_program",
                  dir / kProgramSubfolder / kProgramFileName);
  }
  // The fake program writes its arguments; wait for it a few seconds at most.
  std::string waitForArgs() {
    for (int i = 0; i < 500; ++i) {
      std::ifstream f(out);
      std::stringstream ss;
      ss << f.rdbuf();
      std::string s = ss.str();
      // The file may be seen half written. The closing line break makes sure the count is complete
      // before it is parsed, and the line total must then match: argc=4 needs 5 line breaks.
      if (!s.empty() && s.back() == '\n' && s.find("argc=") == 0) {
        int n = std::stoi(s.substr(5));
        if (std::count(s.begin(), s.end(), '\n') == n + 1) return s;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "";
  }

  fs::path dir, out;
  RecordingServices svc;
};

TEST_F(LauncherTest, StartsProgramWithArgumentsUnchanged) {
  installFakeProgram();
  // Spaces and shell characters show any pass through a shell: the third argument would be split
  // and the fourth run as commands.
  std::vector<std::string> args = {"-nonXPtitle", "-HlpFile", "my manual.htm", "; rm -rf x $(id)"};
  EXPECT_EQ(Rontevik_Main(dir.string(), args), 0);
  EXPECT_TRUE(svc.boxes.empty());
  EXPECT_EQ(waitForArgs(), "argc=4\n-nonXPtitle\n-HlpFile\nmy manual.htm\n; rm -rf x $(id)\n");
}

TEST_F(LauncherTest, NoArgumentsGivesEmptyCommandLine) {
  installFakeProgram();
  EXPECT_EQ(Rontevik_Main(dir.string(), {}), 0);
  EXPECT_EQ(waitForArgs(), "argc=0\n");
}

TEST_F(LauncherTest, MissingProgramOrFolderShowsOneErrorBoxAndStartsNothing) {
  // The order matters: the folder made in the second round would still be there for a round
  // without it.
  for (bool withFolder : {false, true}) {
    svc.boxes.clear();
    svc.started.clear();
    if (withFolder) fs::create_directories(dir / kProgramSubfolder);
    EXPECT_EQ(Rontevik_Main(dir.string(), {"-ExtraDebug"}), 1);
    ASSERT_EQ(svc.boxes.size(), 1u);
    EXPECT_EQ(svc.boxes[0].text, "File has not been found (Error: Prg-Not-Exist) !");
    EXPECT_EQ(svc.boxes[0].style, platform::kIconCritical);
    EXPECT_EQ(svc.boxes[0].title, "Rontevik");
    EXPECT_TRUE(svc.started.empty());
  }
}

TEST_F(LauncherTest, ProgramThatCannotStartShowsErrorBox) {
  fs::create_directories(dir / kProgramSubfolder);
  std::ofstream(dir / kProgramSubfolder / kProgramFileName) << "not a program";
  // Without execute permission the file is found but cannot be run, so the failure comes from the
  // start and not from the search.
  fs::permissions(dir / kProgramSubfolder / kProgramFileName, fs::perms::owner_read);
  EXPECT_EQ(Rontevik_Main(dir.string(), {}), 1);
  EXPECT_EQ(svc.boxes.size(), 1u);
}

// The built launcher binary, copied elsewhere, finds the program beside its own real path.
TEST_F(LauncherTest, RealLauncherBinaryFindsProgramBesideItself) {
  fs::path rontevik = fs::path(KEL_BINARY_DIR) / "rontevik";
  if (!fs::exists(rontevik)) GTEST_SKIP() << "rontevik is built only with Qt";
  installFakeProgram();
  fs::copy_file(rontevik, dir / "rontevik");
  // The quotes keep "a b.htm" one argument through the shell that std::system uses.
  std::string cmd = (dir / "rontevik").string() + " -HlpFile 'a b.htm'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(waitForArgs(), "argc=2\n-HlpFile\na b.htm\n");
}

}  // namespace
}  // namespace kel
