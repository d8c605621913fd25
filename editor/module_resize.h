// Resizing a sub-module symbol without ports by its right edge, its bottom edge or its
// bottom-right corner. A press on the 100-twip edge band arms the resize (in "ResizeModule", or
// in "MoveObject" and "NewObject", which switch to "ResizeModule" for the length of the drag);
// each move then sizes the picture, its frame and caption within the limits; the release stores
// the size in the placement. The limits keep room for the open-mode mark, keep 500 twips free
// to the canvas's right and bottom edges and keep every non-port connection spot on its side; a
// spot on the right side locks the width, one on the bottom side the height.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// The resize state of the editor window (not saved).
inline std::int16_t ObjResize_State = 0;   // 999 while a resize is armed
inline std::string ObjResize_Direction;    // "X" right edge, "Y" bottom edge, "XY" corner, or ""
inline std::int32_t ObjResize_StartX = 0;  // press point in the picture, whole twips
inline std::int32_t ObjResize_StartY = 0;
inline float ObjResize_StartWidth = 0;  // picture size at the press
inline float ObjResize_StartHeight = 0;
// Exclusive limits of the new size.
inline std::int32_t ObjResize_MinWidth = 0;
inline std::int32_t ObjResize_MaxWidth = 0;
inline std::int32_t ObjResize_MinHeight = 0;
inline std::int32_t ObjResize_MaxHeight = 0;
// The mode word the release of a resize gives back.
inline std::string globEditorModeSaved;

// Mouse pointers of the edge band: vertical, diagonal and horizontal size arrows.
inline constexpr int kPointerSizeNS = 7;
inline constexpr int kPointerSizeNWSE = 8;
inline constexpr int kPointerSizeWE = 9;

// The set-up for picture `picture` pressed or passed over at (x, y) (whole twips in the
// picture): the limits, the direction and the pointer. Arms the resize when `caller` is not
// "MouseMove" and the point is on a free edge. Nothing for an object that is no sub-module
// without ports.
void imgObject_MouseDown_ResizeModule(std::int32_t picture, std::int32_t x, std::int32_t y,
                                      const std::string& caller);

// The resize part of a left press on a picture, after the ordinary press. "ResizeModule": the
// set-up; true. "MoveObject" and "NewObject": the set-up; when it armed a resize the mode
// becomes "ResizeModule" until the release (which gives back "MoveObject") and the result is
// true; false when the press should go on as a move drag. Other modes: false.
bool imgObject_MouseDown_Resize(std::int32_t picture, double x, double y);
// The resize part of a move over a picture: the pointer reset, then the live resize while
// armed in "ResizeModule", else in the three resize modes the pointer of the edge under (x, y).
void imgObject_MouseMove_Resize(std::int32_t picture, double x, double y);
// The resize part of a release on a picture: the default pointer; in "ResizeModule" the end of
// the resize: the size into the placement (the project marked changed when it changed), the
// caption laid out, the mode given back.
void imgObject_MouseUp_Resize(std::int32_t picture);

void resetModuleResizeValues();

}  // namespace kel
