// Menus of a window: the menu bar, its submenus and items, and pop-up menus. Menu items are
// controls of their form (kind Menu), so items can form control arrays (mnu_View_HierarchyType).
// Captions keep their "&" access-key marks and "-" makes a separator.
#pragma once

#include <string>
#include <vector>

#include "platform/controls.h"

namespace kel::platform {

class MenuItem : public Control {
 public:
  // A top-level menu of a form's menu bar (its form is `owner`).
  MenuItem(Container& owner, std::string name, std::string caption = "");
  // An item of a menu or submenu.
  MenuItem(MenuItem& parentMenu, std::string name, std::string caption = "");
  ~MenuItem() override;

  MenuItem* parentMenu() const { return parentMenu_; }
  const std::vector<MenuItem*>& items() const { return items_; }  // in menu order

  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  bool checked() const { return checked_; }
  void setChecked(bool on);
  const std::string& shortcut() const { return shortcut_; }  // "F3", "Ctrl+S": shown only
  void setShortcut(std::string s);
  bool isSeparator() const { return caption_ == "-"; }
  // Visible and enabled up to the menu bar.
  bool available() const;

  // Click (for a submenu: when it opens).
  void raiseMenuClick() { raiseClick(); }

 protected:
  void copyFrom(const Control& templ) override;

 private:
  friend class ControlArrayBase;
  MenuItem* parentMenu_ = nullptr;
  std::vector<MenuItem*> items_;
  std::string caption_, shortcut_;
  bool checked_ = false;
};

// Whether the user can choose `item` in `menu` shown as a pop-up menu: the item and every submenu
// between it and `menu` are visible and enabled. The pop-up's own bar is usually a hidden,
// disabled menu of the bar; its state does not count. Both backends choose by this rule.
bool choosableInPopup(const MenuItem& menu, const MenuItem& item);
// What a backend does when the user chooses `item` in pop-up `menu`: each submenu on the way
// gets Click as it opens (outermost first), then the item gets Click. Nothing when `item` is not
// choosable (it may have gone while the menu was open).
void choosePopupItem(MenuItem& menu, MenuItem& item);

// All top-level menus of a form, in bar order.
std::vector<MenuItem*> menuBar(const Container& form);

}  // namespace kel::platform
