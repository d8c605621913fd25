// The mouse on the objects of the shown screen: presses, moves, releases, clicks and double-clicks
// on the object pictures imgObject, and on a sub-module's caption lblObject and port labels
// lblSpSMConn, which stand for their picture. A press toggles group membership or opens a pop-up
// menu, a double-click switches a generator; what each mode does besides (a move drag, a
// sub-module resize, a deletion, a new-signal point, entering a sub-module) is in the mode's steps
// (editor/mode_steps.h), which the handlers call through the current mode's row.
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
