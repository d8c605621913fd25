// The user commands: one row per command a user reaches through the main window's menus, the
// editor's toolbars or its keys. The editor builds its file toolbar and key handling from these
// rows, and runs a row through runCommand; the main window (app/) fills its runCommand service with
// the menu handlers that carry out the commands it owns.
//
// A new command joins with a row here (id = the name of its menu item, its caption, and its
// toolbar key, tool tip, picture and key code when it has them) and its handler in the window
// that owns it.
#pragma once

#include <span>
#include <string>

namespace kel {

struct CommandRow {
  const char* id;       // the menu item's name ("mnu_File_NewProject")
  const char* caption;  // the menu item's caption
  const char* toolKey;  // key of its button on the editor's file toolbar; "" none
  const char* toolTip;  // tool tip of that button
  int picture;          // picture of that button (editor/frm_ge_pictures.h); 0 none
  int keyCode;          // the editor window's key that runs it; 0 none
};

// Every row, in toolbar order for the rows with a button.
std::span<const CommandRow> commandTable();
// The row of a command id, a toolbar key or a key code; nullptr when none has it.
const CommandRow* commandById(const std::string& id);
const CommandRow* commandByToolKey(const std::string& key);
const CommandRow* commandByKeyCode(int keyCode);
// Runs the command of `id` through the window that owns it.
void runCommand(const std::string& id);

}  // namespace kel
