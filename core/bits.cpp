// Bit-text and hexadecimal conversions and one-bit three-valued logic, used by the component
// evaluators, the memory module and the windows that show signal values.
#include "core/bits.h"

#include <cmath>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/textlines.h"
#include "platform/rounding.h"

namespace kel {
namespace {

// groupsFromRight silently drops characters left of the rightmost 32, whereas Fn_do32BinAndOr2Hex
// refuses a longer operand.
constexpr std::size_t kMaxBits = 32;
constexpr char kHexDigits[] = "0123456789ABCDEF";

// Value 0-15 of a group of four "0"/"1" characters, or -1 when it holds anything else.
int groupValue(const std::string& group) {
  // The first character weighs most, so "1010" gives 10. One unreadable character, such as an "X",
  // makes the whole group -1.
  int value = 0;
  for (char c : group) {
    if (c != '0' && c != '1') return -1;
    value = value * 2 + (c - '0');
  }
  return value;
}

std::string trimBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The groups of four of the rightmost 32 characters, rightmost group first; the leftmost group
// is completed with "0" on its left.
std::vector<std::string> groupsFromRight(const std::string& bits) {
  std::string rest = bits.size() > kMaxBits ? bits.substr(bits.size() - kMaxBits) : bits;
  // Rounds up to whole groups: "10110" has five characters, so two groups, "0110" and then "0001".
  // Empty text gives no group at all.
  const std::size_t digitCount = (trimBlanks(rest).size() + 3) / 4;
  std::vector<std::string> groups;
  for (std::size_t digit = 1; digit <= digitCount; ++digit) {
    if (digit < digitCount) {
      const std::size_t take = rest.size() < 4 ? rest.size() : 4;
      groups.push_back(rest.substr(rest.size() - take));
      rest.erase(rest.size() - take);
    } else {
      // The four zeros in front guarantee that the cut below finds four characters, however short
      // the rest is.
      std::string last = "0000" + rest;
      groups.push_back(last.substr(last.size() - 4));
    }
  }
  return groups;
}

}  // namespace

std::string Fn_Hex2Bin(const std::string& hex) {
  std::string bits;
  bits.reserve(hex.size() * 4);
  for (char c : hex) {
    const int value = hexDigitValue(c);
    // A character that is no hex digit adds no bits, so the result can be shorter than four bits
    // per character.
    if (value < 0) continue;
    for (int bit = 3; bit >= 0; --bit) bits += ((value >> bit) & 1) ? '1' : '0';
  }
  return bits;
}

std::string Fn_Bin2Hex(const std::string& bits) {
  std::string hex;
  for (const std::string& group : groupsFromRight(bits)) {
    const int value = groupValue(group);
    // Groups arrive rightmost first, so each digit goes in front of the earlier ones: "10110"
    // becomes "6", then "16".
    if (value >= 0) hex.insert(hex.begin(), kHexDigits[value]);
  }
  return hex;
}

double Fn_Bin2HexNumber(const std::string& bits) {
  double number = 0;
  double weight = 1;
  for (const std::string& group : groupsFromRight(bits)) {
    const int value = groupValue(group);
    if (value > 0) number += value * weight;
    // The weight grows even after an unreadable group, which counts as 0, so higher groups keep
    // their place: "000100X00001" gives 256 + 1 = 257.
    weight *= 16;
  }
  return number;
}

std::string Fn_HEX16plus(double number) {
  std::string bits;
  double rest = number;
  // Takes off powers of two from bit 31 down and builds 32 bits, hence eight hex digits: 10 gives
  // "0000000A". A fraction left at the end is dropped, a negative number gives all zeros and one
  // of 2^32 or more gives "FFFFFFFF".
  for (int n = 31; n >= 0; --n) {
    const double power = std::ldexp(1.0, n);
    // An exact match ends the search, since all lower bits are then zero; the strict comparison
    // below would miss this bit.
    if (rest - power == 0) {
      bits += '1';
      bits.append(static_cast<std::size_t>(n), '0');
      break;
    }
    if (rest - power > 0) {
      bits += '1';
      rest -= power;
    } else {
      bits += '0';
    }
  }
  return Fn_Bin2Hex(bits);
}

std::string Fn_do32BinAndOr2Hex(const std::string& operation, const std::string& a,
                                const std::string& b) {
  if (a.size() > kMaxBits || b.size() > kMaxBits) return "";
  const std::string op = upper(operation);
  if (op != "AND" && op != "OR") return "";
  // Top bit and the 31 low bits of each operand.
  auto split = [](const std::string& bits, char& top, std::string& low) {
    // A shorter operand is filled with zeros to 31 low bits, so its top bit is 0 and both operands
    // line up.
    if (bits.size() == kMaxBits) {
      top = bits[0];
      low = bits.substr(1);
    } else {
      top = '0';
      low = std::string(kMaxBits - 1 - bits.size(), '0') + bits;
    }
  };
  char topA = '0', topB = '0';
  std::string lowA, lowB;
  split(a, topA, lowA);
  split(b, topB, lowB);
  // The 31 low bits give at most 2147483647, which fits the conversion; the top bit is combined
  // separately. For example, "101" AND "110" is 5 & 6 = 4, returned as "00000004".
  const auto numberA = static_cast<std::uint32_t>(Fn_Bin2HexNumber(lowA));
  const auto numberB = static_cast<std::uint32_t>(Fn_Bin2HexNumber(lowB));
  const std::uint32_t low = op == "AND" ? (numberA & numberB) : (numberA | numberB);
  const bool bitA = topA == '1', bitB = topB == '1';
  const bool top = op == "AND" ? (bitA && bitB) : (bitA || bitB);
  std::string result(1, top ? '1' : '0');
  for (int n = 30; n >= 0; --n) result += ((low >> n) & 1u) ? '1' : '0';
  return Fn_Bin2Hex(result);
}

std::string Fn_Log_BinOper(const std::string& a, const std::string& b,
                           const std::string& operation) {
  const std::string op = upper(operation);
  // Only "X" counts as unknown. A deciding operand still wins over it: "0" settles AND and "1"
  // settles OR.
  const bool unknown = a == "X" || b == "X";
  if (op == "AND") {
    if (!unknown) return a == "1" && b == "1" ? "1" : "0";
    return a == "0" || b == "0" ? "0" : "X";
  }
  if (op == "OR") {
    if (a == "1" || b == "1") return "1";
    return unknown ? "X" : "0";
  }
  return "X";
}

std::int16_t Fun_SirinaSig(std::int32_t objectIdx, std::int16_t connector,
                           const std::string& mode) {
  return guarded("Fun_SirinaSig", [&]() -> std::int16_t {
    const ObjectRecord& object = std::as_const(T_Object)[objectIdx];
    // Connectors count from 1 within the type's consecutive rows: with a first row of 40,
    // connector 3 is row 42.
    const std::int32_t row =
        std::as_const(T_TypeObj)[object.ID_T_TObj].ID_T_Connexion_od + connector - 1;
    const ConnexionRecord& conn = std::as_const(T_Connexion)[row];
    const std::int16_t width =
        object.ExpandConn >= 1 && conn.Tip == 1 ? object.ExpandConn : conn.SirSig;
    // Hex digits are rounded up, so a width of 10 needs 3. A mode other than "HEX" or "BIN" gives
    // 0.
    if (mode == "HEX") return static_cast<std::int16_t>(intFloor((width + 3) / 4.0));
    if (mode == "BIN") return width;
    return 0;
  });
}

bool fn_ConnectorTakesWidth(std::int32_t objectIdx, std::int16_t connector, std::int32_t bits) {
  const ObjectRecord& object = std::as_const(T_Object)[objectIdx];
  const std::int32_t row =
      std::as_const(T_TypeObj)[object.ID_T_TObj].ID_T_Connexion_od + connector - 1;
  const ConnexionRecord& conn = std::as_const(T_Connexion)[row];
  // With Tip 1 a set expansion replaces the library width; otherwise either width is accepted.
  // With SirSig 8 and ExpandConn 16, Tip 1 takes only 16, another Tip takes 8 or 16.
  if (conn.Tip == 1 && object.ExpandConn > 0) return object.ExpandConn == bits;
  return conn.SirSig == bits || object.ExpandConn == bits;
}

}  // namespace kel
