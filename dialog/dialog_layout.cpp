// The dialog window's design (its frames and controls as they stand before any load), its load
// handler that lays it out for the mode word, its activation, its font set-up, and the showing
// of the window by its openers.
#include <cmath>
#include <initializer_list>
#include <utility>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_work.h"
#include "core/window_services.h"
#include "dialog/clock_opening_state.h"
#include "dialog/dialog_values.h"
#include "dialog/frame_design.h"
#include "dialog/frm_dialog.h"
#include "dialog/memory_dialogs.h"
#include "editor/frm_ge.h"
#include "platform/rounding.h"
#include "simulation/evaluation.h"
#include "simulation/signal_graph_values.h"
#include "simview/signal_graph_navigation.h"

namespace kel {
namespace {

using platform::Twips;

constexpr char kFontName[] = "MS Sans Serif";

// Where the layout puts the window before the last-place rule.
enum class Place {
  FirstKept,  // beside the selected object (or the press point), else where it was put
  Standard,   // viewport + (400, 700)
  Label,      // top 80, left viewport + 2500
  Zero,       // left, top, width and height 0: the opener places and sizes it
};

// One row of the layout: the mode word, its place, size, the left of OK and Cancel, whether
// Cancel is shown, and the window caption the layout sets ("" leaves the opener's).
struct ModeLayout {
  const char* mode;
  Place place;
  Twips width;
  Twips height;
  Twips buttonsLeft;
  bool cancelShown;
  const char* caption;
};

// In the order in which the layout tests the mode words. "MemoryChange" is laid out as
// "MemoryDump"; its opener then adds the change frame.
constexpr ModeLayout kModeLayouts[] = {
    {"MemoryDump", Place::FirstKept, 10275, 3600, 8740, false, ""},
    {"MemoryChange", Place::FirstKept, 10275, 3600, 8740, false, ""},
    {"GeneratorFun", Place::FirstKept, 7250, 3600, 5700, true, ""},
    {"ExpandConnectors", Place::FirstKept, 5275, 1875, 3750, true, ""},
    {"ExpandBUS", Place::FirstKept, 5275, 1875, 3750, true, ""},
    {"NewLabelSignalState", Place::Label, 6700, 1150, 5200, false, ""},
    {"NewLabelSignalName", Place::Label, 6700, 1150, 5200, false, ""},
    {"Canvas_TimeTable", Place::Standard, 8750, 5460, 7000, false, " Time Table Dialog Box"},
    {"Canvas_SubModuleProp", Place::Standard, 8650, 5160, 7000, true, " Module Dialog Box"},
    {"Canvas_MainModule", Place::Standard, 8650, 5160, 7000, true, " Main Module Dialog Box"},
    {"Canvas_ModuleClocksReview", Place::Standard, 11160, 1615, 9510, false,
     " Module Clocks Dialog Box"},
    {"ObjectProperties", Place::Standard, 11400, 2240, 9750, true, ""},
    {"SignalProperties", Place::Standard, 12850, 100, 11200, true, ""},
    {"PortManager", Place::Standard, 10470, 9500, 8820, true, " Port Manager Dialog Box"},
    {"NonPortModuleConn", Place::Zero, 0, 0, 10650, false,
     " NonPort Module/SubModule Connecting Dialog Box"},
    {"NonPortModConnSpotIDs", Place::Standard, 11320, 7000, 9580, false, ""},
    {"ConnBus2SubModule", Place::Standard, 10350, 2160, 8780, true, ""},
    {"ListOfSignals_Triggers", Place::Standard, 10800, 8160, 9150, true, ""},
    {"ListOfSignals_SignalGraph", Place::Standard, 10800, 8160, 9150, true, ""},
};

const ModeLayout* layoutOf(const std::string& mode) {
  for (const ModeLayout& row : kModeLayouts)
    if (mode == row.mode) return &row;
  return nullptr;
}

// The design of the frames: the mode's frame, its caption, width and height; every frame hidden.
struct FrameDesign {
  platform::Frame FrmDialog::*frame;
  const char* caption;
  Twips width;
  Twips height;
};
constexpr FrameDesign kFrameDesigns[] = {
    {&FrmDialog::frmSpMemoryDump, " Sp-Memory HEX Dump List ", 8500, 3000},
    {&FrmDialog::frmSpMemoryChange, " Sp-Memory Change Data ", 9955, 1530},
    {&FrmDialog::frmSpGenerator, " Sp-Generator Function ", 5460, 3000},
    {&FrmDialog::frmExpandConn, " Number of Lines for Expanded Connectors ", 3510, 1275},
    {&FrmDialog::frmNewLSN, " Signal Label ", 4960, 900},
    {&FrmDialog::frmTimeTable, " Time Table Manager ", 6760, 4920},
    {&FrmDialog::frmMainModule, " Main Module Properties ", 6760, 7000},
    {&FrmDialog::frmModuleClocks, " Module Clocks ", 9270, 1060},
    {&FrmDialog::frmObjectMng, " Object Properties Manager ", 9510, 3490},
    {&FrmDialog::frmPCSignalMng, " Signal Properties Manager ", 10960, 3000},
    {&FrmDialog::frmPortMan, " Port Manager ", 8415, 8895},
    {&FrmDialog::frmNPortConn, " NonPort/Port Module/SubModule Connecting Manager ", 10410, 2000},
    {&FrmDialog::frmNPMConnSpotID, " NonPort Module Connection Spot IDs Manager ", 9340, 6400},
    {&FrmDialog::frmConnSubModule, " Connecting SubModule ", 8540, 1560},
};

// The port marks of the Port Manager: 10 below mark 0, mark 11 to its right, 10 below mark 11.
constexpr int kPortMarks = 21;
constexpr Twips kPortStep = 190;
constexpr Twips kPortRightColumn = 5960;

// The label dialog's options and buttons (optLS, cmdLab) and the bus connection options
// (optConnSubModule).
constexpr Placed kLabelOptions[] = {
    {0, "Create", 240, 360, 1000, 255},
    {1, "Delete", 1320, 360, 1000, 255},
};
constexpr Placed kLabelButtons[] = {
    {0, "Next", 2520, 300, 1095, 375},
    {1, "Create", 3720, 300, 1095, 375},
};
constexpr Placed kConnectionOptions[] = {
    {0, "OutBus2Bus", 240, 480, 2400, 255},
    {1, "InBus2Sig", 240, 900, 2400, 255},
};

// The viewport of the editor window's canvas and the canvas's offset in it.
struct Viewport {
  double left, top, width, height;
  double canvasLeft, canvasTop;
};

Viewport viewport() {
  FrmGE& ge = frmGE.get();
  const platform::PictureBox& view = ge.picCanvas[0];
  return {view.left(), view.top(), view.width(), view.height(), ge.picHW.left(), ge.picHW.top()};
}

void showFrame(platform::Frame& frame, Twips left, Twips top) {
  frame.move(left, top);
  frame.setVisible(true);
}

}  // namespace

FrmDialog::FrmDialog() : platform::Form("frmDialog") {
  // A fixed dialog frame with a close box, without minimise and maximise buttons.
  setCaption(" Dialog Caption");
  setMdiChild(true);
  setBorderStyle(platform::kFormFixedDialog);
  setControlBox(true);
  setMinButton(false);
  setMaxButton(false);
  move(0, 0, 6000, 3600);

  for (const FrameDesign& design : kFrameDesigns) {
    platform::Frame& frame = this->*design.frame;
    frame.setCaption(design.caption);
    frame.move(120, 120, design.width, design.height);
    frame.setVisible(false);
  }
  frmTrigSG[0].move(120, 120, 8910, 7595);
  frmTrigSG[0].setVisible(false);
  designMemoryFrames();

  designGeneratorFrame();
  designObjectPropertiesFrame();
  designModuleSymbolFrame();

  // The width list, the label dialog, the module frames, the port preview's marks and the bus
  // connection options.
  lblPom[7].setCaption("Current:");
  lblPom[8].setCaption("Set To:");
  lblPom[25].setCaption("Project Name:");
  frmClockMM.setCaption(" Module Clock Settings ");
  lblPom[28].setCaption("Current Main Module Clock");
  cmdSetClockMM.setCaption("Set Selected Clock");
  placeCaptioned(optLS, kLabelOptions);
  placeCaptioned(cmdLab, kLabelButtons);
  placeCaptioned(optConnSubModule, kConnectionOptions);
  placeControls({
      {lblPom[7], 240, 420, 780, 255},
      {lblPom[9], 1080, 420, 2340, 255},
      {lblPom[8], 240, 840, 780, 255},
      {cmbExpandConn, 1080, 800, 1095, 315},
      {lblPom[25], 240, 375, 1440, 255},
      {txtMM[0], 1740, 330, 4780, 315},
      {txtMMmulti[0], 240, 960, 6280, 900},
      {txtMMmulti[1], 240, 2160, 6280, 900},
      {txtMMmulti[2], 240, 3360, 6280, 900},
      {frmClockMM, 120, 4440, 6520, 2400},
      {lblPom[28], 240, 300, 2900, 255},
      {txtMMClock[0], 1500, 570, 1500, 315},
      {cmdSetClockMM, 240, 1920, 1935, 375},
      {shpPorts[0], 1200, 1200, 90, 90},
      {lblPom[72], 240, 8460, 1200, 255},
      {lblPom[73], kPortRightColumn, 8460, 1200, 255},
  });
  cmbExpandConn.setStyle(2);
  for (int box = 0; box <= 2; ++box) {
    txtMMmulti[box].setMultiLine(true);
    txtMMmulti[box].setScrollBars(2);
  }
  frmClockMM.setVisible(false);
  txtMMClock[0].setLocked(true);
  cmdSetClockMM.setEnabled(false);
  shpPorts[0].setShape(3);
  shpPorts[0].setVisible(false);
  optConnSubModule[0].setValue(true);

  designSignalManager();
  designSignalLists();
  designConnectingFrames();
  designPortManagerFrames();
  designSpotIDFrame();
  designTimeTableFrame();
  designModuleClocksFrame();

  OKButton.setCaption("OK");
  CancelButton.setCaption("Cancel");
  placeControls({
      {OKButton, 4000, 240, 1335, 375},
      {CancelButton, 4000, 760, 1335, 375},
  });
  TimerHold.setTimerEnabled(false);

  loadEvent.connect([this] { Form_Load(); });
  activate.connect([this] { Form_Activate(); });
  unloadEvent.connect([this](int& cancel) { Form_Unload(cancel); });
  OKButton.click.connect([this] { OKButton_Click(); });
  CancelButton.click.connect([this] { CancelButton_Click(); });
  optLS.click.connect([this](int index) { optLS_Click(index); });
  cmdLab.click.connect([this](int index) { cmdLab_Click(index); });
  cmbExpandConn.click.connect([this] { cmbExpandConn_Click(); });
  TimerHold.timer.connect([this] { TimerHold_Timer(); });
}

FrmDialog::~FrmDialog() = default;

void FrmDialog::Form_Load() {
  guarded("Form_Load[frmDialog]", [&] {
    DialogActivated = 0;
    laidOutOffScreen = 0;
    ClockOpeningState_Take(globDialogMode);
    // Every opening starts without a module picked: a picker kept from an earlier opening on
    // another module showed empty lists.
    LastPCModuleIDX = -999;
    windowServices().dialog.memoryDumpContinueVisible = [this] { return txtMemDumpCont.visible(); };
    if (globSigGraphShown == 1) cmdSG_Click(0);

    const Viewport view = viewport();
    const Twips offX = roundHalfEven((view.left + view.width) * 2);
    const Twips offY = roundHalfEven((view.top + view.height) * 2);
    windowServices().mainWindow.enableMenusForDialog("Disable");
    FontInit_frmDialog();

    // First place.
    const bool noVisible = globNoVisible == kNoVisible;
    if (noVisible) {
      move(offX, offY);
    } else if (globDialogMode != "NewLabelSignalState" && globDialogMode != "NewLabelSignalName" &&
               globDialogMode != "ExpandBUS" && globSelObjImageIDX > 0) {
      const ScrObjRecord& placement =
          std::as_const(Ti_ScrObj)[std::as_const(Tp_Image)[globSelObjImageIDX].ScrObj];
      move(view.left + view.canvasLeft + placement.Left + 320,
           view.top + view.canvasTop + placement.Top + 630);
    } else if (globDialogMode == "ExpandBUS") {
      move(view.left + globSegPressX + 320, view.top + globSegPressY + 630);
    }
    OKButton.setTop(240);
    CancelButton.setTop(760);

    // The mode's own layout.
    if (const ModeLayout* row = layoutOf(globDialogMode)) {
      switch (row->place) {
        case Place::FirstKept:
          break;
        case Place::Standard:
          move(view.left + 400, view.top + 700);
          break;
        case Place::Label:
          move(view.left + 2500, 80);
          if (noVisible) move(offX, offY);
          break;
        case Place::Zero:
          move(0, 0);
          break;
      }
      setWidth(row->width);
      setHeight(row->height);
      OKButton.setLeft(row->buttonsLeft);
      CancelButton.setLeft(row->buttonsLeft);
      CancelButton.setVisible(row->cancelShown);
      if (*row->caption != '\0') setCaption(row->caption);
      layOutModeFrame();
    }

    // Last place.
    if (noVisible) {
      move(offX, offY);
      laidOutOffScreen = -1;
    } else {
      if (view.left + view.width < left() + width()) setLeft(view.left + view.width - width() + 20);
      if (globDialogMode != "PortManager" && globDialogMode != "ListOfSignals_SignalGraph" &&
          globDialogMode != "ListOfSignals_Triggers" && view.top + view.height < top() + height())
        setTop(view.top + view.height - height() + 330);
    }
    if (globProgramMode == "Edit") frmGE->setEnabled(false);
  });
}

// The frame of the mode and what the mode's row names besides the size and buttons.
void FrmDialog::layOutModeFrame() {
  const std::string& mode = globDialogMode;
  if (mode == "MemoryDump" || mode == "MemoryChange") {
    showFrame(frmSpMemoryDump, 120, 120);
    frmSpMemoryDump.setCaption(memoryDumpFrameCaption());
  } else if (mode == "GeneratorFun") {
    const bool counter = optGenFunction[2].value();
    showFrame(frmSpGenerator, 120, 120);
    frmSpGenerator.setCaption(" Sp-Generator Function ");
    frmSpGenerator.setHeight(counter ? 4215 : 3000);
    setHeight(counter ? 4815 : 3600);
  } else if (mode == "ExpandConnectors" || mode == "ExpandBUS") {
    showFrame(frmExpandConn, 120, 120);
    if (mode == "ExpandBUS") frmExpandConn.setCaption(" Number of Lines for BUS ");
  } else if (mode == "NewLabelSignalState" || mode == "NewLabelSignalName") {
    showFrame(frmNewLSN, 120, 0);
  } else if (mode == "Canvas_TimeTable") {
    showFrame(frmTimeTable, 120, 120);
    cmdTTChData[0].setEnabled(false);
    cmdTTChData[1].setEnabled(false);
  } else if (mode == "Canvas_SubModuleProp" || mode == "Canvas_MainModule") {
    showFrame(frmMainModule, 120, 120);
    layOutModuleFrame();
  } else if (mode == "Canvas_ModuleClocksReview") {
    showFrame(frmModuleClocks, 120, 120);
    frmModuleClocks.setHeight(1060);
  } else if (mode == "ObjectProperties") {
    const std::int16_t type = T_Object.inRange(globSelObjectIDX)
                                  ? std::as_const(T_Object)[globSelObjectIDX].ID_T_TObj
                                  : 0;
    const bool stateful = T_TypeObj.inRange(type) && std::as_const(T_TypeObj)[type].Klasa == "S";
    setHeight(stateful ? 4060 : 2240);
    showFrame(frmObjectMng, 120, 120);
    frmObjectMng.setCaption(" Object Properties Manager ");
    frmObjectMng.setHeight(stateful ? 3490 : 1650);
    frmObjectMngValue.setEnabled(stateful);
    frmObjectMngValue.setVisible(stateful);
  } else if (mode == "SignalProperties") {
    showFrame(frmPCSignalMng, 120, 120);
    frmPCSignalMng.setCaption(" Signal Properties Manager ");
  } else if (mode == "PortManager") {
    showFrame(frmPortMan, 120, 120);
    PMAction.clear();
    layOutPortMarks();
    PortLimit = 100;
  } else if (mode == "NonPortModuleConn") {
    showFrame(frmNPortConn, 120, 120);
    frmNPortConn.setHeight(2000);
    if ((globNPCKind == "1Out" || globNPCKind == "1In") && globNPCPortModule1 == -1)
      frmNPortConn.setVisible(false);
    dlgNPCApplied = 0;
  } else if (mode == "ConnBus2SubModule") {
    dlgConnBusApplied = 0;
    layOutConnBus2SubModule();
  }
}

// The module rule: the caption, texts and height of the module frame, and the clock frame shown
// for the main module's screen, for no module named, or for a child of the main module.
void FrmDialog::layOutModuleFrame() {
  if (globDialogMode == "Canvas_SubModuleProp") {
    frmMainModule.setCaption(" Module Properties ");
    lblPom[25].setCaption("Module Name:");
    lblPom[28].setCaption("Current Module Clock");
    for (int box = 0; box <= 2; ++box) txtMMmulti[box].setMaxLength(kSubModuleTextLength);
  }
  frmMainModule.setHeight(7000);
  frmClockMM.setVisible(false);
  const bool childOfMain = T_Module.inRange(globMMModuleIDX) &&
                           std::as_const(T_Module)[globMMModuleIDX].ID_T_Module == 1;
  if (Screen_ID_show == 1 || globMMModuleIDX == 0 || childOfMain) {
    frmClockMM.setVisible(true);
    setHeight(height() + (globDialogMode == "Canvas_MainModule" ? 2430 : 2410));
    if (SysClock_NumOfClk == 0) cmdSetClockMM.setEnabled(true);
  } else {
    frmMainModule.setHeight(4560);
  }
}

void FrmDialog::layOutPortMarks() {
  const Twips left0 = shpPorts[0].left();
  const Twips top0 = shpPorts[0].top();
  for (int mark = 1; mark <= kPortMarks; ++mark) {
    if (!shpPorts.loaded(mark)) shpPorts.load(mark);
    platform::Shape& shape = shpPorts[mark];
    if (mark <= 10) {
      shape.move(left0, top0 + mark * kPortStep);
    } else {
      shape.move(left0 + kPortRightColumn, top0 + (mark - 11) * kPortStep);
    }
    shape.setVisible(true);
  }
}

void FrmDialog::Form_Activate() {
  guarded("Form_Activate[frmDialog]", [&] {
    DialogActivated = -1;
    countPortsOnActivation();
  });
}

void FrmDialog::FontInit_frmDialog() {
  auto rename = [](platform::Control& control) {
    try {
      control.setFontName(kFontName);
    } catch (...) {
      // A control that refuses the font keeps its own.
    }
  };
  rename(*this);
  auto walk = [&rename](const platform::Container& container, auto& self) -> void {
    for (platform::Control* child : container.children()) {
      switch (child->kind()) {
        case platform::Kind::TextBox:
        case platform::Kind::ComboBox:
        case platform::Kind::ListBox:
        case platform::Kind::Label:
        case platform::Kind::CommandButton:
        case platform::Kind::OptionButton:
          rename(*child);
          break;
        case platform::Kind::Frame:
          rename(*child);
          self(static_cast<const platform::Container&>(*child), self);
          break;
        default:
          break;
      }
    }
  };
  walk(*this, walk);
}

void ShowDialogWindow() {
  FrmDialog& window = frmDialog.get();
  if (window.laidOutOffScreen == -1) {
    // Off screen: never handed to the screen, activated as a shown window would be.
    window.Form_Activate();
    return;
  }
  window.show();
}

void CloseDialogWindow() {
  FrmDialog* window = frmDialog.ifLoaded();
  if (window == nullptr) return;
  window->setMousePointer(platform::kPointerDefault);
  frmDialog.unload();
}

void resetDialogValues() {
  globDialogMode.clear();
  globNoVisible.clear();
  globDlgRefreshDone = 0;
  globOKButton_Click = 0;
  globOKButton_RaditiPripremu = 0;
  globCancelButton_Click = 0;
  globCancelButton_RaditiPripremu = 0;
  DialogActivated = 0;
  LastPCModuleIDX = -999;
  dlgNPCApplied = 0;
  dlgConnBusApplied = 0;
  PortLimit = 100;
  PMAction.clear();
  globExpandObjIDX = 0;
  globExpandBusSigIDX = 0;
  globExpandDialogOpening = 0;
  globMMModuleIDX = 0;
  globMMOldName.clear();
  globMMImageIDX = 0;
  globMMOldTitle.clear();
  globMMOldTitleSpot = 0;
  globMMOldScale = 0;
  globMMOldOpenMode = 0;
  globNPCKind.clear();
  globNPCPortModule1 = 0;
  globOutBus2Bus.clear();
}

void resetDialogWindow() {
  if (frmDialog.isLoaded()) {
    // Closed as the program's end closes it: nothing given back, no pending line.
    globDialogMode.clear();
    const std::int16_t closing = globAppClosing;
    globAppClosing = -1;
    frmDialog.unload();
    globAppClosing = closing;
  }
  platform::releaseUnloadedForms();
  resetDialogValues();
}

}  // namespace kel
