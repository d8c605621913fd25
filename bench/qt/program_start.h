// What the benchmarks that drive the whole program under the Qt backend share: a wall clock and
// the start of the program with the shipped start-up project, as a user starts it.
#pragma once

#include <time.h>

#include <QWidget>
#include <QWindow>
#include <chrono>

#include "app/frm_mdi.h"
#include "app/startup.h"
#include "app/startup_values.h"
#include "editor/frm_ge.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_canvas.h"

namespace kel::bench {

using WallClock = std::chrono::steady_clock;

inline double millisecondsSince(WallClock::time_point start) {
  return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

// Milliseconds of processor time this process has used: on a loaded machine a steadier measure
// than the wall clock (the X server's own work is not in it).
inline double processorMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Runs the start-up (splash, main window, editor window come with the event loop); false when
// the program refuses to start.
inline bool startProgram() {
  globProgramFolderOverride = KEL_SOURCE_DIR "/resources";
  return RunKelvatra({}) == 0;
}

// The editor's canvas once start-up is over and the main window is on screen; nullptr before.
inline platform::CanvasWidget* shownCanvas(platform::QtBackend& backend) {
  if (globSplashDone != -1 || !frmGE.isLoaded()) return nullptr;
  QWidget* main = backend.windowOf(*frmMDI);
  if (!main || !main->isVisible() || !main->windowHandle()->isExposed()) return nullptr;
  return backend.canvasOf(frmGE->picHW);
}

}  // namespace kel::bench
