// The project file writer: ImEx_ExportProject removes the implicit bus clones, compacts every
// table and writes the whole design into one project file (files/project_format.h). The file is
// written beside the target under a temporary name and renamed over it only when complete, so a
// failed save never damages the previous file. The Save and Save As commands call it and read
// its outcome from globExportProjectOK and globExportProjectError (files/project_state.h).
#pragma once

#include <functional>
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

// Writes `text` to `path` through a temporary file in the same folder and a rename; false with a
// reason ("Open File" or "Write File") when it could not, the old file then being unchanged. When
// given, `mayReplace` is asked once the temporary is written and closed: false keeps the old file
// (reason "Check") and removes the temporary. When given, `error` receives the system's reason
// of a failure (an errno, or kNotRegularFile for a target that is a FIFO, device or socket; 0
// when none applies), for describeFileError.
bool writeFileReplacing(const std::string& path, const std::string& text, std::string& reason,
                        const std::function<bool()>& mayReplace = {}, int* error = nullptr);

}  // namespace kel
