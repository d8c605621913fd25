// The editor window frmGE: the toolbar strip (file toolbar, simulation toolbar with Next Clock,
// Run, Stop and the time labels), the canvas frame with the canvas picHW, the library and
// hierarchy pane, the navigation pane, the bottom tab strips with the signal graph container,
// the message pane with its logs and the message alert box, the hold timer and the file dialog.
// Created by the start-up initialisation; the main window's enabling routines, the file commands
// and the message service drive it. The canvas drawing and the editor's modes join this class
// as they are built.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/module_names.h"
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

// -1 while the window's set-up runs (the signal graph then leaves its clock-name label alone).
inline std::int16_t globEditorLoading = 0;
// The last selected picture whose object is no screen port; -1 from the window's load.
inline std::int16_t globPrevSelObjImageIDX = 0;
// The form of the next new state label (0 hexadecimal, 1 binary): set by the merge of two
// signals under a new line, used and reset by the state-label creation; set-up makes it 0.
inline std::int16_t globNextLabSigTip = 0;
// The Enabled states (-1/0) the run of a simulation saves and gives back, filled at the end of
// set-up: picCanvas(0), picCanvas(1), frmLibHier, frmNavigation, frmSimulation(0),
// frmToolbars(1) to (4), frmMessages, frmMsgProp, frmMsgBox, tabControl(0) to (2), then the main
// window's menus File, Edit, View, Project, Simulation, Window and Help.
inline constexpr std::size_t kUIEnabledSnapshotSize = 22;
inline std::array<std::int16_t, kUIEnabledSnapshotSize> globUIEnabledSnapshot{};

// Start-up switches and styles of the editor window, set by the start-up.
inline std::int16_t globSwitch_nonXPtitle = 0;  // the editor window keeps its full height
inline std::int16_t globSwitch_ExtraDebug = 0;  // the editor window adds its "Simulation" tab
inline std::string globEditorMode;              // the editing mode word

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
  // The toolbars' pictures: 0 the editor-mode toolbar's, 1 the file toolbar's, 2 the simulation
  // toolbar's.
  platform::ControlArray<platform::ImageList> imgToolbar{*this, "imgToolbar", {0, 1, 2}};

  // The file toolbar: buttons "Exit", "NewProject", "OpenProject", "SaveProject",
  // "SaveProjectAs", "AddModuleWithPorts", "AddModuleWithoutPorts" (run the main menu's items).
  platform::Toolbar toolFileMenu{frmToolbars1_, "toolFileMenu"};
  // The editor-mode toolbar: button n is mode number n (1, 3, 6, 7, 12, 13; the others are
  // separators); the hidden option buttons carry the same numbers.
  platform::Toolbar toolEditorMode{frmToolbars2_, "toolEditorMode"};
  platform::ControlArray<platform::OptionButton> optEditorMode{
      frmToolbars2_, "optEditorMode", {1, 3, 6, 7, 8, 9, 12, 13, 14}};
  // The simulation toolbar: buttons 1 to 15 (2, 5, 6, 8, 10, 13 and 14 are separators).
  platform::Toolbar toolSimul{frmToolbars3_, "toolSimul"};
  // Next Clock (0) and Run (1); the Stop picture (1) laid over Run while a run goes on.
  platform::ControlArray<platform::CommandButton> cmdSimul{frmToolbars3_, "cmdSimul", {0, 1}};
  platform::ControlArray<platform::PictureBox> picRunSimul{frmToolbars3_, "picRunSimul", {1}};
  // 0 the editor mode word (mode frame), 1 the clock value, 2 "T=", 3 the reconfiguration notice.
  platform::ControlArray<platform::Label> lblToolbar{frmToolbars2_, "lblToolbar", {0}};
  // The Go To T= box (0, on the simulation toolbar) and the clock box (1, the signal graph's).
  platform::ControlArray<platform::TextBox> txtSimul{frmToolbars3_, "txtSimul", {0}};
  // The developer button "Test" of the filler frame, never shown.
  platform::CommandButton Command1{frmToolbars4_, "Command1"};

 private:
  platform::Label& lblToolbar1_ = lblToolbar.design(1, frmToolbars3_);
  platform::Label& lblToolbar2_ = lblToolbar.design(2, frmToolbars3_);
  platform::Label& lblToolbar3_ = lblToolbar.design(3, frmToolbars3_);

 public:
  // Canvas frame (0) with the canvas, and the signal graph container (1).
  platform::ControlArray<platform::PictureBox> picCanvas{*this, "picCanvas", {0, 1}};
  platform::PictureBox picHW{picCanvas[0], "picHW"};

 private:
  platform::TextBox& txtSimul1_ = txtSimul.design(1, picCanvas[1]);

 public:
  // The signal graph inside picCanvas(1): panes 2 (time ruler and clock waveforms), 3 (time label
  // and clock names), 4 (frame of the value pane) holding 0 (the signal waveforms, scrolled) and 5
  // (frame of the name column) holding 1 (the signal names, scrolled); the vertical scroll bar of
  // the signal rows; the row buttons cmdSG (0 dock, 1 show, 2/3 fewer/more signal rows, 4/5
  // fewer/more clock rows, 6 all signal rows, 7 the chosen rows); the navigation strip cmdCmdSG
  // (0 go to the time in txtSimul(1), 1 to 6 the steps -999, -9, -1, +1, +9, +999).
  platform::ControlArray<platform::PictureBox> picGraphSig{
      picCanvas[1], "picGraphSig", {2, 3, 4, 5}};

 private:
  platform::PictureBox& picGraphSig0_ = picGraphSig.design(0, picGraphSig[4]);
  platform::PictureBox& picGraphSig1_ = picGraphSig.design(1, picGraphSig[5]);

 public:
  platform::ScrollBar scrGraphSigV{picCanvas[1], "scrGraphSigV"};
  platform::ControlArray<platform::CommandButton> cmdSG{
      picCanvas[1], "cmdSG", {0, 1, 2, 3, 4, 5, 6, 7}};
  platform::ControlArray<platform::CommandButton> cmdCmdSG{
      picCanvas[1], "cmdCmdSG", {0, 1, 2, 3, 4, 5, 6}};
  // The row labels and ruler marks, loaded by the drawing (element 0 the hidden template).
  platform::ControlArray<platform::Label> lblGSSigName{picGraphSig1_, "lblGSSigName"};
  platform::ControlArray<platform::Line> lineGSSigNameNot{picGraphSig1_, "lineGSSigNameNot"};
  platform::ControlArray<platform::Label> lblGSTimeName{picGraphSig[3], "lblGSTimeName"};
  platform::ControlArray<platform::Shape> shpGSRulerPoint{picGraphSig[2], "shpGSRulerPoint"};
  platform::ControlArray<platform::Label> lblGSRulerPoint{picGraphSig[2], "lblGSRulerPoint"};

  // The simulation message box and the structure-information boxes 0 to 3 over the canvas.
  platform::TextBox TextMsgSimul{picCanvas[0], "TextMsgSimul"};
  platform::ControlArray<platform::TextBox> Text1{picCanvas[0], "Text1"};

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
  // The segment index labels of the developer diagnostics (0 the template); Label5 has no role.
  platform::ControlArray<platform::Label> Label4{picHW, "Label4"};
  platform::Label Label5{picHW, "Label5"};
  // In-place label editing (editor/label_editing.h): the edit box laid over a label on the
  // canvas, and a hidden picture box that measures texts in the label's font.
  platform::PictureBox picEditLabel{picHW, "picEditLabel"};
  platform::TextBox txtEditLabel{picHW, "txtEditLabel"};
  // The component pictures by type code (canvas) and 10000 + type code (palette).
  platform::Frame frmPictureLibrary{*this, "frmPictureLibrary"};
  platform::ControlArray<platform::Image> imgPicLibrary{frmPictureLibrary, "imgPicLibrary"};

  // Library and hierarchy pane: the tab strip, the library tree, the palette and the hierarchy.
  platform::Frame frmLibHier{*this, "frmLibHier"};
  platform::TabStrip tabLibHier{frmLibHier, "tabLibHier"};
  platform::TreeView treeLHLibList{frmLibHier, "treeLHLibList"};
  platform::PictureBox picLHLibList{frmLibHier, "picLHLibList"};
  platform::ControlArray<platform::Image> imgLHLibList{picLHLibList, "imgLHLibList"};
  // The palette's group labels; element 1 is the template.
  platform::ControlArray<platform::Label> lblLHLibList{picLHLibList, "lblLHLibList", {1}};
  platform::ScrollBar scrLHLibListV{picLHLibList, "scrLHLibListV"};
  platform::TreeView treeLHHier{frmLibHier, "treeLHHier"};
  // The node pictures of both trees.
  platform::ImageList imgTreeNodes{frmLibHier, "imgTreeNodes"};

  // Navigation pane: the thumbnail with the frame of the visible part, the object marks, the
  // pointer read-out, and the canvas scroll bars.
  platform::Frame frmNavigation{*this, "frmNavigation"};
  platform::PictureBox picNavCanvas{frmNavigation, "picNavCanvas"};
  platform::Image imgNavScreen{picNavCanvas, "imgNavScreen"};
  platform::ControlArray<platform::Shape> shpNavObject{picNavCanvas, "shpNavObject"};
  platform::Label lblNavXY{picNavCanvas, "lblNavXY"};
  platform::ScrollBar scrNavV{frmNavigation, "scrNavV"};
  platform::ScrollBar scrNavH{frmNavigation, "scrNavH",
                              platform::ScrollBar::Orientation::Horizontal};

  // 0 the developer diagnostics page; 1 holds 2, which holds the simulation settings.
  platform::ControlArray<platform::Frame> frmSimulation{*this, "frmSimulation", {0, 1}};

 private:
  platform::Frame& frmSimulation2_ = frmSimulation.design(2, frmSimulation[1]);

 public:
  // "Refresh Signal Line Color", "Refresh Clock Value Label", "Signal Graph On Demand",
  // "Signal Graph On Clock".
  platform::ControlArray<platform::CheckBox> chkSimulSet{
      frmSimulation2_, "chkSimulSet", {0, 1, 2, 3}};
  // The developer diagnostics page.
  platform::TextBox Text2{frmSimulation[0], "Text2"};
  platform::CommandButton Command6{frmSimulation[0], "Command6"};    // "TEST Obj"
  platform::CommandButton Command4{frmSimulation[0], "Command4"};    // "TEST Line"
  platform::CommandButton Command7{frmSimulation[0], "Command7"};    // "Tp_LineScr.T_Line"
  platform::CommandButton Command10{frmSimulation[0], "Command10"};  // "Clr"
  platform::CommandButton Command9{frmSimulation[0], "Command9"};    // "FunDets"
  platform::CommandButton Command8{frmSimulation[0], "Command8"};    // "---"
  // The tables chosen for the "TEST Obj" dump (editor/diagnostics_dump.h).
  platform::ControlArray<platform::CheckBox> chkPrint{
      frmSimulation[0], "chkPrint", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}};

  // The " Control " frame, disabled for the whole run: its check boxes are fixed settings, all
  // ticked: 0 smoothing of new signal lines, 1 screen ports hidden, 2 screen ports deleted.
  platform::Frame FrameControl{*this, "FrameControl"};
  // The buttons of the bottom rows: 1 on the diagnostics page; 0, 5 and 6 in FrameControl.
  platform::ControlArray<platform::CommandButton> ControlCmdBott{
      frmSimulation[0], "ControlCmdBott", {1}};

 private:
  platform::CommandButton& ControlCmdBott0_ = ControlCmdBott.design(0, FrameControl);
  platform::CommandButton& ControlCmdBott5_ = ControlCmdBott.design(5, FrameControl);
  platform::CommandButton& ControlCmdBott6_ = ControlCmdBott.design(6, FrameControl);

 public:
  platform::ControlArray<platform::TextBox> TextIdxSig{FrameControl, "TextIdxSig", {0, 1, 2}};
  platform::ControlArray<platform::CheckBox> CheckPeglanjeSig{
      FrameControl, "CheckPeglanjeSig", {0, 1, 2}};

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
  // The property pane: the kind chosen, the scrolled rows (names and values), their scroll bar.
  platform::ComboBox cmbMPProp{frmMsgProp, "cmbMPProp"};
  platform::PictureBox picMPPropCanvas{frmMsgProp, "picMPPropCanvas"};
  platform::PictureBox picMPSubProp{picMPPropCanvas, "picMPSubProp"};
  platform::ControlArray<platform::TextBox> txtMPProp{picMPSubProp, "txtMPProp"};
  platform::ControlArray<platform::Label> lblMPProp{picMPSubProp, "lblMPProp"};
  platform::ScrollBar scrMPPropV{frmMsgProp, "scrMPPropV"};
  // Message alert box: one picture per message kind (16, 32, 48, 64) and the message text.
  platform::Frame frmMsgBox{*this, "frmMsgBox"};
  platform::ControlArray<platform::Image> imgMsgBox{frmMsgBox, "imgMsgBox", {0, 1, 2, 3}};
  platform::ControlArray<platform::Label> lblMsgBox{frmMsgBox, "lblMsgBox", {0, 1}};
  // Design notes without a role at run time.
  platform::Label Label1{*this, "Label1"};
  platform::Label Label2{*this, "Label2"};
  platform::Label Label3{*this, "Label3"};
  // The hold timer: one deferred action chosen by globTimerHoldCode.
  platform::Timer TimerHold{*this, "TimerHold"};
  // The file dialog of every file command; keeps its file name between uses.
  platform::CommonDialog CDialog{*this, "CDialog"};

  // -1 while a control of the message, log or property panes has the keyboard focus (the editor
  // keys are off then).
  std::int16_t focusInPane = 0;
  // The snapping of dropped objects and labels: the grid step and the offset added to a snapped
  // object's top.
  platform::Twips gridStep = 0;
  platform::Twips gridTopOffset = 0;
  // -1 while an object picture is being dragged (from the press that starts it to its drop).
  std::int16_t ObjMoveDragOn = 0;
  // -1 while a label is being dragged, and which kind: signal name, signal state, free label.
  std::int16_t mMoveObject_MoveSelLabel = 0;
  std::int16_t mMoveSelLabel_SigName = 0;
  std::int16_t mMoveSelLabel_SigState = 0;
  std::int16_t mMoveSelLabel_GP = 0;

  // Load: the whole set-up of the window, its panes and the shown screen.
  void Form_Load();
  // The font name of the window's text controls; an assignment that fails is skipped.
  void FontInit_frmGE();
  // Unload: stops a running simulation, writes back and clears the shown screen.
  void Form_Unload(int& cancel);
  // Click on a tab of strip element `index`: switches that strip's pane.
  void tabControl_Click(int index);
  // Click on the library pane's tab strip: shows the library tree, the palette or the hierarchy.
  void tabLibHier_Click();
  // The property selector changed: the panel shows the rows of the chosen kind.
  void cmbMPProp_Click();
  // The property scroll bar moved: the rows follow.
  void scrMPPropV_Change();
  // Double-click on a message line: shows the alert box again until the next hold-timer tick.
  void txtMessages_DblClick(int index);
  // The hold timer's tick.
  void TimerHold_Timer();
  // Keys (the window sees them first): editor/keyboard.h, commands/editor_keys.h.
  void Form_KeyDown(int& keyCode, int shift);
  // A mode button: the button pressed, the others released, its mode applied.
  void toolEditorMode_ButtonClick(int buttonIndex);
  // An option of a mode became selected (only by code): applies that mode.
  void optEditorMode_Click(int index);
  // The file toolbar's buttons run the main menu's file items.
  void toolFileMenu_ButtonClick(int buttonIndex);
  // Next Clock (0): one clock of the whole design, the lines recoloured and the time shown.
  // Run (1) and the rest of the simulation strip join with the strip's own commands.
  void cmdSimul_Click(int index);
  void toolSimul_ButtonClick(int buttonIndex);
  void picRunSimul_Click(int index);
  // A double-click on a label of the simulation strip's toolbar (commands/simulation_strip.h).
  void lblToolbar_DblClick(int index);

 private:
  void designEditorModeControls();
  // The file toolbar: a button for every command row that has one (commands/).
  void designFileToolbar();
  void designPanes();
  void designDiagnostics();
  void placeWindow();
  void setMainWindowMenus();
  void placeToolbars();
  void placeCanvas();
  void placeLibraryPane();
  void placeGraphStrip();
  void placeMessagePane();
  void placeNavigationStrip();
  void placeMessageAlertBox();
  void placePropertyPane();
  void placeNavigationContents();
  void setCanvasTemplates();
  void loadPictureLibrary();
  void setEditorModeChangeScreen();
  void takeUIEnabledSnapshot();
  std::string editorCaption() const;
  std::vector<platform::ControlArrayBase*> canvasArrays();
  platform::ControlArrayBase* canvasArray(const std::string& name);
  void fillWindowServices();
  void connectObjectMouse();
  void clearWindowServices();
};

// The program's editor window, created and loaded on first use.
inline platform::FormHandle<FrmGE> frmGE;

}  // namespace kel
