// The bottom panes and tab strips of editor/bottom_panes.h.
#include "editor/bottom_panes.h"

#include <vector>

#include "core/messages.h"
#include "editor/frm_ge.h"
#include "platform/rounding.h"

namespace kel {
namespace {

constexpr int kGraphStrip = 0;
constexpr int kMessageStrip = 1;
constexpr int kDiagnosticsTabIndex = 2;
constexpr int kLastLogTab = 4;
constexpr int kPropertiesTab = 5;

void showEnabled(platform::Control& control, bool on) {
  control.setVisible(on);
  control.setEnabled(on);
}

// Strip 0: the signal graph or the diagnostics page.
void switchGraphPane(FrmGE& ge) {
  const bool diagnostics = ge.tabControl[kGraphStrip].selectedIndex() == kDiagnosticsTabIndex;
  platform::Frame& page = ge.frmSimulation[0];
  page.setVisible(diagnostics);
  // The page is created before the strip it lies on: it comes in front to be seen.
  if (diagnostics) page.zOrder(0);
  ge.picCanvas[1].setVisible(!diagnostics);
}

// Strip 1: the message lines, one log or the property panel.
void switchMessagePane(FrmGE& ge) {
  platform::TabStrip& strip = ge.tabControl[kMessageStrip];
  const int tab = strip.selectedIndex();
  showEnabled(ge.frmMsgProp, false);
  showEnabled(ge.frmMessages, false);
  if (tab >= 1 && tab <= kLastLogTab) {
    showEnabled(ge.frmMessages, true);
    ge.frmMessages.zOrder(0);
    std::vector<platform::TextBox*> lines;
    for (int row = 0; row <= globMessagesLines; ++row) lines.push_back(&ge.txtMessages[row]);
    platform::TextBox* const logs[] = {&ge.txtLogSimul, &ge.txtLogEdit, &ge.txtLogMisc};
    for (platform::TextBox* box : lines) showEnabled(*box, false);
    for (platform::TextBox* log : logs) showEnabled(*log, false);
    std::vector<platform::TextBox*> shown = tab == 1 ? lines : std::vector{logs[tab - 2]};
    for (platform::TextBox* box : shown) {
      showEnabled(*box, true);
      box->setLocked(true);
      box->zOrder(0);
    }
    const BottomTab& def = kMessageTabs[tab - 1];
    strip.setTabCaption(strip.tabIndex(def.key), def.caption);
  } else if (tab == kPropertiesTab) {
    showEnabled(ge.frmMsgProp, true);
    ge.frmMsgProp.zOrder(0);
  }
}

}  // namespace

void SwitchBottomPane(FrmGE& ge, int index) {
  if (index == kGraphStrip) switchGraphPane(ge);
  if (index == kMessageStrip) switchMessagePane(ge);
  // Strip 2 is the navigation pane's title: nothing to switch.
}

double PropertyRowsTop(int value, int max, double visibleHeight, double rowsHeight) {
  // A bar without travel has nothing to scroll.
  const double percent =
      value == 0 || max == 0 ? 0.0 : roundHalfEven(static_cast<double>(value) / max * 100);
  return (visibleHeight - rowsHeight) * percent / 100;
}

namespace {

// The message pane's tab `key` takes its plain caption back.
void restoreTabCaption(FrmGE& ge, const char* key, const char* caption) {
  platform::TabStrip& strip = ge.tabControl[1];
  const int tab = strip.tabIndex(key);
  if (tab > 0) strip.setTabCaption(tab, caption);
}

// Empties one log, its pane and its tab's unread mark.
void clearLog(std::string& log, platform::TextBox FrmGE::*box, const char* key,
              const char* caption) {
  FrmGE& ge = frmGE.get();
  log.clear();
  (ge.*box).setText("");
  restoreTabCaption(ge, key, caption);
}

}  // namespace

void ClearMessages() {
  FrmGE& ge = frmGE.get();
  for (int row = 0; row <= globMessagesLines; ++row)
    if (ge.txtMessages.loaded(row)) ge.txtMessages[row].setText("");
  restoreTabCaption(ge, "Messages", "Messages");
}

void ClearSimulationLog() {
  clearLog(globLogSimul, &FrmGE::txtLogSimul, "SimulationLog", "Simulation Log");
}
void ClearEditorLog() { clearLog(globLogEdit, &FrmGE::txtLogEdit, "EditorLog", "Editor Log"); }
void ClearMiscLog() { clearLog(globLogMisc, &FrmGE::txtLogMisc, "MiscLog", "Misc Log"); }

void ClearAllMessagesAndLogs() {
  ClearMessages();
  ClearSimulationLog();
  ClearEditorLog();
  ClearMiscLog();
}

}  // namespace kel
