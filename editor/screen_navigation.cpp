// Screen navigation and redraw (editor/screen_navigation.h).
#include "editor/screen_navigation.h"

#include <utility>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/window_services.h"
#include "editor/frm_ge.h"
#include "editor/navigation_pane.h"
#include "render/hierarchy_tree.h"
#include "render/line_colours.h"
#include "render/property_panel.h"
#include "render/screen_repaint.h"
#include "render/screen_restore.h"
#include "signals/screen_teardown.h"
#include "simulation/undefined_port_names.h"

namespace kel {

namespace {

// The property panel's selector entry for the shown screen.
constexpr int kPanelScreen = 1;

bool liveScreen(std::int32_t screen) { return screen >= 1 && T_Screen.isLive(screen); }

// Scrolls the canvas back to the offset `screen` was left at, through the bars: the navigator
// is clicked at the point whose frame shows that offset, which sets the bars, and they move the
// canvas and store its offset again. A bar that already stood there places the canvas and stores
// the offset all the same: the new screen's record must hold where it is shown.
void restoreScrollPosition(FrmGE& ge, std::int16_t screen) {
  const ScreenRecord& record = std::as_const(T_Screen)[screen];
  const NavPoint point = navPointForOffset(ge, record.Left, record.Top);
  const int horizontal = ge.scrNavH.value(), vertical = ge.scrNavV.value();
  Taster_frmGE_picNavCanvas_Pozicioniranje(point.x, point.y);
  if (ge.scrNavH.value() == horizontal) scrNavH_Change(ge);
  if (ge.scrNavV.value() == vertical) scrNavV_Change(ge);
}

// What entering and going up share: the old screen torn down, `target` shown and built, its
// lines coloured.
void showScreen(FrmGE& ge, std::int16_t target) {
  Restauracije_seme_clear_all(Screen_ID_show);
  globUndoKind = 0;
  Screen_ID_show = target;
  Module_ID_show = target;
  restoreScrollPosition(ge, target);
  globSelObjImageIDX = 0;
  Restauracija_seme(target);
  Farbanje_linija();
}

}  // namespace

std::int16_t Taster_Control_ChangeScreenINTO(std::int16_t screen) {
  std::string step = "[1]";
  return guarded("Taster_Control_ChangeScreenINTO", step, [&]() -> std::int16_t {
    windowServices().pointer.normal();
    if (!liveScreen(screen)) return -1;
    FrmGE& ge = frmGE.get();
    step = "[2]";
    showScreen(ge, screen);
    step = "[3]";
    ge.cmbMPProp.setListIndex(kPanelScreen);
    Properties_SelectDataAndFillForm("");
    Restauracija_seme_WithoutLoad();
    Taster_Control_ChangeScreen_SeltreeLHHier(Module_ID_show);
    return -1;
  });
}

void Taster_Control_ScreenUp(const std::string& word) {
  std::string step = "[1]";
  guarded("Taster_Control_ScreenUp", step, [&] {
    windowServices().pointer.normal();
    const std::int16_t target =
        word == "MainModule"
            ? 1
            : (liveScreen(Screen_ID_show) ? std::as_const(T_Screen)[Screen_ID_show].ID_T_Scr
                                          : std::int16_t{0});
    if (!liveScreen(target)) return;
    FrmGE& ge = frmGE.get();
    step = "[2]";
    showScreen(ge, target);
    step = "[3]";
    Restauracija_seme_WithoutLoad();
    Taster_Control_ChangeScreen_SeltreeLHHier(Module_ID_show);
  });
}

void Taster_Control_ChangeScreen_SeltreeLHHier(std::int16_t module) {
  guarded("Taster_Control_ChangeScreen_SeltreeLHHier", [&] {
    if (module < 1 || !T_Module.isLive(module)) return;
    if (std::as_const(T_Module)[module].OpenMode != 0) return;
    FrmGE* ge = frmGE.ifLoaded();
    if (ge == nullptr) return;
    const std::string key = "r" + std::to_string(module);
    if (ge->treeLHHier.exists(key)) ge->treeLHHier.select(key);
  });
}

void treeLHHier_NodeClick(platform::TreeView& tree, const std::string& key) {
  guarded("treeLHHier_NodeClick[frmGE]", [&] {
    UndefPort2011_TransferSigNameUlazIzlazUP2011triState();
    const std::int32_t module = moduleOfKey(key);
    std::int16_t screen = 0;
    for (std::int32_t s = 1; s <= T_Screen_cur; ++s)
      if (T_Screen.isLive(s) && std::as_const(T_Screen)[s].ID_T_Module == module)
        screen = static_cast<std::int16_t>(s);
    if (screen == 0 || screen == Screen_ID_show) return;
    const std::int16_t old = Screen_ID_show;
    Screen_ID_show = screen;
    Module_ID_show = std::as_const(T_Screen)[screen].ID_T_Module;
    Restauracije_seme_clear_all(old);
    globUndoKind = 0;
    Restauracija_seme(screen);
    Farbanje_linija();
    treeLHHier_TreeHW2Expanded(tree);
  });
}

void connectHierarchyTreeNodeClick(platform::TreeView& tree) {
  tree.nodeClick.disconnectAll();
  tree.nodeClick.connect([&tree](const std::string& key) { treeLHHier_NodeClick(tree, key); });
}

}  // namespace kel
