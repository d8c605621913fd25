// The file commands with the names a user picks or types, and with files that are not regular
// files. A name outside ASCII reaches the system as the system spells it (UTF-8) and is shown in
// the windows' texts with "?" for what Latin-1 cannot show; a project saved under such a name is
// listed, opened again and its memory exported and imported. A memory import from a FIFO is
// refused at once, through the object menu and the dump dialog alike, and a Save As onto a FIFO
// names the file and the reason. Every name the system takes (255 bytes) saves through Save As,
// Save, Export and Template; the memory writers refuse a FIFO as Save As does; every refusal of
// the memory commands names the file and the system's reason.
#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup_values.h"
#include "core/file_names.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "dialog/frm_dialog.h"
#include "editor/component_placement.h"
#include "files/memory_file.h"
#include "files/project_state.h"
#include "files/project_writer.h"
#include "platform/file_listing.h"
#include "platform/input.h"
#include "simulation/evaluation.h"
#include "simulation/memory_content.h"
#include "tests/app/memory_object_fixture.h"
#include "tests/common/fifo_watch.h"
#include "tests/common/test_folder.h"

namespace kel::testing {
namespace {

using platform::input;

constexpr auto byName = [](const auto& info) { return std::string(info.param.name); };

bool contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

class FileNamesScenario : public MemoryObjectScenario {
 protected:
  // The names in the test's folder.
  std::set<std::string> entries() const { return folderEntries(folder); }
  static std::string contentOf(const std::string& path) { return fileBytes(path); }
};

// The memory writers as the object's pop-up menu reaches them.
struct MemoryWriter {
  const char* name;
  const char* item;        // in the memory's pop-up menu
  const char* code;        // of the writer's refusal
  const char* startsWith;  // what the written file starts with
  std::int16_t* ok;        // the writer's outcome flag
};
const MemoryWriter kMemoryWriters[] = {
    {"Export", "mnu_PM_Object_SpMemoryExport",
     "Message=410:", "!------------------------------\r\n", &globExportMemoryOK},
    {"Template", "mnu_PM_Object_SpMemoryTemplate",
     "Message=408:", "!----------------------------------------\r\n", &globMemoryTemplateOK},
};

// Lifts a limit on the size of the files this process writes while it lives: a write past it
// fails with EFBIG, as one onto a full disk fails with ENOSPC.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    struct rlimit small = saved_;
    small.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  struct rlimit saved_ {};
  void (*handler_)(int);
};

// ---------------------------------------------------------------------------------------------
// Names outside ASCII.

struct NameCase {
  const char* name;
  const char* folder;  // below the test's folder ("" for none)
  const char* file;    // as typed, without extension (UTF-8)
  const char* shown;   // the file's name as the windows show it (Latin-1)
};

const NameCase kNameCases[] = {
    {"Accented", "", "my circuit \u00fc", "my circuit \xFC"},
    {"Chinese", "", "\u96fb\u8def", "??"},
    {"AccentedFolder", "Schaltpl\u00e4ne", "adder", "adder"},
};

class NonAsciiNames : public FileNamesScenario, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NonAsciiNames, SaveListReopenExportAndImport) {
  const NameCase& c = GetParam();
  const std::string dir = (folder / c.folder).string();
  std::filesystem::create_directories(dir);
  const std::string shownDir = shownFileName(dir);
  const std::string project = dir + "/" + c.file + ".tln";
  const std::string content = dir + "/" + c.file + ".mem";

  const std::int32_t memory = placeMemory();
  setWord(memory, "0010", "ABCD");
  backend->answerNextFileDialog(content);
  pick("mnu_PM_Object_SpMemoryExport");
  EXPECT_EQ(globExportMemoryOK, -1);
  setWord(memory, "0010", "0000");
  backend->answerNextFileDialog(content);
  pick("mnu_PM_Object_SpMemoryImport");
  EXPECT_EQ(globImportMemoryOK, -1);
  EXPECT_EQ(word(memory, "0010"), "ABCD");

  backend->answerNextFileDialog(project);
  frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
  ASSERT_EQ(globSaveProjectOK, -1);
  EXPECT_EQ(globProjectFileName, project);
  EXPECT_EQ(frmMDI->mnu_Window_FileName.caption(), shownDir + "/" + c.shown + ".tln");

  // The dialogs list both files under their own filters.
  const auto projects = platform::fileDialogListing(dir, globFileFilterProject, 3);
  const auto memories = platform::fileDialogListing(dir, globFileFilterMemory, 3);
  EXPECT_TRUE(contains(projects, std::string(c.file) + ".tln"));
  EXPECT_TRUE(contains(memories, std::string(c.file) + ".mem"));
  if (*c.folder) {
    EXPECT_TRUE(
        contains(platform::fileDialogListing(folder.string(), globFileFilterProject, 3), c.folder));
  }

  // Opened again: the project holds the memory as saved, the name shown as before.
  setWord(memory, "0010", "0000");
  backend->answerNextBox(platform::kAnsNo);  // the save question of the changed project
  backend->answerNextFileDialog(project);
  frmMDI->mnu_File_OpenProject.raiseMenuClick();
  ASSERT_EQ(globOpenProjectOK, -1);
  waitForAlert();
  EXPECT_EQ(globProjectFileName, project);
  EXPECT_EQ(word(1, "0010"), "ABCD");

  // The save question names the file as the windows show it.
  globProjectChanged = -1;
  backend->clearBoxes();
  backend->answerNextBox(platform::kAnsCancel);
  frmMDI->mnu_File_NewProject.raiseMenuClick();
  ASSERT_FALSE(backend->boxes().empty());
  EXPECT_NE(backend->boxes().front().text.find("'" + shownDir + "/" + c.shown + ".tln' ?"),
            std::string::npos)
      << backend->boxes().front().text;
}

INSTANTIATE_TEST_SUITE_P(Names, NonAsciiNames, ::testing::ValuesIn(kNameCases), byName);

// Two names that Latin-1 would both show as "??" are two files.
TEST_F(FileNamesScenario, TwoDifferentNamesAreTwoFiles) {
  const std::string first = (folder / "\u7535\u8def.tln").string();
  const std::string second = (folder / "\u8ba1\u7b97.tln").string();
  placeMemory();
  backend->answerNextFileDialog(first);
  frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
  placeMemory();
  backend->answerNextFileDialog(second);
  frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
  ASSERT_TRUE(std::filesystem::exists(first));
  ASSERT_TRUE(std::filesystem::exists(second));
  EXPECT_LT(std::filesystem::file_size(first), std::filesystem::file_size(second));
  EXPECT_EQ(platform::fileDialogListing(folder.string(), globFileFilterProject, 3),
            (std::vector<std::string>{"\u7535\u8def.tln", "\u8ba1\u7b97.tln"}));
}

// ---------------------------------------------------------------------------------------------
// Special files.

// A memory import from a FIFO without writer is refused at once, with the file named, and puts
// back the content and the changed flag; the FIFO is never opened for reading.
struct ImportGesture {
  const char* name;
  bool fromDumpDialog;
};
const ImportGesture kImportGestures[] = {{"ObjectMenu", false}, {"DumpDialog", true}};

class FifoImport : public FileNamesScenario, public ::testing::WithParamInterface<ImportGesture> {};

TEST_P(FifoImport, IsRefusedWithoutWaiting) {
  const std::int32_t memory = placeMemory();
  setWord(memory, "0010", "ABCD");
  globProjectChanged = 0;
  const std::string fifo = (folder / "x.mem").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  FifoReaderWatch watch(fifo);
  backend->answerNextFileDialog(fifo);
  if (GetParam().fromDumpDialog) {
    pick("mnu_PM_Object_SpMemoryDump");
    ASSERT_NE(frmDialog.ifLoaded(), nullptr);
    input().clickButton(frmDialog.ifLoaded()->cmdMemImpExp[0]);
  } else {
    pick("mnu_PM_Object_SpMemoryImport");
  }
  EXPECT_FALSE(watch.sawReader());
  EXPECT_EQ(globImportMemoryOK, 0);
  EXPECT_EQ(word(memory, "0010"), "ABCD");
  EXPECT_EQ(globProjectChanged, 0);
  EXPECT_TRUE(miscLogHas("'" + fifo + "': it is not a regular file.")) << globLogMisc;
}

INSTANTIATE_TEST_SUITE_P(Gestures, FifoImport, ::testing::ValuesIn(kImportGestures), byName);

// Save As onto a FIFO or into /proc: the refusal names the file and the system's reason, and
// the project keeps its name.
struct RefusedTarget {
  const char* name;
  bool fifo;  // a FIFO in the test's folder, else the path below
  const char* path;
  const char* reason;  // "" for any reason
};
const RefusedTarget kRefusedTargets[] = {
    {"Fifo", true, "pipe.tln", "it is not a regular file"},
    {"KernelFolder", false, "/proc/circuit.tln", ""},
};

class SaveAsRefused : public FileNamesScenario,
                      public ::testing::WithParamInterface<RefusedTarget> {};

TEST_P(SaveAsRefused, NamesTheFileAndTheReason) {
  const RefusedTarget& t = GetParam();
  const std::string target = t.fifo ? (folder / t.path).string() : t.path;
  if (t.fifo) {
    ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
  }
  FifoReaderWatch watch(t.fifo ? target : (folder / "unused").string());
  placeMemory();
  backend->answerNextFileDialog(target);
  frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
  EXPECT_EQ(globSaveProjectOK, 0);
  EXPECT_EQ(globProjectFileName, "");
  EXPECT_FALSE(watch.sawReader());
  const auto lines = miscLines();
  const auto refusal = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.find("'" + target + "'" + (*t.reason ? std::string(": ") + t.reason : ": ")) !=
           std::string::npos;
  });
  ASSERT_NE(refusal, lines.end()) << globLogMisc;
  EXPECT_NE(refusal->find("(Message=405:0.1)"), std::string::npos) << *refusal;
}

INSTANTIATE_TEST_SUITE_P(Targets, SaveAsRefused, ::testing::ValuesIn(kRefusedTargets), byName);

// ---------------------------------------------------------------------------------------------
// Long names: every name of up to 255 bytes saves, whatever the temporary beside it is called.

struct LongName {
  const char* name;
  std::string base;  // the name without its 4-byte extension
};

std::string repeated(const std::string& part, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}

const LongName kLongNames[] = {
    {"Cjk250", repeated("\u96fb", 82)},           // 82 three-byte characters: 250 bytes a name
    {"Ascii255", std::string(251, 'n')},          // the longest name: 255 bytes
    {"Mixed255", repeated("\u8def", 83) + "ab"},  // 255 bytes, a character at the end
};

class LongNames : public FileNamesScenario, public ::testing::WithParamInterface<LongName> {};

TEST_P(LongNames, SaveThroughEveryWriter) {
  const std::string base = GetParam().base;
  const std::string project = (folder / (base + ".tln")).string();
  const std::string content = (folder / (base + ".mem")).string();
  ASSERT_EQ(std::filesystem::path(project).filename().string().size(), base.size() + 4);

  // File > Save Project As..., then File > Save Project of a changed project.
  const std::int32_t memory = placeMemory();
  backend->answerNextFileDialog(project);
  frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
  ASSERT_EQ(globSaveProjectOK, -1) << globLogMisc;
  EXPECT_EQ(globProjectFileName, project);
  const std::string saved = contentOf(project);
  placeMemory();
  frmMDI->mnu_File_SaveProject.raiseMenuClick();
  ASSERT_EQ(globSaveProjectOK, -1) << globLogMisc;
  const std::string resaved = contentOf(project);
  EXPECT_GT(resaved.size(), saved.size());

  // A save that fails part way keeps the file as it was.
  placeMemory();
  {
    FileSizeLimit limit(1000);
    frmMDI->mnu_File_SaveProject.raiseMenuClick();
  }
  EXPECT_EQ(globSaveProjectOK, 0);
  EXPECT_EQ(contentOf(project), resaved);
  waitForAlert();

  // The memory's content exported, then the template over it.
  setWord(memory, "0010", "ABCD");
  for (const MemoryWriter& writer : kMemoryWriters) {
    SCOPED_TRACE(writer.name);
    *writer.ok = 0;
    backend->answerNextFileDialog(content);
    pick(writer.item);
    EXPECT_EQ(*writer.ok, -1) << globLogMisc;
    EXPECT_EQ(contentOf(content).rfind(writer.startsWith, 0), 0u);
  }
  EXPECT_EQ(entries(), (std::set<std::string>{base + ".tln", base + ".mem"}));
}

INSTANTIATE_TEST_SUITE_P(Names, LongNames, ::testing::ValuesIn(kLongNames), byName);

// ---------------------------------------------------------------------------------------------
// The memory writers' refusals: each names the file and the system's reason, and leaves what
// was there as it was.

// Onto a FIFO, or a link to one: refused as Save As refuses it; the FIFO stays and is never
// opened.
struct SpecialTarget {
  const char* name;
  const MemoryWriter* writer;
  bool throughLink;
};
const SpecialTarget kSpecialTargets[] = {
    {"ExportFifo", &kMemoryWriters[0], false},
    {"ExportLinkToFifo", &kMemoryWriters[0], true},
    {"TemplateFifo", &kMemoryWriters[1], false},
    {"TemplateLinkToFifo", &kMemoryWriters[1], true},
};

class MemoryWriterOntoFifo : public FileNamesScenario,
                             public ::testing::WithParamInterface<SpecialTarget> {};

TEST_P(MemoryWriterOntoFifo, IsRefusedAndTheFifoStays) {
  const SpecialTarget& t = GetParam();
  const std::string fifo = (folder / "pipe.mem").string();
  const std::string link = (folder / "link.mem").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  if (t.throughLink) std::filesystem::create_symlink("pipe.mem", link);
  const std::string target = t.throughLink ? link : fifo;
  FifoReaderWatch watch(fifo);
  placeMemory();
  backend->answerNextFileDialog(target);
  pick(t.writer->item);

  EXPECT_EQ(*t.writer->ok, 0);
  EXPECT_FALSE(watch.sawReader());
  EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(fifo)));
  EXPECT_EQ(std::filesystem::is_symlink(link), t.throughLink);
  EXPECT_EQ(entries().size(), t.throughLink ? 2u : 1u);
  EXPECT_TRUE(miscLogHas("'" + target + "': it is not a regular file. (" + t.writer->code + "0.1)"))
      << globLogMisc;
  EXPECT_FALSE(miscLogHas("completed")) << globLogMisc;
}

INSTANTIATE_TEST_SUITE_P(Targets, MemoryWriterOntoFifo, ::testing::ValuesIn(kSpecialTargets),
                         byName);

// A write that fails part way (here past a file-size limit, as onto a full disk) says why, and
// the previous file stays.
class MemoryWriterFails : public FileNamesScenario,
                          public ::testing::WithParamInterface<MemoryWriter> {};

TEST_P(MemoryWriterFails, NamesTheFileAndTheSystemsReason) {
  const MemoryWriter& writer = GetParam();
  const std::string target = (folder / "full.mem").string();
  writeFile("full.mem", "previous");
  const std::int32_t memory = placeMemory();
  for (int i = 0; i < 64; ++i) setWord(memory, fn_Math_DecToHex4_OnlyForMemory(i), "ABCD");
  backend->answerNextFileDialog(target);
  {
    FileSizeLimit limit(100);
    pick(writer.item);
  }
  EXPECT_EQ(*writer.ok, 0);
  EXPECT_TRUE(
      miscLogHas("'" + target + "': " + std::strerror(EFBIG) + ". (" + writer.code + "0.2)"))
      << globLogMisc;
  EXPECT_EQ(contentOf(target), "previous");
  EXPECT_EQ(entries(), std::set<std::string>{"full.mem"});
}

INSTANTIATE_TEST_SUITE_P(Writers, MemoryWriterFails, ::testing::ValuesIn(kMemoryWriters), byName);

// From now on every read of a descriptor above 2 in this process fails with EIO, as on a disk
// with a bad sector; false where the system does not let a process filter its own calls.
bool failEveryRead() {
#if defined(__x86_64__) || defined(__aarch64__)
#if defined(__x86_64__)
  constexpr std::uint32_t kArch = AUDIT_ARCH_X86_64;
#else
  constexpr std::uint32_t kArch = AUDIT_ARCH_AARCH64;
#endif
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_read, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
      BPF_JUMP(BPF_JMP | BPF_JGT | BPF_K, 2, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EIO & SECCOMP_RET_DATA)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &program) == 0;
#else
  return false;
#endif
}

// An import that cannot read its file names the file and the reason, and puts back the content:
// a kernel file, refused before a byte is read, and a file whose read fails (a disk error).
TEST_F(FileNamesScenario, ImportThatCannotReadNamesTheFileAndTheReason) {
  const std::int32_t memory = placeMemory();
  setWord(memory, "0010", "ABCD");
  backend->answerNextFileDialog("/proc/self/mem");
  pick("mnu_PM_Object_SpMemoryImport");
  EXPECT_EQ(globImportMemoryOK, 0);
  EXPECT_EQ(word(memory, "0010"), "ABCD");
  EXPECT_TRUE(miscLogHas("'/proc/self/mem': it is not a regular file. (Message=420:0.0)"))
      << globLogMisc;

  writeFile("disk.mem", "[MEM]=UpdateMem\r\n0010 1111\r\n");
  const std::string file = (folder / "disk.mem").string();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // 2: reads cannot be made to fail here; 1: a check failed; 0: as expected.
    if (!failEveryRead()) std::_Exit(2);
    backend->answerNextFileDialog(file);
    pick("mnu_PM_Object_SpMemoryImport");
    const bool refused =
        globImportMemoryOK == 0 && word(memory, "0010") == "ABCD" &&
        miscLogHas("'" + file + "': " + std::strerror(EIO) + ". (Message=420:0.0)");
    std::_Exit(refused ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "reads cannot be made to fail here";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// The dialogs never list a special file.
TEST_F(FileNamesScenario, ListingLeavesOutSpecialFiles) {
  ASSERT_EQ(::mkfifo((folder / "pipe.tln").c_str(), 0600), 0);
  std::ofstream(folder / "plain.tln") << "x";
  std::filesystem::create_directories(folder / "sub");
  EXPECT_EQ(platform::fileDialogListing(folder.string(), globFileFilterProject, 3),
            (std::vector<std::string>{"sub", "plain.tln"}));
  EXPECT_EQ(platform::entryKind((folder / "pipe.tln").string()), platform::EntryKind::kSpecial);
}

}  // namespace
}  // namespace kel::testing
