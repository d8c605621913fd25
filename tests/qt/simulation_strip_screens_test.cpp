// The simulation strip of the real program on the Qt backend: the counter whose project lists
// signals and clocks for the graph, idle; during a Run with the clock value off (the Stop picture
// over the Run button, dots for the time, the graph shown over the canvas following the run);
// stopped by the Stop picture; and after Reset. With KEL_SCREENSHOT_DIR set (a virtual X server)
// the screens are saved as strip-idle.png, strip-running.png, strip-stopped.png and
// strip-reset.png.
#include <gtest/gtest.h>

#include <QScreen>
#include <QThread>
#include <QTimer>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/frm_mdi.h"
#include "editor/frm_ge.h"
#include "files/project_reader.h"
#include "files/new_project.h"
#include "files/project_state.h"
#include "render/line_colours.h"
#include "render/screen_restore.h"
#include "signals/screen_teardown.h"
#include "program_fixture.h"
#include "qt_test_app.h"
#include "simulation/history_ring.h"
#include "simulation/run_control.h"
#include "simulation/signal_graph_values.h"
#include "simview/signal_graph_navigation.h"
#include "tests/simulation/circuit_builder.h"

namespace kel::platform {
namespace {

class SimulationStripScreens : public ProgramOnQt {};

TEST_F(SimulationStripScreens, IdleRunningStoppedAndReset) {
  startAndIdle();
  ImEx_ImportProject(KEL_SOURCE_DIR "/tests/data/counter_with_graph_lists.tln", "NonStartUp");
  ASSERT_NE(globImportProjectOK, 0);
  Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  cmdSG_Click(1);  // the graph over the canvas
  runEventsUntil([] { return false; }, 300);
  EXPECT_EQ(frmGE->lblToolbar[1].caption(), "0");
  saveScreen("strip-idle");

  frmMDI->mnu_Simulation_Refresh[1].raiseMenuClick();  // "Refresh Clock Value Label" off
  ASSERT_FALSE(frmMDI->mnu_Simulation_Refresh[1].checked());
  bool sawRun = false;
  QTimer during;
  during.setInterval(0);
  QObject::connect(&during, &QTimer::timeout, [&] {
    if (SysClock_NumOfClk < 5 * 151 || sawRun) return;
    sawRun = true;
    EXPECT_TRUE(frmGE->picRunSimul[1].visible());
    EXPECT_FALSE(frmGE->cmdSimul[1].visible());
    EXPECT_EQ(frmGE->lblToolbar[1].caption().find_first_not_of('.'), std::string::npos);
    EXPECT_EQ(globSigGraphLastCommand, 1234);
    runEventsUntil([] { return false; }, 200);
    saveScreen("strip-running");
    frmGE->picRunSimul[1].raiseClick();
  });
  during.start();
  frmGE->cmdSimul[1].raiseClick();
  during.stop();
  EXPECT_TRUE(sawRun);
  EXPECT_FALSE(frmGE->picRunSimul[1].visible());
  EXPECT_TRUE(frmGE->cmdSimul[1].visible());
  EXPECT_EQ(frmGE->lblToolbar[1].caption(), std::to_string(SysClock_NumOfClk));
  runEventsUntil([] { return false; }, 300);
  saveScreen("strip-stopped");

  frmGE->toolSimul_ButtonClick(1);
  runEventsUntil([] { return false; }, 300);
  EXPECT_EQ(SysClock_NumOfClk, 0);
  EXPECT_EQ(frmGE->lblToolbar[1].caption(), "0");
  saveScreen("strip-reset");
}

// With "Refresh Signal Line Color" checked the canvas is recoloured after every pass, touching only
// what changed. What the screen shows of the canvas must equal a recolouring from nothing (every
// segment, dot and state label first set to something else) painted in full: during a Run, after
// Stop, after Next Clock and after Reset.
class LineColourScreens : public ProgramOnQt {
 protected:
  // The canvas's pixels on the screen now.
  QImage canvasOnScreen() {
    runEventsUntil([] { return false; }, 50);
    QWidget* canvas = backend_->widgetOf(frmGE->picHW);
    if (canvas == nullptr || !canvas->isVisible()) return {};
    QWidget* top = canvas->window();
    const QImage screen =
        top->screen()->grabWindow(top->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = screen.devicePixelRatio();
    // The canvas's border and the window's edge aside.
    const QRect area = QRect(canvas->mapTo(top, QPoint(0, 0)) * ratio, canvas->size() * ratio)
                           .adjusted(3, 3, -3, -3) &
                       screen.rect().adjusted(0, 0, -3, -3);
    return screen.copy(area);
  }
  // The pixels that differ between the screen now and after a recolouring from nothing.
  int pixelsOffFullRecolour(const std::string& when) {
    const QImage shown = canvasOnScreen();
    if (shown.isNull()) {
      ADD_FAILURE() << when << ": the canvas is not shown";
      return -1;
    }
    for (Line* line : frmGE->LineConn.elements()) line->setBorderColor(rgb(1, 2, 3));
    for (Shape* dot : frmGE->shpConn.elements()) dot->setFillColor(rgb(1, 2, 3));
    for (Label* label : frmGE->lblSigState.elements()) label->setCaption("?");
    Farbanje_linija();
    backend_->widgetOf(frmGE->picHW)->update();
    const QImage full = canvasOnScreen();
    if (full.size() != shown.size()) {
      ADD_FAILURE() << when << ": the canvas changed its size";
      return -1;
    }
    int off = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        if (shown.pixel(x, y) != full.pixel(x, y)) ++off;
    saveScreen("line-colours-" + when);
    return off;
  }
};

TEST_F(LineColourScreens, CanvasEqualsAFullRecolourThroughRunStopNextClockAndReset) {
  startAndIdle();
  ImEx_ImportProject(KEL_SOURCE_DIR "/tests/data/counter_with_graph_lists.tln", "NonStartUp");
  ASSERT_NE(globImportProjectOK, 0);
  Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  if (!frmMDI->mnu_Simulation_Refresh[0].checked()) frmMDI->mnu_Simulation_Refresh[0].raiseMenuClick();
  ASSERT_TRUE(frmMDI->mnu_Simulation_Refresh[0].checked());
  ASSERT_GT(frmGE->LineConn.count(), 1);
  // The alert that tells of the option goes before the screens are compared.
  ASSERT_TRUE(runEventsUntil([] { return !frmGE->TimerHold.running(); }, 10000));

  // During the Run, a few passes in (the check recolours between two passes, as a pass does),
  // after a pass that Run drew: a frame's wait before it.
  int passes = 0;
  bool waited = false;
  QTimer during;
  during.setInterval(0);
  QObject::connect(&during, &QTimer::timeout, [&] {
    if (SysClock_NumOfClk < 300) return;
    if (!waited) {
      waited = true;
      QThread::msleep(20);
      return;
    }
    if (++passes > 1) return;
    EXPECT_EQ(pixelsOffFullRecolour("running"), 0);
    frmGE->picRunSimul[1].raiseClick();
  });
  during.start();
  frmGE->cmdSimul[1].raiseClick();
  during.stop();
  ASSERT_GT(passes, 0);
  EXPECT_EQ(pixelsOffFullRecolour("stopped"), 0);

  const std::int32_t before = SysClock_NumOfClk;
  frmGE->cmdSimul_Click(0);  // Next Clock
  EXPECT_GT(SysClock_NumOfClk, before);
  EXPECT_EQ(pixelsOffFullRecolour("next-clock"), 0);

  frmGE->toolSimul_ButtonClick(1);  // Reset
  runEventsUntil([] { return false; }, 300);
  EXPECT_EQ(SysClock_NumOfClk, 0);
  EXPECT_EQ(pixelsOffFullRecolour("reset"), 0);
}

// What the recolour after each pass leaves on the controls (it visits only the signals whose value
// changed since the last one) must equal a recolour from nothing, control by control, in or out
// of view: a tri-state BUS with its tap lines (members "Z" while their driver is off, the BUS
// mixed, all zeros or all ones), state labels in both forms with the width, through Run, Stop,
// Next Clock and Reset.
class IncrementalColours : public ProgramOnQt {
 protected:
  struct Canvas {
    std::vector<std::pair<int, Rgb>> lines, dots;
    std::vector<std::pair<int, std::string>> captions;
  };
  // The loaded controls (element 0 is the template).
  static Canvas canvas() {
    Canvas c;
    for (Line* line : frmGE->LineConn.elements())
      if (line->index() > 0) c.lines.emplace_back(line->index(), line->borderColor());
    for (Shape* dot : frmGE->shpConn.elements())
      if (dot->index() > 0) c.dots.emplace_back(dot->index(), dot->fillColor());
    for (Label* label : frmGE->lblSigState.elements())
      if (label->index() > 0) c.captions.emplace_back(label->index(), label->caption());
    return c;
  }
  template <class V>
  static std::string firstDifference(const char* what, const std::vector<std::pair<int, V>>& shown,
                                     const std::vector<std::pair<int, V>>& full) {
    if (shown.size() != full.size()) return std::string(what) + ": another count";
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (shown[i] == full[i]) continue;
      std::string text = std::string(what) + " " + std::to_string(shown[i].first);
      if constexpr (std::is_same_v<V, std::string>)
        text += ": " + shown[i].second + " not " + full[i].second;
      return text;
    }
    return "";
  }
  // The first control whose colour or caption differs from a recolour from nothing ("" for none);
  // the canvas is left recoloured from nothing.
  static std::string offFullRecolour() {
    const Canvas shown = canvas();
    for (Line* line : frmGE->LineConn.elements())
      if (line->index() > 0) line->setBorderColor(rgb(1, 2, 3));
    for (Shape* dot : frmGE->shpConn.elements())
      if (dot->index() > 0) dot->setFillColor(rgb(1, 2, 3));
    for (Label* label : frmGE->lblSigState.elements())
      if (label->index() > 0) label->setCaption("?");
    Farbanje_linija();
    const Canvas full = canvas();
    for (const std::string& off : {firstDifference("segment", shown.lines, full.lines),
                                   firstDifference("dot", shown.dots, full.dots),
                                   firstDifference("label", shown.captions, full.captions)})
      if (!off.empty()) return off;
    return "";
  }
  // The circuit drawn: every signal a line with a state label (forms taking turns), and a tap
  // line of the BUS for each member, starting on the BUS's line (a junction dot that the BUS's
  // segment and the member's tap both colour) with a label of its own.
  static void drawBusDesign() {
    circuit::TriStateBus t = circuit::buildTriStateBus(4, true);
    std::int32_t busLine = 0, row = 0;
    for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
      if (!T_Signal.isLive(s)) continue;
      const std::int32_t x = 700 + (row % 4) * 2400, y = 800 + (row / 4) * 700;
      ASSERT_TRUE(T_Line_Insert("V", "V", 0, 0, 0, 0, s, 0, 0, 0,
                                std::to_string(x) + "," + std::to_string(y) + ",1800,,", ",,",
                                Screen_ID_show, 0));
      if (s == t.bus) busLine = T_Line_LastIDX;
      ASSERT_TRUE(T_LineSS_Insert(T_Line_LastIDX, 1, static_cast<std::uint8_t>(row % 2), x + 100,
                                  y - 200, 1));
      ++row;
    }
    const LineRecord bus = T_Line[busLine];
    const std::int32_t busX = std::stoi(bus.Putanja),
                       busY = std::stoi(bus.Putanja.substr(bus.Putanja.find(',') + 1));
    std::int32_t tap = 0;
    for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
      if (!T_Signal.isLive(s) || std::as_const(T_Signal)[s].TipSignala != t.bus) continue;
      const std::int32_t x = busX + 300 + tap * 400;
      ASSERT_TRUE(T_Line_Insert("L", "V", busLine, 0, 0, 0, t.bus, 0, 0, 0,
                                std::to_string(x) + "," + std::to_string(busY) + ",,300,", ",,",
                                Screen_ID_show, s));
      ASSERT_TRUE(T_LineSS_Insert(T_Line_LastIDX, 1, static_cast<std::uint8_t>(tap % 2), x + 50,
                                  busY + 350, 1));
      ++tap;
    }
    ASSERT_GT(tap, 1);
    Restauracije_seme_clear_all(Screen_ID_show);
    Restauracija_seme(Screen_ID_show);
  }
};

TEST_F(IncrementalColours, EqualAFullRecolourThroughRunStopNextClockAndReset) {
  startAndIdle();
  Taster_mnu_File_NewProject("NonStartUp", 0);
  drawBusDesign();
  if (!mnu_Project_LSSwithNbits.checked()) frmMDI->mnu_Project_LSSwithNbits.raiseMenuClick();
  ASSERT_TRUE(mnu_Project_LSSwithNbits.checked());
  Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  ASSERT_NE(globSimulPrepFailed, -1);
  if (!frmMDI->mnu_Simulation_Refresh[0].checked())
    frmMDI->mnu_Simulation_Refresh[0].raiseMenuClick();
  ASSERT_TRUE(runEventsUntil([] { return !frmGE->TimerHold.running(); }, 10000));
  ASSERT_GT(frmGE->shpConn.count(), 1);
  // The values the screen shows over the checks: Z on the members, the BUS all zeros and all ones.
  std::set<std::string> seen;
  const auto note = [&] {
    for (Label* label : frmGE->lblSigState.elements()) {
      const std::string& c = label->caption();
      seen.insert(c.substr(0, c.find('/')));
    }
  };
  note();

  // Several passes of a Run, a check every third. Run draws at most once a frame: a frame's wait
  // before every third pass has it draw that pass, with the changes of the passes before it that
  // went undrawn.
  int passes = 0;
  QTimer during;
  during.setInterval(0);
  QObject::connect(&during, &QTimer::timeout, [&] {
    if (passes >= 12) return;
    ++passes;
    note();
    if (passes % 3 == 0) {
      EXPECT_EQ(offFullRecolour(), "") << "pass " << passes;
    }
    if (passes % 3 == 2) QThread::msleep(20);
    if (passes == 12) frmGE->picRunSimul[1].raiseClick();
  });
  during.start();
  frmGE->cmdSimul[1].raiseClick();
  during.stop();
  ASSERT_EQ(passes, 12);
  EXPECT_EQ(offFullRecolour(), "") << "stopped";

  for (int click = 0; click < 3; ++click) {
    frmGE->cmdSimul_Click(0);  // Next Clock
    note();
    EXPECT_EQ(offFullRecolour(), "") << "next clock " << click;
  }

  frmGE->toolSimul_ButtonClick(1);  // Reset
  runEventsUntil([] { return false; }, 100);
  EXPECT_EQ(SysClock_NumOfClk, 0);
  note();
  EXPECT_EQ(offFullRecolour(), "") << "reset";
  for (const char* value : {"0xZ", "0bZ", "0x0000", "0xFFFF"})
    EXPECT_TRUE(seen.count(value)) << value;
}

}  // namespace
}  // namespace kel::platform
