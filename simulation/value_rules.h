// What a value held in a record may be: a line's value of a width, an object's output state (the
// values of its outputs joined in connector order) and a memory row. The project reader's record
// checks (files/project_checks.h) state them through these, and so do the state transfer, which
// never puts another text into an object's outputs, and the tests that check live values.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/tables_design.h"

namespace kel {

// Whether `text` is a value of a `width`-bit line: "X", "Z", or exactly the upper-case
// hexadecimal digits the width needs, the first of them within the width.
bool isValueOfWidth(std::string_view text, std::int32_t width);

// Whether `text` is the joined values of the outputs of `object` (of a live component type, no
// sub-module) in connector order: each output "X", "Z" or the digits of its width, as the engine
// cuts an output state. An object without outputs holds "".
bool isOutputStateOf(const ObjectRecord& object, std::string_view text);

// Whether `row` is a memory row as the reader leaves it: empty (all zeros) or 128 hexadecimal
// digits.
bool isMemoryRow(std::string_view row);

}  // namespace kel
