// Opening the dialog window in the real program under the Qt backend, from the first touch (the
// load and its layout) to the window painted on the screen, then closed with Cancel. Runs in
// pairs: a small window ("ExpandBUS") and the largest one ("PortManager", 21 port marks laid out)
// one right after the other, 20 pairs, so that a busy machine slows both alike. Prints each
// mode's median and slowest milliseconds. Offscreen or under a virtual X server:
//   QT_QPA_PLATFORM=offscreen build/debug/bench/bench_qt_dialog_open
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/frm_mdi.h"
#include "bench/qt/program_start.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "editor/frm_ge.h"
#include "platform/qt/qt_backend.h"

using kel::bench::millisecondsSince;
using Clock = kel::bench::WallClock;

namespace {

// Notes the first paint of the watched window.
class PaintWatch : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
};

double openToPainted(kel::platform::QtBackend& backend, const char* mode) {
  const auto start = Clock::now();
  kel::globDialogMode = mode;
  kel::frmDialog.get();
  kel::ShowDialogWindow();
  QWidget* window = backend.windowOf(*kel::frmDialog);
  PaintWatch watch;
  if (window != nullptr) window->installEventFilter(&watch);
  while (window != nullptr && !watch.painted) QCoreApplication::processEvents();
  const double ms = millisecondsSince(start);
  if (window != nullptr) window->removeEventFilter(&watch);
  kel::frmDialog->CancelButton_Click();
  QCoreApplication::processEvents();
  return ms;
}

void report(const char* mode, std::vector<double> times) {
  std::sort(times.begin(), times.end());
  std::printf("%-12s load to painted: median %.1f ms, slowest %.1f ms (%zu runs)\n", mode,
              times[times.size() / 2], times.back(), times.size());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kel::platform::QtBackend backend;
  if (!kel::bench::startProgram()) return 1;
  constexpr int kPairs = 20;
  std::vector<double> small, large;
  QTimer poll;
  poll.setInterval(50);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (kel::globSplashDone != -1 || !kel::frmGE.isLoaded()) return;
    QWidget* main = backend.windowOf(*kel::frmMDI);
    if (!main || !main->isVisible() || !main->windowHandle()->isExposed()) return;
    if (kel::frmGE->TimerHold.running()) return;
    poll.stop();
    openToPainted(backend, "ExpandBUS");  // warm-up
    for (int pair = 0; pair < kPairs; ++pair) {
      small.push_back(openToPainted(backend, "ExpandBUS"));
      large.push_back(openToPainted(backend, "PortManager"));
    }
    report("ExpandBUS", small);
    report("PortManager", large);
    std::fflush(stdout);
    std::_Exit(0);
  });
  poll.start();
  return app.exec();
}
