// The editor window frmGE: the message pane with its logs and tab strip, the message alert box and
// the hold timer, which the message service writes. The window's other panes, the canvas and the
// rest of its set-up join this class as they are built.
#pragma once

#include <cstdint>
#include <string>

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace kel {

// Globals of the editor window that other subsystems read or write.
// Highest index of the message pane's line boxes (boxes 0 to this value exist); set by the load.
inline std::int16_t globMessagesLines = 0;
// The action of the hold timer's next tick (1 to 7), written by whoever arms the timer.
inline std::int16_t globTimerHoldCode = 0;

// Resets the editor window's globals (tests; the window itself is unloaded separately).
void resetEditorWindowValues();

class FrmGE : public platform::Form {
 public:
  FrmGE();
  ~FrmGE() override;

  // Message pane: tab strips (element 1 holds the message, log and property tabs) with the
  // frames laid over them.
  platform::ControlArray<platform::TabStrip> tabControl{*this, "tabControl"};
  platform::Frame frmMsgProp{*this, "frmMsgProp"};
  platform::Frame frmMessages{*this, "frmMessages"};
  // Message line boxes: element 0 spans the pane, 1..globMessagesLines carry the lines.
  platform::ControlArray<platform::TextBox> txtMessages{frmMessages, "txtMessages"};
  platform::TextBox txtLogSimul{frmMessages, "txtLogSimul"};
  platform::TextBox txtLogEdit{frmMessages, "txtLogEdit"};
  platform::TextBox txtLogMisc{frmMessages, "txtLogMisc"};
  // Message alert box: one picture per message kind (16, 32, 48, 64) and the message text.
  platform::Frame frmMsgBox{*this, "frmMsgBox"};
  platform::ControlArray<platform::Image> imgMsgBox{frmMsgBox, "imgMsgBox", {0, 1, 2, 3}};
  platform::ControlArray<platform::Label> lblMsgBox{frmMsgBox, "lblMsgBox", {0, 1}};
  // The hold timer: one deferred action chosen by globTimerHoldCode.
  platform::Timer TimerHold{*this, "TimerHold"};

  // Load: lays out the message pane, loads its line boxes, adds the tabs and shows the message
  // pane; hands the pane to the message service.
  void Form_Load();
  // Unload: the message service stops writing to this window.
  void Form_Unload(int& cancel);
  // Click on a tab of strip element `index`: switches that strip's pane.
  void tabControl_Click(int index);
  // Double-click on a message line: shows the alert box again until the next hold-timer tick.
  void txtMessages_DblClick(int index);
  // The hold timer's tick.
  void TimerHold_Timer();

 private:
  void placeMessagePane();
  void bindToMessageService();
};

// The program's editor window, created and loaded on first use.
inline platform::FormHandle<FrmGE> frmGE;

}  // namespace kel
