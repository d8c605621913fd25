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
