// Every screen of the open design shown as a user shows it: the hierarchy tab of the editor
// window, then a click on each node of the hierarchy tree in turn, each of which tears the shown
// screen down and draws the next through the screen drawing; at the end the screen shown before
// is shown again.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/main_window_values.h"
#include "editor/frm_ge.h"
#include "platform/input.h"

namespace kel::testing {

// The tab of the library-and-hierarchy strip that shows the hierarchy tree.
inline constexpr int kHierarchyTreeTab = 3;

// Shows every screen; `shown` runs after each click (a check of what was drawn).
inline void showEveryScreen(const std::function<void()>& shown = {}) {
  FrmGE* ge = frmGE.ifLoaded();
  if (ge == nullptr) return;
  const std::string before = "r" + std::to_string(Module_ID_show);
  platform::input().clickTab(ge->tabLibHier, kHierarchyTreeTab);
  // A click may build the tree again: the keys are taken once, and each looked up before its click.
  std::vector<std::string> keys = ge->treeLHHier.keys();
  keys.push_back(before);
  for (const std::string& key : keys) {
    if (!frmGE.isLoaded() || !ge->treeLHHier.exists(key)) continue;
    platform::input().clickNode(ge->treeLHHier, key);
    if (shown) shown();
  }
}

}  // namespace kel::testing
