// Start-up of the real program to its first idle main window: QApplication, the Qt backend,
// the whole start-up with the shipped start-up project, the splash closed and the main window on
// screen. Prints the milliseconds; run it a few times (one start a run):
//   for i in 1 2 3 4 5; do xvfb-run -a build/bench/bench/bench_qt_startup_window; done
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/frm_mdi.h"
#include "bench/qt/program_start.h"
#include "platform/qt/qt_backend.h"

int main(int argc, char** argv) {
  const auto start = std::chrono::steady_clock::now();
  QApplication app(argc, argv);
  kel::platform::QtBackend backend;
  if (!kel::bench::startProgram()) return 1;
  QTimer poll;
  poll.setInterval(0);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (kel::globSplashDone != -1) return;
    QWidget* main = backend.windowOf(*kel::frmMDI);
    if (!main || !main->isVisible() || main->windowHandle() == nullptr ||
        !main->windowHandle()->isExposed())
      return;
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("start-up to first idle main window: %.1f ms\n", ms);
    std::fflush(stdout);
    std::_Exit(0);
  });
  poll.start();
  return app.exec();
}
