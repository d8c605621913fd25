// Kelvatra's entry point: the Qt backend shows the program's windows; start-up builds them.
#include <QApplication>
#include <string>
#include <vector>

#include "app/startup.h"
#include "platform/qt/qt_backend.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kel::platform::QtBackend backend;  // services, timers and windows of the control model
  // The arguments as the system gave them: a file name among them stays the system's bytes.
  std::vector<std::string> args(argv + 1, argv + argc);
  int rc = kel::RunKelvatra(args);
  if (rc != 0) return rc;
  return app.exec();
}
