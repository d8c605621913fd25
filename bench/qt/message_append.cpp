// Messages arriving in numbers in the real program under the Qt backend: 10 000 warnings (the kind
// of line a screen's restore writes per object it passes over), each to the Messages pane and the
// Misc Log, first with the Messages tab shown and then with the Misc Log tab shown. Prints for
// each the milliseconds of all the appends, of the first and the last thousand (the same when an
// append costs the same whatever the pane holds) and of the painting after them. Run it offscreen
// or under a virtual X server:
//   QT_QPA_PLATFORM=offscreen build/bench/bench/bench_qt_message_append [lines]
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench/bench_qt_message_append [lines]
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/qt/program_start.h"
#include "core/messages.h"
#include "editor/bottom_panes.h"
#include "editor/frm_ge.h"

namespace {

using kel::bench::millisecondsSince;
using Clock = kel::bench::WallClock;

// Appends `lines` warnings and prints the times under `title`.
void appendLines(const char* title, int lines) {
  constexpr int kBlock = 1000;
  double first = 0, last = 0;
  const auto start = Clock::now();
  const double cpuStart = kel::bench::processorMilliseconds();
  auto blockStart = start;
  for (int i = 1; i <= lines; ++i) {
    const std::string object = std::to_string(i);
    kel::GMsgBoxText("Object " + object + " is not shown: the screen has no free picture slot.",
                     "Objekat " + object + " nije prikazan: ekran nema slobodno mesto za sliku.",
                     kel::kMsgWarning, "Misc", 0, "");
    if (i % kBlock == 0) {
      const double block = millisecondsSince(blockStart);
      if (i == kBlock) first = block;
      last = block;
      blockStart = Clock::now();
    }
  }
  const double appended = millisecondsSince(start);
  const auto paintStart = Clock::now();
  for (int pass = 0; pass < 5; ++pass) QCoreApplication::processEvents();
  std::printf(
      "%s (%d message lines): %d lines appended in %.1f ms (%.1f processor ms; first %d %.1f ms, "
      "last %d %.1f ms), painted in %.1f ms more\n",
      title, kel::globMessagesLines, lines, appended,
      kel::bench::processorMilliseconds() - cpuStart, kBlock, first, kBlock, last,
      millisecondsSince(paintStart));
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kel::platform::QtBackend backend;
  const int lines = argc > 1 ? std::atoi(argv[1]) : 10000;
  if (!kel::bench::startProgram()) return 1;
  QTimer poll;
  poll.setInterval(50);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (kel::bench::shownCanvas(backend) == nullptr) return;
    poll.stop();
    kel::FrmGE& ge = kel::frmGE.get();
    kel::platform::TabStrip& strip = ge.tabControl[1];
    strip.select(strip.tabIndex("Messages"));
    appendLines("Messages tab shown", lines);
    strip.select(strip.tabIndex("MiscLog"));
    kel::ClearMiscLog();
    appendLines("Misc Log tab shown", lines);
    std::_Exit(0);
  });
  poll.start();
  return app.exec();
}
