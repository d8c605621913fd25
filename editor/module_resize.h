// Resizing a sub-module symbol without ports by its right edge, its bottom edge or its
// bottom-right corner. A press on the 100-twip edge band arms the resize (in "ResizeModule", or
// in "MoveObject" and "NewObject", which switch to "ResizeModule" for the length of the drag);
// each move then sizes the picture, its frame and caption within the limits; the release stores
// the size in the placement. The modes' picture steps (editor/mode_steps.h) call the steps here.
// The limits keep room for the open-mode mark, keep 500 twips free to the canvas's right and bottom
// edges and keep every non-port connection spot on its side; a spot on the right side locks the
// width, one on the bottom side the height.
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

// Steps the modes' picture steps share (editor/mode_steps.h).
// Arms the resize from a press at (x, y) on a free edge of `picture` in "MoveObject" or
// "NewObject": the mode becomes "ResizeModule" until the release, which gives back
// "MoveObject". False when the press is on no free edge and goes on as a move drag.
bool armResizeFromMovingMode(std::int32_t picture, double x, double y);
// The edge pointer of `picture` back to the default over an object that is no sub-module without
// ports and, with `offEdgeToo`, off the edge band. False when the picture is not loaded.
bool resetEdgePointer(std::int32_t picture, double x, double y, bool offEdgeToo);
// The pointer over a picture in a mode that does not resize: the edge pointer reset.
void plainPictureMove(std::int16_t picture, double x, double y);
// The pointer of the edge band under (x, y) of a resizable `picture`.
void showResizeEdge(std::int32_t picture, double x, double y);
// True while a resize is armed.
bool moduleResizeArmed();
// The live resize of an armed `picture` to the pointer at (x, y): picture, frame and caption
// within the limits.
void followModuleResize(std::int32_t picture, double x, double y);
// The end of the resize of a loaded `picture`: the size into the placement (the project marked
// changed when it changed), the caption laid out, the mode given back.
void endModuleResize(std::int32_t picture);

void resetModuleResizeValues();

}  // namespace kel
