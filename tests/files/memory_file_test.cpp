// The memory-content file: the template byte for byte, the export, every import rule and message
// (padding and cutting, ClearLoad and Update, duplicated [MEM] lines, clauses after [CONTENT],
// the unchanged template refused at its line 16), the import's failures, and the selection of the
// memory across the import's defragmentation.
#include "files/memory_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/compaction.h"
#include "core/defragmentation.h"
#include "core/messages.h"
#include "core/type_codes.h"
#include "simulation/defrag_cleanup.h"
#include "simulation/evaluation.h"
#include "simulation/memory_content.h"
#include "simulation/memory_eval.h"
#include "simulation/simulation_fixture.h"

namespace kel {
namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class MemoryFile : public testing::SimulationTest {
 protected:
  void SetUp() override {
    SimulationTest::SetUp();
    std::string pattern = ::testing::TempDir() + "memfileXXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern + "/";
  }
  void TearDown() override {
    std::system(("chmod -R u+w '" + dir_ + "' && rm -rf '" + dir_ + "'").c_str());
    SimulationTest::TearDown();
  }

  // Places a memory object of `width` with its own record and makes it current.
  std::int32_t placeCurrentMemory(std::int16_t width) {
    const std::int32_t object = placeObject(kTypeMemory, {}, width == 16 ? -1 : width);
    EXPECT_TRUE(T_SpMemory_Insert(16, width, std::to_string(object), 0, "", ""));
    Taster_SET_globSpMemoryIDX(object);
    return object;
  }
  std::string path(const std::string& name) const { return dir_ + name; }
  std::string writeLines(const std::vector<std::string>& lines,
                         const std::string& name = "in.mem") {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    std::ofstream(path(name), std::ios::binary) << text;
    return path(name);
  }
  void import(const std::vector<std::string>& lines) { ImEx_MemoryImport(writeLines(lines)); }
  static std::string word(const std::string& address, const std::string& state = kStateCurrent) {
    SpMemoryRead(address, state);
    return globSpMemoryWord;
  }
  static bool logged(const std::string& text) {
    return globLogMisc.find(text) != std::string::npos;
  }
  // The newest entry of the misc log.
  static std::string lastMisc() { return globLogMisc.substr(0, globLogMisc.find("\r\n")); }
  // The end of a message about line `line` of the file `name`, on a line of its own in the log.
  std::string atLine(int line, const std::string& code, const std::string& name = "in.mem") const {
    return "\r\n      '" + path(name) + "', line " + std::to_string(line) + ". (Message=" + code +
           ")";
  }

  std::string dir_;
};

// ---------------------------------------------------------------------------------------------
// Template and export.

TEST_F(MemoryFile, TemplateIsTheGoldenFileByteForByte) {
  const std::string target = path("t.mem");
  ImEx_MemoryTemplate(target);
  EXPECT_EQ(globMemoryTemplateOK, -1);
  EXPECT_EQ(globMemoryTemplateError, "");
  EXPECT_EQ(readFile(target),
            readFile(std::string(KEL_TEST_DATA_DIR) + "/Kelvatra_MemoryContentFileTemplate.mem"));
}

TEST_F(MemoryFile, FileThatCannotBeCreatedIsReported) {
  ImEx_MemoryTemplate(path("no-such-folder/t.mem"));
  EXPECT_EQ(globMemoryTemplateOK, 0);
  EXPECT_EQ(globMemoryTemplateError, "Open File");
  EXPECT_EQ(lastMisc(), "There is a problem with accessing the selected Path/File.");
  // The file is named with the system's reason on a line of its own.
  EXPECT_TRUE(logged("Path/File is in use or folder is protected.\r\n      '" +
                     path("no-such-folder/t.mem") +
                     "': No such file or directory. (Message=408:0.1)"))
      << globLogMisc;

  placeCurrentMemory(16);
  ImEx_MemoryExport(dir_);  // a folder
  EXPECT_EQ(globExportMemoryOK, 0);
  EXPECT_EQ(globExportMemoryError, "Open File");
  EXPECT_TRUE(logged("'" + dir_ + "': Is a directory. (Message=410:0.1)")) << globLogMisc;
}

TEST_F(MemoryFile, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  const std::string target = path("old.mem");
  std::ofstream(target) << "old content";
  // Files may grow to 100 bytes only: writing the template fails half way.
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  ImEx_MemoryTemplate(target);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(globMemoryTemplateOK, 0);
  EXPECT_EQ(globMemoryTemplateError, "Write File");
  EXPECT_TRUE(logged("(Message=408:0.2)"));
  EXPECT_EQ(readFile(target), "old content");
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

TEST_F(MemoryFile, ExportOfAnAllZeroMemoryIsTheHeaderOnly) {
  placeCurrentMemory(16);
  ImEx_MemoryExport(path("e.mem"));
  EXPECT_EQ(globExportMemoryOK, -1);
  EXPECT_EQ(readFile(path("e.mem")),
            "!------------------------------\r\n! Kelvatra Memory Content File \r\n"
            "!------------------------------\r\n[KelvatrA]=Asm\r\n[MEM]=ClearLoadMem\r\n"
            "[CONTENT]\r\n");
}

TEST_F(MemoryFile, ExportWritesTheLaneAndReadsBackExactly) {
  // Two 8-bit objects share one record; the export of lane 2 skips words whose lane is 0.
  const std::int32_t left = placeObject(kTypeMemory, {}, 8);
  const std::int32_t right = placeObject(kTypeMemory, {}, 8);
  ASSERT_TRUE(
      T_SpMemory_Insert(16, 8, std::to_string(left) + "," + std::to_string(right), 0, "", ""));
  const std::int16_t record = T_SpMemory_LastIDX;
  std::string row(128, '0');
  row.replace(0, 4, "AB00");    // 0000: lane 2 is 0
  row.replace(4, 4, "12FF");    // 0001
  row.replace(124, 4, "0007");  // 001F
  T_SpMemory[record].SpMemoryConteiner.TekuceStanje[1] = row;
  Taster_SET_globSpMemoryIDX(right);
  ImEx_MemoryExport(path("lane.mem"));
  const std::string text = readFile(path("lane.mem"));
  EXPECT_EQ(text.substr(text.find("[CONTENT]\r\n") + 11), "0001 00FF\r\n001F 0007\r\n");

  T_SpMemory[record].SpMemoryConteiner.TekuceStanje[1] = std::string(128, '5');
  ImEx_MemoryImport(path("lane.mem"));
  EXPECT_EQ(globImportMemoryOK, -1);
  Taster_SET_globSpMemoryIDX(right);
  EXPECT_EQ(word("0000"), "5500");  // lane 2 cleared, lane 1 kept
  EXPECT_EQ(word("0001"), "55FF");
  EXPECT_EQ(word("001F"), "5507");
  EXPECT_EQ(lastMisc(), "Memory module data import is done. (Message=420:9.9)");
}

// ---------------------------------------------------------------------------------------------
// Import rules.

TEST_F(MemoryFile, DataLineStoresInCurrentAndAtTimeZeroInStartingState) {
  placeCurrentMemory(16);
  import({"0100 3122   ! ldimm", "12345 6", "7 "});
  EXPECT_EQ(globImportMemoryOK, -1);
  EXPECT_EQ(word("0100"), "3122");
  EXPECT_EQ(word("0100", kStateInitial), "3122");
  EXPECT_EQ(word("2345"), "0006");  // address cut to its last 4, data padded
  EXPECT_EQ(word("0007"), "0000");  // a line ending with a blank has an empty data word

  SysClock_NumOfClk = 12;
  import({"0100 4444"});
  EXPECT_EQ(word("0100"), "4444");
  EXPECT_EQ(word("0100", kStateInitial), "0000");  // cleared, not reloaded after time 0
}

// A tab between the words separates them as a blank does (it was read as part of one word).
TEST_F(MemoryFile, TabSeparatesTheWordsOfALine) {
  placeCurrentMemory(16);
  import({"0100\t3122", "0200 \t 0042\t! note", "12345\t6"});
  EXPECT_EQ(globImportMemoryOK, -1);
  EXPECT_EQ(word("0100"), "3122");
  EXPECT_EQ(word("3122"), "0000");
  EXPECT_EQ(word("0200"), "0042");
  EXPECT_EQ(word("2345"), "0006");
}

TEST_F(MemoryFile, LoadModes) {
  struct Case {
    std::vector<std::string> lines;
    std::string kept;  // the word at 0200 after the import (it held 9999 before)
    std::string extraLog;
  };
  const std::vector<Case> cases = {
      {{"[MEM]=ClearLoadMem", "0100 0001"}, "0000", ""},
      {{"0100 0001"}, "0000", ""},  // no [MEM]: ClearLoad
      {{"  [ mem ] = updatemem   ! keep the rest", "0100 0001"}, "9999", ""},
      {{"[MEM]=ClearLoadMem", "[MEM]=UpdateMem", "0100 0001"},
       "9999",
       "Duplicated line: '[MEM]=UpdateMem'. The operation is NOT canceled." + atLine(2, "420:0.5")},
      {{"[MEM]=UpdateMem", "[mem]=clearloadmem", "0100 0001"},
       "0000",
       "Duplicated line: '[mem]=clearloadmem'. The operation is NOT canceled." +
           atLine(2, "420:0.4")},
      {{"[KelvatrA]=Version2", "[kelvatra]=asm", "[MEM]=UpdateMem", "0100 0001"}, "9999", ""},
  };
  placeCurrentMemory(16);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    resetMessageService();
    SpMemoryWrite("0200", "9999", kStateCurrent);
    import(cases[i].lines);
    EXPECT_EQ(globImportMemoryOK, -1) << i;
    EXPECT_EQ(word("0100"), "0001") << i;
    EXPECT_EQ(word("0200"), cases[i].kept) << i;
    if (!cases[i].extraLog.empty()) {
      EXPECT_TRUE(logged(cases[i].extraLog)) << i;
    }
  }
}

TEST_F(MemoryFile, WrongLinesStopWithTheirMessages) {
  struct Case {
    std::vector<std::string> lines;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"[CONTENT]", "0100 0001", "[MEM]=UpdateMem ! late"},
       "Bad file line after [CONTENT]: '[MEM]=UpdateMem ! late'. The operation is canceled." +
           atLine(3, "420:0.2")},
      {{"[CONTENT]", "[KelvatrA]=Asm"},
       "Bad file line after [CONTENT]: '[KelvatrA]=Asm'. The operation is canceled." +
           atLine(2, "420:0.2")},
      {{"[MEMORY]=All"},
       "Bad file line: '[MEMORY]=All'. The operation is canceled." + atLine(1, "420:0.9")},
      {{"\t01G0 1234!x"},
       "Bad HEX address value: '01G0'. The operation is canceled." + atLine(1, "420:1.1")},
      {{"0100 12x4!c"},
       "Bad HEX data value: '12x4!c'. The operation is canceled." + atLine(1, "420:1.2")},
  };
  for (const Case& c : cases) {
    resetMessageService();
    placeCurrentMemory(16);
    import(c.lines);
    EXPECT_EQ(globImportMemoryOK, 0) << c.message;
    EXPECT_EQ(lastMisc(), "Memory module data import is canceled. (Message=420:8.8)");
    EXPECT_TRUE(logged(c.message)) << globLogMisc;
    // The allowed lines precede the message, so the edit log's newest entry is their title.
    EXPECT_EQ(globLogEdit.substr(0, globLogEdit.find("\r\n")),
              "Available Memory Content lines are: ---------");
  }
}

TEST_F(MemoryFile, StoppedImportStillAppliesTheClearAndTheEarlierPairs) {
  placeCurrentMemory(16);
  SpMemoryWrite("0300", "7777", kStateCurrent);
  import({"0100 0001", "0101 zz"});
  EXPECT_EQ(globImportMemoryOK, 0);
  EXPECT_EQ(word("0100"), "0001");
  EXPECT_EQ(word("0300"), "0000");
}

TEST_F(MemoryFile, UnchangedTemplateStopsAtItsLine16) {
  placeCurrentMemory(16);
  SpMemoryWrite("0100", "ABCD", kStateCurrent);
  ImEx_MemoryTemplate(path("t.mem"));
  ImEx_MemoryImport(path("t.mem"));
  EXPECT_EQ(globImportMemoryOK, 0);
  EXPECT_TRUE(logged(std::string("Bad file line: '") + kMemoryTemplateLines[15] +
                     "'. The operation is canceled." + atLine(16, "420:0.9", "t.mem")));
  EXPECT_EQ(word("0100"), "0000");  // no load mode was set: the lane is cleared
}

TEST_F(MemoryFile, NarrowWidthsTakeTheirPartOfTheData) {
  struct Case {
    std::int16_t width, lane;
    std::string data, word;
  };
  const std::vector<Case> cases = {
      {4, 3, "1234", "0040"}, {1, 1, "0003", "8000"}, {1, 16, "0002", "0000"},
      {2, 8, "000B", "0003"}, {8, 2, "1234", "0034"}, {8, 1, "12", "1200"},
  };
  for (const Case& c : cases) {
    const std::int32_t object = placeObject(kTypeMemory, {}, c.width);
    std::string lanes;
    for (int k = 1; k <= 16 / c.width; ++k)
      lanes += (k > 1 ? "," : "") + (k == c.lane ? std::to_string(object) : std::string("0"));
    ASSERT_TRUE(T_SpMemory_Insert(16, c.width, lanes, 0, "", ""));
    Taster_SET_globSpMemoryIDX(object);
    import({"[MEM]=UpdateMem", "0042 " + c.data});
    EXPECT_EQ(globImportMemoryOK, -1);
    // Defragmentation packs memories of one width into shared records: compare this memory's
    // own lane.
    Taster_SET_globSpMemoryIDX(object);
    EXPECT_EQ(fn_HexWord_Unit(c.width, word("0042"), globSpMemoryLane),
              fn_HexWord_Unit(c.width, c.word, c.lane))
        << c.width << "/" << c.lane << " " << c.data;
  }
}

TEST_F(MemoryFile, NarrowClearLeavesOtherLanes) {
  const std::int32_t first = placeObject(kTypeMemory, {}, 4);
  const std::int32_t second = placeObject(kTypeMemory, {}, 4);
  ASSERT_TRUE(T_SpMemory_Insert(
      16, 4, std::to_string(first) + "," + std::to_string(second) + ",0,0", 0, "", ""));
  const std::int16_t record = T_SpMemory_LastIDX;
  for (auto* rows : {&T_SpMemory[record].SpMemoryConteiner.TekuceStanje,
                     &T_SpMemory[record].SpMemoryConteiner.PocetnoStanje,
                     &T_SpMemory[record].SpMemoryConteiner.Tcurr}) {
    (*rows)[7] = std::string(128, '6');
  }
  Taster_SET_globSpMemoryIDX(second);
  import({"0000 1"});
  for (const char* state : {kStateCurrent, kStateInitial, kStateTcurr}) {
    EXPECT_EQ(word("00C0", state), "6066") << state;  // row 7, lane 2 cleared
  }
  EXPECT_EQ(word("0000"), "0100");
}

TEST_F(MemoryFile, FailuresLeaveTheContentUntouched) {
  placeCurrentMemory(16);
  SpMemoryWrite("0100", "1234", kStateCurrent);

  ImEx_MemoryImport(path("missing.mem"));
  EXPECT_EQ(globImportMemoryOK, 0);
  // The file is named with the system's reason on a line of its own.
  EXPECT_EQ(globLogMisc.substr(0, globLogMisc.find("\r\n", globLogMisc.find("\r\n") + 2)),
            "There are some problems with Memory Content file. Check the file format and "
            "content. The operation is canceled.\r\n      '" +
                path("missing.mem") + "': No such file or directory. (Message=420:0.0)");
  EXPECT_EQ(word("0100"), "1234");
  resetMessageService();
  ImEx_MemoryImport(dir_);  // a folder reads as no file, not as an empty one
  EXPECT_EQ(globImportMemoryOK, 0);
  EXPECT_NE(globLogMisc.find("'" + dir_ + "': Is a directory. (Message=420:0.0)"),
            std::string::npos);
  EXPECT_EQ(word("0100"), "1234");

  // More than 65536 pairs: a failure after a duplicated [MEM] line reports that step.
  std::string text = "[MEM]=ClearLoadMem\r\n[MEM]=ClearLoadMem\r\n";
  for (int i = 0; i <= kMemImportMaxPairs; ++i) text += "1 1\n";
  std::ofstream(path("big.mem"), std::ios::binary) << text;
  ImEx_MemoryImport(path("big.mem"));
  EXPECT_EQ(globImportMemoryOK, 0);
  EXPECT_EQ(lastMisc(),
            "There are some problems with Memory Content file. Check the file format and "
            "content. The operation is canceled.");
  EXPECT_TRUE(logged("canceled." + atLine(kMemImportMaxPairs + 3, "420:0.4", "big.mem")))
      << globLogMisc.substr(0, 400);
  EXPECT_EQ(word("0100"), "1234");
  EXPECT_EQ(word("0001"), "0000");
}

TEST_F(MemoryFile, LineEndingsAndBlankLines) {
  placeCurrentMemory(16);
  SpMemoryWrite("0000", "5555", kStateCurrent);
  // LF and CR endings; a line of blanks and tabs is an empty line (it writes nothing at 0000).
  std::ofstream(path("mixed.mem"), std::ios::binary)
      << "[MEM]=UpdateMem\n0001 0011\r0002 0022\r\n \t \n\t\n0003 0033";
  ImEx_MemoryImport(path("mixed.mem"));
  EXPECT_EQ(globImportMemoryOK, -1);
  EXPECT_EQ(word("0000"), "5555");
  EXPECT_EQ(word("0001"), "0011");
  EXPECT_EQ(word("0002"), "0022");
  EXPECT_EQ(word("0003"), "0033");
}

TEST_F(MemoryFile, AllowedLinesInTheirOrder) {
  ImEx_MemoryAllowedLines("SVE");
  EXPECT_EQ(globLogEdit,
            "Available Memory Content lines are: ---------\r\n"
            "          [Kelvatra]=Asm                      ! Remark: every line that begins with "
            "'!' is remark.\r\n"
            "          [MEM]=ClearLoadMem  |  [MEM]=UpdateMem\r\n"
            "          [CONTENT]                              ! Remark: as beginning of memory "
            "content. The last line before memory content.\r\n"
            "          address   data                           ! Remark: one line for each "
            "memory location.\r\n"
            "----------------------------------------\r\n");
  resetMessageService();
  ImEx_MemoryAllowedLines("MEM");
  EXPECT_EQ(globLogEdit,
            "----------------------------------------\r\n"
            "          [MEM]=ClearLoadMem  |  [MEM]=UpdateMem\r\n"
            "----------------------------------------\r\n");
  EXPECT_EQ(globLogMisc, "");
}

TEST_F(MemoryFile, ImportFollowsTheMemoryAcrossDefragmentation) {
  // Two 8-bit memories in records of their own, with a freed object before them: the
  // defragmentation renumbers the objects and packs both lanes into one record.
  const std::int32_t gone = placeObject(kTypeMemory, {}, 8);
  const std::int32_t first = placeObject(kTypeMemory, {}, 8);
  const std::int32_t second = placeObject(kTypeMemory, {}, 8);
  ASSERT_TRUE(T_SpMemory_Insert(16, 8, std::to_string(first) + ",0", 0, "", ""));
  ASSERT_TRUE(T_SpMemory_Insert(16, 8, std::to_string(second) + ",0", 0, "", ""));
  ASSERT_TRUE(T_Object_Delete(gone));
  Taster_SET_globSpMemoryIDX(second);
  SpMemoryWrite("0010", "77", kStateCurrent);

  import({"[MEM]=UpdateMem", "0011 AB"});

  EXPECT_EQ(globImportMemoryOK, -1);
  const std::int32_t secondNow = second - 1;
  EXPECT_EQ(globSpMemoryObjectIDX, secondNow);
  Taster_SET_globSpMemoryIDX(secondNow);
  EXPECT_EQ(word("0010").substr(2 * (globSpMemoryLane - 1), 2), "77");
  EXPECT_EQ(word("0011").substr(2 * (globSpMemoryLane - 1), 2), "AB");
  Taster_SET_globSpMemoryIDX(first - 1);
  EXPECT_EQ(word("0011").substr(2 * (globSpMemoryLane - 1), 2), "00");
  EXPECT_EQ(T_Object[secondNow].Aux1, 0);  // the tracking mark is gone again
}

}  // namespace
}  // namespace kel
