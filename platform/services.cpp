// The installed platform services, and the default used until a backend installs its own.
#include "platform/services.h"

#include "platform/process.h"

namespace kel::platform {
namespace {

// Answers every box with its first button and records nothing; ends by throwing.
class DefaultServices : public Services {
 public:
  int messageBox(const std::string&, int style, const std::string&) override {
    switch (style & 7) {
      case kYesNoCancel:
      case kYesNo: return kAnsYes;
      case kAbortRetryIgnore: return kAnsAbort;
      case kRetryCancel: return kAnsRetry;
      default: return kAnsOk;
    }
  }
  [[noreturn]] void endProgram(int exitCode) override { throw ProgramEnded(exitCode); }
  bool startProgram(const std::string& path, const std::vector<std::string>& args) override {
    return spawnDetached(path, args);
  }
};

DefaultServices gDefault;
Services* gInstalled = nullptr;

}  // namespace

Services& services() { return gInstalled ? *gInstalled : gDefault; }
void setServices(Services* s) { gInstalled = s; }

}  // namespace kel::platform
