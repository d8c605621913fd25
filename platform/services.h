// Platform services the program asks of its desktop: message boxes, ending the program, starting
// another program, files' existence. One implementation is installed at a time: the Qt backend in
// the real program, the headless backend in tests.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace kel::platform {

// Message-box style: buttons (low bits), icon, default button, added together.
enum MessageStyle : int {
  kOkOnly = 0,
  kOkCancel = 1,
  kAbortRetryIgnore = 2,
  kYesNoCancel = 3,
  kYesNo = 4,
  kRetryCancel = 5,
  kIconCritical = 16,
  kIconQuestion = 32,
  kIconExclamation = 48,
  kIconInformation = 64,
  kDefaultButton1 = 0,
  kDefaultButton2 = 256,
  kDefaultButton3 = 512,
};

// The button the user chose.
enum MessageAnswer : int { kAnsOk = 1, kAnsCancel = 2, kAnsAbort = 3, kAnsRetry = 4,
                           kAnsIgnore = 5, kAnsYes = 6, kAnsNo = 7 };

// Thrown by the headless backend's program end, so tests can watch the program end.
class ProgramEnded : public std::runtime_error {
 public:
  explicit ProgramEnded(int code) : std::runtime_error("program ended"), exitCode(code) {}
  int exitCode;
};

class Services {
 public:
  virtual ~Services() = default;
  // Modal box; returns the answer.
  virtual int messageBox(const std::string& text, int style, const std::string& title) = 0;
  // Ends the program at once. Never returns (the headless backend throws ProgramEnded).
  [[noreturn]] virtual void endProgram(int exitCode) = 0;
  // Starts a program with an argument list (never through a shell); false when it cannot start.
  virtual bool startProgram(const std::string& path, const std::vector<std::string>& args) = 0;
};

// The installed services. Until a backend installs its own, a headless one is in place.
Services& services();
void setServices(Services* s);  // nullptr restores the default

}  // namespace kel::platform
