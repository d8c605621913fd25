// The signal-drawing calls of the canvas gestures (signals/signal_drawing_calls.h).
#include "signals/signal_drawing_calls.h"

#include <algorithm>

#include "core/editor_window_values.h"
#include "core/tables_work.h"
#include "design/line_geometry.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "platform/rounding.h"
#include "render/render_values.h"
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

void NewSignal_Pomeranje_mHWx1_mHWy1_na_liniju_signala() {
  note("NewSignal_Pomeranje_mHWx1_mHWy1_na_liniju_signala",
       point(mHWx1, mHWy1) + " row " + std::to_string(globSelLineScrIDX));
}

void NewSignal_New_Zavrsetak_L_tipa_linije(std::int16_t m, std::int32_t, std::int32_t,
                                           std::int32_t l, std::int32_t t, std::int32_t,
                                           std::int32_t, std::int32_t, std::int32_t,
                                           std::int32_t l0, std::int32_t t0,
                                           const std::string& kind, std::int32_t, std::int32_t,
                                           const std::string& dir) {
  note("NewSignal_New_Zavrsetak_L_tipa_linije",
       std::to_string(m) + " " + point(l, t) + " from " + point(l0, t0) + " " + dir);
  FrmGE& ge = frmGE.get();
  platform::Shape& marker = ge.shpSigPoint[m];
  marker.move(l, t);
  marker.setBorderColor(colourOfText(globColorPointLine));
  marker.setVisible(true);
  marker.zOrder(0);
  if (!Tp_SSPoint_Insert(l, t, kind)) ge.shpSigPoint.unload(m);
}

std::int16_t fn_NewSignal_New_Zavrsetak_L_tipa_linije_PeglanjeLtacke(
    std::int32_t line, std::int16_t k, std::int32_t left, std::int32_t top, const std::string& dir,
    std::int32_t, std::int32_t, std::int16_t flag) {
  note("fn_NewSignal_New_Zavrsetak_L_tipa_linije_PeglanjeLtacke",
       std::to_string(line) + " " + std::to_string(k) + " " + point(left, top) + " " + dir + " " +
           std::to_string(flag));
  return 0;
}

void NewSignal_Zatvaranje_FreeStyle_Linije_Signala(const std::string& word) {
  note("NewSignal_Zatvaranje_FreeStyle_Linije_Signala", word);
  globNewSignalState = 99;
  armHoldTimer(kHoldCodeNewSignal, holdTimerInterval(kHoldCodeNewSignal));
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
