// The memory module's evaluator: conditions from cs, oe, rd and wr, the selection of the object's
// memory record and lane, the read onto DATAout and the write of DATAin into the current content.
// What an evaluation does and where its lane lies are simulation/memory_rules.h.
#include "simulation/memory_eval.h"

#include <charconv>
#include <string>
#include <string_view>
#include <utility>

#include "core/records.h"
#include "core/tables_design.h"
#include "core/type_codes.h"
#include "simulation/evaluation.h"
#include "simulation/memory_content.h"
#include "simulation/memory_rules.h"
#include "simulation/packed/packed_memories.h"

namespace kel {
namespace {

constexpr char kEvaluatorName[] = "Simulacija_Obrada_TipFun_Memorija";

constexpr char kHexDigits[] = "0123456789ABCDEF";

bool isText(const std::string& value, char c) { return value.size() == 1 && value[0] == c; }

// Whether input row k is the text of `digit` (0 or 1), and whether it is "X".
bool rowReads(std::int32_t k, std::uint32_t digit) {
  return isText(reg(k).value, digit != 0 ? '1' : '0');
}
bool rowUnknown(std::int32_t k) { return isX(reg(k).value); }

// Selection of a memory object of full width: the live record whose object list is exactly the
// object's index in decimal (the last such record), lane 1, width 16; -1 when there is none.
void selectFullWidthMemory(std::int32_t objectIdx) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, objectIdx).ptr;
  const std::string_view objectText(digits, static_cast<std::size_t>(end - digits));
  globSpMemoryIDX = -1;
  const auto& memories = std::as_const(T_SpMemory);
  for (std::int32_t recordIdx = 1; recordIdx <= T_SpMemory_cur; ++recordIdx) {
    const SpMemoryRecord& record = memories[recordIdx];
    if (record.VEntry == -1 && record.slogID_T_Obj == objectText) {
      globSpMemoryIDX = static_cast<std::int16_t>(recordIdx);
    }
  }
  if (globSpMemoryIDX == -1) return;
  globSpMemoryLane = 1;
  globSpMemoryDATAlines = 16;
}

// The current lane of the word just read (globSpMemoryWord), as the object's DATAout value.
void laneOfWord(std::string& out) {
  const std::string& word = globSpMemoryWord;
  const std::int32_t width = globSpMemoryDATAlines;
  const std::int32_t lane = globSpMemoryLane;
  if (!memoryWidthHasLanes(width)) {
    out.assign(word);
    return;
  }
  if (!memoryLaneFits(width, lane)) throw subscriptOutOfRange();
  switch (width) {
    case 8:
      out.assign(word, static_cast<std::size_t>(2 * lane - 2), 2);
      return;
    case 4:
      out.assign(word, static_cast<std::size_t>(lane - 1), 1);
      return;
    default: {  // 2 and 1: the lane's bits counted from the most significant of the 16
      out.assign(1, kHexDigits[memoryLaneOf(hexToNumber(word), width, lane)]);
      return;
    }
  }
}

}  // namespace

MemorySelection memorySelectionOf(std::int32_t objectIdx) {
  const std::int16_t idx = globSpMemoryIDX;
  const std::int32_t object = globSpMemoryObjectIDX;
  const std::int16_t lane = globSpMemoryLane;
  const std::int16_t width = globSpMemoryDATAlines;
  MemorySelection s;
  s.fullWidth = memoryOwnsWords(std::as_const(T_Object)[objectIdx].ExpandConn);
  if (s.fullWidth) {
    selectFullWidthMemory(objectIdx);
  } else {
    Taster_SET_globSpMemoryIDX(objectIdx);
  }
  s.record = globSpMemoryIDX;
  s.lane = globSpMemoryLane;
  s.width = globSpMemoryDATAlines;
  globSpMemoryIDX = idx;
  globSpMemoryObjectIDX = object;
  globSpMemoryLane = lane;
  globSpMemoryDATAlines = width;
  return s;
}

void selectMemory(const MemorySelection& s, std::int32_t objectIdx) {
  globSpMemoryIDX = s.record;
  if (s.record < 1) return;
  if (!s.fullWidth) globSpMemoryObjectIDX = objectIdx;
  globSpMemoryLane = s.lane;
  globSpMemoryDATAlines = s.width;
}

void Simulacija_Obrada_TipFun_Memorija(std::int32_t objectIdx) {
  const char* step = "[1]";
  guardedEvaluator(kEvaluatorName, step, objectIdx, [&] {
    step = "[2]";
    const std::int16_t expandConn = std::as_const(T_Object)[objectIdx].ExpandConn;
    step = "[3]";
    SimulacijaPripremaVrednostiSignala(kTypeMemory, objectIdx, -1);
    step = "[4.5]";
    const std::string& address = reg(kMemoryAddress).value;
    step = "[4.6]";
    const std::string& dataIn = reg(kMemoryDataIn).value;
    step = "[4.7]";
    ConnValue& dataOut = reg(kMemoryDataOut);

    // Whether the object's memory record was found; an object that no live record lists reads
    // zero and writes nothing, so it never touches another memory's content.
    bool memoryFound = false;
    step = "[9]";
    // (Whether it selects does not depend on what is found.)
    if (memoryDecision(rowReads, rowUnknown, false).select) {
      step = "[9.1]";
      if (memoryOwnsWords(expandConn)) {
        step = "[9.1.1]";
        selectFullWidthMemory(objectIdx);
        step = "[9.1.2]";
      } else {
        step = "[9.1.5]";
        Taster_SET_globSpMemoryIDX(objectIdx);
      }
      memoryFound = globSpMemoryIDX >= 1;
    }

    step = "[10]";
    const MemoryDecision decision = memoryDecision(rowReads, rowUnknown, memoryFound);
    switch (decision.output) {
      case MemoryOutput::kZero:
        step = "[11]";
        dataOut.value.assign(static_cast<std::size_t>(hexDigitsOfWidth(dataOut.width)), '0');
        break;
      case MemoryOutput::kUnknown:
        step = "[12.1]";
        regSetX(kMemoryDataOut);
        break;
      case MemoryOutput::kRead:
        step = "[12.3]";
        SpMemoryRead(address, kStateCurrent);
        step = "[12.4]";
        laneOfWord(dataOut.value);
        step = "[12.11]";
        break;
      case MemoryOutput::kKept:
        break;
    }
    step = "[13]";

    step = "[15]";
    if (decision.write) {
      step = "[16]";
      SpMemoryWrite(address, dataIn, kStateCurrent);
      packedMemoryRowWritten(globSpMemoryIDX, globSpMemoryRow);
    }
    step = "[17]";
    SimulacijaFormiranjeIzlaza(objectIdx, -1);
    step = "[100]";
  });
}

}  // namespace kel
