// Run control (see run_control.h).
#include "simulation/run_control.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_signals.h"
#include "core/window_services.h"
#include "simulation/clock_tick.h"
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
  bool evaluateOnce;
  bool repaint;
  bool fullTick;
};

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
      globSimulPrepared = 0;
      Simulacija_Priprema();
      globSimulPrepared = -1;
    }
    if (steps->recolour) windowServices().canvas.recolourLines();
    if (steps->evaluateOnce) {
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

}  // namespace

void Simulacija_Running(const std::string& mode, std::int32_t count, std::int16_t refresh) {
  const auto onFailure = [&] { TickSchedule_EndRun(); };
  guarded("Simulacija_Running", "[1]", onFailure, [&] {
    globTriggerStopped = 0;
    globEvalPass = 1;
    TickSchedule_BeginRun();
    for (std::int32_t tick = 1; tick <= count; ++tick) {
      Simulacija_Main(mode);
      globEvalPass = 2;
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
    globRunMode.clear();
    Set_TriggersPrevState();
    TickSchedule_KeepForNextRun();
    if (refresh == -1) windowServices().canvas.recolourLines();
  });
}

void resetRunControl() {
  globSimulPrepared = 0;
  globRunMode.clear();
  globTriggerStopped = 0;
  globEvalPass = 0;
}

}  // namespace kel
