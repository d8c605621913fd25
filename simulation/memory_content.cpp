// Memory module content: the current-memory selection, word reads and lane writes on the content
// rows of the memory records, the hexadecimal helpers of the memory users, and the run-length
// code of the project file's memory lines.
#include "simulation/memory_content.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/bits.h"
#include "core/errors.h"
#include "core/tables_design.h"
#include "core/textlines.h"

namespace kel {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// The number at the start of a list element, as the system reads numbers out of texts: leading
// blanks, an optional sign, then the digits up to the first other character (0 when none).
std::int64_t leadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::int64_t number = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (number < (std::int64_t{1} << 40)) number = number * 10 + (text[i] - '0');
  }
  return negative ? -number : number;
}

// The rows of a content state, or nullptr for a word that names none.
const MemoryRows* stateRows(const SpMemoryRecord& record, const std::string& state) {
  const MemoryContainer& content = record.SpMemoryConteiner;
  if (state == kStateCurrent) return &content.TekuceStanje;
  if (state == kStateInitial) return &content.PocetnoStanje;
  if (state == kStateTcurr) return &content.Tcurr;
  return nullptr;
}

MemoryRows* stateRows(SpMemoryRecord& record, const std::string& state) {
  return const_cast<MemoryRows*>(stateRows(std::as_const(record), state));
}

// The current record's index, checked against the table (a failure outside 1..65).
std::int16_t currentRecord() {
  if (globSpMemoryIDX < 1 || globSpMemoryIDX > T_SpMemory.capacity()) throw subscriptOutOfRange();
  return globSpMemoryIDX;
}

// The address text's number: each hexadecimal digit (or blank, read as 0) adds four bits, any
// other character adds none.
std::int32_t addressNumber(const std::string& address) {
  if (address.size() > 4) throw Failure(kErrInvalidCall, kProgramName, kDescInvalidCall);
  std::int32_t number = 0;
  for (char c : address) {
    const int value = c == ' ' ? 0 : hexDigitValue(c);
    if (value >= 0) number = number * 16 + value;
  }
  return number;
}

// Steps 1 to 5 of the read; leaves the read globals set and returns the word's offset m.
std::int32_t readInto(const std::string& address, const std::string& state) {
  const std::int32_t addressValue = addressNumber(address);
  const std::int32_t row = addressValue / 32 + 1;
  const std::int16_t recordIdx = currentRecord();
  const MemoryRows* rows = stateRows(std::as_const(T_SpMemory)[recordIdx], state);
  const std::string* rowText = rows != nullptr ? &(*rows)[row] : nullptr;
  if (rowText == nullptr || rowText->empty()) {
    globSpMemoryRowText.assign(kMemoryRowDigits, '0');
  } else {
    globSpMemoryRowText.assign(*rowText);
  }
  const std::int32_t wordOffset = addressValue % 32;
  globSpMemoryWord.assign(globSpMemoryRowText, static_cast<std::size_t>(4 * wordOffset), 4);
  globSpMemoryWord = upper(std::move(globSpMemoryWord));
  globSpMemoryAddress = addressValue;
  globSpMemoryRow = row;
  return wordOffset;
}

// The last `count` characters of `digits`, left-padded with "0" when it has fewer.
std::string rightAligned(const std::string& digits, std::size_t count) {
  if (digits.size() >= count) return digits.substr(digits.size() - count);
  return std::string(count - digits.size(), '0') + digits;
}

// The hexadecimal digits of a value (any other character adds none).
std::string hexDigitsOf(const std::string& value) {
  std::string digits;
  for (char c : value)
    if (hexDigitValue(c) >= 0) digits += c;
  return digits;
}

// The old word with the current lane replaced by the lane's digits of `value`: its last
// hexadecimal digits (four at width 16, two at 8, one at 4) or the last bits of its binary form
// (two at width 2, one at 1), left-padded with zeros, so that a value of any length or with
// other characters changes the lane only and the word keeps its four digits.
std::string laneWritten(const std::string& oldWord, const std::string& value) {
  const std::int16_t lane = globSpMemoryLane;
  switch (globSpMemoryDATAlines) {
    case 1:
      return Fn_Bin2Hex(
          fn_UmetniString(Fn_Hex2Bin(oldWord), rightAligned(Fn_Hex2Bin(value), 1), lane));
    case 2:
      return Fn_Bin2Hex(fn_UmetniString(Fn_Hex2Bin(oldWord), rightAligned(Fn_Hex2Bin(value), 2),
                                        static_cast<std::int16_t>(2 * lane - 1)));
    case 4:
      return fn_UmetniString(oldWord, rightAligned(hexDigitsOf(value), 1), lane);
    case 8: {
      const std::string byte = rightAligned(hexDigitsOf(value), 2);
      return lane == 1 ? byte + oldWord.substr(std::min<std::size_t>(2, oldWord.size()))
                       : oldWord.substr(0, 2) + byte;
    }
    case 16:
      return rightAligned(hexDigitsOf(value), 4);
    default:
      return oldWord;  // a record of another width has no lanes to write
  }
}

bool isZeroRow(const std::string& row) {
  return row.size() == static_cast<std::size_t>(kMemoryRowDigits) &&
         row.find_first_not_of('0') == std::string::npos;
}

}  // namespace

void resetMemoryContentState() {
  globSpMemoryIDX = -1;
  globSpMemoryObjectIDX = 0;
  globSpMemoryLane = 1;
  globSpMemoryDATAlines = 16;
  globSpMemoryRowText.clear();
  globSpMemoryWord.clear();
  globSpMemoryAddress = 0;
  globSpMemoryRow = 0;
}

void Taster_SET_globSpMemoryIDX(std::int32_t objectIdx) {
  guarded("Taster_SET_globSpMemoryIDX", [&] {
    globSpMemoryIDX = -1;
    const auto& memories = std::as_const(T_SpMemory);
    for (std::int32_t recordIdx = 1; recordIdx <= T_SpMemory_cur; ++recordIdx) {
      const SpMemoryRecord& record = memories[recordIdx];
      if (record.VEntry != -1) continue;
      const std::string_view list = record.slogID_T_Obj;
      std::size_t start = 0;
      for (std::int16_t position = 1;; ++position) {
        const std::size_t comma = list.find(',', start);
        const std::string_view element = list.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        if (leadingNumber(element) == objectIdx) {
          globSpMemoryIDX = static_cast<std::int16_t>(recordIdx);
          globSpMemoryObjectIDX = objectIdx;
          globSpMemoryLane = position;
          globSpMemoryDATAlines = record.DATAlines;
          break;
        }
        if (comma == std::string_view::npos) break;
        start = comma + 1;
      }
    }
  });
}

void SpMemoryRead(const std::string& address, const std::string& state) {
  guarded("SpMemoryRead", [&] { readInto(address, state); });
}

void SpMemoryWrite(const std::string& address, const std::string& value, const std::string& state) {
  guarded("SpMemoryWrite", [&] {
    const std::int32_t wordOffset = readInto(address, state);
    const std::size_t digit = static_cast<std::size_t>(4 * wordOffset);
    std::string newWord = laneWritten(globSpMemoryRowText.substr(digit, 4), value);
    newWord = upper(std::move(newWord));
    std::string newRow;
    newRow.reserve(kMemoryRowDigits);
    newRow.append(globSpMemoryRowText, 0, digit);
    newRow.append(newWord);
    if (digit + 4 < globSpMemoryRowText.size()) newRow.append(globSpMemoryRowText, digit + 4);
    if (isZeroRow(newRow)) newRow.clear();
    MemoryRows* rows = stateRows(T_SpMemory[globSpMemoryIDX], state);
    if (rows != nullptr) (*rows)[globSpMemoryRow] = std::move(newRow);
  });
}

std::string fn_Math_HexToBin4(char digit) {
  return guarded("fn_Math_HexToBin4", [&]() -> std::string {
    const int value = digit == ' ' ? 0 : hexDigitValue(digit);
    if (value < 0) return "";
    std::string bits(4, '0');
    for (int bit = 0; bit < 4; ++bit) {
      if ((value >> (3 - bit)) & 1) bits[static_cast<std::size_t>(bit)] = '1';
    }
    return bits;
  });
}

std::string fn_Math_HexToBin16e_OnlyForMemory(const std::string& hex) {
  return guarded("fn_Math_HexToBin16e_OnlyForMemory", [&]() -> std::string {
    if (hex.size() > 4) throw Failure(kErrInvalidCall, kProgramName, kDescInvalidCall);
    const std::string padded = std::string(4 - hex.size(), '0') + hex;
    std::string bits;
    for (char c : padded) bits += fn_Math_HexToBin4(c);
    return bits;
  });
}

std::string fn_Math_DecToHex4_OnlyForMemory(std::int32_t number) {
  return guarded("fn_Math_DecToHex4_OnlyForMemory", [&]() -> std::string {
    if (number < 0 || number > 65535) throw Failure(kErrOverflow, kProgramName, kDescOverflow);
    std::string hex(4, '0');
    for (int digit = 3; digit >= 0; --digit) {
      hex[static_cast<std::size_t>(digit)] = kHexDigits[number & 15];
      number >>= 4;
    }
    return hex;
  });
}

std::int16_t fn_Math_LogKontrolaHex(const std::string& text) {
  if (text.empty()) return 0;
  for (char c : text) {
    if (hexDigitValue(c) < 0) return 0;
  }
  return -1;
}

std::string fn_UmetniString(const std::string& text, const std::string& insert, std::int16_t p) {
  return guarded("fn_UmetniString", [&]() -> std::string {
    const std::size_t length = text.size();
    if (p < 1 || static_cast<std::size_t>(p) > length) {
      throw Failure(kErrInvalidCall, kProgramName, kDescInvalidCall);
    }
    std::string result = text;
    if (p != 1 && static_cast<std::size_t>(p) == length) {
      const std::size_t count = std::min(insert.size(), length);
      result.replace(length - count, count, insert, 0, count);
      return result;
    }
    const std::size_t from = static_cast<std::size_t>(p) - 1;
    const std::size_t count = std::min(insert.size(), length - from);
    result.replace(from, count, insert, 0, count);
    return result;
  });
}

std::string ShowC_SaveMemZip(const std::string& text, std::int16_t n) {
  return guarded("ShowC_SaveMemZip", [&]() -> std::string {
    const std::size_t count = n <= 0 ? 0 : std::min(text.size(), static_cast<std::size_t>(n));
    std::string out;
    char prev = 0;
    std::size_t run = 0;
    auto closeRun = [&](std::size_t threshold) {
      if (run > threshold) {
        out += '#';
        out += std::to_string(run);
        out += '/';
        out += prev;
      } else {
        out.append(run, prev);
      }
    };
    for (std::size_t i = 0; i < count; ++i) {
      const char c = text[i];
      if (run > 0 && c == prev) {
        ++run;
        continue;
      }
      closeRun(5);
      prev = c;
      run = 1;
    }
    closeRun(8);
    return out;
  });
}

std::string ShowC_SaveMemUnZip(const std::string& coded) {
  return guarded("ShowC_SaveMemUnZip", [&]() -> std::string {
    enum class State { Copy, Count, Repeat };
    State state = State::Copy;
    std::string out;
    std::string countText;
    std::size_t repeat = 0;
    auto append = [&](std::size_t times, char c) {
      const std::size_t room = kMemUnZipMaxLength - std::min(out.size(), kMemUnZipMaxLength);
      out.append(std::min(times, room), c);
    };
    for (char c : coded) {
      switch (state) {
        case State::Copy:
          if (c == '#') {
            countText.clear();
            state = State::Count;
          } else {
            append(1, c);
          }
          break;
        case State::Count:
          if (c == '/') {
            repeat = 0;
            for (char d : countText) {
              if (d < '0' || d > '9') break;
              repeat = std::min<std::size_t>(repeat * 10 + static_cast<std::size_t>(d - '0'),
                                             kMemUnZipMaxLength);
            }
            state = State::Repeat;
          } else if (c == '#') {
            countText.clear();
          } else {
            countText += c;
          }
          break;
        case State::Repeat:
          if (c == '#') {
            countText.clear();
            state = State::Count;
          } else if (c != '/') {
            append(repeat, c);
            state = State::Copy;
          }
          break;
      }
    }
    return out;
  });
}

}  // namespace kel
