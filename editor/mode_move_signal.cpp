// The mouse in "MoveSignal": a press grabs the segment under the pointer, the move drags it
// along or stretches it, the release stores it (with the offsets of the non-port spots it
// carries); canvas labels are dragged and dropped as in the object modes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "editor/popup_closing.h"
#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_work.h"
#include "design/line_geometry.h"
#include "editor/canvas_labels.h"
#include "editor/canvas_mouse.h"
#include "editor/frm_ge.h"
#include "editor/mode_steps.h"
#include "editor/object_drag.h"
#include "platform/rounding.h"
#include "signals/move_signal_drag.h"
#include "signals/move_signal_press.h"
#include "signals/move_signal_stretch.h"

namespace kel {
namespace {

// Cuts at each comma and keeps empty fields, so joining the result with commas gives the same text
// back. "1,7,300" gives three fields, "1," gives "1" and an empty one, and empty text gives one
// empty field.
std::vector<std::string> splitFields(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    fields.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return fields;
}

// True for sides 1 and 3, whose spots are offset along Y; any other side, and text that is no
// number (strtol gives 0), counts as along X.
bool sideAlongY(const std::string& side) {
  const long value = std::strtol(side.c_str(), nullptr, 10);
  return value == 1 || value == 3;
}

}  // namespace

// The press point has to be kept before the hit test, and the hit test has to select a segment
// before the grab works on it.
void moveSignalCanvasPress(std::string& step, int, std::int32_t px, std::int32_t py) {
  FrmGE& ge = frmGE.get();
  step = "[6.3]";
  keepCanvasPressPoint(px, py);
  canvasHitTest();
  picHW_MouseDown_MoveSignal();
  if (globMoveSigDrag == -1) {
    // The pointer shows the way the segment can travel: a vertical one moves sideways, a
    // horizontal one up and down.
    if (globSelLineTip == "VERT") ge.picHW.setMousePointer(platform::kPointerSizeWE);
    if (globSelLineTip == "HORI") ge.picHW.setMousePointer(platform::kPointerSizeNS);
  }
}

void moveSignalCanvasMove(std::string& step, platform::Twips x, platform::Twips y) {
  step = "[3]";
  // Drag and stretch exclude each other; with both flags 0 the pointer passes without changing the
  // project.
  if (globMoveSigDrag == -1 && globMoveSigStretch == 0) {
    globProjectChanged = -1;
    globDragX = roundHalfEven(x);
    globDragY = roundHalfEven(y);
    picHW_MouseMove_MoveSignal_MoveSelLine();
  } else if (globMoveSigDrag == 0 && globMoveSigStretch == -1) {
    globProjectChanged = -1;
    globDragX = roundHalfEven(x);
    globDragY = roundHalfEven(y);
    picHW_MouseMove_MoveSignal_Rastezanje();
  }
}

// Ends a drag or stretch; a release with neither under way changes nothing.
void moveSignalCanvasRelease(std::string& step) {
  if (globMoveSigDrag != -1 && globMoveSigStretch != -1) return;
  FrmGE& ge = frmGE.get();
  step = "[3.1]";
  // Must come before the flags are cleared, because it runs for a stretch only.
  if (globMoveSigStretch == -1) picHW_MouseUp_ZabranaNulteDimenzijeLinije();
  step = "[3.2]";
  globMoveSigDrag = 0;
  globMoveSigStretch = 0;
  ge.shpGrpObjSelect.setVisible(false);
  ge.shpCircle.setVisible(false);
  step = "[3.3]";
  BazaPodataka_Tp_LineScr_u_T_Line();
  step = "[3.4]";
  picHW_MouseUp_MoveSignal_NPMsave();
  step = "[3.5]";
  Taster_CiscenjeNakonZatvaranjaPopUpMenija();
}

void moveSignalCanvasDrop(double x, double y) {
  if (fn_mMoveObject_MoveSelLabel() != 0) labelDropOnCanvas(x, y);
}

void moveSignalLabelDrop(CanvasLabel kind, int index, platform::Control& source, platform::Twips x,
                         platform::Twips y) {
  if (fn_mMoveObject_MoveSelLabel() != 0) dropOnCanvasLabel(kind, index, source, x, y);
}

// Rewrites the offset of each non-port spot that the moved segment carries, at either or both of
// its ends. The new offset is the segment's coordinate less the end's base: with "1,7,300", Y1
// 2500 and base 2100 the list becomes "1,7,400".
void picHW_MouseUp_MoveSignal_NPMsave() {
  std::string step = "[1]";
  guarded("picHW_MouseUp_MoveSignal_NPMsave[frmGE]", step, [&] {
    if (globSelLineScrIDX <= 0) return;
    if (mNPObj[1] <= 0 && mNPObj[2] <= 0) return;
    const LineScrRecord& segment = Tp_LineScr[globSelLineScrIDX];
    for (int end = 1; end <= 2; ++end) {
      if (mNPObj[end] <= 0) continue;
      step = end == 1 ? "[2.1]" : "[2.2]";
      ModuleRecord& module = T_Module[T_Object[mNPObj[end]].Grupa];
      // Split anew for each end: when both ends lie on one module, the second pass then starts
      // from the text the first one stored.
      std::vector<std::string> fields = splitFields(module.NonPortConn);
      for (std::size_t pos = 0; pos + 2 < fields.size(); pos += 3) {
        // mNPConnPos holds the index of the triple's first field (0, 3, 6 and so on), not the
        // number of the triple.
        if (static_cast<std::int32_t>(pos) != mNPConnPos[end]) continue;
        const std::int32_t along = sideAlongY(fields[pos]) ? segment.Y1 : segment.X1;
        fields[pos + 2] = std::to_string(along - mNPBase[end]);
      }
      std::string joined;
      for (std::size_t i = 0; i < fields.size(); ++i) joined += (i ? "," : "") + fields[i];
      module.NonPortConn = joined;
    }
  });
}

}  // namespace kel
