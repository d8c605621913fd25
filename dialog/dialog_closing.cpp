// The dialog window's OK, Cancel and unload, the width list with its timer, and the record
// snapshots by which the time table, the main module and the spot IDs find out whether their
// dialog changed anything. OK runs common steps, then applies its mode here or hands over to the
// mode's apply procedure; every closing gives the menus and the editor window back and asks for
// the refresh the closing needs.
#include <utility>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/module_names.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/textlines.h"
#include "core/window_services.h"
#include "design/line_geometry.h"
#include "design/object_width.h"
#include "dialog/clock_opening_state.h"
#include "dialog/dialog_snapshots.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "dialog/generator_apply.h"
#include "dialog/hex_fields.h"
#include "dialog/object_properties_dialog.h"
#include "dialog/record_text.h"
#include "dialog/signal_label_commands.h"
#include "dialog/signal_lists_dialog.h"
#include "dialog/signal_properties_dialog.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "editor/object_commands.h"
#include "editor/popup_menus.h"
#include "render/line_colours.h"
#include "render/module_path.h"
#include "render/property_panel.h"
#include "render/screen_restore.h"
#include "signals/move_signal_press.h"
#include "signals/new_signal_undo.h"
#include "signals/screen_teardown.h"
#include "signals/width_propagation.h"
#include "simulation/run_control.h"
#include "simulation/triggers.h"

namespace kel {
namespace {

constexpr char kTimerTagExpand[] = "Expand";
constexpr int kTimerHoldInterval = 50;

// The widths a width dialog may set.
bool validWidth(std::int32_t bits) { return bits >= 1 && bits <= 32; }

// The current width c shown in lblPom(9) and the chosen width w (0 unless c is 1..32).
struct WidthStep {
  std::int32_t current = 0;
  std::int32_t chosen = 0;
  bool changes() const { return validWidth(current) && validWidth(chosen) && current != chosen; }
};

WidthStep widthStep(const FrmDialog& window) {
  WidthStep step;
  step.current = leadingNumber(window.lblPom[9].caption());
  const int entry = window.cmbExpandConn.listIndex();
  if (validWidth(step.current) && entry >= 0) step.chosen = window.cmbExpandConn.itemData(entry);
  return step;
}

// The main module's name as stored: no "|", "~" or line breaks (they split the module path and
// the project file's fields), no blanks around.
std::string cleanModuleName(const std::string& text) {
  std::string name;
  for (char c : text)
    if (c != '|' && c != '~' && c != '\r' && c != '\n') name += c;
  return trimBlanks(name);
}

// Closing of a branch of OK or Cancel: the normal pointer on the window, the unload, then the
// normal pointer on the other windows.
void closeAndNormal() {
  CloseDialogWindow();
  windowServices().pointer.normal();
}

// The label step labels the signal of the selected segment (or of the state label pressed last):
// the bus's own segment is made the selected one unless it is already, so that a selection an
// earlier press left on another signal does not get the bus's label.
void selectBusSegment(std::int32_t bus) {
  globLblSigStateIDX = -1;
  auto ofBus = [bus](std::int32_t row) {
    if (!Tp_LineScr.isLive(row)) return false;
    const LineRecord& line = std::as_const(T_Line)[std::as_const(Tp_LineScr)[row].Line];
    return line.ID_T_Sig == bus || line.ConnBUS == bus;
  };
  if (ofBus(globSelLineScrIDX)) return;
  for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row) {
    if (!ofBus(row)) continue;
    globSelLineScrIDX = row;
    globSelLineConnIDX = std::as_const(Tp_LineScr)[row].IdxLineConn;
    return;
  }
}

void applyExpandBus(const WidthStep& step) {
  if (step.changes()) {
    T_Signal[globExpandBusSigIDX].Bitova = static_cast<std::int16_t>(step.chosen);
    Trigg_FitToSignalWidth(globExpandBusSigIDX);
  }
  CloseDialogWindow();
  if (step.current == 1 && step.chosen > 1) {
    // The widened bus gets a state label on its first selected segment, off screen.
    selectBusSegment(globExpandBusSigIDX);
    globNewDelete_LabelLSS_SelLineScr_IDX.NEW = 1;
    globNoVisible = kNoVisible;
    Taster_DoingSignalLabels("NEW", "lblSigState");
    globNoVisible = kNoVisible;
    // Only when the label dialog opened (it opens nothing for a bus without a segment here).
    if (FrmDialog* labels = frmDialog.ifLoaded()) {
      labels->cmdLab_Click(1);
      if (FrmDialog* still = frmDialog.ifLoaded()) still->OKButton_Click();
    }
    globNoVisible.clear();
  } else if (step.current > 1 && step.chosen == 1) {
    Taster_DeleteAllLabSigSTateForSigIDX(globExpandBusSigIDX);
  }
  Taster_mnu_View_Refresh_HWScreen();
  windowServices().pointer.normal();
}

void applyMainModule(FrmDialog& window) {
  platform::TextBox& nameBox = window.txtMM[0];
  if (cleanModuleName(nameBox.text()).empty()) nameBox.setText(globMMOldName);
  const std::string name = cleanModuleName(nameBox.text());
  T_Module[1].Naziv = name;
  std::string nodeText = fn_HierarchyTreeView(1);
  if (nodeText.empty()) nodeText = "---";
  if (name != globMMOldName) {
    if (FrmGE* editor = frmGE.ifLoaded(); editor != nullptr && editor->treeLHHier.exists("r1")) {
      editor->treeLHHier.setText("r1", "....(Main)...." + nodeText);
      editor->treeLHHier.setSorted(true);
    }
  }
  T_Module[1].locDesc = withoutSeparators(window.txtMMmulti[0].text());
  T_Module[1].locNote = withoutSeparators(window.txtMMmulti[1].text());
  T_Module[1].locMisc = withoutSeparators(window.txtMMmulti[2].text());
  if (FrmGE* editor = frmGE.ifLoaded()) {
    const std::string caption = fn_AbsoluteModuleName(1);
    if (!caption.empty()) editor->setCaption(caption);
  }
  Properties_SelectDataAndFillForm("");
  globOKButton_RaditiPripremu = DlgSnapshots_CompareModulesMain() ? -1 : 0;
  closeAndNormal();
}

void runOK() {
  FrmDialog& window = frmDialog.get();
  globProjectChanged = -1;
  globOKButton_Click = -1;
  globOKButton_RaditiPripremu = -1;
  globNoVisible.clear();
  window.setMousePointer(platform::kPointerHourglass);
  windowServices().pointer.hourglass();

  const std::string mode = globDialogMode;
  // The modes whose apply procedure lives with the mode's own dialog.
  if (window.moduleModeOK(mode)) {
    windowServices().pointer.normal();
    return;
  }
  if (mode == "ObjectProperties" || mode == "GeneratorFun" || mode == "SignalProperties") {
    if (mode == "ObjectProperties") {
      OKButton_ObjectProperties();
    } else if (mode == "GeneratorFun") {
      OKButton_GeneratorFun();
    } else {
      OKButton_SignalProperties();
    }
    windowServices().pointer.normal();
    return;
  }

  if (mode == "MemoryDump" || mode == "MemoryChange") {
    closeAndNormal();
  } else if (mode == "ListOfSignals_SignalGraph") {
    OKButton_ListOfSignals_SignalGraph();
    windowServices().pointer.normal();
  } else if (mode == "ListOfSignals_Triggers") {
    OKButton_ListOfSignals_Triggers();
    windowServices().pointer.normal();
  } else if (mode == "ExpandConnectors") {
    const WidthStep step = widthStep(window);
    if (step.changes()) Taster_frmDialog_Object_ChangeExpandValue(globExpandObjIDX, step.chosen);
    closeAndNormal();
  } else if (mode == "ExpandBUS") {
    applyExpandBus(widthStep(window));
  } else if (mode == "NewLabelSignalState" || mode == "NewLabelSignalName") {
    BazaPodataka_Tp_LineScr_u_T_Line();
    Farbanje_linija();
    // Within the signal properties OK the window stays for the rest of that OK.
    if (globSigPropLabelStep != -1) closeAndNormal();
  } else if (mode == "Canvas_TimeTable") {
    globOKButton_RaditiPripremu = DlgSnapshots_CompareClocks() ? -1 : 0;
    if (globOKButton_RaditiPripremu == -1) {
      windowServices().pointer.hourglass();
      Taster_mnu_Project_DataDefrag();
    }
    closeAndNormal();
  } else if (mode == "Canvas_MainModule") {
    applyMainModule(window);
  } else if (mode == "Canvas_ModuleClocksReview") {
    globOKButton_RaditiPripremu = 0;
    closeAndNormal();
  } else if (mode == "NonPortModConnSpotIDs") {
    const bool modulesChanged = DlgSnapshots_CompareModulesSpotIDs();
    const bool signalsChanged = DlgSnapshots_CompareSignalsSpotIDs();
    globOKButton_RaditiPripremu = modulesChanged || signalsChanged ? -1 : 0;
    closeAndNormal();
  }
  // Any other word: the window stays open.
}

}  // namespace

void FrmDialog::OKButton_Click() {
  guarded("OKButton_Click[frmDialog]", [&] { runOK(); });
}

void FrmDialog::CancelButton_Click() {
  guarded("CancelButton_Click[frmDialog]", [&] {
    setMousePointer(platform::kPointerDefault);
    windowServices().pointer.hourglass();
    globCancelButton_Click = -1;
    globCancelButton_RaditiPripremu = 0;
    globNoVisible.clear();
    const std::string& mode = globDialogMode;
    if (mode == "Canvas_SubModuleProp" || mode == "Canvas_MainModule") {
      if (txtMMClock[0].font().bold) globCancelButton_RaditiPripremu = -1;
    } else if (mode == "NonPortModuleConn") {
      if (!globOutBus2Bus.empty()) {
        globOutBus2Bus.clear();
        NewSignal_UnDo_LastLineSignal();
      }
    } else if (mode == "ConnBus2SubModule") {
      globOutBus2Bus.clear();
      NewSignal_UnDo_LastLineSignal();
    }
    closeAndNormal();
  });
}

void FrmDialog::Form_Unload(int&) {
  std::string step = "[1]";
  guarded("Form_Unload[frmDialog]", step, [&] {
    FrmGE* editor = frmGE.ifLoaded();
    if (editor != nullptr) editor->picHW.setMousePointer(platform::kPointerDefault);
    windowServices().mainWindow.enableMenusForDialog("Enable");
    globMoveSigDrag = 0;
    globMoveSigStretch = 0;
    step = "[2]";
    // A connection still pending is taken back (its take-back runs its own refresh).
    const std::string& mode = globDialogMode;
    if ((mode == "NonPortModuleConn" && dlgNPCApplied == 0) ||
        (mode == "ConnBus2SubModule" && dlgConnBusApplied == 0)) {
      globOutBus2Bus.clear();
      NewSignal_UnDo_LastLineSignal();
      globDlgRefreshDone = -1;
    }
    if (mode == "NonPortModuleConn" && dlgConnBusApplied == -1) globOutBus2Bus.clear();
    step = "[3]";
    if (globAppClosing != -1) {
      if (editor != nullptr) {
        editor->shpGrpObjSelect.setVisible(false);
        editor->shpCircle.setVisible(false);
        editor->setEnabled(true);
      }
      if (mode == "NewLabelSignalState" || mode == "NewLabelSignalName") {
        Simulacija_Refresh("Simul-Boje-RestWithoutLoad");
      } else {
        windowServices().pointer.hourglass();
        if (globDlgRefreshDone != -1) {
          // A clock changed while the window was open prepares again, also after the close box.
          const bool prepare = globCancelButton_RaditiPripremu == -1 ||
                               globOKButton_RaditiPripremu == -1 || ClockOpeningState_Differs();
          Simulacija_Refresh(prepare ? "Prep-Simul-Boje-RestWithoutLoad" : "Boje-RestWithoutLoad");
        }
        windowServices().pointer.normal();
      }
    }
    globOKButton_Click = 0;
    globOKButton_RaditiPripremu = 0;
    globCancelButton_Click = 0;
    globCancelButton_RaditiPripremu = 0;
    globDlgRefreshDone = 0;
    ClockOpeningState_Clear();
    windowServices().dialog = {};
  });
}

void FrmDialog::cmbExpandConn_Click() {
  const int entry = cmbExpandConn.listIndex();
  if (entry < 0) return;
  const std::int32_t current = leadingNumber(lblPom[9].caption());
  // Without a current width ("There are not such connectors") a pick changes nothing: no timer.
  if (!validWidth(current)) return;
  if (cmbExpandConn.itemData(entry) != current && globExpandDialogOpening == 0) {
    TimerHold.tag = kTimerTagExpand;
    TimerHold.setInterval(kTimerHoldInterval);
    TimerHold.setTimerEnabled(true);
  }
}

void FrmDialog::TimerHold_Timer() {
  guarded("TimerHold_Timer[frmDialog]", [&] {
    if (TimerHold.tag != kTimerTagExpand || globExpandDialogOpening != 0) return;
    TimerHold.setTimerEnabled(false);
    const int entry = cmbExpandConn.listIndex();
    const std::string chosen = entry >= 0 ? std::to_string(cmbExpandConn.itemData(entry)) : "0";
    const std::string subject = globDialogMode == "ExpandBUS"
                                    ? "(SignalIDX=" + std::to_string(globExpandBusSigIDX)
                                    : "(ObjectIDX=" + std::to_string(globExpandObjIDX);
    const std::string english =
        "Operation '" + globDialogMode + "' is done " + subject + ", NewNumOfBits=" + chosen + ").";
    const std::string serbian = "Operacija '" + globDialogMode + "' je izvrsena " + subject +
                                ", NoviBrojBita=" + chosen + ").";
    GMsgBoxText(english, serbian, 64, "Misc", -1, "Message=740:0.1");
    OKButton_Click();
  });
}

}  // namespace kel
