// The project file reader: round trips record for record, the version and control-line rules,
// the older form, missing files, and damaged files refused at their line with an empty new
// project left behind; the file read a block at a time as its text in memory.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/project_fixture.h"
#include "files/project_format.h"
#include "simulation/clock_tick.h"
#include "simulation/state_transfer.h"

namespace kel::testing {
namespace {

using Lines = std::vector<std::string>;

Lines splitLines(const std::string& text) {
  Lines lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::string joinLines(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Sets field `field` (from 1) of the Counters line; with a negative field keeps only the first
// -field fields.
void setCounter(Lines& lines, int field, const std::string& value) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  const std::string& line = lines[4];
  while (true) {
    const std::size_t bar = line.find('|', start);
    fields.push_back(line.substr(start, bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  if (field < 0) {
    fields.resize(static_cast<std::size_t>(-field));
  } else {
    fields[static_cast<std::size_t>(field - 1)] = value;
  }
  std::string joined;
  for (std::size_t i = 0; i < fields.size(); ++i) joined += (i ? "|" : "") + fields[i];
  lines[4] = joined;
}

// Index (from 0) of the first record line after the section whose header starts with `header`.
std::size_t firstRecord(const Lines& lines, const std::string& header) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind("[" + header, 0) == 0) return i + 2;
  ADD_FAILURE() << header;
  return 0;
}

class ProjectReaderTest : public ProjectFileTest {
 protected:
  // Reads `text` as the Open command would.
  void open(const std::string& text) {
    writeFileBytes(path("in.tln"), text);
    globOpenProjectOK = -1;
    backend->clearBoxes();
    ImEx_ImportProject(path("in.tln"), "NonStartUp");
  }

  void expectEmptyNewProject() {
    EXPECT_EQ(T_SysClock_cur, 1);
    EXPECT_EQ(T_Clock_cur, 1);
    EXPECT_EQ(T_Module_cur, 1);
    EXPECT_EQ(T_Screen_cur, 1);
    EXPECT_EQ(T_Module[1].Naziv, "Main Module");
    for (std::int32_t count :
         {T_Object_cur, T_Signal_cur, T_Line_cur, T_LineSS_cur, Ti_ScrObj_cur, Ti_ObjSig_cur,
          T_SpSM_cur, T_LabelGP_cur, T_Trigg_cur, T_TriggClk_cur})
      EXPECT_EQ(count, 0);
    EXPECT_EQ(T_SpMemory_cur, 0);
    EXPECT_EQ(T_SigGraph_Sig_cur, 0);
  }
};

TEST_F(ProjectReaderTest, FullDesignRoundTripsRecordForRecord) {
  buildFullDesign();
  const std::string first = saveAs("a.tln");
  const std::vector<std::string> saved = savedRecords();
  // A module and a screen whose parent follows them in the file.
  ASSERT_EQ(T_Module[2].ID_T_Module, 3);
  ASSERT_EQ(T_Screen[2].ID_T_Scr, 3);

  resetProjectFileState();
  globOpenProjectOK = -1;
  ImEx_ImportProject(path("a.tln"), "NonStartUp");
  ASSERT_EQ(globImportProjectOK, -1) << (backend->boxes().empty() ? "" : backend->boxes()[0].text);
  EXPECT_EQ(globOpenProjectOK, -1);
  EXPECT_EQ(savedRecords(), saved);
  EXPECT_EQ(Module_ID_show, 1);
  EXPECT_EQ(Screen_ID_show, 1);
  EXPECT_EQ(saveAs("b.tln"), first);
}

TEST_F(ProjectReaderTest, NewProjectRoundTripsAndClockReferencesFollowSystemClockOne) {
  const Lines lines = splitLines(saveAs("new.tln"));
  Lines changed = lines;
  changed[12] = "1|Main Clock|7";  // the clock's system-clock field does not matter
  changed[4] = "1|1|25|9|1|1|4|1|4|0|0|0|0|0|0|0|0|0|0|0|0|0";
  open(joinLines(changed));
  ASSERT_EQ(globImportProjectOK, -1);
  EXPECT_EQ(T_Clock[1].ID_T_SysClock, 1);
  EXPECT_EQ(SysClock_NumOfClk, 25);
  EXPECT_EQ(globTclkLatest, 9);
  EXPECT_EQ(Module_ID_show, 1);
  EXPECT_EQ(saveAs("again.tln"),
            joinLines(lines).replace(joinLines(lines).find("1|1|0|0|"), 8, "1|1|25|0|"));
}

struct ControlLineCase {
  const char* line;
  bool accepted;
  const char* warning;  // in the editor log when refused
};

TEST_F(ProjectReaderTest, ControlLineAndVersionRules) {
  globProgramVersion = "1.0.0";
  buildFullDesign();
  const Lines lines = splitLines(saveAs("a.tln"));
  const ControlLineCase cases[] = {
      {"! Control Line A: Kelvatra File Type Indicator = 010      ! x", true, ""},
      {"!ControlLineA:KelvatraFileTypeIndicator=002", true, ""},
      {"! Control Line A: Kelvatra File Type Indicator = 004      ! x", false,
       "You are trying to open TLN file created with newer version of Kelvatra."},
      {"! Control Line A: Kelvatra File Type Indicator 003", false,
       "There are some problems with TLN file Control Line(s)."},
  };
  for (const ControlLineCase& c : cases) {
    buildFullDesign();
    Lines changed = lines;
    changed[0] = c.line;
    globLogEdit.clear();
    open(joinLines(changed));
    if (c.accepted) {
      EXPECT_EQ(globImportProjectOK, -1) << c.line;
      EXPECT_EQ(T_Object_cur, 3) << c.line;
    } else {
      EXPECT_EQ(globImportProjectOK, 0) << c.line;
      EXPECT_EQ(globOpenProjectOK, 0) << c.line;
      EXPECT_NE(globLogEdit.find(c.warning), std::string::npos) << globLogEdit;
      expectEmptyNewProject();
    }
  }
  // Without any control line the file is read as the older form.
  Lines withoutControlLine(lines.begin() + 1, lines.end());
  open(joinLines(withoutControlLine));
  EXPECT_EQ(globImportProjectOK, -1);
  EXPECT_EQ(T_Signal_cur, 6);
}

TEST_F(ProjectReaderTest, OlderFormWithEighteenCountersHasNoTriggersOrGraphLists) {
  buildFullDesign();
  Lines lines = splitLines(saveAs("a.tln"));
  setCounter(lines, -18, "");
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(firstRecord(lines, "T_Trigg(")) - 3,
              lines.end());
  open(joinLines(lines));
  ASSERT_EQ(globImportProjectOK, -1);
  EXPECT_EQ(T_LabelGP_cur, 1);
  EXPECT_EQ(T_Trigg_cur, 0);
  EXPECT_EQ(T_TriggClk_cur, 0);
  EXPECT_EQ(T_SigGraph_Sig_cur, 0);
}

TEST_F(ProjectReaderTest, MemoryWithoutObjectsIsDroppedAndContentComesBack) {
  buildFullDesign();
  ASSERT_TRUE(T_SpMemory_Insert(8, 8, "", 0, "", ""));  // lists no object
  Lines lines = splitLines(saveAs("a.tln"));
  EXPECT_EQ(T_SpMemory_cur, 1);  // the save's own clean-up already removed it
  // Put an orphan memory back into the file by hand.
  const std::size_t memory = firstRecord(lines, "T_SpMemory.");
  Lines orphan(lines.begin() + static_cast<std::ptrdiff_t>(memory),
               lines.begin() + static_cast<std::ptrdiff_t>(memory) + 65);
  orphan[0] = "8|8|0|0";
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(memory) + 65, orphan.begin(),
               orphan.end());
  setCounter(lines, 16, "2");
  open(joinLines(lines));
  ASSERT_EQ(globImportProjectOK, -1) << backend->boxes()[0].text;
  EXPECT_EQ(T_SpMemory_cur, 1);
  const MemoryContainer& content = T_SpMemory[1].SpMemoryConteiner;
  EXPECT_EQ(content.TekuceStanje[1], std::string(124, '0') + "BEEF");
  EXPECT_EQ(content.PocetnoStanje[2048], "1" + std::string(127, 'F'));
  EXPECT_EQ(content.TekuceStanje[2], "");
}

TEST_F(ProjectReaderTest, MissingFiles) {
  buildFullDesign();
  ImEx_ImportProject(path("none.tln"), "NonStartUp");
  EXPECT_EQ(globImportProjectOK, 0);
  ASSERT_EQ(backend->boxes().size(), 1u);
  EXPECT_EQ(backend->boxes()[0].text,
            "Import Project File was not Found while executing 'ImEx_ImportProject' procedure.");
  EXPECT_EQ(T_Object_cur, 4);  // the current project is untouched

  backend->clearBoxes();
  ImEx_ImportProject(path("none.tln"), "StartUp");
  EXPECT_EQ(globImportProjectOK, 0);
  EXPECT_TRUE(backend->boxes().empty());
  expectEmptyNewProject();
}

// A damaged file: what to do to the lines of a saved full design, and the line (from 1) that the
// refusal must name (0: the line after the last one).
struct DamageCase {
  const char* name;
  std::function<void(Lines&)> damage;
  std::function<std::size_t(const Lines&)> line;
};

TEST_F(ProjectReaderTest, DamagedFilesAreRefusedAtTheirLine) {
  buildFullDesign();
  const Lines lines = splitLines(saveAs("a.tln"));
  auto at = [](const char* header, std::size_t offset) {
    return [=](const Lines& l) { return firstRecord(l, header) + offset + 1; };
  };
  auto set = [](const char* header, std::size_t offset, std::string text) {
    return [=](Lines& l) { l[firstRecord(l, header) + offset] = text; };
  };
  auto cutAfter = [](const char* header, std::size_t offset) {
    return [=](Lines& l) { l.resize(firstRecord(l, header) + offset); };
  };
  auto end = [](const Lines& l) { return l.size() + 1; };
  const DamageCase cases[] = {
      {"cut in the modules", cutAfter("T_Module(", 2), end},
      {"cut in the signals", cutAfter("T_Signal(", 1), end},
      {"cut in a memory", cutAfter("T_SpMemory.", 30), end},
      {"cut before the graph lists", cutAfter("T_SigGraph_SigIDX(", 0), end},
      {"counters of 20 fields", [](Lines& l) { setCounter(l, -20, ""); },
       [](const Lines&) { return std::size_t{5}; }},
      {"object type 0", set("T_Object(", 0, "G1|1|0|1|3|01|1|X|0|1|0|gate|000|True"),
       at("T_Object(", 0)},
      {"object field not a number", set("T_Object(", 0, "G1|1|106|x|3|01|1|X|0|1|0|gate|000|True"),
       at("T_Object(", 0)},
      {"16-bit field too large", set("T_Screen(", 0, "Main Module Form|0|1|70000|0|0"),
       at("T_Screen(", 0)},
      {"too few fields", set("Ti_ObjSig(", 1, "1|2"), at("Ti_ObjSig(", 1)},
      {"signal driven by a missing object",
       set("T_Signal(", 0, "a|a||1|1|99|3|0|0|0|1|INa||||||7|0|0|True|"), at("T_Signal(", 0)},
      {"line on a missing screen", set("T_Line(", 0, "O|V|1|0|3|0|2|10|20|1|1,2,|0|9|0"),
       at("T_Line(", 0)},
      {"link to a missing signal", set("Ti_ObjSig(", 0, "1|1|77"), at("Ti_ObjSig(", 0)},
      {"memory content garbage", set("T_SpMemory.", 5, "#5/Z"), at("T_SpMemory.", 5)},
      {"module parents loop", set("T_Module(", 0, "Main Module|2|1|1|1|Symbol|0|100|"),
       at("T_Module(", 0)},
      {"trigger on a missing signal", set("T_Trigg(", 0, "0|81|0|1F"), at("T_Trigg(", 0)},
      {"graph list names a missing signal", set("T_SigGraph_SigIDX(", 0, "2|99"),
       at("T_SigGraph_SigIDX(", 0)},
      {"clone of a missing signal",
       set("T_Signal(", 3, "cl|cl|orig~x|4|5|-1|-1|0|2|0|0||50,7,4|1,2|0,0,0,0||0|0|0|False|"),
       at("T_Signal(", 3)},
      {"section opening missing", [](Lines& l) { l[5] = "T_SysClock"; },
       [](const Lines&) { return std::size_t{6}; }},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    Lines damaged = lines;
    c.damage(damaged);
    const std::size_t expectedLine = c.line(damaged);
    open(joinLines(damaged));
    EXPECT_EQ(globImportProjectOK, 0);
    EXPECT_EQ(globOpenProjectOK, 0);
    ASSERT_EQ(backend->boxes().size(), 1u);
    const std::string& text = backend->boxes()[0].text;
    EXPECT_NE(text.find("Line " + std::to_string(expectedLine) + ":"), std::string::npos) << text;
    EXPECT_EQ(backend->boxes()[0].style & platform::kIconCritical, platform::kIconCritical);
    expectEmptyNewProject();
  }
}

// One field of one record of the saved full design set to a value the program never writes: the
// file is refused at that record's line (or at the line of the record the value contradicts)
// with a reason that names what is wrong. Files edited by hand, damaged or written by another
// tool used to open and then end the program, damage a memory or show values of the wrong width.
struct FieldCase {
  const char* name;
  const char* header;  // the section of the changed record
  std::size_t record;  // its position in the section, from 0
  std::size_t field;   // the changed field, from 1
  const char* value;
  const char* refusedHeader;  // the section whose record the refusal names
  std::size_t refusedRecord;
  const char* reason;  // part of the refusal
};

TEST_F(ProjectReaderTest, FieldsTheProgramNeverWritesAreRefusedAtTheirLine) {
  buildFullDesign();
  const Lines lines = splitLines(saveAs("a.tln"));
  // Records of the saved design: objects G1 (an AND of one-bit lines), Sub, M1 (a 16-bit
  // memory); signals a (input of G1), y (output of G1), bus (8 bits), cl (bits 7..4 of bus), pc.
  const FieldCase cases[] = {
      {"width of a gate beyond 32", "T_Object(", 0, 11, "33", "T_Object(", 0, "field 11"},
      {"width of a gate without its state", "T_Object(", 0, 11, "17", "T_Object(", 0, "field 7"},
      {"memory width of no lane", "T_Object(", 2, 11, "32767", "T_Object(", 2, "field 11"},
      {"memory narrowed without its record", "T_Object(", 2, 11, "8", "T_Object(", 2, "field 7"},
      {"output state of a letter", "T_Object(", 0, 7, "G", "T_Object(", 0, "field 7"},
      {"output state empty", "T_Object(", 0, 7, "", "T_Object(", 0, "field 7"},
      {"output state in lower case", "T_Object(", 2, 7, "beef", "T_Object(", 2, "field 7"},
      {"inversion marks of another kind", "T_Object(", 0, 13, "0x0", "T_Object(", 0, "field 13"},
      {"driving connector beyond its object", "T_Signal(", 1, 7, "9", "T_Signal(", 1,
       "field 7 names no connector of object 1"},
      {"signal width 0", "T_Signal(", 2, 4, "0", "T_Signal(", 2, "field 4"},
      {"signal width 33", "T_Signal(", 2, 4, "33", "T_Signal(", 2, "field 4"},
      {"driven signal wider than its output", "T_Signal(", 1, 4, "4", "T_Signal(", 1,
       "driving connector 1"},
      {"input signal wider than its connector", "T_Signal(", 0, 4, "4", "Ti_ObjSig(", 0,
       "its connector 1"},
      {"value of another width", "T_Signal(", 2, 5, "5", "T_Signal(", 2, "field 5"},
      {"value of no hexadecimal digits", "T_Signal(", 2, 5, "GG", "T_Signal(", 2, "field 5"},
      {"value of two letters", "T_Signal(", 0, 5, "ZZ", "T_Signal(", 0, "field 5"},
      {"value empty", "T_Signal(", 0, 5, "", "T_Signal(", 0, "field 5"},
      {"value negative", "T_Signal(", 0, 5, "-1", "T_Signal(", 0, "field 5"},
      {"value beyond one bit", "T_Signal(", 0, 5, "2", "T_Signal(", 0, "field 5"},
      {"member of a signal that is no bus", "T_Signal(", 4, 10, "1", "T_Signal(", 4, "no BUS"},
      {"member of a bus of another width", "T_Signal(", 0, 10, "3", "T_Signal(", 0,
       "another width"},
      {"signal kind of no meaning", "T_Signal(", 0, 10, "-2", "T_Signal(", 0, "field 10"},
      {"clone of master -1", "T_Signal(", 3, 13, "-1", "T_Signal(", 3, "field 13"},
      {"clone range beyond its master", "T_Signal(", 3, 13, "3,9,6", "T_Signal(", 3, "field 13"},
      {"clone range of 255", "T_Signal(", 3, 13, "3,255,255", "T_Signal(", 3, "field 13"},
      {"clone range of another width", "T_Signal(", 3, 13, "3,3,5", "T_Signal(", 3, "field 13"},
      {"clone range without a master", "T_Signal(", 3, 13, "0,3,5", "T_Signal(", 3, "field 13"},
      {"clone and part-clone at once", "T_Signal(", 4, 13, "3,2,1", "T_Signal(", 4, "field 13"},
      {"part-clone range beyond its source", "T_Signal(", 4, 15, "1,1,2,1", "T_Signal(", 4,
       "field 15"},
      {"part-clone range missing", "T_Signal(", 4, 15, "1,1,1", "T_Signal(", 4, "field 15"},
      {"part-clone of another width", "T_Signal(", 4, 14, "1,3,2", "T_Signal(", 4, "field 15"},
      {"memory record of 2 bits", "T_SpMemory.", 0, 2, "2", "T_SpMemory.", 0, "memory of 16"},
      {"memory record of 16 bits with two lanes", "T_SpMemory.", 0, 3, "3,3", "T_SpMemory.", 0,
       "more objects"},
      {"memory record listing a gate", "T_SpMemory.", 0, 3, "1", "T_SpMemory.", 0, "no memory"},
      {"trigger value wider than its signal", "T_Trigg(", 0, 4, "1FF", "T_Trigg(", 0,
       "field 4 (the event value) is no value of 8 bits"},
      {"trigger value of fewer digits", "T_Trigg(", 0, 4, "F", "T_Trigg(", 0, "field 4"},
      {"trigger value in lower case", "T_Trigg(", 0, 4, "1f", "T_Trigg(", 0, "field 4"},
      {"value event without its value", "T_Trigg(", 0, 4, "", "T_Trigg(", 0, "field 4"},
  };
  auto fieldSet = [](Lines& l, const char* header, std::size_t record, std::size_t field,
                     const std::string& value) {
    std::string& line = l[firstRecord(l, header) + record];
    std::vector<std::string_view> fields;
    splitFields(line, fields);
    ASSERT_LE(field, fields.size());
    std::string changed;
    for (std::size_t k = 0; k < fields.size(); ++k)
      changed += std::string(k > 0 ? "|" : "") + std::string(k + 1 == field ? value : fields[k]);
    line = changed;
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    Lines damaged = lines;
    fieldSet(damaged, c.header, c.record, c.field, c.value);
    backend->clearBoxes();
    open(joinLines(damaged));
    EXPECT_EQ(globImportProjectOK, 0);
    ASSERT_EQ(backend->boxes().size(), 1u);
    const std::string& text = backend->boxes()[0].text;
    const std::size_t line = firstRecord(damaged, c.refusedHeader) + c.refusedRecord + 1;
    EXPECT_NE(text.find("Line " + std::to_string(line) + ":"), std::string::npos) << text;
    EXPECT_NE(text.find(c.reason), std::string::npos) << text;
    expectEmptyNewProject();
  }
}

// Values the engine reads as the program means them are not refused: a memory whose width field
// is 0 is a 16-bit memory, a clone may take its master's bits in reverse order.
TEST_F(ProjectReaderTest, ValuesWithAMeaningAreRead) {
  buildFullDesign();
  Lines lines = splitLines(saveAs("a.tln"));
  const std::size_t memoryObject = firstRecord(lines, "T_Object(") + 2;
  lines[memoryObject].replace(lines[memoryObject].find("|16|"), 4, "|0|");
  const std::size_t clone = firstRecord(lines, "T_Signal(") + 3;
  lines[clone].replace(lines[clone].find("|3,7,4|"), 7, "|3,4,7|");
  open(joinLines(lines));
  ASSERT_EQ(globImportProjectOK, -1) << (backend->boxes().empty() ? "" : backend->boxes()[0].text);
  EXPECT_EQ(T_Object[3].ExpandConn, 0);
  EXPECT_EQ(T_Signal[4].ClnLOd, 4);
  EXPECT_EQ(T_Signal[4].ClnLDo, 7);
}

}  // namespace
}  // namespace kel::testing

namespace kel::testing {
namespace {

// Lines read until the end or a refusal: the lines, then "refused at <line>: <reason>".
std::vector<std::string> readAll(ProjectFileInput& input) {
  std::vector<std::string> lines;
  try {
    while (!input.atEnd()) lines.emplace_back(input.readLine());
  } catch (const ProjectFileRefusal& refusal) {
    lines.push_back("refused at " + std::to_string(refusal.line) + ": " + refusal.reason);
  }
  return lines;
}

// A file is read a block at a time: lines that end at, across and after a block's end, line
// ends split between blocks and lines at and past the longest line read as they do from memory.
TEST(ProjectFileInputTest, AFileReadsAsTheSameTextInMemory) {
  constexpr std::size_t kBlock = std::size_t{1} << 16;
  const std::string a(kBlock - 1, 'a');
  const std::string longest(kLongestFileLine, 'L');
  const struct {
    const char* name;
    std::string text;
    std::size_t lines;  // read before the end or the refusal
  } kCases[] = {
      {"CrLfAcrossBlocks", a + "\r\nb\r\n", 2},
      {"CrAtBlockEnd", a + "\rb", 2},
      {"LfAtBlockEnd", a + "\nb\n", 2},
      {"LineOverTwoBlocks", a + a + "\r\nend", 2},
      {"NoFinalLineEnd", "x\r\ny", 2},
      {"EmptyLines", "\r\n\r\n\n\r", 4},
      {"TheLongestLine", "first\r\n" + longest + "\r\nlast", 3},
      {"TheLongestLineAtTheEnd", longest, 1},
      {"LongerThanTheLongest", "first\r\n" + longest + "L\r\nlast", 1},
  };
  const std::filesystem::path file = testFolder("kel-input-");
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    { std::ofstream(file, std::ios::binary) << c.text; }
    ProjectFileInput fromMemory = ProjectFileInput::over(c.text);
    int error = 0;
    const int fd = openRegularFile(file.string(), error);
    ASSERT_GE(fd, 0) << error;
    ProjectFileInput fromFile = ProjectFileInput::reading(fd);
    const std::vector<std::string> expected = readAll(fromMemory);
    EXPECT_EQ(readAll(fromFile), expected);
    EXPECT_EQ(expected.size() - (expected.back().rfind("refused", 0) == 0 ? 1 : 0), c.lines);
  }
  const std::string tooLong = "first\r\n" + longest + "L";
  ProjectFileInput input = ProjectFileInput::over(tooLong);
  const std::vector<std::string> refused = readAll(input);
  EXPECT_EQ(refused.back(),
            "refused at 2: the line is longer than 1048576 characters, the "
            "longest line a project file holds");
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace kel::testing
