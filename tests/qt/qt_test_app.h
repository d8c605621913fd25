// The one QApplication of the Qt test program, made on first use (offscreen unless the caller
// chose a platform, as the screenshot scripts do), and a helper that runs its event loop. Qt's
// settings (the file dialog's last folder and history among them) go to its test folder, so the
// tests neither read nor change the user's.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>

namespace kel::platform {

inline QApplication& qtTestApp() {
  static int argc = 1;
  static char name[] = "test_qt";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  static QApplication* instance = new QApplication(argc, argv);
  return *instance;
}

// Runs the event loop until `done` holds or `limitMs` passed; returns whether it holds.
template <class F>
bool runEventsUntil(F&& done, int limitMs = 3000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > limitMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

}  // namespace kel::platform
