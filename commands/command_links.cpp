// The menu commands of commands/command_links.h.
#include "commands/command_links.h"

#include "commands/file_commands.h"
#include "commands/submodule_add.h"
#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/window_services.h"
#include "dialog/frm_dialog.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "render/selection_frames.h"

namespace kel {

// Nothing is returned: callers read the outcome from globSaveProjectOK and globSaveAsRequired
// after the call.
void Taster_mnu_File_SaveProject(const std::string& word) { FileCommand_SaveProject(word); }

void Taster_mnu_File_OpenProject() { FileCommand_OpenProject(); }

void Taster_mnuFile_Project_AddModule(const std::string& word, std::int16_t replace) {
  Taster_mnuFile_Project_AddModule_Load(word, replace);
}

bool GroupSelectionVisible() { return GroupSelectionShown(); }

void UnloadDialogWindow() { frmDialog.unload(); }

// Both flags return to the values they are initialised with in the header: saved, and no Save As
// pending. A change to either start value has to be made in both places.
void resetCommandLinkValues() {
  globSaveProjectOK = -1;
  globSaveAsRequired = 0;
}

}  // namespace kel
