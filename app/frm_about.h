// The About window frmAbout: the splash screen at start-up, the About box of Help > About (with
// OK and System Info) and the farewell screen while the program closes. Its first load runs the
// start-up initialisation (app/startup.cpp); its first unload ends the splash.
#pragma once

#include <cstdint>
#include <string>

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace kel {

class FrmAbout : public platform::Form {
 public:
  FrmAbout();

  platform::Image picIcon{*this, "picIcon"};
  platform::Line Line1{*this, "Line1"};
  platform::Line Line2{*this, "Line2"};
  platform::Label lblTitle{*this, "lblTitle"};
  platform::ControlArray<platform::Label> lblVersion{*this, "lblVersion"};
  platform::Label lblDescription{*this, "lblDescription"};
  platform::CommandButton cmdOK{*this, "cmdOK"};
  platform::CommandButton cmdSysInfo{*this, "cmdSysInfo"};

  void Form_Load();
  void Form_Unload(int& cancel);
  void cmdOK_Click();
  void cmdSysInfo_Click();
};

// The About window (loaded as splash, About box and farewell screen).
inline platform::FormHandle<FrmAbout> frmAbout;

// Starts the system-information tool: the two registry values in turn; message 990 when neither
// leads to the tool.
void StartSysInfo();
// Reads a registry value below a root key; -1 and the value when read, else 0 and "".
std::int16_t GetKeyValue(const std::string& rootKey, const std::string& keyPath,
                         const std::string& valueName, std::string& value);

}  // namespace kel
