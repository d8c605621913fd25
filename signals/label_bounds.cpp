/*
 * Works out the rectangle a signal label may occupy around its segment and pushes a dropped label
 * back into it, or inside the canvas margin. The rectangle is not returned: lblSigName_Granica
 * stores it in the frame shpGrpObjSelect, and shpGrpObjSelect_Granice reads it back from there, so
 * the first must run before the second for the same segment. Both clamps answer through globClampX
 * and globClampY, which the next clamp overwrites, so a caller copies them at once.
 */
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
  guarded("lblSigName_Granica", [&] {
    FrmGE& ge = *frmGE;
    const platform::Line& segment = ge.LineConn[index];
    std::int32_t x1 = roundHalfEven(segment.x1()), y1 = roundHalfEven(segment.y1());
    std::int32_t x2 = roundHalfEven(segment.x2()), y2 = roundHalfEven(segment.y2());
    // Leftwards and upwards segments are taken from their other end.
    std::int16_t orientation = fn_OrjentacijaLinije(x1, x2, y1, y2);
    if (orientation == 3) {
      std::swap(x1, x2);
      orientation = 1;
    } else if (orientation == 4) {
      std::swap(y1, y2);
      orientation = 2;
    }
    std::int32_t left = x1 - w - kZoneSpace;
    std::int32_t top = y1 - h - kZoneSpace;
    std::int32_t width = 0, height = 0;  // a slanted segment has no zone
    if (orientation == 1) {
      // With w = 400 and a segment from X 1000 to 3000, left is 550 and width 2 * 450 + 2000 =
      // 2900, so the zone ends at 3450, which is 3000 + 400 + 50.
      width = 2 * (w + kZoneSpace) + (x2 - x1);
      height = 2 * (h + kZoneSpace);
    } else if (orientation == 2) {
      width = 2 * (w + kZoneSpace);
      height = 2 * (h + kZoneSpace) + (y2 - y1);
    }
    // The width shrinks by as much as left moves, so the right edge stays where it was.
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
    // The cuts above can leave a negative size, for a slanted segment near the margin or a zone
    // beyond the far edge; it becomes zero here.
    ge.shpGrpObjSelect.move(left, top, width < 0 ? 0 : width, height < 0 ? 0 : height);
    ge.shpGrpObjSelect.zOrder(0);
    ge.shpGrpObjSelect.setVisible(true);
  });
}

void shpGrpObjSelect_Granice(std::int32_t left, std::int32_t top, std::int32_t width,
                             std::int32_t height) {
  guarded("shpGrpObjSelect_Granice", [&] {
    const platform::Shape& zone = frmGE->shpGrpObjSelect;
    const std::int32_t zoneLeft = roundHalfEven(zone.left());
    const std::int32_t zoneTop = roundHalfEven(zone.top());
    const std::int32_t zoneRight = roundHalfEven(zone.left() + zone.width());
    const std::int32_t zoneBottom = roundHalfEven(zone.top() + zone.height());
    globClampX = left;
    globClampY = top;
    if (zoneLeft > left) globClampX = zoneLeft;
    if (zoneTop > top) globClampY = zoneTop;
    // In a zone from 550 to 3450, a label 400 wide dropped at 3200 would end at 3600, so it goes
    // back to 3050.
    if (zoneRight < left + width) globClampX = zoneRight - width;
    if (zoneBottom < top + height) globClampY = zoneBottom - height;
  });
}

void Margina_Granice(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  guarded("Margina_Granice", [&] {
    const FrmGE& ge = *frmGE;
    const std::int32_t right = roundHalfEven(ge.picHW.width()) - globCanvasMargin;
    const std::int32_t bottom = roundHalfEven(ge.picHW.height()) - globCanvasMargin;
    globClampX = left;
    globClampY = top;
    if (left < globCanvasMargin) globClampX = globCanvasMargin;
    if (top < globCanvasMargin) globClampY = globCanvasMargin;
    if (right < left + width) globClampX = right - width;
    if (bottom < top + height) globClampY = bottom - height;
  });
}

void resetLabelBoundsValues() { globClampX = globClampY = 0; }

}  // namespace kel
