// The project file reader: ImEx_ImportProject replaces the current project by the one stored in
// a project file. It resets to a new project, checks the control line and version, reads every
// section through the table inserts and checks each record as it goes: a file that does not
// follow the format is refused with a message naming its line, and the project is then the empty
// new project (never a half-read one). Callers: the Open command, the start-up (mode "StartUp"),
// and the module import, which reads section openings through ImEx_ImportProject_REM.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kel {

// Why a file was refused: the line (from 1) and what is wrong there.
struct ProjectFileRefusal {
  std::int32_t line = 0;
  std::string reason;
};

// A project file held in memory and read line by line (a line ends at CR LF, LF or CR).
class ProjectFileInput {
 public:
  explicit ProjectFileInput(std::string data) : data_(std::move(data)) {}
  // The next line; throws ProjectFileRefusal when the file has ended.
  std::string_view readLine();
  // The number of the line read last (from 1).
  std::int32_t lineNumber() const { return line_; }
  bool atEnd() const { return pos_ >= data_.size(); }

 private:
  std::string data_;
  std::size_t pos_ = 0;
  std::int32_t line_ = 0;
};

// Reads the whole regular file at `path` into `data`: 0, or the errno of the failure (EISDIR for
// a folder, kNotRegularFile for a device, FIFO or socket, which are never read).
inline constexpr int kNotRegularFile = -1;
int readRegularFile(const std::string& path, std::string& data);
// The reason of a readRegularFile failure, for messages.
std::string describeFileError(int error);

// The file being read by the reader or the module import (nullptr while none is).
inline ProjectFileInput* globProjectFileInput = nullptr;

// Reads the file at `path` ("StartUp" or "NonStartUp"); the outcome is globImportProjectOK.
void ImEx_ImportProject(const std::string& path, const std::string& mode);

// Reads the opening lines of the next section of globProjectFileInput; on the first section of a
// file (globImportSectionNo 1) applies the control-line rule. Result in globImportCheckResult.
// Throws ProjectFileRefusal when the file ends first.
void ImEx_ImportProject_REM();

// The newer-version and the control-line warnings.
void ImEx_Msg_NewerVersion();
void ImEx_Msg_ControlLine();

// The refusal message of a damaged file: names the file, the line and the reason.
void ImEx_Msg_FileRefused(const std::string& path, const ProjectFileRefusal& refusal);

// Reads the text of a project file that is already in memory, with the same checks, refusals
// and results as ImEx_ImportProject (tests and the fuzzing driver use it).
void ImEx_ImportProjectText(std::string text, const std::string& mode,
                            const std::string& nameForMessages);

// Reads `text` as File > Open would, with every check of the reader, and tells why Open would
// refuse it (nothing when it would read it). The read runs in a child process, so the session's
// tables, windows and messages stay as they are; when no child can be started the text is not
// checked and nothing is returned. The save uses it before it replaces the previous file.
std::optional<ProjectFileRefusal> checkProjectText(const std::string& text);

}  // namespace kel
