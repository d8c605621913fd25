// Run control (see run_control.h).
#include "simulation/run_control.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_signals.h"
#include "core/window_services.h"
#include "simulation/clock_tick.h"
#include "simulation/defrag_cleanup.h"
#include "simulation/evaluation.h"
#include "simulation/preparation.h"
#include "simulation/tick_schedule.h"
#include "simulation/triggers.h"

namespace kel {

namespace {

// The steps of one refresh code, in the order they run.
struct RefreshSteps {
  const char* code;
  bool prepare;
  bool recolour;
  // Set without recolour in every row that has it, because Simulacija_Running is called with
  // refresh -1 and recolours the lines itself.
  bool evaluateOnce;
  bool repaint;
  bool fullTick;
};

// The flags of a row stand in field order: prepare, recolour, evaluateOnce, repaint, fullTick.
// "Prep-Simul-Boje-RestWithoutLoad" is true, false, true, true, false, so it prepares, runs one
// "CombinationalOnly" tick and repaints.
constexpr RefreshSteps kRefreshCodes[] = {
    {"Prep", true, false, false, false, false},
    {"Prep-Simul-Boje", true, false, true, false, false},
    {"Prep-Simul-Boje-RestWithoutLoad", true, false, true, true, false},
    {"Simul-Boje", false, false, true, false, false},
    {"Simul-Boje-RestWithoutLoad", false, false, true, true, false},
    {"RestWithoutLoad", false, false, false, true, false},
    {"FullSimulation", false, false, false, false, true},
    {"Boje-RestWithoutLoad", false, true, false, true, false},
    {"Boje", false, true, false, false, false},
};

}  // namespace

void Simulacija_Refresh(const std::string& code) {
  guarded("Simulacija_Refresh", [&] {
    if (!mnu_Simulation_ReConfigOnOff.checked()) return;
    const RefreshSteps* steps = nullptr;
    for (const RefreshSteps& candidate : kRefreshCodes)
      if (code == candidate.code) steps = &candidate;
    if (steps == nullptr) return;

    if (steps->prepare) {
      // Stays 0 if an exception leaves the preparation, since the line setting -1 is then skipped;
      // the clock tick at time 0 will then still prepare by itself.
      globSimulPrepared = 0;
      Simulacija_Priprema();
      globSimulPrepared = -1;
    }
    if (steps->recolour) windowServices().canvas.recolourLines();
    if (steps->evaluateOnce) {
      // One pass with count 1; besides evaluating, the call empties globRunMode and resets
      // globTriggerStopped and globRunHalted. The property panel is refilled afterwards so that it
      // reads the new values.
      Simulacija_Running("CombinationalOnly", 1, -1);
      windowServices().propertyPanel.refill("");
    }
    if (steps->repaint) windowServices().canvas.repaint();
    if (steps->fullTick) {
      Simulacija_Running("FullSimulation", 1, -1);
      windowServices().propertyPanel.refill("");
    }
  });
}

std::string fn_TriggerStopMessage(std::int16_t eventCode, std::int32_t signal) {
  // An event code outside 1..99 or a signal outside the table ends in the error reporter.
  const std::string& eventName = globTriggEventNames.at(static_cast<std::size_t>(eventCode - 1));
  if (!T_Signal.inRange(signal)) throw std::out_of_range("fired trigger signal");
  return "Trigger '" + eventName +
         "' activation, at the Time=" + std::to_string(SysClock_NumOfClk) + ", on Signal '" +
         std::as_const(T_Signal)[signal].SNaziv + "' (idx=" + std::to_string(signal) +
         "),\r\n      " + " has stopped simulation. ";
}

namespace {

// The Serbian twin of message 920.
std::string triggerStopMessageSerbian(std::int16_t eventCode, std::int32_t signal) {
  return "Triger '" + globTriggEventNames.at(static_cast<std::size_t>(eventCode - 1)) +
         "' aktiviran u trenutku Time=" + std::to_string(SysClock_NumOfClk) + ", na signalu '" +
         std::as_const(T_Signal)[signal].SNaziv + "' (idx=" + std::to_string(signal) +
         "),\r\n      " + " je zaustavio simulaciju. ";
}

// Says in the simulation log, with an alert, why a loop of the strip stops (see globRunHalted).
void sayWhyHalted() {
  constexpr char kNextLine[] = "\r\n";  // the message service indents the line after it
  // The caller comes here only when globRunHalted is not kRunNotHalted, so whatever passes this
  // branch is the end of the time.
  if (globRunHalted == kRunHaltedUnprepared) {
    GMsgBoxText(Simulacija_PassLimitText(true, kNextLine),
                Simulacija_PassLimitText(false, kNextLine), kMsgWarning, "Simul", -1,
                "Message=910:0.1");
    return;
  }
  const std::string time = std::to_string(SysClock_NumOfClk);
  GMsgBoxText("The simulation time has reached its end: Time=" + time +
                  " is the largest time it can count." + kNextLine +
                  "No further clock is simulated; Reset Simulation starts again from Time=0.",
              "Vreme simulacije je stiglo do kraja: Time=" + time +
                  " je najvece vreme koje moze da izbroji." + kNextLine +
                  "Sledeci takt se ne simulira; Reset simulacije pocinje ponovo od Time=0.",
              kMsgInformation, "Simul", -1, "Message=915:0.1");
}

}  // namespace

void Simulacija_Running(const std::string& mode, std::int32_t count, std::int16_t refresh) {
  // An exception in the body skips the TickSchedule_EndRun after the loop, so the failure path has
  // to close the run that TickSchedule_BeginRun opened.
  const auto onFailure = [&] { TickSchedule_EndRun(); };
  guarded("Simulacija_Running", "[1]", onFailure, [&] {
    globTriggerStopped = 0;
    globRunHalted = kRunNotHalted;
    globEvalPass = 1;
    // A "FullSimulation" tick moves the time: none starts after the last time it can move from.
    const std::int32_t lastStart = mode == "FullSimulation"
                                       ? Simulacija_LastTimeToStepFrom()
                                       : std::numeric_limits<std::int32_t>::max();
    TickSchedule_BeginRun();
    // A count of 0 or less runs no tick, yet the closing steps after the loop still run.
    for (std::int32_t tick = 1; tick <= count; ++tick) {
      // Tested before the tick, and a tick may still start at lastStart itself: with a limit of
      // 100, time 100 runs and time 101 halts. Modes other than "FullSimulation" have the largest
      // 32-bit value as their limit.
      if (SysClock_NumOfClk > lastStart) {
        globRunHalted = kRunHaltedAtTimeEnd;
        break;
      }
      Simulacija_Main(mode);
      globEvalPass = 2;
      // The tick refuses time 0 while the preparation has given up: no tick after it would run.
      if (SysClock_NumOfClk == 0 && globSimulPrepFailed == -1 && globBrowsingSnapshots != -1) {
        // Leaves before the trigger test, so globTriggerStopped stays 0 and the two outcomes are
        // not mixed.
        globRunHalted = kRunHaltedUnprepared;
        break;
      }
      // Looked at after the tick has finished, so the values of the tick that fired the trigger
      // are kept and only the following ticks are dropped.
      if (globTriggFiredEvent > 0 && globTriggersEnabled == -1) {
        globTriggerStopped = -1;
        if (globRunMode == "MultiClock" && mnu_View_TrgAlert.checked()) {
          GMsgBoxText(fn_TriggerStopMessage(globTriggFiredEvent, globTriggFiredSignal),
                      triggerStopMessageSerbian(globTriggFiredEvent, globTriggFiredSignal),
                      kMsgInformation, "Simul", 0, "Message=920:0.1");
        }
        break;
      }
    }
    TickSchedule_EndRun();
    // Has to come before globRunMode is cleared, because an empty mode means no strip loop is
    // waiting and the halt is then not announced.
    if (globRunHalted != kRunNotHalted && !globRunMode.empty()) sayWhyHalted();
    globRunMode.clear();
    Set_TriggersPrevState();
    TickSchedule_KeepForNextRun();
    if (refresh == -1) windowServices().canvas.recolourLines();
  });
}

void resetRunControl() {
  // With 0 here the next clock tick at time 0 prepares again.
  globSimulPrepared = 0;
  globRunMode.clear();
  globTriggerStopped = 0;
  globRunHalted = kRunNotHalted;
  // Neither pass 1 nor pass 2; Simulacija_Running sets 1 before its first tick.
  globEvalPass = 0;
}

}  // namespace kel
