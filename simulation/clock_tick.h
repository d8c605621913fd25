// The clock tick: Simulacija_Main computes one simulated clock. "FullSimulation" advances the
// simulation time to the next clock edge, evaluates the active sequential objects and then the
// combinational levels (inactive clock domains only through their inter-clock objects),
// propagates the outputs into signals, clones, part-clones and buses, forces feedback-group
// signals to "X" and undriven buses to "Z", records a row of the signal-graph ring, checks the
// triggers and takes snapshots. "CombinationalOnly" re-evaluates at the current time. Called by
// the run loop Simulacija_Running (simulation/run_control.h).
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// -1 once a tick has run (the time has moved since the last New, Open or Save); the file commands
// clear it.
inline std::int16_t globSimulationRan = 0;

// The system clock whose SysClock is the step of the simulation time (New Project sets it to 1).
inline std::int16_t SysClockIDX = 1;

// The most system steps one "FullSimulation" tick advances while looking for a clock edge.
inline constexpr std::int32_t kMaxStepsPerTick = 200001;

// One tick in `mode` ("FullSimulation" or "CombinationalOnly"; any other text evaluates like
// "CombinationalOnly" without moving the time). Does nothing when the design has no clock.
void Simulacija_Main(const std::string& mode);

// The latest time from which the simulation time can still take a system step: the time is a
// signed 32-bit count and never passes its largest value, so a "FullSimulation" tick at a later
// time would stay where the time is.
std::int32_t Simulacija_LastTimeToStepFrom();

// Evaluates the Ts_ModuleObject row `row` by its function kind (2: the equation evaluator, any
// other: the typed evaluator).
void Simulacija_Main_EvaluateRow(std::int32_t row);

// Start state of this group (tests and New Project).
void resetClockTick();

}  // namespace kel
