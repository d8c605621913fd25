// Defragmentation of the saved tables: the pre-steps, one stage per table (compact it, then
// rewrite the references into it through its old-to-new map) and the final steps. The maps live
// only while Defragmentation runs.
#include "core/defragmentation.h"

#include <cctype>
#include <utility>
#include <vector>

#include "core/comma_list.h"
#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "core/window_services.h"

namespace kel {

namespace {

// Old-to-new map of one compacted table: entries 1..old count; 0 marks a removed record.
class IndexMap {
 public:
  // Filled by compactTable with old count + 1 entries, entry 0 being an unused 0. Four rows with
  // row 2 removed give 0, 1, 0, 2, 3, so old record 4 is now record 3.
  std::vector<std::int32_t> entries;

  // The new index of old record `old`; an index outside 1..old count is a broken reference.
  std::int32_t at(std::int64_t old) const {
    // The comparison is made in 64 bits, so a large number read from a list is rejected rather
    // than cut down to a valid index. A removed record is no failure: it passes the test and gives
    // 0.
    if (old < 1 || old >= static_cast<std::int64_t>(entries.size())) throw subscriptOutOfRange();
    return entries[static_cast<std::size_t>(old)];
  }
  // The same for a global that may name nothing: 0 outside the table.
  std::int32_t soft(std::int64_t old) const {
    if (old < 1 || old >= static_cast<std::int64_t>(entries.size())) return 0;
    return entries[static_cast<std::size_t>(old)];
  }
  // Rewrites a field that names a record when it is above 0 (0 and below stay).
  template <class T>
  void rewrite(T& field) const {
    // A reference to a removed record becomes 0, while markers such as -1 pass through. Run it
    // just once per field and map: a second pass would take the new index for an old one.
    if (field > 0) field = static_cast<T>(at(field));
  }
  // Rewrites a field that always names a record.
  template <class T>
  void rewriteAlways(T& field) const {
    // Here 0 and negative values reach at() and end the run as a broken reference, where rewrite
    // would leave them alone.
    field = static_cast<T>(at(field));
  }
};

// Calls fn(record) for every live record 1..count of a table.
template <class Table, class Fn>
void forLive(Table& table, Fn&& fn) {
  const std::int32_t count = static_cast<std::int32_t>(table.cur);
  for (std::int32_t i = 1; i <= count; ++i) {
    // Reading through the const view keeps skipped rows from counting as writes; the writable
    // access below moves the design generation on even if fn changes nothing.
    if (std::as_const(table)[i].VEntry == 0) continue;
    fn(table[i]);
  }
}

// A list member written as the new index of the record it names ("" when that record was
// removed).
std::string mappedMember(const IndexMap& map, const std::string& member) {
  const std::int32_t now = map.at(fn_CommaMemberNumberStrict(member));
  return now > 0 ? std::to_string(now) : std::string();
}

// The maps of one run and its step marker.
struct Run {
  std::string step = "[1]";
  // Each map is empty until its own stage has compacted its table, so a lookup before that fails
  // for every index. The maps stay filled afterwards, which lets finalSteps still use screen and
  // module.
  IndexMap sysClock, clock, module, screen, object, memory, subModulePorts, placement, signal, link,
      line, lineLabel;
  bool simulationLists = false;  // "ReConfiguration Always ON" is checked

  // Compacts a table into its map under the stage's start marker.
  template <class Table>
  void compact(const std::string& name, Table& table, IndexMap& map) {
    // The marker is set before packing so that a failure inside compactTable is reported under
    // this table. From here until the stage has finished its rewrites, references elsewhere still
    // hold old indexes.
    step = name + "(start)";
    compactTable(table, &map.entries);
  }
  void end(const std::string& name) { step = name + "(end)"; }

  void sysClockStage();
  void clockStage();
  void moduleStage();
  void screenStage();
  void objectStage();
  void memoryStage();
  void subModulePortStage();
  void placementStage();
  void signalStage();
  void linkStage();
  void lineStage();
  void remainingStages();
  void finalSteps();

  void renumberTreeKeys();
  void signalCloneData(SignalRecord& signal);
};

void Run::sysClockStage() {
  compact("T_SysClock", T_SysClock, sysClock);
  forLive(T_Clock, [&](ClockRecord& r) { sysClock.rewrite(r.ID_T_SysClock); });
  end("T_SysClock");
}

void Run::clockStage() {
  compact("T_Clock", T_Clock, clock);
  forLive(T_Module, [&](ModuleRecord& r) { clock.rewrite(r.ID_T_Clock); });
  if (simulationLists)
    forLive(Ts_ModuleObject, [&](ModuleObjectRecord& r) { clock.rewrite(r.ID_T_Clock); });
  // A clock trigger must name a clock, so a stored 0 fails here; one whose clock was removed
  // becomes 0.
  forLive(T_TriggClk, [&](TriggClkRecord& r) { clock.rewriteAlways(r.ID_T_Clock); });
  for (std::int32_t slot = 1; slot <= 32; ++slot) clock.rewrite(T_SigGraph_ClockIDX[slot]);
  end("T_Clock");
}

// Keys "r" + module of the hierarchy tree, rewritten in two passes so that no two nodes ever
// share a key: first "t" + new index, then "r" again.
void Run::renumberTreeKeys() {
  const HierarchyTreeSlice& tree = windowServices().hierarchyTree;
  // The tree is left alone outside the "Edit" mode or when no window has supplied its functions.
  if (globProgramMode != "Edit" || !tree.count) return;
  const std::int32_t nodes = tree.count();
  for (std::int32_t n = 1; n <= nodes; ++n) {
    const std::string key = tree.key(n);
    // The number after the first character is the old module index; an empty key, or one without a
    // number, is a type mismatch. If modules 3 and 4 become 2 and 3 and the node of 4 comes first,
    // writing "r3" at once would clash with the node still keyed "r3"; "t3" does not.
    const std::int32_t now =
        module.at(fn_CommaMemberNumberStrict(key.empty() ? key : key.substr(1)));
    tree.setKey(n, "t" + std::to_string(now));
  }
  for (std::int32_t n = 1; n <= nodes; ++n) {
    const std::string key = tree.key(n);
    tree.setKey(n, "r" + key.substr(1));
  }
}

void Run::moduleStage() {
  compact("T_Module", T_Module, module);
  // Packing moved the module rows but left their references to other modules unchanged, so the
  // table also has to be rewritten through its own map.
  forLive(T_Module, [&](ModuleRecord& r) { module.rewrite(r.ID_T_Module); });
  forLive(T_Screen, [&](ScreenRecord& r) { module.rewrite(r.ID_T_Module); });
  forLive(T_Object, [&](ObjectRecord& r) {
    module.rewrite(r.ID_T_Module);
    // A sub-module's own screen shares its module's index.
    if (r.ID_T_TObj == kTypeSubModule) module.rewrite(r.Grupa);
  });
  if (simulationLists)
    forLive(Ts_ModuleObject, [&](ModuleObjectRecord& r) { module.rewrite(r.ID_T_Module); });
  renumberTreeKeys();
  end("T_Module");
}

void Run::screenStage() {
  compact("T_Screen", T_Screen, screen);
  forLive(T_Screen, [&](ScreenRecord& r) { screen.rewrite(r.ID_T_Scr); });
  forLive(Ti_ScrObj, [&](ScrObjRecord& r) { screen.rewrite(r.ID_T_Scr); });
  forLive(T_Line, [&](LineRecord& r) { screen.rewrite(r.ID_T_Scr); });
  // The free labels get their new screen indexes here, although their own table is packed only in
  // remainingStages; the two steps are independent because each row carries its reference along.
  forLive(T_LabelGP, [&](LabelGPRecord& r) { screen.rewrite(r.ID_T_Scr); });
  end("T_Screen");
}

void Run::objectStage() {
  compact("T_Object", T_Object, object);
  forLive(T_Signal, [&](SignalRecord& r) { object.rewrite(r.ID_T_Obj_od); });
  forLive(Ti_ObjSig, [&](ObjSigRecord& r) { object.rewrite(r.ID_T_Obj); });
  forLive(Ti_ScrObj, [&](ScrObjRecord& r) { object.rewrite(r.ID_T_Obj); });
  forLive(Tp_ONC, [&](OncRecord& r) { object.rewrite(r.Obj); });
  forLive(T_SpMemory, [&](SpMemoryRecord& r) {
    // An empty list would split into one empty member, which the strict reading below rejects.
    if (r.slogID_T_Obj.empty()) return;
    std::vector<std::string> members = fn_SplitCommaList(r.slogID_T_Obj);
    for (std::string& member : members) {
      const std::int64_t value = fn_CommaMemberNumberStrict(member);
      // A lane whose object is gone becomes a free lane ("0"), so the list stays readable.
      const std::int32_t now = value == 0 ? 0 : object.at(value);
      member = std::to_string(now);
    }
    r.slogID_T_Obj = fn_JoinCommaList(members);
  });
  forLive(T_Line, [&](LineRecord& r) {
    // The field is an object index only when the end's kind is "O"; for another kind the object
    // map must not touch it.
    if (r.Tip_od == "O") object.rewrite(r.OLV_od);
    if (r.Tip_do == "O") object.rewrite(r.OLV_do);
  });
  if (simulationLists)
    forLive(Ts_ModuleObject, [&](ModuleObjectRecord& r) { object.rewrite(r.ID_T_Obj); });
  end("T_Object");
}

void Run::memoryStage() {
  // The old count has to be taken before packing, which overwrites cur; the loop below needs it to
  // find the freed rows.
  const std::int32_t count = T_SpMemory.cur;
  compact("T_SpModule", T_SpMemory, memory);
  // A reused memory record starts with all words 0.
  for (std::int32_t i = T_SpMemory.cur + 1; i <= count; ++i) {
    // compactTable frees a row by its VEntry alone and leaves the other fields, so the old words
    // would otherwise show up in the next memory that takes this row.
    MemoryContainer& content = T_SpMemory[i].SpMemoryConteiner;
    for (std::int32_t row = 1; row <= 2048; ++row) {
      content.TekuceStanje[row].clear();
      content.PocetnoStanje[row].clear();
      content.Tcurr[row].clear();
    }
  }
  end("T_SpModule");
}

void Run::subModulePortStage() {
  compact("T_SpSM", T_SpSM, subModulePorts);
  forLive(Tp_SpSMC, [&](SpSMCRecord& r) { subModulePorts.rewrite(r.SpSM); });
  end("T_SpSM");
}

void Run::placementStage() {
  compact("Ti_ScrObj", Ti_ScrObj, placement);
  forLive(Tp_Image, [&](ImageRecord& r) { placement.rewrite(r.ScrObj); });
  forLive(T_SpSM, [&](SpSMRecord& r) { placement.rewrite(r.ID_Ti_ScrObj); });
  forLive(Tp_SpSMC, [&](SpSMCRecord& r) { placement.rewrite(r.ScrObj); });
  end("Ti_ScrObj");
}

// The clone master and the part-clone sources of one live signal; a clone or part clone that
// lost every source becomes an undriven one-bit signal.
void Run::signalCloneData(SignalRecord& r) {
  step = "T_Signal(start.1)";
  // Only a signal with a master above 0 is a clone. The map is already complete, so a master may
  // stand before or after its clone in the table.
  if (r.locCloneSig > 0) {
    const std::int32_t master = signal.at(r.locCloneSig);
    if (master > 0) {
      r.locCloneSig = master;
    } else {
      r.locCloneSig = 0;
      r.ClnLOd = 0;
      r.ClnLDo = 0;
      r.Bitova = 1;
      r.ID_T_Obj_od = -1;
      r.ID_T_Conn_od = -1;
    }
  }
  step = "T_Signal(start.2)";
  if (r.PartCloneIDs_T_Sig.empty()) return;
  const std::vector<std::string> sources = fn_SplitCommaList(r.PartCloneIDs_T_Sig);
  std::vector<std::string> keptSources;
  std::vector<std::size_t> keptPositions;
  for (std::size_t k = 0; k < sources.size(); ++k) {
    // The position is kept beside the new index because the range list is still laid out by the
    // old source positions.
    const std::int32_t now = signal.at(fn_CommaMemberNumberStrict(sources[k]));
    if (now == 0) continue;
    keptSources.push_back(std::to_string(now));
    keptPositions.push_back(k);
  }
  // No source was removed, so only the indexes change and PartCloneLines still matches them pair
  // by pair.
  if (keptSources.size() == sources.size()) {
    r.PartCloneIDs_T_Sig = fn_JoinCommaList(keptSources);
    return;
  }
  if (keptSources.empty()) {
    r.PartCloneIDs_T_Sig.clear();
    r.PartCloneLines.clear();
    r.Bitova = 1;
    r.ID_T_Obj_od = -1;
    r.ID_T_Conn_od = -1;
    return;
  }
  const std::vector<std::string> ranges = fn_SplitCommaList(r.PartCloneLines);
  std::vector<std::string> keptRanges;
  for (std::size_t k : keptPositions) {
    // Source k owns the two range members 2k and 2k + 1. With the second of three sources removed,
    // positions 0 and 2 remain, so "0,3,4,7,8,15" becomes "0,3,8,15". A list too short for a kept
    // source is a failure.
    if (2 * k + 1 >= ranges.size()) throw subscriptOutOfRange();
    keptRanges.push_back(ranges[2 * k]);
    keptRanges.push_back(ranges[2 * k + 1]);
  }
  r.PartCloneIDs_T_Sig = fn_JoinCommaList(keptSources);
  r.PartCloneLines = fn_JoinCommaList(keptRanges);
}

void Run::signalStage() {
  step = "T_Signal(start)";
  // The check must come before packing, because afterwards the same index may hold another signal.
  // A removed signal leaves -1, the value for no undo record.
  if (globUndoSignalIDX > 0 && std::as_const(T_Signal)[globUndoSignalIDX].VEntry == 0)
    globUndoSignalIDX = -1;
  compact("T_Signal", T_Signal, signal);
  if (globUndoSignalIDX > 0) globUndoSignalIDX = signal.at(globUndoSignalIDX);
  forLive(T_Signal, [&](SignalRecord& r) { signalCloneData(r); });
  step = "T_Signal(start.5.0)";
  forLive(T_Signal, [&](SignalRecord& r) { signal.rewrite(r.TipSignala); });
  step = "T_Signal(start.5.1)";
  forLive(Ti_ObjSig, [&](ObjSigRecord& r) { signal.rewrite(r.ID_T_Signal); });
  step = "T_Signal(start.5.2)";
  const std::int32_t lines = T_Line.cur;
  for (std::int32_t i = 1; i <= lines; ++i) {
    if (std::as_const(T_Line)[i].VEntry == 0) continue;
    LineRecord& r = T_Line[i];
    // At a sub-module's connector the end position holds the port's inner signal.
    step = "T_Signal(start.5.2.1)#" + std::to_string(i);
    // This relies on objectStage having run: OLV_od is already a new index and T_Object is already
    // packed, so the type read belongs to the right object. An object that was removed has left 0
    // here and is skipped before the lookup.
    if (r.Tip_od == "O" && r.OLV_od > 0 &&
        std::as_const(T_Object)[r.OLV_od].ID_T_TObj == kTypeSubModule)
      signal.rewrite(r.OLVpoz_od);
    step = "T_Signal(start.5.2.2)#" + std::to_string(i);
    if (r.Tip_do == "O" && r.OLV_do > 0 &&
        std::as_const(T_Object)[r.OLV_do].ID_T_TObj == kTypeSubModule)
      signal.rewrite(r.OLVpoz_do);
    step = "T_Signal(start.5.2.3)";
    signal.rewrite(r.ID_T_Sig);
    step = "T_Signal(start.5.2.4)";
    signal.rewrite(r.ConnBUS);
  }
  step = "T_Signal(start.6.1)";
  forLive(T_SpSM, [&](SpSMRecord& r) {
    if (r.PortSignal.empty()) return;
    std::vector<std::string> members = fn_SplitCommaList(r.PortSignal);
    for (std::string& member : members) member = mappedMember(signal, member);
    r.PortSignal = fn_JoinCommaList(members);
  });
  step = "T_Signal(start.6.2)";
  forLive(Tp_SpSMC, [&](SpSMCRecord& r) { signal.rewrite(r.Sig); });
  if (simulationLists) {
    step = "T_Signal(start.6.3)";
    forLive(Ts_NivoSignal, [&](NivoSignalRecord& r) { signal.rewrite(r.ID_T_Sig); });
    step = "T_Signal(start.6.4)";
    // These rows are walked by their plain count with no VEntry test, so every row up to the count
    // is rewritten.
    for (std::int32_t i = 1; i <= Ts_CloneSignal_cur; ++i) {
      CloneSignalRow& row = Ts_CloneSignal[i];
      signal.rewrite(row.ID_T_Sig);
      signal.rewrite(row.locCloneSig);
    }
    step = "T_Signal(start.6.5)";
    for (std::int32_t i = 1; i <= Ts_PartCloneSignal_cur; ++i) {
      PartCloneSignalRow& row = Ts_PartCloneSignal[i];
      // Both ends of a part-clone row must name a signal, so 0 is a failure here, unlike in the
      // clone rows above.
      signal.rewriteAlways(row.PartCloneSigID);
      signal.rewriteAlways(row.SourceSigID);
    }
    step = "T_Signal(start.6.6)";
    for (std::int32_t i = 1; i <= Ts_PartCloneSigID_cur; ++i) {
      PartCloneSigIDRow& row = Ts_PartCloneSigID[i];
      signal.rewriteAlways(row.PartCloneSigID);
      signal.rewriteAlways(row.SourceSigID);
    }
  }
  step = "T_Signal(start.6.7)";
  forLive(T_Trigg, [&](TriggRecord& r) { signal.rewriteAlways(r.ID_T_Sig); });
  step = "T_Signal(start.6.8)";
  for (std::int32_t slot = 1; slot <= 24; ++slot) signal.rewrite(T_SigGraph_SigIDX[slot]);
  end("T_Signal");
}

void Run::linkStage() {
  compact("Ti_ObjSig", Ti_ObjSig, link);
  // Objects were packed in an earlier stage, so only these two link references still hold old
  // indexes; a removed link leaves 0.
  forLive(T_Object, [&](ObjectRecord& r) {
    link.rewrite(r.ID_Ti_ObjSig_UL_od);
    link.rewrite(r.ID_Ti_ObjSig_IZL_od);
  });
  end("Ti_ObjSig");
}

void Run::lineStage() {
  step = "T_Line(start)";
  // As with the undo signal, the row is tested while its old index is still valid, so the lookup
  // after packing finds a live line.
  if (globUndoLineIDX > 0 && std::as_const(T_Line)[globUndoLineIDX].VEntry == 0)
    globUndoLineIDX = -1;
  compact("T_Line", T_Line, line);
  if (globUndoLineIDX > 0) globUndoLineIDX = line.at(globUndoLineIDX);
  forLive(Tp_LineScr, [&](LineScrRecord& r) { line.rewrite(r.Line); });
  forLive(T_LineSS, [&](LineSSRecord& r) { line.rewrite(r.ID_T_Line); });
  forLive(T_Signal, [&](SignalRecord& r) { line.rewrite(r.LinkLineIDX); });
  forLive(T_Module, [&](ModuleRecord& r) {
    if (r.NonPortConn.empty()) return;
    const std::vector<std::string> members = fn_SplitCommaList(r.NonPortConn);
    // An incomplete triple is a failure, since the loop below reads three members at a time.
    if (members.size() % 3 != 0) throw subscriptOutOfRange();
    std::vector<std::string> kept;
    for (std::size_t t = 0; t < members.size(); t += 3) {
      const std::int32_t now = line.at(fn_CommaMemberNumberStrict(members[t + 1]));
      // A connection whose line is gone is dropped with its side and offset.
      if (now == 0) continue;
      kept.push_back(members[t]);
      kept.push_back(std::to_string(now));
      kept.push_back(members[t + 2]);
    }
    r.NonPortConn = fn_JoinCommaList(kept);
  });
  end("T_Line");
}

void Run::remainingStages() {
  compact("T_LineSS", T_LineSS, lineLabel);
  end("T_LineSS");
  step = "T_LabelGP(start)";
  Defragmentation_T_LabelGP();
  end("T_LabelGP");
  step = "T_Trigg(start)";
  // The trigger tables are packed without a map, as no reference into them is rewritten here;
  // their own references were renumbered in the signal and clock stages.
  compactTable(T_Trigg);
  end("T_Trigg");
  step = "T_TriggClk(start)";
  compactTable(T_TriggClk);
  end("T_TriggClk");
  step = "T_SigGraph_SigIDX(start)";
  // The graph slots already hold new indexes, or 0 for removed records, from the signal and clock
  // stages, so these calls must stay after them.
  T_SigGraph_Signal_SpecDelete("RbSloga", -1);
  end("T_SigGraph_SigIDX");
  step = "T_SigGraph_ClockIDX(start)";
  T_SigGraph_Clock_SpecDelete("RbSloga", -1);
  end("T_SigGraph_ClockIDX");
}

void Run::finalSteps() {
  // The shown screen may no longer exist, so the soft lookup gives 0 where at() would end the run.
  if (Screen_ID_show > 0) Screen_ID_show = static_cast<std::int16_t>(screen.soft(Screen_ID_show));
  if (Module_ID_show > 0) Module_ID_show = static_cast<std::int16_t>(module.soft(Module_ID_show));
  // The rows of the selected line are not renumbered by any stage, so the count is set to 0 to
  // drop them.
  Tp_SelLineScr_cur = 0;
}

}  // namespace

void DefragmentationOfRecords(const std::function<void()>& before) {
  // The Run object stands outside the guarded body so that its step text is still there when a
  // failure is reported.
  Run run;
  guarded("Defragmentation", run.step, [&] {
    if (before) before();
    // Read once, after the pre-steps, so that all stages agree on whether the simulation lists are
    // rewritten.
    run.simulationLists = mnu_Simulation_ReConfigOnOff.checked();
    run.sysClockStage();
    run.clockStage();
    run.moduleStage();
    run.screenStage();
    // Must come before signalStage, which looks up objects by their new indexes to recognize
    // sub-module connectors.
    run.objectStage();
    run.memoryStage();
    run.subModulePortStage();
    run.placementStage();
    run.signalStage();
    run.linkStage();
    run.lineStage();
    run.remainingStages();
    run.finalSteps();
  });
}

}  // namespace kel
