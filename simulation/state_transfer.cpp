// State transfer (see state_transfer.h): the nearest snapshots of a time and the move of every
// object's output state, every memory's content and the simulation time to the starting state,
// a snapshot or the latest state.
#include "simulation/state_transfer.h"

#include <cstdint>
#include <string>
#include <utility>

#include "core/errors.h"
#include "core/tables_design.h"
#include "core/type_codes.h"
#include "simulation/defrag_cleanup.h"
#include "simulation/evaluation.h"
#include "simulation/new_object_state.h"
#include "simulation/snapshots.h"
#include "simulation/value_rules.h"

namespace kel {

namespace {

constexpr std::int32_t kMemoryRows = 2048;

// The slot groups: slots 1..8, 9..10 and 11..12.
constexpr std::int32_t kGroupFirst[4] = {0, 1, 9, 11};
constexpr std::int32_t kGroupLast[4] = {0, 8, 10, 12};

bool isGenerator(const ObjectRecord& object) { return object.ID_T_TObj == kTypeGenerator; }

// The part of `text` before its first "~" and the part after it up to a second "~"; false when
// the text holds no "~".
bool splitAtTilde(const std::string& text, std::string& before, std::string& after) {
  const std::size_t first = text.find('~');
  if (first == std::string::npos) return false;
  const std::size_t second = text.find('~', first + 1);
  before = text.substr(0, first);
  after =
      text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  return true;
}

// Keeps the latest state of the design while an earlier one is shown: every object's output
// state (a generator's with its definition) in Stanje_Tcurr, every memory's current content in
// its Tcurr block, and the time in globTclkLatest.
void keepLatestState() {
  for (std::int32_t o = 1; o <= T_Object_cur; ++o) {
    if (!T_Object.isLive(o)) continue;
    ObjectRecord& object = T_Object[o];
    object.Stanje_Tcurr =
        isGenerator(object) ? object.Stanje_Out + "~" + object.Stanje_In : object.Stanje_Out;
  }
  for (std::int32_t m = 1; m <= T_SpMemory_cur; ++m) {
    if (!T_SpMemory.isLive(m)) continue;
    MemoryContainer& content = T_SpMemory[m].SpMemoryConteiner;
    for (std::int32_t r = 1; r <= kMemoryRows; ++r) content.Tcurr[r] = content.TekuceStanje[r];
  }
  globTclkLatest = SysClock_NumOfClk;
}

}  // namespace

void Simulacija_TransferStanja_PripremaIndeksa(std::int32_t time) {
  std::string step = "1";
  guarded("Simulacija_TransferStanja_PripremaIndeksa", step, [&] {
    for (std::int32_t g = 1; g <= 3; ++g) {
      std::int32_t prev = 0;
      std::int32_t next = 0;
      std::int32_t prevTime = 0;
      std::int32_t nextTime = 0;
      for (std::int32_t j = kGroupFirst[g]; j <= kGroupLast[g]; ++j) {
        const std::int32_t t = OVS_SlotTclk[j];
        if (t <= 0 || OVS_SlotUsed[j] != -1) continue;
        if (t < time && t > prevTime) {
          prev = j;
          prevTime = t;
        }
        if (t > time && (nextTime == 0 || t < nextTime)) {
          next = j;
          nextTime = t;
        }
      }
      globSnapshotPrev[g] = prev;
      globSnapshotNext[g] = next;
    }
    step = "2";
    const std::int32_t groups = globBrowsingSnapshots == -1 ? 3 : 2;
    std::int32_t prev = 0;
    std::int32_t next = 0;
    for (std::int32_t g = 1; g <= groups; ++g) {
      const std::int32_t p = globSnapshotPrev[g];
      if (p > 0 && (prev == 0 || OVS_SlotTclk[p] > OVS_SlotTclk[prev])) prev = p;
      const std::int32_t n = globSnapshotNext[g];
      if (n > 0 && (next == 0 || OVS_SlotTclk[n] < OVS_SlotTclk[next])) next = n;
    }
    globSnapshotPrev[0] = prev;
    globSnapshotNext[0] = next;
  });
}

void Simulacija_TransferStanja(const std::string& mode, std::int32_t time) {
  std::string step = "1";
  guarded("Simulacija_TransferStanja", step, [&] {
    const std::int32_t t = time == 0 ? SysClock_NumOfClk : time;
    Simulacija_TransferStanja_PripremaIndeksa(t);

    step = "2";
    std::int32_t slot = 0;
    if (mode == "Set_MaxPrev") slot = globSnapshotPrev[0];
    if (mode == "Set_MinNext") slot = globSnapshotNext[0];
    if (slot != 0 && (slot < 1 || slot > kSnapshotSlots)) throw subscriptOutOfRange();

    step = "3";
    std::string how = mode;
    bool fromBrowsing = false;
    if (slot == 0 && mode == "Set_MaxPrev") {
      how = "SetPocStanje";
      fromBrowsing = true;
      // Entering the browsing state from the latest state: keep that state, so that the return
      // to it finds it again.
      if (globBrowsingSnapshots == 0) keepLatestState();
    } else if (slot == 0 && mode == "Set_MinNext" && globBrowsingSnapshots == -1) {
      how = "SetTrenStanje";
    }
    const bool toSnapshot = slot > 0 && (how == "Set_MaxPrev" || how == "Set_MinNext");
    if (toSnapshot && globBrowsingSnapshots == 0) keepLatestState();

    step = "4";
    std::string out;
    std::string in;
    for (std::int32_t o = 1; o <= T_Object_cur; ++o) {
      if (!T_Object.isLive(o)) continue;
      ObjectRecord& object = T_Object[o];
      const bool generator = isGenerator(object);
      if (how == "SetPocStanje") {
        if (!generator) {
          // An object that holds no state at time 0 yet starts as a new one of its type.
          if (object.Stanje_Out_ps.empty()) Simulacija_TakeNewObjectState(o);
          object.Stanje_Out = object.Stanje_Out_ps;
          object.Stanje_In = kReEvaluationMarker;
        } else if (splitAtTilde(object.Stanje_Out_ps, out, in)) {
          object.Stanje_In = in;
          // A state at time 0 without its output (a hand-edited file) starts at the start value.
          object.Stanje_Out = out.empty() ? fn_GeneratorStartOutput(o) : out;
        } else {
          object.Stanje_Out =
              object.Stanje_Out_ps.empty() ? fn_GeneratorStartOutput(o) : object.Stanje_Out_ps;
          object.Stanje_Out_ps = object.Stanje_Out + "~" + object.Stanje_In;
        }
      } else if (how == "SetTrenStanje") {
        // An object placed or changed while an earlier state was shown has no latest state of its
        // outputs: it keeps the outputs it has.
        if (!generator) {
          if (isOutputStateOf(object, object.Stanje_Tcurr)) object.Stanje_Out = object.Stanje_Tcurr;
          object.Stanje_In = kReEvaluationMarker;
        } else if (splitAtTilde(object.Stanje_Tcurr, out, in)) {
          if (isOutputStateOf(object, out)) {
            object.Stanje_Out = out;
            object.Stanje_In = in;
          }
        } else if (isOutputStateOf(object, object.Stanje_Tcurr)) {
          // A latest state kept without its definition: the definition stays as it is.
          object.Stanje_Out = object.Stanje_Tcurr;
        }
      } else if (toSnapshot) {
        // Likewise an object the snapshot does not hold with its present outputs.
        const std::string& kept = std::as_const(OVS_ObjStanje)[o][slot];
        if (isOutputStateOf(object, kept)) object.Stanje_Out = kept;
        if (!generator) object.Stanje_In = kReEvaluationMarker;
      } else if (how == "Set_MinNext") {
        if (!generator) object.Stanje_In = kReEvaluationMarker;
      }
    }

    step = "5";
    if (how == "SetPocStanje" || how == "SetTrenStanje") {
      const bool start = how == "SetPocStanje";
      for (std::int32_t m = 1; m <= T_SpMemory_cur; ++m) {
        if (!T_SpMemory.isLive(m)) continue;
        MemoryContainer& content = T_SpMemory[m].SpMemoryConteiner;
        for (std::int32_t r = 1; r <= kMemoryRows; ++r)
          content.TekuceStanje[r] = start ? content.PocetnoStanje[r] : content.Tcurr[r];
      }
    }

    step = "6";
    if (how == "SetPocStanje") {
      SysClock_NumOfClk = 0;
      if (fromBrowsing) {
        globBrowsingSnapshots = -1;
      } else {
        globTclkLatest = 0;
        globBrowsingSnapshots = 0;
      }
    } else if (how == "SetTrenStanje") {
      SysClock_NumOfClk = globTclkLatest;
      globTclkLatest = 0;
      globBrowsingSnapshots = 0;
    } else if (toSnapshot) {
      globBrowsingSnapshots = -1;
      SysClock_NumOfClk = OVS_SlotTclk[slot];
    }
  });
}

void resetStateTransfer() {
  globTclkLatest = 0;
  globSnapshotPrev = {};
  globSnapshotNext = {};
}

}  // namespace kel
