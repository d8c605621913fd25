// A dialog frame's design as data: which element of a control array gets which caption and place.
#pragma once

#include <cstddef>
#include "platform/types.h"

namespace kel {

// A control's caption (empty: none) and place (left, top, width, height), in twips.
struct Placed {
  int index;
  const char* caption;
  platform::Twips left, top, width, height;
};

// Gives each element of `controls` that `designs` names its caption and place.
template <typename Controls, std::size_t N>
void placeCaptioned(Controls& controls, const Placed (&designs)[N]) {
  for (const Placed& design : designs) {
    controls[design.index].setCaption(design.caption);
    controls[design.index].move(design.left, design.top, design.width, design.height);
  }
}

}  // namespace kel
