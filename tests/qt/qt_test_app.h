// The one QApplication of the Qt test program, made on first use (offscreen unless the caller
// chose a platform, as the screenshot scripts do), and a helper that runs its event loop. Qt's
// settings (the file dialog's last folder and history among them) go to its test folder, so the
// tests neither read nor change the user's. Also a helper that types text as key presses.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QString>
#include <QWidget>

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

// Sends `text` to `target` key by key, as the keyboard types it.
inline void typeKeys(QWidget* target, const QString& text) {
  for (const QChar c : text) {
    const int key = c.isLetter() ? c.toUpper().unicode() : c.unicode();
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &up);
  }
}

}  // namespace kel::platform
