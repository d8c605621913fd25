// The signal-drawing calls of the canvas gestures (signals/signal_drawing_calls.h).
#include "signals/signal_drawing_calls.h"

#include "core/editor_window_values.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "signals/move_signal_press.h"

namespace kel {
namespace {

void note(const char* name, std::string args) {
  globSignalDrawingCalls.push_back({name, std::move(args)});
}
std::string point(std::int32_t x, std::int32_t y) {
  return std::to_string(x) + "," + std::to_string(y);
}

}  // namespace

void NewSignal_Main_StartCiscenje(const std::string& word) {
  note("NewSignal_Main_StartCiscenje", word);
}

void NewSignal_Pomeranje_mHWx1_mHWy1_na_liniju_signala() {
  note("NewSignal_Pomeranje_mHWx1_mHWy1_na_liniju_signala",
       point(mHWx1, mHWy1) + " row " + std::to_string(globSelLineScrIDX));
}

void NewSignal_New_ShapeSignalPoint(const std::string& kind) {
  note("NewSignal_New_ShapeSignalPoint", kind + " " + point(mHWx1, mHWy1));
  FrmGE& ge = frmGE.get();
  int knee = 1;
  while (ge.shpSigPoint.loaded(knee)) ++knee;
  platform::Shape& marker = ge.shpSigPoint.load(knee);
  marker.move(mHWx1 - 60, mHWy1 - 60, 120, 120);
  marker.setVisible(true);
  marker.zOrder(0);
}

void NewSignal_Zatvaranje_FreeStyle_Linije_Signala(const std::string& word) {
  note("NewSignal_Zatvaranje_FreeStyle_Linije_Signala", word);
  globNewSignalState = 99;
  armHoldTimer(kHoldCodeNewSignal, holdTimerInterval(kHoldCodeNewSignal));
}

void picHW_MouseMove_MoveSignal_MoveSelLine() {
  note("picHW_MouseMove_MoveSignal_MoveSelLine", point(globDragX, globDragY));
}

void picHW_MouseMove_MoveSignal_Rastezanje() {
  note("picHW_MouseMove_MoveSignal_Rastezanje", point(globDragX, globDragY));
}

void picHW_MouseUp_ZabranaNulteDimenzijeLinije(const std::string& word) {
  note("picHW_MouseUp_ZabranaNulteDimenzijeLinije", word);
}

std::int16_t Taster_mnu_PM_Signal_BUSManager_MnuAble() {
  note("Taster_mnu_PM_Signal_BUSManager_MnuAble", std::to_string(globSelLineScrIDX));
  globExpandBUSMnuAble = 0;
  return 0;
}

void Taster_mnu_PM_Object_GeneratorFun_SpecialValues_Checked() {
  note("Taster_mnu_PM_Object_GeneratorFun_SpecialValues_Checked",
       std::to_string(globSelObjImageIDX));
}

void resetSignalDrawingCalls() {
  globSignalDrawingCalls.clear();
  globExpandBUSMnuAble = 0;
}

}  // namespace kel
