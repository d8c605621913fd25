// The signal-drawing calls of the canvas gestures (signals/signal_drawing_calls.h).
#include "signals/signal_drawing_calls.h"

#include "core/editor_window_values.h"
#include "signals/move_signal_press.h"

namespace kel {
namespace {

// Calls are appended, so the list keeps the order in which they were made.
void note(const char* name, std::string args) {
  globSignalDrawingCalls.push_back({name, std::move(args)});
}

}  // namespace

// The text noted is the selected object's image index in decimal, so index 12 is noted as "12".
void Taster_mnu_PM_Object_GeneratorFun_SpecialValues_Checked() {
  note("Taster_mnu_PM_Object_GeneratorFun_SpecialValues_Checked",
       std::to_string(globSelObjImageIDX));
}

void resetSignalDrawingCalls() {
  globSignalDrawingCalls.clear();
}

}  // namespace kel
