// Saved designs changed in one field at a time: each field of the record lines (the Counters
// line, the records of every section, the module text lines, the entries of the trigger-clock and
// signal-graph list lines, the memory content lines that hold words and the first and last) set
// in turn to values at the edges of what it holds: the numbers -1, 0, 1, 2, 16, 17, 32, 33 and
// 32767, the section's record count and one past it; the empty text, "X", "Z", "G", the value cut
// to its first character and the value doubled; and in a comma list each member left out,
// repeated or out of range. Each changed file is read as Open reads it. Either it is refused, at
// a line of the file and for a reason the reader names, or it opens and then behaves like a file
// the program wrote: after the refresh Open runs and after 200 clocks every signal holds "X", "Z"
// or a number of its width and every memory row is empty or 128 hexadecimal digits, the full tick
// and the change-driven tick leave the same values and memory content, after a Reset, a few
// clocks and another Reset the tables pass the reader's record checks, and Save As, Open of the
// saved file and a second save give the same text. The program must never end on the way.
//
// The cases of a design are split by section (and the large sections into shards) so that CTest
// runs them in parallel; in the sections of many records a fixed diagonal of the changes is made
// (see Shard), KEL_BOUNDARY_ALL=1 makes them all (hours in a debug build). How often a refusal
// names the changed line itself is printed per shard. With KEL_BOUNDARY_LOG=<folder> every case
// is also written there, one tab-separated line each (<design>-<section>-<shard>.tsv), for sorting
// the faults.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/project_checks.h"
#include "files/project_fixture.h"
#include "files/project_records.h"
#include "simulation/run_control.h"
#include "simulation/state_transfer.h"
#include "simulation/tick_schedule.h"
#include "tests/common/simulation_checks.h"
#include "tests/common/text_difference.h"
#include "tests/files/field_changes.h"
#include "tests/files/memories_fed_back_design.h"

namespace kel::testing {
namespace {

using namespace field_changes;

constexpr std::int32_t kPasses = 4;            // Run passes after Open
constexpr std::int32_t kClocksPerPass = 50;    // clocks of each pass
constexpr std::int32_t kClocksAfterReset = 3;  // clocks between the two Resets before the save

std::string designPath(const std::string& design) {
  return std::string(KEL_TEST_DATA_DIR) + "/" + design + ".tln";
}

// ---- What a run leaves -------------------------------------------------------------------------

// The values the two ticks must agree on.
struct Values {
  std::int32_t time = 0;
  std::vector<std::string> signals;   // "index=value" of every live signal
  std::vector<std::string> objects;   // "index=outputs" of every live object
  std::vector<std::string> memories;  // "record/row=digits" of every non-empty current row

  bool operator==(const Values&) const = default;
};

Values valuesNow() {
  Values v;
  v.time = SysClock_NumOfClk;
  for (std::int32_t s = 1; s <= T_Signal_cur; ++s)
    if (T_Signal.isLive(s))
      v.signals.push_back(std::to_string(s) + "=" + std::as_const(T_Signal)[s].Stanje);
  for (std::int32_t o = 1; o <= T_Object_cur; ++o)
    if (T_Object.isLive(o))
      v.objects.push_back(std::to_string(o) + "=" + std::as_const(T_Object)[o].Stanje_Out);
  for (std::int32_t m = 1; m <= T_SpMemory_cur; ++m) {
    const SpMemoryRecord& record = std::as_const(T_SpMemory)[m];
    if (record.VEntry != -1) continue;
    for (std::int32_t row = 1; row <= kMemoryRows; ++row) {
      const std::string& digits = std::as_const(record.SpMemoryConteiner.TekuceStanje)[row];
      if (!digits.empty())
        v.memories.push_back(std::to_string(m) + "/" + std::to_string(row) + "=" + digits);
    }
  }
  return v;
}

// The first difference of two lists of "key=value" texts.
std::string firstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string left = i < a.size() ? a[i] : "(none)";
    const std::string right = i < b.size() ? b[i] : "(none)";
    if (left != right) return left + " / " + right;
  }
  return "";
}

std::string ticksDiffer(const Values& full, const Values& changeDriven) {
  if (full.time != changeDriven.time)
    return "time " + std::to_string(full.time) + " / " + std::to_string(changeDriven.time);
  if (full.signals != changeDriven.signals)
    return "signal " + firstDifference(full.signals, changeDriven.signals);
  if (full.objects != changeDriven.objects)
    return "object " + firstDifference(full.objects, changeDriven.objects);
  return "memory row " + firstDifference(full.memories, changeDriven.memories);
}

bool isHexRow(const std::string& row) {
  return row.size() == static_cast<std::size_t>(kMemoryRowDigits) &&
         std::all_of(row.begin(), row.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

// Signals without a value of their width and memory rows of another form, or "".
std::string valueFaults() {
  for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
    if (!T_Signal.isLive(s)) continue;
    const SignalRecord& signal = std::as_const(T_Signal)[s];
    if (!isValueOfWidth(signal.Stanje, signal.Bitova))
      return "signal " + std::to_string(s) + " holds \"" + signal.Stanje + "\" at " +
             std::to_string(signal.Bitova) + " bits";
  }
  for (std::int32_t m = 1; m <= T_SpMemory_cur; ++m) {
    const SpMemoryRecord& record = std::as_const(T_SpMemory)[m];
    if (record.VEntry != -1) continue;
    for (const auto& [state, rows] :
         {std::pair{"current", &record.SpMemoryConteiner.TekuceStanje},
          std::pair{"initial", &record.SpMemoryConteiner.PocetnoStanje}}) {
      for (std::int32_t row = 1; row <= kMemoryRows; ++row) {
        const std::string& digits = std::as_const(*rows)[row];
        if (!digits.empty() && !isHexRow(digits))
          return std::string("memory ") + std::to_string(m) + " " + state + " row " +
                 std::to_string(row) + " holds " + std::to_string(digits.size()) +
                 " characters (\"" + digits.substr(0, 12) + "...\")";
      }
    }
  }
  return "";
}

// ---- One case ----------------------------------------------------------------------------------

struct Outcome {
  bool refused = false;
  std::int32_t line = 0;  // the refusal's line
  std::string reason;     // the refusal's reason
  std::string fault;      // what went wrong; empty when nothing did
};

// A fault found on the way; ends the case.
struct Fault {
  std::string what;
};

class FieldBoundaryRun {
 public:
  FieldBoundaryRun(platform::Headless& backend, std::string savePath)
      : backend_(backend), savePath_(std::move(savePath)) {}

  Outcome run(const std::string& text, std::int32_t lineCount) {
    Outcome outcome;
    faults_.clear();
    stage_ = "Open";
    try {
      if (!open(text, false, outcome)) {
        if (outcome.line < 1 || outcome.line > lineCount)
          throw Fault{"refused at line " + std::to_string(outcome.line) + ", outside the file"};
        if (outcome.reason.find("unexpected failure") != std::string::npos)
          throw Fault{"refused with \"" + outcome.reason + "\""};
        if (T_Object_cur != 0 || T_Signal_cur != 0 || T_SpMemory_cur != 0)
          throw Fault{"a refused file left records behind"};
        return outcome;
      }
      const Values full = openedAndRun();
      Outcome again;
      if (!open(text, true, again))
        throw Fault{"opened once, refused the second time at line " + std::to_string(again.line)};
      const Values changeDriven = openedAndRun();
      if (!(full == changeDriven))
        note("the change-driven tick differs from the full tick: " +
             ticksDiffer(full, changeDriven));
      saveAndReopen();
    } catch (const Fault& fault) {
      note(fault.what);
    } catch (const platform::ProgramEnded&) {
      note("the program ended in " + stage_ + lastErrorBox());
    } catch (const std::exception& failure) {
      note(std::string("an exception escaped ") + stage_ + ": " + failure.what());
    }
    for (const std::string& fault : faults_)
      outcome.fault += (outcome.fault.empty() ? "" : "; ") + fault;
    return outcome;
  }

 private:
  // Reads the text as Open does; false (with the refusal) when it is refused.
  bool open(const std::string& text, bool changeDriven, Outcome& refusal) {
    resetLayerState();
    resetMessageService();
    backend_.clearBoxes();
    globTickSchedule.enabled = changeDriven;
    stage_ = "Open";
    ImEx_ImportProjectText(text, "NonStartUp", "changed.tln");
    if (globImportProjectOK == -1) {
      errorBoxes("Open");
      return true;
    }
    refusal.refused = true;
    for (const auto& box : backend_.boxes()) {
      const std::size_t at = box.text.find("\r\nLine ");
      if (at == std::string::npos) continue;
      const std::size_t colon = box.text.find(": ", at);
      refusal.line = std::atoi(box.text.c_str() + at + 7);
      const std::size_t end = box.text.find(".\r\n", colon);
      refusal.reason = box.text.substr(colon + 2, end - colon - 2);
    }
    if (refusal.line == 0)
      throw Fault{"refused without naming a line" +
                  (backend_.boxes().empty() ? "" : ": " + backend_.boxes().back().text)};
    return false;
  }

  // The refresh Open runs, then the Run passes; checks the values after each.
  Values openedAndRun() {
    const std::string tick = globTickSchedule.enabled ? "change-driven" : "full";
    stage_ = "the refresh after Open (" + tick + " tick)";
    Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
    errorBoxes(stage_);
    if (std::string fault = valueFaults(); !fault.empty()) note("after Open: " + fault);
    stage_ = "the run (" + tick + " tick)";
    for (std::int32_t pass = 0; pass < kPasses; ++pass) {
      globRunMode = "MultiClock";
      Simulacija_Running("FullSimulation", kClocksPerPass, 0);
    }
    errorBoxes(stage_);
    if (std::string fault = valueFaults(); !fault.empty())
      note("after " + std::to_string(kPasses * kClocksPerPass) + " clocks: " + fault);
    return valuesNow();
  }

  // Notes a fault once (both ticks find the same ones).
  void note(const std::string& fault) {
    if (std::find(faults_.begin(), faults_.end(), fault) == faults_.end()) faults_.push_back(fault);
  }

  // Reset, a few clocks and Reset again, as the simulation toolbar's Reset runs it; after each
  // Reset the tables must pass the reader's record checks.
  void resetRunReset() {
    for (int round = 1; round <= 2; ++round) {
      stage_ = round == 1 ? "the Reset" : "the second Reset";
      Simulacija_TransferStanja("SetPocStanje", 0);
      Simulacija_Running("CombinationalOnly", 1, -1);
      errorBoxes(stage_);
      if (const auto problem = checkDesignRecords())
        note("after " + stage_ + ": " + describeProblem(*problem));
      if (round == 2) break;
      stage_ = "the clocks after the Reset";
      globRunMode = "MultiClock";
      Simulacija_Running("FullSimulation", kClocksAfterReset, 0);
      errorBoxes(stage_);
    }
  }

  void saveAndReopen() {
    resetRunReset();
    stage_ = "Save";
    const std::string first = save();
    stage_ = "Open of the saved file";
    backend_.clearBoxes();
    ImEx_ImportProject(savePath_, "NonStartUp");
    if (globImportProjectOK != -1) throw Fault{"the saved file is refused: " + boxTexts()};
    stage_ = "the second save";
    const std::string second = save();
    if (second != first) {
      const std::vector<std::string> a = crLfLines(first);
      const std::vector<std::string> b = crLfLines(second);
      std::size_t line = 0;
      while (line < a.size() && line < b.size() && a[line] == b[line]) ++line;
      throw Fault{"the saved file saves again differently from line " + std::to_string(line + 1) +
                  ": \"" + (line < a.size() ? a[line].substr(0, 60) : "") + "\" / \"" +
                  (line < b.size() ? b[line].substr(0, 60) : "") + "\""};
    }
  }

  std::string save() {
    backend_.clearBoxes();
    ImEx_ExportProject(savePath_);
    if (globExportProjectOK != -1)
      throw Fault{stage_ + " failed (" + globExportProjectError + "): " + boxTexts()};
    return readFileBytes(savePath_);
  }

  // A box of the error reporter shown during `stage` is a fault of its own.
  void errorBoxes(const std::string& stage) {
    const std::string box = lastErrorBox();
    if (!box.empty()) note("an error box in " + stage + box);
    backend_.clearBoxes();
  }

  // " (<procedure>: <description>)" of the error reporter's last box, or "".
  std::string lastErrorBox() const {
    static const std::string kHead = "There are some problems with executing '";
    const auto& boxes = backend_.boxes();
    for (auto box = boxes.rbegin(); box != boxes.rend(); ++box) {
      if (box->text.rfind(kHead, 0) != 0) continue;
      const std::size_t name = kHead.size();
      const std::size_t quote = box->text.find('\'', name);
      const std::size_t description = box->text.find("Description: ");
      const std::size_t code = box->text.find(", Error code");
      std::string text = " (" + box->text.substr(name, quote - name);
      if (description != std::string::npos)
        text += ": " + box->text.substr(description + 13, code - description - 13);
      return text + ")";
    }
    return "";
  }

  std::string boxTexts() const {
    std::string texts;
    for (const auto& box : backend_.boxes()) texts += (texts.empty() ? "" : " | ") + box.text;
    return texts;
  }

  platform::Headless& backend_;
  std::string savePath_;
  std::string stage_;
  std::vector<std::string> faults_;  // of the case, in the order found
};

// ---- The cases ---------------------------------------------------------------------------------

// A part of the cases of one design: the changes of one section's lines, split into `shards`
// parts by record (records r with r % shards == shard). In a section of many records of one
// shape only every `stride`-th change is made, on a diagonal: value v (its place among the
// field's values) of field f of record r when (r + f + v) % stride == 0. Each value of each field
// is then still tried, in every stride-th record, and each record line is still changed, in
// some of its fields; every change of the three designs would take hours of a debug build.
struct Shard {
  const char* design;
  ProjectSection section;
  int shard;
  int shards;
  int stride;
};

struct SectionPlan {
  const char* design;
  ProjectSection section;
  int shards;
  int stride;
};

constexpr char kHierarchy[] = "three_clocks_three_levels";
constexpr char kEveryType[] = "every_component_type";
static_assert(std::string_view(kChangedDesigns[0]) == kMemoriesFedBackDesign &&
                  std::string_view(kChangedDesigns[1]) == kHierarchy &&
                  std::string_view(kChangedDesigns[2]) == kEveryType,
              "the designs the random sessions change are those of the plans");

// The designs' sections that hold records, how they are split so that no CTest case runs long,
// and their strides. Every Open of the memory design reads five memory records, which is slow in
// a debug build: its sections that the other designs hold in the same form (clocks, module,
// screen, placements, label) make part of their changes too, its single records included. The
// strides are prime, so that they do not fall in step with designs built of repeated blocks.
const SectionPlan kPlans[] = {
    {kMemoriesFedBackDesign, kSecCounters, 1, 1},
    {kMemoriesFedBackDesign, kSecSysClock, 1, 1},
    {kMemoriesFedBackDesign, kSecClock, 1, 2},
    {kMemoriesFedBackDesign, kSecModule, 1, 3},
    {kMemoriesFedBackDesign, kSecScreen, 1, 2},
    {kMemoriesFedBackDesign, kSecObject, 4, 13},
    {kMemoriesFedBackDesign, kSecSignal, 4, 19},
    {kMemoriesFedBackDesign, kSecScrObj, 1, 19},
    {kMemoriesFedBackDesign, kSecObjSig, 2, 7},
    {kMemoriesFedBackDesign, kSecSpMemory, 2, 1},
    {kMemoriesFedBackDesign, kSecLabelGP, 1, 2},
    {kMemoriesFedBackDesign, kSecTrigg, 1, 1},
    {kMemoriesFedBackDesign, kSecTriggClk, 1, 1},
    {kMemoriesFedBackDesign, kSecSigGraphSig, 1, 1},
    {kMemoriesFedBackDesign, kSecSigGraphClock, 1, 1},
    {kHierarchy, kSecCounters, 1, 1},
    {kHierarchy, kSecSysClock, 1, 1},
    {kHierarchy, kSecClock, 1, 1},
    {kHierarchy, kSecModule, 1, 1},
    {kHierarchy, kSecScreen, 1, 1},
    {kHierarchy, kSecObject, 1, 1},
    {kHierarchy, kSecSignal, 2, 1},
    {kHierarchy, kSecLine, 2, 1},
    {kHierarchy, kSecScrObj, 1, 1},
    {kHierarchy, kSecObjSig, 1, 1},
    {kHierarchy, kSecSpSM, 1, 1},
    {kHierarchy, kSecTriggClk, 1, 1},
    {kHierarchy, kSecSigGraphSig, 1, 1},
    {kHierarchy, kSecSigGraphClock, 1, 1},
    {kEveryType, kSecCounters, 1, 1},
    {kEveryType, kSecSysClock, 1, 1},
    {kEveryType, kSecClock, 1, 1},
    {kEveryType, kSecModule, 1, 2},
    {kEveryType, kSecScreen, 1, 1},
    {kEveryType, kSecObject, 4, 11},
    {kEveryType, kSecSignal, 2, 61},
    {kEveryType, kSecScrObj, 1, 61},
    {kEveryType, kSecObjSig, 1, 47},
    {kEveryType, kSecTriggClk, 1, 1},
    {kEveryType, kSecSigGraphSig, 1, 1},
    {kEveryType, kSecSigGraphClock, 1, 1},
};

// KEL_BOUNDARY_ALL=1 changes every field of every record (for a reader change, outside CI).
bool everyPair() {
  const char* all = std::getenv("KEL_BOUNDARY_ALL");
  return all != nullptr && *all == '1';
}

std::vector<Shard> allShards() {
  std::vector<Shard> shards;
  for (const SectionPlan& p : kPlans)
    for (int k = 0; k < p.shards; ++k)
      shards.push_back({p.design, p.section, k, p.shards, everyPair() ? 1 : p.stride});
  return shards;
}

// A case that went wrong, for the message and the summary.
struct Failed {
  std::int32_t line;
  std::string record;  // "T_Signal record 4"
  std::string field;   // "field 5 Stanje", "locDesc", "content line 3"
  std::string value;
  std::string fault;
};

std::string quoted(const std::string& text) {
  return "\"" +
         (text.size() > 40
              ? text.substr(0, 40) + "...(" + std::to_string(text.size()) + " characters)"
              : text) +
         "\"";
}

// The kind of a fault without its numbers, to group like faults.
std::string faultKind(const std::string& fault) {
  std::string kind;
  bool digits = false;
  for (const char c : fault.substr(0, fault.find(" / "))) {
    if (c >= '0' && c <= '9') {
      if (!digits) kind += '#';
      digits = true;
      continue;
    }
    digits = false;
    kind += c;
  }
  const std::size_t quote = kind.find('"');
  return quote == std::string::npos ? kind : kind.substr(0, quote);
}

class FieldBoundaryTest : public ProjectFileTest, public ::testing::WithParamInterface<Shard> {
 protected:
  void TearDown() override {
    globTickSchedule.enabled = true;
    ProjectFileTest::TearDown();
  }
};

TEST_P(FieldBoundaryTest, ChangedFieldIsRefusedAtALineOrOpensRunsAndSavesAlike) {
  const Shard& shard = GetParam();
  const std::string original = readFileBytes(designPath(shard.design));
  ASSERT_FALSE(original.empty()) << designPath(shard.design);
  const std::vector<std::string> lines = crLfLines(original);
  ASSERT_EQ(joinLines(lines), original);
  const auto lineCount = static_cast<std::int32_t>(lines.size());

  std::ofstream log;
  if (const char* folder = std::getenv("KEL_BOUNDARY_LOG"); folder != nullptr && *folder != 0) {
    log.open(std::string(folder) + "/" + shard.design + "-" + kProjectSections[shard.section].name +
             "-" + std::to_string(shard.shard) + ".tsv");
  }

  // Every save is synced: in memory where it can be.
  const std::string saved = ::access("/dev/shm", W_OK) == 0
                                ? "/dev/shm/kel-boundary-" + std::to_string(::getpid()) + "-" +
                                      nameWord(shard.design) + ".tln"
                                : path("saved.tln");
  FieldBoundaryRun run(*backend, saved);
  // The design as it is: the cases below stand only on a file that passes by itself.
  const Outcome unchanged = run.run(original, lineCount);
  ASSERT_FALSE(unchanged.refused) << shard.design << " is refused at line " << unchanged.line
                                  << ": " << unchanged.reason;
  ASSERT_EQ(unchanged.fault, "") << shard.design << " as it is";
  std::vector<Failed> failed;
  std::int32_t cases = 0, refused = 0, atTheLine = 0;
  bool sectionSeen = false;
  for (const EditableLine& l : editableLines(lines)) {
    if (l.section != shard.section) continue;
    sectionSeen = true;
    if (l.record % shard.shards != shard.shard) continue;
    for (const Change& c : changesOf(lines, l)) {
      if ((l.record + static_cast<std::int32_t>(c.field) + c.slot) % shard.stride != 0) continue;
      ++cases;
      const Outcome outcome = run.run(changedText(lines, c), lineCount);
      const auto lineNo = static_cast<std::int32_t>(c.line + 1);
      if (outcome.refused) {
        ++refused;
        if (outcome.line == lineNo) ++atTheLine;
      }
      Failed f{lineNo, kProjectSections[l.section].name,
               c.field == 0 ? c.fieldName : "field " + std::to_string(c.field) + " " + c.fieldName,
               quoted(c.value) + (c.how.empty() ? "" : " (" + c.how + ")"), outcome.fault};
      if (l.record > 0) f.record += " record " + std::to_string(l.record);
      if (log.is_open()) {
        log << shard.design << '\t' << lineNo << '\t' << f.record << '\t' << f.field << '\t'
            << f.value << '\t'
            << (outcome.refused
                    ? "refused at " + std::to_string(outcome.line) + ": " + outcome.reason
                    : "opened")
            << '\t' << outcome.fault << '\n';
      }
      if (!outcome.fault.empty()) failed.push_back(std::move(f));
    }
  }
  std::remove(saved.c_str());
  ASSERT_TRUE(sectionSeen) << shard.design << " has no section " << shard.section;

  std::printf(
      "[ boundary ] %s %s %d/%d: %d changes, %d refused (%d at the changed line), %d "
      "opened; %zu failed\n",
      shard.design, kProjectSections[shard.section].name, shard.shard + 1, shard.shards, cases,
      refused, atTheLine, cases - refused, failed.size());

  // Each failed case in full, up to a limit; then like faults grouped by field.
  constexpr std::size_t kShown = 25;
  for (std::size_t i = 0; i < std::min(failed.size(), kShown); ++i) {
    const Failed& f = failed[i];
    ADD_FAILURE() << shard.design << " line " << f.line << " (" << f.record << " " << f.field
                  << ") = " << f.value << ": " << f.fault;
  }
  if (failed.size() > kShown) {
    std::map<std::string, std::pair<std::size_t, const Failed*>> groups;
    for (const Failed& f : failed) {
      auto& group = groups[f.field + ": " + faultKind(f.fault)];
      if (group.first++ == 0) group.second = &f;
    }
    std::ostringstream summary;
    summary << failed.size() << " cases failed in " << shard.design << " "
            << kProjectSections[shard.section].name << "; like faults:\n";
    for (const auto& [kind, group] : groups)
      summary << "  " << group.first << "x " << kind << " e.g. line " << group.second->line << " = "
              << group.second->value << ": " << group.second->fault << "\n";
    ADD_FAILURE() << summary.str();
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, FieldBoundaryTest, ::testing::ValuesIn(allShards()),
                         [](const ::testing::TestParamInfo<Shard>& info) {
                           return nameWord(info.param.design) + "_" +
                                  nameWord(kProjectSections[info.param.section].name) + "_" +
                                  std::to_string(info.param.shard + 1);
                         });

}  // namespace
}  // namespace kel::testing
