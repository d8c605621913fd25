// The repaint and the mini-map (render/screen_repaint.h).
#include "render/screen_repaint.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/type_codes.h"
#include "editor/frm_ge.h"
#include "render/array_elements.h"

namespace kel {
namespace {

// The smallest side of a mini-map rectangle, twips.
constexpr double kNavMinimumSide = 25;

// The canvas control arrays in the order the repaint shows them again.
std::vector<platform::ControlArrayBase*> repaintOrder(FrmGE& ge) {
  return {&ge.imgObject,   &ge.shpObjNotConn,   &ge.LineConn,       &ge.shpConn,     &ge.lblSigName,
          &ge.lblSigState, &ge.lblGP,           &ge.lineSigNameNot, &ge.shpObject,   &ge.lblObject,
          &ge.shpOpenMode, &ge.shpSigPoint,     &ge.lblSpSMConn,    &ge.shpSpSMConn, &ge.lblRuler,
          &ge.shpRuler,    &ge.shpEdgeObjSelect};
}

// A visible control is hidden and shown at once, so that it is painted again; a hidden one stays.
void showAgain(platform::Control& control) {
  if (!control.visible()) return;
  control.setVisible(false);
  control.setVisible(true);
}

}  // namespace

void Restauracija_seme_WithoutLoad() {
  guarded("Restauracija_seme_WithoutLoad", [&] {
    FrmGE* window = frmGE.ifLoaded();
    if (window == nullptr) return;
    FrmGE& ge = *window;
    for (platform::ControlArrayBase* array : repaintOrder(ge)) {
      for (const int index : array->indexes()) showAgain(array->element(index));
    }
    showAgain(ge.shpGrpObjSelect);
    showAgain(ge.shpCircle);
    for (const int frame : {0, 1}) {
      if (!ge.shpMarginPicHW.loaded(frame)) continue;
      showAgain(ge.shpMarginPicHW[frame]);
      ge.shpMarginPicHW[frame].zOrder(1);
    }
    Restauracija_seme_Preview(Screen_ID_show);
  });
}

// The marks of the last drawing are moved where they can be rather than unloaded and loaded
// again (the mini-map is drawn after every placement, on a screen of up to 4096 pictures); each is
// brought to the front in placement order, and the marks of slots no placement holds any more
// are unloaded, so the mini-map ends as one drawn from nothing.
void Restauracija_seme_Preview(std::int16_t screen) {
  guarded("Restauracija_seme_Preview", [&] {
    FrmGE* window = frmGE.ifLoaded();
    if (window == nullptr) return;
    FrmGE& ge = *window;
    const std::vector<platform::Shape*> marks = elementsByIndex(ge.shpNavObject);
    std::vector<std::uint8_t> drawn(marks.size(), 0);
    // The canvas has the size of the shown module; an empty canvas has nothing to scale from.
    if (ge.picHW.width() > 0 && ge.picHW.height() > 0) {
      const std::vector<platform::Image*> pictures = elementsByIndex(ge.imgObject);
      const double widthFactor = ge.picNavCanvas.width() / ge.picHW.width();
      const double heightFactor = ge.picNavCanvas.height() / ge.picHW.height();
      const bool hideScreenPorts = ge.CheckPeglanjeSig[1].value() == 1;
      for (std::int32_t row = 1; row <= Ti_ScrObj.cur; ++row) {
        const ScrObjRecord& placement = std::as_const(Ti_ScrObj)[row];
        if (placement.VEntry != -1 || placement.ID_T_Scr != screen) continue;
        // A slot the restore has not given out yet (or gives to an earlier placement) has no
        // rectangle of its own.
        const std::int16_t index = placement.ImageIDX;
        if (index < 1) continue;
        const auto slot = static_cast<std::size_t>(index);
        if (slot >= drawn.size()) drawn.resize(slot + 1, 0);
        if (drawn[slot] != 0) continue;
        drawn[slot] = 1;
        platform::Shape* kept = elementAt(marks, index);
        platform::Shape& mark = kept != nullptr ? *kept : ge.shpNavObject.load(index);
        // The placement keeps its own size only for a resized module; the picture has it.
        double width = placement.Width, height = placement.Height;
        if (const platform::Image* picture = elementAt(pictures, index)) {
          width = picture->width();
          height = picture->height();
        }
        mark.move(placement.Left * widthFactor, placement.Top * heightFactor,
                  std::max(width * widthFactor, kNavMinimumSide),
                  std::max(height * heightFactor, kNavMinimumSide));
        const std::int16_t type = std::as_const(T_Object)[placement.ID_T_Obj].ID_T_TObj;
        const bool screenPort = type == kTypeScreenStartPort || type == kTypeScreenEndPort;
        mark.setVisible(!(screenPort && hideScreenPorts));
        mark.zOrder(0);
      }
    }
    for (std::size_t index = 1; index < marks.size(); ++index) {
      if (marks[index] != nullptr && drawn[index] == 0 &&
          !ge.shpNavObject.isDesignElement(static_cast<int>(index)))
        ge.shpNavObject.unload(static_cast<int>(index));
    }
    ge.lblNavXY.zOrder(1);
    ge.imgNavScreen.zOrder(0);
  });
}

}  // namespace kel
