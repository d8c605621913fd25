// The three ways the program turns fractions into whole numbers. Every conversion in the code
// goes through one of these, so that twips, bit counts and percentages round alike everywhere.
#pragma once

#include <cmath>
#include <cstdint>

namespace kel {

// "Rounded": to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline std::int32_t roundHalfEven(double v) {
  return static_cast<std::int32_t>(std::nearbyint(v));  // default rounding mode: to nearest even
}

// Whole part toward minus infinity, also below zero (-2.5 -> -3).
inline std::int32_t intFloor(double v) { return static_cast<std::int32_t>(std::floor(v)); }

// Whole part toward zero (-2.5 -> -2).
inline std::int32_t fix(double v) { return static_cast<std::int32_t>(std::trunc(v)); }

}  // namespace kel
