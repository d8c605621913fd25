// The module import: a project file is first read whole into memory and every field and record
// reference checked against the file's own counts (ModuleFile); only a file that passes is
// appended to the tables, each reference displaced by the count of its table before the import.
// Should an insert still refuse a record, everything appended is taken back.
#include "files/module_import.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "core/compaction.h"
#include "core/errors.h"
#include "core/file_names.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/type_codes.h"
#include "design/defragment.h"
#include "files/project_checks.h"
#include "files/project_fields.h"
#include "files/project_format.h"
#include "files/project_reader.h"
#include "files/project_records.h"
#include "files/project_state.h"
#include "files/screen_room.h"
#include "platform/services.h"
#include "simulation/bus_links.h"
#include "simulation/bus_resolution.h"
#include "simulation/defrag_cleanup.h"
#include "simulation/memory_content.h"
#include "simulation/undefined_port_names.h"

namespace kel {
namespace {

// Spot IDs run from 1 to this number inclusive. freeSpotIdList sizes its table by it, and
// readSignals refuses a file that holds more positive spot IDs than this, since no project could
// serve them.
constexpr std::int32_t kSpotIdCount = 131072;

constexpr char kMsg430English[] =
    "There are more than ONE clock in Imported Module/SubModule.\r\n"
    "ALL clocks will be integrated in only ONE clock.";
constexpr char kMsg430Serbian[] =
    "U uvezenom modulu/podmodulu postoji vise od JEDNOG takta.\r\n"
    "SVI taktovi ce biti objedinjeni u samo JEDAN takt.";
constexpr char kMsg430Code[] = "Message=430:0.1";

// ---------------------------------------------------------------------------------------------
// The file as read: its records with the values of the file (before displacement).

// A memory record as read, with its 64 coded content lines.
struct FileMemory {
  // The content lines stay in their coded form: the parser expands a line just to check it, and
  // the appender hands the coded text on.
  std::unique_ptr<SpMemoryRecord> record;
  std::vector<std::string> content;
};

// References in these records count from 1 in the file's own sections, so record n sits at index n
// - 1. They are displaced when the appender builds the insert arguments; the file itself is passed
// to the appender as const and keeps its own numbers.
struct ModuleFile {
  std::vector<ClockRecord> clocks;
  std::vector<ModuleRecord> modules;  // ID_T_Module: the parent in the file, 0 for the first
  std::vector<ScreenRecord> screens;
  std::vector<ObjectRecord> objects;
  std::vector<SignalRecord> signals;
  std::vector<LineRecord> lines;
  std::vector<LineSSRecord> lineLabels;
  std::vector<ScrObjRecord> placements;
  std::vector<ObjSigRecord> links;
  std::vector<FileMemory> memories;
  std::vector<SpSMRecord> ports;
  std::vector<LabelGPRecord> labels;
  std::int32_t sysClocks = 0;
  std::int32_t triggers = 0;
  bool fullForm = false;
  // The lines of the first object, signal, line and link record (for the checks after appending).
  std::int32_t firstObjectLine = 0, firstSignalLine = 0, firstLineLine = 0, firstLinkLine = 0,
               firstMemoryLine = 0;
};

// The verdict of the control line, which has its own two warnings.
struct ControlLineRefused {
  std::string verdict;
};

using Fields = ProjectRecordFields;

// The members of a comma list of numbers that the parser has checked.
std::vector<std::int64_t> numbersOf(std::string_view list) {
  // Half the 64-bit range leaves room to add a table base to any accepted member without overflow.
  // The verdict of fn_FieldInteger is not looked at, so a list must have passed the parser's check
  // before it comes here.
  std::vector<std::string_view> members;
  splitCommaList(list, members);
  std::vector<std::int64_t> out;
  out.reserve(members.size());
  for (std::string_view member : members) {
    std::int64_t value = 0;
    fn_FieldInteger(member, INT64_MIN / 2, INT64_MAX / 2, value);
    out.push_back(value);
  }
  return out;
}

// The file's parent chains must end at a record without parent (record 1) and never loop.
void checkParentChain(const std::vector<std::int16_t>& parents, const char* section,
                      std::int32_t firstLine, std::int32_t linesPerRecord) {
  // Every parent from record 2 on must already be known to lie in 1..count, because it is used as
  // an index. A chain without a loop takes at most count - 1 steps to reach record 1, so more
  // steps than count prove a loop. With parents {0, 3, 2}, record 2 goes to 3, 2, 3, 2 and is
  // refused when steps reaches 4.
  const auto count = static_cast<std::int32_t>(parents.size());
  for (std::int32_t i = 2; i <= count; ++i) {
    std::int32_t at = i;
    for (std::int32_t steps = 0; at != 1; ++steps) {
      if (steps > count) {
        throw ProjectFileRefusal{
            firstLine + (i - 1) * linesPerRecord,
            std::string(section) + " record " + std::to_string(i) + ": its chain of parents loops"};
      }
      at = parents[static_cast<std::size_t>(at - 1)];
    }
  }
}

// Reads and checks the whole file; throws ProjectFileRefusal or ControlLineRefused.
class ModuleFileParser {
 public:
  ModuleFileParser(ProjectFileInput& input, std::int32_t currentLines)
      : in_(input), currentLines_(currentLines) {}

  // Sections are read in file order, and later checks lean on earlier ones. A reference to a
  // section still to come, such as a link named by an object, can be tested against its counter
  // alone; lines look into the objects, screens and modules already read, and ports into
  // placements and objects. A changed order would index vectors that are still empty.
  ModuleFile parse() {
    globImportSectionNo = 1;
    // This call takes no argument and leaves its verdict in globImportCheckResult. readModuleFile
    // has pointed globProjectFileInput at the input before parse() runs.
    ImEx_ImportProject_REM();
    globImportSectionNo = 0;
    if (globImportCheckResult != kCheckOK) throw ControlLineRefused{globImportCheckResult};
    readCounters();
    readSysClocks();
    readClocks();
    readModules();
    readScreens();
    readObjects();
    readSignals();
    readLines();
    readLineLabels();
    readPlacements();
    readLinks();
    readMemories();
    readPorts();
    readLabels();
    if (file_.fullForm) skipTriggerSections();
    refuseDataAfterLastSection(in_);
    // Moving the file out empties the parser, so one parser serves for one parse.
    return std::move(file_);
  }

 private:
  void opening() { openProjectSection(in_); }
  std::int64_t count(int field) const { return counters_[static_cast<std::size_t>(field)]; }

  // Reads the next record of `layout` (record i of its section) into a new element of `out`.
  template <class R>
  Fields next(const RecordLayout<R>& layout, std::int64_t i, std::vector<R>& out) {
    // The element is added before it is filled, and its reference ends with the next call, because
    // the vector may grow. The Fields returned belong to the same record and let the caller refuse
    // it by field number.
    out.emplace_back();
    return readProjectRecord(in_, layout, i, out.back());
  }

  void readCounters();
  void readSysClocks();
  void readClocks();
  void readModules();
  void readScreens();
  void readObjects();
  void readSignals();
  void readLines();
  void readLineLabels();
  void readPlacements();
  void readLinks();
  void readMemories();
  void readPorts();
  void readLabels();
  void skipTriggerSections();

  // The file's screen `screen` as a refusal names it (a record read already, whose module is one
  // of the file's).
  ScreenOfRecord screenOf(std::int32_t screen) const {
    // Both lookups index without a test: the caller must have checked the screen number with
    // requireInFile, and readScreens has checked the screen's module.
    const ScreenRecord& record = file_.screens[static_cast<std::size_t>(screen - 1)];
    return {screen, record.Naziv,
            file_.modules[static_cast<std::size_t>(record.ID_T_Module - 1)].Naziv};
  }

  ProjectFileInput& in_;
  std::int32_t currentLines_;         // live lines of the current project
  std::int32_t firstModuleLine_ = 0;  // the line of the file's first module record
  std::vector<std::int64_t> counters_;
  ModuleFile file_;
  ScreenRoom screenRoom_;  // the segments and objects of each of the file's screens so far
};

void ModuleFileParser::readCounters() {
  Fields r(in_, "Counters", 0, 0);
  // The counters are the yardstick for every later section: they set how many records are read and
  // how far a reference may reach.
  file_.fullForm = readProjectCounters(r, counters_);
  file_.sysClocks = static_cast<std::int32_t>(count(kCntSysClock));
  file_.triggers = static_cast<std::int32_t>(count(kCntTrigg));
}

// The system clocks belong to the project, not to a module: their lines are skipped.
void ModuleFileParser::readSysClocks() {
  opening();
  for (std::int32_t i = 1; i <= file_.sysClocks; ++i) in_.readLine();
}

void ModuleFileParser::readClocks() {
  opening();
  for (std::int64_t i = 1; i <= count(kCntClock); ++i) next(kClockLayout, i, file_.clocks);
}

void ModuleFileParser::readModules() {
  opening();
  const std::int64_t modules = count(kCntModule);
  // After the section is opened, the reader stands on the last line before the records, so the
  // first record begins one line further. The other sections that keep a first line derive it in
  // the same way.
  const std::int32_t firstLine = in_.lineNumber() + 1;
  firstModuleLine_ = firstLine;
  std::vector<std::int16_t> parents;
  for (std::int64_t i = 1; i <= modules; ++i) {
    const Fields r = next(kModuleLayout, i, file_.modules);
    ModuleRecord& m = file_.modules.back();
    // The file's main module is its first record; every other one hangs below another record.
    if (i == 1) {
      if (m.ID_T_Module != 0) r.fail("field 2: the first module is not the file's main module");
    } else {
      r.requireInFile(2, m.ID_T_Module, modules, "module");
      if (m.ID_T_Module == i) r.fail("field 2: the module is its own parent");
    }
    r.requireInFile(3, m.ID_T_Clock, count(kCntClock), "clock");
    // The list is made of groups of three whose middle member is a line number. In "5,12,0" the 12
    // must name a line, while 5 and 0 need only fit 32 bits.
    std::vector<std::string_view> members;
    splitCommaList(m.NonPortConn, members);
    if (members.size() % 3 != 0) r.fail("field 9 is no list of triples");
    // The main module's list is kept as it stands: its lines must exist once the file is in.
    const std::int64_t lineLimit = i == 1 ? currentLines_ + count(kCntLine) : count(kCntLine);
    for (std::size_t t = 0; t < members.size(); ++t) {
      std::int64_t value = 0;
      const bool isLine = t % 3 == 1;
      if (!fn_FieldInteger(members[t], isLine ? 1 : INT32_MIN, isLine ? lineLimit : INT32_MAX,
                           value)) {
        r.fail("field 9 is no list of connections to existing lines");
      }
    }
    parents.push_back(i == 1 ? std::int16_t{0} : m.ID_T_Module);
  }
  // A module record takes 4 lines in the file. The same 4 is used in readScreens to find the line
  // of a module, so the two must change together.
  checkParentChain(parents, "T_Module", firstLine, 4);
}

void ModuleFileParser::readScreens() {
  opening();
  const std::int64_t screens = count(kCntScreen);
  const std::int32_t firstLine = in_.lineNumber() + 1;
  std::vector<std::int16_t> parents;
  // Indexed by module number, with entry 0 unused. The test in the loop refuses a second screen
  // for a module and the pass after it refuses a module with none, so a file that passes has
  // exactly one screen per module.
  std::vector<bool> moduleScreens(static_cast<std::size_t>(count(kCntModule)) + 1, false);
  for (std::int64_t i = 1; i <= screens; ++i) {
    const Fields r = next(kScreenLayout, i, file_.screens);
    ScreenRecord& s = file_.screens.back();
    // The first screen goes below the shown screen, whatever its parent in the file.
    if (i > 1) {
      r.requireInFile(2, s.ID_T_Scr, screens, "screen");
      if (s.ID_T_Scr == i) r.fail("field 2: the screen is its own parent");
    } else {
      // Dropping the stored parent also keeps a stray value of the file out of the parents list;
      // the real parent is set in appendScreens.
      s.ID_T_Scr = 0;
    }
    r.requireInFile(3, s.ID_T_Module, count(kCntModule), "module");
    // A module is edited on one screen, which the hierarchy finds by the module.
    if (moduleScreens[static_cast<std::size_t>(s.ID_T_Module)]) {
      r.fail("field 3 names module " + std::to_string(s.ID_T_Module) +
             ", which has a screen already");
    }
    moduleScreens[static_cast<std::size_t>(s.ID_T_Module)] = true;
    parents.push_back(s.ID_T_Scr);
  }
  for (std::int64_t m = 1; m <= count(kCntModule); ++m) {
    if (!moduleScreens[static_cast<std::size_t>(m)]) {
      throw ProjectFileRefusal{
          firstModuleLine_ + static_cast<std::int32_t>(m - 1) * 4,
          "T_Module record " + std::to_string(m) + ": no screen belongs to it"};
    }
  }
  checkParentChain(parents, "T_Screen", firstLine, 1);
}

void ModuleFileParser::readObjects() {
  opening();
  // Kept for the check of the design after appending, which finds problems by record number and
  // must still name a line of the file.
  file_.firstObjectLine = in_.lineNumber() + 1;
  for (std::int64_t i = 1; i <= count(kCntObject); ++i) {
    const Fields r = next(kObjectLayout, i, file_.objects);
    const ObjectRecord& o = file_.objects.back();
    r.requireInFile(2, o.ID_T_Module, count(kCntModule), "module");
    // Component types are looked up in the program's own table, not in the file, so this reference
    // is tested for a live entry and is not displaced on append.
    if (!T_TypeObj.isLive(o.ID_T_TObj)) r.fail("field 3 names no component type");
    // Screen ports exist only while a module is edited; no saved project holds them.
    if (o.ID_T_TObj == kTypeScreenStartPort || o.ID_T_TObj == kTypeScreenEndPort) {
      r.fail("field 3 names a screen port object");
    }
    // For a sub-module, fields 4 and 5 are not checked as links, and appendObjects passes them on
    // unchanged to match. Grupa must fit both the module and the screen count, because one number
    // stands for a record in each.
    if (o.ID_T_TObj == kTypeSubModule) {
      // Grupa of a sub-module names its own module and the screen of the same number.
      r.requireInFile(9, o.Grupa, std::min(count(kCntModule), count(kCntScreen)), "sub-module");
    } else {
      r.optionalInFile(4, o.ID_Ti_ObjSig_UL_od, count(kCntObjSig), 0, "link");
      r.optionalInFile(5, o.ID_Ti_ObjSig_IZL_od, count(kCntObjSig), 0, "link");
    }
  }
}

void ModuleFileParser::readSignals() {
  opening();
  file_.firstSignalLine = in_.lineNumber() + 1;
  const std::int64_t signals = count(kCntSignal);
  // Counts the signals with a positive spot ID, since each of them will take one free ID of the
  // project.
  std::int64_t spotIds = 0;
  for (std::int64_t i = 1; i <= signals; ++i) {
    const Fields r = next(kSignalLayout, i, file_.signals);
    const SignalRecord& s = file_.signals.back();
    r.optionalInFile(6, s.ID_T_Obj_od, count(kCntObject), -1, "object");
    // The bus may stand before or after this signal in the section, so the test is against the
    // count. Zero and negative values name no record here and stay as they are on append.
    if (s.TipSignala > signals) r.fail("field 10 names a bus the file does not hold");
    if (s.locCloneSig < 0 || s.locCloneSig > signals) {
      r.fail("field 13 names a master the file does not hold");
    }
    // Each source signal needs two members in field 15: 3 sources call for at least 6.
    const std::size_t sources = r.refList(14, signals, false, "signal").size();
    if (sources > 0) {
      std::vector<std::string_view> members;
      splitCommaList(s.PartCloneLines, members);
      if (members.size() < 2 * sources) r.fail("field 15 lacks the bit ranges");
    }
    if (s.NPMConnSpotID > 0) ++spotIds;
    r.optionalInFile(18, s.LinkLineIDX, count(kCntLine), INT32_MIN, "line");
  }
  // More IDs than the whole range can never be served, not even by an empty project. Whether
  // enough of them are free in the current project is tested later, in importModuleFrom.
  if (spotIds > kSpotIdCount) {
    throw ProjectFileRefusal{in_.lineNumber(), "T_Signal: more connection spot IDs than exist"};
  }
}

void ModuleFileParser::readLines() {
  opening();
  file_.firstLineLine = in_.lineNumber() + 1;
  const std::int64_t objects = count(kCntObject);
  const std::int64_t signals = count(kCntSignal);
  for (std::int64_t i = 1; i <= count(kCntLine); ++i) {
    const Fields r = next(kLineLayout, i, file_.lines);
    const LineRecord& l = file_.lines.back();
    r.optionalInFile(3, l.OLV_od, objects, INT32_MIN, "object");
    r.optionalInFile(4, l.OLV_do, objects, INT32_MIN, "object");
    // At a sub-module the position names a port signal inside it.
    for (int end = 0; end < 2; ++end) {
      // The object number was checked against the file just above, so it can be used as an index
      // once it is positive. Positions at other ends are not signal numbers and are left out of
      // this test.
      const bool atObject = (end == 0 ? l.Tip_od : l.Tip_do) == "O";
      const std::int32_t object = end == 0 ? l.OLV_od : l.OLV_do;
      const std::int32_t position = end == 0 ? l.OLVpoz_od : l.OLVpoz_do;
      if (atObject && object > 0 &&
          file_.objects[static_cast<std::size_t>(object - 1)].ID_T_TObj == kTypeSubModule &&
          position > signals) {
        r.fail("an end names a port signal the file does not hold");
      }
    }
    r.optionalInFile(7, l.ID_T_Sig, signals, -1, "signal");
    // Must come before addLine below, because screenOf uses the screen number as an index.
    r.requireInFile(13, l.ID_T_Scr, count(kCntScreen), "screen");
    r.optionalInFile(14, l.ConnBUS, signals, 0, "signal");
    // Each screen of the file becomes a screen of the project as it stands.
    screenRoom_.addLine(r, screenOf(l.ID_T_Scr), l);
  }
}

void ModuleFileParser::readLineLabels() {
  opening();
  for (std::int64_t i = 1; i <= count(kCntLineSS); ++i) {
    const Fields r = next(kLineSSLayout, i, file_.lineLabels);
    r.requireInFile(1, file_.lineLabels.back().ID_T_Line, count(kCntLine), "line");
  }
}

void ModuleFileParser::readPlacements() {
  opening();
  // Indexed by object number, with entry 0 unused. The number has passed requireInFile before it
  // is looked up.
  std::vector<bool> placed(static_cast<std::size_t>(count(kCntObject)) + 1, false);
  for (std::int64_t i = 1; i <= count(kCntScrObj); ++i) {
    const Fields r = next(kScrObjLayout, i, file_.placements);
    const ScrObjRecord& p = file_.placements.back();
    r.requireInFile(1, p.ID_T_Scr, count(kCntScreen), "screen");
    r.requireInFile(2, p.ID_T_Obj, count(kCntObject), "object");
    // An object has one picture, on one screen.
    if (placed[static_cast<std::size_t>(p.ID_T_Obj)]) {
      r.fail("field 2 names object " + std::to_string(p.ID_T_Obj) + ", which is placed already");
    }
    placed[static_cast<std::size_t>(p.ID_T_Obj)] = true;
    screenRoom_.addPlacement(r, screenOf(p.ID_T_Scr));
  }
}

void ModuleFileParser::readLinks() {
  opening();
  file_.firstLinkLine = in_.lineNumber() + 1;
  for (std::int64_t i = 1; i <= count(kCntObjSig); ++i) {
    const Fields r = next(kObjSigLayout, i, file_.links);
    const ObjSigRecord& l = file_.links.back();
    r.requireInFile(1, l.ID_T_Obj, count(kCntObject), "object");
    r.optionalInFile(3, l.ID_T_Signal, count(kCntSignal), 0, "signal");
  }
}

void ModuleFileParser::readMemories() {
  // Two sections are opened back to back. Nothing is read between the calls, so the first gives no
  // record, and the memory records follow the second.
  opening();
  opening();
  file_.firstMemoryLine = in_.lineNumber() + 1;
  for (std::int64_t i = 1; i <= count(kCntSpMemory); ++i) {
    // The record is built on its own instead of through next(), because its content lines follow
    // it in the file and both must end up in one FileMemory.
    FileMemory m{std::make_unique<SpMemoryRecord>(), {}};
    const Fields r = readProjectRecord(in_, kSpMemoryLayout, i, *m.record);
    const SpMemoryRecord& record = *m.record;
    if (record.ADRlines < 1 || record.ADRlines > 16) {
      r.fail("field 1 is no address width from 1 to 16");
    }
    if (record.DATAlines != 1 && record.DATAlines != 2 && record.DATAlines != 4 &&
        record.DATAlines != 8 && record.DATAlines != 16) {
      r.fail("field 2 is no data width of 1, 2, 4, 8 or 16");
    }
    r.refList(3, count(kCntObject), true, "object");
    for (int j = 1; j <= kMemoryContentLines; ++j) {
      // The line is copied into a string of its own because it is kept until the append, long
      // after the reader has moved on.
      std::string coded(in_.readLine());
      const std::string digits = ShowC_SaveMemUnZip(coded);
      // The length is tested first; a wrong length skips the digit loop. The cast to unsigned char
      // is needed because isxdigit is undefined for negative values, which a plain char can hold
      // for bytes above 127.
      bool ok = digits.size() == static_cast<std::size_t>(kMemoryLineDigits);
      for (std::size_t c = 0; ok && c < digits.size(); ++c)
        ok = std::isxdigit(static_cast<unsigned char>(digits[c])) != 0;
      if (!ok) {
        throw ProjectFileRefusal{in_.lineNumber(), "T_SpMemory record " + std::to_string(i) +
                                                       ": content line " + std::to_string(j) +
                                                       " is not 8192 hexadecimal digits"};
      }
      m.content.push_back(std::move(coded));
    }
    file_.memories.push_back(std::move(m));
  }
}

void ModuleFileParser::readPorts() {
  opening();
  for (std::int64_t i = 1; i <= count(kCntSpSM); ++i) {
    const Fields r = next(kSpSMLayout, i, file_.ports);
    const SpSMRecord& p = file_.ports.back();
    // This check makes the next lookup valid: the port leads to a placement, and the placement to
    // an object that readPlacements has already checked. From there come the test for a sub-module
    // and the screen whose room the ports use up.
    r.requireInFile(1, p.ID_Ti_ScrObj, count(kCntScrObj), "placement");
    const ScrObjRecord& placement = file_.placements[static_cast<std::size_t>(p.ID_Ti_ScrObj - 1)];
    if (file_.objects[static_cast<std::size_t>(placement.ID_T_Obj - 1)].ID_T_TObj !=
        kTypeSubModule) {
      r.fail("field 1 names placement " + std::to_string(p.ID_Ti_ScrObj) +
             ", which is no sub-module's");
    }
    screenRoom_.addPorts(r, screenOf(placement.ID_T_Scr), p.BrInConn, p.BrOutConn);
    r.refList(6, count(kCntSignal), false, "signal");
  }
}

void ModuleFileParser::readLabels() {
  opening();
  for (std::int64_t i = 1; i <= count(kCntLabelGP); ++i) {
    const Fields r = next(kLabelGPLayout, i, file_.labels);
    r.requireInFile(1, file_.labels.back().ID_T_Scr, count(kCntScreen), "screen");
  }
}

// Triggers and the signal-graph lists belong to the project: skipped.
void ModuleFileParser::skipTriggerSections() {
  // Just the number of trigger lines matters here. Each of the three lists after them is a section
  // with one line.
  opening();
  for (std::int32_t i = 1; i <= file_.triggers; ++i) in_.readLine();
  for (int list = 0; list < 3; ++list) {
    opening();
    if (!in_.atEnd()) in_.readLine();  // the last empty list may lack its line
  }
}

// ---------------------------------------------------------------------------------------------
// Appending a checked file.

using Bases = ImportTableCounts;

// The values are matched to the members of ImportTableCounts by position, so their order must
// follow that type. Take them from compacted tables and before the first insert: file record n of
// a table then becomes record base + n.
Bases takeBases() {
  return {T_Clock_cur,  T_Module_cur,  T_Screen_cur,  T_Object_cur,   T_Signal_cur, T_Line_cur,
          T_LineSS_cur, Ti_ScrObj_cur, Ti_ObjSig_cur, T_SpMemory_cur, T_SpSM_cur,   T_LabelGP_cur};
}

// Frees every record above `base` of a table that has only been appended to since its compaction.
template <class Table>
void truncateTo(Table& table, std::int32_t base) {
  // With base 10 and cur 14, records 11 to 14 are reset to empty ones and cur drops to 10. The
  // loop needs the old cur, so cur is lowered after it. FreeCnt may be set to 0 because a
  // compacted table has no holes at or below the base.
  for (std::int32_t i = base + 1; i <= static_cast<std::int32_t>(table.cur); ++i)
    table[i] = typename Table::Record{};
  table.cur = static_cast<decltype(table.cur)>(base);
  table.FreeCnt = 0;
}

// A table that gains records during an import needs a line here and a count in takeBases; without
// them a refused import would leave its records behind.
void takeBack(const Bases& b) {
  truncateTo(T_Clock, b.clock);
  truncateTo(T_Module, b.module);
  truncateTo(T_Screen, b.screen);
  truncateTo(T_Object, b.object);
  truncateTo(T_Signal, b.signal);
  truncateTo(T_Line, b.line);
  truncateTo(T_LineSS, b.lineSS);
  truncateTo(Ti_ScrObj, b.scrObj);
  truncateTo(Ti_ObjSig, b.objSig);
  truncateTo(T_SpMemory, b.memory);
  truncateTo(T_SpSM, b.spSM);
  truncateTo(T_LabelGP, b.label);
}

}  // namespace

// The counts are enough to remove appended records, but not to undo changes to records that were
// there before. Signals and objects are therefore copied whole; the other tables are recorded by
// count alone.
ImportTakeBack ImEx_ImportModule_Before() {
  ImportTakeBack before;
  before.counts = takeBases();
  before.signals.reserve(static_cast<std::size_t>(T_Signal_cur));
  for (std::int32_t s = 1; s <= T_Signal_cur; ++s) before.signals.push_back(T_Signal[s]);
  before.objects.reserve(static_cast<std::size_t>(T_Object_cur));
  for (std::int32_t o = 1; o <= T_Object_cur; ++o) before.objects.push_back(T_Object[o]);
  return before;
}

void ImEx_ImportModule_TakeBack(const ImportTakeBack& before) {
  // Appended records go first, then the old signals and objects are written back by position: copy
  // i belongs to record i + 1. This works only while record numbers up to the saved counts mean
  // the same as when the copies were made.
  takeBack(before.counts);
  for (std::size_t i = 0; i < before.signals.size(); ++i)
    T_Signal[static_cast<std::int32_t>(i) + 1] = before.signals[i];
  for (std::size_t i = 0; i < before.objects.size(); ++i)
    T_Object[static_cast<std::int32_t>(i) + 1] = before.objects[i];
}

namespace {

// An insert refused a record of a checked file: thrown to take everything back.
struct InsertRefused {
  // The table's name and the record's place in its section of the file, counted from 1, for the
  // refusal message.
  std::string table;
  std::size_t record;
};

// Turns the false of an insert into an exception, so that the append methods need no cleanup of
// their own; importModuleFrom catches it and takes everything back.
void require(bool inserted, const char* table, std::size_t record) {
  if (!inserted) throw InsertRefused{table, record};
}

// Adds the base to each member and joins them again with commas. "3,0,7" with 100 gives
// "103,0,107" when keepZero is set, else "103,100,107". An empty list gives an empty string.
std::string joinNumbers(const std::vector<std::int64_t>& members, std::int64_t add, bool keepZero) {
  std::string out;
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (i > 0) out += ',';
    const std::int64_t value = members[i];
    out += std::to_string(keepZero && value == 0 ? 0 : value + add);
  }
  return out;
}

// Zero and negative values are not record numbers and keep their meaning: with base 40, 3 becomes
// 43, while 0 and -1 stay.
std::int32_t plusWhenPositive(std::int32_t value, std::int32_t base) {
  return value > 0 ? value + base : value;
}

class ModuleAppender {
 public:
  // The file is held by reference and must outlive the appender; the bases are copied. Any mode
  // other than kImportWithOutPorts keeps the ports.
  ModuleAppender(const ModuleFile& file, const std::string& mode, const Bases& bases)
      : f_(file), withPorts_(mode != kImportWithOutPorts), b_(bases) {}

  // Appends the file; false when the room for its one clock was refused.
  bool append(std::vector<std::int32_t>& freeSpotIds);

 private:
  bool appendModules();
  void appendScreens();
  void appendObjects();
  void appendSignals(std::vector<std::int32_t>& freeSpotIds);
  void appendLinesAndPlacements();
  void appendMemories();
  void appendPortsAndLabels();

  const ModuleFile& f_;
  bool withPorts_;
  Bases b_;
};

bool ModuleAppender::appendModules() {
  // The clocks of the file merge into one: the first live clock with the period of the main
  // module's clock, or that clock inserted.
  if (f_.clocks.size() > 1) {
    GMsgBoxText(kMsg430English, kMsg430Serbian, kMsgWarning, "Edit", -1, kMsg430Code);
  }
  // The lookup relies on readModules, which has checked that each module names a clock of the
  // file.
  const ClockRecord& mainClock = f_.clocks[static_cast<std::size_t>(f_.modules[0].ID_T_Clock - 1)];
  std::int16_t importClock = -1;
  for (std::int32_t c = 1; c <= T_Clock_cur; ++c) {
    // Clocks are compared by period alone, so a project clock with another name is still used, and
    // the lowest matching number wins. The other clocks of the file are not inserted.
    if (T_Clock.isLive(c) && T_Clock[c].Clock == mainClock.Clock) {
      importClock = static_cast<std::int16_t>(c);
      break;
    }
  }
  if (importClock == -1) {
    // The room check in importModuleFrom asks for 0 clocks, because only the search above shows
    // whether one is needed. This return comes before the first insert, so nothing has been
    // appended yet.
    if (!fn_T_DaLiImaProstoraZaDodavanjeNovihSlogova(0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)) {
      return false;
    }
    require(T_Clock_Insert(mainClock.Clock, mainClock.Naziv, mainClock.ID_T_SysClock), "T_Clock",
            1);
    importClock = T_Clock_LastIDX;
  }

  for (std::size_t i = 0; i < f_.modules.size(); ++i) {
    const ModuleRecord& m = f_.modules[i];
    // In every module but the first, the line number in each triple moves by the line base: with
    // 40 lines before the import, "5,12,0" becomes "5,52,0". The first module's triple stays
    // "5,12,0".
    const std::vector<std::int64_t> triples = numbersOf(m.NonPortConn);
    std::string nonPortConn;
    for (std::size_t t = 0; t < triples.size(); ++t) {
      if (t > 0) nonPortConn += ',';
      nonPortConn += std::to_string(triples[t] + (i > 0 && t % 3 == 1 ? b_.line : 0));
    }
    // Parents may come later in the section: they are set once all modules are in.
    require(T_Module_Insert(m.Naziv, 0, importClock, m.TreeHW, m.lblObjectInd, m.SymbolTitle,
                            m.OpenMode, m.ScaleWidth, nonPortConn),
            "T_Module", i + 1);
    // These texts are not arguments of the insert and are set on the new record afterwards.
    // T_Module_LastIDX must be read before the next insert changes it.
    ModuleRecord& record = T_Module[T_Module_LastIDX];
    record.locDesc = m.locDesc;
    record.locNote = m.locNote;
    record.locMisc = m.locMisc;
    if (i == 0) {
      globImportModuleTopModule = T_Module_LastIDX;
      globImportModuleName = m.Naziv;
      globImportModuleSymbolTitle = m.SymbolTitle;
      globImportModuleOpenMode = m.OpenMode;
    }
  }
  // File module i + 1 now stands at b_.module + i + 1. With a base of 5, file record 3 with parent
  // 2 becomes record 8 with parent 7. The first module goes below the module being shown.
  for (std::size_t i = 0; i < f_.modules.size(); ++i) {
    const std::int32_t parent = i == 0 ? Module_ID_show : f_.modules[i].ID_T_Module + b_.module;
    T_Module[b_.module + static_cast<std::int32_t>(i) + 1].ID_T_Module =
        static_cast<std::int16_t>(parent);
  }
  return true;
}

void ModuleAppender::appendScreens() {
  globImportModuleTopScreen = -1;
  for (std::size_t i = 0; i < f_.screens.size(); ++i) {
    const ScreenRecord& s = f_.screens[i];
    // The parent goes in as 0 and is set in the second pass, since it may stand later in the
    // section. The first screen then hangs below the shown screen, as the first module does below
    // the shown module.
    require(T_Screen_Insert(s.Naziv, 0, static_cast<std::int16_t>(s.ID_T_Module + b_.module),
                            s.Nivo, s.Object_broj, s.Line_broj, 0, 0),
            "T_Screen", i + 1);
    if (i == 0) globImportModuleTopScreen = T_Screen_LastIDX;
  }
  for (std::size_t i = 0; i < f_.screens.size(); ++i) {
    const std::int32_t parent = i == 0 ? Screen_ID_show : f_.screens[i].ID_T_Scr + b_.screen;
    T_Screen[b_.screen + static_cast<std::int32_t>(i) + 1].ID_T_Scr =
        static_cast<std::int16_t>(parent);
  }
  // The file's screens hang one level deeper than the file gave them.
  UndefPort2011_NumberScreenLevels();
}

void ModuleAppender::appendObjects() {
  for (std::size_t i = 0; i < f_.objects.size(); ++i) {
    const ObjectRecord& o = f_.objects[i];
    const bool subModule = o.ID_T_TObj == kTypeSubModule;
    // A sub-module's Grupa names a module and must move with the modules; other objects get the
    // undefined value whatever the file holds.
    const std::int16_t grupa =
        subModule ? static_cast<std::int16_t>(o.Grupa + b_.module) : globNivoUndefined;
    // Links are appended after the objects, so these numbers point to records that do not exist
    // yet. They come true because the links are later inserted in file order, starting right above
    // b_.objSig.
    const std::int32_t inputs =
        subModule ? o.ID_Ti_ObjSig_UL_od : plusWhenPositive(o.ID_Ti_ObjSig_UL_od, b_.objSig);
    const std::int32_t outputs =
        subModule ? o.ID_Ti_ObjSig_IZL_od : plusWhenPositive(o.ID_Ti_ObjSig_IZL_od, b_.objSig);
    require(
        T_Object_Insert(o.Naziv, static_cast<std::int16_t>(o.ID_T_Module + b_.module), o.ID_T_TObj,
                        inputs, outputs, o.Stanje_In, o.Stanje_Out, o.Stanje_Out_ps, grupa, o.Nivo,
                        o.ExpandConn, o.Desc, o.ObjNotSign, o.USimul),
        "T_Object", i + 1);
  }
}

void ModuleAppender::appendSignals(std::vector<std::int32_t>& freeSpotIds) {
  std::size_t cursor = 0;
  for (std::size_t i = 0; i < f_.signals.size(); ++i) {
    const SignalRecord& s = f_.signals[i];
    std::uint8_t portTip = s.PortTip;
    std::string portNaziv = s.PortNaziv;
    // Port kinds 1 and 2 become 6 and 7 when ports are kept; otherwise the signal turns into a
    // plain one with kind 0 and no port name. Other kinds pass unchanged.
    if (portTip == 1 || portTip == 2) {
      if (withPorts_) {
        portTip = portTip == 1 ? 6 : 7;
      } else {
        portTip = 0;
        portNaziv.clear();
      }
    }
    // File IDs may collide with those of the project, so each positive one is replaced by the next
    // free ID. With file IDs 9, 0, 4 and free IDs 2, 3, 5, the signals get 2, 0, 3. The cursor
    // cannot run past the list, because the caller has compared the number wanted with the number
    // free.
    std::int32_t spotId = s.NPMConnSpotID;
    if (spotId > 0) spotId = freeSpotIds[cursor++];
    // The driver is set past the insert's tests, which apply only to a placed object.
    require(T_Signal_Insert(
                s.SNaziv, s.Naziv, s.OrigSNaziv, s.Bitova, s.Stanje, -1, -1, s.Grupa,
                globNivoUndefined, plusWhenPositive(s.TipSignala, b_.signal), portTip, portNaziv,
                plusWhenPositive(s.locCloneSig, b_.signal), s.ClnLOd, s.ClnLDo,
                joinNumbers(numbersOf(s.PartCloneIDs_T_Sig), b_.signal, false), s.PartCloneLines,
                s.ImplicitClone, spotId, plusWhenPositive(s.LinkLineIDX, b_.line), s.SigNotSign,
                s.USimul, s.InterClock),
            "T_Signal", i + 1);
    SignalRecord& record = T_Signal[T_Signal_LastIDX];
    record.ID_T_Obj_od = plusWhenPositive(s.ID_T_Obj_od, b_.object);
    record.ID_T_Conn_od = s.ID_T_Conn_od;
    // The file's own ID is kept beside the new one, so the signal can still be matched to the ID
    // it had in the file; 0 means it had none.
    record.OrigSpotID = s.NPMConnSpotID > 0 ? s.NPMConnSpotID : 0;
  }
}

void ModuleAppender::appendLinesAndPlacements() {
  for (std::size_t i = 0; i < f_.lines.size(); ++i) {
    const LineRecord& l = f_.lines[i];
    // At a sub-module the position is a port signal's number and moves by the signal base; at
    // other ends it stays. The object must be given with its number in the file, because it
    // indexes the file's objects and not the table.
    auto position = [&](const std::string& tip, std::int32_t object, std::int32_t value) {
      const bool atSubModule =
          tip == "O" && object > 0 &&
          f_.objects[static_cast<std::size_t>(object - 1)].ID_T_TObj == kTypeSubModule;
      return atSubModule ? plusWhenPositive(value, b_.signal) : value;
    };
    const std::int32_t signal = plusWhenPositive(l.ID_T_Sig, b_.signal);
    require(T_Line_Insert(l.Tip_od, l.Tip_do, plusWhenPositive(l.OLV_od, b_.object),
                          plusWhenPositive(l.OLV_do, b_.object),
                          position(l.Tip_od, l.OLV_od, l.OLVpoz_od),
                          position(l.Tip_do, l.OLV_do, l.OLVpoz_do), signal > 0 ? signal : -1,
                          l.LabSigNameX, l.LabSigNameY, l.LabSigNameTip, l.Putanja, l.LabSigNamePoz,
                          static_cast<std::int16_t>(l.ID_T_Scr + b_.screen),
                          plusWhenPositive(l.ConnBUS, b_.signal)),
            "T_Line", i + 1);
    // The insert was given -1 for a line without a signal. Writing the value again restores what
    // the file held, so a 0 stays 0.
    T_Line[T_Line_LastIDX].ID_T_Sig = signal;
  }
  for (std::size_t i = 0; i < f_.lineLabels.size(); ++i) {
    const LineSSRecord& s = f_.lineLabels[i];
    require(T_LineSS_Insert(s.ID_T_Line + b_.line, s.IDX_LabSigState, s.LabSigTip, s.LabSigStateX,
                            s.LabSigStateY, s.RbrLine),
            "T_LineSS", i + 1);
  }
  // Placements must be in before appendPortsAndLabels, whose ports name them by b_.scrObj plus
  // their number in the file.
  for (std::size_t i = 0; i < f_.placements.size(); ++i) {
    const ScrObjRecord& p = f_.placements[i];
    require(
        Ti_ScrObj_Insert(static_cast<std::int16_t>(p.ID_T_Scr + b_.screen), p.ID_T_Obj + b_.object,
                         p.Height, p.Width, p.Top, p.Left, p.Ugao, p.ImageIDX),
        "Ti_ScrObj", i + 1);
  }
  for (std::size_t i = 0; i < f_.links.size(); ++i) {
    const ObjSigRecord& l = f_.links[i];
    require(Ti_ObjectSignal_Insert(l.ID_T_Obj + b_.object, l.ID_T_Conn,
                                   plusWhenPositive(l.ID_T_Signal, b_.signal)),
            "Ti_ObjSig", i + 1);
  }
}

void ModuleAppender::appendMemories() {
  for (std::size_t i = 0; i < f_.memories.size(); ++i) {
    const FileMemory& file = f_.memories[i];
    const SpMemoryRecord& m = *file.record;
    // A 0 in the object list is kept as 0, so it does not turn into a reference to the last object
    // from before the import.
    require(T_SpMemory_Insert(m.ADRlines, m.DATAlines,
                              joinNumbers(numbersOf(m.slogID_T_Obj), b_.object, true),
                              m.SimulClockPropagation, "", ""),
            "T_SpMemory", i + 1);
    const std::int32_t memory = T_SpMemory_LastIDX;
    for (int j = 1; j <= kMemoryContentLines; ++j) {
      // The content is filled line by line in coded form. A refused line counts as a refusal of
      // the whole memory record and takes back the import.
      require(fn_MemoryContentLineIn(memory, j, file.content[static_cast<std::size_t>(j - 1)]),
              "T_SpMemory", i + 1);
    }
  }
  Defragmentation_ClearSpMemory();
}

void ModuleAppender::appendPortsAndLabels() {
  for (std::size_t i = 0; i < f_.ports.size(); ++i) {
    const SpSMRecord& p = f_.ports[i];
    // A port's signal list is displaced without an exception for 0, in line with readPorts, which
    // passes false to refList where readMemories passes true.
    require(
        T_SpSM_Insert(p.ID_Ti_ScrObj + b_.scrObj, p.BrInConn, p.BrOutConn, p.NazivTip, p.PortNaziv,
                      joinNumbers(numbersOf(p.PortSignal), b_.signal, false), p.PortZauzet),
        "T_SpSM", i + 1);
  }
  for (std::size_t i = 0; i < f_.labels.size(); ++i) {
    const LabelGPRecord& l = f_.labels[i];
    require(T_LabelGP_Insert(l.ID_T_Scr + b_.screen, l.LabFontSize, l.LabFontIUB, l.LabGPLeft,
                             l.LabGPTop, l.IDXlblGP, l.Caption),
            "T_LabelGP", i + 1);
  }
}

// Records go in after those their inserts name: modules before screens and objects, objects and
// signals before lines and links, placements before ports. False comes only from the first step; a
// refusal in any later step arrives as InsertRefused.
bool ModuleAppender::append(std::vector<std::int32_t>& freeSpotIds) {
  if (!appendModules()) return false;
  appendScreens();
  appendObjects();
  appendSignals(freeSpotIds);
  appendLinesAndPlacements();
  appendMemories();
  appendPortsAndLabels();
  return true;
}

// The spot IDs 1..131072 that no live signal holds, in ascending order.
std::vector<std::int32_t> freeSpotIdList() {
  std::vector<char> used(static_cast<std::size_t>(kSpotIdCount) + 1, 0);
  const auto& signals = std::as_const(T_Signal);
  for (std::int32_t i = 1; i <= T_Signal_cur; ++i) {
    // IDs outside 1..131072 are skipped, as they would index past the table. Free entries of the
    // signal table do not block an ID.
    const std::int32_t id = signals[i].NPMConnSpotID;
    if (signals[i].VEntry != 0 && id > 0 && id <= kSpotIdCount)
      used[static_cast<std::size_t>(id)] = 1;
  }
  std::vector<std::int32_t> free;
  for (std::int32_t id = 1; id <= kSpotIdCount; ++id)
    if (used[static_cast<std::size_t>(id)] == 0) free.push_back(id);
  return free;
}

// The reason must come without its closing period, which is added here. The same reason text goes
// into both languages.
void refusalMessage(const std::string& path, const std::string& reason) {
  const std::string name = shownFileName(path);
  GMsgBox("The module file '" + name + "' cannot be imported.\r\n" + reason +
              ".\r\nNothing is imported; the project is unchanged.",
          "Datoteka modula '" + name + "' ne moze da se uveze.\r\n" + reason +
              ".\r\nNista nije uvezeno; projekat je nepromenjen.",
          platform::kIconCritical | platform::kOkOnly, frmMDI_Caption());
}

// Reads and checks a whole file; false after the refusal message.
bool readModuleFile(ProjectFileInput& input, const std::string& nameForMessages, ModuleFile& file) {
  try {
    // The control-line check reaches the input through this global. It is cleared on success and
    // in both handlers, because the input belongs to the caller and may be gone after the return.
    globProjectFileInput = &input;
    ModuleFileParser parser(input, T_Line.live());
    file = parser.parse();
    globProjectFileInput = nullptr;
    return true;
  } catch (const ControlLineRefused& refused) {
    globProjectFileInput = nullptr;
    // parse() sets the section number to 1 for the control line, and a refusal leaves before it is
    // put back, so the handlers reset it.
    globImportSectionNo = 0;
    if (refused.verdict == kCheckWrongTLNtype) {
      ImEx_Msg_NewerVersion();
    } else {
      ImEx_Msg_ControlLine();
    }
  } catch (const ProjectFileRefusal& refusal) {
    globProjectFileInput = nullptr;
    globImportSectionNo = 0;
    refusalMessage(nameForMessages, "Line " + std::to_string(refusal.line) + ": " + refusal.reason);
  }
  return false;
}

// The file at `path` opened for reading, or -1 after the refusal message.
int openModuleFile(const std::string& path) {
  int error = 0;
  const int fd = openRegularFile(path, error);
  if (fd < 0) refusalMessage(path, "It cannot be opened: " + describeFileError(error));
  return fd;
}

// Imports what `input` holds into the current project (see ImEx_ImportModule).
void importModuleFrom(ProjectFileInput& input, const std::string& mode,
                      const std::string& nameForMessages) {
  // 0 stands for failure and is set first, so that each early return reports one. The flag turns
  // to -1 before the room check and falls back to 0 on each refusal after that.
  globImportModuleOK = 0;
  ModuleFile file;
  // Read and check the whole file before anything changes.
  if (!readModuleFile(input, nameForMessages, file)) return;

  std::string step = "[1]";
  const auto onFailure = [&] { globImportModuleOK = 0; };
  guarded("ImEx_ImportModule", step, onFailure, [&] {
    // Compaction must come before the signal base, the free spot IDs and the table bases are
    // taken. It closes the gaps, so appended records get consecutive numbers above the counts,
    // which is what every displacement relies on.
    Defragmentation();
    globImportModuleSignalBase = T_Signal_cur;
    std::vector<std::int32_t> freeSpotIds = freeSpotIdList();

    step = "Space Control(start)";
    globImportModuleOK = -1;
    const auto size = [](const auto& list) { return static_cast<std::int32_t>(list.size()); };
    if (!fn_T_DaLiImaProstoraZaDodavanjeNovihSlogova(
            file.sysClocks, 0, size(file.modules), size(file.screens), size(file.objects),
            size(file.memories), size(file.ports), size(file.placements), size(file.signals),
            size(file.links), size(file.lines), size(file.lineLabels), size(file.labels))) {
      globImportModuleOK = 0;
      return;
    }
    std::int32_t spotIdsWanted = 0;
    for (const SignalRecord& s : file.signals)
      if (s.NPMConnSpotID > 0) ++spotIdsWanted;
    // Nothing has been appended at this point, so there is nothing to take back.
    if (spotIdsWanted > size(freeSpotIds)) {
      globImportModuleOK = 0;
      refusalMessage(nameForMessages, "There are not enough free connection spot IDs");
      return;
    }

    step = "T_Module(start)";
    const Bases bases = takeBases();
    ModuleAppender appender(file, mode, bases);
    try {
      // When the clock finds no room, append() returns false and the import ends here with no
      // message from this function.
      if (!appender.append(freeSpotIds)) {
        takeBack(bases);
        globImportModuleOK = 0;
        return;
      }
    } catch (const InsertRefused& refused) {
      takeBack(bases);
      globImportModuleOK = 0;
      refusalMessage(nameForMessages, refused.table + " record " + std::to_string(refused.record) +
                                          " does not fit the records it names (code " +
                                          std::to_string(globSQLxErrCode) + ")");
      return;
    }
    // The appended records must agree with each other as a read project does.
    const CheckedRange appended{bases.object + 1, bases.signal + 1, bases.objSig + 1,
                                bases.memory + 1, bases.line + 1};
    if (const auto problem = checkReadDesign(appended)) {
      takeBack(bases);
      globImportModuleOK = 0;
      // Records are named by their place in the file, not in the tables they were appended to.
      const std::int32_t record =
          problem->record - (problem->section == kSecObject     ? bases.object
                             : problem->section == kSecSignal   ? bases.signal
                             : problem->section == kSecSpMemory ? bases.memory
                             : problem->section == kSecLine     ? bases.line
                                                                : bases.objSig);
      FirstRecordLines first;
      first.object = file.firstObjectLine;
      first.signal = file.firstSignalLine;
      first.link = file.firstLinkLine;
      first.memory = file.firstMemoryLine;
      first.line = file.firstLineLine;
      const std::int32_t line = lineOfRecord(first, problem->section, record);
      refusalMessage(nameForMessages, "Line " + std::to_string(line) + ": " +
                                          kProjectSections[problem->section].name + " record " +
                                          std::to_string(record) + ": " + problem->reason);
      return;
    }

    step = "Defragmentation(start)";
    // The bus values are resolved last, after compaction, when the records have reached their
    // final places.
    Taster_OutBus2Bus_AllROOTs_Clean();
    DefragmentAndCompact();
    // The added BUSes hold what the resolution gives them, as after every tick.
    BusResolution_ValuesAsRead();
  });
}

}  // namespace

// A dry run: the file is read and checked in full but no table is changed. portSignals counts the
// signals of kind 1 or 2, the ones whose treatment on import depends on the mode. It stays 0 when
// the file is refused.
bool ImEx_ImportModule_Check(const std::string& path, std::int32_t& portSignals) {
  portSignals = 0;
  const int fd = openModuleFile(path);
  if (fd < 0) return false;
  ProjectFileInput input = ProjectFileInput::reading(fd);
  ModuleFile file;
  if (!readModuleFile(input, path, file)) return false;
  for (const SignalRecord& s : file.signals)
    if (s.PortTip == 1 || s.PortTip == 2) ++portSignals;
  return true;
}

// The text is taken by value and moved into the reader, which avoids a second copy. From there the
// path is the same as for a file on disk, with nameForMessages shown in refusals.
void ImEx_ImportModuleText(std::string text, const std::string& mode,
                           const std::string& nameForMessages) {
  ProjectFileInput input(std::move(text));
  importModuleFrom(input, mode, nameForMessages);
}

void ImEx_ImportModule(const std::string& path, const std::string& mode) {
  // Set here as well, because a file that cannot be opened returns before importModuleFrom would
  // set it, and the flag of an earlier import would remain.
  globImportModuleOK = 0;
  const int fd = openModuleFile(path);
  if (fd < 0) return;
  ProjectFileInput input = ProjectFileInput::reading(fd);
  importModuleFrom(input, mode, path);
}

const std::string& fn_ProjectFileFilter() { return globFileFilterProject; }

void resetModuleImportValues() {
  globImportModuleOK = 0;
  globImportModuleSignalBase = 0;
  globImportModuleTopModule = 0;
  globImportModuleTopScreen = 0;
  globImportModuleName.clear();
  globImportModuleSymbolTitle.clear();
  globImportModuleOpenMode = 0;
}

}  // namespace kel
