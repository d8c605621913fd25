// The dialog window frmDialog: one modeless child window of the main window that serves every
// dialog of the editor. The mode word (dialog/dialog_values.h) chooses the frame it shows, its
// size, place, caption and buttons (the load lays it out, dialog/dialog_layout.cpp) and what its
// OK runs (dialog/dialog_closing.cpp). The frames of every mode are declared here with the
// controls the window's own layout, OK and Cancel touch; each mode's issue adds its frame's
// controls. Openers write the mode word, touch the window (frmDialog.get() loads it), fill the
// frame and show it with ShowDialogWindow.
#pragma once

#include <cstdint>
#include <string>

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace kel {

class FrmDialog : public platform::Form {
 public:
  FrmDialog();
  ~FrmDialog() override;

  // Memory dump and change ("MemoryDump", "MemoryChange").
  platform::Frame frmSpMemoryDump{*this, "frmSpMemoryDump"};
  platform::TextBox txtMemDumpCont{frmSpMemoryDump, "txtMemDumpCont"};  // next-page address
  platform::Frame frmSpMemoryChange{*this, "frmSpMemoryChange"};
  // Generator function ("GeneratorFun"): 1 "Constant", 2 "Counter", 3 "Oscillator".
  platform::Frame frmSpGenerator{*this, "frmSpGenerator"};
  platform::ControlArray<platform::OptionButton> optGenFunction{
      frmSpGenerator, "optGenFunction", {1, 2, 3}};
  // The width dialogs ("ExpandConnectors", "ExpandBUS"): the current width in lblPom(9), the
  // widths to choose (item data = width in bits).
  platform::Frame frmExpandConn{*this, "frmExpandConn"};
  platform::ComboBox cmbExpandConn{frmExpandConn, "cmbExpandConn"};
  // Signal labels ("NewLabelSignalState", "NewLabelSignalName"): 0 "Create", 1 "Delete";
  // cmdLab 0 "Next", 1 the action.
  platform::Frame frmNewLSN{*this, "frmNewLSN"};
  platform::ControlArray<platform::OptionButton> optLS{frmNewLSN, "optLS", {0, 1}};
  platform::ControlArray<platform::CommandButton> cmdLab{frmNewLSN, "cmdLab", {0, 1}};
  // Time table: 0 "Clear Fields", 1 "Apply".
  platform::Frame frmTimeTable{*this, "frmTimeTable"};
  platform::ControlArray<platform::CommandButton> cmdTTChData{frmTimeTable, "cmdTTChData", {0, 1}};
  // Module properties ("Canvas_MainModule", "Canvas_SubModuleProp"): the name, the three text
  // boxes (description, note, miscellaneous) and the clock frame with the clock ID box, shown in
  // bold once "Set Selected Clock" set another clock.
  platform::Frame frmMainModule{*this, "frmMainModule"};
  platform::ControlArray<platform::TextBox> txtMM{frmMainModule, "txtMM", {0}};
  platform::ControlArray<platform::TextBox> txtMMmulti{frmMainModule, "txtMMmulti", {0, 1, 2}};
  platform::Frame frmClockMM{frmMainModule, "frmClockMM"};
  platform::ControlArray<platform::TextBox> txtMMClock{frmClockMM, "txtMMClock", {0}};
  platform::CommandButton cmdSetClockMM{frmClockMM, "cmdSetClockMM"};
  // Module clocks review.
  platform::Frame frmModuleClocks{*this, "frmModuleClocks"};
  // Object properties, with the stored values of stateful objects.
  platform::Frame frmObjectMng{*this, "frmObjectMng"};
  platform::Frame frmObjectMngValue{frmObjectMng, "frmObjectMngValue"};
  // Signal properties (the Signal Manager).
  platform::Frame frmPCSignalMng{*this, "frmPCSignalMng"};
  // Port Manager: the port marks of the symbol preview (0 the template) and the port counters.
  platform::Frame frmPortMan{*this, "frmPortMan"};
  platform::ControlArray<platform::Shape> shpPorts{frmPortMan, "shpPorts"};
  // Connecting manager, connection spot IDs, Connecting SubModule (0 out-bus to bus, 1 in-bus to
  // signal), and the trigger and signal-graph managers.
  platform::Frame frmNPortConn{*this, "frmNPortConn"};
  platform::Frame frmNPMConnSpotID{*this, "frmNPMConnSpotID"};
  platform::Frame frmConnSubModule{*this, "frmConnSubModule"};
  platform::ControlArray<platform::OptionButton> optConnSubModule{
      frmConnSubModule, "optConnSubModule", {0, 1}};
  platform::ControlArray<platform::Frame> frmTrigSG{*this, "frmTrigSG", {0}};

  // The labels of the frames, by number: 7 "Current:", 8 "Set To:", 9 the current width (width
  // dialogs); 25 the name caption, 28 the clock caption (module dialogs); 72 and 73 the IN and OUT
  // port counters (Port Manager).
  platform::ControlArray<platform::Label> lblPom{frmExpandConn, "lblPom", {7, 8, 9}};

 private:
  platform::Label& lblPom25_ = lblPom.design(25, frmMainModule);
  platform::Label& lblPom28_ = lblPom.design(28, frmClockMM);
  platform::Label& lblPom72_ = lblPom.design(72, frmPortMan);
  platform::Label& lblPom73_ = lblPom.design(73, frmPortMan);

 public:
  platform::CommandButton OKButton{*this, "OKButton"};
  platform::CommandButton CancelButton{*this, "CancelButton"};
  // Applies a width picked in a width dialog 50 ms later (Tag "Expand").
  platform::Timer TimerHold{*this, "TimerHold"};

  // -1 when the load laid the window out off screen ("NoVisible"): ShowDialogWindow then keeps
  // it off the screen altogether.
  std::int16_t laidOutOffScreen = 0;

  // Load: the layout for the mode word. Activate: DialogActivated and the port counters.
  void Form_Load();
  void Form_Activate();
  // The font name "MS Sans Serif" on the window and its text controls; a refusal is skipped.
  void FontInit_frmDialog();
  // The window's public procedures (dialog/dialog_closing.cpp).
  void OKButton_Click();
  void CancelButton_Click();
  // The signal label dialog (dialog/signal_label_dialog.cpp): option 0 "Create" or 1 "Delete"
  // selected; its buttons 0 "Next" and 1 create or delete.
  void optLS_Click(int index);
  void cmdLab_Click(int index);
  // The unload: menus and editor window back, the pending line taken back, the closing refresh.
  void Form_Unload(int& cancel);
  // The width list and its timer.
  void cmbExpandConn_Click();
  void TimerHold_Timer();

 private:
  void layOutModeFrame();
  void layOutModuleFrame();
  void layOutPortMarks();
};

// The program's dialog window, created and loaded on first use.
inline platform::FormHandle<FrmDialog> frmDialog;

// Shows the loaded window without making it modal. A window laid out off screen is not shown
// at all (it must not flash on the screen); it is activated as a shown window would be.
void ShowDialogWindow();
// Closes the window: the normal pointer on it, then its unload.
void CloseDialogWindow();

// How the signal label commands drive the label dialog: the mode word ("NewLabelSignalState" or
// "NewLabelSignalName"), the option selected (0 create, 1 delete; its Click runs), the caption,
// and the window shown (off screen when globNoVisible is "NoVisible" before the call).
void OpenSignalLabelDialog(const std::string& modeWord, int option, const std::string& caption);

// The window's variables and globals to their start state, the window unloaded (tests).
void resetDialogWindow();

}  // namespace kel
