// The loaded elements of a control array as a table by index, taken in one walk over the array:
// a pass over thousands of segments or pictures then finds each control without a look-up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/control_array.h"

namespace kel {

// Element i at position i; nullptr where no element is loaded.
template <class T>
std::vector<T*> elementsByIndex(const platform::ControlArray<T>& array) {
  const std::vector<int> indexes = array.indexes();
  const std::vector<T*> elements = array.elements();
  std::vector<T*> out(indexes.empty() ? 0 : static_cast<std::size_t>(indexes.back()) + 1, nullptr);
  for (std::size_t i = 0; i < indexes.size(); ++i)
    if (indexes[i] >= 0) out[static_cast<std::size_t>(indexes[i])] = elements[i];
  return out;
}

// The element at `index` of such a table; nullptr when none is loaded there.
template <class T>
T* elementAt(const std::vector<T*>& elements, std::int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < elements.size()
             ? elements[static_cast<std::size_t>(index)]
             : nullptr;
}

}  // namespace kel
