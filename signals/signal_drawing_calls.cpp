// The signal-drawing calls of the canvas gestures (signals/signal_drawing_calls.h).
#include "signals/signal_drawing_calls.h"

#include "core/editor_window_values.h"
#include "signals/move_signal_press.h"

namespace kel {
namespace {

void note(const char* name, std::string args) {
  globSignalDrawingCalls.push_back({name, std::move(args)});
}

}  // namespace

std::int16_t Taster_mnu_PM_Signal_BUSManager_MnuAble() {
  note("Taster_mnu_PM_Signal_BUSManager_MnuAble", std::to_string(globSelLineScrIDX));
  globExpandBUSMnuAble = 0;
  return 0;
}

void resetSignalDrawingCalls() {
  globSignalDrawingCalls.clear();
  globExpandBUSMnuAble = 0;
}

}  // namespace kel
