// The editor window frmGE: design of its toolbars, canvas frame, panes, message pane, logs, tab
// strips, alert box, hold timer and file dialog; the load steps that lay them out; the key,
// file-toolbar, tab, double-click and hold-timer handlers; the unload.
#include "editor/frm_ge.h"

#include <initializer_list>
#include <utility>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_library.h"
#include "core/tables_work.h"
#include "core/window_services.h"
#include "editor/bottom_panes.h"
#include "editor/canvas_labels.h"
#include "editor/canvas_mouse.h"
#include "editor/diagnostics_dump.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge_pictures.h"
#include "editor/hold_timer.h"
#include "editor/keyboard.h"
#include "editor/label_editing.h"
#include "editor/library_palette.h"
#include "editor/module_resize.h"
#include "editor/navigation_pane.h"
#include "editor/object_drag.h"
#include "editor/object_mouse.h"
#include "editor/screen_navigation.h"
#include "editor/signal_graph_wiring.h"
#include "editor/simulation_toolbar.h"
#include "editor/time_boxes.h"
#include "files/project_state.h"
#include "platform/rounding.h"
#include "platform/services.h"
#include "render/component_pictures.h"
#include "render/hierarchy_tree.h"
#include "render/library_tree.h"
#include "render/line_colours.h"
#include "render/module_path.h"
#include "render/property_panel.h"
#include "render/render_values.h"
#include "render/rulers.h"
#include "render/screen_repaint.h"
#include "render/screen_restore.h"
#include "render/selection.h"
#include "render/selection_frames.h"
#include "signals/label_bounds.h"
#include "signals/line_compaction.h"
#include "signals/screen_teardown.h"
#include "signals/width_propagation.h"
#include "simulation/clock_tick.h"
#include "simulation/defrag_cleanup.h"
#include "simulation/evaluation.h"
#include "simulation/history_ring.h"
#include "simulation/preparation.h"
#include "simulation/run_control.h"
#include "simulation/signal_graph_values.h"
#include "simulation/state_transfer.h"
#include "simview/signal_graph_drawing.h"
#include "simview/signal_graph_layout.h"
#include "simview/signal_graph_navigation.h"
#include "simview/simulation_clock.h"

namespace kel {
namespace {

constexpr char kMsgBoxCaption[] = " Message Alert ";
constexpr char kReConfigNotice[] = "ReConfiguration is Stopped. Some values likely are incorrect.";
constexpr platform::Twips kStripHeight = 2450;  // every bottom tab strip
constexpr platform::Twips kMessageLineHeight = 195;
constexpr platform::Twips kTitleAllowance = -240;  // the title bar, unless -nonXPtitle
constexpr platform::Twips kCanvasLeft = 3200;      // CL
constexpr platform::Twips kCanvasTop = 650;        // CT

constexpr int kNextClockRoom = 6;
constexpr int kRunRoom = 10;
// The pictures of the simulation toolbar's buttons, by button number (0: none).
constexpr int kSimulPictures[] = {
    0, kPicResetSimulation, 0, kPicFastBackward, kPicBackward,    0, 0, kPicFastForward,
    0, kPicStopSimulation,  0, kPicTriggers,     kPicSignalGraph, 0, 0, kPicGoToTime};
// The alert box's pictures, one per message kind in the order of imgMsgBox.
constexpr int kAlertPictures[] = {kPicMsgCritical, kPicMsgQuestion, kPicMsgWarning,
                                  kPicMsgInformation};

// Tabs of the library and hierarchy pane.
using TabDef = BottomTab;
constexpr TabDef kLibHierTabs[] = {
    {"Stablo", "L.Tree"}, {"KombISeqKola", "L.Images"}, {"HierarchyStablo", "H.Hierarchy"}};

constexpr platform::Twips kModeFrameLeft = 3400;
constexpr platform::Twips kModeFrameWidth = 3470;
constexpr platform::Twips kModeToolbarWidth = 1960;
// The main window's top menus whose Enabled states the UI snapshot keeps, in its order.
constexpr const char* kTopMenus[] = {"mnu_File",       "mnu_Edit",   "mnu_View", "mnu_Project",
                                     "mnu_Simulation", "mnu_Window", "mnu_Help"};

// The font name the set-up gives the window's text controls.
constexpr char kFontName[] = "MS Sans Serif";
// Template sizes (twips): the knee marker and the open-mode mark.
constexpr platform::Twips kKneeMarkerSize = 120;
constexpr platform::Twips kOpenModeMarkWidth = 320;
constexpr platform::Twips kOpenModeMarkHeight = 60;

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
  resetHoldTimerValues();
  resetModuleResizeValues();
  resetLabelBoundsValues();
  globStopSimulation = 0;
  globSwitch_nonXPtitle = 0;
  globSwitch_ExtraDebug = 0;
  globHierarchyTreeStyle = 0;
  globEditorMode.clear();
  globEditorLoading = 0;
  globPrevSelObjImageIDX = 0;
  globNextLabSigTip = 0;
  globUIEnabledSnapshot = {};
}

FrmGE::FrmGE() : platform::Form("frmGE") {
  // A fixed child window of the main window: the user can neither close, minimise, maximise
  // nor move it.
  setCaption(std::string(" ") + kEditorCaption);
  setMdiChild(true);
  setBorderStyle(platform::kFormFixedSingle);
  setControlBox(false);
  setMinButton(false);
  setMaxButton(false);
  setMovable(false);
  setKeyPreview(true);
  frmToolbars[0].setBorderStyle(0);
  registerWindowPictures();
  registerComponentPictures();
  fillTreeNodeImages(imgTreeNodes);
  treeLHLibList.setImageList(&imgTreeNodes);
  treeLHHier.setImageList(&imgTreeNodes);
  toolFileMenu.setImageList(&imgToolbar[1]);
  designFileToolbar();
  designEditorModeControls();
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
  picRunSimul[1].setPicture(kPicRunStop);
  picRunSimul[1].setVisible(false);
  lblToolbar[0].setCaption("Editor Mode");
  lblToolbar[1].setCaption("...");
  lblToolbar[2].setCaption("T=");
  lblToolbar[3].setCaption(kReConfigNotice);
  lblToolbar[3].setForeColor(platform::rgb(255, 0, 0));
  lblToolbar[3].setFont(platform::Font{"Arial", 12, true, false, false});
  lblToolbar[3].setAutoSize(true);
  lblToolbar[3].setVisible(false);
  txtSimul[0].setVisible(false);
  Command1.setCaption("Test");
  Command1.move(120, 150, 855, 285);
  Command1.setVisible(false);
  frmLibHier.setCaption(" Library / Hierarchy ");
  picHW.setAutoRedraw(true);
  // The canvas labels size themselves to their text and let the drawing show through.
  const std::pair<platform::ControlArray<platform::Label>*, platform::Rgb> canvasLabels[] = {
      {&lblSigName, platform::rgb(0, 0, 128)},
      {&lblSigState, platform::rgb(128, 0, 64)},
      {&lblGP, platform::kBlack}};
  for (const auto& [labels, colour] : canvasLabels) {
    platform::Label& templ = (*labels)[0];
    templ.setAutoSize(true);
    templ.setBackStyle(0);
    templ.setForeColor(colour);
    templ.setVisible(false);
  }
  picHW.setAppearance(1);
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
  designPanes();
  designDiagnostics();
  SignalGraph_Design(*this);
  for (platform::Label* note : {&Label1, &Label2, &Label3}) note->setVisible(false);

  loadEvent.connect([this] { Form_Load(); });
  treeLHLibList.nodeClick.connect([](const std::string& key) { treeLHLibList_NodeClick(key); });
  keyDown.connect([this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); });
  toolFileMenu.buttonClick.connect([this](int button) { toolFileMenu_ButtonClick(button); });
  cmdSimul.click.connect([this](int index) { cmdSimul_Click(index); });
  picRunSimul.click.connect([this](int index) { picRunSimul_Click(index); });
  toolSimul.buttonClick.connect([this](int button) { toolSimul_ButtonClick(button); });
  lblToolbar.dblClick.connect([this](int index) { lblToolbar_DblClick(index); });
  unloadEvent.connect([this](int& cancel) { Form_Unload(cancel); });
  tabControl.click.connect([this](int index) { tabControl_Click(index); });
  tabLibHier.click.connect([this] { tabLibHier_Click(); });
  cmbMPProp.click.connect([this] { cmbMPProp_Click(); });
  scrMPPropV.change.connect([this] { scrMPPropV_Change(); });
  txtMessages.dblClick.connect([this](int index) { txtMessages_DblClick(index); });
  TimerHold.timer.connect([this] { TimerHold_Timer(); });
  toolEditorMode.buttonClick.connect([this](int button) { toolEditorMode_ButtonClick(button); });
  optEditorMode.click.connect([this](int index) { optEditorMode_Click(index); });
  connectLibraryPalette(*this);
  connectNavigationPane(*this);
  connectCanvasMouse(*this);
  connectKeyboardAndFocus(*this);
  connectTimeBoxes(*this);
  connectSignalGraphNavigation(*this);
  txtEditLabel.gotFocus.connect(txtEditLabel_GotFocus);
  txtEditLabel.change.connect(txtEditLabel_Change);
  txtEditLabel.keyPress.connect(txtEditLabel_KeyPress);
  txtEditLabel.keyDown.connect(txtEditLabel_KeyDown);
  txtEditLabel.lostFocus.connect(txtEditLabel_LostFocus);
  imgObject.dragDrop.connect([](int index, platform::Control& source, platform::Twips x,
                                platform::Twips y) { imgObject_DragDrop(index, source, x, y); });
  picHW.dragDrop.connect([](platform::Control& source, platform::Twips x, platform::Twips y) {
    picHW_DragDrop(source, x, y);
  });
  connectObjectMouse();
  lblGP.mouseDown.connect(lblGP_MouseDown);
  lblSigName.mouseDown.connect(lblSigName_MouseDown);
  lblSigState.mouseDown.connect(lblSigState_MouseDown);
  lblGP.mouseMove.connect(lblGP_MouseMove);
  lblSigName.mouseMove.connect(lblSigName_MouseMove);
  lblSigState.mouseMove.connect(lblSigState_MouseMove);
  lblGP.click.connect(lblGP_Click);
  lblSigName.click.connect(lblSigName_Click);
  lblSigState.click.connect(lblSigState_Click);
  lblGP.dragDrop.connect(lblGP_DragDrop);
  lblSigName.dragDrop.connect(lblSigName_DragDrop);
  lblSigState.dragDrop.connect(lblSigState_DragDrop);
  lblSigState.dblClick.connect(lblSigState_DblClick);
}

FrmGE::~FrmGE() {
  if (windowServices().messagePane.txtMessages == &txtMessages) clearWindowServices();
}

// The editor-mode toolbar (button index = mode number) and its hidden option buttons.
void FrmGE::designEditorModeControls() {
  toolEditorMode.setImageList(&imgToolbar[0]);
  int next = 1;
  for (const EditorModeRow& mode : editorModeTable()) {
    if (mode.picture == 0) continue;
    const int number = static_cast<int>(mode.mode);
    // A position without a mode holds no button and takes no room.
    for (; next < number; ++next) toolEditorMode.addButton("", "", platform::kToolPlaceholder);
    const int image = imgToolbar[0].add(mode.picture, mode.word);
    toolEditorMode.addButton(mode.word, "", platform::kToolDefault, image);
    toolEditorMode.setButtonToolTip(number, mode.toolTip);
    ++next;
  }
  // Every mode has a hidden option button; those the user cannot choose are disabled.
  for (const EditorModeRow& mode : editorModeTable()) {
    platform::OptionButton& button = optEditorMode[static_cast<int>(mode.mode)];
    button.setCaption(mode.optionCaption);
    button.setEnabled(mode.offered);
    button.setVisible(false);
    button.move(100, 150, 1800, 255);
  }
}

// Design properties of the panes and templates that the set-up places or leaves in place.
void FrmGE::designPanes() {
  // Over the canvas frame: the simulation message box and the structure-information boxes.
  TextMsgSimul.setMultiLine(true);
  TextMsgSimul.setScrollBars(platform::kScrollBoth);
  TextMsgSimul.setVisible(false);
  Text1[0].setMultiLine(true);
  Text1[0].setScrollBars(platform::kScrollBoth);
  Text1[0].setText("TextInfoStructureData\r\n");
  Text1[0].move(100, 3820, 5950, 3725);
  Text1[0].setVisible(false);

  // On the canvas: the hidden templates, selection shapes, diagnostics labels and the in-place
  // label editor.
  for (platform::ControlArrayBase* array : canvasArrays()) array->element(0).setVisible(false);
  shpGrpObjSelect.setBorderColor(platform::rgb(255, 0, 0));
  shpGrpObjSelect.setBorderStyle(platform::kBorderDot);
  shpGrpObjSelect.setVisible(false);
  shpSelectObject.setVisible(false);
  shpCircle.setShape(platform::kShapeCircle);
  shpCircle.setBorderColor(platform::rgb(255, 0, 0));
  shpCircle.setVisible(false);
  designRulerTemplates(*this);
  Label4[0].setAutoSize(true);
  Label4[0].move(240, 3360, 480, 195);
  Label4[0].setVisible(false);
  Label5.setVisible(false);
  picEditLabel.setBorderStyle(0);
  picEditLabel.setVisible(false);
  txtEditLabel.setBorderStyle(0);
  txtEditLabel.setText("txtEditLabel");
  txtEditLabel.setVisible(false);
  frmPictureLibrary.setCaption(" Picture Library  ");
  frmPictureLibrary.setVisible(false);

  // The library and hierarchy pane.
  picLHLibList.setBackColor(platform::kWindowBackground);
  picLHLibList.setBorderStyle(1);
  picLHLibList.setVisible(false);
  imgLHLibList[0].setVisible(false);
  platform::Label& group = lblLHLibList[1];
  group.setFont(platform::Font{"Arial", 8.25, false, false, true});
  group.setForeColor(platform::rgb(64, 64, 64));
  group.setBackStyle(0);
  group.setAutoSize(true);
  group.setVisible(false);
  scrLHLibListV.setMax(400);
  scrLHLibListV.setLargeChange(2);
  treeLHHier.setVisible(false);

  // The navigation pane.
  imgNavScreen.setBorderStyle(1);
  // The mini-map's object rectangles: white filled.
  shpNavObject[0].setFillStyle(platform::kFillSolid);
  shpNavObject[0].setFillColor(platform::kWhite);
  shpNavObject[0].setVisible(false);
  lblNavXY.setCaption("(0,0)");
  lblNavXY.setBackStyle(0);
  for (platform::ScrollBar* bar : {&scrNavV, &scrNavH}) {
    bar->setMax(300);
    bar->setSmallChange(100);
    bar->setLargeChange(150);
  }

  // The property pane.
  cmbMPProp.setStyle(2);
  cmbMPProp.move(1590, 120, 3000, 315);
  picMPPropCanvas.setBorderStyle(1);
  picMPSubProp.setBorderStyle(0);
  txtMPProp[0].setLocked(true);
  txtMPProp[0].setBorderStyle(0);
  txtMPProp[0].setHeight(225);  // one row of the property panel
  txtMPProp[0].setVisible(false);
  lblMPProp[0].setVisible(false);
  scrMPPropV.setMax(400);
  scrMPPropV.setSmallChange(100);
  scrMPPropV.setLargeChange(100);

  // The simulation settings (frames 1 and 2), kept hidden.
  frmSimulation[1].setVisible(false);
  frmSimulation[1].move(0, 0, 3000, 1500);
  frmSimulation[2].move(60, 60, 2880, 1380);
  constexpr const char* kSimulSettings[] = {"Refresh Signal Line Color",
                                            "Refresh Clock Value Label", "Signal Graph On Demand",
                                            "Signal Graph On Clock"};
  for (int setting = 0; setting <= 3; ++setting) {
    platform::CheckBox& box = chkSimulSet[setting];
    box.setCaption(kSimulSettings[setting]);
    box.move(120, 240 + setting * 270, 2640, 255);
    box.setValue(setting == 1 || setting == 3 ? 1 : 0);
  }

  // The " Control " frame: disabled, its three settings ticked.
  FrameControl.setCaption(" Control ");
  FrameControl.move(0, 0, 2895, 1935);
  FrameControl.setEnabled(false);
  ControlCmdBott[0].setCaption("MainScr");
  ControlCmdBott[0].move(120, 240, 855, 285);
  ControlCmdBott[5].setCaption("InEx");
  ControlCmdBott[5].move(1020, 240, 855, 285);
  ControlCmdBott[5].setVisible(false);
  ControlCmdBott[6].setCaption("Fill.Memory");
  ControlCmdBott[6].move(1920, 240, 855, 285);
  for (int box = 0; box <= 2; ++box) TextIdxSig[box].move(120 + box * 900, 600, 855, 285);
  constexpr const char* kFixedSettings[] = {"Peglanje signala", "Hide 'ScreenPort'",
                                            "DEL ScreenPorts"};
  for (int setting = 0; setting <= 2; ++setting) {
    platform::CheckBox& box = CheckPeglanjeSig[setting];
    box.setCaption(kFixedSettings[setting]);
    box.move(120, 960 + setting * 300, 2655, 255);
    box.setValue(1);
  }
}

// The developer diagnostics page (frmSimulation(0)), shown only through its "Simulation" tab.
void FrmGE::designDiagnostics() {
  platform::Frame& page = frmSimulation[0];
  page.setBorderStyle(0);
  page.move(0, 0, 8535, 1935);
  page.setVisible(false);
  Text2.setMultiLine(true);
  Text2.setScrollBars(platform::kScrollBoth);
  Text2.move(120, 240, 2295, 1215);
  struct Button {
    platform::CommandButton* button;
    const char* caption;
    platform::Twips left, top, width;
  };
  for (const Button& b :
       {Button{&Command6, "TEST Obj", 2520, 240, 975},
        Button{&Command4, "TEST Line", 2520, 1140, 975},
        Button{&ControlCmdBott[1], "---", 0, 1560, 1335},
        Button{&Command7, "Tp_LineScr.T_Line", 1440, 1560, 1575},
        Button{&Command10, "Clr", 3000, 1560, 375}, Button{&Command9, "FunDets", 3480, 1560, 735},
        Button{&Command8, "---", 4320, 1560, 975}}) {
    b.button->setCaption(b.caption);
    b.button->move(b.left, b.top, b.width, 285);
  }
  designDumpChoices(*this);
  Command4.click.connect([this] { Command4_Click(*this); });
  Command6.click.connect([this] { Command6_Click(*this); });
  Command9.click.connect([this] { Command9_Click(*this); });
  Command7.click.connect([this] { Command7_Click(*this); });
  Command10.click.connect([this] { Command10_Click(*this); });
  Command8.click.connect([] { Command8_Click(); });
  ControlCmdBott.click.connect([](int) { ControlCmdBott_Click(); });
  Text1.dblClick.connect([this](int index) { Text1_DblClick(*this, index); });
}

void FrmGE::connectObjectMouse() {
  using platform::Twips;
  imgObject.mouseDown.connect([](int i, int button, int shift, Twips x, Twips y) {
    imgObject_MouseDown(static_cast<std::int16_t>(i), button, shift, x, y);
  });
  imgObject.mouseMove.connect([](int i, int button, int shift, Twips x, Twips y) {
    imgObject_MouseMove(static_cast<std::int16_t>(i), button, shift, x, y);
  });
  imgObject.mouseUp.connect([](int i, int button, int shift, Twips x, Twips y) {
    imgObject_MouseUp(static_cast<std::int16_t>(i), button, shift, x, y);
  });
  imgObject.click.connect([](int i) { imgObject_Click(static_cast<std::int16_t>(i)); });
  imgObject.dblClick.connect([](int i) { imgObject_DblClick(static_cast<std::int16_t>(i)); });
  for (const char* kind : {"lblObject", "lblSpSMConn"}) {
    const std::string k = kind;
    auto& labels = k == "lblObject" ? lblObject : lblSpSMConn;
    labels.mouseDown.connect([k](int i, int button, int shift, Twips x, Twips y) {
      objectLabel_MouseDown(k, static_cast<std::int16_t>(i), button, shift, x, y);
    });
    labels.mouseMove.connect([k](int i, int button, int shift, Twips x, Twips y) {
      objectLabel_MouseMove(k, static_cast<std::int16_t>(i), button, shift, x, y);
    });
    labels.mouseUp.connect([k](int i, int button, int shift, Twips x, Twips y) {
      objectLabel_MouseUp(k, static_cast<std::int16_t>(i), button, shift, x, y);
    });
    labels.click.connect([k](int i) { objectLabel_Click(k, static_cast<std::int16_t>(i)); });
    labels.dblClick.connect([k](int i) { objectLabel_DblClick(k, static_cast<std::int16_t>(i)); });
    labels.dragDrop.connect([k](int i, platform::Control&, Twips x, Twips y) {
      objectLabel_DragDrop(k, static_cast<std::int16_t>(i), x, y);
    });
  }
}

void FrmGE::Form_Load() {
  const auto onFailure = [&] { globEditorLoading = 0; };
  guarded("Form_Load[frmGE]", "[1]", onFailure, [&] {
    // The window, its keys and the structure-information boxes.
    globEditorLoading = -1;
    globProgramMode = "Edit";
    placeWindow();
    setKeyPreview(true);
    for (int box = 1; box <= 3; ++box) Text1.load(box).zOrder(0);
    Sub_lblPozicija00();
    globPrevSelObjImageIDX = -1;
    shpEdgeObjSelect[0].setBorderWidth(1);
    shpEdgeObjSelect[0].move(shpEdgeObjSelect[0].left(), shpEdgeObjSelect[0].top(), 120, 120);
    shpEdgeObjSelect[0].setVisible(false);
    FontInit_frmGE();
    setMainWindowMenus();

    // The panes.
    placeCanvas();
    placeToolbars();
    placeLibraryPane();
    placeGraphStrip();
    placeMessagePane();
    fillWindowServices();
    SignalGraph_Load(*this);
    placeNavigationStrip();
    placeMessageAlertBox();
    placePropertyPane();
    const platform::Twips listWidth = picLHLibList.width();
    const platform::Twips listHeight = picLHLibList.height();
    scrLHLibListV.setWidth(255);
    scrLHLibListV.move(listWidth - 255 - 40, 0, 255, listHeight - 60);
    scrLHLibListV.setMax(400);
    setCanvasTemplates();
    FrameControl.move(frmMsgProp.left() - FrameControl.width() - 105, frmMsgProp.top());
    // Covered by the signal-graph strip: its settings are read, the frame is never used.
    FrameControl.zOrder(1);

    tabLibHier.clearTabs();
    for (const TabDef& tab : kLibHierTabs) tabLibHier.addTab(tab.key, tab.caption);
    tabLibHier_Click();
    imgLHLibList[0].setTop(120);
    imgLHLibList[0].move(120, 240);
    treeLHHier.setLabelEdit(1);
    treeLHHier.move(120, 600, treeLHLibList.width(), treeLHLibList.height());
    // The signal pop-up's "Make New BUS" and "Expand BUS..." wait for a right press on a signal
    // line, which enables them after the kind of its signal.
    for (const char* id : {"mnu_PM_Signal_BUSManager", "mnu_PM_Signal_ExpandBUS"}) {
      if (platform::MenuItem* item = windowServices().mainWindow.menuItem(id, -1))
        item->setEnabled(false);
    }
    Tp_LineScr_Clear();
    Tp_SpSMC_Clear();
    gridStep = 90.0 / 2;
    gridTopOffset = 15;
    placeNavigationContents();

    // The shown screen.
    loadPictureLibrary();
    Restauracija_seme(Screen_ID_show);
    lblGP[0].setFontBold(true);
    GraphEdit_Crtanje_Lenjira();
    setEditorModeChangeScreen();
    TreeView_Stablo_za_izbor_kola();
    Taster_InitpicLHLibListKola(4);
    globNextLabSigTip = 0;
    setCaption(editorCaption());
    Farbanje_linija();
    takeUIEnabledSnapshot();
    globEditorLoading = 0;
  });
}

// The font name of every text control of the window; the sizes and styles stay as designed.
void FrmGE::FontInit_frmGE() {
  const std::string name = kFontName;
  auto rename = [&name](platform::Control& control) {
    try {
      control.setFontName(name);
    } catch (...) {
      // A control that refuses the font keeps its own.
    }
  };
  auto renameAll = [&rename](const platform::ControlArrayBase& array) {
    for (int index : array.indexes()) rename(array.element(index));
  };
  rename(*this);
  renameAll(Text1);
  rename(Text2);
  rename(txtEditLabel);
  rename(TextMsgSimul);
  renameAll(txtMPProp);
  for (platform::Control* log : {&txtLogEdit, &txtLogMisc, &txtLogSimul}) rename(*log);
  renameAll(txtMessages);
  for (platform::Control* note : {&Label1, &Label2, &Label3}) rename(*note);
  renameAll(Label4);
  rename(Label5);
  for (const platform::ControlArrayBase* array :
       std::initializer_list<const platform::ControlArrayBase*>{
           &txtSimul, &lblGP, &lblObject, &lblMPProp, &lblRuler, &lblSigName, &lblSigState,
           &lblSpSMConn, &lblToolbar, &lblMsgBox, &lblLHLibList})
    renameAll(*array);
  rename(lblNavXY);
  rename(cmbMPProp);
  renameAll(cmdSimul);
  for (platform::Control* button : {&Command4, &Command6, &Command7, &Command8, &Command9})
    rename(*button);
  rename(treeLHLibList);
  rename(treeLHHier);
  renameAll(tabControl);
  rename(tabLibHier);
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

// The canvas frame, the canvas and its margin frames.
void FrmGE::placeCanvas() {
  picCanvas[0].setLeft(kCanvasLeft);
  picCanvas[0].move(kCanvasLeft, kCanvasTop, width() - picCanvas[0].left() - 175,
                    height() - 3000 - 550);
  picHW.move(0, 0, kCanvasWidth, kCanvasHeight);
  picHW.setAutoRedraw(true);
  picHW.setAppearance(1);
  const platform::Twips step = globPlacementStep;
  platform::Shape& margin = shpMarginPicHW[0];
  margin.move(step, step, kCanvasWidth - 2 * step, kCanvasHeight - 2 * step);
  platform::Shape& frame1024 = shpMarginPicHW.load(1);
  frame1024.move(step, step, 11335, 6100);
  for (platform::Shape* frame : {&margin, &frame1024}) {
    frame->setVisible(true);
    frame->setBorderColor(platform::rgb(192, 192, 192));
    frame->zOrder(1);
  }
}

// The toolbar strip and its four frames with their controls.
void FrmGE::placeToolbars() {
  const platform::Twips canvasRight = picCanvas[0].left() + picCanvas[0].width();
  frmToolbars[0].move(0, 0, canvasRight, 600);
  frmToolbars[0].setVisible(true);
  frmToolbars[1].move(0, 0, 3180, 580);
  frmToolbars[1].setVisible(true);
  toolFileMenu.move(100, 150, 3050, 390);
  frmToolbars[2].move(kModeFrameLeft, 0, kModeFrameWidth, 580);
  frmToolbars[2].setVisible(true);
  toolEditorMode.move(100, 150, kModeToolbarWidth, 390);
  const platform::Twips modeWordLeft = toolEditorMode.left() + toolEditorMode.width() + 80;
  lblToolbar[0].move(modeWordLeft, toolEditorMode.top() + 100, kModeFrameWidth - modeWordLeft - 40,
                     195);
  frmToolbars[3].move(7100, 0, 8010, 580);
  toolSimul.move(100, 150, 5470, 390);
  cmdSimul[0].move(1500, 180, 815, 325);
  cmdSimul[1].move(3240, 180, 815, 325);
  cmdSimul[0].zOrder(0);
  cmdSimul[1].zOrder(0);
  picRunSimul[1].move(cmdSimul[1].left(), cmdSimul[1].top(), cmdSimul[1].width() + 10,
                      cmdSimul[1].height() + 20);
  picRunSimul[1].setVisible(false);
  lblToolbar[2].move(5700, 240, 225, 195);
  lblToolbar[1].move(5940, 240, 1200, 195);
  lblToolbar[3].move(120, 160, frmToolbars[3].width() - 120 - 60, 360);
  for (int label = 1; label <= 3; ++label) lblToolbar[label].zOrder(0);
  txtSimul[0].move(5940, 200, 1200, 280);
  txtSimul[0].zOrder(0);
  txtSimul[0].setVisible(false);
  const platform::Twips fillerWidth = canvasRight - 15380;
  frmToolbars[4].move(15380, 0, fillerWidth > 0 ? fillerWidth : 0, 580);
  frmToolbars[4].setVisible(fillerWidth > 0);
}

// The library and hierarchy pane, and the simulation message box over the canvas frame.
void FrmGE::placeLibraryPane() {
  const platform::Twips canvasBottom = picCanvas[0].top() + picCanvas[0].height();
  frmLibHier.move(0, frmToolbars[0].height() + 40, kCanvasLeft - 25, canvasBottom - 640);
  frmLibHier.setVisible(true);
  tabLibHier.move(75, 240, kCanvasLeft - 175, frmLibHier.height() - 240 - 60);
  tabLibHier.setVisible(true);
  picLHLibList.move(120, 600, kCanvasLeft - 300, tabLibHier.top() + tabLibHier.height() - 595 - 60);
  picLHLibList.setBorderStyle(1);
  picLHLibList.setVisible(false);
  treeLHLibList.move(120, 600, picLHLibList.width() + 30, picLHLibList.height() + 40);
  treeLHLibList.setVisible(true);
  imgLHLibList[0].move(120, 120);

  const platform::Twips canvasHeight = picCanvas[0].height();
  TextMsgSimul.move(-30, 0.875 * canvasHeight, picCanvas[0].width(), 0.125 * canvasHeight - 20);
  globTextMsgSimul.clear();
  TextMsgSimul.setText("");
  TextMsgSimul.setVisible(false);
}

// The signal-graph strip with the diagnostics page and the graph container laid over it.
void FrmGE::placeGraphStrip() {
  const platform::Control& canvas = picCanvas[0];
  platform::TabStrip& graphStrip = tabControl[0];
  graphStrip.move(canvas.left() + 15, canvas.top() + canvas.height() + 50, canvas.width() / 2 - 60,
                  kStripHeight);
  placeOnStrip(frmSimulation[0], graphStrip);
  frmSimulation[0].setVisible(false);
  Text2.setVisible(true);
  frmSimulation[1].setVisible(false);
  graphStrip.clearTabs();
  graphStrip.addTab("keySignalGraph", "Signal Graph");
  if (globSwitch_ExtraDebug == -1) graphStrip.addTab("keySimulation", "Simulation");
  // The graph's own panes and buttons are laid out, and hidden, by the signal graph.
  placeOnStrip(picCanvas[1], graphStrip);
  picCanvas[1].setVisible(true);
}

void FrmGE::placeMessagePane() {
  // The strip and the frames over it.
  const platform::TabStrip& firstStrip = tabControl[0];
  platform::TabStrip& strip = tabControl.load(1);
  strip.move(firstStrip.left() + firstStrip.width() + 60, firstStrip.top(), firstStrip.width(),
             firstStrip.height());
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
  for (const BottomTab& tab : kMessageTabs) strip.addTab(tab.key, tab.caption);
  tabControl_Click(1);
  focusInPane = 0;
}

// The navigation strip and its frame.
void FrmGE::placeNavigationStrip() {
  platform::TabStrip& strip = tabControl.load(2);
  strip.move(frmLibHier.left(), tabControl[0].top(), frmLibHier.width(), tabControl[0].height());
  strip.setVisible(true);
  strip.zOrder(0);
  placeOnStrip(frmNavigation, strip);
  frmNavigation.zOrder(0);
  strip.clearTabs();
  strip.addTab("Navigation", "Navigation");
}

// The alert box's pictures (all at one place) and its text.
void FrmGE::placeMessageAlertBox() {
  for (int kind = 0; kind <= 3; ++kind) {
    imgMsgBox[kind].move(240, 480);
    imgMsgBox[kind].setVisible(true);
  }
  const platform::Twips pictureWidth = imgMsgBox[0].width();
  lblMsgBox[0].move(pictureWidth + 480, 320, frmMsgBox.width() - pictureWidth - 600,
                    frmMsgBox.height() - 430);
  lblMsgBox[0].setVisible(true);
}

// The property pane: the rows' canvas, its scroll bar and inner picture, and the kind chosen.
void FrmGE::placePropertyPane() {
  picMPPropCanvas.move(30, 460, frmMsgProp.width() - 60, frmMsgProp.height() - 520);
  scrMPPropV.move(frmMsgProp.width() - 310, picMPPropCanvas.top(), 240, picMPPropCanvas.height());
  picMPSubProp.move(0, 0, picMPPropCanvas.width() - 360, 2 * picMPPropCanvas.height());
  Properties_CreateForm();
  cmbMPProp.clear();
  for (const char* kind : {"Module", "Screen", "Objects, Signals,..."}) cmbMPProp.addItem(kind);
  cmbMPProp.setListIndex(2);
  cmbMPProp.move(1590, 120, picMPPropCanvas.width() - 1640 - 360);
}

// The canvas templates (element 0 of each array; all stay hidden).
void FrmGE::setCanvasTemplates() {
  platform::Shape& knee = shpSigPoint[0];
  knee.move(knee.left(), knee.top(), kKneeMarkerSize, kKneeMarkerSize);
  knee.setBorderWidth(3);
  knee.setBorderColor(platform::rgb(255, 0, 0));
  knee.setFillStyle(platform::kFillSolid);
  knee.setFillColor(platform::rgb(255, 255, 255));
  platform::Shape& dot = shpConn[0];
  dot.move(dot.left(), dot.top(), globConnSpotWidth, globConnSpotHeight);
  dot.setShape(platform::kShapeCircle);
  dot.setFillStyle(platform::kFillSolid);
  platform::Shape& portDot = shpSpSMConn[0];
  portDot.move(portDot.left(), portDot.top(), 80, 80);
  lblSpSMConn[0].setAutoSize(true);
  lblObject[0].setHeight(195);
  platform::Shape& openMode = shpOpenMode[0];
  openMode.move(openMode.left(), openMode.top(), kOpenModeMarkWidth, kOpenModeMarkHeight);
  platform::Shape& circle = shpObjNotConn[0];
  circle.move(circle.left(), circle.top(), 105, 105);
  circle.setShape(platform::kShapeCircle);
  circle.setBorderColor(platform::kBlack);
  circle.setFillColor(platform::kBlack);
  circle.setFillStyle(platform::kFillTransparent);
  circle.setBorderStyle(platform::kBorderSolid);
  circle.setBorderWidth(2);
  circle.setBackStyle(1);
  circle.setBackColor(platform::kWhite);
}

// The navigation pane's thumbnail, frame of the visible part, read-out and scroll bars.
void FrmGE::placeNavigationContents() {
  const platform::Twips paneWidth = frmNavigation.width();
  const platform::Twips paneHeight = frmNavigation.height();
  scrNavV.setWidth(240);
  scrNavV.move(paneWidth - 240 - 20, 110, 240, paneHeight - 320);
  scrNavH.setHeight(240);
  scrNavH.move(20, paneHeight - 240 - 10, paneWidth - 250, 240);
  picNavCanvas.move(20, 110, paneWidth - 250, paneHeight - 320);
  const platform::Control& canvas = picCanvas[0];
  imgNavScreen.move(0, 0, canvas.width() / kCanvasWidth * picNavCanvas.width(),
                    canvas.height() / kCanvasHeight * picNavCanvas.height());
  lblNavXY.move(80, picNavCanvas.height() - 360, picNavCanvas.width() - 80, 240);
}

// The component pictures: element t shows picture t (the canvas picture of type code t) and
// element 10000 + t the palette picture of that type, for every type but the sub-module.
void FrmGE::loadPictureLibrary() {
  for (std::int32_t type = 2; type <= T_TypeObj_cur; ++type) {
    if (!T_TypeObj.isLive(type)) continue;
    const std::string& picture = std::as_const(T_TypeObj)[type].Slika;
    if (picture.empty() || picture == "-") continue;
    for (const int id : {componentPicture(type), palettePicture(type)}) {
      if (imgPicLibrary.loaded(id)) continue;
      platform::Image& image = imgPicLibrary.load(id);
      image.setPicture(id);
    }
  }
}

// The editor starts in "ChangeScreen": its option and toolbar button are set and the word shown.
void FrmGE::setEditorModeChangeScreen() {
  // Applying the mode to the canvas comes with the editor modes.
  optEditorMode[kModeChangeScreen].setValue(true);
  for (int button = 1; button <= toolEditorMode.buttonCount(); ++button)
    toolEditorMode.setButtonValue(button, button == kModeChangeScreen ? 1 : 0);
  globEditorMode = EditorModeWord(EditorMode::ChangeScreen);
  lblToolbar[0].setCaption(globEditorMode);
}

// The Enabled states that a simulation run saves and gives back, in their order.
void FrmGE::takeUIEnabledSnapshot() {
  const platform::Control* controls[] = {
      &picCanvas[0],   &picCanvas[1],   &frmLibHier,     &frmNavigation,  &frmSimulation[0],
      &frmToolbars[1], &frmToolbars[2], &frmToolbars[3], &frmToolbars[4], &frmMessages,
      &frmMsgProp,     &frmMsgBox,      &tabControl[0],  &tabControl[1],  &tabControl[2]};
  std::size_t slot = 0;
  for (const platform::Control* control : controls)
    globUIEnabledSnapshot[slot++] = control->enabled() ? -1 : 0;
  const MainWindowSlice& mainWindow = windowServices().mainWindow;
  for (const char* menu : kTopMenus)
    globUIEnabledSnapshot[slot++] = mainWindow.menuEnabled(menu) ? -1 : 0;
}

// The caption of the shown module's path, or the plain caption while there is none.
std::string FrmGE::editorCaption() const {
  std::string caption = fn_AbsoluteModuleName(1);
  return caption.empty() ? std::string(" ") + kEditorCaption : caption;
}

// The editor window's slices of the window services: its message pane, the drawing of the shown
// screen, the simulation strip's clock label, the signal graph's restore and the property panel.
// Cleared again when the window goes.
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
  CanvasSlice& canvas = services.canvas;
  canvas.restoreScreen = [](std::int16_t screen) { Restauracija_seme(screen); };
  canvas.clearScreen = [](std::int16_t screen) { Restauracije_seme_clear_all(screen); };
  canvas.recolourLines = [] { Farbanje_linija(); };
  canvas.unloadControl = [this](const std::string& array, std::int32_t index) {
    // An element that is not there has nothing left to remove.
    platform::ControlArrayBase* elements = canvasArray(array);
    if (elements != nullptr && index > 0 && elements->loaded(index)) elements->unload(index);
  };
  canvas.lineConnMax = [this] { return static_cast<std::int32_t>(LineConn.ubound()); };
  canvas.size = [this] { return std::pair<double, double>{picHW.width(), picHW.height()}; };
  // The size of a segment's name label as drawn: the line write-back measures its offsets from
  // the same reference position the drawing placed it by.
  canvas.sigNameLabelSize = [this](std::int32_t index) -> std::pair<double, double> {
    if (!lblSigName.loaded(index)) return {0.0, 0.0};
    return {lblSigName[index].width(), lblSigName[index].height()};
  };
  canvas.repaint = [] { Restauracija_seme_WithoutLoad(); };
  canvas.signalEditClear = [] { Taster_mnu_PM_Signal_Ciscenje(); };
  canvas.refreshSignalNameLabels = [](std::int32_t signal) { NewSignal_AzurNazivSignala(signal); };
  serveHierarchyTree(services.hierarchyTree, treeLHHier);
  connectHierarchyTreeNodeClick(treeLHHier);
  canvas.redrawMiniMap = [] { Restauracija_seme_Preview(Screen_ID_show); };
  // The selection of a picture (its marks; a sub-module's parts raised), the reselection after
  // a deletion, and the marks of a rectangle, above everything else.
  canvas.selectPicture = [this](std::int32_t picture) {
    if (picture < 1 || !imgObject.loaded(picture)) return;
    globSelObjImageIDX = static_cast<std::int16_t>(picture);
    std::int16_t marksVisible = -1;
    GraphEdit_Reselect_Object_shpSelectObject(marksVisible);
  };
  canvas.reselectObject = [](std::int32_t object, std::int16_t& marksVisible) {
    GraphEdit_Reselect_Object_MinimalTpImage(object, marksVisible);
  };
  canvas.selectFrame = [](double left, double top, double width, double height) {
    Sub_shpEdgeObjSelect(left, top, width, height, 1, "Sel", true);
    Sub_shpEdgeObjSelect(0, 0, 0, 0, 0, "Zorder", true);
  };
  canvas.selectionFramesToFront = [] { Sub_shpEdgeObjSelect(0, 0, 0, 0, 0, "Zorder", true); };
  // No marks and no group state are left; the group's rows are the caller's to empty.
  canvas.clearSelection = [this] {
    Sub_shpEdgeObjSelect(0, 0, 0, 0, 0, "DelAll", true);
    shpGrpObjSelect.setVisible(false);
    globGroupSelectOn = 0;
    globGroupSelectTracking = 0;
  };
  canvas.enable = [this](bool enabled) { setEnabled(enabled); };
  // New Project: the canvas back at its top-left corner, the caption of the new main module, the
  // property panel and the miniature of its empty screen; the pointer read-out named a point of
  // the old project's screen.
  canvas.newProject = [this] {
    Taster_frmGE_picNavCanvas_Pozicioniranje(0, 0);
    picHW.move(0, 0);  // also where the bars stood at 0 already
    setCaption(editorCaption());
    Properties_SelectDataAndFillForm("");
    Restauracija_seme_Preview(Screen_ID_show);
    lblNavXY.setCaption("(0,0)");
  };
  // The simulation time on the clock-value label lblToolbar(1): the time, and "/" with the
  // latest time while an earlier snapshot is shown.
  canvas.showClockLabel = [this] { lblToolbar[1].setCaption(fn_SimulClockLabel()); };
  canvas.resetSimulationBoxes = [this] { ResetSimulationTimeBoxes(*this); };
  // The engine's notes, kept in globTextMsgSimul, shown in the (hidden) simulation message box.
  canvas.simulationTextChanged = [this] { TextMsgSimul.setText(globTextMsgSimul); };
  SignalGraph_FillWindowServices(*this);
  services.propertyPanel.refill = [](const std::string& word) {
    Properties_SelectDataAndFillForm(word);
  };
}

// The control arrays drawn on the canvas for one screen.
std::vector<platform::ControlArrayBase*> FrmGE::canvasArrays() {
  return {&imgObject,   &shpObject,        &lblObject,   &shpOpenMode, &shpObjNotConn, &LineConn,
          &lblSigName,  &lineSigNameNot,   &shpConn,     &lblSigState, &lblGP,         &lblSpSMConn,
          &shpSpSMConn, &shpEdgeObjSelect, &shpSigPoint, &lblRuler,    &shpRuler};
}

// The canvas control array of that name; nullptr for any other name.
platform::ControlArrayBase* FrmGE::canvasArray(const std::string& name) {
  for (platform::ControlArrayBase* array : canvasArrays())
    if (array->name() == name) return array;
  return nullptr;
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
  guarded("Form_Unload[frmGE]", [&] {
    globStopSimulation = -1;
    Restauracije_seme_clear_all(Screen_ID_show);
    clearWindowServices();
  });
}

void FrmGE::tabLibHier_Click() {
  guarded("tabLibHier_Click[frmGE]", [&] {
    treeLHLibList.setVisible(false);
    treeLHLibList.setEnabled(false);
    picLHLibList.setVisible(false);
    picLHLibList.setEnabled(false);
    treeLHHier.setVisible(false);
    treeLHHier.setEnabled(false);
    scrLHLibListV.setVisible(false);
    switch (tabLibHier.selectedIndex()) {
      case 1:
        treeLHLibList.setVisible(true);
        treeLHLibList.setEnabled(true);
        treeLHLibList.zOrder(0);
        break;
      case 2:
        picLHLibList.setVisible(true);
        picLHLibList.setEnabled(true);
        picLHLibList.zOrder(0);
        scrLHLibListV.setVisible(true);
        break;
      case 3:
        treeLHHier.setVisible(true);
        treeLHHier.setEnabled(true);
        treeLHHier.zOrder(0);
        break;
      default:
        break;
    }
  });
}

void FrmGE::tabControl_Click(int index) {
  guarded("tabControl_Click[frmGE]", [&] { SwitchBottomPane(*this, index); });
}

void FrmGE::cmbMPProp_Click() {
  guarded("cmbMPProp_Click[frmGE]", [&] {
    Properties_SelectDataAndFillForm("");
    frmMsgProp.refresh();
  });
}

// Moves the property rows up by the bar's share of the part that does not fit the viewport.
void FrmGE::scrMPPropV_Change() {
  guarded("scrMPPropV_Change[frmGE]", [&] {
    picMPSubProp.setTop(PropertyRowsTop(scrMPPropV.value(), scrMPPropV.max(),
                                        picMPPropCanvas.height(), picMPSubProp.height()));
  });
}

void FrmGE::txtMessages_DblClick(int) {
  frmMsgBox.setVisible(true);
  frmMsgBox.zOrder(0);
}

void FrmGE::TimerHold_Timer() { holdTimerTick(*this); }

void FrmGE::toolEditorMode_ButtonClick(int buttonIndex) {
  guarded("toolEditorMode_ButtonClick[frmGE]", [&] { EditorModeToolbarClick(*this, buttonIndex); });
}

void FrmGE::optEditorMode_Click(int index) {
  Taster_GraphEditor_optEditorMode_Click(static_cast<std::int16_t>(index));
}

}  // namespace kel
