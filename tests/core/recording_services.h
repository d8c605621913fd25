// Test double of the platform services for the common services' tests: records every message
// box and ends the program by throwing platform::ProgramEnded. Installed for one scope.
#pragma once

#include <string>
#include <vector>

#include "platform/services.h"

namespace kel::testing {

class RecordingServices : public platform::Services {
 public:
  struct Box {
    std::string text;
    int style;
    std::string title;
  };

  RecordingServices() { platform::setServices(this); }
  ~RecordingServices() override { platform::setServices(nullptr); }
  RecordingServices(const RecordingServices&) = delete;
  RecordingServices& operator=(const RecordingServices&) = delete;

  int messageBox(const std::string& text, int style, const std::string& title) override {
    boxes.push_back({text, style, title});
    if (failBoxes > 0) {
      --failBoxes;
      throw std::runtime_error("box failed");
    }
    return platform::kAnsOk;
  }
  [[noreturn]] void endProgram(int exitCode) override {
    ++endCount;
    throw platform::ProgramEnded(exitCode);
  }
  bool startProgram(const std::string&, const std::vector<std::string>&) override { return false; }

  std::vector<Box> boxes;
  int endCount = 0;
  int failBoxes = 0;  // the next this many boxes fail to show
};

}  // namespace kel::testing
