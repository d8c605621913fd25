// The Move Signal press state (signals/move_signal_press.h).
#include "signals/move_signal_press.h"

#include "core/editor_window_values.h"

namespace kel {

void picHW_MouseDown_MoveSignal() {
  // A hit segment is grabbed to be moved; stretching, the movement limits and the non-port spots
  // come with the moving of signal lines.
  globSegmentGrabbed = globSelLineScrIDX > 0 ? -1 : 0;
  globSegmentStretching = 0;
  globNewEndLinePossible = 0;
  globCutEndLinePossible = 0;
}

void resetMoveSignalPressValues() {
  globSegmentGrabbed = 0;
  globSegmentStretching = 0;
  globMoveSignalNeighbourMark = 0;
  globNewEndLinePossible = 0;
  globCutEndLinePossible = 0;
  Tp_MoveSigLL.clear();
  Tp_MoveSigLL_cur = 0;
}

}  // namespace kel
