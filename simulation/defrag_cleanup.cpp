// The clean-up before defragmentation: screen port objects, memory records without objects and
// the lane packing of narrow memories; and the whole of these pre-steps of defragmentation.
#include "simulation/defrag_cleanup.h"

#include <array>
#include <cctype>
#include <string_view>
#include <utility>
#include <vector>

#include "core/bits.h"
#include "core/comma_list.h"
#include "core/defragmentation.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "core/window_services.h"
#include "simulation/bus_links.h"
#include "simulation/memory_content.h"

namespace kel {

namespace {

constexpr std::int32_t kMemorySlots = 65;
constexpr std::int32_t kWordsPerRow = 32;
constexpr std::int32_t kAddresses = 65536;

bool isScreenPortType(std::int16_t type) {
  return type == kTypeScreenStartPort || type == kTypeScreenEndPort;
}

// Characters n..n+len-1 (from 1) of a text; a start below 1 is an invalid call.
std::string mid(const std::string& text, std::int32_t n, std::int32_t len) {
  if (n < 1) throw Failure(kErrInvalidCall, kProgramName, kDescInvalidCall);
  if (static_cast<std::size_t>(n) > text.size()) return {};
  return text.substr(static_cast<std::size_t>(n - 1), static_cast<std::size_t>(len));
}

// The zero unit of a lane of width w: "0" repeated Int((w + 3) / 4) times.
std::string zeroUnit(std::int16_t width) {
  return std::string(static_cast<std::size_t>((width + 3) / 4), '0');
}

// Makes record `memory` the current memory with lane `lane` and width `width`.
void selectMemory(std::int32_t memory, std::int32_t lane, std::int16_t width) {
  globSpMemoryIDX = static_cast<std::int16_t>(memory);
  globSpMemoryLane = static_cast<std::int16_t>(lane);
  globSpMemoryDATAlines = width;
}

// The content rows of one state of a memory record.
const MemoryRows& stateRows(std::int32_t memory, std::string_view state) {
  const MemoryContainer& content = std::as_const(T_SpMemory)[memory].SpMemoryConteiner;
  if (state == kStateInitial) return content.PocetnoStanje;
  if (state == kStateCurrent) return content.TekuceStanje;
  return content.Tcurr;
}

// Moves the unit of lane `movedLane` of record `source` into lane `targetLane` of record `target`
// (both of width w) at every address, skipping a whole row of addresses where every row involved
// is empty. `clearSource`: the vacated lane is written with the zero unit afterwards.
void moveLaneContent(std::int32_t source, std::int32_t movedLane, std::int32_t target,
                     std::int32_t targetLane, std::int16_t width, bool clearSource) {
  std::vector<const char*> states = {kStateInitial, kStateCurrent};
  // The saved content takes part only while an earlier snapshot is shown.
  if (globBrowsingSnapshots == -1) states.push_back(kStateTcurr);
  const std::string zero = zeroUnit(width);
  std::vector<std::string> units(states.size());
  std::vector<bool> sourceFilled(states.size());
  std::int32_t address = 0;
  while (address < kAddresses) {
    const std::int32_t row = address / kWordsPerRow + 1;
    bool anyFilled = false;
    for (std::size_t s = 0; s < states.size(); ++s) {
      sourceFilled[s] = !stateRows(source, states[s])[row].empty();
      anyFilled = anyFilled || sourceFilled[s] || !stateRows(target, states[s])[row].empty();
    }
    if (!anyFilled) {
      address = row * kWordsPerRow;
      continue;
    }
    const std::string hex = fn_Math_DecToHex4_OnlyForMemory(address);
    selectMemory(source, movedLane, width);
    for (std::size_t s = 0; s < states.size(); ++s) {
      units[s] = zero;
      if (!sourceFilled[s]) continue;
      SpMemoryRead(hex, states[s]);
      units[s] = fn_HexWord_Unit(width, globSpMemoryWord, static_cast<std::int16_t>(movedLane));
    }
    selectMemory(target, targetLane, width);
    for (std::size_t s = 0; s < states.size(); ++s)
      if (units[s] != zero || !stateRows(target, states[s])[row].empty())
        SpMemoryWrite(hex, units[s], states[s]);
    if (clearSource) {
      selectMemory(source, movedLane, width);
      for (std::size_t s = 0; s < states.size(); ++s)
        if (sourceFilled[s]) SpMemoryWrite(hex, zero, states[s]);
    }
    ++address;
  }
}

// The list written back: members joined by ",", each member of value 0 as "0".
std::string joinLanes(const std::vector<std::string>& members) {
  std::string text;
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (i > 0) text += ',';
    text += fn_CommaMemberNumberStrict(members[i]) == 0 ? std::string("0") : members[i];
  }
  return text;
}

// Runs a clean-up procedure under its own failure handler.
template <class Body>
void withHandler(const char* procedure, Body&& body) {
  std::string step = "[1]";
  guarded(procedure, step, [&] { body(step); });
}

}  // namespace

void Defragmentation_ClearStartEndPortsObjects() {
  withHandler("Defragmentation_ClearStartEndPortsObjects", [](std::string& step) {
    const auto& objects = std::as_const(T_Object);
    step = "[1]";
    for (std::int32_t o = T_Object.cur; o >= 1; --o) {
      if (objects[o].VEntry == 0) continue;
      step = "[1." + std::to_string(o) + "]";
      if (isScreenPortType(objects[o].ID_T_TObj)) T_Object_Delete(o);
    }
    step = "[2]";
    for (std::int32_t p = Ti_ScrObj.cur; p >= 1; --p) {
      const ScrObjRecord& placement = std::as_const(Ti_ScrObj)[p];
      if (placement.VEntry == 0) continue;
      const std::string at = "[2." + std::to_string(p);
      step = at + "]";
      const ObjectRecord& object = objects[placement.ID_T_Obj];
      if (object.VEntry != 0 || !isScreenPortType(object.ID_T_TObj)) continue;
      if (placement.ID_T_Scr == Screen_ID_show) {
        for (std::int32_t slot = Tp_Image.cur; slot >= 1; --slot) {
          const ImageRecord& image = std::as_const(Tp_Image)[slot];
          if (image.VEntry == 0 || image.ScrObj != p) continue;
          step = at + "." + std::to_string(slot) + ".0]";
          // The port's picture goes with its slot: a picture left loaded on a free slot would
          // stand in the way of the next object or restore that takes the slot.
          windowServices().canvas.unloadControl("imgObject", slot);
          Tp_Image_Delete(slot);
        }
      }
      step = at + ".0]";
      Ti_ScrObj_Delete(p);
    }
    step = "[3]";
    for (std::int32_t r = Ti_ObjSig.cur; r >= 1; --r) {
      const ObjSigRecord& link = std::as_const(Ti_ObjSig)[r];
      if (link.VEntry == 0) continue;
      step = "[3." + std::to_string(r) + "]";
      const ObjectRecord& object = objects[link.ID_T_Obj];
      if (object.VEntry != 0 || !isScreenPortType(object.ID_T_TObj)) continue;
      const TypeObjRecord& type = std::as_const(T_TypeObj)[object.ID_T_TObj];
      const std::int32_t first = object.ID_Ti_ObjSig_UL_od;
      if (link.ID_T_Signal != 0) {
        step = "[3." + std::to_string(r) + "." + std::to_string(first) + "]";
        throw Failure(kErrPortStillConnected, kProgramName, kDescPortStillConnected);
      }
      step = "[3." + std::to_string(r) + ".0]";
      Ti_ObjectSignal_Delete(first, first + type.nIn + type.nOut - 1);
    }
  });
}

void Defragmentation_ClearSpMemory() {
  withHandler("Defragmentation_ClearSpMemory", [](std::string& step) {
    for (std::int32_t slot = 1; slot <= kMemorySlots; ++slot) {
      if (std::as_const(T_SpMemory)[slot].VEntry == 0) continue;
      step = "[2." + std::to_string(slot) + "]";
      const std::string& list = std::as_const(T_SpMemory)[slot].slogID_T_Obj;
      bool hasObject = false;
      step = "[3]";
      if (!list.empty()) {
        const std::vector<std::string> members = fn_SplitCommaList(list);
        for (std::size_t m = 0; m < members.size(); ++m) {
          step = "[3." + std::to_string(slot) + "." + std::to_string(m + 1) + "]";
          if (fn_CommaMemberNumberStrict(members[m]) != 0) hasObject = true;
        }
      }
      if (hasObject) continue;
      step = "[4." + std::to_string(slot) + "]";
      T_SpMemory_Delete(slot);
    }
  });
}

void Defragmentation_SpMemoryForBits() {
  withHandler("Defragmentation_SpMemoryForBits", [](std::string& step) {
    step = "[2]";
    Defragmentation_ClearSpMemory();
    static constexpr std::array<std::int16_t, 4> kWidths = {8, 4, 2, 1};
    std::size_t widthPos = 0;
    while (widthPos < kWidths.size()) {
      const std::int16_t width = kWidths[widthPos];
      // Census and pairing over the live records of this width with a free lane.
      step = "[3]";
      std::int32_t target = 0, source = 0, targetFree = 0, sourceFree = 0;
      std::vector<std::string> targetList, sourceList;
      for (std::int32_t m = 1; m <= T_SpMemory.cur; ++m) {
        const SpMemoryRecord& record = std::as_const(T_SpMemory)[m];
        if (record.VEntry == 0 || record.DATAlines != width) continue;
        step = "[4." + std::to_string(m) + "]";
        const std::vector<std::string> members = fn_SplitCommaList(record.slogID_T_Obj);
        std::int32_t freeLanes = 0;
        for (const std::string& member : members)
          if (fn_CommaMemberNumberStrict(member) == 0) ++freeLanes;
        if (freeLanes == 0) continue;
        step = "[5]";
        if (target == 0 || freeLanes < targetFree) {
          target = m;
          targetFree = freeLanes;
          targetList = members;
        }
        if (source == 0 || freeLanes > sourceFree ||
            (freeLanes == sourceFree && source == target && m != target)) {
          source = m;
          sourceFree = freeLanes;
          sourceList = members;
        }
      }
      if (target == 0 || source == target) {
        ++widthPos;
        continue;
      }
      // The source's highest lane in use moves into the target's lowest free lane.
      std::int32_t movedLane = 0;
      for (std::size_t l = sourceList.size(); l >= 1; --l)
        if (fn_CommaMemberNumberStrict(sourceList[l - 1]) > 0) {
          movedLane = static_cast<std::int32_t>(l);
          break;
        }
      std::int32_t targetLane = 0;
      for (std::size_t l = 1; l <= targetList.size(); ++l)
        if (fn_CommaMemberNumberStrict(targetList[l - 1]) == 0) {
          targetLane = static_cast<std::int32_t>(l);
          break;
        }
      if (movedLane == 0) throw subscriptOutOfRange();
      step = "[6]";
      moveLaneContent(source, movedLane, target, targetLane, width, sourceFree >= 2);
      step = "[6.2]";
      targetList[static_cast<std::size_t>(targetLane - 1)] =
          sourceList[static_cast<std::size_t>(movedLane - 1)];
      sourceList[static_cast<std::size_t>(movedLane - 1)] = "0";
      step = "[6.5]";
      T_SpMemory[target].slogID_T_Obj = joinLanes(targetList);
      T_SpMemory[source].slogID_T_Obj = joinLanes(sourceList);
      step = "[6.7]";
      Defragmentation_ClearSpMemory();
    }
    step = "[8]";
    Defragmentation_ClearSpMemory();
    step = "[9]";
  });
}

void Defragmentation_SimulationCleanup() {
  Taster_mnu_PM_Signal_ImplClnSync_NameDesc(-1);
  Defragmentation_ClearStartEndPortsObjects();
  Defragmentation_ClearSpMemory();
  Defragmentation_SpMemoryForBits();
  Defragmentation_ClearSpMemory();
  Taster_OutBus2Bus_AllROOTs_Clean();
}

std::string fn_HexWord_Unit(std::int16_t width, const std::string& word, std::int16_t lane) {
  switch (width) {
    case 1:
      return mid(Fn_Hex2Bin(word), lane, 1);
    case 2:
      return Fn_Bin2Hex(mid(Fn_Hex2Bin(word), 2 * lane - 1, 2));
    case 4:
      return mid(word, lane, 1);
    case 8:
      return mid(word, 2 * lane - 1, 2);
    default:
      return word;
  }
}

}  // namespace kel
