// Bit texts ("0"/"1" per bit, most significant first), hexadecimal signal values and 32-bit
// numbers: the conversions the evaluators and windows use, three-valued AND/OR of one bit, and
// the width of an object's connector.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// The value of one hexadecimal digit (either case), -1 for another character.
constexpr int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Four bits per hexadecimal digit (either case); any other character is skipped.
std::string Fn_Hex2Bin(const std::string& hex);
// Upper-case hexadecimal of the rightmost 32 bits, one digit per group of four counted from the
// right; a group holding anything but "0"/"1" gives no digit.
std::string Fn_Bin2Hex(const std::string& bits);
// The number of the rightmost 32 bits; a group holding anything but "0"/"1" counts 0.
double Fn_Bin2HexNumber(const std::string& bits);
// Eight hexadecimal digits of a number from 0 to 2^32 - 1 (fraction dropped, below 0 gives
// "00000000", 2^32 or more "FFFFFFFF").
std::string Fn_HEX16plus(double number);
// Bitwise "AND"/"OR" (any case) of two bit texts of at most 32 bits, as eight hexadecimal
// digits; empty for a longer operand or another operation.
std::string Fn_do32BinAndOr2Hex(const std::string& operation, const std::string& a,
                                const std::string& b);
// Three-valued "AND"/"OR" (any case) of two one-bit values "0", "1", "X"; "X" for another
// operation.
std::string Fn_Log_BinOper(const std::string& a, const std::string& b,
                           const std::string& operation);
// Width of connector `connector` (from 1) of object `objectIdx`: in bits for "BIN", in
// hexadecimal digits for "HEX", 0 for another mode.
std::int16_t Fun_SirinaSig(std::int32_t objectIdx, std::int16_t connector, const std::string& mode);
// Whether a signal of `bits` bits may join input `connector` (from 1) of object `objectIdx`: a
// connector that follows the object's width takes that width; any other takes its own width, or
// the object's width setting.
bool fn_ConnectorTakesWidth(std::int32_t objectIdx, std::int16_t connector, std::int32_t bits);

}  // namespace kel
