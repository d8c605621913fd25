/*
 * Resizes the picture of a sub-module without ports by its right edge, bottom edge or corner. One
 * set-up routine serves both hover and press: it works out the size limits and the direction from
 * the pointer's place, and only a press arms the resize. While armed, moves change only the
 * controls on the canvas; the release writes the size into the placement row and gives the saved
 * editor mode back. The steps share the ObjResize_ values, so a press must come before the moves
 * and the release that rely on them.
 */
#include "editor/module_resize.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/comma_list.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_work.h"
#include "core/textlines.h"
#include "core/type_codes.h"
#include "core/window_services.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "editor/popup_closing.h"
#include "files/submodule_symbol.h"
#include "platform/rounding.h"
#include "render/render_values.h"
#include "render/screen_repaint.h"
#include "render/screen_restore.h"
#include "render/selection_frames.h"

namespace kel {

namespace {

// Smallest width and height before the open-mode mark and the connection spots ask for more.
constexpr std::int32_t kBaseMinimum = 320;
// Depth of the strip inside the right and bottom edges where the pointer takes hold of the edge.
constexpr std::int32_t kEdgeBand = 100;
// Room kept beyond the farthest non-port connection spot of a side.
constexpr std::int32_t kResizeMargin = 40;
// Caller word that makes the set-up show the edge pointer without arming.
constexpr char kHoverCaller[] = "MouseMove";
// ObjResize_State while a resize is under way; the release sets it back to 0.
constexpr std::int16_t kArmed = 999;

// A sub-module without ports: the only kind of object that is resized.
bool resizable(std::int32_t object) {
  if (object <= 0) return false;
  const ObjectRecord& o = std::as_const(T_Object)[object];
  return o.ID_T_TObj == kTypeSubModule && o.Stanje_Out_ps.empty();
}

// Goes from the object through its screen (Grupa) to the module, so the object must be a
// sub-module.
const ModuleRecord& moduleOf(std::int32_t object) {
  const std::int16_t screen = std::as_const(T_Object)[object].Grupa;
  return std::as_const(T_Module)[std::as_const(T_Screen)[screen].ID_T_Module];
}

// A member of the spot list read as a number; text that is none reads as 0.
std::int64_t spotNumber(const std::string& member) {
  // A bad side thus becomes 0, which matches no side and skips the triple; a bad offset asks for
  // the margin alone.
  try {
    return fn_CommaMemberNumber(member);
  } catch (...) {
    return 0;
  }
}

// The caption of a symbol whose title is centred or hidden stays centred on the picture.
void centreCaption(FrmGE& ge, std::int32_t picture, const ModuleRecord& module) {
  // Any other title setting keeps its caption where it is.
  if (module.lblObjectInd != 0 && module.lblObjectInd != 2) return;
  const platform::Image& image = ge.imgObject[picture];
  platform::Label& caption = ge.lblObject[picture];
  caption.setTop((image.height() - caption.height()) / 2 + image.top());
}

void liveResize(FrmGE& ge, std::int32_t picture, std::int32_t object, double x, double y) {
  platform::Image& image = ge.imgObject[picture];
  if (ObjResize_Direction == "X" || ObjResize_Direction == "XY") {
    // The picture's top left corner stays put, so the pointer's travel since the press is the
    // growth: start width 1200, press at 1180 and pointer at 1250 give 1270.
    const std::int32_t width = roundHalfEven(ObjResize_StartWidth + x - ObjResize_StartX);
    // A size on or beyond a limit is ignored, not clamped, so the picture keeps the last size that
    // fitted.
    if (width > ObjResize_MinWidth && width < ObjResize_MaxWidth) {
      image.setWidth(width);
      ge.shpObject[picture].setWidth(width);
      ge.lblObject[picture].setWidth(width - 3 * globSubModuleLabelOffsetX);
    }
  }
  if (ObjResize_Direction == "Y" || ObjResize_Direction == "XY") {
    const std::int32_t height = roundHalfEven(ObjResize_StartHeight + y - ObjResize_StartY);
    if (height > ObjResize_MinHeight && height < ObjResize_MaxHeight) {
      image.setHeight(height);
      ge.shpObject[picture].setHeight(height);
    }
  }
  // The old frames go first, or each move would leave another set behind.
  Sub_shpEdgeObjSelect(0, 0, 0, 0, 0, "DelAll", true);
  Sub_shpEdgeObjSelect(image.left(), image.top(), image.width(), image.height(), 1, "Sel", true);
  centreCaption(ge, picture, moduleOf(object));
}

// Stores the size for a sub-module only, but the steps after that block run for any loaded
// picture, so the mode is given back even when nothing was resized.
void endResize(FrmGE& ge, std::int32_t picture) {
  const std::int32_t row = placementOfPicture(picture);
  const std::int32_t object = row > 0 ? std::as_const(Ti_ScrObj)[row].ID_T_Obj : 0;
  if (object > 0 && std::as_const(T_Object)[object].ID_T_TObj == kTypeSubModule) {
    const platform::Image& image = ge.imgObject[picture];
    ScrObjRecord& placement = Ti_ScrObj[row];
    const std::int32_t height = roundHalfEven(image.height());
    const std::int32_t width = roundHalfEven(image.width());
    // A changed size is an unsaved change: the close and open questions must protect it.
    if (placement.Height != height || placement.Width != width) globProjectChanged = -1;
    placement.Height = height;
    placement.Width = width;
    centreCaption(ge, picture, moduleOf(object));
    ge.lblObject[picture].setWidth(image.width() - 3 * globSubModuleLabelOffsetX);
    if (std::as_const(T_Object)[object].Stanje_Out_ps.empty()) {
      Restauracija_seme_Preview(Screen_ID_show);
    }
  }
  ObjResize_State = 0;
  Taster_CiscenjeNakonZatvaranjaPopUpMenija();
  ge.imgObject[picture].setBorderStyle(0);
  // Whoever arms a resize must have filled globEditorModeSaved: MoveObject for one begun while
  // moving objects, ResizeModule for one begun in its own mode.
  globEditorMode = globEditorModeSaved;
}

}  // namespace

// Sets start point, limits, direction and pointer for the picture; an object that cannot be
// resized leaves them all as they were. A hover call overwrites the same values, so it must not
// run during an armed resize, whose start point would shift.
void imgObject_MouseDown_ResizeModule(std::int32_t picture, std::int32_t x, std::int32_t y,
                                      const std::string& caller) {
  guarded("imgObject_MouseDown_ResizeModule[frmGE]", [&] {
    const std::int32_t object = objectOfPicture(picture);
    if (!resizable(object)) return;
    FrmGE& ge = *frmGE;
    platform::Image& image = ge.imgObject[picture];
    ObjResize_StartX = x;
    ObjResize_StartY = y;
    ObjResize_StartHeight = static_cast<float>(image.height());
    ObjResize_StartWidth = static_cast<float>(image.width());

    ObjResize_MinHeight = kBaseMinimum;
    // The picture may grow to one placement step short of the canvas edge: canvas height 6000,
    // step 100 and top 2000 allow 3900.
    ObjResize_MaxHeight = roundHalfEven(ge.picHW.height() - globPlacementStep - image.top());
    ObjResize_MinWidth = kBaseMinimum;
    ObjResize_MaxWidth = roundHalfEven(ge.picHW.width() - globPlacementStep - image.left());
    // Room for the open-mode mark.
    ObjResize_MinHeight =
        std::max(ObjResize_MinHeight, 2 * globOpenModeMarkOffsetY + globOpenModeMarkHeight);
    // The mark keeps its offset on both sides: offset 80 and width 200 ask for 360, more than the
    // base 320.
    ObjResize_MinWidth =
        std::max(ObjResize_MinWidth, 2 * globOpenModeMarkOffsetX + globOpenModeMarkWidth);

    // Every non-port connection spot stays on its side: triples side, line, offset.
    std::int64_t heightNeed = -1, widthNeed = -1;
    // Sides 3 and 4 are the ones that travel with the width and the height, so a spot on one of
    // them fixes that dimension.
    bool widthLocked = false, heightLocked = false;
    const std::string spots = trimBlanks(moduleOf(object).NonPortConn);
    if (!spots.empty()) {
      const std::vector<std::string> parts = fn_SplitCommaList(spots);
      for (std::size_t k = 0; k + 2 < parts.size(); k += 3) {
        const std::int64_t side = spotNumber(parts[k]);
        const std::int64_t offset = spotNumber(parts[k + 2]);
        if (side == 1 || side == 3) {
          // The farthest spot decides: offsets 300 and 700 need a height of 740.
          heightNeed = std::max(heightNeed, offset + kResizeMargin);
          if (side == 3) widthLocked = true;
        } else if (side == 2 || side == 4) {
          widthNeed = std::max(widthNeed, offset + kResizeMargin);
          if (side == 4) heightLocked = true;
        }
      }
    }
    if (widthLocked) {
      // Equal limits leave no width that passes the strict test in liveResize.
      ObjResize_MinWidth = ObjResize_MaxWidth = roundHalfEven(image.width());
    } else {
      ObjResize_MinWidth =
          static_cast<std::int32_t>(std::max<std::int64_t>(ObjResize_MinWidth, widthNeed));
      // Where the spots or the mark need more than the canvas leaves, the maximum rises to the
      // minimum, so the range never turns over.
      ObjResize_MaxWidth = std::max(ObjResize_MaxWidth, ObjResize_MinWidth);
    }
    if (heightLocked) {
      ObjResize_MinHeight = ObjResize_MaxHeight = roundHalfEven(image.height());
    } else {
      ObjResize_MinHeight =
          static_cast<std::int32_t>(std::max<std::int64_t>(ObjResize_MinHeight, heightNeed));
      ObjResize_MaxHeight = std::max(ObjResize_MaxHeight, ObjResize_MinHeight);
    }

    ObjResize_Direction.clear();
    // At width 1200 the band begins beyond 1100. Both tests can hold, and the corner then gives
    // "XY".
    if (x > image.width() - kEdgeBand && !widthLocked) ObjResize_Direction += "X";
    if (y > image.height() - kEdgeBand && !heightLocked) ObjResize_Direction += "Y";
    if (caller != kHoverCaller && !ObjResize_Direction.empty()) ObjResize_State = kArmed;

    int pointer = platform::kPointerDefault;
    if (ObjResize_Direction == "XY") pointer = kPointerSizeNWSE;
    if (ObjResize_Direction == "X") pointer = kPointerSizeWE;
    if (ObjResize_Direction == "Y") pointer = kPointerSizeNS;
    image.setMousePointer(pointer);
  });
}

// Tries a press in a moving mode as a resize; false tells the caller to go on with its ordinary
// drag.
bool armResizeFromMovingMode(std::int32_t picture, double x, double y) {
  imgObject_MouseDown_ResizeModule(picture, roundHalfEven(x), roundHalfEven(y), "");
  if (ObjResize_State != kArmed) return false;
  // Also from "NewObject": the editor goes on moving objects after the resize.
  globEditorModeSaved = EditorModeWord(EditorMode::MoveObject);
  // Moves and the release now go through the ResizeModule steps, until endResize restores the
  // saved mode.
  globEditorMode = EditorModeWord(EditorMode::ResizeModule);
  return true;
}

// Puts a leftover edge pointer back to the default. False means only that the picture is not
// loaded, and the caller must then leave it alone. With offEdgeToo false, a resizable picture
// keeps its pointer here, and the hover set-up that follows chooses the right one.
bool resetEdgePointer(std::int32_t picture, double x, double y, bool offEdgeToo) {
  FrmGE& ge = *frmGE;
  if (!ge.imgObject.loaded(picture)) return false;
  platform::Image& image = ge.imgObject[picture];
  if (image.mousePointer() != platform::kPointerDefault) {
    if (!resizable(objectOfPicture(picture))) {
      image.setMousePointer(platform::kPointerDefault);
    } else if (offEdgeToo && x <= image.width() - kEdgeBand && y <= image.height() - kEdgeBand) {
      // Reached only outside both edge bands, the reverse of the test that sets the direction.
      image.setMousePointer(platform::kPointerDefault);
    }
  }
  return true;
}

void plainPictureMove(std::int16_t picture, double x, double y) {
  resetEdgePointer(picture, x, y, true);
}

void showResizeEdge(std::int32_t picture, double x, double y) {
  imgObject_MouseDown_ResizeModule(picture, roundHalfEven(x), roundHalfEven(y), kHoverCaller);
}

bool moduleResizeArmed() { return ObjResize_State == kArmed; }

// The object is looked up again on each move, and one that cannot be resized is left untouched.
void followModuleResize(std::int32_t picture, double x, double y) {
  const std::int32_t object = objectOfPicture(picture);
  if (resizable(object)) liveResize(*frmGE, picture, object, x, y);
}

// For a picture that is not loaded nothing is stored, and state and mode stay as they are.
void endModuleResize(std::int32_t picture) {
  FrmGE& ge = *frmGE;
  if (ge.imgObject.loaded(picture)) endResize(ge, picture);
}

// Clears the saved mode as well, so a new press has to set it before a release can restore it.
void resetModuleResizeValues() {
  ObjResize_State = 0;
  ObjResize_Direction.clear();
  ObjResize_StartX = ObjResize_StartY = 0;
  ObjResize_StartWidth = ObjResize_StartHeight = 0;
  ObjResize_MinWidth = ObjResize_MaxWidth = ObjResize_MinHeight = ObjResize_MaxHeight = 0;
  globEditorModeSaved.clear();
}

}  // namespace kel
