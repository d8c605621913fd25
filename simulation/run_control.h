// Run control: the two procedures that drive the engine from outside. Simulacija_Refresh brings the
// simulation up to date after an edit by a refresh code (a word naming the steps to run);
// Simulacija_Running runs a number of clock ticks and stops early when a trigger fires. The
// editing commands, the project commands, the start-up and the simulation toolbar call them.
// The drawing steps (recolouring lines, refilling the property panel, repainting the shown
// screen) belong to the editor window and are reached through its window services
// (core/window_services.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "simulation/evaluation.h"

namespace kel {

// 0 at program start and while a refresh prepares; -1 once a refresh has prepared. The clock tick
// prepares by itself at time 0 only while it is 0.
inline std::int16_t globSimulPrepared = 0;
// The kind of loop that calls the engine: "OneClock" (Next Clock), "MultiClock" (Run) or empty
// when idle. Set by the loops before each call; Simulacija_Running empties it.
inline std::string globRunMode;
// -1 when a fired trigger ended the last Simulacija_Running call, else 0 (the closing sequence
// also sets it to stop a running loop).
inline std::int16_t globTriggerStopped = 0;
// Why the last Simulacija_Running call ended before its count of ticks without a trigger: the
// tick refused to run because the preparation gave up (kRunHaltedUnprepared), or the time could
// take no further step (kRunHaltedAtTimeEnd); kRunNotHalted otherwise. The strip's loops stop on
// it.
inline constexpr std::int16_t kRunNotHalted = 0;
inline constexpr std::int16_t kRunHaltedUnprepared = 1;
inline constexpr std::int16_t kRunHaltedAtTimeEnd = 2;
inline std::int16_t globRunHalted = kRunNotHalted;
// The evaluation pass: 1 while the first tick of a run evaluates every object, 2 afterwards (the
// evaluators then skip unchanged objects). The evaluators know it as globSimPass.
inline auto& globEvalPass = globSimPass;

// Runs the steps of a refresh code, in this order: prepare, recolour, evaluate once, repaint, full
// tick. Codes: "Prep", "Prep-Simul-Boje", "Prep-Simul-Boje-RestWithoutLoad", "Simul-Boje",
// "Simul-Boje-RestWithoutLoad", "RestWithoutLoad", "FullSimulation", "Boje-RestWithoutLoad",
// "Boje" (exact, case-sensitive); any other text runs nothing. Nothing runs while
// "ReConfiguration Always ON" is unchecked.
void Simulacija_Refresh(const std::string& code);

// Runs `count` ticks of Simulacija_Main with `mode` ("FullSimulation" or "CombinationalOnly"),
// stopping after a tick in which a trigger fired (message 920 only in a "MultiClock" run with
// "Trigger Alert" checked). It also stops after a tick that the preparation's failure refused,
// and before a "FullSimulation" tick when the time can take no further step; within a loop of the
// strip (globRunMode not empty) either says so in the simulation log with an alert. Then empties
// globRunMode, stores the triggers' previous states and, when `refresh` is -1, recolours the
// lines. The outcome is in globTriggerStopped and globRunHalted.
void Simulacija_Running(const std::string& mode, std::int32_t count, std::int16_t refresh);

// The English text of message 920 for the trigger that fired (event code, signal, current time).
std::string fn_TriggerStopMessage(std::int16_t eventCode, std::int32_t signal);

// Start state of this group (tests and program start).
void resetRunControl();

}  // namespace kel
