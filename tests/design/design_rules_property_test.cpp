// Property test of the design rules: random designs are built and torn down through the rules a
// user reaches (placing objects and sub-modules, drawing signals, branch lines, clones, part
// clones and BUS connections, then deleting objects, signals and lines), with a defragmentation
// now and then. After every run the tables must hold no reference to a free record or to a
// record of the wrong kind, and after the final defragmentation every table must be packed and a
// second defragmentation must change nothing. A second property draws half-built designs (signals
// that nothing drives, Port Modules with OUT ports not yet driven inside) and prepares and runs
// them after every few edits: the program goes on and every signal shows a value of its width.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/comma_list.h"
#include "core/compaction.h"
#include "core/defragmentation.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "design/defragment.h"
#include "design/design_rules_fixture.h"
#include "design/line_delete.h"
#include "design/object_delete.h"
#include "design/signal_delete.h"
#include "simulation/defrag_cleanup.h"
#include "simulation/preparation.h"
#include "simulation/run_control.h"
#include "tests/common/simulation_checks.h"

namespace kel {
namespace {

// placeRandom draws an index into this array, so adding, removing or reordering a name changes
// what every seed builds. Two entries reach special rules: "Sp-BUS", whose output connectRandom
// turns into a BUS, and "Sp-Memory", the kind that ReferenceCheck looks for in the memory records.
const char* const kPaletteChoices[] = {"K-NOT", "K-AND2", "K-OR3",     "S-DFF",
                                       "K-ADD", "Sp-BUS", "Sp-Memory", "Sp-TriState"};

// Holds the random edits that both properties draw from. An edit first looks for something it can
// act on in the live tables and returns without a change when it finds nothing, so a step may well
// do nothing. The test parameter is the seed.
class DesignRulesPropertyTest : public testing::DesignRulesTest,
                                public ::testing::WithParamInterface<unsigned> {
 protected:
  // The base fixture is set up before the generator is seeded. A failing seed repeats its edits
  // with the same standard library, but not surely with another one, because the standard leaves
  // the algorithm of uniform_int_distribution open.
  void SetUp() override {
    DesignRulesTest::SetUp();
    rng.seed(GetParam());
  }

  // --- Random choices. ---

  std::int32_t pick(std::int32_t n) {
    // The bounds are inclusive, so the result is 0 to n - 1. The caller must pass n of at least 1:
    // with 0 the range would run from 0 to -1, which the distribution does not allow.
    return std::uniform_int_distribution<std::int32_t>(0, n - 1)(rng);
  }
  // The draw is 0 to 99, so chance(20) holds for 0 to 19. Each call uses up one random number,
  // even where its result changes nothing.
  bool chance(int percent) { return pick(100) < percent; }
  // The result points into `items`, so the vector must outlive it and stay unchanged. That is why
  // callers keep the list in a named local instead of passing a temporary. An empty list gives
  // null and uses up no random number.
  template <class T>
  const T* pickFrom(const std::vector<T>& items) {
    return items.empty()
               ? nullptr
               : &items[static_cast<std::size_t>(pick(static_cast<std::int32_t>(items.size())))];
  }

  // --- What the shown screen offers. ---

  struct Connector {
    std::int32_t object;
    // Counted from 1 over the inputs first and then the outputs, as in the link rows of the
    // object.
    std::int32_t conn;
  };
  // Open connectors of the live objects of module `module`: outputs (true) or inputs.
  static std::vector<Connector> openConnectors(std::int32_t module, bool outputs) {
    // Sub-modules are left out before the type table is read, as they have no link rows. With 2
    // inputs and 1 output, the inputs are connectors 1 to 2 and the output is connector 3. A
    // connector is open while its link row holds signal 0.
    std::vector<Connector> found;
    for (std::int32_t o = 1; o <= T_Object_cur; ++o) {
      const ObjectRecord& object = T_Object[o];
      if (object.VEntry == 0 || object.ID_T_Module != module || object.ID_T_TObj == kTypeSubModule)
        continue;
      const TypeObjRecord& type = T_TypeObj[object.ID_T_TObj];
      const std::int32_t first = outputs ? type.nIn + 1 : 1;
      const std::int32_t last = outputs ? type.nIn + type.nOut : type.nIn;
      for (std::int32_t k = first; k <= last; ++k)
        if (link(o, k).ID_T_Signal == 0) found.push_back({o, k});
    }
    return found;
  }
  static std::vector<std::int32_t> liveShownLines() {
    // The filter is the screen shown at the moment of the call, so a caller working within
    // inside() and one outside it may get different lines.
    std::vector<std::int32_t> lines;
    for (std::int32_t l = 1; l <= T_Line_cur; ++l)
      if (T_Line[l].VEntry != 0 && T_Line[l].ID_T_Scr == Screen_ID_show) lines.push_back(l);
    return lines;
  }
  // Live ordinary signals (no BUS, no BUS member) with a line on the shown screen.
  static std::vector<std::int32_t> plainShownSignals() {
    // TipSignala is 0 for a plain signal, -1 for a BUS and the number of the BUS for a member. A
    // signal is listed once for each of its lines, so one with three lines is three times as
    // likely to be picked, and two picks may give the same signal.
    std::vector<std::int32_t> signals;
    for (std::int32_t l : liveShownLines()) {
      const std::int32_t s = T_Line[l].ID_T_Sig;
      if (T_Line[l].ConnBUS == 0 && T_Signal.isLive(s) && T_Signal[s].TipSignala == 0)
        signals.push_back(s);
    }
    return signals;
  }

  // --- Building. ---

  void placeRandom() {
    // The cap counts live pictures and is tested before placing, so 60 still lets one more in. It
    // keeps a long run of placements from growing the screen without limit.
    if (Tp_Image.live() > 60) return;
    const char* name = kPaletteChoices[pick(std::size(kPaletteChoices))];
    BazaPodataka_Object_Insert(fn_BazaPodataka_Object_Insert_TipObjekta(name));
  }

  // A signal from an open output to an open input of the shown module (or a free end). The output
  // of a bus object is a BUS.
  void connectRandom(std::int32_t module) {
    const auto outputs = openConnectors(module, true);
    const Connector* from = pickFrom(outputs);
    if (from == nullptr) return;
    const auto inputs = openConnectors(module, false);
    // A bus object's signal gets a free end, so a BUS is not linked to an ordinary input here. The
    // tests short-circuit: for a bus object neither the 20 percent draw nor the input pick uses up
    // a random number.
    const Connector* to =
        T_Object[from->object].ID_T_TObj == kTypeBus || chance(20) ? nullptr : pickFrom(inputs);
    const std::int32_t kind = T_Object[from->object].ID_T_TObj == kTypeBus ? -1 : 0;
    const std::int32_t signal = newSignal("S" + std::to_string(T_Signal_cur + 1), from->object,
                                          static_cast<std::int16_t>(from->conn), kind);
    // The link rows and the line must name the same signal. checkEnd reports a line whose "O" end
    // touches a connector holding another one, so a new end at an object always needs both writes.
    link(from->object, from->conn).ID_T_Signal = signal;
    if (to != nullptr) link(to->object, to->conn).ID_T_Signal = signal;
    newLine(signal, "O", from->object, from->conn, to ? "O" : "V", to ? to->object : 0,
            to ? to->conn : 1);
  }

  // A second line of a signal, starting on one of its lines and ending at an open input or free.
  void branchRandom() {
    const auto signals = plainShownSignals();
    const std::int32_t* signal = pickFrom(signals);
    if (signal == nullptr) return;
    const auto inputs = openConnectors(Module_ID_show, false);
    // In about 40 percent of the draws, or when no input is open, the branch ends free. No signal
    // is created: the chosen input takes the number of the existing one, which then has one more
    // line.
    const Connector* to = chance(60) ? pickFrom(inputs) : nullptr;
    if (to != nullptr) link(to->object, to->conn).ID_T_Signal = *signal;
    newLine(*signal, "L", 0, 0, to ? "O" : "V", to ? to->object : 0, to ? to->conn : 1);
  }

  // An explicit clone or a part clone of shown signals, drawn from a free start to an input.
  void cloneRandom() {
    const auto signals = plainShownSignals();
    const std::int32_t* master = pickFrom(signals);
    // Both picks use the same list, so `second` is null exactly when `master` is and one test
    // covers both. They may name the same signal, which makes a part clone that repeats its
    // source.
    const std::int32_t* second = pickFrom(signals);
    if (master == nullptr) return;
    const std::int32_t clone = newSignal("C" + std::to_string(T_Signal_cur + 1));
    if (chance(50)) {
      T_Signal[clone].locCloneSig = *master;
    } else {
      // The sources are kept as text: signals 5 and 9 give "5,9". Deleting or renumbering a signal
      // must therefore also reach into these lists, which checkSignals verifies member by member.
      T_Signal[clone].PartCloneIDs_T_Sig = std::to_string(*master) + "," + std::to_string(*second);
      T_Signal[clone].PartCloneLines = "0,0,0,0";
    }
    const auto inputs = openConnectors(Module_ID_show, false);
    const Connector* to = pickFrom(inputs);
    if (to != nullptr) link(to->object, to->conn).ID_T_Signal = clone;
    newLine(clone, "V", 0, 1, to ? "O" : "V", to ? to->object : 0, to ? to->conn : 1);
  }

  // Makes `member` a member of `bus`: its lines become connection lines of the BUS. Clone masters
  // stay out of buses.
  static void joinBus(std::int32_t bus, std::int32_t member) {
    // The search for clones of `member` ends before anything is written, so a refusal leaves the
    // tables as they were. Both kinds of clone count: a whole clone through locCloneSig and a part
    // clone through its comma list.
    for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
      const SignalRecord& other = T_Signal[s];
      if (other.VEntry == 0) continue;
      if (other.locCloneSig == member) return;
      if (!other.PartCloneIDs_T_Sig.empty())
        for (const std::string& m : fn_SplitCommaList(other.PartCloneIDs_T_Sig))
          if (fn_CommaMemberNumber(m) == member) return;
    }
    // From here the membership is stored twice, in the member's TipSignala and in its lines, and
    // checkLines demands that they agree. With BUS 4 and member 7, a line of signal 7 becomes a
    // line of signal 4 with ConnBUS 7. The link rows keep 7, which checkEnd accepts because it
    // also compares with ConnBUS.
    T_Signal[member].TipSignala = bus;
    for (std::int32_t l = 1; l <= T_Line_cur; ++l) {
      if (T_Line[l].VEntry == 0 || T_Line[l].ID_T_Sig != member) continue;
      T_Line[l].ID_T_Sig = bus;
      T_Line[l].ConnBUS = member;
    }
    // One more line of the BUS carries the member, joining two lines instead of ending at an
    // object.
    newLine(bus, "L", 0, 0, "L", 0, 0, 0, member);
  }

  // Connects a plain signal into a BUS of the shown screen: its lines become connection lines of
  // the BUS.
  void attachToBusRandom() {
    std::vector<std::int32_t> buses;
    for (std::int32_t l : liveShownLines()) {
      const std::int32_t s = T_Line[l].ID_T_Sig;
      // A line with ConnBUS set belongs to a BUS but carries a member, so only the BUS's own lines
      // are counted. Widths are not compared here; attachDrivenToBus does that for the designs
      // that are simulated.
      if (T_Line[l].ConnBUS == 0 && T_Signal.isLive(s) && T_Signal[s].TipSignala == -1)
        buses.push_back(s);
    }
    const std::int32_t* bus = pickFrom(buses);
    const auto signals = plainShownSignals();
    const std::int32_t* member = pickFrom(signals);
    if (bus == nullptr || member == nullptr) return;
    joinBus(*bus, *member);
  }

  // A NonPort sub-module with a few connected objects inside and, now and then, a nested one;
  // sometimes an outside clone of an inner signal.
  void subModuleRandom() {
    // Nested modules count toward the cap as well. It is tested once on entry, so a single call
    // can go past it by the module and its nested one.
    if (T_Module.live() > 12) return;
    const Placed sub = placeSubModule(chance(30));
    std::int32_t innerSignal = 0;
    inside(sub, [&] {
      // One to three objects are placed, followed by as many attempts to connect. An attempt that
      // finds no open output does nothing.
      const std::int32_t objects = 1 + pick(3);
      for (std::int32_t i = 0; i < objects; ++i) placeRandom();
      for (std::int32_t i = 0; i < objects; ++i) connectRandom(Module_ID_show);
      for (std::int32_t l : liveShownLines()) {
        const std::int32_t s = T_Line[l].ID_T_Sig;
        // The last match wins. The scan runs before the nested module is made, so the signal comes
        // from the first level and not from the nested one.
        if (T_Signal.isLive(s) && T_Signal[s].TipSignala == 0) innerSignal = s;
      }
      if (chance(40)) {
        const Placed nested = placeSubModule(false);
        inside(nested, [&] {
          placeRandom();
          connectRandom(Module_ID_show);
        });
      }
    });
    // The clone is drawn with both ends free after inside() has returned, so it refers to a signal
    // across a module border. Deleting the sub-module later must then deal with a clone that is
    // not itself within it.
    if (innerSignal > 0 && T_Object[sub.object].Stanje_Out_ps.empty() && chance(50)) {
      const std::int32_t clone = newSignal("IC" + std::to_string(T_Signal_cur + 1));
      T_Signal[clone].locCloneSig = innerSignal;
      newLine(clone, "V", 0, 1, "V", 0, 1);
    }
  }

  void decorateRandom() {
    const auto lines = liveShownLines();
    const std::int32_t* line = pickFrom(lines);
    if (line == nullptr) return;
    // These rows hang on lines, screens and signals without being part of the circuit, so deletes
    // and defragmentation have to clean or renumber them too. The line may belong to a BUS, so a
    // trigger or a graph entry can name a BUS as well as a plain signal.
    switch (pick(4)) {
      case 0:
        T_LineSS_Insert(*line, static_cast<std::int16_t>(T_LineSS_cur + 1), 0, 0, 0, 1);
        break;
      case 1:
        T_LabelGP_Insert(Screen_ID_show, 8, 0, 100, 100, 1, "label");
        break;
      case 2:
        if (T_Trigg.live() < 16) T_Trigg_Insert(T_Line[*line].ID_T_Sig, 1, "", "");
        break;
      default:
        if (T_SigGraph_Sig_cur < 24) {
          // The list counts from 1 and has no free records, so the count is raised first and then
          // used as the index of the new entry.
          T_SigGraph_Sig_cur = static_cast<std::int16_t>(T_SigGraph_Sig_cur + 1);
          T_SigGraph_SigIDX[T_SigGraph_Sig_cur] = T_Line[*line].ID_T_Sig;
        }
        break;
    }
  }

  // --- Deleting, as the commands do. ---

  void deleteObjectRandom() {
    std::vector<std::int32_t> slots;
    for (std::int32_t i = 1; i <= Tp_Image_cur; ++i)
      if (Tp_Image[i].VEntry != 0) slots.push_back(i);
    const std::int32_t* slot = pickFrom(slots);
    if (slot == nullptr) return;
    std::int16_t selection = 0;
    // Silent or not; with the object's output signals, or without them as the sub-module
    // replacement deletes the old sub-module.
    const std::int16_t silent = chance(50) ? -1 : 0;
    BazaPodataka_Object_Delete(*slot, silent, chance(80) ? -1 : 0, selection);
  }
  void deleteSignalRandom() {
    const auto lines = liveShownLines();
    const std::int32_t* line = pickFrom(lines);
    if (line == nullptr) return;
    // Both globals are set before the command because deleteLineRandom uses -1 for the first one.
    // Without this, a signal delete would inherit the value of the line delete before it.
    globDelLineCmd = 0;
    globDelStage = 1;
    Taster_mnu_PM_Signal_DeleteSignal(T_Line[*line].ID_T_Sig, *line, 0, -1);
  }
  void deleteLineRandom() {
    const auto lines = liveShownLines();
    const std::int32_t* line = pickFrom(lines);
    if (line == nullptr) return;
    globDelLineCmd = -1;
    globDelStage = 1;
    Taster_mnu_PM_Signal_DeleteLineOfSignal(*line, 0);
  }

  // The limits are cumulative, so the share of an action is the gap to the previous limit:
  // connectRandom has 32 - 14 = 18 percent. Building and decorating take 60 percent, deleting 37
  // and defragmentation 3, about 12 times in 400 steps.
  void randomStep() {
    const std::int32_t roll = pick(100);
    if (roll < 14) {
      placeRandom();
    } else if (roll < 32) {
      connectRandom(Module_ID_show);
    } else if (roll < 40) {
      branchRandom();
    } else if (roll < 45) {
      cloneRandom();
    } else if (roll < 49) {
      attachToBusRandom();
    } else if (roll < 53) {
      subModuleRandom();
    } else if (roll < 60) {
      decorateRandom();
    } else if (roll < 72) {
      deleteObjectRandom();
    } else if (roll < 84) {
      deleteSignalRandom();
    } else if (roll < 97) {
      deleteLineRandom();
    } else {
      Defragmentation();
    }
  }

  // One generator serves all the choices, so an extra draw anywhere shifts everything after it and
  // a seed then stands for a different design.
  std::mt19937 rng;
};

// --- The properties. ---

// Records every reference that names a free record or a record of the wrong kind.
class ReferenceCheck {
 public:
  // Faults are gathered instead of ending the check, so one report shows how far the damage
  // reaches. A second run() on the same checker would append to them; the tests make a new one for
  // each check.
  std::vector<std::string> faults;

  // The parts only read the tables and do not depend on each other's results. Their order just
  // decides which faults come first in the report.
  void run() {
    checkHierarchy();
    checkObjects();
    checkLinks();
    checkSignals();
    checkLines();
    checkOtherTables();
    checkShownScreen();
  }

 private:
  template <class... Parts>
  void fault(const Parts&... parts) {
    std::ostringstream text;
    (text << ... << parts);
    faults.push_back(text.str());
  }

  void checkHierarchy() {
    for (std::int32_t c = 1; c <= T_Clock_cur; ++c)
      if (T_Clock.isLive(c) && !T_SysClock.isLive(T_Clock[c].ID_T_SysClock))
        fault("clock ", c, " system clock");
    for (std::int32_t m = 1; m <= T_Module_cur; ++m) {
      if (!T_Module.isLive(m)) continue;
      const ModuleRecord& module = T_Module[m];
      // A parent of 0 marks a module without one, so only other values must name a live record.
      // The same holds for the parent of a screen.
      if (module.ID_T_Module != 0 && !T_Module.isLive(module.ID_T_Module))
        fault("module ", m, " parent ", module.ID_T_Module);
      if (!T_Clock.isLive(module.ID_T_Clock)) fault("module ", m, " clock");
    }
    for (std::int32_t s = 1; s <= T_Screen_cur; ++s) {
      if (!T_Screen.isLive(s)) continue;
      const ScreenRecord& screen = T_Screen[s];
      if (!T_Module.isLive(screen.ID_T_Module)) fault("screen ", s, " module");
      if (screen.ID_T_Scr != 0 && !T_Screen.isLive(screen.ID_T_Scr)) fault("screen ", s, " parent");
      // Object_broj is a stored counter, so it can drift from the table when an insert or a delete
      // misses it. It is compared with a fresh count of the live placements on the screen.
      std::int32_t placed = 0;
      for (std::int32_t p = 1; p <= Ti_ScrObj_cur; ++p)
        if (Ti_ScrObj.isLive(p) && Ti_ScrObj[p].ID_T_Scr == s) ++placed;
      if (placed != screen.Object_broj)
        fault("screen ", s, " Object_broj ", screen.Object_broj, " for ", placed, " placements");
    }
  }

  void checkObjects() {
    for (std::int32_t o = 1; o <= T_Object_cur; ++o) {
      if (!T_Object.isLive(o)) continue;
      const ObjectRecord& object = T_Object[o];
      if (!T_Module.isLive(object.ID_T_Module)) fault("object ", o, " module");
      if (object.ID_T_TObj == kTypeSubModule) {
        // For a sub-module, Grupa is the number of its inner screen. The module of that screen
        // must have the object's own module as its parent, so the tree of objects and the tree of
        // modules have to agree.
        const std::int32_t screen = object.Grupa;
        if (!T_Screen.isLive(screen)) {
          fault("sub-module ", o, " screen ", screen);
        } else if (T_Module[T_Screen[screen].ID_T_Module].ID_T_Module != object.ID_T_Module) {
          fault("sub-module ", o, " module not below its parent");
        }
      }
      // An object must be placed exactly once. A count of 0 means it was lost from its screen, and
      // 2 means a placement was left behind or doubled.
      std::int32_t placements = 0;
      for (std::int32_t p = 1; p <= Ti_ScrObj_cur; ++p) {
        if (!Ti_ScrObj.isLive(p) || Ti_ScrObj[p].ID_T_Obj != o) continue;
        ++placements;
        if (T_Screen[Ti_ScrObj[p].ID_T_Scr].ID_T_Module != object.ID_T_Module)
          fault("placement ", p, " on a screen of another module");
      }
      if (placements != 1) fault("object ", o, " has ", placements, " placements");
      // The drawing of new signals reads an object's placement at the object's own index.
      if (!Ti_ScrObj.isLive(o) || Ti_ScrObj[o].ID_T_Obj != o)
        fault("object ", o, " is not placed at its own index");
      if (object.ID_T_TObj == kTypeMemory) {
        // The list of a memory record can name several objects, and the count runs over all the
        // records. Each memory object must turn up once in total, so being in two records is a
        // fault just as being in none is.
        std::int32_t listed = 0;
        for (std::int32_t r = 1; r <= T_SpMemory_cur; ++r) {
          if (!T_SpMemory.isLive(r)) continue;
          for (const std::string& m : fn_SplitCommaList(T_SpMemory[r].slogID_T_Obj))
            if (fn_CommaMemberNumber(m) == o) ++listed;
        }
        if (listed != 1) fault("memory object ", o, " listed ", listed, " times");
      }
    }
    // The loop above starts from live objects and cannot see a placement whose object is gone.
    // This one starts from the placements and covers that direction.
    for (std::int32_t p = 1; p <= Ti_ScrObj_cur; ++p) {
      if (!Ti_ScrObj.isLive(p)) continue;
      if (!T_Screen.isLive(Ti_ScrObj[p].ID_T_Scr)) fault("placement ", p, " screen");
      if (!T_Object.isLive(Ti_ScrObj[p].ID_T_Obj)) fault("placement ", p, " object");
    }
    for (std::int32_t r = 1; r <= T_SpMemory_cur; ++r) {
      if (!T_SpMemory.isLive(r)) continue;
      for (const std::string& m : fn_SplitCommaList(T_SpMemory[r].slogID_T_Obj)) {
        const std::int64_t o = fn_CommaMemberNumber(m);
        // A member of 0 is accepted as naming no object. Any other must be live and of the memory
        // kind, which catches a freed number that a different object has taken over.
        if (o != 0 && (!T_Object.isLive(o) || T_Object[o].ID_T_TObj != kTypeMemory))
          fault("memory record ", r, " lists ", o);
      }
    }
    for (std::int32_t r = 1; r <= T_SpSM_cur; ++r) {
      if (!T_SpSM.isLive(r)) continue;
      const std::int32_t p = T_SpSM[r].ID_Ti_ScrObj;
      // Liveness is tested first, so the object behind a free placement is not looked up.
      if (!Ti_ScrObj.isLive(p) || T_Object[Ti_ScrObj[p].ID_T_Obj].ID_T_TObj != kTypeSubModule)
        fault("port record ", r, " placement ", p);
    }
  }

  // Link rows: one contiguous block per object in use, every signal named live.
  void checkLinks() {
    std::int32_t rows = 0;
    for (std::int32_t o = 1; o <= T_Object_cur; ++o) {
      if (!T_Object.isLive(o) || T_Object[o].ID_T_TObj == kTypeSubModule) continue;
      const ObjectRecord& object = T_Object[o];
      const TypeObjRecord& type = T_TypeObj[object.ID_T_TObj];
      // Inputs and outputs share one block. With 2 inputs, 1 output and a block from row 10, the
      // inputs are rows 10 and 11, the outputs start at row 12, and connectors 1 to 3 are rows 10
      // to 12.
      if (object.ID_Ti_ObjSig_IZL_od != object.ID_Ti_ObjSig_UL_od + type.nIn)
        fault("object ", o, " output links");
      for (std::int32_t k = 1; k <= type.nIn + type.nOut; ++k) {
        const std::int32_t row = object.ID_Ti_ObjSig_UL_od + k - 1;
        if (!Ti_ObjSig.isLive(row) || Ti_ObjSig[row].ID_T_Obj != o || Ti_ObjSig[row].ID_T_Conn != k)
          fault("object ", o, " link row ", row, " for connector ", k);
      }
      rows += type.nIn + type.nOut;
    }
    // Every row of a block has been matched to its object and connector, so blocks cannot overlap.
    // An equal total then means that no row is left over. Link rows must therefore be packed after
    // ordinary edits too, not just after a defragmentation.
    if (rows != Ti_ObjSig_cur) fault("link rows ", Ti_ObjSig_cur, " for ", rows, " connectors");
    for (std::int32_t r = 1; r <= Ti_ObjSig_cur; ++r) {
      const std::int32_t s = Ti_ObjSig[r].ID_T_Signal;
      if (s != 0 && !T_Signal.isLive(s)) fault("link row ", r, " names free signal ", s);
    }
  }

  void checkSignals() {
    std::vector<char> hasLine(static_cast<std::size_t>(T_Signal_cur) + 1, 0);
    for (std::int32_t l = 1; l <= T_Line_cur; ++l) {
      if (!T_Line.isLive(l)) continue;
      // Both numbers count because a BUS member has no line under its own number: its lines belong
      // to the BUS and name it in ConnBUS. Looking at ID_T_Sig alone would report such members as
      // having no line.
      for (const std::int32_t s : {T_Line[l].ID_T_Sig, T_Line[l].ConnBUS})
        if (s >= 1 && s <= T_Signal_cur) hasLine[static_cast<std::size_t>(s)] = 1;
    }
    for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
      if (!T_Signal.isLive(s)) continue;
      const SignalRecord& signal = T_Signal[s];
      // A driver of -1 means that nothing drives the signal, so it is not looked up.
      if (signal.ID_T_Obj_od != -1 && !T_Object.isLive(signal.ID_T_Obj_od))
        fault("signal ", s, " driver ", signal.ID_T_Obj_od);
      // The target must be a BUS itself (-1). This catches a membership that outlived its BUS when
      // the number went to a plain signal, and it also rules out a BUS within a BUS.
      if (signal.TipSignala > 0 &&
          (!T_Signal.isLive(signal.TipSignala) || T_Signal[signal.TipSignala].TipSignala != -1))
        fault("signal ", s, " bus ", signal.TipSignala);
      if (signal.locCloneSig != 0 && !T_Signal.isLive(signal.locCloneSig))
        fault("signal ", s, " clone master ", signal.locCloneSig);
      if (!signal.PartCloneIDs_T_Sig.empty())
        for (const std::string& m : fn_SplitCommaList(signal.PartCloneIDs_T_Sig))
          if (!T_Signal.isLive(fn_CommaMemberNumber(m)))
            fault("signal ", s, " part-clone source ", m);
      if (signal.LinkLineIDX > 0 && !T_Line.isLive(signal.LinkLineIDX))
        fault("signal ", s, " link line");
      if (hasLine[static_cast<std::size_t>(s)] == 0) fault("signal ", s, " has no line");
    }
  }

  void checkLines() {
    for (std::int32_t l = 1; l <= T_Line_cur; ++l) {
      if (!T_Line.isLive(l)) continue;
      const LineRecord& line = T_Line[l];
      if (!T_Signal.isLive(line.ID_T_Sig)) fault("line ", l, " signal ", line.ID_T_Sig);
      if (!T_Screen.isLive(line.ID_T_Scr)) fault("line ", l, " screen");
      if (line.ConnBUS != 0) {
        // The link is checked from the line back to the member: its TipSignala must name the BUS
        // that owns this line. A member moved without its lines, or the other way round, fails
        // here.
        if (!T_Signal.isLive(line.ConnBUS) || T_Signal[line.ConnBUS].TipSignala != line.ID_T_Sig)
          fault("line ", l, " carries ", line.ConnBUS, " outside BUS ", line.ID_T_Sig);
      }
      checkEnd(l, line.Tip_od, line.OLV_od, line.OLVpoz_od, line);
      checkEnd(l, line.Tip_do, line.OLV_do, line.OLVpoz_do, line);
    }
    for (std::int32_t r = 1; r <= T_LineSS_cur; ++r)
      if (T_LineSS.isLive(r) && !T_Line.isLive(T_LineSS[r].ID_T_Line))
        fault("state label ", r, " line");
  }

  void checkEnd(std::int32_t l, const std::string& kind, std::int32_t object, std::int32_t conn,
                const LineRecord& line) {
    // Only "O" ends name an object; free ends and joints between lines have nothing to look up.
    if (kind != "O") return;
    if (!T_Object.isLive(object)) {
      fault("line ", l, " ends at free object ", object);
      return;
    }
    // A sub-module has no link rows, so there is no held signal to compare and a live object is
    // enough.
    if (T_Object[object].ID_T_TObj == kTypeSubModule) return;
    // Connectors count from 1, hence the - 1: connector 3 of a block from row 10 is row 12. The
    // row may hold the line's own signal or, on a connection line of a BUS, the member it carries.
    const std::int32_t held = Ti_ObjSig[T_Object[object].ID_Ti_ObjSig_UL_od + conn - 1].ID_T_Signal;
    if (held != line.ID_T_Sig && held != line.ConnBUS)
      fault("line ", l, " at connector ", conn, " of ", object, " which holds ", held);
  }

  void checkOtherTables() {
    for (std::int32_t r = 1; r <= T_LabelGP_cur; ++r)
      if (T_LabelGP.isLive(r) && !T_Screen.isLive(T_LabelGP[r].ID_T_Scr))
        fault("free label ", r, " screen");
    for (std::int32_t r = 1; r <= T_Trigg_cur; ++r)
      if (T_Trigg.isLive(r) && !T_Signal.isLive(T_Trigg[r].ID_T_Sig)) fault("trigger ", r);
    for (std::int32_t r = 1; r <= T_TriggClk_cur; ++r)
      if (T_TriggClk.isLive(r) && !T_Clock.isLive(T_TriggClk[r].ID_T_Clock))
        fault("trigger clock ", r);
    // Unlike the tables above, this list has no free entries to skip, so an entry left behind by a
    // deleted signal is a fault.
    for (std::int32_t k = 1; k <= T_SigGraph_Sig_cur; ++k)
      if (!T_Signal.isLive(T_SigGraph_SigIDX[k])) fault("graph signal ", k);
  }

  void checkShownScreen() {
    if (!T_Module.isLive(Module_ID_show)) fault("shown module");
    if (!T_Screen.isLive(Screen_ID_show)) fault("shown screen");
    for (std::int32_t i = 1; i <= Tp_Image_cur; ++i) {
      if (!Tp_Image.isLive(i)) continue;
      // The picture slots and segment rows mirror the shown screen. An entry that points to a live
      // record on a different screen is reported as well as one that points to a free record.
      const std::int32_t p = Tp_Image[i].ScrObj;
      if (!Ti_ScrObj.isLive(p) || Ti_ScrObj[p].ID_T_Scr != Screen_ID_show)
        fault("picture slot ", i, " placement ", p);
    }
    for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) {
      if (!Tp_LineScr.isLive(r)) continue;
      const std::int32_t l = Tp_LineScr[r].Line;
      if (!T_Line.isLive(l) || T_Line[l].ID_T_Scr != Screen_ID_show)
        fault("segment row ", r, " line ", l);
    }
  }
};

// The free counter and the records are both looked at, since a wrong counter alone could hide a
// gap. An empty table passes.
template <class Table>
bool packed(const Table& table) {
  if (table.FreeCnt != 0) return false;
  for (std::int32_t i = 1; i <= static_cast<std::int32_t>(table.cur); ++i)
    if (!table.isLive(i)) return false;
  return true;
}

// A text of every saved reference, to compare two states.
std::string referenceDigest() {
  std::ostringstream out;
  for (std::int32_t o = 1; o <= T_Object_cur; ++o)
    out << 'o' << T_Object[o].ID_T_Module << ',' << T_Object[o].Grupa << ','
        << T_Object[o].ID_Ti_ObjSig_UL_od << ';';
  for (std::int32_t r = 1; r <= Ti_ObjSig_cur; ++r)
    out << 'k' << Ti_ObjSig[r].ID_T_Obj << ',' << Ti_ObjSig[r].ID_T_Signal << ';';
  for (std::int32_t s = 1; s <= T_Signal_cur; ++s)
    out << 's' << T_Signal[s].ID_T_Obj_od << ',' << T_Signal[s].TipSignala << ','
        << T_Signal[s].locCloneSig << ',' << T_Signal[s].PartCloneIDs_T_Sig << ';';
  for (std::int32_t l = 1; l <= T_Line_cur; ++l)
    out << 'l' << T_Line[l].ID_T_Sig << ',' << T_Line[l].ConnBUS << ',' << T_Line[l].OLV_od << ','
        << T_Line[l].OLV_do << ',' << T_Line[l].ID_T_Scr << ';';
  for (std::int32_t p = 1; p <= Ti_ScrObj_cur; ++p)
    out << 'p' << Ti_ScrObj[p].ID_T_Scr << ',' << Ti_ScrObj[p].ID_T_Obj << ';';
  for (std::int32_t r = 1; r <= T_SpMemory_cur; ++r)
    out << 'm' << T_SpMemory[r].slogID_T_Obj << ';';
  for (std::int32_t r = 1; r <= T_Trigg_cur; ++r) out << 't' << T_Trigg[r].ID_T_Sig << ';';
  for (std::int32_t r = 1; r <= T_LineSS_cur; ++r) out << 'x' << T_LineSS[r].ID_T_Line << ';';
  for (std::int32_t i = 1; i <= Tp_Image_cur; ++i) out << 'i' << Tp_Image[i].ScrObj << ';';
  for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) out << 'g' << Tp_LineScr[r].Line << ';';
  out << Module_ID_show << ',' << Screen_ID_show;
  return out.str();
}

std::string joined(const std::vector<std::string>& faults) {
  std::string text;
  // At most 20 faults are shown, because one bad delete can break many references.
  for (std::size_t i = 0; i < faults.size() && i < 20; ++i) text += faults[i] + "\n";
  return text;
}

// Each step is checked for a program end, but the references only at every tenth step. A fault
// first reported after step 130 therefore arose in steps 121 to 130.
TEST_P(DesignRulesPropertyTest, RandomEditsKeepEveryReferenceLive) {
  constexpr int kSteps = 400;
  for (int step = 1; step <= kSteps; ++step) {
    randomStep();
    ASSERT_EQ(services.endCount, 0) << "the program ended at step " << step;
    // With 400 steps the last one is a tenth step anyway; the second test keeps the final state
    // checked if kSteps becomes another number.
    if (step % 10 == 0 || step == kSteps) {
      ReferenceCheck check;
      check.run();
      ASSERT_TRUE(check.faults.empty()) << "after step " << step << ":\n" << joined(check.faults);
    }
  }

  // The references are checked again before packing is judged, because a table can be packed and
  // still hold numbers that were not moved along with their records.
  Defragmentation();
  ASSERT_EQ(services.endCount, 0);
  ReferenceCheck check;
  check.run();
  EXPECT_TRUE(check.faults.empty()) << "after defragmentation:\n" << joined(check.faults);
  EXPECT_TRUE(packed(T_Module));
  EXPECT_TRUE(packed(T_Screen));
  EXPECT_TRUE(packed(T_Object));
  EXPECT_TRUE(packed(Ti_ScrObj));
  EXPECT_TRUE(packed(T_SpMemory));
  EXPECT_TRUE(packed(T_SpSM));
  EXPECT_TRUE(packed(T_Signal));
  EXPECT_TRUE(packed(T_Line));
  EXPECT_TRUE(packed(T_LineSS));
  EXPECT_TRUE(packed(T_Trigg));

  // Taken after the first defragmentation, when the tables are packed. A second one that still
  // changes a number would mean that the result depends on how often it is run.
  const std::string once = referenceDigest();
  Defragmentation();
  EXPECT_EQ(referenceDigest(), once);
}

// The upper bound is excluded, so the seeds are 1 to 24. The generator puts the seed itself into
// the test name, such as seed7.
INSTANTIATE_TEST_SUITE_P(Seeds, DesignRulesPropertyTest, ::testing::Range(1u, 25u),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                           return "seed" + std::to_string(info.param);
                         });

// --- Half-built designs are simulated. ---

// Random designs as a user draws them step by step: signals of their connectors' widths, Port
// Modules whose OUT ports are not yet (or no longer) driven inside, signals drawn from a free
// start, BUS members that nothing drives, clones and part-clones, objects deleted with or without
// their output signals. After every few edits the design is prepared and run for a few clocks.
class HalfBuiltDesignTest : public DesignRulesPropertyTest {
 protected:
  // A connector's description lies at the first row of its type plus conn - 1. The object's own
  // ExpandConn replaces the width there only if the connector has Tip 1 and ExpandConn is above 0;
  // otherwise SirSig counts.
  static std::int16_t widthOf(const Connector& c) {
    const ObjectRecord& object = T_Object[c.object];
    const TypeObjRecord& type = T_TypeObj[object.ID_T_TObj];
    const ConnexionRecord& conn = T_Connexion[type.ID_T_Connexion_od + c.conn - 1];
    return (conn.Tip == 1 && object.ExpandConn > 0) ? object.ExpandConn : conn.SirSig;
  }
  // An open input of the shown module of the given width, or none (chance permitting).
  const Connector* openInput(std::int16_t width, std::vector<Connector>& store) {
    // The caller owns `store` because the result points into it. A second call with the same store
    // clears it and makes the earlier pointer invalid. In a quarter of the draws the result is
    // null even if an input fits.
    store.clear();
    for (const Connector& c : openConnectors(Module_ID_show, false))
      if (widthOf(c) == width) store.push_back(c);
    return chance(75) ? pickFrom(store) : nullptr;
  }
  // The defaults make a plain signal without a driver. `kind` takes the values of TipSignala, so
  // -1 asks for a BUS and a positive number for a member of that BUS. The width is set after the
  // record exists, on the number newSignal returned.
  std::int32_t signalOfWidth(const std::string& name, std::int16_t width, std::int32_t driver = -1,
                             std::int16_t conn = -1, std::int32_t kind = 0,
                             std::int32_t portTip = 0) {
    const std::int32_t s =
        newSignal(name + std::to_string(T_Signal_cur + 1), driver, conn, kind, portTip);
    T_Signal[s].Bitova = width;
    return s;
  }
  // Ends a new signal's line at `to` (linking it) or at a free end.
  static void endAt(std::int32_t signal, const std::string& fromKind, std::int32_t fromObject,
                    std::int32_t fromConn, const Connector* to, std::int32_t connBus = 0) {
    // The link row takes the signal itself even when it is a BUS member, while the line belongs to
    // the BUS. With BUS 4 and signal 9, the connector holds 9 and the line has signal 4 and
    // ConnBUS 9, the same state joinBus leaves.
    if (to != nullptr) link(to->object, to->conn).ID_T_Signal = signal;
    newLine(connBus > 0 ? connBus : signal, fromKind, fromObject, fromConn, to ? "O" : "V",
            to ? to->object : 0, to ? to->conn : 1, 0, connBus > 0 ? signal : 0);
  }

  // A signal from an open output, of that output's width; the output of a bus object is a BUS.
  void drawDriven() {
    const auto outputs = openConnectors(Module_ID_show, true);
    const Connector* from = pickFrom(outputs);
    if (from == nullptr) return;
    const bool bus = T_Object[from->object].ID_T_TObj == kTypeBus;
    const std::int16_t width = widthOf(*from);
    const std::int32_t s = signalOfWidth("S", width, from->object,
                                         static_cast<std::int16_t>(from->conn), bus ? -1 : 0);
    link(from->object, from->conn).ID_T_Signal = s;
    // Declared outside the call so that the connector chosen by openInput still exists when endAt
    // reads it.
    std::vector<Connector> store;
    endAt(s, "O", from->object, from->conn, bus ? nullptr : openInput(width, store));
  }

  // A signal that nothing drives, from a free start to an open input; now and then connected
  // into a BUS of its width instead.
  void drawUndriven() {
    // Width 1 is favoured; the other 30 percent draw 1 to 16, so 1 can come up there too.
    const std::int16_t width = chance(70) ? 1 : static_cast<std::int16_t>(1 + pick(16));
    std::vector<Connector> store;
    const Connector* to = openInput(width, store);
    std::int32_t bus = 0;
    if (chance(40)) {
      std::vector<std::int32_t> buses;
      // The BUS is sought through its driver and not through the lines on the screen. It needs the
      // same width and a live driver in the shown module, so a BUS that has lost its driver is not
      // offered.
      for (std::int32_t s = 1; s <= T_Signal_cur; ++s)
        if (T_Signal.isLive(s) && T_Signal[s].TipSignala == -1 && T_Signal[s].Bitova == width &&
            T_Object.isLive(T_Signal[s].ID_T_Obj_od) &&
            T_Object[T_Signal[s].ID_T_Obj_od].ID_T_Module == Module_ID_show)
          buses.push_back(s);
      if (const std::int32_t* chosen = pickFrom(buses)) bus = *chosen;
    }
    const std::int32_t s = signalOfWidth("U", width, -1, -1, bus);
    endAt(s, "V", 0, 1, to, bus);
  }

  // Connects a driven plain signal of the shown screen into a BUS of its width.
  void attachDrivenToBus() {
    std::vector<std::int32_t> members;
    for (const std::int32_t s : plainShownSignals())
      if (T_Signal[s].ID_T_Obj_od > 0 && T_Signal[s].locCloneSig == 0 &&
          T_Signal[s].PartCloneIDs_T_Sig.empty())
        members.push_back(s);
    const std::int32_t* member = pickFrom(members);
    if (member == nullptr) return;
    std::vector<std::int32_t> buses;
    for (const std::int32_t l : liveShownLines()) {
      const std::int32_t s = T_Line[l].ID_T_Sig;
      if (T_Line[l].ConnBUS == 0 && T_Signal.isLive(s) && T_Signal[s].TipSignala == -1 &&
          T_Signal[s].Bitova == T_Signal[*member].Bitova)
        buses.push_back(s);
    }
    const std::int32_t* bus = pickFrom(buses);
    if (bus == nullptr) return;
    joinBus(*bus, *member);
  }

  // A clone of all lines of a shown signal, or a part-clone of two, read by an open input.
  void drawClone() {
    const auto signals = plainShownSignals();
    const std::int32_t* master = pickFrom(signals);
    const std::int32_t* second = pickFrom(signals);
    if (master == nullptr) return;
    const std::int16_t w1 = T_Signal[*master].Bitova;
    const std::int16_t w2 = T_Signal[*second].Bitova;
    std::int32_t clone = 0;
    // Widths that add up to more than 32 fall back to a whole clone, for instance 20 + 16 = 36.
    if (chance(50) || w1 + w2 > 32) {
      clone = signalOfWidth("C", w1);
      T_Signal[clone].locCloneSig = *master;
      T_Signal[clone].ClnLOd = static_cast<std::uint8_t>(w1);
      T_Signal[clone].ClnLDo = 1;
    } else {
      clone = signalOfWidth("P", static_cast<std::int16_t>(w1 + w2));
      T_Signal[clone].PartCloneIDs_T_Sig = std::to_string(*master) + "," + std::to_string(*second);
      // Each source gives a pair, its highest line and then 1, which takes it in full. Sources of
      // 4 and 8 lines give "4,1,8,1" and a clone of width 12.
      T_Signal[clone].PartCloneLines = std::to_string(w1) + ",1," + std::to_string(w2) + ",1";
    }
    std::vector<Connector> store;
    endAt(clone, "V", 0, 1, openInput(T_Signal[clone].Bitova, store));
  }

  // A Port Module: inside a gate or two, an IN port fed from outside and an OUT port driven
  // inside or, on purpose, not yet; outside, a clone of the OUT port to an open input.
  void portModule() {
    if (T_Module.live() > 12) return;
    const Placed sub = placeSubModule(true);
    std::int32_t inPort = 0;
    std::int32_t outPort = 0;
    const std::uint8_t outKind = chance(50) ? 12 : 7;
    // The block fills inPort and outPort through references, and the code after it uses both
    // numbers to tie the outside signals to the ports.
    inside(sub, [&] {
      const std::int32_t objects = 1 + pick(2);
      for (std::int32_t i = 0; i < objects; ++i) placeRandom();
      for (std::int32_t i = 0; i < objects; ++i) drawDriven();
      std::vector<Connector> store;
      inPort = signalOfWidth("IN", 1, -1, -1, 0, 11);
      endAt(inPort, "V", 0, 1, openInput(1, store));
      const auto outputs = openConnectors(Module_ID_show, true);
      const Connector* from = chance(50) ? nullptr : pickFrom(outputs);
      // A picked output that is wider than 1 or belongs to a bus object is dropped, and the port
      // is then left without a driver. Undriven OUT ports are therefore at least as common as the
      // even draw above suggests.
      if (from != nullptr && widthOf(*from) == 1 && T_Object[from->object].ID_T_TObj != kTypeBus) {
        outPort = signalOfWidth("OUT", 1, from->object, static_cast<std::int16_t>(from->conn), 0,
                                outKind);
        link(from->object, from->conn).ID_T_Signal = outPort;
        endAt(outPort, "O", from->object, from->conn, nullptr);
      } else {
        outPort = signalOfWidth("OUT", 1, -1, -1, 0, outKind);
        endAt(outPort, "V", 0, 1, nullptr);
      }
    });
    std::vector<Connector> store;
    if (chance(70)) {
      const std::int32_t master = signalOfWidth("x", 1);
      // The inner port is a clone of the outer signal, so the value passes from outside to inside.
      // In the other 30 percent nothing feeds the IN port.
      T_Signal[inPort].locCloneSig = master;
      T_Signal[inPort].ClnLOd = 1;
      T_Signal[inPort].ClnLDo = 1;
      // At a sub-module the connector number is the number of the port's signal, not a position
      // among the connectors.
      newLine(master, "V", 0, 1, "O", sub.object, inPort);
    }
    const std::int32_t y = signalOfWidth("y", 1);
    // The direction is reversed for the output: the outer signal is the clone and the inner port
    // its master. It is drawn even if nothing drives the port, so the run must also cope with a
    // reader of an undriven port.
    T_Signal[y].locCloneSig = outPort;
    T_Signal[y].ClnLOd = 1;
    T_Signal[y].ClnLDo = 1;
    endAt(y, "O", sub.object, outPort, openInput(1, store));
  }

  // A second line of a shown signal to an open input of its width, or free.
  void drawBranch() {
    const auto signals = plainShownSignals();
    const std::int32_t* signal = pickFrom(signals);
    if (signal == nullptr) return;
    std::vector<Connector> store;
    endAt(*signal, "L", 0, 0, openInput(T_Signal[*signal].Bitova, store));
  }

  // The limits are cumulative. Drawing and placing take 65 percent with the branches of the last
  // case, deleting 32 and defragmentation 3, so a design grows on the whole but keeps losing
  // drivers and readers.
  void editRandom() {
    const std::int32_t roll = pick(100);
    if (roll < 14) {
      placeRandom();
    } else if (roll < 30) {
      drawDriven();
    } else if (roll < 40) {
      drawUndriven();
    } else if (roll < 46) {
      drawClone();
    } else if (roll < 50) {
      attachDrivenToBus();
    } else if (roll < 56) {
      portModule();
    } else if (roll < 68) {
      deleteObjectRandom();
    } else if (roll < 78) {
      deleteSignalRandom();
    } else if (roll < 88) {
      deleteLineRandom();
    } else if (roll < 91) {
      Defragmentation();
    } else {
      drawBranch();
    }
  }
};

TEST_P(HalfBuiltDesignTest, EveryEditedDesignPreparesAndRuns) {
  constexpr int kSteps = 200;
  // Drawn once, before the first edit, so a whole run stays in one mode; about four seeds in five
  // use 1.
  globUndrivenSignalMode = static_cast<std::int16_t>(chance(80) ? 1 : 0);
  for (int step = 1; step <= kSteps; ++step) {
    editRandom();
    ASSERT_EQ(services.endCount, 0) << "the program ended at edit " << step;
    // Five edits pile up between two simulations, so a preparation meets several changes at once.
    // With 200 edits the design is simulated 40 times.
    if (step % 5 != 0) continue;
    // The design is prepared afresh before it runs, since the edits have changed the tables since
    // the last preparation. The run then lasts 1 to 4 clocks and the next edits continue from the
    // state it leaves.
    ASSERT_NO_THROW({
      Simulacija_Refresh("Prep-Simul-Boje");
      Simulacija_Running("FullSimulation", 1 + pick(4), 0);
    }) << "the program ended after edit "
       << step;
    ASSERT_EQ(testing::signalsWithoutAValue(), "") << "after edit " << step;
    // The references are checked after the simulation and not before it, so changes that preparing
    // or running makes to the tables are covered too.
    ReferenceCheck check;
    check.run();
    ASSERT_TRUE(check.faults.empty()) << "after edit " << step << ":\n" << joined(check.faults);
  }
}

// No name generator is given here, so the tests are named by their index from 0: the one ending in
// /0 runs with seed 1.
INSTANTIATE_TEST_SUITE_P(Seeds, HalfBuiltDesignTest, ::testing::Range(1u, 25u));

}  // namespace
}  // namespace kel
