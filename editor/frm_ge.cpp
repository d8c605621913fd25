// The editor window frmGE: design of its toolbars, canvas frame, panes, message pane, logs, tab
// strips, alert box, hold timer and file dialog; the load steps that lay them out; the key,
// file-toolbar, tab, double-click and hold-timer handlers; the unload.
#include "editor/frm_ge.h"

#include "commands/command_table.h"
#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_work.h"
#include "core/window_services.h"
#include "editor/frm_ge_pictures.h"
#include "render/component_pictures.h"
#include "files/project_state.h"
#include "platform/rounding.h"
#include "platform/services.h"
#include "simulation/clock_tick.h"
#include "simulation/defrag_cleanup.h"
#include "simulation/evaluation.h"
#include "simulation/history_ring.h"
#include "simulation/state_transfer.h"

namespace kel {
namespace {

constexpr char kMsgBoxCaption[] = " Message Alert ";
constexpr char kReConfigNotice[] = "ReConfiguration is Stopped. Some values likely are incorrect.";
constexpr platform::Twips kStripHeight = 2450;  // every bottom tab strip
constexpr platform::Twips kMessageLineHeight = 195;
constexpr platform::Twips kTitleAllowance = -240;  // the title bar, unless -nonXPtitle
constexpr platform::Twips kCanvasLeft = 3200;      // CL
constexpr platform::Twips kCanvasTop = 650;        // CT

// Buttons 1 to 15 of the simulation toolbar; an empty tool tip marks a position without a button:
// 6 and 10 hold the room of the Next Clock and Run buttons laid over the toolbar, the others are
// separators.
constexpr const char* kSimulButtons[] = {"Reset Simulation",
                                         "",
                                         "Fast Backward Simulation, First Previous SnapShot",
                                         "Backward Simulation, Previous Clock",
                                         "",
                                         "",
                                         "Fast Forward Simulation, First Next SnapShot",
                                         "",
                                         "Stop Simulation",
                                         "",
                                         "Triggers Dialog Box",
                                         "Signal Graph",
                                         "",
                                         "",
                                         "Go To New 'T='"};
constexpr int kNextClockRoom = 6;
constexpr int kRunRoom = 10;
// The pictures of the simulation toolbar's buttons, by button number (0: none).
constexpr int kSimulPictures[] = {
    0, kPicResetSimulation, 0, kPicFastBackward, kPicBackward,    0, 0, kPicFastForward,
    0, kPicStopSimulation,  0, kPicTriggers,     kPicSignalGraph, 0, 0, kPicGoToTime};
// The alert box's pictures, one per message kind in the order of imgMsgBox.
constexpr int kAlertPictures[] = {kPicMsgCritical, kPicMsgQuestion, kPicMsgWarning,
                                  kPicMsgInformation};

// Tabs of strip element 1, in order: key, caption (the caption without the unread mark).
struct TabDef {
  const char* key;
  const char* caption;
};
constexpr TabDef kPaneTabs[] = {{"Messages", "Messages"},
                                {"SimulationLog", "Simulation Log"},
                                {"EditorLog", "Editor Log"},
                                {"MiscLog", "Misc Log"},
                                {"Properties", "Properties"}};
constexpr int kPropertiesTab = 5;
constexpr std::int16_t kHoldCodeBreakPoint = 4;
constexpr std::int16_t kHoldCodeFileOp = 7;

// A pane laid over a tab strip takes the strip's page area.
void placeOnStrip(platform::Control& pane, const platform::Control& strip) {
  pane.move(strip.left() + 60, strip.top() + 320, strip.width() - 120, strip.height() - 400);
}

}  // namespace

void resetEditorWindowValues() {
  frmGE.unload();
  platform::releaseUnloadedForms();
  globMessagesLines = 0;
  globTimerHoldCode = 0;
  globStopSimulation = 0;
  globSwitch_nonXPtitle = 0;
  globSwitch_ExtraDebug = 0;
  globHierarchyTreeStyle = 0;
  globEditorMode.clear();
}

FrmGE::FrmGE() : platform::Form("frmGE") {
  setCaption(std::string(" ") + kEditorCaption);
  setMdiChild(true);
  setKeyPreview(true);
  frmToolbars[0].setBorderStyle(0);
  registerWindowPictures();
  registerComponentPictures();
  toolFileMenu.setImageList(&imgToolbar[1]);
  // The file toolbar: a button for every command row that has one.
  for (const CommandRow* row : toolbarCommands()) {
    const int image = imgToolbar[1].add(row->picture, row->toolKey);
    const int index = toolFileMenu.addButton(row->toolKey, "", platform::kToolDefault, image);
    toolFileMenu.setButtonToolTip(index, row->toolTip);
  }
  toolSimul.setImageList(&imgToolbar[2]);
  for (const char* tip : kSimulButtons) {
    const int position = toolSimul.buttonCount() + 1;
    const int style = *tip ? platform::kToolDefault
                      : position == kNextClockRoom || position == kRunRoom
                          ? platform::kToolPlaceholder
                          : platform::kToolSeparator;
    const int image = kSimulPictures[position] ? imgToolbar[2].add(kSimulPictures[position]) : 0;
    const int index = toolSimul.addButton("", "", style, image);
    toolSimul.setButtonToolTip(index, tip);
  }
  cmdSimul[0].setCaption("Next Clock");
  cmdSimul[0].setToolTipText("Forward Simulation, Next Clock");
  cmdSimul[1].setCaption("Run");
  cmdSimul[1].setToolTipText("Forward Simulation, Run Simulation");
  picRunSimul[1].setToolTipText("Stop Simulation");
  picRunSimul[1].setVisible(false);
  lblToolbar[0].setCaption("Editor Mode");
  lblToolbar[1].setCaption("...");
  lblToolbar[2].setCaption("T=");
  lblToolbar[3].setCaption(kReConfigNotice);
  lblToolbar[3].setForeColor(platform::rgb(255, 0, 0));
  lblToolbar[3].setFont(platform::Font{"Arial", 12, true, false, false});
  lblToolbar[3].setAutoSize(true);
  lblToolbar[3].setVisible(false);
  frmLibHier.setCaption(" Library / Hierarchy ");
  frmSimulation[0].setVisible(false);
  picHW.setAutoRedraw(true);
  picHW.setBackColor(platform::kWindowBackground);
  tabControl[0].move(0, 0, 7000, kStripHeight);
  for (platform::TextBox* log : {&txtLogSimul, &txtLogEdit, &txtLogMisc}) {
    log->setMultiLine(true);
    log->setScrollBars(platform::kScrollBoth);
    log->setLocked(true);
  }
  txtMessages[0].setLocked(true);
  frmMsgBox.setCaption(kMsgBoxCaption);
  frmMsgBox.setVisible(false);
  lblMsgBox[0].setCaption("---");
  lblMsgBox[1].setVisible(false);
  for (int kind = 0; kind <= 3; ++kind) imgMsgBox[kind].setPicture(kAlertPictures[kind]);
  TimerHold.setTimerEnabled(false);

  loadEvent.connect([this] { Form_Load(); });
  keyDown.connect([this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); });
  toolFileMenu.buttonClick.connect([this](int button) { toolFileMenu_ButtonClick(button); });
  unloadEvent.connect([this](int& cancel) { Form_Unload(cancel); });
  tabControl.click.connect([this](int index) { tabControl_Click(index); });
  txtMessages.dblClick.connect([this](int index) { txtMessages_DblClick(index); });
  TimerHold.timer.connect([this] { TimerHold_Timer(); });
}

FrmGE::~FrmGE() {
  if (windowServices().messagePane.txtMessages == &txtMessages) clearWindowServices();
}

void FrmGE::Form_Load() {
  try {
    globProgramMode = "Edit";
    placeWindow();
    setMainWindowMenus();
    placeToolbars();
    placeCanvasAndPanes();
    placeMessagePane();
    fillWindowServices();
    Tp_LineScr_Clear();
    Tp_SpSMC_Clear();
    globEditorMode = "ChangeScreen";
    lblToolbar[0].setCaption(globEditorMode);
  } catch (...) {
    MsgCriticalCaught("Form_Load[frmGE]", "[1]", "END");
  }
}

// Step 2 of the set-up: the window fills the main window's client area, shortened for the title
// bar unless -nonXPtitle was given.
void FrmGE::placeWindow() {
  const platform::Twips titleAllowance = globSwitch_nonXPtitle == -1 ? 0 : kTitleAllowance;
  platform::Services& desk = platform::services();
  move(0, 0, desk.screenWidth() - 80, desk.screenHeight() - 650 - 400 + titleAllowance);
}

// The main window's pop-up menus are hidden and disabled; the hierarchy style is checked.
void FrmGE::setMainWindowMenus() {
  windowServices().mainWindow.prepareEditorMenus(globHierarchyTreeStyle);
}

// The toolbar strip and its four frames with their controls.
void FrmGE::placeToolbars() {
  const platform::Twips canvasWidth = width() - kCanvasLeft - 175;
  frmToolbars[0].move(0, 0, kCanvasLeft + canvasWidth, 600);
  frmToolbars[1].move(0, 0, 3180, 580);
  toolFileMenu.move(100, 150, 3050, 390);
  frmToolbars[2].move(3400, 0, 3470, 580);
  lblToolbar[0].move(2140, 250, 1200, 195);
  frmToolbars[3].move(7100, 0, 8010, 580);
  toolSimul.move(100, 150, 5470, 390);
  cmdSimul[0].move(1500, 180, 815, 325);
  cmdSimul[1].move(3240, 180, 815, 325);
  cmdSimul[0].zOrder(0);
  cmdSimul[1].zOrder(0);
  picRunSimul[1].move(cmdSimul[1].left(), cmdSimul[1].top(), cmdSimul[1].width() + 10,
                      cmdSimul[1].height() + 20);
  lblToolbar[2].move(5700, 240, 225, 195);
  lblToolbar[1].move(5940, 240, 1200, 195);
  lblToolbar[3].move(120, 160, frmToolbars[3].width() - 120 - 60, 360);
  for (int label = 1; label <= 3; ++label) lblToolbar[label].zOrder(0);
  const platform::Twips fillerWidth = kCanvasLeft + canvasWidth - 15380;
  frmToolbars[4].move(15380, 0, fillerWidth > 0 ? fillerWidth : 0, 580);
  frmToolbars[4].setVisible(fillerWidth > 0);
}

// The canvas frame and canvas, the library pane, the signal-graph strip and the navigation strip.
void FrmGE::placeCanvasAndPanes() {
  const platform::Twips canvasWidth = width() - kCanvasLeft - 175;
  const platform::Twips canvasHeight = height() - 3000 - 550;
  picCanvas[0].move(kCanvasLeft, kCanvasTop, canvasWidth, canvasHeight);
  picHW.move(0, 0, kCanvasWidth, kCanvasHeight);
  frmLibHier.move(0, frmToolbars[0].height() + 40, kCanvasLeft - 25,
                  kCanvasTop + canvasHeight - 640);

  platform::TabStrip& graphStrip = tabControl[0];
  graphStrip.move(kCanvasLeft + 15, kCanvasTop + canvasHeight + 50, canvasWidth / 2 - 60,
                  kStripHeight);
  placeOnStrip(frmSimulation[0], graphStrip);
  frmSimulation[0].setVisible(false);
  placeOnStrip(picCanvas[1], graphStrip);
  graphStrip.clearTabs();
  graphStrip.addTab("keySignalGraph", "Signal Graph");
  if (globSwitch_ExtraDebug == -1) graphStrip.addTab("keySimulation", "Simulation");
  picCanvas[1].setVisible(true);

  platform::TabStrip& navigationStrip = tabControl.load(2);
  navigationStrip.move(frmLibHier.left(), graphStrip.top(), frmLibHier.width(),
                       graphStrip.height());
  navigationStrip.setVisible(true);
  navigationStrip.zOrder(0);
  placeOnStrip(frmNavigation, navigationStrip);
  frmNavigation.zOrder(0);
  navigationStrip.clearTabs();
  navigationStrip.addTab("Navigation", "Navigation");
}

void FrmGE::placeMessagePane() {
  // The strip and the frames over it.
  const platform::TabStrip& firstStrip = tabControl[0];
  platform::TabStrip& strip = tabControl.load(1);
  strip.move(firstStrip.left() + firstStrip.width() + 60, firstStrip.top());
  strip.setVisible(true);
  strip.zOrder(0);
  placeOnStrip(frmMsgProp, strip);
  placeOnStrip(frmMessages, strip);
  frmMsgProp.zOrder(0);
  frmMessages.zOrder(1);
  txtMessages[0].move(60, 140, frmMsgProp.width() - 90, frmMsgProp.height() - 160);
  for (platform::TextBox* log : {&txtLogSimul, &txtLogEdit, &txtLogMisc}) {
    log->move(30, 120, frmMsgProp.width() - 60, frmMsgProp.height() - 140);
  }
  for (platform::TextBox* box : {&txtMessages[0], &txtLogSimul, &txtLogEdit, &txtLogMisc}) {
    box->setText("");
    box->zOrder(1);
  }
  frmMsgBox.move(frmMsgProp.left(), frmMsgProp.top() + 50, frmMsgProp.width(),
                 frmMsgProp.height() - 50);
  frmMsgBox.setVisible(false);
  frmMsgBox.zOrder(1);

  // The message lines.
  const platform::TextBox& pane = txtMessages[0];
  globMessagesLines = static_cast<std::int16_t>(intFloor(pane.height() / kMessageLineHeight));
  globLogSimul.clear();
  globLogEdit.clear();
  for (int row = 1; row <= globMessagesLines; ++row) {
    platform::TextBox& line = txtMessages.load(row);
    line.move(pane.left() + 10, pane.top() + 25 + (row - 1) * kMessageLineHeight, pane.width() - 20,
              kMessageLineHeight);
    line.setBorderStyle(0);
    line.setLocked(true);
    line.setVisible(true);
    line.zOrder(0);
  }

  // The tabs; the message pane is shown first.
  strip.clearTabs();
  for (const TabDef& tab : kPaneTabs) strip.addTab(tab.key, tab.caption);
  tabControl_Click(1);

  // The alert box's pictures and text.
  for (int kind = 0; kind <= 3; ++kind) {
    imgMsgBox[kind].move(240, 480);
    imgMsgBox[kind].setVisible(true);
  }
  const platform::Twips pictureWidth = imgMsgBox[0].width();
  lblMsgBox[0].move(pictureWidth + 480, 320, frmMsgBox.width() - pictureWidth - 600,
                    frmMsgBox.height() - 430);
  lblMsgBox[0].setVisible(true);
}

// The editor window's slices of the window services: its message pane, the simulation strip's
// clock label and the signal graph's restore. Cleared again when the window goes.
void FrmGE::fillWindowServices() {
  WindowServices& services = windowServices();
  MessagePaneSlice& pane = services.messagePane;
  pane.txtMessages = &txtMessages;
  pane.messagesLines = &globMessagesLines;
  pane.txtLogSimul = &txtLogSimul;
  pane.txtLogEdit = &txtLogEdit;
  pane.txtLogMisc = &txtLogMisc;
  pane.tabStrip = &tabControl[1];
  pane.frmMsgBox = &frmMsgBox;
  pane.lblMsgBox = &lblMsgBox;
  pane.imgMsgBox = &imgMsgBox;
  pane.TimerHold = &TimerHold;
  pane.timerHoldCode = &globTimerHoldCode;
  // The simulation time on the clock-value label lblToolbar(1): the time, and "/" with the
  // latest time while an earlier snapshot is shown.
  services.canvas.showClockLabel = [this] {
    std::string text = std::to_string(SysClock_NumOfClk);
    if (globBrowsingSnapshots == -1) text += "/" + std::to_string(globTclkLatest);
    lblToolbar[1].setCaption(text);
  };
  services.signalGraph.restore = [] { Taster_SignalGraph_Clear("RESTORE_SG", ""); };
}

void FrmGE::clearWindowServices() {
  WindowServices& services = windowServices();
  services.messagePane = {};
  services.canvas = {};
  services.hierarchyTree = {};
  services.propertyPanel = {};
  services.signalGraph = {};
}

void FrmGE::Form_Unload(int&) {
  try {
    globStopSimulation = -1;
    windowServices().canvas.clearScreen(Screen_ID_show);
    clearWindowServices();
  } catch (...) {
    MsgCriticalCaught("Form_Unload[frmGE]", "[1]", "END");
  }
}

void FrmGE::Form_KeyDown(int& keyCode, int) {
  try {
    if (const CommandRow* command = commandByKeyCode(keyCode)) runCommand(command->id);
  } catch (...) {
    MsgCriticalCaught("Form_KeyDown[frmGE]", "[1]", "END");
  }
}

void FrmGE::toolFileMenu_ButtonClick(int buttonIndex) {
  try {
    const std::string key = toolFileMenu.button(buttonIndex).key;
    if (const CommandRow* command = commandByToolKey(key)) runCommand(command->id);
  } catch (...) {
    MsgCriticalCaught("toolFileMenu_ButtonClick[frmGE]", "[1]", "END");
  }
}

void FrmGE::tabControl_Click(int index) {
  try {
    if (index != 1) return;  // the other strips' panes join with their subsystems
    platform::TabStrip& strip = tabControl[1];
    const int tab = strip.selectedIndex();
    for (platform::Frame* frame : {&frmMsgProp, &frmMessages}) {
      frame->setVisible(false);
      frame->setEnabled(false);
    }
    if (tab >= 1 && tab <= 4) {
      frmMessages.setVisible(true);
      frmMessages.setEnabled(true);
      frmMessages.zOrder(0);
      std::vector<platform::TextBox*> boxes;
      for (int row = 0; row <= globMessagesLines; ++row) boxes.push_back(&txtMessages[row]);
      for (platform::TextBox* log : {&txtLogSimul, &txtLogEdit, &txtLogMisc}) boxes.push_back(log);
      for (platform::TextBox* box : boxes) {
        box->setVisible(false);
        box->setEnabled(false);
      }
      std::vector<platform::TextBox*> shown;
      if (tab == 1) shown.assign(boxes.begin(), boxes.begin() + globMessagesLines + 1);
      if (tab == 2) shown = {&txtLogSimul};
      if (tab == 3) shown = {&txtLogEdit};
      if (tab == 4) shown = {&txtLogMisc};
      for (platform::TextBox* box : shown) {
        box->setVisible(true);
        box->setEnabled(true);
        box->setLocked(true);
        box->zOrder(0);
      }
      const TabDef& def = kPaneTabs[tab - 1];
      strip.setTabCaption(strip.tabIndex(def.key), def.caption);
    } else if (tab == kPropertiesTab) {
      frmMsgProp.setVisible(true);
      frmMsgProp.setEnabled(true);
      frmMsgProp.zOrder(0);
    }
  } catch (...) {
    MsgCriticalCaught("tabControl_Click[frmGE]", "[1]", "END");
  }
}

void FrmGE::txtMessages_DblClick(int) {
  frmMsgBox.setVisible(true);
  frmMsgBox.zOrder(0);
}

void FrmGE::TimerHold_Timer() {
  std::string step = "[6]";
  try {
    frmMsgBox.setVisible(false);
    step = "[7]";
    if (globTimerHoldCode == kHoldCodeFileOp) setEnabled(true);
    if (globTimerHoldCode != kHoldCodeBreakPoint) TimerHold.setTimerEnabled(false);
  } catch (...) {
    MsgCriticalCaught("timerHold_Timer[frmGE]", step, "END");
  }
}

}  // namespace kel
