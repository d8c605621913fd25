// The windows' side of the file commands of commands/file_command_links.h.
#include "commands/file_command_links.h"

#include <string>

#include "app/command_links.h"
#include "app/frm_mdi.h"
#include "app/ui_state.h"
#include "editor/frm_ge.h"
#include "files/file_commands.h"
#include "files/memory_commands.h"
#include "files/project_state.h"
#include "platform/types.h"
#include "simulation/clock_tick.h"
#include "simulation/defrag_cleanup.h"
#include "simulation/evaluation.h"
#include "simulation/state_transfer.h"

namespace kel {
namespace {

platform::CommonDialog* editorFileDialog() {
  FrmGE* ge = frmGE.ifLoaded();
  return ge ? &ge->CDialog : nullptr;
}

void editorHourglass() {
  if (FrmGE* ge = frmGE.ifLoaded()) ge->setMousePointer(platform::kPointerHourglass);
}

void showProjectFileName(const std::string& fileName) {
  if (FrmMDI* mdi = frmMDI.ifLoaded()) {
    mdi->mnu_Window_FileName.setCaption(fileName);
    mdi->mnu_File_SaveProject.setEnabled(true);
  }
}

// The simulation time on the clock-value label lblToolbar(1): the time, and "/" with the latest
// time while an earlier snapshot is shown.
void showClockLabel() {
  FrmGE* ge = frmGE.ifLoaded();
  if (!ge) return;
  std::string text = std::to_string(SysClock_NumOfClk);
  if (globBrowsingSnapshots == -1) text += "/" + std::to_string(globTclkLatest);
  ge->lblToolbar[1].setCaption(text);
}

}  // namespace

void installFileCommands() {
  globCommandLinks.saveProject = FileCommand_SaveProject;
  globCommandLinks.openProject = FileCommand_OpenProject;

  globFileCommandHooks.fileDialog = editorFileDialog;
  globFileCommandHooks.editorHourglass = editorHourglass;
  globFileCommandHooks.hourglass = Taster_MousePointer_Hourglass;
  globFileCommandHooks.normalPointer = Taster_MousePointer_Normal;
  globFileCommandHooks.showProjectFileName = showProjectFileName;

  // The memory-content file commands share the same dialog, so that its name carries over.
  globMemoryCommandHooks.fileDialog = editorFileDialog;
  globMemoryCommandHooks.hourglassPointer = Taster_MousePointer_Hourglass;
  globMemoryCommandHooks.normalPointer = Taster_MousePointer_Normal;

  // New Project shows the reset time; the simulation toolbar's owner may set its own.
  if (!globProjectWindowHooks.showClockLabel)
    globProjectWindowHooks.showClockLabel = showClockLabel;
}

}  // namespace kel
