// The mouse on the canvas picHW: the rubber band of the selecting modes, the canvas and signal
// pop-up menus, the segment hit test, grabbing, moving and stretching a segment in "MoveSignal",
// the points of a new signal in "NewSignal", one screen up by a double-click in "ChangeScreen";
// and the ruler labels lblRuler, which pass their events on to the canvas. The handlers are also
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
// Writes the new offsets of the non-port spots of a moved line into their modules' lists.
void picHW_MouseUp_MoveSignal_NPMsave();

// The canvas steps of the modes, which the canvas handlers call through the current mode's row
// (editor/editor_modes.h) once the rubber band and the right button have had their turn. `step`
// is the handler's step marker.
// A press in any mode but "NewSignal" and "MoveSignal": the hit test and the reselection of the
// segment found.
void plainCanvasPress(std::string& step, std::int32_t px, std::int32_t py);
// A press in "NewSignal": ends a knee's hold timer and selects the segment found.
void newSignalCanvasPress(std::string& step, std::int32_t px, std::int32_t py);
// A press in "MoveSignal": grabs the segment found for a drag or a stretch.
void moveSignalCanvasPress(std::string& step, std::int32_t px, std::int32_t py);
// The pointer moving in "MoveSignal": drags or stretches the grabbed segment.
void moveSignalCanvasMove(std::string& step, platform::Twips x, platform::Twips y);
// The release in "MoveSignal": stores the moved segment.
void moveSignalCanvasRelease(std::string& step);
// A double-click in "ChangeScreen": one screen up from a sub-module's screen.
void changeScreenCanvasDoubleClick(std::string& step);
// A double-click in "NewSignal": the first or the next point of the new signal.
void newSignalCanvasDoubleClick(std::string& step);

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
