// The editor window frmGE: the toolbar strip (file toolbar, simulation toolbar with Next Clock,
// Run, Stop and the time labels), the canvas frame with the canvas picHW, the library and
// hierarchy pane, the navigation pane, the bottom tab strips with the signal graph container,
// the message pane with its logs and the message alert box, the hold timer and the file dialog.
// Created by the start-up initialisation; the main window's enabling routines, the file commands
// and the message service drive it. The canvas drawing and the editor's modes join this class
// as they are built.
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
// The stop request of a running simulation loop: the Stop controls and the window's unload set it.
inline std::int16_t globStopSimulation = 0;

// Start-up switches and styles of the editor window, set by the start-up.
inline std::int16_t globSwitch_nonXPtitle = 0;   // the editor window keeps its full height
inline std::int16_t globSwitch_ExtraDebug = 0;   // the editor window adds its "Simulation" tab
inline std::int16_t globHierarchyTreeStyle = 0;  // 0 title, 1 name, 2 title [name], 3 name [title]
inline std::string globEditorMode;               // the editing mode word

// Resets the editor window's globals (tests; the window itself is unloaded separately).
void resetEditorWindowValues();

class FrmGE : public platform::Form {
 public:
  FrmGE();
  ~FrmGE() override;

  // Toolbar strip: frame 0 holds the file toolbar (1), the editor-mode controls (2), the
  // simulation toolbar (3) and a filler frame (4).
  platform::ControlArray<platform::Frame> frmToolbars{*this, "frmToolbars", {0}};

 private:
  platform::Frame& frmToolbars1_ = frmToolbars.design(1, frmToolbars[0]);
  platform::Frame& frmToolbars2_ = frmToolbars.design(2, frmToolbars[0]);
  platform::Frame& frmToolbars3_ = frmToolbars.design(3, frmToolbars[0]);
  platform::Frame& frmToolbars4_ = frmToolbars.design(4, frmToolbars[0]);

 public:
  // The toolbars' pictures: 1 the file toolbar's, 2 the simulation toolbar's.
  platform::ControlArray<platform::ImageList> imgToolbar{*this, "imgToolbar", {0, 1, 2}};

  // The file toolbar: buttons "Exit", "NewProject", "OpenProject", "SaveProject",
  // "SaveProjectAs", "AddModuleWithPorts", "AddModuleWithoutPorts" (run the main menu's items).
  platform::Toolbar toolFileMenu{frmToolbars1_, "toolFileMenu"};
  // The simulation toolbar: buttons 1 to 15 (2, 5, 6, 8, 10, 13 and 14 are separators).
  platform::Toolbar toolSimul{frmToolbars3_, "toolSimul"};
  // Next Clock (0) and Run (1); the Stop picture (1) laid over Run while a run goes on.
  platform::ControlArray<platform::CommandButton> cmdSimul{frmToolbars3_, "cmdSimul", {0, 1}};
  platform::ControlArray<platform::PictureBox> picRunSimul{frmToolbars3_, "picRunSimul", {1}};
  // 0 the editor mode word (mode frame), 1 the clock value, 2 "T=", 3 the reconfiguration notice.
  platform::ControlArray<platform::Label> lblToolbar{frmToolbars2_, "lblToolbar", {0}};

 private:
  platform::Label& lblToolbar1_ = lblToolbar.design(1, frmToolbars3_);
  platform::Label& lblToolbar2_ = lblToolbar.design(2, frmToolbars3_);
  platform::Label& lblToolbar3_ = lblToolbar.design(3, frmToolbars3_);

 public:
  // Canvas frame (0) with the canvas, and the signal graph container (1).
  platform::ControlArray<platform::PictureBox> picCanvas{*this, "picCanvas", {0, 1}};
  platform::PictureBox picHW{picCanvas[0], "picHW"};

  // Everything drawn for the shown screen: control arrays on the canvas whose element 0 is the
  // hidden template; run-time elements are loaded at the index a record or work-table row names.
  platform::ControlArray<platform::Image> imgObject{picHW, "imgObject"};      // Tp_Image row
  platform::ControlArray<platform::Shape> shpObject{picHW, "shpObject"};      // sub-module frame
  platform::ControlArray<platform::Label> lblObject{picHW, "lblObject"};      // its caption
  platform::ControlArray<platform::Shape> shpOpenMode{picHW, "shpOpenMode"};  // its open mode
  platform::ControlArray<platform::Shape> shpObjNotConn{picHW, "shpObjNotConn"};   // Tp_ONC
  platform::ControlArray<platform::Line> LineConn{picHW, "LineConn"};              // Tp_LineScr row
  platform::ControlArray<platform::Label> lblSigName{picHW, "lblSigName"};         // Tp_LineScr row
  platform::ControlArray<platform::Line> lineSigNameNot{picHW, "lineSigNameNot"};  // its overline
  platform::ControlArray<platform::Shape> shpConn{picHW, "shpConn"};               // junction dots
  platform::ControlArray<platform::Label> lblSigState{picHW, "lblSigState"};  // T_LineSS labels
  platform::ControlArray<platform::Label> lblGP{picHW, "lblGP"};              // free labels
  platform::ControlArray<platform::Label> lblSpSMConn{picHW, "lblSpSMConn"};  // Tp_SpSMC row
  platform::ControlArray<platform::Shape> shpSpSMConn{picHW, "shpSpSMConn"};  // Tp_SpSMC row
  platform::ControlArray<platform::Shape> shpEdgeObjSelect{picHW, "shpEdgeObjSelect"};
  // The knee markers of a signal being drawn: 120 by 120 twips (the size the drawing of new
  // signals relies on; a reader of the window's set-up may look for 130 here).
  platform::ControlArray<platform::Shape> shpSigPoint{picHW, "shpSigPoint"};
  platform::ControlArray<platform::Label> lblRuler{picHW, "lblRuler"};
  platform::ControlArray<platform::Shape> shpRuler{picHW, "shpRuler"};
  // 0 the margin frame, 1 the 1024x768 frame (loaded by the set-up).
  platform::ControlArray<platform::Shape> shpMarginPicHW{picHW, "shpMarginPicHW"};
  platform::Shape shpGrpObjSelect{picHW, "shpGrpObjSelect"};  // the rubber band
  platform::Shape shpSelectObject{picHW, "shpSelectObject"};
  platform::Shape shpCircle{picHW, "shpCircle"};  // the break-point circle
  // Fixed settings of the " Control " frame: 1 "Hide 'ScreenPort'".
  platform::ControlArray<platform::CheckBox> CheckPeglanjeSig{*this, "CheckPeglanjeSig", {0, 1, 2}};
  // The component pictures by type code (canvas) and 10000 + type code (palette).
  platform::Frame frmPictureLibrary{*this, "frmPictureLibrary"};
  platform::ControlArray<platform::Image> imgPicLibrary{frmPictureLibrary, "imgPicLibrary"};
  // Library and hierarchy pane, navigation pane, developer diagnostics page.
  platform::Frame frmLibHier{*this, "frmLibHier"};
  platform::Frame frmNavigation{*this, "frmNavigation"};
  platform::ControlArray<platform::Frame> frmSimulation{*this, "frmSimulation", {0}};

  // Bottom tab strips: 0 signal graph (and diagnostics), 1 messages, logs and properties,
  // 2 navigation; the frames are laid over them.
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
  // The file dialog of every file command; keeps its file name between uses.
  platform::CommonDialog CDialog{*this, "CDialog"};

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
  // Keys (the window sees them first): F1 runs Help > Help.
  void Form_KeyDown(int& keyCode, int shift);
  // The file toolbar's buttons run the main menu's file items.
  void toolFileMenu_ButtonClick(int buttonIndex);

 private:
  void placeWindow();
  void placeToolbars();
  void placeCanvasAndPanes();
  void setMainWindowMenus();
  void placeMessagePane();
  void fillWindowServices();
  void clearWindowServices();
};

// The program's editor window, created and loaded on first use.
inline platform::FormHandle<FrmGE> frmGE;

}  // namespace kel
