// The mouse steps of each editor mode, which the mode table (editor/editor_modes.cpp) lists in the
// mode's row and the canvas, object and label handlers call through the current mode's row. Each
// mode's steps live in its own file, editor/mode_<mode>.cpp ("NewObject" takes those of
// "MoveObject"; "DeleteSignal" has none); the steps several modes share (the plain press, the
// edge pointer, the label drag, the drops) live with their handlers.
#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

namespace kel {

namespace platform {
class Control;
}
enum class CanvasLabel : int;

// "Select" (editor/mode_select.cpp), also the canvas press of "MoveObject", "ResizeModule" and
// "NewObject": a left press starts the rubber band, any other is the plain press.
void selectCanvasPress(std::string& step, int button, std::int32_t px, std::int32_t py);

// "ChangeScreen" (editor/mode_change_screen.cpp).
// A double-click on the canvas: one screen up from a sub-module's screen.
void changeScreenCanvasDoubleClick(std::string& step);
// A double-click on a picture: into a closed sub-module's screen.
void changeScreenObjectDoubleClick(std::int16_t index, std::int32_t object);

// "MoveObject" (editor/mode_move_object.cpp), also every step of "NewObject", which has none of
// its own.
// A press on a picture: on a free edge of a sub-module without ports the resize is armed and the
// mode is "ResizeModule" until the release; else the picture's drag starts and it is selected.
void moveObjectPress(std::int16_t index, double x, double y);
// The pointer over a picture: the pointer of the resize edge under it.
void moveObjectPictureMove(std::int16_t index, double x, double y);
// A drag dropped on a picture: a dragged label ends its drag; the selected object moves as a drop
// at the same place on the canvas would.
void moveObjectPictureDrop(std::int32_t target, double x, double y);
// A drag dropped on the canvas: the dragged label or the selected object lands there.
void moveObjectCanvasDrop(double x, double y);

// "ResizeModule" (editor/mode_resize_module.cpp).
// A press on a picture: the resize set-up; on an edge the resize is armed.
void resizeModuleObjectPress(std::int16_t index, double x, double y);
// The pointer over a picture: the live resize while armed, else the pointer of the edge.
void resizeModuleObjectMove(std::int16_t index, double x, double y);
// The release on a picture: the size into the placement, the mode given back.
void resizeModuleObjectRelease(std::int16_t index);

// "DeleteObject" (editor/mode_delete_object.cpp).
// A press on a picture: deletes the object.
void deleteObjectPress(std::int16_t index, double x, double y);

// "NewSignal" (editor/mode_new_signal.cpp).
// A press on the canvas: ends a knee's hold timer and selects the segment found.
void newSignalCanvasPress(std::string& step, int button, std::int32_t px, std::int32_t py);
// A double-click on the canvas: the first or the next point of the new signal.
void newSignalCanvasDoubleClick(std::string& step);
// A press on a picture: ends a knee's hold timer and keeps the press point.
void newSignalObjectPress(std::int16_t index, double x, double y);
// A release or a click on a picture: the selection frames go.
void newSignalObjectRelease(std::int16_t index);
void newSignalObjectClick(std::int16_t index);
// A double-click on a picture: the object as a point of the new signal.
void newSignalObjectDoubleClick(std::int16_t index, std::int32_t object);

// "MoveSignal" (editor/mode_move_signal.cpp).
// A press on the canvas: grabs the segment found for a drag or a stretch.
void moveSignalCanvasPress(std::string& step, int button, std::int32_t px, std::int32_t py);
// The pointer moving over the canvas: drags or stretches the grabbed segment.
void moveSignalCanvasMove(std::string& step, platform::Twips x, platform::Twips y);
// The release on the canvas: stores the moved segment.
void moveSignalCanvasRelease(std::string& step);
// A drag dropped on the canvas: a dragged label lands there.
void moveSignalCanvasDrop(double x, double y);
// A drag dropped on a canvas label: taken while a label is being dragged.
void moveSignalLabelDrop(CanvasLabel kind, int index, platform::Control& source, platform::Twips x,
                         platform::Twips y);

}  // namespace kel
