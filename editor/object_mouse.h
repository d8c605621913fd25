// The mouse on the objects of the shown screen: presses, moves, releases, clicks and double-clicks
// on the object pictures imgObject, and on a sub-module's caption lblObject and port labels
// lblSpSMConn, which stand for their picture. By the editor mode and the button a press toggles
// group membership, opens a pop-up menu, starts a move drag or a sub-module resize, deletes the
// object or records a new-signal point; a double-click switches a generator, takes a new-signal
// point or enters an open sub-module.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// The double-click state of the object handlers (the press state is in
// core/editor_window_values.h).
inline std::int16_t globDblClickImageIDX = 0;  // the picture double-clicked last
inline std::int32_t globDblClickX = 0;         // its new-signal point, whole twips
inline std::int32_t globDblClickY = 0;
inline std::int16_t globAlignRefImageIDX = 0;  // the group member right-clicked for alignment

// The picture steps of the modes, which the picture handlers call through the current mode's row
// (editor/editor_modes.h) after the group selection, the pop-up and the resize set-up.
// A press in "DeleteObject": deletes the object.
void deleteObjectPress(std::int16_t index, double x, double y);
// A press in "NewObject" or "MoveObject": starts dragging the picture and selects it.
void moveObjectPress(std::int16_t index, double x, double y);
// A press in "NewSignal": ends a knee's hold timer and keeps the press point.
void newSignalObjectPress(std::int16_t index, double x, double y);
// A double-click in "NewSignal": the object as a point of the new signal.
void newSignalObjectDoubleClick(std::int16_t index, std::int32_t object);
// A double-click in "ChangeScreen": into a closed sub-module's screen.
void changeScreenObjectDoubleClick(std::int16_t index, std::int32_t object);

void imgObject_MouseDown(std::int16_t index, int button, int shift, double x, double y);
void imgObject_MouseMove(std::int16_t index, int button, int shift, double x, double y);
void imgObject_MouseUp(std::int16_t index, int button, int shift, double x, double y);
void imgObject_Click(std::int16_t index);
void imgObject_DblClick(std::int16_t index);

// The caption and port labels of sub-modules: forwarded to their picture. `kind` is "lblObject"
// or "lblSpSMConn", `label` the label's index.
void objectLabel_MouseDown(const std::string& kind, std::int16_t label, int button, int shift,
                           double x, double y);
void objectLabel_MouseMove(const std::string& kind, std::int16_t label, int button, int shift,
                           double x, double y);
void objectLabel_MouseUp(const std::string& kind, std::int16_t label, int button, int shift,
                         double x, double y);
void objectLabel_Click(const std::string& kind, std::int16_t label);
void objectLabel_DblClick(const std::string& kind, std::int16_t label);
void objectLabel_DragDrop(const std::string& kind, std::int16_t label, double x, double y);

void resetObjectMouseValues();

}  // namespace kel
