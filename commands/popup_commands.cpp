// The pop-up items of commands/popup_commands.h.
#include "commands/popup_commands.h"

#include <string>
#include <utility>

#include "commands/component_placement.h"
#include "commands/memory_commands.h"
#include "commands/screen_navigation.h"
#include "commands/submodule_replace.h"
#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "core/window_services.h"
#include "design/object_insert.h"
#include "design/object_width.h"
#include "dialog/dialog_snapshots.h"
#include "dialog/signal_properties_dialog.h"
#include "editor/frm_ge.h"
#include "render/screen_repaint.h"
#include "render/screen_restore.h"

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
  windowServices().moduleMenus.Taster_mnu_PM_Canvas_TimeTable();
}

void mnu_PM_Canvas_PortManager_Click() {
  DlgSnapshots_WritePorts();
  windowServices().moduleMenus.Taster_mnu_PM_Canvas_PortManager();
}

void mnu_PM_Canvas_Properties_Click() {
  // The main module's properties on its screen, else those of the module shown.
  if (Screen_ID_show == 1)
    windowServices().moduleMenus.Taster_mnu_PM_Canvas_MainModule("", 0);
  else
    windowServices().moduleMenus.Taster_mnu_PM_Canvas_MainModule("SubModule", Module_ID_show);
}

void mnu_PM_Object_ChgScrINTO_Click() {
  try {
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
  } catch (...) {
    MsgCriticalCaught("mnu_PM_Object_ChgScrINTO_Click[frmMDI]", "[1]", "END");
  }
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

}  // namespace kel
