// The project file reader: ImEx_ImportProject replaces the current project by the one stored in
// a project file. It resets to a new project, checks the control line and version, reads every
// section through the table inserts and checks each record as it goes: a file that does not
// follow the format is refused with a message naming its line, and the project is then the empty
// new project (never a half-read one). Callers: the Open command, the start-up (mode "StartUp"),
// and the module import, which reads section openings through ImEx_ImportProject_REM.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/regular_file.h"  // the reader and Add Module open the file through it

namespace kel {

// Why a file was refused: the line (from 1) and what is wrong there.
struct ProjectFileRefusal {
  std::int32_t line = 0;
  std::string reason;
};

// A project file read line by line (a line ends at CR LF, LF or CR), from text held in memory or
// straight from an open file. A file is read a block at a time, no further than the lines asked
// for, so a wrong file of any size is refused at its first line that cannot be one; a line
// longer than kLongestFileLine is refused at that line before more of it is read.
class ProjectFileInput {
 public:
  explicit ProjectFileInput(std::string data) : owned_(std::move(data)), data_(owned_) {}
  // Reads text the caller holds, which must outlive the input (no copy of a large text).
  static ProjectFileInput over(std::string_view data) { return ProjectFileInput(data); }
  // Reads the file open on `fd` (from openRegularFile), which the input closes.
  static ProjectFileInput reading(int fd) { return ProjectFileInput(fd); }
  ProjectFileInput(const ProjectFileInput&) = delete;
  ProjectFileInput& operator=(const ProjectFileInput&) = delete;
  ~ProjectFileInput();
  // The next line; throws ProjectFileRefusal when the file has ended, when the line is longer
  // than kLongestFileLine or when the file cannot be read. The text stays valid for the next
  // kHeldLines - 1 lines read (a module record is read with the three text lines after it).
  std::string_view readLine();
  // The number of the line read last (from 1).
  std::int32_t lineNumber() const { return line_; }
  bool atEnd();

  // How many lines read last stay valid.
  static constexpr std::size_t kHeldLines = 8;

 private:
  explicit ProjectFileInput(std::string_view data) : data_(data) {}
  explicit ProjectFileInput(int fd) : fd_(fd) {}
  // Reads the next block of the file into data_; false at its end. Throws on a read error.
  bool fill();

  std::string owned_;      // the text, when the input holds it
  std::string_view data_;  // the text read; of a file, its block read last
  std::size_t pos_ = 0;    // the next character of data_
  std::int32_t line_ = 0;
  int fd_ = -1;  // the file read, -1 for text in memory
  // Of a file: its current block, and the last lines read (a line may span blocks).
  std::string block_;
  std::array<std::string, kHeldLines> held_;
  std::size_t nextHeld_ = 0;
};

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

// The same check begun now and answered later, so that the caller can work meanwhile (the save
// writes its temporary file while the child reads). `text` must stay unchanged until result().
class ProjectTextCheck {
 public:
  explicit ProjectTextCheck(const std::string& text);
  ProjectTextCheck(const ProjectTextCheck&) = delete;
  ProjectTextCheck& operator=(const ProjectTextCheck&) = delete;
  ~ProjectTextCheck();
  // Waits for the child the first time; the same answer afterwards.
  const std::optional<ProjectFileRefusal>& result();

 private:
  int pid_ = -1;  // the child reading the text, -1 once answered or when none started
  int fd_ = -1;   // the read end of its answer
  std::optional<ProjectFileRefusal> refusal_;
};

}  // namespace kel
