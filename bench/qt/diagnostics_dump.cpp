// How long the window stands still for the largest developer dump: "TEST Line" over a line table
// of 262144 records (every record in use), built and shown whole in one multi-line text box of
// the dump windows' size under the Qt backend (offscreen). BM_BuildDump is the text alone,
// BM_ShowDump the text given to the box until the window has painted it again, BM_BuildAndShow
// both, which is what a click on "TEST Line" costs. Counters: bytes and lines of the dump.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <memory>
#include <string>

#include "core/tables_signals.h"
#include "editor/diagnostics_dump.h"
#include "platform/platform.h"
#include "platform/qt/qt_backend.h"

namespace kel::platform {
namespace {

constexpr std::int32_t kLines = 262144;

class DumpForm : public Form {
 public:
  DumpForm() : Form("frmDump") {
    move(0, 0, 15000, 11000);
    dump.setMultiLine(true);
    dump.setScrollBars(kScrollBoth);
    dump.move(100, 100, 5950, 3725);
  }
  TextBox dump{*this, "Text1"};
};

// A line record of a typical shown screen: a three-segment path, both ends on objects.
void fillLineTable() {
  for (std::int32_t k = 1; k <= kLines; ++k) {
    LineRecord& line = T_Line[k];
    line.Tip_od = "O";
    line.Tip_do = "O";
    line.OLV_od = k % 65536 + 1;
    line.OLV_do = (k + 7) % 65536 + 1;
    line.OLVpoz_od = 3;
    line.OLVpoz_do = 1;
    line.ID_T_Sig = k / 2 + 1;
    line.LabSigNameX = 12345;
    line.LabSigNameY = 6789;
    line.Putanja = "12000,6000,12600,6000,12600,7200,13500,7200";
    line.LabSigNamePoz = "1,2,3";
    line.ID_T_Scr = static_cast<std::int16_t>(k % 2048 + 1);
    line.VEntry = -1;
  }
  T_Line.cur = kLines;
}

struct Scene {
  Scene() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QApplication>(argc, argv);
    backend = std::make_unique<QtBackend>();
    form = std::make_unique<DumpForm>();
    form->load();
    form->show();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    fillLineTable();
  }
  std::unique_ptr<QApplication> app;
  std::unique_ptr<QtBackend> backend;
  std::unique_ptr<DumpForm> form;
};

Scene& scene() {
  static Scene s;
  return s;
}

void report(benchmark::State& state, const std::string& text) {
  state.counters["bytes"] = static_cast<double>(text.size());
  state.counters["lines"] = static_cast<double>(std::count(text.begin(), text.end(), '\n'));
}

void BM_BuildDump(benchmark::State& state) {
  scene();
  std::string text;
  for (auto _ : state) {
    text = DumpText_TestLine();
    benchmark::DoNotOptimize(text.data());
  }
  report(state, text);
}
BENCHMARK(BM_BuildDump)->Unit(benchmark::kMillisecond)->Iterations(3);

// The box alternates between the dump and an empty text, as two windows of one button would.
void BM_ShowDump(benchmark::State& state) {
  Scene& s = scene();
  const std::string text = DumpText_TestLine();
  for (auto _ : state) {
    s.form->dump.setText(text);
    QCoreApplication::processEvents();
    state.PauseTiming();
    s.form->dump.setText("");
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  report(state, text);
}
BENCHMARK(BM_ShowDump)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BuildAndShow(benchmark::State& state) {
  Scene& s = scene();
  std::string shown;
  for (auto _ : state) {
    s.form->dump.setText(DumpText_TestLine());
    QCoreApplication::processEvents();
    state.PauseTiming();
    shown = s.form->dump.text();
    s.form->dump.setText("");
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  report(state, shown);
}
BENCHMARK(BM_BuildAndShow)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace kel::platform

BENCHMARK_MAIN();
