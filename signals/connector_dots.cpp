// The junction dots of a new line (signals/connector_dots.h).
#include "signals/connector_dots.h"

#include <cstdint>
#include <string>
#include <utility>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/tables_work.h"
#include "design/signal_delete.h"
#include "editor/frm_ge.h"
#include "render/render_values.h"
#include "signals/new_signal_create.h"
#include "signals/new_signal_record.h"

namespace kel {
namespace {

// The index of a new dot: the one freed last, else the number of shpConn elements. An index
// that is loaded already (a freed dot the screen has shown again, or a gap left below the count)
// is passed over, so that no dot is loaded twice.
std::int16_t nextDotIndex(const FrmGE& ge) {
  while (shpConn_FreeCnt >= 1) {
    const std::int16_t index = std::as_const(shpConn_FreeIDX)[shpConn_FreeCnt];
    --shpConn_FreeCnt;
    if (index > 0 && !ge.shpConn.loaded(index)) return index;
  }
  int index = ge.shpConn.count();
  while (ge.shpConn.loaded(index)) ++index;
  return static_cast<std::int16_t>(index);
}

std::int16_t makeDot(FrmGE& ge, std::int32_t x, std::int32_t y) {
  const std::int16_t index = nextDotIndex(ge);
  platform::Shape& dot = ge.shpConn.load(index);
  dot.setLeft(x + globConnSpotOffsetX);
  dot.setTop(y + globConnSpotOffsetY);
  dot.setFillColor(colourOfText(globColorValueX));
  dot.zOrder(0);
  dot.setVisible(true);
  return index;
}

}  // namespace

void NewSignal_shpConn_Create() {
  std::string step = "[1]";
  guarded("NewSignal_shpConn_Create", step, [&] {
    const std::int32_t n = Tp_SelLineScr_cur;
    if (n < 1) return;
    // With an odd swap count the second point starts the line.
    const bool odd = gSwapCount % 2 != 0;
    const bool atStart = (odd ? gEndSigDestination : gEndSigSource) != -1;
    const bool atEnd = (odd ? gEndSigSource : gEndSigDestination) != -1;
    FrmGE& ge = *frmGE;
    const std::int32_t first = globNewLineFirstRow;
    const std::int32_t last = n == 1 ? first : globNewLineLastRow;
    if (atStart) {
      step = "[2]";
      const SelLineScrRecord& seg = std::as_const(Tp_SelLineScr)[1];
      const std::int16_t dot = makeDot(ge, seg.X1, seg.Y1);
      Tp_LineScr[first].sc1 = dot;
      Tp_LineScr[first].scl1 = gHitLineConnSource;
    }
    if (atEnd) {
      step = "[3]";
      const SelLineScrRecord& seg = std::as_const(Tp_SelLineScr)[n];
      const std::int16_t dot = makeDot(ge, seg.X2, seg.Y2);
      Tp_LineScr[last].sc2 = dot;
      Tp_LineScr[last].scl2 = gHitLineConnDestination;
    }
  });
}

}  // namespace kel
