#include "signals/label_bounds.h"

#include <cmath>
#include <utility>

#include "core/errors.h"
#include "design/line_geometry.h"
#include "editor/frm_ge.h"
#include "platform/rounding.h"

namespace kel {

namespace {
constexpr std::int32_t kZoneSpace = 50;
}  // namespace

void lblSigName_Granica(std::int32_t index, std::int32_t w, std::int32_t h) {
  try {
    FrmGE& ge = *frmGE;
    const platform::Line& segment = ge.LineConn[index];
    std::int32_t x1 = roundHalfEven(segment.x1()), y1 = roundHalfEven(segment.y1());
    std::int32_t x2 = roundHalfEven(segment.x2()), y2 = roundHalfEven(segment.y2());
    // Leftwards and upwards segments are taken from their other end.
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    std::int32_t left = x1 - w - kZoneSpace;
    std::int32_t top = y1 - h - kZoneSpace;
    std::int32_t width = 0, height = 0;
    if (y1 == y2) {
      width = 2 * w + 2 * kZoneSpace + (x2 - x1);
      height = 2 * h + 2 * kZoneSpace;
    } else if (x1 == x2) {
      width = 2 * w + 2 * kZoneSpace;
      height = 2 * h + 2 * kZoneSpace + (y2 - y1);
    }
    if (left < globCanvasMargin) {
      width -= globCanvasMargin - left;
      left = globCanvasMargin;
    }
    if (top < globCanvasMargin) {
      height -= globCanvasMargin - top;
      top = globCanvasMargin;
    }
    const std::int32_t right = roundHalfEven(ge.picHW.width()) - globCanvasMargin;
    const std::int32_t bottom = roundHalfEven(ge.picHW.height()) - globCanvasMargin;
    if (left + width > right) width = right - left;
    if (top + height > bottom) height = bottom - top;
    ge.shpGrpObjSelect.move(left, top, width < 0 ? 0 : width, height < 0 ? 0 : height);
    ge.shpGrpObjSelect.zOrder(0);
    ge.shpGrpObjSelect.setVisible(true);
  } catch (...) {
    MsgCriticalCaught("lblSigName_Granica", "[1]", "END");
  }
}

void shpGrpObjSelect_Granice(std::int32_t left, std::int32_t top, std::int32_t width,
                             std::int32_t height) {
  try {
    const platform::Shape& zone = frmGE->shpGrpObjSelect;
    const std::int32_t zoneLeft = roundHalfEven(zone.left());
    const std::int32_t zoneTop = roundHalfEven(zone.top());
    const std::int32_t zoneRight = roundHalfEven(zone.left() + zone.width());
    const std::int32_t zoneBottom = roundHalfEven(zone.top() + zone.height());
    if (left < zoneLeft) left = zoneLeft;
    if (top < zoneTop) top = zoneTop;
    if (left + width > zoneRight) left = zoneRight - width;
    if (top + height > zoneBottom) top = zoneBottom - height;
    globGraniceLeft = left;
    globGraniceTop = top;
  } catch (...) {
    MsgCriticalCaught("shpGrpObjSelect_Granice", "[1]", "END");
  }
}

void Margina_Granice(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  try {
    const FrmGE& ge = *frmGE;
    const std::int32_t right = roundHalfEven(ge.picHW.width()) - globCanvasMargin;
    const std::int32_t bottom = roundHalfEven(ge.picHW.height()) - globCanvasMargin;
    if (left < globCanvasMargin) left = globCanvasMargin;
    if (top < globCanvasMargin) top = globCanvasMargin;
    if (left + width > right) left = right - width;
    if (top + height > bottom) top = bottom - height;
    globGraniceLeft = left;
    globGraniceTop = top;
  } catch (...) {
    MsgCriticalCaught("Margina_Granice", "[1]", "END");
  }
}

void resetLabelBoundsValues() { globGraniceLeft = globGraniceTop = 0; }

}  // namespace kel
