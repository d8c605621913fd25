// The project file commands behind File > Save Project, Save Project As... and Open Project...
// (and the editor's file toolbar): the preparation of the shared project file dialog, the Save
// and Save As command with its regional-settings question, and the Open command with its save
// question. They hand the writing and reading to the project writer and reader, use the editor
// window's file dialog, and reach the main window through its window services (pointer, file-name
// item, save question).
#pragma once

#include <functional>
#include <string>

#include "platform/controls.h"

namespace kel {

// The file dialog the commands use: the editor window's CDialog (its file name stays from one
// use to the next), or a dialog of the commands' own while the editor window is not loaded.
platform::CommonDialog& projectFileDialog();

// Prepares the project file dialog for "Open" or "SaveAs": cancel error on, the project filter
// with its third entry preselected, the flags, a proposed name that is the last project file name
// (never the marker "-1" or a name that does not end in "tln") and the title.
void PrepareProjectFileDialog(platform::CommonDialog& dialog, const std::string& variant);

// Save ("Save") and Save As ("SaveAs"): results in globSaveProjectOK and globSaveAsRequired
// (below). The project takes a new file name only once it was written there.
void FileCommand_SaveProject(const std::string& variant);

// Open Project...: asks about unsaved changes, lets the user pick a file and reads it; the
// result is globOpenProjectOK (-1 read, 0 not read or refused).
void FileCommand_OpenProject();

// Start state of the commands' own dialog (tests).
void resetFileCommandState();

// Whether File > Save Project is offered: there is something to save, an edit or a simulation
// run that moved the time since the last New, Open or Save.
bool SomethingToSave();

}  // namespace kel
