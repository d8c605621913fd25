// Rontevik's entry point. Qt is started only to show an error box, through the Qt backend's
// message box.
#include <QApplication>

#include "launcher/launcher.h"
#include "platform/process.h"
#include "platform/qt/qt_backend.h"
#include "platform/services.h"

namespace {

class LauncherServices : public kel::platform::Services {
 public:
  LauncherServices(int& argc, char** argv) : argc_(argc), argv_(argv) {}
  int messageBox(const std::string& text, int style, const std::string& title) override {
    // Qt needs its application object before a message box can be made. Created here, it exists
    // only when the start has failed and goes away once the box is closed.
    QApplication app(argc_, argv_);
    kel::platform::QtBackend backend;
    return backend.messageBox(text, style, title);
  }
  [[noreturn]] void endProgram(int code) override { std::exit(code); }
  bool startProgram(const std::string& path, const std::vector<std::string>& args) override {
    return kel::platform::spawnDetached(path, args);
  }

 private:
  // A reference, because QApplication keeps one to argc and it must stay valid as long as the
  // application does.
  int& argc_;
  char** argv_;
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  LauncherServices services(argc, argv);
  // Must come before Rontevik_Main, which fetches platform::services() first; the object lives in
  // main's frame until that call has returned.
  kel::platform::setServices(&services);
  return kel::Rontevik_Main(kel::platform::executableFolder(), args);
}
