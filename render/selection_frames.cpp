// Group selection and the corner marks (render/selection_frames.h). The marks are windowless
// shapes on the canvas; the group rows and Aux1 marks are what the alignment commands read.
#include "render/selection_frames.h"

#include <utility>

#include "core/errors.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "editor/frm_ge.h"
#include "platform/rounding.h"
#include "render/inversion_circles.h"
#include "render/render_values.h"

namespace kel {
namespace {

constexpr BilingualText kGroupFull{
    "There is not enough room for all selected objects.\r\nSome of objects are ejected.",
    "Nema dovoljno prostora za selektovanje svih objekta.\r\nNeki objekati su izbaceni iz grupe "
    "selektovanih objekata."};
constexpr char kGroupFullCode[] = "Message=345:0.1";
constexpr char kPortModuleMark[] = "1";

void reportGroupFull() {
  GMsgBoxText(kGroupFull.english, kGroupFull.serbian, kMsgCritical, "Misc", -1, kGroupFullCode);
}

// The four mark indexes of group row `row`.
std::pair<std::int32_t, std::int32_t> marksOfRow(std::int32_t row) {
  // Row 1 owns marks 1 to 4, row 2 owns 5 to 8. Index 0 stays outside every row because it is the
  // template.
  return {4 * row - 3, 4 * row};
}

void unloadAllMarks(FrmGE& ge) {
  for (const int mark : ge.shpEdgeObjSelect.indexes()) {
    // The template at index 0 must stay loaded: loadRowMarks takes the size and border width of
    // new marks from it.
    if (mark > 0) ge.shpEdgeObjSelect.unload(mark);
  }
}

// Loads (or takes again, when a caller marks a row twice) the marks of `row` around the rectangle.
void loadRowMarks(FrmGE& ge, double left, double top, double width, double height, std::int32_t row,
                  bool visible) {
  const auto [first, last] = marksOfRow(row);
  const platform::Shape& templ = ge.shpEdgeObjSelect[0];
  const platform::Rgb colour = colourOfText(globColorSelectFrame);
  for (std::int32_t mark = first; mark <= last; ++mark) {
    platform::Shape& shape = ge.shpEdgeObjSelect.loaded(mark) ? ge.shpEdgeObjSelect[mark]
                                                              : ge.shpEdgeObjSelect.load(mark);
    // The size is set before the position, because Sub_shpEdgeObjSelect_Pozicija reads the mark's
    // own width and height to place it.
    shape.move(shape.left(), shape.top(), templ.width(), templ.height());
    shape.setBorderWidth(templ.borderWidth());
    shape.setBorderColor(colour);
    shape.setFillColor(colour);
    shape.setShape(platform::kShapeRectangle);
    Sub_shpEdgeObjSelect_Pozicija(left, top, width, height, mark);
    shape.setVisible(visible);
    shape.zOrder(0);
  }
}

void unloadRowMarks(FrmGE& ge, std::int32_t row) {
  const auto [first, last] = marksOfRow(row);
  for (std::int32_t mark = first; mark <= last; ++mark) {
    // The test allows a row whose marks are partly or wholly gone already.
    if (ge.shpEdgeObjSelect.loaded(mark)) ge.shpEdgeObjSelect.unload(mark);
  }
}

// The value kept in Aux1 for a group member: -1 when the object has connections, 1 when it has
// none. 0 is written elsewhere for an object outside the group.
std::int32_t groupMarkOf(std::int32_t object) {
  return fn_DaLiDozvolitiPomeranjeOBJ(object) == "NE" ? -1 : 1;
}

// Two closed rectangles share at least one point.
bool touches(std::int32_t left1, std::int32_t top1, std::int32_t right1, std::int32_t bottom1,
             std::int32_t left2, std::int32_t top2, std::int32_t right2, std::int32_t bottom2) {
  // Equal edges count: spans 0..100 and 100..200 touch, 0..100 and 101..200 do not.
  return left1 <= right2 && left2 <= right1 && top1 <= bottom2 && top2 <= bottom1;
}

// A picture's rectangle as drawn, in whole twips. The placement's own Width and Height are kept
// only for resized modules (and are 0 in files that never resized one), so the marks and the
// hit test take the picture's.
struct Rect {
  std::int32_t left, top, width, height;
};
Rect shownRect(const platform::Image& picture) {
  // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  return {roundHalfEven(picture.left()), roundHalfEven(picture.top()),
          roundHalfEven(picture.width()), roundHalfEven(picture.height())};
}

bool anyLinked(std::int32_t firstRow, std::int16_t count) {
  // A first row of 0 means that the object has no rows of this kind. Otherwise first row 10 with
  // count 3 tests rows 10, 11 and 12.
  if (firstRow <= 0) return false;
  for (std::int32_t row = firstRow; row < firstRow + count; ++row) {
    if (std::as_const(Ti_ObjSig)[row].ID_T_Signal > 0) return true;
  }
  return false;
}

}  // namespace

void Sub_shpEdgeObjSelect(double left, double top, double width, double height, std::int32_t row,
                          const std::string& action, bool visible) {
  guarded("Sub_shpEdgeObjSelect[frmGE]", [&] {
    FrmGE& ge = *frmGE;
    // Row 1 starts a new set of marks and so removes the old ones; higher rows add to what is
    // there. A group must therefore be marked from row 1 upwards.
    if ((action == "Sel" && row == 1) || action == "DelAll") unloadAllMarks(ge);
    if (action == "Sel" && row >= 1) loadRowMarks(ge, left, top, width, height, row, visible);
    if (action == "Zorder") {
      for (platform::Shape* mark : ge.shpEdgeObjSelect.elements()) {
        if (mark->index() > 0) mark->zOrder(0);
      }
    }
  });
}

void Sub_shpEdgeObjSelect_Pozicija(double left, double top, double width, double height,
                                   std::int32_t mark) {
  guarded("Sub_shpEdgeObjSelect_Pozicija[frmGE]", [&] {
    platform::Shape& shape = frmGE->shpEdgeObjSelect[mark];
    const double w = shape.width();
    const double h = shape.height();
    // The remainder of the index picks the corner: 1 top left, 2 top right, 3 bottom left, 0
    // bottom right.
    const bool leftSide = mark % 4 == 1 || mark % 4 == 3;
    const bool topSide = mark % 4 == 1 || mark % 4 == 2;
    // The marks stand clear of the rectangle, by 20 on the left and top and by 10 on the right and
    // bottom. For left 1000, width 500 and a mark 60 wide, the left marks start at 920 and the
    // right ones at 1510.
    shape.move(leftSide ? left - w - 20 : left + width + 10,
               topSide ? top - h - 20 : top + height + 10);
  });
}

void T_Object_GrupnoSelektovanje() {
  std::string step = "[1]";
  guarded("T_Object_GrupnoSelektovanje", step, [&] {
    FrmGE& ge = *frmGE;
    const platform::Shape& frame = ge.shpGrpObjSelect;
    const std::int32_t frameLeft = roundHalfEven(frame.left());
    const std::int32_t frameTop = roundHalfEven(frame.top());
    const std::int32_t frameRight = roundHalfEven(frame.left() + frame.width());
    const std::int32_t frameBottom = roundHalfEven(frame.top() + frame.height());

    step = "[2]";
    for (std::int32_t object = 1; object <= T_Object.cur; ++object) {
      // Clears what an earlier group left, since the second pass takes every live object with a
      // nonzero Aux1 as caught by the frame.
      if (std::as_const(T_Object)[object].VEntry == -1) T_Object[object].Aux1 = 0;
    }

    step = "[3]";
    for (std::int32_t slot = 1; slot <= Tp_Image.cur; ++slot) {
      if (std::as_const(Tp_Image)[slot].VEntry != -1) continue;
      const ScrObjRecord& placement = std::as_const(Ti_ScrObj)[Tp_Image[slot].ScrObj];
      const std::int16_t picture = placement.ImageIDX;
      // A picture that is not loaded or is hidden cannot be caught, even if its place lies inside
      // the frame.
      if (!ge.imgObject.loaded(picture) || !ge.imgObject[picture].visible()) continue;
      const Rect shown = shownRect(ge.imgObject[picture]);
      if (!touches(frameLeft, frameTop, frameRight, frameBottom, shown.left, shown.top,
                   shown.left + shown.width, shown.top + shown.height)) {
        continue;
      }
      // This pass only marks objects and raises their pictures; the group rows are made in step 5,
      // once the old ones are gone.
      T_Object[placement.ID_T_Obj].Aux1 = groupMarkOf(placement.ID_T_Obj);
      ge.imgObject[picture].zOrder(0);
      Object_ObjNotSign_DelZOrder("ZOrder", placement.ID_T_Obj, 0);
    }

    step = "[4]";
    // Marks and group rows are emptied together, because a mark's index is worked out from its
    // group row.
    Sub_shpEdgeObjSelect(0, 0, 0, 0, 0, "DelAll", true);
    Tp_SelObj_Clear();

    step = "[5]";
    for (std::int32_t row = 1; row <= Ti_ScrObj.cur; ++row) {
      const ScrObjRecord& placement = std::as_const(Ti_ScrObj)[row];
      // A freed placement may still name a live object; only the object's own placement counts.
      if (placement.VEntry != -1) continue;
      const std::int32_t object = placement.ID_T_Obj;
      // The range is tested before T_Object is read, so a placement naming no valid object is
      // passed over.
      if (object < 1 || object > T_Object.cur) continue;
      if (std::as_const(T_Object)[object].VEntry != -1 || T_Object[object].Aux1 == 0) continue;
      if (Tp_SelObj_Insert(placement.ImageIDX)) {
        const Rect shown = shownRect(ge.imgObject[placement.ImageIDX]);
        // The marks take the number of the row just inserted, which lets the toggle find and
        // unload them later.
        Sub_shpEdgeObjSelect(shown.left, shown.top, shown.width, shown.height, Tp_SelObj_LastIDX,
                             "Sel", true);
      } else {
        // The error code is read straight after the insert, before other table work could change
        // it. Only a full table brings the message; after any refusal the object leaves the group
        // again.
        const bool full = globSQLxErrCode == kSqlTableFull;
        T_Object[object].Aux1 = 0;
        if (full) reportGroupFull();
      }
    }
  });
}

void T_Object_GrupnoSelektovanje_Toggle(std::int16_t picture) {
  guarded("T_Object_GrupnoSelektovanje_Toggle", [&] {
    FrmGE& ge = *frmGE;
    // The argument is a slot of Tp_Image; a free or out-of-range one changes nothing.
    if (picture < 1 || picture > Tp_Image.cur || std::as_const(Tp_Image)[picture].VEntry != -1) {
      return;
    }
    const std::int32_t object = std::as_const(Ti_ScrObj)[Tp_Image[picture].ScrObj].ID_T_Obj;
    for (std::int32_t row = 1; row <= Tp_SelObj.cur; ++row) {
      const SelObjRecord& member = std::as_const(Tp_SelObj)[row];
      // A live row with this picture means it is already in the group, so the click takes it out
      // and the method ends at the return below.
      if (member.VEntry != -1 || member.ImgIDX != picture) continue;
      if (Tp_SelObj_Delete(row)) {
        T_Object[object].Aux1 = 0;
        // Only this row's four marks go; the other members keep their rows and so their marks.
        unloadRowMarks(ge, row);
      }
      return;
    }
    // Set ahead of the insert and put back to 0 if the insert fails, so that Aux1 and the group
    // rows agree.
    T_Object[object].Aux1 = groupMarkOf(object);
    if (Tp_SelObj_Insert(picture)) {
      const platform::Image& shown = ge.imgObject[picture];
      // Called directly rather than through the "Sel" action, which for row 1 would unload the
      // marks of all other members.
      loadRowMarks(ge, shown.left(), shown.top(), shown.width(), shown.height(), Tp_SelObj_LastIDX,
                   true);
    } else {
      const bool full = globSQLxErrCode == kSqlTableFull;
      T_Object[object].Aux1 = 0;
      if (full) reportGroupFull();
    }
  });
}

std::string fn_DaLiDozvolitiPomeranjeOBJ(std::int32_t object) {
  return guarded("fn_DaLiDozvolitiPomeranjeOBJ", [&]() -> std::string {
    const ObjectRecord& record = std::as_const(T_Object)[object];
    const TypeObjRecord& type = std::as_const(T_TypeObj)[record.ID_T_TObj];
    // Inputs and outputs are tested first, for every type of object: one linked signal is enough
    // for "NE". Types other than sub-modules are then settled with "DA".
    if (anyLinked(record.ID_Ti_ObjSig_UL_od, type.nIn)) return "NE";
    if (anyLinked(record.ID_Ti_ObjSig_IZL_od, type.nOut)) return "NE";
    if (record.ID_T_TObj != kTypeSubModule) return "DA";
    if (record.Stanje_Out_ps == kPortModuleMark) {
      for (std::int32_t row = 1; row <= Tp_SpSMC.cur; ++row) {
        const SpSMCRecord& port = std::as_const(Tp_SpSMC)[row];
        // For a sub-module shown with ports, a live port row in use that belongs to this object
        // decides; free rows and unused ports do not count.
        if (port.VEntry != -1 || port.PZauzet == 0) continue;
        if (std::as_const(Ti_ScrObj)[port.ScrObj].ID_T_Obj == object) return "NE";
      }
      return "DA";
    }
    // Other sub-modules are followed from the object's Grupa to a screen and from there to its
    // module, whose NonPortConn must be empty for "DA".
    const std::int16_t screen = record.Grupa;
    const std::int16_t module = std::as_const(T_Screen)[screen].ID_T_Module;
    return std::as_const(T_Module)[module].NonPortConn.empty() ? "DA" : "NE";
  });
}

bool GroupSelectionShown() {
  // Asks for the window without loading it, so the question can be put before the editor is open;
  // the answer is false then.
  const FrmGE* ge = frmGE.ifLoaded();
  return globGroupSelectOn == -1 && ge != nullptr && ge->shpGrpObjSelect.visible();
}

void resetGroupSelectionValues() {
  globGroupSelectOn = 0;
  globGroupSelectTracking = 0;
}

}  // namespace kel
