// Selection of objects and signals (render/selection.h). An object selection raises the
// picture's controls and frames it; a signal selection recolours the screen first, so only the
// selected signal's segments and dots keep the reselect colour. Both end with the property panel
// turned to what was selected.
#include "render/selection.h"

#include <string>
#include <utility>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "editor/frm_ge.h"
#include "platform/rounding.h"
#include "render/inversion_circles.h"
#include "render/line_colours.h"
#include "render/property_panel.h"
#include "render/render_values.h"
#include "render/screen_restore.h"
#include "render/selected_line_table.h"
#include "render/selection_frames.h"

namespace kel {
namespace {

// The entries of the property panel's selector cmbMPProp.
constexpr int kSelectorScreen = 1;
constexpr int kSelectorObjects = 2;
// Stanje_Out_ps of a sub-module whose ports are shown as port labels and dots.
constexpr char kPortModuleMark[] = "1";
// Objects and signals use the same selector entry; this word, instead of an empty one, asks the
// panel for the signal.
constexpr char kSignalPropertiesWord[] = "SignalProperties";

// The range is tested before the table is read, so 0, negative and too large slots simply answer
// false.
bool isLivePicture(std::int32_t picture) {
  return picture >= 1 && picture <= Tp_Image.capacity() &&
         std::as_const(Tp_Image)[picture].VEntry == -1;
}

std::int16_t typeOf(std::int32_t object) { return std::as_const(T_Object)[object].ID_T_TObj; }

bool isScreenPort(std::int32_t object) {
  const std::int16_t type = typeOf(object);
  return type == kTypeScreenStartPort || type == kTypeScreenEndPort;
}

// The "Zorder" action uses neither the rectangle nor the row, hence the zeros.
void frameMarksToFront() { Sub_shpEdgeObjSelect(0, 0, 0, 0, 0, "Zorder", true); }

// The port labels and dots of a Port Module `object`, each label before its dot.
void portControlsToFront(FrmGE& ge, std::int32_t object) {
  for (std::int32_t row = 1; row <= Tp_SpSMC.cur; ++row) {
    const SpSMCRecord& port = std::as_const(Tp_SpSMC)[row];
    if (std::as_const(Ti_ScrObj)[port.ScrObj].ID_T_Obj != object) continue;
    // zOrder(0) brings a control to the front, so the later of two calls ends on top: the dot lies
    // over its label.
    ge.lblSpSMConn[port.IDXlblSpSMConn].zOrder(0);
    ge.shpSpSMConn[port.IDXlblSpSMConn].zOrder(0);
  }
}

// The markers of the knee points of a signal being drawn, in their order.
void kneeMarkersToFront(FrmGE& ge) {
  for (std::int32_t point = 1; point <= Tp_SSPoint.cur; ++point) {
    // A point may have no marker loaded, and such a point is skipped.
    if (ge.shpSigPoint.loaded(point)) ge.shpSigPoint[point].zOrder(0);
  }
}

// Whether segment line `m` belongs to the selected signal `signal`.
bool belongsToSelection(const LineRecord& m, std::int32_t signal) {
  // With bus 12 selected, its segments match by ConnBUS whatever their own signal. With plain
  // signal 7 selected, a segment of signal 7 matches when its ConnBUS is 0 or 7, but not when it
  // is 12. globSelLineConnBUS must therefore be set before the rows are gathered.
  if (globSelLineConnBUS > 0) return m.ConnBUS == signal;
  return m.ID_T_Sig == signal && (m.ConnBUS == 0 || m.ConnBUS == signal);
}

// Appends Tp_LineScr row `screenRow` to Tp_SelLineScr; false (nothing appended) when it is full.
bool appendSelectedRow(std::int32_t screenRow) {
  // The count is raised only when a row is free, so it stays within the table and callers can stop
  // at the first false.
  if (Tp_SelLineScr_cur >= kSelLineScrCapacity) return false;
  ++Tp_SelLineScr_cur;
  Slog_Tp_LineScr_U_Slog_Tp_SelLineScr(Tp_SelLineScr_cur, screenRow);
  return true;
}

}  // namespace

void GraphEdit_Reselect_Object(std::int16_t picture, std::int16_t& marksVisible) {
  std::string step = "[1]";
  guarded("GraphEdit_Reselect_Object", step, [&] {
    FrmGE& ge = *frmGE;
    // Set before the marks are drawn, because GraphEdit_Reselect_Object_shpSelectObject takes the
    // picture from this global and not from a parameter.
    globSelObjImageIDX = picture;
    Farbanje_linija();  // takes the highlight off a signal selected before

    if (picture >= 1) {
      step = "[2]";
      ge.imgObject[picture].zOrder(0);
      const std::int32_t object = objectOfPicture(picture);
      // The inversion circles are raised after the picture, which would otherwise cover them.
      Object_ObjNotSign_DelZOrder("ZOrder", object, 0);
      GraphEdit_Reselect_Object_shpSelectObject(marksVisible);
      step = "[3]";
      ge.cmbMPProp.setListIndex(kSelectorObjects);
      Properties_SelectDataAndFillForm("");
      // Stored after the panel call, so until here the global still names the object selected
      // before.
      globSelObjectIDX = object;
      step = "[4]";
      if (typeOf(object) == kTypeSubModule &&
          std::as_const(T_Object)[object].Stanje_Out_ps == kPortModuleMark) {
        portControlsToFront(ge, object);
      }
      // The port labels and dots may just have come to the front, so the marks are raised over
      // them again.
      frameMarksToFront();
      // The previous picture skips screen ports, so that deleting a port selects back the
      // object the user worked on before it.
      if (globPrevSelObjImageIDX < 1 || globPrevSelObjImageIDX == picture || !isScreenPort(object))
        globPrevSelObjImageIDX = picture;
    } else {
      step = "[5]";
      // The object index is not cleared when nothing is selected, so the last object still decides
      // which panel entry is shown. The test below 1 comes first and keeps typeOf from reading row
      // 0.
      const bool portOrNothing = globSelObjectIDX < 1 || isScreenPort(globSelObjectIDX);
      ge.cmbMPProp.setListIndex(portOrNothing ? kSelectorScreen : kSelectorObjects);
      Properties_SelectDataAndFillForm("");
    }
    step = "[6]";
    // Done last for both branches, so that the markers of a signal being drawn stay above whatever
    // was raised.
    kneeMarkersToFront(ge);
  });
}

void GraphEdit_Reselect_Object_shpSelectObject(std::int16_t& marksVisible) {
  guarded("GraphEdit_Reselect_Object_shpSelectObject", [&] {
    FrmGE& ge = *frmGE;
    const std::int16_t picture = globSelObjImageIDX;
    const platform::Image& shown = ge.imgObject[picture];
    // "Sel" with row 1 first unloads all existing marks, so the marks of an earlier picture or
    // group disappear here.
    Sub_shpEdgeObjSelect(roundHalfEven(shown.left()), roundHalfEven(shown.top()),
                         roundHalfEven(shown.width()), roundHalfEven(shown.height()), 1, "Sel",
                         marksVisible != 0);
    const std::int32_t object = objectOfPicture(picture);
    if (typeOf(object) == kTypeSubModule) {
      // The order builds the stack from below: picture, frame, caption, open-mode mark, circles.
      // All of these now cover the marks just drawn, which is why the marks are raised once more
      // at the end.
      ge.imgObject[picture].zOrder(0);
      ge.shpObject[picture].zOrder(0);
      ge.lblObject[picture].zOrder(0);
      ge.shpOpenMode[picture].zOrder(0);
      Object_ObjNotSign_DelZOrder("ZOrder", object, 0);
    }
    frameMarksToFront();
  });
}

void GraphEdit_Reselect_Object_MinimalTpImage(std::int32_t object, std::int16_t& marksVisible) {
  std::string step = "[1]";
  guarded("GraphEdit_Reselect_Object_MinimalTpImage", step, [&] {
    std::int16_t chosen = 0;
    if (object != 0) {
      // Stops at the first match; if no live picture shows the object, `chosen` stays 0 and the
      // selection is cleared.
      for (std::int16_t picture = 1; picture <= Tp_Image.cur && chosen == 0; ++picture) {
        if (isLivePicture(picture) && objectOfPicture(picture) == object) chosen = picture;
      }
    } else if (globPrevSelObjImageIDX != -1 && isLivePicture(globPrevSelObjImageIDX)) {
      chosen = globPrevSelObjImageIDX;
    } else {
      step = "[2]";
      std::int16_t firstOrdinary = 0;
      // One pass looks for a sub-module and remembers the first other candidate. Slots holding a
      // port, a gate and a sub-module give 3; without the sub-module they give 2; ports alone give
      // 0.
      for (std::int16_t picture = 1; picture <= Tp_Image.cur && chosen == 0; ++picture) {
        if (!isLivePicture(picture)) continue;
        const std::int32_t shown = objectOfPicture(picture);
        if (typeOf(shown) == kTypeSubModule) chosen = picture;
        if (firstOrdinary == 0 && !isScreenPort(shown)) firstOrdinary = picture;
      }
      if (chosen == 0) chosen = firstOrdinary;
    }
    step = "[3]";
    GraphEdit_Reselect_Object(chosen, marksVisible);
  });
}

void GraphEdit_Reselect_Signal() {
  std::string step = "[1]";
  guarded("GraphEdit_Reselect_Signal", step, [&] {
    FrmGE& ge = *frmGE;
    Farbanje_linija();
    Sub_shpEdgeObjSelect(0, 0, 0, 0, 0, "DelAll", true);

    step = "[2]";
    const LineRecord& hit =
        std::as_const(T_Line)[std::as_const(Tp_LineScr)[globSelLineScrIDX].Line];
    // The bus wins over the segment's own signal: a hit with ConnBUS 12 and signal 7 selects 12.
    // globSelLineConnBUS records which case holds, and belongsToSelection reads it.
    if (hit.ConnBUS > 0) {
      T_Signal_ID_LastSelect = hit.ConnBUS;
      globSelLineConnBUS = hit.ConnBUS;
    } else {
      T_Signal_ID_LastSelect = hit.ID_T_Sig;
      globSelLineConnBUS = 0;
    }
    const std::int32_t signal = T_Signal_ID_LastSelect;

    step = "[3]";
    // Rows are appended after the current count, so it must go back to 0 or the former selection
    // would remain in front.
    Tp_SelLineScr_cur = 0;
    globSelSegmentRow = 0;
    const platform::Rgb highlight = colourOfText(globColorReselSignal);
    for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row) {
      const LineScrRecord& segment = std::as_const(Tp_LineScr)[row];
      if (segment.VEntry != -1) continue;
      if (!belongsToSelection(std::as_const(T_Line)[segment.Line], signal)) continue;
      // A segment that finds no room ends the pass before its dots are coloured, so dots and
      // segments are highlighted for the same rows.
      if (!appendSelectedRow(row)) break;
      for (const std::int16_t dot : {segment.sc1, segment.sc2}) {
        // Dot index 0 means that this end of the segment has no dot.
        if (dot != 0) ge.shpConn[dot].setFillColor(highlight);
      }
    }
    step = "[4]";
    for (std::int32_t row = 1; row <= Tp_SelLineScr_cur; ++row) {
      // Putanja leads from the copied row back to its screen row, where the index of the control
      // to colour stands.
      const std::int16_t screenRow = std::as_const(Tp_SelLineScr)[row].Putanja;
      ge.LineConn[std::as_const(Tp_LineScr)[screenRow].IdxLineConn].setBorderColor(highlight);
    }

    step = "[5]";
    ge.cmbMPProp.setListIndex(kSelectorObjects);
    Properties_SelectDataAndFillForm(kSignalPropertiesWord);
  });
}

void GraphEdit_Punjenje_Tp_SelLineScr(std::int32_t line, std::int16_t keepRow) {
  guarded("GraphEdit_Punjenje_Tp_SelLineScr", [&] {
    Tp_SelLineScr_cur = 0;
    // Cleared whatever `keepRow` is; a value other than 0 only prevents the search below from
    // setting it again.
    globSelSegmentRow = 0;
    for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row) {
      const LineScrRecord& segment = std::as_const(Tp_LineScr)[row];
      if (segment.VEntry != -1 || segment.Line != line) continue;
      if (!appendSelectedRow(row)) break;
      // Compares control indexes but stores the row in the copy: when the grabbed segment is the
      // third of the line, the result is 3.
      if (keepRow == 0 && segment.IdxLineConn == globSelLineConnIDX)
        globSelSegmentRow = static_cast<std::int16_t>(Tp_SelLineScr_cur);
    }
  });
}

}  // namespace kel
