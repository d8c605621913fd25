#include "commands/simulation_strip.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "commands/command_table.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/window_services.h"
#include "dialog/signal_lists_dialog.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "platform/rounding.h"
#include "platform/services.h"
#include "render/line_colours.h"
#include "render/property_panel.h"
#include "simulation/defrag_cleanup.h"
#include "simulation/evaluation.h"
#include "simulation/history_ring.h"
#include "simulation/run_control.h"
#include "simulation/state_transfer.h"
#include "simview/signal_graph_drawing.h"
#include "simview/signal_graph_navigation.h"
#include "simview/simulation_clock.h"

namespace kel {

namespace {

constexpr int kTimeLabel = 1;    // lblToolbar(1)
constexpr int kGoToBox = 0;      // txtSimul(0)
constexpr int kGoToButton = 15;  // "Go To New 'T='", never enabled
// The toolbar's width while the go-to box is open.
constexpr platform::Twips kToolbarWidthWithGoToBox = 5500;

// Graph on clock: "Signal Graph On Clock" checked and "Signal Graph On Demand" unchecked.
bool graphOnClock() { return mnu_Simulation_SG[1].checked() && !mnu_Simulation_SG[0].checked(); }

// Every live clock watched, then the "Do Not Stop Simulation" clocks unwatched, unless the list
// (freed records counted) covers every live clock. A clock record is written only when its mark
// changes: every write to the records makes the engine build its run tables again before the next
// tick, which on a large design costs more than the tick itself.
void markWatchedClocks() {
  std::vector<std::uint8_t> marks(static_cast<std::size_t>(T_Clock_cur) + 1, 0);
  for (std::int32_t c = 1; c <= T_Clock_cur; ++c)
    if (T_Clock.isLive(c)) marks[static_cast<std::size_t>(c)] = 1;
  if (T_TriggClk_cur < T_Clock.live()) {
    for (std::int32_t t = 1; t <= T_TriggClk_cur; ++t) {
      if (!T_TriggClk.isLive(t)) continue;
      const std::int32_t clock = std::as_const(T_TriggClk)[t].ID_T_Clock;
      if (clock >= 1 && clock <= T_Clock_cur && T_Clock.isLive(clock))
        marks[static_cast<std::size_t>(clock)] = 0;
    }
  }
  for (std::int32_t c = 1; c <= T_Clock_cur; ++c) {
    const std::uint8_t mark = marks[static_cast<std::size_t>(c)];
    if (T_Clock.isLive(c) && std::as_const(T_Clock)[c].NextClockStop != mark)
      T_Clock[c].NextClockStop = mark;
  }
}

bool watchedEdge() {
  for (std::int32_t c = 1; c <= T_Clock_cur; ++c) {
    const ClockRecord& clock = std::as_const(T_Clock)[c];
    if (T_Clock.isLive(c) && clock.NextClockStop == 1 && clock.Ts_Rise_edge == 1) return true;
  }
  return false;
}

// Run draws what the user watches (the graph, the line colours) at most once a frame of the
// screen: on a design whose passes take a millisecond or two, drawing after every pass would take
// as long as the passes themselves and show nothing more. The first pass draws; a pass draws
// again once a frame has gone by since the last drawing; the end of the run draws what the last
// passes left undrawn. A clock that went back (midnight) counts as a frame gone by.
class FramePace {
 public:
  bool due() {
    const double now = platform::services().secondsSinceMidnight();
    if (drawn_ && now >= last_ && now - last_ < kFrameSeconds) return false;
    drawn_ = true;
    last_ = now;
    return true;
  }

 private:
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  bool drawn_ = false;
  double last_ = 0;
};

void lockForRun(const std::string& word, std::int16_t stepFlag) {
  windowServices().mainWindow.lockForRun(word, stepFlag);
}

}  // namespace

void SimulStrip_NextClock(FrmGE& ge) {
  ResetSimulationTimeBoxes(ge);
  markWatchedClocks();
  globStopSimulation = 0;
  lockForRun("Disable", -1);
  const std::int16_t lineFlag = mnu_Simulation_Refresh[0].checked() ? -1 : 0;
  const bool timeLabel = mnu_Simulation_Refresh[1].checked();
  ge.lblToolbar[1].setCaption(timeLabel ? fn_SimulClockLabel() : "...");
  ge.lblToolbar[1].refresh();
  int passes = 0;
  int dots = 3;
  // The editing controls are locked: between two passes only values change.
  std::optional<ValuesOnlySpan> valuesOnly(std::in_place);
  for (;;) {
    globRunMode = "OneClock";
    Simulacija_Running("FullSimulation", 1, lineFlag);
    ge.lblToolbar[1].setCaption(fn_SimulClockLabel());
    if (graphOnClock() && ++passes == 5) {
      passes = 0;
      Taster_SignalGraph_Refresh(kSigGraphFollow);
    }
    // A run that cannot go on (see globRunHalted) ends as one that reached its edge.
    if (watchedEdge() || globRunHalted != kRunNotHalted) break;
    if (timeLabel) {
      ge.lblToolbar[1].setCaption(fn_SimulClockLabel());
    } else {
      ge.lblToolbar[1].setCaption(std::string(dots, '.'));
      dots = dots == 16 ? 3 : dots + 1;
    }
    platform::DoEvents();
    // The main window began to close during the yield: the editor window may be gone, so the
    // loop touches no window any more.
    if (globAppClosing == -1) return;
    if (globStopSimulation == -1) {
      lockForRun("Enable", -1);
      return;
    }
  }
  valuesOnly.reset();
  if (lineFlag == 0) Simulacija_Refresh("Boje");
  if (!mnu_Simulation_SG[0].checked())
    Taster_SignalGraph_Refresh(kSigGraphFollow);
  else
    Taster_SignalGraph_Clear("ClearPointers_SG", "");
  lockForRun("Enable", -1);
}

void SimulStrip_Run(FrmGE& ge) {
  ResetSimulationTimeBoxes(ge);
  ge.picRunSimul[1].setVisible(true);
  ge.cmdSimul[1].setVisible(false);
  ge.picRunSimul[1].refresh();
  globStopSimulation = 0;
  lockForRun("Disable", 0);
  const std::int16_t lineFlag = mnu_Simulation_Refresh[0].checked() ? -1 : 0;
  const bool timeLabel = mnu_Simulation_Refresh[1].checked();
  ge.lblToolbar[1].setCaption(timeLabel ? fn_SimulClockLabel() : "...");
  int dots = 3;
  bool graphRefreshed = false;
  const std::int32_t clocks = fn_Simul_BrPetljiRunSimul(T_Signal.live()) + 1;
  FramePace pace;
  bool drawn = false;  // the last pass's values drawn
  // The editing controls are locked: between two passes only values change.
  std::optional<ValuesOnlySpan> valuesOnly(std::in_place);
  for (;;) {
    drawn = pace.due();
    globRunMode = "MultiClock";
    Simulacija_Running("FullSimulation", clocks, drawn ? lineFlag : std::int16_t{0});
    if (timeLabel) {
      ge.lblToolbar[1].setCaption(fn_SimulClockLabel());
    } else {
      ge.lblToolbar[1].setCaption(std::string(dots, '.'));
      dots = dots == 16 ? 3 : dots + 1;
    }
    if (graphOnClock()) {
      graphRefreshed = true;
      if (drawn) Taster_SignalGraph_Refresh(kSigGraphFollow);
    }
    platform::DoEvents();
    if (globAppClosing == -1) return;
    if (globTriggerStopped == -1 || globRunHalted != kRunNotHalted) globStopSimulation = -1;
    if (globStopSimulation == -1) break;
  }
  if (!drawn) {
    if (lineFlag == -1) windowServices().canvas.recolourLines();
    if (graphOnClock()) Taster_SignalGraph_Refresh(kSigGraphFollow);
  }
  valuesOnly.reset();
  if (!graphRefreshed) Taster_SignalGraph_Clear("ClearPointers_SG", "");
  lockForRun("Enable", 0);
  SimulStrip_StopPicture(ge);
}

void SimulStrip_StopPicture(FrmGE& ge) {
  ResetSimulationTimeBoxes(ge);
  globStopSimulation = -1;
  lockForRun("Enable", -1);
  if (globAppClosing == -1) return;
  ge.cmdSimul[1].setVisible(true);
  ge.cmdSimul[1].refresh();
  Sub_picHW_SetFocus();
  ge.picRunSimul[1].setVisible(false);
  Simulacija_Refresh("Boje");
  Properties_SelectDataAndFillForm("");
  ge.lblToolbar[1].setCaption(fn_SimulClockLabel());
}

void SimulStrip_Reset(int) {
  Simulacija_TransferStanja("SetPocStanje", 0);
  Simulacija_Running("CombinationalOnly", 1, -1);
  Taster_SignalGraph_Clear("INIT_SG", "T=0");
}

void SimulStrip_Stop(int) { globStopSimulation = -1; }

void SimulStrip_TriggerManager(int) { Taster_ListsOfSignals("Triggers"); }

void SimulStrip_SignalGraphManager(int) { Taster_ListsOfSignals("SignalGraph"); }

void lblToolbar_DblClick(FrmGE& ge, int index) {
  if (index != kTimeLabel || globSimulControlsEnabled != -1) return;
  platform::TextBox& box = ge.txtSimul[kGoToBox];
  box.setText(ge.lblToolbar[kTimeLabel].caption());
  box.setVisible(true);
  ge.toolSimul.setWidth(kToolbarWidthWithGoToBox);
}

void SimulStrip_ToolbarClick(FrmGE& ge, int button) {
  ResetSimulationTimeBoxes(ge, button == kGoToButton);
  if (const CommandRow* row = simulationToolbarCommand(button); row && row->run) row->run(button);
  if (!frmGE.isLoaded()) return;
  ge.lblToolbar[1].setCaption(fn_SimulClockLabel());
  Properties_SelectDataAndFillForm("");
}

}  // namespace kel
