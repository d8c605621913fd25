// The memory module's evaluator: conditions from cs, oe, rd and wr, the selection of the object's
// memory record and lane, the read onto DATAout and the write of DATAin into the current content.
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
#include "simulation/packed/packed_memories.h"

namespace kel {
namespace {

constexpr char kEvaluatorName[] = "Simulacija_Obrada_TipFun_Memorija";

// Register rows of the memory module's connectors.
constexpr std::int32_t kRowCs = 1;
constexpr std::int32_t kRowOe = 2;
constexpr std::int32_t kRowRd = 3;
constexpr std::int32_t kRowWr = 4;
constexpr std::int32_t kRowAdr = 5;
constexpr std::int32_t kRowDataIn = 6;
constexpr std::int32_t kRowDataOut = 7;

constexpr char kHexDigits[] = "0123456789ABCDEF";

bool isText(const std::string& value, char c) { return value.size() == 1 && value[0] == c; }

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
  if (width != 1 && width != 2 && width != 4 && width != 8) {
    out.assign(word);
    return;
  }
  if (lane < 1 || lane > 16 / width) throw subscriptOutOfRange();
  switch (width) {
    case 8:
      out.assign(word, static_cast<std::size_t>(2 * lane - 2), 2);
      return;
    case 4:
      out.assign(word, static_cast<std::size_t>(lane - 1), 1);
      return;
    default: {  // 2 and 1: the lane's bits counted from the most significant of the 16
      const std::uint32_t bits = (hexToNumber(word) >> (16 - width * lane)) & widthMask(width);
      out.assign(1, kHexDigits[bits]);
      return;
    }
  }
}

bool fullWidthObject(std::int16_t expandConn) {
  return expandConn == -1 || expandConn == 0 || expandConn == 16;
}

}  // namespace

MemorySelection memorySelectionOf(std::int32_t objectIdx) {
  const std::int16_t idx = globSpMemoryIDX;
  const std::int32_t object = globSpMemoryObjectIDX;
  const std::int16_t lane = globSpMemoryLane;
  const std::int16_t width = globSpMemoryDATAlines;
  MemorySelection s;
  s.fullWidth = fullWidthObject(std::as_const(T_Object)[objectIdx].ExpandConn);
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
    step = "[4.1]";
    const std::string& cs = reg(kRowCs).value;
    step = "[4.2]";
    const std::string& oe = reg(kRowOe).value;
    step = "[4.3]";
    const std::string& rd = reg(kRowRd).value;
    step = "[4.4]";
    const std::string& wr = reg(kRowWr).value;
    step = "[4.5]";
    const std::string& address = reg(kRowAdr).value;
    step = "[4.6]";
    const std::string& dataIn = reg(kRowDataIn).value;
    step = "[4.7]";
    ConnValue& dataOut = reg(kRowDataOut);

    step = "[6]";
    const bool noOutput = isText(cs, '0') || isText(oe, '0') || isText(rd, '1');
    step = "[7]";
    const bool undefined = isX(cs) || isX(oe) || isX(rd) || isX(address);
    const bool read = isText(cs, '1') && isText(oe, '1') && isText(rd, '0');
    step = "[8]";
    const bool write = isText(cs, '1') && isText(wr, '0') && !isX(address) && !isX(dataIn);

    // Whether the object's memory record was found; an object that no live record lists reads
    // zero and writes nothing, so it never touches another memory's content.
    bool memoryFound = false;
    step = "[9]";
    if (!(undefined && !write)) {
      step = "[9.1]";
      if (fullWidthObject(expandConn)) {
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
    if (noOutput || (read && !undefined && !memoryFound)) {
      step = "[11]";
      dataOut.value.assign(static_cast<std::size_t>(hexDigitsOfWidth(dataOut.width)), '0');
    } else if (undefined) {
      step = "[12.1]";
      regSetX(kRowDataOut);
    } else if (read) {
      step = "[12.3]";
      SpMemoryRead(address, kStateCurrent);
      step = "[12.4]";
      laneOfWord(dataOut.value);
      step = "[12.11]";
    }
    step = "[13]";

    step = "[15]";
    if (write && memoryFound) {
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
