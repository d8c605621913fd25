// Connects the file commands to the windows: installFileCommands sets the main window's command
// links for Save, Save As and Open Project (files/file_commands.h), and hands the project and
// memory-content file commands the editor window's file dialog, the busy and normal pointer and
// the Window menu's file-name item. Start-up (Init_MDI_Load) calls it once.
#pragma once

namespace kel {

void installFileCommands();

}  // namespace kel
