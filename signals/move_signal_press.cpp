// The Move Signal press state (signals/move_signal_press.h).
#include "signals/move_signal_press.h"

namespace kel {

void picHW_MouseDown_MoveSignal() {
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
