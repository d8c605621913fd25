// Repaint speed of a canvas picture box under the Qt backend (offscreen): the full canvas of
// 31500 by 22500 twips holding 16384 line segments, 16384 labels and 4096 images; a full repaint,
// and the repaint after moving one label, which covers only that label's old and new place.
// Counters: painted_px (area of the last painted region) and items (windowless children drawn).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "platform/platform.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_canvas.h"

namespace kel::platform {
namespace {

constexpr int kLines = 16384, kLabels = 16384, kImages = 4096;

class CanvasForm : public Form {
 public:
  CanvasForm() : Form("frmCanvas") {
    move(0, 0, 31500, 22500);
    setBorderStyle(kFormBorderNone);
    picHW.move(0, 0, 31500, 22500);
    picHW.setBackColor(kWhite);
    setPicture(106, Picture{600, 450, {}});
  }
  PictureBox picHW{*this, "picHW"};
  ControlArray<Image> imgObject{picHW, "imgObject"};
  ControlArray<Line> LineConn{picHW, "LineConn"};
  ControlArray<Label> lblSigName{picHW, "lblSigName"};

  // Fills the canvas: images on a 64 x 64 grid, each with four line segments and four labels
  // around it.
  void fill() {
    lblSigName[0].setAutoSize(true);
    lblSigName[0].setBackStyle(0);
    for (int i = 1; i <= kImages; ++i) {
      const Twips x = ((i - 1) % 64) * 480.0 + 120, y = ((i - 1) / 64) * 345.0 + 60;
      Image& img = imgObject.load(i);
      img.move(x, y, 300, 225);
      img.setStretch(true);
      img.setPicture(106);
      img.setVisible(true);
    }
    for (int i = 1; i <= kLines; ++i) {
      const int cell = (i - 1) / 4, side = (i - 1) % 4;
      const Twips x = (cell % 64) * 480.0 + 420, y = (cell / 64) * 345.0 + 60 + side * 60;
      Line& line = LineConn.load(i);
      line.setEnds(x, y, x + 150, y + (side == 3 ? 180 : 0));
      line.setBorderColor(side == 0 ? rgb(0, 0, 255) : rgb(0, 128, 0));
      line.setVisible(true);
    }
    for (int i = 1; i <= kLabels; ++i) {
      const int cell = (i - 1) / 4, side = (i - 1) % 4;
      const Twips x = (cell % 64) * 480.0 + 120 + side * 75, y = (cell / 64) * 345.0 + 285;
      Label& label = lblSigName.load(i);
      label.setCaption(side % 2 ? "1" : "S" + std::to_string(i % 1000));
      label.move(x, y);
      label.setVisible(true);
    }
  }
};

struct Scene {
  Scene() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QApplication>(argc, argv);
    backend = std::make_unique<QtBackend>();
    form = std::make_unique<CanvasForm>();
    form->load();
    form->fill();
    form->show();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    canvas = backend->canvasOf(form->picHW);
  }
  std::unique_ptr<QApplication> app;
  std::unique_ptr<QtBackend> backend;
  std::unique_ptr<CanvasForm> form;
  CanvasWidget* canvas = nullptr;
};

Scene& scene() {
  static Scene s;
  return s;
}

void report(benchmark::State& state, const CanvasWidget& canvas) {
  const auto& stats = canvas.lastPaint();
  state.counters["painted_px"] = stats.rect.width() * stats.rect.height();
  state.counters["items"] = stats.itemsPainted;
}

// Argument: 0 everything, 1 only the lines, 2 only the labels, 3 only the images, 4 nothing
// (the background and the copy to the window).
void BM_FullRepaint(benchmark::State& state) {
  Scene& s = scene();
  const int only = static_cast<int>(state.range(0));
  auto show = [&](bool lines, bool labels, bool images) {
    for (Line* l : s.form->LineConn.elements()) l->setVisible(lines && l->index() > 0);
    for (Label* l : s.form->lblSigName.elements()) l->setVisible(labels && l->index() > 0);
    for (Image* i : s.form->imgObject.elements()) i->setVisible(images && i->index() > 0);
  };
  show(only == 0 || only == 1, only == 0 || only == 2, only == 0 || only == 3);
  s.canvas->repaint();
  for (auto _ : state) s.canvas->repaint();
  report(state, *s.canvas);
  show(true, true, true);
}
BENCHMARK(BM_FullRepaint)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_MoveOneLabelRepaint(benchmark::State& state) {
  Scene& s = scene();
  Label& label = s.form->lblSigName[8000];
  const Twips home = label.left();
  bool away = false;
  for (auto _ : state) {
    away = !away;
    label.setLeft(away ? home + 150 : home);
    QCoreApplication::processEvents();  // paints the invalidated rectangles
  }
  report(state, *s.canvas);
}
BENCHMARK(BM_MoveOneLabelRepaint)->Unit(benchmark::kMicrosecond);

void BM_MoveOneImageRepaint(benchmark::State& state) {
  Scene& s = scene();
  Image& img = s.form->imgObject[2000];
  const Twips home = img.top();
  bool away = false;
  for (auto _ : state) {
    away = !away;
    img.setTop(away ? home + 90 : home);
    QCoreApplication::processEvents();
  }
  report(state, *s.canvas);
}
BENCHMARK(BM_MoveOneImageRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kel::platform

BENCHMARK_MAIN();
