// The mouse on the canvas and the ruler labels (editor/canvas_mouse.h).
#include "editor/canvas_mouse.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "core/window_services.h"
#include "design/defragment.h"
#include "design/line_geometry.h"
#include "design/object_insert.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "editor/navigation_pane.h"
#include "editor/object_drag.h"
#include "editor/popup_closing.h"
#include "editor/popup_menus.h"
#include "editor/screen_navigation.h"
#include "platform/rounding.h"
#include "render/component_pictures.h"
#include "render/inversion_circles.h"
#include "render/line_colours.h"
#include "render/line_hit_test.h"
#include "render/screen_repaint.h"
#include "render/selection.h"
#include "render/selection_frames.h"
#include "signals/bus_commands.h"
#include "signals/free_style_ends.h"
#include "signals/free_style_shaping.h"
#include "signals/move_signal_drag.h"
#include "signals/move_signal_press.h"
#include "signals/move_signal_stretch.h"
#include "signals/new_signal_mode.h"
#include "signals/new_signal_record.h"

namespace kel {
namespace {

// A rubber band smaller than this in both directions selects nothing and disappears.
constexpr platform::Twips kSmallestBand = 140;

bool selectingMode() {
  return editorModeIsOneOf({EditorMode::Select, EditorMode::MoveObject, EditorMode::ResizeModule,
                            EditorMode::NewObject});
}

void clearFrames() { Sub_shpEdgeObjSelect(0, 0, 0, 0, 0, "DelAll", false); }

// The press point for the hit test, the rubber band, new signals and the segment commands.
void storePressPoint(std::int32_t x, std::int32_t y) {
  mHWx1 = x;
  mHWy1 = y;
  globSegPressX = x;
  globSegPressY = y;
}

void hitTest() {
  Defragmentation_Tp_LineScr();
  GraphEdit_IDX_Selected_Line();
}

void enableMenuItem(const char* id, bool on) {
  if (platform::MenuItem* item = windowServices().mainWindow.menuItem(id, -1)) item->setEnabled(on);
}

void showPopup(const char* name) { windowServices().mainWindow.showPopupMenu(name, -1); }

// The right press: the signal menu over a segment, the canvas menu elsewhere; none while a
// signal is being drawn.
void rightPress() {
  if (globNewSignalState != 0) return;
  if (globSelLineScrIDX > 0) {
    GraphEdit_Reselect_Signal();
    Format_mnu_PM_Signal();
    enableMenuItem("mnu_PM_Signal_BUSManager", Taster_mnu_PM_Signal_BUSManager_MnuAble() == -1);
    enableMenuItem("mnu_PM_Signal_ExpandBUS", globExpandBUSMnuAble == -1);
    showPopup("frmMDI.mnu_PM_Signal");
  } else {
    Format_mnu_PM_Canvas_EditMode();
    Format_mnu_PM_Canvas_Labels_AllFalse();
    showPopup("frmMDI.mnu_PM_Canvas");
  }
}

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
  clearFrames();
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

// The first point of a new signal on the canvas (double-click in "NewSignal", no signal begun).
void firstPoint(FrmGE& ge, std::string& step) {
  step = "[4.1]";
  ge.TimerHold.setTimerEnabled(false);
  Taster_TimerUkidanjeKolenaNovogSignala();
  if (globMouseButton == platform::kRightButton) {
    clearFrames();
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
    clearFrames();
    return;
  }
  step = "[4.8]";
  clearFrames();
}

// A further point of a signal being drawn: a knee, and on a line or with the right button the
// end of the signal.
void nextPoint(std::string& step) {
  // A knee between the ends leaves the rows that finishing the line can need.
  if (globSelLineScrIDX <= 0 && globMouseButton != platform::kRightButton &&
      !fn_NewSignal_RoomForIntermediateKnee()) {
    clearFrames();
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
    clearFrames();
    return;
  }
  step = "[3.5]";
  clearFrames();
}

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

bool sideAlongY(const std::string& side) {
  const long value = std::strtol(side.c_str(), nullptr, 10);
  return value == 1 || value == 3;
}

platform::Control* draggedControl(FrmGE& ge) {
  if (ge.ObjMoveDragOn == -1)
    return ge.imgObject.loaded(globSelObjImageIDX) ? &ge.imgObject[globSelObjImageIDX] : nullptr;
  if (ge.mMoveSelLabel_SigName == -1)
    return ge.lblSigName.loaded(globLblSigNameIDX) ? &ge.lblSigName[globLblSigNameIDX] : nullptr;
  if (ge.mMoveSelLabel_SigState == -1)
    return ge.lblSigState.loaded(globLblSigStateIDX) ? &ge.lblSigState[globLblSigStateIDX]
                                                     : nullptr;
  if (ge.mMoveSelLabel_GP == -1)
    return ge.lblGP.loaded(globLblGPIDX) ? &ge.lblGP[globLblGPIDX] : nullptr;
  return nullptr;
}

}  // namespace

// The canvas steps of the modes (the mode table hands the canvas events over to them).
void newSignalCanvasPress(std::string& step, std::int32_t px, std::int32_t py) {
  FrmGE& ge = frmGE.get();
  step = "[6.2]";
  if (ge.TimerHold.running() && globTimerHoldCode == kHoldCodeNewSignal) {
    ge.TimerHold.setTimerEnabled(false);
    Taster_TimerUkidanjeKolenaNovogSignala();
    Restauracija_seme_WithoutLoad();
  }
  storePressPoint(px, py);
  hitTest();
  globSelSegmentRow = -1;
  if (globSelLineScrIDX > 0)
    GraphEdit_Punjenje_Tp_SelLineScr(Tp_LineScr[globSelLineScrIDX].Line, 0);
  clearFrames();
}

void moveSignalCanvasPress(std::string& step, std::int32_t px, std::int32_t py) {
  FrmGE& ge = frmGE.get();
  step = "[6.3]";
  storePressPoint(px, py);
  hitTest();
  picHW_MouseDown_MoveSignal();
  if (globMoveSigDrag == -1) {
    if (globSelLineTip == "VERT") ge.picHW.setMousePointer(platform::kPointerSizeWE);
    if (globSelLineTip == "HORI") ge.picHW.setMousePointer(platform::kPointerSizeNS);
  }
}

void plainCanvasPress(std::string& step, std::int32_t px, std::int32_t py) {
  step = "[6.1]";
  storePressPoint(px, py);
  hitTest();
  if (globSelLineScrIDX > 0) GraphEdit_Reselect_Signal();
}

void moveSignalCanvasMove(std::string& step, platform::Twips x, platform::Twips y) {
  step = "[3]";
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

void moveSignalCanvasRelease(std::string& step) {
  if (globMoveSigDrag != -1 && globMoveSigStretch != -1) return;
  FrmGE& ge = frmGE.get();
  step = "[3.1]";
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

void changeScreenCanvasDoubleClick(std::string&) {
  if (T_Screen[Screen_ID_show].ID_T_Scr != 0) Taster_Control_ScreenUp("");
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

void picHW_MouseDown(int button, int, platform::Twips x, platform::Twips y) {
  std::string step = "[1]";
  try {
    FrmGE& ge = frmGE.get();
    GasenjePrethodnihAkcijaDragDrop();
    step = "[2]";
    Farbanje_linija();
    step = "[3]";
    const std::int32_t px = roundHalfEven(x);
    const std::int32_t py = roundHalfEven(y);
    globCanvasPressX = px;
    globCanvasPressY = py;
    windowServices().pointer.normal();
    globMouseButton = static_cast<std::int16_t>(button);
    Taster_CiscenjeNakonZatvaranjaPopUpMenija();
    if (selectingMode() && button == platform::kLeftButton) {
      step = "[4]";
      globGroupSelectOn = -1;
      globGroupSelectTracking = -1;
      clearFrames();
      storePressPoint(px, py);
      ge.shpGrpObjSelect.move(px, py, 0, 0);
      ge.shpGrpObjSelect.setVisible(true);
      return;
    }
    if (button == platform::kRightButton) {
      step = "[5]";
      storePressPoint(px, py);
      hitTest();
      rightPress();
      return;
    }
    const EditorModeRow* mode = editorModeRow(currentEditorMode());
    (mode != nullptr ? mode->canvas.press : plainCanvasPress)(step, px, py);
  } catch (...) {
    MsgCriticalCaught("picHW_MouseDown[frmGE]", step, "END");
  }
}

void picHW_MouseMove(int, int, platform::Twips x, platform::Twips y) {
  std::string step = "[1]";
  try {
    FrmGE& ge = frmGE.get();
    Sub_lblNavXY(roundHalfEven(x), roundHalfEven(y));
    if (globGroupSelectOn == -1 && globMouseButton == platform::kLeftButton) {
      step = "[2]";
      if (globGroupSelectTracking != -1) return;
      // The frame spans the press point and the pointer, whichever way the pointer went.
      platform::Shape& band = ge.shpGrpObjSelect;
      band.move(std::min<platform::Twips>(x, mHWx1), std::min<platform::Twips>(y, mHWy1),
                std::fabs(x - mHWx1), std::fabs(y - mHWy1));
      band.zOrder(0);
      return;
    }
    const EditorModeRow* mode = editorModeRow(currentEditorMode());
    if (mode != nullptr && mode->canvas.move != nullptr) mode->canvas.move(step, x, y);
  } catch (...) {
    MsgCriticalCaught("picHW_MouseMove[frmGE]", step, "END");
  }
}

void picHW_MouseUp(int, int, platform::Twips, platform::Twips) {
  std::string step = "[1]";
  try {
    FrmGE& ge = frmGE.get();
    ge.picHW.setMousePointer(platform::kPointerDefault);
    if (globGroupSelectOn == -1 && globMouseButton == platform::kLeftButton) {
      step = "[2]";
      globGroupSelectTracking = 0;
      T_Object_GrupnoSelektovanje();
      if (ge.shpGrpObjSelect.height() < kSmallestBand &&
          ge.shpGrpObjSelect.width() < kSmallestBand) {
        clearFrames();
        ge.shpGrpObjSelect.setVisible(false);
      }
      return;
    }
    const EditorModeRow* mode = editorModeRow(currentEditorMode());
    if (mode != nullptr && mode->canvas.release != nullptr) mode->canvas.release(step);
  } catch (...) {
    MsgCriticalCaught("picHW_MouseUp[frmGE]", step, "END");
  }
}

void picHW_MouseUp_MoveSignal_NPMsave() {
  std::string step = "[1]";
  try {
    if (globSelLineScrIDX <= 0) return;
    if (mNPObj[1] <= 0 && mNPObj[2] <= 0) return;
    const LineScrRecord& segment = Tp_LineScr[globSelLineScrIDX];
    for (int end = 1; end <= 2; ++end) {
      if (mNPObj[end] <= 0) continue;
      step = end == 1 ? "[2.1]" : "[2.2]";
      ModuleRecord& module = T_Module[T_Object[mNPObj[end]].Grupa];
      std::vector<std::string> fields = splitFields(module.NonPortConn);
      for (std::size_t pos = 0; pos + 2 < fields.size(); pos += 3) {
        if (static_cast<std::int32_t>(pos) != mNPConnPos[end]) continue;
        const std::int32_t along = sideAlongY(fields[pos]) ? segment.Y1 : segment.X1;
        fields[pos + 2] = std::to_string(along - mNPBase[end]);
      }
      std::string joined;
      for (std::size_t i = 0; i < fields.size(); ++i) joined += (i ? "," : "") + fields[i];
      module.NonPortConn = joined;
    }
  } catch (...) {
    MsgCriticalCaught("picHW_MouseUp_MoveSignal_NPMsave[frmGE]", step, "END");
  }
}

void picHW_DblClick() {
  std::string step = "[1]";
  try {
    globProjectChanged = -1;
    step = "[2]";
    const EditorModeRow* mode = editorModeRow(currentEditorMode());
    if (mode != nullptr && mode->canvas.doubleClick != nullptr) mode->canvas.doubleClick(step);
  } catch (...) {
    MsgCriticalCaught("picHW_DblClick[frmGE]", step, "END");
  }
}

void picHW_Click() { Taster_CiscenjeNakonZatvaranjaPopUpMenija(); }

void lblRuler_MouseDown(int index, int button, int shift, platform::Twips x, platform::Twips y) {
  const platform::Label& ruler = frmGE->lblRuler[index];
  picHW_MouseDown(button, shift, x + ruler.left(), y + ruler.top());
}
void lblRuler_MouseMove(int index, int button, int shift, platform::Twips x, platform::Twips y) {
  const platform::Label& ruler = frmGE->lblRuler[index];
  picHW_MouseMove(button, shift, x + ruler.left(), y + ruler.top());
}
void lblRuler_MouseUp(int index, int button, int shift, platform::Twips x, platform::Twips y) {
  const platform::Label& ruler = frmGE->lblRuler[index];
  picHW_MouseUp(button, shift, x + ruler.left(), y + ruler.top());
}
void lblRuler_Click(int) { picHW_Click(); }
void lblRuler_DblClick(int) { picHW_DblClick(); }

void lblRuler_DragDrop(int index, platform::Control&, platform::Twips x, platform::Twips y) {
  try {
    globProjectChanged = -1;
    FrmGE& ge = frmGE.get();
    platform::Control* dragged = draggedControl(ge);
    if (dragged == nullptr) return;
    const platform::Label& ruler = ge.lblRuler[index];
    picHW_DragDrop(*dragged, x + ruler.left(), y + ruler.top());
  } catch (...) {
    MsgCriticalCaught("lblRuler_DragDrop[frmGE]", "[1]", "END");
  }
}

void connectCanvasMouse(FrmGE& ge) {
  ge.picHW.mouseDown.connect(picHW_MouseDown);
  ge.picHW.mouseMove.connect(picHW_MouseMove);
  ge.picHW.mouseUp.connect(picHW_MouseUp);
  ge.picHW.click.connect(picHW_Click);
  ge.picHW.dblClick.connect(picHW_DblClick);
  ge.lblRuler.mouseDown.connect(lblRuler_MouseDown);
  ge.lblRuler.mouseMove.connect(lblRuler_MouseMove);
  ge.lblRuler.mouseUp.connect(lblRuler_MouseUp);
  ge.lblRuler.click.connect(lblRuler_Click);
  ge.lblRuler.dblClick.connect(lblRuler_DblClick);
  ge.lblRuler.dragDrop.connect(lblRuler_DragDrop);
}

void resetCanvasMouseValues() {}

}  // namespace kel
