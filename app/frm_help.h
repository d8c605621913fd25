// The help window frmHelp: the help page in a browser laid over the editor window's canvas, with
// two Close buttons. Opened by Help > Help and F1; closed by Close, F1, loss of activation or any
// other closing, always through Taster_CloseHelp. While it is open the main window's menus and
// the editor window are disabled.
#pragma once

#include <cstdint>
#include <string>

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace kel {

class FrmHelp : public platform::Form {
 public:
  FrmHelp();

  platform::ControlArray<platform::CommandButton> cmdCloseButton{*this, "cmdCloseButton", {0, 1}};
  platform::Browser webbHelp{*this, "webbHelp"};

  void Form_Load();
  // choice 1: the page of -HlpFile, 2: the default page; -1 when shown, 0 when not.
  std::int16_t ShowHelpFile(std::int16_t choice);
  void Form_Resize();
  void cmdCloseButton_Click(int index);
  void Form_KeyDown(int& keyCode, int shift);
  void Form_Deactivate();
  void Form_QueryUnload(int& cancel, int unloadMode);

  // Set by the load when no page could be shown: the opener closes the window again.
  bool closeAfterLoad = false;
};

inline platform::FormHandle<FrmHelp> frmHelp;

// The page paths: the -HlpFile page in the program folder (empty without the switch; found
// without regard to letter case) and the default page Kelvatra.html.
std::string fn_HelpPagePath(std::int16_t choice);
// Opens the help window (Help > Help); a load that found no page closes it again.
void Taster_OpenHelp();
// The one close routine: menus and editor window enabled again, the window unloaded.
void Taster_CloseHelp();

}  // namespace kel
