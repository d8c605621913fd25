// The module hierarchy's steps in the dialog window's own procedures (dialog/frm_dialog.h): the OK
// of its module and connection modes, the Connecting SubModule frame's first option, the Port
// Manager's port counters, and the openers of the connecting dialogs of a new line.
#include <cstdint>
#include <string>
#include <utility>

#include "dialog/frm_dialog.h"
#include "modules/bus_connecting.h"
#include "modules/module_connecting.h"
#include "modules/module_connection_apply.h"
#include "modules/module_properties.h"
#include "modules/port_manager.h"

namespace kel {

bool FrmDialog::moduleModeOK(const std::string& mode) {
  // The modes whose apply procedure lives with the mode's own dialog.
  const std::pair<const char*, void (*)()> applies[] = {
      {"Canvas_SubModuleProp", OKButton_Canvas_SubModuleProp},
      {"PortManager", OKButton_PortManager},
      {"NonPortModuleConn", OKButton_NonPortModuleConn},
      {"ConnBus2SubModule", OKButton_ConnBus2SubModule},
  };
  for (const auto& [word, apply] : applies) {
    if (mode != word) continue;
    apply();
    return true;
  }
  return false;
}

void FrmDialog::layOutConnBus2SubModule() { optConnSubModule_Click(0); }

void FrmDialog::countPortsOnActivation() { PortManager_CountPorts(); }

void FrmDialog::openConnectingManager(std::int16_t ends, std::int32_t module1, std::int32_t module2,
                                      const std::string& side, std::int16_t portModule1,
                                      std::int16_t portModule2) {
  Taster_Open_NonPortModuleConnectingManager(ends, static_cast<std::int16_t>(module1),
                                             static_cast<std::int16_t>(module2), side, portModule1,
                                             portModule2);
}

void FrmDialog::openBusDialog() { Taster_ConnectingBusAndSubModule(); }

}  // namespace kel
