// "ReConfiguration Always ON" of app/option_toggles.h.
#include "app/option_toggles.h"

#include <string>

#include "app/startup_values.h"
#include "app/ui_state.h"
#include "commands/command_table.h"
#include "commands/option_commands.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "simulation/run_control.h"

namespace kel {

// The toggle runs first, and the check mark it leaves then decides which branch sets the
// simulation controls and globReConfigOn.
void Taster_mnu_Simulation_ReConfigOnOff() {
  std::string step = "[1]";
  guarded("Taster_mnu_Simulation_ReConfigOnOff", step, [&] {
    Taster_OptionToggle(mnu_Simulation_ReConfigOnOff,
                        commandCaption("mnu_Simulation_ReConfigOnOff"));
    step = "[2]";
    if (mnu_Simulation_ReConfigOnOff.checked()) {
      Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
      Taster_EnDis_forReConfigOnOff("Enable");
      // -1 stands for on and 0 for off, the same mapping Init_MDI_Load uses when it derives this
      // value from the check mark.
      globReConfigOn = -1;
    } else {
      Taster_EnDis_forReConfigOnOff("Disable");
      globReConfigOn = 0;
    }
  });
}

}  // namespace kel
