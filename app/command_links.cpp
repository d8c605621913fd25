// The procedures behind the command hooks of app/command_links.h: each runs its hook when the
// owner has set it and does nothing otherwise.
#include "app/command_links.h"

#include "files/project_state.h"
#include "simulation/run_control.h"

namespace kel {

// Passes calls from menus and windows on to hooks that other subsystems fill in, six from
// globCommandLinks and three declared elsewhere. The test before each call is what makes an unset
// hook harmless: calling an empty std::function throws std::bad_function_call.
void Taster_mnu_File_SaveProject(const std::string& word) {
  if (globCommandLinks.saveProject) globCommandLinks.saveProject(word);
}

void Taster_mnu_File_OpenProject() {
  if (globCommandLinks.openProject) globCommandLinks.openProject();
}

void Taster_mnuFile_Project_AddModule(const std::string& word, std::int16_t replace) {
  if (globCommandLinks.addModule) globCommandLinks.addModule(word, replace);
}

void NewSignal_Main_CancelNewSignal(std::int16_t flag) {
  if (globCommandLinks.cancelNewSignal) globCommandLinks.cancelNewSignal(flag);
}

void Taster_mnu_View_Refresh_HWScreen() {
  if (globCommandLinks.refreshShownScreen) globCommandLinks.refreshShownScreen();
}

void Taster_mnu_PM_Special_Alignment(const std::string& word) {
  if (globCommandLinks.alignment) globCommandLinks.alignment(word);
}

void Restauracija_seme_WithoutLoad() {
  if (globRepaintScreenHook) globRepaintScreenHook();
}

// The kind is dropped here, since the hook takes no argument; whoever fills the hook has to find
// out the shown kind without it.
void Properties_SelectDataAndFillForm(const std::string&) {
  if (globFillPropertiesHook) globFillPropertiesHook();
}

void TreeView_HierarhyGraph() {
  if (globProjectWindowHooks.rebuildHierarchyTree) globProjectWindowHooks.rebuildHierarchyTree();
}

}  // namespace kel
