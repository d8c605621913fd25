// The user commands: one row per item of the main window's menu bar (its seven menus and the
// hidden pop-up menus of the editor canvas), in menu order. The main window builds its whole menu
// bar from these rows (captions, order, check marks, start enabling and visibility); the editor
// window builds its file toolbar from the rows that have a button and takes its keys from the
// rows that have one. A click, a button or a key runs the row's handler through runCommand; a
// command the main window carries out itself (app/) has a handler that asks the main window for
// it through its window services (MainWindowCommand).
//
// A new command joins with a row here: its menu item's name and place, its caption, and its
// button, picture and key when it has them; its handler lives with its subsystem and the row
// names it in `run`.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/main_window_values.h"

namespace kel {

struct CommandRow {
  const char* id;           // the menu item's name ("mnu_File_NewProject"); an array's name
  const char* parent;       // the id of its menu; "" for a menu of the bar or a hidden pop-up bar
  const char* caption;      // the caption; "-" for a separator
  std::int16_t index = -1;  // element of the control array `id`; -1 for a plain item
  OptionMark* mark = nullptr;        // the option it shows as a check mark
  bool enabled = true;               // enabled when the window is created
  bool visible = true;               // visible when the window is created
  const char* toolKey = "";          // key of its button on the editor's file toolbar; "" none
  int toolPosition = 0;              // that button's place on the toolbar, from 1
  const char* toolTip = "";          // tool tip of that button
  int picture = 0;                   // picture of that button (editor/frm_ge_pictures.h)
  int keyCode = 0;                   // the editor window's key that runs it; 0 none
  std::int16_t keyIdleInMode = 0;    // the editor mode in which that key does nothing; 0 none
  void (*run)(int index) = nullptr;  // its handler; nullptr: a menu title, nothing to run
  // Whether the item is offered when its menu opens; nullptr: its enabling is left as it is.
  bool (*offered)() = nullptr;
  bool checked = false;  // checked when the window is created (an item without an option mark)
};

// Every row, in menu order.
std::span<const CommandRow> commandTable();
// The rows that have a button on the editor's file toolbar, in toolbar order.
std::vector<const CommandRow*> toolbarCommands();
// The rows of the editor's simulation toolbar toolSimul ("toolSimul", index = button position);
// they are buttons only, not items of the menu bar.
std::span<const CommandRow> simulationToolbarCommands();
// The row of simulation toolbar button `position`; nullptr for a position without an action.
const CommandRow* simulationToolbarCommand(int position);
// The row of a command (for an array: of its element `index`), a toolbar key or a key code;
// nullptr when none has it.
const CommandRow* commandById(const std::string& id, std::int16_t index = -1);
const CommandRow* commandByToolKey(const std::string& key);
const CommandRow* commandByKeyCode(int keyCode);
// The caption of a command, as its menu item shows it at start.
std::string commandCaption(const std::string& id, std::int16_t index = -1);
// Applies the `offered` rule of every item of menu `menuId` (when the menu opens).
template <class ItemOf>
void offerMenuItems(const std::string& menuId, ItemOf&& itemOf) {
  for (const CommandRow& row : commandTable())
    if (row.offered != nullptr && menuId == row.parent) itemOf(row).setEnabled(row.offered());
}
// Runs a command's handler. An unexpected failure ends the program under the item's click
// handler's name.
void runCommand(const std::string& id, std::int16_t index = -1);

}  // namespace kel
