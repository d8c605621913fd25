// The command rows of commands/command_table.h.
#include "commands/command_table.h"

#include "core/window_services.h"
#include "editor/frm_ge_pictures.h"
#include "platform/types.h"

namespace kel {
namespace {

constexpr CommandRow kCommands[] = {
    {"mnu_File_Exit", "Exit", "Exit", "Exit", kPicExit, 0},
    {"mnu_File_NewProject", "New Project", "NewProject", "New Project", kPicNewProject, 0},
    {"mnu_File_OpenProject", "Open Project...", "OpenProject", "Open Project...", kPicOpenProject,
     0},
    {"mnu_File_SaveProject", "Save Project", "SaveProject", "Save Project", kPicSaveProject, 0},
    {"mnu_File_SaveProjectAs", "Save Project As...", "SaveProjectAs", "Save Project As...",
     kPicSaveProjectAs, 0},
    {"mnu_Project_AddModuleWPorts", "Add Module/SubModule with Ports...", "AddModuleWithPorts",
     "Add Module/SubModule with Ports...", kPicAddModuleWithPorts, 0},
    {"mnu_Project_AddModuleWoPorts", "Add Module/SubModule w/o Ports...", "AddModuleWithoutPorts",
     "Add Module/SubModule w/o Ports...", kPicAddModuleWithoutPorts, 0},
    {"mnu_HelpHelp", "Help", "", "", 0, platform::kKeyF1},
};

template <class Match>
const CommandRow* find(Match&& match) {
  for (const CommandRow& row : kCommands)
    if (match(row)) return &row;
  return nullptr;
}

}  // namespace

std::span<const CommandRow> commandTable() { return kCommands; }

const CommandRow* commandById(const std::string& id) {
  return find([&](const CommandRow& row) { return id == row.id; });
}

const CommandRow* commandByToolKey(const std::string& key) {
  return find([&](const CommandRow& row) { return *row.toolKey && key == row.toolKey; });
}

const CommandRow* commandByKeyCode(int keyCode) {
  return find([&](const CommandRow& row) { return row.keyCode != 0 && row.keyCode == keyCode; });
}

void runCommand(const std::string& id) { windowServices().mainWindow.runCommand(id); }

}  // namespace kel
