// The project file reader: reads a project file into the emptied tables section by section,
// checks every field and reference on the way and refuses a damaged file at its line.
#include "files/project_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "core/compaction.h"
#include "core/errors.h"
#include "core/file_names.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "core/window_services.h"
#include "design/defragment.h"
#include "files/new_project.h"
#include "files/project_checks.h"
#include "files/project_fields.h"
#include "files/project_format.h"
#include "files/project_records.h"
#include "files/project_state.h"
#include "files/screen_room.h"
#include "platform/services.h"
#include "simulation/bus_links.h"
#include "simulation/bus_resolution.h"
#include "simulation/clock_tick.h"
#include "simulation/defrag_cleanup.h"
#include "simulation/evaluation.h"
#include "simulation/history_ring.h"
#include "simulation/run_control.h"
#include "simulation/signal_graph_values.h"
#include "simulation/state_transfer.h"
#include "simulation/undefined_port_names.h"

namespace kel {

ProjectFileInput::~ProjectFileInput() {
  if (fd_ >= 0) ::close(fd_);
}

bool ProjectFileInput::fill() {
  constexpr std::size_t kBlock = std::size_t{1} << 16;
  block_.resize(kBlock);
  for (;;) {
    const ssize_t got = ::read(fd_, block_.data(), kBlock);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      throw ProjectFileRefusal{line_ + 1,
                               "the file cannot be read (" + describeFileError(errno) + ")"};
    }
    data_ = std::string_view(block_.data(), static_cast<std::size_t>(got));
    pos_ = 0;
    return got > 0;
  }
}

bool ProjectFileInput::atEnd() {
  if (pos_ < data_.size()) return false;
  return fd_ < 0 || !fill();
}

std::string_view ProjectFileInput::readLine() {
  if (atEnd()) {
    throw ProjectFileRefusal{line_ + 1, "the file ends before all its records are read"};
  }
  ++line_;
  const auto tooLong = [this] {
    return ProjectFileRefusal{line_, "the line is longer than " + std::to_string(kLongestFileLine) +
                                         " characters, the longest line a project file holds"};
  };
  // The end of the line in data_, looked for no further than one character past the bound.
  const auto lineEnd = [this] {
    const std::size_t last = std::min(data_.size(), pos_ + kLongestFileLine + 1);
    std::size_t end = pos_;
    while (end < last && data_[end] != '\n' && data_[end] != '\r') ++end;
    return end;
  };
  // Skips the line end at pos_ (CR LF, LF or CR), reading on for the LF after a CR.
  const auto skipLineEnd = [this] {
    const bool cr = data_[pos_] == '\r';
    ++pos_;
    if (cr && !atEnd() && data_[pos_] == '\n') ++pos_;
  };
  if (fd_ < 0) {
    const std::size_t start = pos_;
    const std::size_t end = lineEnd();
    if (end - start > kLongestFileLine) throw tooLong();
    pos_ = end;
    if (pos_ < data_.size()) skipLineEnd();
    return data_.substr(start, end - start);
  }
  // Of a file the line is gathered from its blocks into a held text, no longer than the bound.
  std::string& line = held_[nextHeld_];
  nextHeld_ = (nextHeld_ + 1) % kHeldLines;
  line.clear();
  for (;;) {
    const std::size_t end = lineEnd();
    if (line.size() + (end - pos_) > kLongestFileLine) throw tooLong();
    line.append(data_.substr(pos_, end - pos_));
    pos_ = end;
    if (pos_ < data_.size()) {
      skipLineEnd();
      break;
    }
    if (atEnd()) break;
  }
  return line;
}

namespace {

using Record = ProjectRecordFields;

// The checks of a whole record that come after its section: a reference to a record of a later
// line (parents of modules and screens) or of a later section.
struct Deferred {
  std::int32_t line;
  std::string reason;
};

std::string describeRef(const char* what, std::int64_t value) {
  return std::string(what) + " " + std::to_string(value) + ", which does not exist";
}

// ---------------------------------------------------------------------------------------------
// The reader of one file.

class ProjectReader {
 public:
  explicit ProjectReader(ProjectFileInput& input) : in_(input) {}

  // Reads everything after the control line; throws ProjectFileRefusal.
  void readSections();

 private:
  void opening() { openProjectSection(in_); }
  std::int64_t counter(int i) const { return counters_[static_cast<std::size_t>(i)]; }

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
  void readTriggers();
  std::vector<std::int64_t> readList(const char* section, std::int64_t low, std::int64_t high,
                                     std::size_t most);
  void checkParents();
  void checkReferences();

  // Screen `screen` as a refusal names it (a live screen, whose module is live).
  static ScreenOfRecord screenOf(std::int32_t screen) {
    const ScreenRecord& record = std::as_const(T_Screen)[screen];
    return {screen, record.Naziv, std::as_const(T_Module)[record.ID_T_Module].Naziv};
  }

  ProjectFileInput& in_;
  std::vector<std::int64_t> counters_;
  bool fullForm_ = false;
  ScreenRoom screenRoom_;  // the segments and objects of each screen so far
  // The file's parents of modules and screens, set after their sections.
  std::vector<std::int16_t> moduleParents_, screenParents_;
  std::vector<std::int32_t> moduleLines_, screenLines_;
  // Lines of the first record of each section.
  std::int32_t firstObjectLine_ = 0, firstSignalLine_ = 0, firstLineLine_ = 0, firstMemoryLine_ = 0,
               firstPortLine_ = 0, firstLinkLine_ = 0, firstTriggerLine_ = 0;
  // The list lines after the triggers.
  std::int32_t triggerClocksLine_ = 0, graphSignalsLine_ = 0, graphClocksLine_ = 0;
};

// The Counters opening (and the control line) were read by the caller.
void ProjectReader::readCounters() {
  Record r(in_, "Counters", 0, 0);
  fullForm_ = readProjectCounters(r, counters_);
  if (counter(kCntSysClockIdx) < 1 || counter(kCntSysClockIdx) > counter(kCntSysClock)) {
    r.fail("field 2 names system clock " + std::to_string(counter(kCntSysClockIdx)) +
           ", which does not exist");
  }
  SysClockIDX = static_cast<std::int16_t>(counter(kCntSysClockIdx));
  SysClock_NumOfClk = static_cast<std::int32_t>(counter(kCntTime));
  globTclkLatest = static_cast<std::int32_t>(counter(kCntLatest));
  T_SysClock_cur = 0;
  windowServices().canvas.showClockLabel();
}

void ProjectReader::readSysClocks() {
  opening();
  const auto count = static_cast<std::int32_t>(counter(kCntSysClock));
  for (std::int32_t i = 1; i <= count; ++i) {
    SysClockRecord r;
    const Record record = readProjectRecord(in_, kSysClockLayout, i, r);
    // The time moves by the step at every tick of the system clock: a step below 1 would take it
    // nowhere or back past 0.
    if (r.VEntry == -1 && r.SysClock < 1)
      record.fail("field 1 (the time step) is no step from 1 to 32767");
    T_SysClock[i].SysClock = r.SysClock;
    T_SysClock[i].VEntry = r.VEntry;
  }
  T_SysClock_cur = static_cast<std::int16_t>(count);
  if (T_SysClock[SysClockIDX].VEntry == 0) {
    throw ProjectFileRefusal{in_.lineNumber(), "T_SysClock: the system clock in use is not live"};
  }
}

void ProjectReader::readClocks() {
  T_Clock_cur = 0;
  opening();
  const auto count = static_cast<std::int32_t>(counter(kCntClock));
  for (std::int32_t i = 1; i <= count; ++i) {
    ClockRecord c;
    const Record r = readProjectRecord(in_, kClockLayout, i, c);
    if (!T_Clock_Insert(c.Clock, c.Naziv, c.ID_T_SysClock)) r.refused("T_Clock");
    // The insert takes the clock's system clock from T_SysClock record 1: it must exist.
    const std::int16_t sysClock = std::as_const(T_Clock)[T_Clock_LastIDX].ID_T_SysClock;
    if (sysClock < 1 || sysClock > T_SysClock_cur || T_SysClock[sysClock].VEntry != -1) {
      r.fail("its system clock " + std::to_string(sysClock) +
             " (the value of T_SysClock record 1) does not exist");
    }
  }
}

void ProjectReader::readModules() {
  T_Module_cur = 0;
  opening();
  const auto count = static_cast<std::int32_t>(counter(kCntModule));
  moduleParents_.assign(static_cast<std::size_t>(count) + 1, 0);
  moduleLines_.assign(static_cast<std::size_t>(count) + 1, 0);
  for (std::int32_t i = 1; i <= count; ++i) {
    ModuleRecord m;
    const Record r = readProjectRecord(in_, kModuleLayout, i, m);
    r.requireLive(T_Clock, m.ID_T_Clock, 3, "clock");
    // The parent may come later in the section (freed indexes are reused): it is set and checked
    // once the whole section is read.
    if (!T_Module_Insert(m.Naziv, 0, m.ID_T_Clock, m.TreeHW, m.lblObjectInd, m.SymbolTitle,
                         m.OpenMode, m.ScaleWidth, m.NonPortConn)) {
      r.refused("T_Module");
    }
    moduleParents_[static_cast<std::size_t>(i)] = m.ID_T_Module;
    moduleLines_[static_cast<std::size_t>(i)] = r.lineNumber();
    ModuleRecord& module = T_Module[i];
    module.locDesc = std::move(m.locDesc);
    module.locNote = std::move(m.locNote);
    module.locMisc = std::move(m.locMisc);
  }
  Module_ID_show = 1;
}

void ProjectReader::readScreens() {
  T_Screen_cur = 0;
  opening();
  const auto count = static_cast<std::int32_t>(counter(kCntScreen));
  screenParents_.assign(static_cast<std::size_t>(count) + 1, 0);
  screenLines_.assign(static_cast<std::size_t>(count) + 1, 0);
  std::vector<bool> moduleScreens(static_cast<std::size_t>(T_Module_cur) + 1, false);
  for (std::int32_t i = 1; i <= count; ++i) {
    ScreenRecord s;
    const Record r = readProjectRecord(in_, kScreenLayout, i, s);
    r.requireLive(T_Module, s.ID_T_Module, 3, "module");
    // A module is edited on one screen, which the hierarchy finds by the module.
    if (moduleScreens[static_cast<std::size_t>(s.ID_T_Module)]) {
      r.fail("field 3 names module " + std::to_string(s.ID_T_Module) +
             ", which has a screen already");
    }
    moduleScreens[static_cast<std::size_t>(s.ID_T_Module)] = true;
    if (!T_Screen_Insert(s.Naziv, 0, s.ID_T_Module, s.Nivo, s.Object_broj, s.Line_broj, 0, 0)) {
      r.refused("T_Screen");
    }
    screenParents_[static_cast<std::size_t>(i)] = s.ID_T_Scr;
    screenLines_[static_cast<std::size_t>(i)] = r.lineNumber();
  }
  for (std::int32_t m = 1; m <= T_Module_cur; ++m) {
    if (!moduleScreens[static_cast<std::size_t>(m)]) {
      throw ProjectFileRefusal{
          moduleLines_[static_cast<std::size_t>(m)],
          "T_Module record " + std::to_string(m) + ": no screen belongs to it"};
    }
  }
  Screen_ID_show = 1;
}

void ProjectReader::readObjects() {
  T_Object_cur = 0;
  opening();
  firstObjectLine_ = in_.lineNumber() + 1;
  const auto count = static_cast<std::int32_t>(counter(kCntObject));
  for (std::int32_t i = 1; i <= count; ++i) {
    ObjectRecord o;
    const Record r = readProjectRecord(in_, kObjectLayout, i, o);
    r.requireLive(T_Module, o.ID_T_Module, 2, "module");
    r.requireLive(T_TypeObj, o.ID_T_TObj, 3, "component type");
    if (!T_Object_Insert(o.Naziv, o.ID_T_Module, o.ID_T_TObj, o.ID_Ti_ObjSig_UL_od,
                         o.ID_Ti_ObjSig_IZL_od, o.Stanje_In, o.Stanje_Out, o.Stanje_Out_ps, o.Grupa,
                         o.Nivo, o.ExpandConn, o.Desc, o.ObjNotSign, o.USimul)) {
      r.refused("T_Object");
    }
  }
}

void ProjectReader::readSignals() {
  T_Signal_cur = 0;
  opening();
  firstSignalLine_ = in_.lineNumber() + 1;
  const auto count = static_cast<std::int32_t>(counter(kCntSignal));
  for (std::int32_t i = 1; i <= count; ++i) {
    SignalRecord s;
    const Record r = readProjectRecord(in_, kSignalLayout, i, s);
    const std::int32_t driver = s.ID_T_Obj_od;
    const std::int16_t connector = s.ID_T_Conn_od;
    if (driver > 0) r.requireLive(T_Object, driver, 6, "object");
    if (driver < -1) r.fail("field 6 names object " + std::to_string(driver));
    // Without a driving object the connector and a driver of 0 are stored as read, past the
    // insert's tests, which only apply to a real driver.
    const bool realDriver = driver > 0;
    if (!T_Signal_Insert(s.SNaziv, s.Naziv, s.OrigSNaziv, s.Bitova, s.Stanje,
                         realDriver ? driver : -1, realDriver ? connector : std::int16_t{-1},
                         s.Grupa, s.Nivo, s.TipSignala, s.PortTip, s.PortNaziv, s.locCloneSig,
                         s.ClnLOd, s.ClnLDo, s.PartCloneIDs_T_Sig, s.PartCloneLines,
                         s.ImplicitClone, s.NPMConnSpotID, s.LinkLineIDX, s.SigNotSign, s.USimul,
                         s.InterClock)) {
      if (globSQLxErrCode == kSqlRef3Free) {
        r.fail("field 7 names no connector of object " + std::to_string(driver));
      }
      r.refused("T_Signal");
    }
    SignalRecord& signal = T_Signal[i];
    signal.ID_T_Obj_od = driver;
    signal.ID_T_Conn_od = connector;
  }
}

void ProjectReader::readLines() {
  T_Line_cur = 0;
  opening();
  firstLineLine_ = in_.lineNumber() + 1;
  const auto count = static_cast<std::int32_t>(counter(kCntLine));
  for (std::int32_t i = 1; i <= count; ++i) {
    LineRecord l;
    const Record r = readProjectRecord(in_, kLineLayout, i, l);
    const std::int32_t signal = l.ID_T_Sig;
    if (signal > 0) r.requireLive(T_Signal, signal, 7, "signal");
    if (signal < -1) r.fail("field 7 names signal " + std::to_string(signal));
    // The bus member a line of a bus shows: 0 for none (a later signal is checked with the rest).
    if (l.ConnBUS < 0) r.fail("field 14 names signal " + std::to_string(l.ConnBUS));
    if (!T_Line_Insert(l.Tip_od, l.Tip_do, l.OLV_od, l.OLV_do, l.OLVpoz_od, l.OLVpoz_do,
                       signal > 0 ? signal : -1, l.LabSigNameX, l.LabSigNameY, l.LabSigNameTip,
                       l.Putanja, l.LabSigNamePoz, l.ID_T_Scr, l.ConnBUS)) {
      r.refused("T_Line");
    }
    T_Line[i].ID_T_Sig = signal;
    // A line on a screen the file does not hold is refused by the checks after the sections.
    if (T_Screen.isLive(l.ID_T_Scr)) screenRoom_.addLine(r, screenOf(l.ID_T_Scr), l);
  }
}

void ProjectReader::readLineLabels() {
  T_LineSS_cur = 0;
  opening();
  const auto count = static_cast<std::int32_t>(counter(kCntLineSS));
  for (std::int32_t i = 1; i <= count; ++i) {
    LineSSRecord l;
    const Record r = readProjectRecord(in_, kLineSSLayout, i, l);
    r.requireLive(T_Line, l.ID_T_Line, 1, "line");
    if (!T_LineSS_Insert(l.ID_T_Line, l.IDX_LabSigState, l.LabSigTip, l.LabSigStateX,
                         l.LabSigStateY, l.RbrLine)) {
      r.refused("T_LineSS");
    }
  }
}

void ProjectReader::readPlacements() {
  Ti_ScrObj_cur = 0;
  opening();
  const auto count = static_cast<std::int32_t>(counter(kCntScrObj));
  std::vector<bool> placed(static_cast<std::size_t>(T_Object_cur) + 1, false);
  for (std::int32_t i = 1; i <= count; ++i) {
    ScrObjRecord p;
    const Record r = readProjectRecord(in_, kScrObjLayout, i, p);
    r.requireLive(T_Screen, p.ID_T_Scr, 1, "screen");
    r.requireLive(T_Object, p.ID_T_Obj, 2, "object");
    // An object has one picture, on one screen.
    if (placed[static_cast<std::size_t>(p.ID_T_Obj)]) {
      r.fail("field 2 names object " + std::to_string(p.ID_T_Obj) + ", which is placed already");
    }
    placed[static_cast<std::size_t>(p.ID_T_Obj)] = true;
    if (!Ti_ScrObj_Insert(p.ID_T_Scr, p.ID_T_Obj, p.Height, p.Width, p.Top, p.Left, p.Ugao,
                          p.ImageIDX)) {
      r.refused("Ti_ScrObj");
    }
    screenRoom_.addPlacement(r, screenOf(p.ID_T_Scr));
  }
}

void ProjectReader::readLinks() {
  Ti_ObjSig_cur = 0;
  opening();
  firstLinkLine_ = in_.lineNumber() + 1;
  const auto count = static_cast<std::int32_t>(counter(kCntObjSig));
  for (std::int32_t i = 1; i <= count; ++i) {
    ObjSigRecord l;
    const Record r = readProjectRecord(in_, kObjSigLayout, i, l);
    r.requireLive(T_Object, l.ID_T_Obj, 1, "object");
    if (l.ID_T_Signal != 0) r.requireLive(T_Signal, l.ID_T_Signal, 3, "signal");
    if (!Ti_ObjectSignal_Insert(l.ID_T_Obj, l.ID_T_Conn, l.ID_T_Signal)) r.refused("Ti_ObjSig");
  }
}

void ProjectReader::readMemories() {
  T_SpMemory_cur = 0;
  opening();
  opening();
  firstMemoryLine_ = in_.lineNumber() + 1;
  const auto count = static_cast<std::int32_t>(counter(kCntSpMemory));
  std::vector<std::string_view> members;
  // The record's content arrays are large: one record read at a time, kept off the stack.
  std::unique_ptr<SpMemoryRecord> m;
  if (count > 0) m = std::make_unique<SpMemoryRecord>();
  for (std::int32_t i = 1; i <= count; ++i) {
    const Record r = readProjectRecord(in_, kSpMemoryLayout, i, *m);
    if (m->ADRlines < 1 || m->ADRlines > 16) r.fail("field 1 is no address width from 1 to 16");
    if (m->DATAlines != 1 && m->DATAlines != 2 && m->DATAlines != 4 && m->DATAlines != 8 &&
        m->DATAlines != 16) {
      r.fail("field 2 is no data width of 1, 2, 4, 8 or 16");
    }
    splitCommaList(m->slogID_T_Obj, members);
    for (std::string_view member : members) {
      std::int64_t object = 0;
      if (!fn_FieldInteger(member, 0, T_Object_cur, object) ||
          (object > 0 && !T_Object.isLive(object))) {
        r.fail("field 3 names object " + std::string(member) + ", which does not exist");
      }
    }
    if (!T_SpMemory_Insert(m->ADRlines, m->DATAlines, m->slogID_T_Obj, m->SimulClockPropagation, "",
                           "")) {
      r.refused("T_SpMemory");
    }
    for (int j = 1; j <= kMemoryContentLines; ++j) {
      const std::string_view coded = in_.readLine();
      if (!fn_MemoryContentLineIn(i, j, coded)) {
        throw ProjectFileRefusal{in_.lineNumber(), "T_SpMemory record " + std::to_string(i) +
                                                       ": content line " + std::to_string(j) +
                                                       " is not 8192 hexadecimal digits"};
      }
    }
  }
  Defragmentation_ClearSpMemory();
}

void ProjectReader::readPorts() {
  T_SpSM_cur = 0;
  opening();
  firstPortLine_ = in_.lineNumber() + 1;
  const auto count = static_cast<std::int32_t>(counter(kCntSpSM));
  for (std::int32_t i = 1; i <= count; ++i) {
    SpSMRecord p;
    const Record r = readProjectRecord(in_, kSpSMLayout, i, p);
    r.requireLive(Ti_ScrObj, p.ID_Ti_ScrObj, 1, "placement");
    const ScrObjRecord& placement = std::as_const(Ti_ScrObj)[p.ID_Ti_ScrObj];
    if (std::as_const(T_Object)[placement.ID_T_Obj].ID_T_TObj != kTypeSubModule) {
      r.fail("field 1 names placement " + std::to_string(p.ID_Ti_ScrObj) +
             ", which is no sub-module's");
    }
    screenRoom_.addPorts(r, screenOf(placement.ID_T_Scr), p.BrInConn, p.BrOutConn);
    if (!T_SpSM_Insert(p.ID_Ti_ScrObj, p.BrInConn, p.BrOutConn, p.NazivTip, p.PortNaziv,
                       p.PortSignal, p.PortZauzet)) {
      r.refused("T_SpSM");
    }
  }
}

void ProjectReader::readLabels() {
  T_LabelGP_cur = 0;
  opening();
  const auto count = static_cast<std::int32_t>(counter(kCntLabelGP));
  for (std::int32_t i = 1; i <= count; ++i) {
    LabelGPRecord l;
    const Record r = readProjectRecord(in_, kLabelGPLayout, i, l);
    r.requireLive(T_Screen, l.ID_T_Scr, 1, "screen");
    if (!T_LabelGP_Insert(l.ID_T_Scr, l.LabFontSize, l.LabFontIUB, l.LabGPLeft, l.LabGPTop,
                          l.IDXlblGP, l.Caption)) {
      r.refused("T_LabelGP");
    }
  }
}

std::vector<std::int64_t> ProjectReader::readList(const char* section, std::int64_t low,
                                                  std::int64_t high, std::size_t most) {
  opening();
  std::vector<std::int64_t> entries;
  // The file may end right after the last list's header when that list is empty: an editor that
  // strips trailing blank lines leaves it so.
  if (in_.atEnd()) return entries;
  const std::string_view line = in_.readLine();
  if (line.empty()) return entries;
  std::vector<std::string_view> fields;
  splitFields(line, fields);
  if (fields.size() > most) {
    throw ProjectFileRefusal{in_.lineNumber(), std::string(section) + ": more than " +
                                                   std::to_string(most) + " entries"};
  }
  for (std::size_t k = 0; k < fields.size(); ++k) {
    std::int64_t value = 0;
    if (!fn_FieldInteger(fields[k], low, high, value)) {
      throw ProjectFileRefusal{in_.lineNumber(), std::string(section) + ": entry " +
                                                     std::to_string(k + 1) +
                                                     " is not a valid record number"};
    }
    entries.push_back(value);
  }
  return entries;
}

void ProjectReader::readTriggers() {
  T_Trigg_cur = 0;
  opening();
  firstTriggerLine_ = in_.lineNumber() + 1;
  const auto count = static_cast<std::int32_t>(counter(kCntTrigg));
  for (std::int32_t i = 1; i <= count; ++i) {
    TriggRecord t;
    const Record r = readProjectRecord(in_, kTriggLayout, i, t);
    r.requireLive(T_Signal, t.ID_T_Sig, 1, "signal");
    if (!T_Trigg_Insert(t.ID_T_Sig, t.EventID, t.PrevState, t.EventValue)) r.refused("T_Trigg");
  }

  T_TriggClk_cur = 0;
  const std::vector<std::int64_t> triggerClocks = readList("T_TriggClk", 1, T_Clock_cur, 32);
  triggerClocksLine_ = in_.lineNumber();
  for (std::int64_t clock : triggerClocks) {
    if (!T_Clock.isLive(clock) || !T_TriggClk_Insert(static_cast<std::int32_t>(clock))) {
      throw ProjectFileRefusal{in_.lineNumber(),
                               "T_TriggClk: clock " + std::to_string(clock) + " cannot be listed"};
    }
  }

  T_SigGraph_Sig_cur = 0;
  const std::vector<std::int64_t> graphSignals =
      readList("T_SigGraph_SigIDX", 1, T_Signal_cur, static_cast<std::size_t>(kMaxGraphSignals));
  graphSignalsLine_ = in_.lineNumber();
  for (std::int64_t signal : graphSignals) {
    if (!T_Signal.isLive(signal)) {
      throw ProjectFileRefusal{in_.lineNumber(), describeRef("T_SigGraph_SigIDX: signal", signal)};
    }
    ++T_SigGraph_Sig_cur;
    T_SigGraph_SigIDX[T_SigGraph_Sig_cur] = static_cast<std::int32_t>(signal);
  }

  T_SigGraph_Clock_cur = 0;
  const std::vector<std::int64_t> graphClocks =
      readList("T_SigGraph_ClockIDX", 1, T_Clock_cur, static_cast<std::size_t>(kMaxGraphClocks));
  graphClocksLine_ = in_.lineNumber();
  for (std::int64_t clock : graphClocks) {
    if (!T_Clock.isLive(clock)) {
      throw ProjectFileRefusal{in_.lineNumber(), describeRef("T_SigGraph_ClockIDX: clock", clock)};
    }
    ++T_SigGraph_Clock_cur;
    T_SigGraph_ClockIDX[T_SigGraph_Clock_cur] = static_cast<std::int16_t>(clock);
  }

  globSigGraphClkRows = T_SigGraph_Clock_cur;
  globSigGraphSigRows = T_SigGraph_Sig_cur;
  globSigGraphAllRows = 0;
  globSigGraphWrapped = 0;
  globSigGraphWriteRow = 0;
}

// Parents of modules and screens may lie later in their section; each must exist and the parent
// chains may not loop.
void checkParentChain(const std::vector<std::int16_t>& parents,
                      const std::vector<std::int32_t>& lines, const char* section) {
  const auto count = static_cast<std::int32_t>(parents.size()) - 1;
  for (std::int32_t i = 1; i <= count; ++i) {
    const std::int16_t parent = parents[static_cast<std::size_t>(i)];
    if (parent != 0 && (parent < 1 || parent > count || parent == i)) {
      throw ProjectFileRefusal{lines[static_cast<std::size_t>(i)],
                               std::string(section) + " record " + std::to_string(i) +
                                   ": field 2 names the parent " + std::to_string(parent) +
                                   ", which does not exist"};
    }
  }
  for (std::int32_t i = 1; i <= count; ++i) {
    std::int32_t at = i;
    for (std::int32_t steps = 0; at != 0; ++steps) {
      if (steps > count) {
        throw ProjectFileRefusal{
            lines[static_cast<std::size_t>(i)],
            std::string(section) + " record " + std::to_string(i) + ": its chain of parents loops"};
      }
      at = parents[static_cast<std::size_t>(at)];
    }
  }
}

void ProjectReader::checkParents() {
  checkParentChain(moduleParents_, moduleLines_, "T_Module");
  for (std::size_t i = 1; i < moduleParents_.size(); ++i)
    T_Module[static_cast<std::int64_t>(i)].ID_T_Module = moduleParents_[i];
  checkParentChain(screenParents_, screenLines_, "T_Screen");
  for (std::size_t i = 1; i < screenParents_.size(); ++i)
    T_Screen[static_cast<std::int64_t>(i)].ID_T_Scr = screenParents_[i];
}

// Every check of the whole design (files/project_checks.h), refused at the line of the record
// it names.
void ProjectReader::checkReferences() {
  if (const auto problem = checkDesignRecords()) {
    FirstRecordLines first;
    first.object = firstObjectLine_;
    first.signal = firstSignalLine_;
    first.link = firstLinkLine_;
    first.memory = firstMemoryLine_;
    first.line = firstLineLine_;
    first.port = firstPortLine_;
    first.trigger = firstTriggerLine_;
    first.triggerClocks = triggerClocksLine_;
    first.graphSignals = graphSignalsLine_;
    first.graphClocks = graphClocksLine_;
    first.modules = moduleLines_;
    throw ProjectFileRefusal{lineOfRecord(first, problem->section, problem->record),
                             describeProblem(*problem)};
  }
}

void ProjectReader::readSections() {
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
  if (fullForm_) readTriggers();
  refuseDataAfterLastSection(in_);
  checkParents();
  checkReferences();
}

// A file that cannot be read: the box, and the same text once in the Misc log, where it stays
// after the box is gone.
void fileProblem(const std::string& english, const std::string& serbian) {
  GMsgBox(english, serbian, platform::kIconCritical | platform::kOkOnly, frmMDI_Caption());
  GMsgBoxText(english, serbian, kMsgCritical, "Misc", 0, "");
}

// Leaves the empty new project after a refusal (the read already announced the new project).
// Until the screen is drawn, the canvas shows nothing of the file: its records are dropped before
// the new project clears the canvas, so that no control index of a refused file is followed.
void refuseFile(const std::string& mode, bool drawn) {
  globProjectFileInput = nullptr;
  if (!drawn) {
    resetDesignTables();
    resetSignalTables();
  }
  Taster_mnu_File_NewProject(mode, 0, false);
  globImportProjectOK = 0;
  globOpenProjectOK = 0;
}

}  // namespace

void ImEx_ImportProject_REM() {
  ProjectFileInput& input = *globProjectFileInput;
  std::string_view line = input.readLine();
  globImportCheckResult = kCheckOK;
  if (globImportSectionNo == 1) {
    const std::string verdict = fn_ProjectControlLineCheck(line);
    if (verdict == kCheckWrongControlLine || verdict == kCheckWrongTLNtype) {
      globImportCheckResult = verdict;
      return;
    }
    if (verdict == kCheckOK) line = input.readLine();
  }
  if (line.rfind('[', 0) != 0) {
    throw ProjectFileRefusal{input.lineNumber(), "a section opening line was expected here"};
  }
  input.readLine();
  input.readLine();
}

void ImEx_Msg_NewerVersion() {
  GMsgBoxText("The version of your Kelvatra is " + globProgramVersion +
                  "\r\nYou are trying to open TLN file created with newer version of Kelvatra."
                  "\r\nPlease, install appropriate version of Kelvatra. The operation is canceled.",
              "Verzija vaseg programa Kelvatra je " + globProgramVersion +
                  "\r\nPokusavate da otvorite TLN datoteku napravljenu novijom verzijom."
                  "\r\nInstalirajte odgovarajucu verziju. Operacija je otkazana.",
              kMsgWarning, "Edit", -1, "");
}

void ImEx_Msg_ControlLine() {
  GMsgBoxText(
      "There are some problems with TLN file Control Line(s).\r\nCheck the TLN file format and "
      "content. The operation is canceled.",
      "Postoje problemi sa kontrolnim linijama TLN datoteke.\r\nProverite format i sadrzaj TLN "
      "datoteke. Operacija je otkazana.",
      kMsgWarning, "Edit", -1, "");
}

void ImEx_Msg_FileRefused(const std::string& path, const ProjectFileRefusal& refusal) {
  const std::string line = std::to_string(refusal.line);
  const std::string shown = shownFileName(path);
  fileProblem("The TLN file '" + shown + "' cannot be read.\r\nLine " + line + ": " +
                  refusal.reason + ".\r\nThe file is not opened; the project is a new empty one.",
              "TLN datoteka '" + shown + "' ne moze da se procita.\r\nLinija " + line + ": " +
                  refusal.reason + ".\r\nDatoteka nije otvorena; projekat je nov i prazan.");
}

namespace {

// Reads `input` as the current project (see ImEx_ImportProject).
void importProjectFrom(ProjectFileInput& input, const std::string& mode,
                       const std::string& nameForMessages) {
  globImportProjectOK = -1;
  std::string step = "NewProject(start)";
  bool drawn = false;  // the canvas shows records of the file
  try {
    Taster_mnu_File_NewProject(mode, 0);
    if (globNewProjectOK == 0) {
      globImportProjectOK = 0;
      return;
    }
    step = "ControlLine(start)";
    globProjectFileInput = &input;
    globImportSectionNo = 1;
    ImEx_ImportProject_REM();
    if (globImportCheckResult != kCheckOK) {
      if (globImportCheckResult == kCheckWrongTLNtype) {
        ImEx_Msg_NewerVersion();
      } else {
        ImEx_Msg_ControlLine();
      }
      globProjectFileInput = nullptr;
      globImportProjectOK = 0;
      globOpenProjectOK = 0;
      return;
    }
    globImportSectionNo = 0;
    step = "Counters(start)";
    ProjectReader reader(input);
    reader.readSections();
    globProjectFileInput = nullptr;

    step = "Defragmentation(start)";
    windowServices().signalGraph.refreshLabels();
    Taster_OutBus2Bus_AllROOTs_Clean();
    DefragmentAndCompact();
    // A BUS holds what the resolution gives it from its tree's signals, as after every tick.
    BusResolution_ValuesAsRead();
    // The screens' depths and the names that follow their sources (structure port signals,
    // implicit clones, linked BUSes) are brought in step as every screen change brings them: a
    // file that holds them otherwise opens with what its first screen change would give. Then
    // the names and inversion marks across the structures as every line end passes them on, so
    // that the first line drawn changes no signal it does not touch.
    step = "SignalNames(start)";
    UndefPort2011_TransferSigNameUlazIzlazUP2011triState();
    UndefPort2011_SettleAcrossStructures();

    step = "TreeView_HierarhyGraph(start)";
    windowServices().hierarchyTree.rebuild();
    step = "Restauration(start)";
    drawn = true;
    if (mode != "StartUp") {
      windowServices().canvas.restoreScreen(Screen_ID_show);
      windowServices().canvas.recolourLines();
    }
    windowServices().canvas.repaint();
  } catch (const platform::ProgramEnded&) {
    globProjectFileInput = nullptr;
    throw;
  } catch (const ProjectFileRefusal& refusal) {
    ImEx_Msg_FileRefused(nameForMessages, refusal);
    refuseFile(mode, drawn);
  } catch (const std::exception& failure) {
    ImEx_Msg_FileRefused(nameForMessages,
                         {input.lineNumber(), std::string("unexpected failure at step ") + step +
                                                  " (" + failure.what() + ")"});
    refuseFile(mode, drawn);
  } catch (...) {
    ImEx_Msg_FileRefused(nameForMessages,
                         {input.lineNumber(), "unexpected failure at step " + step});
    refuseFile(mode, drawn);
  }
}

}  // namespace

void ImEx_ImportProjectText(std::string text, const std::string& mode,
                            const std::string& nameForMessages) {
  ProjectFileInput input(std::move(text));
  importProjectFrom(input, mode, nameForMessages);
}

void ImEx_ImportProject(const std::string& path, const std::string& mode) {
  globImportProjectOK = -1;
  int error = 0;
  const int fd = openRegularFile(path, error);
  if (fd < 0) {
    globImportProjectOK = 0;
    globOpenProjectOK = 0;
    // At start-up there is no project yet: the program starts with an empty new one.
    if (mode == "StartUp") {
      Taster_mnu_File_NewProject("StartUp", 0);
      globImportProjectOK = 0;
    }
    if (error == ENOENT || error == ENOTDIR) {
      if (mode == "StartUp") return;
      fileProblem(
          "Import Project File was not Found while executing 'ImEx_ImportProject' procedure.",
          "Datoteka projekta nije pronadjena tokom izvrsavanja procedure 'ImEx_ImportProject'.");
      return;
    }
    // Any other reason: the message; outside the start-up the current project is left as it is.
    const std::string shown = shownFileName(path);
    fileProblem("The TLN file '" + shown + "' cannot be opened: " + describeFileError(error) +
                    ".\r\nThe operation is canceled.",
                "TLN datoteka '" + shown + "' ne moze da se otvori: " + describeFileError(error) +
                    ".\r\nOperacija je otkazana.");
    return;
  }
  ProjectFileInput input = ProjectFileInput::reading(fd);
  importProjectFrom(input, mode, path);
}

namespace {

// The child's side of checkProjectText: an empty project without windows or boxes, the text read
// into it, and the refusal written to `fd` as "<line>\n<reason>" (nothing when the text reads).
[[noreturn]] void readInChild(const std::string& text, int fd) {
  std::string answer;
  try {
    platform::setServices(nullptr);
    windowServices() = WindowServices{};
    // The tables leave the session's storage behind untouched rather than free it: the child
    // then never copies the pages it shares with the program, and its records go to fresh ones.
    resetDesignTables(TableStorage::Abandon);
    resetSignalTables(TableStorage::Abandon);
    resetWorkTables(TableStorage::Abandon);
    Taster_mnu_File_NewProject("StartUp", 0, false);
    ProjectFileInput input = ProjectFileInput::over(text);
    globProjectFileInput = &input;
    globImportSectionNo = 1;
    ImEx_ImportProject_REM();
    if (globImportCheckResult != kCheckOK) throw ProjectFileRefusal{1, "the control line"};
    globImportSectionNo = 0;
    ProjectReader reader(input);
    reader.readSections();
  } catch (const ProjectFileRefusal& refusal) {
    answer = std::to_string(refusal.line) + "\n" + refusal.reason;
  } catch (const std::exception& failure) {
    answer = std::string("0\nan unexpected failure (") + failure.what() + ")";
  } catch (...) {
    answer = "0\nan unexpected failure";
  }
  for (std::size_t done = 0; done < answer.size();) {
    const ssize_t n = ::write(fd, answer.data() + done, answer.size() - done);
    if (n <= 0 && errno != EINTR) break;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  ::_exit(0);
}

}  // namespace

ProjectTextCheck::ProjectTextCheck(const std::string& text) {
  int fds[2];
  if (::pipe(fds) != 0) return;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return;
  }
  if (child == 0) {
    ::close(fds[0]);
    readInChild(text, fds[1]);
  }
  ::close(fds[1]);
  pid_ = child;
  fd_ = fds[0];
}

ProjectTextCheck::~ProjectTextCheck() { result(); }

const std::optional<ProjectFileRefusal>& ProjectTextCheck::result() {
  if (pid_ < 0) return refusal_;
  std::string answer;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n > 0) {
      answer.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  ::close(fd_);
  fd_ = -1;
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  if (!WIFEXITED(status)) {
    refusal_ = ProjectFileRefusal{0, "the check of the saved text stopped"};
  } else if (!answer.empty()) {
    const std::size_t end = answer.find('\n');
    refusal_ = ProjectFileRefusal{std::atoi(answer.substr(0, end).c_str()),
                                  end == std::string::npos ? "" : answer.substr(end + 1)};
  }
  return refusal_;
}

std::optional<ProjectFileRefusal> checkProjectText(const std::string& text) {
  ProjectTextCheck check(text);
  return check.result();
}

}  // namespace kel
