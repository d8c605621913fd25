// The mouse in "NewSignal": a press selects the segment under the pointer, a double-click on the
// canvas or on a picture takes the first point of a new signal (a start port on the canvas) or
// its next one (a knee, or its end on a segment or with the right button).
#include <cstdint>
#include <string>

#include "core/editor_window_values.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "design/object_insert.h"
#include "editor/canvas_mouse.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "editor/mode_steps.h"
#include "platform/rounding.h"
#include "render/screen_repaint.h"
#include "render/selection.h"
#include "render/selection_frames.h"
#include "signals/free_style_ends.h"
#include "signals/free_style_shaping.h"
#include "signals/new_signal_mode.h"
#include "signals/new_signal_record.h"

namespace kel {
namespace {

// Which end of a signal being drawn the press point makes: "V" a free point, "L" a point on the
// segment hit last (the point is moved onto it). Fills the line fields of the New Signal record's
// source (the first point) or destination end.
std::string takeLineEnd(bool source) {
  std::int16_t& onLine = source ? gOnLineSource : gOnLineDestination;
  std::int16_t& lineConn = source ? gHitLineConnSource : gHitLineConnDestination;
  std::int32_t& lineRow = source ? gHitLineRowSource : gHitLineRowDestination;
  std::string& tip = source ? gHitLineTipSource : gHitLineTipDestination;
  std::int32_t& endSignal = source ? gEndSigSource : gEndSigDestination;
  std::int32_t& endBus = source ? gEndBusSource : gEndBusDestination;
  if (globSelLineScrIDX <= 0) {
    (source ? gFreeSource : gFreeDestination) = -1;
    return "V";
  }
  onLine = -1;
  lineConn = static_cast<std::int16_t>(globSelLineConnIDX);
  lineRow = globSelLineScrIDX;
  tip = globSelLineTip;
  NewSignal_Pomeranje_mHWx1_mHWy1_na_liniju_signala();
  const LineRecord& line = T_Line[Tp_LineScr[globSelLineScrIDX].Line];
  endSignal = line.ID_T_Sig;
  endBus = line.ConnBUS;
  return "L";
}

int kneeCount(FrmGE& ge) {
  int count = 0;
  for (int knee = 1; knee <= ge.shpSigPoint.ubound(); ++knee)
    if (ge.shpSigPoint.loaded(knee)) ++count;
  return count;
}

// The start port of a signal begun on the canvas: an object of type 2 whose first connector
// lies on the centre of the first knee marker. False when it could not be placed.
bool createStartPort(FrmGE& ge, std::string& step) {
  step = "[4.6.1]";
  BazaPodataka_Object_Insert(kTypeScreenStartPort);
  if (globObjectInsertOK != -1) return false;
  ScrObjRecord& place = Ti_ScrObj[Ti_ScrObj.LastIDX];
  const std::int16_t picture = place.ImageIDX;
  step = "[4.6.2]";
  platform::Image& image = ShowNewScreenPortPicture(ge, kTypeScreenStartPort);
  step = "[4.6.3]";
  const TypeObjRecord& type = T_TypeObj[kTypeScreenStartPort];
  const ConnexionRecord& first = T_Connexion[type.ID_T_Connexion_od];
  const platform::Shape& marker = ge.shpSigPoint[1];
  image.setLeft(marker.width() / 2 + marker.left() - first.X * 0.01 * image.width());
  image.setTop(marker.height() / 2 + marker.top() - first.Y * 0.01 * image.height());
  place.Top = roundHalfEven(image.top());
  place.Left = roundHalfEven(image.left());
  step = "[4.6.4]";
  std::int16_t marks = -1;
  GraphEdit_Reselect_Object(picture, marks);
  clearSelectionFrames();
  step = "[4.6.5]";
  image.setVisible(ge.CheckPeglanjeSig[1].value() != 1);
  step = "[4.7]";
  globNewSignalFirstPoint = 1;
  gBoxSource = NewSignalBox{roundHalfEven(image.top()), roundHalfEven(image.left()),
                            roundHalfEven(image.height()), roundHalfEven(image.width())};
  gXSource = mHWx1;
  gYSource = mHWy1;
  gFirstImage = picture;
  gObjTipSource = kTypeScreenStartPort;
  gObjIDXSource = T_Object.LastIDX;
  gTipConnSource = "O";
  gConnSource = 1;
  return true;
}

// The first point of a new signal on the canvas (no signal begun).
void firstPoint(FrmGE& ge, std::string& step) {
  step = "[4.1]";
  ge.TimerHold.setTimerEnabled(false);
  Taster_TimerUkidanjeKolenaNovogSignala();
  if (globMouseButton == platform::kRightButton) {
    clearSelectionFrames();
    return;
  }
  globNewSignalState = 2;
  step = "[4.2]";
  NewSignal_Main_StartCiscenje("1vaTacka");
  step = "[4.3]";
  const std::string kind = takeLineEnd(true);
  step = "[4.4]";
  NewSignal_New_ShapeSignalPoint(mHWx1, mHWy1, kind);
  step = "[4.5]";
  // Only the very first knee makes the start port; with any other count there is no first point
  // to take, and the signal is given up.
  if (kneeCount(ge) != 1 || !createStartPort(ge, step)) {
    Taster_TimerUkidanjeKolenaNovogSignala();
    clearSelectionFrames();
    return;
  }
  step = "[4.8]";
  clearSelectionFrames();
}

// A further point of a signal being drawn: a knee, and on a line or with the right button the
// end of the signal.
void nextPoint(std::string& step) {
  // A knee between the ends leaves the rows that finishing the line can need.
  if (globSelLineScrIDX <= 0 && globMouseButton != platform::kRightButton &&
      !fn_NewSignal_RoomForIntermediateKnee()) {
    clearSelectionFrames();
    return;
  }
  step = "[3.1]";
  NewSignal_Main_StartCiscenje("2gaTacka");
  step = "[3.2]";
  const std::string kind = takeLineEnd(false);
  step = "[3.3]";
  NewSignal_New_ShapeSignalPoint(mHWx1, mHWy1, kind);
  step = "[3.4]";
  if (kind == "L" || globMouseButton == platform::kRightButton) {
    NewSignal_Zatvaranje_FreeStyle_Linije_Signala("Not_F9");
    clearSelectionFrames();
    return;
  }
  step = "[3.5]";
  clearSelectionFrames();
}

}  // namespace

void newSignalCanvasPress(std::string& step, int, std::int32_t px, std::int32_t py) {
  FrmGE& ge = frmGE.get();
  step = "[6.2]";
  if (ge.TimerHold.running() && globTimerHoldCode == kHoldCodeNewSignal) {
    ge.TimerHold.setTimerEnabled(false);
    Taster_TimerUkidanjeKolenaNovogSignala();
    Restauracija_seme_WithoutLoad();
  }
  keepCanvasPressPoint(px, py);
  canvasHitTest();
  globSelSegmentRow = -1;
  if (globSelLineScrIDX > 0)
    GraphEdit_Punjenje_Tp_SelLineScr(Tp_LineScr[globSelLineScrIDX].Line, 0);
  clearSelectionFrames();
}

void newSignalCanvasDoubleClick(std::string& step) {
  step = "[3]";
  if (globNewSignalState == 1 || globNewSignalState == 2) {
    nextPoint(step);
    return;
  }
  step = "[4]";
  firstPoint(frmGE.get(), step);
}

void newSignalObjectPress(std::int16_t index, double x, double y) {
  FrmGE& ge = *frmGE;
  platform::Image& picture = ge.imgObject[index];
  if (ge.TimerHold.enabled() && globTimerHoldCode == 1) {
    ge.TimerHold.setEnabled(false);
    Taster_TimerUkidanjeKolenaNovogSignala();
    Restauracija_seme_WithoutLoad();
  }
  globDragStartX = static_cast<float>(x);
  globDragStartY = static_cast<float>(y);
  globDragStartLeft = static_cast<float>(picture.left());
  globDragStartTop = static_cast<float>(picture.top());
}

void newSignalObjectRelease(std::int16_t) { Sub_shpEdgeObjSelect(0, 0, 0, 0, 0, "DelAll", true); }

void newSignalObjectClick(std::int16_t) { Sub_shpEdgeObjSelect(0, 0, 0, 0, 0, "DelAll", true); }

void newSignalObjectDoubleClick(std::int16_t index, std::int32_t) { NewSignal_Main(index); }

}  // namespace kel
