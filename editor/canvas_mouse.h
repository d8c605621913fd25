// The mouse on the canvas picHW: the rubber band of the selecting modes, the canvas and signal
// pop-up menus and the segment hit test here; what each mode does besides (grabbing, moving and
// stretching a segment, the points of a new signal, one screen up) in the mode's steps
// (editor/mode_steps.h), which the handlers call through the current mode's row. And the ruler
// labels lblRuler, which pass their events on to the canvas. The handlers are also
// plain procedures: the builder of an undefined IN port's hidden structure calls them with chosen
// points.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/controls.h"

namespace kel {

void picHW_MouseDown(int button, int shift, platform::Twips x, platform::Twips y);
void picHW_MouseMove(int button, int shift, platform::Twips x, platform::Twips y);
void picHW_MouseUp(int button, int shift, platform::Twips x, platform::Twips y);
void picHW_DblClick();
void picHW_Click();
// Writes the new offsets of the non-port spots of a moved line into their modules' lists (one of
// the "MoveSignal" steps, editor/mode_move_signal.cpp).
void picHW_MouseUp_MoveSignal_NPMsave();

// Steps the modes' canvas steps share (editor/mode_steps.h).
// A press in a mode without a press of its own: the hit test and the reselection of the segment
// found.
void plainCanvasPress(std::string& step, int button, std::int32_t px, std::int32_t py);
// Keeps the press point for the hit test, the rubber band, new signals and the segment commands.
void keepCanvasPressPoint(std::int32_t x, std::int32_t y);
// The segment under the press point.
void canvasHitTest();
// Removes every selection frame.
void clearSelectionFrames();
// Starts the rubber band at the press point (px, py).
void startRubberBand(std::int32_t px, std::int32_t py);

// The ruler labels: the same events at the canvas point under the label.
void lblRuler_MouseDown(int index, int button, int shift, platform::Twips x, platform::Twips y);
void lblRuler_MouseMove(int index, int button, int shift, platform::Twips x, platform::Twips y);
void lblRuler_MouseUp(int index, int button, int shift, platform::Twips x, platform::Twips y);
void lblRuler_Click(int index);
void lblRuler_DblClick(int index);
void lblRuler_DragDrop(int index, platform::Control& source, platform::Twips x, platform::Twips y);

// Connects the canvas's and the ruler labels' events to the handlers above.
class FrmGE;
void connectCanvasMouse(FrmGE& ge);

// Start state (tests).
void resetCanvasMouseValues();

}  // namespace kel
