// The loaded elements of a control array as a table by index, taken in one walk over the array:
// a pass over thousands of segments or pictures then finds each control without a look-up.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/control_array.h"

namespace kel {

// Element i at position i; nullptr where no element is loaded.
// Each element knows its index, so one walk over the array does (a walk over thousands of
// scattered elements is a good part of a recolouring pass).
template <class T>
std::vector<T*> elementsByIndex(const platform::ControlArray<T>& array) {
  const std::vector<T*> elements = array.elements();
  std::vector<T*> out(
      elements.empty() ? 0 : static_cast<std::size_t>(std::max(0, elements.back()->index())) + 1,
      nullptr);
  for (T* element : elements)
    if (element->index() >= 0) out[static_cast<std::size_t>(element->index())] = element;
  return out;
}

// The same table kept between calls, taken again only when the array has loaded or unloaded an
// element since (its stamp): a recolouring after every pass of a run finds thousands of segments
// without walking their array each time. Valid until the next load or unload.
template <class T>
const std::vector<T*>& elementsByIndexKept(const platform::ControlArray<T>& array) {
  struct Kept {
    const platform::ControlArray<T>* array;
    std::uint64_t stamp;
    std::vector<T*> table;
  };
  static std::deque<Kept> kept;  // a table handed out stays where it is while others come
  for (Kept& k : kept) {
    if (k.array != &array) continue;
    if (k.stamp != array.stamp()) k = {&array, array.stamp(), elementsByIndex(array)};
    return k.table;
  }
  constexpr std::size_t kArraysKept = 4;
  if (kept.size() >= kArraysKept) kept.pop_front();
  kept.push_back({&array, array.stamp(), elementsByIndex(array)});
  return kept.back().table;
}

// The element at `index` of such a table; nullptr when none is loaded there.
template <class T>
T* elementAt(const std::vector<T*>& elements, std::int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < elements.size()
             ? elements[static_cast<std::size_t>(index)]
             : nullptr;
}

}  // namespace kel
