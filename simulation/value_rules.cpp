// The values records may hold (see value_rules.h).
#include "simulation/value_rules.h"

#include <utility>

#include "core/bits.h"
#include "core/tables_library.h"
#include "core/type_codes.h"
#include "simulation/evaluator_io.h"
#include "simulation/memory_content.h"

namespace kel {

// Checks record texts by pure tests that change nothing. An output state is cut into one piece per
// output, each piece is judged by the same width rule as a single line value, and the cut must use
// up the text exactly. Memory rows have their own test, which also takes lower-case digits.
bool isValueOfWidth(std::string_view text, std::int32_t width) {
  if (text == "X" || text == "Z") return true;
  if (width < 1 || width > 32) return false;
  const auto digits = static_cast<std::size_t>((width + 3) / 4);
  if (text.size() != digits) return false;
  for (char c : text)
    if (hexDigitValue(c) < 0 || (c >= 'a' && c <= 'f')) return false;
  // The bits left for the first digit: width 6 needs two digits and leaves 2 bits, so "3F" passes
  // and "40" does not.
  const std::int32_t topBits = width - 4 * static_cast<std::int32_t>(digits - 1);
  return hexDigitValue(text[0]) < (1 << topBits);
}

bool isOutputStateOf(const ObjectRecord& object, std::string_view text) {
  if (object.ID_T_TObj == kTypeSubModule || !T_TypeObj.isLive(object.ID_T_TObj)) return false;
  const TypeObjRecord& type = std::as_const(T_TypeObj)[object.ID_T_TObj];
  const std::int32_t nIn = type.nIn > 0 ? type.nIn : 0;
  const std::int32_t total = nIn + (type.nOut > 0 ? type.nOut : 0);
  std::size_t pos = 0;
  for (std::int32_t k = nIn + 1; k <= total; ++k) {
    const std::int32_t width = connectorWidth(
        std::as_const(T_Connexion)[type.ID_T_Connexion_od + k - 1], object.ExpandConn);
    std::size_t length = static_cast<std::size_t>((width + 3) / 4);
    // An undefined or floating output takes one character whatever its width, so widths 8 and 1
    // accept "X1" as well as "0F1".
    if (pos < text.size() && (text[pos] == 'X' || text[pos] == 'Z')) length = 1;
    if (pos + length > text.size() || !isValueOfWidth(text.substr(pos, length), width)) {
      return false;
    }
    pos += length;
  }
  // Left-over characters fail; without outputs only the empty text passes.
  return pos == text.size();
}

bool isMemoryRow(std::string_view row) {
  if (row.empty()) return true;
  if (row.size() != static_cast<std::size_t>(kMemoryRowDigits)) return false;
  for (char c : row)
    if (hexDigitValue(c) < 0) return false;
  return true;
}

}  // namespace kel
