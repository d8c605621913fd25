// Start-up: RunKelvatra creates the main window and the splash screen; the splash's first load
// runs Init_MDI_Load, which sets every default of the running program, reads the command-line
// switches, builds the component library, creates the editor window and reads the start-up
// project; the splash's first unload (Taster_SplashDone) shows the editor window. Also the fresh
// program state for tests.
#include "app/startup.h"

#include <algorithm>
#include <cctype>

#include "app/frm_about.h"
#include "app/frm_help.h"
#include "app/frm_mdi.h"
#include "app/save_question.h"
#include "app/startup_values.h"
#include "app/ui_state.h"
#include "commands/state_reset.h"
#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/file_names.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/records.h"
#include "core/tables_library.h"
#include "core/tables_work.h"
#include "core/textlines.h"
#include "core/window_services.h"
#include "design/library.h"
#include "design/line_geometry.h"
#include "editor/frm_ge.h"
#include "files/project_format.h"
#include "files/project_reader.h"
#include "files/project_state.h"
#include "files/submodule_symbol.h"
#include "platform/form.h"
#include "platform/process.h"
#include "platform/rounding.h"
#include "platform/services.h"
#include "render/render_values.h"
#include "render/screen_restore.h"
#include "signals/screen_teardown.h"
#include "simulation/bus_links.h"
#include "simulation/clock_tick.h"
#include "simulation/defrag_cleanup.h"
#include "simulation/evaluation.h"
#include "simulation/history_ring.h"
#include "simulation/run_control.h"
#include "simulation/signal_graph_values.h"
#include "simulation/triggers.h"

namespace kel {
namespace {

// The simulation toolbar's buttons that no state of the program enables.
constexpr int kNeverEnabledSimulButtons[] = {3, 4, 7, 15};

void setIntervalsAndGeometry() {
  globTimerHoldInterval = 500;
  globTimerHoldIntervalFileOp = 250;
  globLabelSpacing = 10;
  globLineHitTolerance = 40;
  globPlacementStep = 500;
  globCanvasMargin = 500 / 2;
  globResizeMargin = 40;
  globConnClearance = 100;
  globEndMarkerOffset = 100;
  globKeepNewSignalOnRefresh = 0;
  globRouteBoxClearance = 400;
  globRouteStub = {400, 200};
  globRouteMargin = 200;
  setSubModuleSymbolLayout();
  globCanvasMarginRight = 80;
  globCanvasMarginBottom = 60;
  globLineMarginExtra = 30;
  globNewEndLineLength = 750;
  globNewSignalFirstPoint = 0;
}

void setSignalGraph() {
  setSignalGraphStartValues();
  Taster_SignalGraph_Clear("INIT_SG", "StartUp");
}

}  // namespace

std::string fn_ProgramFolder() {
  return globProgramFolderOverride.empty() ? platform::executableFolder()
                                           : globProgramFolderOverride;
}

int RunKelvatra(const std::vector<std::string>& args) {
  resetProgramState();
  for (const std::string& arg : args) {
    if (!globCommandLine.empty()) globCommandLine += ' ';
    globCommandLine += arg;
  }
  FrmMDI& mdi = frmMDI.get();
  mdi.show();
  frmAbout.get();
  return 0;
}

void Init_MDI_Load_Switches(const std::string& commandLine) {
  const std::string line = upper(commandLine);
  if (line.find("-NONXPTITLE") != std::string::npos) globSwitch_nonXPtitle = -1;
  if (line.find("-EXTRADEBUG") != std::string::npos) globSwitch_ExtraDebug = -1;
  const std::size_t hlp = line.find("-HLPFILE");
  if (hlp != std::string::npos) {
    globSwitch_HlpFile = -1;
    std::string name = trimBlanks(line.substr(hlp + 8));
    const std::size_t blank = name.find(' ');
    if (blank != std::string::npos) name = trimBlanks(name.substr(0, blank));
    globHlpFileName = name;
  }
  if (line.find("HELP") != std::string::npos) globSwitch_Help = -1;
}

void Init_MDI_Load_HelpSwitch() {
  GMsgBoxText(kSwitchList, kSwitchList, kMsgInformation, "Misc", -1, "");
  FrmGE* ge = frmGE.ifLoaded();
  if (!ge) return;
  int otherLines = 0;
  for (int row = 0; row <= globMessagesLines; ++row) {
    if (!ge->txtMessages.loaded(row)) continue;
    platform::TextBox& box = ge->txtMessages[row];
    if (box.text().empty()) continue;
    if (box.text().find("Switches: ") != std::string::npos) {
      box.setText("");
    } else {
      ++otherLines;
    }
  }
  if (otherLines == 0) {
    platform::TabStrip& strip = ge->tabControl[1];
    const int tab = strip.tabIndex("Messages");
    if (tab > 0) strip.setTabCaption(tab, "Messages");
  }
}

void Init_MDI_Load() {
  std::string step = "[1]";
  guarded("Init_MDI_Load", step, [&] {
    Init_RegSett();
    globRegSettStart = globRegSett;
    step = "[2]";
    globFileTypeVersion = "003";
    globControlLineHead = "! Control Line A: Kelvatra File Type Indicator = ";
    globControlLineTail = "      ! do not edit this or any other line";
    globUP2011HiddenPos = -5555;
    step = "[3]";
    Init_MDI_Load_Switches(globCommandLine);
    globTimerMDIMode = 1;
    globProjectChanged = 0;
    globSimulationRan = 0;
    globSigNameChanged = 0;
    globObjNameChanged = 0;
    globLblGPChanged = 0;
    globSavedSimulTime = 0;
    step = "[4]";
    setRenderDefaults();
    setIntervalsAndGeometry();
    step = "[5]";
    globDeclarationsBuiltIn = -1;
    Deklaracija_VelicineSlika();
    globHierarchyTreeStyle = 0;
    globFreeStyleSnapBase = 130;
    step = "[6]";
    globZInputValue = "1";
    globZInputValueNot = globZInputValue == "0" ? "1" : "0";
    globUndrivenSignalMode = 1;
    globEditorMode.clear();
    globSimulControlsEnabled = -1;
    globBrowsingSnapshots = 0;
    globTriggersEnabled = -1;
    globTriggEventID = -1;
    step = "[7]";
    setSignalGraph();
    globStateLabelsFollowColour = -1;
    globNewEndLineNameShown = 0;
    globFileFilterProject =
        "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Kelvatra Files (*.tln)|*.tln|";
    globFileFilterMemory =
        "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Kelvatra Memory Files (*.mem)|*.mem|";
    globNivoUndefined = 32767;
    globUndoKind = 0;
    globRoomReservePercent = 5;
    globLastPrepStamp = -999;
    globSimulTipStamp = -999;
    step = "[8]";
    Inicijalizacija_Biblioteke_Kola();
    TpLSaIDX = 1;
    step = "[9]";
    FrmGE& ge = frmGE.get();  // the editor window exists from here on, behind the splash
    const std::string startUpProject = fn_ProgramFolder() + "/" + kStartUpProjectName;
    ImEx_ImportProject(startUpProject, "StartUp");
    if (globImportProjectOK == -1) {
      globProjectFileName = startUpProject;
      frmMDI->mnu_Window_FileName.setCaption(shownFileName(startUpProject));
      frmMDI->mnu_File_SaveProject.setEnabled(true);
    }
    step = "[10]";
    globExpandDialogOpening = 0;
    for (int button : kNeverEnabledSimulButtons) ge.toolSimul.setButtonEnabled(button, false);
    globReConfigOn = mnu_Simulation_ReConfigOnOff.checked() ? -1 : 0;
    step = "[11]";
    if (globSwitch_Help == -1) Init_MDI_Load_HelpSwitch();
  });
}

void Taster_SplashDone() {
  globSplashDone = -1;
  frmGE->show();
  Taster_mnu_View_Refresh_HWScreen();
  Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  globProjectChanged = 0;
  globSimulationRan = 0;
  globSavedSimulTime = SysClock_NumOfClk;
}

namespace {

void resetStartupState() {
  globProgramVersion.clear();
  globCommandLine.clear();
  globSaveQuestionENG.clear();
  globSaveQuestionSRP.clear();
}

// The main window's table of resets, run after the layers below (core/state_reset.h).
constexpr void (*kAppResets[])() = {resetStartupValues, resetUiStateValues, resetStartupState};

}  // namespace

void resetProgramState() {
  frmHelp.unload();
  frmAbout.unload();
  frmGE.unload();
  frmMDI.unload();
  platform::releaseUnloadedForms();
  resetFrontEndState();
  // Built and read anew by every start-up.
  resetLibraryTables();
  resetNumberText();
  for (auto reset : kAppResets) reset();
}

}  // namespace kel
