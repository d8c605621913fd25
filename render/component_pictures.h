// The pictures of the component types: for every type of the built-in library a canvas picture,
// drawn at the type's picture size (VelicineSlika) with a connector stub ending exactly on each
// connector point, and a smaller palette picture for the library pane. Both are display lists in
// the picture store, built from the library tables; the sub-module has only a palette picture
// (on the canvas it is drawn as a frame).
#pragma once

#include "platform/types.h"

namespace kel {

// Picture numbers: the canvas picture of type code t is t (1 to 4096), its palette picture
// 10000 + t.
inline constexpr int kPalettePictureBase = 10000;
constexpr int componentPicture(int typeCode) { return typeCode; }
constexpr int palettePicture(int typeCode) { return kPalettePictureBase + typeCode; }

struct PictureSize {
  platform::Twips width = 0;
  platform::Twips height = 0;
};

// Size of the palette picture of a type code, in twips; 0 by 0 for a code the palette has no
// picture for. The sizes lay the palette's groups out under their fixed group labels.
PictureSize palettePictureSize(int typeCode);

// Puts the canvas and palette pictures of every library type into the picture store. Call after
// the library is built (the pictures are drawn from its tables); again after the store was
// cleared.
void registerComponentPictures();

}  // namespace kel
