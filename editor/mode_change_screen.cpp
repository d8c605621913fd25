// The mouse in "ChangeScreen": a double-click on a closed sub-module's picture goes into its
// screen, a double-click on the canvas of a sub-module's screen one screen up.
#include <cstdint>
#include <string>
#include <utility>

#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/type_codes.h"
#include "editor/mode_steps.h"
#include "editor/screen_navigation.h"

namespace kel {

void changeScreenCanvasDoubleClick(std::string&) {
  if (T_Screen[Screen_ID_show].ID_T_Scr != 0) Taster_Control_ScreenUp("");
}

void changeScreenObjectDoubleClick(std::int16_t, std::int32_t object) {
  const ObjectRecord& record = std::as_const(T_Object)[object];
  if (record.ID_T_TObj != kTypeSubModule) return;
  const std::int16_t module = std::as_const(T_Screen)[record.Grupa].ID_T_Module;
  if (std::as_const(T_Module)[module].OpenMode == 0) Taster_Control_ChangeScreenINTO(record.Grupa);
}

}  // namespace kel
