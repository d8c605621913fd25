// The pop-up items of commands/popup_commands.h.
#include "commands/popup_commands.h"

#include <cstdint>
#include <string>
#include <utility>

#include "commands/free_labels.h"
#include "commands/memory_commands.h"
#include "commands/submodule_replace.h"
#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "core/window_services.h"
#include "design/line_delete.h"
#include "design/object_delete.h"
#include "design/object_insert.h"
#include "design/object_width.h"
#include "design/signal_delete.h"
#include "dialog/dialog_snapshots.h"
#include "dialog/frm_dialog.h"
#include "dialog/object_properties_dialog.h"
#include "dialog/signal_label_commands.h"
#include "dialog/signal_properties_dialog.h"
#include "editor/component_placement.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "editor/label_editing.h"
#include "editor/object_commands.h"
#include "editor/screen_navigation.h"
#include "modules/connection_spot_manager.h"
#include "modules/module_clocks.h"
#include "modules/module_properties.h"
#include "modules/port_manager.h"
#include "modules/time_table.h"
#include "modules/undefined_in_ports.h"
#include "platform/menus.h"
#include "render/screen_repaint.h"
#include "render/screen_restore.h"
#include "signals/bus_commands.h"
#include "signals/line_compaction.h"
#include "signals/line_end_commands.h"
#include "signals/screen_teardown.h"
#include "signals/state_label_form.h"
#include "simulation/run_control.h"
#include "simulation/undefined_port_names.h"

namespace kel {
namespace {

// Whether the shown screen has a parent screen.
bool shownScreenHasParent() {
  return T_Screen.isLive(Screen_ID_show) && std::as_const(T_Screen)[Screen_ID_show].ID_T_Scr != 0;
}

void screenUp(const char* word) {
  if (!shownScreenHasParent()) return;
  windowServices().pointer.hourglass();
  Taster_Control_ScreenUp(word);
  windowServices().pointer.normal();
}

// The object of the selected picture; 0 when none is selected.
std::int32_t selectedObject() {
  if (globSelObjImageIDX <= 0) return 0;
  const std::int32_t object = objectOfPicture(globSelObjImageIDX);
  return T_Object.isLive(object) ? object : 0;
}

// The line of the segment the pop-up's press grabbed; 0 when it grabbed none.
std::int32_t grabbedLine() {
  if (globSelSegmentRow <= 0 || globSelSegmentRow > Tp_SelLineScr_cur) return 0;
  return std::as_const(Tp_SelLineScr)[globSelSegmentRow].Line;
}

// The refresh after a pop-up deletion: with preparation when the circuit changed, else the
// colours only.
void refreshAfterDeletion(bool prepare) {
  const PointerSlice& pointer = windowServices().pointer;
  if (prepare) {
    pointer.editorHourglass();
    Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
    pointer.normal();
  } else {
    Simulacija_Refresh("Boje-RestWithoutLoad");
  }
}

// After a free-label item: the project has changed and the canvas is drawn again.
void afterFreeLabelCommand() {
  globProjectChanged = -1;
  Restauracija_seme_WithoutLoad();
}

}  // namespace

void mnu_PM_Canvas_SubModuleChangeScr_Click() { screenUp(""); }
void mnu_PM_Canvas_SubModuleGoToMainModule_Click() { screenUp("MainModule"); }

void mnu_PM_Canvas_EditMode_1024x768_Click() {
  OptionMark& mark = mnu_PM_Canvas_EditMode_1024x768;
  mark.setChecked(!mark.checked());
  FrmGE* ge = frmGE.ifLoaded();
  if (ge == nullptr || !ge->shpMarginPicHW.loaded(1)) return;
  platform::Shape& frame = ge->shpMarginPicHW[1];
  frame.setVisible(mark.checked());
  if (mark.checked()) frame.zOrder(1);
}

void mnu_PM_Canvas_TimeTable_Click() {
  DlgSnapshots_WriteClocks();
  Taster_mnu_PM_Canvas_TimeTable();
}

void mnu_PM_Canvas_PortManager_Click() {
  DlgSnapshots_WritePorts();
  Taster_mnu_PM_Canvas_PortManager();
}

void mnu_PM_Canvas_Properties_Click() {
  // The main module's properties on its screen, else those of the module shown.
  if (Screen_ID_show == 1)
    Taster_mnu_PM_Canvas_MainModule("", 0);
  else
    Taster_mnu_PM_Canvas_MainModule("SubModule", Module_ID_show);
}

void mnu_PM_Object_ChgScrINTO_Click() {
  guarded("mnu_PM_Object_ChgScrINTO_Click[frmMDI]", [&] {
    const std::int32_t object = selectedObject();
    if (object == 0) return;
    const ObjectRecord& o = std::as_const(T_Object)[object];
    // A sub-module's Grupa names its screen, and the screen its module.
    if (o.ID_T_TObj != kTypeSubModule || !T_Screen.isLive(o.Grupa)) return;
    const std::int16_t screen = o.Grupa;
    const std::int16_t module = std::as_const(T_Screen)[screen].ID_T_Module;
    if (!T_Module.isLive(module) || std::as_const(T_Module)[module].OpenMode != 0) return;
    windowServices().pointer.hourglass();
    Taster_Control_ChangeScreenINTO(screen);
    windowServices().pointer.normal();
    Restauracija_seme_WithoutLoad();
  });
}

void mnu_PM_Object_SubModule_ReplaceMod_Click(std::int16_t mode) {
  globPMObjectScrObjIDX = globSelObjImageIDX > 0 && Tp_Image.isLive(globSelObjImageIDX)
                              ? std::as_const(Tp_Image)[globSelObjImageIDX].ScrObj
                              : 0;
  windowServices().pointer.hourglass();
  Taster_mnu_PM_Object_SubModule_ReplaceMod(mode);
  Taster_mnu_View_Refresh_HWScreen();
  windowServices().pointer.normal();
}

void mnu_PM_Object_SpMemoryImport_Click() {
  Taster_mnuFile_Project_MEMImport();
  Taster_mnu_View_Refresh_HWScreen();
  windowServices().pointer.normal();
}

void Taster_mnu_PM_Object_CopyPaste() {
  const std::int32_t original = selectedObject();
  if (original == 0) return;
  // Read before the placement: placing a sub-module compacts the tables.
  const ObjectRecord& o = std::as_const(T_Object)[original];
  const std::int16_t type = o.ID_T_TObj;
  const std::int16_t width = o.ExpandConn;
  Taster_IzborKola_Click(std::to_string(type), "Indeks", 0, -1);
  if (globObjectInsertOK != -1 || width <= 0) return;
  // The placement selected the new object.
  const std::int32_t copy = selectedObject();
  if (copy != 0) Taster_frmDialog_Object_ChangeExpandValue(copy, width);
}

void mnu_PM_Signal_Properties_Click() {
  DlgSnapshots_WriteSignalProperties();
  Taster_mnu_PM_Signal_Properties();
}

// DELETE Signal Line on the grabbed line. The last line of a signal takes the whole signal; a
// line at an object connector changes the circuit whatever the answer.
void mnu_PM_Signal_DeleteLineOfSignal_Click() {
  const std::int32_t line = grabbedLine();
  if (line < 1 || !T_Line.isLive(line)) return;
  windowServices().pointer.editorHourglass();
  globDelLineCmd = -1;
  globDelStage = 1;
  globDelSignalDeclined = 0;
  globDelLineDeclined = 0;
  const LineRecord chosen = std::as_const(T_Line)[line];
  std::int32_t lines = 0;
  for (std::int32_t l = 1; l <= T_Line_cur; ++l)
    if (T_Line.isLive(l) && std::as_const(T_Line)[l].ID_T_Sig == chosen.ID_T_Sig) ++lines;
  const bool atObject = chosen.Tip_od == "O" || chosen.Tip_do == "O";
  Taster_mnu_PM_Signal_DeleteLineOfSignal(line, -1);
  Taster_TransferSigNotSign_ALL();
  const bool declined = globDelLineDeclined == -1 || globDelSignalDeclined == -1;
  refreshAfterDeletion((lines == 1 && !declined) || atObject);
  globDelSignalDeclined = 0;
  globDelLineDeclined = 0;
  windowServices().pointer.normal();
}

// DELETE Signal on the signal of the grabbed line. A signal graph shown over the canvas goes back
// into its tab first: its rows follow the signals.
void mnu_PM_Signal_DeleteSignal_Click() {
  const std::int32_t line = grabbedLine();
  if (line < 1 || !T_Line.isLive(line)) return;
  windowServices().pointer.editorHourglass();
  globDelLineCmd = 0;
  globDelStage = 1;
  const std::int32_t signal = std::as_const(T_Line)[line].ID_T_Sig;
  windowServices().signalGraph.dockShown();
  globDelSignalDeclined = 0;
  const std::int32_t signals = T_Signal.live();
  // The signal of an undefined IN port loses its hidden structure instead; its question's No
  // leaves the declined flag alone.
  UndefPort2011_Popis_Identification();
  if (signal > 0 && signal < static_cast<std::int32_t>(globUP2011_OutputOf.size()) &&
      globUP2011_OutputOf[signal] > 0)
    UndefPort2011_DeleteUndefPort(signal);
  else
    Taster_mnu_PM_Signal_DeleteSignal(signal, line, -1, -1);
  // Names and marks pass on along the clones only after a deletion: a refused or declined one
  // leaves every signal as it was.
  if (T_Signal.live() != signals) Taster_TransferSigNotSign_ALL();
  refreshAfterDeletion(globDelSignalDeclined == 0);
  globDelSignalDeclined = 0;
  windowServices().pointer.normal();
}

// "DELETE Object" on the selected object.
void mnu_PM_Object_DeleteObject_Click() {
  if (globSelObjImageIDX <= 0) return;
  const PointerSlice& pointer = windowServices().pointer;
  pointer.editorHourglass();
  windowServices().signalGraph.dockShown();
  Taster_mnu_PM_Object_DeleteObject(globSelObjImageIDX, -1, -1);
  // Names and marks pass on only when something went: a declined or refused deletion changes
  // no signal.
  if (globObjectDeleteAllowed != 0) Taster_TransferSigNotSign_ALL();
  Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  pointer.normal();
}

// "Properties...": the sub-module properties when the pop-up is a sub-module's (its "Sub Module"
// sub-menu visible and enabled), else the object properties.
void mnu_PM_Object_Properties_Click() {
  const platform::MenuItem* subModule =
      windowServices().mainWindow.menuItem("mnu_PM_Object_SubModule", -1);
  if (subModule != nullptr && subModule->visible() && subModule->enabled()) {
    Taster_mnu_PM_Object_SubModuleProperties();
    return;
  }
  Taster_mnu_PM_Object_Properties();
}
// "Connector Not Sign - CREATE" on the connector the pop-up was raised on.
void mnu_PM_Object_AddRemoveNotSign_Click() {
  const PointerSlice& pointer = windowServices().pointer;
  pointer.editorHourglass();
  Taster_AddRemoveNotSign();
  pointer.normal();
}

// Canvas menu, free labels.
void mnu_PM_Canvas_EditLblGP_Click() {
  Taster_GraphEditor_mnu_EditLabelName(globLblGPIDX);
  afterFreeLabelCommand();
}
void mnu_PM_Canvas_CreateLblGP_Click() {
  Taster_GeneralPurposeLabelCreate();
  afterFreeLabelCommand();
}
void mnu_PM_Canvas_LblGPCreateCopy_Click() {
  Taster_GeneralPurposeLabelCreateCopy();
  afterFreeLabelCommand();
}
void mnu_PM_Canvas_DeleteLblGP_Click() {
  Taster_GeneralPurposeLabelDelete(globLblGPIDX);
  afterFreeLabelCommand();
}
void mnu_PM_Canvas_LblGPFSDown_Click() {
  Taster_GeneralPurposeLabelFont(globLblGPIDX, "Down", 0, 0);
  afterFreeLabelCommand();
}
void mnu_PM_Canvas_LblGPFSUp_Click() {
  Taster_GeneralPurposeLabelFont(globLblGPIDX, "Up", 0, 0);
  afterFreeLabelCommand();
}
void mnu_PM_Canvas_LblGPFBold_Click(int index) {
  platform::MenuItem* style = windowServices().mainWindow.menuItem(
      "mnu_PM_Canvas_LblGPFBold", static_cast<std::int16_t>(index));
  if (style == nullptr) return;
  style->setChecked(!style->checked());
  Taster_GeneralPurposeLabelFont(globLblGPIDX, "IUB", style->checked() ? -1 : 0,
                                 static_cast<std::int16_t>(index));
  afterFreeLabelCommand();
}

void mnu_PM_Object_EditSubModuleName_Click() {
  globEditLabelKind = "lblObject";
  Taster_GraphEditor_mnu_EditLabelName(globSelObjImageIDX);
}
void mnu_PM_Object_BringToFront_Click() {
  Taster_mnu_PM_Object_BringToFront(globSelObjImageIDX);
  Restauracija_seme_WithoutLoad();
}
void mnu_PM_Object_SendToBack_Click() {
  Taster_mnu_PM_Object_SendToBack(globSelObjImageIDX);
  Restauracija_seme_WithoutLoad();
}

void mnu_PM_Signal_BUSManager_Click() {
  windowServices().pointer.hourglass();
  Taster_mnu_PM_Signal_BUSManager_Promocija();
  windowServices().pointer.normal();
  globProjectChanged = -1;
}
void mnu_PM_Signal_CompactSignalLine_Click() {
  Taster_mnu_PM_Signal_CompactSignalLine_ALLlines(0);
  globProjectChanged = -1;
}
// A refused break point or end line (its message shown) leaves the project unchanged.
void mnu_PM_Signal_NewBreakPoint_Click() {
  if (Taster_mnu_PM_Signal_NewBreakPoint()) globProjectChanged = -1;
}
void mnu_PM_Signal_NewEndLine_Click() {
  if (Taster_mnu_PM_Signal_NewEndLine()) globProjectChanged = -1;
}
void mnu_PM_Signal_CutEndLine_Click() {
  Taster_mnu_PM_Signal_CutEndLine();
  globProjectChanged = -1;
}
void mnu_PM_Signal_BringToFront_Click() {
  if (globSelLineScrIDX <= 0) return;
  Taster_mnu_PM_Signal_BringToFront_SendToBack(globSelLineScrIDX, "BringToFront");
  Restauracija_seme_WithoutLoad();
}
void mnu_PM_Signal_SendToBack_Click() {
  if (globSelLineScrIDX <= 0) return;
  Taster_mnu_PM_Signal_BringToFront_SendToBack(globSelLineScrIDX, "SendToBack");
  Restauracija_seme_WithoutLoad();
}

namespace {

// A signal label item: the label dialog, the in-place editor or the form of state labels.
void labelCommand(const char* action, const char* label) {
  Taster_DoingSignalLabels(action, label);
  globProjectChanged = -1;
}

}  // namespace

void NewSignalNameLabel() { labelCommand("NEW", "lblSigName"); }
void EditSignalNameLabel() { labelCommand("EDIT", "lblSigName"); }
void DeleteSignalNameLabels() { labelCommand("DELETE", "lblSigName"); }
void NewSignalStateLabel() { labelCommand("NEW", "lblSigState"); }
void DeleteSignalStateLabels() { labelCommand("DELETE", "lblSigState"); }
void ShowSignalStatesBinary() { Taster_mnu_PM_Canvas_SigState("BIN", ""); }
void ShowSignalStatesHexadecimal() { Taster_mnu_PM_Canvas_SigState("HEX", ""); }
void EditPressedSignalNameLabel() { Taster_GraphEditor_mnu_EditLabelName(globLblSigNameIDX); }

void ShowModuleClocksReview() { Taster_mnu_PM_Canvas_ModuleClocksReview(); }
void ShowMainModule() { Taster_mnu_PM_Canvas_MainModule("", 0); }
void ShowMainModuleSpotIds() { Taster_mnu_PM_Object_SubModule_NonPortConnSpotIDs(0); }
void ShowSubModuleSpotIds() { Taster_mnu_PM_Object_SubModule_NonPortConnSpotIDs(1); }

void RecolourSignals() { Simulacija_Refresh("Boje-RestWithoutLoad"); }
void NormalPointerOnly() { windowServices().pointer.normal(); }

}  // namespace kel
