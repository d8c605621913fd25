// Dragging a segment in the Move Signal mode in the real program under the Qt backend, on a full
// screen: the large screen of bench/large_screen.h (3891 objects, about 11 400 segments, 1000
// state labels) topped up with two-segment lines to 16 384 segments, among them a bent line and a
// trunk whose middle segment carries 1000 branches (the gates over them moved aside). The project
// is written to a file and opened; then each middle segment is pressed and moved 40 times 150 twips
// to and fro (through the canvas's mouse handlers: labels and gates lie all over the canvas and
// would take a real press first), every step waited for until its repaint is done. Prints per line
// the milliseconds per step (the step and the repaint of the changed rectangles), the painted area
// and the items drawn in the last repaint, and the milliseconds of a full repaint of the canvas
// beside it. Offscreen:
//   QT_QPA_PLATFORM=offscreen build/bench/bench/bench_qt_move_signal_drag
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/frm_mdi.h"
#include "bench/large_screen.h"
#include "bench/qt/program_start.h"
#include "core/editor_window_values.h"
#include "editor/canvas_mouse.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "files/project_reader.h"
#include "files/project_writer.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_canvas.h"
#include "signals/move_signal_press.h"
#include "simulation/run_control.h"

using kel::bench::millisecondsSince;
using Clock = kel::bench::WallClock;

namespace {

constexpr int kSegments = 16384;
constexpr int kBranches = 1000;

// The segments that the lines of the records describe (one per two path fields after the start).
int segmentsInRecords() {
  int count = 0;
  for (std::int32_t l = 1; l <= kel::T_Line.cur; ++l) {
    const std::string& path = kel::T_Line[l].Putanja;
    int commas = 0;
    for (char c : path) commas += c == ',';
    count += (commas - 2) / 2;
  }
  return count;
}

std::int32_t newSignal(const std::string& name) {
  kel::T_Signal_Insert(name, "", "", 1, "0", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "", "", "", 0, 0, 0,
                       -1, "");
  return kel::T_Signal_LastIDX;
}

void buildScreen() {
  kel::bench::buildLargeScreen();
  // The gates stand close together all over the canvas; those over the two lines below (the
  // top-left block and the column at x 3890) are put 32 columns further right, over others.
  for (std::int32_t r = 1; r <= kel::Ti_ScrObj.cur; ++r) {
    kel::ScrObjRecord& p = kel::Ti_ScrObj[r];
    if (p.Left == 3890 || (p.Left < 3400 && p.Top < 2500)) p.Left += 32 * 470;
  }
  // The bent line, right, down along x 1950, right; the trunk,
  // right, down along x 4280 with its branches running right, left.
  kel::T_Line_Insert("V", "V", 0, 0, 0, 0, newSignal("BENT"), 0, 0, 0, "1000,400,950,,,2000,1000,,",
                     ",,1,,,1,,,1,", 1, 0);
  const std::int32_t trunk = newSignal("TRUNK");
  kel::T_Line_Insert("V", "V", 0, 0, 0, 0, trunk, 0, 0, 0, "3780,300,500,,,20200,-200,,",
                     ",,1,,,1,,,1,", 1, 0);
  for (int b = 0; b < kBranches; ++b)
    kel::T_Line_Insert("L", "V", 0, 0, 0, 0, trunk, 0, 0, 0,
                       "4280," + std::to_string(400 + 20 * b) + ",60,,", ",,6,", 1, 0);
  for (int s = segmentsInRecords(), k = 0; s < kSegments; ++k) {
    const std::int32_t x = 900 + (k % 60) * 500, y = 750 + (k / 60) * 330;
    const bool two = s + 2 <= kSegments;
    kel::T_Line_Insert(
        "V", "V", 0, 0, 0, 0, newSignal("F" + std::to_string(k)), 0, 0, 0,
        std::to_string(x) + "," + std::to_string(y) + (two ? ",200,,,60," : ",200,,"),
        two ? ",,6,,,6," : ",,6,", 1, 0);
    s += two ? 2 : 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kel::platform::QtBackend backend;
  const std::string file =
      (std::filesystem::temp_directory_path() / "kelvatra_move_signal_drag.tln").string();
  buildScreen();
  kel::ImEx_ExportProject(file);
  if (!kel::bench::startProgram()) return 1;
  QTimer poll;
  poll.setInterval(50);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    kel::platform::CanvasWidget* canvas = kel::bench::shownCanvas(backend);
    if (canvas == nullptr) return;
    poll.stop();
    kel::ImEx_ImportProject(file, "NonStartUp");
    kel::Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
    QCoreApplication::processEvents();
    while (kel::frmGE->TimerHold.running()) QCoreApplication::processEvents();
    kel::Taster_GraphEditor_mnu_PM_Canvas_EditMode(kel::EditorMode::MoveSignal);
    QCoreApplication::processEvents();
    const auto painted = [&](int before) {
      while (canvas->lastPaint().paints == before) QCoreApplication::processEvents();
    };
    const struct {
      const char* what;
      double x, y;
    } grabs[] = {{"bent line, middle segment", 1950, 1500},
                 {"trunk with 1000 branches", 4280, 610}};
    for (const auto& g : grabs) {
      kel::picHW_MouseDown(kel::platform::kLeftButton, 0, g.x + 5, g.y);
      QCoreApplication::processEvents();
      if (kel::globMoveSigDrag != -1) {
        std::printf("%s: not grabbed (mode %s, row %d, %s, drag %d, segments %d)\n", g.what,
                    kel::globEditorMode.c_str(), kel::globSelLineScrIDX,
                    kel::globSelLineTip.c_str(), kel::globMoveSigDrag, kel::Tp_LineScr.live());
        std::fflush(stdout);
        std::_Exit(1);
      }
      const int steps = 40;
      const auto start = Clock::now();
      for (int step = 1; step <= steps; ++step) {
        const int before = canvas->lastPaint().paints;
        kel::picHW_MouseMove(kel::platform::kLeftButton, 0, g.x + (step % 2 ? 150 : 0), g.y);
        painted(before);
      }
      const double perStep = millisecondsSince(start) / steps;
      const auto& last = canvas->lastPaint();
      std::printf(
          "%s: %.2f ms per drag step with its repaint; last repaint %dx%d px, %d items drawn; "
          "%d segments, %d attached\n",
          g.what, perStep, last.rect.width(), last.rect.height(), last.itemsPainted,
          kel::Tp_LineScr.live(), kel::Tp_MoveSigLL_cur);
      kel::picHW_MouseUp(kel::platform::kLeftButton, 0, g.x, g.y);
      QCoreApplication::processEvents();
    }
    const auto full = Clock::now();
    for (int i = 0; i < 10; ++i) canvas->repaint();
    std::printf("full repaint of the canvas: %.2f ms (%dx%d px, %d items drawn)\n",
                millisecondsSince(full) / 10, canvas->lastPaint().rect.width(),
                canvas->lastPaint().rect.height(), canvas->lastPaint().itemsPainted);
    std::fflush(stdout);
    std::_Exit(0);
  });
  poll.start();
  return app.exec();
}
