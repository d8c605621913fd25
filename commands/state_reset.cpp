// The front end's table of resets (commands/state_reset.h).
#include "commands/state_reset.h"

#include "commands/alignment.h"
#include "commands/command_links.h"
#include "commands/file_commands.h"
#include "commands/submodule_add.h"
#include "commands/submodule_replace.h"
#include "dialog/frm_dialog.h"
#include "dialog/memory_dialogs.h"
#include "dialog/signal_label_commands.h"
#include "dialog/signal_lists_dialog.h"
#include "dialog/signal_pickers.h"
#include "dialog/signal_properties_dialog.h"
#include "editor/canvas_mouse.h"
#include "editor/click_analysis.h"
#include "editor/diagnostics_dump.h"
#include "editor/frm_ge.h"
#include "editor/label_editing.h"
#include "editor/library_palette.h"
#include "editor/navigation_pane.h"
#include "editor/object_mouse.h"
#include "editor/popup_menus.h"
#include "editor/time_boxes.h"
#include "files/state_reset.h"
#include "modules/bus_connecting.h"
#include "modules/module_connecting.h"
#include "modules/module_connection_apply.h"
#include "modules/port_manager.h"
#include "render/property_panel.h"
#include "render/render_values.h"
#include "render/screen_restore.h"
#include "render/selected_line_table.h"
#include "render/selection_frames.h"
#include "signals/bus_commands.h"
#include "signals/move_signal_press.h"
#include "signals/move_signal_stretch.h"
#include "signals/new_signal_create.h"
#include "signals/new_signal_record.h"
#include "signals/non_port_connecting.h"

namespace kel {
namespace {

// Puts the front end's remembered values back to their starting state by calling one plain
// function per source of state, in the order written here. The table holds only function pointers
// with no arguments and no results, so each reset has to reach its own globals. For example,
// resetAddModuleValues zeroes the placeholder indexes and the replaced symbol's sizes that Add
// Module keeps between calls. A new reset takes effect once it is listed here; the array's length
// follows from its entries.
constexpr void (*kFrontEndResets[])() = {
    resetEditorWindowValues,     resetFileCommandState,      resetAddModuleValues,
    resetSubModuleReplaceValues, resetCommandLinkValues,     resetScreenDrawingValues,
    resetRenderValues,           resetGroupSelectionValues,  resetPropertyPanelValues,
    resetNewSignalRecord,        resetSelectedLineValues,    resetNewSignalCreateValues,
    resetLibraryPaletteValues,   resetNavigationPaneValues,  resetPopupMenuValues,
    resetLabelEditingValues,     resetMoveSignalPressValues, resetMoveSignalStretchValues,
    resetObjectMouseValues,      resetCanvasMouseValues,
    resetClickAnalysisValues,    resetTimeBoxValues,         resetDiagnosticsValues,
    resetAlignmentValues,        resetDialogWindow,          resetNonPortConnecting,
    resetSignalLabelCommandValues, resetMemoryDialogValues,  resetSignalPickerValues,
    resetSignalPropertiesValues,   resetBusCommandValues,  resetSignalListsValues,
    resetModuleConnecting,         resetBusConnecting,
    resetPortManager,
    resetModuleConnectionApply,
};

}  // namespace

// Can be called repeatedly, since it keeps no record of earlier calls and runs the whole sequence
// each time.
void resetFrontEndState() {
  // Stands outside the table because it belongs to the files layer; it finishes before the first
  // front-end reset starts.
  resetFilesState();
  // Runs from resetEditorWindowValues to resetModuleConnectionApply. Nothing is caught here, so an
  // exception from one reset would leave the later ones undone. Entries are called without a null
  // check and must point to real functions.
  for (auto reset : kFrontEndResets) reset();
}

}  // namespace kel
