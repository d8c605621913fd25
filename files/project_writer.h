// The project file writer: ImEx_ExportProject removes the implicit bus clones, compacts every
// table and writes the whole design into one project file (files/project_format.h). The file is
// written beside the target under a temporary name and renamed over it only when complete
// (core/file_replace.h), so a failed save never damages the previous file. The Save and Save As
// commands call it and read its outcome from globExportProjectOK and globExportProjectError
// (files/project_state.h).
#pragma once

#include <string>

namespace kel {

// Writes the project to `path`. On success globExportProjectOK is -1 and globExportProjectError
// empty; on any failure (message 405 shown) globExportProjectOK is 0, globExportProjectError is
// "Open File" or "Write File" and an existing file at `path` is unchanged.
void ImEx_ExportProject(const std::string& path);

// The three opening lines of a section, each ended by CR LF, appended to `out`.
void ImEx_ExportProject_SectionHeader(std::string& out, const std::string& header);

// The complete file text of the tables as they stand (no clean-up or compaction first): what
// ImEx_ExportProject writes after its compaction. Every single-line text field is written through
// fn_SingleLineField.
std::string ImEx_ProjectFileText();

}  // namespace kel
