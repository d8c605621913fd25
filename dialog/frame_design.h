// A dialog frame's design as data: which control gets which place, and which element of a control
// array gets which caption and place. Used by the dialog window's frames and the module
// hierarchy's frames.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "platform/controls.h"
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

// A control of a window (or an element of one of its arrays) and its place, in twips.
struct PlacedControl {
  platform::Control& control;
  platform::Twips left, top, width, height;
};

// Gives each control its place, in the order given.
inline void placeControls(std::initializer_list<PlacedControl> places) {
  for (const PlacedControl& place : places) {
    place.control.move(place.left, place.top, place.width, place.height);
  }
}

}  // namespace kel
