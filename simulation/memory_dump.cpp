// The memory dump listing (SpMemoryDump) and the continue-address conversion (globUnos_HEX4).
#include "simulation/memory_dump.h"

#include <algorithm>
#include <utility>

#include "core/bits.h"
#include "core/errors.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "core/textlines.h"
#include "core/window_services.h"
#include "simulation/defrag_cleanup.h"
#include "simulation/memory_content.h"

namespace kel {
namespace {

constexpr char kCrLf[] = "\r\n";
constexpr std::int32_t kQuartersPerRow = 4;
constexpr std::int32_t kWordsPerQuarter = 8;
constexpr std::int32_t kQuarterDigits = 4 * kWordsPerQuarter;
// The quarter text that no quarter equals, so the first quarter of every call is listed.
constexpr char kNoQuarter[] = "#$%";
// One group of the dash line.
constexpr char kDashGroup[] = " - - - - - -";

// The dash line of width w: 12 blanks and 4, 5 or 7 groups.
std::string dashLine(std::int16_t width) {
  const int groups = width == 16 ? 7 : (width == 8 ? 5 : 4);
  std::string line(12, ' ');
  for (int g = 0; g < groups; ++g) line += kDashGroup;
  return line;
}

// The rows of a state named by the dump's state word ("TS", "PS", "Tcurr"); nullptr for another.
const MemoryRows* dumpRows(const SpMemoryRecord& record, const std::string& state) {
  const MemoryContainer& content = record.SpMemoryConteiner;
  if (state == "TS") return &content.TekuceStanje;
  if (state == "PS") return &content.PocetnoStanje;
  if (state == "Tcurr") return &content.Tcurr;
  return nullptr;
}

// Row text as the dump reads it: an empty row (or a shorter one) filled up with "0".
std::string fullRow(const MemoryRows* rows, std::int32_t row) {
  std::string text = rows != nullptr ? (*rows)[row] : std::string();
  if (text.size() < static_cast<std::size_t>(kMemoryRowDigits)) {
    text.append(static_cast<std::size_t>(kMemoryRowDigits) - text.size(), '0');
  }
  return text;
}

// Appends the lane value of the 4-digit word at `word` as a 4-character text: "000" and one
// digit for widths 1, 2 and 4, "00" and two digits for width 8.
void appendLaneWord(std::string& text, const char* word, std::int16_t width, std::int16_t lane) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  int value = 0;
  for (int i = 0; i < 4; ++i) {
    const int digit = hexDigitValue(word[i]);
    if (digit < 0) {  // not a word of hexadecimal digits: take the lane as the text has it
      const std::string unit = fn_HexWord_Unit(width, std::string(word, 4), lane);
      text.append(4 - std::min<std::size_t>(4, unit.size()), '0');
      text += unit;
      return;
    }
    value = value * 16 + digit;
  }
  const int laneValue = (value >> (16 - lane * width)) & ((1 << width) - 1);
  text.append(width == 8 ? "00" : "000");
  if (width == 8) text += kDigits[laneValue >> 4];
  text += kDigits[laneValue & 15];
}

// Quarter q (1..4) of a row, each word replaced by its lane value for widths below 16.
std::string quarterText(const std::string& row, std::int32_t q, std::int16_t width,
                        std::int16_t lane) {
  std::string quarter = row.substr(static_cast<std::size_t>(kQuarterDigits * (q - 1)),
                                   static_cast<std::size_t>(kQuarterDigits));
  const bool lanes = width == 1 || width == 2 || width == 4 || width == 8;
  if (!lanes || lane < 1 || lane * width > 16) return quarter;
  std::string laneText;
  laneText.reserve(kQuarterDigits);
  for (std::int32_t w = 0; w < kWordsPerQuarter; ++w) {
    appendLaneWord(laneText, quarter.data() + 4 * w, width, lane);
  }
  return laneText;
}

// The value of a 4-character word as the listing shows it for the width.
std::string shownValue(const std::string& word, std::int16_t width) {
  const std::size_t keep = width == 16 ? 4 : (width == 8 ? 2 : 1);
  return word.substr(word.size() - keep);
}

// The blanks before a shown value (not the first of a line): 2, 3 or 4 after how many of the
// first characters of its last 1, 2, 3 and 4 characters are "D" or one of "A", "B", "C", "E".
std::string separatorBefore(const std::string& value) {
  int dCount = 0;
  int wideCount = 0;
  for (std::size_t k = 1; k <= 4; ++k) {
    const char c = value[value.size() > k ? value.size() - k : 0];
    if (c == 'D' || c == 'd') {
      ++dCount;
    } else if (c == 'A' || c == 'B' || c == 'C' || c == 'E' || c == 'a' || c == 'b' || c == 'c' ||
               c == 'e') {
      ++wideCount;
    }
  }
  if (dCount > 2) return "  ";
  if (dCount == 2 || (dCount == 1 && wideCount > 0) || wideCount > 2) return "   ";
  return "    ";
}

// The part of an address line after ")": the eight shown values with their separators.
std::string lineBody(const std::string& quarter, std::int16_t width) {
  std::string body;
  for (std::int32_t w = 0; w < kWordsPerQuarter; ++w) {
    const std::string value = shownValue(quarter.substr(static_cast<std::size_t>(4 * w), 4), width);
    body += w == 0 ? std::string("    ") : separatorBefore(value);
    body += value;
  }
  return body;
}

// The listing framed by the notices of an unfinished page.
std::string framed(const std::string& listing) {
  return std::string(kMemDumpHeadNotice) + kCrLf + kCrLf + listing + kCrLf + kMemDumpTailNotice;
}

// Builds the listing (see SpMemoryDump).
std::string buildDump(std::int16_t memoryIdx, const std::string& state) {
  if (memoryIdx < 1 || memoryIdx > T_SpMemory.capacity()) throw subscriptOutOfRange();
  const std::int16_t width = globSpMemoryDATAlines;
  const std::int16_t lane = globSpMemoryLane;
  const MemoryRows* rows = dumpRows(std::as_const(T_SpMemory)[memoryIdx], state);
  const std::string dashes = dashLine(width);

  std::string listing;
  std::int32_t lineCount = 0;
  std::int32_t repeatCount = 0;
  std::string previous = kNoQuarter;
  std::string lastBody;
  const auto appendLine = [&listing](const std::string& line) {
    if (!listing.empty()) listing += kCrLf;
    listing += line;
  };

  for (std::int32_t row = globSpMemoryDumpStartRow + 1; row <= kMemoryRows; ++row) {
    const std::string rowText = fullRow(rows, row);
    for (std::int32_t q = 1; q <= kQuartersPerRow; ++q) {
      std::string quarter = quarterText(rowText, q, width, lane);
      const std::int32_t address = 32 * (row - 1) + kWordsPerQuarter * (q - 1);
      if (quarter != previous) {
        if (repeatCount > 1) ++lineCount;
        repeatCount = 0;
        lastBody = lineBody(quarter, width);
        appendLine(" " + fn_Math_DecToHex4_OnlyForMemory(address) + ")" + lastBody);
        ++lineCount;
      } else if (repeatCount == 0) {
        appendLine(dashes);
        repeatCount = 1;
        ++lineCount;
      } else if (row < kMemoryRows) {
        ++repeatCount;
      } else if (q == kQuartersPerRow) {
        // The closing lines of a run that reaches the last quarter of the memory (not counted).
        if (repeatCount == 1) appendLine(dashes);
        appendLine(" " + fn_Math_DecToHex4_OnlyForMemory(address) + ")" + lastBody);
      }
      previous = std::move(quarter);
    }
    // A page that fills up at the last row ends the listing: there is no next page to offer.
    if (lineCount > kMemDumpPageLines && row < kMemoryRows) {
      globSpMemoryDumpStartRow = row;
      globSpMemoryDumpNext = 32 * row;
      listing = upper(std::move(listing));
      return framed(listing);
    }
  }
  listing = upper(std::move(listing));
  globSpMemoryDumpNext = -1;
  if (windowServices().dialog.memoryDumpContinueVisible()) return framed(listing);
  return listing;
}

}  // namespace

std::string SpMemoryDump(std::int16_t memoryIdx, const std::string& state) {
  return guarded("SpMemoryDump", [&]() -> std::string {
    return buildDump(memoryIdx, state);
    return std::string();
  });
}

void globUnos_HEX4() {
  guarded("globUnos_HEX4", [&] {
    if (globUnosHEX4.size() < 4) globUnosHEX4.insert(0, 4 - globUnosHEX4.size(), '0');
    std::string bin;
    std::string hex;
    std::int32_t decimal = 0;
    std::int32_t weight = 1;
    const std::size_t size = globUnosHEX4.size();
    for (std::size_t i = 1; i <= 4; ++i, weight *= 16) {
      const char c = globUnosHEX4[size - i];
      const int value = hexDigitValue(c);
      if (value < 0) {
        globUnosHEX4_BIN = "0000000000000000";
        globUnosHEX4_DEC = "0";
        globUnosHEX4_HEX = "0000";
        return;
      }
      bin.insert(0, fn_Math_HexToBin4(c));
      hex.insert(hex.begin(), static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c));
      decimal += value * weight;
    }
    globUnosHEX4_BIN = bin;
    globUnosHEX4_DEC = std::to_string(decimal);
    globUnosHEX4_HEX = hex;
  });
}

void resetMemoryDumpState() {
  globSpMemoryDumpStartRow = 0;
  globSpMemoryDumpNext = -1;
  globUnosHEX4.clear();
  globUnosHEX4_BIN.clear();
  globUnosHEX4_DEC.clear();
  globUnosHEX4_HEX.clear();
}

}  // namespace kel
