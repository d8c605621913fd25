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

void NewSignal_New_ShapeSignalPoint(std::int32_t x, std::int32_t y, const std::string& kind) {
  if (kind != "O") note("NewSignal_New_ShapeSignalPoint", kind + " " + point(x, y));
  FrmGE& ge = frmGE.get();
  // The knee stays on the canvas, its centre at least the margin from every edge.
  const std::int32_t margin = globCanvasMargin;
  const std::int32_t right = roundHalfEven(ge.picHW.width()) - margin;
  const std::int32_t bottom = roundHalfEven(ge.picHW.height()) - margin;
  x = std::min(std::max(x, margin), right);
  y = std::min(std::max(y, margin), bottom);
  const platform::Shape& knee = ge.shpSigPoint[0];
  const std::int32_t left = roundHalfEven(x - knee.width() / 2);
  const std::int32_t top = roundHalfEven(y - knee.height() / 2);
  if (!Tp_SSPoint_Insert(left, top, kind)) return;
  const std::int32_t row = Tp_SSPoint_LastIDX;
  platform::Shape& marker =
      ge.shpSigPoint.loaded(row) ? ge.shpSigPoint[row] : ge.shpSigPoint.load(row);
  marker.move(left, top, knee.width(), knee.height());
  const std::string& colour = kind == "O"   ? globColorPointObject
                              : kind == "L" ? globColorPointLine
                                            : globColorPointFree;
  marker.setBorderColor(colourOfText(colour));
  marker.setVisible(true);
  marker.zOrder(0);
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
